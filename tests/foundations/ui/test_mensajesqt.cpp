// The Qt message boxes, built and inspected before they run: Spanish buttons
// per question kind, icons, plain text with one line break per break, and the
// answer each button gives.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QTimer>
#include <QMessageBox>
#include <QPushButton>
#include <set>

#include "UnServicioMensajesQt.h"

namespace {
// Collects the button captions in a multiset, so a comparison ignores the order the box lays the
// buttons out in but still counts a repeated caption.
std::multiset<QString> Botones(const QMessageBox& c) {
  std::multiset<QString> r;
  for (const QAbstractButton* b : c.buttons()) r.insert(b->text());
  return r;
}

// Finds the first button whose caption matches exactly, or returns nullptr when none does; callers
// assert on nullptr before clicking.
QAbstractButton* BotonDeTexto(const QMessageBox& c, const QString& Texto) {
  for (QAbstractButton* b : c.buttons())
    if (b->text() == Texto) return b;
  return nullptr;
}
}  // namespace

TEST(MensajesQt, BotonesDeCadaPregunta) {
  // CrearCuadro builds the box without running it, so its buttons and icon can be read while it
  // stays hidden.
  const auto sinc = TServicioMensajesQt::CrearCuadro(TTipoMensaje::tmConfirmacion, "¿Guardar?",
                                                     TBotonesPregunta::bpSiNoCancelar);
  EXPECT_EQ(Botones(*sinc), (std::multiset<QString>{"Sí", "No", "Cancelar"}));
  EXPECT_EQ(sinc->icon(), QMessageBox::Question);
  EXPECT_FALSE(sinc->isVisible());

  const auto sn = TServicioMensajesQt::CrearCuadro(TTipoMensaje::tmConfirmacion,
                                                   "¿Desea salir del programa?",
                                                   TBotonesPregunta::bpSiNo);
  EXPECT_EQ(Botones(*sn), (std::multiset<QString>{"Sí", "No"}));

  const auto ac = TServicioMensajesQt::CrearCuadro(TTipoMensaje::tmConfirmacion, "x",
                                                   TBotonesPregunta::bpAceptarCancelar);
  EXPECT_EQ(Botones(*ac), (std::multiset<QString>{"Aceptar", "Cancelar"}));
}

TEST(MensajesQt, MensajesConSuIconoYAceptar) {
  // Pairs each plain message kind with the icon its box must carry; each of these boxes offers
  // only "Aceptar".
  const std::pair<TTipoMensaje, QMessageBox::Icon> casos[] = {
      {TTipoMensaje::tmInformacion, QMessageBox::Information},
      {TTipoMensaje::tmAdvertencia, QMessageBox::Warning},
      {TTipoMensaje::tmError, QMessageBox::Critical},
  };
  for (const auto& [tipo, icono] : casos) {
    const auto c = TServicioMensajesQt::CrearCuadro(tipo, "Texto");
    EXPECT_EQ(c->icon(), icono);
    EXPECT_EQ(Botones(*c), (std::multiset<QString>{"Aceptar"}));
    // With no title given, the box takes the application's display name.
    EXPECT_EQ(c->windowTitle(), QGuiApplication::applicationDisplayName());
  }
}

TEST(MensajesQt, SaltosDeLineaYTextoLiteral) {
  // Each pair gives the text passed in and the text shown. "\r\n", "\n\r" and a lone "\r" each
  // count as one break, so "\r\r" leaves one empty line between the two sentences.
  const std::pair<const char*, const char*> casos[] = {
      {"a\n\rb", "a\nb"},
      {"a\r\nb", "a\nb"},
      {"a\rb\nc", "a\nb\nc"},
      {"El Mecanismo no ha sido guardado.\r\r¿Desea hacerlo ahora?",
       "El Mecanismo no ha sido guardado.\n\n¿Desea hacerlo ahora?"},
  };
  for (const auto& [texto, mostrado] : casos) {
    const auto c = TServicioMensajesQt::CrearCuadro(TTipoMensaje::tmError, texto);
    EXPECT_EQ(c->text(), QString::fromUtf8(mostrado)) << texto;
  }
  // Markup is shown as written.
  const auto c = TServicioMensajesQt::CrearCuadro(TTipoMensaje::tmInformacion, "<b>x</b> < 2");
  // Plain text format keeps "<b>" and "< 2" from being read as rich text, so the characters show
  // as written.
  EXPECT_EQ(c->textFormat(), Qt::PlainText);
  EXPECT_EQ(c->text(), "<b>x</b> < 2");
}

TEST(MensajesQt, RespuestaDeCadaBoton) {
  struct Caso {
    TBotonesPregunta botones;
    const char* pulsado;  // nullptr: closed without a button
    TRespuesta respuesta;
  } casos[] = {
      {TBotonesPregunta::bpSiNoCancelar, "Sí", TRespuesta::resSi},
      {TBotonesPregunta::bpSiNoCancelar, "No", TRespuesta::resNo},
      {TBotonesPregunta::bpSiNoCancelar, "Cancelar", TRespuesta::resCancelar},
      {TBotonesPregunta::bpSiNoCancelar, nullptr, TRespuesta::resCancelar},
      {TBotonesPregunta::bpSiNo, "Sí", TRespuesta::resSi},
      {TBotonesPregunta::bpSiNo, "No", TRespuesta::resNo},
      {TBotonesPregunta::bpSiNo, nullptr, TRespuesta::resNo},
      {TBotonesPregunta::bpAceptarCancelar, "Aceptar", TRespuesta::resAceptar},
      {TBotonesPregunta::bpAceptarCancelar, "Cancelar", TRespuesta::resCancelar},
      {TBotonesPregunta::bpAceptarCancelar, nullptr, TRespuesta::resCancelar},
  };
  // A new box is built for each case, so a click in one case leaves no answer behind for the next.
  for (const auto& c : casos) {
    const auto cuadro =
        TServicioMensajesQt::CrearCuadro(TTipoMensaje::tmConfirmacion, "¿Seguro?", c.botones);
    // When no button is clicked, the box is left unanswered as if closed from its frame. Respuesta
    // then gives Cancelar where that button is offered, and No for the yes/no set.
    if (c.pulsado) {
      QAbstractButton* b = BotonDeTexto(*cuadro, QString::fromUtf8(c.pulsado));
      ASSERT_NE(b, nullptr) << c.pulsado;
      b->click();  // closes the box as the user would
    }
    // The answer is read from the box together with the button set it was built with, without
    // running exec().
    EXPECT_EQ(TServicioMensajesQt::Respuesta(*cuadro, c.botones), c.respuesta)
        << (c.pulsado ? c.pulsado : "(closed)");
  }
}

TEST(MensajesQt, ElBotonPorDefectoEsElPrimero) {
  const auto c = TServicioMensajesQt::CrearCuadro(TTipoMensaje::tmConfirmacion, "¿Seguro?",
                                                  TBotonesPregunta::bpSiNoCancelar);
  ASSERT_NE(c->defaultButton(), nullptr);
  // The first button is the default, so Enter in a yes/no/cancel question answers "Sí".
  EXPECT_EQ(c->defaultButton()->text(), "Sí");
}

// The application's display name is the product's, so every box is titled so
// (not with the executable's name).
TEST(MensajesQt, TituloDelProducto) {
  // The display name is checked first, so a wrong application setting shows up apart from a wrong
  // title in the loop below.
  EXPECT_EQ(QGuiApplication::applicationDisplayName().toStdString(), "Kinetra");
  for (const TTipoMensaje t : {TTipoMensaje::tmInformacion, TTipoMensaje::tmAdvertencia,
                               TTipoMensaje::tmError, TTipoMensaje::tmConfirmacion})
    EXPECT_EQ(TServicioMensajesQt::CrearCuadro(t, "x")->windowTitle().toStdString(), "Kinetra");
}

TEST(MensajesQt, PreguntaDeTexto) {
  // The arguments are the title, the prompt and the starting text, in that order, as the checks
  // below confirm.
  const auto c = TServicioMensajesQt::CrearCuadroTexto("Generación de una Nueva Forma Libre",
                                                       "Introduzca el Nombre de la Forma",
                                                       "Nueva Forma");
  EXPECT_EQ(c->windowTitle().toStdString(), "Generación de una Nueva Forma Libre");
  EXPECT_EQ(c->labelText().toStdString(), "Introduzca el Nombre de la Forma");
  EXPECT_EQ(c->textValue().toStdString(), "Nueva Forma");
  EXPECT_EQ(c->inputMode(), QInputDialog::TextInput);
  EXPECT_EQ(c->okButtonText().toStdString(), "Aceptar");
  EXPECT_EQ(c->cancelButtonText().toStdString(), "Cancelar");
  EXPECT_FALSE(c->isVisible());
}

// The question runs modally: what is typed comes back on Aceptar, nothing on Cancelar.
TEST(MensajesQt, RespuestaDeLaPreguntaDeTexto) {
  TServicioMensajesQt servicio;
  for (const bool aceptar : {true, false}) {
    SCOPED_TRACE(aceptar);
    // singleShot(0) queues the lambda until PedirTexto's modal loop is running and the input
    // dialog is the active modal widget. The lambda then types "Mi Forma" into the dialog and
    // accepts or rejects it.
    QTimer::singleShot(0, [aceptar] {
      auto* cuadro = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(cuadro, nullptr);
      cuadro->findChild<QLineEdit*>()->setText("Mi Forma");
      if (aceptar)
        cuadro->accept();
      else
        cuadro->reject();
    });
    // PedirTexto blocks in the dialog until the queued lambda closes it. Accepting returns the
    // typed text, and rejecting returns nullopt even though text was typed.
    const std::optional<std::string> r = servicio.PedirTexto("T", "P", "Nueva Forma");
    if (aceptar)
      EXPECT_EQ(r, "Mi Forma");
    else
      EXPECT_EQ(r, std::nullopt);
  }
}

/*
 * Builds Qt message and text boxes and runs them modally for the message service. CrearCuadro and
 * CrearCuadroTexto only build a box. Ejecutar runs it under a QPointer watch, so a box deleted by
 * its parent during exec is released rather than deleted a second time. Respuesta turns the
 * pressed standard button into a TRespuesta. Informar, Advertir and Error share Mostrar, while
 * Confirmar and PedirTexto read the box after it closes and fall back to a negative answer when it
 * is gone.
 */
#include "UnServicioMensajesQt.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {
// addButton with a standard button returns the button it creates; only its label is replaced, so
// its standard role stays and Respuesta can still map it.
void Boton(QMessageBox& Cuadro, QMessageBox::StandardButton Cual, const char* Texto) {
  Cuadro.addButton(Cual)->setText(QString::fromUtf8(Texto));
}

// Runs the box modally. False when its parent window took it down meanwhile
// (the parent deleted it: ownership is given up).
template <typename TCuadro>
bool Ejecutar(std::unique_ptr<TCuadro>& Cuadro, int* Resultado = nullptr) {
  // Taken before exec: the nested event loop can delete the box, and only a guarded pointer shows
  // that afterwards.
  QPointer<TCuadro> vivo(Cuadro.get());
  const int r = Cuadro->exec();
  if (Resultado) *Resultado = r;
  // When vivo is null, the unique_ptr still holds the deleted pointer; releasing it keeps the
  // pointer from being deleted again.
  if (vivo) return true;
  (void)Cuadro.release();
  return false;
}

void Mostrar(TTipoMensaje Tipo, const std::string& Texto) {
  auto cuadro = TServicioMensajesQt::CrearCuadro(Tipo, Texto);
  Ejecutar(cuadro);
}
}  // namespace

std::unique_ptr<QMessageBox> TServicioMensajesQt::CrearCuadro(TTipoMensaje Tipo,
                                                              const std::string& Texto,
                                                              TBotonesPregunta Botones) {
  // The parent may be null when no window is active; the unique_ptr owns the box either way.
  auto cuadro = std::make_unique<QMessageBox>(QApplication::activeWindow());
  cuadro->setWindowTitle(QGuiApplication::applicationDisplayName());
  // Plain text: a message holding "<" must not be taken for markup.
  cuadro->setTextFormat(Qt::PlainText);
  cuadro->setText(QString::fromStdString(NormalizarSaltosLinea(Texto)));
  switch (Tipo) {
    case TTipoMensaje::tmInformacion: cuadro->setIcon(QMessageBox::Information); break;
    case TTipoMensaje::tmAdvertencia: cuadro->setIcon(QMessageBox::Warning); break;
    case TTipoMensaje::tmError: cuadro->setIcon(QMessageBox::Critical); break;
    case TTipoMensaje::tmConfirmacion: cuadro->setIcon(QMessageBox::Question); break;
  }
  // Plain messages get only an OK button labelled Aceptar, whatever Botones says.
  if (Tipo != TTipoMensaje::tmConfirmacion) {
    Boton(*cuadro, QMessageBox::Ok, "Aceptar");
    return cuadro;
  }
  // Yes is the default in both Sí/No forms and OK in Aceptar/Cancelar, so Enter gives the positive
  // answer.
  switch (Botones) {
    case TBotonesPregunta::bpSiNo:
      Boton(*cuadro, QMessageBox::Yes, "Sí");
      Boton(*cuadro, QMessageBox::No, "No");
      cuadro->setDefaultButton(QMessageBox::Yes);
      break;
    case TBotonesPregunta::bpSiNoCancelar:
      Boton(*cuadro, QMessageBox::Yes, "Sí");
      Boton(*cuadro, QMessageBox::No, "No");
      Boton(*cuadro, QMessageBox::Cancel, "Cancelar");
      cuadro->setDefaultButton(QMessageBox::Yes);
      break;
    case TBotonesPregunta::bpAceptarCancelar:
      Boton(*cuadro, QMessageBox::Ok, "Aceptar");
      Boton(*cuadro, QMessageBox::Cancel, "Cancelar");
      cuadro->setDefaultButton(QMessageBox::Ok);
      break;
  }
  return cuadro;
}

TRespuesta TServicioMensajesQt::Respuesta(const QMessageBox& Cuadro, TBotonesPregunta Botones) {
  QAbstractButton* pulsado = Cuadro.clickedButton();
  // clickedButton is null when the box closed without a button; NoButton then reaches the default
  // branch.
  const auto boton = pulsado ? Cuadro.standardButton(pulsado) : QMessageBox::NoButton;
  switch (boton) {
    case QMessageBox::Yes: return TRespuesta::resSi;
    case QMessageBox::No: return TRespuesta::resNo;
    case QMessageBox::Ok: return TRespuesta::resAceptar;
    case QMessageBox::Cancel: return TRespuesta::resCancelar;
    default: break;
  }
  // Example: a bpSiNo box closed from the title bar gives resNo, and a bpSiNoCancelar one gives
  // resCancelar.
  return Botones == TBotonesPregunta::bpSiNo ? TRespuesta::resNo : TRespuesta::resCancelar;
}

void TServicioMensajesQt::Informar(const std::string& Texto) {
  Mostrar(TTipoMensaje::tmInformacion, Texto);
}
void TServicioMensajesQt::Advertir(const std::string& Texto) {
  Mostrar(TTipoMensaje::tmAdvertencia, Texto);
}
void TServicioMensajesQt::Error(const std::string& Texto) { Mostrar(TTipoMensaje::tmError, Texto); }

TRespuesta TServicioMensajesQt::Confirmar(const std::string& Texto, TBotonesPregunta Botones) {
  auto cuadro = CrearCuadro(TTipoMensaje::tmConfirmacion, Texto, Botones);
  // A box deleted during exec can no longer be read, so it gets the same answer as a box closed
  // without a button.
  if (!Ejecutar(cuadro))
    return Botones == TBotonesPregunta::bpSiNo ? TRespuesta::resNo : TRespuesta::resCancelar;
  return Respuesta(*cuadro, Botones);
}

std::unique_ptr<QInputDialog> TServicioMensajesQt::CrearCuadroTexto(const std::string& Titulo,
                                                                   const std::string& Pregunta,
                                                                   const std::string& Defecto) {
  auto cuadro = std::make_unique<QInputDialog>(QApplication::activeWindow());
  cuadro->setInputMode(QInputDialog::TextInput);
  cuadro->setWindowTitle(QString::fromStdString(Titulo));
  cuadro->setLabelText(QString::fromStdString(NormalizarSaltosLinea(Pregunta)));
  cuadro->setTextValue(QString::fromStdString(Defecto));
  cuadro->setOkButtonText(QString::fromUtf8("Aceptar"));
  cuadro->setCancelButtonText(QString::fromUtf8("Cancelar"));
  return cuadro;
}

std::optional<std::string> TServicioMensajesQt::PedirTexto(const std::string& Titulo,
                                                           const std::string& Pregunta,
                                                           const std::string& Defecto) {
  auto cuadro = CrearCuadroTexto(Titulo, Pregunta, Defecto);
  int resultado = QDialog::Rejected;
  // A box taken down by its parent and a cancelled one both give nullopt; the text is read only
  // from a box that is still alive and was accepted.
  if (!Ejecutar(cuadro, &resultado) || resultado != QDialog::Accepted) return std::nullopt;
  return cuadro->textValue().toStdString();
}

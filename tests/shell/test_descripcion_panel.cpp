// The description window as a user works it: the style buttons follow the
// selection and toggle its style, the check box sets the flag, the close box
// goes through the main window, and the editor's keys beat the program's
// shortcuts.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

#include "EntornoVentana.h"
#include "UnFormularios.h"
#include "UnPanelDescripcionMecanismo.h"
#include "UnTextoEnriquecidoQt.h"
#include "UnVentanaPrincipal.h"

namespace {

constexpr TEstiloTexto Normal{};

TParrafoTexto P(std::vector<TTramoTexto> Tramos) { return {std::move(Tramos)}; }

struct TPrograma : TProgramaPrueba {
  TPanelDescripcionMecanismo* Panel =
      Formularios().Obtener<TPanelDescripcionMecanismo>(frmPanelDescripcionMecanismo);
  QTextEdit* Memo = Panel->MemoDescripcion;

  TPrograma() {
    V->SetVisibilidadDescripcionMecanismo(true);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Panel));
  }
  TDocumentoEnriquecido Documento() const { return DocumentoDeQt(*Memo->document()); }
  void Seleccionar(int Desde, int Hasta) const {
    QTextCursor C(Memo->document());
    C.setPosition(Desde);
    C.setPosition(Hasta, QTextCursor::KeepAnchor);
    Memo->setTextCursor(C);
  }
  std::vector<QToolButton*> Botones() const {
    return {Panel->BotonNegrita, Panel->BotonCursiva, Panel->BotonSubrayado};
  }
};

struct TCasoEstilo {
  const char* Nombre;
  QToolButton* TPanelDescripcionMecanismo::*Boton;
  TEstiloTexto Estilo;
};

const std::vector<TCasoEstilo> CasosEstilo = {
    {"bold", &TPanelDescripcionMecanismo::BotonNegrita, {true, false, false}},
    {"italic", &TPanelDescripcionMecanismo::BotonCursiva, {false, true, false}},
    {"underline", &TPanelDescripcionMecanismo::BotonSubrayado, {false, false, true}},
};

}  // namespace

TEST(DescripcionPanel, ButtonsAreOffWithoutASelection) {
  TPrograma Pr;
  Pr.Memo->setPlainText("abc");
  Pr.Seleccionar(1, 1);
  for (QToolButton* B : Pr.Botones()) {
    SCOPED_TRACE(B->objectName().toStdString());
    EXPECT_FALSE(B->isEnabled());
    EXPECT_FALSE(B->isChecked());
  }
  // Selecting turns them on, released over plain text.
  Pr.Seleccionar(0, 2);
  for (QToolButton* B : Pr.Botones()) {
    EXPECT_TRUE(B->isEnabled());
    EXPECT_FALSE(B->isChecked());
  }
}

// "ab" plain, "cd" styled; the selection "bc" is partly styled: the button
// shows released, a click styles all of it, a second click removes it.
TEST(DescripcionPanel, APartlyStyledSelectionIsStyledWholeThenCleared) {
  for (const TCasoEstilo& Caso : CasosEstilo) {
    SCOPED_TRACE(Caso.Nombre);
    TPrograma Pr;
    QToolButton* Boton = Pr.Panel->*Caso.Boton;
    LlenarDocumentoQt({{P({{"ab", Normal}, {"cd", Caso.Estilo}})}}, *Pr.Memo->document());
    Pr.Seleccionar(1, 3);
    EXPECT_TRUE(Boton->isEnabled());
    EXPECT_FALSE(Boton->isChecked());

    QTest::mouseClick(Boton, Qt::LeftButton);
    EXPECT_EQ(Pr.Documento(), (TDocumentoEnriquecido{{P({{"a", Normal}, {"bcd", Caso.Estilo}})}}));
    EXPECT_TRUE(Boton->isChecked());
    for (QToolButton* Otro : Pr.Botones())
      if (Otro != Boton) {
        EXPECT_FALSE(Otro->isChecked());
      }

    QTest::mouseClick(Boton, Qt::LeftButton);
    EXPECT_EQ(Pr.Documento(), (TDocumentoEnriquecido{{P({{"abc", Normal}, {"d", Caso.Estilo}})}}));
    EXPECT_FALSE(Boton->isChecked());
    // The selection itself is kept through both clicks.
    EXPECT_EQ(Pr.Memo->textCursor().selectedText(), QString("bc"));
  }
}

TEST(DescripcionPanel, TheCheckBoxSetsTheFlagAndFollowsIt) {
  TPrograma Pr;
  EXPECT_FALSE(Pr.Panel->GetMostrarAlAbrir());
  QTest::mouseClick(Pr.Panel->CheckMostrarAlAbrir, Qt::LeftButton);
  EXPECT_TRUE(Pr.Panel->GetMostrarAlAbrir());
  Pr.Panel->SetMostrarAlAbrir(false);
  EXPECT_FALSE(Pr.Panel->CheckMostrarAlAbrir->isChecked());
  Pr.Panel->SetMostrarAlAbrir(true);
  EXPECT_TRUE(Pr.Panel->CheckMostrarAlAbrir->isChecked());
  // A new mechanism clears text and flag.
  Pr.Memo->setPlainText("algo");
  EnganchesVentana().LimpiarDescripcion();
  EXPECT_TRUE(Pr.Memo->document()->isEmpty());
  EXPECT_FALSE(Pr.Panel->GetMostrarAlAbrir());
  EXPECT_FALSE(Pr.Panel->CheckMostrarAlAbrir->isChecked());
}

// The close box hides the window through the main window: its action, its
// button and its flag follow.
TEST(DescripcionPanel, TheCloseBoxReleasesTheMainWindowsAction) {
  TPrograma Pr;
  ASSERT_TRUE(Pr.V->AccionVisibilidadDescripcionMecanismo->isChecked());
  ASSERT_TRUE(Pr.V->BotonDescripcionMecanismo->isChecked());
  Pr.Panel->close();
  EXPECT_FALSE(Pr.Panel->isVisible());
  EXPECT_FALSE(Pr.V->VisibleDescripcion);
  EXPECT_FALSE(Pr.V->AccionVisibilidadDescripcionMecanismo->isChecked());
  EXPECT_FALSE(Pr.V->BotonDescripcionMecanismo->isChecked());
}

// Pasting brings plain text only: no markup, no image, no style.
TEST(DescripcionPanel, PastingBringsPlainTextOnly) {
  TPrograma Pr;
  auto* Datos = new QMimeData;
  Datos->setHtml("<b>rico</b><img src=\"file:///etc/hostname\">");
  Datos->setText("llano");
  QGuiApplication::clipboard()->setMimeData(Datos);
  Pr.Memo->paste();
  EXPECT_EQ(Pr.Documento(), (TDocumentoEnriquecido{{P({{"llano", Normal}})}}));
  auto* SoloHtml = new QMimeData;
  SoloHtml->setHtml("<b>rico</b>");
  QGuiApplication::clipboard()->setMimeData(SoloHtml);
  EXPECT_FALSE(Pr.Memo->canPaste());
  Pr.Memo->paste();
  EXPECT_EQ(Pr.Memo->toPlainText(), QString("llano"));
  QGuiApplication::clipboard()->clear();
}

// The editor takes its keys before any shortcut of the program. The forms
// are created without a Qt parent; here the window is the main window's
// child, where the main window's shortcuts reach it, and they do for a key
// that is not the editor's (Ctrl+R).
TEST(DescripcionPanel, TheEditorsKeysBeatTheProgramsShortcuts) {
  TPrograma Pr;
  Pr.Panel->setParent(Pr.V, Pr.Panel->windowFlags());
  Pr.V->show();
  Pr.Panel->show();
  Pr.Memo->setFocus();
  std::vector<std::string> Disparadas;
  for (QAction* A : Pr.V->findChildren<QAction*>())
    QObject::connect(A, &QAction::triggered, A,
                     [&Disparadas, A] { Disparadas.push_back(A->objectName().toStdString()); });

  QTest::keyClick(Pr.Memo, Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(Disparadas, std::vector<std::string>{"AccionVisibilidadResultadosInst"});
  Disparadas.clear();

  Pr.Memo->setPlainText("abc");
  Pr.Seleccionar(0, 3);
  QTest::keyClick(Pr.Memo, Qt::Key_S, Qt::ControlModifier);  // "&Salir" in the main window
  EXPECT_EQ(Pr.Documento(), (TDocumentoEnriquecido{{P({{"abc", {false, false, true}}})}}));
  QTest::keyClick(Pr.Memo, Qt::Key_I, Qt::ControlModifier);  // "&Imprimir" there
  EXPECT_EQ(Pr.Documento(), (TDocumentoEnriquecido{{P({{"abc", {false, true, true}}})}}));
  QTest::keyClick(Pr.Memo, Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(Pr.Documento(), (TDocumentoEnriquecido{{P({{"abc", {true, true, true}}})}}));
  QTest::keyClick(Pr.Memo, Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(Pr.Documento(), (TDocumentoEnriquecido{{P({{"abc", {false, true, true}}})}}));

  // Ctrl+T (the layers window there) types a tab; Ctrl+Tab does nothing.
  Pr.Memo->setPlainText("abc");
  Pr.Seleccionar(3, 3);
  QTest::keyClick(Pr.Memo, Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(Pr.Memo->toPlainText(), QString("abc\t"));
  QTest::keyClick(Pr.Memo, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(Pr.Memo->toPlainText(), QString("abc\t"));

  EXPECT_EQ(Disparadas, std::vector<std::string>{});
  EXPECT_TRUE(Pr.V->isVisible());

  // The override itself, as any parent would see it.
  struct TCaso {
    Qt::Key Tecla;
    Qt::KeyboardModifiers Modificadores;
    bool Tomada;
  };
  const std::vector<TCaso> Casos = {
      {Qt::Key_B, Qt::ControlModifier, true},
      {Qt::Key_I, Qt::ControlModifier, true},
      {Qt::Key_S, Qt::ControlModifier, true},
      {Qt::Key_T, Qt::ControlModifier, true},
      {Qt::Key_Tab, Qt::ControlModifier, true},
      {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, false},  // not Ctrl alone
      {Qt::Key_R, Qt::ControlModifier, false},
      {Qt::Key_S, Qt::AltModifier, false},
  };
  for (const TCaso& Caso : Casos) {
    SCOPED_TRACE(QKeySequence(Caso.Tecla | Caso.Modificadores).toString().toStdString());
    QKeyEvent Evento(QEvent::ShortcutOverride, Caso.Tecla, Caso.Modificadores);
    Evento.ignore();
    QApplication::sendEvent(Pr.Memo, &Evento);
    EXPECT_EQ(Evento.isAccepted(), Caso.Tomada);
  }
  Pr.Panel->hide();
  Pr.Panel->setParent(nullptr, Pr.Panel->windowFlags());
}

// A picture of the window with formatted text, for a person to look at.
TEST(DescripcionPanel, PictureWithFormattedText) {
  TPrograma Pr;
  const TEstiloTexto Negrita{true, false, false};
  LlenarDocumentoQt({{P({{"Mecanismo de ", Normal}, {"cuatro barras", Negrita}, {" con una ", Normal},
                         {"d\u00edada", {false, true, false}}, {" fija.", Normal}}),
                      P({}),
                      P({{"Subrayado", {false, false, true}}, {" y todo: ", Normal},
                         {"N K S", {true, true, true}}})}},
                    *Pr.Memo->document());
  Pr.Panel->SetMostrarAlAbrir(true);
  Pr.Seleccionar(13, 26);
  QCoreApplication::processEvents();
  EXPECT_TRUE(Pr.Panel->BotonNegrita->isChecked());
  EXPECT_TRUE(Pr.Panel->grab().save(QString(KINETRA_IMAGENES) + "/descripcion_mecanismo.png"));
}

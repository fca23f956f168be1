// The script window as a user works it, on the default four-bar with the
// crank at 60 degrees (O2 (0, 0), crank 3, so A = (1.5, 3 sin 60)): the
// status line's colour and text, the value following a drag while the window
// shows, a fault during a drag, the help, the reset by a new or opened
// mechanism and the hidden action that shows the window.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "FixtureMecanismo.h"
#include "MensajesGuionizados.h"
#include "MundoArrastre.h"
#include "UnCodigoEntidad.h"
#include "UnEnganchesVentana.h"
#include "UnDefinicionScriptMecanismo.h"
#include "UnPanelScriptMecanismo.h"
#include "UnTextoEnriquecido.h"
#include "UnTextoEnriquecidoQt.h"

namespace {

const QColor Verde(0, 128, 0);
const QColor Rojo(255, 0, 0);

struct TMundoScript : TMundoArrastre {
  TPanelScriptMecanismo* Panel =
      Formularios().Obtener<TPanelScriptMecanismo>(frmPanelScriptMecanismo);

  TMundoScript() {
    V->SetVisibilidadScriptMecanismo(true);
    EXPECT_TRUE(Panel->isVisible());
    Seleccionar(Manivela);
  }

  void Escribir(const char* Texto) const { Panel->EditScriptMecanismo->setText(Texto); }
  std::string Resultado() const { return Panel->EditResultadoScriptMecanismo->text().toStdString(); }
  std::string Estado() const { return Panel->StaticTextInfoScriptMecanismo->text().toStdString(); }
  QColor ColorEstado() const {
    return Panel->StaticTextInfoScriptMecanismo->palette().color(QPalette::WindowText);
  }
  // The crank dragged to the pointer's angle about O2: pixel (100, 300) is
  // world (0, 2), 90 degrees; (200, 400) is world (2, 0), 0 degrees.
  void ArrastrarManivela(int X, int Y) {
    PulsarEn(137, 335);  // on the crank
    MoverA(X, Y);
  }
};

std::string Ayuda() {
  return std::string(KINETRA_AYUDA_SCRIPT);
}

}  // namespace

TEST(ScriptPanel, StatusResultAndButtonFollowTheLine) {
  struct TCaso {
    const char* Texto;
    const char* Resultado;
    const char* Estado;
    bool Correcto;
  };
  // Each line is typed after "2", whose value shows "2".
  const TCaso Casos[] = {
      {"", "0", "Correcto..", true},
      {"1/3", "0.333333333333333", "Correcto..", true},
      {"1 + 1", "2", "Correcto..", true},
      {"posicion_x( 0 )*2", "3", "Correcto..", true},
      {"SIN(", "", "Faltan 1 paréntesis del tipo \")\" en la expresión", false},
      // No point 2: a division by zero, which keeps the last value.
      {"1/POSICION_X(2)", "2", "División por cero en coma flotante", false},
  };
  TMundoScript M;
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Texto);
    M.Escribir("2");
    ASSERT_EQ(M.Resultado(), "2");
    M.Escribir(C.Texto);
    EXPECT_EQ(M.Resultado(), C.Resultado);
    EXPECT_EQ(M.Estado(), C.Estado);
    EXPECT_EQ(M.ColorEstado(), C.Correcto ? Verde : Rojo);
    // Only a line that does not compile turns the button off.
    EXPECT_EQ(M.Panel->BotonEvaluaScriptMecanismo->isEnabled(), std::string(C.Resultado) != "");
  }
  EXPECT_TRUE(Mensajes().Recibidos().empty());
}

TEST(ScriptPanel, EnterEvaluatesTheLineAgain) {
  TMundoScript M;
  M.Escribir("POSICION_Y(0)");
  EXPECT_EQ(M.Resultado(), "2.59807621135332");  // 3 sin 60
  // The crank turned to 90 degrees and solved, with no refresh of the window.
  MotorVentana().SetPosicion(0, Rad(90));
  M.V->CalcularInstante(0, true, true);
  EXPECT_EQ(M.Resultado(), "2.59807621135332");
  QTest::keyClick(M.Panel->EditScriptMecanismo, Qt::Key_Return);
  EXPECT_EQ(M.Resultado(), "3");
  EXPECT_EQ(M.Estado(), "Correcto..");
}

// The line runs on every refresh: a fault shows in the status, not in a box.
TEST(ScriptPanel, AFaultDuringADragShowsNoMessage) {
  TMundoScript M;
  // sqrt(3 cos 60 - 1) = sqrt(0.5).
  M.Escribir("SQRT(POSICION_X(0)-1)");
  EXPECT_EQ(M.Resultado(), "0.707106781186548");
  // At 90 degrees X is 0: the root of -1.
  M.ArrastrarManivela(100, 300);
  EXPECT_EQ(M.Estado(), "Operación de coma flotante no válida");
  EXPECT_EQ(M.ColorEstado(), Rojo);
  EXPECT_EQ(M.Resultado(), "0.707106781186548");
  EXPECT_TRUE(Mensajes().Recibidos().empty());
  // At 0 degrees X is 3: sqrt(2), and the status is green again.
  M.MoverA(200, 400);
  EXPECT_EQ(M.Resultado(), "1.4142135623731");
  EXPECT_EQ(M.Estado(), "Correcto..");
  EXPECT_EQ(M.ColorEstado(), Verde);
}

TEST(ScriptPanel, TheValueFollowsADragOnlyWhileTheWindowShows) {
  TMundoScript M;
  M.Escribir("POSICION_Y(0)");
  EXPECT_EQ(M.Resultado(), "2.59807621135332");  // 3 sin 60
  M.ArrastrarManivela(100, 300);
  EXPECT_EQ(M.Resultado(), "3");
  M.V->SetVisibilidadScriptMecanismo(false);
  M.MoverA(200, 400);  // 0 degrees, unseen
  EXPECT_EQ(M.Resultado(), "3");
  M.V->SetVisibilidadScriptMecanismo(true);
  M.MoverA(201, 400);  // still on the x axis: 0
  EXPECT_EQ(M.Resultado(), "0");
}

TEST(ScriptPanel, TheHelpButtonShowsAndHidesTheHelpFile) {
  TMundoScript M;
  const std::string Copia = M.Programa.Entorno.Programa.Ruta("AyudaScript.rtf");
  std::filesystem::copy_file(Ayuda(), Copia);
  QTextEdit* Texto = M.Panel->RichAyudaScript;
  EXPECT_FALSE(Texto->isVisible());
  M.Panel->BotonAyudaScript->click();
  EXPECT_TRUE(M.Panel->BotonAyudaScript->isChecked());
  EXPECT_TRUE(Texto->isVisible());
  EXPECT_TRUE(Texto->isReadOnly());
  EXPECT_EQ(DocumentoDeQt(*Texto->document()), LeerRTF(LeerBytes(Copia)));
  M.Panel->BotonAyudaScript->click();
  EXPECT_FALSE(Texto->isVisible());

  // Without the file the help is empty.
  std::filesystem::remove(Copia);
  M.Panel->BotonAyudaScript->click();
  EXPECT_TRUE(Texto->isVisible());
  EXPECT_TRUE(Texto->document()->isEmpty());
}

// The help beside the program is in the form the program's RTF writer gives:
// writing what is read gives the file back, so no text of it is read over.
TEST(ScriptPanel, TheHelpFileReadsWholeAndNamesEveryFunction) {
  ASSERT_TRUE(std::filesystem::is_regular_file(Ayuda())) << Ayuda();
  const std::string Bytes = LeerBytes(Ayuda());
  const TDocumentoEnriquecido D = LeerRTF(Bytes);
  std::string Escrito;
  for (const std::string& Linea : EscribirRTF(D)) Escrito += Linea + "\r\n";
  EXPECT_EQ(Escrito, Bytes);

  std::string Texto;
  for (const TParrafoTexto& P : D.Parrafos)
    for (const TTramoTexto& T : P.Tramos) Texto += T.Texto;
  for (std::string_view N : NombresFuncionesScript)
    EXPECT_NE(Texto.find(std::string(N) + "("), std::string::npos) << N;
}

TEST(ScriptPanel, ANewOrOpenedMechanismClearsTheLine) {
  TMundoScript M;
  const std::string Fichero = M.Programa.Entorno.Programa.Ruta("d.Mec");
  EscribirBytes(Fichero, BytesFixtureMecanismo());
  const std::vector<std::pair<const char*, std::function<void()>>> Casos = {
      {"new", [&] {
         M.V->CerrarMecanismo();
         M.V->CrearMecanismo(codigoMec4Barras);
       }},
      {"open", [&] { EnganchesVentana().AbrirMecanismo(Fichero); }},
  };
  for (const auto& [Nombre, Hacer] : Casos) {
    SCOPED_TRACE(Nombre);
    M.V->Modificado = false;
    M.Escribir("POSICION_X(0)+7");
    ASSERT_NE(M.Resultado(), "0");
    Hacer();
    ASSERT_TRUE(M.V->MecanismoAbierto);
    EXPECT_EQ(M.Panel->EditScriptMecanismo->text(), "");
    EXPECT_EQ(M.Resultado(), "0");
    EXPECT_EQ(M.Estado(), "Correcto..");
  }
}

// The action is invisible, and so (in Qt) never triggered by a menu, a button
// or a key; its handler toggles the window and the action's check.
TEST(ScriptPanel, TheHiddenActionTogglesTheWindow) {
  TMundoScript M;
  QAction* Accion = M.V->AccionVisibilidadScriptMecanismo;
  M.V->SetVisibilidadScriptMecanismo(false);
  ASSERT_FALSE(M.Panel->isVisible());
  EXPECT_FALSE(Accion->isVisible());
  EXPECT_FALSE(Accion->isEnabled());
  EXPECT_TRUE(M.V->BotonScriptMecanismo->isHidden());

  M.V->AccionVisibilidadScriptMecanismoExecute();
  EXPECT_TRUE(M.Panel->isVisible());
  EXPECT_TRUE(Accion->isChecked());
  EXPECT_TRUE(M.V->VisibleScript);
  M.V->AccionVisibilidadScriptMecanismoExecute();
  EXPECT_FALSE(M.Panel->isVisible());
  EXPECT_FALSE(Accion->isChecked());
  EXPECT_FALSE(M.V->VisibleScript);

  // The window's own close box goes through the main window.
  M.V->AccionVisibilidadScriptMecanismoExecute();
  ASSERT_TRUE(M.Panel->isVisible());
  M.Panel->close();
  EXPECT_FALSE(M.V->VisibleScript);
  EXPECT_FALSE(Accion->isChecked());
}

// Every edit of a value that the mechanism file stores marks an opened
// mechanism modified: "&Guardar Mecanismo" becomes enabled, and closing the
// window with the ask-to-save question on asks it.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

#include "CarpetaTemporal.h"
#include "EntornoVentana.h"
#include "FixtureMecanismo.h"
#include "MensajesGuionizados.h"
#include "UnEnganchesVentana.h"
#include "UnFormularios.h"
#include "UnPanelArbolMecanismo.h"
#include "UnPanelDescripcionMecanismo.h"
#include "UnTArbolMecanismo.h"
#include "UnTEntidadMotora.h"
#include "UnTPreferencias.h"
#include "UnVentanaPrincipal.h"

namespace {

const std::string TextoGuardar = "El Mecanismo no ha sido guardado.\r\r¿Desea hacerlo ahora?";

// The four-bar with its dyad opened from a file, so that it has a file name
// and is not modified.
struct TPrograma : TProgramaPrueba {
  TCarpetaTemporal T{"kinetra-ediciones"};
  TPanelDescripcionMecanismo* Descripcion =
      Formularios().Obtener<TPanelDescripcionMecanismo>(frmPanelDescripcionMecanismo);

  TPrograma() {
    Preferencias().SetPreguntarGuardarMecanismo(true);
    Preferencias().SetPreguntarSalir(false);
    Preferencias().SetMostrarDescripcion(false);
    EscribirBytes(T.Ruta("m.Mec"), BytesFixtureMecanismo());
    EnganchesVentana().AbrirMecanismo(T.Ruta("m.Mec"));
    V->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(V));
  }
  ~TPrograma() { Mensajes().VerificarAgotado(); }

  // A description "abc" as if it came with the file.
  void ConTextoGuardado() {
    V->SetVisibilidadDescripcionMecanismo(true);
    Descripcion->MemoDescripcion->setPlainText("abc");
    V->SetModificado(false);
    V->ActualizarAcciones();
  }
  void Teclear(QLineEdit& Caja, const char* Texto) {
    Caja.setText(Texto);
    QTest::keyClick(&Caja, Qt::Key_Return);
  }
};

struct TCaso {
  const char* Nombre;
  std::function<void(TPrograma&)> Editar;
};

const TCaso Casos[] = {
    {"description typed",
     [](TPrograma& P) {
       P.V->SetVisibilidadDescripcionMecanismo(true);
       QTest::keyClicks(P.Descripcion->MemoDescripcion, "x");
     }},
    {"description made bold",
     [](TPrograma& P) {
       P.ConTextoGuardado();
       QTextEdit& Memo = *P.Descripcion->MemoDescripcion;
       QTextCursor C(Memo.document());
       C.setPosition(0);
       C.setPosition(2, QTextCursor::KeepAnchor);
       Memo.setTextCursor(C);
       QTest::mouseClick(P.Descripcion->BotonNegrita, Qt::LeftButton);
     }},
    {"show on open checked",
     [](TPrograma& P) {
       P.V->SetVisibilidadDescripcionMecanismo(true);
       QTest::mouseClick(P.Descripcion->CheckMostrarAlAbrir, Qt::LeftButton);
     }},
    {"motor position", [](TPrograma& P) { P.Teclear(*P.V->EditMotor, "30"); }},
    {"motor step", [](TPrograma& P) { P.Teclear(*P.V->EditPasoMotor, "2"); }},
    {"motor velocity", [](TPrograma& P) { P.Teclear(*P.V->EditVelocidadMotor, "-3"); }},
    {"motor acceleration", [](TPrograma& P) { P.Teclear(*P.V->EditAceleracionMotor, "4"); }},
    {"driving link",
     [](TPrograma& P) {
       QComboBox& Combo = *P.V->ComboEslabonesMotorizables;
       const int i = Combo.findText("Barra 4");
       ASSERT_GE(i, 0);
       Combo.setCurrentIndex(i);
       emit Combo.activated(i);
       ASSERT_EQ(Combo.currentText().toStdString(), "Barra 4");
     }},
    {"crossed assembly",
     [](TPrograma& P) {
       auto* Arbol = Formularios().Obtener<TPanelArbolMecanismo>(frmPanelArbolMecanismo);
       ASSERT_TRUE(Arbol->SeleccionarNodo(P.V->ArbolMecanismo().GetPrimero()));
       P.V->Refrescar();
       ASSERT_FALSE(P.V->CheckBoxCruzado->isHidden());
       QTest::mouseClick(P.V->CheckBoxCruzado, Qt::LeftButton);
     }},
};

}  // namespace

TEST(EdicionesGuardables, EachEditEnablesSaveAndClosingAsks) {
  for (const TCaso& c : Casos) {
    SCOPED_TRACE(c.Nombre);
    TPrograma P;
    ASSERT_TRUE(P.V->TieneNombreFichero);
    ASSERT_FALSE(P.V->Modificado);
    ASSERT_FALSE(P.V->AccionGuardarFicheroMecanismo->isEnabled());

    c.Editar(P);
    EXPECT_TRUE(P.V->Modificado);
    EXPECT_TRUE(P.V->AccionGuardarFicheroMecanismo->isEnabled());

    // Cancel keeps the window and the edit.
    Mensajes().Responder(TRespuesta::resCancelar);
    const std::size_t Antes = Mensajes().Recibidos().size();
    P.V->AccionSalir->trigger();
    std::vector<std::string> Preguntas;
    for (std::size_t i = Antes; i < Mensajes().Recibidos().size(); ++i)
      Preguntas.push_back(Mensajes().Recibidos()[i].Texto);
    EXPECT_EQ(Preguntas, std::vector<std::string>{TextoGuardar});
    EXPECT_TRUE(P.V->isVisible());
    EXPECT_TRUE(P.V->Modificado);
  }
}

// The description is no part of the mechanism: a computed cycle stays.
TEST(EdicionesGuardables, TheDescriptionKeepsAComputedCycle) {
  TPrograma P;
  P.V->SetCicloCalculado(true);
  P.V->SetVisibilidadDescripcionMecanismo(true);
  QTest::keyClicks(P.Descripcion->MemoDescripcion, "x");
  EXPECT_TRUE(P.V->Modificado);
  EXPECT_TRUE(P.V->CicloCalculado);
}

// Loading a description, and clearing it for a new mechanism, is no edit.
TEST(EdicionesGuardables, ReadingOrClearingTheDescriptionIsNoEdit) {
  TPrograma P;
  std::string Bytes = BytesFixtureMecanismo();
  const std::string Clave = "Nº Líneas=0\r\n";
  std::string ClaveFichero;
  ASSERT_TRUE(Utf8AWindows1252(Clave, ClaveFichero));
  const std::size_t i = Bytes.find(ClaveFichero);
  ASSERT_NE(i, std::string::npos);
  std::string Lineas;
  ASSERT_TRUE(Utf8AWindows1252("Nº Líneas=1\r\nLínea1=Una descripción\r\n", Lineas));
  Bytes.replace(i, ClaveFichero.size(), Lineas);
  EscribirBytes(P.T.Ruta("d.Mec"), Bytes);
  EnganchesVentana().AbrirMecanismo(P.T.Ruta("d.Mec"));
  ASSERT_EQ(P.Descripcion->MemoDescripcion->toPlainText().toStdString(), "Una descripción");
  EXPECT_FALSE(P.V->Modificado);
  EXPECT_FALSE(P.V->AccionGuardarFicheroMecanismo->isEnabled());
  EnganchesVentana().LimpiarDescripcion();
  EXPECT_FALSE(P.V->Modificado);
}

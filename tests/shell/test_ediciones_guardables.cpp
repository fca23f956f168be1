// Every edit of a value that the mechanism file stores marks an opened
// mechanism modified: "&Guardar Mecanismo" becomes enabled, and closing the
// window with the ask-to-save question on asks it. A value applied again as
// it was marks nothing: the title stays unmarked and closing asks nothing.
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
#include "MenusGuionizados.h"
#include "UnEnganchesVentana.h"
#include "UnFormularios.h"
#include "UnPanelArbolMecanismo.h"
#include "UnPanelDescripcionMecanismo.h"
#include "UnPanelEditorEntidades.h"
#include "UnParametrosPizarra.h"
#include "UnTArbolMecanismo.h"
#include "UnTBarra.h"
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
    V->ActualizarTitulo();
    V->ActualizarAcciones();
  }
  void Teclear(QLineEdit& Caja, const char* Texto) {
    Caja.setText(Texto);
    QTest::keyClick(&Caja, Qt::Key_Return);
  }
  // Enter in a box as the user reaches it, its text untouched.
  void EnterSinTocar(QLineEdit& Caja) {
    Caja.setFocus();
    ASSERT_TRUE(Caja.hasFocus());
    QTest::keyClick(&Caja, Qt::Key_Return);
  }
  // The property editor on a node of the tree, with a row's in-place editor open.
  TPanelEditorEntidades* Editor =
      Formularios().Obtener<TPanelEditorEntidades>(frmPanelEditorEntidades);
  TNodoArbol* Nodo(const std::string& Nombre) const {
    for (TNodoArbol* N = V->ArbolMecanismo().GetPrimero(); N; N = N->GetSiguiente())
      if (N->GetDatos() && N->GetDatos()->GetNombreCompleto() == Nombre) return N;
    ADD_FAILURE() << "no node " << Nombre;
    return nullptr;
  }
  QPoint Celda(int Fila) const {
    return Editor->GridEditor->visualRect(Editor->GridEditor->model()->index(Fila, 1)).center();
  }
  QPoint Boton(int Fila) const {
    const QRect r = Editor->GridEditor->visualRect(Editor->GridEditor->model()->index(Fila, 1));
    return QPoint(r.right() - TPanelEditorEntidades::AltoFila / 2,
                  r.top() + TPanelEditorEntidades::AltoFila / 2);
  }
  void Pulsar(QPoint Punto) const {
    QTest::mouseClick(Editor->GridEditor->viewport(), Qt::LeftButton, {}, Punto);
  }
  QLineEdit& EditarFila(const std::string& Nombre, int Fila) {
    Editor->SetNodo(Nodo(Nombre));
    Editor->show();
    Pulsar(Celda(Fila));
    EXPECT_TRUE(Editor->ModoEdicion());
    return *Editor->EditorEnLinea;
  }
  // A row's button pressed and an item of its menu chosen.
  void ElegirEnMenu(const std::string& Nombre, int Fila, const char* Item) {
    TMenusGuionizados Menus;
    Editor->SetNodo(Nodo(Nombre));
    Editor->show();
    Pulsar(Boton(Fila));
    ASSERT_EQ(Menus.Mostrados().size(), 1u);
    ASSERT_TRUE(Menus.Elegir(Item));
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

// Each applies again the value the file gave: the fixture's motor at 60
// degrees, step 5, velocity 10, acceleration 0, driven by Barra 2; Barra 3 of
// length 7 with its centre of gravity at Punto A; the four-bar not crossed.
const TCaso SinCambio[] = {
    {"Enter in the untouched motor position box", [](TPrograma& P) { P.EnterSinTocar(*P.V->EditMotor); }},
    {"Enter in the untouched step box", [](TPrograma& P) { P.EnterSinTocar(*P.V->EditPasoMotor); }},
    {"Enter in the untouched velocity box",
     [](TPrograma& P) { P.EnterSinTocar(*P.V->EditVelocidadMotor); }},
    {"Enter in the untouched acceleration box",
     [](TPrograma& P) { P.EnterSinTocar(*P.V->EditAceleracionMotor); }},
    {"motor position typed as it was", [](TPrograma& P) { P.Teclear(*P.V->EditMotor, "60"); }},
    {"step typed as it was, written otherwise", [](TPrograma& P) { P.Teclear(*P.V->EditPasoMotor, "5.0"); }},
    {"velocity typed as it was", [](TPrograma& P) { P.Teclear(*P.V->EditVelocidadMotor, "10"); }},
    {"acceleration typed as it was, written otherwise",
     [](TPrograma& P) { P.Teclear(*P.V->EditAceleracionMotor, "0.0"); }},
    {"the driving link chosen again",
     [](TPrograma& P) {
       QComboBox& Combo = *P.V->ComboEslabonesMotorizables;
       const int i = Combo.findText("Barra 2");
       ASSERT_GE(i, 0);
       Combo.setCurrentIndex(i);
       emit Combo.activated(i);
     }},
    {"Enter on an untouched length in the property editor",
     [](TPrograma& P) { QTest::keyClick(&P.EditarFila("Barra 3", 1), Qt::Key_Return); }},
    {"a length typed as it was in the property editor",
     [](TPrograma& P) {
       QLineEdit& Campo = P.EditarFila("Barra 3", 1);
       Campo.setText("7.00");
       QTest::keyClick(&Campo, Qt::Key_Return);
     }},
    {"the property editor left with its row untouched",
     [](TPrograma& P) {
       P.EditarFila("Barra 3", 1);
       P.Editor->ConfirmarEdicion();
     }},
    {"\"No\" chosen again for \"Cruzado\"",
     [](TPrograma& P) { P.ElegirEnMenu("Mec. 4 Barras", 1, "No"); }},
    {"the centre of gravity chosen again",
     [](TPrograma& P) { P.ElegirEnMenu("Barra 3", 5, "Punto A"); }},
    {"a style button without a selection in the description",
     [](TPrograma& P) {
       P.ConTextoGuardado();
       QTest::keyClick(P.Descripcion->MemoDescripcion, Qt::Key_B, Qt::ControlModifier);
       QTest::keyClick(P.Descripcion->MemoDescripcion, Qt::Key_Home);
       QTest::keyClick(P.Descripcion->MemoDescripcion, Qt::Key_Backspace);
     }},
    {"a pan back to where it was pressed",
     [](TPrograma& P) {
       const TPuntoEntero Pixel{200, 200};
       P.V->PuntoPulsado = VectorPixelAMundo(Pixel);
       P.V->DesplazarVista(Pixel);
     }},
};

}  // namespace

TEST(EdicionesGuardables, AValueAppliedAsItWasMarksNothing) {
  for (const TCaso& c : SinCambio) {
    SCOPED_TRACE(c.Nombre);
    TPrograma P;
    ASSERT_FALSE(P.V->Modificado);
    const TVector Foco = ParametrosPizarra().ObtenerFoco(TVistaPizarra::vistaEditor);

    c.Editar(P);
    EXPECT_FALSE(P.V->Modificado);
    EXPECT_FALSE(P.V->AccionGuardarFicheroMecanismo->isEnabled());
    EXPECT_EQ(P.V->windowTitle().toStdString().find("(Modificado)"), std::string::npos);
    EXPECT_NEAR(static_cast<double>(EntidadMotora().GetPosicion(0)), static_cast<double>(Pi / 3), 1e-15);
    EXPECT_EQ(MotorVentana().GetNodo(), P.Nodo("Barra 2"));
    EXPECT_EQ(static_cast<TBarra*>(P.Nodo("Barra 3")->GetDatos())->GetLongitud(), 7);
    const TVector Despues = ParametrosPizarra().ObtenerFoco(TVistaPizarra::vistaEditor);
    EXPECT_EQ(Despues.X, Foco.X);
    EXPECT_EQ(Despues.Y, Foco.Y);

    // Closing asks nothing.
    const std::size_t Antes = Mensajes().Recibidos().size();
    P.V->AccionSalir->trigger();
    EXPECT_EQ(Mensajes().Recibidos().size(), Antes);
  }
}

// The position box shows the angle to two decimals: Enter on it untouched
// keeps the angle itself, unrounded, as leaving the box does.
TEST(EdicionesGuardables, EnterOnTheRoundedMotorPositionKeepsIt) {
  TPrograma P;
  EntidadMotora().SetPosicion(0, 1.5L);  // 85.943669... degrees
  P.V->Refrescar();
  P.V->SetModificado(false);
  P.EnterSinTocar(*P.V->EditMotor);
  EXPECT_EQ(P.V->EditMotor->text().toStdString(), "85.94");
  EXPECT_EQ(EntidadMotora().GetPosicion(0), 1.5L);
  EXPECT_FALSE(P.V->Modificado);
  // Another angle typed is taken.
  P.Teclear(*P.V->EditMotor, "85.95");
  EXPECT_NEAR(static_cast<double>(EntidadMotora().GetPosicion(0)),
              static_cast<double>(85.95L * Pi / 180), 1e-15);
  EXPECT_TRUE(P.V->Modificado);
}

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

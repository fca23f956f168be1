// Every edit of a value that the mechanism file stores marks an opened
// mechanism modified: "&Guardar Mecanismo" becomes enabled, and closing the
// window with the ask-to-save question on asks it. A value applied again as
// it was marks nothing: the title stays unmarked and closing asks nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CarpetaTemporal.h"
#include "EntornoVentana.h"
#include "FixtureMecanismo.h"
#include "FormulariosGuionizados.h"
#include "MensajesGuionizados.h"
#include "MenusGuionizados.h"
#include "UnBarraCicloCinematico.h"
#include "UnBarraDiagramas.h"
#include "UnArbolCapas.h"
#include "UnEnganchesSintesis.h"
#include "UnEnganchesVentana.h"
#include "UnEscalasPizarra.h"
#include "UnFormularios.h"
#include "UnMenusFormas.h"
#include "UnModeloSintesisVariables.h"
#include "UnPanelArbolMecanismo.h"
#include "UnPanelCicloEntidadMotora.h"
#include "UnPanelColores.h"
#include "UnPanelDescripcionMecanismo.h"
#include "UnPanelDiagramas.h"
#include "UnPanelEditorEntidades.h"
#include "UnPanelEscalasPizarra.h"
#include "UnPanelFiltrosGraficos.h"
#include "UnPanelSintesisVariables.h"
#include "UnParametrosPizarra.h"
#include "UnSintesisVariables.h"
#include "UnTArbolMecanismo.h"
#include "UnTBarra.h"
#include "UnTEntidadMotora.h"
#include "UnTForma.h"
#include "UnTPizarra.h"
#include "UnTPunto.h"
#include "UnTServidorFormas.h"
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

// --- The mark follows what the file stores ---------------------------------------------------

namespace {

// The fixture opened, then saved once, so that the file on disk is what the
// program writes for it. Each control below changes a value the file stores.
struct TProgramaGuardado : TPrograma {
  std::unique_ptr<TServidorFormas> Servidor;

  TProgramaGuardado() {
    Servidor = std::make_unique<TServidorFormas>(T.Ruta("formas") + "/");
    InstalarServidorFormas(Servidor.get());
    InstalarEleccionFormas(*Servidor);
    V->SolapasEscalas->setCurrentIndex(0);  // "Todo": the zoom box edits the zoom
    V->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(V));
  }
  ~TProgramaGuardado() {
    InstalarServidorFormas(nullptr);
    SustituirVistasVisibles(nullptr);
    ReiniciarSintesisVariables();
  }

  std::string Guardado() const { return LeerBytes(T.Ruta("m.Mec")); }
  void Guardar() { ASSERT_TRUE(V->GuardarMecanismo()); }

  // The entity selected, the reach of the pointer 4 pixels, so that a press
  // on a link a third of the way along it finds neither end.
  void Seleccionar(const std::string& Nombre) {
    Preferencias().SetManipulacionDistanciaMax(4);
    auto* Arbol = Formularios().Obtener<TPanelArbolMecanismo>(frmPanelArbolMecanismo);
    ASSERT_TRUE(Arbol->SeleccionarNodo(Nodo(Nombre)));
    V->Refrescar();
  }
  void Deseleccionar() {
    Formularios().Obtener<TPanelArbolMecanismo>(frmPanelArbolMecanismo)->SeleccionarNodo(nullptr);
  }
  TForma& Forma(const std::string& Nombre) { return Como<TEslabon>(Nodo(Nombre)->GetDatos())->GetForma(); }
  TPuntoEntero Pixel(TVector Mundo) const { return VectorAPunto(MundoAPixel(Mundo)); }
  QPoint Punto(TVector Mundo) const {
    const TPuntoEntero P = Pixel(Mundo);
    return QPoint(P.X, P.Y);
  }
  TVector Posicion(const std::string& Nombre) {
    return Como<TPunto>(Nodo(Nombre)->GetDatos())->GetPosicion(0);
  }

  // The zoom box typed in as the user does, Enter at the end.
  void TeclearZoom(const char* Texto) {
    V->ComboZoom->setFocus();
    V->ComboZoom->setEditText(Texto);
    QTest::keyClick(V->ComboZoom, Qt::Key_Return);
  }
  // A left drag on the board from one pixel to another (none between for a
  // press and release in place).
  void Arrastrar(QPoint Desde, QPoint Hasta, Qt::MouseButton Boton = Qt::LeftButton) {
    QTest::mousePress(V->Pizarra, Boton, Qt::NoModifier, Desde);
    V->TemporizadorAutoScroll->stop();
    if (Hasta != Desde) QTest::mouseMove(V->Pizarra, Hasta);
    QTest::mouseRelease(V->Pizarra, Boton, Qt::NoModifier, Hasta);
  }
  // The press of a drag of the selected entity, that the drag took.
  void ArrastrarSeleccion(TVector Mundo, QPoint Desplazamiento, std::uint8_t Tipo) {
    const QPoint Desde = Punto(Mundo);
    QTest::mousePress(V->Pizarra, Qt::LeftButton, Qt::NoModifier, Desde);
    ASSERT_EQ(V->TipoArrastre, Tipo);
    V->TemporizadorAutoScroll->stop();
    if (!Desplazamiento.isNull()) QTest::mouseMove(V->Pizarra, Desde + Desplazamiento);
    QTest::mouseRelease(V->Pizarra, Qt::LeftButton, Qt::NoModifier, Desde + Desplazamiento);
  }
  void Estilo(QAction* Estilo) {
    Seleccionar("Barra 3");
    emit V->SubMenuEntidades->aboutToShow();
    Estilo->trigger();
  }
  void Color(int Boton) {
    Seleccionar("Barra 3");
    emit V->SubMenuEntidades->aboutToShow();
    TFormulariosGuionizados Formas;
    Formas.Esperar("PanelColores", [Boton](QDialog& D) {
      static_cast<TPanelColores&>(D).Boton(Boton)->click();
    });
    V->SubMenuColor->trigger();
  }
  void FormaPredefinida(int Indice) {
    Seleccionar("Barra 3");
    emit V->SubMenuEntidades->aboutToShow();
    V->SubMenuFormasPredefinidas->actions().at(Indice)->trigger();
  }
  void EscalasZoom(const char* Texto) {
    auto* Escalas = Formularios().Obtener<TPanelEscalasPizarra>(frmPanelEscalasPizarra);
    Escalas->show();
    for (int i = 0; i < Escalas->SolapasVisualizacion->count(); ++i)
      if (VistaDeSolapa(Escalas->SolapasVisualizacion->tabText(i).toStdString()) ==
          TVistaPizarra::vistaEditor)
        Escalas->SolapasVisualizacion->setCurrentIndex(i);
    Teclear(*Escalas->EditZoom, Texto);
  }
  // The description's text replaced: the caret after Desde characters, the
  // next Cuantos selected, Texto typed over them.
  void TeclearDescripcion(int Desde, int Cuantos, const char* Texto) {
    V->SetVisibilidadDescripcionMecanismo(true);
    QTextEdit& Memo = *Descripcion->MemoDescripcion;
    QTextCursor C(Memo.document());
    C.setPosition(Desde);
    C.setPosition(Desde + Cuantos, QTextCursor::KeepAnchor);
    Memo.setTextCursor(C);
    QTest::keyClicks(&Memo, Texto);
  }
  // The layers window, a layer's node or an entity's node under it.
  TPanelFiltrosGraficos& Capas() {
    return *Formularios().Obtener<TPanelFiltrosGraficos>(frmPanelFiltrosGraficos);
  }
  QTreeWidgetItem* NodoCapa(TCapaGrafica Capa, const std::string& Entidad = {}) {
    QTreeWidgetItem* N = Capas().ObtenerNodoCapa(Capa);
    if (Entidad.empty()) return N;
    const std::vector<TNodoEntidadCapa>& Nodos = Capas().Modelo().GetNodosCapa(Capa);
    for (std::size_t i = 0; i < Nodos.size(); ++i)
      if (Nodos[i].Entidad->GetNombreCompleto() == Entidad) return N->child(static_cast<int>(i));
    ADD_FAILURE() << "no layer node " << Entidad;
    return N;
  }
  // A click on the node's state icon.
  void PulsarEstado(TCapaGrafica Capa, const std::string& Entidad = {}) {
    Capas().PulsarEstado(NodoCapa(Capa, Entidad));
  }
  // A click on an options cell; a colour cell opens the picker, where Boton is chosen.
  void PulsarOpcion(TCapaGrafica Capa, const std::string& Entidad, int Columna, int Boton = -1) {
    TFormulariosGuionizados Formas;
    if (Boton >= 0)
      Formas.Esperar("PanelColores", [Boton](QDialog& D) {
        static_cast<TPanelColores&>(D).Boton(Boton)->click();
      });
    Capas().PulsarOpcion(NodoCapa(Capa, Entidad), Columna, QPoint(100, 100));
  }
  // The layer's node selected, then "show all" or "hide all".
  void Todos(TCapaGrafica Capa, bool Mostrar) {
    TPanelFiltrosGraficos& P = Capas();
    P.MostrarPagina(SolapaCapa(Capa));
    P.ArbolActual()->setCurrentItem(NodoCapa(Capa));
    ASSERT_EQ(P.NodoSeleccionado(), NodoCapa(Capa));
    (Mostrar ? P.BotonMostrarTodos : P.BotonOcultarTodos)->click();
  }
  // The user clicks the tab with this caption.
  static void Solapa(QTabBar& Solapas, const std::string& Titulo) {
    for (int i = 0; i < Solapas.count(); ++i)
      if (Solapas.tabText(i).toStdString() == Titulo) return Solapas.setCurrentIndex(i);
    ADD_FAILURE() << "no tab " << Titulo;
  }
  // Every view offered as a tab.
  void TodasLasVistas() {
    static constexpr std::array<bool, NumeroVistas> Todas = {true, true, true, true, true, true};
    SustituirVistasVisibles(&Todas);
    V->CargarSolapasVisualizacion();
  }
  // The description window shown and given a size.
  void TamanoDescripcion(QSize Tamano) {
    V->SetVisibilidadDescripcionMecanismo(true);
    Descripcion->resize(Tamano);
    QCoreApplication::processEvents();
    ASSERT_EQ(Descripcion->size(), Tamano);
  }
  // The length of a link offered as a synthesis variable, as a macro offers
  // it, and a value typed in its cell of the variables window.
  void TeclearVariableSintesis(const std::string& Eslabon, const char* Texto) {
    TListaVariablesSintesis Nuevos;
    CrearVariablesSintesis({Nodo(Eslabon)->GetDatos()}, Nuevos);
    TSintesisVariables& S = SintesisVariables();
    for (auto& R : Nuevos) S.Variables.push_back(std::move(R));
    EnganchesSintesis().RefrescarVentanaVariables();
    int I = 1;
    while (I < S.GetNumeroVariables() && S.GetTipo(I) != 2) ++I;
    ASSERT_EQ(S.GetTipo(I), 2);
    TModeloSintesisVariables& M =
        *Formularios().Obtener<TPanelSintesisVariables>(frmPanelSintesisVariables)->Modelo();
    ASSERT_TRUE(M.setData(M.index(I - 1, 2), QString(Texto), Qt::EditRole));
  }
  // The Diagramas view entered through the cycle form as it was.
  void Diagramas() {
    TFormulariosGuionizados Formas;
    Formas.Esperar("PanelCicloEntidadMotora", [](QDialog& D) {
      static_cast<TPanelCicloEntidadMotora&>(D).BotonAceptar->click();
    });
    Solapa(*V->SolapasVisualizacion, "Diagramas");
    ASSERT_EQ(V->GetVistaActual(), static_cast<std::uint8_t>(TVistaPizarra::vistaDiagramas));
  }
  // The diagrams toolbar's frame button.
  void Encuadrar() {
    Formularios().Obtener<TBarraDiagramas>(frmBarraDiagramas)->BotonEncuadre->click();
  }
  // A click on the first image of Punto A's "Posición" cell in the diagram
  // window's points grid: its modulus plotted.
  void MarcarComponente() {
    QTableView& G = *Formularios().Obtener<TPanelDiagramas>(frmPanelDiagramas)->GridPuntos;
    const QRect Celda = G.visualRect(G.model()->index(1, 2));
    QTest::mouseClick(G.viewport(), Qt::LeftButton, {}, Celda.topLeft() + QPoint(4, Celda.height() / 2));
  }
  // The cycle view entered through the cycle form, its position step typed.
  void Ciclo(const char* PasoPosicion) {
    TFormulariosGuionizados Formas;
    Formas.Esperar("PanelCicloEntidadMotora", [PasoPosicion](QDialog& D) {
      auto& F = static_cast<TPanelCicloEntidadMotora&>(D);
      F.EditPasoPosicion->clear();
      QTest::keyClicks(F.EditPasoPosicion, PasoPosicion);
      F.BotonAceptar->click();
    });
    V->SolapasVisualizacion->setCurrentIndex(1);
    ASSERT_EQ(V->GetVistaActual(), static_cast<std::uint8_t>(TVistaPizarra::vistaCiclo));
  }
  // In a cycle view, the cycle form opened again (the Ciclo view's toolbar
  // button; the Diagramas view has none, so there the window's own
  // operation), its end angle typed, accepted, and the new cycle put in
  // place of the one in memory when the program asks.
  void NuevoCiclo(const char* AnguloFin) {
    TFormulariosGuionizados Formas;
    Formas.Esperar("PanelCicloEntidadMotora", [AnguloFin](QDialog& D) {
      auto& F = static_cast<TPanelCicloEntidadMotora&>(D);
      F.EditPosicionFin->clear();
      QTest::keyClicks(F.EditPosicionFin, AnguloFin);
      F.BotonAceptar->click();
    });
    Preferencias().SetPreguntarNuevoCiclo(true);
    Mensajes().Responder(TRespuesta::resSi);
    if (V->GetVistaActual() == static_cast<std::uint8_t>(TVistaPizarra::vistaCiclo))
      Formularios().Obtener<TBarraCicloCinematico>(frmBarraCicloCinematico)->BotonEntidadMotora->click();
    else
      V->EditarCicloMotor();
    ASSERT_TRUE(V->CicloCalculado);
  }
};

struct TCasoGuardado {
  const char* Nombre;
  std::function<void(TProgramaGuardado&)> Preparar;  // before the file is saved; may be empty
  std::function<void(TProgramaGuardado&)> Editar;
  bool Marca;
};

// The fixture: motor Barra 2 at 60 degrees, step 5, velocity 10,
// acceleration 0; Barra 3 of length 7, opaque (style 2), shape hidden,
// colour 26; Apoyo O4 at (8, 0); zoom 100 %.
const TCasoGuardado CasosGuardado[] = {
    {"motor position as \"60.0\"", nullptr, [](auto& P) { P.Teclear(*P.V->EditMotor, "60.0"); }, false},
    {"motor position as \"6e1\"", nullptr, [](auto& P) { P.Teclear(*P.V->EditMotor, "6e1"); }, false},
    {"motor position 61", nullptr, [](auto& P) { P.Teclear(*P.V->EditMotor, "61"); }, true},
    {"step as \"+5\"", nullptr, [](auto& P) { P.Teclear(*P.V->EditPasoMotor, "+5"); }, false},
    {"step 2", nullptr, [](auto& P) { P.Teclear(*P.V->EditPasoMotor, "2"); }, true},
    {"velocity as \"1e1\"", nullptr, [](auto& P) { P.Teclear(*P.V->EditVelocidadMotor, "1e1"); }, false},
    {"velocity -3", nullptr, [](auto& P) { P.Teclear(*P.V->EditVelocidadMotor, "-3"); }, true},
    {"acceleration as \"-0\"", nullptr, [](auto& P) { P.Teclear(*P.V->EditAceleracionMotor, "-0"); }, false},
    {"acceleration 4", nullptr, [](auto& P) { P.Teclear(*P.V->EditAceleracionMotor, "4"); }, true},
    {"the driving link chosen again", nullptr,
     [](auto& P) {
       QComboBox& Combo = *P.V->ComboEslabonesMotorizables;
       emit Combo.activated(Combo.findText("Barra 2"));
     },
     false},
    {"another driving link", nullptr,
     [](auto& P) {
       QComboBox& Combo = *P.V->ComboEslabonesMotorizables;
       emit Combo.activated(Combo.findText("Barra 4"));
     },
     true},
    {"zoom box as \"100\"", nullptr, [](auto& P) { P.TeclearZoom("100"); }, false},
    {"zoom box as \"1e2 %\"", nullptr, [](auto& P) { P.TeclearZoom("1e2 %"); }, false},
    {"zoom box 200", nullptr, [](auto& P) { P.TeclearZoom("200"); }, true},
    {"mouse zoom pressed and released", [](auto& P) { P.Deseleccionar(); },
     [](auto& P) { P.Arrastrar({300, 200}, {300, 200}, Qt::RightButton); }, false},
    {"mouse zoom dragged", [](auto& P) { P.Deseleccionar(); },
     [](auto& P) { P.Arrastrar({300, 200}, {300, 120}, Qt::RightButton); }, true},
    {"pan back where it was pressed", nullptr,
     [](auto& P) {
       P.V->PuntoPulsado = VectorPixelAMundo({200, 200});
       P.V->DesplazarVista({200, 200});
     },
     false},
    {"pan", nullptr,
     [](auto& P) {
       P.V->PuntoPulsado = VectorPixelAMundo({200, 200});
       P.V->DesplazarVista({230, 180});
     },
     true},
    {"scales window zoom as \"1e2\"", nullptr, [](auto& P) { P.EscalasZoom("1e2"); }, false},
    {"scales window zoom 150", nullptr, [](auto& P) { P.EscalasZoom("150"); }, true},
    {"link style chosen again", nullptr, [](auto& P) { P.Estilo(P.V->SubMenuOpaco); }, false},
    {"another link style", nullptr, [](auto& P) { P.Estilo(P.V->SubMenuTransparente); }, true},
    {"colour accepted as it was", nullptr, [](auto& P) { P.Color(26); }, false},
    {"another colour", nullptr, [](auto& P) { P.Color(5); }, true},
    {"shape chosen again", [](auto& P) { P.FormaPredefinida(2); },
     [](auto& P) { P.FormaPredefinida(2); }, false},
    {"another shape", [](auto& P) { P.FormaPredefinida(2); },
     [](auto& P) { P.FormaPredefinida(3); }, true},
    {"a point pressed and released", [](auto& P) { P.Seleccionar("Apoyo O4"); },
     [](auto& P) { P.ArrastrarSeleccion(P.Posicion("Apoyo O4"), {}, 4); }, false},
    {"a point dragged", [](auto& P) { P.Seleccionar("Apoyo O4"); },
     [](auto& P) { P.ArrastrarSeleccion(P.Posicion("Apoyo O4"), {15, -10}, 4); }, true},
    // A third of the way along the crank, from O2 (0, 0) towards A at 60 degrees.
    {"the crank pressed and released", [](auto& P) { P.Seleccionar("Barra 2"); },
     [](auto& P) { P.ArrastrarSeleccion(Vector(0.5, 0.866), {}, 1); }, false},
    {"the crank dragged", [](auto& P) { P.Seleccionar("Barra 2"); },
     [](auto& P) { P.ArrastrarSeleccion(Vector(0.5, 0.866), {-20, 0}, 1); }, true},
    {"a length typed as it was in the property editor", nullptr,
     [](auto& P) {
       QLineEdit& Campo = P.EditarFila("Barra 3", 1);
       Campo.setText("7e0");
       QTest::keyClick(&Campo, Qt::Key_Return);
     },
     false},
    {"another length in the property editor", nullptr,
     [](auto& P) {
       QLineEdit& Campo = P.EditarFila("Barra 3", 1);
       Campo.setText("8");
       QTest::keyClick(&Campo, Qt::Key_Return);
     },
     true},
    {"a letter of the description typed over itself",
     [](auto& P) { P.TeclearDescripcion(0, 0, "abc"); },
     [](auto& P) { P.TeclearDescripcion(1, 1, "b"); }, false},
    {"the description typed in", [](auto& P) { P.TeclearDescripcion(0, 0, "abc"); },
     [](auto& P) { P.TeclearDescripcion(3, 0, "x"); }, true},
    // The layers window: a layer's visibility and colour, its children
    // shown or hidden together, an entity's switch, a shape's options. The
    // fixture shows "Eslabones" in colour 0 and hides "Velocidades"; the
    // polygon layers switch only at their own scales.
    {"a layer shown in the layers window", nullptr, [](auto& P) { P.PulsarEstado(cgVelocidades); }, true},
    {"a layer the scale keeps as it was", nullptr,
     [](auto& P) { P.PulsarEstado(cgPoligonosVelocidades); }, false},
    {"a layer's colour accepted as it was", nullptr,
     [](auto& P) { P.PulsarOpcion(cgEslabones, {}, ColumnaColor, P.Capas().Modelo().ObtenerColorCapa(cgEslabones)); },
     false},
    {"another colour of a layer", nullptr,
     [](auto& P) {
       const int Otro = P.Capas().Modelo().ObtenerColorCapa(cgEslabones) == 5 ? 6 : 5;
       P.PulsarOpcion(cgEslabones, {}, ColumnaColor, Otro);
     },
     true},
    {"every legend shown, as they were", nullptr, [](auto& P) { P.Todos(cgLeyendas, true); }, false},
    {"every legend hidden", nullptr, [](auto& P) { P.Todos(cgLeyendas, false); }, true},
    {"a point's switch in the layers window", nullptr,
     [](auto& P) { P.PulsarEstado(cgPuntos, "Punto A"); }, true},
    {"a shape's colour accepted as it was", [](auto& P) { P.FormaPredefinida(2); },
     [](auto& P) { P.PulsarOpcion(cgFormas, "Barra 3", ColumnaColor, 26); }, false},
    {"another colour of a shape", [](auto& P) { P.FormaPredefinida(2); },
     [](auto& P) { P.PulsarOpcion(cgFormas, "Barra 3", ColumnaColor, 5); }, true},
    {"a shape's transparency", [](auto& P) { P.FormaPredefinida(2); },
     [](auto& P) { P.PulsarOpcion(cgFormas, "Barra 3", ColumnaTransparencia); }, true},
    {"a shape's common colour", [](auto& P) { P.FormaPredefinida(2); },
     [](auto& P) { P.PulsarOpcion(cgFormas, "Barra 3", ColumnaColorComun); }, true},
    // The scale tabs show the bar of their magnitude (and its vectors): the
    // position bar is shown already, the velocity bar is not.
    {"the position scale tab", nullptr, [](auto& P) { P.Solapa(*P.V->SolapasEscalas, " Posición "); }, false},
    {"the velocity scale tab", nullptr, [](auto& P) { P.Solapa(*P.V->SolapasEscalas, " Velocidad "); }, true},
    // The file keeps the view it reopens in: Editor, Polígonos or Síntesis.
    {"the Polígonos view", [](auto& P) { P.TodasLasVistas(); },
     [](auto& P) { P.Solapa(*P.V->SolapasVisualizacion, "Polígonos"); }, true},
    {"the Síntesis view", [](auto& P) { P.TodasLasVistas(); },
     [](auto& P) { P.Solapa(*P.V->SolapasVisualizacion, "Síntesis"); }, true},
    // The file keeps the description window's size.
    {"the description window given its own size", nullptr,
     [](auto& P) { P.TamanoDescripcion(P.Descripcion->size()); }, false},
    {"the description window resized", nullptr, [](auto& P) { P.TamanoDescripcion({450, 330}); }, true},
    // A synthesis variable's value is its entity's: Barra 3's length, 7.
    {"a synthesis variable typed as it was", nullptr,
     [](auto& P) { P.TeclearVariableSintesis("Barra 3", "7"); }, false},
    {"another value of a synthesis variable", nullptr,
     [](auto& P) { P.TeclearVariableSintesis("Barra 3", "8"); }, true},
    // The Diagramas view's framing is kept as its focus, zoom and scales:
    // the view frames its diagram as it opens.
    {"a framed diagram framed again", [](auto& P) { P.Diagramas(); }, [](auto& P) { P.Encuadrar(); },
     false},
    {"a zoomed diagram framed",
     [](auto& P) {
       P.Diagramas();
       P.TeclearZoom("200");
     },
     [](auto& P) { P.Encuadrar(); }, true},
    // The cycle is no part of the file: a cycle of another step changes nothing stored.
    {"a cycle of the form as it was", nullptr, [](auto& P) { P.Ciclo("5"); }, false},
    {"a cycle of another step", nullptr, [](auto& P) { P.Ciclo("2.5"); }, false},
    // A component plotted frames the diagram again: its Y axis, without a
    // curve, spanned [-1, 2]; Punto A's distance from O2, the crank's 3,
    // frames it to [2, 5].
    {"a component plotted in the diagram window", [](auto& P) { P.Diagramas(); },
     [](auto& P) { P.MarcarComponente(); }, true},
    // A new cycle frames the diagram again for its own range of the crank's
    // angle (the X axis): from 0 to 360 degrees as before, the same framing;
    // to 240 degrees, another scale of the X axis, which the file keeps. In
    // the Ciclo view the framing waits for the Diagramas view.
    {"a new cycle of the form as it was in the Diagramas view", [](auto& P) { P.Diagramas(); },
     [](auto& P) { P.NuevoCiclo("360"); }, false},
    {"a new cycle to 240 degrees in the Diagramas view", [](auto& P) { P.Diagramas(); },
     [](auto& P) { P.NuevoCiclo("240"); }, true},
    {"a new cycle to 240 degrees in the Ciclo view", [](auto& P) { P.Ciclo("5"); },
     [](auto& P) { P.NuevoCiclo("240"); }, false},
    {"a new cycle to 240 degrees in the Ciclo view, then the Diagramas view",
     [](auto& P) { P.Ciclo("5"); },
     [](auto& P) {
       P.NuevoCiclo("240");
       P.Solapa(*P.V->SolapasVisualizacion, "Diagramas");
     },
     true},
};

}  // namespace

TEST(EdicionesGuardables, TheMarkIsSetExactlyWhenTheSavedFileChanges) {
  for (const TCasoGuardado& C : CasosGuardado) {
    SCOPED_TRACE(C.Nombre);
    TProgramaGuardado P;
    if (C.Preparar) C.Preparar(P);
    P.Guardar();
    const std::string Antes = P.Guardado();
    ASSERT_FALSE(P.V->Modificado);

    C.Editar(P);
    const bool Marcado = P.V->Modificado;
    EXPECT_EQ(Marcado, C.Marca);
    EXPECT_EQ(P.V->windowTitle().contains("(Modificado)"), C.Marca);
    P.Guardar();
    EXPECT_EQ(P.Guardado() != Antes, Marcado);
  }
}

// The layers and the views are the mechanism's presentation: in a cycle view
// a layer's switch or a scale tab marks the mechanism, and the cycle and the
// view stay.
TEST(EdicionesGuardables, TheLayersKeepAComputedCycleAndItsView) {
  const std::pair<const char*, std::function<void(TProgramaGuardado&)>> Casos[] = {
      {"the trajectories shown in the layers window",
       [](TProgramaGuardado& P) { P.PulsarEstado(cgTrayectorias); }},
      {"the velocity scale tab", [](TProgramaGuardado& P) { P.Solapa(*P.V->SolapasEscalas, " Velocidad "); }},
  };
  for (const auto& [Nombre, Editar] : Casos) {
    SCOPED_TRACE(Nombre);
    TProgramaGuardado P;
    P.Ciclo("5");
    P.Guardar();
    ASSERT_TRUE(P.V->CicloCalculado);
    Editar(P);
    EXPECT_TRUE(P.V->Modificado);
    EXPECT_TRUE(P.V->CicloCalculado);
    EXPECT_EQ(P.V->GetVistaActual(), static_cast<std::uint8_t>(TVistaPizarra::vistaCiclo));
  }
}

// Stepping the motor and playing the animation move the driving link, whose
// position the file stores, but edit nothing: the mechanism stays as saved.
TEST(EdicionesGuardables, SteppingAndPlayingTheAnimationMarkNothing) {
  TPrograma P;
  P.V->AccionEslabonMotorMas->trigger();
  EXPECT_NEAR(static_cast<double>(EntidadMotora().GetPosicion(0)), static_cast<double>(65 * Pi / 180), 1e-12);
  P.V->AccionAnimacionMecanismo->trigger();
  P.V->AccionEslabonMotorMas->trigger();
  ASSERT_TRUE(P.V->Temporizador->isActive());
  P.V->TemporizadorAnimacion();
  P.V->TemporizadorAnimacion();
  P.V->AccionEslabonMotorMas->trigger();
  P.V->AccionAnimacionMecanismo->trigger();
  EXPECT_NEAR(static_cast<double>(EntidadMotora().GetPosicion(0)), static_cast<double>(75 * Pi / 180), 1e-12);
  EXPECT_FALSE(P.V->Modificado);
  EXPECT_EQ(P.V->windowTitle().toStdString().find("(Modificado)"), std::string::npos);
}

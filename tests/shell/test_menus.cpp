// The main window's menus: the main menu's structure and keys, every
// action's enabled state, the entity pop-up on a link and its shape items,
// and the keys an edit box keeps.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QWidgetAction>
#include <map>
#include <set>

#include "CarpetaTemporal.h"
#include "CuatroBarrasConDiada.h"
#include "DialogosGuionizados.h"
#include "EntornoVentana.h"
#include "FormulariosGuionizados.h"
#include "MensajesGuionizados.h"
#include "UnArbol.h"
#include "UnCodigoEntidad.h"
#include "UnFiltrosGraficos.h"
#include "UnFormularios.h"
#include "UnModoManipulacion.h"
#include "UnPanelArbolMecanismo.h"
#include "UnPanelColores.h"
#include "UnPanelFiltrosGraficos.h"
#include "UnParametrosPizarra.h"
#include "UnTArbolMecanismo.h"
#include "UnTEslabon.h"
#include "UnTForma.h"
#include "UnTServidorFormas.h"
#include "UnVentanaPrincipal.h"

namespace {

// SetVistaActual and GetVistaActual work with the view as a byte, so this turns a TVistaPizarra
// into that byte for setting and comparing.
constexpr std::uint8_t Vista(TVistaPizarra V) { return static_cast<std::uint8_t>(V); }

// The four-bar with its dyad, and the node of its link "Barra 3".
struct TPrograma : TCuatroBarrasConDiada {
  // Fixed path from the root: its second child (index 1), then that child's first child. Raiz
  // comes from the base class, which is built before this member is initialised.
  TNodoArbol* Barra3 = Raiz->GetHijo(1)->GetHijo(0);

  // Returned by reference, so a test that assigns through it changes the shape of the selected
  // link itself.
  TForma& Forma() const { return Como<TEslabon>(Barra3->GetDatos())->GetForma(); }
  TFiltrosGraficos& Capas() const {
    // Fetched from the filters panel on every call, so it always reads the model the window is
    // using now.
    return Formularios().Obtener<TPanelFiltrosGraficos>(frmPanelFiltrosGraficos)->Modelo();
  }
};

// Captions of a menu's items, "-" for a separator.
std::vector<std::string> Textos(const QWidget& Menu) {
  // Takes a QWidget so the menu bar can be passed as well as a menu. Hidden and disabled items are
  // listed too.
  std::vector<std::string> R;
  for (const QAction* A : Menu.actions())
    R.push_back(A->isSeparator() ? "-" : A->text().toStdString());
  return R;
}

// Captions of the items a user sees.
std::vector<std::string> Visibles(const QMenu& Menu) {
  std::vector<std::string> R;
  // Unlike Textos, items with isVisible() false are left out. A visible separator still shows as
  // "-".
  for (const QAction* A : Menu.actions())
    if (A->isVisible()) R.push_back(A->isSeparator() ? "-" : A->text().toStdString());
  return R;
}

QMenu* Menu(const TVentanaPrincipal& V, const char* Texto) {
  // Captions are matched exactly, ampersand included. Null when no top-level item has that text.
  for (QAction* A : V.menuBar()->actions())
    if (A->text() == Texto) return A->menu();
  return nullptr;
}

// Every action reachable from a menu, its submenus included.
void Reunir(const QMenu& M, std::set<QAction*>& Acciones) {
  // Recurses into submenus. The item that opens a submenu is collected as well. The set keeps an
  // action once even when several menus share it.
  for (QAction* A : M.actions()) {
    if (A->isSeparator()) continue;
    Acciones.insert(A);
    if (A->menu()) Reunir(*A->menu(), Acciones);
  }
}

}  // namespace

TEST(Menus, TheMainMenuHasItsItemsInOrder) {
  TProgramaPrueba P;
  TVentanaPrincipal& V = *P.V;
  // The expected lists include the ampersands and the "-" separators, so any change in order,
  // mnemonic or separator makes the test fail.
  EXPECT_EQ(Textos(*V.menuBar()), (std::vector<std::string>{"&Archivo", "&Ver", "&Opciones",
                                                            "&Preferencias..", "A&yuda"}));
  const struct {
    const char* Menu;
    std::vector<std::string> Items;
  } Casos[] = {
      {"&Archivo",
       {"&Nuevo Mecanismo", "-", "&Abrir Mecanismo", "Mecanismos recientes", "-",
        "&Guardar Mecanismo", "Guardar Mecanismo Como", "-", "Descripción Mecanismo", "-",
        "&Imprimir", "-", "&Salir"}},
      {"&Ver",
       {"Arbol &Mecanismo", "F&iltros Gráficos", "-", "&Resultados Instantáneos",
        "Resultados &Ciclo"}},
      {"&Opciones",
       {"&Datos", "Se&lecciona Mecanismo", "-", "Snap", "-", "Cancelar", "-", "&Eliminar"}},
      {"A&yuda",
       {"Guía Rápida", "Manual", "Trabajos de Mecanismos", "-", "Versión disponible..",
        "&Versión", "-", "&Acerca de..."}},
  };
  for (const auto& c : Casos) {
    // Names the menu in any failure message, since every case runs in the same loop.
    SCOPED_TRACE(c.Menu);
    QMenu* M = Menu(V, c.Menu);
    ASSERT_NE(M, nullptr);
    EXPECT_EQ(Textos(*M), c.Items);
  }
  // No manual is in the program folder; the jobs panel and the version
  // window are not offered.
  EXPECT_EQ(Visibles(*Menu(V, "A&yuda")),
            (std::vector<std::string>{"-", "Versión disponible..", "-", "&Acerca de..."}));
  EXPECT_EQ(Textos(*V.SubMenuEntidades),
            (std::vector<std::string>{"&Datos", "Se&lecciona Mecanismo", "-", "&Eliminar", "-",
                                      "&Estilo", "Forma", "Forma Visible", "Provisional", "Color",
                                      "-", "Cancelar", "Snap"}));
  EXPECT_EQ(Textos(*V.SubMenuEstiloEslabon),
            (std::vector<std::string>{"&Transparente", "&SemiTransparente", "&Opaco"}));
  EXPECT_EQ(Textos(*V.Provisional), (std::vector<std::string>{"Paramétrica", "Exportar Forma"}));
  // The submenu has its two items, but the item that opens it is hidden.
  EXPECT_FALSE(V.Provisional->menuAction()->isVisible());
  EXPECT_EQ(Visibles(*V.SubMenuCaptura),
            (std::vector<std::string>{"Fichero (BMP o EMF)", "Portapapeles"}));
  // Four items in all, two of them hidden.
  EXPECT_EQ(Textos(*V.SubMenuCaptura).size(), 4u);
}

TEST(Menus, EachKeyBelongsToOneCommand) {
  TProgramaPrueba P;
  TVentanaPrincipal& V = *P.V;
  std::set<QAction*> Acciones;
  // Actions come from the menu-bar tree, the two pop-ups that are not on the bar, and every
  // QAction child of the window. The set merges these, so an action reached several ways counts
  // once.
  for (QAction* A : V.menuBar()->actions()) {
    Acciones.insert(A);
    if (A->menu()) Reunir(*A->menu(), Acciones);
  }
  Reunir(*V.SubMenuEntidades, Acciones);
  Reunir(*V.SubMenuCaptura, Acciones);
  for (QAction* A : V.findChildren<QAction*>()) Acciones.insert(A);
  // Groups the object names by shortcut text. If two different actions both held Ctrl+D, that
  // entry would hold two names and the check below would fail on "Ctrl+D".
  std::map<QString, std::vector<std::string>> PorTecla;
  for (QAction* A : Acciones)
    if (!A->shortcut().isEmpty())
      PorTecla[A->shortcut().toString()].push_back(A->objectName().toStdString());
  for (const auto& [Tecla, Nombres] : PorTecla)
    EXPECT_EQ(Nombres.size(), 1u) << Tecla.toStdString();

  // An empty string means no shortcut, because QKeySequence("") is empty. WindowShortcut lets each
  // key work anywhere in the window, not only inside its menu.
  const struct {
    QAction* Accion;
    const char* Tecla;
  } Teclas[] = {
      {V.AccionNuevoMecanismo, "Ctrl+N"},
      {V.AccionAbrirFicheroMecanismo, "Ctrl+A"},
      {V.AccionGuardarFicheroMecanismo, "Ctrl+G"},
      {V.AccionGuardarFicheroMecanismoComo, ""},
      {V.AccionVisibilidadDescripcionMecanismo, ""},
      {V.MenuImprimir, "Ctrl+I"},
      {V.AccionSalir, "Ctrl+S"},
      {V.AccionVisibilidadArbolMecanismo, "Ctrl+M"},
      {V.AccionVisibilidadBotonOjo, "Ctrl+T"},
      {V.AccionVisibilidadResultadosInst, "Ctrl+R"},
      {V.AccionVisibilidadResultadosCiclo, ""},
      {V.AccionVisibilidadDiagramas, ""},
      {V.MenuDatos, "Ctrl+D"},
      {V.MenuSeleccionaMecanismo, "Ctrl+L"},
      {V.AccionSnap, "Ctrl+P"},
      {V.AccionCancelar, "Esc"},
      {V.AccionEliminar, "Ctrl+E"},
  };
  for (const auto& t : Teclas) {
    SCOPED_TRACE(t.Accion->objectName().toStdString());
    EXPECT_EQ(t.Accion->shortcut(), QKeySequence(t.Tecla));
    EXPECT_EQ(t.Accion->shortcutContext(), Qt::WindowShortcut);
  }
  // No action claims Ctrl+C, so the key is left to the widget that has the focus.
  EXPECT_EQ(PorTecla.count(QKeySequence("Ctrl+C").toString()), 0u);
}

TEST(AccionesHabilitadas, SaveFollowsOpenModifiedAndNamed) {
  TPrograma P;
  // Save is enabled only when the mechanism is open, modified and named all at once. Each case
  // with one of these false expects it disabled.
  const struct {
    bool Abierto, Modificado, Nombre, Guardar;
  } Casos[] = {
      {true, true, true, true},    {false, true, true, false}, {true, false, true, false},
      {true, true, false, false},  {false, false, false, false},
  };
  for (const auto& c : Casos) {
    SCOPED_TRACE(testing::Message() << c.Abierto << c.Modificado << c.Nombre);
    P.V->MecanismoAbierto = c.Abierto;
    P.V->Modificado = c.Modificado;
    P.V->TieneNombreFichero = c.Nombre;
    P.V->ActualizarAcciones();
    EXPECT_EQ(P.V->AccionGuardarFicheroMecanismo->isEnabled(), c.Guardar);
  }
  // Leaves the window open again, since the last case set it closed.
  P.V->MecanismoAbierto = true;
}

TEST(AccionesHabilitadas, PrintingNeedsAnOpenMechanismAndAPrinter) {
  TPrograma P;
  const struct {
    bool Abierto, Impresora, Imprimir;
  } Casos[] = {{true, true, true}, {true, false, false}, {false, true, false}};
  for (const auto& c : Casos) {
    SCOPED_TRACE(testing::Message() << c.Abierto << c.Impresora);
    if (!c.Abierto) P.V->CerrarMecanismo();
    // Sets whether the dialogs report a printer, before the actions are recomputed.
    Dialogos().HayImpresora = c.Impresora;
    P.V->ActualizarAcciones();
    EXPECT_EQ(P.V->MenuImprimir->isEnabled(), c.Imprimir);
  }
}

TEST(AccionesHabilitadas, DeleteDataAndSelectFollowTheSelectionAndTheView) {
  TPrograma P;
  TNodoArbol* Punto = CrearPuntoAsociado(P.Barra3);
  ASSERT_NE(Punto, nullptr);
  TNodoArbol* BarraDiada = nullptr;
  // Takes the first child of the dyad whose entity code is codigoBarra.
  for (TNodoArbol* N = P.Diada->GetPrimerHijo(); N && !BarraDiada; N = N->GetSiguiente())
    if (N->GetCodigo() == codigoBarra) BarraDiada = N;
  ASSERT_NE(BarraDiada, nullptr);
  // The views not offered as tabs get theirs, as the synthesis does.
  for (TVistaPizarra Sin : {TVistaPizarra::vistaSintesis, TVistaPizarra::vistaFuncion}) {
    P.V->SetVistaActual(Vista(Sin));
    // When the view does not switch, a tab named after that view is added. Later SetVistaActual
    // calls can then switch to it, and the ASSERT_EQ in the loop checks this.
    if (P.V->GetVistaActual() != Vista(Sin))
      P.V->SolapasVisualizacion->addTab(QString::fromStdString(NombresVistas()[Vista(Sin)]));
  }
  // The select item's caption depends on the selection: a dyad or a bar of the dyad gives
  // "Selecciona Diada". An empty Texto skips the caption check.
  const std::string Mecanismo = "Selecciona Mecanismo", Diada = "Selecciona Diada";
  const struct {
    const char* Caso;
    TNodoArbol* Nodo;
    TVistaPizarra Vista;
    bool Eliminar, Datos, Selecciona;
    std::string Texto;
  } Casos[] = {
      {"coupler point", Punto, TVistaPizarra::vistaEditor, true, true, true, Mecanismo},
      {"dyad", P.Diada, TVistaPizarra::vistaEditor, true, true, false, Diada},
      {"mechanism", P.Raiz, TVistaPizarra::vistaEditor, true, true, false, Mecanismo},
      {"joint", P.B, TVistaPizarra::vistaEditor, false, true, true, Mecanismo},
      {"dyad's bar", BarraDiada, TVistaPizarra::vistaEditor, false, true, true, Diada},
      {"dyad in Sintesis", P.Diada, TVistaPizarra::vistaSintesis, false, true, false, Diada},
      {"point in Funcion", Punto, TVistaPizarra::vistaFuncion, false, true, true, Mecanismo},
      // The cycle views hide the selection.
      {"point in Ciclo", Punto, TVistaPizarra::vistaCiclo, false, false, false, ""},
      {"point in Diagramas", Punto, TVistaPizarra::vistaDiagramas, false, false, false, ""},
  };
  for (const auto& c : Casos) {
    SCOPED_TRACE(c.Caso);
    // Each case selects while in the editor view and only then moves to its own view. This way the
    // cycle views get a selection they then hide.
    P.V->SetVistaActual(Vista(TVistaPizarra::vistaEditor));
    P.Seleccionar(c.Nodo);
    P.V->SetVistaActual(Vista(c.Vista));
    ASSERT_EQ(P.V->GetVistaActual(), Vista(c.Vista));
    P.V->ActualizarAcciones();
    EXPECT_EQ(P.V->AccionEliminar->isEnabled(), c.Eliminar);
    EXPECT_EQ(P.V->MenuDatos->isEnabled(), c.Datos);
    EXPECT_EQ(P.V->MenuSeleccionaMecanismo->isEnabled(), c.Selecciona);
    if (!c.Texto.empty()) {
      EXPECT_EQ(P.V->MenuSeleccionaMecanismo->text().toStdString(), c.Texto);
    }
  }
  // A running animation keeps the property editor closed.
  P.V->SetVistaActual(Vista(TVistaPizarra::vistaEditor));
  P.Seleccionar(Punto);
  // Setting the state back to 0 below re-enables the item, so the change comes from the animation
  // state alone.
  P.V->EstadoAnimacion = 2;
  P.V->ActualizarAcciones();
  EXPECT_FALSE(P.V->MenuDatos->isEnabled());
  P.V->EstadoAnimacion = 0;
  P.V->ActualizarAcciones();
  EXPECT_TRUE(P.V->MenuDatos->isEnabled());
  // Nothing selected: neither data nor select.
  P.Seleccionar(nullptr);
  // No ActualizarAcciones call before these checks: the test relies on changing the selection to
  // update the actions itself.
  EXPECT_FALSE(P.V->MenuDatos->isEnabled());
  EXPECT_FALSE(P.V->MenuSeleccionaMecanismo->isEnabled());
  EXPECT_FALSE(P.V->AccionEliminar->isEnabled());
}

TEST(AccionesHabilitadas, SelectingTheMechanismSelectsTheRootOfTheSelection) {
  TPrograma P;
  TNodoArbol* Punto = CrearPuntoAsociado(P.Barra3);
  P.Seleccionar(Punto);
  // The selection is a coupler point of Barra 3, and triggering the item moves the tree's
  // selection up to the mechanism root.
  P.V->MenuSeleccionaMecanismo->trigger();
  EXPECT_EQ(P.Arbol->NodoSeleccionado, P.Raiz);
  // The root group cannot select itself again.
  EXPECT_FALSE(P.V->MenuSeleccionaMecanismo->isEnabled());
}

TEST(AccionesHabilitadas, TheMotorsControlsFollowTheDrivingLinkAndTheCycle) {
  TPrograma P;
  ASSERT_TRUE(P.V->AccionAnimacionMecanismo->isEnabled());
  EXPECT_TRUE(P.V->AccionEslabonMotorMas->isEnabled());
  EXPECT_TRUE(P.V->EditMotor->isEnabled());
  // No cycle: no accumulation.
  EXPECT_FALSE(P.V->BotonAcumulacionPizarra->isEnabled());
  // Both flags are set directly. After the update, the accumulation button is enabled and its
  // check follows Acumulacion.
  P.V->CicloCalculado = true;
  P.V->Acumulacion = true;
  P.V->ActualizarAcciones();
  EXPECT_TRUE(P.V->BotonAcumulacionPizarra->isEnabled());
  EXPECT_TRUE(P.V->BotonAcumulacionPizarra->isChecked());
  // No update call follows, so these checks rely on SetNodoMotor refreshing the controls itself.
  P.V->SetNodoMotor(nullptr);
  for (QAction* a : {P.V->AccionAnimacionMecanismo, P.V->AccionEslabonMotorMas,
                     P.V->AccionEslabonMotorMenos})
    EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
  EXPECT_FALSE(P.V->EditMotor->isEnabled());
}

TEST(AccionesHabilitadas, DescriptionAndSnapToggleFromTheirItemsAndButton) {
  TPrograma P;
  TVentanaPrincipal& V = *P.V;
  ASSERT_FALSE(V.VisibleDescripcion);
  V.AccionVisibilidadDescripcionMecanismo->trigger();
  EXPECT_TRUE(V.VisibleDescripcion);
  EXPECT_TRUE(V.AccionVisibilidadDescripcionMecanismo->isChecked());
  EXPECT_TRUE(V.BotonDescripcionMecanismo->isChecked());
  // The button at the bottom is the same command.
  V.BotonDescripcionMecanismo->click();
  EXPECT_FALSE(V.VisibleDescripcion);
  EXPECT_FALSE(V.AccionVisibilidadDescripcionMecanismo->isChecked());
  EXPECT_FALSE(V.BotonDescripcionMecanismo->isChecked());
  V.BotonDescripcionMecanismo->click();
  EXPECT_TRUE(V.VisibleDescripcion);

  // The checks are relative to the starting state. Both trigger() and a direct call to
  // AccionSnapExecute flip it once.
  const bool Snap = V.AccionSnap->isChecked();
  V.AccionSnap->trigger();
  EXPECT_EQ(V.AccionSnap->isChecked(), !Snap);
  V.AccionSnapExecute();
  EXPECT_EQ(V.AccionSnap->isChecked(), Snap);
}

TEST(MenuEntidades, OnALinkTheShapeItemsShowAndFollowItsShape) {
  TPrograma P;
  TCarpetaTemporal Vacia("kinetra-formas");
  // The trailing "/" matters because the server is given a folder path. The folder is empty, so
  // there are no free shapes and that submenu stays disabled. The last statement uninstalls the
  // server.
  TServidorFormas Servidor(Vacia.Ruta().string() + "/");
  InstalarServidorFormas(&Servidor);
  QMenu& M = *P.V->SubMenuEntidades;
  // With a selection the select item says what it selects.
  const std::vector<std::string> DeEslabon = {"&Datos",        "Selecciona Mecanismo", "-",
                                              "&Eliminar",     "-",
                                              "&Estilo",       "Forma",
                                              "Forma Visible", "Color",
                                              "-",             "Cancelar",
                                              "Snap"};
  const std::vector<std::string> DePunto = {"&Datos", "Selecciona Mecanismo", "-", "&Eliminar",
                                            "-",      "Cancelar",              "Snap"};
  const struct {
    TNodoArbol* Nodo;
    int Transparencia;
    QAction* Marcado;
  } Casos[] = {{P.Barra3, 2, P.V->SubMenuOpaco}, {P.Barra3, 1, P.V->SubMenuSemiTransparente},
               {P.Barra3, 0, P.V->SubMenuTransparente}};
  for (const auto& c : Casos) {
    SCOPED_TRACE(c.Transparencia);
    P.Seleccionar(c.Nodo);
    P.Forma().Transparencia = static_cast<std::uint8_t>(c.Transparencia);
    // Emitting aboutToShow runs the menu's refresh without opening it on screen.
    emit M.aboutToShow();
    EXPECT_EQ(Visibles(M), DeEslabon);
    EXPECT_TRUE(c.Marcado->isChecked());
  }
  // The shape submenus: the five predefined shapes, the current one checked.
  P.Forma().Tipo = 0;
  // Type 0 with index 3 should check the fourth of the five predefined actions.
  P.Forma().Indice = 3;
  emit M.aboutToShow();
  ASSERT_EQ(P.V->SubMenuFormasPredefinidas->actions().size(), 5);
  EXPECT_TRUE(P.V->SubMenuFormasPredefinidas->actions()[3]->isChecked());
  EXPECT_FALSE(P.V->SubMenuFormasLibres->isEnabled());
  P.Seleccionar(P.B);
  emit M.aboutToShow();
  // On a joint, style, shape, visibility and colour are all hidden.
  EXPECT_EQ(Visibles(M), DePunto);
  InstalarServidorFormas(nullptr);
}

TEST(MenuEntidades, StyleColourAndVisibilityChangeTheShapeAndMarkModified) {
  TPrograma P;
  P.Seleccionar(P.Barra3);
  emit P.V->SubMenuEntidades->aboutToShow();

  P.Forma().Transparencia = 0;
  P.V->SubMenuOpaco->trigger();
  EXPECT_EQ(P.Forma().Transparencia, 2);
  EXPECT_TRUE(P.V->SubMenuOpaco->isChecked());
  EXPECT_TRUE(P.V->Modificado);

  // Cleared first, so the check after the colour change proves that the picker sets the flag.
  P.V->SetModificado(false);
  P.Forma().ColorPropio = 26;
  TFormulariosGuionizados Formas;
  int Preseleccion = -1;
  // Runs when the dialog named "PanelColores" opens. It records the preselected colour, which
  // should be the shape's current 26, and then picks button 5.
  Formas.Esperar("PanelColores", [&](QDialog& D) {
    auto& Selector = static_cast<TPanelColores&>(D);
    Preseleccion = Selector.ColorSeleccionado();
    Selector.Boton(5)->click();
  });
  P.V->SubMenuColor->trigger();
  EXPECT_EQ(Preseleccion, 26);
  EXPECT_EQ(P.Forma().ColorPropio, 5);
  EXPECT_TRUE(P.V->Modificado);
  // Esc in the picker keeps the colour and the state.
  P.V->SetModificado(false);
  // This time the dialog is answered with a rejection, as Esc would do.
  Formas.Esperar("PanelColores", QDialog::Rejected);
  P.V->SubMenuColor->trigger();
  EXPECT_EQ(P.Forma().ColorPropio, 5);
  EXPECT_FALSE(P.V->Modificado);

  P.Capas().EstablecerVisibilidadCapa(cgFormas, false);
  // The shapes layer is hidden as well as the shape. Showing the shape should also turn the layer
  // back on.
  P.Forma().Dibujable = false;
  P.V->SubMenuVisibilidadForma->trigger();
  EXPECT_TRUE(P.Forma().Dibujable);
  EXPECT_TRUE(P.V->SubMenuVisibilidadForma->isChecked());
  EXPECT_TRUE(P.Capas().ObtenerVisibilidadCapa(cgFormas));
  EXPECT_TRUE(P.V->Modificado);
  // Hiding the shape leaves the layer as it is.
  P.V->SubMenuVisibilidadForma->trigger();
  EXPECT_FALSE(P.Forma().Dibujable);
  EXPECT_TRUE(P.Capas().ObtenerVisibilidadCapa(cgFormas));
}

TEST(Teclas, CtrlAInAnEditBoxSelectsItsTextAndOpensNothing) {
  TPrograma P;
  // Key events only reach the focused box when the window is active, so the test waits for that.
  P.V->show();
  P.V->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(P.V));
  QSignalSpy Abrir(P.V->AccionAbrirFicheroMecanismo, &QAction::triggered);
  QSignalSpy Datos(P.V->MenuDatos, &QAction::triggered);
  P.V->EditMotor->setFocus();
  P.V->EditMotor->setText("12.5 °");
  // Starts with nothing selected, so the full selection checked below can only come from Ctrl+A.
  P.V->EditMotor->deselect();
  QTest::keyClick(P.V->EditMotor, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(P.V->EditMotor->selectedText().toStdString(), "12.5 °");
  EXPECT_EQ(Abrir.count(), 0);
  // The action is still enabled, so its zero triggers come from the edit box keeping the key, not
  // from a disabled command.
  EXPECT_TRUE(P.V->AccionAbrirFicheroMecanismo->isEnabled());
  // Elsewhere in the window the keys reach their commands, the pop-up's
  // shared item included.
  P.V->PanelTodo->setFocus();
  P.Seleccionar(P.B);
  int Editor = 0;
  // The hook counts runs of the data command's handler, so both the action's signal and its effect
  // are counted once.
  EnganchesVentana().MenuDatosClick = [&] { ++Editor; };
  QTest::keyClick(P.V->PanelTodo, Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(Datos.count(), 1);
  EXPECT_EQ(Editor, 1);
}

// Pictures for a person to look at: the window with its "&Archivo" menu
// open, and the entity pop-up on a bar with its two colour swatches.
TEST(Menus, PicturesOfTheMenus) {
  TPrograma P;
  // A fixed size gives the saved pictures the same dimensions from run to run.
  P.V->resize(900, 600);
  P.V->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(P.V));
  QMenu* Archivo = Menu(*P.V, "&Archivo");
  // Making the menu's action active opens "&Archivo" as a click would. The grab waits until the
  // menu is exposed.
  P.V->menuBar()->setActiveAction(Archivo->menuAction());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Archivo));
  EXPECT_TRUE(P.V->grab().save(QString(KINETRA_IMAGENES) + "/menu_principal.png"));
  EXPECT_TRUE(Archivo->grab().save(QString(KINETRA_IMAGENES) + "/menu_archivo.png"));
  Archivo->close();

  P.Seleccionar(P.Barra3);
  // With ColorComun off and own colour 5, the Color item has a colour of its own to show.
  P.Forma().ColorComun = false;
  P.Forma().ColorPropio = 5;
  QMenu& M = *P.V->SubMenuEntidades;
  // The point is in window coordinates and is mapped to the screen, so the pop-up opens over the
  // window.
  M.popup(P.V->mapToGlobal(QPoint(200, 200)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&M));
  EXPECT_TRUE(M.isVisible());
  EXPECT_TRUE(P.V->SubMenuColor->isVisible());
  EXPECT_TRUE(M.grab().save(QString(KINETRA_IMAGENES) + "/menu_entidades.png"));
  M.close();
}

// The main window's state, refresh funnel, redraw, setters, panel refreshes,
// progress and the no-mechanism state, with every other window's step behind
// a recording hook.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "EntornoVentana.h"
#include "PizarraGrabada.h"
#include "UnCodigoEntidad.h"
#include "UnContenedorEntidades.h"
#include "UnLienzoGrabador.h"
#include "UnNombres.h"
#include "UnPanelSplash.h"
#include "UnParametrosPizarra.h"
#include "UnTArbolMecanismo.h"
#include "UnTDefinicionCiclo.h"
#include "UnTPizarra.h"
#include "UnTPreferencias.h"
#include "UnTVersionInfo.h"
#include "UnVentanaPrincipal.h"

namespace {
// View numbers as SetVistaActual takes them and GetVistaActual returns them.
// VistasOfrecidasYNoOfrecidas shows that tab 2 carries the caption "Diagramas", and that any
// number without a tab (3, 4, 5, 9) reads back as Editor.
constexpr std::uint8_t Editor = 0, Ciclo = 1, Diagramas = 2;

// Lets EXPECT_EQ compare a widget's text with std::string values such as VersionAplicacion() and
// print both sides readably when they differ.
std::string Texto(const QString& S) { return S.toStdString(); }
}  // namespace

// --- The refresh funnel -------------------------------------------------------------

TEST(VentanaPrincipal, RefrescarSigueLosPasosEnOrden) {
  TEntornoVentana entorno;
  TDiario d;
  TMotorPrueba motor;
  TNodoArbol* motorNodo = reinterpret_cast<TNodoArbol*>(&d);  // only compared
  motor.Nodo = motorNodo;
  // Pi / 3 rad is 60 degrees, which is why the motor box must read "60 °" once Refrescar has run.
  motor.Posiciones[0] = Pi / 3;
  // Each hook pushes its name into the diary d. The EXPECT_EQ on d then checks which steps ran and
  // in which order, not only that they ran.
  auto& h = EnganchesVentana();
  h.DibujarCapas = [&](int P) { d.push_back("Capas " + std::to_string(P)); };
  h.RepintarEstadosArbol = [&] { d.push_back("EstadosArbol"); };
  h.RefrescarResultadosInst = [&](int P) { d.push_back("ResultadosInst " + std::to_string(P)); };
  Anotar(h.RefrescarEditorEntidades, d, "EditorEntidades");
  Anotar(h.EvaluarScript, d, "Script");
  // Returns no node, so the selection step is recorded but gives Refrescar nothing to act on. It
  // is expected as the funnel's last entry.
  h.GetNodoSeleccionado = [&]() -> TNodoArbol* {
    d.push_back("Seleccionado");
    return nullptr;
  };
  // The flag is the open-mechanism state. With false, the next test shows Refrescar doing nothing
  // and ModoEdicionHabilitaLosControles sees MecanismoAbierto false, so every test that expects
  // the funnel to run passes true.
  auto v = CrearVentana(true);
  // The property editor and the script window are visible, so both refresh.
  Formularios().Registrar(frmPanelEditorEntidades, std::make_unique<TVentanaRegistro>("E", nullptr));
  Formularios().Registrar(frmPanelScriptMecanismo, std::make_unique<TVentanaRegistro>("S", nullptr));
  Formularios().Obtener<QWidget>(frmPanelEditorEntidades)->show();
  Formularios().Obtener<QWidget>(frmPanelScriptMecanismo)->show();
  // Makes the instant-results window visible, so "ResultadosInst 0" is expected in the funnel.
  v->SetVisibilidadResultadosInst(true);
  // Drops what creation and the visibility setter recorded, so the check covers Refrescar alone.
  d.clear();

  v->Refrescar();
  // Expected order: layers at the current position, tree icons, instant results, property editor,
  // script, then the selected node.
  EXPECT_EQ(d, (TDiario{"Capas 0", "EstadosArbol", "ResultadosInst 0", "EditorEntidades", "Script",
                        "Seleccionado"}));
  EXPECT_EQ(Texto(v->EditMotor->text()), "60 °");

  // The cycle views show stored results: no solve after a motor change.
  DefinicionCiclo().LongitudCiclo = 4;
  // LongitudCiclo 4 puts cycle positions at 1..4. Position 2 is inside that range, so
  // SetPosicionActual keeps it unchanged.
  v->SetCicloCalculado(true);
  v->SetVistaActual(Ciclo);
  v->SetPosicionActual(2);
  // The motor value changes only in the stored array. Reading 90 ° (Pi / 2) at position 2 shows
  // that Refrescar reads the stored position and does not solve the mechanism again.
  motor.Posiciones[2] = Pi / 2;
  d.clear();
  v->Refrescar();
  // The same steps as at position 0, each now given position 2.
  EXPECT_EQ(d, (TDiario{"Capas 2", "EstadosArbol", "ResultadosInst 2", "EditorEntidades", "Script",
                        "Seleccionado"}));
  EXPECT_EQ(Texto(v->EditMotor->text()), "90 °");
}

TEST(VentanaPrincipal, SinMecanismoAbiertoRefrescarNoHaceNada) {
  TEntornoVentana entorno;
  TDiario d;
  TMotorPrueba motor;
  // A motor node is set, so only the missing mechanism can be what stops the funnel.
  motor.Nodo = reinterpret_cast<TNodoArbol*>(&d);
  auto& h = EnganchesVentana();
  h.DibujarCapas = [&](int) { d.push_back("Capas"); };
  auto v = CrearVentana(false);
  // Installed after CrearVentana because the window installs its own overlay hook when it is
  // created. Set earlier, it would be overwritten.
  h.DibujarInteraccion = [&](int) { d.push_back("Interaccion"); };
  // Records every canvas call on the board from here on. An empty record proves that no redraw
  // happened either.
  TPizarraGrabada g(*v);
  // A text Refrescar would overwrite if it reached the motor box.
  v->EditMotor->setText("x");
  v->Refrescar();
  EXPECT_TRUE(d.empty());
  EXPECT_TRUE(g.Lienzo.Llamadas().empty());
  EXPECT_EQ(Texto(v->EditMotor->text()), "x");
}

// --- Redraw ---------------------------------------------------------------------------

TEST(VentanaPrincipal, RedibujarAcumulaLasPosicionesDelCiclo) {
  struct TCaso {
    const char* Nombre;
    std::uint8_t Vista;
    bool Acumulacion;
    bool Ciclo;
    std::vector<int> Vistas;     // DibujarVista calls (one overlay pass each)
    std::vector<int> Capas;      // layer draws
    std::vector<int> Diagramas;  // diagram draws
  };
  std::vector<int> ciclo;
  // Cycle positions 1 to 12 in ascending order. The current position, 5, is appended to give the
  // accumulated drawing's expected sequence.
  for (int i = 1; i <= 12; ++i) ciclo.push_back(i);
  std::vector<int> cicloYActual = ciclo;
  cicloYActual.push_back(5);
  const TCaso casos[] = {
      // Every position 1..12 in ascending order, then the current one on top.
      {"Ciclo, acumulando, con ciclo", Ciclo, true, true, cicloYActual, cicloYActual, {}},
      {"Ciclo, sin acumular", Ciclo, false, true, {5}, {5}, {}},
      // Without a cycle the cycle view draws no layers at all.
      {"Ciclo, acumulando, sin ciclo", Ciclo, true, false, {5}, {}, {}},
      {"Editor, acumulando, sin ciclo", Editor, true, false, {5}, {5}, {}},
      // Diagramas never accumulates.
      {"Diagramas, acumulando, con ciclo", Diagramas, true, true, {5}, {}, {5}},
      {"Diagramas sin ciclo", Diagramas, false, false, {5}, {}, {}},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Nombre);
    TEntornoVentana entorno;
    std::vector<int> vistas, capas, diagramas;
    auto& h = EnganchesVentana();
    h.DibujarCapas = [&](int P) { capas.push_back(P); };
    h.DibujarDiagrama = [&](int P) { diagramas.push_back(P); };
    // 13 slots hold positions 0 to 12. LongitudCiclo 12 makes 1..12 the cycle that accumulation
    // walks through.
    DefinicionCiclo().NumeroPosiciones = 13;
    DefinicionCiclo().LongitudCiclo = 12;
    auto v = CrearVentana(true);
    // In place of the window's own overlays, which it installs at creation.
    h.DibujarInteraccion = [&](int P) { vistas.push_back(P); };
    v->SetCicloCalculado(c.Ciclo);
    v->SetVistaActual(c.Vista);
    v->SetAcumulacion(c.Acumulacion);
    // Assigned directly rather than through SetPosicionActual, so no wrapping applies. 5 lies
    // inside the cycle in any case.
    v->PosicionActual = 5;
    // Attached after all setup, so the first recorded call is Redibujar's own clear of the board.
    TPizarraGrabada g(*v);
    v->Redibujar(5);
    EXPECT_EQ(vistas, c.Vistas);
    EXPECT_EQ(capas, c.Capas);
    EXPECT_EQ(diagramas, c.Diagramas);
    // The board is always cleared first, in its background colour.
    ASSERT_FALSE(g.Lienzo.Llamadas().empty());
    EXPECT_EQ(g.Lienzo.Llamadas().front().Operacion, TOperacionLienzo::olLlenarRectangulo);
    // The whole board, which is 800 by 600 in this environment.
    EXPECT_EQ(g.Lienzo.Llamadas().front().Rect, Rectangulo(0, 0, 800, 600));
    EXPECT_EQ(g.Lienzo.Llamadas().front().Brocha.Color, v->Pizarra->GetFondo());
  }
}

TEST(VentanaPrincipal, LaPaginaImpresaLlevaElNombreDelFichero) {
  // The cases show the folder removed with either separator and a final ".Mec" dropped, while
  // inner dots ("a.b") and spaces stay. A name without ".Mec" is kept whole.
  EXPECT_EQ(NombreTituloImpresion("/t/Biela.Mec"), "Biela");
  EXPECT_EQ(NombreTituloImpresion("/t/Biela"), "Biela");
  EXPECT_EQ(NombreTituloImpresion("C:\\m\\a.b.Mec"), "a.b");
  EXPECT_EQ(NombreTituloImpresion("Nuevo Mecanismo.Mec"), "Nuevo Mecanismo");

  for (const char* fichero : {"/t/Biela.Mec", "/t/Biela"}) {
    SCOPED_TRACE(fichero);
    TEntornoVentana entorno;
    auto v = CrearVentana(true);
    v->NombreFichero = fichero;
    TPizarraGrabada g(*v);
    // The page's title is written once, above the board's picture: the board
    // draws none of its own, however many positions it draws.
    v->DibujarVista(0);
    EXPECT_TRUE(g.Lienzo.LlamadasDe(TOperacionLienzo::olEscribirTexto).empty());
    // The recording measurer: 6 pixels a character, 13 high; "Biela" is 30 x 13.
    TLienzoGrabador Hoja;
    v->EscribirTituloImpresion(Hoja, TTamano{800, 600});
    const auto textos = Hoja.LlamadasDe(TOperacionLienzo::olEscribirTexto);
    ASSERT_EQ(textos.size(), 1u);
    const TLlamadaLienzo& t = textos[0];
    EXPECT_EQ(t.Texto, "Biela");
    // Left edge: text height + half its width = 13 + 15; top: the text height.
    EXPECT_EQ(t.Puntos.at(0), (TPuntoEntero{28, 13}));
    EXPECT_EQ(t.Fuente.Color, 0x000000u);
    EXPECT_TRUE(t.Fuente.Negrita);
    EXPECT_EQ(t.Fuente.Tamano, 10);
    EXPECT_EQ(t.Fuente.Unidad, TUnidadFuente::ufPuntos);
    EXPECT_EQ(t.FondoTexto, TFondoTexto::ftTransparente);
  }

  // On the screen there is no title.
  TEntornoVentana entorno;
  // Counts layer draws. Exactly one for DibujarVista(0) means one pass, with no separate title
  // pass on screen.
  int capas = 0;
  EnganchesVentana().DibujarCapas = [&](int) { ++capas; };
  auto v = CrearVentana(true);
  v->NombreFichero = "/t/Biela.Mec";
  v->DibujarVista(0);
  EXPECT_EQ(capas, 1);
}

// --- Views and positions ---------------------------------------------------------------

TEST(VentanaPrincipal, PosicionActualDaLaVueltaSoloEnLasVistasDeCiclo) {
  struct TCaso {
    std::uint8_t Vista;
    int Dada;
    int Esperada;
  };
  // LongitudCiclo 10.
  const TCaso casos[] = {
      {Ciclo, 11, 1}, {Ciclo, 0, 10}, {Ciclo, -3, 10}, {Ciclo, 10, 10}, {Ciclo, 1, 1},
      {Diagramas, 11, 1}, {Diagramas, 0, 10},
      {Editor, 7, 7}, {Editor, 0, 0}, {Editor, -3, -3},
  };
  TEntornoVentana entorno;
  DefinicionCiclo().NumeroPosiciones = 11;
  // Worked cases with a cycle of 10: 11 wraps to 1, while 0 and -3 both become 10 (no modulo), and
  // 10 and 1 stay. In the Editor view the given value is kept, even 0 or -3.
  DefinicionCiclo().LongitudCiclo = 10;
  auto v = CrearVentana(true);
  for (const TCaso& c : casos) {
    v->SetVistaActual(c.Vista);
    v->SetPosicionActual(c.Dada);
    EXPECT_EQ(v->PosicionActual, c.Esperada) << "view " << int(c.Vista) << ", " << c.Dada;
  }
}

TEST(VentanaPrincipal, VistasOfrecidasYNoOfrecidas) {
  TEntornoVentana entorno;
  auto v = CrearVentana(true);
  // Three tabs only: Editor, Ciclo and Diagramas, at the indices the constants above give.
  ASSERT_EQ(v->SolapasVisualizacion->count(), 3);
  EXPECT_EQ(Texto(v->SolapasVisualizacion->tabText(2)), "Diagramas");
  v->SetVistaActual(Diagramas);
  EXPECT_EQ(v->GetVistaActual(), Diagramas);
  EXPECT_TRUE(v->EsVistaCiclo());
  // Polígonos (3) and Síntesis (4) have no tab: the Editor tab is selected.
  for (std::uint8_t sin : {3, 4, 5, 9}) {
    // Switches to Ciclo first, so the fall-back to Editor for a tabless number is a real change
    // and not the earlier view left over.
    v->SetVistaActual(Ciclo);
    v->SetVistaActual(sin);
    EXPECT_EQ(v->SolapasVisualizacion->currentIndex(), 0);
    EXPECT_EQ(v->GetVistaActual(), Editor);
  }
  // An unknown caption, or no tab at all, is the Editor view.
  v->SolapasVisualizacion->setTabText(0, "Otra");
  EXPECT_EQ(v->GetVistaActual(), Editor);
  // Tab 1 keeps its caption, so Ciclo is still found after the rename.
  v->SetVistaActual(Ciclo);
  EXPECT_EQ(v->GetVistaActual(), Ciclo);
  while (v->SolapasVisualizacion->count()) v->SolapasVisualizacion->removeTab(0);
  EXPECT_EQ(v->GetVistaActual(), Editor);
}

TEST(VentanaPrincipal, EscalaActualEnDiagramasEsLaDelEjeEditado) {
  TEntornoVentana entorno;
  // Installed before creation. In the Diagramas view the scale is taken from this hook (2), not
  // from the stored EscalaActual (1).
  EnganchesVentana().MagnitudEjeDiagrama = [] { return 2; };
  auto v = CrearVentana(true);
  v->EscalaActual = 1;
  EXPECT_EQ(v->GetEscalaActual(), 1);
  v->SetVistaActual(Diagramas);
  EXPECT_EQ(v->GetEscalaActual(), 2);
}

// --- State setters ---------------------------------------------------------------------

TEST(VentanaPrincipal, ModificarBorraElCicloSalvoDuranteUnEncuadre) {
  TEntornoVentana entorno;
  DefinicionCiclo().NumeroPosiciones = 11;
  DefinicionCiclo().LongitudCiclo = 10;
  auto v = CrearVentana(true);
  v->SetCicloCalculado(true);
  v->SetVistaActual(Ciclo);
  // A change drops the calculated cycle and with it the Ciclo view, and the title gains the
  // "(Modificado) " mark.
  v->SetModificado(true);
  EXPECT_FALSE(v->CicloCalculado);
  EXPECT_EQ(v->GetVistaActual(), Editor);
  EXPECT_TRUE(Texto(v->windowTitle()).find("(Modificado) ") != std::string::npos);

  // A pan keeps the cycle and the view.
  v->SetModificado(false);
  v->SetCicloCalculado(true);
  v->SetVistaActual(Ciclo);
  // Marks the change as a view drag (a pan), the one case in this test where cycle and view
  // survive.
  v->ArrastreVista = true;
  v->SetModificado(true);
  EXPECT_TRUE(v->CicloCalculado);
  EXPECT_EQ(v->GetVistaActual(), Ciclo);
  // Board framing alone (the default) keeps nothing: an entity drag clears it.
  v->ArrastreVista = false;
  // Board framing is on by default, yet with ArrastreVista false the cycle is still cleared.
  EXPECT_TRUE(ParametrosPizarra().Encuadre);
  v->SetModificado(true);
  EXPECT_FALSE(v->CicloCalculado);

  // A validated cycle definition keeps the Ciclo view (a cycle is on its way).
  bool validado = true;
  // The hook decides whether a cleared cycle still keeps the Ciclo view: kept while it returns
  // true, Editor once it returns false.
  EnganchesVentana().ValidacionCicloCorrecta = [&] { return validado; };
  v->SetVistaActual(Ciclo);
  v->SetCicloCalculado(false);
  EXPECT_EQ(v->GetVistaActual(), Ciclo);
  validado = false;
  v->SetCicloCalculado(false);
  EXPECT_EQ(v->GetVistaActual(), Editor);
}

TEST(VentanaPrincipal, TituloDeLaVentana) {
  TEntornoVentana entorno;
  auto v = CrearVentana(true);
  const std::string V = VersionAplicacion();
  v->ActualizarTitulo();
  // With no file name the title reads "Kinetra <version> [ * Sin Nombre * ]".
  EXPECT_EQ(Texto(v->windowTitle()), "Kinetra " + V + " [ * Sin Nombre * ]");
  v->NombreFichero = "/m/a.Mec";
  v->TieneNombreFichero = true;
  v->ActualizarTitulo();
  // Once TieneNombreFichero is set, the title shows the full path, not the trimmed name the
  // printed page uses.
  EXPECT_EQ(Texto(v->windowTitle()), "Kinetra " + V + " [ /m/a.Mec ]");
  // No ActualizarTitulo call follows: SetModificado refreshes the title itself, adding
  // "(Modificado) " before the path.
  v->SetModificado(true);
  EXPECT_EQ(Texto(v->windowTitle()), "Kinetra " + V + " [ (Modificado) /m/a.Mec ]");
}

TEST(VentanaPrincipal, ModoEdicionHabilitaLosControles) {
  TEntornoVentana entorno;
  TDiario d;
  // Installed before CrearVentana, so the call made during creation is recorded as "cerrado".
  EnganchesVentana().BarrasModoEdicion = [&](bool A) { d.push_back(A ? "abierto" : "cerrado"); };
  auto v = CrearVentana(false);
  EXPECT_FALSE(v->MecanismoAbierto);
  // The creation handler leaves the no-mechanism state (its step 10).
  EXPECT_EQ(d, TDiario{"cerrado"});
  d.clear();
  for (bool abierto : {true, false}) {
    // Ciclo view and scale 3 are set before each switch, so the reset to Editor and scale 0 is
    // seen in both the open and the closed state.
    v->SetVistaActual(Ciclo);
    v->EscalaActual = 3;
    v->SetModoEdicion(abierto);
    EXPECT_EQ(v->MecanismoAbierto, abierto);
    EXPECT_EQ(v->SolapasVisualizacion->isEnabled(), abierto);
    EXPECT_EQ(v->SolapasEscalas->isEnabled(), abierto);
    EXPECT_EQ(v->GetVistaActual(), Editor);
    EXPECT_EQ(v->EscalaActual, 0);
    EXPECT_EQ(v->SolapasEscalas->currentIndex(), 0);
    EXPECT_EQ(v->PanelControlesInferiores->isHidden(), !abierto);
    for (QAction* a : {v->AccionGuardarFicheroMecanismoComo, v->AccionVisibilidadArbolMecanismo,
                       v->AccionVisibilidadResultadosInst, v->AccionVisibilidadBotonOjo,
                       v->AccionVisibilidadDescripcionMecanismo, v->MenuVer->menuAction(),
                       v->MenuOpciones->menuAction()})
      EXPECT_EQ(a->isEnabled(), abierto) << Texto(a->text());
    // New and Open stay available in both states, so a mechanism can always be created or loaded.
    EXPECT_TRUE(v->AccionNuevoMecanismo->isEnabled());
    EXPECT_TRUE(v->AccionAbrirFicheroMecanismo->isEnabled());
  }
  EXPECT_EQ(d, (TDiario{"abierto", "cerrado"}));
}

TEST(VentanaPrincipal, NodoMotor) {
  TEntornoVentana entorno;
  TDiario d;
  TMotorPrueba motor;
  motor.Diario = &d;
  // Two distinct addresses, used only to compare motor links.
  TNodoArbol* a = reinterpret_cast<TNodoArbol*>(&d);
  TNodoArbol* b = reinterpret_cast<TNodoArbol*>(&motor);
  Anotar(EnganchesVentana().ActualizarAcciones, d, "ActualizarAcciones");
  auto v = CrearVentana(true);
  motor.Nodo = a;
  motor.EstadoEslabon = 1.25;

  // The same link keeps the cycle; position 0 takes the link's state.
  v->CicloCalculado = true;
  // The same link as motor.Nodo keeps the cycle. Position 0 takes the link's state, 1.25. The
  // motor's diary entry comes first, then the ActualizarAcciones hook.
  v->SetNodoMotor(a);
  EXPECT_TRUE(v->CicloCalculado);
  EXPECT_EQ(motor.Posiciones[0], 1.25L);
  EXPECT_EQ(d, (TDiario{"InicializarVelocidadAceleracion", "ActualizarAcciones"}));
  // Another link does not.
  v->SetNodoMotor(b);
  EXPECT_EQ(motor.Nodo, b);
  EXPECT_FALSE(v->CicloCalculado);
  // nullptr clears the motor and the cycle.
  v->CicloCalculado = true;
  v->SetNodoMotor(nullptr);
  EXPECT_EQ(motor.Nodo, nullptr);
  EXPECT_FALSE(v->CicloCalculado);
}

TEST(VentanaPrincipal, EstadoDeAnimacion) {
  TEntornoVentana entorno;
  auto v = CrearVentana(true);
  // State 2 checks the animation action.
  v->SetEstadoAnimacion(2);
  EXPECT_TRUE(v->AccionAnimacionMecanismo->isChecked());
  // A step callback, a checked motor button and a running timer: state 0 must clear all three.
  v->PasoAnimacion = [] {};
  v->AccionEslabonMotorMas->setChecked(true);
  v->Temporizador->start();
  v->SetEstadoAnimacion(0);
  EXPECT_FALSE(v->AccionAnimacionMecanismo->isChecked());
  EXPECT_FALSE(v->PasoAnimacion);
  EXPECT_FALSE(v->Temporizador->isActive());
  EXPECT_FALSE(v->AccionEslabonMotorMas->isChecked());
}

// --- Panel refreshes --------------------------------------------------------------------

TEST(VentanaPrincipal, PosicionDelMotorEnSuCaja) {
  struct TCaso {
    bool Rotativo;
    Real Posicion;
    bool Foco;
    const char* Texto;
  };
  const TCaso casos[] = {
      {true, Pi / 2, false, "90 °"},
      {true, Pi / 2, true, "90"},
      // 1.5 rad = 85.9436692696... degrees: two decimals at most.
      {true, 1.5L, false, "85.94 °"},
      {true, 0, false, "0 °"},
      // A linear motor in length units, without a degree sign.
      {false, 2.5L, false, "2.5"},
      {false, 2.5L, true, "2.5"},
  };
  TEntornoVentana entorno;
  TMotorPrueba motor;
  motor.Nodo = reinterpret_cast<TNodoArbol*>(&motor);
  auto v = CrearVentana(true);
  v->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(v.get()));
  v->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
  for (const TCaso& c : casos) {
    motor.Rotativo = c.Rotativo;
    motor.Posiciones[0] = c.Posicion;
    if (c.Foco)
      v->EditMotor->setFocus();
    else
      v->PanelTodo->setFocus();
    ASSERT_EQ(v->EditMotor->hasFocus(), c.Foco);
    v->MostrarPosicionMotor();
    EXPECT_EQ(Texto(v->EditMotor->text()), c.Texto) << double(c.Posicion);
  }
}

TEST(VentanaPrincipal, ControlesDelMotor) {
  TEntornoVentana entorno;
  TMotorPrueba motor;
  auto v = CrearVentana(true);
  auto visibles = [&] {
    return !v->LabelPasoMotor->isHidden() && !v->EditPasoMotor->isHidden() &&
           !v->LabelVelocidadMotor->isHidden() && !v->EditVelocidadMotor->isHidden() &&
           !v->LabelAceleracionMotor->isHidden() && !v->EditAceleracionMotor->isHidden();
  };
  auto ocultos = [&] {
    return v->LabelPasoMotor->isHidden() && v->EditPasoMotor->isHidden() &&
           v->LabelVelocidadMotor->isHidden() && v->EditVelocidadMotor->isHidden() &&
           v->LabelAceleracionMotor->isHidden() && v->EditAceleracionMotor->isHidden();
  };
  // No motor: hidden.
  v->ActualizarControlesMotor();
  // With the motor node left unset, all six step, speed and acceleration controls are hidden.
  EXPECT_TRUE(ocultos());

  motor.Nodo = reinterpret_cast<TNodoArbol*>(&motor);
  motor.Incremento = 5;
  motor.Velocidad = 10;
  motor.Aceleracion = 0;
  v->ActualizarControlesMotor();
  EXPECT_TRUE(visibles());
  // A rotary motor labels its controls Δ, ω and α.
  EXPECT_EQ(Texto(v->LabelPasoMotor->text()), "Δ");
  EXPECT_EQ(Texto(v->LabelVelocidadMotor->text()), "ω");
  EXPECT_EQ(Texto(v->LabelAceleracionMotor->text()), "α");
  EXPECT_EQ(Texto(v->EditPasoMotor->text()), "5");
  EXPECT_EQ(Texto(v->EditVelocidadMotor->text()), "10");
  EXPECT_EQ(Texto(v->EditAceleracionMotor->text()), "0");

  // A linear motor: "v" and a plain "a"; values in shortest form.
  motor.Rotativo = false;
  motor.Incremento = 0.5L;
  motor.Velocidad = 1;
  motor.Aceleracion = -0.25L;
  v->ActualizarControlesMotor();
  EXPECT_EQ(Texto(v->LabelVelocidadMotor->text()), "v");
  EXPECT_EQ(Texto(v->LabelAceleracionMotor->text()), "a");
  EXPECT_EQ(Texto(v->EditPasoMotor->text()), "0.5");
  EXPECT_EQ(Texto(v->EditAceleracionMotor->text()), "-0.25");

  // In a cycle view: hidden.
  v->SetVistaActual(Ciclo);
  v->ActualizarControlesMotor();
  EXPECT_TRUE(ocultos());
}

TEST(VentanaPrincipal, IconosDeEstadoDelArbol) {
  TEntornoVentana entorno;
  // Matches SetNumeroPosiciones(3) in the helper below, so index 1 is a valid position for every
  // entity.
  DefinicionCiclo().NumeroPosiciones = 3;
  auto v = CrearVentana(true);
  TArbolMecanismo& a = v->ArbolMecanismo();
  TContenedorEntidades& c = *v->ComponenteEntidades;
  auto nodo = [&](TNodoArbol* Padre, int Codigo, bool Bloqueada) {
    TNodoArbol* n = a.Agregar(Padre, Codigo);
    auto* e = c.Crear<TEntidadPrueba>(0, n);
    e->SetNumeroPosiciones(3);
    // Only position 1 gets a flag. Position 0 stays unblocked everywhere, which is why everything
    // reads as assembled there.
    e->SetBloqueada(1, Bloqueada);
    n->SetDatos(e);
    return n;
  };
  // A group not assembled at position 1 with a blocked bar and an assembled
  // one, its points, and a reference node to one of its points.
  TNodoArbol* grupo = nodo(nullptr, codigoDiada4BarrasFija, true);
  TNodoArbol* barra5 = nodo(grupo, codigoBarra, true);
  TNodoArbol* punto = nodo(barra5, codigoPuntoExtremo, true);
  TNodoArbol* barra6 = nodo(grupo, codigoBarra, false);
  TNodoArbol* apoyo = nodo(grupo, codigoApoyo, false);
  TNodoArbol* excentricidad = nodo(grupo, codigoExcentricidad, false);
  TNodoArbol* deslizadera = nodo(grupo, codigoDeslizaderaMovil, true);
  TNodoArbol* referencia = a.Agregar(grupo, codigoReferenciaPunto, punto->GetDatos());
  TNodoArbol* vacio = a.Agregar(grupo, codigoBarra);  // a link node without its entity

  // Expected icons at position 1: 2 for a blocked group, bar or slider, and 1 for an unblocked bar
  // or eccentricity. Points, supports, references and an entity-less node get 0 whatever their
  // flag; the point itself is blocked and still gets 0.
  v->ActualizarEstadosArbol(1);
  EXPECT_EQ(v->GetIndiceEstado(grupo), 2);
  EXPECT_EQ(v->GetIndiceEstado(barra5), 2);
  EXPECT_EQ(v->GetIndiceEstado(barra6), 1);
  EXPECT_EQ(v->GetIndiceEstado(excentricidad), 1);
  EXPECT_EQ(v->GetIndiceEstado(deslizadera), 2);
  for (TNodoArbol* sin : {punto, apoyo, referencia, vacio}) EXPECT_EQ(v->GetIndiceEstado(sin), 0);
  // At position 0 everything is assembled.
  v->ActualizarEstadosArbol(0);
  EXPECT_EQ(v->GetIndiceEstado(grupo), 1);
  EXPECT_EQ(v->GetIndiceEstado(barra5), 1);
}

TEST(VentanaPrincipal, AplicarPreferencias) {
  TEntornoVentana entorno;
  auto v = CrearVentana(true);
  struct TCaso {
    Real Segundos;
    int Milisegundos;
  };
  // round(s x 1000), never below 10 ms.
  const TCaso casos[] = {{0.25L, 250}, {0, 10}, {0.0004L, 10}, {0.0126L, 13}, {1.5L, 1500}};
  for (const TCaso& c : casos) {
    for (bool activo : {false, true}) {
      Preferencias().SetTiempoAnimacion(c.Segundos);
      Preferencias().SetTiempoAutoDesplazamiento(c.Segundos);
      if (activo) {
        v->Temporizador->start();
        v->TemporizadorAutoScroll->start();
      } else {
        v->Temporizador->stop();
        v->TemporizadorAutoScroll->stop();
      }
      v->AplicarPreferencias();
      EXPECT_EQ(v->Temporizador->interval(), c.Milisegundos) << double(c.Segundos);
      EXPECT_EQ(v->TemporizadorAutoScroll->interval(), c.Milisegundos);
      EXPECT_EQ(v->Temporizador->isActive(), activo);
      EXPECT_EQ(v->TemporizadorAutoScroll->isActive(), activo);
    }
  }
  // The stored preference is not changed by the clamp.
  EXPECT_EQ(Preferencias().GetTiempoAnimacion(), 1.5L);
  Preferencias().SetTiempoAnimacion(0);
  v->AplicarPreferencias();
  EXPECT_EQ(Preferencias().GetTiempoAnimacion(), 0);
  v->Temporizador->stop();
  v->TemporizadorAutoScroll->stop();

  // Palette colour 39 is white; 16 is red (0x0000FF).
  Preferencias().SetColorFondo(39);
  v->AplicarPreferencias();
  EXPECT_EQ(v->Pizarra->GetFondo(), 0xFFFFFFu);
  // The panel behind the board is repainted with the same colour as the board's background.
  EXPECT_EQ(v->PanelPizarra->palette().color(QPalette::Window), QColor(Qt::white));
  Preferencias().SetColorFondo(16);
  v->AplicarPreferencias();
  EXPECT_EQ(v->Pizarra->GetFondo(), 0x0000FFu);
  EXPECT_EQ(v->PanelPizarra->palette().color(QPalette::Window), QColor(255, 0, 0));
}

TEST(VentanaPrincipal, CruzadoSoloConUnaEntidadSeleccionadaEnElEditor) {
  TEntornoVentana entorno;
  auto v = CrearVentana(true);
  TArbolMecanismo& a = v->ArbolMecanismo();
  TNodoArbol* raiz = a.Agregar(nullptr, codigoMec4Barras);
  raiz->SetDatos(v->ComponenteEntidades->Crear<TEntidadPrueba>(0, raiz));
  TNodoArbol* barra = a.Agregar(raiz, codigoBarra);
  barra->SetDatos(v->ComponenteEntidades->Crear<TEntidadPrueba>(0, barra));
  TNodoArbol* seleccionado = nullptr;
  bool cruzado = true;
  std::vector<TNodoArbol*> escritos;
  int refrescos = 0;
  auto& h = EnganchesVentana();
  h.GetNodoSeleccionado = [&] { return seleccionado; };
  h.GetCruzado = [&](TNodoArbol* R) {
    EXPECT_EQ(R, raiz);
    return cruzado;
  };
  h.SetCruzado = [&](TNodoArbol* R, bool C) {
    escritos.push_back(R);
    cruzado = C;
  };
  h.DibujarCapas = [&](int) { ++refrescos; };

  // No selection, no checkbox.
  v->ActualizarCruzado();
  EXPECT_TRUE(v->CheckBoxCruzado->isHidden());
  seleccionado = barra;
  // A selected child shows the box. The value is read from the root mechanism, as the GetCruzado
  // hook checks.
  v->ActualizarCruzado();
  EXPECT_FALSE(v->CheckBoxCruzado->isHidden());
  EXPECT_TRUE(v->CheckBoxCruzado->isChecked());
  // The cycle view hides the box even with a selection.
  v->SetVistaActual(Ciclo);
  v->ActualizarCruzado();
  EXPECT_TRUE(v->CheckBoxCruzado->isHidden());

  // The click writes the flag back on the root mechanism and refreshes.
  v->SetVistaActual(Editor);
  v->ActualizarCruzado();
  v->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(v.get()));
  refrescos = 0;  // showing the window sized the board, which draws it
  // The click writes the flag once, on the root (not on the selected bar), and redraws the layers
  // exactly once.
  QTest::mouseClick(v->CheckBoxCruzado, Qt::LeftButton);
  EXPECT_EQ(escritos, std::vector<TNodoArbol*>{raiz});
  EXPECT_FALSE(cruzado);
  EXPECT_EQ(refrescos, 1);
  a.Vaciar();
}

// --- Progress and stop -------------------------------------------------------------------

TEST(VentanaPrincipal, ProgresoYParada) {
  TEntornoVentana entorno;
  auto v = CrearVentana(true);
  v->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(v.get()));
  // Preset so that IniciarProgreso is seen to clear a stop left over from an earlier run.
  v->PararCalculo = true;
  v->IniciarProgreso(5);
  EXPECT_EQ(v->BarraCalculoMecanismo->maximum(), 5);
  EXPECT_EQ(v->BarraCalculoMecanismo->value(), 0);
  EXPECT_TRUE(v->BarraCalculoMecanismo->isVisible());
  EXPECT_TRUE(v->BotonPararCalculo->isVisible());
  EXPECT_FALSE(v->BotonPararCalculo->isChecked());
  EXPECT_FALSE(v->PararCalculo);
  EXPECT_TRUE(v->CalculoEnCurso());
  v->AvanzarProgreso();
  v->AvanzarProgreso();
  EXPECT_EQ(v->BarraCalculoMecanismo->value(), 2);

  // The stop button only sets the flag. The running loop is what reads it and leaves.
  QTest::mouseClick(v->BotonPararCalculo, Qt::LeftButton);
  EXPECT_TRUE(v->PararCalculo);
  v->OcultarProgreso();
  EXPECT_FALSE(v->BarraCalculoMecanismo->isVisible());
  EXPECT_FALSE(v->BotonPararCalculo->isVisible());
  EXPECT_FALSE(v->BotonPararCalculo->isChecked());
  // The caller still reads the stop after the loop.
  EXPECT_TRUE(v->PararCalculo);
  EXPECT_FALSE(v->CalculoEnCurso());
  // A new run starts with the stop cleared again.
  v->IniciarProgreso(3);
  EXPECT_FALSE(v->PararCalculo);
  v->OcultarProgreso();
}

TEST(VentanaPrincipal, DuranteUnCalculoSoloAtiendeAlBotonDeParada) {
  TEntornoVentana entorno;
  TDiario d;
  auto v = CrearVentana(true);
  PanelSplash = new TPanelSplash;  // the about box must not show (no form is scripted)
  v->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(v.get()));
  v->SetCicloCalculado(true);
  v->BotonAcumulacionPizarra->setEnabled(true);
  QObject::connect(v->BotonAcumulacionPizarra, &QToolButton::clicked,
                   [&] { d.push_back("Acumulacion"); });
  v->SetEstadoAnimacion(2);
  v->PasoAnimacion = [&] { d.push_back("Paso"); };
  // An auto-scroll tick arms the scroll first of all.
  v->AutoDesplazamientoArmado = false;

  // A fake computation of 50 steps; at step 3 the user clicks everywhere,
  // ticks arrive, and at step 10 clicks the stop button.
  int pasos = 0;
  v->IniciarProgreso(50);
  // Worked trace: the clicks queued at i == 3 run inside that iteration's processEvents. The stop
  // queued at i == 9 sets PararCalculo there, so the loop breaks after 10 steps.
  for (int i = 0; i < 50; ++i) {
    ++pasos;
    v->AvanzarProgreso();
    if (i == 3) {
      // singleShot(0) queues the input so it arrives through processEvents during the computation,
      // as real user input would. A direct call would bypass the gate being tested.
      QTimer::singleShot(0, v.get(), [&] {
        QTest::mouseClick(v->BotonAcumulacionPizarra, Qt::LeftButton);
        v->MenuAcercaDe->trigger();
        v->TemporizadorAnimacion();
        v->TemporizadorAutoScrollTimer();
        v->close();
      });
    }
    if (i == 9)
      QTimer::singleShot(0, v.get(), [&] { QTest::mouseClick(v->BotonPararCalculo, Qt::LeftButton); });
    QCoreApplication::processEvents();
    // The caller's loop reads the flag only after events are processed, which is where the stop
    // click lands.
    if (v->PararCalculo) break;
  }
  v->OcultarProgreso();
  EXPECT_EQ(pasos, 10);
  // Neither the accumulation click nor the animation tick reached its handler while the
  // computation ran.
  EXPECT_TRUE(d.empty()) << d.front();
  EXPECT_FALSE(v->AutoDesplazamientoArmado);
  EXPECT_FALSE(v->BotonAcumulacionPizarra->isChecked());
  EXPECT_FALSE(v->Acumulacion);
  // The close request was refused, so the window is still visible.
  EXPECT_TRUE(v->isVisible());  // closing was refused

  // Afterwards the same input works again.
  QTest::mouseClick(v->BotonAcumulacionPizarra, Qt::LeftButton);
  EXPECT_EQ(d, TDiario{"Acumulacion"});
  v->TemporizadorAnimacion();
  EXPECT_EQ(d, (TDiario{"Acumulacion", "Paso"}));
  v->TemporizadorAutoScrollTimer();
  EXPECT_TRUE(v->AutoDesplazamientoArmado);
  v->SetEstadoAnimacion(0);
}

// --- Rebuild and close ----------------------------------------------------------------------

namespace {
// The 12 tool windows of ReiniciarPaneles in its order, and the windows the
// close hides (in its order) besides.
const std::vector<std::pair<TFormulario, const char*>> VentanasHerramienta = {
    {frmPanelDescripcionMecanismo, "Descripcion"},
    {frmPanelScriptMecanismo, "Script"},
    {frmPanelArbolMecanismo, "Arbol"},
    {frmPanelEditorEntidades, "Editor"},
    {frmPanelFiltrosGraficos, "Capas"},
    {frmPanelResultadosInstantaneos, "ResultadosInst"},
    {frmPanelResultadosCiclo, "ResultadosCiclo"},
    {frmPanelExportar, "Exportar"},
    {frmPanelDiagramas, "Diagramas"},
    {frmPanelSelectorCompVarEntidad, "Selector"},
    {frmPanelSintesisProblema, "Problema"},
    {frmPanelSintesisVariables, "Variables"},
    {frmModuloTablasGenetico, "Tablas"},
    {frmPanelVisualizacionTabla, "Visualizacion"},
    {frmPanelSintesisConfiguracionAlgoritmoGenetico, "Configuracion"},
};

void RegistrarVentanas(TDiario& d) {
  // Each window records into d, so SituarEnPizarra calls appear in the diary. Registering again
  // for a form replaces the earlier window (the visibility test removes one by registering
  // nullptr).
  for (const auto& [f, nombre] : VentanasHerramienta)
    Formularios().Registrar(f, std::make_unique<TVentanaRegistro>(nombre, &d));
}

void AnotarTodo(TDiario& d) {
  // Every rebuild and close step writes its own name. The layer draw also writes its position, so
  // the redraw inside AplicarPreferencias shows up as "Capas 0".
  auto& h = EnganchesVentana();
  Anotar(h.MostrarPaginaGeometria, d, "MostrarPaginaGeometria");
  Anotar(h.InicializarDiagramas, d, "InicializarDiagramas");
  Anotar(h.ReiniciarResultadosInst, d, "ReiniciarResultadosInst");
  Anotar(h.ReiniciarResultadosCiclo, d, "ReiniciarResultadosCiclo");
  Anotar(h.ReiniciarProblemaSintesis, d, "ReiniciarProblemaSintesis");
  Anotar(h.ReiniciarVariablesSintesis, d, "ReiniciarVariablesSintesis");
  Anotar(h.ReiniciarConfiguracionGenetico, d, "ReiniciarConfiguracionGenetico");
  Anotar(h.ReiniciarSelector, d, "ReiniciarSelector");
  Anotar(h.ReiniciarScript, d, "ReiniciarScript");
  Anotar(h.ReiniciarFormularioCiclo, d, "ReiniciarFormularioCiclo");
  Anotar(h.AplicarVista, d, "AplicarVista");
  Anotar(h.ReiniciarMovimientoRelativo, d, "ReiniciarMovimientoRelativo");
  Anotar(h.MostrarGrupoElementosFijos, d, "MostrarGrupoElementosFijos");
  Anotar(h.ActualizarAcciones, d, "ActualizarAcciones");
  Anotar(h.ActualizarBotonesDiagramas, d, "ActualizarBotonesDiagramas");
  Anotar(h.AplicarVisibilidadErrorCurvas, d, "AplicarVisibilidadErrorCurvas");
  Anotar(h.Cancelar, d, "Cancelar");
  Anotar(h.SuspenderActualizacionCapas, d, "SuspenderActualizacionCapas");
  Anotar(h.LimpiarDescripcion, d, "LimpiarDescripcion");
  h.DibujarCapas = [&d](int P) { d.push_back("Capas " + std::to_string(P)); };
}
}  // namespace

TEST(VentanaPrincipal, ReiniciarPanelesSigueElOrden) {
  TEntornoVentana entorno;
  TDiario d;
  TMotorPrueba motor;
  motor.Nodo = reinterpret_cast<TNodoArbol*>(&d);
  // Lets the motor's own steps, such as InicializarPosicion, enter the same diary between the
  // hooks.
  motor.Diario = &d;
  Preferencias().SetManipulacionSnap(true);
  auto v = CrearVentana(true);
  RegistrarVentanas(d);
  AnotarTodo(d);
  // A dirty state that the rebuild must reset: capture count, position, animation, auto-scroll,
  // drags, zoom and accumulation.
  v->ContadorCapturas = 4;
  v->PosicionActual = 3;
  v->SetEstadoAnimacion(2);
  v->TemporizadorAutoScroll->start();
  v->ArrastreActivo = v->ArrastreVista = v->ZoomActivo = true;
  v->SetAcumulacion(true);
  v->Pizarra->Acumula = true;
  d.clear();

  v->ReiniciarPaneles();
  // Only the first 12 windows of VentanasHerramienta are placed on the board. Tablas,
  // Visualizacion and Configuracion get no SituarEnPizarra entry.
  const TDiario esperado = {
      "SituarEnPizarra Descripcion", "SituarEnPizarra Script", "SituarEnPizarra Arbol",
      "SituarEnPizarra Editor", "SituarEnPizarra Capas", "SituarEnPizarra ResultadosInst",
      "SituarEnPizarra ResultadosCiclo", "SituarEnPizarra Exportar", "SituarEnPizarra Diagramas",
      "SituarEnPizarra Selector", "SituarEnPizarra Problema", "SituarEnPizarra Variables",
      "InicializarPosicion", "MostrarPaginaGeometria", "InicializarDiagramas",
      "ReiniciarResultadosInst", "ReiniciarResultadosCiclo", "ReiniciarProblemaSintesis",
      "ReiniciarVariablesSintesis", "ReiniciarConfiguracionGenetico", "ReiniciarSelector",
      "ReiniciarScript", "ReiniciarFormularioCiclo",
      // AplicarPreferencias redraws.
      "Capas 0", "AplicarVista", "ReiniciarMovimientoRelativo", "MostrarGrupoElementosFijos",
      "ActualizarAcciones", "ActualizarBotonesDiagramas"};
  EXPECT_EQ(d, esperado);
  EXPECT_EQ(v->ContadorCapturas, 0);
  EXPECT_EQ(v->PosicionActual, 0);
  EXPECT_EQ(v->EstadoAnimacion, 0);
  EXPECT_FALSE(v->TemporizadorAutoScroll->isActive());
  EXPECT_FALSE(v->ArrastreActivo || v->ArrastreVista || v->ZoomActivo);
  EXPECT_TRUE(v->AccionSnap->isChecked());
  EXPECT_FALSE(v->Acumulacion);
  EXPECT_FALSE(v->Pizarra->Acumula);
  EXPECT_FALSE(v->BotonAcumulacionPizarra->isChecked());
  // The title is rebuilt and starts with the program name.
  EXPECT_EQ(v->windowTitle().toStdString().find("Kinetra "), 0u);

  Preferencias().SetManipulacionSnap(false);
  v->ReiniciarPaneles();
  EXPECT_FALSE(v->AccionSnap->isChecked());
}

TEST(VentanaPrincipal, CerrarMecanismoVuelveAlEstadoSinMecanismo) {
  TEntornoVentana entorno;
  TDiario d;
  TMotorPrueba motor;
  auto v = CrearVentana(true);
  RegistrarVentanas(d);

  // Two top-level trees by hand: a mechanism with a bar and a point, and a
  // stray top-level node that no cascade reaches (as a damaged file leaves).
  TArbolMecanismo& a = v->ArbolMecanismo();
  TContenedorEntidades& c = *v->ComponenteEntidades;
  auto nodo = [&](TNodoArbol* Padre, int Codigo) {
    TNodoArbol* n = a.Agregar(Padre, Codigo);
    n->SetDatos(c.Crear<TEntidadPrueba>(0, n));
    return n;
  };
  TNodoArbol* raiz = nodo(nullptr, codigoMec4Barras);
  TNodoArbol* barra = nodo(nodo(raiz, codigoApoyo), codigoBarra);
  nodo(barra, codigoPuntoExtremo);
  nodo(nullptr, codigoDiada4BarrasFija);
  // Worked count: raiz, apoyo, barra, punto and the stray group give five entities. The frame
  // link's slot adds one, so 6 components before closing and 1 after.
  ASSERT_EQ(c.GetNumeroComponentes(), 6);
  motor.Nodo = barra;
  NuevoNumeroPunto();
  NuevoNumeroEslabon();

  // Visible windows and a running state.
  for (const auto& [f, nombre] : VentanasHerramienta) Formularios().Obtener<QWidget>(f)->show();
  v->SetVisibilidadArbolMecanismo(true);
  v->SetVisibilidadResultadosInst(true);
  v->SetVisibilidadScriptMecanismo(true);
  v->SetVisibilidadDiagramas(true);
  v->SetVisibilidadConfiguracionSintesis(true);
  v->SetEstadoAnimacion(2);
  v->IniciarProgreso(4);
  v->NombreFichero = "/m/a.Mec";
  v->TieneNombreFichero = true;
  v->SetModificado(true);
  v->SetCicloCalculado(true);
  v->SetAcumulacion(true);
  DefinicionCiclo().LongitudCiclo = 5;
  v->SetVistaActual(Ciclo);
  v->EditMotor->setText("12 °");
  AnotarTodo(d);
  // No layer draw is recorded, so the diary shows only the close's own steps.
  EnganchesVentana().DibujarCapas = nullptr;
  // Starts at a non-null address. Reading nullptr later proves the motor was already cleared when
  // the layer updates were suspended.
  TNodoArbol* motorAlBorrar = reinterpret_cast<TNodoArbol*>(&d);
  EnganchesVentana().SuspenderActualizacionCapas = [&] {
    d.push_back("SuspenderActualizacionCapas");
    motorAlBorrar = motor.Nodo;
    // The tree still holds its 5 nodes at this point: the suspension comes before the tree is
    // emptied.
    EXPECT_EQ(a.GetNumeroNodos(), 5);  // the tree goes after the motor and the suspension
  };
  EnganchesVentana().LimpiarDescripcion = [&] {
    d.push_back("LimpiarDescripcion");
    // By the time the description is cleared the tree is empty, fixing the order motor,
    // suspension, tree, description.
    EXPECT_EQ(a.GetNumeroNodos(), 0);
  };
  d.clear();

  v->CerrarMecanismo();
  // ActualizarAcciones runs twice: once before the tree goes and once after.
  const TDiario esperado = {"AplicarVisibilidadErrorCurvas", "Cancelar",
                            "ActualizarAcciones", "SuspenderActualizacionCapas",
                            "LimpiarDescripcion", "ActualizarAcciones",
                            "ReiniciarMovimientoRelativo"};
  EXPECT_EQ(d, esperado);
  EXPECT_EQ(motorAlBorrar, nullptr);
  // Every window hidden but the diagrams and the algorithm configuration.
  for (const auto& [f, nombre] : VentanasHerramienta) {
    // Four windows outlive the close: diagrams, algorithm configuration, property editor and
    // selector. Every other one is hidden.
    const bool sigue = f == frmPanelDiagramas || f == frmPanelSintesisConfiguracionAlgoritmoGenetico ||
                       f == frmPanelEditorEntidades || f == frmPanelSelectorCompVarEntidad;
    EXPECT_EQ(Formularios().Obtener<QWidget>(f)->isVisible(), sigue) << nombre;
  }
  EXPECT_FALSE(v->VisibleArbol || v->VisibleResultadosInst || v->VisibleScript);
  EXPECT_TRUE(v->VisibleDiagramas);
  EXPECT_TRUE(v->VisibleConfiguracionSintesis);
  EXPECT_FALSE(v->AccionVisibilidadArbolMecanismo->isChecked());

  EXPECT_EQ(a.GetNumeroNodos(), 0);
  EXPECT_EQ(c.GetNumeroComponentes(), 1);  // only the frame link's slot
  EXPECT_EQ(motor.Nodo, nullptr);
  EXPECT_FALSE(v->MecanismoAbierto);
  EXPECT_FALSE(v->Modificado);
  EXPECT_FALSE(v->CicloCalculado);
  EXPECT_FALSE(v->Acumulacion);
  EXPECT_FALSE(v->TieneNombreFichero);
  EXPECT_EQ(v->EstadoAnimacion, 0);
  EXPECT_FALSE(v->CalculoEnCurso());
  EXPECT_FALSE(v->BarraCalculoMecanismo->isVisible());
  EXPECT_TRUE(v->ComboEslabonesMotorizables->isHidden());
  EXPECT_EQ(v->GetVistaActual(), Editor);
  EXPECT_FALSE(v->SolapasVisualizacion->isEnabled());
  EXPECT_TRUE(v->EditMotor->text().isEmpty());
  const std::string titulo = Texto(v->windowTitle());
  EXPECT_EQ(titulo.substr(titulo.size() - std::string("* Sin Nombre * ]").size()),
            "* Sin Nombre * ]");
  // The name counters start again: the next link is 2, the next point A.
  EXPECT_EQ(ContadoresNombres().Puntos, 0);
  EXPECT_EQ(ContadoresNombres().Eslabones, 1);
}

TEST(VentanaPrincipal, VisibilidadDeLasVentanas) {
  TEntornoVentana entorno;
  TDiario d;
  auto v = CrearVentana(true);
  RegistrarVentanas(d);
  auto& h = EnganchesVentana();
  Anotar(h.RotularArbol, d, "RotularArbol");
  Anotar(h.ActualizarArbolCapas, d, "ActualizarArbolCapas");
  h.DibujarCapas = [&](int) { d.push_back("Capas"); };
  h.RefrescarResultadosInst = [&](int) { d.push_back("ResultadosInst"); };
  Anotar(h.RellenarResultadosCiclo, d, "RellenarResultadosCiclo");
  h.BotonesBarraCiclo = [&](bool S, bool R) {
    d.push_back(std::string("BotonesCiclo ") + (S ? "1" : "0") + (R ? "1" : "0"));
  };
  h.BotonSintesis = [&](int F, bool V) {
    d.push_back("BotonSintesis " + std::to_string(F) + (V ? " 1" : " 0"));
  };
  auto visible = [](TFormulario f) { return Formularios().Obtener<QWidget>(f)->isVisible(); };

  v->SetVisibilidadArbolMecanismo(true);
  EXPECT_TRUE(visible(frmPanelArbolMecanismo));
  EXPECT_TRUE(v->AccionVisibilidadArbolMecanismo->isChecked());
  EXPECT_EQ(d, (TDiario{"RotularArbol", "ActualizarArbolCapas", "Capas"}));
  d.clear();
  v->SetVisibilidadArbolMecanismo(false);
  EXPECT_FALSE(visible(frmPanelArbolMecanismo));
  EXPECT_EQ(d, TDiario{"Capas"});
  d.clear();

  v->SetVisibilidadResultadosInst(true);
  EXPECT_TRUE(visible(frmPanelResultadosInstantaneos));
  EXPECT_TRUE(v->AccionVisibilidadResultadosInst->isChecked());
  EXPECT_EQ(d, TDiario{"ResultadosInst"});
  d.clear();

  v->SetVisibilidadSelectorResultadosCiclo(true);
  v->SetVisibilidadResultadosCiclo(true);
  EXPECT_TRUE(visible(frmPanelExportar));
  EXPECT_TRUE(visible(frmPanelResultadosCiclo));
  // The selector setter shows the export window and sends "10". The cycle-results setter sends
  // "11" and then fills the results.
  EXPECT_EQ(d, (TDiario{"BotonesCiclo 10", "BotonesCiclo 11", "RellenarResultadosCiclo"}));
  // The cycle-results item only with a cycle.
  EXPECT_FALSE(v->AccionVisibilidadResultadosCiclo->isEnabled());
  v->CicloCalculado = true;
  v->ActualizarResultadosCiclo();
  EXPECT_TRUE(v->AccionVisibilidadResultadosCiclo->isEnabled());
  d.clear();

  v->SetVisibilidadFiltrosGraficos(true);
  EXPECT_TRUE(visible(frmPanelFiltrosGraficos));
  EXPECT_TRUE(v->AccionVisibilidadBotonOjo->isChecked());
  EXPECT_EQ(d, TDiario{"ActualizarArbolCapas"});
  v->SetVistaActual(Diagramas);
  v->SetVisibilidadFiltrosGraficos(false);
  // In the Diagramas view the layer-filter item is disabled.
  EXPECT_FALSE(v->AccionVisibilidadBotonOjo->isEnabled());
  v->SetVistaActual(Editor);
  d.clear();

  v->SetVisibilidadVisualizacionTablasSintesis(true);
  v->SetVisibilidadTablasSintesis(true);
  EXPECT_TRUE(visible(frmPanelVisualizacionTabla));
  EXPECT_TRUE(visible(frmModuloTablasGenetico));
  // Each synthesis window reports its button through BotonSintesis, with its form number and the
  // shown state.
  EXPECT_EQ(d, (TDiario{"BotonSintesis " + std::to_string(frmPanelVisualizacionTabla) + " 1",
                        "BotonSintesis " + std::to_string(frmModuloTablasGenetico) + " 1"}));

  // Without the window (not registered) the flag is still kept.
  Formularios().Registrar(frmPanelDescripcionMecanismo, nullptr);
  v->SetVisibilidadDescripcionMecanismo(true);
  EXPECT_TRUE(v->VisibleDescripcion);
  EXPECT_TRUE(v->BotonDescripcionMecanismo->isChecked());
  EXPECT_TRUE(v->AccionVisibilidadDescripcionMecanismo->isChecked());
}

TEST(VentanaPrincipal, LasVentanasDeHerramientaVanALaPizarra) {
  TEntornoVentana entorno;
  auto v = CrearVentana(true);
  v->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(v.get()));
  TVentanaRegistro herramienta("H", nullptr);
  // Tool windows are not kept on top of every other application.
  EXPECT_TRUE(herramienta.windowFlags().testFlag(Qt::Tool));
  EXPECT_FALSE(herramienta.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // Moved away first, so the move made by SituarEnPizarra can be observed.
  herramienta.move(3, 4);
  herramienta.SituarEnPizarra();
  EXPECT_EQ(herramienta.pos(), v->GetOrigenPizarra());
  // The board origin is the board widget's top-left corner in global screen coordinates.
  EXPECT_EQ(v->GetOrigenPizarra(), v->Pizarra->mapToGlobal(QPoint(0, 0)));
}

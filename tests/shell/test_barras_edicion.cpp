// The mechanisms toolbar and the editing toolbar in the program's forms:
// new mechanisms, fixed and moving dyads, the coupler point, the cancel
// action and Esc, and which toolbar each state docks.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QComboBox>
#include <QToolButton>
#include <QTest>
#include <cmath>

#include "EntornoVentana.h"
#include "UnArbol.h"
#include "UnBarraEditorMecanismo.h"
#include "UnBarraMecanismos.h"
#include "UnCodigoEntidad.h"
#include "UnEnganchesVentana.h"
#include "UnFormularios.h"
#include "UnImagenesEdicion.h"
#include "UnModuloRecursosImagenesBotones.h"
#include "UnModoManipulacion.h"
#include "UnModeloArbol.h"
#include "UnPanelArbolMecanismo.h"
#include "UnTArbolMecanismo.h"
#include "UnTDiada.h"
#include "UnTEntidadMotora.h"
#include "UnTEslabon.h"
#include "UnTPizarra.h"
#include "UnTPunto.h"
#include "UnTVersionInfo.h"
#include "UnVentanaPrincipal.h"
#include "UnVistaArbol.h"

namespace {

// Tolerance for every EXPECT_NEAR on a position. B's expected y of 4.998999 differs from
// sqrt(24.99) = 4.9989999 by about 9e-7, which is inside it.
constexpr double Precision = 1e-6;

// Each test builds its own fixture. The three forms are fetched once, as members, from the form
// registry, and the window V comes from TProgramaPrueba.
struct TPrograma : TProgramaPrueba {
  TBarraMecanismos* Mecanismos = Formularios().Obtener<TBarraMecanismos>(frmBarraMecanismos);
  TBarraEditorMecanismo* Editor =
      Formularios().Obtener<TBarraEditorMecanismo>(frmBarraEditorMecanismo);
  TPanelArbolMecanismo* Arbol =
      Formularios().Obtener<TPanelArbolMecanismo>(frmPanelArbolMecanismo);

  // Closing any open mechanism first makes every test start on the mechanisms toolbar with an
  // empty tree. Waiting for exposure is needed because Pulsar refuses buttons that are not yet
  // visible.
  TPrograma() {
    V->CerrarMecanismo();
    V->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(V));
  }
  // ModoManipulacion is a global, so a test that ends while waiting for a pick would otherwise
  // leave the next test in adding mode.
  ~TPrograma() { ModoManipulacion = ManipulacionNinguna; }

  // A user's click on a toolbar button.
  static void Pulsar(QToolButton* Boton) {
    // A user's click comes after the pending layouts of a toolbar just shown.
    QCoreApplication::processEvents();
    // An ASSERT in a void function only returns from Pulsar, so the click is skipped and the test
    // is marked failed. The message names the button and which of the two conditions failed.
    ASSERT_TRUE(Boton->isVisible() && Boton->isEnabled())
        << Boton->objectName().toStdString() << " visible " << Boton->isVisible() << " enabled "
        << Boton->isEnabled();
    // The click goes through press and release, so the button toggles and runs its handlers as it
    // would for a user.
    QTest::mouseClick(Boton, Qt::LeftButton);
  }
  // Null while no mechanism is open, which is why tests assert it after creating one.
  TNodoArbol* Raiz() const { return V->ArbolMecanismo().GetPrimero(); }
  // The four-bar's points A and B and its coupler, Barra 3.
  TNodoArbol* A() const { return Raiz()->GetHijo(1); }
  TNodoArbol* B() const { return Raiz()->GetHijo(2); }
  TNodoArbol* Barra3() const { return A()->GetHijo(0); }
  // Updating the actions after selecting lets the editor buttons enable for the new selection
  // before Pulsar checks isEnabled.
  void Seleccionar(TNodoArbol* N) {
    ASSERT_TRUE(Arbol->SeleccionarNodo(N));
    V->ActualizarAcciones();
  }
  // The last top-level node: a new dyad.
  TNodoArbol* Ultima() const {
    // Follows the sibling chain from the root to its end. With a single top-level node it returns
    // the root itself, which the tests reject with ASSERT_NE.
    TNodoArbol* N = Raiz();
    while (N && N->GetSiguienteHermano()) N = N->GetSiguienteHermano();
    return N;
  }
  // Children of Nodo that are back-references to Diada.
  static int ReferenciasA(const TNodoArbol* Nodo, const TNodoArbol* Diada) {
    int n = 0;
    // Only direct children count, and a reference is matched to the dyad by sharing its data
    // pointer.
    for (int i = 0; i < Nodo->GetNumeroHijos(); ++i) {
      const TNodoArbol* h = Nodo->GetHijo(i);
      if (EsReferenciaDiada(h->GetCodigo()) && h->GetDatos() == Diada->GetDatos()) ++n;
    }
    return n;
  }
  int Candidatos() const {
    int n = 0;
    // Walks the whole tree in order. Reference nodes are skipped so each entity is counted once,
    // through its own node, and only state 1 counts, which is the state B takes while it can be
    // picked.
    for (TNodoArbol* N = V->ArbolMecanismo().GetPrimero(); N; N = N->GetSiguiente())
      if (!EsCodigoReferencia(N->GetCodigo()) && N->GetDatos() && N->GetDatos()->GetEstado() == 1) ++n;
    return n;
  }
};

// Reads the point's position at index 0, which the tests call motor 0. The node must hold a
// TPunto.
TVector Posicion(const TNodoArbol* N) { return Como<TPunto>(N->GetDatos())->GetPosicion(0); }

}  // namespace

TEST(BarrasEdicion, EachMechanismButtonStartsItsMechanism) {
  TPrograma P;
  ASSERT_TRUE(P.Mecanismos && P.Editor);
  TBarraMecanismos& M = *P.Mecanismos;
  // One row per mechanism button, paired with the code its new root must carry.
  const struct {
    QToolButton* Boton;
    int Codigo;
  } Casos[] = {
      {M.Boton4Barras, codigoMec4Barras},
      {M.BotonBielaManivela, codigoMecBielaManivela},
      {M.BotonDeslizadera, codigoMecDeslizadera},
      {M.BotonInversion3, codigoMecInversion3},
      {M.BotonInversion4, codigoMecInversion4},
      {M.BotonDobleDeslizadera, codigoMecDobleDeslizadera},
  };
  const std::string Titulo = "Kinetra " + VersionAplicacion() + " [ * Sin Nombre * ]";
  for (const auto& c : Casos) {
    SCOPED_TRACE(c.Codigo);
    // Closing between cases puts the mechanisms toolbar back, since its buttons are only clickable
    // while it is docked.
    P.V->CerrarMecanismo();
    EXPECT_FALSE(M.isHidden());
    EXPECT_TRUE(P.Editor->isHidden());
    TEntidadMotora& Motor = EntidadMotora();
    // Odd motor values and a named file are seeded so the checks below prove that the new
    // mechanism resets them.
    Motor.DefectoRotativo = {1, 2, 3, 4};
    Motor.DefectoLineal = {5, 6, 7, 8};
    P.V->NombreFichero = "/m/x.Mec";
    P.V->TieneNombreFichero = true;
    P.Pulsar(c.Boton);

    ASSERT_NE(P.Raiz(), nullptr);
    EXPECT_EQ(P.Raiz()->GetCodigo(), c.Codigo);
    EXPECT_TRUE(Motor.TieneMotor());
    EXPECT_EQ(NodoRaiz(Motor.GetNodo()), P.Raiz());
    const TValoresMotor& R = Motor.DefectoRotativo;
    const TValoresMotor& L = Motor.DefectoLineal;
    // Rotary defaults are step 5 and velocity 10; linear ones are step 0.5 and velocity 1; both
    // positions and accelerations are 0.
    EXPECT_EQ(R.Incremento, 5);
    EXPECT_EQ(R.Posicion, 0);
    EXPECT_EQ(R.Velocidad, 10);
    EXPECT_EQ(R.Aceleracion, 0);
    EXPECT_EQ(L.Incremento, 0.5L);
    EXPECT_EQ(L.Posicion, 0);
    EXPECT_EQ(L.Velocidad, 1);
    EXPECT_EQ(L.Aceleracion, 0);
    // The name is reset and flagged as unnamed, which is what makes the title read "Sin Nombre".
    EXPECT_EQ(P.V->NombreFichero, "Nuevo Mecanismo.Mec");
    EXPECT_FALSE(P.V->TieneNombreFichero);
    EXPECT_TRUE(P.V->MecanismoAbierto);
    EXPECT_EQ(P.V->windowTitle().toStdString(), Titulo);
    // After creation the editor toolbar replaces the mechanisms toolbar, opening on the
    // fixed-elements group.
    EXPECT_TRUE(M.isHidden());
    EXPECT_FALSE(P.Editor->isHidden());
    EXPECT_TRUE(P.Editor->BotonGrupoElementosFijos->isChecked());
  }
}

TEST(BarrasEdicion, TheFourBarTakesItsDefaultGeometry) {
  TPrograma P;
  P.Pulsar(P.Mecanismos->Boton4Barras);
  // Motor 0: A on the crank of 3 along X; B from |AB| = 7 and |O4B| = 5 with
  // O4 = (8, 0): 10x - 55 = 24 gives x = 7.9, y = sqrt(25 - 0.01), open (y > 0).
  const TVector a = Posicion(P.A()), b = Posicion(P.B());
  EXPECT_NEAR(double(a.X), 3, Precision);
  EXPECT_NEAR(double(a.Y), 0, Precision);
  EXPECT_NEAR(double(b.X), 7.9, Precision);
  // 4.998999 is sqrt(24.99) cut to six decimals.
  EXPECT_NEAR(double(b.Y), 4.998999, Precision);
}

TEST(BarrasEdicion, EachStateDocksItsToolbar) {
  TPrograma P;
  // One button wide, plus a bevel on each side.
  const int Ancho = 2 * TBarraEditorMecanismo::AnchoBisel + TBarraEditorMecanismo::AnchoBoton;
  EXPECT_EQ(P.Editor->PanelDiadas->width(), Ancho);
  EXPECT_EQ(P.Editor->PanelElementos->width(), Ancho);
  EXPECT_EQ(P.V->PanelBotoneras->width(), Ancho);
  EXPECT_EQ(P.Mecanismos->Boton4Barras->size(), QSize(47, 46));
  EXPECT_EQ(P.Mecanismos->Boton4Barras->toolTip(), QString("Nuevo Mecanismo 4 Barras"));
  EXPECT_EQ(P.Mecanismos->BotonBielaManivela->text(), QString("Biela &Manivela"));
  // The synthesis shortcut exists but is hidden; a later test reaches it by calling its handler.
  EXPECT_FALSE(P.Mecanismos->BotonShortCutSintesis->isVisible());
  for (TFormulario f : {frmBarraMecanismos, frmBarraEditorMecanismo, frmBarraDiagramas,
                        frmBarraCicloCinematico})
    ASSERT_NE(Formularios().Obtener<QWidget>(f), nullptr) << f;
  // Both side toolbars are shown before each state, so their being hidden afterwards proves that
  // SetModoEdicion hides them whether a mechanism is open or not.
  for (bool Abierto : {true, false}) {
    Formularios().Obtener<QWidget>(frmBarraDiagramas)->show();
    Formularios().Obtener<QWidget>(frmBarraCicloCinematico)->show();
    P.V->SetModoEdicion(Abierto);
    // Exactly one of the two toolbars is docked: the editor while open, the mechanisms toolbar
    // otherwise.
    EXPECT_EQ(P.Mecanismos->isHidden(), Abierto);
    EXPECT_EQ(P.Editor->isHidden(), !Abierto);
    EXPECT_TRUE(Formularios().Obtener<QWidget>(frmBarraDiagramas)->isHidden());
    EXPECT_TRUE(Formularios().Obtener<QWidget>(frmBarraCicloCinematico)->isHidden());
  }
}

TEST(BarrasEdicion, EveryFixedDyadButtonAddsItsDyadAtOnce) {
  TPrograma P;
  const struct {
    // A pointer to member lets one table drive buttons of the single editor instance.
    QToolButton* TBarraEditorMecanismo::*Boton;
    int Codigo;
    bool SobreBarra;  // on Barra 3; otherwise on B
  } Casos[] = {
      {&TBarraEditorMecanismo::BotonDiada4BarrasFija, codigoDiada4BarrasFija, false},
      {&TBarraEditorMecanismo::BotonDiadaBielaDeslizanteFija, codigoDiadaBielaDeslizanteFija, true},
      {&TBarraEditorMecanismo::BotonDiadaBielaManivelaFija, codigoDiadaBielaManivelaFija, false},
      {&TBarraEditorMecanismo::BotonDiadaDeslizaderaFija, codigoDiadaDeslizaderaFija, false},
      {&TBarraEditorMecanismo::BotonDiadaInversion3Fija, codigoDiadaInversion3Fija, false},
      {&TBarraEditorMecanismo::BotonDiadaInversion4Fija, codigoDiadaInversion4Fija, false},
      {&TBarraEditorMecanismo::BotonDiadaMuelleFijo, codigoDiadaMuelleFija, false},
      {&TBarraEditorMecanismo::BotonDiadaAmortiguadorFijo, codigoDiadaAmortiguadorFija, false},
  };
  for (const auto& c : Casos) {
    SCOPED_TRACE(c.Codigo);
    // A fresh four-bar for each case keeps earlier dyads from changing Ultima or the reference
    // counts.
    P.V->CerrarMecanismo();
    P.Pulsar(P.Mecanismos->Boton4Barras);
    // Only the slider-coupler dyad attaches to the coupler Barra 3; every other fixed dyad
    // attaches to point B.
    TNodoArbol* Enlace = c.SobreBarra ? P.Barra3() : P.B();
    P.Seleccionar(Enlace);
    // Clearing Modificado and setting CicloCalculado lets the checks below prove that adding a
    // dyad marks the mechanism modified and drops the computed cycle.
    P.V->SetModificado(false);
    P.V->CicloCalculado = true;
    P.Pulsar(P.Editor->*c.Boton);

    TNodoArbol* D = P.Ultima();
    ASSERT_NE(D, P.Raiz());
    EXPECT_EQ(D->GetCodigo(), c.Codigo);
    // One back-reference, under its attachment.
    int Referencias = 0;
    // Counts references anywhere in the tree. A total of 1, together with 1 under Enlace, means
    // the only reference sits under the attachment.
    for (TNodoArbol* N = P.Raiz(); N; N = N->GetSiguiente())
      if (EsReferenciaDiada(N->GetCodigo()) && N->GetDatos() == D->GetDatos()) ++Referencias;
    EXPECT_EQ(Referencias, 1);
    EXPECT_EQ(TPrograma::ReferenciasA(Enlace, D), 1);
    EXPECT_EQ(P.Arbol->NodoSeleccionado, D);
    EXPECT_TRUE(P.V->Modificado);
    EXPECT_FALSE(P.V->CicloCalculado);
    // Every link of the dyad has a centre of gravity.
    for (TNodoArbol* N = D->GetPrimerHijo(); N && NodoRaiz(N) == D; N = N->GetSiguiente())
      if (EsCodigoEslabon(N->GetCodigo())) {
        EXPECT_NE(Como<TEslabon>(N->GetDatos())->PuntoCdg, nullptr);
      }
  }
}

TEST(BarrasEdicion, AMovingFourBarDyadGoesBetweenTheSelectedPointAndThePickedOne) {
  TPrograma P;
  P.Pulsar(P.Mecanismos->Boton4Barras);
  P.Seleccionar(P.A());
  // Pressing the moving group hides the fixed-elements bar, and the moving dyad buttons become
  // reachable.
  P.Pulsar(P.Editor->BotonGrupoElementosMoviles);
  EXPECT_TRUE(P.Editor->BarraElementosFijos->isHidden());
  P.Pulsar(P.Editor->BotonDiada4BarrasMovil);
  EXPECT_EQ(P.B()->GetDatos()->GetEstado(), 1);
  EXPECT_EQ(P.A()->GetDatos()->GetEstado(), 2);  // selected, not a candidate
  EXPECT_EQ(ModoManipulacion, ManipulacionAgregar);
  EXPECT_TRUE(P.V->AccionCancelar->isEnabled());
  // Only the button that is down stays enabled.
  for (int b = 0; b < NumeroBotonesEditor; ++b)
    EXPECT_EQ(P.Editor->Botones[static_cast<std::size_t>(b)]->isEnabled(), b == beDiada4BarrasMovil)
        << b;

  // The user picks Punto B in the tree.
  P.Arbol->resize(260, 600);
  P.Arbol->show();
  QCoreApplication::processEvents();
  const QModelIndex FilaB = P.Arbol->Modelo()->Indice(P.B());
  // Scrolling first keeps B's row inside the viewport, where the click lands.
  P.Arbol->ArbolMecanismo->scrollTo(FilaB);
  QTest::mouseClick(P.Arbol->ArbolMecanismo->viewport(), Qt::LeftButton, {},
                    P.Arbol->ArbolMecanismo->visualRect(FilaB).center());
  TNodoArbol* D = P.Ultima();
  ASSERT_EQ(D->GetCodigo(), codigoDiada4BarrasMovil);
  const auto* Diada = dynamic_cast<const TDiada*>(D->GetDatos());
  ASSERT_NE(Diada, nullptr);
  ASSERT_TRUE(Diada->NodoEnlaceA && Diada->NodoEnlaceB);
  // EnlaceA hangs from the point selected before pressing the button, and EnlaceB from the point
  // picked afterwards.
  EXPECT_EQ(Diada->NodoEnlaceA->GetPadre(), P.A());
  EXPECT_EQ(Diada->NodoEnlaceB->GetPadre(), P.B());
  EXPECT_EQ(TPrograma::ReferenciasA(P.A(), D), 1);
  EXPECT_EQ(TPrograma::ReferenciasA(P.B(), D), 1);
  // Once the dyad is added the mode ends completely: button up, no mode, no candidates left,
  // cancel disabled, and the new dyad selected.
  EXPECT_FALSE(P.Editor->BotonDiada4BarrasMovil->isChecked());
  EXPECT_EQ(ModoManipulacion, ManipulacionNinguna);
  EXPECT_EQ(P.Arbol->NodoSeleccionado, D);
  EXPECT_EQ(P.Candidatos(), 0);
  EXPECT_FALSE(P.V->AccionCancelar->isEnabled());

  // With no moving-dyad button down, a pick adds nothing.
  const int Nodos = P.V->ArbolMecanismo().GetNumeroNodos();
  // Calling the hook directly with nothing pending must leave the node count unchanged.
  EnganchesVentana().AgregarDiada(0, P.A(), P.B());
  EXPECT_EQ(P.V->ArbolMecanismo().GetNumeroNodos(), Nodos);
}

TEST(BarrasEdicion, AMovingDyadButtonWithoutCandidatesGoesUpAtOnce) {
  TPrograma P;
  // An open mechanism with an empty tree offers no candidate at all.
  P.V->SetModoEdicion(true);
  P.Pulsar(P.Editor->BotonGrupoElementosMoviles);
  // Enabled by hand and clicked directly rather than through Pulsar, whose assertion would stop at
  // a disabled button.
  P.Editor->BotonDiada4BarrasMovil->setEnabled(true);
  QTest::mouseClick(P.Editor->BotonDiada4BarrasMovil, Qt::LeftButton);
  EXPECT_FALSE(P.Editor->BotonDiada4BarrasMovil->isChecked());
  EXPECT_EQ(ModoManipulacion, ManipulacionNinguna);
}

TEST(BarrasEdicion, EscInModeFourCancelsOnceWhereverTheFocusIs) {
  TPrograma P;
  P.Pulsar(P.Mecanismos->Boton4Barras);
  // The menus carry the cancel action with its Esc shortcut.
  P.V->addAction(P.V->AccionCancelar);
  int Cancelaciones = 0;
  // The hook is replaced by a counter, and each cancellation is expected to call it once, so Esc
  // handled twice would show as 2.
  EnganchesVentana().ActualizarBotonesSintesis = [&] { ++Cancelaciones; };
  // The board, and the zoom combo with its own line edit, are the two focus owners tried.
  for (QWidget* Foco : {static_cast<QWidget*>(P.V->Pizarra), static_cast<QWidget*>(P.V->ComboZoom)}) {
    P.Seleccionar(P.A());
    P.Pulsar(P.Editor->BotonGrupoElementosMoviles);
    P.Pulsar(P.Editor->BotonDiada4BarrasMovil);
    ASSERT_EQ(ModoManipulacion, ManipulacionAgregar);
    ASSERT_GT(P.Candidatos(), 0);
    Foco->setFocus();
    // Reset after setup, because pressing the buttons may already call the hook.
    Cancelaciones = 0;
    QTest::keyClick(Foco, Qt::Key_Escape);
    EXPECT_EQ(Cancelaciones, 1) << Foco->objectName().toStdString();
    EXPECT_EQ(ModoManipulacion, ManipulacionNinguna);
    EXPECT_FALSE(P.Editor->BotonDiada4BarrasMovil->isChecked());
    EXPECT_EQ(P.Candidatos(), 0);
  }
  // Outside mode 4 Esc cancels nothing.
  Cancelaciones = 0;
  QTest::keyClick(P.V->Pizarra, Qt::Key_Escape);
  EXPECT_EQ(Cancelaciones, 0);
}

TEST(BarrasEdicion, ReleasingTheButtonCancels) {
  TPrograma P;
  P.Pulsar(P.Mecanismos->Boton4Barras);
  P.Seleccionar(P.A());
  P.Pulsar(P.Editor->BotonGrupoElementosMoviles);
  P.Pulsar(P.Editor->BotonDiada4BarrasMovil);
  ASSERT_EQ(ModoManipulacion, ManipulacionAgregar);
  // A second click raises the checkable button, which cancels like Esc does.
  P.Pulsar(P.Editor->BotonDiada4BarrasMovil);
  EXPECT_EQ(ModoManipulacion, ManipulacionNinguna);
  EXPECT_FALSE(P.Editor->BotonDiada4BarrasMovil->isChecked());
  EXPECT_EQ(P.Candidatos(), 0);
  // A reset shows the fixed group again.
  P.V->ReiniciarPaneles();
  EXPECT_TRUE(P.Editor->BotonGrupoElementosFijos->isChecked());
  EXPECT_FALSE(P.Editor->BarraElementosFijos->isHidden());
}

TEST(BarrasEdicion, TheCouplerPointButtonHangsAPointOnTheSelectedLink) {
  TPrograma P;
  P.Pulsar(P.Mecanismos->Boton4Barras);
  P.Seleccionar(P.Barra3());
  // Cleared so the check below proves that adding the point marks the mechanism modified.
  P.V->SetModificado(false);
  P.Pulsar(P.Editor->BotonPuntoAcoplador);
  TNodoArbol* Barra = P.Barra3();
  // The new point is appended as Barra 3's last child.
  TNodoArbol* Punto = Barra->GetHijo(Barra->GetNumeroHijos() - 1);
  ASSERT_EQ(Punto->GetCodigo(), codigoPuntoAsociado);
  EXPECT_EQ(P.Arbol->NodoSeleccionado, Punto);
  EXPECT_TRUE(P.V->Modificado);
  // Half the coupler's 7 from A, 30 degrees off AB, at motor 0.
  const TVector a = Posicion(P.A()), b = Posicion(P.B());
  // With a = (3, 0) and b = (7.9, 4.999), AB points at about 0.796 rad. Adding pi/6 gives about
  // 1.319, so the point lands near (3.87, 3.39).
  const long double Theta = std::atan2(b.Y - a.Y, b.X - a.X) + 3.14159265358979323846L / 6;
  const TVector p = Posicion(Punto);
  EXPECT_NEAR(double(p.X), double(a.X + 3.5L * std::cos(Theta)), Precision);
  EXPECT_NEAR(double(p.Y), double(a.Y + 3.5L * std::sin(Theta)), Precision);
  // A coupler point selected puts the next one on its carrier.
  P.V->ActualizarAcciones();
  P.Pulsar(P.Editor->BotonPuntoAcoplador);
  EXPECT_EQ(Barra->GetHijo(Barra->GetNumeroHijos() - 1)->GetCodigo(), codigoPuntoAsociado);
  // The second press creates a different node, which hangs on the same bar and becomes the
  // selection.
  EXPECT_NE(P.Arbol->NodoSeleccionado, Punto);
  EXPECT_EQ(P.Arbol->NodoSeleccionado->GetPadre(), Barra);
}

TEST(BarrasEdicion, TheSynthesisShortcutStartsAFourBarWithACouplerPoint) {
  TPrograma P;
  int Vistas = 0;
  // The view hook is replaced by a counter. At least one call is expected, without fixing how
  // many.
  EnganchesVentana().AplicarVista = [&] { ++Vistas; };
  // Hidden, so a toolbar click cannot reach it: its handler runs.
  P.Mecanismos->BotonShortCutSintesisClick();
  ASSERT_NE(P.Raiz(), nullptr);
  EXPECT_EQ(P.Raiz()->GetCodigo(), codigoMec4Barras);
  // The crank is the first child of the root's first child.
  TNodoArbol* Manivela = P.Raiz()->GetHijo(0)->GetHijo(0);
  ASSERT_NE(P.Arbol->NodoSeleccionado, nullptr);
  EXPECT_EQ(P.Arbol->NodoSeleccionado->GetCodigo(), codigoPuntoAsociado);
  EXPECT_EQ(P.Arbol->NodoSeleccionado->GetPadre(), Manivela);
  EXPECT_GE(Vistas, 1);
}

TEST(BarrasEdicion, EveryButtonShowsAnImageOfItsOwn) {
  TPrograma P;
  // The images are the data module's lists, one image per button.
  ASSERT_NE(ModuloRecursosImagenesBotones, nullptr);
  const TModuloRecursosImagenesBotones& M = *ModuloRecursosImagenesBotones;
  const struct {
    const TListaImagenes* Lista;
    std::size_t Numero;
  } Listas[] = {{&M.ImagenesMecanismos, NumeroImagenesMecanismos},
                {&M.ImagenesGrupos, NumeroImagenesGrupos},
                {&M.ImagenesDiadas, NumeroImagenesDiadas}};
  for (const auto& l : Listas) {
    // Each list holds exactly as many images as declared for it.
    ASSERT_EQ(l.Lista->Imagenes.size(), l.Numero);
    for (std::size_t i = 0; i < l.Numero; ++i) {
      const QImage a = l.Lista->Imagenes[i].toImage();
      EXPECT_EQ(a.size(), QSize(40, 40)) << i;
      // Each image is compared with every earlier one in its list. For n images that is n(n-1)/2
      // comparisons, so any two equal images fail.
      for (std::size_t j = 0; j < i; ++j) EXPECT_NE(a, l.Lista->Imagenes[j].toImage()) << i << " " << j;
    }
  }
  for (QToolButton* b : P.Editor->Botones) EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();

  // Pictures of the two toolbars for a person to look at.
  QCoreApplication::processEvents();
  // Snapshots go to the KINETRA_IMAGENES directory, and a failed save fails the test.
  EXPECT_TRUE(P.Mecanismos->grab().save(QString(KINETRA_IMAGENES) + "/barra_mecanismos.png"));
  P.Pulsar(P.Mecanismos->Boton4Barras);
  P.Seleccionar(P.A());
  QCoreApplication::processEvents();
  // One snapshot per editor group: fixed first, then moving after its button.
  EXPECT_TRUE(P.Editor->grab().save(QString(KINETRA_IMAGENES) + "/barra_editor_fijos.png"));
  P.Pulsar(P.Editor->BotonGrupoElementosMoviles);
  QCoreApplication::processEvents();
  EXPECT_TRUE(P.Editor->grab().save(QString(KINETRA_IMAGENES) + "/barra_editor_moviles.png"));
}

TEST(BarrasEdicion, APickOnTheBoardAddsThePendingDyad) {
  TPrograma P;
  P.Pulsar(P.Mecanismos->Boton4Barras);
  P.Seleccionar(P.A());
  P.Pulsar(P.Editor->BotonGrupoElementosMoviles);
  P.Pulsar(P.Editor->BotonDiada4BarrasMovil);
  ASSERT_EQ(ModoManipulacion, ManipulacionAgregar);
  // B is the one candidate under the pointer: its item is taken at once.
  P.V->SeleccionarCandidatos(0, TEstadoTeclas{}, Posicion(P.B()));
  TNodoArbol* D = P.Ultima();
  ASSERT_EQ(D->GetCodigo(), codigoDiada4BarrasMovil);
  EXPECT_EQ(TPrograma::ReferenciasA(P.A(), D), 1);
  EXPECT_EQ(TPrograma::ReferenciasA(P.B(), D), 1);
  // A pick on the board ends the mode just as a pick in the tree does.
  EXPECT_EQ(ModoManipulacion, ManipulacionNinguna);
  EXPECT_EQ(P.Arbol->NodoSeleccionado, D);
}

// The result selector's state: what each click leaves in the controls and
// what hiding writes into the caller's record, with the entity lists fed by
// the tree factories and emptied by deletions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MundoCapas.h"
#include "UnRegistroDatosFuncion.h"
#include "UnSelectorResultado.h"

namespace {

using TComponentes = std::array<bool, 4>;
// Element i tells whether item i of the component radio group is enabled; the tests compare whole
// arrays against these three patterns.
constexpr TComponentes Ninguno{false, false, false, false};
constexpr TComponentes SoloModulo{true, false, false, false};
constexpr TComponentes Todos{true, true, true, true};

// The four-bar in a world whose observer feeds the selector.
struct TMundoSelector {
  // Registro is declared before S, so it is built before S receives its address in S's
  // initializer.
  TRegistroDatosFuncion Registro;
  TSelectorResultado S{&Registro};
  // W comes after S, so it is destroyed before S; the destructor body runs before any member is
  // destroyed and unhooks the selector first, so nothing W does while it is torn down reaches S.
  TMundoCapas W;
  int Avisos = 0;
  TMundoSelector() {
    // The observer is hooked before CuatroBarras runs, so the factories' notifications fill the
    // selector's point and link lists.
    W.Observador.Selector = &S;
    W.Observador.Designaciones = &Registro;
    W.CuatroBarras();
    // AlCambiar is set only after the mechanism is built, so Avisos counts just the changes a test
    // makes.
    S.AlCambiar = [this] { ++Avisos; };
  }
  ~TMundoSelector() { W.Observador.Selector = nullptr; }
  // Returns E's item index in the selector's point list, or -1 when it is not listed; the Elegir*
  // methods take item indices, not entities.
  int ItemPunto(const TEntidad* E) const { return Indice(S.Puntos(), E); }
  int ItemEslabon(const TEntidad* E) const { return Indice(S.Eslabones(), E); }
  // Linear search by pointer; the first match wins and -1 means absent.
  static int Indice(const std::vector<TEntidad*>& L, const TEntidad* E) {
    for (std::size_t i = 0; i < L.size(); ++i)
      if (L[i] == E) return static_cast<int>(i);
    return -1;
  }
};

}  // namespace

TEST(SelectorResultado, ListsFollowTheTreeWithEccentricitiesAmongTheLinks) {
  TMundoSelector M;
  const TCuatroBarrasMontado& F = M.W.F;
  // End points only: pin supports carry no selector results. The frame
  // link exists before any panel, as in the program.
  EXPECT_EQ(M.S.Puntos(), (std::vector<TEntidad*>{F.A, F.B}));
  EXPECT_EQ(M.S.Eslabones(), (std::vector<TEntidad*>{F.Manivela, F.Acoplador, F.Balancin}));
  // Deleting the mechanism's node removes its points and links from both lists through the
  // observer.
  M.W.M->Arbol.Eliminar(F.Mecanismo->GetNodo());
  EXPECT_TRUE(M.S.Puntos().empty());
  EXPECT_TRUE(M.S.Eslabones().empty());
  // A slider-crank built afterwards is added by the same notifications; its points come in the
  // order A, B, B1.
  const TBielaManivelaMontado B = M.W.M->CrearBielaManivela();
  EXPECT_EQ(M.S.Puntos(), (std::vector<TEntidad*>{B.A, B.B, B.B1}));
  // For the eccentricity and the slider only membership is checked, not their position in the
  // list.
  EXPECT_NE(M.ItemEslabon(B.Excentricidad), -1);
  EXPECT_NE(M.ItemEslabon(B.Corredera), -1);
}

TEST(SelectorResultado, ARecordWithNoEntityClearsEverythingAndComesBackAsItWas) {
  TMundoSelector M;
  // An entity is shown first so that the reset done by the null record is visible.
  M.S.SetEntidad(M.W.F.A);  // something shown before
  TDatosFuncion R{nullptr, catDinamica, 4, compY};
  // With no entity in the record, every control index goes to -1 and every panel is hidden,
  // although the record names a category, variable and component.
  M.S.EditarDatosFuncion(&R);
  const TControlesSelector& c = M.S.Controles();
  EXPECT_EQ(c.TipoEntidad, -1);
  EXPECT_EQ(c.Categoria, -1);
  EXPECT_EQ(c.Componente, -1);
  EXPECT_FALSE(c.PuntosVisible || c.EslabonesVisible || c.CinematicaVisible || c.DinamicaVisible);
  EXPECT_EQ(c.ComponenteHabilitado, Ninguno);
  // While the edit lasts, the record is registered in Registro.
  EXPECT_TRUE(M.Registro.Registrado(R));
  // Writing back with no entity leaves the category, variable and component as they were loaded,
  // not the -1 shown in the controls.
  M.S.EscribirDatos();
  EXPECT_EQ(R.Entidad, nullptr);
  EXPECT_EQ(R.Categoria, catDinamica);
  EXPECT_EQ(R.Variable, 4);
  EXPECT_EQ(R.Componente, compY);
  // The edit is over: the record left the registry and is not written again.
  EXPECT_FALSE(M.Registro.Registrado(R));
  EXPECT_EQ(M.S.GetDatosEditados(), nullptr);
}

// A user's clicks from an empty record, and what they leave.
struct TCasoClicks {
  const char* Nombre;
  std::function<void(TMundoSelector&)> Clicks;
  TComponentes Habilitados;
  int ComponenteMostrado;  // item of RadioComponente, -1 none
  // The record written back: entity, category, variable, component.
  std::function<TEntidad*(const TMundoSelector&)> Entidad;
  // Expected category, variable and component, compared as plain ints.
  int Categoria, Variable, Componente;
};

// Holds no state; the cases come from INSTANTIATE_TEST_SUITE_P below.
class SelectorClicks : public ::testing::TestWithParam<TCasoClicks> {};

TEST_P(SelectorClicks, EnableTheComponentsOfTheVariableAndWriteBackWhatIsShown) {
  const TCasoClicks& C = GetParam();
  TMundoSelector M;
  // Every case starts from the same record: no entity, kinematics, variable 0, component compX.
  TDatosFuncion R{nullptr, catCinematica, 0, compX};
  M.S.EditarDatosFuncion(&R);
  C.Clicks(M);
  EXPECT_EQ(M.S.Controles().ComponenteHabilitado, C.Habilitados);
  EXPECT_EQ(M.S.Controles().Componente, C.ComponenteMostrado);
  M.S.EscribirDatos();
  // The expected entity is a function of M because the entities exist only once the world is
  // built.
  EXPECT_EQ(R.Entidad, C.Entidad(M));
  EXPECT_EQ(R.Categoria, C.Categoria);
  EXPECT_EQ(R.Variable, C.Variable);
  EXPECT_EQ(R.Componente, C.Componente);
}

// The last argument names each instance after its Nombre, so a failure points to its case.
INSTANTIATE_TEST_SUITE_P(
    Casos, SelectorClicks,
    ::testing::Values(
        // A point's velocity is a vector: every component, and the record's
        // own X shows as soon as the designation is complete.
        TCasoClicks{"PuntoVelocidad",
                    [](TMundoSelector& M) {
                      // Type 0 is points and type 1 is links; category 0 is kinematics and
                      // category 1 is dynamics, matching the record values checked below.
                      M.S.ElegirTipoEntidad(0);
                      M.S.ElegirPunto(M.ItemPunto(M.W.F.B));
                      M.S.ElegirCategoria(0);
                      M.S.ElegirVariable(1);
                    },
                    Todos, 2, [](const TMundoSelector& M) -> TEntidad* { return M.W.F.B; }, 0, 1, 2},
        TCasoClicks{"PuntoVelocidadY",
                    [](TMundoSelector& M) {
                      M.S.ElegirTipoEntidad(0);
                      M.S.ElegirPunto(M.ItemPunto(M.W.F.B));
                      M.S.ElegirCategoria(0);
                      M.S.ElegirVariable(1);
                      // Choosing item 3 both shows it and writes 3 back, replacing the default 2.
                      M.S.ElegirComponente(3);
                    },
                    Todos, 3, [](const TMundoSelector& M) -> TEntidad* { return M.W.F.B; }, 0, 1, 3},
        // A bar's angle is a scalar: "Módulo" alone, forced.
        TCasoClicks{"EslabonPosicion",
                    [](TMundoSelector& M) {
                      M.S.ElegirTipoEntidad(1);
                      M.S.ElegirEslabon(M.ItemEslabon(M.W.F.Acoplador));
                      M.S.ElegirCategoria(0);
                      // The record began with compX, yet a scalar variable writes back component
                      // 0.
                      M.S.ElegirVariable(0);
                    },
                    SoloModulo, 0, [](const TMundoSelector& M) -> TEntidad* { return M.W.F.Acoplador; },
                    0, 0, 0},
        TCasoClicks{"EslabonParInercia",
                    [](TMundoSelector& M) {
                      M.S.ElegirTipoEntidad(1);
                      M.S.ElegirEslabon(M.ItemEslabon(M.W.F.Balancin));
                      M.S.ElegirCategoria(1);
                      M.S.ElegirVariable(3);
                    },
                    SoloModulo, 0, [](const TMundoSelector& M) -> TEntidad* { return M.W.F.Balancin; },
                    1, 3, 0},
        // Back to a vector ("Fuerza Inercia"): all four again, 0 kept.
        TCasoClicks{"EslabonParInerciaLuegoFuerzaInercia",
                    [](TMundoSelector& M) {
                      M.S.ElegirTipoEntidad(1);
                      M.S.ElegirEslabon(M.ItemEslabon(M.W.F.Balancin));
                      M.S.ElegirCategoria(1);
                      M.S.ElegirVariable(3);
                      // Switching back to a vector variable enables all four items again but keeps
                      // item 0, not the record's component.
                      M.S.ElegirVariable(2);
                    },
                    Todos, 0, [](const TMundoSelector& M) -> TEntidad* { return M.W.F.Balancin; }, 1, 2,
                    0},
        // A category with no variable chosen yet: nothing to pick.
        TCasoClicks{"CategoriaSinVariable",
                    [](TMundoSelector& M) {
                      M.S.ElegirPunto(M.ItemPunto(M.W.F.A));
                      // No type was chosen first; the record still gets A and category 1, variable
                      // -1 and component 0 although no component item is shown.
                      M.S.ElegirCategoria(1);
                    },
                    Ninguno, -1, [](const TMundoSelector& M) -> TEntidad* { return M.W.F.A; }, 1, -1, 0},
        // "Posición CIG" (5) has no link counterpart: no variable at all.
        TCasoClicks{"PosicionCIGLuegoEslabon",
                    [](TMundoSelector& M) {
                      M.S.ElegirPunto(M.ItemPunto(M.W.F.A));
                      M.S.ElegirCategoria(0);
                      M.S.ElegirVariable(5);
                      M.S.ElegirTipoEntidad(1);
                      EXPECT_EQ(M.S.GetVariable(), -1);
                      EXPECT_EQ(M.S.Controles().Cinematica, -1);
                      EXPECT_TRUE(M.S.Controles().EslabonesVisible);
                      EXPECT_FALSE(M.S.Controles().PuntosVisible);
                    },
                    // The link list shows no link: the point does not go out as a link.
                    Ninguno, -1, [](const TMundoSelector&) -> TEntidad* { return nullptr; }, 0, -1, 0},
        // A variable index the link catalogue has is kept across the kinds.
        TCasoClicks{"AceleracionDePuntoAEslabon",
                    [](TMundoSelector& M) {
                      M.S.ElegirPunto(M.ItemPunto(M.W.F.A));
                      M.S.ElegirCategoria(0);
                      M.S.ElegirVariable(2);
                      M.S.ElegirComponente(2);
                      M.S.ElegirTipoEntidad(1);
                      // Variable 2 survives the switch to links, but for a link it is scalar, so
                      // the component 2 chosen for the point gives way to 0.
                      M.S.ElegirEslabon(M.ItemEslabon(M.W.F.Manivela));
                    },
                    SoloModulo, 0, [](const TMundoSelector& M) -> TEntidad* { return M.W.F.Manivela; },
                    0, 2, 0}),
    [](const ::testing::TestParamInfo<TCasoClicks>& I) { return std::string(I.param.Nombre); });

TEST(SelectorResultado, ARecordLoadsIntoTheControlsAndComesBackUnchanged) {
  TMundoSelector M;
  TDatosFuncion R{M.W.F.B, catCinematica, 1, compX};
  M.S.EditarDatosFuncion(&R);
  const TControlesSelector& c = M.S.Controles();
  EXPECT_EQ(c.TipoEntidad, 0);
  // B is item 1 because the point list holds A and B in that order.
  EXPECT_EQ(c.Punto, 1);
  EXPECT_TRUE(c.PuntosVisible);
  EXPECT_FALSE(c.EslabonesVisible);
  EXPECT_EQ(c.Categoria, 0);
  EXPECT_TRUE(c.CinematicaVisible);
  EXPECT_FALSE(c.DinamicaVisible);
  EXPECT_EQ(c.Cinematica, 1);
  EXPECT_EQ(c.Listas, tipoPunto);
  // Six kinematic entries for points; item 5 is the "Posición CIG" that links lack.
  EXPECT_EQ(M.S.ElementosCinematica().size(), 6u);
  EXPECT_EQ(M.S.ElementosDinamica(),
            (std::vector<std::string>{"Fuerza Interna", "Fuerza Externa", "Fuerza Inercia"}));
  EXPECT_EQ(c.ComponenteHabilitado, Todos);
  // The record's compX shows as item 2 of the component group.
  EXPECT_EQ(c.Componente, 2);
  M.S.EscribirDatos();
  EXPECT_EQ(R.Entidad, M.W.F.B);
  EXPECT_EQ(R.Categoria, catCinematica);
  EXPECT_EQ(R.Variable, 1);
  EXPECT_EQ(R.Componente, compX);
}

TEST(SelectorResultado, TheEntityShownChangesNothingAndNoEntityResetsEverything) {
  TMundoSelector M;
  M.S.SetEntidad(M.W.F.Acoplador);
  M.S.SetCategoria(1);
  M.S.SetVariable(2);
  M.S.SetComponente(1);
  const TControlesSelector Antes = M.S.Controles();
  const int Avisos = M.Avisos;
  // Setting the entity already shown changes no control and sends no notice.
  M.S.SetEntidad(M.W.F.Acoplador);
  EXPECT_EQ(M.S.Controles(), Antes);
  EXPECT_EQ(M.S.GetComponente(), 1);
  EXPECT_EQ(M.Avisos, Avisos);
  // None, twice: each time the controls are reset.
  for (int Vez = 0; Vez < 2; ++Vez) {
    // Each call with null notifies once, even when nothing was shown before it, so Avisos grows by
    // one per pass.
    M.S.SetEntidad(nullptr);
    const TControlesSelector& c = M.S.Controles();
    EXPECT_EQ(M.S.GetTipoEntidad(), tipoNinguno);
    EXPECT_EQ(M.S.GetEntidad(), nullptr);
    EXPECT_EQ(c.TipoEntidad, -1);
    EXPECT_EQ(c.Eslabon, -1);
    EXPECT_EQ(c.Categoria, -1);
    EXPECT_EQ(c.Dinamica, -1);
    EXPECT_FALSE(c.EslabonesVisible || c.DinamicaVisible);
    EXPECT_EQ(c.ComponenteHabilitado, Ninguno);
    EXPECT_EQ(c.Componente, -1);
    EXPECT_EQ(M.Avisos, Avisos + 1 + Vez);
  }
}

TEST(SelectorResultado, DeletingTheEntityBeingEditedLeavesTheRecordWithNone) {
  TMundoSelector M;
  TDatosFuncion R{M.W.F.B, catCinematica, 0, compY};
  M.S.EditarDatosFuncion(&R);
  ASSERT_EQ(M.S.GetEntidad(), M.W.F.B);
  // Deleting the mechanism that holds B clears the record's entity at once, before any write-back.
  M.W.M->Arbol.Eliminar(M.W.F.Mecanismo->GetNodo());
  EXPECT_EQ(R.Entidad, nullptr);
  EXPECT_EQ(M.S.GetEntidad(), nullptr);
  EXPECT_EQ(M.S.Controles().TipoEntidad, -1);
  M.S.EscribirDatos();
  EXPECT_EQ(R.Entidad, nullptr);
}

TEST(SelectorResultado, DeletingAnotherEntityKeepsTheSelectionOnItsItem) {
  TMundoSelector M;
  const TDiadaMontada D = M.W.M->CrearDiadaFija(*M.W.F.B);
  M.S.SetEntidad(D.Eslabon1);
  // The index of the dyad's second link in the link list, taken before another link is removed.
  const int Antes = M.S.Controles().Eslabon;
  // The four-bar's links come before the dyad's in the list.
  M.S.EliminarEslabon(M.W.F.Manivela);
  // Removing the crank, which is listed ahead of the dyad's links, moves the chosen item down by
  // one so it still points at the same link.
  EXPECT_EQ(M.S.Controles().Eslabon, Antes - 1);
  EXPECT_EQ(M.S.Eslabones()[static_cast<std::size_t>(M.S.Controles().Eslabon)], D.Eslabon1);
  EXPECT_EQ(M.S.GetEntidad(), D.Eslabon1);
}

TEST(SelectorResultado, ARecordTheCallerKeepsStaysKeptAfterTheEdit) {
  TMundoSelector M;
  // A TDatosFuncionRegistrado registers its Datos with Registro on its own behalf.
  TDatosFuncionRegistrado Eje(M.Registro);
  Eje.Datos = {M.W.F.A, catCinematica, 0, compX};
  M.S.EditarDatosFuncion(&Eje.Datos);
  M.S.EscribirDatos();
  // Ending the edit removes only the registration the editor made; the caller's own registration
  // of the record remains.
  EXPECT_TRUE(M.Registro.Registrado(Eje.Datos));
}

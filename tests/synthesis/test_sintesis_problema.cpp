// The synthesis problem's core on the real model: the macro list, the result
// rows around the tiny run, the path setter and the forgetting of entities.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SintesisProblemaPrueba.h"
#include "UnObservadorPaneles.h"
#include "UnPathsKinetra.h"
#include "UnSintesisProblemaVista.h"

namespace {

using SintesisProblema_ = PruebaSintesisProblema;

// Records of the shared list whose entity is E.
int RegistrosDe(const TEntidad* E) {
  int n = 0;
  for (const auto& R : SintesisVariables().Variables)
    if (R->Nodo && R->Nodo->GetDatos() == E) ++n;
  return n;
}

TEST_F(SintesisProblema_, AssigningAPointCollectsTheMacrosRecords) {
  int Refrescos = 0;
  // The hook is installed before the fixture assigns the point, so the single refresh counted
  // comes from that assignment, not one per record.
  EnganchesSintesis().RefrescarVentanaVariables = [&] { ++Refrescos; };
  TMacroSintesisTrayectoria& M = MacroTrayectoria();
  EXPECT_EQ(M.GetPuntoMecanismo(), Modelo->C);
  EXPECT_TRUE(M.GetCargada());
  EXPECT_TRUE(P().MacrosCompletas());
  EXPECT_EQ(Refrescos, 1);
  // The coupler point offers its distance and angle; the crank its length.
  EXPECT_EQ(RegistrosDe(Modelo->C), 2);
  EXPECT_EQ(RegistrosDe(Modelo->F.Manivela), 1);
  // With one macro the shared list holds exactly that macro's records, none added from elsewhere
  // and none duplicated.
  EXPECT_EQ(SintesisVariables().GetNumeroVariables(), static_cast<int>(M.Variables.size()));
}

TEST_F(SintesisProblema_, TheTinyRunLeavesTheMechanismRowFirst) {
  MacroTrayectoria();
  // N0 is read before the run because row 1 must carry the list's values as they stand now.
  const int N0 = SintesisVariables().GetNumeroVariables();
  Ejecutar();
  ASSERT_TRUE(P().TablasValidas());
  ASSERT_GE(P().GetNumeroOptimos(), 2);
  const TOptimo& Fila1 = *P().GetOptimo(1);
  // Row 1 is the current mechanism, marked by Numero -1 rather than by an individual's id.
  EXPECT_EQ(Fila1.Numero, -1);
  // Design variables first, then the six input angles (left at 0 in row 1).
  ASSERT_EQ(Fila1.NumeroVariables(), N0 + 6);
  for (int j = 1; j <= N0; ++j) EXPECT_EQ(Fila1.GetVariable(j), SintesisVariables().GetValor(j)) << j;
  for (int j = N0 + 1; j <= N0 + 6; ++j) EXPECT_EQ(Fila1.GetVariable(j), 0) << j;
  // Turning: the objective and its four output parameters.
  EXPECT_EQ(Fila1.NumeroObjetivos(), 5);
  EXPECT_EQ(Modulo().GetNumeroColumnasObjetivos(), 5);
  // After a run the mechanism row is the one selected.
  EXPECT_EQ(P().OptimoSeleccionado, 1);
  // Rows 2..: the non-dominated members of the last generation, as stored.
  const int G = Modulo().GetNumeroPoblaciones() - 1;
  int i = 2;
  // Only members 1 to 4 of the last generation are walked, and dominated ones are skipped, so i
  // advances only on rows that were produced.
  for (int j = 1; j <= 4; ++j) {
    if (!Modulo().EsDominante(G, j)) continue;
    const TOptimo& O = *P().GetOptimo(i++);
    // A row's Numero is the individual's id, and its variables and objectives are compared exactly
    // with the module's record at that id.
    const int Id = Modulo().GetIdIndividuo(G, j);
    EXPECT_EQ(O.Numero, Id);
    for (int k = 1; k <= O.NumeroVariables(); ++k) EXPECT_EQ(O.GetVariable(k), Modulo().GetValorVariable(Id, k));
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(O.GetObjetivo(k), Modulo().GetValorObjetivo(Id, k));
  }
  // i - 1 is the last row checked, so equality means the rows are exactly row 1 plus the
  // non-dominated members walked above.
  EXPECT_EQ(i - 1, P().GetNumeroOptimos());
}

TEST_F(SintesisProblema_, SelectingARowWritesItIntoTheEntities) {
  MacroTrayectoria();
  Ejecutar();
  // The crank length before any selection is kept so row 1 can be shown to restore it.
  const Real Antes = Modelo->F.Manivela->GetLongitud();
  // Row 2's values into the entities and the individual; row 1 puts the
  // mechanism back.
  P().SeleccionarOptimo(2);
  int j = 0;
  // j ends as the last index whose entity is the crank; 0 would mean the crank offers no variable.
  for (int k = 1; k <= SintesisVariables().GetNumeroVariables(); ++k)
    if (SintesisVariables().GetEntidad(k) == Modelo->F.Manivela) j = k;
  ASSERT_GT(j, 0);
  EXPECT_EQ(Modelo->F.Manivela->GetLongitud(), P().GetOptimo(2)->GetVariable(j));
  // The individual is zero-based while list indices start at 1, hence j - 1.
  EXPECT_EQ(IndividuoActual()[static_cast<std::size_t>(j - 1)], P().GetOptimo(2)->GetVariable(j));
  P().SeleccionarOptimo(1);
  EXPECT_EQ(Modelo->F.Manivela->GetLongitud(), Antes);
  EXPECT_EQ(P().OptimoSeleccionado, 1);
}

TEST_F(SintesisProblema_, MovingOrDeletingAMacroEmptiesTablesAndRows) {
  enum class TCambio { Subir, Bajar, Eliminar };
  for (const TCambio Cambio : {TCambio::Subir, TCambio::Bajar, TCambio::Eliminar}) {
    SCOPED_TRACE(static_cast<int>(Cambio));
    // Each change starts from an empty problem, list and tables, so the two macros are at
    // positions 1 and 2 every time.
    ReiniciarSintesisProblema();
    ReiniciarSintesisVariables();
    Modulo().VaciarTablas();
    TMacroSintesis* Primera = &MacroTrayectoria();
    TMacroSintesis* Segunda = &MacroTrayectoria();
    Ejecutar();
    ASSERT_TRUE(P().TablasValidas());
    int Refrescos = 0;
    // The hook is installed after the run, so only the refresh caused by the change itself is
    // counted.
    EnganchesSintesis().RefrescarVentanaVariables = [&] { ++Refrescos; };
    switch (Cambio) {
      case TCambio::Subir: P().SubirMacro(2); break;
      case TCambio::Bajar: P().BajarMacro(1); break;
      case TCambio::Eliminar: P().EliminarMacro(1); break;
    }
    EXPECT_FALSE(P().TablasValidas());
    EXPECT_EQ(Modulo().TablaVariables.NumeroFilas(), 0);
    EXPECT_EQ(P().GetNumeroOptimos(), 0);
    EXPECT_EQ(Refrescos, 1);
    if (Cambio == TCambio::Eliminar) {
      ASSERT_EQ(P().GetNumeroMacros(), 1);
      // Deleting the first macro leaves the second at position 1; moving either one swaps the
      // pair, which the else branch checks.
      EXPECT_EQ(P().GetMacro(1), Segunda);
      // The second macro on the same point still offers every record.
      EXPECT_EQ(SintesisVariables().GetNumeroVariables(), static_cast<int>(Segunda->Variables.size()));
    } else {
      EXPECT_EQ(P().GetMacro(1), Segunda);
      EXPECT_EQ(P().GetMacro(2), Primera);
    }
    // The lambda captures this iteration's Refrescos by reference, so it is cleared before that
    // variable goes out of scope.
    EnganchesSintesis().RefrescarVentanaVariables = nullptr;
  }
}

TEST_F(SintesisProblema_, TheEndsOfTheListDoNotMove) {
  TMacroSintesis* Primera = &MacroTrayectoria();
  TMacroSintesis* Segunda = &MacroTrayectoria();
  // Moving the first macro up or the last one down would pass an end of the list, so both calls
  // leave the order as it was.
  P().SubirMacro(1);
  P().BajarMacro(2);
  EXPECT_EQ(P().GetMacro(1), Primera);
  EXPECT_EQ(P().GetMacro(2), Segunda);
}

TEST_F(SintesisProblema_, ADeletedMacroTakesItsRecordsWithIt) {
  TMacroSintesisTrayectoria& M = MacroTrayectoria();
  // The records are collected here and again by the run; deleting the only macro still empties the
  // list however many times it was collected.
  P().RecogerVariablesMacro(M);
  Ejecutar();
  ASSERT_GT(SintesisVariables().GetNumeroVariables(), 0);
  P().EliminarMacro(1);
  EXPECT_EQ(SintesisVariables().GetNumeroVariables(), 0);
}

TEST_F(SintesisProblema_, CompletenessOfTheMacros) {
  EXPECT_TRUE(P().MacrosCompletas());
  auto& M = static_cast<TMacroSintesisTrayectoria&>(
      P().AgregarMacro(std::make_unique<TMacroSintesisTrayectoria>()));
  EXPECT_FALSE(P().MacrosCompletas());
  P().AsignarMacroTrayectoria(M, Modelo->C, Objetivo);
  EXPECT_TRUE(P().MacrosCompletas());
  P().QuitarPuntoMecanismo(Modelo->C);
  EXPECT_EQ(M.GetPuntoMecanismo(), nullptr);
  EXPECT_FALSE(P().MacrosCompletas());
}

TEST_F(SintesisProblema_, SynthesisPathEndsInASeparator) {
  int Mostrada = 0;
  P().Enganches.MostrarRutaSintesis = [&] { ++Mostrada; };
  const struct {
    const char* Texto;
    const char* Ruta;
  } Casos[] = {{"T/s", "T/s/"}, {"T/s/", "T/s/"}, {"", ""}};
  for (const auto& c : Casos) {
    P().SetRutaSintesis(c.Texto);
    EXPECT_EQ(P().RutaSintesis, c.Ruta) << c.Texto;
  }
  // The display hook is called once for each SetRutaSintesis, even when the text already ended in
  // a separator.
  EXPECT_EQ(Mostrada, 3);
  // Typing follows the text without rewriting the edit.
  P().EditarRutaSintesis("ab");
  EXPECT_EQ(P().RutaSintesis, "ab/");
  EXPECT_EQ(Mostrada, 3);
}

TEST_F(SintesisProblema_, ResetReturnsToAnEmptyProblem) {
  // The reset builds its default path under CarpetaEscritorio; it is cleared at the end so later
  // tests do not inherit it.
  CarpetaEscritorio = Carpeta.Ruta("Escritorio") + "/";
  MacroTrayectoria();
  Ejecutar();
  Config().SetNumeroGeneraciones(77);
  P().Reiniciar();
  EXPECT_EQ(P().GetNumeroMacros(), 0);
  EXPECT_EQ(P().GetNumeroOptimos(), 0);
  EXPECT_EQ(SintesisVariables().GetNumeroVariables(), 0);
  EXPECT_EQ(P().RutaSintesis, Carpeta.Ruta("Escritorio") + "/Sintesis/");
  EXPECT_EQ(ConfiguracionLotes().Carpeta, P().RutaSintesis);
  // The generation count goes back to its default; the test checks only that 77 is gone.
  EXPECT_NE(Config().GetNumeroGeneraciones(), 77);
  CarpetaEscritorio.clear();
}

// The dyad on the coupler point carries the macro's point: deleting the dyad
// frees its entities one by one through the installed observer.
TEST_F(SintesisProblema_, DeletingTheDyadOfTheMacrosPointForgetsIt) {
  TObservadorPaneles Observador;
  // The observer forwards each entity the tree frees to the problem, which is how the macro and
  // the lists learn of the deletion.
  Observador.OlvidarEntidad = [](TEntidad* E) { SintesisProblema().OlvidarEntidad(E); };
  InstalarObservadorEntidades(&Observador);
  // The dyad is built on the coupler point and solved before the macro takes its point C.
  TDiadaMontada D = Modelo->Montaje.CrearDiadaFija(*Modelo->C);
  Modelo->Resolver(0);
  auto& M = static_cast<TMacroSintesisTrayectoria&>(
      P().AgregarMacro(std::make_unique<TMacroSintesisTrayectoria>()));
  P().AsignarMacroTrayectoria(M, D.C, Objetivo);
  ASSERT_TRUE(M.EstaCompleta());
  // Every entity of the dyad is checked, not only the point the macro uses.
  const TEntidad* Entidades[] = {D.Diada, D.Eslabon0, D.C, D.Eslabon1, D.Pivote};
  int Antes = 0;
  for (const TEntidad* E : Entidades) Antes += RegistrosDe(E);
  ASSERT_GT(Antes, 0);
  Ejecutar();
  ASSERT_TRUE(P().TablasValidas());

  Modelo->Montaje.Arbol.Eliminar(D.Diada->GetNodo());
  EXPECT_EQ(M.GetPuntoMecanismo(), nullptr);
  EXPECT_FALSE(P().MacrosCompletas());
  for (const auto& R : SintesisVariables().Variables)
    for (const TEntidad* E : Entidades) EXPECT_NE(R->Nodo->GetDatos(), E);
  for (const auto& R : M.Variables)
    for (const TEntidad* E : Entidades) EXPECT_NE(R->Nodo->GetDatos(), E);
  EXPECT_FALSE(P().TablasValidas());
  EXPECT_EQ(P().GetNumeroOptimos(), 0);
  // The observer is uninstalled because Observador is local and would otherwise outlive this test.
  InstalarObservadorEntidades(nullptr);
}

}  // namespace

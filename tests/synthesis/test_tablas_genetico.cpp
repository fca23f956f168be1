// The five tables of the differential evolution: their columns for a problem,
// emptying them, reading a stored record, and rebuilding the engine state
// from a record that was loaded rather than run.
#include <string>
#include <tuple>
#include <vector>

#include "EvolucionPrueba.h"

namespace {

using TablasGenetico = PruebaEvolucion;

// One column as the tests see it: its name, field type and required flag; the defaulted equality
// lets EXPECT_EQ compare whole column lists at once.
struct TColumna {
  std::string Nombre;
  TTipoCampo Tipo;
  bool Requerido;
  bool operator==(const TColumna&) const = default;
};

// Reads the fields in index order from 0 to NumeroCampos() - 1, so a column in the wrong place
// fails the comparison just as a wrong name or type would.
std::vector<TColumna> Columnas(const TTablaMemoria& T) {
  std::vector<TColumna> v;
  for (int c = 0; c < T.NumeroCampos(); ++c)
    v.push_back({T.NombreCampo(c), T.TipoCampo(c), T.Requerido(c)});
  return v;
}

// Googletest finds this by argument-dependent lookup to print a column in failure messages; the
// type is shown as its underlying integer.
void PrintTo(const TColumna& c, std::ostream* os) {
  *os << c.Nombre << "/" << static_cast<int>(c.Tipo) << (c.Requerido ? "/req" : "");
}

constexpr TTipoCampo E = TTipoCampo::Entero;
constexpr TTipoCampo R = TTipoCampo::Real;
constexpr TTipoCampo B = TTipoCampo::Booleano;

TEST_F(TablasGenetico, CrearTablasDefinesTheColumnsOfTheProblem) {
  // P = 3 gives the three position columns i1..i3 and d1..d3, and N = 2 gives x1 and x2.
  Dimensionar(3, 10, 2);
  // The first objective has two output parameters, so it takes obj1, po(1)1 and po(1)2; the second
  // has none and takes only obj2, which makes the 4 checked below.
  Objetivo([] { return 0; }).SetNumeroParametros(2);
  Objetivo([] { return 0; });
  // Each restriction adds an integer cr and a real r after the NRF column, so two restrictions
  // give 1 + 2 * 2 = 5 columns.
  Restriccion([](TRestriccionReal&) {});
  Restriccion([](TRestriccionReal&) {});
  TModuloTablasGenetico& T = Modulo();
  // Set to true first so the check below shows that CrearTablas clears the flag.
  T.TablasValidas = true;
  T.CrearTablas();

  EXPECT_FALSE(T.TablasValidas);
  // The position columns are Real, so the record below stores ids through SetReal.
  EXPECT_EQ(Columnas(T.TablaPoblaciones),
            (std::vector<TColumna>{{"ip", E, true}, {"NC", E, true}, {"i1", R, true},
                                   {"i2", R, true}, {"i3", R, true}}));
  EXPECT_EQ(Columnas(T.TablaDominancia),
            (std::vector<TColumna>{{"NDom", E, true}, {"d1", B, true}, {"d2", B, true},
                                   {"d3", B, true}}));
  EXPECT_EQ(Columnas(T.TablaVariables),
            (std::vector<TColumna>{{"i", E, true}, {"gIni", E, true}, {"gFin", E, true},
                                   {"x1", R, true}, {"x2", R, true}}));
  // Unlike the key and count columns of the other tables, none of the objective columns is
  // required.
  EXPECT_EQ(Columnas(T.TablaObjetivos),
            (std::vector<TColumna>{{"obj1", R, false}, {"po(1)1", R, false},
                                   {"po(1)2", R, false}, {"obj2", R, false}}));
  EXPECT_EQ(Columnas(T.TablaRestricciones),
            (std::vector<TColumna>{{"NRF", E, true}, {"cr1", E, false}, {"r1", R, false},
                                   {"cr2", E, false}, {"r2", R, false}}));
  EXPECT_EQ(T.GetNumeroColumnasObjetivos(), 4);
  // Freshly created tables have no rows, so no generation is recorded yet.
  EXPECT_EQ(T.GetNumeroPoblaciones(), 0);
  EXPECT_FALSE(T.EsquemaDistinto());
}

TEST_F(TablasGenetico, VaciarTablasDropsRowsColumnsListsAndValidity) {
  Dimensionar(4, 3, 2);
  Esfera();
  // A real run leaves rows and a non-empty non-dominated list, so the emptying below has something
  // to remove.
  Modulo().Ejecutar();
  ASSERT_TRUE(Modulo().TablasValidas);
  ASSERT_GT(Modulo().ListaNoDominados.GetNumero(), 0);
  Modulo().VaciarTablas();
  TModuloTablasGenetico& T = Modulo();
  EXPECT_FALSE(T.TablasValidas);
  // Each of the five tables must lose its columns as well as its rows.
  for (TTablaMemoria* t : {&T.TablaPoblaciones, &T.TablaDominancia, &T.TablaVariables,
                           &T.TablaObjetivos, &T.TablaRestricciones}) {
    EXPECT_EQ(t->NumeroCampos(), 0) << t->Nombre;
    EXPECT_EQ(t->NumeroFilas(), 0) << t->Nombre;
  }
  EXPECT_EQ(T.ListaNoDominados.GetNumero(), 0);
  EXPECT_EQ(T.ListaNoDominadosAnterior.GetNumero(), 0);
}

// A record written cell by cell, as a load from files leaves it: P = 3, N = 2,
// one objective with one output parameter, one restriction; generation 0
// holds ids 3, 1, 2 and only position 2 (id 1) is non-dominated; id 2 is
// infeasible.
class RegistroCargado : public PruebaEvolucion {
protected:
  void SetUp() override {
    PruebaEvolucion::SetUp();
    Dimensionar(3, 1, 2);
    // The stored obj1 of id 2 is 0.0, not 4.5 + 1.25, so the reads below can only pass by
    // returning stored values.
    Objetivo([] { return x()[0] + x()[1]; }).SetNumeroParametros(1);
    // Id 2 has x1 = 4.5, which this rule counts as one breach, matching its stored cr1 = 1.
    Restriccion([](TRestriccionReal& r) { r.NumeroIncumplimientos = x()[0] > 4 ? 1 : 0; });
    TModuloTablasGenetico& T = Modulo();
    T.CrearTablas();
    const int Ids[] = {3, 1, 2};
    T.TablaPoblaciones.AbrirFila();
    T.TablaDominancia.AbrirFila();
    // Column 0 (ip) is generation 0 and column 1 (NC) is 3.
    T.TablaPoblaciones.SetEntero(1, 0, 0);
    T.TablaPoblaciones.SetEntero(1, 1, 3);
    T.TablaDominancia.SetEntero(1, 0, 1);
    // Position j goes to column 1 + j (i1 is column 2) and to dominance column j; only position 2
    // is flagged.
    for (int j = 1; j <= 3; ++j) {
      T.TablaPoblaciones.SetReal(1, 1 + j, Ids[j - 1]);
      T.TablaDominancia.SetBooleano(1, j, j == 2);
    }
    T.TablaPoblaciones.ConfirmarFila();
    T.TablaDominancia.ConfirmarFila();
    // id: x1, x2, obj1, po(1)1, cr1, r1, NRF
    const std::tuple<double, double, double, double, int, double, int> Filas[] = {
        {0.5, -1.5, -1.0, 7.0, 0, -2.0, 1},
        {4.5, 1.25, 0.0, 8.0, 1, 3.5, 0},
        {2.0, 3.0, 5.0, 9.0, 0, -0.5, 1}};
    for (const auto& [x1, x2, o, p, cr, r, nrf] : Filas) {
      for (TTablaMemoria* t : {&T.TablaVariables, &T.TablaObjetivos, &T.TablaRestricciones})
        t->AbrirFila();
      // The open row is not counted yet, so the tuples get Ids 1, 2 and 3, and each Id is also its
      // row.
      const int Id = T.TablaVariables.NumeroFilas() + 1;
      // Columns 1 and 2 (gIni, gFin) are left unset; x1 and x2 are columns 3 and 4.
      T.TablaVariables.SetEntero(Id, 0, Id);
      T.TablaVariables.SetReal(Id, 3, x1);
      T.TablaVariables.SetReal(Id, 4, x2);
      T.TablaObjetivos.SetReal(Id, 0, o);
      T.TablaObjetivos.SetReal(Id, 1, p);
      T.TablaRestricciones.SetEntero(Id, 0, nrf);
      T.TablaRestricciones.SetEntero(Id, 1, cr);
      T.TablaRestricciones.SetReal(Id, 2, r);
      for (TTablaMemoria* t : {&T.TablaVariables, &T.TablaObjetivos, &T.TablaRestricciones})
        t->ConfirmarFila();
    }
  }
};

TEST_F(RegistroCargado, TheReadingOperationsGiveTheStoredValues) {
  TModuloTablasGenetico& T = Modulo();
  EXPECT_EQ(T.GetNumeroPoblaciones(), 1);
  // Positions are 1-based: position 1 holds id 3 and position 3 holds id 2.
  EXPECT_EQ(T.GetIdIndividuo(0, 1), 3);
  EXPECT_EQ(T.GetIdIndividuo(0, 3), 2);
  EXPECT_FALSE(T.EsDominante(0, 1));
  EXPECT_TRUE(T.EsDominante(0, 2));
  EXPECT_TRUE(T.EsFactible(1));
  EXPECT_FALSE(T.EsFactible(2));
  EXPECT_EQ(T.GetValorVariable(2, 1), 4.5L);
  EXPECT_EQ(T.GetValorVariable(3, 2), 3.0L);
  EXPECT_EQ(T.GetValorObjetivo(3, 1), 5.0L);
  // Objective column 2 for id 3 is po(1)1, which holds 9.0.
  EXPECT_EQ(T.GetValorObjetivo(3, 2), 9.0L);  // its output parameter
  EXPECT_EQ(T.GetIncumplimientos(2, 1), 1);
  EXPECT_EQ(T.GetValorRestriccion(2, 1), 3.5L);
  // Copies the stored variables of id 2 into the vector that x() reads.
  T.CargarIndividuo(2);
  EXPECT_EQ(x()[0], 4.5L);
  EXPECT_EQ(x()[1], 1.25L);
}

TEST_F(RegistroCargado, ReconstruirEstadoRebuildsPopulationListAndPermutation) {
  TModuloTablasGenetico& T = Modulo();
  T.ReconstruirEstado();
  ASSERT_EQ(T.Poblacion.size(), 3u);
  // Positions hold ids 3, 1, 2.
  EXPECT_EQ(T.Poblacion[0], (std::vector<Real>{2.0L, 3.0L}));
  EXPECT_EQ(T.Poblacion[1], (std::vector<Real>{0.5L, -1.5L}));
  EXPECT_EQ(T.Poblacion[2], (std::vector<Real>{4.5L, 1.25L}));
  ASSERT_EQ(T.ListaNoDominados.GetNumero(), 1);
  // The value is the 1-based position flagged in d2, not the id 1 that sits there.
  EXPECT_EQ(T.ListaNoDominados.GetValor(0), 2);
  EXPECT_EQ(T.Permutacion, (TPermutacion{0, 1, 2}));
}

TEST_F(RegistroCargado, ALoadedRecordContinuesWithoutAnExplicitRebuild) {
  TModuloTablasGenetico& T = Modulo();
  // Marks the hand-written record as valid, so Ejecutar continues from it.
  T.TablasValidas = true;
  T.Ejecutar();
  ASSERT_EQ(T.GetNumeroPoblaciones(), 2);
  // With G = 1 the run appends one population row, whose ip is 1.
  EXPECT_EQ(T.TablaPoblaciones.GetEntero(2, 0), 1);
  EXPECT_EQ(T.Poblacion.size(), 3u);
  EsperarConsistentes();
  // The loaded individuals keep their values; the run appended after them.
  EXPECT_EQ(T.GetValorVariable(1, 1), 0.5L);
  EXPECT_GE(T.TablaVariables.NumeroFilas(), 3);
}

}  // namespace

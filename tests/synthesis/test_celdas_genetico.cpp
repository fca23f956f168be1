// What the tables window shows in each cell, and what a click selects, over
// the reference run (P = 4, G = 2, f = x1^2 + x2^2, seed 0).
#include <gtest/gtest.h>

#include <cmath>

#include "EvolucionPrueba.h"
#include "UnEnganchesSintesis.h"

namespace {

using P = TPestanaTablas;
using I = TInformacionPoblacion;

class CeldasGenetico : public PruebaEvolucion {
protected:
  void SetUp() override {
    PruebaEvolucion::SetUp();
    Dimensionar(4, 2, 2);
    Esfera();
    Modulo().Ejecutar();
  }
  void TearDown() override {
    // The hooks are cleared because a test installs lambdas that capture its local counters by
    // reference; if they were left, a later refresh would call into a finished test's frame.
    EnganchesSintesis() = {};
    PruebaEvolucion::TearDown();
  }
  // Celda defaults to Indices mode and index 1, so most checks give only the tab, row and column.
  static TEstadoCelda Celda(P Pestana, int Fila, int Columna, I Modo = I::Indices, int k = 1) {
    return Modulo().EstadoCelda(Pestana, Fila, Columna, Modo, k);
  }
};

}  // namespace

// In Poblaciones, column j+1 shows the id at position j, so column 4 is position 3; its green
// marks a dominant individual, as in the restriction test's color rule below.
TEST_F(CeldasGenetico, PopulationRowOfGenerationZero) {
  struct Caso {
    int columna;
    std::uint32_t color;
    TFuenteCelda fuente;
    const char* texto;
  };
  const Caso casos[] = {
      {0, ColorCeldaBlanco, TFuenteCelda::Negrita, "Inicial"},
      {1, ColorCeldaBlanco, TFuenteCelda::Negrita, "4"},
      {2, ColorCeldaBlanco, TFuenteCelda::Normal, "1"},
      {3, ColorCeldaBlanco, TFuenteCelda::Normal, "2"},
      {4, ColorCeldaVerde, TFuenteCelda::Normal, "3"},
      {5, ColorCeldaBlanco, TFuenteCelda::Normal, "4"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.columna);
    const TEstadoCelda e = Celda(P::Poblaciones, 0, c.columna);
    EXPECT_EQ(e.Color, c.color);
    EXPECT_EQ(e.Fuente, c.fuente);
    EXPECT_EQ(e.Texto, c.texto);
  }
  // Row 1 is generation 1: column 0 now shows its number, and its column 1 differs from generation
  // zero's 4.
  EXPECT_EQ(Celda(P::Poblaciones, 1, 0).Texto, "1");
  EXPECT_EQ(Celda(P::Poblaciones, 1, 1).Texto, "3");
}

TEST_F(CeldasGenetico, PopulationCellTextFollowsTheCombo) {
  // Generation 1, position 3 holds id 3: x = (2.270787328016013, -1.7165441857650876).
  struct Caso {
    I modo;
    const char* texto;
  };
  const Caso casos[] = {{I::Indices, "3"},
                        {I::Dominancia, "True"},
                        {I::Variable, "2.27079"},
                        {I::Objetivo, "8.10300"}};
  // Variable and Objetivo show five decimals: x1 rounds to 2.27079, and 2.270787² + 1.716544² ≈
  // 5.156474 + 2.946524 = 8.102998, which is shown as 8.10300.
  for (const Caso& c : casos) EXPECT_EQ(Celda(P::Poblaciones, 1, 4, c.modo, 1).Texto, c.texto);
  // The index k chooses the variable, so k = 2 shows x2.
  EXPECT_EQ(Celda(P::Poblaciones, 1, 4, I::Variable, 2).Texto, "-1.71654");
  EXPECT_EQ(Celda(P::Poblaciones, 1, 2, I::Dominancia).Texto, "False");
}

TEST_F(CeldasGenetico, DominanceVariablesAndObjectives) {
  EXPECT_EQ(Celda(P::Dominancia, 0, 3).Color, ColorCeldaVerde);
  EXPECT_EQ(Celda(P::Dominancia, 0, 3).Texto, "True");
  EXPECT_EQ(Celda(P::Dominancia, 0, 1).Color, ColorCeldaBlanco);
  EXPECT_EQ(Celda(P::Dominancia, 0, 1).Texto, "False");
  EXPECT_EQ(Celda(P::Dominancia, 0, 0).Texto, "1");
  // Unlike Variables' bold id column, this first column keeps its font.
  EXPECT_EQ(Celda(P::Dominancia, 0, 0).Fuente, TFuenteCelda::SinCambio);

  // Whole values also show five decimals.
  EXPECT_EQ(Celda(P::Variables, 0, 3).Texto, "5.00000");
  EXPECT_EQ(Celda(P::Variables, 0, 4).Texto, "4.68620");
  EXPECT_EQ(Celda(P::Variables, 0, 0).Texto, "1");
  EXPECT_EQ(Celda(P::Variables, 0, 0).Fuente, TFuenteCelda::Negrita);
  EXPECT_EQ(Celda(P::Variables, 0, 3).Fuente, TFuenteCelda::Normal);

  TTablaMemoria& O = Modulo().TablaObjetivos;
  // Objectives are written straight into the table; a NAN objective shows as dashes on white
  // rather than as a formatted number.
  O.SetReal(1, 0, -3.610484672244638);
  O.SetReal(2, 0, NAN);
  EXPECT_EQ(Celda(P::Objetivos, 0, 0).Texto, "-3.61048");
  EXPECT_EQ(Celda(P::Objetivos, 1, 0).Texto, "- - - - -");
  EXPECT_EQ(Celda(P::Objetivos, 1, 0).Color, ColorCeldaBlanco);
}

TEST_F(CeldasGenetico, AClickLoadsEvaluatesAndRefreshesOnce) {
  int aplicados = 0, evaluados = 0, refrescos = 0, variables = 0;
  Modulo().OnAplicarIndividuo = [&] { ++aplicados; };
  Modulo().OnEvaluarBloques = [&] { ++evaluados; };
  EnganchesSintesis().Refrescar = [&] { ++refrescos; };
  EnganchesSintesis().RefrescarVentanaVariables = [&] { ++variables; };

  // Row 1, column 5 holds id 7, which SeleccionarCelda returns and makes the selected individual.
  EXPECT_EQ(Modulo().SeleccionarCelda(P::Poblaciones, 1, 5), 7);  // row 1, column i4
  EXPECT_EQ(aplicados, 1);
  EXPECT_EQ(evaluados, 1);
  EXPECT_EQ(refrescos, 1);
  EXPECT_EQ(variables, 1);
  EXPECT_EQ(Modulo().IndividuoSeleccionado, 7);
  // The problem's variables equal the table's values for id 7, so the click loaded that
  // individual.
  for (int k = 1; k <= 2; ++k) EXPECT_EQ(x()[k - 1], Modulo().GetValorVariable(7, k));

  struct Caso {
    P pestana;
    int fila, columna, id;
  };
  const Caso casos[] = {
      {P::Dominancia, 2, 3, 8}, {P::Variables, 4, 0, 5},   {P::Objetivos, 8, 0, 9},
      {P::Restricciones, 1, 0, 2}, {P::Poblaciones, 2, 1, 0}, {P::Dominancia, 1, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.id);
    // The selection is reset to 1 so that a cell yielding id 0 is seen to leave it unchanged; such
    // clicks refresh nothing.
    Modulo().IndividuoSeleccionado = 1;
    const int antes = refrescos;
    EXPECT_EQ(Modulo().SeleccionarCelda(c.pestana, c.fila, c.columna), c.id);
    EXPECT_EQ(refrescos - antes, c.id == 0 ? 0 : 1);
    EXPECT_EQ(Modulo().IndividuoSeleccionado, c.id == 0 ? 1 : c.id);
  }
}

// With no restrictions, their tab cannot be chosen and their index range is 0; Indices mode has no
// index.
TEST_F(CeldasGenetico, TabsAndIndexRangesFollowTheProblem) {
  EXPECT_FALSE(Modulo().PestanaSeleccionable(P::Restricciones));  // R = 0
  EXPECT_TRUE(Modulo().PestanaSeleccionable(P::Objetivos));
  EXPECT_EQ(Modulo().MaximoIndice(I::Variable), 2);
  EXPECT_EQ(Modulo().MaximoIndice(I::Objetivo), 1);
  EXPECT_EQ(Modulo().MaximoIndice(I::Restriccion), 0);
  EXPECT_EQ(Modulo().MaximoIndice(I::Indices), 0);
}

namespace {

// One restriction, violated once when x1 > 0.
class CeldasRestriccion : public PruebaEvolucion {
protected:
  void SetUp() override {
    PruebaEvolucion::SetUp();
    Dimensionar(6, 3, 2);
    Esfera();
    // The value is x1 and the restriction counts one violation when x1 > 0, so the loops below
    // recompute each individual's compliance from its first variable.
    Restriccion([](TRestriccionReal& r) {
      r.Valor = x()[0];
      r.NumeroIncumplimientos = x()[0] > 0 ? 1 : 0;
    });
    Modulo().Ejecutar();
  }
};

}  // namespace

TEST_F(CeldasRestriccion, ViolatedRestrictionsAreRedAndNotBold) {
  TModuloTablasGenetico& T = Modulo();
  int rojos = 0;
  // Restricciones rows hold ids from 1 at table row Id - 1.
  for (int Id = 1; Id <= T.TablaVariables.NumeroFilas(); ++Id) {
    SCOPED_TRACE(Id);
    const bool cumple = T.GetValorVariable(Id, 1) <= 0;
    rojos += cumple ? 0 : 1;
    const TEstadoCelda nrf = T.EstadoCelda(P::Restricciones, Id - 1, 0, I::Indices, 1);
    EXPECT_EQ(nrf.Fuente, cumple ? TFuenteCelda::Negrita : TFuenteCelda::Normal);
    EXPECT_EQ(nrf.Texto, cumple ? "1" : "0");
    for (int c = 1; c <= 2; ++c) {
      const TEstadoCelda e = T.EstadoCelda(P::Restricciones, Id - 1, c, I::Indices, 1);
      EXPECT_EQ(e.Color, cumple ? ColorCeldaBlanco : ColorCeldaRojo);
    }
    // Column 1 shows the count of violations, 0 or 1.
    EXPECT_EQ(T.EstadoCelda(P::Restricciones, Id - 1, 1, I::Indices, 1).Texto, cumple ? "0" : "1");
  }
  // At least one violating individual must exist, or the red branch above is never tested.
  EXPECT_GT(rojos, 0);
  EXPECT_TRUE(T.PestanaSeleccionable(P::Restricciones));
  EXPECT_EQ(T.MaximoIndice(I::Restriccion), 1);
  // In Objetivo mode, a dominant individual's green overrides compliance, and a violating
  // individual's objective text is left empty.
  for (int j = 1; j <= 6; ++j) {
    const int Id = T.GetIdIndividuo(0, j);
    const TEstadoCelda e = T.EstadoCelda(P::Poblaciones, 0, j + 1, I::Objetivo, 1);
    const bool cumple = T.GetValorVariable(Id, 1) <= 0;
    const std::uint32_t color =
        T.EsDominante(0, j) ? ColorCeldaVerde : cumple ? ColorCeldaBlanco : ColorCeldaRojo;
    EXPECT_EQ(e.Color, color);
    EXPECT_EQ(e.Texto.empty(), !cumple);
  }
}

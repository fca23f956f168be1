// The editing toolbar's rule: which buttons a selection enables, what mode 4
// leaves, and which dyad bar shows.
#include <gtest/gtest.h>

#include <set>

#include "UnBotonesEditor.h"
#include "UnCodigoEntidad.h"

namespace {

// Gathers the indices of the enabled buttons, from 0 to NumeroBotonesEditor - 1, into an ordered
// set, so each case compares as a whole and a failure prints both sets.
std::set<int> Habilitados(const TEstadoBotonesEditor& E) {
  std::set<int> S;
  for (int b = 0; b < NumeroBotonesEditor; ++b)
    if (E.Habilitado[static_cast<std::size_t>(b)]) S.insert(b);
  return S;
}

// The seven fixed-dyad buttons enabled by both point selections, classes 1 and 2; each of those
// two cases adds its own moving-dyad buttons to this set.
const std::set<int> FijosDePunto = {beDiada4BarrasFija,     beDiadaBielaManivelaFija,
                                    beDiadaDeslizaderaFija, beDiadaInversion3Fija,
                                    beDiadaInversion4Fija,  beDiadaMuelleFijo,
                                    beDiadaAmortiguadorFijo};

// A is taken by value, so FijosDePunto stays unchanged, and a button named in both sets appears
// once in the result.
std::set<int> Union(std::set<int> A, const std::set<int>& B) {
  A.insert(B.begin(), B.end());
  return A;
}

}  // namespace

// Code 0, and codes that are not a point, a moving slider, a bar or an eccentricity, give class 0,
// which the next test shows enables no button.
TEST(BotonesEditor, TheSelectedKindGivesItsClass) {
  const struct {
    int Codigo;
    int Clase;
  } Casos[] = {
      {0, 0},
      {codigoPuntoAsociado, 2},
      {codigoPuntoExtremo, 1},
      {codigoPuntoExtremoExcentricidad, 1},
      {codigoDeslizaderaMovil, 3},
      {codigoBarra, 4},
      {codigoExcentricidad, 4},
      {codigoApoyo, 0},
      {codigoPuntoFijo, 0},
      {codigoDeslizaderaFija, 0},
      {codigoMuelle, 0},
      {codigoMec4Barras, 0},
      {codigoDiada4BarrasMovil, 0},
      {codigoReferenciaPunto, 0},
  };
  // The code is streamed so a failure names its row.
  for (const auto& c : Casos) EXPECT_EQ(ClaseSeleccion(c.Codigo), c.Clase) << c.Codigo;
}

TEST(BotonesEditor, EachSelectionEnablesItsButtons) {
  const struct {
    const char* Caso;
    int Clase;
    // In mode 4 only the pressed button can stay enabled, and only when the class on its own would
    // enable it; Pulsado is -1 in every case outside mode 4.
    bool Modo4;
    int Pulsado;
    // This is the whole enabled set, so an extra button fails a case just as a missing one does.
    std::set<int> Esperados;
  } Casos[] = {
      {"nothing", 0, false, -1, {}},
      {"a bar", 4, false, -1,
       {bePuntoAcoplador, beDiadaBielaDeslizanteFija, beDiadaBielaManivelaMovil}},
      {"a moving slider", 3, false, -1, {bePuntoAcoplador}},
      {"an end point", 1, false, -1,
       Union(FijosDePunto, {beDiada4BarrasMovil, beDiadaBielaManivelaMovil, beDiadaInversion23Movil,
                            beDiadaMuelleMovil, beDiadaAmortiguadorMovil})},
      {"a coupler point", 2, false, -1,
       Union(FijosDePunto,
             {bePuntoAcoplador, beDiada4BarrasMovil, beDiadaBielaManivelaMovil,
              beDiadaInversion23Movil, beDiadaInversion4Movil, beDiadaMuelleMovil,
              beDiadaAmortiguadorMovil})},
      {"mode 4 on an end point", 1, true, beDiada4BarrasMovil, {beDiada4BarrasMovil}},
      {"mode 4 on a coupler point", 2, true, beDiadaInversion4Movil, {beDiadaInversion4Movil}},
      // The button that is down stays off when the selection no longer allows it.
      {"mode 4 with nothing given out", 0, true, beDiada4BarrasMovil, {}},
  };
  // Each case runs once with the fixed bar shown and once with the moving bar shown: the enabled
  // set must not change, and exactly one bar, the one Fijos picks, is visible.
  for (const auto& c : Casos)
    for (bool Fijos : {true, false}) {
      const TEstadoBotonesEditor E = EstadoBotonesEditor(c.Clase, c.Modo4, c.Pulsado, Fijos);
      EXPECT_EQ(Habilitados(E), c.Esperados) << c.Caso;
      EXPECT_EQ(E.FijosVisible, Fijos) << c.Caso;
      EXPECT_EQ(E.MovilesVisible, !Fijos) << c.Caso;
    }
}

TEST(BotonesEditor, TheTableNamesEachButtonAndItsDyad) {
  const struct {
    int Boton;
    const char* Nombre;
    int Codigo;
  } Casos[] = {
      {bePuntoAcoplador, "BotonPuntoAcoplador", 0},
      {beDiada4BarrasFija, "BotonDiada4BarrasFija", 25},
      {beDiadaBielaDeslizanteFija, "BotonDiadaBielaDeslizanteFija", 26},
      {beDiadaBielaManivelaFija, "BotonDiadaBielaManivelaFija", 27},
      {beDiadaDeslizaderaFija, "BotonDiadaDeslizaderaFija", 28},
      {beDiadaInversion3Fija, "BotonDiadaInversion3Fija", 29},
      {beDiadaInversion4Fija, "BotonDiadaInversion4Fija", 30},
      {beDiadaMuelleFijo, "BotonDiadaMuelleFijo", 36},
      {beDiadaAmortiguadorFijo, "BotonDiadaAmortiguadorFijo", 38},
      {beDiada4BarrasMovil, "BotonDiada4BarrasMovil", 31},
      {beDiadaBielaManivelaMovil, "BotonDiadaBielaManivelaMovil", 32},
      {beDiadaInversion23Movil, "BotonDiadaInversion23Movil", 33},
      {beDiadaInversion4Movil, "BotonDiadaInversion4Movil", 34},
      {beDiadaMuelleMovil, "BotonDiadaMuelleMovil", 35},
      {beDiadaAmortiguadorMovil, "BotonDiadaAmortiguadorMovil", 37},
  };
  // The button's own fixed and moving predicates must answer as the code predicates do for its
  // row's Codigo, so the table and the code predicates cannot disagree for any listed button,
  // bePuntoAcoplador with code 0 included.
  for (const auto& c : Casos) {
    EXPECT_STREQ(FilaBotonEditor(c.Boton).Nombre, c.Nombre);
    EXPECT_EQ(FilaBotonEditor(c.Boton).Codigo, c.Codigo) << c.Nombre;
    EXPECT_EQ(EsBotonMovil(c.Boton), EsCodigoDiadaMovil(c.Codigo)) << c.Nombre;
    EXPECT_EQ(EsBotonFijo(c.Boton), EsCodigoDiadaFija(c.Codigo)) << c.Nombre;
  }
}

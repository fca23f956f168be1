// The layer table, the layers of each entity kind with their icons, and the
// tabs each view offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "UnCapasEntidad.h"
#include "UnCodigoEntidad.h"
#include "UnTablaCapas.h"

namespace {

// Converts each layer to its number so the expected lists can be written as plain integers; the
// order returned by CapasDeCodigo is kept, so the comparisons below check order as well as
// membership.
std::vector<int> Numeros(const std::vector<TCapaGrafica>& Capas) {
  return std::vector<int>(Capas.begin(), Capas.end());
}

}  // namespace

// Checks every layer's default visibility against a hand-written list: a layer is visible exactly
// when its number is in the set.
TEST(TablaCapas, ShownAfterResetAreExactlyTheLayersMarkedYes) {
  // The 66 layers the table marks "yes", transcribed by number.
  const std::set<int> Si = {1,   2,   3,   4,   20,  21,  22,  23,  25,  29,  30,  31,  32,  33,
                            34,  48,  49,  50,  51,  52,  54,  55,  56,  57,  58,  59,  60,  61,
                            62,  63,  64,  65,  69,  70,  71,  73,  74,  75,  77,  78,  79,  81,
                            82,  87,  88,  89,  90,  91,  92,  93,  95,  96,  97,  98,  99,  100,
                            102, 103, 104, 105, 106, 107, 109, 110, 113, 114};
  // A set drops duplicates, so a number typed twice or left out shows up here as a wrong count
  // before any per-layer check runs.
  ASSERT_EQ(Si.size(), 66u);
  // Every layer from 0 to NumeroCapas - 1 is checked, so any layer missing from the set must
  // default to hidden; streaming c names the failing layer.
  for (int c = 0; c < NumeroCapas; ++c)
    EXPECT_EQ(VisibilidadPorDefecto[static_cast<std::size_t>(c)], Si.count(c) == 1) << c;
}

// Rebuilds the set of parents from PadreCapa and checks that it matches the declared grouping
// layers.
TEST(TablaCapas, GroupingLayersAreTheParentsAndParentsComeFirstInTheirTab) {
  std::set<int> Padres;
  for (int c = 0; c < NumeroCapas; ++c) {
    const int P = PadreCapa(static_cast<TCapaGrafica>(c));
    // A negative parent marks a root layer, which has no node to hang under.
    if (P < 0) continue;
    Padres.insert(P);
    // A sub-layer is built under a node that already exists, in its tab.
    EXPECT_LT(P, c);
    // A parent in another tab would place the child's node in a tree where its parent is not
    // shown.
    EXPECT_EQ(SolapaCapa(static_cast<TCapaGrafica>(P)), SolapaCapa(static_cast<TCapaGrafica>(c)));
  }
  // The declared grouping list must equal exactly the layers that have children, so a group with
  // no children, or a parent left out of the list, fails here.
  const std::set<int> Agrupadoras(CapasAgrupadoras.begin(), CapasAgrupadoras.end());
  EXPECT_EQ(Agrupadoras, Padres);
  EXPECT_EQ(Agrupadoras.size(), 28u);
  EXPECT_TRUE(EsCapaAgrupadora(cgEscala));
  EXPECT_FALSE(EsCapaAgrupadora(cgEslabones));
  // Keys are unique: each is one line of both file sections.
  std::set<std::string_view> Claves(ClavesCapas.begin(), ClavesCapas.end());
  // Building a set collapses repeated keys, so a duplicate key gives fewer than 115 entries.
  EXPECT_EQ(Claves.size(), 115u);
}

// Spot-checks whole rows: tab, parent (-1 for a root), title, key and colour; root keys start with
// "FG." and sub-layer keys with "SubFG.".
TEST(TablaCapas, RowsSampled) {
  const struct {
    TCapaGrafica Capa;
    TSolapaCapas Solapa;
    int Padre;
    const char* Titulo;
    const char* Clave;
    int Color;
  } Casos[] = {
      {cgSistemasReferencia, solapaVarios, -1, "Sistemas de Referencia", "FG.SistemasReferencia", 0},
      {cgFormas, solapaGeometria, -1, "Formas", "FG.Formas", 37},
      {cgRadiosInstantaneos, solapaCinematica, -1, "Radios Instantaneos", "FG.RadiosInstantaneos", 11},
      {cgLeyendasCIs, solapaVarios, 3, "CIR's y CIG's", "SubFG.LeyendasCIs", 0},
      {cgErrorGlobal, solapaSintesis, 45, "Global", "SubFG.ErrorGlobal", 16},
      {cgFuerzasInternasPuntos, solapaDinamica, 56, "de Puntos", "SubFG.FuerzasInternasPuntos", 24},
      {cgHodografasVel, solapaCurvas, -1, "Hodógrafas", "FG.HodografasVel", 1},
      {cgVectoresAbsolutosAceleracionesComponentes, solapaPoligonos, 106, "Componentes",
       "SubFG.VectoresAbsolutosAceleracionesComponentes", 12},
      {cgPoligonosFuerzasEslabones, solapaPoligonos, 112, "de Eslabones",
       "SubFG.PoligonosFuerzasEslabones", 24},
  };
  for (const auto& C : Casos) {
    // The key labels each failing row, because the cases are checked in a loop.
    SCOPED_TRACE(C.Clave);
    EXPECT_EQ(SolapaCapa(C.Capa), C.Solapa);
    EXPECT_EQ(PadreCapa(C.Capa), C.Padre);
    EXPECT_EQ(TablaCapas[C.Capa].Titulo, C.Titulo);
    EXPECT_EQ(ClavesCapas[C.Capa], C.Clave);
    EXPECT_EQ(TablaCapas[C.Capa].Color, C.Color);
  }
}

// Walks the layers in number order and keeps the roots of the geometry tab, so the expected vector
// fixes both which roots there are and their order.
TEST(TablaCapas, GeometryTabRootsInOrder) {
  std::vector<std::string_view> Raices;
  for (int c = 0; c < NumeroCapas; ++c)
    if (SolapaCapa(static_cast<TCapaGrafica>(c)) == solapaGeometria && PadreCapa(static_cast<TCapaGrafica>(c)) < 0)
      Raices.push_back(TablaCapas[static_cast<std::size_t>(c)].Titulo);
  EXPECT_EQ(Raices, (std::vector<std::string_view>{"Elementos Fijos", "Eslabones", "Formas",
                                                   "Puntos", "Elementos Dinámicos"}));
  EXPECT_EQ(TitulosSolapas[solapaCurvas], "C&urvas");
}

// Within the Cuatro pattern, the flags follow the tab order written above it.
TEST(TablaCapas, TabsOfferedByView) {
  using V = TVistaPizarra;
  // Geometría, Varios, Cinemática, Dinámica, Curvas, Síntesis, Polígonos.
  const std::array<bool, NumeroSolapas> Cuatro = {true, true, true, true, false, false, false};
  // ConCurvas differs from Cuatro only in the Curvas tab; in these cases, only the cycle view with
  // the cycle flag set gets it.
  std::array<bool, NumeroSolapas> ConCurvas = Cuatro;
  ConCurvas[solapaCurvas] = true;
  const struct {
    V Vista;
    bool Ciclo;
    std::array<bool, NumeroSolapas> Solapas;
  } Casos[] = {
      {V::vistaEditor, false, Cuatro},     {V::vistaEditor, true, Cuatro},
      {V::vistaCiclo, false, Cuatro},      {V::vistaCiclo, true, ConCurvas},
      {V::vistaDiagramas, true, Cuatro},   {V::vistaPoligonos, true, Cuatro},
      {V::vistaSintesis, true, Cuatro},    {V::vistaFuncion, true, Cuatro},
  };
  for (const auto& C : Casos) {
    // Encodes the view number times ten plus the flag, so view 3 with the flag traces as 31.
    SCOPED_TRACE(static_cast<int>(C.Vista) * 10 + C.Ciclo);
    EXPECT_EQ(SolapasOfrecidasVista(C.Vista, C.Ciclo), C.Solapas);
  }
}

// The layer list depends on the group as well as the kind: codigoDeslizaderaFija gets seven layers
// in one group and nineteen in the other, and some group kinds have none.
TEST(CapasEntidad, LayersOfEachKind) {
  const struct {
    int Codigo;
    int Grupo;
    std::vector<int> Capas;
  } Casos[] = {
      {codigoBarra, codigoMec4Barras,
       {4, 5, 16, 17, 18, 19, 50, 53, 54, 55, 58, 59, 61, 62, 74, 75, 78, 79, 82, 97, 98, 100, 104,
        105, 110, 111, 114}},
      {codigoExcentricidad, codigoMecBielaManivela, {5}},
      {codigoRecta, codigoMecBielaManivela, {2, 11, 83}},
      {codigoDeslizaderaMovil, codigoMecBielaManivela,
       {4, 5, 13, 14, 16, 17, 18, 19, 50, 53, 54, 55, 58, 59, 61, 62, 63, 74, 75, 78, 79, 82, 97,
        98, 99, 100, 104, 105, 107, 108, 110, 111, 114}},
      {codigoDeslizaderaFija, codigoDiadaDeslizaderaFija, {2, 4, 5, 13, 14, 50, 63}},
      {codigoDeslizaderaFija, codigoDiadaInversion4Movil,
       {4, 5, 13, 14, 19, 50, 53, 54, 55, 58, 59, 61, 62, 63, 74, 75, 78, 79, 82}},
      {codigoApoyoDeslizante, codigoMecDeslizadera, {11, 13, 14, 20, 49, 57, 63, 64, 65, 81, 83}},
      {codigoApoyo, codigoMec4Barras, {2, 11, 13, 14, 20, 49, 57, 63, 64, 65, 81, 83}},
      {codigoPuntoFijo, codigoDiadaMuelleFija, {2, 13, 14, 20, 49, 63, 64, 65}},
      {codigoPuntoExtremo, codigoMec4Barras,
       {6, 8, 13, 14, 20, 49, 59, 60, 63, 64, 65, 66, 67, 69, 70, 71, 73, 77, 96, 99, 103, 107, 108,
        113}},
      {codigoPuntoExtremoExcentricidad, codigoMecBielaManivela,
       {6, 8, 13, 14, 20, 49, 59, 60, 63, 64, 65, 66, 67, 69, 70, 71, 73, 77, 96, 99, 103, 107,
        108}},
      {codigoPuntoAsociado, codigoMec4Barras,
       {6, 8, 13, 14, 20, 49, 57, 59, 60, 63, 64, 65, 66, 67, 69, 70, 71, 73, 77, 90, 93, 96, 98, 99,
        100, 103, 105, 107, 108, 110, 111, 113}},
      {codigoMuelle, codigoDiadaMuelleMovil, {21, 60, 84}},
      {codigoAmortiguador, codigoDiadaAmortiguadorFija, {21, 60, 84}},
      {codigoMec4Barras, codigoMec4Barras, {89, 92}},
      {codigoDiadaInversion4Movil, codigoDiadaInversion4Movil, {89, 92}},
      {codigoDiadaMuelleMovil, codigoDiadaMuelleMovil, {}},
      {codigoDiadaAmortiguadorFija, codigoDiadaAmortiguadorFija, {}},
      {codigoReferenciaPunto, codigoMec4Barras, {}},
  };
  for (const auto& C : Casos) {
    // Combines the kind code times one hundred with the group, so a failure names both.
    SCOPED_TRACE(C.Codigo * 100 + C.Grupo);
    EXPECT_EQ(Numeros(CapasDeCodigo(C.Codigo, C.Grupo)), C.Capas);
  }
}

// The group can change the icon, as for codigoDeslizaderaFija (28 against 27); kinds without an
// icon return -1.
TEST(CapasEntidad, IconsOfEachKind) {
  const struct {
    int Codigo;
    int Grupo;
    int Icono;
  } Casos[] = {
      {codigoBarra, 19, 24},          {codigoExcentricidad, 20, 25},
      {codigoRecta, 20, 26},          {codigoDeslizaderaMovil, 20, 27},
      {codigoDeslizaderaFija, 28, 28}, {codigoDeslizaderaFija, codigoDiadaInversion4Movil, 27},
      {codigoApoyoDeslizante, 21, 30}, {codigoApoyo, 19, 30},
      {codigoPuntoFijo, 36, 29},      {codigoPuntoExtremo, 19, 31},
      {codigoPuntoExtremoExcentricidad, 20, 32}, {codigoPuntoAsociado, 19, 33},
      {codigoMuelle, 35, 34},         {codigoAmortiguador, 37, 35},
      {codigoMec4Barras, 19, 18},     {codigoDiada4BarrasMovil, 31, 18},
      {codigoDiadaMuelleMovil, 35, -1}, {codigoReferenciaEslabon, 19, -1},
  };
  // Streaming the kind code identifies which case failed.
  for (const auto& C : Casos) EXPECT_EQ(IconoCodigo(C.Codigo, C.Grupo), C.Icono) << C.Codigo;
}

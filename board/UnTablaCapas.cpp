/*
 * Builds the layer table's derived data and lookups from the single row table FilasCapas. The
 * three column arrays are filled from those rows by Columna during static initialization.
 * SolapaCapa and PadreCapa read single rows through a bounds-checked lookup. The grouping list is
 * kept by hand beside the rows. EsCapaPoligono relies on the enum's numbering, and the offered
 * tabs depend only on the view and on whether a cycle has been computed.
 */
#include "UnTablaCapas.h"

#include <algorithm>

// Indexed by TSolapaCapas, so the order must match that enum: solapaCurvas (4) picks "C&urvas" and
// solapaPoligonos (6) picks "Polígonos".
const std::array<std::string_view, NumeroSolapas> TitulosSolapas = {
    "&Geometría", "&Varios", "&Cinemática", "&Dinámica", "C&urvas", "Síntesis", "Polígonos",
};

// Icons: 0 axes, 1 scale bar, 2 legend, 3 bar, 4 shape, 5 point, 6 spring,
// 7 ground, 8 position, 9 velocity, 10 acceleration, 11 angular motion,
// 12 instant centre, 13 force, 14 torque, 15 curve, 16 polygon, 17 synthesis,
// 19 loop equation, 20 radius, 21 centre of gravity, 22 Kennedy line,
// 23 reaction (18 and 24.. are the entity kinds').
// clang-format off
const std::array<TFilaCapa, NumeroCapas> FilasCapas = {{
    {solapaVarios, -1, {"Sistemas de Referencia", colorBlack, 0}, "FG.SistemasReferencia", false},  // 0
    {solapaVarios, -1, {"Escalas Gráficas", colorBlack, 1}, "FG.Escala", true},  // 1
    {solapaGeometria, -1, {"Elementos Fijos", colorBlack, 7}, "FG.Fijas", true},  // 2
    {solapaVarios, -1, {"Leyendas", colorBlack, 2}, "FG.Leyendas", true},  // 3
    {solapaGeometria, -1, {"Eslabones", colorBlack, 3}, "FG.Eslabones", true},  // 4
    {solapaGeometria, -1, {"Formas", colorPaleBlue, 4}, "FG.Formas", false},  // 5
    {solapaCinematica, -1, {"Radios Instantaneos", colorGreen, 20}, "FG.RadiosInstantaneos", false},  // 6
    {solapaCinematica, -1, {"CIR", colorBlack, 12}, "FG.CIRs", false},  // 7
    {solapaCinematica, -1, {"CIG", colorBlack, 12}, "FG.CIGs", false},  // 8
    {solapaDinamica, -1, {"Acción Equilibrante", colorOrange, 14}, "FG.AccionEquilibrante", false},  // 9
    {solapaDinamica, -1, {"Fuerzas", colorBlack, 13}, "FG.Fuerzas", false},  // 10
    {solapaDinamica, -1, {"Reacciones", colorPurple, 23}, "FG.Reacciones", false},  // 11
    {solapaDinamica, -1, {"Pares", colorBlack, 14}, "FG.Pares", false},  // 12
    {solapaCinematica, -1, {"Posiciones", colorGreen, 8}, "FG.Posiciones", false},  // 13
    {solapaCinematica, -1, {"Velocidades", colorMaroon, 9}, "FG.Velocidades", false},  // 14
    {solapaCinematica, -1, {"Aceleraciones", colorBlack, 10}, "FG.Aceleraciones", false},  // 15
    {solapaCinematica, -1, {"Posiciones Angulares", colorGreen, 11}, "FG.PosicionesAngulares", false},  // 16
    {solapaCinematica, -1, {"Velocidades Angulares", colorMaroon, 11}, "FG.VelocidadesAngulares", false},  // 17
    {solapaCinematica, -1, {"Aceleraciones Angulares", colorNavy, 11}, "FG.AceleracionesAngulares", false},  // 18
    {solapaDinamica, -1, {"cdg", colorBlack, 21}, "FG.CDGs", false},  // 19
    {solapaGeometria, -1, {"Puntos", colorBlack, 5}, "FG.Puntos", true},  // 20
    {solapaGeometria, -1, {"Elementos Dinámicos", colorBlack, 6}, "FG.ElementosDinamicos", true},  // 21
    {solapaVarios, cgSistemasReferencia, {"Absoluto", colorRed, 0}, "SubFG.SistemasReferenciaAbs", true},  // 22
    {solapaVarios, cgSistemasReferencia, {"Relativo", colorRed, 0}, "SubFG.SistemasReferenciaRel", true},  // 23
    {solapaVarios, cgSistemasReferencia, {"Información", colorBlue, 0}, "SubFG.SistemasReferenciaInfo", false},  // 24
    {solapaVarios, cgEscala, {"Posiciones", colorBlack, 1}, "SubFG.EscalaPosiciones", true},  // 25
    {solapaVarios, cgEscala, {"Velocidades", colorMaroon, 1}, "SubFG.EscalaVelocidades", false},  // 26
    {solapaVarios, cgEscala, {"Aceleraciones", colorNavy, 1}, "SubFG.EscalaAceleraciones", false},  // 27
    {solapaVarios, cgEscala, {"Fuerzas", colorFuchsia, 1}, "SubFG.EscalaFuerzas", false},  // 28
    {solapaSintesis, -1, {"Posiciones", colorBlack, 17}, "FG.PosicionesSintesis", true},  // 29
    {solapaSintesis, cgPosicionesSintesis, {"Referencia", colorBlueGray, 17}, "SubFG.PosicionesReferencia", true},  // 30
    {solapaSintesis, cgPosicionesSintesis, {"Reales", colorGreen, 17}, "SubFG.PosicionesReales", true},  // 31
    {solapaSintesis, -1, {"Trayectorias", colorBlack, 17}, "FG.TrayectoriasSintesis", true},  // 32
    {solapaSintesis, cgTrayectoriasSintesis, {"Referencia", colorBlueGray, 17}, "SubFG.TrayectoriaReferencia", true},  // 33
    {solapaSintesis, cgTrayectoriasSintesis, {"Real", colorGreen, 17}, "SubFG.TrayectoriaReal", true},  // 34
    {solapaSintesis, -1, {"Velocidades", colorBlack, 17}, "FG.VelocidadesSintesis", false},  // 35
    {solapaSintesis, cgVelocidadesSintesis, {"Referencia", colorMaroon, 17}, "SubFG.VelocidadReferencia", false},  // 36
    {solapaSintesis, cgVelocidadesSintesis, {"Real", colorMaroon, 17}, "SubFG.VelocidadReal", false},  // 37
    {solapaSintesis, cgVelocidadesSintesis, {"Vectores", colorMaroon, 17}, "SubFG.VectoresVelocidad", false},  // 38
    {solapaSintesis, -1, {"Aceleraciones", colorBlack, 17}, "FG.AceleracionesSintesis", false},  // 39
    {solapaSintesis, cgAceleracionesSintesis, {"Referencia", colorNavy, 17}, "SubFG.AceleracionReferencia", false},  // 40
    {solapaSintesis, cgAceleracionesSintesis, {"Real", colorNavy, 17}, "SubFG.AceleracionReal", false},  // 41
    {solapaSintesis, cgAceleracionesSintesis, {"Vectores", colorNavy, 17}, "SubFG.VectoresAceleracion", false},  // 42
    {solapaSintesis, -1, {"Error", colorRed, 17}, "FG.ErrorSintesis", false},  // 43
    {solapaSintesis, cgErrorSintesis, {"Absoluto", colorRed, 17}, "SubFG.ErrorAbsoluto", false},  // 44
    {solapaSintesis, cgErrorSintesis, {"Relativo", colorBlack, 17}, "SubFG.ErrorRelativo", false},  // 45
    {solapaSintesis, cgErrorRelativo, {"Segmento", colorOrange, 17}, "SubFG.ErrorSegmento", false},  // 46
    {solapaSintesis, cgErrorRelativo, {"Angular", colorLightOrange, 17}, "SubFG.ErrorAngular", false},  // 47
    {solapaSintesis, cgErrorRelativo, {"Global", colorRed, 17}, "SubFG.ErrorGlobal", true},  // 48
    {solapaVarios, cgLeyendas, {"Puntos", colorBlack, 2}, "SubFG.LeyendasPuntos", true},  // 49
    {solapaVarios, cgLeyendas, {"Eslabones", colorBlack, 2}, "SubFG.LeyendasEslabones", true},  // 50
    {solapaVarios, cgLeyendas, {"Vectores", colorBlack, 2}, "SubFG.LeyendasVectores", true},  // 51
    {solapaVarios, cgLeyendas, {"CIR's y CIG's", colorBlack, 2}, "SubFG.LeyendasCIs", true},  // 52
    {solapaCinematica, cgCIRs, {"Rectas de Kennedy", colorLime, 22}, "SubFG.RectasKennedy", false},  // 53
    {solapaCinematica, cgCIRs, {"Absolutos", colorRed, 12}, "SubFG.CIRsAbsolutos", true},  // 54
    {solapaCinematica, cgCIRs, {"Relativos", colorRed, 12}, "SubFG.CIRsRelativos", true},  // 55
    {solapaDinamica, cgFuerzas, {"Internas", colorBlack, 13}, "SubFG.FuerzasInternas", true},  // 56
    {solapaDinamica, cgFuerzasInternas, {"de Puntos", colorFuchsia, 13}, "SubFG.FuerzasInternasPuntos", true},  // 57
    {solapaDinamica, cgFuerzasInternas, {"de Eslabones", colorFuchsia, 13}, "SubFG.FuerzasInternasEslabones", true},  // 58
    {solapaDinamica, cgFuerzas, {"de Inercia", colorLime, 13}, "SubFG.FuerzasInercia", true},  // 59
    {solapaDinamica, cgFuerzas, {"Externas", colorOlive, 13}, "SubFG.FuerzasExternas", true},  // 60
    {solapaDinamica, cgPares, {"de Inercia", colorLime, 14}, "SubFG.ParesInercia", true},  // 61
    {solapaDinamica, cgPares, {"Externos", colorOlive, 14}, "SubFG.ParesExternos", true},  // 62
    {solapaCinematica, cgAceleraciones, {"Totales", colorNavy, 10}, "SubFG.AcelTotales", true},  // 63
    {solapaCinematica, cgAceleraciones, {"Tangenciales", colorTeal, 10}, "SubFG.AcelTangenciales", true},  // 64
    {solapaCinematica, cgAceleraciones, {"Normales", colorTeal, 10}, "SubFG.AcelNormales", true},  // 65
    {solapaCurvas, -1, {"Trayectorias", colorGreen, 15}, "FG.Trayectorias", false},  // 66
    {solapaCurvas, -1, {"Hodógrafas", colorMaroon, 15}, "FG.HodografasVel", false},  // 67
    {solapaCurvas, -1, {"Hodógrafas Aceleraciones", colorBlack, 15}, "FG.HodografasAcel", false},  // 68
    {solapaCurvas, cgHodografasAcel, {"Totales", colorNavy, 15}, "SubFG.HodografasAcelTotal", true},  // 69
    {solapaCurvas, cgHodografasAcel, {"Tangenciales", colorTeal, 15}, "SubFG.HodografasAcelTang", true},  // 70
    {solapaCurvas, cgHodografasAcel, {"Normales", colorTeal, 15}, "SubFG.HodografasAcelNorm", true},  // 71
    {solapaCurvas, -1, {"Ruletas Fijas", colorBlack, 15}, "FG.RuletasFijas", false},  // 72
    {solapaCurvas, cgRuletasFijas, {"de Puntos", colorGreen, 15}, "SubFG.RuletasFijasPuntos", true},  // 73
    {solapaCurvas, cgRuletasFijas, {"de Eslabones", colorGreen, 15}, "SubFG.RuletasFijasEslabones", true},  // 74
    {solapaCurvas, cgRuletasFijas, {"Relativas", colorRed, 15}, "SubFG.RuletasFijasRelativas", true},  // 75
    {solapaCurvas, -1, {"Ruletas Moviles", colorBlack, 15}, "FG.RuletasMoviles", false},  // 76
    {solapaCurvas, cgRuletasMoviles, {"de Puntos", colorPurple, 15}, "SubFG.RuletasMovilesPuntos", true},  // 77
    {solapaCurvas, cgRuletasMoviles, {"de Eslabones", colorPurple, 15}, "SubFG.RuletasMovilesEslabones", true},  // 78
    {solapaCurvas, cgRuletasMoviles, {"Relativas", colorBlue, 15}, "SubFG.RuletasMovilesRelativas", true},  // 79
    {solapaCurvas, -1, {"Fuerzas Internas", colorBlack, 15}, "FG.CurvasFuerzasInternas", false},  // 80
    {solapaCurvas, cgCurvasFuerzasInternas, {"de Puntos", colorFuchsia, 15}, "SubFG.CurvasFuerzasInternasPuntos", true},  // 81
    {solapaCurvas, cgCurvasFuerzasInternas, {"de Eslabones", colorFuchsia, 15}, "SubFG.CurvasFuerzasInternasEslabones", true},  // 82
    {solapaCurvas, -1, {"Reacciones", colorPurple, 15}, "FG.CurvasReacciones", false},  // 83
    {solapaCurvas, -1, {"Fuerzas Externas", colorOlive, 15}, "FG.CurvasFuerzasExternas", false},  // 84
    {solapaPoligonos, -1, {"Cadena Cinemática", colorGreen, 19}, "FG.CadenaCinematica", false},  // 85
    {solapaPoligonos, cgCadenaCinematica, {"SR", colorRed, 19}, "SubFG.SRCadena", false},  // 86
    {solapaPoligonos, cgCadenaCinematica, {"Mecanismo", colorSilver, 19}, "SubFG.Mecanismo", true},  // 87
    {solapaPoligonos, cgCadenaCinematica, {"Vectores", colorGreen, 19}, "SubFG.VectoresCadenaCinematica", true},  // 88
    {solapaPoligonos, cgVectoresCadenaCinematica, {"Ecuaciones Cierre", colorGreen, 19}, "SubFG.VectoresEcuacionCierre", true},  // 89
    {solapaPoligonos, cgVectoresCadenaCinematica, {"Puntos", colorGreen, 19}, "SubFG.VectoresPuntos", true},  // 90
    {solapaPoligonos, cgCadenaCinematica, {"Expresiones", colorGreen, 19}, "SubFG.ExpresionesCadenaCinematica", true},  // 91
    {solapaPoligonos, cgExpresionesCadenaCinematica, {"Ecuaciones Cierre", colorGreen, 19}, "SubFG.ExpresionesEcuacionCierre", true},  // 92
    {solapaPoligonos, cgExpresionesCadenaCinematica, {"Puntos", colorGreen, 19}, "SubFG.ExpresionesPuntos", true},  // 93
    {solapaPoligonos, -1, {"Velocidades", colorBlack, 16}, "FG.PoligonosVelocidades", false},  // 94
    {solapaPoligonos, cgPoligonosVelocidades, {"Imágenes", colorBlack, 16}, "SubFG.ImagenesVelocidades", true},  // 95
    {solapaPoligonos, cgImagenesVelocidades, {"Puntos", colorBlack, 16}, "SubFG.ImagenesVelocidadesPuntos", true},  // 96
    {solapaPoligonos, cgImagenesVelocidades, {"Eslabones", colorBlack, 16}, "SubFG.ImagenesVelocidadesEslabones", true},  // 97
    {solapaPoligonos, cgPoligonosVelocidades, {"Direcciones", colorBlueGray, 16}, "SubFG.DireccionesVelocidades", true},  // 98
    {solapaPoligonos, cgPoligonosVelocidades, {"Absolutas", colorMaroon, 16}, "SubFG.VectoresAbsolutosVelocidades", true},  // 99
    {solapaPoligonos, cgPoligonosVelocidades, {"Relativas", colorMaroon, 16}, "SubFG.VectoresRelativosVelocidades", true},  // 100
    {solapaPoligonos, -1, {"Aceleraciones", colorBlack, 16}, "FG.PoligonosAceleraciones", false},  // 101
    {solapaPoligonos, cgPoligonosAceleraciones, {"Imágenes", colorBlack, 16}, "SubFG.ImagenesAceleraciones", true},  // 102
    {solapaPoligonos, cgImagenesAceleraciones, {"Puntos", colorBlack, 16}, "SubFG.ImagenesAceleracionesPuntos", true},  // 103
    {solapaPoligonos, cgImagenesAceleraciones, {"Eslabones", colorBlack, 16}, "SubFG.ImagenesAceleracionesEslabones", true},  // 104
    {solapaPoligonos, cgPoligonosAceleraciones, {"Direcciones", colorBlueGray, 16}, "SubFG.DireccionesAceleraciones", true},  // 105
    {solapaPoligonos, cgPoligonosAceleraciones, {"Absolutas", colorBlack, 16}, "SubFG.VectoresAbsolutosAceleraciones", true},  // 106
    {solapaPoligonos, cgVectoresAbsolutosAceleraciones, {"Totales", colorNavy, 16}, "SubFG.VectoresAbsolutosAceleracionesTotales", true},  // 107
    {solapaPoligonos, cgVectoresAbsolutosAceleraciones, {"Componentes", colorTeal, 16}, "SubFG.VectoresAbsolutosAceleracionesComponentes", false},  // 108
    {solapaPoligonos, cgPoligonosAceleraciones, {"Relativas", colorBlack, 16}, "SubFG.VectoresRelativosAceleraciones", true},  // 109
    {solapaPoligonos, cgVectoresRelativosAceleraciones, {"Totales", colorNavy, 16}, "SubFG.VectoresRelativosAceleracionesTotales", true},  // 110
    {solapaPoligonos, cgVectoresRelativosAceleraciones, {"Componentes", colorTeal, 16}, "SubFG.VectoresRelativosAceleracionesComponentes", false},  // 111
    {solapaPoligonos, -1, {"Fuerzas", colorBlack, 16}, "FG.PoligonosFuerzas", false},  // 112
    {solapaPoligonos, cgPoligonosFuerzas, {"de Puntos", colorFuchsia, 16}, "SubFG.PoligonosFuerzasPuntos", true},  // 113
    {solapaPoligonos, cgPoligonosFuerzas, {"de Eslabones", colorFuchsia, 16}, "SubFG.PoligonosFuerzasEslabones", true},  // 114
}};
// clang-format on

namespace {

// Produces one column of the table by applying Campo to every row in layer order, so element i
// always comes from row i. For example, Columna<bool> over Visible gives r[1] == true (the
// "Escalas Gráficas" row) and r[0] == false.
template <typename T, typename F>
std::array<T, NumeroCapas> Columna(F Campo) {
  // Value-initialized first, so T must be default-constructible; every element is then overwritten
  // by the loop.
  std::array<T, NumeroCapas> r{};
  // The loop counter is int because NumeroCapas is int; the casts only convert it to the array's
  // size_t index.
  for (int i = 0; i < NumeroCapas; ++i) r[static_cast<std::size_t>(i)] = Campo(FilasCapas[static_cast<std::size_t>(i)]);
  return r;
}

// Uses at() rather than [] so that a Capa outside 0..114 throws std::out_of_range instead of
// reading past the table. A negative value converts to a huge size_t and throws the same way.
const TFilaCapa& Fila(TCapaGrafica Capa) {
  return FilasCapas.at(static_cast<std::size_t>(Capa));
}

}  // namespace

// These columns are dynamically initialized because Columna is not constexpr. FilasCapas is
// defined earlier in this file, so it is filled before they run. Another file that reads them from
// its own static initializers has no ordering guarantee under the language rules.
const std::array<TDatosCapa, NumeroCapas> TablaCapas =
    Columna<TDatosCapa>([](const TFilaCapa& F) { return F.Datos; });
// For example, ClavesCapas[cgEscala] is "FG.Escala" and ClavesCapas[cgEscalaPosiciones] is
// "SubFG.EscalaPosiciones". The layer number fixes each key's position.
const std::array<std::string_view, NumeroCapas> ClavesCapas =
    Columna<std::string_view>([](const TFilaCapa& F) { return F.Clave; });
// The Visible column: true for the layers shown after a reset, such as cgEscala (1), and false for
// layers such as cgSistemasReferencia (0).
const std::array<bool, NumeroCapas> VisibilidadPorDefecto =
    Columna<bool>([](const TFilaCapa& F) { return F.Visible; });

// Throws std::out_of_range for a value outside the table (see Fila). For example, cgRectasKennedy
// (53) gives solapaCinematica.
TSolapaCapas SolapaCapa(TCapaGrafica Capa) {
  return Fila(Capa).Solapa;
}

// Returns the row's Padre, so the tree is walked by repeated calls until -1 comes back. Depth
// varies: cgFuerzasInternasPuntos (57) gives cgFuerzasInternas (56), then cgFuerzas (10), then -1.
// cgImagenesVelocidadesPuntos (96) goes through 95 and 94 before reaching -1.
int PadreCapa(TCapaGrafica Capa) {
  return Fila(Capa).Padre;
}

// Holds exactly the 28 layers that appear as a Padre somewhere in FilasCapas. The list is not
// derived from the rows, so a row with a new parent needs that parent added here and the array
// size raised, both here and in the header.
const std::array<TCapaGrafica, 28> CapasAgrupadoras = {
    cgSistemasReferencia, cgEscala, cgLeyendas, cgCIRs, cgFuerzas, cgPares, cgAceleraciones,
    cgPosicionesSintesis, cgTrayectoriasSintesis, cgVelocidadesSintesis, cgAceleracionesSintesis,
    cgErrorSintesis, cgErrorRelativo, cgFuerzasInternas, cgHodografasAcel, cgRuletasFijas,
    cgRuletasMoviles, cgCurvasFuerzasInternas, cgCadenaCinematica, cgVectoresCadenaCinematica,
    cgExpresionesCadenaCinematica, cgPoligonosVelocidades, cgImagenesVelocidades,
    cgPoligonosAceleraciones, cgImagenesAceleraciones, cgVectoresAbsolutosAceleraciones,
    cgVectoresRelativosAceleraciones, cgPoligonosFuerzas,
};

// Linear search over the 28 entries. Any value not listed, including one outside 0..114, returns
// false rather than throwing.
bool EsCapaAgrupadora(TCapaGrafica Capa) {
  return std::find(CapasAgrupadoras.begin(), CapasAgrupadoras.end(), Capa) !=
         CapasAgrupadoras.end();
}

// The range test comes first and short-circuits, because PadreCapa would throw for an out-of-range
// value. Such a value therefore gives false. For example, cgLeyendasVectores (51) gives true,
// while cgLeyendas (3) itself gives false because its parent is -1.
bool EsSubcapaLeyendas(TCapaGrafica Capa) {
  return Capa >= 0 && Capa < NumeroCapas && PadreCapa(Capa) == cgLeyendas;
}

bool EsCapaPoligono(TCapaGrafica Capa) {
  // A plain numeric range, 96 through 111, so it depends on the enum's order: any layer numbered
  // inside it joins the set. The range also takes in grouping layers such as
  // cgPoligonosAceleraciones (101) and cgImagenesAceleraciones (102). It leaves out 94, 95 and the
  // force polygons 112 to 114.
  return Capa >= cgImagenesVelocidadesPuntos && Capa <= cgVectoresRelativosAceleracionesComponentes;
}

std::array<bool, NumeroSolapas> SolapasOfrecidasVista(TVistaPizarra Vista, bool CicloCalculado) {
  // Value-initialized to all false. Indexes solapaSintesis (5) and solapaPoligonos (6) are never
  // assigned, so they stay false for every view.
  std::array<bool, NumeroSolapas> r{};
  r[solapaGeometria] = r[solapaVarios] = r[solapaCinematica] = r[solapaDinamica] = true;
  // Both conditions are needed. For example, vistaCiclo with CicloCalculado false leaves Curvas
  // off, and any other view leaves it off whatever the flag.
  r[solapaCurvas] = Vista == TVistaPizarra::vistaCiclo && CicloCalculado;
  return r;
}

#pragma once
// The 115 graphic layers as constant data: for each layer its tab, the layer
// it hangs under, its caption, default colour and icon, its file key and
// whether it is shown after a reset. A layer either groups sub-layers or
// lists the entities that can appear in it. The layer number is also the order
// of the keys in the mechanism file's two layer sections.
#include <array>
#include <cstdint>
#include <string_view>

#include "UnDefinicionColores.h"
#include "UnParametrosPizarra.h"

// Named after its file key without the "FG." / "SubFG." prefix.
enum TCapaGrafica : int {
  cgSistemasReferencia = 0,  // 0
  cgEscala,  // 1
  cgFijas,  // 2
  cgLeyendas,  // 3
  cgEslabones,  // 4
  cgFormas,  // 5
  cgRadiosInstantaneos,  // 6
  cgCIRs,  // 7
  cgCIGs,  // 8
  cgAccionEquilibrante,  // 9
  cgFuerzas,  // 10
  cgReacciones,  // 11
  cgPares,  // 12
  cgPosiciones,  // 13
  cgVelocidades,  // 14
  cgAceleraciones,  // 15
  cgPosicionesAngulares,  // 16
  cgVelocidadesAngulares,  // 17
  cgAceleracionesAngulares,  // 18
  cgCDGs,  // 19
  cgPuntos,  // 20
  cgElementosDinamicos,  // 21
  cgSistemasReferenciaAbs,  // 22
  cgSistemasReferenciaRel,  // 23
  cgSistemasReferenciaInfo,  // 24
  cgEscalaPosiciones,  // 25
  cgEscalaVelocidades,  // 26
  cgEscalaAceleraciones,  // 27
  cgEscalaFuerzas,  // 28
  cgPosicionesSintesis,  // 29
  cgPosicionesReferencia,  // 30
  cgPosicionesReales,  // 31
  cgTrayectoriasSintesis,  // 32
  cgTrayectoriaReferencia,  // 33
  cgTrayectoriaReal,  // 34
  cgVelocidadesSintesis,  // 35
  cgVelocidadReferencia,  // 36
  cgVelocidadReal,  // 37
  cgVectoresVelocidad,  // 38
  cgAceleracionesSintesis,  // 39
  cgAceleracionReferencia,  // 40
  cgAceleracionReal,  // 41
  cgVectoresAceleracion,  // 42
  cgErrorSintesis,  // 43
  cgErrorAbsoluto,  // 44
  cgErrorRelativo,  // 45
  cgErrorSegmento,  // 46
  cgErrorAngular,  // 47
  cgErrorGlobal,  // 48
  cgLeyendasPuntos,  // 49
  cgLeyendasEslabones,  // 50
  cgLeyendasVectores,  // 51
  cgLeyendasCIs,  // 52
  cgRectasKennedy,  // 53
  cgCIRsAbsolutos,  // 54
  cgCIRsRelativos,  // 55
  cgFuerzasInternas,  // 56
  cgFuerzasInternasPuntos,  // 57
  cgFuerzasInternasEslabones,  // 58
  cgFuerzasInercia,  // 59
  cgFuerzasExternas,  // 60
  cgParesInercia,  // 61
  cgParesExternos,  // 62
  cgAcelTotales,  // 63
  cgAcelTangenciales,  // 64
  cgAcelNormales,  // 65
  cgTrayectorias,  // 66
  cgHodografasVel,  // 67
  cgHodografasAcel,  // 68
  cgHodografasAcelTotal,  // 69
  cgHodografasAcelTang,  // 70
  cgHodografasAcelNorm,  // 71
  cgRuletasFijas,  // 72
  cgRuletasFijasPuntos,  // 73
  cgRuletasFijasEslabones,  // 74
  cgRuletasFijasRelativas,  // 75
  cgRuletasMoviles,  // 76
  cgRuletasMovilesPuntos,  // 77
  cgRuletasMovilesEslabones,  // 78
  cgRuletasMovilesRelativas,  // 79
  cgCurvasFuerzasInternas,  // 80
  cgCurvasFuerzasInternasPuntos,  // 81
  cgCurvasFuerzasInternasEslabones,  // 82
  cgCurvasReacciones,  // 83
  cgCurvasFuerzasExternas,  // 84
  cgCadenaCinematica,  // 85
  cgSRCadena,  // 86
  cgMecanismo,  // 87
  cgVectoresCadenaCinematica,  // 88
  cgVectoresEcuacionCierre,  // 89
  cgVectoresPuntos,  // 90
  cgExpresionesCadenaCinematica,  // 91
  cgExpresionesEcuacionCierre,  // 92
  cgExpresionesPuntos,  // 93
  cgPoligonosVelocidades,  // 94
  cgImagenesVelocidades,  // 95
  cgImagenesVelocidadesPuntos,  // 96
  cgImagenesVelocidadesEslabones,  // 97
  cgDireccionesVelocidades,  // 98
  cgVectoresAbsolutosVelocidades,  // 99
  cgVectoresRelativosVelocidades,  // 100
  cgPoligonosAceleraciones,  // 101
  cgImagenesAceleraciones,  // 102
  cgImagenesAceleracionesPuntos,  // 103
  cgImagenesAceleracionesEslabones,  // 104
  cgDireccionesAceleraciones,  // 105
  cgVectoresAbsolutosAceleraciones,  // 106
  cgVectoresAbsolutosAceleracionesTotales,  // 107
  cgVectoresAbsolutosAceleracionesComponentes,  // 108
  cgVectoresRelativosAceleraciones,  // 109
  cgVectoresRelativosAceleracionesTotales,  // 110
  cgVectoresRelativosAceleracionesComponentes,  // 111
  cgPoligonosFuerzas,  // 112
  cgPoligonosFuerzasPuntos,  // 113
  cgPoligonosFuerzasEslabones,  // 114
};
inline constexpr int NumeroCapas = 115;

// The tabs of the layers window, in page order.
enum TSolapaCapas : int {
  solapaGeometria = 0,
  solapaVarios,
  solapaCinematica,
  solapaDinamica,
  solapaCurvas,
  solapaSintesis,
  solapaPoligonos,
};
inline constexpr int NumeroSolapas = 7;
// Page captions ("&Geometría" ...).
extern const std::array<std::string_view, NumeroSolapas> TitulosSolapas;

// What the window shows of a layer: caption, default colour, icon (index in
// the layers window's image list).
struct TDatosCapa {
  std::string_view Titulo;
  TColores Color;
  int Icono;
};

// One row of the layer table.
struct TFilaCapa {
  TSolapaCapas Solapa;
  int Padre;  // the layer it hangs under, -1 for a top-level layer of its tab
  TDatosCapa Datos;
  std::string_view Clave;  // file key
  bool Visible;            // shown after a reset
};

// The table, indexed by layer.
extern const std::array<TFilaCapa, NumeroCapas> FilasCapas;

// The columns of the table, indexed by layer.
extern const std::array<TDatosCapa, NumeroCapas> TablaCapas;
extern const std::array<std::string_view, NumeroCapas> ClavesCapas;
extern const std::array<bool, NumeroCapas> VisibilidadPorDefecto;
TSolapaCapas SolapaCapa(TCapaGrafica Capa);
// -1 for a top-level layer.
int PadreCapa(TCapaGrafica Capa);

// The layers whose children are sub-layers rather than entities.
extern const std::array<TCapaGrafica, 28> CapasAgrupadoras;
bool EsCapaAgrupadora(TCapaGrafica Capa);
// A sub-layer of "Leyendas": it has no colour of its own in the window.
bool EsSubcapaLeyendas(TCapaGrafica Capa);
// The polygon layers, whose entity nodes keep no switch of their own.
bool EsCapaPoligono(TCapaGrafica Capa);

// The tabs offered in a view (one rule for the main window's views):
// "C&urvas" only in Ciclo with a computed cycle, "Síntesis" and "Polígonos"
// never, the other four always.
std::array<bool, NumeroSolapas> SolapasOfrecidasVista(TVistaPizarra Vista, bool CicloCalculado);

/*
 * Maps an entity's kind code to the graphic layers it joins and to the image-list index of its
 * icon. Both functions switch on the same codes. Each looks at the group code only for the fixed
 * slider, so a fixed slider under a moving fourth-inversion dyad gets both the moving-link layers
 * and the moving slider's icon. The layer lists are namespace-scope constants built once during
 * static initialisation, so the references CapasDeCodigo hands out stay valid for the whole run.
 */
#include "UnCapasEntidad.h"

#include "UnCodigoEntidad.h"

namespace {

using TCapas = std::vector<TCapaGrafica>;

// clang-format off
const TCapas CapasBarra = {
    cgEslabones, cgFormas, cgPosicionesAngulares, cgVelocidadesAngulares,
    cgAceleracionesAngulares, cgCDGs, cgLeyendasEslabones, cgRectasKennedy, cgCIRsAbsolutos,
    cgCIRsRelativos, cgFuerzasInternasEslabones, cgFuerzasInercia, cgParesInercia,
    cgParesExternos, cgRuletasFijasEslabones, cgRuletasFijasRelativas,
    cgRuletasMovilesEslabones, cgRuletasMovilesRelativas, cgCurvasFuerzasInternasEslabones,
    cgImagenesVelocidadesEslabones, cgDireccionesVelocidades, cgVectoresRelativosVelocidades,
    cgImagenesAceleracionesEslabones, cgDireccionesAceleraciones,
    cgVectoresRelativosAceleracionesTotales, cgVectoresRelativosAceleracionesComponentes,
    cgPoligonosFuerzasEslabones};
// An eccentricity joins only the shapes layer; its end point has its own list further down.
const TCapas CapasExcentricidad = {cgFormas};
const TCapas CapasRecta = {cgFijas, cgReacciones, cgCurvasReacciones};
// A moving slider differs from a bar by adding the point-like layers a bar lacks (cgPosiciones,
// cgVelocidades, cgAcelTotales and the absolute velocity and acceleration vector layers).
const TCapas CapasDeslizaderaMovil = {
    cgEslabones, cgFormas, cgPosiciones, cgVelocidades, cgPosicionesAngulares,
    cgVelocidadesAngulares, cgAceleracionesAngulares, cgCDGs, cgLeyendasEslabones,
    cgRectasKennedy, cgCIRsAbsolutos, cgCIRsRelativos, cgFuerzasInternasEslabones,
    cgFuerzasInercia, cgParesInercia, cgParesExternos, cgAcelTotales, cgRuletasFijasEslabones,
    cgRuletasFijasRelativas, cgRuletasMovilesEslabones, cgRuletasMovilesRelativas,
    cgCurvasFuerzasInternasEslabones, cgImagenesVelocidadesEslabones, cgDireccionesVelocidades,
    cgVectoresAbsolutosVelocidades, cgVectoresRelativosVelocidades,
    cgImagenesAceleracionesEslabones, cgDireccionesAceleraciones,
    cgVectoresAbsolutosAceleracionesTotales, cgVectoresAbsolutosAceleracionesComponentes,
    cgVectoresRelativosAceleracionesTotales, cgVectoresRelativosAceleracionesComponentes,
    cgPoligonosFuerzasEslabones};
// A fixed slider outside a moving dyad is drawn among the fixed elements (cgFijas) and has no
// kinematic or force layers beyond positions, velocities and total accelerations.
const TCapas CapasDeslizaderaFija = {
    cgFijas, cgEslabones, cgFormas, cgPosiciones, cgVelocidades, cgLeyendasEslabones,
    cgAcelTotales};
// Inside a moving fourth-inversion dyad the fixed slider moves: the layers
// of a moving link in place of the fixed elements.
const TCapas CapasDeslizaderaFijaMovil = {
    cgEslabones, cgFormas, cgPosiciones, cgVelocidades, cgCDGs, cgLeyendasEslabones,
    cgRectasKennedy, cgCIRsAbsolutos, cgCIRsRelativos, cgFuerzasInternasEslabones,
    cgFuerzasInercia, cgParesInercia, cgParesExternos, cgAcelTotales, cgRuletasFijasEslabones,
    cgRuletasFijasRelativas, cgRuletasMovilesEslabones, cgRuletasMovilesRelativas,
    cgCurvasFuerzasInternasEslabones};
// The same entries in the same order as CapasApoyo below, without cgFijas.
const TCapas CapasApoyoDeslizante = {
    cgReacciones, cgPosiciones, cgVelocidades, cgPuntos, cgLeyendasPuntos,
    cgFuerzasInternasPuntos, cgAcelTotales, cgAcelTangenciales, cgAcelNormales,
    cgCurvasFuerzasInternasPuntos, cgCurvasReacciones};
const TCapas CapasApoyo = {
    cgFijas, cgReacciones, cgPosiciones, cgVelocidades, cgPuntos, cgLeyendasPuntos,
    cgFuerzasInternasPuntos, cgAcelTotales, cgAcelTangenciales, cgAcelNormales,
    cgCurvasFuerzasInternasPuntos, cgCurvasReacciones};
// A fixed point has no reaction, internal force or curve layers, only placement, marks, legends
// and accelerations.
const TCapas CapasPuntoFijo = {
    cgFijas, cgPosiciones, cgVelocidades, cgPuntos, cgLeyendasPuntos, cgAcelTotales,
    cgAcelTangenciales, cgAcelNormales};
const TCapas CapasPuntoExtremoExcentricidad = {
    cgRadiosInstantaneos, cgCIGs, cgPosiciones, cgVelocidades, cgPuntos, cgLeyendasPuntos,
    cgFuerzasInercia, cgFuerzasExternas, cgAcelTotales, cgAcelTangenciales, cgAcelNormales,
    cgTrayectorias, cgHodografasVel, cgHodografasAcelTotal, cgHodografasAcelTang,
    cgHodografasAcelNorm, cgRuletasFijasPuntos, cgRuletasMovilesPuntos,
    cgImagenesVelocidadesPuntos, cgVectoresAbsolutosVelocidades, cgImagenesAceleracionesPuntos,
    cgVectoresAbsolutosAceleracionesTotales, cgVectoresAbsolutosAceleracionesComponentes};
// The eccentricity end point's list with the force polygon appended last. This works because
// CapasPuntoExtremoExcentricidad is defined earlier in this file, and namespace-scope constants in
// one file are initialised in order of definition.
const TCapas CapasPuntoExtremo = [] {
  TCapas C = CapasPuntoExtremoExcentricidad;
  C.push_back(cgPoligonosFuerzasPuntos);
  return C;
}();
// Coupler points are the only points listed here with vector and expression layers and with
// velocity/acceleration directions and relative vectors.
const TCapas CapasPuntoAsociado = {
    cgRadiosInstantaneos, cgCIGs, cgPosiciones, cgVelocidades, cgPuntos, cgLeyendasPuntos,
    cgFuerzasInternasPuntos, cgFuerzasInercia, cgFuerzasExternas, cgAcelTotales,
    cgAcelTangenciales, cgAcelNormales, cgTrayectorias, cgHodografasVel, cgHodografasAcelTotal,
    cgHodografasAcelTang, cgHodografasAcelNorm, cgRuletasFijasPuntos, cgRuletasMovilesPuntos,
    cgVectoresPuntos, cgExpresionesPuntos, cgImagenesVelocidadesPuntos,
    cgDireccionesVelocidades, cgVectoresAbsolutosVelocidades, cgVectoresRelativosVelocidades,
    cgImagenesAceleracionesPuntos, cgDireccionesAceleraciones,
    cgVectoresAbsolutosAceleracionesTotales, cgVectoresAbsolutosAceleracionesComponentes,
    cgVectoresRelativosAceleracionesTotales, cgVectoresRelativosAceleracionesComponentes,
    cgPoligonosFuerzasPuntos};
const TCapas CapasElementoDinamico = {cgElementosDinamicos, cgFuerzasExternas,
                                      cgCurvasFuerzasExternas};
// Group nodes only show the closure-equation vectors and expressions.
const TCapas CapasGrupo = {cgVectoresEcuacionCierre, cgExpresionesEcuacionCierre};
// Empty list, so a kind that joins no layer yields an empty range rather than a null for callers
// to check.
const TCapas Ninguna;
// clang-format on

}  // namespace

// Always returns a reference to one of the constants above, never a copy. CodigoGrupo is read only
// when Codigo is codigoDeslizaderaFija.
const std::vector<TCapaGrafica>& CapasDeCodigo(int Codigo, int CodigoGrupo) {
  switch (Codigo) {
    case codigoBarra:
      return CapasBarra;
    case codigoExcentricidad:
      return CapasExcentricidad;
    case codigoRecta:
      return CapasRecta;
    case codigoDeslizaderaMovil:
      return CapasDeslizaderaMovil;
    case codigoDeslizaderaFija:
      // The same test as in IconoCodigo, so a slider's layers and its icon always agree.
      return CodigoGrupo == codigoDiadaInversion4Movil ? CapasDeslizaderaFijaMovil
                                                       : CapasDeslizaderaFija;
    case codigoApoyoDeslizante:
      return CapasApoyoDeslizante;
    case codigoPuntoFijo:
      return CapasPuntoFijo;
    case codigoApoyo:
      return CapasApoyo;
    case codigoPuntoExtremo:
      return CapasPuntoExtremo;
    case codigoPuntoExtremoExcentricidad:
      return CapasPuntoExtremoExcentricidad;
    case codigoPuntoAsociado:
      return CapasPuntoAsociado;
    // Springs and dampers share one list; they get separate icons below.
    case codigoMuelle:
    case codigoAmortiguador:
      return CapasElementoDinamico;
    default:
      // Group codes get the closure-equation layers; every other code gets the empty list.
      return EsCodigoGrupo(Codigo) ? CapasGrupo : Ninguna;
  }
}

// Follows CapasDeCodigo case for case; the returned numbers are indexes into the layers window's
// image list.
int IconoCodigo(int Codigo, int CodigoGrupo) {
  switch (Codigo) {
    case codigoBarra:
      return 24;
    case codigoExcentricidad:
      return 25;
    case codigoRecta:
      return 26;
    case codigoDeslizaderaMovil:
      return 27;
    case codigoDeslizaderaFija:
      // Inside a moving fourth-inversion dyad the fixed slider shows the moving slider's icon
      // (27).
      return CodigoGrupo == codigoDiadaInversion4Movil ? 27 : 28;
    // Both support kinds share one icon although their layer lists differ.
    case codigoApoyoDeslizante:
    case codigoApoyo:
      return 30;
    case codigoPuntoFijo:
      return 29;
    case codigoPuntoExtremo:
      return 31;
    case codigoPuntoExtremoExcentricidad:
      return 32;
    case codigoPuntoAsociado:
      return 33;
    case codigoMuelle:
      return 34;
    case codigoAmortiguador:
      return 35;
    default:
      // Unknown non-group codes give -1, which callers must treat as no icon.
      return EsCodigoGrupo(Codigo) ? IconoGrupo : -1;
  }
}

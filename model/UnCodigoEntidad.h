#pragma once
// Kind codes of the mechanism tree: a node's image index is the code of the
// entity it carries. Only the low 7 bits of a code are meaningful.
#include <cstdint>

enum TCodigoEntidad : std::uint8_t {
  codigoBarra = 3,
  codigoReferenciaEslabon = 4,  // reference to a link that lives elsewhere
  codigoExcentricidad = 5,
  codigoRecta = 7,
  codigoDeslizaderaMovil = 8,
  codigoDeslizaderaFija = 9,
  codigoApoyoDeslizante = 10,
  codigoPuntoFijo = 11,
  codigoApoyo = 12,
  codigoPuntoExtremo = 13,
  codigoPuntoExtremoExcentricidad = 14,
  codigoReferenciaPunto = 15,  // reference to a point that lives elsewhere
  codigoPuntoAsociado = 16,
  codigoMuelle = 17,
  codigoAmortiguador = 18,
  codigoMec4Barras = 19,
  codigoMecBielaManivela = 20,
  codigoMecDeslizadera = 21,
  codigoMecInversion3 = 22,
  codigoMecInversion4 = 23,
  codigoMecDobleDeslizadera = 24,
  codigoDiada4BarrasFija = 25,
  codigoDiadaBielaDeslizanteFija = 26,
  codigoDiadaBielaManivelaFija = 27,
  codigoDiadaDeslizaderaFija = 28,
  codigoDiadaInversion3Fija = 29,
  codigoDiadaInversion4Fija = 30,
  codigoDiada4BarrasMovil = 31,
  codigoDiadaBielaManivelaMovil = 32,
  codigoDiadaDeslizaderaInversion3Movil = 33,
  codigoDiadaInversion4Movil = 34,
  codigoDiadaMuelleMovil = 35,
  codigoDiadaMuelleFija = 36,
  codigoDiadaAmortiguadorMovil = 37,
  codigoDiadaAmortiguadorFija = 38,
};

// A dyad back-reference, hung under an attachment, has the dyad's code plus this.
inline constexpr int DesplazamientoReferenciaDiada = 14;
inline constexpr int PrimeraReferenciaDiada = 39;  // of 25
inline constexpr int UltimaReferenciaDiada = 52;   // of 38

// The code sets have 56 members (0..55); a larger code belongs to none.
inline constexpr int NumeroCodigos = 56;

inline constexpr bool EnIntervalo(int Codigo, int Desde, int Hasta) {
  return Codigo >= Desde && Codigo <= Hasta;
}

// Nodes whose data is another node's entity: 4, 15, 39..52. Whole-tree passes skip them.
inline constexpr bool EsCodigoReferencia(int Codigo) {
  return Codigo == codigoReferenciaEslabon || Codigo == codigoReferenciaPunto ||
         EnIntervalo(Codigo, PrimeraReferenciaDiada, UltimaReferenciaDiada);
}
// Dyad back-references 39..52; 39..48 are those of the kinematic dyads.
inline constexpr bool EsReferenciaDiada(int Codigo) {
  return EnIntervalo(Codigo, PrimeraReferenciaDiada, UltimaReferenciaDiada);
}
inline constexpr bool EsReferenciaDiadaCinematica(int Codigo) {
  return EnIntervalo(Codigo, 39, 48);
}
inline constexpr bool EsReferenciaDiadaDinamica(int Codigo) {
  return EnIntervalo(Codigo, 49, 52);
}

// Groups 19..34; complete mechanisms 19..24; dyads 25..38.
inline constexpr bool EsCodigoGrupo(int Codigo) {
  return EnIntervalo(Codigo, 19, 34);
}
inline constexpr bool EsCodigoMecanismo(int Codigo) {
  return EnIntervalo(Codigo, 19, 24);
}
inline constexpr bool EsCodigoDiada(int Codigo) {
  return EnIntervalo(Codigo, 25, 38);
}
// Spring and damper dyads 35..38.
inline constexpr bool EsCodigoDiadaDinamica(int Codigo) {
  return EnIntervalo(Codigo, codigoDiadaMuelleMovil, codigoDiadaAmortiguadorFija);
}
// Moving dyads have two attachments (A and B), fixed dyads one (A).
inline constexpr bool EsCodigoDiadaMovil(int Codigo) {
  return EnIntervalo(Codigo, 31, 35) || Codigo == codigoDiadaAmortiguadorMovil;
}
inline constexpr bool EsCodigoDiadaFija(int Codigo) {
  return EnIntervalo(Codigo, 25, 30) || Codigo == codigoDiadaMuelleFija ||
         Codigo == codigoDiadaAmortiguadorFija;
}
// Links: bars, eccentricities, moving and fixed sliders.
inline constexpr bool EsCodigoEslabon(int Codigo) {
  return Codigo == codigoBarra || Codigo == codigoExcentricidad ||
         Codigo == codigoDeslizaderaMovil || Codigo == codigoDeslizaderaFija;
}
// Kinds that count as solved at every position without kinematics: lines,
// sliding supports, fixed points and supports.
inline constexpr bool EsCodigoSinCinematica(int Codigo) {
  return Codigo == codigoRecta || Codigo == codigoApoyoDeslizante || Codigo == codigoPuntoFijo ||
         Codigo == codigoApoyo;
}

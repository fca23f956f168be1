/*
 * Editor, file, marking and board behaviour of the fixed slider, built on the block of
 * TDeslizadera. Its one angle is stored at position 0 and answered for every position, and it
 * takes its angular rates from the link that carries its point unless it stands on a support
 * (Portador). MarcarResuelta places the guide bar's origin point from the block's point before the
 * link itself is marked. The board code draws an infinite guide line through the block's point,
 * the ground band and the label, and Arrastrar writes the angle back at position 0 only.
 */
#include "UnTDeslizaderaFija.h"

#include <array>
#include <cmath>

#include "UnAccesoCanvas.h"
#include "UnDimensiones.h"
#include "UnMatematicas.h"
#include "UnNombres.h"
#include "UnParametrosPizarra.h"
#include "UnTArbolMecanismo.h"
#include "UnTFicheroDatos.h"
#include "UnTMovimientoRelativo.h"
#include "UnTPuntoExtremo.h"
#include "UnTextoPropiedades.h"
#include "UnTrigonometria.h"

namespace {
// Depth of the ground band under the block, in pixels.
constexpr int AltoBanda = 8;
}  // namespace

TDeslizaderaFija::TDeslizaderaFija(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo)
    : TDeslizadera(Owner, Numero, Nodo) {
  EncadenadoPrevio = false;
}

// --- Editor rows ------------------------------------------------------------------------------

namespace {
// The angle row and the block's four.
constexpr int FilasFija = 5;
}  // namespace

int TDeslizaderaFija::GetNumeroPropiedades() const {
  return FilasFija;
}

int TDeslizaderaFija::GetNumeroFilasFichero() const {
  // The file keeps more rows than the editor shows: GetValorPropiedad and SetValorPropiedad accept
  // indices up to this count, so index 6 reaches base row 5, the first link row after the block's
  // four.
  return FilasFija + TEslabon::FilasValores;
}

int TDeslizaderaFija::GetTipoPropiedad(int Indice) const {
  // Row 1 is the angle; every other row shifts down by one, so Indice 2 asks the base for row 1
  // ("Ancho").
  return Indice == 1 ? 0 : TDeslizadera::GetTipoPropiedad(Indice - 1);
}

std::string TDeslizaderaFija::GetNombrePropiedad(int Indice, int Modo) const {
  // Names stop at the editor rows, while values also answer the extra file rows.
  if (Indice < 1 || Indice > FilasFija) return "";
  return Indice == 1 ? "Angulo" : TDeslizadera::GetNombrePropiedad(Indice - 1, Modo);
}

std::string TDeslizaderaFija::GetValorPropiedad(int Indice, int Modo) const {
  if (Indice < 1 || Indice > GetNumeroFilasFichero()) return "";
  return Indice == 1 ? TextoReal(RadianesAGrados(GetAngulo(0)))
                     : TDeslizadera::GetValorPropiedad(Indice - 1, Modo);
}

void TDeslizaderaFija::SetValorPropiedad(int Indice, int Modo, const std::string& Texto) {
  // Degrees from the editor are converted to radians and normalised before being stored at
  // position 0, the only angle slot ever written.
  if (Indice == 1)
    SetAngulo(0, NormalizarAngulo(GradosARadianes(RealDeTexto(Texto))));
  else if (Indice > 1 && Indice <= GetNumeroFilasFichero())
    TDeslizadera::SetValorPropiedad(Indice - 1, Modo, Texto);
}

// --- Entity -------------------------------------------------------------------------------------

int TDeslizaderaFija::GetTipoEntidad() const {
  return 4;
}

void TDeslizaderaFija::SetNumeroPosiciones(int N) {
  // On a support one direction state is kept because the angle is the same at every position;
  // BytesPorPosicion must agree, counting no extra bytes in that case.
  DimensionarEstadosDireccion(TieneApoyo() ? 1 : N);
  TDeslizadera::SetNumeroPosiciones(N);
}

std::size_t TDeslizaderaFija::BytesPorPosicion() const {
  return (TieneApoyo() ? 0 : sizeof(TEstadoDireccion)) + TDeslizadera::BytesPorPosicion();
}

void TDeslizaderaFija::EscribirDatos(TFicheroDatos& Fichero) const {
  TDeslizadera::EscribirDatos(Fichero);
  Fichero.EscribirReal("Ángulo", RadianesAGrados(GetAngulo(0)));
}

void TDeslizaderaFija::LeerDatos(TFicheroDatos& Fichero) {
  TDeslizadera::LeerDatos(Fichero);
  SetAngulo(0, GradosARadianes(Fichero.LeerRealONaN("Ángulo")));
}

std::string TDeslizaderaFija::GetPrefijo() const {
  return "DF";
}

std::string TDeslizaderaFija::GetNombre() const {
  return GetPrefijo() + NombreNumero(GetIndice());
}

void TDeslizaderaFija::MarcarResuelta(int Posicion, bool PosicionValida, bool CinematicaValida,
                                      bool Bloqueada) {
  // Returns at once if already solved, so a point is not placed twice.
  if (GetResuelta(Posicion)) return;
  const TPunto* Punto = GetPuntoOrigen();
  // Only a TPuntoExtremo can be placed and marked; any other origin point is left alone.
  auto* OrigenBarra = Como<TPuntoExtremo>(GetOrigenGuia());
  if (Punto && OrigenBarra && !OrigenBarra->GetResuelta(Posicion)) {
    // The guide bar's origin is set at this slider's displacement along the guide from the block's
    // point, with the same validity flags, before the link is marked.
    SituarEnGuia(Posicion, *Punto, PosicionValida, CinematicaValida, *OrigenBarra);
    OrigenBarra->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
  }
  TEslabon::MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
}

void TDeslizaderaFija::ResolverEquilibrio(int) {}

// --- Angles -------------------------------------------------------------------------------------

const TEslabon* TDeslizaderaFija::Portador() const {
  // On a support the angle is absolute, so there is no carrier.
  if (TieneApoyo()) return nullptr;
  const TPunto* P = GetPuntoOrigen();
  const TEslabon* L = P ? P->GetPortador() : nullptr;
  // A point carried by this slider itself gives nullptr, since GetVelocidadAngular and
  // GetAceleracionAngular would otherwise call themselves without end.
  return L == this ? nullptr : L;
}

// Nothing writes the angle past position 0 (editor, file, drag): every
// position answers that one, so a guide never jumps between positions.
Real TDeslizaderaFija::GetAngulo(int) const {
  return TDeslizadera::GetAngulo(0);
}

Real TDeslizaderaFija::GetVelocidadAngular(int Posicion) const {
  const TEslabon* L = Portador();
  // Off a support it turns with its carrier: a carrier at 2 rad/s gives 2 here; without one, the
  // value stored at position 0.
  return L ? L->GetVelocidadAngular(Posicion) : TDeslizadera::GetVelocidadAngular(0);
}

Real TDeslizaderaFija::GetAceleracionAngular(int Posicion) const {
  const TEslabon* L = Portador();
  return L ? L->GetAceleracionAngular(Posicion) : TDeslizadera::GetAceleracionAngular(0);
}

Real TDeslizaderaFija::GetAnguloAbsoluto(int Posicion) const {
  const TEslabon* L = Portador();
  // An angle of 30° on a carrier at 45° gives an absolute guide direction of 75°.
  return GetAngulo(Posicion) + (L ? L->GetAngulo(Posicion) : 0);
}

Real TDeslizaderaFija::GetAnguloGuia(int Posicion) const {
  const TDireccion* Guia = GetGuia();
  return Guia ? Guia->GetAngulo(Posicion) : GetAnguloAbsoluto(Posicion);
}

// --- Board --------------------------------------------------------------------------------------

const TPunto* TDeslizaderaFija::OrigenDesplazamiento() const {
  return GetPuntoOrigen();
}

const TPunto* TDeslizaderaFija::OrigenVectores() const {
  return GetOrigenGuia();
}

void TDeslizaderaFija::Dibujar(TLienzo& Lienzo, int Posicion, TColores ColorLinea,
                               TColores ColorRelleno) {
  TEslabon::Dibujar(Lienzo, Posicion, ColorLinea, ColorRelleno);
  // The line runs through the block's point at the guide angle less the reference angle of the
  // relative motion, so it is drawn in the same frame as the block.
  if (const TPunto* P = GetPuntoOrigen())
    DibujarRectaInfinita(
        Lienzo, P->GetPosicion(Posicion),
        TxtMatematico(2, "DF", NombreNumeroPuntoFijo(GetIndice()), EstiloNegrita, ""), ColorLinea,
        GetAnguloGuia(Posicion) - MovimientoRelativo().ObtenerAnguloReferencia(Posicion));
  DibujarBloque(Lienzo, Posicion, ColorLinea, ColorRelleno);
}

void TDeslizaderaFija::DibujarSimbolo(TLienzo& Lienzo, int Posicion, TColores) {
  const Real Theta = GetAnguloGuia(Posicion);
  const TVector C0 = EsquinaBloque(Posicion, Theta);
  // C1 lies one block length (Longitud) along the guide from corner 0, so the band spans the
  // block's lower edge.
  const TVector C1 = SumarVectores(C0, VectorModuloAngulo(Longitud, Theta));
  // 8 pixels along -n, on the board (y down).
  const TVector m = Vector(AltoBanda * Seno(Theta), AltoBanda * Coseno(Theta));
  const TVector P0 = MundoAPixel(C0);
  const TVector P1 = MundoAPixel(C1);
  // The four pixel corners run along the edge and back along the offset edge, closing the band.
  const std::array<TPuntoEntero, 4> Banda{VectorAPunto(P0), VectorAPunto(P1),
                                          VectorAPunto(SumarVectores(P1, m)),
                                          VectorAPunto(SumarVectores(P0, m))};
  DibujarPoligono(Lienzo, Banda, 3, 2, colorSilver, colorSilver, TEstiloBrocha::ebSolida);
}

void TDeslizaderaFija::DibujarNombre(TLienzo& Lienzo, int Posicion, TColores Color) {
  TEslabon::DibujarNombre(Lienzo, Posicion, Color);
  // The label direction uses the stored angle, not the guide's; adding Pi puts the label behind
  // the rear corner, and Y is subtracted because the board's y axis points down.
  const Real Theta = GetAngulo(Posicion);
  const TVector C0 = MundoAPixel(EsquinaBloque(Posicion, GetAnguloGuia(Posicion)));
  const Real a = Theta + Pi - MovimientoRelativo().ObtenerAnguloReferencia(Posicion);
  const Real d = AlturaTextoVector();
  DibujarEtiqueta(Lienzo, VectorAPunto(Vector(C0.X + d * Coseno(a), C0.Y - d * Seno(a))), 4,
                  GetPrefijo(), NombreNumero(GetIndice()), AlturaTextoVector(), Color);
}

bool TDeslizaderaFija::ContienePunto(int Posicion, TVector Punto, Real Escala,
                                     Real Tolerancia) const {
  // A slider that is not drawable is never hit.
  if (!Dibujable) return false;
  if (TEslabon::ContienePunto(Posicion, Punto, Escala, Tolerancia)) return true;
  if (const TPunto* P = GetPuntoOrigen()) {
    // The perpendicular distance from the block's point to the guide line is |D·n|, where n is
    // across the absolute direction; scaled to pixels, 0.02 units at Escala 100 is 2 pixels, a hit
    // for any tolerance of 2 or more.
    const Real Phi = GetAnguloAbsoluto(Posicion);
    const TVector D = VectorEntrePuntos(P->GetPosicion(Posicion), Punto);
    if (Tolerancia >= Escala * std::fabs(ProductoEscalar(D, Vector(-Seno(Phi), Coseno(Phi)))))
      return true;
  }
  return ContieneBloque(Posicion, Punto, Escala, Tolerancia);
}

void TDeslizaderaFija::Arrastrar(int, TVector Punto) {
  const TPunto* P = GetPuntoOrigen();
  if (!P) return;
  // The angle is taken from the block's point at position 0 toward the dragged point.
  Real Angulo = NormalizarAngulo(AnguloVector(VectorEntrePuntos(P->GetPosicion(0), Punto)));
  // Off a support the carrier's angle is subtracted, so the stored angle stays relative to the
  // carrier.
  if (const TEslabon* L = Portador()) Angulo = NormalizarAngulo(Angulo - L->GetAngulo(0));
  SetAngulo(0, Angulo);
}

// No loop-equation term and no position vector are drawn for the fixed slider.
void TDeslizaderaFija::EscribirTerminoEcuacion(TLienzo&, TPuntoEntero&, TEntidad*, int, bool, bool,
                                               TColores) {}

void TDeslizaderaFija::DibujarVectorPosicion(TLienzo&, int, TEntidad*, bool, TColores) {}

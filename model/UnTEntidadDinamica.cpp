/*
 * Implements an element stretched between two points: the point held in its node's parent and the
 * point held in that parent's next sibling. Length, angle and unit vector are computed from those
 * points at each position rather than stored. The element has one editor row and file key,
 * Constante, and no synthesis variables. Its drawing code places a name label, tests clicks
 * against a band around the element, and draws force arrows and force traces at both end points.
 */
#include "UnTEntidadDinamica.h"

#include <array>
#include <cmath>

#include "UnAccesoCanvas.h"
#include "UnDimensiones.h"
#include "UnNombres.h"
#include "UnParametrosPizarra.h"
#include "UnTArbolMecanismo.h"
#include "UnTEntidadMecanica.h"
#include "UnTFicheroDatos.h"
#include "UnTMovimientoRelativo.h"
#include "UnTPunto.h"
#include "UnTextoPropiedades.h"

namespace {

const TPunto* PuntoDeNodo(const TNodoArbol* N) {
  // Gives null when there is no node or when the node's data is not a point.
  return N ? Como<TPunto>(N->GetDatos()) : nullptr;
}

// A real pixel point moved by a pixel vector whose y points up.
TVector Desplazar(TVector Pixel, TVector V) {
  // The Y value is subtracted because pixel Y grows downward: (100, 50) moved by (0, 10) becomes
  // (100, 40).
  return Vector(Pixel.X + V.X, Pixel.Y - V.Y);
}

}  // namespace

// --- Geometry ---------------------------------------------------------------------------

const TPunto* TEntidadDinamica::GetPunto1() const {
  return PuntoDeNodo(Nodo ? Nodo->GetPadre() : nullptr);
}

const TPunto* TEntidadDinamica::GetPunto2() const {
  const TNodoArbol* Padre = Nodo ? Nodo->GetPadre() : nullptr;
  return PuntoDeNodo(Padre ? Padre->GetSiguienteHermano() : nullptr);
}

Real TEntidadDinamica::GetLongitud(int Posicion) const {
  const TPunto* P1 = GetPunto1();
  const TPunto* P2 = GetPunto2();
  // Gives a length of 0 when either end point is missing.
  if (!P1 || !P2) return 0;
  return DistanciaPuntos(P1->GetPosicion(Posicion), P2->GetPosicion(Posicion));
}

Real TEntidadDinamica::GetAngulo(int Posicion) const {
  const TPunto* P1 = GetPunto1();
  const TPunto* P2 = GetPunto2();
  if (!P1 || !P2) return 0;
  // The angle is measured from point 1 toward point 2.
  return AnguloVector(VectorEntrePuntos(P1->GetPosicion(Posicion), P2->GetPosicion(Posicion)));
}

TVector TEntidadDinamica::GetUnitario(int Posicion) const {
  const TPunto* P1 = GetPunto1();
  const TPunto* P2 = GetPunto2();
  // Falls back to (1, 0) when a point is missing, and also (below) when the points coincide, which
  // avoids dividing by zero. For d = (3, 4), L is 5 and the result is (0.6, 0.8).
  if (!P1 || !P2) return Vector(1, 0);
  const TVector d = VectorEntrePuntos(P1->GetPosicion(Posicion), P2->GetPosicion(Posicion));
  const Real L = ModuloVector(d);
  return L > 0 ? MultiplicarVector(d, 1 / L) : Vector(1, 0);
}

// --- Editor row and synthesis variables -----------------------------------------------------

int TEntidadDinamica::GetNumeroPropiedades() const {
  return 1;
}

int TEntidadDinamica::GetTipoPropiedad(int) const {
  return 0;
}

std::string TEntidadDinamica::GetNombrePropiedad(int Indice, int) const {
  return Indice == 1 ? "Constante" : "";
}

std::string TEntidadDinamica::GetValorPropiedad(int Indice, int) const {
  return Indice == 1 ? TextoReal(Constante) : "";
}

void TEntidadDinamica::SetValorPropiedad(int Indice, int, const std::string& Texto) {
  if (Indice == 1) Constante = RealDeTexto(Texto);
}

int TEntidadDinamica::GetNumeroVariables() const {
  return 0;
}

int TEntidadDinamica::GetTipoVariable(int) const {
  return 1;
}

std::string TEntidadDinamica::GetNombreVariable(int) const {
  return "";
}

Real TEntidadDinamica::GetValorVariable(int) const {
  return 0;
}

void TEntidadDinamica::SetValorVariable(int, Real) {}

// --- Entity ---------------------------------------------------------------------------------

void TEntidadDinamica::EscribirDatos(TFicheroDatos& Fichero) const {
  TEntidadElemental::EscribirDatos(Fichero);
  // Constante is written after the keys of the base class, in the same order LeerDatos reads them.
  Fichero.EscribirReal("Constante", Constante);
}

void TEntidadDinamica::LeerDatos(TFicheroDatos& Fichero) {
  TEntidadElemental::LeerDatos(Fichero);
  Constante = Fichero.LeerRealONaN("Constante");
}

std::string TEntidadDinamica::GetNombre() const {
  // The name comes from the entity's index in its registry list, which is -1 while it is
  // unregistered.
  return NombreNumero(GetIndice());
}

void TEntidadDinamica::Recolectar(TListaEntidad&) {}

// --- Drawing --------------------------------------------------------------------------------

void TEntidadDinamica::DibujarNombre(TLienzo& Lienzo, int Posicion, TColores Color) {
  const TPunto* P1 = GetPunto1();
  if (!P1) return;
  const Real L = GetLongitud(Posicion);
  const Real Phi = GetAngulo(Posicion);
  // The label is anchored at the element's midpoint: point 1 plus half the length along the angle,
  // converted to pixels.
  const TVector Medio =
      MundoAPixel(SumarVectores(P1->GetPosicion(Posicion), VectorModuloAngulo(L / 2, Phi)));
  const Real Distancia = DistanciaEtiqueta() + GetSemiAncho() * EscalaPosicion();
  // The label is pushed perpendicular to the element, corrected by the relative motion's reference
  // angle, and sits beyond the half-width scaled to the screen.
  const Real Direccion = Phi + Pi / 2 - MovimientoRelativo().ObtenerAnguloReferencia(Posicion);
  DibujarEtiqueta(Lienzo, VectorAPunto(Desplazar(Medio, VectorModuloAngulo(Distancia, Direccion))),
                  4, GetLetra(), GetNombre(), AlturaTextoVector(), Color);
}

bool TEntidadDinamica::ContienePunto(int Posicion, TVector Punto, Real Escala,
                                     Real Tolerancia) const {
  if (!Dibujable) return false;
  const TPunto* P1 = GetPunto1();
  if (!P1) return false;
  const Real L = GetLongitud(Posicion);
  const TVector u = VectorModuloAngulo(1, GetAngulo(Posicion));
  const TVector D = VectorEntrePuntos(P1->GetPosicion(Posicion), Punto);
  const Real t = ProductoEscalar(D, u);
  // t is the projection onto the element. Points before the start, or beyond length L, hit only
  // within tolerance: with L = 10, t = 12 and Escala = 2 the overshoot is 4, so Tolerancia must be
  // at least 4.
  const bool ALoLargo = t < 0 ? Tolerancia >= Escala * -t
                              : (t <= L || Tolerancia >= Escala * (t - L));
  if (!ALoLargo) return false;
  // c is the perpendicular distance; inside the half-width it always hits, outside it the scaled
  // excess is tested the same way.
  const Real c = std::fabs(ProductoEscalar(D, PerpendicularVector(u)));
  const Real H = GetSemiAncho();
  return c <= H || Tolerancia >= Escala * (c - H);
}

void TEntidadDinamica::DibujarFuerzasElemento(TLienzo& Lienzo, int Posicion, bool ConEtiqueta,
                                              TColores Color) {
  const Real F = GetFuerza(Posicion);
  // A zero force draws no arrows.
  if (Iguales(0, F)) return;
  const Real Phi = GetAngulo(Posicion);
  const std::array<const TPunto*, 2> Extremos{GetPunto1(), GetPunto2()};
  for (std::size_t k = 0; k < Extremos.size(); ++k) {
    const TPunto* P = Extremos[k];
    if (!P) continue;
    // At point 1 the arrow points along the angle and at point 2 it points the opposite way, so
    // the two ends show equal and opposite forces.
    DibujarFlechaRotulada(Lienzo, VectorAPunto(MundoAPixel(P->GetPosicion(Posicion))),
                          VectorModuloAngulo(F * EscalaFuerza(), k == 0 ? Phi : Phi + Pi), "F",
                          GetLetra() + GetNombre() + "," + P->GetNombre(), Color, ConEtiqueta,
                          AlturaTextoVector());
  }
}

void TEntidadDinamica::DibujarTrazasFuerzas(TLienzo& Lienzo, int Posicion, TColores Color) {
  // N is captured so the trace predicate rejects indices past the position count.
  const int N = GetNumeroPosiciones();
  const std::array<const TPunto*, 2> Extremos{GetPunto1(), GetPunto2()};
  for (std::size_t k = 0; k < Extremos.size(); ++k) {
    const TPunto* P = Extremos[k];
    if (!P) continue;
    // The trace at the second end is turned half a turn, matching its arrow.
    const Real Giro = k == 0 ? 0 : Pi;
    // Each trace is drawn from the end point's position at Posicion, using the force at each cycle
    // position that PosicionTrazable accepts.
    DibujarTrazaCiclo(
        Lienzo, MundoAPixel(P->GetPosicion(Posicion)),
        [this, Giro](int i) { return VectorModuloAngulo(GetFuerza(i), GetAngulo(i) + Giro); },
        [this, N](int i) { return i < N && PosicionTrazable(*this, i); }, Color);
  }
}

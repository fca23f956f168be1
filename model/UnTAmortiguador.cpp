/*
 * A damper's force and its drawing. The force is the coefficient times the separation speed of the
 * two end points along the unit vector, 0 when an end is missing. The drawing builds its cylinder
 * and piston in pixel space from the angle and length at the given position.
 */
#include "UnTAmortiguador.h"

#include <array>

#include "UnAccesoCanvas.h"
#include "UnParametrosPizarra.h"
#include "UnTPunto.h"

Real TAmortiguador::GetFuerza(int Posicion) const {
  const TPunto* P1 = GetPunto1();
  const TPunto* P2 = GetPunto2();
  if (!P1 || !P2) return 0;
  const TVector u = GetUnitario(Posicion);
  // Example: coefficient 3, P1 at rest and P2 moving at 2 units/s along u gives 6; ends moving
  // together give a negative force.
  return Constante *
         ProductoEscalar(VectorEntrePuntos(P1->GetVelocidad(Posicion), P2->GetVelocidad(Posicion)), u);
}

std::string TAmortiguador::GetLetra() const {
  return "C";
}

Real TAmortiguador::GetSemiAncho() const {
  return 0.4L;
}

int TAmortiguador::GetTipoEntidad() const {
  return 12;
}

std::string TAmortiguador::GetNombreTipo() const {
  return "Amortiguador";
}

void TAmortiguador::Dibujar(TLienzo& Lienzo, int Posicion, TColores ColorLinea, TColores) {
  const TPunto* P1 = GetPunto1();
  if (!P1 || !GetPunto2()) return;
  const Real Ep = EscalaPosicion();
  const Real Phi = GetAngulo(Posicion);
  // w is the half-width across the damper and a is its full length, both in pixels. b runs 16
  // pixels back past P1, so the open end lies behind P1.
  const TVector w = VectorModuloAngulo(0.4L * Ep, Phi + Pi / 2);
  const TVector a = VectorModuloAngulo(Ep * GetLongitud(Posicion), Phi);
  const TVector b = VectorModuloAngulo(16, Phi + Pi);
  const TVector Inicio = MundoAPixel(P1->GetPosicion(Posicion));
  const auto Pixel = [&Inicio](TVector V) {
    // Screen Y grows downward, so the offset's Y is subtracted from the start pixel.
    return VectorAPunto(Vector(Inicio.X + V.X, Inicio.Y - V.Y));
  };
  const TVector mw = OpuestoVector(w);
  const std::array<TPuntoEntero, 4> Cilindro{Pixel(SumarVectores(w, b)), Pixel(SumarVectores(w, a)),
                                             Pixel(SumarVectores(mw, a)), Pixel(SumarVectores(mw, b))};
  DibujarPolilinea(Lienzo, Cilindro, 3, 2, ColorLinea);
  DibujarLinea(Lienzo, Pixel(w), Pixel(mw), ColorLinea, 2);
}

/*
 * Models a spring whose force is its stretch beyond a rest length times its stiffness, with the
 * length and angle taken from the element's two points. It adds one editor row and one file key,
 * "Longitud", ahead of or after the base element's own, and shifts the base rows by one index. It
 * draws the spring as a coil of cubic pieces laid along the axis from the first point to the
 * second.
 */
#include "UnTMuelle.h"

#include <array>

#include "UnAccesoCanvas.h"
#include "UnParametrosPizarra.h"
#include "UnTFicheroDatos.h"
#include "UnTPunto.h"
#include "UnTextoPropiedades.h"

Real TMuelle::GetFuerza(int Posicion) const {
  // Positive when stretched, negative when compressed: length 2.5, rest 2 and stiffness 100 give
  // 50.
  return (GetLongitud(Posicion) - LongitudReposo) * Constante;
}

std::string TMuelle::GetLetra() const {
  return "K";
}

Real TMuelle::GetSemiAncho() const {
  return 0.6L;
}

int TMuelle::GetTipoEntidad() const {
  return 11;
}

std::string TMuelle::GetNombreTipo() const {
  return "Muelle";
}

// --- Editor rows ------------------------------------------------------------------------

int TMuelle::GetNumeroPropiedades() const {
  return 1 + TEntidadDinamica::GetNumeroPropiedades();
}

int TMuelle::GetTipoPropiedad(int Indice) const {
  // Row 1 is the rest length; a higher row goes to the base row one lower, so row 2 is base row 1.
  return Indice == 1 ? 1 : TEntidadDinamica::GetTipoPropiedad(Indice - 1);
}

std::string TMuelle::GetNombrePropiedad(int Indice, int Modo) const {
  return Indice == 1 ? "Long. Reposo" : TEntidadDinamica::GetNombrePropiedad(Indice - 1, Modo);
}

std::string TMuelle::GetValorPropiedad(int Indice, int Modo) const {
  return Indice == 1 ? TextoReal(LongitudReposo)
                     : TEntidadDinamica::GetValorPropiedad(Indice - 1, Modo);
}

void TMuelle::SetValorPropiedad(int Indice, int Modo, const std::string& Texto) {
  if (Indice == 1)
    LongitudReposo = RealDeTexto(Texto);
  else
    TEntidadDinamica::SetValorPropiedad(Indice - 1, Modo, Texto);
}

// --- File keys ---------------------------------------------------------------------------

void TMuelle::EscribirDatos(TFicheroDatos& Fichero) const {
  TEntidadDinamica::EscribirDatos(Fichero);
  Fichero.EscribirReal("Longitud", LongitudReposo);
}

void TMuelle::LeerDatos(TFicheroDatos& Fichero) {
  TEntidadDinamica::LeerDatos(Fichero);
  // Base keys are read first, in the same order EscribirDatos writes them.
  LongitudReposo = Fichero.LeerRealONaN("Longitud");
}

// --- Drawing ------------------------------------------------------------------------------

void TMuelle::Dibujar(TLienzo& Lienzo, int Posicion, TColores ColorLinea, TColores ColorRelleno) {
  const TPunto* P1 = GetPunto1();
  const TPunto* P2 = GetPunto2();
  if (!P1 || !P2) return;
  const Real Ep = EscalaPosicion();
  const Real Phi = GetAngulo(Posicion);
  // Five turns of 0.6 pitch each and a last full pitch: 4 x 0.6 + 1 = 3.4 pitches.
  const Real Paso = Ep * GetLongitud(Posicion) / 3.4L;
  // Half-width of the coil, across the axis and scaled to pixels like the pitch.
  const TVector w = VectorModuloAngulo(0.6L * Ep, Phi + Pi / 2);
  const TVector s = VectorModuloAngulo(Paso, Phi);
  const TVector Inicio = MundoAPixel(P1->GetPosicion(Posicion));
  // Pixel vectors have y up; the board's y goes down.
  const auto Pixel = [&Inicio](TVector V) {
    return VectorAPunto(Vector(Inicio.X + V.X, Inicio.Y - V.Y));
  };
  // Point 0 plus six per turn for turns 0 to 3, plus three for the last: 28 points, nine cubic
  // pieces after the first.
  std::array<TPuntoEntero, 28> Puntos;
  Puntos[0] = Pixel({});
  // Turn k starts on the axis at k x 0.6 pitches; it goes out to +w, one pitch on, back to the
  // axis, then to -w and back to the axis 0.6 pitches on, where turn k + 1 starts.
  for (std::size_t k = 0; k <= 4; ++k) {
    const TVector h = VectorModuloAngulo(static_cast<Real>(k) * 0.6L * Paso, Phi);
    const TVector hs = SumarVectores(h, s);
    Puntos[6 * k + 1] = Pixel(SumarVectores(h, w));
    Puntos[6 * k + 2] = Pixel(SumarVectores(hs, w));
    Puntos[6 * k + 3] = Pixel(hs);
    // The last turn draws only its outward half, reaching 2.4 + 1 = 3.4 pitches, the full length.
    if (k == 4) break;
    Puntos[6 * k + 4] = Pixel(VectorEntrePuntos(w, hs));
    Puntos[6 * k + 5] = Pixel(VectorEntrePuntos(w, SumarVectores(h, MultiplicarVector(s, 0.6L))));
    Puntos[6 * k + 6] = Pixel(SumarVectores(h, MultiplicarVector(s, 0.6L)));
  }
  // The coil ends on P2's own pixel, whatever the rounding of the pieces.
  Puntos[27] = VectorAPunto(MundoAPixel(P2->GetPosicion(Posicion)));
  // The pen width stays set on the canvas after the call.
  Lienzo.Pluma.Ancho = 2;
  DibujarBezier(Lienzo, Puntos, 27, ColorLinea, ColorRelleno);
}

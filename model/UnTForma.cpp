/*
 * Draws a shape's outline as cubic Bezier curves and builds the five predefined outlines from arc,
 * straight and link pieces. Dibujar rotates each pattern point, scales it for free shapes and
 * moves it, then converts it to pixels. It closes each curve stored open and adds every curve to
 * one path between IniciarTrazado and CerrarTrazado. Each arc is one Bezier piece whose handle
 * length is 4/3·r·tan(sweep/4). Enlace chains four arcs and a straight piece into a rounded bar
 * between two bosses. PatronPredefinido appends the chosen outline's pieces and repeats its first
 * point to close it.
 */
#include "UnTForma.h"

#include <algorithm>
#include <cmath>

#include "UnAccesoCanvas.h"
#include "UnMatematicas.h"
#include "UnParametrosPizarra.h"
#include "UnTrigonometria.h"

TColores TForma::GetColorEfectivo(TColores ColorComunFormas) const {
  return ColorComun ? ColorComunFormas : static_cast<TColores>(ColorPropio);
}

void TForma::Dibujar(TLienzo& Lienzo, TVector Origen, TColores ColorRelleno, TColores ColorLinea,
                     Real Escala, Real Angulo, TEstiloBrocha Relleno) const {
  const int N = static_cast<int>(Patron.size());
  // The curve count is limited by the index entries available. For example, 3 entries allow at
  // most 2 curves, and fewer than 2 entries draw nothing.
  const int Curvas = std::min(NumeroCurvas, static_cast<int>(IndicesCurvas.size()) - 1);
  if (N == 0 || Curvas <= 0) return;
  // Turning every point by Angulo is the polar rule O + k*m*(cos(a + phi), sin(a + phi)).
  Real s, c;
  SenoCoseno(Angulo, s, c);
  // Predefined outlines are already in world units, so only free shapes are scaled.
  const Real k = Tipo == 0 ? 1 : Escala;
  const auto Pixel = [&](TVector P) {
    // This is the rotation matrix, e.g. (1, 0) turned by Pi/2 becomes (0, k).
    const TVector Q = Vector(k * (P.X * c - P.Y * s), k * (P.X * s + P.Y * c));
    return VectorAPunto(MundoAPixel(SumarVectores(Origen, Q)));
  };
  Lienzo.Pluma.Ancho = 1;
  IniciarTrazado(Lienzo, ColorLinea, ColorRelleno, Relleno);
  for (int i = 0; i < Curvas; ++i) {
    // Clamping keeps both ends inside 0..N with Hasta never below Desde, so bad indices give an
    // empty curve instead of reading past Patron.
    const int Desde = std::clamp(IndicesCurvas[i], 0, N);
    const int Hasta = std::clamp(IndicesCurvas[i + 1], Desde, N);
    const int Cuenta = Hasta - Desde;
    if (Cuenta == 0) continue;
    // The member buffer is cleared, not rebuilt, for each curve, so its capacity is reused.
    pixeles.clear();
    for (int j = Desde; j < Hasta; ++j) pixeles.push_back(Pixel(Patron[j]));
    // A curve stored closed already ends on its first point.
    if (Cuenta % 3 != 1) pixeles.push_back(pixeles.front());
    // It passes the point count less one; for example, 7 points give 6, two pieces of three after
    // the start point.
    AnadirBezierTrazado(Lienzo, pixeles, static_cast<int>(pixeles.size()) - 1);
  }
  CerrarTrazado(Lienzo);
}

TEstiloBrocha EstiloTransparencia(std::uint8_t Transparencia) {
  // Any value above 1 gives a solid fill.
  switch (Transparencia) {
    case 0:
      return TEstiloBrocha::ebVacia;
    case 1:
      return TEstiloBrocha::ebCruzDiagonal;
    default:
      return TEstiloBrocha::ebSolida;
  }
}

TForma& FormaPorDefecto() {
  // The shape is built once, on the first call, and every caller shares and may change that one
  // object.
  static TForma Forma = [] {
    TForma F;
    F.Tipo = 1;
    F.Indice = 0;
    F.Dibujable = true;
    F.ColorPropio = colorYellow;
    F.Transparencia = 2;
    F.ColorComun = false;
    // Its outline is built once the program's shape server is there.
    return F;
  }();
  return Forma;
}

// --- Predefined outlines -----------------------------------------------------------------

namespace {

TVector Direccion(Real Angulo) {
  return VectorModuloAngulo(1, Angulo);
}

TVector Desplazar(TVector P, Real Distancia, Real Angulo) {
  return SumarVectores(P, MultiplicarVector(Direccion(Angulo), Distancia));
}

Real Tangente(Real x) {
  Real s, c;
  SenoCoseno(x, s, c);
  return s / c;
}

// The three points of an arc piece of sweep Delta, Sentido +1 counter-clockwise, -1 clockwise.
void Arco(TPatronForma& Patron, TVector C, Real r, Real Desde, Real Hasta, Real Delta,
          Real Sentido) {
  // For a quarter circle of r = 2, tan(Pi/8) ≈ 0.414, so h ≈ 1.105. A clockwise arc makes h
  // negative, which turns both handles the other way along the tangents.
  const Real h = Sentido * (4 * r / 3) * Tangente(Delta / 4);
  const TVector Inicio = Desplazar(C, r, Desde);
  const TVector Fin = Desplazar(C, r, Hasta);
  Patron.push_back(Inicio);
  Patron.push_back(Desplazar(Inicio, h, Desde + Pi / 2));
  // The end point is not stored; the next piece's start supplies it.
  Patron.push_back(Desplazar(Fin, h, Hasta - Pi / 2));
}

}  // namespace

void Segmento(TPatronForma& Patron, TVector A, TVector B) {
  Patron.push_back(A);
  // With the controls on A and B the cubic is a straight line.
  Patron.push_back(A);
  Patron.push_back(B);
}

void ArcoPositivo(TPatronForma& Patron, TVector C, Real r, Real Desde, Real Hasta) {
  // The end is wrapped above the start. For example, 3Pi/2 to 0 becomes 3Pi/2 to 2Pi, a sweep of
  // Pi/2.
  if (Hasta < Desde) Hasta += DosPi;
  Arco(Patron, C, r, Desde, Hasta, Hasta - Desde, 1);
}

void ArcoNegativo(TPatronForma& Patron, TVector C, Real r, Real Desde, Real Hasta) {
  if (Hasta < Desde) Hasta += DosPi;
  // A clockwise sweep is the complement, e.g. 0 to Pi/2 clockwise sweeps 3Pi/2.
  Arco(Patron, C, r, Desde, Hasta, DosPi - (Hasta - Desde), -1);
}

void Enlace(TPatronForma& Patron, TVector P, TVector Q, Real a, Real b, Real c, Real d, Real e,
            Real f, Real g, Real h) {
  const Real Theta = AnguloVector(VectorEntrePuntos(Q, P));
  const TVector T1 = Desplazar(Q, e + f, Theta - g);
  const TVector T2 = Desplazar(P, a + b, Theta + c + Pi);
  const TVector D = VectorEntrePuntos(T1, T2);
  const Real v = ArcoSeno(e - a, ModuloVector(D));
  // Beta is the direction from each fillet centre to its end of the straight piece, so that piece
  // runs tangent to both fillets.
  const Real Beta = Pi / 2 - v + AnguloVector(D);
  // The pieces go round Q's boss, Q's fillet, the straight piece, P's fillet and then P's boss,
  // each one starting where the previous one ends.
  ArcoPositivo(Patron, Q, f, h, Theta - g);
  ArcoNegativo(Patron, T1, e, Theta - g + Pi, Beta);
  Segmento(Patron, Desplazar(T1, e, Beta), Desplazar(T2, a, Beta));
  ArcoNegativo(Patron, T2, a, Beta, Theta + c);
  ArcoPositivo(Patron, P, b, Theta + c - Pi, d);
}

TPatronForma PatronPredefinido(int Indice) {
  TPatronForma Pt;
  Pt.reserve(64);
  const TVector O = Vector(0, 0);
  switch (Indice) {
    case 0:  // Biela
      Enlace(Pt, O, Vector(4, 0), 0.5L, 1, Pi / 3, Pi, 0.5L, 0.5L, Pi / 3, 0);
      // The second call swaps P and Q to trace the other side of the bar.
      Enlace(Pt, Vector(4, 0), O, 0.5L, 0.5L, Pi / 3, 0, 0.5L, 1, Pi / 3, Pi);
      break;
    case 1:  // BielaTriangular
      ArcoNegativo(Pt, O, 2, 0, Pi / 2);
      ArcoNegativo(Pt, O, 2, Pi / 2, Pi);
      ArcoNegativo(Pt, O, 2, Pi, 3 * Pi / 2);
      ArcoNegativo(Pt, O, 2, 3 * Pi / 2, 0);
      break;
    case 2:  // Circulo: radius 2 with slots of width 1 and depth 1 at the top, left and bottom
      ArcoPositivo(Pt, O, 2, 0, Pi / 2);
      Segmento(Pt, Vector(0, 2), Vector(0, 1.5L));
      // The two clockwise half circles go round the slot's end circle and come back to its top,
      // where the straight piece leaves again.
      ArcoNegativo(Pt, Vector(0, 1), 0.5L, Pi / 2, -Pi / 2);
      ArcoNegativo(Pt, Vector(0, 1), 0.5L, 3 * Pi / 2, Pi / 2);
      Segmento(Pt, Vector(0, 1.5L), Vector(0, 2));
      ArcoPositivo(Pt, O, 2, Pi / 2, Pi);
      Segmento(Pt, Vector(-2, 0), Vector(-1.5L, 0));
      ArcoNegativo(Pt, Vector(-1, 0), 0.5L, Pi, 0);
      ArcoNegativo(Pt, Vector(-1, 0), 0.5L, DosPi, Pi);
      Segmento(Pt, Vector(-1.5L, 0), Vector(-2, 0));
      ArcoPositivo(Pt, O, 2, Pi, 3 * Pi / 2);
      Segmento(Pt, Vector(0, -2), Vector(0, -1.5L));
      ArcoNegativo(Pt, Vector(0, -1), 0.5L, 3 * Pi / 2, Pi / 2);
      ArcoNegativo(Pt, Vector(0, -1), 0.5L, Pi / 2, -Pi / 2);
      Segmento(Pt, Vector(0, -1.5L), Vector(0, -2));
      ArcoPositivo(Pt, O, 2, 3 * Pi / 2, 0);
      break;
    case 3:  // Volante
      Enlace(Pt, O, Vector(-2, -2), 0.5L, 0.5L, Pi / 5, -Pi / 2, 0, 0, 0, 0);
      Segmento(Pt, Vector(0, -0.5L), Vector(4, -0.5L));
      ArcoPositivo(Pt, Vector(4, 0), 0.5L, 3 * Pi / 2, Pi / 2);
      Segmento(Pt, Vector(4, 0.5L), Vector(0, 0.5L));
      Enlace(Pt, Vector(-2, 2), O, 0, 0, 0, 0, 0.5L, 0.5L, Pi / 5, Pi / 2);
      // 2·sqrt(2) is the distance from the origin to (-2, ±2), where the two spokes end.
      ArcoPositivo(Pt, O, 2 * std::sqrt(2.0L), 3 * Pi / 4, 5 * Pi / 4);
      break;
    case 4:  // Deslizadera
      Segmento(Pt, Vector(-3, 2), Vector(1, 2));
      ArcoPositivo(Pt, Vector(1.5L, 2), 0.5L, Pi, 0);
      ArcoNegativo(Pt, Vector(2, 0), 2, Pi / 2, -Pi / 2);
      ArcoPositivo(Pt, Vector(1.5L, -2), 0.5L, 0, Pi);
      Segmento(Pt, Vector(1, -2), Vector(-3, -2));
      Segmento(Pt, Vector(-3, -2), Vector(-3, 2));
      break;
    default:
      // An unknown index returns the empty pattern before front() is read.
      return Pt;
  }
  // Repeating the first point gives the 3n + 1 count that Dibujar draws as already closed.
  Pt.push_back(Pt.front());
  return Pt;
}

// The figures the comparison picture is made of: texts, arrows, markers,
// polygons and Bezier chains, axes and cross lines, prepared curves.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "UnAuxiliar.h"
#include "UnDibujoComparacion.h"
#include "UnTGestorCurvas.h"
#include "UnTGestorGlobal.h"
#include "UnTGestorTurning.h"
#include "UnTrigonometria.h"

namespace {

// Narrows both coordinates to float for the canvas calls that take float points.
TPuntoFlotante Flotante(TVector V) {
  return TPuntoFlotante{static_cast<float>(V.X), static_cast<float>(V.Y)};
}

// Half-size of the vertex squares and of the start circle, pixels.
constexpr double LadoVertice = 3;
constexpr double LadoInicio = 4;
constexpr double LadoOrigenTurning = 3;
// Markers are outlined, antialiased, at subpixel precision.
constexpr std::uint8_t ModoMarcador = ModoAntialias | ModoSubpixel;
// The axes of a curve: its colour with the alpha masked by 40 hex.
constexpr TColorARGB MascaraEjes = 0x40FFFFFF;
// How far the axes run beyond the curve's bounds, and the arrow heads.
constexpr double ProlongacionEjes = 8;
constexpr double LongitudPunta = 8;

}  // namespace

// The result depends on the current Transformacion, which DibujarTurning switches, so the same
// world point maps differently per plot.
TPuntoFijo TDibujoComparacion::Mapear(TVector P) const {
  const TVector Q = Transformacion.Transformar(P);
  return PuntoFijo(double(Q.X), double(Q.Y));
}

TPuntoFlotante TDibujoComparacion::MapearFlotante(TVector P) const {
  return Flotante(Transformacion.Transformar(P));
}

// Value 0 places the text's top or left edge at P, 1 centres it, and 2 places its bottom or right
// edge there; any other value acts as 0. For example, with Horizontal 1 a text 40 pixels wide
// moves X 20 to the left.
void TDibujoComparacion::DibujarTexto(TPuntoFlotante P, const std::string& Texto, TColorARGB Color,
                                      int Vertical, int Horizontal) {
  const TExtensionTexto E = lienzo.ExtensionTexto(Texto);
  // To the nearest pixel: a mapped anchor often lands a rounding error
  // short of a whole pixel.
  int X = static_cast<int>(std::lround(P.X));
  int Y = static_cast<int>(std::lround(P.Y));
  if (Horizontal == 1) X -= E.Ancho / 2;
  if (Horizontal == 2) X -= E.Ancho;
  if (Vertical == 1) Y -= E.Alto / 2;
  if (Vertical == 2) Y -= E.Alto;
  lienzo.EscribirTexto(X, Y, Texto, Color);
}

void TDibujoComparacion::DibujarFlecha(TPuntoFlotante Desde, TPuntoFlotante Hasta, TColorARGB Color) {
  lienzo.LineaFlotante(Desde, Hasta, Color, false);
  // Theta points from the tip back toward the start. The two head corners therefore lie
  // LongitudPunta pixels behind Hasta, pi/8 either side of the shaft.
  const Real Theta = ArcoTangente2(Real(Desde.Y) - Hasta.Y, Real(Desde.X) - Hasta.X);
  const Real Abertura = std::numbers::pi_v<Real> / 8;
  Real S1, C1, S2, C2;
  SenoCoseno(Theta - Abertura, S1, C1);
  SenoCoseno(Theta + Abertura, S2, C2);
  const TPuntoFijo Punta[3] = {PuntoFijo(Hasta),
                               PuntoFijo(double(Hasta.X + LongitudPunta * C1), double(Hasta.Y + LongitudPunta * S1)),
                               PuntoFijo(double(Hasta.X + LongitudPunta * C2), double(Hasta.Y + LongitudPunta * S2))};
  lienzo.RellenarPoligono(Punta, Color, true);
}

void TDibujoComparacion::DibujarMarcador(int Tipo, std::uint8_t Modo, TColorARGB Color, double D,
                                         TPuntoFlotante P) {
  // D is the half-size in pixels, converted like the position into fixed point. An unknown Tipo
  // draws nothing.
  const TFijo X = AFijo(P.X), Y = AFijo(P.Y), F = AFijo(D);
  const auto Linea = [&](TFijo X0, TFijo Y0, TFijo X1, TFijo Y1) {
    lienzo.Linea(TPuntoFijo{X0, Y0}, TPuntoFijo{X1, Y1}, Color, false);
  };
  switch (Tipo) {
    case marcadorCirculo:
      // The circle is the ellipse inscribed in the 2F by 2F square.
      DibujarElipse(TPuntoFijo{X - F, Y - F}, TPuntoFijo{X + F, Y + F}, Color, Modo);
      break;
    case marcadorCuadrado: {
      const TPuntoFijo Q[4] = {{X - F, Y - F}, {X + F, Y - F}, {X + F, Y + F}, {X - F, Y + F}};
      DibujarPoligono(Q, Color, Modo);
      break;
    }
    case marcadorTriangulo: {
      const TPuntoFijo T[3] = {{X, Y - F}, {X + F, Y + F}, {X - F, Y + F}};
      DibujarPoligono(T, Color, Modo);
      break;
    }
    case marcadorMas:
      Linea(X - F, Y, X + F, Y);
      Linea(X, Y - F, X, Y + F);
      break;
    case marcadorAspa:
    // marcadorAspaBarra is the diagonal cross plus a vertical bar through the centre.
    case marcadorAspaBarra:
      Linea(X - F, Y - F, X + F, Y + F);
      Linea(X - F, Y + F, X + F, Y - F);
      if (Tipo == marcadorAspaBarra) Linea(X, Y - F, X, Y + F);
      break;
    default:
      break;
  }
}

void TDibujoComparacion::DibujarElipse(TPuntoFijo Esquina0, TPuntoFijo Esquina1, TColorARGB Color,
                                       std::uint8_t Modo) {
  const std::array<TPuntoFijo, 13> P = PuntosElipse(Esquina0, Esquina1);
  DibujarBezier(P, Color, Modo);
}

void TDibujoComparacion::DibujarPoligono(std::span<const TPuntoFijo> Puntos, TColorARGB Color,
                                         std::uint8_t Modo) {
  // Without ModoSubpixel each vertex snaps to the nearest whole pixel. Puntos then views the
  // member buffer redondeados, so that buffer must stay unchanged until drawing ends.
  if (!(Modo & ModoSubpixel)) {
    redondeados.assign(Puntos.begin(), Puntos.end());
    for (TPuntoFijo& P : redondeados) P = PuntoFijo(std::round(APixeles(P.X)), std::round(APixeles(P.Y)));
    Puntos = redondeados;
  }
  const bool Suave = Modo & ModoAntialias;
  // Any fill bit fills the shape. Only the exact value ModoRellenoContorno also outlines it; every
  // other mode draws a closed outline.
  if (Modo & ModoRelleno) {
    lienzo.RellenarPoligono(Puntos, Color, Suave);
    if (Modo == ModoRellenoContorno) lienzo.Polilinea(Puntos, Color, true, Suave);
  } else {
    lienzo.Polilinea(Puntos, Color, true, Suave);
  }
}

void TDibujoComparacion::DibujarBezier(std::span<const TPuntoFijo> Puntos, TColorARGB Color,
                                       std::uint8_t Modo) {
  if (Puntos.size() < 4 || Puntos.size() % 3 != 1) return;
  // The box runs from the canvas origin to its width and height. A 0 by 0 canvas makes it all
  // zero, which Aplanar treats as no clipping.
  const TRectanguloFijo Recorte{0, 0, AFijo(lienzo.Ancho()), AFijo(lienzo.Alto())};
  // A chain wholly past one canvas edge is dropped before any flattening.
  if (FueraPorUnLado(Puntos, Recorte)) return;
  aplanador.Aplanar(Puntos, Recorte);
  // The flattened points go into the member trazo and are drawn as a closed polygon.
  aplanador.Polilinea(trazo);
  DibujarPoligono(trazo, Color, Modo);
}

void TDibujoComparacion::DibujarEjes(TVector Centro, TVector Inferior, TVector Superior, TColorARGB Color) {
  // Each line is lengthened along its own direction on the picture; a line
  // of no length along the picture's axis (right, and up).
  const auto Prolongar = [](TPuntoFlotante& A, TPuntoFlotante& B, double Ux, double Uy) {
    const double Dx = double(B.X) - A.X, Dy = double(B.Y) - A.Y;
    const double L = std::hypot(Dx, Dy);
    if (L > 0) {
      Ux = Dx / L;
      Uy = Dy / L;
    }
    // Each end moves ProlongacionEjes pixels outward along the unit direction. For example,
    // (10,5)-(30,5) becomes (2,5)-(38,5).
    A = TPuntoFlotante{float(A.X - ProlongacionEjes * Ux), float(A.Y - ProlongacionEjes * Uy)};
    B = TPuntoFlotante{float(B.X + ProlongacionEjes * Ux), float(B.Y + ProlongacionEjes * Uy)};
  };
  // The horizontal axis spans the x range at the centre's y, and the vertical axis spans the y
  // range at the centre's x.
  TPuntoFlotante H0 = MapearFlotante(Vector(Inferior.X, Centro.Y));
  TPuntoFlotante H1 = MapearFlotante(Vector(Superior.X, Centro.Y));
  TPuntoFlotante V0 = MapearFlotante(Vector(Centro.X, Inferior.Y));
  TPuntoFlotante V1 = MapearFlotante(Vector(Centro.X, Superior.Y));
  Prolongar(H0, H1, 1, 0);
  Prolongar(V0, V1, 0, -1);
  lienzo.LineaFlotante(H0, H1, Color, true);
  lienzo.LineaFlotante(V0, V1, Color, true);
  // Superior.Y sits with its bottom edge at V1 and Inferior.Y with its top edge at V0, both
  // centred across the line. Superior.X starts at H1 and Inferior.X ends at H0, both centred
  // vertically.
  DibujarTexto(V1, RealATexto(2, Superior.Y), Color, 2, 1);
  DibujarTexto(V0, RealATexto(2, Inferior.Y), Color, 0, 1);
  DibujarTexto(H1, RealATexto(2, Superior.X), Color, 1, 0);
  DibujarTexto(H0, RealATexto(2, Inferior.X), Color, 1, 2);
}

void TDibujoComparacion::DibujarCruz(TVector P, TColorARGB Color) {
  const TPuntoFijo Q = Mapear(P);
  // The cross lines span Area edge to edge through the mapped point.
  lienzo.Linea(TPuntoFijo{Area.Izquierda, Q.Y}, TPuntoFijo{Area.Derecha, Q.Y}, Color, false);
  lienzo.Linea(TPuntoFijo{Q.X, Area.Arriba}, TPuntoFijo{Q.X, Area.Abajo}, Color, false);
}

void TDibujoComparacion::PrepararPuntosCurva(const TCurva2D& Curva) {
  // The count is clamped to both NumeroPuntos and the size of X, and to zero if negative.
  const int N = std::max(0, std::min<int>(Curva.NumeroPuntos, int(Curva.X.size())));
  preparados.resize(N);
  // preparados is shared: DibujarPolilinea, RellenarPoligono, DibujarVertices and
  // DibujarMarcadorVertice draw whatever the last preparation left.
  for (int I = 0; I < N; ++I) preparados[I] = Mapear(Curva.GetPunto(I));
}

void TDibujoComparacion::DibujarPolilinea(TColorARGB Color, bool Cerrada) {
  lienzo.Polilinea(preparados, Color, Cerrada, true);
}

void TDibujoComparacion::RellenarPoligono(TColorARGB Color) { lienzo.RellenarPoligono(preparados, Color, true); }

void TDibujoComparacion::DibujarVertices(TColorARGB Color) {
  for (std::size_t I = 0; I < preparados.size(); ++I) {
    const TPuntoFijo P = preparados[I];
    DibujarMarcador(marcadorCuadrado, ModoMarcador, Color, LadoVertice,
                    TPuntoFlotante{float(APixeles(P.X)), float(APixeles(P.Y))});
  }
}

void TDibujoComparacion::DibujarMarcadorVertice(int I, TColorARGB Color) {
  // An index outside the prepared points draws nothing.
  if (I < 0 || I >= int(preparados.size())) return;
  const TPuntoFijo P = preparados[I];
  DibujarMarcador(marcadorCirculo, ModoMarcador, Color, LadoInicio,
                  TPuntoFlotante{float(APixeles(P.X)), float(APixeles(P.Y))});
}

void TDibujoComparacion::DibujarCurvaTrayectoria(const TCurva2D& Curva, TColorARGB Color) {
  // The axes cross at the centroid here. DibujarCurvaFuncion instead passes Minimo, so its axes
  // cross at the minimum x and minimum y.
  DibujarEjes(Curva.Centroide, Curva.Minimo, Curva.Maximo, Color & MascaraEjes);
  PrepararPuntosCurva(Curva);
  DibujarPolilinea(Color, Curva.Cerrada);
}

void TDibujoComparacion::DibujarCurvaFuncion(const TCurva2D& Curva, TColorARGB Color) {
  DibujarEjes(Curva.Minimo, Curva.Minimo, Curva.Maximo, Color & MascaraEjes);
  PrepararPuntosCurva(Curva);
  DibujarPolilinea(Color, Curva.Cerrada);
}

void TDibujoComparacion::DibujarVectoresError(const std::vector<Real>& X, const std::vector<Real>& Y,
                                              TColorARGB Color) {
  const TCurva2D& A = GestorCurvas().GetCurvaTransformada(0);
  if (A.NumeroPuntos <= 0) return;
  const int Inicio = GestorGlobal().GetVerticeInicio(0);
  const std::size_t N = std::min(X.size(), Y.size());
  for (std::size_t K = 0; K < N; ++K) {
    // Vector K starts at vertex Inicio + K of transformed curve 0, wrapped by IndiceCircular, and
    // ends at that vertex plus (X[K], Y[K]). Only as many vectors as the shorter list are drawn.
    const TVector P = A.GetPunto(A.IndiceCircular(Inicio + int(K)));
    const TPuntoFlotante Desde = MapearFlotante(P);
    const TPuntoFlotante Hasta = MapearFlotante(Vector(P.X + X[K], P.Y + Y[K]));
    DibujarFlecha(Desde, Hasta, Color);
    const std::string Etiqueta = "e" + std::to_string(K + 1);
    // Labels e1, e2 and so on sit above both ends, centred.
    DibujarTexto(Desde, Etiqueta, Color, 2, 1);
    DibujarTexto(Hasta, Etiqueta, Color, 2, 1);
  }
}

void TDibujoComparacion::DibujarOrigenTurning(int A, TColorARGB Color) {
  const TTablaTurning& Base = GestorTurning().GetTurning(A);
  const TCurva2D& Curva = GestorCurvas().GetCurvaTransformada(A);
  if (Base.empty() || Curva.NumeroPuntos <= 0) return;
  const int Inicio = GestorGlobal().GetVerticeInicio(A);
  const int Previo = GestorTurning().IndiceVertice(A, Inicio - 1);
  if (Previo < 0 || Previo >= int(Base.size())) return;
  const Real Longitud = Base[Previo].LongitudNormalizada;
  // The negated test also rejects NaN and avoids dividing by zero.
  if (!(Longitud > 0)) return;
  // F is the fraction of the way from the start vertex toward the previous one. For example, an
  // arc offset of -0.05 over an edge of normalised length 0.2 gives F = 0.25.
  const Real F = -GestorTurning().GetDesplazamientoArco(A) / Longitud;
  const TVector Vi = Curva.GetPunto(Curva.IndiceCircular(Inicio));
  const TVector Vp = Curva.GetPunto(Curva.IndiceCircular(Previo));
  const TVector P = Vector(Vi.X + F * (Vp.X - Vi.X), Vi.Y + F * (Vp.Y - Vi.Y));
  DibujarMarcador(marcadorAspaBarra, ModoMarcador, Color, LadoOrigenTurning, MapearFlotante(P));
}

/*
 * Draws the program's figures on a TLienzo: circles, lines, arrows, polylines, polygons, Bézier
 * paths, dotted endless lines, labels with subscripts, mathematical texts with a symbol and
 * indices, and grid-cell texts and numbers. Most colours pass through ColorSegunModo, which the
 * shared ModoColor drives. Each primitive sets the pen, brush and font fields it needs before
 * drawing and leaves them set for the next call, except where a guard puts back the pen style or
 * the fill mode. Filled paths follow a fixed order (begin, set pen and brush, add Bézier runs, end
 * and fill), and any failed step throws EErrorTrazado.
 */
#include "UnAccesoCanvas.h"

#include <algorithm>
#include <cmath>

#include "UnAuxiliar.h"
#include "UnDimensionExacta.h"
#include "UnDimensiones.h"
#include "UnErrores.h"
#include "UnMatematicas.h"
#include "UnPaletaColores.h"
#include "UnParametrosPizarra.h"
#include "UnPizarraNucleo.h"

// Read by ColorSegunModo: 0 leaves colours as they are, 1 fades each channel toward full, and any
// other value draws black.
std::uint8_t ModoColor = 0;

// Shared point list and its validity flags, which DimensionarPuntosCanvas keeps at the same
// length.
TListaPuntosCanvas PuntosCanvas;
TListaValidezPuntosCanvas ValidezPuntosCanvas;

// Indexed by TTxtMatematico::Simbolo and drawn in the symbol font.
const std::array<std::string, 9> SimbolosTxtMatematico = {
    "", "= ", "//", "^", "", "= ", "+ ", "- ", "\xC2\xA5",  // U+00A5: the Symbol face's infinity
};

namespace {

// The head of every arrow: 12 pixels, whatever the printer factor.
constexpr Real LargoPuntaFlecha = 12;
// Radius of the centre-of-gravity circle, in device pixels.
constexpr int RadioCDG = 9;
// Angle between an arc arrow's head and the radius at its end.
constexpr Real AnguloPuntaArco = 1.3089969389957471827L;  // 75 degrees

const char* const FuenteEtiquetas = "MS Sans Serif";
const char* const FuenteTxtMatematico = "Tahoma";
constexpr int PuntosTxtMatematico = 11;
constexpr int PuntosIndicesTxtMatematico = 8;

// One channel of a faded colour, in place: (c + 3 * full) / 4, kept to the channel.
TColor AclararCanal(TColor Color, TColor Mascara) {
  // Example with the green mask 0x00FF00 and black: (0 + 3 × 0xFF00) / 4 = 0xBF40, masked to
  // 0xBF00; a full channel stays 0xFF00.
  const std::uint64_t c = Color & Mascara;
  return static_cast<TColor>((c + 3 * static_cast<std::uint64_t>(Mascara)) / 4) & Mascara;
}

TPuntoEntero Desplazar(TPuntoEntero P, Real Dx, Real Dy) {
  // Adds a real offset to an integer point, with VectorAPunto's rounding.
  return VectorAPunto(Vector(P.X + Dx, P.Y + Dy));
}

// Points 0..UltimoIndice, never beyond the list.
std::span<const TPuntoEntero> Primeros(std::span<const TPuntoEntero> Puntos, int UltimoIndice) {
  // Example: UltimoIndice 2 keeps three points, −1 keeps none, and 20 on a list of 10 keeps all
  // 10.
  const std::size_t n = UltimoIndice < 0 ? 0 : static_cast<std::size_t>(UltimoIndice) + 1;
  return Puntos.first(std::min(n, Puntos.size()));
}

bool EsBezierValido(std::size_t Puntos) {
  // One start point plus three per cubic segment: 4, 7, 10 … points.
  return Puntos >= 4 && Puntos % 3 == 1;
}

void SinBrocha(TLienzo& Lienzo) {
  // Empty brush and transparent text background, so labels draw only their glyphs.
  Lienzo.Brocha.Estilo = TEstiloBrocha::ebVacia;
  Lienzo.FondoTexto = TFondoTexto::ftTransparente;
}

// Sets the name, style and colour; the caller sets the size afterwards.
void FijarFuente(TLienzo& Lienzo, const char* Nombre, TEstiloFuente Estilo, TColor Color) {
  TFuente& F = Lienzo.Fuente;
  F.Nombre = Nombre;
  F.Negrita = Estilo.Negrita;
  F.Cursiva = Estilo.Cursiva;
  F.Subrayada = Estilo.Subrayada;
  F.Tachada = Estilo.Tachada;
  F.Color = Color;
}

// Pen style kept on every exit from the scope.
class TGuardaEstiloPluma {
 public:
  // Puts back the style given to the constructor, which need not be the one in force when the
  // guard is made.
  explicit TGuardaEstiloPluma(TLienzo& L, TEstiloPluma Restaurar) : lienzo(L), estilo(Restaurar) {}
  ~TGuardaEstiloPluma() { lienzo.Pluma.Estilo = estilo; }
  TGuardaEstiloPluma(const TGuardaEstiloPluma&) = delete;
  TGuardaEstiloPluma& operator=(const TGuardaEstiloPluma&) = delete;

 private:
  TLienzo& lienzo;
  TEstiloPluma estilo;
};

class TGuardaModoRelleno {
 public:
  // Saves the fill mode in force and restores it on every exit, exceptions included.
  explicit TGuardaModoRelleno(TLienzo& L) : lienzo(L), modo(L.ModoRelleno) {}
  ~TGuardaModoRelleno() { lienzo.ModoRelleno = modo; }
  TGuardaModoRelleno(const TGuardaModoRelleno&) = delete;
  TGuardaModoRelleno& operator=(const TGuardaModoRelleno&) = delete;

 private:
  TLienzo& lienzo;
  TModoRelleno modo;
};

void PlumaYBrochaTrazado(TLienzo& Lienzo, TColores ColorLinea, TColores ColorRelleno,
                         TEstiloBrocha Estilo) {
  // The pen is made solid but keeps the canvas's current width; both colours pass through the
  // colour mode.
  Lienzo.Pluma.Color = ColorPaletaSegunModo(ColorLinea);
  Lienzo.Pluma.Estilo = TEstiloPluma::epSolida;
  Lienzo.Brocha.Color = ColorPaletaSegunModo(ColorRelleno);
  Lienzo.Brocha.Estilo = Estilo;
}

void ComenzarTrazado(TLienzo& Lienzo) {
  // Each failed path step throws EErrorTrazado naming the step, so nothing more is added to the
  // path.
  if (!Lienzo.ComenzarCamino()) throw EErrorTrazado("ERROR: BeginPath");
}

void AnadirBezier(TLienzo& Lienzo, std::span<const TPuntoEntero> Puntos) {
  // A point count other than 1 + 3k is refused before the canvas sees it.
  if (!EsBezierValido(Puntos.size()) || !Lienzo.AnadirBezierCamino(Puntos))
    throw EErrorTrazado("ERROR: PolyBezier");
}

void TerminarYRellenarTrazado(TLienzo& Lienzo) {
  if (!Lienzo.TerminarCamino()) throw EErrorTrazado("ERROR: EndPath");
  if (!Lienzo.TrazarYRellenarCamino()) throw EErrorTrazado("ERROR: StokeAndFillPath");
}

int Fila(TAlineacionTexto A) {
  // Values above 8 count as 4; the row is A / 3 and the column A % 3, so 0 puts P at the text's
  // top-left, 4 at its centre and 8 at its bottom-right.
  return (A > 8 ? 4 : A) / 3;
}
int Columna(TAlineacionTexto A) {
  return (A > 8 ? 4 : A) % 3;
}

}  // namespace

// --- Colour mode ------------------------------------------------------------------

TColor ColorSegunModo(TColor Color) {
  switch (ModoColor) {
    case 0:
      return Color;
    case 1:
      // Each channel is faded on its own; black becomes 0xBFBFBF.
      return AclararCanal(Color, 0x0000FF) | AclararCanal(Color, 0x00FF00) |
             AclararCanal(Color, 0xFF0000);
    default:
      return 0x000000;
  }
}

TColor ColorPaletaSegunModo(int Indice) {
  return ColorSegunModo(ObtenerColor(Indice));
}

// --- Alignment and records -----------------------------------------------------------

TPuntoEntero EsquinaAlineada(TPuntoEntero P, TTamano E, TAlineacionTexto Alineacion) {
  // Example: alignment 4, extent 40 × 10 and P (100, 50) give the corner (80, 45).
  const int c = Columna(Alineacion);
  const int f = Fila(Alineacion);
  const int x = c == 0 ? P.X : (c == 1 ? P.X - E.Ancho / 2 : P.X - E.Ancho);
  const int y = f == 0 ? P.Y : (f == 1 ? P.Y - E.Alto / 2 : P.Y - E.Alto);
  return TPuntoEntero{x, y};
}

TTxtMatematico TxtMatematico(std::uint8_t Simbolo, const std::string& Texto,
                             const std::string& Subindice, TEstiloFuente Estilo,
                             const std::string& Superindice) {
  TTxtMatematico T;
  T.Simbolo = Simbolo;
  T.Estilo = Estilo;
  T.Texto = Texto;
  T.Subindice = Subindice;
  T.Superindice = Superindice;
  return T;
}

void DimensionarPuntosCanvas(int N) {
  // A negative size is taken as zero.
  const std::size_t n = N < 0 ? 0 : static_cast<std::size_t>(N);
  DimensionarExacto(PuntosCanvas, n);
  DimensionarExacto(ValidezPuntosCanvas, n);
}

// --- Primitives -----------------------------------------------------------------------

void DibujarCirculo(TLienzo& Lienzo, TPuntoEntero C, TColores ColorLinea, TColores ColorRelleno,
                    int Radio) {
  // The bounding box runs from C − Radio to C + Radio; pen width 1 and the solid brush stay set
  // after the call.
  Lienzo.Pluma.Ancho = 1;
  Lienzo.Pluma.Estilo = TEstiloPluma::epSolida;
  Lienzo.Pluma.Color = ColorPaletaSegunModo(ColorLinea);
  Lienzo.Brocha.Estilo = TEstiloBrocha::ebSolida;
  Lienzo.Brocha.Color = ColorPaletaSegunModo(ColorRelleno);
  Lienzo.Elipse(Rectangulo(C.X - Radio, C.Y - Radio, C.X + Radio, C.Y + Radio));
}

void DibujarLinea(TLienzo& Lienzo, TPuntoEntero Desde, TPuntoEntero Hasta, TColores Color, int Ancho) {
  Lienzo.Pluma.Ancho = Ancho;
  Lienzo.Pluma.Color = ColorPaletaSegunModo(Color);
  Lienzo.MoverA(Desde);
  Lienzo.LineaA(Hasta);
}

void DibujarCirculoPunteado(TLienzo& Lienzo, TPuntoEntero C, int Radio, TColores Color) {
  // The pen style is restored on return; the colour comes straight from the palette, and the empty
  // brush leaves only the outline.
  TGuardaEstiloPluma Guarda(Lienzo, Lienzo.Pluma.Estilo);
  Lienzo.Pluma.Ancho = 1;
  Lienzo.Pluma.Estilo = TEstiloPluma::epPuntos;
  Lienzo.Pluma.Color = ObtenerColor(Color);
  Lienzo.Brocha.Estilo = TEstiloBrocha::ebVacia;
  Lienzo.Elipse(Rectangulo(C.X - Radio, C.Y - Radio, C.X + Radio, C.Y + Radio));
}

void DibujarPuntaFlecha(TLienzo& Lienzo, TPuntoEntero T, TVector V, TColores Color) {
  // A zero-length V gives no head. V is scaled to 12 pixels with its y taken as pointing up, hence
  // the sign changes below.
  const Real Cuadrado = ProductoEscalar(V, V);
  if (Iguales(0, Cuadrado)) return;
  const TVector p = MultiplicarVector(V, LargoPuntaFlecha / std::sqrt(Cuadrado));
  Lienzo.Pluma.Ancho = 1;
  Lienzo.Pluma.Estilo = TEstiloPluma::epSolida;
  Lienzo.Pluma.Color = ObtenerColor(Color);
  Lienzo.Brocha.Estilo = TEstiloBrocha::ebSolida;
  Lienzo.Brocha.Color = ObtenerColor(Color);
  // The tip is at T; the base corners lie 12 pixels back along V and 0.4 × 12 = 4.8 pixels to
  // either side. Example V (1, 0): corners near (T.X − 12, T.Y − 4.8) and (T.X − 12, T.Y + 4.8).
  const TPuntoEntero Triangulo[3] = {
      T,
      Desplazar(T, -p.X - 0.4L * p.Y, p.Y - 0.4L * p.X),
      Desplazar(T, -p.X + 0.4L * p.Y, p.Y + 0.4L * p.X),
  };
  Lienzo.Poligono(Triangulo);
}

void DibujarFlecha(TLienzo& Lienzo, TPuntoEntero Origen, TVector V, TColores Color) {
  // V has y pointing up, so the tip is Origen + (V.X, −V.Y) on the screen; a zero vector draws
  // nothing.
  if (Iguales(0, ModuloVector(V))) return;
  const TPuntoEntero Punta = Desplazar(Origen, V.X, -V.Y);
  DibujarLinea(Lienzo, Origen, Punta, Color, 2);
  DibujarPuntaFlecha(Lienzo, Punta, V, Color);
}

void DibujarFlechaEntrePuntos(TLienzo& Lienzo, TPuntoEntero Desde, TPuntoEntero Hasta, TColores Color) {
  // Equal points draw nothing, as the head would have no direction.
  if (Desde == Hasta) return;
  DibujarLinea(Lienzo, Desde, Hasta, Color, 2);
  // The screen y difference is flipped back to match DibujarPuntaFlecha's y-up direction.
  DibujarPuntaFlecha(Lienzo, Hasta, Vector(Hasta.X - Desde.X, Desde.Y - Hasta.Y), Color);
}

void DibujarFlechaArco(TLienzo& Lienzo, TPuntoEntero C, bool Sentido, Real Radio, Real A1, Real A2,
                       TColores Color) {
  Lienzo.Pluma.Ancho = 2;
  Lienzo.Pluma.Estilo = TEstiloPluma::epSolida;
  Lienzo.Pluma.Color = ObtenerColor(Color);
  Lienzo.Brocha.Estilo = TEstiloBrocha::ebVacia;
  // Arc ends at angles A1 and A2 in radians; sin is negated, so angles grow counter-clockwise on
  // the screen.
  const TPuntoEntero S = Desplazar(C, Radio * std::cos(A1), -Radio * std::sin(A1));
  const TPuntoEntero E = Desplazar(C, Radio * std::cos(A2), -Radio * std::sin(A2));
  // Equal angles skip the arc but still draw the head.
  if (!Iguales(A1, A2)) Lienzo.Arco(C, TruncarCoordenada(Radio), A1, A2);
  // Sentido puts the head at the A2 end, turned 75° further; otherwise it goes at the A1 end,
  // turned 75° back.
  const Real Direccion = Sentido ? A2 + AnguloPuntaArco : A1 - AnguloPuntaArco;
  DibujarPuntaFlecha(Lienzo, Sentido ? E : S, Vector(std::cos(Direccion), std::sin(Direccion)),
                     Color);
}

void DibujarFlechaEtiquetada(TLienzo& Lienzo, TPuntoEntero Origen, TVector Polar, TColores Color,
                             const std::string& Subindice, const std::string& Texto) {
  DibujarFlecha(Lienzo, Origen, PolarACartesiano(Polar), Color);
  // Polar holds (length, angle); the label sits DistanciaEtiqueta() beyond the tip on the same
  // ray, centred (alignment 4).
  const Real Largo = Polar.X + DistanciaEtiqueta();
  const TPuntoEntero Etiqueta = Desplazar(Origen, Largo * std::cos(Polar.Y), -Largo * std::sin(Polar.Y));
  DibujarEtiqueta(Lienzo, Etiqueta, 4, Texto, Subindice, AlturaTextoVector(), Color);
}

void DibujarPolilinea(TLienzo& Lienzo, std::span<const TPuntoEntero> Puntos, int UltimoIndice, int Ancho,
                      TColores Color) {
  Lienzo.Pluma.Ancho = Ancho;
  Lienzo.Pluma.Estilo = TEstiloPluma::epSolida;
  Lienzo.Pluma.Color = ColorPaletaSegunModo(Color);
  Lienzo.Polilinea(Primeros(Puntos, UltimoIndice));
}

void DibujarPoligono(TLienzo& Lienzo, std::span<const TPuntoEntero> Puntos, int UltimoIndice,
                     int AnchoLinea, TColores ColorLinea, TColores ColorRelleno,
                     TEstiloBrocha Estilo) {
  Lienzo.Pluma.Ancho = AnchoLinea;
  Lienzo.Pluma.Estilo = TEstiloPluma::epSolida;
  Lienzo.Pluma.Color = ColorPaletaSegunModo(ColorLinea);
  Lienzo.Brocha.Estilo = Estilo;
  Lienzo.Brocha.Color = ColorPaletaSegunModo(ColorRelleno);
  // Only points 0..UltimoIndice are drawn; the brush style is the caller's, so ebVacia gives an
  // outline only.
  Lienzo.Poligono(Primeros(Puntos, UltimoIndice));
}

void DibujarSimboloCDG(TLienzo& Lienzo, TPuntoEntero C, TColores Color) {
  Lienzo.Pluma.Ancho = 1;
  Lienzo.Pluma.Estilo = TEstiloPluma::epSolida;
  Lienzo.Pluma.Color = ObtenerColor(Color);
  Lienzo.Brocha.Estilo = TEstiloBrocha::ebSolida;
  // A plain white disc, not passed through the colour mode, drawn under the filled quarters.
  Lienzo.Brocha.Color = 0xFFFFFF;
  Lienzo.Elipse(Rectangulo(C.X - RadioCDG, C.Y - RadioCDG, C.X + RadioCDG, C.Y + RadioCDG));
  const int x = C.X;
  const int y = C.Y;
  // Three cubic segments: a curve from the top round to the right, a straight run from (x+8, y−1)
  // to (x−9, y) because its control points sit on its ends, and a curve from the left round to the
  // bottom. The filled outline covers the top-right and bottom-left quarters.
  const TPuntoEntero Cuartos[10] = {
      {x, y - 9}, {x + 4, y - 9}, {x + 8, y - 4}, {x + 8, y - 1}, {x + 8, y - 1},
      {x - 9, y}, {x - 9, y},     {x - 9, y + 4}, {x - 4, y + 8}, {x - 1, y + 8},
  };
  // UltimoIndice 9 takes all ten points, 1 + 3 × 3.
  DibujarBezierRelleno(Lienzo, Cuartos, 9, Color, Color, TEstiloBrocha::ebSolida);
}

void DibujarCurva(TLienzo& Lienzo, const TListaPuntosCanvas& Puntos,
                  const TListaValidezPuntosCanvas& Validez, TColores ColorLinea,
                  TColores ColorRelleno, TEstiloPluma EstiloPluma, bool Cortar, bool Marcas) {
  // Lists of different lengths are read only up to the shorter one; empty lists draw nothing and
  // leave the pen untouched.
  const int Cuenta = static_cast<int>(std::min(Puntos.size(), Validez.size()));
  if (Cuenta == 0) return;
  TGuardaEstiloPluma Guarda(Lienzo, Lienzo.Pluma.Estilo);
  Lienzo.Pluma.Color = ColorPaletaSegunModo(ColorLinea);
  Lienzo.Pluma.Estilo = EstiloPluma;
  Lienzo.Brocha.Color = ColorPaletaSegunModo(ColorRelleno);
  const int Ultimo = Cuenta - 1;
  bool Inicio = true;
  for (int i = 0; i <= Ultimo; ++i) {
    if (!Validez[i]) continue;
    if (Marcas) {
      DibujarCirculo(Lienzo, Puntos[i], ColorLinea, ColorRelleno, 2);
      // DibujarCirculo sets a solid pen, so the curve's own style goes back on before the segment.
      Lienzo.Pluma.Estilo = EstiloPluma;
    }
    // The segment runs from point i to the next one; at the last point n equals i.
    const int n = std::min(i + 1, Ultimo);
    // An invalid next point breaks the curve: no segment is drawn, and the next one starts afresh.
    if (!Validez[n]) {
      Inicio = true;
      continue;
    }
    const int p = std::max(i - 1, 0);
    bool Dibujar;
    // The first segment after a gap or a cut is always drawn.
    if (!Validez[p] || Inicio) {
      Dibujar = true;
      Inicio = false;
    } else {
      const TVector u = Vector(Puntos[n].X - Puntos[i].X, Puntos[n].Y - Puntos[i].Y);
      const TVector w = Vector(Puntos[p].X - Puntos[i].X, Puntos[p].Y - Puntos[i].Y);
      // u and w point from i to its neighbours; a positive product means an acute angle, where the
      // curve doubles back, and with Cortar that segment is left out. Example (0,0), (10,0),
      // (1,1): at i = 1, u = (−9, 1), w = (−10, 0), u·w = 90 > 0.
      Inicio = ProductoEscalar(u, w) > 0 && Cortar;
      Dibujar = !Inicio;
    }
    if (Dibujar) DibujarLinea(Lienzo, Puntos[i], Puntos[n], ColorLinea, 1);
  }
}

void DibujarBezier(TLienzo& Lienzo, std::span<const TPuntoEntero> Puntos, int UltimoIndice,
                   TColores ColorLinea, TColores ColorRelleno) {
  // Pen width and brush style stay as the canvas has them.
  Lienzo.Pluma.Estilo = TEstiloPluma::epSolida;
  Lienzo.Pluma.Color = ColorPaletaSegunModo(ColorLinea);
  Lienzo.Brocha.Color = ColorPaletaSegunModo(ColorRelleno);
  Lienzo.PoliBezier(Primeros(Puntos, UltimoIndice));
}

void DibujarBezierRelleno(TLienzo& Lienzo, std::span<const TPuntoEntero> Puntos, int UltimoIndice,
                          TColores ColorLinea, TColores ColorRelleno, TEstiloBrocha Estilo) {
  // The fill mode is put back even when a path step throws.
  TGuardaModoRelleno Guarda(Lienzo);
  Lienzo.ModoRelleno = TModoRelleno::mrAlternado;
  ComenzarTrazado(Lienzo);
  PlumaYBrochaTrazado(Lienzo, ColorLinea, ColorRelleno, Estilo);
  AnadirBezier(Lienzo, Primeros(Puntos, UltimoIndice));
  TerminarYRellenarTrazado(Lienzo);
}

void IniciarTrazado(TLienzo& Lienzo, TColores ColorLinea, TColores ColorRelleno,
                    TEstiloBrocha Estilo) {
  // Opens one path for several AnadirBezierTrazado calls, closed by CerrarTrazado; unlike
  // DibujarBezierRelleno, it leaves the fill mode alternate afterwards.
  Lienzo.ModoRelleno = TModoRelleno::mrAlternado;
  ComenzarTrazado(Lienzo);
  PlumaYBrochaTrazado(Lienzo, ColorLinea, ColorRelleno, Estilo);
}

void AnadirBezierTrazado(TLienzo& Lienzo, std::span<const TPuntoEntero> Puntos, int UltimoIndice) {
  AnadirBezier(Lienzo, Primeros(Puntos, UltimoIndice));
}

void CerrarTrazado(TLienzo& Lienzo) {
  TerminarYRellenarTrazado(Lienzo);
}

namespace {

// Pulls the end lying beyond a border onto it, along the line A-B. Eje 0
// moves along x (a border y = Valor), 1 along y (a border x = Valor). Fuera
// tells whether a coordinate lies beyond the border.
template <typename TFuera>
void RecortarContraBorde(TVector& A, TVector& B, int Eje, Real Valor, TFuera Fuera) {
  // a and b are the coordinates compared with the border: y for Eje 0, x for Eje 1.
  const Real a = Eje == 0 ? A.Y : A.X;
  const Real b = Eje == 0 ? B.Y : B.X;
  if (Iguales(a, b)) return;  // parallel to the border
  // When both ends lie on the same side of this border, whether both in or both out, nothing
  // moves.
  if (Fuera(a) == Fuera(b)) return;
  // The crossing lies on the border exactly; only the other coordinate is interpolated.
  const Real t = (Valor - a) / (b - a);
  const TVector Corte =
      Eje == 0 ? Vector(A.X + t * (B.X - A.X), Valor) : Vector(Valor, A.Y + t * (B.Y - A.Y));
  if (Fuera(a))
    A = Corte;
  else
    B = Corte;
}

}  // namespace

void DibujarRectaInfinita(TLienzo& Lienzo, TVector PuntoMundo, const TTxtMatematico& Texto,
                          TColores Color, Real Angulo) {
  // The guard sets the pen style to solid on return, whatever it was before.
  TGuardaEstiloPluma Guarda(Lienzo, TEstiloPluma::epSolida);
  Lienzo.Pluma.Ancho = 1;
  Lienzo.Pluma.Estilo = TEstiloPluma::epPuntos;
  Lienzo.Pluma.Color = ColorPaletaSegunModo(Color);
  Lienzo.Brocha.Estilo = TEstiloBrocha::ebVacia;

  const TRectangulo R = Pizarra().ObtenerRectanguloDibujo();
  // C = (width / 2, height / 2) of the drawing rectangle; u is the line's direction with screen y
  // pointing down.
  const TVector C = Vector(R.Ancho() / 2, R.Alto() / 2);
  const TVector P = MundoAPixel(PuntoMundo);
  const TVector d = VectorEntrePuntos(C, P);
  const TVector u = Vector(std::cos(Angulo), -std::sin(Angulo));
  // rho = C.X + C.Y is at least the half-diagonal, so the ends reach past every corner. Example
  // 800 × 600: C (400, 300), rho 700 against a half-diagonal of 500.
  const Real rho = C.X + C.Y;
  const Real du = ProductoEscalar(d, u);
  // The distances t along u are the roots of t² + 2(d·u)t + (d·d − rho²) = 0; a discriminant that
  // is not positive, NaN included, draws nothing.
  const Real Discriminante = 4 * du * du - 4 * (ProductoEscalar(d, d) - rho * rho);
  if (!(Discriminante > 0)) return;
  const Real Raiz = std::sqrt(Discriminante);
  // A and B are P + t·u for the two roots t = (−2(d·u) ± √disc) / 2.
  TVector A = SumarVectores(P, MultiplicarVector(u, (Raiz - 2 * du) / 2));
  TVector B = SumarVectores(P, MultiplicarVector(u, (-2 * du - Raiz) / 2));
  Lienzo.MoverA(VectorAPunto(A));
  // The line runs between the far ends; only the labels use the ends pulled in below.
  Lienzo.LineaA(VectorAPunto(B));

  // Label box: one text height in from the top, two from the bottom, one margin from the left and
  // two from the right, leaving room for the centred labels.
  const Real Arriba = R.Arriba + AlturaTextoVector();
  const Real Abajo = R.Abajo - 2 * AlturaTextoVector();
  const Real Izquierda = R.Izquierda + MargenRectaInfinita();
  const Real Derecha = R.Derecha - 2 * MargenRectaInfinita();
  RecortarContraBorde(A, B, 0, Arriba, [&](Real y) { return y < Arriba; });
  RecortarContraBorde(A, B, 0, Abajo, [&](Real y) { return y > Abajo; });
  RecortarContraBorde(A, B, 1, Izquierda, [&](Real x) { return x < Izquierda; });
  RecortarContraBorde(A, B, 1, Derecha, [&](Real x) { return x > Derecha; });
  DibujarTxtMatematico(Lienzo, VectorAPunto(A), 4, Color, Texto);
  DibujarTxtMatematico(Lienzo, VectorAPunto(B), 4, Color, Texto);
}

// --- Labels -------------------------------------------------------------------------------

void DibujarEtiqueta(TLienzo& Lienzo, TPuntoEntero P, TAlineacionTexto Alineacion,
                     const std::string& Texto, const std::string& Subindice, int Altura,
                     TColores Color) {
  SinBrocha(Lienzo);
  const TColor Tinta = ColorPaletaSegunModo(Color);
  // The main text is bold only at the vector-label height.
  const bool Negrita = Altura == AlturaTextoVector();
  FijarFuente(Lienzo, FuenteEtiquetas, TEstiloFuente{Negrita, false, false, false}, Tinta);
  Lienzo.Fuente.EstablecerAltura(Altura);
  // The text and the subscript are measured first, each in its own font, to get the combined width
  // E.Ancho + s.
  const TTamano E = Lienzo.ExtensionTexto(Texto);
  FijarFuente(Lienzo, FuenteEtiquetas, TEstiloFuente{}, Tinta);
  Lienzo.Fuente.EstablecerAltura(Altura / 2);
  const int s = Lienzo.AnchoTexto(Subindice);

  // The main font is set again, because measuring the subscript replaced it.
  FijarFuente(Lienzo, FuenteEtiquetas, TEstiloFuente{Negrita, false, false, false}, Tinta);
  Lienzo.Fuente.EstablecerAltura(Altura);
  // Aligned by the combined extent, so the subscript's room counts in the placement.
  EscribirTextoAlineado(Lienzo, P, TTamano{E.Ancho + s, E.Alto}, Texto, Alineacion);
  if (Subindice.empty()) return;
  FijarFuente(Lienzo, FuenteEtiquetas, TEstiloFuente{}, Tinta);
  Lienzo.Fuente.EstablecerAltura(Altura / 2);
  // The subscript's x is computed as for a block centred on P: it starts s before P.X + (E.Ancho +
  // s) / 2, plus 1. Example: E.Ancho 20 and s 8 give the text from P.X − 14 and the subscript from
  // P.X + 7.
  Lienzo.EscribirTexto(TPuntoEntero{P.X + (E.Ancho + s) / 2 - s + 1, P.Y + (Altura - E.Alto) / 2},
                       Subindice);
}

void DibujarEtiquetaGriega(TLienzo& Lienzo, TPuntoEntero P, TAlineacionTexto, const std::string& Texto,
                           const std::string& Subindice, int Altura, TColores Color) {
  SinBrocha(Lienzo);
  const TColor Tinta = ColorPaletaSegunModo(Color);
  const bool Negrita = Altura == AlturaTextoVector();
  FijarFuente(Lienzo, FuenteSimbolo, TEstiloFuente{Negrita, false, false, false}, Tinta);
  Lienzo.Fuente.EstablecerAltura(Altura);
  const TTamano E = Lienzo.ExtensionTexto(Texto);
  FijarFuente(Lienzo, FuenteEtiquetas, TEstiloFuente{}, Tinta);
  Lienzo.Fuente.EstablecerAltura(Altura / 2);
  const int s = Lienzo.AnchoTexto(Subindice);

  FijarFuente(Lienzo, FuenteSimbolo, TEstiloFuente{Negrita, false, false, false}, Tinta);
  Lienzo.Fuente.EstablecerAltura(Altura);
  // The alignment argument is not read: the text is always centred on P.
  Lienzo.EscribirTexto(TPuntoEntero{P.X - (E.Ancho + s) / 2, P.Y - E.Alto / 2}, Texto);
  if (Subindice.empty()) return;
  FijarFuente(Lienzo, FuenteEtiquetas, TEstiloFuente{}, Tinta);
  Lienzo.Fuente.EstablecerAltura(Altura / 2);
  Lienzo.EscribirTexto(TPuntoEntero{P.X + (E.Ancho + s) / 2 - s, P.Y + (Altura - E.Alto) / 2}, Subindice);
}

void EscribirTextoAlineado(TLienzo& Lienzo, TPuntoEntero P, TTamano Extension, const std::string& Texto,
                           TAlineacionTexto Alineacion) {
  Lienzo.EscribirTexto(EsquinaAlineada(P, Extension, Alineacion), Texto);
}

void DibujarTxtMatematico(TLienzo& Lienzo, TPuntoEntero P, TAlineacionTexto Alineacion, TColores Color,
                          const TTxtMatematico& T) {
  SinBrocha(Lienzo);
  const TColor Tinta = ColorPaletaSegunModo(Color);
  const int x = P.X;
  const int y = P.Y;
  const int Col = Columna(Alineacion);
  const int Fil = Fila(Alineacion);

  // Base text.
  FijarFuente(Lienzo, FuenteTxtMatematico, T.Estilo, Tinta);
  // The base text is 11 points and the indices 8.
  Lienzo.Fuente.EstablecerPuntos(PuntosTxtMatematico);
  const TTamano E = Lienzo.ExtensionTexto(T.Texto);
  const int w = E.Ancho;
  const int h = E.Alto;
  const TPuntoEntero Esquina = EsquinaAlineada(P, E, Alineacion);
  Lienzo.EscribirTexto(Esquina, T.Texto);

  // Symbol, left of the base text and vertically centred on it.
  const std::string& Simbolo =
      SimbolosTxtMatematico[T.Simbolo < SimbolosTxtMatematico.size() ? T.Simbolo : 0];
  if (!Simbolo.empty()) {
    FijarFuente(Lienzo, FuenteSimbolo, TEstiloFuente{}, Tinta);
    Lienzo.Fuente.EstablecerPuntos(PuntosTxtMatematico);
    const TTamano S = Lienzo.ExtensionTexto(Simbolo);
    // Medio is the base text's vertical middle, whether P marks its top, middle or bottom.
    const int Medio = Fil == 0 ? y + h / 2 : (Fil == 1 ? y : y - h / 2);
    // The symbol's right edge sits 2 pixels before the base text.
    Lienzo.EscribirTexto(TPuntoEntero{Esquina.X - S.Ancho - 2, Medio - S.Alto / 2}, Simbolo);
  }

  // Bar along the top edge of the base text.
  if (SimboloConBarra(T.Simbolo)) {
    // The bar runs along the text's top edge; in the centred column its ends are P.X ± w / 2.
    const int Desde = Col == 1 ? x - w / 2 : Esquina.X;
    const int Hasta = Col == 1 ? x + w / 2 : Esquina.X + w;
    DibujarLinea(Lienzo, TPuntoEntero{Desde, Esquina.Y}, TPuntoEntero{Hasta, Esquina.Y}, Color, 1);
  }

  // Subscript and superscript, right of the base text.
  if (T.Subindice.empty() && T.Superindice.empty()) return;
  FijarFuente(Lienzo, FuenteTxtMatematico, TEstiloFuente{}, Tinta);
  Lienzo.Fuente.EstablecerPuntos(PuntosIndicesTxtMatematico);
  // Derecha is the base text's right edge for each column.
  const int Derecha = Col == 0 ? x + w : (Col == 1 ? x + w / 2 : x);
  if (!T.Superindice.empty()) {
    const int ph = Lienzo.AltoTexto(T.Superindice);
    // The superscript is centred on the base text's top edge. Example: row 0 and ph 10 put its top
    // at y − 5.
    const int Arriba = Fil == 0 ? y - ph / 2 : (Fil == 1 ? y - (h + ph) / 2 : y - h - ph / 2);
    Lienzo.EscribirTexto(TPuntoEntero{Derecha + 2, Arriba}, T.Superindice);
  }
  if (!T.Subindice.empty()) {
    const int bh = Lienzo.AltoTexto(T.Subindice);
    // The subscript is centred on the base text's bottom edge, then raised 2 pixels.
    const int Arriba =
        Fil == 0 ? y + h - bh / 2 - 2 : (Fil == 1 ? y + (h - bh) / 2 - 2 : y - bh / 2 - 2);
    Lienzo.EscribirTexto(TPuntoEntero{Derecha + 2, Arriba}, T.Subindice);
  }
}

void DibujarEtiquetaMatematica(TLienzo& Lienzo, TPuntoEntero P, TVector V, TColores Color,
                               const TTxtMatematico& Texto, TAlineacionTexto Alineacion) {
  const Real m = ModuloVector(V);
  const Real phi = AnguloVector(V);
  // The offset is (0.75·m, DistanciaEtiqueta()) turned by phi, then its y is flipped for the
  // screen.
  const TVector o = RotarVector(Vector(0.75L * m, DistanciaEtiqueta()), phi);
  DibujarTxtMatematico(Lienzo, Desplazar(P, o.X, -o.Y), Alineacion, Color, Texto);
}

void DibujarVectorMatematico(TLienzo& Lienzo, TVector Desde, TVector Hasta, TColores Color,
                             const TTxtMatematico& Texto) {
  const TPuntoEntero A = VectorAPunto(Desde);
  DibujarFlechaEntrePuntos(Lienzo, A, VectorAPunto(Hasta), Color);
  // The screen difference is passed with y flipped, in the same y-up terms the arrow uses.
  DibujarEtiquetaMatematica(Lienzo, A, Vector(Hasta.X - Desde.X, Desde.Y - Hasta.Y), Color, Texto,
                            4);
}

// --- Grid cells -------------------------------------------------------------------------------

void RellenarRectangulo(TLienzo& Lienzo, const TRectangulo& R, TColor Color) {
  Lienzo.Brocha.Estilo = TEstiloBrocha::ebSolida;
  Lienzo.Brocha.Color = Color;
  Lienzo.LlenarRectangulo(R);
}

void DibujarCeldaTexto(TLienzo& Lienzo, TColor Color, const TRectangulo& R, int Alineacion,
                       const std::string& Texto) {
  RellenarRectangulo(Lienzo, R, Color);
  // The text is always black, bold and 8 points over the filled cell; the font name is kept from
  // before.
  Lienzo.Fuente.Color = 0x000000;
  Lienzo.Fuente.Negrita = true;
  Lienzo.Fuente.EstablecerPuntos(8);
  DibujarTextoCelda(Lienzo, R, Texto, Alineacion);
}

namespace {

void EscribirEnCelda(TLienzo& Lienzo, const TRectangulo& R, const std::string& Texto,
                     int Alineacion, int Margen) {
  const TTamano E = Lienzo.ExtensionTexto(Texto);
  int x;
  // 1 centres the text, 2 puts it Margen in from the right, and any other value puts it 4 pixels
  // in from the left; it is always centred vertically.
  switch (Alineacion) {
    case 1:
      x = R.Izquierda + (R.Ancho() - E.Ancho) / 2;
      break;
    case 2:
      x = R.Derecha - E.Ancho - Margen;
      break;
    default:
      x = R.Izquierda + 4;
      break;
  }
  Lienzo.EscribirTexto(TPuntoEntero{x, R.Arriba + (R.Alto() - E.Alto) / 2}, Texto);
}

}  // namespace

void DibujarTextoCelda(TLienzo& Lienzo, const TRectangulo& R, const std::string& Texto,
                       int Alineacion) {
  EscribirEnCelda(Lienzo, R, Texto, Alineacion, 4);
}

namespace {

// How DibujarNumeroCelda lines a number up: the widths of its decimal part
// (the point and Decimales digits) and of its integer part truncated toward
// zero, so 9.7 lines up with 1.5. False for a text that is not a number.
bool PartesNumero(TLienzo& Lienzo, const std::string& Texto, int Decimales, int& wd, int& wi) {
  Real x = 0;
  try {
    int Posicion = 0;
    x = LeerRealInicial(Texto, Posicion);
    // A non-zero Posicion or an EErrorConversion counts as not a number.
    if (Posicion != 0) return false;
  } catch (const EErrorConversion&) {
    return false;
  }
  // A point followed by Decimales zeros, with a negative count taken as 0; 2 gives ".00".
  std::string Decimal(static_cast<std::size_t>(std::max(Decimales, 0)) + 1, '0');
  Decimal[0] = '.';
  wd = Lienzo.AnchoTexto(Decimal);
  const std::string Entera =
      std::fabs(x) >= 1 ? RealATexto(0, std::trunc(x)) : (x < 0 ? "-0" : "0");
  wi = Lienzo.AnchoTexto(Entera);
  return true;
}

}  // namespace

int AnchoNumeroCelda(TLienzo& Lienzo, const std::string& Texto, int Decimales) {
  const int w = Lienzo.AnchoTexto(Texto);
  int wd = 0, wi = 0;
  // A non-number gets its width plus the 4-pixel left inset; a number also gets a 4-pixel right
  // inset and at least the integer-plus-decimals width.
  if (!PartesNumero(Lienzo, Texto, Decimales, wd, wi)) return 4 + w;
  return 4 + std::max(wd + wi, w) + 4;
}

void DibujarNumeroCelda(TLienzo& Lienzo, const TRectangulo& R, const std::string& Texto,
                        int Alineacion, int Decimales) {
  int wd = 0, wi = 0;
  if (!PartesNumero(Lienzo, Texto, Decimales, wd, wi)) {
    // A non-number is written as plain text, with no right margin.
    EscribirEnCelda(Lienzo, R, Texto, Alineacion, 0);
    return;
  }
  const TTamano E = Lienzo.ExtensionTexto(Texto);
  int Izquierda;
  switch (Alineacion) {
    case 1:
      // Centred: the integer part ends at the cell's middle, so the decimal point sits there.
      Izquierda = (R.Izquierda + R.Derecha) / 2 - wi;
      break;
    case 2:
      // Right: the integer and decimal parts end 4 pixels in from the edge. Example: R.Derecha
      // 100, wd 15 and wi 14 give Izquierda 67, with the point at 81.
      Izquierda = R.Derecha - wd - wi - 4;
      break;
    default:
      Izquierda = R.Izquierda + 4;
      break;
  }
  // The whole text is written at once; it lines up with other cells only as far as its own parts
  // measure wi and wd.
  Lienzo.EscribirTexto(TPuntoEntero{Izquierda, R.Arriba + (R.Alto() - E.Alto) / 2}, Texto);
}

// The diagram's ticks and its drawing on the installed board.
#include <algorithm>
#include <cmath>

#include "UnAccesoCanvas.h"
#include "UnDimensiones.h"
#include "UnEjeGraduado.h"
#include "UnPizarraNucleo.h"
#include "UnTDefinicionCiclo.h"
#include "UnTDiagrama.h"
#include "UnTEntidadMecanica.h"
#include "UnTablaResultadosCiclo.h"

namespace {

constexpr int EjeX = TDiagrama::EjeX;
constexpr int EjeY = TDiagrama::EjeY;
// Lengths in screen pixels, times the printer factor on the printer
// (DimensionEscalada), as the margins of the axes are; font sizes in points,
// which every device turns into its own pixels.
constexpr int LargoMarca = 8;        // a tick, and its label's gap
constexpr int TamanoValorCurva = 6;  // points of the current values' label
constexpr int RadioPosicion = 2;     // the current position's disc
// The tick count leaves this many pixels of the board's width (X) or height (Y).
constexpr int PixelesSinMarcas = 32;

// Alignments of EsquinaAlineada: the X labels hang below their point, the Y
// labels end at theirs, the current values are centred on theirs.
constexpr TAlineacionTexto ArribaCentro = 1;
constexpr TAlineacionTexto CentroCentro = 4;
constexpr TAlineacionTexto CentroDerecha = 5;

void Fuente(TLienzo& Lienzo, int Puntos, TColor Color) {
  Lienzo.Fuente = TFuente{};
  Lienzo.Fuente.EstablecerPuntos(Puntos);
  Lienzo.Fuente.Color = Color;
  Lienzo.FondoTexto = TFondoTexto::ftTransparente;
}

void Texto(TLienzo& Lienzo, TPuntoEntero P, const std::string& T, TAlineacionTexto Alineacion) {
  EscribirTextoAlineado(Lienzo, P, Lienzo.ExtensionTexto(T), T, Alineacion);
}

// A tick's label, unless it would run past an end of the board along its
// axis (X: the left and right edges, Y: the top and bottom): there it would
// be cut, or printed beyond the page.
void Etiqueta(TLienzo& Lienzo, const TRectangulo& R, bool EnX, TPuntoEntero P, const std::string& T,
              TAlineacionTexto Alineacion) {
  const TTamano E = Lienzo.ExtensionTexto(T);
  const TPuntoEntero A = EsquinaAlineada(P, E, Alineacion);
  const bool Dentro = EnX ? A.X >= R.Izquierda && A.X + E.Ancho <= R.Derecha
                          : A.Y >= R.Arriba && A.Y + E.Alto <= R.Abajo;
  if (Dentro) EscribirTextoAlineado(Lienzo, P, E, T, Alineacion);
}

void Linea(TLienzo& Lienzo, TPuntoEntero Desde, TPuntoEntero Hasta, TColores Color, int Ancho,
           TEstiloPluma Estilo) {
  Lienzo.Pluma.Estilo = Estilo;
  DibujarLinea(Lienzo, Desde, Hasta, Color, Ancho);
}

}  // namespace

void TDiagrama::CalcularMarcas(int Eje) {
  if (Eje != EjeX && Eje != EjeY) return;
  TEjeDiagrama& E = Ejes[static_cast<std::size_t>(Eje)];
  E.NumMarcas = 0;
  TPizarraNucleo* Board = PizarraInstalada();
  if (!Board) {
    E.PrimeraMarca = 0;
    E.PasoMarcas = 0;
    return;
  }
  TLienzo& Lienzo = Board->ObtenerLienzo();
  const TRectangulo R = Board->ObtenerRectanguloDibujo();
  Fuente(Lienzo, TamanoTextoDiagrama(), 0);
  // Only finite bounds are measured: an axis framed without any value keeps
  // the largest real and minus infinity.
  int Extension = 0;
  for (const Real Limite : {E.Minimo, E.Maximo}) {
    if (!std::isfinite(Limite)) continue;
    const TTamano T = Lienzo.ExtensionTexto(TextoValor(Limite));
    Extension = std::max(Extension, Eje == EjeX ? T.Ancho : T.Alto);
  }
  const TVistaPizarra Vista = VistaActual();
  const TVector Foco = ParametrosPizarra().ObtenerFoco(Vista);
  const Real PixelesPorUnidad = EscalaEje(Eje) * ParametrosPizarra().ObtenerZoom(Vista);
  if (!CalcularPasoEje(DistanciaEtiqueta() + Extension, true, E.PrimeraMarca, Eje == EjeX ? Foco.X : Foco.Y,
                       PixelesPorUnidad, E.PasoMarcas))
    return;
  const int Lado = (Eje == EjeX ? R.Ancho() : R.Alto()) - DimensionEscalada(PixelesSinMarcas);
  const Real Marcas = std::ceil(Lado / (PixelesPorUnidad * E.PasoMarcas));
  // The step keeps marks MinPixeles apart, so the count is bounded by the board.
  E.NumMarcas = std::isfinite(Marcas) && Marcas > 0 ? static_cast<int>(std::min<Real>(Marcas, Lado)) : 0;
}

void TDiagrama::Dibujar(int Posicion) {
  TPizarraNucleo* Board = PizarraInstalada();
  if (!Board) return;
  TLienzo& Lienzo = Board->ObtenerLienzo();
  const TRectangulo R = Board->ObtenerRectanguloDibujo();
  const int Ancho = R.Ancho(), Alto = R.Alto();
  const TPuntoEntero Origen = PixelOrigen();
  const int Largo = DimensionEscalada(LargoMarca);
  CalcularMarcas(EjeX);
  CalcularMarcas(EjeY);
  const TEjeDiagrama& X = Ejes[EjeX];
  const TEjeDiagrama& Y = Ejes[EjeY];
  auto Marca = [](const TEjeDiagrama& E, int k) { return (E.PrimeraMarca + k) * E.PasoMarcas; };
  auto PixelX = [this](Real v) {
    TPuntoEntero P{};
    ValorAPixel(v, 0, P);
    return P.X;
  };
  auto PixelY = [this](Real v) {
    TPuntoEntero P{};
    ValorAPixel(0, v, P);
    return P.Y;
  };

  if (X.Rejilla)
    for (int k = 0; k < X.NumMarcas; ++k) {
      const int x = PixelX(Marca(X, k));
      Linea(Lienzo, {x, Origen.Y}, {x, 0}, colorSilver, 1, TEstiloPluma::epPuntos);
    }
  if (Y.Rejilla)
    for (int k = 0; k < Y.NumMarcas; ++k) {
      const int y = PixelY(Marca(Y, k));
      Linea(Lienzo, {Origen.X, y}, {Ancho, y}, colorSilver, 1, TEstiloPluma::epPuntos);
    }

  if (MarcaOrigen) {
    TPuntoEntero Cero{};
    ValorAPixel(0, 0, Cero);
    Linea(Lienzo, {0, Cero.Y}, {Ancho, Cero.Y}, colorSilver, 3, TEstiloPluma::epSolida);
    Linea(Lienzo, {Cero.X, 0}, {Cero.X, Alto}, colorSilver, 3, TEstiloPluma::epSolida);
  }

  const TColor Tinta = ColorPaletaSegunModo(colorBlack);
  for (int k = 0; k < X.NumMarcas; ++k) {
    const Real v = Marca(X, k);
    const int x = PixelX(v);
    Linea(Lienzo, {x, Origen.Y}, {x, Origen.Y - Largo}, colorBlack, 1, TEstiloPluma::epSolida);
    Fuente(Lienzo, TamanoTextoDiagrama(), Tinta);
    Etiqueta(Lienzo, R, true, {x, Origen.Y + Largo}, TextoValor(v), ArribaCentro);
  }
  for (int k = 0; k < Y.NumMarcas; ++k) {
    const Real v = Marca(Y, k);
    const int y = PixelY(v);
    Linea(Lienzo, {Origen.X, y}, {Origen.X + Largo, y}, colorBlack, 1, TEstiloPluma::epSolida);
    Fuente(Lienzo, TamanoTextoDiagrama(), Tinta);
    Etiqueta(Lienzo, R, false, {Origen.X - (DistanciaEtiqueta() / 2 + Largo), y}, TextoValor(v),
             CentroDerecha);
  }
  Linea(Lienzo, Origen, {Ancho, Origen.Y}, colorBlack, 1, TEstiloPluma::epSolida);
  Linea(Lienzo, Origen, {Origen.X, 0}, colorBlack, 1, TEstiloPluma::epSolida);

  if (VistaActual() != TVistaPizarra::vistaDiagramas) return;
  int XLinea = 0;
  if (XLineaPosicion(Posicion, XLinea))
    Linea(Lienzo, {XLinea, 0}, {XLinea, Alto}, colorBlueGray, 1, TEstiloPluma::epGuiones);

  const int Longitud = std::max(0, DefinicionCiclo().LongitudCiclo);
  DimensionarPuntosCanvas(Longitud);
  const TMotorResultados Motor = MotorResultados();
  const TPaginaResultados Pag = Pagina(Y.DeEslabones);
  for (TEntidadMecanica* E : Lista(Y.DeEslabones)) {
    if (!EnEjeY(*E)) continue;
    const TColumnaCiclo C = ColumnaCiclo(Pag, E, Y.Variable, Y.Componente, Motor);
    if (!C.Existe) continue;
    for (int i = 1; i <= Longitud; ++i) {
      const auto j = static_cast<std::size_t>(i - 1);
      ValidezPuntosCanvas[j] = DatosFuncionValido(DatosEjeX, i) && CeldaCicloValida(C, i) &&
                               ValorAPixel(ValorDatosFuncion(DatosEjeX, i), ValorColumnaCiclo(C, i),
                                           PuntosCanvas[j]);
    }
    DibujarCurva(Lienzo, PuntosCanvas, ValidezPuntosCanvas, E->ColorCurva, E->ColorCurva,
                 TEstiloPluma::epSolida, true, E->MarcarCurva);
    if (!MarcaCurvas || !DatosFuncionValido(DatosEjeX, Posicion) || !CeldaCicloValida(C, Posicion)) continue;
    const Real vx = ValorDatosFuncion(DatosEjeX, Posicion), vy = ValorColumnaCiclo(C, Posicion);
    TPuntoEntero P{};
    if (!ValorAPixel(vx, vy, P)) continue;
    DibujarCirculo(Lienzo, P, E->ColorCurva, E->ColorCurva, DimensionEscalada(RadioPosicion));
    Fuente(Lienzo, TamanoValorCurva, ColorPaletaSegunModo(E->ColorCurva));
    Texto(Lienzo, {P.X, P.Y - DistanciaEtiqueta()}, TextoValor(vx) + "," + TextoValor(vy), CentroCentro);
  }
}

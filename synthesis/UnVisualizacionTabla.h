#pragma once
// The core of the optimiser table view: the differential evolution's record
// (ModuloTablasGenetico()) as one picture, one cell per stored generation row
// and population position, in up to eight layers. Here: the record's sizes,
// the layer table of one layer (a plain grid with its value range), the
// palette, each layer's colours per cell, the orientation of the picture,
// the mouse's pan and zoom and the opacity of a bar. No Qt: the window
// composes the layers and paints.
//
// Generation rows g count from 0 (the initial population), positions j from
// 1 as in the engine; grid rows and columns count from 0.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "UnLienzoARGB.h"
#include "UnTProblemaOptimizacion.h"
#include "UnTTablaMemoria.h"
#include "UnTVector.h"
#include "UnTipos.h"
#include "UnVistaComparacionRaton.h"

class TModuloTablasGenetico;

// The layers, in drawing order; also the items of the "Variable" group.
enum TCapaTabla : std::uint8_t {
  capaIndiceIndividuo,
  capaValorVariable,
  capaValorObjetivo,
  capaContadorRestricciones,
  capaEvaluacionRestricciones,
  capaIndividuoFactible,
  capaIndividuoNoFactible,
  capaDominancia,
};
inline constexpr int NumeroCapasTabla = 8;
extern const std::array<const char*, NumeroCapasTabla> NombresCapasTabla;

// The items of "Eje X" and "Eje Y".
enum TEjeTabla : std::uint8_t { ejeGeneraciones, ejeIndividuos, ejeVariables };
inline constexpr int NumeroEjesTabla = 3;
extern const std::array<const char*, NumeroEjesTabla> NombresEjesTabla;

inline constexpr TColorARGB ColorTransparente = 0x00000000;
inline constexpr TColorARGB ColorNegroOpaco = 0xFF000000;
inline constexpr TColorARGB ColorBlancoOpaco = 0xFFFFFFFF;
inline constexpr TColorARGB ColorDominante = 0xFFAAAAAA;
inline constexpr TColorARGB ColorFondoTabla = 0xFFD4D0C8;

// The record as the view sees it; every count is 0 while the tables have no
// columns.
struct TDimensionesTabla {
  int P = 0;             // population positions
  int Generaciones = 0;  // stored generation rows
  int N = 0;             // variables
  int ColumnasObjetivos = 0;
  int Restricciones = 0;
};
TDimensionesTabla DimensionesTabla(const TModuloTablasGenetico& T);

// How many components a layer's index k picks from (variables, objective
// columns, restrictions); 1 for the layers that take no index.
int ComponentesCapa(TCapaTabla Capa, const TDimensionesTabla& D);
// The highest component index of any layer, at least 1.
int MaximoIndiceComponente(const TDimensionesTabla& D);
// k clamped into the layer's components; 0 when it has none.
int IndiceCapa(TCapaTabla Capa, int k, const TDimensionesTabla& D);
// The layer's cells are integers or reals.
TTipoCampo TipoCapa(TCapaTabla Capa);

// A plain grid of cell values, row-major. A cell outside the record is
// absent. Minimo and Maximo: the layer's value range, (+inf, -inf) while no
// cell counts.
struct TTablaCapa {
  int Filas = 0;
  int Columnas = 0;
  TTipoCampo Tipo = TTipoCampo::Entero;
  // Column c is named Prefijo + its number (c + 1), with Digitos digits at least.
  std::string Prefijo = "i";
  int Digitos = 0;
  std::vector<double> Valores;
  std::vector<std::uint8_t> Presente;
  Real Minimo = 0;
  Real Maximo = 0;

  double Valor(int Fila, int Columna) const {
    return Valores[static_cast<std::size_t>(Fila) * static_cast<std::size_t>(Columnas) +
                   static_cast<std::size_t>(Columna)];
  }
  bool EstaPresente(int Fila, int Columna) const {
    return Presente[static_cast<std::size_t>(Fila) * static_cast<std::size_t>(Columnas) +
                    static_cast<std::size_t>(Columna)] != 0;
  }
  std::string NombreCampo(int Columna) const;
};

// Size of the picture and the pixel of cell (g, j): landscape, one column
// per generation row and position 1 at the bottom; portrait, one column per
// position and one line per generation row.
TPuntoEntero TamanoMapa(bool Apaisada, int P, int Generaciones);
TPuntoEntero PixelCelda(bool Apaisada, int P, int g, int j);

// A 32-bit ARGB picture that the layers are drawn into (not owned).
struct TMapaARGB {
  TColorARGB* Pixeles = nullptr;
  int Ancho = 0;
  int Alto = 0;
  int PasoLinea = 0;  // pixels from one line to the next
  TColorARGB& operator()(int X, int Y) const {
    return Pixeles[static_cast<std::ptrdiff_t>(Y) * PasoLinea + X];
  }
};

// HSL with saturation 1 and lightness 0.5 to opaque ARGB; Matiz in [0, 1).
TColorARGB ColorMatiz(Real Matiz);
// The palette index of value v in [m, M] for a palette of Longitud colours:
// t := 0 when m and M are equal (within the tolerance) or t is no finite
// number, else (v - m) / (M - m) clamped to [0, 1]; Trunc((Longitud - 1) t + 0.5).
int IndicePaleta(Real v, Real m, Real M, int Longitud);
// Layers 5 and 6: a cell holding Transparente shows through; any other is
// opaque black when fading to black, else opaque white.
TColorARGB ColorFactibilidad(double Valor, double Transparente, bool FundidoNegro);

// Opacity from a press at X on a bar of that width: X clamped to 0..Ancho,
// times 255 div Ancho (0 for a bar without width); the bar's position for an
// opacity: Opacidad * Maximo div 255.
int OpacidadBarra(int X, int Ancho);
int PosicionBarra(int Opacidad, int Maximo);

// The picture's rectangle on the widget: Desplazamiento to Desplazamiento +
// (Ancho, Alto) * Zoom, rounded to pixels (Derecha and Abajo exclusive) and
// held within 2^26 pixels of the origin.
struct TRectanguloTabla {
  int Izquierda = 0;
  int Arriba = 0;
  int Derecha = 0;
  int Abajo = 0;
  friend bool operator==(const TRectanguloTabla&, const TRectanguloTabla&) = default;
};
TRectanguloTabla RectanguloTabla(TVector Desplazamiento, Real Zoom, int Ancho, int Alto);

// The mouse on the picture: a press records the point, the offset and the
// zoom, then acts as a move. Moving with the left button pans; with the right
// one it zooms by 10 per 200 pixels up (at most 10 either way) about the
// pressed point. Answers whether the picture changed.
class TRatonTabla {
public:
  bool Pulsar(TVector& Desplazamiento, Real& Zoom, const TEventoRaton& E);
  bool Mover(TVector& Desplazamiento, Real& Zoom, const TEventoRaton& E) const;

private:
  TVector punto;
  TVector desplazamiento;
  Real zoom = 1;
};

// The view's state and drawing, with the layer table the last build left.
class TVisualizacionTabla {
public:
  std::array<bool, NumeroCapasTabla> CapaVisible{};
  std::array<std::uint8_t, NumeroCapasTabla> OpacidadCapa{};
  TVector Desplazamiento = Vector(16, 16);
  Real Zoom = 1;
  std::vector<TColorARGB> Paleta;
  TPermutacion OrdenColores;
  std::uint8_t EjeX = ejeGeneraciones;
  std::uint8_t EjeY = ejeGeneraciones;
  std::uint8_t VariableTabla = capaIndiceIndividuo;
  bool FundidoNegroFactibles = true;
  bool FundidoNegroNoFactibles = true;
  bool OrientacionApaisada = true;
  // The spin edit's value, before each layer clamps it.
  int IndiceComponente = 1;
  // The value range each layer's last build found.
  std::array<Real, NumeroCapasTabla> Minimo{};
  std::array<Real, NumeroCapasTabla> Maximo{};
  TTablaCapa TablaCombinada;
  TRatonTabla Raton;

  // Paleta: n colours of hue i / n; OrdenColores: the identity shuffled by a
  // generator of its own seeded 0, so the colours are the same at every
  // call and the shared generator is never touched.
  void CrearPaleta(int n);

  // The layer table: one row per stored generation row, one column per
  // position, the layer's value for the individual there, and the layer's
  // range (layer 2 over feasible individuals only, NaN skipped, layer 3
  // rounded). k is clamped into the layer's components; a layer without
  // components gets every cell absent.
  void ConstruirTablaCapa(const TModuloTablasGenetico& T, TCapaTabla Capa, int k);

  // The table chosen by "Eje X", "Eje Y" and "Variable": one column per
  // element of the X choice and one row per element of the Y choice
  // (generations, individuals or synthesis variables, as counted by the
  // configuration and the variables), columns named c0001.., row r read as
  // generation row r and column c as position c + 1; a cell outside the
  // stored record is absent.
  struct TCuentasEjes {
    int Generaciones = 0;
    int Individuos = 0;
    int Variables = 0;
  };
  void ConstruirTablaCombinada(const TModuloTablasGenetico& T, const TCuentasEjes& Cuentas);

  // The layer table drawn into Mapa (cleared by the caller; sized by
  // TamanoMapa for the table's rows and columns) by the layer's rule.
  void DibujarCapa(TCapaTabla Capa, const TMapaARGB& Mapa);

private:
  void ValoresFila(const TModuloTablasGenetico& T, TCapaTabla Capa, int k, int g, int Columnas,
                   int Fila, const TDimensionesTabla& D);
  void DibujarIdentidades(const TMapaARGB& Mapa);
  void DibujarMapaColor(const TMapaARGB& Mapa);
  void DibujarFactibilidad(double Transparente, bool FundidoNegro, const TMapaARGB& Mapa);
  void DibujarDominancia(const TMapaARGB& Mapa);
  void PonerPixel(const TMapaARGB& Mapa, int Fila, int Columna, TColorARGB Color) const;

  std::vector<TColorARGB> anteriores;  // layer 0: the colour of each position a row up
};

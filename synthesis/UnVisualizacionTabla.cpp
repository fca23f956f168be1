/*
 * Turns the genetic record's tables into layer grids and then into pixels. DimensionesTabla
 * derives the sizes from the tables' column and row counts. ConstruirTablaCapa or
 * ConstruirTablaCombinada then sizes TablaCombinada and fills it row by row through ValoresFila,
 * which also widens the grid's Minimo and Maximo. DibujarCapa reads that grid and writes each
 * present cell through PonerPixel, which places it by the orientation, so a build has to come
 * before any drawing. TRatonTabla keeps the press point, offset and zoom, so every move is
 * computed from the press rather than from the previous move.
 */
#include "UnVisualizacionTabla.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "UnAleatorio.h"
#include "UnMatematicas.h"
#include "UnTModuloTablasGenetico.h"

// Indexed by TCapaTabla, so the names follow the enum's order.
const std::array<const char*, NumeroCapasTabla> NombresCapasTabla = {
    "Indice Individuo",
    "Valor Variable",
    "Valor Objetivo",
    "Valor Contador Restricciones",
    "Valor Evaluación Restricciones",
    "Individuo Factible",
    "Individuo No Factible",
    "Dominancia",
};

const std::array<const char*, NumeroEjesTabla> NombresEjesTabla = {"Generaciones", "Individuos",
                                                                   "Variables"};

namespace {

constexpr Real Infinito = std::numeric_limits<Real>::infinity();

// Trunc(x + 0.5) of a finite value; infinities stay.
Real Redondear(Real X) { return std::isfinite(X) ? std::trunc(X + 0.5L) : X; }

// A channel in [0, 1] to 0..255, rounding halves up: 0.5 gives Trunc(127.5 + 0.5) = 128.
std::uint8_t Byte(Real V) { return static_cast<std::uint8_t>(std::trunc(255 * V + 0.5L)); }

}  // namespace

// --- Sizes ---------------------------------------------------------------------------------

TDimensionesTabla DimensionesTabla(const TModuloTablasGenetico& T) {
  // Each count is clamped at 0, so empty tables give all zeros rather than negative sizes.
  TDimensionesTabla D;
  // ip, NC then i1..iP; i, gIni, gFin then x1..xN; NRF then cr, r per restriction.
  D.P = std::max(0, T.TablaPoblaciones.NumeroCampos() - 2);
  // Both generation tables gain their rows together; the shorter one bounds the reading.
  D.Generaciones =
      D.P > 0 ? std::min(T.GetNumeroPoblaciones(), T.TablaDominancia.NumeroFilas()) : 0;
  // TablaVariables holds i, gIni and gFin before the variables, so 8 columns give N = 5.
  D.N = std::max(0, T.TablaVariables.NumeroCampos() - 3);
  D.ColumnasObjetivos = T.GetNumeroColumnasObjetivos();
  // After NRF each restriction takes two columns (cr, r): 7 columns give 3. With no columns, (0 -
  // 1) / 2 truncates to 0.
  D.Restricciones = std::max(0, (T.TablaRestricciones.NumeroCampos() - 1) / 2);
  return D;
}

// Layers 0, 5, 6 and 7 fall to the default and count as one component.
int ComponentesCapa(TCapaTabla Capa, const TDimensionesTabla& D) {
  switch (Capa) {
    case capaValorVariable: return D.N;
    case capaValorObjetivo: return D.ColumnasObjetivos;
    case capaContadorRestricciones:
    case capaEvaluacionRestricciones: return D.Restricciones;
    default: return 1;
  }
}

int MaximoIndiceComponente(const TDimensionesTabla& D) {
  return std::max({1, D.N, D.ColumnasObjetivos, D.Restricciones});
}

// With N = 4 in the variable layer, k = 9 gives 4 and k = 0 gives 1. A layer without components
// gives 0, and ValoresFila then leaves every cell absent because it needs k > 0.
int IndiceCapa(TCapaTabla Capa, int k, const TDimensionesTabla& D) {
  const int n = ComponentesCapa(Capa, D);
  return n < 1 ? 0 : std::clamp(k, 1, n);
}

TTipoCampo TipoCapa(TCapaTabla Capa) {
  switch (Capa) {
    case capaValorVariable:
    case capaValorObjetivo:
    case capaEvaluacionRestricciones: return TTipoCampo::Real;
    default: return TTipoCampo::Entero;
  }
}

// Prefijo "c" with Digitos 4 names column 6 "c0007". With Digitos 0 there is no padding, giving
// "i7".
std::string TTablaCapa::NombreCampo(int Columna) const {
  std::string n = std::to_string(Columna + 1);
  if (static_cast<int>(n.size()) < Digitos) n.insert(0, static_cast<std::size_t>(Digitos) - n.size(), '0');
  return Prefijo + n;
}

// --- Picture geometry -----------------------------------------------------------------------

TPuntoEntero TamanoMapa(bool Apaisada, int P, int Generaciones) {
  return Apaisada ? TPuntoEntero{Generaciones, P} : TPuntoEntero{P, Generaciones};
}

TPuntoEntero PixelCelda(bool Apaisada, int P, int g, int j) {
  return Apaisada ? TPuntoEntero{g, P - j} : TPuntoEntero{j - 1, g};
}

// Offset (16, 16), zoom 2 and a 100 by 50 picture give {16, 16, 216, 116}.
TRectanguloTabla RectanguloTabla(TVector Desplazamiento, Real Zoom, int Ancho, int Alto) {
  // Held within 2^26 pixels, so that no width overflows however far the zoom goes.
  const auto Pixel = [](Real V) {
    // 2^26 pixels; twice that still fits in an int.
    constexpr Real Limite = 67108864;
    if (!(V > -Limite)) V = -Limite;  // NaN too
    if (V > Limite) V = Limite;
    // lround rounds halves away from zero.
    return static_cast<int>(std::lround(static_cast<double>(V)));
  };
  return {Pixel(Desplazamiento.X), Pixel(Desplazamiento.Y), Pixel(Desplazamiento.X + Ancho * Zoom),
          Pixel(Desplazamiento.Y + Alto * Zoom)};
}

// --- Colours --------------------------------------------------------------------------------

TColorARGB ColorMatiz(Real Matiz) {
  // Chroma 1 and no offset at full saturation and half lightness.
  const Real h = Matiz * 6;
  // floor(h) is clamped, so Matiz 1 (h = 6) still lands in sector 5 and a negative hue lands in
  // sector 0.
  const int Sector = std::clamp(static_cast<int>(std::floor(h)), 0, 5);
  // X rises and falls across each pair of sectors. Matiz 0.25 gives h = 1.5 and X = 0.5, and
  // sector 1 then yields r = 0.5, g = 1, which is 0xFF80FF00.
  const Real X = 1 - std::fabs(std::fmod(h, 2.0L) - 1);
  Real r = 0, g = 0, b = 0;
  switch (Sector) {
    case 0: r = 1, g = X; break;
    case 1: r = X, g = 1; break;
    case 2: g = 1, b = X; break;
    case 3: g = X, b = 1; break;
    case 4: r = X, b = 1; break;
    default: r = 1, b = X; break;
  }
  // Alpha is fixed at FF, so every hue is opaque.
  return 0xFF000000u | (TColorARGB{Byte(r)} << 16) | (TColorARGB{Byte(g)} << 8) | Byte(b);
}

// v = 7 in [2, 12] with 21 colours gives t = 0.5 and Trunc(20 * 0.5 + 0.5) = 10. A range never set
// (+inf, -inf) leaves t at 0 or makes it non-finite, so the index is 0.
int IndicePaleta(Real v, Real m, Real M, int Longitud) {
  Real t = 0;
  if (!Iguales(M, m)) t = (v - m) / (M - m);
  if (!std::isfinite(t)) t = 0;
  t = std::clamp(t, Real(0), Real(1));
  return static_cast<int>(std::trunc((Longitud - 1) * t + 0.5L));
}

// The comparison is exact; the feasibility layers store only 0 or 1.
TColorARGB ColorFactibilidad(double Valor, double Transparente, bool FundidoNegro) {
  if (Valor == Transparente) return ColorTransparente;
  return FundidoNegro ? ColorNegroOpaco : ColorBlancoOpaco;
}

// X = 50 on a bar 100 wide gives 127; a press past the right end gives 255.
int OpacidadBarra(int X, int Ancho) {
  if (Ancho <= 0) return 0;
  return std::clamp(X, 0, Ancho) * 255 / Ancho;
}

// Integer division makes this no exact inverse: PosicionBarra(127, 100) gives 49, not 50.
int PosicionBarra(int Opacidad, int Maximo) { return Opacidad * Maximo / 255; }

// --- Mouse ----------------------------------------------------------------------------------

bool TRatonTabla::Pulsar(TVector& Desplazamiento, Real& Zoom, const TEventoRaton& E) {
  // The press state is stored before Mover, so the press itself acts as a move with no travel.
  // That leaves the offset unchanged and the zoom factor at 1, and the call answers true only when
  // a button is set.
  punto = Vector(E.X, E.Y);
  desplazamiento = Desplazamiento;
  zoom = Zoom;
  return Mover(Desplazamiento, Zoom, E);
}

bool TRatonTabla::Mover(TVector& Desplazamiento, Real& Zoom, const TEventoRaton& E) const {
  if (E.Botones & BotonIzquierdo) {
    // The pan is the offset at the press plus the pointer's travel since the press, so successive
    // moves never accumulate.
    Desplazamiento = Vector(desplazamiento.X + (E.X - punto.X), desplazamiento.Y + (E.Y - punto.Y));
    return true;
  }
  if (E.Botones & BotonDerecho) {
    // punto is a real vector, so the division is not integer. 100 px up gives t = 0.5, a factor of
    // about 3.16; 300 px up is capped at t = 1, a factor of 10.
    const Real t = std::clamp((punto.Y - E.Y) / 200, Real(-1), Real(1));
    Zoom = zoom * std::pow(10.0L, t);
    const Real f = Zoom / zoom;
    // Scaling the offset about the pressed point by the zoom ratio keeps that point fixed. Press
    // (100, 100), offset (16, 16) and f = 10 give (-740, -740).
    Desplazamiento = Vector(punto.X + f * (desplazamiento.X - punto.X),
                            punto.Y + f * (desplazamiento.Y - punto.Y));
    return true;
  }
  return false;
}

// --- Palette and tables ---------------------------------------------------------------------

void TVisualizacionTabla::CrearPaleta(int n) {
  // A negative n gives an empty palette and permutation.
  n = std::max(n, 0);
  // A local generator with a fixed seed makes the shuffle repeat identically on every call.
  TGeneradorAleatorio Generador(0);
  PermutacionIdentidad(OrdenColores, n);
  BarajarPermutacion(OrdenColores, Generador);
  Paleta.resize(static_cast<std::size_t>(n));
  // The hues are i / n and never reach 1: n = 4 gives 0, 0.25, 0.5 and 0.75. With n = 0 the loop
  // does not run, so there is no division.
  for (int i = 0; i < n; ++i) Paleta[static_cast<std::size_t>(i)] = ColorMatiz(Real(i) / n);
}

void TVisualizacionTabla::ValoresFila(const TModuloTablasGenetico& T, TCapaTabla Capa, int k,
                                      int g, int Columnas, int Fila,
                                      const TDimensionesTabla& D) {
  TTablaCapa& t = TablaCombinada;
  // An id the individual tables do not hold reads as an absent cell.
  const int Ids = std::min({T.TablaVariables.NumeroFilas(), T.TablaObjetivos.NumeroFilas(),
                            T.TablaRestricciones.NumeroFilas()});
  // A generation row outside the stored rows, or k = 0, leaves the whole row absent and zero.
  const bool Dentro = g >= 0 && g < D.Generaciones && k > 0;
  const bool PorRango = Capa == capaValorObjetivo;
  for (int c = 0; c < Columnas; ++c) {
    // Sizes are computed in size_t, so rows times columns cannot overflow an int.
    const std::size_t i = static_cast<std::size_t>(Fila) * static_cast<std::size_t>(Columnas) +
                          static_cast<std::size_t>(c);
    const int j = c + 1;
    t.Presente[i] = 0;
    t.Valores[i] = 0;
    // The combined table may have more columns than positions; the extra ones stay absent.
    if (!Dentro || j > D.P) continue;
    const int Id = T.GetIdIndividuo(g, j);
    const bool IdValido = Id >= 1 && Id <= Ids;
    double v = 0;
    switch (Capa) {
      // Layers 0 and 7 read the generation table directly and need no valid id.
      case capaIndiceIndividuo: v = Id; break;
      case capaDominancia: v = T.EsDominante(g, j) ? 1 : 0; break;
      default:
        // The other layers read the individual tables, so an id out of range leaves the cell
        // absent.
        if (!IdValido) continue;
        switch (Capa) {
          case capaValorVariable: v = static_cast<double>(T.GetValorVariable(Id, k)); break;
          case capaValorObjetivo: v = static_cast<double>(T.GetValorObjetivo(Id, k)); break;
          case capaContadorRestricciones: v = T.GetIncumplimientos(Id, k); break;
          case capaEvaluacionRestricciones:
            v = static_cast<double>(T.GetValorRestriccion(Id, k));
            break;
          // This covers both feasibility layers, storing 1 for a feasible individual and 0
          // otherwise.
          default: v = T.EsFactible(Id) ? 1 : 0; break;
        }
    }
    t.Presente[i] = 1;
    t.Valores[i] = v;
    // NaN never widens the range; layer 2 counts feasible individuals only.
    if (std::isnan(v) || (PorRango && !(IdValido && T.EsFactible(Id)))) continue;
    // The range is only widened here; the caller resets it to (+inf, -inf) before the rows.
    t.Minimo = std::min(t.Minimo, Real(v));
    t.Maximo = std::max(t.Maximo, Real(v));
  }
}

// Grid row g is generation row g and column c is position c + 1.
void TVisualizacionTabla::ConstruirTablaCapa(const TModuloTablasGenetico& T, TCapaTabla Capa,
                                             int k) {
  const TDimensionesTabla D = DimensionesTabla(T);
  TTablaCapa& t = TablaCombinada;
  t.Filas = D.Generaciones;
  t.Columnas = D.P;
  t.Tipo = TipoCapa(Capa);
  t.Prefijo = "i";
  t.Digitos = 0;
  t.Minimo = Infinito;
  t.Maximo = -Infinito;
  const std::size_t Celdas = static_cast<std::size_t>(t.Filas) * static_cast<std::size_t>(t.Columnas);
  // resize does not clear, but ValoresFila rewrites every cell of every row.
  t.Valores.resize(Celdas);
  t.Presente.resize(Celdas);
  const int kk = IndiceCapa(Capa, k, D);
  for (int g = 0; g < t.Filas; ++g) ValoresFila(T, Capa, kk, g, t.Columnas, g, D);
  // Only the counter layer is rounded. Infinities pass unchanged, so an empty range stays (+inf,
  // -inf).
  if (Capa == capaContadorRestricciones) {
    t.Minimo = Redondear(t.Minimo);
    t.Maximo = Redondear(t.Maximo);
  }
  // Each layer keeps the range its last build found.
  Minimo[Capa] = t.Minimo;
  Maximo[Capa] = t.Maximo;
}

void TVisualizacionTabla::ConstruirTablaCombinada(const TModuloTablasGenetico& T,
                                                  const TCuentasEjes& Cuentas) {
  const auto Elementos = [&](std::uint8_t Eje) {
    switch (Eje) {
      case ejeGeneraciones: return Cuentas.Generaciones;
      case ejeIndividuos: return Cuentas.Individuos;
      default: return Cuentas.Variables;
    }
  };
  const TDimensionesTabla D = DimensionesTabla(T);
  // VariableTabla is clamped to the last layer, so a larger value draws as dominance.
  const auto Capa = static_cast<TCapaTabla>(std::min<int>(VariableTabla, NumeroCapasTabla - 1));
  TTablaCapa& t = TablaCombinada;
  // The axis choices only size the grid. Row r is still read as generation row r, and column c as
  // position c + 1.
  t.Filas = std::max(0, Elementos(EjeY));
  t.Columnas = std::max(0, Elementos(EjeX));
  t.Tipo = TipoCapa(Capa);
  t.Prefijo = "c";
  t.Digitos = 4;
  t.Minimo = Infinito;
  t.Maximo = -Infinito;
  const std::size_t Celdas = static_cast<std::size_t>(t.Filas) * static_cast<std::size_t>(t.Columnas);
  // assign zeroes every cell; ValoresFila rewrites each one anyway. Rows past the stored
  // generations stay absent through its range check.
  t.Valores.assign(Celdas, 0);
  t.Presente.assign(Celdas, 0);
  const int kk = IndiceCapa(Capa, IndiceComponente, D);
  for (int r = 0; r < t.Filas; ++r) ValoresFila(T, Capa, kk, r, t.Columnas, r, D);
}

// --- Layer drawing --------------------------------------------------------------------------

void TVisualizacionTabla::PonerPixel(const TMapaARGB& Mapa, int Fila, int Columna,
                                     TColorARGB Color) const {
  // Columna + 1 turns the grid column into position j, with the grid's column count as P. Pixels
  // outside the map are dropped.
  const TPuntoEntero p = PixelCelda(OrientacionApaisada, TablaCombinada.Columnas, Fila, Columna + 1);
  if (p.X >= 0 && p.Y >= 0 && p.X < Mapa.Ancho && p.Y < Mapa.Alto) Mapa(p.X, p.Y) = Color;
}

// Layers 1 to 4 go through the colour map. Layer 5 passes 1, so feasible cells show through and
// infeasible ones are painted; layer 6 passes 0 and does the reverse.
void TVisualizacionTabla::DibujarCapa(TCapaTabla Capa, const TMapaARGB& Mapa) {
  switch (Capa) {
    case capaIndiceIndividuo: DibujarIdentidades(Mapa); break;
    case capaIndividuoFactible: DibujarFactibilidad(1, FundidoNegroFactibles, Mapa); break;
    case capaIndividuoNoFactible: DibujarFactibilidad(0, FundidoNegroNoFactibles, Mapa); break;
    case capaDominancia: DibujarDominancia(Mapa); break;
    default: DibujarMapaColor(Mapa); break;
  }
}

// Uses a shuffled palette of twice the column count. After that many newcomers the colours repeat
// through the modulo.
void TVisualizacionTabla::DibujarIdentidades(const TMapaARGB& Mapa) {
  const TTablaCapa& t = TablaCombinada;
  CrearPaleta(2 * t.Columnas);
  if (Paleta.empty()) return;
  // Reset at every drawing, so no colour carries over from a previous picture.
  anteriores.assign(static_cast<std::size_t>(t.Columnas), ColorTransparente);
  std::size_t c = 0;
  for (int g = 0; g < t.Filas; ++g)
    for (int j = 0; j < t.Columnas; ++j) {
      if (!t.EstaPresente(g, j)) continue;
      TColorARGB& Color = anteriores[static_cast<std::size_t>(j)];
      // A survivor keeps its colour; a newcomer takes the next of the shuffled order.
      const bool Sigue = g > 0 && t.EstaPresente(g - 1, j) && t.Valor(g - 1, j) == t.Valor(g, j);
      if (!Sigue) {
        Color = Paleta[static_cast<std::size_t>(OrdenColores[c])];
        c = (c + 1) % Paleta.size();
      }
      PonerPixel(Mapa, g, j, Color);
    }
}

// The layer's range is mapped linearly onto 2 × columns hues: 10 columns give 20 hues. A grid
// without columns draws nothing.
void TVisualizacionTabla::DibujarMapaColor(const TMapaARGB& Mapa) {
  const TTablaCapa& t = TablaCombinada;
  CrearPaleta(2 * t.Columnas);
  const int n = static_cast<int>(Paleta.size());
  if (n == 0) return;
  for (int g = 0; g < t.Filas; ++g)
    for (int j = 0; j < t.Columnas; ++j)
      if (t.EstaPresente(g, j))
        PonerPixel(Mapa, g, j,
                   Paleta[static_cast<std::size_t>(IndicePaleta(t.Valor(g, j), t.Minimo, t.Maximo, n))]);
}

void TVisualizacionTabla::DibujarFactibilidad(double Transparente, bool FundidoNegro,
                                              const TMapaARGB& Mapa) {
  const TTablaCapa& t = TablaCombinada;
  for (int g = 0; g < t.Filas; ++g)
    for (int j = 0; j < t.Columnas; ++j)
      if (t.EstaPresente(g, j))
        PonerPixel(Mapa, g, j, ColorFactibilidad(t.Valor(g, j), Transparente, FundidoNegro));
}

// Only nonzero cells are painted; the rest keep whatever the caller cleared the map to.
void TVisualizacionTabla::DibujarDominancia(const TMapaARGB& Mapa) {
  const TTablaCapa& t = TablaCombinada;
  for (int g = 0; g < t.Filas; ++g)
    for (int j = 0; j < t.Columnas; ++j)
      if (t.EstaPresente(g, j) && t.Valor(g, j) != 0) PonerPixel(Mapa, g, j, ColorDominante);
}

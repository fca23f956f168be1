#pragma once
// The curve-comparison picture drawn on an ARGB surface: the two curves in
// the world view, their thumbnails, the error layers and, when both curves
// are closed, the plot of the two turning functions in the lower third. It
// reads the comparison managers and the window's view state; the window
// shows what it draws. No Qt.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "UnDibujoComparacionBezier.h"
#include "UnLienzoARGB.h"
#include "UnTCurva2D.h"
#include "UnTransformacionAfin.h"
#include "UnTVector.h"
#include "UnTipos.h"
#include "UnVistaComparacion.h"

inline constexpr TColorARGB ColorCurvaA = 0xFF0000FF;
inline constexpr TColorARGB ColorCurvaB = 0xFF007F00;
inline constexpr TColorARGB ColorCapaError = 0xFFFF0000;
inline constexpr TColorARGB ColorRejilla = 0xFFDFDFDF;
inline constexpr TColorARGB ColorEtiquetasTurning = 0xFFBFBFBF;
inline constexpr TColorARGB ColorOptimizacion = 0xFF007F7F;
inline constexpr TColorARGB ColorFondo = 0xFFFFFFFF;
inline constexpr TColorARGB ColorCurva[2] = {ColorCurvaA, ColorCurvaB};

// The layers by the tag of their check box (2..11 are the window's own).
enum TCapaComparacion : int {
  capaVectoresAbsoluto = 2,
  capaVectoresCentroide = 3,
  capaVectoresLocal = 4,
  capaVectoresOptimo = 5,
  capaCurvaCentroide = 6,
  capaCurvaLocal = 7,
  capaCurvaOptima = 8,
  capaErrorTurning = 9,
  capaAreaTurning = 10,
  capaCurvaH = 11,
};
inline constexpr int NumeroCapasComparacion = 12;

// Marker kinds.
enum TTipoMarcador : int {
  marcadorCirculo,
  marcadorCuadrado,
  marcadorTriangulo,
  marcadorMas,
  marcadorAspa,
  marcadorAspaBarra,
};

// What the window tells the picture.
struct TOpcionesDibujoComparacion {
  int Vista = 0;
  std::array<bool, NumeroCapasComparacion> Capas{};
  // The slot being dragged, filled faintly under its outline; -1 none.
  int SlotArrastrado = -1;
};

class TDibujoComparacion {
 public:
  TDibujoComparacion(TLienzoARGB& Lienzo, TEstadoVistaComparacion& Vista)
      : lienzo(Lienzo), vista(Vista) {}

  // The whole picture: cleared to white, font, view state refreshed to the
  // surface's size, the world picture of the mode and, when both curves
  // are closed and a turning function is visible, the turning plot.
  void Pintar(const TOpcionesDibujoComparacion& Opciones);
  void DibujarTrayectorias(const TOpcionesDibujoComparacion& Opciones);
  void DibujarFunciones(const TOpcionesDibujoComparacion& Opciones);
  void DibujarTurning(const TOpcionesDibujoComparacion& Opciones);
  // Both curves closed, a turning function each, one of them visible.
  static bool HayGraficoTurning();

  // The mapping points go through (world to picture pixels) and the area
  // that cross lines span.
  TTransformacionAfin Transformacion;
  TRectanguloFijo Area;

  // Horizontal 1 centres the text on P, 2 ends it there; vertical 1 centres
  // it, 2 puts its bottom there; 0 starts at P. P in pixels.
  void DibujarTexto(TPuntoFlotante P, const std::string& Texto, TColorARGB Color, int Vertical,
                    int Horizontal);
  // A line and a filled antialiased head of 8 pixels at Hasta (pixels).
  void DibujarFlecha(TPuntoFlotante Desde, TPuntoFlotante Hasta, TColorARGB Color);
  // Half-size D in pixels, P in pixels.
  void DibujarMarcador(int Tipo, std::uint8_t Modo, TColorARGB Color, double D, TPuntoFlotante P);
  void DibujarElipse(TPuntoFijo Esquina0, TPuntoFijo Esquina1, TColorARGB Color,
                     std::uint8_t Modo);
  // Modo: ModoAntialias, ModoSubpixel (else whole pixels), ModoRelleno;
  // ModoRellenoContorno fills and outlines.
  void DibujarPoligono(std::span<const TPuntoFijo> Puntos, TColorARGB Color, std::uint8_t Modo);
  // A chain of 3k + 1 points (k >= 1) flattened and drawn as a polygon;
  // any other length, or every point beyond one side of the surface, draws
  // nothing.
  void DibujarBezier(std::span<const TPuntoFijo> Puntos, TColorARGB Color, std::uint8_t Modo);
  // Stippled axes through Centro spanning Inferior..Superior (world), 8
  // pixels longer at each end, with the four range values at the ends.
  void DibujarEjes(TVector Centro, TVector Inferior, TVector Superior, TColorARGB Color);
  // A horizontal and a vertical line through the world point across Area.
  void DibujarCruz(TVector P, TColorARGB Color);

  // The curve's n points through Transformacion into the shared buffer.
  void PrepararPuntosCurva(const TCurva2D& Curva);
  void DibujarPolilinea(TColorARGB Color, bool Cerrada);
  void RellenarPoligono(TColorARGB Color);
  void DibujarVertices(TColorARGB Color);
  void DibujarMarcadorVertice(int I, TColorARGB Color);
  // Axes (the colour at alpha 64) through the centroid and the polyline.
  void DibujarCurvaTrayectoria(const TCurva2D& Curva, TColorARGB Color);
  // Axes through the lower-left corner of the bounds and the polyline.
  void DibujarCurvaFuncion(const TCurva2D& Curva, TColorARGB Color);
  // Arrows from A's transformed vertices (from its start vertex on) by the
  // error vectors, both ends labelled "e" k + 1.
  void DibujarVectoresError(const std::vector<Real>& X, const std::vector<Real>& Y,
                            TColorARGB Color);
  // Marks, on the slot's transformed curve, where its current turning
  // function starts (the start vertex moved back by the arc offset).
  void DibujarOrigenTurning(int A, TColorARGB Color);

  const std::vector<TPuntoFijo>& PuntosPreparados() const { return preparados; }

 private:
  TPuntoFijo Mapear(TVector P) const;
  TPuntoFlotante MapearFlotante(TVector P) const;
  void DibujarCurvaMapeada(const TCurva2D& Curva, const TTransformacionAfin& Mapeo, int Inicio);
  void DibujarMiniaturas(bool Funcion);
  void DibujarCurvasPrincipales(const TOpcionesDibujoComparacion& Opciones, bool Funcion);
  void DibujarCapasMapeo(const TOpcionesDibujoComparacion& Opciones);
  void DibujarCapasVectores(const TOpcionesDibujoComparacion& Opciones, int UltimaCapa);
  // Turning plot.
  void PrepararPuntosTurning(int A);
  void PrepararErrorTurning(Real Desfase);
  void DibujarEscalones(TColorARGB Color, bool Error);
  void DibujarAreaTurning(TColorARGB Color);
  void DibujarCurvaH();
  void RellenarRectanguloMundo(Real X0, Real X1, Real Y0, Real Y1, TColorARGB Color);

  TLienzoARGB& lienzo;
  TEstadoVistaComparacion& vista;
  std::vector<TPuntoFijo> preparados;
  std::vector<TVector> escalones;  // turning-plot coordinates
  std::vector<TPuntoFijo> trazo;
  std::vector<TPuntoFijo> redondeados;
  TAplanadorBezier aplanador;
};

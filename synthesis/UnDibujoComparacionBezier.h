#pragma once
// Cubic Bezier chains flattened into polylines in 16.16 fixed point, and the
// ellipse as a chain of four of them. Integer arithmetic throughout, so that
// a picture comes out the same on every machine. No Qt.
#include <array>
#include <span>
#include <vector>

#include "UnLienzoARGB.h"

// A clip box in fixed point; all zero means no clipping.
struct TRectanguloFijo {
  TFijo Izquierda = 0;
  TFijo Arriba = 0;
  TFijo Derecha = 0;
  TFijo Abajo = 0;
  bool Vacio() const { return Izquierda == 0 && Arriba == 0 && Derecha == 0 && Abajo == 0; }
};

// Where a point lies against a clip box, tested in this order.
enum TRegionPunto : int { regionDentro, regionDerecha, regionAbajo, regionIzquierda, regionArriba };
TRegionPunto RegionPunto(TPuntoFijo P, const TRectanguloFijo& R);
// Every point in the same region outside the box (none inside).
bool FueraPorUnLado(std::span<const TPuntoFijo> Puntos, const TRectanguloFijo& R);

// A segment whose control polygon is shorter than this is flat (8 pixels).
inline constexpr TFijo ToleranciaBezier = 8 * UnoFijo;

// |x0-x1| + |y0-y1| + |x1-x2| + |y1-y2| + |x2-x3| + |y2-y3| of four points.
TFijo LongitudPoligonoControl(const TPuntoFijo* P);

// The flattened chain: after P0, three points per flat piece (the last of
// each three is the piece's end). It starts with 512 entries and grows by
// 512 when half of it, less 4, is in use.
class TAplanadorBezier {
 public:
  TAplanadorBezier() : puntos(512) {}

  // Empties the buffer and flattens the chain (3k + 1 points, k >= 1).
  void Aplanar(std::span<const TPuntoFijo> Cadena, const TRectanguloFijo& Recorte);
  int Cuenta() const { return cuenta; }
  const TPuntoFijo& Punto(int I) const { return puntos[I]; }
  std::size_t Capacidad() const { return puntos.size(); }
  // P0 followed by every third stored point, into Destino.
  void Polilinea(std::vector<TPuntoFijo>& Destino) const;

 private:
  void Subdividir(const TPuntoFijo* P, bool Recortar, const TRectanguloFijo& Recorte);
  void Guardar(const TPuntoFijo* P);

  std::vector<TPuntoFijo> puntos;
  int cuenta = 0;
};

// Control offset of a quarter ellipse per unit of its box's side.
inline constexpr double FactorElipse = 0.26521648984;
// The 13 points of the ellipse in the box (x0, y0)-(x1, y1), from (x0, cy)
// clockwise on the screen (y down) back to it.
std::array<TPuntoFijo, 13> PuntosElipse(TPuntoFijo Esquina0, TPuntoFijo Esquina1);

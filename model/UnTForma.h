#pragma once
// The drawable shape of a link: its fields, its outline pattern and its
// drawing; the five predefined outlines and the Bezier pieces they are built
// from. The shape server (UnTServidorFormas.h) resolves a shape's index into
// its outline.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "UnDefinicionColores.h"
#include "UnLienzo.h"
#include "UnTVector.h"

// Cubic Bezier pieces stored as triplets (start, control 1, control 2); each
// piece ends where the next one starts. In units of the link length for free
// shapes (the link runs from (0, 0) to (1, 0)), in world units for predefined ones.
using TPatronForma = std::vector<TVector>;
// Start index of each curve in a pattern, and one final entry equal to the
// number of points.
using TListaIndCurvas = std::vector<int>;

inline constexpr int NumeroFormasPredefinidas = 5;
inline constexpr std::array<const char*, NumeroFormasPredefinidas> NombresFormasPredefinidas = {
    "Biela", "BielaTriangular", "Circulo", "Volante", "Deslizadera"};

class TForma {
public:
  std::uint8_t Tipo = 1;                   // 0 predefined, 1 free shape
  int Indice = 0;                          // predefined 0..4, or index in the server's free shapes
  bool Dibujable = false;                  // the shape is drawn
  std::uint8_t ColorPropio = colorYellow;  // TColores index (26)
  bool ColorComun = true;                  // draw with the common shape colour instead
  std::uint8_t Transparencia = 2;          // fill: 0 clear, 1 diagonal cross hatch, 2 solid
  std::string Nombre;                      // "Forma Sin Nombre" when empty

  TPatronForma Patron;
  int NumeroCurvas = 0;
  TListaIndCurvas IndicesCurvas;  // NumeroCurvas + 1 entries

  // The colour it is drawn in.
  TColores GetColorEfectivo(TColores ColorComunFormas) const;
  // Draws the outline as one path at world point Origen, turned by Angulo
  // (radians); a free pattern is also scaled by Escala (world units per link
  // length), a predefined one is not. Pen width 1, fill style Relleno. Curves
  // of 3n points are closed on their first point; a curve of 3n + 1 points
  // (a predefined one, stored closed) is drawn as it is; an empty one not at all.
  void Dibujar(TLienzo& Lienzo, TVector Origen, TColores ColorRelleno, TColores ColorLinea,
               Real Escala, Real Angulo, TEstiloBrocha Relleno) const;

private:
  // Pixel points of the curve being drawn, kept between drawings.
  mutable std::vector<TPuntoEntero> pixeles;
};

// A shape read from a file of the shapes folder.
struct TFormaLibre {
  std::string Nombre;
  TPatronForma Patron;
  TListaIndCurvas IndicesCurvas;  // one entry per curve and the point count

  // Reads file Fichero of folder Carpeta (ending in a path separator); missing
  // numbers read as 0 (UnTServidorFormas.cpp). False when the file is unusable:
  // a point count outside 1..10000, a curve count outside 1..N, curve starts
  // that fall or leave 0..N, or a curve whose point count is neither 3n nor
  // 3n + 1 ending on its first point.
  bool Leer(const std::string& Carpeta, const std::string& Fichero);
};

// Fill style of a transparency value: 0 clear, 1 diagonal cross hatch, else solid.
TEstiloBrocha EstiloTransparencia(std::uint8_t Transparencia);

// The shared default shape, drawn from a link towards each coupler point: free
// kind, index 0, drawable, own colour 26, transparency 2, not the common colour.
// Its outline is built by whoever installs a shape server (ConstruirPatronForma).
TForma& FormaPorDefecto();

// Hands a shape to the installed shape server after it was created, read or
// chosen, which resolves its index into an outline. With no server installed
// nothing happens (UnTServidorFormas.cpp).
void ConstruirPatronForma(TForma& Forma);

// --- Predefined outlines -----------------------------------------------------------------
// Each appends its pieces to Patron; angles in radians.

// A straight piece from A to B: A, A, B.
void Segmento(TPatronForma& Patron, TVector A, TVector B);
// Counter-clockwise arc of radius r around C from angle Desde to Hasta.
void ArcoPositivo(TPatronForma& Patron, TVector C, Real r, Real Desde, Real Hasta);
// Clockwise arc of radius r around C from angle Desde to Hasta.
void ArcoNegativo(TPatronForma& Patron, TVector C, Real r, Real Desde, Real Hasta);
// A rounded connection from a boss of radius f around Q to a boss of radius b
// around P, with fillets of radius e (at Q's side) and a (at P's side); g and
// c turn the tangent points off the line Q-P, h is where Q's boss starts and d
// where P's boss ends.
void Enlace(TPatronForma& Patron, TVector P, TVector Q, Real a, Real b, Real c, Real d, Real e,
            Real f, Real g, Real h);
// The outline of predefined shape Indice (0..4) in world units with the link
// along +x from the origin, closed on its first point (3n + 1 points). Empty
// for any other index.
TPatronForma PatronPredefinido(int Indice);

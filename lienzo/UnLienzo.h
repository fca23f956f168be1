#pragma once
// The one canvas every picture of the program is drawn on, and the text
// measurer behind it. Backends: QPainter (board/ui), the EMF writer (board)
// and the recording canvas of the tests (UnLienzoGrabador).
//
// A canvas is a small state machine in integer pixels, y growing downwards,
// with colours as 0xBBGGRR. The drawing state (pen, brush, font, text
// background, polygon fill mode) is plain data that callers set; a backend
// reads the state in force at each figure call. Rules every backend shares:
//   - the right and bottom edges of a box are exclusive (a 0,0,10,10 box
//     covers pixels 0..9);
//   - reals are truncated toward zero before they reach a canvas (VectorAPunto);
//   - the gaps of a hatch brush are transparent;
//   - a stroke-and-fill closes every figure of the path;
//   - the alternate (even-odd) fill mode leaves holes where figures overlap.
#include <cstdint>
#include <span>
#include <string>

#include "UnTVector.h"
#include "UnTipos.h"

// A colour value: blue in the high byte, red in the low byte (0x800000 is navy).
using TColor = std::uint32_t;

inline constexpr TColor ColorRGB(int Rojo, int Verde, int Azul) {
  return static_cast<TColor>((Rojo & 0xFF) | ((Verde & 0xFF) << 8) | ((Azul & 0xFF) << 16));
}
inline constexpr int RojoDe(TColor C) {
  return static_cast<int>(C & 0xFF);
}
inline constexpr int VerdeDe(TColor C) {
  return static_cast<int>((C >> 8) & 0xFF);
}
inline constexpr int AzulDe(TColor C) {
  return static_cast<int>((C >> 16) & 0xFF);
}

// An integer box in pixels; Derecha and Abajo are exclusive.
struct TRectangulo {
  int Izquierda = 0;
  int Arriba = 0;
  int Derecha = 0;
  int Abajo = 0;
  int Ancho() const { return Derecha - Izquierda; }
  int Alto() const { return Abajo - Arriba; }
  friend bool operator==(const TRectangulo&, const TRectangulo&) = default;
};

inline constexpr TRectangulo Rectangulo(int Izquierda, int Arriba, int Derecha, int Abajo) {
  return TRectangulo{Izquierda, Arriba, Derecha, Abajo};
}

// Width and height in pixels (of a text cell, of a drawing surface).
struct TTamano {
  int Ancho = 0;
  int Alto = 0;
  friend bool operator==(const TTamano&, const TTamano&) = default;
};

// Pen styles; the values are the codes the drawing routines pass around
// (2 is dotted).
enum class TEstiloPluma : std::uint8_t {
  epSolida = 0,
  epGuiones = 1,
  epPuntos = 2,
  epGuionPunto = 3,
  epNinguna = 5,
};

// Brush styles. Hatch gaps are transparent.
enum class TEstiloBrocha : std::uint8_t {
  ebSolida = 0,
  ebVacia = 1,                // no fill
  ebHorizontal = 2,           // ----
  ebVertical = 3,             // ||||
  ebDiagonalDescendente = 4,  // \\\\ (top-left to bottom-right)
  ebDiagonalAscendente = 5,   // //// (bottom-left to top-right)
  ebCruz = 6,                 // ++++
  ebCruzDiagonal = 7,         // xxxx
};

// Text background: transparent, or opaque in the brush colour.
enum class TFondoTexto : std::uint8_t { ftTransparente, ftOpaco };

// Polygon and path fill: alternate (even-odd) or winding (non-zero).
enum class TModoRelleno : std::uint8_t { mrAlternado, mrDevanado };

struct TPluma {
  TColor Color = 0x000000;
  int Ancho = 1;  // pixels
  TEstiloPluma Estilo = TEstiloPluma::epSolida;
  friend bool operator==(const TPluma&, const TPluma&) = default;
};

struct TBrocha {
  TColor Color = 0xFFFFFF;
  TEstiloBrocha Estilo = TEstiloBrocha::ebSolida;
  friend bool operator==(const TBrocha&, const TBrocha&) = default;
};

// How TFuente::Tamano is meant.
enum class TUnidadFuente : std::uint8_t {
  ufPixeles,  // cell height (ascent + descent) in device pixels
  ufPuntos,   // size in points, at the device's dots per inch
};

// The logical face ("MS Sans Serif", "Tahoma", "Symbol" ...) is kept as the
// program names it; backends choose the real face. Text in the "Symbol" face
// is mapped to Unicode by the canvas before a backend or measurer sees it.
struct TFuente {
  std::string Nombre = "MS Sans Serif";
  int Tamano = 8;
  TUnidadFuente Unidad = TUnidadFuente::ufPuntos;
  bool Negrita = false;
  bool Cursiva = false;
  bool Subrayada = false;
  bool Tachada = false;
  TColor Color = 0x000000;

  void EstablecerAltura(int Pixeles) {
    Tamano = Pixeles;
    Unidad = TUnidadFuente::ufPixeles;
  }
  void EstablecerPuntos(int Puntos) {
    Tamano = Puntos;
    Unidad = TUnidadFuente::ufPuntos;
  }
  friend bool operator==(const TFuente&, const TFuente&) = default;
};

// The logical face whose text is mapped through the Symbol table.
inline constexpr const char* FuenteSimbolo = "Symbol";
bool EsFuenteSimbolo(const TFuente& Fuente);

// Measures text for one kind of device. The text is UTF-8 Unicode (already
// mapped from the Symbol face). The extent is the text cell: advance width
// and the font's cell height (ascent + descent).
class TMedidorTexto {
 public:
  virtual ~TMedidorTexto() = default;
  virtual TTamano MedirTexto(const TFuente& Fuente, const std::string& Texto) = 0;
};

class TLienzo {
 public:
  TLienzo() = default;
  TLienzo(const TLienzo&) = delete;
  TLienzo& operator=(const TLienzo&) = delete;
  virtual ~TLienzo() = default;

  // Drawing state in force for the next figure.
  TPluma Pluma;
  TBrocha Brocha;
  TFuente Fuente;
  TFondoTexto FondoTexto = TFondoTexto::ftTransparente;
  TModoRelleno ModoRelleno = TModoRelleno::mrAlternado;

  // Lines with the pen. LineaA draws from the current position (exclusive of
  // the end pixel) and moves it there.
  virtual void MoverA(TPuntoEntero P) = 0;
  virtual void LineaA(TPuntoEntero P) = 0;
  virtual void Polilinea(std::span<const TPuntoEntero> Puntos) = 0;

  // Closed figures: outlined with the pen, filled with the brush.
  virtual void Poligono(std::span<const TPuntoEntero> Puntos) = 0;
  virtual void Rectangulo(const TRectangulo& R) = 0;
  // Ellipse inscribed in the box.
  virtual void Elipse(const TRectangulo& R) = 0;
  // Brush only, no outline.
  virtual void LlenarRectangulo(const TRectangulo& R) = 0;

  // Arc of the circle of Radio around Centro, counter-clockwise as seen on the
  // board, from AnguloInicial to AnguloFinal (radians, 0 along +x, growing
  // towards the top of the board). The sweep is (AnguloFinal - AnguloInicial)
  // brought into [0, 2*pi); a sweep of 0 draws nothing (never a full circle).
  virtual void Arco(TPuntoEntero Centro, int Radio, Real AnguloInicial, Real AnguloFinal) = 0;

  // Cubic Bezier curves with the pen: 3n + 1 points (start, then control,
  // control, end for each piece). Other counts draw nothing.
  virtual void PoliBezier(std::span<const TPuntoEntero> Puntos) = 0;

  // Path: begin, add Bezier pieces (3n + 1 points each, a new figure each),
  // end, then stroke with the pen and fill with the brush in ModoRelleno,
  // closing every figure. Each returns false when the call is out of order or
  // the points are not 3n + 1 (nothing is drawn then).
  virtual bool ComenzarCamino() = 0;
  virtual bool AnadirBezierCamino(std::span<const TPuntoEntero> Puntos) = 0;
  virtual bool TerminarCamino() = 0;
  virtual bool TrazarYRellenarCamino() = 0;

  // Text with its cell's top-left corner at P, in Fuente and FondoTexto.
  void EscribirTexto(TPuntoEntero P, const std::string& Texto);
  // Extent of the text cell in the current font.
  TTamano ExtensionTexto(const std::string& Texto);
  int AnchoTexto(const std::string& Texto) { return ExtensionTexto(Texto).Ancho; }
  int AltoTexto(const std::string& Texto) { return ExtensionTexto(Texto).Alto; }

  // Clipping of every later figure to a box (grid cells), and its removal.
  virtual void EstablecerRecorte(const TRectangulo& R) = 0;
  virtual void QuitarRecorte() = 0;

  // Size in pixels of what this canvas draws on.
  virtual TTamano TamanoSuperficie() const = 0;

  // The measurer of this canvas's device.
  virtual TMedidorTexto& Medidor() = 0;

  // Text as it reaches backends: mapped through the Symbol table when the
  // current face is "Symbol", unchanged otherwise.
  std::string TextoParaFuente(const std::string& Texto) const;

 protected:
  // Text out of an already mapped UTF-8 Unicode text.
  virtual void EscribirTextoUnicode(TPuntoEntero P, const std::string& Texto) = 0;
};

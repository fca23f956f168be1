#pragma once
// The drawing surface of the curve-comparison picture: a 32-bit ARGB bitmap
// in pixels (y down), points in 16.16 fixed point or in single-precision
// floats, every colour with its own alpha. The board's TLienzo (integer
// pixels, BGR, no alpha) stays the board's; this one serves this picture
// only. Backends: QPainter over a QImage (synthesis/ui) and the recording
// surface of the tests (UnLienzoARGBGrabador.h).
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

// 0xAARRGGBB.
using TColorARGB = std::uint32_t;

inline constexpr std::uint8_t AlfaDe(TColorARGB C) { return static_cast<std::uint8_t>(C >> 24); }
// The colour with its alpha replaced; values above 255 count as 255.
inline constexpr TColorARGB ConAlfa(TColorARGB C, int Alfa) {
  const auto A = static_cast<TColorARGB>(Alfa < 0 ? 0 : (Alfa > 255 ? 255 : Alfa));
  return (C & 0x00FFFFFFu) | (A << 24);
}

// A coordinate in 16.16 fixed point: the pixel times 65536.
using TFijo = std::int32_t;
inline constexpr TFijo UnoFijo = 65536;

struct TPuntoFijo {
  TFijo X = 0;
  TFijo Y = 0;
  friend bool operator==(const TPuntoFijo&, const TPuntoFijo&) = default;
};

struct TPuntoFlotante {
  float X = 0;
  float Y = 0;
  friend bool operator==(const TPuntoFlotante&, const TPuntoFlotante&) = default;
};

// Pixels to fixed point, rounded to the nearest; far-off points are held at
// +-32767 pixels, so that no conversion overflows.
inline TFijo AFijo(double Pixeles) {
  constexpr double Limite = 32767.0;
  if (!(Pixeles > -Limite)) Pixeles = -Limite;  // NaN goes here too
  if (Pixeles > Limite) Pixeles = Limite;
  return static_cast<TFijo>(std::lround(Pixeles * UnoFijo));
}
inline TPuntoFijo PuntoFijo(double X, double Y) { return TPuntoFijo{AFijo(X), AFijo(Y)}; }
inline TPuntoFijo PuntoFijo(TPuntoFlotante P) { return PuntoFijo(P.X, P.Y); }
inline double APixeles(TFijo F) { return static_cast<double>(F) / UnoFijo; }

struct TExtensionTexto {
  int Ancho = 0;
  int Alto = 0;
  friend bool operator==(const TExtensionTexto&, const TExtensionTexto&) = default;
};

// Polygon modes, as bits.
inline constexpr std::uint8_t ModoAntialias = 1;
inline constexpr std::uint8_t ModoSubpixel = 2;
inline constexpr std::uint8_t ModoRelleno = 4;
// Every low bit set: filled and outlined.
inline constexpr std::uint8_t ModoRellenoContorno = 15;

class TLienzoARGB {
 public:
  virtual ~TLienzoARGB() = default;

  virtual int Ancho() const = 0;
  virtual int Alto() const = 0;
  virtual void Limpiar(TColorARGB Color) = 0;

  // The font of the texts that follow, by family and pixel height.
  virtual void FijarFuente(const std::string& Familia, int AlturaPixeles) = 0;
  virtual TExtensionTexto ExtensionTexto(const std::string& Texto) = 0;
  // Text with its top-left corner at (X, Y).
  virtual void EscribirTexto(int X, int Y, const std::string& Texto, TColorARGB Color) = 0;

  // Thin lines. Punteada: one pixel of the colour, two left as they were.
  virtual void Linea(TPuntoFijo A, TPuntoFijo B, TColorARGB Color, bool Punteada) = 0;
  virtual void LineaFlotante(TPuntoFlotante A, TPuntoFlotante B, TColorARGB Color,
                             bool Punteada) = 0;
  virtual void Polilinea(std::span<const TPuntoFijo> Puntos, TColorARGB Color, bool Cerrada,
                         bool Antialias) = 0;
  virtual void PolilineaFlotante(std::span<const TPuntoFlotante> Puntos, TColorARGB Color,
                                 bool Cerrada, bool Antialias) = 0;
  // Filled by the non-zero rule.
  virtual void RellenarPoligono(std::span<const TPuntoFijo> Puntos, TColorARGB Color,
                                bool Antialias) = 0;
};

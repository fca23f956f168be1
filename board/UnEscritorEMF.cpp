/*
 * Builds an enhanced metafile in memory as little-endian bytes. The constructor writes the header
 * record first, so it sits at offset 0. Each Escribir method then appends one record:
 * AbrirRegistro opens it with a placeholder size, and CerrarRegistro pads it to four bytes,
 * patches the size and counts it. Object-creating records raise the handle count, and
 * AmpliarLimites gathers the drawing bounds. Terminar appends the end record, patches the header's
 * bounds, byte count, record count and handle count in place, and hands over the buffer.
 */
#include "UnEscritorEMF.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace {

// The header fields the constructor writes before the description add up to 108 bytes, so the
// description starts at that offset.
constexpr std::size_t TamanoCabeceraFija = 108;  // header with both extensions

bool Cabe16(std::int32_t V) {
  return V >= std::numeric_limits<std::int16_t>::min() &&
         V <= std::numeric_limits<std::int16_t>::max();
}

// P must hold at least one point; EscribirPuntos returns before calling this on an empty vector.
TRectEMF CajaDePuntos(const std::vector<TPuntoEMF>& P) {
  TRectEMF R{P[0].X, P[0].Y, P[0].X, P[0].Y};
  for (const TPuntoEMF& Q : P) {
    R.Izquierda = std::min(R.Izquierda, Q.X);
    R.Arriba = std::min(R.Arriba, Q.Y);
    R.Derecha = std::max(R.Derecha, Q.X);
    R.Abajo = std::max(R.Abajo, Q.Y);
  }
  return R;
}

}  // namespace

TEscritorEMF::TEscritorEMF(int Ancho, int Alto, double PuntosPorPulgada,
                           const std::u16string& Descripcion) {
  // Negative sizes become 0, and a resolution that is not positive and finite falls back to 96
  // dots per inch.
  Ancho = std::max(Ancho, 0);
  Alto = std::max(Alto, 0);
  if (!(PuntosPorPulgada > 0) || !std::isfinite(PuntosPorPulgada)) PuntosPorPulgada = 96;
  // Reference device: a whole number of 254 mm blocks (10 inches) at the
  // drawing's resolution, at least as large as the picture, so that pixels per
  // millimetre come out exact in integer fields.
  const double PixelesBloque = 10 * PuntosPorPulgada;
  // For a 1000×600 picture at 96 dpi a block is 960 pixels, so 2 blocks give a 1920-pixel, 508 mm
  // device. Its 1920/508 pixels per millimetre equals 96/25.4.
  const int Bloques = std::max(1, static_cast<int>(std::ceil(std::max(Ancho, Alto) / PixelesBloque)));
  const auto DispositivoX = static_cast<std::int32_t>(std::lround(Bloques * PixelesBloque));
  const std::int32_t Milimetros = 254 * Bloques;
  // Frame of the picture in 0.01 mm.
  const double CentesimasPorPixel = 2540.0 / PuntosPorPulgada;
  FCentesimasPorPixel = CentesimasPorPixel;

  const std::size_t Inicio = AbrirRegistro(RegistroEMF::Header);
  // If AmpliarLimites never receives a valid rectangle, this inverted rectangle stays in the file.
  Rect(TRectEMF{0, 0, -1, -1});  // bounds, patched at the end
  // At 96 dpi one pixel is about 26.458 hundredths of a millimetre, so a 1000×600 picture gets a
  // frame of 26458 by 15875.
  Rect(TRectEMF{0, 0, static_cast<std::int32_t>(std::lround(Ancho * CentesimasPorPixel)),
                static_cast<std::int32_t>(std::lround(Alto * CentesimasPorPixel))});
  U32(ValorEMF::Firma);
  U32(ValorEMF::Version);
  U32(0);  // bytes, patched
  U32(0);  // records, patched
  U16(0);  // handles, patched
  U16(0);
  U32(static_cast<std::uint32_t>(Descripcion.size()));
  // Without a description the offset is 0 instead of 108.
  U32(Descripcion.empty() ? 0 : static_cast<std::uint32_t>(TamanoCabeceraFija));
  U32(0);  // no palette
  // The device is square: the same value is written for width and height, first in pixels and then
  // in millimetres. The last pair gives the millimetres in micrometres.
  I32(DispositivoX);
  I32(DispositivoX);
  I32(Milimetros);
  I32(Milimetros);
  U32(0);  // no pixel format
  U32(0);
  U32(0);  // not OpenGL
  I32(Milimetros * 1000);
  I32(Milimetros * 1000);
  // The description is written with no terminator added; CerrarRegistro pads an odd number of
  // units up to four bytes.
  for (char16_t C : Descripcion) U16(static_cast<std::uint16_t>(C));
  CerrarRegistro(Inicio);
}

std::size_t TEscritorEMF::AbrirRegistro(std::uint32_t Tipo) {
  const std::size_t Inicio = FBytes.size();
  U32(Tipo);
  U32(0);  // size, set by CerrarRegistro
  return Inicio;
}

// Padding comes before the size is patched, so each stored size includes the padding and each
// record starts on a four-byte boundary.
void TEscritorEMF::CerrarRegistro(std::size_t Inicio) {
  Alinear4();
  Parchear(Inicio + 4, static_cast<std::uint32_t>(FBytes.size() - Inicio));
  ++FRegistros;
}

// Little-endian order: 0x01020304 is written as 04 03 02 01.
void TEscritorEMF::U32(std::uint32_t V) {
  for (int i = 0; i < 4; ++i) FBytes.push_back(static_cast<std::uint8_t>(V >> (8 * i)));
}

void TEscritorEMF::U16(std::uint16_t V) {
  FBytes.push_back(static_cast<std::uint8_t>(V));
  FBytes.push_back(static_cast<std::uint8_t>(V >> 8));
}

void TEscritorEMF::Rect(TRectEMF R) {
  I32(R.Izquierda);
  I32(R.Arriba);
  I32(R.Derecha);
  I32(R.Abajo);
}

void TEscritorEMF::Punto(TPuntoEMF P) {
  I32(P.X);
  I32(P.Y);
}

// Overwrites four bytes already written; it is used for sizes and header totals once they are
// known.
void TEscritorEMF::Parchear(std::size_t Posicion, std::uint32_t V) {
  for (int i = 0; i < 4; ++i) FBytes[Posicion + i] = static_cast<std::uint8_t>(V >> (8 * i));
}

void TEscritorEMF::Alinear4() {
  while (FBytes.size() % 4 != 0) FBytes.push_back(0);
}

void TEscritorEMF::UsarManejador(std::uint32_t Indice) {
  // The count is one above the highest index used, so indices 1 and 5 give 6.
  FManejadores = std::max(FManejadores, Indice + 1);
}

void TEscritorEMF::EscribirSetBkMode(std::uint32_t Modo) {
  const auto I = AbrirRegistro(RegistroEMF::SetBkMode);
  U32(Modo);
  CerrarRegistro(I);
}

void TEscritorEMF::EscribirSetBkColor(std::uint32_t Color) {
  const auto I = AbrirRegistro(RegistroEMF::SetBkColor);
  U32(Color);
  CerrarRegistro(I);
}

void TEscritorEMF::EscribirSetTextColor(std::uint32_t Color) {
  const auto I = AbrirRegistro(RegistroEMF::SetTextColor);
  U32(Color);
  CerrarRegistro(I);
}

void TEscritorEMF::EscribirSetPolyFillMode(std::uint32_t Modo) {
  const auto I = AbrirRegistro(RegistroEMF::SetPolyFillMode);
  U32(Modo);
  CerrarRegistro(I);
}

void TEscritorEMF::EscribirCreatePen(std::uint32_t Indice, std::uint32_t Estilo, std::int32_t Ancho,
                                     std::uint32_t Color) {
  UsarManejador(Indice);
  // A width of 1 or less, or a null pen, is written as a plain pen record with width 1. Wider pens
  // use the extended record, which keeps the width as a geometric pen with a solid brush.
  if (Ancho <= 1 || Estilo == ValorEMF::PlumaNula) {
    const auto I = AbrirRegistro(RegistroEMF::CreatePen);
    U32(Indice);
    U32(Estilo);
    I32(1);  // the width is the x of a point; y is unused
    I32(0);
    U32(Color);
    CerrarRegistro(I);
    return;
  }
  const auto I = AbrirRegistro(RegistroEMF::ExtCreatePen);
  U32(Indice);
  U32(0);  // no brush bitmap: offset and size of its header and bits
  U32(0);
  U32(0);
  U32(0);
  U32(ValorEMF::PlumaGeometrica | Estilo);  // round end caps and joins are 0
  I32(Ancho);
  U32(ValorEMF::BrochaSolida);
  U32(Color);
  U32(0);  // hatch: unused with a solid brush
  U32(0);  // no custom dash entries
  CerrarRegistro(I);
}

void TEscritorEMF::EscribirCreateBrush(std::uint32_t Indice, std::uint32_t Estilo,
                                       std::uint32_t Color, std::uint32_t Trama) {
  UsarManejador(Indice);
  const auto I = AbrirRegistro(RegistroEMF::CreateBrushIndirect);
  U32(Indice);
  U32(Estilo);
  U32(Color);
  U32(Trama);
  CerrarRegistro(I);
}

void TEscritorEMF::EscribirCreateFont(std::uint32_t Indice, const TFuenteEMF& Fuente) {
  UsarManejador(Indice);
  const auto I = AbrirRegistro(RegistroEMF::ExtCreateFontIndirectW);
  U32(Indice);
  // LogFont (92 bytes).
  I32(Fuente.Altura);
  I32(0);  // width: the face's own
  I32(0);  // escapement
  I32(0);  // orientation
  I32(Fuente.Peso);
  U8(Fuente.Cursiva ? 1 : 0);
  U8(Fuente.Subrayada ? 1 : 0);
  U8(Fuente.Tachada ? 1 : 0);
  U8(1);  // DEFAULT_CHARSET: the text is Unicode
  U8(0);  // out precision: default
  U8(0);  // clip precision: default
  U8(0);  // quality: default
  U8(0);  // pitch and family: default, don't care
  // Unit i carries text only while i is below both the text's length and Unidades − 1, so the last
  // unit is always 0. For example, a 40-unit face is cut to 31 units in the 32-unit field.
  auto Nombre = [this](const std::u16string& Texto, std::size_t Unidades) {
    // Fixed field of Unidades code units, always NUL-terminated.
    for (std::size_t i = 0; i < Unidades; ++i)
      U16(i + 1 < Unidades && i < Texto.size() ? static_cast<std::uint16_t>(Texto[i]) : 0);
  };
  Nombre(Fuente.Cara, 32);
  // The panose extension: full name, style, version, style size, match,
  // reserved, vendor, culture, panose (10 bytes, "any"), padding.
  Nombre(Fuente.Cara, 64);
  // The style name is left empty.
  Nombre(std::u16string(), 32);
  // These 24 + 10 + 2 bytes end the extension on a four-byte boundary.
  for (int k = 0; k < 6; ++k) U32(0);
  for (int k = 0; k < 10; ++k) U8(0);
  U16(0);
  CerrarRegistro(I);
}

void TEscritorEMF::EscribirSelectObject(std::uint32_t Indice) {
  const auto I = AbrirRegistro(RegistroEMF::SelectObject);
  U32(Indice);
  CerrarRegistro(I);
}

void TEscritorEMF::EscribirDeleteObject(std::uint32_t Indice) {
  const auto I = AbrirRegistro(RegistroEMF::DeleteObject);
  U32(Indice);
  CerrarRegistro(I);
}

void TEscritorEMF::EscribirExtSelectClipRgn(const TRectEMF* R) {
  const auto I = AbrirRegistro(RegistroEMF::ExtSelectClipRgn);
  // With R the data is 48 bytes: the 32-byte header (its size, type, count, rectangle bytes and
  // bounds) plus the single 16-byte rectangle. That is why R is written twice, once as the bounds
  // and once as the rectangle. Without R, only the zero size and the mode are written.
  U32(R ? 48 : 0);  // region data: a 32-byte header and one rectangle
  U32(ValorEMF::RegionCopiar);
  if (R) {
    U32(32);
    U32(1);  // RDH_RECTANGLES
    U32(1);
    U32(16);
    Rect(*R);
    Rect(*R);
  }
  CerrarRegistro(I);
}

void TEscritorEMF::EscribirMoveToEx(TPuntoEMF P) {
  const auto I = AbrirRegistro(RegistroEMF::MoveToEx);
  Punto(P);
  CerrarRegistro(I);
}

void TEscritorEMF::EscribirLineTo(TPuntoEMF P) {
  const auto I = AbrirRegistro(RegistroEMF::LineTo);
  Punto(P);
  CerrarRegistro(I);
}

void TEscritorEMF::EscribirPuntos(std::uint32_t Tipo32, std::uint32_t Tipo16,
                                  const std::vector<TPuntoEMF>& P) {
  // An empty list writes no record at all.
  if (P.empty()) return;
  // The 16-bit variant is chosen only when every coordinate fits in int16. For example, points
  // (10,20) and (40000,5) force the 32-bit variant, since 40000 exceeds 32767.
  const bool Corto =
      std::all_of(P.begin(), P.end(), [](TPuntoEMF Q) { return Cabe16(Q.X) && Cabe16(Q.Y); });
  const auto I = AbrirRegistro(Corto ? Tipo16 : Tipo32);
  // The bounds written are the box of these points only, not the drawing's overall bounds.
  Rect(CajaDePuntos(P));
  U32(static_cast<std::uint32_t>(P.size()));
  for (const TPuntoEMF& Q : P) {
    if (Corto) {
      U16(static_cast<std::uint16_t>(static_cast<std::int16_t>(Q.X)));
      U16(static_cast<std::uint16_t>(static_cast<std::int16_t>(Q.Y)));
    } else {
      Punto(Q);
    }
  }
  CerrarRegistro(I);
}

void TEscritorEMF::EscribirRectangle(TRectEMF Caja) {
  const auto I = AbrirRegistro(RegistroEMF::Rectangle);
  Rect(Caja);
  CerrarRegistro(I);
}

void TEscritorEMF::EscribirEllipse(TRectEMF Caja) {
  const auto I = AbrirRegistro(RegistroEMF::Ellipse);
  Rect(Caja);
  CerrarRegistro(I);
}

void TEscritorEMF::EscribirArc(TRectEMF Caja, TPuntoEMF Inicio, TPuntoEMF Fin) {
  const auto I = AbrirRegistro(RegistroEMF::Arc);
  Rect(Caja);
  Punto(Inicio);
  Punto(Fin);
  CerrarRegistro(I);
}

// A record without parameters is just its 8-byte header, opened and closed.
void TEscritorEMF::EscribirBeginPath() { CerrarRegistro(AbrirRegistro(RegistroEMF::BeginPath)); }

void TEscritorEMF::EscribirEndPath() { CerrarRegistro(AbrirRegistro(RegistroEMF::EndPath)); }

void TEscritorEMF::EscribirCloseFigure() {
  CerrarRegistro(AbrirRegistro(RegistroEMF::CloseFigure));
}

void TEscritorEMF::EscribirStrokeAndFillPath(TRectEMF Limites) {
  const auto I = AbrirRegistro(RegistroEMF::StrokeAndFillPath);
  Rect(Limites);
  CerrarRegistro(I);
}

void TEscritorEMF::EscribirExtTextOutW(TPuntoEMF Referencia, const std::u16string& Texto,
                                       const std::vector<std::int32_t>& Avances,
                                       TRectEMF Limites) {
  // 76 is the offset from the record's start to the string: 8 bytes of header, 16 of bounds, 4 of
  // mode and 8 of scales, then 8 of reference point, 4 of count, 4 of string offset, 4 of options,
  // 16 of rectangle and 4 of advance offset.
  constexpr std::uint32_t InicioTexto = 76;  // fixed part of the record
  const auto N = static_cast<std::uint32_t>(Texto.size());
  // The N 16-bit units of the string are rounded up to four bytes. For 3 characters, 6 bytes
  // become 8, so the advances start at 84; Alinear4 below pads the record to match.
  const std::uint32_t InicioAvances = InicioTexto + (2 * N + 3) / 4 * 4;
  const auto I = AbrirRegistro(RegistroEMF::ExtTextOutW);
  Rect(Limites);
  U32(ValorEMF::ModoGraficoCompatible);
  // Scales from page units (pixels) to 0.01 mm.
  const auto BitsEscala = std::bit_cast<std::uint32_t>(static_cast<float>(FCentesimasPorPixel));
  U32(BitsEscala);
  U32(BitsEscala);
  Punto(Referencia);
  U32(N);
  U32(InicioTexto);
  U32(0);  // no options: no clipping, no opaque box
  Rect(TRectEMF{0, 0, -1, -1});
  U32(InicioAvances);
  for (char16_t C : Texto) U16(static_cast<std::uint16_t>(C));
  Alinear4();
  for (std::size_t k = 0; k < Texto.size(); ++k)
    I32(k < Avances.size() ? Avances[k] : 0);
  CerrarRegistro(I);
}

void TEscritorEMF::AmpliarLimites(TRectEMF R) {
  // Inverted rectangles are ignored. The first valid rectangle becomes the bounds, and later ones
  // widen them.
  if (R.Derecha < R.Izquierda || R.Abajo < R.Arriba) return;
  if (!FHayLimites) {
    FLimites = R;
    FHayLimites = true;
    return;
  }
  FLimites.Izquierda = std::min(FLimites.Izquierda, R.Izquierda);
  FLimites.Arriba = std::min(FLimites.Arriba, R.Arriba);
  FLimites.Derecha = std::max(FLimites.Derecha, R.Derecha);
  FLimites.Abajo = std::max(FLimites.Abajo, R.Abajo);
}

std::vector<std::uint8_t> TEscritorEMF::Terminar() {
  // A second call returns an empty vector, because the buffer has already been moved out.
  if (FTerminado) return {};
  const auto I = AbrirRegistro(RegistroEMF::Eof);
  U32(0);   // no palette entries
  U32(16);  // where they would start
  U32(20);  // the size of this record, repeated last
  CerrarRegistro(I);
  // These offsets follow the header's layout at offset 0: type at 0, size at 4, bounds from 8 to
  // 24, frame from 24 to 40, signature at 40, version at 44, bytes at 48, records at 52 and
  // handles at 56.
  if (FHayLimites) {
    Parchear(8, static_cast<std::uint32_t>(FLimites.Izquierda));
    Parchear(12, static_cast<std::uint32_t>(FLimites.Arriba));
    Parchear(16, static_cast<std::uint32_t>(FLimites.Derecha));
    Parchear(20, static_cast<std::uint32_t>(FLimites.Abajo));
  }
  // The byte count and the record count both include the header and the end record just closed.
  Parchear(48, static_cast<std::uint32_t>(FBytes.size()));
  Parchear(52, FRegistros);
  // The handle count is a 16-bit field, written low byte first.
  FBytes[56] = static_cast<std::uint8_t>(FManejadores);
  FBytes[57] = static_cast<std::uint8_t>(FManejadores >> 8);
  FTerminado = true;
  return std::move(FBytes);
}

// Decodes UTF-8 into UTF-16 code units, replacing each malformed byte with U+FFFD and moving on
// one byte. Each valid sequence gives one unit, or two for a 4-byte sequence, so the result is
// never longer than the input and the reserve is enough.
std::u16string Utf8AUtf16(const std::string& Texto) {
  std::u16string R;
  R.reserve(Texto.size());
  const auto* B = reinterpret_cast<const unsigned char*>(Texto.data());
  const std::size_t N = Texto.size();
  std::size_t i = 0;
  while (i < N) {
    const unsigned char C = B[i];
    char32_t Punto = 0xFFFD;
    std::size_t Largo = 1;
    std::size_t Resto = 0;
    char32_t Minimo = 0;
    if (C < 0x80) {
      Punto = C;
    } else if ((C & 0xE0) == 0xC0) {
      Resto = 1, Punto = C & 0x1F, Minimo = 0x80;
    } else if ((C & 0xF0) == 0xE0) {
      Resto = 2, Punto = C & 0x0F, Minimo = 0x800;
    } else if ((C & 0xF8) == 0xF0) {
      Resto = 3, Punto = C & 0x07, Minimo = 0x10000;
    }
    // Continuation bytes are checked one at a time without reading past the end. Overlong forms
    // (below Minimo), values over 0x10FFFF and surrogate code points are rejected.
    if (Resto > 0) {
      bool Bien = true;
      for (std::size_t k = 1; Bien && k <= Resto; ++k) {
        if (i + k >= N || (B[i + k] & 0xC0) != 0x80) {
          Bien = false;
        } else {
          Punto = (Punto << 6) | (B[i + k] & 0x3F);
        }
      }
      if (Bien && Punto >= Minimo && Punto <= 0x10FFFF && !(Punto >= 0xD800 && Punto <= 0xDFFF)) {
        Largo = Resto + 1;
      } else {
        // On failure Largo stays 1, so the following bytes are decoded again on their own. For
        // example, a truncated E2 82 at the end gives two U+FFFD, one for each byte.
        Punto = 0xFFFD;
      }
    } else if (C >= 0x80) {
      // Lone continuation bytes (80 to BF) and lead bytes F8 to FF end up here.
      Punto = 0xFFFD;
    }
    // For example, U+1F600 becomes 0xF600 after the subtraction, which gives 0xD83D and 0xDE00.
    if (Punto >= 0x10000) {
      Punto -= 0x10000;
      R.push_back(static_cast<char16_t>(0xD800 + (Punto >> 10)));
      R.push_back(static_cast<char16_t>(0xDC00 + (Punto & 0x3FF)));
    } else {
      R.push_back(static_cast<char16_t>(Punto));
    }
    i += Largo;
  }
  return R;
}

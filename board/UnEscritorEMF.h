#pragma once
// The record layer of our enhanced-metafile writer: it lays out the records of
// the public EMF format byte by byte (little-endian, every record padded to 4
// bytes), keeps the header's counts and bounds, and knows nothing of canvas
// state. TLienzoEMF decides which records to write.
#include <cstdint>
#include <string>
#include <vector>

// Record types used (values of the EMF format).
namespace RegistroEMF {
inline constexpr std::uint32_t Header = 1;
inline constexpr std::uint32_t PolyBezier = 2;
inline constexpr std::uint32_t Polygon = 3;
inline constexpr std::uint32_t Polyline = 4;
inline constexpr std::uint32_t Eof = 14;
inline constexpr std::uint32_t SetBkMode = 18;
inline constexpr std::uint32_t SetPolyFillMode = 19;
inline constexpr std::uint32_t SetTextColor = 24;
inline constexpr std::uint32_t SetBkColor = 25;
inline constexpr std::uint32_t MoveToEx = 27;
inline constexpr std::uint32_t SelectObject = 37;
inline constexpr std::uint32_t CreatePen = 38;
inline constexpr std::uint32_t CreateBrushIndirect = 39;
inline constexpr std::uint32_t DeleteObject = 40;
inline constexpr std::uint32_t Ellipse = 42;
inline constexpr std::uint32_t Rectangle = 43;
inline constexpr std::uint32_t Arc = 45;
inline constexpr std::uint32_t LineTo = 54;
inline constexpr std::uint32_t BeginPath = 59;
inline constexpr std::uint32_t EndPath = 60;
inline constexpr std::uint32_t CloseFigure = 61;
inline constexpr std::uint32_t StrokeAndFillPath = 63;
inline constexpr std::uint32_t ExtSelectClipRgn = 75;
inline constexpr std::uint32_t ExtCreateFontIndirectW = 82;
inline constexpr std::uint32_t ExtTextOutW = 84;
inline constexpr std::uint32_t PolyBezier16 = 85;
inline constexpr std::uint32_t ExtCreatePen = 95;
inline constexpr std::uint32_t Polygon16 = 86;
inline constexpr std::uint32_t Polyline16 = 87;
}  // namespace RegistroEMF

// Values of the format's enumerations that the writer uses.
namespace ValorEMF {
inline constexpr std::uint32_t Firma = 0x464D4520;  // " EMF"
inline constexpr std::uint32_t Version = 0x10000;
inline constexpr std::uint32_t Transparente = 1;  // background modes
inline constexpr std::uint32_t Opaco = 2;
inline constexpr std::uint32_t Alterno = 1;  // polygon fill modes
inline constexpr std::uint32_t Envolvente = 2;
// Pen styles.
inline constexpr std::uint32_t PlumaSolida = 0;
inline constexpr std::uint32_t PlumaRayas = 1;
inline constexpr std::uint32_t PlumaPuntos = 2;
inline constexpr std::uint32_t PlumaRayaPunto = 3;
inline constexpr std::uint32_t PlumaNula = 5;
// A geometric pen (wider than one pixel, round ends and joins).
inline constexpr std::uint32_t PlumaGeometrica = 0x00010000;
// Brush styles; the hatch values follow the format's order (horizontal,
// vertical, forward diagonal, backward diagonal, cross, diagonal cross).
inline constexpr std::uint32_t BrochaSolida = 0;
inline constexpr std::uint32_t BrochaNula = 1;
inline constexpr std::uint32_t BrochaTrama = 2;
// Stock objects: the high bit marks them.
inline constexpr std::uint32_t ObjetoDeStock = 0x80000000u;
inline constexpr std::uint32_t StockBrochaBlanca = ObjetoDeStock | 0;
inline constexpr std::uint32_t StockBrochaNula = ObjetoDeStock | 5;
inline constexpr std::uint32_t StockPlumaNegra = ObjetoDeStock | 7;
inline constexpr std::uint32_t StockPlumaNula = ObjetoDeStock | 8;
inline constexpr std::uint32_t StockFuenteSistema = ObjetoDeStock | 13;
inline constexpr std::uint32_t RegionCopiar = 5;  // clip region mode RGN_COPY
inline constexpr std::uint32_t ModoGraficoCompatible = 1;
}  // namespace ValorEMF

// Integer point and rectangle of the records (device units = board pixels).
struct TPuntoEMF {
  std::int32_t X = 0;
  std::int32_t Y = 0;
};
struct TRectEMF {
  std::int32_t Izquierda = 0;
  std::int32_t Arriba = 0;
  std::int32_t Derecha = 0;
  std::int32_t Abajo = 0;
};

// The logical font of EXTCREATEFONTINDIRECTW, written in the panose form.
struct TFuenteEMF {
  std::int32_t Altura = 0;  // > 0 cell height, < 0 character (em) height, in pixels
  std::int32_t Peso = 400;  // 400 regular, 700 bold
  bool Cursiva = false;
  bool Subrayada = false;
  bool Tachada = false;
  std::u16string Cara;  // face name, at most 31 code units are kept
};

class TEscritorEMF {
public:
  // Starts a recording of a picture of Ancho x Alto pixels drawn on a device of
  // PuntosPorPulgada dots per inch. Descripcion is written as it is (the
  // format wants "creator\0title\0\0").
  TEscritorEMF(int Ancho, int Alto, double PuntosPorPulgada, const std::u16string& Descripcion);

  // State records.
  void EscribirSetBkMode(std::uint32_t Modo);
  void EscribirSetBkColor(std::uint32_t Color);
  void EscribirSetTextColor(std::uint32_t Color);
  void EscribirSetPolyFillMode(std::uint32_t Modo);
  // Objects: Indice is a slot of the handle table (1 or more).
  // A cosmetic pen (CREATEPEN) or, for widths above one, a geometric one
  // (EXTCREATEPEN); Estilo is one of the Pluma... styles.
  void EscribirCreatePen(std::uint32_t Indice, std::uint32_t Estilo, std::int32_t Ancho,
                         std::uint32_t Color);
  void EscribirCreateBrush(std::uint32_t Indice, std::uint32_t Estilo, std::uint32_t Color,
                           std::uint32_t Trama);
  void EscribirCreateFont(std::uint32_t Indice, const TFuenteEMF& Fuente);
  void EscribirSelectObject(std::uint32_t Indice);
  void EscribirDeleteObject(std::uint32_t Indice);
  void EscribirExtSelectClipRgn(const TRectEMF* Rect);  // nullptr: no clipping

  // Figures. Each record's own bounds field is the box of its points; the
  // header's bounds grow only through AmpliarLimites, since only the canvas
  // knows the pen width and the picture.
  void EscribirMoveToEx(TPuntoEMF P);
  void EscribirLineTo(TPuntoEMF P);
  // Polyline, polygon and Bezier: the 16-bit form when every coordinate fits.
  void EscribirPuntos(std::uint32_t Tipo32, std::uint32_t Tipo16, const std::vector<TPuntoEMF>& P);
  void EscribirRectangle(TRectEMF Caja);
  void EscribirEllipse(TRectEMF Caja);
  void EscribirArc(TRectEMF Caja, TPuntoEMF Inicio, TPuntoEMF Fin);
  void EscribirBeginPath();
  void EscribirEndPath();
  void EscribirCloseFigure();
  void EscribirStrokeAndFillPath(TRectEMF Limites);
  // Text at Referencia (top-left with the default alignment); one advance per
  // UTF-16 code unit of Texto.
  void EscribirExtTextOutW(TPuntoEMF Referencia, const std::u16string& Texto,
                           const std::vector<std::int32_t>& Avances, TRectEMF Limites);

  // Widens the header's bounds by a rectangle (inclusive).
  void AmpliarLimites(TRectEMF R);
  // Writes EOF, patches the header and hands over the bytes; nothing can be
  // written afterwards.
  std::vector<std::uint8_t> Terminar();

private:
  std::size_t AbrirRegistro(std::uint32_t Tipo);
  void CerrarRegistro(std::size_t Inicio);
  void U32(std::uint32_t V);
  void I32(std::int32_t V) { U32(static_cast<std::uint32_t>(V)); }
  void U16(std::uint16_t V);
  void U8(std::uint8_t V) { FBytes.push_back(V); }
  void Rect(TRectEMF R);
  void Punto(TPuntoEMF P);
  void Parchear(std::size_t Posicion, std::uint32_t V);
  void Alinear4();
  void UsarManejador(std::uint32_t Indice);

  std::vector<std::uint8_t> FBytes;
  std::uint32_t FRegistros = 0;
  std::uint32_t FManejadores = 1;  // slot 0 is reserved by the format
  bool FHayLimites = false;
  TRectEMF FLimites;
  bool FTerminado = false;
  double FCentesimasPorPixel = 2540.0 / 96;
};

// The UTF-16 form of a UTF-8 text; a malformed byte becomes U+FFFD.
std::u16string Utf8AUtf16(const std::string& Texto);

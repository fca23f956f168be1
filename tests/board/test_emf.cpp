// The EMF canvas, checked by reading its bytes back with a record reader of
// our own and by handing the files to two independent readers (printemf and
// emf2svg-conv).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "UnLienzoGrabador.h"
#include "UnTLienzoEMF.h"
#include "CarpetaTemporal.h"
#include "OrdenesExternas.h"

namespace {

// --- A small reader of EMF records ---------------------------------------------------

struct TRegistro {
  std::uint32_t Tipo = 0;
  std::uint32_t Tamano = 0;
  std::size_t Inicio = 0;  // offset in the file
};

constexpr std::uint32_t EMR_HEADER = 1, EMR_POLYBEZIER = 2, EMR_POLYGON = 3, EMR_POLYLINE = 4,
                        EMR_EOF = 14, EMR_SETBKMODE = 18, EMR_SETPOLYFILLMODE = 19,
                        EMR_SETTEXTCOLOR = 24, EMR_SETBKCOLOR = 25, EMR_MOVETOEX = 27,
                        EMR_SELECTOBJECT = 37, EMR_CREATEPEN = 38, EMR_CREATEBRUSHINDIRECT = 39,
                        EMR_DELETEOBJECT = 40, EMR_ELLIPSE = 42, EMR_RECTANGLE = 43, EMR_ARC = 45,
                        EMR_LINETO = 54, EMR_BEGINPATH = 59, EMR_ENDPATH = 60,
                        EMR_CLOSEFIGURE = 61, EMR_STROKEANDFILLPATH = 63,
                        EMR_EXTSELECTCLIPRGN = 75,
                        EMR_EXTCREATEFONTINDIRECTW = 82, EMR_EXTTEXTOUTW = 84,
                        EMR_POLYBEZIER16 = 85, EMR_POLYGON16 = 86, EMR_POLYLINE16 = 87,
                        EMR_EXTCREATEPEN = 95;

class TLectorEMF {
public:
  explicit TLectorEMF(std::vector<std::uint8_t> Bytes) : bytes(std::move(Bytes)) {
    std::size_t o = 0;
    while (o + 8 <= bytes.size()) {
      TRegistro R{U32(o), U32(o + 4), o};
      if (R.Tamano < 8 || o + R.Tamano > bytes.size()) {
        malformado = true;
        break;
      }
      registros.push_back(R);
      o += R.Tamano;
    }
    if (o != bytes.size()) malformado = true;
  }

  bool Malformado() const { return malformado; }
  const std::vector<TRegistro>& Registros() const { return registros; }
  std::size_t Tamano() const { return bytes.size(); }

  std::uint32_t U32(std::size_t o) const {
    return bytes[o] | bytes[o + 1] << 8 | bytes[o + 2] << 16 | std::uint32_t(bytes[o + 3]) << 24;
  }
  std::int32_t I32(std::size_t o) const { return static_cast<std::int32_t>(U32(o)); }
  std::uint16_t U16(std::size_t o) const { return static_cast<std::uint16_t>(bytes[o] | bytes[o + 1] << 8); }
  std::int16_t I16(std::size_t o) const { return static_cast<std::int16_t>(U16(o)); }
  std::uint8_t U8(std::size_t o) const { return bytes[o]; }
  std::u16string Utf16(std::size_t o, std::size_t Unidades) const {
    std::u16string S;
    for (std::size_t i = 0; i < Unidades; ++i) S.push_back(static_cast<char16_t>(U16(o + 2 * i)));
    return S;
  }
  // A NUL-terminated UTF-16 field of at most Unidades code units.
  std::u16string Utf16Fijo(std::size_t o, std::size_t Unidades) const {
    std::u16string S;
    for (std::size_t i = 0; i < Unidades && U16(o + 2 * i) != 0; ++i)
      S.push_back(static_cast<char16_t>(U16(o + 2 * i)));
    return S;
  }

  std::vector<TRegistro> De(std::uint32_t Tipo) const {
    std::vector<TRegistro> R;
    for (const auto& r : registros)
      if (r.Tipo == Tipo) R.push_back(r);
    return R;
  }
  std::vector<std::uint32_t> Tipos() const {
    std::vector<std::uint32_t> T;
    for (const auto& r : registros) T.push_back(r.Tipo);
    return T;
  }
  // Points of a polyline, polygon or Bezier record, in either form.
  std::vector<TPuntoEntero> Puntos(const TRegistro& R) const {
    const bool Corto = R.Tipo == EMR_POLYLINE16 || R.Tipo == EMR_POLYGON16 || R.Tipo == EMR_POLYBEZIER16;
    const std::uint32_t N = U32(R.Inicio + 24);
    std::vector<TPuntoEntero> P;
    for (std::uint32_t i = 0; i < N; ++i) {
      if (Corto) {
        P.push_back({I16(R.Inicio + 28 + 4 * i), I16(R.Inicio + 30 + 4 * i)});
      } else {
        P.push_back({I32(R.Inicio + 28 + 8 * i), I32(R.Inicio + 32 + 8 * i)});
      }
    }
    return P;
  }
  TPuntoEntero Punto(std::size_t o) const { return TPuntoEntero{I32(o), I32(o + 4)}; }
  TRectangulo Rect(std::size_t o) const { return TRectangulo{I32(o), I32(o + 4), I32(o + 8), I32(o + 12)}; }

private:
  std::vector<std::uint8_t> bytes;
  std::vector<TRegistro> registros;
  bool malformado = false;
};

// The handle table as a reader keeps it: fails on a create into a used slot,
// a select or delete of a slot that holds nothing, and a delete of the object
// in use. Returns the largest slot seen.
struct TTablaManejadores {
  std::map<std::uint32_t, std::uint32_t> Objetos;  // slot -> creating record type
  std::map<std::uint32_t, std::uint32_t> Seleccionado;  // kind (pen 0, brush 1, font 2) -> slot
  std::uint32_t Mayor = 0;
  std::vector<std::string> Fallos;

  static int Clase(std::uint32_t Tipo) {
    if (Tipo == EMR_CREATEPEN || Tipo == EMR_EXTCREATEPEN) return 0;
    if (Tipo == EMR_CREATEBRUSHINDIRECT) return 1;
    return 2;
  }

  void Leer(const TLectorEMF& L) {
    for (const auto& R : L.Registros()) {
      const std::uint32_t ih = L.U32(R.Inicio + 8);
      switch (R.Tipo) {
        case EMR_CREATEPEN:
        case EMR_EXTCREATEPEN:
        case EMR_CREATEBRUSHINDIRECT:
        case EMR_EXTCREATEFONTINDIRECTW:
          if (ih == 0 || Objetos.count(ih)) Fallos.push_back("create into slot " + std::to_string(ih));
          Objetos[ih] = R.Tipo;
          Mayor = std::max(Mayor, ih);
          break;
        case EMR_SELECTOBJECT:
          if (ih & 0x80000000u) {
            // Stock objects: 0..6 brushes, 7..9 pens, 10..17 fonts.
            const std::uint32_t s = ih & 0x7FFFFFFF;
            Seleccionado[s <= 6 ? 1 : s <= 9 ? 0 : 2] = ih;
          } else if (!Objetos.count(ih)) {
            Fallos.push_back("select of empty slot " + std::to_string(ih));
          } else {
            Seleccionado[Clase(Objetos[ih])] = ih;
          }
          break;
        case EMR_DELETEOBJECT:
          if (!Objetos.count(ih)) {
            Fallos.push_back("delete of empty slot " + std::to_string(ih));
          } else {
            if (Seleccionado[Clase(Objetos[ih])] == ih) Fallos.push_back("delete of selected " + std::to_string(ih));
            Objetos.erase(ih);
          }
          break;
        default:
          break;
      }
    }
  }
};

std::string LeerTexto(const std::string& Fichero) {
  std::ifstream f(Fichero, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

struct TLecturaExterna {
  int CodigoPrintemf = -1;
  std::string SalidaPrintemf;
  std::string ErroresPrintemf;
  int CodigoSvg = -1;
  std::string Svg;
};

// Writes the bytes and hands them to both readers.
TLecturaExterna LeerFuera(const std::vector<std::uint8_t>& Bytes) {
  TCarpetaTemporal C;
  const std::string Emf = C.Ruta("captura.emf");
  std::ofstream(Emf, std::ios::binary).write(reinterpret_cast<const char*>(Bytes.data()),
                                             static_cast<std::streamsize>(Bytes.size()));
  TLecturaExterna L;
  L.CodigoPrintemf = EjecutarOrden("printemf '" + Emf + "' >'" + C.Ruta("p.txt") + "' 2>'" + C.Ruta("p.err") + "'");
  L.SalidaPrintemf = LeerTexto(C.Ruta("p.txt"));
  L.ErroresPrintemf = LeerTexto(C.Ruta("p.err"));
  L.CodigoSvg = EjecutarOrden("emf2svg-conv -i '" + Emf + "' -o '" + C.Ruta("c.svg") + "' >/dev/null 2>&1");
  L.Svg = LeerTexto(C.Ruta("c.svg"));
  return L;
}

bool HayProgramas() {
  return EjecutarOrden("command -v printemf >/dev/null 2>&1") == 0 &&
         EjecutarOrden("command -v emf2svg-conv >/dev/null 2>&1") == 0;
}

std::u16string Descripcion19() { return std::u16string(u"Kinetra\0Mecanismo\0\0", 19); }

// A canvas of 640 x 480 over a scripted measurer (6 px per character, 13 high).
struct TLienzoPrueba {
  TMedidorGuionizado Medidor;
  TLienzoEMF Lienzo{TTamano{640, 480}, "Kinetra", "Mecanismo", Medidor, 96};
};

}  // namespace

// --- The file's frame ------------------------------------------------------------

TEST(LienzoEMF, OneLineMakesAWellFormedFileWithExactCounts) {
  TLienzoPrueba P;
  P.Lienzo.Pluma = TPluma{0x0000FF, 2, TEstiloPluma::epSolida};
  P.Lienzo.MoverA({10, 10});
  P.Lienzo.LineaA({100, 50});
  const TLectorEMF L(P.Lienzo.Cerrar());

  ASSERT_FALSE(L.Malformado());
  ASSERT_GE(L.Registros().size(), 4u);
  const auto& R = L.Registros();
  EXPECT_EQ(R.front().Tipo, EMR_HEADER);
  for (const auto& r : R) EXPECT_EQ(r.Tamano % 4, 0u) << "record " << r.Tipo;
  EXPECT_EQ(L.U32(40), 0x464D4520u);  // " EMF"
  EXPECT_EQ(L.U32(44), 0x10000u);
  EXPECT_EQ(L.U32(48), L.Tamano());
  EXPECT_EQ(L.U32(52), R.size());
  // Description: 19 code units at its offset.
  EXPECT_EQ(L.U32(60), 19u);
  EXPECT_EQ(L.Utf16(L.U32(64), 19), Descripcion19());
  // Frame of 640 x 480 pixels at 96 dpi in 0.01 mm: 640 * 2540 / 96 = 16933.3,
  // 480 * 2540 / 96 = 12700.
  EXPECT_EQ(L.Rect(24), (TRectangulo{0, 0, 16933, 12700}));
  // Bounds: the line's box grown by the pen's half width (1), inclusive.
  EXPECT_EQ(L.Rect(8), (TRectangulo{9, 9, 101, 51}));
  // Device and millimetres give the same resolution: 960 px per 254 mm is 96 dpi.
  EXPECT_EQ(L.I32(72) * 254, L.I32(80) * 960);

  const auto Movs = L.De(EMR_MOVETOEX);
  const auto Lins = L.De(EMR_LINETO);
  ASSERT_EQ(Movs.size(), 1u);
  ASSERT_EQ(Lins.size(), 1u);
  EXPECT_EQ(L.Punto(Movs[0].Inicio + 8), (TPuntoEntero{10, 10}));
  EXPECT_EQ(L.Punto(Lins[0].Inicio + 8), (TPuntoEntero{100, 50}));
  // A two-pixel red pen is a geometric pen in force before the line.
  const auto Plumas = L.De(EMR_EXTCREATEPEN);
  ASSERT_EQ(Plumas.size(), 1u);
  EXPECT_EQ(L.U32(Plumas[0].Inicio + 28) & 0x000F0000u, 0x00010000u);  // PS_GEOMETRIC
  EXPECT_EQ(L.U32(Plumas[0].Inicio + 32), 2u);
  EXPECT_EQ(L.U32(Plumas[0].Inicio + 40), 0x0000FFu);
  EXPECT_LT(Plumas[0].Inicio, Lins[0].Inicio);

  EXPECT_EQ(R.back().Tipo, EMR_EOF);
  EXPECT_EQ(R.back().Tamano, 20u);
  EXPECT_EQ(L.U32(R.back().Inicio + 16), 20u);  // the size repeated last

  TTablaManejadores T;
  T.Leer(L);
  EXPECT_TRUE(T.Fallos.empty()) << T.Fallos.front();
  EXPECT_TRUE(T.Objetos.empty()) << "objects left undeleted";
  EXPECT_EQ(L.U16(56), T.Mayor + 1);
}

TEST(LienzoEMF, CloseIsFinalAndRepeatable) {
  TLienzoPrueba P;
  P.Lienzo.Rectangulo({1, 1, 5, 5});
  const std::vector<std::uint8_t> Primera = P.Lienzo.Cerrar();
  EXPECT_TRUE(P.Lienzo.Cerrado());
  P.Lienzo.Elipse({0, 0, 9, 9});  // ignored after the end
  P.Lienzo.EscribirTexto({3, 3}, "tarde");
  EXPECT_EQ(P.Lienzo.Cerrar(), Primera);
  // An empty recording is still a whole file: header and EOF, empty bounds.
  TMedidorGuionizado M;
  TLienzoEMF Vacio(TTamano{10, 10}, "Kinetra", "Mecanismo", M);
  const TLectorEMF L(Vacio.Cerrar());
  ASSERT_FALSE(L.Malformado());
  EXPECT_EQ(L.Tipos(), (std::vector<std::uint32_t>{EMR_HEADER, EMR_EOF}));
  EXPECT_EQ(L.Rect(8), (TRectangulo{0, 0, -1, -1}));
}

// --- Objects ------------------------------------------------------------------------

TEST(LienzoEMF, ObjectsAreCachedAndTheHandleTableStaysSmall) {
  TLienzoPrueba P;
  // 300 lines cycling over three pens: three creates, no deletes until the end.
  const TColor Colores[3] = {0x0000FF, 0x00FF00, 0xFF0000};
  for (int i = 0; i < 300; ++i) {
    P.Lienzo.Pluma = TPluma{Colores[i % 3], 1, TEstiloPluma::epSolida};
    P.Lienzo.MoverA({i, 0});
    P.Lienzo.LineaA({i, 10});
  }
  // Then 200 pens and 200 brushes, each different: old ones are deleted.
  for (int i = 0; i < 200; ++i) {
    P.Lienzo.Pluma = TPluma{static_cast<TColor>(i), 1, TEstiloPluma::epSolida};
    P.Lienzo.Brocha = TBrocha{static_cast<TColor>(i * 3), TEstiloBrocha::ebSolida};
    P.Lienzo.Elipse({0, 0, 10, 10});
  }
  const TLectorEMF L(P.Lienzo.Cerrar());
  ASSERT_FALSE(L.Malformado());
  TTablaManejadores T;
  T.Leer(L);
  EXPECT_TRUE(T.Fallos.empty()) << T.Fallos.front();
  EXPECT_TRUE(T.Objetos.empty());
  // The first 300 lines create exactly three pens.
  std::size_t PlumasDeLineas = 0;
  const std::size_t UltimaLinea = L.De(EMR_LINETO).back().Inicio;
  for (const auto& r : L.De(EMR_CREATEPEN))
    if (r.Inicio < UltimaLinea) ++PlumasDeLineas;
  EXPECT_EQ(PlumasDeLineas, 3u);
  EXPECT_EQ(L.De(EMR_CREATEPEN).size(), 203u);
  EXPECT_EQ(L.De(EMR_CREATEBRUSHINDIRECT).size(), 200u);
  // However many objects, the table holds at most 8 pens and 8 brushes.
  EXPECT_LE(L.U16(56), 17);
  EXPECT_EQ(L.U16(56), T.Mayor + 1);
  // A selection is written only when the object in force changes: 300 lines
  // switch pens 300 times, the 200 ellipses switch pen and brush each time.
  EXPECT_EQ(L.De(EMR_SELECTOBJECT).size(), 300u + 400u + 2u /* stock pen and brush at the end */);
}

TEST(LienzoEMF, PenAndBrushStylesMapToTheFormatsCodes) {
  struct Caso {
    TEstiloPluma Estilo;
    int Ancho;
    std::uint32_t Tipo;
    std::uint32_t EstiloEMF;  // PS_* (with PS_GEOMETRIC for wide pens)
  };
  const Caso Casos[] = {
      {TEstiloPluma::epSolida, 1, EMR_CREATEPEN, 0},
      {TEstiloPluma::epGuiones, 1, EMR_CREATEPEN, 1},
      {TEstiloPluma::epPuntos, 1, EMR_CREATEPEN, 2},
      {TEstiloPluma::epGuionPunto, 1, EMR_CREATEPEN, 3},
      {TEstiloPluma::epSolida, 3, EMR_EXTCREATEPEN, 0x10000},
      {TEstiloPluma::epPuntos, 3, EMR_EXTCREATEPEN, 0x10002},
  };
  for (const Caso& C : Casos) {
    TLienzoPrueba P;
    P.Lienzo.Pluma = TPluma{0x123456, C.Ancho, C.Estilo};
    P.Lienzo.MoverA({0, 0});
    P.Lienzo.LineaA({5, 5});
    const TLectorEMF L(P.Lienzo.Cerrar());
    const auto R = L.De(C.Tipo);
    ASSERT_EQ(R.size(), 1u) << static_cast<int>(C.Estilo) << " width " << C.Ancho;
    if (C.Tipo == EMR_CREATEPEN) {
      EXPECT_EQ(L.U32(R[0].Inicio + 12), C.EstiloEMF);
      EXPECT_EQ(L.I32(R[0].Inicio + 16), 1);
      EXPECT_EQ(L.U32(R[0].Inicio + 24), 0x123456u);
    } else {
      EXPECT_EQ(L.U32(R[0].Inicio + 28), C.EstiloEMF);
      EXPECT_EQ(L.U32(R[0].Inicio + 32), static_cast<std::uint32_t>(C.Ancho));
    }
  }
  // No pen and no brush are the stock objects, never created.
  {
    TLienzoPrueba P;
    P.Lienzo.Pluma.Estilo = TEstiloPluma::epNinguna;
    P.Lienzo.Brocha.Estilo = TEstiloBrocha::ebVacia;
    P.Lienzo.Rectangulo({0, 0, 4, 4});
    const TLectorEMF L(P.Lienzo.Cerrar());
    EXPECT_TRUE(L.De(EMR_CREATEPEN).empty());
    EXPECT_TRUE(L.De(EMR_CREATEBRUSHINDIRECT).empty());
    std::set<std::uint32_t> Stock;
    for (const auto& r : L.De(EMR_SELECTOBJECT)) Stock.insert(L.U32(r.Inicio + 8));
    EXPECT_TRUE(Stock.count(0x80000008u));  // NULL_PEN
    EXPECT_TRUE(Stock.count(0x80000005u));  // NULL_BRUSH
  }
  // Hatches: style BS_HATCHED and the format's hatch codes.
  struct Trama {
    TEstiloBrocha Estilo;
    std::uint32_t Codigo;
  };
  const Trama Tramas[] = {
      {TEstiloBrocha::ebHorizontal, 0},          {TEstiloBrocha::ebVertical, 1},
      {TEstiloBrocha::ebDiagonalDescendente, 2}, {TEstiloBrocha::ebDiagonalAscendente, 3},
      {TEstiloBrocha::ebCruz, 4},                {TEstiloBrocha::ebCruzDiagonal, 5},
  };
  for (const Trama& T : Tramas) {
    TLienzoPrueba P;
    P.Lienzo.Brocha = TBrocha{0x00AA00, T.Estilo};
    P.Lienzo.Poligono(std::vector<TPuntoEntero>{{0, 0}, {9, 0}, {5, 9}});
    const TLectorEMF L(P.Lienzo.Cerrar());
    const auto R = L.De(EMR_CREATEBRUSHINDIRECT);
    ASSERT_EQ(R.size(), 1u);
    EXPECT_EQ(L.U32(R[0].Inicio + 12), 2u);  // BS_HATCHED
    EXPECT_EQ(L.U32(R[0].Inicio + 16), 0x00AA00u);
    EXPECT_EQ(L.U32(R[0].Inicio + 20), T.Codigo);
    // Hatch gaps are transparent: the background mode in force is TRANSPARENT.
    const auto Modos = L.De(EMR_SETBKMODE);
    ASSERT_FALSE(Modos.empty());
    EXPECT_EQ(L.U32(Modos.back().Inicio + 8), 1u);
  }
}

// --- Point records ----------------------------------------------------------------

TEST(LienzoEMF, PointRecordsUseTheShortFormOnlyWhenEveryCoordinateFits) {
  struct Caso {
    TPuntoEntero Lejano;
    bool Corto;
  };
  const Caso Casos[] = {
      {{32767, -32768}, true},  // the limits of 16 bits
      {{-32768, 32767}, true},
      {{32768, 0}, false},
      {{0, -32769}, false},
      {{1 << 30, 0}, false},
  };
  for (const Caso& C : Casos) {
    TLienzoPrueba P;
    const std::vector<TPuntoEntero> Puntos = {{1, 2}, C.Lejano, {3, 4}, {5, 6}};
    P.Lienzo.Polilinea(Puntos);
    P.Lienzo.Poligono(Puntos);
    P.Lienzo.PoliBezier(Puntos);
    const TLectorEMF L(P.Lienzo.Cerrar());
    ASSERT_FALSE(L.Malformado());
    const std::uint32_t Tipos[3][2] = {{EMR_POLYLINE, EMR_POLYLINE16},
                                       {EMR_POLYGON, EMR_POLYGON16},
                                       {EMR_POLYBEZIER, EMR_POLYBEZIER16}};
    for (const auto& T : Tipos) {
      const auto Largos = L.De(T[0]);
      const auto Cortos = L.De(T[1]);
      ASSERT_EQ(Largos.size() + Cortos.size(), 1u);
      ASSERT_EQ(Cortos.size(), C.Corto ? 1u : 0u) << C.Lejano.X << "," << C.Lejano.Y;
      const TRegistro& R = C.Corto ? Cortos[0] : Largos[0];
      EXPECT_EQ(L.Puntos(R), Puntos);
      // The record's bounds are the box of its points.
      EXPECT_EQ(L.Rect(R.Inicio + 8),
                (TRectangulo{std::min(1, C.Lejano.X), std::min(2, C.Lejano.Y),
                             std::max(5, C.Lejano.X), std::max(6, C.Lejano.Y)}));
    }
  }
}

TEST(LienzoEMF, FiguresWriteTheirBoxesAsGiven) {
  TLienzoPrueba P;
  P.Lienzo.Rectangulo({10, 20, 30, 40});
  P.Lienzo.Elipse({41, 41, 59, 59});
  P.Lienzo.Brocha = TBrocha{0xFFFFFF, TEstiloBrocha::ebSolida};
  P.Lienzo.LlenarRectangulo({0, 0, 640, 480});
  P.Lienzo.Brocha.Estilo = TEstiloBrocha::ebVacia;
  P.Lienzo.LlenarRectangulo({0, 0, 5, 5});  // no brush: nothing
  const TLectorEMF L(P.Lienzo.Cerrar());
  ASSERT_EQ(L.De(EMR_RECTANGLE).size(), 1u);
  EXPECT_EQ(L.Rect(L.De(EMR_RECTANGLE)[0].Inicio + 8), (TRectangulo{10, 20, 30, 40}));
  EXPECT_EQ(L.Rect(L.De(EMR_ELLIPSE)[0].Inicio + 8), (TRectangulo{41, 41, 59, 59}));
  // The fill is a polygon over the box's corners with no pen: its fill
  // leaves out the right and bottom edges as the box does.
  const auto F = L.De(EMR_POLYGON16);
  ASSERT_EQ(F.size(), 1u);
  EXPECT_EQ(L.Puntos(F[0]), (std::vector<TPuntoEntero>{{0, 0}, {640, 0}, {640, 480}, {0, 480}}));
  std::uint32_t PlumaEnUso = 0;
  for (const auto& r : L.Registros()) {
    if (r.Tipo == EMR_SELECTOBJECT && (L.U32(r.Inicio + 8) == 0x80000008u || L.U32(r.Inicio + 8) < 0x80000000u))
      PlumaEnUso = L.U32(r.Inicio + 8);
    if (r.Inicio == F[0].Inicio) break;
  }
  EXPECT_EQ(PlumaEnUso, 0x80000008u);  // NULL_PEN
  // Bounds never leave the picture.
  EXPECT_EQ(L.Rect(8), (TRectangulo{0, 0, 639, 479}));
}

// --- Arcs -----------------------------------------------------------------------------

TEST(LienzoEMF, ArcsRunCounterClockwiseAndNeverBecomeWholeEllipses) {
  // Direction of a radial point from the centre, in board orientation (y down).
  auto Direccion = [](TPuntoEntero C, TPuntoEntero R) { return std::atan2(-(R.Y - C.Y) * 1.0, (R.X - C.X) * 1.0); };
  {
    // A quarter from 0 to pi/2: starts at the right (angle 0), ends at the top.
    TLienzoPrueba P;
    P.Lienzo.Arco({100, 100}, 50, 0, Pi / 2);
    const TLectorEMF L(P.Lienzo.Cerrar());
    const auto A = L.De(EMR_ARC);
    ASSERT_EQ(A.size(), 1u);
    EXPECT_EQ(L.Rect(A[0].Inicio + 8), (TRectangulo{50, 50, 150, 150}));
    EXPECT_NEAR(Direccion({100, 100}, L.Punto(A[0].Inicio + 24)), 0.0, 1e-6);
    EXPECT_NEAR(Direccion({100, 100}, L.Punto(A[0].Inicio + 32)), M_PI / 2, 1e-6);
  }
  {
    // Angles beyond a turn: from 7pi/4 to pi/4 + 2pi sweeps pi/2 through 0.
    TLienzoPrueba P;
    P.Lienzo.Arco({0, 0}, 10, 7 * Pi / 4, Pi / 4 + 2 * Pi);
    const TLectorEMF L(P.Lienzo.Cerrar());
    const auto A = L.De(EMR_ARC);
    ASSERT_EQ(A.size(), 1u);
    EXPECT_NEAR(Direccion({0, 0}, L.Punto(A[0].Inicio + 24)), -M_PI / 4, 1e-6);
    EXPECT_NEAR(Direccion({0, 0}, L.Punto(A[0].Inicio + 32)), M_PI / 4, 1e-6);
  }
  {
    // A sweep of zero (equal angles, or a whole turn apart) draws nothing.
    TLienzoPrueba P;
    P.Lienzo.Arco({100, 100}, 50, 1, 1);
    P.Lienzo.Arco({100, 100}, 50, 0, 2 * Pi);
    const TLectorEMF L(P.Lienzo.Cerrar());
    EXPECT_TRUE(L.De(EMR_ARC).empty());
    EXPECT_TRUE(L.De(EMR_LINETO).empty());
  }
  {
    // A sweep too small for distinct radials (which a reader would take for a
    // whole ellipse) is drawn as its chord; the current position is restored.
    TLienzoPrueba P;
    P.Lienzo.MoverA({7, 8});
    P.Lienzo.Arco({100, 100}, 50, 0.5L, 0.5L + 1e-12L);
    const TLectorEMF L(P.Lienzo.Cerrar());
    EXPECT_TRUE(L.De(EMR_ARC).empty());
    ASSERT_EQ(L.De(EMR_LINETO).size(), 1u);
    // 100 + 50 cos 0.5 = 143.88, 100 - 50 sin 0.5 = 76.03.
    EXPECT_EQ(L.Punto(L.De(EMR_LINETO)[0].Inicio + 8), (TPuntoEntero{143, 76}));
    EXPECT_EQ(L.Punto(L.De(EMR_MOVETOEX).back().Inicio + 8), (TPuntoEntero{7, 8}));
  }
  {
    // A far centre and radius (pixels are clamped to 2^30) keep the box in 32 bits.
    TLienzoPrueba P;
    P.Lienzo.Arco({1 << 30, -(1 << 30)}, 1 << 30, 0, Pi / 2);
    const TLectorEMF L(P.Lienzo.Cerrar());
    const auto A = L.De(EMR_ARC);
    ASSERT_EQ(A.size(), 1u);
    EXPECT_EQ(L.Rect(A[0].Inicio + 8), (TRectangulo{0, INT32_MIN, INT32_MAX, 0}));
  }
  {
    // A short arc whose ends truncate to the same pixel is still an arc.
    TLienzoPrueba P;
    P.Lienzo.Arco({100, 100}, 5, 0, 0.01L);
    const TLectorEMF L(P.Lienzo.Cerrar());
    const auto A = L.De(EMR_ARC);
    ASSERT_EQ(A.size(), 1u);
    const TPuntoEntero S = L.Punto(A[0].Inicio + 24), E = L.Punto(A[0].Inicio + 32);
    EXPECT_FALSE(S == E);
  }
}

// --- Paths ----------------------------------------------------------------------------

TEST(LienzoEMF, APathClosesEveryFigureAndFillsInTheModeInForce) {
  TLienzoPrueba P;
  P.Lienzo.ModoRelleno = TModoRelleno::mrAlternado;
  P.Lienzo.Pluma = TPluma{0x0000FF, 1, TEstiloPluma::epSolida};
  P.Lienzo.Brocha = TBrocha{0x00FF00, TEstiloBrocha::ebSolida};
  const std::vector<TPuntoEntero> B1 = {{50, 41}, {54, 41}, {58, 46}, {58, 49}};
  const std::vector<TPuntoEntero> B2 = {{41, 50}, {41, 54}, {46, 58}, {49, 58}};
  EXPECT_TRUE(P.Lienzo.ComenzarCamino());
  EXPECT_TRUE(P.Lienzo.AnadirBezierCamino(B1));
  EXPECT_TRUE(P.Lienzo.AnadirBezierCamino(B2));
  EXPECT_FALSE(P.Lienzo.AnadirBezierCamino(std::vector<TPuntoEntero>(9)));  // not 3n + 1
  EXPECT_TRUE(P.Lienzo.TerminarCamino());
  EXPECT_TRUE(P.Lienzo.TrazarYRellenarCamino());
  const TLectorEMF L(P.Lienzo.Cerrar());

  std::vector<std::uint32_t> Camino;
  for (std::uint32_t t : L.Tipos())
    if (t == EMR_BEGINPATH || t == EMR_POLYBEZIER16 || t == EMR_CLOSEFIGURE || t == EMR_ENDPATH ||
        t == EMR_STROKEANDFILLPATH || t == EMR_SETPOLYFILLMODE)
      Camino.push_back(t);
  EXPECT_EQ(Camino, (std::vector<std::uint32_t>{EMR_BEGINPATH, EMR_POLYBEZIER16, EMR_CLOSEFIGURE,
                                                EMR_POLYBEZIER16, EMR_CLOSEFIGURE, EMR_ENDPATH,
                                                EMR_SETPOLYFILLMODE, EMR_STROKEANDFILLPATH}));
  EXPECT_EQ(L.U32(L.De(EMR_SETPOLYFILLMODE)[0].Inicio + 8), 1u);  // ALTERNATE
  EXPECT_EQ(L.Puntos(L.De(EMR_POLYBEZIER16)[1]), B2);
  // The stroke-and-fill bounds: the box of both pieces.
  EXPECT_EQ(L.Rect(L.De(EMR_STROKEANDFILLPATH)[0].Inicio + 8), (TRectangulo{41, 41, 58, 58}));
}

TEST(LienzoEMF, PathCallsOutOfOrderAnswerFalseAndWriteNothing) {
  TLienzoPrueba P;
  const std::vector<TPuntoEntero> B = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
  EXPECT_FALSE(P.Lienzo.AnadirBezierCamino(B));   // no path begun
  EXPECT_FALSE(P.Lienzo.TerminarCamino());
  EXPECT_FALSE(P.Lienzo.TrazarYRellenarCamino());
  EXPECT_TRUE(P.Lienzo.ComenzarCamino());
  EXPECT_FALSE(P.Lienzo.TrazarYRellenarCamino());  // not ended
  EXPECT_FALSE(P.Lienzo.TerminarCamino());          // the failed fill dropped the path
  // A path that failed half-way is dropped before the next figure, or a
  // reader would swallow the figure into it.
  EXPECT_TRUE(P.Lienzo.ComenzarCamino());
  EXPECT_FALSE(P.Lienzo.AnadirBezierCamino(std::vector<TPuntoEntero>(9)));
  P.Lienzo.MoverA({1, 1});
  P.Lienzo.LineaA({9, 9});
  const TLectorEMF L(P.Lienzo.Cerrar());
  EXPECT_TRUE(L.De(EMR_POLYBEZIER16).empty());
  EXPECT_TRUE(L.De(EMR_STROKEANDFILLPATH).empty());
  // The bracket is closed, without a stroke, before the line: BEGINPATH,
  // ENDPATH (the failed fill), BEGINPATH, ENDPATH, MOVETOEX, LINETO.
  std::vector<std::uint32_t> Orden;
  for (std::uint32_t t : L.Tipos())
    if (t == EMR_BEGINPATH || t == EMR_ENDPATH || t == EMR_MOVETOEX || t == EMR_LINETO) Orden.push_back(t);
  EXPECT_EQ(Orden, (std::vector<std::uint32_t>{EMR_BEGINPATH, EMR_ENDPATH, EMR_BEGINPATH,
                                               EMR_ENDPATH, EMR_MOVETOEX, EMR_LINETO}));
}

// --- Text -----------------------------------------------------------------------------

TEST(LienzoEMF, FontsAreWrittenInTheFullFormWithPanose) {
  struct Caso {
    const char* Cara;
    int Tamano;
    TUnidadFuente Unidad;
    bool Negrita;
    std::int32_t Altura;  // lfHeight
    std::u16string CaraEMF;
  };
  const Caso Casos[] = {
      // A height in pixels is the cell height: positive.
      {"MS Sans Serif", 16, TUnidadFuente::ufPixeles, true, 16, u"MS Sans Serif"},
      // 11 points at 96 dpi: 11 * 96 / 72 = 14.67 -> a character height of 15.
      {"Tahoma", 11, TUnidadFuente::ufPuntos, false, -15, u"Tahoma"},
      // 8 points: 8 * 96 / 72 = 10.67 -> 11. Symbol text is Unicode by now.
      {"Symbol", 8, TUnidadFuente::ufPuntos, false, -11, u"DejaVu Sans"},
  };
  for (const Caso& C : Casos) {
    TLienzoPrueba P;
    P.Lienzo.Fuente.Nombre = C.Cara;
    P.Lienzo.Fuente.Tamano = C.Tamano;
    P.Lienzo.Fuente.Unidad = C.Unidad;
    P.Lienzo.Fuente.Negrita = C.Negrita;
    P.Lienzo.EscribirTexto({0, 0}, "x");
    const TLectorEMF L(P.Lienzo.Cerrar());
    const auto F = L.De(EMR_EXTCREATEFONTINDIRECTW);
    ASSERT_EQ(F.size(), 1u);
    // 12 bytes of record and handle, then the 320-byte LogFontPanose.
    EXPECT_EQ(F[0].Tamano, 332u);
    const std::size_t lf = F[0].Inicio + 12;
    EXPECT_EQ(L.I32(lf), C.Altura) << C.Cara;
    EXPECT_EQ(L.I32(lf + 16), C.Negrita ? 700 : 400);
    EXPECT_EQ(L.Utf16Fijo(lf + 28, 32), C.CaraEMF);
    EXPECT_EQ(L.Utf16Fijo(lf + 92, 64), C.CaraEMF);  // full name
  }
}

TEST(LienzoEMF, TextIsUtf16WithAdvancesFromTheMeasurer) {
  TLienzoPrueba P;
  // Widths of the prefixes: "A" 7, "AV" 13 (kerned), "AVe" 20.
  P.Medidor.FijarExtension("A", 7, 13);
  P.Medidor.FijarExtension("AV", 13, 13);
  P.Medidor.FijarExtension("AVe", 20, 13);
  P.Lienzo.Fuente.Color = 0x00FF00;
  P.Lienzo.EscribirTexto({30, 40}, "AVe");
  // Symbol text is mapped before it reaches the canvas: "w" is omega, "q" theta.
  P.Lienzo.Fuente.Nombre = "Symbol";
  P.Lienzo.EscribirTexto({0, 0}, "wq");
  const TLectorEMF L(P.Lienzo.Cerrar());
  const auto T = L.De(EMR_EXTTEXTOUTW);
  ASSERT_EQ(T.size(), 2u);
  auto Leer = [&](const TRegistro& R, std::u16string& Texto, std::vector<std::int32_t>& Dx) {
    const std::size_t e = R.Inicio + 36;  // EmrText
    const std::uint32_t N = L.U32(e + 8);
    Texto = L.Utf16(R.Inicio + L.U32(e + 12), N);
    Dx.clear();
    for (std::uint32_t i = 0; i < N; ++i) Dx.push_back(L.I32(R.Inicio + L.U32(e + 36) + 4 * i));
    return L.Punto(e);
  };
  std::u16string Texto;
  std::vector<std::int32_t> Dx;
  EXPECT_EQ(Leer(T[0], Texto, Dx), (TPuntoEntero{30, 40}));
  EXPECT_EQ(Texto, u"AVe");
  EXPECT_EQ(Dx, (std::vector<std::int32_t>{7, 6, 7}));
  EXPECT_EQ(L.Rect(T[0].Inicio + 8), (TRectangulo{30, 40, 49, 52}));  // 20 x 13 cell
  Leer(T[1], Texto, Dx);
  EXPECT_EQ(Texto, u"\u03C9\u03B8");
  EXPECT_EQ(Dx, (std::vector<std::int32_t>{6, 6}));  // 6 px per character
  // The text colour is a state record, not part of the font.
  ASSERT_EQ(L.De(EMR_SETTEXTCOLOR).size(), 1u);
  EXPECT_EQ(L.U32(L.De(EMR_SETTEXTCOLOR)[0].Inicio + 8), 0x00FF00u);
}

TEST(LienzoEMF, OpaqueTextUsesTheBrushColourAndFiguresStayTransparent) {
  TLienzoPrueba P;
  P.Lienzo.FondoTexto = TFondoTexto::ftOpaco;
  P.Lienzo.Brocha.Color = 0x00FFFF;
  P.Lienzo.EscribirTexto({0, 0}, "ab");
  P.Lienzo.Pluma.Estilo = TEstiloPluma::epPuntos;
  P.Lienzo.MoverA({0, 20});
  P.Lienzo.LineaA({50, 20});
  const TLectorEMF L(P.Lienzo.Cerrar());
  std::vector<std::pair<std::uint32_t, std::uint32_t>> Orden;  // (record, value)
  for (const auto& r : L.Registros())
    if (r.Tipo == EMR_SETBKMODE || r.Tipo == EMR_SETBKCOLOR || r.Tipo == EMR_EXTTEXTOUTW ||
        r.Tipo == EMR_LINETO)
      Orden.push_back({r.Tipo, r.Tipo == EMR_SETBKMODE || r.Tipo == EMR_SETBKCOLOR ? L.U32(r.Inicio + 8) : 0});
  EXPECT_EQ(Orden, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{
                       {EMR_SETBKCOLOR, 0x00FFFF},
                       {EMR_SETBKMODE, 2},  // OPAQUE
                       {EMR_EXTTEXTOUTW, 0},
                       {EMR_SETBKMODE, 1},  // TRANSPARENT: dotted gaps show through
                       {EMR_LINETO, 0}}));
}

TEST(LienzoEMF, ClippingSetsAndClearsARectangleRegion) {
  TLienzoPrueba P;
  P.Lienzo.EstablecerRecorte({10, 20, 110, 40});
  P.Lienzo.QuitarRecorte();
  const TLectorEMF L(P.Lienzo.Cerrar());
  const auto C = L.De(EMR_EXTSELECTCLIPRGN);
  ASSERT_EQ(C.size(), 2u);
  EXPECT_EQ(L.U32(C[0].Inicio + 12), 5u);  // RGN_COPY
  EXPECT_EQ(L.U32(C[0].Inicio + 8), 48u);  // 32-byte region header and one rectangle
  EXPECT_EQ(L.U32(C[0].Inicio + 16 + 8), 1u);
  EXPECT_EQ(L.Rect(C[0].Inicio + 16 + 32), (TRectangulo{10, 20, 110, 40}));
  EXPECT_EQ(L.U32(C[1].Inicio + 8), 0u);  // no region: clipping off
  EXPECT_EQ(L.U32(C[1].Inicio + 12), 5u);
}

// --- Independent readers ----------------------------------------------------------

TEST(LienzoEMF, ExternalReadersAcceptEveryRecordWeWrite) {
  ASSERT_TRUE(HayProgramas()) << "printemf and emf2svg-conv are needed (./test.sh installs them)";
  TLienzoPrueba P;
  P.Lienzo.Brocha = TBrocha{0xFFFFFF, TEstiloBrocha::ebSolida};
  P.Lienzo.LlenarRectangulo({0, 0, 640, 480});
  P.Lienzo.Pluma = TPluma{0x0000FF, 2, TEstiloPluma::epSolida};
  P.Lienzo.MoverA({10, 10});
  P.Lienzo.LineaA({100, 50});
  P.Lienzo.Pluma = TPluma{0x000000, 1, TEstiloPluma::epPuntos};
  P.Lienzo.Brocha = TBrocha{0x00FF00, TEstiloBrocha::ebCruzDiagonal};
  P.Lienzo.Elipse({200, 200, 260, 260});
  P.Lienzo.Poligono(std::vector<TPuntoEntero>{{300, 300}, {400, 300}, {350, 400}});
  P.Lienzo.Polilinea(std::vector<TPuntoEntero>{{10, 400}, {50, 420}, {90, 400}});
  P.Lienzo.Polilinea(std::vector<TPuntoEntero>{{10, 400}, {50000, 420}});
  P.Lienzo.Rectangulo({500, 10, 600, 60});
  P.Lienzo.Arco({450, 100}, 40, 0, Pi / 2);
  P.Lienzo.PoliBezier(std::vector<TPuntoEntero>{{10, 300}, {30, 250}, {70, 250}, {90, 300}});
  P.Lienzo.Brocha = TBrocha{0x0000FF, TEstiloBrocha::ebSolida};
  P.Lienzo.ComenzarCamino();
  P.Lienzo.AnadirBezierCamino(std::vector<TPuntoEntero>{{50, 141}, {54, 141}, {58, 146}, {58, 149}});
  P.Lienzo.TerminarCamino();
  P.Lienzo.TrazarYRellenarCamino();
  P.Lienzo.Fuente.EstablecerAltura(16);
  P.Lienzo.Fuente.Negrita = true;
  P.Lienzo.EscribirTexto({100, 100}, "Hola");
  P.Lienzo.Fuente.Nombre = "Symbol";
  P.Lienzo.FondoTexto = TFondoTexto::ftOpaco;
  P.Lienzo.EscribirTexto({100, 130}, "w");
  const std::vector<std::uint8_t> Bytes = P.Lienzo.Cerrar();

  const TLecturaExterna E = LeerFuera(Bytes);
  EXPECT_EQ(E.CodigoPrintemf, 0) << E.ErroresPrintemf;
  EXPECT_EQ(E.ErroresPrintemf.find("unknown"), std::string::npos) << E.ErroresPrintemf;
  EXPECT_NE(E.SalidaPrintemf.find("Kinetra"), std::string::npos);
  EXPECT_NE(E.SalidaPrintemf.find("*EOF*"), std::string::npos);
  EXPECT_EQ(E.CodigoSvg, 0);
  // The SVG reader reads back the geometry and the mapped text.
  EXPECT_NE(E.Svg.find("M 10.0000,10.0000 L 100.0000,50.0000"), std::string::npos);
  EXPECT_NE(E.Svg.find("stroke-width=\"2.0000\""), std::string::npos);
  EXPECT_NE(E.Svg.find("Hola"), std::string::npos);
  EXPECT_NE(E.Svg.find("\u03C9"), std::string::npos);
}

TEST(LienzoEMF, ExternalReadersAcceptClipping) {
  // printemf's library knows no clipping record: it warns and goes on.
  ASSERT_TRUE(HayProgramas()) << "printemf and emf2svg-conv are needed (./test.sh installs them)";
  TLienzoPrueba P;
  P.Lienzo.EstablecerRecorte({0, 0, 320, 240});
  P.Lienzo.Rectangulo({10, 10, 400, 300});
  P.Lienzo.QuitarRecorte();
  P.Lienzo.Elipse({10, 10, 400, 300});
  const TLecturaExterna E = LeerFuera(P.Lienzo.Cerrar());
  EXPECT_EQ(E.CodigoPrintemf, 0) << E.ErroresPrintemf;
  EXPECT_NE(E.SalidaPrintemf.find("*ELLIPSE*"), std::string::npos);
  EXPECT_EQ(E.CodigoSvg, 0);
  EXPECT_NE(E.Svg.find("<ellipse"), std::string::npos);
}

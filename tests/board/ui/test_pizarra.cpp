// The drawing board widget: destinations, captures, painting and the mouse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "UnAccesoCanvas.h"
#include "UnLienzoGrabador.h"
#include "UnTPizarra.h"
#include "CarpetaTemporal.h"
#include "OrdenesExternas.h"

namespace {

// Reads the whole file as bytes. A file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> LeerOctetos(const std::string& Fichero) {
  std::ifstream f(Fichero, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(f), {});
}

// Just enough of an EMF reader: the records' types and offsets.
struct TRegistroEMF {
  // Tipo is the record type, Tamano the record's byte size including its 8-byte type and size
  // prefix, and Inicio its offset in the file.
  std::uint32_t Tipo;
  std::uint32_t Tamano;
  std::size_t Inicio;
};
struct TEmfLeido {
  std::vector<std::uint8_t> B;
  std::vector<TRegistroEMF> R;
  bool Completo = false;  // the records tile the file exactly

  // Reads a little-endian 32-bit value; for example, bytes 14 00 00 00 read as 20. The top byte is
  // widened to uint32 before the 24-bit shift, because a byte promoted to int and shifted that far
  // could overflow a signed int.
  std::uint32_t U32(std::size_t o) const {
    return B[o] | B[o + 1] << 8 | B[o + 2] << 16 | std::uint32_t(B[o + 3]) << 24;
  }
  // The same bits read as signed, for coordinates that may be negative.
  std::int32_t I32(std::size_t o) const { return static_cast<std::int32_t>(U32(o)); }
  // Returns the records of one type, in file order.
  std::vector<TRegistroEMF> De(std::uint32_t Tipo) const {
    std::vector<TRegistroEMF> V;
    for (const auto& r : R)
      if (r.Tipo == Tipo) V.push_back(r);
    return V;
  }
};
// Walks the records from offset 0 using their size fields. It stops early on a size below 8 or one
// that runs past the end, which leaves Completo false. An empty file gives no records and Completo
// true.
TEmfLeido LeerEmf(const std::string& Fichero) {
  TEmfLeido L;
  L.B = LeerOctetos(Fichero);
  std::size_t o = 0;
  while (o + 8 <= L.B.size()) {
    const std::uint32_t T = L.U32(o), S = L.U32(o + 4);
    if (S < 8 || o + S > L.B.size()) return L;
    L.R.push_back({T, S, o});
    o += S;
  }
  // True only when the record sizes add up to the file length exactly.
  L.Completo = o == L.B.size();
  return L;
}

// Record type numbers from the EMF format.
constexpr std::uint32_t EMR_HEADER = 1, EMR_EOF = 14, EMR_MOVETOEX = 27, EMR_ELLIPSE = 42, EMR_LINETO = 54;

// A board shown as a top-level window with the given client size.
struct TPizarraVisible {
  TPizarra Pizarra;
  // The board is resized before it is shown. Waiting for exposure and running pending events puts
  // the client size and the first paint in place before a test draws.
  explicit TPizarraVisible(int Ancho, int Alto) {
    Pizarra.resize(Ancho, Alto);
    Pizarra.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Pizarra));
    QApplication::processEvents();
  }
};

QImage Captura(QWidget& W) {
  QApplication::processEvents();
  // Grabs the window from the screen and converts it to RGB32, so captures compare pixel by pixel
  // whatever the screen's format.
  return W.screen()->grabWindow(W.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// --- Metafile -------------------------------------------------------------------------

TEST(Pizarra, MetafileCaptureOfOneLine) {
  TPizarraVisible V(640, 480);
  TPizarra& P = V.Pizarra;
  P.EstablecerDestino(TDestinoPizarra::destinoMetarchivo);
  // While recording, the drawing rectangle is the whole client area.
  EXPECT_EQ(P.ObtenerRectanguloDibujo(), (TRectangulo{0, 0, 640, 480}));
  DibujarLinea(P.ObtenerLienzo(), {10, 10}, {100, 50}, colorRed, 2);
  // Going back to the screen ends the recording, which GuardarMetarchivo then writes out.
  P.EstablecerDestino(TDestinoPizarra::destinoPantalla);
  TCarpetaTemporal C;
  const std::string Fichero = C.Ruta("linea.emf");
  ASSERT_TRUE(P.GuardarMetarchivo(Fichero));

  const TEmfLeido L = LeerEmf(Fichero);
  ASSERT_TRUE(L.Completo);
  ASSERT_FALSE(L.R.empty());
  EXPECT_EQ(L.R.front().Tipo, EMR_HEADER);
  // Header fields sit at fixed EMF offsets: the " EMF" signature at 40, total bytes at 48, record
  // count at 52 and description length, in 16-bit units, at 60.
  EXPECT_EQ(std::string(L.B.begin() + 40, L.B.begin() + 44), " EMF");
  EXPECT_EQ(L.U32(48), L.B.size());  // nBytes
  EXPECT_EQ(L.U32(52), L.R.size());  // nRecords
  ASSERT_EQ(L.U32(60), 19u);         // nDescription
  std::u16string Descripcion;
  // The description is little-endian UTF-16 starting at the offset stored at 64: two strings, each
  // ending in a null, then a final null, 19 units in all.
  for (std::size_t i = 0; i < 19; ++i) Descripcion.push_back(static_cast<char16_t>(L.B[L.U32(64) + 2 * i] | L.B[L.U32(64) + 2 * i + 1] << 8));
  EXPECT_EQ(Descripcion, std::u16string(u"Kinetra\0Mecanismo\0\0", 19));
  const auto M = L.De(EMR_MOVETOEX);
  const auto Li = L.De(EMR_LINETO);
  ASSERT_EQ(M.size(), 1u);
  ASSERT_EQ(Li.size(), 1u);
  // MoveToEx and LineTo records hold x at offset 8 and y at offset 12. Here they give the line's
  // ends, (10, 10) and (100, 50), in client pixels.
  EXPECT_EQ(L.I32(M[0].Inicio + 8), 10);
  EXPECT_EQ(L.I32(M[0].Inicio + 12), 10);
  EXPECT_EQ(L.I32(Li[0].Inicio + 8), 100);
  EXPECT_EQ(L.I32(Li[0].Inicio + 12), 50);
  EXPECT_EQ(L.R.back().Tipo, EMR_EOF);
  // The EOF record is 20 bytes long.
  EXPECT_EQ(L.R.back().Tamano, 20u);

  // Two external EMF tools must be installed. Each must accept the file: one prints it and the
  // other converts it to SVG.
  ASSERT_EQ(EjecutarOrden("command -v printemf >/dev/null && command -v emf2svg-conv >/dev/null"), 0)
      << "printemf and emf2svg-conv are needed (./test.sh installs them)";
  EXPECT_EQ(EjecutarOrden("printemf '" + Fichero + "' >/dev/null 2>&1"), 0);
  EXPECT_EQ(EjecutarOrden("emf2svg-conv -i '" + Fichero + "' -o '" + C.Ruta("linea.svg") + "' >/dev/null 2>&1"), 0);
}

TEST(Pizarra, SecondRecordingReplacesTheFirstAndPaintingWaits) {
  TPizarraVisible V(320, 240);
  TPizarra& P = V.Pizarra;
  P.Borrar();
  P.PintarYa();
  // Reference capture of the board as painted before any recording.
  const QImage Antes = Captura(P);

  // What the back buffer gets now is not shown while a recording runs.
  P.SetFondo(0x0000FF);  // red
  // Colours are written as 0x00BBGGRR: 0x0000FF is red and 0xFF0000 is blue, as the pixel checks
  // confirm.
  P.Borrar();
  P.EstablecerDestino(TDestinoPizarra::destinoMetarchivo);
  DibujarLinea(P.ObtenerLienzo(), {1, 1}, {50, 50}, colorBlack, 1);
  P.EstablecerDestino(TDestinoPizarra::destinoMetarchivo);  // closes that one, starts anew
  DibujarCirculo(P.ObtenerLienzo(), {100, 100}, colorBlack, colorWhite, 20);
  P.PintarYa();
  // The red clear and both drawings went to the buffer, yet the screen still matches the earlier
  // capture.
  EXPECT_EQ(Captura(P), Antes);
  P.EstablecerDestino(TDestinoPizarra::destinoPantalla);
  P.PintarYa();
  // After the return to the screen, the red background shows.
  EXPECT_EQ(Captura(P).pixelColor(5, 5), QColor(255, 0, 0));  // painting is back

  TCarpetaTemporal C;
  ASSERT_TRUE(P.GuardarMetarchivo(C.Ruta("c.emf")));
  const TEmfLeido L = LeerEmf(C.Ruta("c.emf"));
  ASSERT_TRUE(L.Completo);
  EXPECT_EQ(L.De(EMR_ELLIPSE).size(), 1u);
  // Only the second recording's circle is in the file.
  EXPECT_TRUE(L.De(EMR_LINETO).empty()) << "the first recording leaked into the file";
  EXPECT_EQ(L.U32(48), L.B.size());
}

TEST(Pizarra, SavingAMetafileBeforeAnyRecordingFails) {
  TPizarra P;
  TCarpetaTemporal C;
  EXPECT_FALSE(P.GuardarMetarchivo(C.Ruta("nada.emf")));
  // A failed save leaves the folder empty.
  EXPECT_TRUE(C.Entradas().empty());
}

// --- Destinations ------------------------------------------------------------------------

TEST(Pizarra, BorrarOnThePrinterClearsTheExternalRectangleOnly) {
  TPizarraVisible V(200, 100);
  TPizarra& P = V.Pizarra;
  P.SetFondo(0x00FFFF);
  P.Borrar();
  // A snapshot of the buffer after the clear to 0x00FFFF, used to show that the printer clear
  // leaves the buffer alone.
  const QImage Buffer = P.MapaBits().copy();
  // The recording canvas has a 2000 × 1500 size and logs each call made on it.
  TLienzoGrabador Impresora(TTamano{2000, 1500});
  P.EstablecerLienzoExterno(&Impresora);
  P.EstablecerRectExterno({0, 0, 2000, 1500});
  P.SetFondo(0xFF0000);
  P.EstablecerDestino(TDestinoPizarra::destinoImpresora);
  EXPECT_EQ(&P.ObtenerLienzo(), &Impresora);
  EXPECT_EQ(P.ObtenerRectanguloDibujo(), (TRectangulo{0, 0, 2000, 1500}));
  // Clearing on the printer makes one solid fill of the external rectangle in the new background
  // colour.
  P.Borrar();
  P.EstablecerDestino(TDestinoPizarra::destinoPantalla);
  const auto F = Impresora.LlamadasDe(TOperacionLienzo::olLlenarRectangulo);
  ASSERT_EQ(F.size(), 1u);
  EXPECT_EQ(F[0].Rect, (TRectangulo{0, 0, 2000, 1500}));
  EXPECT_EQ(F[0].Brocha.Color, 0xFF0000u);
  EXPECT_EQ(F[0].Brocha.Estilo, TEstiloBrocha::ebSolida);
  // The screen buffer is unchanged.
  EXPECT_EQ(P.MapaBits(), Buffer);
  // Painting with the printer's page as the rectangle stays within the buffer.
  P.EstablecerDestino(TDestinoPizarra::destinoImpresora);
  P.PintarYa();
  EXPECT_TRUE(P.CopiarAlPortapapeles());
  const QImage Portapapeles = QGuiApplication::clipboard()->image();
  // The copied image is the page size clamped to the buffer: the smaller of 2000 and the buffer
  // width, and of 1500 and the buffer height.
  EXPECT_EQ(Portapapeles.width(), std::min(2000, P.MapaBits().width()));
  EXPECT_EQ(Portapapeles.height(), std::min(1500, P.MapaBits().height()));
  P.EstablecerDestino(TDestinoPizarra::destinoPantalla);
  // The external canvas is cleared while Impresora, declared after V, is still alive.
  P.EstablecerLienzoExterno(nullptr);
}

TEST(Pizarra, ATemporaryDestinationReturnsToTheScreenOnAnException) {
  TPizarraVisible V(100, 100);
  TPizarra& P = V.Pizarra;
  try {
    // The guard switches the board to the metafile destination for the length of its scope.
    TDestinoTemporal Guarda(P, TDestinoPizarra::destinoMetarchivo);
    EXPECT_EQ(P.ObtenerDestino(), TDestinoPizarra::destinoMetarchivo);
    DibujarCirculo(P.ObtenerLienzo(), {50, 50}, colorBlack, colorWhite, 10);
    throw std::runtime_error("ERROR: PolyBezier");
  } catch (const std::runtime_error&) {
  }
  // Unwinding the exception ran the guard's destructor, which restored the screen destination.
  EXPECT_EQ(P.ObtenerDestino(), TDestinoPizarra::destinoPantalla);
  // The recording was completed on the way out.
  EXPECT_FALSE(P.Metarchivo().empty());
}

// --- Bitmap and clipboard -------------------------------------------------------------------

TEST(Pizarra, BitmapIsClientSizedAndSavedWhole) {
  TPizarraVisible V(640, 480);
  TPizarra& P = V.Pizarra;
  // 0x00FF00 is green in either byte order.
  P.SetFondo(0x00FF00);  // green
  P.Borrar();
  TCarpetaTemporal C;
  const std::string Fichero = C.Ruta("tablero.bmp");
  ASSERT_TRUE(P.GuardarMapaBits(Fichero));
  const std::vector<std::uint8_t> B = LeerOctetos(Fichero);
  ASSERT_GE(B.size(), 2u);
  EXPECT_EQ(B[0], 'B');
  EXPECT_EQ(B[1], 'M');
  const QImage I(QString::fromStdString(Fichero), "BMP");
  ASSERT_FALSE(I.isNull());
  EXPECT_EQ(I.size(), QSize(640, 480));
  EXPECT_EQ(I.pixelColor(5, 5), QColor(0, 255, 0));
  // Only the target file is left in the folder, with no temporary beside it.
  EXPECT_EQ(C.Entradas(), std::vector<std::string>{"tablero.bmp"});  // no temporary left

  // A folder that does not exist: failure, nothing written anywhere.
  EXPECT_FALSE(P.GuardarMapaBits(C.Ruta("no-existe/tablero.bmp")));
  EXPECT_FALSE(P.GuardarMetarchivo(C.Ruta("no-existe/tablero.emf")));
  EXPECT_EQ(C.Entradas(), std::vector<std::string>{"tablero.bmp"});
}

TEST(Pizarra, CentreAndClipboardFollowTheClient) {
  TPizarraVisible V(641, 481);
  TPizarra& P = V.Pizarra;
  // The centre halves the odd client size by integer division: 641 / 2 = 320 and 481 / 2 = 240.
  EXPECT_EQ(P.Centro, (TPuntoEntero{320, 240}));
  ASSERT_TRUE(P.CopiarAlPortapapeles());
  const QImage I = QGuiApplication::clipboard()->image();
  EXPECT_EQ(I.size(), QSize(641, 481));
  // A device pixel ratio of 1 means the copy is in client pixels, not scaled.
  EXPECT_EQ(I.devicePixelRatio(), 1.0);
}

TEST(Pizarra, TheBufferGrowsWithAClientLargerThanTheScreen) {
  TPizarra P;
  // The buffer size before the board is shown is taken as the screen size.
  const QSize Pantalla = P.MapaBits().size();
  P.SetFondo(0xFF0000);  // blue
  P.resize(Pantalla.width() + 100, Pantalla.height() + 50);
  P.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&P));
  QApplication::processEvents();
  // After a client 100 × 50 pixels larger is shown, the buffer is at least that large.
  ASSERT_GE(P.MapaBits().width(), Pantalla.width() + 100);
  ASSERT_GE(P.MapaBits().height(), Pantalla.height() + 50);
  // The resize cleared the whole client, the corner included.
  EXPECT_EQ(P.MapaBits().pixelColor(Pantalla.width() + 99, Pantalla.height() + 49), QColor(0, 0, 255));
}

// --- Mouse ------------------------------------------------------------------------------------

TEST(Pizarra, APressStoresThePointBeforeTheHookAndMovesUpdateIt) {
  TPizarraVisible V(200, 200);
  TPizarra& P = V.Pizarra;
  // The sentinel -1, -1 shows whether the hook ever read the position.
  TPuntoEntero VistoEnPulsacion{-1, -1};
  int Pulsaciones = 0, Clicks = 0;
  P.OnMouseDown = [&](Qt::MouseButton Boton, Qt::MouseButtons, Qt::KeyboardModifiers, int X, int Y) {
    ++Pulsaciones;
    EXPECT_EQ(Boton, Qt::LeftButton);
    EXPECT_EQ((TPuntoEntero{X, Y}), (TPuntoEntero{30, 40}));
    // PosicionRaton already holds the press point when the hook runs.
    VistoEnPulsacion = P.PosicionRaton;
  };
  P.OnClick = [&] { ++Clicks; };
  QTest::mousePress(&P, Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
  EXPECT_EQ(Pulsaciones, 1);
  EXPECT_EQ(VistoEnPulsacion, (TPuntoEntero{30, 40}));
  QTest::mouseRelease(&P, Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
  // A press and a release at the same point give one OnClick.
  EXPECT_EQ(Clicks, 1);

  // A move with no button held (mouse tracking is on).
  EXPECT_TRUE(P.hasMouseTracking());
  // The move is sent directly as an event with no buttons held; with tracking on, the board
  // updates PosicionRaton.
  QMouseEvent Movimiento(QEvent::MouseMove, QPointF(70, 80), P.mapToGlobal(QPointF(70, 80)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&P, &Movimiento);
  EXPECT_EQ(P.PosicionRaton, (TPuntoEntero{70, 80}));

  int Entradas = 0, Salidas = 0;
  P.OnMouseEnter = [&] { ++Entradas; };
  P.OnMouseLeave = [&] { ++Salidas; };
  // Enter and leave events sent directly each call their hook once.
  QEnterEvent Entrada(QPointF(1, 1), QPointF(1, 1), P.mapToGlobal(QPointF(1, 1)));
  QApplication::sendEvent(&P, &Entrada);
  QEvent Salida(QEvent::Leave);
  QApplication::sendEvent(&P, &Salida);
  EXPECT_EQ(Entradas, 1);
  EXPECT_EQ(Salidas, 1);
}

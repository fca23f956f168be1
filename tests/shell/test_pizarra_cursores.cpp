// The coordinates read-out and the cursors of the board with no button held.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QTest>

#include "UnParametrosPizarra.h"
#include "UnTMovimientoRelativo.h"
#include "UnTPizarra.h"
#include "UnVentanaPrincipal.h"
#include "VentanaPizarra.h"

namespace {
constexpr std::uint8_t Editor = 0, Ciclo = 1, Poligonos = 3;
const TEstadoTeclas Ninguno{Qt::NoButton, Qt::NoModifier};

std::string Texto(const QLabel* L) {
  return L->text().toStdString();
}
}  // namespace

// Pixel (300, 300) is world (4, 2).
TEST(PizarraCursores, SobreLaPizarraSeLeenLasCoordenadasYAlSalirSeOcultan) {
  TVentanaPizarra F;
  TVentanaPrincipal& V = *F.V;
  V.PizarraMouseEnter();
  QTest::mouseMove(V.Pizarra, QPoint(300, 300));
  EXPECT_TRUE(V.RatonEnPizarra);
  EXPECT_EQ(Texto(V.LabelX), "4.000");
  EXPECT_EQ(Texto(V.LabelY), "2.000");
  EXPECT_TRUE(V.LabelTituloX->isVisible());
  EXPECT_TRUE(V.LabelTituloY->isVisible());
  QTest::mouseMove(V.Pizarra, QPoint(321, 277));
  EXPECT_EQ(Texto(V.LabelX), "4.420");
  EXPECT_EQ(Texto(V.LabelY), "2.460");

  V.PizarraMouseLeave();
  EXPECT_FALSE(V.RatonEnPizarra);
  EXPECT_EQ(Texto(V.LabelX), "");
  EXPECT_EQ(Texto(V.LabelY), "");
  EXPECT_FALSE(V.LabelTituloX->isVisible());
  EXPECT_FALSE(V.LabelTituloY->isVisible());
}

// During a cartesian point drag with snapping at 50 pixels per unit the
// grid step is 0.2 (8 pixels are 0.16 units): pixel (156, 423), world
// (1.12, -0.46), reads as (1.2, -0.4).
TEST(PizarraCursores, LaLecturaMuestraElPuntoAjustado) {
  TVentanaPizarra F;
  TVentanaPrincipal& V = *F.V;
  V.AccionSnap->setChecked(true);
  V.TipoArrastre = 4;
  V.PizarraMouseEnter();
  V.PizarraMouseMove(Ninguno, 156, 423);
  EXPECT_EQ(Texto(V.LabelX), "1.200");
  EXPECT_EQ(Texto(V.LabelY), "-0.400");
  V.AccionSnap->setChecked(false);
  V.PizarraMouseMove(Ninguno, 156, 423);
  EXPECT_EQ(Texto(V.LabelX), "1.120");
  EXPECT_EQ(Texto(V.LabelY), "-0.460");
}

// In the velocity sub-view, 50 pixels per length unit and 25 per velocity
// unit: world (4, 2) reads as the velocity (8, 4).
TEST(PizarraCursores, EnPoligonosLaLecturaVaEnLaMagnitudDeLaSubvista) {
  TVentanaPizarra F;
  TVentanaPrincipal& V = *F.V;
  F.Vista(Poligonos);
  V.EscalaActual = 1;
  TParametrosPizarra& P = ParametrosPizarra();
  P.SolapaPoligonos = 1;
  P.Focos[2] = TVector{-2, 8};
  P.Zooms[2] = 1;
  P.Escalas[2][0] = 50;
  P.Escalas[2][1] = 25;
  V.PizarraMouseEnter();
  V.PizarraMouseMove(Ninguno, 300, 300);
  EXPECT_EQ(Texto(V.LabelX), "8.000");
  EXPECT_EQ(Texto(V.LabelY), "4.000");
}

namespace {
struct TCasoCursor {
  const char* Nombre;
  std::uint8_t Vista;
  bool Relativo;  // relative motion on
  QPoint Puntero;
  Qt::CursorShape Cursor;
};
}  // namespace

// From the centre (400, 300): (790, 10) is 390 right and 290 up, 36.6
// degrees from the horizontal, so a diagonal; the border band is 64 pixels.
TEST(PizarraCursores, LaPizarraVaciaMuestraLaCruzOLasFlechasDelMovimientoRelativo) {
  const TCasoCursor Casos[] = {
      {"centre", Editor, true, {400, 300}, Qt::CrossCursor},
      {"top", Editor, true, {400, 10}, Qt::SizeVerCursor},
      {"left", Editor, true, {10, 300}, Qt::SizeHorCursor},
      {"top right", Editor, true, {790, 10}, Qt::SizeBDiagCursor},
      {"top left", Editor, true, {10, 10}, Qt::SizeFDiagCursor},
      {"bottom right", Editor, true, {790, 590}, Qt::SizeFDiagCursor},
      {"just inside the band", Editor, true, {400, 64}, Qt::CrossCursor},
      {"no relative motion", Editor, false, {400, 10}, Qt::CrossCursor},
      {"Ciclo", Ciclo, true, {400, 10}, Qt::CrossCursor},
      {"Poligonos", Poligonos, true, {400, 10}, Qt::CrossCursor},
  };
  for (const TCasoCursor& C : Casos) {
    SCOPED_TRACE(C.Nombre);
    TVentanaPizarra F;
    TVentanaPrincipal& V = *F.V;
    V.SetCicloCalculado(true);
    F.Vista(C.Vista);
    // Switched on in the "Punto" mode, with no point chosen: the drawing
    // stays as it is.
    MovimientoRelativo().Activo = C.Relativo;
    MovimientoRelativo().Modo = movimientoPunto;
    V.Pizarra->setCursor(Qt::WaitCursor);
    V.PizarraMouseMove(Ninguno, C.Puntero.x(), C.Puntero.y());
    EXPECT_EQ(V.Pizarra->cursor().shape(), C.Cursor);
  }
}

// The view state of the comparison picture, its thumbnails and turning plot
// mapping, the mouse hit test and drags, and what the picture draws for
// open and closed curves.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ComparacionPrueba.h"
#include "UnDibujoComparacion.h"
#include "UnLienzoARGBGrabador.h"
#include "UnVistaComparacionRaton.h"

namespace {

constexpr double Pi = std::numbers::pi;

TCurva2D TrianguloPorDefecto() { return CurvaDe({{0, 0}, {10, 0}, {0, 10}}, false); }


class VistaComparacion : public ComparacionPrueba {
 protected:
  void SetUp() override {
    Vista.Redimensionar(800, 600);
  }

  TEventoRaton Evento(int X, int Y, unsigned Botones) { return TEventoRaton{X, Y, Botones, 0}; }

  TEstadoVistaComparacion Vista;
  TRatonComparacion Raton;
};

TEST_F(VistaComparacion, ViewMapsTheFocusToTheCentreWithYUp) {
  Vista.FocoVista = TPuntoFlotante{10, 20};
  Vista.ZoomVista = 2;
  Vista.ActualizarVista();
  const TVector C = Vista.TransformacionVista.Transformar(Vector(10, 20));
  EXPECT_DOUBLE_EQ(double(C.X), 400);
  EXPECT_DOUBLE_EQ(double(C.Y), 300);
  // One world unit right and up: 2 pixels right and 2 up.
  const TVector P = Vista.TransformacionVista.Transformar(Vector(11, 21));
  EXPECT_DOUBLE_EQ(double(P.X), 402);
  EXPECT_DOUBLE_EQ(double(P.Y), 298);
}

TEST_F(VistaComparacion, OddSizesTakeTheIntegerCentre) {
  Vista.Redimensionar(801, 601);
  EXPECT_EQ(Vista.Centro, (TPuntoFlotante{400, 300}));
  EXPECT_EQ(Vista.OrigenTurning, (TPuntoFlotante{16, 591}));
}

TEST_F(VistaComparacion, PathThumbnails) {
  Comparar(TrianguloPorDefecto(), TrianguloPorDefecto());
  Vista.ActualizarMiniaturas();
  // Centroid (10/3, 10/3), larger side 10: 12.8 pixels per unit, y flipped,
  // about (96, 96).
  const TVector A0 = Vista.TransformacionMiniatura[0].Transformar(Vector(0, 0));
  EXPECT_NEAR(double(A0.X), 96 - 12.8 * 10 / 3.0, 1e-12);  // 53.333
  EXPECT_NEAR(double(A0.Y), 96 + 12.8 * 10 / 3.0, 1e-12);  // 138.667
  // B about (2 * 400 - 96, 96).
  const TVector CB = Vista.TransformacionMiniatura[1].Transformar(Vector(10 / 3.0, 10 / 3.0));
  EXPECT_NEAR(double(CB.X), 704, 1e-12);
  EXPECT_NEAR(double(CB.Y), 96, 1e-12);
}

TEST_F(VistaComparacion, FunctionThumbnailsFillTheirBoxes) {
  GestorGlobal().SetModo(ModoFuncion);
  const TCurva2D Funcion = CurvaDe({{0, 5}, {90, 7}, {360, 6}}, false);
  Comparar(Funcion, Funcion);
  Vista.ActualizarMiniaturas();
  const struct {
    int Slot;
    TVector Mundo;
    double X, Y;
  } Casos[] = {
      {0, Vector(0, 5), 32, 160}, {0, Vector(360, 7), 160, 32}, {1, Vector(0, 5), 640, 160}, {1, Vector(360, 7), 768, 32},
  };
  for (const auto& C : Casos) {
    const TVector P = Vista.TransformacionMiniatura[C.Slot].Transformar(C.Mundo);
    EXPECT_NEAR(double(P.X), C.X, 1e-12);
    EXPECT_NEAR(double(P.Y), C.Y, 1e-12);
  }
}

TEST_F(VistaComparacion, ThumbnailOfNoExtentStaysFinite) {
  // Two equal points: width and height 0 take 1e-5.
  const TCurva2D Punto = CurvaDe({{3, 4}, {3, 4}}, false);
  Comparar(Punto, Punto);
  Vista.ActualizarMiniatura(0);
  const TVector P = Vista.TransformacionMiniatura[0].Transformar(Vector(3, 4));
  EXPECT_NEAR(double(P.X), 96, 1e-9);
  EXPECT_NEAR(double(P.Y), 96, 1e-9);
  const TVector Q = Vista.TransformacionMiniatura[0].Transformar(Vector(3 + 1e-5, 4));
  EXPECT_NEAR(double(Q.X), 96 + 128, 1e-6);
}

TEST_F(VistaComparacion, TurningPlotSpansTheLowerThird) {
  // 800 x 600: x 0..1 to 16..784; y 0..2 pi from 590 up by 200 - 20.
  const struct {
    TVector Mundo;
    double X, Y;
  } Casos[] = {{Vector(0, 0), 16, 590}, {Vector(1, 2 * Pi), 784, 410}, {Vector(0.5, Pi), 400, 500}};
  for (const auto& C : Casos) {
    const TVector P = Vista.TransformacionTurning.Transformar(C.Mundo);
    EXPECT_NEAR(double(P.X), C.X, 1e-12);
    EXPECT_NEAR(double(P.Y), C.Y, 1e-12);
  }
}

TEST_F(VistaComparacion, PictureThumbnailOfSlotAStartsAtItsMappedVertex) {
  Comparar(TrianguloPorDefecto(), TrianguloPorDefecto());
  // The window rebuilds the thumbnails whenever a slot's tables change.
  Vista.ActualizarMiniaturas();
  TLienzoARGBGrabador Lienzo(800, 600);
  TDibujoComparacion Dibujo(Lienzo, Vista);
  Dibujo.Pintar(TOpcionesDibujoComparacion{});
  bool Visto = false;
  for (const TLlamadaARGB& L : Lienzo.LlamadasDe(TOperacionARGB::oaPolilinea)) {
    if (L.Color != ColorCurvaA || L.Puntos.size() != 3) continue;
    EXPECT_FALSE(L.Cerrada);
    EXPECT_NEAR(L.Puntos[0].X, 53.333333, 1e-4);
    EXPECT_NEAR(L.Puntos[0].Y, 138.666667, 1e-4);
    Visto = true;
    break;
  }
  EXPECT_TRUE(Visto);
  EXPECT_EQ(Lienzo.Llamadas()[0].Operacion, TOperacionARGB::oaLimpiar);
  EXPECT_EQ(Lienzo.Llamadas()[0].Color, ColorFondo);
  // Every text in Tahoma, 8 pixels high.
  const auto Textos = Lienzo.LlamadasDe(TOperacionARGB::oaTexto);
  ASSERT_FALSE(Textos.empty());
  for (const TLlamadaARGB& L : Textos) {
    EXPECT_EQ(L.Familia, "Tahoma");
    EXPECT_EQ(L.AlturaFuente, 8);
  }
}

TEST_F(VistaComparacion, HitTestFindsTheSlotUnderThePointer) {
  // Zoom 100: the world square (0, 0)-(1, 1) covers pixels 400..500 by
  // 200..300.
  Vista.ZoomVista = 100;
  Vista.ActualizarVista();
  Comparar(Cuadrado(0, 0, 1), Cuadrado(0.5, 0.5, 1));
  const struct {
    const char* Caso;
    int X, Y;
    int Slot;
  } Casos[] = {
      {"inside A only", 420, 280, 0},
      {"inside both: B wins", 470, 230, 1},
      {"inside B only", 540, 170, 1},
      {"outside both", 380, 280, -1},
      {"on A's lower-left corner (bounds inclusive there)", 400, 300, 0},
  };
  for (const auto& C : Casos) EXPECT_EQ(TRatonComparacion::BuscarCurvaBajoRaton(Vista, C.X, C.Y), C.Slot) << C.Caso;

  GestorCurvas().SetVisible(1, false);
  EXPECT_EQ(TRatonComparacion::BuscarCurvaBajoRaton(Vista, 470, 230), 0) << "B hidden";
  // A scale too small to undo is skipped, and kept.
  GestorCurvas().SetEscala(0, 1e-13L);
  GestorCurvas().ActualizarCurvaTransformada(0);
  EXPECT_EQ(TRatonComparacion::BuscarCurvaBajoRaton(Vista, 400, 300), -1);
  EXPECT_EQ(GestorCurvas().GetEscala(0), 1e-13L);
}

TEST_F(VistaComparacion, HitTestUndoesTheSlotTransformation) {
  Vista.ZoomVista = 10;
  Vista.ActualizarVista();
  Comparar(Cuadrado(0, 0, 1), Cuadrado(100, 100, 1));
  // Scale 10 about the origin, then moved by (5, 5): the square spans the
  // world 5..15, pixels 450..550 by 150..250.
  GestorCurvas().SetEscala(0, 10);
  GestorCurvas().SetOrigen(0, Vector(5, 5));
  GestorCurvas().ActualizarCurvaTransformada(0);
  EXPECT_EQ(TRatonComparacion::BuscarCurvaBajoRaton(Vista, 500, 200), 0);
  EXPECT_EQ(TRatonComparacion::BuscarCurvaBajoRaton(Vista, 420, 280), -1);
}

struct CasoArrastre {
  const char* Caso;
  bool SobreCurva;
  unsigned Boton;
  int Dx, Dy;  // pixels, y down
  double FocoX, FocoY, Zoom;  // expected view afterwards
  double OrigenX, OrigenY, Escala;  // expected slot A afterwards
};

TEST_F(VistaComparacion, DragsInTheWorldView) {
  const CasoArrastre Casos[] = {
      // Zoom 2: 50 pixels are 25 world units.
      {"pan", false, BotonIzquierdo, 50, 0, -25, 0, 2, 0, 0, 1},
      {"pan up", false, BotonIzquierdo, 0, -40, 0, -20, 2, 0, 0, 1},
      {"move A", true, BotonIzquierdo, 50, 0, 0, 0, 2, 25, 0, 1},
      {"move A up", true, BotonIzquierdo, 0, -40, 0, 0, 2, 0, 20, 1},
      // 300 pixels up: t = 1.5 clamped to 1, a factor 10.
      {"zoom in", false, BotonDerecho, 0, -300, 0, 0, 20, 0, 0, 1},
      {"zoom by half a decade", false, BotonDerecho, 0, -100, 0, 0, 2 * std::sqrt(10.0), 0, 0, 1},
      {"zoom out", false, BotonDerecho, 0, 200, 0, 0, 0.2, 0, 0, 1},
      {"scale A", true, BotonDerecho, 0, -200, 0, 0, 2, 0, 0, 10},
  };
  for (const CasoArrastre& C : Casos) {
    SCOPED_TRACE(C.Caso);
    ReiniciarGestoresComparacion();
    Vista = TEstadoVistaComparacion{};
    Vista.Redimensionar(800, 600);
    Vista.ZoomVista = 2;
    // A: a square of side 40 about the world origin (pixels 360..440); B
    // far away.
    Comparar(Cuadrado(-20, -20, 40), Cuadrado(1000, 1000, 1));
    const int X0 = C.SobreCurva ? 400 : 100, Y0 = C.SobreCurva ? 300 : 100;
    Raton = TRatonComparacion{};
    const TRespuestaRaton Pulsado = Raton.Pulsar(Vista, vistaAbsoluto, Evento(X0, Y0, C.Boton));
    EXPECT_EQ(Raton.SlotArrastrado(), C.SobreCurva ? 0 : -1);
    EXPECT_EQ(Pulsado.Repintar, C.SobreCurva);
    const TRespuestaRaton R = Raton.Mover(Vista, vistaAbsoluto, Evento(X0 + C.Dx, Y0 + C.Dy, C.Boton));
    EXPECT_TRUE(R.Repintar);
    EXPECT_EQ(R.Recalcular, C.SobreCurva);
    EXPECT_EQ(R.Slot, C.SobreCurva ? 0 : -1);
    EXPECT_NEAR(Vista.FocoVista.X, C.FocoX, 1e-6);
    EXPECT_NEAR(Vista.FocoVista.Y, C.FocoY, 1e-6);
    EXPECT_NEAR(double(Vista.ZoomVista), C.Zoom, 1e-12);
    EXPECT_NEAR(double(GestorCurvas().GetOrigen(0).X), C.OrigenX, 1e-12);
    EXPECT_NEAR(double(GestorCurvas().GetOrigen(0).Y), C.OrigenY, 1e-12);
    EXPECT_NEAR(double(GestorCurvas().GetEscala(0)), C.Escala, 1e-12);
    // The transformed copy follows the slot at once.
    EXPECT_NEAR(double(GestorCurvas().GetCurvaTransformada(0).X[0]), -20 * C.Escala + C.OrigenX, 1e-9);
    // Releasing where the last move was changes nothing more.
    const TRespuestaRaton Suelto = Raton.Soltar(Vista, vistaAbsoluto, Evento(X0 + C.Dx, Y0 + C.Dy, C.Boton));
    EXPECT_FALSE(Suelto.Repintar);
  }
}

TEST_F(VistaComparacion, MovesWithoutAButtonChangeNothing) {
  Comparar(Cuadrado(-20, -20, 40), Cuadrado(1000, 1000, 1));
  Raton.Pulsar(Vista, vistaAbsoluto, Evento(400, 300, BotonIzquierdo));
  const TRespuestaRaton R = Raton.Mover(Vista, vistaAbsoluto, Evento(450, 300, 0));
  EXPECT_FALSE(R.Repintar);
  EXPECT_EQ(GestorCurvas().GetOrigen(0).X, 0);
}

TEST_F(VistaComparacion, OpenCurvesHaveNoTurningPlotAndNoTurningDrag) {
  Vista.ZoomVista = 100;
  Comparar(Cuadrado(0, 0, 1, false), Cuadrado(5, 5, 1, false));
  TLienzoARGBGrabador Lienzo(800, 600);
  TDibujoComparacion Dibujo(Lienzo, Vista);
  TOpcionesDibujoComparacion Opciones;
  Opciones.Vista = vistaTurning;
  Opciones.Capas.fill(true);
  Dibujo.Pintar(Opciones);
  EXPECT_FALSE(TDibujoComparacion::HayGraficoTurning());
  for (const TLlamadaARGB& L : Lienzo.LlamadasDe(TOperacionARGB::oaTexto)) EXPECT_NE(L.Texto, "2 Pi ");

  EXPECT_EQ(Raton.Pulsar(Vista, vistaTurning, Evento(450, 250, BotonIzquierdo)).Repintar, true);
  ASSERT_EQ(Raton.SlotArrastrado(), 0);
  const TRespuestaRaton R = Raton.Mover(Vista, vistaTurning, Evento(600, 250, BotonIzquierdo));
  EXPECT_FALSE(R.Repintar);
  EXPECT_FALSE(R.Recalcular);
  EXPECT_EQ(GestorTurning().GetDesplazamientoArco(0), 0);
  EXPECT_EQ(GestorGlobal().GetVerticeInicioSlot(0), 0);
}

TEST_F(VistaComparacion, TurningPlotLabelAnchors) {
  // 800 x 600: arc 0, 1/2, 1 at x 16, 400, 784; angle 0, pi, 2 pi at y 590,
  // 500, 410. Characters 5 x 8 pixels.
  Comparar(Cuadrado(0, 0, 1), Cuadrado(5, 5, 1));
  TLienzoARGBGrabador Lienzo(800, 600);
  TDibujoComparacion Dibujo(Lienzo, Vista);
  TOpcionesDibujoComparacion Opciones;
  Opciones.Capas[capaErrorTurning] = true;
  Dibujo.Pintar(Opciones);
  const struct {
    const char* Texto;
    TColorARGB Color;
    int X, Y;
  } Casos[] = {
      {"0", ColorEtiquetasTurning, 16, 590},        // top-left on (0, 0)
      {"0.5", ColorEtiquetasTurning, 400, 590},     // top-left on (1/2, 0)
      {"1", ColorEtiquetasTurning, 784, 590},       // top-left on (1, 0)
      {" Pi ", ColorEtiquetasTurning, 16 - 20, 500 - 8},  // bottom-right on (0, pi)
      {"0.0 ", ColorEtiquetasTurning, 16 - 20, 590 - 8},  // bottom-right on (0, 0)
      {" +Pi", ColorCapaError, 784, 410 - 4},       // from (1, 2 pi), centred
      {" 0.0", ColorCapaError, 784, 500 - 4},
      {" -Pi", ColorCapaError, 784, 590 - 4},
  };
  for (const auto& C : Casos) {
    int Vistos = 0;
    for (const TLlamadaARGB& L : Lienzo.LlamadasDe(TOperacionARGB::oaTexto))
      if (L.Texto == C.Texto && L.Color == C.Color) {
        EXPECT_EQ(L.Puntos[0].X, C.X) << C.Texto;
        EXPECT_EQ(L.Puntos[0].Y, C.Y) << C.Texto;
        ++Vistos;
      }
    EXPECT_EQ(Vistos, 1) << C.Texto;
  }
}

TEST_F(VistaComparacion, ClosedCurvesOfNoLengthHaveNoTurningPlot) {
  // Every vertex the same point: the normalising length is 0, so neither
  // slot has a turning function to plot or to drag.
  Comparar(CurvaDe({{1, 1}, {1, 1}, {1, 1}}), CurvaDe({{2, 2}, {2, 2}}));
  EXPECT_FALSE(TDibujoComparacion::HayGraficoTurning());
  TLienzoARGBGrabador Lienzo(800, 600);
  TDibujoComparacion Dibujo(Lienzo, Vista);
  TOpcionesDibujoComparacion Opciones;
  Opciones.Capas.fill(true);
  Dibujo.Pintar(Opciones);
  for (const TLlamadaARGB& L : Lienzo.LlamadasDe(TOperacionARGB::oaTexto)) EXPECT_NE(L.Texto, "2 Pi ");
}

TEST_F(VistaComparacion, ClosedCurvesGetTheTurningPlotInTheLowerThird) {
  Comparar(Cuadrado(0, 0, 1), Cuadrado(5, 5, 1));
  TLienzoARGBGrabador Lienzo(800, 600);
  Lienzo.FijarFuente("x", 8);
  TDibujoComparacion Dibujo(Lienzo, Vista);
  Dibujo.Pintar(TOpcionesDibujoComparacion{});
  ASSERT_TRUE(TDibujoComparacion::HayGraficoTurning());
  // "2 Pi " ends with its bottom-right corner on (0, 2 pi): pixel (16, 410);
  // 5 characters of 5 pixels, 8 high.
  bool Visto = false;
  for (const TLlamadaARGB& L : Lienzo.LlamadasDe(TOperacionARGB::oaTexto))
    if (L.Texto == "2 Pi ") {
      EXPECT_EQ(L.Puntos[0].X, 16 - 25);
      EXPECT_EQ(L.Puntos[0].Y, 410 - 8);
      EXPECT_EQ(L.Color, ColorEtiquetasTurning);
      Visto = true;
    }
  EXPECT_TRUE(Visto);
  // The cross lines of the plot span the lower third: 400..600.
  int Verticales = 0;
  for (const TLlamadaARGB& L : Lienzo.LlamadasEnColor(ColorRejilla))
    if (L.Operacion == TOperacionARGB::oaLinea && L.Puntos[0].X == L.Puntos[1].X && L.Puntos[0].Y == 400) {
      EXPECT_EQ(L.Puntos[1].Y, 600);
      ++Verticales;
    }
  EXPECT_EQ(Verticales, 4);
  // A unit square's turning function from vertex 0: four steps of a
  // quarter at 0, pi/2, pi, 3 pi/2; the first horizontal line runs at the
  // last entry's angle (3 pi/2) from arc 0 to the first entry's start.
  std::vector<TLlamadaARGB> Solidas;
  for (const TLlamadaARGB& L : Lienzo.LlamadasEnColor(ColorCurvaA))
    if (L.Operacion == TOperacionARGB::oaLinea && !L.Punteada && L.Puntos[0].Y > 400) Solidas.push_back(L);
  ASSERT_EQ(Solidas.size(), 5u);
  const double Y = [](double Angulo) { return 590 - 180 * Angulo / (2 * Pi); }(1.5 * Pi);
  EXPECT_NEAR(Solidas[0].Puntos[0].X, 16, 1e-4);
  EXPECT_NEAR(Solidas[0].Puntos[0].Y, Y, 1e-4);
  EXPECT_NEAR(Solidas[2].Puntos[0].X, 16 + 768 * 0.25, 1e-4);
  EXPECT_NEAR(Solidas[2].Puntos[1].X, 16 + 768 * 0.5, 1e-4);
  EXPECT_NEAR(Solidas[2].Puntos[0].Y, 590 - 180 * 0.25, 1e-4);
}

}  // namespace

namespace {

TEST_F(VistaComparacion, TurningDragSlidesTheOffsetAndStepsTheStartVertex) {
  // A 2 x 1 rectangle: normalised segment lengths 1/3, 1/6, 1/3, 1/6 (from
  // vertex 0). At zoom 100 it covers pixels 400..600 by 200..300; the plot
  // has 768 pixels per unit of arc.
  Vista.ZoomVista = 100;
  Comparar(CurvaDe({{0, 0}, {2, 0}, {2, 1}, {0, 1}}), Cuadrado(5, 5, 1));
  Raton.Pulsar(Vista, vistaTurning, Evento(450, 250, BotonIzquierdo));
  ASSERT_EQ(Raton.SlotArrastrado(), 0);
  const double U = 77.0 / 768;
  const struct {
    int X;
    bool Cambia;
    double Desplazamiento;
    int Inicio;
  } Pasos[] = {
      // p = -U, above -1/6 (the segment before vertex 0, 3 -> 0).
      {450 + 77, true, -U, 0},
      // p = -2U, below -1/6: one vertex back, to 3, and 1/6 added.
      {450 + 154, true, -2 * U + 1.0 / 6, 3},
      {450 + 154, false, -2 * U + 1.0 / 6, 3},
      // p = -2U + 1/6 + 2U = 1/6 > 0: on to vertex 0, less the segment at
      // vertex 3 (1/6).
      {450, true, 0, 0},
      // From offset 0, 77 pixels left give p = U > 0: on to vertex 1, less
      // the segment at vertex 0 (1/3).
      {450 - 77, true, U - 1.0 / 3, 1},
  };
  for (const auto& P : Pasos) {
    SCOPED_TRACE(P.X);
    const TRespuestaRaton R = Raton.Mover(Vista, vistaTurning, Evento(P.X, 250, BotonIzquierdo));
    EXPECT_EQ(R.Recalcular, P.Cambia);
    EXPECT_EQ(R.Repintar, P.Cambia);
    EXPECT_NEAR(double(GestorTurning().GetDesplazamientoArco(0)), P.Desplazamiento, 1e-12);
    EXPECT_EQ(GestorGlobal().GetVerticeInicioSlot(0), P.Inicio);
  }
  // The right button, or no button, does not slide it.
  EXPECT_FALSE(Raton.Mover(Vista, vistaTurning, Evento(300, 250, BotonDerecho)).Repintar);
  EXPECT_FALSE(Raton.Mover(Vista, vistaTurning, Evento(300, 250, 0)).Repintar);
  EXPECT_NEAR(double(GestorTurning().GetDesplazamientoArco(0)), U - 1.0 / 3, 1e-12);
  // A release in the turning view changes nothing either.
  EXPECT_FALSE(Raton.Soltar(Vista, vistaTurning, Evento(100, 250, BotonIzquierdo)).Repintar);
}

}  // namespace

// What the comparison picture draws of the slots: the start of the turning
// function on the curve, the dragged slot's fill, and how the function mode
// differs from the path mode.
#include <gtest/gtest.h>

#include <vector>

#include "ComparacionPrueba.h"
#include "UnDibujoComparacion.h"
#include "UnLienzoARGBGrabador.h"

namespace {


class CapasComparacion : public ComparacionPrueba {
 protected:
  void SetUp() override {
    Vista.Redimensionar(800, 600);
    Vista.ZoomVista = 100;
  }

  std::vector<TLlamadaARGB> Lineas(TColorARGB Color, bool Punteadas) const {
    std::vector<TLlamadaARGB> R;
    for (const TLlamadaARGB& L : Lienzo.LlamadasEnColor(Color))
      if (L.Operacion == TOperacionARGB::oaLinea && L.Punteada == Punteadas) R.push_back(L);
    return R;
  }

  TLienzoARGBGrabador Lienzo{800, 600};
  TEstadoVistaComparacion Vista;
  TDibujoComparacion Dibujo{Lienzo, Vista};
};

TEST_F(CapasComparacion, TurningOriginSitsBackFromTheStartVertexByTheArcOffset) {
  // Unit square at zoom 100: vertex 0 at pixel (400, 300), vertex 3 (0, 1)
  // at (400, 200). Each segment is a quarter of the arc: an offset of
  // -0.125 puts the origin half way back along the segment 3 -> 0, at the
  // world (0, 0.5), pixel (400, 250).
  Comparar(Cuadrado(0, 0, 1), Cuadrado(5, 5, 1));
  GestorTurning().SetDesplazamientoArco(0, -0.125L);
  Vista.ActualizarVista();
  Dibujo.Transformacion = Vista.TransformacionVista;
  Dibujo.DibujarOrigenTurning(0, ColorCurvaA);
  const std::vector<TLlamadaARGB> L = Lineas(ColorCurvaA, false);
  ASSERT_EQ(L.size(), 3u);  // a cross with a vertical bar, half-size 3
  const double Esperados[3][4] = {{397, 247, 403, 253}, {397, 253, 403, 247}, {400, 247, 400, 253}};
  for (int I = 0; I < 3; ++I) {
    EXPECT_NEAR(L[I].Puntos[0].X, Esperados[I][0], 1e-4);
    EXPECT_NEAR(L[I].Puntos[0].Y, Esperados[I][1], 1e-4);
    EXPECT_NEAR(L[I].Puntos[1].X, Esperados[I][2], 1e-4);
    EXPECT_NEAR(L[I].Puntos[1].Y, Esperados[I][3], 1e-4);
  }
}

TEST_F(CapasComparacion, DraggedSlotIsFilledFaintlyUnderItsOutline) {
  Comparar(Cuadrado(0, 0, 1), Cuadrado(5, 5, 1));
  TOpcionesDibujoComparacion Opciones;
  Opciones.SlotArrastrado = 0;
  Dibujo.Pintar(Opciones);
  std::vector<TLlamadaARGB> Rellenos;
  for (const TLlamadaARGB& L : Lienzo.LlamadasDe(TOperacionARGB::oaRelleno))
    if (L.Color == ConAlfa(ColorCurvaA, 16)) Rellenos.push_back(L);
  ASSERT_EQ(Rellenos.size(), 1u);
  const double Esperados[4][2] = {{400, 300}, {500, 300}, {500, 200}, {400, 200}};
  ASSERT_EQ(Rellenos[0].Puntos.size(), 4u);
  for (int I = 0; I < 4; ++I) {
    EXPECT_NEAR(Rellenos[0].Puntos[I].X, Esperados[I][0], 1e-4);
    EXPECT_NEAR(Rellenos[0].Puntos[I].Y, Esperados[I][1], 1e-4);
  }
  // Nothing of B is filled.
  for (const TLlamadaARGB& L : Lienzo.LlamadasDe(TOperacionARGB::oaRelleno))
    EXPECT_NE(L.Color, ConAlfa(ColorCurvaB, 16));
}

struct CasoModo {
  const char* Caso;
  std::uint8_t Modo;
  double YEjeHorizontal;  // pixel row of slot A's main horizontal axis
  std::size_t LineasOrigenTurning;  // solid lines in A's colour
  bool CapasMapeo;  // B mapped onto A drawn
};

TEST_F(CapasComparacion, FunctionModeDrawsAxesAtTheLowerLeftCornerAndNoMappings) {
  // Open curve (0, 5), (90, 7), (360, 6) at zoom 1: the centroid's y is 6,
  // the lower bound 5; world y 6 is pixel 294, 5 is 295.
  const CasoModo Casos[] = {
      {"path", ModoTrayectoria, 294, 3, true},
      {"function", ModoFuncion, 295, 0, false},
  };
  for (const CasoModo& C : Casos) {
    SCOPED_TRACE(C.Caso);
    ReiniciarGestoresComparacion();
    GestorGlobal().SetModo(C.Modo);
    Vista = TEstadoVistaComparacion{};
    Vista.Redimensionar(800, 600);
    const TCurva2D Curva = CurvaDe({{0, 5}, {90, 7}, {360, 6}}, false);
    Comparar(Curva, Curva);
    Vista.ActualizarMiniaturas();
    Lienzo.Olvidar();
    TOpcionesDibujoComparacion Opciones;
    Opciones.Capas.fill(true);
    Dibujo.Pintar(Opciones);
    bool Eje = false;
    for (const TLlamadaARGB& L : Lineas(ColorCurvaA & 0x40FFFFFF, true))
      if (L.Puntos[0].Y == L.Puntos[1].Y && L.Puntos[0].X == 400 - 8) {
        EXPECT_NEAR(L.Puntos[0].Y, C.YEjeHorizontal, 1e-4);
        EXPECT_NEAR(L.Puntos[1].X, 760 + 8, 1e-4);
        Eje = true;
      }
    EXPECT_TRUE(Eje);
    EXPECT_EQ(Lineas(ColorCurvaA, false).size(), C.LineasOrigenTurning);
    bool Mapeo = false;
    for (const TLlamadaARGB& L : Lienzo.LlamadasDe(TOperacionARGB::oaPolilinea))
      if (L.Color == ConAlfa(ColorCurvaB, 64)) Mapeo = true;
    EXPECT_EQ(Mapeo, C.CapasMapeo);
  }
}

}  // namespace

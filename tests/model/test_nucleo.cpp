// The core objects behind windows that the entities ask: the relative-motion
// frame (with the board mapping it drives) and the cycle definition.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntidadesPrueba.h"

namespace {

class MovimientoRelativoPrueba : public PruebaModelo {
protected:
  void SetUp() override {
    PruebaModelo::SetUp();
    L.SetLista(&Eslabones);
    O.SetLista(&Puntos);
    P.SetLista(&Puntos);
  }
  // A reference link "Barra 2" and two points "Punto A" (its origin) and "Punto B".
  TEslabonPrueba L{nullptr, 2, nullptr};
  TPuntoExtremo O{nullptr, 1, nullptr};
  TPuntoExtremo P{nullptr, 2, nullptr};
  TListaEntidad Eslabones{nullptr, &L};
  TListaEntidad Puntos{&O, &P};
  TMovimientoRelativo& M = MovimientoRelativo();

  void ModoEslabon(Real Angulo) {
    M.Modo = movimientoEslabon;
    M.Activo = true;
    M.EslabonReferencia = &L;
    M.OrigenEslabon = &O;
    L.SetAngulo(0, Angulo);
  }
};

}  // namespace

TEST_F(MovimientoRelativoPrueba, PointFrameTranslatesWithThePoint) {
  M.Modo = movimientoPunto;
  M.Activo = true;
  M.PuntoReferencia = &P;
  P.SetPosicion(0, Vector(1, 1));
  P.SetVelocidad(0, Vector(1, 2));
  P.SetAceleracion(0, Vector(0, -1));
  EXPECT_EQ(M.ObtenerModo(), movimientoPunto);
  EXPECT_EQ(M.ObtenerReferencia(), &P);
  EXPECT_EQ(M.ObtenerOrigen(), &P);
  EsperarVector(M.TransformarVelocidad(0, Vector(3, 3)), Vector(2, 1), 0);
  EsperarVector(M.TransformarPosicion(0, Vector(3, 3)), Vector(2, 2), 0);
  EsperarVector(M.TransformarAceleracion(0, Vector(3, 3)), Vector(3, 4), 0);
  EXPECT_EQ(M.ObtenerAnguloReferencia(0), 0);
  EXPECT_EQ(M.ObtenerNombreOrigen(), "B");
  EXPECT_EQ(M.ObtenerTextoReferencia(), " - Punto B");
}

TEST_F(MovimientoRelativoPrueba, LinkFrameMovesAndTurnsWithTheLink) {
  ModoEslabon(Pi / 2);
  L.SetVelocidadAngular(0, 3);
  L.SetAceleracionAngular(0, -4);
  O.SetVelocidad(0, Vector(1, 0));
  EXPECT_EQ(M.ObtenerAnguloReferencia(0), Pi / 2);
  EXPECT_EQ(M.ObtenerVelocidadAngularReferencia(0), 3);
  EXPECT_EQ(M.ObtenerAceleracionAngularReferencia(0), -4);
  // (1, 2) - (1, 0) = (0, 2), turned by -90 degrees.
  EsperarVector(M.TransformarVelocidad(0, Vector(1, 2)), Vector(2, 0), 1e-15L);
  EsperarVector(M.RestarVelocidadOrigen(0, Vector(1, 2)), Vector(0, 2), 0);
  EXPECT_EQ(M.ObtenerNombreOrigen(), "A");
  EXPECT_EQ(M.ObtenerTextoReferencia(), " - Punto A - Ejes Barra 2");
  M.OrigenEslabon = nullptr;
  EXPECT_EQ(M.ObtenerNombreOrigen(), "");
  EXPECT_EQ(M.ObtenerTextoReferencia(), " - Ejes Barra 2");
  EsperarVector(M.ObtenerVelocidadOrigen(0), {}, 0);
}

TEST_F(MovimientoRelativoPrueba, TangentialAndNormalParts) {
  // Without a frame the transforms change nothing.
  EsperarVector(M.ObtenerAceleracionTangencial(0, Vector(1, 0), Vector(3, 4)), Vector(3, 0), 0);
  EsperarVector(M.ObtenerAceleracionNormal(0, Vector(1, 0), Vector(3, 4)), Vector(0, 4), 0);
  EsperarVector(M.ObtenerAceleracionTangencial(0, Vector(0, 0), Vector(3, 4)), Vector(3, 4), 0);
  EsperarVector(M.ObtenerAceleracionNormal(0, Vector(0, 0), Vector(3, 4)), Vector(0, 0), 0);
  // In a frame they split the transformed vectors: the origin moves with
  // (1, 0) and the axes turn by 90 degrees, so v (1, 3) reads (3, 0).
  ModoEslabon(Pi / 2);
  O.SetVelocidad(0, Vector(1, 0));
  EsperarVector(M.ObtenerAceleracionTangencial(0, Vector(1, 3), Vector(4, 3)), Vector(3, 0),
                1e-15L);
  EsperarVector(M.ObtenerAceleracionNormal(0, Vector(1, 3), Vector(4, 3)), Vector(0, -4), 1e-15L);
}

TEST_F(MovimientoRelativoPrueba, OffOrOutsideItsViewsEverythingReadsAsNoFrame) {
  P.SetPosicion(0, Vector(1, 1));
  P.SetVelocidad(0, Vector(1, 2));
  // Without a frame world (1, 1) is pixel (150, 50).
  EsperarVector(MundoAPixel(Vector(1, 1)), Vector(150, 50), 1e-12L);

  M.Modo = movimientoPunto;
  M.PuntoReferencia = &P;
  M.Activo = true;
  // The mapping follows the frame: the reference point sits on the frame's origin.
  EsperarVector(MundoAPixel(Vector(1, 1)), Vector(100, 100), 1e-12L);

  // With "Ninguno" or "Fijo" chosen the mode stays, and nothing else applies.
  auto NadaAplica = [&](const char* Caso, bool SinModo = true) {
    SCOPED_TRACE(Caso);
    if (SinModo) {
      EXPECT_EQ(M.ObtenerModo(), 0);
    }
    EXPECT_EQ(M.ObtenerReferencia(), nullptr);
    EXPECT_EQ(M.ObtenerOrigen(), nullptr);
    EsperarVector(M.ObtenerPosicionOrigen(0), {}, 0);
    EsperarVector(M.TransformarVelocidad(0, Vector(3, 3)), Vector(3, 3), 0);
    EXPECT_EQ(M.ObtenerAnguloReferencia(0), 0);
    EXPECT_EQ(M.ObtenerNombreOrigen(), "");
    EXPECT_EQ(M.ObtenerTextoReferencia(), "");
    EsperarVector(MundoAPixel(Vector(1, 1)), Vector(150, 50), 1e-12L);
  };
  M.Activo = false;
  NadaAplica("switched off");
  M.Activo = true;
  M.EstablecerVista(TVistaPizarra::vistaDiagramas);
  NadaAplica("in Diagramas");
  M.EstablecerVista(TVistaPizarra::vistaCiclo);
  EXPECT_EQ(M.ObtenerModo(), movimientoPunto);
  M.PuntoReferencia = nullptr;
  NadaAplica("\"Ninguno\"", false);
  M.Modo = movimientoEslabon;
  NadaAplica("\"Fijo\"", false);
  M.EslabonReferencia = &L;
  M.Desactivar();
  NadaAplica("after Desactivar");
  EXPECT_EQ(M.Modo, movimientoNinguno);
}

TEST_F(MovimientoRelativoPrueba, VectorsAreDrawnInTheFrameAndNotTurnedTwice) {
  ModoEslabon(Pi / 2);  // the origin O rests at (0, 0)
  P.SetPosicion(0, Vector(1, 0));
  P.SetVelocidad(0, Vector(0, 2));
  // P maps to (1, 0) turned by -90 degrees = (0, -1): pixel (100, 150). Its
  // velocity reads (2, 0) in the frame, 20 px at 10 px per unit.
  EsperarVector(MundoAPixel(P.GetPosicion(0)), Vector(100, 150), 1e-12L);
  P.DibujarVector(Lienzo, 0, 1, colorRed, true);
  auto Lineas = De(Lienzo, TOperacionLienzo::olLineaA);
  ASSERT_EQ(Lineas.size(), 1u);
  EXPECT_EQ(Lineas[0].Puntos, (std::vector<TPuntoEntero>{{100, 150}, {120, 150}}));
  std::vector<std::string> Textos;
  for (const auto& T : De(Lienzo, TOperacionLienzo::olEscribirTexto)) Textos.push_back(T.Texto);
  EXPECT_EQ(Textos, (std::vector<std::string>{"v", "BA"}));

  // The position vector runs from the frame's origin to the point's pixel.
  Lienzo.Limpiar();
  P.DibujarVector(Lienzo, 0, 0, colorRed, false);
  Lineas = De(Lienzo, TOperacionLienzo::olLineaA);
  ASSERT_EQ(Lineas.size(), 1u);
  EXPECT_EQ(Lineas[0].Puntos, (std::vector<TPuntoEntero>{{100, 100}, {100, 150}}));

  // Without a frame: the plain vectors, tangential and normal parts included.
  M.Desactivar();
  P.SetVelocidad(0, Vector(1, 0));
  P.SetAceleracion(0, Vector(2, 4));
  ParametrosPizarra().Escalas[0][2] = 10;
  const std::pair<int, std::vector<TPuntoEntero>> Casos[] = {
      {2, {{150, 100}, {170, 60}}},   // (2, 4)
      {3, {{150, 100}, {170, 100}}},  // (2, 0)
      {4, {{150, 100}, {150, 60}}},   // (0, 4)
  };
  for (const auto& [Tipo, Segmento] : Casos) {
    Lienzo.Limpiar();
    P.DibujarVector(Lienzo, 0, Tipo, colorRed, true);
    Lineas = De(Lienzo, TOperacionLienzo::olLineaA);
    ASSERT_EQ(Lineas.size(), 1u) << Tipo;
    EXPECT_EQ(Lineas[0].Puntos, Segmento) << Tipo;
    const auto T = De(Lienzo, TOperacionLienzo::olEscribirTexto);
    ASSERT_EQ(T.size(), 2u);
    EXPECT_EQ(T[1].Texto, std::string(Tipo == 3 ? "t" : Tipo == 4 ? "n" : "") + "B") << Tipo;
  }
}

TEST_F(PruebaModelo, CycleDefinitionStartsEmptyAndBoundsTheTraces) {
  const TDefinicionCiclo Nueva;
  EXPECT_EQ(Nueva.NumeroPosiciones, 1);
  EXPECT_EQ(Nueva.LongitudCiclo, 0);
  TPuntoExtremo P(nullptr, 1, nullptr);
  P.SetNumeroPosiciones(4);
  for (int i = 1; i < 4; ++i) {
    P.MarcarResuelta(i, true, true, false);
    P.MarcarDinamicaValida(i);
    P.SetFuerza(i, Vector(i, 0));
  }
  // No cycle: nothing.
  P.DibujarTrayectoria(Lienzo, 0, colorBlue);
  EXPECT_TRUE(Lienzo.Llamadas().empty());
  // Only positions 1 .. LongitudCiclo count: the tip of position 3 (130, 100) never shows.
  DefinicionCiclo().LongitudCiclo = 2;
  P.DibujarTrayectoria(Lienzo, 0, colorBlue);
  const auto Lineas = De(Lienzo, TOperacionLienzo::olLineaA);
  ASSERT_FALSE(Lineas.empty());
  EXPECT_EQ(Lineas[0].Puntos, (std::vector<TPuntoEntero>{{110, 100}, {120, 100}}));
  for (const auto& L : Lineas) EXPECT_NE(L.Puntos[1], (TPuntoEntero{130, 100}));
}

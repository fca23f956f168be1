// The slider-crank through the graphic layers, with its real entities: where
// each new kind is registered, the captions of the slider's vectors, the
// Kennedy lines through the slider's centre at infinity, and the linear
// motor's arrow and information text.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "PaseCapas.h"
#include "UnCapasEntidad.h"
#include "UnTEntidadMotora.h"

namespace {

// The default slider-crank on the layers' board, solved at a crank angle of
// 60 degrees (w 10, alfa 0) with its instant centres.
struct TBielaEnCapas {
  TPaseCapas T;
  TBielaManivelaMontado F;

  TBielaEnCapas() {
    F = T.W.M->CrearBielaManivela();
    TMontaje::Motor(0, Pi / 3, 10, 0);
    Resolver();
  }
  void Resolver() {
    T.W.M->SetNumeroPosiciones(1);
    T.W.M->ResolverPosicion(0);
    T.Filtros().ActualizarEntidadesCapas();
    DimensionarCIRs(1);
    CalcularCIRsAbsolutos(0);
    CalcularCIRsRelativos(0);
  }
  // The layers an entity is listed under.
  std::vector<int> Capas(const TEntidad* E) const {
    std::vector<int> R;
    for (int c = 0; c < NumeroCapas; ++c)
      if (T.W.Fila(static_cast<TCapaGrafica>(c), E) >= 0) R.push_back(c);
    return R;
  }
  std::string Titulo(TCapaGrafica Capa, const TEntidad* E) const {
    const int i = T.W.Fila(Capa, E);
    return i < 0 ? "?" : T.W.Filtros.GetNodosCapa(Capa)[static_cast<std::size_t>(i)].Titulo;
  }
};

std::vector<int> Numeros(const std::vector<TCapaGrafica>& Capas) {
  return std::vector<int>(Capas.begin(), Capas.end());
}

}  // namespace

TEST(CapasBielaManivela, EachNewKindIsRegisteredInTheLayersOfItsRow) {
  TBielaEnCapas X;
  const TBielaManivelaMontado& F = X.F;
  // Transcribed from the layer table's rows of kinds 8, 7, 5 and 14.
  const std::vector<int> Deslizadera = {4,  5,  13, 14, 16, 17, 18,  19,  50,  53,  54,
                                        55, 58, 59, 61, 62, 63, 74,  75,  78,  79,  82,
                                        97, 98, 99, 100, 104, 105, 107, 108, 110, 111, 114};
  ASSERT_EQ(Deslizadera.size(), 33u);
  EXPECT_EQ(X.Capas(F.Corredera), Deslizadera);
  EXPECT_EQ(X.Capas(F.Recta), (std::vector<int>{2, 11, 83}));
  EXPECT_EQ(X.Capas(F.Excentricidad), (std::vector<int>{5}));
  std::vector<int> Extremo = Numeros(CapasDeCodigo(codigoPuntoExtremo, codigoMecBielaManivela));
  // B, an end point, with layer 113; B' without it.
  EXPECT_EQ(X.Capas(F.B), Extremo);
  ASSERT_EQ(Extremo.back(), 113);
  Extremo.erase(std::remove(Extremo.begin(), Extremo.end(), 113), Extremo.end());
  EXPECT_EQ(X.Capas(F.B1), Extremo);
  EXPECT_EQ(X.Capas(F.B1),
            Numeros(CapasDeCodigo(codigoPuntoExtremoExcentricidad, codigoMecBielaManivela)));
}

TEST(CapasBielaManivela, CaptionsOfTheSlidersVectors) {
  TBielaEnCapas X;
  // The slider 4 runs on the line R1 through F1 with its pin B.
  EXPECT_EQ(X.Titulo(cgVelocidades, X.F.Corredera), "v (4,F1)");
  EXPECT_EQ(X.Titulo(cgDireccionesVelocidades, X.F.Corredera), "F1B");
  EXPECT_EQ(X.Titulo(cgVectoresAbsolutosVelocidades, X.F.Corredera), "v (B(R1))");
  EXPECT_EQ(X.Titulo(cgVectoresRelativosVelocidades, X.F.Corredera), "v (B(R1)B)");
}

TEST(CapasBielaManivela, KennedyLinesThroughTheSlidersCentreAcrossItsGuide) {
  for (const Real Guia : {Real(0), Pi / 6}) {
    SCOPED_TRACE(static_cast<double>(Guia));
    TBielaEnCapas X;
    X.F.Recta->SetAngulo(0, Guia);
    X.Resolver();
    ASSERT_FALSE(X.F.Mecanismo->GetBloqueada(0));
    ASSERT_TRUE(X.F.Corredera->GetCIREnInfinito(0));
    // The crank's line and the slider's: through O at the guide's angle + 90.
    X.F.Corredera->RectaKennedy = X.F.Manivela->RectaKennedy = true;
    X.T.SoloCapas({cgRectasKennedy});
    const auto Rectas = Segmentos(X.T.Dibujar(), TEstiloPluma::epPuntos);
    ASSERT_EQ(Rectas.size(), 1u);
    EXPECT_LE(DistanciaARecta(Rectas[0], TPaseCapas::Px(Vector(0, 0))), 1.0);
    const double dx = Rectas[0].Hasta.X - Rectas[0].Desde.X,
                 dy = Rectas[0].Hasta.Y - Rectas[0].Desde.Y;
    const double a = static_cast<double>(Guia) + Pi / 2;
    // Board y runs down: the direction (cos a, -sin a) in pixels.
    EXPECT_NEAR(std::fabs(dx * std::sin(a) + dy * std::cos(a)) / std::hypot(dx, dy), 0, 0.005);
  }
}

TEST(CapasBielaManivela, TheLinearMotorsArrowAndText) {
  TBielaEnCapas X;
  const TBielaManivelaMontado& F = X.F;
  // The slider at 6.5 with a load (-100, 0) at B: a driving force of 100
  // along the guide (virtual work), drawn from B's pixel along 0 degrees.
  F.B->FuerzaExterna = Vector(-100, 0);
  EntidadMotora().SetNodo(F.Corredera->GetNodo());
  TMontaje::Motor(0, 6.5, -31.976322601, 0);
  X.Resolver();
  ASSERT_NEAR(static_cast<double>(EntidadMotora().GetParEquilibrante(0)), 100, 1e-9);
  X.T.SoloCapas({cgAccionEquilibrante});
  const auto Flechas = Segmentos(X.T.Dibujar());
  ASSERT_FALSE(Flechas.empty());
  const TPuntoEntero B = TPaseCapas::Pt(F.B->GetPosicion(0));
  EXPECT_EQ(Flechas[0].Desde, B);
  // Force scale 5 px per unit.
  EXPECT_EQ(Flechas[0].Hasta, (TPuntoEntero{B.X + 500, B.Y}));
  const std::string I = X.T.Filtros().TextoInformacion(X.T.Contexto());
  // A length: no degree sign.
  EXPECT_NE(I.find("\r  Posicion: 6.5\r"), std::string::npos) << I;
  EXPECT_NE(I.find("\r  Fuerza Equilibrante: "), std::string::npos) << I;
}

TEST(CapasBielaManivela, TheGuidesReactionActsAtThePinPlusItsOffset) {
  TBielaEnCapas X;
  const TBielaManivelaMontado& F = X.F;
  // Massless, (-100, 0) at B, crank at 60: the guide holds (0, 39.970403252)
  // at the pin B with no offset; 5 px per unit of force, board y down.
  F.B->FuerzaExterna = Vector(-100, 0);
  X.Resolver();
  // A line's reaction is drawn while its carrier, the slider, is.
  X.T.SoloCapas({cgReacciones, cgEslabones});
  F.O2->ReaccionVisible = false;
  const TPuntoEntero B = TPaseCapas::Pt(F.B->GetPosicion(0));
  auto Flechas = [&] {
    int n = 0;
    for (const TSegmentoGrabado& S : Segmentos(X.T.Dibujar()))
      n += S.Desde == B && std::abs(S.Hasta.X - B.X) <= 1 && std::abs(S.Hasta.Y - (B.Y - 200)) <= 1;
    return n;
  };
  EXPECT_EQ(Flechas(), 1);
  F.Recta->ReaccionVisible = false;
  EXPECT_EQ(Flechas(), 0);
}

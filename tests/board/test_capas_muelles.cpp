// Springs and dampers through the graphic layers, with their real entities:
// the elements' layer (21) draws the coil and the cylinder, the
// external-force layer (60) their force arrows under each element's own
// switch, and the force-trace layer (84) their traces over a cycle. The
// four-bar solved at 60 degrees: a spring of rest length 1 along the
// coupler AB (7 long, so F = 6) and a fixed damper on A (its point 8 to the
// right of A's place at 60 degrees; A moves at 30 per second at 150
// degrees, so the damper stretches at 30 cos 30).
#include <gtest/gtest.h>

#include <algorithm>

#include "../model/MecanismosPrueba.h"
#include "PaseCapas.h"
#include "UnInterruptoresCapas.h"
#include "UnTAmortiguador.h"
#include "UnTMuelle.h"

namespace {

struct TMuellesEnCapas {
  TPaseCapas T;
  TDiadaElementoMontada K, C;

  TMuellesEnCapas() {
    T.W.F = T.W.M->CrearCuatroBarras();
    T.W.M->SetNumeroPosiciones(1);
    T.W.Resolver();
    K = T.W.M->CrearDiadaElemento(codigoDiadaMuelleMovil, *T.W.F.A, T.W.F.B);
    static_cast<TMuelle*>(K.Elemento)->LongitudReposo = 1;
    C = T.W.M->CrearDiadaElemento(codigoDiadaAmortiguadorFija, *T.W.F.A);
    T.W.M->SetNumeroPosiciones(1);
    T.W.Resolver();
    T.Centros(0);
  }
  int Llamadas(TOperacionLienzo Op) {
    int n = 0;
    for (const TLlamadaLienzo& L : T.Dibujar()) n += L.Operacion == Op;
    return n;
  }
  // Arrow heads: the filled triangles of DibujarPuntaFlecha.
  int Flechas() {
    int n = 0;
    for (const TLlamadaLienzo& L : T.Dibujar())
      n += L.Operacion == TOperacionLienzo::olPoligono && L.Puntos.size() == 3;
    return n;
  }
};

}  // namespace

TEST(CapasMuelles, TheElementsAreListedAndDrawnInTheirLayer) {
  TMuellesEnCapas X;
  for (const TEntidad* E : {static_cast<TEntidad*>(X.K.Elemento),
                            static_cast<TEntidad*>(X.C.Elemento)})
    for (const TCapaGrafica Capa : {cgElementosDinamicos, cgFuerzasExternas, cgCurvasFuerzasExternas})
      EXPECT_GE(X.T.W.Fila(Capa, E), 0) << Capa;
  X.T.SoloCapas({cgElementosDinamicos});
  EXPECT_EQ(X.Llamadas(TOperacionLienzo::olPoliBezier), 1);  // the coil
  EXPECT_EQ(X.Llamadas(TOperacionLienzo::olPolilinea), 1);   // the cylinder
  X.K.Elemento->Dibujable = false;
  EXPECT_EQ(X.Llamadas(TOperacionLienzo::olPoliBezier), 0);
}

TEST(CapasMuelles, TheLayerRowsReadAndSetTheElementsOwnSwitches) {
  TMuellesEnCapas X;
  const auto Titulos = X.T.W.Titulos(cgFuerzasExternas);
  for (const char* T : {"F (K1)", "F (C1)"})
    EXPECT_NE(std::find(Titulos.begin(), Titulos.end(), T), Titulos.end()) << T;
  for (const TCapaGrafica Capa : {cgFuerzasExternas, cgCurvasFuerzasExternas}) {
    SCOPED_TRACE(Capa);
    const int Fila = X.T.W.Fila(Capa, X.K.Elemento);
    ASSERT_GE(Fila, 0);
    bool V = false;
    ASSERT_TRUE(LeerInterruptorCapa(Capa, *X.K.Elemento, V));
    EXPECT_TRUE(V);
    EXPECT_TRUE(X.T.Filtros().AlternarInterruptor(Capa, Fila));
    const bool Fuerza = X.K.Elemento->GetFuerzaVisible();
    const bool Traza = X.K.Elemento->GetTrazaVisible();
    EXPECT_EQ(Capa == cgFuerzasExternas ? Fuerza : Traza, false);
    EXPECT_EQ(Capa == cgFuerzasExternas ? Traza : Fuerza, true);
    EscribirInterruptorCapa(Capa, *X.K.Elemento, true);
    EXPECT_TRUE(X.K.Elemento->GetFuerzaVisible() && X.K.Elemento->GetTrazaVisible());
  }
}

TEST(CapasMuelles, ForceArrowsFollowEachElementsSwitch) {
  TMuellesEnCapas X;
  ASSERT_GT(X.K.Elemento->GetFuerza(0), 1);
  ASSERT_FALSE(Iguales(0, X.C.Elemento->GetFuerza(0)));
  X.T.SoloCapas({cgFuerzasExternas, cgElementosDinamicos});
  // Two arrows per element, plus none of the points: their applied forces are 0.
  EXPECT_EQ(X.Flechas(), 4);
  X.K.Elemento->SetFuerzaVisible(false);
  EXPECT_EQ(X.Flechas(), 2);
  EXPECT_FALSE(X.K.Elemento->GetFuerzaVisible());
  X.C.Elemento->SetFuerzaVisible(false);
  EXPECT_EQ(X.Flechas(), 0);
}

TEST(CapasMuelles, ForceTracesOverTheCycle) {
  TMuellesEnCapas X;
  X.T.Ciclo(12, 0, 30);
  X.T.SoloCapas({cgCurvasFuerzasExternas});
  X.T.Vista = TVistaPizarra::vistaCiclo;
  X.T.Filtros().AplicarSolapasVista(TVistaPizarra::vistaCiclo, true);
  // Two ends per element, each a dotted curve through the 12 tips.
  const auto Curvas = [&X] {
    int n = 0;
    for (const TLlamadaLienzo& L : X.T.Dibujar())
      n += L.Operacion == TOperacionLienzo::olLineaA && L.Pluma.Estilo == TEstiloPluma::epPuntos;
    return n;
  };
  const int Todas = Curvas();
  EXPECT_GE(Todas, 4 * 11 - 8);  // a curve may be cut where it turns back
  X.K.Elemento->SetTrazaVisible(false);
  X.C.Elemento->SetTrazaVisible(false);
  EXPECT_EQ(Curvas(), 0);
}

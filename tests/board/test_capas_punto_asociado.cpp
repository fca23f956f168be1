// A real coupler point through the graphic layers: registered by its
// factory, the captions named after its carrier's points, its two
// position-vector switches and the polygon rows that draw it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PaseCapas.h"
#include "UnArbol.h"
#include "UnTPuntoAsociado.h"

namespace {

// The four-bar at 60 degrees with the default coupler point C on its coupler.
struct TAsociadoEnCapas {
  TPaseCapas T;
  TPuntoAsociado* C = nullptr;

  TAsociadoEnCapas() {
    T.CuatroBarras();
    TNodoArbol* N = CrearPuntoAsociado(T.W.F.Acoplador->GetNodo());
    C = static_cast<TPuntoAsociado*>(N->GetDatos());
    T.W.Resolver();
  }
  const TNodoEntidadCapa* Nodo(TCapaGrafica Capa) const {
    const int i = T.W.Fila(Capa, C);
    return i < 0 ? nullptr : &T.W.Filtros.GetNodosCapa(Capa)[static_cast<std::size_t>(i)];
  }
};

}  // namespace

TEST(CapasPuntoAsociado, CaptionsNameTheCarriersPoints) {
  TAsociadoEnCapas X;
  // The coupler runs from A to B: C1 = A, C2 = B.
  const struct {
    TCapaGrafica Capa;
    const char* Titulo;
  } Casos[] = {
      {cgDireccionesVelocidades, "AB"},
      {cgVectoresRelativosVelocidades, "v (BC) v (AC)"},
      {cgVectoresRelativosAceleracionesComponentes, "at (CA) , an (CA) , at (CB) , an (CB)"},
      {cgVectoresPuntos, "Punto C"},
  };
  for (const auto& K : Casos) {
    SCOPED_TRACE(static_cast<int>(K.Capa));
    const TNodoEntidadCapa* N = X.Nodo(K.Capa);
    ASSERT_NE(N, nullptr);
    EXPECT_EQ(N->Titulo, K.Titulo);
  }
}

TEST(CapasPuntoAsociado, PositionVectorSwitchesAreThePointsOwn) {
  TAsociadoEnCapas X;
  TFiltrosGraficos& G = X.T.W.Filtros;
  ASSERT_NE(X.Nodo(cgVectoresPuntos), nullptr);
  ASSERT_NE(X.Nodo(cgExpresionesPuntos), nullptr);
  EXPECT_TRUE(G.AlternarInterruptor(cgVectoresPuntos, X.T.W.Fila(cgVectoresPuntos, X.C)));
  EXPECT_FALSE(X.C->VectorPosicionVisible);
  EXPECT_TRUE(X.C->ExpresionPosicionVisible);
  EXPECT_TRUE(G.AlternarInterruptor(cgExpresionesPuntos, X.T.W.Fila(cgExpresionesPuntos, X.C)));
  EXPECT_FALSE(X.C->ExpresionPosicionVisible);
}

TEST(CapasPuntoAsociado, PolygonRowsDrawTheRelativeVectors) {
  TAsociadoEnCapas X;
  X.T.Vista = TVistaPizarra::vistaPoligonos;
  X.T.SoloCapas({cgVectoresRelativosVelocidades, cgLeyendasVectores});
  const std::vector<std::string> N = Textos(X.T.DibujarPoligonos());
  // The coupler point's two relative velocities, labelled v CA and v CB.
  EXPECT_NE(std::find(N.begin(), N.end(), "CA"), N.end());
  EXPECT_NE(std::find(N.begin(), N.end(), "CB"), N.end());
  // Its vector switch off: the row skips it.
  X.C->SetVisibleEnCapa(1, false);
  const std::vector<std::string> Sin = Textos(X.T.DibujarPoligonos());
  EXPECT_EQ(std::find(Sin.begin(), Sin.end(), "CA"), Sin.end());
}

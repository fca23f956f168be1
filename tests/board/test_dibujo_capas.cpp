// The layers' drawing pass on the recording board: the order of the layers
// and of their entities, the conditions of the drawer rows (hosts, labels,
// validity, blocking, relative motion, views), the entity colours, the
// frame link, and the Polígonos view with its slots, faded mechanism, loop
// expressions and force polygons. The fixture is described in PaseCapas.h.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <utility>

#include "../model/EntidadesPrueba.h"
#include "PaseCapas.h"
#include "UnAccesoCanvas.h"
#include "UnDefinicionColores.h"

namespace {

using Op = TOperacionLienzo;

constexpr TColor Negro = 0x000000, Plata = 0xC0C0C0, Azul = 0xFF0000, Granate = 0x003399;

// The fixture's pixels (worked out from the geometry in PaseCapas.h).
constexpr TPuntoEntero O2{100, 450}, A{175, 320}, B{503, 200}, O4{500, 450}, C{764, 52},
    O6{800, 350};

TPuntoEntero CentroCaja(const TRectangulo& R) {
  return TPuntoEntero{(R.Izquierda + R.Derecha) / 2, (R.Arriba + R.Abajo) / 2};
}

std::vector<TPuntoEntero> CentrosElipses(const std::vector<TLlamadaLienzo>& L) {
  std::vector<TPuntoEntero> R;
  for (const TLlamadaLienzo& X : De(L, Op::olElipse)) R.push_back(CentroCaja(X.Rect));
  return R;
}

std::set<std::pair<int, int>> Conjunto(const std::vector<TPuntoEntero>& P) {
  std::set<std::pair<int, int>> S;
  for (TPuntoEntero X : P) S.insert({X.X, X.Y});
  return S;
}

// Every layer shown and every switch of every entity on.
void MostrarTodo(TPaseCapas& T) {
  for (int c = 0; c < NumeroCapas; ++c) {
    const auto Capa = static_cast<TCapaGrafica>(c);
    T.Capa(Capa, true);
    T.Filtros().EstablecerTodos(Capa, true);
  }
}

int Indice(const std::vector<TLlamadaLienzo>& L,
           const std::function<bool(const TLlamadaLienzo&)>& Es, bool Ultimo = false) {
  int r = -1;
  for (int i = 0; i < static_cast<int>(L.size()); ++i)
    if (Es(L[static_cast<std::size_t>(i)])) {
      r = i;
      if (!Ultimo) break;
    }
  return r;
}

}  // namespace

TEST(DibujoCapas, DefaultLayersDrawTheScaleTheSupportsTheBarsAndThenThePoints) {
  TPaseCapas T;
  T.Fixture();
  const auto L = T.Dibujar();
  ASSERT_FALSE(L.empty());
  // The position bar: 1000 / (50 x 12) rounds to 2 units a division of 100 px,
  // centred, 38 px above the bottom.
  EXPECT_EQ(L[0].Operacion, Op::olRectangulo);
  EXPECT_EQ(L[0].Rect, Rectangulo(200, 657, 800, 667));

  auto Suelo = [](const TLlamadaLienzo& X) {
    return X.Operacion == Op::olPoligono && X.Puntos.size() == 4;
  };
  // A bar is a line of width 2 between its points.
  auto Barra = [](const TLlamadaLienzo& X) {
    return X.Operacion == Op::olLineaA && X.Pluma.Ancho == 2;
  };
  auto Elipse = [](const TLlamadaLienzo& X) { return X.Operacion == Op::olElipse; };
  // The support symbols: ground blocks 2 x 9 px wide under the pins.
  std::vector<int> Pines;
  for (const TLlamadaLienzo& X : L)
    if (Suelo(X)) Pines.push_back(X.Puntos[0].X + 9);
  EXPECT_EQ(Pines, (std::vector<int>{O2.X, O4.X, O6.X}));
  // Bars 2 to 6 between their two points; the frame link not drawn.
  std::vector<std::set<std::pair<int, int>>> Barras;
  for (const TSegmentoGrabado& S : Segmentos(L))
    if (S.Pluma.Ancho == 2) Barras.push_back(Conjunto({S.Desde, S.Hasta}));
  EXPECT_EQ(Barras, (std::vector<std::set<std::pair<int, int>>>{Conjunto({O2, A}), Conjunto({A, B}),
                                                                Conjunto({O4, B}), Conjunto({B, C}),
                                                                Conjunto({O6, C})}));
  EXPECT_TRUE(Segmentos(L, TEstiloPluma::epGuionPunto).empty());
  // The point markers, in tree order.
  EXPECT_EQ(CentrosElipses(L), (std::vector<TPuntoEntero>{O2, A, B, O4, C, O6}));

  // One group after the other: bar, supports, bars with names, points with names.
  const int UltimaEscala =
      Indice(L, [](const TLlamadaLienzo& X) { return X.Texto == "Posición [u]"; });
  const int PrimerSuelo = Indice(L, Suelo), UltimoSuelo = Indice(L, Suelo, true);
  const int PrimeraBarra = Indice(L, Barra), UltimaBarra = Indice(L, Barra, true);
  const int PrimeraElipse = Indice(L, Elipse);
  EXPECT_LT(UltimaEscala, PrimerSuelo);
  EXPECT_LT(UltimoSuelo, PrimeraBarra);
  EXPECT_LT(UltimaBarra, PrimeraElipse);
  // Each bar's name comes after its outline; the last names are the points'.
  const std::vector<std::string> T2 =
      Textos(std::vector<TLlamadaLienzo>(L.begin() + PrimeraBarra, L.begin() + PrimeraElipse));
  EXPECT_EQ(T2, (std::vector<std::string>{"2", "3", "4", "5", "6"}));
  EXPECT_EQ(Textos(std::vector<TLlamadaLienzo>(L.begin() + PrimeraElipse, L.end())),
            (std::vector<std::string>{"O", "2", "A", "B", "O", "4", "C", "O", "6"}));
}

TEST(DibujoCapas, HidingLeyendasRemovesTheNamesAndNothingElse) {
  TPaseCapas T;
  T.Fixture();
  T.Capa(cgVelocidades, true);
  const auto Con = T.Dibujar();
  T.Capa(cgLeyendas, false);
  const auto Sin = T.Dibujar();
  auto Figuras = [](const std::vector<TLlamadaLienzo>& L) {
    std::vector<TLlamadaLienzo> R;
    for (const TLlamadaLienzo& X : L)
      if (X.Operacion != Op::olEscribirTexto) R.push_back(X);
    return R;
  };
  const auto FCon = Figuras(Con), FSin = Figuras(Sin);
  ASSERT_EQ(FCon.size(), FSin.size());
  for (std::size_t i = 0; i < FCon.size(); ++i) {
    EXPECT_EQ(FCon[i].Operacion, FSin[i].Operacion) << i;
    EXPECT_EQ(FCon[i].Puntos, FSin[i].Puntos) << i;
    EXPECT_EQ(FCon[i].Rect, FSin[i].Rect) << i;
    EXPECT_EQ(FCon[i].Pluma, FSin[i].Pluma) << i;
  }
  // The scale bar's own texts stay: its ticks every 2 units and its caption.
  EXPECT_EQ(Textos(Sin),
            (std::vector<std::string>{"0", "2", "4", "6", "8", "10", "12", "Posición [u]"}));
  EXPECT_GT(Textos(Con).size(), Textos(Sin).size() + 10);
}

TEST(DibujoCapas, PointLayersNeedTheirHost) {
  TPaseCapas T;
  T.Fixture();
  T.Capa(cgVelocidades, true);
  // A's velocity (-25.98, 15) x 5 px: the shaft from (175, 320) to (45, 245).
  auto VelocidadA = [](const std::vector<TLlamadaLienzo>& L) {
    for (const TSegmentoGrabado& S : Segmentos(L))
      if (S.Desde == A && S.Hasta == TPuntoEntero{45, 245} && S.Pluma.Color == Granate) return true;
    return false;
  };
  EXPECT_TRUE(VelocidadA(T.Dibujar()));
  T.W.F.A->SetVisibleEnCapa(1, false);
  EXPECT_FALSE(VelocidadA(T.Dibujar()));
  T.W.F.A->SetVisibleEnCapa(1, true);
  T.Capa(cgPuntos, false);
  EXPECT_FALSE(VelocidadA(T.Dibujar()));
}

TEST(DibujoCapas, TheFrameLinkDrawsDashDotLinesToEverySupport) {
  TPaseCapas T;
  T.Fixture();
  T.W.BarraFija()->Dibujable = true;
  const auto L = T.Dibujar();
  const auto Lineas = Segmentos(L, TEstiloPluma::epGuionPunto);
  ASSERT_EQ(Lineas.size(), 3u);
  const TPuntoEntero Hasta[3] = {O2, O4, O6};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Lineas[i].Desde, O2);
    EXPECT_EQ(Lineas[i].Hasta, Hasta[i]);
    EXPECT_EQ(Lineas[i].Pluma.Color, Plata);
    EXPECT_EQ(Lineas[i].Pluma.Ancho, 1);
  }
  // Before the bars.
  const int Ultima = Indice(
      L,
      [](const TLlamadaLienzo& X) {
        return X.Operacion == Op::olLineaA && X.Pluma.Estilo == TEstiloPluma::epGuionPunto;
      },
      true);
  EXPECT_LT(Ultima, Indice(L, [](const TLlamadaLienzo& X) {
              return X.Operacion == Op::olLineaA && X.Pluma.Ancho == 2;
            }));
}

TEST(DibujoCapas, EntityColourFollowsTheDisplayStateAndTheValidity) {
  TPaseCapas T;
  T.Fixture();
  const TContextoDibujo Ctx = T.Contexto();
  struct TCaso {
    int Estado;
    bool Valida;
    TColores Esperado;
  };
  // Preferences at their defaults: candidate 17, selection 13, broken 31.
  const TCaso Casos[] = {{1, true, colorLightOrange}, {1, false, colorLightOrange},
                         {2, true, colorBlue},        {2, false, colorBlue},
                         {0, true, colorGreen},       {0, false, colorSilver}};
  TPuntoExtremo& P = *T.W.F.A;
  for (const TCaso& K : Casos) {
    P.SetEstado(K.Estado);
    P.SetPosicionValida(0, K.Valida);
    EXPECT_EQ(ColorEntidad(Ctx, P, colorGreen), K.Esperado) << K.Estado << " " << K.Valida;
  }
}

TEST(DibujoCapas, ASelectedPointIsMarkedInTheSelectionColourButItsVectorsAreNot) {
  TPaseCapas T;
  T.Fixture();
  T.Capa(cgVelocidades, true);
  T.W.F.A->SetEstado(2);
  const auto L = T.Dibujar();
  bool Marcado = false;
  for (const TLlamadaLienzo& X : De(L, Op::olElipse))
    if (CentroCaja(X.Rect) == A) {
      Marcado = true;
      EXPECT_EQ(X.Rect.Ancho(), 10);  // radius 2 + 3 when selected
      EXPECT_EQ(X.Pluma.Color, Azul);
      EXPECT_EQ(X.Brocha.Color, Azul);
    }
  EXPECT_TRUE(Marcado);
  bool Vector = false;
  for (const TSegmentoGrabado& S : Segmentos(L))
    if (S.Desde == A && S.Hasta == TPuntoEntero{45, 245}) {
      Vector = true;
      EXPECT_EQ(S.Pluma.Color, Granate);
    }
  EXPECT_TRUE(Vector);
}

TEST(DibujoCapas, InABlockedGroupTheUnsolvedPartsAreDrawnBroken) {
  TPaseCapas T;
  T.W.Fixture();
  T.W.D.Eslabon0->SetLongitud(5);
  T.W.D.Eslabon1->SetLongitud(5);
  TMontaje::Motor(0, 200 * Pi / 180, 10, 0);
  T.W.M->ResolverPosicion(0);
  T.Centros(0);
  TBarra& B5 = *T.W.D.Eslabon0;
  TBarra& B6 = *T.W.D.Eslabon1;
  ASSERT_TRUE(B5.GetBloqueada(0));
  ASSERT_FALSE(B6.GetBloqueada(0));
  ASSERT_FALSE(B6.GetPosicionValida(0));
  ASSERT_FALSE(T.W.D.C->GetBloqueada(0));
  ASSERT_FALSE(T.W.D.C->GetPosicionValida(0));
  ASSERT_TRUE(T.W.F.B->GetPosicionValida(0));

  // The default layers: Barra 6 and C drawn in silver, and only by the
  // geometry layers; the four-bar in its layers' black.
  const auto Todo = T.Dibujar();
  T.Filtros().DesregistrarEntidad(&B6);
  T.Filtros().DesregistrarEntidad(T.W.D.C);
  const auto SinRotos = T.Dibujar();
  const auto Rotos = Diferencia(Todo, SinRotos);
  ASSERT_FALSE(Rotos.empty());
  for (const TLlamadaLienzo& X : Rotos) {
    const TColor Tinta = X.Operacion == Op::olEscribirTexto ? X.Fuente.Color : X.Pluma.Color;
    EXPECT_EQ(Tinta, Plata) << NombreOperacionLienzo(X.Operacion);
  }
  EXPECT_EQ(De(Rotos, Op::olElipse).size(), 1u);  // C's marker
  EXPECT_EQ(Segmentos(Rotos).size(), 1u);         // Barra 6
  EXPECT_EQ(Textos(Rotos), (std::vector<std::string>{"6", "C"}));
  int Negras = 0;
  for (const TSegmentoGrabado& S : Segmentos(Todo))
    Negras += S.Pluma.Ancho == 2 && S.Pluma.Color == Negro;
  EXPECT_EQ(Negras, 3);
}

TEST(DibujoCapas, ABlockedLinkDrawsNothingWhateverIsShown) {
  // Every layer shown and every switch on: without Barra 5 in the layers the
  // board is the same, so it drew nothing.
  TPaseCapas U;
  U.W.Fixture();
  U.W.D.Eslabon0->SetLongitud(5);
  U.W.D.Eslabon1->SetLongitud(5);
  TMontaje::Motor(0, 200 * Pi / 180, 10, 0);
  U.W.M->ResolverPosicion(0);
  U.Centros(0);
  ASSERT_TRUE(U.W.D.Eslabon0->GetBloqueada(0));
  MostrarTodo(U);
  const auto Con5 = U.Dibujar();
  U.Filtros().DesregistrarEntidad(U.W.D.Eslabon0);
  const auto Sin5 = U.Dibujar();
  EXPECT_GT(Con5.size(), 100u);
  EXPECT_TRUE(Diferencia(Con5, Sin5).empty());
  EXPECT_TRUE(Diferencia(Sin5, Con5).empty());
}

TEST(DibujoCapas, ReferenceLinkMotionHidesVelocitiesAndAccelerations) {
  TPaseCapas T;
  T.Fixture();
  TMovimientoRelativo& R = MovimientoRelativo();
  R.Activo = true;
  auto Capas = [&](bool Visibles) {
    T.Capa(cgVelocidades, Visibles);
    T.Capa(cgAceleraciones, Visibles);
    return T.Dibujar();
  };
  R.SeleccionarEslabon(T.W.F.Acoplador);
  R.Modo = movimientoEslabon;
  ASSERT_EQ(R.ObtenerModo(), movimientoEslabon);
  EXPECT_TRUE(Diferencia(Capas(true), Capas(false)).empty());
  R.SeleccionarPunto(T.W.F.A);
  R.Modo = movimientoPunto;
  // B's velocity and accelerations (the others' too) are drawn.
  const auto Diff = Diferencia(Capas(true), Capas(false));
  EXPECT_FALSE(Diff.empty());
  EXPECT_FALSE(De(Diff, Op::olLineaA).empty());
  R.Desactivar();
}

TEST(DibujoCapas, CurvesOnlyInTheCycleViewWithTheirTabOffered) {
  TPaseCapas T;
  T.Fixture();
  T.Ciclo(73, 0, 5);
  T.SoloCapas({cgTrayectorias, cgCurvasFuerzasInternasPuntos});
  auto Verde = [](const std::vector<TLlamadaLienzo>& L) {
    int n = 0;
    for (const TSegmentoGrabado& S : Segmentos(L)) n += S.Pluma.Color == PaletaColores[colorGreen];
    return n;
  };
  auto Trazas = [](const std::vector<TLlamadaLienzo>& L) {
    return Segmentos(L, TEstiloPluma::epPuntos).size();
  };
  // Editor with the cycle computed: the tab is not offered there.
  T.Filtros().AplicarSolapasVista(TVistaPizarra::vistaEditor, true);
  auto L = T.Dibujar();
  EXPECT_EQ(Verde(L), 0);
  EXPECT_EQ(Trazas(L), 0u);
  // Ciclo: the trajectories of the points whose switch is on, and through
  // layer 80, walked without the condition, the traces of its sub-layer.
  T.Vista = TVistaPizarra::vistaCiclo;
  T.Filtros().AplicarSolapasVista(TVistaPizarra::vistaCiclo, true);
  L = T.Dibujar();
  EXPECT_GT(Verde(L), 0);
  EXPECT_GT(Trazas(L), 0u);
  for (TPuntoExtremo* P : {T.W.F.A, T.W.F.B, T.W.D.C}) P->VisibleEnCapaPunto[0] = false;
  EXPECT_EQ(Verde(T.Dibujar()), 0);
}

// --- Polígonos ------------------------------------------------------------------------------

namespace {

// A link that raises while it draws.
class TEslabonQueFalla final : public TEslabonPrueba {
 public:
  using TEslabonPrueba::TEslabonPrueba;
  void Dibujar(TLienzo&, int, TColores, TColores) override { throw std::runtime_error("Dibujar"); }
};

// A coupler point that records where its position equation is written.
class TAsociadoExpresion final : public TPuntoAsociadoPrueba {
 public:
  using TPuntoAsociadoPrueba::TPuntoAsociadoPrueba;
  std::vector<TPuntoEntero> Plumas;
  bool GetExpresionPosicionVisible() const override { return true; }
  void DibujarLeyendaPosicionAsociado(TLienzo&, TPuntoEntero& Punto, TColores) override {
    Plumas.push_back(Punto);
  }
};

template <typename T>
T* EnNodo(TPaseCapas& P, TNodoArbol* Padre, int Codigo) {
  TNodoArbol* N = P.W.M->Arbol.Agregar(Padre, Codigo);
  T* X = P.W.M->Contenedor.Crear<T>(0, N);
  N->SetDatos(X);
  X->SetNumeroPosiciones(1);
  P.Filtros().RegistrarEntidad(X);
  return X;
}

bool Desvanecido(TColor C) {
  return RojoDe(C) >= 0xBF && VerdeDe(C) >= 0xBF && AzulDe(C) >= 0xBF;
}

}  // namespace

TEST(DibujoCapas, TheMechanismUnderThePolygonsIsFaded) {
  TPaseCapas T;
  T.Fixture();
  T.Vista = TVistaPizarra::vistaPoligonos;
  T.SoloCapas({cgMecanismo});
  const auto L = T.DibujarPoligonos();
  ASSERT_GT(L.size(), 20u);
  for (const TLlamadaLienzo& X : L) {
    EXPECT_TRUE(Desvanecido(X.Pluma.Color)) << NombreOperacionLienzo(X.Operacion);
    if (X.Brocha.Estilo != TEstiloBrocha::ebVacia) {
      EXPECT_TRUE(Desvanecido(X.Brocha.Color));
    }
    if (X.Operacion == Op::olEscribirTexto) {
      EXPECT_TRUE(Desvanecido(X.Fuente.Color));
    }
  }
  // The black links at (0 + 3 x 255) / 4.
  int Barras = 0;
  for (const TSegmentoGrabado& S : Segmentos(L))
    if (S.Pluma.Ancho == 2) {
      ++Barras;
      EXPECT_EQ(S.Pluma.Color, 0xBFBFBFu);
    }
  EXPECT_EQ(Barras, 5);
  EXPECT_EQ(ModoColor, 0);

  // A drawer that raises inside the entry leaves the colours as they were.
  TEslabonQueFalla* Falla = EnNodo<TEslabonQueFalla>(T, T.W.F.B->GetNodo(), codigoBarra);
  ASSERT_GE(T.W.Fila(cgEslabones, Falla), 0);
  EXPECT_THROW(T.DibujarPoligonos(), std::runtime_error);
  EXPECT_EQ(ModoColor, 0);
}

TEST(DibujoCapas, EachPolygonEntryIsFramedByItsOwnSlot) {
  TPaseCapas T;
  T.Fixture();
  T.Vista = TVistaPizarra::vistaPoligonos;
  TParametrosPizarra& P = ParametrosPizarra();
  // Slots 1 .. 4 at 50 px per unit with their foci apart, so that the world
  // origin shows at (50 k, 400) in slot k.
  for (int k = 1; k <= 4; ++k) {
    P.Zooms[static_cast<std::size_t>(k)] = 1;
    P.Escalas[static_cast<std::size_t>(k)] = {50, 5, 0.5, 5};
    P.Focos[static_cast<std::size_t>(k)] = Vector(-k, 8);
  }
  P.FocoPoligonoFuerzas = Vector(-4, 8);
  T.SoloCapas({cgSRCadena, cgImagenesVelocidadesPuntos, cgImagenesAceleracionesPuntos,
               cgPoligonosFuerzasPuntos});
  T.W.F.A->PoligonoFuerzasVisible = true;
  const auto L = T.DibujarPoligonos();
  // The chain's reference system at O2 = the world origin, in slot 1; the
  // poles of the velocity (slot 2), acceleration (slot 3) and force
  // polygons (slot 4) at the origin of theirs.
  const auto Flechas = Segmentos(L);
  ASSERT_FALSE(Flechas.empty());
  EXPECT_EQ(Flechas.front().Desde, (TPuntoEntero{50, 400}));
  std::vector<TPuntoEntero> Polos;
  for (const TLlamadaLienzo& X : De(L, Op::olElipse))
    if (X.Rect.Ancho() == 6) Polos.push_back(CentroCaja(X.Rect));
  ASSERT_GE(Polos.size(), 3u);
  EXPECT_EQ(Polos.front(), (TPuntoEntero{100, 400}));
  EXPECT_NE(std::find(Polos.begin(), Polos.end(), TPuntoEntero{150, 400}), Polos.end());
  EXPECT_EQ(Polos.back(), (TPuntoEntero{200, 400}));
  // The slot of the last polygon drawn stays.
  EXPECT_EQ(P.SolapaPoligonos, 3);
}

TEST(DibujoCapas, LoopExpressionsAreWrittenInRowsOnBothSides) {
  TPaseCapas T;
  T.Fixture();
  T.Vista = TVistaPizarra::vistaPoligonos;
  T.SoloCapas({cgExpresionesEcuacionCierre, cgExpresionesPuntos});
  auto* Punto = EnNodo<TAsociadoExpresion>(T, T.W.F.Acoplador->GetNodo(), codigoPuntoAsociado);
  const auto L = T.DibujarPoligonos();
  // Each equation starts with its first term centred on its row's pen point:
  // "r" in 11-point Tahoma is 5 x 11 here.
  const auto Texto = De(L, Op::olEscribirTexto);
  ASSERT_FALSE(Texto.empty());
  EXPECT_EQ(Texto.front().Texto, "r");
  EXPECT_EQ(Texto.front().Puntos[0], (TPuntoEntero{32 - 2, 32 - 5}));
  bool Segunda = false;
  for (const TLlamadaLienzo& X : Texto)
    if (X.Texto == "r" && X.Puntos[0] == TPuntoEntero{30, 64 - 5}) Segunda = true;
  EXPECT_TRUE(Segunda);
  for (const TLlamadaLienzo& X : Texto) {
    const int Centro = X.Puntos[0].Y + X.Fuente.Tamano / 2;
    EXPECT_TRUE(std::abs(Centro - 32) <= 12 || std::abs(Centro - 64) <= 12) << X.Texto;
  }
  // The point's row on the right, 64 px from the edge.
  EXPECT_EQ(Punto->Plumas, (std::vector<TPuntoEntero>{{1000 - 64, 32}}));
}

TEST(DibujoCapas, ScaleBarsKeepTheirPlaceFromOnePassToTheNext) {
  TPaseCapas T;
  T.Fixture();
  T.Vista = TVistaPizarra::vistaPoligonos;
  T.SoloCapas({cgEscalaPosiciones, cgEscalaVelocidades});
  auto Marcos = [&] {
    std::vector<TRectangulo> R;
    for (const TLlamadaLienzo& X : De(T.DibujarPoligonos(), Op::olRectangulo)) R.push_back(X.Rect);
    return R;
  };
  const auto Primera = Marcos();
  ASSERT_EQ(Primera.size(), 2u);
  EXPECT_EQ(Primera[0].Arriba, 700 - 38 - 5);
  EXPECT_EQ(Primera[1].Arriba, 700 - 76 - 5);
  EXPECT_EQ(Marcos(), Primera);
  EXPECT_EQ(T.Filtros().GetEscalasDibujadas(), 2);
}

TEST(DibujoCapas, ForcePolygonsMarkTheirPolesAndKeepTheMovedOne) {
  TPaseCapas T;
  T.Fixture();
  T.Vista = TVistaPizarra::vistaPoligonos;
  TParametrosPizarra& P = ParametrosPizarra();
  P.Zooms[4] = 1;
  P.Escalas[4] = {50, 5, 0.5, 5};
  P.FocoPoligonoFuerzas = Vector(-4, 8);  // the world origin at (200, 400)
  T.SoloCapas({cgPoligonosFuerzasPuntos, cgLeyendasPuntos});
  TPuntoExtremo& PA = *T.W.F.A;
  TPuntoExtremo& PB = *T.W.F.B;
  PA.PoligonoFuerzasVisible = PB.PoligonoFuerzasVisible = true;
  PA.OrigenPoligono = Vector(0, 0);
  PB.OrigenPoligono = Vector(2, 0);  // its pole 100 px to the left
  P.OrigenPoligonoFuerzas = &PB.OrigenPoligono;
  const auto L = T.DibujarPoligonos();
  EXPECT_EQ(P.OrigenPoligonoFuerzas, &PB.OrigenPoligono);
  std::vector<TLlamadaLienzo> Polos;
  for (const TLlamadaLienzo& X : De(L, Op::olElipse))
    if (X.Rect.Ancho() == 6) Polos.push_back(X);
  ASSERT_EQ(Polos.size(), 2u);
  EXPECT_EQ(CentroCaja(Polos[0].Rect), (TPuntoEntero{200, 400}));
  EXPECT_EQ(Polos[0].Pluma.Color, Negro);
  EXPECT_EQ(Polos[0].Brocha.Color, 0xFFFFFFu);
  EXPECT_EQ(CentroCaja(Polos[1].Rect), (TPuntoEntero{100, 400}));
  EXPECT_EQ(Polos[1].Pluma.Color, Azul);
  EXPECT_EQ(Polos[1].Brocha.Color, Azul);
  // The label "o" 12 px above each pole, in black.
  int Oes = 0;
  for (const TLlamadaLienzo& X : De(L, Op::olEscribirTexto))
    if (X.Texto == "o") {
      ++Oes;
      EXPECT_EQ(X.Fuente.Color, Negro);
    }
  EXPECT_EQ(Oes, 2);

  // The pick menu: only the polygons whose pole lies within 16 px, seen in
  // the view's own framing (no polygon being moved).
  P.OrigenPoligonoFuerzas = nullptr;
  auto Menu = [&](TVector Punto, bool Salto) {
    return T.Filtros().ConstruirMenuPoligonoFuerzas(0, Punto, Salto, cgPoligonosFuerzasPuntos);
  };
  const auto Cerca = Menu(Vector(10.0L / 50, 0), true);  // 10 px right of A's pole
  ASSERT_EQ(Cerca.size(), 1u);
  EXPECT_EQ(Cerca[0].Entidad, &PA);
  EXPECT_EQ(Cerca[0].Titulo, "Punto A");
  EXPECT_EQ(Cerca[0].Etiqueta, PA.GetNodo()->GetIndiceAbsoluto());
  EXPECT_TRUE(Cerca[0].NuevoGrupo);
  EXPECT_FALSE(Menu(Vector(10.0L / 50, 0), false)[0].NuevoGrupo);
  EXPECT_TRUE(Menu(Vector(17.0L / 50, 0), false).empty());
  const auto DeB = Menu(Vector(-2 + 5.0L / 50, 5.0L / 50), false);
  ASSERT_EQ(DeB.size(), 1u);
  EXPECT_EQ(DeB[0].Entidad, &PB);
  // A hidden layer offers nothing.
  T.Capa(cgPoligonosFuerzas, false);
  EXPECT_TRUE(Menu(Vector(0, 0), false).empty());
}

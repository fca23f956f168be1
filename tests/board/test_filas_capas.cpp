// The drawer rows that call operations of entity kinds built later (sliders,
// coupler points, springs and dampers, lines, a linear motor): small test
// subclasses answer them and write down what they were asked, so each row's
// conditions and arguments show. Also the rows held as the layers define
// them (inertia forces of points, a line's carrier) and the guard of the
// force polygon's origin.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "../model/EntidadesPrueba.h"
#include "PaseCapas.h"
#include "UnTDeslizaderaMovilAng.h"
#include "UnTEntidadMotora.h"

namespace {

// What a drawing operation was asked.
struct TPedido {
  std::string Que;
  int Tipo = 0;
  TColores Color = colorBlack;
  bool Etiqueta = false;
  friend bool operator==(const TPedido&, const TPedido&) = default;
};
using TPedidos = std::vector<TPedido>;

std::ostream& operator<<(std::ostream& S, const TPedido& P) {
  return S << P.Que << " " << P.Tipo << " c" << int(P.Color) << (P.Etiqueta ? " e" : "");
}

// A moving slider whose polygon drawers record what they are asked.
class TDeslizaderaDibujada final : public TDeslizaderaMovilAng {
 public:
  using TDeslizaderaMovilAng::TDeslizaderaMovilAng;
  TPedidos* Pedidos = nullptr;
  Real Guia = 0;
  Real GetAnguloGuia(int) const override { return Guia; }
  void DibujarVectoresDeslizaderaMovilAng(TLienzo&, int, int Tipo, TColores C, bool E) override {
    Pedidos->push_back({"absoluto", Tipo, C, E});
  }
  void DibujarVelocidades(TLienzo&, int, int Tipo, TColores C) override {
    Pedidos->push_back({"direccion", Tipo, C, false});
  }
  void DibujarAceleraciones(TLienzo&, int, int Tipo, TColores C, bool E) override {
    Pedidos->push_back({"relativo", Tipo, C, E});
  }
};

// A coupler point.
class TAsociadoDibujado final : public TPuntoAsociadoPrueba {
 public:
  using TPuntoAsociadoPrueba::TPuntoAsociadoPrueba;
  TPedidos* Pedidos = nullptr;
  bool Vector = true;
  bool GetVectorPosicionVisible() const override { return Vector; }
  void DibujarVectorPosicionAsociado(TLienzo&, int, TColores C) override {
    Pedidos->push_back({"posicion", 0, C, false});
  }
  void DibujarVectoresRelativos(TLienzo&, int, int Tipo, TColores C, bool E) override {
    Pedidos->push_back({"relativo", Tipo, C, E});
  }
  void DibujarDirecciones(TLienzo&, int, int Tipo, TColores C) override {
    Pedidos->push_back({"direccion", Tipo, C, false});
  }
};

// A spring.
class TElementoDibujado final : public TSinFilas<TEntidadElemental> {
 public:
  using TSinFilas::TSinFilas;
  TPedidos* Pedidos = nullptr;
  bool Fuerza = true, Traza = true;
  bool GetFuerzaVisible() const override { return Fuerza; }
  bool GetTrazaVisible() const override { return Traza; }
  void DibujarFuerzasElemento(TLienzo&, int, bool E, TColores C) override {
    Pedidos->push_back({"fuerzas", 0, C, E});
  }
  void DibujarTrazasFuerzas(TLienzo&, int, TColores C) override {
    Pedidos->push_back({"trazas", 0, C, false});
  }
  int GetTipoEntidad() const override { return 15; }
  std::string GetNombre() const override { return "1"; }
  std::string GetNombreTipo() const override { return "Muelle"; }
  void Recolectar(TListaEntidad&) override {}
};

// A line carried by its parent, the slider.
class TRectaDibujada final : public TEslabonPrueba, public InterfazReaccion {
 public:
  using TEslabonPrueba::TEslabonPrueba;
  TPedidos* Pedidos = nullptr;
  TNodoArbol* GetNodoPortador() const override { return Nodo ? Nodo->GetPadre() : nullptr; }
  TVector GetReaccion(int) const override { return {}; }
  bool GetReaccionVisible() const override { return true; }
  void SetReaccionVisible(bool) override {}
  bool GetCurvaReaccionVisible() const override { return true; }
  void SetCurvaReaccionVisible(bool) override {}
  void DibujarReaccion(TLienzo&, int, TColores C, bool E) override {
    Pedidos->push_back({"reaccion", 0, C, E});
  }
  void DibujarTrazaReaccion(TLienzo&, int, TColores C) override {
    Pedidos->push_back({"traza", 0, C, false});
  }
};

// The four-bar with, on the coupler, a coupler point; a moving slider on B
// carrying a line; a spring on O4. Every one solved at position 0.
struct TPosteriores {
  TPaseCapas T;
  TPedidos Pedidos;
  TDeslizaderaDibujada* S = nullptr;
  TAsociadoDibujado* P = nullptr;
  TElementoDibujado* K = nullptr;
  TRectaDibujada* R = nullptr;

  template <typename X>
  X* Crear(TNodoArbol* Padre, int Codigo) {
    TNodoArbol* N = T.W.M->Arbol.Agregar(Padre, Codigo);
    X* E = T.W.M->Contenedor.Crear<X>(0, N);
    N->SetDatos(E);
    E->SetNumeroPosiciones(1);
    E->Pedidos = &Pedidos;
    return E;
  }
  static void Resuelta(TEntidad& E) {
    E.SetPosicionValida(0, true);
    E.SetCinematicaValida(0, true);
    E.SetDinamicaValida(0, true);
  }

  TPosteriores() {
    T.CuatroBarras();
    S = Crear<TDeslizaderaDibujada>(T.W.F.B->GetNodo(), codigoDeslizaderaMovil);
    P = Crear<TAsociadoDibujado>(T.W.F.Acoplador->GetNodo(), codigoPuntoAsociado);
    K = Crear<TElementoDibujado>(T.W.F.O4->GetNodo(), codigoMuelle);
    R = Crear<TRectaDibujada>(S->GetNodo(), codigoRecta);
    for (TEntidad* E : std::initializer_list<TEntidad*>{S, P, K, R}) {
      Resuelta(*E);
      T.Filtros().RegistrarEntidad(E);
    }
  }
  TPedidos Dibujar() {
    Pedidos.clear();
    T.Dibujar();
    return Pedidos;
  }
  TPedidos DibujarPoligonos() {
    Pedidos.clear();
    T.DibujarPoligonos();
    return Pedidos;
  }
};

}  // namespace

TEST(FilasPosteriores, ThePolygonRowsOfSlidersAndCouplerPoints) {
  TPosteriores X;
  X.T.Vista = TVistaPizarra::vistaPoligonos;
  X.T.SoloCapas({cgDireccionesVelocidades, cgVectoresAbsolutosVelocidades,
                 cgVectoresRelativosVelocidades, cgLeyendasVectores});
  // Layer order 98, 99, 100; each entity in its layer's order.
  const TColores Azulgris = colorBlueGray, Granate = colorMaroon;
  EXPECT_EQ(X.DibujarPoligonos(), (TPedidos{{"direccion", 1, Azulgris, false},
                                            {"direccion", 1, Azulgris, false},
                                            {"absoluto", 1, Granate, true},
                                            {"relativo", 1, Granate, true},
                                            {"relativo", 1, Granate, true}}));
  // The vector switch of the kind, the kinematics and the drawable flag.
  X.S->SetVisibleEnCapa(1, false);
  X.P->SetCinematicaValida(0, false);
  EXPECT_TRUE(X.DibujarPoligonos().empty());
  X.S->SetVisibleEnCapa(1, true);
  X.S->Dibujable = false;
  EXPECT_TRUE(X.DibujarPoligonos().empty());
  X.S->Dibujable = true;
  X.P->SetCinematicaValida(0, true);

  // The acceleration polygon: kinds 3 and 4 each under their own switch.
  X.T.SoloCapas({cgDireccionesAceleraciones, cgVectoresAbsolutosAceleracionesTotales,
                 cgVectoresAbsolutosAceleracionesComponentes,
                 cgVectoresRelativosAceleracionesTotales,
                 cgVectoresRelativosAceleracionesComponentes});
  X.S->SetVisibleEnCapa(4, false);
  const TColores Azulmarino = colorNavy, Verdeazul = colorTeal;
  EXPECT_EQ(X.DibujarPoligonos(), (TPedidos{{"direccion", 3, Azulgris, false},
                                            {"direccion", 3, Azulgris, false},
                                            {"direccion", 4, Azulgris, false},
                                            {"absoluto", 2, Azulmarino, false},
                                            {"absoluto", 3, Verdeazul, false},
                                            {"relativo", 2, Azulmarino, false},
                                            {"relativo", 2, Azulmarino, false},
                                            {"relativo", 3, Verdeazul, false},
                                            {"relativo", 3, Verdeazul, false},
                                            {"relativo", 4, Verdeazul, false}}));
}

TEST(FilasPosteriores, TheCouplerPointsPositionVector) {
  TPosteriores X;
  X.T.Vista = TVistaPizarra::vistaPoligonos;
  X.T.SoloCapas({cgVectoresPuntos});
  EXPECT_EQ(X.DibujarPoligonos(), (TPedidos{{"posicion", 0, colorGreen, false}}));
  X.P->Vector = false;
  EXPECT_TRUE(X.DibujarPoligonos().empty());
}

TEST(FilasPosteriores, SpringForcesNeedTheirLayerAndTracesTheCurves) {
  TPosteriores X;
  X.T.SoloCapas({cgFuerzasExternas, cgElementosDinamicos});
  const TColores Oliva = colorOlive;
  // Its name label when "Leyendas" is shown: not here.
  EXPECT_EQ(X.Dibujar(), (TPedidos{{"fuerzas", 0, Oliva, false}}));
  X.T.Capa(cgLeyendas, true);
  EXPECT_EQ(X.Dibujar(), (TPedidos{{"fuerzas", 0, Oliva, true}}));
  X.K->Fuerza = false;
  EXPECT_TRUE(X.Dibujar().empty());
  X.K->Fuerza = true;
  X.K->SetDinamicaValida(0, false);
  EXPECT_TRUE(X.Dibujar().empty());
  X.K->SetDinamicaValida(0, true);
  X.T.Capa(cgElementosDinamicos, false);
  EXPECT_TRUE(X.Dibujar().empty());

  // The traces: in the Ciclo view with the curves offered.
  X.T.SoloCapas({cgCurvasFuerzasExternas});
  EXPECT_TRUE(X.Dibujar().empty());
  X.T.Vista = TVistaPizarra::vistaCiclo;
  X.T.CicloCalculado = true;
  X.T.Filtros().AplicarSolapasVista(TVistaPizarra::vistaCiclo, true);
  EXPECT_EQ(X.Dibujar(), (TPedidos{{"trazas", 0, Oliva, false}}));
  X.K->Traza = false;
  EXPECT_TRUE(X.Dibujar().empty());
}

TEST(FilasPosteriores, ALinesReactionFollowsItsCarrier) {
  TPosteriores X;
  X.T.SoloCapas({cgReacciones, cgEslabones});
  const TColores Purpura = colorPurple;
  // The supports O2 and O4 draw theirs through the same interface; here only
  // the line's request is written down.
  EXPECT_EQ(X.Dibujar(), (TPedidos{{"reaccion", 0, Purpura, false}}));
  X.S->Dibujable = false;
  EXPECT_TRUE(X.Dibujar().empty());
  X.S->Dibujable = true;
  X.S->SetDinamicaValida(0, false);
  EXPECT_TRUE(X.Dibujar().empty());
  X.S->SetDinamicaValida(0, true);
  X.T.Capa(cgEslabones, false);
  EXPECT_TRUE(X.Dibujar().empty());
}

TEST(FilasPosteriores, SupportReactionsNeedThePointHost) {
  TPaseCapas T;
  T.Fixture();
  T.SoloCapas({cgReacciones, cgPuntos});
  // The reactions at O2, O4 and O6 (the dyad's pivot), in purple.
  auto Flechas = [&] {
    int n = 0;
    for (const TSegmentoGrabado& S : Segmentos(T.Dibujar()))
      n += S.Pluma.Color == PaletaColores[colorPurple];
    return n;
  };
  EXPECT_EQ(Flechas(), 3);
  T.W.D.Pivote->ReaccionVisible = false;
  EXPECT_EQ(Flechas(), 2);
  T.Capa(cgPuntos, false);
  EXPECT_EQ(Flechas(), 0);
}

TEST(FilasPosteriores, InertiaForcesOfPointsNeedTheLinksShown) {
  TPaseCapas T;
  T.Fixture();
  T.W.F.A->Masa = 0.1L;
  T.W.Resolver();
  T.SoloCapas({cgFuerzasInercia, cgEslabones});
  T.Capa(cgPuntos, false);
  auto Verdelima = [&] {
    int n = 0;
    for (const TSegmentoGrabado& S : Segmentos(T.Dibujar()))
      n += S.Pluma.Color == PaletaColores[colorLime];
    return n;
  };
  // A's inertia force, though "Puntos" is hidden.
  EXPECT_EQ(Verdelima(), 1);
  T.Capa(cgEslabones, false);
  T.Capa(cgPuntos, true);
  EXPECT_EQ(Verdelima(), 0);
}

TEST(FilasPosteriores, ASlidersGuideTurnsItsKennedyLineAtInfinity) {
  TPosteriores X;
  // The slider translating across its guide at 30 degrees: lines through the
  // finite centres at 120 degrees.
  X.S->SetVelocidadAngular(0, 0);
  X.S->SetCIREnInfinito(0, true);
  X.S->Guia = Pi / 6;
  X.S->RectaKennedy = X.T.W.F.Manivela->RectaKennedy = true;
  X.T.SoloCapas({cgRectasKennedy});
  const auto Rectas = Segmentos(X.T.Dibujar(), TEstiloPluma::epPuntos);
  ASSERT_EQ(Rectas.size(), 1u);
  EXPECT_LE(DistanciaARecta(Rectas[0], TPaseCapas::Px(Vector(0, 0))), 1.0);
  const double dx = Rectas[0].Hasta.X - Rectas[0].Desde.X,
               dy = Rectas[0].Hasta.Y - Rectas[0].Desde.Y;
  EXPECT_NEAR(std::fabs(dx * std::sin(2 * Pi / 3) + dy * std::cos(2 * Pi / 3)) / std::hypot(dx, dy),
              0, 0.005);
  // Kennedy lines leave out links whose kinematics do not hold.
  X.T.W.F.Manivela->SetCinematicaValida(0, false);
  EXPECT_TRUE(Segmentos(X.T.Dibujar(), TEstiloPluma::epPuntos).empty());
}

TEST(FilasPosteriores, ALinearMotorPushesAlongItsGuide) {
  TPosteriores X;
  TDeslizaderaDibujada& S = *X.S;
  S.Guia = Pi / 2;
  EntidadMotora().SetNodo(S.GetNodo());
  ASSERT_FALSE(EntidadMotora().EsRotativo());
  EntidadMotora().SetParEquilibrante(0, 2);
  EntidadMotora().SetPosicion(0, 1.5L);
  X.T.SoloCapas({cgAccionEquilibrante, cgLeyendasVectores});
  const auto L = X.T.Dibujar();
  // From the slider's pin (B) 2 x 5 px up the board.
  const TPuntoEntero B = TPaseCapas::Pt(X.T.W.F.B->GetPosicion(0));
  const auto Flechas = Segmentos(L);
  ASSERT_EQ(Flechas.size(), 1u);
  EXPECT_EQ(Flechas[0].Desde, B);
  EXPECT_EQ(Flechas[0].Hasta, (TPuntoEntero{B.X, B.Y - 10}));
  EXPECT_EQ(Textos(L), (std::vector<std::string>{"F", "eq"}));
  // The information text names the force and gives the displacement as it is.
  const std::string I = X.T.Filtros().TextoInformacion(X.T.Contexto());
  EXPECT_NE(I.find("\r  Posicion: 1.5\r"), std::string::npos);
  EXPECT_NE(I.find("\r  Fuerza Equilibrante: 2\r\r"), std::string::npos);
}

namespace {

// A point whose force polygon raises while it is drawn.
class TPuntoQueFalla final : public TPuntoExtremo {
 public:
  using TPuntoExtremo::TPuntoExtremo;
  void DibujarFuerzas(TLienzo&, int, TColores, TVector&, bool) override {
    throw std::runtime_error("DibujarFuerzas");
  }
};

}  // namespace

TEST(FilasPosteriores, TheForcePolygonsOriginComesBackWhenADrawerRaises) {
  TPaseCapas T;
  T.Fixture();
  T.Vista = TVistaPizarra::vistaPoligonos;
  T.SoloCapas({cgPoligonosFuerzasPuntos});
  TNodoArbol* N = T.W.M->Arbol.Agregar(T.W.F.Acoplador->GetNodo(), codigoPuntoExtremo);
  auto* Falla = T.W.M->Contenedor.Crear<TPuntoQueFalla>(0, N);
  N->SetDatos(Falla);
  Falla->SetNumeroPosiciones(1);
  Falla->SetDinamicaValida(0, true);
  Falla->PoligonoFuerzasVisible = true;
  T.Filtros().RegistrarEntidad(Falla);
  TVector Movido{};
  ParametrosPizarra().OrigenPoligonoFuerzas = &Movido;
  EXPECT_THROW(T.DibujarPoligonos(), std::runtime_error);
  EXPECT_EQ(ParametrosPizarra().OrigenPoligonoFuerzas, &Movido);
  ParametrosPizarra().OrigenPoligonoFuerzas = nullptr;
}

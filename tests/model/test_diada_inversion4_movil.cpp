// The moving fourth-inversion dyad (34): subtree and node table, default
// guide through A, and its force chain: the fixed slider rides on the link
// carrying its point, so the guide bar's push reaches that link.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "DiadasInversion4Prueba.h"
#include "PruebaMecanismosGuia.h"
#include "UnCIRs.h"

namespace {

using DiadaInversion4Movil = PruebaMecanismosGuia;

// The default four-bar solved at Theta, and a 34 from its A to its B made there.
struct TCuatroBarrasConDiada {
  TMontaje M;
  TCuatroBarrasMontado F;
  TDiadaInversion4Montada Dy;
  explicit TCuatroBarrasConDiada(Real Theta, Real W = 10, Real Alfa = 0) {
    F = M.CrearCuatroBarras();
    M.SetNumeroPosiciones(1);
    TMontaje::Motor(0, Theta, W, Alfa);
    M.ResolverPosicion(0, true, false);
    Dy = CrearDiadaInversion4(M, codigoDiadaInversion4Movil, *F.A, F.B);
  }
};

}  // namespace

TEST_F(DiadaInversion4Movil, SubtreeNodeTableAndNames) {
  TCuatroBarrasConDiada T(Pi / 3);
  const TDiadaInversion4Montada& Dy = T.Dy;
  TNodoArbol* R = Dy.Diada->GetNodo();
  std::vector<int> Codigos;
  for (TNodoArbol* N = R->GetSiguiente(); N && N->GetNivel() > R->GetNivel(); N = N->GetSiguiente())
    Codigos.push_back(N->GetCodigo());
  EXPECT_EQ(Codigos, (std::vector<int>{15, 3, 13, 5, 14, 3, 13, 15, 9, 4}));
  EXPECT_EQ(R->GetHijo(4)->GetDatos(), T.F.B);
  EXPECT_EQ(R->GetHijo(4)->GetPrimerHijo()->GetPrimerHijo()->GetDatos(), Dy.Guia);
  // Back-references on both attachments.
  const auto Atras = [R](const TPunto* P) {
    int n = 0;
    for (TNodoArbol* H = P->GetNodo()->GetPrimerHijo(); H; H = H->GetSiguienteHermano())
      if (H->GetCodigo() == codigoDiadaInversion4Movil + DesplazamientoReferenciaDiada &&
          H->GetDatos() == R->GetDatos())
        ++n;
    return n;
  };
  EXPECT_EQ(Atras(T.F.A), 1);
  EXPECT_EQ(Atras(T.F.B), 1);
  const auto Hijo = [R](int i) { return R->GetHijo(i); };
  EXPECT_EQ(Dy.Diada->GetNodoPunto(0), Hijo(0));
  EXPECT_EQ(Dy.Diada->GetNodoPunto(1), Hijo(4));
  EXPECT_EQ(Dy.Diada->GetNodoPunto(2), nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Dy.Diada->GetNodoArticulacion(i), Hijo(i + 1)) << i;
  EXPECT_EQ(Dy.Diada->GetNodoArticulacion(3), nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Dy.Diada->GetNodoEslabon(i), Hijo(i)->GetPrimerHijo()) << i;
  EXPECT_EQ(Dy.Diada->GetNodoEslabon(3), nullptr);
  EXPECT_EQ(Dy.Diada->GetNodoEslabon(4), Hijo(4)->GetPrimerHijo());
  EXPECT_EQ(Dy.Diada->GetNodoReferencia(), nullptr);
  EXPECT_TRUE(Dy.Guia->EncadenadoPrevio);
  EXPECT_TRUE(Dy.Guia->ExtremoPrevio);
  EXPECT_FALSE(Dy.Corredera->Motorizable);
  EXPECT_FALSE(EsNodoMotorizable(Dy.Corredera->GetNodo()));
  EXPECT_EQ(Dy.Diada->GetNombreTipo(), "Dda. Inversión 4 Móvil");
  EXPECT_EQ(NombreTipoEntidad(Dy.Diada->GetTipoEntidad()), "Diada Inversion 4 Movil");
}

// Between the four-bar's A and B (A to B is the coupler, 7 long) at 60 deg:
// coupler 5.25, guide bar 28/3, and the guide along A-B, so the dyad's B
// lies on the coupler 5.25 from A and S = 5.25 - 7. The slider's angle is
// kept relative to the link carrying B (the rocker).
TEST_F(DiadaInversion4Movil, DefaultGuideRunsAlongAB) {
  TCuatroBarrasConDiada T(Pi / 3);
  const TDiadaInversion4Montada& Dy = T.Dy;
  EXPECT_NEAR(D(Dy.Acoplador->GetLongitud()), 5.25, 1e-12);
  EXPECT_NEAR(D(Dy.Guia->GetLongitud()), 28.0 / 3, 1e-12);
  EsperarAngulo(Dy.Corredera->GetAngulo(0), 290.924832428L, 1e-10L);
  T.M.ResolverPosicion(0);
  ASSERT_FALSE(Dy.Diada->GetBloqueada(0));
  EXPECT_NEAR(D(Dy.Deslizadera->GetPosicionRelativa(0)), -1.75, 1e-9);
  const TVector A = T.F.A->GetPosicion(0), B = T.F.B->GetPosicion(0);
  EsperarAngulo(Dy.Guia->GetAngulo(0), std::atan2(B.Y - A.Y, B.X - A.X) * 180 / Pi);
  EsperarVector(Dy.B->GetPosicion(0),
                SumarVectores(A, MultiplicarVector(VectorEntrePuntos(A, B), 0.75L)), 1e-9L);
}

// Massless, (-3, -10) at C, crank at 90 deg, omega 10: virtual power on the
// solved velocities gives the torque only when the push reaches the rocker.
TEST_F(DiadaInversion4Movil, TheGuideBarsPushReachesTheLinkCarryingP) {
  TCuatroBarrasConDiada T(Pi / 3);
  T.Dy.C->FuerzaExterna = Vector(-3, -10);
  TMontaje::Motor(0, Pi / 2, 10, 0);
  T.M.ResolverPosicion(0);
  ASSERT_FALSE(T.Dy.Diada->GetBloqueada(0));
  ASSERT_TRUE(T.Dy.Corredera->GetDinamicaValida(0));
  EXPECT_NEAR(D(EntidadMotora().GetParEquilibrante(0)), 6.412546492, 1e-9);
  // The ground's reactions and the load balance.
  const TVector Suma = SumarVectores(SumarVectores(T.F.O2->GetReaccion(0), T.F.O4->GetReaccion(0)),
                                     Vector(-3, -10));
  EXPECT_NEAR(D(ModuloVector(Suma)), 0, 1e-9);
}

// Loaded four-bar and dyad (the fixed slider too), crank over a turn and
// rocker over its range: motor power against energy, and the ground's
// reactions against every load.
TEST_F(DiadaInversion4Movil, PowerAndForcesOverWholeCycles) {
  struct TRecorrido {
    bool Balancin;
    Real W, Alfa;
    int Desde, Hasta;
  };
  for (const TRecorrido& R : {TRecorrido{false, 2, 1, 0, 359}, TRecorrido{true, 1, 0.5, 83, 155}}) {
    for (const bool Excentrica : {false, true}) {
      SCOPED_TRACE(std::string(R.Balancin ? "rocker" : "crank") + (Excentrica ? ", eccentric" : ""));
      EntidadMotora() = TEntidadMotora{};
      TCuatroBarrasConDiada T(Pi / 3, R.W, R.Alfa);
      TCuatroBarrasMontado& F = T.F;
      TDiadaInversion4Montada& Dy = T.Dy;
      if (Excentrica) {
        Dy.Excentricidad->Nula = false;
        Dy.Excentricidad->Desfase = Pi / 2;
        Dy.Excentricidad->SetLongitud(0.5);
        ActualizarCdgEslabones(T.M.Arbol);
      }
      TMontaje::CargarCuatroBarras(F);
      TMontaje::CargarEslabones(
          {{Dy.Acoplador, 1.2, 0.4, 1.5}, {Dy.Guia, 0.8, 0.1, 0.5}, {Dy.Corredera, 0, 0, 0.7}});
      Dy.B->Masa = 0.4;
      Dy.B->FuerzaExterna = Vector(2, 4);
      Dy.C->Masa = 0.5;
      Dy.C->FuerzaExterna = Vector(-3, -10);
      EntidadMotora().SetNodo((R.Balancin ? F.Balancin : F.Manivela)->GetNodo());
      const std::initializer_list<const TEslabon*> Lista = {
          F.Manivela, F.Acoplador, F.Balancin, Dy.Acoplador, Dy.Guia, Dy.Corredera};
      const std::initializer_list<const TPuntoExtremo*> Puntos = {F.A, F.B, Dy.B, Dy.C};
      int Comprobadas = 0;
      for (int g = R.Desde; g <= R.Hasta; ++g) {
        TMontaje::Motor(0, Rad(g), R.W, R.Alfa);
        T.M.ResolverPosicion(0);
        if (F.Mecanismo->GetBloqueada(0) || Dy.Diada->GetBloqueada(0)) continue;
        ASSERT_TRUE(Dy.Diada->GetDinamicaValida(0)) << g;
        ASSERT_TRUE(Dy.Corredera->GetDinamicaValida(0)) << g;
        Real Izquierda, Derecha, Escala;
        BalancePotencia(Lista, Puntos, R.W, Izquierda, Derecha, Escala);
        EXPECT_NEAR(D(Izquierda), D(Derecha), D(1e-9L * Escala)) << g;
        TVector Suma = SumarVectores(F.O2->GetReaccion(0), F.O4->GetReaccion(0));
        const Real EscalaFuerzas = SumarCargas(Lista, Puntos, Suma);
        EXPECT_NEAR(D(ModuloVector(Suma)), 0, D(1e-9L * EscalaFuerzas)) << g;
        ++Comprobadas;
      }
      EXPECT_GE(Comprobadas, 10);
    }
  }
}

// The default centre provider lists the 34's fixed slider with the moving
// links, and keeps the 30's fixed slider out.
TEST_F(DiadaInversion4Movil, TheDefaultCentreProviderListsItsFixedSlider) {
  TCuatroBarrasConDiada T(Pi / 3);
  const TDiadaInversion4Montada Fija =
      CrearDiadaInversion4(T.M, codigoDiadaInversion4Fija, *T.F.A);
  InstalarProveedorEslabonesCIR(nullptr);
  const TListaEslabonesCIR& Lista = ProveedorEslabonesCIR().GetEslabones();
  const auto Listado = [&Lista](const TEslabon* E) {
    return std::count(Lista.begin(), Lista.end(), E);
  };
  EXPECT_EQ(Listado(T.Dy.Corredera), 1);
  EXPECT_EQ(Listado(Fija.Corredera), 0);
  EXPECT_EQ(Listado(T.Dy.Guia), 1);
  EXPECT_EQ(Listado(Fija.Guia), 1);
}

// On the loaded slider-crank, from its B' to its A (the fixed slider rides
// on the crank), with the slider driving: the motor's force against energy.
TEST_F(DiadaInversion4Movil, PowerOnTheSliderCrankDrivenByItsSlider) {
  TMontaje M;
  const TBielaManivelaMontado F = M.CrearBielaManivelaCargada(false);
  M.SetNumeroPosiciones(1);
  EntidadMotora().SetNodo(F.Corredera->GetNodo());
  TMontaje::Motor(0, 6, 1, 0.5);
  M.ResolverPosicion(0, true, false);
  ASSERT_FALSE(F.Mecanismo->GetBloqueada(0));
  TDiadaInversion4Montada Dy = CrearDiadaInversion4(M, codigoDiadaInversion4Movil, *F.B1, F.A);
  ASSERT_EQ(Dy.Diada->GetPortadorCargado(), F.Manivela);
  const Real Masas[3][3] = {{1.2, 0.4, 1.5}, {0.8, 0.1, 0.5}, {0, 0, 0.7}};
  TEslabon* Eslabones[3] = {Dy.Acoplador, Dy.Guia, Dy.Corredera};
  for (int i = 0; i < 3; ++i) {
    Eslabones[i]->Masa = Masas[i][0];
    Eslabones[i]->MomentoInercia = Masas[i][1];
    Eslabones[i]->MomentoExterno = Masas[i][2];
  }
  Dy.B->Masa = 0.4;
  Dy.B->FuerzaExterna = Vector(2, 4);
  Dy.C->Masa = 0.5;
  Dy.C->FuerzaExterna = Vector(-3, -10);
  const std::initializer_list<const TEslabon*> Lista = {
      F.Manivela, F.Acoplador, F.Corredera, Dy.Acoplador, Dy.Guia, Dy.Corredera};
  const std::initializer_list<const TPuntoExtremo*> Puntos = {F.A, F.B, F.B1, Dy.B, Dy.C};
  int Comprobadas = 0;
  for (int k = 0; k <= 38; ++k) {
    const Real S = 4.2L + k * 0.1L;
    TMontaje::Motor(0, S, 1, 0.5);
    M.ResolverPosicion(0);
    if (F.Mecanismo->GetBloqueada(0) || Dy.Diada->GetBloqueada(0)) continue;
    ASSERT_TRUE(Dy.Diada->GetDinamicaValida(0)) << D(S);
    Real Izquierda, Derecha, Escala;
    BalancePotencia(Lista, Puntos, 1, Izquierda, Derecha, Escala);
    EXPECT_NEAR(D(Izquierda), D(Derecha), D(1e-9L * Escala)) << D(S);
    ++Comprobadas;
  }
  EXPECT_GE(Comprobadas, 10);
}

// Coupler to B (sign), guide bar to P (sign), A's chain "+ ", P's "- ": P
// is the four-bar's B, reached through the rocker from O4.
TEST_F(DiadaInversion4Movil, LoopEquation) {
  TCuatroBarrasConDiada T(Pi / 3);
  T.M.ResolverPosicion(0);
  ASSERT_FALSE(T.Dy.Diada->GetBloqueada(0));
  const std::string C = T.Dy.B->GetNombre();
  Lienzo.Limpiar();
  TPuntoEntero Punto{100, 300};
  T.Dy.Diada->DibujarEcuacionLazo(Lienzo, Punto, colorBlue);
  EXPECT_EQ(TerminosLazo(Lienzo), (TTerminosLazo{{"+ ", C + ",A"},
                                                 {"+ ", "B," + C},
                                                 {"+ ", "A,O2"},
                                                 {MenosLazo, "B,O4"},
                                                 {MenosLazo, "O4,O2"},
                                                 {"= ", "0"}}));
}

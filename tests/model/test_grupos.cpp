// The group operations (RRR, RRP, RPR solves and their force steps) on
// small hand-made parts, the joint-force kernels read from the entities, and
// the solving protocol of the group base.
//
// Common inputs: crank pin A = 3 e(60 deg) with w 10, alfa 0:
// v_A = (-25.98076211, 15), a_A = (-150, -259.8076211). Expected values come
// from circle and line intersection, differentiation of the loop equations
// and the statics of the two links, worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EntidadesPrueba.h"
#include "MecanismosPrueba.h"
#include "UnCalculosEntidades.h"
#include "UnInterfacesEntidad.h"
#include "UnTBarra.h"
#include "UnTDeslizaderaMovilLin.h"
#include "UnTExcentricidad.h"

namespace {

// The slider's motion along the guide preset to V: a group that writes
// nothing leaves it.
void Preparar(TDeslizadera& S, Real V) {
  S.SetPosicionRelativa(0, V);
  S.SetVelocidadRelativa(0, V);
  S.SetAceleracionRelativa(0, V);
}

// The crank pin with its motion.
void Pin(TPunto& A) {
  A.SetPosicion(0, VectorModuloAngulo(3, Rad(60)));
  A.SetVelocidad(0, Vector(-25.98076211353316, 15));
  A.SetAceleracion(0, Vector(-150, -259.8076211353316));
}

void Centinelas(TDireccion& D) {
  D.SetAngulo(0, 7);
  D.SetVelocidadAngular(0, 7);
  D.SetAceleracionAngular(0, 7);
}

class Grupos : public PruebaModelo {
 protected:
  void SetUp() override {
    PruebaModelo::SetUp();
    EntidadMotora() = TEntidadMotora{};
  }
  void TearDown() override {
    EntidadMotora() = TEntidadMotora{};
    PruebaModelo::TearDown();
  }
  TGrupoPrueba G{nullptr, 0, nullptr};
};

}  // namespace

TEST_F(Grupos, RRRWritesTheAnglesAsComputed) {
  TPuntoExtremo A(nullptr, 1, nullptr);
  Pin(A);
  TPuntoFijo O4(nullptr, 1, nullptr);
  O4.SetPosicion(0, Vector(8, 0));
  TBarra Acoplador(nullptr, 3, nullptr), Balancin(nullptr, 4, nullptr);
  Balancin.SetLongitud(5);
  Balancin.Invertida = true;
  ASSERT_FALSE(G.ResolverGrupoRRR(0, A, O4, Vector(7, 0), Acoplador, Balancin, true, true));
  EsperarAngulo(Acoplador.GetAngulo(0), 20.062875557);
  EsperarAngulo(Balancin.GetAngulo(0), 89.138043129);
  EXPECT_NEAR(static_cast<double>(Acoplador.GetVelocidadAngular(0)), -2.234121254, 1e-9);
  EXPECT_NEAR(static_cast<double>(Balancin.GetVelocidadAngular(0)), 4.123634060, 1e-9);
  EXPECT_NEAR(static_cast<double>(Acoplador.GetAceleracionAngular(0)), 28.981506864, 1e-9);
  EXPECT_NEAR(static_cast<double>(Balancin.GetAceleracionAngular(0)), 50.232648528, 1e-9);

  // The arm's angle offset comes off the first link, unnormalised.
  ASSERT_FALSE(G.ResolverGrupoRRR(0, A, O4, Vector(7, 1), Acoplador, Balancin, true, true));
  EXPECT_NEAR(static_cast<double>(Acoplador.GetAngulo(0)),
              static_cast<double>(Rad(20.062875557) - 1), 1e-9);
  // Crossed (the mirror image about A-O4: J = (4.608456380, -3.673885120)),
  // and a bar not reversed takes the direction from the joint: 227.288378 +
  // 180 degrees, stored past a full turn.
  G.Cruzado = true;
  Balancin.Invertida = false;
  ASSERT_FALSE(G.ResolverGrupoRRR(0, A, O4, Vector(7, 0), Acoplador, Balancin, true, true));
  EsperarAngulo(Acoplador.GetAngulo(0), 296.363545846);
  EXPECT_NEAR(static_cast<double>(Balancin.GetAngulo(0)), static_cast<double>(Rad(407.288378274)),
              1e-9);
  G.Cruzado = false;

  // Too short to close (1 + 1 < |A - O4| = 7): nothing is written.
  Centinelas(Acoplador);
  Balancin.SetLongitud(1);
  EXPECT_TRUE(G.ResolverGrupoRRR(0, A, O4, Vector(1, 0), Acoplador, Balancin, true, true));
  EXPECT_EQ(Acoplador.GetAngulo(0), 7);
  EXPECT_EQ(Acoplador.GetVelocidadAngular(0), 7);
}

TEST_F(Grupos, RRPOnATestSlider) {
  TPuntoExtremo A(nullptr, 1, nullptr);
  Pin(A);
  TPuntoFijo B(nullptr, 1, nullptr);
  B.SetPosicion(0, Vector(1.5, 0));
  TEslabonPrueba Guia(nullptr, 9, nullptr);  // angle 0, at rest
  TBarra Acoplador(nullptr, 3, nullptr);
  TDeslizaderaMovilLin S(nullptr, 4, nullptr);
  Preparar(S, -1);
  const TVector E = Vector(0, Pi / 2);
  ASSERT_FALSE(
      G.ResolverGrupoRRP(0, A, B, Vector(7, 0), E, Acoplador, S, Guia, 0, 0, false, true, true));
  EsperarAngulo(Acoplador.GetAngulo(0), 338.213210702);
  EXPECT_NEAR(static_cast<double>(S.GetPosicionRelativa(0)), 6.5, 1e-9);
  EXPECT_NEAR(static_cast<double>(Acoplador.GetVelocidadAngular(0)), -30.0 / 13, 1e-9);
  EXPECT_NEAR(static_cast<double>(S.GetVelocidadRelativa(0)), -31.976322601, 1e-9);
  EXPECT_NEAR(static_cast<double>(Acoplador.GetAceleracionAngular(0)), 37.841801895, 1e-9);
  EXPECT_NEAR(static_cast<double>(S.GetAceleracionRelativa(0)), -86.299499317, 1e-9);

  // The arm's angle offset is added and normalised.
  ASSERT_FALSE(
      G.ResolverGrupoRRP(0, A, B, Vector(7, 1), E, Acoplador, S, Guia, 0, 0, false, true, true));
  EXPECT_NEAR(static_cast<double>(Acoplador.GetAngulo(0)),
              static_cast<double>(Rad(338.213210702) + 1 - 2 * Pi), 1e-9);

  // Stroke limits: a slider at the limit is accepted, one beyond it is not,
  // and then nothing is written.
  struct TCaso {
    Real Max;
    bool NoMontable;
  };
  for (const TCaso& C : {TCaso{6.5L + 1e-12L, false}, TCaso{6.5L - 1e-12L, true}}) {
    Centinelas(Acoplador);
    Preparar(S, -1);
    EXPECT_EQ(G.ResolverGrupoRRP(0, A, B, Vector(7, 0), E, Acoplador, S, Guia, 2.5, C.Max, true,
                                 true, true),
              C.NoMontable);
    if (C.NoMontable) {
      EXPECT_EQ(Acoplador.GetAngulo(0), 7);
      EXPECT_EQ(S.GetPosicionRelativa(0), -1);
      EXPECT_EQ(S.GetVelocidadRelativa(0), -1);
    } else {
      EXPECT_NEAR(static_cast<double>(S.GetPosicionRelativa(0)), 6.5, 1e-9);
    }
  }
  // Limits are not looked at without LimitarCarrera.
  EXPECT_FALSE(
      G.ResolverGrupoRRP(0, A, B, Vector(7, 0), E, Acoplador, S, Guia, 2.5, 3, false, true, true));
}

TEST_F(Grupos, RPROnEccentricities) {
  TPuntoFijo A(nullptr, 1, nullptr);
  A.SetPosicion(0, Vector(10, 0));
  TPuntoExtremo B(nullptr, 1, nullptr);
  Pin(B);
  TBarra Guia(nullptr, 3, nullptr);
  Guia.SetLongitud(14);
  TDeslizaderaMovilLin S(nullptr, 4, nullptr);
  Preparar(S, -1);
  TExcentricidad E1(nullptr, 1, nullptr), E2(nullptr, 2, nullptr);
  E1.SetLongitud(1);
  E2.SetLongitud(1);
  ASSERT_FALSE(G.ResolverGrupoRPR(0, A, B, E1, E2, Guia, S, true, true));
  EsperarAngulo(Guia.GetAngulo(0), 163.003911943);
  EXPECT_NEAR(static_cast<double>(S.GetPosicionRelativa(0)), 8.888194417, 1e-9);
  EXPECT_NEAR(static_cast<double>(Guia.GetVelocidadAngular(0)), -0.759493671, 1e-9);
  EXPECT_NEAR(static_cast<double>(S.GetVelocidadRelativa(0)), 29.230641111, 1e-9);
  EXPECT_NEAR(static_cast<double>(Guia.GetAceleracionAngular(0)), 37.882540496, 1e-9);
  EXPECT_NEAR(static_cast<double>(S.GetAceleracionRelativa(0)), 72.632256895, 1e-9);

  // The first eccentricity switched on: B - A = S e(t) + 1 n(t), so
  // t = atan2(B - A) - asin(1 / D) = 156.543955312 and S = sqrt(D^2 - 1) =
  // 8.831760866; differentiated (Richardson): w -0.387121262, VS 29.417420271.
  E1.Nula = false;
  ASSERT_FALSE(G.ResolverGrupoRPR(0, A, B, E1, E2, Guia, S, true, true));
  EsperarAngulo(Guia.GetAngulo(0), 156.543955312);
  EXPECT_NEAR(static_cast<double>(S.GetPosicionRelativa(0)), 8.831760866, 1e-9);
  EXPECT_NEAR(static_cast<double>(Guia.GetVelocidadAngular(0)), -0.387121262, 1e-9);
  EXPECT_NEAR(static_cast<double>(S.GetVelocidadRelativa(0)), 29.417420271, 1e-9);

  // Past the guide's end: nothing written.
  Guia.SetLongitud(8);
  Centinelas(Guia);
  S.SetPosicionRelativa(0, -1);
  EXPECT_TRUE(G.ResolverGrupoRPR(0, A, B, E1, E2, Guia, S, true, true));
  EXPECT_EQ(Guia.GetAngulo(0), 7);
  EXPECT_EQ(S.GetPosicionRelativa(0), -1);
}

TEST_F(Grupos, WithoutKinematicsEveryRateWrittenIsZero) {
  TPuntoExtremo A(nullptr, 1, nullptr);
  Pin(A);
  TPuntoFijo O4(nullptr, 1, nullptr), B(nullptr, 1, nullptr), C(nullptr, 1, nullptr);
  O4.SetPosicion(0, Vector(8, 0));
  B.SetPosicion(0, Vector(1.5, 0));
  C.SetPosicion(0, Vector(10, 0));
  TBarra L1(nullptr, 3, nullptr), L2(nullptr, 4, nullptr);
  L2.SetLongitud(5);
  L2.Invertida = true;
  L1.SetLongitud(14);
  TEslabonPrueba Guia(nullptr, 9, nullptr);
  TDeslizaderaMovilLin S(nullptr, 5, nullptr);
  TExcentricidad E1(nullptr, 1, nullptr), E2(nullptr, 2, nullptr);
  const auto Reponer = [&] {
    Centinelas(L1);
    Centinelas(L2);
    Preparar(S, 7);
  };
  Reponer();
  ASSERT_FALSE(G.ResolverGrupoRRR(0, A, O4, Vector(7, 0), L1, L2, true, false));
  for (TDireccion* D : {static_cast<TDireccion*>(&L1), static_cast<TDireccion*>(&L2)}) {
    EXPECT_EQ(D->GetVelocidadAngular(0), 0);
    EXPECT_EQ(D->GetAceleracionAngular(0), 0);
  }
  EsperarAngulo(L1.GetAngulo(0), 20.062875557);
  Reponer();
  ASSERT_FALSE(G.ResolverGrupoRRP(0, A, B, Vector(7, 0), Vector(0, Pi / 2), L1, S, Guia, 0, 0,
                                  false, true, false));
  EXPECT_EQ(L1.GetVelocidadAngular(0), 0);
  EXPECT_EQ(L1.GetAceleracionAngular(0), 0);
  EXPECT_EQ(S.GetVelocidadRelativa(0), 0);
  EXPECT_EQ(S.GetAceleracionRelativa(0), 0);
  EXPECT_NEAR(static_cast<double>(S.GetPosicionRelativa(0)), 6.5, 1e-9);
  Reponer();
  ASSERT_FALSE(G.ResolverGrupoRPR(0, C, A, E1, E2, L1, S, true, false));
  EXPECT_EQ(L1.GetVelocidadAngular(0), 0);
  EXPECT_EQ(L1.GetAceleracionAngular(0), 0);
  EXPECT_EQ(S.GetVelocidadRelativa(0), 0);
  EXPECT_EQ(S.GetAceleracionRelativa(0), 0);
  EXPECT_NEAR(static_cast<double>(S.GetPosicionRelativa(0)), 8.888194417, 1e-9);
}

namespace {

// P1 (a support) -> bar 1; J (an end point) -> bar 2; P2 (a support), under
// a test group; both bars' centres of gravity at their origin points.
struct TGrupoRRR {
  TContenedorEntidades Contenedor;
  TArbolMecanismo Arbol;
  TGrupoPrueba* Grupo = nullptr;
  TApoyo *P1 = nullptr, *P2 = nullptr;
  TPuntoExtremo* J = nullptr;
  TBarra *L1 = nullptr, *L2 = nullptr;

  TGrupoRRR(TVector PJ) {
    Contenedor.AsociarArbol(Arbol);
    TNodoArbol* R = Arbol.Agregar(nullptr, codigoMec4Barras);
    Grupo = Crear<TGrupoPrueba>(R);
    P1 = Crear<TApoyo>(Arbol.Agregar(R, codigoApoyo));
    L1 = Crear<TBarra>(Arbol.Agregar(P1->GetNodo(), codigoBarra));
    J = Crear<TPuntoExtremo>(Arbol.Agregar(R, codigoPuntoExtremo));
    L2 = Crear<TBarra>(Arbol.Agregar(J->GetNodo(), codigoBarra));
    P2 = Crear<TApoyo>(Arbol.Agregar(R, codigoApoyo));
    P1->SetPosicion(0, Vector(0, 0));
    J->SetPosicion(0, PJ);
    P2->SetPosicion(0, Vector(6, 0));
    L1->PuntoCdg = P1;
    L2->PuntoCdg = J;
    J->FuerzaExterna = Vector(0, -10);
    for (TEntidad* E :
         {static_cast<TEntidad*>(P1), static_cast<TEntidad*>(J), static_cast<TEntidad*>(P2),
          static_cast<TEntidad*>(L1), static_cast<TEntidad*>(L2)})
      E->ReiniciarPosicion(0, false);
  }
  ~TGrupoRRR() {
    Contenedor.AsociarArbol(Arbol);
    Arbol.Vaciar();
  }
  template <typename T>
  T* Crear(TNodoArbol* N) {
    T* E = Contenedor.Crear<T>(0, N);
    N->SetDatos(E);
    return E;
  }
};

}  // namespace

TEST_F(Grupos, RRRForcesFromTheEntities) {
  // Two massless links from (0, 0) and (6, 0) pinned at J = (3, 4), the load
  // (0, -10) at J: each link a two-force member, 1.25 times its vector.
  TGrupoRRR M(Vector(3, 4));
  TVector F1, FJ1, FJ2, F2;
  FuerzasRRR(0, *M.P1, *M.P2, *M.J, *M.L1, *M.L2, F1, FJ1, FJ2, F2);
  EsperarVector(F1, Vector(3.75, 5));
  EsperarVector(FJ1, Vector(-3.75, -5));
  EsperarVector(FJ2, Vector(3.75, -5));
  EsperarVector(F2, Vector(-3.75, 5));

  // The group operation stores them in the links and passes them to the points.
  M.Grupo->FuerzasGrupoRRR(0, *M.P1, *M.P2, *M.J, *M.L1, *M.L2);
  EsperarVector(M.L1->GetFuerzaEnlace(0), Vector(3.75, 5));
  EXPECT_EQ(M.L1->GetEntidadEnlace(), M.P1);
  EsperarVector(M.L1->GetFuerzaExtremo(0), Vector(-3.75, -5));
  EXPECT_EQ(M.L1->GetEntidadEnlaceExtremo(), M.J);
  EsperarVector(M.L2->GetFuerzaEnlace(0), Vector(3.75, -5));
  EXPECT_EQ(M.L2->GetEntidadEnlace(), M.J);
  EsperarVector(M.L2->GetFuerzaExtremo(0), Vector(-3.75, 5));
  EXPECT_EQ(M.L2->GetEntidadEnlaceExtremo(), M.P2);
  EsperarVector(M.P1->GetReaccion(0), Vector(3.75, 5));
  EsperarVector(M.P2->GetReaccion(0), Vector(-3.75, 5));
  // The pin: its load against what the two links took.
  EsperarVector(M.J->GetFuerza(0), Vector(0, 10));
  EXPECT_TRUE(M.J->GetDinamicaValida(0));
  EXPECT_EQ(M.J->GetNumeroEslabonesCarga(), 2);
  EXPECT_TRUE(M.L1->GetDinamicaValida(0));

  // Aligned joints: no solution, zero forces, the pin's load left to the second link.
  TGrupoRRR N(Vector(3, 0));
  FuerzasRRR(0, *N.P1, *N.P2, *N.J, *N.L1, *N.L2, F1, FJ1, FJ2, F2);
  EsperarVector(F1, Vector(0, 0), 0);
  EsperarVector(FJ1, Vector(0, 0), 0);
  EsperarVector(F2, Vector(0, 0), 0);
  EsperarVector(FJ2, Vector(0, -10), 0);
}

TEST_F(Grupos, RRPForcesFromTheEntities) {
  // A massless link from the crank pin to J = (8, 0), a slider at J on a
  // guide at 0 deg, the load (-100, 0) at J. The link is a two-force member
  // along J - A = (6.5, -2.598...), so its x component 100 fixes the normal
  // 100 * 2.598076211 / 6.5 = 39.970403252.
  TContenedorEntidades Contenedor;
  TArbolMecanismo Arbol;
  Contenedor.AsociarArbol(Arbol);
  TNodoArbol* R = Arbol.Agregar(nullptr, codigoMecBielaManivela);
  TNodoArbol* NA = Arbol.Agregar(R, codigoPuntoExtremo);
  TNodoArbol* NL = Arbol.Agregar(NA, codigoBarra);
  TNodoArbol* NJ = Arbol.Agregar(R, codigoPuntoExtremo);
  TNodoArbol* NS = Arbol.Agregar(NJ, codigoDeslizaderaMovil);
  auto* Grupo = Contenedor.Crear<TGrupoPrueba>(0, R);
  auto* A = Contenedor.Crear<TPuntoExtremo>(0, NA);
  auto* L = Contenedor.Crear<TBarra>(0, NL);
  auto* J = Contenedor.Crear<TPuntoExtremo>(0, NJ);
  auto* S = Contenedor.Crear<TDeslizaderaMovilLin>(0, NS);
  for (auto [N, E] :
       {std::pair<TNodoArbol*, TEntidad*>{R, Grupo}, {NA, A}, {NL, L}, {NJ, J}, {NS, S}})
    N->SetDatos(E);
  Pin(*A);
  J->SetPosicion(0, Vector(8, 0));
  L->PuntoCdg = A;
  S->PuntoCdg = J;
  J->FuerzaExterna = Vector(-100, 0);
  for (TEntidad* E : {static_cast<TEntidad*>(A), static_cast<TEntidad*>(J),
                      static_cast<TEntidad*>(L), static_cast<TEntidad*>(S)})
    E->ReiniciarPosicion(0, false);
  const Real Nr = 100 * 2.598076211353316L / 6.5L;
  TVector F1, FJ1, FJ2, N, D;
  FuerzasRRP(0, *A, *J, *L, *S, F1, FJ1, FJ2, N, D);
  EsperarVector(F1, Vector(100, -Nr), 1e-9L);
  EsperarVector(FJ1, Vector(-100, Nr), 1e-9L);
  EsperarVector(FJ2, Vector(0, -Nr), 1e-9L);
  EsperarVector(N, Vector(0, Nr), 1e-9L);
  EsperarVector(D, Vector(0, 0), 1e-9L);
  EXPECT_NEAR(static_cast<double>(Nr), 39.970403252, 1e-9);

  Grupo->FuerzasGrupoRRP(0, *A, *J, *L, *S, *S);
  EsperarVector(S->GetFuerzaEnlaceGuia(0), Vector(0, Nr), 1e-9L);
  EsperarVector(S->GetPuntoAplicacionGuia(0), Vector(0, 0), 1e-9L);
  EsperarVector(L->GetFuerzaEnlace(0), Vector(100, -Nr), 1e-9L);
  EXPECT_EQ(L->GetEntidadEnlace(), A);
  EsperarVector(L->GetFuerzaExtremo(0), Vector(-100, Nr), 1e-9L);
  EsperarVector(A->GetFuerza(0), Vector(-100, Nr), 1e-9L);
  // The pin's resultant: minus what the link and the slider took.
  EsperarVector(J->GetFuerza(0), Vector(100, 0), 1e-9L);
  Arbol.Vaciar();
}

TEST_F(Grupos, RPRForcesReachTheGuideBarsEnd) {
  // A massless guide bar pinned at (0, 0) along x with an external moment 8,
  // a massless slider pinned at (4, 0): the guide pushes the slider with
  // N = 8 / 4 = 2 across the guide, at the pin (D = 0).
  TContenedorEntidades Contenedor;
  TArbolMecanismo Arbol;
  Contenedor.AsociarArbol(Arbol);
  TNodoArbol* R = Arbol.Agregar(nullptr, codigoMecDeslizadera);
  TNodoArbol* NO = Arbol.Agregar(R, codigoApoyo);
  TNodoArbol* NG = Arbol.Agregar(NO, codigoBarra);
  TNodoArbol* NP = Arbol.Agregar(R, codigoPuntoExtremo);
  TNodoArbol* NS = Arbol.Agregar(NP, codigoDeslizaderaMovil);
  auto* Grupo = Contenedor.Crear<TGrupoPrueba>(0, R);
  auto* O = Contenedor.Crear<TApoyo>(0, NO);
  auto* Guia = Contenedor.Crear<TBarra>(0, NG);
  auto* P = Contenedor.Crear<TPuntoExtremo>(0, NP);
  auto* S = Contenedor.Crear<TDeslizaderaMovilLin>(0, NS);
  for (auto [N, E] :
       {std::pair<TNodoArbol*, TEntidad*>{R, Grupo}, {NO, O}, {NG, Guia}, {NP, P}, {NS, S}})
    N->SetDatos(E);
  P->SetPosicion(0, Vector(4, 0));
  Guia->SetLongitud(10);
  Guia->MomentoExterno = 8;
  Guia->PuntoCdg = O;
  S->PuntoCdg = P;
  for (TEntidad* E :
       {static_cast<TEntidad*>(P), static_cast<TEntidad*>(Guia), static_cast<TEntidad*>(S)})
    E->ReiniciarPosicion(0, false);
  O->ReiniciarPosicion(0, true);
  Grupo->FuerzasGrupoRPR(0, *O, *P, *Guia, *S);
  EsperarVector(S->GetFuerzaEnlaceGuia(0), Vector(0, 2));
  EsperarVector(S->GetPuntoAplicacionGuia(0), Vector(0, 0));
  EsperarVector(Guia->GetFuerzaEnlace(0), Vector(0, 2));
  EXPECT_EQ(Guia->GetEntidadEnlace(), O);
  // The slider's reaction on the guide goes to the bar's end joint, with the slider as partner.
  EsperarVector(Guia->GetFuerzaExtremo(0), Vector(0, -2));
  EXPECT_EQ(Guia->GetEntidadEnlaceExtremo(), S);
  EXPECT_TRUE(Guia->ExtremoEsDeslizadera);
  EsperarVector(S->GetFuerzaEnlace(0), Vector(0, -2));
  EXPECT_EQ(S->GetEntidadEnlace(), P);
  EsperarVector(O->GetReaccion(0), Vector(0, 2));
  EsperarVector(P->GetFuerza(0), Vector(0, 2));
  Arbol.Vaciar();
}

TEST_F(Grupos, BaseAnswers) {
  TGrupoPrueba& B = G;
  // What every group shares, before a concrete class answers.
  TMecanismo& M = B;
  EXPECT_FALSE(M.Cruzado);
  EXPECT_TRUE(M.VectoresLazoVisibles);
  EXPECT_TRUE(M.EcuacionLazoVisible);
  EXPECT_FALSE(M.Motorizable);
  EXPECT_TRUE(M.EnlacesResueltos(0));
  EXPECT_EQ(M.GetNodoEntrada(), nullptr);
  EXPECT_EQ(M.GetDeslizaderaGuiada(), nullptr);
  M.Cruzado = true;
  EXPECT_TRUE(M.GetCruzado(0));
}

TEST_F(Grupos, BlockedMarkingPassesNoValidPosition) {
  // A blocked group's own record keeps what it was told; its links get no valid position.
  TMontaje Mt;
  const TCuatroBarrasMontado F = Mt.CrearCuatroBarras();
  Mt.SetNumeroPosiciones(1);
  for (TNodoArbol* N = Mt.Arbol.GetPrimero(); N; N = N->GetSiguiente())
    if (N->GetDatos()) N->GetDatos()->ReiniciarPosicion(0, EsCodigoSinCinematica(N->GetCodigo()));
  F.Mecanismo->MarcarResuelta(0, true, true, true);
  EXPECT_TRUE(F.Mecanismo->GetBloqueada(0));
  EXPECT_TRUE(F.Mecanismo->GetPosicionValida(0));
  EXPECT_TRUE(F.Acoplador->GetBloqueada(0));
  EXPECT_FALSE(F.Acoplador->GetPosicionValida(0));
  EXPECT_FALSE(F.Manivela->GetBloqueada(0));
  EXPECT_FALSE(F.Manivela->GetPosicionValida(0));
  EXPECT_FALSE(F.Balancin->GetPosicionValida(0));
  // Its force step is skipped but counted as visited.
  F.Mecanismo->ResolverDinamica(0, F.Manivela->GetNodo());
  EXPECT_TRUE(F.Mecanismo->GetDinamicaValida(0));
  EXPECT_FALSE(F.Acoplador->GetDinamicaValida(0));
}

TEST_F(Grupos, ADyadDrivenFromItsOwnLinkCannotAssemble) {
  // Nothing solved would be reported as solved: the dyad says NoMontable.
  TMontaje Mt;
  const TCuatroBarrasMontado F = Mt.CrearCuatroBarras();
  const TDiadaMontada D = Mt.CrearDiadaFija(*F.B);
  Mt.SetNumeroPosiciones(1);
  EntidadMotora().SetNodo(D.Eslabon1->GetNodo());
  TMontaje::Motor(0, Rad(30), 1, 0);
  Mt.ResolverPosicion(0);
  EXPECT_TRUE(D.Diada->GetResuelta(0));
  EXPECT_TRUE(D.Diada->GetBloqueada(0));
  EXPECT_FALSE(D.Eslabon0->GetPosicionValida(0));
  EXPECT_TRUE(D.Diada->ResolverCinematicaInversa(0, D.Eslabon1->GetNodo(), true, true));
}

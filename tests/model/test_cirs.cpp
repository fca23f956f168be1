// Absolute and relative instant centres: the pair table of a four-bar with a
// fixed dyad, Kennedy's theorem over a whole cycle, equal angular velocities
// (no centre, or the slider's direction), one link translating, blocked and
// unsolved links, the default link lists over the registry, and requests
// outside the table.
//
// Expected centres come from the velocity fields (a body turning at w about P
// moves the point Q at w k x (Q - P)) and from Aronhold-Kennedy line
// intersections, worked out apart from the code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "EntidadesPrueba.h"
#include "MecanismosPrueba.h"
#include "UnTDeslizaderaMovilLin.h"
#include "UnCIRs.h"
#include "UnInterfacesEntidad.h"
#include "UnTListaEntidades.h"

namespace {

// Lists handed in by the test, the same for the three getters.
class TProveedorLista : public TProveedorEslabonesCIR {
 public:
  TListaEslabonesCIR Lista;
  const TListaEslabonesCIR& GetEslabones() override { return Lista; }
  const TListaEslabonesCIR& GetEslabonesCIRAbsoluto() override { return Lista; }
  const TListaEslabonesCIR& GetEslabonesCIRRelativo() override { return Lista; }

  // The fixture's links after the frame link's slot, in creation order.
  void Desde(const TMontaje& M) {
    Lista.clear();
    for (std::size_t i = 1; i < M.Eslabones.size(); ++i)
      Lista.push_back(dynamic_cast<TEslabon*>(M.Eslabones[i]));
  }
};

class CIRs : public PruebaModelo {
 protected:
  void SetUp() override {
    PruebaModelo::SetUp();
    EntidadMotora() = TEntidadMotora{};
    InstalarProveedorEslabonesCIR(nullptr);
    VaciarCIRs();
  }
  void TearDown() override {
    InstalarProveedorEslabonesCIR(nullptr);
    VaciarCIRs();
    EntidadMotora() = TEntidadMotora{};
    PruebaModelo::TearDown();
  }

  // The solve of one position with kinematics and forces, then both centre passes.
  static void Resolver(TMontaje& M, int Posicion) {
    M.ResolverPosicion(Posicion, true, true);
    CalcularCIRsAbsolutos(Posicion);
    CalcularCIRsRelativos(Posicion);
  }

  static const TCIRRelativo& Par(int I, int J, int Posicion) {
    const TCIRRelativo* C = CIRsRelativos().GetCIR(I, J, Posicion);
    if (!C) {
      ADD_FAILURE() << "no pair (" << I << ", " << J << ") at " << Posicion;
      static const TCIRRelativo Nulo{};
      return Nulo;
    }
    return *C;
  }

  // The fixed dyad on B with its pivot and both links set.
  static TDiadaMontada DiadaFija(TMontaje& M, const TCuatroBarrasMontado& F, TVector Pivote,
                                 Real Longitud) {
    TDiadaMontada D = M.CrearDiadaFija(*F.B);
    D.Pivote->SetPosicion(0, Pivote);
    D.Eslabon0->SetLongitud(Longitud);
    D.Eslabon1->SetLongitud(Longitud);
    return D;
  }

  TProveedorLista Proveedor;
};

// A pair whose centre is finite and fully computed.
void EsperarCentro(const TCIRRelativo& C, TVector Esperado, const std::string& Que) {
  SCOPED_TRACE(Que);
  EXPECT_TRUE(C.Valido);
  EXPECT_TRUE(C.Calculable);
  EXPECT_FALSE(C.EnInfinito);
  EXPECT_FALSE(C.InfinitoI);
  EXPECT_FALSE(C.InfinitoJ);
  EsperarVector(C.Posicion, Esperado, 1e-9L);
}

}  // namespace

TEST_F(CIRs, FourBarWithFixedDyadAtSixtyDegrees) {
  // O2 (0, 0), O4 (8, 0), 3, 7, 5; dyad on B to the pivot O6 (14, 2), links 6, 6.
  // Crank at 60 deg, w 10: A (1.5, 2.598076211), B (8.075217090, 4.999434207),
  // C (13.294835462, 7.958417825); w3 -2.234121254, w4 4.123634060,
  // w5 -0.493733966, w6 3.214760533 from v_B = v_A + w3 k x AB = w4 k x O4B and
  // v_C = v_B + w5 k x BC = w6 k x O6C.
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  const TDiadaMontada D = DiadaFija(M, F, Vector(14, 2), 6);
  M.SetNumeroPosiciones(1);
  Proveedor.Desde(M);
  InstalarProveedorEslabonesCIR(&Proveedor);
  DimensionarCIRs(1);
  TMontaje::Motor(0, Rad(60), 10, 0);
  Resolver(M, 0);

  // Five links: crank 0, coupler 1, rocker 2, bar 5 (3), bar 6 (4).
  ASSERT_EQ(CIRsRelativos().GetNumeroEslabones(), 5);
  EXPECT_EQ(CIRsRelativos().GetNumeroPares(), 10);
  EsperarVector(D.C->GetPosicion(0), Vector(13.294835462, 7.958417825), 1e-9L);

  // Absolute centres: the pivots; the coupler's where O2A meets O4B; bar 5's
  // where O4B meets O6C.
  EsperarVector(F.Manivela->GetCIR(0), Vector(0, 0), 1e-9L);
  EsperarVector(F.Acoplador->GetCIR(0), Vector(8.214049193, 14.227150539), 1e-9L);
  EsperarVector(F.Balancin->GetCIR(0), Vector(8, 0), 1e-9L);
  EsperarVector(D.Eslabon0->GetCIR(0), Vector(8.703425345, 46.754384439), 1e-9L);
  EsperarVector(D.Eslabon1->GetCIR(0), Vector(14, 2), 1e-9L);

  // Relative centres: the joints, then Kennedy lines. (crank, rocker) lies
  // on O2O4 and AB; (rocker, bar 6) on O4O6 and BC; (crank, bar 5) on AB and
  // the line from O2 to bar 5's centre; (crank, bar 6) on O2O6 and the line
  // through the two previous ones; (coupler, bar 6) on BC and the line from
  // the coupler's centre to O6. Coupler, rocker and bar 5 all meet at B.
  struct TCaso {
    int I, J;
    TVector Centro;
    const char* Que;
  };
  const TCaso Casos[] = {
      {0, 1, {1.5, 2.598076211}, "crank, coupler: A"},
      {0, 2, {-5.613856050, 0}, "crank, rocker"},
      {0, 3, {0.409499300, 2.199810642}, "crank, bar 5"},
      {0, 4, {-6.633022707, -0.947574672}, "crank, bar 6"},
      {1, 2, {8.075217090, 4.999434207}, "coupler, rocker: B"},
      {1, 3, {8.075217090, 4.999434207}, "coupler, bar 5: B"},
      {1, 4, {11.627675517, 7.013310613}, "coupler, bar 6"},
      {2, 3, {8.075217090, 4.999434207}, "rocker, bar 5: B"},
      {2, 4, {-13.222494235, -7.074164745}, "rocker, bar 6"},
      {3, 4, {13.294835462, 7.958417825}, "bar 5, bar 6: C"},
  };
  for (const TCaso& C : Casos) EsperarCentro(Par(C.I, C.J, 0), C.Centro, C.Que);

  // (crank, rocker) is collinear with A and B.
  const TVector A = F.A->GetPosicion(0);
  const TVector B = F.B->GetPosicion(0);
  const TVector P = Par(0, 2, 0).Posicion;
  EXPECT_NEAR(
      static_cast<double>(ProductoVectorial(VectorEntrePuntos(A, B), VectorEntrePuntos(A, P))), 0,
      1e-9);
  // Seen from each link: 5.613856050 from O2 at 180 - 60 deg from the crank;
  // 13.613856050 from O4 at 180 - 89.138043129 deg from the rocker (its origin is O4).
  EXPECT_NEAR(static_cast<double>(Par(0, 2, 0).LocalI.X), 5.613856050, 1e-9);
  EsperarAngulo(Par(0, 2, 0).LocalI.Y, 120);
  EXPECT_NEAR(static_cast<double>(Par(0, 2, 0).LocalJ.X), 13.613856050, 1e-9);
  EsperarAngulo(Par(0, 2, 0).LocalJ.Y, 90.861956871);
  // A seen from the crank: 3 along it; from the coupler, its origin point.
  EXPECT_NEAR(static_cast<double>(Par(0, 1, 0).LocalI.X), 3, 1e-9);
  EsperarAngulo(Par(0, 1, 0).LocalI.Y, 0);
  EXPECT_NEAR(static_cast<double>(Par(0, 1, 0).LocalJ.X), 0, 1e-9);
}

// The layers may reorder the links of the relative centres after a
// position was filled (the move buttons redraw without solving again): the
// record of a pair is found by its two links, seen from the first one asked.
TEST_F(CIRs, PairRecordsAreFoundByTheirLinksWhateverTheirPlaces) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  const TDiadaMontada D = DiadaFija(M, F, Vector(14, 2), 6);
  M.SetNumeroPosiciones(2);
  Proveedor.Desde(M);
  InstalarProveedorEslabonesCIR(&Proveedor);
  DimensionarCIRs(2);
  TMontaje::Motor(0, Rad(60), 10, 0);
  Resolver(M, 0);
  // The same pair, from the other side: the distances of the first test.
  const TTablaCIRs& T = CIRsRelativos();
  auto Manivela = T.BuscarCIR(F.Manivela, F.Balancin, 0);
  auto Balancin = T.BuscarCIR(F.Balancin, F.Manivela, 0);
  ASSERT_TRUE(Manivela && Balancin);
  EsperarVector(Manivela->Posicion, Vector(-5.613856050, 0), 1e-9L);
  EXPECT_NEAR(static_cast<double>(Manivela->LocalI.X), 5.613856050, 1e-9);
  EXPECT_NEAR(static_cast<double>(Manivela->LocalJ.X), 13.613856050, 1e-9);
  EXPECT_NEAR(static_cast<double>(Balancin->LocalI.X), 13.613856050, 1e-9);
  EXPECT_NEAR(static_cast<double>(Balancin->LocalJ.X), 5.613856050, 1e-9);
  // Reordered without solving: still the pair's own record.
  std::reverse(Proveedor.Lista.begin(), Proveedor.Lista.end());
  auto Otra = T.BuscarCIR(F.Manivela, D.Eslabon1, 0);
  ASSERT_TRUE(Otra);
  EsperarVector(Otra->Posicion, Vector(-6.633022707, -0.947574672), 1e-9L);
  // Position 1 filled in the new order: both positions answer by their links.
  TMontaje::Motor(1, Rad(60), 10, 0);
  Resolver(M, 1);
  EXPECT_EQ(T.GetEslabonIndice(0, 1), D.Eslabon1);
  EXPECT_EQ(T.GetEslabonIndice(0, 0), F.Manivela);
  for (int P : {0, 1}) {
    auto C = T.BuscarCIR(D.Eslabon0, D.Eslabon1, P);
    ASSERT_TRUE(C) << P;
    EsperarVector(C->Posicion, Vector(13.294835462, 7.958417825), 1e-9L);
  }
  // Nothing for a link not in the table, for a link with itself, or out of range.
  EXPECT_FALSE(T.BuscarCIR(F.Manivela, F.Manivela, 0));
  EXPECT_FALSE(T.BuscarCIR(F.Manivela, nullptr, 0));
  EXPECT_FALSE(T.BuscarCIR(F.Manivela, F.Balancin, 2));
  TEslabonPrueba Fuera(nullptr, 0, nullptr);
  EXPECT_FALSE(T.BuscarCIR(F.Manivela, &Fuera, 0));
}

TEST_F(CIRs, KennedyHoldsOverTheCycle) {
  // Positions 1..73 at 0, 5 .. 360 deg. Every three bodies among the frame
  // and the five links (the frame's centres being the absolute ones) whose
  // three centres are valid and finite are collinear. Counted independently:
  // coupler and rocker share w wherever A lies on O2O4 (0, 180, 360 deg), which
  // drops the 4 triples holding that pair: 70 * 20 + 3 * 16 = 1448. With
  // links of 5 the dyad cannot be assembled at 155 .. 275 deg (|O6 - B| > 10),
  // leaving the 4 triples of the four-bar there (2 at 180 deg):
  // 46 * 20 + 2 * 16 + 24 * 4 + 2 = 1050.
  struct TCaso {
    Real Longitud;
    int Bloqueadas;
    int Ternas;
  };
  const TCaso Casos[] = {{6, 0, 1448}, {5, 25, 1050}};
  for (const TCaso& Caso : Casos) {
    SCOPED_TRACE(static_cast<double>(Caso.Longitud));
    TMontaje M;
    const TCuatroBarrasMontado F = M.CrearCuatroBarras();
    const TDiadaMontada D = DiadaFija(M, F, Vector(14, 2), Caso.Longitud);
    M.SetNumeroPosiciones(74);
    Proveedor.Desde(M);
    InstalarProveedorEslabonesCIR(&Proveedor);
    DimensionarCIRs(74);
    for (int p = 1; p <= 73; ++p) {
      TMontaje::Motor(p, Rad(5 * (p - 1)), 10, 0);
      Resolver(M, p);
    }
    const TListaEslabonesCIR& L = Proveedor.Lista;
    // The centre of bodies a < b (0 the frame, k the link L[k - 1]) when valid and finite.
    auto Centro = [&L](int a, int b, int p, TVector& Punto) {
      if (a == 0) {
        const TEslabon& E = *L[static_cast<std::size_t>(b - 1)];
        if (!E.GetPosicionValida(p) || !E.GetCinematicaValida(p) || E.GetBloqueada(p) ||
            E.GetCIREnInfinito(p))
          return false;
        Punto = E.GetCIR(p);
        return true;
      }
      const TCIRRelativo* C = CIRsRelativos().GetCIR(a - 1, b - 1, p);
      if (!C || !C->Valido || !C->Calculable || C->EnInfinito) return false;
      Punto = C->Posicion;
      return true;
    };
    int Ternas = 0;
    int Bloqueadas = 0;
    const int Cuerpos = static_cast<int>(L.size()) + 1;
    for (int p = 1; p <= 73; ++p) {
      if (D.Eslabon0->GetBloqueada(p)) ++Bloqueadas;
      for (int a = 0; a < Cuerpos; ++a)
        for (int b = a + 1; b < Cuerpos; ++b)
          for (int c = b + 1; c < Cuerpos; ++c) {
            TVector P, Q, R;
            if (!Centro(a, b, p, P) || !Centro(a, c, p, Q) || !Centro(b, c, p, R)) continue;
            ++Ternas;
            const TVector PQ = VectorEntrePuntos(P, Q);
            const TVector PR = VectorEntrePuntos(P, R);
            const TVector QR = VectorEntrePuntos(Q, R);
            const Real Escala = std::max({ProductoEscalar(PQ, PQ), ProductoEscalar(PR, PR),
                                          ProductoEscalar(QR, QR), Real{1}});
            EXPECT_LE(std::fabs(ProductoVectorial(PQ, PR)), 1e-9L * Escala)
                << "bodies " << a << " " << b << " " << c << " at " << 5 * (p - 1) << " deg";
          }
    }
    EXPECT_EQ(Bloqueadas, Caso.Bloqueadas);
    EXPECT_EQ(Ternas, Caso.Ternas);
  }
}

TEST_F(CIRs, DefaultFourBarAtZeroDegrees) {
  // A (3, 0) lies on O2O4: the coupler's centre is where that line meets O4B,
  // O4 itself. Coupler and rocker both turn about O4 at -6 (v_A = 30 up
  // = w3 (A - O4) turned, w3 = 30 / -5), as one body: no relative centre.
  // The crank's pairs: (w' P' - 10 O2) / (w' - 10) with P' = O4, w' = -6 gives
  // (-6 (8, 0)) / -16 = (3, 0) = A for both.
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  M.SetNumeroPosiciones(1);
  Proveedor.Desde(M);
  InstalarProveedorEslabonesCIR(&Proveedor);
  DimensionarCIRs(1);
  TMontaje::Motor(0, 0, 10, 0);
  Resolver(M, 0);

  ASSERT_EQ(CIRsRelativos().GetNumeroPares(), 3);
  EXPECT_FALSE(F.Acoplador->GetCIREnInfinito(0));
  EsperarVector(F.Acoplador->GetCIR(0), Vector(8, 0), 1e-9L);
  EXPECT_NEAR(static_cast<double>(F.Acoplador->GetVelocidadAngular(0)), -6, 1e-9);
  EXPECT_NEAR(static_cast<double>(F.Balancin->GetVelocidadAngular(0)), -6, 1e-9);
  EsperarCentro(Par(0, 1, 0), Vector(3, 0), "crank, coupler");
  EsperarCentro(Par(0, 2, 0), Vector(3, 0), "crank, rocker");
  const TCIRRelativo& CR = Par(1, 2, 0);
  EXPECT_FALSE(CR.Valido);
  EXPECT_TRUE(CR.Calculable);
  EXPECT_FALSE(CR.EnInfinito);
}

TEST_F(CIRs, ParallelogramHasATranslatingCoupler) {
  // 3, 8, 3 on a frame of 8, crank at 60 deg, w 10: A (1.5, 2.598076211),
  // B (9.5, 2.598076211); the coupler translates with v_A = 30 (-sin 60, cos 60),
  // at 150 deg, so its centre lies at infinity across it, at 240 deg. The
  // crank's point moving with v_A is A, O2 + (v.y, -v.x) / 10; the rocker's
  // is O4 + (v.y, -v.x) / 10 = B. Crank and rocker both turn at 10.
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  M.SetNumeroPosiciones(1);
  F.O4->SetPosicion(0, Vector(8, 0));
  F.Manivela->SetLongitud(3);
  F.Acoplador->SetLongitud(8);
  F.Balancin->SetLongitud(3);
  Proveedor.Desde(M);
  InstalarProveedorEslabonesCIR(&Proveedor);
  DimensionarCIRs(1);
  TMontaje::Motor(0, Rad(60), 10, 0);
  Resolver(M, 0);

  EXPECT_TRUE(F.Acoplador->GetCIREnInfinito(0));
  EXPECT_NEAR(static_cast<double>(F.Acoplador->GetCIRLocal(0).X), 0, 1e-9);
  EsperarAngulo(F.Acoplador->GetCIRLocal(0).Y, 240);

  const TCIRRelativo& MA = Par(0, 1, 0);
  EXPECT_TRUE(MA.Valido);
  EXPECT_TRUE(MA.Calculable);
  EXPECT_FALSE(MA.EnInfinito);
  EXPECT_FALSE(MA.InfinitoI);
  EXPECT_TRUE(MA.InfinitoJ);
  EsperarVector(MA.Posicion, Vector(1.5, 2.598076211), 1e-9L);
  EXPECT_NEAR(static_cast<double>(MA.LocalI.X), 3, 1e-9);  // along the crank
  EsperarAngulo(MA.LocalI.Y, 0);
  EXPECT_NEAR(static_cast<double>(MA.LocalJ.X), 0, 1e-9);  // the coupler's origin point

  const TCIRRelativo& AB = Par(1, 2, 0);
  EXPECT_TRUE(AB.Valido);
  EXPECT_TRUE(AB.Calculable);
  EXPECT_FALSE(AB.EnInfinito);
  EXPECT_TRUE(AB.InfinitoI);
  EXPECT_FALSE(AB.InfinitoJ);
  EsperarVector(AB.Posicion, Vector(9.5, 2.598076211), 1e-9L);
  EXPECT_NEAR(static_cast<double>(AB.LocalI.X), 8, 1e-9);  // along the coupler from A
  EsperarAngulo(AB.LocalI.Y, 0);
  EXPECT_NEAR(static_cast<double>(AB.LocalJ.X), 3, 1e-9);  // along the rocker from O4
  EsperarAngulo(AB.LocalJ.Y, 0);

  const TCIRRelativo& MB = Par(0, 2, 0);
  EXPECT_FALSE(MB.Valido);
  EXPECT_TRUE(MB.Calculable);
}

TEST_F(CIRs, BlockedDyadLeavesItsPairsUncomputed) {
  // The dyad gets its default pivot after a solve at 60 deg, B + (8, 0) =
  // (16.075217090, 4.999434207), and links of 5. At 195 deg B is 12.926 from
  // it, beyond 5 + 5: bar 5 is blocked, bar 6 (reached through its joint) has
  // no solution but is not blocked itself. The four-bar stays solved.
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  const TDiadaMontada D = M.CrearDiadaFija(*F.B);
  M.SetNumeroPosiciones(1);
  TMontaje::Motor(0, Rad(60), 10, 0);
  M.ResolverPosicion(0, true, true);
  D.Diada->AsignarGeometriaPorDefecto();
  EsperarVector(D.Pivote->GetPosicion(0), Vector(16.075217090, 4.999434207), 1e-9L);
  D.Eslabon0->SetLongitud(5);
  D.Eslabon1->SetLongitud(5);
  Proveedor.Desde(M);
  InstalarProveedorEslabonesCIR(&Proveedor);
  DimensionarCIRs(1);
  TMontaje::Motor(0, Rad(195), 10, 0);
  Resolver(M, 0);

  ASSERT_TRUE(D.Eslabon0->GetBloqueada(0));
  ASSERT_FALSE(D.Eslabon1->GetBloqueada(0));
  for (int i = 0; i < 5; ++i)
    for (int j = i + 1; j < 5; ++j) {
      SCOPED_TRACE(std::to_string(i) + ", " + std::to_string(j));
      const TCIRRelativo& C = Par(i, j, 0);
      if (i == 3 || j == 3) {
        EXPECT_FALSE(C.Valido);
        EXPECT_FALSE(C.Calculable);
      } else if (j == 4) {
        EXPECT_TRUE(C.Valido);
        EXPECT_FALSE(C.Calculable);
      } else {
        EXPECT_TRUE(C.Valido);
        EXPECT_TRUE(C.Calculable);
      }
    }
  // A = 3 (cos 195, sin 195).
  EsperarCentro(Par(0, 1, 0), Vector(-2.897777479, -0.776457135), "crank, coupler");
}

TEST_F(CIRs, EqualAngularVelocityGivesTheSliderDirection) {
  // A guide through (0, 0) at 30 deg turning at 2, and a slider on it at
  // S = 4 e(30) running out at 3: v_S = 2 k x S + 3 e(30), so the slider turns
  // about S + (-v.y, v.x) / 2 = 1.5 e(120), the guide about its origin. Same w:
  // they translate relative to each other, across the slider, at 120 deg. A
  // second slider at (1, 5), 100 deg, also turning at 2. Two links at rest
  // have both centres at infinity: nothing further is computed.
  TArbolMecanismo Arbol;
  struct TEslabonSuelto {
    std::unique_ptr<TPuntoExtremo> Origen;
    std::unique_ptr<TEslabon> Eslabon;
  };
  std::vector<TEslabonSuelto> Eslabones;
  auto Crear = [&](bool Deslizadera, TVector O, TVector V, Real Grados, Real W) {
    TNodoArbol* NP = Arbol.Agregar(nullptr, codigoPuntoExtremo);
    TNodoArbol* NL = Arbol.Agregar(NP, codigoBarra);
    TEslabonSuelto S;
    S.Origen = std::make_unique<TPuntoExtremo>(nullptr, 1, NP);
    NP->SetDatos(S.Origen.get());
    if (Deslizadera)
      S.Eslabon = std::make_unique<TDeslizaderaMovilLin>(nullptr, 2, NL);
    else
      S.Eslabon = std::make_unique<TEslabonPrueba>(nullptr, 2, NL);
    NL->SetDatos(S.Eslabon.get());
    S.Origen->SetPosicion(0, O);
    S.Origen->SetVelocidad(0, V);
    S.Eslabon->SetAngulo(0, Rad(Grados));
    S.Eslabon->SetVelocidadAngular(0, W);
    S.Eslabon->SetPosicionValida(0, true);
    S.Eslabon->SetCinematicaValida(0, true);
    Eslabones.push_back(std::move(S));
    return Eslabones.back().Eslabon.get();
  };
  const TVector S = VectorModuloAngulo(4, Rad(30));
  const TVector VS =
      SumarVectores(MultiplicarVector(PerpendicularVector(S), 2), VectorModuloAngulo(3, Rad(30)));
  TEslabon* Guia = Crear(false, Vector(0, 0), Vector(0, 0), 30, 2);
  TEslabon* Corredera = Crear(true, S, VS, 30, 2);
  TEslabon* Otra = Crear(true, Vector(1, 5), Vector(0, 1), 100, 2);
  TEslabon* Quieto = Crear(false, Vector(2, 2), Vector(1, 0), 0, 0);
  TEslabon* QuietaCorredera = Crear(true, Vector(3, 3), Vector(1, 0), 0, 0);

  InstalarProveedorEslabonesCIR(&Proveedor);
  Proveedor.Lista = {Guia, Corredera};
  CalcularCIRsAbsolutos(0);
  EsperarVector(Guia->GetCIR(0), Vector(0, 0), 1e-15L);
  EsperarVector(Corredera->GetCIR(0), VectorModuloAngulo(1.5L, Rad(120)), 1e-15L);

  struct TCaso {
    std::vector<TEslabon*> Par;
    TVector Centro;
    Real Direccion;  // degrees
    const char* Que;
  };
  const TCaso Casos[] = {
      {{Guia, Corredera}, S, 120, "guide, slider"},
      {{Corredera, Guia}, S, 120, "slider, guide"},
      {{Corredera, Otra}, S, 120, "two sliders: the first"},
      {{Otra, Corredera}, Vector(1, 5), 190, "two sliders: the first"},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Que);
    Proveedor.Lista = C.Par;
    DimensionarCIRs(1);
    CalcularCIRsAbsolutos(0);
    CalcularCIRsRelativos(0);
    const TCIRRelativo& R = Par(0, 1, 0);
    EXPECT_TRUE(R.Valido);
    EXPECT_TRUE(R.Calculable);
    EXPECT_TRUE(R.EnInfinito);
    EXPECT_FALSE(R.InfinitoI);
    EXPECT_FALSE(R.InfinitoJ);
    EsperarVector(R.Posicion, C.Centro, 1e-15L);
    EXPECT_NEAR(static_cast<double>(R.LocalI.X), 0, 1e-15);
    EsperarAngulo(R.LocalI.Y, C.Direccion);
    EXPECT_NEAR(static_cast<double>(R.LocalJ.X), 0, 1e-15);
    EsperarAngulo(R.LocalJ.Y, C.Direccion);
  }

  Proveedor.Lista = {Quieto, QuietaCorredera};
  DimensionarCIRs(1);
  CalcularCIRsAbsolutos(0);
  CalcularCIRsRelativos(0);
  const TCIRRelativo& R = Par(0, 1, 0);
  EXPECT_TRUE(R.Valido);
  EXPECT_TRUE(R.Calculable);
  EXPECT_TRUE(R.EnInfinito);
  EXPECT_TRUE(R.InfinitoI);
  EXPECT_TRUE(R.InfinitoJ);
  EsperarVector(R.Posicion, Vector(0, 0), 0);  // the slider's rule did not run
}

TEST_F(CIRs, DefaultProviderListsTheRegisteredLinksAfterTheFrame) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  M.SetNumeroPosiciones(1);
  TMontaje::Motor(0, Rad(60), 10, 0);
  M.ResolverPosicion(0, true, true);

  TListaEntidades& Lista = ListaEntidades();
  ASSERT_EQ(Lista.GetNumeroEslabones(), 4);  // the frame link, crank, coupler, rocker
  TProveedorEslabonesCIR& P = ProveedorEslabonesCIR();
  const TListaEslabonesCIR Esperados{F.Manivela, F.Acoplador, F.Balancin};
  EXPECT_EQ(P.GetEslabones(), Esperados);
  EXPECT_EQ(P.GetEslabonesCIRAbsoluto(), Esperados);
  EXPECT_EQ(P.GetEslabonesCIRRelativo(), Esperados);

  DimensionarCIRs(1);
  ASSERT_EQ(CIRsRelativos().GetNumeroEslabones(), 3);
  CalcularCIRsAbsolutos(0);
  CalcularCIRsRelativos(0);
  EsperarVector(F.Acoplador->GetCIR(0), Vector(8.214049193, 14.227150539), 1e-9L);
  EsperarCentro(Par(0, 1, 0), Vector(1.5, 2.598076211), "crank, coupler");
  EsperarCentro(Par(0, 2, 0), Vector(-5.613856050, 0), "crank, rocker");
  EsperarCentro(Par(1, 2, 0), Vector(8.075217090, 4.999434207), "coupler, rocker");

  // Entries registered by hand, taken out again whatever the outcome: a
  // further link joins the lists on the next call, in the same storage; an
  // entity in the link list that is no link is left out.
  TBarra Otra(nullptr, 0, nullptr);
  TPuntoExtremo NoEslabon(nullptr, 0, nullptr);
  struct TRegistro {
    std::vector<TEntidad*> Agregadas;
    ~TRegistro() {
      for (TEntidad* E : Agregadas) ListaEntidades().Eliminar(E);
    }
  } Registro;
  const TListaEslabonesCIR& Relativos = P.GetEslabonesCIRRelativo();
  const auto* Datos = Relativos.data();
  EXPECT_EQ(&P.GetEslabonesCIRRelativo(), &Relativos);
  EXPECT_EQ(Relativos.data(), Datos);  // refilled, not rebuilt
  Lista.AgregarBarra(&Otra);
  Registro.Agregadas.push_back(&Otra);
  Lista.AgregarEslabon(&NoEslabon);
  Registro.Agregadas.push_back(&NoEslabon);
  EXPECT_EQ(P.GetEslabonesCIRRelativo(),
            (TListaEslabonesCIR{F.Manivela, F.Acoplador, F.Balancin, &Otra}));
  EXPECT_EQ(P.GetEslabones().size(), 4u);
  EXPECT_EQ(P.GetEslabonesCIRAbsoluto().size(), 4u);
  DimensionarCIRs(1);
  EXPECT_EQ(CIRsRelativos().GetNumeroPares(), 6);
  Lista.Eliminar(&Otra);
  EXPECT_EQ(P.GetEslabonesCIRRelativo(), Esperados);
}

TEST_F(CIRs, RequestsOutsideTheTableWriteNothing) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  DiadaFija(M, F, Vector(14, 2), 6);
  M.SetNumeroPosiciones(3);
  Proveedor.Desde(M);
  const TListaEslabonesCIR Cinco = Proveedor.Lista;
  InstalarProveedorEslabonesCIR(&Proveedor);

  // Sized for the first three links and one position; the list then grows.
  Proveedor.Lista.resize(3);
  DimensionarCIRs(1);
  Proveedor.Lista = Cinco;
  for (int p : {0, 1, 2}) {
    TMontaje::Motor(p, Rad(60), 10, 0);
    Resolver(M, p);
  }
  CalcularCIRsRelativos(-1);
  TTablaCIRs& T = CIRsRelativos();
  EXPECT_EQ(T.GetNumeroEslabones(), 3);
  EXPECT_EQ(T.GetNumeroPosiciones(), 1);
  EsperarCentro(Par(0, 1, 0), Vector(1.5, 2.598076211), "crank, coupler");
  EsperarCentro(Par(1, 2, 0), Vector(8.075217090, 4.999434207), "coupler, rocker");
  for (auto [I, J, Posicion] :
       {std::tuple{0, 3, 0}, std::tuple{2, 4, 0}, std::tuple{0, 1, 1}, std::tuple{0, 1, -1},
        std::tuple{1, 0, 0}, std::tuple{1, 1, 0}, std::tuple{-1, 1, 0}})
    EXPECT_EQ(T.GetCIR(I, J, Posicion), nullptr) << I << " " << J << " " << Posicion;

  // Resizing discards what was there; emptying leaves nothing.
  DimensionarCIRs(3);
  EXPECT_EQ(T.GetNumeroPares(), 10);
  EXPECT_FALSE(Par(0, 1, 0).Valido);
  EXPECT_FALSE(Par(0, 1, 0).Calculable);
  VaciarCIRs();
  EXPECT_EQ(T.GetNumeroEslabones(), 0);
  EXPECT_EQ(T.GetNumeroPares(), 0);
  EXPECT_EQ(T.GetCIR(0, 1, 0), nullptr);
  CalcularCIRsRelativos(0);
}

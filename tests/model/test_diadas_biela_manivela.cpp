// The crank-slider dyads (26, 27, 32): their subtrees and node tables, the
// default geometry of a new dyad, the stroke of a slider on another group's
// link, and the force chain against energy over whole cycles.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "DiadasDeslizaderaPrueba.h"
#include "PruebaMecanismosGuia.h"

namespace {

using DiadasBielaManivela = PruebaMecanismosGuia;

// The codes of a subtree below its root, depth first.
std::vector<int> CodigosSubarbol(const TNodoArbol* R) {
  std::vector<int> C;
  std::function<void(const TNodoArbol*)> Visitar = [&](const TNodoArbol* N) {
    for (const TNodoArbol* H = N->GetPrimerHijo(); H; H = H->GetSiguienteHermano()) {
      C.push_back(H->GetCodigo());
      Visitar(H);
    }
  };
  Visitar(R);
  return C;
}

// The codes of the children of N.
std::vector<int> CodigosHijos(const TNodoArbol* N) {
  std::vector<int> C;
  for (const TNodoArbol* H = N->GetPrimerHijo(); H; H = H->GetSiguienteHermano())
    C.push_back(H->GetCodigo());
  return C;
}

}  // namespace

TEST_F(DiadasBielaManivela, SubtreesNodeTablesAndBackReferences) {
  struct TCaso {
    int Codigo;
    std::vector<int> Codigos;
  };
  const TCaso Casos[] = {
      {codigoDiadaBielaDeslizanteFija, {12, 3, 13, 5, 14, 8, 4}},
      {codigoDiadaBielaManivelaFija, {15, 3, 13, 5, 14, 8, 7, 11}},
      {codigoDiadaBielaManivelaMovil, {15, 3, 13, 5, 14, 8, 4}},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    TMontaje M;
    TCuatroBarrasMontado F = M.CrearCuatroBarras();
    const std::vector<int> HijosA = CodigosHijos(F.A->GetNodo());
    const std::vector<int> HijosAcoplador = CodigosHijos(F.Acoplador->GetNodo());
    const std::vector<int> HijosBalancin = CodigosHijos(F.Balancin->GetNodo());
    TDiadaBielaManivelaMontada Dy =
        C.Codigo == codigoDiadaBielaDeslizanteFija
            ? CrearDiadaBielaManivela(M, C.Codigo, *F.Acoplador)
        : C.Codigo == codigoDiadaBielaManivelaFija
            ? CrearDiadaBielaManivela(M, C.Codigo, *F.A)
            // A link first: the factory puts the point on A.
            : CrearDiadaBielaManivela(M, C.Codigo, *F.Balancin, F.A);
    TNodoArbol* R = Dy.Diada->GetNodo();
    EXPECT_EQ(CodigosSubarbol(R), C.Codigos);
    const auto Hijo = [R](int i) { return R->GetHijo(i); };
    const auto Primero = [R](int i) { return R->GetHijo(i)->GetPrimerHijo(); };
    EXPECT_EQ(Dy.Diada->GetNodoPunto(0), Hijo(0));
    EXPECT_EQ(Dy.Diada->GetNodoPunto(1), nullptr);
    EXPECT_EQ(Dy.Diada->GetNodoArticulacion(0), Hijo(1));
    EXPECT_EQ(Dy.Diada->GetNodoArticulacion(1), Hijo(2));
    EXPECT_EQ(Dy.Diada->GetNodoArticulacion(2),
              Dy.P ? Dy.P->GetNodo() : nullptr);
    EXPECT_EQ(Dy.Diada->GetNodoArticulacion(3), nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Dy.Diada->GetNodoEslabon(i), Primero(i)) << i;
    EXPECT_EQ(Dy.Diada->GetNodoEslabon(3), nullptr);
    EXPECT_EQ(Dy.Diada->GetNodoDeslizadera(), Primero(2));
    // The reference nodes hold the attachments; the back-references sit under them.
    const int Atras = C.Codigo + 14;
    const TNodoArbol* Guia = Primero(2)->GetPrimerHijo();
    if (C.Codigo == codigoDiadaBielaDeslizanteFija) {
      EXPECT_EQ(Guia->GetDatos(), F.Acoplador);
      std::vector<int> Esperados = HijosAcoplador;
      Esperados.push_back(Atras);
      EXPECT_EQ(CodigosHijos(F.Acoplador->GetNodo()), Esperados);
      EXPECT_EQ(Dy.Diada->GetNodoReferencia(), Hijo(0));
      EXPECT_EQ(Dy.Diada->GetDeslizaderaGuiada(), Dy.Deslizadera);
    } else {
      EXPECT_EQ(Hijo(0)->GetDatos(), F.A);
      std::vector<int> Esperados = HijosA;
      Esperados.push_back(Atras);
      EXPECT_EQ(CodigosHijos(F.A->GetNodo()), Esperados);
    }
    if (C.Codigo == codigoDiadaBielaManivelaFija) {
      EXPECT_EQ(Dy.Diada->GetNodoReferencia(), Dy.P->GetNodo());
      EXPECT_EQ(Dy.Diada->GetDeslizaderaGuiada(), nullptr);
      // Motorisable, yet never a motor: a dyad's slider.
      EXPECT_TRUE(Dy.Corredera->Motorizable);
      EXPECT_FALSE(EsNodoMotorizable(Dy.Corredera->GetNodo()));
      EXPECT_EQ(Dy.Diada->GetEntidadEnlaceB(), nullptr);
    }
    if (C.Codigo == codigoDiadaBielaManivelaMovil) {
      EXPECT_EQ(Guia->GetDatos(), F.Balancin);
      EXPECT_EQ(Dy.Diada->GetEntidadEnlaceA(), F.A);
      EXPECT_EQ(Dy.Diada->GetEntidadEnlaceB(), F.Balancin);
      std::vector<int> Esperados = HijosBalancin;
      Esperados.push_back(Atras);
      EXPECT_EQ(CodigosHijos(F.Balancin->GetNodo()), Esperados);
      EXPECT_EQ(Dy.Diada->GetNodoReferencia(), nullptr);
      EXPECT_EQ(Dy.Diada->GetDeslizaderaGuiada(), Dy.Deslizadera);
      EXPECT_FALSE(Dy.Corredera->Motorizable);
    }
    // Null eccentricities; B' numbered after B.
    EXPECT_TRUE(Dy.Excentricidad->Nula);
    EXPECT_EQ(Dy.B1->GetNombre(), Dy.B->GetNombre() + "'");
  }
}

TEST_F(DiadasBielaManivela, NamesAndTypesOfAFixedDyadOnB) {
  TMontaje M;
  TCuatroBarrasMontado F = M.CrearCuatroBarras();
  TDiadaBielaManivelaMontada Dy = CrearDiadaBielaManivela(M, codigoDiadaBielaManivelaFija, *F.B);
  const std::vector<std::string> Esperados = {
      "Dda. Biela Manivela Fija 1", "Barra 5",          "Punto C",          "Excentricidad Ex6",
      "Punto C'",                   "Deslizadera 6",    "Recta de Apoyo R1", "Punto Fijo F1"};
  std::vector<std::string> Nombres;
  for (TEntidad* E : std::vector<TEntidad*>{Dy.Diada, Dy.Barra, Dy.B, Dy.Excentricidad, Dy.B1,
                                            Dy.Corredera, Dy.Recta, Dy.P})
    Nombres.push_back(E->GetNombreCompleto());
  EXPECT_EQ(Nombres, Esperados);
  TDiadaBielaManivelaMontada R = CrearDiadaBielaManivela(M, codigoDiadaBielaDeslizanteFija, *F.Balancin);
  // The same display name, different file types.
  EXPECT_EQ(R.Diada->GetNombreTipo(), Dy.Diada->GetNombreTipo());
  EXPECT_EQ(NombreTipoEntidad(Dy.Diada->GetTipoEntidad()), "Diada Biela Manivela Fija");
  EXPECT_EQ(NombreTipoEntidad(R.Diada->GetTipoEntidad()), "Diada Biela Manivela Fija 2");
  EXPECT_EQ(NombreTipoEntidad(28), "Diada Biela Manivela Movil");
}

// On a point at (2, 1): the default four-bar moved by (-1, 1), crank at 0.
TEST_F(DiadasBielaManivela, FixedCrankSliderDefaultsOnAPoint) {
  TMontaje M;
  TCuatroBarrasMontado F = M.CrearCuatroBarras();
  F.O2->SetPosicion(0, Vector(-1, 1));
  F.O4->SetPosicion(0, Vector(7, 1));
  M.SetNumeroPosiciones(1);
  TMontaje::Motor(0, 0, 10, 0);
  M.ResolverPosicion(0, true, false);
  EsperarVector(F.A->GetPosicion(0), Vector(2, 1), 1e-12L);
  TDiadaBielaManivelaMontada Dy = CrearDiadaBielaManivela(M, codigoDiadaBielaManivelaFija, *F.A);
  EsperarVector(Dy.P->GetPosicion(0), Vector(-1, 1));
  EXPECT_FALSE(Dy.Recta->LimitarCarrera);
  EXPECT_NEAR(D(Dy.Recta->GetAngulo(0)), 0, 1e-12);
  EXPECT_NEAR(D(Dy.Barra->GetLongitud()), 4.5, 1e-12);
  EXPECT_EQ(Dy.Excentricidad->GetLongitud(), 0);
  M.ResolverPosicion(0, true, false);
  ASSERT_FALSE(Dy.Diada->GetBloqueada(0));
  // |(-1 + S, 1) - (2, 1)| = 4.5 on the forward branch: S = 7.5, the bar along x.
  EXPECT_NEAR(D(Dy.Deslizadera->GetPosicionRelativa(0)), 7.5, 1e-9);
  EXPECT_NEAR(D(NormalizarAnguloSimetrico(Dy.Barra->GetAngulo(0))), 0, 1e-9);
  EsperarVector(Dy.B->GetPosicion(0), Vector(6.5, 1), 1e-9L);
}

// On the coupler of the default four-bar at 0: A (3, 0), the coupler at
// acos(0.7) (sides 7, 5 and 5), so O (-5, 0) and |A + S u - O| = 12 gives
// S^2 + 11.2 S - 80 = 0.
TEST_F(DiadasBielaManivela, SlidingRodDefaultsOnTheCoupler) {
  TMontaje M;
  TCuatroBarrasMontado F = M.CrearCuatroBarras();
  M.SetNumeroPosiciones(1);
  TMontaje::Motor(0, 0, 10, 0);
  M.ResolverPosicion(0, true, false);
  TDiadaBielaManivelaMontada Dy =
      CrearDiadaBielaManivela(M, codigoDiadaBielaDeslizanteFija, *F.Acoplador);
  EsperarVector(Dy.Origen->GetPosicion(0), Vector(-5, 0));
  EXPECT_NEAR(D(Dy.Barra->GetLongitud()), 12, 1e-12);
  M.ResolverPosicion(0, true, false);
  ASSERT_FALSE(Dy.Diada->GetBloqueada(0));
  const Real S = (-11.2L + std::sqrt(11.2L * 11.2L + 320)) / 2;
  EXPECT_NEAR(D(Dy.Deslizadera->GetPosicionRelativa(0)), D(S), 1e-9);
  EXPECT_NEAR(D(S), 4.952724767, 1e-9);
  const TVector Bp = Vector(3 + 0.7L * S, std::sqrt(1 - 0.49L) * S);
  EsperarVector(Dy.B->GetPosicion(0), Bp, 1e-9L);
  EXPECT_NEAR(D(Dy.Barra->GetAngulo(0)), D(Rad(17.142311770L)), 1e-9);
}

// A bar that misses its guide link runs to the link's middle, in the
// assembly mode whose root that is. On the default four-bar at 0 (A (3, 0),
// the coupler at acos(0.7)): the sliding rod on the crank has O (-8, 0) on
// the crank's line behind O2, so the bar 8 + 3/2 puts the slider at 3/2,
// uncrossed; the moving dyad from B on the coupler (B at the coupler's far
// end, 7 from A) and from A on the crank (3 from O2) runs back along its
// guide: bars 7/2 and 3/2, crossed, the slider at the middle.
TEST_F(DiadasBielaManivela, ABarThatMissesItsGuideLinkReachesItsMiddle) {
  using TF = TCuatroBarrasMontado;
  struct TCaso {
    const char* Nombre;
    int Codigo;
    TBarra* TF::*Guia;
    TPuntoExtremo* TF::*Punto;  // the moving dyad's
    Real Barra, S;
    bool Cruzado;
  };
  const TCaso Casos[] = {
      {"sliding rod on the crank", codigoDiadaBielaDeslizanteFija, &TF::Manivela, nullptr, 9.5, 1.5,
       false},
      {"moving dyad from B on the coupler", codigoDiadaBielaManivelaMovil, &TF::Acoplador, &TF::B,
       3.5, 3.5, true},
      {"moving dyad from A on the crank", codigoDiadaBielaManivelaMovil, &TF::Manivela, &TF::A, 1.5,
       1.5, true},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nombre);
    TMontaje M;
    TF F = M.CrearCuatroBarras();
    M.SetNumeroPosiciones(1);
    TMontaje::Motor(0, 0, 10, 0);
    M.ResolverPosicion(0, true, false);
    TDiadaBielaManivelaMontada Dy =
        CrearDiadaBielaManivela(M, C.Codigo, *(F.*C.Guia), C.Punto ? F.*C.Punto : nullptr);
    if (!C.Punto) EsperarVector(Dy.Origen->GetPosicion(0), Vector(-8, 0));
    EXPECT_NEAR(D(Dy.Barra->GetLongitud()), D(C.Barra), 1e-12);
    EXPECT_EQ(Dy.Diada->Cruzado, C.Cruzado);
    M.ResolverPosicion(0, true, false);
    ASSERT_FALSE(Dy.Diada->GetBloqueada(0));
    EXPECT_NEAR(D(Dy.Deslizadera->GetPosicionRelativa(0)), D(C.S), 1e-9);
  }
}

// The moving dyad from B of the default four-bar with the crank at 180 as
// its guide (from O2 towards A (-3, 0)): B lies 145/22 from A towards O4 (8,
// 0) at height sqrt(49 - (145/22)^2), so the bar L puts the slider at
// S = (3 - 145/22) + sqrt(L^2 - B.y^2) (the bar pointing along the guide),
// and the stroke is [0, 3].
TEST_F(DiadasBielaManivela, MovingDyadStaysOnItsGuideLink) {
  struct TCaso {
    Real S;
    bool Montable;
  };
  const TCaso Casos[] = {{3, true}, {3 + 1e-9L, false}, {-1e-12L, false}, {1.5, true}, {0, true}};
  const Real X = 145.0L / 22;
  const TVector B = Vector(X - 3, std::sqrt(49 - X * X));
  const Real c = 3 - X;
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(D(C.S));
    TMontaje M;
    TCuatroBarrasMontado F = M.CrearCuatroBarras();
    M.SetNumeroPosiciones(1);
    TMontaje::Motor(0, Pi, 10, 0);
    TDiadaBielaManivelaMontada Dy =
        CrearDiadaBielaManivela(M, codigoDiadaBielaManivelaMovil, *F.B, F.Manivela);
    Dy.Barra->SetLongitud(std::sqrt((C.S - c) * (C.S - c) + B.Y * B.Y));
    M.ResolverPosicion(0, true, false);
    ASSERT_FALSE(F.Mecanismo->GetBloqueada(0));
    EsperarVector(F.B->GetPosicion(0), B, 1e-9L);
    EXPECT_EQ(Dy.Diada->GetBloqueada(0), !C.Montable);
    if (C.Montable) {
      EXPECT_NEAR(D(Dy.Deslizadera->GetPosicionRelativa(0)), D(C.S), 1e-9);
      EsperarVector(Dy.B->GetPosicion(0), Vector(-C.S, 0), 1e-9L);
    }
  }
}

namespace {

// The loaded four-bar (masses, moments of inertia, external moments and
// point loads everywhere) carrying one crank-slider dyad with a loaded bar
// and slider and a load on its joint B.
struct TBancoBielaManivela {
  TMontaje M;
  TCuatroBarrasMontado F;
  TDiadaBielaManivelaMontada Dy;

  explicit TBancoBielaManivela(int Codigo) {
    F = M.CrearCuatroBarras();
    if (Codigo == codigoDiadaBielaDeslizanteFija) {
      Dy = CrearDiadaBielaManivela(M, Codigo, *F.Acoplador);
    } else if (Codigo == codigoDiadaBielaManivelaFija) {
      Dy = CrearDiadaBielaManivela(M, Codigo, *F.B);
    } else {
      Dy = CrearDiadaBielaManivela(M, Codigo, *F.A, F.Balancin);
      Dy.Barra->SetLongitud(6.8);
    }
    M.SetNumeroPosiciones(1);
    TMontaje::CargarCuatroBarras(F);
    TMontaje::CargarEslabones({{Dy.Barra, 1.2, 0.4, 1.5}, {Dy.Corredera, 0.8, 0.1, 0.5}});
    Dy.B->Masa = 0.5;
    Dy.B->FuerzaExterna = Vector(-3, -10);
  }

  bool Montado() const {
    return !F.Mecanismo->GetBloqueada(0) && !Dy.Diada->GetBloqueada(0);
  }

  // What the ground supplies: both pivots, and the dyad's own O or guide line.
  TVector Reacciones() const {
    TVector R = SumarVectores(F.O2->GetReaccion(0), F.O4->GetReaccion(0));
    if (Dy.Recta) return SumarVectores(R, Dy.Recta->GetReaccion(0));
    if (auto* O = dynamic_cast<const TApoyo*>(Dy.Origen))
      if (O != F.O2 && O != F.O4) return SumarVectores(R, O->GetReaccion(0));
    return R;
  }
};

}  // namespace

// Over a whole crank turn and the rocker's swing, at every position where
// the four-bar and the dyad assemble: the motor's power balances the rate of
// the kinetic energy less the loads' power, and the ground's reactions
// balance every external and inertia force.
TEST_F(DiadasBielaManivela, PowerAndForcesOverWholeCycles) {
  struct TRecorrido {
    bool Balancin;
    Real W, Alfa;
    int Desde, Hasta;
  };
  const TRecorrido Recorridos[] = {{false, 2, 1, 0, 359}, {true, 1, 0.5, 83, 155}};
  for (const int Codigo : {codigoDiadaBielaDeslizanteFija, codigoDiadaBielaManivelaFija,
                           codigoDiadaBielaManivelaMovil}) {
    for (const TRecorrido& R : Recorridos) {
      SCOPED_TRACE(std::to_string(Codigo) + (R.Balancin ? " rocker" : " crank"));
      EntidadMotora() = TEntidadMotora{};
      TBancoBielaManivela B(Codigo);
      EntidadMotora().SetNodo((R.Balancin ? B.F.Balancin : B.F.Manivela)->GetNodo());
      const std::initializer_list<const TEslabon*> Eslabones = {
          B.F.Manivela, B.F.Acoplador, B.F.Balancin, B.Dy.Barra, B.Dy.Corredera};
      const std::initializer_list<const TPuntoExtremo*> Puntos = {B.F.A, B.F.B, B.Dy.B};
      int Comprobadas = 0;
      for (int g = R.Desde; g <= R.Hasta; ++g) {
        TMontaje::Motor(0, Rad(g), R.W, R.Alfa);
        B.M.ResolverPosicion(0);
        // The free guide line through P (4.9, 5.0): the bar of 4.5 reaches it
        // from B exactly while B is within 4.5 of it.
        if (B.Dy.Recta && !B.F.Mecanismo->GetBloqueada(0)) {
          EXPECT_EQ(B.Dy.Diada->GetBloqueada(0),
                    std::fabs(B.F.B->GetPosicion(0).Y - B.Dy.P->GetPosicion(0).Y) > 4.5L)
              << g;
        }
        if (!B.Montado()) continue;
        ASSERT_TRUE(B.Dy.Diada->GetDinamicaValida(0)) << g;
        Real Izquierda, Derecha, Escala;
        BalancePotencia(Eslabones, Puntos, R.W, Izquierda, Derecha, Escala);
        EXPECT_NEAR(D(Izquierda), D(Derecha), D(1e-9L * Escala)) << g;
        TVector Suma = B.Reacciones();
        const Real EscalaFuerzas = SumarCargas(Eslabones, Puntos, Suma);
        EXPECT_NEAR(D(ModuloVector(Suma)), 0, D(1e-9L * EscalaFuerzas)) << g;
        ++Comprobadas;
      }
      // Not a vacuous run: the moving dyad on the rocker's swing assembles least.
      EXPECT_GE(Comprobadas, 10);
    }
  }
}

// The loop equations on the default four-bar at 60 degrees, the null
// eccentricities writing nothing: the bar to B, the slider from its guide's
// origin ("- "), the bar's origin ("+ ", its chain from O2) and the guide's
// origin ("- "); the fixed dyad's guide origin is its own P.
TEST_F(DiadasBielaManivela, LoopEquations) {
  const std::string Mas = "+ ", Menos = MenosLazo;
  for (const int Codigo : {codigoDiadaBielaDeslizanteFija, codigoDiadaBielaManivelaFija,
                           codigoDiadaBielaManivelaMovil}) {
    SCOPED_TRACE(Codigo);
    TMontaje M;
    TCuatroBarrasMontado F = M.CrearCuatroBarras();
    TDiadaBielaManivelaMontada Dy =
        Codigo == codigoDiadaBielaDeslizanteFija
            ? CrearDiadaBielaManivela(M, Codigo, *F.Acoplador)
        : Codigo == codigoDiadaBielaManivelaFija
            ? CrearDiadaBielaManivela(M, Codigo, *F.B)
            : CrearDiadaBielaManivela(M, Codigo, *F.A, F.Balancin);
    M.SetNumeroPosiciones(1);
    TMontaje::Motor(0, Pi / 3, 10, 0);
    M.ResolverPosicion(0);
    const std::string C = Dy.B->GetNombre();
    TTerminosLazo Esperados;
    std::vector<std::string> Vectores;
    if (Codigo == codigoDiadaBielaDeslizanteFija) {
      const std::string O = Dy.Origen->GetNombre();
      Esperados = {{Mas, C + "," + O}, {Menos, C + ",A"}, {Mas, O + ",O2"}, {Menos, "A,O2"},
                   {"= ", "0"}};
      Vectores = {C + "," + O, C + ",A", O + ",O2", "A,O2", O + ",O2"};
    } else if (Codigo == codigoDiadaBielaManivelaFija) {
      const std::string P = Dy.P->GetNombre();
      Esperados = {{Mas, C + ",B"},  {Menos, C + "," + P}, {Mas, "B,O4"},
                   {Mas, "O4,O2"}, {Menos, P + ",O2"},   {"= ", "0"}};
      Vectores = {C + ",B", C + "," + P, "B,O4", "O4,O2", P + ",O2", P + ",O2"};
    } else {
      // The rocker is reversed: its origin, and the guide's, is O4.
      Esperados = {{Mas, C + ",A"}, {Menos, C + ",O4"}, {Mas, "A,O2"}, {Menos, "O4,O2"},
                   {"= ", "0"}};
      Vectores = {C + ",A", C + ",O4", "A,O2", "O4,O2"};
    }
    Lienzo.Limpiar();
    TPuntoEntero Punto{100, 300};
    Dy.Diada->DibujarEcuacionLazo(Lienzo, Punto, colorBlue);
    EXPECT_EQ(TerminosLazo(Lienzo), Esperados);
    Lienzo.Limpiar();
    Dy.Diada->DibujarVectoresLazo(Lienzo, 0, colorBlue);
    EXPECT_EQ(SubindicesVectores(Lienzo), Vectores);
  }
}

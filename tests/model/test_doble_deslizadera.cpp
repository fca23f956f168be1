// The double slider on the tree its factory builds: structure and names, the
// driving slider's stroke, positions, velocities and accelerations from
// either slider, the equilibrating force, the balance of forces and of power
// over whole strokes, and the loop display.
//
// Expected numbers come from the loop A' = P1 + s1 e(t1), B' = P2 + s2 e(t2),
// |B - A| = 7, its derivatives taken by hand, and virtual power
// (F v_motor + sum F_ext . v = 0 for a massless mechanism), never from the code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "PruebaMecanismosGuia.h"

namespace {

using DobleDeslizadera = PruebaMecanismosGuia;

}  // namespace

TEST_F(DobleDeslizadera, StructureNamesAndRoles) {
  TMontaje M;
  const TDobleDeslizaderaMontado F = CrearDobleDeslizadera(M);
  EXPECT_EQ(
      NombresArbol(M.Arbol),
      (std::vector<std::string>{"Mec. Doble Deslizadera", "Excentricidad Ex2", "Punto A'",
                                "Deslizadera 2", "Recta de Apoyo R1", "Punto Fijo F1", "Punto A",
                                "Barra 3", "Punto B", "Excentricidad Ex4", "Punto B'",
                                "Deslizadera 4", "Recta de Apoyo R2", "Punto Fijo F2"}));
  const TMecDobleDeslizadera& R = *F.Mecanismo;
  TNodoArbol* N = R.GetNodo();
  EXPECT_EQ(R.GetTipoEntidad(), 18);
  EXPECT_TRUE(R.Motorizable);
  EXPECT_FALSE(R.Cruzado);
  // The child sequence, with the reference to A first.
  std::vector<int> Codigos;
  for (TNodoArbol* H = N->GetPrimerHijo(); H; H = H->GetSiguienteHermano())
    Codigos.push_back(H->GetCodigo());
  EXPECT_EQ(Codigos, (std::vector<int>{15, 14, 13, 13, 14}));
  EXPECT_EQ(N->GetHijo(0)->GetDatos(), F.A);
  // Slider 1 drives; both sliders may.
  EXPECT_EQ(EntidadMotora().GetNodo(), F.Corredera1->GetNodo());
  const TListaMotorizables& L = EntidadMotora().GetMotorizables();
  ASSERT_EQ(L.GetNumero(), 2);
  EXPECT_EQ(L.GetEslabon(0), F.Corredera1);
  EXPECT_EQ(L.GetEslabon(1), F.Corredera2);
  EXPECT_TRUE(EsNodoMotorizable(F.Corredera1->GetNodo()));
  EXPECT_TRUE(EsNodoMotorizable(F.Corredera2->GetNodo()));
  EXPECT_FALSE(EsNodoMotorizable(F.Barra->GetNodo()));

  const TEntidad* Eslabones[] = {F.ExcentricidadA, F.Corredera1, F.Barra, F.ExcentricidadB,
                                 F.Corredera2};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(R.GetNodoEslabon(i), Eslabones[i]->GetNodo()) << i;
    EXPECT_EQ(R.BuscarNodoEslabon(i), Eslabones[i]->GetNodo()) << i;
  }
  // Joint 0 is the reference node itself; the others are the entities' nodes.
  const TNodoArbol* Articulaciones[] = {N->GetHijo(0),  F.A1->GetNodo(), F.P1->GetNodo(),
                                        F.A->GetNodo(), F.B->GetNodo(),  F.B1->GetNodo(),
                                        F.P2->GetNodo()};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(R.GetNodoArticulacion(i), Articulaciones[i]) << i;
    EXPECT_EQ(R.BuscarNodoArticulacion(i), Articulaciones[i]) << i;
  }
  EXPECT_EQ(R.GetNodoPunto(0), F.P1->GetNodo());
  EXPECT_EQ(R.BuscarNodoPunto(0), F.P1->GetNodo());
  EXPECT_EQ(R.GetNodoReferencia(), F.P1->GetNodo());
  EXPECT_EQ(R.GetNodoEntrada(), F.Corredera1->GetNodo());
  for (int i : {-1, 1, 2}) EXPECT_EQ(R.GetNodoPunto(i), nullptr) << i;
  for (int i : {-1, 5}) EXPECT_EQ(R.GetNodoEslabon(i), nullptr) << i;
  for (int i : {-1, 7}) EXPECT_EQ(R.GetNodoArticulacion(i), nullptr) << i;

  // A' and B' are named after A and B, each numbered once.
  EXPECT_EQ(F.A->NumeroExcentricos, 1);
  EXPECT_EQ(F.B->NumeroExcentricos, 1);
  F.Mecanismo->InicializarEstructura();
  EXPECT_EQ(F.A1->GetNombreCompleto(), "Punto A'");
  EXPECT_EQ(F.B1->GetNombreCompleto(), "Punto B'");

  TListaEntidad Recogidas;
  ReiniciarRecoleccion(M.Arbol);
  F.Mecanismo->Recolectar(Recogidas);
  EXPECT_EQ(Recogidas, (TListaEntidad{F.Mecanismo, F.ExcentricidadA, F.Recta1, F.P1, F.Barra,
                                      F.ExcentricidadB, F.Recta2, F.P2}));
  // Default geometry.
  EsperarVector(F.P1->GetPosicion(0), Vector(-1, 0));
  EsperarVector(F.P2->GetPosicion(0), Vector(4, 0));
  EXPECT_EQ(F.Recta1->GetAngulo(0), 0);
  EXPECT_NEAR(D(F.Recta2->GetAngulo(0)), D(Pi / 2), 1e-15);
  EXPECT_FALSE(F.Recta1->LimitarCarrera);
  EXPECT_FALSE(F.Recta2->LimitarCarrera);
  EXPECT_EQ(F.Barra->GetLongitud(), 7);
  EXPECT_TRUE(F.ExcentricidadA->Nula);
  EXPECT_TRUE(F.ExcentricidadB->Nula);
  F.ExcentricidadA->Nula = F.ExcentricidadB->Nula = false;
  EXPECT_EQ(F.ExcentricidadA->GetLongitud(), 1);
  EXPECT_EQ(F.ExcentricidadB->GetLongitud(), 1);
  F.Mecanismo->SetEstado(2);
  for (const TEntidad* E :
       {static_cast<const TEntidad*>(F.A), static_cast<const TEntidad*>(F.P1),
        static_cast<const TEntidad*>(F.Recta2), static_cast<const TEntidad*>(F.Corredera2),
        static_cast<const TEntidad*>(F.Barra)})
    EXPECT_EQ(E->GetEstado(), 2) << E->GetNombreCompleto();
}

TEST_F(DobleDeslizadera, StrokeIsAnOutputOfTheSolve) {
  // The driving slider's stroke ends where the bar stands square to the other
  // guide. Defaults, slider 1: A' on y = 0 at x = 4 -+ 7, so s1 in [-2, 12]
  // from P1 (-1, 0). Slider 2: B' on x = 4 at y = -+7 from P2 (4, 0). Both
  // eccentricities on (phase pi / 2): A = A' - (0, 1) and B = B' + (1, 0), so
  // A.x = 5 -+ 7 and s1 in [-1, 13]. Both guides at 0: no limits.
  struct TCaso {
    const char* Nombre;
    bool Excentrica, Paralelas, PorDeslizadera2;
    bool Limitada1, Limitada2;
    Real Min, Max;  // of the driving slider's guide
  };
  const TCaso Casos[] = {
      {"slider 1", false, false, false, true, false, -2, 12},
      {"slider 2", false, false, true, false, true, -7, 7},
      {"slider 1, eccentric", true, false, false, true, false, -1, 13},
      // B' = (4, s2), B = B' + (1, 0), A on y = -1: the bar is upright for s2 = -1 -+ 7.
      {"slider 2, eccentric", true, false, true, false, true, -8, 6},
      {"parallel guides", false, true, false, false, false, 0, 0},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nombre);
    TMontaje M;
    const TDobleDeslizaderaMontado F = CrearDobleDeslizadera(M, C.Excentrica);
    M.SetNumeroPosiciones(1);
    // Whatever stood in the flags before is replaced.
    F.Recta1->LimitarCarrera = !C.Limitada1;
    F.Recta2->LimitarCarrera = !C.Limitada2;
    if (C.Paralelas) F.Recta2->SetAngulo(0, 0);
    if (C.PorDeslizadera2) EntidadMotora().SetNodo(F.Corredera2->GetNodo());
    TMontaje::Motor(0, 3, 1, 0);
    M.ResolverPosicion(0);
    EXPECT_EQ(F.Recta1->LimitarCarrera, C.Limitada1);
    EXPECT_EQ(F.Recta2->LimitarCarrera, C.Limitada2);
    // The motor and the cycle read the driving slider's stroke.
    const TConsultaMotorCiclo Q = EntidadMotora().ConsultarCiclo();
    EXPECT_EQ(Q.CarreraLimitada, !C.Paralelas);
    if (C.Paralelas) continue;
    const TRecta* Guia = C.PorDeslizadera2 ? F.Recta2 : F.Recta1;
    EXPECT_NEAR(D(Guia->CarreraMin), D(C.Min), 1e-9);
    EXPECT_NEAR(D(Guia->CarreraMax), D(C.Max), 1e-9);
    EXPECT_NEAR(D(Q.CarreraInferior), D(C.Min), 1e-9);
    EXPECT_NEAR(D(Q.CarreraSuperior), D(C.Max), 1e-9);
    // A board point far along the driving guide places the motor at the stroke's end.
    const TVector Lejos = C.PorDeslizadera2 ? Vector(4, 100) : Vector(100, 0);
    EntidadMotora().SetPosicionDesdePunto(Lejos);
    EXPECT_NEAR(D(EntidadMotora().GetPosicion(0)), D(C.Max), 1e-9);
  }
}

TEST_F(DobleDeslizadera, KinematicsFromEitherSlider) {
  // Slider 1 at 3, v 1, a 0: A = (2, 0), B = (4, sqrt 45) with (B - A) . (vB
  // - vA) = 0, so vB = 2 / sqrt 45 and w = 1 / sqrt 45; the x part of aB =
  // alfa k x (B - A) - w^2 (B - A) vanishes: alfa = -2 w^2 / sqrt 45.
  const Real r45 = std::sqrt(45.0L);
  const Real w = 1 / r45;
  const Real Alfa = -2 * w * w / r45;
  {
    TMontaje M;
    const TDobleDeslizaderaMontado F = CrearDobleDeslizadera(M);
    M.SetNumeroPosiciones(1);
    TMontaje::Motor(0, 3, 1, 0);
    M.ResolverPosicion(0);
    ASSERT_FALSE(F.Mecanismo->GetBloqueada(0));
    EsperarVector(F.A->GetPosicion(0), Vector(2, 0));
    EsperarVector(F.B->GetPosicion(0), Vector(4, r45), 1e-12L);
    EsperarAngulo(F.Barra->GetAngulo(0), 73.398450401);
    EXPECT_NEAR(D(F.Deslizadera2->GetPosicionRelativa(0)), D(r45), 1e-12);
    EXPECT_NEAR(D(F.Barra->GetVelocidadAngular(0)), D(w), 1e-12);
    EXPECT_NEAR(D(F.Deslizadera2->GetVelocidadRelativa(0)), D(2 / r45), 1e-12);
    EXPECT_NEAR(D(F.Barra->GetAceleracionAngular(0)), D(Alfa), 1e-12);
    EXPECT_NEAR(D(F.Deslizadera2->GetAceleracionRelativa(0)), D(2 * Alfa - w * w * r45), 1e-12);
    EsperarVector(F.B->GetVelocidad(0), Vector(0, 2 / r45), 1e-12L);
    for (const TEntidad* E :
         {static_cast<const TEntidad*>(F.Barra), static_cast<const TEntidad*>(F.Corredera2),
          static_cast<const TEntidad*>(F.B1), static_cast<const TEntidad*>(F.A)})
      EXPECT_TRUE(E->GetCinematicaValida(0)) << E->GetNombreCompleto();
  }
  // Slider 2 at 5, v 1: B = (4, 5), A = (4 + sqrt 24, 0) open (the bar at
  // 134.4 degrees), (4 - sqrt 24, 0) crossed; (B - A) . (vB - vA) = 0 gives
  // vA = -+5 / sqrt 24.
  const Real r24 = std::sqrt(24.0L);
  for (bool Cruzado : {false, true}) {
    SCOPED_TRACE(Cruzado ? "crossed" : "open");
    TMontaje M;
    const TDobleDeslizaderaMontado F = CrearDobleDeslizadera(M);
    M.SetNumeroPosiciones(1);
    F.Mecanismo->Cruzado = Cruzado;
    EntidadMotora().SetNodo(F.Corredera2->GetNodo());
    TMontaje::Motor(0, 5, 1, 0);
    M.ResolverPosicion(0);
    ASSERT_FALSE(F.Mecanismo->GetBloqueada(0));
    EsperarVector(F.B->GetPosicion(0), Vector(4, 5));
    const Real s = Cruzado ? -1 : 1;
    EsperarVector(F.A->GetPosicion(0), Vector(4 + s * r24, 0), 1e-12L);
    EXPECT_NEAR(D(F.Deslizadera1->GetPosicionRelativa(0)), D(5 + s * r24), 1e-12);
    EXPECT_NEAR(D(F.Deslizadera1->GetVelocidadRelativa(0)), D(-s * 5 / r24), 1e-12);
    if (!Cruzado) EsperarAngulo(F.Barra->GetAngulo(0), 134.415308597);
    EXPECT_NEAR(D(DistanciaPuntos(F.A->GetPosicion(0), F.B->GetPosicion(0))), 7, 1e-12);
    EXPECT_TRUE(F.Barra->GetCinematicaValida(0));
    EXPECT_TRUE(F.A1->GetCinematicaValida(0));
  }
}

TEST_F(DobleDeslizadera, EquilibratingForceOfEitherSlider) {
  // Massless, (0, -10) at B. Slider 2 driving at 5: the bar cannot push A
  // along its horizontal guide unless it carries nothing, so slider 2 holds
  // the load: 10. Slider 1 driving at 3, v 1: F + (0, -10) . vB = 0, vB = (0,
  // 2 / sqrt 45).
  struct TCaso {
    const char* Nombre;
    bool PorDeslizadera2;
    Real s, Fuerza;
  };
  const TCaso Casos[] = {{"slider 2", true, 5, 10}, {"slider 1", false, 3, 20 / std::sqrt(45.0L)}};
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nombre);
    TMontaje M;
    const TDobleDeslizaderaMontado F = CrearDobleDeslizadera(M);
    M.SetNumeroPosiciones(1);
    F.B->FuerzaExterna = Vector(0, -10);
    if (C.PorDeslizadera2) EntidadMotora().SetNodo(F.Corredera2->GetNodo());
    TMontaje::Motor(0, C.s, 1, 0);
    M.ResolverPosicion(0);
    EXPECT_NEAR(D(EntidadMotora().GetParEquilibrante(0)), D(C.Fuerza), 1e-9);
  }
}

namespace {

struct TRecorrido {
  const char* Nombre;
  bool PorDeslizadera2, Cruzado, Excentrica;
  Real Desde, Hasta;  // inside the stroke: every position assembles
};

// Strokes: slider 1 [-2, 12], slider 2 [-7, 7]; eccentric [-1, 13] and [-8, 6].
const TRecorrido Recorridos[] = {
    {"slider 1", false, false, false, -1.9, 11.9},
    {"slider 1, crossed", false, true, false, -1.9, 11.9},
    {"slider 2", true, false, false, -6.9, 6.9},
    {"slider 2, crossed", true, true, false, -6.9, 6.9},
    {"slider 1, eccentric", false, false, true, -0.9, 12.9},
    {"slider 1, eccentric, crossed", false, true, true, -0.9, 12.9},
    {"slider 2, eccentric", true, false, true, -7.9, 5.9},
    {"slider 2, eccentric, crossed", true, true, true, -7.9, 5.9},
};

}  // namespace

TEST_F(DobleDeslizadera, PowerAndForceBalanceOverWholeStrokes) {
  // At every position: Q q' = dT/dt - sum F_ext . v - sum M_ext . w, with
  // dT/dt = sum_links (m a_G . v_G + I alfa w) + sum_points m a . v, all from
  // the solved kinematics; and the lines' reactions, the driving force along
  // its guide and the external and inertia forces sum to zero.
  const Real V = -1.5, Acel = 0.5;
  for (const TRecorrido& R : Recorridos) {
    SCOPED_TRACE(R.Nombre);
    TMontaje M;
    const TDobleDeslizaderaMontado F = CrearDobleDeslizaderaCargada(M, R.Excentrica);
    M.SetNumeroPosiciones(1);
    F.Mecanismo->Cruzado = R.Cruzado;
    if (R.PorDeslizadera2) EntidadMotora().SetNodo(F.Corredera2->GetNodo());
    const TRecta* GuiaMotor = R.PorDeslizadera2 ? F.Recta2 : F.Recta1;
    int Comprobadas = 0;
    const int Pasos = 100;
    for (int k = 0; k <= Pasos; ++k) {
      const Real q = R.Desde + (R.Hasta - R.Desde) * k / Pasos;
      TMontaje::Motor(0, q, V, Acel);
      M.ResolverPosicion(0);
      ASSERT_FALSE(F.Mecanismo->GetBloqueada(0)) << D(q);
      ASSERT_TRUE(F.Mecanismo->GetDinamicaValida(0)) << D(q);
      TVector Suma = SumarVectores(F.Recta1->GetReaccion(0), F.Recta2->GetReaccion(0));
      Suma = SumarVectores(
          Suma, VectorModuloAngulo(EntidadMotora().GetParEquilibrante(0), GuiaMotor->GetAngulo(0)));
      const std::initializer_list<const TEslabon*> Eslabones = {F.Corredera1, F.Barra,
                                                                F.Corredera2};
      const std::initializer_list<const TPuntoExtremo*> Puntos = {F.A, F.B, F.A1, F.B1};
      const Real Escala = SumarCargas(Eslabones, Puntos, Suma);
      Real Izquierda, Derecha, EscalaPotencia;
      BalancePotencia(Eslabones, Puntos, V, Izquierda, Derecha, EscalaPotencia);
      EXPECT_NEAR(D(Izquierda), D(Derecha), D(1e-9L * EscalaPotencia)) << D(q);
      EXPECT_NEAR(D(ModuloVector(Suma)), 0, D(1e-9L * Escala)) << D(q);
      ++Comprobadas;
    }
    EXPECT_EQ(Comprobadas, Pasos + 1);
  }
}

TEST_F(DobleDeslizadera, LoopEquationAndVectors) {
  TMontaje M;
  const TDobleDeslizaderaMontado F = CrearDobleDeslizadera(M);
  M.SetNumeroPosiciones(1);
  TMontaje::Motor(0, 3, 1, 0);
  M.ResolverPosicion(0);
  const std::string& Menos = MenosLazo;
  // r(A,F1) + r(B,A) - r(B,F2) - r(F2,F1) = 0, P1 being the reference point.
  TPuntoEntero Punto{100, 300};
  F.Mecanismo->DibujarEcuacionLazo(Lienzo, Punto, colorBlue);
  EXPECT_EQ(TerminosLazo(Lienzo),
            (TTerminosLazo{
                {"+ ", "A,F1"}, {"+ ", "B,A"}, {Menos, "B,F2"}, {Menos, "F2,F1"}, {"= ", "0"}}));
  // A reversed bar writes its term with the minus sign.
  Lienzo.Limpiar();
  F.Barra->Invertida = true;
  Punto = {100, 300};
  F.Mecanismo->DibujarEcuacionLazo(Lienzo, Punto, colorBlue);
  const auto T = TerminosLazo(Lienzo);
  ASSERT_GE(T.size(), 2u);
  EXPECT_EQ(T[1].first, Menos);
  F.Barra->Invertida = false;
  Lienzo.Limpiar();
  F.Mecanismo->DibujarVectoresLazo(Lienzo, 0, colorBlue);
  EXPECT_EQ(SubindicesVectores(Lienzo), (std::vector<std::string>{"A,F1", "B,A", "B,F2", "F2,F1"}));
}

// The slider-crank mechanism on the tree its factory builds: structure and
// names, the stroke of its slider, positions, velocities and accelerations
// with the crank or the slider driving, instant centres, joint forces and the
// equilibrating torque or force, and the global balance of forces.
//
// Expected numbers come from the loop B = A + L e(c) on the guide line, its
// numerical differentiation, the statics of the links and virtual work
// (torque -F . v_B / w, force F . v_B / v_S), never from the code.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "EntidadesPrueba.h"
#include "MecanismosPrueba.h"
#include "UnCIRs.h"
#include "UnModoManipulacion.h"

namespace {

class BielaManivela : public PruebaModelo {
 protected:
  void SetUp() override {
    PruebaModelo::SetUp();
    EntidadMotora() = TEntidadMotora{};
  }
  void TearDown() override {
    EntidadMotora() = TEntidadMotora{};
    VaciarCIRs();
    PruebaModelo::TearDown();
  }
};

// The full names of the tree's own entities, in tree order.
std::vector<std::string> Nombres(TArbolMecanismo& Arbol) {
  std::vector<std::string> N;
  for (TNodoArbol* Nodo = Arbol.GetPrimero(); Nodo; Nodo = Nodo->GetSiguiente())
    if (!EsCodigoReferencia(Nodo->GetCodigo()) && Nodo->GetDatos())
      N.push_back(Nodo->GetDatos()->GetNombreCompleto());
  return N;
}

void Deslizadera(int Posicion, Real S, Real V, Real A) {
  TMontaje::Motor(Posicion, S, V, A);
}

}  // namespace

TEST_F(BielaManivela, StructureNamesAndRoles) {
  TMontaje M;
  const TBielaManivelaMontado F = M.CrearBielaManivela();
  EXPECT_EQ(Nombres(M.Arbol),
            (std::vector<std::string>{"Mec. Biela Manivela", "Apoyo O2", "Barra 2", "Punto A",
                                      "Barra 3", "Punto B", "Excentricidad Ex4", "Punto B'",
                                      "Deslizadera 4", "Recta de Apoyo R1", "Punto Fijo F1"}));
  EXPECT_EQ(F.Mecanismo->GetTipoEntidad(), 14);
  EXPECT_EQ(F.Mecanismo->GetNombreCompleto(), "Mec. Biela Manivela");
  EXPECT_TRUE(F.Mecanismo->Motorizable);
  EXPECT_FALSE(F.Mecanismo->Cruzado);
  EXPECT_EQ(EntidadMotora().GetNodo(), F.Manivela->GetNodo());
  const TListaMotorizables& L = EntidadMotora().GetMotorizables();
  ASSERT_EQ(L.GetNumero(), 2);
  EXPECT_EQ(L.GetEslabon(0)->GetNombreCompleto(), "Barra 2");
  EXPECT_EQ(L.GetEslabon(1)->GetNombreCompleto(), "Deslizadera 4");
  EXPECT_TRUE(EsNodoMotorizable(F.Corredera->GetNodo()));

  const TMecBielaManivela& R = *F.Mecanismo;
  TNodoArbol* N = R.GetNodo();
  EXPECT_EQ(R.GetNodoPunto(0), F.O2->GetNodo());
  EXPECT_EQ(R.GetNodoReferencia(), F.O2->GetNodo());
  const TEntidad* Eslabones[] = {F.Manivela, F.Acoplador, F.Excentricidad};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(R.GetNodoEslabon(i), Eslabones[i]->GetNodo()) << i;
  const TEntidad* Articulaciones[] = {F.A, F.B, F.B1, F.P};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(R.GetNodoArticulacion(i), Articulaciones[i]->GetNodo()) << i;
  EXPECT_EQ(R.GetNodoDeslizadera(), F.Corredera->GetNodo());
  EXPECT_EQ(R.GetNodoEntrada(), F.Manivela->GetNodo());
  for (int i : {-1, 1, 2})
    EXPECT_EQ(R.GetNodoPunto(i), nullptr) << i;
  for (int i : {-1, 3}) EXPECT_EQ(R.GetNodoEslabon(i), nullptr) << i;
  for (int i : {-1, 4}) EXPECT_EQ(R.GetNodoArticulacion(i), nullptr) << i;
  // The lookups the cache is built from.
  EXPECT_EQ(R.BuscarNodoEslabon(3), F.Corredera->GetNodo());
  EXPECT_EQ(R.BuscarNodoArticulacion(3), F.P->GetNodo());
  EXPECT_EQ(R.BuscarNodoArticulacion(2), N->GetHijo(3));

  // Collected once each: the group, O, the three links, the line and P.
  TListaEntidad Recogidas;
  ReiniciarRecoleccion(M.Arbol);
  F.Mecanismo->Recolectar(Recogidas);
  EXPECT_EQ(Recogidas, (TListaEntidad{F.Mecanismo, F.O2, F.Manivela, F.Acoplador,
                                      F.Excentricidad, F.Recta, F.P}));
  // The default geometry.
  EsperarVector(F.O2->GetPosicion(0), Vector(0, 0));
  EsperarVector(F.P->GetPosicion(0), Vector(1.5, 0));
  EXPECT_EQ(F.Manivela->GetLongitud(), 3);
  EXPECT_EQ(F.Acoplador->GetLongitud(), 7);
  EXPECT_TRUE(F.Excentricidad->Nula);
  F.Excentricidad->Nula = false;
  EXPECT_EQ(F.Excentricidad->GetLongitud(), 1);
  EXPECT_EQ(F.Recta->GetAngulo(0), 0);
  // The display state reaches the parts and the guide.
  F.Mecanismo->SetEstado(2);
  for (const TEntidad* E : {static_cast<const TEntidad*>(F.O2), static_cast<const TEntidad*>(F.P),
                            static_cast<const TEntidad*>(F.Recta),
                            static_cast<const TEntidad*>(F.Corredera),
                            static_cast<const TEntidad*>(F.Acoplador)})
    EXPECT_EQ(E->GetEstado(), 2) << E->GetNombreCompleto();
}

TEST_F(BielaManivela, NullEccentricityEndAndNumberingOnce) {
  TMontaje M;
  const TBielaManivelaMontado F = M.CrearBielaManivela();
  EXPECT_EQ(F.B1->GetNombreCompleto(), "Punto B'");
  EXPECT_EQ(F.B->NumeroExcentricos, 1);
  // Selecting B' also highlights B; no label for B' while its eccentricity is null.
  F.B1->SetEstado(2);
  EXPECT_EQ(F.B->GetEstado(), 2);
  F.B1->DibujarNombre(Lienzo, 0, colorBlack);
  EXPECT_TRUE(Lienzo.Llamadas().empty());
  // A second initialisation keeps the name the file sections use.
  F.Mecanismo->InicializarEstructura();
  EXPECT_EQ(F.B1->GetNombreCompleto(), "Punto B'");
  EXPECT_EQ(F.B->NumeroExcentricos, 1);
}

TEST_F(BielaManivela, StrokeIsAnOutputOfTheSolve) {
  struct TCaso {
    const char* Nombre;
    bool Excentrica;
    Real r, L;
    bool Manivela;  // the crank drives
    bool Limitada;
    Real Min, Max;
  };
  // Defaults: 10 - 1.5 and 4 - 1.5. Eccentricity on: B runs on y = -1, so
  // sqrt(99) - 1.5 and sqrt(15) - 1.5. r 7, L 3: folded at |L - r| = 4, on the
  // same side of O.
  const TCaso Casos[] = {
      {"defaults", false, 3, 7, false, true, 2.5, 8.5},
      {"eccentricity on", true, 3, 7, false, true, 2.372983346, 8.449874371},
      {"crank longer than the coupler", false, 7, 3, false, true, 2.5, 8.5},
      {"crank driving", false, 3, 7, true, false, 2.5, 8.5},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nombre);
    TMontaje M;
    const TBielaManivelaMontado F = M.CrearBielaManivela(C.Excentrica);
    M.SetNumeroPosiciones(1);
    F.Manivela->SetLongitud(C.r);
    F.Acoplador->SetLongitud(C.L);
    // Whatever stood in the fields before is replaced.
    F.Recta->LimitarCarrera = !C.Limitada;
    F.Recta->SetLimitesCarrera(-100, 100);
    if (C.Manivela) {
      TMontaje::Motor(0, Rad(60), 10, 0);
    } else {
      EntidadMotora().SetNodo(F.Corredera->GetNodo());
      Deslizadera(0, 5, 1, 0);
    }
    M.ResolverPosicion(0);
    EXPECT_EQ(F.Recta->LimitarCarrera, C.Limitada);
    EXPECT_NEAR(static_cast<double>(F.Recta->CarreraMin), static_cast<double>(C.Min), 1e-9);
    EXPECT_NEAR(static_cast<double>(F.Recta->CarreraMax), static_cast<double>(C.Max), 1e-9);
  }
}

TEST_F(BielaManivela, CrankLongerThanTheCouplerRunsTheWholeFoldedStroke) {
  // r 7, L 3: B reaches [4, 10] from O on the guide's side, S in [2.5, 8.5].
  // With the slider driving over the limits, every position assembles.
  TMontaje M;
  const TBielaManivelaMontado F = M.CrearBielaManivela();
  M.SetNumeroPosiciones(1);
  F.Manivela->SetLongitud(7);
  F.Acoplador->SetLongitud(3);
  EntidadMotora().SetNodo(F.Corredera->GetNodo());
  for (Real S = 2.5; S <= 8.5 + 1e-12; S += 0.25) {
    Deslizadera(0, S, 1, 0);
    M.ResolverPosicion(0);
    EXPECT_FALSE(F.Mecanismo->GetBloqueada(0)) << static_cast<double>(S);
    EXPECT_NEAR(static_cast<double>(DistanciaPuntos(F.O2->GetPosicion(0), F.A->GetPosicion(0))), 7,
                1e-9);
  }
}

TEST_F(BielaManivela, CrankDrivenKinematics) {
  struct TCaso {
    const char* Nombre;
    bool Excentrica;
    Real Angulo, W, Alfa;
    Real S, Acoplador, WAcoplador, VS;
    bool ConAceleraciones;
    Real AlfaAcoplador, AS;
  };
  const TCaso Casos[] = {
      {"defaults", false, 60, 10, 0, 6.5, 338.213210702, -30.0L / 13, -31.976322601, true,
       37.841801895, -86.299499317},
      {"eccentricity on", true, 60, 10, 0, 6.004485621, 329.068635788, -2.498132387,
       -34.969232829, false, 0, 0},
      {"crank at 200", false, 200, 10, 4, 2.605313807, 8.428787769, 0, 6.083278144, true, 0,
       182.254143671},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nombre);
    TMontaje M;
    const TBielaManivelaMontado F = M.CrearBielaManivela(C.Excentrica);
    M.SetNumeroPosiciones(1);
    TMontaje::Motor(0, Rad(C.Angulo), C.W, C.Alfa);
    M.ResolverPosicion(0);
    ASSERT_FALSE(F.Mecanismo->GetBloqueada(0));
    EXPECT_NEAR(static_cast<double>(F.Deslizadera->GetPosicionRelativa(0)),
                static_cast<double>(C.S), 1e-9);
    EsperarAngulo(F.Acoplador->GetAngulo(0), C.Acoplador);
    if (C.WAcoplador != 0) {
      EXPECT_NEAR(static_cast<double>(F.Acoplador->GetVelocidadAngular(0)),
                  static_cast<double>(C.WAcoplador), 1e-9);
    }
    EXPECT_NEAR(static_cast<double>(F.Deslizadera->GetVelocidadRelativa(0)),
                static_cast<double>(C.VS), 1e-9);
    if (C.ConAceleraciones) {
      if (C.AlfaAcoplador != 0) {
        EXPECT_NEAR(static_cast<double>(F.Acoplador->GetAceleracionAngular(0)),
                    static_cast<double>(C.AlfaAcoplador), 1e-9);
      }
      EXPECT_NEAR(static_cast<double>(F.Deslizadera->GetAceleracionRelativa(0)),
                  static_cast<double>(C.AS), 1e-9);
    }
    // The pin B' sits on the guide at S from P, and B' = B + e(90 deg) when
    // the eccentricity is on.
    const TVector Pin = F.B1->GetPosicion(0);
    EXPECT_NEAR(static_cast<double>(Pin.X), static_cast<double>(1.5 + C.S), 1e-9);
    EXPECT_NEAR(static_cast<double>(Pin.Y), 0, 1e-9);
    const TVector B = F.B->GetPosicion(0);
    EXPECT_NEAR(static_cast<double>(B.Y), C.Excentrica ? -1.0 : 0.0, 1e-9);
    EXPECT_NEAR(static_cast<double>(DistanciaPuntos(F.A->GetPosicion(0), B)), 7, 1e-9);
    EsperarVector(F.B1->GetVelocidad(0), Vector(C.VS, 0), 1e-9L);
    EsperarVector(F.B->GetVelocidad(0), Vector(C.VS, 0), 1e-9L);
    for (const TEntidad* E :
         {static_cast<const TEntidad*>(F.Mecanismo), static_cast<const TEntidad*>(F.Corredera),
          static_cast<const TEntidad*>(F.Acoplador), static_cast<const TEntidad*>(F.B),
          static_cast<const TEntidad*>(F.B1), static_cast<const TEntidad*>(F.Excentricidad)}) {
      EXPECT_TRUE(E->GetResuelta(0)) << E->GetNombreCompleto();
      EXPECT_TRUE(E->GetCinematicaValida(0)) << E->GetNombreCompleto();
    }
  }
}

TEST_F(BielaManivela, SliderDrivenKinematics) {
  for (bool Cruzado : {false, true}) {
    SCOPED_TRACE(Cruzado ? "crossed" : "open");
    TMontaje M;
    const TBielaManivelaMontado F = M.CrearBielaManivela();
    M.SetNumeroPosiciones(1);
    F.Mecanismo->Cruzado = Cruzado;
    EntidadMotora().SetNodo(F.Corredera->GetNodo());
    Deslizadera(0, 6.5, -31.976322601, 0);
    M.ResolverPosicion(0);
    ASSERT_FALSE(F.Mecanismo->GetBloqueada(0));
    EsperarVector(F.B->GetPosicion(0), Vector(8, 0), 1e-12L);
    // Open: the crank at 60 degrees turning at 10 (the rate is rounded to 9
    // decimals: 10 within 1e-9 times 13 / 3.9); crossed: its mirror at -60.
    EsperarAngulo(F.Manivela->GetAngulo(0), Cruzado ? -60 : 60);
    EXPECT_NEAR(static_cast<double>(F.Manivela->GetVelocidadAngular(0)), Cruzado ? -10 : 10, 1e-8);
    EXPECT_NEAR(static_cast<double>(DistanciaPuntos(F.A->GetPosicion(0), F.B->GetPosicion(0))), 7,
                1e-12);
    EXPECT_TRUE(F.Manivela->GetCinematicaValida(0));
    EXPECT_TRUE(F.A->GetCinematicaValida(0));
  }
}

TEST_F(BielaManivela, InstantCentresAtSixtyDegrees) {
  TMontaje M;
  const TBielaManivelaMontado F = M.CrearBielaManivela();
  M.SetNumeroPosiciones(1);
  DimensionarCIRs(1);
  TMontaje::Motor(0, Rad(60), 10, 0);
  M.ResolverPosicion(0);
  CalcularCIRsAbsolutos(0);
  CalcularCIRsRelativos(0);
  // The coupler's centre lies on O A extended and on the vertical through B.
  EXPECT_FALSE(F.Acoplador->GetCIREnInfinito(0));
  EsperarVector(F.Acoplador->GetCIR(0), Vector(8, 13.856406461), 1e-9L);
  EXPECT_TRUE(F.Corredera->GetCIREnInfinito(0));
  const auto R = CIRsRelativos().BuscarCIR(F.Acoplador, F.Corredera, 0);
  ASSERT_TRUE(R.has_value());
  EXPECT_TRUE(R->Valido);
  EXPECT_FALSE(R->EnInfinito);
  EsperarVector(R->Posicion, Vector(8, 0), 1e-9L);
  // (crank, slider): on the vertical through O where the crank moves as the
  // slider, -w y = v_S, so y = 31.976322601 / 10; Kennedy's line A B crosses
  // x = 0 there too: 2.598076211 + 1.5 * 2.598076211 / 6.5.
  const auto Q = CIRsRelativos().BuscarCIR(F.Manivela, F.Corredera, 0);
  ASSERT_TRUE(Q.has_value());
  EXPECT_TRUE(Q->Valido);
  EXPECT_FALSE(Q->EnInfinito);
  EsperarVector(Q->Posicion, Vector(0, 3.1976322601), 1e-9L);
}

TEST_F(BielaManivela, MasslessForcesWithALoadAtB) {
  // Massless, (-100, 0) at B. Crank at 60: the coupler is a two-force member
  // along A B = (6.5, -2.598076211), so it pushes B with 100 along x and the
  // guide holds 100 * 2.598076211 / 6.5 = 39.970403252 across; the torque is
  // -F . v_B / w.
  TMontaje M;
  const TBielaManivelaMontado F = M.CrearBielaManivela();
  M.SetNumeroPosiciones(1);
  F.B->FuerzaExterna = Vector(-100, 0);
  TMontaje::Motor(0, Rad(60), 10, 0);
  M.ResolverPosicion(0);
  EXPECT_NEAR(static_cast<double>(EntidadMotora().GetParEquilibrante(0)), -319.763226013, 1e-9);
  EsperarVector(F.Deslizadera->GetFuerzaEnlaceGuia(0), Vector(0, 39.970403252), 1e-9L);
  EsperarVector(F.Deslizadera->GetPuntoAplicacionGuia(0), Vector(0, 0), 1e-9L);
  EsperarVector(F.Manivela->GetFuerzaEnlace(0), Vector(100, -39.970403252), 1e-9L);
  EsperarVector(F.O2->GetReaccion(0), Vector(100, -39.970403252), 1e-9L);

  // The slider driving at 6.5: crank and coupler are two-force members that
  // are not in line, so neither carries a force; the slider alone balances
  // the load.
  EntidadMotora().SetNodo(F.Corredera->GetNodo());
  Deslizadera(0, 6.5, -31.976322601, 0);
  M.ResolverPosicion(0);
  EXPECT_NEAR(static_cast<double>(EntidadMotora().GetParEquilibrante(0)), 100, 1e-9);
  EsperarVector(F.Deslizadera->GetFuerzaEnlaceGuia(0), Vector(0, 0), 1e-9L);
  EsperarVector(F.Deslizadera->GetPuntoAplicacionGuia(0), Vector(0, 0), 0);
  EsperarVector(F.Manivela->GetFuerzaEnlace(0), Vector(0, 0), 1e-9L);
}

TEST_F(BielaManivela, GroundForcesBalanceTheLoadsAtEveryPosition) {
  // The pin support's and the line's reactions, the driving force along the
  // guide and every external and inertia force sum to zero.
  for (bool Excentrica : {false, true}) {
    for (bool PorDeslizadera : {false, true}) {
      SCOPED_TRACE(std::string(Excentrica ? "eccentric" : "centred") +
                   (PorDeslizadera ? ", slider" : ", crank"));
      TMontaje M;
      const TBielaManivelaMontado F = M.CrearBielaManivelaCargada(Excentrica);
      M.SetNumeroPosiciones(1);
      if (PorDeslizadera) EntidadMotora().SetNodo(F.Corredera->GetNodo());
      int Montadas = 0;
      for (int k = 0; k < 100; ++k) {
        if (PorDeslizadera)
          Deslizadera(0, 3 + k * 0.05, -1.5, 0.5);
        else
          TMontaje::Motor(0, Rad(k * 3.6), 2, 1);
        M.ResolverPosicion(0);
        if (F.Mecanismo->GetBloqueada(0)) continue;
        ++Montadas;
        TVector Suma = SumarVectores(F.O2->GetReaccion(0), F.Deslizadera->GetFuerzaEnlaceGuia(0));
        if (PorDeslizadera)
          Suma = SumarVectores(Suma, VectorModuloAngulo(EntidadMotora().GetParEquilibrante(0),
                                                        F.Recta->GetAngulo(0)));
        Real Escala = 1;
        for (const TEslabon* L : std::initializer_list<const TEslabon*>{F.Manivela, F.Acoplador, F.Corredera})
          Suma = SumarVectores(Suma, L->GetFuerzaInercia(0));
        for (const TPuntoExtremo* P : std::initializer_list<const TPuntoExtremo*>{F.A, F.B, F.B1}) {
          Suma = SumarVectores(Suma, SumarVectores(P->FuerzaExterna, P->GetFuerzaInercia(0)));
          Escala = std::max(Escala, ModuloVector(P->GetFuerzaInercia(0)));
        }
        EXPECT_NEAR(static_cast<double>(ModuloVector(Suma)), 0, static_cast<double>(1e-9L * Escala))
            << k;
      }
      EXPECT_GT(Montadas, 50);
    }
  }
}

TEST_F(BielaManivela, DraggingTheSliderInModeTwoSetsTheEccentricity) {
  TMontaje M;
  const TBielaManivelaMontado F = M.CrearBielaManivela(true);
  M.SetNumeroPosiciones(1);
  TMontaje::Motor(0, Rad(60), 10, 0);
  M.ResolverPosicion(0);
  const std::uint8_t Antes = ModoManipulacion;
  ModoManipulacion = ManipulacionLongitudPrevia;
  // Measured from the eccentricity's end B' (on the guide), not from B.
  const TVector Pin = F.B1->GetPosicion(0);
  F.Corredera->Arrastrar(0, Vector(Pin.X + 1.5, Pin.Y + 2));
  EXPECT_NEAR(static_cast<double>(F.Excentricidad->GetLongitud()), 2.5, 1e-12);
  ModoManipulacion = Antes;
}

TEST_F(BielaManivela, LoopEquationAndVectors) {
  TMontaje M;
  const TBielaManivelaMontado F = M.CrearBielaManivela();
  M.SetNumeroPosiciones(1);
  TMontaje::Motor(0, Rad(60), 10, 0);
  M.ResolverPosicion(0);
  // Each term: its base "r" (or the closing "0"), then its sign and subscript.
  auto Terminos = [](const TLienzoGrabador& L) {
    std::vector<std::pair<std::string, std::string>> T;
    const auto Textos = L.LlamadasDe(TOperacionLienzo::olEscribirTexto);
    for (std::size_t i = 0; i + 1 < Textos.size(); ++i) {
      if (Textos[i].Texto == "0") T.push_back({Textos[i + 1].Texto, "0"});
      if (Textos[i].Texto == "r" && i + 2 < Textos.size())
        T.push_back({Textos[i + 1].Texto, Textos[i + 2].Texto});
    }
    return T;
  };
  const std::string Menos = "\xE2\x88\x92 ";  // the Symbol face's minus, as the canvas maps it
  // r(A,O2) + r(B,A) - r(B,F1) - r(F1,O2) = 0: the null eccentricity writes nothing.
  TPuntoEntero Punto{100, 300};
  F.Mecanismo->DibujarEcuacionLazo(Lienzo, Punto, colorBlue);
  EXPECT_EQ(Terminos(Lienzo), (std::vector<std::pair<std::string, std::string>>{
                                  {"+ ", "A,O2"}, {"+ ", "B,A"}, {Menos, "B,F1"},
                                  {Menos, "F1,O2"}, {"= ", "0"}}));
  // The vectors: crank, coupler, the slider's from P, and O2 to P.
  Lienzo.Limpiar();
  F.Mecanismo->DibujarVectoresLazo(Lienzo, 0, colorBlue);
  const auto Textos = Lienzo.LlamadasDe(TOperacionLienzo::olEscribirTexto);
  std::vector<std::string> Sub;
  for (std::size_t i = 0; i + 1 < Textos.size(); ++i)
    if (Textos[i].Texto == "r") Sub.push_back(Textos[i + 1].Texto);
  EXPECT_EQ(Sub, (std::vector<std::string>{"A,O2", "B,A", "B,F1", "F1,O2"}));
}

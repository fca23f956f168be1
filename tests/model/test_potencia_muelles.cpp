// Springs and dampers in the force step, checked against energy. At every
// assembled position the motor's power balances the elements' power, the
// external loads' power and the rate of the kinetic energy:
//   Meq w = sum_elements F dL/dt - sum F_ext . v - sum M_ext . w + dT/dt,
// F the element's pull (k (L - L0) for a spring, c dL/dt for a damper) and
// dL/dt = (V2 - V1) . u, all from the solved kinematics, never from the
// force code. The fixture: the four-bar with a fixed four-bar dyad on B
// (pivot (14, 2), links 6 and 6, load (0, -10) at C), massless or loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "EntidadesPrueba.h"
#include "MecanismosPrueba.h"
#include "UnTAmortiguador.h"
#include "UnTMuelle.h"

namespace {

enum class TCasoElemento { MuelleFijoEnC, MuelleEntreAyC, AmortiguadorFijoEnC };

struct TBanco {
  TMontaje M;
  TCuatroBarrasMontado F;
  TDiadaMontada D;
  TDiadaElementoMontada E;
  const TPunto* P1 = nullptr;  // the element's ends
  const TPunto* P2 = nullptr;
  std::vector<TBarra*> Barras;
  std::vector<TPuntoExtremo*> Puntos;

  // The element is added at the 60-degree state of position 0, as the editor adds it.
  TBanco(TCasoElemento Caso, bool Cargado) {
    if (Cargado) {
      M.CrearCuatroBarrasDiadaCargada(F, D);
    } else {
      F = M.CrearCuatroBarras();
      D = M.CrearDiadaFija(*F.B);
      D.Pivote->SetPosicion(0, Vector(14, 2));
      D.Eslabon0->SetLongitud(6);
      D.Eslabon1->SetLongitud(6);
      D.C->FuerzaExterna = Vector(0, -10);
    }
    M.SetNumeroPosiciones(1);
    TMontaje::Motor(0, Rad(60), 10, 0);
    M.ResolverPosicion(0);
    switch (Caso) {
      case TCasoElemento::MuelleFijoEnC:
        E = M.CrearDiadaElemento(codigoDiadaMuelleFija, *D.C);
        static_cast<TMuelle*>(E.Elemento)->LongitudReposo = 4;
        P1 = D.C;
        P2 = E.Fijo;
        break;
      case TCasoElemento::MuelleEntreAyC:
        E = M.CrearDiadaElemento(codigoDiadaMuelleMovil, *F.A, D.C);
        E.Elemento->Constante = 3;
        P1 = F.A;
        P2 = D.C;
        break;
      case TCasoElemento::AmortiguadorFijoEnC:
        E = M.CrearDiadaElemento(codigoDiadaAmortiguadorFija, *D.C);
        E.Elemento->Constante = 0.5;
        P1 = D.C;
        P2 = E.Fijo;
        break;
    }
    M.SetNumeroPosiciones(1);
    Barras = {F.Manivela, F.Acoplador, F.Balancin, D.Eslabon0, D.Eslabon1};
    Puntos = {F.A, F.B, D.C};
  }

  bool Montado() const {
    return !F.Mecanismo->GetBloqueada(0) && !D.Diada->GetBloqueada(0) &&
           F.Mecanismo->GetDinamicaValida(0) && D.Diada->GetDinamicaValida(0) &&
           E.Diada->GetDinamicaValida(0);
  }

  // The element's length, its rate and its pull, from the solved points.
  void Elemento(Real& L, Real& LPunto, Real& Fuerza) const {
    const TVector d = VectorEntrePuntos(P1->GetPosicion(0), P2->GetPosicion(0));
    L = ModuloVector(d);
    const TVector u = MultiplicarVector(d, 1 / L);
    LPunto = ProductoEscalar(VectorEntrePuntos(P1->GetVelocidad(0), P2->GetVelocidad(0)), u);
    const Real c = E.Elemento->Constante;
    if (const auto* K = dynamic_cast<const TMuelle*>(E.Elemento))
      Fuerza = c * (L - K->LongitudReposo);
    else
      Fuerza = c * LPunto;
  }

  // Meq w and the right-hand side, with the largest term of the sum.
  void Balance(Real W, Real& Izquierda, Real& Derecha, Real& Escala) const {
    std::vector<Real> Terminos;
    for (const TBarra* B : Barras) {
      const TPunto* G = B->PuntoCdg;
      const Real w = B->GetVelocidadAngular(0);
      Terminos.push_back(B->Masa * ProductoEscalar(G->GetAceleracion(0), G->GetVelocidad(0)));
      Terminos.push_back(B->MomentoInercia * B->GetAceleracionAngular(0) * w);
      Terminos.push_back(-B->MomentoExterno * w);
    }
    for (const TPuntoExtremo* P : Puntos) {
      Terminos.push_back(P->Masa * ProductoEscalar(P->GetAceleracion(0), P->GetVelocidad(0)));
      Terminos.push_back(-ProductoEscalar(P->FuerzaExterna, P->GetVelocidad(0)));
    }
    Real L, LPunto, Fuerza;
    Elemento(L, LPunto, Fuerza);
    Terminos.push_back(Fuerza * LPunto);
    Derecha = 0;
    Escala = 0;
    for (Real t : Terminos) {
      Derecha += t;
      Escala = std::max(Escala, std::fabs(t));
    }
    Izquierda = EntidadMotora().GetParEquilibrante(0) * W;
    Escala = std::max(Escala, std::fabs(Izquierda));
  }
};

class PotenciaMuelles : public PruebaModelo {
 protected:
  void SetUp() override {
    PruebaModelo::SetUp();
    EntidadMotora() = TEntidadMotora{};
  }
  void TearDown() override {
    EntidadMotora() = TEntidadMotora{};
    PruebaModelo::TearDown();
  }
};

const char* Nombre(TCasoElemento C) {
  switch (C) {
    case TCasoElemento::MuelleFijoEnC:
      return "fixed spring on C";
    case TCasoElemento::MuelleEntreAyC:
      return "spring from A to C";
    default:
      return "fixed damper on C";
  }
}

}  // namespace

TEST_F(PotenciaMuelles, FixedSpringOnCAtSixtyDegrees) {
  // C at 60 degrees is (13.294835462, 7.958417825), so the fixed point sits
  // 8 to its right: L = 8, F = (8 - 4) x 1 = 4.
  TBanco B(TCasoElemento::MuelleFijoEnC, false);
  EsperarVector(B.E.Fijo->GetPosicion(0), Vector(21.294835462L, 7.958417825L), 1e-9L);
  TMontaje::Motor(0, Rad(60), 10, 0);
  B.M.ResolverPosicion(0);
  ASSERT_TRUE(B.Montado());
  Real L, LPunto, Fuerza;
  B.Elemento(L, LPunto, Fuerza);
  EXPECT_NEAR(static_cast<double>(L), 8, 1e-9);
  EXPECT_NEAR(static_cast<double>(Fuerza), 4, 1e-9);
  EXPECT_NEAR(static_cast<double>(B.E.Elemento->GetFuerza(0)), 4, 1e-9);
  EXPECT_NEAR(static_cast<double>(LPunto), 19.154886461, 1e-8);
  EXPECT_NEAR(static_cast<double>(EntidadMotora().GetParEquilibrante(0)), 5.395019458, 1e-8);
}

TEST_F(PotenciaMuelles, PowerBalancesOverWholeCycles) {
  const struct {
    Real W, Alfa;
  } Motores[] = {{10, 0}, {2, 1}};
  for (const bool Cargado : {false, true}) {
    for (const TCasoElemento Caso : {TCasoElemento::MuelleFijoEnC, TCasoElemento::MuelleEntreAyC,
                                     TCasoElemento::AmortiguadorFijoEnC}) {
      for (const auto& Motor : Motores) {
        const std::string Traza = std::string(Nombre(Caso)) + (Cargado ? ", loaded" : ", massless") +
                                  ", w " + std::to_string(static_cast<double>(Motor.W));
        SCOPED_TRACE(Traza);
        TBanco B(Caso, Cargado);
        int Comprobadas = 0;
        Real MayorPotenciaElemento = 0;
        for (int g = 0; g < 360; ++g) {
          TMontaje::Motor(0, Rad(g), Motor.W, Motor.Alfa);
          B.M.ResolverPosicion(0);
          if (!B.Montado()) continue;
          Real Izquierda, Derecha, Escala;
          B.Balance(Motor.W, Izquierda, Derecha, Escala);
          EXPECT_NEAR(static_cast<double>(Izquierda), static_cast<double>(Derecha),
                      static_cast<double>(1e-9L * Escala))
              << "at " << g << " degrees";
          Real L, LPunto, Fuerza;
          B.Elemento(L, LPunto, Fuerza);
          MayorPotenciaElemento = std::max(MayorPotenciaElemento, std::fabs(Fuerza * LPunto));
          ++Comprobadas;
        }
        EXPECT_EQ(Comprobadas, 360);
        // The element does work on the mechanism: the balance sees it.
        EXPECT_GT(MayorPotenciaElemento, 1);
      }
    }
  }
}

// The force chain checked against energy: at every assembled position the
// motor's power balances the rate of the kinetic energy less the power of
// the external loads,
//   Meq w_motor = dT/dt - sum F_ext . v - sum M_ext . w,
//   dT/dt = sum_links (m a_G . v_G + I alfa w) + sum_points m a . v,
// with every term taken from the solved kinematics, never from the force code.
// Over whole cycles, with the crank and with the rocker driving.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "EntidadesPrueba.h"
#include "MecanismosPrueba.h"

namespace {

struct TCargaEslabon {
  Real Masa, Inercia, Momento;
};
struct TCargaPunto {
  Real Masa;
  TVector Fuerza;
};

enum class TDiadaBalance { Fija, Movil };

struct TBanco {
  TMontaje M;
  TCuatroBarrasMontado F;
  TDiadaMontada D;
  std::vector<TBarra*> Barras;
  std::vector<TPuntoExtremo*> Puntos;

  TBanco(TDiadaBalance Tipo, bool ConMasas) {
    F = M.CrearCuatroBarras();
    if (Tipo == TDiadaBalance::Fija) {
      D = M.CrearDiadaFija(*F.B);
      D.Pivote->SetPosicion(0, Vector(14, 2));
      D.Eslabon0->SetLongitud(6);
      D.Eslabon1->SetLongitud(6);
    } else {
      D = M.CrearDiadaMovil(*F.A, *F.B);
      D.Eslabon0->SetLongitud(5.25);
      D.Eslabon1->SetLongitud(5.25);
    }
    M.SetNumeroPosiciones(1);
    Barras = {F.Manivela, F.Acoplador, F.Balancin, D.Eslabon0, D.Eslabon1};
    Puntos = {F.A, F.B, D.C};
    // Crank, coupler, rocker, bar 5, bar 6.
    const TCargaEslabon CE[] = {
        {0.5, 0.2, 0}, {2.0, 1.5, 3}, {1.0, 0.8, -2}, {1.2, 0.4, 0}, {0.9, 0.6, 1}};
    // A, B, C.
    const TCargaPunto CP[] = {{0.3, {1, 2}}, {0.7, {5, -10}}, {0.5, {0, -10}}};
    for (std::size_t i = 0; i < Barras.size(); ++i) {
      Barras[i]->Masa = ConMasas ? CE[i].Masa : 0;
      Barras[i]->MomentoInercia = ConMasas ? CE[i].Inercia : 0;
      Barras[i]->MomentoExterno = CE[i].Momento;
    }
    for (std::size_t i = 0; i < Puntos.size(); ++i) {
      Puntos[i]->Masa = ConMasas ? CP[i].Masa : 0;
      Puntos[i]->FuerzaExterna = CP[i].Fuerza;
    }
  }

  bool Montado() const {
    return !F.Mecanismo->GetBloqueada(0) && !D.Diada->GetBloqueada(0) &&
           F.Mecanismo->GetDinamicaValida(0) && D.Diada->GetDinamicaValida(0);
  }

  // Meq w_motor and the right-hand side, with the largest term of the sum.
  void Balance(Real WMotor, Real& Izquierda, Real& Derecha, Real& Escala) const {
    std::vector<Real> Terminos;
    for (const TBarra* L : Barras) {
      const TPunto* G = L->PuntoCdg;
      const Real w = L->GetVelocidadAngular(0);
      Terminos.push_back(L->Masa * ProductoEscalar(G->GetAceleracion(0), G->GetVelocidad(0)));
      Terminos.push_back(L->MomentoInercia * L->GetAceleracionAngular(0) * w);
      Terminos.push_back(-L->MomentoExterno * w);
    }
    for (const TPuntoExtremo* P : Puntos) {
      Terminos.push_back(P->Masa * ProductoEscalar(P->GetAceleracion(0), P->GetVelocidad(0)));
      Terminos.push_back(-ProductoEscalar(P->FuerzaExterna, P->GetVelocidad(0)));
    }
    Derecha = 0;
    Escala = 0;
    for (Real t : Terminos) {
      Derecha += t;
      Escala = std::max(Escala, std::fabs(t));
    }
    Izquierda = EntidadMotora().GetParEquilibrante(0) * WMotor;
    Escala = std::max(Escala, std::fabs(Izquierda));
  }
};

struct TRecorrido {
  bool Balancin;  // the rocker drives
  Real W, Alfa;
  std::vector<std::pair<int, int>> Tramos;  // degrees, inclusive
};

class BalancePotencia : public PruebaModelo {
 protected:
  void SetUp() override {
    PruebaModelo::SetUp();
    EntidadMotora() = TEntidadMotora{};
  }
  void TearDown() override {
    EntidadMotora() = TEntidadMotora{};
    PruebaModelo::TearDown();
  }

  // Runs the balance at every degree of the stretches; returns the positions checked.
  static int Recorrer(TBanco& B, const TRecorrido& R, const std::string& Caso) {
    if (R.Balancin) EntidadMotora().SetNodo(B.F.Balancin->GetNodo());
    int Comprobadas = 0;
    for (const auto& [Desde, Hasta] : R.Tramos) {
      for (int g = Desde; g <= Hasta; ++g) {
        TMontaje::Motor(0, Rad(g), R.W, R.Alfa);
        B.M.ResolverPosicion(0);
        if (!B.Montado()) continue;
        Real Izquierda, Derecha, Escala;
        B.Balance(R.W, Izquierda, Derecha, Escala);
        EXPECT_NEAR(static_cast<double>(Izquierda), static_cast<double>(Derecha),
                    static_cast<double>(1e-9L * Escala))
            << Caso << " at " << g << " degrees";
        ++Comprobadas;
      }
    }
    return Comprobadas;
  }
};

const TRecorrido Manivela{false, 2, 1, {{0, 359}}};
const TRecorrido Balancin{true, 1, 0.5, {{83, 155}, {205, 277}}};

}  // namespace

TEST_F(BalancePotencia, MasslessMechanismsWithLoads) {
  for (TDiadaBalance Tipo : {TDiadaBalance::Fija, TDiadaBalance::Movil}) {
    for (const TRecorrido* R : {&Manivela, &Balancin}) {
      TBanco B(Tipo, false);
      const std::string Caso = std::string(Tipo == TDiadaBalance::Fija ? "fixed" : "moving") +
                               (R->Balancin ? " dyad, rocker" : " dyad, crank");
      const int n = Recorrer(B, *R, Caso);
      EXPECT_EQ(n, R->Balancin ? 146 : 360) << Caso;
    }
  }
}

TEST_F(BalancePotencia, LoadedFixedDyadMechanism) {
  for (const TRecorrido* R : {&Manivela, &Balancin}) {
    TBanco B(TDiadaBalance::Fija, true);
    const int n = Recorrer(B, *R, R->Balancin ? "rocker" : "crank");
    EXPECT_EQ(n, R->Balancin ? 146 : 360);
  }
}

TEST_F(BalancePotencia, LoadedMovingDyadMechanism) {
  for (const TRecorrido* R : {&Manivela, &Balancin}) {
    TBanco B(TDiadaBalance::Movil, true);
    const int n = Recorrer(B, *R, R->Balancin ? "rocker" : "crank");
    EXPECT_EQ(n, R->Balancin ? 146 : 360);
  }
}

// The slider-crank's force chain checked against energy, as for the
// four-bar: at every assembled position the motor's power balances the rate
// of the kinetic energy less the power of the external loads,
//   Q q' = dT/dt - sum F_ext . v - sum M_ext . w,
//   dT/dt = sum_links (m a_G . v_G + I alfa w) + sum_points m a . v,
// Q the equilibrating torque (crank) or force (slider) and q' the motor's
// rate, every term taken from the solved kinematics, never from the force
// code. Over whole cycles, with either link driving, crossed or not, with
// and without eccentricity.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "EntidadesPrueba.h"
#include "MecanismosPrueba.h"

namespace {

struct TRecorrido {
  const char* Nombre;
  bool Deslizadera;  // the slider drives
  bool Cruzado;
  Real Velocidad, Aceleracion;
  Real Desde, Hasta, Paso;  // degrees (crank) or length (slider)
  int Montadas;             // positions that assemble
};

// Crank: 0 .. 359 degrees. Slider: 3.0 .. 8.0 in steps of 0.05, inside the
// stroke [2.5, 8.5] (eccentric: [2.37, 8.45]), so every position assembles.
const TRecorrido Recorridos[] = {
    {"crank", false, false, 2, 1, 0, 359, 1, 360},
    {"slider", true, false, -1.5, 0.5, 3, 8, 0.05, 101},
    {"slider, crossed", true, true, -1.5, 0.5, 3, 8, 0.05, 101},
};

class BalanceBielaManivela : public PruebaModelo {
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

// Q q' and the right-hand side, with the largest term of the sum.
void Balance(const TBielaManivelaMontado& F, Real Velocidad, Real& Izquierda, Real& Derecha,
             Real& Escala) {
  std::vector<Real> Terminos;
  for (const TEslabon* L : std::initializer_list<const TEslabon*>{F.Manivela, F.Acoplador, F.Corredera}) {
    const TPunto* G = L->PuntoCdg;
    const Real w = L->GetVelocidadAngular(0);
    Terminos.push_back(L->Masa * ProductoEscalar(G->GetAceleracion(0), G->GetVelocidad(0)));
    Terminos.push_back(L->MomentoInercia * L->GetAceleracionAngular(0) * w);
    Terminos.push_back(-L->MomentoExterno * w);
  }
  for (const TPuntoExtremo* P : std::initializer_list<const TPuntoExtremo*>{F.A, F.B, F.B1}) {
    Terminos.push_back(P->Masa * ProductoEscalar(P->GetAceleracion(0), P->GetVelocidad(0)));
    Terminos.push_back(-ProductoEscalar(P->FuerzaExterna, P->GetVelocidad(0)));
  }
  Derecha = 0;
  Escala = 0;
  for (Real t : Terminos) {
    Derecha += t;
    Escala = std::max(Escala, std::fabs(t));
  }
  Izquierda = EntidadMotora().GetParEquilibrante(0) * Velocidad;
  Escala = std::max(Escala, std::fabs(Izquierda));
}

}  // namespace

TEST_F(BalanceBielaManivela, WholeCyclesWithEitherDrive) {
  for (bool Excentrica : {false, true}) {
    for (const TRecorrido& R : Recorridos) {
      const std::string Caso = std::string(Excentrica ? "eccentric, " : "") + R.Nombre;
      TMontaje M;
      const TBielaManivelaMontado F = M.CrearBielaManivelaCargada(Excentrica);
      M.SetNumeroPosiciones(1);
      F.Mecanismo->Cruzado = R.Cruzado;
      if (R.Deslizadera) EntidadMotora().SetNodo(F.Corredera->GetNodo());
      int Comprobadas = 0;
      const int Pasos = static_cast<int>(std::lround((R.Hasta - R.Desde) / R.Paso));
      for (int k = 0; k <= Pasos; ++k) {
        const Real q = R.Desde + k * R.Paso;
        TMontaje::Motor(0, R.Deslizadera ? q : Rad(q), R.Velocidad, R.Aceleracion);
        M.ResolverPosicion(0);
        if (F.Mecanismo->GetBloqueada(0) || !F.Mecanismo->GetDinamicaValida(0)) continue;
        Real Izquierda, Derecha, Escala;
        Balance(F, R.Velocidad, Izquierda, Derecha, Escala);
        EXPECT_NEAR(static_cast<double>(Izquierda), static_cast<double>(Derecha),
                    static_cast<double>(1e-9L * Escala))
            << Caso << " at " << static_cast<double>(q);
        ++Comprobadas;
      }
      EXPECT_EQ(Comprobadas, R.Montadas) << Caso;
    }
  }
}

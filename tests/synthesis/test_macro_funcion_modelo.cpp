// The function synthesis macro on the real model: the program's solve is
// installed in the cycle generator's hook, so the macro reads results the
// mechanism produced.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "CarpetaTemporal.h"
#include "MacroPrueba.h"
#include "SintesisModeloPrueba.h"
#include "UnAuxiliar.h"
#include "UnTMacroSintesisFuncion.h"

namespace {

Real Radianes(Real G) {
  return G * Pi / 180;
}

class MacroFuncionModelo : public PruebaProblema {
 protected:
  // A function file in degrees of (angle, value) pairs.
  std::string Fichero(const std::vector<Real>& Angulos, const std::vector<Real>& Valores) {
    std::string Texto = "[DatosS\xC3\xADntesis]\r\nNPuntos=" + std::to_string(Angulos.size()) +
                        "\r\nRadianes=No\r\nCerrada=Si\r\n[Coordenadas]\r\n";
    for (std::size_t I = 0; I < Angulos.size(); ++I)
      Texto += "PS" + std::to_string(I + 1) + "=" + RealATexto(MaxInt, Angulos[I]) + " " +
               RealATexto(MaxInt, Valores[I]) + "\r\n";
    const std::string Ruta = Carpeta.Ruta("funcion.txt");
    EscribirBytes(Ruta, Texto);
    return Ruta;
  }
  TCarpetaTemporal Carpeta;
  const std::vector<Real> Angulos = {20, 75, 140, 300};
};

// The crank's end A lies at 3 (cos t, sin t) whatever the rest does: a
// target of 3 cos t is met exactly, by either measure.
TEST_F(MacroFuncionModelo, TheCrankEndFollowsItsCosine) {
  TSintesisModelo Modelo;
  std::vector<Real> Valores;
  for (Real T : Angulos) Valores.push_back(3 * std::cos(Radianes(T)));
  for (const int Tipo : {errorFuncionDistanciaVertical, errorFuncionDistancia}) {
    SCOPED_TRACE(Tipo);
    TMacroSintesisFuncion Macro;
    Macro.SetFicheroFuncion(Fichero(Angulos, Valores));
    Macro.SetDatosFuncion({Modelo.F.A, catCinematica, 0, compX});
    Macro.TipoError = Tipo;
    Macro.EvaluarBloque(1);
    Macro.Objetivo->Evaluar();
    EXPECT_NEAR(Macro.Objetivo->Valor, 0, 1e-12);
    for (std::size_t J = 0; J < Angulos.size(); ++J)
      EXPECT_NEAR(Macro.GetCurvaGenerada().Y[J], Valores[J], 1e-12) << J;
  }
}

// The driving torque read by the macro is the one the cycle generator's
// solve gives at the same crank angles, velocity and acceleration.
TEST_F(MacroFuncionModelo, TheEquilibratingTorqueIsTheCycleGeneratorsOne) {
  TSintesisModelo Modelo;
  TMontaje::CargarCuatroBarras(Modelo.F);
  Modelo.Montaje.SetNumeroPosiciones(1 + static_cast<int>(Angulos.size()));
  ParametrosCiclo() = {};
  const Real Omega = 10;
  std::vector<Real> Pares;
  for (std::size_t I = 0; I < Angulos.size(); ++I) {
    const int Posicion = static_cast<int>(I) + 1;
    ResolverPosicionCiclo(Posicion, 0, Omega, Radianes(Angulos[I]));
    ASSERT_TRUE(Modelo.F.Manivela->GetDinamicaValida(Posicion)) << I;
    Pares.push_back(EntidadMotora().GetParEquilibrante(Posicion));
  }
  // A torque that changes sign over the cycle: the loads do work.
  EXPECT_LT(*std::min_element(Pares.begin(), Pares.end()), 0);
  EXPECT_GT(*std::max_element(Pares.begin(), Pares.end()), 0);

  TMontaje::Motor(0, 0, Omega, 0);
  TMacroSintesisFuncion Macro;
  Macro.SetFicheroFuncion(Fichero(Angulos, Pares));
  Macro.SetDatosFuncion({Modelo.F.Manivela, catDinamica, 4, compModulo});
  EXPECT_EQ(Macro.GetTextoValorNodo("00"),
            "[" + Modelo.F.Manivela->GetNombre() + " -  Acc. Equilibrante (Dinámica)]");
  Macro.EvaluarBloque(1);
  for (std::size_t J = 0; J < Angulos.size(); ++J) {
    EXPECT_TRUE(Macro.GetEnsamblados()[J]) << J;
    EXPECT_NEAR(Macro.GetCurvaGenerada().Y[J], Pares[J], 1e-9 * std::fabs(Pares[J])) << J;
  }
  Macro.Objetivo->Evaluar();
  EXPECT_NEAR(Macro.Objetivo->Valor, 0, 1e-9);
}

}  // namespace

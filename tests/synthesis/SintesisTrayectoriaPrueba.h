#pragma once
// A path synthesis run on the real model, set up as the problem and
// variables windows will: a path macro on a point with a given target,
// error type and temporal mode; the macro's design-variable records
// collected, each fixed at the entity's value except the chosen ones, which
// the engine synthesises within the given limits; the macro registered, the
// problem numbered and its ranges set; the engine's hooks writing each
// individual into the mechanism and evaluating the blocks. Without
// test-framework includes, so the benchmark runs the same set-up.
#include <string>
#include <utility>
#include <vector>

#include "SintesisModeloPrueba.h"
#include "UnTGestorBloques.h"
#include "UnTMacroSintesisTrayectoria.h"
#include "UnTModuloTablasGenetico.h"
#include "UnTProblemaOptimizacion.h"

// A variable to synthesise: the entity's variable of that name, within Rango.
struct TVariableLibre {
  const TEntidad* Entidad;
  std::string Nombre;
  TRangoVariable Rango;
};

// The target of n points: the point's positions at the crank angles
// 2 pi k / n, k = 0 .. n - 1, solved through the installed hook; closed, the
// angles its parameters.
inline TCurva2D CurvaDelPunto(const TPunto& Punto, int n) {
  TCurva2D Curva;
  Curva.SetPuntos(n, true);
  for (int k = 0; k < n; ++k) {
    const Real t = DosPi * k / n;
    EntidadMotora().SetPosicion(0, t);
    EnganchesGenerador().CalcularInstante(0, false, false);
    const TVector P = Punto.GetPosicion(0);
    Curva.X[static_cast<std::size_t>(k)] = static_cast<double>(P.X);
    Curva.Y[static_cast<std::size_t>(k)] = static_cast<double>(P.Y);
    Curva.Parametros[static_cast<std::size_t>(k)] = static_cast<double>(t);
  }
  Curva.Actualizar();
  return Curva;
}

class TSintesisTrayectoria {
 public:
  TMacroSintesisTrayectoria Macro;

  // The macro on Punto (its target set before) with Tipo and Modo; the
  // records of Libres synthesised, in record order, as the individual's
  // first design variables; every other record fixed at its value.
  void Plantear(TPunto& Punto, TTipoErrorCurva2D Tipo, TTipoGestionParametrizacionTemporal Modo,
                const std::vector<TVariableLibre>& Libres) {
    Macro.SetPuntoMecanismo(&Punto);
    Macro.SetTipoErrorCurva2D(Tipo);
    Macro.TipoGestionParametrizacionTemporal = Modo;
    Macro.RecogerVariables();
    sintetizadas.clear();
    std::vector<TRangoVariable> Rangos;
    for (const auto& R : Macro.Variables) {
      TEntidad* E = R->Nodo->GetDatos();
      R->ValorFijo = E->GetValorVariable(R->Indice);
      R->Sintetizable = false;
      for (const TVariableLibre& L : Libres)
        if (L.Entidad == E && L.Nombre == E->GetNombreVariable(R->Indice)) {
          R->Sintetizable = true;
          R->Auto = false;
          R->LimitesManuales = L.Rango;
          sintetizadas.emplace_back(E, R->Indice);
          Rangos.push_back(L.Rango);
        }
    }
    Macro.Registrar();
    TProblemaOptimizacion& Pr = ProblemaOptimizacion();
    Pr.NumerarVariables(static_cast<int>(sintetizadas.size()));
    for (std::size_t k = 0; k < Rangos.size(); ++k) Pr.SetRangoVariable(static_cast<int>(k) + 1, Rangos[k]);
    TModuloTablasGenetico& T = ModuloTablasGenetico();
    T.OnInicializarIndividuo = [] { ProblemaOptimizacion().InicializarIndividuo(); };
    T.OnAplicarIndividuo = [this] { Aplicar(IndividuoActual()); };
    T.OnEvaluarBloques = [] { GestorBloques().EvaluarBloques(); };
  }

  // The synthesised variables' values of an individual written into the mechanism.
  void Aplicar(const std::vector<Real>& x) const {
    for (std::size_t k = 0; k < sintetizadas.size(); ++k)
      sintetizadas[k].first->SetValorVariable(sintetizadas[k].second, x[k]);
  }
  int NumeroSintetizadas() const { return static_cast<int>(sintetizadas.size()); }

 private:
  std::vector<std::pair<TEntidad*, int>> sintetizadas;
};

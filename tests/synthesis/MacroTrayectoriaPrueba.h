#pragma once
// A path macro whose generated points the test feeds, without a model, and
// the fixture of the objective tests: generated A = (0, 0), (4, 0), (5, 2),
// (1, 3) against target B = (0, 0), (4, 0), (4, 3), (0, 2), both closed,
// under gestOptimizar with multi-point on.
#include <gtest/gtest.h>

#include "CurvasTurningPrueba.h"
#include "MacroPrueba.h"
#include "UnTMacroSintesisTrayectoria.h"

class TTrayectoriaAlimentada : public TMacroSintesisTrayectoria {
 public:
  using TMacroSintesisTrayectoria::EvaluarObjetivo;
  using TMacroSintesisTrayectoria::PrimerParametroMinimo;
  using TMacroSintesisTrayectoria::SetEnsamblado;
  using TMacroSintesisTrayectoria::SetPuntoGenerado;

  // Every point of C as generated point j, with its parameter.
  void Alimentar(const TCurva2D& C) {
    for (int j = 0; j < C.NumeroPuntos; ++j)
      SetPuntoGenerado(j, C.GetPunto(j), static_cast<Real>(C.Parametros[j]));
  }
  // The objective evaluated as the engine does it.
  Real Evaluar() {
    GetObjetivo(1)->Evaluar();
    return GetObjetivo(1)->Valor;
  }
  const std::vector<Real>& Salida() const { return GetObjetivo(1)->Parametros; }
  TRestriccionReal* RestriccionRotura() const { return GetRestriccion(2); }
  TRestriccionReal* RestriccionSecuencia() const { return GetRestriccion(1); }
};

inline TCurva2D CurvaGeneradaPrueba() { return CurvaDe({{0, 0}, {4, 0}, {5, 2}, {1, 3}}); }
inline TCurva2D CurvaObjetivoPrueba() { return CurvaDe({{0, 0}, {4, 0}, {4, 3}, {0, 2}}); }

class PruebaTrayectoria : public PruebaProblema {
 protected:
  void SetUp() override {
    PruebaProblema::SetUp();
    Macro.SetCurvaObjetivo(CurvaObjetivoPrueba());
  }
  // The fixture's generated curve fed and scored with error type Tipo.
  Real Puntuar(TTipoErrorCurva2D Tipo) {
    Macro.SetTipoErrorCurva2D(Tipo);
    Macro.Alimentar(CurvaGeneradaPrueba());
    return Macro.Evaluar();
  }
  TTrayectoriaAlimentada Macro;
};

#pragma once
// The differential evolution's globals put back: problem, configuration,
// tables module, blocks, progress hooks and the shared generator at seed 0.
// Without test-framework includes, so the benchmark resets the same way.
#include "UnAleatorio.h"
#include "UnTConfiguracionAlgoritmoGenetico.h"
#include "UnTGeneradorCiclo.h"
#include "UnTGestorBloques.h"
#include "UnTModuloTablasGenetico.h"
#include "UnTProblemaOptimizacion.h"

inline void ReiniciarEvolucion() {
  ReiniciarProblemaOptimizacion();
  ReiniciarConfiguracionAlgoritmoGenetico();
  ReiniciarModuloTablasGenetico();
  GestorBloques().Limpiar();
  EnganchesGenerador() = {};
  EstablecerSemilla(0);
}

// The result rows of the synthesis problem.
#include <algorithm>

#include "UnSintesisProblema.h"
#include "UnSintesisVariables.h"
#include "UnTConfiguracionAlgoritmoGenetico.h"
#include "UnTFuncionAbstracta.h"
#include "UnTModuloTablasGenetico.h"
#include "UnTProblemaOptimizacion.h"

// Clears the rows, resets the selection to none and tells the list view.
void TSintesisProblema::LimpiarOptimos() {
  Optimos.clear();
  OptimoSeleccionado = 0;
  if (Enganches.ActualizarListaOptimos) Enganches.ActualizarListaOptimos();
}

namespace {
// The objective columns the tables get for the problem (each objective and
// its output parameters): what the engine's GetNumeroColumnasObjetivos reads
// once the tables exist, also before the first run created them, so row 1
// is the same size before a run and after an import.
int ColumnasObjetivos() {
  TProblemaOptimizacion& Problema = ProblemaOptimizacion();
  int M = 0;
  // Example: objectives with 2 and 0 output parameters give (1 + 2) + (1 + 0) = 4 columns.
  for (int i = 1; i <= Problema.GetNumeroObjetivos(); ++i)
    M += 1 + Problema.GetObjetivo(i)->NumeroParametros;
  return M;
}
}  // namespace

TOptimo& TSintesisProblema::NuevoOptimo() {
  // The row is sized from the program's problem, so the problem's variables must already be
  // numbered.
  Optimos.push_back(
      std::make_unique<TOptimo>(ProblemaOptimizacion().GetNumeroVariables(), ColumnasObjetivos()));
  return *Optimos.back();
}

TOptimo* TSintesisProblema::GetOptimo(int I) const {
  if (I < 1 || I > GetNumeroOptimos()) return nullptr;
  return Optimos[static_cast<std::size_t>(I - 1)].get();
}

void TSintesisProblema::CargarMecanismoActual(int I) {
  TOptimo* O = GetOptimo(I);
  if (O == nullptr) return;
  O->Numero = -1;
  const int Variables = std::min(SintesisVariables().GetNumeroVariables(), O->NumeroVariables());
  for (int j = 1; j <= O->NumeroVariables(); ++j)
    O->SetVariable(j, j <= Variables ? SintesisVariables().GetValor(j) : 0);
  for (int k = 1; k <= O->NumeroObjetivos(); ++k) O->SetObjetivo(k, 0);
}

void TSintesisProblema::ExtraerOptimos() {
  const TModuloTablasGenetico& T = ModuloTablasGenetico();
  const int P = ConfiguracionAlgoritmoGenetico().GetNumeroIndividuosPoblacion();
  // Only the last generation is read; with no populations, G is -1 and nothing is added.
  const int G = T.GetNumeroPoblaciones() - 1;
  if (G < 0) return;
  for (int j = 1; j <= P; ++j) {
    // Each dominant individual of the population becomes a row, numbered with its id; its values
    // are read by id, not by position.
    if (!T.EsDominante(G, j)) continue;
    const int Id = T.GetIdIndividuo(G, j);
    TOptimo& O = NuevoOptimo();
    O.Numero = Id;
    for (int k = 1; k <= O.NumeroVariables(); ++k) O.SetVariable(k, T.GetValorVariable(Id, k));
    // Objectives are copied up to the smaller of the row's and the tables' column counts.
    const int M = std::min(O.NumeroObjetivos(), T.GetNumeroColumnasObjetivos());
    for (int k = 1; k <= M; ++k) O.SetObjetivo(k, T.GetValorObjetivo(Id, k));
  }
}

void TSintesisProblema::ActualizarListaOptimos() {
  if (Enganches.ActualizarListaOptimos) Enganches.ActualizarListaOptimos();
}

void TSintesisProblema::CopiarOptimoAIndividuo(int I) {
  const TOptimo* O = GetOptimo(I);
  if (O == nullptr) return;
  std::vector<Real>& x = IndividuoActual();
  // Copies only as many values as both the current individual and the row hold.
  const int n = std::min(static_cast<int>(x.size()), O->NumeroVariables());
  for (int k = 1; k <= n; ++k) x[static_cast<std::size_t>(k - 1)] = O->GetVariable(k);
}

void TSintesisProblema::AplicarOptimo(int I) {
  const TOptimo* O = GetOptimo(I);
  if (O == nullptr) return;
  // Writes the values into the entities through the shared list; nothing is solved.
  const int n = std::min(SintesisVariables().GetNumeroVariables(), O->NumeroVariables());
  for (int j = 1; j <= n; ++j) SintesisVariables().SetValor(j, O->GetVariable(j));
}

void TSintesisProblema::SeleccionarOptimo(int I) {
  // The selection is stored even when out of range, so 0 deselects; only a valid row is copied,
  // applied and then evaluated, in that order.
  OptimoSeleccionado = I;
  if (I < 1 || I > GetNumeroOptimos()) return;
  CopiarOptimoAIndividuo(I);
  AplicarOptimo(I);
  ModuloTablasGenetico().EvaluarIndividuoActual();
}

void TSintesisProblema::PrepararOptimosEjecucion() {
  // With results present, row 1 puts back the mechanism from before the last run before a new row
  // 1 is read. Repeated runs therefore keep the original mechanism.
  if (GetNumeroOptimos() >= 2) AplicarOptimo(1);
  IniciarOptimos();
}

void TSintesisProblema::IniciarOptimos() {
  LimpiarOptimos();
  // The columns are rebuilt before row 1 is added, so the view matches the row's size.
  if (Enganches.ConstruirColumnasOptimos) Enganches.ConstruirColumnasOptimos();
  NuevoOptimo();
  CargarMecanismoActual(1);
}

void TSintesisProblema::RecogerOptimosEjecucion() {
  ExtraerOptimos();
  ActualizarListaOptimos();
  // New rows follow row 1, so selecting row 1 reapplies the mechanism as it was.
  SeleccionarOptimo(1);
  ActualizarBotones();
}

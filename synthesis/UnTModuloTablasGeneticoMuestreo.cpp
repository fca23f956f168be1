// The spreadsheet of sampled best mechanisms, one row per sampled generation.
#include <algorithm>

#include "UnFicheroXLS.h"
#include "UnPathsKinetra.h"
#include "UnTModuloTablasGenetico.h"
#include "UnTOptimo.h"
#include "UnTiposFichero.h"

// paso = (T - v) / v; sample k is k * (paso + 1), capped at T - 1. For T = 10, v = 3: paso = 2,
// giving generations 3, 6, 9; with v > T, paso is 0 and the later samples repeat T - 1.
int TModuloTablasGenetico::GeneracionMuestreada(int T, int v, int k) {
  const int paso = (T - v) / v;  // truncates toward zero
  return std::min(k * (paso + 1), T - 1);
}

void TModuloTablasGenetico::LlenarHojaMecanismos(TFicheroXLS& Hoja, int v) const {
  const int T = GetNumeroPoblaciones();
  if (v < 1 || T < 1) return;
  std::vector<int> enteros(2);
  std::vector<Real> reales(static_cast<std::size_t>(1 + col.N));
  for (int k = 1; k <= v; ++k) {
    const int g = GeneracionMuestreada(T, v, k);
    // The first dominant member of generation g fills the row; if there is none, row k + 2 stays
    // empty.
    int j = 1;
    while (j <= col.P && !EsDominante(g, j)) ++j;
    if (j > col.P) continue;
    const int Id = GetIdIndividuo(g, j);
    enteros[0] = g;
    enteros[1] = Id;
    reales[0] = col.M > 0 ? TablaObjetivos.GetReal(Id, col.Objetivo[0]) : 0;
    for (int n = 1; n <= col.N; ++n) reales[static_cast<std::size_t>(n)] = GetValorVariable(Id, n);
    // Both calls share this column, so the reals start after the two integer cells.
    int columna = 1;
    EscribirFilaEnteros(Hoja, columna, k + 2, enteros);
    EscribirFilaReales(Hoja, columna, k + 2, reales);
  }
}

std::string TModuloTablasGenetico::FicheroMecanismosMuestreados(const std::string& Raiz) {
  return CarpetaEscritorio + Raiz + "." + ExtensionFiltro(tfExcel);
}

std::optional<TResultadoGuardado> TModuloTablasGenetico::ExportarMecanismosMuestreados(
    int v, const std::string& Raiz) const {
  // A v below 1 writes no file; otherwise a sheet is saved even when it has no rows.
  if (v < 1) return std::nullopt;
  TFicheroXLS Hoja;
  LlenarHojaMecanismos(Hoja, v);
  return Hoja.GuardarFichero(FicheroMecanismosMuestreados(Raiz));
}

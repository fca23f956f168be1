/*
 * Weighs how much memory a cycle would take. EstimarMemoriaCiclo multiplies the per-position bytes
 * of the motor, the board and the container's entities by the number of positions, then adds the
 * instant-centre table for the links in the relative list. ConsultarMemoriaCiclo compares the
 * growth over the current cycle with the available memory and, when the cycle does not fit, solves
 * that linear estimate for the most positions that do. TextoCicloSinMemoria puts that result into
 * words.
 */
#include "UnMemoriaCiclo.h"

#include <algorithm>

#include "UnAccesoCanvas.h"
#include "UnCIRs.h"
#include "UnContenedorEntidades.h"
#include "UnMemoriaDisponible.h"
#include "UnTDefinicionCiclo.h"
#include "UnTEntidad.h"
#include "UnTEntidadMotora.h"

namespace {

constexpr std::uint64_t MiB = 1024 * 1024;

// Bytes per position of everything but the instant-centre table.
std::uint64_t BytesPorPosicionMecanismo() {
  std::uint64_t Bytes = EntidadMotora().BytesPorPosicion();
  // The board keeps one point and one validity bit per cycle position.
  Bytes += sizeof(TListaPuntosCanvas::value_type) + 1;
  if (const TContenedorEntidades* C = DefinicionCiclo().Contenedor)
    for (int i = 0; i < C->GetNumeroComponentes(); ++i)
      if (const TEntidad* E = C->GetComponente(i)) Bytes += E->BytesPorPosicion();
  return Bytes;
}

int EslabonesTabla() {
  return static_cast<int>(ProveedorEslabonesCIR().GetEslabonesCIRRelativo().size());
}

}  // namespace

std::uint64_t EstimarMemoriaCiclo(int N) {
  // N below 1 counts as one position for the per-position part, while the table is still sized
  // with N as given.
  const std::uint64_t n = static_cast<std::uint64_t>(std::max(N, 1));
  return n * BytesPorPosicionMecanismo() + TTablaCIRs::BytesDimension(EslabonesTabla(), N);
}

TMemoriaCiclo ConsultarMemoriaCiclo(int N) {
  TMemoriaCiclo M;
  M.PosicionesMaximas = N;
  const std::uint64_t Actual = EstimarMemoriaCiclo(DefinicionCiclo().NumeroPosiciones);
  const std::uint64_t Nueva = EstimarMemoriaCiclo(N);
  // Zero when the new cycle is no larger than the current one, since the arrays are resized in
  // place.
  M.Necesaria = Nueva > Actual ? Nueva - Actual : 0;
  const std::optional<std::uint64_t> Disponible = MemoriaDisponible();
  if (!Disponible) return M;
  M.Disponible = *Disponible;
  // Three quarters of the available memory, with the division rounding the quarter kept aside
  // down.
  const std::uint64_t Utilizable = M.Disponible - M.Disponible / 4;
  if (M.Necesaria <= Utilizable) return M;
  M.Cabe = false;
  // The estimate is a constant plus a fixed amount per position.
  const std::uint64_t Base = EstimarMemoriaCiclo(1);
  const std::uint64_t PorPosicion = EstimarMemoriaCiclo(2) - Base;
  const std::uint64_t Limite = Utilizable + Actual;
  // Example: Base 1000, PorPosicion 100, Limite 1550 gives 1 + 550 / 100 = 6 positions; a Limite
  // below Base or a zero slope falls back to 1.
  std::uint64_t Maximas = Limite < Base || PorPosicion == 0 ? 1 : 1 + (Limite - Base) / PorPosicion;
  // Capped below N, since N itself was just found not to fit.
  M.PosicionesMaximas = static_cast<int>(std::min<std::uint64_t>(Maximas, N > 1 ? N - 1 : 1));
  return M;
}

std::string TextoCicloSinMemoria(int N, const TMemoriaCiclo& Memoria) {
  const auto Mb = [](std::uint64_t Bytes) { return std::to_string((Bytes + MiB - 1) / MiB); };
  return "No hay memoria suficiente para un ciclo de " + std::to_string(std::max(N - 1, 0)) +
         " posiciones: necesitaría " + Mb(Memoria.Necesaria) + " MB más y hay " +
         Mb(Memoria.Disponible) + " MB disponibles.\r\rCon este mecanismo caben como máximo " +
         std::to_string(std::max(Memoria.PosicionesMaximas - 1, 0)) + " posiciones.";
}

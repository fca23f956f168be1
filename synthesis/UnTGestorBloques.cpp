/*
 * Keeps the ordered list of synthesis blocks. Opening a block makes it the last one, so later
 * macros and functions are appended to it. Evaluation walks the blocks in opening order and calls
 * each evaluator with its 1-based number.
 */
#include "UnTGestorBloques.h"

#include <stdexcept>
#include <utility>

#include "UnTMacroSintesis.h"

void TGestorBloques::AbrirBloque(std::function<void(int)> Procedimiento, TMacroSintesis* Macro) {
  auto Nuevo = std::make_unique<TBloque>();
  Nuevo->Evaluador.Procedimiento = std::move(Procedimiento);
  Nuevo->Evaluador.Macro = Macro;
  bloques.push_back(std::move(Nuevo));
}

void TGestorBloques::AgregarMacro(TMacroSintesis* Macro) {
  if (bloques.empty()) throw std::logic_error("No hay ningún bloque de síntesis abierto");
  bloques.back()->Macros.push_back(Macro);
}

void TGestorBloques::AgregarFuncionUltimoBloque(TFuncionAbstracta* Funcion) {
  if (!bloques.empty()) bloques.back()->Funciones.push_back(Funcion);
}

void TGestorBloques::EvaluarBloques() {
  const int N = GetNumeroBloques();
  // B starts at 1, so each procedure receives the same number that GetMacro and GetFuncionesBloque
  // take.
  for (int B = 1; B <= N; ++B) {
    const std::function<void(int)>& Procedimiento =
        bloques[static_cast<std::size_t>(B - 1)]->Evaluador.Procedimiento;
    if (Procedimiento) Procedimiento(B);
  }
}

const std::string TGestorBloques::MensajePuntosDistintos =
    "Las síntesis de un mismo bloque deben tener el mismo número de puntos de precisión.";

bool TGestorBloques::PuntosCoherentes() const {
  for (const std::unique_ptr<TBloque>& Bloque : bloques) {
    const TListaMacrosBloque& Macros = Bloque->Macros;
    // Blocks without macros are skipped; every other block is checked against its first macro's
    // count.
    if (Macros.empty()) continue;
    const int N = Macros.front()->GetNumeroPuntosObjetivo();
    for (const TMacroSintesis* Macro : Macros)
      if (Macro->GetNumeroPuntosObjetivo() != N) return false;
  }
  return true;
}

TGestorBloques& GestorBloques() {
  static TGestorBloques Gestor;
  return Gestor;
}

#pragma once
// Synthesis blocks: groups of macros that share one set of temporal
// parameters (one input angle per precision point) and one evaluator. A block
// keeps the objectives and restrictions registered while it was the last one.
// Blocks are numbered from 1. The manager owns the blocks, never the
// functions or macros they list.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TFuncionAbstracta;
class TMacroSintesis;

// The evaluator of a block: the procedure (the opening macro's EvaluarBloque)
// called with the block number, and that macro.
struct TEvaluadorBloque {
  std::function<void(int)> Procedimiento;
  TMacroSintesis* Macro = nullptr;
};

using TListaFuncionesBloque = std::vector<TFuncionAbstracta*>;
using TListaMacrosBloque = std::vector<TMacroSintesis*>;

class TGestorBloques {
 public:
  // Appends a block with empty lists and this evaluator.
  void AbrirBloque(std::function<void(int)> Procedimiento, TMacroSintesis* Macro);
  // Appends to the last block's macro list; std::logic_error without a block.
  void AgregarMacro(TMacroSintesis* Macro);
  // Appends to the last block's function list; nothing without a block.
  void AgregarFuncionUltimoBloque(TFuncionAbstracta* Funcion);

  // Block access, 1-based; std::out_of_range outside.
  const TListaFuncionesBloque& GetFuncionesBloque(int B) const { return Bloque(B).Funciones; }
  const TListaFuncionesBloque& GetFuncionesUltimoBloque() const {
    return Bloque(GetNumeroBloques()).Funciones;
  }
  const TListaMacrosBloque& GetMacrosBloque(int B) const { return Bloque(B).Macros; }
  TMacroSintesis* GetMacro(int B, int J) const {
    return Bloque(B).Macros.at(static_cast<std::size_t>(J - 1));
  }
  int GetNumeroMacros(int B) const { return static_cast<int>(Bloque(B).Macros.size()); }
  int GetNumeroBloques() const { return static_cast<int>(bloques.size()); }
  const TEvaluadorBloque& GetEvaluador(int B) const { return Bloque(B).Evaluador; }

  // One individual's evaluation: evaluator b called with b, for every block
  // in the order they were opened, when it is set.
  void EvaluarBloques();
  // Every block removed.
  void Limpiar() { bloques.clear(); }

  // Every macro of each block has as many precision points
  // (GetNumeroPuntosObjetivo) as the block's first macro, whose evaluator
  // walks its own points over all of them. A run starts only when true; it
  // is refused with MensajePuntosDistintos otherwise.
  bool PuntosCoherentes() const;
  static const std::string MensajePuntosDistintos;

 private:
  struct TBloque {
    TListaFuncionesBloque Funciones;
    TListaMacrosBloque Macros;
    TEvaluadorBloque Evaluador;
  };
  const TBloque& Bloque(int B) const { return *bloques.at(static_cast<std::size_t>(B - 1)); }

  // Blocks by pointer: the lists handed out stay where they are while blocks
  // are opened.
  std::vector<std::unique_ptr<TBloque>> bloques;
};

// The one instance, created on first use.
TGestorBloques& GestorBloques();

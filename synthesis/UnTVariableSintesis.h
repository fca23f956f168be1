#pragma once
// Design-variable records: which entity offers a variable and within which
// limits the optimisation may move it. Each macro keeps its own records; the
// synthesis-variables window merges them into one list with reference
// counts. Record lists own their records.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "UnTEntidad.h"
#include "UnTProblemaOptimizacion.h"
#include "UnTipos.h"

class TNodoArbol;

struct TVariableSintesis {
  TNodoArbol* Nodo = nullptr;  // the offering entity's node; not owned
  // The entity's kind of variable: 0 Boolean, 1 coordinate, 2 length or
  // distance, 3 angle in degrees.
  std::uint8_t Tipo = 0;
  // Variables of the entities before this one in the collected list.
  std::int32_t Desplazamiento = 0;
  // The variable within its entity, from 0.
  std::int32_t Indice = 0;
  // Used when the variable is not synthesised.
  Real ValorFijo = 0;
  // Empty until the macro fills them.
  TRangoVariable LimitesAuto{std::numeric_limits<Real>::infinity(),
                             -std::numeric_limits<Real>::infinity()};
  TRangoVariable LimitesManuales{};
  bool Sintetizable = true;
  // A synthesised variable uses the automatic limits.
  bool Auto = true;
  // Macros sharing the record in the merged list.
  std::int32_t Referencias = 1;
};

using TListaVariablesSintesis = std::vector<std::unique_ptr<TVariableSintesis>>;

// By kind: 0 [0, 1]; 1 [-100, 100]; 2 [0, 100]; 3 [0, 360]. Entities answer
// kind 1 for a variable they do not know, so any other kind reads as 1.
TRangoVariable LimitesManualesPorTipo(int Tipo);

// Appends one new record per variable of each entity, in entity order and
// variable order.
void CrearVariablesSintesis(const TListaEntidad& Entidades, TListaVariablesSintesis& Destino);
// The first record of Lista with Registro's node and index: true and its
// position; false and Lista's size otherwise.
bool BuscarVariableSintesis(const TListaVariablesSintesis& Lista,
                            const TVariableSintesis& Registro, int& Indice);
// A record already in Compartida counts one more reference and widens its
// automatic limits to cover the new one's; any other is copied in.
void AgregarVariablesSintesis(TListaVariablesSintesis& Compartida,
                              const TListaVariablesSintesis& Nuevos);
// Each record of Nuevos found in Compartida counts one reference less and is
// removed at 0.
void LiberarVariablesSintesis(TListaVariablesSintesis& Compartida,
                              const TListaVariablesSintesis& Nuevos);

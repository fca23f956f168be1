/*
 * Builds one record per variable of each entity and merges such records into a shared list, where
 * a record is identified by its node and its index within the entity. Adding a record already
 * present increments its reference count and widens its automatic limits. Releasing a record
 * decrements the count and erases the record at zero or below.
 */
#include "UnTVariableSintesis.h"

#include <algorithm>
#include <cstddef>

// Type codes 0, 2 and 3 have their own manual ranges; any other code gets [-100, 100].
TRangoVariable LimitesManualesPorTipo(int Tipo) {
  switch (Tipo) {
    case 0: return {0, 1};
    case 2: return {0, 100};
    case 3: return {0, 360};
    default: return {-100, 100};
  }
}

void CrearVariablesSintesis(const TListaEntidad& Entidades, TListaVariablesSintesis& Destino) {
  // Desplazamiento counts the variables of all earlier entities. Entities with 2 and 3 variables
  // give offsets 0, 0, 3, 3, 3 and indices 0, 1, 0, 1, 2.
  std::int32_t Acumulado = 0;
  for (const TEntidad* E : Entidades) {
    const int N = E->GetNumeroVariables();
    for (int I = 0; I < N; ++I) {
      auto R = std::make_unique<TVariableSintesis>();
      R->Nodo = E->GetNodo();
      R->Tipo = static_cast<std::uint8_t>(E->GetTipoVariable(I));
      R->Desplazamiento = Acumulado;
      R->Indice = I;
      R->LimitesManuales = LimitesManualesPorTipo(R->Tipo);
      Destino.push_back(std::move(R));
    }
    Acumulado += N;
  }
}

bool BuscarVariableSintesis(const TListaVariablesSintesis& Lista,
                            const TVariableSintesis& Registro, int& Indice) {
  for (std::size_t I = 0; I < Lista.size(); ++I) {
    if (Lista[I]->Nodo == Registro.Nodo && Lista[I]->Indice == Registro.Indice) {
      Indice = static_cast<int>(I);
      return true;
    }
  }
  // When no record matches, Indice is the list's size, the position a push_back would give.
  Indice = static_cast<int>(Lista.size());
  return false;
}

void AgregarVariablesSintesis(TListaVariablesSintesis& Compartida,
                              const TListaVariablesSintesis& Nuevos) {
  for (const auto& R : Nuevos) {
    int I;
    if (BuscarVariableSintesis(Compartida, *R, I)) {
      TVariableSintesis& S = *Compartida[static_cast<std::size_t>(I)];
      ++S.Referencias;
      // The limits become the union of both: [0, 5] merged with [-2, 3] gives [-2, 5].
      S.LimitesAuto.Min = std::min(R->LimitesAuto.Min, S.LimitesAuto.Min);
      S.LimitesAuto.Max = std::max(R->LimitesAuto.Max, S.LimitesAuto.Max);
    } else {
      Compartida.push_back(std::make_unique<TVariableSintesis>(*R));
    }
  }
}

void LiberarVariablesSintesis(TListaVariablesSintesis& Compartida,
                              const TListaVariablesSintesis& Nuevos) {
  for (const auto& R : Nuevos) {
    int I;
    if (!BuscarVariableSintesis(Compartida, *R, I)) continue;
    if (--Compartida[static_cast<std::size_t>(I)]->Referencias <= 0)
      Compartida.erase(Compartida.begin() + I);
  }
}

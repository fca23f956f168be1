/*
 * Keeps the registry's lists. Agregar and AgregarEslabonFijo place an entity, make that list its
 * own and record its index. Eliminar removes entities from every list in one pass and renumbers
 * the survivors. Each change that happens bumps the counter. An entity counts as registered when
 * its own list is one of nine lists; barras, deslizaderas and puntosAsociados only shadow
 * Eslabones or Puntos.
 */
#include "UnTListaEntidades.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_set>

void TListaEntidades::Numerar(TListaEntidad& Lista, std::size_t Desde) {
  for (std::size_t j = Desde; j < Lista.size(); ++j) {
    TEntidad* E = Lista[j];
    // Entities that only shadow this list keep the index of their own list.
    if (E->Lista == &Lista) E->IndiceLista = static_cast<int>(j);
  }
}

bool TListaEntidades::Registrada(const TEntidad* E) const {
  const TListaEntidad* L = E->Lista;
  for (const TListaEntidad* Propia : {&puntos, &eslabones, &excentricidades, &apoyos, &muelles,
                                      &amortiguadores, &grupos, &puntosFijos, &rectas})
    if (L == Propia) return true;
  return false;
}

void TListaEntidades::Agregar(TListaEntidad& Propia, TListaEntidad* Sombra, TEntidad* E) {
  // Null or already registered: nothing changes, not even the counter.
  if (!E || Registrada(E)) return;
  if (Sombra) Sombra->push_back(E);
  Propia.push_back(E);
  E->SetLista(&Propia);
  E->IndiceLista = static_cast<int>(Propia.size() - 1);
  ++cambios;
}

void TListaEntidades::AgregarEslabonFijo(TEntidad* E) {
  if (!E || Registrada(E)) return;
  // Inserting at the front shifts every link, so the whole list is renumbered from 0.
  eslabones.insert(eslabones.begin(), E);
  E->SetLista(&eslabones);
  Numerar(eslabones, 0);
  ++cambios;
}

void TListaEntidades::Eliminar(TEntidad* E) {
  Eliminar(TListaEntidad{E});
}

void TListaEntidades::Eliminar(const TListaEntidad& Entidades) {
  std::unordered_set<TEntidad*> Idas;
  for (TEntidad* E : Entidades)
    if (E) Idas.insert(E);
  bool Quitada = false;
  for (TListaEntidad* Lista :
       {&puntos, &eslabones, &excentricidades, &apoyos, &barras, &deslizaderas, &muelles,
        &amortiguadores, &grupos, &puntosAsociados, &puntosFijos, &rectas}) {
    const auto Ida = [&Idas](TEntidad* E) { return Idas.count(E) != 0; };
    const auto Primera = std::find_if(Lista->begin(), Lista->end(), Ida);
    if (Primera == Lista->end()) continue;
    // Entries before the first removed one keep their places, so renumbering starts there.
    const auto Desde = static_cast<std::size_t>(Primera - Lista->begin());
    Lista->erase(std::remove_if(Primera, Lista->end(), Ida), Lista->end());
    Numerar(*Lista, Desde);
    Quitada = true;
  }
  // A list kept by hand stays the entity's own.
  for (TEntidad* E : Idas)
    if (Registrada(E)) E->SetLista(nullptr);
  if (Quitada) ++cambios;
}

TEntidad* TListaEntidades::Elemento(const TListaEntidad& Lista, int i) {
  if (i < 0 || i >= Numero(Lista))
    throw std::out_of_range("Índice de lista fuera de límites (" + std::to_string(i) + ")");
  return Lista[static_cast<std::size_t>(i)];
}

TListaEntidades& ListaEntidades() {
  static TListaEntidades Lista;
  return Lista;
}

#pragma once
// What the registry lists: its entries over all its lists (an entity of two
// lists counts twice), and the distinct entities among them.
#include <array>
#include <set>

#include "UnTListaEntidades.h"

inline std::array<const TListaEntidad*, 12> ListasRegistro() {
  const TListaEntidades& L = ListaEntidades();
  return {&L.Puntos(), &L.Eslabones(),       &L.Excentricidades(), &L.Apoyos(),
          &L.Barras(), &L.Deslizaderas(),    &L.Muelles(),         &L.Amortiguadores(),
          &L.Grupos(), &L.PuntosAsociados(), &L.PuntosFijos(),     &L.Rectas()};
}

inline int EntidadesRegistradas() {
  int n = 0;
  for (const TListaEntidad* Lista : ListasRegistro()) n += static_cast<int>(Lista->size());
  return n;
}

inline std::set<const TEntidad*> EntidadesDelRegistro() {
  std::set<const TEntidad*> Todas;
  for (const TListaEntidad* Lista : ListasRegistro()) Todas.insert(Lista->begin(), Lista->end());
  return Todas;
}

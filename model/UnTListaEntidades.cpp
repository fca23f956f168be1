#include "UnTListaEntidades.h"

#include <algorithm>
#include <stdexcept>
#include <string>

void TListaEntidades::Numerar(TListaEntidad& Lista, std::size_t Desde) {
  for (std::size_t j = Desde; j < Lista.size(); ++j) {
    TEntidad* E = Lista[j];
    if (E->Lista != &Lista) continue;
    // An entity listed twice keeps its first place, as a search would find it.
    const int k = E->IndiceLista;
    if (k >= 0 && static_cast<std::size_t>(k) < j && Lista[static_cast<std::size_t>(k)] == E)
      continue;
    E->IndiceLista = static_cast<int>(j);
  }
}

void TListaEntidades::Agregar(TListaEntidad& Lista, TEntidad* E) {
  const bool Listada = E->Lista == &Lista;
  Lista.push_back(E);
  if (Listada) {
    // Registered twice: its first place stays its index.
    E->IndiceLista = static_cast<int>(std::find(Lista.begin(), Lista.end(), E) - Lista.begin());
  } else {
    E->SetLista(&Lista);
    E->IndiceLista = static_cast<int>(Lista.size() - 1);
  }
  ++cambios;
}

void TListaEntidades::AgregarEslabonFijo(TEntidad* E) {
  Eslabones.insert(Eslabones.begin(), E);
  E->SetLista(&Eslabones);
  Numerar(Eslabones, 0);
  ++cambios;
}

void TListaEntidades::AgregarBarra(TEntidad* E) {
  Barras.push_back(E);
  AgregarEslabon(E);
}

void TListaEntidades::AgregarDeslizadera(TEntidad* E) {
  Deslizaderas.push_back(E);
  AgregarEslabon(E);
}

void TListaEntidades::AgregarPuntoAsociado(TEntidad* E) {
  PuntosAsociados.push_back(E);
  AgregarPunto(E);
}

void TListaEntidades::QuitarDeLista(TListaEntidad& Lista, const TEntidad* Objeto) {
  const auto i = std::find(Lista.begin(), Lista.end(), Objeto);
  if (i == Lista.end()) return;
  const auto Desde = static_cast<std::size_t>(i - Lista.begin());
  Lista.erase(i);
  Numerar(Lista, Desde);
}

void TListaEntidades::Eliminar(TEntidad* E) {
  TListaEntidad* Propia = E ? E->GetLista() : nullptr;
  if (!Propia) return;
  if (Propia == &Puntos) QuitarDeLista(PuntosAsociados, E);
  if (Propia == &Eslabones) {
    QuitarDeLista(Barras, E);
    QuitarDeLista(Deslizaderas, E);
  }
  QuitarDeLista(*Propia, E);
  E->SetLista(nullptr);
  ++cambios;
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

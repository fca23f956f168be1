#include "UnTListaEntidades.h"

#include <algorithm>
#include <stdexcept>
#include <string>

void TListaEntidades::Agregar(TListaEntidad& Lista, TEntidad* E) {
  Lista.push_back(E);
  E->SetLista(&Lista);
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
  if (i != Lista.end()) Lista.erase(i);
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

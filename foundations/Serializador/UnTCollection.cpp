/*
 * Gives collection items and collections their class descriptors and keeps the items as owned
 * pointers in a vector. Each item made by Add is linked back to its collection, and GetIndex uses
 * that link to find the item's position by comparing addresses one by one, so it takes time
 * proportional to Count().
 */
#include "UnTCollection.h"

#include <stdexcept>
#include <string>

const TInfoClase& TCollectionItem::Clase() {
  static const TInfoClase info("TCollectionItem", &TPersistent::Clase(), {},
                               FabricaDe<TCollectionItem>());
  return info;
}

int TCollectionItem::GetIndex() const {
  if (!coleccion) return -1;
  for (int i = 0; i < coleccion->Count(); ++i)
    if (&coleccion->Items(i) == this) return i;
  return -1;
}

const TInfoClase& TCollection::Clase() {
  static const TInfoClase info("TCollection", &TPersistent::Clase(), {});
  return info;
}

TCollection::TCollection(const TInfoClase& ClaseItems) : claseItems(ClaseItems) {
  // Checking the item class here lets Add rely on it later and fails at construction instead of at
  // the first Add.
  if (!claseItems.DerivaDe(TCollectionItem::Clase()))
    throw std::logic_error("TCollection: " + claseItems.GetNombre() +
                           " is not a collection item class");
}

TCollectionItem& TCollection::Items(int Indice) const {
  if (Indice < 0 || Indice >= Count())
    throw std::out_of_range("TCollection: index " + std::to_string(Indice) + " out of range");
  return *items[static_cast<std::size_t>(Indice)];
}

TCollectionItem& TCollection::Add() {
  std::unique_ptr<TPersistent> nuevo = claseItems.CrearInstancia();
  auto* item = dynamic_cast<TCollectionItem*>(nuevo.get());
  // CrearInstancia gives nullptr when the class has no factory, so this also covers a missing
  // factory; the unique_ptr still destroys any non-item instance.
  if (!item)
    throw std::logic_error("TCollection: the class " + claseItems.GetNombre() +
                           " cannot create its items");
  // Ownership passes from the unique_ptr to the items vector in emplace_back below.
  nuevo.release();
  item->coleccion = this;
  items.emplace_back(item);
  return *item;
}

void TCollection::Delete(int Indice) {
  // Called only for its range check, so an invalid index throws std::out_of_range before erase
  // runs.
  Items(Indice);
  items.erase(items.begin() + Indice);
}

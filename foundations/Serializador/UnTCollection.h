#pragma once
// A collection of items of one class; the serializer stores each item in a
// section of its own and recreates the items on reading.
#include <memory>
#include <vector>

#include "UnTPersistent.h"

class TCollection;

// Base of the items of a collection. The collection owns its items.
class TCollectionItem : public TPersistent {
public:
  static const TInfoClase& Clase();
  const TInfoClase& GetClase() const override { return Clase(); }

  TCollection* GetCollection() const { return coleccion; }
  // Position in the collection; -1 when the item belongs to none.
  int GetIndex() const;

private:
  friend class TCollection;
  TCollection* coleccion = nullptr;
};

class TCollection : public TPersistent {
public:
  // ClaseItems: a class derived from TCollectionItem, with a factory.
  explicit TCollection(const TInfoClase& ClaseItems);
  TCollection(const TCollection&) = delete;
  TCollection& operator=(const TCollection&) = delete;

  static const TInfoClase& Clase();
  const TInfoClase& GetClase() const override { return Clase(); }

  const TInfoClase& GetClaseItems() const { return claseItems; }
  int Count() const { return static_cast<int>(items.size()); }
  // Index 0 .. Count() - 1, else std::out_of_range.
  TCollectionItem& Items(int Indice) const;
  // A new item of the item class, appended.
  TCollectionItem& Add();
  void Delete(int Indice);
  void Clear() { items.clear(); }

private:
  const TInfoClase& claseItems;
  std::vector<std::unique_ptr<TCollectionItem>> items;
};

#pragma once
// A list of text lines, stored by the serializer as one key per line.
#include <string>
#include <utility>
#include <vector>

#include "UnTPersistent.h"

class TStringList : public TPersistent {
public:
  TStringList() = default;
  explicit TStringList(std::vector<std::string> Lineas) : lineas(std::move(Lineas)) {}

  static const TInfoClase& Clase();
  const TInfoClase& GetClase() const override { return Clase(); }

  int Count() const { return static_cast<int>(lineas.size()); }
  // Lines are indexed from 0; an index outside 0 .. Count() - 1 throws std::out_of_range.
  const std::string& Get(int Indice) const;
  void Set(int Indice, std::string Linea);
  const std::string& operator[](int Indice) const { return Get(Indice); }
  // Returns the index of the new line.
  int Add(std::string Linea);
  void Delete(int Indice);
  void Clear() { lineas.clear(); }

  const std::vector<std::string>& Lineas() const { return lineas; }
  void Assign(std::vector<std::string> Lineas) { lineas = std::move(Lineas); }

private:
  std::vector<std::string> lineas;
};

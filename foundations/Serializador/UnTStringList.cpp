/*
 * Keeps the lines in a vector. Get, Set and Delete check the index through ComprobarIndice first,
 * while Add appends without any check.
 */
#include "UnTStringList.h"

#include <stdexcept>

namespace {
void ComprobarIndice(int Indice, int Limite) {
  if (Indice < 0 || Indice >= Limite)
    throw std::out_of_range("TStringList: index " + std::to_string(Indice) + " out of range");
}
}  // namespace

const TInfoClase& TStringList::Clase() {
  // The factory lets this descriptor create a default, empty list.
  static const TInfoClase info("TStringList", &TPersistent::Clase(), {},
                               FabricaDe<TStringList>());
  return info;
}

const std::string& TStringList::Get(int Indice) const {
  ComprobarIndice(Indice, Count());
  return lineas[static_cast<std::size_t>(Indice)];
}

void TStringList::Set(int Indice, std::string Linea) {
  ComprobarIndice(Indice, Count());
  lineas[static_cast<std::size_t>(Indice)] = std::move(Linea);
}

int TStringList::Add(std::string Linea) {
  lineas.push_back(std::move(Linea));
  // The new line is the last one, e.g. on an empty list Count() becomes 1 and 0 is returned.
  return Count() - 1;
}

void TStringList::Delete(int Indice) {
  ComprobarIndice(Indice, Count());
  lineas.erase(lineas.begin() + Indice);
}

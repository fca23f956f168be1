#pragma once
// An entity's section of a mechanism file, checked as the property editor
// checks a typed value: a row that takes no negative number gets back what
// it held before the section was read, and so does a bar that had a length
// and was read as 0. A file is outside input; a negative length would place
// a joint by the signed length and draw a wrong mechanism as if it were right.
#include <string>
#include <vector>

#include "UnTipos.h"

class TEntidad;

class TValoresPrevios {
 public:
  // What the entity's rows show before its section is read.
  explicit TValoresPrevios(const TEntidad& Entidad);
  // Puts back every row the section left with a refused value; true when
  // there was any.
  bool Restablecer(TEntidad& Entidad) const;

 private:
  struct TFila {
    int Indice;
    int Tipo;
    int Modo;
    std::string Valor;
  };
  std::vector<TFila> filas;
  Real longitudBarra = 0;  // the length a bar had
};

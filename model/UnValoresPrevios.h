#pragma once
// An entity's section of a mechanism file, checked as the property editor
// checks a typed value: every typed row, in each of its display modes, must
// show a value the editor takes for that row (ValorFilaValido); a row that
// does not gets back what it held before the section was read. A file is
// outside input; a negative length would place a joint by the signed length
// and draw a wrong mechanism as if it were right. What the editor takes, a
// length of 0 among it, is read as written.
#include <string>
#include <vector>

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
};

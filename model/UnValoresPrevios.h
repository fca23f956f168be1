#pragma once
// An entity's section of a mechanism file, checked as the property editor
// checks a typed value: every typed row the file keeps (those the editor
// shows and those it does not, TEntidad::GetNumeroFilasFichero), as the file
// keeps it (the display mode whose value its key holds,
// TEntidad::GetModoFichero), must hold a value the editor takes for that row
// in that mode (ValorFilaValido); a key with no number leaves NaN, which it
// never takes (TFicheroDatos::LeerRealONaN). A row
// that does not gets back, in that mode, what it held before the section was
// read, and only that row: the other rows keep the values the file gave,
// also where rows are views of one vector. A file is outside input; a
// negative length would place a joint by the signed length and draw a wrong
// mechanism as if it were right. What the editor takes, a length of 0 among
// it, is read as written.
#include <string>
#include <vector>

class TEntidad;

class TValoresPrevios {
 public:
  // What the entity's typed rows hold, as the file keeps them, before its
  // section is read.
  explicit TValoresPrevios(const TEntidad& Entidad);
  // Puts back every row the section left with a refused value; true when
  // there was any.
  bool Restablecer(TEntidad& Entidad) const;

 private:
  struct TFila {
    int Indice;
    int Tipo;
    std::string Valor;
  };
  std::vector<TFila> filas;
};

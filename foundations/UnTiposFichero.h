#pragma once
// The one table of file types offered by the shared file dialogs. Callers
// name an entry by its number (never by its place in the list: the numbers
// 10 to 12 are unused).
#include <string>
#include <vector>

struct TTipoFichero {
  int Numero = 0;
  // "description|pattern", verbatim; the description is also the dialog's
  // name filter, as in "Mecanismo Kinetra (*.Mec)".
  std::string Texto;

  std::string Descripcion() const;  // the text before the first "|"
  std::string Patron() const;       // the text after it
};

inline constexpr int tfTodos = 0;
inline constexpr int tfTexto = 1;
inline constexpr int tfCSV = 2;
inline constexpr int tfExcel = 3;
inline constexpr int tfMecanismo = 4;
inline constexpr int tfMecanismoSintetizado = 5;
inline constexpr int tfSintesis = 6;
inline constexpr int tfObjetivo = 7;
inline constexpr int tfFuncion = 8;
inline constexpr int tfTrayectoria = 9;
inline constexpr int tfLog = 13;

// The entries 0..9 and 13, in that order.
const std::vector<TTipoFichero>& TablaTiposFichero();
// The entry of that number; nullptr when there is none.
const TTipoFichero* BuscarTipoFichero(int Numero);

// The default extension of a type: its pattern's text after the last ".",
// trimmed ("Mec", "txt", "ms", "ob"); "" when that text is a wildcard or the
// pattern has no ".".
std::string ExtensionTipo(const TTipoFichero& Tipo);
// ExtensionTipo of entry N of the table; "" for a number with no entry.
std::string ExtensionFiltro(int N);

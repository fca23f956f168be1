/*
 * Keeps the file-type table of the dialogs as "description|pattern" texts, built once on first use
 * and shared by reference. Lookups go by entry number, and the helpers split a text at its first
 * "|" and derive a bare default extension from the pattern.
 */
#include "UnTiposFichero.h"

// Without a "|", find gives npos and the whole text is the description, while Patron gives "".
std::string TTipoFichero::Descripcion() const { return Texto.substr(0, Texto.find('|')); }

std::string TTipoFichero::Patron() const {
  const auto barra = Texto.find('|');
  return barra == std::string::npos ? std::string() : Texto.substr(barra + 1);
}

const std::vector<TTipoFichero>& TablaTiposFichero() {
  // The trailing blanks of entries 0 and 7 are part of the table's texts.
  static const std::vector<TTipoFichero> tabla = {
      {tfTodos, "Todos los Archivos (*.*)|*.*  "},
      {tfTexto, "Fichero de Texto (*.txt)|*.txt"},
      {tfCSV, "Fichero CSV (*.csv)|*.csv"},
      {tfExcel, "Libro de Microsoft Office Excel (*.xls)|*.xls"},
      {tfMecanismo, "Mecanismo Kinetra (*.Mec)|*.Mec"},
      {tfMecanismoSintetizado, "Mecanismo Sintetizado (*.ms)|*.ms"},
      {tfSintesis, "Configuración de Síntesis (*.sin)|*.sin"},
      {tfObjetivo, "Configuración de Objetivo (*.ob)|*.ob "},
      {tfFuncion, "Datos de Funcion (*.fun)|*.fun"},
      {tfTrayectoria, "Trayectoria (*.txt)|*.txt"},
      {tfLog, "Archivo LOG (*.log)|*.log"},
  };
  return tabla;
}

const TTipoFichero* BuscarTipoFichero(int Numero) {
  for (const auto& t : TablaTiposFichero())
    if (t.Numero == Numero) return &t;
  return nullptr;
}

std::string ExtensionTipo(const TTipoFichero& Tipo) {
  const std::string patron = Tipo.Patron();
  const auto punto = patron.rfind('.');
  if (punto == std::string::npos) return {};
  std::string ext = patron.substr(punto + 1);
  const auto primero = ext.find_first_not_of(" \t");
  if (primero == std::string::npos) return {};
  // The text after the last "." is trimmed of blanks and tabs: "*.ob " gives "ob", while "*.*  "
  // gives "*", which the wildcard check then turns into "".
  ext = ext.substr(primero, ext.find_last_not_of(" \t") - primero + 1);
  if (ext.find_first_of("*?[") != std::string::npos) return {};
  return ext;
}

std::string ExtensionFiltro(int N) {
  const TTipoFichero* t = BuscarTipoFichero(N);
  return t ? ExtensionTipo(*t) : std::string();
}

/*
 * Holds the text-export layout and lets the format window edit it in a session whose separator and
 * space count can be rolled back.
 */
#include "UnFormatoExportar.h"

#include <algorithm>

void TFormatoExportar::SetSeparador(int Separador) {
  if (Separador >= 0 && Separador < NumeroSeparadores)
    separador = static_cast<TSeparadorColumnas>(Separador);
}

void TFormatoExportar::SetNumEspacios(int Numero) {
  numEspacios = std::clamp(Numero, MinEspacios, MaxEspacios);
}

std::string TFormatoExportar::TextoSeparador() const {
  switch (separador) {
    case scTabulador: return "\t";
    case scPuntoYComa: return ";";
    case scComa: return ",";
    case scEspacios: break;
  }
  // scEspacios breaks out of the switch to build numEspacios blanks; with the default of 2 this is
  // two spaces.
  return std::string(static_cast<std::size_t>(numEspacios), ' ');
}

void TFormatoExportar::IniciarEdicion() {
  separadorRecordado = separador;
  numEspaciosRecordado = numEspacios;
}

void TFormatoExportar::CancelarEdicion() {
  separador = separadorRecordado;
  numEspacios = numEspaciosRecordado;
}

/*
 * Writes text meant for other programs by joining lines with CR LF, converting them with
 * TextoAFichero and passing the bytes to GuardarFicheroAtomico.
 */
#include "UnFicheroTexto.h"

#include "UnCodificacion.h"

std::string UnirLineasCRLF(const std::vector<std::string>& Lineas) {
  // Reserving the exact total avoids regrowth: each line counts its size plus two, so lines of 5,
  // 0 and 3 bytes need 14.
  std::size_t Total = 0;
  for (const std::string& L : Lineas) Total += L.size() + 2;
  std::string Texto;
  Texto.reserve(Total);
  for (const std::string& L : Lineas) {
    Texto += L;
    Texto += "\r\n";
  }
  return Texto;
}

TResultadoGuardado GuardarTextoFichero(const std::string& NombreFichero, std::string_view Utf8) {
  return GuardarFicheroAtomico(NombreFichero, TextoAFichero(Utf8));
}

TResultadoGuardado GuardarLineasTexto(const std::string& NombreFichero,
                                      const std::vector<std::string>& Lineas) {
  return GuardarTextoFichero(NombreFichero, UnirLineasCRLF(Lineas));
}

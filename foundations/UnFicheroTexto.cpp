#include "UnFicheroTexto.h"

#include "UnCodificacion.h"

std::string UnirLineasCRLF(const std::vector<std::string>& Lineas) {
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

TResultadoGuardado GuardarLineasTexto(const std::string& NombreFichero,
                                      const std::vector<std::string>& Lineas) {
  return GuardarFicheroAtomico(NombreFichero, TextoAFichero(UnirLineasCRLF(Lineas)));
}

/*
 * Text written or measured through the canvas passes through TextoParaFuente, so backends and
 * measurers receive Symbol-face text already mapped to Unicode.
 */
#include "UnLienzo.h"

#include "UnSimbolos.h"

bool EsFuenteSimbolo(const TFuente& Fuente) {
  return Fuente.Nombre == FuenteSimbolo;
}

std::string TLienzo::TextoParaFuente(const std::string& Texto) const {
  return EsFuenteSimbolo(Fuente) ? TextoSimboloAUnicode(Texto) : Texto;
}

void TLienzo::EscribirTexto(TPuntoEntero P, const std::string& Texto) {
  EscribirTextoUnicode(P, TextoParaFuente(Texto));
}

TTamano TLienzo::ExtensionTexto(const std::string& Texto) {
  return Medidor().MedirTexto(Fuente, TextoParaFuente(Texto));
}

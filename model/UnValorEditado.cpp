/*
 * Joins the shared number check to the row kind's sign rule, and words the refusal message.
 */
#include "UnValorEditado.h"

#include "UnTipoFila.h"

bool ValorFilaValido(int Tipo, int Modo, const std::string& Texto, std::string& Limpio) {
  return ValorEditadoValido(Texto, FilaSoloPositivos(Tipo, Modo), Limpio);
}

std::string MensajeValorNoValido(const std::string& Titulo, const std::string& Texto) {
  return "Valor no válido para \"" + Titulo + "\": \"" + Texto + "\"";
}

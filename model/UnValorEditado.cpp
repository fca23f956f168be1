#include "UnValorEditado.h"

bool FilaSoloPositivos(int Tipo, int Modo) {
  return Tipo == 1 || (Tipo == 3 && Modo == 1) || (Tipo == 5 && Modo == 0);
}

int ModosFila(int Tipo) {
  return Tipo == 5 ? 3 : Tipo == 3 || Tipo == 4 ? 2 : 1;
}

bool ValorFilaValido(int Tipo, int Modo, const std::string& Texto, std::string& Limpio) {
  return ValorEditadoValido(Texto, FilaSoloPositivos(Tipo, Modo), Limpio);
}

std::string MensajeValorNoValido(const std::string& Titulo, const std::string& Texto) {
  return "Valor no válido para \"" + Titulo + "\": \"" + Texto + "\"";
}

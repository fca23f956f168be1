#include "UnValorEditado.h"

#include <cmath>

#include "UnAuxiliar.h"
#include "UnTipoFila.h"

bool ValorEditadoValido(const std::string& Texto, bool SoloPositivos, std::string& Limpio) {
  const std::size_t Inicio = Texto.find_first_not_of(" \t");
  if (Inicio == std::string::npos) return false;
  const std::size_t Fin = Texto.find_last_not_of(" \t");
  const std::string t = Texto.substr(Inicio, Fin - Inicio + 1);
  Real Valor = 0;
  if (!TextoAReal(t, Valor) || !std::isfinite(static_cast<double>(Valor))) return false;
  if (SoloPositivos && t.find('-') != std::string::npos && t.find_first_of("eE") > t.find('-'))
    return false;
  Limpio = t;
  return true;
}

bool ValorFilaValido(int Tipo, int Modo, const std::string& Texto, std::string& Limpio) {
  return ValorEditadoValido(Texto, FilaSoloPositivos(Tipo, Modo), Limpio);
}

std::string MensajeValorNoValido(const std::string& Titulo, const std::string& Texto) {
  return "Valor no válido para \"" + Titulo + "\": \"" + Texto + "\"";
}

/*
 * Each tab's look is built from its state alone, starting from the TEstiloSolapa defaults (black,
 * plain, top-left, margin 4) and changing only what that state requires.
 */
#include "UnEstiloSolapas.h"

namespace {
// Strips spaces, tabs and line breaks from both ends only, so an all-blank title gives an empty
// caption.
std::string Recortado(std::string_view Texto) {
  const auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!Texto.empty() && blanco(Texto.front())) Texto.remove_prefix(1);
  while (!Texto.empty() && blanco(Texto.back())) Texto.remove_suffix(1);
  return std::string(Texto);
}
}  // namespace

TEstiloSolapa EstiloSolapaVista(std::string_view Titulo, bool Seleccionada, bool Habilitadas,
                                bool Abierto) {
  TEstiloSolapa E;
  E.Texto = std::string(Titulo);
  if (!Habilitadas || !Abierto)
    E.Color = TColorSolapa::Inactivo;
  else if (Seleccionada) {
    E.Color = TColorSolapa::Azul;
    E.Negrita = true;
  }
  return E;
}

TEstiloSolapa EstiloSolapaEscala(std::string_view Titulo, bool Seleccionada, bool Habilitadas,
                                 bool Abierto, TVistaPizarra Vista) {
  TEstiloSolapa E;
  E.Texto = Recortado(Titulo);
  E.DerechaAbajo = true;
  if (!Habilitadas || !Abierto) {
    E.Color = TColorSolapa::Inactivo;
    return E;
  }
  E.Negrita = Seleccionada;
  // An unselected tab, or a selected one outside the Función view, keeps the default black.
  if (Seleccionada && Vista == TVistaPizarra::vistaFuncion) E.Color = TColorSolapa::Azul;
  return E;
}

#include "UnBrowseFolder.h"

#include <vector>

#include "UnServicioDialogos.h"

bool TBrowseFolder::Execute() {
  auto elegida = ServicioDialogos().ElegirCarpeta({Title, Directory});
  if (!elegida) return false;
  Directory = *elegida;
  return true;
}

namespace {
std::size_t Caracteres(const std::string& s) {
  std::size_t n = 0;
  for (const unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string Unir(const std::vector<std::string>& Partes, char Separador) {
  std::string r;
  for (std::size_t i = 0; i < Partes.size(); ++i) {
    if (i) r += Separador;
    r += Partes[i];
  }
  return r;
}
}  // namespace

std::string AcortarRuta(const std::string& Ruta, std::size_t Limite) {
  if (Caracteres(Ruta) <= Limite) return Ruta;
  const bool barra = Ruta.find('/') != std::string::npos;
  const bool invertida = Ruta.find('\\') != std::string::npos;
  const char separador = (invertida && !barra) ? '\\' : '/';

  std::vector<std::string> partes(1);
  for (const char c : Ruta) {
    if (c == '/' || c == '\\')
      partes.emplace_back();
    else
      partes.back() += c;
  }
  if (partes.size() <= 2) return Ruta;

  partes[1] = "...";
  std::string r = Unir(partes, separador);
  while (Caracteres(r) > Limite && partes.size() > 3) {
    partes.erase(partes.begin() + 2);
    r = Unir(partes, separador);
  }
  return r;
}

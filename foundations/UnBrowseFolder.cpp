/*
 * Runs the folder picker through the dialog service and shortens long paths for display by putting
 * "..." in place of middle folders.
 */
#include "UnBrowseFolder.h"

#include <vector>

#include "UnCodificacion.h"
#include "UnServicioDialogos.h"

bool TBrowseFolder::Execute() {
  auto elegida = ServicioDialogos().ElegirCarpeta({Title, Directory});
  if (!elegida) return false;
  Directory = *elegida;
  return true;
}

char SeparadorRuta(const std::string& Ruta) {
  const bool barra = Ruta.find('/') != std::string::npos;
  const bool invertida = Ruta.find('\\') != std::string::npos;
  return (invertida && !barra) ? '\\' : '/';
}

namespace {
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
  if (CaracteresUtf8(Ruta) <= Limite) return Ruta;
  const char separador = SeparadorRuta(Ruta);

  std::vector<std::string> partes(1);
  for (const char c : Ruta) {
    if (c == '/' || c == '\\')
      partes.emplace_back();
    else
      partes.back() += c;
  }
  // With one or two parts there is no middle part to replace, so such a path comes back whole even
  // when too long.
  if (partes.size() <= 2) return Ruta;

  partes[1] = "...";
  std::string r = Unir(partes, separador);
  // Example: "a/b/c/d" becomes "a/.../c/d", then "a/.../d"; at three parts the first and last stay
  // even if still over Limite.
  while (CaracteresUtf8(r) > Limite && partes.size() > 3) {
    partes.erase(partes.begin() + 2);
    r = Unir(partes, separador);
  }
  return r;
}

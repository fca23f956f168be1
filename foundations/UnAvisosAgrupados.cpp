#include "UnAvisosAgrupados.h"

#include <algorithm>

#include "UnServicioMensajes.h"

void TAvisosAgrupados::Agregar(const std::string& Texto) {
  // One damaged file repeats the same warning: the box says it once. The
  // listed texts fit in MaximoLineas lines, so the search stays short.
  if (std::find(mostrados.begin(), mostrados.end(), Texto) != mostrados.end()) {
    ++repetidos;
    return;
  }
  // Once one is left out, so are the later ones: the message keeps the order.
  if (omitidos > 0) {
    ++omitidos;
    return;
  }
  const int n = static_cast<int>(PartirLineas(Texto).size());
  if (!mostrados.empty() && lineas + n > MaximoLineas) {
    ++omitidos;
    return;
  }
  mostrados.push_back(Texto);
  lineas += n;
}

std::string TAvisosAgrupados::Texto() const {
  std::string t;
  for (const std::string& m : mostrados) {
    if (!t.empty()) t += "\n\r";
    t += m;
  }
  if (omitidos > 0) t += "\n\r... y " + std::to_string(omitidos) + " más";
  return t;
}

void TAvisosAgrupados::Mostrar() {
  if (Numero() == 0) return;
  const std::string t = Texto();
  *this = {};
  ServicioMensajes().Advertir(t);
}

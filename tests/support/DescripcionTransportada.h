#pragma once
// A stand-in for the description window in the mechanism-file tests that run
// without it: the lines of the last "Descripcion" section read are written
// back unchanged, so a file saves back byte for byte. Installed while it lives.
#include <string>
#include <vector>

#include "UnFicheroMecanismo.h"
#include "UnTFicheroDatos.h"

class TDescripcionTransportada {
public:
  TDescripcionTransportada() {
    TEnganchesFicheroMecanismo& H = EnganchesFicheroMecanismo();
    H.LeerDatos = [this](TFicheroDatos& F) { lineas = F.LeerLineasSeccion(); };
    H.EscribirDatos = [this](TFicheroDatos& F) { F.EscribirLineasSeccion(lineas); };
  }
  ~TDescripcionTransportada() {
    TEnganchesFicheroMecanismo& H = EnganchesFicheroMecanismo();
    H.LeerDatos = nullptr;
    H.EscribirDatos = nullptr;
  }
  TDescripcionTransportada(const TDescripcionTransportada&) = delete;
  TDescripcionTransportada& operator=(const TDescripcionTransportada&) = delete;

private:
  std::vector<std::string> lineas;
};

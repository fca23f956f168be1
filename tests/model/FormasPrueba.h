#pragma once
// What the shape tests share: a shape server installed over a folder for one
// test (the one-shape fixture folder by default), the board framing of the
// model tests, and shape files written from text.
#include <filesystem>
#include <memory>
#include <string>

#include "CarpetaTemporal.h"
#include "EntidadesPrueba.h"
#include "UnTServidorFormas.h"

// The fixture folder holding one free shape, "Rombo": four straight pieces
// through (0, 0), (0.5, 0.2), (1, 0), (0.5, -0.2), 12 points.
inline std::string CarpetaFormasFixture() {
  return std::string(KINETRA_FIXTURES) + "/formas/";
}

// A shape file of the given sections' text, written with CR LF.
inline void EscribirForma(const std::filesystem::path& Ruta, const std::string& Texto) {
  std::string Bytes;
  for (char c : Texto) {
    if (c == '\n') Bytes += '\r';
    Bytes += c;
  }
  EscribirBytes(Ruta, Bytes);
}

class PruebaFormas : public PruebaModelo {
protected:
  void SetUp() override {
    PruebaModelo::SetUp();
    Instalar(CarpetaFormasFixture());
  }
  void TearDown() override {
    InstalarServidorFormas(nullptr);
    Servidor.reset();
    PruebaModelo::TearDown();
  }
  // A new server over Carpeta (ending in "/"), installed in place of the previous one.
  TServidorFormas& Instalar(const std::string& Carpeta) {
    InstalarServidorFormas(nullptr);
    Servidor = std::make_unique<TServidorFormas>(Carpeta);
    InstalarServidorFormas(Servidor.get());
    return *Servidor;
  }

  std::unique_ptr<TServidorFormas> Servidor;
};

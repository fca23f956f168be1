#pragma once
// The mechanism fixtures of tests/fixtures/mecanismo/ as bytes to write or
// compare. A fixture records the version it was written for; the running
// version takes its place, so that it loads without the version warning and
// a save of it can be compared byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "CarpetaTemporal.h"
#include "UnTVersionInfo.h"
#include "UnCodificacion.h"

inline std::string RutaFixtureMecanismo(const std::string& Nombre = "cuatro_barras_diada.Mec") {
  return std::string(KINETRA_FIXTURES) + "/mecanismo/" + Nombre;
}

// Windows-1252, CR LF, as the file holds them.
inline std::string BytesFixtureMecanismo(const std::string& Nombre = "cuatro_barras_diada.Mec") {
  std::string b = LeerBytes(RutaFixtureMecanismo(Nombre));
  const std::string clave = "[Kinetra]\r\nVersi\xF3n=";
  const std::size_t i = b.find(clave);
  if (i == std::string::npos) {
    ADD_FAILURE() << "the fixture has no version key";
    return b;
  }
  const std::size_t desde = i + clave.size();
  std::string version;
  EXPECT_TRUE(Utf8AWindows1252(VersionAplicacion(), version));
  return b.replace(desde, b.find("\r\n", desde) - desde, version);
}

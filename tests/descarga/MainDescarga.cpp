// Test main of the downloader suite: libcurl's global set-up runs here, once,
// before any thread, as the program's start-up does it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "UnTHebraDescarga.h"

void RegistrarMensajesGuionizados();

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // The test server is on 127.0.0.1: no proxy of the environment stands between.
  ::setenv("no_proxy", "*", 1);
  ::setenv("NO_PROXY", "*", 1);
  if (!InicializarDescargas()) return 1;
  RegistrarMensajesGuionizados();
  const int resultado = RUN_ALL_TESTS();
  FinalizarDescargas();
  return resultado;
}

// Test main of the Qt-free suites.
#include <gtest/gtest.h>

void RegistrarMensajesGuionizados();

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  RegistrarMensajesGuionizados();
  return RUN_ALL_TESTS();
}

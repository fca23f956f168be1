// Test main of the suites that create windows: offscreen platform, a
// QApplication, and "." as decimal point as in the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>
#include <cstdlib>

void RegistrarMensajesGuionizados();

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  RegistrarMensajesGuionizados();
  return RUN_ALL_TESTS();
}

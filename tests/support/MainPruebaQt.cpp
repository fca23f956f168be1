// Test main of the suites that create windows: offscreen platform, a
// QApplication, and "." as decimal point as in the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>
#include <cstdlib>

#include <memory>

#include "FormulariosGuionizados.h"

void RegistrarMensajesGuionizados();

namespace {
// A strict modal-form fake for every test: a form shown without a script fails it.
class TInstaladorFormularios : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    formularios = std::make_unique<TFormulariosGuionizados>();
  }
  void OnTestEnd(const ::testing::TestInfo&) override { formularios.reset(); }
  std::unique_ptr<TFormulariosGuionizados> formularios;
};
}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  RegistrarMensajesGuionizados();
  ::testing::UnitTest::GetInstance()->listeners().Append(new TInstaladorFormularios);
  return RUN_ALL_TESTS();
}

// Test main of the suites that create windows: offscreen platform, the
// program's application object (which catches what reaches the event loop
// and sets "." as decimal point, as in the program).
#include <gtest/gtest.h>

#include <cstdlib>

#include <memory>

#include "FormulariosGuionizados.h"
#include "UnTAplicacion.h"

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
  TAplicacion app(argc, argv);
  RegistrarMensajesGuionizados();
  ::testing::UnitTest::GetInstance()->listeners().Append(new TInstaladorFormularios);
  return RUN_ALL_TESTS();
}

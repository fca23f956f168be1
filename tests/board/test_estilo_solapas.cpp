// Each tab of the two tab rows is drawn from its state alone.
#include <gtest/gtest.h>

#include "UnEstiloSolapas.h"

namespace {

using C = TColorSolapa;
using V = TVistaPizarra;

struct TCasoVista {
  bool Seleccionada, Habilitadas, Abierto;
  C Color;
  bool Negrita;
};

// View tabs are inactive unless both Habilitadas and Abierto are true; only then does selection
// decide between blue bold and black plain. For example, {true, false, true} gives Inactivo and
// not bold, even though the tab is selected.
TEST(EstiloSolapas, ViewTabsAreBoldBlueWhenSelectedAndInactiveWithoutAMechanism) {
  const TCasoVista Casos[] = {
      {true, true, true, C::Azul, true},       {false, true, true, C::Negro, false},
      {true, false, true, C::Inactivo, false}, {true, true, false, C::Inactivo, false},
      {false, false, false, C::Inactivo, false},
  };
  for (const TCasoVista& K : Casos) {
    const TEstiloSolapa E = EstiloSolapaVista("Ciclo", K.Seleccionada, K.Habilitadas, K.Abierto);
    // Prints the three flags as digits, e.g. "101", so a failing row of the table can be told
    // apart.
    SCOPED_TRACE(testing::Message() << K.Seleccionada << K.Habilitadas << K.Abierto);
    EXPECT_EQ(E.Texto, "Ciclo");
    EXPECT_EQ(E.Color, K.Color);
    EXPECT_EQ(E.Negrita, K.Negrita);
    EXPECT_FALSE(E.DerechaAbajo);
    EXPECT_EQ(E.Margen, 4);
  }
}

// This is the view-tab case plus the board's current view, which decides whether a selected scale
// tab turns blue.
struct TCasoEscala {
  bool Seleccionada, Habilitadas, Abierto;
  V Vista;
  C Color;
  bool Negrita;
};

TEST(EstiloSolapas, ScaleTabsAreTrimmedRightAlignedAndBlueOnlyInFuncion) {
  // An enabled, selected scale tab is bold in every view but blue only in vistaFuncion. A disabled
  // or closed board makes it Inactivo and plain whatever the view.
  const TCasoEscala Casos[] = {
      {true, true, true, V::vistaEditor, C::Negro, true},
      {false, true, true, V::vistaEditor, C::Negro, false},
      {true, true, true, V::vistaFuncion, C::Azul, true},
      {false, true, true, V::vistaFuncion, C::Negro, false},
      {true, true, true, V::vistaPoligonos, C::Negro, true},
      {true, false, true, V::vistaFuncion, C::Inactivo, false},
      {true, true, false, V::vistaCiclo, C::Inactivo, false},
  };
  for (const TCasoEscala& K : Casos) {
    const TEstiloSolapa E =
        EstiloSolapaEscala("  Aceleración ", K.Seleccionada, K.Habilitadas, K.Abierto, K.Vista);
    SCOPED_TRACE(testing::Message() << K.Seleccionada << K.Habilitadas << K.Abierto
                                    << static_cast<int>(K.Vista));
    // The spaces on both sides of "  Aceleración " are trimmed from the tab text.
    EXPECT_EQ(E.Texto, "Aceleración");
    EXPECT_EQ(E.Color, K.Color);
    EXPECT_EQ(E.Negrita, K.Negrita);
    // Scale tabs set DerechaAbajo, while view tabs never do.
    EXPECT_TRUE(E.DerechaAbajo);
    EXPECT_EQ(E.Margen, 4);
  }
}

}  // namespace

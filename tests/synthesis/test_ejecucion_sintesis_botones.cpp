// The synthesis toolbar's enabling rule, over the selected kind and the
// problem's state.
#include <gtest/gtest.h>

#include "UnBotonesSintesis.h"
#include "UnCodigoEntidad.h"

namespace {
// One row per selected entity code: the class the toolbar reports and whether the path and guided
// macro buttons are enabled.
struct TCasoClase {
  int Codigo;
  int Clase;
  bool Trayectoria, Guiado;
};

class BotonesMacro : public ::testing::TestWithParam<TCasoClase> {};

TEST_P(BotonesMacro, SiguenAlTipoSeleccionado) {
  const TCasoClase& c = GetParam();
  // Zero macros, nothing complete, tables not valid and no rows, so only the fields that follow
  // the selected code vary here.
  const TEstadoBotonesSintesis e = EstadoBotonesSintesis(c.Codigo, 0, false, false, 0);
  EXPECT_EQ(e.Clase, c.Clase);
  EXPECT_EQ(e.MacroTrayectoria, c.Trayectoria);
  // The function macro is expected enabled for every code, including 0 with nothing selected.
  EXPECT_TRUE(e.MacroFuncion);
  EXPECT_EQ(e.MacroGuiado, c.Guiado);
}

// The three point kinds enable the path macro, while the bar, eccentricity and moving slider
// enable the guided one; the fixed point and the four-bar enable neither and report class 0, as
// with no selection.
INSTANTIATE_TEST_SUITE_P(
    Tipos, BotonesMacro,
    ::testing::Values(TCasoClase{0, 0, false, false},  // nothing selected
                      TCasoClase{codigoPuntoAsociado, 2, true, false},
                      TCasoClase{codigoPuntoExtremo, 1, true, false},
                      TCasoClase{codigoPuntoExtremoExcentricidad, 1, true, false},
                      TCasoClase{codigoBarra, 4, false, true},
                      TCasoClase{codigoExcentricidad, 4, false, true},
                      TCasoClase{codigoDeslizaderaMovil, 3, false, true},
                      TCasoClase{codigoPuntoFijo, 0, false, false},
                      TCasoClase{codigoMec4Barras, 0, false, false}));

// The problem's state: macro count, whether all are complete, whether the tables are valid and the
// number of result rows, then the two expected buttons.
struct TCasoProblema {
  int Macros;
  bool Completas, Tablas;
  int Optimos;
  bool Optimizacion, Exportar;
};

class BotonesProblema : public ::testing::TestWithParam<TCasoProblema> {};

TEST_P(BotonesProblema, EjecucionYGuardado) {
  const TCasoProblema& c = GetParam();
  // The selection is held at an associated point so only the problem's state changes the outcome.
  const TEstadoBotonesSintesis e =
      EstadoBotonesSintesis(codigoPuntoAsociado, c.Macros, c.Completas, c.Tablas, c.Optimos);
  EXPECT_EQ(e.Optimizacion, c.Optimizacion);
  EXPECT_EQ(e.ExportarSintesis, c.Exportar);
}

// By these rows, a run needs at least one macro, all complete, and ignores the tables; exporting
// needs valid tables and at least two rows, whatever the completeness, so {1, false, true, 5}
// exports but cannot run.
INSTANTIATE_TEST_SUITE_P(
    Estados, BotonesProblema,
    ::testing::Values(TCasoProblema{0, true, false, 0, false, false},  // no macro
                      TCasoProblema{1, false, false, 0, false, false},  // one incomplete
                      TCasoProblema{1, true, false, 0, true, false},
                      TCasoProblema{2, true, true, 1, true, false},  // only row 1
                      TCasoProblema{2, true, true, 2, true, true},
                      TCasoProblema{1, false, true, 5, false, true},
                      TCasoProblema{1, true, false, 5, true, false}));  // tables not valid
}  // namespace

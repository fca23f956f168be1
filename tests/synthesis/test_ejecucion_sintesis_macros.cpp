// The toolbar's new macros for the selected entity, and the reading of a
// synthesis folder once its folder is chosen.
#include "DialogosGuionizados.h"
#include "EjecucionSintesisPrueba.h"
#include "MensajesGuionizados.h"
#include "UnCarpetaSintesis.h"
#include "UnPathsKinetra.h"
#include "UnServicioDialogos.h"
#include "UnTMacroSintesisFuncion.h"
#include "UnTMacroSintesisTrayectoria.h"
#include "UnTiposFichero.h"

namespace {

class MacrosSintesis : public PruebaEjecucionSintesis {
protected:
  void SetUp() override {
    PruebaEjecucionSintesis::SetUp();
    Dialogos();  // the strict fake, so the save folder is this test's
  }
};

// A cancelled chooser still invalidates the tables left by the earlier run, even though the macro
// count stays at 1.
TEST_F(MacrosSintesis, ACancelledPathChooserAddsNothingButEmptiesTheTables) {
  PlantearTrayectoria();
  EjecutarSintesis(P(), V());
  ASSERT_TRUE(Modulo().TablasValidas);
  // std::nullopt is the chooser's cancelled answer, so NuevaMacroTrayectoria returns false and
  // adds no macro.
  EXPECT_FALSE(NuevaMacroTrayectoria(P(), Modelo->C, std::nullopt));
  EXPECT_EQ(P().GetNumeroMacros(), 1);
  EXPECT_FALSE(Modulo().TablasValidas);
}

TEST_F(MacrosSintesis, APathMacroTakesThePointAndTheTargetAndCollectsItsVariables) {
  // Point C plus the target path file are enough for EstaCompleta, and the variables are collected
  // at once.
  ASSERT_TRUE(NuevaMacroTrayectoria(P(), Modelo->C, Objetivo));
  ASSERT_EQ(P().GetNumeroMacros(), 1);
  auto* m = dynamic_cast<TMacroSintesisTrayectoria*>(P().GetMacro(1));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->GetPuntoMecanismo(), Modelo->C);
  EXPECT_EQ(m->GetFicheroTrayectoria(), Objetivo);
  EXPECT_TRUE(m->EstaCompleta());
  // The four-bar's three moving lengths are among the collected records.
  int Longitudes = 0;
  // The variable list is indexed from 1; each record named "Longitud" counts once.
  for (int i = 1; i <= V().GetNumeroVariables(); ++i)
    Longitudes += V().GetNombre(i) == "Longitud";
  EXPECT_GE(Longitudes, 3);
}

TEST_F(MacrosSintesis, AFunctionMacroClearsTheRowsAndCollectsAtOnce) {
  PlantearTrayectoria();
  EjecutarSintesis(P(), V());
  ASSERT_GE(P().GetNumeroOptimos(), 2);
  const int Registros = V().GetNumeroVariables();
  // Without a file no function macro is added, and the earlier path macro stays the only one.
  EXPECT_FALSE(NuevaMacroFuncion(P(), std::nullopt));
  EXPECT_EQ(P().GetNumeroMacros(), 1);
  ASSERT_TRUE(NuevaMacroFuncion(P(), Carpeta.Ruta("f.fun")));
  ASSERT_EQ(P().GetNumeroMacros(), 2);
  auto* f = dynamic_cast<TMacroSintesisFuncion*>(P().GetMacro(2));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->GetFicheroFuncion(), Carpeta.Ruta("f.fun"));
  // Adding a function macro drops every result row, including row 1, and invalidates the tables.
  EXPECT_EQ(P().GetNumeroOptimos(), 0);
  EXPECT_FALSE(Modulo().TablasValidas);
  // No result designated yet: the list is the path macro's records.
  EXPECT_EQ(V().GetNumeroVariables(), Registros);
}

TEST_F(MacrosSintesis, TheChoosersOpenOnTheirFolderWithTheirEntry) {
  // Answers are used in order: the first open dialog is cancelled, the second returns "/x/y.fun".
  Dialogos().Responder(TTipoDialogo::tdAbrir, std::nullopt);
  Dialogos().Responder(TTipoDialogo::tdAbrir, "/x/y.fun");
  EXPECT_EQ(SeleccionarFicheroSintesis(tfTrayectoria, CarpetaTrayectorias()), std::nullopt);
  EXPECT_EQ(SeleccionarFicheroSintesis(tfFuncion, "/a/b/c.fun"), "/x/y.fun");
  const auto& r = Dialogos().Recibidos();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].Fichero.Titulo, "Abrir Trayectoria");
  // Given only a folder, the dialog opens there with no proposed name; given "/a/b/c.fun" below,
  // it is split into folder "/a/b/" and name "c.fun".
  EXPECT_EQ(r[0].Fichero.CarpetaInicial, CarpetaAplicacion + "Trayectorias/");
  EXPECT_EQ(r[0].Fichero.NombrePropuesto, "");
  EXPECT_EQ(r[0].Fichero.Tipo, tfTrayectoria);
  EXPECT_EQ(r[1].Fichero.CarpetaInicial, "/a/b/");
  EXPECT_EQ(r[1].Fichero.NombrePropuesto, "c.fun");
  EXPECT_EQ(r[1].Fichero.Tipo, tfFuncion);
}

// Saved, then read back into a reset problem in the toolbar's order.
TEST_F(MacrosSintesis, ReadingAFolderRebuildsTheProblemAndItsRows) {
  PlantearTrayectoria();
  EjecutarSintesis(P(), V());
  const int Filas = P().GetNumeroOptimos();
  const std::string Ruta = Carpeta.Ruta("s");
  ASSERT_TRUE(GuardarSintesis(P(), Ruta + "/"));
  // These four handlers are cleared before reading to see which ones LeerSintesis installs again:
  // the module's three come back, OnPreparar stays empty.
  ProblemaOptimizacion().OnPreparar = nullptr;
  Modulo().OnAplicarIndividuo = nullptr;
  Modulo().OnEvaluarBloques = nullptr;
  Modulo().OnInicializarIndividuo = nullptr;

  EXPECT_TRUE(LeerSintesis(P(), V(), Ruta));
  // A trailing slash is appended to the folder, and the dialog service's save folder is moved to
  // it.
  EXPECT_EQ(P().RutaSintesis, Ruta + "/");
  EXPECT_EQ(ServicioDialogos().GetCarpetaGuardar(), Ruta + "/");
  ASSERT_EQ(P().GetNumeroMacros(), 1);
  auto* m = dynamic_cast<TMacroSintesisTrayectoria*>(P().GetMacro(1));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->GetPuntoMecanismo(), Modelo->C);
  EXPECT_EQ(P().GetNumeroOptimos(), Filas);
  EXPECT_TRUE(Modulo().TablasValidas);
  // The optimisation problem is resized to the rebuilt variable list.
  EXPECT_EQ(ProblemaOptimizacion().GetNumeroVariablesDiseno(), V().GetNumeroVariables());
  EXPECT_FALSE(ProblemaOptimizacion().OnPreparar);
  EXPECT_TRUE(Modulo().OnAplicarIndividuo);
  EXPECT_TRUE(Modulo().OnEvaluarBloques);
  EXPECT_TRUE(Modulo().OnInicializarIndividuo);
}

}  // namespace

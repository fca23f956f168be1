// The texts and the apply rules of the board scales panel over one set of
// board parameters: percentages for zoom and scales, world units for the
// focus, the Editor slot shared by Editor, Ciclo and Síntesis, the Diagramas
// scales on the edited axis, and the texts that change nothing.
#include <gtest/gtest.h>

#include "UnEscalasPizarra.h"
#include "UnParametrosPizarra.h"

namespace {

using C = TCajaEscalas;
using V = TVistaPizarra;
using R = TResultadoCajaEscalas;

// Parameters with known values in slots 0, 5 and 6, and the diagrams' edited
// axis under the test's control; the hooks come back afterwards.
struct EscalasPizarra : ::testing::Test {
  TParametrosPizarra P;
  int Eje = 0;
  TEnganchesPizarra anteriores = EnganchesPizarra();
  EscalasPizarra() {
    EnganchesPizarra().EjeEscala = [this] { return Eje; };
    P.Focos[0] = Vector(-2.5, 3);
    P.Zooms[0] = 1;
    P.Escalas[0] = {120, 4, 0.5, 1.0L / 3};
    P.Focos[5] = Vector(10, -20);
    P.Zooms[5] = 0.29L;
    P.Escalas[5] = {7, 8, 9, 10};
    P.Escalas[6] = {70, 80, 90, 100};
  }
  ~EscalasPizarra() override { EnganchesPizarra() = anteriores; }
};

}  // namespace

TEST_F(EscalasPizarra, BoxTextsAreShortestDecimalsOfValuesAndPercentages) {
  struct TCaso {
    V Vista;
    C Caja;
    const char* Texto;
  };
  const TCaso Casos[] = {
      {V::vistaEditor, C::cajaFocoX, "-2.5"},
      {V::vistaEditor, C::cajaFocoY, "3"},
      {V::vistaEditor, C::cajaZoom, "100"},
      {V::vistaEditor, C::cajaEscalaPosicion, "12000"},
      {V::vistaEditor, C::cajaEscalaVelocidad, "400"},
      {V::vistaEditor, C::cajaEscalaAceleracion, "50"},
      // 100 / 3 to 15 significant digits.
      {V::vistaEditor, C::cajaEscalaFuerza, "33.3333333333333"},
      // Ciclo and Síntesis show slot 0 too.
      {V::vistaCiclo, C::cajaEscalaPosicion, "12000"},
      {V::vistaSintesis, C::cajaFocoX, "-2.5"},
      // 0.29 x 100 is 28.999999999999996 in binary: 15 digits give 29.
      {V::vistaDiagramas, C::cajaZoom, "29"},
      {V::vistaDiagramas, C::cajaFocoY, "-20"},
      {V::vistaDiagramas, C::cajaEscalaVelocidad, "800"},
  };
  for (const TCaso& Caso : Casos)
    EXPECT_EQ(TextoCajaEscalas(P, Caso.Vista, Caso.Caja), Caso.Texto)
        << static_cast<int>(Caso.Vista) << " box " << static_cast<int>(Caso.Caja);
  Eje = 1;
  EXPECT_EQ(TextoCajaEscalas(P, V::vistaDiagramas, C::cajaEscalaVelocidad), "8000");
}

TEST_F(EscalasPizarra, ATabCaptionGivesItsViewAndAnyOtherEditor) {
  struct TCaso {
    const char* Titulo;
    V Vista;
  };
  const TCaso Casos[] = {{"Editor", V::vistaEditor},       {"Ciclo", V::vistaCiclo},
                         {"Diagramas", V::vistaDiagramas}, {"Síntesis", V::vistaSintesis},
                         {"Función", V::vistaFuncion},     {"", V::vistaEditor},
                         {"ciclo", V::vistaEditor},        {"Otra", V::vistaEditor}};
  for (const TCaso& Caso : Casos) EXPECT_EQ(VistaDeSolapa(Caso.Titulo), Caso.Vista) << Caso.Titulo;
}

// 200 typed in the zoom box of Ciclo doubles slot 0: Editor, Ciclo and Síntesis alike.
TEST_F(EscalasPizarra, ZoomAndFocusApplyToTheViewsSlot) {
  EXPECT_EQ(AplicarCajaEscalas(P, V::vistaCiclo, C::cajaZoom, "200"), R::rcAplicado);
  for (V Vista : {V::vistaEditor, V::vistaCiclo, V::vistaSintesis})
    EXPECT_EQ(P.ObtenerZoom(Vista), 2) << static_cast<int>(Vista);
  EXPECT_EQ(P.Zooms[5], 0.29L);

  EXPECT_EQ(AplicarCajaEscalas(P, V::vistaEditor, C::cajaFocoX, "1.25"), R::rcAplicado);
  EXPECT_EQ(P.Focos[0].X, 1.25L);
  EXPECT_EQ(P.Focos[0].Y, 3);
  EXPECT_EQ(AplicarCajaEscalas(P, V::vistaDiagramas, C::cajaFocoY, "-7"), R::rcAplicado);
  EXPECT_EQ(P.Focos[5].X, 10);
  EXPECT_EQ(P.Focos[5].Y, -7);
  // A focus may be anything finite, zero and negatives included.
  EXPECT_EQ(AplicarCajaEscalas(P, V::vistaEditor, C::cajaFocoY, "0"), R::rcAplicado);
  EXPECT_EQ(P.Focos[0].Y, 0);
}

TEST_F(EscalasPizarra, DiagramasScalesGoToSlotFivePlusTheEditedAxis) {
  struct TCaso {
    int Eje;
    C Caja;
    const char* Texto;
    int Ranura, Magnitud;
    Real Valor;
  };
  const TCaso Casos[] = {
      {0, C::cajaEscalaVelocidad, "250", 5, 1, 2.5L},
      {1, C::cajaEscalaVelocidad, "250", 6, 1, 2.5L},
      {1, C::cajaEscalaFuerza, "1e4", 6, 3, 100},
      {0, C::cajaEscalaPosicion, "0.5", 5, 0, 0.005L},
  };
  const TParametrosPizarra Inicial = P;
  for (const TCaso& Caso : Casos) {
    SCOPED_TRACE(Caso.Texto);
    P = Inicial;
    Eje = Caso.Eje;
    EXPECT_EQ(AplicarCajaEscalas(P, V::vistaDiagramas, Caso.Caja, Caso.Texto), R::rcAplicado);
    for (int Ranura = 0; Ranura < NumeroRanuras; ++Ranura)
      for (int M = 0; M < NumeroMagnitudes; ++M) {
        const bool Editada = Ranura == Caso.Ranura && M == Caso.Magnitud;
        EXPECT_NEAR(static_cast<double>(P.Escalas[Ranura][M]),
                    static_cast<double>(Editada ? Caso.Valor : Inicial.Escalas[Ranura][M]), 1e-15)
            << "slot " << Ranura << " magnitude " << M;
      }
  }
}

// Empty, a lone sign or no number at all, and zooms or scales not above 0.
TEST_F(EscalasPizarra, TextsThatChangeNothing) {
  struct TCaso {
    C Caja;
    const char* Texto;
    R Resultado;
  };
  const TCaso Casos[] = {
      {C::cajaZoom, "", R::rcNoNumero},          {C::cajaZoom, "-", R::rcNoNumero},
      {C::cajaZoom, ".", R::rcNoNumero},         {C::cajaZoom, "1,5,5", R::rcNoNumero},
      {C::cajaZoom, "0", R::rcNoPositivo},       {C::cajaZoom, "-50", R::rcNoPositivo},
      {C::cajaEscalaFuerza, "0", R::rcNoPositivo}, {C::cajaEscalaPosicion, "-", R::rcNoNumero},
      {C::cajaFocoX, "", R::rcNoNumero},         {C::cajaFocoY, "-", R::rcNoNumero},
  };
  const TParametrosPizarra Antes = P;
  for (const TCaso& Caso : Casos) {
    EXPECT_EQ(AplicarCajaEscalas(P, V::vistaEditor, Caso.Caja, Caso.Texto), Caso.Resultado)
        << '"' << Caso.Texto << '"';
    EXPECT_EQ(P.Zooms, Antes.Zooms);
    EXPECT_EQ(P.Escalas, Antes.Escalas);
    EXPECT_EQ(P.Focos[0].X, Antes.Focos[0].X);
    EXPECT_EQ(P.Focos[0].Y, Antes.Focos[0].Y);
  }
}

// The sheet of sampled mechanisms of the reference run (P = 4, G = 2,
// f = x1^2 + x2^2, seed 0), and which generations are sampled.
#include <gtest/gtest.h>

#include <cmath>

#include "../board/LectorXLS.h"
#include "CarpetaTemporal.h"
#include "EvolucionPrueba.h"
#include "UnFicheroXLS.h"
#include "UnPathsKinetra.h"

// Each case lists, for samples k = 1..v, the generation read from a run of T; the 1001 case spaces
// the samples 100 apart, and the short runs show a request past the last stored generation falling
// back to it.
TEST(MecanismosMuestreados, SampledGenerations) {
  struct Caso {
    int T, v;
    std::vector<int> generaciones;
  };
  const Caso casos[] = {
      {3, 2, {1, 2}},
      {1001, 10, {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}},
      {3, 1, {2}},              // step 2: generation 3 does not exist, 2 is read
      {2, 5, {1, 1, 1, 1, 1}},  // step (2 - 5) div 5 = 0, every sample beyond: the last
      {10, 3, {3, 6, 9}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.T);
    for (int k = 1; k <= c.v; ++k)
      EXPECT_EQ(TModuloTablasGenetico::GeneracionMuestreada(c.T, c.v, k), c.generaciones[k - 1]) << k;
  }
}

namespace {

class HojaMuestreada : public PruebaEvolucion {
protected:
  // The reference run of the file header is repeated for each test, so every test reads the same
  // record.
  void SetUp() override {
    PruebaEvolucion::SetUp();
    Dimensionar(4, 2, 2);
    Esfera();
    Modulo().Ejecutar();
  }
};

// The tolerance is 1e-12 relative to |b|, and becomes absolute once |b| is below 1.
void EsperarCerca(double a, double b) {
  EXPECT_LE(std::fabs(a - b), 1e-12 * std::max(1.0, std::fabs(b))) << a << " against " << b;
}

}  // namespace

TEST_F(HojaMuestreada, TwoSamplesFillRowsThreeAndFour) {
  TFicheroXLS H;
  Modulo().LlenarHojaMecanismos(H, 2);
  const TLectorXLS L(H.ABytes());
  // Only the two sampled rows hold cells: generation, id and three reals each, which makes 10.
  ASSERT_EQ(L.Celdas().size(), 10u);
  struct Fila {
    int fila, generacion, id;
    double reales[3];
  };
  const Fila filas[] = {
      {3, 1, 3, {8.102999030762032, 2.270787328016013, -1.7165441857650876}},
      {4, 2, 8, {1.8835530620133596, -0.12552568330429503, 1.3666734667960556}},
  };
  for (const Fila& f : filas) {
    SCOPED_TRACE(f.fila);
    // The reader's rows are 0-based, so sheet row 3 is index 2; columns 0 and 1 hold the
    // generation and the id.
    const auto g = L.Celda(f.fila - 1, 0), i = L.Celda(f.fila - 1, 1);
    ASSERT_TRUE(g && i);
    // Generation and id are expected as cells with Numero 2, the reals below as Numero 3.
    EXPECT_EQ(g->Numero, 2);
    EXPECT_EQ(g->Numerico, f.generacion);
    EXPECT_EQ(i->Numero, 2);
    EXPECT_EQ(i->Numerico, f.id);
    for (int c = 0; c < 3; ++c) {
      const auto r = L.Celda(f.fila - 1, 2 + c);
      ASSERT_TRUE(r);
      EXPECT_EQ(r->Numero, 3);
      EsperarCerca(r->Numerico, f.reales[c]);
    }
  }
}

TEST_F(HojaMuestreada, GoesToTheDesktopFolderAndNothingForNoSample) {
  TCarpetaTemporal C;
  // The folder is restored before any ASSERT can return early, so later tests see the original
  // path.
  const std::string antes = CarpetaEscritorio;
  CarpetaEscritorio = C.Ruta().string() + "/";
  // Zero samples give no result, and no file is written: the folder ends up holding only Raiz.xls.
  EXPECT_FALSE(Modulo().ExportarMecanismosMuestreados(0, "Vacio").has_value());
  const auto r = Modulo().ExportarMecanismosMuestreados(2, "Raiz");
  CarpetaEscritorio = antes;
  ASSERT_TRUE(r.has_value());
  EXPECT_TRUE(*r);
  EXPECT_EQ(C.Entradas(), std::vector<std::string>{"Raiz.xls"});
  TFicheroXLS H;
  Modulo().LlenarHojaMecanismos(H, 2);
  // The exported file must be byte for byte the sheet built in memory.
  EXPECT_EQ(LeerBytes(C.Ruta("Raiz.xls")), H.ABytes());
}

TEST_F(HojaMuestreada, ASampleBeyondTheRecordShowsTheGenerationRead) {
  TFicheroXLS H;
  Modulo().LlenarHojaMecanismos(H, 1);  // sample 1 is generation 3; 2 is the last stored
  const TLectorXLS L(H.ABytes());
  // Row index 2 is sheet row 3, the first row of samples.
  const auto g = L.Celda(2, 0), i = L.Celda(2, 1);
  ASSERT_TRUE(g && i);
  EXPECT_EQ(g->Numerico, 2);
  EXPECT_EQ(i->Numerico, 8);
}

// The instantaneous results without their window: the columns the chooser
// leaves, the cell texts, the header lines, the caption and the rows the
// panels' observer feeds. Values are set on the entities by hand after a
// solve (which sets the validity flags), so each expected text is written
// from the value put in.
#include <gtest/gtest.h>

#include <algorithm>

#include "MundoCapas.h"
#include "UnResultadosInstantaneos.h"

namespace {

Real Rad(Real Grados) { return Grados * Pi / 180; }

int Contar(const std::vector<TColumnaInstantanea>& C, int Categoria) {
  return static_cast<int>(std::count_if(C.begin(), C.end(), [Categoria](const TColumnaInstantanea& c) {
    return c.Categoria == Categoria;
  }));
}

class ResultadosInstantaneos : public ::testing::Test {
protected:
  TResultadosInstantaneos R;  // outlives the world, which unregisters its entities into it
  TMundoCapas W;

  void SetUp() override { W.Observador.ResultadosInstantaneos = &R; }

  std::string Texto(TPaginaResultados Pagina, const TEntidad* E, TColumnaInstantanea C,
                    int Decimales = 2) const {
    return TextoCeldaInstantanea(Pagina, E, C, 0, Decimales, MotorResultados());
  }
  std::string Eslabon(const TEntidad* E, int Cat, int Var, int Comp = 0, int Dec = 2) const {
    return Texto(pagEslabones, E, {Cat, Var, Comp}, Dec);
  }
  std::string Punto(const TEntidad* E, int Cat, int Var, int Comp = 0, int Dec = 2) const {
    return Texto(pagPuntos, E, {Cat, Var, Comp}, Dec);
  }
};

}  // namespace

TEST(ResultadosInstantaneosColumnas, EveryColumnWithEveryNodeChecked) {
  // Points: 6 kinematic and 3 dynamic vectors; links: 3 scalars and a vector,
  // then 3 vectors and 2 scalars.
  const TSelectorColumnas P(pagPuntos), L(pagEslabones);
  EXPECT_EQ(P.Visibles().size(), 36u);
  EXPECT_EQ(Contar(P.Visibles(), catCinematica), 24);
  EXPECT_EQ(Contar(P.Visibles(), catDinamica), 12);
  EXPECT_EQ(L.Visibles().size(), 21u);
  EXPECT_EQ(Contar(L.Visibles(), catCinematica), 7);
  EXPECT_EQ(Contar(L.Visibles(), catDinamica), 14);
  // Link columns: 0..2 the scalars (tags 0, 256, 512), then "Posición CIR"
  // with tags 768..771.
  EXPECT_EQ(L.Visibles()[0].Etiqueta(), 0);
  EXPECT_EQ(L.Visibles()[2].Etiqueta(), 512);
  EXPECT_EQ(L.Visibles()[6], (TColumnaInstantanea{catCinematica, 3, compY}));
  EXPECT_EQ(L.Visibles()[6].Etiqueta(), 771);
  // "Par Inercia" (variable 3) follows the three dynamic vectors.
  EXPECT_EQ(L.Visibles()[7 + 12], (TColumnaInstantanea{catDinamica, 3, 0}));
}

TEST(ResultadosInstantaneosColumnas, CheckStatesStayIndependent) {
  TSelectorColumnas P(pagPuntos);
  P.SetComponente(catCinematica, 1, compX, false);  // X of "Velocidad"
  P.SetCategoria(catDinamica, false);
  EXPECT_EQ(Contar(P.Visibles(), catDinamica), 0);
  EXPECT_EQ(Contar(P.Visibles(), catCinematica), 23);
  P.SetCategoria(catDinamica, true);
  EXPECT_EQ(Contar(P.Visibles(), catDinamica), 12);
  EXPECT_EQ(Contar(P.Visibles(), catCinematica), 23);
  EXPECT_FALSE(P.EsVisible({catCinematica, 1, compX}));

  // A variable unchecked under an unchecked category stays unchecked when
  // the category comes back; a scalar shows with its variable and category.
  TSelectorColumnas L(pagEslabones);
  L.SetVariable(catDinamica, 3, false);
  L.SetCategoria(catDinamica, false);
  L.SetCategoria(catDinamica, true);
  EXPECT_EQ(Contar(L.Visibles(), catDinamica), 13);
  EXPECT_FALSE(L.EsVisible({catDinamica, 3, 0}));
  // Outside the catalogue: ignored.
  L.SetVariable(catDinamica, 5, false);
  L.SetComponente(2, 0, 0, false);
  EXPECT_EQ(L.Visibles().size(), 20u);
}

TEST_F(ResultadosInstantaneos, LinkTexts) {
  W.CuatroBarras();
  W.F.Manivela->SetAngulo(0, Rad(370));
  W.F.Manivela->SetVelocidadAngular(0, 10);
  W.F.Acoplador->SetAngulo(0, Rad(2.4));
  EXPECT_EQ(Eslabon(W.F.Manivela, catCinematica, 0), "10.00 °");
  EXPECT_EQ(Eslabon(W.F.Manivela, catCinematica, 1), "10.00 rad/s");
  EXPECT_EQ(Eslabon(W.F.Acoplador, catCinematica, 0, 0, 0), "2 °");
  // Normalised only for the panel's read.
  EXPECT_FALSE(NormalizandoAngulos());
  EXPECT_NEAR(static_cast<double>(ValorResultado(W.F.Manivela, catCinematica, 0, 0, 0)), 370, 1e-9);

  W.F.Balancin->SetCIREnInfinito(0, true);
  EXPECT_EQ(Eslabon(W.F.Balancin, catCinematica, 3, compX), "<Infinito>");
  // The driving link alone has an equilibrating torque.
  EXPECT_EQ(Eslabon(W.F.Acoplador, catDinamica, 4), "");
  EXPECT_NE(Eslabon(W.F.Manivela, catDinamica, 4), "");
}

TEST_F(ResultadosInstantaneos, JointForcesNameTheOtherSide) {
  W.CuatroBarras();
  // Forces put by hand: (3, 4) at the crank's origin from O2, (0, -2) at its
  // end from A; then the end joint left free.
  W.F.Manivela->SetFuerzaEnlace(0, W.F.O2->GetNodo(), {3, 4});
  W.F.Manivela->SetEntidadEnlaceExtremo(W.F.A);
  W.F.Manivela->SetFuerzaExtremo(0, {0, -2});
  EXPECT_EQ(Eslabon(W.F.Manivela, catDinamica, 0, compModulo), W.F.O2->GetNombre() + ": 5.00");
  EXPECT_EQ(Eslabon(W.F.Manivela, catDinamica, 1, compAngulo, 1), W.F.A->GetNombre() + ": 270.0");
  W.F.Manivela->SetEntidadEnlaceExtremo(nullptr);
  EXPECT_EQ(Eslabon(W.F.Manivela, catDinamica, 1, compY), "");
  W.F.Manivela->SetFuerzaEnlace(0, nullptr, {3, 4});
  EXPECT_EQ(Eslabon(W.F.Manivela, catDinamica, 0, compX), "");
}

TEST_F(ResultadosInstantaneos, SliderTexts) {
  TBielaManivelaMontado B = W.M->CrearBielaManivela();
  W.Resolver();
  B.Deslizadera->SetPosicionRelativa(0, 0.5);
  B.Deslizadera->SetVelocidadRelativa(0, -1.25);
  EXPECT_EQ(Eslabon(B.Corredera, catCinematica, 0), "0.50 u");
  EXPECT_EQ(Eslabon(B.Corredera, catCinematica, 1, 0, 3), "-1.250 u/s");
}

TEST_F(ResultadosInstantaneos, PointTexts) {
  W.CuatroBarras();
  W.F.A->SetPosicion(0, {1.005L, -2});
  EXPECT_EQ(Punto(W.F.A, catCinematica, 0, compX, 1), "1.0");
  EXPECT_EQ(Punto(W.F.A, catCinematica, 0, compY), "-2.00");
  EXPECT_EQ(Punto(W.F.A, catCinematica, 0, compModulo, 4), "2.2383");  // hypot(1.005, 2)
  // A support shows its reaction, an end point nothing.
  EXPECT_NE(Punto(W.F.O2, catDinamica, 0, compX), "");
  EXPECT_EQ(Punto(W.F.A, catDinamica, 0, compX), "");
  // Inertia force: end points only.
  EXPECT_NE(Punto(W.F.A, catDinamica, 2, compModulo), "");
  EXPECT_EQ(Punto(W.F.O2, catDinamica, 2, compModulo), "");
  W.F.B->SetCIREnInfinito(0, true);
  EXPECT_EQ(Punto(W.F.B, catCinematica, 5, compY), "<Infinito>");
}

TEST_F(ResultadosInstantaneos, ACouplerPointShowsTheForceFromItsCarrier) {
  W.CuatroBarras();
  const TEntidad* Q = CrearPuntoAsociado(W.F.Acoplador->GetNodo())->GetDatos();
  W.Resolver();
  ASSERT_TRUE(Q->GetDinamicaValida(0));
  EXPECT_NE(Punto(Q, catDinamica, 0, compModulo), "");
  EXPECT_EQ(R.Filas(pagPuntos).size(), 5u);
}

TEST_F(ResultadosInstantaneos, BlockedAndInvalidCellsAreEmpty) {
  W.CuatroBarras();
  W.F.B->SetBloqueada(0, true);
  W.F.Balancin->SetBloqueada(0, true);
  for (const TColumnaInstantanea& C : ColumnasPagina(pagPuntos))
    EXPECT_EQ(Texto(pagPuntos, W.F.B, C), "") << C.Etiqueta();
  for (const TColumnaInstantanea& C : ColumnasPagina(pagEslabones))
    EXPECT_EQ(Texto(pagEslabones, W.F.Balancin, C), "") << C.Etiqueta();
  // Not blocked but without a valid position: the old angle is not shown.
  W.F.Acoplador->SetPosicionValida(0, false);
  EXPECT_EQ(Eslabon(W.F.Acoplador, catCinematica, 0), "");
  W.F.A->SetDinamicaValida(0, false);
  EXPECT_EQ(Punto(W.F.A, catDinamica, 2, compX), "");
  // No entity, a position past the records, the other page's entity.
  EXPECT_EQ(Eslabon(nullptr, catCinematica, 0), "");
  EXPECT_EQ(TextoCeldaInstantanea(pagPuntos, W.F.A, {0, 0, 0}, 5, 2, MotorResultados()), "");
  EXPECT_EQ(Punto(W.F.Manivela, catCinematica, 0), "");
}

TEST_F(ResultadosInstantaneos, RowsComeAndGoWithTheEntities) {
  int Cambios = 0;
  R.AlCambiarFilas = [&Cambios](TPaginaResultados) { ++Cambios; };
  W.CuatroBarras();
  // O2, A, B, O4 and the three bars (the frame link has no row).
  EXPECT_EQ(R.Filas(pagPuntos).size(), 4u);
  EXPECT_EQ(R.Filas(pagEslabones).size(), 3u);
  EXPECT_EQ(Cambios, 7);
  W.F.B->SetBloqueada(0, true);
  const auto& P = R.Filas(pagPuntos);
  const int FilaB = static_cast<int>(std::find(P.begin(), P.end(), W.F.B) - P.begin());
  EXPECT_TRUE(R.FilaBloqueada(pagPuntos, FilaB));
  EXPECT_FALSE(R.FilaBloqueada(pagPuntos, 0));
  // The text of a visible column: column 0 of the links is "Posición".
  W.F.Manivela->SetAngulo(0, Rad(30));
  const auto& L = R.Filas(pagEslabones);
  const int FilaManivela =
      static_cast<int>(std::find(L.begin(), L.end(), W.F.Manivela) - L.begin());
  EXPECT_EQ(R.Texto(pagEslabones, FilaManivela, 0), "30.00 °");
  EXPECT_EQ(R.Texto(pagEslabones, FilaManivela, 21), "");
  W.M->Contenedor.EliminarNodo(W.F.O4->GetNodo());
  EXPECT_EQ(std::count(P.begin(), P.end(), W.F.O4), 0);
  EXPECT_EQ(P.size(), 3u);
  // The world's teardown after this body removes the other rows: the hook
  // must not reach the counter, which is gone by then.
  R.AlCambiarFilas = nullptr;
}

TEST(ResultadosInstantaneosDecimales, ClampedToTheSpinRange) {
  TResultadosInstantaneos R;
  EXPECT_EQ(R.ObtenerDecimales(), 2);
  EXPECT_FALSE(R.EstablecerDecimales(2));
  EXPECT_TRUE(R.EstablecerDecimales(11));
  EXPECT_EQ(R.ObtenerDecimales(), 10);
  EXPECT_TRUE(R.EstablecerDecimales(-1));
  EXPECT_EQ(R.ObtenerDecimales(), 0);
}

TEST(ResultadosInstantaneosCabeceras, BottomLinesAndUnits) {
  const TMotorResultados Rotativo{nullptr, true}, Lineal{nullptr, false};
  struct TCaso {
    TPaginaResultados Pagina;
    TColumnaInstantanea Columna;
    const TMotorResultados* Motor;
    const char* Superior;
    const char* Inferior;
  };
  const TCaso Casos[] = {
      {pagPuntos, {catCinematica, 0, compAngulo}, &Rotativo, "Posición", "Ángulo [°]"},
      {pagPuntos, {catCinematica, 1, compX}, &Rotativo, "Velocidad", "X [u/s]"},
      {pagPuntos, {catCinematica, 4, compY}, &Rotativo, "Acel. Tangencial", "Y [u/s²]"},
      {pagPuntos, {catCinematica, 5, compModulo}, &Rotativo, "Posición CIG", "Módulo [u]"},
      {pagPuntos, {catDinamica, 1, compAngulo}, &Rotativo, "Fuerza Externa", "Ángulo [°]"},
      {pagEslabones, {catCinematica, 0, 0}, &Rotativo, "Posición", "Módulo"},
      {pagEslabones, {catCinematica, 3, compX}, &Rotativo, "Posición CIR", "X [u]"},
      {pagEslabones, {catDinamica, 0, compModulo}, &Rotativo, "Fuerza Interna", "Módulo [N]"},
      {pagEslabones, {catDinamica, 3, 0}, &Lineal, "Par Inercia", "Módulo [N.u]"},
      {pagEslabones, {catDinamica, 4, 0}, &Rotativo, "Acc. Equilibrante", "Módulo [N.u]"},
      {pagEslabones, {catDinamica, 4, 0}, &Lineal, "Acc. Equilibrante", "Módulo [N]"},
  };
  for (const TCaso& C : Casos) {
    const TCabeceraInstantanea L = CabeceraColumnaInstantanea(C.Pagina, C.Columna, *C.Motor);
    EXPECT_EQ(L.Superior, C.Superior);
    EXPECT_EQ(L.Inferior, C.Inferior) << C.Superior;
  }
  EXPECT_EQ(CabeceraNombresInstantanea(pagPuntos), "Punto");
  EXPECT_EQ(CabeceraNombresInstantanea(pagEslabones), "Eslabón");
}

TEST_F(ResultadosInstantaneos, CaptionFollowsTheFrame) {
  W.CuatroBarras();
  TMovimientoRelativo& M = MovimientoRelativo();
  EXPECT_EQ(TituloResultadosInstantaneos(M), "Resultados Instantaneos Absolutos");
  EXPECT_TRUE(PaginaPuntosVisible(M));

  M.Modo = movimientoEslabon;
  M.Activo = true;
  M.EslabonReferencia = W.F.Acoplador;
  M.ActualizarOrigenes();
  ASSERT_FALSE(M.ObtenerTextoReferencia().empty());
  EXPECT_EQ(TituloResultadosInstantaneos(M),
            "Resultados Instantaneos Relativos" + M.ObtenerTextoReferencia());
  EXPECT_FALSE(PaginaPuntosVisible(M));

  M.Modo = movimientoPunto;
  M.PuntoReferencia = W.F.A;
  EXPECT_EQ(TituloResultadosInstantaneos(M),
            "Resultados Instantaneos Relativos - " + W.F.A->GetNombreCompleto());
  EXPECT_TRUE(PaginaPuntosVisible(M));
}

// With relative motion on but no reference ("Fijo" by a link, "Ninguno" by a
// point) the values are absolute, and so is the caption.
TEST_F(ResultadosInstantaneos, CaptionIsAbsoluteWithoutAReference) {
  W.CuatroBarras();
  TMovimientoRelativo& M = MovimientoRelativo();
  M.Activo = true;
  const std::string Absolutos = "Resultados Instantaneos Absolutos";
  const std::string Relativos = "Resultados Instantaneos Relativos";
  const std::string Acoplador = W.F.Acoplador->GetNombreCompleto();
  struct TCaso {
    std::uint8_t Modo;
    TEslabon* Eslabon;
    TPunto* Punto;
    std::string Titulo;
  };
  const TCaso Casos[] = {
      {movimientoEslabon, nullptr, nullptr, Absolutos},
      {movimientoPunto, nullptr, nullptr, Absolutos},
      // A point chosen in the other mode's list is no reference by a link.
      {movimientoEslabon, nullptr, W.F.A, Absolutos},
      {movimientoPunto, W.F.Acoplador, nullptr, Absolutos},
      // The coupler's origin is A, its first joint.
      {movimientoEslabon, W.F.Acoplador, nullptr,
       Relativos + " - " + W.F.A->GetNombreCompleto() + " - Ejes " + Acoplador},
      {movimientoPunto, nullptr, W.F.B, Relativos + " - " + W.F.B->GetNombreCompleto()},
  };
  for (const TCaso& C : Casos) {
    M.Modo = C.Modo;
    M.EslabonReferencia = C.Eslabon;
    M.PuntoReferencia = C.Punto;
    M.ActualizarOrigenes();
    EXPECT_EQ(TituloResultadosInstantaneos(M), C.Titulo)
        << int(C.Modo) << " " << (C.Eslabon != nullptr) << " " << (C.Punto != nullptr);
  }
}

// Link shapes: the predefined outlines built from Bezier pieces, the drawing
// of a shape as one path on the recording canvas, and the shape a link takes
// from the server when it is created and when it is read.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "FormasPrueba.h"
#include "MensajesGuionizados.h"
#include "UnPaletaColores.h"
#include "UnTFicheroDatos.h"

namespace {

using Op = TOperacionLienzo;

// The predefined "Biela", worked out apart from the program by applying the
// construction of its two rounded connections (bosses of radius 1 and 0.5
// around (0, 0) and (4, 0), fillets of 0.5, tangent points pi/3 off the
// axis) piece by piece: start, control 1, control 2 of each of its 10 pieces.
const TVector PatronBiela[30] = {
    {4.500000000000000L, 0.000000000000000L},  {4.500000000000000L, 0.384900179459751L},
    {4.083333333333333L, 0.625462791622095L},  {3.750000000000000L, 0.433012701892219L},
    {3.650927224006814L, 0.375813008003190L},  {3.535235674159778L, 0.354316827355920L},
    {3.422228622895218L, 0.372110823210807L},  {3.422228622895218L, 0.372110823210807L},
    {0.672228622895219L, 0.805123525103027L},  {0.672228622895219L, 0.805123525103027L},
    {0.611566236696532L, 0.814675373739798L},  {0.553182442438966L, 0.835320506326140L},
    {0.500000000000000L, 0.866025403784438L},  {-0.166666666666666L, 1.250925583244189L},
    {-1.000000000000000L, 0.769800358919501L}, {-1.000000000000000L, 0.000000000000000L},
    {-1.000000000000000L, -0.769800358919501L}, {-0.166666666666667L, -1.250925583244189L},
    {0.500000000000000L, -0.866025403784439L}, {0.553182442438965L, -0.835320506326140L},
    {0.611566236696531L, -0.814675373739799L}, {0.672228622895218L, -0.805123525103027L},
    {0.672228622895218L, -0.805123525103027L}, {3.422228622895218L, -0.372110823210807L},
    {3.422228622895218L, -0.372110823210807L}, {3.535235674159778L, -0.354316827355920L},
    {3.650927224006814L, -0.375813008003190L}, {3.750000000000000L, -0.433012701892219L},
    {4.083333333333333L, -0.625462791622095L}, {4.500000000000000L, -0.384900179459751L},
};

TForma Predefinida(int Indice) {
  TForma F;
  F.Tipo = 0;
  F.Indice = Indice;
  ConstruirPatronForma(F);
  return F;
}

std::vector<TPuntoEntero> Puntos(std::initializer_list<TPuntoEntero> L) {
  return std::vector<TPuntoEntero>(L);
}

}  // namespace

class Formas : public PruebaFormas {};

TEST_F(Formas, TheConnectingRodIsContinuousAndClosed) {
  const TForma F = Predefinida(0);
  EXPECT_EQ(F.Nombre, "Biela");
  ASSERT_EQ(F.Patron.size(), 31u);  // 10 pieces and the closing point
  EXPECT_EQ(F.NumeroCurvas, 1);
  EXPECT_EQ(F.IndicesCurvas, (TListaIndCurvas{0, 31}));
  for (std::size_t i = 0; i < 30; ++i) {
    SCOPED_TRACE(i);
    EsperarVector(F.Patron[i], PatronBiela[i], 1e-9L);
  }
  EsperarVector(F.Patron[30], F.Patron[0], 0);
}

// The other outlines, from the same construction: point counts (pieces * 3
// + 1), the closing point, and a few points by hand.
TEST_F(Formas, ThePredefinedOutlines) {
  struct TCaso {
    int Indice;
    const char* Nombre;
    std::size_t Puntos;
    std::size_t i;
    TVector Punto;
  };
  const TCaso Casos[] = {
      // Clockwise quarter turns of sweep 3 pi / 2: h = (8/3) tan(3 pi / 8) = 6.437903.
      {1, "BielaTriangular", 13, 1, {2, -6.437902832994920L}},
      {1, "BielaTriangular", 13, 2, {-6.437902832994920L, 2}},
      // The first arc of radius 2 over a quarter: h = (8/3) tan(pi / 8) = 1.104569.
      {2, "Circulo", 49, 1, {2, 1.104569499661587L}},
      // The top slot's clockwise half circle of radius 0.5 around (0, 1): h = 2/3.
      {2, "Circulo", 49, 7, {2.0L / 3, 1.5L}},
      {2, "Circulo", 49, 8, {2.0L / 3, 0.5L}},
      {3, "Volante", 43, 4, {-2, -2}},
      // The half circle around (4, 0), radius 0.5: control 2 at (4 + 2/3, 0.5).
      {3, "Volante", 43, 20, {4 + 2.0L / 3, 0.5L}},
      // The block's upper boss around (1.5, 2), radius 0.5, below its centre.
      {4, "Deslizadera", 19, 4, {1, 2 - 2.0L / 3}},
      {4, "Deslizadera", 19, 7, {4 + 2.0L / 3, 2}},
      {4, "Deslizadera", 19, 8, {4 + 2.0L / 3, -2}},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(std::string(C.Nombre) + " point " + std::to_string(C.i));
    const TForma F = Predefinida(C.Indice);
    EXPECT_EQ(F.Nombre, C.Nombre);
    ASSERT_EQ(F.Patron.size(), C.Puntos);
    EsperarVector(F.Patron.back(), F.Patron.front(), 0);
    EsperarVector(F.Patron[C.i], C.Punto, 1e-9L);
  }
  EXPECT_TRUE(PatronPredefinido(5).empty());
  EXPECT_TRUE(PatronPredefinido(-1).empty());
}

// At (0, 0), angle 0, world (x, y) is pixel (100 + 50 x, 100 - 50 y): the
// closed pattern goes as it is, one Bezier of 31 points from (325, 100).
TEST_F(Formas, ThePredefinedConnectingRodDrawsAsOnePath) {
  const TForma F = Predefinida(0);
  Lienzo.Pluma.Ancho = 3;
  F.Dibujar(Lienzo, Vector(0, 0), colorYellow, colorBlack, 7, 0, TEstiloBrocha::ebSolida);
  const auto& L = Lienzo.Llamadas();
  ASSERT_EQ(L.size(), 4u);
  EXPECT_EQ(L[0].Operacion, Op::olComenzarCamino);
  EXPECT_EQ(L[1].Operacion, Op::olAnadirBezierCamino);
  EXPECT_EQ(L[2].Operacion, Op::olTerminarCamino);
  EXPECT_EQ(L[3].Operacion, Op::olTrazarYRellenarCamino);
  ASSERT_EQ(L[1].Puntos.size(), 31u);
  EXPECT_EQ(L[1].Puntos.front(), (TPuntoEntero{325, 100}));
  EXPECT_EQ(L[1].Puntos.back(), (TPuntoEntero{325, 100}));
  EXPECT_EQ(L[1].Puntos[8], (TPuntoEntero{133, 59}));  // (0.672229, 0.805124)
  EXPECT_EQ(L[3].Pluma.Ancho, 1);
  EXPECT_EQ(L[3].Pluma.Color, PaletaColores[colorBlack]);
  EXPECT_EQ(L[3].Brocha.Color, PaletaColores[colorYellow]);
  EXPECT_EQ(L[3].Brocha.Estilo, TEstiloBrocha::ebSolida);
}

TEST_F(Formas, TheFillFollowsTheTransparency) {
  const TEstiloBrocha Esperados[3] = {TEstiloBrocha::ebVacia, TEstiloBrocha::ebCruzDiagonal,
                                      TEstiloBrocha::ebSolida};
  TForma F = Predefinida(0);
  for (int t = 0; t < 3; ++t) {
    SCOPED_TRACE(t);
    Lienzo.Limpiar();
    F.Transparencia = static_cast<std::uint8_t>(t);
    F.Dibujar(Lienzo, Vector(0, 0), colorYellow, colorBlack, 1, 0,
              EstiloTransparencia(F.Transparencia));
    const auto Caminos = De(Lienzo, Op::olTrazarYRellenarCamino);
    ASSERT_EQ(Caminos.size(), 1u);
    EXPECT_EQ(Caminos[0].Brocha.Estilo, Esperados[t]);
  }
}

// Two curves of 6 points each (curve 2 from point 6), scale 2 at (0, 0):
// (x, y) goes to (100 + 100 x, 100 - 100 y), and each curve closes on its own start.
TEST_F(Formas, TwoCurvesDrawTwoClosedBeziersInOnePath) {
  TCarpetaTemporal C("kinetra-formas");
  EscribirForma(C.Ruta() / "Dos.txt",
                "[DatosForma]\nNombre=Dos\nNPuntos=12\nNCurvas=2\n\n[Curvas]\nNPuntosC1=6\n\n"
                "[Coordenadas]\nP1=0 0\nP2=0.25 0.5\nP3=0.5 0.5\nP4=0.75 0\nP5=0.5 -0.5\n"
                "P6=0.25 -0.5\nP7=1 0\nP8=1.25 0.5\nP9=1.5 0.5\nP10=1.75 0\nP11=1.5 -0.5\n"
                "P12=1.25 -0.5\n");
  Instalar(C.Ruta().string() + "/");
  TForma F;  // free shape 0
  ConstruirPatronForma(F);
  EXPECT_EQ(F.Nombre, "Dos");
  EXPECT_EQ(F.NumeroCurvas, 2);
  EXPECT_EQ(F.IndicesCurvas, (TListaIndCurvas{0, 6, 12}));
  F.Dibujar(Lienzo, Vector(0, 0), colorYellow, colorBlack, 2, 0, TEstiloBrocha::ebSolida);
  const auto B = De(Lienzo, Op::olAnadirBezierCamino);
  ASSERT_EQ(B.size(), 2u);
  EXPECT_EQ(B[0].Puntos, Puntos({{100, 100}, {125, 50}, {150, 50}, {175, 100}, {150, 150},
                                 {125, 150}, {100, 100}}));
  EXPECT_EQ(B[1].Puntos, Puntos({{200, 100}, {225, 50}, {250, 50}, {275, 100}, {250, 150},
                                 {225, 150}, {200, 100}}));
  EXPECT_EQ(De(Lienzo, Op::olComenzarCamino).size(), 1u);
  EXPECT_EQ(De(Lienzo, Op::olTrazarYRellenarCamino).size(), 1u);
}

// A free shape is scaled by the link and turned with it: the fixture's (1, 0)
// at scale 2 and 30 degrees from (1, 1) lands at (1 + sqrt 3, 2), pixel
// (236.6, 0); a predefined one keeps its size whatever the scale.
TEST_F(Formas, FreeShapesScaleAndTurnPredefinedOnesOnlyTurn) {
  TForma F;
  ConstruirPatronForma(F);
  ASSERT_EQ(F.Patron.size(), 12u);
  F.Dibujar(Lienzo, Vector(1, 1), colorYellow, colorBlack, 2, Pi / 6, TEstiloBrocha::ebSolida);
  auto B = De(Lienzo, Op::olAnadirBezierCamino);
  ASSERT_EQ(B.size(), 1u);
  ASSERT_EQ(B[0].Puntos.size(), 13u);
  EXPECT_NEAR(B[0].Puntos[5].X, 236, 1);
  EXPECT_NEAR(B[0].Puntos[5].Y, 0, 1);

  Lienzo.Limpiar();
  const TForma P = Predefinida(0);
  P.Dibujar(Lienzo, Vector(0, 0), colorYellow, colorBlack, 100, Pi, TEstiloBrocha::ebSolida);
  B = De(Lienzo, Op::olAnadirBezierCamino);
  ASSERT_EQ(B.size(), 1u);
  // (4.5, 0) turned by pi: (-4.5, 0), pixel (-125, 100).
  EXPECT_NEAR(B[0].Puntos[0].X, -125, 1);
  EXPECT_NEAR(B[0].Puntos[0].Y, 100, 1);
}

TEST_F(Formas, AnEmptyOutlineDrawsNothing) {
  TForma F;
  F.Dibujar(Lienzo, Vector(0, 0), colorYellow, colorBlack, 1, 0, TEstiloBrocha::ebSolida);
  EXPECT_TRUE(Lienzo.Llamadas().empty());
}

// A new link takes free shape 0 of the server at once; with no shape loaded
// it gets the error and an empty outline.
TEST_F(Formas, ANewLinkTakesFreeShapeZero) {
  TEslabonPrueba L(nullptr, 2, nullptr);
  EXPECT_EQ(L.GetForma().Nombre, "Rombo");
  EXPECT_EQ(L.GetForma().Patron.size(), 12u);

  TCarpetaTemporal Vacia("kinetra-formas");
  Instalar(Vacia.Ruta().string() + "/");
  Mensajes().EsperarMensaje(TTipoMensaje::tmError, "Tipo de Forma Libre0 no definido.");
  TEslabonPrueba M(nullptr, 3, nullptr);
  EXPECT_TRUE(M.GetForma().Patron.empty());
  Mensajes().VerificarAgotado();
}

// A predefined shape writes one key more and reads back predefined; without
// the key a shape is free, as files always were.
TEST_F(Formas, APredefinedShapeSurvivesTheLinkSection) {
  TFicheroDatos Fichero{std::string()};
  TEslabonPrueba L(nullptr, 3, nullptr);
  L.GetForma().Tipo = 0;
  L.GetForma().Indice = 2;
  L.GetForma().Dibujable = true;
  Fichero.SeleccionarSeccion("Barra 3");
  L.EscribirDatos(Fichero);
  const auto Claves = Fichero.FicheroIni().LeerClaves("Barra 3");
  ASSERT_FALSE(Claves.empty());
  EXPECT_EQ(Claves.back(), "Forma Predefinida");
  EXPECT_EQ(Claves[Claves.size() - 2], "Color Común de Formas");
  EXPECT_EQ(Fichero.FicheroIni().LeerCadena("Barra 3", "Tipo Forma", ""), "2");
  EXPECT_EQ(Fichero.FicheroIni().LeerCadena("Barra 3", "Forma Dibujable", ""), "Si");
  EXPECT_EQ(Fichero.FicheroIni().LeerCadena("Barra 3", "Forma Predefinida", ""), "Si");

  TEslabonPrueba Q(nullptr, 4, nullptr);
  Fichero.SeleccionarSeccion("Barra 3");
  Q.LeerDatos(Fichero);
  EXPECT_TRUE(Fichero.LecturaCorrecta());
  EXPECT_EQ(Q.GetForma().Tipo, 0);
  EXPECT_EQ(Q.GetForma().Indice, 2);
  EXPECT_EQ(Q.GetForma().Nombre, "Circulo");
  EXPECT_EQ(Q.GetForma().Patron.size(), 49u);

  // A predefined index that does not exist: the new-link shape, and the read is not clean.
  Fichero.FicheroIni().EscribirCadena("Barra 3", "Tipo Forma", "7");
  Fichero.SeleccionarSeccion("Barra 3");
  TEslabonPrueba R(nullptr, 5, nullptr);
  R.LeerDatos(Fichero);
  EXPECT_FALSE(Fichero.LecturaCorrecta());
  EXPECT_EQ(R.GetForma().Tipo, 1);
  EXPECT_EQ(R.GetForma().Indice, 0);
  EXPECT_EQ(R.GetForma().Nombre, "Rombo");
}

// A free index no loaded shape has: the error, with no blank before the
// index; the outline and the index stay, and the index is saved back.
TEST_F(Formas, AMissingFreeIndexKeepsPatternAndIndex) {
  TEslabonPrueba L(nullptr, 3, nullptr);
  TForma& F = L.GetForma();
  ASSERT_EQ(F.Patron.size(), 12u);
  F.Indice = 3;
  Mensajes().EsperarMensaje(TTipoMensaje::tmError, "Tipo de Forma Libre3 no definido.");
  ConstruirPatronForma(F);
  Mensajes().VerificarAgotado();
  EXPECT_EQ(F.Patron.size(), 12u);
  EXPECT_EQ(F.Nombre, "Rombo");
  TFicheroDatos Fichero{std::string()};
  Fichero.SeleccionarSeccion("Barra 3");
  L.EscribirDatos(Fichero);
  EXPECT_EQ(Fichero.FicheroIni().LeerCadena("Barra 3", "Tipo Forma", ""), "3");
  EXPECT_FALSE(Fichero.FicheroIni().ExisteValor("Barra 3", "Forma Predefinida"));
}

// With no server installed, shapes are left alone and nobody is told.
TEST_F(Formas, WithoutAServerNothingIsResolved) {
  InstalarServidorFormas(nullptr);
  TForma F;
  F.Indice = 9;
  ConstruirPatronForma(F);
  EXPECT_TRUE(F.Patron.empty());
  F.Tipo = 0;
  ConstruirPatronForma(F);
  EXPECT_TRUE(F.Patron.empty());
}

// The shapes shipped with the program: the five predefined outlines written
// as free shapes (a quarter of their size, without the closing point), each
// loading cleanly and drawing on a link of length 4 where its predefined
// original draws.
TEST_F(Formas, TheShippedShapesLoadAndMatchTheirOriginals) {
  const TServidorFormas S(std::string(KINETRA_FIXTURES) + "/../../shell/Formas/");
  EXPECT_TRUE(S.GetFicherosDescartados().empty());
  struct TCaso {
    const char* Nombre;
    int Original;
    std::size_t Puntos;  // pieces * 3
  };
  const TCaso Casos[] = {{"Biela Libre", 0, 30},       {"BielaTriangular Libre", 1, 12},
                         {"Circulo Libre", 2, 48},     {"Deslizadera Libre", 4, 18},
                         {"Volante Libre", 3, 42}};
  ASSERT_EQ(S.GetFormasLibres().size(), 5u);
  for (int i = 0; i < 5; ++i) {
    const TCaso& C = Casos[i];
    SCOPED_TRACE(C.Nombre);
    TForma Libre;
    Libre.Indice = i;
    S.ConstruirPatron(Libre);
    EXPECT_EQ(Libre.Nombre, C.Nombre);
    ASSERT_EQ(Libre.Patron.size(), C.Puntos);
    Lienzo.Limpiar();
    Libre.Dibujar(Lienzo, Vector(1, -1), colorYellow, colorBlack, 4, 0, TEstiloBrocha::ebSolida);
    const auto A = De(Lienzo, Op::olAnadirBezierCamino);
    Lienzo.Limpiar();
    Predefinida(C.Original)
        .Dibujar(Lienzo, Vector(1, -1), colorYellow, colorBlack, 4, 0, TEstiloBrocha::ebSolida);
    const auto B = De(Lienzo, Op::olAnadirBezierCamino);
    ASSERT_EQ(A.size(), 1u);
    ASSERT_EQ(B.size(), 1u);
    ASSERT_EQ(A[0].Puntos.size(), C.Puntos + 1);
    ASSERT_EQ(B[0].Puntos.size(), C.Puntos + 1);
    for (std::size_t j = 0; j <= C.Puntos; ++j) {
      EXPECT_LE(std::abs(A[0].Puntos[j].X - B[0].Puntos[j].X), 1) << j;
      EXPECT_LE(std::abs(A[0].Puntos[j].Y - B[0].Puntos[j].Y), 1) << j;
    }
  }
}

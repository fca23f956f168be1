// The entity base: per-position status, display state, naming, counters,
// collection, and the force arrow every entity draws.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "EntidadesPrueba.h"

namespace {

class Entidad : public PruebaModelo {};

}  // namespace

// SetNumeroPosiciones resizes the status, kinematic and force records together, and each new
// status record starts with every flag false.
TEST_F(Entidad, StatusRecordsFollowTheNumberOfPositions) {
  TPuntoExtremo P(nullptr, 1, nullptr);
  EXPECT_EQ(P.GetNumeroPosiciones(), 1);
  P.SetNumeroPosiciones(73);
  ASSERT_EQ(P.GetNumeroPosiciones(), 73);
  EXPECT_EQ(P.GetNumeroCinematicas(), 73);
  EXPECT_EQ(P.GetNumeroFuerzas(), 73);
  for (int i = 0; i < 73; ++i) {
    const TEstadoPosicion& E = P.GetEstadoPosicion(i);
    EXPECT_FALSE(E.Resuelta || E.PosicionValida || E.CinematicaValida || E.DinamicaValida ||
                 E.Bloqueada)
        << i;
  }
  // A position's marks are its own.
  P.MarcarResuelta(72, true, true, false);
  // Marking position 72 leaves its neighbour 71 unsolved.
  EXPECT_TRUE(P.GetResuelta(72));
  EXPECT_FALSE(P.GetResuelta(71));
}

TEST_F(Entidad, MarkingAndResettingAPosition) {
  struct TCaso {
    const char* Nombre;
    bool Reiniciar;  // ReiniciarPosicion(p, A) instead of MarcarResuelta(p, A, B, C)
    bool A, B, C;
    TEstadoPosicion Esperado;
  };
  // Esperado lists Resuelta, PosicionValida, CinematicaValida, DinamicaValida, Bloqueada.
  // MarcarResuelta always sets Resuelta, takes PosicionValida from A, gives kinematics only when A
  // and B both hold, and blocks with C. A reset to solved validates position and kinematics; a
  // reset to unsolved clears everything.
  const TCaso Casos[] = {
      {"position only", false, true, false, false, {true, true, false, false, false}},
      {"kinematics without position",
       false,
       false,
       true,
       false,
       {true, false, false, false, false}},
      {"all, blocked", false, true, true, true, {true, true, true, false, true}},
      {"reset to solved", true, true, false, false, {true, true, true, false, false}},
      {"reset to unsolved", true, false, false, false, {false, false, false, false, false}},
  };
  // A fresh point for each case, so no earlier case's marks carry over.
  for (const TCaso& C : Casos) {
    TPuntoExtremo P(nullptr, 1, nullptr);
    if (C.Reiniciar) {
      // A reset clears these whatever they were.
      P.SetBloqueada(0, true);
      P.SetDinamicaValida(0, true);
      P.ReiniciarPosicion(0, C.A);
    } else {
      P.MarcarResuelta(0, C.A, C.B, C.C);
    }
    const TEstadoPosicion& E = P.GetEstadoPosicion(0);
    EXPECT_EQ(E.Resuelta, C.Esperado.Resuelta) << C.Nombre;
    EXPECT_EQ(E.PosicionValida, C.Esperado.PosicionValida) << C.Nombre;
    EXPECT_EQ(E.CinematicaValida, C.Esperado.CinematicaValida) << C.Nombre;
    EXPECT_EQ(E.DinamicaValida, C.Esperado.DinamicaValida) << C.Nombre;
    EXPECT_EQ(E.Bloqueada, C.Esperado.Bloqueada) << C.Nombre;
  }
}

// Only 0 and 2 are shown being accepted; 3 and -1 are ignored, so the previous 2 stays.
TEST_F(Entidad, DisplayStateKeepsOnlyTheThreeValues) {
  TPuntoExtremo P(nullptr, 1, nullptr);
  P.SetEstado(2);
  EXPECT_EQ(P.GetEstado(), 2);
  P.SetEstado(3);
  EXPECT_EQ(P.GetEstado(), 2);
  P.SetEstado(-1);
  EXPECT_EQ(P.GetEstado(), 2);
  P.SetEstado(0);
  EXPECT_EQ(P.GetEstado(), 0);
}

// Indices 0 to 24 give one letter; from 25 on two letters, where 25 is "AZ", 26 "AA", 51 "BZ" and
// 52 "BA". A negative index gives an empty name. The loop checks that the first 20000 names are
// all distinct.
TEST(Nombres, LettersOfPointIndices) {
  const std::pair<int, const char*> Casos[] = {
      {0, "A"},   {1, "B"},   {24, "Y"},  {25, "AZ"}, {26, "AA"},
      {50, "AY"}, {51, "BZ"}, {52, "BA"}, {-1, ""},
  };
  for (const auto& [Indice, Texto] : Casos) EXPECT_EQ(NombreLetras(Indice), Texto) << Indice;
  std::set<std::string> Vistos;
  for (int i = 0; i < 20000; ++i) EXPECT_TRUE(Vistos.insert(NombreLetras(i)).second) << i;
}

// Each number is the index plus one, so -1 gives "0".
TEST(Nombres, NumbersAreTheIndexPlusOne) {
  EXPECT_EQ(NombreNumero(0), "1");
  EXPECT_EQ(NombreNumero(-1), "0");
  EXPECT_EQ(NombreNumeroPuntoFijo(4), "5");
  EXPECT_EQ(NombreNumeroGrupo(9), "10");
}

// After a reset the link counter hands out 2 first, since 1 belongs to the frame link, and every
// other counter hands out 1. ContadoresNombres reports the last number given: Puntos is 2 after
// two points and 0 after the next reset.
TEST(Nombres, CountersAfterAReset) {
  ReiniciarContadores();
  EXPECT_EQ(NuevoNumeroEslabon(), 2);
  EXPECT_EQ(NuevoNumeroEslabon(), 3);
  int (*const Otros[])() = {
      NuevoNumeroApoyo,         NuevoNumeroApoyoDeslizante, NuevoNumeroPuntoFijo, NuevoNumeroPunto,
      NuevoNumeroExcentricidad, NuevoNumeroDeslizaderaFija, NuevoNumeroRecta,     NuevoNumeroGrupo,
      NuevoNumeroMuelle,        NuevoNumeroAmortiguador};
  for (auto* Nuevo : Otros) EXPECT_EQ(Nuevo(), 1);
  EXPECT_EQ(NuevoNumeroPunto(), 2);
  EXPECT_EQ(ContadoresNombres().Puntos, 2);
  ReiniciarContadores();
  EXPECT_EQ(ContadoresNombres().Eslabones, 1);
  EXPECT_EQ(ContadoresNombres().Puntos, 0);
}

TEST_F(Entidad, FullNamesComeFromListIndices) {
  TArbolMecanismo Arbol;
  TListaEntidad Eslabones{nullptr};  // the frame link's place
  TListaEntidad Puntos;
  TNodoArbol* R = Arbol.Agregar(nullptr, codigoMec4Barras);
  TNodoArbol* NS = Arbol.Agregar(R, codigoApoyo);
  TNodoArbol* NL = Arbol.Agregar(NS, codigoBarra);
  TNodoArbol* NA = Arbol.Agregar(R, codigoPuntoExtremo);
  TApoyo S(nullptr, 1, NS);
  TEslabonPrueba L(nullptr, 2, NL);
  TPuntoExtremo A(nullptr, 1, NA);
  NS->SetDatos(&S);
  NL->SetDatos(&L);
  NA->SetDatos(&A);
  Eslabones.push_back(&L);
  L.SetLista(&Eslabones);
  A.SetLista(&Puntos);
  Puntos.push_back(&A);

  // The link sits at list index 1, and its name shows index + 1 = 2. The support carries the link
  // and shares that number, while point A at index 0 takes its letter.
  EXPECT_EQ(L.GetIndice(), 1);
  EXPECT_EQ(L.GetNombreCompleto(), "Barra 2");
  EXPECT_EQ(S.GetIndice(), 1);  // the carried link's
  EXPECT_EQ(S.GetNombreCompleto(), "Apoyo O2");
  EXPECT_EQ(A.GetNombreCompleto(), "Punto A");
  // The fixed point hung on the link takes the link's index.
  TNodoArbol* NF = Arbol.Agregar(NL, codigoPuntoFijo);
  TPuntoFijo F(nullptr, 1, NF);
  // A fixed point hung under the link's node takes the link's number, hence F2.
  EXPECT_EQ(F.GetNombreCompleto(), "Punto Fijo F2");
  // Out of every list: index -1.
  TPuntoExtremo Suelto(nullptr, 7, nullptr);
  // An entity in no list has index -1 and an empty short name.
  EXPECT_EQ(Suelto.GetIndice(), -1);
  EXPECT_EQ(Suelto.GetNombre(), "");

  // The support's label: "O" with "2" as subscript, under the symbol.
  S.DibujarNombre(Lienzo, 0, colorBlack);
  const auto Textos = De(Lienzo, TOperacionLienzo::olEscribirTexto);
  ASSERT_EQ(Textos.size(), 2u);
  EXPECT_EQ(Textos[0].Texto, "O");
  EXPECT_EQ(Textos[1].Texto, "2");
  EXPECT_EQ(Textos[0].Fuente.Tamano, 12);
  EXPECT_EQ(Textos[1].Fuente.Tamano, 6);
}

// A shared list collects entities, and each is marked as it is added. The group still lands ahead
// of its parts although they were collected before it, and a repeated Recolectar adds nothing.
TEST_F(Entidad, CollectingAddsEachEntityOnce) {
  TArbolMecanismo Arbol;
  TNodoArbol* R = Arbol.Agregar(nullptr, codigoMec4Barras);
  TNodoArbol* NA = Arbol.Agregar(R, codigoPuntoExtremo);
  TNodoArbol* NB = Arbol.Agregar(R, codigoPuntoExtremo);
  TGrupoPrueba G(nullptr, 0, R);
  TPuntoExtremo A(nullptr, 1, NA);
  TPuntoExtremo B(nullptr, 2, NB);
  R->SetDatos(&G);
  NA->SetDatos(&A);
  NB->SetDatos(&B);
  G.Partes = {&A, &B};

  TListaEntidad Lista;
  A.Recolectar(Lista);
  B.Recolectar(Lista);
  G.Recolectar(Lista);
  A.Recolectar(Lista);
  EXPECT_EQ(Lista, (TListaEntidad{&G, &A, &B}));
  EXPECT_TRUE(A.GetRecolectada());
  EXPECT_TRUE(B.GetRecolectada());
  // A cleared mark collects again; the list itself never repeats.
  for (TEntidad* E : Lista) E->SetRecolectada(false);
  // B's mark is cleared but it is already in the list, so the size stays 3.
  B.Recolectar(Lista);
  EXPECT_EQ(Lista.size(), 3u);
}

// World (0, 0) maps to pixel (100, 100) at 10 px per unit with y upward, so (0, 2) runs to (100,
// 80). It is drawn with a width 2 pen and a polygon head at the tip.
TEST_F(Entidad, ForceArrowFromAWorldPoint) {
  TPuntoExtremo P(nullptr, 1, nullptr);
  // (0, 2) at world (0, 0), 10 px per unit: 20 px straight up from pixel (100, 100).
  P.DibujarVectorFuerza(Lienzo, Vector(0, 0), Vector(0, 2), "F", "", colorRed, true);
  const auto Lineas = De(Lienzo, TOperacionLienzo::olLineaA);
  ASSERT_EQ(Lineas.size(), 1u);
  ASSERT_EQ(De(Lienzo, TOperacionLienzo::olMoverA).size(), 1u);
  EXPECT_EQ(De(Lienzo, TOperacionLienzo::olMoverA)[0].Puntos[0], (TPuntoEntero{100, 100}));
  EXPECT_EQ(Lineas[0].Puntos, (std::vector<TPuntoEntero>{{100, 100}, {100, 80}}));
  EXPECT_EQ(Lineas[0].Pluma.Ancho, 2);
  const auto Punta = De(Lienzo, TOperacionLienzo::olPoligono);
  ASSERT_EQ(Punta.size(), 1u);
  EXPECT_EQ(Punta[0].Puntos[0], (TPuntoEntero{100, 80}));
  // Label: the middle (100, 90) moved 18 px to the arrow's left, centred,
  // 16 px high. The recording measurer gives "F" a 6 x 13 cell.
  const auto Textos = De(Lienzo, TOperacionLienzo::olEscribirTexto);
  ASSERT_EQ(Textos.size(), 1u);
  EXPECT_EQ(Textos[0].Texto, "F");
  // The label centre is (100 - 18, 90); half the 6 x 13 cell, 3 and 6 by integer halving, moves
  // its corner to (79, 84).
  EXPECT_EQ(Textos[0].Puntos[0], (TPuntoEntero{82 - 3, 90 - 6}));
  EXPECT_EQ(Textos[0].Fuente.Tamano, 16);
  EXPECT_TRUE(Textos[0].Fuente.Negrita);

  // Clears the recorded calls so the next draw is checked on its own.
  Lienzo.Limpiar();
  // Its square 1e-12 is within the tolerance of 0: nothing at all.
  P.DibujarVectorFuerza(Lienzo, Vector(0, 0), Vector(1e-6L, 0), "F", "", colorRed, true);
  EXPECT_TRUE(Lienzo.Llamadas().empty());
}

// The instant centre at world (1, 1) lands on pixel (150, 50). It is drawn as a black-edged circle
// filled with the given colour, with no label.
TEST_F(Entidad, InstantCentreMark) {
  TPuntoExtremo P(nullptr, 1, nullptr);
  P.SetCIR(0, Vector(1, 1));
  P.DibujarCIR(Lienzo, 0, false, colorRed);
  const auto Circulos = De(Lienzo, TOperacionLienzo::olElipse);
  ASSERT_EQ(Circulos.size(), 1u);
  // Radius RadioPunto + 3 = 5 around pixel (150, 50).
  EXPECT_EQ(Circulos[0].Rect, Rectangulo(145, 45, 155, 55));
  EXPECT_EQ(Circulos[0].Pluma.Color, PaletaColores[colorBlack]);
  EXPECT_EQ(Circulos[0].Brocha.Color, PaletaColores[colorRed]);
  EXPECT_TRUE(De(Lienzo, TOperacionLienzo::olEscribirTexto).empty());
}

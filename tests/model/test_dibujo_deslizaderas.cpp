// What sliders and lines draw on the recording canvas: the block, the
// construction lines and the coincident point of the polygons, a fixed
// slider's guide line and ground band, and the line's reaction and trace.
// Board framing of PruebaModelo: world (0, 0) is pixel (100, 100), 50 px per
// unit; velocities 10 px, accelerations 5 px, forces 10 px per unit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../support/PizarraLienzo.h"
#include "DeslizaderasPrueba.h"
#include "UnDimensiones.h"
#include "UnPaletaColores.h"

namespace {

class DibujoDeslizaderas : public PruebaModelo {
 protected:
  std::vector<std::string> Textos() const {
    std::vector<std::string> T;
    for (const TLlamadaLienzo& L : De(Lienzo, TOperacionLienzo::olEscribirTexto))
      T.push_back(L.Texto);
    return T;
  }
  // The pixel segments drawn (MoverA then LineaA): arrow shafts (solid, 2
  // px) or the dotted infinite lines.
  std::vector<std::pair<TPuntoEntero, TPuntoEntero>> Trazos(bool Punteados = false) const {
    std::vector<std::pair<TPuntoEntero, TPuntoEntero>> T;
    TPuntoEntero Desde{};
    for (const TLlamadaLienzo& L : Lienzo.Llamadas()) {
      if (L.Operacion == TOperacionLienzo::olMoverA) Desde = L.Puntos[0];
      if (L.Operacion != TOperacionLienzo::olLineaA) continue;
      const bool Punteado = L.Pluma.Estilo == TEstiloPluma::epPuntos;
      if (Punteado == Punteados && (Punteados || L.Pluma.Ancho == 2))
        T.push_back({Desde, L.Puntos.back()});
    }
    return T;
  }
};

void EsperarPixel(TPuntoEntero P, TPuntoEntero Q, int Tolerancia = 1) {
  EXPECT_LE(std::abs(P.X - Q.X), Tolerancia) << P.X << "," << P.Y << " against " << Q.X << ","
                                             << Q.Y;
  EXPECT_LE(std::abs(P.Y - Q.Y), Tolerancia) << P.X << "," << P.Y << " against " << Q.X << ","
                                             << Q.Y;
}

// The angular slider solved by hand: the guide bar through O = (0, 0) at 0
// deg turning at w 2 with alfa 3, O at rest; the slider at s 4, v_r 1, a_r
// 0.5. Then A' = (4, 0): v_A' = s w n = (0, 8), a_A' = -s w^2 u + s alfa n =
// (-16, 12); Coriolis 2 w v_r n = (0, 4); the pin: v_A = (1, 8), a_A =
// (-15.5, 16).
void ResolverAMano(TDeslizaderaEnBarra& T) {
  T.G->SetAngulo(0, 0);
  T.G->SetVelocidadAngular(0, 2);
  T.G->SetAceleracionAngular(0, 3);
  T.S->SetPosicionRelativa(0, 4);
  T.S->SetVelocidadRelativa(0, 1);
  T.S->SetAceleracionRelativa(0, 0.5);
  T.G->MarcarResuelta(0, true, true, false);
  T.S->MarcarResuelta(0, true, true, false);
}

}  // namespace

TEST_F(DibujoDeslizaderas, TheBlockAroundItsPin) {
  // Pin at the origin, guide at 0: corners (-0.25, -0.15) .. (0.25, 0.15).
  TDeslizaderaEnRecta T;
  T.S->GetForma().Transparencia = 1;
  T.S->Dibujar(Lienzo, 0, colorBlack, colorYellow);
  const auto Poligonos = De(Lienzo, TOperacionLienzo::olPoligono);
  ASSERT_FALSE(Poligonos.empty());
  const TLlamadaLienzo& Bloque = Poligonos.back();
  EXPECT_EQ(Bloque.Puntos,
            (std::vector<TPuntoEntero>{{87, 107}, {112, 107}, {112, 92}, {87, 92}}));
  EXPECT_EQ(Bloque.Pluma.Ancho, 2);
  EXPECT_EQ(Bloque.Brocha.Estilo, TEstiloBrocha::ebCruzDiagonal);
  EXPECT_EQ(Bloque.Brocha.Color, PaletaColores[colorYellow]);
  // At 90 deg with the pin on the rear lower corner the block runs up and to the left.
  Lienzo.Limpiar();
  T.L->SetAngulo(0, Pi / 2);
  T.S->PosicionArticulacion = Vector(0, 0);
  T.S->Dibujar(Lienzo, 0, colorBlack, colorYellow);
  EXPECT_EQ(De(Lienzo, TOperacionLienzo::olPoligono).back().Puntos,
            (std::vector<TPuntoEntero>{{100, 100}, {100, 75}, {85, 75}, {85, 100}}));
}

TEST_F(DibujoDeslizaderas, OnAFixedLineTheVelocityLinePassesThroughThePole) {
  // Line through P = (1, 0) at 30 deg, the slider at s 2 running at 3: the
  // guide's point under the pin is at rest, so the line through its image
  // (the pole, pixel (100, 100)) runs along the guide.
  TDeslizaderaEnRecta T;
  TPizarraLienzo Tablero(Lienzo, TTamano{800, 600});
  T.P->SetPosicion(0, Vector(1, 0));
  T.L->SetAngulo(0, Rad(30));
  T.S->SetPosicionRelativa(0, 2);
  T.S->SetVelocidadRelativa(0, 3);
  T.S->MarcarResuelta(0, true, true, false);
  T.S->DibujarVelocidades(Lienzo, 0, 1, colorBlue);
  const auto L = Trazos(true);
  ASSERT_EQ(L.size(), 1u);
  const Real dx = L[0].second.X - L[0].first.X, dy = L[0].second.Y - L[0].first.Y;
  // Along 30 deg on the board (y down) ...
  EXPECT_NEAR(static_cast<double>(std::fabs(dx * std::sin(Rad(30)) + dy * std::cos(Rad(30))) /
                                  std::hypot(dx, dy)),
              0, 0.005);
  // ... through the pole.
  const Real Cruce = (100 - L[0].first.X) * dy - (100 - L[0].first.Y) * dx;
  EXPECT_LE(static_cast<double>(std::fabs(Cruce) / std::hypot(dx, dy)), 1.0);
  EXPECT_EQ(Textos().front(), T.P->GetNombre() + T.B->GetNombre());
  // Without relative velocity, and for the acceleration terms of a line at
  // rest, nothing; a linear slider draws no coincident point and no relative vectors.
  Lienzo.Limpiar();
  T.S->SetVelocidadRelativa(0, 0);
  for (int Tipo : {1, 3, 4}) T.S->DibujarVelocidades(Lienzo, 0, Tipo, colorBlue);
  T.S->DibujarPuntoImagen(Lienzo, 0, 1, colorBlue, colorWhite);
  for (int Tipo = 1; Tipo <= 4; ++Tipo) {
    T.S->DibujarAceleraciones(Lienzo, 0, Tipo, colorBlue, true);
    T.S->DibujarVectoresDeslizaderaMovilAng(Lienzo, 0, Tipo, colorBlue, true);
  }
  EXPECT_TRUE(Lienzo.Llamadas().empty());
}

TEST_F(DibujoDeslizaderas, AnAngularSliderDrawsItsCoincidentPointAndCoriolisTerms) {
  TDeslizaderaEnBarra T;
  TPizarraLienzo Tablero(Lienzo, TTamano{800, 600});
  ResolverAMano(T);
  EsperarVector(T.A->GetPosicion(0), Vector(4, 0));
  EsperarVector(T.A->GetVelocidad(0), Vector(1, 8));
  EsperarVector(T.A->GetAceleracion(0), Vector(-15.5, 16));
  const std::string Guia = T.G->GetNombre();

  // A' in the velocity polygon at (0, 8) x 10 / 50 = (0, 1.6): pixel (100, 20).
  T.S->DibujarPuntoImagen(Lienzo, 0, 1, colorBlue, colorWhite);
  auto Circulos = De(Lienzo, TOperacionLienzo::olElipse);
  ASSERT_EQ(Circulos.size(), 1u);
  EXPECT_NEAR(Circulos[0].Rect.Izquierda + Circulos[0].Rect.Derecha, 200, 2);
  EXPECT_NEAR(Circulos[0].Rect.Arriba + Circulos[0].Rect.Abajo, 40, 2);
  EXPECT_EQ(Circulos[0].Rect.Derecha - Circulos[0].Rect.Izquierda, 2 * (RadioPunto() + 1));
  // In the acceleration polygon at (-16, 12) x 5 / 50: pixel (20, 40).
  Lienzo.Limpiar();
  T.S->DibujarPuntoImagen(Lienzo, 0, 2, colorBlue, colorWhite);
  Circulos = De(Lienzo, TOperacionLienzo::olElipse);
  ASSERT_EQ(Circulos.size(), 1u);
  EXPECT_NEAR(Circulos[0].Rect.Izquierda + Circulos[0].Rect.Derecha, 40, 2);
  EXPECT_NEAR(Circulos[0].Rect.Arriba + Circulos[0].Rect.Abajo, 80, 2);
  Lienzo.Limpiar();
  T.S->DibujarNombreImagen(Lienzo, 0, 1, colorBlue);
  EXPECT_EQ(Textos(), (std::vector<std::string>{"a(" + Guia + ")"}));

  // The absolute vectors of A' and the relative ones, from and to their images.
  struct TCaso {
    bool Relativo;
    int Tipo;
    TPuntoEntero Desde, Hasta;
    std::vector<std::string> Etiqueta;
  };
  const TCaso Casos[] = {
      // v_A' from the pole.
      {false, 1, {100, 100}, {100, 20}, {"v", "A(" + Guia + ")"}},
      // The tangential part s alfa n = (0, 12), from a_O - s w^2 u = (-16, 0).
      {false, 3, {20, 100}, {20, 40}, {"a", "tA(" + Guia + ")"}},
      // The normal part, from a_O.
      {false, 4, {100, 100}, {20, 100}, {"a", "nA(" + Guia + ")"}},
      // -v_r u, from v_A = (1, 8).
      {true, 1, {110, 20}, {100, 20}, {"v", "A(" + Guia + ")A"}},
      // Minus the Coriolis term, from a_A' + (0, 4) = (-16, 16).
      {true, 3, {20, 20}, {20, 40}, {"a", "tA(" + Guia + ")A"}},
      // -a_r u, from a_A to a_A' + Coriolis.
      {true, 4, {22, 20}, {20, 20}, {"a", "nA(" + Guia + ")A"}},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Tipo);
    Lienzo.Limpiar();
    if (C.Relativo)
      T.S->DibujarAceleraciones(Lienzo, 0, C.Tipo, colorBlue, true);
    else
      T.S->DibujarVectoresDeslizaderaMovilAng(Lienzo, 0, C.Tipo, colorBlue, true);
    const auto L = Trazos();
    ASSERT_EQ(L.size(), 1u);
    EsperarPixel(L[0].first, C.Desde);
    EsperarPixel(L[0].second, C.Hasta);
    EXPECT_EQ(Textos(), C.Etiqueta);
  }

  // The Coriolis construction: along n through a_O - s w^2 u and through
  // a_A' + Coriolis (both at x = 20); along u through a_O and through a_A
  // (y 100 and 20).
  Lienzo.Limpiar();
  T.S->DibujarVelocidades(Lienzo, 0, 3, colorBlue);
  auto L = Trazos(true);
  ASSERT_EQ(L.size(), 2u);
  for (const auto& [P, Q] : L) {
    EXPECT_NEAR(P.X, 20, 1);
    EXPECT_NEAR(Q.X, 20, 1);
  }
  Lienzo.Limpiar();
  T.S->DibujarVelocidades(Lienzo, 0, 4, colorBlue);
  L = Trazos(true);
  ASSERT_EQ(L.size(), 2u);
  EXPECT_NEAR(L[0].first.Y, 100, 1);
  EXPECT_NEAR(L[0].second.Y, 100, 1);
  EXPECT_NEAR(L[1].first.Y, 20, 1);
  EXPECT_NEAR(L[1].second.Y, 20, 1);
  EXPECT_EQ(Textos().front(), T.O->GetNombre() + T.A->GetNombre());

  // The guide at 0 deg, the reference too: no angle arc; the rates have theirs.
  Lienzo.Limpiar();
  T.S->DibujarMovimientoAngular(Lienzo, 0, 0, colorBlue, true);
  EXPECT_TRUE(Lienzo.Llamadas().empty());
  T.S->DibujarMovimientoAngular(Lienzo, 0, 1, colorBlue, true);
  const auto Arcos = De(Lienzo, TOperacionLienzo::olArco);
  ASSERT_EQ(Arcos.size(), 1u);
  EXPECT_EQ(Arcos[0].Radio, 64);
  EXPECT_EQ(Arcos[0].Puntos[0], (TPuntoEntero{300, 100}));
}

TEST_F(DibujoDeslizaderas, TheAngularSliderOnTheTestRPRGroup) {
  // O = (10, 0) at rest, the pin A = 3 e(60) with v_A = (-25.98, 15) and a_A
  // = (-150, -259.81): the guide runs from O through A, s = |A - O| =
  // sqrt(79). Whatever the operation gives, the pin's motion must split into
  // A''s and the motion along the guide: v_A = v_A' + v_r u and a_A = a_A' +
  // 2 w v_r n + a_r u.
  TDeslizaderaEnBarra T;
  T.O->SetPosicion(0, Vector(10, 0));
  T.G->SetLongitud(14);
  T.A->SetPosicion(0, VectorModuloAngulo(3, Rad(60)));
  T.A->SetVelocidad(0, Vector(-25.98076211353316L, 15));
  T.A->SetAceleracion(0, Vector(-150, -259.8076211353316L));
  T.A->MarcarResuelta(0, true, true, false);
  ASSERT_FALSE(T.Grupo->ResolverGrupoRPR(0, *T.O, *T.A, *T.X, *T.X, *T.G, *T.S, true, true));
  T.G->MarcarResuelta(0, true, true, false);
  T.S->MarcarResuelta(0, true, true, false);
  EXPECT_NEAR(static_cast<double>(T.S->GetPosicionRelativa(0)), std::sqrt(79.0), 1e-12);
  EXPECT_EQ(T.S->GetAngulo(0), T.G->GetAngulo(0));
  TDeslizaderaMovil::TTerminosGuia G;
  ASSERT_TRUE(T.S->TerminosGuia(0, G));
  EsperarVector(SumarVectores(G.VAPrima, MultiplicarVector(G.u, G.vr)), T.A->GetVelocidad(0),
                1e-9L);
  EsperarVector(SumarVectores(SumarVectores(G.AAPrima, G.Coriolis), MultiplicarVector(G.u, G.ar)),
                T.A->GetAceleracion(0), 1e-9L);
  // The relative velocity arrow is exactly -v_r u (10 px per unit).
  Lienzo.Limpiar();
  T.S->DibujarAceleraciones(Lienzo, 0, 1, colorBlue, false);
  const auto L = Trazos();
  ASSERT_EQ(L.size(), 1u);
  EXPECT_NEAR(L[0].second.X - L[0].first.X, static_cast<double>(-G.vr * G.u.X * 10), 1.5);
  EXPECT_NEAR(L[0].second.Y - L[0].first.Y, static_cast<double>(G.vr * G.u.Y * 10), 1.5);
}

TEST_F(DibujoDeslizaderas, AFixedSliderDrawsItsGuideAndGroundBand) {
  // On a sliding support at (1, 0), guide along 0 deg: the dotted guide line
  // through pixel (150, 100) labelled DF, then the block; the band 8 px under
  // the block's lower edge, from (137, 107) to (162, 107), in silver.
  TDeslizaderaFijaEnGrupo T(true);
  TPizarraLienzo Tablero(Lienzo, TTamano{800, 600});
  T.Posiciones(1);
  T.Punto->SetPosicion(0, Vector(1, 0));
  T.DF->Dibujar(Lienzo, 0, colorBlack, colorYellow);
  const auto L = Trazos(true);
  ASSERT_EQ(L.size(), 1u);
  EXPECT_EQ(L[0].first.Y, 100);
  EXPECT_EQ(L[0].second.Y, 100);
  const auto T1 = Textos();
  ASSERT_FALSE(T1.empty());
  EXPECT_NE(std::find(T1.begin(), T1.end(), "DF"), T1.end());
  EXPECT_EQ(De(Lienzo, TOperacionLienzo::olPoligono).size(), 1u);
  Lienzo.Limpiar();
  T.DF->DibujarSimbolo(Lienzo, 0, colorBlue);
  const auto Banda = De(Lienzo, TOperacionLienzo::olPoligono);
  ASSERT_EQ(Banda.size(), 1u);
  EXPECT_EQ(Banda[0].Puntos,
            (std::vector<TPuntoEntero>{{137, 107}, {162, 107}, {162, 115}, {137, 115}}));
  EXPECT_EQ(Banda[0].Pluma.Color, PaletaColores[colorSilver]);
  EXPECT_EQ(Banda[0].Brocha.Color, PaletaColores[colorSilver]);
  EXPECT_EQ(Banda[0].Brocha.Estilo, TEstiloBrocha::ebSolida);
  // Its name beside the block's rear lower corner, towards the rear.
  Lienzo.Limpiar();
  T.DF->DibujarNombre(Lienzo, 0, colorBlue);
  EXPECT_EQ(Textos(), (std::vector<std::string>{"DF", "2"}));
}

TEST_F(DibujoDeslizaderas, TheLinesSymbolReactionAndTrace) {
  TDeslizaderaEnRecta T;
  TPizarraLienzo Tablero(Lienzo, TTamano{800, 600});
  T.L->DibujarSimbolo(Lienzo, 0, colorBlue);
  ASSERT_EQ(Trazos(true).size(), 1u);
  EXPECT_EQ(De(Lienzo, TOperacionLienzo::olLineaA)[0].Pluma.Color, PaletaColores[colorSilver]);
  EXPECT_EQ(Trazos(true)[0].first.Y, 100);
  const auto S = Textos();
  EXPECT_NE(std::find(S.begin(), S.end(), "R"), S.end());

  // No reaction: no arrow and no label.
  Lienzo.Limpiar();
  T.L->DibujarReaccion(Lienzo, 0, colorRed, true);
  EXPECT_TRUE(Lienzo.Llamadas().empty());
  // The reaction (0, 4) from the pin (0, 0) plus the offset (1, 0): from
  // pixel (150, 100), 40 px up.
  T.S->SetFuerzaEnlaceGuia(0, Vector(0, 4));
  T.S->SetPuntoAplicacionGuia(0, Vector(1, 0));
  T.L->DibujarReaccion(Lienzo, 0, colorRed, true);
  auto L = Trazos();
  ASSERT_EQ(L.size(), 1u);
  EXPECT_EQ(L[0].first, (TPuntoEntero{150, 100}));
  EXPECT_EQ(L[0].second, (TPuntoEntero{150, 60}));
  EXPECT_EQ(Textos(), (std::vector<std::string>{"R", "R1"}));

  // The trace over a cycle of four, from the pin at position 0 plus each
  // position's offset: k 1 (0, 0) + (1, 0) x 10 px: pixel (110, 100); k 2
  // (1, 0) + (5, 5): (200, 50); k 3 does not count; k 4 (3, 0) + (0, -1):
  // (250, 110), joined to nothing.
  T.M.SetNumeroPosiciones(5);
  DefinicionCiclo().LongitudCiclo = 4;
  const TVector Offsets[] = {{}, Vector(0, 0), Vector(1, 0), Vector(2, 0), Vector(3, 0)};
  const TVector R[] = {{}, Vector(1, 0), Vector(5, 5), Vector(0, 1), Vector(0, -1)};
  for (int k = 1; k <= 4; ++k) {
    T.S->SetPuntoAplicacionGuia(k, Offsets[k]);
    T.S->SetFuerzaEnlaceGuia(k, R[k]);
    T.S->SetPosicionValida(k, k != 3);
    T.S->SetCinematicaValida(k, true);
    T.S->SetDinamicaValida(k, true);
  }
  Lienzo.Limpiar();
  T.L->DibujarTrazaReaccion(Lienzo, 0, colorRed);
  const auto Lineas = De(Lienzo, TOperacionLienzo::olLineaA);
  ASSERT_FALSE(Lineas.empty());
  EXPECT_EQ(Lineas[0].Puntos, (std::vector<TPuntoEntero>{{110, 100}, {200, 50}}));
  for (const auto& L : Lineas) {
    EXPECT_EQ(L.Pluma.Estilo, TEstiloPluma::epPuntos);
    EXPECT_NE(L.Puntos, (std::vector<TPuntoEntero>{{200, 50}, {250, 110}})) << "joined across k 3";
  }
  // The line's force trace is the same curve.
  Lienzo.Limpiar();
  T.L->DibujarTrayectoria(Lienzo, 0, colorRed);
  EXPECT_EQ(De(Lienzo, TOperacionLienzo::olLineaA)[0].Puntos, Lineas[0].Puntos);
}

TEST_F(DibujoDeslizaderas, ResultVectorsForcesNamesAndLoopTerms) {
  // Line through P = (1, 0) at 90 deg; the slider at s 2 (pin A = (1, 2)),
  // v_r 3, a_r -4.
  TDeslizaderaEnRecta T;
  T.P->SetPosicion(0, Vector(1, 0));
  T.L->SetAngulo(0, Pi / 2);
  T.S->SetPosicionRelativa(0, 2);
  T.S->SetVelocidadRelativa(0, 3);
  T.S->SetAceleracionRelativa(0, -4);
  T.S->MarcarResuelta(0, true, true, false);
  struct TCaso {
    int Tipo;
    TPuntoEntero Desde, Hasta;
    const char* Letra;
  };
  // From P (pixel (150, 100)) 2 x 50 px up; from A (150, 0) 3 x 10 px up and 4 x 5 down.
  const TCaso Casos[] = {{0, {150, 100}, {150, 0}, "r"},
                         {1, {150, 0}, {150, -30}, "v"},
                         {2, {150, 0}, {150, 20}, "a"}};
  for (const TCaso& C : Casos) {
    Lienzo.Limpiar();
    T.S->DibujarVector(Lienzo, 0, C.Tipo, colorBlue, true);
    const auto L = Trazos();
    ASSERT_EQ(L.size(), 1u) << C.Tipo;
    EsperarPixel(L[0].first, C.Desde);
    EsperarPixel(L[0].second, C.Hasta);
    EXPECT_EQ(Textos(), (std::vector<std::string>{C.Letra, "2," + T.P->GetNombre()}));
  }
  Lienzo.Limpiar();
  T.S->DibujarVector(Lienzo, 0, 3, colorBlue, true);
  EXPECT_TRUE(Lienzo.Llamadas().empty());

  // The guide's reaction (-2, 0) where it acts, 0.5 beyond the pin along the
  // guide: from (1, 2.5), pixel (150, -25), 20 px to the left.
  T.S->SetFuerzaEnlaceGuia(0, Vector(-2, 0));
  T.S->SetPuntoAplicacionGuia(0, Vector(0, 0.5));
  Lienzo.Limpiar();
  T.S->DibujarFuerzasEnlace(Lienzo, 0, colorRed, true);
  auto L = Trazos();
  ASSERT_EQ(L.size(), 1u);
  EXPECT_EQ(L[0].first, (TPuntoEntero{150, -25}));
  EXPECT_EQ(L[0].second, (TPuntoEntero{130, -25}));
  EXPECT_EQ(Textos(), (std::vector<std::string>{"f", "R1,2"}));
  // In the force polygon it follows the others and moves the pen point on:
  // (-2, 0) x 10 / 50 = (-0.4, 0) world units.
  TVector Punto = Vector(0, 0);
  Lienzo.Limpiar();
  T.S->DibujarFuerzas(Lienzo, 0, colorRed, Punto, false);
  EsperarVector(Punto, Vector(-0.4L, 0), 1e-15L);

  // The name below the pin, across the guide (at 90 deg: to the right).
  Lienzo.Limpiar();
  T.S->DibujarNombre(Lienzo, 0, colorBlue);
  ASSERT_EQ(Textos(), (std::vector<std::string>{"2"}));

  // The loop terms: from the line's fixed point to the pin.
  Lienzo.Limpiar();
  TPuntoEntero Pluma{10, 10};
  T.S->EscribirTerminoEcuacion(Lienzo, Pluma, nullptr, 6, false, true, colorBlack);
  const auto Escritos = Textos();
  EXPECT_NE(std::find(Escritos.begin(), Escritos.end(), T.B->GetNombre() + "," + T.P->GetNombre()),
            Escritos.end());
  EXPECT_EQ(Pluma.X, 10 + 3 * DistanciaEtiqueta());
  // A line writes none.
  Lienzo.Limpiar();
  T.L->EscribirTerminoEcuacion(Lienzo, Pluma, nullptr, 6, true, true, colorBlack);
  T.L->DibujarVectorPosicion(Lienzo, 0, nullptr, true, colorBlack);
  EXPECT_TRUE(Lienzo.Llamadas().empty());
}

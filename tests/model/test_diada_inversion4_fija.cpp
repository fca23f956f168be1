// The fixed fourth-inversion dyad (30): subtree and node table, default
// geometry, loop equation, the motor test, and its force chain against
// energy and statics over whole cycles (its sliding support holds the guide
// bar through the fixed slider).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DiadasInversion4Prueba.h"
#include "PruebaMecanismosGuia.h"

namespace {

using DiadaInversion4Fija = PruebaMecanismosGuia;

}  // namespace

// Builds the fixed dyad on the four-bar's A and checks its subtree, its node table, its names, and
// that its slider is flagged motorisable yet refused as a motor node.
TEST_F(DiadaInversion4Fija, SubtreeNodeTableAndMotor) {
  TMontaje M;
  TCuatroBarrasMontado F = M.CrearCuatroBarras();
  const TDiadaInversion4Montada Dy = CrearDiadaInversion4(M, codigoDiadaInversion4Fija, *F.A);
  TNodoArbol* R = Dy.Diada->GetNodo();
  // Steps through the nodes after the root while they sit deeper than it, so the walk covers only
  // the dyad's own subtree and stops at the first node at the root's level or above.
  std::vector<int> Codigos;
  for (TNodoArbol* N = R->GetSiguiente(); N && N->GetNivel() > R->GetNivel(); N = N->GetSiguiente())
    Codigos.push_back(N->GetCodigo());
  EXPECT_EQ(Codigos, (std::vector<int>{15, 3, 13, 5, 14, 3, 13, 10, 9, 4}));
  // The guide bar hangs two levels below the fifth child, the same node that serves as point slot
  // 1 and as the reference.
  EXPECT_EQ(R->GetHijo(4)->GetPrimerHijo()->GetPrimerHijo()->GetDatos(), Dy.Guia);
  const auto Hijo = [R](int i) { return R->GetHijo(i); };
  EXPECT_EQ(Dy.Diada->GetNodoPunto(0), Hijo(0));
  EXPECT_EQ(Dy.Diada->GetNodoPunto(1), Hijo(4));
  EXPECT_EQ(Dy.Diada->GetNodoPunto(2), nullptr);
  // Joint slots 0 to 2 are children 1 to 3; link slots 0 to 2 are the first children of children 0
  // to 2; slot 3 of each is empty and link slot 4 sits under child 4.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Dy.Diada->GetNodoArticulacion(i), Hijo(i + 1)) << i;
  EXPECT_EQ(Dy.Diada->GetNodoArticulacion(3), nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Dy.Diada->GetNodoEslabon(i), Hijo(i)->GetPrimerHijo()) << i;
  EXPECT_EQ(Dy.Diada->GetNodoEslabon(3), nullptr);
  EXPECT_EQ(Dy.Diada->GetNodoEslabon(4), Hijo(4)->GetPrimerHijo());
  EXPECT_EQ(Dy.Diada->GetNodoReferencia(), Hijo(4));
  EXPECT_TRUE(Dy.Guia->EncadenadoPrevio);
  EXPECT_TRUE(Dy.Guia->ExtremoPrevio);
  // The eccentric end takes the name of the dyad's B, C, with one prime.
  EXPECT_EQ(Dy.B1->GetNombreCompleto(), "Punto C'");
  EXPECT_EQ(Dy.Diada->GetNombreTipo(), "Dda. Inversión 4 Fija");
  EXPECT_EQ(NombreTipoEntidad(Dy.Diada->GetTipoEntidad()), "Diada Inversion 4 Fija");
  // Motorisable, yet never a motor: a dyad's slider.
  EXPECT_TRUE(Dy.Corredera->Motorizable);
  EXPECT_FALSE(EsNodoMotorizable(Dy.Corredera->GetNodo()));
}

// On a point at (2, 1) (the default four-bar moved by (-1, 1), crank at 0):
// O (10, 1), coupler 6, guide bar 32/3 at 0; B on y = 1 ahead of A at (8, 1),
// 2 behind O.
TEST_F(DiadaInversion4Fija, DefaultsOnAPoint) {
  TMontaje M;
  TCuatroBarrasMontado F = M.CrearCuatroBarras();
  // Moving both pivots by (-1, 1) shifts the default four-bar, so with the crank at 0 its A lands
  // at (2, 1).
  F.O2->SetPosicion(0, Vector(-1, 1));
  F.O4->SetPosicion(0, Vector(7, 1));
  M.SetNumeroPosiciones(1);
  TMontaje::Motor(0, 0, 10, 0);
  // The four-bar is solved before the dyad is made, so the dyad's defaults are taken from solved
  // positions.
  M.ResolverPosicion(0, true, false);
  const TDiadaInversion4Montada Dy = CrearDiadaInversion4(M, codigoDiadaInversion4Fija, *F.A);
  EsperarVector(Dy.O->GetPosicion(0), Vector(10, 1), 1e-12L);
  EXPECT_NEAR(D(Dy.Acoplador->GetLongitud()), 6, 1e-12);
  EXPECT_NEAR(D(Dy.Guia->GetLongitud()), 32.0 / 3, 1e-12);
  EsperarAngulo(Dy.Corredera->GetAngulo(0), 0);
  // A second solve places the dyad itself; until then only its default lengths and angles are set.
  M.ResolverPosicion(0, true, false);
  ASSERT_FALSE(Dy.Diada->GetBloqueada(0));
  // B at (8, 1) lies 2 behind O at (10, 1) along a guide at 0, so S = 8 - 10 = -2; the coupler is
  // |8 - 2| = 6.
  EXPECT_NEAR(D(Dy.Deslizadera->GetPosicionRelativa(0)), -2, 1e-9);
  EsperarVector(Dy.B->GetPosicion(0), Vector(8, 1), 1e-9L);
  EsperarAngulo(Dy.Guia->GetAngulo(0), 0);
}

// Coupler to B (sign), guide bar to O (sign), A's chain "+ ", O "- ".
TEST_F(DiadaInversion4Fija, LoopEquation) {
  TMontaje M;
  TCuatroBarrasMontado F = M.CrearCuatroBarras();
  M.SetNumeroPosiciones(1);
  TMontaje::Motor(0, Pi / 3, 10, 0);
  M.ResolverPosicion(0, true, false);
  const TDiadaInversion4Montada Dy = CrearDiadaInversion4(M, codigoDiadaInversion4Fija, *F.A);
  M.ResolverPosicion(0);
  ASSERT_FALSE(Dy.Diada->GetBloqueada(0));
  // The names are read after the dyad exists, because its points take their names when it is made.
  const std::string O = Dy.O->GetNombre(), C = Dy.B->GetNombre();
  Lienzo.Limpiar();
  TPuntoEntero Punto{100, 300};
  Dy.Diada->DibujarEcuacionLazo(Lienzo, Punto, colorBlue);
  // Taken as point differences, (C - A) + (O - C) + (A - O2) - (O - O2) cancels term by term,
  // which is the loop's closure.
  EXPECT_EQ(TerminosLazo(Lienzo), (TTerminosLazo{{"+ ", C + ",A"},
                                                 {"+ ", O + "," + C},
                                                 {"+ ", "A,O2"},
                                                 {MenosLazo, O + ",O2"},
                                                 {"= ", "0"}}));
}

// On B of the loaded four-bar, with loads on the coupler, the guide bar and
// C: the motor's power and the ground's reactions (both pivots and the
// sliding support) at every assembled position.
TEST_F(DiadaInversion4Fija, PowerAndForcesOverWholeCycles) {
  struct TRecorrido {
    bool Balancin;
    Real W, Alfa;
    int Desde, Hasta;
  };
  // Two runs: the crank over a full turn at w 2 and alpha 1, then the rocker as motor over 83 to
  // 155 degrees at w 1 and alpha 0.5.
  for (const TRecorrido& R : {TRecorrido{false, 2, 1, 0, 359}, TRecorrido{true, 1, 0.5, 83, 155}}) {
    for (const bool Excentrica : {false, true}) {
      SCOPED_TRACE(std::string(R.Balancin ? "rocker" : "crank") + (Excentrica ? ", eccentric" : ""));
      // Resets the shared motor entity, so the node set in an earlier pass does not carry over.
      EntidadMotora() = TEntidadMotora{};
      TMontaje M;
      TCuatroBarrasMontado F = M.CrearCuatroBarras();
      M.SetNumeroPosiciones(1);
      TMontaje::Motor(0, 0, R.W, R.Alfa);
      M.ResolverPosicion(0, true, false);
      TDiadaInversion4Montada Dy = CrearDiadaInversion4(M, codigoDiadaInversion4Fija, *F.B);
      if (Excentrica) {
        Dy.Excentricidad->Nula = false;
        Dy.Excentricidad->Desfase = Pi / 2;
        // Recomputes the centres of gravity after the offset changes, as is done when the dyad is
        // created.
        ActualizarCdgEslabones(M.Arbol);
      }
      TMontaje::CargarCuatroBarras(F);
      TMontaje::CargarEslabones({{Dy.Acoplador, 1.2, 0.4, 1.5}, {Dy.Guia, 0.8, 0.1, 0.5}});
      Dy.B->Masa = 0.4;
      Dy.B->FuerzaExterna = Vector(2, 4);
      Dy.C->Masa = 0.5;
      Dy.C->FuerzaExterna = Vector(-3, -10);
      EntidadMotora().SetNodo((R.Balancin ? F.Balancin : F.Manivela)->GetNodo());
      const std::initializer_list<const TEslabon*> Lista = {F.Manivela, F.Acoplador, F.Balancin,
                                                            Dy.Acoplador, Dy.Guia};
      const std::initializer_list<const TPuntoExtremo*> Puntos = {F.A, F.B, Dy.B, Dy.C};
      int Comprobadas = 0;
      for (int g = R.Desde; g <= R.Hasta; ++g) {
        TMontaje::Motor(0, Rad(g), R.W, R.Alfa);
        M.ResolverPosicion(0);
        // Positions where either group fails to assemble are skipped and not counted.
        if (F.Mecanismo->GetBloqueada(0) || Dy.Diada->GetBloqueada(0)) continue;
        ASSERT_TRUE(Dy.Diada->GetDinamicaValida(0)) << g;
        // Both validity checks stop the test, since the power and force sums below would be
        // meaningless without a valid solution.
        ASSERT_TRUE(Dy.Corredera->GetDinamicaValida(0)) << g;
        Real Izquierda, Derecha, Escala;
        BalancePotencia(Lista, Puntos, R.W, Izquierda, Derecha, Escala);
        // The tolerance scales with the size of the terms, so the check is relative.
        EXPECT_NEAR(D(Izquierda), D(Derecha), D(1e-9L * Escala)) << g;
        // The ground acts through the two pivots and the dyad's sliding support O; with every load
        // added, the sum must vanish.
        TVector Suma = SumarVectores(SumarVectores(F.O2->GetReaccion(0), F.O4->GetReaccion(0)),
                                     Dy.O->GetReaccion(0));
        const Real EscalaFuerzas = SumarCargas(Lista, Puntos, Suma);
        EXPECT_NEAR(D(ModuloVector(Suma)), 0, D(1e-9L * EscalaFuerzas)) << g;
        ++Comprobadas;
      }
      // At least ten checked positions, so a run that assembles almost nowhere still fails.
      EXPECT_GE(Comprobadas, 10);
    }
  }
}

// The fixed slider dyad (28): its subtree and node table, its default
// geometry, the names of its eccentric ends, its loop equation, and its
// force chain against energy and statics over whole cycles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PruebaMecanismosGuia.h"
#include "UnTDiadaDeslizaderaFija.h"

namespace {

using DiadaDeslizaderaFija = PruebaMecanismosGuia;

// (1) point reference A -> eccentricity at A; (2) A' -> angular slider ->
// reference to the guide bar; (3) pin support O -> eccentricity at O; (4) B
// -> guide bar; (5) C.
struct TDiadaDeslizaderaMontada {
  TDiadaDeslizaderaFija* Diada = nullptr;
  TExcentricidad* ExcentricidadA = nullptr;
  TPuntoExtremoExcentricidad* A1 = nullptr;
  TEslabon* Corredera = nullptr;
  InterfazDeslizadera* Deslizadera = nullptr;
  TApoyo* O = nullptr;
  TExcentricidad* ExcentricidadO = nullptr;
  TPuntoExtremo* B = nullptr;
  TBarra* Guia = nullptr;
  TPuntoExtremo* C = nullptr;
};

TDiadaDeslizaderaMontada CrearDiadaDeslizadera(TMontaje& M, TPunto& A) {
  TDiadaDeslizaderaMontada D;
  TNodoArbol* R = CrearDiadaArbol(codigoDiadaDeslizaderaFija, M.Arbol, A.GetNodo(), nullptr);
  D.Diada = static_cast<TDiadaDeslizaderaFija*>(R->GetDatos());
  D.ExcentricidadA = TMontaje::De<TExcentricidad>(R->GetHijo(0)->GetPrimerHijo());
  D.A1 = TMontaje::De<TPuntoExtremoExcentricidad>(R->GetHijo(1));
  D.Corredera = TMontaje::De<TEslabon>(R->GetHijo(1)->GetPrimerHijo());
  D.Deslizadera = D.Corredera->GetDeslizadera();
  D.O = TMontaje::De<TApoyo>(R->GetHijo(2));
  D.ExcentricidadO = TMontaje::De<TExcentricidad>(R->GetHijo(2)->GetPrimerHijo());
  D.B = TMontaje::De<TPuntoExtremo>(R->GetHijo(3));
  D.Guia = TMontaje::De<TBarra>(R->GetHijo(3)->GetPrimerHijo());
  D.C = TMontaje::De<TPuntoExtremo>(R->GetHijo(4));
  D.Diada->AsignarGeometriaPorDefecto();
  ActualizarCdgEslabones(M.Arbol);
  return D;
}

}  // namespace

TEST_F(DiadaDeslizaderaFija, SubtreeAndNodeTable) {
  TMontaje M;
  TCuatroBarrasMontado F = M.CrearCuatroBarras();
  const TDiadaDeslizaderaMontada Dy = CrearDiadaDeslizadera(M, *F.A);
  TNodoArbol* R = Dy.Diada->GetNodo();
  std::vector<int> Codigos;
  for (TNodoArbol* N = R->GetSiguiente(); N && N->GetNivel() > R->GetNivel(); N = N->GetSiguiente())
    Codigos.push_back(N->GetCodigo());
  EXPECT_EQ(Codigos, (std::vector<int>{15, 5, 14, 8, 4, 12, 5, 13, 3, 13}));
  EXPECT_EQ(R->GetHijo(1)->GetPrimerHijo()->GetPrimerHijo()->GetDatos(), Dy.Guia);
  EXPECT_EQ(R->GetHijo(0)->GetDatos(), F.A);
  EXPECT_EQ(F.A->GetNodo()->GetUltimoHijo()->GetCodigo(), codigoDiadaDeslizaderaFija + 14);
  const auto Hijo = [R](int i) { return R->GetHijo(i); };
  const auto Primero = [R](int i) { return R->GetHijo(i)->GetPrimerHijo(); };
  EXPECT_EQ(Dy.Diada->GetNodoPunto(0), Hijo(0));
  EXPECT_EQ(Dy.Diada->GetNodoPunto(1), Hijo(2));
  EXPECT_EQ(Dy.Diada->GetNodoPunto(2), nullptr);
  EXPECT_EQ(Dy.Diada->GetNodoArticulacion(0), Hijo(1));
  EXPECT_EQ(Dy.Diada->GetNodoArticulacion(1), nullptr);
  EXPECT_EQ(Dy.Diada->GetNodoArticulacion(2), Hijo(3));
  EXPECT_EQ(Dy.Diada->GetNodoArticulacion(3), Hijo(4));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Dy.Diada->GetNodoEslabon(i), Primero(i)) << i;
  EXPECT_EQ(Dy.Diada->GetNodoEslabon(4), nullptr);
  EXPECT_EQ(Dy.Diada->GetNodoReferencia(), Hijo(2));
  EXPECT_EQ(Dy.Diada->GetDeslizaderaGuiada(), nullptr);
  EXPECT_TRUE(Dy.Corredera->EncadenadoPrevio);
  EXPECT_TRUE(Dy.Guia->EncadenadoPrevio);
  EXPECT_FALSE(Dy.Corredera->Motorizable);
  EXPECT_FALSE(Dy.Guia->Motorizable);
  EXPECT_EQ(Dy.Diada->GetNombreTipo(), "Dda. Deslizadera Fija");
  EXPECT_EQ(NombreTipoEntidad(Dy.Diada->GetTipoEntidad()), "Diada Deslizadera Fija");
}

// Eccentric ends take their number from their base point's counter.
TEST_F(DiadaDeslizaderaFija, EccentricEndsAreNumberedFromTheirBasePoint) {
  TMontaje M;
  const TBielaManivelaMontado F = M.CrearBielaManivela();
  const TDiadaDeslizaderaMontada D1 = CrearDiadaDeslizadera(M, *F.A);
  const TDiadaDeslizaderaMontada D2 = CrearDiadaDeslizadera(M, *F.A);
  const TDiadaDeslizaderaMontada D3 = CrearDiadaDeslizadera(M, *F.B1);
  EXPECT_EQ(D1.A1->GetNombreCompleto(), "Punto A'");
  EXPECT_EQ(D2.A1->GetNombreCompleto(), "Punto A''");
  EXPECT_EQ(D3.A1->GetNombreCompleto(), "Punto B''");
}

// On a point at (2, 1) (the default four-bar moved by (-1, 1), crank at 0):
// O (7, 1); the guide bar turns about O towards A, at 180 degrees, with the
// slider 5 along it.
TEST_F(DiadaDeslizaderaFija, DefaultsOnAPoint) {
  TMontaje M;
  TCuatroBarrasMontado F = M.CrearCuatroBarras();
  F.O2->SetPosicion(0, Vector(-1, 1));
  F.O4->SetPosicion(0, Vector(7, 1));
  M.SetNumeroPosiciones(1);
  TMontaje::Motor(0, 0, 10, 0);
  M.ResolverPosicion(0, true, false);
  const TDiadaDeslizaderaMontada Dy = CrearDiadaDeslizadera(M, *F.A);
  EsperarVector(Dy.O->GetPosicion(0), Vector(7, 1), 1e-12L);
  EXPECT_NEAR(D(Dy.Guia->GetLongitud()), 7, 1e-12);
  EXPECT_TRUE(Dy.ExcentricidadA->Nula);
  EXPECT_TRUE(Dy.ExcentricidadO->Nula);
  M.ResolverPosicion(0, true, false);
  ASSERT_FALSE(Dy.Diada->GetBloqueada(0));
  EsperarAngulo(Dy.Guia->GetAngulo(0), 180);
  EXPECT_NEAR(D(Dy.Deslizadera->GetPosicionRelativa(0)), 5, 1e-9);
  EsperarVector(Dy.C->GetPosicion(0), Vector(0, 1), 1e-9L);
}

// Slider "+ ", the guide bar from O to the slider's point, A's chain "- ",
// O "+ ", closing; the null eccentricities write nothing.
TEST_F(DiadaDeslizaderaFija, LoopEquation) {
  TMontaje M;
  TCuatroBarrasMontado F = M.CrearCuatroBarras();
  M.SetNumeroPosiciones(1);
  TMontaje::Motor(0, Pi / 3, 10, 0);
  M.ResolverPosicion(0, true, false);
  const TDiadaDeslizaderaMontada Dy = CrearDiadaDeslizadera(M, *F.A);
  M.ResolverPosicion(0);
  ASSERT_FALSE(Dy.Diada->GetBloqueada(0));
  const std::string O = Dy.O->GetNombre();
  Lienzo.Limpiar();
  TPuntoEntero Punto{100, 300};
  Dy.Diada->DibujarEcuacionLazo(Lienzo, Punto, colorBlue);
  EXPECT_EQ(TerminosLazo(Lienzo), (TTerminosLazo{{"+ ", "A," + O},
                                                 {MenosLazo, "A,O2"},
                                                 {"+ ", O + ",O2"},
                                                 {"= ", "0"}}));
}

// The loaded four-bar with the dyad on B, its guide bar 11, loads on the
// guide bar, the slider and C: the motor's power and the ground's reactions
// at every assembled position of a crank turn and the rocker's swing.
TEST_F(DiadaDeslizaderaFija, PowerAndForcesOverWholeCycles) {
  struct TRecorrido {
    bool Balancin;
    Real W, Alfa;
    int Desde, Hasta;
  };
  for (const TRecorrido& R : {TRecorrido{false, 2, 1, 0, 359}, TRecorrido{true, 1, 0.5, 83, 155}}) {
    for (const bool Excentrica : {false, true}) {
      SCOPED_TRACE(std::string(R.Balancin ? "rocker" : "crank") + (Excentrica ? ", eccentric" : ""));
      EntidadMotora() = TEntidadMotora{};
      TMontaje M;
      TCuatroBarrasMontado F = M.CrearCuatroBarras();
      M.SetNumeroPosiciones(1);
      TMontaje::Motor(0, 0, R.W, R.Alfa);
      M.ResolverPosicion(0, true, false);
      TDiadaDeslizaderaMontada Dy = CrearDiadaDeslizadera(M, *F.B);
      Dy.Guia->SetLongitud(11);
      if (Excentrica) {
        Dy.ExcentricidadA->Nula = false;
        Dy.ExcentricidadA->Desfase = Pi / 2;
        Dy.ExcentricidadO->Nula = false;
        Dy.ExcentricidadO->Desfase = -Pi / 3;
        ActualizarCdgEslabones(M.Arbol);
      }
      TMontaje::CargarCuatroBarras(F);
      TMontaje::CargarEslabones({{Dy.Guia, 1.2, 0.4, 1.5}, {Dy.Corredera, 0.8, 0.1, 0.5}});
      Dy.C->Masa = 0.5;
      Dy.C->FuerzaExterna = Vector(-3, -10);
      EntidadMotora().SetNodo((R.Balancin ? F.Balancin : F.Manivela)->GetNodo());
      const std::initializer_list<const TEslabon*> Lista = {F.Manivela, F.Acoplador, F.Balancin,
                                                            Dy.Guia, Dy.Corredera};
      const std::initializer_list<const TPuntoExtremo*> Puntos = {F.A, F.B, Dy.C, Dy.A1, Dy.B};
      int Comprobadas = 0;
      for (int g = R.Desde; g <= R.Hasta; ++g) {
        TMontaje::Motor(0, Rad(g), R.W, R.Alfa);
        M.ResolverPosicion(0);
        if (F.Mecanismo->GetBloqueada(0) || Dy.Diada->GetBloqueada(0)) continue;
        ASSERT_TRUE(Dy.Diada->GetDinamicaValida(0)) << g;
        Real Izquierda, Derecha, Escala;
        BalancePotencia(Lista, Puntos, R.W, Izquierda, Derecha, Escala);
        EXPECT_NEAR(D(Izquierda), D(Derecha), D(1e-9L * Escala)) << g;
        TVector Suma = SumarVectores(SumarVectores(F.O2->GetReaccion(0), F.O4->GetReaccion(0)),
                                     Dy.O->GetReaccion(0));
        const Real EscalaFuerzas = SumarCargas(Lista, Puntos, Suma);
        EXPECT_NEAR(D(ModuloVector(Suma)), 0, D(1e-9L * EscalaFuerzas)) << g;
        ++Comprobadas;
      }
      // B keeps within 9.92 of O (B at 0 plus (5, 0)) over the turn, so the
      // guide bar of 11 always holds the slider: every position assembles.
      EXPECT_EQ(Comprobadas, R.Hasta - R.Desde + 1);
    }
  }
}

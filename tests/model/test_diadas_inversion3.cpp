// The third-inversion dyads (29 fixed, 33 moving): subtrees and node tables,
// default geometry, loop equations, and the force chain against energy and
// statics over whole cycles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DiadasDeslizaderaPrueba.h"
#include "PruebaMecanismosGuia.h"
#include "UnTDiadaDeslizaderaInversion3Movil.h"

namespace {

using DiadasInversion3 = PruebaMecanismosGuia;

// (1) point reference A -> eccentricity at A; (2) A' -> guide bar; (3) C;
// (4) 29: pin support O, 33: point reference B -> eccentricity; (5) the
// slider's point -> angular slider -> reference to the guide bar.
struct TDiadaInversion3Montada {
  TDiadaDeslizaderaInversion3Movil* Diada = nullptr;
  TExcentricidad* ExcentricidadA = nullptr;
  TPuntoExtremo* A1 = nullptr;
  TBarra* Guia = nullptr;
  TPuntoExtremo* C = nullptr;
  TPunto* Segundo = nullptr;  // O, or attachment B
  TExcentricidad* ExcentricidadB = nullptr;
  TPuntoExtremo* B1 = nullptr;  // the slider's point
  TEslabon* Corredera = nullptr;
  InterfazDeslizadera* Deslizadera = nullptr;
};

TDiadaInversion3Montada CrearDiadaInversion3(TMontaje& M, TPunto& A, TPunto* B = nullptr) {
  TDiadaInversion3Montada D;
  const int Codigo = B ? codigoDiadaDeslizaderaInversion3Movil : codigoDiadaInversion3Fija;
  TNodoArbol* R = CrearDiadaArbol(Codigo, M.Arbol, A.GetNodo(), B ? B->GetNodo() : nullptr);
  D.Diada = static_cast<TDiadaDeslizaderaInversion3Movil*>(R->GetDatos());
  D.ExcentricidadA = TMontaje::De<TExcentricidad>(R->GetHijo(0)->GetPrimerHijo());
  D.A1 = TMontaje::De<TPuntoExtremo>(R->GetHijo(1));
  D.Guia = TMontaje::De<TBarra>(R->GetHijo(1)->GetPrimerHijo());
  D.C = TMontaje::De<TPuntoExtremo>(R->GetHijo(2));
  D.Segundo = TMontaje::De<TPunto>(R->GetHijo(3));
  D.ExcentricidadB = TMontaje::De<TExcentricidad>(R->GetHijo(3)->GetPrimerHijo());
  D.B1 = TMontaje::De<TPuntoExtremo>(R->GetHijo(4));
  D.Corredera = TMontaje::De<TEslabon>(R->GetHijo(4)->GetPrimerHijo());
  D.Deslizadera = D.Corredera->GetDeslizadera();
  D.Diada->AsignarGeometriaPorDefecto();
  ActualizarCdgEslabones(M.Arbol);
  return D;
}

}  // namespace

TEST_F(DiadasInversion3, SubtreesAndNodeTables) {
  for (const bool Movil : {false, true}) {
    SCOPED_TRACE(Movil ? "moving" : "fixed");
    TMontaje M;
    TCuatroBarrasMontado F = M.CrearCuatroBarras();
    const TDiadaInversion3Montada Dy = CrearDiadaInversion3(M, *F.A, Movil ? F.B : nullptr);
    TNodoArbol* R = Dy.Diada->GetNodo();
    std::vector<int> Codigos;
    for (TNodoArbol* N = R->GetSiguiente(); N && N->GetNivel() > R->GetNivel();
         N = N->GetSiguiente())
      Codigos.push_back(N->GetCodigo());
    const std::vector<int> Esperados = Movil ? std::vector<int>{15, 5, 14, 3, 13, 15, 5, 14, 8, 4}
                                             : std::vector<int>{15, 5, 14, 3, 13, 12, 5, 13, 8, 4};
    EXPECT_EQ(Codigos, Esperados);
    EXPECT_EQ(R->GetHijo(4)->GetPrimerHijo()->GetPrimerHijo()->GetDatos(), Dy.Guia);
    const auto Hijo = [R](int i) { return R->GetHijo(i); };
    EXPECT_EQ(Dy.Diada->GetNodoPunto(0), Hijo(0));
    EXPECT_EQ(Dy.Diada->GetNodoPunto(1), nullptr);
    EXPECT_EQ(Dy.Diada->GetNodoPunto(2), Hijo(3));
    EXPECT_EQ(Dy.Diada->GetNodoArticulacion(0), Hijo(1));
    EXPECT_EQ(Dy.Diada->GetNodoArticulacion(1), Hijo(2));
    EXPECT_EQ(Dy.Diada->GetNodoArticulacion(2), nullptr);
    EXPECT_EQ(Dy.Diada->GetNodoArticulacion(3), Hijo(4));
    EXPECT_EQ(Dy.Diada->GetNodoEslabon(0), Hijo(0)->GetPrimerHijo());
    EXPECT_EQ(Dy.Diada->GetNodoEslabon(1), Hijo(1)->GetPrimerHijo());
    EXPECT_EQ(Dy.Diada->GetNodoEslabon(2), Hijo(3)->GetPrimerHijo());
    EXPECT_EQ(Dy.Diada->GetNodoEslabon(3), Hijo(4)->GetPrimerHijo());
    EXPECT_EQ(Dy.Diada->GetNodoReferencia(), Movil ? nullptr : Hijo(3));
    EXPECT_TRUE(Dy.Guia->EncadenadoPrevio);
    EXPECT_TRUE(Dy.Corredera->EncadenadoPrevio);
    // A' after A; the slider's point: B' after B, or a plain lettered point.
    EXPECT_EQ(Dy.A1->GetNombreCompleto(), "Punto A'");
    EXPECT_EQ(Dy.B1->GetNombreCompleto(), Movil ? "Punto B'" : "Punto D");
    EXPECT_EQ(Dy.Diada->GetNombreTipo(), Movil ? "Dda. Inversión Móvil" : "Dda. Inversión 3 Fija");
    EXPECT_EQ(NombreTipoEntidad(Dy.Diada->GetTipoEntidad()),
              Movil ? "Diada Deslizadera-Inversion 3 Movil" : "Diada Inversion 3 Fija");
  }
}

// On a point at (2, 1) (the default four-bar moved by (-1, 1), crank at 0):
// O (7, 1) and a guide bar of 5 / 0.75 = 20/3, longer than the 5 to O, so the
// new dyad assembles with the slider 5 along it, at 0 degrees; a guide bar
// shorter than 5 (3.75) leaves the slider off it.
TEST_F(DiadasInversion3, FixedDefaultsOnAPoint) {
  TMontaje M;
  TCuatroBarrasMontado F = M.CrearCuatroBarras();
  F.O2->SetPosicion(0, Vector(-1, 1));
  F.O4->SetPosicion(0, Vector(7, 1));
  M.SetNumeroPosiciones(1);
  TMontaje::Motor(0, 0, 10, 0);
  M.ResolverPosicion(0, true, false);
  const TDiadaInversion3Montada Dy = CrearDiadaInversion3(M, *F.A);
  EsperarVector(Dy.Segundo->GetPosicion(0), Vector(7, 1), 1e-12L);
  EXPECT_NEAR(D(Dy.Guia->GetLongitud()), 20.0 / 3, 1e-12);
  M.ResolverPosicion(0, true, false);
  ASSERT_FALSE(Dy.Diada->GetBloqueada(0));
  EXPECT_NEAR(D(Dy.Deslizadera->GetPosicionRelativa(0)), 5, 1e-9);
  EsperarAngulo(Dy.Guia->GetAngulo(0), 0);
  Dy.Guia->SetLongitud(3.75L);
  M.ResolverPosicion(0, true, false);
  EXPECT_TRUE(Dy.Diada->GetBloqueada(0));
}

// The moving dyad from A of the default four-bar at 60 degrees to B: the
// guide bar from A' (= A) to the slider's point, the slider "+ ", A's
// chain, B's chain "- ".
TEST_F(DiadasInversion3, LoopEquations) {
  for (const bool Movil : {false, true}) {
    SCOPED_TRACE(Movil ? "moving" : "fixed");
    TMontaje M;
    TCuatroBarrasMontado F = M.CrearCuatroBarras();
    M.SetNumeroPosiciones(1);
    TMontaje::Motor(0, Pi / 3, 10, 0);
    M.ResolverPosicion(0, true, false);
    const TDiadaInversion3Montada Dy = CrearDiadaInversion3(M, *F.A, Movil ? F.B : nullptr);
    Dy.Guia->SetLongitud(12);
    M.ResolverPosicion(0);
    ASSERT_FALSE(Dy.Diada->GetBloqueada(0));
    Lienzo.Limpiar();
    TPuntoEntero Punto{100, 300};
    Dy.Diada->DibujarEcuacionLazo(Lienzo, Punto, colorBlue);
    const std::string O = Dy.Segundo->GetNombre();
    const TTerminosLazo Esperados =
        Movil ? TTerminosLazo{{"+ ", "B,A"}, {"+ ", "A,O2"}, {MenosLazo, "B,O4"},
                              {MenosLazo, "O4,O2"}, {"= ", "0"}}
              : TTerminosLazo{{"+ ", O + ",A"}, {"+ ", "A,O2"}, {MenosLazo, O + ",O2"},
                              {"= ", "0"}};
    EXPECT_EQ(TerminosLazo(Lienzo), Esperados);
  }
}

// On the loaded four-bar: the fixed dyad on B with a guide bar of 11; the
// moving dyad from A to the C of a fixed crank-slider dyad on B, with a
// guide bar of 12. Loads on the guide bars, sliders and their ends.
TEST_F(DiadasInversion3, PowerAndForcesOverWholeCycles) {
  struct TRecorrido {
    bool Balancin;
    Real W, Alfa;
    int Desde, Hasta;
  };
  for (const TRecorrido& R : {TRecorrido{false, 2, 1, 0, 359}, TRecorrido{true, 1, 0.5, 83, 155}}) {
    for (const bool Movil : {false, true}) {
      SCOPED_TRACE(std::string(R.Balancin ? "rocker" : "crank") + (Movil ? ", moving" : ""));
      EntidadMotora() = TEntidadMotora{};
      TMontaje M;
      TCuatroBarrasMontado F = M.CrearCuatroBarras();
      M.SetNumeroPosiciones(1);
      TMontaje::Motor(0, 0, R.W, R.Alfa);
      M.ResolverPosicion(0, true, false);
      TDiadaBielaManivelaMontada Bm;
      TDiadaInversion3Montada Dy;
      if (Movil) {
        Bm = CrearDiadaBielaManivela(M, codigoDiadaBielaManivelaFija, *F.B);
        M.ResolverPosicion(0, true, false);
        Dy = CrearDiadaInversion3(M, *F.A, Bm.B);
        Dy.Guia->SetLongitud(12);
      } else {
        Dy = CrearDiadaInversion3(M, *F.B);
        Dy.Guia->SetLongitud(11);
      }
      std::vector<TEslabon*> Eslabones = {F.Manivela, F.Acoplador, F.Balancin, Dy.Guia,
                                          Dy.Corredera};
      if (Movil) {
        Eslabones.push_back(Bm.Barra);
        Eslabones.push_back(Bm.Corredera);
      }
      const Real Masas[7][3] = {{0.5, 0.2, 0},    {2, 1.5, 3},     {1, 0.8, -2},  {1.2, 0.4, 1.5},
                                {0.8, 0.1, 0.5}, {0.6, 0.3, -1}, {0.4, 0.1, 0.2}};
      for (std::size_t i = 0; i < Eslabones.size(); ++i) {
        Eslabones[i]->Masa = Masas[i][0];
        Eslabones[i]->MomentoInercia = Masas[i][1];
        Eslabones[i]->MomentoExterno = Masas[i][2];
      }
      F.A->Masa = 0.3;
      F.A->FuerzaExterna = Vector(1, 2);
      F.B->Masa = 0.7;
      F.B->FuerzaExterna = Vector(5, -10);
      Dy.C->Masa = 0.5;
      Dy.C->FuerzaExterna = Vector(-3, -10);
      if (Movil) {
        Bm.B->Masa = 0.2;
        Bm.B->FuerzaExterna = Vector(2, 1);
      }
      EntidadMotora().SetNodo((R.Balancin ? F.Balancin : F.Manivela)->GetNodo());
      int Comprobadas = 0;
      for (int g = R.Desde; g <= R.Hasta; ++g) {
        TMontaje::Motor(0, Rad(g), R.W, R.Alfa);
        M.ResolverPosicion(0);
        if (F.Mecanismo->GetBloqueada(0) || Dy.Diada->GetBloqueada(0) ||
            (Movil && Bm.Diada->GetBloqueada(0)))
          continue;
        ASSERT_TRUE(Dy.Diada->GetDinamicaValida(0)) << g;
        const auto E = [&](std::size_t i) -> const TEslabon* {
          return i < Eslabones.size() ? Eslabones[i] : nullptr;
        };
        const std::initializer_list<const TEslabon*> Lista = {E(0), E(1), E(2), E(3),
                                                              E(4), E(5), E(6)};
        const std::initializer_list<const TPuntoExtremo*> Puntos = {
            F.A, F.B, Dy.C, Movil ? Bm.B : nullptr, Movil ? nullptr : Dy.B1};
        Real Izquierda, Derecha, Escala;
        BalancePotencia(Lista, Puntos, R.W, Izquierda, Derecha, Escala);
        EXPECT_NEAR(D(Izquierda), D(Derecha), D(1e-9L * Escala)) << g;
        TVector Suma = SumarVectores(F.O2->GetReaccion(0), F.O4->GetReaccion(0));
        if (Movil)
          Suma = SumarVectores(Suma, Bm.Recta->GetReaccion(0));
        else
          Suma = SumarVectores(Suma, static_cast<const TApoyo*>(Dy.Segundo)->GetReaccion(0));
        const Real EscalaFuerzas = SumarCargas(Lista, Puntos, Suma);
        EXPECT_NEAR(D(ModuloVector(Suma)), 0, D(1e-9L * EscalaFuerzas)) << g;
        ++Comprobadas;
      }
      EXPECT_GE(Comprobadas, 10);
    }
  }
}

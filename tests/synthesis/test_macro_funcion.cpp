// The function synthesis macro on stand-in solves: the input angles it
// drives the motor through, the generated function it stores and the error
// it measures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MacroFuncionPrueba.h"
#include "UnArbol.h"
#include "UnObservadorPaneles.h"
#include "UnTGestorBloques.h"

namespace {

using TGestion = TTipoGestionParametrizacionTemporal;

// An exact fit scores 0 for both measures, with the fixed angles of the file
// and with optimised ones (given in radians, in another order).
TEST_F(MacroFuncion, AnExactFitScoresZero) {
  struct TCaso {
    TGestion Gestion;
    int Tipo;
  };
  const TCaso Casos[] = {{TGestion::gestPrefijadaCurva, errorFuncionDistanciaVertical},
                         {TGestion::gestPrefijadaCurva, errorFuncionDistancia},
                         {TGestion::gestOptimizar, errorFuncionDistanciaVertical},
                         {TGestion::gestOptimizar, errorFuncionDistancia}};
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Tipo);
    ReiniciarProblemaOptimizacion();
    TMacroSintesisFuncion Macro;
    Cargar(Macro);
    Macro.TipoError = C.Tipo;
    SustituirAngulo(F.Balancin, Objetivo4);
    if (C.Gestion == TGestion::gestOptimizar) {
      Macro.EvaluacionObjetivoMultiPunto = true;
      Optimizar(Macro, {Radianes(180), Radianes(270), Radianes(0), Radianes(90)});
    }
    EXPECT_NEAR(Evaluar(Macro), 0, 1e-9);
  }
}

TEST_F(MacroFuncion, VerticalDistanceAndDistanceToThePolyline) {
  // Generated: (0, 0), (90, 90), (180, 0), (270, 0); target (0, 0), (90, 0),
  // (180, 0), (270, 0). Point (90, 0) is 90 under the generated point, and
  // 45 * sqrt(2) from the feet (45, 45) and (135, 45) on the two sloping
  // segments; the other target points lie on the polyline.
  const std::vector<TPuntoFuncion> Meta = {{0, 0}, {90, 0}, {180, 0}, {270, 0}};
  const std::vector<TPuntoFuncion> Hecho = {{0, 0}, {90, 90}, {180, 0}, {270, 0}};
  struct TCaso {
    int Tipo;
    Real Valor;
    Real Ex, Ey;  // error vector of the second point
  };
  const TCaso Casos[] = {{errorFuncionDistanciaVertical, 90, 0, -90},
                         {errorFuncionDistancia, 45 * std::sqrt(2.0L), -45, 45}};
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Tipo);
    TMacroSintesisFuncion Macro;
    Macro.SetFicheroFuncion(Fichero(Meta));
    Macro.SetDatosFuncion({F.A, catCinematica, 0, compY});
    Macro.TipoError = C.Tipo;
    SustituirY(F.A, Hecho);
    EXPECT_NEAR(Evaluar(Macro), C.Valor, 1e-12);
    EXPECT_NEAR(Macro.GetErroresX()[1], C.Ex, 1e-12);
    EXPECT_NEAR(Macro.GetErroresY()[1], C.Ey, 1e-12);
    for (int I : {0, 2, 3}) {
      EXPECT_NEAR(Macro.GetErroresX()[static_cast<std::size_t>(I)], 0, 1e-12) << I;
      EXPECT_NEAR(Macro.GetErroresY()[static_cast<std::size_t>(I)], 0, 1e-12) << I;
    }
  }
}

// A target point beyond the polyline's ends is nearest to an end point.
TEST(DistanciaPolilinea, EndsAndSinglePoints) {
  TCurva2D A = FuncionDe({Vector(0, 0), Vector(10, 0)});
  TCurva2D B = FuncionDe({
      Vector(-3, 4),   // before the start: to (0, 0)
      Vector(14, -3),  // past the end: to (10, 0)
      Vector(5, 2),    // above the middle: to (5, 0)
  });
  std::vector<Real> Ex(3), Ey(3);
  ErrorDistanciaPolilinea(A, B, 0, Ex, Ey);
  const Real Esperado[3][2] = {{3, -4}, {-4, 3}, {0, -2}};
  for (std::size_t I = 0; I < 3; ++I) {
    EXPECT_NEAR(Ex[I], Esperado[I][0], 1e-15) << I;
    EXPECT_NEAR(Ey[I], Esperado[I][1], 1e-15) << I;
  }
  // Offset 1: the same vectors, one on.
  ErrorDistanciaPolilinea(A, B, 1, Ex, Ey);
  EXPECT_NEAR(Ex[0], -4, 1e-15);
  EXPECT_NEAR(Ey[2], -4, 1e-15);
  // One generated point: every target point to it.
  A.SetPuntos(1, false);
  ErrorDistanciaPolilinea(A, B, 0, Ex, Ey);
  EXPECT_NEAR(Ex[1], -14, 1e-15);
  EXPECT_NEAR(Ey[1], 3, 1e-15);
}

// A link's angle is stored within half a turn of its input angle; any
// other result as it is read.
TEST_F(MacroFuncion, LinkAnglesAreUnwrappedTowardTheInputAngle) {
  const std::vector<TPuntoFuncion> Entradas = {{10, 0}, {100, 0}, {200, 0}, {350, 0}};
  // Value read at each input angle, and what is stored for a link.
  const std::vector<TPuntoFuncion> Leido = {{10, 350}, {100, 270}, {200, 10}, {350, 340}};
  const double Eslabon[] = {-10, 270, 370, 340};
  {
    TMacroSintesisFuncion Macro;
    Macro.SetFicheroFuncion(Fichero(Entradas));
    Macro.SetDatosFuncion({F.Balancin, catCinematica, 0, compModulo});
    SustituirAngulo(F.Balancin, Leido);
    Macro.EvaluarBloque(1);
    const TCurva2D& G = Macro.GetCurvaGenerada();
    for (std::size_t J = 0; J < 4; ++J) {
      EXPECT_EQ(G.X[J], Entradas[J].T) << J;
      EXPECT_EQ(G.Parametros[J], Entradas[J].T) << J;
      EXPECT_NEAR(G.Y[J], Eslabon[J], 1e-12) << J;
    }
  }
  {
    TMacroSintesisFuncion Macro;
    Macro.SetFicheroFuncion(Fichero(Entradas));
    Macro.SetDatosFuncion({F.A, catCinematica, 0, compY});
    SustituirY(F.A, Leido);
    Macro.EvaluarBloque(1);
    for (std::size_t J = 0; J < 4; ++J)
      EXPECT_NEAR(Macro.GetCurvaGenerada().Y[J], Leido[J].F, 1e-12) << J;
  }
}

// Under gestOptimizar the individual's angles are radians: they go to the
// motor as they are, from the first smallest on, and the generated function
// takes them in degrees.
TEST_F(MacroFuncion, OptimisedAnglesAreRadians) {
  const std::vector<Real> Esperados = {28.64788975654116L, 57.29577951308232L, 114.59155902616465L,
                                       171.88733853924697L};
  const std::vector<std::vector<Real>> Individuos = {{0.5, 1.0, 2.0, 3.0}, {2.0, 3.0, 0.5, 1.0}};
  for (const std::vector<Real>& Individuo : Individuos) {
    SCOPED_TRACE(static_cast<double>(Individuo[0]));
    ReiniciarProblemaOptimizacion();
    Visitas.clear();
    TMacroSintesisFuncion Macro;
    Cargar(Macro);
    Sustituir({}, [](int, const TPuntoFuncion*) {});
    Optimizar(Macro, Individuo);
    EXPECT_EQ(Macro.GetNumeroPuntos(), 4);
    GestorBloques().EvaluarBloques();
    ASSERT_EQ(Visitas.size(), 4u);
    const Real Motor[] = {0.5, 1.0, 2.0, 3.0};
    for (std::size_t J = 0; J < 4; ++J) {
      EXPECT_EQ(Visitas[J].Motor, Motor[J]) << J;
      EXPECT_NEAR(Macro.GetCurvaGenerada().X[J], Esperados[J], 1e-12) << J;
      EXPECT_NEAR(Macro.GetParametrosUsados()[J], Esperados[J], 1e-12) << J;
    }
  }
}

// Under the fixed modes the macro adds no temporal variables and the motor
// follows the file's angles, in radians, in the file's order.
TEST_F(MacroFuncion, FixedAnglesComeFromTheFile) {
  const std::vector<TPuntoFuncion> Desordenado = {{180, 45}, {270, 200}, {0, 30}, {90, 60}};
  struct TCaso {
    TGestion Gestion;
    int Puntos;     // GetNumeroPuntos
    int Variables;  // N after NumerarVariables(3)
  };
  const TCaso Casos[] = {{TGestion::gestPrefijadaCurva, 0, 3},
                         {TGestion::gestBloqueExterno, 0, 3},
                         {TGestion::gestOptimizar, 4, 7}};
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(static_cast<int>(C.Gestion));
    ReiniciarProblemaOptimizacion();
    Visitas.clear();
    TMacroSintesisFuncion Macro;
    Macro.SetFicheroFuncion(Fichero(Desordenado));
    Macro.SetDatosFuncion({F.Balancin, catCinematica, 0, compModulo});
    Macro.TipoGestionParametrizacionTemporal = C.Gestion;
    EXPECT_EQ(Macro.GetNumeroPuntos(), C.Puntos);
    Macro.Registrar();
    ProblemaOptimizacion().NumerarVariables(3);
    EXPECT_EQ(ProblemaOptimizacion().GetNumeroVariables(), C.Variables);
    if (C.Gestion == TGestion::gestOptimizar) continue;
    SustituirAngulo(F.Balancin, Desordenado);
    GestorBloques().EvaluarBloques();
    ASSERT_EQ(Visitas.size(), 4u);
    for (std::size_t J = 0; J < 4; ++J) {
      EXPECT_NEAR(Visitas[J].Motor, Radianes(Desordenado[J].T), 1e-15) << J;
      EXPECT_EQ(Macro.GetParametrosUsados()[J], Desordenado[J].T) << J;
    }
    Macro.Objetivo->Evaluar();
    EXPECT_NEAR(Macro.Objetivo->Valor, 0, 1e-12);
  }
}

// A kinematic designation solves without forces, a dynamic one with them.
TEST_F(MacroFuncion, ADynamicDesignationSolvesWithForces) {
  struct TCaso {
    TCategoriaVariable Categoria;
    int Variable;
    bool ConFuerzas;
  };
  const TCaso Casos[] = {{catCinematica, 0, false}, {catDinamica, 4, true}, {catDinamica, 0, true}};
  for (const TCaso& C : Casos) {
    Visitas.clear();
    TMacroSintesisFuncion Macro;
    Cargar(Macro);
    Macro.SetDatosFuncion({F.Manivela, C.Categoria, C.Variable, compModulo});
    Sustituir({}, [](int, const TPuntoFuncion*) {});
    Macro.EvaluarBloque(1);
    ASSERT_EQ(Visitas.size(), 4u);
    for (const TVisita& V : Visitas) {
      EXPECT_TRUE(V.Completo);
      EXPECT_EQ(V.ConFuerzas, C.ConFuerzas) << C.Variable;
    }
  }
}

// One point that cannot be assembled, or whose result does not exist
// there, gives 100 times the target's perimeter and one "Rotura".
TEST_F(MacroFuncion, AnUnassembledPointIsPenalised) {
  for (const bool Bloqueo : {true, false}) {
    SCOPED_TRACE(Bloqueo);
    TMacroSintesisFuncion Macro;
    Cargar(Macro);
    if (Bloqueo) {
      SustituirAngulo(F.Balancin, Objetivo4, {180});
    } else {
      // Solved and not blocked, but no forces were computed.
      SustituirAngulo(F.Balancin, Objetivo4);
      Macro.SetDatosFuncion({F.Balancin, catDinamica, 2, compX});
      F.Balancin->SetDinamicaValida(0, false);
    }
    Macro.Objetivo->Valor = 7;
    EXPECT_NEAR(Evaluar(Macro), 100 * PerimetroObjetivo4, 1e-9);
    TRestriccionReal* Rotura = Macro.GetRestriccion(2);
    Rotura->Evaluar();
    EXPECT_EQ(Rotura->NumeroIncumplimientos, Bloqueo ? 1 : 4);
  }
}

TEST_F(MacroFuncion, AutomaticLimits) {
  TMacroSintesisFuncion Macro;
  Cargar(Macro);
  EXPECT_NEAR(Macro.GetTamano(), TamanoObjetivo4, 1e-12);
  EXPECT_EQ(Macro.GetRangoPosicion().Min, 0);
  EXPECT_EQ(Macro.GetRangoPosicion().Max, 0);
  EXPECT_EQ(Macro.GetRangoLongitud().Min, 0);
  EXPECT_EQ(Macro.GetRangoLongitud().Max, Macro.GetTamano());
  // The rocker's geometry: the root's reference support offers the only
  // coordinates, the lengths and angles follow.
  Macro.RecogerVariables();
  ASSERT_FALSE(Macro.Variables.empty());
  Macro.AsignarRangosVariables();
  bool Coordenada = false;
  for (const auto& R : Macro.Variables) {
    SCOPED_TRACE(R->Tipo);
    if (R->Tipo == 1) {
      Coordenada = true;
      EXPECT_EQ(R->LimitesAuto.Min, 0);
      EXPECT_EQ(R->LimitesAuto.Max, 0);
    } else if (R->Tipo == 2) {
      EXPECT_EQ(R->LimitesAuto.Max, Macro.GetTamano());
    }
  }
  EXPECT_TRUE(Coordenada);
  // Without a designation there is nothing to collect.
  Macro.SetDatosFuncion({});
  Macro.RecogerVariables();
  EXPECT_TRUE(Macro.Variables.empty());
}

// A j past the macro's arrays is ignored, also when a block holds macros of
// different sizes; an individual too short reads as angle 0.
TEST_F(MacroFuncion, NothingIsReadOrWrittenPastItsArrays) {
  TMacroSintesisFuncion Cuatro;
  Cargar(Cuatro);
  TMacroSintesisFuncion Tres;
  Tres.SetFicheroFuncion(Fichero({{0, 30}, {90, 60}, {180, 45}}, true, "tres.txt"));
  Tres.SetDatosFuncion({F.Balancin, catCinematica, 0, compModulo});
  SustituirAngulo(F.Balancin, Objetivo4);
  for (int J : {-1, 4, 5, 100}) Tres.GuardarPuntoGenerado(J);
  EXPECT_EQ(Tres.GetCurvaGenerada().X.size(), 4u);

  // Four points opening, three joined; and the other way round.
  for (const bool CuatroPrimero : {true, false}) {
    SCOPED_TRACE(CuatroPrimero);
    ReiniciarProblemaOptimizacion();
    TMacroSintesisFuncion& Primera = CuatroPrimero ? Cuatro : Tres;
    TMacroSintesisFuncion& Segunda = CuatroPrimero ? Tres : Cuatro;
    Primera.TipoGestionParametrizacionTemporal = TGestion::gestOptimizar;
    Segunda.TipoGestionParametrizacionTemporal = TGestion::gestPrefijadaCurva;
    Segunda.GetRestriccion(1)->Activa = true;
    Primera.Registrar();
    Segunda.Registrar();
    ASSERT_EQ(GestorBloques().GetNumeroBloques(), 1);
    // The run would be refused; driven anyway, nothing overruns.
    EXPECT_FALSE(GestorBloques().PuntosCoherentes());
    ProblemaOptimizacion().NumerarVariables(0);
    ProblemaOptimizacion().Preparar();
    GestorBloques().EvaluarBloques();
    for (TMacroSintesisFuncion* M : {&Primera, &Segunda}) {
      M->Objetivo->Evaluar();
      for (int R = 1; R <= M->GetNumeroRestricciones(); ++R)
        EXPECT_NO_THROW(M->GetRestriccion(R)->Evaluar());
    }
    EXPECT_EQ(Tres.GetCurvaGenerada().X.size(), 4u);
    EXPECT_EQ(Tres.GetEnsamblados().size(), 4u);
  }

  // An individual that does not hold the macro's angles.
  ReiniciarProblemaOptimizacion();
  Cuatro.TipoGestionParametrizacionTemporal = TGestion::gestOptimizar;
  IndividuoActual().assign(2, 1.5);
  Cuatro.Objetivo->IndiceVariables = 1;
  EXPECT_EQ(Cuatro.GetParametroTemporal(0), 1.5);
  EXPECT_EQ(Cuatro.GetParametroTemporal(1), 0);
  EXPECT_EQ(Cuatro.GetParametroTemporal(4), 0);
  Cuatro.EvaluarBloque(1);
}

// The designation is kept in the designation registry: deleting its entity
// from the tree clears it; QuitarEntidad also drops the records of the
// entity's node.
TEST_F(MacroFuncion, ADeletedEntityLeavesTheMacroUnassigned) {
  TObservadorPaneles Observador;
  Observador.Designaciones = &RegistroDatosFuncion();
  InstalarObservadorEntidades(&Observador);
  TDiadaMontada D = M.CrearDiadaFija(*F.B);
  {
    TMacroSintesisFuncion Macro;
    Cargar(Macro);
    Macro.SetDatosFuncion({D.Eslabon1, catCinematica, 0, compModulo});
    EXPECT_TRUE(Macro.EstaCompleta());
    M.Arbol.Eliminar(D.Diada->GetNodo());
    EXPECT_EQ(Macro.GetDatosFuncion().Entidad, nullptr);
    EXPECT_FALSE(Macro.EstaCompleta());
    EXPECT_EQ(Macro.GetTextoValorNodo("00"), "[- No Asignado -]");
    EXPECT_EQ(Macro.GetNombreEntidadMecanismo(), "- No Asignado -");
    // Driving it now touches no freed entity.
    SustituirAngulo(F.Balancin, Objetivo4);
    Evaluar(Macro);
  }
  {
    TMacroSintesisFuncion Macro;
    Cargar(Macro);
    Macro.RecogerVariables();
    const std::size_t Antes = Macro.Variables.size();
    int DelBalancin = 0;
    for (const auto& R : Macro.Variables) DelBalancin += R->Nodo == F.Balancin->GetNodo();
    ASSERT_GT(DelBalancin, 0);
    Macro.QuitarEntidad(F.Balancin);
    EXPECT_EQ(Macro.Variables.size(), Antes - static_cast<std::size_t>(DelBalancin));
    EXPECT_FALSE(Macro.EstaCompleta());
    // Another entity leaves the designation alone.
    Macro.SetDatosFuncion({F.Balancin, catCinematica, 0, compModulo});
    Macro.QuitarEntidad(F.Manivela);
    EXPECT_TRUE(Macro.EstaCompleta());
  }
  InstalarObservadorEntidades(nullptr);
}

// "Secuencia de Ángulos" checks the angles the evaluator walks: the
// individual's under gestOptimizar, the file's (never the individual) under
// fixed angles. Read cyclically from the smallest, each angle below the
// running maximum is a violation that adds its shortfall.
TEST_F(MacroFuncion, TheAngleSequenceChecksTheAnglesInUse) {
  struct TCaso {
    TGestion Gestion;
    std::vector<TPuntoFuncion> Objetivo;
    std::vector<Real> Individuo;
    int Incumplimientos;
    Real Valor;
  };
  const std::vector<TPuntoFuncion> EnOrden = {{180, 0}, {270, 0}, {0, 0}, {90, 0}};
  const std::vector<TPuntoFuncion> Cruzado = {{0, 0}, {180, 0}, {90, 0}, {270, 0}};
  const std::vector<TCaso> Casos = {
      {TGestion::gestPrefijadaCurva, EnOrden, {}, 0, 0},
      {TGestion::gestPrefijadaCurva, Cruzado, {}, 1, PiFuncion / 2},
      {TGestion::gestBloqueExterno, Cruzado, {}, 1, PiFuncion / 2},
      {TGestion::gestOptimizar, Cruzado, {2.0, 3.0, 0.5, 1.0}, 0, 0},
      {TGestion::gestOptimizar, EnOrden, {0.5, 2.0, 1.0, 3.0}, 1, 1.0},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Incumplimientos);
    ReiniciarProblemaOptimizacion();
    TMacroSintesisFuncion Macro;
    Macro.SetFicheroFuncion(Fichero(C.Objetivo));
    Macro.TipoGestionParametrizacionTemporal = C.Gestion;
    Macro.SetMarcaNodo("30", 1);
    Macro.Registrar();
    ProblemaOptimizacion().NumerarVariables(0);
    if (!C.Individuo.empty()) IndividuoActual() = C.Individuo;
    ProblemaOptimizacion().Preparar();
    TRestriccionReal* Secuencia = Macro.GetRestriccion(1);
    ASSERT_EQ(ProblemaOptimizacion().GetRestriccion(1), Secuencia);
    Secuencia->Evaluar();
    EXPECT_EQ(Secuencia->NumeroIncumplimientos, C.Incumplimientos);
    EXPECT_NEAR(Secuencia->Valor, C.Valor, 1e-15);
  }
}

// A fixed-angle macro that joins an optimising macro's block is driven by
// that block's angles, which the first macro checks: its own crossed target
// counts nothing.
TEST_F(MacroFuncion, AJoinedMacroLeavesTheSequenceToTheBlock) {
  TMacroSintesisFuncion Primera;
  Cargar(Primera);
  Primera.SetMarcaNodo("30", 1);
  TMacroSintesisFuncion Unida;
  Unida.SetFicheroFuncion(Fichero({{0, 0}, {180, 0}, {90, 0}, {270, 0}}, true, "cruzado.txt"));
  Unida.SetMarcaNodo("30", 1);
  Primera.TipoGestionParametrizacionTemporal = TGestion::gestOptimizar;
  Primera.Registrar();
  Unida.Registrar();
  ASSERT_EQ(GestorBloques().GetNumeroMacros(1), 2);
  ProblemaOptimizacion().NumerarVariables(0);
  IndividuoActual() = {0.5, 2.0, 1.0, 3.0};
  ProblemaOptimizacion().Preparar();
  TRestriccionReal* DelBloque = Primera.GetRestriccion(1);
  TRestriccionReal* Propia = Unida.GetRestriccion(1);
  DelBloque->Evaluar();
  Propia->Evaluar();
  EXPECT_EQ(DelBloque->NumeroIncumplimientos, 1);
  EXPECT_NEAR(DelBloque->Valor, 1.0, 1e-15);
  EXPECT_EQ(Propia->NumeroIncumplimientos, 0);
  EXPECT_EQ(Propia->Valor, 0);
}

// Generated (0, 0), (90, 1000), (180, 0), (270, 1000) against the target
// (0, 1000), (90, 0), (180, 1000), (270, 0). Point against point the
// vertical errors are 4 * 1000. Compared one on (or three on), each error is
// horizontal: 90 + 90 + 90 + 270 = 540, the last against the target's
// closing entry (0, 1000). Only optimised angles try every alignment; fixed
// angles compare from the target's first point.
TEST_F(MacroFuncion, OnlyOptimisedAnglesTryEveryAlignment) {
  struct TCaso {
    TGestion Gestion;
    bool MultiPunto;
    Real Valor;
  };
  const TCaso Casos[] = {{TGestion::gestOptimizar, true, 540},
                         {TGestion::gestOptimizar, false, 4000},
                         {TGestion::gestPrefijadaCurva, true, 4000},
                         {TGestion::gestBloqueExterno, true, 4000}};
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(static_cast<int>(C.Gestion) * 10 + C.MultiPunto);
    ReiniciarProblemaOptimizacion();
    TMacroSintesisFuncion Macro;
    Macro.SetFicheroFuncion(Fichero({{0, 1000}, {90, 0}, {180, 1000}, {270, 0}}));
    Macro.SetDatosFuncion({F.A, catCinematica, 0, compY});
    SustituirY(F.A, {{0, 0}, {90, 1000}, {180, 0}, {270, 1000}});
    Macro.EvaluacionObjetivoMultiPunto = C.MultiPunto;
    Macro.TipoGestionParametrizacionTemporal = C.Gestion;
    if (C.Gestion == TGestion::gestOptimizar)
      Optimizar(Macro, {Radianes(0), Radianes(90), Radianes(180), Radianes(270)});
    EXPECT_NEAR(Evaluar(Macro), C.Valor, 1e-9);
  }
}

}  // namespace

// The synthesis macro base: initial input angles, registration into blocks
// and problem, the option tree's key dispatch, variable limits, the common
// helpers of the concrete macros and the published properties.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "../model/MecanismosPrueba.h"
#include "MacroPrueba.h"
#include "UnTArbolMecanismo.h"
#include "UnSerializador.h"
#include "UnTFicheroIni.h"

namespace {
using TGestion = TTipoGestionParametrizacionTemporal;
using THeuristico = TTipoHeuristicoParametrizacionTemporal;
constexpr double VueltaEntera = 2 * std::numbers::pi;

// The generator's draws worked by hand: the seeds after seed S, and the
// values u = s / 2^32 and ValorAleatorio([0, 2*pi]) = (1 - u) * 2*pi.
struct TDraws {
  explicit TDraws(std::uint32_t S) : s(S) {}
  std::uint32_t Siguiente() { return s = SiguienteSemilla(s); }
  double U() { return Siguiente() / 4294967296.0; }
  int Entero(int N) { return static_cast<int>((std::uint64_t{Siguiente()} * N) >> 32); }
  double Angulo() { return (1 - U()) * VueltaEntera; }
  std::uint32_t s;
};

class Macro : public PruebaProblema {
 protected:
  // A macro with N points whose parameters start at offset O of an
  // individual of Total values, all -1 to start with.
  void Preparar(int N, int O, int Total) {
    M.SetNumeroPuntos(N);
    M.ValoresDePrueba = false;
    M.CrearObjetivoPrincipal(nullptr)->IndiceVariables = O;
    ProblemaOptimizacion().SetNumeroVariables(Total);
    std::fill(IndividuoActual().begin(), IndividuoActual().end(), -1.0);
  }
  TMacroPrueba M;
};

void EsperarCerca(const std::vector<Real>& Real_, const std::vector<double>& Esperado,
                  double Tol) {
  ASSERT_EQ(Real_.size(), Esperado.size());
  for (std::size_t K = 0; K < Esperado.size(); ++K)
    EXPECT_NEAR(Real_[K], Esperado[K], Tol * std::max(1.0, std::abs(Esperado[K]))) << K;
}
}  // namespace

// Seed 0, n = 4, offset 0: a = 0 and four angles, each rule on the same draws.
TEST_F(Macro, InitialAnglesFromSeedZeroFollowEachRule) {
  struct TCaso {
    THeuristico Regla;
    std::vector<double> Esperado;
  };
  const std::vector<TCaso> casos = {
      {THeuristico::paramTempAleatoriaOrdenada, {0.873058, 4.568370, 5.010332, 6.086019}},
      {THeuristico::paramTempNinguno, {6.086019, 0.873058, 5.010332, 4.568370}},
      // a = 0, so the rotated sorted sequence starts at position 0.
      {THeuristico::paramTempAleatoria, {0.873058, 4.568370, 5.010332, 6.086019}},
  };
  Preparar(4, 0, 4);
  for (const TCaso& c : casos) {
    EstablecerSemilla(0);
    M.TipoHeuristicoParametrizacionTemporal = c.Regla;
    M.InicializarParametrosTemporales();
    EsperarCerca(IndividuoActual(), c.Esperado, 1e-6);
    // Five draws: a's, then four angles.
    EXPECT_EQ(ObtenerSemilla(), 1172187917u);
  }
}

// From another seed a is not 0: Aleatorio starts the sorted values there;
// Uniforme puts one point in each slice after the first. Offset 2 of 7.
TEST_F(Macro, InitialAnglesAtOffsetFromAnotherSeed) {
  const std::uint32_t Semilla = 12345;
  const int N = 4, O = 2;
  Preparar(N, O, 7);

  TDraws d(Semilla);
  const int A = d.Entero(N);
  ASSERT_NE(A, 0);
  std::vector<double> angulos;
  for (int K = 0; K < N; ++K) angulos.push_back(d.Angulo());
  std::sort(angulos.begin(), angulos.end());
  std::vector<double> rotado(7, -1.0);
  for (int K = 0; K < N; ++K) rotado[static_cast<std::size_t>(O + (A + K) % N)] = angulos[K];

  EstablecerSemilla(Semilla);
  M.TipoHeuristicoParametrizacionTemporal = THeuristico::paramTempAleatoria;
  M.InicializarParametrosTemporales();
  EsperarCerca(IndividuoActual(), rotado, 1e-12);

  TDraws e(Semilla);
  const int A2 = e.Entero(N);
  const double Primero = e.Angulo();
  const double G = VueltaEntera / (N - 1);
  std::vector<double> uniforme(7, -1.0);
  uniforme[static_cast<std::size_t>(O + A2)] = Primero;
  for (int D = 2; D <= N; ++D)
    uniforme[static_cast<std::size_t>(O + (A2 + D - 1) % N)] = Primero + (D - 2) * G + e.U() * G;

  std::fill(IndividuoActual().begin(), IndividuoActual().end(), -1.0);
  EstablecerSemilla(Semilla);
  M.TipoHeuristicoParametrizacionTemporal = THeuristico::paramTempUniforme;
  M.InicializarParametrosTemporales();
  EsperarCerca(IndividuoActual(), uniforme, 1e-12);
  // The slices follow the first angle, beyond 2*pi when it is late.
  EXPECT_GT(IndividuoActual()[static_cast<std::size_t>(O + (A2 + N - 1) % N)], Primero + 2 * G);
}

// n = 1 writes only first; n = 0 takes a's draw and writes nothing, even when
// the block is the last one of the individual.
TEST_F(Macro, FewPointsWriteOnlyWhatTheBlockHolds) {
  for (THeuristico Regla : {THeuristico::paramTempNinguno, THeuristico::paramTempAleatoria,
                            THeuristico::paramTempAleatoriaOrdenada,
                            THeuristico::paramTempUniforme}) {
    TMacroPrueba uno;
    uno.SetNumeroPuntos(1);
    uno.ValoresDePrueba = false;
    uno.TipoHeuristicoParametrizacionTemporal = Regla;
    uno.CrearObjetivoPrincipal(nullptr)->IndiceVariables = 1;
    ProblemaOptimizacion().SetNumeroVariables(3);
    std::fill(IndividuoActual().begin(), IndividuoActual().end(), -1.0);
    EstablecerSemilla(0);
    uno.InicializarParametrosTemporales();
    TDraws d(0);
    d.Entero(1);
    EsperarCerca(IndividuoActual(), {-1.0, d.Angulo(), -1.0}, 1e-12);

    TMacroPrueba cero;
    cero.ValoresDePrueba = false;
    cero.TipoHeuristicoParametrizacionTemporal = Regla;
    cero.CrearObjetivoPrincipal(nullptr)->IndiceVariables = 3;
    const std::vector<Real> antes = IndividuoActual();
    EstablecerSemilla(0);
    cero.InicializarParametrosTemporales();
    EXPECT_EQ(IndividuoActual(), antes);
    EXPECT_EQ(ObtenerSemilla(), 1u);
  }
}

// Two optimising macros open two blocks; one with fixed angles joins the
// second; a first macro of any mode opens block 1.
TEST_F(Macro, RegistrationOpensBlocksByMode) {
  TMacroPrueba M1(0, "1"), M2(0, "2"), M3(0, "3");
  M3.TipoGestionParametrizacionTemporal = TGestion::gestPrefijadaCurva;
  M1.Registrar();
  M2.Registrar();
  M3.Registrar();
  ASSERT_EQ(GestorBloques().GetNumeroBloques(), 2);
  EXPECT_EQ(GestorBloques().GetMacrosBloque(1), TListaMacrosBloque{&M1});
  EXPECT_EQ(GestorBloques().GetMacrosBloque(2), (TListaMacrosBloque{&M2, &M3}));
  EXPECT_EQ(GestorBloques().GetEvaluador(2).Macro, &M2);

  for (TGestion Modo : {TGestion::gestPrefijadaCurva, TGestion::gestOptimizar,
                        TGestion::gestBloqueExterno}) {
    ReiniciarProblemaOptimizacion();
    TMacroPrueba Primera;
    Primera.TipoGestionParametrizacionTemporal = Modo;
    Primera.Registrar();
    ASSERT_EQ(GestorBloques().GetNumeroBloques(), 1);
    EXPECT_EQ(GestorBloques().GetEvaluador(1).Macro, &Primera);
    // The block's evaluator is the macro's own.
    std::vector<std::string> diario;
    Primera.Diario = &diario;
    GestorBloques().EvaluarBloques();
    EXPECT_EQ(diario, std::vector<std::string>{"M:1"});
  }
}

// Active objectives, then active restrictions, symbolic ones compiled.
TEST_F(Macro, RegistrationHandsOverActiveFunctionsInOrder) {
  TFuncionReal* O1 = M.NuevoObjetivo();
  TFuncionReal* O2 = M.NuevoObjetivo();
  O2->Activa = false;
  auto S = std::make_unique<TFuncionRealSimbolica>("x1 + 1");
  TFuncionRealSimbolica* O3 = S.get();
  M.AgregarObjetivo(std::move(S));
  auto* R1 = M.NuevaRestriccion<TRestriccionRealMenorIgualQ>();
  auto* R2 = M.NuevaRestriccion<TRestriccionRealMenorIgualQ>();
  R2->Activa = false;
  auto* R3 = M.NuevaRestriccion<TRestriccionSimbolicaReal>();
  R3->Expresion = "x1 - 2";

  ProblemaOptimizacion().SetNumeroVariables(1);
  M.Registrar();
  TProblemaOptimizacion& P = ProblemaOptimizacion();
  ASSERT_EQ(P.GetNumeroObjetivos(), 2);
  EXPECT_EQ(P.GetObjetivo(1), O1);
  EXPECT_EQ(P.GetObjetivo(2), O3);
  ASSERT_EQ(P.GetNumeroRestricciones(), 2);
  EXPECT_EQ(P.GetRestriccion(1), R1);
  EXPECT_EQ(P.GetRestriccion(2), R3);
  EXPECT_EQ(GestorBloques().GetFuncionesUltimoBloque(),
            (TListaFuncionesBloque{O1, O3, R1, R3}));
  EXPECT_GE(O3->IndiceExpresion, 0);
  EXPECT_GE(R3->IndiceExpresion, 0);
}

TEST_F(Macro, KeysReachTheNodeTheyAddress) {
  M.NuevoObjetivo();
  struct TCaso {
    std::string Clave, Titulo, Texto;
    int Tipo, Marca;
    bool Editable;
  };
  const std::vector<TCaso> casos = {
      {"", "TMacroPrueba", "", 0, 1, false},
      {"0", "Planteamiento", "", 0, 0, false},
      {"1", "Parámetrización", "", 0, 0, false},
      {"2", "Objetivos", "", 0, 0, false},
      {"3", "Restricciones", "", 0, 0, false},
      {"4", "", "", 0, 0, false},
      {"21", "item 21", "valor 21", 3, 1, true},
      {"213", "subitem 213", "valor 213", 6, 1, true},
      {"0123", "", "", 0, 0, false},
  };
  for (const TCaso& c : casos) {
    EXPECT_EQ(M.GetTituloNodo(c.Clave), c.Titulo) << c.Clave;
    EXPECT_EQ(M.GetTextoValorNodo(c.Clave), c.Texto) << c.Clave;
    EXPECT_EQ(M.GetTipoNodo(c.Clave), c.Tipo) << c.Clave;
    EXPECT_EQ(M.GetMarcaNodo(c.Clave), c.Marca) << c.Clave;
    EXPECT_EQ(M.EsNodoEditable(c.Clave), c.Editable) << c.Clave;
  }
  // The name is the type's.
  EXPECT_EQ(M.GetNombre(), M.GetNombreTipo());

  struct TCambio {
    std::string Clave, Llamada;
  };
  const std::vector<TCambio> cambios = {
      {"21", "21"}, {"213", "213"}, {"2", ""}, {"0123", ""}};
  for (const TCambio& c : cambios) {
    M.UltimaLlamada.clear();
    M.SetMarcaNodo(c.Clave, 0);
    EXPECT_EQ(M.UltimaLlamada, c.Llamada.empty() ? "" : "marca " + c.Llamada + "=0") << c.Clave;
    M.UltimaLlamada.clear();
    M.SetTextoValorNodo(c.Clave, "x");
    EXPECT_EQ(M.UltimaLlamada, c.Llamada.empty() ? "" : "texto " + c.Llamada + "=x") << c.Clave;
    EXPECT_TRUE(M.Activa) << c.Clave;
  }
  // The empty key checks the macro itself.
  M.SetMarcaNodo("", 0);
  EXPECT_FALSE(M.Activa);
  EXPECT_EQ(M.GetMarcaNodo(""), 0);
  M.SetMarcaNodo("", 1);
  EXPECT_TRUE(M.Activa);
  M.SetTextoValorNodo("", "x");
  EXPECT_EQ(M.UltimaLlamada, "");
}

TEST_F(Macro, ItemsPerCategory) {
  M.NuevoObjetivo();
  M.NuevoObjetivo();
  M.NuevaRestriccion<TRestriccionRealMenorIgualQ>();
  const std::vector<std::pair<int, int>> casos = {{0, 5}, {1, 2}, {2, 3}, {3, 1}, {4, 0},
                                                  {7, 0}, {-1, 0}};
  for (const auto& [C, N] : casos) EXPECT_EQ(M.GetNumeroItems(C), N) << C;
}

TEST_F(Macro, CaptionsOfTheEnumerations) {
  EXPECT_EQ(TituloGestionParametrizacionTemporal(TGestion::gestPrefijadaCurva),
            "Prefijada en Planteamiento");
  EXPECT_EQ(TituloGestionParametrizacionTemporal(TGestion::gestOptimizar), "Optimizar");
  EXPECT_EQ(TituloGestionParametrizacionTemporal(TGestion::gestBloqueExterno), "Externa");
  EXPECT_EQ(TituloHeuristicoParametrizacionTemporal(THeuristico::paramTempNinguno), "Ninguno");
  EXPECT_EQ(TituloHeuristicoParametrizacionTemporal(THeuristico::paramTempAleatoria),
            "Aleatorio");
  EXPECT_EQ(TituloHeuristicoParametrizacionTemporal(THeuristico::paramTempAleatoriaOrdenada),
            "Aleatorio Ordenado");
  EXPECT_EQ(TituloHeuristicoParametrizacionTemporal(THeuristico::paramTempUniforme),
            "Uniforme");
  // A new macro optimises its angles, drawn sorted, from every start point.
  const TMacroPrueba nueva;
  EXPECT_TRUE(nueva.Activa);
  EXPECT_TRUE(nueva.EvaluacionObjetivoMultiPunto);
  EXPECT_EQ(nueva.TipoGestionParametrizacionTemporal, TGestion::gestOptimizar);
  EXPECT_EQ(nueva.TipoHeuristicoParametrizacionTemporal, THeuristico::paramTempAleatoriaOrdenada);
}

TEST_F(Macro, VariableLimitsByKind) {
  for (std::uint8_t Tipo : {0, 1, 2, 3}) {
    auto R = std::make_unique<TVariableSintesis>();
    R->Tipo = Tipo;
    R->Indice = Tipo;
    M.Variables.push_back(std::move(R));
  }
  M.AsignarRangosVariables();
  const std::vector<std::pair<double, double>> esperado = {{0, 1}, {-7, 7}, {0.5, 9}, {0, 360}};
  for (std::size_t K = 0; K < esperado.size(); ++K) {
    EXPECT_EQ(M.Variables[K]->LimitesAuto.Min, esperado[K].first) << K;
    EXPECT_EQ(M.Variables[K]->LimitesAuto.Max, esperado[K].second) << K;
  }
  // Released from a merged list, the records leave it; collecting frees them.
  TListaVariablesSintesis compartida;
  AgregarVariablesSintesis(compartida, M.Variables);
  ASSERT_EQ(compartida.size(), 4u);
  M.LiberarVariables(compartida);
  EXPECT_TRUE(compartida.empty());
  M.RecogerVariables();
  EXPECT_TRUE(M.Variables.empty());
}

// The start of a run gives the n temporal parameters after the offset
// [0, 2*pi], only when the macro optimises them.
TEST_F(Macro, MainObjectiveSetsAngleRangesOnlyWhenOptimising) {
  for (TGestion Modo : {TGestion::gestPrefijadaCurva, TGestion::gestOptimizar,
                        TGestion::gestBloqueExterno}) {
    TMacroPrueba m(3);
    m.TipoGestionParametrizacionTemporal = Modo;
    TFuncionReal* F = m.CrearObjetivoPrincipal(nullptr);
    EXPECT_EQ(m.Objetivo, F);
    EXPECT_EQ(m.GetObjetivo(1), F);
    F->IndiceVariables = 1;
    ProblemaOptimizacion().SetNumeroVariables(6);
    for (int I = 1; I <= 6; ++I) ProblemaOptimizacion().SetRangoVariable(I, {1, 2});
    ASSERT_TRUE(F->OnInicioEjecucion);
    F->OnInicioEjecucion(*F);
    const bool Optimiza = Modo == TGestion::gestOptimizar;
    for (int I = 1; I <= 6; ++I) {
      const bool Temporal = Optimiza && I >= 2 && I <= 4;
      const TRangoVariable R = ProblemaOptimizacion().GetRangoVariable(I);
      EXPECT_EQ(R.Min, Temporal ? 0.0 : 1.0) << I;
      EXPECT_NEAR(R.Max, Temporal ? VueltaEntera : 2.0, 1e-12) << I;
    }
    EXPECT_FALSE(F->OnInicializar);
  }
}

// One unassembled point: the objective is 100 times the target perimeter and
// "Rotura" counts one violation; the angle sequence reads the objective's
// parameters.
TEST_F(Macro, BrokenPointPenalisesTheObjective) {
  TMacroPrueba m(3);
  int Evaluaciones = 0;
  TFuncionReal* F = m.CrearObjetivoPrincipal([&](TFuncionAbstracta&) { ++Evaluaciones; });
  m.CrearRestriccionesSecuencia();
  ASSERT_EQ(m.GetNumeroRestricciones(), 2);
  EXPECT_EQ(m.GetRestriccion(1), m.SecuenciaAngulos);
  EXPECT_EQ(m.GetRestriccion(2), m.Rotura);
  EXPECT_EQ(m.SecuenciaAngulos->FuncionBase, F);
  EXPECT_EQ(m.SecuenciaAngulos->Longitud, 3);
  EXPECT_EQ(m.SecuenciaAngulos->Modo, 1);
  EXPECT_EQ(m.Rotura->Datos, &m.Ensamblados);
  EXPECT_EQ(m.Rotura->Longitud, 3);
  EXPECT_EQ(m.Rotura->Modo, 1);
  EXPECT_EQ(TMacroSintesis::TituloSecuenciaAngulos, "Secuencia de Ángulos");
  EXPECT_EQ(TMacroSintesis::TituloRotura, "Rotura");

  F->Valor = 7;
  EXPECT_FALSE(m.PenalizarRotura(5.5));
  EXPECT_EQ(F->Valor, 7);
  m.Rotura->Evaluar();
  EXPECT_EQ(m.Rotura->NumeroIncumplimientos, 0);
  EXPECT_TRUE(m.Rotura->Cumple());

  m.Ensamblados[1] = false;
  EXPECT_TRUE(m.PenalizarRotura(5.5));
  EXPECT_EQ(F->Valor, 550);
  m.Rotura->Evaluar();
  EXPECT_EQ(m.Rotura->NumeroIncumplimientos, 1);
  EXPECT_FALSE(m.Rotura->Cumple());
  F->Evaluar();
  EXPECT_EQ(Evaluaciones, 1);

  // Numbered after two design variables, the sequence follows the
  // objective's offset and "Rotura" keeps reading its flags from 0.
  m.Registrar();
  ProblemaOptimizacion().NumerarVariables(2);
  EXPECT_EQ(F->IndiceVariables, 2);
  EXPECT_EQ(m.SecuenciaAngulos->GetIndiceVariables(), 2);
  EXPECT_EQ(m.Rotura->GetIndiceVariables(), 0);
  EXPECT_EQ(ProblemaOptimizacion().GetNumeroVariables(), 5);

  // A new target size resets the flags and both lengths.
  m.SetNumeroPuntos(5);
  m.Preparar();
  EXPECT_EQ(m.Ensamblados, std::vector<bool>(5, true));
  EXPECT_EQ(m.SecuenciaAngulos->Longitud, 5);
  EXPECT_EQ(m.Rotura->Longitud, 5);
}

TEST_F(Macro, PublishedPropertiesRoundTrip) {
  M.EvaluacionObjetivoMultiPunto = false;
  M.TipoGestionParametrizacionTemporal = TGestion::gestBloqueExterno;
  M.TipoHeuristicoParametrizacionTemporal = THeuristico::paramTempUniforme;
  TFicheroIni ini;
  SerializadorINI().SaveObjToIniFile(ini, &M, "TMacroPrueba");
  EXPECT_EQ(ini.LeerClaves("TMacroPrueba"),
            (std::vector<std::string>{"EvaluacionObjetivoMultiPunto",
                                      "TipoGestionParametrizacionTemporal",
                                      "TipoHeuristicoParametrizacionTemporal"}));
  EXPECT_EQ(ini.LeerCadena("TMacroPrueba", "EvaluacionObjetivoMultiPunto", ""), "False");
  EXPECT_EQ(ini.LeerCadena("TMacroPrueba", "TipoGestionParametrizacionTemporal", ""),
            "gestBloqueExterno");
  EXPECT_EQ(ini.LeerCadena("TMacroPrueba", "TipoHeuristicoParametrizacionTemporal", ""),
            "paramTempUniforme");

  TMacroPrueba leida;
  std::string noEncontradas;
  SerializadorINI().LoadObjFromIniFile(ini, &leida, noEncontradas, "TMacroPrueba");
  EXPECT_EQ(noEncontradas, "");
  EXPECT_FALSE(leida.EvaluacionObjetivoMultiPunto);
  EXPECT_EQ(leida.TipoGestionParametrizacionTemporal, TGestion::gestBloqueExterno);
  EXPECT_EQ(leida.TipoHeuristicoParametrizacionTemporal, THeuristico::paramTempUniforme);
}

// Deleting an entity drops exactly the macro's records of that entity.
TEST_F(Macro, DeletedEntityLosesItsRecords) {
  TMontaje Montaje;
  const TCuatroBarrasMontado F = Montaje.CrearCuatroBarras();
  ReiniciarRecoleccion(Montaje.Arbol);
  TListaEntidad Entidades;
  F.Mecanismo->Recolectar(Entidades);
  CrearVariablesSintesis(Entidades, M.Variables);
  // Group flag, O2's X and Y, three lengths, O4's distance and angle.
  ASSERT_EQ(M.Variables.size(), 8u);
  M.QuitarEntidad(F.O4);
  ASSERT_EQ(M.Variables.size(), 6u);
  for (const auto& R : M.Variables) EXPECT_NE(R->Nodo, F.O4->GetNodo());
  M.QuitarEntidad(F.O2);
  EXPECT_EQ(M.Variables.size(), 4u);
  M.QuitarEntidad(nullptr);
  EXPECT_EQ(M.Variables.size(), 4u);
}

// The differential evolution's settings: defaults, property table, INI
// storage, the rate schedules and the counts that invalidate the tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UnAleatorio.h"
#include "UnSerializador.h"
#include "UnTConfiguracionAlgoritmoGenetico.h"
#include "UnTFicheroIni.h"
#include "UnTModuloTablasGenetico.h"

namespace {

using TConfig = TConfiguracionAlgoritmoGenetico;
using C = TCriterioParametro;

class ConfiguracionGenetico : public ::testing::Test {
protected:
  // The configuration, the table module and the random seed are process-wide. Resetting them on
  // entry and on exit keeps one test's settings, validity flag and draws from reaching the next.
  ConfiguracionGenetico() {
    ReiniciarConfiguracionAlgoritmoGenetico();
    ModuloTablasGenetico().TablasValidas = false;
    EstablecerSemilla(0);
  }
  ~ConfiguracionGenetico() override {
    ReiniciarConfiguracionAlgoritmoGenetico();
    ModuloTablasGenetico().TablasValidas = false;
    EstablecerSemilla(0);
  }
  // A reference to the global instance, so every edit through Cfg changes what the library reads.
  TConfig& Cfg = ConfiguracionAlgoritmoGenetico();
};

// Looks a property up by exact name in the published table. An unknown name throws, which fails
// the calling test.
const TInfoPropiedad& Fila(const std::string& Nombre) {
  for (const TInfoPropiedad* p : TConfig::Clase().GetPropiedades())
    if (p->Nombre == Nombre) return *p;
  throw std::logic_error("no property " + Nombre);
}

// Every setting moved off its default.
void CambiarTodo(TConfig& C) {
  // Every value differs from what Inicializacion restores. Values such as 1.25 and 0.375 are exact
  // in binary, so their INI text is short and exact.
  C.CRcte = 0.1L;
  C.CriterioParametroCR = TCriterioParametro::critAleatorio;
  C.CriterioParametroF = TCriterioParametro::critLineal;
  C.CriterioParametroK = TCriterioParametro::critAleatorio;
  C.CriterioPermanencia = TCriterioPermanencia::critContador;
  C.CRmax = 0.2L;
  C.CRmin = 0.3L;
  C.DominioVariablesRestringido = true;
  C.Estrategia = TEstrategia::estratBest;
  C.Fcte = 0.4L;
  C.Kcte = 0.5L;
  C.Fmax = 0.6L;
  C.Kmax = 0.7L;
  C.Fmin = 1.25L;
  C.Kmin = 0.125L;
  C.LigaduraKF = true;
  C.MutYRec = true;
  C.SetNumeroGeneraciones(7);
  C.SetNumeroIndividuosPoblacion(33);
  C.PMutRec = 0.375L;
  C.PoliticaContinuacionPoblacion = TPoliticaContinuacionPoblacion::politRegeneracion;
  // This value is the one Inicializacion leaves in place, and the one Semilla reports without an
  // external seed.
  C.ValorSemillaAleatoria = -596792289;
  C.ValorSemillaExterna = 123456;
  C.SemillaExterna = true;
}

// The published table lists 25 properties in declaration order, and only Semilla is marked
// read-only.
TEST_F(ConfiguracionGenetico, PublishesTheTwentyFivePropertiesInOrderWithSemillaReadOnly) {
  const std::vector<std::string> esperadas = {
      "CRcte", "CriterioParametroCR", "CriterioParametroF", "CriterioParametroK",
      "CriterioPermanencia", "CRmax", "CRmin", "DominioVariablesRestringido", "Estrategia",
      "Fcte", "Kcte", "Fmax", "Kmax", "Fmin", "Kmin", "LigaduraKF", "MutYRec",
      "NumeroGeneraciones", "NumeroIndividuosPoblacion", "PMutRec",
      "PoliticaContinuacionPoblacion", "Semilla", "ValorSemillaAleatoria",
      "ValorSemillaExterna", "SemillaExterna"};
  std::vector<std::string> nombres;
  for (const TInfoPropiedad* p : TConfig::Clase().GetPropiedades()) {
    nombres.push_back(p->Nombre);
    EXPECT_EQ(p->SoloLectura, p->Nombre == "Semilla") << p->Nombre;
  }
  EXPECT_EQ(nombres, esperadas);
  EXPECT_EQ(Fila("CriterioPermanencia").NombreTipo, "TCriterioPermanencia");
  EXPECT_EQ(Fila("CriterioPermanencia").NombresValores,
            (std::vector<std::string>{"critTodoNada", "critObjetivos", "critEvaluacion",
                                      "critContador"}));
  EXPECT_EQ(Fila("Fcte").NombreTipo, "Extended");
  EXPECT_EQ(Fila("MutYRec").NombreTipo, "Boolean");
  EXPECT_EQ(TConfig::GetNombreSeccion(), "Configuracion Problema Sintesis");
}

// Inicializacion restores every setting except Estrategia and ValorSemillaAleatoria. The kept
// Estrategia reads 1, which is estratBest from CambiarTodo.
TEST_F(ConfiguracionGenetico, InicializacionGivesEveryDefaultButStrategyAndLastSeed) {
  CambiarTodo(Cfg);
  Cfg.Inicializacion();
  struct TCaso {
    const char* Nombre;
    TValorPropiedad Valor;
  };
  const std::vector<TCaso> casos = {
      {"CRcte", Real{0.8L}},
      {"CriterioParametroCR", std::int64_t{0}},
      {"CriterioParametroF", std::int64_t{0}},
      {"CriterioParametroK", std::int64_t{0}},
      {"CriterioPermanencia", std::int64_t{2}},  // critEvaluacion
      {"CRmax", Real{0.95L}},
      {"CRmin", Real{0.85L}},
      {"DominioVariablesRestringido", std::int64_t{0}},
      {"Estrategia", std::int64_t{1}},  // kept
      {"Fcte", Real{0.8L}},
      {"Kcte", Real{0.35L}},
      {"Fmax", Real{0.25L}},
      {"Kmax", Real{0.95L}},
      {"Fmin", Real{0.9L}},
      {"Kmin", Real{0.75L}},
      {"LigaduraKF", std::int64_t{0}},
      {"MutYRec", std::int64_t{0}},
      {"NumeroGeneraciones", std::int64_t{1000}},
      {"NumeroIndividuosPoblacion", std::int64_t{20}},
      {"PMutRec", Real{0.8L}},
      {"PoliticaContinuacionPoblacion", std::int64_t{0}},
      {"Semilla", std::int64_t{-596792289}},  // the last run's, no external seed
      {"ValorSemillaAleatoria", std::int64_t{-596792289}},  // kept
      {"ValorSemillaExterna", std::int64_t{0}},
      {"SemillaExterna", std::int64_t{0}},
  };
  // Leer returns enumerations and booleans as 64-bit integers and rates as Real, so each case is
  // compared as that variant.
  for (const TCaso& c : casos) EXPECT_EQ(Fila(c.Nombre).Leer(Cfg), c.Valor) << c.Nombre;
  // A fresh instance starts with the random strategy and seed 0.
  const TConfig nueva;
  EXPECT_EQ(nueva.Estrategia, TEstrategia::estratRand);
  EXPECT_EQ(nueva.ValorSemillaAleatoria, 0);
}

TEST_F(ConfiguracionGenetico, IniRoundTripIsLosslessInNameOrderWithoutSemilla) {
  CambiarTodo(Cfg);
  const std::string seccion = TConfig::GetNombreSeccion();
  TFicheroIni ini;
  // The read-only Semilla is not written. Enumerations are stored by value name, booleans as True
  // or False, and Reals in their shortest text.
  SerializadorINI().SaveObjToIniFile(ini, &Cfg, seccion);
  // Case ignored: "CRcte" before "CriterioParametroCR", which come before "CRmax".
  const std::vector<std::string> claves = {
      "CRcte", "CriterioParametroCR", "CriterioParametroF", "CriterioParametroK",
      "CriterioPermanencia", "CRmax", "CRmin", "DominioVariablesRestringido", "Estrategia",
      "Fcte", "Fmax", "Fmin", "Kcte", "Kmax", "Kmin", "LigaduraKF", "MutYRec",
      "NumeroGeneraciones", "NumeroIndividuosPoblacion", "PMutRec",
      "PoliticaContinuacionPoblacion", "SemillaExterna", "ValorSemillaAleatoria",
      "ValorSemillaExterna"};
  EXPECT_EQ(ini.LeerClaves(seccion), claves);
  EXPECT_EQ(ini.LeerCadena(seccion, "CriterioParametroF", ""), "critLineal");
  EXPECT_EQ(ini.LeerCadena(seccion, "Fmin", ""), "1.25");
  EXPECT_EQ(ini.LeerCadena(seccion, "ValorSemillaAleatoria", ""), "-596792289");
  EXPECT_EQ(ini.LeerCadena(seccion, "MutYRec", ""), "True");

  TConfig leida;
  std::string noEncontradas;
  SerializadorINI().LoadObjFromIniFile(ini, &leida, noEncontradas, seccion);
  // An empty list means every writable key was found in the section.
  EXPECT_EQ(noEncontradas, "");
  // Semilla is compared too. It follows from the loaded SemillaExterna and ValorSemillaExterna, so
  // it matches without being stored.
  for (const TInfoPropiedad* p : TConfig::Clase().GetPropiedades())
    EXPECT_EQ(p->Leer(leida), p->Leer(Cfg)) << p->Nombre;
}

// The schedule ends by default: F 0.9 -> 0.25, CR 0.85 -> 0.95, K 0.75 -> 0.95.
struct TCasoLineal {
  // A generation and the expected F, CR and K at it, with the default 1000 generations.
  int g;
  Real F, CR, K;
};

class ConfiguracionLineal : public ConfiguracionGenetico,
                            public ::testing::WithParamInterface<TCasoLineal> {};

// A rate moves from its min to its max as g/G grows. For example, F at g = 250 is 0.9 + (0.25 -
// 0.9) x 0.25 = 0.7375. Past G it holds the end value.
TEST_P(ConfiguracionLineal, FollowsTheLineAndHoldsItsEnd) {
  const TCasoLineal c = GetParam();
  Cfg.CriterioParametroF = C::critLineal;
  Cfg.CriterioParametroCR = C::critLineal;
  Cfg.CriterioParametroK = C::critLineal;
  EXPECT_NEAR(Cfg.F(c.g), c.F, 1e-15L);
  EXPECT_NEAR(Cfg.CR(c.g), c.CR, 1e-15L);
  EXPECT_NEAR(Cfg.K(c.g), c.K, 1e-15L);
  // A linear schedule draws nothing, so the seed is still the fixture's 0.
  EXPECT_EQ(ObtenerSemilla(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    G1000, ConfiguracionLineal,
    ::testing::Values(TCasoLineal{0, 0.9L, 0.85L, 0.75L},
                      // 0.5 * 0.9 + 0.5 * 0.25
                      TCasoLineal{500, 0.575L, 0.9L, 0.85L},
                      TCasoLineal{250, 0.7375L, 0.875L, 0.8L},
                      TCasoLineal{1000, 0.25L, 0.95L, 0.95L},
                      // A continued run past G stays at the end (not -0.4, 1.05, 1.15).
                      TCasoLineal{2000, 0.25L, 0.95L, 0.95L}));

TEST_F(ConfiguracionGenetico, ConstantRatesDrawNothing) {
  Cfg.Fcte = 0.7L;
  Cfg.CRcte = 0.6L;
  Cfg.Kcte = 0.5L;
  // A constant rate returns its value exactly, whatever the generation.
  EXPECT_EQ(Cfg.F(3), 0.7L);
  EXPECT_EQ(Cfg.CR(3), 0.6L);
  EXPECT_EQ(Cfg.K(3), 0.5L);
  EXPECT_EQ(ObtenerSemilla(), 0u);
}

TEST_F(ConfiguracionGenetico, RandomRatesDrawOnceEachInCallOrder) {
  Cfg.CriterioParametroF = C::critAleatorio;
  Cfg.CriterioParametroK = C::critAleatorio;
  Cfg.CriterioParametroCR = C::critAleatorio;
  // Seeds 1, 134775814, 3698175007 from 0; u = seed / 2^32.
  EXPECT_NEAR(Cfg.F(1), 0.8999999998486601L, 1e-12L);
  EXPECT_NEAR(Cfg.K(1), 0.7562759879045189L, 1e-12L);
  EXPECT_NEAR(Cfg.CR(1), 0.9361048467224464L, 1e-12L);
  // Three draws in the order F, K, CR leave the third seed.
  EXPECT_EQ(ObtenerSemilla(), 3698175007u);
}

TEST_F(ConfiguracionGenetico, BoundKIsDerivedFromAFreshF) {
  Cfg.LigaduraKF = true;
  // A bound K ignores its own criterion and is (F + 1) / 2. With the constant F 0.8, every
  // criterion gives 0.9.
  for (C k : {C::critConstante, C::critLineal, C::critAleatorio}) {
    Cfg.CriterioParametroK = k;
    EXPECT_NEAR(Cfg.K(500), 0.9L, 1e-15L) << static_cast<int>(k);
  }
  EXPECT_EQ(ObtenerSemilla(), 0u);
  // Under a random F, K draws an F of its own: (0.9 - 0.65 / 2^32 + 1) / 2.
  Cfg.CriterioParametroF = C::critAleatorio;
  // This call draws exactly once, so the seed moves from 0 to 1.
  EXPECT_NEAR(Cfg.K(1), 0.94999999992433L, 1e-12L);
  EXPECT_EQ(ObtenerSemilla(), 1u);
}

TEST_F(ConfiguracionGenetico, OnlyAChangedCountInvalidatesTheTables) {
  struct TCaso {
    const char* Nombre;
    void (TConfig::*Set)(int);
    int Actual;
  };
  for (const TCaso& c : {TCaso{"P", &TConfig::SetNumeroIndividuosPoblacion, 20},
                         TCaso{"G", &TConfig::SetNumeroGeneraciones, 1000}}) {
    // Setting a count to its current value keeps the tables valid, while any other value
    // invalidates them. The old value is restored so that later steps start from the defaults.
    ModuloTablasGenetico().TablasValidas = true;
    (Cfg.*c.Set)(c.Actual);
    EXPECT_TRUE(ModuloTablasGenetico().TablasValidas) << c.Nombre;
    (Cfg.*c.Set)(c.Actual + 1);
    EXPECT_FALSE(ModuloTablasGenetico().TablasValidas) << c.Nombre;
    (Cfg.*c.Set)(c.Actual);
  }
  // Back at the defaults, Inicializacion keeps the tables too.
  ModuloTablasGenetico().TablasValidas = true;
  // Every count is back at its default here, so Inicializacion changes no count and the tables
  // stay valid.
  Cfg.Inicializacion();
  EXPECT_TRUE(ModuloTablasGenetico().TablasValidas);
}

TEST_F(ConfiguracionGenetico, SemillaIsTheExternalOrTheLastRunsSeed) {
  Cfg.ValorSemillaAleatoria = 11;
  Cfg.ValorSemillaExterna = 22;
  EXPECT_EQ(Cfg.GetSemilla(), 11);
  Cfg.SemillaExterna = true;
  EXPECT_EQ(Cfg.GetSemilla(), 22);
  // The read-only property reports the same value as GetSemilla.
  EXPECT_EQ(Fila("Semilla").Leer(Cfg), TValorPropiedad{std::int64_t{22}});
}

TEST_F(ConfiguracionGenetico, BatchDefaultsAndFolderSeparator) {
  EXPECT_EQ(ConfiguracionLotes().Inicial, 1);
  EXPECT_EQ(ConfiguracionLotes().Final, 100);
  EXPECT_EQ(ConfiguracionLotes().Carpeta, "");
  // An empty folder stays empty. Otherwise the separator already used in the path is appended, and
  // it is never doubled.
  EXPECT_EQ(CarpetaConSeparador(""), "");
  EXPECT_EQ(CarpetaConSeparador("/tmp/lote"), "/tmp/lote/");
  EXPECT_EQ(CarpetaConSeparador("/tmp/lote/"), "/tmp/lote/");
  EXPECT_EQ(CarpetaConSeparador("C:\\Lotes"), "C:\\Lotes\\");
}

}  // namespace

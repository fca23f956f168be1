#pragma once
// The engine's test bench: the problem, the configuration, the tables module,
// the block manager, the progress hooks and the shared generator put back
// before and after each test; objectives and restrictions as function objects
// whose computation a test gives as a lambda; the progress hooks recording
// what the engine calls, with a stop flag.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ReinicioEvolucion.h"
#include "UnTFuncionAbstracta.h"

// The seed after n draws from seed 0, by the recurrence itself.
inline std::uint32_t SemillaTras(int n) {
  std::uint32_t s = 0;
  for (int i = 0; i < n; ++i) s = s * 134775813u + 1u;
  return s;
}

// A copy of the five tables, compared cell for cell.
struct TCopiaTablas {
  TTablaMemoria Tablas[5];

  static TCopiaTablas De(const TModuloTablasGenetico& T) {
    return {{T.TablaPoblaciones, T.TablaDominancia, T.TablaVariables, T.TablaObjetivos,
             T.TablaRestricciones}};
  }
};

// Every column and committed cell of A equals B's (NaN equals NaN).
inline void EsperarTablasIguales(const TCopiaTablas& A, const TCopiaTablas& B) {
  for (int t = 0; t < 5; ++t) {
    const TTablaMemoria& a = A.Tablas[t];
    const TTablaMemoria& b = B.Tablas[t];
    SCOPED_TRACE(a.Nombre);
    ASSERT_EQ(a.NumeroCampos(), b.NumeroCampos());
    ASSERT_EQ(a.NumeroFilas(), b.NumeroFilas());
    for (int c = 0; c < a.NumeroCampos(); ++c) {
      ASSERT_EQ(a.NombreCampo(c), b.NombreCampo(c));
      ASSERT_EQ(a.TipoCampo(c), b.TipoCampo(c));
      for (int f = 1; f <= a.NumeroFilas(); ++f) {
        switch (a.TipoCampo(c)) {
          case TTipoCampo::Entero:
            EXPECT_EQ(a.GetEntero(f, c), b.GetEntero(f, c)) << a.NombreCampo(c) << " row " << f;
            break;
          case TTipoCampo::Booleano:
            EXPECT_EQ(a.GetBooleano(f, c), b.GetBooleano(f, c)) << a.NombreCampo(c) << " row " << f;
            break;
          case TTipoCampo::Real: {
            const double x = a.GetReal(f, c), y = b.GetReal(f, c);
            if (!(x != x && y != y)) {
              EXPECT_EQ(x, y) << a.NombreCampo(c) << " row " << f;
            }
            break;
          }
        }
      }
    }
  }
}

class PruebaEvolucion : public ::testing::Test {
protected:
  void SetUp() override { ReiniciarEvolucion(); }
  void TearDown() override { ReiniciarEvolucion(); }

  static TModuloTablasGenetico& Modulo() { return ModuloTablasGenetico(); }
  static TConfiguracionAlgoritmoGenetico& Config() { return ConfiguracionAlgoritmoGenetico(); }
  static TProblemaOptimizacion& Problema() { return ProblemaOptimizacion(); }
  static const std::vector<Real>& x() { return IndividuoActual(); }

  // P individuals, G generations, N variables all in [Min, Max].
  static void Dimensionar(int P, int G, int N, Real Min = -5, Real Max = 5) {
    Config().SetNumeroIndividuosPoblacion(P);
    Config().SetNumeroGeneraciones(G);
    Problema().SetNumeroVariables(N);
    for (int k = 1; k <= N; ++k) Problema().SetRangoVariable(k, {Min, Max});
  }

  // An objective registered into the problem; Calculo gives its value.
  TFuncionReal& Objetivo(std::function<Real()> Calculo) {
    TFuncionReal& f = objetivos.emplace_back();
    f.OnEvaluar = [Calculo](TFuncionAbstracta& F) {
      static_cast<TFuncionReal&>(F).Valor = Calculo();
    };
    Problema().AgregarObjetivo(&f);
    return f;
  }
  TFuncionReal& Esfera() {
    return Objetivo([] {
      Real s = 0;
      for (int k = 0; k < Problema().GetNumeroVariables(); ++k) s += x()[k] * x()[k];
      return s;
    });
  }
  // A restriction satisfied by count (no violation counted); Calculo sets
  // its value and its violations.
  TRestriccionReal& Restriccion(std::function<void(TRestriccionReal&)> Calculo) {
    TRestriccionReal& r = restricciones.emplace_back();
    r.Modo = 1;
    r.OnEvaluar = [Calculo](TFuncionAbstracta& F) { Calculo(static_cast<TRestriccionReal&>(F)); };
    Problema().AgregarRestriccion(&r);
    return r;
  }

  // The progress hooks, noting each call; the stop flag is cleared by
  // IniciarProgreso, as the main window does.
  void InstalarProgreso() {
    TEnganchesGenerador& h = EnganchesGenerador();
    h.IniciarProgreso = [this](int N) {
      Diario.push_back("IniciarProgreso " + std::to_string(N));
      Parar = false;
    };
    h.AvanzarProgreso = [this] { Diario.push_back("AvanzarProgreso"); };
    h.ProcesarMensajes = [this] { Diario.push_back("ProcesarMensajes"); };
    h.PararCalculo = [this] { return Parar; };
    h.OcultarProgreso = [this] { Diario.push_back("OcultarProgreso"); };
  }
  int Cuenta(const std::string& Texto) const {
    int n = 0;
    for (const auto& d : Diario) n += d == Texto;
    return n;
  }

  // gIni <= g <= gFin for every id of every stored generation, and no
  // pending row left.
  static void EsperarConsistentes() {
    TModuloTablasGenetico& T = Modulo();
    for (TTablaMemoria* t : {&T.TablaPoblaciones, &T.TablaDominancia, &T.TablaVariables,
                             &T.TablaObjetivos, &T.TablaRestricciones})
      EXPECT_FALSE(t->HayFilaPendiente()) << t->Nombre;
    const int P = Config().GetNumeroIndividuosPoblacion();
    const int gIni = T.TablaVariables.IndiceCampo("gIni");
    const int gFin = T.TablaVariables.IndiceCampo("gFin");
    for (int g = 0; g < T.GetNumeroPoblaciones(); ++g) {
      EXPECT_EQ(T.TablaPoblaciones.GetEntero(g + 1, 0), g);
      for (int j = 1; j <= P; ++j) {
        const int Id = T.GetIdIndividuo(g, j);
        ASSERT_GE(Id, 1);
        ASSERT_LE(Id, T.TablaVariables.NumeroFilas());
        EXPECT_LE(T.TablaVariables.GetEntero(Id, gIni), g) << "id " << Id;
        EXPECT_GE(T.TablaVariables.GetEntero(Id, gFin), g) << "id " << Id;
      }
    }
    for (int Id = 1; Id <= T.TablaVariables.NumeroFilas(); ++Id)
      EXPECT_LT(T.TablaVariables.GetEntero(Id, gFin), T.GetNumeroPoblaciones()) << "id " << Id;
  }

  std::vector<std::string> Diario;
  bool Parar = false;

private:
  // Deques: the problem keeps their addresses.
  std::deque<TFuncionReal> objetivos;
  std::deque<TRestriccionRealMenorIgualQ> restricciones;
};

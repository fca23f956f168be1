#pragma once
// A small synthesis macro for the problem's and the blocks' tests, and the
// fixture that gives each test a fresh problem, no blocks and the shared
// generator at seed 0.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "UnAleatorio.h"
#include "UnTGestorBloques.h"
#include "UnTMacroSintesis.h"
#include "UnTProblemaOptimizacion.h"

class TMacroPrueba : public TMacroSintesis {
 public:
  explicit TMacroPrueba(int Puntos = 0, std::string Nombre = "M")
      : puntos(Puntos), nombre(std::move(Nombre)) {}

  // Each call of EvaluarBloque and InicializarParametrosTemporales appends
  // "<name>:<block>" or "<name>:init" here when set.
  std::vector<std::string>* Diario = nullptr;

  int GetNumeroPuntos() const override { return puntos; }
  void SetNumeroPuntos(int N) { puntos = N; }
  // Point k's parameter is 100 + k, from the main objective's offset; with
  // ValoresDePrueba false the base draws them.
  bool ValoresDePrueba = true;
  void InicializarParametrosTemporales() override {
    Anotar("init");
    if (!ValoresDePrueba) {
      TMacroSintesis::InicializarParametrosTemporales();
      return;
    }
    const int O = GetNumeroObjetivos() > 0 ? GetObjetivo(1)->GetIndiceVariables() : 0;
    for (int K = 0; K < puntos; ++K)
      IndividuoActual().at(static_cast<std::size_t>(O + K)) = 100 + K;
  }
  void EvaluarBloque(int B) override { Anotar(std::to_string(B)); }

  TFuncionReal* NuevoObjetivo() {
    auto F = std::make_unique<TFuncionReal>();
    TFuncionReal* P = F.get();
    AgregarObjetivo(std::move(F));
    return P;
  }
  template <class T>
  T* NuevaRestriccion() {
    auto F = std::make_unique<T>();
    T* P = F.get();
    AgregarRestriccion(std::move(F));
    return P;
  }

  // The base's registration; false makes the macro keep fixed angles, so
  // that it joins the last block.
  using TMacroSintesis::Registrar;
  void Registrar(bool NuevoBloque) {
    TipoGestionParametrizacionTemporal =
        NuevoBloque ? TTipoGestionParametrizacionTemporal::gestOptimizar
                    : TTipoGestionParametrizacionTemporal::gestPrefijadaCurva;
    Registrar();
  }

  // The option tree: every item answers with its address, so that a test
  // sees which operation a key reached. Kinds: item c i is c + i, sub-item
  // c i s is c + i + s.
  std::string UltimaLlamada;
  int GetTipoItem(int C, int I) const override { return C + I; }
  int GetTipoSubItem(int C, int I, int S) const override { return C + I + S; }
  std::string GetTextoValorItem(int C, int I) const override { return "valor " + Dir(C, I); }
  std::string GetTextoValorSubItem(int C, int I, int S) const override {
    return "valor " + Dir(C, I, S);
  }
  std::string GetTituloItem(int C, int I) const override { return "item " + Dir(C, I); }
  std::string GetTituloSubItem(int C, int I, int S) const override {
    return "subitem " + Dir(C, I, S);
  }
  int GetMarcaItem(int, int) const override { return 1; }
  int GetMarcaSubItem(int, int, int) const override { return 1; }
  void SetMarcaItem(int C, int I, int V) override {
    UltimaLlamada = "marca " + Dir(C, I) + "=" + std::to_string(V);
  }
  void SetMarcaSubItem(int C, int I, int V, int S) override {
    UltimaLlamada = "marca " + Dir(C, I, S) + "=" + std::to_string(V);
  }
  bool EsItemEditable(int, int) const override { return true; }
  bool EsSubItemEditable(int, int, int) const override { return true; }
  void SetTextoValorSubItem(int C, int I, const std::string& Texto, int S) override {
    UltimaLlamada = "texto " + Dir(C, I, S) + "=" + Texto;
  }
  void SetTextoValorItem(int C, int I, const std::string& Texto) override {
    UltimaLlamada = "texto " + Dir(C, I) + "=" + Texto;
  }
  bool EstaCompleta() const override { return true; }
  int GetNumeroSubItems(int, int) const override { return 0; }
  int GetNumeroItemsPlanteamiento() const override { return 5; }
  void Preparar() override { DimensionarPuntos(); }
  TRangoVariable GetRangoPosicion() const override { return {-7, 7}; }
  TRangoVariable GetRangoLongitud() const override { return {0.5, 9}; }
  void GuardarPuntoGenerado(int) override {}
  std::string GetNombreTipo() const override { return "TMacroPrueba"; }

  // The common behaviour, open to the tests.
  using TMacroSintesis::CrearObjetivoPrincipal;
  using TMacroSintesis::CrearRestriccionesSecuencia;
  using TMacroSintesis::DimensionarPuntos;
  using TMacroSintesis::Ensamblados;
  using TMacroSintesis::PenalizarRotura;
  using TMacroSintesis::Rotura;
  using TMacroSintesis::SecuenciaAngulos;

 private:
  static std::string Dir(int C, int I) { return std::to_string(C) + std::to_string(I); }
  static std::string Dir(int C, int I, int S) { return Dir(C, I) + std::to_string(S); }
  void Anotar(const std::string& Que) {
    if (Diario) Diario->push_back(nombre + ":" + Que);
  }
  int puntos;
  std::string nombre;
};

class PruebaProblema : public ::testing::Test {
 protected:
  void SetUp() override { Reiniciar(); }
  void TearDown() override { Reiniciar(); }
  static void Reiniciar() {
    ReiniciarProblemaOptimizacion();
    EstablecerSemilla(0);
  }
};

// The shared generator's recurrence, worked here on its own.
inline std::uint32_t SiguienteSemilla(std::uint32_t S) {
  return S * 134775813u + 1u;
}

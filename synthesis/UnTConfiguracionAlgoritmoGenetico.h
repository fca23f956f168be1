#pragma once
// The settings of the differential evolution: population, generations, the
// rates with the rule that varies them over a run, the permanence rule for
// infeasible individuals, the donor strategy, domain repair, seeding and the
// continuation policy. One instance for the program, stored by the INI
// serializer in the section GetNombreSeccion() of the synthesis folder.
#include <cstdint>
#include <string>

#include "UnTPersistent.h"
#include "UnTipos.h"

enum class TCriterioParametro : std::uint8_t { critConstante, critLineal, critAleatorio };
enum class TCriterioPermanencia : std::uint8_t {
  critTodoNada, critObjetivos, critEvaluacion, critContador
};
enum class TEstrategia : std::uint8_t { estratRand, estratBest };
enum class TPoliticaContinuacionPoblacion : std::uint8_t {
  politMantenimiento, politRegeneracion
};

class TConfiguracionAlgoritmoGenetico : public TPersistent {
public:
  static const TInfoClase& Clase();
  const TInfoClase& GetClase() const override { return Clase(); }

  // "Configuracion Problema Sintesis".
  static std::string GetNombreSeccion();

  // Every setting to its default, except Estrategia and ValorSemillaAleatoria.
  void Inicializacion();

  // The rates of generation g (0 for the initial population). Under
  // critAleatorio each call draws once from the shared generator; K under
  // LigaduraKF is (F(g) + 1) / 2 with F computed afresh. Under critLineal the
  // fraction g / G is held in [0, 1], so a continued run numbered past G
  // stays at the last generation's rate.
  Real F(int g);
  Real K(int g);
  Real CR(int g);

  // A change of either count in the program's configuration invalidates the
  // stored population (a copy's does not); storing the same value leaves it
  // alone.
  int GetNumeroGeneraciones() const { return numeroGeneraciones; }
  void SetNumeroGeneraciones(int Valor);
  int GetNumeroIndividuosPoblacion() const { return numeroIndividuosPoblacion; }
  void SetNumeroIndividuosPoblacion(int Valor);

  // The seed the next run starts from: ValorSemillaExterna when SemillaExterna,
  // else ValorSemillaAleatoria.
  std::int32_t GetSemilla() const;

  // Crossover rate: constant, and the ends of its schedule (min at generation
  // 0, max at the last; the names are ends, not an order).
  Real CRcte = 0.8L;
  Real CRmin = 0.85L;
  Real CRmax = 0.95L;
  TCriterioParametro CriterioParametroCR = TCriterioParametro::critConstante;
  TCriterioParametro CriterioParametroF = TCriterioParametro::critConstante;
  TCriterioParametro CriterioParametroK = TCriterioParametro::critConstante;
  // How two infeasible individuals are compared.
  TCriterioPermanencia CriterioPermanencia = TCriterioPermanencia::critEvaluacion;
  // Variables repaired into their ranges after mutation or recombination.
  bool DominioVariablesRestringido = false;
  TEstrategia Estrategia = TEstrategia::estratRand;
  // Mutation factor and recombination factor, as CR.
  Real Fcte = 0.8L;
  Real Fmin = 0.9L;
  Real Fmax = 0.25L;
  Real Kcte = 0.35L;
  Real Kmin = 0.75L;
  Real Kmax = 0.95L;
  bool LigaduraKF = false;
  // Per variable, mutation or recombination by PMutRec, without crossover.
  bool MutYRec = false;
  Real PMutRec = 0.8L;
  TPoliticaContinuacionPoblacion PoliticaContinuacionPoblacion =
      TPoliticaContinuacionPoblacion::politMantenimiento;
  // Seeds as signed 32-bit values: the generator's uint32_t modulo 2^32.
  // The seed the last run started from (written by the engine).
  std::int32_t ValorSemillaAleatoria = 0;
  std::int32_t ValorSemillaExterna = 0;
  bool SemillaExterna = false;

private:
  int numeroGeneraciones = 1000;
  int numeroIndividuosPoblacion = 20;
};

TConfiguracionAlgoritmoGenetico& ConfiguracionAlgoritmoGenetico();

// What the configuration window lets a user give, and so all a synthesis
// folder may hold: the counts within these ranges, every real finite and not
// negative (the real-valued edits take no minus sign), the seeds any 32-bit
// value.
struct TRangoConfiguracion {
  int Min, Max;
};
inline constexpr TRangoConfiguracion RangoIndividuosPoblacion{4, 10000000};
inline constexpr TRangoConfiguracion RangoGeneraciones{0, MaxInt};
inline constexpr TRangoConfiguracion RangoLoteInicial{1, 10000000};
inline constexpr TRangoConfiguracion RangoLoteFinal{2, 10000000};
// The name of the first property the window would not take; empty when the
// window takes them all.
std::string PropiedadFueraDeRango(TConfiguracionAlgoritmoGenetico Configuracion);

// The batch settings of the synthesis toolbar, edited in the configuration
// window and not stored with the configuration.
struct TConfiguracionLotes {
  int Inicial = 1;
  int Final = 100;
  // Empty, or ending with a path separator.
  std::string Carpeta;
};

TConfiguracionLotes& ConfiguracionLotes();

// The folder with a trailing path separator (the path's own one); empty stays empty.
std::string CarpetaConSeparador(std::string Carpeta);

// Tests: both records back to a fresh instance.
void ReiniciarConfiguracionAlgoritmoGenetico();

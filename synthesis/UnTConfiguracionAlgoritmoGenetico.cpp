/*
 * Publishes the genetic algorithm's settings to the reflection layer, computes the per-generation
 * rates, and keeps the program's single configuration and batch settings as function-local
 * statics. Clase lists one row per property. Most rows come from pointer-to-member helpers that
 * build a getter and a setter lambda. The two counts and the seed go through accessors, so a count
 * changed through reflection reaches the population-table invalidation. F, K and CR share Tasa and
 * the stored generation count. PropiedadFueraDeRango checks a copy against what the window
 * accepts, walking the published properties.
 */
#include "UnTConfiguracionAlgoritmoGenetico.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "UnAleatorio.h"
#include "UnBrowseFolder.h"
#include "UnRTTI.h"
#include "UnTModuloTablasGenetico.h"

namespace {
using TConfig = TConfiguracionAlgoritmoGenetico;

// Rows over plain members, one line per property.
TInfoPropiedad FilaReal(const char* Nombre, Real TConfig::*Campo) {
  // The lambdas capture the member pointer, so one helper serves every Real field, and reads and
  // writes go straight to the field with no setter in between.
  return PropiedadReal<TConfig>(
      Nombre, [Campo](TConfig& C) { return C.*Campo; },
      [Campo](TConfig& C, Real V) { C.*Campo = V; });
}

TInfoPropiedad FilaBooleana(const char* Nombre, bool TConfig::*Campo) {
  return PropiedadBooleana<TConfig>(
      Nombre, [Campo](TConfig& C) { return C.*Campo; },
      [Campo](TConfig& C, bool V) { C.*Campo = V; });
}

TInfoPropiedad FilaEntera(const char* Nombre, std::int32_t TConfig::*Campo) {
  return PropiedadEntera<TConfig>(
      Nombre, [Campo](TConfig& C) { return C.*Campo; },
      [Campo](TConfig& C, int V) { C.*Campo = V; });
}

// E is deduced from the member pointer, so each enumerated field needs no helper of its own.
template <class E>
TInfoPropiedad FilaEnumerada(const char* Nombre, const char* Tipo,
                             std::vector<std::string> Valores, E TConfig::*Campo) {
  return PropiedadEnumerada<TConfig>(
      Nombre, Tipo, std::move(Valores), [Campo](TConfig& C) { return C.*Campo; },
      [Campo](TConfig& C, E V) { C.*Campo = V; });
}

// Shared by the three rate criteria, in the declaration order of TCriterioParametro.
const std::vector<std::string> NombresCriterioParametro = {"critConstante", "critLineal",
                                                          "critAleatorio"};

// The rule of one rate at generation g of G.
Real Tasa(TCriterioParametro Criterio, Real Cte, Real Min, Real Max, int g, int G) {
  switch (Criterio) {
    case TCriterioParametro::critConstante:
      return Cte;
    case TCriterioParametro::critLineal: {
      // Without generations every g past 0 is the end of the schedule.
      const Real a = G > 0 ? std::clamp(static_cast<Real>(g) / G, Real{0}, Real{1})
                           : (g > 0 ? Real{1} : Real{0});
      // Example: Min 0.85, Max 0.95, G 1000. At g 500, a is 0.5, giving 0.9. At g 1500, a is held
      // at 1, giving 0.95. With G 0, g 0 gives Min and any later g gives Max.
      return (1 - a) * Min + a * Max;
    }
    case TCriterioParametro::critAleatorio:
      // Each call takes one draw from the shared generator, so how many rates are asked for in a
      // generation shifts every later draw.
      return Min + RealAleatorio() * (Max - Min);
  }
  // Reached only for a criterion value outside the enum.
  return 0;
}

// Created on first use. The count setters compare this address with their own to tell the
// program's instance from copies.
TConfig& Instancia() {
  static TConfig instancia;
  return instancia;
}

TConfiguracionLotes& Lotes() {
  static TConfiguracionLotes lotes;
  return lotes;
}
}  // namespace

// Built once. Semilla has only a getter, so reflection can read the seed in force but not set it.
// The order of rows is also the order in which PropiedadFueraDeRango checks the reals.
const TInfoClase& TConfiguracionAlgoritmoGenetico::Clase() {
  static const TInfoClase info(
      "TConfiguracionAlgoritmoGenetico", &TPersistent::Clase(),
      {
          FilaReal("CRcte", &TConfig::CRcte),
          FilaEnumerada("CriterioParametroCR", "TCriterioParametro", NombresCriterioParametro,
                        &TConfig::CriterioParametroCR),
          FilaEnumerada("CriterioParametroF", "TCriterioParametro", NombresCriterioParametro,
                        &TConfig::CriterioParametroF),
          FilaEnumerada("CriterioParametroK", "TCriterioParametro", NombresCriterioParametro,
                        &TConfig::CriterioParametroK),
          FilaEnumerada("CriterioPermanencia", "TCriterioPermanencia",
                        {"critTodoNada", "critObjetivos", "critEvaluacion", "critContador"},
                        &TConfig::CriterioPermanencia),
          FilaReal("CRmax", &TConfig::CRmax),
          FilaReal("CRmin", &TConfig::CRmin),
          FilaBooleana("DominioVariablesRestringido", &TConfig::DominioVariablesRestringido),
          FilaEnumerada("Estrategia", "TEstrategia", {"estratRand", "estratBest"},
                        &TConfig::Estrategia),
          FilaReal("Fcte", &TConfig::Fcte),
          FilaReal("Kcte", &TConfig::Kcte),
          FilaReal("Fmax", &TConfig::Fmax),
          FilaReal("Kmax", &TConfig::Kmax),
          FilaReal("Fmin", &TConfig::Fmin),
          FilaReal("Kmin", &TConfig::Kmin),
          FilaBooleana("LigaduraKF", &TConfig::LigaduraKF),
          FilaBooleana("MutYRec", &TConfig::MutYRec),
          PropiedadEntera<TConfig>("NumeroGeneraciones", &TConfig::GetNumeroGeneraciones,
                                   &TConfig::SetNumeroGeneraciones),
          PropiedadEntera<TConfig>("NumeroIndividuosPoblacion",
                                   &TConfig::GetNumeroIndividuosPoblacion,
                                   &TConfig::SetNumeroIndividuosPoblacion),
          FilaReal("PMutRec", &TConfig::PMutRec),
          FilaEnumerada("PoliticaContinuacionPoblacion", "TPoliticaContinuacionPoblacion",
                        {"politMantenimiento", "politRegeneracion"},
                        &TConfig::PoliticaContinuacionPoblacion),
          PropiedadEntera<TConfig>("Semilla", &TConfig::GetSemilla),
          FilaEntera("ValorSemillaAleatoria", &TConfig::ValorSemillaAleatoria),
          FilaEntera("ValorSemillaExterna", &TConfig::ValorSemillaExterna),
          FilaBooleana("SemillaExterna", &TConfig::SemillaExterna),
      },
      FabricaDe<TConfig>());
  return info;
}

std::string TConfiguracionAlgoritmoGenetico::GetNombreSeccion() {
  return "Configuracion Problema Sintesis";
}

void TConfiguracionAlgoritmoGenetico::Inicializacion() {
  // Copies the defaults from a freshly built instance. Estrategia and ValorSemillaAleatoria are
  // left untouched.
  const TConfig d;
  CRcte = d.CRcte;
  CRmin = d.CRmin;
  CRmax = d.CRmax;
  CriterioParametroCR = d.CriterioParametroCR;
  CriterioParametroF = d.CriterioParametroF;
  CriterioParametroK = d.CriterioParametroK;
  CriterioPermanencia = d.CriterioPermanencia;
  DominioVariablesRestringido = d.DominioVariablesRestringido;
  Fcte = d.Fcte;
  Fmin = d.Fmin;
  Fmax = d.Fmax;
  Kcte = d.Kcte;
  Kmin = d.Kmin;
  Kmax = d.Kmax;
  LigaduraKF = d.LigaduraKF;
  MutYRec = d.MutYRec;
  // The counts go through the setters, so on the program's instance a real change invalidates the
  // stored tables. Example: 500 generations reset to 1000 invalidates them; 1000 already stored
  // leaves them alone.
  SetNumeroGeneraciones(d.numeroGeneraciones);
  SetNumeroIndividuosPoblacion(d.numeroIndividuosPoblacion);
  PMutRec = d.PMutRec;
  PoliticaContinuacionPoblacion = d.PoliticaContinuacionPoblacion;
  ValorSemillaExterna = d.ValorSemillaExterna;
  SemillaExterna = d.SemillaExterna;
}

Real TConfiguracionAlgoritmoGenetico::F(int g) {
  return Tasa(CriterioParametroF, Fcte, Fmin, Fmax, g, numeroGeneraciones);
}

Real TConfiguracionAlgoritmoGenetico::K(int g) {
  // Example: F 0.8 gives K 0.9. Under critAleatorio this F is a fresh draw, not the F the caller
  // got from its own F(g) call.
  if (LigaduraKF) return (F(g) + 1) / 2;
  return Tasa(CriterioParametroK, Kcte, Kmin, Kmax, g, numeroGeneraciones);
}

Real TConfiguracionAlgoritmoGenetico::CR(int g) {
  return Tasa(CriterioParametroCR, CRcte, CRmin, CRmax, g, numeroGeneraciones);
}

// A copy (a synthesis folder read and checked before it is taken) has no
// stored population to invalidate.
void TConfiguracionAlgoritmoGenetico::SetNumeroGeneraciones(int Valor) {
  // An unchanged value returns early, so storing the same count again keeps the stored population
  // valid.
  if (Valor == numeroGeneraciones) return;
  numeroGeneraciones = Valor;
  if (this == &Instancia()) ModuloTablasGenetico().TablasValidas = false;
}

void TConfiguracionAlgoritmoGenetico::SetNumeroIndividuosPoblacion(int Valor) {
  if (Valor == numeroIndividuosPoblacion) return;
  numeroIndividuosPoblacion = Valor;
  if (this == &Instancia()) ModuloTablasGenetico().TablasValidas = false;
}

std::int32_t TConfiguracionAlgoritmoGenetico::GetSemilla() const {
  return SemillaExterna ? ValorSemillaExterna : ValorSemillaAleatoria;
}

TConfiguracionAlgoritmoGenetico& ConfiguracionAlgoritmoGenetico() { return Instancia(); }

// Taken by value, so reflection walks a copy, and any setter it calls cannot reach the program's
// tables. The counts are checked before any real.
std::string PropiedadFueraDeRango(TConfiguracionAlgoritmoGenetico Configuracion) {
  // Both bounds are inclusive. Example: a population of 3 fails against the minimum of 4, while 4
  // passes.
  auto Dentro = [](int V, TRangoConfiguracion R) { return V >= R.Min && V <= R.Max; };
  if (!Dentro(Configuracion.GetNumeroIndividuosPoblacion(), RangoIndividuosPoblacion))
    return "NumeroIndividuosPoblacion";
  if (!Dentro(Configuracion.GetNumeroGeneraciones(), RangoGeneraciones))
    return "NumeroGeneraciones";
  // Every real property of the class, in the order it publishes them.
  TRTTIWrapper w(&Configuracion);
  for (int i = 0; i < w.Count(); ++i) {
    TRTTIProperty& p = w.Propiedad(i);
    // Only real properties are checked here; enumerations, booleans and integers such as the seeds
    // pass whatever they hold.
    if (p.GetTipo() != TTypeKind::tkFloat) continue;
    // A minus sign, even on a zero, is what the window's edits refuse.
    const Real v = p.GetAsReal();
    // signbit catches -0.0, which a comparison with zero would let through; isfinite catches NaN
    // and the infinities.
    if (!std::isfinite(v) || std::signbit(v)) return p.GetNombre();
  }
  return {};
}

TConfiguracionLotes& ConfiguracionLotes() { return Lotes(); }

std::string CarpetaConSeparador(std::string Carpeta) {
  // The separator is added only to a non-empty path that ends in neither kind of slash. For
  // example, "lotes/" is returned unchanged.
  if (!Carpeta.empty() && Carpeta.back() != '/' && Carpeta.back() != '\\')
    Carpeta += SeparadorRuta(Carpeta);
  return Carpeta;
}

void ReiniciarConfiguracionAlgoritmoGenetico() {
  // In place: callers may hold the instance.
  Instancia() = TConfig();
  // The batch settings are reset too, so they start again at Inicial 1, Final 100 and no folder.
  Lotes() = TConfiguracionLotes{};
}

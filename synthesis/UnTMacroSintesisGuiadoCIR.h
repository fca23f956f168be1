#pragma once
// The guidance synthesis: a link of the mechanism follows two target curves,
// one with its origin point ("Curva Punto Base") and one with the point at
// its length along its direction ("Curva PuntoExtremo"). The frame is the
// path synthesis': one input angle per precision point, a block evaluator
// that drives the motor through them, per-point assembled flags with the
// penalty and "Rotura", and an error measure of five kinds. The link, the
// curve files and the error type live only in memory: the macro file keeps
// the base's three properties.
#include <array>
#include <string>
#include <vector>

#include "UnObjetivoCurvas.h"
#include "UnTCurva2D.h"
#include "UnTMacroSintesis.h"

class TEslabon;
class TNodoArbol;

class TMacroSintesisGuiadoCIR : public TMacroSintesis {
 public:
  // Target 0 follows the origin point, target 1 the end point.
  static constexpr int NumeroCurvas = 2;
  static const std::string NombreTipo;

  TMacroSintesisGuiadoCIR();

  static const TInfoClase& Clase();
  const TInfoClase& GetClase() const override { return Clase(); }

  // --- Targets ---
  // Stores the name of target I, then CargarCurva(I).
  void SetFicheroCurva(int I, const std::string& Nombre);
  const std::string& GetFicheroCurva(int I) const;
  // When the file exists, reads it into target I, marks it loaded and runs
  // Preparar; a missing file changes nothing. A file that exists but cannot
  // be read raises the reader's error and also changes nothing.
  void CargarCurva(int I);
  void SetCurvaCargada(int I, bool V) { cargada.at(static_cast<std::size_t>(I)) = V; }
  bool GetCurvaCargada(int I) const { return cargada.at(static_cast<std::size_t>(I)); }
  // Target I as given (a curve made elsewhere, not read from a file): marks
  // it loaded and runs Preparar.
  void SetCurvaObjetivo(int I, const TCurva2D& Curva);
  const TCurva2D& GetCurvaObjetivo(int I) const {
    return objetivos.at(static_cast<std::size_t>(I));
  }
  // Generated curve I of the last evaluation (ConCierre 0, closed).
  const TCurva2D& GetCurvaGenerada(int I) const {
    return generadas.at(static_cast<std::size_t>(I));
  }

  // --- The guided link (not owned) ---
  void SetEslabon(TEslabon* Eslabon) { eslabon = Eslabon; }
  TEslabon* GetEslabon() const { return eslabon; }
  // The link of a node of a bar, an eccentricity or a moving slider; true
  // when taken, false (and nothing changed) for any other node.
  bool AsignarEslabon(const TNodoArbol* Nodo);
  // The link's name, or "- No Asignado -".
  std::string GetNombreEslabon() const;

  TTipoErrorCurva2D GetTipoError() const { return tipoError; }
  // Runs Preparar, so that the objective's outputs follow the type; a value
  // outside the five types is ignored.
  void SetTipoError(TTipoErrorCurva2D Tipo);
  // 2 x the diagonal of the bounds of the target prepared last.
  Real GetTamano() const { return tamano; }
  // The input angle used for generated point j, per precision point.
  const std::vector<Real>& GetParametrosUsados() const { return parametrosUsados; }
  const std::vector<bool>& GetEnsamblados() const { return Ensamblados; }
  // Input angle of precision point k (radians): the individual's value
  // under gestOptimizar (0 past the individual), else target 0's parameter
  // k (0 past the target).
  Real GetParametroTemporal(int K) const override;

  // --- The macro ---
  std::string GetNombreTipo() const override { return NombreTipo; }
  int GetNumeroItemsPlanteamiento() const override { return 3; }
  // Both targets loaded with the same number of points, at least 2, and a
  // link assigned.
  bool EstaCompleta() const override;
  // The precision points (target 0's) under gestOptimizar; 0 otherwise, as
  // only an optimising macro adds temporal variables.
  int GetNumeroPuntos() const override;
  // Target 0's points, in every mode: what the block's evaluator walks.
  int GetNumeroPuntosObjetivo() const override { return PuntosObjetivo(); }
  // PrepararCurva of each target that has points, 0 then 1; then the
  // per-point arrays and both sequences follow target 0.
  void Preparar() override;
  void PrepararCurva(int I);
  // Error type 0: around target 0's centroid by Tamano; other types [0, 0].
  TRangoVariable GetRangoPosicion() const override;
  TRangoVariable GetRangoLongitud() const override { return {0, tamano}; }
  // Point j of both generated curves at the current position; a j outside
  // the precision points is ignored.
  void GuardarPuntoGenerado(int J) override;
  void EvaluarBloque(int B) override;
  // The base's release, then the records of what the link depends on.
  void RecogerVariables() override;
  // The base's records, and the link when it is the one going.
  void QuitarEntidad(const TEntidad* Entidad) override;

  // "Planteamiento" (category 0); the base answers the other categories.
  int GetTipoItem(int C, int I) const override;
  int GetTipoSubItem(int C, int I, int S) const override;
  std::string GetTextoValorItem(int C, int I) const override;
  std::string GetTextoValorSubItem(int C, int I, int S) const override;
  std::string GetTituloItem(int C, int I) const override;
  std::string GetTituloSubItem(int C, int I, int S) const override;
  int GetMarcaSubItem(int C, int I, int S) const override;
  void SetMarcaSubItem(int C, int I, int V, int S) override;
  bool EsSubItemEditable(int C, int I, int S) const override;
  // Nothing is edited as text here.
  void SetTextoValorSubItem(int, int, const std::string&, int) override {}
  void SetTextoValorItem(int, int, const std::string&) override {}
  int GetNumeroSubItems(int C, int I) const override;

 protected:
  void IniciarEjecucion() override;
  // "Error": the five curve measures; "Posición Relativa Óptima" only when
  // both targets are closed.
  int GetNumeroTiposError() const override { return NumeroTiposErrorCurva2D; }
  std::string GetTituloTipoError(int S) const override;
  int GetTipoErrorElegido() const override { return tipoError; }
  void ElegirTipoError(int S) override { SetTipoError(static_cast<TTipoErrorCurva2D>(S)); }
  bool EsTipoErrorElegible(int S) const override;

 private:
  void Evaluar();
  // The per-point arrays and both sequences by target 0.
  void DimensionarArrays();
  int PuntosObjetivo() const { return objetivos[0].NumeroPuntos; }
  bool CurvaEditable(int I) const { return I == 1 || I == 2; }

  std::array<TCurva2D, NumeroCurvas> objetivos;
  std::array<TCurva2D, NumeroCurvas> generadas;
  std::array<std::string, NumeroCurvas> ficheros;
  std::array<bool, NumeroCurvas> cargada{false, false};
  TEslabon* eslabon = nullptr;
  TTipoErrorCurva2D tipoError = errorTurning;
  Real tamano = 0;
  std::vector<Real> parametrosUsados;
  // Target 0's input angles, as "Secuencia de Ángulos" reads fixed angles.
  std::vector<Real> parametrosObjetivo;
  // Per pair, the error components of the last measure.
  std::array<std::vector<Real>, NumeroCurvas> erroresX;
  std::array<std::vector<Real>, NumeroCurvas> erroresY;
  // Targets' tables built in Preparar, generated ones in each evaluation.
  std::array<TTurningRearrancado, NumeroCurvas> turningObjetivos;
  std::array<TTurningRearrancado, NumeroCurvas> turningGeneradas;
};

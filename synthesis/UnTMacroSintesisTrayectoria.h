#pragma once
// The path synthesis: a point of the mechanism is to pass through the points
// of a target curve, each at its own input angle. The macro drives the motor
// through those angles, records the point's position (or velocity, or
// acceleration) into the generated curve and scores it against the target
// with one of the five curve measures.
#include <string>
#include <vector>

#include "UnObjetivoCurvas.h"
#include "UnTCurva2D.h"
#include "UnTMacroSintesis.h"

class TPunto;

class TMacroSintesisTrayectoria : public TMacroSintesis {
 public:
  TMacroSintesisTrayectoria();

  static const TInfoClase& Clase();
  const TInfoClase& GetClase() const override { return Clase(); }

  // What is recorded of the point.
  enum : int { variablePosicion = 0, variableVelocidad = 1, variableAceleracion = 2 };
  int VariablePunto = variablePosicion;

  // --- Published properties ---
  // Setting it stores the name and, when the file exists and reads, loads the
  // target and prepares the macro; otherwise the target stays as it was.
  const std::string& GetFicheroTrayectoria() const { return ficheroTrayectoria; }
  void SetFicheroTrayectoria(const std::string& Fichero);
  // The assigned point's name, or "- No Asignado -". Writing only stores the
  // text, which the problem window resolves to a point.
  std::string GetNombrePuntoMecanismo() const;
  void SetNombrePuntoMecanismo(const std::string& Nombre) { nombrePuntoLeido = Nombre; }
  const std::string& GetNombrePuntoLeido() const { return nombrePuntoLeido; }
  TTipoErrorCurva2D GetTipoErrorCurva2D() const { return tipoError; }
  // Prepares again when loaded: the output-parameter count follows the type.
  void SetTipoErrorCurva2D(TTipoErrorCurva2D Tipo);

  // --- The point, the curves, the outputs ---
  TPunto* GetPuntoMecanismo() const { return punto; }
  void SetPuntoMecanismo(TPunto* Punto) { punto = Punto; }
  const TCurva2D& GetCurvaObjetivo() const { return curvaObjetivo; }
  const TCurva2D& GetCurvaGenerada() const { return curvaGenerada; }
  // The target taken as given (for the problem window and the tests): loaded
  // and prepared.
  void SetCurvaObjetivo(const TCurva2D& Curva);
  bool GetCargada() const { return cargada; }
  // 2 x the diagonal of the target's bounds.
  Real GetTamano() const { return tamano; }
  // Per precision point j: the input angle generated point j was made at.
  const std::vector<Real>& GetParametrosUsados() const { return parametrosUsados; }
  const std::vector<Real>& GetErrorX() const { return errorX; }
  const std::vector<Real>& GetErrorY() const { return errorY; }
  // Input angle of precision point K (radians): the individual's value under
  // gestOptimizar, the target's parameter K otherwise.
  Real GetParametroTemporal(int K) const override;

  // --- The macro interface ---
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
  void SetTextoValorSubItem(int C, int I, const std::string& Texto, int S) override;
  void SetTextoValorItem(int C, int I, const std::string& Texto) override;
  bool EstaCompleta() const override;
  // n under gestOptimizar, 0 otherwise: only optimising macros add temporal
  // variables.
  int GetNumeroPuntos() const override;
  int GetNumeroSubItems(int C, int I) const override;
  int GetNumeroItemsPlanteamiento() const override { return 3; }
  void Preparar() override;
  TRangoVariable GetRangoPosicion() const override;
  TRangoVariable GetRangoLongitud() const override;
  void GuardarPuntoGenerado(int J) override;
  void EvaluarBloque(int B) override;
  void RecogerVariables() override;
  void QuitarEntidad(const TEntidad* Entidad) override;
  std::string GetNombreTipo() const override { return "Síntesis de Curva"; }

  // The target's point count, whatever the mode.
  int GetNumeroPuntosObjetivo() const override { return curvaObjetivo.NumeroPuntos; }

 protected:
  // "Error": the five curve measures; "Posición Relativa Óptima" only for a
  // closed target.
  int GetNumeroTiposError() const override;
  std::string GetTituloTipoError(int S) const override;
  int GetTipoErrorElegido() const override { return tipoError; }
  void ElegirTipoError(int S) override;
  bool EsTipoErrorElegible(int S) const override;
  void IniciarEjecucion() override;
  // The error of the generated curve as it stands (the objective's body).
  void EvaluarObjetivo();
  // Generated point J as recorded; a J of n or more is ignored.
  void SetPuntoGenerado(int J, TVector Punto, Real Parametro);
  // Flag J of the assembled points; a J of n or more is ignored.
  void SetEnsamblado(int J, bool Valor);
  // m: the first precision point with the smallest normalised input angle.
  int PrimerParametroMinimo() const { return PrimerAnguloMinimo(puntosPreparados); }

 private:
  std::string ficheroTrayectoria;
  std::string nombrePuntoLeido;
  TTipoErrorCurva2D tipoError = errorTurning;
  TPunto* punto = nullptr;  // not owned
  TCurva2D curvaObjetivo;
  TCurva2D curvaGenerada;
  bool cargada = false;
  // The target's n as of the last Preparar: every per-point array has it.
  int puntosPreparados = 0;
  // The target's parameters as the sequence restriction reads them.
  std::vector<Real> parametrosObjetivo;
  Real tamano = 0;
  std::vector<Real> parametrosUsados;
  std::vector<Real> errorX;
  std::vector<Real> errorY;
  // The target's re-started tables, built in Preparar; the generated
  // curve's, built again in each evaluation.
  TTurningRearrancado turningObjetivo;
  TTurningRearrancado turningGenerado;
};

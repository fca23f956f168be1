#pragma once
// The function synthesis: a designated result of an entity (an output link's
// angle, a point's coordinate, the driving torque, ...) is to follow a target
// function of the input angle. The target's points are (input angle, value)
// pairs in degrees; the macro drives the motor through the input angles,
// reads the result at each and measures how far the generated function lies
// from the target. Every array is sized when the target is prepared, so an
// evaluation allocates nothing.
#include <string>
#include <vector>

#include "UnRegistroDatosFuncion.h"
#include "UnTCurva2D.h"
#include "UnTMacroSintesis.h"

// The function macro's error measures.
enum TTipoErrorFuncion : int {
  errorFuncionDistanciaVertical = 0,  // ErrorAbsoluto, point against point
  errorFuncionDistancia = 1,          // each target point to the generated polyline
};
inline constexpr int NumeroTiposErrorFuncion = 2;
// "Distancia Vertical", "Distancia"; empty outside the type.
std::string TituloTipoErrorFuncion(int Tipo);

// For i = 0 .. L - 1 (L = Ex.size()): the vector from target point
// B.IndiceCircular(OffsetB + i) to its nearest point on the open polyline of
// A's first NumeroPuntos points, into (Ex[i], Ey[i]). A without points gives
// zero vectors.
void ErrorDistanciaPolilinea(const TCurva2D& A, const TCurva2D& B, int OffsetB,
                             std::vector<Real>& Ex, std::vector<Real>& Ey);

class TMacroSintesisFuncion : public TMacroSintesis {
 public:
  TMacroSintesisFuncion();
  ~TMacroSintesisFuncion() override = default;

  static const TInfoClase& Clase();
  const TInfoClase& GetClase() const override { return Clase(); }

  // --- Published ---
  // Stores the name and, when the file exists and reads, loads the target and
  // prepares; otherwise the target stays as it was.
  void SetFicheroFuncion(const std::string& Fichero);
  const std::string& GetFicheroFuncion() const { return ficheroFuncion; }
  // The designated entity's name, or "- No Asignado -".
  std::string GetNombreEntidadMecanismo() const;

  // --- The designation (the entity-variable selector's choice) ---
  // The record is kept in the designation registry, so deleting its entity
  // clears it.
  void SetDatosFuncion(const TDatosFuncion& Datos) { designacion.Datos = Datos; }
  TDatosFuncion& GetDatosFuncion() { return designacion.Datos; }
  const TDatosFuncion& GetDatosFuncion() const { return designacion.Datos; }
  bool TieneDesignacion() const;
  // A dynamic result needs the force step in every solve.
  bool DesignacionDinamica() const { return designacion.Datos.Categoria == catDinamica; }

  // --- State ---
  int TipoError = errorFuncionDistanciaVertical;
  // The target and the generated function (both with a closing entry).
  TCurva2D& GetCurvaObjetivo() { return objetivo; }
  const TCurva2D& GetCurvaObjetivo() const { return objetivo; }
  const TCurva2D& GetCurvaGenerada() const { return generada; }
  bool GetCargada() const { return cargada; }
  void SetCargada(bool Valor) { cargada = Valor; }
  // 2 * the diagonal of the target's bounds.
  Real GetTamano() const { return tamano; }
  // The precision points: the target's points.
  int GetNumeroPuntosObjetivo() const override { return objetivo.NumeroPuntos; }
  // The input angle (degrees) of generated point j, and the error vectors
  // of the last evaluation; n + 1 entries each.
  const std::vector<Real>& GetParametrosUsados() const { return parametrosUsados; }
  const std::vector<Real>& GetErroresX() const { return erroresX; }
  const std::vector<Real>& GetErroresY() const { return erroresY; }
  const std::vector<bool>& GetEnsamblados() const { return Ensamblados; }

  // Input angle of precision point k: under gestOptimizar the individual's
  // value (radians), otherwise the target's parameter k (degrees); 0 outside
  // the individual or the target.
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
  void SetTextoValorItem(int, int, const std::string&) override {}
  bool EstaCompleta() const override { return cargada && TieneDesignacion(); }
  // Temporal parameters only under gestOptimizar.
  int GetNumeroPuntos() const override;
  int GetNumeroSubItems(int C, int I) const override;
  int GetNumeroItemsPlanteamiento() const override { return 2; }
  void Preparar() override;
  TRangoVariable GetRangoPosicion() const override { return {0, 0}; }
  TRangoVariable GetRangoLongitud() const override { return {0, tamano}; }
  // j from 0 to n (n the closing entry); any other j is ignored.
  void GuardarPuntoGenerado(int J) override;
  void EvaluarBloque(int B) override;
  void RecogerVariables() override;
  void QuitarEntidad(const TEntidad* Entidad) override;
  std::string GetNombreTipo() const override { return "Síntesis de Función"; }

 protected:
  // The sequence's source for the run: the blocks are known by then.
  void IniciarEjecucion() override { ConfigurarSecuencia(); }
  // "Error": "Distancia Vertical" and "Distancia".
  int GetNumeroTiposError() const override { return NumeroTiposErrorFuncion; }
  std::string GetTituloTipoError(int S) const override;
  int GetTipoErrorElegido() const override { return TipoError; }
  void ElegirTipoError(int S) override { TipoError = S; }

 private:
  void EvaluarError();
  // "Secuencia de Ángulos" reads the angles the block evaluator uses: the
  // individual's under gestOptimizar, else the target's while the macro
  // opens its block (or is in none); a macro that joined another block
  // checks none.
  void ConfigurarSecuencia();
  bool AbreSuBloque() const;
  bool Optimiza() const {
    return TipoGestionParametrizacionTemporal == TTipoGestionParametrizacionTemporal::gestOptimizar;
  }
  Real MedirError(int R);

  std::string ficheroFuncion;
  TDatosFuncionRegistrado designacion;
  TCurva2D objetivo;
  TCurva2D generada;
  bool cargada = false;
  Real tamano = 0;
  std::vector<Real> erroresX;
  std::vector<Real> erroresY;
  std::vector<Real> parametrosUsados;
  // The target's input angles in radians, for "Secuencia de Ángulos" when
  // the block has no temporal variables.
  std::vector<Real> angulosObjetivo;
};

#pragma once
// The eccentricity: a massless segment that puts a slider's or a guide's pin
// at a fixed offset from the point where the link really joins. Its origin is
// its parent node's point, its end the eccentric end point after it, and it
// turns with the link that stands on that end (the base link), at a fixed
// phase. A null eccentricity has length 0 and its end on its origin.
#include <string>

#include "UnTSegmento.h"

class TExcentricidad : public TSegmento {
 public:
  // Null, phase pi/2; its drag measures from the previous link's end.
  TExcentricidad(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo);

  // Key "Nula".
  bool Nula = true;
  // Radians, relative to the base link; key "Ángulo" (radians, unlike lines).
  Real Desfase = Pi / 2;

  // First child of the node after the parent node: the link on the end point.
  TNodoArbol* GetNodoEslabonBase() const;
  TEslabon* GetEslabonBase() const;

  // --- Entity interface ---
  // The base link's display state.
  int GetEstado() const override;
  // Rows: 1 "Desfase" (degrees), then the segment's: 2 "Longitud" is shown,
  // the link's values after it only kept in the file.
  int GetNumeroPropiedades() const override;
  int GetNumeroFilasFichero() const override;
  int GetTipoPropiedad(int Indice) const override;
  std::string GetNombrePropiedad(int Indice, int Modo) const override;
  std::string GetValorPropiedad(int Indice, int Modo) const override;
  void SetValorPropiedad(int Indice, int Modo, const std::string& Texto) override;
  // 0 "Existe", 1 "Desfase" (radians, kept as given), then the segment's.
  int GetNumeroVariables() const override;
  int GetTipoVariable(int Indice) const override;
  std::string GetNombreVariable(int Indice) const override;
  Real GetValorVariable(int Indice) const override;
  void SetValorVariable(int Indice, Real Valor) override;
  int GetTipoEntidad() const override;
  // The segment's keys, then "Nula" and "Ángulo".
  void EscribirDatos(TFicheroDatos& Fichero) const override;
  void LeerDatos(TFicheroDatos& Fichero) override;
  std::string GetPrefijo() const override;
  // "Ex" and the base link's name.
  std::string GetNombre() const override;
  std::string GetNombreTipo() const override;
  // The segment's marking, then the origin point placed from the end point
  // when it is not solved yet (a driving slider places the end first), then
  // what hangs on it: nothing useful hangs on a null eccentricity.
  void MarcarResuelta(int Posicion, bool PosicionValida, bool CinematicaValida,
                      bool Bloqueada) override;
  void DibujarNombre(TLienzo& Lienzo, int Posicion, TColores Color) override;

  // The base link's angle plus the phase (only when not null), and its rates.
  Real GetAngulo(int Posicion) const override;
  Real GetVelocidadAngular(int Posicion) const override;
  Real GetAceleracionAngular(int Posicion) const override;
  // The base link takes the angle less the phase GetAngulo adds.
  void SetAngulo(int Posicion, Real Valor) override;

  void ResolverEquilibrio(int Posicion) override;
  // Its end point's loads, and those of its coupler points, act on the base link.
  void CalcularCargas(int Posicion) override;
  // 0 when null.
  Real GetLongitud() const override;

  bool GetNula() const override { return Nula; }
  void SetNula(bool Valor) override { Nula = Valor; }
  Real GetDesfase() const override { return Desfase; }

 private:
  // The phase GetAngulo adds.
  Real FaseEfectiva() const { return Nula ? 0 : Desfase; }
};

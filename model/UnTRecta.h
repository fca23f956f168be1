#pragma once
// A fixed straight line on which a linear moving slider runs: the guide of
// the slider-crank, of the double slider and of the fixed crank-slider dyad.
// It passes through its only child, a fixed point, at an angle of its own;
// its parent node is the slider. It holds the slider's stroke limits and
// shows the guide's reaction on the slider as a support reaction.
#include <string>

#include "UnInterfacesEntidad.h"
#include "UnTDireccion.h"

class TDeslizadera;

class TRecta : public TDireccion, public InterfazReaccion {
public:
  // Its bit of TClaseEntidad (Como<TRecta>).
  static constexpr TClaseEntidad Clase = claseRecta;
  using TipoClase = TRecta;

  // One angle record, all 0; both reaction switches on; stroke not limited.
  TRecta(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo);

  bool ReaccionVisible = true;
  bool CurvaReaccionVisible = true;
  // The stroke of the slider's pin from the fixed point along the line. Not
  // in the file: the groups work them out at every kinematic solve.
  bool LimitarCarrera = false;
  Real CarreraMin = 0;
  Real CarreraMax = 0;

  // Min and max of the two; the flag is left to the caller.
  void SetLimitesCarrera(Real A, Real B);

  // --- Entity interface ---
  // Row 1 "Angulo" (degrees, normalised).
  int GetNumeroPropiedades() const override;
  int GetTipoPropiedad(int Indice) const override;
  std::string GetNombrePropiedad(int Indice, int Modo) const override;
  std::string GetValorPropiedad(int Indice, int Modo) const override;
  void SetValorPropiedad(int Indice, int Modo, const std::string& Texto) override;
  // Variable 0 "Angulo" (degrees, not normalised).
  int GetNumeroVariables() const override;
  int GetTipoVariable(int Indice) const override;
  std::string GetNombreVariable(int Indice) const override;
  Real GetValorVariable(int Indice) const override;
  void SetValorVariable(int Indice, Real Valor) override;
  int GetTipoEntidad() const override;
  // After "Dibujable": "Ángulo" in degrees.
  void EscribirDatos(TFicheroDatos& Fichero) const override;
  void LeerDatos(TFicheroDatos& Fichero) override;
  std::string GetPrefijo() const override;
  std::string GetNombre() const override;
  std::string GetNombreTipo() const override;

  // The first child: the fixed point.
  TNodoArbol* GetNodoOrigen() const override;
  // The slider running on the line (its parent), as a slider.
  TDeslizadera* GetDeslizadera() const;

  // --- Board ---
  // The infinite line through the fixed point, in silver, labelled R with its number.
  void DibujarSimbolo(TLienzo& Lienzo, int Posicion, TColores Color) override;
  // Within Tolerancia pixels of the infinite line.
  bool ContienePunto(int Posicion, TVector Punto, Real Escala, Real Tolerancia) const override;
  // Turns the line about its fixed point towards the dragged point.
  void Arrastrar(int Posicion, TVector Punto) override;
  // The reaction trace (the line's force trace is that curve).
  void DibujarTrayectoria(TLienzo& Lienzo, int Posicion, TColores Color) override;
  // The loops name the fixed point instead: nothing.
  void EscribirTerminoEcuacion(TLienzo& Lienzo, TPuntoEntero& Punto, TEntidad* Entidad, int Signo,
                               bool ConVecinos, bool Sentido, TColores Color) override;
  void DibujarVectorPosicion(TLienzo& Lienzo, int Posicion, TEntidad* Entidad, bool ConVecinos,
                             TColores Color) override;

  // --- InterfazReaccion: the guide's reaction on the slider ---
  TNodoArbol* GetNodoPortador() const override;
  TVector GetReaccion(int Posicion) const override;
  bool GetReaccionVisible() const override { return ReaccionVisible; }
  void SetReaccionVisible(bool Valor) override { ReaccionVisible = Valor; }
  bool GetCurvaReaccionVisible() const override { return CurvaReaccionVisible; }
  void SetCurvaReaccionVisible(bool Valor) override { CurvaReaccionVisible = Valor; }
  // From where it acts (the pin plus the slider's offset), with "R" and the line's name.
  void DibujarReaccion(TLienzo& Lienzo, int Posicion, TColores Color, bool ConEtiqueta) override;
  // Over the cycle, from the pin at Posicion plus each position's offset.
  void DibujarTrazaReaccion(TLienzo& Lienzo, int Posicion, TColores Color) override;

private:
  // The fixed point's position (of position 0: it does not move).
  TVector PosicionFija() const;
};

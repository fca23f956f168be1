#pragma once
// A point fixed to the frame; it reports the support reaction.
#include "UnInterfacesEntidad.h"
#include "UnTPunto.h"

class TPuntoFijo : public TPunto, public InterfazReaccion {
public:
  // One kinematic record, at (0, 0); both reaction switches on.
  TPuntoFijo(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo);

  bool ReaccionVisible = true;       // the reaction arrow is shown
  bool CurvaReaccionVisible = true;  // the reaction trace is shown

  // Rows: 1 "X" / "Distancia", 2 "Y" / "Angulo" (degrees), of position 0.
  int GetNumeroPropiedades() const override;
  int GetTipoPropiedad(int Indice) const override;
  std::string GetNombrePropiedad(int Indice, int Modo) const override;
  std::string GetValorPropiedad(int Indice, int Modo) const override;
  void SetValorPropiedad(int Indice, int Modo, const std::string& Texto) override;
  // Two: "X", "Y" for the root mechanism's reference point, else "Modulo",
  // "Angulo" (degrees) from that reference point.
  int GetNumeroVariables() const override;
  int GetTipoVariable(int Indice) const override;
  std::string GetNombreVariable(int Indice) const override;
  Real GetValorVariable(int Indice) const override;
  void SetValorVariable(int Indice, Real Valor) override;

  int GetTipoEntidad() const override;
  // The kinematic record stays single; the forces follow N.
  void SetNumeroPosiciones(int N) override;
  // After "Dibujable": "Posición" = position 0.
  void EscribirDatos(TFicheroDatos& Fichero) const override;
  void LeerDatos(TFicheroDatos& Fichero) override;
  std::string GetPrefijo() const override;
  // "F" + the index of the entity that carries it, + 1.
  std::string GetNombre() const override;
  std::string GetNombreTipo() const override;
  // The point reset, then DinamicaValida: a fixed point needs no force step.
  void ReiniciarPosicion(int Posicion, bool Valor) override;

  void Arrastrar(int Posicion, TVector Punto) override;
  // Its parent node.
  TNodoArbol* GetNodoPortador() const override;
  void DibujarNombre(TLienzo& Lienzo, int Posicion, TColores Color) override;
  // The vector from the root mechanism's reference point to this point.
  void EscribirTerminoEcuacion(TLienzo& Lienzo, TPuntoEntero& Punto, TEntidad* Entidad, int Signo,
                               bool ConVecinos, bool Sentido, TColores Color) override;
  void DibujarVectorPosicion(TLienzo& Lienzo, int Posicion, TEntidad* Entidad, bool ConVecinos,
                             TColores Color) override;

  // --- InterfazReaccion ---
  TVector GetReaccion(int Posicion) const override;
  bool GetReaccionVisible() const override { return ReaccionVisible; }
  void SetReaccionVisible(bool Valor) override { ReaccionVisible = Valor; }
  bool GetCurvaReaccionVisible() const override { return CurvaReaccionVisible; }
  void SetCurvaReaccionVisible(bool Valor) override { CurvaReaccionVisible = Valor; }
  void DibujarReaccion(TLienzo& Lienzo, int Posicion, TColores Color, bool ConEtiqueta) override;
  void DibujarTrazaReaccion(TLienzo& Lienzo, int Posicion, TColores Color) override;

protected:
  // The name's number: the carrying entity's index + 1.
  std::string NumeroNombre() const;
};

// The reference point of the current complete mechanism (NodoMecanismo), or nullptr.
TPunto* PuntoReferenciaMecanismo();

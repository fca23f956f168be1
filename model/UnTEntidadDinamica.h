#pragma once
// A force element between two points of the mechanism: equal and opposite
// forces along the line joining them. It takes no part in the kinematics;
// its dyad turns its force into loads of the two points in the force step.
//
// In the tree the element hangs under its dyad's first child (P1, the
// attachment A); P2 is the entity of the next child of the dyad (the
// attachment B or the dyad's own fixed point).
#include <string>

#include "UnTEntidadElemental.h"

class TPunto;

class TEntidadDinamica : public TEntidadElemental {
 public:
  using TEntidadElemental::TEntidadElemental;

  // Stiffness of a spring, damping coefficient of a damper; key "Constante".
  Real Constante = 1;
  // Its own switches of the external-force and force-trace layers (not stored).
  bool FuerzaVisible = true;
  bool TrazaVisible = true;

  // The element force at a position, positive when it pulls the points
  // towards each other.
  virtual Real GetFuerza(int Posicion) const = 0;
  // |P2 - P1| and the angle of P2 - P1 (radians) at a position.
  Real GetLongitud(int Posicion) const;
  Real GetAngulo(int Posicion) const;
  // The unit vector from P1 to P2 (along GetAngulo; (1, 0) when they meet),
  // without the trigonometry: the force step's direction.
  TVector GetUnitario(int Posicion) const;
  // The two ends, or nullptr while the element is not hung in a dyad.
  const TPunto* GetPunto1() const;
  const TPunto* GetPunto2() const;
  // "K" for a spring, "C" for a damper: the letter of its names on the board.
  virtual std::string GetLetra() const = 0;

  // Row 1 "Constante" (kind 0).
  int GetNumeroPropiedades() const override;
  int GetTipoPropiedad(int Indice) const override;
  std::string GetNombrePropiedad(int Indice, int Modo) const override;
  std::string GetValorPropiedad(int Indice, int Modo) const override;
  void SetValorPropiedad(int Indice, int Modo, const std::string& Texto) override;
  // No synthesis variables.
  int GetNumeroVariables() const override;
  int GetTipoVariable(int Indice) const override;
  std::string GetNombreVariable(int Indice) const override;
  Real GetValorVariable(int Indice) const override;
  void SetValorVariable(int Indice, Real Valor) override;
  // After "Dibujable": "Constante".
  void EscribirDatos(TFicheroDatos& Fichero) const override;
  void LeerDatos(TFicheroDatos& Fichero) override;
  // Decimal text of its index + 1.
  std::string GetNombre() const override;
  // Its geometry depends on nothing of its own.
  void Recolectar(TListaEntidad& Lista) override;

  // The letter with its name as subscript, beside the element's middle.
  void DibujarNombre(TLienzo& Lienzo, int Posicion, TColores Color) override;
  // Within Tolerancia pixels of the drawn band (half-width GetSemiAncho).
  bool ContienePunto(int Posicion, TVector Punto, Real Escala, Real Tolerancia) const override;

  bool GetFuerzaVisible() const override { return FuerzaVisible; }
  void SetFuerzaVisible(bool Valor) override { FuerzaVisible = Valor; }
  bool GetTrazaVisible() const override { return TrazaVisible; }
  void SetTrazaVisible(bool Valor) override { TrazaVisible = Valor; }
  // The element force as an arrow at each end, "F" with the letter, the
  // name and the point's name as subscript; nothing for a zero force.
  void DibujarFuerzasElemento(TLienzo& Lienzo, int Posicion, bool ConEtiqueta,
                              TColores Color) override;
  // One trace per end over cycle positions 1 .. LongitudCiclo, from where
  // the end is at Posicion.
  void DibujarTrazasFuerzas(TLienzo& Lienzo, int Posicion, TColores Color) override;

 protected:
  // Half-width of the drawing in world units: 0.6 for a spring, 0.4 for a damper.
  virtual Real GetSemiAncho() const = 0;
};

#pragma once
// A spring: its force grows with its stretch beyond the rest length.
#include "UnTEntidadDinamica.h"

class TMuelle : public TEntidadDinamica {
 public:
  using TEntidadDinamica::TEntidadDinamica;

  // Rest length; key "Longitud".
  Real LongitudReposo = 1;

  // (length - rest length) x stiffness.
  Real GetFuerza(int Posicion) const override;
  std::string GetLetra() const override;

  // 11, "Muelle".
  int GetTipoEntidad() const override;
  std::string GetNombreTipo() const override;
  // Row 1 "Long. Reposo" (kind 1), then the element's "Constante".
  int GetNumeroPropiedades() const override;
  int GetTipoPropiedad(int Indice) const override;
  std::string GetNombrePropiedad(int Indice, int Modo) const override;
  std::string GetValorPropiedad(int Indice, int Modo) const override;
  void SetValorPropiedad(int Indice, int Modo, const std::string& Texto) override;
  // After "Constante": "Longitud".
  void EscribirDatos(TFicheroDatos& Fichero) const override;
  void LeerDatos(TFicheroDatos& Fichero) override;

  // A coil of nine cubic pieces from P1 to exactly P2, 0.6 units wide each side.
  void Dibujar(TLienzo& Lienzo, int Posicion, TColores ColorLinea, TColores ColorRelleno) override;

 protected:
  Real GetSemiAncho() const override;
};

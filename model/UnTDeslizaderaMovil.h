#pragma once
// The moving slider: its pin is a point of the mechanism (the end of the
// eccentricity it is chained to) and it runs along its guide, a fixed line or
// a moving link of its group, whose angle it takes. The linear and angular
// variants differ in what their group solves for.
#include <string>

#include "UnTDeslizadera.h"

class TDeslizaderaMovil : public TDeslizadera {
public:
  // Chained to the eccentricity before it in its group.
  TDeslizaderaMovil(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo);

  // Row 1 "Excentricidad" ("Si" / "No"), then the slider's and the link's rows.
  int GetNumeroPropiedades() const override;
  int GetTipoPropiedad(int Indice) const override;
  std::string GetNombrePropiedad(int Indice, int Modo) const override;
  std::string GetValorPropiedad(int Indice, int Modo) const override;
  void SetValorPropiedad(int Indice, int Modo, const std::string& Texto) override;
  int GetTipoEntidad() const override;
  // The angles per position (they stand unused: the guide's answer).
  void SetNumeroPosiciones(int N) override;

  // The guide's angle, angular velocity and acceleration.
  Real GetAngulo(int Posicion) const override;
  Real GetVelocidadAngular(int Posicion) const override;
  Real GetAceleracionAngular(int Posicion) const override;

  // In ModoManipulacion 2: the chained eccentricity's length to the dragged
  // point, from its end point in the groups whose slider stands on that end
  // (20, 24, 27, 32), else from its origin point.
  void Arrastrar(int Posicion, TVector Punto) override;
  // The chained eccentricity's label, then the slider's name below the pin,
  // across the guide.
  void DibujarNombre(TLienzo& Lienzo, int Posicion, TColores Color) override;

protected:
  // The pin placed from the guide's origin point when it is not solved yet,
  // then marked with the same flags.
  void SituarArticulacion(int Posicion, bool PosicionValida, bool CinematicaValida,
                          bool Bloqueada);
};

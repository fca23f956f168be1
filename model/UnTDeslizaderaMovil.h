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
  std::size_t BytesPorPosicion() const override;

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

  // Construction lines of the velocity (Tipo 1) and acceleration (3
  // tangential, 4 normal) polygons, through the images of the guide's point
  // A' under the pin; each only while its term is not zero.
  void DibujarVelocidades(TLienzo& Lienzo, int Posicion, int Tipo, TColores Color) override;

  // The terms of the polygons at a position: s, v_r, a_r along the guide,
  // theta, w, alfa of the guide, u along it, n across it, and the guide's
  // origin point O.
  struct TTerminosGuia {
    Real s = 0, vr = 0, ar = 0, Theta = 0, W = 0, Alfa = 0;
    TVector u{}, n{}, VO{}, AO{}, VA{}, AA{};
    // a_O - s w^2 u: the guide point's acceleration before its tangential term.
    TVector AONormal{};
    // v_A' = v_O + s w n and a_A' = a_O - s w^2 u + s alfa n.
    TVector VAPrima{}, AAPrima{};
    // 2 w v_r n.
    TVector Coriolis{};
  };
  // False without a pin or a guide origin.
  bool TerminosGuia(int Posicion, TTerminosGuia& T) const;

protected:
  // The angular slider: its guide turns under the pin, so the polygons also
  // show the coincident point A' and the Coriolis term.
  virtual bool ConCoincidente() const;
  // The pin placed from the guide's origin point when it is not solved yet,
  // then marked with the same flags.
  void SituarArticulacion(int Posicion, bool PosicionValida, bool CinematicaValida,
                          bool Bloqueada);
};

#pragma once
// The moving slider on a turning guide bar whose angle its group solves for
// (slider-guide mechanisms and their dyads). It is never the motor. In the
// velocity and acceleration polygons it shows A', the point of the guide
// that coincides with its pin, and the relative and Coriolis terms.
#include "UnTDeslizaderaMovil.h"

class TDeslizaderaMovilAng : public TDeslizaderaMovil {
public:
  using TDeslizaderaMovil::TDeslizaderaMovil;

  // Nothing when already solved; the chained eccentricity, the pin, the
  // link's marking, then what hangs on the slider.
  void MarcarResuelta(int Posicion, bool PosicionValida, bool CinematicaValida,
                      bool Bloqueada) override;
  // Never the motor: nothing.
  void ResolverEquilibrio(int Posicion) override;

  // The image of A' in the velocity (Tipo 1) or acceleration (2) polygon, and its name a(r).
  void DibujarPuntoImagen(TLienzo& Lienzo, int Posicion, int Tipo, TColores ColorLinea,
                          TColores ColorRelleno) override;
  void DibujarNombreImagen(TLienzo& Lienzo, int Posicion, int Tipo, TColores Color) override;
  // A''s absolute vectors: velocity (1), acceleration (2), its tangential (3)
  // and normal (4) parts.
  void DibujarVectoresDeslizaderaMovilAng(TLienzo& Lienzo, int Posicion, int Tipo, TColores Color,
                                          bool ConEtiqueta) override;
  // The motion of A' relative to the pin: -v_r u (1), the relative
  // acceleration (2), minus the Coriolis term (3), -a_r u (4).
  void DibujarAceleraciones(TLienzo& Lienzo, int Posicion, int Tipo, TColores Color,
                            bool ConEtiqueta) override;
  // The chained eccentricity's term (sign exchanged with ConVecinos), the
  // term from the pin to Entidad, then the eccentricity's own.
  void EscribirTerminoEcuacion(TLienzo& Lienzo, TPuntoEntero& Punto, TEntidad* Entidad, int Signo,
                               bool ConVecinos, bool Sentido, TColores Color) override;
  void DibujarVectorPosicion(TLienzo& Lienzo, int Posicion, TEntidad* Entidad, bool ConVecinos,
                             TColores Color) override;

protected:
  bool ConCoincidente() const override;

private:
  // The image of A' (world, scaled into position units), or false.
  bool ImagenCoincidente(int Posicion, int Tipo, TVector& Imagen) const;
  // The arrow from image Desde to image Hasta (velocity or acceleration
  // values) with its label Letra, subscript Sub + "A(guide)" + Cola.
  void FlechaPoligono(TLienzo& Lienzo, TVector Desde, TVector Hasta, Real Escala, const char* Letra,
                      const std::string& Sub, const std::string& Cola, TColores Color,
                      bool ConEtiqueta) const;
};

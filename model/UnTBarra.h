#pragma once
// The ordinary bar of every mechanism and dyad: a segment with a second joint
// force at its end, an optional reversal of its direction (its origin is then
// the tree end point, as for output links hung from a frame pivot), an
// optional eccentricity before it, and the balance that gives the motor's
// equilibrating torque when it is the driving link.
#include <memory>
#include <string>

#include "UnTSegmento.h"

class TBarra : public TSegmento {
 public:
  // Its bit of TClaseEntidad (Como<TBarra>).
  static constexpr TClaseEntidad Clase = claseBarra;
  using TipoClase = TBarra;

  // Not reversed; its end-joint force with no partner.
  TBarra(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo);
  ~TBarra() override;

  // Origin and end swapped: the angle is measured from the tree end point.
  bool Invertida = false;
  // The end-joint partner stored last is a slider.
  bool ExtremoEsDeslizadera = false;

  TFuerzaEnlace& GetFuerzaEnlaceExtremo() { return *FuerzaEnlaceExtremo; }
  const TFuerzaEnlace& GetFuerzaEnlaceExtremo() const { return *FuerzaEnlaceExtremo; }
  TVector GetFuerzaExtremo(int Posicion) const { return FuerzaEnlaceExtremo->GetFuerza(Posicion); }
  void SetFuerzaExtremo(int Posicion, TVector F) { FuerzaEnlaceExtremo->SetFuerza(Posicion, F); }
  TEntidad* GetEntidadEnlaceExtremo() const { return FuerzaEnlaceExtremo->EntidadEnlace; }
  void SetEntidadEnlaceExtremo(TEntidad* Entidad) { FuerzaEnlaceExtremo->EntidadEnlace = Entidad; }

  // --- Entity interface ---
  // A chained bar first has row 1 "Excentricidad" ("Si" / "No"); then the segment's rows.
  int GetNumeroPropiedades() const override;
  int GetTipoPropiedad(int Indice) const override;
  std::string GetNombrePropiedad(int Indice, int Modo) const override;
  std::string GetValorPropiedad(int Indice, int Modo) const override;
  void SetValorPropiedad(int Indice, int Modo, const std::string& Texto) override;
  int GetTipoEntidad() const override;
  std::string GetNombreTipo() const override;
  // The link arrays, the angles and the end-joint force.
  void SetNumeroPosiciones(int N) override;
  std::size_t BytesPorPosicion() const override;
  // The link reset; the end-joint force cleared.
  void ReiniciarPosicion(int Posicion, bool Valor) override;
  // Nothing when already solved; a chained bar first marks its previous
  // link; then the end point and what hangs on the bar.
  void MarcarResuelta(int Posicion, bool PosicionValida, bool CinematicaValida,
                      bool Bloqueada) override;
  void OlvidarEntidad(TEntidad* Entidad) override;

  TNodoArbol* GetNodoOrigen() const override;
  TNodoArbol* GetNodoExtremo() const override;

  // --- Joint forces and loads ---
  // At the end entity, or at a slider, the end joint takes F; else the origin joint.
  void SetFuerzaEnlace(int Posicion, TNodoArbol* Nodo, const TVector& F) override;
  TVector GetFuerzaEnlaceEnPunto(int Posicion, const TPunto* Punto) const override;
  // The segment's loads, then the end point's (once, when nothing took them yet).
  void CalcularCargas(int Posicion) override;
  // The equilibrating torque of the driving bar, to the motor.
  void ResolverEquilibrio(int Posicion) override;

  // --- Board ---
  // The chained link's name, then its own beside its middle.
  void DibujarNombre(TLienzo& Lienzo, int Posicion, TColores Color) override;
  void DibujarTrayectoria(TLienzo& Lienzo, int Posicion, TColores Color) override;
  void DibujarFuerzasEnlace(TLienzo& Lienzo, int Posicion, TColores Color,
                            bool ConEtiqueta) override;
  void DibujarFuerzas(TLienzo& Lienzo, int Posicion, TColores Color, TVector& Punto,
                      bool ConEtiqueta) override;
  // Its loop term: the vector from its origin point to Entidad; ConVecinos
  // also writes the chain back to the root mechanism's reference point.
  void EscribirTerminoEcuacion(TLienzo& Lienzo, TPuntoEntero& Punto, TEntidad* Entidad, int Signo,
                               bool ConVecinos, bool Sentido, TColores Color) override;
  void DibujarVectorPosicion(TLienzo& Lienzo, int Posicion, TEntidad* Entidad, bool ConVecinos,
                             TColores Color) override;

 private:
  // Where the end-joint force acts at a position: the partner point, or a
  // slider partner's pin plus its guide offset.
  TVector PuntoEnlaceExtremo(int Posicion) const;
  // The point that continues the loop chain: the origin point, or the
  // origin of an active chained link.
  TPunto* PuntoVecino() const;

  std::unique_ptr<TFuerzaEnlace> FuerzaEnlaceExtremo;
};

#pragma once
// Every entity with an angle: links and lines.
#include <vector>

#include "UnTEntidadMecanica.h"

// Angular state of one position: radians, rad/s, rad/s^2.
struct TEstadoDireccion {
  Real Angulo = 0;
  Real VelocidadAngular = 0;
  Real AceleracionAngular = 0;
};

class TDireccion : public TEntidadMecanica {
public:
  // Its bit of TClaseEntidad (Como<TDireccion>).
  static constexpr TClaseEntidad Clase = claseDireccion;
  using TipoClase = TDireccion;

  TDireccion(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo);

  // A segment chained to the previous link of its group measures a dragged
  // length from that link's end node instead of its origin node.
  bool ExtremoPrevio = false;

  // While the angular array holds one record (lines, and links whose class
  // does not size it) every position reads and writes that record.
  virtual Real GetAngulo(int Posicion) const;
  virtual Real GetVelocidadAngular(int Posicion) const;
  virtual Real GetAceleracionAngular(int Posicion) const;
  virtual void SetAngulo(int Posicion, Real Valor);
  void SetVelocidadAngular(int Posicion, Real Valor) {
    EstadosDireccion[Indice(Posicion)].VelocidadAngular = Valor;
  }
  void SetAceleracionAngular(int Posicion, Real Valor) {
    EstadosDireccion[Indice(Posicion)].AceleracionAngular = Valor;
  }

  // Node of the entity's origin point.
  virtual TNodoArbol* GetNodoOrigen() const = 0;

  // e(angle) = (cos, sin) of the angle at a position. The group that found
  // the angle notes the unit vector it worked with (AnotarUnitario), and the
  // point the link carries is placed with it; otherwise it is computed.
  // Kept for one position and that very angle, so a changed angle never reads
  // an old vector.
  TVector GetUnitario(int Posicion) const;
  // Unitario is e(Angulo) to rounding, Angulo the angle stored at Posicion.
  void AnotarUnitario(int Posicion, Real Angulo, TVector Unitario) const;

protected:
  // The classes that keep angles per position size the array with this.
  void DimensionarEstadosDireccion(int N);
  std::size_t Indice(int Posicion) const {
    return EstadosDireccion.size() == 1 ? 0 : static_cast<std::size_t>(Posicion);
  }
  std::vector<TEstadoDireccion> EstadosDireccion;

private:
  mutable int PosicionUnitario = -1;
  mutable Real AnguloUnitario = 0;
  mutable TVector Unitario{};
};

/*
 * Keeps the angle, angular velocity and angular acceleration of a direction per position, and
 * caches one unit vector for a single position and angle.
 */
#include "UnTDireccion.h"

#include <algorithm>

#include "UnDimensionExacta.h"

TDireccion::TDireccion(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo)
    : TEntidadMecanica(Owner, Numero, Nodo), EstadosDireccion(1) {
  AgregarClase(Clase);
}

Real TDireccion::GetAngulo(int Posicion) const {
  return EstadosDireccion[Indice(Posicion)].Angulo;
}
Real TDireccion::GetVelocidadAngular(int Posicion) const {
  return EstadosDireccion[Indice(Posicion)].VelocidadAngular;
}
Real TDireccion::GetAceleracionAngular(int Posicion) const {
  return EstadosDireccion[Indice(Posicion)].AceleracionAngular;
}
void TDireccion::SetAngulo(int Posicion, Real Valor) {
  EstadosDireccion[Indice(Posicion)].Angulo = Valor;
}

TVector TDireccion::GetUnitario(int Posicion) const {
  const Real a = GetAngulo(Posicion);
  // The cached vector is reused only for the same position and the exact same angle; any other
  // request recomputes it and replaces the cache.
  if (Posicion != PosicionUnitario || a != AnguloUnitario)
    AnotarUnitario(Posicion, a, VectorModuloAngulo(1, a));
  return Unitario;
}

void TDireccion::AnotarUnitario(int Posicion, Real Angulo, TVector Valor) const {
  PosicionUnitario = Posicion;
  AnguloUnitario = Angulo;
  Unitario = Valor;
}

void TDireccion::DimensionarEstadosDireccion(int N) {
  // An N of 0 or less still leaves one record, which sends every position to that record through
  // Indice.
  DimensionarExacto(EstadosDireccion, static_cast<std::size_t>(std::max(N, 1)));
}

#include "UnTDireccion.h"

#include <algorithm>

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

void TDireccion::DimensionarEstadosDireccion(int N) {
  EstadosDireccion.resize(static_cast<std::size_t>(std::max(N, 1)));
}

/*
 * Builds the moving spring dyad through the container as type 31 and reaches its spring as the
 * dyad's element. A new spring's rest length is set to the distance between its two points at
 * position 0.
 */
#include "UnTDiadaMuelleMovil.h"

#include "UnContenedorEntidades.h"
#include "UnTMuelle.h"
#include "UnTPunto.h"

TMecanismo* TDiadaMuelleMovil::Crear(TContenedorEntidades& Contenedor, int Numero,
                                     TNodoArbol* Nodo) {
  return Contenedor.Crear<TDiadaMuelleMovil>(Numero, Nodo);
}

int TDiadaMuelleMovil::GetTipoEntidad() const {
  return 31;
}

std::string TDiadaMuelleMovil::GetNombreTipo() const {
  return "Muelle Móvil";
}

TMuelle* TDiadaMuelleMovil::GetMuelle() const {
  return static_cast<TMuelle*>(GetElemento());
}

void TDiadaMuelleMovil::AsignarGeometriaPorDefecto() {
  const TPunto* A = PuntoDe(NodosPunto[0]);
  const TPunto* B = PuntoDe(NodosPunto[1]);
  TMuelle* K = GetMuelle();
  // If either point or the spring is missing, nothing is assigned and the rest length keeps its
  // earlier value.
  if (A && B && K) K->LongitudReposo = DistanciaPuntos(A->GetPosicion(0), B->GetPosicion(0));
}

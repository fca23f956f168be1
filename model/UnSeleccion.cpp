#include "UnSeleccion.h"

#include "UnCodigoEntidad.h"
#include "UnModoManipulacion.h"
#include "UnTArbolMecanismo.h"
#include "UnTEntidad.h"

namespace {
constexpr int EstadoNormal = 0;
constexpr int EstadoCandidato = 1;
constexpr int EstadoSeleccionado = 2;

// An eccentric end point is picked only where it stands: a point that cannot
// be put together at position 0 has nowhere to be shown or dragged.
bool MontableEnPosicionCero(const TEntidad* Entidad) {
  return Entidad && Entidad->GetNumeroPosiciones() > 0 && Entidad->GetPosicionValida(0) &&
         !Entidad->GetBloqueada(0);
}
}  // namespace

bool NodoSeleccionable(const TNodoArbol* Nodo, std::uint8_t Modo) {
  if (!Nodo) return true;
  // While an element is added, the picks go to the element, not to the selection.
  if (Modo == ManipulacionAgregar) return false;
  const int Codigo = Nodo->GetCodigo();
  if (EsCodigoReferencia(Codigo) || Codigo == codigoExcentricidad) return false;
  if (Codigo == codigoPuntoExtremoExcentricidad) return MontableEnPosicionCero(Nodo->GetDatos());
  return true;
}

void CambiarEstadoSeleccion(TNodoArbol* Anterior, TNodoArbol* Nuevo) {
  SetEstadoNodo(EstadoNormal, Anterior);
  SetEstadoNodo(EstadoSeleccionado, Nuevo);
}

bool NodoEnlazable(const TNodoArbol* Nodo) {
  if (!Nodo || !Nodo->GetDatos()) return false;
  const int Codigo = Nodo->GetCodigo();
  const bool Elegible = Codigo == codigoBarra || Codigo == codigoExcentricidad ||
                        EnIntervalo(Codigo, codigoRecta, codigoPuntoExtremoExcentricidad) ||
                        EnIntervalo(Codigo, codigoPuntoAsociado, codigoAmortiguador);
  return Elegible && Nodo->GetDatos()->GetEstado() == EstadoCandidato;
}

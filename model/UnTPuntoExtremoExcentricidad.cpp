/*
 * Finds an eccentric end point's relations from its place in the mechanism tree. Its base point is
 * reached by walking back through previous sibling nodes past other eccentric ends, and its
 * eccentricity is the first child of the node just before it. The base point gives both the name
 * and the numbering counter, so Numerar needs the tree already built. While the eccentricity
 * reports null, the end point passes its state to the previous node and hides its own label.
 */
#include "UnTPuntoExtremoExcentricidad.h"

#include "UnCodigoEntidad.h"
#include "UnTArbolMecanismo.h"
#include "UnTEslabon.h"

TPuntoExtremoExcentricidad::TPuntoExtremoExcentricidad(TContenedorEntidades* Owner, int Numero,
                                                       TNodoArbol* Nodo)
    : TPuntoExtremo(Owner, Numero, Nodo) {}

// The result is kept in the mutable NodoPuntoBase. For siblings P, E1, E2, where E1 and E2 are
// eccentric ends, E2 asks E1, which returns P, and both cache P. When the previous node is not an
// eccentric end, that node is the base itself, or nullptr when there is none.
TNodoArbol* TPuntoExtremoExcentricidad::GetNodoPuntoBase() const {
  if (NodoPuntoBase) return NodoPuntoBase;
  TNodoArbol* N = Nodo ? Nodo->GetAnteriorHermano() : nullptr;
  const auto* Previo = N && N->GetCodigo() == codigoPuntoExtremoExcentricidad
                           ? static_cast<const TPuntoExtremoExcentricidad*>(N->GetDatos())
                           : nullptr;
  NodoPuntoBase = Previo ? Previo->GetNodoPuntoBase() : N;
  return NodoPuntoBase;
}

TPuntoExtremo* TPuntoExtremoExcentricidad::GetPuntoBase() const {
  const TNodoArbol* N = GetNodoPuntoBase();
  return N ? Como<TPuntoExtremo>(N->GetDatos()) : nullptr;
}

TEslabon* TPuntoExtremoExcentricidad::GetExcentricidad() const {
  const TNodoArbol* N = GetNodoPortador();
  return N ? Como<TEslabon>(N->GetDatos()) : nullptr;
}

void TPuntoExtremoExcentricidad::Numerar() {
  // A nonzero number is kept, so a second initialisation takes nothing more from the base's
  // counter; without a base the number stays 0.
  if (Numero != 0) return;
  if (TPuntoExtremo* Base = GetPuntoBase()) Numero = ++Base->NumeroExcentricos;
}

void TPuntoExtremoExcentricidad::SetEstado(int Valor) {
  TPuntoExtremo::SetEstado(Valor);
  const TEslabon* Excentricidad = GetExcentricidad();
  if (!Excentricidad || !Excentricidad->GetNula()) return;
  // Only the immediately previous sibling is updated, and it may be another eccentric end rather
  // than the first real point.
  const TNodoArbol* Previo = Nodo ? Nodo->GetAnteriorHermano() : nullptr;
  if (Previo && Previo->GetDatos()) Previo->GetDatos()->SetEstado(Valor);
}

int TPuntoExtremoExcentricidad::GetTipoEntidad() const {
  return 9;
}

std::string TPuntoExtremoExcentricidad::GetNombre() const {
  // The base may be a support (the slider joint of a third inversion).
  const TNodoArbol* N = GetNodoPuntoBase();
  const TPunto* Base = N ? Como<TPunto>(N->GetDatos()) : nullptr;
  std::string Nombre = Base ? Base->GetNombre() : std::string();
  // Numero 2 on base B gives B''; zero or a negative number adds no apostrophe.
  Nombre.append(static_cast<std::size_t>(Numero > 0 ? Numero : 0), '\'');
  return Nombre;
}

int TPuntoExtremoExcentricidad::GetIndice() const {
  return Numero;
}

void TPuntoExtremoExcentricidad::DibujarNombre(TLienzo& Lienzo, int Posicion, TColores Color) {
  const TEslabon* Excentricidad = GetExcentricidad();
  if (Excentricidad && !Excentricidad->GetNula())
    TPuntoExtremo::DibujarNombre(Lienzo, Posicion, Color);
}

TNodoArbol* TPuntoExtremoExcentricidad::GetNodoPortador() const {
  const TNodoArbol* Previo = Nodo ? Nodo->GetAnteriorHermano() : nullptr;
  return Previo ? Previo->GetPrimerHijo() : nullptr;
}

void TPuntoExtremoExcentricidad::OlvidarEntidad(TEntidad* Entidad) {
  TPuntoExtremo::OlvidarEntidad(Entidad);
  // Clears the cache so the next GetNodoPuntoBase searches again instead of returning a node whose
  // entity is being forgotten.
  if (NodoPuntoBase && NodoPuntoBase->GetDatos() == Entidad) NodoPuntoBase = nullptr;
}

/*
 * Holds what every dyad shares: finding its attached entities, naming, saving, collecting
 * dependencies, and the motor hooks that a dyad leaves empty. An attached entity is found as the
 * data of the back-reference node's parent. The destructor clears the nodes' pointer to the dyad,
 * and OlvidarEntidad clears the dyad's pointer to a node. InicializarEstructura decides whether a
 * fixed dyad is motorisable from what attachment A hangs on.
 */
#include "UnTDiada.h"

#include "UnAccesoCanvas.h"
#include "UnCodigoEntidad.h"
#include "UnNombres.h"
#include "UnParametrosPizarra.h"
#include "UnTArbolMecanismo.h"
#include "UnTEslabon.h"
#include "UnTFicheroDatos.h"
#include "UnTPunto.h"
#include "UnTPuntoFijo.h"

namespace {

// A null node or a node without a parent gives nullptr, so a missing attachment reads as no
// entity.
TEntidad* EntidadEnlace(const TNodoArbol* Referencia) {
  const TNodoArbol* Padre = Referencia ? Referencia->GetPadre() : nullptr;
  return Padre ? Padre->GetDatos() : nullptr;
}

}  // namespace

TDiada::TDiada(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo)
    : TMecanismo(Owner, Numero, Nodo) {}

TDiada::~TDiada() {
  // A node whose data already holds something other than this dyad is left as it is.
  for (TNodoArbol* N : {NodoEnlaceA, NodoEnlaceB})
    if (N && N->GetDatos() == this) N->SetDatos(nullptr);
}

TEntidad* TDiada::GetEntidadEnlaceA() const {
  return EntidadEnlace(NodoEnlaceA);
}

TEntidad* TDiada::GetEntidadEnlaceB() const {
  return EntidadEnlace(NodoEnlaceB);
}

void TDiada::EscribirDatos(TFicheroDatos& Fichero) const {
  TMecanismo::EscribirDatos(Fichero);
  if (const TEntidad* A = GetEntidadEnlaceA())
    Fichero.EscribirTexto("Enlace(A)", A->GetNombreCompleto());
  if (const TEntidad* B = GetEntidadEnlaceB())
    Fichero.EscribirTexto("Enlace(B)", B->GetNombreCompleto());
}

std::string TDiada::GetNombre() const {
  return NombreNumeroGrupo(GetIndice());
}

std::string TDiada::GetNombreCompleto() const {
  return GetNombreTipo() + " " + GetNombre();
}

void TDiada::Recolectar(TListaEntidad& Lista) {
  // The flag is set before recursing, so a path that leads back to this dyad through its
  // attachments stops here.
  if (Recolectada) return;
  Recolectada = true;
  TEntidad* A = GetEntidadEnlaceA();
  TEntidad* B = GetEntidadEnlaceB();
  // Levels are compared only when both attachments exist. With equal levels, or with one missing,
  // A goes first.
  if (A && B && NodoEnlaceA->GetNivel() < NodoEnlaceB->GetNivel()) {
    B->Recolectar(Lista);
    A->Recolectar(Lista);
  } else {
    if (A) A->Recolectar(Lista);
    if (B) B->Recolectar(Lista);
  }
  // The dyad is appended after everything it hangs on.
  AgregarSinRepetir<TEntidad>(Lista, this);
}

void TDiada::OlvidarEntidad(TEntidad* Entidad) {
  TMecanismo::OlvidarEntidad(Entidad);
  // The back-reference goes with the attached entity's node.
  if (Entidad && GetEntidadEnlaceA() == Entidad) NodoEnlaceA = nullptr;
  if (Entidad && GetEntidadEnlaceB() == Entidad) NodoEnlaceB = nullptr;
}

void TDiada::MarcarEslabonMotor(int, TNodoArbol*, bool, bool) {}
void TDiada::EquilibrarEslabonMotor(int, TNodoArbol*) {}

// Returns true without solving anything.
bool TDiada::ResolverCinematicaInversa(int, TNodoArbol*, bool, bool) {
  return true;
}

void TDiada::ResolverFuerzasInversa(int, TNodoArbol*) {}

void TDiada::InicializarEstructura() {
  LocalizarNodos();
  // Reset first, so only a fixed dyad with an attachment A can end up motorisable.
  Motorizable = false;
  if (!Nodo || !EsCodigoDiadaFija(Nodo->GetCodigo()) || !NodoEnlaceA) return;
  // Q is the attached entity's node. An associated point passes on its carrier link's flag;
  // anything else passes on the flag of the mechanism at the root of Q's tree.
  TNodoArbol* Q = NodoEnlaceA->GetPadre();
  if (!Q) return;
  if (Q->GetCodigo() == codigoPuntoAsociado) {
    const auto* P = dynamic_cast<const TPunto*>(Q->GetDatos());
    const TEslabon* Portador = P ? P->GetPortador() : nullptr;
    Motorizable = Portador && Portador->Motorizable;
  } else {
    const TNodoArbol* Raiz = NodoRaiz(Q);
    const auto* Grupo = Raiz ? dynamic_cast<const TMecanismo*>(Raiz->GetDatos()) : nullptr;
    Motorizable = Grupo && Grupo->Motorizable;
  }
}

void TDiada::DibujarVectorReferencia(TLienzo& Lienzo, int Posicion, TColores Color) {
  const TPunto* Raiz = PuntoReferenciaMecanismo();
  const TPunto* Propio = PuntoDe(GetNodoReferencia());
  // Nothing is drawn unless both reference points exist.
  if (!Raiz || !Propio) return;
  DibujarVectorMatematico(
      Lienzo, MundoAPixel(Raiz->GetPosicion(Posicion)), MundoAPixel(Propio->GetPosicion(Posicion)),
      Color,
      TxtMatematico(4, "r", Propio->GetNombre() + "," + Raiz->GetNombre(), EstiloNegrita, ""));
}

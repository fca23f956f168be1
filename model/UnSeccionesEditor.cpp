/*
 * Builds the ordered list of tree nodes the property editor shows for one node. Visitar dispatches
 * on the kind code. Plain entities add themselves. Groups go through VisitarGrupo, which walks a
 * fixed recipe of parts and hands each part back to Visitar, so a part adds its own extras. Guide
 * lines and their origins are reached through the slider or link visited just before them.
 * NodoDeslizaderaGrupo finds a group's slider both for the recipes and for outside callers.
 */
#include "UnSeccionesEditor.h"

#include <initializer_list>

#include "UnCodigoEntidad.h"
#include "UnTArbolMecanismo.h"
#include "UnTEslabon.h"
#include "UnTMecBielaManivela.h"
#include "UnTMecanismo.h"
#include "UnTMecanismoGuia.h"

namespace {

// nullptr for a nil node or for data that is not a TMecanismo, so a group node whose data is
// missing adds no sections.
const TMecanismo* Grupo(const TNodoArbol* Nodo) {
  return Nodo ? Como<TMecanismo>(Nodo->GetDatos()) : nullptr;
}

// The parts a group visits after its own section (or instead of it).
enum TParte { Punto, Eslabon, Deslizadera, RectaDeslizadera, OrigenRecta, RectaEslabon };
// Indice matters only for Punto and Eslabon; the other parts find their node from the group or
// from the previous part and keep the default 0.
struct TVisita {
  TParte Parte;
  int Indice = 0;
};

// Declared ahead because Visitar and VisitarGrupo call each other.
void Visitar(TNodoArbol* Nodo, std::vector<TNodoArbol*>& Secciones);

// A slider's guide line (links answer it), and a line's origin point.
TNodoArbol* RectaDe(const TNodoArbol* Nodo) {
  const TEslabon* E = Nodo ? Como<TEslabon>(Nodo->GetDatos()) : nullptr;
  return E ? E->GetNodoRecta() : nullptr;
}
TNodoArbol* OrigenDe(const TNodoArbol* Nodo) {
  const TDireccion* D = Nodo ? Como<TDireccion>(Nodo->GetDatos()) : nullptr;
  return D ? D->GetNodoOrigen() : nullptr;
}

// Propia false leaves the group node itself out, and its parts are listed alone.
void VisitarGrupo(TNodoArbol* Nodo, bool Propia, std::initializer_list<TVisita> Visitas,
                  std::vector<TNodoArbol*>& Secciones) {
  const TMecanismo* M = Grupo(Nodo);
  if (!M) return;
  if (Propia) Secciones.push_back(Nodo);
  // The last slider or link visited, whose guide line and its origin follow.
  TNodoArbol* Anterior = nullptr;
  for (const TVisita& V : Visitas) {
    TNodoArbol* N = nullptr;
    switch (V.Parte) {
      case Punto: N = M->GetNodoPunto(V.Indice); break;
      case Eslabon: N = M->GetNodoEslabon(V.Indice); break;
      case Deslizadera: N = NodoDeslizaderaGrupo(Nodo); break;
      case RectaDeslizadera:
      // Both kinds take the guide line of the last slider or link visited; if that part was
      // missing (Anterior nullptr) the line is skipped too.
      case RectaEslabon: N = RectaDe(Anterior); break;
      case OrigenRecta: N = OrigenDe(Anterior); break;
    }
    // A missing part also sets Anterior to nullptr, which drops the line and origin that follow
    // it. OrigenRecta leaves Anterior on the line, so a later RectaEslabon still reads from a
    // link.
    if (V.Parte != OrigenRecta) Anterior = N;
    // Going back through Visitar lets a chained link add its previous link, and a fixed slider add
    // its parent.
    if (N) Visitar(N, Secciones);
  }
}

void VisitarEslabon(TNodoArbol* Nodo, std::vector<TNodoArbol*>& Secciones) {
  Secciones.push_back(Nodo);
  const TEslabon* E = Como<TEslabon>(Nodo->GetDatos());
  // Only a link flagged EncadenadoPrevio adds a second section, and only when the previous link
  // exists and is not null (GetNula).
  if (!E || !E->EncadenadoPrevio) return;
  TNodoArbol* Previo = NodoEslabonPrevio(*E);
  const TEslabon* P = Previo ? Como<TEslabon>(Previo->GetDatos()) : nullptr;
  if (P && !P->GetNula()) Secciones.push_back(Previo);
}

void Visitar(TNodoArbol* Nodo, std::vector<TNodoArbol*>& Secciones) {
  // Nodes without an entity add nothing, so callers may pass nodes of groups that are half built.
  if (!Nodo || !Nodo->GetDatos()) return;
  switch (Nodo->GetCodigo()) {
    case codigoBarra:
    case codigoDeslizaderaMovil:
      VisitarEslabon(Nodo, Secciones);
      break;
    case codigoRecta:
    case codigoApoyoDeslizante:
    case codigoPuntoFijo:
    case codigoApoyo:
    case codigoPuntoExtremo:
    case codigoPuntoExtremoExcentricidad:
    case codigoPuntoAsociado:
    case codigoMuelle:
    case codigoAmortiguador:
      Secciones.push_back(Nodo);
      break;
    case codigoDeslizaderaFija:
      Secciones.push_back(Nodo);
      // A fixed slider is followed by the node it hangs from, when that node has an entity.
      if (Nodo->GetPadre() && Nodo->GetPadre()->GetDatos()) Secciones.push_back(Nodo->GetPadre());
      break;
    case codigoMec4Barras:
      // Sections for a four-bar: the group, point 0, links 0, 1 and 2, then point 2, each link
      // possibly followed by its previous link.
      VisitarGrupo(Nodo, true, {{Punto, 0}, {Eslabon, 0}, {Eslabon, 1}, {Eslabon, 2}, {Punto, 2}},
                   Secciones);
      break;
    case codigoMecBielaManivela:
      VisitarGrupo(Nodo, true,
                   {{Punto, 0}, {Eslabon, 0}, {Eslabon, 1}, {Deslizadera}, {RectaDeslizadera},
                    {OrigenRecta}},
                   Secciones);
      break;
    case codigoMecDeslizadera:
      VisitarGrupo(Nodo, true, {{Punto, 0}, {Eslabon, 0}, {Deslizadera}, {Punto, 2}, {Eslabon, 3}},
                   Secciones);
      break;
    case codigoMecInversion3:
      VisitarGrupo(Nodo, true, {{Punto, 0}, {Eslabon, 0}, {Eslabon, 2}, {Punto, 3}, {Deslizadera}},
                   Secciones);
      break;
    case codigoMecInversion4:
      VisitarGrupo(Nodo, true,
                   {{Punto, 0}, {Eslabon, 0}, {Eslabon, 1}, {Eslabon, 3}, {Punto, 3}, {Deslizadera}},
                   Secciones);
      break;
    case codigoMecDobleDeslizadera:
      // The double slider lists link 1, then its guide line and that line's origin, then link 2,
      // then link 4 with link 4's guide line and origin.
      VisitarGrupo(Nodo, true,
                   {{Eslabon, 1}, {RectaEslabon}, {OrigenRecta}, {Eslabon, 2}, {Eslabon, 4},
                    {RectaEslabon}, {OrigenRecta}},
                   Secciones);
      break;
    case codigoDiada4BarrasFija:
      VisitarGrupo(Nodo, true, {{Eslabon, 0}, {Eslabon, 1}, {Punto, 1}}, Secciones);
      break;
    case codigoDiada4BarrasMovil:
      VisitarGrupo(Nodo, true, {{Eslabon, 0}, {Eslabon, 1}}, Secciones);
      break;
    case codigoDiadaBielaDeslizanteFija:
      VisitarGrupo(Nodo, true, {{Punto, 0}, {Eslabon, 0}, {Deslizadera}}, Secciones);
      break;
    case codigoDiadaBielaManivelaFija:
      VisitarGrupo(Nodo, true, {{Eslabon, 0}, {Deslizadera}, {RectaDeslizadera}, {OrigenRecta}},
                   Secciones);
      break;
    case codigoDiadaBielaManivelaMovil:
      VisitarGrupo(Nodo, true, {{Eslabon, 0}, {Deslizadera}}, Secciones);
      break;
    case codigoDiadaDeslizaderaFija:
      VisitarGrupo(Nodo, true, {{Deslizadera}, {Punto, 1}, {Eslabon, 3}}, Secciones);
      break;
    case codigoDiadaInversion3Fija:
      VisitarGrupo(Nodo, true, {{Eslabon, 1}, {Deslizadera}, {Punto, 2}}, Secciones);
      break;
    case codigoDiadaDeslizaderaInversion3Movil:
      VisitarGrupo(Nodo, true, {{Eslabon, 1}, {Deslizadera}}, Secciones);
      break;
    case codigoDiadaInversion4Fija:
      VisitarGrupo(Nodo, true, {{Eslabon, 0}, {Eslabon, 2}, {Punto, 1}, {Deslizadera}}, Secciones);
      break;
    case codigoDiadaInversion4Movil:
      VisitarGrupo(Nodo, true, {{Eslabon, 0}, {Eslabon, 2}, {Deslizadera}}, Secciones);
      break;
    case codigoDiadaMuelleFija:
    case codigoDiadaAmortiguadorFija:
      // Spring and damper dyads pass Propia false: only point 1 (in the fixed form) and link 0 are
      // shown, never the dyad node.
      VisitarGrupo(Nodo, false, {{Punto, 1}, {Eslabon, 0}}, Secciones);
      break;
    case codigoDiadaMuelleMovil:
    case codigoDiadaAmortiguadorMovil:
      VisitarGrupo(Nodo, false, {{Eslabon, 0}}, Secciones);
      break;
    default:
      break;
  }
}

}  // namespace

void RecolectarSecciones(TNodoArbol* Nodo, std::vector<TNodoArbol*>& Secciones) {
  Visitar(Nodo, Secciones);
}

// The node's code picks the getter. Full mechanisms ask their own class for the slider. Dyads keep
// it in a fixed link slot: 2 for the slider-crank kinds, 1 for the fixed guide, 3 for inversion 3
// and 4 for inversion 4.
TNodoArbol* NodoDeslizaderaGrupo(const TNodoArbol* NodoGrupo) {
  const TMecanismo* M = Grupo(NodoGrupo);
  if (!M) return nullptr;
  // The node's code names the group's class.
  switch (NodoGrupo->GetCodigo()) {
    case codigoMecBielaManivela:
      // The cast is valid only because each of these codes is given to a node holding that class.
      return static_cast<const TMecBielaManivela*>(M)->GetNodoDeslizadera();
    case codigoMecDeslizadera:
    case codigoMecInversion3:
    case codigoMecInversion4:
      return static_cast<const TMecanismoGuia*>(M)->GetNodoDeslizadera();
    case codigoDiadaBielaDeslizanteFija:
    case codigoDiadaBielaManivelaFija:
    case codigoDiadaBielaManivelaMovil:
      return M->GetNodoEslabon(2);
    case codigoDiadaDeslizaderaFija:
      return M->GetNodoEslabon(1);
    case codigoDiadaInversion3Fija:
    case codigoDiadaDeslizaderaInversion3Movil:
      return M->GetNodoEslabon(3);
    case codigoDiadaInversion4Fija:
    case codigoDiadaInversion4Movil:
      return M->GetNodoEslabon(4);
    default:
      return nullptr;
  }
}

#include "UnIndiceNombres.h"

#include <algorithm>

#include "UnTArbolMecanismo.h"
#include "UnTEntidad.h"

namespace {

// The entity of a node that is that entity's own node, else nullptr.
const TEntidad* EntidadPropia(const TNodoArbol* N) {
  const TEntidad* E = N->GetDatos();
  return E && E->GetNodo() == N ? E : nullptr;
}

// The node after N's subtree in tree order; nullptr when the subtree ends the tree.
TNodoArbol* TrasSubarbol(const TNodoArbol* N) {
  for (; N; N = N->GetPadre())
    if (TNodoArbol* S = N->GetSiguienteHermano()) return S;
  return nullptr;
}

// Whether A comes before B in tree order.
bool Precede(const TNodoArbol* A, const TNodoArbol* B) {
  if (A == B) return false;
  std::vector<const TNodoArbol*> CadenaA;
  std::vector<const TNodoArbol*> CadenaB;
  for (const TNodoArbol* N = A; N; N = N->GetPadre()) CadenaA.push_back(N);
  for (const TNodoArbol* N = B; N; N = N->GetPadre()) CadenaB.push_back(N);
  auto a = CadenaA.rbegin();
  auto b = CadenaB.rbegin();
  while (a != CadenaA.rend() && b != CadenaB.rend() && *a == *b) {
    ++a;
    ++b;
  }
  if (a == CadenaA.rend()) return true;  // A is an ancestor of B
  if (b == CadenaB.rend()) return false;
  // Siblings: A's side first when B's follows it.
  for (const TNodoArbol* N = (*a)->GetSiguienteHermano(); N; N = N->GetSiguienteHermano())
    if (N == *b) return true;
  return false;
}

}  // namespace

TIndiceNombres::TIndiceNombres(const TArbolMecanismo& Arbol) {
  for (TNodoArbol* N = Arbol.GetPrimero(); N; N = N->GetSiguiente()) AgregarNodo(N, true);
}

void TIndiceNombres::Agregar(TNodoArbol* Nodo) {
  if (!Nodo) return;
  TNodoArbol* Fin = TrasSubarbol(Nodo);
  for (TNodoArbol* N = Nodo; N && N != Fin; N = N->GetSiguiente()) AgregarNodo(N, !Fin);
}

void TIndiceNombres::AgregarNodo(TNodoArbol* Nodo, bool AlFinal) {
  const TEntidad* E = EntidadPropia(Nodo);
  if (!E) return;
  std::vector<TNodoArbol*>& Nodos = nodos[E->GetNombreCompleto()];
  if (AlFinal || Nodos.empty())
    Nodos.push_back(Nodo);
  else
    Nodos.insert(std::upper_bound(Nodos.begin(), Nodos.end(), Nodo, Precede), Nodo);
}

bool TIndiceNombres::Buscar(const std::string& Nombre, TNodoArbol*& Nodo, int Ocurrencia) const {
  if (const auto i = nodos.find(Nombre); i != nodos.end()) {
    for (TNodoArbol* N : i->second) {
      // A node that changed entity or name since is no longer one of the name.
      const TEntidad* E = EntidadPropia(N);
      if (!E || E->GetNombreCompleto() != Nombre || --Ocurrencia > 0) continue;
      Nodo = N;
      return true;
    }
  }
  Nodo = nullptr;
  return false;
}

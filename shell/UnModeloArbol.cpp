/*
 * Maps the core tree onto Qt's item model. Each index carries its node as internal pointer, its
 * row is the node's GetIndice, and parent() follows GetPadre. As the tree's listener, the model
 * turns notifications into begin/end calls. The reiniciando and insertando flags make every end
 * match exactly one begin.
 */
#include "UnModeloArbol.h"

#include <QString>

#include "UnImagenesArbol.h"
#include "UnTEntidad.h"

TModeloArbol::TModeloArbol(TArbolMecanismo& Arbol, QObject* Padre)
    : QAbstractItemModel(Padre), arbol(&Arbol) {
  // The destructor unregisters only while this model is still the listener, so a later listener is
  // not cleared.
  arbol->SetOyente(this);
}

TModeloArbol::~TModeloArbol() {
  if (arbol && arbol->GetOyente() == this) arbol->SetOyente(nullptr);
}

// A reset is begun only if none is open, so exactly one end follows. With arbol null, rowCount is
// 0 from then on.
void TModeloArbol::OlvidarArbol() {
  if (!reiniciando) beginResetModel();
  arbol = nullptr;
  reiniciando = false;
  insertando = false;
  endResetModel();
}

QModelIndex TModeloArbol::Indice(TNodoArbol* N) const {
  return N ? createIndex(N->GetIndice(), 0, N) : QModelIndex();
}

TNodoArbol* TModeloArbol::Nodo(const QModelIndex& I) {
  return I.isValid() ? static_cast<TNodoArbol*>(I.internalPointer()) : nullptr;
}

QModelIndex TModeloArbol::index(int Fila, int Columna, const QModelIndex& Padre) const {
  if (Columna != 0 || Fila < 0) return {};
  TNodoArbol* P = Nodo(Padre);
  // Top-level rows are the tree's roots.
  TNodoArbol* N = P ? P->GetHijo(Fila) : arbol ? arbol->GetRaiz(Fila) : nullptr;
  return N ? createIndex(Fila, 0, N) : QModelIndex();
}

QModelIndex TModeloArbol::parent(const QModelIndex& I) const {
  const TNodoArbol* N = Nodo(I);
  return N ? Indice(N->GetPadre()) : QModelIndex();
}

int TModeloArbol::rowCount(const QModelIndex& Padre) const {
  if (Padre.column() > 0) return 0;
  const TNodoArbol* P = Nodo(Padre);
  return P ? P->GetNumeroHijos() : arbol ? arbol->GetNumeroRaices() : 0;
}

int TModeloArbol::columnCount(const QModelIndex&) const {
  return 1;
}

QVariant TModeloArbol::data(const QModelIndex& I, int Rol) const {
  const TNodoArbol* N = Nodo(I);
  if (!N) return {};
  switch (Rol) {
    case Qt::DisplayRole: {
      const TEntidad* E = N->GetDatos();
      return E ? QString::fromStdString(E->GetNombreCompleto()) : QString();
    }
    case Qt::DecorationRole:
      return IconoArbol(N->GetIndiceImagen());
    case RolEstado:
      return N->GetIndiceEstado();
    default:
      return {};
  }
}

Qt::ItemFlags TModeloArbol::flags(const QModelIndex& I) const {
  return I.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void TModeloArbol::ComenzarReinicio() {
  if (reiniciando) return;
  reiniciando = true;
  beginResetModel();
}

void TModeloArbol::TerminarReinicio() {
  if (!reiniciando) return;
  endResetModel();
  reiniciando = false;
  // The callback runs after the flag is cleared, so Reiniciando() is already false inside it.
  if (AlReiniciar) AlReiniciar();
}

// Inside an update, the first insertion starts a reset. Later insertions and changes are ignored
// until TerminarReinicio.
void TModeloArbol::NodoAInsertar(TNodoArbol* Padre, int Fila) {
  if (reiniciando) return;
  if (arbol && arbol->EnActualizacion()) {
    ComenzarReinicio();
    return;
  }
  beginInsertRows(Indice(Padre), Fila, Fila);
  insertando = true;
}

void TModeloArbol::NodoInsertado(TNodoArbol*) {
  // An insertion taken up by a reset has no open begin, so no endInsertRows is sent.
  if (!insertando) return;
  insertando = false;
  endInsertRows();
}

void TModeloArbol::NodoAEliminar(TNodoArbol*) {
  ComenzarReinicio();
}

void TModeloArbol::NodoEliminado(TNodoArbol*, int) {
  // Inside an update the reset lasts until the update ends.
  if (!arbol || !arbol->EnActualizacion()) TerminarReinicio();
}

void TModeloArbol::NodoCambiado(TNodoArbol* N) {
  if (reiniciando) return;
  if (arbol && arbol->EnActualizacion()) {
    ComenzarReinicio();
    return;
  }
  // Outside an update, a change repaints only that node's row.
  const QModelIndex I = Indice(N);
  emit dataChanged(I, I);
}

void TModeloArbol::ActualizacionTerminada() {
  TerminarReinicio();
}

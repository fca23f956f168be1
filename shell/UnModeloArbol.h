#pragma once
// The item model of the mechanism tree that the tree panel's view shows: one
// row per core node, its entity's full name, its kind icon and its state icon.
// It listens to the core tree. A tree update (ComenzarActualizacion ...
// TerminarActualizacion) and every deletion become one model reset; a single
// insertion outside an update becomes an inserted row. No begin/end pair nests.
#include <QAbstractItemModel>
#include <functional>

#include "UnTArbolMecanismo.h"

class TModeloArbol final : public QAbstractItemModel, public TOyenteArbol {
  Q_OBJECT

public:
  // The state icon index of a node (0 none, 1 assembled, 2 not).
  static constexpr int RolEstado = Qt::UserRole + 1;

  // Becomes the tree's listener while it lives.
  explicit TModeloArbol(TArbolMecanismo& Arbol, QObject* Padre = nullptr);
  ~TModeloArbol() override;

  // The tree went first: the model shows nothing from now on.
  void OlvidarArbol();
  // The index of a node (invalid for nullptr) and the node of an index.
  QModelIndex Indice(TNodoArbol* Nodo) const;
  static TNodoArbol* Nodo(const QModelIndex& Indice);
  // Between a reset's begin and its end.
  bool Reiniciando() const { return reiniciando; }

  // Runs after every reset has ended (the view expands and selects again).
  std::function<void()> AlReiniciar;

  QModelIndex index(int Fila, int Columna, const QModelIndex& Padre = {}) const override;
  QModelIndex parent(const QModelIndex& Indice) const override;
  int rowCount(const QModelIndex& Padre = {}) const override;
  int columnCount(const QModelIndex& Padre = {}) const override;
  QVariant data(const QModelIndex& Indice, int Rol = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& Indice) const override;

  void NodoAInsertar(TNodoArbol* Padre, int Fila) override;
  void NodoInsertado(TNodoArbol* Nodo) override;
  void NodoAEliminar(TNodoArbol* Nodo) override;
  void NodoEliminado(TNodoArbol* Padre, int Fila) override;
  void NodoCambiado(TNodoArbol* Nodo) override;
  void ActualizacionTerminada() override;

private:
  void ComenzarReinicio();
  void TerminarReinicio();

  TArbolMecanismo* arbol;
  bool reiniciando = false;
  bool insertando = false;
};

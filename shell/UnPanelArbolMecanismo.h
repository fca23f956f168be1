#pragma once
// The tool window "Arbol del Mecanismo": it shows the mechanism tree, owns
// the selection of the current entity, which every press on the board and
// every editing command reads (and which changes only through the main
// window's CambiarSeleccion), and reacts to clicks and keys on the tree
// (selection, entity popup, property editor, attaching a pending dyad). Created hidden by
// the forms registry (slot frmPanelArbolMecanismo); it fills the main
// window's selection, "Cruzado" and tree-repaint hooks while it lives, and
// sees every node the tree frees before its entity goes.
#include <QPoint>
#include <functional>
#include <memory>

#include "UnVentanaHerramienta.h"

class TArbolMecanismo;
class TModeloArbol;
class TNodoArbol;
class TVistaArbol;

class TPanelArbolMecanismo final : public TVentanaHerramienta {
  Q_OBJECT

 public:
  explicit TPanelArbolMecanismo(QWidget* Padre = nullptr);
  ~TPanelArbolMecanismo() override;

  // The view of the main window's tree; its model (nullptr without a main window).
  TVistaArbol* ArbolMecanismo = nullptr;
  TModeloArbol* Modelo() const { return modelo.get(); }

  // The tree node of the selected entity; nullptr for none.
  TNodoArbol* NodoSeleccionado = nullptr;

  // The panel's part of a change of selection, which the main window's
  // CambiarSeleccion makes: Nodo is selected when the selection rule allows
  // it (NodoSeleccionable in the current manipulation mode), the states
  // follow, then ActualizarSeleccion. True when accepted.
  bool SeleccionarNodo(TNodoArbol* Nodo);
  // The view shows the selection; the property editor takes the selected
  // node; the instantaneous results, when visible, show the current position again.
  void ActualizarSeleccion();
  // NodoSeleccionado in the Editor, Síntesis and Función views; nullptr in
  // Ciclo, Diagramas and Polígonos, so that nothing is edited there.
  TNodoArbol* GetNodoSeleccionado() const;

  // Whether the view's selection may move to Nodo (what SeleccionarNodo takes).
  bool ArbolMecanismoChanging(TNodoArbol* Nodo) const;
  // The view's current node moved, by a click or a key: the main window
  // selects it.
  void ArbolMecanismoChange(TNodoArbol* Nodo);
  // A press on the view; Nodo is the node under the pointer (nullptr for
  // none), selected through the main window when it is not yet.
  void ArbolMecanismoMouseDown(Qt::MouseButton Boton, TNodoArbol* Nodo, QPoint Global);
  // The property editor opens on the selected non-reference node (Editor, Síntesis).
  void ArbolMecanismoDblClick();

  // The first node of the tree; nullptr for an empty tree.
  TNodoArbol* GetPrimerNodo() const;

  // The property editor's SetNodo; empty until the editor fills it.
  std::function<void(TNodoArbol* Nodo)> EditorSetNodo;
  // The tree is about to free Nodo: the property editor lets go of it as its
  // node and as the node of any section. Empty until the editor fills it.
  std::function<void(TNodoArbol* Nodo)> EditorNodoLiberado;

 private:
  // Runs for every node the tree frees, before the entity container's handler.
  void NodoLiberado(TNodoArbol* Nodo);
  // Nodo selected through the main window's one change of selection.
  void Elegir(TNodoArbol* Nodo);
  // The view's selection set from NodoSeleccionado, heard by nobody.
  void MostrarSeleccion();
  void Reiniciado();

  TArbolMecanismo* arbol = nullptr;
  std::unique_ptr<TModeloArbol> modelo;
  std::function<void(TNodoArbol*)> manejadorPrevio;
  bool sincronizando = false;
};

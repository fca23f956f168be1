#pragma once
// The tool window "Arbol del Mecanismo": it owns the selection of the
// current entity, which every press on the board and every editing command
// reads. Created hidden by the forms registry (slot frmPanelArbolMecanismo);
// it fills the main window's selection and "Cruzado" hooks while it lives.
#include <functional>

#include "UnVentanaHerramienta.h"

class TNodoArbol;

class TPanelArbolMecanismo final : public TVentanaHerramienta {
  Q_OBJECT

 public:
  explicit TPanelArbolMecanismo(QWidget* Padre = nullptr);
  ~TPanelArbolMecanismo() override;

  // The tree node of the selected entity; nullptr for none.
  TNodoArbol* NodoSeleccionado = nullptr;

  // Selects Nodo when the selection rule allows it (NodoSeleccionable in
  // the current manipulation mode): the states follow, then
  // ActualizarSeleccion. True when accepted.
  bool SeleccionarNodo(TNodoArbol* Nodo);
  // The property editor takes the selected node; the instantaneous results,
  // when visible, show the current position again.
  void ActualizarSeleccion();
  // NodoSeleccionado in the Editor, Síntesis and Función views; nullptr in
  // Ciclo, Diagramas and Polígonos, so that nothing is edited there.
  TNodoArbol* GetNodoSeleccionado() const;

  // The property editor's SetNodo; empty until the editor fills it.
  std::function<void(TNodoArbol* Nodo)> EditorSetNodo;
};

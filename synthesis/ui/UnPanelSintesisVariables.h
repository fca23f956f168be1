#pragma once
// "Variables de Síntesis": every design variable of the problem with its
// current value, fixed value and limits (SintesisVariables()), its box
// choosing fixed, manual or automatic limits. Created once and hidden; its
// close box hides it through the main window's visibility setter; centred on
// the screen the first time it shows.
#include "UnVentanaHerramienta.h"

class QPushButton;
class QShowEvent;
class QTreeView;
class TModeloSintesisVariables;

class TPanelSintesisVariables final : public TVentanaHerramienta {
  Q_OBJECT

 public:
  explicit TPanelSintesisVariables(QWidget* Padre = nullptr);

  // The rows counted again; the caption "N Variables de Síntesis".
  void Actualizar();
  // New synthesis: every record freed, then Actualizar.
  void Reiniciar();

  TModeloSintesisVariables* Modelo() const { return modelo; }

  // --- Controls (named as the program names them) ---
  QTreeView* VirtualStringTreeVariablesIndividuo = nullptr;
  // "ReInicializacion": the manual limits back to their kinds' defaults.
  QPushButton* Button1 = nullptr;
  // "Update".
  QPushButton* Button2 = nullptr;

 protected:
  void showEvent(QShowEvent* Evento) override;

 private:
  void CrearControles();

  TModeloSintesisVariables* modelo = nullptr;
  bool centrada = false;
};

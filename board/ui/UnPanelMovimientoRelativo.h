#pragma once
// The relative-motion panel "Movimiento Relativo", docked in the main
// window's button bar: the on switch, the choice of a reference link or a
// reference point, and the lists they come from. It shows and edits the
// relative-motion frame (MovimientoRelativo()), which the board mapping, the
// result getters and the vector drawers follow.
#include <QComboBox>
#include <QRadioButton>
#include <QToolButton>
#include <QWidget>
#include <functional>

class TMovimientoRelativo;

class TPanelMovimientoRelativo final : public QWidget {
  Q_OBJECT

public:
  explicit TPanelMovimientoRelativo(QWidget* Padre = nullptr);
  ~TPanelMovimientoRelativo() override;

  // --- Hooks, installed by the program ---
  // The main window's Refrescar: every event of the panel ends in it.
  std::function<void()> Refrescar;
  // Whether a mechanism is open; empty: none.
  std::function<bool()> MecanismoAbierto;

  // --- Controls ---
  QToolButton* BotonEstadoMovimientoRelativo = nullptr;
  QRadioButton* RadioButtonMovimientoRelativoEslabon = nullptr;  // tag 1
  QRadioButton* RadioButtonMovimientoRelativoPunto = nullptr;    // tag 2
  QComboBox* ComboBoxEslabonReferencia = nullptr;
  QComboBox* ComboBoxPuntoReferencia = nullptr;
  QComboBox* ComboBoxPuntoEslabonReferencia = nullptr;  // never shown
  QToolButton* BotonResetMovimientoRelativo = nullptr;  // hidden

  // "Fijo" and "Ninguno" selected (the lists keep the mechanism's links and
  // points), then Desactivar.
  void Inicializar();
  // Mode 0, not on, the controls refreshed.
  void Desactivar();
  // The frame's view flag from the main window's view; the panel (docked)
  // shown only in Editor and Ciclo; the toggle enabled with a mechanism open, the rest
  // while it is also on; each list shown in its mode only.
  void ActualizarControles();

private:
  TMovimientoRelativo& Movimiento() const;
  // The three lists from the frame's, with its selection.
  void RellenarListas();
  void Refresco();

  bool rellenando = false;
};

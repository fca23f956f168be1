#pragma once
// The board scales panel "Configuración Visualización Gráfica": a small
// stay-on-top tool window that shows and edits one view's framing in the
// board parameters (ParametrosPizarra()): the focus, the zoom and the four
// vector scales (the last five as percentages), and the framing flag. The
// tabs name the views offered; the boxes apply on Enter and when left.
// Nothing in the program opens it yet.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabBar>
#include <array>
#include <functional>
#include <string>

#include "UnEscalasPizarra.h"
#include "UnGanchoGuardado.h"
#include "UnVentanaHerramienta.h"

class TFiltroTeclaNumerica;

class TPanelEscalasPizarra final : public TVentanaHerramienta {
  Q_OBJECT

public:
  static constexpr int AnchoCliente = 377;  // pixels
  static constexpr int AltoCliente = 153;

  explicit TPanelEscalasPizarra(QWidget* Padre = nullptr);

  // The main window's Refrescar, installed by the program: every applied box
  // ends in it. Empty: nothing is redrawn.
  std::function<void()> Refrescar;
  // The program's modified mark, installed by the program: runs Cambio and
  // marks the mechanism when what its file stores changed. Empty: Cambio
  // only runs.
  TGanchoGuardado AplicarGuardado;

  // --- Controls ---
  QTabBar* SolapasVisualizacion = nullptr;
  QGroupBox* GrupoFoco = nullptr;     // "Posición del Foco"
  QLineEdit* EditFocoX = nullptr;     // tag 0
  QLineEdit* EditFocoY = nullptr;     // tag 1
  QLineEdit* EditZoom = nullptr;
  QGroupBox* GrupoEscalas = nullptr;  // "Escalas Gráficas"; the tags are TMagnitudEscala
  QLineEdit* EditEPos = nullptr;
  QLineEdit* EditEVel = nullptr;
  QLineEdit* EditEAcel = nullptr;
  QLineEdit* EditEFuerza = nullptr;
  QCheckBox* CheckBoxEncuadre = nullptr;  // "Encuadre Habilitado"

  // One tab per view offered (ObtenerTextoVistas); the selected one is kept
  // where it still exists.
  void CargarSolapasVisualizacion();
  // The view of the selected tab; Editor with none selected or an unknown caption.
  TVistaPizarra GetSolapa() const;
  // Every box from the parameters of GetSolapa's view, the check box from Encuadre.
  void ActualizaVCL();
  // The box's text applied to GetSolapa's view. An applied text becomes the
  // box's stored text and the board is refreshed; a text that is not a number
  // puts the stored text back, a zoom or scale not above 0 the current value,
  // both without a message (a message box raised as a box is left would move
  // the focus again).
  void AplicarCaja(TCajaEscalas Caja);
  QLineEdit* Caja(TCajaEscalas Caja) const { return cajas[static_cast<std::size_t>(Caja)]; }

protected:
  // FormShow: centred on the screen, the boxes filled.
  void showEvent(QShowEvent* Evento) override;
  // Entering a box stores its text; leaving an edited box applies it.
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
  QLineEdit* NuevaCaja(TCajaEscalas Caja, const char* Nombre);
  int IndiceCaja(const QObject* Objeto) const;

  std::array<QLineEdit*, NumeroCajasEscalas> cajas{};
  std::array<TFiltroTeclaNumerica*, NumeroCajasEscalas> filtros{};
  // The text of the box being edited when it was entered (Esc restores it).
  std::string textoEdicion;
};

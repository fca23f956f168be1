#pragma once
// The mechanisms toolbar: a borderless form docked in the main window's left
// panel (PanelBotoneras), shown in the no-mechanism state. Each button of its
// flat vertical toolbar starts one of the six basic mechanisms through the
// main window's CrearMecanismo; the hidden synthesis shortcut starts a
// four-bar with a coupler point in the Síntesis view. Created once by the
// forms registry, which owns it.
#include <QWidget>

class QToolBar;
class QToolButton;

class TBarraMecanismos final : public QWidget {
  Q_OBJECT

public:
  static constexpr int AnchoBoton = 47;  // pixels
  static constexpr int AltoBoton = 46;

  // FormCreate: docks into the main window when there is one and hides the shortcut.
  explicit TBarraMecanismos(QWidget* Padre = nullptr);
  ~TBarraMecanismos() override;

  // A four-bar, its link number 1 selected, a coupler point on it, then the Síntesis view.
  void BotonShortCutSintesisClick();

  QToolBar* BarraBotonesMecanismos = nullptr;
  QToolButton* Boton4Barras = nullptr;
  QToolButton* BotonBielaManivela = nullptr;
  QToolButton* BotonDeslizadera = nullptr;
  QToolButton* BotonInversion3 = nullptr;
  QToolButton* BotonInversion4 = nullptr;
  QToolButton* BotonDobleDeslizadera = nullptr;
  QToolButton* BotonShortCutSintesis = nullptr;
};

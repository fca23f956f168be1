#pragma once
// The main window's two tab rows, drawn by hand from EstiloSolapaVista and
// EstiloSolapaEscala. The bars keep Qt's tab logic; only the captions are
// painted here.
#include <QTabBar>
#include <functional>
#include <string>

#include "UnEstiloSolapas.h"

class TSolapasVentana : public QTabBar {
  Q_OBJECT

public:
  explicit TSolapasVentana(QWidget* Padre = nullptr);

  // One tab per non-empty line of Texto ("\r" or "\r\n" separated); the
  // current tab is kept where it still exists; the same captions are left
  // as they are. No signal is sent.
  void Llenar(const std::string& Texto);

  // Whether a mechanism is open: the style's inactive state. Nullptr reads open.
  std::function<bool()> MecanismoAbierto;

signals:
  // A press on the tab that is already selected.
  void PulsadaSeleccionada(int Indice);

protected:
  void paintEvent(QPaintEvent* Evento) override;
  void mousePressEvent(QMouseEvent* Evento) override;
  virtual TEstiloSolapa Estilo(int Indice, bool Abierto) const = 0;
};

// The view tabs: captions from the top-left corner.
class TSolapasVisualizacion final : public TSolapasVentana {
  Q_OBJECT

public:
  using TSolapasVentana::TSolapasVentana;

protected:
  TEstiloSolapa Estilo(int Indice, bool Abierto) const override;
};

// The scale tabs (below the board): trimmed captions right-aligned; the
// view decides the colour of the selected tab.
class TSolapasEscalas final : public TSolapasVentana {
  Q_OBJECT

public:
  explicit TSolapasEscalas(QWidget* Padre = nullptr);
  std::function<TVistaPizarra()> Vista;

protected:
  TEstiloSolapa Estilo(int Indice, bool Abierto) const override;
};

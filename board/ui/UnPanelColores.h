#pragma once
// The colour picker: a small stay-on-top tool window with the 40 palette
// colours as exclusive swatch buttons, rows of eight, and the selected colour
// across the bottom. A click picks a colour and closes it accepted (Yes); Esc
// closes it rejected (No) and keeps the colour it had. Show it through the
// modal-form service and read ColorSeleccionado after Accepted.
#include <QDialog>
#include <QToolButton>
#include <array>

class QButtonGroup;

// One swatch button of the picker: checkable, 16 x 16, drawn as its colour.
class TBotonColor final : public QToolButton {
  Q_OBJECT

public:
  TBotonColor(int Indice, QWidget* Padre);
  int Indice() const { return indice; }

protected:
  void paintEvent(QPaintEvent* Evento) override;

private:
  int indice;
};

// The bar that holds the buttons and paints the selected colour at its bottom.
class TBarraColores final : public QWidget {
  Q_OBJECT

public:
  static constexpr int AnchoBorde = 2;  // pixels
  explicit TBarraColores(QWidget* Padre);
  int ColorMostrado = 0;

protected:
  void paintEvent(QPaintEvent* Evento) override;
};

class TPanelColores final : public QDialog {
  Q_OBJECT

public:
  static constexpr int LadoBoton = 16;      // pixels
  static constexpr int BotonesPorFila = 8;

  explicit TPanelColores(QWidget* Padre = nullptr);

  // The colour index picked last (0 at creation).
  int ColorSeleccionado() const { return colorSeleccionado; }
  // Releases the previous button, pushes Indice's down and stores it.
  void SeleccionarColor(int Indice);

  // Button of colour Indice (0-based; named "ToolButton" + (Indice + 1)).
  TBotonColor* Boton(int Indice) const;
  TBarraColores* BarraColores() const { return barra; }

private:
  void BotonPulsado(int Indice);

  TBarraColores* barra;
  QButtonGroup* grupo;
  std::array<TBotonColor*, 40> botones{};
  int colorSeleccionado = 0;
};

#pragma once
// The window "Selección de Resultados": per page ("&Puntos", "&Eslabones") a
// header picture with the column titles and a grid with one row per entity,
// both painted through the canvas; presses and moves go to the selection
// core, a press on a swatch opens the colour picker at the pointer.
#include <QTabWidget>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "UnSeleccionResultados.h"
#include "UnVentanaHerramienta.h"

class QPaintDevice;
class QScrollArea;
class TPanelColores;
class TPanelExportar;

// The grid of one page, or its header picture (Cabecera).
class TRejillaSeleccion final : public QWidget {
  Q_OBJECT

public:
  TRejillaSeleccion(TPanelExportar& Panel, TPaginaResultados Pagina, bool Cabecera,
                    QWidget* Padre);
  QSize sizeHint() const override;
  // The size the grid needs: its columns by its rows (the header's two lines
  // of a row's height, 32 pixels at least), in the window's geometry.
  void AjustarTamano();

protected:
  void paintEvent(QPaintEvent* Evento) override;
  void mousePressEvent(QMouseEvent* Evento) override;
  void mouseMoveEvent(QMouseEvent* Evento) override;
  void mouseReleaseEvent(QMouseEvent* Evento) override;

private:
  TPanelExportar& panel;
  TPaginaResultados pagina;
  bool cabecera;
};

class TPanelExportar final : public TVentanaHerramienta {
  Q_OBJECT

public:
  explicit TPanelExportar(QWidget* Padre = nullptr);
  ~TPanelExportar() override;

  TSeleccionResultados& Seleccion() { return seleccion; }
  const TSeleccionResultados& Seleccion() const { return seleccion; }
  const TGeometriaSeleccion& Geometria() const { return geometria; }

  // --- Hooks, installed by the program ---
  // The selection changed: the visible cycle results refill and repaint.
  std::function<void()> AlCambiarSeleccion;
  // A colour changed: the visible cycle results take the new colours and the
  // visible diagrams repaint.
  std::function<void()> AlCambiarColor;
  // A row came or went: the cycle results rebuild their columns before they next paint.
  std::function<void()> AlCambiarFilas;
  // The motor as the existence rule reads it; empty: the program's.
  std::function<TMotorResultados()> ObtenerMotor;
  // The colour picker of the forms; empty: the window's own.
  std::function<TPanelColores*()> ObtenerPanelColores;

  // --- Controls ---
  QTabWidget* Paginas = nullptr;
  std::array<TRejillaSeleccion*, 2> Rejillas{};
  std::array<TRejillaSeleccion*, 2> Cabeceras{};

  // --- The panel's operations ---
  // Rows come and go through the selection (Seleccion().AgregarPunto ...),
  // which the panel observer feeds.
  bool SeleccionVacia() const { return seleccion.SeleccionVacia(); }
  // The page shown, and showing one.
  TPaginaResultados PaginaActual() const;
  void MostrarPagina(TPaginaResultados Pagina);
  // Every row repainted.
  void Repintar();
  // The columns as wide as their titles and names need, and the rows as tall
  // as their texts, at the resolution of the grids or of Medida; then the
  // grids' sizes. Done on creation, on showing and whenever rows come or go.
  void AjustarGeometria(const QPaintDevice* Medida = nullptr);
  TMotorResultados Motor() const;
  TPanelColores& PanelColores();

  // A grid press at pixel (x, y) of the page's grid; the header's at x.
  void PulsarRejilla(TPaginaResultados Pagina, QPoint Punto, TBotonRaton Boton, QPoint Global);
  void ArrastrarRejilla(TPaginaResultados Pagina, QPoint Punto, TBotonRaton Boton);
  void PulsarCabecera(TPaginaResultados Pagina, int X, TBotonRaton Boton);

protected:
  void showEvent(QShowEvent* Evento) override;

private:
  void FilasCambiadas(TPaginaResultados Pagina);

  TSeleccionResultados seleccion;
  TGeometriaSeleccion geometria;
  std::unique_ptr<TPanelColores> panelColoresPropio;
};

#pragma once
// The window "Resultados del Ciclo": per page ("&Puntos", "&Eslabones") a
// table view over a lazy model of the page's cycle table (model rows 0 and
// 1 are the two header rows, kept at the top of the page as it scrolls),
// drawn by a delegate through the canvas; the export buttons, "&Decimales"
// and the layout radios. The table itself, its texts and both exports are
// the core's (UnTablaResultadosCiclo).
#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <array>
#include <functional>

#include "UnTablaResultadosCiclo.h"
#include "UnVentanaHerramienta.h"

class QPaintDevice;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableView;
class TFormatoExportar;
class TSeleccionResultados;

// The page's table as the view reads it, one cell at a time.
class TModeloResultadosCiclo final : public QAbstractTableModel {
  Q_OBJECT

public:
  TModeloResultadosCiclo(const TTablaResultadosCiclo& Tabla, QObject* Padre);
  int rowCount(const QModelIndex& Padre = {}) const override;
  int columnCount(const QModelIndex& Padre = {}) const override;
  // Qt::DisplayRole: the cell text of the core (row 1 the encoded header).
  QVariant data(const QModelIndex& Indice, int Rol) const override;
  // The rows and columns were rebuilt.
  void Reiniciar();
  // Only the values repaint.
  void Repintar();

private:
  const TTablaResultadosCiclo& tabla;
};

// Draws a cell as the program's grids do: the header rows on the header
// colour, the values on white in the entity's curve colour, aligned on their
// decimal points.
class TDelegadoResultadosCiclo final : public QStyledItemDelegate {
  Q_OBJECT

public:
  TDelegadoResultadosCiclo(const TTablaResultadosCiclo& Tabla, QObject* Padre);
  void paint(QPainter* Pintor, const QStyleOptionViewItem& Opcion,
             const QModelIndex& Indice) const override;

private:
  const TTablaResultadosCiclo& tabla;
};

class TPanelResultadosCiclo final : public TVentanaHerramienta {
  Q_OBJECT

public:
  explicit TPanelResultadosCiclo(QWidget* Padre = nullptr);

  // --- Hooks, installed by the program ---
  // The selection the tables are built from; nullptr: none (empty tables).
  std::function<const TSeleccionResultados*()> ObtenerSeleccion;
  // Positions computed by the last cycle.
  std::function<int()> ObtenerLongitudCiclo;
  // The motor as the existence rule reads it; empty: the program's.
  std::function<TMotorResultados()> ObtenerMotor;
  // Shows the format form; the settings to export with, nullptr when it was
  // cancelled. Empty: the default settings without asking.
  std::function<const TFormatoExportar*()> PedirFormato;
  // Shows the page in the selection window and opens that window when the
  // page has nothing selected and it is hidden.
  std::function<void(TPaginaResultados)> AlSincronizarSelector;

  // --- Controls ---
  QTabWidget* Paginas = nullptr;
  std::array<QTableView*, 2> Rejillas{};
  // Each page's two header rows over the top of its grid (TFilasFijas).
  std::array<QTableView*, 2> Cabeceras{};
  QPushButton* BotonExportarTXT = nullptr;
  QPushButton* BotonExportarXLS = nullptr;
  QSpinBox* SpinEditDecimales = nullptr;
  QRadioButton* RadioPorEntidad = nullptr;
  QRadioButton* RadioPorVariable = nullptr;

  // --- The panel's operations ---
  // Decimals 4, layout "Por Variable", the buttons updated.
  void Inicializar();
  // Radios and buttons updated, the tables of both pages rebuilt from the
  // selection for the cycle in memory: one row per position 1 ..
  // ObtenerLongitudCiclo(), so the grids and the exports hold it whole.
  void RellenarRejilla();
  void RepintarRejilla();
  // Only the colours of the active page, after one was changed.
  void ActualizarColores();
  void SincronizarSelector();
  // An entity named by the tables is going: they are rebuilt before they next paint.
  void OlvidarColumnas();
  // A page's columns as wide as their texts need (never less than 96
  // pixels) and its rows as tall (never less than 18), measured at the
  // resolution of the page's grid, or of Medida; done whenever the page's
  // table is rebuilt or its values change.
  void AjustarColumnas(int Pagina, const QPaintDevice* Medida = nullptr);
  int AltoFilas(int Pagina) const;

  bool PorVariable() const { return porVariable; }
  void SetPorVariable(bool Valor);
  int Decimales() const;
  TPaginaResultados PaginaActual() const;
  const TTablaResultadosCiclo& Tabla(TPaginaResultados Pagina) const { return tablas[Pagina]; }

  // The exports of the active page (the buttons' handlers).
  void ExportarTexto();
  void ExportarXLS();

private:
  TMotorResultados Motor() const;
  void ActualizarBotones();
  void Guardar(bool Texto);

  std::array<TTablaResultadosCiclo, 2> tablas;
  std::array<TModeloResultadosCiclo*, 2> modelos{};
  bool porVariable = true;
};

#pragma once
// "Tablas Algoritmo Genético": the differential evolution's record in a grid
// (ModuloTablasGenetico()), one tab per primary table, the population tab's
// combo choosing what its cells show, a click loading the individual it
// names, and the sheet of sampled best mechanisms to the desktop. The window
// installs the engine's tables-changed hook and the application's wheel hook
// while it lives; its close box hides it through the main window's
// visibility setter.
#include <array>

#include "UnModeloTablaGenetico.h"
#include "UnVentanaHerramienta.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabBar;
class QTableView;
class QTableWidget;
class TDelegadoCeldaGenetico;
class TFiltroRueda;

class TVentanaTablasGenetico final : public TVentanaHerramienta {
  Q_OBJECT

public:
  explicit TVentanaTablasGenetico(QWidget* Padre = nullptr);
  ~TVentanaTablasGenetico() override;

  TPestanaTablas PestanaActual() const;
  TModeloTablaGenetico* Modelo(TPestanaTablas Pestana) const;
  const TOpcionesPoblacion& Opciones() const { return opciones; }

  // The tables were rebuilt or grew: every model reset, the tabs that can be
  // chosen updated, the grid bound to the selected tab.
  void TablasCambiadas();
  // The grid bound to the selected tab's table (whole rows selected on
  // "Variables" and "Restricciones"); the combo shown on "Poblaciones" only,
  // the spin edit where the combo takes an index.
  void MostrarPestana();

  // --- Controls (named as the program names them) ---
  QTableView* DBGrid = nullptr;
  QTabBar* TabSet = nullptr;
  QComboBox* ComboBoxTipoInformacionPoblacion = nullptr;
  QSpinBox* SpinEditIndice = nullptr;
  QPushButton* BotonExportarTablas = nullptr;
  QSpinBox* SpinEditNumMecanismos = nullptr;
  QLineEdit* EditRaizProblema = nullptr;
  // "CacheVariables" and its grid, both hidden: the population as text.
  QPushButton* BitBtn1 = nullptr;
  QTableWidget* StringGridCache = nullptr;

protected:
  void showEvent(QShowEvent* Evento) override;

private:
  void CrearControles();
  void Conectar();
  void ElegirPestana(int Indice);
  void CambiarModo(int Indice);
  void CambiarIndice(int Valor);
  void PulsarCelda(const QModelIndex& Indice);
  void ExportarMecanismos();
  void LlenarCache();

  TOpcionesPoblacion opciones;
  std::array<TModeloTablaGenetico*, 5> modelos{};
  TDelegadoCeldaGenetico* delegado = nullptr;
  TFiltroRueda* filtroRueda = nullptr;
  int pestana = 0;
};

#pragma once
// The tool window "Resultados Instantaneos": every result of every point and
// link at the position shown on the board. Two pages, "Puntos" and
// "Eslabones", each a splitter between the column chooser (a check-box tree
// of categories, variables and components) and the names column beside the
// value grid; "Nº Decimales" under them. A view of the state it owns
// (TResultadosInstantaneos): the program feeds its rows through the panels'
// observer and shows the position through MostrarPosicion.
#include <array>
#include <functional>

#include "UnResultadosInstantaneos.h"
#include "UnVentanaHerramienta.h"

class QSpinBox;
class QTabWidget;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;
class TModeloResultadosInstantaneos;
class TMovimientoRelativo;

class TPanelResultadosInstantaneos final : public TVentanaHerramienta {
  Q_OBJECT

public:
  // Roles of the chooser's items: the level (0 category, 1 variable,
  // 2 component) and the category, variable and component it stands for.
  enum : int {
    RolNivel = Qt::UserRole,
    RolCategoria,
    RolVariable,
    RolComponente,
  };

  explicit TPanelResultadosInstantaneos(QWidget* Padre = nullptr);
  ~TPanelResultadosInstantaneos() override;

  TResultadosInstantaneos& Modelo() { return modelo; }
  const TResultadosInstantaneos& Modelo() const { return modelo; }

  void AgregarPunto(TEntidad* Punto) { modelo.AgregarPunto(Punto); }
  void AgregarEslabon(TEntidad* Eslabon) { modelo.AgregarEslabon(Eslabon); }
  void EliminarPunto(const TEntidad* Punto) { modelo.EliminarPunto(Punto); }
  void EliminarEslabon(const TEntidad* Eslabon) { modelo.EliminarEslabon(Eslabon); }

  // Posicion := i, and the names and values repainted.
  void MostrarPosicion(int Posicion);
  int ObtenerDecimales() const { return modelo.ObtenerDecimales(); }
  // A different count updates the spin edit and the grids.
  void EstablecerDecimales(int N);
  // The caption and the "Puntos" page after the frame in force.
  void ActualizarTitulo(const TMovimientoRelativo& Movimiento);
  void ActualizarTitulo();
  void Inicializar() { modelo.Inicializar(); }

  QTabWidget* Paginas = nullptr;
  QTreeWidget* ArbolVariablesPuntos = nullptr;
  QTreeWidget* ArbolVariablesEslabones = nullptr;
  QTableView* ArbolNombresPuntos = nullptr;
  QTableView* ArbolNombresEslabones = nullptr;
  QTableView* ArbolResultadosPuntos = nullptr;
  QTableView* ArbolResultadosEslabones = nullptr;
  QSpinBox* SpinEditNDecimales = nullptr;

  // The chooser item of a category, variable or component (-1 for the
  // levels above); nullptr when there is none.
  QTreeWidgetItem* ItemVariable(TPaginaResultados Pagina, int Categoria, int Variable = -1,
                                int Componente = -1) const;

protected:
  // A new font widens the choosers to their items again.
  void changeEvent(QEvent* Evento) override;

private:
  struct TPagina {
    QTreeWidget* Variables = nullptr;
    QTableView* Nombres = nullptr;
    QTableView* Valores = nullptr;
    TModeloResultadosInstantaneos* ModeloNombres = nullptr;
    TModeloResultadosInstantaneos* ModeloValores = nullptr;
  };

  QWidget* CrearPagina(TPaginaResultados Pagina);
  void LlenarSelector(TPaginaResultados Pagina);
  // The chooser never narrower than its widest item (indentation, check box
  // and text in the window's font) beside a vertical scroll bar; that width.
  int AjustarSelector(TPaginaResultados Pagina);
  void MarcaCambiada(TPaginaResultados Pagina, QTreeWidgetItem* Item);
  void RepintarValores();
  // The value columns as wide as their caption lines and values need (never
  // less than 92 pixels) and the names column as its caption and names: on
  // a rebuild exactly that, when only the values changed never narrower than
  // they were, so that the columns stand still while the mechanism moves.
  void AjustarAnchos(TPaginaResultados Pagina, bool Reconstruida);

  TResultadosInstantaneos modelo;
  std::array<TPagina, 2> paginas;
};

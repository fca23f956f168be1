#pragma once
// The layers window "Filtros Gráficos": a view of the graphic layers' model
// (which it owns) in seven tab trees, one node per layer and, under the
// layers that list entities, one node per entity with its switch as state
// icon; the move and show/hide-all buttons; the options column with the
// colours and a shape's settings. The options column is three extra columns
// of each tree, painted by its delegate, so it scrolls with the rows and
// needs no panels beside the trees.
#include <QTabWidget>
#include <QToolButton>
#include <array>
#include <functional>
#include <memory>

#include "UnFiltrosGraficos.h"
#include "UnGanchoGuardado.h"
#include "UnVentanaHerramienta.h"

class QMenu;
class QToolBar;
class QTreeWidgetItem;
class TArbolCapas;
class TPanelColores;

class TPanelFiltrosGraficos final : public TVentanaHerramienta, private TOyenteFiltrosGraficos {
  Q_OBJECT

public:
  explicit TPanelFiltrosGraficos(QWidget* Padre = nullptr);
  ~TPanelFiltrosGraficos() override;

  TFiltrosGraficos& Modelo() { return modelo; }
  const TFiltrosGraficos& Modelo() const { return modelo; }

  // --- Hooks, installed by the program ---
  // The colour picker of the forms; empty: the window's own.
  std::function<TPanelColores*()> ObtenerPanelColores;
  // Runs first when the window goes: what was installed on its model is taken back.
  std::function<void()> AlDestruir;
  // The program's modified mark: runs Cambio and marks the mechanism when what
  // its file stores changed. Empty: Cambio only runs. Every click that sets a
  // layer's visibility or colour, an entity's switch or a shape's options
  // goes through it.
  TGanchoGuardado AplicarGuardado;

  // --- Controls ---
  QToolBar* BarraBotones = nullptr;
  QToolButton* BotonSubirPrimero = nullptr;
  QToolButton* BotonSubirUno = nullptr;
  QToolButton* BotonBajarUno = nullptr;
  QToolButton* BotonBajarUltimo = nullptr;
  QToolButton* BotonOcultarTodos = nullptr;
  QToolButton* BotonMostrarTodos = nullptr;
  QTabWidget* PanelSolapasCapas = nullptr;
  std::array<QWidget*, NumeroSolapas> Solapas{};     // SolapaGeometria ...
  std::array<TArbolCapas*, NumeroSolapas> Arboles{};  // ArbolCapasGeometria ...

  // The node of a layer.
  QTreeWidgetItem* ObtenerNodoCapa(TCapaGrafica Capa) const;
  // The layer and row of a node: Fila -1 for a layer node. False for no node.
  bool Ubicar(const QTreeWidgetItem* Item, TCapaGrafica& Capa, int& Fila) const;
  // The tree of the current tab and its selected node.
  TArbolCapas* ArbolActual() const;
  QTreeWidgetItem* NodoSeleccionado() const;

  // A tab brought to the front.
  void MostrarPagina(TSolapaCapas Solapa);
  // The options column repainted.
  void DibujarOpcionesExtra();
  // The buttons enabled for the selected node.
  void ActualizarBotones();
  // The pick menu's items appended to Menu (ConstruirMenuEntidades of the
  // model): each action's data is the node's absolute index in the
  // mechanism tree; a group after other items starts after a separator.
  void ConstruirMenuEntidades(int Posicion, TVector Punto, QMenu& Menu, unsigned Banderas) const;
  // The pick menu of one layer's force polygons, in the same way; the first
  // item follows a separator when SaltoColumna is set.
  void ConstruirMenuPoligonoFuerzas(int Posicion, TVector Punto, bool SaltoColumna, QMenu& Menu,
                                    TCapaGrafica Capa) const;

  // --- The drawing pass of the model ---
  void DibujarCapas(const TContextoDibujo& Contexto) { modelo.DibujarCapas(Contexto); }
  void DibujarCapasPoligonos(const TContextoDibujo& Contexto) {
    modelo.DibujarCapasPoligonos(Contexto);
  }
  void DibujarSubcapas(const TContextoDibujo& Contexto, TCapaGrafica Primera) {
    modelo.DibujarSubcapas(Contexto, Primera);
  }

  // --- What the trees report ---
  void PulsarEstado(QTreeWidgetItem* Item);
  void PulsarOpcion(QTreeWidgetItem* Item, int Columna, QPoint Global);

protected:
  void showEvent(QShowEvent* Evento) override;

private:
  // --- TOyenteFiltrosGraficos ---
  void CapaCambiada(TCapaGrafica Capa) override;
  void NodoAgregado(TCapaGrafica Capa, int Fila) override;
  void NodoEliminado(TCapaGrafica Capa, int Fila) override;
  void NodoMovido(TCapaGrafica Capa, int Desde, int Hasta) override;
  void NodoCambiado(TCapaGrafica Capa, int Fila) override;
  void CapasRestablecidas() override;
  void ActualizandoCambiado() override;
  void SolapasCambiadas() override;

  void CrearControles();
  void CrearNodosCapas();
  void MostrarNodoEntidad(QTreeWidgetItem& Item, const TNodoEntidadCapa& Nodo) const;
  void MostrarEstadoCapa(TCapaGrafica Capa);
  void ExpandirAgrupadoras();
  void Mover(int (TFiltrosGraficos::*Movimiento)(TCapaGrafica, int));
  void EstablecerTodos(bool Visible);
  // The picker opened at Global on Actual; Elegido runs, through Guardar, on the colour accepted.
  void ElegirColor(QPoint Global, int Actual, const std::function<void(int)>& Elegido);
  // Cambio through AplicarGuardado, or alone without it.
  void Guardar(const std::function<void()>& Cambio);
  TPanelColores& PanelColores();

  TFiltrosGraficos modelo;
  std::array<QTreeWidgetItem*, NumeroCapas> nodosCapas{};
  std::unique_ptr<TPanelColores> panelColoresPropio;
};

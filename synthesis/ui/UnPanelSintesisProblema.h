#pragma once
// "Problema de Síntesis": the tool window over the synthesis problem
// (TSintesisProblema). It lists the macros in their option tree, browses the
// result rows ("Soluciones"), applies a row to the mechanism, hands a
// macro's curves to the curve-comparison window, exports a row and holds the
// synthesis folder. The problem owns the state; the window fills the
// problem's hooks to show it and takes them back when it goes.
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <functional>
#include <string>

#include "UnVentanaHerramienta.h"

class QAction;
class TDelegadoRadioMacros;
class TDelegadoRejilla;
class TMacroSintesis;
class TModeloMacrosSintesis;
class TModeloOptimosSintesis;
class TPanelErrorCurvas;
class TPanelSelectorCompVarEntidad;
class TPanelSintesisConfiguracionAlgoritmoGenetico;
class TSintesisProblema;
class TSplitter;
struct TDatosFuncion;

// The macro tree's view: an edit request (double click, F2) goes to the
// window, which decides what the node does; only a node it lets edit in
// place gets an editor, on its value column.
class TVistaMacrosSintesis final : public QTreeView {
  Q_OBJECT

public:
  using QTreeView::QTreeView;
  // True: the node is edited in place.
  std::function<bool(const QModelIndex& Indice)> AlPedirEdicion;

protected:
  bool edit(const QModelIndex& Indice, EditTrigger Disparo, QEvent* Evento) override;
};

class TPanelSintesisProblema final : public TVentanaHerramienta {
  Q_OBJECT

public:
  static constexpr int AnchoTitulos = 250;   // pixels
  static constexpr int AnchoValores = 496;   // pixels
  static constexpr int AnchoRuta = 451;      // pixels
  static constexpr int AlturaSoluciones = 105;  // pixels
  static constexpr int AnchoSplitter = 5;    // pixels

  explicit TPanelSintesisProblema(TSintesisProblema& Problema, QWidget* Padre = nullptr);
  ~TPanelSintesisProblema() override;

  TSintesisProblema& Problema() { return problema; }

  // The windows this one hands work to; the shell installs them (nullptr:
  // nothing is done).
  std::function<TPanelErrorCurvas*()> ObtenerComparacion;
  std::function<TPanelSelectorCompVarEntidad*()> ObtenerSelector;
  std::function<TPanelSintesisConfiguracionAlgoritmoGenetico*()> ObtenerConfiguracion;

  // --- Operations ---
  // New synthesis: the problem's reset, the configuration window's batch
  // folder and defaults, the buttons and the path.
  void Reiniciar();
  // The window's enabling rules (the problem's ActualizarBotones runs them
  // and then the toolbar's).
  void AplicarBotones();
  void RepintarMacros();
  void ConstruirColumnasOptimos();
  void ActualizarListaOptimos();
  void MostrarRutaSintesis();
  // The macro of the focused node (1-based); with one macro and no focused
  // node that macro; 0 none.
  int GetNodoMacroActual() const;
  // The shared open dialog titled "Abrir Trayectoria" on filter entry Filtro,
  // starting at Inicio's folder and name; empty when cancelled.
  std::string SeleccionarFichero(int Filtro, const std::string& Inicio);
  // The result selector shown modally on Datos; false without a selector.
  bool EditarDatosFuncion(TDatosFuncion& Datos);

  // --- Handlers (public: tests drive them as the controls do) ---
  void BotonSubirMacroClick();
  void BotonBajarMacroClick();
  void BotonEliminarMacroClick();
  void BotonSeleccionarFicheroTrayectoriaClick();
  void BotonErroresTrayectoriasClick();
  void BotonExportarOptimoMatLabClick();
  void BotonRutaSintesisClick();
  void EditRutaSintesisChange(const std::string& Texto);
  // An edit request on a node: what its kind does; true when it is edited
  // in place.
  bool VirtualStringTreeMacrosEditing(const QModelIndex& Indice);
  // The points of the registry, for the current macro.
  void GeneraListaPuntosMacroTrayectoria();
  void PopupMenuListaPuntosClick(int Indice);
  // Result row Fila (0-based) selected.
  void VirtualStringTreeOptimosChange(int Fila);

  // --- Controls (named as the program names them) ---
  QGroupBox* GroupBoxMacros = nullptr;
  QToolBar* ToolBarMacros = nullptr;
  QToolButton* BotonSubirMacro = nullptr;
  QToolButton* BotonBajarMacro = nullptr;
  QToolButton* BotonEliminarMacro = nullptr;
  QToolButton* BotonSeleccionarFicheroTrayectoria = nullptr;
  QToolButton* BotonErroresTrayectorias = nullptr;
  QToolButton* BotonExportarOptimoMatLab = nullptr;
  QLineEdit* EditRutaSintesis = nullptr;
  QToolButton* BotonRutaSintesis = nullptr;
  TVistaMacrosSintesis* VirtualStringTreeMacros = nullptr;
  TSplitter* SplitterOptimos = nullptr;
  QGroupBox* GrupoOptimos = nullptr;
  QTreeView* VirtualStringTreeOptimos = nullptr;
  QMenu* PopupMenuListaPuntos = nullptr;

  TModeloMacrosSintesis* ModeloMacros() const { return modeloMacros; }
  TModeloOptimosSintesis* ModeloOptimos() const { return modeloOptimos; }

private:
  void Construir();
  QToolButton* Boton(int Imagen, const QString& Consejo, void (TPanelSintesisProblema::*Accion)());
  void InstalarEnganches();
  TMacroSintesis* MacroActual() const;
  // After a macro moved or went: the tables emptied, the rows cleared, the
  // tree rebuilt, the buttons and the variables window.
  void TrasCambioMacros();
  // The selected result row as the view shows it (1-based; 0 none).
  void SeleccionarFilaOptimo(int Fila);
  // The view re-centred on the root mechanism's reference point at instant 0.
  void CentrarVistaReferencia();

  TSintesisProblema& problema;
  TModeloMacrosSintesis* modeloMacros = nullptr;
  TModeloOptimosSintesis* modeloOptimos = nullptr;
  TDelegadoRadioMacros* delegadoRadio = nullptr;
  TDelegadoRejilla* delegadoRejilla = nullptr;
  // The macro the point menu was built for.
  int macroMenu = 0;
};

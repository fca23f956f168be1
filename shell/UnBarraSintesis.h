#pragma once
// The synthesis toolbar: a borderless form docked in the main window's left
// panel (PanelBotoneras), hidden at creation and shown with the Síntesis
// view. From its flat vertical toolbar the user adds macros for the entity
// selected in the mechanism tree, runs one synthesis or a batch, saves and
// reads a synthesis folder and shows or hides the five synthesis windows.
// It keeps no state: each click reads the tree, the problem, the tables and
// the configuration at that moment. Created once by the forms registry,
// which owns it.
#include <QWidget>

#include "UnFormularios.h"

class QAction;
class QToolBar;
class QToolButton;
class TNodoArbol;
struct TEstadoBotonesSintesis;

class TBarraSintesis final : public QWidget {
  Q_OBJECT

public:
  static constexpr int AnchoBoton = 47;  // pixels
  static constexpr int AltoBoton = 46;

  // Docks into the main window when there is one and installs the hooks the
  // toolbar fills (its buttons after ActualizarAcciones and after the
  // problem's, the visibility buttons following their windows, the run's
  // window steps).
  explicit TBarraSintesis(QWidget* Padre = nullptr);
  ~TBarraSintesis() override;

  // The enabled states from the selected node, the problem and the tables.
  void ActualizarBotones();
  // The three macro buttons of the rule's state.
  void HabilitarBotonesMacro(const TEstadoBotonesSintesis& Estado);
  // The visibility button of a synthesis window's slot follows its flag.
  void SetBotonVisibilidad(TFormulario Formulario, bool Visible);
  // The visibility button of a slot (nullptr for another slot).
  QToolButton* BotonVisibilidad(TFormulario Formulario) const;

  void BotonMacroTrayectoriaClick();
  void BotonMacroFuncionClick();
  void BotonMacroGuiadoClick();
  void BotonOptimizacionClick();
  void BotonLoteOptimizacionClick();
  void BotonExportarSintesisClick();
  void BotonImportarSintesisClick();

  QToolBar* BarraBotonesSintesis = nullptr;
  QAction* SeparadorSintesis1 = nullptr;
  QToolButton* BotonMacroTrayectoria = nullptr;
  QToolButton* BotonMacroFuncion = nullptr;
  QToolButton* BotonMacroGuiado = nullptr;
  QAction* SeparadorSintesis2 = nullptr;
  QToolButton* BotonVisibilidadProblemaSintesis = nullptr;
  QToolButton* BotonVisibilidadConfiguracionSintesis = nullptr;
  QToolButton* BotonVisibilidadVariablesIndividuo = nullptr;
  QToolButton* BotonVisibilidadTablasSintesis = nullptr;
  QToolButton* BotonVisibilidadVisualizacionTablasSintesis = nullptr;
  QAction* BotonSeparadorSintesis3 = nullptr;
  QToolButton* BotonExportarSintesis = nullptr;
  QToolButton* BotonOptimizacion = nullptr;
  QToolButton* BotonLoteOptimizacion = nullptr;
  QToolButton* BotonImportarSintesis = nullptr;

  // The toolbar's widget of a button (the QToolBar's action of it), so that
  // BotonMacroGuiado's hiding reaches the toolbar.
  QAction* AccionMacroGuiado = nullptr;

private:
  QToolButton* NuevoBoton(const char* Nombre, int Imagen, QAction** Accion = nullptr);
  void Aplicar(const TEstadoBotonesSintesis& Estado);
  // The selected node of the mechanism tree with its entity, or nullptr.
  static TNodoArbol* NodoSeleccionado();
};

// The program's synthesis toolbar, set while it exists.
extern TBarraSintesis* BarraSintesis;

// Slot frmBarraSintesis.
std::unique_ptr<QObject> CrearBarraSintesis();

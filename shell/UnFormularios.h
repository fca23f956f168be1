#pragma once
// The program's forms and data modules: the creation table in the fixed order
// of the start-up, and the registry that reaches each created form. A slot
// whose form is not part of the program yet has no factory: it is skipped
// at creation and its pointer stays null, and every caller tests the
// pointer first. The registry owns what it created, also the forms the main
// window owns as their Qt parent; the forms live until the program ends.
#include <QObject>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

// Slots of the creation table, in creation order.
enum TFormulario : int {
  frmVentanaPrincipal,
  frmPanelFiltrosGraficos,
  frmPanelDescripcionMecanismo,
  frmPanelEditorEntidades,
  frmPanelCicloEntidadMotora,
  frmPanelResultadosCiclo,
  frmPanelColores,
  frmPanelFormatoExportar,
  frmPanelDiagramas,
  frmPanelExportar,
  frmPanelVersion,
  frmPanelArbolMecanismo,
  frmPanelResultadosInstantaneos,
  frmPanelSelectorCompVarEntidad,
  frmModuloRecursos,
  frmPanelPreferencias,
  frmModuloRecursosImagenesBotones,
  frmBarraMecanismos,
  frmBarraDiagramas,
  frmBarraEditorMecanismo,
  frmPanelVersionWeb,
  frmPanelMovimientoRelativo,
  frmBarraCicloCinematico,
  frmPanelScriptMecanismo,
  frmBarraSintesis,
  frmPanelSintesisProblema,
  frmModuloTablasGenetico,
  frmPanelSintesisVariables,
  frmBarraTemporal,
  frmPanelVisualizacionTabla,
  frmPanelTrabajosMecanismos,
  frmPanelErrorCurvas,
  frmPanelSintesisConfiguracionAlgoritmoGenetico,
  frmPanelEscalasPizarra,
};
inline constexpr int NumeroFormularios = 34;

using TFabricaFormulario = std::function<std::unique_ptr<QObject>()>;

class TFormularios {
public:
  // The table with the class names and the factories of the forms the
  // program has.
  TFormularios();
  ~TFormularios();
  TFormularios(const TFormularios&) = delete;
  TFormularios& operator=(const TFormularios&) = delete;

  // Class name of a slot ("TVentanaPrincipal" ...).
  static const char* Nombre(TFormulario Formulario);

  TFabricaFormulario& Fabrica(TFormulario Formulario) { return fabricas[Formulario]; }
  // Every factory back to the program's own table.
  void RestablecerFabricas();

  // Creates, in table order, the form of every slot with a factory, each
  // registered as soon as it exists (so a form's creation handler already
  // finds the forms before it). Slots already holding a form are skipped.
  // A created form that is a window of its own is given to the main window
  // as its owner (its Qt parent), when there is one.
  void CrearFormularios();
  // The created form of a slot, nullptr when there is none.
  QObject* Puntero(TFormulario Formulario) const { return punteros[Formulario].get(); }
  template <typename T>
  T* Obtener(TFormulario Formulario) const {
    return qobject_cast<T*>(Puntero(Formulario));
  }
  // Puts a form in a slot (owned), replacing and freeing what was there.
  void Registrar(TFormulario Formulario, std::unique_ptr<QObject> Objeto);
  // Frees every form, the last created first, and empties the registry.
  void Liberar();

private:
  // Every registered form whose Qt parent is Dueno, given up by it (keeping
  // its window flags), before Dueno is freed.
  void SoltarFormas(QObject* Dueno);

  std::array<TFabricaFormulario, NumeroFormularios> fabricas;
  std::array<std::unique_ptr<QObject>, NumeroFormularios> punteros;
};

// The program's table and registry.
TFormularios& Formularios();

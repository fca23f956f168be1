// The window's buttons, the tree's edit requests, the point menu and the
// selection of a result row.
#include <QAction>
#include <filesystem>

#include "UnBrowseFolder.h"
#include "UnEnganchesSintesis.h"
#include "UnModeloMacrosSintesis.h"
#include "UnPanelErrorCurvas.h"
#include "UnPanelSelectorCompVarEntidad.h"
#include "UnPanelSintesisProblema.h"
#include "UnParametrosPizarra.h"
#include "UnServicioDialogos.h"
#include "UnServicioFormularios.h"
#include "UnServicioMenus.h"
#include "UnServicioMensajes.h"
#include "UnSintesisProblema.h"
#include "UnSintesisProblemaVista.h"
#include "UnTArbolMecanismo.h"
#include "UnTEntidadMotora.h"
#include "UnTGestorCurvas.h"
#include "UnTGestorGlobal.h"
#include "UnTListaEntidades.h"
#include "UnTMacroSintesisFuncion.h"
#include "UnTMacroSintesisTrayectoria.h"
#include "UnTMecanismo.h"
#include "UnTPunto.h"
#include "UnTiposFichero.h"

namespace {

// Dialog titles shown to the user, kept as the program's own text.
constexpr const char* TituloAbrirTrayectoria = "Abrir Trayectoria";
constexpr const char* TituloCarpetaSintesis = "Carpeta de Almacenamiento de la Síntesis";
constexpr const char* TituloExportarOptimo = "Guardar Parámetros del Mecanismo Sintetizado";

}  // namespace

// --- Macro list ---

void TPanelSintesisProblema::TrasCambioMacros() {
  // The problem's ActualizarBotones runs this window's AplicarBotones through its hook, and then
  // the toolbar's rules.
  RepintarMacros();
  problema.ActualizarBotones();
}

void TPanelSintesisProblema::BotonSubirMacroClick() {
  const int i = GetNodoMacroActual();
  // i is 1-based. 0 means no macro and 1 is already first, so both stop here.
  if (i <= 1) return;
  problema.SubirMacro(i);
  // The moved macro now sits at place i-1, which is model row i-2. For example, i=3 focuses row 1.
  // Focus is set before TrasCambioMacros so the buttons read the new position.
  VirtualStringTreeMacros->setCurrentIndex(modeloMacros->index(i - 2, 0));
  TrasCambioMacros();
}

void TPanelSintesisProblema::BotonBajarMacroClick() {
  const int i = GetNodoMacroActual();
  // Only places 1 up to count-1 can move down. After the move the macro sits at place i+1, which
  // is model row i.
  if (i < 1 || i >= problema.GetNumeroMacros()) return;
  problema.BajarMacro(i);
  VirtualStringTreeMacros->setCurrentIndex(modeloMacros->index(i, 0));
  TrasCambioMacros();
}

void TPanelSintesisProblema::BotonEliminarMacroClick() {
  const int i = GetNodoMacroActual();
  if (i < 1) return;
  problema.EliminarMacro(i);
  TrasCambioMacros();
}

// --- Target file ---

std::string TPanelSintesisProblema::SeleccionarFichero(int Filtro, const std::string& Inicio) {
  // Inicio is split into the dialog's starting folder and proposed name. A cancelled dialog yields
  // an empty string.
  const std::filesystem::path f(Inicio);
  TPeticionFichero p;
  p.Titulo = TituloAbrirTrayectoria;
  p.CarpetaInicial = f.parent_path().string();
  p.NombrePropuesto = f.filename().string();
  p.Tipo = Filtro;
  return ServicioDialogos().AbrirFichero(p).value_or(std::string());
}

void TPanelSintesisProblema::BotonSeleccionarFicheroTrayectoriaClick() {
  // With no current macro, neither cast matches, and only the repaint and the buttons run.
  TMacroSintesis* M = MacroActual();
  // A new target changes the macro's variables: it is assigned as a whole,
  // which collects them again and clears the result rows.
  if (auto* T = dynamic_cast<TMacroSintesisTrayectoria*>(M)) {
    const std::string f = SeleccionarFichero(tfTrayectoria, T->GetFicheroTrayectoria());
    // An empty name means the dialog was cancelled, and the macro is left as it was. The point it
    // follows is kept.
    if (!f.empty()) problema.AsignarMacroTrayectoria(*T, T->GetPuntoMecanismo(), f);
  } else if (auto* F = dynamic_cast<TMacroSintesisFuncion*>(M)) {
    const std::string f = SeleccionarFichero(tfFuncion, F->GetFicheroFuncion());
    if (!f.empty()) problema.AsignarMacroFuncion(*F, F->GetDatosFuncion(), f);
  }
  // Repainted even after a cancel, so the tree and the buttons always reflect the current macro.
  RepintarMacros();
  problema.ActualizarBotones();
}

// --- Curve comparison ---

void TPanelSintesisProblema::BotonErroresTrayectoriasClick() {
  TMacroSintesis* M = MacroActual();
  const TCurva2D* A = nullptr;
  const TCurva2D* B = nullptr;
  int Vista = 0;
  bool Funcion = false;
  // A trajectory macro uses its own error type as the view. A function macro keeps view 0 and
  // switches the global mode to functions.
  if (const auto* T = dynamic_cast<const TMacroSintesisTrayectoria*>(M)) {
    A = &T->GetCurvaGenerada();
    B = &T->GetCurvaObjetivo();
    Vista = static_cast<int>(T->GetTipoErrorCurva2D());
  } else if (const auto* F = dynamic_cast<const TMacroSintesisFuncion*>(M)) {
    A = &F->GetCurvaGenerada();
    B = &F->GetCurvaObjetivo();
    Funcion = true;
  }
  // A guidance macro has no curve pair of its own.
  if (!A || M->GetNumeroObjetivos() < 1) return;
  TPanelErrorCurvas* V = ObtenerComparacion ? ObtenerComparacion() : nullptr;
  if (!V) return;
  // The two curves fill slots 0 and 1 of the curve manager. If either fails, an error is shown and
  // the window is left alone.
  if (!GestorCurvas().SetCurva(0, *A) || !GestorCurvas().SetCurva(1, *B)) {
    ServicioMensajes().Error(TextoCurvaFueraDeRango);
    return;
  }
  V->SeleccionarVista(Vista);
  GestorGlobal().SetModo(Funcion ? ModoFuncion : ModoTrayectoria);
  TFuncionReal* Objetivo = M->GetObjetivo(1);
  V->ActualizarTurning();
  V->RecalcularErrores();
  // The evaluation leaves the best alignment in the output parameters.
  Objetivo->Evaluar();
  // The starting vertices come from the objective's output parameters and both curves' point
  // counts. This is why the evaluation must run first.
  const TVerticesInicio I =
      VerticesInicioComparacion(Funcion, V->GetVista(), Objetivo->Parametros,
                                GestorCurvas().GetNumeroPuntos(0), GestorCurvas().GetNumeroPuntos(1));
  V->SetVerticesInicio(I.A, I.B);
  V->MostrarCurva(0);
  V->MostrarCurva(1);
  V->showMaximized();
  V->raise();
}

// --- Export of a row and the folder ---

void TPanelSintesisProblema::BotonExportarOptimoMatLabClick() {
  // OptimoSeleccionado is 1-based. No selected row means no optimum, and the export does nothing.
  const TOptimo* O = problema.GetOptimo(problema.OptimoSeleccionado);
  if (!O) return;
  TPeticionFichero p;
  p.Titulo = TituloExportarOptimo;
  // The proposed name carries the row's number, for example "Mecanismo 7", with "ms" as the
  // default extension.
  p.NombrePropuesto = "Mecanismo " + std::to_string(O->Numero);
  p.Tipo = tfMecanismoSintetizado;
  p.ExtensionDefecto = "ms";
  const auto f = ServicioDialogos().GuardarFichero(p);
  if (!f) return;
  if (!O->GuardarFichero(*f)) ServicioMensajes().Error("No se ha podido guardar el fichero\r" + *f);
}

void TPanelSintesisProblema::BotonRutaSintesisClick() {
  TBrowseFolder b;
  b.Title = TituloCarpetaSintesis;
  b.Directory = problema.RutaSintesis;
  // A cancelled folder dialog leaves the path unchanged.
  if (b.Execute()) problema.SetRutaSintesis(b.Directory);
}

// --- Edit requests on the tree ---

bool TPanelSintesisProblema::EditarDatosFuncion(TDatosFuncion& Datos) {
  TPanelSelectorCompVarEntidad* S = ObtenerSelector ? ObtenerSelector() : nullptr;
  // Without a selector, Datos is left untouched and the answer is false.
  if (!S) return false;
  // Hiding the selector writes its state into the record.
  S->EditarDatosFuncion(&Datos);
  MostrarModal(*S);
  // True only when the selector left an entity in the record.
  return Datos.Entidad != nullptr;
}

bool TPanelSintesisProblema::VirtualStringTreeMacrosEditing(const QModelIndex& Indice) {
  TMacroSintesis* M = modeloMacros->Macro(Indice);
  if (!M) return false;
  // The macro's node takes the focus first, so the handlers below, which read GetNodoMacroActual,
  // act on this macro.
  VirtualStringTreeMacros->setCurrentIndex(Indice.siblingAtColumn(0));
  // The macro's 1-based place is recorded before any action can move or rebuild the tree.
  const int Lugar = modeloMacros->IndiceMacro(Indice) + 1;
  const int Tipo = modeloMacros->TipoNodo(Indice);
  bool EnSitio = false;
  switch (Tipo) {
    case tnFicheroObjetivo: BotonSeleccionarFicheroTrayectoriaClick(); break;
    case tnListaPuntos: {
      GeneraListaPuntosMacroTrayectoria();
      const QRect r = VirtualStringTreeMacros->visualRect(Indice.siblingAtColumn(1));
      // The menu opens under the node's value cell.
      MostrarMenuEmergente(*PopupMenuListaPuntos,
                           VirtualStringTreeMacros->viewport()->mapToGlobal(r.bottomLeft()));
      break;
    }
    case tnSelectorVariable:
      if (auto* F = dynamic_cast<TMacroSintesisFuncion*>(M)) EditarDatosFuncion(F->GetDatosFuncion());
      break;
    case tnEdicion: EnSitio = true; break;
    default: break;
  }
  // The action may have rebuilt the tree: the macro is found by its place.
  if (Tipo >= tnFicheroObjetivo && Tipo <= tnEdicion && problema.GetMacro(Lugar) == M)
    problema.RecogerVariablesMacro(*M);
  problema.ActualizarBotones();
  // Only a tnEdicion node gets an editor; every other kind has already run its action.
  return EnSitio;
}

// --- Point menu ---

void TPanelSintesisProblema::GeneraListaPuntosMacroTrayectoria() {
  PopupMenuListaPuntos->clear();
  // The macro's place is kept so a later click acts on the macro the menu was built for, even if
  // the focus has moved.
  macroMenu = GetNodoMacroActual();
  const TListaEntidades& L = ListaEntidades();
  for (int i = 0; i < L.GetNumeroPuntos(); ++i) {
    QAction* a = PopupMenuListaPuntos->addAction(
        QString::fromStdString(L.GetPunto(i)->GetNombreCompleto()));
    // Each action holds its index into the entity list, which is also the index its click passes
    // on.
    a->setData(i);
    connect(a, &QAction::triggered, this, [this, i] { PopupMenuListaPuntosClick(i); });
  }
}

void TPanelSintesisProblema::PopupMenuListaPuntosClick(int Indice) {
  auto* T = dynamic_cast<TMacroSintesisTrayectoria*>(problema.GetMacro(macroMenu));
  const TListaEntidades& L = ListaEntidades();
  // The macro at macroMenu may have changed kind, and the entity list may have changed, since the
  // menu was built. Both are checked again before use.
  if (!T || Indice < 0 || Indice >= L.GetNumeroPuntos()) return;
  // Entries that are not TPunto are ignored.
  auto* P = dynamic_cast<TPunto*>(L.GetPunto(Indice));
  if (!P) return;
  // The assignment collects the macro's variables afresh (the old point's
  // records leave the shared list) and clears the result rows.
  problema.AsignarMacroTrayectoria(*T, P, T->GetFicheroTrayectoria());
  RepintarMacros();
}

// --- Result rows ---

void TPanelSintesisProblema::CentrarVistaReferencia() {
  // The chain runs from the driving entity's node, to the first node of its tree, to the
  // mechanism, to its reference node, to that point. A missing link anywhere leaves the view where
  // it is.
  const TNodoArbol* Motor = EntidadMotora().GetNodo();
  const TNodoArbol* Raiz = Motor ? Motor->GetArbol().GetPrimero() : nullptr;
  const auto* Mecanismo = Raiz ? dynamic_cast<const TMecanismo*>(Raiz->GetDatos()) : nullptr;
  const TNodoArbol* N = Mecanismo ? Mecanismo->GetNodoReferencia() : nullptr;
  const auto* Referencia = N ? dynamic_cast<const TPunto*>(N->GetDatos()) : nullptr;
  if (Referencia) ParametrosPizarra().SituarPunto(VistaActual(), Referencia->GetPosicion(0));
}

void TPanelSintesisProblema::VirtualStringTreeOptimosChange(int Fila) {
  // Fila is 0-based and the problem's optimum numbers are 1-based. Out-of-range rows are ignored.
  if (Fila < 0 || Fila >= problema.GetNumeroOptimos()) return;
  const int Instante = PosicionActual();
  // The driving entity's position at the current instant is saved, and restored after
  // SeleccionarOptimo, so applying a row does not move the input.
  const Real Posicion = EntidadMotora().GetPosicion(Instante);
  problema.SeleccionarOptimo(Fila + 1);
  EntidadMotora().SetPosicion(Instante, Posicion);
  CentrarVistaReferencia();
  // Each global hook is optional and is called only when installed.
  const TEnganchesSintesis& e = EnganchesSintesis();
  if (e.RegenerarContornos) e.RegenerarContornos();
  if (e.Refrescar) e.Refrescar();
  if (e.RefrescarVentanaVariables) e.RefrescarVentanaVariables();
  problema.ActualizarBotones();
}

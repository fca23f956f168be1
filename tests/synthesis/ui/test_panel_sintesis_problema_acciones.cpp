// The synthesis problem window's actions: the curve comparison, the file and
// folder choosers, the export of a row, the result tree, the result selector.
#include <QMenu>

#include "../MacroTrayectoriaPrueba.h"
#include "CarpetaTemporal.h"
#include "DialogosGuionizados.h"
#include "FormulariosGuionizados.h"
#include "PanelSintesisProblemaPrueba.h"
#include "UnPanelErrorCurvas.h"
#include "UnPanelSelectorCompVarEntidad.h"
#include "UnEnganchesSintesis.h"
#include "UnTEntidadMotora.h"
#include "UnTGestorGlobal.h"
#include "UnTMacroSintesisFuncion.h"
#include "UnTiposFichero.h"

using PanelSintesisProblemaAcciones = PanelSintesisProblemaPrueba;

// --- Curve comparison ---

TEST_F(PanelSintesisProblemaAcciones, LaComparacionEmpiezaEnLosVerticesDeLaMejorAlineacion) {
  struct TCaso {
    const char* Nombre;
    TTipoErrorCurva2D Error;
    bool Evalua;  // false: the output parameters are never set
    std::vector<Real> Salida;
    int Vista, A, B;
  };
  // Turning: A = p1 - 1, B = p2 - 1; a point-wise view: A = 0, B = p1 - 1;
  // parameters left at 0 give -1, which is no vertex, so 0.
  const TCaso Casos[] = {{"turning", errorTurning, true, {4, 2, 30, 1}, 4, 3, 1},
                         {"absoluto", errorPosicionAbsoluta, true, {3, 0}, 0, 0, 2},
                         {"sin evaluar", errorTurning, false, {}, 4, 0, 0}};
  // The panel gets the comparison window through this hook, so one window serves every case and
  // its view and state can be read after each click.
  TPanelErrorCurvas V;
  P().ObtenerComparacion = [&] { return &V; };
  for (const TCaso& c : Casos) {
    SCOPED_TRACE(c.Nombre);
    // Emptying the macros first leaves the path macro added below as the problem's only macro.
    Problema().EliminarMacros();
    auto& M = Agregar<TTrayectoriaAlimentada>();
    M.SetCurvaObjetivo(CurvaObjetivoPrueba());
    M.SetTipoErrorCurva2D(c.Error);
    M.Alimentar(CurvaGeneradaPrueba());
    // The hook below keeps its own copy of the parameters, taken from the case before it is
    // installed.
    const std::vector<Real> Salida = c.Salida;
    // Stands in for the objective's evaluation: for the evaluated cases it writes Salida as the
    // output parameters that the panel turns into start vertices; otherwise they stay at 0.
    M.GetObjetivo(1)->OnEvaluar = [Salida, Evalua = c.Evalua](TFuncionAbstracta& F) {
      if (Evalua) F.Parametros = Salida;
    };
    // The current node is cleared, yet a comparison is still expected, so the click finds the
    // problem's single macro without a selection.
    P().VirtualStringTreeMacros->setCurrentIndex({});
    P().BotonErroresTrayectoriasClick();
    EXPECT_EQ(V.GetVista(), c.Vista);
    EXPECT_EQ(GestorGlobal().GetModo(), ModoTrayectoria);
    // Turning {4, 2, ...}: A = 4 - 1 = 3, B = 2 - 1 = 1; absolute {3, 0}: A = 0, B = 3 - 1 = 2;
    // not evaluated: 0 - 1 = -1 for both, shown as 0.
    EXPECT_EQ(GestorGlobal().GetVerticeInicio(0), c.A);
    EXPECT_EQ(GestorGlobal().GetVerticeInicio(1), c.B);
    // Slot A the generated curve, slot B the target.
    ASSERT_EQ(GestorCurvas().GetNumeroPuntos(1), 4);
    EXPECT_EQ(GestorCurvas().GetCurva(0).GetPunto(2).X, 5);
    EXPECT_EQ(GestorCurvas().GetCurva(1).GetPunto(2).Y, 3);
    // The comparison window is shown maximized.
    EXPECT_TRUE(V.windowState() & Qt::WindowMaximized);
  }
}

TEST_F(PanelSintesisProblemaAcciones, OtraMacroNoPideLaComparacion) {
  // Only a path or function macro has a curve pair to compare.
  Agregar<TMacroPrueba>();
  bool Pedida = false;
  // The flag records any call of the hook, which returns no window.
  P().ObtenerComparacion = [&]() -> TPanelErrorCurvas* {
    Pedida = true;
    return nullptr;
  };
  P().BotonErroresTrayectoriasClick();
  EXPECT_FALSE(Pedida);
}

// --- File and folder choosers ---

TEST_F(PanelSintesisProblemaAcciones, ElFicheroObjetivoSeEligeDesdeElActual) {
  // Answers queued with Responder are handed out one per dialog in order, and each request is kept
  // in Recibidos for checking.
  TDialogosGuionizados D;
  auto& T = Agregar<TMacroSintesisTrayectoria>();
  auto& F = Agregar<TMacroSintesisFuncion>();
  // Neither path exists, yet the chooser still starts in the file's folder and proposes its name,
  // as the loop checks.
  T.SetFicheroTrayectoria("/no/existe/c.txt");
  F.SetFicheroFuncion("/no/existe/f.fun");
  // Each case: the macro node to select, the file type asked for, the name proposed and the
  // dialog's answer, where nullopt is a cancel.
  const struct {
    int Macro;
    int Tipo;
    const char* Nombre;
    std::optional<std::string> Respuesta;
  } Casos[] = {{0, tfTrayectoria, "c.txt", std::nullopt},
               {0, tfTrayectoria, "c.txt", "/otra/d.txt"},
               {1, tfFuncion, "f.fun", "/otra/g.fun"}};
  // All three answers are queued up front and used one per click, in case order.
  for (const auto& c : Casos) D.Responder(TTipoDialogo::tdAbrir, c.Respuesta);
  for (std::size_t k = 0; k < std::size(Casos); ++k) {
    const auto& c = Casos[k];
    SCOPED_TRACE(k);
    // The same button serves both macro kinds; the dialog's file type follows the selected macro.
    P().VirtualStringTreeMacros->setCurrentIndex(Nodo(c.Macro, ""));
    P().BotonSeleccionarFicheroTrayectoriaClick();
    ASSERT_EQ(D.Recibidos().size(), k + 1);
    const TPeticionFichero& f = D.Recibidos()[k].Fichero;
    // The title is the same for the function macro's file.
    EXPECT_EQ(f.Titulo, "Abrir Trayectoria");
    EXPECT_EQ(f.Tipo, c.Tipo);
    // The initial folder is the current file's directory, without a trailing slash.
    EXPECT_EQ(f.CarpetaInicial, "/no/existe");
    EXPECT_EQ(f.NombrePropuesto, c.Nombre);
  }
  // Cancelled: unchanged; chosen: the macro's file.
  EXPECT_EQ(T.GetFicheroTrayectoria(), "/otra/d.txt");
  EXPECT_EQ(F.GetFicheroFuncion(), "/otra/g.fun");
}

TEST_F(PanelSintesisProblemaAcciones, LaCarpetaElegidaEsLaRutaDeLaSintesis) {
  TDialogosGuionizados D;
  // Set without a trailing slash; it is stored with one.
  Problema().SetRutaSintesis("T/vieja");
  // The first click is cancelled, the second chooses a new folder.
  D.Responder(TTipoDialogo::tdCarpeta, std::nullopt);
  D.Responder(TTipoDialogo::tdCarpeta, std::string("T/nueva"));
  P().BotonRutaSintesisClick();
  // The cancelled choice leaves the path as it was.
  EXPECT_EQ(Problema().RutaSintesis, "T/vieja/");
  P().BotonRutaSintesisClick();
  EXPECT_EQ(Problema().RutaSintesis, "T/nueva/");
  EXPECT_EQ(P().EditRutaSintesis->text(), "T/nueva/");
  ASSERT_EQ(D.Recibidos().size(), 2u);
  EXPECT_EQ(D.Recibidos()[0].Carpeta.Titulo, "Carpeta de Almacenamiento de la Síntesis");
  // The dialog opens in the current path, trailing slash included.
  EXPECT_EQ(D.Recibidos()[0].Carpeta.CarpetaInicial, "T/vieja/");
}

// --- A result row ---

TEST_F(PanelSintesisProblemaAcciones, ExportaLaFilaSeleccionadaComoMs) {
  // A scratch folder to receive the exported file.
  TCarpetaTemporal T;
  TDialogosGuionizados D;
  auto O = std::make_unique<TOptimo>(2, 1);
  O->Numero = 17;
  O->SetVariable(1, 1.5);
  O->SetVariable(2, -2);
  O->SetObjetivo(1, 0.25);
  // A first row is pushed so the exported row is the second one.
  Problema().Optimos.push_back(Fila(-1, {0}));
  Problema().Optimos.push_back(std::move(O));
  // The selection is one-based: 2 picks the TOptimo just pushed, not the first row.
  Problema().OptimoSeleccionado = 2;
  D.Responder(TTipoDialogo::tdGuardar, T.Ruta("m.ms"));
  P().BotonExportarOptimoMatLabClick();
  ASSERT_EQ(D.Recibidos().size(), 1u);
  const TPeticionFichero& f = D.Recibidos()[0].Fichero;
  EXPECT_EQ(f.Titulo, "Guardar Parámetros del Mecanismo Sintetizado");
  // The proposed name carries the row's Numero, 17.
  EXPECT_EQ(f.NombrePropuesto, "Mecanismo 17");
  EXPECT_EQ(f.Tipo, tfMecanismoSintetizado);
  EXPECT_EQ(f.ExtensionDefecto, "ms");
  // Variables, then objectives, one per line.
  EXPECT_EQ(LeerBytes(T.Ruta("m.ms")), "1.5\r\n-2\r\n0.25\r\n");
}

TEST_F(PanelSintesisProblemaAcciones, ColumnasYCeldasDeLasSoluciones) {
  TFuncionReal Uno, Dos;
  Uno.SetNumeroParametros(1);
  Dos.SetNumeroParametros(2);
  // Two objectives with one and two output parameters: each takes an "Obj.k" column plus one
  // "po(k)j" column per parameter.
  ProblemaOptimizacion().AgregarObjetivo(&Uno);
  ProblemaOptimizacion().AgregarObjetivo(&Dos);
  // Columns are built from the problem's objectives: 1 + (1 + 1) + (1 + 2) = 6.
  P().ConstruirColumnasOptimos();
  const struct {
    const char* Titulo;
    int Ancho;
  } Columnas[] = {{"Mecanismo", 150}, {"Obj.1", 80},  {"po(1)1", 80},
                  {"Obj.2", 80},      {"po(2)1", 80}, {"po(2)2", 80}};
  TModeloOptimosSintesis& M = *P().ModeloOptimos();
  ASSERT_EQ(M.columnCount(), 6);
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(M.headerData(k, Qt::Horizontal, Qt::DisplayRole).toString(), Columnas[k].Titulo);
    EXPECT_EQ(P().VirtualStringTreeOptimos->columnWidth(k), Columnas[k].Ancho);
  }
  EXPECT_TRUE(M.headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
  // The first row, numbered -1, shows as the current mechanism with empty cells although it holds
  // values; the second shows its five values in column order.
  Problema().Optimos.push_back(Fila(-1, {1, 2, 3, 4, 5}));
  Problema().Optimos.push_back(Fila(17, {0.5, 3, 0.25, 1e-3, 2}));
  P().ActualizarListaOptimos();
  ASSERT_EQ(M.rowCount(), 2);
  const char* Actual[] = {"Mecanismo Actual", "", "", "", "", ""};
  // 1e-3 prints as "0.001".
  const char* Individuo[] = {"Individuo 17", "0.5", "3", "0.25", "0.001", "2"};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(M.index(0, k).data().toString(), Actual[k]);
    EXPECT_EQ(M.index(1, k).data().toString(), Individuo[k]);
  }
}

TEST_F(PanelSintesisProblemaAcciones, ElegirUnaFilaRefrescaYConservaElMotor) {
  int Refrescos = 0, Contornos = 0;
  // Both hooks only count their calls.
  EnganchesSintesis().Refrescar = [&] { ++Refrescos; };
  EnganchesSintesis().RegenerarContornos = [&] { ++Contornos; };
  // The motor position is set before the selection so its survival can be checked.
  EntidadMotora().SetPosicion(0, 1.25);
  Problema().Optimos.push_back(Fila(-1));
  Problema().Optimos.push_back(Fila(3));
  P().ConstruirColumnasOptimos();
  P().ActualizarListaOptimos();
  QTreeView& V = *P().VirtualStringTreeOptimos;
  // Selecting view row 1, the second row, sets the one-based selection to 2.
  V.selectionModel()->setCurrentIndex(P().ModeloOptimos()->index(1, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  EXPECT_EQ(Problema().OptimoSeleccionado, 2);
  EXPECT_EQ(Refrescos, 1);
  EXPECT_EQ(Contornos, 1);
  EXPECT_EQ(EntidadMotora().GetPosicion(0), 1.25);
  // The hooks and the motor entity are global, so they are reset for later tests.
  EnganchesSintesis().Refrescar = nullptr;
  EnganchesSintesis().RegenerarContornos = nullptr;
  EntidadMotora() = TEntidadMotora{};
}

// --- Result selector ---

TEST_F(PanelSintesisProblemaAcciones, ElSelectorSeMuestraSobreLaDesignacionDeLaMacro) {
  TFormulariosGuionizados Formularios;
  TPanelSelectorCompVarEntidad Selector;
  P().ObtenerSelector = [&] { return &Selector; };
  auto& F = Agregar<TMacroSintesisFuncion>();
  // The node of macro 0 that holds its variable selector.
  const QModelIndex n = NodoDeTipo(0, tnSelectorVariable);
  ASSERT_TRUE(n.isValid());
  const TDatosFuncion* Editado = nullptr;
  // Runs when the named dialog opens: it records which data the selector edits and rejects the
  // dialog.
  Formularios.Esperar("PanelSelectorCompVarEntidad", [&](QDialog& D) {
    Editado = static_cast<TPanelSelectorCompVarEntidad&>(D).Selector().GetDatosEditados();
    D.reject();
  });
  // Editing this node returns false; the selector is opened instead of an inline editor.
  EXPECT_FALSE(P().VirtualStringTreeMacrosEditing(n));
  // The selector edits the macro's own function data, at the same address.
  EXPECT_EQ(Editado, &F.GetDatosFuncion());
  // Nothing was chosen: the import's question answers no entity.
  Formularios.Esperar("PanelSelectorCompVarEntidad", QDialog::Rejected);
  TDatosFuncion Datos;
  // The panel has installed the import's question hook.
  ASSERT_TRUE(Problema().Enganches.ElegirEntidadFuncion);
  // The rejected dialog makes the question answer false.
  EXPECT_FALSE(Problema().Enganches.ElegirEntidadFuncion(Datos));
}

/*
 * Builds the synthesis toolbar's buttons in a fixed order, connects each click to a synthesis
 * operation, and installs the hooks through which the main window, the problem and the run reach
 * the toolbar. Enabled states are not stored: each ActualizarBotones computes them again through
 * EstadoBotonesSintesis from the selected tree node, the problem's macros and optima and the
 * tables' validity. The five visibility buttons come from the Visibilidades table, which maps each
 * window slot to a button member, an image index and a main-window setter, so that construction,
 * lookup and checking all read one list. The destructor clears each hook it installed and the
 * global pointer, so that later calls skip their step.
 */
#include "UnBarraSintesis.h"

#include <QAction>
#include <QLayout>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "UnTArbolMecanismo.h"
#include "UnBotonesSintesis.h"
#include "UnCarpetaSintesis.h"
#include "UnEjecucionSintesis.h"
#include "UnEnganchesSintesis.h"
#include "UnEnganchesVentana.h"
#include "UnImagenesSintesis.h"
#include "UnModuloRecursosImagenesBotones.h"
#include "UnPanelSintesisConfiguracionAlgoritmoGenetico.h"
#include "UnServicioDialogos.h"
#include "UnSintesisProblema.h"
#include "UnSintesisVariables.h"
#include "UnTModuloTablasGenetico.h"
#include "UnTiposFichero.h"
#include "UnVentanaPrincipal.h"

// Set at the end of construction; cleared only by the instance that set it.
TBarraSintesis* BarraSintesis = nullptr;

namespace {
// The buttons' icons and the toolbar's icon size share the image module's side, so that each 47x46
// button holds one Lado-sized icon.
constexpr int Lado = TModuloRecursosImagenesBotones::LadoImagen;  // pixels

// The visibility buttons: the window's slot, the button's member, its image
// and the main window's setter.
struct TVisibilidad {
  // Compared in BotonVisibilidad; it arrives as an int through the BotonSintesis hook.
  TFormulario Formulario;
  // A pointer to member, so the constructor's loop can write the new button into the named field
  // with this->*.
  QToolButton* TBarraSintesis::*Boton;
  // An index into the ImagenesAlgGenetico image list.
  int Imagen;
  // Called with the button's checked state on each click.
  void (TVentanaPrincipal::*Setter)(bool);
};
// The order of the entries is the order of the buttons on the toolbar, between the second and
// third separators.
constexpr TVisibilidad Visibilidades[] = {
    {frmPanelSintesisProblema, &TBarraSintesis::BotonVisibilidadProblemaSintesis, 5,
     &TVentanaPrincipal::SetVisibilidadProblemaSintesis},
    {frmPanelSintesisConfiguracionAlgoritmoGenetico,
     &TBarraSintesis::BotonVisibilidadConfiguracionSintesis, 11,
     &TVentanaPrincipal::SetVisibilidadConfiguracionSintesis},
    {frmPanelSintesisVariables, &TBarraSintesis::BotonVisibilidadVariablesIndividuo, 6,
     &TVentanaPrincipal::SetVisibilidadVariablesIndividuo},
    {frmModuloTablasGenetico, &TBarraSintesis::BotonVisibilidadTablasSintesis, 8,
     &TVentanaPrincipal::SetVisibilidadTablasSintesis},
    {frmPanelVisualizacionTabla, &TBarraSintesis::BotonVisibilidadVisualizacionTablasSintesis, 9,
     &TVentanaPrincipal::SetVisibilidadVisualizacionTablasSintesis},
};

// Looks the configuration form up in the registry on every call; the hooks that use it skip their
// step when it returns nullptr.
TPanelSintesisConfiguracionAlgoritmoGenetico* Configuracion() {
  return Formularios().Obtener<TPanelSintesisConfiguracionAlgoritmoGenetico>(
      frmPanelSintesisConfiguracionAlgoritmoGenetico);
}

// Appends a separator at the toolbar's end, disabled so that it takes no input, and returns its
// action for the caller's member.
QAction* Separador(QToolBar* Barra) {
  QAction* s = Barra->addSeparator();
  s->setEnabled(false);
  return s;
}
}  // namespace

TBarraSintesis::TBarraSintesis(QWidget* Padre) : QWidget(Padre) {
  setObjectName("BarraSintesis");
  setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

  BarraBotonesSintesis = new QToolBar(this);
  BarraBotonesSintesis->setObjectName("BarraBotonesSintesis");
  BarraBotonesSintesis->setOrientation(Qt::Vertical);
  BarraBotonesSintesis->setMovable(false);
  BarraBotonesSintesis->setFloatable(false);
  BarraBotonesSintesis->setIconSize(QSize(Lado, Lado));
  BarraBotonesSintesis->setToolButtonStyle(Qt::ToolButtonIconOnly);
  auto* marco = new QVBoxLayout(this);
  marco->setContentsMargins(0, 0, 0, 0);
  marco->addWidget(BarraBotonesSintesis, 0, Qt::AlignLeft | Qt::AlignTop);

  // Each call appends to the toolbar, so this sequence is the top-to-bottom layout.
  SeparadorSintesis1 = Separador(BarraBotonesSintesis);
  BotonMacroTrayectoria = NuevoBoton("BotonMacroTrayectoria", 0);
  BotonMacroFuncion = NuevoBoton("BotonMacroFuncion", 10);
  BotonMacroGuiado = NuevoBoton("BotonMacroGuiado", 13, &AccionMacroGuiado);
  // A widget added with addWidget is shown and hidden through its QAction, which is why the action
  // is kept and hidden instead of the button.
  AccionMacroGuiado->setVisible(false);
  SeparadorSintesis2 = Separador(BarraBotonesSintesis);
  // The visibility buttons are built unnamed and stored through the table; their object names are
  // set after the loop.
  for (const TVisibilidad& v : Visibilidades) {
    QToolButton* b = NuevoBoton(nullptr, v.Imagen);
    this->*v.Boton = b;
    b->setCheckable(true);
    const auto Setter = v.Setter;
    // The lambda captures only the setter and checks VentanaPrincipal at click time, so a click
    // without a main window does nothing.
    connect(b, &QToolButton::clicked, this, [Setter](bool Marcado) {
      if (VentanaPrincipal) (VentanaPrincipal->*Setter)(Marcado);
    });
  }
  BotonVisibilidadProblemaSintesis->setObjectName("BotonVisibilidadProblemaSintesis");
  BotonVisibilidadConfiguracionSintesis->setObjectName("BotonVisibilidadConfiguracionSintesis");
  BotonVisibilidadVariablesIndividuo->setObjectName("BotonVisibilidadVariablesIndividuo");
  BotonVisibilidadTablasSintesis->setObjectName("BotonVisibilidadTablasSintesis");
  BotonVisibilidadVisualizacionTablasSintesis->setObjectName(
      "BotonVisibilidadVisualizacionTablasSintesis");
  BotonSeparadorSintesis3 = Separador(BarraBotonesSintesis);
  BotonExportarSintesis = NuevoBoton("BotonExportarSintesis", 12);
  BotonOptimizacion = NuevoBoton("BotonOptimizacion", 4);
  BotonLoteOptimizacion = NuevoBoton("BotonLoteOptimizacion", 14);
  BotonImportarSintesis = NuevoBoton("BotonImportarSintesis", 15);

  // Pairs each action button with its click member; connect accepts the member without the bool
  // argument that clicked carries.
  const struct {
    QToolButton* Boton;
    void (TBarraSintesis::*Click)();
  } Clicks[] = {
      {BotonMacroTrayectoria, &TBarraSintesis::BotonMacroTrayectoriaClick},
      {BotonMacroFuncion, &TBarraSintesis::BotonMacroFuncionClick},
      {BotonMacroGuiado, &TBarraSintesis::BotonMacroGuiadoClick},
      {BotonExportarSintesis, &TBarraSintesis::BotonExportarSintesisClick},
      {BotonOptimizacion, &TBarraSintesis::BotonOptimizacionClick},
      {BotonLoteOptimizacion, &TBarraSintesis::BotonLoteOptimizacionClick},
      {BotonImportarSintesis, &TBarraSintesis::BotonImportarSintesisClick},
  };
  for (const auto& c : Clicks) connect(c.Boton, &QToolButton::clicked, this, c.Click);

  // Docked in the main window's left panel, filling it; hidden until the view asks.
  if (TVentanaPrincipal* v = VentanaPrincipal; v && v->PanelBotoneras) {
    setParent(v->PanelBotoneras);
    // Without a layout on the panel, only the parent changes and the toolbar is not placed in a
    // layout.
    if (QLayout* l = v->PanelBotoneras->layout()) l->addWidget(this);
  }
  // Stays hidden until the Síntesis view shows it.
  hide();

  BarraSintesis = this;
  TEnganchesVentana& h = EnganchesVentana();
  // The window's hook and the problem's hook both lead to the same ActualizarBotones.
  h.ActualizarBotonesSintesis = [this] { ActualizarBotones(); };
  // The slot arrives as an int and is cast back; a slot with no button in the table is ignored by
  // SetBotonVisibilidad.
  h.BotonSintesis = [this](int Formulario, bool Visible) {
    SetBotonVisibilidad(static_cast<TFormulario>(Formulario), Visible);
  };
  EnganchesSintesis().ActualizarBotonesSintesis = [this] { ActualizarBotones(); };
  TEnganchesEjecucionSintesis& e = EnganchesEjecucionSintesis();
  // These run steps look the configuration form up on each call, so they do nothing while the form
  // is absent.
  e.LeerControles = [] {
    if (auto* c = Configuracion()) c->LeerControles();
  };
  e.RefrescarSemilla = [] {
    if (auto* c = Configuracion()) c->AplicarEstados();
  };
  // Sets PararCalculo back to false; without a main window it does nothing.
  e.RestablecerParada = [] {
    if (VentanaPrincipal) VentanaPrincipal->PararCalculo = false;
  };
  // Sets the first enabled states from whatever the tree and the problem hold at creation.
  ActualizarBotones();
}

// Clears every hook the constructor installed, so that later callers skip the step instead of
// reaching a destroyed toolbar; the run's hooks are reset all together with {}.
TBarraSintesis::~TBarraSintesis() {
  TEnganchesVentana& h = EnganchesVentana();
  h.ActualizarBotonesSintesis = nullptr;
  h.BotonSintesis = nullptr;
  EnganchesSintesis().ActualizarBotonesSintesis = nullptr;
  EnganchesEjecucionSintesis() = {};
  // The global is cleared only while it still points here, so that a pointer to another toolbar is
  // left intact.
  if (BarraSintesis == this) BarraSintesis = nullptr;
}

// Each call loads the synthesis images again, into the data module's list or, when there is no
// module, into a local list that ends with the call; the icon is built from the entry before the
// function returns. Imagen must be a valid index into that list.
QToolButton* TBarraSintesis::NuevoBoton(const char* Nombre, int Imagen, QAction** Accion) {
  // The images come from the buttons' data module when it is there.
  TListaImagenes propias;
  TListaImagenes& imagenes = ModuloRecursosImagenesBotones
                                 ? ModuloRecursosImagenesBotones->ImagenesAlgGenetico
                                 : propias;
  CargarImagenesSintesis(imagenes);
  auto* b = new QToolButton(BarraBotonesSintesis);
  // A null Nombre leaves the button unnamed; the visibility buttons get their names later.
  if (Nombre) b->setObjectName(Nombre);
  b->setAutoRaise(true);
  b->setFixedSize(AnchoBoton, AltoBoton);
  b->setIconSize(QSize(Lado, Lado));
  b->setToolButtonStyle(Qt::ToolButtonIconOnly);
  b->setIcon(QIcon(imagenes.Imagenes[static_cast<std::size_t>(Imagen)]));
  // addWidget returns the action that controls the button's visibility on the toolbar; it is
  // handed back only when Accion is given.
  QAction* a = BarraBotonesSintesis->addWidget(b);
  if (Accion) *Accion = a;
  return b;
}

// Returns nullptr when the selection hook is empty, nothing is selected, or the node carries no
// entity.
TNodoArbol* TBarraSintesis::NodoSeleccionado() {
  const auto& h = EnganchesVentana().GetNodoSeleccionado;
  TNodoArbol* Nodo = h ? h() : nullptr;
  return Nodo && Nodo->GetDatos() ? Nodo : nullptr;
}

void TBarraSintesis::ActualizarBotones() {
  const TNodoArbol* Nodo = NodoSeleccionado();
  const TSintesisProblema& P = SintesisProblema();
  // With no usable selection the node code passed is 0.
  Aplicar(EstadoBotonesSintesis(Nodo ? Nodo->GetCodigo() : 0, P.GetNumeroMacros(),
                                P.MacrosCompletas(), ModuloTablasGenetico().TablasValidas,
                                P.GetNumeroOptimos()));
}

// Sets only the three macro buttons; Aplicar adds optimisation and export. The batch and import
// buttons are never touched by these updates.
void TBarraSintesis::HabilitarBotonesMacro(const TEstadoBotonesSintesis& Estado) {
  BotonMacroTrayectoria->setEnabled(Estado.MacroTrayectoria);
  BotonMacroFuncion->setEnabled(Estado.MacroFuncion);
  BotonMacroGuiado->setEnabled(Estado.MacroGuiado);
}

void TBarraSintesis::Aplicar(const TEstadoBotonesSintesis& Estado) {
  HabilitarBotonesMacro(Estado);
  BotonOptimizacion->setEnabled(Estado.Optimizacion);
  BotonExportarSintesis->setEnabled(Estado.ExportarSintesis);
}

// A linear search of the five-entry table; it returns nullptr for any slot that is not listed.
QToolButton* TBarraSintesis::BotonVisibilidad(TFormulario Formulario) const {
  for (const TVisibilidad& v : Visibilidades)
    if (v.Formulario == Formulario) return this->*v.Boton;
  return nullptr;
}

void TBarraSintesis::SetBotonVisibilidad(TFormulario Formulario, bool Visible) {
  // setChecked does not emit clicked, so following a window's flag does not call the main-window
  // setter back.
  if (QToolButton* b = BotonVisibilidad(Formulario)) b->setChecked(Visible);
}

// --- Clicks -------------------------------------------------------------------------------

void TBarraSintesis::BotonMacroTrayectoriaClick() {
  // The file dialog opens while the arguments are evaluated, before the macro is built; the entity
  // is nullptr when nothing usable is selected.
  TNodoArbol* Nodo = NodoSeleccionado();
  NuevaMacroTrayectoria(SintesisProblema(), Nodo ? Nodo->GetDatos() : nullptr,
                        SeleccionarFicheroSintesis(tfTrayectoria, CarpetaTrayectorias()));
}

void TBarraSintesis::BotonMacroFuncionClick() {
  NuevaMacroFuncion(SintesisProblema(), SeleccionarFicheroSintesis(tfFuncion, CarpetaFunciones()));
}

void TBarraSintesis::BotonMacroGuiadoClick() {
  // Passes the node itself instead of its entity, a first trajectory file, and a callback that
  // opens the same dialog again whenever NuevaMacroGuiado calls it.
  NuevaMacroGuiado(SintesisProblema(), NodoSeleccionado(),
                   SeleccionarFicheroSintesis(tfTrayectoria, CarpetaTrayectorias()),
                   [] { return SeleccionarFicheroSintesis(tfTrayectoria, CarpetaTrayectorias()); });
}

void TBarraSintesis::BotonOptimizacionClick() {
  EjecutarSintesis(SintesisProblema(), SintesisVariables());
}

void TBarraSintesis::BotonLoteOptimizacionClick() {
  EjecutarLote(SintesisProblema(), SintesisVariables());
}

void TBarraSintesis::BotonExportarSintesisClick() {
  TSintesisProblema& P = SintesisProblema();
  // Saves to the problem's current RutaSintesis without showing a dialog.
  GuardarSintesis(P, P.RutaSintesis);
}

void TBarraSintesis::BotonImportarSintesisClick() {
  TSintesisProblema& P = SintesisProblema();
  // The folder dialog starts at RutaSintesis; when the dialog gives no folder, nothing is read.
  const std::optional<std::string> Carpeta =
      ServicioDialogos().ElegirCarpeta({"Carpeta de Almacenamiento de la Síntesis", P.RutaSintesis});
  if (Carpeta) LeerSintesis(P, SintesisVariables(), *Carpeta);
}

// The factory for slot frmBarraSintesis. The toolbar is built without a parent, and the
// constructor docks it when the main window exists.
std::unique_ptr<QObject> CrearBarraSintesis() { return std::make_unique<TBarraSintesis>(); }

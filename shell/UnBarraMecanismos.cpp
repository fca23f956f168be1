/*
 * Builds the mechanisms toolbar from the Botones table: one flat icon button per row, taking
 * images in row order, each wired to create the row's root kind through the main window. The last
 * row, with kind 0, is hidden and runs the synthesis shortcut. The shortcut creates a four-bar
 * mechanism, selects its crank, adds a coupler point through the editing toolbar's handler and
 * switches to the synthesis view.
 */
#include "UnBarraMecanismos.h"

#include <QLayout>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "UnBarraEditorMecanismo.h"
#include "UnCodigoEntidad.h"
#include "UnEnganchesVentana.h"
#include "UnFormularios.h"
#include "UnImagenesEdicion.h"
#include "UnModuloRecursosImagenesBotones.h"
#include "UnParametrosPizarra.h"
#include "UnTArbolMecanismo.h"
#include "UnVentanaPrincipal.h"

namespace {
struct TBotonMecanismo {
  // A member pointer, so one table loop can fill each named field.
  QToolButton* TBarraMecanismos::*Boton;
  const char* Nombre;
  const char* Texto;
  const char* Pista;
  int Codigo;  // the root's kind; 0 for the shortcut
};

// Row order is image order, and a row with an empty caption or tip sets an empty one.
constexpr TBotonMecanismo Botones[] = {
    {&TBarraMecanismos::Boton4Barras, "Boton4Barras", "4 &Barras", "Nuevo Mecanismo 4 Barras",
     codigoMec4Barras},
    {&TBarraMecanismos::BotonBielaManivela, "BotonBielaManivela", "Biela &Manivela",
     "Nuevo Mecanismo Biela Manivela", codigoMecBielaManivela},
    {&TBarraMecanismos::BotonDeslizadera, "BotonDeslizadera", "", "Nuevo Mecanismo Deslizadera",
     codigoMecDeslizadera},
    {&TBarraMecanismos::BotonInversion3, "BotonInversion3", "", "Nuevo Mecanismo Inversión 3",
     codigoMecInversion3},
    {&TBarraMecanismos::BotonInversion4, "BotonInversion4", "", "Nuevo Mecanismo Inversión 4",
     codigoMecInversion4},
    {&TBarraMecanismos::BotonDobleDeslizadera, "BotonDobleDeslizadera", "", "",
     codigoMecDobleDeslizadera},
    {&TBarraMecanismos::BotonShortCutSintesis, "BotonShortCutSintesis", "", "", 0},
};
}  // namespace

TBarraMecanismos::TBarraMecanismos(QWidget* Padre) : QWidget(Padre) {
  setObjectName("BarraMecanismos");
  setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

  TListaImagenes propias;
  TListaImagenes& imagenes =
      ModuloRecursosImagenesBotones ? ModuloRecursosImagenesBotones->ImagenesMecanismos : propias;
  CargarImagenesMecanismos(imagenes);
  const int Lado = TModuloRecursosImagenesBotones::LadoImagen;

  BarraBotonesMecanismos = new QToolBar(this);
  BarraBotonesMecanismos->setObjectName("BarraBotonesMecanismos");
  BarraBotonesMecanismos->setOrientation(Qt::Vertical);
  BarraBotonesMecanismos->setMovable(false);
  BarraBotonesMecanismos->setFloatable(false);
  BarraBotonesMecanismos->setIconSize(QSize(Lado, Lado));
  auto* marco = new QVBoxLayout(this);
  marco->setContentsMargins(0, 0, 0, 0);
  marco->addWidget(BarraBotonesMecanismos);

  // Row k takes image k, 0 to 6.
  int imagen = 0;
  for (const TBotonMecanismo& d : Botones) {
    auto* b = new QToolButton(BarraBotonesMecanismos);
    b->setObjectName(d.Nombre);
    b->setAutoRaise(true);
    b->setFixedSize(AnchoBoton, AltoBoton);
    b->setIconSize(QSize(Lado, Lado));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    b->setIcon(QIcon(imagenes.Imagenes[static_cast<std::size_t>(imagen++)]));
    // The caption's accelerator works although only the image shows.
    b->setText(QString::fromUtf8(d.Texto));
    b->setToolTip(QString::fromUtf8(d.Pista));
    BarraBotonesMecanismos->addWidget(b);
    this->*d.Boton = b;
    // Copied so the lambda captures the kind by value; rows with kind 0 get no creation handler.
    const int Codigo = d.Codigo;
    if (Codigo)
      connect(b, &QToolButton::clicked, this, [Codigo] {
        if (VentanaPrincipal) VentanaPrincipal->CrearMecanismo(static_cast<std::uint8_t>(Codigo));
      });
  }
  connect(BotonShortCutSintesis, &QToolButton::clicked, this,
          &TBarraMecanismos::BotonShortCutSintesisClick);
  // The shortcut's QToolBar action hides it: a widget in a toolbar shows
  // and hides through its action.
  for (QAction* a : BarraBotonesMecanismos->actions())
    if (BarraBotonesMecanismos->widgetForAction(a) == BotonShortCutSintesis) a->setVisible(false);

  if (TVentanaPrincipal* v = VentanaPrincipal; v && v->PanelBotoneras) {
    setParent(v->PanelBotoneras);
    if (QLayout* l = v->PanelBotoneras->layout()) l->addWidget(this);
  }
  hide();
}

TBarraMecanismos::~TBarraMecanismos() = default;

void TBarraMecanismos::BotonShortCutSintesisClick() {
  TVentanaPrincipal* v = VentanaPrincipal;
  if (!v) return;
  v->CrearMecanismo(codigoMec4Barras);
  // The tree's first node is taken as the new root; each step is null-checked, so a tree of
  // another shape only skips the selection.
  TNodoArbol* raiz = v->ArbolMecanismo().GetPrimero();
  // Link number 1 is the crank, the bar under the first support.
  TNodoArbol* apoyo = raiz ? raiz->GetHijo(0) : nullptr;
  TNodoArbol* manivela = apoyo ? apoyo->GetHijo(0) : nullptr;
  if (manivela) v->CambiarSeleccion(manivela);
  // The handler acts on the current selection; if the crank was not selected, it returns without
  // adding a point.
  if (auto* editor = Formularios().Obtener<TBarraEditorMecanismo>(frmBarraEditorMecanismo))
    editor->BotonPuntoAcopladorClick();
  // The view changes last, after the point exists, and then the view hook applies it.
  v->SetVistaActual(static_cast<std::uint8_t>(TVistaPizarra::vistaSintesis));
  if (const auto& h = EnganchesVentana().AplicarVista) h();
}

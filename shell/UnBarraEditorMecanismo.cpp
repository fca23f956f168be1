/*
 * Builds the mechanism editing toolbar: one column holding a group bar and a dyad panel with a
 * fixed and a moving column of buttons. The group bar has the coupler-point button and two
 * exclusive group buttons. Every button is also stored in Botones by its TBotonEditor index.
 * ActualizarBotones asks EstadoBotonesEditor which buttons are enabled and which column shows,
 * from the selected node's class, the add mode, the moving button down and the group chosen.
 * Fixed-dyad buttons add their dyad at once through the main window. Moving-dyad buttons are check
 * buttons that ask the graphics filter panel's model to mark candidates and stay down while the
 * choice is pending.
 */
#include "UnBarraEditorMecanismo.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "UnArbol.h"
#include "UnCodigoEntidad.h"
#include "UnEnganchesVentana.h"
#include "UnFormularios.h"
#include "UnImagenesEdicion.h"
#include "UnModoManipulacion.h"
#include "UnModuloRecursosImagenesBotones.h"
#include "UnPanelFiltrosGraficos.h"
#include "UnTArbolMecanismo.h"
#include "UnTEslabon.h"
#include "UnTMovimientoRelativo.h"
#include "UnTPunto.h"
#include "UnVentanaPrincipal.h"

namespace {
constexpr int Lado = TModuloRecursosImagenesBotones::LadoImagen;

// Null when the hook is unset or nothing is selected; every handler below copes with a null node.
TNodoArbol* Seleccionado() {
  const auto& h = EnganchesVentana().GetNodoSeleccionado;
  return h ? h() : nullptr;
}

// Does nothing without a main window.
void Cancelar() {
  if (VentanaPrincipal) VentanaPrincipal->AccionCancelarExecute();
}

// A bar's column of buttons in a raised frame AnchoBisel wide.
QFrame* NuevoMarco(QWidget* Padre, const char* Nombre) {
  auto* f = new QFrame(Padre);
  f->setObjectName(Nombre);
  f->setFrameStyle(QFrame::Panel | QFrame::Raised);
  // Each frame's bevel is AnchoBisel pixels wide, and the width computed in the constructor counts
  // it on both sides.
  f->setLineWidth(TBarraEditorMecanismo::AnchoBisel);
  auto* l = new QVBoxLayout(f);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  return f;
}

QWidget* NuevaColumna(QWidget* Padre, const char* Nombre) {
  auto* w = new QWidget(Padre);
  w->setObjectName(Nombre);
  auto* l = new QVBoxLayout(w);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  return w;
}

QToolButton* NuevoBoton(QWidget* Padre, const char* Nombre, const QPixmap& Imagen) {
  auto* b = new QToolButton(Padre);
  b->setObjectName(Nombre);
  b->setAutoRaise(true);
  b->setFixedSize(TBarraEditorMecanismo::AnchoBoton, TBarraEditorMecanismo::AltoBoton);
  b->setIconSize(QSize(Lado, Lado));
  b->setToolButtonStyle(Qt::ToolButtonIconOnly);
  b->setIcon(QIcon(Imagen));
  // The parent must have a layout; every parent passed here comes from NuevoMarco or NuevaColumna,
  // which always set one.
  Padre->layout()->addWidget(b);
  return b;
}
}  // namespace

TBarraEditorMecanismo::TBarraEditorMecanismo(QWidget* Padre) : QWidget(Padre) {
  setObjectName("BarraEditorMecanismo");
  setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

  TListaImagenes propiasGrupos, propiasDiadas;
  TModuloRecursosImagenesBotones* m = ModuloRecursosImagenesBotones;
  // The module's lists or local ones that live only for the constructor; each pixmap becomes an
  // icon before the locals go.
  TListaImagenes& grupos = m ? m->ImagenesGrupos : propiasGrupos;
  TListaImagenes& diadas = m ? m->ImagenesDiadas : propiasDiadas;
  CargarImagenesGrupos(grupos);
  CargarImagenesDiadas(diadas);

  auto* marco = new QVBoxLayout(this);
  marco->setContentsMargins(0, 0, 0, 0);
  PanelElementos = NuevaColumna(this, "PanelElementos");
  marco->addWidget(PanelElementos);
  marco->addStretch(1);

  BarraGrupos = NuevoMarco(PanelElementos, "BarraGrupos");
  PanelElementos->layout()->addWidget(BarraGrupos);
  // Group images in order: 0 the coupler point, 1 the fixed group, 2 the moving group.
  BotonPuntoAcoplador = NuevoBoton(BarraGrupos, "BotonPuntoAcoplador", grupos.Imagenes[0]);
  BotonGrupoElementosFijos = NuevoBoton(BarraGrupos, "BotonGrupoElementosFijos", grupos.Imagenes[1]);
  BotonGrupoElementosMoviles =
      NuevoBoton(BarraGrupos, "BotonGrupoElementosMoviles", grupos.Imagenes[2]);
  GrupoBotonesGrupo = new QButtonGroup(this);
  // Exactly one of the two group buttons is down. The coupler-point button is neither in the group
  // nor checkable.
  GrupoBotonesGrupo->setExclusive(true);
  for (QToolButton* b : {BotonGrupoElementosFijos, BotonGrupoElementosMoviles}) {
    b->setCheckable(true);
    GrupoBotonesGrupo->addButton(b);
    connect(b, &QToolButton::clicked, this, &TBarraEditorMecanismo::BotonGrupoClick);
  }
  // The fixed group starts down, so the first ActualizarBotones passes true for it.
  BotonGrupoElementosFijos->setChecked(true);
  connect(BotonPuntoAcoplador, &QToolButton::clicked, this,
          &TBarraEditorMecanismo::BotonPuntoAcopladorClick);

  PanelDiadas = NuevoMarco(PanelElementos, "PanelDiadas");
  PanelElementos->layout()->addWidget(PanelDiadas);
  BarraElementosFijos = NuevaColumna(PanelDiadas, "BarraElementosFijos");
  BarraElementosMoviles = NuevaColumna(PanelDiadas, "BarraElementosMoviles");
  PanelDiadas->layout()->addWidget(BarraElementosFijos);
  PanelDiadas->layout()->addWidget(BarraElementosMoviles);

  // Maps each TBotonEditor index to its named field. The order must match the indices, since the
  // loop writes *Campos[i]; entry 0, the coupler button, already exists.
  QToolButton** Campos[NumeroBotonesEditor] = {
      &BotonPuntoAcoplador,         &BotonDiada4BarrasFija,      &BotonDiadaBielaDeslizanteFija,
      &BotonDiadaBielaManivelaFija, &BotonDiadaDeslizaderaFija,  &BotonDiadaInversion3Fija,
      &BotonDiadaInversion4Fija,    &BotonDiadaMuelleFijo,       &BotonDiadaAmortiguadorFijo,
      &BotonDiada4BarrasMovil,      &BotonDiadaBielaManivelaMovil, &BotonDiadaInversion23Movil,
      &BotonDiadaInversion4Movil,   &BotonDiadaMuelleMovil,      &BotonDiadaAmortiguadorMovil};
  Botones[bePuntoAcoplador] = BotonPuntoAcoplador;
  // Button i takes dyad image i - 1, because index 0 is the coupler point, whose image is in the
  // group list.
  for (int i = PrimerBotonFijo; i < NumeroBotonesEditor; ++i) {
    const bool movil = EsBotonMovil(i);
    QToolButton* b = NuevoBoton(movil ? BarraElementosMoviles : BarraElementosFijos,
                                FilaBotonEditor(i).Nombre,
                                diadas.Imagenes[static_cast<std::size_t>(i - 1)]);
    *Campos[i] = b;
    Botones[static_cast<std::size_t>(i)] = b;
    // The index is captured by value. Moving buttons forward their new checked state; fixed
    // buttons pass only the index.
    if (movil) {
      b->setCheckable(true);
      connect(b, &QToolButton::clicked, this,
              [this, i](bool Pulsado) { BotonDiadaMovilClick(i, Pulsado); });
    } else {
      connect(b, &QToolButton::clicked, this, [this, i] { BotonDiadaFijaClick(i); });
    }
  }
  BotonDiada4BarrasFija->setToolTip("Añadir Mecanismo 4 Barras Equivalente");

  // FormCreate's widths: one button between two bevels, for the dyad panel,
  // the column and the main window's left panel (with its border on both sides).
  const int Ancho = 2 * AnchoBisel + AnchoBoton;
  for (QWidget* w : {static_cast<QWidget*>(PanelDiadas), static_cast<QWidget*>(BarraGrupos),
                     PanelElementos})
    w->setFixedWidth(Ancho);
  if (TVentanaPrincipal* v = VentanaPrincipal; v && v->PanelBotoneras) {
    const QMargins borde = v->PanelBotoneras->contentsMargins();
    v->PanelBotoneras->setFixedWidth(Ancho + borde.left() + borde.right());
    setParent(v->PanelBotoneras);
    if (QLayout* l = v->PanelBotoneras->layout()) l->addWidget(this);
  }
  hide();
  // Needs Botones filled and the group button created.
  ActualizarBotones();
}

TBarraEditorMecanismo::~TBarraEditorMecanismo() = default;

int TBarraEditorMecanismo::BotonPulsado() const {
  // Only moving buttons can be down, since fixed ones are not checkable. If more than one were
  // down, the lowest index would win.
  for (int i = PrimerBotonMovil; i < NumeroBotonesEditor; ++i)
    if (Botones[static_cast<std::size_t>(i)]->isChecked()) return i;
  return -1;
}

int TBarraEditorMecanismo::TipoDiadaPendiente() const {
  const int b = BotonPulsado();
  // A button down but disabled, for example after the selection changed, gives 0: a pending dyad
  // needs both states.
  return b >= 0 && Botones[static_cast<std::size_t>(b)]->isEnabled() ? FilaBotonEditor(b).Codigo : 0;
}

void TBarraEditorMecanismo::ActualizarBotones() {
  const TNodoArbol* n = Seleccionado();
  const TEstadoBotonesEditor e =
      EstadoBotonesEditor(ClaseSeleccion(n ? n->GetCodigo() : 0), ModoManipulacion == ManipulacionAgregar,
                          BotonPulsado(), BotonGrupoElementosFijos->isChecked());
  for (int i = 0; i < NumeroBotonesEditor; ++i)
    Botones[static_cast<std::size_t>(i)]->setEnabled(e.Habilitado[static_cast<std::size_t>(i)]);
  BarraElementosFijos->setVisible(e.FijosVisible);
  BarraElementosMoviles->setVisible(e.MovilesVisible);
}

void TBarraEditorMecanismo::SoltarBotonesMoviles() {
  // setChecked(false) emits no clicked, so BotonDiadaMovilClick is not re-entered.
  for (int i = PrimerBotonMovil; i < NumeroBotonesEditor; ++i)
    Botones[static_cast<std::size_t>(i)]->setChecked(false);
}

void TBarraEditorMecanismo::MostrarGrupoElementosFijos() {
  BotonGrupoElementosFijos->setChecked(true);
  ActualizarBotones();
}

void TBarraEditorMecanismo::BotonGrupoClick() {
  // A pending manipulation is cancelled before the visible column changes.
  Cancelar();
  ActualizarBotones();
}

void TBarraEditorMecanismo::BotonDiadaFijaClick(int Boton) {
  // The dyad is added on the selected node, which may be null.
  if (VentanaPrincipal) VentanaPrincipal->AgregarDiada(FilaBotonEditor(Boton).Codigo, Seleccionado(), nullptr);
}

void TBarraEditorMecanismo::BotonDiadaMovilClick(int Boton, bool Pulsado) {
  TVentanaPrincipal* v = VentanaPrincipal;
  auto* capas = Formularios().Obtener<TPanelFiltrosGraficos>(frmPanelFiltrosGraficos);
  const int Codigo = FilaBotonEditor(Boton).Codigo;
  const TNodoArbol* n = Seleccionado();
  // Every condition must hold: the button going down, a main window, the filter panel, a selection
  // whose kind the dyad's group accepts, and the model marking candidates. Then the redraw shows
  // the candidates and the button stays down. Any other case, including the button going up,
  // cancels.
  if (Pulsado && v && capas && n && GrupoAdmiteNodo(Codigo, n->GetCodigo()) &&
      capas->Modelo().MarcarCandidatos(Codigo)) {
    v->Redibujar(v->PosicionActual);
    v->ActualizarAcciones();
    return;
  }
  Cancelar();
  // Without a main window the button still goes up.
  if (!v) SoltarBotonesMoviles();
}

void TBarraEditorMecanismo::BotonPuntoAcopladorClick() {
  TVentanaPrincipal* v = VentanaPrincipal;
  TNodoArbol* n = Seleccionado();
  // Kind 0 asks whether the selection can carry a coupler point.
  if (!v || !n || !GrupoAdmiteNodo(0, n->GetCodigo())) return;
  // The carrier: the selected link, or the link of the selected coupler point.
  TNodoArbol* portador = n;
  // A selected coupler point hands over its carrier link; any other node must itself hold a
  // TEslabon, or nothing is created.
  if (n->GetCodigo() == codigoPuntoAsociado)
    if (const auto* p = Como<TPunto>(n->GetDatos())) portador = p->GetNodoPortador();
  auto* eslabon = portador ? Como<TEslabon>(portador->GetDatos()) : nullptr;
  if (!eslabon) return;
  // Order matters: the point is created, the tree is rebuilt so the new node is in it, the
  // relative motion learns the point on its link, and only then is the new point selected and the
  // view applied.
  TNodoArbol* punto = CrearPuntoAsociado(portador);
  v->ActualizarArbol(v->PosicionActual);
  MovimientoRelativo().ActualizarReferencias(eslabon, Como<TPunto>(punto->GetDatos()));
  v->Refrescar();
  v->SetModificado(true);
  v->CambiarSeleccion(punto);
  if (const auto& h = EnganchesVentana().AplicarVista) h();
}

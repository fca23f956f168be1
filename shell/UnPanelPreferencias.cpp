/*
 * Builds the preferences dialog: the tree over the model, and a row of three buttons whose Save
 * button is enabled by the model's modified signal. Each show that the program asks for, not one
 * the window system causes, clears that flag, snapshots every preference slot, refits the tree's
 * category column and widens the window before centring it. Cancel writes that snapshot back, so
 * it relies on a show having happened first. Colour settings are edited through the palette form,
 * shown modally at the mouse, and an accepted colour goes back through the model.
 */
#include "UnPanelPreferencias.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "UnCentrarVentana.h"
#include "UnFormularios.h"
#include "UnPanelColores.h"
#include "UnPanelPreferenciasArbol.h"
#include "UnPanelPreferenciasModelo.h"
#include "UnServicioFormularios.h"
#include "UnServicioMensajes.h"
#include "UnTextoPreferencias.h"

namespace {
// The size the window starts with; showEvent may then widen it to what the tree needs.
constexpr int AnchoInicial = 420;  // pixels
constexpr int AltoInicial = 440;

QPushButton* NuevoBoton(QWidget* Padre, const char* Nombre, const QString& Texto) {
  auto* b = new QPushButton(Texto, Padre);
  b->setObjectName(Nombre);
  // Enter commits an edited value; it never presses a button of the window.
  b->setAutoDefault(false);
  return b;
}
}  // namespace

TPanelPreferencias::TPanelPreferencias(QWidget* Padre)
    : QDialog(Padre, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      modelo(new TModeloPreferencias(this)) {
  setObjectName(QStringLiteral("PanelPreferencias"));
  setWindowTitle(QStringLiteral("Preferencias"));
  setSizeGripEnabled(true);
  resize(AnchoInicial, AltoInicial);

  ArbolPreferencias = new TArbolPreferencias(*modelo, this);
  ArbolPreferencias->expandAll();
  ArbolPreferencias->AlEditarColor = [this](int Nodo) { EditarColor(Nodo); };
  BotonGuardar = NuevoBoton(this, "BotonGuardar", QStringLiteral("&Guardar"));
  BotonCancelar = NuevoBoton(this, "BotonCancelar", QStringLiteral("&Cancelar"));
  BotonPorDefecto = NuevoBoton(this, "BotonPorDefecto", QStringLiteral("&Por Defecto"));
  // Stays disabled until the model reports a change through ModifiedCambiado.
  BotonGuardar->setEnabled(false);

  auto* botones = new QHBoxLayout;
  botones->addWidget(BotonPorDefecto);
  botones->addStretch();
  botones->addWidget(BotonGuardar);
  botones->addWidget(BotonCancelar);
  auto* columna = new QVBoxLayout(this);
  columna->addWidget(ArbolPreferencias);
  columna->addLayout(botones);

  connect(modelo, &TModeloPreferencias::ModifiedCambiado, BotonGuardar, &QWidget::setEnabled);
  connect(BotonGuardar, &QPushButton::clicked, this, &TPanelPreferencias::BotonGuardarClick);
  connect(BotonCancelar, &QPushButton::clicked, this, &TPanelPreferencias::BotonCancelarClick);
  connect(BotonPorDefecto, &QPushButton::clicked, this,
          &TPanelPreferencias::BotonPorDefectoClick);
}

TPanelPreferencias::~TPanelPreferencias() = default;

bool TPanelPreferencias::GetModified() const { return modelo->GetModified(); }

void TPanelPreferencias::showEvent(QShowEvent* Evento) {
  QDialog::showEvent(Evento);
  if (Evento->spontaneous()) return;  // restored by the window system, not opened
  modelo->SetModified(false);
  // Cleared first so that a second show does not append another copy; index n holds slot n.
  instantanea.clear();
  for (int n = 0; n < NumeroNodosPreferencias; ++n)
    instantanea.push_back(Preferencias().GetValor(n));
  modelo->Actualizar();
  // Names, values and units whole at the platform's font.
  ArbolPreferencias->AjustarColumnas();
  // The window's own margins (its width less the tree's) plus what the tree needs: a 420-pixel
  // window with a 400-pixel tree needing 460 asks for 480.
  EnsancharHasta(*this, width() - ArbolPreferencias->width() + ArbolPreferencias->AnchoNecesario());
  CentrarEnPantalla(*this);
}

void TPanelPreferencias::BotonGuardarClick() {
  const TResultadoGuardado r = Preferencias().Guardar();
  if (!r) {
    // Nothing was written: the edits stay, and so does the window.
    ServicioMensajes().Error(TextoErrorGuardarPreferencias(Preferencias().ObtenerFichero(), r.Motivo));
    return;
  }
  modelo->SetModified(false);
  accept();
}

void TPanelPreferencias::BotonCancelarClick() {
  // Restores by index, so the snapshot's order is the slot numbering; an empty snapshot restores
  // nothing.
  for (std::size_t n = 0; n < instantanea.size(); ++n)
    Preferencias().SetValor(static_cast<int>(n), instantanea[n]);
  modelo->Actualizar();
  reject();
}

void TPanelPreferencias::BotonPorDefectoClick() {
  Preferencias().CargarValoresPorDefecto();
  // Marked modified by hand, so Save becomes enabled and the defaults can be written.
  modelo->SetModified(true);
  modelo->Actualizar();
}

void TPanelPreferencias::EditarColor(int Nodo) {
  auto* Paleta = Formularios().Obtener<TPanelColores>(frmPanelColores);
  // Without a palette form, or for a setting that is not a colour, nothing happens.
  if (!Paleta || !TModeloPreferencias::EsColor(Nodo)) return;
  Paleta->SeleccionarColor(Preferencias().GetEntero(Nodo));
  Paleta->move(QCursor::pos());
  // Only an accepted palette changes the setting; a rejected one leaves it as it was.
  if (MostrarModal(*Paleta) == QDialog::Accepted)
    modelo->EstablecerColor(Nodo, Paleta->ColorSeleccionado());
}

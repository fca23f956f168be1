/*
 * Implements the mechanism jobs tool window: a toolbar, a list of the .Mec files of one folder and
 * a rotation angle box. Every route to a file goes through the main window's AbrirMecanismo hook,
 * and each first calls PuedeAbrirse so the main window can ask about unsaved changes. Those routes
 * are picking a row, stepping with previous and next, choosing a folder and printing. On a refusal
 * the selection goes back to the row of the file that is open. Seleccionar changes the row with
 * seleccionando set, so its own change does not reopen anything.
 */
#include "UnPanelTrabajosMecanismos.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "UnBrowseFolder.h"
#include "UnCajaEntera.h"
#include "UnEnganchesVentana.h"
#include "UnModuloRecursos.h"
#include "UnPanelTrabajosMecanismosImagenes.h"
#include "UnPathsKinetra.h"
#include "UnRotacionMecanismo.h"
#include "UnServicioMensajes.h"
#include "UnVentanaPrincipal.h"

namespace {

constexpr const char* TextoOtroFichero = "El mecanismo abierto no es el fichero seleccionado.";
constexpr const char* TituloSelectorDirectorio = "Seleccione Directorio";

QString Q(const std::string& S) { return QString::fromStdString(S); }

// Two names of one file: the same target once links are followed.
bool MismoFichero(const std::string& A, const std::string& B) {
  // canonicalFilePath is empty for a path that does not exist. In that case the absolute paths are
  // compared instead, without following links.
  const QFileInfo a(Q(A)), b(Q(B));
  const QString ca = a.canonicalFilePath(), cb = b.canonicalFilePath();
  if (!ca.isEmpty() && !cb.isEmpty()) return ca == cb;
  return a.absoluteFilePath() == b.absoluteFilePath();
}

}  // namespace

// Turns a print-range answer into zero-based list rows. Example: pages 2 to 9 with 5 files give
// rows 1 to 4. A Desde of 0 is raised to page 1. A selection outside the list, such as -1, gives
// no row.
std::vector<int> FilasImpresion(const TRespuestaImpresora& Respuesta, int Seleccionada, int Filas) {
  std::vector<int> r;
  switch (Respuesta.Rango) {
    case TRangoImpresion::riTodo:
      for (int i = 0; i < Filas; ++i) r.push_back(i);
      break;
    case TRangoImpresion::riSeleccion:
      if (Seleccionada >= 0 && Seleccionada < Filas) r.push_back(Seleccionada);
      break;
    case TRangoImpresion::riPaginas:
      // Pages count from 1.
      for (int i = std::max(1, Respuesta.Desde); i <= std::min(Filas, Respuesta.Hasta); ++i)
        r.push_back(i - 1);
      break;
  }
  return r;
}

TPanelTrabajosMecanismos::TPanelTrabajosMecanismos(QWidget* Padre) : TVentanaHerramienta(Padre) {
  setObjectName("TPanelTrabajosMecanismos");
  setWindowTitle("Trabajos de Mecanismos");

  BarraBotones = new QToolBar(this);
  BarraBotones->setObjectName("BarraBotones");
  BarraBotones->setIconSize(QSize(LadoImagenTrabajos, LadoImagenTrabajos));
  // Makes one tool button with a drawn icon. A null member pointer leaves it unconnected, as for
  // the capture button.
  const auto Boton = [this](const char* Nombre, int Imagen, void (TPanelTrabajosMecanismos::*Click)()) {
    auto* B = new QToolButton(BarraBotones);
    B->setObjectName(Nombre);
    B->setIcon(QIcon(DibujarImagenTrabajos(Imagen)));
    B->setIconSize(QSize(LadoImagenTrabajos, LadoImagenTrabajos));
    BarraBotones->addWidget(B);
    if (Click) connect(B, &QToolButton::clicked, this, [this, Click] { (this->*Click)(); });
    return B;
  };
  BotonDirectorio = Boton("BotonDirectorio", imgDirectorio, &TPanelTrabajosMecanismos::BotonDirectorioClick);
  BotonGuardarMecanismo = Boton("BotonGuardarMecanismo", imgGuardarMecanismo,
                                &TPanelTrabajosMecanismos::BotonGuardarMecanismoClick);
  BotonMecanismoAnterior = Boton("BotonMecanismoAnterior", imgMecanismoAnterior,
                                 &TPanelTrabajosMecanismos::BotonMecanismoAnteriorClick);
  BotonMecanismoSiguiente = Boton("BotonMecanismoSiguiente", imgMecanismoSiguiente,
                                  &TPanelTrabajosMecanismos::BotonMecanismoSiguienteClick);
  BotonRotacionAntiHoraria = Boton("BotonRotacionAntiHoraria", imgRotacionAntiHoraria,
                                   &TPanelTrabajosMecanismos::BotonRotacionAntiHorariaClick);
  BotonRotacionHoraria = Boton("BotonRotacionHoraria", imgRotacionHoraria,
                               &TPanelTrabajosMecanismos::BotonRotacionHorariaClick);
  BotonCapturarImagenMecanismo = Boton("BotonCapturarImagenMecanismo", imgCapturarImagen, nullptr);
  BotonImpresion = Boton("BotonImpresion", imgImpresion, &TPanelTrabajosMecanismos::BotonImpresionClick);

  ListaFicherosMecanismos = new QListWidget(this);
  ListaFicherosMecanismos->setObjectName("ListaFicherosMecanismos");
  ListaFicherosMecanismos->setSelectionMode(QAbstractItemView::SingleSelection);
  // The flag that Seleccionar sets keeps row changes made by code from opening files.
  connect(ListaFicherosMecanismos, &QListWidget::currentRowChanged, this, [this] {
    if (!seleccionando) ListaFicherosMecanismosChange();
  });

  GrupoRotacion = new QGroupBox(QString::fromUtf8("Rotación"), this);
  GrupoRotacion->setObjectName("GrupoRotacion");
  EditAnguloRotacion = new TCajaEntera(GrupoRotacion);
  EditAnguloRotacion->setObjectName("EditAnguloRotacion");
  // The angle runs from 0 to 90 degrees and starts at 5. The pressed button supplies the sign.
  EditAnguloRotacion->setRange(0, 90);
  EditAnguloRotacion->setValue(5);
  (new QVBoxLayout(GrupoRotacion))->addWidget(EditAnguloRotacion);

  auto* Todo = new QVBoxLayout(this);
  Todo->setContentsMargins(2, 2, 2, 2);
  Todo->addWidget(BarraBotones);
  Todo->addWidget(ListaFicherosMecanismos, 1);
  Todo->addWidget(GrupoRotacion);
  resize(360, 420);

  // The list starts on CarpetaEscritorio with no row selected.
  SetCarpeta(CarpetaEscritorio);
}

void TPanelTrabajosMecanismos::SetCarpeta(const std::string& Carpeta) {
  carpeta = Carpeta;
  QDir Dir(Q(Carpeta));
  // Name filters ignore the letter case unless told otherwise.
  Dir.setNameFilters({"*.Mec"});
  Dir.setFilter(QDir::Files);
  Dir.setSorting(QDir::Name | QDir::IgnoreCase);
  const QFileIconProvider Iconos;
  // Signals stay blocked while the list is refilled and its row is reset. Neither step reaches
  // currentRowChanged, so nothing opens.
  const QSignalBlocker Bloqueo(ListaFicherosMecanismos);
  ListaFicherosMecanismos->clear();
  for (const QFileInfo& Info : Dir.entryInfoList())
    new QListWidgetItem(Iconos.icon(Info), Info.fileName(), ListaFicherosMecanismos);
  ListaFicherosMecanismos->setCurrentRow(-1);
  ActualizarBotones();
}

// Returns an empty string for a row outside the list, which callers take as no file.
std::string TPanelTrabajosMecanismos::Fichero(int Fila) const {
  const QListWidgetItem* Item = ListaFicherosMecanismos->item(Fila);
  return Item ? QDir(Q(carpeta)).filePath(Item->text()).toStdString() : std::string();
}

std::string TPanelTrabajosMecanismos::FicheroSeleccionado() const {
  return Fichero(ListaFicherosMecanismos->currentRow());
}

void TPanelTrabajosMecanismos::ActualizarBotones() {
  // Previous, next, save and capture need files. Printing also needs the dialog service to report
  // a printer.
  const bool Ficheros = HayFicheros();
  for (QToolButton* B : {BotonMecanismoAnterior, BotonMecanismoSiguiente, BotonGuardarMecanismo,
                         BotonCapturarImagenMecanismo})
    B->setEnabled(Ficheros);
  BotonImpresion->setEnabled(Ficheros && ServicioDialogos().ExisteImpresora());
}

bool TPanelTrabajosMecanismos::PuedeAbrirse() {
  // Without a main window there is nothing to save, so opening is allowed.
  return !VentanaPrincipal || VentanaPrincipal->ConfirmarGuardar();
}

void TPanelTrabajosMecanismos::Seleccionar(int Fila) {
  seleccionando = true;
  // Row -1 clears the current row. clearSelection also drops any selected mark left on the list.
  ListaFicherosMecanismos->setCurrentRow(Fila);
  if (Fila < 0) ListaFicherosMecanismos->clearSelection();
  seleccionando = false;
}

// Returns -1 when no mechanism is open, when it has no file name, or when its file is not in the
// list.
int TPanelTrabajosMecanismos::FilaAbierta() const {
  const TVentanaPrincipal* V = VentanaPrincipal;
  if (!V || !V->MecanismoAbierto || !V->TieneNombreFichero) return -1;
  for (int i = 0; i < ListaFicherosMecanismos->count(); ++i)
    if (MismoFichero(Fichero(i), V->NombreFichero)) return i;
  return -1;
}

void TPanelTrabajosMecanismos::VolverAlAbierto() { Seleccionar(FilaAbierta()); }

void TPanelTrabajosMecanismos::BotonDirectorioClick() {
  TBrowseFolder Propio;
  // Uses the resource module's shared folder dialog when it exists, and otherwise a local one with
  // its own title.
  TBrowseFolder& Selector = ModuloRecursos ? ModuloRecursos->DialogoSelectorDirectorio : Propio;
  if (!ModuloRecursos) Propio.Title = TituloSelectorDirectorio;
  Selector.Directory = carpeta;
  if (!Selector.Execute()) return;
  SetCarpeta(Selector.Directory);
  // A new folder with files selects its first file and tries to open it.
  if (!HayFicheros()) return;
  Seleccionar(0);
  if (PuedeAbrirse())
    AbrirSeleccionado();
  else
    VolverAlAbierto();
}

void TPanelTrabajosMecanismos::AbrirSeleccionado() {
  const std::string Ruta = FicheroSeleccionado();
  // An empty path means no row is selected. The buttons are still updated.
  if (!Ruta.empty()) {
    if (const auto& Abrir = EnganchesVentana().AbrirMecanismo) Abrir(Ruta);
    ListaFicherosMecanismos->setFocus();
  }
  ActualizarBotones();
}

void TPanelTrabajosMecanismos::ListaFicherosMecanismosChange() {
  if (ListaFicherosMecanismos->currentRow() < 0) return;
  if (PuedeAbrirse())
    AbrirSeleccionado();
  else
    VolverAlAbierto();
}

// Wraps in both directions. Example with N = 4: from row 3, +1 gives (4 % 4 + 4) % 4 = 0. From row
// 0, -1 gives (-1 % 4 + 4) % 4 = 3. Adding N keeps C++'s negative remainder in range.
void TPanelTrabajosMecanismos::Mover(int Paso) {
  const int N = ListaFicherosMecanismos->count();
  if (N == 0) return;
  if (!PuedeAbrirse()) {
    VolverAlAbierto();
    return;
  }
  const int Actual = ListaFicherosMecanismos->currentRow();
  // With nothing selected, "next" starts at the first file and "previous" at the last.
  const int Desde = Actual < 0 ? (Paso > 0 ? -1 : 0) : Actual;
  Seleccionar(((Desde + Paso) % N + N) % N);
  AbrirSeleccionado();
}

void TPanelTrabajosMecanismos::BotonMecanismoAnteriorClick() { Mover(-1); }

void TPanelTrabajosMecanismos::BotonMecanismoSiguienteClick() { Mover(1); }

void TPanelTrabajosMecanismos::BotonGuardarMecanismoClick() {
  const std::string Ruta = FicheroSeleccionado();
  if (Ruta.empty() || !VentanaPrincipal) return;
  TVentanaPrincipal& V = *VentanaPrincipal;
  // Saves only when the selected row is the open file, so the list's selection cannot save the
  // open mechanism under another file.
  if (!V.MecanismoAbierto || !V.TieneNombreFichero || !MismoFichero(Ruta, V.NombreFichero)) {
    ServicioMensajes().Advertir(TextoOtroFichero);
    return;
  }
  // The main window's save: atomic, then the flag, the actions, the caption.
  V.GuardarMecanismo();
}

void TPanelTrabajosMecanismos::BotonRotacionAntiHorariaClick() { Rotar(EditAnguloRotacion->value()); }

void TPanelTrabajosMecanismos::BotonRotacionHorariaClick() { Rotar(-EditAnguloRotacion->value()); }

// The buttons give positive degrees for anticlockwise and negative for clockwise. The computed
// cycle is marked stale, then the view is refreshed.
void TPanelTrabajosMecanismos::Rotar(int Grados) {
  if (!VentanaPrincipal || !VentanaPrincipal->MecanismoAbierto) return;
  TVentanaPrincipal& V = *VentanaPrincipal;
  ::Rotar(V.ArbolMecanismo(), Grados);
  V.SetCicloCalculado(false);
  V.Refrescar();
}

// Each chosen row is opened and printed in turn through the main window, so list rows act as
// pages. Redibujar runs on every way out, including a rethrown exception, so the view returns to
// its current position after other files were opened.
void TPanelTrabajosMecanismos::BotonImpresionClick() {
  const int N = ListaFicherosMecanismos->count();
  if (!VentanaPrincipal || N == 0) return;
  TVentanaPrincipal& V = *VentanaPrincipal;
  if (QPrinter* Impresora = V.ImpresoraActiva ? V.ImpresoraActiva() : nullptr)
    Impresora->setPageOrientation(QPageLayout::Landscape);
  TPeticionImpresora Peticion;
  Peticion.PaginaDesde = 1;
  Peticion.PaginaHasta = N;
  Peticion.PaginaMinima = 1;
  Peticion.PaginaMaxima = N;
  Peticion.SeleccionPermitida = true;
  Peticion.Copias = 1;
  const std::optional<TRespuestaImpresora> Respuesta = ServicioDialogos().ElegirRangoImpresion(Peticion);
  const auto Redibujar = [&V] { V.Redibujar(V.PosicionActual); };
  if (!Respuesta) {
    Redibujar();
    return;
  }
  if (!PuedeAbrirse()) {
    VolverAlAbierto();
    Redibujar();
    return;
  }
  try {
    for (int Fila : FilasImpresion(*Respuesta, ListaFicherosMecanismos->currentRow(), N)) {
      Seleccionar(Fila);
      AbrirSeleccionado();
      // A file that did not open is not printed under another's name.
      if (FilaAbierta() != Fila) continue;
      // A false result from Imprimir stops the remaining rows.
      if (!V.Imprimir()) break;
    }
  } catch (...) {
    Redibujar();
    throw;
  }
  Redibujar();
}

void TPanelTrabajosMecanismos::showEvent(QShowEvent* Evento) {
  TVentanaHerramienta::showEvent(Evento);
  if (Evento->spontaneous()) return;  // restored by the window system, not opened
  // On each show that is not a restore, the window is centred and the buttons are recomputed from
  // the current list and the printer's availability.
  CentrarEnPantalla();
  ActualizarBotones();
}

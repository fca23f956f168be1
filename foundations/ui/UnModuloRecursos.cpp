#include "UnModuloRecursos.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "UnCerrarEmergentes.h"
#include "UnPathsKinetra.h"
#include "UnVentanaModal.h"

TModuloRecursos* ModuloRecursos = nullptr;

namespace {
constexpr const char* TituloSelectorDirectorio = "Seleccione Directorio";
constexpr const char* ExtensionAbrir = "Mec";

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The request's folder when it exists, else the desktop.
QString CarpetaInicial(const std::string& Carpeta) {
  if (!Carpeta.empty() && QDir(Q(Carpeta)).exists()) return Q(Carpeta);
  return Q(CarpetaEscritorio);
}

// Kept for the whole run and hidden between runs: its name box's list of
// completions goes with it.
std::unique_ptr<QFileDialog> NuevoDialogo() {
  auto d = std::make_unique<QFileDialog>();
  d->setOption(QFileDialog::DontUseNativeDialog);
  d->setSizeGripEnabled(true);
  CerrarEmergentesAlOcultar(*d);
  return d;
}

// A printer dialog on Impresora; it reads the printer's page setup when it
// first shows.
std::unique_ptr<QPrintDialog> NuevoDialogoImpresora(QPrinter& Impresora) {
  auto d = std::make_unique<QPrintDialog>(&Impresora);
  d->setMinMax(1, 1);
  d->setOption(QAbstractPrintDialog::PrintToFile, true);
  return d;
}
}  // namespace

QString NombreFiltroQt(const TTipoFichero& Tipo) {
  QString nombre = Q(Tipo.Descripcion());
  if (nombre.endsWith(QStringLiteral("(*.*)")))
    nombre.replace(nombre.size() - 5, 5, QStringLiteral("(*)"));
  return nombre;
}

QStringList NombresFiltroQt(const std::vector<TTipoFichero>& Tipos) {
  QStringList r;
  for (const auto& t : Tipos) r << NombreFiltroQt(t);
  return r;
}

TModuloRecursos::TModuloRecursos()
    : guardar(NuevoDialogo()),
      abrir(NuevoDialogo()),
      carpeta(NuevoDialogo()),
      impresora(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  guardar->setAcceptMode(QFileDialog::AcceptSave);
  guardar->setFileMode(QFileDialog::AnyFile);
  guardar->setOption(QFileDialog::DontConfirmOverwrite, false);
  abrir->setAcceptMode(QFileDialog::AcceptOpen);
  abrir->setFileMode(QFileDialog::ExistingFile);
  abrir->setDefaultSuffix(ExtensionAbrir);
  const QStringList filtros = NombresFiltroQt(TablaTiposFichero());
  guardar->setNameFilters(filtros);
  abrir->setNameFilters(filtros);
  carpeta->setAcceptMode(QFileDialog::AcceptOpen);
  carpeta->setFileMode(QFileDialog::Directory);
  carpeta->setOption(QFileDialog::ShowDirsOnly);
  carpeta->setWindowTitle(TituloSelectorDirectorio);
  DialogoSelectorDirectorio.Title = TituloSelectorDirectorio;
  connect(guardar.get(), &QFileDialog::filterSelected, this, [this](const QString& Filtro) {
    std::string Extension = extensionGuardar;
    for (const TTipoFichero& t : tiposGuardar)
      if (NombreFiltroQt(t) == Filtro && !ExtensionTipo(t).empty()) Extension = ExtensionTipo(t);
    guardar->setDefaultSuffix(Q(Extension));
  });
  impresoras = NuevoDialogoImpresora(*impresora);
  ModuloRecursos = this;
}

TModuloRecursos::~TModuloRecursos() {
  if (ModuloRecursos == this) ModuloRecursos = nullptr;
}

void TModuloRecursos::PrepararFichero(QFileDialog& Dialogo, const TPeticionFichero& Peticion) {
  Dialogo.setWindowTitle(Q(Peticion.Titulo));
  const QStringList filtros = NombresFiltroQt(Peticion.Tipos);
  Dialogo.setNameFilters(filtros);
  // Preselect by entry number, wherever that entry is in the list.
  const auto it = std::find_if(Peticion.Tipos.begin(), Peticion.Tipos.end(),
                               [&](const TTipoFichero& t) { return t.Numero == Peticion.Tipo; });
  if (it != Peticion.Tipos.end())
    Dialogo.selectNameFilter(filtros[static_cast<int>(it - Peticion.Tipos.begin())]);
  Dialogo.setDirectory(CarpetaInicial(Peticion.CarpetaInicial));
  // The name last: choosing a filter in a save dialog changes its extension.
  // Qt ignores an empty name, so the box is emptied here: the dialog is kept
  // for the whole run and would show the name typed last time.
  if (!Peticion.NombrePropuesto.empty())
    Dialogo.selectFile(Q(Peticion.NombrePropuesto));
  else if (auto* Nombre = Dialogo.findChild<QLineEdit*>("fileNameEdit"))
    Nombre->clear();
}

QFileDialog& TModuloRecursos::PrepararAbrir(const TPeticionFichero& Peticion) {
  PrepararFichero(*abrir, Peticion);
  abrir->setDefaultSuffix(Peticion.ExtensionDefecto.empty() ? QString(ExtensionAbrir)
                                                            : Q(Peticion.ExtensionDefecto));
  return *abrir;
}

QFileDialog& TModuloRecursos::PrepararGuardar(const TPeticionFichero& Peticion) {
  if (Peticion.CarpetaInicial.empty() && !GetCarpetaGuardar().empty()) {
    TPeticionFichero EnCarpeta = Peticion;
    EnCarpeta.CarpetaInicial = GetCarpetaGuardar();
    PrepararFichero(*guardar, EnCarpeta);
  } else {
    PrepararFichero(*guardar, Peticion);
  }
  tiposGuardar = Peticion.Tipos;
  extensionGuardar = Peticion.ExtensionDefecto;
  guardar->setDefaultSuffix(Q(Peticion.ExtensionDefecto));
  return *guardar;
}

QFileDialog& TModuloRecursos::PrepararCarpeta(const TPeticionCarpeta& Peticion) {
  carpeta->setWindowTitle(Peticion.Titulo.empty() ? QString(TituloSelectorDirectorio)
                                                  : Q(Peticion.Titulo));
  carpeta->setDirectory(CarpetaInicial(Peticion.CarpetaInicial));
  return *carpeta;
}

QPrintDialog& TModuloRecursos::PrepararImpresora(const TPeticionImpresora& Peticion) {
  const int desde = std::max(1, Peticion.PaginaDesde);
  const int hasta = std::max(desde, Peticion.PaginaHasta);
  impresoras->setMinMax(std::clamp(Peticion.PaginaMinima, 1, desde),
                        std::max(hasta, Peticion.PaginaMaxima));
  impresoras->setFromTo(desde, hasta);
  impresoras->setOption(QAbstractPrintDialog::PrintSelection, Peticion.SeleccionPermitida);
  impresoras->setPrintRange(QAbstractPrintDialog::AllPages);
  impresora->setCopyCount(std::max(1, Peticion.Copias));
  return *impresoras;
}

TRespuestaImpresora TModuloRecursos::RespuestaImpresora() const {
  TRespuestaImpresora r;
  r.Desde = impresoras->fromPage();
  r.Hasta = impresoras->toPage();
  r.Copias = impresora->copyCount();
  switch (impresoras->printRange()) {
    case QAbstractPrintDialog::Selection: r.Rango = TRangoImpresion::riSeleccion; break;
    case QAbstractPrintDialog::PageRange: r.Rango = TRangoImpresion::riPaginas; break;
    default: r.Rango = TRangoImpresion::riTodo; break;
  }
  return r;
}

std::optional<std::string> TModuloRecursos::Ejecutar(QFileDialog& Dialogo) {
  if (EjecutarModal(Dialogo) != QDialog::Accepted) return std::nullopt;
  const QStringList elegidos = Dialogo.selectedFiles();
  if (elegidos.isEmpty()) return std::nullopt;
  return elegidos.first().toStdString();
}

std::optional<std::string> TModuloRecursos::AbrirFichero(const TPeticionFichero& Peticion) {
  return Ejecutar(PrepararAbrir(Peticion));
}

std::optional<std::string> TModuloRecursos::GuardarFichero(const TPeticionFichero& Peticion) {
  return Ejecutar(PrepararGuardar(Peticion));
}

std::optional<std::string> TModuloRecursos::ElegirCarpeta(const TPeticionCarpeta& Peticion) {
  return Ejecutar(PrepararCarpeta(Peticion));
}

bool TModuloRecursos::ElegirImpresora(const TPeticionImpresora& Peticion) {
  return ElegirRangoImpresion(Peticion).has_value();
}

std::optional<TRespuestaImpresora> TModuloRecursos::ElegirRangoImpresion(
    const TPeticionImpresora& Peticion) {
  std::optional<TRespuestaImpresora> Respuesta;
  if (EjecutarModal(PrepararImpresora(Peticion)) == QDialog::Accepted) Respuesta = RespuestaImpresora();
  // Qt's dialog keeps the page setup of the job it ran and sets it again
  // when it is next accepted, over what the program gave the printer since
  // (a landscape page): the next job gets a dialog of its own, on the one
  // printer, which keeps the user's printer and file.
  impresoras = NuevoDialogoImpresora(*impresora);
  return Respuesta;
}

bool TModuloRecursos::ExisteImpresora() {
  // Qt prints to a PDF file on any machine, system printers or none; the
  // printer dialog offers it (PrintToFile). Asked once: it cannot change.
  static const bool Pdf = [] {
    QPrinter p;
    p.setOutputFormat(QPrinter::PdfFormat);
    return p.isValid();
  }();
  return Pdf || !QPrinterInfo::availablePrinterNames().isEmpty();
}

// The main window's document operations: new, open, save, save as and exit
// with the ask-to-save rule, dropped files, the caption on activation and
// the manuals.
#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMetaObject>
#include <QMimeData>
#include <QUrl>
#include <utility>

#include "UnEnganchesVentana.h"
#include "UnFicheroMecanismo.h"
#include "UnFiltrosGraficos.h"
#include "UnMecanismosRecientes.h"
#include "UnPanelDescripcionMecanismo.h"
#include "UnPanelFiltrosGraficos.h"
#include "UnParametrosPizarra.h"
#include "UnPathsKinetra.h"
#include "UnServicioDialogos.h"
#include "UnServicioEscritorio.h"
#include "UnServicioMensajes.h"
#include "UnTArbolMecanismo.h"
#include "UnTPreferencias.h"
#include "UnTiposFichero.h"
#include "UnVentanaPrincipal.h"

namespace {

// The open hook the window installs, recognisable when the window goes, so
// that a hook someone installed after it is left in place.
struct TAbrirEnVentana {
  TVentanaPrincipal* Ventana;
  void operator()(const std::string& Fichero) const { Ventana->AbrirMecanismo(Fichero); }
};

// Captions for the desktop's answers that are failures, by the shell's result
// codes. Here only 2 (no such file) and 31 (refused) arise: the desktop
// service answers only yes or no.
const std::pair<int, const char*> TextosFalloEscritorio[] = {
    {2, "Fichero NO encontrado"},
    {3, "Path NO encontrado"},
    {5, "Acceso denegado"},
    {8, "Falta Memoria"},
    {11, "Formato Inválido"},
    {26, "Violación de recurso compartido"},
    {27, "Asociación Incompleta o Inválida"},
    {28, "DDE Esperando"},
    {29, "DDE Fallo"},
    {30, "DDE Ocupado"},
    {31, "Aplicación NO asociada"},
    {32, "DLL No encontrada"},
};
constexpr int ResultadoNoEncontrado = 2;
constexpr int ResultadoNoAsociado = 31;

const char* TextoFalloEscritorio(int Resultado) {
  for (const auto& [codigo, texto] : TextosFalloEscritorio)
    if (codigo == Resultado) return texto;
  return nullptr;
}

std::string AbsolutaDe(const std::string& Fichero) {
  return QFileInfo(QString::fromStdString(Fichero)).absoluteFilePath().toStdString();
}

}  // namespace

void TVentanaPrincipal::ConectarDocumentos() {
  Conectar(AccionNuevoMecanismo, &TVentanaPrincipal::AccionNuevoMecanismoExecute);
  Conectar(AccionAbrirFicheroMecanismo, &TVentanaPrincipal::AccionAbrirFicheroMecanismoExecute);
  Conectar(AccionGuardarFicheroMecanismo,
           &TVentanaPrincipal::AccionGuardarFicheroMecanismoExecute);
  Conectar(AccionGuardarFicheroMecanismoComo,
           &TVentanaPrincipal::AccionGuardarFicheroMecanismoComoExecute);
  Conectar(AccionSalir, &TVentanaPrincipal::AccionSalirExecute);
  Conectar(SubMenuGuiaRapidaPDF, &TVentanaPrincipal::SubMenuGuiaRapidaPDFClick);
  Conectar(SubMenuManualPDF, &TVentanaPrincipal::SubMenuManualPDFClick);
  EnganchesVentana().AbrirMecanismo = TAbrirEnVentana{this};
}

void TVentanaPrincipal::DesconectarDocumentos() {
  auto& abrir = EnganchesVentana().AbrirMecanismo;
  if (const auto* nuestro = abrir.target<TAbrirEnVentana>(); nuestro && nuestro->Ventana == this)
    abrir = nullptr;
}

// --- Commands ------------------------------------------------------------------------------

void TVentanaPrincipal::AccionNuevoMecanismoExecute() {
  if (!ConfirmarGuardar()) return;
  CerrarMecanismo();
  ParametrosPizarra().Inicializar();
}

void TVentanaPrincipal::AccionAbrirFicheroMecanismoExecute() {
  if (!ConfirmarGuardar()) return;
  TPeticionFichero Peticion;
  Peticion.Titulo = "Abrir Mecanismo";
  Peticion.CarpetaInicial = CarpetaDialogos();
  Peticion.Tipo = tfMecanismo;
  if (const auto Fichero = ServicioDialogos().AbrirFichero(Peticion)) AbrirMecanismo(*Fichero);
}

void TVentanaPrincipal::AbrirMecanismo(const std::string& Fichero) {
  // What cannot be read as a file is refused before the open mechanism goes.
  const QFileInfo Info(QString::fromStdString(Fichero));
  if (Fichero.empty() || !Info.isFile() || !Info.isReadable()) {
    ServicioMensajes().Error(TextoFicheroDesaparecido(Fichero));
    return;
  }
  // A relative name from the command line shows and reopens as the same file.
  const std::string Ruta = Info.absoluteFilePath().toStdString();
  CerrarMecanismo();
  ParametrosPizarra().Inicializar();
  SetEstadoAnimacion(0);
  if (const auto& h = EnganchesVentana().ActualizarTextoZoom) h();
  // The layers at their defaults; what the reader registers does not
  // refresh them entity by entity.
  auto* Capas = Formularios().Obtener<TPanelFiltrosGraficos>(frmPanelFiltrosGraficos);
  if (Capas) {
    Capas->Modelo().RestablecerCapas();
    Capas->Modelo().SetActualizando(true);
  }
  NombreFichero = Ruta;
  TieneNombreFichero = true;
  SetModoEdicion(true);
  const TResultadoCarga Leido = CargarMecanismo(*arbol, Ruta);
  for (TNodoArbol* N = arbol->GetPrimero(); N; N = N->GetSiguiente()) N->SetExpandido(true);
  if (Capas) Capas->Modelo().SetActualizando(false);
  if (!arbol->GetPrimero()) {
    // Nothing to edit: back to the no-mechanism state, the error said once.
    CerrarMecanismo();
    if (!Leido.ErrorMostrado) ServicioMensajes().Error(TextoErrorImportacion);
    return;
  }
  ReiniciarPaneles();
  // What the reader corrected or skipped is not in the file: the mechanism
  // in memory differs from it until it is saved.
  if (!Leido.Limpia) SetModificado(true);
  ActualizarTitulo();
  const auto* Descripcion =
      Formularios().Obtener<TPanelDescripcionMecanismo>(frmPanelDescripcionMecanismo);
  if (Preferencias().GetMostrarDescripcion() || (Descripcion && Descripcion->GetMostrarAlAbrir()))
    SetVisibilidadDescripcionMecanismo(true);
  ListaMecanismosRecientes().Agregar(Ruta);
}

bool TVentanaPrincipal::GuardarMecanismo() {
  if (!TieneNombreFichero) return GuardarMecanismoComo();
  return EscribirMecanismo(NombreFichero);
}

void TVentanaPrincipal::AccionGuardarFicheroMecanismoExecute() { GuardarMecanismo(); }

void TVentanaPrincipal::AccionGuardarFicheroMecanismoComoExecute() { GuardarMecanismoComo(); }

bool TVentanaPrincipal::GuardarMecanismoComo() {
  TPeticionFichero Peticion;
  Peticion.Titulo = "Guardar Mecanismo";
  Peticion.CarpetaInicial = CarpetaDialogos();
  Peticion.NombrePropuesto = NombreTituloImpresion(NombreFichero);
  Peticion.Tipo = tfMecanismo;
  Peticion.ExtensionDefecto = ExtensionFiltro(tfMecanismo);
  const auto Fichero = ServicioDialogos().GuardarFichero(Peticion);
  // The file there is replaced only when the new one is complete.
  return Fichero && EscribirMecanismo(AbsolutaDe(*Fichero));
}

bool TVentanaPrincipal::EscribirMecanismo(const std::string& Ruta) {
  const TResultadoGuardado Resultado = ::GuardarMecanismo(*arbol, Ruta);
  if (!Resultado) {
    // The file, the names and the modified flag as they were.
    ServicioMensajes().Error("No se ha podido guardar el Mecanismo en\r" + Ruta + "\r" +
                             Resultado.Motivo);
    return false;
  }
  NombreFichero = Ruta;
  TieneNombreFichero = true;
  SetModificado(false);
  ActualizarAcciones();
  ActualizarTitulo();
  ListaMecanismosRecientes().Agregar(Ruta);
  return true;
}

bool TVentanaPrincipal::ConfirmarGuardar() {
  if (!Preferencias().GetPreguntarGuardarMecanismo() || !MecanismoAbierto || !Modificado)
    return true;
  switch (ServicioMensajes().Confirmar("El Mecanismo no ha sido guardado.\r\r¿Desea hacerlo ahora?",
                                       TBotonesPregunta::bpSiNoCancelar)) {
    case TRespuesta::resSi:
      return GuardarMecanismo();
    case TRespuesta::resNo:
      return true;
    default:
      return false;
  }
}

void TVentanaPrincipal::AccionSalirExecute() { close(); }

std::string TVentanaPrincipal::CarpetaDialogos() const {
  const auto barra = NombreFichero.find_last_of('/');
  return barra == std::string::npos ? CarpetaEscritorio : NombreFichero.substr(0, barra + 1);
}

// --- Manuals -------------------------------------------------------------------------------

void TVentanaPrincipal::SubMenuGuiaRapidaPDFClick() { AbrirManualPDF("Guia Kinetra.pdf"); }

void TVentanaPrincipal::SubMenuManualPDFClick() { AbrirManualPDF("Manual Kinetra.pdf"); }

void TVentanaPrincipal::AbrirManualPDF(const std::string& Nombre) {
  // The desktop refuses a missing document without saying why: look first.
  const std::string Ruta = CarpetaAplicacion + Nombre;
  int Resultado = 0;
  if (!QFileInfo(QString::fromStdString(Ruta)).isFile())
    Resultado = ResultadoNoEncontrado;
  else if (!ServicioEscritorio().AbrirDocumento(Ruta))
    Resultado = ResultadoNoAsociado;
  // Until the next ActualizarTitulo.
  if (const char* Texto = TextoFalloEscritorio(Resultado)) setWindowTitle(QString::fromUtf8(Texto));
}

// --- Window events -------------------------------------------------------------------------

bool TVentanaPrincipal::event(QEvent* Evento) {
  if (Evento->type() == QEvent::WindowActivate) {
    ActualizarTitulo();
    // The window is already active: asking for it again would take the
    // activation back from a tool window opened just after it.
    PanelTodo->setFocus();
  }
  return QMainWindow::event(Evento);
}

void TVentanaPrincipal::closeEvent(QCloseEvent* Evento) {
  // A running computation is stopped with its button, never by closing.
  if (CalculoEnCurso() || !ConfirmarGuardar()) {
    Evento->ignore();
    return;
  }
  if (Preferencias().GetPreguntarSalir() &&
      ServicioMensajes().Confirmar("¿Desea salir del programa?", TBotonesPregunta::bpSiNo) !=
          TRespuesta::resSi) {
    Evento->ignore();
    return;
  }
  DarFoco();
  CerrarMecanismo();
  QMainWindow::closeEvent(Evento);
}

void TVentanaPrincipal::dragEnterEvent(QDragEnterEvent* Evento) {
  if (Evento->mimeData()->hasUrls()) Evento->acceptProposedAction();
}

void TVentanaPrincipal::dropEvent(QDropEvent* Evento) {
  const QList<QUrl> Direcciones = Evento->mimeData()->urls();
  if (Direcciones.isEmpty() || !Direcciones.first().isLocalFile()) return;
  const QString Ruta = Direcciones.first().toLocalFile();
  if (QFileInfo(Ruta).suffix().toUpper() != QLatin1String("MEC")) return;
  Evento->acceptProposedAction();
  // The question and the open come after the drop has finished, never inside
  // the drag-and-drop exchange.
  QMetaObject::invokeMethod(
      this,
      [this, Fichero = Ruta.toStdString()] {
        if (!CalculoEnCurso() && ConfirmarGuardar()) AbrirMecanismo(Fichero);
      },
      Qt::QueuedConnection);
}

// Printing the board on one page, and capturing it as a bitmap, a metafile,
// a clipboard image, or the mechanism as TikZ or MetaPost text.
#include <QAction>
#include <QMenu>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QToolButton>
#include <filesystem>

#include "UnAuxiliar.h"
#include "UnCapturas.h"
#include "UnEnganchesVentana.h"
#include "UnFicheroTexto.h"
#include "UnModuloRecursos.h"
#include "UnPaginaImpresa.h"
#include "UnParametrosPizarra.h"
#include "UnServicioDialogos.h"
#include "UnServicioMensajes.h"
#include "UnServicioMenus.h"
#include "UnTLienzoQt.h"
#include "UnTPizarra.h"
#include "UnVentanaPrincipal.h"

namespace {

const char* const TextoFalloImpresion = "No se ha podido imprimir.";
const char* const TextoFalloCaptura = "No se ha podido guardar la captura en\r";
const char* const TextoNombreCaptura = "No se ha guardado la captura en\r";
const char* const TextoExtensionesCaptura =
    "\rSu nombre debe terminar en .bmp (mapa de bits) o en .emf (metarchivo).";

// The title of a printed page: black, bold, 10 points, transparent.
void FuenteTitulo(TLienzo& L) {
  L.Fuente = TFuente{};
  L.Fuente.Color = 0x000000;
  L.Fuente.Negrita = true;
  L.Fuente.EstablecerPuntos(10);
  L.FondoTexto = TFondoTexto::ftTransparente;
}

}  // namespace

void TVentanaPrincipal::ConectarCapturas() {
  ImpresoraActiva = []() -> QPrinter* {
    return ModuloRecursos ? &ModuloRecursos->Impresora() : nullptr;
  };
  Conectar(MenuImprimir, &TVentanaPrincipal::MenuImprimirClick);
  Conectar(AccionCapturaImagen, &TVentanaPrincipal::BotonCapturaImagenClick);
  Conectar(OpcionFichero, &TVentanaPrincipal::OpcionFicheroClick);
  Conectar(OpcionPortapapeles, &TVentanaPrincipal::OpcionPortapapelesClick);
  Conectar(OpcionTikZ, &TVentanaPrincipal::OpcionTikZClick);
  Conectar(OpcionMetaPost, &TVentanaPrincipal::OpcionMetaPostClick);
}

void InstalarFiltroCapturas() {
  EnganchesVentana().FiltroCapturas = [] {
    if (VentanaPrincipal)
      VentanaPrincipal->TiposDialogoCaptura.assign(TiposCaptura().begin(), TiposCaptura().end());
  };
}

// --- Printing ---------------------------------------------------------------------------

void TVentanaPrincipal::MenuImprimirClick() {
  if (QPrinter* Impresora = ImpresoraActiva ? ImpresoraActiva() : nullptr)
    Impresora->setPageOrientation(QPageLayout::Landscape);
  TPeticionImpresora Peticion;
  Peticion.PaginaDesde = 1;
  Peticion.PaginaHasta = 1;
  Peticion.Copias = 1;
  if (ServicioDialogos().ElegirImpresora(Peticion)) Imprimir();
  Redibujar(PosicionActual);
}

TPaginaImpresa TVentanaPrincipal::EscribirTituloImpresion(TLienzo& Hoja, TTamano Pagina) {
  FuenteTitulo(Hoja);
  const std::string Texto = NombreTituloImpresion(NombreFichero);
  const TPaginaImpresa P = DisponerPaginaImpresa(Pagina, Hoja.ExtensionTexto(Texto),
                                                 TTamano{Pizarra->width(), Pizarra->height()});
  if (MecanismoAbierto) Hoja.EscribirTexto(P.Titulo, Texto);
  return P;
}

void TVentanaPrincipal::PrepararImpresion(TLienzo& Lienzo, const TPaginaImpresa& Pagina) {
  ParametrosPizarra().FactorImpresion = Pagina.Factor;
  Pizarra->EstablecerRectExterno(TRectangulo{0, 0, Pagina.Tablero.Ancho(), Pagina.Tablero.Alto()});
  Pizarra->EstablecerLienzoExterno(&Lienzo);
}

bool TVentanaPrincipal::Imprimir() {
  QPrinter* Impresora = ImpresoraActiva ? ImpresoraActiva() : nullptr;
  // The job's name in the print queue (and a PDF's title): the page's title.
  if (Impresora) Impresora->setDocName(QString::fromStdString(NombreTituloImpresion(NombreFichero)));
  QPainter Pintor;
  if (!Impresora || !Pintor.begin(Impresora)) {
    ServicioMensajes().Error(TextoFalloImpresion);
    return false;
  }
  // The printer's engine keeps the last job's offset into the board's
  // picture, which a new painter does not know of and so never replaces:
  // each job starts from the page's own coordinates.
  Pintor.resetTransform();
  // The external canvas is cleared and the job ended on every exit: the
  // canvas must go before the painter it draws through.
  struct TFinTrabajo {
    TPizarra& Pizarra;
    QPainter& Pintor;
    ~TFinTrabajo() {
      Pizarra.EstablecerLienzoExterno(nullptr);
      Pintor.end();
    }
  } Fin{*Pizarra, Pintor};
  // The title once, on the page; then the board's picture where the page's
  // layout puts it, drawn in its own coordinates and kept within it.
  const TTamano Hoja{Impresora->width(), Impresora->height()};
  TPaginaImpresa Pagina;
  {
    TLienzoQt Titulo(Pintor, Hoja);
    Pagina = EscribirTituloImpresion(Titulo, Hoja);
  }
  Pintor.translate(Pagina.Tablero.Izquierda, Pagina.Tablero.Arriba);
  TLienzoQt Lienzo(Pintor, TTamano{Pagina.Tablero.Ancho(), Pagina.Tablero.Alto()});
  Lienzo.LimitarRecorte(TRectangulo{0, 0, Pagina.Tablero.Ancho(), Pagina.Tablero.Alto()});
  PrepararImpresion(Lienzo, Pagina);
  TDestinoTemporal Destino(*Pizarra, TDestinoPizarra::destinoImpresora);
  Redibujar(PosicionActual);
  return true;
}

// --- Captures ---------------------------------------------------------------------------

void TVentanaPrincipal::BotonCapturaImagenClick() {
  MostrarMenuEmergente(*SubMenuCaptura,
                       BotonCapturaImagen->mapToGlobal(QPoint(0, BotonCapturaImagen->height())));
}

std::optional<std::string> TVentanaPrincipal::PedirFicheroCaptura(int Tipo) {
  TPeticionFichero Peticion;
  Peticion.Titulo = "Guardar Captura de Pantalla";
  Peticion.CarpetaInicial = CarpetaCapturas;
  Peticion.Tipos = TiposDialogoCaptura;
  Peticion.Tipo = Tipo;
  Peticion.ExtensionDefecto = ExtensionCaptura(Tipo);
  Peticion.NombrePropuesto = NombreTituloImpresion(NombreFichero) + "-Captura" +
                             EnteroATextoConCeros(ContadorCapturas, 3) + "." +
                             Peticion.ExtensionDefecto;
  return ServicioDialogos().GuardarFichero(Peticion);
}

void TVentanaPrincipal::TerminarCaptura(const std::string& Ruta, bool Guardada) {
  if (!Guardada) {
    ServicioMensajes().Error(TextoFalloCaptura + Ruta);
    return;
  }
  ++ContadorCapturas;
  CarpetaCapturas = std::filesystem::path(Ruta).parent_path().string();
}

void TVentanaPrincipal::OpcionFicheroClick() {
  const std::optional<std::string> Elegida = PedirFicheroCaptura(capturaEMF);
  if (!Elegida) return;
  // The dialog opens on the metafile type; a name the dialog left without an
  // extension takes it.
  const std::optional<TFicheroCaptura> Fichero = FicheroCaptura(*Elegida, capturaEMF);
  if (!Fichero) {
    ServicioMensajes().Error(TextoNombreCaptura + *Elegida + TextoExtensionesCaptura);
    return;
  }
  bool Guardada = false;
  if (Fichero->Tipo == capturaEMF) {
    {
      // Leaving the scope completes the recording.
      TDestinoTemporal Destino(*Pizarra, TDestinoPizarra::destinoMetarchivo);
      Redibujar(PosicionActual);
    }
    Guardada = Pizarra->GuardarMetarchivo(Fichero->Ruta);
  } else {
    Guardada = Pizarra->GuardarMapaBits(Fichero->Ruta);
  }
  TerminarCaptura(Fichero->Ruta, Guardada);
}

void TVentanaPrincipal::OpcionPortapapelesClick() {
  Pizarra->CopiarAlPortapapeles();
}

void TVentanaPrincipal::GuardarTextoCaptura(int Tipo, void (*Exportar)(std::vector<std::string>&)) {
  const std::optional<std::string> Ruta = PedirFicheroCaptura(Tipo);
  if (!Ruta) return;
  std::vector<std::string> Lineas;
  Exportar(Lineas);
  TerminarCaptura(*Ruta, static_cast<bool>(GuardarLineasTexto(*Ruta, Lineas)));
}

void TVentanaPrincipal::OpcionTikZClick() { GuardarTextoCaptura(capturaTikZ, ExportarTikZ); }

void TVentanaPrincipal::OpcionMetaPostClick() { GuardarTextoCaptura(capturaMetaPost, ExportarMetaPost); }

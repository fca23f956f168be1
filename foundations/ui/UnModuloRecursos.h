#pragma once
// The shared file, folder and printer dialogs of the program, reused by every
// caller (the printer dialog made again after each job): the Qt
// implementation of the dialog service. Each request sets the
// title, folder, name, file types and default extension before the dialog runs.
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "UnBrowseFolder.h"
#include "UnServicioDialogos.h"

class QFileDialog;
class QPrintDialog;
class QPrinter;

// The Qt name filter of a file type: its description, as in
// "Mecanismo Kinetra (*.Mec)", which Qt's dialog matches ignoring case. A
// final "(*.*)" is written "(*)" so that, as on Windows, names without a dot
// are offered too (Qt's "*.*" asks for a dot, and choosing it in a save dialog
// would turn "x.txt" into "x.*").
QString NombreFiltroQt(const TTipoFichero& Tipo);
QStringList NombresFiltroQt(const std::vector<TTipoFichero>& Tipos);

class TModuloRecursos final : public QObject, public TServicioDialogos {
  Q_OBJECT
public:
  TModuloRecursos();
  ~TModuloRecursos() override;

  // Save: overwrite confirmation; a request without a folder opens in the
  // service's save folder (GetCarpetaGuardar) when one is set; a name typed
  // without an extension gets the one of the type chosen in the list (the
  // request's default under a type that names none). Open: an
  // existing file, default extension "Mec" when the request names none.
  // Folder: folders only. Printer: pages from 1, a new dialog after each
  // one that ran. Not owned by Qt parents: they live as long as the module
  // (the printer dialog until it has run).
  QFileDialog& DialogoGuardarFichero() { return *guardar; }
  QFileDialog& DialogoAbrirFichero() { return *abrir; }
  QFileDialog& DialogoCarpeta() { return *carpeta; }
  QPrintDialog& DialogoImpresoras() { return *impresoras; }
  // The folder picker of the program, titled "Seleccione Directorio".
  TBrowseFolder DialogoSelectorDirectorio;
  // The printer the printer dialog configures, for the printing code.
  QPrinter& Impresora() { return *impresora; }

  // Each dialog set up for a request without showing it (the operations below
  // run it); tests inspect what they return.
  QFileDialog& PrepararAbrir(const TPeticionFichero& Peticion);
  QFileDialog& PrepararGuardar(const TPeticionFichero& Peticion);
  QFileDialog& PrepararCarpeta(const TPeticionCarpeta& Peticion);
  QPrintDialog& PrepararImpresora(const TPeticionImpresora& Peticion);
  // What the printer dialog holds chosen: its range, pages and copies.
  TRespuestaImpresora RespuestaImpresora() const;

  std::optional<std::string> AbrirFichero(const TPeticionFichero& Peticion) override;
  std::optional<std::string> GuardarFichero(const TPeticionFichero& Peticion) override;
  std::optional<std::string> ElegirCarpeta(const TPeticionCarpeta& Peticion) override;
  bool ElegirImpresora(const TPeticionImpresora& Peticion) override;
  std::optional<TRespuestaImpresora> ElegirRangoImpresion(
      const TPeticionImpresora& Peticion) override;
  // True on every machine where Qt can print to a PDF file, with or without a
  // system printer.
  bool ExisteImpresora() override;

private:
  void PrepararFichero(QFileDialog& Dialogo, const TPeticionFichero& Peticion);
  static std::optional<std::string> Ejecutar(QFileDialog& Dialogo);

  // The save request's types and default extension, for the type chosen.
  std::vector<TTipoFichero> tiposGuardar;
  std::string extensionGuardar;
  std::unique_ptr<QFileDialog> guardar, abrir, carpeta;
  std::unique_ptr<QPrinter> impresora;
  std::unique_ptr<QPrintDialog> impresoras;  // refers to impresora: declared after it
};

// The module of the running program (set while one exists), as the other
// shared windows are reached through one global each.
extern TModuloRecursos* ModuloRecursos;

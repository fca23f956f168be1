#pragma once
// The dialog service: every file, folder and printer dialog goes through the
// installed implementation (the resources module's Qt dialogs in the program,
// a scripted fake in tests), so no window ever blocks a test.
#include <optional>
#include <string>
#include <vector>

#include "UnTiposFichero.h"

// One open or save request. The dialog offers Tipos in their order with Tipo
// (an entry number) preselected; ExtensionDefecto (without ".") is added to a
// name typed without an extension.
struct TPeticionFichero {
  std::string Titulo;
  std::string CarpetaInicial;
  std::string NombrePropuesto;
  std::vector<TTipoFichero> Tipos = TablaTiposFichero();
  int Tipo = tfTodos;
  std::string ExtensionDefecto;
};

struct TPeticionCarpeta {
  std::string Titulo;
  std::string CarpetaInicial;
};

// The page range offered and the copies proposed by the printer dialog.
struct TPeticionImpresora {
  int PaginaDesde = 1;
  int PaginaHasta = 1;
  int Copias = 1;
  // The pages that may be chosen; the range always holds PaginaDesde ..
  // PaginaHasta. Whether "selection" is offered beside all pages and a range.
  int PaginaMinima = 1;
  int PaginaMaxima = 1;
  bool SeleccionPermitida = false;
};

// What the user chose in the printer dialog.
enum class TRangoImpresion { riTodo, riSeleccion, riPaginas };
struct TRespuestaImpresora {
  TRangoImpresion Rango = TRangoImpresion::riTodo;
  int Desde = 1;  // the pages chosen, with riPaginas
  int Hasta = 1;
  int Copias = 1;
};

class TServicioDialogos {
public:
  virtual ~TServicioDialogos() = default;
  // The chosen file's full path; nothing when the user cancelled.
  virtual std::optional<std::string> AbrirFichero(const TPeticionFichero& Peticion) = 0;
  virtual std::optional<std::string> GuardarFichero(const TPeticionFichero& Peticion) = 0;
  // The chosen folder's path (without a trailing "/"); nothing when cancelled.
  virtual std::optional<std::string> ElegirCarpeta(const TPeticionCarpeta& Peticion) = 0;
  // True when the user confirmed the printer dialog (the configured printer is
  // kept by the implementation for the printing code).
  virtual bool ElegirImpresora(const TPeticionImpresora& Peticion) = 0;
  // The same dialog, answering what was chosen; nothing when cancelled. By
  // default ElegirImpresora's answer, taken as every page of the request.
  virtual std::optional<TRespuestaImpresora> ElegirRangoImpresion(
      const TPeticionImpresora& Peticion);
  // True when something can be printed on: a system printer or, in the
  // program, a PDF file.
  virtual bool ExisteImpresora() = 0;

  // The folder a save request with an empty CarpetaInicial opens in (the
  // shared save dialog's initial folder); empty keeps the implementation's
  // default.
  void SetCarpetaGuardar(const std::string& Carpeta) { carpetaGuardar = Carpeta; }
  const std::string& GetCarpetaGuardar() const { return carpetaGuardar; }

private:
  std::string carpetaGuardar;
};

// The installed service. Before anything is installed, a fallback cancels
// every dialog and knows no printer.
TServicioDialogos& ServicioDialogos();
// Installs a service (not owned); nullptr restores the fallback. Returns the
// previous one.
TServicioDialogos* InstalarServicioDialogos(TServicioDialogos* Servicio);

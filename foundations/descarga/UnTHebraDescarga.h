#pragma once
// An HTTP(S) downloader on a worker thread, with resume bookkeeping in
// "Download.ini" of the settings folder: the version check's file transfer.
//
// Safety rules of the transfer: only http and https (certificate checks on),
// an announced size of at most TamanoMaximoDescarga, every write inside
// [0, size), and a destination that is a plain file name taken from the last
// segment of the URL's path. A stored offset is resumed only when the stored
// total matches the size just announced; a server that ignores the range is
// written from offset 0. A transfer is complete when it holds what was asked:
// the whole file, or up to the last byte of the range the owner asked for in
// AlIniciar (the destination then holds bytes [0, that end)). One that ends
// short of it is a failed request; whenever a download fails, the destination
// is put back as it was before the transfer wrote into it, and the resume
// record keeps its offset. An empty body is the one short transfer that
// finishes (0 bytes, for the owner to report). Nothing here waits for the
// thread that owns the object: cancelling stops a stalled or connecting
// transfer within about a second (or the connect timeout), and the
// destructor cancels and joins.
//
// The events run on the worker thread, under the one lock that also guards
// "Download.ini"; each gets the owner's data pointer given with it. They are
// set before Descargar and left alone while a download runs.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "UnTHebra.h"

// CodigoError of a download.
enum TErrorDescarga : int {
  errorDescargaNinguno = 0,
  errorDescargaSesion = 1,    // the transfer handle could not be made
  errorDescargaConexion = 2,  // a URL that is not http(s), or no connection to the host
  errorDescargaPeticion = 3,  // a failed request, no size or too large a size, a wrong reply
  errorDescargaFichero = 4,   // no plain destination name, or the file could not be written
};

// A version file is a few lines: anything announced above this is refused.
inline constexpr std::int64_t TamanoMaximoDescarga = 1024 * 1024;
// Header values of the transfer.
inline constexpr const char* AgenteDescarga = "Multi-Descarga";
inline constexpr const char* FicheroControlDescarga = "Download.ini";
inline constexpr const char* SeccionControlDescarga = "Descargando";

class THebraDescarga final : public THebra {
public:
  // Before the transfer, with the byte range to request: Inicio and Fin are
  // the first and the last byte, as in a Range header (Fin 0 or the size: to
  // the end); it may change them. False stops with error 3.
  using TAlIniciar = std::function<bool(void* Datos, std::int64_t& Inicio, std::int64_t& Fin,
                                        std::int64_t Total)>;
  // After every block written; false ends the transfer where it is.
  using TAlProgresar = std::function<bool(void* Datos, std::int64_t Posicion, std::int64_t Total)>;
  // AlTerminar: the transfer ended, Bytes = start + bytes received.
  // AlDetener: it failed (Bytes 0) or was cancelled (the bytes held so far).
  using TAlFin = std::function<void(void* Datos, std::int64_t Bytes)>;

  TAlIniciar AlIniciar;
  void* DatosAlIniciar = nullptr;
  TAlProgresar AlProgresar;
  void* DatosAlProgresar = nullptr;
  TAlFin AlTerminar;
  void* DatosAlTerminar = nullptr;
  TAlFin AlDetener;
  void* DatosAlDetener = nullptr;

  THebraDescarga() = default;
  // Cancels a running download and waits for its thread.
  ~THebraDescarga() override;

  // Stores the URL and the folder (created with its parents when missing),
  // clears the error code and the cancel flag and starts the thread. The
  // destination becomes the folder + the URL's last path segment. False,
  // with nothing started, while an earlier download still runs.
  bool Descargar(const std::string& URL, const std::string& Carpeta);
  // Sets the cancel flag; the transfer stops after the current block, or
  // within about a second while it waits for the server.
  void Cancelar() { cancelar = true; }

  int GetCodigoError() const { return codigoError; }
  const std::string& GetURL() const { return url; }
  // The folder until Descargar, then the destination file's full name.
  const std::string& GetDestino() const { return destino; }
  // No download runs: none was started, or the last one has called its
  // final event.
  bool Terminada() const { return terminada; }

protected:
  unsigned Ejecutar() override;

private:
  struct TTransferencia;
  // The transfer itself: its error code (0: it ended, cancelled or not) and
  // the bytes start + received.
  int Transferir(TTransferencia& T);
  // The range to request, from the stored offset and total, and AlIniciar.
  bool PrepararRango(TTransferencia& T);
  // The cancelled and completed outcomes in "Download.ini".
  void AnotarFin(bool Cancelado, std::int64_t Bytes);
  // The destination as it was before T wrote into it (none: removed).
  void RestaurarPrevio(const TTransferencia& T);

  std::string url;
  std::string destino;
  std::string ficheroControl;  // "Download.ini" of the settings folder
  bool esquemaValido = false;
  bool nombreValido = false;
  std::atomic<int> codigoError{errorDescargaNinguno};
  std::atomic<bool> cancelar{false};
  std::atomic<bool> terminada{true};
  std::mutex cerrojo;
};

// The destination name of a URL: the last segment of its path, without query
// or fragment. False when the URL does not parse, its scheme is not http or
// https, or the name is empty, "." or "..": Esquema and Nombre tell which.
struct TPartesURL {
  bool Esquema = false;  // parsed, and http or https
  bool Nombre = false;   // a plain file name
  std::string NombreFichero;
};
TPartesURL PartirURL(const std::string& URL);

// The library's global set-up, once, before any thread of the program starts
// (the program's start-up and the downloader tests' main), and its clean-up.
bool InicializarDescargas();
void FinalizarDescargas();

#include "UnTHebraDescarga.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <memory>
#include <string_view>

#include "UnGuardarFichero.h"
#include "UnPathsKinetra.h"
#include "UnTFicheroDatos.h"
#include "UnTFicheroIni.h"

namespace {

constexpr const char* ClaveTotal = "Total";
constexpr const char* ClaveDescargado = "Descargado";

struct TBorrarCurl {
  void operator()(CURL* C) const { curl_easy_cleanup(C); }
};
struct TBorrarLista {
  void operator()(curl_slist* L) const { curl_slist_free_all(L); }
};
struct TBorrarUrl {
  void operator()(CURLU* U) const { curl_url_cleanup(U); }
};

bool EsConexion(CURLcode R) {
  return R == CURLE_COULDNT_CONNECT || R == CURLE_COULDNT_RESOLVE_HOST ||
         R == CURLE_COULDNT_RESOLVE_PROXY || R == CURLE_UNSUPPORTED_PROTOCOL;
}

bool EmpiezaSinMayusculas(std::string_view Texto, std::string_view Prefijo) {
  if (Texto.size() < Prefijo.size()) return false;
  for (std::size_t i = 0; i < Prefijo.size(); ++i) {
    char c = Texto[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != Prefijo[i]) return false;
  }
  return true;
}

// The first byte of a "Content-Range: bytes N-M/T" line; -1 when it has none.
std::int64_t InicioContentRange(std::string_view Linea) {
  Linea.remove_prefix(std::string_view("content-range:").size());
  while (!Linea.empty() && (Linea.front() == ' ' || Linea.front() == '\t')) Linea.remove_prefix(1);
  if (!EmpiezaSinMayusculas(Linea, "bytes ")) return -1;
  Linea.remove_prefix(6);
  std::int64_t n = -1;
  const auto r = std::from_chars(Linea.data(), Linea.data() + Linea.size(), n);
  if (r.ec != std::errc() || r.ptr == Linea.data() + Linea.size() || *r.ptr != '-') return -1;
  return n;
}

// Writes all of Datos at Posicion; false on a write error.
bool EscribirEn(int Fichero, const char* Datos, std::int64_t Longitud, std::int64_t Posicion) {
  while (Longitud > 0) {
    const ssize_t n = ::pwrite(Fichero, Datos, static_cast<std::size_t>(Longitud), Posicion);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    Datos += n;
    Longitud -= n;
    Posicion += n;
  }
  return true;
}

}  // namespace

// What the callbacks of one transfer share with it.
struct THebraDescarga::TTransferencia {
  THebraDescarga* Hebra = nullptr;
  CURL* Curl = nullptr;
  int Fichero = -1;
  // The destination as it was before the transfer wrote into it, put back
  // when the download fails.
  bool HabiaPrevio = false;
  std::string Previo;
  std::int64_t Inicio = 0;
  std::int64_t Fin = 0;
  std::int64_t Total = 0;
  // One past the last byte asked for: the size, or the end of the range the
  // owner asked for. The transfer is complete when it holds [0, Hasta).
  std::int64_t Hasta = 0;
  std::int64_t Recibidos = 0;
  bool ConRango = false;
  // The reply's status, checked before its first byte is written.
  bool EstadoComprobado = false;
  bool EstadoInvalido = false;
  std::int64_t InicioRespuesta = -1;  // Content-Range of the latest reply
  bool Lleno = false;                 // Hasta is reached: the rest is dropped
  bool Detenido = false;              // AlProgresar ended it
  bool FalloEscritura = false;
  bool Cancelado = false;             // stopped by the cancel flag

  // A 200 is the whole file, from 0, whatever was asked (what lies past the
  // end asked for is dropped); a 206 only answers a range, and only from the
  // byte asked for.
  bool ComprobarEstado() {
    if (EstadoComprobado) return !EstadoInvalido;
    EstadoComprobado = true;
    long codigo = 0;
    curl_easy_getinfo(Curl, CURLINFO_RESPONSE_CODE, &codigo);
    if (codigo == 200)
      Inicio = 0;
    else if (!(codigo == 206 && ConRango && InicioRespuesta == Inicio))
      EstadoInvalido = true;
    return !EstadoInvalido;
  }

  static size_t Cabecera(char* Datos, size_t Tamano, size_t Numero, void* Usuario) {
    auto& t = *static_cast<TTransferencia*>(Usuario);
    const std::string_view linea(Datos, Tamano * Numero);
    if (EmpiezaSinMayusculas(linea, "http/"))
      t.InicioRespuesta = -1;
    else if (EmpiezaSinMayusculas(linea, "content-range:"))
      t.InicioRespuesta = InicioContentRange(linea);
    return Tamano * Numero;
  }

  static size_t Escritura(char* Datos, size_t Tamano, size_t Numero, void* Usuario) {
    auto& t = *static_cast<TTransferencia*>(Usuario);
    const auto longitud = static_cast<std::int64_t>(Tamano * Numero);
    // Returning less than was given aborts the transfer.
    if (t.Hebra->cancelar || !t.ComprobarEstado()) return 0;
    const std::int64_t posicion = t.Inicio + t.Recibidos;
    const std::int64_t cabe = std::clamp<std::int64_t>(t.Hasta - posicion, 0, longitud);
    if (cabe > 0 && !EscribirEn(t.Fichero, Datos, cabe, posicion)) {
      t.FalloEscritura = true;
      return 0;
    }
    t.Recibidos += cabe;
    if (cabe > 0 && t.Hebra->AlProgresar) {
      std::lock_guard<std::mutex> l(t.Hebra->cerrojo);
      t.Detenido = !t.Hebra->AlProgresar(t.Hebra->DatosAlProgresar, t.Inicio + t.Recibidos, t.Total);
    }
    if (t.Detenido) return 0;
    if (cabe < longitud) {
      t.Lleno = true;
      return 0;
    }
    return Tamano * Numero;
  }

  // libcurl calls it about once a second even while no byte arrives.
  static int Progreso(void* Usuario, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<TTransferencia*>(Usuario)->Hebra->cancelar ? 1 : 0;
  }
};

THebraDescarga::~THebraDescarga() {
  Cancelar();
  Esperar();
}

bool THebraDescarga::Descargar(const std::string& URL, const std::string& Carpeta) {
  if (!terminada) return false;
  Esperar();
  url = URL;
  std::string carpeta = Carpeta;
  if (carpeta.empty() || carpeta.back() != '/') carpeta += '/';
  CrearCarpetaPrivada(carpeta);
  const TPartesURL partes = PartirURL(URL);
  esquemaValido = partes.Esquema;
  nombreValido = partes.Nombre;
  destino = nombreValido ? carpeta + partes.NombreFichero : Carpeta;
  ficheroControl = CarpetaDatos + FicheroControlDescarga;
  codigoError = errorDescargaNinguno;
  // Cleared here, not in the thread: a cancel that comes before the thread
  // runs must not be lost.
  cancelar = false;
  terminada = false;
  CrearHilo(true);
  Reanudar();
  return true;
}

unsigned THebraDescarga::Ejecutar() {
  TTransferencia t;
  t.Hebra = this;
  const int error = Transferir(t);
  if (t.Fichero >= 0) {
    ::close(t.Fichero);
    if (error != errorDescargaNinguno) RestaurarPrevio(t);
  }
  const std::int64_t bytes = t.Inicio + t.Recibidos;
  {
    std::lock_guard<std::mutex> l(cerrojo);
    codigoError = error;
    if (error != errorDescargaNinguno) {
      if (AlDetener) AlDetener(DatosAlDetener, 0);
    } else if (t.Cancelado) {
      AnotarFin(true, bytes);
      if (AlDetener) AlDetener(DatosAlDetener, bytes);
    } else {
      AnotarFin(false, bytes);
      if (AlTerminar) AlTerminar(DatosAlTerminar, bytes);
    }
  }
  terminada = true;
  return static_cast<unsigned>(error);
}

void THebraDescarga::RestaurarPrevio(const TTransferencia& T) {
  // Best effort: the failure is reported whether or not this works.
  if (T.HabiaPrevio)
    (void)GuardarFicheroAtomico(destino, T.Previo);
  else
    ::unlink(destino.c_str());
}

void THebraDescarga::AnotarFin(bool Cancelado, std::int64_t Bytes) {
  // The bookkeeping only helps a later run: a file that cannot be saved is
  // left as it is.
  TFicheroDatos control(ficheroControl);
  if (Cancelado) {
    if (Bytes == 0) return;
    control.SeleccionarSeccion(SeccionControlDescarga);
    control.EscribirEntero(ClaveDescargado, static_cast<int>(Bytes));
  } else {
    control.FicheroIni().BorrarSeccion(SeccionControlDescarga);
  }
  (void)control.FicheroIni().Guardar();
}

bool THebraDescarga::PrepararRango(TTransferencia& T) {
  std::lock_guard<std::mutex> l(cerrojo);
  TFicheroDatos control(ficheroControl);
  control.SeleccionarSeccion(SeccionControlDescarga);
  const std::int64_t descargado = control.LeerEnteroPorDefecto(ClaveDescargado, 0);
  const std::int64_t total = control.LeerEnteroPorDefecto(ClaveTotal, 0);
  T.Inicio = 0;
  T.Fin = T.Total;
  // Only an earlier run of the same file can be resumed.
  if (total == T.Total && descargado > 0 && descargado < T.Total) {
    T.Inicio = descargado;
    T.Fin = 0;
  }
  control.EscribirEntero(ClaveTotal, static_cast<int>(T.Total));
  control.EscribirEntero(ClaveDescargado, static_cast<int>(T.Inicio));
  (void)control.FicheroIni().Guardar();
  if (AlIniciar && !AlIniciar(DatosAlIniciar, T.Inicio, T.Fin, T.Total)) return false;
  // Whatever the event made of it, every byte stays inside [0, size).
  return T.Inicio >= 0 && T.Inicio < T.Total && T.Fin >= 0 && T.Fin <= T.Total &&
         (T.Fin == 0 || T.Fin > T.Inicio);
}

int THebraDescarga::Transferir(TTransferencia& T) {
  std::unique_ptr<CURL, TBorrarCurl> curl(curl_easy_init());
  if (!curl) return errorDescargaSesion;
  if (!esquemaValido) return errorDescargaConexion;
  if (!nombreValido) return errorDescargaFichero;
  CURL* c = curl.get();
  T.Curl = c;
  std::unique_ptr<curl_slist, TBorrarLista> cabeceras(
      curl_slist_append(nullptr, "Cache-Control: no-cache"));
  if (!cabeceras) return errorDescargaSesion;
  if (!curl_slist_append(cabeceras.get(), "Pragma: no-cache")) return errorDescargaSesion;

  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_USERAGENT, AgenteDescarga);
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabeceras.get());
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 10L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 20L);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &TTransferencia::Progreso);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &T);
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &TTransferencia::Cabecera);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, &T);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &TTransferencia::Escritura);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &T);

  // The size: a HEAD of its own.
  curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
  CURLcode r = curl_easy_perform(c);
  if (cancelar) {
    T.Cancelado = true;
    return errorDescargaNinguno;
  }
  if (r != CURLE_OK) return EsConexion(r) ? errorDescargaConexion : errorDescargaPeticion;
  long codigo = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &codigo);
  curl_off_t longitud = -1;
  curl_easy_getinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &longitud);
  if (codigo != 200 || longitud <= 0 || longitud > TamanoMaximoDescarga)
    return errorDescargaPeticion;
  T.Total = longitud;

  if (!PrepararRango(T)) return errorDescargaPeticion;
  // Fin is the last byte asked for, as in the Range header; 0 (and the size,
  // the default) ask for the rest of the file.
  T.Hasta = T.Fin == 0 ? T.Total : std::min(T.Fin + 1, T.Total);
  T.ConRango = T.Inicio > 0 || T.Hasta < T.Total;
  const std::string rango = !T.ConRango ? std::string()
                            : T.Fin == 0 ? std::to_string(T.Inicio) + "-"
                                         : std::to_string(T.Inicio) + "-" + std::to_string(T.Fin);

  struct stat st {};
  T.HabiaPrevio = ::stat(destino.c_str(), &st) == 0;
  if (T.HabiaPrevio && !LeerBytesFichero(destino, T.Previo)) return errorDescargaFichero;
  T.Fichero = ::open(destino.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (T.Fichero < 0) return errorDescargaFichero;

  curl_easy_setopt(c, CURLOPT_NOBODY, 0L);
  curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(c, CURLOPT_RANGE, rango.empty() ? nullptr : rango.c_str());
  r = curl_easy_perform(c);
  if (T.FalloEscritura) return errorDescargaFichero;
  if (r == CURLE_OK && !T.ComprobarEstado()) return errorDescargaPeticion;
  if (T.EstadoInvalido) return errorDescargaPeticion;
  const bool acabada = r == CURLE_OK || r == CURLE_PARTIAL_FILE ||
                       (r == CURLE_WRITE_ERROR && (T.Lleno || T.Detenido));
  if (cancelar && !acabada) {
    T.Cancelado = true;
    return errorDescargaNinguno;
  }
  if (!acabada) return EsConexion(r) ? errorDescargaConexion : errorDescargaPeticion;
  // Short of what was asked (the size announced, or the end of the range
  // asked for), the connection was cut: a failure, unless the owner ended
  // it, or the server answered with an empty body (a download of 0 bytes,
  // which the owner reports).
  const std::int64_t bytes = T.Inicio + T.Recibidos;
  const bool vacia = r == CURLE_OK && bytes == 0;
  if (bytes < T.Hasta && !T.Detenido && !vacia) return errorDescargaPeticion;
  // A resumed file may hold bytes of an older, longer one after the end.
  if (::ftruncate(T.Fichero, T.Inicio + T.Recibidos) != 0) return errorDescargaFichero;
  return errorDescargaNinguno;
}

TPartesURL PartirURL(const std::string& URL) {
  TPartesURL p;
  std::unique_ptr<CURLU, TBorrarUrl> u(curl_url());
  if (!u || curl_url_set(u.get(), CURLUPART_URL, URL.c_str(), 0) != CURLUE_OK) return p;
  char* esquema = nullptr;
  if (curl_url_get(u.get(), CURLUPART_SCHEME, &esquema, 0) != CURLUE_OK) return p;
  const std::string e = esquema;
  curl_free(esquema);
  p.Esquema = e == "http" || e == "https";
  if (!p.Esquema) return p;
  char* camino = nullptr;
  if (curl_url_get(u.get(), CURLUPART_PATH, &camino, 0) != CURLUE_OK) return p;
  const std::string ruta = camino;
  curl_free(camino);
  const std::size_t barra = ruta.rfind('/');
  p.NombreFichero = barra == std::string::npos ? ruta : ruta.substr(barra + 1);
  p.Nombre = !p.NombreFichero.empty() && p.NombreFichero != "." && p.NombreFichero != "..";
  if (!p.Nombre) p.NombreFichero.clear();
  return p;
}

bool InicializarDescargas() { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }

void FinalizarDescargas() { curl_global_cleanup(); }

/*
 * Runs a scripted HTTP/1.1 server on a loopback socket with a port the system chooses. The
 * constructor binds and listens, then starts a thread that accepts connections one by one and
 * hands each one to Atender. Atender reads the headers, parses them with LeerPeticion, records the
 * request and takes the next reply under the mutex, then sends it (optionally ranged, dripped or
 * stalled). The test thread and the server thread share only the locked queues and the atomic
 * flags. Every wait is a 20 ms poll that also checks parar and a deadline.
 */
#include "ServidorHttpPrueba.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

namespace {
using Reloj = std::chrono::steady_clock;

// Bounds of the server's loops.
constexpr int MaximoConexiones = 200;
// The server thread quits after this long even if parar is never set.
constexpr auto VidaMaxima = std::chrono::seconds(120);
constexpr auto PlazoPeticion = std::chrono::seconds(5);
constexpr auto PlazoAtasco = std::chrono::seconds(60);
constexpr std::size_t MaximoCabeceras = 16384;
constexpr int PasoMs = 20;

std::string Minusculas(std::string_view T) {
  std::string r(T);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

// Strips leading spaces and tabs and trailing spaces, tabs and '\r' from a header value.
std::string Recortar(std::string_view T) {
  while (!T.empty() && (T.front() == ' ' || T.front() == '\t')) T.remove_prefix(1);
  while (!T.empty() && (T.back() == ' ' || T.back() == '\t' || T.back() == '\r')) T.remove_suffix(1);
  return std::string(T);
}

// Splits the text on CRLF. For "GET /a HTTP/1.1" the first line gives a=3 and b=6, so Metodo is
// "GET" and Ruta is "/a". Later lines are keyed by the lowercased text before ':', so "RANGE:
// bytes=0-" fills Rango. Lines with no colon, and unknown headers, are skipped.
TPeticionHttp LeerPeticion(const std::string& Texto) {
  TPeticionHttp p;
  std::size_t inicio = 0;
  bool primera = true;
  while (inicio < Texto.size()) {
    std::size_t fin = Texto.find("\r\n", inicio);
    if (fin == std::string::npos) fin = Texto.size();
    const std::string_view linea(Texto.data() + inicio, fin - inicio);
    // Steps past the CRLF. On the last line fin equals the size, so inicio passes the end and the
    // loop stops.
    inicio = fin + 2;
    if (primera) {
      primera = false;
      const std::size_t a = linea.find(' ');
      const std::size_t b = linea.find(' ', a == std::string_view::npos ? a : a + 1);
      if (a == std::string_view::npos) continue;
      p.Metodo = std::string(linea.substr(0, a));
      p.Ruta = std::string(linea.substr(a + 1, b == std::string_view::npos ? b : b - a - 1));
      continue;
    }
    const std::size_t dos = linea.find(':');
    if (dos == std::string_view::npos) continue;
    const std::string clave = Minusculas(linea.substr(0, dos));
    const std::string valor = Recortar(linea.substr(dos + 1));
    if (clave == "range") p.Rango = valor;
    else if (clave == "user-agent") p.Agente = valor;
    else if (clave == "cache-control") p.CacheControl = valor;
    else if (clave == "pragma") p.Pragma = valor;
  }
  return p;
}

const char* TextoEstado(int Estado) {
  switch (Estado) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 404: return "Not Found";
    case 416: return "Range Not Satisfiable";
    default: return "Status";
  }
}
// The reply to a "bytes=A-B" or "bytes=A-" range of the file Cuerpo.
void ResponderRango(TRespuestaHttp& R, const std::string& Rango) {
  const std::string Prefijo = "bytes=";
  const std::size_t guion = Rango.find('-');
  // A value without the "bytes=" prefix or without a '-' leaves the reply exactly as scripted.
  if (Rango.compare(0, Prefijo.size(), Prefijo) != 0 || guion == std::string::npos) return;
  // A figure, or nothing (Vacio) when the text is empty or not a figure.
  const auto Numero = [](std::string_view T, std::size_t Vacio) {
    std::size_t n = 0;
    const auto r = std::from_chars(T.data(), T.data() + T.size(), n);
    return r.ec == std::errc() && r.ptr == T.data() + T.size() ? n : Vacio;
  };
  const std::size_t tamano = R.Cuerpo.size();
  const std::string_view texto(Rango);
  // An empty or non-numeric bound becomes the file size. For a 10-byte body, "bytes=2-5" gives
  // 2..5 ("bytes 2-5/10", 4 bytes), and "bytes=3-" gives end min(10, 9) = 9. "bytes=12-" gives 12
  // > 9 and "bytes=-4" gives start 10 > 4, so both take the 416 branch.
  const std::size_t inicio = Numero(texto.substr(Prefijo.size(), guion - Prefijo.size()), tamano);
  const std::size_t fin = std::min(Numero(texto.substr(guion + 1), tamano), tamano - 1);
  if (tamano == 0 || inicio > fin) {
    R.Estado = 416;
    R.Cuerpo.clear();
    R.Longitud = 0;
    R.RangoContenido = "bytes */" + std::to_string(tamano);
    return;
  }
  R.Estado = 206;
  R.RangoContenido =
      "bytes " + std::to_string(inicio) + "-" + std::to_string(fin) + "/" + std::to_string(tamano);
  R.Cuerpo = R.Cuerpo.substr(inicio, fin - inicio + 1);
  R.Longitud = R.Cuerpo.size();
}
}  // namespace

TRespuestaHttp RespuestaCabecera(std::optional<std::size_t> Longitud, int Estado) {
  TRespuestaHttp r;
  r.Estado = Estado;
  r.Longitud = Longitud;
  return r;
}

TRespuestaHttp RespuestaCuerpo(std::string Cuerpo) {
  TRespuestaHttp r;
  r.Longitud = Cuerpo.size();
  r.Cuerpo = std::move(Cuerpo);
  return r;
}

TServidorHttpPrueba::TServidorHttpPrueba() {
  // Binding to port 0 lets the system choose a free port, which getsockname then reads. On any
  // failure puerto stays 0 and no thread starts.
  escucha = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (escucha < 0) return;
  sockaddr_in dir{};
  dir.sin_family = AF_INET;
  dir.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  dir.sin_port = 0;
  socklen_t largo = sizeof dir;
  if (::bind(escucha, reinterpret_cast<sockaddr*>(&dir), sizeof dir) != 0 ||
      ::listen(escucha, 8) != 0 ||
      ::getsockname(escucha, reinterpret_cast<sockaddr*>(&dir), &largo) != 0) {
    ::close(escucha);
    escucha = -1;
    return;
  }
  puerto = ntohs(dir.sin_port);
  // The thread starts last, so Servir always sees a listening socket.
  hilo = std::thread([this] { Servir(); });
}

TServidorHttpPrueba::~TServidorHttpPrueba() {
  // Set before the join; the server loops see it at their next 20 ms poll, while a Goteo pause
  // still sleeps out its full length.
  parar = true;
  if (hilo.joinable()) hilo.join();
  if (escucha >= 0) ::close(escucha);
}

std::string TServidorHttpPrueba::URL(const std::string& Ruta) const {
  return "http://127.0.0.1:" + std::to_string(puerto) + Ruta;
}

void TServidorHttpPrueba::Responder(TRespuestaHttp Respuesta) {
  std::lock_guard<std::mutex> l(cerrojo);
  respuestas.push_back(std::move(Respuesta));
}

std::vector<TPeticionHttp> TServidorHttpPrueba::Peticiones() const {
  std::lock_guard<std::mutex> l(cerrojo);
  return peticiones;
}

void TServidorHttpPrueba::Servir() {
  const auto fin = Reloj::now() + VidaMaxima;
  for (int conexiones = 0; !parar && conexiones < MaximoConexiones && Reloj::now() < fin;) {
    pollfd p{escucha, POLLIN, 0};
    // Accepts only after poll reports a pending connection, so parar and the deadline are checked
    // at least every 20 ms.
    if (::poll(&p, 1, PasoMs) <= 0) continue;
    const int c = ::accept4(escucha, nullptr, nullptr, SOCK_CLOEXEC);
    if (c < 0) continue;
    ++conexiones;
    Atender(c);
    ::close(c);
  }
}

bool TServidorHttpPrueba::Enviar(int Conexion, const char* Datos, std::size_t Longitud) {
  const auto fin = Reloj::now() + PlazoPeticion;
  while (Longitud > 0) {
    if (parar || Reloj::now() >= fin) return false;
    pollfd p{Conexion, POLLOUT, 0};
    if (::poll(&p, 1, PasoMs) <= 0) continue;
    // MSG_NOSIGNAL makes a client that has gone away produce an error here instead of a SIGPIPE in
    // the test process.
    const ssize_t n = ::send(Conexion, Datos, Longitud, MSG_NOSIGNAL);
    if (n <= 0) return false;
    Datos += n;
    Longitud -= static_cast<std::size_t>(n);
  }
  return true;
}

void TServidorHttpPrueba::Atender(int Conexion) {
  std::string texto;
  const auto fin = Reloj::now() + PlazoPeticion;
  while (texto.find("\r\n\r\n") == std::string::npos) {
    // If the client stops, closes, stays silent for 5 s or sends more than 16384 bytes without a
    // blank line, the connection is dropped unrecorded and no scripted reply is consumed.
    if (parar || Reloj::now() >= fin || texto.size() > MaximoCabeceras) return;
    pollfd p{Conexion, POLLIN, 0};
    if (::poll(&p, 1, PasoMs) <= 0) continue;
    char trozo[1024];
    const ssize_t n = ::recv(Conexion, trozo, sizeof trozo, 0);
    if (n <= 0) return;
    texto.append(trozo, static_cast<std::size_t>(n));
  }
  // Only the headers are parsed; any request body after the blank line is ignored.
  const TPeticionHttp peticion = LeerPeticion(texto.substr(0, texto.find("\r\n\r\n")));
  TRespuestaHttp r;
  {
    std::lock_guard<std::mutex> l(cerrojo);
    peticiones.push_back(peticion);
    // An unscripted request is still recorded, and gets a 500 with Content-Length 0.
    if (respuestas.empty()) {
      r.Estado = 500;
      r.Longitud = 0;
    } else {
      r = std::move(respuestas.front());
      respuestas.pop_front();
    }
  }
  // The range is applied after the lock is released, to this copy of the reply only.
  if (r.ServirRango && !peticion.Rango.empty()) ResponderRango(r, peticion.Rango);
  std::string cabeceras = "HTTP/1.1 " + std::to_string(r.Estado) + " " + TextoEstado(r.Estado) +
                          "\r\nConnection: close\r\n";
  // With no Longitud, no Content-Length is sent, so the client can only find the end when the
  // connection closes.
  if (r.Longitud) cabeceras += "Content-Length: " + std::to_string(*r.Longitud) + "\r\n";
  if (!r.RangoContenido.empty()) cabeceras += "Content-Range: " + r.RangoContenido + "\r\n";
  cabeceras += "\r\n";
  // A HEAD gets the headers only, even when Cuerpo is set.
  if (!Enviar(Conexion, cabeceras.data(), cabeceras.size()) || peticion.Metodo == "HEAD") return;

  // AtascarTras is capped by the body size: with a 10-byte body, 3 sends 3 bytes, and 50 sends all
  // 10 and still stalls.
  const std::size_t enviar = r.AtascarTras ? std::min(*r.AtascarTras, r.Cuerpo.size()) : r.Cuerpo.size();
  if (r.Goteo.count() > 0) {
    for (std::size_t i = 0; i < enviar; ++i) {
      if (!Enviar(Conexion, r.Cuerpo.data() + i, 1)) return;
      std::this_thread::sleep_for(r.Goteo);
    }
  } else if (!Enviar(Conexion, r.Cuerpo.data(), enviar)) {
    return;
  }
  if (!r.AtascarTras) return;
  // The stall: nothing more until the client closes or the server stops.
  atascado = true;
  const auto finAtasco = Reloj::now() + PlazoAtasco;
  while (!parar && Reloj::now() < finAtasco) {
    pollfd p{Conexion, POLLIN, 0};
    if (::poll(&p, 1, PasoMs) <= 0) continue;
    char trozo[256];
    if (::recv(Conexion, trozo, sizeof trozo, 0) <= 0) break;
  }
  atascado = false;
}

#pragma once
// A scripted HTTP server for tests, on 127.0.0.1 and a port the system picks:
// one thread, one connection at a time, every reply closes its connection.
// Each request takes the next scripted reply (an unscripted one gets a 500)
// and is recorded. Every loop is bounded in count and time, so a test that
// goes wrong ends instead of hanging.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct TRespuestaHttp {
  int Estado = 200;
  // The Content-Length sent; none when empty.
  std::optional<std::size_t> Longitud;
  // Sent after the headers, except to a HEAD.
  std::string Cuerpo;
  // The Content-Range value, when not empty.
  std::string RangoContenido;
  // Pause after every byte of the body: a slow drip.
  std::chrono::milliseconds Goteo{0};
  // After this many bytes of the body nothing more is sent, and the
  // connection is held open until the client closes it or the server stops:
  // a stall.
  std::optional<std::size_t> AtascarTras;
  // Answers the request's "Range: bytes=A-B" (or "A-") from Cuerpo, the
  // whole file, as a server does: a 206 with those bytes, their length and
  // "bytes A-B/<size>"; a range past the end gets a 416. A request without
  // one gets the reply as scripted.
  bool ServirRango = false;
};

// A reply to a HEAD announcing Longitud bytes (none: no Content-Length).
TRespuestaHttp RespuestaCabecera(std::optional<std::size_t> Longitud, int Estado = 200);
// A 200 with the body and its length.
TRespuestaHttp RespuestaCuerpo(std::string Cuerpo);

struct TPeticionHttp {
  std::string Metodo;
  std::string Ruta;
  // Values of the headers, empty when absent.
  std::string Rango;
  std::string Agente;
  std::string CacheControl;
  std::string Pragma;
};

class TServidorHttpPrueba {
public:
  TServidorHttpPrueba();
  ~TServidorHttpPrueba();
  TServidorHttpPrueba(const TServidorHttpPrueba&) = delete;
  TServidorHttpPrueba& operator=(const TServidorHttpPrueba&) = delete;

  // 0 when the socket could not be had.
  int Puerto() const { return puerto; }
  // "http://127.0.0.1:<port>" + Ruta.
  std::string URL(const std::string& Ruta) const;

  // Appends the reply to the next unanswered request.
  void Responder(TRespuestaHttp Respuesta);
  std::vector<TPeticionHttp> Peticiones() const;
  // Whether a stalled reply holds its connection now.
  bool Atascado() const { return atascado; }

private:
  void Servir();
  void Atender(int Conexion);
  // Sends all of Datos; false when the client went or the server stops.
  bool Enviar(int Conexion, const char* Datos, std::size_t Longitud);

  int escucha = -1;
  int puerto = 0;
  std::atomic<bool> parar{false};
  std::atomic<bool> atascado{false};
  mutable std::mutex cerrojo;
  std::deque<TRespuestaHttp> respuestas;
  std::vector<TPeticionHttp> peticiones;
  std::thread hilo;
};

/*
 * Serves one curve sender at a time over a local socket. Connections from other users are dropped,
 * and the rest queue in espera until Atender makes the head of the queue activa. Leer gathers
 * bytes in pendiente, checks the greeting, then cuts frames of a little-endian 32-bit word, a
 * little-endian 32-bit length and that many bytes. Each frame goes to trama, and its 32-bit reply
 * is written back. Terminar drops activa, calls cerrada when the greeting had been seen, and
 * serves the next client in the queue.
 */
#include "UnServidorCurvas.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QLocalServer>
#include <QLocalSocket>
#include <algorithm>
#include <cstring>
#include <exception>

#include "UnRutaServidorCurvas.h"

namespace {

constexpr std::size_t LongitudSaludo = sizeof(SaludoServidorCurvas) - 1;
constexpr std::size_t LongitudCabecera = 8;

// Reads four bytes as little-endian; bytes 10 00 00 00, for example, give 16.
std::uint32_t LeerU32(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
         std::uint32_t(b[3]) << 24;
}

// A negative reply goes out as its two's-complement bytes, so -1 becomes FF FF FF FF.
QByteArray EnteroLE(std::int32_t V) {
  const auto u = static_cast<std::uint32_t>(V);
  QByteArray r(4, '\0');
  for (int i = 0; i < 4; ++i) r[i] = static_cast<char>((u >> (8 * i)) & 0xFF);
  return r;
}

// Only the user's own processes may hand over curves.
bool MismoUsuario(const QLocalSocket& S) {
  struct ucred cred {};
  socklen_t n = sizeof cred;
  const auto fd = static_cast<int>(S.socketDescriptor());
  // The peer is refused when its descriptor or credentials cannot be read.
  if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &n) != 0) return false;
  return cred.uid == ::geteuid();
}

}  // namespace

TServidorCurvas::TServidorCurvas(TManejadorTrama Trama, std::function<void()> Cerrada,
                                 QObject* Padre, const std::string& Ruta)
    : QObject(Padre), trama(std::move(Trama)), cerrada(std::move(Cerrada)) {
  // An empty Ruta falls back to the default path. If that path is also empty, Iniciar does nothing
  // and Escuchando stays false.
  Iniciar(Ruta.empty() ? RutaServidorCurvas() : Ruta);
}

TServidorCurvas::~TServidorCurvas() {
  // The sockets are the server's children; nothing may call back while they go.
  if (activa) activa->disconnect(this);
  for (QLocalSocket* s : espera) s->disconnect(this);
  if (servidor) servidor->close();
}

bool TServidorCurvas::Escuchando() const { return servidor && servidor->isListening(); }

void TServidorCurvas::Iniciar(std::string Ruta) {
  if (Ruta.empty()) return;
  const QString nombre = QString::fromStdString(Ruta);
  struct stat st {};
  // An existing path is probed first. An answer within a second means a live server, which is left
  // alone; otherwise the stale entry is removed before listening.
  if (::lstat(Ruta.c_str(), &st) == 0) {
    QLocalSocket sonda;
    sonda.connectToServer(nombre);
    if (sonda.waitForConnected(1000)) {
      // Another instance serves the endpoint.
      sonda.abort();
      return;
    }
    // Nobody answers: a socket left behind by a program that ended.
    QLocalServer::removeServer(nombre);
  }
  servidor = new QLocalServer(this);
  servidor->setSocketOptions(QLocalServer::UserAccessOption);
  if (!servidor->listen(nombre)) {
    delete servidor;
    servidor = nullptr;
    return;
  }
  // The path is stored only once listening has succeeded.
  ruta = std::move(Ruta);
  connect(servidor, &QLocalServer::newConnection, this, &TServidorCurvas::NuevaConexion);
}

void TServidorCurvas::NuevaConexion() {
  // All pending connections are drained, since one newConnection signal may cover several.
  while (QLocalSocket* s = servidor->nextPendingConnection()) {
    if (!MismoUsuario(*s)) {
      s->abort();
      s->deleteLater();
      continue;
    }
    espera.push_back(s);
  }
  Atender();
}

void TServidorCurvas::Atender() {
  if (activa || espera.empty()) return;
  QLocalSocket* s = espera.front();
  espera.pop_front();
  activa = s;
  pendiente.clear();
  saludado = false;
  connect(s, &QLocalSocket::readyRead, this, &TServidorCurvas::Leer);
  connect(s, &QLocalSocket::disconnected, this, [this] { Terminar(saludado); });
  // What a waiting client sent before its turn is already buffered, and it
  // may even have gone since.
  Leer();
  // This checks activa == s because Leer may already have ended the client. A client that had left
  // before its turn will send no further disconnected signal, so it is ended here.
  if (activa == s && s->state() == QLocalSocket::UnconnectedState) Terminar(saludado);
}

void TServidorCurvas::Leer() {
  QLocalSocket* s = activa;
  if (!s) return;
  pendiente += s->readAll();
  qsizetype pos = 0;
  for (;;) {
    const qsizetype resto = pendiente.size() - pos;
    const char* p = pendiente.constData() + pos;
    if (!saludado) {
      // Only the bytes that have arrived are compared. A partial greeting that matches so far
      // waits for more; a mismatch ends the client without notifying cerrada.
      const auto n = std::min<std::size_t>(static_cast<std::size_t>(resto), LongitudSaludo);
      if (std::memcmp(p, SaludoServidorCurvas, n) != 0) return Terminar(false);
      if (n < LongitudSaludo) break;
      pos += static_cast<qsizetype>(LongitudSaludo);
      saludado = true;
      continue;
    }
    if (resto < static_cast<qsizetype>(LongitudCabecera)) break;
    const std::uint32_t dw = LeerU32(p);
    const std::uint32_t cb = LeerU32(p + 4);
    // An oversized length ends the client, and cerrada is told because the greeting was seen.
    if (cb > MaximoBytesTrama) return Terminar(true);
    // A frame with cb = 12, for example, needs 8 + 12 = 20 bytes from pos before it is handled.
    if (resto < static_cast<qsizetype>(LongitudCabecera + cb)) break;
    std::int32_t respuesta = 0;
    try {
      respuesta = trama ? trama(dw, reinterpret_cast<const std::uint8_t*>(p + LongitudCabecera), cb)
                        : 0;
    } catch (const std::exception&) {
      // A frame the receiver could not take changes nothing; the sender still
      // gets its reply so that it does not wait for ever.
      respuesta = 0;
    }
    pos += static_cast<qsizetype>(LongitudCabecera + cb);
    // If activa changed during trama, the loop stops without writing. pendiente was cleared by
    // Terminar, so nothing is removed from it.
    if (activa != s) return;
    s->write(EnteroLE(respuesta));
    s->flush();
  }
  // Consumed bytes are removed in one step; a partial frame stays in pendiente for the next
  // readyRead.
  pendiente.remove(0, pos);
}

void TServidorCurvas::Terminar(bool Avisar) {
  QLocalSocket* s = activa;
  if (!s) return;
  activa = nullptr;
  // The socket is disconnected before abort, so its disconnected signal cannot re-enter Terminar.
  s->disconnect(this);
  s->abort();
  s->deleteLater();
  pendiente.clear();
  saludado = false;
  if (Avisar && cerrada) cerrada();
  // The next waiting client, if there is one, is served at once.
  Atender();
}

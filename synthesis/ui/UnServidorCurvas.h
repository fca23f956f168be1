#pragma once
// The curve transfer: another program of the same user sends a curve to the
// comparison window over a local socket, frame by frame, as it would hand
// over a block of bytes with a 32-bit tag.
//
// Protocol (all integers little-endian):
//   endpoint  RutaServidorCurvas(): $XDG_RUNTIME_DIR/Kinetra/comparacion-curvas
//             or <temp>/Kinetra-<uid>/comparacion-curvas, in a 0700 folder.
//   accept    the peer's uid (SO_PEERCRED) must be this process's effective
//             uid, else the connection is closed.
//   handshake the client first sends the 8 bytes "KNTRCV01"; anything else
//             closes the connection.
//   frame     u32 dwData (only its low byte means something), u32 cbData
//             (at most MaximoBytesTrama), then cbData bytes. A larger
//             cbData closes the connection.
//   reply     after each frame the server writes an int32: the handler's
//             return value (0), so that a sender can wait for it and keep
//             the order.
//   dwData    0 begin; 1 end; any other value a state or data frame of the
//             receiver (TReceptorCurvas).
// One connection is served at a time; the others wait their turn. When
// another instance already serves the endpoint, this one does not listen;
// a socket file nobody answers on is stale and replaced.
#include <QByteArray>
#include <QObject>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "UnTGestorComunicaciones.h"

class QLocalServer;
class QLocalSocket;

inline constexpr char SaludoServidorCurvas[] = "KNTRCV01";

class TServidorCurvas final : public QObject {
  Q_OBJECT

public:
  // A frame as it arrived; returns the reply.
  using TManejadorTrama =
      std::function<std::int32_t(std::uint32_t DwData, const std::uint8_t* Datos, std::size_t N)>;

  // Listens at RutaServidorCurvas() at once (or at Ruta when given). Trama
  // gets each frame; Cerrada is told when a connection that passed the
  // handshake ends.
  TServidorCurvas(TManejadorTrama Trama, std::function<void()> Cerrada, QObject* Padre = nullptr,
                  const std::string& Ruta = {});
  ~TServidorCurvas() override;

  bool Escuchando() const;
  // The endpoint this instance listens at; empty when it does not.
  const std::string& Ruta() const { return ruta; }

private:
  void Iniciar(std::string Ruta);
  void NuevaConexion();
  void Atender();
  void Leer();
  void Terminar(bool Avisar);

  TManejadorTrama trama;
  std::function<void()> cerrada;
  QLocalServer* servidor = nullptr;
  std::string ruta;

  QLocalSocket* activa = nullptr;
  std::deque<QLocalSocket*> espera;
  QByteArray pendiente;
  bool saludado = false;
};

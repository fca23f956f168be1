#pragma once
// Curves sent by another program of the same user: the payload readers and
// the state machine of a transfer. The transport (a local socket) hands each
// frame over as (dwData, bytes) and does what the answer asks; nothing here
// knows the socket. No Qt.
//
// A transfer: begin (dwData 0), one integer frame naming the first state the
// sender will send, data frames in state order, end (dwData 1).
//   state 0 integer: the view to select (applied at once)
//   state 1 integer: the slot (0 A, 1 B)
//   state 2 byte:    closed flag
//   state 3 integer: point count, 2..1000
//   state 4, 5, 6 doubles: parameters, X, Y, exactly as many as the curve
//                    stores for its count (n, or n + 1 with a closing copy)
//   state 7 on:      ignored
// Data frames write into a copy of the slot's curve made at the first data
// frame for it; only a transfer that ends unbroken replaces the slot's curve.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "UnTCurva2D.h"

// Largest payload a frame may carry: 1001 doubles.
inline constexpr std::uint32_t MaximoBytesTrama = 8 * 1001;

class TGestorComunicaciones {
public:
  // The first byte; false when there is none.
  static bool LeerByte(const std::uint8_t* Datos, std::size_t Longitud, std::uint8_t& Valor);
  // The first four bytes as a signed little-endian integer; false when
  // fewer.
  static bool LeerEntero(const std::uint8_t* Datos, std::size_t Longitud, std::int32_t& Valor);
  // Longitud div 8 little-endian IEEE 754 doubles into Valores (resized);
  // trailing bytes are dropped.
  static void LeerArrayDouble(const std::uint8_t* Datos, std::size_t Longitud,
                              std::vector<double>& Valores);
};

TGestorComunicaciones& GestorComunicaciones();

// What the window must do after a frame.
struct TAccionRecepcion {
  enum TTipo : std::uint8_t {
    accionNinguna,
    accionSeleccionarVista,  // Vista
    accionFinCurva           // Slot; Curva is the staged curve, or null
  };
  TTipo Tipo = accionNinguna;
  int Vista = 0;
  int Slot = 0;
  // The curve to commit to Slot before the end steps run; null when the
  // transfer sent no data for the slot or is broken (then Tipo is
  // accionNinguna). Valid until the next frame.
  const TCurva2D* Curva = nullptr;
};

class TReceptorCurvas {
public:
  int CurvaRecepcion = 0;
  int EstadoRecepcion = 0;
  bool EsperandoEstado = false;

  // Handles one frame (only dwData's low byte is read). The staging copies
  // slot curves from GestorCurvas().
  TAccionRecepcion Recibir(std::uint32_t DwData, const std::uint8_t* Datos, std::size_t Longitud);
  // A closed connection drops what it staged.
  void ConexionCerrada();
  bool TransferenciaRota() const { return Rota; }
  bool HayCurvaPreparada() const { return Preparada.has_value(); }

private:
  void RecibirDato(const std::uint8_t* Datos, std::size_t Longitud, TAccionRecepcion& Accion);
  TCurva2D& CurvaPreparada();
  bool LeerArray(const std::uint8_t* Datos, std::size_t Longitud, std::vector<double>& Destino);

  bool Rota = false;
  std::optional<TCurva2D> Preparada;
  // The staging went out with an end; the next frame drops it.
  bool Entregada = false;
  int SlotPreparado = 0;
  std::vector<double> Valores;
};

/*
 * Decodes the little-endian payloads of curve transfers and runs the receiving state machine.
 * Recibir sorts each frame by the low byte of dwData into begin, end, the state announcement or a
 * data frame. A data frame goes to RecibirDato according to EstadoRecepcion, which then advances
 * by one. Data lands in a staged copy of the slot curve; a parse failure sets Rota, so the rest of
 * the transfer is skipped and its end delivers nothing.
 */
#include "UnTGestorComunicaciones.h"

#include <bit>
#include <cmath>
#include <limits>

#include "UnTGestorCurvas.h"
#include "UnTGestorGlobal.h"

namespace {

constexpr std::uint8_t TramaInicio = 0;
constexpr std::uint8_t TramaFin = 1;

enum TEstadoDato : int {
  estadoVista,
  estadoSlot,
  estadoCerrada,
  estadoNumeroPuntos,
  estadoParametros,
  estadoX,
  estadoY
};

}  // namespace

bool TGestorComunicaciones::LeerByte(const std::uint8_t* Datos, std::size_t Longitud, std::uint8_t& Valor) {
  if (Longitud < 1) return false;
  Valor = Datos[0];
  return true;
}

bool TGestorComunicaciones::LeerEntero(const std::uint8_t* Datos, std::size_t Longitud, std::int32_t& Valor) {
  if (Longitud < 4) return false;
  // Datos[0] is the lowest byte, and the unsigned value is reinterpreted bit for bit, so FF FF FF
  // FF reads as -1.
  const std::uint32_t u = static_cast<std::uint32_t>(Datos[0]) | static_cast<std::uint32_t>(Datos[1]) << 8 |
                          static_cast<std::uint32_t>(Datos[2]) << 16 | static_cast<std::uint32_t>(Datos[3]) << 24;
  Valor = std::bit_cast<std::int32_t>(u);
  return true;
}

void TGestorComunicaciones::LeerArrayDouble(const std::uint8_t* Datos, std::size_t Longitud,
                                            std::vector<double>& Valores) {
  const std::size_t n = Longitud / 8;
  Valores.resize(n);
  for (std::size_t k = 0; k < n; ++k) {
    std::uint64_t u = 0;
    // Bytes are shifted in from the highest offset down, which leaves Datos[8k] as the lowest byte
    // of each double.
    for (int b = 7; b >= 0; --b) u = u << 8 | Datos[8 * k + static_cast<std::size_t>(b)];
    Valores[k] = std::bit_cast<double>(u);
  }
}

TGestorComunicaciones& GestorComunicaciones() {
  static TGestorComunicaciones g;
  return g;
}

TAccionRecepcion TReceptorCurvas::Recibir(std::uint32_t DwData, const std::uint8_t* Datos, std::size_t Longitud) {
  TAccionRecepcion accion;
  // A curve handed out by the previous end frame is valid only until this frame, so it is dropped
  // first.
  if (Entregada) {
    Preparada.reset();
    Entregada = false;
  }
  const std::uint8_t tipo = static_cast<std::uint8_t>(DwData & 0xFFu);
  if (tipo == TramaInicio) {
    EsperandoEstado = true;
    Rota = false;
    Preparada.reset();
    return accion;
  }
  if (tipo == TramaFin) {
    if (Rota) {
      Preparada.reset();
      return accion;
    }
    accion.Tipo = TAccionRecepcion::accionFinCurva;
    accion.Slot = CurvaRecepcion;
    // The staging is delivered only if it was made for the slot being ended. Otherwise the end
    // still reports the slot, with a null curve.
    if (Preparada && SlotPreparado == CurvaRecepcion) {
      accion.Curva = &*Preparada;
      Entregada = true;
    } else {
      Preparada.reset();
    }
    return accion;
  }
  if (EsperandoEstado) {
    std::int32_t estado = 0;
    EsperandoEstado = false;
    // The state frame is the single data frame after a begin; a short payload breaks the transfer.
    if (!TGestorComunicaciones::LeerEntero(Datos, Longitud, estado)) {
      Rota = true;
      return accion;
    }
    EstadoRecepcion = static_cast<std::uint8_t>(estado & 0xFF);
    return accion;
  }
  if (!Rota) RecibirDato(Datos, Longitud, accion);
  // A sender that never stops cannot make the count overflow.
  if (EstadoRecepcion < std::numeric_limits<int>::max()) ++EstadoRecepcion;
  return accion;
}

void TReceptorCurvas::ConexionCerrada() {
  Preparada.reset();
  Entregada = false;
}

TCurva2D& TReceptorCurvas::CurvaPreparada() {
  if (!Preparada || SlotPreparado != CurvaRecepcion) {
    // A staging made for another slot is replaced by a fresh copy of this slot's curve, which
    // discards what it held.
    Preparada = GestorCurvas().GetCurva(CurvaRecepcion);
    SlotPreparado = CurvaRecepcion;
  }
  return *Preparada;
}

bool TReceptorCurvas::LeerArray(const std::uint8_t* Datos, std::size_t Longitud, std::vector<double>& Destino) {
  TGestorComunicaciones::LeerArrayDouble(Datos, Longitud, Valores);
  // The array must match the size the curve already stores for its point count and must be finite
  // throughout. Otherwise the destination keeps its old values. For example, 10 points with a
  // closing copy need 11 doubles, which is 88 to 95 bytes.
  if (Valores.size() != Destino.size()) return false;
  for (double v : Valores)
    if (!std::isfinite(v)) return false;
  Destino = Valores;
  return true;
}

void TReceptorCurvas::RecibirDato(const std::uint8_t* Datos, std::size_t Longitud, TAccionRecepcion& Accion) {
  std::int32_t entero = 0;
  std::uint8_t byte = 0;
  switch (EstadoRecepcion) {
    case estadoVista:
      if (!TGestorComunicaciones::LeerEntero(Datos, Longitud, entero)) {
        Rota = true;
      } else {
        const int vista = static_cast<std::uint8_t>(entero & 0xFF);
        if (vista < NumeroVistasComparacion) {
          Accion.Tipo = TAccionRecepcion::accionSeleccionarVista;
          Accion.Vista = vista;
        }
      }
      break;
    case estadoSlot: {
      const bool leido = TGestorComunicaciones::LeerEntero(Datos, Longitud, entero);
      // Only the low byte names the slot, so 256 selects the same slot as 0.
      const int slot = static_cast<std::uint8_t>(entero & 0xFF);
      if (!leido || slot >= NumeroSlotsComparacion)
        Rota = true;
      else
        CurvaRecepcion = slot;
      break;
    }
    case estadoCerrada:
      if (!TGestorComunicaciones::LeerByte(Datos, Longitud, byte))
        Rota = true;
      else
        CurvaPreparada().SetCerrada(byte != 0);
      break;
    case estadoNumeroPuntos:
      if (!TGestorComunicaciones::LeerEntero(Datos, Longitud, entero) || !NumeroPuntosComparable(entero))
        Rota = true;
      else
        CurvaPreparada().SetNumeroPuntos(entero);
      break;
    case estadoParametros:
      Rota = !LeerArray(Datos, Longitud, CurvaPreparada().Parametros);
      break;
    case estadoX:
      Rota = !LeerArray(Datos, Longitud, CurvaPreparada().X);
      break;
    case estadoY:
      Rota = !LeerArray(Datos, Longitud, CurvaPreparada().Y);
      break;
    default:
      break;
  }
}

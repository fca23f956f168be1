#include "UnTGestorComunicaciones.h"

bool TGestorComunicaciones::LeerByte(const std::uint8_t*, std::size_t, std::uint8_t&) { return false; }
bool TGestorComunicaciones::LeerEntero(const std::uint8_t*, std::size_t, std::int32_t&) { return false; }
void TGestorComunicaciones::LeerArrayDouble(const std::uint8_t*, std::size_t, std::vector<double>& Valores) {
  Valores.clear();
}

TGestorComunicaciones& GestorComunicaciones() {
  static TGestorComunicaciones g;
  return g;
}

TAccionRecepcion TReceptorCurvas::Recibir(std::uint32_t, const std::uint8_t*, std::size_t) { return {}; }
void TReceptorCurvas::ConexionCerrada() { Preparada.reset(); }

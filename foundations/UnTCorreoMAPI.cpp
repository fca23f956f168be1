/*
 * Turns the shared message's recipient list into a compose request for the desktop service,
 * sorting each entry by prefix into main, copy and blind-copy recipients. The service's yes or no
 * becomes a stored code of 0 or 2. TextoErrorMAPI turns such codes into Spanish text by their
 * position in a table.
 */
#include "UnTCorreoMAPI.h"

#include <charconv>

#include "UnServicioEscritorio.h"

namespace {
// Code of a message that could not be handed over: "Fallo general MAPI".
constexpr int CodigoFalloGeneral = 2;

// True when Texto begins with Prefijo, ASCII letter case ignored.
bool EmpiezaPor(const std::string& Texto, const std::string& Prefijo) {
  if (Texto.size() < Prefijo.size()) return false;
  for (std::size_t i = 0; i < Prefijo.size(); ++i) {
    char c = Texto[i];
    // Only Texto is upper-cased, so Prefijo must already be in capitals, as "CC:" and "BCC:" are;
    // "cc: Ana" matches and leaves " Ana", with its blank kept.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != Prefijo[i]) return false;
  }
  return true;
}
}  // namespace

bool TCorreoMAPI::Enviar() {
  TCorreoSaliente correo;
  for (const auto& d : Destinatarios) {
    if (EmpiezaPor(d, "CC:"))
      correo.Copia.push_back(d.substr(3));
    else if (EmpiezaPor(d, "BCC:"))
      correo.CopiaOculta.push_back(d.substr(4));
    else
      correo.Para.push_back(d);
  }
  correo.Asunto = Asunto;
  correo.Cuerpo = Cuerpo;
  correo.Adjuntos = Adjuntos;
  // The sender fields and the option fields are not passed on, and the code is overwritten on
  // every send.
  codigo = ServicioEscritorio().EnviarCorreo(correo) ? 0 : CodigoFalloGeneral;
  return codigo == 0;
}

TCorreoMAPI& CorreoMAPI() {
  static TCorreoMAPI instancia;
  return instancia;
}

std::string TextoErrorMAPI(int Codigo) {
  static const char* const Textos[] = {
      nullptr,
      "Petición cancelada por el usuario",
      "Fallo general MAPI",
      "Fallo de inicio de sesión",
      "Disco lleno",
      "Memoria insuficiente",
      "Acceso denegado",
      nullptr,
      "Demasiadas sesiones",
      "Demasiados ficheros abiertos",
      "Demasiados destinatarios",
      "Fichero adjunto no encontrado",
      "Fallo al abrir el fichero adjunto",
      "Fallo al escribir el fichero adjunto",
      "Destinatario desconocido",
      "Tipo de destinatario inválido",
      "Sin mensajes",
      "Mensaje inválido",
      "Testo demasiado largo",
      "Sesión inválida",
      "Tipo no soportado",
      "Destinatario ambiguo",
      "Mensaje en uso",
      "Fallo de red",
      "Campos editables inválidos",
      "Destinatarios inválidos",
      "No soportado",
  };
  constexpr int N = static_cast<int>(sizeof Textos / sizeof Textos[0]);
  // A code is its position in the table; 0, 7, negative codes and codes from 27 up fall through,
  // so 7 gives "Unknown Error Code: 7".
  if (Codigo >= 0 && Codigo < N && Textos[Codigo]) return Textos[Codigo];
  char buf[16];
  const auto r = std::to_chars(buf, buf + sizeof buf, Codigo);
  return "Unknown Error Code: " + std::string(buf, r.ptr);
}

/*
 * Routes every message and question to an installed service or, while none is installed, to a
 * console fallback. The fallback prints each message to standard error under a Spanish label, with
 * its line breaks normalised. ServicioMensajes chooses the target on every call, so installing or
 * restoring takes effect at once. The installed pointer is not owned and must stay alive while it
 * is installed.
 */
#include "UnServicioMensajes.h"

#include <cstdio>

namespace {
class TMensajesConsola final : public TServicioMensajes {
public:
  void Informar(const std::string& Texto) override { Escribir("Información", Texto); }
  void Advertir(const std::string& Texto) override { Escribir("Advertencia", Texto); }
  void Error(const std::string& Texto) override { Escribir("Error", Texto); }
  // The fallback answers without waiting and always gives the first button: resAceptar for
  // bpAceptarCancelar, and resSi for the other two sets.
  TRespuesta Confirmar(const std::string& Texto, TBotonesPregunta Botones) override {
    Escribir("Pregunta", Texto);
    return Botones == TBotonesPregunta::bpAceptarCancelar ? TRespuesta::resAceptar
                                                          : TRespuesta::resSi;
  }
  // Nobody can type an answer here.
  std::optional<std::string> PedirTexto(const std::string& Titulo, const std::string& Pregunta,
                                        const std::string&) override {
    Escribir("Pregunta", Titulo + ": " + Pregunta);
    return std::nullopt;
  }

private:
  static void Escribir(const char* Tipo, const std::string& Texto) {
    std::fprintf(stderr, "%s: %s\n", Tipo, NormalizarSaltosLinea(Texto).c_str());
  }
};

TMensajesConsola consola;
TServicioMensajes* instalado = nullptr;
}  // namespace

TServicioMensajes& ServicioMensajes() { return instalado ? *instalado : consola; }

TServicioMensajes* InstalarServicioMensajes(TServicioMensajes* Servicio) {
  TServicioMensajes* anterior = instalado;
  instalado = Servicio;
  return anterior;
}

std::vector<std::string> PartirLineas(const std::string& Texto) {
  // Starting with one empty line means an empty text gives one empty line and a trailing break
  // gives a trailing empty line; "a\n\r\n" gives "a", "", "".
  std::vector<std::string> lineas(1);
  for (std::size_t i = 0; i < Texto.size(); ++i) {
    const char c = Texto[i];
    if (c == '\r' || c == '\n') {
      // A pair of the two different break characters is one break.
      if (i + 1 < Texto.size() && (Texto[i + 1] == '\r' || Texto[i + 1] == '\n') &&
          Texto[i + 1] != c)
        ++i;
      lineas.emplace_back();
    } else {
      lineas.back() += c;
    }
  }
  return lineas;
}

std::string NormalizarSaltosLinea(const std::string& Texto) {
  std::string r;
  const auto lineas = PartirLineas(Texto);
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    if (i) r += '\n';
    r += lineas[i];
  }
  return r;
}

#pragma once
// The message service: every message or question that needs a person goes
// through the installed implementation (Qt message boxes in the program, a
// scripted answerer in tests).
#include <optional>
#include <string>
#include <vector>

enum class TTipoMensaje { tmInformacion, tmAdvertencia, tmError, tmConfirmacion };

// The button sets that questions use.
enum class TBotonesPregunta { bpSiNo, bpSiNoCancelar, bpAceptarCancelar };

enum class TRespuesta { resSi, resNo, resCancelar, resAceptar };

class TServicioMensajes {
public:
  virtual ~TServicioMensajes() = default;
  virtual void Informar(const std::string& Texto) = 0;
  virtual void Advertir(const std::string& Texto) = 0;
  virtual void Error(const std::string& Texto) = 0;
  virtual TRespuesta Confirmar(const std::string& Texto, TBotonesPregunta Botones) = 0;
  // A one-line text question with a title, a prompt and a default answer: the
  // text typed, or nothing when the person cancels.
  virtual std::optional<std::string> PedirTexto(const std::string& Titulo,
                                                const std::string& Pregunta,
                                                const std::string& Defecto) = 0;
};

// The installed service. Before anything is installed, a fallback writes to
// standard error, answers questions with the first button and cancels text
// questions.
TServicioMensajes& ServicioMensajes();
// Installs a service (not owned); nullptr restores the fallback. Returns the
// previous one.
TServicioMensajes* InstalarServicioMensajes(TServicioMensajes* Servicio);

// Line breaks written as "\r", "\n", "\r\n" or "\n\r" each count as one.
// Returns the lines of a text.
std::vector<std::string> PartirLineas(const std::string& Texto);
// The same text with every break written as "\n".
std::string NormalizarSaltosLinea(const std::string& Texto);

#pragma once
// Strict scripted message service for tests. Every message or question must be
// expected by the test; anything unexpected fails the running test. Every test
// starts with a fresh instance installed (see the test mains).
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "UnServicioMensajes.h"

struct TMensajeRecibido {
  TTipoMensaje Tipo;
  std::string Texto;
  TBotonesPregunta Botones{};  // meaningful for questions
};

class TMensajesGuionizados final : public TServicioMensajes {
public:
  // Messages (inform, warn, error) the test allows, in order, each with its exact text.
  void EsperarMensaje(TTipoMensaje Tipo, const std::string& Texto);
  // Allows any number of messages of any text (they are still recorded).
  void PermitirMensajes(bool Permitir = true) { permitirTodos = Permitir; }
  // Scripts the answer to the next question.
  void Responder(TRespuesta Respuesta);
  // Scripts the answer to the next text question (nullopt: Cancel).
  void ResponderTexto(std::optional<std::string> Texto);

  void Informar(const std::string& Texto) override;
  void Advertir(const std::string& Texto) override;
  void Error(const std::string& Texto) override;
  TRespuesta Confirmar(const std::string& Texto, TBotonesPregunta Botones) override;
  // Recorded as a question whose text is "title|prompt|default".
  std::optional<std::string> PedirTexto(const std::string& Titulo, const std::string& Pregunta,
                                        const std::string& Defecto) override;

  const std::vector<TMensajeRecibido>& Recibidos() const { return recibidos; }
  // Fails the test when a scripted message or answer was not used.
  void VerificarAgotado() const;

private:
  void Mensaje(TTipoMensaje Tipo, const std::string& Texto);
  std::deque<TMensajeRecibido> esperados;
  std::deque<TRespuesta> respuestas;
  std::deque<std::optional<std::string>> textos;
  std::vector<TMensajeRecibido> recibidos;
  bool permitirTodos = false;
};

// The instance installed for the running test.
TMensajesGuionizados& Mensajes();

class TDialogosGuionizados;
// The strict dialog fake installed for the running test (DialogosGuionizados.h).
TDialogosGuionizados& Dialogos();

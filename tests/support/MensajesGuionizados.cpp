/*
 * Gives every test strict scripted fakes of the message and dialog services. A gtest listener,
 * appended once by RegistrarMensajesGuionizados, creates and installs both as each test starts and
 * drops them as it ends; Mensajes() and Dialogos() create them on demand when none exists.
 * TMensajesGuionizados keeps separate queues for expected messages, question answers and text
 * answers, and consumes each from the front as the code under test calls it. It records every call
 * in recibidos and turns any mismatch or unscripted call into a non-fatal test failure.
 */
#include "MensajesGuionizados.h"

#include <gtest/gtest.h>

#include <memory>

#include "DialogosGuionizados.h"

namespace {
// Gives each type a fixed word for the failure texts. Expected and received types are compared
// through these words, and an unknown value gives "?".
const char* NombreTipo(TTipoMensaje t) {
  switch (t) {
    case TTipoMensaje::tmInformacion: return "information";
    case TTipoMensaje::tmAdvertencia: return "warning";
    case TTipoMensaje::tmError: return "error";
    case TTipoMensaje::tmConfirmacion: return "question";
  }
  return "?";
}

std::unique_ptr<TMensajesGuionizados> actual;
std::unique_ptr<TDialogosGuionizados> dialogos;

// Installs fresh strict fakes of the message and dialog services before each
// test and checks them afterwards. A test may install its own on top.
class TInstaladorMensajes : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    actual = std::make_unique<TMensajesGuionizados>();
    InstalarServicioMensajes(actual.get());
    dialogos = std::make_unique<TDialogosGuionizados>();
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    dialogos.reset();  // checks that every scripted answer was used
    // Uninstalled before the instance is destroyed, so the installed service never points at a
    // freed object.
    InstalarServicioMensajes(nullptr);
    actual.reset();
  }
};

struct TRegistro {
  TRegistro() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new TInstaladorMensajes);
  }
};
}  // namespace

// The function-local static appends the listener only on the first call, however often this is
// called.
void RegistrarMensajesGuionizados() { static TRegistro registro; }

TDialogosGuionizados& Dialogos() {
  if (!dialogos) dialogos = std::make_unique<TDialogosGuionizados>();
  return *dialogos;
}

TMensajesGuionizados& Mensajes() {
  if (!actual) {
    actual = std::make_unique<TMensajesGuionizados>();
    InstalarServicioMensajes(actual.get());
  }
  return *actual;
}

void TMensajesGuionizados::EsperarMensaje(TTipoMensaje Tipo, const std::string& Texto) {
  esperados.push_back({Tipo, Texto, {}});
}

void TMensajesGuionizados::Responder(TRespuesta Respuesta) { respuestas.push_back(Respuesta); }

void TMensajesGuionizados::ResponderTexto(std::optional<std::string> Texto) {
  textos.push_back(std::move(Texto));
}

// Records the message first, so Recibidos() lists it even when all messages are allowed or the
// check fails. Otherwise it consumes the front expectation: after EsperarMensaje(tmError, "a") and
// EsperarMensaje(tmAdvertencia, "b"), a warning "b" shown first fails both the type and the text
// check and still uses up the error.
void TMensajesGuionizados::Mensaje(TTipoMensaje Tipo, const std::string& Texto) {
  recibidos.push_back({Tipo, Texto, {}});
  if (permitirTodos) return;
  if (esperados.empty()) {
    ADD_FAILURE() << "unexpected " << NombreTipo(Tipo) << " message: \"" << Texto << "\"";
    return;
  }
  const TMensajeRecibido e = esperados.front();
  esperados.pop_front();
  EXPECT_EQ(NombreTipo(e.Tipo), std::string(NombreTipo(Tipo))) << "message: " << Texto;
  EXPECT_EQ(e.Texto, Texto);
}

void TMensajesGuionizados::Informar(const std::string& Texto) {
  Mensaje(TTipoMensaje::tmInformacion, Texto);
}
void TMensajesGuionizados::Advertir(const std::string& Texto) {
  Mensaje(TTipoMensaje::tmAdvertencia, Texto);
}
void TMensajesGuionizados::Error(const std::string& Texto) { Mensaje(TTipoMensaje::tmError, Texto); }

// Questions ignore permitirTodos, so each one needs a scripted answer. Without one the test fails,
// and the caller gets Cancel for bpSiNoCancelar buttons and No for any others.
TRespuesta TMensajesGuionizados::Confirmar(const std::string& Texto, TBotonesPregunta Botones) {
  recibidos.push_back({TTipoMensaje::tmConfirmacion, Texto, Botones});
  if (respuestas.empty()) {
    ADD_FAILURE() << "unscripted question: \"" << Texto << "\"";
    return Botones == TBotonesPregunta::bpSiNoCancelar ? TRespuesta::resCancelar
                                                       : TRespuesta::resNo;
  }
  const TRespuesta r = respuestas.front();
  respuestas.pop_front();
  return r;
}

std::optional<std::string> TMensajesGuionizados::PedirTexto(const std::string& Titulo,
                                                             const std::string& Pregunta,
                                                             const std::string& Defecto) {
  // Recorded under tmConfirmacion with the three strings joined, e.g. "Save|Name?|a.txt". A
  // nullopt answer, whether scripted or returned after an unscripted call, stands for Cancel.
  const std::string Texto = Titulo + "|" + Pregunta + "|" + Defecto;
  recibidos.push_back({TTipoMensaje::tmConfirmacion, Texto, {}});
  if (textos.empty()) {
    ADD_FAILURE() << "unscripted text question: \"" << Texto << "\"";
    return std::nullopt;
  }
  std::optional<std::string> r = std::move(textos.front());
  textos.pop_front();
  return r;
}

void TMensajesGuionizados::VerificarAgotado() const {
  EXPECT_TRUE(esperados.empty()) << esperados.size() << " expected message(s) never shown";
  EXPECT_TRUE(respuestas.empty()) << respuestas.size() << " scripted answer(s) never used";
  EXPECT_TRUE(textos.empty()) << textos.size() << " scripted text answer(s) never used";
}

/*
 * Answers file, folder and printer dialogs from a queue that Responder and ResponderImpresora fill
 * in order. Each request is first logged in recibidos, whether scripted or not. Siguiente then
 * takes the front answer, and a missing, wrong-kind or empty answer becomes a cancel. The
 * constructor installs this service and keeps the previous one. The destructor restores that
 * service before checking that the queue is empty.
 */
#include "DialogosGuionizados.h"

#include <gtest/gtest.h>

namespace {
// These names appear in failure messages, and Siguiente compares them, so a kind mismatch prints
// both kinds in readable form.
const char* NombreDialogo(TTipoDialogo t) {
  switch (t) {
    case TTipoDialogo::tdAbrir: return "open-file";
    case TTipoDialogo::tdGuardar: return "save-file";
    case TTipoDialogo::tdCarpeta: return "folder";
    case TTipoDialogo::tdImpresora: return "printer";
  }
  return "?";
}
}  // namespace

TDialogosGuionizados::TDialogosGuionizados() : anterior(InstalarServicioDialogos(this)) {}

TDialogosGuionizados::~TDialogosGuionizados() {
  InstalarServicioDialogos(anterior);
  VerificarAgotado();
}

void TDialogosGuionizados::Responder(TTipoDialogo Tipo, std::optional<std::string> Respuesta) {
  respuestas.push_back({Tipo, std::move(Respuesta)});
}

void TDialogosGuionizados::ResponderImpresora(bool Aceptar) {
  // On confirm, Valor is an empty string only so that Siguiente sees a value. On cancel it is
  // nullopt, which Siguiente turns into a cancel.
  respuestas.push_back({TTipoDialogo::tdImpresora,
                        Aceptar ? std::optional<std::string>("") : std::nullopt, std::nullopt});
}

void TDialogosGuionizados::ResponderImpresora(const TRespuestaImpresora& Eleccion) {
  respuestas.push_back({TTipoDialogo::tdImpresora, std::string(), Eleccion});
}

std::optional<TDialogosGuionizados::TRespuestaDialogo> TDialogosGuionizados::Siguiente(
    TTipoDialogo Tipo) {
  if (respuestas.empty()) {
    ADD_FAILURE() << "unscripted " << NombreDialogo(Tipo) << " dialog";
    return std::nullopt;
  }
  TRespuestaDialogo r = respuestas.front();
  respuestas.pop_front();
  EXPECT_STREQ(NombreDialogo(r.Tipo), NombreDialogo(Tipo)) << "dialog of another kind";
  // A wrong-kind answer is still popped, so every later dialog meets the answer after it in the
  // script.
  if (r.Tipo != Tipo || !r.Valor) return std::nullopt;
  return r;
}

std::optional<std::string> TDialogosGuionizados::AbrirFichero(const TPeticionFichero& Peticion) {
  recibidos.push_back({TTipoDialogo::tdAbrir, Peticion, {}, {}});
  const auto r = Siguiente(TTipoDialogo::tdAbrir);
  return r ? r->Valor : std::nullopt;
}

std::optional<std::string> TDialogosGuionizados::GuardarFichero(const TPeticionFichero& Peticion) {
  recibidos.push_back({TTipoDialogo::tdGuardar, Peticion, {}, {}});
  const auto r = Siguiente(TTipoDialogo::tdGuardar);
  return r ? r->Valor : std::nullopt;
}

std::optional<std::string> TDialogosGuionizados::ElegirCarpeta(const TPeticionCarpeta& Peticion) {
  recibidos.push_back({TTipoDialogo::tdCarpeta, {}, Peticion, {}});
  const auto r = Siguiente(TTipoDialogo::tdCarpeta);
  return r ? r->Valor : std::nullopt;
}

bool TDialogosGuionizados::ElegirImpresora(const TPeticionImpresora& Peticion) {
  // Confirmed means any answer at all, so a scripted range choice also counts as acceptance.
  return ElegirRangoImpresion(Peticion).has_value();
}

std::optional<TRespuestaImpresora> TDialogosGuionizados::ElegirRangoImpresion(
    const TPeticionImpresora& Peticion) {
  recibidos.push_back({TTipoDialogo::tdImpresora, {}, {}, Peticion});
  const auto r = Siguiente(TTipoDialogo::tdImpresora);
  if (!r) return std::nullopt;
  if (r->Impresora) return r->Impresora;
  // A confirm without an explicit choice means every page: riTodo with the request's own page
  // range and copy count.
  return TRespuestaImpresora{TRangoImpresion::riTodo, Peticion.PaginaDesde, Peticion.PaginaHasta,
                             Peticion.Copias};
}

void TDialogosGuionizados::VerificarAgotado() const {
  EXPECT_TRUE(respuestas.empty()) << respuestas.size() << " scripted dialog(s) never shown";
}

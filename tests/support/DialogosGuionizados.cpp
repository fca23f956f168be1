#include "DialogosGuionizados.h"

#include <gtest/gtest.h>

namespace {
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
  respuestas.push_back({TTipoDialogo::tdImpresora,
                        Aceptar ? std::optional<std::string>("") : std::nullopt});
}

std::optional<std::string> TDialogosGuionizados::Siguiente(TTipoDialogo Tipo) {
  if (respuestas.empty()) {
    ADD_FAILURE() << "unscripted " << NombreDialogo(Tipo) << " dialog";
    return std::nullopt;
  }
  TRespuestaDialogo r = respuestas.front();
  respuestas.pop_front();
  EXPECT_STREQ(NombreDialogo(r.Tipo), NombreDialogo(Tipo)) << "dialog of another kind";
  if (r.Tipo != Tipo) return std::nullopt;
  return r.Valor;
}

std::optional<std::string> TDialogosGuionizados::AbrirFichero(const TPeticionFichero& Peticion) {
  recibidos.push_back({TTipoDialogo::tdAbrir, Peticion, {}, {}});
  return Siguiente(TTipoDialogo::tdAbrir);
}

std::optional<std::string> TDialogosGuionizados::GuardarFichero(const TPeticionFichero& Peticion) {
  recibidos.push_back({TTipoDialogo::tdGuardar, Peticion, {}, {}});
  return Siguiente(TTipoDialogo::tdGuardar);
}

std::optional<std::string> TDialogosGuionizados::ElegirCarpeta(const TPeticionCarpeta& Peticion) {
  recibidos.push_back({TTipoDialogo::tdCarpeta, {}, Peticion, {}});
  return Siguiente(TTipoDialogo::tdCarpeta);
}

bool TDialogosGuionizados::ElegirImpresora(const TPeticionImpresora& Peticion) {
  recibidos.push_back({TTipoDialogo::tdImpresora, {}, {}, Peticion});
  return Siguiente(TTipoDialogo::tdImpresora).has_value();
}

void TDialogosGuionizados::VerificarAgotado() const {
  EXPECT_TRUE(respuestas.empty()) << respuestas.size() << " scripted dialog(s) never shown";
}

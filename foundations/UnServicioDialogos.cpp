/*
 * Routes every dialog to a swappable, unowned service. Until one is installed, a file-local
 * fallback answers each dialog as cancelled and reports no printer.
 */
#include "UnServicioDialogos.h"

namespace {
class TDialogosCancelados final : public TServicioDialogos {
public:
  std::optional<std::string> AbrirFichero(const TPeticionFichero&) override { return {}; }
  std::optional<std::string> GuardarFichero(const TPeticionFichero&) override { return {}; }
  std::optional<std::string> ElegirCarpeta(const TPeticionCarpeta&) override { return {}; }
  bool ElegirImpresora(const TPeticionImpresora&) override { return false; }
  bool ExisteImpresora() override { return false; }
};

TDialogosCancelados cancelados;
TServicioDialogos* instalado = nullptr;
}  // namespace

std::optional<TRespuestaImpresora> TServicioDialogos::ElegirRangoImpresion(
    const TPeticionImpresora& Peticion) {
  if (!ElegirImpresora(Peticion)) return std::nullopt;
  // A confirmed dialog counts as all pages, echoing the request's range and copies.
  return TRespuestaImpresora{TRangoImpresion::riTodo, Peticion.PaginaDesde, Peticion.PaginaHasta,
                             Peticion.Copias};
}

TServicioDialogos& ServicioDialogos() { return instalado ? *instalado : cancelados; }

TServicioDialogos* InstalarServicioDialogos(TServicioDialogos* Servicio) {
  // Returning the previous service lets a test put it back when done.
  TServicioDialogos* anterior = instalado;
  instalado = Servicio;
  return anterior;
}

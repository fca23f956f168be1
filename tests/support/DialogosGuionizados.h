#pragma once
// Strict scripted dialog service for tests. Each file, folder or printer
// dialog the code asks for must be scripted, in order, with the answer the
// user gives; an unscripted dialog fails the running test and is cancelled.
// The instance installs itself while it lives and, when it goes, checks that
// every scripted answer was used.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "UnServicioDialogos.h"

enum class TTipoDialogo { tdAbrir, tdGuardar, tdCarpeta, tdImpresora };

struct TDialogoRecibido {
  TTipoDialogo Tipo;
  TPeticionFichero Fichero;      // open and save
  TPeticionCarpeta Carpeta;      // folder
  TPeticionImpresora Impresora;  // printer
};

class TDialogosGuionizados final : public TServicioDialogos {
public:
  TDialogosGuionizados();
  ~TDialogosGuionizados() override;
  TDialogosGuionizados(const TDialogosGuionizados&) = delete;
  TDialogosGuionizados& operator=(const TDialogosGuionizados&) = delete;

  // The next dialog is of this kind; the user chooses Respuesta (a file or
  // folder path) or cancels (nothing).
  void Responder(TTipoDialogo Tipo, std::optional<std::string> Respuesta);
  // The next dialog is the printer dialog; the user confirms it (every page
  // of the request) or cancels.
  void ResponderImpresora(bool Aceptar);
  // The next dialog is the printer dialog; the user confirms this choice.
  void ResponderImpresora(const TRespuestaImpresora& Eleccion);
  // What ExisteImpresora answers (not a question: never scripted).
  bool HayImpresora = false;

  std::optional<std::string> AbrirFichero(const TPeticionFichero& Peticion) override;
  std::optional<std::string> GuardarFichero(const TPeticionFichero& Peticion) override;
  std::optional<std::string> ElegirCarpeta(const TPeticionCarpeta& Peticion) override;
  bool ElegirImpresora(const TPeticionImpresora& Peticion) override;
  std::optional<TRespuestaImpresora> ElegirRangoImpresion(
      const TPeticionImpresora& Peticion) override;
  bool ExisteImpresora() override { return HayImpresora; }

  // Every dialog asked for, scripted or not, in order.
  const std::vector<TDialogoRecibido>& Recibidos() const { return recibidos; }
  // Fails the test when a scripted answer was not used.
  void VerificarAgotado() const;

private:
  struct TRespuestaDialogo {
    TTipoDialogo Tipo;
    std::optional<std::string> Valor;
    std::optional<TRespuestaImpresora> Impresora{};  // nothing: every page of the request
  };
  std::optional<TRespuestaDialogo> Siguiente(TTipoDialogo Tipo);
  std::deque<TRespuestaDialogo> respuestas;
  std::vector<TDialogoRecibido> recibidos;
  TServicioDialogos* anterior;
};

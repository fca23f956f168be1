#pragma once
// The message service of the program: Qt message boxes with Spanish buttons.
#include <memory>

#include "UnServicioMensajes.h"

class QInputDialog;
class QMessageBox;

class TServicioMensajesQt final : public TServicioMensajes {
public:
  // The box for one message or question, not yet shown: the kind's icon, the
  // application's name as title, the text as plain text with each line break
  // ("\r", "\n", "\r\n" or "\n\r") as one, and the buttons "Aceptar" (messages)
  // or those of the question ("Sí", "No", "Cancelar", "Aceptar"). It is
  // parented to the active window, if any, for its placement: free it first.
  static std::unique_ptr<QMessageBox> CrearCuadro(TTipoMensaje Tipo, const std::string& Texto,
                                                  TBotonesPregunta Botones = TBotonesPregunta::bpSiNo);
  // The answer a closed question box gives; closing it without a button
  // counts as Cancel where there is one, else as No.
  static TRespuesta Respuesta(const QMessageBox& Cuadro, TBotonesPregunta Botones);

  // The text question, not yet shown: the title, the prompt, the default
  // text, the buttons "Aceptar" and "Cancelar"; parented as the boxes are.
  static std::unique_ptr<QInputDialog> CrearCuadroTexto(const std::string& Titulo,
                                                        const std::string& Pregunta,
                                                        const std::string& Defecto);

  void Informar(const std::string& Texto) override;
  void Advertir(const std::string& Texto) override;
  void Error(const std::string& Texto) override;
  TRespuesta Confirmar(const std::string& Texto, TBotonesPregunta Botones) override;
  std::optional<std::string> PedirTexto(const std::string& Titulo, const std::string& Pregunta,
                                        const std::string& Defecto) override;
};

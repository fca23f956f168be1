#pragma once
// "Script": the tool window with one expression line evaluated over the
// current mechanism at the current position, its value, a status line and
// the help text. While it lives it installs the main window's evaluation
// and reset of the line; it clears them when it goes.
#include <string>

#include "UnVentanaHerramienta.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QToolButton;

class TPanelScriptMecanismo final : public TVentanaHerramienta {
  Q_OBJECT

public:
  TPanelScriptMecanismo();
  ~TPanelScriptMecanismo() override;

  // The line compiled again (blanks dropped, "0" when empty), then refreshed.
  void EditScriptMecanismoChange();
  // Compile errors: the button off, the status red, the result empty; else
  // the button on, "Correcto.." in green and the value. An evaluation fault
  // shows its message in red and keeps the result's text: the line runs on
  // every refresh, so no message box.
  void Refrescar();
  // The help shows while the button is down, read from the program folder's
  // "AyudaScript.rtf" each time it opens; empty without the file.
  void BotonAyudaScriptClick();
  // The line emptied and evaluated as "0".
  void Limpiar();

  QLineEdit* EditScriptMecanismo = nullptr;
  QPushButton* BotonEvaluaScriptMecanismo = nullptr;
  QLineEdit* EditResultadoScriptMecanismo = nullptr;
  QLabel* StaticTextInfoScriptMecanismo = nullptr;
  QToolButton* BotonAyudaScript = nullptr;
  QTextEdit* RichAyudaScript = nullptr;

private:
  void Estado(const std::string& Texto, bool Correcto);
  void CargarAyuda();
};

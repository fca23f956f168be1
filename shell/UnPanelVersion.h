#pragma once
// The window "Version del Kinetra 4.0": the version record of the running
// executable, one item a line, in a read-only memo. Shown modally through the
// modal-form service.
#include <QDialog>
#include <string>
#include <vector>

class QPlainTextEdit;
class TVersionInfo;

// The memo's 15 lines: the four version numbers, then the version strings
// 0 to 10, each after its caption.
std::vector<std::string> LineasVersion(const TVersionInfo& Info);

class TPanelVersion final : public QDialog {
  Q_OBJECT

public:
  // FormCreate: reads the executable's record and fills the memo.
  explicit TPanelVersion(QWidget* Padre = nullptr);

  QPlainTextEdit* Memoria = nullptr;

protected:
  // Centred on the screen when shown.
  void showEvent(QShowEvent* Evento) override;
};

#pragma once
// The input guard of a long computation on the GUI thread: while it lives,
// the application takes no mouse, key, wheel, shortcut or close event except
// those aimed at the computation's stop button, so the queue pumped between
// steps cannot start another command or change the mechanism under it.
#include <QObject>
#include <QPointer>

class QWidget;

class TGuardaCalculo final : public QObject {
  Q_OBJECT

public:
  // Installs itself as an application-wide event filter.
  explicit TGuardaCalculo(QWidget* BotonParar);
  ~TGuardaCalculo() override;
  TGuardaCalculo(const TGuardaCalculo&) = delete;
  TGuardaCalculo& operator=(const TGuardaCalculo&) = delete;

protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
  QPointer<QWidget> botonParar;
};

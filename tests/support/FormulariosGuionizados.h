#pragma once
// Strict scripted modal-form service for tests. Each form the code shows
// modally must be scripted, in order, by its object name or class name, with
// what the user does in it; an unscripted form fails the running test and
// counts as rejected. The instance installs itself while it lives and, when
// it goes, checks that every scripted form was shown.
#include <QDialog>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "UnServicioFormularios.h"

class TFormulariosGuionizados final : public TServicioFormularios {
public:
  TFormulariosGuionizados();
  ~TFormulariosGuionizados() override;
  TFormulariosGuionizados(const TFormulariosGuionizados&) = delete;
  TFormulariosGuionizados& operator=(const TFormulariosGuionizados&) = delete;

  // The next form is Nombre. It is shown (offscreen, not modal), so that its
  // show handlers run, then Usuario plays the user: fills in its fields and
  // closes it through its buttons, accept(), reject() or done(). The form's
  // result is what MostrarModal returns (Rejected when it was not closed).
  void Esperar(const std::string& Nombre, std::function<void(QDialog&)> Usuario);
  // The next form is Nombre and the user closes it with this result
  // (done(Resultado): QDialog::Accepted or QDialog::Rejected).
  void Esperar(const std::string& Nombre, int Resultado);

  int MostrarModal(QDialog& Formulario) override;

  // The forms shown, by object name (class name when it has none).
  const std::vector<std::string>& Mostrados() const { return mostrados; }
  void VerificarAgotado() const;

private:
  struct TGuion {
    std::string Nombre;
    std::function<void(QDialog&)> Usuario;
  };
  std::deque<TGuion> guiones;
  std::vector<std::string> mostrados;
  TServicioFormularios* anterior;
};

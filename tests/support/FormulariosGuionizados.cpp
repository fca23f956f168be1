/*
 * Plays modal forms from a queue of scripts. MostrarModal logs each form, pops the next script and
 * requires its name to match the form's object or class name. The previous service is restored on
 * destruction, before the check that no script is left unused.
 */
#include "FormulariosGuionizados.h"

#include <gtest/gtest.h>

TFormulariosGuionizados::TFormulariosGuionizados()
    : anterior(InstalarServicioFormularios(this)) {}

TFormulariosGuionizados::~TFormulariosGuionizados() {
  InstalarServicioFormularios(anterior);
  VerificarAgotado();
}

void TFormulariosGuionizados::Esperar(const std::string& Nombre,
                                      std::function<void(QDialog&)> Usuario) {
  guiones.push_back({Nombre, std::move(Usuario)});
}

void TFormulariosGuionizados::Esperar(const std::string& Nombre, int Resultado) {
  Esperar(Nombre, [Resultado](QDialog& f) { f.done(Resultado); });
}

int TFormulariosGuionizados::MostrarModal(QDialog& Formulario) {
  const std::string objeto = Formulario.objectName().toStdString();
  const std::string clase = Formulario.metaObject()->className();
  mostrados.push_back(objeto.empty() ? clase : objeto);
  if (guiones.empty()) {
    ADD_FAILURE() << "unscripted modal form " << mostrados.back();
    return QDialog::Rejected;
  }
  TGuion g = std::move(guiones.front());
  guiones.pop_front();
  // A mismatched script is consumed as well, and the form is never shown.
  if (g.Nombre != objeto && g.Nombre != clase) {
    ADD_FAILURE() << "modal form " << mostrados.back() << " shown where " << g.Nombre
                  << " was expected";
    return QDialog::Rejected;
  }
  // The result is preset to Rejected so that a form which the user function leaves open, or closes
  // without a result, returns Rejected.
  Formulario.setResult(QDialog::Rejected);
  Formulario.show();
  if (g.Usuario) g.Usuario(Formulario);
  if (Formulario.isVisible()) Formulario.hide();
  return Formulario.result();
}

void TFormulariosGuionizados::VerificarAgotado() const {
  EXPECT_TRUE(guiones.empty()) << guiones.size() << " scripted form(s) never shown";
}

#include "UnServicioFormularios.h"

#include <QDialog>

namespace {
class TFormulariosQt final : public TServicioFormularios {
public:
  int MostrarModal(QDialog& Formulario) override { return Formulario.exec(); }
};

TFormulariosQt formulariosQt;
TServicioFormularios* instalado = nullptr;
}  // namespace

TServicioFormularios& ServicioFormularios() { return instalado ? *instalado : formulariosQt; }

TServicioFormularios* InstalarServicioFormularios(TServicioFormularios* Servicio) {
  TServicioFormularios* anterior = instalado;
  instalado = Servicio;
  return anterior;
}

int MostrarModal(QDialog& Formulario) { return ServicioFormularios().MostrarModal(Formulario); }

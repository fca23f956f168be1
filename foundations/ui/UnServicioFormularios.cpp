/*
 * Keeps the form service in a file-local pointer: ServicioFormularios returns the installed one,
 * or else a static implementation that runs the dialog through EjecutarModal, and MostrarModal
 * forwards to whichever is current.
 */
#include "UnServicioFormularios.h"

#include <QDialog>

#include "UnVentanaModal.h"

namespace {
class TFormulariosQt final : public TServicioFormularios {
public:
  int MostrarModal(QDialog& Formulario) override { return EjecutarModal(Formulario); }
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

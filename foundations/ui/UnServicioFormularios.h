#pragma once
// The modal-form service: every form shown modally (cycle definition,
// preferences, palette, about, version windows) goes through the installed
// implementation, so that tests script what the user does in it instead of
// blocking on it.
class QDialog;

class TServicioFormularios {
public:
  virtual ~TServicioFormularios() = default;
  // Shows Formulario modally and returns its result (QDialog::Accepted,
  // QDialog::Rejected or the value given to done()).
  virtual int MostrarModal(QDialog& Formulario) = 0;
};

// The installed service; before anything is installed, the Qt one
// (EjecutarModal: above the active window).
TServicioFormularios& ServicioFormularios();
// Installs a service (not owned); nullptr restores the Qt one. Returns the
// previous one.
TServicioFormularios* InstalarServicioFormularios(TServicioFormularios* Servicio);

// Shorthand for ServicioFormularios().MostrarModal(Formulario).
int MostrarModal(QDialog& Formulario);

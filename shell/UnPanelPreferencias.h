#pragma once
// The window "Preferencias": every preference in a two-column tree, edited in
// the program's preferences object at once. "&Guardar" writes
// "Preferencias.ini" and closes accepted; "&Cancelar" brings back the values
// of show time and closes rejected; "&Por Defecto" takes the table defaults.
// Closing it otherwise keeps the edits in memory, unsaved. Shown modally
// through the modal-form service; the main window applies the preferences
// after it returns. Created once by the forms registry.
#include <QDialog>
#include <vector>

#include "UnTPreferencias.h"

class QPushButton;
class TArbolPreferencias;
class TModeloPreferencias;

class TPanelPreferencias final : public QDialog {
  Q_OBJECT

public:
  explicit TPanelPreferencias(QWidget* Padre = nullptr);
  ~TPanelPreferencias() override;

  TModeloPreferencias& Modelo() const { return *modelo; }
  // "modified": set by every change, cleared by show and a save.
  bool GetModified() const;

  // Saves and closes accepted; a failed save is reported and the window stays.
  void BotonGuardarClick();
  void BotonCancelarClick();
  void BotonPorDefectoClick();
  // The palette at the mouse with the setting's colour selected.
  void EditarColor(int Nodo);

  TArbolPreferencias* ArbolPreferencias = nullptr;
  QPushButton* BotonGuardar = nullptr;
  QPushButton* BotonCancelar = nullptr;
  QPushButton* BotonPorDefecto = nullptr;

protected:
  // FormShow: not modified, the snapshot of every value, centred.
  void showEvent(QShowEvent* Evento) override;

private:
  TModeloPreferencias* modelo;
  // The 27 slots' values at show time.
  std::vector<TValorPreferencia> instantanea;
};

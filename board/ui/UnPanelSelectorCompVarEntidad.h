#pragma once
// The window "Selector": the user designates one result (an entity, a
// variable category, a variable and a component) for a caller's record. It
// shows the selector's state (TSelectorResultado) and passes the clicks to
// it. There is no OK or Cancel: hiding the window writes the state into the
// caller's record, except while the application terminates. Shown modally
// through the modal-form service; one instance lives for the whole program.
#include <QCoreApplication>
#include <QDialog>
#include <functional>
#include "UnSelectorResultado.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QRadioButton;
class TComboEntidades;

class TPanelSelectorCompVarEntidad final : public QDialog {
  Q_OBJECT

public:
  explicit TPanelSelectorCompVarEntidad(QWidget* Padre = nullptr);
  ~TPanelSelectorCompVarEntidad() override;

  TSelectorResultado& Selector() { return selector; }
  const TSelectorResultado& Selector() const { return selector; }

  void EditarDatosFuncion(TDatosFuncion* Datos) { selector.EditarDatosFuncion(Datos); }
  void Inicializar() { selector.Inicializar(); }

  // To the board's top-left client corner, as the tool windows go.
  void SituarEnPizarra();

  // Whether the application is terminating (no write-back then); tests stand in for it.
  std::function<bool()> Terminando = &QCoreApplication::closingDown;

  // --- Controls (object names as the components) ---
  QGroupBox* RadioTipoEntidad = nullptr;
  QButtonGroup* GrupoTipoEntidad = nullptr;  // ids: item index
  TComboEntidades* ComboListaPuntos = nullptr;
  TComboEntidades* ComboListaEslabones = nullptr;
  QGroupBox* RadioCategoriaVariable = nullptr;
  QButtonGroup* GrupoCategoriaVariable = nullptr;
  QComboBox* ComboListaCinematica = nullptr;
  QComboBox* ComboListaDinamica = nullptr;
  QGroupBox* RadioComponente = nullptr;
  QButtonGroup* GrupoComponente = nullptr;

protected:
  void showEvent(QShowEvent* Evento) override;
  void hideEvent(QHideEvent* Evento) override;

private:
  // Every control from the selector's state.
  void Mostrar();

  TSelectorResultado selector;
  bool mostrando = false;
};

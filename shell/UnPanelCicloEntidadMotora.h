#pragma once
// The form "Definición del Ciclo del Motor": a view of the program's cycle
// definition (DefinicionCiclo()), which holds every value it shows, the
// validation with its messages, the equivalent values, the enabling rules
// and the snapshot that Cancel restores. The form only copies the user's
// edits and clicks into it and shows what it answers.
//
// Shown modally through the modal-form service (MostrarModal): "&Aceptar"
// validates and accepts (Accepted, the Yes of the callers); "&Cancelar", Esc
// and closing restore the values of the opening and reject (Rejected, No).
// Created once by the forms registry; it lives until the program ends.
#include <QDialog>
#include <array>
#include <optional>
#include <string>

#include "UnTDefinicionCiclo.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TPanelCicloEntidadMotora final : public QDialog {
  Q_OBJECT

public:
  // Installs the main window's reset step of the form (ReiniciarFormularioCiclo).
  explicit TPanelCicloEntidadMotora(QWidget* Padre = nullptr);
  ~TPanelCicloEntidadMotora() override;

  // The definition reset for a new or opened mechanism; the controls follow.
  void Inicializar();
  // The definition prepared for the motor's kind (also when the motor
  // changes); the controls follow.
  void PrepararSegunMotor();
  // Every control shows these values, the captions of the motor's kind and
  // the enabling the values give.
  void MostrarValores(const TValoresCiclo& Valores);
  // The click handler of the form, also run by every radio click and when
  // the form is shown: validates and shows the equivalent values.
  void ClickFuera();

  void BotonAceptarClick();
  // "&Cancelar", Esc and closing: the values of the opening, then Rejected.
  void reject() override;

  // The edit of a value of the definition.
  QLineEdit* Edit(TEditCiclo Valor) const { return edits[static_cast<std::size_t>(Valor)]; }

  // --- Controls (object names as the components) --------------------------------
  QGroupBox* GrupoEstadoInicial = nullptr;
  QLabel* TextoPosicionIni = nullptr;
  QLineEdit* EditPosicionIni = nullptr;
  QLabel* TextoVelocidadIni = nullptr;
  QLineEdit* EditVelocidadIni = nullptr;
  QCheckBox* CheckVelocidadConstante = nullptr;
  QLabel* TextoAceleracion = nullptr;
  QLineEdit* EditAceleracion = nullptr;

  QGroupBox* GrupoCriterioFinalizacion = nullptr;
  QRadioButton* RadioPosicionFin = nullptr;
  QLineEdit* EditPosicionFin = nullptr;
  QRadioButton* RadioVelocidadFin = nullptr;
  QLineEdit* EditVelocidadFin = nullptr;
  QRadioButton* RadioTiempoFin = nullptr;
  QLineEdit* EditTiempoFin = nullptr;
  // Ids: the criterion (mcTiempo, mcPosicion, mcVelocidad).
  QButtonGroup* GrupoRadiosCriterio = nullptr;

  QGroupBox* GrupoPaso = nullptr;
  QRadioButton* RadioPasoPosicion = nullptr;
  QLineEdit* EditPasoPosicion = nullptr;
  QRadioButton* RadioPasoVelocidad = nullptr;
  QLineEdit* EditPasoVelocidad = nullptr;
  QRadioButton* RadioPasoTiempo = nullptr;
  QLineEdit* EditPasoTiempo = nullptr;
  QRadioButton* RadioNMuestras = nullptr;
  QSpinBox* SpinEditNMuestras = nullptr;
  // Ids: the step kind, and IdMuestras for "Nº de Muestras".
  QButtonGroup* GrupoRadiosPaso = nullptr;
  static constexpr int IdMuestras = 3;

  QPushButton* BotonAceptar = nullptr;
  QPushButton* BotonCancelar = nullptr;

protected:
  // Centred on the screen; the snapshot, then ClickFuera.
  void showEvent(QShowEvent* Evento) override;
  void mousePressEvent(QMouseEvent* Evento) override;
  // Esc in an edit cancels the form (the numeric key filter would take it).
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
  // Every value edit and the spin edit as wide as the widest number the
  // definition writes needs at the form's font, whatever they hold, so the
  // form keeps its size while the user types; never narrower than their 110
  // pixels, and the form never wider than its screen.
  void AjustarAnchoEdits();
  void CriterioClick(int Criterio);
  void PasoClick(int Id);
  void CheckVelocidadConstanteClick(bool Marcado);
  // Leaving an edit, Enter, a click on the form and "&Aceptar" confirm what
  // was typed: an edit typed in since the last confirmation that holds no
  // number the property editor takes (a signed number) shows, and gives the
  // definition, the text it had before the typing.
  void ConfirmarEdits();

  std::array<QLineEdit*, NumeroEditsCiclo> edits{};
  // The definition's text of each edit before the typing not yet confirmed.
  std::array<std::optional<std::string>, NumeroEditsCiclo> textosPrevios{};
};

// The program's cycle form, set while it exists.
extern TPanelCicloEntidadMotora* PanelCicloEntidadMotora;

#pragma once
// The form "Configuración del Formato": a view of the text-export settings
// (TFormatoExportar), which the form holds for the run and the cycle results
// read when they write a text file.
//
// Shown modally through the modal-form service before a text export:
// "&Aceptar" takes the edited marker and accepts (Accepted: the export goes
// on); "&Cancelar", Esc and closing put back the separator, the number of
// spaces and the marker of the opening and reject (Rejected: no export). The
// header flag keeps its last state either way.
#include <QDialog>
#include <string>

#include "UnFormatoExportar.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TPanelFormatoExportar final : public QDialog {
  Q_OBJECT

public:
  // The defaults: spaces, 2 of them, the header kept with "#".
  explicit TPanelFormatoExportar(QWidget* Padre = nullptr);

  const TFormatoExportar& Formato() const { return formato; }

  // The settings as the export uses them.
  TSeparadorColumnas Separador() const { return formato.Separador(); }
  int ObtenerNumEspacios() const;
  bool CabeceraIncrustada() const { return formato.CabeceraIncrustada(); }
  const std::string& MarcadorCabecera() const { return formato.MarcadorCabecera(); }

  // Setters; each brings the controls in line.
  void SetNumEspacios(int Numero);
  void SetCabeceraIncrustada(bool Incrustada);
  void SetMarcadorCabecera(const std::string& Marcador);

  void GrupoSeparadorClick(int Separador);
  void CheckBoxIncrustarCabeceraClick(bool Marcada);
  void BotonAceptarClick();
  // "&Cancelar", Esc and closing.
  void reject() override;

  // --- Controls (object names as the components) --------------------------------
  QGroupBox* GrupoCabecera = nullptr;
  QCheckBox* CheckBoxIncrustarCabecera = nullptr;
  QLabel* TextoMarcador = nullptr;
  QLineEdit* EditMarcadorCabecera = nullptr;
  QGroupBox* GrupoSeparador = nullptr;
  QRadioButton* RadioSeparador[NumeroSeparadores] = {};
  // Ids: the separator (TSeparadorColumnas).
  QButtonGroup* GrupoRadiosSeparador = nullptr;
  QSpinBox* SpinEditNumEspacios = nullptr;
  QPushButton* BotonCancelar = nullptr;
  QPushButton* BotonAceptar = nullptr;

protected:
  // Remembers the separator and the number of spaces for "&Cancelar".
  void showEvent(QShowEvent* Evento) override;

private:
  // Radios, spin box and check box show the settings; the spaces field is
  // enabled only for the spaces separator, the marker only while the header
  // is kept.
  void ActualizarControles();

  TFormatoExportar formato;
};

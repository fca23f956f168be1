/*
 * A modal dialog that edits the export format held in formato, which is the single source of the
 * values shown. Each showing opens an edit on formato. Accept commits it together with the marker
 * text, while Cancel, Escape or closing the window roll it back. After every change,
 * ActualizarControles rewrites the controls from formato, so enabling rules such as whether the
 * space count can be edited always follow the model.
 */
#include "UnPanelFormatoExportar.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "UnCajaEntera.h"

namespace {
// Indexed by separator number; the same number is the radio button's id in the group.
const char* const TextosSeparador[NumeroSeparadores] = {
    "Espacios [ ]", "Tabulador [->]", "Punto y Coma [;]", "Coma [,]"};
const char* const NombresRadio[NumeroSeparadores] = {
    "RadioEspacios", "RadioTabulador", "RadioPuntoYComa", "RadioComa"};
}  // namespace

TPanelFormatoExportar::TPanelFormatoExportar(QWidget* Padre) : QDialog(Padre) {
  setObjectName("PanelFormatoExportar");
  setWindowTitle("Configuración del Formato");

  GrupoCabecera = new QGroupBox("Cabecera", this);
  GrupoCabecera->setObjectName("GrupoCabecera");
  CheckBoxIncrustarCabecera = new QCheckBox(" Incrustada", GrupoCabecera);
  CheckBoxIncrustarCabecera->setObjectName("CheckBoxIncrustarCabecera");
  TextoMarcador = new QLabel("Marcador", GrupoCabecera);
  TextoMarcador->setObjectName("TextoMarcador");
  EditMarcadorCabecera = new QLineEdit(GrupoCabecera);
  EditMarcadorCabecera->setObjectName("EditMarcadorCabecera");
  auto* cabecera = new QHBoxLayout(GrupoCabecera);
  cabecera->addWidget(CheckBoxIncrustarCabecera);
  cabecera->addStretch();
  cabecera->addWidget(TextoMarcador);
  cabecera->addWidget(EditMarcadorCabecera);

  GrupoSeparador = new QGroupBox("Separador Columnas", this);
  GrupoSeparador->setObjectName("GrupoSeparador");
  GrupoRadiosSeparador = new QButtonGroup(this);
  auto* separador = new QGridLayout(GrupoSeparador);
  for (int i = 0; i < NumeroSeparadores; ++i) {
    RadioSeparador[i] = new QRadioButton(TextosSeparador[i], GrupoSeparador);
    RadioSeparador[i]->setObjectName(NombresRadio[i]);
    // The id equals the separator index, so idClicked passes it straight to SetSeparador.
    GrupoRadiosSeparador->addButton(RadioSeparador[i], i);
    separador->addWidget(RadioSeparador[i], i, 0);
  }
  SpinEditNumEspacios = new TCajaEntera(GrupoSeparador);
  SpinEditNumEspacios->setObjectName("SpinEditNumEspacios");
  // One character: the range's widest text is a single digit.
  SpinEditNumEspacios->setRange(TFormatoExportar::MinEspacios, TFormatoExportar::MaxEspacios);
  SpinEditNumEspacios->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  separador->addWidget(SpinEditNumEspacios, 0, 1);
  separador->setColumnStretch(2, 1);

  BotonCancelar = new QPushButton("&Cancelar", this);
  BotonCancelar->setObjectName("BotonCancelar");
  BotonAceptar = new QPushButton("&Aceptar", this);
  BotonAceptar->setObjectName("BotonAceptar");
  BotonAceptar->setDefault(true);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(BotonCancelar);
  botones->addWidget(BotonAceptar);

  auto* todo = new QVBoxLayout(this);
  todo->addWidget(GrupoCabecera);
  todo->addWidget(GrupoSeparador);
  todo->addLayout(botones);
  // The dialog keeps its layout's natural size and cannot be resized.
  todo->setSizeConstraint(QLayout::SetFixedSize);

  connect(GrupoRadiosSeparador, &QButtonGroup::idClicked, this,
          &TPanelFormatoExportar::GrupoSeparadorClick);
  connect(CheckBoxIncrustarCabecera, &QCheckBox::clicked, this,
          &TPanelFormatoExportar::CheckBoxIncrustarCabeceraClick);
  // The spin box writes directly to formato. ActualizarControles blocks this signal, so reflecting
  // a value does not write it back.
  connect(SpinEditNumEspacios, &QSpinBox::valueChanged, this,
          [this](int Numero) { formato.SetNumEspacios(Numero); });
  connect(BotonAceptar, &QPushButton::clicked, this, &TPanelFormatoExportar::BotonAceptarClick);
  connect(BotonCancelar, &QPushButton::clicked, this, &TPanelFormatoExportar::reject);

  // The marker is shown once here and read only when the dialog is accepted, which is why
  // ActualizarControles does not set it.
  EditMarcadorCabecera->setText(QString::fromStdString(formato.MarcadorCabecera()));
  ActualizarControles();
}

int TPanelFormatoExportar::ObtenerNumEspacios() const { return SpinEditNumEspacios->value(); }

// These setters let the program preset formato from outside and refresh the controls to match.
void TPanelFormatoExportar::SetNumEspacios(int Numero) {
  formato.SetNumEspacios(Numero);
  ActualizarControles();
}

void TPanelFormatoExportar::SetCabeceraIncrustada(bool Incrustada) {
  formato.SetCabeceraIncrustada(Incrustada);
  ActualizarControles();
}

void TPanelFormatoExportar::SetMarcadorCabecera(const std::string& Marcador) {
  formato.SetMarcadorCabecera(Marcador);
  EditMarcadorCabecera->setText(QString::fromStdString(Marcador));
  ActualizarControles();
}

// The controls are refreshed because the separator decides whether the space count can be edited.
void TPanelFormatoExportar::GrupoSeparadorClick(int Separador) {
  formato.SetSeparador(Separador);
  ActualizarControles();
}

void TPanelFormatoExportar::CheckBoxIncrustarCabeceraClick(bool Marcada) {
  formato.SetCabeceraIncrustada(Marcada);
  ActualizarControles();
}

// The marker text is only copied into formato here, as part of committing the edit.
void TPanelFormatoExportar::BotonAceptarClick() {
  formato.AceptarEdicion(EditMarcadorCabecera->text().toStdString());
  accept();
}

// Escape and closing the window also call reject, so each of them cancels the edit. The
// rolled-back marker and controls are restored before the dialog closes.
void TPanelFormatoExportar::reject() {
  formato.CancelarEdicion();
  EditMarcadorCabecera->setText(QString::fromStdString(formato.MarcadorCabecera()));
  ActualizarControles();
  QDialog::reject();
}

void TPanelFormatoExportar::showEvent(QShowEvent* Evento) {
  // The edit opens before the dialog appears, so every showing starts from formato's current
  // values.
  formato.IniciarEdicion();
  QDialog::showEvent(Evento);
}

void TPanelFormatoExportar::ActualizarControles() {
  const QSignalBlocker bloqueoSpin(SpinEditNumEspacios);
  const QSignalBlocker bloqueoCheck(CheckBoxIncrustarCabecera);
  // Separador() is used directly as an index, so it must be 0..NumeroSeparadores-1. Radio buttons
  // need no blocker because idClicked fires only on user clicks.
  RadioSeparador[formato.Separador()]->setChecked(true);
  SpinEditNumEspacios->setValue(formato.NumEspacios());
  CheckBoxIncrustarCabecera->setChecked(formato.CabeceraIncrustada());
  SpinEditNumEspacios->setEnabled(formato.EspaciosEditables());
  EditMarcadorCabecera->setEnabled(formato.MarcadorEditable());
}

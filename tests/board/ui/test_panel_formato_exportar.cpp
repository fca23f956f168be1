// The form "Configuración del Formato", shown through the modal-form service
// with a script of what the user does in it.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <functional>

#include "FormulariosGuionizados.h"
#include "UnPanelFormatoExportar.h"

namespace {

// A click near the left end, where a radio button or check box has its mark.
void Click(QWidget* W) { QTest::mouseClick(W, Qt::LeftButton, {}, QPoint(6, W->height() / 2)); }

// Runs the script once the form appears as a modal, then returns what MostrarModal returns,
// Accepted or Rejected. The script object lives only for this one opening.
int Abrir(TPanelFormatoExportar& F, std::function<void(TPanelFormatoExportar&)> Usuario) {
  TFormulariosGuionizados guion;
  guion.Esperar("PanelFormatoExportar", [&F, &Usuario](QDialog&) { Usuario(F); });
  return MostrarModal(F);
}

// What the form shows.
struct TVista {
  // A snapshot read from the controls themselves, so checks can tell what the form shows apart
  // from what its accessors return.
  int Separador;
  int Espacios;
  bool Cabecera;
  QString Marcador;
  bool EspaciosHabilitado, MarcadorHabilitado;
  // The defaulted comparison checks every field, and operator<< below makes gtest print both
  // snapshots when they differ.
  bool operator==(const TVista&) const = default;
};
TVista Vista(const TPanelFormatoExportar& F) {
  return {F.GrupoRadiosSeparador->checkedId(), F.SpinEditNumEspacios->value(),
          F.CheckBoxIncrustarCabecera->isChecked(), F.EditMarcadorCabecera->text(),
          F.SpinEditNumEspacios->isEnabled(), F.EditMarcadorCabecera->isEnabled()};
}
std::ostream& operator<<(std::ostream& o, const TVista& V) {
  return o << "separador " << V.Separador << " espacios " << V.Espacios << " cabecera "
           << V.Cabecera << " marcador " << V.Marcador.toStdString() << " habilitados "
           << V.EspaciosHabilitado << V.MarcadorHabilitado;
}

}  // namespace

TEST(PanelFormatoExportar, CaptionsAndDefaults) {
  TPanelFormatoExportar F;
  EXPECT_EQ(F.windowTitle(), QString("Configuración del Formato"));
  EXPECT_EQ(F.GrupoCabecera->title(), QString("Cabecera"));
  EXPECT_EQ(F.CheckBoxIncrustarCabecera->text(), QString(" Incrustada"));
  EXPECT_EQ(F.TextoMarcador->text(), QString("Marcador"));
  EXPECT_EQ(F.GrupoSeparador->title(), QString("Separador Columnas"));
  const char* items[] = {"Espacios [ ]", "Tabulador [->]", "Punto y Coma [;]", "Coma [,]"};
  // Each radio's id in the group equals its index, so checkedId can be compared straight with the
  // sc constants.
  for (int i = 0; i < NumeroSeparadores; ++i) {
    EXPECT_EQ(F.RadioSeparador[i]->text(), QString(items[i]));
    EXPECT_EQ(F.GrupoRadiosSeparador->id(F.RadioSeparador[i]), i);
  }
  EXPECT_EQ(F.SpinEditNumEspacios->minimum(), 1);
  EXPECT_EQ(F.SpinEditNumEspacios->maximum(), 8);
  EXPECT_EQ(F.BotonCancelar->text(), QString("&Cancelar"));
  EXPECT_EQ(F.BotonAceptar->text(), QString("&Aceptar"));
  for (const char* nombre : {"GrupoCabecera", "CheckBoxIncrustarCabecera", "TextoMarcador",
                             "EditMarcadorCabecera", "GrupoSeparador", "SpinEditNumEspacios",
                             "BotonCancelar", "BotonAceptar"})
    EXPECT_NE(F.findChild<QWidget*>(nombre), nullptr) << nombre;

  // Defaults: spaces separator, 2 spaces, embedded header with marker "#", and both dependent
  // controls enabled.
  EXPECT_EQ(Vista(F), (TVista{scEspacios, 2, true, "#", true, true}));
  EXPECT_EQ(F.Separador(), scEspacios);
  EXPECT_EQ(F.ObtenerNumEspacios(), 2);
  EXPECT_TRUE(F.CabeceraIncrustada());
  EXPECT_EQ(F.MarcadorCabecera(), "#");
}

TEST(PanelFormatoExportar, ClicksSetTheSettingsAndTheEnabling) {
  TPanelFormatoExportar F;
  F.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&F));
  // Semicolon disables the spaces box, and clearing the header box disables the marker; turning
  // each back on re-enables its control.
  Click(F.RadioSeparador[scPuntoYComa]);
  EXPECT_EQ(F.Separador(), scPuntoYComa);
  EXPECT_FALSE(F.SpinEditNumEspacios->isEnabled());
  Click(F.CheckBoxIncrustarCabecera);
  EXPECT_FALSE(F.CabeceraIncrustada());
  EXPECT_FALSE(F.EditMarcadorCabecera->isEnabled());
  Click(F.RadioSeparador[scEspacios]);
  EXPECT_TRUE(F.SpinEditNumEspacios->isEnabled());
  Click(F.CheckBoxIncrustarCabecera);
  EXPECT_TRUE(F.EditMarcadorCabecera->isEnabled());
  // The spin value feeds the format straight away: 7 spaces gives a separator text of seven
  // spaces.
  F.SpinEditNumEspacios->setValue(7);
  EXPECT_EQ(F.Formato().NumEspacios(), 7);
  EXPECT_EQ(F.Formato().TextoSeparador(), "       ");
  F.hide();
}

TEST(PanelFormatoExportar, SettersAtCreationShowInTheControls) {
  TPanelFormatoExportar F;
  // Setters called before the form is shown already reach the controls; the marker edit is
  // disabled because the header is off.
  F.SetNumEspacios(4);
  F.SetCabeceraIncrustada(false);
  F.SetMarcadorCabecera("//");
  EXPECT_EQ(Vista(F), (TVista{scEspacios, 4, false, "//", true, false}));
  EXPECT_EQ(F.MarcadorCabecera(), "//");
}

// Cancel puts back the separator and the spaces of the opening; the header
// flag stays as the user left it.
TEST(PanelFormatoExportar, CancelRestoresSeparatorAndSpacesButNotTheHeader) {
  // The 5 spaces, the semicolon and the "%%" typed here are all undone: the form is back to
  // spaces, 2 and "#". The header box stays unchecked, so the marker edit stays disabled.
  TPanelFormatoExportar F;
  const int r = Abrir(F, [](TPanelFormatoExportar& P) {
    Click(P.RadioSeparador[scEspacios]);
    P.SpinEditNumEspacios->setValue(5);
    Click(P.RadioSeparador[scPuntoYComa]);
    Click(P.CheckBoxIncrustarCabecera);
    P.EditMarcadorCabecera->setText("%%");
    P.BotonCancelar->click();
  });
  EXPECT_EQ(r, QDialog::Rejected);
  EXPECT_EQ(Vista(F), (TVista{scEspacios, 2, false, "#", true, false}));
  EXPECT_EQ(F.Separador(), scEspacios);
  EXPECT_EQ(F.ObtenerNumEspacios(), 2);
  EXPECT_FALSE(F.CabeceraIncrustada());
  EXPECT_EQ(F.MarcadorCabecera(), "#");
}

// Esc cancels as the button does, from the settings of that opening.
TEST(PanelFormatoExportar, EscapeCancelsToTheSettingsOfThatOpening) {
  TPanelFormatoExportar F;
  // The first opening is accepted with Tab, so Esc in the second returns to Tab and not to the
  // defaults.
  ASSERT_EQ(Abrir(F, [](TPanelFormatoExportar& P) {
              Click(P.RadioSeparador[scTabulador]);
              P.BotonAceptar->click();
            }),
            QDialog::Accepted);
  const int r = Abrir(F, [](TPanelFormatoExportar& P) {
    Click(P.RadioSeparador[scComa]);
    QTest::keyClick(&P, Qt::Key_Escape);
  });
  EXPECT_EQ(r, QDialog::Rejected);
  EXPECT_EQ(F.Separador(), scTabulador);
  EXPECT_EQ(F.GrupoRadiosSeparador->checkedId(), scTabulador);
}

// The edited marker is used once the form is accepted.
TEST(PanelFormatoExportar, AcceptTakesTheEditedMarker) {
  TPanelFormatoExportar F;
  const int r = Abrir(F, [](TPanelFormatoExportar& P) {
    P.EditMarcadorCabecera->clear();
    // Typed with key clicks so the edit's own text changes the form reads; the comma separator
    // then disables the spaces box.
    QTest::keyClicks(P.EditMarcadorCabecera, "%%");
    Click(P.RadioSeparador[scComa]);
    P.BotonAceptar->click();
  });
  EXPECT_EQ(r, QDialog::Accepted);
  EXPECT_EQ(F.MarcadorCabecera(), "%%");
  EXPECT_EQ(F.Separador(), scComa);
  EXPECT_EQ(F.Formato().TextoSeparador(), ",");
  EXPECT_EQ(Vista(F), (TVista{scComa, 2, true, "%%", false, true}));
}

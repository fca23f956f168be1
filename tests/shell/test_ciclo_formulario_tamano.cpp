// The cycle form keeps one size whatever its boxes hold, so that its buttons
// stay where the user last saw them; "Nº de Muestras" shows the positions
// the chosen step gives, however many, and keeps the spin edit's range for
// the samples the user chooses.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <functional>

#include "EntornoVentana.h"
#include "FormulariosGuionizados.h"
#include "MensajesGuionizados.h"
#include "UnCodigoEntidad.h"
#include "UnPanelCicloEntidadMotora.h"
#include "UnTDefinicionCiclo.h"
#include "UnTEntidadMotora.h"

namespace {

void MotorRotativo() {
  TConsultaMotorCiclo C;
  C.TieneMotor = true;
  C.Codigo = codigoBarra;
  EntidadMotora().SustitutoConsultaCiclo = [C] { return C; };
}

// A click near the left end, where a radio button has its mark.
void Click(QAbstractButton* B) {
  QTest::mouseClick(B, Qt::LeftButton, {}, QPoint(6, B->height() / 2));
}

// The user replaces a box's text, then clicks on the form beside the boxes
// (the form works out the equivalent values).
void Teclear(TPanelCicloEntidadMotora& F, QWidget* Caja, const char* Teclas) {
  QLineEdit* E = qobject_cast<QLineEdit*>(Caja);
  if (!E) E = Caja->findChild<QLineEdit*>();
  ASSERT_NE(E, nullptr);
  ASSERT_TRUE(E->isEnabled()) << Caja->objectName().toStdString();
  E->selectAll();
  QTest::keyClicks(E, Teclas);
  QTest::mouseClick(&F, Qt::LeftButton, {}, QPoint(3, 3));
}

// The size the form takes once its layout has settled.
QSize Tamano(QWidget& F) {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  return F.size();
}

void Abrir(TPanelCicloEntidadMotora& F, std::function<void(TPanelCicloEntidadMotora&)> Usuario) {
  TFormulariosGuionizados Guion;
  Guion.Esperar("PanelCicloEntidadMotora", [&F, &Usuario](QDialog&) {
    Usuario(F);
    F.reject();
  });
  MostrarModal(F);
  Guion.VerificarAgotado();
}

TEST(FormularioCicloTamano, ElFormularioNoCambiaDeTamanoAlTeclear) {
  TEntornoVentana Entorno;
  MotorRotativo();
  TPanelCicloEntidadMotora F;
  F.Inicializar();
  // Long numbers make some definitions invalid: their messages come and go.
  Mensajes().PermitirMensajes();
  Abrir(F, [](TPanelCicloEntidadMotora& f) {
    const QSize Inicial = Tamano(f);
    const QPoint Aceptar = f.BotonAceptar->mapTo(&f, QPoint(0, 0));
    struct TCaja {
      QAbstractButton* Radio;  // chosen first, so that the box takes typing
      QWidget* Caja;
    };
    const TCaja Cajas[] = {
        {nullptr, f.EditPosicionIni},
        {nullptr, f.EditVelocidadIni},
        {nullptr, f.EditAceleracion},
        {f.RadioTiempoFin, f.EditTiempoFin},
        {f.RadioVelocidadFin, f.EditVelocidadFin},
        {f.RadioPosicionFin, f.EditPosicionFin},
        {f.RadioPasoTiempo, f.EditPasoTiempo},
        {f.RadioPasoVelocidad, f.EditPasoVelocidad},
        {f.RadioNMuestras, f.SpinEditNMuestras},
        {f.RadioPasoPosicion, f.EditPasoPosicion},
    };
    for (const TCaja& C : Cajas) {
      SCOPED_TRACE(C.Caja->objectName().toStdString());
      if (C.Radio) Click(C.Radio);
      const bool Muestras = C.Caja == f.SpinEditNMuestras;
      for (const char* Numero : {Muestras ? "1000" : "-1234567890.12345678901234567", "1",
                                 Muestras ? "999" : "0.000012345678901234567"}) {
        SCOPED_TRACE(Numero);
        Teclear(f, C.Caja, Numero);
        const QSize Ahora = Tamano(f);
        EXPECT_EQ(Ahora.width(), Inicial.width());
        EXPECT_EQ(Ahora.height(), Inicial.height());
        EXPECT_EQ(f.BotonAceptar->mapTo(&f, QPoint(0, 0)).x(), Aceptar.x());
      }
    }
  });
}

TEST(FormularioCicloTamano, LasMuestrasSonLasPosicionesDelPaso) {
  TEntornoVentana Entorno;
  MotorRotativo();
  TPanelCicloEntidadMotora F;
  F.Inicializar();
  Abrir(F, [](TPanelCicloEntidadMotora& f) {
    // 0 to 360 degrees in steps of 0.1: 3600 steps, 3601 positions.
    Teclear(f, f.EditPasoPosicion, "0.1");
    EXPECT_EQ(f.SpinEditNMuestras->value(), 3601);
    EXPECT_EQ(f.SpinEditNMuestras->text(), "3601");
    EXPECT_EQ(DefinicionCiclo().GetNumeroMuestras(), 3601);
    EXPECT_FALSE(f.SpinEditNMuestras->isEnabled());
    // Chosen, the samples are what the user may type: 1 to 1000.
    Click(f.RadioNMuestras);
    EXPECT_TRUE(f.SpinEditNMuestras->isEnabled());
    EXPECT_EQ(f.SpinEditNMuestras->maximum(), 1000);
    EXPECT_EQ(f.SpinEditNMuestras->value(), 1000);
    EXPECT_EQ(DefinicionCiclo().GetNumeroMuestras(), 1000);
    Teclear(f, f.SpinEditNMuestras, "5000");
    EXPECT_LE(DefinicionCiclo().GetNumeroMuestras(), 1000);
    EXPECT_EQ(f.SpinEditNMuestras->value(), DefinicionCiclo().GetNumeroMuestras());
    // Back to a step: its count again, past the range.
    Click(f.RadioPasoPosicion);
    Teclear(f, f.EditPasoPosicion, "0.1");
    EXPECT_EQ(f.SpinEditNMuestras->value(), 3601);
  });
}

}  // namespace

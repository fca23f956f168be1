// The cycle form over the program's cycle definition, shown through the
// modal-form service as the user sees it (radios and buttons clicked, edits
// typed into with QTest); the cycle generated through the real main window
// over the default four-bar (pivots (0, 0) and (8, 0); bars 3, 7, 5); the
// cycle toolbar docked in the window.
//
// Worked values. Rotating motor, 0 -> 360 degrees, step 5, w 10, alfa 0:
// T = 2 pi / 10 = 0.628318530717959 s; 360 / 5 + 1 = 73 cycle positions, so
// 74 positions with the editing one; position i lies at (i - 1) * 5 degrees,
// t = (i - 1) * (5 pi / 180) / 10 s: position 19 at 90 degrees, t = pi / 20 =
// 0.157079633 s; position 13 at 60 degrees, where joint B of the four-bar is
// (8.075217090, 4.999434207) by circle intersection (as at position 0).
#include <gtest/gtest.h>

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "EntornoVentana.h"
#include "FormulariosGuionizados.h"
#include "MensajesGuionizados.h"
#include "UnArbol.h"
#include "UnAuxiliarQt.h"
#include "UnBarraCicloCinematico.h"
#include "UnCodigoEntidad.h"
#include "UnContenedorEntidades.h"
#include "UnMemoriaDisponible.h"
#include "UnModuloRecursosImagenesBotones.h"
#include "UnPanelCicloEntidadMotora.h"
#include "UnTArbolMecanismo.h"
#include "UnTBarra.h"
#include "UnTDefinicionCiclo.h"
#include "UnTEntidadMotora.h"
#include "UnTGeneradorCiclo.h"
#include "UnTMec4Barras.h"
#include "UnTPreferencias.h"
#include "UnTPuntoExtremo.h"
#include "UnVentanaPrincipal.h"

namespace {

constexpr std::uint8_t Editor = 0;
constexpr std::uint8_t Ciclo = 1;
constexpr TTipoMensaje Aviso = TTipoMensaje::tmAdvertencia;
constexpr TTipoMensaje Fallo = TTipoMensaje::tmError;

std::string Texto(const QString& S) { return S.toStdString(); }
std::string Texto(const QLineEdit* E) { return E->text().toStdString(); }

void Motor(bool Rotativo) {
  TConsultaMotorCiclo C;
  C.TieneMotor = true;
  C.Codigo = Rotativo ? codigoBarra : codigoDeslizaderaMovil;
  EntidadMotora().SustitutoConsultaCiclo = [C] { return C; };
}

// The user replaces an edit's text (a minus goes only at the start).
void Teclear(QLineEdit* E, const char* Teclas) {
  E->clear();
  QTest::keyClicks(E, Teclas);
}

// A click near the left end, where a radio button or check box has its mark.
void Click(QWidget* W) { QTest::mouseClick(W, Qt::LeftButton, {}, QPoint(6, W->height() / 2)); }

// Shows the form through the modal-form service, the user doing Usuario in
// it; returns the form's result.
int Abrir(TPanelCicloEntidadMotora& F, std::function<void(TPanelCicloEntidadMotora&)> Usuario) {
  TFormulariosGuionizados guion;
  guion.Esperar("PanelCicloEntidadMotora", [&F, &Usuario](QDialog&) { Usuario(F); });
  return MostrarModal(F);
}

// What the form shows, for whole-form comparisons.
struct TVista {
  std::vector<std::string> Edits;  // by TEditCiclo
  bool Constante;
  int Criterio;  // the checked criterion radio's id
  int Paso;      // the checked step radio's id
  int Muestras;
  bool operator==(const TVista&) const = default;
};
TVista Vista(const TPanelCicloEntidadMotora& F) {
  TVista V{{}, F.CheckVelocidadConstante->isChecked(), F.GrupoRadiosCriterio->checkedId(),
           F.GrupoRadiosPaso->checkedId(), F.SpinEditNMuestras->value()};
  for (int e = 0; e < NumeroEditsCiclo; ++e)
    V.Edits.push_back(Texto(F.Edit(static_cast<TEditCiclo>(e))));
  return V;
}
std::ostream& operator<<(std::ostream& o, const TVista& V) {
  for (const std::string& e : V.Edits) o << '"' << e << "\" ";
  return o << "Constante " << V.Constante << " criterio " << V.Criterio << " paso " << V.Paso
           << " muestras " << V.Muestras;
}

// The values Inicializar gives a rotating motor, as the form shows them:
// s0, v0, a, final time, position and velocity, time, position and velocity steps.
const TVista VistaInicial{{"0", "10", "0", "5", "360", "20", "0.5", "5", "2"},
                          false, mcPosicion, mcPosicion, 73};

// Every value of the definition changed, so that a reset shows.
void Ensuciar() {
  TDefinicionCiclo& D = DefinicionCiclo();
  for (int e = 0; e < NumeroEditsCiclo; ++e) D.SetValor(static_cast<TEditCiclo>(e), 99);
  D.SetVelocidadConstante(true);
  D.SetCriterio(mcTiempo);
  D.SetPorMuestras(true);
  D.SetNumeroMuestras(9);
}

}  // namespace

// --- The form ------------------------------------------------------------------------

TEST(FormularioCiclo, ControlesNombresYRotulos) {
  TEntornoVentana entorno;
  Motor(true);
  TPanelCicloEntidadMotora F;
  EXPECT_EQ(PanelCicloEntidadMotora, &F);
  EXPECT_EQ(Texto(F.windowTitle()), "Definición del Ciclo del Motor");
  EXPECT_EQ(F.windowType(), Qt::Tool);
  EXPECT_FALSE(F.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

  struct Caso {
    const char* Nombre;
    const char* Rotulo;
  } grupos[] = {{"GrupoEstadoInicial", "Estado &Inicial"},
                {"GrupoCriterioFinalizacion", "Criterio Finali&zación"},
                {"GrupoPaso", "Pa&so"}};
  for (const Caso& c : grupos) {
    auto* g = F.findChild<QGroupBox*>(c.Nombre);
    ASSERT_NE(g, nullptr) << c.Nombre;
    EXPECT_EQ(Texto(g->title()), c.Rotulo);
  }
  const Caso radios[] = {{"RadioPosicionFin", "Ángulo"},    {"RadioVelocidadFin", "Velocidad"},
                         {"RadioTiempoFin", "Tiempo"},      {"RadioPasoPosicion", "Áng&ulo"},
                         {"RadioPasoVelocidad", "V&elocidad"}, {"RadioPasoTiempo", "&Tiempo"},
                         {"RadioNMuestras", "Nº de Muestras"}};
  for (const Caso& c : radios) {
    auto* r = F.findChild<QRadioButton*>(c.Nombre);
    ASSERT_NE(r, nullptr) << c.Nombre;
    EXPECT_EQ(Texto(r->text()), c.Rotulo);
  }
  // Labels with their mnemonics lead to their edits.
  struct CasoEtiqueta {
    const char* Nombre;
    const char* Rotulo;
    QWidget* Edit;
  } etiquetas[] = {{"TextoPosicionIni", "Ángu&lo", F.EditPosicionIni},
                   {"TextoVelocidadIni", "&Velocidad", F.EditVelocidadIni},
                   {"TextoAceleracion", "Ace&leración", F.EditAceleracion}};
  for (const CasoEtiqueta& c : etiquetas) {
    auto* l = F.findChild<QLabel*>(c.Nombre);
    ASSERT_NE(l, nullptr) << c.Nombre;
    EXPECT_EQ(Texto(l->text()), c.Rotulo);
    EXPECT_EQ(l->buddy(), c.Edit) << c.Nombre;
  }
  EXPECT_EQ(Texto(F.findChild<QCheckBox*>("CheckVelocidadConstante")->text()), "Constante");
  EXPECT_EQ(Texto(F.findChild<QPushButton*>("BotonAceptar")->text()), "&Aceptar");
  EXPECT_EQ(Texto(F.findChild<QPushButton*>("BotonCancelar")->text()), "&Cancelar");

  // Three criterion radios in one group; the four step radios in another.
  EXPECT_EQ(F.GrupoRadiosCriterio->buttons().size(), 3);
  EXPECT_EQ(F.GrupoRadiosCriterio->button(mcTiempo), F.RadioTiempoFin);
  EXPECT_EQ(F.GrupoRadiosCriterio->button(mcPosicion), F.RadioPosicionFin);
  EXPECT_EQ(F.GrupoRadiosCriterio->button(mcVelocidad), F.RadioVelocidadFin);
  EXPECT_EQ(F.GrupoRadiosPaso->buttons().size(), 4);
  EXPECT_EQ(F.GrupoRadiosPaso->button(TPanelCicloEntidadMotora::IdMuestras), F.RadioNMuestras);
  EXPECT_TRUE(F.GrupoRadiosPaso->exclusive());
  auto* spin = F.findChild<QSpinBox*>("SpinEditNMuestras");
  ASSERT_EQ(spin, F.SpinEditNMuestras);
  EXPECT_EQ(spin->minimum(), 1);
  EXPECT_EQ(spin->maximum(), 1000);

  // Every edit takes numbers only, and what is typed reaches the definition.
  const char* nombres[] = {"EditPosicionIni", "EditVelocidadIni", "EditAceleracion",
                           "EditTiempoFin",   "EditPosicionFin",  "EditVelocidadFin",
                           "EditPasoTiempo",  "EditPasoPosicion", "EditPasoVelocidad"};
  for (int e = 0; e < NumeroEditsCiclo; ++e) {
    const auto valor = static_cast<TEditCiclo>(e);
    QLineEdit* edit = F.findChild<QLineEdit*>(nombres[e]);
    ASSERT_EQ(edit, F.Edit(valor)) << nombres[e];
    EXPECT_NE(edit->findChild<TFiltroTeclaNumerica*>(), nullptr) << nombres[e];
    edit->setEnabled(true);
    Teclear(edit, "-1a2.5,x");
    EXPECT_EQ(Texto(edit), "-12.5") << nombres[e];
    EXPECT_EQ(DefinicionCiclo().GetTexto(valor), "-12.5") << nombres[e];
  }
}

TEST(FormularioCiclo, InicializarYPrepararSegunMotor) {
  TEntornoVentana entorno;
  TPanelCicloEntidadMotora F;
  const auto rotulos = [&F] {
    return std::vector<std::string>{Texto(F.TextoPosicionIni->text()),
                                    Texto(F.RadioPosicionFin->text()),
                                    Texto(F.RadioPasoPosicion->text())};
  };

  // A linear motor whose guide has no stroke limits: the warning, 0 and 1,
  // step 0.5, velocities 1 and 11; the other values keep what they had.
  Motor(false);
  Ensuciar();
  Mensajes().EsperarMensaje(Aviso, "Carrera de la Deslizadera NO definida.");
  F.PrepararSegunMotor();
  EXPECT_EQ(rotulos(), (std::vector<std::string>{"&Posición", "Posición", "P&osición"}));
  EXPECT_EQ(Vista(F), (TVista{{"0", "1", "0", "99", "1", "11", "99", "0.5", "99"},
                              false, mcTiempo, TPanelCicloEntidadMotora::IdMuestras, 9}));

  Motor(true);
  Ensuciar();
  F.PrepararSegunMotor();
  EXPECT_EQ(rotulos(), (std::vector<std::string>{"Ángu&lo", "Ángulo", "Áng&ulo"}));
  EXPECT_EQ(Vista(F), (TVista{{"0", "10", "0", "99", "360", "20", "99", "5", "99"},
                              false, mcTiempo, TPanelCicloEntidadMotora::IdMuestras, 9}));

  // Inicializar: final time 5, position step kind (samples off), time step
  // 0.5, velocity step 2, 73 samples; the criterion stays.
  Ensuciar();
  F.Inicializar();
  TVista esperada = VistaInicial;
  esperada.Criterio = mcTiempo;
  EXPECT_EQ(Vista(F), esperada);
  EXPECT_TRUE(F.EditPasoPosicion->isEnabled());
  EXPECT_FALSE(F.SpinEditNMuestras->isEnabled());
}

TEST(FormularioCiclo, ReiniciarPanelesInicializaElFormulario) {
  TEntornoVentana entorno;
  Motor(true);
  auto v = CrearVentana(true);
  TPanelCicloEntidadMotora F;
  Ensuciar();
  F.MostrarValores(DefinicionCiclo().GetValores());
  v->ReiniciarPaneles();
  TVista esperada = VistaInicial;
  esperada.Criterio = mcTiempo;
  EXPECT_EQ(Vista(F), esperada);
}

TEST(FormularioCiclo, AlMostrarseYAlPulsarEnElFormularioCalculaLosEquivalentes) {
  TEntornoVentana entorno;
  Motor(true);
  TPanelCicloEntidadMotora F;
  F.Inicializar();
  TVista alAbrir, trasClick;
  bool habilitadoTiempo = true;
  const int r = Abrir(F, [&](TPanelCicloEntidadMotora& f) {
    alAbrir = Vista(f);
    habilitadoTiempo = f.EditTiempoFin->isEnabled();
    // 0 -> 180 degrees: T = pi / 10; 180 / 5 + 1 = 37 samples.
    Teclear(f.EditPosicionFin, "180");
    QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(3, 3));
    trasClick = Vista(f);
    Click(f.BotonAceptar);
  });
  EXPECT_EQ(r, QDialog::Accepted);
  // Shown: T = 2 pi / 10 and the final velocity 10 filled in, 73 samples;
  // the time step is the time of the first 5 degrees, 5 pi / 1800 s, and
  // the velocity step a t = 0.
  EXPECT_EQ(alAbrir, (TVista{{"0", "10", "0", "0.628318530717959", "360", "10",
                              "0.00872664625997165", "5", "0"},
                             false, mcPosicion, mcPosicion, 73}));
  EXPECT_FALSE(habilitadoTiempo);
  EXPECT_EQ(trasClick.Edits[editTiempoFin], "0.314159265358979");
  EXPECT_EQ(trasClick.Muestras, 37);
  EXPECT_TRUE(DefinicionCiclo().ValidacionCorrecta);
  EXPECT_TRUE(DefinicionCiclo().GeneracionPendiente);
}

// Enter, or the keypad's, in a value edit takes what was typed and accepts
// the form through its default button "&Aceptar", from any edit.
TEST(FormularioCiclo, EnterEnUnaEdicionAceptaElFormulario) {
  TEntornoVentana entorno;
  Motor(true);
  TPanelCicloEntidadMotora F;
  struct Caso {
    Qt::Key Tecla;
    Qt::KeyboardModifiers Modificadores;
    QLineEdit* TPanelCicloEntidadMotora::*Edit;
    TEditCiclo Valor;
    const char* Tecleado;
    double TiempoFinal;  // seconds, as the accepted definition derives it
  } casos[] = {
      // 0 -> 180 degrees at 10 rad/s: T = pi / 10.
      {Qt::Key_Return, Qt::NoModifier, &TPanelCicloEntidadMotora::EditPosicionFin,
       editPosicionFin, "180", 3.14159265358979 / 10},
      // 0 -> 360 degrees at 4 rad/s: T = 2 pi / 4.
      {Qt::Key_Enter, Qt::KeypadModifier, &TPanelCicloEntidadMotora::EditVelocidadIni,
       editVelocidadIni, "4", 3.14159265358979 / 2},
  };
  for (const Caso& c : casos) {
    F.Inicializar();
    bool aceptarPorDefecto = false;
    const int r = Abrir(F, [&](TPanelCicloEntidadMotora& f) {
      aceptarPorDefecto = f.BotonAceptar->isDefault();
      QLineEdit* e = f.*c.Edit;
      e->setFocus();
      Teclear(e, c.Tecleado);
      QTest::keyClick(e, c.Tecla, c.Modificadores);
    });
    EXPECT_TRUE(aceptarPorDefecto) << c.Tecleado;
    EXPECT_EQ(r, QDialog::Accepted) << c.Tecleado;
    EXPECT_EQ(DefinicionCiclo().GetTexto(c.Valor), c.Tecleado);
    EXPECT_NEAR(static_cast<double>(DefinicionCiclo().TiempoFinal), c.TiempoFinal, 1e-12)
        << c.Tecleado;
    EXPECT_TRUE(DefinicionCiclo().ValidacionCorrecta) << c.Tecleado;
  }
}

TEST(FormularioCiclo, ConstanteYNumeroDeMuestras) {
  TEntornoVentana entorno;
  Motor(true);
  TPanelCicloEntidadMotora F;
  F.Inicializar();
  const int r = Abrir(F, [](TPanelCicloEntidadMotora& f) {
    // Accelerated (a 2): a click on the form fills in the final velocity
    // (10 + 2 T, T = 0.593 s for 360 degrees), so that a velocity criterion
    // and a velocity step are valid.
    Teclear(f.EditAceleracion, "2");
    QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(3, 3));
    Click(f.RadioVelocidadFin);
    EXPECT_TRUE(f.RadioVelocidadFin->isChecked());
    EXPECT_TRUE(f.EditVelocidadFin->isEnabled());
    EXPECT_FALSE(f.EditPosicionFin->isEnabled());
    EXPECT_FALSE(f.EditTiempoFin->isEnabled());
    Click(f.RadioPasoVelocidad);
    EXPECT_TRUE(f.RadioPasoVelocidad->isChecked());
    EXPECT_TRUE(f.EditPasoVelocidad->isEnabled());
    EXPECT_FALSE(f.EditPasoPosicion->isEnabled());

    // "Constante": both velocity choices become position and are disabled.
    Click(f.CheckVelocidadConstante);
    EXPECT_TRUE(f.RadioPosicionFin->isChecked());
    EXPECT_TRUE(f.RadioPasoPosicion->isChecked());
    EXPECT_FALSE(f.RadioVelocidadFin->isEnabled());
    EXPECT_FALSE(f.RadioPasoVelocidad->isEnabled());
    EXPECT_TRUE(f.EditPosicionFin->isEnabled());
    EXPECT_FALSE(f.EditVelocidadFin->isEnabled());
    EXPECT_TRUE(f.EditPasoPosicion->isEnabled());
    EXPECT_FALSE(f.EditPasoVelocidad->isEnabled());
    EXPECT_EQ(DefinicionCiclo().GetCriterio(), mcPosicion);
    EXPECT_EQ(DefinicionCiclo().GetTipoPaso(), mcPosicion);
    Click(f.CheckVelocidadConstante);
    EXPECT_TRUE(f.RadioVelocidadFin->isEnabled());
    EXPECT_TRUE(f.RadioPasoVelocidad->isEnabled());

    // "Nº de Muestras" excludes the step kinds: only the spin edit is enabled.
    Click(f.RadioNMuestras);
    EXPECT_TRUE(f.SpinEditNMuestras->isEnabled());
    EXPECT_FALSE(f.EditPasoPosicion->isEnabled() || f.EditPasoVelocidad->isEnabled() ||
                 f.EditPasoTiempo->isEnabled());
    EXPECT_TRUE(DefinicionCiclo().GetPorMuestras());
    f.SpinEditNMuestras->setValue(12);
    EXPECT_EQ(DefinicionCiclo().GetNumeroMuestras(), 12);
    // Choosing a step kind clears it.
    Click(f.RadioPasoTiempo);
    EXPECT_FALSE(f.RadioNMuestras->isChecked());
    EXPECT_TRUE(f.RadioPasoTiempo->isChecked());
    EXPECT_FALSE(DefinicionCiclo().GetPorMuestras());
    EXPECT_EQ(DefinicionCiclo().GetTipoPaso(), mcTiempo);
    EXPECT_FALSE(f.SpinEditNMuestras->isEnabled());
    EXPECT_TRUE(f.EditPasoTiempo->isEnabled());
    Click(f.BotonCancelar);
  });
  EXPECT_EQ(r, QDialog::Rejected);
}

TEST(FormularioCiclo, AceptarInvalidoCierraConNoYRestaura) {
  TEntornoVentana entorno;
  Motor(true);
  TPanelCicloEntidadMotora F;
  F.Inicializar();
  TVista cerrado;
  const int r = Abrir(F, [&cerrado](TPanelCicloEntidadMotora& f) {
    Teclear(f.EditVelocidadIni, "12");
    Teclear(f.EditAceleracion, "3");
    Click(f.CheckVelocidadConstante);
    Click(f.RadioTiempoFin);
    Click(f.RadioNMuestras);
    f.SpinEditNMuestras->setValue(10);
    // The motor speeds up (v0 12, a 3): an end time before the start is invalid.
    Teclear(f.EditTiempoFin, "-3");
    Mensajes().EsperarMensaje(Fallo, "Parámetros inválidos.");
    Click(f.BotonAceptar);
    cerrado = Vista(f);
  });
  EXPECT_EQ(r, QDialog::Rejected);
  // Every value as at the opening, before the equivalents were filled in.
  EXPECT_EQ(cerrado, VistaInicial);
  EXPECT_EQ(DefinicionCiclo().GetValores().Textos[editTiempoFin], "5");
  EXPECT_FALSE(DefinicionCiclo().GetPorMuestras());
  EXPECT_FALSE(DefinicionCiclo().ValidacionCorrecta);
  EXPECT_FALSE(DefinicionCiclo().GeneracionPendiente);
}

// A step typed below zero is refused as such, apart from a step of nought:
// the form stays as it opened.
TEST(FormularioCiclo, UnPasoNegativoSeRechazaConSuPropioMensaje) {
  struct TCaso {
    const char* Paso;
    bool Tiempo;  // the time step, else the angle step
    const char* Mensaje;
  };
  const TCaso Casos[] = {
      {"-0.25", true, "El Paso debe ser positivo."},
      {"-5", false, "El Paso debe ser positivo."},
      {"0", true, "Paso nulo."},
      {"0", false, "Paso nulo."},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(std::string(C.Tiempo ? "time " : "angle ") + C.Paso);
    TEntornoVentana entorno;
    Motor(true);
    TPanelCicloEntidadMotora F;
    F.Inicializar();
    TVista cerrado;
    const int r = Abrir(F, [&C, &cerrado](TPanelCicloEntidadMotora& f) {
      Click(C.Tiempo ? f.RadioPasoTiempo : f.RadioPasoPosicion);
      Teclear(C.Tiempo ? f.EditPasoTiempo : f.EditPasoPosicion, C.Paso);
      Mensajes().EsperarMensaje(Fallo, C.Mensaje);
      Click(f.BotonAceptar);
      cerrado = Vista(f);
    });
    Mensajes().VerificarAgotado();
    EXPECT_EQ(r, QDialog::Rejected);
    EXPECT_EQ(cerrado, VistaInicial);
    EXPECT_FALSE(DefinicionCiclo().GeneracionPendiente);
  }
}

TEST(FormularioCiclo, CancelarYEscRestauranTodo) {
  TEntornoVentana entorno;
  Motor(true);
  TPanelCicloEntidadMotora F;
  F.Inicializar();
  // Every value changed: the three steps, samples, step kind and criterion.
  const auto cambiarTodo = [](TPanelCicloEntidadMotora& f) {
    Teclear(f.EditAceleracion, "2");
    Click(f.RadioPasoTiempo);
    Teclear(f.EditPasoTiempo, "0.25");
    Click(f.RadioPasoVelocidad);
    Teclear(f.EditPasoVelocidad, "3");
    Click(f.RadioPasoPosicion);
    Teclear(f.EditPasoPosicion, "7");
    Teclear(f.EditPosicionIni, "10");
    Click(f.RadioNMuestras);
    f.SpinEditNMuestras->setValue(20);
    Click(f.RadioTiempoFin);
    Teclear(f.EditTiempoFin, "4");
    Click(f.CheckVelocidadConstante);
    EXPECT_NE(Vista(f), VistaInicial);
  };
  struct Caso {
    const char* Nombre;
    std::function<void(TPanelCicloEntidadMotora&)> Cerrar;
  } casos[] = {
      {"Cancelar", [](TPanelCicloEntidadMotora& f) { Click(f.BotonCancelar); }},
      // Esc in an edit cancels the form; the numeric filter does not take it.
      {"Esc en una edicion",
       [](TPanelCicloEntidadMotora& f) { QTest::keyClick(f.EditVelocidadIni, Qt::Key_Escape); }},
      {"Esc en el formulario",
       [](TPanelCicloEntidadMotora& f) { QTest::keyClick(f.SpinEditNMuestras, Qt::Key_Escape); }},
  };
  for (const Caso& c : casos) {
    TVista cerrado;
    const int r = Abrir(F, [&](TPanelCicloEntidadMotora& f) {
      cambiarTodo(f);
      c.Cerrar(f);
      cerrado = Vista(f);
    });
    EXPECT_EQ(r, QDialog::Rejected) << c.Nombre;
    EXPECT_EQ(cerrado, VistaInicial) << c.Nombre;
    const TDefinicionCiclo& D = DefinicionCiclo();
    EXPECT_EQ(D.Pasos[mcTiempo], 0.5L) << c.Nombre;
    EXPECT_EQ(D.Pasos[mcPosicion], 5) << c.Nombre;
    EXPECT_EQ(D.Pasos[mcVelocidad], 2) << c.Nombre;
    EXPECT_FALSE(D.GetPorMuestras()) << c.Nombre;
    EXPECT_EQ(D.GetTipoPaso(), mcPosicion) << c.Nombre;
    EXPECT_EQ(D.GetCriterio(), mcPosicion) << c.Nombre;
    EXPECT_FALSE(D.GeneracionPendiente) << c.Nombre;
  }
}

// --- Generation through the main window -------------------------------------------------

namespace {

template <typename T>
T* De(TNodoArbol* N) {
  return N ? dynamic_cast<T*>(N->GetDatos()) : nullptr;
}

// The main window with every form of the program, the default four-bar
// built by the factories as a new mechanism is, and the panels reset (so
// the cycle form holds 0 -> 360 degrees, step 5, w 10, alfa 0). The calls
// of the progress hooks the window installed are journaled.
struct TMundoCiclo {
  TEntornoVentana entorno;
  TVentanaPrincipal* V = nullptr;
  TNodoArbol* Raiz = nullptr;
  TPuntoExtremo* B = nullptr;
  TDiario Diario;

  TMundoCiclo() {
    auto v = CrearVentana(true);
    V = v.get();
    Formularios().Registrar(frmVentanaPrincipal, std::move(v));
    Formularios().CrearFormularios();
    TArbolMecanismo& Arbol = V->ArbolMecanismo();
    Raiz = CrearMecanismoArbol(Arbol, codigoMec4Barras);
    De<TMec4Barras>(Raiz)->AsignarGeometriaPorDefecto();
    ActualizarCdgEslabones(Arbol);
    B = De<TPuntoExtremo>(Raiz->GetHijo(2));
    EntidadMotora().DefectoRotativo.Posicion = 60 * Pi / 180;
    V->ReiniciarPaneles();
    V->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(V));

    TEnganchesGenerador& g = EnganchesGenerador();
    EXPECT_TRUE(g.IniciarProgreso && g.AvanzarProgreso && g.ProcesarMensajes);
    g.IniciarProgreso = [this, f = g.IniciarProgreso](int Maximo) {
      Diario.push_back("IniciarProgreso " + std::to_string(Maximo));
      f(Maximo);
    };
    g.AvanzarProgreso = [this, f = g.AvanzarProgreso] {
      Diario.push_back("AvanzarProgreso");
      f();
      if (AlAvanzar) AlAvanzar();
    };
    g.ProcesarMensajes = [this, f = g.ProcesarMensajes] {
      Diario.push_back("Bombear");
      f();
    };
  }

  // Accepts the form as it stands, through the modal-form service.
  void Aceptar() {
    ASSERT_NE(PanelCicloEntidadMotora, nullptr);
    EXPECT_EQ(Abrir(*PanelCicloEntidadMotora,
                    [](TPanelCicloEntidadMotora& f) { Click(f.BotonAceptar); }),
              QDialog::Accepted);
  }

  // The journal of a generation of n positions that ran to its end.
  static TDiario Generacion(int Cuenta, int Maximo) {
    TDiario d{"IniciarProgreso " + std::to_string(Maximo)};
    for (int i = 0; i < Cuenta; ++i) {
      d.push_back("AvanzarProgreso");
      d.push_back("Bombear");
    }
    return d;
  }

  std::function<void()> AlAvanzar;  // run after each progress step
};

}  // namespace

TEST(GeneracionCiclo, ResuelveCadaPosicionAtravesDeLaVentana) {
  TMundoCiclo m;
  m.Aceptar();
  ASSERT_TRUE(DefinicionCiclo().GenerarCicloConfirmando(false));

  EXPECT_EQ(m.Diario, TMundoCiclo::Generacion(73, 74));
  EXPECT_EQ(m.V->BarraCalculoMecanismo->maximum(), 74);
  EXPECT_EQ(m.V->BarraCalculoMecanismo->value(), 73);
  EXPECT_FALSE(m.V->BarraCalculoMecanismo->isVisible());
  EXPECT_FALSE(m.V->CalculoEnCurso());
  EXPECT_TRUE(m.V->CicloCalculado);
  EXPECT_TRUE(m.V->EncuadrePendiente);
  EXPECT_EQ(m.V->PosicionActual, 1);
  EXPECT_EQ(m.V->LongitudCiclo(), 73);
  EXPECT_EQ(m.V->NumeroPosiciones(), 74);
  EXPECT_FALSE(DefinicionCiclo().GeneracionPendiente);
  // The motor box shows position 1, at 0 degrees.
  EXPECT_EQ(Texto(m.V->EditMotor), "0 °");

  // Every entity of the window's container holds 74 positions; no group or
  // link is blocked anywhere in the cycle.
  const TContenedorEntidades& c = *m.V->ComponenteEntidades;
  for (int i = 0; i < c.GetNumeroComponentes(); ++i)
    EXPECT_EQ(c.GetComponente(i)->GetNumeroPosiciones(), 74) << i;
  for (TNodoArbol* n = m.V->ArbolMecanismo().GetPrimero(); n; n = n->GetSiguiente()) {
    if (!(EsCodigoGrupo(n->GetCodigo()) || EsCodigoEslabon(n->GetCodigo()))) continue;
    for (int p = 1; p <= 73; ++p)
      EXPECT_FALSE(n->GetDatos()->GetBloqueada(p))
          << n->GetDatos()->GetNombreCompleto() << " " << p;
  }

  const TEntidadMotora& motor = EntidadMotora();
  EXPECT_NEAR(static_cast<double>(motor.GetTiempo(19)), 0.157079633, 1e-9);
  EXPECT_NEAR(static_cast<double>(motor.GetPosicion(19)), Pi / 2, 1e-12);
  EXPECT_NEAR(static_cast<double>(motor.GetVelocidad(19)), 10, 1e-12);
  EXPECT_NEAR(static_cast<double>(motor.GetTiempo(73)), 0.628318531, 1e-9);
  EXPECT_NEAR(static_cast<double>(motor.GetPosicion(73)), 2 * Pi, 1e-12);
  // Position 13, at 60 degrees, was solved: B as at position 0.
  EXPECT_NEAR(static_cast<double>(m.B->GetPosicion(13).X), 8.075217090, 1e-6);
  EXPECT_NEAR(static_cast<double>(m.B->GetPosicion(13).Y), 4.999434207, 1e-6);

  // A fixed dyad added after the cycle has every position of it.
  TNodoArbol* diada =
      CrearDiadaArbol(codigoDiada4BarrasFija, m.V->ArbolMecanismo(), m.B->GetNodo(), nullptr);
  ASSERT_NE(diada, nullptr);
  EXPECT_EQ(diada->GetDatos()->GetNumeroPosiciones(), 74);
  for (TNodoArbol* n = diada->GetPrimerHijo(); n; n = n->GetSiguienteHermano())
    EXPECT_EQ(n->GetDatos()->GetNumeroPosiciones(), 74) << n->GetDatos()->GetNombreCompleto();
}

TEST(GeneracionCiclo, ElBotonDeParadaTerminaTrasLaPosicionEnCurso) {
  TMundoCiclo m;
  m.V->SetVistaActual(Ciclo);
  int pasos = 0;
  m.AlAvanzar = [&] {
    // During position 10's pump the user clicks the stop button.
    if (++pasos == 10)
      QTimer::singleShot(0, m.V, [&m] { Click(m.V->BotonPararCalculo); });
  };
  m.Aceptar();
  ASSERT_TRUE(DefinicionCiclo().GenerarCicloConfirmando(false));
  EXPECT_EQ(m.Diario, TMundoCiclo::Generacion(10, 74));
  EXPECT_TRUE(m.V->PararCalculo);
  EXPECT_EQ(m.V->LongitudCiclo(), 10);
  EXPECT_FALSE(m.V->CicloCalculado);
  EXPECT_FALSE(m.V->CalculoEnCurso());
  // The cycle was not computed while a generation was pending: the Ciclo
  // view stays (the views leave it after a stop). With nothing pending, a
  // lost cycle returns to the Editor.
  EXPECT_EQ(m.V->GetVistaActual(), Ciclo);
  EXPECT_FALSE(DefinicionCiclo().GeneracionPendiente);
  m.V->SetCicloCalculado(false);
  EXPECT_EQ(m.V->GetVistaActual(), Editor);
}

// Entering the Ciclo view without a cycle generates one; when it does not
// fit in the machine's memory it is refused, and the view goes back to the
// Editor as after a stop.
TEST(GeneracionCiclo, UnCicloQueNoCabeEnMemoriaVuelveAlEditor) {
  TMundoCiclo m;
  m.Aceptar();
  ASSERT_FALSE(m.V->CicloCalculado);
  m.V->SetVistaActual(Ciclo);
  SustituirMemoriaDisponible(0);
  Mensajes().PermitirMensajes();
  m.V->AplicarVista();
  SustituirMemoriaDisponible(std::nullopt);
  ASSERT_EQ(Mensajes().Recibidos().size(), 1u);
  EXPECT_EQ(Mensajes().Recibidos()[0].Tipo, TTipoMensaje::tmError);
  EXPECT_NE(Mensajes().Recibidos()[0].Texto.find("caben como máximo 0 posiciones"),
            std::string::npos);
  EXPECT_TRUE(m.Diario.empty());  // nothing was solved
  EXPECT_EQ(m.V->GetVistaActual(), Editor);
  EXPECT_FALSE(m.V->CicloCalculado);
  EXPECT_EQ(m.V->LongitudCiclo(), 0);
  EXPECT_FALSE(m.V->CalculoEnCurso());
}

TEST(GeneracionCiclo, ConfirmacionDeUnCicloNuevo) {
  TMundoCiclo m;
  const std::string pregunta =
      "Existe un ciclo cinemático anterior en memoria.\r\r¿Desea generar el ciclo nuevo?";
  m.Aceptar();
  ASSERT_TRUE(DefinicionCiclo().GenerarCicloConfirmando(false));
  m.Diario.clear();

  // 0 -> 180 degrees now: 37 cycle positions.
  DefinicionCiclo().SetValor(editPosicionFin, 180);
  m.Aceptar();
  Preferencias().SetPreguntarNuevoCiclo(true);
  Mensajes().Responder(TRespuesta::resNo);
  EXPECT_FALSE(DefinicionCiclo().GenerarCicloConfirmando(true));
  ASSERT_FALSE(Mensajes().Recibidos().empty());
  const TMensajeRecibido& q = Mensajes().Recibidos().back();
  EXPECT_EQ(q.Tipo, TTipoMensaje::tmConfirmacion);
  EXPECT_EQ(q.Botones, TBotonesPregunta::bpSiNo);
  EXPECT_EQ(NormalizarSaltosLinea(q.Texto), NormalizarSaltosLinea(pregunta));
  // No: nothing generated, the cycle in memory stays.
  EXPECT_TRUE(m.Diario.empty());
  EXPECT_EQ(m.V->LongitudCiclo(), 73);
  EXPECT_TRUE(m.V->CicloCalculado);
  EXPECT_FALSE(DefinicionCiclo().GeneracionPendiente);

  Mensajes().Responder(TRespuesta::resSi);
  EXPECT_TRUE(DefinicionCiclo().GenerarCicloConfirmando(true));
  EXPECT_EQ(m.Diario, TMundoCiclo::Generacion(37, 38));
  EXPECT_EQ(m.V->LongitudCiclo(), 37);

  // With the preference off nothing is asked (an unscripted question fails).
  Preferencias().SetPreguntarNuevoCiclo(false);
  m.Diario.clear();
  const std::size_t recibidos = Mensajes().Recibidos().size();
  EXPECT_TRUE(DefinicionCiclo().GenerarCicloConfirmando(true));
  EXPECT_EQ(Mensajes().Recibidos().size(), recibidos);
  EXPECT_EQ(m.Diario, TMundoCiclo::Generacion(37, 38));
}

// --- The cycle toolbar --------------------------------------------------------------------

namespace {
// A main window that records the calls of the cycle form's seam.
class TVentanaConEditarCiclo final : public TVentanaPrincipal {
public:
  int Llamadas = 0;
  void EditarCicloMotor() override { ++Llamadas; }
};

bool Dibujada(const QPixmap& P) {
  const QImage I = P.toImage();
  int opacos = 0;
  for (int y = 0; y < I.height(); ++y)
    for (int x = 0; x < I.width(); ++x) opacos += qAlpha(I.pixel(x, y)) > 0;
  return opacos > I.width() * I.height() / 10;
}
}  // namespace

TEST(BarraCicloCinematico, BotonesImagenesYAcciones) {
  TEntornoVentana entorno;
  auto propia = std::make_unique<TVentanaConEditarCiclo>();
  TVentanaConEditarCiclo* v = propia.get();
  v->CargarSolapasVisualizacion();
  v->SetModoEdicion(true);
  Formularios().Registrar(frmVentanaPrincipal, std::move(propia));
  Formularios().CrearFormularios();

  auto* barra = Formularios().Obtener<TBarraCicloCinematico>(frmBarraCicloCinematico);
  ASSERT_NE(barra, nullptr);
  EXPECT_EQ(barra, BarraCicloCinematico);
  // Docked in the left panel, hidden until the view shows it.
  EXPECT_EQ(barra->parentWidget(), v->PanelBotoneras);
  EXPECT_GE(v->PanelBotoneras->layout()->indexOf(barra), 0);
  EXPECT_TRUE(barra->isHidden());
  QToolBar* t = barra->findChild<QToolBar*>("BarraBotonesCicloCinematico");
  ASSERT_EQ(t, barra->BarraBotonesCicloCinematico);
  EXPECT_EQ(t->orientation(), Qt::Vertical);

  // A separator, the two check buttons, a separator, the motor button.
  const QList<QAction*> a = t->actions();
  ASSERT_EQ(a.size(), 5);
  EXPECT_TRUE(a[0]->isSeparator());
  EXPECT_EQ(t->widgetForAction(a[1]), barra->BotonVisibilidadSelectorResultadosCiclo);
  EXPECT_EQ(t->widgetForAction(a[2]), barra->BotonVisibilidadResultadosCiclo);
  EXPECT_TRUE(a[3]->isSeparator());
  EXPECT_EQ(t->widgetForAction(a[4]), barra->BotonEntidadMotora);
  const char* nombres[] = {"BotonVisibilidadSelectorResultadosCiclo",
                           "BotonVisibilidadResultadosCiclo", "BotonEntidadMotora"};
  const int imagenes[] = {8, 9, 10};
  ASSERT_NE(ModuloRecursosImagenesBotones, nullptr);
  const TListaImagenes& lista = ModuloRecursosImagenesBotones->ImagenesCicloDiagramas;
  ASSERT_GE(lista.Imagenes.size(), 11u);
  for (int i = 0; i < 3; ++i) {
    auto* b = t->findChild<QToolButton*>(nombres[i]);
    ASSERT_NE(b, nullptr) << nombres[i];
    EXPECT_EQ(b->size(), QSize(46, 47)) << nombres[i];
    EXPECT_TRUE(b->autoRaise()) << nombres[i];
    const QPixmap& imagen = lista.Imagenes[static_cast<std::size_t>(imagenes[i])];
    EXPECT_EQ(imagen.size(), QSize(40, 40)) << nombres[i];
    EXPECT_TRUE(Dibujada(imagen)) << nombres[i];
    EXPECT_EQ(b->icon().pixmap(40, 40).toImage(), imagen.toImage()) << nombres[i];
  }
  EXPECT_NE(lista.Imagenes[8].toImage(), lista.Imagenes[9].toImage());
  EXPECT_NE(lista.Imagenes[9].toImage(), lista.Imagenes[10].toImage());

  // The check buttons are the main window's actions.
  EXPECT_EQ(barra->BotonVisibilidadSelectorResultadosCiclo->defaultAction(),
            v->AccionVisibilidadSelectorResultadosCiclo);
  EXPECT_EQ(barra->BotonVisibilidadResultadosCiclo->defaultAction(),
            v->AccionVisibilidadResultadosCiclo);
  EXPECT_TRUE(barra->BotonVisibilidadResultadosCiclo->isCheckable());
  v->show();
  barra->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(v));
  v->SetVisibilidadSelectorResultadosCiclo(true);
  EXPECT_TRUE(barra->BotonVisibilidadSelectorResultadosCiclo->isChecked());
  EXPECT_FALSE(barra->BotonVisibilidadResultadosCiclo->isChecked());
  v->SetVisibilidadResultadosCiclo(true);
  EXPECT_TRUE(barra->BotonVisibilidadResultadosCiclo->isChecked());
  v->SetVisibilidadSelectorResultadosCiclo(false);
  EXPECT_FALSE(barra->BotonVisibilidadSelectorResultadosCiclo->isChecked());
  // A click toggles the action.
  v->AccionVisibilidadSelectorResultadosCiclo->setEnabled(true);
  Click(barra->BotonVisibilidadSelectorResultadosCiclo);
  EXPECT_TRUE(v->AccionVisibilidadSelectorResultadosCiclo->isChecked());

  // The motor button opens the cycle definition through the main window's seam.
  Click(barra->BotonEntidadMotora);
  EXPECT_EQ(v->Llamadas, 1);
}

// The toolbar belongs to the registry even while docked in a window that goes first.
TEST(BarraCicloCinematico, LaVentanaNoLiberaLaBarraAcoplada) {
  TEntornoVentana entorno;
  auto v = CrearVentana(true);
  Formularios().Registrar(frmBarraCicloCinematico, std::make_unique<TBarraCicloCinematico>());
  auto* barra = Formularios().Obtener<TBarraCicloCinematico>(frmBarraCicloCinematico);
  ASSERT_EQ(barra->parentWidget(), v->PanelBotoneras);
  v.reset();
  EXPECT_EQ(Formularios().Obtener<TBarraCicloCinematico>(frmBarraCicloCinematico), barra);
  EXPECT_EQ(barra->parentWidget(), nullptr);
  // Without a window the motor button does nothing.
  barra->BotonEntidadMotoraClick();
  Formularios().Liberar();
  EXPECT_EQ(BarraCicloCinematico, nullptr);
}

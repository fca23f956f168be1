// The zoom box, the motor boxes, the motor step and the motor combo.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "CuatroBarrasConDiada.h"
#include "EntornoVentana.h"
#include "UnParametrosPizarra.h"
#include "UnCodigoEntidad.h"
#include "UnMotorVentana.h"
#include "UnTEntidadMotora.h"
#include "UnTEslabon.h"
#include "UnTextoZoom.h"
#include "UnVentanaPrincipal.h"
#include "VentanaPizarra.h"

namespace {

std::string Texto(const QString& S) { return S.toStdString(); }

double D(Real X) { return static_cast<double>(X); }

// Counts the Enter keys (the main one and the keypad's) that reach an object.
class TEntersRecibidos final : public QObject {
public:
  explicit TEntersRecibidos(QObject& Objeto) { Objeto.installEventFilter(this); }
  int Numero = 0;

protected:
  bool eventFilter(QObject*, QEvent* Evento) override {
    if (Evento->type() == QEvent::KeyPress) {
      const int k = static_cast<QKeyEvent*>(Evento)->key();
      if (k == Qt::Key_Return || k == Qt::Key_Enter) ++Numero;
    }
    return false;
  }
};

// The window shown and active, so that its boxes take the focus.
void Activar(TVentanaPrincipal& V) {
  V.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&V));
}

}  // namespace

// --- Zoom text ----------------------------------------------------------------------------

TEST(TextoZoom, WholePercentagesComeBackAsTyped) {
  struct TCaso {
    const char* Entrada;
    const char* Texto;  // the percentage read, shown again
  };
  // 0.29 x 100 and 0.53 x 100 fall just below the whole number in binary.
  const TCaso casos[] = {{"200", "200 %"}, {"29", "29 %"}, {"53", "53 %"},
                         {" 75 %", "75 %"}, {"1", "1 %"},  {"5000", "5000 %"}};
  for (const TCaso& c : casos) {
    Real f = 0;
    ASSERT_TRUE(LeerPorcentajeZoom(c.Entrada, f)) << c.Entrada;
    EXPECT_EQ(TextoPorcentajeZoom(f, true), c.Texto);
  }
  EXPECT_EQ(TextoPorcentajeZoom(1.999L, false), "199");
  EXPECT_EQ(TextoPorcentajeZoom(2, false), "200");
}

TEST(TextoZoom, RefusesWhatIsNotAPositiveWholeNumber) {
  for (const char* t : {"", "0", " % ", "%", "12a", "-5", "1.5", "99999999999", "00"}) {
    Real f = 7;
    EXPECT_FALSE(LeerPorcentajeZoom(t, f)) << '"' << t << '"';
    EXPECT_EQ(f, 7);
  }
}

// --- Zoom box -----------------------------------------------------------------------------

// The four-bar's board: 800 x 600, position scale 50, zoom 1, focus (-2, 8);
// the tab "Todo" edits the zoom.
struct CajaZoom : ::testing::Test, TVentanaPizarra {
  CajaZoom() {
    V->SolapasEscalas->setCurrentIndex(0);
    Activar(*V);
  }
  Real Zoom() const { return ParametrosPizarra().ObtenerZoom(TVistaPizarra::vistaEditor); }
  TVector Foco() const { return ParametrosPizarra().ObtenerFoco(TVistaPizarra::vistaEditor); }
  // Types Texto into the emptied box and presses Enter, as the user does.
  void Teclear(const char* T) {
    V->ComboZoom->setFocus();
    V->ComboZoom->setEditText(QString());
    QTest::keyClicks(V->ComboZoom, T);
    QTest::keyClick(V->ComboZoom, Qt::Key_Return);
  }
};

TEST_F(CajaZoom, EnterSetsTheZoomAboutTheBoardCentre) {
  ASSERT_EQ(Texto(V->SolapasEscalas->tabText(0)).find("Todo") != std::string::npos, true);
  EsperarVector(Foco(), {-2, 8});
  Teclear("200");
  EXPECT_NEAR(D(Zoom()), 2, 1e-12);
  // The centre pixel (400, 300) is world (6, 2) at scale 50: at scale 100
  // the same pixel is focus + (4, -3), so the focus moves by (+4, -3).
  EsperarVector(Foco(), {2, 5});
  EXPECT_FALSE(V->ComboZoom->hasFocus());
  EXPECT_EQ(Texto(V->ComboZoom->currentText()), "200 %");
}

TEST_F(CajaZoom, TypedPercentagesAreTakenAsTyped) {
  struct TCaso {
    const char* Tecleado;
    double Zoom;
  };
  // "20" and "100" begin item texts ("2000 %", "1000 %"): nothing completes them.
  const TCaso casos[] = {{"29", 0.29}, {"20", 0.2}, {"100", 1}, {"53", 0.53}};
  for (const TCaso& c : casos) {
    Teclear(c.Tecleado);
    EXPECT_NEAR(D(Zoom()), c.Zoom, 1e-12) << c.Tecleado;
    EXPECT_EQ(Texto(V->ComboZoom->currentText()), std::string(c.Tecleado) + " %");
  }
}

TEST_F(CajaZoom, ZeroAndEmptyChangeNothing) {
  for (const char* t : {"0", ""}) {
    Teclear(t);
    EXPECT_EQ(Zoom(), 1) << t;
    EsperarVector(Foco(), {-2, 8});
    EXPECT_EQ(Texto(V->ComboZoom->currentText()), "100 %") << t;
  }
}

TEST_F(CajaZoom, FocusedShowsNoPercentSignAndEscRestores) {
  V->ComboZoom->setFocus();
  ASSERT_TRUE(V->ComboZoom->hasFocus());
  EXPECT_EQ(Texto(V->ComboZoom->currentText()), "100");
  QTest::keyClicks(V->ComboZoom, "5");
  QTest::keyClick(V->ComboZoom, Qt::Key_Escape);
  EXPECT_EQ(Texto(V->ComboZoom->currentText()), "100");
  EXPECT_EQ(Zoom(), 1);
  // Letters never reach the box.
  QTest::keyClicks(V->ComboZoom, "x");
  EXPECT_EQ(Texto(V->ComboZoom->currentText()).find('x'), std::string::npos);
}

TEST_F(CajaZoom, ChoosingAnItemAppliesIt) {
  const int i = V->ComboZoom->findText("50 %");
  ASSERT_GE(i, 0);
  V->ComboZoom->setCurrentIndex(i);
  emit V->ComboZoom->activated(i);
  EXPECT_NEAR(D(Zoom()), 0.5, 1e-12);
  // (6, 2) stays at pixel (400, 300): focus - (8, -6) = (-10, 14).
  EsperarVector(Foco(), {-10, 14});
}

TEST_F(CajaZoom, APositionTabSetsTheScaleAndKeepsTheCentre) {
  V->SolapasEscalas->setCurrentIndex(1);  // " Posición "
  V->EscalaActual = 0;
  Teclear("100");  // the position scale 1, from 50
  EXPECT_NEAR(D(ParametrosPizarra().ObtenerEscala(TVistaPizarra::vistaEditor,
                                                  TMagnitudEscala::magnitudPosicion)),
              1, 1e-12);
  EXPECT_EQ(Zoom(), 1);
  // (8, -6) x (1 - 50) added: the centre (6, 2) stays under pixel (400, 300).
  EsperarVector(Foco(), {-2 - 392, 8 + 294});
}

// Enter applies the typed zoom once: the combo does not also choose the item
// of the text it then shows ("200 %"); the key goes on to the window.
TEST_F(CajaZoom, EnterAppliesOnceAndGoesOnToTheWindow) {
  TEntersRecibidos ventana(*V);
  QSignalSpy elegido(V->ComboZoom, &QComboBox::activated);
  Teclear("200");
  EXPECT_NEAR(D(Zoom()), 2, 1e-12);
  EsperarVector(Foco(), {2, 5});
  EXPECT_EQ(elegido.count(), 0);
  EXPECT_EQ(ventana.Numero, 1);
}

// --- Motor box ----------------------------------------------------------------------------

TEST_F(CajaZoom, EditMotorTakesDegreesNormalised) {
  V->EditMotor->setFocus();
  ASSERT_TRUE(V->EditMotor->hasFocus());
  EXPECT_EQ(Texto(V->EditMotor->text()), "60");
  V->EditMotor->clear();
  QTest::keyClicks(V->EditMotor, "370");
  QTest::keyClick(V->EditMotor, Qt::Key_Return);
  EXPECT_NEAR(D(EntidadMotora().GetPosicion(0)), D(10 * Pi / 180), 1e-12);
  EXPECT_TRUE(V->Modificado);
  // The crank follows: A = 3 (cos 10°, sin 10°).
  EXPECT_NEAR(D(A->GetPosicion(0).X), D(3 * std::cos(10 * Pi / 180)), 1e-9);
  V->DarFoco();
  EXPECT_EQ(Texto(V->EditMotor->text()), "10 °");
}

TEST_F(CajaZoom, EscInEditMotorRestoresItsText) {
  V->EditMotor->setFocus();
  ASSERT_TRUE(V->EditMotor->hasFocus());
  QTest::keyClicks(V->EditMotor, "5");
  QTest::keyClick(V->EditMotor, Qt::Key_Escape);
  EXPECT_EQ(Texto(V->EditMotor->text()), "60");
  EXPECT_NEAR(D(EntidadMotora().GetPosicion(0)), D(Pi / 3), 1e-12);
}

TEST(EditMotor, ASliderMotorTakesTheNumberUnchanged) {
  TEntornoVentana entorno;
  TMotorPrueba motor;
  motor.Nodo = reinterpret_cast<TNodoArbol*>(&motor);
  motor.Rotativo = false;
  auto v = CrearVentana(true);
  v->EditMotor->setText("2.5");
  QTest::keyClick(v->EditMotor, Qt::Key_Return);
  EXPECT_EQ(motor.Posiciones[0], 2.5L);
}

TEST(EditMotor, StepVelocityAndAccelerationBoxes) {
  TEntornoVentana entorno;
  TMotorPrueba motor;
  motor.Nodo = reinterpret_cast<TNodoArbol*>(&motor);
  auto v = CrearVentana(true);
  v->EditPasoMotor->setText("2.5");
  QTest::keyClick(v->EditPasoMotor, Qt::Key_Return);
  v->EditVelocidadMotor->setText("-3");
  QTest::keyClick(v->EditVelocidadMotor, Qt::Key_Return);
  v->EditAceleracionMotor->setText("4");
  QTest::keyClick(v->EditAceleracionMotor, Qt::Key_Return);
  EXPECT_EQ(motor.Incremento, 2.5L);
  EXPECT_EQ(motor.Velocidad, -3);
  EXPECT_EQ(motor.Aceleracion, 4);
}

// Enter (or the keypad's) in each motor box applies its value once, then goes
// on to the window as it would without the numeric filter.
TEST(EditMotor, EnterAppliesOnceAndGoesOnToTheWindow) {
  TEntornoVentana entorno;
  TMotorPrueba motor;
  motor.Nodo = reinterpret_cast<TNodoArbol*>(&motor);
  auto v = CrearVentana(true);
  TEntersRecibidos ventana(*v);
  struct TCaso {
    QLineEdit* TVentanaPrincipal::*Caja;
    Qt::Key Tecla;
    Qt::KeyboardModifiers Modificadores;
    const char* Texto;
    const Real* Valor;
    Real Esperado;
  } casos[] = {
      // 30 degrees of a rotating motor: pi / 6 rad.
      {&TVentanaPrincipal::EditMotor, Qt::Key_Return, Qt::NoModifier, "30", &motor.Posiciones[0],
       Pi / 6},
      {&TVentanaPrincipal::EditPasoMotor, Qt::Key_Enter, Qt::KeypadModifier, "2.5",
       &motor.Incremento, 2.5L},
      {&TVentanaPrincipal::EditVelocidadMotor, Qt::Key_Return, Qt::NoModifier, "-3",
       &motor.Velocidad, -3},
      {&TVentanaPrincipal::EditAceleracionMotor, Qt::Key_Enter, Qt::KeypadModifier, "4",
       &motor.Aceleracion, 4},
  };
  for (const TCaso& c : casos) {
    QLineEdit* caja = (*v).*c.Caja;
    caja->setText(c.Texto);
    const int asignaciones = motor.Asignaciones;
    const int enters = ventana.Numero;
    QTest::keyClick(caja, c.Tecla, c.Modificadores);
    EXPECT_NEAR(D(*c.Valor), D(c.Esperado), 1e-15) << c.Texto;
    EXPECT_EQ(motor.Asignaciones - asignaciones, 1) << c.Texto;
    EXPECT_EQ(ventana.Numero - enters, 1) << c.Texto;
  }
}

// --- Motor steps --------------------------------------------------------------------------

TEST(MoverMotor, StepsOfBothMotorKinds) {
  struct TCaso {
    bool Rotativo;
    Real Posicion;  // radians or length units
    Real Paso;      // degrees or length units
    bool Limitada;
    std::uint8_t Estado;
    int Sentido;
    Real Esperado;
  };
  const Real g = Pi / 180;
  const TCaso casos[] = {
      // 358° + 5° goes round to 3°.
      {true, 358 * g, 5, false, 0, +1, 3 * g},
      {true, 2 * g, 5, false, 0, -1, 357 * g},
      // Stroke [2, 5], step 0.5: a running animation wraps, a single step stops at the end.
      {false, 4.8L, 0.5L, true, 2, +1, 2},
      {false, 4.8L, 0.5L, true, 0, +1, 5},
      {false, 4.8L, 0.5L, true, 1, +1, 5},
      {false, 2.2L, 0.5L, true, 2, -1, 5},
      {false, 2.2L, 0.5L, true, 0, -1, 2},
      {false, 3, 0.5L, true, 2, +1, 3.5L},
      // An unlimited guide just advances.
      {false, 4.8L, 0.5L, false, 2, +1, 5.3L},
      {false, 4.8L, 0.5L, false, 0, -1, 4.3L},
  };
  TEntornoVentana entorno;
  TMotorPrueba motor;
  motor.Nodo = reinterpret_cast<TNodoArbol*>(&motor);
  motor.CarreraInferior = 2;
  motor.CarreraSuperior = 5;
  auto v = CrearVentana(true);
  for (const TCaso& c : casos) {
    motor.Rotativo = c.Rotativo;
    motor.Posiciones[0] = c.Posicion;
    motor.Incremento = c.Paso;
    motor.CarreraLimitada = c.Limitada;
    v->EstadoAnimacion = c.Estado;
    v->MoverMotor(c.Sentido);
    EXPECT_NEAR(D(motor.Posiciones[0]), D(c.Esperado), 1e-12)
        << D(c.Posicion) << " estado " << int(c.Estado) << " sentido " << c.Sentido;
  }
}

TEST(MoverMotor, ThePlusButtonWithoutAnimationStopsAtTheEndOfTheStroke) {
  TEntornoVentana entorno;
  TMotorPrueba motor;
  motor.Nodo = reinterpret_cast<TNodoArbol*>(&motor);
  motor.Rotativo = false;
  motor.CarreraLimitada = true;
  motor.CarreraInferior = 2;
  motor.CarreraSuperior = 5;
  motor.Incremento = 0.5L;
  motor.Posiciones[0] = 4.8L;
  auto v = CrearVentana(true);
  v->ActualizarAcciones();
  ASSERT_TRUE(v->AccionEslabonMotorMas->isEnabled());
  v->AccionEslabonMotorMas->trigger();
  EXPECT_EQ(motor.Posiciones[0], 5);
  EXPECT_FALSE(v->AccionEslabonMotorMas->isChecked());
}

// The program's motor reads the stroke from the driving link's cycle consult.
TEST(MoverMotor, TheStrokeComesFromTheCycleConsultOfTheDrivingLink) {
  struct TCaso {
    int Codigo;
    bool Limitada;
    bool Esperado;
  };
  const TCaso casos[] = {
      {codigoBarra, true, false},             // a rotating link has no stroke
      {codigoDeslizaderaMovil, false, false},  // an unlimited guide neither
      {codigoDeslizaderaMovil, true, true},
  };
  ASSERT_EQ(InstalarMotorVentana(nullptr), nullptr);
  for (const TCaso& c : casos) {
    TConsultaMotorCiclo consulta;
    consulta.TieneMotor = true;
    consulta.Codigo = c.Codigo;
    consulta.CarreraLimitada = c.Limitada;
    consulta.CarreraInferior = 2;
    consulta.CarreraSuperior = 5;
    EntidadMotora().SustitutoConsultaCiclo = [consulta] { return consulta; };
    Real inferior = -1, superior = -1;
    EXPECT_EQ(MotorVentana().Carrera(inferior, superior), c.Esperado) << c.Codigo;
    if (c.Esperado) {
      EXPECT_EQ(inferior, 2);
      EXPECT_EQ(superior, 5);
    }
  }
  EntidadMotora().SustitutoConsultaCiclo = nullptr;
}

// --- Motor combo --------------------------------------------------------------------------

namespace {
int IndiceCombo(const QComboBox& C, const char* Nombre) { return C.findText(Nombre); }

TEslabon* EslabonLlamado(TVentanaPrincipal& V, const std::string& Nombre) {
  for (TNodoArbol* n = V.ArbolMecanismo().GetPrimero(); n; n = n->GetSiguiente())
    if (auto* e = dynamic_cast<TEslabon*>(n->GetDatos()); e && e->GetNodo() == n &&
                                                          e->GetNombreCompleto() == Nombre)
      return e;
  return nullptr;
}

void Elegir(QComboBox& C, int I) {
  C.setCurrentIndex(I);
  emit C.activated(I);
}
}  // namespace

TEST(ComboMotor, ADyadLinkIsRefusedAndABasicLinkDrives) {
  TCuatroBarrasConDiada m;
  QComboBox& combo = *m.V->ComboEslabonesMotorizables;
  TNodoArbol* motorInicial = EntidadMotora().GetNodo();
  ASSERT_NE(motorInicial, nullptr);
  const std::string nombreMotor = Texto(combo.currentText());
  // No builder lists a dyad's link; the test does.
  TEslabon* barra5 = EslabonLlamado(*m.V, "Barra 5");
  ASSERT_NE(barra5, nullptr);
  EntidadMotora().AgregarMotorizable(barra5);
  const int i5 = IndiceCombo(combo, "Barra 5");
  ASSERT_GE(i5, 0);
  Elegir(combo, i5);
  EXPECT_EQ(EntidadMotora().GetNodo(), motorInicial);
  EXPECT_EQ(Texto(combo.currentText()), nombreMotor);

  m.V->SetCicloCalculado(true);
  const int i4 = IndiceCombo(combo, "Barra 4");
  ASSERT_GE(i4, 0);
  Elegir(combo, i4);
  TEslabon* barra4 = EslabonLlamado(*m.V, "Barra 4");
  ASSERT_NE(barra4, nullptr);
  EXPECT_EQ(EntidadMotora().GetNodo(), barra4->GetNodo());
  EXPECT_FALSE(m.V->CicloCalculado);
  EXPECT_EQ(Texto(combo.currentText()), "Barra 4");
}

TEST(ComboMotor, ItemsShowTheNodeImageOnBlueWhenSelectedAndWhiteOtherwise) {
  TCuatroBarrasConDiada m;
  QComboBox& combo = *m.V->ComboEslabonesMotorizables;
  ASSERT_GT(combo.count(), 0);
  const auto pintar = [&](bool Seleccionado) {
    QImage imagen(200, 20, QImage::Format_RGB32);
    imagen.fill(Qt::gray);
    QPainter pintor(&imagen);
    QStyleOptionViewItem opcion;
    opcion.rect = QRect(0, 0, 200, 20);
    opcion.state = QStyle::State_Enabled | (Seleccionado ? QStyle::State_Selected : QStyle::State_None);
    combo.view()->itemDelegate()->paint(&pintor, opcion, combo.model()->index(0, 0));
    pintor.end();
    return imagen;
  };
  // The corner far from the image and the centred name shows the background.
  EXPECT_EQ(pintar(true).pixelColor(199, 0), QColor(Qt::blue));
  const QImage blanco = pintar(false);
  EXPECT_EQ(blanco.pixelColor(199, 0), QColor(Qt::white));
  // The node's image stands in the 16 x 16 box at the left.
  bool dibujada = false;
  for (int x = 2; x < 18; ++x)
    for (int y = 2; y < 18; ++y) dibujada |= blanco.pixelColor(x, y) != QColor(Qt::white);
  EXPECT_TRUE(dibujada);
}

TEST(EditMotor, AVisitWithoutEditingKeepsTheUnroundedPosition) {
  TEntornoVentana entorno;
  TMotorPrueba motor;
  motor.Nodo = reinterpret_cast<TNodoArbol*>(&motor);
  motor.Posiciones[0] = 1.5L;  // 85.943669... degrees, shown "85.94"
  auto v = CrearVentana(true);
  v->show();
  Activar(*v);
  v->EditMotor->setFocus();
  ASSERT_TRUE(v->EditMotor->hasFocus());
  EXPECT_EQ(Texto(v->EditMotor->text()), "85.94");
  v->PanelTodo->setFocus();
  EXPECT_EQ(motor.Posiciones[0], 1.5L);
  EXPECT_EQ(Texto(v->EditMotor->text()), "85.94 °");
  EXPECT_FALSE(v->Modificado);
}

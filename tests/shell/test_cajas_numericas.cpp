// Every box where the user types a number takes exactly what the property
// editor takes for that quantity, typed or pasted: a refused text leaves the
// value and the box as they were, a number at the edge the editor allows
// (the largest finite double, 1.7976931348623157e308) is taken. The board
// scales window's boxes are tested with the window (tests/board/ui).
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "CarpetaTemporal.h"
#include "EntornoVentana.h"
#include "FixtureMecanismo.h"
#include "MensajesGuionizados.h"
#include "UnAuxiliar.h"
#include "UnFormularios.h"
#include "UnMotorVentana.h"
#include "UnPanelCicloEntidadMotora.h"
#include "UnPanelFormatoExportar.h"
#include "UnPanelResultadosInstantaneos.h"
#include "UnPanelSintesisConfiguracionAlgoritmoGenetico.h"
#include "UnPanelTrabajosMecanismos.h"
#include "UnPanelVisualizacionTabla.h"
#include "UnParametrosPizarra.h"
#include "UnTDefinicionCiclo.h"
#include "UnTEntidadMotora.h"
#include "UnVentanaPrincipal.h"
#include "UnVentanaTablasGenetico.h"

namespace {

// What the property editor refuses for every quantity: beyond a double, an
// exponent without digits, two signs, two decimal separators, nothing.
const char* const Rechazados[] = {"1e400", "-1e400", "1e", "--1", "1,5,5", ""};
constexpr const char* Maximo = "1.7976931348623157e308";
constexpr long double ValorMaximo = 1.7976931348623157e308L;

std::string Texto(const QString& S) { return S.toStdString(); }

// The fixture four-bar opened (motor Barra 2 at 60 degrees, step 5,
// velocity 10, acceleration 0; zoom 100 %), its window shown and active.
struct TPrograma : TProgramaPrueba {
  TCarpetaTemporal T{"kinetra-cajas"};
  TPrograma() {
    EscribirBytes(T.Ruta("m.Mec"), BytesFixtureMecanismo());
    EnganchesVentana().AbrirMecanismo(T.Ruta("m.Mec"));
    V->SolapasEscalas->setCurrentIndex(0);  // "Todo": the zoom box edits the zoom
    V->show();
    V->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(V));
  }
  ~TPrograma() { Mensajes().VerificarAgotado(); }
};

// A box as the tests drive it: the line edit that takes the text, the widget
// that takes Enter, the value behind it as text, and the text it shows.
struct TCaja {
  std::string Nombre;
  QLineEdit* Edit;
  QWidget* Enter;
  std::function<std::string()> Valor;
  std::function<std::string()> Mostrado;
  // Before each text: the box's window shown again where Enter closed it.
  std::function<void()> Preparar = nullptr;
};

std::string TextoValor(long double X) { return RealATexto(MaxInt, X); }

// Texto typed over the whole of the box's text, or pasted over it, then Enter.
void Escribir(const TCaja& C, const std::string& T, bool Pegado) {
  if (C.Preparar) C.Preparar();
  C.Edit->setFocus();
  C.Edit->selectAll();
  if (Pegado) {
    QApplication::clipboard()->setText(QString::fromStdString(T));
    QTest::keyClick(C.Edit, Qt::Key_V, Qt::ControlModifier);
  } else {
    C.Edit->insert(QString::fromStdString(T));
  }
  QTest::keyClick(C.Enter, Qt::Key_Return);
  // The box left, as the user goes on elsewhere.
  if (QWidget* Foco = QApplication::focusWidget()) Foco->clearFocus();
}

void EsperarRechazos(const TCaja& C) {
  for (const char* T : Rechazados)
    for (const bool Pegado : {false, true}) {
      SCOPED_TRACE(C.Nombre + (Pegado ? " pasted \"" : " typed \"") + T + "\"");
      const std::string Valor = C.Valor();
      const std::string Mostrado = C.Mostrado();
      Escribir(C, T, Pegado);
      EXPECT_EQ(C.Valor(), Valor);
      EXPECT_EQ(C.Mostrado(), Mostrado);
    }
}

void EsperarTomado(const TCaja& C, const std::string& T, const std::string& Valor) {
  for (const bool Pegado : {false, true}) {
    SCOPED_TRACE(C.Nombre + (Pegado ? " pasted \"" : " typed \"") + T + "\"");
    Escribir(C, "1", Pegado);  // another value first
    Escribir(C, T, Pegado);
    EXPECT_EQ(C.Valor(), Valor);
  }
}

// A count box: its line edit takes the text, the box itself Enter; Preparar
// runs once its window is shown again (Enter may accept a dialog).
TCaja CajaEntera(const char* Nombre, QSpinBox* S, QWidget* Ventana, std::function<void()> Preparar) {
  auto* Edit = S->findChild<QLineEdit*>();
  return TCaja{Nombre, Edit, S, [S] { return std::to_string(S->value()); },
               [Edit] { return Texto(Edit->text()); }, [Ventana, Preparar] {
                 if (!Ventana->isVisible()) Ventana->show();
                 if (Preparar) Preparar();
                 Ventana->activateWindow();
                 ASSERT_TRUE(QTest::qWaitForWindowActive(Ventana));
               }};
}

// Refuses what the editor refuses, and takes its largest count in a spelling
// the editor takes.
void EsperarCuenta(const TCaja& C) {
  EsperarRechazos(C);
  const int Mayor = static_cast<QSpinBox*>(C.Enter)->maximum();
  EsperarTomado(C, std::to_string(Mayor) + ".0", std::to_string(Mayor));
}

}  // namespace

TEST(CajasNumericas, TheMotorBoxesTakeWhatTheEditorTakes) {
  TPrograma P;
  TVentanaPrincipal& V = *P.V;
  const auto Caja = [](const char* Nombre, QLineEdit* E, std::function<long double()> Valor) {
    return TCaja{Nombre, E, E, [Valor] { return TextoValor(Valor()); },
                 [E] { return Texto(E->text()); }};
  };
  const TCaja Cajas[] = {
      Caja("position", V.EditMotor, [] { return EntidadMotora().GetPosicion(0); }),
      Caja("step", V.EditPasoMotor, [] { return MotorVentana().GetIncremento(); }),
      Caja("velocity", V.EditVelocidadMotor, [] { return EntidadMotora().GetVelocidad(0); }),
      Caja("acceleration", V.EditAceleracionMotor,
           [] { return EntidadMotora().GetAceleracion(0); }),
  };
  for (const TCaja& C : Cajas) EsperarRechazos(C);
  EXPECT_NEAR(static_cast<double>(EntidadMotora().GetVelocidad(0)), 10, 0);
  EsperarTomado(Cajas[1], Maximo, TextoValor(ValorMaximo));
  EsperarTomado(Cajas[2], Maximo, TextoValor(ValorMaximo));
  EsperarTomado(Cajas[3], std::string("-") + Maximo, TextoValor(-ValorMaximo));
  // 1e308 degrees lie 8e307 turns away: some angle of the turn.
  Escribir(Cajas[0], "-1e308", false);
  EXPECT_NE(Cajas[0].Valor(), TextoValor(Pi / 3));
  EXPECT_GE(EntidadMotora().GetPosicion(0), 0);
  EXPECT_LT(EntidadMotora().GetPosicion(0), 2 * Pi);
}

// The decimal comma is the decimal point in every motor box: typed key by
// key it shows as the point, pasted the box reads it so; "1,5,5" typed is
// what "1.5.5" typed is (pasted, it is among the texts refused above).
TEST(CajasNumericas, TheMotorBoxesReadTheDecimalCommaAsThePoint) {
  TPrograma P;
  TVentanaPrincipal& V = *P.V;
  struct TCajaMotor {
    const char* Nombre;
    QLineEdit* Edit;
    std::function<long double()> Valor;
    bool Grados;  // the position: typed in degrees, held in radians from 0 to 2 pi
  } Cajas[] = {
      {"position", V.EditMotor, [] { return EntidadMotora().GetPosicion(0); }, true},
      {"step", V.EditPasoMotor, [] { return MotorVentana().GetIncremento(); }, false},
      {"velocity", V.EditVelocidadMotor, [] { return EntidadMotora().GetVelocidad(0); }, false},
      {"acceleration", V.EditAceleracionMotor, [] { return EntidadMotora().GetAceleracion(0); },
       false},
  };
  struct {
    const char* Texto;
    bool Pegado;
    const char* Mostrado;  // before Enter
    long double Valor;
    long double Grados;  // the position, 0 to 360
  } Textos[] = {
      {"2,5", false, "2.5", 2.5L, 2.5L},          {"2,5", true, "2,5", 2.5L, 2.5L},
      {"-0,75", false, "-0.75", -0.75L, 359.25L}, {"-0,75", true, "-0,75", -0.75L, 359.25L},
      {"1,5,5", false, "1.55", 1.55L, 1.55L},     {"1.5.5", false, "1.55", 1.55L, 1.55L},
  };
  const auto Escribir = [](QLineEdit* E, const char* T, bool Pegado) {
    E->setFocus();
    E->selectAll();
    if (Pegado) {
      QApplication::clipboard()->setText(T);
      QTest::keyClick(E, Qt::Key_V, Qt::ControlModifier);
    } else {
      QTest::keyClicks(E, T);
    }
  };
  for (const TCajaMotor& C : Cajas)
    for (const auto& T : Textos) {
      SCOPED_TRACE(std::string(C.Nombre) + (T.Pegado ? " pasted \"" : " typed \"") + T.Texto + "\"");
      Escribir(C.Edit, "9", false);  // another value first
      QTest::keyClick(C.Edit, Qt::Key_Return);
      Escribir(C.Edit, T.Texto, T.Pegado);
      EXPECT_EQ(Texto(C.Edit->text()), T.Mostrado);
      QTest::keyClick(C.Edit, Qt::Key_Return);
      C.Edit->clearFocus();
      if (C.Grados)
        EXPECT_NEAR(static_cast<double>(C.Valor()), static_cast<double>(T.Grados * Pi / 180), 1e-12);
      else
        EXPECT_EQ(C.Valor(), T.Valor);
    }
}

TEST(CajasNumericas, TheZoomBoxTakesAWholePercentageAsTheEditorReadsIt) {
  TPrograma P;
  TVentanaPrincipal& V = *P.V;
  const TCaja Zoom{"zoom", V.ComboZoom->lineEdit(), V.ComboZoom,
                   [] { return TextoValor(ParametrosPizarra().ObtenerZoom(TVistaPizarra::vistaEditor)); },
                   [&V] { return Texto(V.ComboZoom->currentText()); }};
  EsperarRechazos(Zoom);
  EXPECT_EQ(Zoom.Mostrado(), "100 %");
  // The largest whole percentage, and 150 % spelt as the editor takes it.
  EsperarTomado(Zoom, "2147483647", TextoValor(21474836.47L));
  EsperarTomado(Zoom, "1.5e2", TextoValor(1.5L));
}

TEST(CajasNumericas, TheCycleFormsFieldsTakeWhatTheEditorTakes) {
  TPrograma P;
  auto* F = Formularios().Obtener<TPanelCicloEntidadMotora>(frmPanelCicloEntidadMotora);
  ASSERT_NE(F, nullptr);
  F->Inicializar();
  // Enter accepts the form, which goes: each text finds it shown again, with
  // the values its showing works out (0 to 360 degrees, step 5, w 10).
  const auto Mostrar = [F] {
    if (F->isVisible()) return;
    F->show();
    F->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(F));
  };
  Mostrar();
  for (int i = 0; i < NumeroEditsCiclo; ++i) {
    const auto E = static_cast<TEditCiclo>(i);
    QLineEdit* Edit = F->Edit(E);
    const TCaja C{"field " + Edit->objectName().toStdString(), Edit, Edit,
                  [E] { return DefinicionCiclo().GetTexto(E); },
                  [Edit] { return Texto(Edit->text()); }, Mostrar};
    // The fields the chosen criterion and step leave disabled take text too.
    Edit->setEnabled(true);
    EsperarRechazos(C);
    // Taken as typed: leaving the field keeps it.
    Mostrar();
    Edit->setEnabled(true);
    Edit->setFocus();
    Edit->selectAll();
    QApplication::clipboard()->setText(QString("-") + Maximo);
    QTest::keyClick(Edit, Qt::Key_V, Qt::ControlModifier);
    F->BotonCancelar->setFocus();
    EXPECT_EQ(C.Valor(), std::string("-") + Maximo) << C.Nombre;
    Real Leido = 0;
    EXPECT_TRUE(DefinicionCiclo().LeerValor(E, Leido)) << C.Nombre;
    EXPECT_EQ(Leido, -ValorMaximo) << C.Nombre;
    F->reject();
    F->Inicializar();
  }
}

TEST(CajasNumericas, TheResultsAndSamplesSpinBoxesTakeWhatTheEditorTakes) {
  TPrograma P;
  auto* R = Formularios().Obtener<TPanelResultadosInstantaneos>(frmPanelResultadosInstantaneos);
  auto* F = Formularios().Obtener<TPanelCicloEntidadMotora>(frmPanelCicloEntidadMotora);
  ASSERT_NE(R, nullptr);
  ASSERT_NE(F, nullptr);
  F->Inicializar();
  R->show();
  // Enter accepts the cycle form, which goes: each text finds its window
  // shown again, "Nº de Muestras" chosen.
  const TCaja Cajas[] = {
      CajaEntera("decimals", R->SpinEditNDecimales, R, nullptr),
      CajaEntera("samples", F->SpinEditNMuestras, F, [F] {
        if (!F->RadioNMuestras->isChecked()) F->RadioNMuestras->click();
        ASSERT_TRUE(F->SpinEditNMuestras->isEnabled());
      })};
  for (const TCaja& C : Cajas) EsperarCuenta(C);
  F->reject();
}

// The count boxes of the export options, the works window and the synthesis
// windows. The two index boxes reach as far as their tables: 200 here.
TEST(CajasNumericas, TheExportWorksAndSynthesisCountBoxesTakeWhatTheEditorTakes) {
  TPrograma P;
  auto* Exportar = Formularios().Obtener<TPanelFormatoExportar>(frmPanelFormatoExportar);
  auto* Trabajos = Formularios().Obtener<TPanelTrabajosMecanismos>(frmPanelTrabajosMecanismos);
  auto* Genetico = Formularios().Obtener<TPanelSintesisConfiguracionAlgoritmoGenetico>(
      frmPanelSintesisConfiguracionAlgoritmoGenetico);
  auto* Tablas = Formularios().Obtener<TVentanaTablasGenetico>(frmModuloTablasGenetico);
  auto* Visualizacion =
      Formularios().Obtener<TPanelVisualizacionTabla>(frmPanelVisualizacionTabla);
  ASSERT_TRUE(Exportar && Trabajos && Genetico && Tablas && Visualizacion);
  Tablas->SpinEditIndice->setMaximum(200);
  Visualizacion->SpinEditIndiceComponente->setMaximum(200);
  const auto Visible = [](QWidget* W) {
    return [W] {
      for (QWidget* w = W; w && !w->isWindow(); w = w->parentWidget()) w->setVisible(true);
    };
  };
  const TCaja Cajas[] = {
      CajaEntera("export spaces", Exportar->SpinEditNumEspacios, Exportar, nullptr),
      CajaEntera("works rotation", Trabajos->EditAnguloRotacion, Trabajos, nullptr),
      CajaEntera("individuals", Genetico->SpinEditNIndividuos, Genetico, nullptr),
      CajaEntera("generations", Genetico->SpinEditNGeneraciones, Genetico, nullptr),
      CajaEntera("first batch", Genetico->SpinEditLoteInicial, Genetico, nullptr),
      CajaEntera("last batch", Genetico->SpinEditLoteFinal, Genetico, nullptr),
      CajaEntera("tables index", Tablas->SpinEditIndice, Tablas, Visible(Tablas->SpinEditIndice)),
      CajaEntera("sampled mechanisms", Tablas->SpinEditNumMecanismos, Tablas, nullptr),
      CajaEntera("component index", Visualizacion->SpinEditIndiceComponente, Visualizacion,
                 Visible(Visualizacion->SpinEditIndiceComponente)),
  };
  for (const TCaja& C : Cajas) EsperarCuenta(C);
  for (QWidget* W : std::initializer_list<QWidget*>{Exportar, Trabajos, Genetico, Tablas, Visualizacion})
    W->hide();
}

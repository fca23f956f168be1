// The relative-motion panel in the program: after a file is opened or a new
// mechanism created, its lists offer every link and point the factories
// registered as a possible reference, "Fijo" and "Ninguno" first and
// selected; a link chosen as reference gives the instantaneous results in
// its frame; closing the mechanism leaves "Fijo" and "Ninguno" alone.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "DialogosGuionizados.h"
#include "EntornoVentana.h"
#include "MensajesGuionizados.h"
#include "UnCodigoEntidad.h"
#include "UnFormularios.h"
#include "UnPanelMovimientoRelativo.h"
#include "UnPanelResultadosInstantaneos.h"
#include "UnTArbolMecanismo.h"
#include "UnTMovimientoRelativo.h"
#include "UnVentanaPrincipal.h"

namespace {

struct TPrograma : TProgramaPrueba {
  TPanelMovimientoRelativo* M =
      Formularios().Obtener<TPanelMovimientoRelativo>(frmPanelMovimientoRelativo);
  TPanelResultadosInstantaneos* R =
      Formularios().Obtener<TPanelResultadosInstantaneos>(frmPanelResultadosInstantaneos);

  TPrograma() {
    V->CerrarMecanismo();
    V->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(V));
  }
  ~TPrograma() {
    Mensajes().VerificarAgotado();
    Dialogos().VerificarAgotado();
  }

  static std::vector<std::string> Textos(const QComboBox* C) {
    std::vector<std::string> T;
    for (int i = 0; i < C->count(); ++i) T.push_back(C->itemText(i).toStdString());
    return T;
  }
  // The number at the start of a cell of the "Eslabones" page, in the row
  // of Eslabon and the column of (kinematic variable, component).
  double Valor(const std::string& Eslabon, int Variable, int Componente) const {
    const QAbstractItemModel* Nombres = R->ArbolNombresEslabones->model();
    int Fila = -1;
    for (int i = 0; i < Nombres->rowCount(); ++i)
      if (Nombres->index(i, 0).data().toString().toStdString() == Eslabon) Fila = i;
    const auto& Columnas = R->Modelo().Columnas(pagEslabones);
    int Columna = -1;
    for (std::size_t j = 0; j < Columnas.size(); ++j)
      if (Columnas[j] == TColumnaInstantanea{catCinematica, Variable, Componente})
        Columna = static_cast<int>(j);
    EXPECT_TRUE(Fila >= 0 && Columna >= 0) << Eslabon << " " << Variable << " " << Componente;
    if (Fila < 0 || Columna < 0) return NAN;
    const std::string Texto =
        R->ArbolResultadosEslabones->model()->index(Fila, Columna).data().toString().toStdString();
    EXPECT_FALSE(Texto.empty()) << Eslabon << " " << Variable << " " << Componente;
    return Texto.empty() ? NAN : std::stod(Texto);
  }
};

const std::vector<std::string> LinksNuevo = {"Fijo", "Barra 2", "Barra 3", "Barra 4"};
const std::vector<std::string> PuntosNuevo = {"Ninguno", "Punto A", "Punto B"};
// The fixture: the new four-bar with a coupler point C on Barra 3, a fixed
// third-inversion dyad on C, a fixed fourth-inversion dyad on A and a fixed
// crank-slider dyad on B. Bars, moving sliders, end points, eccentricity end
// points and coupler points can serve; eccentricities, the fixed slider DF9,
// pin and sliding supports, the line and its fixed point cannot.
const std::vector<std::string> LinksFichero = {"Fijo",     "Barra 2",       "Barra 3", "Barra 4",
                                               "Barra 5",  "Deslizadera 6", "Barra 7", "Barra 8",
                                               "Barra 10", "Deslizadera 11"};
const std::vector<std::string> PuntosFichero = {"Ninguno",  "Punto A", "Punto B", "Punto C",
                                                "Punto C'", "Punto D", "Punto E", "Punto F",
                                                "Punto F'", "Punto G", "Punto H", "Punto H'"};

// The four-bar of both cases at position 0: O2 (0, 0), O4 (8, 0), crank 3 at
// 0 degrees turning at 10 rad/s without acceleration, coupler 7, rocker 5.
// A = (3, 0), so A, B and O4 form a triangle of sides 7, 5, 5:
//   B = (7.9, h), h = sqrt(25 - 0.1^2) = sqrt(24.99) (the open assembly, B above),
//   r3 = B - A = (4.9, h), r4 = B - O4 = (-0.1, h); cos t3 = 4.9 / 7 = 0.7.
// Velocities, vA + w3 k x r3 = w4 k x r4 with vA = 10 k x (3, 0) = (0, 30):
//   x: -w3 h = -w4 h;  y: 30 + 4.9 w3 = -0.1 w4   =>  w3 = w4 = -6 rad/s.
// Accelerations, aA + a3 k x r3 - w3^2 r3 = a4 k x r4 - w4^2 r4, aA = (-300, 0):
//   y: 4.9 a3 - 36 h = -0.1 a4 - 36 h          =>  a4 = -49 a3;
//   x: -300 - a3 h - 176.4 = -a4 h + 3.6       =>  (a4 - a3) h = 480,
//   so a3 = -9.6 / h and a4 = 470.4 / h rad/s^2.
// In the frame of Barra 3 (origin A, axes turning with it) a link reads its
// angle, angular velocity and acceleration minus those of Barra 3, and its
// instant centre turned by -t3 about A: the rocker's centre O4 at
// R(-t3) (5, 0) = (5 cos t3, -5 sin t3) = (3.5, -5 h / 7), the crank's O2 at
// R(-t3) (-3, 0) = (-2.1, 3 h / 7).
void EsperarMarcoBarra3(const TPrograma& P) {
  const double h = std::sqrt(24.99);
  const double Grados = 180 / std::acos(-1.0);
  const double t3 = std::atan2(h, 4.9) * Grados;
  const double t4 = std::atan2(h, -0.1) * Grados;
  const double Precision = 1e-4;  // four decimals shown
  const struct {
    const char* Eslabon;
    int Variable;
    int Componente;
    double Esperado;
  } Casos[] = {
      {"Barra 2", 0, 0, 360 - t3},              // 0 - t3, in [0, 360)
      {"Barra 2", 1, 0, 10 - -6},               // w2 - w3
      {"Barra 2", 2, 0, 0 - -9.6 / h},          // a2 - a3
      {"Barra 2", 3, compX, -2.1},              // O2 in the frame
      {"Barra 2", 3, compY, 3 * h / 7},         //
      {"Barra 2", 3, compModulo, 3},            // |O2 - A|
      {"Barra 2", 3, compAngulo, 180 - t3},     //
      {"Barra 4", 0, 0, t4 - t3},               // t4 - t3
      {"Barra 4", 1, 0, -6 - -6},               // w4 - w3
      {"Barra 4", 2, 0, 470.4 / h - -9.6 / h},  // a4 - a3
      {"Barra 4", 3, compX, 3.5},               // O4 in the frame
      {"Barra 4", 3, compY, -5 * h / 7},        //
      {"Barra 4", 3, compModulo, 5},            // |O4 - A|
      {"Barra 4", 3, compAngulo, 360 - t3},     //
  };
  for (const auto& C : Casos)
    EXPECT_NEAR(P.Valor(C.Eslabon, C.Variable, C.Componente), C.Esperado, Precision)
        << C.Eslabon << " variable " << C.Variable << " component " << C.Componente;
}

}  // namespace

TEST(MovimientoRelativoPrograma, OpenedAndNewMechanismsOfferTheirReferencesAndTheirFrames) {
  const struct {
    const char* Caso;
    bool Fichero;
    std::vector<std::string> Eslabones;
    std::vector<std::string> Puntos;
  } Casos[] = {
      {"opened file", true, LinksFichero, PuntosFichero},
      {"new four-bar", false, LinksNuevo, PuntosNuevo},
  };
  TPrograma P;
  ASSERT_TRUE(P.M && P.R);
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    if (C.Fichero)
      P.V->AbrirMecanismo(std::string(KINETRA_FIXTURES) + "/mecanismo/cuatro_barras_diadas.Mec");
    else
      P.V->CrearMecanismo(codigoMec4Barras);
    ASSERT_TRUE(P.V->MecanismoAbierto);
    EXPECT_EQ(TPrograma::Textos(P.M->ComboBoxEslabonReferencia), C.Eslabones);
    EXPECT_EQ(TPrograma::Textos(P.M->ComboBoxPuntoReferencia), C.Puntos);
    EXPECT_EQ(P.M->ComboBoxEslabonReferencia->currentIndex(), 0);
    EXPECT_EQ(P.M->ComboBoxPuntoReferencia->currentIndex(), 0);
    EXPECT_FALSE(P.M->BotonEstadoMovimientoRelativo->isChecked());

    // Switched on, by a link, Barra 3 chosen.
    P.V->SetVisibilidadResultadosInst(true);
    P.R->EstablecerDecimales(4);
    P.M->BotonEstadoMovimientoRelativo->click();
    P.M->RadioButtonMovimientoRelativoEslabon->click();
    const int Barra3 = P.M->ComboBoxEslabonReferencia->findText("Barra 3");
    ASSERT_GT(Barra3, 0);
    P.M->ComboBoxEslabonReferencia->setCurrentIndex(Barra3);
    EXPECT_EQ(P.R->windowTitle(),
              QString("Resultados Instantaneos Relativos - Punto A - Ejes Barra 3"));
    EXPECT_FALSE(P.R->Paginas->isTabVisible(pagPuntos));
    EsperarMarcoBarra3(P);

    P.V->CerrarMecanismo();
    EXPECT_EQ(TPrograma::Textos(P.M->ComboBoxEslabonReferencia), std::vector<std::string>{"Fijo"});
    EXPECT_EQ(TPrograma::Textos(P.M->ComboBoxPuntoReferencia), std::vector<std::string>{"Ninguno"});
    EXPECT_EQ(MovimientoRelativo().ObtenerReferencia(), nullptr);
  }
}

// A group numbers its eccentric ends after the factories registered them:
// the open list shows the names the tree shows.
TEST(MovimientoRelativoPrograma, TheOpenListNamesTheNewGroupsPointsAsTheTreeDoes) {
  TPrograma P;
  P.V->CrearMecanismo(codigoMec4Barras);
  TNodoArbol* B = P.V->ArbolMecanismo().GetPrimero()->GetHijo(2);
  P.V->AgregarDiada(codigoDiadaBielaManivelaFija, B, nullptr);
  P.M->BotonEstadoMovimientoRelativo->click();
  P.M->RadioButtonMovimientoRelativoPunto->click();
  // Shown in its panel (which a narrow window puts behind the toolbar's
  // extension button).
  ASSERT_TRUE(P.M->ComboBoxPuntoReferencia->isVisibleTo(P.M));
  P.M->ComboBoxPuntoReferencia->showPopup();
  EXPECT_EQ(TPrograma::Textos(P.M->ComboBoxPuntoReferencia),
            (std::vector<std::string>{"Ninguno", "Punto A", "Punto B", "Punto C", "Punto C'"}));
  P.M->ComboBoxPuntoReferencia->hidePopup();
  P.M->RadioButtonMovimientoRelativoEslabon->click();
  P.M->ComboBoxEslabonReferencia->showPopup();
  EXPECT_EQ(TPrograma::Textos(P.M->ComboBoxEslabonReferencia),
            (std::vector<std::string>{"Fijo", "Barra 2", "Barra 3", "Barra 4", "Barra 5",
                                      "Deslizadera 6"}));
  P.M->ComboBoxEslabonReferencia->hidePopup();
}

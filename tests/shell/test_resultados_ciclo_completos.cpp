// Every new cycle leaves the cycle results window showing the cycle in
// memory, whole: its table on both pages, the text export and the
// spreadsheet export have one row per position of the last cycle, the last
// one holding the values of the last position, whatever the length of the
// cycle the window was filled for before.
//
// The default four-bar: pivots O2 (0, 0) and O4 (8, 0), crank 3, coupler 7,
// rocker 5; the crank driven from 0 degrees. Joint B is where the circles of
// radius 7 round A = 3 (cos q, sin q) and of radius 5 round O4 meet, above
// the line A O4 (a crank-rocker: B never changes branch). By hand at
// q = 0 (and 360): A = (3, 0), |A O4| = 5, the foot of B on A O4 lies
// (49 - 25 + 25) / 10 = 4.9 from A, so B = (7.9, sqrt(49 - 4.9^2)) =
// (7.9, 4.998999900).
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "../board/LectorXLS.h"
#include "CarpetaTemporal.h"
#include "DialogosGuionizados.h"
#include "EntornoVentana.h"
#include "FormulariosGuionizados.h"
#include "MensajesGuionizados.h"
#include "UnArbol.h"
#include "UnCodigoEntidad.h"
#include "UnPanelCicloEntidadMotora.h"
#include "UnPanelExportar.h"
#include "UnPanelResultadosCiclo.h"
#include "UnSeleccionResultados.h"
#include "UnTArbolMecanismo.h"
#include "UnTDefinicionCiclo.h"
#include "UnTEntidadMotora.h"
#include "UnTMec4Barras.h"
#include "UnTPreferencias.h"
#include "UnVentanaPrincipal.h"

namespace {

constexpr std::uint8_t Ciclo = 1;

struct TPuntoPlano {
  double X, Y;
};

// Joint B at crank angle q (degrees), by circle intersection.
TPuntoPlano JuntaB(double Grados) {
  const double q = Grados * M_PI / 180;
  const double Ax = 3 * std::cos(q), Ay = 3 * std::sin(q);
  const double Dx = 8 - Ax, Dy = -Ay, d = std::hypot(Dx, Dy);
  const double a = (49 - 25 + d * d) / (2 * d), h = std::sqrt(49 - a * a);
  const double ux = Dx / d, uy = Dy / d;
  return {Ax + a * ux - h * uy, Ay + a * uy + h * ux};
}

// The lines of a text, each ending in CR LF.
std::vector<std::string> Lineas(const std::string& Texto) {
  std::vector<std::string> r;
  std::size_t i = 0;
  while (i < Texto.size()) {
    const std::size_t f = Texto.find("\r\n", i);
    if (f == std::string::npos) {
      r.push_back(Texto.substr(i));
      break;
    }
    r.push_back(Texto.substr(i, f - i));
    i = f + 2;
  }
  return r;
}

std::vector<double> Numeros(const std::string& Linea) {
  std::istringstream s(Linea);
  std::vector<double> r;
  for (std::string t; s >> t;) r.push_back(std::stod(t));
  return r;
}

// An angle difference in degrees, brought into (-180, 180].
double DiferenciaAngulo(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

struct TMundo {
  TEntornoVentana Entorno;
  TVentanaPrincipal* V = nullptr;
  TNodoArbol* Raiz = nullptr;
  TEntidad* B = nullptr;
  TEntidad* Manivela = nullptr;
  TPanelResultadosCiclo* Resultados = nullptr;
  TCarpetaTemporal Carpeta{"kinetra-resultados-completos"};

  TMundo() {
    auto v = CrearVentana(true);
    V = v.get();
    Formularios().Registrar(frmVentanaPrincipal, std::move(v));
    Formularios().CrearFormularios();
    Preferencias().SetPreguntarNuevoCiclo(false);
    TArbolMecanismo& Arbol = V->ArbolMecanismo();
    Raiz = CrearMecanismoArbol(Arbol, codigoMec4Barras);
    dynamic_cast<TMec4Barras*>(Raiz->GetDatos())->AsignarGeometriaPorDefecto();
    ActualizarCdgEslabones(Arbol);
    B = Raiz->GetHijo(2)->GetDatos();
    EntidadMotora().DefectoRotativo.Posicion = 0;
    V->ReiniciarPaneles();
    Manivela = EntidadMotora().GetNodo()->GetDatos();
    V->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(V));
    Resultados = Formularios().Obtener<TPanelResultadosCiclo>(frmPanelResultadosCiclo);
    // X and Y of B's position, and the crank's angle.
    auto* S = Formularios().Obtener<TPanelExportar>(frmPanelExportar);
    TSeleccionResultados& Sel = S->Seleccion();
    for (int f = 0; f < Sel.NumeroEntidades(pagPuntos); ++f) {
      if (Sel.Entidad(pagPuntos, f) != B) continue;
      for (int c : {2, 3}) EXPECT_TRUE(Sel.Establecer(pagPuntos, f, 2, c, true));
    }
    for (int f = 0; f < Sel.NumeroEntidades(pagEslabones); ++f) {
      if (Sel.Entidad(pagEslabones, f) != Manivela) continue;
      EXPECT_TRUE(Sel.Establecer(pagEslabones, f, 2, 0, true));
    }
    EXPECT_EQ(Sel.NumSeleccionados(pagPuntos), 2);
    EXPECT_EQ(Sel.NumSeleccionados(pagEslabones), 1);
  }

  // A new cycle from 0 to Fin degrees in steps of Paso, typed into the
  // cycle form of the Ciclo view and accepted.
  void NuevoCiclo(const char* Fin, const char* Paso) {
    TFormulariosGuionizados Guion;
    Guion.Esperar("PanelCicloEntidadMotora", [Fin, Paso](QDialog& D) {
      auto& F = static_cast<TPanelCicloEntidadMotora&>(D);
      for (auto [E, Texto] :
           {std::pair{F.EditPosicionFin, Fin}, std::pair{F.EditPasoPosicion, Paso}}) {
        E->selectAll();
        QTest::keyClicks(E, Texto);
      }
      QTest::mouseClick(F.BotonAceptar, Qt::LeftButton);
    });
    if (V->GetVistaActual() != Ciclo) {
      // Entering the Ciclo view shows the form and generates the cycle.
      V->SetVistaActual(Ciclo);
      V->SolapasVisualizacionChange();
    } else {
      V->EditarCicloMotor();
    }
    Guion.VerificarAgotado();
    ASSERT_TRUE(V->CicloCalculado);
  }

  int FilasRejilla(TPaginaResultados Pagina) const {
    return Resultados->Rejillas[Pagina]->model()->rowCount();
  }

  // Both exports of the points page through its buttons.
  std::string ExportarTexto(const std::string& Nombre) {
    TFormulariosGuionizados Guion;
    Guion.Esperar("PanelFormatoExportar", QDialog::Accepted);
    Dialogos().Responder(TTipoDialogo::tdGuardar, Carpeta.Ruta(Nombre));
    QTest::mouseClick(Resultados->BotonExportarTXT, Qt::LeftButton);
    return LeerBytes(Carpeta.Ruta(Nombre));
  }
  std::string ExportarXLS(const std::string& Nombre) {
    Dialogos().Responder(TTipoDialogo::tdGuardar, Carpeta.Ruta(Nombre));
    QTest::mouseClick(Resultados->BotonExportarXLS, Qt::LeftButton);
    return LeerBytes(Carpeta.Ruta(Nombre));
  }
};

TEST(ResultadosCicloCompletos, CadaCicloNuevoLlenaLaTablaYSusExportaciones) {
  TMundo M;
  ASSERT_NE(M.Resultados, nullptr);
  struct TCaso {
    const char* Fin;
    const char* Paso;
    int Posiciones;
    double Ultimo;  // the crank's angle at the last position, degrees
  };
  // 361 first, then a shorter and a longer cycle than the one shown.
  const TCaso Casos[] = {{"360", "1", 361, 360}, {"40", "10", 5, 40}, {"360", "0.1", 3601, 360}};
  int n = 0;
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Posiciones);
    M.NuevoCiclo(C.Fin, C.Paso);
    ASSERT_EQ(DefinicionCiclo().LongitudCiclo, C.Posiciones);
    if (!M.V->VisibleResultadosCiclo) M.V->AccionVisibilidadResultadosCiclo->trigger();
    ASSERT_TRUE(M.V->VisibleResultadosCiclo);
    ASSERT_EQ(M.Resultados->PaginaActual(), pagPuntos);

    // The table on both pages: two header rows and one per position.
    EXPECT_EQ(M.FilasRejilla(pagPuntos), C.Posiciones + 2);
    EXPECT_EQ(M.FilasRejilla(pagEslabones), C.Posiciones + 2);
    const TPuntoPlano Bu = JuntaB(C.Ultimo);
    const auto* Modelo = M.Resultados->Rejillas[pagPuntos]->model();
    const auto Celda = [Modelo, &C](int Columna) {
      return Modelo->data(Modelo->index(C.Posiciones + 1, Columna)).toString().toDouble();
    };
    EXPECT_NEAR(Celda(0), Bu.X, 5.1e-5);
    EXPECT_NEAR(Celda(1), Bu.Y, 5.1e-5);
    const auto& Eslabones = M.Resultados->Tabla(pagEslabones);
    const std::string Angulo = Eslabones.Texto(C.Posiciones + 1, 0);
    EXPECT_FALSE(Angulo.empty());
    if (!Angulo.empty()) {
      EXPECT_NEAR(DiferenciaAngulo(std::stod(Angulo), C.Ultimo), 0, 5.1e-5);
    }

    // The text export: the two header lines, then one line per position.
    const std::string Nombre = "ciclo" + std::to_string(++n);
    const std::vector<std::string> L = Lineas(M.ExportarTexto(Nombre + ".txt"));
    ASSERT_EQ(L.size(), static_cast<std::size_t>(C.Posiciones + 2));
    const std::vector<double> Ultima = Numeros(L.back());
    ASSERT_EQ(Ultima.size(), 2u) << L.back();
    EXPECT_NEAR(Ultima[0], Bu.X, 5.1e-5);
    EXPECT_NEAR(Ultima[1], Bu.Y, 5.1e-5);

    // The spreadsheet: rows 0 and 1 the headers, the values down to row
    // Posiciones + 1 and nothing below.
    const TLectorXLS Hoja(M.ExportarXLS(Nombre + ".xls"));
    ASSERT_FALSE(Hoja.Malformado());
    int FilaMaxima = -1;
    for (const TCeldaXLS& Cel : Hoja.Celdas()) FilaMaxima = std::max<int>(FilaMaxima, Cel.Fila);
    EXPECT_EQ(FilaMaxima, C.Posiciones + 1);
    EXPECT_EQ(Hoja.Celdas().size(), static_cast<std::size_t>(2 * (C.Posiciones + 2)));
    const auto X = Hoja.Celda(C.Posiciones + 1, 0), Y = Hoja.Celda(C.Posiciones + 1, 1);
    ASSERT_TRUE(X && Y);
    EXPECT_NEAR(X->Numerico, Bu.X, 5.1e-5);
    EXPECT_NEAR(Y->Numerico, Bu.Y, 5.1e-5);
  }
  // The closed form agrees with the worked value at 360 degrees.
  EXPECT_NEAR(JuntaB(360).X, 7.9, 1e-12);
  EXPECT_NEAR(JuntaB(360).Y, 4.998999900, 1e-9);
  Dialogos().VerificarAgotado();
  Mensajes().VerificarAgotado();
}

}  // namespace

// The mouse wheel over the lists and tables of the program's tool windows
// scrolls them as the platform does. Every window of the program exists, the
// synthesis tables window among them, whose own controls take the wheel as
// arrow keys: that stays within that window.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTreeWidget>
#include <QWheelEvent>
#include <string>
#include <vector>

#include "ProgramaBiela.h"
#include "UnArbolCapas.h"
#include "UnPanelArbolMecanismo.h"
#include "UnPanelExportar.h"
#include "UnPanelFiltrosGraficos.h"
#include "UnPanelResultadosCiclo.h"
#include "UnPanelResultadosInstantaneos.h"
#include "UnTDefinicionCiclo.h"
#include "UnVistaArbol.h"

namespace {

// One step of the wheel towards the user over the middle of a view, as the
// window system delivers it: to the view's viewport.
void Girar(QAbstractScrollArea& Vista) {
  QWidget* Destino = Vista.viewport();
  const QPointF Sobre = Destino->rect().center();
  QWheelEvent e(Sobre, Destino->mapToGlobal(Sobre), QPoint(), QPoint(0, -120), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(Destino, &e);
}

// The window of a view shown small enough for its content to scroll.
void MostrarPequena(QAbstractScrollArea& Vista, QSize Tamano) {
  QWidget* Ventana = Vista.window();
  Ventana->show();
  Ventana->resize(Tamano);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Ventana));
  QCoreApplication::processEvents();
}

}  // namespace

TEST(RuedaListas, TheWheelScrollsEveryResultsViewAndTheTrees) {
  TProgramaBiela P("kinetra-rueda-listas");
  ASSERT_TRUE(P.V->MecanismoAbierto);
  ASSERT_TRUE(DefinicionCiclo().Aceptar());
  ASSERT_TRUE(DefinicionCiclo().GenerarCicloConfirmando(false));
  ASSERT_TRUE(P.V->CicloCalculado);
  auto* Instantaneos =
      Formularios().Obtener<TPanelResultadosInstantaneos>(frmPanelResultadosInstantaneos);
  auto* Seleccion = Formularios().Obtener<TPanelExportar>(frmPanelExportar);
  auto* Ciclo = Formularios().Obtener<TPanelResultadosCiclo>(frmPanelResultadosCiclo);
  auto* Capas = Formularios().Obtener<TPanelFiltrosGraficos>(frmPanelFiltrosGraficos);
  auto* Arbol = Formularios().Obtener<TPanelArbolMecanismo>(frmPanelArbolMecanismo);
  ASSERT_TRUE(Instantaneos && Seleccion && Ciclo && Capas && Arbol);
  // "Posición" X of every point, one row per cycle position.
  Seleccion->PulsarCabecera(pagPuntos,
                            Seleccion->Geometria().AnchoColumna(pagPuntos, 0) +
                                Seleccion->Geometria().AnchoColumna(pagPuntos, 1) + 2 * 16 + 8,
                            brIzquierdo);
  Ciclo->RellenarRejilla();
  ASSERT_GT(Ciclo->Tabla(pagPuntos).NumeroColumnas(), 0);
  auto* Desplazable = qobject_cast<QScrollArea*>(Seleccion->Paginas->widget(pagPuntos));
  ASSERT_NE(Desplazable, nullptr);

  struct TCaso {
    const char* Nombre;
    QAbstractScrollArea* Vista;
    QSize Ventana;
  };
  const TCaso Casos[] = {
      {"instantaneous values", Instantaneos->ArbolResultadosPuntos, {420, 110}},
      {"instantaneous chooser", Instantaneos->ArbolVariablesPuntos, {420, 110}},
      {"cycle results", Ciclo->Rejillas[pagPuntos], {300, 160}},
      {"result selection", Desplazable, {300, 70}},
      {"layers tree", Capas->Arboles[0], {220, 120}},
      {"mechanism tree", Arbol->ArbolMecanismo, {200, 90}},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nombre);
    ASSERT_NE(C.Vista, nullptr);
    MostrarPequena(*C.Vista, C.Ventana);
    QScrollBar* Barra = C.Vista->verticalScrollBar();
    ASSERT_GT(Barra->maximum(), 0) << "nothing to scroll";
    Barra->setValue(0);
    Girar(*C.Vista);
    EXPECT_GT(Barra->value(), 0);
    C.Vista->window()->hide();
  }
}

/*
 * Shows the drag tests' window with room for the fixed 800 x 600 board and turns framing on; Vista
 * selects any view by name, adding a tab for it first when none has that caption.
 */
#include "VentanaPizarra.h"

#include <QTabBar>

TVentanaPizarra::TVentanaPizarra() {
  // Room for the whole board beside the window's other controls.
  V->setWindowState(Qt::WindowNoState);
  V->Pizarra->setFixedSize(800, 600);
  V->resize(1400, 1000);
  V->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(V));
  ParametrosPizarra().Encuadre = true;
}

void TVentanaPizarra::Vista(std::uint8_t Vista) {
  const std::string& Nombre = NombresVistas().at(Vista);
  QTabBar& Solapas = *V->SolapasVisualizacion;
  bool Ofrecida = false;
  // A view with no tab would otherwise be selected with nothing in the bar to show it.
  for (int i = 0; i < Solapas.count(); ++i) Ofrecida |= Solapas.tabText(i).toStdString() == Nombre;
  if (!Ofrecida) Solapas.addTab(QString::fromStdString(Nombre));
  V->SetVistaActual(Vista);
}

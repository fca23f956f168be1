#include "VentanaPizarra.h"

#include <QTabBar>
#include <QTest>

#include "UnArbol.h"
#include "UnModoManipulacion.h"
#include "UnTArbolMecanismo.h"
#include "UnTBarra.h"
#include "UnTEntidadMotora.h"
#include "UnTMec4Barras.h"
#include "UnTPizarra.h"
#include "UnTPreferencias.h"
#include "UnTPuntoExtremo.h"

namespace {
template <typename T>
T* De(TNodoArbol* N) {
  return N ? dynamic_cast<T*>(N->GetDatos()) : nullptr;
}
}  // namespace

TVentanaPizarra::TVentanaPizarra() : parametros(ParametrosPizarra()), modo(ModoManipulacion) {
  ModoManipulacion = 0;
  Preferencias().SetManipulacionSnap(false);
  Preferencias().SetManipulacionDistanciaMax(16);
  V = CrearVentana(true);
  EnganchesVentana().GetNodoSeleccionado = [this] { return Seleccionado; };
  TArbolMecanismo& Arbol = V->ArbolMecanismo();
  Raiz = CrearMecanismoArbol(Arbol, codigoMec4Barras);
  De<TMec4Barras>(Raiz)->AsignarGeometriaPorDefecto();
  ActualizarCdgEslabones(Arbol);
  Manivela = De<TBarra>(Raiz->GetHijo(0)->GetPrimerHijo());
  A = De<TPuntoExtremo>(Raiz->GetHijo(1));
  Acoplador = De<TBarra>(Raiz->GetHijo(1)->GetPrimerHijo());
  EntidadMotora().DefectoRotativo.Posicion = 60 * Pi / 180;
  V->ReiniciarPaneles();

  // A board of exactly 800 x 600 in a window that has room for it.
  V->setWindowState(Qt::WindowNoState);
  V->Pizarra->setFixedSize(800, 600);
  V->resize(1400, 1000);
  V->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(V.get()));

  TParametrosPizarra& P = ParametrosPizarra();
  P.Focos[0] = TVector{-2, 8};
  P.Zooms[0] = 1;
  P.Escalas[0][0] = 50;
  P.Encuadre = true;
  V->Refrescar();
}

TVentanaPizarra::~TVentanaPizarra() {
  V.reset();
  ParametrosPizarra() = parametros;
  ModoManipulacion = modo;
}

TPuntoEntero TVentanaPizarra::Pixel(TVector Mundo) {
  return TPuntoEntero{static_cast<int>(50 * (Mundo.X + 2)), static_cast<int>(50 * (8 - Mundo.Y))};
}

void TVentanaPizarra::Vista(std::uint8_t Vista) {
  const std::string& Nombre = NombresVistas().at(Vista);
  QTabBar& Solapas = *V->SolapasVisualizacion;
  bool Ofrecida = false;
  for (int i = 0; i < Solapas.count(); ++i) Ofrecida |= Solapas.tabText(i).toStdString() == Nombre;
  if (!Ofrecida) Solapas.addTab(QString::fromStdString(Nombre));
  V->SetVistaActual(Vista);
}

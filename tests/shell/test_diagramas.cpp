// The diagram configuration window and the diagrams toolbar as the program
// creates them in their slots: the observer feeds the diagram's lists, the
// visibility action, close box and toolbar buttons keep window, flags and
// buttons in step, the panel reset and the scale tabs set the edited axis,
// and a new cycle frames the diagram that the board then draws.
#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLayout>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "EntornoVentana.h"
#include "FormulariosGuionizados.h"
#include "MensajesGuionizados.h"
#include "UnArbol.h"
#include "UnBarraDiagramas.h"
#include "UnEnganchesVentana.h"
#include "UnEnlaceDiagramas.h"
#include "UnModuloRecursosImagenesBotones.h"
#include "UnPanelColores.h"
#include "UnPanelDiagramas.h"
#include "UnPanelExportar.h"
#include "UnPanelResultadosCiclo.h"
#include "UnPanelResultadosInstantaneos.h"
#include "UnPaletaColores.h"
#include "UnTArbolMecanismo.h"
#include "UnTDefinicionCiclo.h"
#include "UnTDiagrama.h"
#include "UnTEntidadMotora.h"
#include "UnTGeneradorCiclo.h"
#include "UnTMec4Barras.h"
#include "UnTMovimientoRelativo.h"
#include "UnTPizarra.h"
#include "UnTPuntoExtremo.h"
#include "UnVentanaPrincipal.h"

namespace {

constexpr auto Diagramas = TVistaPizarra::vistaDiagramas;

struct TPrograma : TProgramaPrueba {
  TPanelDiagramas* Panel = Formularios().Obtener<TPanelDiagramas>(frmPanelDiagramas);
  TBarraDiagramas* Barra = Formularios().Obtener<TBarraDiagramas>(frmBarraDiagramas);
  TNodoArbol* Raiz = nullptr;

  // The default four-bar, its motor at 60 degrees, the panels rebuilt.
  void CuatroBarras() {
    Raiz = CrearMecanismoArbol(V->ArbolMecanismo(), codigoMec4Barras);
    static_cast<TMec4Barras*>(Raiz->GetDatos())->AsignarGeometriaPorDefecto();
    ActualizarCdgEslabones(V->ArbolMecanismo());
    EntidadMotora().DefectoRotativo.Posicion = 60 * Pi / 180;
    V->ReiniciarPaneles();
  }
  TPuntoExtremo* Punto(int Hijo) const { return static_cast<TPuntoExtremo*>(Raiz->GetHijo(Hijo)->GetDatos()); }

  // The cycle of the form's defaults: 0 to 360 degrees in steps of 5.
  void GenerarCiclo() {
    ASSERT_TRUE(DefinicionCiclo().Aceptar());
    ASSERT_TRUE(DefinicionCiclo().GenerarCicloConfirmando(false));
  }

  // The tabs the Diagramas view shows on the scale tab bar.
  void SolapasDiagramas() {
    const QSignalBlocker Bloqueo(V->SolapasEscalas);
    while (V->SolapasEscalas->count() > 0) V->SolapasEscalas->removeTab(0);
    for (const char* T : {"Todo", "  Eje X", "  Eje Y"}) V->SolapasEscalas->addTab(T);
    V->SolapasEscalas->setCurrentIndex(0);
  }
};

void Click(QWidget* W) { QTest::mouseClick(W, Qt::LeftButton, {}, QPoint(6, W->height() / 2)); }

int Opacos(const QPixmap& P) {
  const QImage I = P.toImage();
  int n = 0;
  for (int y = 0; y < I.height(); ++y)
    for (int x = 0; x < I.width(); ++x) n += qAlpha(I.pixel(x, y)) > 0;
  return n;
}

TEST(Diagramas, SlotsCreateTheWindowAndTheDockedToolbar) {
  TPrograma P;
  ASSERT_NE(P.Panel, nullptr);
  ASSERT_NE(P.Barra, nullptr);
  EXPECT_FALSE(P.Panel->isVisible());
  // Docked in the left panel, hidden until the view shows it.
  EXPECT_EQ(P.Barra->parentWidget(), P.V->PanelBotoneras);
  EXPECT_GE(P.V->PanelBotoneras->layout()->indexOf(P.Barra), 0);
  EXPECT_TRUE(P.Barra->isHidden());
  QToolBar* T = P.Barra->BarraBotonesDiagramas;
  ASSERT_NE(T, nullptr);
  EXPECT_EQ(T->orientation(), Qt::Vertical);
  // Its images take slots 0 to 5 of the shared list, beside the cycle toolbar's.
  ASSERT_NE(ModuloRecursosImagenesBotones, nullptr);
  const TListaImagenes& Lista = ModuloRecursosImagenesBotones->ImagenesCicloDiagramas;
  ASSERT_GE(Lista.Imagenes.size(), 11u);
  const std::pair<QToolButton*, int> Botones[] = {
      {P.Barra->BotonVisibilidadDiagramas, 0}, {P.Barra->BotonGridX, 1},
      {P.Barra->BotonGridY, 2},                {P.Barra->BotonMarcaCurvas, 3},
      {P.Barra->BotonMarcaOrigen, 4},          {P.Barra->BotonEncuadre, 5}};
  for (const auto& [B, Imagen] : Botones) {
    ASSERT_NE(B, nullptr);
    EXPECT_EQ(B->size(), QSize(46, 47)) << B->objectName().toStdString();
    const QPixmap& I = Lista.Imagenes[static_cast<std::size_t>(Imagen)];
    EXPECT_EQ(I.size(), QSize(40, 40)) << Imagen;
    EXPECT_GT(Opacos(I), 160) << Imagen;
    EXPECT_EQ(B->icon().pixmap(40, 40).toImage(), I.toImage()) << Imagen;
    for (const auto& [Otro, OtraImagen] : Botones) {
      if (OtraImagen == Imagen) continue;
      EXPECT_NE(Lista.Imagenes[std::size_t(OtraImagen)].toImage(), I.toImage());
    }
  }
  EXPECT_FALSE(Lista.Imagenes[8].isNull());  // the cycle toolbar's are still there
  EXPECT_EQ(P.Barra->BotonVisibilidadDiagramas->defaultAction(), P.V->AccionVisibilidadDiagramas);
  EXPECT_FALSE(P.Barra->BotonEncuadre->isCheckable());
  EXPECT_TRUE(P.Barra->grab().save(QString(KINETRA_IMAGENES) + "/barra_diagramas.png"));

  // The tree factories register the four-bar's end points and bars in the
  // diagram (its supports have no curves).
  P.CuatroBarras();
  EXPECT_EQ(Diagrama().Puntos().size(), 2u);
  EXPECT_EQ(Diagrama().Eslabones().size(), 3u);
  EXPECT_EQ(P.Panel->GridPuntos->model()->rowCount(), 3);
  EXPECT_EQ(P.Panel->GridEslabones->model()->rowCount(), 4);
  EXPECT_TRUE(EnganchesVentana().DibujarDiagrama && EnganchesVentana().InicializarDiagramas);
  // Labels take the instantaneous results' decimals.
  auto* Instantaneos = Formularios().Obtener<TPanelResultadosInstantaneos>(frmPanelResultadosInstantaneos);
  ASSERT_NE(Instantaneos, nullptr);
  Instantaneos->EstablecerDecimales(1);
  EXPECT_EQ(Diagrama().TextoValor(1.26), "1.3");
  Instantaneos->EstablecerDecimales(3);
  EXPECT_EQ(Diagrama().TextoValor(1.26), "1.26");
}

TEST(Diagramas, VisibilityActionCloseBoxAndTheToolbarButtonAgree) {
  TPrograma P;
  P.CuatroBarras();
  P.V->AccionVisibilidadDiagramas->trigger();
  EXPECT_TRUE(P.V->VisibleDiagramas);
  EXPECT_TRUE(P.Panel->isVisible());
  EXPECT_TRUE(P.V->AccionVisibilidadDiagramas->isChecked());
  EXPECT_TRUE(P.Barra->BotonVisibilidadDiagramas->isChecked());
  // Shown, the panel is refreshed: the X quantity after the reset.
  EXPECT_EQ(P.Panel->StaticTextEjeX->text(), QString::fromUtf8("Barra 2 - Posición ( Módulo )"));
  // The close box hides it through the main window; it stays alive.
  QCloseEvent Cierre;
  QCoreApplication::sendEvent(P.Panel, &Cierre);
  EXPECT_FALSE(P.V->VisibleDiagramas);
  EXPECT_FALSE(P.Panel->isVisible());
  EXPECT_FALSE(P.V->AccionVisibilidadDiagramas->isChecked());
  EXPECT_FALSE(P.Barra->BotonVisibilidadDiagramas->isChecked());
  EXPECT_EQ(Formularios().Obtener<TPanelDiagramas>(frmPanelDiagramas), P.Panel);
  // The toolbar's button runs the same action.
  P.V->show();
  P.Barra->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(P.V));
  Click(P.Barra->BotonVisibilidadDiagramas);
  EXPECT_TRUE(P.V->VisibleDiagramas);
  EXPECT_TRUE(P.Panel->isVisible());
}

TEST(Diagramas, ToolbarButtonsToggleGridsAndMarksAndRedraw) {
  TPrograma P;
  P.CuatroBarras();
  P.V->SetVistaActual(static_cast<std::uint8_t>(Diagramas));
  P.V->CicloCalculado = true;
  int Dibujos = 0;
  EnganchesVentana().DibujarDiagrama = [&Dibujos](int) { ++Dibujos; };
  P.V->show();
  P.Barra->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(P.V));
  TDiagrama& D = Diagrama();
  struct TCaso {
    QToolButton* Boton;
    bool* Bandera;
  };
  // After the reset: no grids, both marks.
  for (const TCaso& c : {TCaso{P.Barra->BotonGridX, &D.Ejes[0].Rejilla},
                         TCaso{P.Barra->BotonGridY, &D.Ejes[1].Rejilla},
                         TCaso{P.Barra->BotonMarcaCurvas, &D.MarcaCurvas},
                         TCaso{P.Barra->BotonMarcaOrigen, &D.MarcaOrigen}}) {
    const std::string Nombre = c.Boton->objectName().toStdString();
    const bool Antes = *c.Bandera;
    EXPECT_EQ(c.Boton->isChecked(), Antes) << Nombre;
    const int DibujosAntes = Dibujos;
    Click(c.Boton);
    EXPECT_EQ(*c.Bandera, !Antes) << Nombre;
    EXPECT_EQ(c.Boton->isChecked(), !Antes) << Nombre;
    EXPECT_EQ(Dibujos, DibujosAntes + 1) << Nombre;
    Click(c.Boton);
    EXPECT_EQ(*c.Bandera, Antes) << Nombre;
    EXPECT_EQ(c.Boton->isChecked(), Antes) << Nombre;
  }
  EXPECT_FALSE(D.Ejes[0].Rejilla);
  EXPECT_TRUE(D.MarcaCurvas);
  // The framing button frames (zoom 1), redraws and refreshes the zoom text.
  int Textos = 0;
  EnganchesVentana().ActualizarTextoZoom = [&Textos] { ++Textos; };
  ParametrosPizarra().EstablecerZoom(Diagramas, 3);
  const int DibujosAntes = Dibujos;
  Click(P.Barra->BotonEncuadre);
  EXPECT_EQ(ParametrosPizarra().Zooms[5], 1);
  EXPECT_EQ(Dibujos, DibujosAntes + 1);
  EXPECT_GE(Textos, 1);
}

TEST(Diagramas, ResetLeavesTheYAxisEditedAndTheButtonsInStep) {
  TPrograma P;
  P.CuatroBarras();
  TDiagrama& D = Diagrama();
  D.EjeEscala = 0;
  D.Ejes[1].Variable = 5;
  D.Ejes[0].Rejilla = true;
  D.MarcaCurvas = false;
  P.Barra->ActualizarBotones();
  EXPECT_TRUE(P.Barra->BotonGridX->isChecked());
  P.V->ReiniciarPaneles();
  EXPECT_EQ(D.EjeEscala, 1);
  EXPECT_EQ(EjeEscala(), 1);  // the board reads it
  EXPECT_EQ(D.Ejes[1].Variable, 2);
  EXPECT_FALSE(P.Barra->BotonGridX->isChecked());
  EXPECT_TRUE(P.Barra->BotonMarcaCurvas->isChecked());
}

TEST(Diagramas, ScaleTabsChooseTheAxisWhoseScaleTheBoardEdits) {
  TPrograma P;
  P.CuatroBarras();
  // Y: "Velocidad" X of Punto A, picked in the grid.
  TPuntoExtremo* A = P.Punto(1);
  ASSERT_EQ(Diagrama().Entidad(false, 1), A);
  Diagrama().PulsarRejilla(false, 1, 3, 2 * 16 + 4);
  ASSERT_EQ(Diagrama().Ejes[1].Variable, 3);
  // Outside Diagramas the tabs leave the axis alone.
  P.SolapasDiagramas();
  P.V->SolapasEscalas->setCurrentIndex(1);
  EXPECT_EQ(Diagrama().EjeEscala, 1);

  P.V->SetVistaActual(static_cast<std::uint8_t>(Diagramas));
  int Textos = 0;
  EnganchesVentana().ActualizarTextoZoom = [&Textos] { ++Textos; };
  struct TCaso {
    int Solapa;
    int Eje;
    int Magnitud;  // GetEscalaActual
  };
  // "Eje X": the driving link's position (0); "Eje Y": a velocity (1);
  // "Todo" keeps the axis (the zoom is edited then).
  for (const TCaso& c : {TCaso{2, 1, 1}, TCaso{1, 0, 0}, TCaso{0, 0, 0}, TCaso{2, 1, 1}, TCaso{0, 1, 1}}) {
    const int TextosAntes = Textos;
    P.V->SolapasEscalas->setCurrentIndex(c.Solapa);
    EXPECT_EQ(Diagrama().EjeEscala, c.Eje) << c.Solapa;
    EXPECT_EQ(EjeEscala(), c.Eje) << c.Solapa;
    EXPECT_EQ(P.V->GetEscalaActual(), c.Magnitud) << c.Solapa;
    EXPECT_EQ(Textos, TextosAntes + 1) << c.Solapa;
  }
  // The board's scales of the view are those of the edited axis's slot.
  ParametrosPizarra().EstablecerEscalaRanura(6, TMagnitudEscala::magnitudVelocidad, 12.5);
  EXPECT_EQ(ParametrosPizarra().ObtenerEscala(Diagramas, TMagnitudEscala::magnitudVelocidad), 12.5);
  EXPECT_EQ(EjeSolapaEscala(" Eje X "), 0);
  EXPECT_EQ(EjeSolapaEscala("Eje Y"), 1);
  EXPECT_EQ(EjeSolapaEscala("Todo"), -1);
}

TEST(Diagramas, NewCycleFramesTheDiagramWhichTheBoardDraws) {
  TPrograma P;
  P.CuatroBarras();
  P.V->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(P.V));
  P.V->SetVistaActual(static_cast<std::uint8_t>(Diagramas));
  ParametrosPizarra().EstablecerZoom(Diagramas, 2);
  P.GenerarCiclo();
  ASSERT_TRUE(P.V->CicloCalculado);
  EXPECT_TRUE(P.V->EncuadrePendiente);
  ASSERT_EQ(P.V->LongitudCiclo(), 73);
  // Framed by the generator's hook: the empty Y axis spans [-1, 2], the zoom is 1.
  const TEjeDiagrama& Y = Diagrama().Ejes[1];
  EXPECT_EQ(Y.Minimo, -1);
  EXPECT_EQ(Y.Maximo, 2);
  EXPECT_EQ(ParametrosPizarra().Zooms[5], 1);
  // The slot of the Y axis fills the board's height less 32 pixels with the
  // range and 5 % margins: (h - 32) / (3 x 1.1); the focus is 5 % below -1.
  const int h = P.V->Pizarra->ObtenerRectanguloDibujo().Abajo;
  ASSERT_GT(h, 32);
  EXPECT_NEAR(ParametrosPizarra().ObtenerEscalaRanura(6, TMagnitudEscala::magnitudPosicion),
              (h - 32) / 3.3L, 1e-9);
  EXPECT_NEAR(ParametrosPizarra().Focos[5].Y, -1.15L, 1e-12);

  // Punto B's Y position plotted in red: the curve reaches the board.
  TPuntoExtremo* B = P.Punto(2);
  B->ColorCurva = colorRed;
  B->SetComponentesDiagrama(2, 1u << 3);
  TEjeDiagrama& Eje = Diagrama().Ejes[1];
  Eje.DeEslabones = false;
  Eje.Variable = 2;
  Eje.Componente = 3;
  Diagrama().Encuadrar();
  P.V->Redibujar(P.V->PosicionActual);
  QCoreApplication::processEvents();
  const QImage I = P.V->Pizarra->grab().toImage();
  EXPECT_TRUE(I.save(QString(KINETRA_IMAGENES) + "/diagrama_pizarra.png"));
  int Rojos = 0;
  for (int y = 0; y < I.height(); ++y)
    for (int x = 0; x < I.width(); ++x) Rojos += I.pixelColor(x, y) == QColor(0xFF, 0, 0);
  EXPECT_GT(Rojos, 100);

  // Dragging the position line reaches the main window: position 10 of the
  // cycle (the crank at 45 degrees) is current, solved, shown and redrawn.
  int Dibujos = 0;
  EnganchesVentana().DibujarDiagrama = [&Dibujos](int) { ++Dibujos; };
  int X = 0;
  ASSERT_TRUE(Diagrama().XLineaPosicion(10, X));
  Diagrama().SeleccionarPosicion(X);
  EXPECT_EQ(P.V->PosicionActual, 10);
  EXPECT_EQ(P.V->EditMotor->text(), QString::fromUtf8("45 °"));
  EXPECT_EQ(Dibujos, 1);
}

}  // namespace

namespace {

TEST(Diagramas, GridClicksReachTheCycleResultsTheBoardAndTheAnimation) {
  TPrograma P;
  P.CuatroBarras();
  P.GenerarCiclo();
  TPuntoExtremo* B = P.Punto(2);
  // The cycle results show B's position X (B is the third point of the
  // selection, after O2 and A).
  auto* Seleccion = Formularios().Obtener<TPanelExportar>(frmPanelExportar);
  auto* Ciclo = Formularios().Obtener<TPanelResultadosCiclo>(frmPanelResultadosCiclo);
  ASSERT_TRUE(Seleccion && Ciclo);
  ASSERT_EQ(Seleccion->Seleccion().Entidad(pagPuntos, 2), B);
  Seleccion->Seleccion().Establecer(pagPuntos, 2, 2, 2, true);
  P.V->AccionVisibilidadResultadosCiclo->setEnabled(true);
  P.V->AccionVisibilidadResultadosCiclo->trigger();
  ASSERT_TRUE(P.V->VisibleResultadosCiclo);
  ASSERT_EQ(Ciclo->Tabla(pagPuntos).NumeroColumnas(), 1);
  int Dibujos = 0;
  EnganchesVentana().DibujarCapas = [&Dibujos](int) { ++Dibujos; };

  // B's swatch in the diagram grid: the picker answers colour 5, which the
  // cycle table takes at once; the board redraws.
  TFormulariosGuionizados Guion;
  Guion.Esperar("TPanelColores", [](QDialog& D) {
    QTest::mouseClick(static_cast<TPanelColores&>(D).Boton(5), Qt::LeftButton);
  });
  ASSERT_EQ(Diagrama().Entidad(false, 2), B);
  P.Panel->GridMouseDown(false, 2, 0, 5, QPoint(40, 40));
  EXPECT_EQ(B->ColorCurva, 5);
  EXPECT_EQ(Ciclo->Tabla(pagPuntos).ColorColumna(0), 5);
  EXPECT_EQ(Dibujos, 1);

  // A component click lets a running animation go on, and leaves a stopped one stopped.
  P.V->EstadoAnimacion = 2;
  P.V->Temporizador->start();
  P.Panel->GridMouseDown(false, 1, 2, 40, {});
  EXPECT_TRUE(P.V->Temporizador->isActive());
  P.V->EstadoAnimacion = 0;
  P.Panel->GridMouseDown(false, 1, 2, 40, {});
  EXPECT_FALSE(P.V->Temporizador->isActive());
  EXPECT_EQ(Dibujos, 3);
}

TEST(Diagramas, ClosingTheMechanismEmptiesTheGridsAndTheXQuantity) {
  TPrograma P;
  P.CuatroBarras();
  P.V->SetVisibilidadDiagramas(true);
  ASSERT_FALSE(P.Panel->StaticTextEjeX->text().isEmpty());
  P.V->CerrarMecanismo();
  EXPECT_TRUE(Diagrama().Puntos().empty());
  EXPECT_TRUE(Diagrama().Eslabones().empty());
  EXPECT_EQ(Diagrama().DatosEjeX.Entidad, nullptr);
  EXPECT_EQ(P.Panel->GridPuntos->model()->rowCount(), 2);
  // The window keeps its state over the close; shown again, it is refreshed.
  EXPECT_TRUE(P.V->VisibleDiagramas);
  P.V->SetVisibilidadDiagramas(true);
  EXPECT_TRUE(P.Panel->StaticTextEjeX->text().isEmpty());
}

}  // namespace

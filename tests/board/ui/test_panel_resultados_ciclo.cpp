// The cycle results window: the lazy model over the page's table, the
// layout radios and "&Decimales", both exports through the dialog and
// message services, the close box, and the two header rows kept at the top
// of each page as its values scroll.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <algorithm>

#include "../../model/MecanismosPrueba.h"
#include "../LectorXLS.h"
#include "CarpetaTemporal.h"
#include "DialogosGuionizados.h"
#include "MensajesGuionizados.h"
#include "UnFormatoExportar.h"
#include "UnPanelResultadosCiclo.h"
#include "UnSeleccionResultados.h"

namespace {

// A and B "Posición" X over three positions, A blocked at the third.
struct TVentana {
  TMontaje M;
  TCuatroBarrasMontado F = M.CrearCuatroBarras();
  TSeleccionResultados S;
  TPanelResultadosCiclo P;
  TFormatoExportar Formato;
  int Cierres = 0, Sincronizados = 0;

  TVentana() {
    M.SetNumeroPosiciones(4);
    const double AX[] = {1.5, -12.25, 7}, BX[] = {0, 3.1416, 100};
    for (int i = 1; i <= 3; ++i) {
      F.A->SetPosicion(i, Vector(AX[i - 1], 0));
      F.B->SetPosicion(i, Vector(BX[i - 1], 0));
      F.A->MarcarResuelta(i, true, true, i == 3);
      F.B->MarcarResuelta(i, true, true, false);
    }
    S.AgregarPunto(F.A);
    S.AgregarPunto(F.B);
    S.Establecer(pagPuntos, 0, 2, 2, true);
    S.Establecer(pagPuntos, 1, 2, 2, true);
    P.ObtenerSeleccion = [this] { return &S; };
    P.ObtenerLongitudCiclo = [] { return 3; };
    P.PedirFormato = [this] { return &Formato; };
    P.AlCerrar = [this] { ++Cierres; };
    P.AlSincronizarSelector = [this](TPaginaResultados) { ++Sincronizados; };
    P.Inicializar();
    P.RellenarRejilla();
    P.show();
  }
  QString Celda(int Fila, int Columna) const {
    const auto* Modelo = P.Rejillas[pagPuntos]->model();
    return Modelo->data(Modelo->index(Fila, Columna)).toString();
  }
};

TEST(PanelResultadosCiclo, ModelShowsTheTableAndFollowsTheControls) {
  TVentana V;
  EXPECT_EQ(V.P.windowTitle(), "Resultados del Ciclo");
  const auto* Modelo = V.P.Rejillas[pagPuntos]->model();
  EXPECT_EQ(Modelo->rowCount(), 5);
  EXPECT_EQ(Modelo->columnCount(), 2);
  EXPECT_EQ(V.Celda(0, 1), "Punto B");
  EXPECT_EQ(V.Celda(1, 0), QString::fromUtf8("2Posición"));
  EXPECT_EQ(V.Celda(3, 0), "-12.2500");
  EXPECT_EQ(V.Celda(4, 0), "");
  EXPECT_TRUE(V.P.BotonExportarTXT->isEnabled());
  // The spin box is changed by its arrows only; a change refills and syncs.
  EXPECT_EQ(V.P.SpinEditDecimales->maximum(), 99);
  EXPECT_TRUE(V.P.SpinEditDecimales->findChild<QLineEdit*>()->isReadOnly());
  V.P.SpinEditDecimales->setValue(1);
  EXPECT_EQ(V.Celda(3, 0), "-12.3");  // -12.25 to one decimal, ties away from zero
  EXPECT_EQ(V.Sincronizados, 1);
  // "Por Entidad" with X and Y of both points: A.X, A.Y, B.X, B.Y.
  V.S.Establecer(pagPuntos, 0, 2, 3, true);
  V.S.Establecer(pagPuntos, 1, 2, 3, true);
  V.P.RadioPorEntidad->click();
  EXPECT_FALSE(V.P.PorVariable());
  EXPECT_EQ(V.Celda(0, 1), "Punto A");
  EXPECT_EQ(V.Celda(1, 1), QString::fromUtf8("3Posición"));
  V.P.grab().save(QString(KINETRA_IMAGENES) + "/panel_resultados_ciclo.png");
  // The links page has nothing selected: no export.
  V.P.Paginas->setCurrentIndex(1);
  EXPECT_FALSE(V.P.BotonExportarXLS->isEnabled());
  QCloseEvent Cierre;
  QCoreApplication::sendEvent(&V.P, &Cierre);
  EXPECT_EQ(V.Cierres, 1);
}

TEST(PanelResultadosCiclo, ExportsThroughTheDialogs) {
  TVentana V;
  TCarpetaTemporal Carpeta;
  const std::string Texto = Carpeta.Ruta("tabla.txt"), Hoja = Carpeta.Ruta("tabla.xls");
  Dialogos().Responder(TTipoDialogo::tdGuardar, Texto);
  V.Formato.SetSeparador(scPuntoYComa);
  QTest::mouseClick(V.P.BotonExportarTXT, Qt::LeftButton);
  ASSERT_FALSE(Dialogos().Recibidos().empty());
  EXPECT_EQ(Dialogos().Recibidos().back().Fichero.Titulo, "Exportar Resultados");
  EXPECT_EQ(Dialogos().Recibidos().back().Fichero.ExtensionDefecto, "txt");
  // Windows-1252: "ó" is one byte 0xF3.
  EXPECT_EQ(LeerBytes(Texto), "#Punto A;Punto B;\r\n#Posici\xF3n (X);Posici\xF3n (X);\r\n"
                         "1.5000;0.0000;\r\n-12.2500;3.1416;\r\n;100.0000;\r\n");
  Dialogos().Responder(TTipoDialogo::tdGuardar, Hoja);
  QTest::mouseClick(V.P.BotonExportarXLS, Qt::LeftButton);
  EXPECT_EQ(Dialogos().Recibidos().back().Fichero.ExtensionDefecto, "xls");
  const TLectorXLS L(LeerBytes(Hoja));
  EXPECT_EQ(L.Celdas().size(), 9u);
  EXPECT_FALSE(L.Celda(4, 0));
  // A cancelled format form opens no file dialog.
  V.P.PedirFormato = [] { return nullptr; };
  QTest::mouseClick(V.P.BotonExportarTXT, Qt::LeftButton);
  EXPECT_EQ(Dialogos().Recibidos().size(), 2u);
}

TEST(PanelResultadosCiclo, FailedSavesAreReported) {
  TVentana V;
  TCarpetaTemporal Carpeta;
  const std::string Falta = Carpeta.Ruta("no/tabla.txt");
  Dialogos().Responder(TTipoDialogo::tdGuardar, Falta);
  Mensajes().EsperarMensaje(TTipoMensaje::tmError,
                            "No se ha podido guardar el fichero \"" + Falta + "\".");
  V.P.ExportarTexto();
  EXPECT_TRUE(Carpeta.Entradas().empty());
  // A table longer than a sheet.
  V.P.ObtenerLongitudCiclo = [] { return 70000; };
  V.P.RellenarRejilla();
  Dialogos().Responder(TTipoDialogo::tdGuardar, Carpeta.Ruta("tabla.xls"));
  Mensajes().EsperarMensaje(TTipoMensaje::tmError, MensajeTablaNoCabe);
  V.P.ExportarXLS();
  EXPECT_TRUE(Carpeta.Entradas().empty());
}

// The part R of an image, in one format for comparing.
QImage Trozo(const QImage& Imagen, const QRect& R) {
  return Imagen.copy(R).convertToFormat(QImage::Format_RGB32);
}

// Every point's "Posición" X and Y, every link's "Posición" and "Velocidad",
// over a cycle of 3,600 positions, in a window as small as it goes: too
// small for either page.
TEST(PanelResultadosCiclo, TheHeaderRowsStayAtTheTopOfThePageAndScrollSidewaysWithTheValues) {
  constexpr int Longitud = 3600;
  TMontaje M;
  TCuatroBarrasMontado F = M.CrearCuatroBarras();
  M.SetNumeroPosiciones(Longitud + 1);
  for (int i = 1; i <= Longitud; ++i) {
    TMontaje::Motor(i, 0.5 + i * 0.0001, 10, 0);
    M.ResolverPosicion(i);
  }
  TSeleccionResultados S;
  for (TEntidad* E : {static_cast<TEntidad*>(F.O2), static_cast<TEntidad*>(F.A),
                      static_cast<TEntidad*>(F.B), static_cast<TEntidad*>(F.O4)})
    S.AgregarPunto(E);
  for (TEntidad* E : {static_cast<TEntidad*>(F.Manivela), static_cast<TEntidad*>(F.Acoplador),
                      static_cast<TEntidad*>(F.Balancin)})
    S.AgregarEslabon(E);
  for (int Fila = 0; Fila < 4; ++Fila) {
    S.Establecer(pagPuntos, Fila, 2, 2, true);
    S.Establecer(pagPuntos, Fila, 2, 3, true);
    if (Fila == 3) continue;
    S.Establecer(pagEslabones, Fila, 2, 0, true);
    S.Establecer(pagEslabones, Fila, 3, 0, true);
  }
  TPanelResultadosCiclo P;
  P.ObtenerSeleccion = [&S] { return &S; };
  P.ObtenerLongitudCiclo = [] { return Longitud; };
  P.Inicializar();
  P.RellenarRejilla();
  P.show();
  P.resize(300, 240);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&P));
  for (const TPaginaResultados Pagina : {pagPuntos, pagEslabones}) {
    SCOPED_TRACE(Pagina == pagPuntos ? "points" : "links");
    P.Paginas->setCurrentIndex(Pagina);
    // The widths the columns get at 4 decimals, and wider ones at 30, the
    // page rebuilt as it is shown.
    for (const int Decimales : {4, 30}) {
      SCOPED_TRACE(Decimales);
      P.SpinEditDecimales->setValue(Decimales);
      QCoreApplication::processEvents();
      QTableView* V = P.Rejillas[Pagina];
      const QAbstractItemModel& Modelo = *V->model();
      ASSERT_EQ(Modelo.rowCount(), Longitud + 2);
      ASSERT_EQ(Modelo.columnCount(), Pagina == pagPuntos ? 8 : 6);
      QScrollBar* Vertical = V->verticalScrollBar();
      QScrollBar* Horizontal = V->horizontalScrollBar();
      ASSERT_GT(Vertical->maximum(), 0);
      ASSERT_GT(Horizontal->maximum(), 0);
      // The page's visible area, in the grid's coordinates, and the header
      // rows' strip at its top; the header rows as the grid paints them itself,
      // unscrolled, on its viewport.
      const QRect Vista = V->viewport()->geometry();
      const QRect Cabecera(Vista.topLeft(), QSize(Vista.width(), 2 * P.AltoFilas(Pagina)));
      const QPoint Origen = Vista.topLeft();
      ASSERT_LT(Cabecera.height(), Vista.height() / 2);
      const QImage Propias = V->viewport()->grab().toImage();
      // The strip is the header colour behind the names and titles.
      int Fondo = 0;
      for (int y = 0; y < Cabecera.height(); ++y)
        for (int x = 0; x < Cabecera.width(); ++x)
          Fondo += (Propias.pixel(x, y) & 0xFFFFFF) == 0xF0F0F0;
      EXPECT_GT(Fondo, Cabecera.width() * Cabecera.height() / 2);
      EXPECT_TRUE(Trozo(V->grab().toImage(), Cabecera) ==
                  Trozo(Propias, Cabecera.translated(-Origen)))
          << "not painted as the grid paints them";

      // Down to the last position: the header rows where they were.
      Vertical->setValue(Vertical->maximum());
      const QRect Ultima = V->visualRect(Modelo.index(Longitud + 1, 1));
      EXPECT_TRUE(V->viewport()->rect().contains(Ultima));
      const QImage Abajo = V->grab().toImage();
      EXPECT_TRUE(Trozo(Abajo, Cabecera) == Trozo(Propias, Cabecera.translated(-Origen)))
          << "the header rows scrolled away";
      // The last value is painted below them.
      const QRect Valor = Ultima.translated(Origen);
      EXPECT_GE(Valor.top(), Cabecera.bottom());
      bool Texto = false;
      for (int y = Valor.top(); y < Valor.bottom(); ++y)
        for (int x = Valor.left(); x < Valor.right(); ++x)
          Texto |= (Abajo.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
      EXPECT_TRUE(Texto) << "the last value is not painted";

      // One column to the right: the second column's header, as the grid
      // painted it unscrolled, now stands above its values at the left edge.
      const int X1 = V->columnViewportPosition(1);
      const QRect Antes(X1, 0, std::min(V->columnWidth(1), Vista.width() - X1), Cabecera.height());
      ASSERT_GT(Antes.width(), 0);
      Horizontal->setValue(
          V->horizontalScrollMode() == QAbstractItemView::ScrollPerItem ? 1 : V->columnWidth(0));
      ASSERT_EQ(V->columnViewportPosition(1), 0);
      const QImage Derecha = V->grab().toImage();
      const QRect Despues = Antes.translated(Origen + QPoint(-X1, 0));
      EXPECT_TRUE(Trozo(Derecha, Despues) == Trozo(Propias, Antes)) << "not the column's header";
      // And the first column's header is gone with its values.
      EXPECT_FALSE(Trozo(Derecha, Despues) == Trozo(Propias, Despues.translated(-Origen)))
          << "the header rows stayed";
      Derecha.save(QString(KINETRA_IMAGENES) + "/panel_resultados_ciclo_final_" +
                   QString::number(Pagina) + "_" + QString::number(Decimales) + ".png");
      Vertical->setValue(0);
      Horizontal->setValue(0);
    }
  }
}

}  // namespace

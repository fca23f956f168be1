// The cycle results window: the lazy model over the page's table, the
// layout radios and "&Decimales", both exports through the dialog and
// message services, and the close box.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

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

}  // namespace

// The diagram configuration window over the program's diagram: its grids
// take the diagram's rows and the widths of the result columns, a click on a
// component picks the Y quantity and ticks it, silver cells only pick, the
// swatch opens the colour picker at the pointer, the ellipse switches the
// curve's marks, "..." edits the X quantity in the selector, and the close
// box asks the main window.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "../../model/MecanismosPrueba.h"
#include "FormulariosGuionizados.h"
#include "UnPanelColores.h"
#include "UnPanelDiagramas.h"
#include "UnPanelSelectorCompVarEntidad.h"
#include "UnTDiagrama.h"

namespace {

constexpr int Lado = 16;

// Four-bar points A and B and links crank and coupler in the diagram's
// lists, the window over them with counting hooks. The lists are emptied
// before the entities go.
struct TVentana {
  TMontaje M;
  TCuatroBarrasMontado F = M.CrearCuatroBarras();
  TPanelDiagramas P;
  int Cambios = 0, Cierres = 0, Pausas = 0, Reanudaciones = 0, Encuadres = 0;
  std::vector<std::string> Orden;

  TVentana() {
    TDiagrama& D = Diagrama();
    D.AgregarPunto(F.A);
    D.AgregarPunto(F.B);
    D.AgregarEslabon(F.Manivela);
    D.AgregarEslabon(F.Acoplador);
    D.Inicializar();
    P.AlCambiar = [this] {
      ++Cambios;
      Orden.push_back("Cambio");
    };
    P.Redibujar = [this] { Orden.push_back("Redibujar"); };
    P.AlCerrar = [this] { ++Cierres; };
    P.PausarAnimacion = [this] {
      ++Pausas;
      Orden.push_back("Pausa");
    };
    P.ReanudarAnimacion = [this] {
      ++Reanudaciones;
      Orden.push_back("Reanudacion");
    };
    P.PulsarEncuadre = [this] {
      ++Encuadres;
      Orden.push_back("Encuadre");
    };
    P.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&P));
  }
  ~TVentana() {
    TDiagrama& D = Diagrama();
    for (TEntidad* E : {static_cast<TEntidad*>(F.A), static_cast<TEntidad*>(F.B)}) D.EliminarPunto(E);
    for (TEntidad* E : {static_cast<TEntidad*>(F.Manivela), static_cast<TEntidad*>(F.Acoplador)})
      D.EliminarEslabon(E);
    D.Inicializar();
    D.DatosEjeX.Entidad = nullptr;  // the crank goes with the mechanism
  }

  // A left press X pixels into the cell of a grid, through the view.
  void Pulsar(bool DeEslabones, int Fila, int Columna, int X) {
    if (P.PaginaEslabones() != DeEslabones) P.Paginas->setCurrentIndex(DeEslabones ? 1 : 0);
    QTableView* G = P.Grid(DeEslabones);
    const QRect Celda = G->visualRect(G->model()->index(Fila, Columna));
    QTest::mouseClick(G->viewport(), Qt::LeftButton, {}, QPoint(Celda.left() + X, Celda.top() + Lado / 2));
  }
};

TEST(PanelDiagramas, GridsHaveTheRowsAndColumnsOfTheResults) {
  TVentana V;
  EXPECT_EQ(V.P.windowTitle(), QString::fromUtf8("Configuración del Diagrama"));
  EXPECT_EQ(V.P.BotonEjeX->text(), "...");
  ASSERT_EQ(V.P.GridPuntos->model()->columnCount(), 9);
  ASSERT_EQ(V.P.GridEslabones->model()->columnCount(), 11);
  // The header row and one row per entity.
  EXPECT_EQ(V.P.GridPuntos->model()->rowCount(), 3);
  EXPECT_EQ(V.P.GridEslabones->model()->rowCount(), 3);
  EXPECT_EQ(V.P.GridPuntos->rowHeight(1), Lado);
  // Widths in component images: name 112 pixels, vectors 4, link scalars 1,
  // link joint forces 5.
  struct TAncho {
    bool Eslabones;
    int Columna, Ancho;
  };
  for (const TAncho& a : {TAncho{false, 0, 112}, TAncho{false, 1, 64}, TAncho{false, 8, 64},
                          TAncho{true, 0, 112}, TAncho{true, 1, 64}, TAncho{true, 2, 16},
                          TAncho{true, 4, 16}, TAncho{true, 5, 80}, TAncho{true, 6, 80},
                          TAncho{true, 7, 64}, TAncho{true, 8, 16}, TAncho{true, 9, 64},
                          TAncho{true, 10, 16}})
    EXPECT_EQ(V.P.Grid(a.Eslabones)->columnWidth(a.Columna), a.Ancho)
        << a.Eslabones << " " << a.Columna;
  // Rows come and go with the diagram's lists.
  Diagrama().EliminarPunto(V.F.A);
  EXPECT_EQ(V.P.GridPuntos->model()->rowCount(), 2);
  Diagrama().EliminarPunto(V.F.B);
  EXPECT_EQ(V.P.GridPuntos->model()->rowCount(), 2);  // at least one row
  Diagrama().AgregarPunto(V.F.A);
  Diagrama().AgregarPunto(V.F.B);
  EXPECT_EQ(V.P.GridPuntos->model()->rowCount(), 3);
}

TEST(PanelDiagramas, ComponentClickPicksTheYQuantityAndTicksIt) {
  TVentana V;
  const TEjeDiagrama& Y = Diagrama().Ejes[1];
  // "Velocidad" of Punto A (row 1), its third image: component X.
  V.Pulsar(false, 1, 3, 2 * Lado + 5);
  EXPECT_FALSE(Y.DeEslabones);
  EXPECT_EQ(Y.Variable, 3);
  EXPECT_EQ(Y.Componente, 2);
  EXPECT_EQ(V.F.A->GetComponentesDiagrama(3), 1u << 2);
  EXPECT_FALSE(Diagrama().DiagramaVacio());
  // The animation waits while the click frames, then the result panels
  // follow and the board redraws.
  EXPECT_EQ(V.Orden, (std::vector<std::string>{"Pausa", "Reanudacion", "Cambio", "Redibujar"}));
  // Again: the curve goes, the axis stays.
  V.Pulsar(false, 1, 3, 2 * Lado + 12);
  EXPECT_EQ(V.F.A->GetComponentesDiagrama(3), 0u);
  EXPECT_EQ(Y.Variable, 3);
  EXPECT_EQ(Y.Componente, 2);
  EXPECT_TRUE(Diagrama().DiagramaVacio());
  EXPECT_EQ(V.Cambios, 2);
  // On the links page, the crank's angular velocity (a scalar column).
  V.Pulsar(true, 1, 3, 9);
  EXPECT_TRUE(Y.DeEslabones);
  EXPECT_EQ(Y.Variable, 3);
  EXPECT_EQ(Y.Componente, 0);
  EXPECT_EQ(V.F.Manivela->GetComponentesDiagrama(3), 1u);
}

TEST(PanelDiagramas, SilverCellChangesTheAxisButTicksNothing) {
  TVentana V;
  // "F.Enlace" applies to supports only: for the end point A it is silver.
  V.Pulsar(false, 1, 7, 5);
  const TEjeDiagrama& Y = Diagrama().Ejes[1];
  EXPECT_FALSE(Y.DeEslabones);
  EXPECT_EQ(Y.Variable, 7);
  EXPECT_EQ(Y.Componente, 0);
  EXPECT_EQ(V.F.A->GetComponentesDiagrama(7), 0u);
  // The header row picks the axis too, on no entity.
  V.Pulsar(false, 0, 4, Lado + 3);
  EXPECT_EQ(Y.Variable, 4);
  EXPECT_EQ(Y.Componente, 1);
  EXPECT_EQ(V.F.A->GetComponentesDiagrama(4), 0u);
  EXPECT_EQ(V.F.B->GetComponentesDiagrama(4), 0u);
}

TEST(PanelDiagramas, SwatchOpensThePickerAtTheMouseAndEllipseSwitchesMarks) {
  TVentana V;
  TFormulariosGuionizados Guion;
  QTableView* G = V.P.GridPuntos;
  const QRect Celda = G->visualRect(G->model()->index(2, 0));
  const QPoint Global = G->viewport()->mapToGlobal(QPoint(Celda.left() + 6, Celda.top() + Lado / 2));
  Guion.Esperar("TPanelColores", [Global](QDialog& D) {
    auto& C = static_cast<TPanelColores&>(D);
    EXPECT_EQ(C.pos(), Global);
    QTest::mouseClick(C.Boton(5), Qt::LeftButton);
  });
  TPanelColores Colores;
  V.P.ObtenerPanelColores = [&Colores] { return &Colores; };
  V.Pulsar(false, 2, 0, 6);
  EXPECT_EQ(V.F.B->ColorCurva, 5);
  EXPECT_EQ(V.Cambios, 1);
  // Esc in the picker keeps the colour.
  Guion.Esperar("TPanelColores", QDialog::Rejected);
  V.Pulsar(false, 2, 0, 6);
  EXPECT_EQ(V.F.B->ColorCurva, 5);
  // The ellipse at the name cell's right end switches the point marks.
  const bool Antes = V.F.A->MarcarCurva;
  V.Pulsar(false, 1, 0, 112 - 6);
  EXPECT_EQ(V.F.A->MarcarCurva, !Antes);
  V.Pulsar(false, 1, 0, 112 - 6);
  EXPECT_EQ(V.F.A->MarcarCurva, Antes);
  // Between the two nothing happens to the entity.
  V.Pulsar(false, 1, 0, 50);
  EXPECT_EQ(V.F.A->MarcarCurva, Antes);
  EXPECT_EQ(V.Pausas, 0);
}

TEST(PanelDiagramas, XQuantityShownAndEditedInTheSelector) {
  TVentana V;
  V.P.ActualizarPanel();
  // The driving link's position, after Inicializar.
  EXPECT_EQ(V.P.StaticTextEjeX->text(), QString::fromUtf8("Barra 2 - Posición ( Módulo )"));
  TFormulariosGuionizados Guion;
  TPanelSelectorCompVarEntidad Selector;
  V.P.ObtenerSelector = [&Selector] { return &Selector; };
  Guion.Esperar("PanelSelectorCompVarEntidad", [&](QDialog& D) {
    EXPECT_EQ(&D, &Selector);
    EXPECT_EQ(Selector.Selector().GetDatosEditados(), &Diagrama().DatosEjeX);
    V.Orden.push_back("Selector");
    // The user takes Punto B's velocity, component Y.
    Diagrama().DatosEjeX = TDatosFuncion{V.F.B, catCinematica, 1, compY};
    Selector.Selector().EditarDatosFuncion(nullptr);
    D.reject();
  });
  QTest::mouseClick(V.P.BotonEjeX, Qt::LeftButton);
  EXPECT_EQ(V.Orden, (std::vector<std::string>{"Selector", "Encuadre"}));
  EXPECT_EQ(V.P.StaticTextEjeX->text(), QString::fromUtf8("Punto B - Velocidad ( Y )"));
}

TEST(PanelDiagramas, CloseBoxAsksTheMainWindowAndCellsPaint) {
  TVentana V;
  V.F.A->SetComponentesDiagrama(2, 0b0101);
  V.F.B->SetComponentesDiagrama(2, 0b0100);
  V.F.A->ColorCurva = colorRed;
  TEjeDiagrama& Y = Diagrama().Ejes[1];
  Y.DeEslabones = false;
  Y.Variable = 2;
  Y.Componente = 2;
  V.P.ActualizarPanel();
  V.P.resize(720, 140);
  QCoreApplication::processEvents();
  EXPECT_TRUE(V.P.grab().save(QString(KINETRA_IMAGENES) + "/panel_diagramas.png"));
  const QImage I = V.P.GridPuntos->viewport()->grab().toImage();
  auto Celda = [&](int Fila, int Columna) {
    return V.P.GridPuntos->visualRect(V.P.GridPuntos->model()->index(Fila, Columna));
  };
  // Silver: "F.Enlace" of an end point; white: its "Posición" away from the images.
  const QRect Plata = Celda(1, 7);
  EXPECT_EQ(I.pixelColor(Plata.left() + 3 * Lado + 8, Plata.top() + 8), QColor(0xC0, 0xC0, 0xC0));
  const QRect Blanca = Celda(1, 2);
  EXPECT_EQ(I.pixelColor(Blanca.left() + Lado + 8, Blanca.top() + 8), QColor(0xFF, 0xFF, 0xFF));
  // The name cell on the info background; the swatch in the curve colour.
  const QRect Nombre = Celda(1, 0);
  EXPECT_EQ(I.pixelColor(Nombre.left() + 8, Nombre.top() + 8), QColor(0xFF, 0x00, 0x00));
  EXPECT_EQ(I.pixelColor(Nombre.left() + 92, Nombre.top() + 8), QColor(0xFF, 0xFF, 0xE1));
  // Ticked components carry an image; unticked slots stay white.
  auto Pintados = [&](const QRect& R, int Imagen) {
    int n = 0;
    for (int y = R.top(); y < R.top() + Lado; ++y)
      for (int x = R.left() + Imagen * Lado; x < R.left() + (Imagen + 1) * Lado; ++x)
        n += I.pixelColor(x, y) != QColor(0xFF, 0xFF, 0xFF);
    return n;
  };
  EXPECT_GT(Pintados(Blanca, 0), 8);
  EXPECT_LT(Pintados(Blanca, 1), 20);  // the grid line at most
  // The highlighted image (the Y axis's component) differs from a tick.
  EXPECT_GT(Pintados(Blanca, 2), Pintados(Blanca, 0));
  // The links page: the joint columns name the entity across the joint.
  V.F.Acoplador->SetComponentesDiagrama(5, 0b0001);
  V.P.Paginas->setCurrentIndex(1);
  QCoreApplication::processEvents();
  EXPECT_TRUE(V.P.grab().save(QString(KINETRA_IMAGENES) + "/panel_diagramas_eslabones.png"));
  QCloseEvent Cierre;
  QCoreApplication::sendEvent(&V.P, &Cierre);
  EXPECT_EQ(V.Cierres, 1);
}

TEST(PanelDiagramas, ComponentImagesAreDrawn) {
  for (int k : {TPanelDiagramas::ImagenComponente, TPanelDiagramas::ImagenEjeY}) {
    const QPixmap P = TPanelDiagramas::ImagenComponenteDiagrama(k);
    ASSERT_EQ(P.size(), QSize(16, 16)) << k;
    const QImage I = P.toImage();
    int Opacos = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) Opacos += qAlpha(I.pixel(x, y)) > 0;
    EXPECT_GT(Opacos, 16) << k;
  }
  EXPECT_TRUE(TPanelDiagramas::ImagenComponenteDiagrama(0).isNull());
  EXPECT_NE(TPanelDiagramas::ImagenComponenteDiagrama(2).toImage(),
            TPanelDiagramas::ImagenComponenteDiagrama(3).toImage());
}

}  // namespace

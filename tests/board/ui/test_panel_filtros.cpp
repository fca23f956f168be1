// The layers window over its model, offscreen: tabs and trees, the state
// icons under the mouse, the buttons, the options column with the colour
// picker, the pick menu, bulk changes, and a picture of the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QTreeWidgetItemIterator>
#include <QToolBar>
#include <string>
#include <vector>

#include "../MundoCapas.h"
#include "FormulariosGuionizados.h"
#include "UnArbolCapas.h"
#include "UnPanelColores.h"
#include "UnPanelFiltrosGraficos.h"
#include "UnTForma.h"

namespace {

// The window shown offscreen, its model hearing the world's factories.
struct TVentana {
  // Declared before W on purpose: members are built in declaration order and W's initializer takes
  // P.Modelo(), so the panel and its model must exist first, and W is destroyed before the panel
  // it reports to.
  TPanelFiltrosGraficos P;
  // The world whose builders (Fixture, CuatroBarras) and tree edits reach the panel through its
  // model; the tests read the resulting nodes back from P's trees.
  TMundoCapas W{&P.Modelo()};

  // Shown at 340 by 560 and waited on until exposed, so visualRect, viewport sizes and synthetic
  // mouse clicks all work on real, laid-out geometry.
  TVentana() {
    P.resize(340, 560);
    P.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&P));
  }

  // The layer's tree brought to the front, the node scrolled into view.
  TArbolCapas& Arbol(QTreeWidgetItem* Item, TCapaGrafica Capa) {
    // The tree is picked by the tab index SolapaCapa gives for the layer; its page is shown first
    // because rectangles in a hidden tree do not match anything clickable.
    P.MostrarPagina(SolapaCapa(Capa));
    TArbolCapas& A = *P.Arboles[static_cast<std::size_t>(SolapaCapa(Capa))];
    // processEvents after scrolling lets the view finish its layout, so rectangles taken right
    // after this return match what is on screen.
    A.scrollToItem(Item);
    QApplication::processEvents();
    return A;
  }
  // W.Fila gives the entity's row under the layer, or a negative number when the layer does not
  // list it, which becomes nullptr. The child is taken at that same row, so this relies on the
  // tree keeping the model's order.
  QTreeWidgetItem* Nodo(TCapaGrafica Capa, const TEntidad* E) {
    const int i = W.Fila(Capa, E);
    return i < 0 ? nullptr : P.ObtenerNodoCapa(Capa)->child(i);
  }
  // Clicks: on the state icon, on the caption, on an options cell.
  void PulsarEstado(TCapaGrafica Capa, QTreeWidgetItem* Item) {
    TArbolCapas& A = Arbol(Item, Capa);
    QTest::mouseClick(A.viewport(), Qt::LeftButton, {}, A.RectanguloEstado(Item).center());
  }
  // The point is in viewport coordinates, ready for clicks on A.viewport() or for mapToGlobal when
  // a picker's position is checked.
  QPoint Celda(TCapaGrafica Capa, QTreeWidgetItem* Item, int Columna) {
    TArbolCapas& A = Arbol(Item, Capa);
    return A.visualRect(A.indexFromItem(Item, Columna)).center();
  }
  void PulsarCelda(TCapaGrafica Capa, QTreeWidgetItem* Item, int Columna) {
    TArbolCapas& A = Arbol(Item, Capa);
    QTest::mouseClick(A.viewport(), Qt::LeftButton, {}, Celda(Capa, Item, Columna));
  }
  // Right button, 20 px right of the caption's centre: it makes the node current without toggling
  // anything, so the tool bar buttons can be read afterwards.
  void Seleccionar(TCapaGrafica Capa, QTreeWidgetItem* Item) {
    TArbolCapas& A = Arbol(Item, Capa);
    QTest::mouseClick(A.viewport(), Qt::RightButton, {},
                      A.visualRect(A.indexFromItem(Item)).center() + QPoint(20, 0));
  }
  // Captions in column 0 of the layer node's children, in tree order, which is how the tests check
  // both membership and ordering.
  std::vector<std::string> Hijos(TCapaGrafica Capa) const {
    std::vector<std::string> r;
    QTreeWidgetItem* N = P.ObtenerNodoCapa(Capa);
    for (int i = 0; i < N->childCount(); ++i) r.push_back(N->child(i)->text(0).toStdString());
    return r;
  }
};

// RolEstado on the title column holds the switch state: 1 means shown, 2 hidden and 0 a node with
// no switch, as the checks below use it.
int Estado(const QTreeWidgetItem* Item) {
  return Item->data(ColumnaTitulo, RolEstado).toInt();
}

}  // namespace

// Not shown on screen: only titles, flags, tabs and roots are read, so no exposure wait is needed.
TEST(PanelFiltrosGraficos, WindowTabsAndTrees) {
  TPanelFiltrosGraficos P;
  EXPECT_EQ(P.windowTitle(), QString("Filtros Gráficos"));
  EXPECT_EQ(P.minimumSize(), QSize(169, 120));
  EXPECT_FALSE(P.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(P.windowFlags().testFlag(Qt::Tool));
  const std::vector<QString> Titulos = {"&Geometría", "&Varios",   "&Cinemática", "&Dinámica",
                                        "C&urvas",    "Síntesis", "Polígonos"};
  ASSERT_EQ(P.PanelSolapasCapas->count(), 7);
  for (int s = 0; s < 7; ++s) {
    EXPECT_EQ(P.PanelSolapasCapas->tabText(s), Titulos[static_cast<std::size_t>(s)]);
    // Only the first four tabs are offered from the start; the other three stay hidden until the
    // model offers them.
    EXPECT_EQ(P.PanelSolapasCapas->isTabVisible(s), s < 4) << s;
  }
  EXPECT_EQ(P.Arboles[0]->objectName(), QString("ArbolCapasGeometria"));
  EXPECT_EQ(P.Solapas[6]->objectName(), QString("SolapaPoligonos"));
  const std::vector<QString> Raices = {"Elementos Fijos", "Eslabones", "Formas", "Puntos",
                                       "Elementos Dinámicos"};
  ASSERT_EQ(P.Arboles[0]->topLevelItemCount(), 5);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(P.Arboles[0]->topLevelItem(i)->text(0), Raices[static_cast<std::size_t>(i)]);
  // The six buttons in the tool bar.
  for (QToolButton* B : {P.BotonSubirPrimero, P.BotonSubirUno, P.BotonBajarUno, P.BotonBajarUltimo,
                         P.BotonOcultarTodos, P.BotonMostrarTodos})
    EXPECT_EQ(B->parent(), P.BarraBotones);
  // State icons: 1 shown, 2 hidden, from the reset.
  EXPECT_EQ(Estado(P.ObtenerNodoCapa(cgEslabones)), 1);
  // Eslabones starts shown and Formas hidden, so both state values are checked right after the
  // reset.
  EXPECT_EQ(Estado(P.ObtenerNodoCapa(cgFormas)), 2);
  // Every grouping layer is open, and stays open.
  for (TCapaGrafica C : CapasAgrupadoras) EXPECT_TRUE(P.ObtenerNodoCapa(C)->isExpanded()) << C;
  // A grouping layer reopens as soon as it is collapsed, so it still reads as expanded.
  P.Arboles[solapaCinematica]->collapseItem(P.ObtenerNodoCapa(cgAceleraciones));
  EXPECT_TRUE(P.ObtenerNodoCapa(cgAceleraciones)->isExpanded());
  // A layer that lists entities may close.
  P.Arboles[solapaCinematica]->collapseItem(P.ObtenerNodoCapa(cgVelocidades));
  EXPECT_FALSE(P.ObtenerNodoCapa(cgVelocidades)->isExpanded());
  // Offered tabs follow the model.
  P.Modelo().OfrecerSolapa(solapaCurvas, true);
  EXPECT_TRUE(P.PanelSolapasCapas->isTabVisible(solapaCurvas));
}

TEST(PanelFiltrosGraficos, NodesOfTheFixture) {
  TVentana V;
  V.W.Fixture();
  EXPECT_EQ(V.Hijos(cgEslabones), (std::vector<std::string>{"Eslabón Fijo", "Barra 2", "Barra 3",
                                                            "Barra 4", "Barra 5", "Barra 6"}));
  EXPECT_EQ(V.Hijos(cgPuntos), (std::vector<std::string>{"Apoyo O2", "Punto A", "Punto B",
                                                         "Apoyo O4", "Punto C", "Apoyo O6"}));
  EXPECT_EQ(V.Hijos(cgCDGs)[1], "Punto A (Barra 3)");
  // Child 0 of Eslabones is the frame link: no icon and state 2, while the next link has an icon.
  QTreeWidgetItem* Marco = V.P.ObtenerNodoCapa(cgEslabones)->child(0);
  EXPECT_TRUE(Marco->icon(0).isNull());
  EXPECT_EQ(Estado(Marco), 2);
  EXPECT_FALSE(V.P.ObtenerNodoCapa(cgEslabones)->child(1)->icon(0).isNull());
  // Polygon nodes keep no switch.
  EXPECT_EQ(Estado(V.Nodo(cgImagenesVelocidadesPuntos, V.W.F.A)), 0);
  // The dyad goes: its nodes go.
  V.W.M->Arbol.Eliminar(V.W.D.Diada->GetNodo());
  EXPECT_EQ(V.Hijos(cgEslabones),
            (std::vector<std::string>{"Eslabón Fijo", "Barra 2", "Barra 3", "Barra 4"}));
}

TEST(PanelFiltrosGraficos, OnlyALeftClickOnTheStateIconToggles) {
  TVentana V;
  V.W.CuatroBarras();
  QTreeWidgetItem* vA = V.Nodo(cgVelocidades, V.W.F.A);
  ASSERT_NE(vA, nullptr);
  ASSERT_EQ(vA->text(0), QString("v (A)"));
  // Reset so that only the two toggles below are counted; the later check of 2 means one redraw
  // for each click.
  V.W.Redibujados = 0;
  V.PulsarEstado(cgVelocidades, vA);
  EXPECT_FALSE(V.W.F.A->GetVisibleEnCapa(1));
  EXPECT_EQ(Estado(vA), 2);
  V.PulsarEstado(cgVelocidades, vA);
  EXPECT_TRUE(V.W.F.A->GetVisibleEnCapa(1));
  EXPECT_EQ(Estado(vA), 1);
  EXPECT_EQ(V.W.Redibujados, 2);
  // A click on the caption or with the right button selects, and toggles nothing.
  TArbolCapas& A = V.Arbol(vA, cgVelocidades);
  // A left click on the caption and a right click on the icon: the entity's flag is unchanged
  // afterwards and the node is current.
  QTest::mouseClick(A.viewport(), Qt::LeftButton, {}, A.visualRect(A.indexFromItem(vA)).center());
  QTest::mouseClick(A.viewport(), Qt::RightButton, {}, A.RectanguloEstado(vA).center());
  EXPECT_TRUE(V.W.F.A->GetVisibleEnCapa(1));
  EXPECT_EQ(A.currentItem(), vA);
  // A click on no node clears the selection (below the rows, once the
  // entity layers are closed).
  for (QTreeWidgetItemIterator i(&A); *i; ++i)
    if ((*i)->data(ColumnaTitulo, RolCapa).toInt() >= 0) (*i)->setExpanded(false);
  QApplication::processEvents();
  QTest::mouseClick(A.viewport(), Qt::LeftButton, {}, QPoint(5, A.viewport()->height() - 3));
  EXPECT_EQ(A.currentItem(), nullptr);
  EXPECT_TRUE(A.selectedItems().isEmpty());
  // A layer node toggles the layer.
  QTreeWidgetItem* Capa = V.P.ObtenerNodoCapa(cgVelocidades);
  // Velocities starts hidden here, since one click on the layer's icon leaves it visible with
  // state 1.
  V.PulsarEstado(cgVelocidades, Capa);
  EXPECT_TRUE(V.P.Modelo().ObtenerVisibilidadCapa(cgVelocidades));
  EXPECT_EQ(Estado(Capa), 1);
}

TEST(PanelFiltrosGraficos, ButtonsFollowTheSelection) {
  TVentana V;
  V.W.CuatroBarras();
  TPanelFiltrosGraficos& P = V.P;
  // Enable flags as a six-character string, in order: to first, up one, down one, to last, hide
  // all, show all.
  auto Botones = [&P] {
    std::string r;
    for (QToolButton* B : {P.BotonSubirPrimero, P.BotonSubirUno, P.BotonBajarUno,
                           P.BotonBajarUltimo, P.BotonOcultarTodos, P.BotonMostrarTodos})
      r += B->isEnabled() ? '1' : '0';
    return r;
  };
  EXPECT_EQ(Botones(), "000000");
  V.Seleccionar(cgPuntos, V.Nodo(cgPuntos, V.W.F.B));
  // Punto B is third of four points, so it can move both up and down; hide all and show all stay
  // off for an entity node.
  EXPECT_EQ(Botones(), "111100");
  V.W.Redibujados = 0;
  // Punto B jumps ahead of Apoyo O2 with a single redraw, and stays selected now that it is first,
  // so only the down buttons remain enabled.
  QTest::mouseClick(P.BotonSubirPrimero, Qt::LeftButton);
  EXPECT_EQ(V.Hijos(cgPuntos),
            (std::vector<std::string>{"Punto B", "Apoyo O2", "Punto A", "Apoyo O4"}));
  EXPECT_EQ(V.W.Redibujados, 1);
  // The moved node stays selected, now first.
  EXPECT_EQ(V.P.NodoSeleccionado()->text(0), QString("Punto B"));
  EXPECT_EQ(Botones(), "001100");
  // The frame link and the link after it.
  V.Seleccionar(cgEslabones, P.ObtenerNodoCapa(cgEslabones)->child(0));
  EXPECT_EQ(Botones(), "000000");
  V.Seleccionar(cgEslabones, V.Nodo(cgEslabones, V.W.F.Manivela));
  EXPECT_EQ(Botones(), "001100");
  // A layer node with children offers hide and show all; one without, nothing.
  V.Seleccionar(cgVelocidades, P.ObtenerNodoCapa(cgVelocidades));
  EXPECT_EQ(Botones(), "000011");
  QTest::mouseClick(P.BotonOcultarTodos, Qt::LeftButton);
  EXPECT_FALSE(V.W.F.A->GetVisibleEnCapa(1));
  EXPECT_EQ(Estado(V.Nodo(cgVelocidades, V.W.F.B)), 2);
  QTest::mouseClick(P.BotonMostrarTodos, Qt::LeftButton);
  EXPECT_TRUE(V.W.F.B->GetVisibleEnCapa(1));
  V.Seleccionar(cgElementosDinamicos, P.ObtenerNodoCapa(cgElementosDinamicos));
  EXPECT_EQ(Botones(), "000000");
}

TEST(PanelFiltrosGraficos, ColourCellOpensThePickerAtTheMouse) {
  TVentana V;
  // Scripts the modal picker: each Esperar answers the next "PanelColores" dialog shown, either by
  // running a callback or by closing it with a result.
  TFormulariosGuionizados Guion;
  QTreeWidgetItem* Capa = V.P.ObtenerNodoCapa(cgVelocidades);
  TArbolCapas& A = V.Arbol(Capa, cgVelocidades);
  // The picker must open with its top-left corner at the clicked cell's centre in screen
  // coordinates, and it starts on the layer's current colour, 1.
  const QPoint Global = A.viewport()->mapToGlobal(V.Celda(cgVelocidades, Capa, ColumnaColor));
  Guion.Esperar("PanelColores", [Global](QDialog& D) {
    auto& C = static_cast<TPanelColores&>(D);
    EXPECT_EQ(C.pos(), Global);
    EXPECT_EQ(C.ColorSeleccionado(), 1);
    QTest::mouseClick(C.Boton(24), Qt::LeftButton);
  });
  V.W.Redibujados = 0;
  V.PulsarCelda(cgVelocidades, Capa, ColumnaColor);
  EXPECT_EQ(V.P.Modelo().ObtenerColorCapa(cgVelocidades), 24);
  EXPECT_EQ(V.W.Redibujados, 1);
  // Closed without a choice: nothing changes.
  Guion.Esperar("PanelColores", QDialog::Rejected);
  V.PulsarCelda(cgVelocidades, Capa, ColumnaColor);
  EXPECT_EQ(V.P.Modelo().ObtenerColorCapa(cgVelocidades), 24);
  EXPECT_EQ(V.W.Redibujados, 1);
  // Grouping layers and the legends' sub-layers have no cell: no picker opens.
  V.PulsarCelda(cgAceleraciones, V.P.ObtenerNodoCapa(cgAceleraciones), ColumnaColor);
  V.PulsarCelda(cgLeyendasPuntos, V.P.ObtenerNodoCapa(cgLeyendasPuntos), ColumnaColor);
  // Only the two pickers scripted above were shown; the clicks on the grouping layer and on the
  // legends' sub-layer opened none.
  EXPECT_EQ(Guion.Mostrados().size(), 2u);
}

TEST(PanelFiltrosGraficos, ShapeCells) {
  TVentana V;
  V.W.CuatroBarras();
  TForma& F = V.W.F.Manivela->GetForma();
  QTreeWidgetItem* N = V.Nodo(cgFormas, V.W.F.Manivela);
  ASSERT_TRUE(F.ColorComun);
  // Each click on the common-colour cell flips ColorComun, so two clicks bring it back to true.
  V.PulsarCelda(cgFormas, N, ColumnaColorComun);
  EXPECT_FALSE(F.ColorComun);
  V.PulsarCelda(cgFormas, N, ColumnaColorComun);
  EXPECT_TRUE(F.ColorComun);
  std::vector<int> Vistas;
  // Three clicks on the transparency cell are recorded after each one and read 0, 1, 2, so each
  // click moves the value on by one.
  for (int k = 0; k < 3; ++k) {
    V.PulsarCelda(cgFormas, N, ColumnaTransparencia);
    Vistas.push_back(F.Transparencia);
  }
  EXPECT_EQ(Vistas, (std::vector<int>{0, 1, 2}));
  TFormulariosGuionizados Guion;
  // The shape's picker opens on the shape's own colour, yellow, and button 3 becomes ColorPropio.
  Guion.Esperar("PanelColores", [](QDialog& D) {
    auto& C = static_cast<TPanelColores&>(D);
    EXPECT_EQ(C.ColorSeleccionado(), colorYellow);
    QTest::mouseClick(C.Boton(3), Qt::LeftButton);
  });
  V.PulsarCelda(cgFormas, N, ColumnaColor);
  EXPECT_EQ(F.ColorPropio, 3);
  // Cells of other entity nodes do nothing.
  V.PulsarCelda(cgVelocidades, V.Nodo(cgVelocidades, V.W.F.A), ColumnaColor);
}

TEST(PanelFiltrosGraficos, DoubleClickOpensTheEditorOnPointsAndLinks) {
  TVentana V;
  V.W.CuatroBarras();
  std::vector<TEntidad*> Editadas;
  // The hook records every entity the panel asks to edit, so the test can see which double clicks
  // reached the editor.
  V.P.Modelo().Enganches.EditarEntidad = [&Editadas](TEntidad* E) { Editadas.push_back(E); };
  for (const auto& [Capa, E] : {std::pair<TCapaGrafica, TEntidad*>{cgPuntos, V.W.F.A},
                                {cgVelocidades, V.W.F.A}}) {
    QTreeWidgetItem* N = V.Nodo(Capa, E);
    TArbolCapas& A = V.Arbol(N, Capa);
    // As the system sends it: a click, then the double click.
    const QPoint En = A.visualRect(A.indexFromItem(N)).center() + QPoint(20, 0);
    // A single click comes before the double click, as it would from a real mouse. Only the point
    // node opens the editor; the velocity node of the same entity does not.
    QTest::mouseClick(A.viewport(), Qt::LeftButton, {}, En);
    QTest::mouseDClick(A.viewport(), Qt::LeftButton, {}, En);
  }
  EXPECT_EQ(Editadas, (std::vector<TEntidad*>{V.W.F.A}));
}

TEST(PanelFiltrosGraficos, BulkChangesRunSuspended) {
  TVentana V;
  TFiltrosGraficos& M = V.P.Modelo();
  // While updating, every tree has painting off and its signals blocked; changes made during this
  // time are applied when the flag goes back to false.
  M.SetActualizando(true);
  for (TArbolCapas* A : V.P.Arboles) {
    EXPECT_FALSE(A->updatesEnabled());
    EXPECT_TRUE(A->signalsBlocked());
  }
  V.W.CuatroBarras();
  V.P.Arboles[solapaCinematica]->collapseItem(V.P.ObtenerNodoCapa(cgAceleraciones));
  M.SetActualizando(false);
  for (TArbolCapas* A : V.P.Arboles) {
    EXPECT_TRUE(A->updatesEnabled());
    EXPECT_FALSE(A->signalsBlocked());
  }
  // The collapse made while signals were blocked is undone on resume, and the four points added
  // meanwhile are all listed.
  EXPECT_TRUE(V.P.ObtenerNodoCapa(cgAceleraciones)->isExpanded());
  EXPECT_EQ(V.P.ObtenerNodoCapa(cgPuntos)->childCount(), 4);
}

TEST(PanelFiltrosGraficos, PickMenuItemsCarryTheNodesIndex) {
  TVentana V;
  V.W.Fixture();
  QMenu Menu;
  // The menu holds points first, then a separator, then links, and each action's data is the
  // node's index, which is what the tags are compared against.
  V.P.ConstruirMenuEntidades(0, V.W.F.A->GetPosicion(0), Menu, menuPuntos | menuEslabones);
  std::vector<std::string> Textos;
  std::vector<int> Etiquetas;
  for (QAction* A : Menu.actions()) {
    Textos.push_back(A->isSeparator() ? "-" : A->text().toStdString());
    if (!A->isSeparator()) Etiquetas.push_back(A->data().toInt());
  }
  EXPECT_EQ(Textos, (std::vector<std::string>{"Punto A", "-", "Barra 2", "Barra 3"}));
  EXPECT_EQ(Etiquetas, (std::vector<int>{3, 2, 4}));
}

TEST(PanelFiltrosGraficos, ForcePolygonMenuItemsCarryTheNodesIndex) {
  TVentana V;
  V.W.Fixture();
  TFiltrosGraficos& M = V.P.Modelo();
  for (TCapaGrafica C : {cgPoligonosFuerzas, cgPoligonosFuerzasPuntos}) M.EstablecerVisibilidadCapa(C, true);
  // Both points' force polygons are switched on and both layers made visible, so each point
  // qualifies for the menu.
  V.W.F.A->PoligonoFuerzasVisible = V.W.F.B->PoligonoFuerzasVisible = true;
  // Both poles at the world origin.
  QMenu Menu;
  // An entry already in the menu stays first; its data was never set, so toInt gives 0. The points
  // are added after a separator, tagged with their nodes' absolute index.
  Menu.addAction("Barra 3");
  V.P.ConstruirMenuPoligonoFuerzas(0, Vector(0, 0), true, Menu, cgPoligonosFuerzasPuntos);
  std::vector<std::string> Textos;
  std::vector<int> Etiquetas;
  for (QAction* A : Menu.actions()) {
    Textos.push_back(A->isSeparator() ? "-" : A->text().toStdString());
    if (!A->isSeparator()) Etiquetas.push_back(A->data().toInt());
  }
  EXPECT_EQ(Textos, (std::vector<std::string>{"Barra 3", "-", "Punto A", "Punto B"}));
  EXPECT_EQ(Etiquetas, (std::vector<int>{0, V.W.F.A->GetNodo()->GetIndiceAbsoluto(),
                                          V.W.F.B->GetNodo()->GetIndiceAbsoluto()}));
}

TEST(PanelFiltrosGraficos, APictureOfTheWindow) {
  TVentana V;
  V.W.Fixture();
  // Formas is made visible so its row has a swatch to check.
  V.P.Modelo().EstablecerVisibilidadCapa(cgFormas, true);
  V.P.MostrarPagina(solapaGeometria);
  V.P.Arboles[0]->scrollToTop();
  QApplication::processEvents();
  // Every offered tab kept in the test's home folder for a look.
  const QString Carpeta = QString::fromLocal8Bit(qgetenv("HOME"));
  for (int s = solapaPoligonos; s >= 0; --s) {
    if (!V.P.PanelSolapasCapas->isTabVisible(s)) continue;
    V.P.MostrarPagina(static_cast<TSolapaCapas>(s));
    QApplication::processEvents();
    V.P.grab().toImage().save(Carpeta + QString("/PanelFiltrosGraficos-%1.png").arg(s));
  }
  const QImage I = V.P.grab().toImage();
  // The colour swatch of "Eslabones" sits level with its row: silver box,
  // black inside, at the cell's centre.
  TArbolCapas& A = *V.P.Arboles[0];
  QTreeWidgetItem* Eslabones = V.P.ObtenerNodoCapa(cgEslabones);
  const QRect Celda = A.visualRect(A.indexFromItem(Eslabones, ColumnaColor));
  const QPoint Centro = A.viewport()->mapTo(&V.P, Celda.center());
  // The colour cell's rectangle is mapped into the panel's coordinates before its centre pixel is
  // read from the grab.
  EXPECT_EQ(I.pixelColor(Centro), QColor(Qt::black));
  const QRect Fila = A.visualRect(A.indexFromItem(Eslabones, ColumnaTitulo));
  EXPECT_EQ(Celda.top(), Fila.top());
  EXPECT_EQ(Celda.bottom(), Fila.bottom());
  // The colour column ends at the viewport's last pixel column.
  EXPECT_EQ(Celda.right(), A.viewport()->width() - 1);
  // "Formas" swatch: pale blue.
  const QRect CeldaFormas =
      A.visualRect(A.indexFromItem(V.P.ObtenerNodoCapa(cgFormas), ColumnaColor));
  EXPECT_EQ(I.pixelColor(A.viewport()->mapTo(&V.P, CeldaFormas.center())), QColor(0x99, 0xCC, 0xFF));
}

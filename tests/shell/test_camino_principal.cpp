// The main road of a new user, end to end, on the real main window with
// default preferences: a new four-bar, a fixed four-bar dyad on its point B,
// its pivot O4 dragged on the board, save as, new, and the file reopened
// from the recent-files menu. Clicks go to the real toolbar buttons, tree
// rows and board; menu items are reached by triggering the action the item
// shows; dialogs are answered by the fakes.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <set>

#include "CarpetaTemporal.h"
#include "DialogosGuionizados.h"
#include "EntornoVentana.h"
#include "MensajesGuionizados.h"
#include "UnBarraEditorMecanismo.h"
#include "UnBarraMecanismos.h"
#include "UnModeloArbol.h"
#include "UnPanelArbolMecanismo.h"
#include "UnParametrosPizarra.h"
#include "UnTPizarra.h"
#include "UnTPunto.h"
#include "UnTVersionInfo.h"
#include "UnVentanaPrincipal.h"
#include "UnVistaArbol.h"

namespace {

// The joint of two links of lengths L1 (from P1) and L2 (from P2), on the
// left of the line from P1 to P2: the assembly of an uncrossed group, as the
// default four-bar shows with B above the line from A to O4. Loop closure
// by the law of cosines.
TVector Articulacion(TVector P1, TVector P2, double L1, double L2) {
  const double dx = static_cast<double>(P2.X - P1.X), dy = static_cast<double>(P2.Y - P1.Y);
  const double d = std::hypot(dx, dy);
  const double a = (L1 * L1 - L2 * L2 + d * d) / (2 * d);  // along P1 -> P2
  const double h = std::sqrt(L1 * L1 - a * a);              // to its left
  const double ux = dx / d, uy = dy / d;
  return Vector(static_cast<Real>(static_cast<double>(P1.X) + a * ux - h * uy),
                static_cast<Real>(static_cast<double>(P1.Y) + a * uy + h * ux));
}

struct TCamino : TProgramaPrueba {
  TCarpetaTemporal T{"kinetra-camino"};
  TBarraMecanismos* Mecanismos = Formularios().Obtener<TBarraMecanismos>(frmBarraMecanismos);
  TBarraEditorMecanismo* Editor =
      Formularios().Obtener<TBarraEditorMecanismo>(frmBarraEditorMecanismo);
  TPanelArbolMecanismo* Arbol =
      Formularios().Obtener<TPanelArbolMecanismo>(frmPanelArbolMecanismo);

  TCamino() {
    // As the start-up leaves the window: no mechanism, shown over the
    // whole of the test's 1024 x 768 screen (the offscreen platform's own
    // screen is smaller), which the default framing of the board assumes.
    V->CerrarMecanismo();
    V->setWindowState(Qt::WindowNoState);
    V->setGeometry(0, 0, 1024, 768);
    V->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(V));
  }

  static void Pulsar(QToolButton* Boton) {
    QCoreApplication::processEvents();
    ASSERT_TRUE(Boton && Boton->isVisible() && Boton->isEnabled());
    QTest::mouseClick(Boton, Qt::LeftButton);
  }
  // The tree row showing Texto.
  QModelIndex Fila(const QString& Texto) const {
    TModeloArbol& M = *Arbol->Modelo();
    const QModelIndexList L = M.match(M.index(0, 0), Qt::DisplayRole, Texto, 1,
                                      Qt::MatchExactly | Qt::MatchRecursive);
    return L.isEmpty() ? QModelIndex() : L.front();
  }
  void PulsarFila(const QString& Texto) const {
    QCoreApplication::processEvents();
    const QModelIndex I = Fila(Texto);
    ASSERT_TRUE(I.isValid()) << Texto.toStdString();
    TVistaArbol& Vista = *Arbol->ArbolMecanismo;
    Vista.scrollTo(I);
    QTest::mouseClick(Vista.viewport(), Qt::LeftButton, {}, Vista.visualRect(I).center());
  }
  const TPunto* Punto(const QString& Texto) const {
    const QModelIndex I = Fila(Texto);
    TNodoArbol* N = I.isValid() ? TModeloArbol::Nodo(I) : nullptr;
    return N ? dynamic_cast<const TPunto*>(N->GetDatos()) : nullptr;
  }
  // The entities of every tree row.
  std::size_t EntidadesArbol() const {
    std::set<const TEntidad*> Vistas;
    TModeloArbol& M = *Arbol->Modelo();
    std::vector<QModelIndex> Pendientes{QModelIndex()};
    while (!Pendientes.empty()) {
      const QModelIndex Padre = Pendientes.back();
      Pendientes.pop_back();
      for (int i = 0; i < M.rowCount(Padre); ++i) {
        const QModelIndex I = M.index(i, 0, Padre);
        if (TNodoArbol* N = TModeloArbol::Nodo(I); N && N->GetDatos()) Vistas.insert(N->GetDatos());
        Pendientes.push_back(I);
      }
    }
    return Vistas.size();
  }
  // The main menu's item of that caption, in any of its menus.
  QAction* Item(const QString& Texto) const {
    std::vector<QMenu*> Menus;
    for (QAction* a : V->menuBar()->actions())
      if (a->menu()) Menus.push_back(a->menu());
    while (!Menus.empty()) {
      QMenu* M = Menus.back();
      Menus.pop_back();
      for (QAction* a : M->actions()) {
        if (a->text() == Texto) return a;
        if (a->menu()) Menus.push_back(a->menu());
      }
    }
    return nullptr;
  }
  void Elegir(const QString& Texto) const {
    QAction* a = Item(Texto);
    ASSERT_NE(a, nullptr) << Texto.toStdString();
    ASSERT_TRUE(a->isEnabled()) << Texto.toStdString();
    a->trigger();
  }
  QPoint PixelDe(TVector Mundo) const {
    const TPuntoEntero P = VectorAPunto(MundoAPixel(Mundo));
    return QPoint(P.X, P.Y);
  }
};

void EsperarPunto(const TPunto* P, TVector Esperado, double Tolerancia = 1e-9) {
  ASSERT_NE(P, nullptr);
  EXPECT_NEAR(static_cast<double>(P->GetPosicion(0).X), static_cast<double>(Esperado.X), Tolerancia);
  EXPECT_NEAR(static_cast<double>(P->GetPosicion(0).Y), static_cast<double>(Esperado.Y), Tolerancia);
}

}  // namespace

TEST(CaminoPrincipal, NewFourBarDyadDragSaveNewAndReopen) {
  TCamino C;
  TVentanaPrincipal& V = *C.V;
  ASSERT_TRUE(C.Mecanismos && C.Editor && C.Arbol);

  // The default four-bar: O2 (0, 0), O4 (8, 0), crank 3 at 0 degrees,
  // coupler 7, rocker 5; the dyad's pivot 8 to the right of B at its
  // creation, both its bars 0.75 x 8 = 6.
  const TVector A = Vector(3, 0);
  const TVector B0 = Articulacion(A, Vector(8, 0), 7, 5);
  const TVector O6 = Vector(B0.X + 8, B0.Y);

  C.Pulsar(C.Mecanismos->Boton4Barras);
  C.Pulsar(V.BotonVisibilidadArbol);
  ASSERT_TRUE(C.Arbol->isVisible());
  C.PulsarFila("Punto B");
  C.Pulsar(C.Editor->BotonDiada4BarrasFija);
  ASSERT_NE(C.Punto("Punto C"), nullptr) << "the dyad was not added";
  EsperarPunto(C.Punto("Apoyo O6"), O6);
  EsperarPunto(C.Punto("Punto C"), Articulacion(B0, O6, 6, 6));

  // O4 dragged to (9, 1) on the board, snapping on.
  ASSERT_TRUE(V.AccionSnap->isChecked());
  C.PulsarFila("Apoyo O4");
  const QPoint Desde = C.PixelDe(Vector(8, 0));
  const QPoint Hasta = C.PixelDe(Vector(9, 1));
  QTest::mousePress(V.Pizarra, Qt::LeftButton, Qt::NoModifier, Desde);
  QTest::mouseMove(V.Pizarra, (Desde + Hasta) / 2);
  QTest::mouseMove(V.Pizarra, Hasta);
  QTest::mouseRelease(V.Pizarra, Qt::LeftButton, Qt::NoModifier, Hasta);
  EsperarPunto(C.Punto("Apoyo O4"), Vector(9, 1));
  EXPECT_TRUE(V.Modificado);

  const std::string Fichero = C.T.Ruta("e2e.Mec");
  Dialogos().Responder(TTipoDialogo::tdGuardar, Fichero);
  C.Elegir("Guardar Mecanismo Como");
  ASSERT_TRUE(std::filesystem::is_regular_file(Fichero));
  C.Elegir("&Nuevo Mecanismo");
  EXPECT_FALSE(V.MecanismoAbierto);
  ASSERT_NE(V.MenuAbrirMecanismosRecientes, nullptr);
  ASSERT_FALSE(V.MenuAbrirMecanismosRecientes->actions().isEmpty());
  V.MenuAbrirMecanismosRecientes->actions().front()->trigger();
  QCoreApplication::processEvents();

  ASSERT_TRUE(V.MecanismoAbierto);
  C.Pulsar(V.BotonVisibilidadArbol);
  QCoreApplication::processEvents();
  EXPECT_EQ(C.EntidadesArbol(), 13u);
  const TVector B = Articulacion(A, Vector(9, 1), 7, 5);
  EsperarPunto(C.Punto("Apoyo O4"), Vector(9, 1));
  EsperarPunto(C.Punto("Punto B"), B);
  EsperarPunto(C.Punto("Apoyo O6"), O6);
  EsperarPunto(C.Punto("Punto C"), Articulacion(B, O6, 6, 6));
  EXPECT_EQ(V.windowTitle().toStdString(),
            "Kinetra " + VersionAplicacion() + " [ " + Fichero + " ]");
  EXPECT_FALSE(V.Modificado);

  const std::string Guardado = LeerBytes(Fichero);
  Dialogos().Responder(TTipoDialogo::tdGuardar, Fichero);
  C.Elegir("Guardar Mecanismo Como");
  EXPECT_EQ(LeerBytes(Fichero), Guardado);
  Mensajes().VerificarAgotado();
  Dialogos().VerificarAgotado();
}

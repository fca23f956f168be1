// The program by keyboard alone: a tool window opened from its menu item or
// shortcut takes the keyboard, Space answers a Boolean row as a click does,
// and the main window's Tab stops show where the keys go.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTest>
#include <QToolButton>
#include <string>
#include <vector>

#include "EntornoVentana.h"
#include "FormulariosGuionizados.h"
#include "UnArbol.h"
#include "UnCodigoEntidad.h"
#include "UnDefinicionPreferencias.h"
#include "UnFormularios.h"
#include "UnPanelArbolMecanismo.h"
#include "UnPanelEditorEntidades.h"
#include "UnPanelPreferencias.h"
#include "UnPanelPreferenciasArbol.h"
#include "UnPanelPreferenciasModelo.h"
#include "UnServicioFormularios.h"
#include "UnSolapas.h"
#include "UnTArbolMecanismo.h"
#include "UnTExcentricidad.h"
#include "UnTMec4Barras.h"
#include "UnTMecBielaManivela.h"
#include "UnTPizarra.h"
#include "UnTPreferencias.h"
#include "UnVentanaHerramienta.h"
#include "UnVentanaPrincipal.h"

namespace {

template <typename T>
T* De(TNodoArbol* N) {
  return N ? dynamic_cast<T*>(N->GetDatos()) : nullptr;
}

// The program on screen and active, with a four-bar whose point A is selected.
struct TProgramaActivo : TProgramaPrueba {
  TNodoArbol* Raiz = nullptr;

  TProgramaActivo() {
    TArbolMecanismo& T = V->ArbolMecanismo();
    Raiz = CrearMecanismoArbol(T, codigoMec4Barras);
    De<TMec4Barras>(Raiz)->AsignarGeometriaPorDefecto();
    Formularios().Obtener<TPanelArbolMecanismo>(frmPanelArbolMecanismo)->SeleccionarNodo(Raiz->GetHijo(1));
    V->Refrescar();
    V->show();
    V->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(V));
  }
};

TEST(Teclado, UnaVentanaAbiertaPorSuMenuEsLaActivaConElFocoEnUnControl) {
  TProgramaActivo P;
  struct TCaso {
    const char* Accion;
    TFormulario Ventana;
  };
  const std::vector<TCaso> Casos = {
      {"AccionVisibilidadArbolMecanismo", frmPanelArbolMecanismo},
      {"AccionVisibilidadBotonOjo", frmPanelFiltrosGraficos},
      {"AccionVisibilidadResultadosInst", frmPanelResultadosInstantaneos},
      {"AccionVisibilidadDescripcionMecanismo", frmPanelDescripcionMecanismo},
      {"MenuDatos", frmPanelEditorEntidades},
  };
  for (const TCaso& c : Casos) {
    SCOPED_TRACE(c.Accion);
    auto* Ventana = Formularios().Obtener<TVentanaHerramienta>(c.Ventana);
    ASSERT_NE(Ventana, nullptr);
    Ventana->hide();
    P.V->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(P.V));
    auto* Accion = P.V->findChild<QAction*>(c.Accion);
    ASSERT_NE(Accion, nullptr);
    ASSERT_TRUE(Accion->isEnabled());
    Accion->trigger();
    ASSERT_TRUE(Ventana->isVisible());
    // A tool window counts as active with its owner: the check is on the
    // application's active window itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == Ventana; }));
    QWidget* Foco = QApplication::focusWidget();
    EXPECT_TRUE(Foco && Ventana->isAncestorOf(Foco)) << (Foco ? Foco->objectName().toStdString() : "none");
    // Closing it from its item gives the keyboard nothing new.
    if (Accion->isCheckable()) {
      Accion->trigger();
      EXPECT_FALSE(Ventana->isVisible());
    }
  }
}

TEST(Teclado, EspacioMarcaYDesmarcaUnaPreferenciaBooleanaComoElClic) {
  TEntornoVentana Entorno;
  TPanelPreferencias Panel;
  Preferencias().SetPreguntarEliminar(true);
  TFormulariosGuionizados formularios;
  formularios.Esperar("PanelPreferencias", [&](QDialog& F) {
    auto& P = static_cast<TPanelPreferencias&>(F);
    TArbolPreferencias& Arbol = *P.ArbolPreferencias;
    const QModelIndex Casilla = P.Modelo().IndiceNodo(npPreguntarEliminar, ColumnaCategoria);
    // The row made current as a click on it does: its "Valor" cell.
    Arbol.setFocus();
    Arbol.setCurrentIndex(P.Modelo().IndiceNodo(npPreguntarEliminar, ColumnaValor));
    QTest::keyClick(&Arbol, Qt::Key_Space);
    EXPECT_FALSE(Preferencias().GetPreguntarEliminar());
    EXPECT_EQ(Casilla.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_TRUE(P.GetModified());
    QTest::keyClick(&Arbol, Qt::Key_Space);
    EXPECT_TRUE(Preferencias().GetPreguntarEliminar());
    EXPECT_EQ(Casilla.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    // Space on a row that is not a Boolean changes no setting.
    const bool Salir = Preferencias().GetPreguntarSalir();
    Arbol.setCurrentIndex(P.Modelo().IndiceNodo(npManipulacionDistanciaMax, ColumnaValor));
    QTest::keyClick(&Arbol, Qt::Key_Space);
    EXPECT_EQ(Preferencias().GetPreguntarSalir(), Salir);
    EXPECT_EQ(Preferencias().GetPreguntarEliminar(), true);
  });
  MostrarModal(Panel);
}

TEST(Teclado, EspacioEnUnaFilaSiNoDelEditorDaLaOtraRespuestaComoSuMenu) {
  TProgramaPrueba P;
  auto* Editor = Formularios().Obtener<TPanelEditorEntidades>(frmPanelEditorEntidades);
  TNodoArbol* R = CrearMecanismoArbol(P.V->ArbolMecanismo(), codigoMecBielaManivela);
  De<TMecBielaManivela>(R)->AsignarGeometriaPorDefecto();
  TNodoArbol* Corredera = De<TMecBielaManivela>(R)->GetNodoDeslizadera();
  auto* Excentricidad = De<TExcentricidad>(R->GetHijo(2)->GetPrimerHijo());
  Excentricidad->Nula = false;
  P.V->SetModificado(false);
  Editor->SetNodo(Corredera);
  Editor->show();
  ASSERT_EQ(Editor->Editor().Titulo(1), "Excentricidad");
  ASSERT_EQ(Editor->Editor().Secciones.size(), 2u);
  Editor->SeleccionarFila(1);
  QTest::keyClick(Editor->GridEditor, Qt::Key_Space);
  EXPECT_TRUE(Excentricidad->GetNula());
  EXPECT_EQ(Editor->Editor().Secciones.size(), 1u);
  EXPECT_TRUE(P.V->Modificado);
  // And back: the section returns.
  Editor->SeleccionarFila(1);
  QTest::keyClick(Editor->GridEditor, Qt::Key_Space);
  EXPECT_FALSE(Excentricidad->GetNula());
  EXPECT_EQ(Editor->Editor().Secciones.size(), 2u);
}

// Records the focus marks a widget's style is asked to draw, with their state.
class TEstiloFoco final : public QProxyStyle {
public:
  struct TMarca {
    const QWidget* Widget;
    QStyle::State Estado;
  };
  std::vector<TMarca> Marcas;

  void drawPrimitive(PrimitiveElement Elemento, const QStyleOption* Opcion, QPainter* Pintor,
                     const QWidget* Widget) const override {
    if (Elemento == PE_FrameFocusRect)
      const_cast<TEstiloFoco*>(this)->Marcas.push_back({Widget, Opcion->state});
    QProxyStyle::drawPrimitive(Elemento, Opcion, Pintor, Widget);
  }
};

TEST(Teclado, LasParadasDelTabuladorDibujanLaMarcaDeFoco) {
  TProgramaActivo P;
  P.V->BotonAcumulacionPizarra->setEnabled(true);
  struct TCaso {
    const char* Nombre;
    QWidget* Parada;  // what takes the focus
    QWidget* Dibuja;  // what draws its mark
  };
  const std::vector<TCaso> Casos = {
      {"acumulación", P.V->BotonAcumulacionPizarra, P.V->BotonAcumulacionPizarra},
      {"solapas de vista", P.V->SolapasVisualizacion, P.V->SolapasVisualizacion},
      {"pizarra", P.V->PanelTodo, P.V->Pizarra},
  };
  // A Tab press: the window now moves its focus by keyboard, and its marks show.
  QTest::keyClick(P.V, Qt::Key_Tab);
  ASSERT_TRUE(P.V->testAttribute(Qt::WA_KeyboardFocusChange));
  TEstiloFoco Estilo;
  for (const TCaso& c : Casos) {
    SCOPED_TRACE(c.Nombre);
    ASSERT_TRUE(c.Parada->focusPolicy() & Qt::TabFocus);
    c.Dibuja->setStyle(&Estilo);
    c.Parada->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(c.Parada->hasFocus());
    Estilo.Marcas.clear();
    c.Dibuja->repaint();
    bool Marcada = false;
    for (const auto& m : Estilo.Marcas)
      Marcada = Marcada || (m.Widget == c.Dibuja && (m.Estado & QStyle::State_HasFocus) &&
                            (m.Estado & QStyle::State_KeyboardFocusChange));
    EXPECT_TRUE(Marcada);
    // Without the focus, no mark.
    P.V->ComboZoom->setFocus(Qt::TabFocusReason);
    Estilo.Marcas.clear();
    c.Dibuja->repaint();
    EXPECT_TRUE(Estilo.Marcas.empty());
    c.Dibuja->setStyle(nullptr);
  }
}

}  // namespace

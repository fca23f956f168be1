// The program's floating windows, as the start-up leaves them: every tool
// window and form of the registry is owned by the main window (transient for
// it once shown), and none asks to stay above the whole desktop, so the
// dialogs that open over the active window are never hidden beneath them.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "EntornoVentana.h"
#include "UnFormularios.h"
#include "UnVentanaPrincipal.h"

namespace {
// The forms that float over the main window: what the start-up creates as a
// window of its own, not docked or placed in the main window.
std::vector<TFormulario> VentanasFlotantes() {
  std::vector<TFormulario> r;
  for (int i = frmVentanaPrincipal + 1; i < NumeroFormularios; ++i) {
    auto* w = qobject_cast<QWidget*>(Formularios().Puntero(static_cast<TFormulario>(i)));
    if (w && w->isWindow()) r.push_back(static_cast<TFormulario>(i));
  }
  return r;
}
}  // namespace

TEST(VentanasPropias, CadaVentanaFlotanteEsDeLaPrincipalYNoEstaEncimaDelEscritorio) {
  TProgramaPrueba P;
  const std::vector<TFormulario> Flotantes = VentanasFlotantes();
  // The results, selector, editor, tree, layers, cycle form, exports,
  // diagrams, preferences, palette, versions, jobs, scales and synthesis windows.
  EXPECT_GE(Flotantes.size(), 20u);
  for (TFormulario F : Flotantes) {
    SCOPED_TRACE(TFormularios::Nombre(F));
    auto* w = qobject_cast<QWidget*>(Formularios().Puntero(F));
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(w->parentWidget(), P.V);
  }
}

TEST(VentanasPropias, UnaVentanaMostradaEsTransitoriaDeLaPrincipal) {
  TProgramaPrueba P;
  P.V->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(P.V));
  for (TFormulario F : {frmPanelResultadosCiclo, frmPanelSelectorCompVarEntidad,
                        frmPanelEditorEntidades, frmPanelArbolMecanismo}) {
    SCOPED_TRACE(TFormularios::Nombre(F));
    auto* w = qobject_cast<QWidget*>(Formularios().Puntero(F));
    ASSERT_NE(w, nullptr);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    ASSERT_NE(w->windowHandle(), nullptr);
    EXPECT_EQ(w->windowHandle()->transientParent(), P.V->windowHandle());
    w->hide();
  }
}

// A form replaced in its slot, or the main window itself, goes without taking
// the forms it owns along: each is freed once, by the registry.
TEST(VentanasPropias, SustituirLaPrincipalNoLiberaSusVentanas) {
  TProgramaPrueba P;
  QPointer<QWidget> Editor =
      qobject_cast<QWidget*>(Formularios().Puntero(frmPanelEditorEntidades));
  ASSERT_TRUE(Editor);
  Formularios().Registrar(frmVentanaPrincipal, nullptr);
  EXPECT_TRUE(Editor);
  EXPECT_EQ(Formularios().Puntero(frmPanelEditorEntidades), Editor.data());
  EXPECT_EQ(Editor->parentWidget(), nullptr);
  EXPECT_TRUE(Editor->isWindow());
}

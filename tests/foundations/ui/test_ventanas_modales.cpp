// Where the program's windows stack: tool windows are kept above their owner
// only, never above the whole desktop, and every modal dialog runs owned by
// the active window, so that the window manager puts it above that window and
// above the tool windows the main window owns.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMainWindow>
#include <QPrintDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>

#include "UnModuloRecursos.h"
#include "UnServicioFormularios.h"
#include "UnServicioMensajesQt.h"
#include "UnVentanaHerramienta.h"

namespace {

// The program's own form service, in place of the tests' scripted one.
int MostrarModalQt(QDialog& Formulario) {
  TServicioFormularios* guionizado = InstalarServicioFormularios(nullptr);
  const int r = MostrarModal(Formulario);
  InstalarServicioFormularios(guionizado);
  return r;
}

// Runs Accion and closes the first modal dialog it opens, keeping who owned
// that dialog while it ran.
QWidget* PadreDelModal(const std::function<void()>& Accion, bool* Abierto) {
  QPointer<QWidget> padre;
  *Abierto = false;
  QTimer vigia;
  vigia.setInterval(10);
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible()) return;
    *Abierto = true;
    padre = d->parentWidget();
    vigia.stop();
    d->done(QDialog::Rejected);
  });
  vigia.start();
  Accion();
  return padre;
}

// A main window with one tool window of its own, both shown.
struct TVentanas {
  QWidget Principal;
  TVentanaHerramienta Herramienta{&Principal};
  TModuloRecursos Modulo;

  TVentanas() {
    Principal.resize(400, 300);
    Principal.show();
    Herramienta.resize(150, 100);
    Herramienta.show();
  }

  bool Activar(QWidget& W) {
    W.activateWindow();
    return QTest::qWaitForWindowActive(&W);
  }
};

struct TCasoModal {
  const char* Nombre;
  std::function<void(TModuloRecursos&)> Ejecutar;
};

const TCasoModal CasosModales[] = {
    {"guardar", [](TModuloRecursos& M) { (void)M.GuardarFichero({}); }},
    {"abrir", [](TModuloRecursos& M) { (void)M.AbrirFichero({}); }},
    {"carpeta", [](TModuloRecursos& M) { (void)M.ElegirCarpeta({}); }},
    {"impresora", [](TModuloRecursos& M) { (void)M.ElegirImpresora({}); }},
    {"formulario",
     [](TModuloRecursos&) {
       QDialog propio;
       (void)MostrarModalQt(propio);
     }},
    {"mensaje", [](TModuloRecursos&) { TServicioMensajesQt().Informar("Hecho."); }},
    {"pregunta",
     [](TModuloRecursos&) { (void)TServicioMensajesQt().Confirmar("¿Seguir?", TBotonesPregunta::bpSiNo); }},
};

}  // namespace

TEST(VentanasModales, UnaVentanaDeHerramientaNoEstaEncimaDeTodoElEscritorio) {
  QWidget principal;
  TVentanaHerramienta herramienta(&principal);
  EXPECT_TRUE(herramienta.isWindow());
  EXPECT_EQ(herramienta.windowType(), Qt::Tool);
  EXPECT_FALSE(herramienta.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // Owned by its window: transient for it once both exist on the screen.
  principal.show();
  herramienta.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&herramienta));
  ASSERT_NE(herramienta.windowHandle(), nullptr);
  EXPECT_EQ(herramienta.windowHandle()->transientParent(), principal.windowHandle());
}

// Each dialog is owned by the active tool window while it runs, and the
// shared dialogs go back to owning themselves afterwards.
TEST(VentanasModales, CadaDialogoModalPerteneceALaVentanaActiva) {
  TVentanas v;
  ASSERT_TRUE(v.Activar(v.Herramienta));
  ASSERT_EQ(QApplication::activeWindow(), &v.Herramienta);
  for (const TCasoModal& Caso : CasosModales) {
    SCOPED_TRACE(Caso.Nombre);
    bool abierto = false;
    QWidget* padre = PadreDelModal([&] { Caso.Ejecutar(v.Modulo); }, &abierto);
    EXPECT_TRUE(abierto);
    EXPECT_EQ(padre, &v.Herramienta);
    ASSERT_TRUE(v.Activar(v.Herramienta));
  }
  EXPECT_EQ(v.Modulo.DialogoGuardarFichero().parentWidget(), nullptr);
  EXPECT_EQ(v.Modulo.DialogoAbrirFichero().parentWidget(), nullptr);
  EXPECT_EQ(v.Modulo.DialogoCarpeta().parentWidget(), nullptr);
  EXPECT_EQ(v.Modulo.DialogoImpresoras().parentWidget(), nullptr);
}

TEST(VentanasModales, ConLaVentanaPrincipalActivaElDialogoEsSuyo) {
  TVentanas v;
  ASSERT_TRUE(v.Activar(v.Principal));
  for (const TCasoModal& Caso : CasosModales) {
    SCOPED_TRACE(Caso.Nombre);
    bool abierto = false;
    QWidget* padre = PadreDelModal([&] { Caso.Ejecutar(v.Modulo); }, &abierto);
    EXPECT_TRUE(abierto);
    EXPECT_EQ(padre, &v.Principal);
    ASSERT_TRUE(v.Activar(v.Principal));
  }
}

// A form with an owner of its own runs under the active window and is given
// back to that owner, with its window flags, when it closes.
TEST(VentanasModales, UnFormularioVuelveASuDuenoAlCerrarse) {
  TVentanas v;
  QDialog formulario(&v.Principal, Qt::Tool);
  ASSERT_TRUE(v.Activar(v.Herramienta));
  bool abierto = false;
  QWidget* padre = PadreDelModal([&] { (void)MostrarModalQt(formulario); }, &abierto);
  EXPECT_TRUE(abierto);
  EXPECT_EQ(padre, &v.Herramienta);
  EXPECT_EQ(formulario.parentWidget(), &v.Principal);
  EXPECT_EQ(formulario.windowType(), Qt::Tool);
}

// Right after one dialog closes no window is active yet: the next dialog is
// then owned by the main window, and so still goes above its tool windows.
TEST(VentanasModales, SinVentanaActivaElDialogoEsDeLaVentanaPrincipal) {
  QMainWindow principal;
  TVentanaHerramienta herramienta(&principal);
  TModuloRecursos modulo;
  principal.show();
  herramienta.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&herramienta));
  QApplication::setActiveWindow(nullptr);
  ASSERT_EQ(QApplication::activeWindow(), nullptr);
  bool abierto = false;
  QWidget* padre = PadreDelModal([&] { (void)modulo.GuardarFichero({}); }, &abierto);
  EXPECT_TRUE(abierto);
  EXPECT_EQ(padre, &principal);
  EXPECT_EQ(modulo.DialogoGuardarFichero().parentWidget(), nullptr);
}

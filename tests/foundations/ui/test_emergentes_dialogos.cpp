// The shared file and folder dialogs take their popups with them when they
// close: a name typed into one opens its list of completions, and whether the
// dialog is accepted or cancelled, nothing of it stays on the screen, so the
// next click on the main window's menu bar opens the menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CarpetaTemporal.h"
#include "UnModuloRecursos.h"
#include "UnTiposFichero.h"

namespace {

// The popups on the screen, whoever owns them.
std::vector<QWidget*> EmergentesVisibles() {
  std::vector<QWidget*> r;
  for (QWidget* W : QApplication::topLevelWidgets())
    if (W->windowType() == Qt::Popup && W->isVisible()) r.push_back(W);
  return r;
}

// The user at the running file dialog: types Texto key by key over the
// name box's text, where the keys go (the focused window, which hands them on to an open popup), waits
// for the list of completions, then presses Enter or closes the window.
class TUsuarioDialogo {
public:
  TUsuarioDialogo(QString Texto, bool Aceptar) : texto(std::move(Texto)), aceptar(Aceptar) {
    reloj.setInterval(10);
    QObject::connect(&reloj, &QTimer::timeout, [this] { Actuar(); });
  }
  void Ejecutar(const std::function<void()>& Orden) {
    plazo.start();
    reloj.start();
    Orden();
    reloj.stop();
  }
  bool Abierto() const { return dialogo != nullptr; }
  bool ListaVista() const { return listaVista; }
  // What the name box held when the dialog came up.
  const QString& NombreAlAbrir() const { return nombreAlAbrir; }

private:
  void Actuar() {
    auto* D = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!D || !D->isVisible() || !D->windowHandle() || !D->windowHandle()->isExposed()) return;
    dialogo = D;
    // A dialog that never offers the list is given up, not waited for.
    if (plazo.hasExpired(5000)) {
      reloj.stop();
      D->reject();
      return;
    }
    if (!tecleado) {
      auto* Nombre = D->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      QWindow* Foco = QGuiApplication::focusWindow();
      if (!Nombre || !Nombre->hasFocus() || !Foco) return;
      nombreAlAbrir = Nombre->text();
      // Over whatever the box holds from the dialog's last run.
      QTest::keyClick(Foco, Qt::Key_A, Qt::ControlModifier);
      for (const QChar c : texto) QTest::keyClick(Foco, c.toLatin1());
      tecleado = true;
      return;
    }
    // The list fills once the dialog's model has read the folder.
    if (EmergentesVisibles().empty()) return;
    listaVista = true;
    reloj.stop();
    if (aceptar)
      QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
    else
      D->close();  // as the window manager's close button asks
  }

  QTimer reloj;
  QElapsedTimer plazo;
  QString texto, nombreAlAbrir;
  bool aceptar;
  bool tecleado = false, listaVista = false;
  QPointer<QFileDialog> dialogo;
};

struct TCaso {
  const char* Nombre;
  const char* Tecleado;
  const char* Elegido;  // the answer when accepted, within the test's folder
  // A file dialog asked for no name comes up with its name box empty, not
  // with the name typed in its last run.
  bool NombreVacio;
  std::function<std::optional<std::string>(TModuloRecursos&, const std::string&)> Ejecutar;
};

TPeticionFichero EnCarpeta(const std::string& Carpeta) {
  TPeticionFichero p;
  p.CarpetaInicial = Carpeta;
  p.Tipo = tfMecanismo;
  p.ExtensionDefecto = "Mec";
  return p;
}

const TCaso Casos[] = {
    // The whole name of a file there: the list still offers it.
    {"abrir", "biela.Mec", "biela.Mec", true,
     [](TModuloRecursos& M, const std::string& C) { return M.AbrirFichero(EnCarpeta(C)); }},
    // The start of a file's name: saved as typed, with the extension.
    {"guardar", "bie", "bie.Mec", true,
     [](TModuloRecursos& M, const std::string& C) { return M.GuardarFichero(EnCarpeta(C)); }},
    {"carpeta", "sub", "sub", false,
     [](TModuloRecursos& M, const std::string& C) { return M.ElegirCarpeta({"", C}); }},
};

}  // namespace

TEST(EmergentesDialogos, NadaDelDialogoQuedaEnPantallaYElClicSiguienteAbreElMenu) {
  TCarpetaTemporal T("kinetra-emergentes");
  ASSERT_FALSE(T.Ruta().empty());
  std::ofstream(T.Ruta("biela.Mec")) << "";
  std::filesystem::create_directory(T.Ruta() / "sub");

  QMainWindow Principal;
  QMenu* Archivo = Principal.menuBar()->addMenu(QStringLiteral("&Archivo"));
  Archivo->addAction(QStringLiteral("Salir"));
  Principal.resize(600, 400);
  Principal.show();
  Principal.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Principal));
  TModuloRecursos Modulo;

  for (const TCaso& C : Casos)
    for (const bool Aceptar : {true, false}) {
      SCOPED_TRACE(std::string(C.Nombre) + (Aceptar ? ", accepted" : ", cancelled"));
      TUsuarioDialogo Usuario(QString::fromLatin1(C.Tecleado), Aceptar);
      std::optional<std::string> Respuesta;
      Usuario.Ejecutar([&] { Respuesta = C.Ejecutar(Modulo, T.Ruta().string()); });
      ASSERT_TRUE(Usuario.Abierto());
      ASSERT_TRUE(Usuario.ListaVista()) << "no completion was offered";
      if (C.NombreVacio) {
        EXPECT_EQ(Usuario.NombreAlAbrir().toStdString(), "");
      }
      if (Aceptar) {
        EXPECT_EQ(Respuesta, T.Ruta(C.Elegido));
      } else {
        EXPECT_FALSE(Respuesta.has_value());
      }

      EXPECT_TRUE(EmergentesVisibles().empty());
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
      // A click on "Archivo", through the main window as the window system
      // delivers it.
      QMenuBar* Barra = Principal.menuBar();
      const QPoint Titulo = Barra->actionGeometry(Archivo->menuAction()).center();
      QTest::mouseClick(Principal.windowHandle(), Qt::LeftButton, {},
                        Barra->mapTo(&Principal, Titulo));
      EXPECT_TRUE(QTest::qWaitFor([&] { return Archivo->isVisible(); }, 1000))
          << "the click opened no menu";
      Archivo->close();
      QTest::qWait(20);
    }
}

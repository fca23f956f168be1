// The shell services and the test harness: what the desktop service hands to
// the desktop, the pop-up service and its fake, and the one place where an
// exception that reaches the event loop is caught.
#include <gtest/gtest.h>

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <new>
#include <stdexcept>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "CarpetaTemporal.h"
#include "MenusGuionizados.h"
#include "MensajesGuionizados.h"
#include "UnServicioEscritorioQt.h"
#include "UnServicioMenus.h"
#include "UnTAplicacion.h"

namespace {
// Qt is not exception-safe: an exception unwinding through its event delivery
// leaves that event's data behind. Those few bytes are what the tests below
// provoke on purpose, so the leak checker ignores what they allocate.
struct TFugasDeQtIgnoradas {
#if defined(__SANITIZE_ADDRESS__)
  TFugasDeQtIgnoradas() { __lsan_disable(); }
  ~TFugasDeQtIgnoradas() { __lsan_enable(); }
#else
  TFugasDeQtIgnoradas() {}
#endif
  TFugasDeQtIgnoradas(const TFugasDeQtIgnoradas&) = delete;
  TFugasDeQtIgnoradas& operator=(const TFugasDeQtIgnoradas&) = delete;
};

// Receives every address QDesktopServices is asked to open for its schemes.
class TReceptorDirecciones final : public QObject {
  Q_OBJECT

public:
  explicit TReceptorDirecciones(const QStringList& Esquemas) : esquemas(Esquemas) {
    for (const QString& e : esquemas) QDesktopServices::setUrlHandler(e, this, "Abrir");
  }
  ~TReceptorDirecciones() override {
    for (const QString& e : esquemas) QDesktopServices::unsetUrlHandler(e);
  }
  std::vector<QUrl> Recibidas;

public slots:
  void Abrir(const QUrl& Url) { Recibidas.push_back(Url); }

private:
  QStringList esquemas;
};
}  // namespace

TEST(Servicios, EscritorioDocumentosYDirecciones) {
  TCarpetaTemporal t("kinetra-escritorio");
  EscribirBytes(t.Ruta() / "Manual Kinetra.pdf", "%PDF");
  EscribirBytes(t.Ruta() / "file:x", "a file whose name looks like an address");
  TReceptorDirecciones receptor({"file", "http", "https", "ftp", "javascript"});
  TServicioEscritorioQt escritorio;

  // A document goes out as a local-file address.
  ASSERT_TRUE(escritorio.AbrirDocumento(t.Ruta("Manual Kinetra.pdf")));
  ASSERT_EQ(receptor.Recibidas.size(), 1u);
  EXPECT_TRUE(receptor.Recibidas[0].isLocalFile());
  EXPECT_EQ(receptor.Recibidas[0].toLocalFile().toStdString(), t.Ruta("Manual Kinetra.pdf"));

  // A web address goes out percent-encoded.
  ASSERT_TRUE(escritorio.AbrirDocumento("https://x.example.org/a b"));
  ASSERT_EQ(receptor.Recibidas.size(), 2u);
  EXPECT_EQ(receptor.Recibidas[1].toString(QUrl::FullyEncoded).toStdString(),
            "https://x.example.org/a%20b");
  ASSERT_TRUE(escritorio.AbrirDocumento("HTTP://example.org/"));
  EXPECT_EQ(receptor.Recibidas.back().scheme(), "http");

  // Other schemes, addresses without a host and missing documents are refused
  // and never reach the desktop.
  for (const std::string& no :
       {std::string("file:///etc/passwd"), std::string("javascript:alert(1)"),
        std::string("ftp://example.org/f"), std::string("https://"), std::string("http:///x"),
        std::string("mailto:x@example.org"), std::string(), t.Ruta("Guia Kinetra.pdf")}) {
    EXPECT_FALSE(escritorio.AbrirDocumento(no)) << no;
  }
  // Not even a file that exists under a name with a scheme, given relative.
  const QString antes = QDir::currentPath();
  QDir::setCurrent(QString::fromStdString(t.Ruta().string()));
  EXPECT_FALSE(escritorio.AbrirDocumento("file:x"));
  QDir::setCurrent(antes);
  EXPECT_EQ(receptor.Recibidas.size(), 3u);
}

TEST(Servicios, MenuEmergenteGuionizado) {
  QMenu menu;
  QMenu* sub = menu.addMenu("&Estilo");
  int opacos = 0, borrados = 0;
  QObject::connect(sub->addAction("&Opaco"), &QAction::triggered, [&] { ++opacos; });
  QAction* eliminar = menu.addAction("&Eliminar");
  QObject::connect(eliminar, &QAction::triggered, [&] { ++borrados; });
  {
    TMenusGuionizados menus;
    EXPECT_EQ(&ServicioMenus(), &menus);
    // The code that acts on the choice lives in the handlers: the call returns
    // at once and nothing ran yet.
    MostrarMenuEmergente(menu, QPoint(120, 80));
    EXPECT_EQ(opacos + borrados, 0);
    ASSERT_EQ(menus.Mostrados().size(), 1u);
    EXPECT_EQ(menus.Mostrados()[0].Menu, &menu);
    EXPECT_EQ(menus.Mostrados()[0].Posicion, QPoint(120, 80));
    EXPECT_TRUE(menus.Elegir("&Opaco"));
    EXPECT_EQ(opacos, 1);
    eliminar->setEnabled(false);
    EXPECT_FALSE(menus.Elegir("&Eliminar"));
    EXPECT_FALSE(menus.Elegir("Nada"));
    EXPECT_EQ(borrados, 0);
  }
  // Gone with the fake: the Qt service again.
  EXPECT_EQ(dynamic_cast<TMenusGuionizados*>(&ServicioMenus()), nullptr);
}

TEST(Servicios, UnaExcepcionEnUnManejadorEsUnMensajeDeError) {
  const TFugasDeQtIgnoradas fugas;
  ASSERT_NE(dynamic_cast<TAplicacion*>(QCoreApplication::instance()), nullptr);
  QPushButton boton("x");
  int pulsaciones = 0;
  QObject::connect(&boton, &QPushButton::clicked, [&] {
    ++pulsaciones;
    throw std::runtime_error("No se pudo: fallo de prueba");
  });
  boton.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&boton));
  Mensajes().EsperarMensaje(TTipoMensaje::tmError, "No se pudo: fallo de prueba");
  QTest::mouseClick(&boton, Qt::LeftButton);
  EXPECT_EQ(pulsaciones, 1);
  Mensajes().VerificarAgotado();

  // The program keeps running: queued work and later clicks still arrive.
  bool despues = false;
  Mensajes().EsperarMensaje(TTipoMensaje::tmError, "en cola");
  QTimer::singleShot(0, &boton, [] { throw std::logic_error("en cola"); });
  QTimer::singleShot(0, &boton, [&] { despues = true; });
  EXPECT_TRUE(QTest::qWaitFor([&] { return despues; }, 10000));
  Mensajes().EsperarMensaje(TTipoMensaje::tmError, "No se pudo: fallo de prueba");
  QTest::mouseClick(&boton, Qt::LeftButton);
  EXPECT_EQ(pulsaciones, 2);
  EXPECT_EQ(Mensajes().Recibidos().size(), 3u);
}

// An allocation failure that ends a long computation (a synthesis run, a
// batch) is told as such, not by the library's own text.
TEST(Servicios, UnFalloDeMemoriaEsSuPropioMensaje) {
  const TFugasDeQtIgnoradas fugas;
  QPushButton boton("x");
  QObject::connect(&boton, &QPushButton::clicked, [] { throw std::bad_alloc(); });
  boton.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&boton));
  Mensajes().EsperarMensaje(TTipoMensaje::tmError,
                            "Memoria insuficiente: la operación se ha interrumpido.");
  QTest::mouseClick(&boton, Qt::LeftButton);
  Mensajes().VerificarAgotado();
}

// What is thrown need not be a standard exception: an int, a type of our own.
// Each is one generic error message and the program goes on.
TEST(Servicios, UnaExcepcionDeCualquierTipoEsUnMensajeDeError) {
  const TFugasDeQtIgnoradas fugas;
  struct TFalloPropio {
    int Codigo;
  };
  QPushButton boton("x");
  int pulsaciones = 0;
  QObject::connect(&boton, &QPushButton::clicked, [&] {
    ++pulsaciones;
    if (pulsaciones == 1) throw 42;
    throw TFalloPropio{7};
  });
  boton.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&boton));
  for (int i = 1; i <= 2; ++i) {
    Mensajes().EsperarMensaje(TTipoMensaje::tmError, "Error inesperado.");
    QTest::mouseClick(&boton, Qt::LeftButton);
    EXPECT_EQ(pulsaciones, i);
    Mensajes().VerificarAgotado();
    EXPECT_TRUE(boton.isVisible());
  }

  // From the event loop too: the next queued event is still handled.
  bool despues = false;
  Mensajes().EsperarMensaje(TTipoMensaje::tmError, "Error inesperado.");
  QTimer::singleShot(0, &boton, [] { throw TFalloPropio{8}; });
  QTimer::singleShot(0, &boton, [&] { despues = true; });
  EXPECT_TRUE(QTest::qWaitFor([&] { return despues; }, 10000));
  EXPECT_EQ(Mensajes().Recibidos().size(), 3u);
  EXPECT_TRUE(boton.isVisible());
}

#include "test_servicios.moc"

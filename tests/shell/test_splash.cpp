// The start and about window: shown through the modal-form service, closed by
// a click, by Escape, Enter and a close request, its version, its web links
// and its support e-mail.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QTest>
#include <QUrl>
#include <cstdlib>
#include <filesystem>

#include "CarpetaTemporal.h"
#include "ConfiguracionKinetra.h"
#include "EntornoVentana.h"
#include "EscritorioGuionizado.h"
#include "FormulariosGuionizados.h"
#include "UnPanelSplash.h"
#include "UnServicioEscritorio.h"
#include "UnServicioFormularios.h"
#include "UnTCorreoMAPI.h"
#include "UnTVersionInfo.h"
#include "UnVentanaPrincipal.h"

namespace {
std::string Texto(const QString& S) { return S.toStdString(); }

// Plays the user of the about box: Accion on the shown window.
void Hacer(QDialog& F, const std::function<void(TPanelSplash&)>& Accion) {
  auto& s = static_cast<TPanelSplash&>(F);
  EXPECT_TRUE(s.isVisible());
  Accion(s);
}
}  // namespace

TEST(PanelSplash, CajaAcercaDe) {
  TEntornoVentana entorno;
  auto v = CrearVentana(false);
  PanelSplash = new TPanelSplash;
  PanelSplash->SalirModoArranque();
  const TPanelSplash& s = *PanelSplash;
  EXPECT_TRUE(s.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(s.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(Texto(s.LabelTextoVersion->text()), "Versión:");
  EXPECT_EQ(Texto(s.LabelVersion->text()), VersionAplicacion());
  EXPECT_EQ(s.VersionFichero, VersionAplicacion());
  EXPECT_EQ(s.LabelVersion->palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_GT(s.LabelVersion->x(), s.LabelTextoVersion->x() + s.LabelTextoVersion->width() - 1);
  EXPECT_EQ(s.LabelVersion->y(), s.LabelTextoVersion->y());
  for (const TEtiquetaEnlace* e : {s.LabelURLKinetra, s.LabelURLKinetraQor, s.LabelCorreoKinetra}) {
    EXPECT_EQ(e->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(e->cursor().shape(), Qt::PointingHandCursor);
  }
  // The picture, drawn for the program, fills the window.
  EXPECT_FALSE(s.ImagenFondo->Imagen().isNull());
  EXPECT_EQ(s.size(), s.ImagenFondo->Imagen().size());

  // "&Acerca de..." shows it through the modal service; a click on the form
  // closes it accepted, and so does a click on the picture.
  TFormulariosGuionizados formularios;
  formularios.Esperar("PanelSplash", [](QDialog& F) {
    Hacer(F, [](TPanelSplash& S) { QTest::mouseClick(&S, Qt::LeftButton, {}, QPoint(5, 5)); });
  });
  formularios.Esperar("PanelSplash", [](QDialog& F) {
    Hacer(F, [](TPanelSplash& S) {
      QTest::mouseClick(S.ImagenFondo, Qt::LeftButton, {}, QPoint(300, 150));
    });
  });
  // A click on the version label is a click on the form too.
  formularios.Esperar("PanelSplash", [](QDialog& F) {
    Hacer(F, [](TPanelSplash& S) { QTest::mouseClick(S.LabelVersion, Qt::LeftButton); });
  });
  for (int i = 0; i < 3; ++i) {
    v->MenuAcercaDe->trigger();
    EXPECT_EQ(PanelSplash->result(), QDialog::Accepted);
    EXPECT_FALSE(PanelSplash->isVisible());
  }
  EXPECT_EQ(formularios.Mostrados().size(), 3u);
}

// After the start-up the about box is left from the keyboard too: Escape
// (rejected), Enter on either key (accepted, as a click), and the window
// manager's close request (Alt+F4 or its close button: rejected). Space and
// other keys leave it up.
TEST(PanelSplash, AcercaDeSeCierraConElTecladoYConLaPeticionDeCierre) {
  TEntornoVentana entorno;
  auto v = CrearVentana(false);
  PanelSplash = new TPanelSplash;
  PanelSplash->SalirModoArranque();
  struct TCaso {
    const char* Nombre;
    std::function<void(TPanelSplash&)> Accion;
    int Resultado;
  };
  const TCaso Casos[] = {
      {"Escape", [](TPanelSplash& S) { QTest::keyClick(&S, Qt::Key_Escape); }, QDialog::Rejected},
      {"Return", [](TPanelSplash& S) { QTest::keyClick(&S, Qt::Key_Return); }, QDialog::Accepted},
      {"Enter", [](TPanelSplash& S) { QTest::keyClick(&S, Qt::Key_Enter, Qt::KeypadModifier); },
       QDialog::Accepted},
      {"close", [](TPanelSplash& S) { S.close(); }, QDialog::Rejected},
  };
  for (const TCaso& C : Casos) {
    TFormulariosGuionizados formularios;
    formularios.Esperar("PanelSplash", [&C](QDialog& F) {
      auto& s = static_cast<TPanelSplash&>(F);
      QTest::keyClick(&s, Qt::Key_Space);
      QTest::keyClick(&s, Qt::Key_A);
      EXPECT_TRUE(s.isVisible()) << C.Nombre;
      // Not yet closed: a result set before would hide a key that did nothing.
      s.setResult(-1);
      C.Accion(s);
      EXPECT_FALSE(s.isVisible()) << C.Nombre;
    });
    v->MenuAcercaDe->trigger();
    EXPECT_EQ(PanelSplash->result(), C.Resultado) << C.Nombre;
    EXPECT_FALSE(PanelSplash->isVisible()) << C.Nombre;
  }
}

// During the start-up the window goes when the start-up hides it; Escape and
// a close request close it as well, and Enter does nothing, as before.
TEST(PanelSplash, DuranteElArranqueSeCierraComoAntes) {
  TEntornoVentana entorno;
  TPanelSplash s;
  ASSERT_TRUE(s.ModoArranque());
  s.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
  QTest::keyClick(&s, Qt::Key_Return);
  QTest::keyClick(&s, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_TRUE(s.isVisible());
  QTest::keyClick(&s, Qt::Key_Escape);
  EXPECT_FALSE(s.isVisible());
  EXPECT_EQ(s.result(), QDialog::Rejected);
  s.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
  s.setResult(-1);
  s.close();
  EXPECT_FALSE(s.isVisible());
  EXPECT_EQ(s.result(), -1);  // closed without a result, as the start-up hides it
  EXPECT_TRUE(s.ModoArranque());
}

TEST(PanelSplash, EnlacesWeb) {
  TEntornoVentana entorno;
  TPanelSplash s;
  TEscritorioGuionizado escritorio;
  EXPECT_EQ(Texto(s.LabelURLKinetra->text()), DireccionWebProducto);
  EXPECT_EQ(Texto(s.LabelURLKinetraQor->text()), DireccionWebFabricante);
  EXPECT_EQ(Texto(s.LabelCorreoKinetra->text()), DireccionCorreoSoporte);
  s.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
  QTest::mouseClick(s.LabelURLKinetraQor, Qt::LeftButton);
  EXPECT_EQ(escritorio.Documentos(), std::vector<std::string>{DireccionWebFabricante});
  // A failed open is not reported (the strict message fake would fail).
  escritorio.Responder(false);
  QTest::mouseClick(s.LabelURLKinetra, Qt::LeftButton);
  EXPECT_EQ(escritorio.Documentos(),
            (std::vector<std::string>{DireccionWebFabricante, DireccionWebProducto}));
  // A link click does not close the window.
  EXPECT_TRUE(s.isVisible());
  EXPECT_TRUE(escritorio.Correos().empty());
  // The settings are web addresses the desktop service accepts.
  for (const char* d : {DireccionWebProducto, DireccionWebFabricante}) {
    const QUrl url(QString::fromUtf8(d));
    EXPECT_TRUE(url.scheme() == "https" || url.scheme() == "http") << d;
  }
}

TEST(PanelSplash, CorreoDeSoporte) {
  TEntornoVentana entorno;
  TPanelSplash s;
  TEscritorioGuionizado escritorio;
  CorreoMAPI().NombreRemitente = "otro";
  CorreoMAPI().Cuerpo = "antes";
  CorreoMAPI().Adjuntos = {"/tmp/x"};
  s.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
  QTest::mouseClick(s.LabelCorreoKinetra, Qt::LeftButton);
  ASSERT_EQ(escritorio.Correos().size(), 1u);
  const TCorreoSaliente& c = escritorio.Correos()[0];
  EXPECT_EQ(c.Para, std::vector<std::string>{DireccionCorreoSoporte});
  EXPECT_TRUE(c.Copia.empty());
  EXPECT_TRUE(c.CopiaOculta.empty());
  EXPECT_EQ(c.Asunto, "Soporte Kinetra " + VersionAplicacion());
  EXPECT_EQ(c.Cuerpo, "");
  EXPECT_TRUE(c.Adjuntos.empty());
  EXPECT_TRUE(CorreoMAPI().NombreRemitente.empty());
  EXPECT_TRUE(CorreoMAPI().DireccionRemitente.empty());
  EXPECT_TRUE(CorreoMAPI().MostrarDialogo);
  EXPECT_EQ(CorreoMAPI().Codigo(), 0);
  // A failed hand-over is not reported here.
  escritorio.Responder(false);
  QTest::mouseClick(s.LabelCorreoKinetra, Qt::LeftButton);
  EXPECT_EQ(escritorio.Correos().size(), 2u);
  EXPECT_NE(CorreoMAPI().Codigo(), 0);
}

TEST(PanelSplash, ElCorreoLlegaAXdgEmailSinPasarPorUnaShell) {
  TEntornoVentana entorno;
  TCarpetaTemporal t("kinetra-xdg");
  ASSERT_FALSE(t.Ruta().empty());
  const auto salida = t.Ruta() / "argumentos.txt";
  {
    // The stand-in writes each argument on its own line.
    std::ofstream f(t.Ruta() / "xdg-email");
    f << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << salida.string() << ".tmp'\nmv '"
      << salida.string() << ".tmp' '" << salida.string() << "'\n";
  }
  ::chmod((t.Ruta() / "xdg-email").c_str(), 0700);
  const std::string pathAntes = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (t.Ruta().string() + ":" + pathAntes).c_str(), 1);

  TPanelSplash s;
  // A version text that a shell would split into a second command.
  const std::string version = "4.0.0.0\"; touch " + (t.Ruta() / "x").string();
  s.LabelVersion->setText(QString::fromStdString(version));
  s.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
  QTest::mouseClick(s.LabelCorreoKinetra, Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(salida); }, 10000));
  ::setenv("PATH", pathAntes.c_str(), 1);

  ASSERT_TRUE(std::filesystem::exists(salida));
  std::ifstream f(salida);
  std::vector<std::string> argumentos;
  for (std::string l; std::getline(f, l);) argumentos.push_back(l);
  // One mailto: address, last, after "--utf8".
  ASSERT_EQ(argumentos.size(), 2u);
  EXPECT_EQ(argumentos[0], "--utf8");
  const QUrl mailto(QString::fromStdString(argumentos[1]));
  EXPECT_EQ(mailto.scheme(), "mailto");
  EXPECT_EQ(Texto(mailto.path()), DireccionCorreoSoporte);
  const QString consulta = mailto.query(QUrl::FullyEncoded);
  ASSERT_TRUE(consulta.startsWith("subject="));
  EXPECT_FALSE(consulta.contains('&'));
  EXPECT_EQ(Texto(QUrl::fromPercentEncoding(consulta.mid(8).toUtf8())), "Soporte Kinetra " + version);
  EXPECT_FALSE(std::filesystem::exists(t.Ruta() / "x"));
}

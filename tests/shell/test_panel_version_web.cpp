// The web version window against the scripted server: the labels from the
// version file, the offer of a newer version, the failures, a stall at exit,
// no request without an address, and "Versión disponible..".
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

#include "CarpetaTemporal.h"
#include "ConfiguracionKinetra.h"
#include "EntornoVentana.h"
#include "EscritorioGuionizado.h"
#include "FormulariosGuionizados.h"
#include "MensajesGuionizados.h"
#include "ServidorHttpPrueba.h"
#include "UnPanelSplash.h"
#include "UnPanelVersionWeb.h"
#include "UnTFicheroIni.h"
#include "UnTHebraDescarga.h"
#include "UnTPreferencias.h"
#include "UnTVersionInfo.h"
#include "UnVentanaPrincipal.h"
#include "VariableEntorno.h"

namespace {
std::string Texto(const QLabel* L) { return L->text().toStdString(); }

std::string FicheroVersion(const std::string& Version) {
  return "[Internet]\r\nVersion=" + Version + "\r\nFecha=2024-05-01\r\n";
}

// A version newer than V: its first component plus one.
std::string VersionPosterior() {
  const std::string v = VersionAplicacion();
  return std::to_string(std::stoi(v.substr(0, v.find('.'))) + 1) + ".0.0.0";
}

// One test's program world with the window's address on the scripted server.
class PanelVersionWeb : public ::testing::Test {
protected:
  PanelVersionWeb() {
    static const bool iniciadas = InicializarDescargas();
    EXPECT_TRUE(iniciadas);
    SustituirDireccionVersionWeb(S.URL("/VersionWeb.dat"));
  }
  ~PanelVersionWeb() override {
    P.reset();
    SustituirDireccionVersionWeb(std::nullopt);
  }

  // Publishes Cuerpo as the version file (HEAD and GET).
  void Publicar(const std::string& Cuerpo) {
    S.Responder(RespuestaCabecera(Cuerpo.size()));
    S.Responder(RespuestaCuerpo(Cuerpo));
  }
  // Creates the window and waits until its download has ended and its end
  // has reached the window's thread.
  void Crear() {
    P = std::make_unique<TPanelVersionWeb>();
    ASSERT_NE(P->Descarga(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return P->Descarga()->Terminada(); }, 10000));
    QCoreApplication::processEvents();
  }
  std::string Datos(const std::string& Nombre) const { return Entorno.Datos.Ruta(Nombre); }

  TVariableEntorno sinProxy{"no_proxy", "*"};
  TEntornoVentana Entorno;
  TServidorHttpPrueba S;
  TFormulariosGuionizados Formas;
  std::unique_ptr<TPanelVersionWeb> P;
};
}  // namespace

TEST_F(PanelVersionWeb, DescargaNormal) {
  Publicar(FicheroVersion("4.6.2.0"));
  Crear();
  EXPECT_EQ(P->objectName(), "PanelAutoCheckVersionWeb");
  EXPECT_TRUE(P->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_FALSE(P->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(P->GrupoVersionActual->title(), "Version Actual");
  EXPECT_EQ(P->GrupoVersionDisponible->title(), "Version Disponible");
  EXPECT_EQ(P->TextoURL->toolTip(), "Página Web");
  EXPECT_FALSE(P->Imagen->pixmap().isNull());
  EXPECT_EQ(P->TemporizadorMonitorRed->interval(), 1000);

  EXPECT_EQ(Texto(P->TextoNumVersionActual), VersionAplicacion());
  EXPECT_EQ(Texto(P->TextoNumVersionDisponible), "4.6.2.0");
  EXPECT_EQ(Texto(P->TextoFechaVersionDisponible), "[2024-05-01]");
  EXPECT_TRUE(P->VersionRecibida());
  EXPECT_TRUE(P->TemporizadorMonitorRed->isActive());

  const auto p = S.Peticiones();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[1].Metodo, "GET");
  EXPECT_EQ(p[1].Rango, "");
  EXPECT_EQ(p[1].Agente, "Multi-Descarga");
  EXPECT_EQ(p[1].CacheControl, "no-cache");
  EXPECT_EQ(LeerBytes(Datos("VersionWeb.dat")), FicheroVersion("4.6.2.0"));
  EXPECT_EQ(LeerBytes(Datos("VersionWeb.dat")).size(), 47u);
  EXPECT_FALSE(TFicheroIni(Datos("Download.ini")).ExisteSeccion("Descargando"));
}

// The offer, tick by tick: shown once when V is older and the preference is
// on; never shown otherwise, though the download happens all the same.
TEST_F(PanelVersionWeb, OfertaDeUnaVersionPosterior) {
  struct TCaso {
    const char* Nombre;
    bool Preferencia;
    std::string Publicada;
    bool Mostrada;
  };
  const TCaso casos[] = {
      {"posterior", true, VersionPosterior(), true},
      {"preferencia apagada", false, VersionPosterior(), false},
      {"la misma", true, VersionAplicacion(), false},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Nombre);
    Preferencias().SetMostrarVersionWeb(c.Preferencia);
    Publicar(FicheroVersion(c.Publicada));
    Crear();
    EXPECT_EQ(Texto(P->TextoNumVersionDisponible), c.Publicada);
    TFormulariosGuionizados formas;
    int vistas = 0;
    if (c.Mostrada)
      formas.Esperar("PanelAutoCheckVersionWeb", [&](QDialog& F) {
        ++vistas;
        EXPECT_EQ(&F, P.get());
        // A click anywhere closes it.
        QTest::mouseClick(&F, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_FALSE(F.isVisible());
      });
    for (int tick = 0; tick < 3; ++tick) P->TemporizadorMonitorRed2Timer();
    EXPECT_EQ(vistas, c.Mostrada ? 1 : 0);
    // With the preference off the data waits; otherwise one check per run.
    EXPECT_EQ(P->VersionRecibida(), !c.Preferencia);
    EXPECT_EQ(P->TemporizadorMonitorRed->isActive(), !c.Preferencia);
  }
}

TEST_F(PanelVersionWeb, ElTemporizadorLaOfreceSolo) {
  Preferencias().SetMostrarVersionWeb(true);
  Publicar(FicheroVersion(VersionPosterior()));
  Crear();
  bool vista = false;
  Formas.Esperar("PanelAutoCheckVersionWeb", [&](QDialog& F) {
    vista = true;
    F.accept();
  });
  EXPECT_TRUE(QTest::qWaitFor([&] { return vista; }, 5000));
  EXPECT_FALSE(P->TemporizadorMonitorRed->isActive());
}

// A modal window opened from the tick would nest in the loop of a running
// computation or of the modal window that is up: the tick waits for the next.
TEST_F(PanelVersionWeb, EsperaAQueNadaLaAnide) {
  auto ventana = CrearVentana(true);
  ventana->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
  std::unique_ptr<QDialog> otra;
  struct TCaso {
    const char* Nombre;
    std::function<void()> Empezar, Acabar;
  };
  const TCaso casos[] = {
      {"otra ventana modal",
       [&] {
         otra = std::make_unique<QDialog>();
         otra->setWindowModality(Qt::ApplicationModal);
         otra->show();
         ASSERT_EQ(QApplication::activeModalWidget(), otra.get());
       },
       [&] { otra.reset(); }},
      {"un cálculo en curso", [&] { ventana->IniciarProgreso(5); },
       [&] { ventana->OcultarProgreso(); }},
  };
  Preferencias().SetMostrarVersionWeb(true);
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Nombre);
    Publicar(FicheroVersion(VersionPosterior()));
    Crear();
    c.Empezar();
    P->TemporizadorMonitorRed2Timer();
    EXPECT_TRUE(P->VersionRecibida());
    EXPECT_TRUE(P->TemporizadorMonitorRed->isActive());
    c.Acabar();
    Formas.Esperar("PanelAutoCheckVersionWeb", QDialog::Accepted);
    P->TemporizadorMonitorRed2Timer();
    EXPECT_FALSE(P->VersionRecibida());
    Formas.VerificarAgotado();
  }
}

TEST_F(PanelVersionWeb, Fallos) {
  struct TCaso {
    const char* Nombre;
    std::vector<TRespuestaHttp> Respuestas;
    bool Mensaje;
    std::vector<std::string> Metodos;
  };
  const TCaso casos[] = {
      {"HEAD sin Content-Length", {RespuestaCabecera(std::nullopt)}, false, {"HEAD"}},
      {"404", {RespuestaCabecera(0, 404)}, false, {"HEAD"}},
      {"tamaño anunciado, cuerpo vacío", {RespuestaCabecera(47), RespuestaCuerpo("")}, true,
       {"HEAD", "GET"}},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Nombre);
    const std::size_t antes = S.Peticiones().size();
    for (const TRespuestaHttp& r : c.Respuestas) S.Responder(r);
    if (c.Mensaje)
      Mensajes().EsperarMensaje(TTipoMensaje::tmInformacion,
                                "Ha ocurrido algún tipo de error durante la descarga.");
    Crear();
    Mensajes().VerificarAgotado();
    const auto p = S.Peticiones();
    ASSERT_EQ(p.size() - antes, c.Metodos.size());
    for (std::size_t i = 0; i < c.Metodos.size(); ++i) EXPECT_EQ(p[antes + i].Metodo, c.Metodos[i]);
    EXPECT_EQ(P->Descarga()->GetCodigoError(), c.Mensaje ? 0 : 3);
    EXPECT_EQ(Texto(P->TextoNumVersionDisponible), "");
    EXPECT_EQ(Texto(P->TextoFechaVersionDisponible), "");
    EXPECT_FALSE(P->VersionRecibida());
    EXPECT_FALSE(P->TemporizadorMonitorRed->isActive());
  }
}

// The program ends while the server holds the transfer: the window goes
// within two seconds and keeps the bytes received for the next start.
TEST_F(PanelVersionWeb, AtascoAlSalir) {
  S.Responder(RespuestaCabecera(300));
  TRespuestaHttp r = RespuestaCuerpo(std::string(300, 'v'));
  r.AtascarTras = 120;
  S.Responder(r);
  P = std::make_unique<TPanelVersionWeb>();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return S.Atascado() && LeerBytes(Datos("VersionWeb.dat")).size() == 120; }, 10000));
  const auto t0 = std::chrono::steady_clock::now();
  P.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));
  const TFicheroIni control(Datos("Download.ini"));
  EXPECT_EQ(control.LeerCadena("Descargando", "Descargado"), "120");
  EXPECT_EQ(control.LeerCadena("Descargando", "Total"), "300");
  // What was posted to the window, if anything, went with it.
  QCoreApplication::processEvents();
}

TEST_F(PanelVersionWeb, ElEnlaceAbreLaPaginaDelFabricante) {
  SustituirDireccionVersionWeb(std::string());
  P = std::make_unique<TPanelVersionWeb>();
  TEscritorioGuionizado escritorio;
  QTest::mouseClick(P->TextoURL, Qt::LeftButton);
  EXPECT_EQ(escritorio.Documentos(), std::vector<std::string>{DireccionWebFabricante});
}

// Without an address nothing is asked of any server; the menu item still
// shows the window, with the running version only.
TEST_F(PanelVersionWeb, SinDireccionYVersionDisponible) {
  SustituirDireccionVersionWeb(std::string());
  Preferencias().SetMostrarVersionWeb(true);
  TProgramaPrueba programa;
  auto* panel = Formularios().Obtener<TPanelVersionWeb>(frmPanelVersionWeb);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Descarga(), nullptr);
  panel->TemporizadorMonitorRed2Timer();
  QTest::qWait(50);
  EXPECT_TRUE(S.Peticiones().empty());

  bool visto = false;
  Formas.Esperar("PanelAutoCheckVersionWeb", [&](QDialog& F) {
    visto = true;
    auto& w = static_cast<TPanelVersionWeb&>(F);
    EXPECT_EQ(Texto(w.TextoNumVersionActual), VersionAplicacion());
    EXPECT_EQ(Texto(w.TextoNumVersionDisponible), "");
    EXPECT_EQ(Texto(w.TextoFechaVersionDisponible), "");
    QTest::mouseClick(&F, Qt::LeftButton, {}, QPoint(3, 3));
  });
  programa.V->SubMenuVersionDisponible->trigger();
  EXPECT_TRUE(visto);
}

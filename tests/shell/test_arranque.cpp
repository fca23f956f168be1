// The program's start-up: screen check, start window, creation order, command
// line, the main window's creation and the folder messages.
#include <gtest/gtest.h>

#include <QAction>
#include <QEvent>
#include <QImage>
#include <QScreen>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "EntornoVentana.h"
#include "MensajesGuionizados.h"
#include "UnFolderDialog.h"
#include "UnArranque.h"
#include "UnCapturas.h"
#include "UnContenedorEntidades.h"
#include "UnPanelSplash.h"
#include "UnPantalla.h"
#include "UnPathsKinetra.h"
#include "UnTPreferencias.h"
#include "UnTVersionInfo.h"
#include "UnVentanaPrincipal.h"

namespace {
std::string Texto(const QString& S) { return S.toStdString(); }

// Records, for the window it watches, each show and whether the start window
// was visible then.
class TObservadorVentana final : public QObject {
public:
  std::vector<bool> SplashVisibleAlMostrar;

protected:
  bool eventFilter(QObject* O, QEvent* E) override {
    if (E->type() == QEvent::Show) SplashVisibleAlMostrar.push_back(PanelSplash && PanelSplash->isVisible());
    return QObject::eventFilter(O, E);
  }
};

// The main window's slot creates the real window watched by an observer, and
// notes whether the start window was visible at that point (step 6).
struct TVentanaObservada {
  TObservadorVentana Observador;
  std::optional<bool> SplashVisibleAlCrear;
  TVentanaObservada() {
    Formularios().Fabrica(frmVentanaPrincipal) = [this] {
      SplashVisibleAlCrear = PanelSplash && PanelSplash->isVisible();
      auto v = std::make_unique<TVentanaPrincipal>();
      v->installEventFilter(&Observador);
      return v;
    };
  }
};

// "Preferencias.ini" in the settings folder for one test.
struct TFicheroPreferencias {
  explicit TFicheroPreferencias(const std::string& Contenido) {
    EscribirBytes(Ruta(), Contenido);
  }
  ~TFicheroPreferencias() { std::filesystem::remove(Ruta()); }
  static std::string Ruta() { return CarpetaDatos + "Preferencias.ini"; }
};
}  // namespace

TEST(Arranque, ComprobacionDePantalla) {
  struct TCaso {
    int Ancho, Alto;
    bool Arranca;
  };
  const TCaso casos[] = {{1024, 600, true}, {800, 600, true},  {1024, 599, false},
                         {799, 768, false}, {799, 599, false}, {0, 0, false}};
  for (const TCaso& c : casos) {
    SCOPED_TRACE(std::to_string(c.Ancho) + " x " + std::to_string(c.Alto));
    EXPECT_EQ(PantallaSuficiente({c.Ancho, c.Alto}), c.Arranca);
    TEntornoVentana entorno;
    TVentanaObservada observada;
    ProveedorPantalla() = [c] { return TTamanoPantalla{c.Ancho, c.Alto}; };
    if (!c.Arranca)
      Mensajes().EsperarMensaje(
          TTipoMensaje::tmError,
          "Se requiere una resolución MÍNIMA de 800 x 600 píxeles para ejecutar el Kinetra " +
              VersionAplicacion());
    EXPECT_EQ(Arrancar({}), c.Arranca);
    ASSERT_NE(VentanaPrincipal, nullptr);
    EXPECT_EQ(VentanaPrincipal->isVisible(), c.Arranca);
    EXPECT_EQ(observada.Observador.SplashVisibleAlMostrar.size(), c.Arranca ? 1u : 0u);
    EXPECT_FALSE(PanelSplash->isVisible());
    Mensajes().VerificarAgotado();
  }
}

TEST(Arranque, VentanaDeInicioSegunLasPreferencias) {
  {
    TEntornoVentana entorno;
    TFicheroPreferencias fichero("[Preferencias]\r\nMostrarSplash=False\r\n");
    TVentanaObservada observada;
    ASSERT_TRUE(Arrancar({}));
    EXPECT_FALSE(Preferencias().GetMostrarSplash());
    ASSERT_TRUE(observada.SplashVisibleAlCrear.has_value());
    EXPECT_FALSE(*observada.SplashVisibleAlCrear);
    EXPECT_EQ(observada.Observador.SplashVisibleAlMostrar, std::vector<bool>{false});
    EXPECT_FALSE(PanelSplash->isVisible());
  }
  {
    // Without the file (the default is true): shown while the forms are made,
    // still there when the main window appears, hidden afterwards.
    TEntornoVentana entorno;
    ASSERT_FALSE(std::filesystem::exists(TFicheroPreferencias::Ruta()));
    TVentanaObservada observada;
    ASSERT_TRUE(Arrancar({}));
    EXPECT_TRUE(observada.SplashVisibleAlCrear.value_or(false));
    EXPECT_EQ(observada.Observador.SplashVisibleAlMostrar, std::vector<bool>{true});
    EXPECT_FALSE(PanelSplash->isVisible());
    EXPECT_FALSE(PanelSplash->ModoArranque());

    // From now on it is the about box: a click closes it accepted (the keys
    // and a close request, test_splash.cpp).
    PanelSplash->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(PanelSplash));
    QTest::keyClick(PanelSplash, Qt::Key_Space);
    EXPECT_TRUE(PanelSplash->isVisible());
    QTest::mouseClick(PanelSplash, Qt::LeftButton);
    EXPECT_FALSE(PanelSplash->isVisible());
    EXPECT_EQ(PanelSplash->result(), QDialog::Accepted);
  }
}

// The start window is on the screen with its picture, version and links by
// the time the forms are made, not an empty area until the event loop runs.
TEST(Arranque, LaVentanaDeInicioEstaPintadaAntesDeCrearLosFormularios) {
  TEntornoVentana entorno;
  QImage enPantalla, dibujada;
  Formularios().Fabrica(frmVentanaPrincipal) = [&] {
    if (PanelSplash && PanelSplash->isVisible()) {
      enPantalla = PanelSplash->screen()->grabWindow(PanelSplash->winId()).toImage();
      dibujada = PanelSplash->grab().toImage();
    }
    return std::make_unique<TVentanaPrincipal>();
  };
  ASSERT_TRUE(Arrancar({}));
  ASSERT_FALSE(dibujada.isNull());
  ASSERT_FALSE(enPantalla.isNull()) << "nothing of the start window reached the screen";
  ASSERT_EQ(enPantalla.size(), PanelSplash->ImagenFondo->Imagen().size());
  EXPECT_EQ(enPantalla.convertToFormat(QImage::Format_RGB32),
            dibujada.convertToFormat(QImage::Format_RGB32));
}

TEST(Arranque, LineaDeOrdenes) {
  struct TCaso {
    std::vector<std::string> Argumentos;
    std::vector<std::string> Abiertos;
  };
  const TCaso casos[] = {
      // Whatever the extension, one argument is opened as a mechanism file.
      {{"x.txt"}, {"x.txt"}},
      {{"/m/Biela.Mec"}, {"/m/Biela.Mec"}},
      {{}, {}},
      {{"a.Mec", "b.Mec"}, {}},
  };
  for (const TCaso& c : casos) {
    TEntornoVentana entorno;
    std::vector<std::string> abiertos;
    // The window installs its own open hook; a stand-in put in its place
    // once the window is made records what the start-up hands it.
    Formularios().Fabrica(frmVentanaPrincipal) = [&] {
      auto ventana = std::make_unique<TVentanaPrincipal>();
      EnganchesVentana().AbrirMecanismo = [&](const std::string& F) {
        // Opened once the window is up and captioned.
        EXPECT_TRUE(VentanaPrincipal->isVisible());
        abiertos.push_back(F);
      };
      return ventana;
    };
    ASSERT_TRUE(Arrancar(c.Argumentos));
    EXPECT_EQ(abiertos, c.Abiertos);
  }
}

TEST(Arranque, OrdenDeCreacionDeLosFormularios) {
  const std::vector<std::string> parte = {
      "TVentanaPrincipal", "TPanelFiltrosGraficos", "TPanelDescripcionMecanismo",
      "TPanelEditorEntidades", "TPanelCicloEntidadMotora", "TPanelResultadosCiclo",
      "TPanelColores", "TPanelFormatoExportar", "TPanelDiagramas", "TPanelExportar",
      "TPanelVersion", "TPanelArbolMecanismo", "TPanelResultadosInstantaneos",
      "TPanelSelectorCompVarEntidad", "TModuloRecursos", "TPanelPreferencias",
      "TModuloRecursosImagenesBotones", "TBarraMecanismos", "TBarraDiagramas",
      "TBarraEditorMecanismo", "TPanelVersionWeb", "TPanelMovimientoRelativo",
      "TBarraCicloCinematico", "TPanelScriptMecanismo", "TBarraSintesis",
      "TPanelSintesisProblema", "TModuloTablasGenetico", "TPanelSintesisVariables",
      "TBarraTemporal", "TPanelVisualizacionTabla", "TPanelTrabajosMecanismos",
      "TPanelErrorCurvas", "TPanelSintesisConfiguracionAlgoritmoGenetico",
      "TPanelEscalasPizarra"};
  ASSERT_EQ(parte.size(), std::size_t(NumeroFormularios));
  {
    TEntornoVentana entorno;
    std::vector<std::string> creados;
    for (int i = 0; i < NumeroFormularios; ++i) {
      const auto f = static_cast<TFormulario>(i);
      EXPECT_EQ(TFormularios::Nombre(f), parte[i]);
      Formularios().Fabrica(f) = [f, &creados]() -> std::unique_ptr<QObject> {
        creados.push_back(TFormularios::Nombre(f));
        if (f == frmVentanaPrincipal) {
          auto v = std::make_unique<TVentanaPrincipal>();
          // The creation handler's step 14 (the start-up's capture hook) has
          // given the window the capture types before any other form exists.
          if (v->TiposDialogoCaptura.size() == std::size_t(NumeroTiposCaptura)) creados.push_back("FormCreate");
          for (int j = 1; j < NumeroFormularios; ++j)
            EXPECT_EQ(Formularios().Puntero(static_cast<TFormulario>(j)), nullptr);
          return v;
        }
        // Each form finds every form before it already registered.
        for (int j = 0; j < f; ++j) EXPECT_NE(Formularios().Puntero(static_cast<TFormulario>(j)), nullptr);
        auto o = std::make_unique<QObject>();
        o->setObjectName(TFormularios::Nombre(f));
        return o;
      };
    }
    ASSERT_TRUE(Arrancar({}));
    std::vector<std::string> esperado = parte;
    esperado.insert(esperado.begin() + 1, "FormCreate");
    EXPECT_EQ(creados, esperado);
  }
  {
    // Only the main window: the start-up completes all the same.
    TEntornoVentana entorno;
    for (int i = 1; i < NumeroFormularios; ++i) Formularios().Fabrica(static_cast<TFormulario>(i)) = nullptr;
    ASSERT_TRUE(Arrancar({}));
    EXPECT_TRUE(VentanaPrincipal->isVisible());
    for (int i = 1; i < NumeroFormularios; ++i)
      EXPECT_EQ(Formularios().Puntero(static_cast<TFormulario>(i)), nullptr);
  }
  {
    // The program's own table: the forms that exist take their slots.
    TEntornoVentana entorno;
    ASSERT_TRUE(Arrancar({}));
    for (TFormulario f : {frmVentanaPrincipal, frmPanelColores, frmModuloRecursos,
                          frmModuloRecursosImagenesBotones, frmPanelVersion,
                          frmPanelPreferencias})
      EXPECT_NE(Formularios().Puntero(f), nullptr) << TFormularios::Nombre(f);
    EXPECT_EQ(Formularios().Puntero(frmVentanaPrincipal), VentanaPrincipal);
  }
}

TEST(Arranque, EstadoTrasElArranque) {
  TEntornoVentana entorno;
  ASSERT_TRUE(Arrancar({}));
  TVentanaPrincipal& v = *VentanaPrincipal;
  std::vector<std::string> escalas, vistas;
  for (int i = 0; i < v.SolapasEscalas->count(); ++i) escalas.push_back(Texto(v.SolapasEscalas->tabText(i)));
  for (int i = 0; i < v.SolapasVisualizacion->count(); ++i)
    vistas.push_back(Texto(v.SolapasVisualizacion->tabText(i)));
  EXPECT_EQ(escalas, (std::vector<std::string>{"Todo", " Posición ", " Velocidad ", "  Aceleración ",
                                               " Fuerza "}));
  EXPECT_EQ(vistas, (std::vector<std::string>{"Editor", "Ciclo", "Diagramas"}));
  for (QAction* a : {v.SubMenuVersion, v.SubMenuTrabajosMecanismos, v.OpcionTikZ, v.OpcionMetaPost,
                     v.Provisional->menuAction(), v.SubMenuManualPDF, v.SubMenuGuiaRapidaPDF})
    EXPECT_FALSE(a->isVisible()) << Texto(a->text());
  EXPECT_TRUE(v.BotonScriptMecanismo->isHidden());
  EXPECT_TRUE(v.MenuAcercaDe->isVisible());
  EXPECT_EQ(Texto(v.windowTitle()), "Kinetra " + VersionAplicacion() + " [ * Sin Nombre * ]");
  EXPECT_FALSE(v.MecanismoAbierto);
  EXPECT_FALSE(v.SolapasVisualizacion->isEnabled());
  EXPECT_FALSE(v.SolapasEscalas->isEnabled());
  EXPECT_EQ(v.GetVistaActual(), 0);
  for (QAction* a : {v.AccionVisibilidadArbolMecanismo, v.AccionVisibilidadResultadosInst,
                     v.AccionVisibilidadBotonOjo, v.AccionGuardarFicheroMecanismoComo})
    EXPECT_FALSE(a->isEnabled()) << Texto(a->text());
  EXPECT_FALSE(v.BotonVisibilidadArbol->isEnabled());
  EXPECT_TRUE(v.AccionNuevoMecanismo->isEnabled());
  EXPECT_TRUE(v.acceptDrops());
  EXPECT_TRUE(v.windowState().testFlag(Qt::WindowMaximized));
  EXPECT_EQ(v.CarpetaCapturas, CarpetaEscritorio);
  EXPECT_TRUE(v.BotonDescripcionMecanismo->text().isEmpty());
  EXPECT_TRUE(v.ComponenteEntidades != nullptr);
  EXPECT_EQ(v.ComponenteEntidades->GetNumeroComponentes(), 1);
}

TEST(Arranque, ManualesSoloSiEstanEnLaCarpetaDelPrograma) {
  struct TCaso {
    bool Manual, Guia;
  };
  for (const TCaso c : {TCaso{false, false}, TCaso{true, false}, TCaso{false, true}, TCaso{true, true}}) {
    TEntornoVentana entorno;
    if (c.Manual) EscribirBytes(entorno.Programa.Ruta() / "Manual Kinetra.pdf", "%PDF");
    if (c.Guia) EscribirBytes(entorno.Programa.Ruta() / "Guia Kinetra.pdf", "%PDF");
    ASSERT_TRUE(Arrancar({}));
    EXPECT_EQ(VentanaPrincipal->SubMenuManualPDF->isVisible(), c.Manual);
    EXPECT_EQ(VentanaPrincipal->SubMenuGuiaRapidaPDF->isVisible(), c.Guia);
  }
}

TEST(Arranque, LosAvisosDeCarpetasSeMuestranUnaVez) {
  TCarpetaTemporal casa("kinetra-casa");
  EscribirBytes(casa.Ruta() / ".config", "no es una carpeta");
  const std::string homeAntes = std::getenv("HOME") ? std::getenv("HOME") : "";
  const std::string xdgAntes = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
  ::setenv("HOME", casa.Ruta().c_str(), 1);
  ::unsetenv("XDG_CONFIG_HOME");
  std::string temporal;
  {
    TEntornoVentana entorno;  // the folders are set again with HOME/.config a file
    temporal = CarpetaDatos;
    ASSERT_EQ(MensajesCarpetas(), std::vector<std::string>{TextoSinCarpetaDatos});
    // Exactly one warning with the sentence; a second one would fail the test.
    Mensajes().EsperarMensaje(TTipoMensaje::tmAdvertencia, TextoSinCarpetaDatos);
    ASSERT_TRUE(Arrancar({}));
    Mensajes().VerificarAgotado();
  }
  ::setenv("HOME", homeAntes.c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", xdgAntes.c_str(), 1);
  InicializarCarpetas();
  if (!temporal.empty() && temporal != CarpetaDatos) std::filesystem::remove_all(temporal);
}

// Captures of the board from the main window with T/Biela.Mec open: the
// proposed names and folders, the metafile and the bitmap, the clipboard
// image, and a capture that cannot be written.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "CarpetaTemporal.h"
#include "DialogosGuionizados.h"
#include "EntornoVentana.h"
#include "FixtureMecanismo.h"
#include "MensajesGuionizados.h"
#include "MenusGuionizados.h"
#include "OrdenesExternas.h"
#include "UnEnganchesVentana.h"
#include "UnTPizarra.h"
#include "UnTPreferencias.h"
#include "UnVentanaPrincipal.h"

namespace {

// The capture dialog's five types, numbered by their place.
const std::vector<TTipoFichero> Tipos = {
    {0, "Imagen de Mapa de Bits (*.bmp)|*.bmp"}, {1, "Enhanced Windows MetaFile (*.emf)|*.emf"},
    {2, "PGF & TikZ (*.pgf)|*.pgf"},             {3, "MetaPost (*.mp)|*.mp"},
    {4, "Todos los Archivos (*.*)|*.*"}};

struct TPrograma : TProgramaPrueba {
  TCarpetaTemporal T{"kinetra-capturas"};
  TPrograma() {
    Preferencias().SetPreguntarGuardarMecanismo(false);
    Preferencias().SetMostrarDescripcion(false);
    V->CerrarMecanismo();
    V->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(V));
    EscribirBytes(T.Ruta("Biela.Mec"), BytesFixtureMecanismo());
    EnganchesVentana().AbrirMecanismo(T.Ruta("Biela.Mec"));
    V->TiposDialogoCaptura = Tipos;
  }
  ~TPrograma() {
    Mensajes().VerificarAgotado();
    Dialogos().VerificarAgotado();
  }
  // The file capture, answered with Ruta; the request the dialog got.
  TPeticionFichero Capturar(const std::string& Ruta) {
    Dialogos().Responder(TTipoDialogo::tdGuardar, Ruta);
    V->OpcionFicheroClick();
    EXPECT_FALSE(Dialogos().Recibidos().empty());
    return Dialogos().Recibidos().empty() ? TPeticionFichero{} : Dialogos().Recibidos().back().Fichero;
  }
};

std::int32_t Entero32(const std::string& B, std::size_t i) {
  std::uint32_t v = 0;
  for (std::size_t k = 0; k < 4; ++k) v |= std::uint32_t(static_cast<unsigned char>(B[i + k])) << (8 * k);
  return static_cast<std::int32_t>(v);
}

}  // namespace

TEST(CapturasVentana, NamesCountAndTheFolderFollowsTheLastCapture) {
  TPrograma P;
  const std::string Escritorio = P.V->CarpetaCapturas;
  const TPeticionFichero Primera = P.Capturar(P.T.Ruta("x.EMF"));
  EXPECT_EQ(Primera.Titulo, "Guardar Captura de Pantalla");
  EXPECT_EQ(Primera.NombrePropuesto, "Biela-Captura000.emf");
  EXPECT_EQ(Primera.CarpetaInicial, Escritorio);
  EXPECT_EQ(Primera.Tipo, 1);
  EXPECT_EQ(Primera.ExtensionDefecto, "emf");
  ASSERT_EQ(Primera.Tipos.size(), 5u);
  EXPECT_EQ(Primera.Tipos[1].Texto, "Enhanced Windows MetaFile (*.emf)|*.emf");
  EXPECT_EQ(EjecutarOrden("printemf '" + P.T.Ruta("x.EMF") + "' >/dev/null 2>&1"), 0);
  EXPECT_EQ(P.V->Pizarra->ObtenerDestino(), TDestinoPizarra::destinoPantalla);

  const TPeticionFichero Segunda = P.Capturar(P.T.Ruta("x.bmp"));
  EXPECT_EQ(Segunda.NombrePropuesto, "Biela-Captura001.emf");
  EXPECT_EQ(Segunda.CarpetaInicial, P.T.Ruta().string());
  EXPECT_EQ(P.V->ContadorCapturas, 2);
  // A Windows bitmap of the client's size (a negative height is top-down).
  const std::string B = LeerBytes(P.T.Ruta("x.bmp"));
  ASSERT_GE(B.size(), 26u);
  EXPECT_EQ(B.substr(0, 2), "BM");
  EXPECT_EQ(Entero32(B, 18), P.V->Pizarra->width());
  EXPECT_EQ(std::abs(Entero32(B, 22)), P.V->Pizarra->height());
}

TEST(CapturasVentana, TheClipboardGetsTheDrawingRectangle) {
  TPrograma P;
  QGuiApplication::clipboard()->clear();
  P.V->OpcionPortapapelesClick();
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), P.V->Pizarra->size());
}

// Decision: the error, and neither the counter nor the folder moves; a
// cancelled dialog changes nothing either.
TEST(CapturasVentana, ACaptureNotWrittenLeavesCounterAndFolder) {
  TPrograma P;
  const std::string Carpeta = P.V->CarpetaCapturas;
  const std::string Falta = P.T.Ruta("falta/c.emf");
  Mensajes().EsperarMensaje(TTipoMensaje::tmError, "No se ha podido guardar la captura en\r" + Falta);
  P.Capturar(Falta);
  Dialogos().Responder(TTipoDialogo::tdGuardar, std::nullopt);
  P.V->OpcionFicheroClick();
  EXPECT_EQ(P.V->ContadorCapturas, 0);
  EXPECT_EQ(P.V->CarpetaCapturas, Carpeta);
  EXPECT_FALSE(std::filesystem::exists(P.T.Ruta("falta")));
  EXPECT_EQ(P.V->Pizarra->ObtenerDestino(), TDestinoPizarra::destinoPantalla);
}

TEST(CapturasVentana, TheButtonOpensThePopUpBelowItself) {
  TPrograma P;
  TMenusGuionizados Menus;
  QTest::mouseClick(P.V->BotonCapturaImagen, Qt::LeftButton);
  ASSERT_EQ(Menus.Mostrados().size(), 1u);
  EXPECT_EQ(Menus.Mostrados()[0].Menu.data(), P.V->SubMenuCaptura);
  EXPECT_EQ(Menus.Mostrados()[0].Posicion,
            P.V->BotonCapturaImagen->mapToGlobal(QPoint(0, P.V->BotonCapturaImagen->height())));
  // Its first item is the file capture.
  Dialogos().Responder(TTipoDialogo::tdGuardar, std::nullopt);
  EXPECT_TRUE(Menus.Elegir("Fichero (BMP o EMF)"));
  EXPECT_EQ(Dialogos().Recibidos().size(), 1u);
}

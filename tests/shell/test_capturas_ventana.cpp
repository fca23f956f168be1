// Captures of the board from the main window with T/Biela.Mec open: the
// proposed names and folders, the metafile and the bitmap, the clipboard
// image, the hidden TikZ and MetaPost items, and a capture that cannot be
// written.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "MenusGuionizados.h"
#include "OrdenesExternas.h"
#include "ProgramaBiela.h"
#include "UnCapturas.h"
#include "UnTPizarra.h"
#include "UnVentanaPrincipal.h"

namespace {

// The capture dialog's five types, numbered by their place, as the start-up's
// hook hands them to the window.
const std::vector<TTipoFichero> Tipos = {
    {0, "Imagen de Mapa de Bits (*.bmp)|*.bmp"}, {1, "Enhanced Windows MetaFile (*.emf)|*.emf"},
    {2, "PGF & TikZ (*.pgf)|*.pgf"},             {3, "MetaPost (*.mp)|*.mp"},
    {4, "Todos los Archivos (*.*)|*.*"}};

struct TPrograma : TProgramaBiela {
  TPrograma() : TProgramaBiela("kinetra-capturas") {}
  // The capture item Opcion (the file capture unless told), its dialog
  // answered with Ruta; the request the dialog got.
  TPeticionFichero Capturar(const std::string& Ruta, QAction* Opcion = nullptr) {
    Dialogos().Responder(TTipoDialogo::tdGuardar, Ruta);
    (Opcion ? Opcion : V->OpcionFichero)->trigger();
    EXPECT_FALSE(Dialogos().Recibidos().empty());
    return Dialogos().Recibidos().empty() ? TPeticionFichero{} : Dialogos().Recibidos().back().Fichero;
  }
};

using TLineas = std::vector<std::string>;

// The text capture of Opcion saved as T/Nombre, read back: every line ends in
// CR LF (and only there), and the lines are the writer's at this moment.
TLineas Capturar(TPrograma& P, QAction* Opcion, const std::string& Nombre) {
  P.Capturar(P.T.Ruta(Nombre), Opcion);
  const std::string Bytes = LeerBytes(P.T.Ruta(Nombre));
  TLineas Lineas;
  for (std::size_t i = 0; i < Bytes.size();) {
    const std::size_t Fin = Bytes.find("\r\n", i);
    if (Fin == std::string::npos) {
      ADD_FAILURE() << Nombre << " does not end in CR LF";
      break;
    }
    Lineas.push_back(Bytes.substr(i, Fin - i));
    i = Fin + 2;
  }
  for (const std::string& L : Lineas)
    EXPECT_EQ(L.find_first_of("\r\n"), std::string::npos) << Nombre << ": " << L;
  TLineas Escritas;
  (Opcion == P.V->OpcionTikZ ? ExportarTikZ : ExportarMetaPost)(Escritas);
  EXPECT_EQ(Lineas, Escritas) << Nombre;
  return Lineas;
}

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
  ASSERT_EQ(Primera.Tipos.size(), Tipos.size());
  for (std::size_t i = 0; i < Tipos.size(); ++i) {
    EXPECT_EQ(Primera.Tipos[i].Numero, Tipos[i].Numero);
    EXPECT_EQ(Primera.Tipos[i].Texto, Tipos[i].Texto);
  }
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
// cancelled dialog changes nothing either. The same for every file item.
TEST(CapturasVentana, ACaptureNotWrittenLeavesCounterAndFolder) {
  TPrograma P;
  const std::string Carpeta = P.V->CarpetaCapturas;
  for (const auto& [Opcion, Nombre] : {std::pair{P.V->OpcionFichero, "c.emf"},
                                       {P.V->OpcionFichero, "c.bmp"},
                                       {P.V->OpcionTikZ, "c.pgf"},
                                       {P.V->OpcionMetaPost, "c.mp"}}) {
    const std::string Falta = P.T.Ruta(std::string("falta/") + Nombre);
    Mensajes().EsperarMensaje(TTipoMensaje::tmError, "No se ha podido guardar la captura en\r" + Falta);
    P.Capturar(Falta, Opcion);
    Dialogos().Responder(TTipoDialogo::tdGuardar, std::nullopt);
    Opcion->trigger();
    EXPECT_EQ(P.V->ContadorCapturas, 0) << Nombre;
    EXPECT_EQ(P.V->CarpetaCapturas, Carpeta) << Nombre;
    EXPECT_FALSE(std::filesystem::exists(P.T.Ruta("falta"))) << Nombre;
    EXPECT_EQ(P.V->Pizarra->ObtenerDestino(), TDestinoPizarra::destinoPantalla) << Nombre;
  }
}

// A capture's bytes are those its name gives: ".bmp" a Windows bitmap
// ("BM"), ".emf" an enhanced metafile (record 1, the header, with " EMF" at
// byte 40), no extension the chosen type's (the metafile, as the dialog
// opens) with its extension added; any other extension is refused, nothing
// written and neither the counter nor the folder moved.
TEST(CapturasVentana, TheNameOfACaptureGivesItsFormat) {
  TPrograma P;
  const auto Empieza = [](const std::string& Bytes, std::string_view Firma, std::size_t En = 0) {
    return Bytes.size() >= En + Firma.size() && Bytes.compare(En, Firma.size(), Firma) == 0;
  };
  const auto EsEMF = [&](const std::string& B) {
    return Empieza(B, std::string_view("\x01\x00\x00\x00", 4)) && Empieza(B, " EMF", 40);
  };
  const auto EsBMP = [&](const std::string& B) { return Empieza(B, "BM"); };
  struct TCaso {
    const char* Nombre;
    const char* Escrito;  // the file written
    bool EMF;
  };
  int Capturas = 0;
  for (const TCaso& C : {TCaso{"x.bmp", "x.bmp", false}, {"x.emf", "x.emf", true}, {"y", "y.emf", true}}) {
    P.Capturar(P.T.Ruta(C.Nombre));
    EXPECT_EQ(P.V->ContadorCapturas, ++Capturas) << C.Nombre;
    const std::string B = LeerBytes(P.T.Ruta(C.Escrito));
    EXPECT_TRUE(C.EMF ? EsEMF(B) : EsBMP(B)) << C.Nombre << ": " << B.substr(0, 4);
  }
  EXPECT_FALSE(std::filesystem::exists(P.T.Ruta("y")));

  const std::vector<std::string> Antes = P.T.Entradas();
  P.V->CarpetaCapturas = "/tmp";
  for (const char* Nombre : {"x.png", "z.PNG", "z.bmp.txt", "z."}) {
    const std::string Ruta = P.T.Ruta(Nombre);
    Mensajes().EsperarMensaje(TTipoMensaje::tmError,
                              "No se ha guardado la captura en\r" + Ruta +
                                  "\rSu nombre debe terminar en .bmp (mapa de bits) o en .emf (metarchivo).");
    P.Capturar(Ruta);
    EXPECT_EQ(P.T.Entradas(), Antes) << Nombre;
    EXPECT_EQ(P.V->ContadorCapturas, Capturas) << Nombre;
    EXPECT_EQ(P.V->CarpetaCapturas, "/tmp") << Nombre;
    EXPECT_EQ(P.V->Pizarra->ObtenerDestino(), TDestinoPizarra::destinoPantalla) << Nombre;
  }
}

// The file's four-bar at 60 degrees with its fixed dyad on B: A = 3 (cos 60,
// sin 60) = (1.5, 2.598); B on |AB| = 7 and |O4 B| = 5 about O4 (8, 0), the
// upper branch (8.0752, 4.9994); C on the circles of radius 6 about B and
// O6 (14, 2): (13.2948, 7.9584) or (8.7804, -0.9590), by the dyad's branch.
TEST(CapturasVentana, TheHiddenItemsWriteTikzAndMetapostText) {
  TPrograma P;
  EXPECT_FALSE(P.V->OpcionTikZ->isVisible());
  EXPECT_FALSE(P.V->OpcionMetaPost->isVisible());
  const TLineas Tikz = Capturar(P, P.V->OpcionTikZ, "m.pgf");
  const TPeticionFichero PeticionTikz = Dialogos().Recibidos().back().Fichero;
  EXPECT_EQ(PeticionTikz.Titulo, "Guardar Captura de Pantalla");
  EXPECT_EQ(PeticionTikz.NombrePropuesto, "Biela-Captura000.pgf");
  EXPECT_EQ(PeticionTikz.ExtensionDefecto, "pgf");
  EXPECT_EQ(PeticionTikz.Tipo, 2);
  EXPECT_EQ(PeticionTikz.Tipos.size(), Tipos.size());
  EXPECT_EQ(P.V->ContadorCapturas, 1);
  EXPECT_EQ(P.V->CarpetaCapturas, P.T.Ruta().string());
  ASSERT_GE(Tikz.size(), 9u);
  EXPECT_EQ(TLineas(Tikz.begin(), Tikz.begin() + 9),
            (TLineas{"% Escala Grafica", "\\renewcommand{\\numU}{1}", "\\renewcommand{\\longU}{10mm}", "",
                     "% Visibilidad de capas", "\\renewcommand{\\papelVisible}{0}",
                     "\\renewcommand{\\rejillaVisible}{0}", "\\renewcommand{\\ejesVisible}{0}",
                     "\\renewcommand{\\escalaVisible}{1}"}));
  for (const char* Linea :
       {"\\DefinePunto{O2}{0}{0};", "\\DefinePunto{O4}{8}{0};", "\\DefinePunto{O6}{14}{2};",
        "\\DefinePunto{A}{1.5}{2.6};", "\\DefinePunto{B}{8.08}{5};", "\\Apoyo{O6};", "\\Barra{O2}{A};",
        "\\Barra{A}{B};", "\\Barra{O4}{B};", "\\Barra{B}{C};", "\\Barra{O6}{C};", "\\Punto{C};"})
    EXPECT_EQ(std::count(Tikz.begin(), Tikz.end(), Linea), 1) << Linea;
  EXPECT_EQ(std::count(Tikz.begin(), Tikz.end(), "\\DefinePunto{C}{13.29}{7.96};") +
                std::count(Tikz.begin(), Tikz.end(), "\\DefinePunto{C}{8.78}{-0.96};"),
            1);

  const TLineas Mp = Capturar(P, P.V->OpcionMetaPost, "m.mp");
  const TPeticionFichero PeticionMp = Dialogos().Recibidos().back().Fichero;
  EXPECT_EQ(PeticionMp.NombrePropuesto, "Biela-Captura001.mp");
  EXPECT_EQ(PeticionMp.ExtensionDefecto, "mp");
  EXPECT_EQ(PeticionMp.Tipo, 3);
  EXPECT_EQ(P.V->ContadorCapturas, 2);
  const TLineas Cabecera = {"prologues:=3;", "", "verbatimtex", "%&latex", "\\documentclass{article}",
                            "\\pagestyle{empty}", "\\begin{document}", "etex", "", "input Kinetra ;",
                            "pair", "  O[];", "", "O2 = ( 0u , 0u );", "O4 = ( 8u , 0u );",
                            "O6 = ( 14u , 2u );", "pair", "  A,", "  B,", "  C;", "",
                            "A = ( 1.5u , 2.6u );", "B = ( 8.08u , 5u );"};
  const TLineas Cierre = {"endfig;", "", "verbatimtex", " \\end{document}", "etex", "end;"};
  ASSERT_GE(Mp.size(), Cabecera.size() + Cierre.size());
  EXPECT_EQ(TLineas(Mp.begin(), Mp.begin() + static_cast<long>(Cabecera.size())), Cabecera);
  EXPECT_EQ(TLineas(Mp.end() - static_cast<long>(Cierre.size()), Mp.end()), Cierre);
  for (const char* Linea : {"barra(O2 , A);", "barra(B , C);", "barra(O6 , C);", "apoyo(O6);"})
    EXPECT_EQ(std::count(Mp.begin(), Mp.end(), Linea), 1) << Linea;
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

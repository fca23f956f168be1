// Printing the board: the printer factor, one landscape page holding the file
// name, the board back on the screen afterwards, a job that cannot start.
// Pages are PDF files of the test's folder, read back by pdfinfo and pdftotext.
#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPrinter>
#include <QTest>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "OrdenesExternas.h"
#include "ProgramaBiela.h"
#include "UnEnganchesVentana.h"
#include "UnParametrosPizarra.h"
#include "UnTDefinicionCiclo.h"
#include "UnTDiagrama.h"
#include "UnTEntidadMecanica.h"
#include "UnTPizarra.h"
#include "UnVentanaPrincipal.h"

namespace {

const std::string TextoFalloImpresion = "No se ha podido imprimir.";

// The program with T/Biela.Mec (the four-bar with a fixed dyad) open and a
// PDF printer in place of the system's.
struct TPrograma : TProgramaBiela {
  QPrinter Pdf;
  TPrograma() : TProgramaBiela("kinetra-impresion") {
    Pdf.setOutputFormat(QPrinter::PdfFormat);
    V->ImpresoraActiva = [this] { return &Pdf; };
  }
  void EnPantalla() const {
    EXPECT_EQ(V->Pizarra->ObtenerDestino(), TDestinoPizarra::destinoPantalla);
    EXPECT_EQ(V->Pizarra->LienzoExterno, nullptr);
  }
};

// A word of a page as pdftotext -bbox places it, in points from the page's
// top-left corner, with its value when the whole word is a number.
struct TPalabraPdf {
  double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
  std::string Texto;
  bool Numero = false;
  double Valor = 0;
};

struct TPaginaPdf {
  double Ancho = 0, Alto = 0;
  std::vector<TPalabraPdf> Palabras;
};

// The number of attribute Nombre="..." within Etiqueta (0 when absent).
double Atributo(std::string_view Etiqueta, std::string_view Nombre) {
  const std::string Clave = " " + std::string(Nombre) + "=\"";
  const std::size_t i = Etiqueta.find(Clave);
  if (i == std::string_view::npos) return 0;
  const char* Inicio = Etiqueta.data() + i + Clave.size();
  double Valor = 0;
  std::from_chars(Inicio, Etiqueta.data() + Etiqueta.size(), Valor);
  return Valor;
}

TPaginaPdf LeerPaginaPdf(const std::string& Pdf) {
  TPaginaPdf P;
  const std::string Html = SalidaOrden("pdftotext -bbox '" + Pdf + "' -");
  const std::string_view H(Html);
  if (const std::size_t i = H.find("<page "); i != std::string_view::npos) {
    const std::string_view Pagina = H.substr(i, H.find('>', i) - i);
    P.Ancho = Atributo(Pagina, "width");
    P.Alto = Atributo(Pagina, "height");
  }
  for (std::size_t i = H.find("<word "); i != std::string_view::npos; i = H.find("<word ", i)) {
    const std::size_t Cierre = H.find('>', i), Fin = H.find("</word>", i);
    if (Cierre == std::string_view::npos || Fin == std::string_view::npos) break;
    const std::string_view Etiqueta = H.substr(i, Cierre - i);
    TPalabraPdf W{Atributo(Etiqueta, "xMin"), Atributo(Etiqueta, "yMin"), Atributo(Etiqueta, "xMax"),
                  Atributo(Etiqueta, "yMax"), std::string(H.substr(Cierre + 1, Fin - Cierre - 1))};
    const char* FinTexto = W.Texto.data() + W.Texto.size();
    const auto r = std::from_chars(W.Texto.data(), FinTexto, W.Valor);
    W.Numero = !W.Texto.empty() && r.ec == std::errc{} && r.ptr == FinTexto;
    P.Palabras.push_back(W);
    i = Fin;
  }
  return P;
}

// The longest series of numbers of a page that share one line (Fila: their
// bottoms within a point, the X labels) or one right edge (the Y labels), in
// the order of their place on the page: left to right, bottom to top.
std::vector<TPalabraPdf> SerieMasLarga(const TPaginaPdf& P, bool Fila) {
  auto Clave = [Fila](const TPalabraPdf& W) { return Fila ? W.YMax : W.XMax; };
  std::vector<TPalabraPdf> Mejor;
  for (const TPalabraPdf& Ancla : P.Palabras) {
    if (!Ancla.Numero) continue;
    std::vector<TPalabraPdf> G;
    for (const TPalabraPdf& W : P.Palabras)
      if (W.Numero && std::fabs(Clave(W) - Clave(Ancla)) <= 1) G.push_back(W);
    if (G.size() > Mejor.size()) Mejor = G;
  }
  std::sort(Mejor.begin(), Mejor.end(), [Fila](const TPalabraPdf& a, const TPalabraPdf& b) {
    return Fila ? a.XMin < b.XMin : a.YMin > b.YMin;
  });
  return Mejor;
}

}  // namespace

TEST(Impresion, TheFactorIsTheRatioOfTheDiagonals) {
  struct TCaso {
    TTamano Pagina, Cliente;
    double Factor;
  };
  const TCaso Casos[] = {
      // √(3508² + 2480²) / √(1000² + 700²) = √(18456464 / 1490000).
      {{3508, 2480}, {1000, 700}, 3.5195011849130022},
      // The same shape: the ratio of the sides.
      {{1600, 1200}, {800, 600}, 2},
      // A 3-4-5 page over a 5-12-13 board.
      {{300, 400}, {5, 12}, 500.0 / 13},
  };
  for (const TCaso& C : Casos)
    EXPECT_NEAR(static_cast<double>(TVentanaPrincipal::CalcularFactorImpresion(C.Pagina, C.Cliente)),
                C.Factor, 1e-9);
}

TEST(Impresion, OneLandscapePageCarriesTheFileName) {
  TPrograma P;
  ASSERT_TRUE(P.V->MecanismoAbierto);
  const std::string Pdf = P.T.Ruta("biela.pdf");
  P.Pdf.setOutputFileName(QString::fromStdString(Pdf));
  P.Pdf.setPageOrientation(QPageLayout::Portrait);
  Dialogos().ResponderImpresora(true);
  P.V->MenuImprimirClick();
  ASSERT_FALSE(Dialogos().Recibidos().empty());
  const TPeticionImpresora& Pedida = Dialogos().Recibidos().back().Impresora;
  EXPECT_EQ(Pedida.PaginaDesde, 1);
  EXPECT_EQ(Pedida.PaginaHasta, 1);
  EXPECT_EQ(Pedida.Copias, 1);
  P.EnPantalla();

  ASSERT_TRUE(std::filesystem::exists(Pdf));
  ASSERT_EQ(EjecutarOrden("command -v pdfinfo >/dev/null && command -v pdftotext >/dev/null"), 0)
      << "pdfinfo and pdftotext are needed (./test.sh installs them)";
  EXPECT_EQ(PaginasPdf(Pdf), 1);
  const std::string Info = SalidaOrden("pdfinfo '" + Pdf + "'");
  const std::size_t Tamano = Info.find("Page size:");
  ASSERT_NE(Tamano, std::string::npos) << Info;
  double Ancho = 0, Alto = 0;
  ASSERT_EQ(std::sscanf(Info.c_str() + Tamano, "Page size: %lf x %lf", &Ancho, &Alto), 2);
  EXPECT_GT(Ancho, Alto);
  EXPECT_NE(SalidaOrden("pdftotext '" + Pdf + "' -").find("Biela"), std::string::npos);
}

TEST(Impresion, ACancelledDialogPrintsNothing) {
  TPrograma P;
  const std::string Pdf = P.T.Ruta("nada.pdf");
  P.Pdf.setOutputFileName(QString::fromStdString(Pdf));
  Dialogos().ResponderImpresora(false);
  P.V->MenuImprimirClick();
  EXPECT_FALSE(std::filesystem::exists(Pdf));
  P.EnPantalla();
}

TEST(Impresion, TheBoardIsBackOnTheScreenWhenALayerThrows) {
  TPrograma P;
  P.Pdf.setOutputFileName(QString::fromStdString(P.T.Ruta("fallo.pdf")));
  auto Capas = EnganchesVentana().DibujarCapas;
  EnganchesVentana().DibujarCapas = [](int) { throw std::runtime_error("capa"); };
  EXPECT_THROW(P.V->Imprimir(), std::runtime_error);
  EnganchesVentana().DibujarCapas = Capas;
  P.EnPantalla();
}

// A printer file that cannot be opened, or no printer at all: the error, and
// nothing drawn.
TEST(Impresion, AJobThatCannotStartChangesNothing) {
  for (const bool SinImpresora : {false, true}) {
    SCOPED_TRACE(SinImpresora ? "no printer" : "a file in a missing folder");
    TPrograma P;
    const std::string Pdf = P.T.Ruta("falta/x.pdf");
    P.Pdf.setOutputFileName(QString::fromStdString(Pdf));
    if (SinImpresora) P.V->ImpresoraActiva = [] { return static_cast<QPrinter*>(nullptr); };
    bool Dibujado = false;
    auto Capas = EnganchesVentana().DibujarCapas;
    EnganchesVentana().DibujarCapas = [&Dibujado](int) { Dibujado = true; };
    Mensajes().EsperarMensaje(TTipoMensaje::tmError, TextoFalloImpresion);
    P.V->Imprimir();
    EnganchesVentana().DibujarCapas = Capas;
    EXPECT_FALSE(Dibujado);
    EXPECT_FALSE(std::filesystem::exists(Pdf));
    P.EnPantalla();
  }
}

// The Diagramas view printed: both axes carry the driving crank's angle over
// the cycle of the form's defaults (0 to 360 degrees), so each axis spans
// [-18, 378] with its 5 % margins, and its numbers, whatever the step, run
// from 0 up past 300 in equal steps. They are printed at the 8 points of the
// screen (a word box under 12 points high), the X numbers along the bottom,
// whole above the page's bottom edge and below the Y numbers, which stand
// along the left edge, whole right of it. (As on the screen, a label at the
// far end of an axis may stand out of the page: its tick lies on the board.)
TEST(Impresion, ADiagramPrintsItsAxisNumbersOnThePage) {
  if (EjecutarOrden("command -v pdftotext >/dev/null") != 0)
    GTEST_SKIP() << "pdftotext is not installed: the printed page cannot be read back";
  TPrograma P;
  ASSERT_TRUE(P.V->MecanismoAbierto);
  P.V->SetVistaActual(static_cast<std::uint8_t>(TVistaPizarra::vistaDiagramas));
  ASSERT_TRUE(DefinicionCiclo().Aceptar());
  ASSERT_TRUE(DefinicionCiclo().GenerarCicloConfirmando(false));
  ASSERT_TRUE(P.V->CicloCalculado);
  TDiagrama& D = Diagrama();
  auto* Manivela = dynamic_cast<TEntidadMecanica*>(D.DatosEjeX.Entidad);
  ASSERT_NE(Manivela, nullptr);
  constexpr int ColumnaPosicion = 2;  // a link's "Posición": a bar's angle in degrees
  Manivela->SetComponentesDiagrama(ColumnaPosicion, 1u << 0);
  D.Ejes[1].DeEslabones = true;
  D.Ejes[1].Variable = ColumnaPosicion;
  D.Ejes[1].Componente = 0;
  D.Encuadrar();
  ASSERT_NEAR(static_cast<double>(D.Ejes[0].Minimo), 0, 1e-9);
  ASSERT_NEAR(static_cast<double>(D.Ejes[0].Maximo), 360, 1e-9);

  // At the resolution of the program's own printer.
  QPrinter Impresora(QPrinter::HighResolution);
  Impresora.setOutputFormat(QPrinter::PdfFormat);
  const std::string Pdf = P.T.Ruta("diagrama.pdf");
  Impresora.setOutputFileName(QString::fromStdString(Pdf));
  P.V->ImpresoraActiva = [&Impresora] { return &Impresora; };
  Dialogos().ResponderImpresora(true);
  P.V->MenuImprimirClick();
  P.EnPantalla();
  ASSERT_TRUE(std::filesystem::exists(Pdf));
  // Kept beside the test's other pictures, to be looked at.
  std::filesystem::copy_file(Pdf, std::string(KINETRA_IMAGENES) + "/diagrama_impreso.pdf",
                             std::filesystem::copy_options::overwrite_existing);

  const TPaginaPdf Pagina = LeerPaginaPdf(Pdf);
  ASSERT_GT(Pagina.Ancho, Pagina.Alto);
  const std::vector<TPalabraPdf> X = SerieMasLarga(Pagina, true);
  const std::vector<TPalabraPdf> Y = SerieMasLarga(Pagina, false);
  for (const auto* Eje : {&X, &Y}) {
    SCOPED_TRACE(Eje == &X ? "X numbers" : "Y numbers");
    ASSERT_GE(Eje->size(), 4u);
    const double Paso = (*Eje)[1].Valor - (*Eje)[0].Valor;
    EXPECT_GT(Paso, 0);
    bool Cero = false;
    for (std::size_t i = 0; i < Eje->size(); ++i) {
      const TPalabraPdf& W = (*Eje)[i];
      SCOPED_TRACE(W.Texto);
      if (i > 0) {
        EXPECT_NEAR(W.Valor - (*Eje)[i - 1].Valor, Paso, 1e-9);
      }
      Cero = Cero || W.Valor == 0;
      EXPECT_LT(W.YMax - W.YMin, 12);
      if (Eje == &X) {
        EXPECT_GE(W.YMin, 0);
        EXPECT_LE(W.YMax, Pagina.Alto);
      } else {
        EXPECT_GE(W.XMin, 0);
        EXPECT_LE(W.XMax, Pagina.Ancho);
      }
    }
    EXPECT_TRUE(Cero);
    EXPECT_GT(Eje->back().Valor, 300);
  }
  // The X numbers along the bottom, the Y numbers along the left, apart.
  EXPECT_GT(X.front().YMin, Pagina.Alto * 0.75);
  EXPECT_LT(Y.front().XMax, Pagina.Ancho * 0.25);
  EXPECT_GT(X.front().YMin, Y.front().YMax);
}

// Printing the board: the printer factor, one landscape page holding the file
// name, the board back on the screen afterwards, a job that cannot start.
// Pages are PDF files of the test's folder, read back by pdfinfo and pdftotext.
#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPrinter>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "OrdenesExternas.h"
#include "ProgramaBiela.h"
#include "UnEnganchesVentana.h"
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

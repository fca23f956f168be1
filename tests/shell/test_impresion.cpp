// Printing the board: the printer factor, one landscape page holding the file
// name, the board back on the screen afterwards, a job that cannot start.
// Pages are PDF files of the test's folder, read back by pdfinfo and pdftotext.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "FormulariosGuionizados.h"
#include "OrdenesExternas.h"
#include "ProgramaBiela.h"
#include "ProgramaDialogosPropios.h"
#include "UnBarraMecanismos.h"
#include "UnEnganchesVentana.h"
#include "UnModuloRecursos.h"
#include "UnPaginaImpresa.h"
#include "UnPanelCicloEntidadMotora.h"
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

// The page keeps the title's height h free on every side: the title at h
// from the top (and h plus half its width from the left), the board's
// picture from h on the left and 3 h from the top (below the title, which
// ends at 2 h), within the page less h on the right and at the bottom; the
// picture is the client area at the largest factor that fits that room.
TEST(Impresion, ThePageLayoutFitsTheBoardBelowTheTitle) {
  struct TCaso {
    TTamano Pagina, Titulo, Cliente;
    TPuntoEntero Titular;
    TRectangulo Tablero;
    double Factor;
  };
  const TCaso Casos[] = {
      // Room 3428 x 2320: the height limits, 2320 / 700; the width
      // 1000 x 2320 / 700 = 3314.29 truncated.
      {{3508, 2480},
       {200, 40},
       {1000, 700},
       {140, 40},
       {40, 120, 40 + 3314, 120 + 2320},
       2320.0 / 700},
      // Portrait: room 2380 x 3308, the width limits, 2380 / 1000; the
      // height 600 x 2.38 = 1428.
      {{2480, 3508}, {300, 50}, {1000, 600}, {200, 50}, {50, 150, 50 + 2380, 150 + 1428}, 2.38},
      // No title: the whole page, the board's shape at twice its size.
      {{1600, 1200}, {0, 0}, {800, 600}, {0, 0}, {0, 0, 1600, 1200}, 2},
      // No room below the title: nothing of the board.
      {{100, 100}, {10, 40}, {800, 600}, {45, 40}, {40, 120, 40, 120}, 0},
  };
  for (const TCaso& C : Casos) {
    const TPaginaImpresa P = DisponerPaginaImpresa(C.Pagina, C.Titulo, C.Cliente);
    EXPECT_EQ(P.Titulo.X, C.Titular.X);
    EXPECT_EQ(P.Titulo.Y, C.Titular.Y);
    EXPECT_EQ(P.Tablero, C.Tablero);
    EXPECT_NEAR(static_cast<double>(P.Factor), C.Factor, 1e-12);
  }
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

// A diagram printed on A4, landscape and portrait: two curves against the
// crank's angle over the cycle of the form's defaults (0 to 360 degrees,
// framed to [-18, 378]). The page keeps the title's own height free as its
// margin: every word (the title, the axis numbers, the current values) lies
// within the printer's printable area less that margin on every side; the X
// numbers end at "360", the last tick on the page; and no word is printed
// over another.
class ImpresionDiagramaA4 : public ::testing::TestWithParam<QPageLayout::Orientation> {};

TEST_P(ImpresionDiagramaA4, TheDiagramLiesWithinThePageLessItsMargin) {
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
  // The crank and one more link, each with its curve.
  TEntidadMecanica* Otro = nullptr;
  for (TEntidadMecanica* E : D.Eslabones())
    if (E != Manivela && !Otro) Otro = E;
  ASSERT_NE(Otro, nullptr);
  for (TEntidadMecanica* E : {Manivela, Otro}) E->SetComponentesDiagrama(ColumnaPosicion, 1u << 0);
  D.Ejes[1].DeEslabones = true;
  D.Ejes[1].Variable = ColumnaPosicion;
  D.Ejes[1].Componente = 0;
  D.Encuadrar();
  ASSERT_NEAR(static_cast<double>(D.Ejes[0].Minimo), 0, 1e-9);
  ASSERT_NEAR(static_cast<double>(D.Ejes[0].Maximo), 360, 1e-9);

  QPrinter Impresora(QPrinter::HighResolution);
  Impresora.setOutputFormat(QPrinter::PdfFormat);
  Impresora.setPageSize(QPageSize(QPageSize::A4));
  Impresora.setPageOrientation(GetParam());
  const bool Apaisada = GetParam() == QPageLayout::Landscape;
  const std::string Pdf = P.T.Ruta(Apaisada ? "apaisada.pdf" : "vertical.pdf");
  Impresora.setOutputFileName(QString::fromStdString(Pdf));
  P.V->ImpresoraActiva = [&Impresora] { return &Impresora; };
  // The orientation as the dialog leaves it: the print itself.
  ASSERT_TRUE(P.V->Imprimir());
  P.V->Redibujar(P.V->PosicionActual);
  P.EnPantalla();
  ASSERT_TRUE(std::filesystem::exists(Pdf));
  std::filesystem::copy_file(
      Pdf,
      std::string(KINETRA_IMAGENES) +
          (Apaisada ? "/diagrama_a4_apaisado.pdf" : "/diagrama_a4_vertical.pdf"),
      std::filesystem::copy_options::overwrite_existing);

  const TPaginaPdf Pagina = LeerPaginaPdf(Pdf);
  EXPECT_EQ(Pagina.Ancho > Pagina.Alto, Apaisada);
  // The printable area, in points from the page's top-left corner.
  const QRectF Area = Impresora.pageLayout().paintRectPoints();
  ASSERT_NEAR(Pagina.Ancho, Impresora.pageLayout().fullRectPoints().width(), 1);
  const auto Titulo = std::find_if(Pagina.Palabras.begin(), Pagina.Palabras.end(),
                                   [](const TPalabraPdf& W) { return W.Texto == "Biela"; });
  ASSERT_NE(Titulo, Pagina.Palabras.end());
  // The margin: the title's height (its word box), less half a point for
  // the rounding of boxes to printer pixels and back.
  const double Margen = Titulo->YMax - Titulo->YMin - 0.5;
  ASSERT_GT(Margen, 5);
  ASSERT_GT(Pagina.Palabras.size(), 10u);
  for (const TPalabraPdf& W : Pagina.Palabras) {
    SCOPED_TRACE(W.Texto + " at (" + std::to_string(W.XMin) + ", " + std::to_string(W.YMin) +
                 ") - (" + std::to_string(W.XMax) + ", " + std::to_string(W.YMax) + ")");
    EXPECT_GE(W.XMin, Area.left() + Margen);
    EXPECT_GE(W.YMin, Area.top() + Margen);
    EXPECT_LE(W.XMax, Area.right() - Margen);
    EXPECT_LE(W.YMax, Area.bottom() - Margen);
  }
  const std::vector<TPalabraPdf> X = SerieMasLarga(Pagina, true);
  ASSERT_GE(X.size(), 4u);
  EXPECT_EQ(X.back().Texto, "360");
  for (std::size_t i = 0; i < Pagina.Palabras.size(); ++i)
    for (std::size_t j = i + 1; j < Pagina.Palabras.size(); ++j) {
      const TPalabraPdf& A = Pagina.Palabras[i];
      const TPalabraPdf& B = Pagina.Palabras[j];
      const bool Solapan = A.XMin < B.XMax && B.XMin < A.XMax && A.YMin < B.YMax && B.YMin < A.YMax;
      EXPECT_FALSE(Solapan) << "\"" << A.Texto << "\" and \"" << B.Texto << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Orientaciones, ImpresionDiagramaA4,
                         ::testing::Values(QPageLayout::Landscape, QPageLayout::Portrait),
                         [](const ::testing::TestParamInfo<QPageLayout::Orientation>& I) {
                           return I.param == QPageLayout::Landscape ? std::string("Apaisada")
                                                                    : std::string("Vertical");
                         });

// --- Prints in a row ---------------------------------------------------------------------

namespace {

// The user at the program's own print dialog, for each print: the page's
// orientation chosen in the dialog's properties window when it is not the
// one offered, the file named in the dialog's field, the dialog accepted.
class TUsuarioImpresion {
public:
  TUsuarioImpresion() {
    reloj.setInterval(10);
    QObject::connect(&reloj, &QTimer::timeout, [this] { Actuar(); });
  }
  // Runs Orden (which opens the print dialog) as the user answers it.
  void Imprimir(const std::function<void()>& Orden, const std::string& Pdf,
                QPageLayout::Orientation Orientacion) {
    fichero = Pdf;
    orientacion = Orientacion;
    propiedades = aceptado = false;
    reloj.start();
    Orden();
    reloj.stop();
    EXPECT_TRUE(aceptado) << "the print dialog did not open";
  }

private:
  void Actuar() {
    QWidget* Modal = QApplication::activeModalWidget();
    if (!Modal || !Modal->isVisible()) return;
    auto* Dialogo = qobject_cast<QPrintDialog*>(Modal);
    if (!Dialogo) {
      // The properties window: the orientation's button, then OK.
      const char* Nombre = orientacion == QPageLayout::Portrait ? "portrait" : "landscape";
      auto* Boton = Modal->findChild<QRadioButton*>(QString::fromLatin1(Nombre));
      auto* Botones = Modal->findChild<QDialogButtonBox*>();
      if (!Boton || !Botones || !Botones->button(QDialogButtonBox::Ok)) return;
      Boton->click();
      Botones->button(QDialogButtonBox::Ok)->click();
      return;
    }
    // The printer takes the properties' choice when the dialog is accepted.
    if (Dialogo->printer()->pageLayout().orientation() != orientacion && !propiedades) {
      propiedades = true;
      // Opened after this tick: its window runs a loop of its own.
      if (auto* Boton = Dialogo->findChild<QPushButton*>(QStringLiteral("properties")))
        QMetaObject::invokeMethod(Boton, &QPushButton::click, Qt::QueuedConnection);
      else
        ADD_FAILURE() << "the print dialog has no properties button";
      return;
    }
    auto* Nombre = Dialogo->findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!Nombre) return;
    Nombre->setText(QString::fromStdString(fichero));
    aceptado = true;
    Dialogo->accept();
  }

  QTimer reloj;
  std::string fichero;
  QPageLayout::Orientation orientacion = QPageLayout::Landscape;
  bool propiedades = false, aceptado = false;
};

}  // namespace

// Three prints in one run, through the program's one printer and its own
// dialog: landscape from the Diagramas view by the menu, portrait from the
// Editor view by Ctrl+I, landscape from the Diagramas view by Ctrl+I. Each
// page is laid out as the first: the title's height h kept free as the
// margin, the title h below the top of the printable area and h plus half
// its width from its left, above every other word, inside the page less the
// margin; the third page's title where the first's is.
TEST(Impresion, EveryPrintInARowPutsItsTitleWhereTheFirstDid) {
  if (EjecutarOrden("command -v pdftotext >/dev/null") != 0)
    GTEST_SKIP() << "pdftotext is not installed: the printed pages cannot be read back";
  if (!QPrinterInfo::availablePrinterNames().isEmpty())
    GTEST_SKIP() << "this machine has a system printer: the dialog would not offer a file first";
  TProgramaDialogosPropios P("kinetra-impresiones");
  ASSERT_NE(ModuloRecursos, nullptr);
  P.V->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(P.V));
  const auto Vista = [&P](const std::string& Titulo) {
    QTabBar& Solapas = *P.V->SolapasVisualizacion;
    for (int i = 0; i < Solapas.count(); ++i)
      if (Solapas.tabText(i).toStdString() == Titulo) Solapas.setCurrentIndex(i);
  };
  {
    TFormulariosGuionizados Formas;
    Formas.Esperar("PanelCicloEntidadMotora", [](QDialog& D) {
      static_cast<TPanelCicloEntidadMotora&>(D).BotonAceptar->click();
    });
    Vista("Diagramas");
  }
  ASSERT_EQ(P.V->GetVistaActual(), static_cast<std::uint8_t>(TVistaPizarra::vistaDiagramas));
  P.V->ActualizarAcciones();
  const auto Menu = [&P] { P.V->MenuImprimir->trigger(); };
  // The main window clicked first: the Diagramas view opens the diagram's
  // window over it.
  const auto Teclas = [&P] {
    P.V->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(P.V));
    QTest::keyClick(P.V, Qt::Key_I, Qt::ControlModifier);
  };
  struct TImpresion {
    const char* Nombre;
    std::function<void()> Antes;
    std::function<void()> Orden;
    QPageLayout::Orientation Orientacion;
  };
  const TImpresion Impresiones[] = {
      {"uno.pdf", nullptr, Menu, QPageLayout::Landscape},
      {"dos.pdf", [&] { Vista("Editor"); }, Teclas, QPageLayout::Portrait},
      {"tres.pdf", [&] { Vista("Diagramas"); }, Teclas, QPageLayout::Landscape},
  };
  TUsuarioImpresion Usuario;
  std::vector<TPalabraPdf> Titulos;
  for (const TImpresion& I : Impresiones) {
    SCOPED_TRACE(I.Nombre);
    if (I.Antes) I.Antes();
    const std::string Pdf = P.T.Ruta(I.Nombre);
    Usuario.Imprimir(I.Orden, Pdf, I.Orientacion);
    ASSERT_TRUE(std::filesystem::exists(Pdf));
    const TPaginaPdf Pagina = LeerPaginaPdf(Pdf);
    const bool Apaisada = I.Orientacion == QPageLayout::Landscape;
    EXPECT_EQ(Pagina.Ancho > Pagina.Alto, Apaisada);
    QPageLayout Hoja = ModuloRecursos->Impresora().pageLayout();
    Hoja.setOrientation(I.Orientacion);
    const QRectF Area = Hoja.paintRectPoints();
    const auto Titulo = std::find_if(Pagina.Palabras.begin(), Pagina.Palabras.end(),
                                     [](const TPalabraPdf& W) { return W.Texto == "Biela"; });
    ASSERT_NE(Titulo, Pagina.Palabras.end());
    const TPalabraPdf& T = *Titulo;
    SCOPED_TRACE("the title at (" + std::to_string(T.XMin) + ", " + std::to_string(T.YMin) + ") - (" +
                 std::to_string(T.XMax) + ", " + std::to_string(T.YMax) + ")");
    const double Alto = T.YMax - T.YMin, Ancho = T.XMax - T.XMin;
    ASSERT_GT(Alto, 5);
    // Its place, within a point for the font's box as the PDF reader takes it.
    EXPECT_NEAR(T.YMin, Area.top() + Alto, 1);
    EXPECT_NEAR(T.XMin, Area.left() + Alto + Ancho / 2, 1);
    // Inside the page less the margin, less half a point for the rounding
    // of boxes to printer pixels and back.
    const double Margen = Alto - 0.5;
    EXPECT_GE(T.XMin, Area.left() + Margen);
    EXPECT_GE(T.YMin, Area.top() + Margen);
    EXPECT_LE(T.XMax, Area.right() - Margen);
    EXPECT_LE(T.YMax, Area.bottom() - Margen);
    // Above every other word of the page.
    ASSERT_GT(Pagina.Palabras.size(), 3u);
    for (const TPalabraPdf& W : Pagina.Palabras)
      if (&W != &T) {
        EXPECT_LE(T.YMax, W.YMin) << "\"" << W.Texto << "\"";
      }
    Titulos.push_back(T);
  }
  EXPECT_EQ(P.V->Pizarra->ObtenerDestino(), TDestinoPizarra::destinoPantalla);
  ASSERT_EQ(Titulos.size(), 3u);
  EXPECT_NEAR(Titulos[2].XMin, Titulos[0].XMin, 0.1);
  EXPECT_NEAR(Titulos[2].YMin, Titulos[0].YMin, 0.1);
  EXPECT_NEAR(Titulos[2].XMax, Titulos[0].XMax, 0.1);
  EXPECT_NEAR(Titulos[2].YMax, Titulos[0].YMax, 0.1);
}

// Every print job carries the page's title as its document name, which a
// print queue lists it by: the name of the mechanism's file, "Biela", for
// the file opened, and "Nuevo Mecanismo" for a four-bar made anew. Printed
// through the program's own dialog to a PDF file: the title is the words of
// the page's top line, and the printer's document name and the PDF's title
// are that text.
TEST(Impresion, EachJobIsNamedAfterItsPageTitle) {
  if (EjecutarOrden("command -v pdftotext >/dev/null && command -v pdfinfo >/dev/null") != 0)
    GTEST_SKIP() << "pdftotext or pdfinfo is not installed: the printed pages cannot be read back";
  if (!QPrinterInfo::availablePrinterNames().isEmpty())
    GTEST_SKIP() << "this machine has a system printer: the dialog would not offer a file first";
  TProgramaDialogosPropios P("kinetra-impresion-nombre");
  ASSERT_NE(ModuloRecursos, nullptr);
  auto* Mecanismos = Formularios().Obtener<TBarraMecanismos>(frmBarraMecanismos);
  ASSERT_NE(Mecanismos, nullptr);
  const auto Nuevo = [&] {
    P.V->AccionNuevoMecanismo->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(Mecanismos->Boton4Barras->isVisible());
    QTest::mouseClick(Mecanismos->Boton4Barras, Qt::LeftButton);
    ASSERT_TRUE(P.V->MecanismoAbierto);
  };
  struct TCaso {
    const char* Pdf;
    std::function<void()> Antes;
    const char* Titulo;
  };
  const TCaso Casos[] = {{"biela.pdf", nullptr, "Biela"}, {"nuevo.pdf", Nuevo, "Nuevo Mecanismo"}};
  TUsuarioImpresion Usuario;
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Pdf);
    if (C.Antes) C.Antes();
    P.V->ActualizarAcciones();
    const std::string Pdf = P.T.Ruta(C.Pdf);
    Usuario.Imprimir([&P] { P.V->MenuImprimir->trigger(); }, Pdf, QPageLayout::Landscape);
    ASSERT_TRUE(std::filesystem::exists(Pdf));

    // The page's top line, its words left to right, within the printable
    // area: the PDF keeps the text of a board label clipped off the page.
    const TPaginaPdf Pagina = LeerPaginaPdf(Pdf);
    QPageLayout Hoja = ModuloRecursos->Impresora().pageLayout();
    Hoja.setOrientation(QPageLayout::Landscape);
    const QRectF Area = Hoja.paintRectPoints();
    std::vector<TPalabraPdf> Impresas;
    for (const TPalabraPdf& W : Pagina.Palabras)
      if (W.YMin >= Area.top()) Impresas.push_back(W);
    ASSERT_FALSE(Impresas.empty());
    const double Arriba =
        std::min_element(Impresas.begin(), Impresas.end(),
                         [](const TPalabraPdf& a, const TPalabraPdf& b) { return a.YMin < b.YMin; })
            ->YMin;
    std::vector<TPalabraPdf> Linea;
    for (const TPalabraPdf& W : Impresas)
      if (W.YMin <= Arriba + 1) Linea.push_back(W);
    std::sort(Linea.begin(), Linea.end(),
              [](const TPalabraPdf& a, const TPalabraPdf& b) { return a.XMin < b.XMin; });
    std::string Titulo;
    for (const TPalabraPdf& W : Linea) Titulo += (Titulo.empty() ? "" : " ") + W.Texto;
    EXPECT_EQ(Titulo, C.Titulo);

    EXPECT_EQ(ModuloRecursos->Impresora().docName().toStdString(), Titulo);
    // pdfinfo lists no "Title:" for a document without one.
    const std::string Info = "\n" + SalidaOrden("pdfinfo '" + Pdf + "'");
    std::string TituloPdf;
    if (const std::size_t i = Info.find("\nTitle:"); i != std::string::npos) {
      const std::size_t Desde = Info.find_first_not_of(' ', i + 7);
      TituloPdf = Info.substr(Desde, Info.find('\n', Desde) - Desde);
    }
    EXPECT_EQ(TituloPdf, Titulo);
  }
}

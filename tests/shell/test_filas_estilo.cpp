// Rows and fixed colours that follow the font and the style: the property
// editor's rows hold a font twice the default size, and the texts drawn in
// a fixed colour (the editor's black captions and headers, the main window's
// black and blue tab captions) keep, under a dark palette, the contrast they
// have on the light one: the fill under them is fixed as well, also under a
// style that paints with its own palette whatever it is handed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionTab>
#include <QTableView>
#include <QTest>
#include <QToolTip>
#include <cmath>
#include <map>

#include "EntornoVentana.h"
#include "ProgramaBiela.h"
#include "UnCodigoEntidad.h"
#include "UnPanelEditorEntidades.h"
#include "UnSolapas.h"
#include "UnTArbolMecanismo.h"

namespace {

// The relative luminance of a colour and the contrast ratio of two, as the
// usual legibility measure defines them: (L1 + 0.05) / (L2 + 0.05), the
// lighter over the darker, from 1 (none) to 21 (black on white).
double Luminancia(QColor C) {
  auto Canal = [](double v) {
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * Canal(C.redF()) + 0.7152 * Canal(C.greenF()) + 0.0722 * Canal(C.blueF());
}
double Contraste(QColor A, QColor B) {
  const double a = Luminancia(A), b = Luminancia(B);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The commonest colour of a rectangle of an image: the fill under a text.
QColor Relleno(const QImage& I, QRect R) {
  std::map<QRgb, int> Cuenta;
  R = R.intersected(I.rect());
  for (int y = R.top(); y <= R.bottom(); ++y)
    for (int x = R.left(); x <= R.right(); ++x) ++Cuenta[I.pixel(x, y)];
  QRgb Mejor = 0;
  int n = -1;
  for (const auto& [c, k] : Cuenta)
    if (k > n) {
      Mejor = c;
      n = k;
    }
  return QColor::fromRgb(Mejor);
}

// A dark palette, as dark styles give: light texts on dark fills.
QPalette PaletaOscura() {
  QPalette P(QColor(0x35, 0x35, 0x35), QColor(0x2b, 0x2b, 0x2b));
  for (QPalette::ColorRole Rol : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                  QPalette::ToolTipText, QPalette::BrightText})
    P.setColor(Rol, QColor(0xee, 0xee, 0xee));
  P.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
  P.setColor(QPalette::AlternateBase, QColor(0x26, 0x26, 0x26));
  P.setColor(QPalette::ToolTipBase, QColor(0x40, 0x40, 0x40));
  return P;
}

// The application and the tooltips under a palette while it lives.
struct TPaletaAplicada {
  QPalette Aplicacion = QApplication::palette(), Consejos = QToolTip::palette();
  explicit TPaletaAplicada(const QPalette* P) {
    if (!P) return;
    QApplication::setPalette(*P);
    QToolTip::setPalette(*P);
  }
  ~TPaletaAplicada() {
    QApplication::setPalette(Aplicacion);
    QToolTip::setPalette(Consejos);
  }
};

TNodoArbol* PrimerNodo(TNodoArbol* Desde, TCodigoEntidad Codigo) {
  for (TNodoArbol* N = Desde; N; N = N->GetSiguiente())
    if (N->GetCodigo() == Codigo) return N;
  return nullptr;
}

}  // namespace

TEST(FilasEstilo, TheEditorRowsHoldAFontTwiceTheDefaultSize) {
  TProgramaBiela P("kinetra-filas-editor");
  auto* E = Formularios().Obtener<TPanelEditorEntidades>(frmPanelEditorEntidades);
  ASSERT_NE(E, nullptr);
  TNodoArbol* N = PrimerNodo(P.V->ArbolMecanismo().GetPrimero(), codigoBarra);
  ASSERT_NE(N, nullptr);
  for (const int Veces : {1, 2}) {
    SCOPED_TRACE(Veces);
    QFont F = QApplication::font();
    F.setPointSizeF(F.pointSizeF() * Veces);
    E->setFont(F);
    E->SetNodo(N);
    E->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(E));
    QCoreApplication::processEvents();
    QFont Negrita = E->GridEditor->font();
    Negrita.setBold(true);
    const int Alto =
        std::max(QFontMetrics(Negrita).height(), QFontMetrics(E->GridEditor->font()).height());
    ASSERT_GT(E->Editor().NumeroFilas(), 3);
    for (int f = 0; f < E->Editor().NumeroFilas(); ++f) {
      // A row holds its grid line under the cell.
      EXPECT_GE(E->GridEditor->rowHeight(f) - 1, Alto) << f;
      EXPECT_GE(E->GridEditor->rowHeight(f) - 1, TPanelEditorEntidades::AltoFila) << f;
    }
  }
  E->setFont(QApplication::font());
}

// The caption column (black bold) and a header row's value (black bold):
// their fill, the commonest colour of the cell, against black.
TEST(FilasEstilo, TheEditorBlackTextsKeepTheirContrastUnderADarkPalette) {
  TProgramaBiela P("kinetra-filas-contraste");
  auto* E = Formularios().Obtener<TPanelEditorEntidades>(frmPanelEditorEntidades);
  ASSERT_NE(E, nullptr);
  TNodoArbol* N = PrimerNodo(P.V->ArbolMecanismo().GetPrimero(), codigoBarra);
  ASSERT_NE(N, nullptr);
  E->SetNodo(N);
  E->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(E));
  int Cabecera = -1, Propiedad = -1;
  for (int f = E->Editor().NumeroFilas() - 1; f >= 0; --f)
    (E->Editor().EsCabecera(f) ? Cabecera : Propiedad) = f;
  ASSERT_GE(Cabecera, 0);
  ASSERT_GE(Propiedad, 0);
  const QPalette Oscura = PaletaOscura();
  double Claro[2] = {0, 0};
  for (const QPalette* Paleta : {static_cast<const QPalette*>(nullptr), &Oscura}) {
    SCOPED_TRACE(Paleta ? "dark" : "light");
    TPaletaAplicada Aplicada(Paleta);
    QCoreApplication::processEvents();
    const QImage I = E->GridEditor->viewport()->grab().toImage();
    const QTableView& G = *E->GridEditor;
    const QColor Titulo = Relleno(I, G.visualRect(G.model()->index(Propiedad, 0)));
    const QColor Nombre = Relleno(I, G.visualRect(G.model()->index(Cabecera, 1)));
    const double c[2] = {Contraste(Qt::black, Titulo), Contraste(Qt::black, Nombre)};
    for (int k = 0; k < 2; ++k) {
      if (!Paleta)
        Claro[k] = c[k];
      else
        EXPECT_NEAR(c[k], Claro[k], 0.01) << (k == 0 ? "caption" : "header");
    }
    EXPECT_GT(c[0], 4.5);
    EXPECT_GT(c[1], 4.5);
  }
}

// The view tabs: the selected one in bold blue, the others in black.
TEST(FilasEstilo, TheTabCaptionsKeepTheirContrastUnderADarkPalette) {
  TEntornoVentana Entorno;
  TSolapasVisualizacion Solapas;
  Solapas.MecanismoAbierto = [] { return true; };
  Solapas.Llenar("Editor\r\nCiclo\r\nDiagramas");
  Solapas.setCurrentIndex(0);
  Solapas.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Solapas));
  const QPalette Oscura = PaletaOscura();
  double Claro[2] = {0, 0};
  for (const QPalette* Paleta : {static_cast<const QPalette*>(nullptr), &Oscura}) {
    SCOPED_TRACE(Paleta ? "dark" : "light");
    TPaletaAplicada Aplicada(Paleta);
    QCoreApplication::processEvents();
    const QImage I = Solapas.grab().toImage();
    const double c[2] = {
        Contraste(Qt::blue, Relleno(I, Solapas.tabRect(0).adjusted(4, 4, -4, -4))),
        Contraste(Qt::black, Relleno(I, Solapas.tabRect(1).adjusted(4, 4, -4, -4)))};
    for (int k = 0; k < 2; ++k) {
      if (!Paleta)
        Claro[k] = c[k];
      else
        EXPECT_NEAR(c[k], Claro[k], 0.01) << (k == 0 ? "selected" : "other");
    }
    EXPECT_GT(c[0], 4.5);
    EXPECT_GT(c[1], 4.5);
  }
}

namespace {

// A style that paints tab shapes with the application's palette whatever
// the option hands it, as some desktop styles do.
class TEstiloPaletaPropia final : public QProxyStyle {
public:
  TEstiloPaletaPropia() : QProxyStyle(QStyleFactory::create("Fusion")) {}
  void drawControl(ControlElement Elemento, const QStyleOption* Opcion, QPainter* Pintor,
                   const QWidget* Widget) const override {
    if (const auto* Solapa = qstyleoption_cast<const QStyleOptionTab*>(Opcion);
        Solapa && Elemento == CE_TabBarTabShape) {
      QStyleOptionTab Propia(*Solapa);
      Propia.palette = QApplication::palette();
      QProxyStyle::drawControl(Elemento, &Propia, Pintor, Widget);
      return;
    }
    QProxyStyle::drawControl(Elemento, Opcion, Pintor, Widget);
  }
};

// The pixel of a rectangle that stands out most from a fill: a text's own colour.
QColor MasContrastado(const QImage& I, QRect R, QColor Fondo) {
  QColor Mejor = Fondo;
  R = R.intersected(I.rect());
  for (int y = R.top(); y <= R.bottom(); ++y)
    for (int x = R.left(); x <= R.right(); ++x)
      if (const QColor C = QColor::fromRgb(I.pixel(x, y)); Contraste(C, Fondo) > Contraste(Mejor, Fondo))
        Mejor = C;
  return Mejor;
}

}  // namespace

// Both tab rows of the program under a dark palette and a style that keeps
// to it: every caption stands out from the fill under it by at least 3:1.
TEST(FilasEstilo, TheTabCaptionsStandOutUnderAStyleThatKeepsItsOwnPalette) {
  TProgramaBiela P("kinetra-filas-solapas-estilo");
  const QPalette Oscura = PaletaOscura();
  TPaletaAplicada Aplicada(&Oscura);
  TEstiloPaletaPropia Estilo;
  TSolapasVentana* const Filas[] = {P.V->SolapasVisualizacion, P.V->SolapasEscalas};
  for (TSolapasVentana* S : Filas) S->setStyle(&Estilo);
  QCoreApplication::processEvents();
  for (TSolapasVentana* S : Filas) {
    SCOPED_TRACE(S->objectName().toStdString());
    ASSERT_GT(S->count(), 1);
    const QImage I = S->grab().toImage();
    for (int i = 0; i < S->count(); ++i) {
      SCOPED_TRACE(S->tabText(i).toStdString());
      const QRect R = S->tabRect(i).adjusted(4, 4, -4, -4);
      const QColor Fondo = Relleno(I, R);
      EXPECT_GE(Contraste(MasContrastado(I, R, Fondo), Fondo), 3.0);
    }
  }
  for (TSolapasVentana* S : Filas) S->setStyle(nullptr);
}

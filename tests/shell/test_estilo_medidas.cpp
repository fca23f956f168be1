// Windows and boxes sized to their contents under a style the program was
// not drawn for: the property editor's grid shows its rows and both columns
// within its window, and the zoom box shows each of its texts whole, under
// Fusion and under a style whose frames are wider.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTest>
#include <memory>
#include <string>

#include "ProgramaBiela.h"
#include "UnCodigoEntidad.h"
#include "UnFormularios.h"
#include "UnPanelEditorEntidades.h"
#include "UnTArbolMecanismo.h"

namespace {

// Fusion with frames Extra pixels wider at each side: the scroll areas' and
// the editable combo boxes', which ask for that much more room around their
// contents and give their edit field that much less; the scroll bars too.
class TEstiloMarcosAnchos final : public QProxyStyle {
public:
  static constexpr int Extra = 3;
  TEstiloMarcosAnchos() : QProxyStyle(QStyleFactory::create("Fusion")) {}
  int pixelMetric(PixelMetric M, const QStyleOption* O, const QWidget* W) const override {
    const int Base = QProxyStyle::pixelMetric(M, O, W);
    if (M == PM_DefaultFrameWidth) return Base + Extra;
    if (M == PM_ScrollBarExtent) return Base + 2 * Extra;
    return Base;
  }
  QSize sizeFromContents(ContentsType T, const QStyleOption* O, const QSize& S,
                         const QWidget* W) const override {
    const QSize Base = QProxyStyle::sizeFromContents(T, O, S, W);
    return T == CT_ComboBox ? Base + QSize(2 * Extra, 2 * Extra) : Base;
  }
  QRect subControlRect(ComplexControl C, const QStyleOptionComplex* O, SubControl S,
                       const QWidget* W) const override {
    const QRect Base = QProxyStyle::subControlRect(C, O, S, W);
    if (C == CC_ComboBox && S == SC_ComboBoxEditField) return Base.adjusted(Extra, Extra, -Extra, -Extra);
    return Base;
  }
};

// The application under a style while it lives (the application owns it),
// then back under the style it had.
struct TEstiloAplicado {
  const QString Anterior = QApplication::style()->name();
  explicit TEstiloAplicado(QStyle* Estilo) { QApplication::setStyle(Estilo); }
  ~TEstiloAplicado() { QApplication::setStyle(Anterior); }
};

QStyle* Estilo(const std::string& Nombre) {
  if (Nombre == "marcos anchos") return new TEstiloMarcosAnchos;
  return QStyleFactory::create(QString::fromStdString(Nombre));
}

const char* const Estilos[] = {"Fusion", "marcos anchos"};

TNodoArbol* PrimerNodo(TNodoArbol* Desde, TCodigoEntidad Codigo) {
  for (TNodoArbol* N = Desde; N; N = N->GetSiguiente())
    if (N->GetCodigo() == Codigo) return N;
  return nullptr;
}

}  // namespace

// Every row within the grid's client area, no scroll bar, so the grid shows
// from its first row and first column; the captions and values whole.
TEST(EstiloMedidas, TheEditorsGridFitsItsWindow) {
  for (const char* Nombre : Estilos) {
    SCOPED_TRACE(Nombre);
    TEstiloAplicado Aplicado(Estilo(Nombre));
    TProgramaBiela P("kinetra-estilo-editor");
    auto* E = Formularios().Obtener<TPanelEditorEntidades>(frmPanelEditorEntidades);
    ASSERT_NE(E, nullptr);
    const QTableView& G = *E->GridEditor;
    for (TCodigoEntidad Codigo : {codigoMec4Barras, codigoBarra, codigoDiada4BarrasFija}) {
      SCOPED_TRACE(static_cast<int>(Codigo));
      TNodoArbol* N = PrimerNodo(P.V->ArbolMecanismo().GetPrimero(), Codigo);
      ASSERT_NE(N, nullptr);
      E->SetNodo(N);
      E->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(E));
      QCoreApplication::processEvents();
      const int Filas = E->Editor().NumeroFilas();
      ASSERT_GT(Filas, 0);
      int Alto = 0;
      for (int f = 0; f < Filas; ++f) Alto += G.rowHeight(f);
      EXPECT_LE(Alto, G.viewport()->height());
      EXPECT_FALSE(G.verticalScrollBar()->isVisible());
      EXPECT_LE(G.columnWidth(0) + G.columnWidth(1), G.viewport()->width());
      EXPECT_EQ(G.horizontalScrollBar()->value(), 0);
      EXPECT_EQ(G.columnViewportPosition(0), 0);
      EXPECT_EQ(G.rowViewportPosition(0), 0);
      // The grid within the window.
      EXPECT_TRUE(E->rect().contains(G.geometry()));
    }
    E->hide();
  }
}

// Each of the box's texts in its edit field: the text, Qt's margin of 2
// pixels at each side of it and the caret.
TEST(EstiloMedidas, TheZoomBoxShowsItsTextsWhole) {
  for (const char* Nombre : Estilos) {
    SCOPED_TRACE(Nombre);
    TEstiloAplicado Aplicado(Estilo(Nombre));
    TProgramaBiela P("kinetra-estilo-zoom");
    QComboBox& Zoom = *P.V->ComboZoom;
    QCoreApplication::processEvents();
    ASSERT_EQ(Zoom.currentText().toStdString(), "100 %");
    const QLineEdit& Edit = *Zoom.lineEdit();
    const QMargins m = Edit.textMargins();
    const int Caret = Edit.style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, &Edit);
    const int Campo = Edit.contentsRect().width() - m.left() - m.right() - 2 * 2 - Caret;
    const QFontMetrics F(Edit.font());
    EXPECT_GE(Campo, F.horizontalAdvance("100 %"));
    for (int i = 0; i < Zoom.count(); ++i)
      EXPECT_GE(Campo, F.horizontalAdvance(Zoom.itemText(i))) << Zoom.itemText(i).toStdString();
  }
}

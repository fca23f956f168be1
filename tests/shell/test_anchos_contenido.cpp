// Windows sized in fixed pixels show their whole texts at this platform's
// font: the property editor's captions and values, the preferences' names
// and values with their units and swatches, the cycle form's long numbers.
// Each window keeps its fixed size as the least it takes and is never wider
// than its screen. The widths needed are worked out here from the font
// metrics and the cell layout each window draws.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTreeView>

#include "FormulariosGuionizados.h"
#include "ProgramaBiela.h"
#include "UnCodigoEntidad.h"
#include "UnPanelCicloEntidadMotora.h"
#include "UnPanelEditorEntidades.h"
#include "UnPanelPreferencias.h"
#include "UnPanelPreferenciasArbol.h"
#include "UnPanelPreferenciasModelo.h"
#include "UnTArbolMecanismo.h"
#include "UnTDefinicionCiclo.h"
#include "UnTEntidadMotora.h"

namespace {

int AnchoPantalla(const QWidget& W) {
  const QScreen* s = W.screen() ? W.screen() : QGuiApplication::primaryScreen();
  return s->availableGeometry().width();
}

int Avance(const QFont& F, const QString& Texto) { return QFontMetrics(F).horizontalAdvance(Texto); }

// The first node of the tree, in tree order, with this code.
TNodoArbol* Nodo(TNodoArbol* Desde, TCodigoEntidad Codigo) {
  for (TNodoArbol* N = Desde; N; N = N->GetSiguiente())
    if (N->GetCodigo() == Codigo) return N;
  return nullptr;
}

}  // namespace

// The editor draws its captions in bold and its values in the grid's font,
// 2 pixels in from each side of the cell, with the row's button (a square of
// the row's height) at the value cell's right end.
TEST(AnchosContenido, ElEditorMuestraTitulosYValoresEnteros) {
  TProgramaBiela P("kinetra-anchos-editor");
  auto* E = Formularios().Obtener<TPanelEditorEntidades>(frmPanelEditorEntidades);
  ASSERT_NE(E, nullptr);
  TNodoArbol* Raiz = P.V->ArbolMecanismo().GetPrimero();
  ASSERT_NE(Raiz, nullptr);
  for (TCodigoEntidad Codigo : {codigoMec4Barras, codigoBarra, codigoDiada4BarrasFija}) {
    SCOPED_TRACE(static_cast<int>(Codigo));
    TNodoArbol* N = Nodo(Raiz, Codigo);
    ASSERT_NE(N, nullptr);
    E->SetNodo(N);
    E->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(E));
    // The grid lays out its scroll bar for the new rows.
    QCoreApplication::processEvents();
    const TEditorEntidades& Ed = E->Editor();
    QFont Negrita = E->GridEditor->font();
    Negrita.setBold(true);
    const QFont Normal = E->GridEditor->font();
    for (int f = 0; f < Ed.NumeroFilas(); ++f) {
      SCOPED_TRACE(Ed.Titulo(f) + " = " + Ed.Valor(f));
      const int Titulo = Avance(Negrita, QString::fromStdString(Ed.Titulo(f))) + 4;
      int Valor = Avance(Ed.EsCabecera(f) ? Negrita : Normal, QString::fromStdString(Ed.Valor(f))) + 4;
      if (!Ed.EsCabecera(f) && Ed.Boton(f) != TBotonFila::Ninguno) Valor += TPanelEditorEntidades::AltoFila;
      EXPECT_GE(E->GridEditor->columnWidth(0), Titulo);
      EXPECT_GE(E->GridEditor->columnWidth(1), Valor);
    }
    // The value column ends within the grid's client area.
    EXPECT_LE(E->GridEditor->columnWidth(0) + E->GridEditor->columnWidth(1),
              E->GridEditor->viewport()->width());
    EXPECT_GE(E->width(), 237);
    EXPECT_LE(E->frameGeometry().width(), AnchoPantalla(*E));
  }
}

// A value cell holds the value, then the unit label and, for a colour, the
// swatch (row height - 4, 2 pixels from the right edge), 4 pixels apart,
// within the style's text margins; names are cut by nothing either.
TEST(AnchosContenido, LasPreferenciasMuestranNombresValoresYUnidades) {
  TEntornoVentana Entorno;
  TPanelPreferencias Panel;
  Panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Panel));
  TArbolPreferencias& A = *Panel.ArbolPreferencias;
  const QAbstractItemModel& M = *A.model();
  const int Margen = A.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &A) + 1;
  const int Sep = TDelegadoPreferencias::Separacion;
  const QImage Imagen = A.viewport()->grab().toImage();
  ASSERT_EQ(Imagen.size(), A.viewport()->size());
  int Filas = 0;
  for (int c = 0; c < M.rowCount(); ++c) {
    const QModelIndex Cat = M.index(c, ColumnaCategoria);
    for (int s = -1; s < M.rowCount(Cat); ++s) {
      const QModelIndex Nombre = s < 0 ? Cat : M.index(s, ColumnaCategoria, Cat);
      const QModelIndex Valor = Nombre.siblingAtColumn(ColumnaValor);
      SCOPED_TRACE(Nombre.data().toString().toStdString());
      ++Filas;
      // The name as Qt's own cell lays it out: indentation, check box, icon, text.
      EXPECT_GE(A.header()->sectionSize(ColumnaCategoria),
                A.sizeHintForIndex(Nombre).width() + A.indentation() * (s < 0 ? 1 : 2));
      const QFont Fuente = A.font();
      int Necesario = 2 * Margen + Avance(Fuente, Valor.data().toString());
      const QString Unidad = Valor.data(RolUnidad).toString();
      if (!Unidad.isEmpty()) Necesario += Sep + Avance(Fuente, Unidad);
      if (Valor.data(RolColor).isValid()) Necesario += Sep + (A.visualRect(Valor).height() - 4) + 2;
      EXPECT_GE(A.header()->sectionSize(ColumnaValor), Necesario);
      // Nothing is drawn in the text margin at the cell's right end: the unit
      // (or the value) stops short of the edge.
      if (!Unidad.isEmpty()) {
        const QRect R = A.visualRect(Valor);
        const QColor Fondo = Imagen.pixelColor(R.right(), R.top());
        int Tinta = 0;
        for (int x = R.right() - Margen + 1; x <= R.right(); ++x)
          for (int y = R.top(); y <= R.bottom(); ++y) Tinta += Imagen.pixelColor(x, y) != Fondo;
        EXPECT_EQ(Tinta, 0);
      }
    }
  }
  EXPECT_GT(Filas, 20);
  // Both columns are within the tree's client area, with no sideways scrolling.
  EXPECT_LE(A.header()->sectionSize(ColumnaCategoria) + A.header()->sectionSize(ColumnaValor),
            A.viewport()->width());
  EXPECT_EQ(A.header()->offset(), 0);
  EXPECT_GE(Panel.width(), 420);
  EXPECT_LE(Panel.frameGeometry().width(), AnchoPantalla(Panel));
}

// A line edit shows its text 2 pixels in from its frame on each side.
TEST(AnchosContenido, ElFormularioDelCicloMuestraLosNumerosLargos) {
  TEntornoVentana Entorno;
  TConsultaMotorCiclo C;
  C.TieneMotor = true;
  C.Codigo = codigoBarra;
  EntidadMotora().SustitutoConsultaCiclo = [C] { return C; };
  TPanelCicloEntidadMotora F;
  F.Inicializar();
  TFormulariosGuionizados Guion;
  bool Visto = false;
  Guion.Esperar("PanelCicloEntidadMotora", [&](QDialog&) {
    Visto = true;
    bool Largo = false;
    for (int e = 0; e < NumeroEditsCiclo; ++e) {
      const QLineEdit* L = F.Edit(static_cast<TEditCiclo>(e));
      SCOPED_TRACE(L->objectName().toStdString() + " = " + L->text().toStdString());
      QStyleOptionFrame O;
      O.initFrom(L);
      const int Marco = L->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &O, L);
      const int Texto = Avance(L->font(), L->text());
      Largo = Largo || Texto > 110;
      EXPECT_GE(L->width(), Texto + 2 * 2 + 2 * Marco + 1);
      EXPECT_GE(L->width(), 110);
    }
    // "0.00872664625997165", the time of the first 5 degrees, is among them.
    EXPECT_TRUE(Largo);
    EXPECT_LE(F.frameGeometry().width(), AnchoPantalla(F));
    F.reject();
  });
  MostrarModal(F);
  EXPECT_TRUE(Visto);
}

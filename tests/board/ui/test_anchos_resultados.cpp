// The results windows give each column the width its texts need at the
// window's fonts: the cycle results' names, titles with their component or
// magnitude mark beside them, and values; the result selection's titles,
// names and joint names; the instantaneous results' caption lines, values
// and names, and its chooser's items. The needs are worked out here from each cell's layout and the
// fonts' exact metrics (fractions of a pixel kept), measured on the window's own device, under the
// application's default font and at two other point sizes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cmath>
#include <functional>
#include <string>

#include "../../model/MecanismosPrueba.h"
#include "../MundoCapas.h"
#include "UnPanelExportar.h"
#include "UnPanelResultadosCiclo.h"
#include "UnPanelResultadosInstantaneos.h"
#include "UnSeleccionResultados.h"
#include "UnTLienzoQt.h"
#include "UnTablaResultadosCiclo.h"

namespace {

// The width of a text in a logical font on a device, rounded up.
int Ancho(const QPaintDevice& Dispositivo, const TFuente& F, const QString& Texto) {
  TMedidorQt Medidor(Dispositivo);
  return static_cast<int>(
      std::ceil(QFontMetricsF(Medidor.FuenteQt(F), &Dispositivo).horizontalAdvance(Texto)));
}

TFuente Fuente(const char* Cara, int Tamano, bool Pixeles, bool Negrita) {
  TFuente F;
  F.Nombre = Cara;
  if (Pixeles)
    F.EstablecerAltura(Tamano);
  else
    F.EstablecerPuntos(Tamano);
  F.Negrita = Negrita;
  return F;
}

QString Q(const std::string& S) {
  return QString::fromStdString(S);
}

// Runs Prueba under the application's default font and then at two other
// point sizes (texts whose widths have other fractions); the default font is
// back afterwards.
void EnCadaFuente(const std::function<void()>& Prueba) {
  const QFont Defecto = QApplication::font();
  for (const qreal Puntos : {0.0, 7.0, 13.0}) {
    SCOPED_TRACE(Puntos == 0 ? std::string("default font") : std::to_string(Puntos) + " points");
    QFont F = Defecto;
    if (Puntos > 0) F.setPointSizeF(Puntos);
    QApplication::setFont(F);
    Prueba();
  }
  QApplication::setFont(Defecto);
}

// The mark drawn at the right of a cycle results title: "(ρ)" "(θ)" "(X)"
// "(Y)" for a component, θ ω α for a link's position, velocity and
// acceleration, "(m)" for its torques; whether it is Greek.
std::pair<QString, bool> Marca(TPaginaResultados Pagina, const TColumnaCiclo& C) {
  if (C.Vectorial) {
    static const char* const Componentes[4] = {"(ρ)", "(θ)", "(X)", "(Y)"};
    return {QString::fromUtf8(Componentes[C.Componente & 3]), C.Componente < 2};
  }
  if (Pagina == pagEslabones) switch (C.Columna) {
      case 2:
        return {QString::fromUtf8("θ"), true};
      case 3:
        return {QString::fromUtf8("ω"), true};
      case 4:
        return {QString::fromUtf8("α"), true};
      case 8:
      case 10:
        return {"(m)", false};
      default:
        break;
    }
  return {"", false};
}

// A four-bar over three positions with large rates, and on each page the
// columns whose titles are the longest: points "Velocidad", "Aceleración",
// "A.Tangencial" and "F.Inercia", and "Posición" with each of its four marks;
// links "Posición", "Velocidad", "Aceleración", "F.Enlace" (with the name
// across its joint), "Par Inercia".
struct TCiclo {
  TMontaje M;
  TCuatroBarrasMontado F = M.CrearCuatroBarras();
  TSeleccionResultados S;
  TPanelResultadosCiclo P;

  TCiclo() {
    M.SetNumeroPosiciones(4);
    for (int i = 1; i <= 3; ++i) {
      TMontaje::Motor(i, i * 0.5, -123456.75 * i, 98765.25);
      M.ResolverPosicion(i);
    }
    for (TEntidad* E : {static_cast<TEntidad*>(F.A), static_cast<TEntidad*>(F.B)})
      S.AgregarPunto(E);
    for (TEntidad* E : {static_cast<TEntidad*>(F.Manivela), static_cast<TEntidad*>(F.Acoplador)})
      S.AgregarEslabon(E);
    for (int Fila = 0; Fila < 2; ++Fila) {
      S.Establecer(pagPuntos, Fila, 3, 0, true);
      S.Establecer(pagPuntos, Fila, 4, 1, true);
      S.Establecer(pagPuntos, Fila, 5, 2, true);
      S.Establecer(pagPuntos, Fila, 8, 3, true);
      for (int k = 0; k < 4; ++k) S.Establecer(pagPuntos, Fila, 2, k, true);
      for (int Columna : {2, 3, 4, 8}) S.Establecer(pagEslabones, Fila, Columna, 0, true);
      S.Establecer(pagEslabones, Fila, 5, 0, true);
    }
    P.ObtenerSeleccion = [this] { return &S; };
    P.ObtenerLongitudCiclo = [] { return 3; };
    P.ObtenerMotor = [this] { return TMotorResultados{F.Manivela, true}; };
    P.Inicializar();
    P.RellenarRejilla();
    P.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&P));
  }
};

}  // namespace

// A name 4 px in from the left; a title 4 px in, its mark centred 16 px in
// from the right, apart from it; a value ending 4 px in from the right.
TEST(AnchosResultados, TheCycleResultsColumnsHoldTheirTitlesMarksNamesAndValues) {
  EnCadaFuente([] {
    TCiclo V;
    for (const TPaginaResultados Pagina : {pagPuntos, pagEslabones}) {
      SCOPED_TRACE(Pagina == pagPuntos ? "points" : "links");
      V.P.Paginas->setCurrentIndex(Pagina);
      QCoreApplication::processEvents();
      const TTablaResultadosCiclo& T = V.P.Tabla(Pagina);
      QTableView* Vista = V.P.Rejillas[Pagina];
      const QPaintDevice& D = *Vista->viewport();
      ASSERT_GE(T.NumeroColumnas(), 8);
      for (int c = 0; c < T.NumeroColumnas(); ++c) {
        const TColumnaCiclo& C = T.Columnas()[static_cast<std::size_t>(c)];
        const QString Titulo = Q(TituloDecodificado(Pagina, T.Texto(1, c)));
        SCOPED_TRACE(Titulo.toStdString() + " #" + std::to_string(c));
        const int W = Vista->columnWidth(c);
        EXPECT_LE(4 + Ancho(D, Fuente("MS Sans Serif", 8, false, true), Q(T.Texto(0, c))), W);
        const int FinTitulo = 4 + Ancho(D, Fuente("MS Sans Serif", 16, true, true), Titulo);
        const auto [Texto, Griega] = Marca(Pagina, C);
        if (!Texto.isEmpty()) {
          const int m =
              Ancho(D, Fuente(Griega ? FuenteSimbolo : "MS Sans Serif", 16, true, true), Texto);
          EXPECT_LE(FinTitulo, W - 16 - (m + 1) / 2) << "the mark over the title";
          EXPECT_LE(W - 16 + (m + 1) / 2, W) << "the mark cut";
        } else {
          EXPECT_LE(FinTitulo, W);
        }
        for (int f = 2; f < T.NumeroFilas(); ++f) {
          const QString Valor = Q(T.Texto(f, c));
          EXPECT_LE(Ancho(D, Fuente("MS Sans Serif", 6, false, false), Valor) + 4, W)
              << Valor.toStdString();
        }
      }
    }
  });
}

// A title 2 px in from its column's left edge; a name right of the swatch
// (one image and 2 px); a joint's other entity 1 px right of the four slots.
TEST(AnchosResultados, TheSelectionColumnsHoldTheirTitlesAndNames) {
  EnCadaFuente([] {
    TMontaje M;
    TCuatroBarrasMontado F = M.CrearCuatroBarras();
    TPanelExportar P;
    for (TEntidad* E : {static_cast<TEntidad*>(F.O2), static_cast<TEntidad*>(F.A),
                        static_cast<TEntidad*>(F.B), static_cast<TEntidad*>(F.O4)})
      P.Seleccion().AgregarPunto(E);
    for (TEntidad* E : {static_cast<TEntidad*>(F.Manivela), static_cast<TEntidad*>(F.Acoplador),
                        static_cast<TEntidad*>(F.Balancin)})
      P.Seleccion().AgregarEslabon(E);
    P.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&P));
    const TGeometriaSeleccion& G = P.Geometria();
    const int Lado = G.LadoImagen;
    for (const TPaginaResultados Pagina : {pagPuntos, pagEslabones}) {
      SCOPED_TRACE(Pagina == pagPuntos ? "points" : "links");
      const QPaintDevice& D = *P.Rejillas[Pagina];
      const TFuente Titulos = Fuente("MS Sans Serif", 8, false, true);
      for (int c = 0; c < NumeroColumnasPagina(Pagina); ++c) {
        const int W = G.AnchoColumna(Pagina, c);
        const std::string Titulo =
            Pagina == pagPuntos ? TituloColumnaPunto(c) : TituloColumnaEslabon(c);
        SCOPED_TRACE(Titulo);
        if (NumeroComponentesColumna(Pagina, c) > 1) {
          EXPECT_LE(2 + Ancho(D, Titulos, Q(Titulo)), W);
        }
        for (const TEntidad* E : P.Seleccion().Entidades(Pagina)) {
          if (c == 0) {
            EXPECT_LE(Lado + 2 + Ancho(D, Titulos, Q(E->GetNombreCompleto())), W);
          }
          if (Pagina == pagEslabones && (c == 5 || c == 6)) {
            const TFuente Enlace = Fuente("MS Sans Serif", 6, false, false);
            EXPECT_LE(4 * Lado + 1 + Ancho(D, Enlace, Q(NombreOtroLadoEnlace(E, c))), W);
          }
        }
      }
      EXPECT_EQ(P.Rejillas[Pagina]->width(), G.AnchoTotal(Pagina));
      EXPECT_EQ(P.Cabeceras[Pagina]->width(), G.AnchoTotal(Pagina));
    }
  });
}

// Caption lines 3 px in from each side of their section; values and names
// within the style's text margins.
TEST(AnchosResultados, TheInstantaneousColumnsHoldTheirCaptionsValuesAndNames) {
  EnCadaFuente([] {
    TMundoCapas W;
    TPanelResultadosInstantaneos P;
    W.Observador.ResultadosInstantaneos = &P.Modelo();
    W.CuatroBarras();
    // Long numbers at the position shown.
    W.F.A->SetPosicion(0, Vector(-1234567.875, 7654321.125));
    W.F.A->SetVelocidad(0, Vector(-98765432.5, 1));
    W.F.Manivela->SetVelocidadAngular(0, -87654321.25);
    P.MostrarPosicion(0);
    P.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&P));
    for (QTableView* T : {P.ArbolResultadosPuntos, P.ArbolResultadosEslabones, P.ArbolNombresPuntos,
                          P.ArbolNombresEslabones}) {
      SCOPED_TRACE(T->objectName().toStdString());
      const QAbstractItemModel& M = *T->model();
      const int Margen = T->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, T) + 1;
      const QFontMetricsF Cabecera(T->horizontalHeader()->font());
      ASSERT_GT(M.columnCount(), 0);
      ASSERT_GT(M.rowCount(), 0);
      for (int c = 0; c < M.columnCount(); ++c) {
        const int Ancho = T->horizontalHeader()->sectionSize(c);
        for (const QString& Linea : M.headerData(c, Qt::Horizontal).toString().split('\n')) {
          SCOPED_TRACE(Linea.toStdString());
          EXPECT_LE(Cabecera.horizontalAdvance(Linea) + 6, Ancho);
        }
        for (int r = 0; r < M.rowCount(); ++r) {
          const QModelIndex I = M.index(r, c);
          QFont F = T->font();
          if (const QVariant V = I.data(Qt::FontRole); V.isValid()) F = V.value<QFont>();
          const QString Texto = I.data().toString();
          SCOPED_TRACE(Texto.toStdString());
          EXPECT_LE(QFontMetricsF(F).horizontalAdvance(Texto) + 2 * Margen, Ancho);
        }
      }
    }
    W.Observador.ResultadosInstantaneos = nullptr;
  });
}

// Every item of the instantaneous results' chooser, on both pages at the
// window's first size, shows its whole text within the view: the text's room
// right of the check box, less the style's text margins, holds its advance in
// the view's font, and the item ends inside the viewport; so again once the
// window takes a larger font.
TEST(AnchosResultados, TheInstantaneousChooserShowsEveryItemWhole) {
  TPanelResultadosInstantaneos P;
  P.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&P));
  const auto Verificar = [&P] {
    for (QTreeWidget* T : {P.ArbolVariablesPuntos, P.ArbolVariablesEslabones}) {
      SCOPED_TRACE(T->objectName().toStdString());
      P.Paginas->setCurrentWidget(T->parentWidget());
      QCoreApplication::processEvents();
      const int Margen = T->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, T) + 1;
      const QFontMetrics Medidas(T->font());
      int Items = 0;
      for (QTreeWidgetItemIterator i(T); *i; ++i, ++Items) {
        const QString Texto = (*i)->text(0);
        SCOPED_TRACE(Texto.toStdString());
        QStyleOptionViewItem O;
        O.initFrom(T->viewport());
        O.rect = T->visualItemRect(*i);
        O.font = T->font();
        O.fontMetrics = Medidas;
        O.text = Texto;
        O.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        O.widget = T;
        const QRect Sitio = T->style()->subElementRect(QStyle::SE_ItemViewItemText, &O, T);
        EXPECT_LE(QFontMetricsF(T->font()).horizontalAdvance(Texto) + 2 * Margen, Sitio.width());
        EXPECT_LE(Sitio.right(), T->viewport()->width() - 1);
      }
      EXPECT_GT(Items, 20);
    }
  };
  Verificar();
  QFont Mayor = P.font();
  Mayor.setPixelSize(2 * QFontInfo(Mayor).pixelSize());
  P.setFont(Mayor);
  P.resize(1200, 400);
  QCoreApplication::processEvents();
  Verificar();
}

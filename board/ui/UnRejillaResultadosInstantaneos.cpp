/*
 * Table models over one page of TResultadosInstantaneos, plus the header that draws their
 * captions. A model shows either the names column or the value columns, and reads rows, texts and
 * captions from the state on every call. Reconstruir is for changed rows or columns. Repintar is
 * for changed values and captions only. Captions come as two lines joined by '\n', which the
 * header draws split at its middle.
 */
#include "UnRejillaResultadosInstantaneos.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOptionHeader>

#include "UnAnchoTexto.h"
#include "UnPaletaColores.h"
#include "UnTEntidad.h"
#include "UnTLienzoQt.h"
#include "UnTPreferencias.h"

TModeloResultadosInstantaneos::TModeloResultadosInstantaneos(
    const TResultadosInstantaneos& Resultados, TPaginaResultados Pagina, bool Nombres,
    QObject* Padre)
    : QAbstractTableModel(Padre), resultados(Resultados), pagina(Pagina), nombres(Nombres) {}

// Both models of a page count the same Filas, so their rows line up.
int TModeloResultadosInstantaneos::rowCount(const QModelIndex& Padre) const {
  return Padre.isValid() ? 0 : static_cast<int>(resultados.Filas(pagina).size());
}

int TModeloResultadosInstantaneos::columnCount(const QModelIndex& Padre) const {
  if (Padre.isValid()) return 0;
  return nombres ? 1 : static_cast<int>(resultados.Columnas(pagina).size());
}

QVariant TModeloResultadosInstantaneos::data(const QModelIndex& Indice, int Rol) const {
  // The indices are checked against the current counts, since the state can change before the view
  // is reset.
  if (!Indice.isValid() || Indice.row() >= rowCount() || Indice.column() >= columnCount())
    return {};
  const TEntidad* E = resultados.Filas(pagina)[static_cast<std::size_t>(Indice.row())];
  switch (Rol) {
    case Qt::DisplayRole:
      return QString::fromStdString(nombres ? E->GetNombreCompleto()
                                            : resultados.Texto(pagina, Indice.row(),
                                                               Indice.column()));
    case Qt::TextAlignmentRole:
      return nombres ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                     : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
      if (nombres) {
        QFont F;
        F.setBold(true);
        return F;
      }
      return {};
    case Qt::ForegroundRole:
      // A blocked row's text takes the preferences' broken colour.
      if (resultados.FilaBloqueada(pagina, Indice.row()))
        return ColorQt(ObtenerColor(Preferencias().GetColorRoto()));
      return {};
    case Qt::UserRole:
      // On the names side, the entity's address is returned as an integer. On the values side, the
      // column's label is returned.
      if (nombres) return QVariant::fromValue(reinterpret_cast<quintptr>(E));
      return resultados.Columnas(pagina)[static_cast<std::size_t>(Indice.column())].Etiqueta();
    default:
      return {};
  }
}

QVariant TModeloResultadosInstantaneos::headerData(int Seccion, Qt::Orientation Orientacion,
                                                   int Rol) const {
  if (Orientacion != Qt::Horizontal || Seccion < 0 || Seccion >= columnCount()) return {};
  if (nombres)
    return Rol == Qt::DisplayRole ? QVariant(QString::fromStdString(CabeceraNombresInstantanea(pagina)))
                                  : QVariant();
  const TColumnaInstantanea& C = resultados.Columnas(pagina)[static_cast<std::size_t>(Seccion)];
  if (Rol == Qt::UserRole) return C.Etiqueta();
  if (Rol != Qt::DisplayRole) return {};
  // The caption depends on the motor in force at the time it is asked for.
  const TCabeceraInstantanea L = CabeceraColumnaInstantanea(pagina, C, MotorResultados());
  return QString::fromStdString(L.Superior + "\n" + L.Inferior);
}

Qt::ItemFlags TModeloResultadosInstantaneos::flags(const QModelIndex& Indice) const {
  // Shown only: nothing is selected, edited or focused.
  return Indice.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void TModeloResultadosInstantaneos::Reconstruir() {
  // The model holds no copy of the data, so an empty reset is enough to make the views count the
  // rows and columns again.
  beginResetModel();
  endResetModel();
}

void TModeloResultadosInstantaneos::Repintar() {
  if (rowCount() > 0 && columnCount() > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// --- The header ----------------------------------------------------------------------

TCabeceraResultadosInstantaneos::TCabeceraResultadosInstantaneos(QWidget* Padre)
    : QHeaderView(Qt::Horizontal, Padre) {
  setSectionsClickable(false);
  setHighlightSections(false);
}

QSize TCabeceraResultadosInstantaneos::sizeHint() const {
  QSize S = QHeaderView::sizeHint();
  // The height leaves room for two text lines plus 6 pixels.
  S.setHeight(2 * fontMetrics().height() + 6);
  return S;
}

void TCabeceraResultadosInstantaneos::paintSection(QPainter* Pintor, const QRect& Rect,
                                                   int Seccion) const {
  if (!Rect.isValid()) return;
  Pintor->save();
  QStyleOptionHeader Opcion;
  initStyleOption(&Opcion);
  Opcion.rect = Rect;
  Opcion.section = Seccion;
  // The style draws the section's frame and background, and the text is drawn below.
  style()->drawControl(QStyle::CE_HeaderSection, &Opcion, Pintor, this);
  const QString Texto =
      model() ? model()->headerData(Seccion, orientation(), Qt::DisplayRole).toString() : QString();
  const QStringList Lineas = Texto.split('\n');
  // The text area is inset by MargenTexto at each side and by 1 pixel at the top and bottom.
  const QRect Interior = Rect.adjusted(MargenTexto, 1, -MargenTexto, -1);
  const QFontMetricsF M(font());
  Pintor->setPen(palette().color(QPalette::ButtonText));
  if (Lineas.size() < 2) {
    Pintor->drawText(Interior, Qt::AlignCenter, TextoEnAncho(M, Texto, Interior.width()));
  } else {
    // Example: for a section with top 0 and height 40, Medio is 20. The upper line is drawn in
    // rows 1 to 19 and the lower one in rows 21 to 38, with a line in the Mid colour on row 20.
    // Any lines after the second are not drawn.
    const int Medio = Rect.top() + Rect.height() / 2;
    const QRect Arriba(Interior.left(), Interior.top(), Interior.width(), Medio - Interior.top());
    const QRect Abajo(Interior.left(), Medio + 1, Interior.width(), Interior.bottom() - Medio);
    Pintor->drawText(Arriba, Qt::AlignCenter, TextoEnAncho(M, Lineas[0], Arriba.width()));
    Pintor->drawText(Abajo, Qt::AlignCenter, TextoEnAncho(M, Lineas[1], Abajo.width()));
    Pintor->setPen(palette().color(QPalette::Mid));
    Pintor->drawLine(Rect.left(), Medio, Rect.right(), Medio);
  }
  Pintor->restore();
}

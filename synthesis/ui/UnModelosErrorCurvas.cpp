/*
 * Implements the comparison window's table models. The base class turns each subclass's Filas,
 * Columnas, Texto, Cabecera and Resaltada into Qt's data, header and flag answers. The three
 * subclasses read the curve and global managers on every call and cache nothing, so Reiniciar only
 * has to make attached views ask again. The vertex model passes checks and edits to the AlMarcar
 * and AlEditar callbacks and changes no state itself. The errors model and the alignment table
 * switch on Vista between the vertex views and the turning view.
 */
#include "UnModelosErrorCurvas.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <algorithm>
#include <cmath>

#include "UnAuxiliar.h"
#include "UnTGestorCurvas.h"
#include "UnTGestorGlobal.h"

namespace {

// Every number in these tables goes through Valor, so they all share this precision.
constexpr int Decimales = 2;

std::string Valor(Real V) { return RealATexto(Decimales, V); }
// Radians are turned into degrees before formatting: Pi / 2 gives 90.
std::string Grados(Real Radianes) { return Valor(Radianes * 180 / Pi); }

// Views 0..3 read their own matrix; view 4 the turning distance.
int MatrizDeVista(int Vista) { return Vista < NumeroVistasVertices ? Vista : matrizTurning; }


}  // namespace

// --- Shared behaviour -------------------------------------------------------------

void TModeloTablaComparacion::Reiniciar() {
  // The pair is empty because the data lives in the managers; the reset alone makes views re-read
  // counts, headers and every cell.
  beginResetModel();
  endResetModel();
}

int TModeloTablaComparacion::rowCount(const QModelIndex& Padre) const {
  // A flat table has no children. A negative count from Filas is clamped to 0, so the view gets an
  // empty table instead of a count Qt cannot take.
  return Padre.isValid() ? 0 : std::max(Filas(), 0);
}

int TModeloTablaComparacion::columnCount(const QModelIndex& Padre) const {
  return Padre.isValid() ? 0 : std::max(Columnas(), 0);
}

QVariant TModeloTablaComparacion::data(const QModelIndex& Indice, int Rol) const {
  if (!Indice.isValid()) return {};
  switch (Rol) {
    case Qt::DisplayRole:
      // The text is built anew from Texto each time the cell is painted.
      return QString::fromStdString(Texto(Indice.row(), Indice.column()));
    case Qt::FontRole: {
      QFont f;
      f.setBold(Indice.column() == 0);
      return f;
    }
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    case Qt::BackgroundRole:
      // Only cells the subclass reports as Resaltada get a background; the rest keep the view's
      // default.
      if (Resaltada(Indice.row(), Indice.column())) return QBrush(QColor(0x00, 0xFF, 0x00));
      return {};
    default:
      return {};
  }
}

QVariant TModeloTablaComparacion::headerData(int Seccion, Qt::Orientation Orientacion,
                                             int Rol) const {
  // Only the horizontal header answers, since the views hide the vertical one.
  if (Orientacion != Qt::Horizontal) return {};
  if (Rol == Qt::DisplayRole) return QString::fromStdString(Cabecera(Seccion));
  if (Rol == Qt::FontRole) {
    QFont f;
    f.setBold(true);
    return f;
  }
  if (Rol == Qt::TextAlignmentRole)
    return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
  return {};
}

Qt::ItemFlags TModeloTablaComparacion::flags(const QModelIndex& Indice) const {
  if (!Indice.isValid()) return Qt::NoItemFlags;
  // The name column never takes the focus.
  if (Indice.column() == 0) return Qt::ItemIsEnabled;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

// --- Vertex tables ----------------------------------------------------------------

TModeloVertices::TModeloVertices(int Slot, bool Transformada, QObject* Padre)
    : TModeloTablaComparacion(Padre), slot(Slot), transformada(Transformada) {}

// Row 0 holds the centroid, so a curve of 5 points gives 6 rows.
int TModeloVertices::Filas() const { return GestorCurvas().GetNumeroPuntos(slot) + 1; }

std::string TModeloVertices::Cabecera(int Columna) const {
  switch (Columna) {
    // The name column is headed i for slot 0 and j otherwise, matching the i and j of the
    // alignment table.
    case 0: return slot == 0 ? "i" : "j";
    case 1: return "X";
    case 2: return "Y";
    default: return {};
  }
}

std::string TModeloVertices::Texto(int Fila, int Columna) const {
  const TCurva2D& c =
      transformada ? GestorCurvas().GetCurvaTransformada(slot) : GestorCurvas().GetCurva(slot);
  if (Fila == 0) {
    if (Columna == 0) return "C";
    return Valor(Columna == 1 ? c.Centroide.X : c.Centroide.Y);
  }
  if (Columna == 0) return std::to_string(Fila);
  // Row r shows vertex r - 1. An index past the vector paints blank, so a count read before the
  // curve shrank does not index out of range.
  const std::size_t i = static_cast<std::size_t>(Fila - 1);
  const std::vector<double>& v = Columna == 1 ? c.X : c.Y;
  return i < v.size() ? Valor(v[i]) : std::string();
}

QVariant TModeloVertices::data(const QModelIndex& Indice, int Rol) const {
  if (Rol == Qt::CheckStateRole) {
    // Only the transformed copy's vertex rows have a check. A row is checked when it equals the
    // 0-based start vertex plus one, so start 0 checks row 1.
    if (!transformada || Indice.column() != 0 || Indice.row() < 1) return {};
    const bool marcada = Indice.row() == GestorGlobal().GetVerticeInicioSlot(slot) + 1;
    return marcada ? Qt::Checked : Qt::Unchecked;
  }
  // The editor opens with the same formatted text the cell shows.
  if (Rol == Qt::EditRole) return TModeloTablaComparacion::data(Indice, Qt::DisplayRole);
  return TModeloTablaComparacion::data(Indice, Rol);
}

bool TModeloVertices::setData(const QModelIndex& Indice, const QVariant& Valor, int Rol) {
  if (!Indice.isValid() || Indice.row() < 1) return false;
  if (Rol == Qt::CheckStateRole && transformada && Indice.column() == 0) {
    // One radio per row, exclusive: only a check counts, never an uncheck.
    if (Valor.toInt() != Qt::Checked) return false;
    // Returns true without touching the managers. The check then shows whatever
    // GetVerticeInicioSlot returns after the callback.
    if (AlMarcar) AlMarcar(slot, Indice.row());
    return true;
  }
  if (Rol == Qt::EditRole && !transformada && Indice.column() >= 1) {
    // The raw text goes to the callback unconverted. True is returned even when no callback is
    // set.
    if (AlEditar) AlEditar(slot, Indice.row(), Indice.column(), Valor.toString().toStdString());
    return true;
  }
  return false;
}

Qt::ItemFlags TModeloVertices::flags(const QModelIndex& Indice) const {
  Qt::ItemFlags f = TModeloTablaComparacion::flags(Indice);
  // Row 0, the centroid, never gets a check or an editor.
  if (!Indice.isValid() || Indice.row() < 1) return f;
  if (transformada && Indice.column() == 0) f |= Qt::ItemIsUserCheckable;
  if (!transformada && Indice.column() >= 1) f |= Qt::ItemIsEditable;
  return f;
}

// --- Current errors ---------------------------------------------------------------

int TModeloErroresActuales::Filas() const {
  if (Vista < NumeroVistasVertices)
    return static_cast<int>(GestorGlobal().GetVectorX(Vista).size());
  const TGestorGlobal& g = GestorGlobal();
  // The turning view has one row per interval, and one row when there are none, so that "ERROR"
  // has a place.
  return g.HayIntervalos() && !g.GetIntervalos().empty()
             ? static_cast<int>(g.GetIntervalos().size())
             : 1;
}

int TModeloErroresActuales::Columnas() const { return Vista < NumeroVistasVertices ? 4 : 5; }

std::string TModeloErroresActuales::Cabecera(int Columna) const {
  static const char* const vertices[] = {"e", "Mod", "X", "Y"};
  static const char* const turning[] = {"e", "T", "A", "B", "B-A"};
  // Keeps the index inside whichever header array applies, four or five names long.
  if (Columna < 0 || Columna >= Columnas()) return {};
  return Vista < NumeroVistasVertices ? vertices[Columna] : turning[Columna];
}

std::string TModeloErroresActuales::Texto(int Fila, int Columna) const {
  const TGestorGlobal& g = GestorGlobal();
  const auto k = static_cast<std::size_t>(Fila);
  if (Vista < NumeroVistasVertices) {
    const std::vector<Real>& x = g.GetVectorX(Vista);
    const std::vector<Real>& y = g.GetVectorY(Vista);
    if (k >= x.size() || k >= y.size()) return {};
    switch (Columna) {
      case 0: return "e" + std::to_string(Fila + 1);
      // The modulus of the error vector: x 3 and y 4 give 5.
      case 1: return Valor(std::hypot(x[k], y[k]));
      case 2: return Valor(x[k]);
      case 3: return Valor(y[k]);
      default: return {};
    }
  }
  const std::vector<TIntervaloTurning>& r = g.GetIntervalos();
  // With no intervals, row 0 shows "ERROR" in the name column and blanks elsewhere.
  if (!g.HayIntervalos() || r.empty()) return Columna == 0 ? "ERROR" : std::string();
  if (k >= r.size()) return {};
  switch (Columna) {
    case 0: return "e" + std::to_string(Fila + 1);
    case 1: return Valor(r[k].Inicio);
    case 2: return Grados(r[k].Valor1);
    case 3: return Grados(r[k].Valor2);
    case 4: return Grados(r[k].Diferencia);
    default: return {};
  }
}

// --- Alignment table --------------------------------------------------------------

int TModeloTablaErrores::Filas() const {
  // Rows come from slot 0 and columns from slot 1, plus one column for the row names.
  if (Vista < NumeroVistasVertices) return GestorGlobal().GetNumeroAlineaciones(0);
  return GestorCurvas().GetNumeroPuntos(0);
}

int TModeloTablaErrores::Columnas() const {
  if (Vista < NumeroVistasVertices) return GestorGlobal().GetNumeroAlineaciones(1) + 1;
  return GestorCurvas().GetNumeroPuntos(1) + 1;
}

std::string TModeloTablaErrores::Cabecera(int Columna) const {
  return Columna == 0 ? "i \\ j" : std::to_string(Columna);
}

std::string TModeloTablaErrores::Texto(int Fila, int Columna) const {
  if (Columna == 0) return std::to_string(Fila + 1);
  const TGestorGlobal& g = GestorGlobal();
  // Column - 1 because column 0 holds the row name.
  const Real v = g.GetValorMatriz(MatrizDeVista(Vista), Fila, Columna - 1);
  if (Vista < NumeroVistasVertices) return Valor(v);
  // The turning value counts only when both curves are closed. It is then also scaled by B's
  // perimeter: 0.05 with perimeter 200 shows 0.05 (10.00).
  if (!g.EsCerrada(0) || !g.EsCerrada(1)) return "0";
  return Valor(v) + " (" + Valor(v * GestorCurvas().GetCurva(1).Perimetro) + ")";
}

bool TModeloTablaErrores::Resaltada(int Fila, int Columna) const {
  if (Columna == 0) return false;
  const TGestorGlobal& g = GestorGlobal();
  if (Vista >= NumeroVistasVertices) {
    const TParVertices m = g.GetMejorTurning();
    // The single best pairing: row A, column B + 1.
    return Fila == m.A && Columna - 1 == m.B;
  }
  const int nb = std::max(g.GetNumeroAlineaciones(1), 1);
  // One cell per row is lit, along a diagonal shifted by the best offset. With nb 4 and best 1,
  // row 0 lights index 1 and row 3 lights (1 + 3) % 4 = 0. nb is at least 1, so the modulo never
  // divides by zero.
  return Columna - 1 == (g.GetMejor(Vista) + Fila) % nb;
}

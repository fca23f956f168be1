/*
 * Shows one tab of the genetic module's tables. The table is looked up anew on every call, while
 * the row and column counts are stored and change only in the constructor and Reiniciar. Cell
 * texts come from the module's cell state for the population options given at construction. A cell
 * outside the current table, or one whose state throws, is blank.
 */
#include "UnModeloTablaGenetico.h"

#include <exception>

TModeloTablaGenetico::TModeloTablaGenetico(TPestanaTablas Pestana,
                                           const TOpcionesPoblacion& Opciones, QObject* Padre)
    : QAbstractTableModel(Padre), pestana(Pestana), opciones(Opciones) {
  filas = Tabla().NumeroFilas();
  columnas = Tabla().NumeroCampos();
}

const TTablaMemoria& TModeloTablaGenetico::Tabla() const {
  // Asked each time: the module may have been replaced since the last call.
  return ModuloTablasGenetico().TablaPestana(pestana);
}

int TModeloTablaGenetico::rowCount(const QModelIndex& Padre) const {
  return Padre.isValid() ? 0 : filas;
}

int TModeloTablaGenetico::columnCount(const QModelIndex& Padre) const {
  return Padre.isValid() ? 0 : columnas;
}

bool TModeloTablaGenetico::Contiene(int Fila, int Columna) const {
  const TTablaMemoria& T = Tabla();
  // Checked against the live table, not the stored counts, which can lag until Reiniciar.
  return Fila >= 0 && Columna >= 0 && Fila < T.NumeroFilas() && Columna < T.NumeroCampos();
}

TEstadoCelda TModeloTablaGenetico::Estado(int Fila, int Columna) const {
  if (!Contiene(Fila, Columna)) return {};
  TModuloTablasGenetico& M = ModuloTablasGenetico();
  // In an indexed mode, an index beyond the module's maximum has no value; e.g. index 5 when the
  // maximum is 3.
  const bool SinValor =
      ModoConIndice(opciones.Modo) && opciones.Indice > M.MaximoIndice(opciones.Modo);
  try {
    if (!SinValor) return M.EstadoCelda(pestana, Fila, Columna, opciones.Modo, opciones.Indice);
    // The colour still says what the individual is; there is no value to show.
    TEstadoCelda e = M.EstadoCelda(pestana, Fila, Columna, TInformacionPoblacion::Indices, 1);
    // Only on the Poblaciones tab, and only from column 2 on, is the text dropped; the first two
    // columns keep theirs.
    if (pestana == TPestanaTablas::Poblaciones && Columna >= 2) e.Texto.clear();
    return e;
  } catch (const std::exception&) {
    // Stored columns that no longer fit the problem: the cell stays blank.
    return {};
  }
}

Qt::Alignment TModeloTablaGenetico::Alineacion(int Columna) const {
  const TTablaMemoria& T = Tabla();
  if (Columna < 0 || Columna >= T.NumeroCampos()) return Qt::AlignLeft;
  // Boolean fields align left and all others right; an unknown column aligns left.
  return T.TipoCampo(Columna) == TTipoCampo::Booleano ? Qt::AlignLeft : Qt::AlignRight;
}

QVariant TModeloTablaGenetico::data(const QModelIndex& Indice, int Rol) const {
  if (!Indice.isValid()) return {};
  switch (Rol) {
    case Qt::DisplayRole:
      return QString::fromStdString(Estado(Indice.row(), Indice.column()).Texto);
    case Qt::TextAlignmentRole:
      // The column's horizontal alignment, always with top alignment.
      return QVariant::fromValue(Alineacion(Indice.column()) | Qt::AlignTop);
    default: return {};
  }
}

QVariant TModeloTablaGenetico::headerData(int Seccion, Qt::Orientation Orientacion, int Rol) const {
  if (Orientacion != Qt::Horizontal || Rol != Qt::DisplayRole) return {};
  const TTablaMemoria& T = Tabla();
  if (Seccion < 0 || Seccion >= T.NumeroCampos()) return {};
  return QString::fromStdString(T.NombreCampo(Seccion));
}

void TModeloTablaGenetico::Reiniciar() {
  beginResetModel();
  filas = Tabla().NumeroFilas();
  // Both counts are read again inside the reset so views see them together with it.
  columnas = Tabla().NumeroCampos();
  endResetModel();
}

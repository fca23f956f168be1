/*
 * Serves the problem's results as a flat table. Rows are counted and read from the problem on each
 * call. The column list is a stored copy that only ConstruirColumnas refreshes. Both public
 * updates reset the whole model.
 */
#include "UnModeloOptimosSintesis.h"

#include <QFont>

#include "UnSintesisProblema.h"
#include "UnTProblemaOptimizacion.h"

TModeloOptimosSintesis::TModeloOptimosSintesis(TSintesisProblema& Problema, QObject* Padre)
    : QAbstractTableModel(Padre), problema(Problema) {}

void TModeloOptimosSintesis::ConstruirColumnas() {
  beginResetModel();
  // Columns are taken as of this call and do not follow later changes until it runs again.
  columnas = ColumnasOptimos(ProblemaOptimizacion());
  endResetModel();
}

void TModeloOptimosSintesis::ActualizarFilas() {
  beginResetModel();
  // An empty reset: rowCount asks the problem, so the reset only tells views to ask again.
  endResetModel();
}

int TModeloOptimosSintesis::rowCount(const QModelIndex& Padre) const {
  return Padre.isValid() ? 0 : problema.GetNumeroOptimos();
}

int TModeloOptimosSintesis::columnCount(const QModelIndex& Padre) const {
  return Padre.isValid() ? 0 : static_cast<int>(columnas.size());
}

QVariant TModeloOptimosSintesis::data(const QModelIndex& Indice, int Rol) const {
  if (Rol != Qt::DisplayRole || !Indice.isValid()) return {};
  // Results count from 1 and rows from 0; a missing result gives an empty cell.
  const TOptimo* O = problema.GetOptimo(Indice.row() + 1);
  return O ? QString::fromStdString(TextoCeldaOptimo(*O, Indice.column())) : QVariant();
}

QVariant TModeloOptimosSintesis::headerData(int Seccion, Qt::Orientation Orientacion,
                                            int Rol) const {
  if (Orientacion != Qt::Horizontal || Seccion < 0 ||
      Seccion >= static_cast<int>(columnas.size()))
    return {};
  if (Rol == Qt::DisplayRole)
    return QString::fromStdString(columnas[static_cast<std::size_t>(Seccion)].Titulo);
  if (Rol == Qt::FontRole) {
    QFont f;
    f.setBold(true);
    return f;
  }
  return {};
}

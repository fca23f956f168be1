/*
 * Maps table cells to the variable list, where row r is variable r + 1. Texts, box state, emphasis
 * and edits all go through the shared cell functions. The row count is held in filas and changes
 * only in Reiniciar. Because of that, data, flags and setData check each row against the list
 * itself and give nothing for a row it no longer holds.
 */
#include "UnModeloSintesisVariables.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>

#include "UnSintesisVariablesCeldas.h"

TModeloSintesisVariables::TModeloSintesisVariables(TSintesisVariables& Variables, QObject* Padre)
    : QAbstractTableModel(Padre), variables(Variables) {
  // The rows are counted once here.
  Reiniciar();
}

int TModeloSintesisVariables::rowCount(const QModelIndex& Padre) const {
  return Padre.isValid() ? 0 : filas;
}

int TModeloSintesisVariables::columnCount(const QModelIndex& Padre) const {
  return Padre.isValid() ? 0 : NumeroColumnasVariables;
}

bool TModeloSintesisVariables::Existe(int Fila) const {
  // Compares with the list's current size, not filas, since the two can differ until Reiniciar.
  return Fila >= 0 && Fila < variables.GetNumeroVariables();
}

QVariant TModeloSintesisVariables::data(const QModelIndex& Indice, int Rol) const {
  if (!Indice.isValid() || !Existe(Indice.row())) return {};
  // Variables count from 1, rows from 0.
  const int I = Indice.row() + 1;
  const int Col = Indice.column();
  switch (Rol) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      // The edit role passes true to ask for the text meant for editing rather than the display
      // text.
      return QString::fromStdString(TextoCeldaVariable(variables, I, Col, Rol == Qt::EditRole));
    case Qt::CheckStateRole: {
      if (Col != 0) return {};
      switch (EstadoCasilla(variables.GetSintetizable(I), variables.GetAuto(I))) {
        case TEstadoCasilla::ecSinMarcar:
          return Qt::Unchecked;
        case TEstadoCasilla::ecMarcada:
          return Qt::Checked;
        default:
          return Qt::PartiallyChecked;
      }
    }
    case Qt::ForegroundRole:
      return CeldaResaltada(variables.GetSintetizable(I), variables.GetAuto(I), Col)
                 ? QColor(0, 0, 255)
                 : QColor(0, 0, 0);
    case Qt::FontRole: {
      QFont F;
      F.setBold(CeldaResaltada(variables.GetSintetizable(I), variables.GetAuto(I), Col));
      return F;
    }
    case Qt::BackgroundRole:
      // Not editable, so set apart.
      if (Col == 6 || Col == 7) return QGuiApplication::palette().color(QPalette::Button);
      return {};
    default:
      return {};
  }
}

QVariant TModeloSintesisVariables::headerData(int Seccion, Qt::Orientation Orientacion,
                                              int Rol) const {
  if (Orientacion != Qt::Horizontal || Seccion < 0 || Seccion >= NumeroColumnasVariables) return {};
  if (Rol == Qt::DisplayRole)
    return QString::fromStdString(TitulosColumnasVariables()[static_cast<std::size_t>(Seccion)]);
  if (Rol == Qt::FontRole) {
    QFont F;
    F.setBold(true);
    return F;
  }
  return {};
}

Qt::ItemFlags TModeloSintesisVariables::flags(const QModelIndex& Indice) const {
  if (!Indice.isValid() || !Existe(Indice.row())) return Qt::NoItemFlags;
  Qt::ItemFlags F = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // Column 0 is checkable in every row; whether other columns can be edited comes from
  // ColumnaEditable.
  if (Indice.column() == 0) F |= Qt::ItemIsUserCheckable;
  if (ColumnaEditable(Indice.column())) F |= Qt::ItemIsEditable;
  return F;
}

bool TModeloSintesisVariables::setData(const QModelIndex& Indice, const QVariant& Valor, int Rol) {
  if (!Indice.isValid() || !Existe(Indice.row())) return false;
  const int I = Indice.row() + 1;
  // Valor is ignored; the next state is derived only from the current one.
  if (Rol == Qt::CheckStateRole && Indice.column() == 0) {
    // Qt's own tri-state order differs from the box's.
    AplicarEstadoCasilla(
        variables, I,
        SiguienteEstadoCasilla(EstadoCasilla(variables.GetSintetizable(I), variables.GetAuto(I))));
  } else if (Rol == Qt::EditRole) {
    bool Aplicado = false;
    // The edit runs inside the save hook, so the modified mark follows it; Aplicado records
    // whether the text was taken.
    AplicarConGancho(AplicarGuardado, [&] {
      Aplicado = AplicarTextoEditado(variables, I, Indice.column(), Valor.toString().toStdString());
    });
    // A rejected text leaves the variable unchanged and signals nothing.
    if (!Aplicado) return false;
  } else {
    // Other roles, and a check on any column but 0, are refused.
    return false;
  }
  // The emphasis of the whole row may have moved.
  emit dataChanged(index(Indice.row(), 0), index(Indice.row(), NumeroColumnasVariables - 1));
  return true;
}

void TModeloSintesisVariables::Reiniciar() {
  beginResetModel();
  // Set between begin and end of the reset, so views see the new count together with the reset.
  filas = variables.GetNumeroVariables();
  endResetModel();
}

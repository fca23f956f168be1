#pragma once
// The result rows of the synthesis problem ("Soluciones") as a table model:
// the columns are those of the problem's objectives and their output
// parameters, the cells the rows' texts, both read from the problem each
// time the view asks.
#include <QAbstractTableModel>
#include <vector>

#include "UnSintesisProblemaVista.h"

class TSintesisProblema;

class TModeloOptimosSintesis final : public QAbstractTableModel {
  Q_OBJECT

public:
  explicit TModeloOptimosSintesis(TSintesisProblema& Problema, QObject* Padre = nullptr);

  // The columns of the current problem; the rows read anew.
  void ConstruirColumnas();
  // The number of rows follows the problem.
  void ActualizarFilas();
  const std::vector<TColumnaOptimo>& Columnas() const { return columnas; }

  int rowCount(const QModelIndex& Padre = {}) const override;
  int columnCount(const QModelIndex& Padre = {}) const override;
  QVariant data(const QModelIndex& Indice, int Rol) const override;
  QVariant headerData(int Seccion, Qt::Orientation Orientacion, int Rol) const override;

private:
  TSintesisProblema& problema;
  std::vector<TColumnaOptimo> columnas;
};

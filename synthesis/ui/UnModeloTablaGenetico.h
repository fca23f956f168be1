#pragma once
// One table of the differential evolution's record as the tables window's
// grid reads it: a lazy model over ModuloTablasGenetico() that asks the core
// for a cell's state only when the cell is painted, so that a run of
// P * (G + 1) rows costs nothing until it is looked at.
#include <QAbstractTableModel>

#include "UnTModuloTablasGenetico.h"

// What the population tab's combo and spin edit choose, shared by the models.
struct TOpcionesPoblacion {
  TInformacionPoblacion Modo = TInformacionPoblacion::Indices;
  int Indice = 1;
};

// The combo modes that show the value of variable, objective or restriction k.
constexpr bool ModoConIndice(TInformacionPoblacion Modo) {
  return Modo == TInformacionPoblacion::Variable || Modo == TInformacionPoblacion::Objetivo ||
         Modo == TInformacionPoblacion::Restriccion;
}

class TModeloTablaGenetico final : public QAbstractTableModel {
  Q_OBJECT

public:
  TModeloTablaGenetico(TPestanaTablas Pestana, const TOpcionesPoblacion& Opciones,
                       QObject* Padre = nullptr);

  TPestanaTablas Pestana() const { return pestana; }

  // Rows and columns as counted at the last Reiniciar.
  int rowCount(const QModelIndex& Padre = {}) const override;
  int columnCount(const QModelIndex& Padre = {}) const override;
  // Display: the cell's text; alignment: the column's (numbers right,
  // Booleans left), always at the top.
  QVariant data(const QModelIndex& Indice, int Rol = Qt::DisplayRole) const override;
  // Horizontal display: the column's name.
  QVariant headerData(int Seccion, Qt::Orientation Orientacion,
                      int Rol = Qt::DisplayRole) const override;

  // The core's colour, font and text of a cell. A cell the tables no longer
  // hold (they are being rebuilt), or an index beyond the problem's count,
  // gives an empty text, never an exception out of a paint.
  TEstadoCelda Estado(int Fila, int Columna) const;
  Qt::Alignment Alineacion(int Columna) const;

  // The tables were rebuilt or grew.
  void Reiniciar();

private:
  const TTablaMemoria& Tabla() const;
  bool Contiene(int Fila, int Columna) const;

  TPestanaTablas pestana;
  const TOpcionesPoblacion& opciones;
  int filas = 0;
  int columnas = 0;
};

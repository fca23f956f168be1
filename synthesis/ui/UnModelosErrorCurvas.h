#pragma once
// The tables of the curve-comparison window as lazy models over the
// comparison managers: each cell's text is made when the view asks for it.
// Column 0 is bold and holds the row's name; the other cells are values,
// right-aligned, the only ones that take the focus.
#include <QAbstractTableModel>
#include <functional>
#include <string>

class TModeloTablaComparacion : public QAbstractTableModel {
  Q_OBJECT

public:
  using QAbstractTableModel::QAbstractTableModel;

  // The managers changed: rows, columns and texts are read anew.
  void Reiniciar();

  int rowCount(const QModelIndex& Padre = {}) const override;
  int columnCount(const QModelIndex& Padre = {}) const override;
  QVariant data(const QModelIndex& Indice, int Rol) const override;
  QVariant headerData(int Seccion, Qt::Orientation Orientacion, int Rol) const override;
  Qt::ItemFlags flags(const QModelIndex& Indice) const override;

  virtual int Filas() const = 0;
  virtual int Columnas() const = 0;
  virtual std::string Texto(int Fila, int Columna) const = 0;
  virtual std::string Cabecera(int Columna) const = 0;
  // Painted lime: the best pairing of the alignment table.
  virtual bool Resaltada(int, int) const { return false; }
};

// The vertex table of a slot, its curve or the transformed copy: row 0 "C"
// and the centroid, row r the vertex r - 1. X and Y of the curve's rows take
// edits; each row of the copy has a radio button (the start vertex).
class TModeloVertices final : public TModeloTablaComparacion {
  Q_OBJECT

public:
  TModeloVertices(int Slot, bool Transformada, QObject* Padre = nullptr);

  // An edited X (column 1) or Y (2) of vertex Fila - 1; the window converts
  // the text.
  std::function<void(int Slot, int Fila, int Columna, const std::string& Texto)> AlEditar;
  // The radio button of row Fila was checked.
  std::function<void(int Slot, int Fila)> AlMarcar;

  int Filas() const override;
  int Columnas() const override { return 3; }
  std::string Texto(int Fila, int Columna) const override;
  std::string Cabecera(int Columna) const override;

  QVariant data(const QModelIndex& Indice, int Rol) const override;
  bool setData(const QModelIndex& Indice, const QVariant& Valor, int Rol) override;
  Qt::ItemFlags flags(const QModelIndex& Indice) const override;

private:
  int slot;
  bool transformada;
};

// The errors of the current pairing in the shown view: one row per error
// vector (views 0..3) or per interval of the last turning integral (view 4,
// "ERROR" when there is none).
class TModeloErroresActuales final : public TModeloTablaComparacion {
  Q_OBJECT

public:
  using TModeloTablaComparacion::TModeloTablaComparacion;
  int Vista = 0;

  int Filas() const override;
  int Columnas() const override;
  std::string Texto(int Fila, int Columna) const override;
  std::string Cabecera(int Columna) const override;
};

// The view's matrix over every pairing of start vertices: row i for A's
// start i, column j + 1 for B's start j.
class TModeloTablaErrores final : public TModeloTablaComparacion {
  Q_OBJECT

public:
  using TModeloTablaComparacion::TModeloTablaComparacion;
  int Vista = 0;

  int Filas() const override;
  int Columnas() const override;
  std::string Texto(int Fila, int Columna) const override;
  std::string Cabecera(int Columna) const override;
  bool Resaltada(int Fila, int Columna) const override;
};

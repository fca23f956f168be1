#pragma once
// The variables window's rows: a flat model over SintesisVariables(), one row
// per design variable, eight columns. Texts, the box of column 0 and the
// emphasis come from the core's cell functions; an edit goes through them
// too, so no exception of a bad number crosses Qt's event handling.
#include <QAbstractTableModel>

#include "UnGanchoGuardado.h"

class TSintesisVariables;

class TModeloSintesisVariables final : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TModeloSintesisVariables(TSintesisVariables& Variables, QObject* Padre = nullptr);

  // Rows as counted at the last Reiniciar.
  int rowCount(const QModelIndex& Padre = {}) const override;
  int columnCount(const QModelIndex& Padre = {}) const override;
  // Display: the cell's text; edit: the text while editing; check state of
  // column 0: unchecked, checked, or partial for "synthesised within the
  // automatic limits"; foreground and font: blue bold for the limits in
  // force, black regular otherwise; background of columns 6 and 7: the
  // palette's button colour. A row the list no longer holds is empty.
  QVariant data(const QModelIndex& Indice, int Rol = Qt::DisplayRole) const override;
  QVariant headerData(int Seccion, Qt::Orientation Orientacion,
                      int Rol = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& Indice) const override;
  // Check state of column 0: the box moves one step of its cycle, whatever
  // state Qt proposes. Edit of columns 2 to 5: the typed text applied.
  bool setData(const QModelIndex& Indice, const QVariant& Valor, int Rol = Qt::EditRole) override;

  // The list changed: the rows counted again.
  void Reiniciar();

  // The program's modified mark, installed by the program: runs Cambio and
  // marks the mechanism when what its file stores changed (a value is its
  // entity's). Empty: Cambio only runs. Every edit goes through it.
  TGanchoGuardado AplicarGuardado;

 private:
  bool Existe(int Fila) const;

  TSintesisVariables& variables;
  int filas = 0;
};

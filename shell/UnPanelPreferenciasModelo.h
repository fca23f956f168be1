#pragma once
// The rows of the preferences tree, built from the definition table: one root
// row per category node, in table order, with one row below it per setting
// node that follows it. Each row refers to its table node; the values are
// those of the program's preferences (Preferencias()), edited in place.
// Columns: "Categoría" (name, check box of a Boolean) and "Valor".
#include <QAbstractItemModel>
#include <array>
#include <vector>

#include "UnDefinicionPreferencias.h"

// Item data of the "Valor" column: the unit label after the value, and the
// palette index of a colour setting (none on other rows).
inline constexpr int RolUnidad = Qt::UserRole;
inline constexpr int RolColor = Qt::UserRole + 1;

inline constexpr int ColumnaCategoria = 0;
inline constexpr int ColumnaValor = 1;

class TModeloPreferencias final : public QAbstractItemModel {
  Q_OBJECT

public:
  explicit TModeloPreferencias(QObject* Padre = nullptr);

  // The table node of a row; -1 for an invalid index.
  static int Nodo(const QModelIndex& Indice);
  // The row of a node in a column.
  QModelIndex IndiceNodo(int Nodo, int Columna) const;
  // The category ordinal of a category node (its image), -1 for a setting.
  int Ordinal(int Nodo) const;

  static bool EsBooleano(int Nodo);
  static bool EsColor(int Nodo);
  // Text, integer and real settings are edited as text in "Valor".
  static bool EsEditable(int Nodo);

  // The "modified" flag of the window (it enables "&Guardar").
  bool GetModified() const { return modified; }
  void SetModified(bool Valor);

  // A colour setting takes a palette index; modified when it differs.
  void EstablecerColor(int Nodo, int Indice);
  // Every row shows the current values again.
  void Actualizar();

  QModelIndex index(int Fila, int Columna, const QModelIndex& Padre = {}) const override;
  QModelIndex parent(const QModelIndex& Indice) const override;
  int rowCount(const QModelIndex& Padre = {}) const override;
  int columnCount(const QModelIndex& Padre = {}) const override;
  QVariant data(const QModelIndex& Indice, int Rol) const override;
  QVariant headerData(int Seccion, Qt::Orientation Orientacion, int Rol) const override;
  Qt::ItemFlags flags(const QModelIndex& Indice) const override;
  // The check of a Boolean, or an edited text: a text that is not a value of
  // the setting is reported through the message service and changes nothing.
  bool setData(const QModelIndex& Indice, const QVariant& Valor, int Rol) override;

signals:
  void ModifiedCambiado(bool Valor);

private:
  void NodoCambiado(int Nodo);

  std::vector<int> categorias;               // node of each root row
  std::vector<std::vector<int>> ajustes;     // nodes below each root row
  // By node: the root row of its category (its own row for a category) and
  // its row under its parent.
  std::array<int, NumeroNodosPreferencias> categoriaDe{};
  std::array<int, NumeroNodosPreferencias> filaDe{};
  bool modified = false;
};

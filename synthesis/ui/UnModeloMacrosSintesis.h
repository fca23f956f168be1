#pragma once
// The option tree of the synthesis problem's macros as an item model: a
// top-level row per macro, under it its four categories, their items and
// sub-items. A node is (macro, digit key) and every text, check kind, mark
// and editability is asked of the macro by that key when the view paints,
// so the tree always shows the macro's own state. Column 0 is the title with
// the check box or radio, column 1 the value.
#include <QAbstractItemModel>
#include <string>
#include <vector>

class TMacroSintesis;
class TSintesisProblema;

class TModeloMacrosSintesis final : public QAbstractItemModel {
  Q_OBJECT

public:
  // The node kind (tnPlano .. tnEdicion), for the delegate that draws radios.
  static constexpr int RolTipoNodo = Qt::UserRole + 1;
  // The 0-based macro of a node.
  static constexpr int RolMacro = Qt::UserRole + 2;
  static constexpr int PuntosMacro = 12;
  static constexpr int PuntosCategoria = 10;

  explicit TModeloMacrosSintesis(TSintesisProblema& Problema, QObject* Padre = nullptr);

  // The macro list or the number of items of a macro changed: the nodes
  // are built anew.
  void Reconstruir();
  // Every text and mark is read again; the nodes are rebuilt when a macro's
  // item counts changed.
  void Repintar();

  // The node's macro (nullptr for an invalid index) and its 0-based index.
  TMacroSintesis* Macro(const QModelIndex& Indice) const;
  int IndiceMacro(const QModelIndex& Indice) const;
  std::string Clave(const QModelIndex& Indice) const;
  int TipoNodo(const QModelIndex& Indice) const;
  // The column-0 index of a macro's node by key; invalid when there is none.
  QModelIndex IndiceNodo(int Macro, const std::string& Clave) const;

  QModelIndex index(int Fila, int Columna, const QModelIndex& Padre = {}) const override;
  QModelIndex parent(const QModelIndex& Indice) const override;
  int rowCount(const QModelIndex& Padre = {}) const override;
  int columnCount(const QModelIndex& Padre = {}) const override;
  QVariant data(const QModelIndex& Indice, int Rol) const override;
  bool setData(const QModelIndex& Indice, const QVariant& Valor, int Rol) override;
  Qt::ItemFlags flags(const QModelIndex& Indice) const override;

private:
  struct TNodo {
    int Macro = 0;
    std::string Clave;
    int Padre = -1;  // node index; -1 for a macro node
    int Fila = 0;
    std::vector<int> Hijos;
  };
  // Every node of the macros, depth first; macro nodes in macroNodos.
  void Construir(std::vector<TNodo>& Nodos, std::vector<int>& Macros) const;
  int Agregar(std::vector<TNodo>& Nodos, int Macro, int Padre, const std::vector<int>& Ruta) const;
  const TNodo* Nodo(const QModelIndex& Indice) const;
  const std::vector<int>& Hijos(const QModelIndex& Padre) const;
  // The macro's nodes repainted after a change of its marks.
  void RepintarMacro(int Macro);

  TSintesisProblema& problema;
  std::vector<TNodo> nodos;
  std::vector<int> macroNodos;
};

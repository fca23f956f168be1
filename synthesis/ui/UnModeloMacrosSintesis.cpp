/*
 * Builds a flat vector of nodes from the problem's macros and serves it as a Qt tree. Each
 * QModelIndex carries its node's position in that vector as the internal id, and index, parent and
 * rowCount walk the Hijos and Padre links stored there. A node holds only its macro number, key
 * and links, so data, flags and setData ask the macro for everything else by key. After an edit,
 * Repintar compares a fresh build with the stored nodes. It then either resets the model or
 * signals every row of each macro as changed.
 */
#include "UnModeloMacrosSintesis.h"

#include <QFont>

#include "UnSintesisProblema.h"
#include "UnSintesisProblemaVista.h"
#include "UnTMacroSintesis.h"

namespace {

// Each macro gets this many category nodes, whatever its item counts.
constexpr int NumeroCategorias = 4;

// Marks 0 and 1 are off and on; any other value shows as partial.
Qt::CheckState EstadoMarca(int Marca) {
  switch (Marca) {
    case 0: return Qt::Unchecked;
    case 1: return Qt::Checked;
    default: return Qt::PartiallyChecked;
  }
}

// Only check boxes and radios show a mark in column 0.
bool TieneMarca(int Tipo) { return Tipo == tnCasilla || Tipo == tnRadio; }

}  // namespace

TModeloMacrosSintesis::TModeloMacrosSintesis(TSintesisProblema& Problema, QObject* Padre)
    : QAbstractItemModel(Padre), problema(Problema) {
  Construir(nodos, macroNodos);
}

int TModeloMacrosSintesis::Agregar(std::vector<TNodo>& Nodos, int Macro, int Padre,
                                   const std::vector<int>& Ruta) const {
  TNodo n;
  n.Macro = Macro;
  n.Clave = GetClaveNodo(Ruta);
  n.Padre = Padre;
  // Row among siblings: a macro node's row is its macro number, otherwise the last step of its
  // path; e.g. path {2, 5} is row 5 under category 2.
  n.Fila = Ruta.empty() ? Macro : Ruta.back();
  Nodos.push_back(std::move(n));
  // The new node's position, which becomes its internal id and is what the parent's Hijos records.
  const int i = static_cast<int>(Nodos.size()) - 1;
  // Children are pushed in build order, so Hijos[r] is the node of row r.
  if (Padre >= 0) Nodos[static_cast<std::size_t>(Padre)].Hijos.push_back(i);
  return i;
}

void TModeloMacrosSintesis::Construir(std::vector<TNodo>& Nodos, std::vector<int>& Macros) const {
  Nodos.clear();
  Macros.clear();
  for (int m = 0; m < problema.GetNumeroMacros(); ++m) {
    // GetMacro counts from 1, while nodes and rows count macros from 0.
    const TMacroSintesis& M = *problema.GetMacro(m + 1);
    const int nm = Agregar(Nodos, m, -1, {});
    Macros.push_back(nm);
    for (int c = 0; c < NumeroCategorias; ++c) {
      // Categories are added even when empty, so every macro node has four children.
      const int nc = Agregar(Nodos, m, nm, {c});
      for (int i = 0; i < M.GetNumeroItems(c); ++i) {
        const int ni = Agregar(Nodos, m, nc, {c, i});
        for (int s = 0; s < M.GetNumeroSubItems(c, i); ++s) Agregar(Nodos, m, ni, {c, i, s});
      }
    }
  }
}

void TModeloMacrosSintesis::Reconstruir() {
  // A full reset, since every stored internal id may name a different node afterwards.
  beginResetModel();
  Construir(nodos, macroNodos);
  endResetModel();
}

void TModeloMacrosSintesis::Repintar() {
  std::vector<TNodo> n;
  std::vector<int> m;
  Construir(n, m);
  // Only macro and key are compared; the same sequence means the same tree, so existing indexes
  // stay valid and a repaint is enough.
  bool Igual = n.size() == nodos.size();
  for (std::size_t i = 0; Igual && i < n.size(); ++i)
    Igual = n[i].Macro == nodos[i].Macro && n[i].Clave == nodos[i].Clave;
  if (!Igual) {
    Reconstruir();
    return;
  }
  for (int k = 0; k < static_cast<int>(macroNodos.size()); ++k) RepintarMacro(k);
}

void TModeloMacrosSintesis::RepintarMacro(int Macro) {
  // Marks of siblings follow a radio, texts follow any value: the whole
  // subtree, level by level.
  std::vector<QModelIndex> Pendientes{index(Macro, 0)};
  // A stack of parents still to signal, starting with the macro's own row.
  while (!Pendientes.empty()) {
    const QModelIndex P = Pendientes.back();
    Pendientes.pop_back();
    emit dataChanged(P.siblingAtColumn(0), P.siblingAtColumn(1));
    const int n = rowCount(P);
    // All children's rows as one range over both columns, so a radio's siblings repaint together.
    if (n > 0) emit dataChanged(index(0, 0, P), index(n - 1, 1, P));
    for (int r = 0; r < n; ++r)
      if (rowCount(index(r, 0, P)) > 0) Pendientes.push_back(index(r, 0, P));
  }
}

const TModeloMacrosSintesis::TNodo* TModeloMacrosSintesis::Nodo(const QModelIndex& Indice) const {
  // Indexes of other models are rejected, since their internal ids mean nothing here.
  if (!Indice.isValid() || Indice.model() != this) return nullptr;
  const auto i = static_cast<std::size_t>(Indice.internalId());
  // An id beyond the vector gives nullptr instead of reading past it.
  return i < nodos.size() ? &nodos[i] : nullptr;
}

const std::vector<int>& TModeloMacrosSintesis::Hijos(const QModelIndex& Padre) const {
  if (!Padre.isValid()) return macroNodos;
  // Static, so a reference to an empty list can be returned.
  static const std::vector<int> Ninguno;
  const TNodo* n = Nodo(Padre);
  // Only column 0 has children; column 1 cells are leaves.
  return n && Padre.column() == 0 ? n->Hijos : Ninguno;
}

TMacroSintesis* TModeloMacrosSintesis::Macro(const QModelIndex& Indice) const {
  const TNodo* n = Nodo(Indice);
  return n ? problema.GetMacro(n->Macro + 1) : nullptr;
}

int TModeloMacrosSintesis::IndiceMacro(const QModelIndex& Indice) const {
  const TNodo* n = Nodo(Indice);
  return n ? n->Macro : -1;
}

std::string TModeloMacrosSintesis::Clave(const QModelIndex& Indice) const {
  const TNodo* n = Nodo(Indice);
  return n ? n->Clave : std::string();
}

int TModeloMacrosSintesis::TipoNodo(const QModelIndex& Indice) const {
  const TMacroSintesis* M = Macro(Indice);
  // tnPlano for an invalid index.
  return M ? M->GetTipoNodo(Clave(Indice)) : tnPlano;
}

QModelIndex TModeloMacrosSintesis::IndiceNodo(int Macro, const std::string& Clave) const {
  if (Macro < 0 || Macro >= static_cast<int>(macroNodos.size())) return {};
  const std::vector<int> Ruta = BuscarNodo(Clave);
  // The path must have one step per key character; any other length gives an invalid index.
  if (Ruta.size() != Clave.size()) return {};
  QModelIndex I = index(Macro, 0);
  for (const int d : Ruta) {
    // Each step is checked against the rows present, so a key for an item the macro no longer has
    // gives an invalid index.
    if (d >= rowCount(I)) return {};
    I = index(d, 0, I);
  }
  return I;
}

QModelIndex TModeloMacrosSintesis::index(int Fila, int Columna, const QModelIndex& Padre) const {
  const std::vector<int>& h = Hijos(Padre);
  // Only columns 0 and 1 exist; any row outside the parent's children gives an invalid index.
  if (Fila < 0 || Fila >= static_cast<int>(h.size()) || Columna < 0 || Columna > 1) return {};
  return createIndex(Fila, Columna, static_cast<quintptr>(h[static_cast<std::size_t>(Fila)]));
}

QModelIndex TModeloMacrosSintesis::parent(const QModelIndex& Indice) const {
  const TNodo* n = Nodo(Indice);
  if (!n || n->Padre < 0) return {};
  const TNodo& p = nodos[static_cast<std::size_t>(n->Padre)];
  // The parent's row comes from its Fila, and the parent index is always in column 0.
  return createIndex(p.Fila, 0, static_cast<quintptr>(n->Padre));
}

int TModeloMacrosSintesis::rowCount(const QModelIndex& Padre) const {
  return static_cast<int>(Hijos(Padre).size());
}

int TModeloMacrosSintesis::columnCount(const QModelIndex&) const { return 2; }

QVariant TModeloMacrosSintesis::data(const QModelIndex& Indice, int Rol) const {
  const TMacroSintesis* M = Macro(Indice);
  if (!M) return {};
  const std::string k = Clave(Indice);
  const int Columna = Indice.column();
  switch (Rol) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
      // Title in column 0, value text in column 1, the same for display and edit.
      const std::string t = Columna == 0 ? M->GetTituloNodo(k) : M->GetTextoValorNodo(k);
      return QString::fromStdString(t);
    }
    case Qt::CheckStateRole:
      if (Columna != 0 || !TieneMarca(M->GetTipoNodo(k))) return {};
      return EstadoMarca(M->GetMarcaNodo(k));
    case Qt::FontRole: {
      // Only macro rows (empty key) and category rows (one character) get a font: 12 points
      // regular for macros, 10 points bold for categories.
      if (Columna != 0 || k.size() > 1) return {};
      QFont f;
      f.setPointSize(k.empty() ? PuntosMacro : PuntosCategoria);
      f.setBold(k.size() == 1);
      return f;
    }
    case RolTipoNodo: return M->GetTipoNodo(k);
    case RolMacro: return IndiceMacro(Indice);
    default: return {};
  }
}

bool TModeloMacrosSintesis::setData(const QModelIndex& Indice, const QVariant& Valor, int Rol) {
  TMacroSintesis* M = Macro(Indice);
  // The role decides the flag needed: a mark change needs the checkable flag, any other role the
  // editable one, so marks of read-only nodes and values of other kinds are refused.
  if (!M || !(flags(Indice) & (Rol == Qt::CheckStateRole ? Qt::ItemIsUserCheckable
                                                         : Qt::ItemIsEditable)))
    return false;
  const std::string k = Clave(Indice);
  if (Rol == Qt::CheckStateRole) {
    // Only Checked sets 1; unchecked or partial both set 0.
    M->SetMarcaNodo(k, Valor.toInt() == Qt::Checked ? 1 : 0);
    // Preparar runs after every mark change, before the repaint reads the macro again.
    M->Preparar();
  } else if (Rol == Qt::EditRole) {
    const std::string t = Valor.toString().toStdString();
    // A text TextoNuevoAceptado rejects leaves the macro unchanged.
    if (!TextoNuevoAceptado(t)) return false;
    M->SetTextoValorNodo(k, t);
  } else {
    return false;
  }
  // Repintar rather than one dataChanged, because a mark can change siblings, other texts or the
  // item counts.
  Repintar();
  return true;
}

Qt::ItemFlags TModeloMacrosSintesis::flags(const QModelIndex& Indice) const {
  const TMacroSintesis* M = Macro(Indice);
  if (!M) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  const std::string k = Clave(Indice);
  const int Tipo = M->GetTipoNodo(k);
  // A node is checkable only in column 0, for boxes and radios the macro reports as editable.
  if (Indice.column() == 0 && TieneMarca(Tipo) && M->EsNodoEditable(k))
    f |= Qt::ItemIsUserCheckable;
  // Values are editable only in column 1 of tnEdicion nodes.
  if (Indice.column() == 1 && Tipo == tnEdicion) f |= Qt::ItemIsEditable;
  return f;
}

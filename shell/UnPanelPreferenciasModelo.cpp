/*
 * Presents the flat preference definition table as a two-level Qt item model. The constructor
 * walks the table once: each category node becomes a root row, and each setting node goes under
 * the last category seen. For every node it records its row and the root row of its category. Each
 * index carries its table node as the internal id, so index, parent, data, flags and setData all
 * get back to the node and its definition through Nodo. Values are read from and written to
 * Preferencias() directly. Every write sets the modified flag and emits dataChanged for the row.
 */
#include "UnPanelPreferenciasModelo.h"

#include <QFont>

#include "UnErrores.h"
#include "UnPanelPreferenciasImagenes.h"
#include "UnServicioMensajes.h"
#include "UnTPreferencias.h"
#include "UnTextoPreferencias.h"

namespace {

// No bounds check here: every caller in this file either checks the node first or takes it from a
// valid index.
const TNodoPreferencia& Definicion(int Nodo) {
  return TablaPreferencias[static_cast<std::size_t>(Nodo)];
}

// Builds the QString from the view's bytes and explicit length, so the text needs no terminating
// zero.
QString Texto(std::string_view T) { return QString::fromUtf8(T.data(), static_cast<qsizetype>(T.size())); }

}  // namespace

TModeloPreferencias::TModeloPreferencias(QObject* Padre) : QAbstractItemModel(Padre) {
  // Example: for the table [cat A, s1, s2, cat B, s3], categorias becomes {0,3} and ajustes
  // becomes {{1,2},{4}}. filaDe becomes {0,0,1,1,0} and categoriaDe becomes {0,0,0,1,1}.
  for (int n = 0; n < NumeroNodosPreferencias; ++n) {
    if (Definicion(n).Tipo == tpCategoria) {
      filaDe[static_cast<std::size_t>(n)] = static_cast<int>(categorias.size());
      categorias.push_back(n);
      ajustes.emplace_back();
    } else {
      // The table starts with a category.
      filaDe[static_cast<std::size_t>(n)] = static_cast<int>(ajustes.back().size());
      ajustes.back().push_back(n);
    }
    // This is computed after any push_back, so a category gets its own root row and a setting gets
    // the root row of the category above it.
    categoriaDe[static_cast<std::size_t>(n)] = static_cast<int>(categorias.size()) - 1;
  }
}

// IndiceNodo stores the node number as the internal id, so it comes back here without a lookup.
int TModeloPreferencias::Nodo(const QModelIndex& Indice) {
  return Indice.isValid() ? static_cast<int>(Indice.internalId()) : -1;
}

// A node out of range gives an invalid index. The row is the node's place among its siblings,
// which is the root row for a category.
QModelIndex TModeloPreferencias::IndiceNodo(int N, int Columna) const {
  if (N < 0 || N >= NumeroNodosPreferencias) return {};
  return createIndex(filaDe[static_cast<std::size_t>(N)], Columna, static_cast<quintptr>(N));
}

// For a category, categoriaDe holds its own root row. That row is also its position in categorias
// and ajustes, and it is the ordinal passed for its icon.
int TModeloPreferencias::Ordinal(int N) const {
  if (N < 0 || N >= NumeroNodosPreferencias || Definicion(N).Tipo != tpCategoria) return -1;
  return categoriaDe[static_cast<std::size_t>(N)];
}

bool TModeloPreferencias::EsBooleano(int N) {
  return N >= 0 && N < NumeroNodosPreferencias && Definicion(N).Tipo == tpBooleano;
}

// A colour is an integer setting whose unit is uColor. EsEditable keeps it out of text editing,
// and EstablecerColor is its only writer here.
bool TModeloPreferencias::EsColor(int N) {
  return N >= 0 && N < NumeroNodosPreferencias && Definicion(N).Tipo == tpEntero &&
         Definicion(N).Unidad == uColor;
}

// Colours are rejected before the type test, because they are integers too. Booleans use the check
// box and categories take no edit.
bool TModeloPreferencias::EsEditable(int N) {
  if (N < 0 || N >= NumeroNodosPreferencias || EsColor(N)) return false;
  const std::uint8_t t = Definicion(N).Tipo;
  return t == tpTexto || t == tpEntero || t == tpReal;
}

// Emits only when the flag really changes, so listeners see each transition once.
void TModeloPreferencias::SetModified(bool Valor) {
  if (modified == Valor) return;
  modified = Valor;
  emit ModifiedCambiado(Valor);
}

void TModeloPreferencias::EstablecerColor(int N, int Indice) {
  // A node that is not a colour, or an index equal to the stored one, changes nothing, not even
  // the modified flag.
  if (!EsColor(N) || Preferencias().GetEntero(N) == Indice) return;
  Preferencias().SetEntero(N, Indice);
  SetModified(true);
  NodoCambiado(N);
}

// Each category row is refreshed alone. Then one dataChanged spans all its settings, from the
// first child's name column to the last child's value column. An empty category sends only its own
// row.
void TModeloPreferencias::Actualizar() {
  for (std::size_t c = 0; c < categorias.size(); ++c) {
    NodoCambiado(categorias[c]);
    if (!ajustes[c].empty())
      emit dataChanged(IndiceNodo(ajustes[c].front(), ColumnaCategoria),
                       IndiceNodo(ajustes[c].back(), ColumnaValor));
  }
}

void TModeloPreferencias::NodoCambiado(int N) {
  // Both columns change together: the name column carries the check state and the value column
  // carries the text.
  emit dataChanged(IndiceNodo(N, ColumnaCategoria), IndiceNodo(N, ColumnaValor));
}

// Root rows map through categorias. Child rows need a category parent, whose ordinal picks its
// list of settings. A negative row, a row past the list or a column beyond ColumnaValor gives an
// invalid index.
QModelIndex TModeloPreferencias::index(int Fila, int Columna, const QModelIndex& Padre) const {
  if (Columna < 0 || Columna > ColumnaValor || Fila < 0) return {};
  if (!Padre.isValid()) {
    if (Fila >= static_cast<int>(categorias.size())) return {};
    return IndiceNodo(categorias[static_cast<std::size_t>(Fila)], Columna);
  }
  const int n = Nodo(Padre);
  if (Definicion(n).Tipo != tpCategoria) return {};
  const std::vector<int>& hijos = ajustes[static_cast<std::size_t>(Ordinal(n))];
  if (Fila >= static_cast<int>(hijos.size())) return {};
  return IndiceNodo(hijos[static_cast<std::size_t>(Fila)], Columna);
}

QModelIndex TModeloPreferencias::parent(const QModelIndex& Indice) const {
  const int n = Nodo(Indice);
  // Categories have no parent. A setting's parent is its category's row, always given in
  // ColumnaCategoria.
  if (n < 0 || Definicion(n).Tipo == tpCategoria) return {};
  return IndiceNodo(categorias[static_cast<std::size_t>(categoriaDe[static_cast<std::size_t>(n)])],
                    ColumnaCategoria);
}

int TModeloPreferencias::rowCount(const QModelIndex& Padre) const {
  if (!Padre.isValid()) return static_cast<int>(categorias.size());
  // Only the name column of a category has children, so other cells report none.
  if (Padre.column() != ColumnaCategoria) return 0;
  const int n = Nodo(Padre);
  if (Definicion(n).Tipo != tpCategoria) return 0;
  return static_cast<int>(ajustes[static_cast<std::size_t>(Ordinal(n))].size());
}

int TModeloPreferencias::columnCount(const QModelIndex&) const { return 2; }

QVariant TModeloPreferencias::data(const QModelIndex& Indice, int Rol) const {
  const int n = Nodo(Indice);
  if (n < 0) return {};
  const TNodoPreferencia& d = Definicion(n);
  const bool categoria = d.Tipo == tpCategoria;
  const bool valor = Indice.column() == ColumnaValor;
  switch (Rol) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      if (!valor) return Texto(d.Nombre);
      // EditRole returns the same formatted text as DisplayRole, so an editor opens on exactly
      // what the cell shows. LeerTextoPreferencia must read that text back.
      return QString::fromStdString(TextoValorPreferencia(n, Preferencias().GetValor(n)));
    case Qt::ToolTipRole: return QString::fromStdString(TextoAyudaPreferencia(n));
    case Qt::DecorationRole:
      if (categoria && !valor) return IconoCategoriaPreferencias(Ordinal(n));
      return {};
    case Qt::FontRole:
      if (categoria) {
        QFont f;
        f.setBold(true);
        return f;
      }
      return {};
    case Qt::CheckStateRole:
      // The check box sits in the name column of a Boolean. The value column still shows the
      // Boolean as text.
      if (!valor && d.Tipo == tpBooleano)
        return Preferencias().GetBooleano(n) ? Qt::Checked : Qt::Unchecked;
      return {};
    case Qt::TextAlignmentRole:
      if (valor) return static_cast<int>(Qt::AlignRight | Qt::AlignVCenter);
      return {};
    case RolUnidad:
      // Only settings get the unit label; category rows give nothing here.
      if (valor && !categoria) return Texto(TextoUnidad(d.Unidad));
      return {};
    case RolColor:
      // This is the stored palette index, and it is given only on colour rows.
      if (valor && EsColor(n)) return Preferencias().GetEntero(n);
      return {};
    default: return {};
  }
}

QVariant TModeloPreferencias::headerData(int Seccion, Qt::Orientation Orientacion,
                                         int Rol) const {
  if (Orientacion != Qt::Horizontal || Rol != Qt::DisplayRole) return {};
  if (Seccion == ColumnaCategoria) return QStringLiteral("Categoría");
  if (Seccion == ColumnaValor) return QStringLiteral("Valor");
  return {};
}

Qt::ItemFlags TModeloPreferencias::flags(const QModelIndex& Indice) const {
  const int n = Nodo(Indice);
  if (n < 0) return Qt::NoItemFlags;
  // Every valid cell is enabled and selectable. The check box and the editor are offered in the
  // same column and type cases that setData accepts.
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (Indice.column() == ColumnaCategoria && EsBooleano(n)) f |= Qt::ItemIsUserCheckable;
  if (Indice.column() == ColumnaValor && EsEditable(n)) f |= Qt::ItemIsEditable;
  return f;
}

bool TModeloPreferencias::setData(const QModelIndex& Indice, const QVariant& Valor, int Rol) {
  const int n = Nodo(Indice);
  // A check change is written at once. Anything other than Qt::Checked, including
  // PartiallyChecked, stores false.
  if (Rol == Qt::CheckStateRole && Indice.column() == ColumnaCategoria && EsBooleano(n)) {
    Preferencias().SetBooleano(n, Valor.toInt() == Qt::Checked);
    SetModified(true);
    NodoCambiado(n);
    return true;
  }
  if (Rol != Qt::EditRole || Indice.column() != ColumnaValor || !EsEditable(n)) return false;
  try {
    // The edited text is parsed into a value first. If it throws, SetValor is never reached, so
    // the stored value and the modified flag stay as they were.
    Preferencias().SetValor(n, LeerTextoPreferencia(n, Valor.toString().toStdString()));
  } catch (const EErrorConversion& e) {
    // Reported here: nothing is thrown through the view's event handling.
    ServicioMensajes().Error(e.what());
    return false;
  }
  SetModified(true);
  NodoCambiado(n);
  return true;
}

/*
 * Models the property editor's grid without its window. Construir flattens the edited node's
 * sections into rows, recording for each row the first row of its section (InicioSeccion) and its
 * display mode (Modos), then caches every caption and value. Row queries map a row to its section
 * node through InicioSeccion and a binary search over Secciones, and from there to the entity and
 * property index. Commits write through the entity: ElegirSiNo rebuilds everything, while
 * CambiarModo rewrites only the texts.
 */
#include "UnEditorEntidades.h"

#include <algorithm>

#include "UnCodigoEntidad.h"
#include "UnSeccionesEditor.h"
#include "UnTArbolMecanismo.h"
#include "UnTEntidad.h"
#include "UnTEslabon.h"
#include "UnTPunto.h"
#include "UnTPuntoAsociado.h"
#include "UnTSegmento.h"
#include "UnTextoPropiedades.h"
#include "UnTipoFila.h"
#include "UnValorEditado.h"

namespace {
// Returned by reference for rows out of range, so it needs static lifetime.
const std::string Vacio;
// Seccionable also recognises header rows by this caption.
const std::string TituloCabecera = "Nombre";

// These are the texts stored in yes/no properties; ConmutarSiNo treats any value other than
// TextoSi as "No".
const char* const TextoNo = "No";
const char* const TextoSi = "Si";

// The coupler point of a section node (code 16 names the class), or nullptr.
const TPuntoAsociado* PuntoAsociado(const TNodoArbol* Nodo) {
  return Nodo && Nodo->GetCodigo() == codigoPuntoAsociado
             ? static_cast<const TPuntoAsociado*>(Nodo->GetDatos())
             : nullptr;
}

// Null nodes and nodes without an entity are skipped, so the menu lists only real points.
void Agregar(std::vector<TElementoMenuPropiedades>& Lista, TNodoArbol* Nodo) {
  if (Nodo && Nodo->GetDatos()) Lista.push_back({Nodo->GetDatos()->GetNombreCompleto(), Nodo});
}

// Only segment links have an end node; any other link gives nullptr, which Agregar drops.
TNodoArbol* ExtremoDe(const TEslabon& E) {
  const TSegmento* S = Como<TSegmento>(&E);
  return S ? S->GetNodoExtremo() : nullptr;
}
}  // namespace

void TEditorEntidades::Vaciar() { Construir(nullptr); }

void TEditorEntidades::Construir(TNodoArbol* Nodo) {
  NodoEditado = Nodo;
  Secciones.clear();
  Modos.clear();
  InicioSeccion.clear();
  std::vector<TNodoArbol*> nodos;
  if (Nodo) RecolectarSecciones(Nodo, nodos);
  for (TNodoArbol* N : nodos) {
    // Each section starts at the current row count. For example, a first section with 3 properties
    // takes rows 0 to 3, and the next section starts at row 4.
    const int Primera = NumeroFilas();
    Secciones.push_back({Primera, N});
    // The header row plus one row per property.
    const int Filas = 1 + N->GetDatos()->GetNumeroPropiedades();
    for (int i = 0; i < Filas; ++i) {
      InicioSeccion.push_back(Primera);
      // The header row keeps mode 0; property rows start in their kind's initial mode.
      const int Modo = i > 0 ? TipoFila(N->GetDatos()->GetTipoPropiedad(i)).ModoInicial : 0;
      Modos.push_back(static_cast<std::uint8_t>(Modo));
    }
  }
  // Runs last, because the texts are sized from Modos and read the sections.
  ActualizarTextos();
}

bool TEditorEntidades::Contiene(const TNodoArbol* Nodo) const {
  if (!Nodo) return false;
  if (Nodo == NodoEditado) return true;
  return std::any_of(Secciones.begin(), Secciones.end(),
                     [Nodo](const TSeccionEditor& S) { return S.Nodo == Nodo; });
}

bool TEditorEntidades::EsCabecera(int Fila) const {
  // A row is a header exactly when it is its section's first row.
  return FilaValida(Fila) && InicioSeccion[static_cast<std::size_t>(Fila)] == Fila;
}

TNodoArbol* TEditorEntidades::NodoSeccion(int Fila) const {
  if (!FilaValida(Fila)) return nullptr;
  const int Inicio = InicioSeccion[static_cast<std::size_t>(Fila)];
  // Sections are in row order: find the one that starts at Inicio.
  const auto s = std::lower_bound(
      Secciones.begin(), Secciones.end(), Inicio,
      [](const TSeccionEditor& S, int Primera) { return S.PrimeraFila < Primera; });
  // Secciones is appended in increasing PrimeraFila order by Construir, which is what lower_bound
  // needs.
  return s != Secciones.end() && s->PrimeraFila == Inicio ? s->Nodo : nullptr;
}

TEntidad* TEditorEntidades::Entidad(int Fila) const {
  const TNodoArbol* N = NodoSeccion(Fila);
  return N ? N->GetDatos() : nullptr;
}

int TEditorEntidades::Indice(int Fila) const {
  // Gives 0 for a header row and -1 outside the rows.
  return FilaValida(Fila) ? Fila - InicioSeccion[static_cast<std::size_t>(Fila)] : -1;
}

int TEditorEntidades::Tipo(int Fila) const {
  const TEntidad* E = Entidad(Fila);
  const int i = Indice(Fila);
  // Gives -1 for a header row, so TipoFila(-1) is what headers and invalid rows look up.
  return E && i > 0 ? E->GetTipoPropiedad(i) : -1;
}

const std::string& TEditorEntidades::Titulo(int Fila) const {
  return FilaValida(Fila) ? textos[static_cast<std::size_t>(Fila)].Titulo : Vacio;
}

const std::string& TEditorEntidades::Valor(int Fila) const {
  return FilaValida(Fila) ? textos[static_cast<std::size_t>(Fila)].Valor : Vacio;
}

void TEditorEntidades::ActualizarTextos() {
  // Keeps textos one entry per row, aligned with Modos.
  textos.resize(Modos.size());
  for (int f = 0; f < NumeroFilas(); ++f) {
    TTextos& t = textos[static_cast<std::size_t>(f)];
    const TEntidad* E = Entidad(f);
    const int i = Indice(f);
    const int m = Modos[static_cast<std::size_t>(f)];
    if (!E) {
      t.Titulo.clear();
      t.Valor.clear();
    } else if (i == 0) {
      t.Titulo = TituloCabecera;
      t.Valor = E->GetNombreCompleto();
    } else {
      t.Titulo = E->GetNombrePropiedad(i, m);
      t.Valor = E->GetValorPropiedad(i, m);
    }
  }
}

bool TEditorEntidades::Seleccionable(int Fila) const {
  if (!FilaValida(Fila) || Titulo(Fila) == TituloCabecera) return false;
  // Points rows are not selected; their value is chosen from the menu instead.
  return TipoFila(Tipo(Fila)).Entrada != TEntradaFila::Puntos;
}

bool TEditorEntidades::SoloPositivos(int Fila) const {
  // Mode 0 is used for rows outside the grid.
  return FilaSoloPositivos(Tipo(Fila), FilaValida(Fila) ? Modos[static_cast<std::size_t>(Fila)] : 0);
}

TBotonFila TEditorEntidades::Boton(int Fila) const {
  const TTipoFila& T = TipoFila(Tipo(Fila));
  switch (T.Entrada) {
    case TEntradaFila::SiNo:
      return TBotonFila::Desplegable;
    case TEntradaFila::Puntos: {
      // A coupler point on a moving slider has the slider's pin for its one base.
      const TNodoArbol* N = NodoSeccion(Fila);
      const bool EnDeslizadera = PuntoAsociado(N) && N->GetPadre() &&
                                 N->GetPadre()->GetCodigo() == codigoDeslizaderaMovil;
      return EnDeslizadera ? TBotonFila::Ninguno : TBotonFila::Desplegable;
    }
    case TEntradaFila::Tecleada:
      return T.Modos > 1 ? TBotonFila::Menu : TBotonFila::Ninguno;
    case TEntradaFila::Ninguna:
      break;
  }
  return TBotonFila::Ninguno;
}

bool TEditorEntidades::CambiarModo(int Fila) {
  const int n = ModosFila(Tipo(Fila));
  // The row's validity is checked after n, because Tipo already gives -1 for an invalid row.
  if (!FilaValida(Fila) || n < 2) return false;
  std::uint8_t& m = Modos[static_cast<std::size_t>(Fila)];
  // Cycles through the modes. With n = 3 the mode goes 0, 1, 2, then back to 0.
  m = static_cast<std::uint8_t>((m + 1) % n);
  ActualizarTextos();
  return true;
}

TResultadoConfirmacion TEditorEntidades::Confirmar(int Fila, const std::string& Texto) {
  TEntidad* E = Entidad(Fila);
  if (!E || !TipoTecleado(Tipo(Fila))) return TResultadoConfirmacion::Nada;
  const int Modo = Modos[static_cast<std::size_t>(Fila)];
  std::string Limpio;
  // Limpio receives the accepted text; on failure the entity is left untouched.
  if (!ValorFilaValido(Tipo(Fila), Modo, Texto, Limpio)) return TResultadoConfirmacion::NoValido;
  E->SetValorPropiedad(Indice(Fila), Modo, Limpio);
  // Changing a coupler point moves its carrier link's outline, so the outline is rebuilt.
  if (const TPuntoAsociado* P = PuntoAsociado(NodoSeccion(Fila))) {
    const TNodoArbol* Portador = P->GetNodoPortador();
    if (TEslabon* L = Portador ? Como<TEslabon>(Portador->GetDatos()) : nullptr)
      ActualizarContornoEslabon(*L);
  }
  return TResultadoConfirmacion::Confirmado;
}

bool TEditorEntidades::ElegirSiNo(int Fila, bool Si) {
  TEntidad* E = Entidad(Fila);
  if (!E || TipoFila(Tipo(Fila)).Entrada != TEntradaFila::SiNo) return false;
  E->SetValorPropiedad(Indice(Fila), Modos[static_cast<std::size_t>(Fila)], Si ? TextoSi : TextoNo);
  // A rebuild is needed because the answer can add or remove sections. It also resets every row's
  // mode to its initial one and can shift row numbers.
  Construir(NodoEditado);
  return true;
}

bool TEditorEntidades::ConmutarSiNo(int Fila) {
  // Any value other than "Si" becomes "Si", and "Si" becomes "No".
  return FilaValida(Fila) && ElegirSiNo(Fila, Valor(Fila) != TextoSi);
}

std::vector<TElementoMenuPropiedades> TEditorEntidades::ElementosMenuPropiedades(int Fila) const {
  std::vector<TElementoMenuPropiedades> r;
  TNodoArbol* N = NodoSeccion(Fila);
  const int t = Tipo(Fila);
  // For a coupler point's base-point row, the menu offers the carrier's two ends.
  if (t == 7) {
    if (const TPuntoAsociado* P = PuntoAsociado(N)) {
      Agregar(r, P->GetNodoOrigenPortador());
      Agregar(r, P->GetNodoFinalPortador());
    }
    return r;
  }
  // For a link's centre-of-gravity row, the menu offers the link's points.
  const TEslabon* E = t == 6 ? Como<TEslabon>(Entidad(Fila)) : nullptr;
  if (!E) return r;
  Agregar(r, E->GetNodoOrigen());
  if (E->EncadenadoPrevio)
    if (const TEslabon* P = E->GetEslabonPrevio()) Agregar(r, P->GetNula() ? ExtremoDe(*P) : P->GetNodoOrigen());
  // A moving slider's end node is not offered.
  if (N->GetCodigo() != codigoDeslizaderaMovil) Agregar(r, ExtremoDe(*E));
  // The coupler points hanging directly on the link's node are added.
  for (TNodoArbol* H = N->GetPrimerHijo(); H; H = H->GetSiguienteHermano())
    if (H->GetCodigo() == codigoPuntoAsociado) Agregar(r, H);
  return r;
}

bool TEditorEntidades::ElegirElemento(int Fila, const TElementoMenuPropiedades& Elemento) {
  TEntidad* E = Entidad(Fila);
  if (!E || TipoFila(Tipo(Fila)).Entrada != TEntradaFila::Puntos) return false;
  if (PuntoAsociado(NodoSeccion(Fila))) {
    // The row names its base point by the point's own name, not its full name.
    const TEntidad* Base = Elemento.Nodo ? Elemento.Nodo->GetDatos() : nullptr;
    if (!Base) return false;
    // The base point is stored by name, so the chosen node only matters for looking up that name.
    E->SetValorPropiedad(Indice(Fila), Modos[static_cast<std::size_t>(Fila)], Base->GetNombre());
    return true;
  }
  TEslabon* L = Como<TEslabon>(E);
  TPunto* P = Elemento.Nodo ? Como<TPunto>(Elemento.Nodo->GetDatos()) : nullptr;
  if (!L || !P) return false;
  // The link keeps a pointer to the chosen point.
  L->PuntoCdg = P;
  return true;
}

int AlturaClienteEditor(int NumeroFilas, int AltoFila, int Marco) {
  // Each row adds one pixel for its grid line. For example, 5 rows of height 20 with Marco 4 give
  // 5*21 + 4 + 1 = 110.
  return NumeroFilas * (AltoFila + 1) + Marco + 1;
}

int AnchoColumnaValor(int AnchoCliente, int AnchoColumnaTitulo) {
  // One pixel goes to the grid line between the columns. For example, 300 - 100 - 1 = 199.
  return AnchoCliente - AnchoColumnaTitulo - 1;
}

/*
 * Keeps each graphic layer's visibility and palette colour, and for each layer an ordered list of
 * entity nodes that caches a caption, an icon and a switch state. Every change is reported to an
 * optional listener, and the model reaches the host windows only through the hook functions.
 * Entities go into the layers their codes map to. The frame link is held apart as the pinned first
 * node of "Eslabones", which ordering, editing and the pick menu skip. Each add, remove or move
 * bumps a version counter. While Actualizando is set, colour changes do not redraw; file reads
 * hold it through a scoped guard.
 */
#include "UnFiltrosGraficos.h"

#include <algorithm>

#include "UnArbol.h"
#include "UnCapasEntidad.h"
#include "UnCodigoEntidad.h"
#include "UnDefinicionColores.h"
#include "UnInterruptoresCapas.h"
#include "UnTArbolMecanismo.h"
#include "UnTBarra.h"
#include "UnTFicheroDatos.h"
#include "UnModoManipulacion.h"
#include "UnTEntidadElemental.h"
#include "UnTPreferencias.h"
#include "UnTitulosCapas.h"

namespace {

// Replaces the computed caption of the frame link's node in "Eslabones", where it also gets icon
// -1.
constexpr const char* TituloBarraFija = "Eslabón Fijo";

// Turns the layer value into an array index; callers run EsCapa first, so the index is in range.
std::size_t Indice(TCapaGrafica Capa) {
  return static_cast<std::size_t>(Capa);
}

// Every public entry checks this before indexing the per-layer arrays. Out-of-range layers read as
// hidden, as colour 0 or as an empty list.
bool EsCapa(int Capa) {
  return Capa >= 0 && Capa < NumeroCapas;
}

// Sets Actualizando for a scope and puts back what it was.
class TSuspension {
public:
  // Saves the prior value before forcing it on, so a caller that already had Actualizando set gets
  // it back unchanged. SetActualizando notifies only on a real change, so nested guards add no
  // extra notifications.
  explicit TSuspension(TFiltrosGraficos& F) : filtros(F), anterior(F.GetActualizando()) {
    filtros.SetActualizando(true);
  }
  ~TSuspension() { filtros.SetActualizando(anterior); }
  // Copying is deleted so that only one destructor restores the saved value.
  TSuspension(const TSuspension&) = delete;
  TSuspension& operator=(const TSuspension&) = delete;

private:
  TFiltrosGraficos& filtros;
  bool anterior;
};

}  // namespace

TFiltrosGraficos::TFiltrosGraficos() {
  for (std::size_t c = 0; c < NumeroCapas; ++c) {
    visibilidad[c] = VisibilidadPorDefecto[c] ? 1 : 0;
    colores[c] = TablaCapas[c].Color;
  }
  // Any tab not named here stays false from the value-initialised array.
  solapas[solapaGeometria] = solapas[solapaVarios] = solapas[solapaCinematica] =
      solapas[solapaDinamica] = true;
}

// --- Layers -----------------------------------------------------------------------------

bool TFiltrosGraficos::ObtenerVisibilidadCapa(TCapaGrafica Capa) const {
  return EsCapa(Capa) && visibilidad[Indice(Capa)] != 0;
}

// The listener is told even when the value does not change.
void TFiltrosGraficos::EstablecerVisibilidadCapa(TCapaGrafica Capa, bool Visible) {
  if (!EsCapa(Capa)) return;
  visibilidad[Indice(Capa)] = Visible ? 1 : 0;
  if (oyente) oyente->CapaCambiada(Capa);
}

int TFiltrosGraficos::ObtenerColorCapa(TCapaGrafica Capa) const {
  return EsCapa(Capa) ? colores[Indice(Capa)] : 0;
}

void TFiltrosGraficos::EstablecerColorCapa(TCapaGrafica Capa, int Color) {
  // A colour outside the palette is dropped silently, with no notification. The listener hears
  // before the redraw, and the redraw is skipped while Actualizando is set, as during LeerColores.
  if (!EsCapa(Capa) || !EsColorValido(Color)) return;
  colores[Indice(Capa)] = static_cast<std::uint8_t>(Color);
  if (oyente) oyente->CapaCambiada(Capa);
  if (!actualizando) Redibujar();
}

void TFiltrosGraficos::RestablecerCapas() {
  // The frame link is hidden and its state icons refreshed before the bulk reset, outside the
  // Actualizando span.
  if (barraFija) {
    barraFija->Dibujable = false;
    ActualizarEstadosEntidad(barraFija);
  }
  // The listener hears ActualizandoCambiado, then CapasRestablecidas, then ActualizandoCambiado
  // again. No per-layer CapaCambiada is sent and no redraw is made here.
  SetActualizando(true);
  for (std::size_t c = 0; c < NumeroCapas; ++c) {
    visibilidad[c] = VisibilidadPorDefecto[c] ? 1 : 0;
    colores[c] = TablaCapas[c].Color;
  }
  if (oyente) oyente->CapasRestablecidas();
  SetActualizando(false);
}

void TFiltrosGraficos::SetActualizando(bool Valor) {
  // Setting the current value again is a no-op, so the listener hears only real transitions.
  if (actualizando == Valor) return;
  actualizando = Valor;
  if (oyente) oyente->ActualizandoCambiado();
}

// --- Entities ---------------------------------------------------------------------------

TNodoEntidadCapa TFiltrosGraficos::NuevoNodo(TCapaGrafica Capa, TEntidad* Entidad) const {
  // A fresh node starts with an empty caption, icon -1 and state 0, so Recalcular fills all three;
  // its change flag is not needed here.
  TNodoEntidadCapa N;
  N.Entidad = Entidad;
  Recalcular(Capa, N);
  return N;
}

// The new values are compared with the cached ones before being stored. ActualizarEntidadesCapa
// relies on this to report only the rows that changed.
bool TFiltrosGraficos::Recalcular(TCapaGrafica Capa, TNodoEntidadCapa& Nodo) const {
  const TEntidad& E = *Nodo.Entidad;
  // The fixed caption applies only in "Eslabones"; in any other layer the frame link is captioned
  // like every entity.
  const bool Fija = Capa == cgEslabones && barraFija && Nodo.Entidad == barraFija;
  std::string Titulo = Fija ? TituloBarraFija : TituloEntidadCapa(Capa, E);
  const int Icono = Fija ? -1 : IconoEntidadCapa(Capa, E);
  bool Valor = false;
  // A switch that cannot be read gives 0. A readable one gives 1 when on and 2 when off; for
  // example, a true return with Valor false gives 2.
  const int Estado = LeerInterruptorCapa(Capa, E, Valor) ? (Valor ? 1 : 2) : 0;
  const bool Cambiado = Titulo != Nodo.Titulo || Icono != Nodo.Icono || Estado != Nodo.IndiceEstado;
  Nodo.Titulo = std::move(Titulo);
  Nodo.Icono = Icono;
  Nodo.IndiceEstado = Estado;
  return Cambiado;
}

void TFiltrosGraficos::RegistrarEntidad(TEntidad* Entidad) {
  if (!Entidad) return;
  // The node's own code is preferred. A negative one falls back to the code of the entity's type,
  // and that code together with the group code selects the layers.
  int Codigo = CodigoNodoEntidad(*Entidad);
  if (Codigo < 0) Codigo = CodigoDeTipoEntidad(Entidad->GetTipoEntidad());
  for (TCapaGrafica Capa : CapasDeCodigo(Codigo, CodigoGrupoEntidad(*Entidad))) {
    std::vector<TNodoEntidadCapa>& Lista = nodos[Indice(Capa)];
    // An entity already listed in a layer is skipped there, so a second registration adds no
    // duplicate row.
    if (std::any_of(Lista.begin(), Lista.end(),
                    [Entidad](const TNodoEntidadCapa& N) { return N.Entidad == Entidad; }))
      continue;
    Lista.push_back(NuevoNodo(Capa, Entidad));
    ++versionNodos;
    // The listener gets the appended row; for example, a list of size 5 after the push reports row
    // 4.
    if (oyente) oyente->NodoAgregado(Capa, static_cast<int>(Lista.size()) - 1);
  }
}

void TFiltrosGraficos::DesregistrarEntidad(TEntidad* Entidad) {
  if (!Entidad) return;
  for (int c = 0; c < NumeroCapas; ++c) {
    std::vector<TNodoEntidadCapa>& Lista = nodos[static_cast<std::size_t>(c)];
    // The scan runs backwards so each erase shifts only rows already visited. Every reported row
    // index is therefore valid when it is sent, and each removal bumps the version separately.
    for (int i = static_cast<int>(Lista.size()) - 1; i >= 0; --i) {
      if (Lista[static_cast<std::size_t>(i)].Entidad != Entidad) continue;
      Lista.erase(Lista.begin() + i);
      ++versionNodos;
      if (oyente) oyente->NodoEliminado(static_cast<TCapaGrafica>(c), i);
    }
  }
  // Only the pointer is cleared; nothing re-adds the frame link.
  if (static_cast<TEntidad*>(barraFija) == Entidad) barraFija = nullptr;
}

void TFiltrosGraficos::EstablecerBarraFija(TBarra* Barra) {
  // Passing the current frame link again changes nothing.
  if (Barra == barraFija) return;
  // This removes the old frame link from every layer, and DesregistrarEntidad also clears
  // barraFija.
  if (barraFija) DesregistrarEntidad(barraFija);
  if (!Barra) return;
  // The new frame link is first removed from wherever it was registered, so it ends up only at row
  // 0 of "Eslabones".
  DesregistrarEntidad(Barra);
  barraFija = Barra;
  std::vector<TNodoEntidadCapa>& Lista = nodos[Indice(cgEslabones)];
  Lista.insert(Lista.begin(), NuevoNodo(cgEslabones, Barra));
  ++versionNodos;
  if (oyente) oyente->NodoAgregado(cgEslabones, 0);
}

const std::vector<TNodoEntidadCapa>& TFiltrosGraficos::GetNodosCapa(TCapaGrafica Capa) const {
  // An invalid layer gets one shared empty list, so callers can iterate without checking.
  static const std::vector<TNodoEntidadCapa> Ninguno;
  return EsCapa(Capa) ? nodos[Indice(Capa)] : Ninguno;
}

void TFiltrosGraficos::ActualizarEntidadesCapas() {
  for (int c = 0; c < NumeroCapas; ++c) ActualizarEntidadesCapa(static_cast<TCapaGrafica>(c));
}

void TFiltrosGraficos::ActualizarEntidadesCapa(TCapaGrafica Capa) {
  if (!EsCapa(Capa)) return;
  std::vector<TNodoEntidadCapa>& Lista = nodos[Indice(Capa)];
  // Only rows whose caption, icon or state changed are reported.
  for (std::size_t i = 0; i < Lista.size(); ++i)
    if (Recalcular(Capa, Lista[i]) && oyente) oyente->NodoCambiado(Capa, static_cast<int>(i));
}

// Only the state index is recomputed, in every layer that lists the entity. Captions and icons
// keep their cached values.
void TFiltrosGraficos::ActualizarEstadosEntidad(const TEntidad* Entidad) {
  for (int c = 0; c < NumeroCapas; ++c) {
    const auto Capa = static_cast<TCapaGrafica>(c);
    std::vector<TNodoEntidadCapa>& Lista = nodos[Indice(Capa)];
    for (std::size_t i = 0; i < Lista.size(); ++i) {
      TNodoEntidadCapa& N = Lista[i];
      if (N.Entidad != Entidad) continue;
      bool Valor = false;
      const int Estado = LeerInterruptorCapa(Capa, *N.Entidad, Valor) ? (Valor ? 1 : 2) : 0;
      if (Estado == N.IndiceEstado) continue;
      N.IndiceEstado = Estado;
      if (oyente) oyente->NodoCambiado(Capa, static_cast<int>(i));
    }
  }
}

TNodoEntidadCapa* TFiltrosGraficos::Nodo(TCapaGrafica Capa, int Fila) {
  if (!EsCapa(Capa)) return nullptr;
  std::vector<TNodoEntidadCapa>& Lista = nodos[Indice(Capa)];
  // The returned pointer points into the layer's vector, so it stays valid only until that list
  // next gains or loses a node.
  if (Fila < 0 || Fila >= static_cast<int>(Lista.size())) return nullptr;
  return &Lista[static_cast<std::size_t>(Fila)];
}

const TNodoEntidadCapa* TFiltrosGraficos::Nodo(TCapaGrafica Capa, int Fila) const {
  // The cast only shares the lookup code; nothing is modified through it.
  return const_cast<TFiltrosGraficos*>(this)->Nodo(Capa, Fila);
}

// --- Switches ---------------------------------------------------------------------------

bool TFiltrosGraficos::AlternarInterruptor(TCapaGrafica Capa, int Fila) {
  TNodoEntidadCapa* N = Nodo(Capa, Fila);
  // A row with state 0 has no switch and is refused.
  if (!N || N->IndiceEstado == 0) return false;
  TEntidad* E = N->Entidad;
  // The icon tells what the user sees: shown (1) goes off, hidden (2) on.
  EscribirInterruptorCapa(Capa, *E, N->IndiceEstado == 2);
  // The switch is read back so the icon follows what was written; then the board is redrawn.
  ActualizarEstadosEntidad(E);
  Redibujar();
  return true;
}

bool TFiltrosGraficos::AlternarCapa(TCapaGrafica Capa) {
  if (!EsCapa(Capa)) return false;
  // Some layers toggle only at certain scales. For example, at scale 2 the velocity and
  // acceleration polygons toggle, but the kinematic chain and force polygons are refused. Every
  // other layer toggles at any scale, and with no scale hook the scale is 0.
  const int Escala = EscalaActual();
  bool Permitido = true;
  switch (Capa) {
    case cgCadenaCinematica:
      Permitido = Escala == 0;
      break;
    case cgPoligonosVelocidades:
    case cgPoligonosAceleraciones:
      Permitido = Escala == 1 || Escala == 2;
      break;
    case cgPoligonosFuerzas:
      Permitido = Escala == 3;
      break;
    default:
      break;
  }
  if (!Permitido) return false;
  EstablecerVisibilidadCapa(Capa, !ObtenerVisibilidadCapa(Capa));
  // EstablecerVisibilidadCapa does not redraw, so the redraw is done here.
  Redibujar();
  return true;
}

bool TFiltrosGraficos::TieneHijos(TCapaGrafica Capa) const {
  // A grouping layer always reports children; any other layer does so only when it lists at least
  // one entity.
  return EsCapa(Capa) && (EsCapaAgrupadora(Capa) || !nodos[Indice(Capa)].empty());
}

void TFiltrosGraficos::EstablecerTodos(TCapaGrafica Capa, bool Visible) {
  if (!TieneHijos(Capa)) return;
  // Each sub-layer whose parent is this layer gets the visibility and its own CapaCambiada. For an
  // entity layer, only nodes that have a switch are written, and then this layer's nodes are
  // recomputed.
  if (EsCapaAgrupadora(Capa)) {
    for (int c = 0; c < NumeroCapas; ++c)
      if (PadreCapa(static_cast<TCapaGrafica>(c)) == Capa)
        EstablecerVisibilidadCapa(static_cast<TCapaGrafica>(c), Visible);
  } else {
    for (TNodoEntidadCapa& N : nodos[Indice(Capa)])
      if (N.IndiceEstado != 0) EscribirInterruptorCapa(Capa, *N.Entidad, Visible);
    ActualizarEntidadesCapa(Capa);
  }
  Redibujar();
}

// --- Order ------------------------------------------------------------------------------

bool TFiltrosGraficos::EsBarraFija(TCapaGrafica Capa, int Fila) const {
  const TNodoEntidadCapa* N = Nodo(Capa, Fila);
  // False when the row does not exist or no frame link is set.
  return N && barraFija && N->Entidad == barraFija;
}

int TFiltrosGraficos::PrimeraFilaMovil(TCapaGrafica Capa) const {
  // The move floor is row 1 whenever row 0 of the layer is the frame link, and row 0 otherwise.
  return EsBarraFija(Capa, 0) ? 1 : 0;
}

bool TFiltrosGraficos::PuedeSubir(TCapaGrafica Capa, int Fila) const {
  // The row must exist, must not be the frame link and must lie below the floor; with the frame
  // link at row 0, row 1 cannot go up.
  return Nodo(Capa, Fila) && !EsBarraFija(Capa, Fila) && Fila > PrimeraFilaMovil(Capa);
}

bool TFiltrosGraficos::PuedeBajar(TCapaGrafica Capa, int Fila) const {
  // The last row cannot go down, and neither can the frame link, so it stays first.
  return Nodo(Capa, Fila) && !EsBarraFija(Capa, Fila) &&
         Fila < static_cast<int>(nodos[Indice(Capa)].size()) - 1;
}

int TFiltrosGraficos::Mover(TCapaGrafica Capa, int Fila, int Hasta) {
  std::vector<TNodoEntidadCapa>& Lista = nodos[Indice(Capa)];
  // Callers reach this only through the PuedeSubir or PuedeBajar checks. Rows in between shift by
  // one; moving row 4 to 1 puts old rows 1..3 at 2..4. Each move makes one version bump, one
  // NodoMovido and one redraw.
  TNodoEntidadCapa N = std::move(Lista[static_cast<std::size_t>(Fila)]);
  Lista.erase(Lista.begin() + Fila);
  Lista.insert(Lista.begin() + Hasta, std::move(N));
  ++versionNodos;
  if (oyente) oyente->NodoMovido(Capa, Fila, Hasta);
  Redibujar();
  return Hasta;
}

int TFiltrosGraficos::SubirPrimero(TCapaGrafica Capa, int Fila) {
  // The target is the floor (0, or 1 after the frame link). A refused move returns the row
  // unchanged.
  return PuedeSubir(Capa, Fila) ? Mover(Capa, Fila, PrimeraFilaMovil(Capa)) : Fila;
}

int TFiltrosGraficos::SubirUno(TCapaGrafica Capa, int Fila) {
  return PuedeSubir(Capa, Fila) ? Mover(Capa, Fila, Fila - 1) : Fila;
}

int TFiltrosGraficos::BajarUno(TCapaGrafica Capa, int Fila) {
  return PuedeBajar(Capa, Fila) ? Mover(Capa, Fila, Fila + 1) : Fila;
}

int TFiltrosGraficos::BajarUltimo(TCapaGrafica Capa, int Fila) {
  // The target is taken from the size before the erase, which is the last position after
  // reinsertion. For example, with 5 rows, row 2 is erased and reinserted at 4.
  return PuedeBajar(Capa, Fila)
             ? Mover(Capa, Fila, static_cast<int>(nodos[Indice(Capa)].size()) - 1)
             : Fila;
}

// --- Options column ---------------------------------------------------------------------

bool TFiltrosGraficos::TieneColorCapa(TCapaGrafica Capa) const {
  return EsCapa(Capa) && !EsCapaAgrupadora(Capa) && !EsSubcapaLeyendas(Capa);
}

TForma* TFiltrosGraficos::GetFormaNodo(int Fila) const {
  const TNodoEntidadCapa* N = Nodo(cgFormas, Fila);
  // Only nodes of "Formas" whose entity is a TEslabon have a shape; any other row gives nullptr.
  auto* L = N ? dynamic_cast<TEslabon*>(N->Entidad) : nullptr;
  return L ? &L->GetForma() : nullptr;
}

void TFiltrosGraficos::EstablecerColorForma(int Fila, int Color) {
  TForma* F = GetFormaNodo(Fila);
  if (!F || !EsColorValido(Color)) return;
  F->ColorPropio = static_cast<std::uint8_t>(Color);
  if (oyente) oyente->NodoCambiado(cgFormas, Fila);
  Redibujar();
}

void TFiltrosGraficos::AlternarColorComunForma(int Fila) {
  TForma* F = GetFormaNodo(Fila);
  if (!F) return;
  F->ColorComun = !F->ColorComun;
  if (oyente) oyente->NodoCambiado(cgFormas, Fila);
  Redibujar();
}

void TFiltrosGraficos::CambiarTransparenciaForma(int Fila) {
  TForma* F = GetFormaNodo(Fila);
  if (!F) return;
  // Steps through 0, 1, 2 and back to 0.
  F->Transparencia = static_cast<std::uint8_t>((F->Transparencia + 1) % 3);
  if (oyente) oyente->NodoCambiado(cgFormas, Fila);
  Redibujar();
}

void TFiltrosGraficos::EditarNodo(TCapaGrafica Capa, int Fila) {
  if (Capa != cgEslabones && Capa != cgPuntos) return;
  const TNodoEntidadCapa* N = Nodo(Capa, Fila);
  // Invalid rows, the frame link and a missing editor hook all do nothing.
  if (!N || EsBarraFija(Capa, Fila) || !Enganches.EditarEntidad) return;
  Enganches.EditarEntidad(N->Entidad);
}

// --- Persistence ------------------------------------------------------------------------

void TFiltrosGraficos::EscribirVisibilidades(TFicheroDatos& Fichero) const {
  // Keys come from ClavesCapas, one per layer in layer order; LeerVisibilidades uses the same
  // keys.
  for (std::size_t c = 0; c < NumeroCapas; ++c)
    Fichero.EscribirBooleano(ClavesCapas[c], visibilidad[c] != 0);
}

void TFiltrosGraficos::EscribirColores(TFicheroDatos& Fichero) const {
  for (std::size_t c = 0; c < NumeroCapas; ++c) Fichero.EscribirEntero(ClavesCapas[c], colores[c]);
}

void TFiltrosGraficos::LeerVisibilidades(TFicheroDatos& Fichero) {
  // The guard holds Actualizando so that each layer's change does not redraw, and restores the
  // previous value on exit.
  const TSuspension Suspension(*this);
  for (int c = 0; c < NumeroCapas; ++c) {
    const auto Capa = static_cast<TCapaGrafica>(c);
    // The current visibility is the default, so a missing key leaves the layer as it was.
    EstablecerVisibilidadCapa(
        Capa, Fichero.LeerBooleanoPorDefecto(ClavesCapas[Indice(Capa)], ObtenerVisibilidadCapa(Capa)));
  }
}

void TFiltrosGraficos::LeerColores(TFicheroDatos& Fichero) {
  const TSuspension Suspension(*this);
  for (int c = 0; c < NumeroCapas; ++c) {
    const auto Capa = static_cast<TCapaGrafica>(c);
    const int Actual = ObtenerColorCapa(Capa);
    const int Color = Fichero.LeerEnteroPorDefecto(ClavesCapas[Indice(Capa)], Actual);
    // A stored value outside the palette falls back to Actual. The listener then still hears
    // CapaCambiada with the same colour.
    EstablecerColorCapa(Capa, EsColorValido(Color) ? Color : Actual);
  }
}

// --- Board interaction ------------------------------------------------------------------

std::vector<TElementoMenuEntidad> TFiltrosGraficos::ConstruirMenuEntidades(int Posicion,
                                                                          TVector Punto,
                                                                          unsigned Banderas) const {
  std::vector<TElementoMenuEntidad> Menu;
  const Real Escala = EscalaPosicion();
  const Real Tolerancia = Preferencias().GetManipulacionDistanciaMax();
  // Walks the layer's entities in drawing order and skips the frame link, nodeless entities,
  // unlisted codes and entities that are not drawable. NuevoGrupo is set on this group's first
  // item only when an earlier group has already put items in the menu.
  auto Grupo = [&](TCapaGrafica Capa, std::initializer_list<int> Codigos) {
    bool Primero = true;
    for (const TNodoEntidadCapa& N : nodos[Indice(Capa)]) {
      TEntidad* E = N.Entidad;
      const TNodoArbol* Propio = E->GetNodo();
      if (E == barraFija || !Propio ||
          std::find(Codigos.begin(), Codigos.end(), Propio->GetCodigo()) == Codigos.end())
        continue;
      const auto* Elemental = dynamic_cast<const TEntidadElemental*>(E);
      if (!Elemental || !Elemental->Dibujable) continue;
      // The position must exist for the entity, and the entity must not be blocked there.
      if (Posicion < 0 || Posicion >= E->GetNumeroPosiciones() || E->GetBloqueada(Posicion))
        continue;
      // While an element is being added, only entities marked as candidates (state 1, set by
      // MarcarCandidatos) are offered.
      if (ModoManipulacion == ManipulacionAgregar && E->GetEstado() != 1) continue;
      if (!Elemental->ContienePunto(Posicion, Punto, Escala, Tolerancia)) continue;
      Menu.push_back({E, E->GetNombreCompleto(), Propio->GetIndiceAbsoluto(), Primero && !Menu.empty()});
      Primero = false;
    }
  };
  // Groups are appended in a fixed order: points, links, dynamic elements, fixed lines.
  if (Banderas & (menuSoloPuntos | menuPuntos))
    Grupo(cgPuntos, {codigoApoyoDeslizante, codigoPuntoFijo, codigoApoyo, codigoPuntoExtremo,
                     codigoPuntoExtremoExcentricidad, codigoPuntoAsociado});
  // menuSoloPuntos ends the menu after the points, whatever other flags are set.
  if (Banderas & menuSoloPuntos) return Menu;
  if (Banderas & menuEslabones)
    Grupo(cgEslabones,
          {codigoBarra, codigoExcentricidad, codigoDeslizaderaMovil, codigoDeslizaderaFija});
  // Dynamic elements are listed whatever the flags.
  Grupo(cgElementosDinamicos, {codigoMuelle, codigoAmortiguador});
  if (Banderas & menuElementosFijos) Grupo(cgFijas, {codigoRecta});
  return Menu;
}

bool TFiltrosGraficos::MarcarPase(TCapaGrafica Capa, const std::vector<int>& Codigos,
                                  const TNodoArbol* Excluido) {
  // Sets state 1 on every listed entity whose code is in Codigos, except the excluded node. Marks
  // made earlier are left in place, and the result says whether this pass marked any entity.
  bool Marcado = false;
  for (const TNodoEntidadCapa& N : nodos[Indice(Capa)]) {
    const TNodoArbol* Propio = N.Entidad->GetNodo();
    if (!Propio || Propio == Excluido ||
        std::find(Codigos.begin(), Codigos.end(), Propio->GetCodigo()) == Codigos.end())
      continue;
    N.Entidad->SetEstado(1);
    Marcado = true;
  }
  return Marcado;
}

bool TFiltrosGraficos::MarcarCandidatos(int TipoGrupo) {
  static const std::vector<int> Puntos = {codigoPuntoExtremo, codigoPuntoExtremoExcentricidad,
                                          codigoPuntoAsociado};
  static const std::vector<int> PuntosYEslabones = {codigoPuntoExtremo,
                                                    codigoPuntoExtremoExcentricidad,
                                                    codigoPuntoAsociado, codigoBarra,
                                                    codigoExcentricidad};
  // With no selection hook, nothing is excluded.
  const TNodoArbol* Seleccionado = Enganches.GetNodoSeleccionado ? Enganches.GetNodoSeleccionado() : nullptr;
  switch (TipoGrupo) {
    case codigoDiadaBielaManivelaMovil: {
      // A selected bar takes a point; otherwise the point takes a bar or an eccentricity.
      const bool Barra = Seleccionado && Seleccionado->GetCodigo() == codigoBarra;
      return MarcarPase(Barra ? cgPuntos : cgEslabones, PuntosYEslabones, Seleccionado);
    }
    case codigoDiada4BarrasMovil:
    case codigoDiadaDeslizaderaInversion3Movil:
    case codigoDiadaInversion4Movil:
    case codigoDiadaMuelleMovil:
    case codigoDiadaAmortiguadorMovil:
      // "Eslabones" lists no points: its pass marks nothing, and the points are those of "Puntos".
      return MarcarPase(cgEslabones, Puntos, Seleccionado) ||
             MarcarPase(cgPuntos, Puntos, Seleccionado);
    default:
      return false;
  }
}

void TFiltrosGraficos::DesmarcarCandidatos() {
  // Only these two layers are reset, and only entities in state 1 are changed.
  for (TCapaGrafica Capa : {cgEslabones, cgPuntos})
    for (const TNodoEntidadCapa& N : nodos[Indice(Capa)])
      if (N.Entidad->GetEstado() == 1) N.Entidad->SetEstado(0);
}

// --- Tabs -------------------------------------------------------------------------------

void TFiltrosGraficos::OfrecerSolapa(TSolapaCapas Solapa, bool Ofrecida) {
  // An out-of-range tab or an unchanged value does nothing, and the listener hears only real
  // changes.
  if (Solapa < 0 || Solapa >= NumeroSolapas || solapas[static_cast<std::size_t>(Solapa)] == Ofrecida)
    return;
  solapas[static_cast<std::size_t>(Solapa)] = Ofrecida;
  if (oyente) oyente->SolapasCambiadas();
}

void TFiltrosGraficos::AplicarSolapasVista(TVistaPizarra Vista, bool CicloCalculado) {
  const std::array<bool, NumeroSolapas> Nuevas = SolapasOfrecidasVista(Vista, CicloCalculado);
  // The whole array is replaced, and the listener is told only when it differs from the current
  // one.
  if (Nuevas == solapas) return;
  solapas = Nuevas;
  if (oyente) oyente->SolapasCambiadas();
}

// --- Hooks ------------------------------------------------------------------------------

void TFiltrosGraficos::Redibujar() const {
  if (Enganches.Redibujar) Enganches.Redibujar();
}

int TFiltrosGraficos::EscalaActual() const {
  return Enganches.GetEscalaActual ? Enganches.GetEscalaActual() : 0;
}

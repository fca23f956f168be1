/*
 * Holds the base entity's per-position status flags, its display state and its lookup of its own
 * place in its registry list. The solver sets and clears these flags through MarcarResuelta,
 * MarcarDinamicaValida and ReiniciarPosicion.
 */
#include "UnTEntidad.h"

#include "UnDimensionExacta.h"

TEntidad::TEntidad(TContenedorEntidades* Owner, int Numero_, TNodoArbol* Nodo_)
    : Nodo(Nodo_), Estados(1), Numero(Numero_), Propietario(Owner) {}

TEntidad::~TEntidad() = default;

bool TEntidad::GetBloqueada(int Posicion) const {
  return Estados[Posicion].Bloqueada;
}
void TEntidad::SetPosicionValida(int Posicion, bool Valor) {
  Estados[Posicion].PosicionValida = Valor;
}
void TEntidad::SetCinematicaValida(int Posicion, bool Valor) {
  Estados[Posicion].CinematicaValida = Valor;
}
void TEntidad::SetDinamicaValida(int Posicion, bool Valor) {
  Estados[Posicion].DinamicaValida = Valor;
}
void TEntidad::SetBloqueada(int Posicion, bool Valor) {
  Estados[Posicion].Bloqueada = Valor;
}

int TEntidad::GetEstado() const {
  return Estado;
}

void TEntidad::SetEstado(int Valor) {
  // A value outside 0..2 leaves the current state unchanged.
  if (Valor >= 0 && Valor <= 2) Estado = Valor;
}

void TEntidad::SetNumeroPosiciones(int N) {
  // A count below 1 is raised to 1, so position 0 always has a record.
  DimensionarExacto(Estados, static_cast<std::size_t>(std::max(N, 1)));
}

std::size_t TEntidad::BytesPorPosicion() const {
  return sizeof(TEstadoPosicion);
}

std::string TEntidad::GetPrefijo() const {
  return "";
}

int TEntidad::GetIndice() const {
  if (!Lista) return -1;
  // Fast path: the recorded place is used only while it is in range and the list still holds this
  // entity there.
  if (IndiceLista >= 0 && static_cast<std::size_t>(IndiceLista) < Lista->size() &&
      (*Lista)[static_cast<std::size_t>(IndiceLista)] == this)
    return IndiceLista;
  // Otherwise the list is searched, and the first occurrence is returned.
  const auto i = std::find(Lista->begin(), Lista->end(), this);
  return i == Lista->end() ? -1 : static_cast<int>(i - Lista->begin());
}

void TEntidad::MarcarResuelta(int Posicion, bool PosicionValida, bool CinematicaValida,
                              bool Bloqueada) {
  TEstadoPosicion& E = Estados[Posicion];
  E.Resuelta = true;
  E.Bloqueada = Bloqueada;
  E.PosicionValida = PosicionValida;
  // Kinematics counts as valid only when the position is also valid, so (false, true) stores
  // false.
  E.CinematicaValida = PosicionValida && CinematicaValida;
}

void TEntidad::MarcarDinamicaValida(int Posicion) {
  Estados[Posicion].DinamicaValida = true;
}

// Valor sets the resolved and validity flags together, while blocked and force-visited are always
// cleared.
void TEntidad::ReiniciarPosicion(int Posicion, bool Valor) {
  TEstadoPosicion& E = Estados[Posicion];
  E.Resuelta = Valor;
  E.Bloqueada = false;
  E.PosicionValida = Valor;
  E.CinematicaValida = Valor;
  E.DinamicaValida = false;
}

// The base class holds no references to other entities, so it has nothing to clear.
void TEntidad::OlvidarEntidad(TEntidad*) {}

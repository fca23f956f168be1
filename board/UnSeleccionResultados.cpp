/*
 * Lays out the cycle results selection grid and records which result components are marked in it.
 * TGeometriaSeleccion turns column types and measured texts into widths and maps pixels to a
 * column and an image slot. TSeleccionResultados keeps, for each page, its rows and one flat byte
 * block per row, sized to all columns times Componentes, with a running count of marked bytes.
 * Press, drag and header clicks go through Seleccionable and ExisteResultado and return the effect
 * that the caller should act on.
 */
#include "UnSeleccionResultados.h"

#include <algorithm>

#include "UnDatosFuncion.h"
#include "UnTBarra.h"
#include "UnTDeslizadera.h"
#include "UnTEslabon.h"

int NumeroColumnasPagina(TPaginaResultados Pagina) {
  return Pagina == pagPuntos ? ColumnasResultadoPunto : ColumnasResultadoEslabon;
}

static TTipoColumna TipoColumna(TPaginaResultados Pagina, int Columna) {
  return Pagina == pagPuntos ? TipoColumnaPunto(Columna) : TipoColumnaEslabon(Columna);
}

int NumeroComponentesColumna(TPaginaResultados Pagina, int Columna) {
  // The names column 0 and out-of-range columns have no selectable components.
  if (Columna <= 0 || Columna >= NumeroColumnasPagina(Pagina)) return 0;
  return TipoColumna(Pagina, Columna) == tcEscalar ? 1 : TSeleccionResultados::Componentes;
}

const TEntidad* EntidadOtroLadoEnlace(const TEntidad* Eslabon, int Columna) {
  const auto* L = Como<TEslabon>(Eslabon);
  if (!L) return nullptr;
  // Column 5 is a link's first joint: a slider's guide, or else the linked entity.
  if (Columna == 5) {
    if (const auto* D = Como<TDeslizadera>(Eslabon)) return D->GetGuia();
    return L->GetEntidadEnlace();
  }
  // Column 6 is a bar's far end; other links and other columns give nullptr.
  const auto* B = Columna == 6 ? Como<TBarra>(Eslabon) : nullptr;
  return B ? B->GetEntidadEnlaceExtremo() : nullptr;
}

std::string NombreOtroLadoEnlace(const TEntidad* Eslabon, int Columna) {
  const TEntidad* E = EntidadOtroLadoEnlace(Eslabon, Columna);
  return E ? E->GetNombre() : std::string();
}

int TGeometriaSeleccion::AnchoColumna(TPaginaResultados Pagina, int Columna) const {
  if (Columna < 0 || Columna >= NumeroColumnasPagina(Pagina)) return 0;
  int Ancho = 0;
  switch (TipoColumna(Pagina, Columna)) {
    case tcNombre:
      Ancho = AnchoColumnaNombre;
      break;
    case tcEscalar:
      Ancho = LadoImagen;
      break;
    case tcVectorial:
      // Each selectable component takes one image square; a vector takes four, and a joint force
      // five.
      Ancho = 4 * LadoImagen;
      break;
    case tcFuerzaEnlace:
      Ancho = 5 * LadoImagen;
      break;
  }
  const std::size_t p = Pagina == pagEslabones ? 1 : 0;
  const auto c = static_cast<std::size_t>(Columna);
  // A measured header text widens the column; e.g. a vector with 16-pixel squares takes 64, and a
  // text of 80 raises it to 80.
  return c < AnchosTextos[p].size() ? std::max(Ancho, AnchosTextos[p][c]) : Ancho;
}

static_assert(TGeometriaSeleccion::MaxColumnas >= ColumnasResultadoPunto &&
              TGeometriaSeleccion::MaxColumnas >= ColumnasResultadoEslabon);

int TGeometriaSeleccion::FilaEnY(int Y) const {
  // Negative Y gives -1; other values are not checked against the number of rows.
  return Y < 0 ? -1 : Y / AltoFila();
}

int TGeometriaSeleccion::AnchoTotal(TPaginaResultados Pagina) const {
  int Total = 0;
  for (int c = 0; c < NumeroColumnasPagina(Pagina); ++c) Total += AnchoColumna(Pagina, c);
  return Total;
}

int TGeometriaSeleccion::ColumnaEnX(TPaginaResultados Pagina, int X, int& Slot) const {
  Slot = -1;
  // The side check keeps the slot division below from dividing by zero.
  if (X < 0 || LadoImagen <= 0) return -1;
  int Izquierda = 0;
  for (int c = 0; c < NumeroColumnasPagina(Pagina); ++c) {
    const int Ancho = AnchoColumna(Pagina, c);
    if (X < Izquierda + Ancho) {
      // E.g. with widths 100, 16 and 64 and 16-pixel squares, X=150 lands in column 2 at left 116,
      // which gives slot (150-116)/16 = 2.
      Slot = (X - Izquierda) / LadoImagen;
      return c;
    }
    Izquierda += Ancho;
  }
  return -1;
}

void TSeleccionResultados::Agregar(TPaginaResultados Pagina, TEntidad* Entidad) {
  if (!Entidad) return;
  TPagina& P = paginas[Pagina];
  P.Entidades.push_back(Entidad);
  // The block spans every column, the names column included, so IndiceByte can use a plain stride.
  P.Bloques.resize(P.Bloques.size() +
                       static_cast<std::size_t>(NumeroColumnasPagina(Pagina) * Componentes),
                   0);
  if (AlCambiarFilas) AlCambiarFilas(Pagina);
}

void TSeleccionResultados::Eliminar(TPaginaResultados Pagina, const TEntidad* Entidad) {
  TPagina& P = paginas[Pagina];
  const auto It = std::find(P.Entidades.begin(), P.Entidades.end(), Entidad);
  if (It == P.Entidades.end()) return;
  const auto Bloque = static_cast<std::ptrdiff_t>(NumeroColumnasPagina(Pagina) * Componentes);
  const auto Inicio = P.Bloques.begin() + (It - P.Entidades.begin()) * Bloque;
  // The count drops by the row's marked bytes before they are erased, which keeps Seleccionados
  // exact.
  P.Seleccionados -= static_cast<int>(std::count(Inicio, Inicio + Bloque, std::uint8_t{1}));
  P.Bloques.erase(Inicio, Inicio + Bloque);
  P.Entidades.erase(It);
  // Rows below shift up, so a drag anchored on this page would point at the wrong row.
  if (arrastre.Pagina == Pagina) arrastre = {};
  if (AlCambiarFilas) AlCambiarFilas(Pagina);
}

void TSeleccionResultados::Vaciar() {
  // Rows, blocks and counts of both pages go, and the callback tells both pages.
  paginas = {};
  arrastre = {};
  if (AlCambiarFilas) {
    AlCambiarFilas(pagPuntos);
    AlCambiarFilas(pagEslabones);
  }
}

int TSeleccionResultados::NumeroFilas(TPaginaResultados Pagina) const {
  // An empty page still reports one row, so the grid keeps a blank line.
  return std::max(1, NumeroEntidades(Pagina));
}

TEntidad* TSeleccionResultados::Entidad(TPaginaResultados Pagina, int Fila) const {
  if (Fila < 0 || Fila >= NumeroEntidades(Pagina)) return nullptr;
  return paginas[Pagina].Entidades[static_cast<std::size_t>(Fila)];
}

bool TSeleccionResultados::Seleccionable(TPaginaResultados Pagina, int Fila, int Columna,
                                         int Slot) const {
  return Fila >= 0 && Fila < NumeroEntidades(Pagina) && Slot >= 0 &&
         Slot < NumeroComponentesColumna(Pagina, Columna);
}

std::size_t TSeleccionResultados::IndiceByte(TPaginaResultados Pagina, int Fila, int Columna,
                                             int Componente) const {
  // E.g. with 8 columns and 4 components per column, row 2, column 3 and component 1 give
  // (2*8+3)*4+1 = 77.
  return static_cast<std::size_t>((Fila * NumeroColumnasPagina(Pagina) + Columna) * Componentes +
                                  Componente);
}

bool TSeleccionResultados::Seleccionado(TPaginaResultados Pagina, int Fila, int Columna,
                                        int Componente) const {
  // The slot check doubles as the component range check.
  if (!Seleccionable(Pagina, Fila, Columna, Componente)) return false;
  return paginas[Pagina].Bloques[IndiceByte(Pagina, Fila, Columna, Componente)] == 1;
}

bool TSeleccionResultados::Establecer(TPaginaResultados Pagina, int Fila, int Columna,
                                      int Componente, bool Valor) {
  if (!Seleccionable(Pagina, Fila, Columna, Componente)) return false;
  std::uint8_t& B = paginas[Pagina].Bloques[IndiceByte(Pagina, Fila, Columna, Componente)];
  // Setting a byte to its current state returns false and leaves the count alone.
  if ((B == 1) == Valor) return false;
  B = Valor ? 1 : 0;
  paginas[Pagina].Seleccionados += Valor ? 1 : -1;
  return true;
}

TEfectoPulsacion TSeleccionResultados::Aplicar(TPaginaResultados Pagina, int Fila, int Columna,
                                               int Slot, TBotonRaton Boton, bool SoloMarcar,
                                               const TMotorResultados& Motor) {
  if (!Seleccionable(Pagina, Fila, Columna, Slot)) return epNada;
  // A result the entity does not have cannot be marked or cleared.
  if (!ExisteResultado(Pagina, Columna, Entidad(Pagina, Fila), Motor)) return epNada;
  bool Valor;
  if (Boton == brDerecho)
    Valor = false;
  else if (Boton == brIzquierdo)
    Valor = SoloMarcar || !Seleccionado(Pagina, Fila, Columna, Slot);
  else
    return epNada;
  return Establecer(Pagina, Fila, Columna, Slot, Valor) ? epCambio : epNada;
}

TEfectoPulsacion TSeleccionResultados::Pulsar(TPaginaResultados Pagina, int Fila, int Columna,
                                              int Slot, TBotonRaton Boton,
                                              const TMotorResultados& Motor) {
  // The press anchors the drag, so the first drag event on the same cell does nothing.
  arrastre = {true, Pagina, Fila, Columna, Slot};
  if (Columna == 0) {
    // On the names column only a left press on the colour sample of an existing row has an effect.
    const bool EnMuestra = Slot == 0 && Boton == brIzquierdo && Entidad(Pagina, Fila);
    return EnMuestra ? epColor : epNada;
  }
  return Aplicar(Pagina, Fila, Columna, Slot, Boton, false, Motor);
}

TEfectoPulsacion TSeleccionResultados::Arrastrar(TPaginaResultados Pagina, int Fila, int Columna,
                                                 int Slot, TBotonRaton Boton,
                                                 const TMotorResultados& Motor) {
  if (Boton == brNinguno) {
    // Releasing the buttons ends the drag.
    arrastre = {};
    return epNada;
  }
  if (arrastre.Activo && arrastre.Pagina == Pagina && arrastre.Fila == Fila &&
      arrastre.Columna == Columna && arrastre.Slot == Slot)
    return epNada;
  arrastre = {true, Pagina, Fila, Columna, Slot};
  if (Columna == 0) return epNada;
  return Aplicar(Pagina, Fila, Columna, Slot, Boton, true, Motor);
}

TEfectoPulsacion TSeleccionResultados::PulsarCabecera(TPaginaResultados Pagina, int Columna,
                                                      int Slot, TBotonRaton Boton) {
  // ExisteResultado is not consulted here, so a header click reaches every row in range.
  if (Boton == brNinguno || Slot < 0 || Slot >= NumeroComponentesColumna(Pagina, Columna))
    return epNada;
  bool Cambio = false;
  for (int f = 0; f < NumeroEntidades(Pagina); ++f)
    Cambio = Establecer(Pagina, f, Columna, Slot, Boton == brIzquierdo) || Cambio;
  return Cambio ? epCambio : epNada;
}

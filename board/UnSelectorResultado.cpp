/*
 * Keeps the result selector's state consistent as the user or the program changes entity, kind,
 * category, variable and component. Each Set method stores one value and runs the refresh chain
 * from that level down (entity, kind, variable, component; or category, variable, component), then
 * calls AlCambiar once. Refreshes derive TControlesSelector from the state and may overwrite lower
 * values, so a record is loaded top-down. A record is put in the registry when its edit starts, if
 * it is not there yet, and DejarDatos takes it out again on EscribirDatos, on the next edit or on
 * destruction.
 */
#include "UnSelectorResultado.h"

#include <algorithm>

#include "UnRegistroDatosFuncion.h"
#include "UnTEslabon.h"
#include "UnTPunto.h"

namespace {

// The captions of one catalogue, read once; a caption is never empty, so the
// first empty one ends the catalogue.
std::vector<std::string> LeerCatalogo(std::string (*Nombre)(int, int), int Categoria) {
  // Nombre(Categoria, i) is asked for i = 0, 1, 2 and so on, using the list's size as the next
  // index; two captions followed by an empty one give a list of two.
  std::vector<std::string> Lista;
  for (std::string N = Nombre(Categoria, 0); !N.empty();
       N = Nombre(Categoria, static_cast<int>(Lista.size())))
    Lista.push_back(std::move(N));
  return Lista;
}

int IndiceDe(const std::vector<TEntidad*>& Lista, const TEntidad* Entidad) {
  const auto i = std::find(Lista.begin(), Lista.end(), Entidad);
  return i == Lista.end() ? -1 : static_cast<int>(i - Lista.begin());
}

// The list loses Entidad; a selection after it moves up with its item.
void Quitar(std::vector<TEntidad*>& Lista, const TEntidad* Entidad, int& Seleccion) {
  const int i = IndiceDe(Lista, Entidad);
  if (i < 0) return;
  Lista.erase(Lista.begin() + i);
  // Example: with A, B, C listed and C selected (2), removing A leaves B, C with selection 1, and
  // removing C itself leaves no selection (-1).
  if (Seleccion == i)
    Seleccion = -1;
  else if (Seleccion > i)
    --Seleccion;
}

}  // namespace

TSelectorResultado::TSelectorResultado(TRegistroDatosFuncion* Registro) : registro(Registro) {}

TSelectorResultado::TSelectorResultado() : TSelectorResultado(&RegistroDatosFuncion()) {}

// Ends any edit, taking the record out of the registry if this selector put it there.
TSelectorResultado::~TSelectorResultado() { DejarDatos(); }

const std::vector<std::string>& TSelectorResultado::TextosVariables(TTipoEntidadSelector Tipo, int Categoria) {
  // Returned for a kind or category outside the catalogues, so callers always get a list.
  static const std::vector<std::string> Ninguna;
  // Built on the first call. The index below adds the category to 0 for points and 2 for links,
  // which matches this order.
  static const std::array<std::vector<std::string>, 4> Catalogos{
      LeerCatalogo(NombreVariablePunto, catCinematica), LeerCatalogo(NombreVariablePunto, catDinamica),
      LeerCatalogo(NombreVariableEslabon, catCinematica),
      LeerCatalogo(NombreVariableEslabon, catDinamica)};
  if ((Tipo != tipoPunto && Tipo != tipoEslabon) || (Categoria != catCinematica && Categoria != catDinamica))
    return Ninguna;
  return Catalogos[static_cast<std::size_t>((Tipo == tipoEslabon ? 2 : 0) + Categoria)];
}

// Follows controles.Listas rather than tipoEntidad, so the lists are empty before any kind and
// keep the last kind's captions after the kind is cleared.
const std::vector<std::string>& TSelectorResultado::ElementosCinematica() const {
  return TextosVariables(controles.Listas, catCinematica);
}

const std::vector<std::string>& TSelectorResultado::ElementosDinamica() const {
  return TextosVariables(controles.Listas, catDinamica);
}

// --- Operations ------------------------------------------------------------------

void TSelectorResultado::EditarDatosFuncion(TDatosFuncion* Datos) {
  // The previous record leaves the registry before the new one is taken.
  DejarDatos();
  datosEditados = Datos;
  if (Datos) {
    // registrados is set only when this call added the record, so DejarDatos never removes a
    // record that was registered elsewhere.
    if (registro && !registro->Registrado(*Datos)) {
      registro->Registrar(*Datos);
      registrados = true;
    }
    // Each step may refresh what the one before set; the record's values
    // are loaded in this order so that each ends as the record has it.
    if (!(Datos->Entidad && Datos->Entidad == entidad)) {
      entidad = Datos->Entidad;
      RefrescarEntidad();
    }
    // RefrescarCategoria replaces variable with the new category's list selection, so the record's
    // variable must be stored after it, or it would be lost.
    categoria = Datos->Categoria;
    RefrescarCategoria();
    variable = Datos->Variable;
    RefrescarVariable();
    componente = Datos->Componente;
    RefrescarComponente();
  }
  Avisar();
}

void TSelectorResultado::SetEntidad(TEntidad* Entidad) {
  // Reselecting the current entity does nothing and sends no notice. nullptr always refreshes,
  // which clears every control.
  if (Entidad && Entidad == entidad) return;
  entidad = Entidad;
  RefrescarEntidad();
  Avisar();
}

void TSelectorResultado::SetTipoEntidad(std::uint8_t Tipo) {
  // Values other than point or link become tipoNinguno. The entity stays, and EscribirDatos drops
  // it if its class no longer matches the kind.
  tipoEntidad = Tipo == tipoPunto || Tipo == tipoEslabon ? static_cast<TTipoEntidadSelector>(Tipo)
                                                         : tipoNinguno;
  RefrescarTipo();
  Avisar();
}

void TSelectorResultado::SetCategoria(std::uint8_t Categoria) {
  categoria = Categoria;
  RefrescarCategoria();
  Avisar();
}

void TSelectorResultado::SetVariable(int Variable) {
  variable = Variable;
  RefrescarVariable();
  Avisar();
}

void TSelectorResultado::SetComponente(std::uint8_t Componente) {
  componente = Componente;
  RefrescarComponente();
  Avisar();
}

void TSelectorResultado::Inicializar() { SetEntidad(nullptr); }

void TSelectorResultado::EscribirDatos() {
  // Without an edited record nothing is written and the registry is left as it is.
  if (!datosEditados) return;
  // A list of the other kind may be showing: the entity goes with its own kind only.
  const bool Coincide = (tipoEntidad == tipoPunto && entidadEsPunto) ||
                        (tipoEntidad == tipoEslabon && entidad && !entidadEsPunto);
  datosEditados->Entidad = Coincide ? entidad : nullptr;
  datosEditados->Categoria = static_cast<TCategoriaVariable>(categoria);
  datosEditados->Variable = variable;
  datosEditados->Componente = static_cast<TComponenteVector>(componente);
  // Ends the edit, so the record leaves the registry if this selector put it there.
  DejarDatos();
}

void TSelectorResultado::AgregarPunto(TPunto* Punto) {
  if (!Punto || IndiceDe(puntos, Punto) >= 0) return;
  puntos.push_back(Punto);
  Avisar();
}

void TSelectorResultado::EliminarPunto(const TEntidad* Punto) {
  // Quitar also shifts or clears the list selection. Removing the current entity then resets
  // everything through SetEntidad, which sends the only notice.
  Quitar(puntos, Punto, controles.Punto);
  if (Punto && Punto == entidad)
    SetEntidad(nullptr);
  else
    Avisar();
}

void TSelectorResultado::AgregarEslabon(TEslabon* Eslabon) {
  if (!Eslabon || IndiceDe(eslabones, Eslabon) >= 0) return;
  eslabones.push_back(Eslabon);
  Avisar();
}

void TSelectorResultado::EliminarEslabon(const TEntidad* Eslabon) {
  Quitar(eslabones, Eslabon, controles.Eslabon);
  if (Eslabon && Eslabon == entidad)
    SetEntidad(nullptr);
  else
    Avisar();
}

void TSelectorResultado::ElegirPunto(int Item) {
  // An index outside the list clears both the selection and the entity, which resets the selector.
  const bool Valido = Item >= 0 && Item < static_cast<int>(puntos.size());
  controles.Punto = Valido ? Item : -1;
  SetEntidad(Valido ? puntos[static_cast<std::size_t>(Item)] : nullptr);
}

void TSelectorResultado::ElegirEslabon(int Item) {
  const bool Valido = Item >= 0 && Item < static_cast<int>(eslabones.size());
  controles.Eslabon = Valido ? Item : -1;
  SetEntidad(Valido ? eslabones[static_cast<std::size_t>(Item)] : nullptr);
}

// --- Refreshes ---------------------------------------------------------------------

void TSelectorResultado::RefrescarEntidad() {
  // The entity's class is read once here, never per refresh.
  entidadEsPunto = dynamic_cast<TPunto*>(entidad) != nullptr;
  // A class that is neither point nor link, and nullptr too, takes the last branch: the entity is
  // dropped and every control is cleared.
  const bool EsEslabon = !entidadEsPunto && dynamic_cast<TEslabon*>(entidad) != nullptr;
  if (entidadEsPunto) {
    // -1 when the entity is not in the list, while its kind still applies.
    controles.Punto = IndiceDe(puntos, entidad);
    controles.Eslabon = -1;
    tipoEntidad = tipoPunto;
  } else if (EsEslabon) {
    controles.Eslabon = IndiceDe(eslabones, entidad);
    controles.Punto = -1;
    tipoEntidad = tipoEslabon;
  } else {
    entidad = nullptr;
    controles.TipoEntidad = controles.Categoria = controles.Componente = -1;
    controles.Punto = controles.Eslabon = controles.Cinematica = controles.Dinamica = -1;
    controles.PuntosVisible = controles.EslabonesVisible = false;
    controles.CinematicaVisible = controles.DinamicaVisible = false;
    tipoEntidad = tipoNinguno;
  }
  RefrescarTipo();
}

void TSelectorResultado::RefrescarTipo() {
  // Radio items count from 0: tipoPunto (1) shows item 0 and tipoEslabon (2) shows item 1.
  controles.TipoEntidad = tipoEntidad == tipoNinguno ? -1 : tipoEntidad - 1;
  controles.PuntosVisible = tipoEntidad == tipoPunto;
  controles.EslabonesVisible = tipoEntidad == tipoEslabon;
  // With no kind, the list selections and the variable are left untouched here.
  if (tipoEntidad != tipoNinguno) {
    // New captions clear both lists' selections.
    controles.Listas = tipoEntidad;
    controles.Cinematica = controles.Dinamica = -1;
    // A variable of the other kind's catalogue may lie past this one.
    if (variable >= NumeroVariables()) variable = -1;
  }
  RefrescarVariable();
}

void TSelectorResultado::RefrescarCategoria() {
  // Neither variable list shows until a kind is set.
  controles.CinematicaVisible = tipoEntidad != tipoNinguno && categoria == catCinematica;
  controles.DinamicaVisible = tipoEntidad != tipoNinguno && categoria == catDinamica;
  if (tipoEntidad == tipoNinguno) {
    controles.Categoria = -1;
    return;
  }
  const bool Conocida = categoria == catCinematica || categoria == catDinamica;
  controles.Categoria = Conocida ? categoria : -1;
  // The variable follows the list that has just become visible. For example, switching to the
  // dynamic list while it has no selection makes the variable -1.
  variable = !Conocida ? -1 : categoria == catCinematica ? controles.Cinematica : controles.Dinamica;
  RefrescarVariable();
}

void TSelectorResultado::RefrescarVariable() {
  bool Vectorial = false;
  if (tipoEntidad == tipoNinguno) {
    controles.Cinematica = controles.Dinamica = -1;
  } else {
    // An out-of-range variable, such as 7 in a catalogue of 5, shows as -1. Only the current
    // category's list is updated.
    const int Item = variable >= 0 && variable < NumeroVariables() ? variable : -1;
    if (categoria == catCinematica) controles.Cinematica = Item;
    if (categoria == catDinamica) controles.Dinamica = Item;
    Vectorial = tipoEntidad == tipoPunto ? EsVectorialVariablePunto(categoria, variable)
                                         : EsVectorialVariableEslabon(categoria, variable);
  }
  const bool Listo = Completo();
  // The modulus is the only component a scalar offers. The other three also need a vector
  // variable, and nothing is enabled until Completo holds.
  controles.ComponenteHabilitado = {Listo, Listo && Vectorial, Listo && Vectorial, Listo && Vectorial};
  // A scalar variable, or no kind, forces the modulus.
  if (!Vectorial) componente = compModulo;
  // The component shown is always the one written back.
  RefrescarComponente();
}

void TSelectorResultado::RefrescarComponente() {
  // -1 while the selection is incomplete, and for component values after compY.
  controles.Componente = Completo() && componente <= compY ? componente : -1;
}

bool TSelectorResultado::Completo() const {
  // Uses the category as shown, which is -1 for an unknown category or when there is no kind.
  return tipoEntidad != tipoNinguno && controles.Categoria != -1 && variable >= 0 &&
         variable < NumeroVariables();
}

int TSelectorResultado::NumeroVariables() const {
  return static_cast<int>(TextosVariables(tipoEntidad, categoria).size());
}

void TSelectorResultado::Avisar() const {
  if (AlCambiar) AlCambiar();
}

void TSelectorResultado::DejarDatos() {
  // Only a record this selector registered is unregistered. The pointer and the flag are cleared
  // in every case.
  if (datosEditados && registrados && registro) registro->Desregistrar(*datosEditados);
  registrados = false;
  datosEditados = nullptr;
}

/*
 * Preferences kept as one variant slot per node of TablaPreferencias. The nodes listed in Enlaces
 * are exposed as typed reflection properties, and the INI serializer reads and writes them in
 * section "Preferencias". Cargar runs a tolerant serializer read first, then checks the integer
 * ranges, then reports the rejected keys in the wrapper's property order. Each getter and setter
 * goes through Slot, which checks the node index; the getters also check the variant kind.
 */
#include "UnTPreferencias.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "UnSerializador.h"

namespace {

const char* const SeccionPreferencias = "Preferencias";

// The palette has 40 colours.
constexpr int NumeroColores = 40;

// Binds a property name, which is also its INI key, to a node index in TablaPreferencias.
struct TEnlace {
  const char* Propiedad;
  int Nodo;
};

// The declared properties, each bound to its node.
constexpr TEnlace Enlaces[] = {
    {"PreguntarEliminar", npPreguntarEliminar},
    {"PreguntarNuevoCiclo", npPreguntarNuevoCiclo},
    {"PreguntarGuardarMecanismo", npPreguntarGuardarMecanismo},
    {"PreguntarSalir", npPreguntarSalir},
    {"MostrarSplash", npMostrarSplash},
    {"MostrarVersionWeb", npMostrarVersionWeb},
    {"MostrarDescripcion", npMostrarDescripcion},
    {"ManipulacionSnap", npManipulacionSnap},
    {"ManipulacionDistanciaMax", npManipulacionDistanciaMax},
    {"TiempoAnimacion", npTiempoAnimacion},
    {"TiempoAutoDesplazamiento", npTiempoAutoDesplazamiento},
    {"HabilitarAutoDesplazamiento", npHabilitarAutoDesplazamiento},
    {"MargenAutoDesplazamiento", npMargenAutoDesplazamiento},
    {"PasoAutoDesplazamiento", npPasoAutoDesplazamiento},
    {"TextoNuevoMecanismo", npTextoNuevoMecanismo},
    {"ColorFondo", npColorFondo},
    {"ColorSeleccion", npColorSeleccion},
    {"ColorRoto", npColorRoto},
    {"ColorCandidato", npColorCandidato},
};

// One reflection row per Enlace, with the accessor chosen by the node's table type. Each lambda
// captures the node index by value, so each row reads and writes its own slot. A node of any other
// type gets no row.
std::vector<TInfoPropiedad> Propiedades() {
  std::vector<TInfoPropiedad> filas;
  for (const TEnlace& e : Enlaces) {
    const int n = e.Nodo;
    switch (TablaPreferencias[static_cast<std::size_t>(n)].Tipo) {
      case tpBooleano:
        filas.push_back(PropiedadBooleana<TPreferencias>(
            e.Propiedad, [n](TPreferencias& P) { return P.GetBooleano(n); },
            [n](TPreferencias& P, bool V) { P.SetBooleano(n, V); }));
        break;
      case tpEntero:
        filas.push_back(PropiedadEntera<TPreferencias>(
            e.Propiedad, [n](TPreferencias& P) { return P.GetEntero(n); },
            [n](TPreferencias& P, int V) { P.SetEntero(n, V); }));
        break;
      case tpReal:
        filas.push_back(PropiedadReal<TPreferencias>(
            e.Propiedad, [n](TPreferencias& P) { return P.GetReal(n); },
            [n](TPreferencias& P, Real V) { P.SetReal(n, V); }));
        break;
      case tpTexto:
        filas.push_back(PropiedadTexto<TPreferencias>(
            e.Propiedad, [n](TPreferencias& P) { return P.GetTexto(n); },
            [n](TPreferencias& P, std::string V) { P.SetTexto(n, std::move(V)); }));
        break;
      default: break;
    }
  }
  return filas;
}

// Values that would index the palette out of bounds, or negative pixel
// distances: on loading they take the table default.
bool FueraDeRango(int Nodo, int Valor) {
  // For example, ColorFondo = 40 is out of range (the palette is 0..39). A value of -1 is out of
  // range only for nodes where EsPreferenciaNoNegativa holds; every other node accepts any int.
  switch (Nodo) {
    case npColorFondo:
    case npColorSeleccion:
    case npColorRoto:
    case npColorCandidato: return Valor < 0 || Valor >= NumeroColores;
    default: return EsPreferenciaNoNegativa(Nodo) && Valor < 0;
  }
}

// Splits a comma-separated list without trimming: "a, b" gives "a" and " b". An empty list adds
// nothing, "a," adds only "a", and "a,,b" adds an empty name between the two.
void AnadirNombres(const std::string& Lista, std::vector<std::string>& Nombres) {
  std::size_t inicio = 0;
  while (inicio < Lista.size()) {
    std::size_t coma = Lista.find(',', inicio);
    if (coma == std::string::npos) coma = Lista.size();
    Nombres.push_back(Lista.substr(inicio, coma - inicio));
    inicio = coma + 1;
  }
}

[[noreturn]] void TipoErroneo(int Nodo, const char* Tipo) {
  throw std::logic_error("TPreferencias: node " + std::to_string(Nodo) + " does not hold " + Tipo);
}

}  // namespace

const TInfoClase& TPreferencias::Clase() {
  // Built once, on the first call, with TComponent's class as the parent.
  static const TInfoClase info("TPreferencias", &TComponent::Clase(), Propiedades());
  return info;
}

// Sizing valores to every node before loading the defaults lets each slot take its node's kind,
// which SetValor then relies on.
TPreferencias::TPreferencias() : valores(NumeroNodosPreferencias) { CargarValoresPorDefecto(); }

const std::vector<std::string>& TPreferencias::PropiedadesExcluidas() {
  static const std::vector<std::string> nombres = {"Name", "Tag"};
  return nombres;
}

void TPreferencias::CargarValoresPorDefecto() {
  for (int i = 0; i < NumeroNodosPreferencias; ++i) {
    const TNodoPreferencia& n = TablaPreferencias[static_cast<std::size_t>(i)];
    TValorPreferencia& v = Slot(i);
    switch (n.Tipo) {
      case tpTexto: v = std::string(n.PorDefectoTexto); break;
      case tpEntero: v = n.PorDefectoEntero; break;
      case tpBooleano: v = n.PorDefectoBooleano; break;
      case tpReal: v = n.PorDefectoReal; break;
      // Category nodes stay empty.
      default: v = std::monostate{}; break;
    }
  }
}

TResultadoCargaPreferencias TPreferencias::Cargar() {
  TResultadoCargaPreferencias resultado;
  // The wrapper hides "Name" and "Tag" from the serializer. In tolerant mode, values that cannot
  // be converted are left as they were and their names are collected in NoConvertidas.
  TRTTIWrapper w(this);
  w.SetExcluidas(PropiedadesExcluidas());
  TInformeLectura informe;
  informe.Tolerante = true;
  resultado.FicheroLeido = SerializadorINI().LoadObjFromIniFile(&w, fichero, informe,
                                                                SeccionPreferencias);
  std::vector<std::string> claves;
  AnadirNombres(informe.NoConvertidas, claves);
  // Only integer nodes are range-checked, and only after the whole file is read. A rejected value
  // is replaced by the table default and its key is added to the list.
  for (const TEnlace& e : Enlaces) {
    if (TablaPreferencias[static_cast<std::size_t>(e.Nodo)].Tipo != tpEntero) continue;
    if (!FueraDeRango(e.Nodo, GetEntero(e.Nodo))) continue;
    SetEntero(e.Nodo, TablaPreferencias[static_cast<std::size_t>(e.Nodo)].PorDefectoEntero);
    claves.push_back(e.Propiedad);
  }
  // In key order (the properties are sorted by name).
  for (int i = 0; i < w.Count(); ++i) {
    // Each property is reported at most once, even when it is both unconvertible and out of range.
    // Names that match no property are dropped.
    const std::string& nombre = w.Propiedad(i).GetNombre();
    if (std::find(claves.begin(), claves.end(), nombre) != claves.end())
      resultado.ClavesNoValidas.push_back(nombre);
  }
  return resultado;
}

TResultadoGuardado TPreferencias::Guardar() {
  // Passes the object itself with the same exclusions, so the saved keys match the ones Cargar
  // reads.
  return SerializadorINI().SaveObjToIniFile(this, fichero, PropiedadesExcluidas(),
                                            SeccionPreferencias);
}

// Every accessor reaches the slots through this check, so a bad node index throws instead of
// indexing past valores.
TValorPreferencia& TPreferencias::Slot(int Nodo) {
  if (Nodo < 0 || Nodo >= NumeroNodosPreferencias)
    throw std::logic_error("TPreferencias: node " + std::to_string(Nodo) + " out of range");
  return valores[static_cast<std::size_t>(Nodo)];
}

const TValorPreferencia& TPreferencias::Slot(int Nodo) const {
  // Reuses the non-const range check; the slot is only read through the returned const reference.
  return const_cast<TPreferencias*>(this)->Slot(Nodo);
}

const TValorPreferencia& TPreferencias::GetValor(int Nodo) const { return Slot(Nodo); }

bool TPreferencias::GetBooleano(int Nodo) const {
  // get_if gives null when the slot holds another kind, for example GetBooleano on an integer
  // node.
  const bool* v = std::get_if<bool>(&Slot(Nodo));
  if (!v) TipoErroneo(Nodo, "a Boolean");
  return *v;
}

int TPreferencias::GetEntero(int Nodo) const {
  const int* v = std::get_if<int>(&Slot(Nodo));
  if (!v) TipoErroneo(Nodo, "an integer");
  return *v;
}

Real TPreferencias::GetReal(int Nodo) const {
  const Real* v = std::get_if<Real>(&Slot(Nodo));
  if (!v) TipoErroneo(Nodo, "a real");
  return *v;
}

const std::string& TPreferencias::GetTexto(int Nodo) const {
  const std::string* v = std::get_if<std::string>(&Slot(Nodo));
  if (!v) TipoErroneo(Nodo, "a text");
  return *v;
}

void TPreferencias::SetValor(int Nodo, TValorPreferencia Valor) {
  TValorPreferencia& v = Slot(Nodo);
  // Every slot holds its node's kind from the constructor on.
  if (v.index() != Valor.index()) TipoErroneo(Nodo, "a value of that kind");
  v = std::move(Valor);
}

// Unlike SetValor, these assign to the variant directly, so the slot takes the kind of the
// argument.
void TPreferencias::SetBooleano(int Nodo, bool Valor) { Slot(Nodo) = Valor; }
void TPreferencias::SetEntero(int Nodo, int Valor) { Slot(Nodo) = Valor; }
void TPreferencias::SetReal(int Nodo, Real Valor) { Slot(Nodo) = Valor; }
void TPreferencias::SetTexto(int Nodo, std::string Valor) { Slot(Nodo) = std::move(Valor); }

TPreferencias& Preferencias() {
  // Created with the table defaults on the first call and kept until the program exits.
  static const std::unique_ptr<TPreferencias> unica = std::make_unique<TPreferencias>();
  return *unica;
}

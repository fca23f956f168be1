/*
 * Implements the common base of the synthesis macros: it registers a macro and its active
 * functions into an optimisation problem, draws a new individual's input angles, builds the main
 * objective and the two sequence restrictions, walks a block's precision points, and answers the
 * option tree. Every tree call on a digit key goes through a length switch: one digit picks a
 * category, two pick an item and three a sub-item. The pair (c, i) is then folded by ClaveItem
 * into one number that each per-item method switches on. The block-related methods rely on
 * CrearObjetivoPrincipal having set Objetivo first, because both the restrictions and the
 * individual offsets read through it.
 */
#include "UnTMacroSintesis.h"

#include <algorithm>
#include <array>

#include "UnAleatorio.h"
#include "UnArbol.h"
#include "UnMatematicas.h"
#include "UnParametrosPizarra.h"
#include "UnTArbolMecanismo.h"
#include "UnTEntidadMotora.h"
#include "UnTGeneradorCiclo.h"
#include "UnTGestorBloques.h"

namespace {
using TMacro = TMacroSintesis;
using TGestion = TTipoGestionParametrizacionTemporal;
using THeuristico = TTipoHeuristicoParametrizacionTemporal;

// Used both for drawing initial angles and, under gestOptimizar, as the problem range of each
// temporal variable.
constexpr TRangoVariable RangoAngulo{0, DosPi};

// A key's digits: value = character code - code of "0".
int Digito(const std::string& Clave, std::size_t K) { return Clave[K] - '0'; }

// Sub-item counts of the two radio groups; they match the caption arrays and enumerators below.
// GetTituloSubItem and the others check S against them before casting S to the enum.
constexpr int NumeroGestiones = 3;
constexpr int NumeroHeuristicos = 4;

// The items the base answers, as one number c i; -1 for an address outside
// the digits, so that no two items are confused.
enum : int {
  // Example: category 2, item 1 is 21, the "Error" item.
  itemGestion = 10,
  itemInicializacion = 11,
  itemMultiPunto = 20,
  itemError = 21,
  itemSecuencia = 30,
  itemRotura = 31,
};
// The range check keeps out-of-range pairs from aliasing a real item. For example,
// GetTituloItem(1, 10) would otherwise fold to 20 and answer "Multi-Punto".
int ClaveItem(int C, int I) { return C >= 0 && C <= 9 && I >= 0 && I <= 9 ? C * 10 + I : -1; }
}  // namespace

const std::string TMacroSintesis::TituloSecuenciaAngulos = "Secuencia de Ángulos";
const std::string TMacroSintesis::TituloRotura = "Rotura";
const std::string TMacroSintesis::TextoNoAsignado = "- No Asignado -";

// Indexed by the enum's underlying value; std::array::at throws std::out_of_range for a value past
// the three captions.
const std::string& TituloGestionParametrizacionTemporal(TGestion T) {
  static const std::array<std::string, 3> titulos = {"Prefijada en Planteamiento", "Optimizar",
                                                     "Externa"};
  return titulos.at(static_cast<std::size_t>(T));
}

const std::string& TituloHeuristicoParametrizacionTemporal(THeuristico T) {
  static const std::array<std::string, 4> titulos = {"Ninguno", "Aleatorio",
                                                     "Aleatorio Ordenado", "Uniforme"};
  return titulos.at(static_cast<std::size_t>(T));
}

// Built once on first use. It publishes three properties to the persistence layer under
// TPersistent. The enumerated ones list their value names in enumerator order, so the position of
// each name is the stored value.
const TInfoClase& TMacroSintesis::Clase() {
  static const TInfoClase info(
      "TMacroSintesis", &TPersistent::Clase(),
      {
          PropiedadBooleana<TMacro>(
              "EvaluacionObjetivoMultiPunto",
              [](TMacro& M) { return M.EvaluacionObjetivoMultiPunto; },
              [](TMacro& M, bool V) { M.EvaluacionObjetivoMultiPunto = V; }),
          PropiedadEnumerada<TMacro>(
              "TipoGestionParametrizacionTemporal", "TTipoGestionParametrizacionTemporal",
              {"gestPrefijadaCurva", "gestOptimizar", "gestBloqueExterno"},
              [](TMacro& M) { return M.TipoGestionParametrizacionTemporal; },
              [](TMacro& M, TGestion V) { M.TipoGestionParametrizacionTemporal = V; }),
          PropiedadEnumerada<TMacro>(
              "TipoHeuristicoParametrizacionTemporal", "TTipoHeuristicoParametrizacionTemporal",
              {"paramTempNinguno", "paramTempAleatoria", "paramTempAleatoriaOrdenada",
               "paramTempUniforme"},
              [](TMacro& M) { return M.TipoHeuristicoParametrizacionTemporal; },
              [](TMacro& M, THeuristico V) { M.TipoHeuristicoParametrizacionTemporal = V; }),
      });
  return info;
}

// Static, so it can be asked without a macro; negative or too-large categories give an empty
// caption.
std::string TMacroSintesis::GetTituloCategoria(int C) {
  static const std::array<std::string, 4> titulos = {"Planteamiento", "Parámetrización",
                                                     "Objetivos", "Restricciones"};
  if (C < 0 || C >= static_cast<int>(titulos.size())) return {};
  return titulos[static_cast<std::size_t>(C)];
}

// Example: key "21" becomes GetTituloItem(2, 1), which is "Error"; the empty key gives the macro's
// own name.
std::string TMacroSintesis::GetTituloNodo(const std::string& Clave) const {
  switch (Clave.size()) {
    case 0: return GetNombre();
    case 1: return GetTituloCategoria(Digito(Clave, 0));
    case 2: return GetTituloItem(Digito(Clave, 0), Digito(Clave, 1));
    case 3: return GetTituloSubItem(Digito(Clave, 0), Digito(Clave, 1), Digito(Clave, 2));
    default: return {};
  }
}

// The macro and the categories carry no value text; only items and sub-items do.
std::string TMacroSintesis::GetTextoValorNodo(const std::string& Clave) const {
  switch (Clave.size()) {
    case 2: return GetTextoValorItem(Digito(Clave, 0), Digito(Clave, 1));
    case 3: return GetTextoValorSubItem(Digito(Clave, 0), Digito(Clave, 1), Digito(Clave, 2));
    default: return {};
  }
}

void TMacroSintesis::SetTextoValorNodo(const std::string& Clave, const std::string& Texto) {
  switch (Clave.size()) {
    case 2: SetTextoValorItem(Digito(Clave, 0), Digito(Clave, 1), Texto); break;
    // The subclass hook takes the sub-item after the text, unlike the getters, hence the reordered
    // arguments.
    case 3: SetTextoValorSubItem(Digito(Clave, 0), Digito(Clave, 1), Texto, Digito(Clave, 2)); break;
    default: break;
  }
}

int TMacroSintesis::GetTipoNodo(const std::string& Clave) const {
  switch (Clave.size()) {
    case 2: return GetTipoItem(Digito(Clave, 0), Digito(Clave, 1));
    case 3: return GetTipoSubItem(Digito(Clave, 0), Digito(Clave, 1), Digito(Clave, 2));
    default: return tnPlano;
  }
}

int TMacroSintesis::GetMarcaNodo(const std::string& Clave) const {
  switch (Clave.size()) {
    // The empty key is the macro's own check box, mirroring Activa.
    case 0: return Activa ? 1 : 0;
    case 2: return GetMarcaItem(Digito(Clave, 0), Digito(Clave, 1));
    case 3: return GetMarcaSubItem(Digito(Clave, 0), Digito(Clave, 1), Digito(Clave, 2));
    default: return 0;
  }
}

void TMacroSintesis::SetMarcaNodo(const std::string& Clave, int V) {
  switch (Clave.size()) {
    // Any nonzero mark activates the macro.
    case 0: Activa = V != 0; break;
    case 2: SetMarcaItem(Digito(Clave, 0), Digito(Clave, 1), V); break;
    case 3: SetMarcaSubItem(Digito(Clave, 0), Digito(Clave, 1), V, Digito(Clave, 2)); break;
    default: break;
  }
}

bool TMacroSintesis::EsNodoEditable(const std::string& Clave) const {
  switch (Clave.size()) {
    case 2: return EsItemEditable(Digito(Clave, 0), Digito(Clave, 1));
    case 3: return EsSubItemEditable(Digito(Clave, 0), Digito(Clave, 1), Digito(Clave, 2));
    default: return false;
  }
}

// Category 0 belongs to the subclass; categories 1 to 3 are sized from the base's fixed items and
// from the owned function lists.
int TMacroSintesis::GetNumeroItems(int C) const {
  switch (C) {
    case 0: return GetNumeroItemsPlanteamiento();
    case 1: return 2;
    case 2: return GetNumeroObjetivos() + 1;
    case 3: return GetNumeroRestricciones();
    default: return 0;
  }
}

// When a block already exists and the mode is not gestOptimizar, no block is opened, so the macro
// joins the last one and that block's evaluator drives it. Symbolic objectives and restrictions
// are found by dynamic_cast and take their own registration path; inactive ones are skipped.
void TMacroSintesis::Registrar(TProblemaOptimizacion& Problema) {
  TGestorBloques& Gestor = Problema.GetBloques();
  if (Gestor.GetNumeroBloques() == 0 ||
      TipoGestionParametrizacionTemporal == TGestion::gestOptimizar)
    Gestor.AbrirBloque([this](int B) { EvaluarBloque(B); }, this);
  Gestor.AgregarMacro(this);
  for (const auto& F : Objetivos) {
    if (!F->Activa) continue;
    if (auto* S = dynamic_cast<TFuncionRealSimbolica*>(F.get()))
      Problema.AgregarObjetivoSimbolico(S);
    else
      Problema.AgregarObjetivo(F.get());
  }
  for (const auto& F : Restricciones) {
    if (!F->Activa) continue;
    if (auto* S = dynamic_cast<TRestriccionSimbolicaReal*>(F.get()))
      Problema.AgregarRestriccionSimbolica(S);
    else
      Problema.AgregarRestriccion(F.get());
  }
}

// Values go to individual positions O + 0 .. O + N-1, and Escribir's at() throws past the
// individual. A is a random start position used by the unordered heuristics.
void TMacroSintesis::InicializarParametrosTemporales() {
  const int N = GetNumeroPuntos();
  const int O = Objetivo ? Objetivo->GetIndiceVariables() : 0;
  const int A = EnteroAleatorio(N);
  // Nothing to write without points: position a would lie past the block.
  if (N <= 0) return;
  std::vector<Real>& Individuo = IndividuoActual();
  const TProblemaOptimizacion& Problema = ProblemaOptimizacion();
  auto Escribir = [&](int Posicion, Real V) {
    Individuo.at(static_cast<std::size_t>(O + Posicion)) = V;
  };
  switch (TipoHeuristicoParametrizacionTemporal) {
    case THeuristico::paramTempAleatoria:
    case THeuristico::paramTempAleatoriaOrdenada: {
      // Emptied from the end, so that the block is kept for the next draw.
      for (int K = ValoresTemporales.GetNumero() - 1; K >= 0; --K) ValoresTemporales.Eliminar(K);
      // The list is unsorted by default, so Agregar appends and Ordenar then sorts ascending.
      for (int K = 0; K < N; ++K) ValoresTemporales.Agregar(Problema.ValorAleatorio(RangoAngulo));
      ValoresTemporales.Ordenar();
      const bool Ordenado =
          TipoHeuristicoParametrizacionTemporal == THeuristico::paramTempAleatoriaOrdenada;
      // Ordered: position K gets the K-th smallest. Unordered: the ascending run starts at A and
      // wraps. Example with N = 4 and A = 2: sorted v0..v3 go to positions 2, 3, 0, 1.
      for (int K = 0; K < N; ++K)
        Escribir(Ordenado ? K : (A + K) % N, static_cast<Real>(ValoresTemporales.GetValor(K)));
      break;
    }
    case THeuristico::paramTempNinguno:
    case THeuristico::paramTempUniforme: {
      const Real Primero = Problema.ValorAleatorio(RangoAngulo);
      Escribir(A, Primero);
      const bool Uniforme =
          TipoHeuristicoParametrizacionTemporal == THeuristico::paramTempUniforme;
      // Uniform splits 2π into N-1 gaps. Example with N = 3: G = π, position A+1 gets Primero +
      // r·π and A+2 gets Primero + π + r'·π. Values may exceed 2π because nothing wraps them.
      const Real G = N > 1 ? DosPi / (N - 1) : 0;
      for (int D = 2; D <= N; ++D) {
        // Only the chosen branch draws, so each heuristic consumes its own random stream.
        const Real V = Uniforme ? Primero + (D - 2) * G + RealAleatorio() * G
                                : Problema.ValorAleatorio(RangoAngulo);
        Escribir((A + D - 1) % N, V);
      }
      break;
    }
  }
}

// Kind 1 and any unlisted kind take the position range.
void TMacroSintesis::AsignarRangosVariables() {
  for (const auto& R : Variables) {
    switch (R->Tipo) {
      case 0: R->LimitesAuto = {0, 1}; break;
      case 2: R->LimitesAuto = GetRangoLongitud(); break;
      case 3: R->LimitesAuto = {0, 360}; break;
      default: R->LimitesAuto = GetRangoPosicion(); break;
    }
  }
}

// Only clears the records; a subclass override then collects its own.
void TMacroSintesis::RecogerVariables() { Variables.clear(); }

void TMacroSintesis::QuitarEntidad(const TEntidad* Entidad) {
  if (Entidad == nullptr) return;
  const TNodoArbol* Nodo = Entidad->GetNodo();
  // Drops every record on the entity's node, not just the first one.
  std::erase_if(Variables, [Nodo](const std::unique_ptr<TVariableSintesis>& R) {
    return R->Nodo == Nodo;
  });
}

void TMacroSintesis::LiberarVariables(TListaVariablesSintesis& Compartida) const {
  LiberarVariablesSintesis(Compartida, Variables);
}

// The lambda captures this; the macro owns F, so the function cannot outlive it. Objetivo stays
// valid after the move because the vector holds the heap object, not a copy.
TFuncionReal* TMacroSintesis::CrearObjetivoPrincipal(TFuncionAbstracta::TEvento Error) {
  auto F = std::make_unique<TFuncionReal>();
  F->OnEvaluar = std::move(Error);
  F->OnInicioEjecucion = [this](TFuncionAbstracta& Funcion) {
    if (TipoGestionParametrizacionTemporal == TGestion::gestOptimizar) {
      const int O = Funcion.GetIndiceVariables();
      // Problem variables O + 1 .. O + N receive [0, 2π] at each run start, so a changed point
      // count is picked up.
      for (int J = 1; J <= GetNumeroPuntos(); ++J)
        ProblemaOptimizacion().SetRangoVariable(O + J, RangoAngulo);
    }
    IniciarEjecucion();
  };
  Objetivo = F.get();
  AgregarObjetivo(std::move(F));
  return Objetivo;
}

// Needs Objetivo already created, since the angle sequence is based on it. Rotura reads
// Ensamblados through a pointer, so the vector must stay a member of the macro.
void TMacroSintesis::CrearRestriccionesSecuencia() {
  auto S = std::make_unique<TRestriccionSecuenciaParametrosTemporales>();
  S->SetFuncionBase(Objetivo);
  S->Modo = 1;
  SecuenciaAngulos = S.get();
  AgregarRestriccion(std::move(S));
  auto R = std::make_unique<TRestriccionSecuenciaBooleanos>();
  R->Datos = &Ensamblados;
  R->IndiceVariables = 0;
  R->Modo = 1;
  Rotura = R.get();
  AgregarRestriccion(std::move(R));
  DimensionarPuntos();
}

void TMacroSintesis::DimensionarPuntos() {
  // A negative point count becomes 0, giving empty flags and zero-length sequences.
  const int N = std::max(GetNumeroPuntos(), 0);
  Ensamblados.assign(static_cast<std::size_t>(N), true);
  if (SecuenciaAngulos) SecuenciaAngulos->Longitud = N;
  if (Rotura) Rotura->Longitud = N;
}

bool TMacroSintesis::PenalizarRotura(Real PerimetroObjetivo) const {
  // With no flags at all_of is true, so an empty set never penalises. Example: flags {true, false}
  // and perimeter 5 make Valor 500 and return true.
  if (std::all_of(Ensamblados.begin(), Ensamblados.end(), [](bool B) { return B; }))
    return false;
  if (Objetivo) Objetivo->Valor = 100 * PerimetroObjetivo;
  return true;
}

void TMacroSintesis::ConfigurarSecuenciaAngulos(const std::vector<Real>& ParametrosObjetivo,
                                                int Puntos, bool AbreSuBloque) {
  if (!SecuenciaAngulos) return;
  if (TipoGestionParametrizacionTemporal == TGestion::gestOptimizar) {
    SecuenciaAngulos->Datos = nullptr;
    SecuenciaAngulos->SetFuncionBase(Objetivo);
    SecuenciaAngulos->Longitud = Puntos;
    return;
  }
  SecuenciaAngulos->FuncionBase = nullptr;
  SecuenciaAngulos->Datos = &ParametrosObjetivo;
  SecuenciaAngulos->IndiceVariables = 0;
  // Example: 6 points but 4 target angles give length 4; a macro that only joins a block gets
  // length 0, so its restriction checks nothing.
  const int Fijos = std::min(Puntos, static_cast<int>(ParametrosObjetivo.size()));
  SecuenciaAngulos->Longitud = AbreSuBloque ? Fijos : 0;
}

bool TMacroSintesis::AbreBloque() const {
  const TGestorBloques& Gestor = GestorBloques();
  // Blocks are numbered from 1.
  for (int B = 1; B <= Gestor.GetNumeroBloques(); ++B)
    if (Gestor.GetEvaluador(B).Macro == this) return true;
  return false;
}

Real TMacroSintesis::ParametroIndividuo(int K) const {
  if (K < 0 || !Objetivo) return 0;
  const std::vector<Real>& Individuo = IndividuoActual();
  // The offset plus K is bounds-checked, so an individual shorter than the macro's parameters
  // reads 0 instead of throwing.
  const int P = Objetivo->GetIndiceVariables() + K;
  return P >= 0 && static_cast<std::size_t>(P) < Individuo.size()
             ? Individuo[static_cast<std::size_t>(P)]
             : 0;
}

// For N ≤ 0 the answer is 0.
int TMacroSintesis::PrimerAnguloMinimo(int N) const {
  int M = 0;
  Real Minimo = 0;
  for (int K = 0; K < N; ++K) {
    const Real V = NormalizarAngulo(GetParametroTemporal(K));
    // Strict < keeps the first of equal minima. Example: normalised angles {3, 1, 1} give 1.
    if (K == 0 || V < Minimo) {
      Minimo = V;
      M = K;
    }
  }
  return M;
}

void TMacroSintesis::RecorrerPuntos(int B, int N, int M, bool Completo, bool ConFuerzas,
                                    std::vector<Real>& Usados) {
  // Usados must hold at least N entries; otherwise nothing is moved or stored.
  if (N <= 0 || Usados.size() < static_cast<std::size_t>(N)) return;
  const int Posicion = PosicionActual();
  TEntidadMotora& Motor = EntidadMotora();
  // The hook is optional; without it the motor is positioned but the mechanism is not solved.
  const auto& Calcular = EnganchesGenerador().CalcularInstante;
  const TGestorBloques& Gestor = GestorBloques();
  const bool ConBloque = B >= 1 && B <= Gestor.GetNumeroBloques();
  for (int J = 0; J < N; ++J) {
    // Example with N = 4 and M = 2: steps J = 0..3 use the angles of points 2, 3, 0, 1.
    const Real T = GetParametroTemporal((M + J) % N);
    Usados[static_cast<std::size_t>(J)] = T;
    Motor.SetPosicion(Posicion, T);
    if (Calcular) Calcular(Posicion, Completo, ConFuerzas);
    if (!ConBloque) {
      GuardarPuntoGenerado(J);
      continue;
    }
    // Every macro sharing the block stores point J of the same mechanism state, including this one
    // if it is listed.
    for (TMacroSintesis* Macro : Gestor.GetMacrosBloque(B)) Macro->GuardarPuntoGenerado(J);
  }
}

void TMacroSintesis::RecolectarVariables(TEntidad* Entidad) {
  // The qualified call skips a subclass override, so here it only clears before collecting from
  // Entidad.
  TMacroSintesis::RecogerVariables();
  if (!Entidad || !Entidad->GetNodo()) return;
  ReiniciarRecoleccion(Entidad->GetNodo()->GetArbol());
  TListaEntidad Entidades;
  Entidad->Recolectar(Entidades);
  CrearVariablesSintesis(Entidades, Variables);
}

// --- The nodes every macro shows alike ---

std::string TMacroSintesis::EntreCorchetes(const std::string& Texto) {
  // Example: "Optimizar" shows as "[Optimizar]"; empty text stays empty.
  return Texto.empty() ? Texto : "[" + Texto + "]";
}

std::string TMacroSintesis::NombreAsignado(const TEntidad* Entidad) {
  return Entidad ? Entidad->GetNombre() : TextoNoAsignado;
}

// Only the three radio groups have sub-items; the "Error" count comes from the subclass (0 by
// default).
int TMacroSintesis::GetNumeroSubItems(int C, int I) const {
  switch (ClaveItem(C, I)) {
    case itemGestion: return NumeroGestiones;
    case itemInicializacion: return NumeroHeuristicos;
    case itemError: return GetNumeroTiposError();
    default: return 0;
  }
}

std::string TMacroSintesis::GetTituloItem(int C, int I) const {
  switch (ClaveItem(C, I)) {
    case itemGestion: return "Gestión";
    case itemInicializacion: return "Tipo de Inicialización";
    case itemMultiPunto: return "Multi-Punto";
    case itemError: return "Error";
    case itemSecuencia: return TituloSecuenciaAngulos;
    case itemRotura: return TituloRotura;
    default: return {};
  }
}

std::string TMacroSintesis::GetTituloSubItem(int C, int I, int S) const {
  // The range check keeps the enum casts below within the enumerators.
  if (S < 0 || S >= GetNumeroSubItems(C, I)) return {};
  switch (ClaveItem(C, I)) {
    case itemGestion: return TituloGestionParametrizacionTemporal(static_cast<TGestion>(S));
    case itemInicializacion:
      return TituloHeuristicoParametrizacionTemporal(static_cast<THeuristico>(S));
    case itemError: return GetTituloTipoError(S);
    default: return {};
  }
}

// The three toggles are check boxes; "Gestión", "Tipo de Inicialización" and "Error" are plain
// parents of radio sub-items.
int TMacroSintesis::GetTipoItem(int C, int I) const {
  switch (ClaveItem(C, I)) {
    case itemMultiPunto:
    case itemSecuencia:
    case itemRotura: return tnCasilla;
    default: return tnPlano;
  }
}

int TMacroSintesis::GetTipoSubItem(int C, int I, int S) const {
  if (S < 0 || S >= GetNumeroSubItems(C, I)) return tnPlano;
  switch (ClaveItem(C, I)) {
    case itemGestion:
    case itemInicializacion:
    case itemError: return tnRadio;
    default: return tnPlano;
  }
}

// Shows the current choice of each radio group as its bracketed caption.
std::string TMacroSintesis::GetTextoValorItem(int C, int I) const {
  switch (ClaveItem(C, I)) {
    case itemGestion:
      return EntreCorchetes(TituloGestionParametrizacionTemporal(TipoGestionParametrizacionTemporal));
    case itemInicializacion:
      return EntreCorchetes(
          TituloHeuristicoParametrizacionTemporal(TipoHeuristicoParametrizacionTemporal));
    case itemError: return EntreCorchetes(GetTituloTipoError(GetTipoErrorElegido()));
    default: return {};
  }
}

std::string TMacroSintesis::GetTextoValorSubItem(int, int, int) const { return {}; }

int TMacroSintesis::GetMarcaItem(int C, int I) const {
  switch (ClaveItem(C, I)) {
    case itemMultiPunto: return EvaluacionObjetivoMultiPunto ? 1 : 0;
    // Before CrearRestriccionesSecuencia the restriction pointers are null and read as unchecked.
    case itemSecuencia: return SecuenciaAngulos && SecuenciaAngulos->Activa ? 1 : 0;
    case itemRotura: return Rotura && Rotura->Activa ? 1 : 0;
    default: return 0;
  }
}

int TMacroSintesis::GetMarcaSubItem(int C, int I, int S) const {
  if (S < 0 || S >= GetNumeroSubItems(C, I)) return 0;
  switch (ClaveItem(C, I)) {
    case itemGestion: return S == static_cast<int>(TipoGestionParametrizacionTemporal) ? 1 : 0;
    case itemInicializacion:
      return S == static_cast<int>(TipoHeuristicoParametrizacionTemporal) ? 1 : 0;
    case itemError: return S == GetTipoErrorElegido() ? 1 : 0;
    default: return 0;
  }
}

void TMacroSintesis::SetMarcaItem(int C, int I, int V) {
  // Any nonzero V checks; the editability test is repeated here so a direct call obeys it too.
  if (!EsItemEditable(C, I)) return;
  switch (ClaveItem(C, I)) {
    case itemMultiPunto: EvaluacionObjetivoMultiPunto = V != 0; break;
    case itemSecuencia:
      if (SecuenciaAngulos) SecuenciaAngulos->Activa = V != 0;
      break;
    case itemRotura:
      if (Rotura) Rotura->Activa = V != 0;
      break;
    default: break;
  }
}

void TMacroSintesis::SetMarcaSubItem(int C, int I, int V, int S) {
  // A radio is set only by checking one; an uncheck (V == 0) never clears the current choice.
  if (V == 0 || !EsSubItemEditable(C, I, S)) return;
  switch (ClaveItem(C, I)) {
    case itemGestion:
      TipoGestionParametrizacionTemporal = static_cast<TGestion>(S);
      // The count of temporal parameters follows the mode.
      Preparar();
      break;
    case itemInicializacion:
      // Only affects the next call of InicializarParametrosTemporales.
      TipoHeuristicoParametrizacionTemporal = static_cast<THeuristico>(S);
      break;
    case itemError: ElegirTipoError(S); break;
    default: break;
  }
}

bool TMacroSintesis::EsItemEditable(int C, int I) const {
  switch (ClaveItem(C, I)) {
    case itemMultiPunto:
    case itemSecuencia:
    case itemRotura: return true;
    default: return false;
  }
}

// Out-of-range S is refused before the subclass is asked about an "Error" choice.
bool TMacroSintesis::EsSubItemEditable(int C, int I, int S) const {
  if (S < 0 || S >= GetNumeroSubItems(C, I)) return false;
  switch (ClaveItem(C, I)) {
    case itemGestion:
    case itemInicializacion: return true;
    case itemError: return EsTipoErrorElegible(S);
    default: return false;
  }
}

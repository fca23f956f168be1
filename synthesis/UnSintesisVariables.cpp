/*
 * Keeps the single shared list of synthesis design variables, merged from the offers each macro
 * collects, with reference counts and automatic limits. Each record reaches its entity through a
 * tree node, and values are read and written through that entity by 1-based index. The problem's
 * ranges and the current individual are applied in list order. The limits are saved to a data file
 * with one section per variable; reading checks every value into a separate vector before
 * TomarLimites commits them.
 */
#include "UnSintesisVariables.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>

#include "UnAuxiliar.h"
#include "UnConstantes.h"
#include "UnErrores.h"
#include "UnTArbolMecanismo.h"
#include "UnTEntidad.h"
#include "UnTFicheroDatos.h"
#include "UnTMacroSintesis.h"
#include "UnTProblemaOptimizacion.h"

// The text TomarLimites throws when the counts differ.
const std::string TSintesisVariables::MensajeNumeroVariablesDiferente =
    "Número de Variables de Síntesis diferente";

namespace {

// A record without a node has no entity, and the accessors below then fall back.
TEntidad* EntidadDe(const TVariableSintesis& R) {
  return R.Nodo ? R.Nodo->GetDatos() : nullptr;
}

std::string NombreSeccion(int I) {
  return "Variable" + EnteroATextoConCeros(I, 3);
}

// The keys of a section, in the order they are written.
constexpr const char* ClavesBooleanas[] = {"Sintetizable", "Auto"};
// These orders match the pointer arrays in LeerLimites; change both together.
constexpr const char* ClavesReales[] = {"ValorFijo", "LimAutoMin", "LimAutoMax", "LimManualMin",
                                        "LimManualMax"};

// "Si" or "No", as the data files write a Boolean.
bool BooleanoCompleto(const std::string& Texto) {
  // Any other text, including an empty one, fails the read.
  return Texto == TextoDeBooleano(true) || Texto == TextoDeBooleano(false);
}

}  // namespace

void TSintesisVariables::Recoger(const std::vector<TMacroSintesis*>& Macros) {
  for (TMacroSintesis* M : Macros) {
    // Every macro gathers and ranges its offers before the merge sees any of them.
    M->RecogerVariables();
    M->AsignarRangosVariables();
  }
  Fusionar(Macros);
}

void TSintesisVariables::Fusionar(const std::vector<TMacroSintesis*>& Macros) {
  // Counts and automatic limits are made again from the offers, so that a
  // merge repeated after every run or change never inflates them.
  constexpr TRangoVariable Vacio{std::numeric_limits<Real>::infinity(),
                                 -std::numeric_limits<Real>::infinity()};
  // Vacio has Min = +inf and Max = -inf, so the first offer's limits replace it. Offers [1, 3] and
  // [0, 2] give [0, 3].
  for (const auto& R : Variables) {
    R->Referencias = 0;
    R->LimitesAuto = Vacio;
  }
  for (const TMacroSintesis* M : Macros)
    for (const auto& Oferta : M->Variables) {
      int I;
      if (!BuscarVariableSintesis(Variables, *Oferta, I)) {
        // A new record copies the offer and takes its fixed value from the entity's current value.
        auto Nuevo = std::make_unique<TVariableSintesis>(*Oferta);
        Nuevo->Referencias = 0;
        Nuevo->LimitesAuto = Vacio;
        if (const TEntidad* E = EntidadDe(*Nuevo))
          Nuevo->ValorFijo = E->GetValorVariable(Nuevo->Indice);
        Variables.push_back(std::move(Nuevo));
      }
      TVariableSintesis& S = *Variables[static_cast<std::size_t>(I)];
      // A record offered by two macros ends with a count of 2.
      ++S.Referencias;
      S.LimitesAuto.Min = std::min(S.LimitesAuto.Min, Oferta->LimitesAuto.Min);
      S.LimitesAuto.Max = std::max(S.LimitesAuto.Max, Oferta->LimitesAuto.Max);
    }
  // Records no macro offered this time are removed. Survivors keep their Sintetizable, Auto, fixed
  // value and manual limits, because only the counts and automatic limits were reset.
  std::erase_if(Variables,
                [](const std::unique_ptr<TVariableSintesis>& R) { return R->Referencias <= 0; });
}

bool TSintesisVariables::QuitarEntidad(const TEntidad* Entidad) {
  if (Entidad == nullptr) return false;
  const TNodoArbol* Nodo = Entidad->GetNodo();
  // Matches records by the entity's tree node and reports whether any was removed.
  return std::erase_if(Variables, [Nodo](const std::unique_ptr<TVariableSintesis>& R) {
           return R->Nodo == Nodo;
         }) > 0;
}

TVariableSintesis& TSintesisVariables::Registro(int I) const {
  // Throws for any index outside 1..count, so every accessor below throws as well.
  if (I < 1 || I > GetNumeroVariables())
    throw std::out_of_range("variable de síntesis " + std::to_string(I));
  return *Variables[static_cast<std::size_t>(I - 1)];
}

void TSintesisVariables::EstablecerRangos() const {
  TProblemaOptimizacion& P = ProblemaOptimizacion();
  for (int I = 1; I <= GetNumeroVariables(); ++I) {
    const TVariableSintesis& R = Registro(I);
    if (R.Sintetizable)
      P.SetRangoVariable(I, R.Auto ? R.LimitesAuto : R.LimitesManuales);
    else
      P.SetRangoVariable(I, {R.ValorFijo, R.ValorFijo});
  }
}

void TSintesisVariables::AplicarIndividuo() const {
  const std::vector<Real>& X = IndividuoActual();
  // X[i] goes to record i; surplus entries on either side are ignored.
  const std::size_t N = std::min(X.size(), Variables.size());
  for (std::size_t I = 0; I < N; ++I) {
    const TVariableSintesis& R = *Variables[I];
    if (TEntidad* E = EntidadDe(R)) E->SetValorVariable(R.Indice, X[I]);
  }
}

void TSintesisVariables::SetValor(int I, Real Valor) const {
  const TVariableSintesis& R = Registro(I);
  if (TEntidad* E = EntidadDe(R)) E->SetValorVariable(R.Indice, Valor);
}

Real TSintesisVariables::GetValor(int I) const {
  const TVariableSintesis& R = Registro(I);
  const TEntidad* E = EntidadDe(R);
  // Reads 0 when the record has no entity.
  return E ? E->GetValorVariable(R.Indice) : 0;
}

std::string TSintesisVariables::GetNombre(int I) const {
  const TVariableSintesis& R = Registro(I);
  const TEntidad* E = EntidadDe(R);
  return E ? E->GetNombreVariable(R.Indice) : std::string();
}

int TSintesisVariables::GetTipo(int I) const {
  const TVariableSintesis& R = Registro(I);
  const TEntidad* E = EntidadDe(R);
  // Falls back to the record's own type when there is no entity.
  return E ? E->GetTipoVariable(R.Indice) : R.Tipo;
}

TEntidad* TSintesisVariables::GetEntidad(int I) const {
  return EntidadDe(Registro(I));
}

void TSintesisVariables::RestablecerLimitesManuales() {
  // Manual limits go back to their per-type defaults.
  for (const auto& R : Variables) R->LimitesManuales = LimitesManualesPorTipo(R->Tipo);
}

TResultadoGuardado TSintesisVariables::GuardarLimites(const std::string& NombreFichero) const {
  // Written fresh: surplus sections of an older file would make the next
  // reading report another count.
  TFicheroDatos D{std::string()};
  try {
    for (int I = 1; I <= GetNumeroVariables(); ++I) {
      const TVariableSintesis& R = Registro(I);
      D.AgregarSeccion(NombreSeccion(I));
      D.EscribirBooleano("Sintetizable", R.Sintetizable);
      D.EscribirBooleano("Auto", R.Auto);
      D.EscribirReal("ValorFijo", R.ValorFijo);
      D.EscribirReal("LimAutoMin", R.LimitesAuto.Min);
      D.EscribirReal("LimAutoMax", R.LimitesAuto.Max);
      D.EscribirReal("LimManualMin", R.LimitesManuales.Min);
      D.EscribirReal("LimManualMax", R.LimitesManuales.Max);
    }
  } catch (const EErrorConversion& E) {
    // Automatic limits never filled by a macro are infinite.
    TResultadoGuardado Fallo;
    Fallo.Motivo = E.what();
    return Fallo;
  }
  // The file is saved only when every section was written.
  return D.FicheroIni().GuardarComo(NombreFichero);
}

std::optional<TSintesisVariables::TFalloLimites> TSintesisVariables::LeerLimites(
    const std::string& NombreFichero, int N, std::vector<TLimitesLeidos>& Leidos) {
  using TTipo = TFalloLimites::TTipo;
  TFicheroDatos D(NombreFichero);
  // The section count must equal N before any value is read.
  if (D.FicheroIni().NumeroSecciones() != N)
    return TFalloLimites{TTipo::NumeroSecciones, {}, {}};
  std::vector<TLimitesLeidos> L(static_cast<std::size_t>(N));
  for (int I = 0; I < N; ++I) {
    TLimitesLeidos& R = L[static_cast<std::size_t>(I)];
    D.SeleccionarSeccionIndice(I);
    bool* const Booleanos[] = {&R.Sintetizable, &R.Auto};
    for (std::size_t K = 0; K < std::size(ClavesBooleanas); ++K) {
      const std::string Texto = D.LeerValor(ClavesBooleanas[K]);
      if (!BooleanoCompleto(Texto))
        return TFalloLimites{TTipo::Valor, D.SeccionActual(), ClavesBooleanas[K]};
      *Booleanos[K] = Texto == TextoDeBooleano(true);
    }
    Real* const Reales[] = {&R.ValorFijo, &R.LimitesAuto.Min, &R.LimitesAuto.Max,
                            &R.LimitesManuales.Min, &R.LimitesManuales.Max};
    // Each value as the window's cells read a typed one, but for the decimal
    // comma of a file written on Windows, which the data files read as a point.
    for (std::size_t K = 0; K < std::size(ClavesReales); ++K) {
      std::string Texto = D.LeerValor(ClavesReales[K]);
      // "1,5" is read as "1.5".
      std::replace(Texto.begin(), Texto.end(), ',', '.');
      if (!LeerValorEditado(Texto, false, *Reales[K]))
        return TFalloLimites{TTipo::Valor, D.SeccionActual(), ClavesReales[K]};
    }
  }
  // Leidos is replaced only when every section has been read; on any failure it is left as it was.
  Leidos = std::move(L);
  return std::nullopt;
}

void TSintesisVariables::TomarLimites(const std::vector<TLimitesLeidos>& Leidos) {
  // A count mismatch throws before any record changes.
  if (static_cast<int>(Leidos.size()) != GetNumeroVariables())
    throw std::invalid_argument(MensajeNumeroVariablesDiferente);
  for (std::size_t I = 0; I < Leidos.size(); ++I) {
    TVariableSintesis& R = *Variables[I];
    const TLimitesLeidos& L = Leidos[I];
    R.Sintetizable = L.Sintetizable;
    R.Auto = L.Auto;
    R.ValorFijo = L.ValorFijo;
    R.LimitesAuto = L.LimitesAuto;
    R.LimitesManuales = L.LimitesManuales;
  }
}

TSintesisVariables& SintesisVariables() {
  static TSintesisVariables Instancia;
  return Instancia;
}

void ReiniciarSintesisVariables() {
  SintesisVariables().Reiniciar();
}

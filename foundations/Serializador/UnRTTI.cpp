/*
 * Gives text and number access to an object's properties through their TInfoPropiedad descriptors.
 * A TRTTIProperty pairs one descriptor with an object and sends every read and write through the
 * descriptor's Leer and Escribir callbacks, converting the variant value to integers, reals, text
 * or object pointers according to the property's kind. TRTTIWrapper selects a class's properties
 * by kind and exclusion list, sorts them by name ignoring case, and creates each TRTTIProperty
 * only when first asked for, keeping it in its list. The free functions build a throwaway wrapper
 * per call, and component references travel as names resolved by one process-wide, replaceable
 * resolver.
 */
#include "UnRTTI.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "UnAuxiliar.h"
#include "UnCodificacion.h"
#include "UnErrores.h"

namespace {

const char* const SinInstancia =
    "This method cannot be called without an object instance.  Construct the RTTI object by "
    "passing an object instance to the constructor.";

// Sets count as ordinal: their value travels as a bit mask in an int64, which is how the text
// conversions reach them through GetAsInteger and SetAsInteger.
bool EsOrdinal(TTypeKind T) {
  return T == TTypeKind::tkInteger || T == TTypeKind::tkChar || T == TTypeKind::tkEnumeration ||
         T == TTypeKind::tkSet || T == TTypeKind::tkInt64 || T == TTypeKind::tkWChar;
}

// Every byte up to and including the space counts as blank, so tabs and line ends are trimmed too;
// an all-blank view becomes empty.
std::string_view Recortar(std::string_view S) {
  std::size_t i = 0, j = S.size();
  while (i < j && static_cast<unsigned char>(S[i]) <= ' ') ++i;
  while (j > i && static_cast<unsigned char>(S[j - 1]) <= ' ') --j;
  return S.substr(i, j - i);
}

// A whole decimal integer with an optional sign.
bool TextoAEntero(std::string_view Texto, std::int64_t& Valor) {
  // std::from_chars accepts a leading minus but not a plus, so one plus is stripped and a second
  // one, as in "++5", is rejected. The whole text must be consumed: "12a" fails, and so does a
  // value beyond int64, through the range error.
  if (!Texto.empty() && Texto.front() == '+') Texto.remove_prefix(1);
  if (Texto.empty() || Texto.front() == '+') return false;
  const auto r = std::from_chars(Texto.data(), Texto.data() + Texto.size(), Valor);
  return r.ec == std::errc() && r.ptr == Texto.data() + Texto.size();
}

// Range of the ordinal kinds that hold plain numbers.
bool EnRango(TTypeKind Tipo, std::int64_t V) {
  // tkInteger holds int32, tkChar 0..255 and tkWChar 0..65535; every other kind, tkInt64 included,
  // is bounded only by the int64 parse.
  switch (Tipo) {
    case TTypeKind::tkInteger:
      return V >= std::numeric_limits<std::int32_t>::min() &&
             V <= std::numeric_limits<std::int32_t>::max();
    case TTypeKind::tkChar: return V >= 0 && V <= 255;
    case TTypeKind::tkWChar: return V >= 0 && V <= 65535;
    default: return true;
  }
}

std::string Entrecomillado(std::string_view Texto) { return "'" + std::string(Texto) + "'"; }

[[noreturn]] void ValorNoValido(std::string_view Texto, const TInfoPropiedad& P) {
  throw EErrorConversion(Entrecomillado(Texto) + " no es un valor válido de la propiedad " +
                         P.Nombre);
}

// Linear and case-insensitive. The first matching name wins and its position is the ordinal; the
// result is -1 when no name matches.
int OrdinalDeNombre(const TInfoPropiedad& P, std::string_view Nombre) {
  for (std::size_t i = 0; i < P.NombresValores.size(); ++i)
    if (IgualesSinMayusculas(P.NombresValores[i], Nombre)) return static_cast<int>(i);
  return -1;
}

std::string TextoConjunto(const TInfoPropiedad& P, std::uint64_t Mascara) {
  std::string t = "[";
  // Bit i stands for the i-th name. With names A, B and C, the mask 5 (bits 0 and 2) gives "[A,C]"
  // and 0 gives "[]"; set bits beyond the names or beyond 64 are not shown.
  for (std::size_t i = 0; i < P.NombresValores.size() && i < 64; ++i)
    if (Mascara & (std::uint64_t{1} << i)) {
      if (t.size() > 1) t += ',';
      t += P.NombresValores[i];
    }
  return t + "]";
}

std::uint64_t ConjuntoDeTexto(const TInfoPropiedad& P, std::string_view Texto) {
  std::string_view t = Recortar(Texto);
  // Brackets are optional, but an opening one needs a closing one. With names A, B and C, both "[
  // A , C ]" and "A,C" give 5, since each element is trimmed.
  if (!t.empty() && t.front() == '[') {
    if (t.back() != ']') ValorNoValido(Texto, P);
    t = Recortar(t.substr(1, t.size() - 2));
  }
  std::uint64_t mascara = 0;
  // Empty text and "[]" both mean the empty set.
  if (t.empty()) return mascara;
  for (;;) {
    const std::size_t coma = t.find(',');
    const std::string_view elemento = Recortar(t.substr(0, coma));
    const int i = OrdinalDeNombre(P, elemento);
    // An unknown element, or one whose ordinal would not fit the 64-bit mask, raises
    // EErrorConversion quoting that element alone.
    if (i < 0 || i >= 64) ValorNoValido(elemento, P);
    mascara |= std::uint64_t{1} << i;
    if (coma == std::string_view::npos) break;
    t.remove_prefix(coma + 1);
  }
  return mascara;
}

bool EsReferenciaComponente(const TInfoPropiedad& P) {
  // The declared class descriptor is compared by address with TComponent's, so only a property
  // declared with exactly that descriptor reads and writes as a component name.
  return P.Tipo == TTypeKind::tkClass && P.ClaseDeclarada == &TComponent::Clase();
}

// The platform's text order: letters compared in upper case, other bytes as they are.
bool MenorSinMayusculas(const std::string& A, const std::string& B) {
  // Folds ASCII letters only: "abc" sorts before "ABD", and a name sorts before any longer name it
  // begins.
  auto mayuscula = [](unsigned char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
  return std::lexicographical_compare(
      A.begin(), A.end(), B.begin(), B.end(), [&](char x, char y) {
        return mayuscula(static_cast<unsigned char>(x)) < mayuscula(static_cast<unsigned char>(y));
      });
}

TResolutorComponentes& Resolutor() {
  // Created on first use and empty until InstalarResolutorComponentes assigns one.
  static TResolutorComponentes r;
  return r;
}

}  // namespace

// --- TRTTIProperty ---

TPersistent& TRTTIProperty::Instancia() const {
  // A wrapper built from a class alone passes a null object, so every read and write through it
  // stops here.
  if (!objeto) throw std::logic_error(SinInstancia);
  return *objeto;
}

TValorPropiedad TRTTIProperty::Leer() const {
  TPersistent& o = Instancia();
  // The instance check runs first, so a property without an object fails with SinInstancia even
  // when it also has no reader.
  if (!info->Leer) throw std::logic_error("Property " + info->Nombre + " cannot be read");
  return info->Leer(o);
}

void TRTTIProperty::Escribir(const TValorPropiedad& Valor) {
  TPersistent& o = Instancia();
  // SoloLectura rejects the write even when a writer callback exists.
  if (info->SoloLectura || !info->Escribir)
    throw std::logic_error("Property " + info->Nombre + " is read-only");
  info->Escribir(o, Valor);
}

const TInfoClase& TRTTIProperty::GetPropClassType() const {
  if (info->Tipo != TTypeKind::tkClass || !info->ClaseDeclarada)
    throw std::logic_error("PropClassType property is only valid for tkClass properties");
  return *info->ClaseDeclarada;
}

std::int64_t TRTTIProperty::GetAsInteger() const {
  if (!EsOrdinal(info->Tipo))
    throw std::logic_error("Property " + info->Nombre + " is not an ordinal property");
  // std::get throws std::bad_variant_access if the reader returns an alternative other than int64.
  return std::get<std::int64_t>(Leer());
}

void TRTTIProperty::SetAsInteger(std::int64_t Valor) {
  if (!EsOrdinal(info->Tipo))
    throw std::logic_error("Property " + info->Nombre + " is not an ordinal property");
  Escribir(Valor);
}

Real TRTTIProperty::GetAsReal() const {
  if (info->Tipo == TTypeKind::tkFloat) return std::get<Real>(Leer());
  // Non-float kinds go through GetAsInteger, so an ordinal 3 reads as 3.0 and any other kind
  // raises std::logic_error there. SetAsReal accepts tkFloat only.
  return static_cast<Real>(GetAsInteger());
}

void TRTTIProperty::SetAsReal(Real Valor) {
  if (info->Tipo != TTypeKind::tkFloat)
    throw std::logic_error("Property " + info->Nombre + " is not a real property");
  Escribir(Valor);
}

std::string TRTTIProperty::GetAsTexto() const {
  switch (info->Tipo) {
    case TTypeKind::tkEnumeration: {
      const std::int64_t v = GetAsInteger();
      // An ordinal without a name, such as 5 with three names, raises instead of indexing past the
      // list.
      if (v < 0 || v >= static_cast<std::int64_t>(info->NombresValores.size()))
        throw std::logic_error("Property " + info->Nombre + " holds the ordinal " +
                               std::to_string(v) + ", which has no name");
      return info->NombresValores[static_cast<std::size_t>(v)];
    }
    case TTypeKind::tkSet: return TextoConjunto(*info, static_cast<std::uint64_t>(GetAsInteger()));
    case TTypeKind::tkFloat: return RealATexto(MaxInt, GetAsReal());
    case TTypeKind::tkString: return std::get<std::string>(Leer());
    case TTypeKind::tkClass:
      // Among class properties, only component references have a text form: the component's name,
      // or an empty string when the reference is null or not a TComponent.
      if (EsReferenciaComponente(*info)) {
        const TComponent* c = GetAsComponente();
        return c ? c->GetName() : std::string();
      }
      break;
    default:
      // Remaining ordinals print as decimals, so a tkChar holding 'A' reads as "65".
      if (EsOrdinal(info->Tipo)) return std::to_string(GetAsInteger());
      break;
  }
  throw std::logic_error("Property " + info->Nombre + " cannot be read as text");
}

void TRTTIProperty::SetAsTexto(const std::string& Texto) {
  switch (info->Tipo) {
    case TTypeKind::tkEnumeration: {
      // The name is trimmed and matched ignoring case; SetAsInteger still applies the ordinal and
      // read-only checks.
      const int i = OrdinalDeNombre(*info, Recortar(Texto));
      if (i < 0) ValorNoValido(Texto, *info);
      SetAsInteger(i);
      return;
    }
    case TTypeKind::tkSet:
      SetAsInteger(static_cast<std::int64_t>(ConjuntoDeTexto(*info, Texto)));
      return;
    case TTypeKind::tkFloat: {
      Real v = 0;
      // TextoAReal receives the trimmed text, but the error quotes the text as given.
      if (!TextoAReal(Recortar(Texto), v)) ValorNoValido(Texto, *info);
      SetAsReal(v);
      return;
    }
    // Strings are written as given, blanks included; only the other kinds trim.
    case TTypeKind::tkString: Escribir(Texto); return;
    case TTypeKind::tkClass:
      if (EsReferenciaComponente(*info)) {
        // The trimmed name goes to the installed resolver. An empty name, or no resolver, yields
        // null, which is written and clears the reference rather than failing.
        SetAsComponente(BuscarComponente(std::string(Recortar(Texto))));
        return;
      }
      break;
    default:
      if (EsOrdinal(info->Tipo)) {
        std::int64_t v = 0;
        // Both the parse and the range are checked before writing: "300" for a tkChar or
        // "2147483648" for a tkInteger raises EErrorConversion.
        if (!TextoAEntero(Recortar(Texto), v) || !EnRango(info->Tipo, v))
          ValorNoValido(Texto, *info);
        SetAsInteger(v);
        return;
      }
      break;
  }
  throw std::logic_error("Property " + info->Nombre + " cannot be written as text");
}

TPersistent* TRTTIProperty::GetAsObjeto() const {
  if (info->Tipo != TTypeKind::tkClass)
    throw std::logic_error("Property " + info->Nombre + " is not an object property");
  return std::get<TPersistent*>(Leer());
}

void TRTTIProperty::SetAsObjeto(TPersistent* Valor) {
  if (info->Tipo != TTypeKind::tkClass)
    throw std::logic_error("Property " + info->Nombre + " is not an object property");
  Escribir(Valor);
}

TComponent* TRTTIProperty::GetAsComponente() const {
  // A null object, or one that is not a TComponent, gives null.
  return dynamic_cast<TComponent*>(GetAsObjeto());
}

void TRTTIProperty::SetAsComponente(TComponent* Valor) { SetAsObjeto(Valor); }

// --- TRTTIPropertyList ---

TRTTIProperty& TRTTIPropertyList::Add(std::unique_ptr<TRTTIProperty> Propiedad) {
  // The list holds each property through unique_ptr, so the returned reference stays valid as the
  // vector grows; TRTTIWrapper caches it as a raw pointer on that basis.
  items.push_back(std::move(Propiedad));
  return *items.back();
}

// --- TRTTIWrapper ---

TRTTIWrapper::TRTTIWrapper(TPersistent* Objeto, TTypeKinds Tipos)
    : objeto(Objeto), clase(Objeto ? &Objeto->GetClase() : &TPersistent::Clase()), tipos(Tipos) {
  Reconstruir();
}

TRTTIWrapper::TRTTIWrapper(const TInfoClase& Clase, TTypeKinds Tipos)
    : objeto(nullptr), clase(&Clase), tipos(Tipos) {
  Reconstruir();
}

void TRTTIWrapper::SetTipos(TTypeKinds Tipos) {
  tipos = Tipos;
  Reconstruir();
}

void TRTTIWrapper::SetExcluidas(const std::vector<std::string>& Nombres) {
  excluidas.clear();
  // Names are folded once here, so Reconstruir compares folded forms on both sides.
  for (const std::string& n : Nombres) excluidas.push_back(PlegarMayusculas(n));
  Reconstruir();
}

void TRTTIWrapper::AnadirExcluida(const std::string& Nombre) {
  excluidas.push_back(PlegarMayusculas(Nombre));
  Reconstruir();
}

void TRTTIWrapper::Reconstruir() {
  // Every change of kinds or exclusions rebuilds from scratch: the list is cleared and the cache
  // reset to empty slots, so Propiedad creates fresh objects afterwards.
  lista.Clear();
  visibles.clear();
  for (const TInfoPropiedad* p : clase->GetPropiedades()) {
    // An empty kind set admits every kind.
    if (!tipos.Vacio() && !tipos.Contiene(p->Tipo)) continue;
    if (std::find(excluidas.begin(), excluidas.end(), PlegarMayusculas(p->Nombre)) !=
        excluidas.end())
      continue;
    visibles.push_back(p);
  }
  // stable_sort keeps declaration order among names that are equal ignoring case, so indices stay
  // the same across rebuilds with the same settings.
  std::stable_sort(visibles.begin(), visibles.end(),
                   [](const TInfoPropiedad* a, const TInfoPropiedad* b) {
                     return MenorSinMayusculas(a->Nombre, b->Nombre);
                   });
  // One null slot per visible property; each object is created on first access.
  creadas.assign(visibles.size(), nullptr);
}

TRTTIProperty& TRTTIWrapper::Propiedad(int Indice) {
  if (Indice < 0 || Indice >= Count())
    throw std::out_of_range("TRTTIWrapper: index " + std::to_string(Indice) + " out of range");
  // A reference into the cache, so the assignment below fills the slot and later calls return the
  // same object.
  TRTTIProperty*& p = creadas[static_cast<std::size_t>(Indice)];
  if (!p)
    p = &lista.Add(
        std::make_unique<TRTTIProperty>(objeto, *visibles[static_cast<std::size_t>(Indice)]));
  return *p;
}

TRTTIProperty* TRTTIWrapper::BuscarPropiedad(const std::string& Nombre) {
  // Searches only the visible properties, so a property filtered out by kind or exclusion is not
  // found even though the class has it. A hit creates the object through Propiedad.
  for (int i = 0; i < Count(); ++i)
    if (IgualesSinMayusculas(visibles[static_cast<std::size_t>(i)]->Nombre, Nombre))
      return &Propiedad(i);
  return nullptr;
}

// --- By name ---

namespace {
TRTTIProperty& PropiedadPorNombre(TRTTIWrapper& W, const std::string& Nombre) {
  TRTTIProperty* p = W.BuscarPropiedad(Nombre);
  if (!p)
    throw std::invalid_argument("Property " + Nombre + " does not exist in " +
                                W.GetClase().GetNombre());
  return *p;
}
}  // namespace

std::string LeerPropiedadTexto(TPersistent& Objeto, const std::string& Nombre) {
  // Each call builds a fresh wrapper that filters and sorts the class's properties again; the
  // property object dies with it.
  TRTTIWrapper w(&Objeto);
  return PropiedadPorNombre(w, Nombre).GetAsTexto();
}

void EscribirPropiedadTexto(TPersistent& Objeto, const std::string& Nombre,
                            const std::string& Texto) {
  TRTTIWrapper w(&Objeto);
  PropiedadPorNombre(w, Nombre).SetAsTexto(Texto);
}

void ListarPropiedades(TPersistent& Objeto, TTypeKinds Tipos, TStringList& Lista) {
  TRTTIWrapper w(&Objeto, Tipos);
  Lista.Clear();
  // Names come out in the wrapper's case-insensitive order; Lista is cleared first, so it stays
  // empty when no property matches.
  for (int i = 0; i < w.Count(); ++i) Lista.Add(w.Propiedad(i).GetNombre());
}

TResolutorComponentes InstalarResolutorComponentes(TResolutorComponentes Nuevo) {
  // Moving out before assigning returns the previous resolver, so a caller can reinstall it later;
  // installing an empty one makes every lookup return null.
  TResolutorComponentes anterior = std::move(Resolutor());
  Resolutor() = std::move(Nuevo);
  return anterior;
}

TComponent* BuscarComponente(const std::string& Nombre) {
  // An empty name never reaches the resolver.
  if (Nombre.empty() || !Resolutor()) return nullptr;
  return Resolutor()(Nombre);
}

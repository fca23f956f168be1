#pragma once
// Declared properties of the program's objects.
//
// Every class whose values are stored by the serializer (or shown by a
// property editor) derives from TPersistent and declares one property table in
// its TInfoClase: one row per property with its name, kind, value type name,
// read-only flag, getter and setter, the declared class of object properties
// and the value names of enumerations and sets. The table of a class extends
// the table of its base. The rows are usually built with the Propiedad...
// helpers at the end of this header:
//
//   const TInfoClase& TMiClase::Clase() {
//     static const TInfoClase info("TMiClase", &TPersistent::Clase(), {
//         PropiedadEntera<TMiClase>("Numero", &TMiClase::GetNumero, &TMiClase::SetNumero),
//         PropiedadTexto<TMiClase>("Titulo", &TMiClase::GetTitulo),  // read-only
//     }, FabricaDe<TMiClase>());
//     return info;
//   }
//   const TInfoClase& TMiClase::GetClase() const { return Clase(); }
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "UnTipos.h"

// Kinds of property. Only integer, character, enumeration, real, text, set and
// object properties are ever stored; the others exist so that a class can
// declare them and the storage skips them.
enum class TTypeKind : std::uint8_t {
  tkUnknown, tkInteger, tkChar, tkEnumeration, tkFloat, tkString, tkSet, tkClass,
  tkMethod, tkWChar, tkVariant, tkArray, tkRecord, tkInterface, tkInt64, tkDynArray
};

// A set of kinds; the empty set stands for "every kind" where a filter is asked for.
class TTypeKinds {
public:
  constexpr TTypeKinds() = default;
  constexpr TTypeKinds(std::initializer_list<TTypeKind> Tipos) {
    for (TTypeKind t : Tipos) bits |= Bit(t);
  }
  constexpr bool Vacio() const { return bits == 0; }
  constexpr bool Contiene(TTypeKind Tipo) const { return (bits & Bit(Tipo)) != 0; }
  constexpr bool operator==(const TTypeKinds&) const = default;

private:
  static constexpr std::uint32_t Bit(TTypeKind T) { return 1u << static_cast<unsigned>(T); }
  std::uint32_t bits = 0;
};

class TPersistent;
class TInfoClase;

// The value of a property as getters give it and setters take it:
//   integer, character, enumeration (ordinal), set (bit i = element i): std::int64_t;
//   real (also dates and times, in days since 1899-12-30): Real;
//   text: std::string;   object: TPersistent* (not owned).
using TValorPropiedad = std::variant<std::int64_t, Real, std::string, TPersistent*>;

// One row of a class's property table.
struct TInfoPropiedad {
  std::string Nombre;
  TTypeKind Tipo = TTypeKind::tkUnknown;
  // "Integer", "Char", "Boolean", "Extended", "TDateTime", "TTime", "TDate",
  // "string", the enumeration's or set's own name, or the class name.
  std::string NombreTipo;
  bool SoloLectura = true;
  std::function<TValorPropiedad(TPersistent&)> Leer;
  std::function<void(TPersistent&, const TValorPropiedad&)> Escribir;  // empty when read-only
  const TInfoClase* ClaseDeclarada = nullptr;  // object properties only
  // Enumerations: the value names by ordinal. Sets: the element names by bit.
  std::vector<std::string> NombresValores;
};

// Descriptor of one class: its name, its base and its own property rows, and
// optionally a factory (collections create their items through it).
class TInfoClase {
public:
  using TFabrica = std::function<std::unique_ptr<TPersistent>()>;

  TInfoClase(std::string Nombre, const TInfoClase* Padre, std::vector<TInfoPropiedad> Propias,
             TFabrica Fabrica = {});
  TInfoClase(const TInfoClase&) = delete;
  TInfoClase& operator=(const TInfoClase&) = delete;

  const std::string& GetNombre() const { return nombre; }
  const TInfoClase* GetPadre() const { return padre; }
  const std::vector<TInfoPropiedad>& GetPropiedadesPropias() const { return propias; }
  // Every property of the class: the base's first, then its own, in declaration
  // order; a row that repeats a base row's name (case ignored) replaces it.
  const std::vector<const TInfoPropiedad*>& GetPropiedades() const { return todas; }
  // This class or one derived from it.
  bool DerivaDe(const TInfoClase& Otra) const;
  // A new default instance; nullptr when the class has no factory.
  std::unique_ptr<TPersistent> CrearInstancia() const;

private:
  std::string nombre;
  const TInfoClase* padre;
  std::vector<TInfoPropiedad> propias;
  std::vector<const TInfoPropiedad*> todas;
  TFabrica fabrica;
};

template <class T>
TInfoClase::TFabrica FabricaDe() {
  return [] { return std::unique_ptr<TPersistent>(new T()); };
}

// Base of every object with declared properties. It declares none itself.
// Every derived class that declares properties overrides GetClase().
class TPersistent {
public:
  virtual ~TPersistent() = default;
  static const TInfoClase& Clase();
  virtual const TInfoClase& GetClase() const { return Clase(); }
};

// An object with a name, through which other objects refer to it. Declares the
// properties "Name" (text) and "Tag" (integer).
class TComponent : public TPersistent {
public:
  static const TInfoClase& Clase();
  const TInfoClase& GetClase() const override { return Clase(); }

  const std::string& GetName() const { return name; }
  void SetName(std::string Nombre) { name = std::move(Nombre); }
  int GetTag() const { return tag; }
  void SetTag(int Valor) { tag = Valor; }

private:
  std::string name;
  int tag = 0;
};

// ---------------------------------------------------------------------------
// Row builders. C is the class that declares the property; the getter is any
// callable taking C& (a const member function too) and the setter any
// callable taking C& and the value. Without a setter the property is read-only.

namespace rtti_detalle {

template <class T>
TValorPropiedad AValor(const T& V) {
  if constexpr (std::is_same_v<T, bool>) {
    return std::int64_t{V ? 1 : 0};
  } else if constexpr (std::is_same_v<T, char>) {
    return std::int64_t{static_cast<unsigned char>(V)};
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::int64_t>(static_cast<std::underlying_type_t<T>>(V));
  } else if constexpr (std::is_integral_v<T>) {
    return static_cast<std::int64_t>(V);
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<Real>(V);
  } else if constexpr (std::is_pointer_v<T>) {
    return static_cast<TPersistent*>(V);
  } else {
    return std::string(V);
  }
}

template <class T>
T DeValor(const TValorPropiedad& V) {
  if constexpr (std::is_same_v<T, bool>) {
    return std::get<std::int64_t>(V) != 0;
  } else if constexpr (std::is_same_v<T, char>) {
    return static_cast<char>(static_cast<unsigned char>(std::get<std::int64_t>(V)));
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(static_cast<std::underlying_type_t<T>>(std::get<std::int64_t>(V)));
  } else if constexpr (std::is_integral_v<T>) {
    return static_cast<T>(std::get<std::int64_t>(V));
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(std::get<Real>(V));
  } else if constexpr (std::is_pointer_v<T>) {
    return dynamic_cast<T>(std::get<TPersistent*>(V));
  } else {
    return std::get<std::string>(V);
  }
}

// T: the C++ type the getter gives and the setter takes.
template <class C, class T, class G, class S>
TInfoPropiedad Fila(std::string Nombre, TTypeKind Tipo, std::string NombreTipo, G Leer,
                    S Escribir) {
  TInfoPropiedad p;
  p.Nombre = std::move(Nombre);
  p.Tipo = Tipo;
  p.NombreTipo = std::move(NombreTipo);
  p.Leer = [Leer](TPersistent& O) -> TValorPropiedad {
    return AValor<T>(static_cast<T>(std::invoke(Leer, static_cast<C&>(O))));
  };
  if constexpr (std::is_same_v<S, std::nullptr_t>) {
    (void)Escribir;
  } else {
    p.SoloLectura = false;
    p.Escribir = [Escribir](TPersistent& O, const TValorPropiedad& V) {
      std::invoke(Escribir, static_cast<C&>(O), DeValor<T>(V));
    };
  }
  return p;
}

}  // namespace rtti_detalle

template <class C, class G, class S = std::nullptr_t>
TInfoPropiedad PropiedadEntera(std::string Nombre, G Leer, S Escribir = nullptr) {
  return rtti_detalle::Fila<C, int>(std::move(Nombre), TTypeKind::tkInteger, "Integer", Leer,
                                    Escribir);
}

template <class C, class G, class S = std::nullptr_t>
TInfoPropiedad PropiedadCaracter(std::string Nombre, G Leer, S Escribir = nullptr) {
  return rtti_detalle::Fila<C, char>(std::move(Nombre), TTypeKind::tkChar, "Char", Leer,
                                     Escribir);
}

// A Boolean is the enumeration "Boolean" with the values False and True.
template <class C, class G, class S = std::nullptr_t>
TInfoPropiedad PropiedadBooleana(std::string Nombre, G Leer, S Escribir = nullptr) {
  TInfoPropiedad p = rtti_detalle::Fila<C, bool>(std::move(Nombre), TTypeKind::tkEnumeration,
                                                 "Boolean", Leer, Escribir);
  p.NombresValores = {"False", "True"};
  return p;
}

// An enumeration whose ordinals 0, 1, ... are named by Valores; the value type
// is what the getter returns (an enum or an integer).
template <class C, class G, class S = std::nullptr_t>
TInfoPropiedad PropiedadEnumerada(std::string Nombre, std::string NombreTipo,
                                  std::vector<std::string> Valores, G Leer,
                                  S Escribir = nullptr) {
  using E = std::decay_t<std::invoke_result_t<G, C&>>;
  TInfoPropiedad p = rtti_detalle::Fila<C, E>(std::move(Nombre), TTypeKind::tkEnumeration,
                                              std::move(NombreTipo), Leer, Escribir);
  p.NombresValores = std::move(Valores);
  return p;
}

// A set of up to 64 elements, as a bit mask (bit i = element Elementos[i]).
template <class C, class G, class S = std::nullptr_t>
TInfoPropiedad PropiedadConjunto(std::string Nombre, std::string NombreTipo,
                                 std::vector<std::string> Elementos, G Leer,
                                 S Escribir = nullptr) {
  TInfoPropiedad p = rtti_detalle::Fila<C, std::uint64_t>(
      std::move(Nombre), TTypeKind::tkSet, std::move(NombreTipo), Leer, Escribir);
  p.NombresValores = std::move(Elementos);
  return p;
}

template <class C, class G, class S = std::nullptr_t>
TInfoPropiedad PropiedadReal(std::string Nombre, G Leer, S Escribir = nullptr) {
  return rtti_detalle::Fila<C, Real>(std::move(Nombre), TTypeKind::tkFloat, "Extended", Leer,
                                     Escribir);
}

// Dates and times are reals counting days since 1899-12-30, the fraction
// being the time of day.
template <class C, class G, class S = std::nullptr_t>
TInfoPropiedad PropiedadFechaHora(std::string Nombre, G Leer, S Escribir = nullptr) {
  return rtti_detalle::Fila<C, Real>(std::move(Nombre), TTypeKind::tkFloat, "TDateTime", Leer,
                                     Escribir);
}

template <class C, class G, class S = std::nullptr_t>
TInfoPropiedad PropiedadFecha(std::string Nombre, G Leer, S Escribir = nullptr) {
  return rtti_detalle::Fila<C, Real>(std::move(Nombre), TTypeKind::tkFloat, "TDate", Leer,
                                     Escribir);
}

template <class C, class G, class S = std::nullptr_t>
TInfoPropiedad PropiedadHora(std::string Nombre, G Leer, S Escribir = nullptr) {
  return rtti_detalle::Fila<C, Real>(std::move(Nombre), TTypeKind::tkFloat, "TTime", Leer,
                                     Escribir);
}

template <class C, class G, class S = std::nullptr_t>
TInfoPropiedad PropiedadTexto(std::string Nombre, G Leer, S Escribir = nullptr) {
  return rtti_detalle::Fila<C, std::string>(std::move(Nombre), TTypeKind::tkString, "string",
                                            Leer, Escribir);
}

// An object property of declared class T (a TPersistent). Declared exactly as
// TComponent it is a reference stored by the component's name; any other
// persistent class that is not a component is a nested object.
template <class C, class T, class G, class S = std::nullptr_t>
TInfoPropiedad PropiedadObjeto(std::string Nombre, G Leer, S Escribir = nullptr) {
  TInfoPropiedad p = rtti_detalle::Fila<C, T*>(std::move(Nombre), TTypeKind::tkClass,
                                               T::Clase().GetNombre(), Leer, Escribir);
  p.ClaseDeclarada = &T::Clase();
  return p;
}

#pragma once
// Typed access to the declared properties of an object (see UnTPersistent.h
// for how a class declares them): one wrapper per object lists its visible
// properties in name order, and each property reads and writes the value.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UnTPersistent.h"
#include "UnTStringList.h"
#include "UnTipos.h"

// One property of one object. The object may be absent when only the class is
// known; any value access then fails the assertion (std::logic_error).
// Wrong use (a setter on a read-only property, a kind without that access) is
// std::logic_error too; a text that names no value is EErrorConversion.
class TRTTIProperty {
public:
  TRTTIProperty(TPersistent* Objeto, const TInfoPropiedad& Info) : objeto(Objeto), info(&Info) {}

  TPersistent* GetObjeto() const { return objeto; }
  const TInfoPropiedad& GetInfo() const { return *info; }
  const std::string& GetNombre() const { return info->Nombre; }
  TTypeKind GetTipo() const { return info->Tipo; }
  const std::string& GetNombreTipo() const { return info->NombreTipo; }
  bool EsSoloLectura() const { return info->SoloLectura; }
  // The declared class of an object property (tkClass only).
  const TInfoClase& GetPropClassType() const;

  // Integer, character, enumeration (ordinal) and set (bit mask) properties.
  std::int64_t GetAsInteger() const;
  void SetAsInteger(std::int64_t Valor);
  // Real properties; ordinal ones are converted.
  Real GetAsReal() const;
  void SetAsReal(Real Valor);
  // Integers and characters in decimal, reals in shortest form with ".",
  // enumerations by value name, sets as "[a,b]", texts as they are, component
  // references by the component's name ("" for none).
  std::string GetAsTexto() const;
  // The inverse; names of values and elements match ignoring letter case, and
  // a set may come without its brackets. A component reference takes the
  // component of that name (BuscarComponente), none when nothing is found.
  void SetAsTexto(const std::string& Texto);
  // Object properties.
  TPersistent* GetAsObjeto() const;
  void SetAsObjeto(TPersistent* Valor);
  TComponent* GetAsComponente() const;
  void SetAsComponente(TComponent* Valor);

private:
  TPersistent& Instancia() const;
  TValorPropiedad Leer() const;
  void Escribir(const TValorPropiedad& Valor);

  TPersistent* objeto;
  const TInfoPropiedad* info;
};

// An owning list of properties.
class TRTTIPropertyList {
public:
  int Count() const { return static_cast<int>(items.size()); }
  TRTTIProperty& operator[](int Indice) const {
    return *items.at(static_cast<std::size_t>(Indice));
  }
  TRTTIProperty& Add(std::unique_ptr<TRTTIProperty> Propiedad);
  void Clear() { items.clear(); }

private:
  std::vector<std::unique_ptr<TRTTIProperty>> items;
};

// The visible properties of one object, or of one class without an object:
// its declared properties sorted by name ignoring case, without the excluded
// names and, when a kind set is given, without the other kinds. Property
// objects are created on first access by index and kept until the list is
// rebuilt (a change of the kinds or of the excluded names).
class TRTTIWrapper {
public:
  explicit TRTTIWrapper(TPersistent* Objeto, TTypeKinds Tipos = {});
  explicit TRTTIWrapper(const TInfoClase& Clase, TTypeKinds Tipos = {});
  TRTTIWrapper(const TRTTIWrapper&) = delete;
  TRTTIWrapper& operator=(const TRTTIWrapper&) = delete;

  TPersistent* GetObjeto() const { return objeto; }
  const TInfoClase& GetClase() const { return *clase; }
  TTypeKinds GetTipos() const { return tipos; }
  void SetTipos(TTypeKinds Tipos);
  // Excluded names, held in lower case.
  const std::vector<std::string>& GetExcluidas() const { return excluidas; }
  void SetExcluidas(const std::vector<std::string>& Nombres);
  void AnadirExcluida(const std::string& Nombre);

  int Count() const { return static_cast<int>(visibles.size()); }
  // Index 0 .. Count() - 1, else std::out_of_range.
  TRTTIProperty& Propiedad(int Indice);
  // The visible property of that name (case ignored); nullptr when none.
  TRTTIProperty* BuscarPropiedad(const std::string& Nombre);

private:
  void Reconstruir();

  TPersistent* objeto;
  const TInfoClase* clase;
  TTypeKinds tipos;
  std::vector<std::string> excluidas;
  TRTTIPropertyList lista;
  std::vector<const TInfoPropiedad*> visibles;
  std::vector<TRTTIProperty*> creadas;  // by visible index; null until first access
};

// One property of an object as text, by name (case ignored), with the forms of
// TRTTIProperty::GetAsTexto. An unknown name is std::invalid_argument.
std::string LeerPropiedadTexto(TPersistent& Objeto, const std::string& Nombre);
// Writes one property from text (TRTTIProperty::SetAsTexto).
void EscribirPropiedadTexto(TPersistent& Objeto, const std::string& Nombre,
                            const std::string& Texto);
// Replaces the lines of Lista by the names of the object's properties of the
// given kinds (all kinds for the empty set), in name order.
void ListarPropiedades(TPersistent& Objeto, TTypeKinds Tipos, TStringList& Lista);

// Finding a component by name, ignoring case. The windows live above the core,
// so the search is a hook: the program installs a resolver that looks through
// its open windows; until then nothing is found.
using TResolutorComponentes = std::function<TComponent*(const std::string& Nombre)>;
// Installs a resolver (an empty one restores the default); returns the previous one.
TResolutorComponentes InstalarResolutorComponentes(TResolutorComponentes Resolutor);
// The component of that name, or nullptr; the empty name finds nothing.
TComponent* BuscarComponente(const std::string& Nombre);

#pragma once
// The base of every mechanism entity: its tree node, its per-position status
// records, its display state and the virtual interface that the editor, the
// synthesis, the mechanism file, the naming and the solver use.
//
// Position index: 0 is the configuration being edited, 1 .. N-1 the cycle
// positions; every per-position array has exactly N elements, resized only by
// SetNumeroPosiciones.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "UnTipos.h"

class TContenedorEntidades;
class TFicheroDatos;
class TNodoArbol;
class TEntidad;

// A list that does not own its entities (registry lists, collections).
using TListaEntidad = std::vector<TEntidad*>;

// The five flags of one position, in this order.
struct TEstadoPosicion {
  bool Resuelta = false;          // processed by the solver
  bool PosicionValida = false;    // position results valid
  bool CinematicaValida = false;  // velocity and acceleration results valid
  bool DinamicaValida = false;    // visited by the force step
  bool Bloqueada = false;         // cannot be assembled: neither solved further nor drawn
};

// The classes the solver reaches the parts of a mechanism as. Each of these
// classes adds its own bit in its constructor, so an entity answers what it
// is from its first moment on and Como<T> converts with a static_cast: the
// solve path needs no run-time type look-up.
enum TClaseEntidad : std::uint16_t {
  clasePunto = 1u << 0,
  clasePuntoExtremo = 1u << 1,
  claseDireccion = 1u << 2,
  claseEslabon = 1u << 3,
  claseSegmento = 1u << 4,
  claseBarra = 1u << 5,
  claseMecanismo = 1u << 6,
  claseDeslizadera = 1u << 7,
  claseRecta = 1u << 8,
};

class TEntidad {
public:
  // Owner may be nullptr for an entity that its creator owns.
  TEntidad(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo);
  TEntidad(const TEntidad&) = delete;
  TEntidad& operator=(const TEntidad&) = delete;
  virtual ~TEntidad();

  // --- Non-virtual operations ---
  bool GetResuelta(int Posicion) const { return Estados[Posicion].Resuelta; }
  bool GetPosicionValida(int Posicion) const { return Estados[Posicion].PosicionValida; }
  bool GetCinematicaValida(int Posicion) const { return Estados[Posicion].CinematicaValida; }
  bool GetDinamicaValida(int Posicion) const { return Estados[Posicion].DinamicaValida; }
  void SetResuelta(int Posicion, bool Valor) { Estados[Posicion].Resuelta = Valor; }
  const TEstadoPosicion& GetEstadoPosicion(int Posicion) const { return Estados[Posicion]; }
  int GetNumeroPosiciones() const { return static_cast<int>(Estados.size()); }

  TNodoArbol* GetNodo() const { return Nodo; }
  void SetNodo(TNodoArbol* Valor) { Nodo = Valor; }
  int GetNumero() const { return Numero; }
  void SetNumero(int Valor) { Numero = Valor; }
  TContenedorEntidades* GetPropietario() const { return Propietario; }

  bool GetRecolectada() const { return Recolectada; }
  void SetRecolectada(bool Valor) { Recolectada = Valor; }

  // The registry list the entity was registered in; nullptr when unregistered.
  const TListaEntidad* GetLista() const { return Lista; }
  // For a list kept by hand: GetIndice then searches it.
  void SetLista(const TListaEntidad* Valor) {
    Lista = Valor;
    IndiceLista = -1;
  }

  // True while its container is freeing it.
  bool GetDestruyendose() const { return Destruyendose; }

  // Whether the entity is of the class that owns the bit (Como<T> below).
  bool EsClase(TClaseEntidad Clase) const { return (Clases & Clase) != 0; }

  // Adds Objeto to Lista unless it is already there.
  template <typename T>
  static void AgregarSinRepetir(std::vector<T*>& Lista, T* Objeto) {
    if (std::find(Lista.begin(), Lista.end(), Objeto) == Lista.end()) Lista.push_back(Objeto);
  }

  // --- Virtual interface, in slot order ---
  virtual bool GetBloqueada(int Posicion) const;
  virtual void SetPosicionValida(int Posicion, bool Valor);
  virtual void SetCinematicaValida(int Posicion, bool Valor);
  virtual void SetDinamicaValida(int Posicion, bool Valor);
  virtual void SetBloqueada(int Posicion, bool Valor);
  // Display state: 0 normal, 1 candidate, 2 selected.
  virtual int GetEstado() const;
  // 0..2 are stored; anything else is ignored.
  virtual void SetEstado(int Valor);

  // Property-editor rows, numbered from 1: each class answers its own rows
  // first and passes Indice minus its own row count to its parent.
  virtual int GetNumeroPropiedades() const = 0;
  virtual int GetTipoPropiedad(int Indice) const = 0;
  virtual std::string GetNombrePropiedad(int Indice, int Modo) const = 0;
  virtual std::string GetValorPropiedad(int Indice, int Modo) const = 0;
  virtual void SetValorPropiedad(int Indice, int Modo, const std::string& Texto) = 0;
  // A typed row as the mechanism file keeps it: the display mode whose
  // value the file's key holds as it is (its sign rule is the one that value
  // keeps), and that value got and set in the row's units. Mode 0 unless a
  // class keeps another; a class whose key is not the value of any one mode
  // gets and sets the key's value itself. The value's defaults go through
  // the entity's own rows, so an override hands them the rows it does not
  // keep with their index unchanged.
  virtual int GetModoFichero(int /*Indice*/) const { return 0; }
  virtual std::string GetValorFichero(int Indice) const {
    return GetValorPropiedad(Indice, GetModoFichero(Indice));
  }
  virtual void SetValorFichero(int Indice, const std::string& Texto) {
    SetValorPropiedad(Indice, GetModoFichero(Indice), Texto);
  }
  // The rows the mechanism file keeps: the editor's, then the values a
  // class keeps in its file keys without showing them (an eccentricity's
  // link mass), as rows after the last shown one that answer the row
  // getters above. The reader judges them all by one rule.
  virtual int GetNumeroFilasFichero() const { return GetNumeroPropiedades(); }

  // Synthesis design variables, numbered from 0.
  virtual int GetNumeroVariables() const = 0;
  virtual int GetTipoVariable(int Indice) const = 0;
  virtual std::string GetNombreVariable(int Indice) const = 0;
  virtual Real GetValorVariable(int Indice) const = 0;
  virtual void SetValorVariable(int Indice, Real Valor) = 0;

  // Type index 0..32 of the file's "Tipo Entidad".
  virtual int GetTipoEntidad() const = 0;
  // Resizes the status records (new ones all False); overrides resize their
  // own arrays and call this.
  virtual void SetNumeroPosiciones(int N);
  // Bytes one more position adds to the arrays SetNumeroPosiciones sizes
  // (the cycle's memory is estimated from it); overrides add their own.
  virtual std::size_t BytesPorPosicion() const;

  // The entity's keys in the data file's current section.
  virtual void EscribirDatos(TFicheroDatos& Fichero) const = 0;
  virtual void LeerDatos(TFicheroDatos& Fichero) = 0;

  virtual std::string GetPrefijo() const;
  virtual std::string GetNombre() const = 0;
  virtual std::string GetNombreTipo() const = 0;
  // Also the entity's section name in the mechanism file.
  virtual std::string GetNombreCompleto() const = 0;
  // Index in its registry list (its first place there), -1 when not in one.
  // Names are built from it, so it is read for every name shown or stored:
  // the registry keeps the place (an entity stands once in each of its
  // lists), and only a list kept by hand is searched.
  virtual int GetIndice() const;

  virtual void MarcarResuelta(int Posicion, bool PosicionValida, bool CinematicaValida,
                              bool Bloqueada);
  virtual void MarcarDinamicaValida(int Posicion);
  virtual void ReiniciarPosicion(int Posicion, bool Valor);
  // Adds to Lista, once each, the entities its geometry depends on.
  virtual void Recolectar(TListaEntidad& Lista) = 0;

  // Called by the container on every other entity before it frees Entidad:
  // every reference to it is cleared.
  virtual void OlvidarEntidad(TEntidad* Entidad);

protected:
  // Called by the constructor of the class that owns the bit, and only there.
  void AgregarClase(TClaseEntidad Clase) { Clases = static_cast<std::uint16_t>(Clases | Clase); }

  TNodoArbol* Nodo;
  std::vector<TEstadoPosicion> Estados;
  bool Recolectada = false;
  int Estado = 0;
  int Numero;
  const TListaEntidad* Lista = nullptr;

private:
  friend class TContenedorEntidades;
  friend class TListaEntidades;
  TContenedorEntidades* Propietario;
  // Its place in Lista as the registry last recorded it; -1 when unknown.
  int IndiceLista = -1;
  bool Destruyendose = false;
  std::uint16_t Clases = 0;  // TClaseEntidad bits
};

// The entity as a T (one of the classes with a TClaseEntidad bit), or nullptr
// when it is none or there is no entity. T must name the class that declares
// the bit (T::TipoClase), so a subclass without a bit of its own is refused
// at compile time.
template <typename T>
T* Como(TEntidad* Entidad) {
  static_assert(std::is_same_v<typename T::TipoClase, T>, "T has no TClaseEntidad bit of its own");
  return Entidad && Entidad->EsClase(T::Clase) ? static_cast<T*>(Entidad) : nullptr;
}
template <typename T>
const T* Como(const TEntidad* Entidad) {
  static_assert(std::is_same_v<typename T::TipoClase, T>, "T has no TClaseEntidad bit of its own");
  return Entidad && Entidad->EsClase(T::Clase) ? static_cast<const T*>(Entidad) : nullptr;
}

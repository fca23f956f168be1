#pragma once
// Growable lists of numbers with a 32-bit tag per item: TIntegerList holds
// 64-bit integers, TExtendedList extended reals. A list may be kept sorted,
// with a policy for values already present; it fires change events, sorts
// with a pluggable comparison, searches by bisection and has a binary file
// form (a 32-bit little-endian count, then each value; tags are not kept).
//
// The order of items after appending, inserting, removing and sorting is
// part of the contract: the differential evolution picks list positions by
// index, so a run repeats only if these stay as they are.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>

#include "UnGuardarFichero.h"
#include "UnRasgosListaNumeros.h"
#include "UnTPersistent.h"

// A list index outside the items, or a value refused by the duplicate policy.
class EErrorLista : public std::out_of_range {
public:
  using std::out_of_range::out_of_range;
};

// A list file or stream that cannot be opened or is not a list image.
class EErrorFlujoLista : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* TextoErrorIndiceLista = "List index Error";
inline constexpr const char* TextoErrorDuplicadoLista =
    "Cannot add integer because it already exists";
inline constexpr const char* TextoErrorLecturaFlujo = "Stream read error";
inline constexpr const char* TextoErrorEscrituraFlujo = "Stream write error";

template <class Rasgos>
class TListaNumeros : public TPersistent {
public:
  using TValor = typename Rasgos::TValor;
  using TComparacion = std::function<int(const TListaNumeros&, int, int)>;

  // Duplicate policy of a kept-sorted list.
  static constexpr std::uint8_t dupIgnorar = 0;
  static constexpr std::uint8_t dupAceptar = 1;
  static constexpr std::uint8_t dupError = 2;

  std::uint8_t Duplicados = dupIgnorar;
  // Kept sorted: Agregar inserts in order and the sorts do nothing.
  bool Ordenada = false;
  // Fired after and before every change, unless ContadorActualizacion != 0.
  std::function<void(TListaNumeros&)> OnCambio, OnCambiando;
  int ContadorActualizacion = 0;

  TListaNumeros() = default;
  // A copy holds the same items, tags and policy; it has no listeners.
  TListaNumeros(const TListaNumeros& Otra);
  // Replaces the items, tags and policy (one change); keeps the listeners and
  // reuses the block when it is large enough.
  TListaNumeros& operator=(const TListaNumeros& Otra);
  ~TListaNumeros() override;

  static const TInfoClase& Clase();
  const TInfoClase& GetClase() const override { return Clase(); }

  // The index of the value: appended to an unsorted list; in a kept-sorted
  // list its place in order, or that of the equal value already there when
  // the policy ignores duplicates (policy dupError raises EErrorLista).
  int Agregar(TValor Valor);
  // Agregar, then the tag of the item at the returned index := Objeto.
  virtual int Insertar(std::int32_t Objeto, TValor Valor);
  // Items Indice .. end move up one place; the new item has tag 0.
  void InsertarElemento(int Indice, TValor Valor);
  // Items above Indice move down one place; the block is not shrunk.
  void Eliminar(int Indice);
  // Empties the list and frees the block (nothing when already empty).
  void Limpiar();

  TValor GetValor(int Indice) const { return Item(Indice).Valor; }
  std::int32_t GetObjeto(int Indice) const { return Item(Indice).Objeto; }
  void SetObjeto(int Indice, std::int32_t Objeto);
  int GetNumero() const { return numero; }
  int GetCapacidad() const { return capacidad; }
  // Resizes the block to Capacidad items; items beyond it are dropped.
  void SetCapacidad(int Capacidad);

  // The first equal item (linear) in an unsorted list, Buscar in a sorted
  // one; -1 when absent.
  int IndiceDe(TValor Valor) const;
  // Bisection over the items as if sorted. Found: Indice is an equal item
  // (the first one unless the policy accepts duplicates). Not found: Indice
  // is where Valor would be inserted.
  virtual bool Buscar(TValor Valor, int& Indice) const;

  // Quicksort with Comparar(list, i, j) < 0, 0, > 0 as item i is below, equal
  // to or above item j. Nothing on a kept-sorted list or under two items.
  virtual void OrdenarCon(const TComparacion& Comparar);
  // Ascending by value.
  virtual void Ordenar();
  // Swaps two whole items (value and tag); fires no event.
  void Intercambiar(int I, int J);

  virtual TResultadoGuardado GuardarEnFichero(const std::string& NombreFichero) const;
  void GuardarEnFlujo(std::ostream& Flujo) const;
  // Limpiar, then every stored value through Agregar (so a kept-sorted list
  // re-sorts and applies its policy); tags come back as 0. A file that is not
  // a whole list image raises EErrorFlujoLista and leaves the list empty.
  virtual void CargarDeFichero(const std::string& NombreFichero);
  virtual void CargarDeFlujo(std::istream& Flujo);

protected:
  virtual void Cambiado();
  virtual void Cambiando();

private:
  struct TElemento {
    TValor Valor;
    std::int32_t Objeto;
  };

  const TElemento& Item(int Indice) const;
  void Crecer();
  void OrdenacionRapida(int L, int R, const TComparacion& Comparar);

  std::unique_ptr<TElemento[]> elementos;
  int capacidad = 0;
  int numero = 0;
};

extern template class TListaNumeros<TRasgosEntero>;
extern template class TListaNumeros<TRasgosExtendido>;

using TIntegerList = TListaNumeros<TRasgosEntero>;
using TExtendedList = TListaNumeros<TRasgosExtendido>;

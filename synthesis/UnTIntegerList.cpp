/*
 * A list of numeric values, each paired with an int32 object tag, kept in a block that the list
 * grows itself (elementos, capacidad, numero). Sorted lists insert through a binary search and
 * apply the Duplicados policy to repeated values. Each change is announced by Cambiando before it
 * and Cambiado after it, unless ContadorActualizacion is non-zero. The binary form holds a 4-byte
 * count followed by one fixed-size value per element; object tags are not written. The code is
 * built for TRasgosEntero and TRasgosExtendido.
 */
#include "UnTIntegerList.h"

#include <algorithm>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <utility>

template <class Rasgos>
TListaNumeros<Rasgos>::TListaNumeros(const TListaNumeros& Otra)
    : TPersistent(Otra), Duplicados(Otra.Duplicados), Ordenada(Otra.Ordenada) {
  // The capacity matches the source's, so the copied elements fit without growth.
  SetCapacidad(Otra.capacidad);
  std::copy(Otra.elementos.get(), Otra.elementos.get() + Otra.numero, elementos.get());
  numero = Otra.numero;
}

template <class Rasgos>
TListaNumeros<Rasgos>& TListaNumeros<Rasgos>::operator=(const TListaNumeros& Otra) {
  if (this == &Otra) return *this;
  Cambiando();
  Duplicados = Otra.Duplicados;
  Ordenada = Otra.Ordenada;
  // An existing block large enough is reused; setting numero to 0 first makes SetCapacidad copy
  // nothing across.
  if (capacidad < Otra.numero) {
    numero = 0;
    SetCapacidad(Otra.capacidad);
  }
  std::copy(Otra.elementos.get(), Otra.elementos.get() + Otra.numero, elementos.get());
  numero = Otra.numero;
  Cambiado();
  return *this;
}

template <class Rasgos>
TListaNumeros<Rasgos>::~TListaNumeros() {
  // Nobody hears a dying list.
  OnCambio = nullptr;
  OnCambiando = nullptr;
}

template <class Rasgos>
const TInfoClase& TListaNumeros<Rasgos>::Clase() {
  // There is one class record per instantiation, created on first use, with TPersistent as its
  // parent.
  static const TInfoClase info(Rasgos::NombreClase(), &TPersistent::Clase(), {},
                               FabricaDe<TListaNumeros>());
  return info;
}

template <class Rasgos>
int TListaNumeros<Rasgos>::Agregar(TValor Valor) {
  int indice = numero;
  // An unsorted list appends at the end; a sorted one inserts where Buscar points. A repeat is
  // inserted there under dupAceptar, returned unchanged under dupIgnorar and rejected under
  // dupError.
  if (Ordenada && Buscar(Valor, indice)) {
    if (Duplicados == dupIgnorar) return indice;
    if (Duplicados == dupError) throw EErrorLista(TextoErrorDuplicadoLista);
  }
  InsertarElemento(indice, Valor);
  return indice;
}

template <class Rasgos>
int TListaNumeros<Rasgos>::Insertar(std::int32_t Objeto, TValor Valor) {
  const int indice = Agregar(Valor);
  // Under dupIgnorar the returned index can be that of an existing element, whose object tag is
  // then overwritten.
  SetObjeto(indice, Objeto);
  return indice;
}

template <class Rasgos>
void TListaNumeros<Rasgos>::InsertarElemento(int Indice, TValor Valor) {
  // Callers pass 0 .. numero; anything else would write outside the block.
  if (Indice < 0 || Indice > numero) throw EErrorLista(TextoErrorIndiceLista);
  Cambiando();
  // Growth happens before the shift so that slot numero exists.
  if (numero == capacidad) Crecer();
  TElemento* e = elementos.get();
  // The tail moves one slot to the right: with numero = 3 and Indice = 1, elements 1 and 2 move to
  // 2 and 3.
  std::move_backward(e + Indice, e + numero, e + numero + 1);
  e[Indice] = TElemento{Valor, 0};
  ++numero;
  Cambiado();
}

template <class Rasgos>
void TListaNumeros<Rasgos>::Eliminar(int Indice) {
  // Item throws on a bad index before Cambiando, so a failed removal fires no event.
  Item(Indice);
  Cambiando();
  --numero;
  TElemento* e = elementos.get();
  // With numero = 4 and Indice = 1, elements 2 and 3 move down to 1 and 2.
  std::move(e + Indice + 1, e + numero + 1, e + Indice);
  Cambiado();
}

template <class Rasgos>
void TListaNumeros<Rasgos>::Limpiar() {
  // Clearing an empty list fires no events; otherwise the block is freed.
  if (numero == 0) return;
  Cambiando();
  numero = 0;
  SetCapacidad(0);
  Cambiado();
}

template <class Rasgos>
void TListaNumeros<Rasgos>::SetObjeto(int Indice, std::int32_t Objeto) {
  Item(Indice);
  Cambiando();
  elementos[static_cast<std::size_t>(Indice)].Objeto = Objeto;
  Cambiado();
}

template <class Rasgos>
void TListaNumeros<Rasgos>::SetCapacidad(int Capacidad) {
  // Shrinking truncates numero, and a capacity of 0 frees the block.
  Capacidad = std::max(Capacidad, 0);
  if (Capacidad == capacidad) return;
  std::unique_ptr<TElemento[]> nuevo;
  if (Capacidad > 0) nuevo.reset(new TElemento[static_cast<std::size_t>(Capacidad)]);
  numero = std::min(numero, Capacidad);
  if (numero > 0) std::copy(elementos.get(), elementos.get() + numero, nuevo.get());
  elementos = std::move(nuevo);
  capacidad = Capacidad;
}

template <class Rasgos>
void TListaNumeros<Rasgos>::Crecer() {
  // A capacity of up to 8 grows by 4, one from 9 to 64 grows by 16, and beyond that it grows by a
  // quarter, so 100 becomes 125.
  int delta = 4;
  if (capacidad > 64)
    delta = capacidad / 4;
  else if (capacidad > 8)
    delta = 16;
  SetCapacidad(capacidad + delta);
}

template <class Rasgos>
int TListaNumeros<Rasgos>::IndiceDe(TValor Valor) const {
  // A sorted list uses the binary search; an unsorted one returns the first match.
  if (Ordenada) {
    int indice = 0;
    return Buscar(Valor, indice) ? indice : -1;
  }
  for (int i = 0; i < numero; ++i)
    if (Rasgos::Comparar(elementos[static_cast<std::size_t>(i)].Valor, Valor) == 0) return i;
  return -1;
}

template <class Rasgos>
bool TListaNumeros<Rasgos>::Buscar(TValor Valor, int& Indice) const {
  // This is a lower-bound search: Indice ends at the first element not less than Valor. For 1, 3,
  // 3, 5, searching 4 gives 3 and searching 3 gives 1.
  bool encontrado = false;
  int lo = 0;
  int hi = numero - 1;
  while (lo <= hi) {
    const int medio = (lo + hi) / 2;
    const int c = Rasgos::Comparar(elementos[static_cast<std::size_t>(medio)].Valor, Valor);
    if (c < 0) {
      lo = medio + 1;
    } else {
      hi = medio - 1;
      if (c == 0) {
        encontrado = true;
        // Without dupAceptar the search stops at the first equal element it meets, because setting
        // lo to medio exceeds hi.
        if (Duplicados != dupAceptar) lo = medio;
      }
    }
  }
  Indice = lo;
  return encontrado;
}

template <class Rasgos>
void TListaNumeros<Rasgos>::OrdenarCon(const TComparacion& Comparar) {
  // A sorted list is already in order, so it is left as it is.
  if (Ordenada || numero < 2) return;
  Cambiando();
  OrdenacionRapida(0, numero - 1, Comparar);
  Cambiado();
}

template <class Rasgos>
void TListaNumeros<Rasgos>::Ordenar() {
  OrdenarCon([](const TListaNumeros& L, int I, int J) {
    return Rasgos::Comparar(L.GetValor(I), L.GetValor(J));
  });
}

// The pivot is an index, and it follows its item when a swap moves it.
template <class Rasgos>
void TListaNumeros<Rasgos>::OrdenacionRapida(int L, int R, const TComparacion& Comparar) {
  // This is a Hoare-style partition. Because the pivot is held by index, p moves along with its
  // item when a swap moves it, so later comparisons still use the same value.
  int i = L;
  int j = R;
  int p = (L + R) / 2;
  do {
    while (Comparar(*this, i, p) < 0) ++i;
    while (Comparar(*this, p, j) < 0) --j;
    if (i <= j) {
      if (p == i)
        p = j;
      else if (p == j)
        p = i;
      Intercambiar(i, j);
      ++i;
      --j;
    }
  } while (i <= j);
  // Each side is sorted recursively.
  if (L < j) OrdenacionRapida(L, j, Comparar);
  if (i < R) OrdenacionRapida(i, R, Comparar);
}

template <class Rasgos>
void TListaNumeros<Rasgos>::Intercambiar(int I, int J) {
  Item(I);
  Item(J);
  std::swap(elementos[static_cast<std::size_t>(I)], elementos[static_cast<std::size_t>(J)]);
}

template <class Rasgos>
TResultadoGuardado TListaNumeros<Rasgos>::GuardarEnFichero(const std::string& NombreFichero) const {
  // The whole image is built in memory so that the atomic save writes it in one step.
  std::ostringstream flujo(std::ios::binary);
  GuardarEnFlujo(flujo);
  return GuardarFicheroAtomico(NombreFichero, flujo.str());
}

template <class Rasgos>
void TListaNumeros<Rasgos>::GuardarEnFlujo(std::ostream& Flujo) const {
  unsigned char cuenta[4];
  // Only the count and the values are written, each value taking Rasgos::BytesFichero bytes.
  EscribirCuentaLista(numero, cuenta);
  Flujo.write(reinterpret_cast<const char*>(cuenta), 4);
  unsigned char valor[Rasgos::BytesFichero];
  for (int i = 0; i < numero; ++i) {
    Rasgos::Escribir(elementos[static_cast<std::size_t>(i)].Valor, valor);
    Flujo.write(reinterpret_cast<const char*>(valor), Rasgos::BytesFichero);
  }
  if (!Flujo) throw EErrorFlujoLista(TextoErrorEscrituraFlujo);
}

template <class Rasgos>
void TListaNumeros<Rasgos>::CargarDeFichero(const std::string& NombreFichero) {
  std::ifstream flujo(NombreFichero, std::ios::binary);
  // The file is opened in binary mode so no newline translation alters the bytes.
  if (!flujo) throw EErrorFlujoLista("Cannot open file \"" + NombreFichero + "\"");
  CargarDeFlujo(flujo);
}

namespace {

// Bytes left in the stream, or -1 when it cannot tell.
std::streamoff BytesRestantes(std::istream& Flujo) {
  // The stream is moved to its end and back to measure what remains; a stream that cannot seek
  // yields -1 and its error state is cleared.
  const std::streampos aqui = Flujo.tellg();
  if (aqui == std::streampos(-1)) return -1;
  Flujo.seekg(0, std::ios::end);
  const std::streampos fin = Flujo.tellg();
  Flujo.seekg(aqui);
  if (!Flujo || fin == std::streampos(-1)) {
    Flujo.clear();
    Flujo.seekg(aqui);
    return -1;
  }
  return fin - aqui;
}

}  // namespace

template <class Rasgos>
void TListaNumeros<Rasgos>::CargarDeFlujo(std::istream& Flujo) {
  // Each value goes through Agregar, so a sorted list keeps the Duplicados policy while loading:
  // dupIgnorar drops repeats and dupError throws.
  Limpiar();
  try {
    unsigned char cuenta[4];
    if (!Flujo.read(reinterpret_cast<char*>(cuenta), 4))
      throw EErrorFlujoLista(TextoErrorLecturaFlujo);
    const std::int32_t n = LeerCuentaLista(cuenta);
    if (n < 0) throw EErrorFlujoLista(TextoErrorLecturaFlujo);
    // A count the rest cannot hold is refused before the block is sized by it.
    const std::streamoff quedan = BytesRestantes(Flujo);
    if (quedan >= 0) {
      // n values need n × BytesFichero bytes. The product is formed in streamoff so a large n does
      // not overflow int. When the size cannot be measured, the block grows as values arrive.
      if (quedan < static_cast<std::streamoff>(n) * Rasgos::BytesFichero)
        throw EErrorFlujoLista(TextoErrorLecturaFlujo);
      SetCapacidad(n);
    }
    unsigned char valor[Rasgos::BytesFichero];
    for (std::int32_t k = 0; k < n; ++k) {
      if (!Flujo.read(reinterpret_cast<char*>(valor), Rasgos::BytesFichero))
        throw EErrorFlujoLista(TextoErrorLecturaFlujo);
      Agregar(Rasgos::Leer(valor));
    }
  } catch (...) {
    // Any failure leaves the list empty with no block and passes the exception on.
    Limpiar();
    SetCapacidad(0);
    throw;
  }
}

template <class Rasgos>
void TListaNumeros<Rasgos>::Cambiado() {
  // Events are held back while ContadorActualizacion is non-zero.
  if (ContadorActualizacion == 0 && OnCambio) OnCambio(*this);
}

template <class Rasgos>
void TListaNumeros<Rasgos>::Cambiando() {
  if (ContadorActualizacion == 0 && OnCambiando) OnCambiando(*this);
}

template <class Rasgos>
const typename TListaNumeros<Rasgos>::TElemento& TListaNumeros<Rasgos>::Item(int Indice) const {
  // Valid indices run from 0 to numero - 1; anything else throws EErrorLista.
  if (Indice < 0 || Indice >= numero) throw EErrorLista(TextoErrorIndiceLista);
  return elementos[static_cast<std::size_t>(Indice)];
}

// The template bodies live in this file, so both element types are instantiated here for other
// files to link against.
template class TListaNumeros<TRasgosEntero>;
template class TListaNumeros<TRasgosExtendido>;

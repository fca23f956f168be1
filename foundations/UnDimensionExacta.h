#pragma once
// Sizing of the per-position arrays so that each holds memory for exactly its
// elements: growing asks for exactly the new size (not the doubling of
// resize), and shrinking gives the rest back at once, so a cycle made shorter,
// or put back after it ran out of memory, keeps no memory for the longer one.
#include <cstddef>
#include <vector>

// Resizes V to N elements, keeping the first ones; new ones are
// value-initialised.
template <class T, class A>
void DimensionarExacto(std::vector<T, A>& V, std::size_t N) {
  if (N > V.capacity()) V.reserve(N);
  V.resize(N);
  if (V.capacity() > N) V.shrink_to_fit();
}

// N copies of Valor. Memory of another size is freed before the new is taken,
// so the two are never held together.
template <class T, class A>
void AsignarExacto(std::vector<T, A>& V, std::size_t N, const T& Valor) {
  if (V.capacity() != N) std::vector<T, A>().swap(V);
  V.assign(N, Valor);
}

#pragma once
// Counts every operator new of the program, so that a benchmark can report
// (and fail on) heap allocations in a loop that must not allocate. Include it
// in exactly one source file of a benchmark program: it replaces the global
// allocation functions.
#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long long> Asignaciones{0};

namespace ContadorAsignaciones {
inline void* Asignar(std::size_t n) {
  Asignaciones.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace ContadorAsignaciones

void* operator new(std::size_t n) { return ContadorAsignaciones::Asignar(n); }
void* operator new[](std::size_t n) { return ContadorAsignaciones::Asignar(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

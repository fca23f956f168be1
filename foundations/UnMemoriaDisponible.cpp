#include "UnMemoriaDisponible.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <limits>

namespace {

std::optional<std::uint64_t>& Sustituto() {
  static std::optional<std::uint64_t> Bytes;
  return Bytes;
}

bool EsBlanco(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

std::optional<std::uint64_t> LeerMemoriaDisponible(const std::string& Texto) {
  static const std::string Clave = "MemAvailable:";
  std::size_t i = 0;
  while (i < Texto.size()) {
    const std::size_t Fin = std::min(Texto.find('\n', i), Texto.size());
    if (Texto.compare(i, Clave.size(), Clave) == 0) {
      const char* p = Texto.data() + i + Clave.size();
      const char* f = Texto.data() + Fin;
      while (p < f && EsBlanco(*p)) ++p;
      std::uint64_t Kb = 0;
      const auto [q, e] = std::from_chars(p, f, Kb);
      if (e != std::errc() || q == p) return std::nullopt;
      const char* u = q;
      while (u < f && EsBlanco(*u)) ++u;
      if (f - u < 2 || u[0] != 'k' || u[1] != 'B') return std::nullopt;
      if (Kb > std::numeric_limits<std::uint64_t>::max() / 1024) return std::nullopt;
      return Kb * 1024;
    }
    i = Fin + 1;
  }
  return std::nullopt;
}

std::optional<std::uint64_t> MemoriaDisponible() {
  if (Sustituto()) return Sustituto();
  std::ifstream f("/proc/meminfo");
  if (!f) return std::nullopt;
  const std::string Texto{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  return LeerMemoriaDisponible(Texto);
}

void SustituirMemoriaDisponible(std::optional<std::uint64_t> Bytes) {
  Sustituto() = Bytes;
}

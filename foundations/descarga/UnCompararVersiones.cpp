#include "UnCompararVersiones.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace {
// The next "."-separated component of Texto, taken off it; nullopt when it is
// not wholly a decimal 32-bit integer.
std::optional<std::int32_t> TomarComponente(std::string_view& Texto) {
  const std::size_t punto = Texto.find('.');
  const std::string_view parte = Texto.substr(0, punto);
  Texto = punto == std::string_view::npos ? std::string_view() : Texto.substr(punto + 1);
  std::int32_t n = 0;
  const auto r = std::from_chars(parte.data(), parte.data() + parte.size(), n);
  if (parte.empty() || r.ec != std::errc() || r.ptr != parte.data() + parte.size())
    return std::nullopt;
  return n;
}
}  // namespace

bool VersionAnterior(std::string_view Actual, std::string_view Publicada) noexcept {
  bool anterior = false;
  bool iguales = true;
  // An empty rest has no component left (a trailing "." leaves none either).
  while (iguales && !Actual.empty() && !Publicada.empty()) {
    const auto a = TomarComponente(Actual);
    const auto b = TomarComponente(Publicada);
    if (!a || !b) return false;
    anterior = *a < *b;
    iguales = *a == *b;
  }
  return anterior;
}

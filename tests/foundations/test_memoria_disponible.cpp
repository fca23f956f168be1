// The machine's available memory, as /proc/meminfo states it, and the figure
// that tests install in its place.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "UnMemoriaDisponible.h"

namespace {

TEST(MemoriaDisponible, ReadFromTheMeminfoText) {
  const struct {
    const char* Texto;
    std::optional<std::uint64_t> Bytes;
  } Casos[] = {
      // 3 x 1024 kB.
      {"MemTotal:       16318412 kB\nMemFree:         1200000 kB\nMemAvailable:       3072 kB\n",
       3072ull * 1024},
      {"MemAvailable: 0 kB\n", 0},
      // The last line without its line break; blanks and tabs before the figure.
      {"MemFree: 5 kB\nMemAvailable:\t  7 kB", 7ull * 1024},
      // 15.5 GB, beyond 32 bits.
      {"MemAvailable:   16252928 kB\n", 16252928ull * 1024},
      {"MemFree: 5 kB\n", std::nullopt},
      {"", std::nullopt},
      {"MemAvailable: kB\n", std::nullopt},
      {"MemAvailable: 12\n", std::nullopt},
      {"MemAvailable: -12 kB\n", std::nullopt},
      // Only at the start of a line.
      {"XMemAvailable: 12 kB\n", std::nullopt},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    EXPECT_EQ(LeerMemoriaDisponible(C.Texto), C.Bytes);
  }
}

TEST(MemoriaDisponible, AnInstalledFigureStandsInForTheMachine) {
  SustituirMemoriaDisponible(12345);
  EXPECT_EQ(MemoriaDisponible(), std::optional<std::uint64_t>(12345));
  SustituirMemoriaDisponible(0);
  EXPECT_EQ(MemoriaDisponible(), std::optional<std::uint64_t>(0));
  SustituirMemoriaDisponible(std::nullopt);
  // This machine states it (a Linux kernel since 3.14).
  const std::optional<std::uint64_t> Real = MemoriaDisponible();
  ASSERT_TRUE(Real.has_value());
  EXPECT_GT(*Real, 0u);
}

}  // namespace

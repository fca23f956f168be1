// The machine's available memory, as /proc/meminfo states it, the limits of
// the process's control groups and of its address space, and the figure that
// tests install in its place.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "CarpetaTemporal.h"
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

// A folder in the place of "/", holding the files of one case.
TEST(MemoriaDisponible, TheLeastOfMemAvailableTheControlGroupsAndTheAddressSpace) {
  constexpr std::uint64_t MiB = 1024 * 1024;
  const std::string Meminfo8G = "MemTotal: 16777216 kB\nMemAvailable: 8388608 kB\n";  // 8 GiB
  const std::string Estado1G5 = "Name:\tkinetra\nVmPeak:\t 2000000 kB\nVmSize:\t 1572864 kB\n";
  const std::string V2 = "sys/fs/cgroup";
  const std::string V1 = "sys/fs/cgroup/memory";
  using TFicheros = std::map<std::string, std::string>;
  const struct {
    const char* Nombre;
    TFicheros Ficheros;
    std::optional<std::uint64_t> LimiteEspacio;
    std::optional<std::uint64_t> Bytes;
  } Casos[] = {
      {"MemAvailable alone", {{"proc/meminfo", Meminfo8G}}, std::nullopt, 8192 * MiB},
      // 1 GiB less 600 MiB in use.
      {"v2 limit",
       {{"proc/meminfo", Meminfo8G},
        {"proc/self/cgroup", "0::/kinetra.scope\n"},
        {V2 + "/kinetra.scope/memory.max", "1073741824\n"},
        {V2 + "/kinetra.scope/memory.current", "629145600\n"}},
       std::nullopt, 424 * MiB},
      {"v2 without a limit",
       {{"proc/meminfo", Meminfo8G},
        {"proc/self/cgroup", "0::/kinetra.scope\n"},
        {V2 + "/kinetra.scope/memory.max", "max\n"},
        {V2 + "/kinetra.scope/memory.current", "629145600\n"}},
       std::nullopt, 8192 * MiB},
      // The group sets none; the one above it 500 MiB with 100 MiB in use.
      {"v2 limit of the group above",
       {{"proc/meminfo", Meminfo8G},
        {"proc/self/cgroup", "0::/a/b\n"},
        {V2 + "/a/b/memory.max", "max\n"},
        {V2 + "/a/b/memory.current", "1048576\n"},
        {V2 + "/a/memory.max", "524288000\n"},
        {V2 + "/a/memory.current", "104857600\n"}},
       std::nullopt, 400 * MiB},
      // A container without its own group namespace: its group is the root.
      {"v2 limit at the root only",
       {{"proc/meminfo", Meminfo8G},
        {"proc/self/cgroup", "0::/system.slice/docker-1.scope\n"},
        {V2 + "/memory.max", "268435456\n"},
        {V2 + "/memory.current", "67108864\n"}},
       std::nullopt, 192 * MiB},
      {"v2 use above the limit",
       {{"proc/meminfo", Meminfo8G},
        {"proc/self/cgroup", "0::/\n"},
        {V2 + "/memory.max", "1048576\n"},
        {V2 + "/memory.current", "2097152\n"}},
       std::nullopt, 0},
      {"v2 unreadable limit",
       {{"proc/meminfo", Meminfo8G},
        {"proc/self/cgroup", "0::/\n"},
        {V2 + "/memory.max", "mucho\n"},
        {V2 + "/memory.current", "2097152\n"}},
       std::nullopt, 8192 * MiB},
      // 2 GiB less 512 MiB in use, the memory controller among others.
      {"v1 limit",
       {{"proc/meminfo", Meminfo8G},
        {"proc/self/cgroup", "12:pids:/docker/x\n4:cpuacct,memory:/docker/x\n1:name=systemd:/\n"},
        {V1 + "/docker/x/memory.limit_in_bytes", "2147483648\n"},
        {V1 + "/docker/x/memory.usage_in_bytes", "536870912\n"}},
       std::nullopt, 1536 * MiB},
      // v1 states no limit as the largest page-aligned figure.
      {"v1 without a limit",
       {{"proc/meminfo", Meminfo8G},
        {"proc/self/cgroup", "4:memory:/\n"},
        {V1 + "/memory.limit_in_bytes", "9223372036854771712\n"},
        {V1 + "/memory.usage_in_bytes", "536870912\n"}},
       std::nullopt, 8192 * MiB},
      {"v1 files without a memory line",
       {{"proc/meminfo", Meminfo8G},
        {"proc/self/cgroup", "4:cpu:/\n"},
        {V1 + "/memory.limit_in_bytes", "1048576\n"},
        {V1 + "/memory.usage_in_bytes", "0\n"}},
       std::nullopt, 8192 * MiB},
      // 2 GiB of address space, 1.5 GiB taken.
      {"address-space limit",
       {{"proc/meminfo", Meminfo8G}, {"proc/self/status", Estado1G5}},
       2048 * MiB, 512 * MiB},
      {"address-space limit below the size",
       {{"proc/meminfo", Meminfo8G}, {"proc/self/status", Estado1G5}},
       1024 * MiB, 0},
      {"address space without a limit",
       {{"proc/meminfo", Meminfo8G}, {"proc/self/status", Estado1G5}},
       std::nullopt, 8192 * MiB},
      // The least of all three.
      {"all three",
       {{"proc/meminfo", Meminfo8G},
        {"proc/self/status", Estado1G5},
        {"proc/self/cgroup", "0::/\n"},
        {V2 + "/memory.max", "1073741824\n"},
        {V2 + "/memory.current", "0\n"}},
       1792 * MiB, 256 * MiB},
      {"no MemAvailable, a group limit",
       {{"proc/self/cgroup", "0::/\n"},
        {V2 + "/memory.max", "1048576\n"},
        {V2 + "/memory.current", "0\n"}},
       std::nullopt, 1 * MiB},
      {"nothing known", {}, std::nullopt, std::nullopt},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nombre);
    TCarpetaTemporal Raiz("kinetra-memoria");
    for (const auto& [Ruta, Texto] : C.Ficheros) {
      std::filesystem::create_directories((Raiz.Ruta() / Ruta).parent_path());
      EscribirBytes(Raiz.Ruta() / Ruta, Texto);
    }
    TFuentesMemoria F;
    F.Raiz = Raiz.Ruta().string();
    F.LimiteEspacio = C.LimiteEspacio;
    EXPECT_EQ(MemoriaDisponible(F), C.Bytes);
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

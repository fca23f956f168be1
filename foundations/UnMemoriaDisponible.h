#pragma once
// The memory the machine can still give the program, in bytes, so that a
// computation that would need more is refused before it starts instead of
// ending in an allocation failure or the kernel's out-of-memory killer.
//
// It is the least of three figures, each where it is known: the system's
// MemAvailable; for the process's control group and each group above it, the
// memory limit less the memory in use (cgroup v2 "memory.max" and
// "memory.current", v1 "memory.limit_in_bytes" and "memory.usage_in_bytes";
// "max" or a missing file is no limit); and the process's address-space limit
// less the address space it takes (VmSize).
#include <cstdint>
#include <optional>
#include <string>

// MemAvailable of a /proc/meminfo text ("MemAvailable:  123456 kB"), in
// bytes; nothing when the line is missing or malformed.
std::optional<std::uint64_t> LeerMemoriaDisponible(const std::string& TextoMeminfo);

// Where the figures are read from.
struct TFuentesMemoria {
  // The folder that holds "proc/" and "sys/" ("/" for the machine's own).
  std::string Raiz = "/";
  // The address-space limit (RLIMIT_AS) in bytes; nothing: none.
  std::optional<std::uint64_t> LimiteEspacio;
};

// The sources of this process: "/" and its RLIMIT_AS.
TFuentesMemoria FuentesMemoriaProceso();

// The least of the figures the sources give; nothing when none is known.
std::optional<std::uint64_t> MemoriaDisponible(const TFuentesMemoria& Fuentes);

// The installed figure when there is one, else the figure of this process's
// sources; nothing when it cannot be known (then nothing is refused for it).
std::optional<std::uint64_t> MemoriaDisponible();

// Tests install a figure of their own; nothing goes back to the machine.
void SustituirMemoriaDisponible(std::optional<std::uint64_t> Bytes);

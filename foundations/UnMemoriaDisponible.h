#pragma once
// The memory the machine can still give the program, in bytes, so that a
// computation that would need more is refused before it starts instead of
// ending in an allocation failure or the kernel's out-of-memory killer.
#include <cstdint>
#include <optional>
#include <string>

// MemAvailable of a /proc/meminfo text ("MemAvailable:  123456 kB"), in
// bytes; nothing when the line is missing or malformed.
std::optional<std::uint64_t> LeerMemoriaDisponible(const std::string& TextoMeminfo);

// The installed figure when there is one, else MemAvailable of /proc/meminfo;
// nothing when it cannot be known (then nothing is refused for it).
std::optional<std::uint64_t> MemoriaDisponible();

// Tests install a figure of their own; nothing goes back to /proc/meminfo.
void SustituirMemoriaDisponible(std::optional<std::uint64_t> Bytes);

#pragma once
// Where the curve-transfer socket lives: a per-user private folder, so that
// only the user's own processes can reach it. No Qt.
#include <cstddef>
#include <string>

// A socket path holds at most this many bytes (sun_path less its NUL).
inline constexpr std::size_t LongitudMaximaRutaSocket = 107;

// Creates Carpeta (one level, mode 0700) when it is missing; true when it is
// then a real folder (not a symbolic link), owned by the effective user, with
// no group or other permission bits.
bool CarpetaPrivadaValida(const std::string& Carpeta);

// $XDG_RUNTIME_DIR/Kinetra/comparacion-curvas; without an absolute
// XDG_RUNTIME_DIR, or when that path would not fit in a socket address,
// <temp folder>/Kinetra-<uid>/comparacion-curvas. Empty when the chosen
// folder fails CarpetaPrivadaValida (the program then runs without the
// transfer). TemporalSistema stands for the temp folder ($TMPDIR or /tmp
// when empty).
std::string RutaServidorCurvas(const std::string& TemporalSistema = {});

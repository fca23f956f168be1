#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/paquetes.sh
source scripts/construir.sh
source scripts/probar.sh
kinetra_instalar_paquetes

# The Spanish locale, for the tests that check number text under it.
if ! locale -a 2>/dev/null | tr 'A-Z' 'a-z' | tr -d '-' | grep -qx 'es_es.utf8'; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo localedef -i es_ES -f UTF-8 es_ES.UTF-8
fi

jobs=$(nproc)
# Main build: optimised, no debug information.
kinetra_configurar build
cmake --build build -j"$jobs"
# Every library and test again, windows included, under AddressSanitizer
# (with its leak checker) and UndefinedBehaviorSanitizer; no benches.
kinetra_configurar build-asan -DKINETRA_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake --build build-asan -j"$jobs"

# The downloader's suite alone once more, under ThreadSanitizer: its worker
# thread, its lock and the test server's thread.
kinetra_configurar build-tsan -DKINETRA_CORE_ONLY=ON -DKINETRA_BUILD_BENCH=OFF \
  -DKINETRA_SOLO_PRUEBAS=descarga -DCMAKE_CXX_FLAGS="-fsanitize=thread"
cmake --build build-tsan -j"$jobs" --target test_descarga

# Every pass runs even when one before it fails; the last line sums them up.
KINETRA_TRABAJOS="$jobs" kinetra_probar build build-asan build-tsan

#!/usr/bin/env bash
# Installs what is missing, builds and starts Kinetra: ./run.sh [file.Mec]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/paquetes.sh
source scripts/construir.sh
kinetra_instalar_paquetes
kinetra_configurar build
cmake --build build --target kinetra
exec build/shell/kinetra "$@"

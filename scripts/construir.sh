# Shared build steps of run.sh and test.sh (sourced).
KINETRA_RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CCACHE_BASEDIR="$KINETRA_RAIZ"
export CCACHE_NOHASHDIR=1

# kinetra_configurar <build dir> [cmake options...]: configures once.
kinetra_configurar() {
  local dir="$1"; shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$KINETRA_RAIZ" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DKINETRA_WERROR=ON "$@"
  fi
}

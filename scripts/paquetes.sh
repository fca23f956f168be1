# Debian packages the build, the tests and the program need. Sourced by
# run.sh and test.sh; installs only what dpkg-query reports missing.
KINETRA_PAQUETES=(
  cmake g++ ninja-build ccache python3 qt6-base-dev libgtest-dev libbenchmark-dev locales
  xdg-utils fonts-dejavu-core printemf emf2svg python3-xlrd
  libcurl4-openssl-dev  # the web version check
  qt6-translations-l10n  # Qt's own dialogs and buttons in Spanish
  poppler-utils  # tests only: pdfinfo and pdftotext read the printed page
)

kinetra_instalar_paquetes() {
  local falta=() p
  for p in "${KINETRA_PAQUETES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      falta+=("$p")
    fi
  done
  [ ${#falta[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${falta[*]}"
  $sudo apt-get update
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${falta[@]}"
}

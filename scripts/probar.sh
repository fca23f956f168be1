# The test passes of test.sh (sourced).
#
# kinetra_probar <build dir>...: runs CTest in each build folder, each pass
# whatever the ones before it gave, so that one run shows every failing test.
# The last line gives the summary of every pass. Fails when any pass failed.
# KINETRA_TRABAJOS sets the number of parallel tests (default: nproc).
kinetra_probar() {
  local dir salida linea estado fallo=0 resumen=""
  for dir in "$@"; do
    salida="$(mktemp)"
    estado=0
    # The output goes to the terminal and, for the summary, to the log too.
    ctest --test-dir "$dir" --output-on-failure -j"${KINETRA_TRABAJOS:-$(nproc)}" \
      --output-log "$salida" || estado=$?
    linea="$(grep -E 'tests passed|No tests were found' "$salida" | tail -n 1 || true)"
    rm -f "$salida"
    [ -n "$linea" ] || linea="no summary, ctest ended with status $estado"
    [ "$estado" -eq 0 ] || fallo=1
    resumen+="${resumen:+; }$dir: $linea"
  done
  echo "Summary: $resumen"
  return "$fallo"
}

// The last step of ./test.sh: every CTest pass runs whatever the ones before
// it gave, the run fails when any failed, and its last line gives every
// pass's summary. Checked with a stand-in ctest first on PATH.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "CarpetaTemporal.h"

namespace {
// The folder of the project's scripts, from the fixtures' folder.
std::string Guion() { return std::string(KINETRA_FIXTURES) + "/../../scripts/probar.sh"; }

struct TSalida {
  int Estado = -1;
  std::vector<std::string> Lineas;
};

// A build folder for the stand-in: what its ctest prints and its exit status.
void Carpeta(const TCarpetaTemporal& T, const std::string& Nombre, const std::string& Salida,
             int Estado) {
  std::filesystem::create_directory(T.Ruta() / Nombre);
  EscribirBytes(T.Ruta() / Nombre / "salida", Salida);
  EscribirBytes(T.Ruta() / Nombre / "estado", std::to_string(Estado));
}

// Runs kinetra_probar over the folders, in the temporary folder, with the
// stand-in ctest: it logs each --test-dir it is given, prints the folder's
// output and writes it to its --output-log, as ctest does.
TSalida Probar(const TCarpetaTemporal& T, const std::string& Carpetas) {
  const auto bin = T.Ruta() / "bin";
  std::filesystem::create_directory(bin);
  EscribirBytes(bin / "ctest",
                "#!/bin/sh\n"
                "while [ $# -gt 0 ]; do\n"
                "  [ \"$1\" = --test-dir ] && d=\"$2\"\n"
                "  [ \"$1\" = --output-log ] && log=\"$2\"\n"
                "  shift\n"
                "done\n"
                "echo \"$d\" >> llamadas\n"
                "cat \"$d/salida\"\n"
                "[ -n \"$log\" ] && cat \"$d/salida\" > \"$log\"\n"
                "exit $(cat \"$d/estado\")\n");
  ::chmod((bin / "ctest").c_str(), 0755);
  const std::string orden = "cd '" + T.Ruta().string() + "' && PATH='" + bin.string() +
                            "':\"$PATH\" bash -c 'source \"" + Guion() +
                            "\" && kinetra_probar " + Carpetas + "' 2>&1";
  TSalida r;
  FILE* p = ::popen(orden.c_str(), "r");
  if (!p) return r;
  std::string texto;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) texto.append(buf, n);
  const int estado = ::pclose(p);
  r.Estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
  for (std::size_t i = 0, j; i < texto.size(); i = j + 1) {
    j = texto.find('\n', i);
    if (j == std::string::npos) j = texto.size();
    r.Lineas.push_back(texto.substr(i, j - i));
  }
  return r;
}

const char* const Bien = "Test project x\n    Start 1: A\n1/3 Test #1: A ... Passed\n\n"
                         "100% tests passed, 0 tests failed out of 3\n\n"
                         "Total Test time (real) =   0.10 sec\n";
const char* const Mal = "Test project x\n1/3 Test #1: A ...***Failed\n\n"
                        "67% tests passed, 1 tests failed out of 3\n\n"
                        "Total Test time (real) =   0.20 sec\n\n"
                        "The following tests FAILED:\n\t  1 - A (Failed)\n"
                        "Errors while running CTest\n";
}  // namespace

TEST(GuionPruebas, CadaPasadaCorreYLaUltimaLineaLasResume) {
  const struct {
    const char* Nombre;
    int EstadoA, EstadoB;
    const char *SalidaA, *SalidaB;
    int Estado;
    const char* Resumen;
  } Casos[] = {
      {"both pass", 0, 0, Bien, Bien, 0,
       "Summary: a: 100% tests passed, 0 tests failed out of 3; "
       "b: 100% tests passed, 0 tests failed out of 3"},
      {"the first fails", 8, 0, Mal, Bien, 1,
       "Summary: a: 67% tests passed, 1 tests failed out of 3; "
       "b: 100% tests passed, 0 tests failed out of 3"},
      {"the second fails", 0, 8, Bien, Mal, 1,
       "Summary: a: 100% tests passed, 0 tests failed out of 3; "
       "b: 67% tests passed, 1 tests failed out of 3"},
      {"no summary", 139, 0, "Test project x\n", Bien, 1,
       "Summary: a: no summary, ctest ended with status 139; "
       "b: 100% tests passed, 0 tests failed out of 3"},
      {"no tests", 8, 0, "No tests were found!!!\n", Bien, 1,
       "Summary: a: No tests were found!!!; b: 100% tests passed, 0 tests failed out of 3"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nombre);
    TCarpetaTemporal T("kinetra-probar");
    Carpeta(T, "a", C.SalidaA, C.EstadoA);
    Carpeta(T, "b", C.SalidaB, C.EstadoB);
    const TSalida S = Probar(T, "a b");
    EXPECT_EQ(S.Estado, C.Estado);
    // Both passes ran, in order, and their output is shown.
    EXPECT_EQ(LeerBytes(T.Ruta() / "llamadas"), "a\nb\n");
    ASSERT_FALSE(S.Lineas.empty());
    EXPECT_EQ(S.Lineas.back(), C.Resumen);
    std::string Todo;
    for (const std::string& L : S.Lineas) Todo += L + "\n";
    EXPECT_NE(Todo.find(C.SalidaA), std::string::npos) << Todo;
    EXPECT_NE(Todo.find(C.SalidaB, Todo.find(C.SalidaA) + 1), std::string::npos) << Todo;
  }
}

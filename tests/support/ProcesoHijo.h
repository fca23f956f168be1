#pragma once
// A test that needs what only a new application object can be given (a scale
// factor, a screen of another size) runs again, alone, in a child process of
// the same executable with those variables in its environment:
//
//   if (!EnProcesoHijo("QT_SCALE_FACTOR=2")) return;  // the parent checked the child
//   ...                                                // the child's checks
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

// True in the child, where the test goes on. In the parent: runs the child
// with Entorno ("NAME=value ..."), fails the test unless the child ran this
// one test and passed it, and answers false.
inline bool EnProcesoHijo(const std::string& Entorno) {
  constexpr const char* Marca = "KINETRA_PROCESO_HIJO";
  if (::getenv(Marca)) return true;
  const ::testing::TestInfo* Prueba = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string Nombre = std::string(Prueba->test_suite_name()) + "." + Prueba->name();
  std::error_code Error;
  const std::string Programa = std::filesystem::read_symlink("/proc/self/exe", Error).string();
  const std::string Orden = std::string("env ") + Marca + "=1 " + Entorno + " '" + Programa +
                            "' --gtest_filter='" + Nombre + "' 2>&1";
  std::string Salida;
  int Estado = -1;
  if (FILE* f = ::popen(Orden.c_str(), "r")) {
    std::array<char, 4096> Trozo;
    for (std::size_t n; (n = std::fread(Trozo.data(), 1, Trozo.size(), f)) > 0;) Salida.append(Trozo.data(), n);
    Estado = ::pclose(f);
  }
  const bool Salio = Estado != -1 && WIFEXITED(Estado) && WEXITSTATUS(Estado) == 0;
  EXPECT_TRUE(Salio && Salida.find("[  PASSED  ] 1 test.") != std::string::npos)
      << "the child with " << Entorno << " failed:\n"
      << Salida;
  return false;
}

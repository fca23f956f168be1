#pragma once
// Running a shell command from a test: its exit code, or what it wrote.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

// The command's exit code; -1 when it did not exit normally.
inline int EjecutarOrden(const std::string& Orden) {
  const int r = std::system(Orden.c_str());
  return WIFEXITED(r) ? WEXITSTATUS(r) : -1;
}

// What the command wrote to its standard output.
inline std::string SalidaOrden(const std::string& Orden) {
  std::string Salida;
  if (FILE* f = popen(Orden.c_str(), "r")) {
    std::array<char, 4096> Trozo;
    for (std::size_t n; (n = std::fread(Trozo.data(), 1, Trozo.size(), f)) > 0;) Salida.append(Trozo.data(), n);
    pclose(f);
  }
  return Salida;
}

// The page count pdfinfo reads in a PDF file; -1 when it reads none.
inline int PaginasPdf(const std::string& Pdf) {
  const std::string Info = SalidaOrden("pdfinfo '" + Pdf + "'");
  const std::size_t Paginas = Info.find("Pages:");
  int N = -1;
  if (Paginas == std::string::npos || std::sscanf(Info.c_str() + Paginas, "Pages: %d", &N) != 1) return -1;
  return N;
}

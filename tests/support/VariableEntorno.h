#pragma once
// Sets or clears an environment variable for one test and restores it.
#include <stdlib.h>

#include <optional>
#include <string>

class TVariableEntorno {
public:
  // Valor null clears the variable.
  TVariableEntorno(const char* Nombre, const char* Valor) : nombre(Nombre) {
    if (const char* v = ::getenv(Nombre)) anterior = v;
    if (Valor)
      ::setenv(Nombre, Valor, 1);
    else
      ::unsetenv(Nombre);
  }
  ~TVariableEntorno() {
    if (anterior)
      ::setenv(nombre, anterior->c_str(), 1);
    else
      ::unsetenv(nombre);
  }
  TVariableEntorno(const TVariableEntorno&) = delete;
  TVariableEntorno& operator=(const TVariableEntorno&) = delete;

private:
  const char* nombre;
  std::optional<std::string> anterior;
};

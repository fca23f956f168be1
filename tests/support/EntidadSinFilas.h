#pragma once
#include <string>

#include "UnTipos.h"

// A test entity with no editor rows and no synthesis variables.
template <class Base>
class TSinFilas : public Base {
public:
  using Base::Base;
  int GetNumeroPropiedades() const override { return 0; }
  int GetTipoPropiedad(int) const override { return 0; }
  std::string GetNombrePropiedad(int, int) const override { return {}; }
  std::string GetValorPropiedad(int, int) const override { return {}; }
  void SetValorPropiedad(int, int, const std::string&) override {}
  int GetNumeroVariables() const override { return 0; }
  int GetTipoVariable(int) const override { return 0; }
  std::string GetNombreVariable(int) const override { return {}; }
  Real GetValorVariable(int) const override { return 0; }
  void SetValorVariable(int, Real) override {}
};

#pragma once
#include <string>
#include <vector>

#include "UnTipos.h"

class TEntidad;
class TFicheroDatos;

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

// A concrete entity of Base with nothing of its own: no rows, no variables,
// no file keys, no dependencies.
template <class Base>
class TEntidadVacia : public TSinFilas<Base> {
public:
  using TSinFilas<Base>::TSinFilas;
  int GetTipoEntidad() const override { return 0; }
  void EscribirDatos(TFicheroDatos&) const override {}
  void LeerDatos(TFicheroDatos&) override {}
  std::string GetNombre() const override { return "E"; }
  std::string GetNombreTipo() const override { return "Prueba"; }
  std::string GetNombreCompleto() const override { return "Prueba E"; }
  void Recolectar(std::vector<TEntidad*>&) override {}
};

#pragma once
// The designations kept across tree changes (the result selector's record,
// later the diagrams' X axis and the function synthesis). A designation names
// its entity by a plain pointer; when the entity leaves the mechanism the
// panel observer tells this registry, which clears every kept record naming
// it, so none is left pointing at a freed entity. A cleared record reads as
// no result: invalid, value 0.
#include <vector>

#include "UnDatosFuncion.h"

class TRegistroDatosFuncion {
public:
  // Records are not owned; each is kept once until it is unregistered.
  void Registrar(TDatosFuncion& Datos);
  void Desregistrar(const TDatosFuncion& Datos);
  bool Registrado(const TDatosFuncion& Datos) const;
  int GetNumero() const { return static_cast<int>(Registros.size()); }

  // Every kept record whose entity is Entidad gets none.
  void OlvidarEntidad(const TEntidad* Entidad);

private:
  std::vector<TDatosFuncion*> Registros;
};

// The program's registry, created on first use.
TRegistroDatosFuncion& RegistroDatosFuncion();

// A designation kept in a registry for its whole life.
class TDatosFuncionRegistrado {
public:
  explicit TDatosFuncionRegistrado(TRegistroDatosFuncion& Donde = RegistroDatosFuncion());
  ~TDatosFuncionRegistrado();
  TDatosFuncionRegistrado(const TDatosFuncionRegistrado&) = delete;
  TDatosFuncionRegistrado& operator=(const TDatosFuncionRegistrado&) = delete;

  TDatosFuncion Datos;

private:
  TRegistroDatosFuncion& Registro;
};

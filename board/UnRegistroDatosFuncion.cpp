/*
 * Keeps a list of the designation records that live outside the tree, so that a departing entity
 * can be unset in all of them at once. TDatosFuncionRegistrado ties one record's registration to
 * its own lifetime.
 */
#include "UnRegistroDatosFuncion.h"

#include <algorithm>

void TRegistroDatosFuncion::Registrar(TDatosFuncion& Datos) {
  // The linear search keeps each address once; e.g. registering the same record twice leaves one
  // entry.
  if (!Registrado(Datos)) Registros.push_back(&Datos);
}

void TRegistroDatosFuncion::Desregistrar(const TDatosFuncion& Datos) {
  // std::erase takes out every matching address.
  std::erase(Registros, &Datos);
}

bool TRegistroDatosFuncion::Registrado(const TDatosFuncion& Datos) const {
  return std::find(Registros.begin(), Registros.end(), &Datos) != Registros.end();
}

void TRegistroDatosFuncion::OlvidarEntidad(const TEntidad* Entidad) {
  // With a null argument nothing is done, so records that already have no entity are left as they
  // are.
  if (!Entidad) return;
  for (TDatosFuncion* D : Registros)
    if (D->Entidad == Entidad) D->Entidad = nullptr;
}

// Never freed, so that a holder that is itself a static can still leave it at exit.
TRegistroDatosFuncion& RegistroDatosFuncion() {
  static auto* Registro = new TRegistroDatosFuncion;
  return *Registro;
}

// Copying is deleted, and no move is declared, so the registered address of Datos stays valid
// until the destructor removes it.
TDatosFuncionRegistrado::TDatosFuncionRegistrado(TRegistroDatosFuncion& Donde) : Registro(Donde) {
  Registro.Registrar(Datos);
}

TDatosFuncionRegistrado::~TDatosFuncionRegistrado() { Registro.Desregistrar(Datos); }

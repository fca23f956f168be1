#include "UnMotorVentana.h"

namespace {
// No driving link: every query answers "none" and every change is ignored.
class TMotorVacio final : public TMotorVentana {
public:
  bool TieneMotor() const override { return false; }
  bool EsRotativo() const override { return false; }
  TNodoArbol* GetNodo() const override { return nullptr; }
  void SetNodo(TNodoArbol*) override {}
  Real GetPosicion(int) const override { return 0; }
  void SetPosicion(int, Real) override {}
  Real GetVelocidad(int) const override { return 0; }
  Real GetAceleracion(int) const override { return 0; }
  Real GetIncremento() const override { return 0; }
  void InicializarPosicion() override {}
  void InicializarVelocidadAceleracion() override {}
  Real PosicionEslabon(TNodoArbol*, int) const override { return 0; }
};

TMotorVacio vacio;
TMotorVentana* instalado = nullptr;
}  // namespace

TMotorVentana& MotorVentana() { return instalado ? *instalado : vacio; }

TMotorVentana* InstalarMotorVentana(TMotorVentana* Motor) {
  TMotorVentana* anterior = instalado;
  instalado = Motor;
  return anterior;
}

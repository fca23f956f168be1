/*
 * Backs MotorVentana with a default that forwards every call to the model's driving entity. A
 * single pointer lets another motor take its place. InstalarMotorVentana returns the previous
 * pointer so the caller can put it back.
 */
#include "UnMotorVentana.h"

#include "UnCodigoEntidad.h"
#include "UnInterfacesEntidad.h"
#include "UnTArbolMecanismo.h"
#include "UnTDireccion.h"
#include "UnTEntidadMotora.h"

namespace {
// The model's motor.
class TMotorModelo final : public TMotorVentana {
public:
  bool TieneMotor() const override { return EntidadMotora().TieneMotor(); }
  bool EsRotativo() const override { return EntidadMotora().EsRotativo(); }
  TNodoArbol* GetNodo() const override { return EntidadMotora().GetNodo(); }
  void SetNodo(TNodoArbol* Nodo) override { EntidadMotora().SetNodo(Nodo); }
  Real GetPosicion(int i) const override { return EntidadMotora().GetPosicion(i); }
  void SetPosicion(int i, Real Valor) override { EntidadMotora().SetPosicion(i, Valor); }
  Real GetVelocidad(int i) const override { return EntidadMotora().GetVelocidad(i); }
  Real GetAceleracion(int i) const override { return EntidadMotora().GetAceleracion(i); }
  Real GetIncremento() const override { return EntidadMotora().GetDefecto().Incremento; }
  void SetVelocidad(int i, Real Valor) override { EntidadMotora().SetVelocidad(i, Valor); }
  void SetAceleracion(int i, Real Valor) override { EntidadMotora().SetAceleracion(i, Valor); }
  void SetIncremento(Real Valor) override { EntidadMotora().GetDefecto().Incremento = Valor; }
  // When it returns false, Inferior and Superior are left untouched.
  bool Carrera(Real& Inferior, Real& Superior) const override {
    const TConsultaMotorCiclo c = EntidadMotora().ConsultarCiclo();
    if (!c.TieneMotor || c.EsRotativo() || !c.CarreraLimitada) return false;
    Inferior = c.CarreraInferior;
    Superior = c.CarreraSuperior;
    return true;
  }
  void InicializarPosicion() override { EntidadMotora().InicializarPosicion(); }
  void InicializarVelocidadAceleracion() override {
    EntidadMotora().InicializarVelocidadAceleracion();
  }
  // A bar node whose data is a TDireccion gives its angle. Otherwise any entity implementing
  // InterfazDeslizadera gives its relative position. Everything else, a null node included, gives
  // 0.
  Real PosicionEslabon(TNodoArbol* Nodo, int Posicion) const override {
    TEntidad* E = Nodo ? Nodo->GetDatos() : nullptr;
    if (Nodo && Nodo->GetCodigo() == codigoBarra)
      if (auto* D = dynamic_cast<TDireccion*>(E)) return D->GetAngulo(Posicion);
    if (auto* S = dynamic_cast<InterfazDeslizadera*>(E)) return S->GetPosicionRelativa(Posicion);
    return 0;
  }
};

// The default keeps no state of its own and reads the entity on each call.
TMotorModelo modelo;
TMotorVentana* instalado = nullptr;
}  // namespace

// A null installed pointer falls back to the default.
TMotorVentana& MotorVentana() { return instalado ? *instalado : modelo; }

TMotorVentana* InstalarMotorVentana(TMotorVentana* Motor) {
  TMotorVentana* anterior = instalado;
  instalado = Motor;
  return anterior;
}

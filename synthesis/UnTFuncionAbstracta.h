#pragma once
// Objectives and restrictions of the optimisation problem: small function
// objects that the synthesis macros own and the problem and the blocks only
// list. Every function reads its values from IndividuoActual (see
// UnTProblemaOptimizacion.h) starting at its first-variable offset.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "UnTipos.h"

class TFuncionAbstracta {
public:
  using TEvento = std::function<void(TFuncionAbstracta&)>;

  TFuncionAbstracta() = default;
  TFuncionAbstracta(const TFuncionAbstracta&) = delete;
  TFuncionAbstracta& operator=(const TFuncionAbstracta&) = delete;
  virtual ~TFuncionAbstracta() = default;

  // Only active functions are registered into the problem.
  bool Activa = true;
  // Offset in IndividuoActual of the function's first value (0-based).
  int IndiceVariables = 0;
  // Output parameters of the last evaluation (extra columns of the objectives
  // table); Parametros holds NumeroParametros values.
  int NumeroParametros = 0;
  std::vector<Real> Parametros;

  TEvento OnEvaluar;          // the computation itself
  TEvento OnInicioEjecucion;  // start of a fresh run
  TEvento OnInicializar;
  TEvento OnPreparar;

  virtual std::string GetDescripcion() const;
  virtual int GetIndiceVariables() const;
  // OnEvaluar, when assigned.
  virtual void Evaluar();
  // OnInicializar, when assigned.
  virtual void Inicializar();
  // OnPreparar, when assigned.
  void Preparar();
  void SetNumeroParametros(int N);

protected:
  static void Llamar(const TEvento& Evento, TFuncionAbstracta& Funcion) {
    if (Evento) Evento(Funcion);
  }
};

class TFuncionReal : public TFuncionAbstracta {
public:
  Real Valor = 0;

  // "= fR(x)".
  std::string GetDescripcion() const override;
  // Valor := 0, then OnEvaluar.
  void Evaluar() override;
};

// An objective written as an expression over x1 ... xN. The problem compiles
// Expresion into its parser when the function is registered
// (AgregarObjetivoSimbolico) and keeps IndiceExpresion; a text that does not
// compile evaluates to 0.
class TFuncionRealSimbolica : public TFuncionReal {
public:
  explicit TFuncionRealSimbolica(std::string Texto = {}) : Expresion(std::move(Texto)) {}

  std::string Expresion;
  int IndiceExpresion = -1;

  // TFuncionReal::Evaluar, then Valor := the expression's value for the
  // current individual.
  void Evaluar() override;
};

// A restriction. Modo 0: satisfied when no violation is counted, else by
// EsSatisfecha(Valor); Modo 1: satisfied when no violation is counted; any
// other mode never. With a base function the restriction reads the base's
// variables and runs its initialisation.
class TRestriccionReal : public TFuncionReal {
public:
  TFuncionReal* FuncionBase = nullptr;  // not owned
  int NumeroIncumplimientos = 0;
  std::uint8_t Modo = 0;

  // Forwarded to the base function when there is one.
  int GetIndiceVariables() const override;
  void Inicializar() override;
  // NumeroIncumplimientos := 0, then TFuncionReal::Evaluar.
  void Evaluar() override;

  virtual bool EsSatisfecha(Real Valor) const = 0;
  // The restriction reads data of its own instead of IndividuoActual.
  virtual bool TieneDatosPropios() const = 0;

  bool Cumple() const { return CumpleCon(NumeroIncumplimientos, Valor); }
  bool CumpleCon(int N, Real V) const;
  // Takes the base's offset and its OnInicializar and OnPreparar hooks.
  void SetFuncionBase(TFuncionReal* Funcion);
  bool TieneFuncionBase() const { return FuncionBase != nullptr; }
};

// g(x) <= 0.
class TRestriccionRealMenorIgualQ : public TRestriccionReal {
public:
  // "= gR(x) <= 0".
  std::string GetDescripcion() const override;
  bool EsSatisfecha(Real V) const override { return V <= 0; }
  bool TieneDatosPropios() const override { return false; }
};

// A restriction over a sequence of Longitud values, satisfied by count
// (Modo 1).
class TRestriccionSecuencia : public TRestriccionReal {
public:
  TRestriccionSecuencia() { Modo = 1; }
  int Longitud = 0;
  bool EsSatisfecha(Real) const override { return false; }
};

// Every flag Datos[IndiceVariables + i], i < Longitud, must be True; each
// False one is a violation and adds 1 to Valor. Datos is a view of the
// owner's flags; a read outside it raises std::out_of_range.
class TRestriccionSecuenciaBooleanos : public TRestriccionSecuencia {
public:
  const std::vector<bool>* Datos = nullptr;  // not owned
  void Evaluar() override;
  bool TieneDatosPropios() const override { return Datos != nullptr; }
};

class TRestriccionSecuenciaReales : public TRestriccionSecuencia {
public:
  const std::vector<Real>* Datos = nullptr;  // not owned
  bool TieneDatosPropios() const override { return Datos != nullptr; }
};

// The input angles of the precision points must go round in order: read
// cyclically from the first smallest angle (each normalised into [0, 2*pi]),
// every angle below the running maximum is a violation and adds its shortfall
// to Valor. With a base function Datos is IndividuoActual. A read outside
// Datos raises std::out_of_range.
class TRestriccionSecuenciaParametrosTemporales : public TRestriccionSecuenciaReales {
public:
  void Evaluar() override;
};

// A restriction written as an expression, g(x) <= 0 (Modo 0), compiled as
// TFuncionRealSimbolica is (AgregarRestriccionSimbolica).
class TRestriccionSimbolicaReal : public TRestriccionReal {
public:
  explicit TRestriccionSimbolicaReal(std::string Texto = {}) : Expresion(std::move(Texto)) {}

  std::string Expresion;
  int IndiceExpresion = -1;

  // TRestriccionReal::Evaluar, then Valor := the expression's value.
  void Evaluar() override;
  bool EsSatisfecha(Real V) const override { return V <= 0; }
  bool TieneDatosPropios() const override { return false; }
};

#pragma once
// The expression compiler: syntax recognisers, the compiled operation chain
// and the kernels of the operator kinds.
//
// A compiled chain is one flat sequence of steps built once. Each step names
// its kernel, its operands and its result slot; evaluation calls the kernels in
// order with no dispatch on kinds and no allocation. Constants and result
// slots live in storage owned by the chain, allocated once, whose addresses
// never move; variables are read through pointers to caller-owned doubles.
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "UnTipos.h"

// Compile errors of the parser. Evaluation faults are EErrorMatematico instead.
class EMathParserError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
class ESyntaxError : public EMathParserError {
 public:
  using EMathParserError::EMathParserError;
};
class EExpressionHasBlanks : public EMathParserError {
 public:
  using EMathParserError::EMathParserError;
};
class EExpressionTooComplex : public EMathParserError {
 public:
  using EMathParserError::EMathParserError;
};
class ETooManyNestings : public EMathParserError {
 public:
  using EMathParserError::EMathParserError;
};
class EMissMatchingBracket : public EMathParserError {
 public:
  using EMathParserError::EMathParserError;
};
class EBadName : public EMathParserError {
 public:
  using EMathParserError::EMathParserError;
};
class EParserInternalError : public EMathParserError {
 public:
  using EMathParserError::EMathParserError;
};

// Kinds of step, in this order.
enum TTipoOperacion : std::uint8_t {
  tipoVariable,
  tipoConstante,
  tipoNegacion,
  tipoSuma,
  tipoDiferencia,
  tipoProducto,
  tipoCociente,
  tipoModulo,
  tipoDivisionEntera,
  tipoPotenciaEntera,
  tipoPotenciaReal,
  tipoCuadrado,
  tipoCubo,
  tipoCuartaPotencia,
  tipoFuncionUnParametro,
  tipoFuncionDosParametros
};

struct TOperacion;

// A kernel computes one step: it reads *Operando1 (and *Operando2) and writes
// *Resultado. It computes in extended precision and rounds to a double when it
// stores. Functions registered with the parser are kernels of this shape.
// A kernel reports a fault either by throwing EErrorMatematico or by leaving
// FE_INVALID, FE_DIVBYZERO or FE_OVERFLOW raised; it must not leave them
// raised for a sound result.
using TRutinaOperacion = void (*)(const TOperacion& Operacion);

struct TOperacion {
  const double* Operando1 = nullptr;
  const double* Operando2 = nullptr;  // null for one-operand kinds
  double* Resultado = nullptr;
  TRutinaOperacion Rutina = nullptr;
  TTipoOperacion Tipo = tipoConstante;
};

// Names are upper case. Variables point to caller-owned storage that the chain
// reads at every evaluation.
using TListaVariables = std::map<std::string, double*, std::less<>>;
using TListaFunciones = std::map<std::string, TRutinaOperacion, std::less<>>;

// What the compiler looks names up in.
struct TTablasCompilacion {
  const TListaVariables* Variables = nullptr;
  const TListaFunciones* FuncionesUnParametro = nullptr;
  const TListaFunciones* FuncionesDosParametros = nullptr;
  // True: "." is the decimal point. False: the decimal separator of LC_NUMERIC.
  bool PascalNumberFormat = true;
};

class TCadenaOperaciones {
 public:
  TCadenaOperaciones(const TCadenaOperaciones&) = delete;
  TCadenaOperaciones& operator=(const TCadenaOperaciones&) = delete;

  // Runs the steps in order and returns the last step's result. A fault
  // (division by zero, a domain error, an overflow when a result is stored as
  // a double, an integer operand out of range) raises EErrorMatematico.
  Real Evaluar();

  const std::vector<TOperacion>& Operaciones() const { return operaciones; }
  std::vector<TTipoOperacion> Tipos() const;

 private:
  friend class TConstructorCadena;
  TCadenaOperaciones() = default;

  std::vector<TOperacion> operaciones;
  std::unique_ptr<double[]> valores;  // constants and result slots, allocated once
  const double* resultado = nullptr;
};

// Compiles a text that holds no blank inside (leading and trailing blanks are
// trimmed). Raises the EMathParserError family on a bad text, and
// EErrorMatematico for a constant that does not fit a double.
std::unique_ptr<TCadenaOperaciones> CompilarCadena(std::string_view Texto,
                                                   const TTablasCompilacion& Tablas);

// Limits of a compiled expression: nesting levels below the root, and terms
// (operands included) on one level.
inline constexpr int MaximoNivelesAnidamiento = 512;
inline constexpr int MaximoTerminosPorNivel = 512;

// Kernels of the operator kinds; the built-in functions "POWER" and
// "INTPOWER" share the two power kernels.
void RutinaNada(const TOperacion& Op);
void RutinaNegacion(const TOperacion& Op);
void RutinaSuma(const TOperacion& Op);
void RutinaDiferencia(const TOperacion& Op);
void RutinaProducto(const TOperacion& Op);
void RutinaCociente(const TOperacion& Op);
void RutinaModulo(const TOperacion& Op);
void RutinaDivisionEntera(const TOperacion& Op);
void RutinaPotenciaEntera(const TOperacion& Op);
void RutinaPotenciaReal(const TOperacion& Op);
void RutinaCuadrado(const TOperacion& Op);
void RutinaCubo(const TOperacion& Op);
void RutinaCuartaPotencia(const TOperacion& Op);

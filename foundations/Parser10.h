#pragma once
// The expression parser: variables, one- and two-parameter functions and a
// list of compiled expressions, evaluated many times after compiling once.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "P10Build.h"
#include "UnTipos.h"

class TParser;

// Called with the exception when a compilation fails with a parser error.
using TParserExceptionEvent = std::function<void(TParser& Sender, const EMathParserError& Error)>;

class TParser {
 public:
  // Empty tables. The built-in functions are not registered here.
  TParser() = default;
  TParser(const TParser&) = delete;
  TParser& operator=(const TParser&) = delete;
  // Chains keep their storage when the parser moves.
  TParser(TParser&&) = default;
  TParser& operator=(TParser&&) = default;

  // True (default): "." is the decimal point of the numbers in expressions.
  // False: the decimal separator of LC_NUMERIC, which the program keeps at ".".
  bool GetPascalNumberFormat() const { return pascalNumberFormat; }
  void SetPascalNumberFormat(bool Valor) { pascalNumberFormat = Valor; }

  // When assigned, a parser error while compiling is handed to it and the
  // compilation reports false instead of raising.
  TParserExceptionEvent OnParserError;

  // The 30 built-in functions; callers call it right after creation.
  void RegistrarFuncionesPredefinidas();

  // Registers the variable under the upper-cased name; the parser reads
  // *Valor at every evaluation and never releases it. EBadName when the name
  // is defined already, is not an identifier, or contains "DIV" or "MOD".
  void DefinirVariable(const std::string& Nombre, double* Valor);
  // EBadName for a name that is not an identifier; a name registered already
  // raises std::invalid_argument.
  void AnadirFuncionUnParametro(const std::string& Nombre, TRutinaOperacion Rutina);
  void AnadirFuncionDosParametros(const std::string& Nombre, TRutinaOperacion Rutina);
  void BorrarVariables();
  void BorrarFunciones();

  // Empty text: -1 and nothing added. Otherwise appends a slot with the text,
  // compiles it with its blanks removed and returns the slot's index (0-based).
  int AnadirExpresion(const std::string& Texto);
  // Deletes slot Indice; a non-empty text then takes its place, compiled as
  // AnadirExpresion does. Other slots keep their indices.
  void CambiarExpresion(int Indice, const std::string& Texto);
  void EliminarExpresion(int Indice);
  void BorrarExpresiones();
  int NumeroExpresiones() const { return static_cast<int>(expresiones.size()); }
  const std::string& TextoExpresion(int Indice) const;
  // Runs the slot's chain; 0 when the slot has no chain. Evaluation faults
  // raise EErrorMatematico and leave the parser as it was.
  Real EvaluarExpresion(int Indice);
  // The kind of each step of the slot's chain, in chain order (empty when the
  // slot has no chain).
  std::vector<TTipoOperacion> TiposOperaciones(int Indice) const;

  // Compiles a blank-free text and reports whether it compiled; the chain is
  // not kept. On a parser error: ErrorExpresion becomes true, then
  // OnParserError is called and false returned, or (unassigned) the error
  // goes on to the caller. Other exceptions always go on.
  bool CompilarExpresion(std::string_view Texto);
  // True after the last compilation failed with a parser error.
  bool ErrorExpresion() const { return errorExpresion; }

 private:
  struct TRanuraExpresion {
    std::string Texto;
    std::unique_ptr<TCadenaOperaciones> Cadena;  // none when it did not compile
  };

  bool Compilar(std::string_view Texto, std::unique_ptr<TCadenaOperaciones>& Cadena);
  void CompilarEnRanura(TRanuraExpresion& Ranura);
  void ComprobarIndice(int Indice) const;  // std::out_of_range outside the slots
  TRanuraExpresion& Ranura(int Indice);
  const TRanuraExpresion& Ranura(int Indice) const;

  bool pascalNumberFormat = true;
  bool errorExpresion = false;
  TListaVariables variables;
  TListaFunciones funcionesUnParametro;
  TListaFunciones funcionesDosParametros;
  std::vector<TRanuraExpresion> expresiones;
};

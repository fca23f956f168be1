#pragma once
// The program's one expression parser for the script line: the built-in
// functions and the script functions, and the line itself as expression 0.
// The line's compile message is kept for the panel's status.
#include <string>

#include "Parser10.h"
#include "UnTipos.h"

class TInstanciaParser {
 public:
  // Reset, with the built-in functions.
  TInstanciaParser();
  TInstanciaParser(const TInstanciaParser&) = delete;
  TInstanciaParser& operator=(const TInstanciaParser&) = delete;

  // Expressions, functions and variables forgotten; the built-in functions
  // registered again.
  void Reiniciar();

  // The script functions, the error handler and the expression "0" in
  // slot 0, once (again after Reiniciar).
  TParser& Parser();

  // The line: its blanks removed, "0" when nothing is left, in slot 0.
  void EstablecerExpresion(const std::string& Texto);
  // Whether the line failed to compile, and the parser's message then.
  bool ErrorExpresion() { return Parser().ErrorExpresion(); }
  const std::string& MensajeError() const { return mensajeError; }
  // The value of the line; EErrorMatematico on an evaluation fault.
  Real Evaluar() { return Parser().EvaluarExpresion(0); }

 private:
  TParser parser;
  bool preparado = false;
  std::string mensajeError;
};

// The program's instance, created on first use.
TInstanciaParser& InstanciaParser();

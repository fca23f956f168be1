/*
 * Keeps one parser for the script line: Reiniciar strips it back to the built-in functions, Parser
 * adds the script functions, error handler and slot 0 once per reset, and EstablecerExpresion
 * compiles the blank-free line into slot 0.
 */
#include "UnTInstanciaParser.h"

#include <algorithm>
#include <iterator>

#include "UnDefinicionScriptMecanismo.h"

TInstanciaParser::TInstanciaParser() { Reiniciar(); }

void TInstanciaParser::Reiniciar() {
  parser.BorrarExpresiones();
  parser.BorrarFunciones();
  parser.BorrarVariables();
  parser.RegistrarFuncionesPredefinidas();
  preparado = false;
  mensajeError.clear();
}

TParser& TInstanciaParser::Parser() {
  if (!preparado) {
    preparado = true;
    RegistrarFuncionesScript(parser);
    parser.OnParserError = [this](TParser&, const EMathParserError& Error) {
      mensajeError = Error.what();
    };
    // Slot 0 exists from the first use on, so Evaluar always has an expression.
    parser.AnadirExpresion("0");
  }
  return parser;
}

void TInstanciaParser::EstablecerExpresion(const std::string& Texto) {
  std::string Limpio;
  Limpio.reserve(Texto.size());
  std::copy_if(Texto.begin(), Texto.end(), std::back_inserter(Limpio),
               [](char c) { return c != ' ' && c != '\t'; });
  if (Limpio.empty()) Limpio = "0";
  TParser& P = Parser();
  // Cleared before the change, so only this line's compile error remains.
  mensajeError.clear();
  if (P.NumeroExpresiones() == 0)
    P.AnadirExpresion(Limpio);
  else
    P.CambiarExpresion(0, Limpio);
}

TInstanciaParser& InstanciaParser() {
  static TInstanciaParser Instancia;
  return Instancia;
}

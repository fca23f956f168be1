#pragma once
// The script functions: point kinematics, link angles and instant centres of
// the current mechanism at the main window's current position, read through
// the result designation. Points are numbered from 0 (entry n of the
// registry's points); links by the number in their name, so link n is entry
// n - 1 of the registry's links and 1 is the frame link. Every argument is
// rounded as trunc(x + 0.5); a number outside its list, or an argument that
// is not a finite integer, reads 0, and so does a result not valid at the
// position.
#include <array>
#include <string_view>

#include "UnTipos.h"

class TParser;

inline constexpr int NumeroFuncionesScript = 19;

// The 19 names, in the order of the help: points, links, instant centres.
extern const std::array<std::string_view, NumeroFuncionesScript> NombresFuncionesScript;

// The rounded argument, trunc(Valor + 0.5) taken exactly; false for NaN,
// infinities and values outside int. Arguments are the parser's doubles.
bool ArgumentoScript(double Valor, int& Entero);

// Point n's variable (0, 1, 2) and component.
Real ValorScriptPunto(double Punto, int Variable, int Componente);
// Link n's angle in degrees in [0, 360] (Variable 0), angular velocity (1)
// or angular acceleration (2); sliders read their motion along the guide.
Real ValorScriptEslabon(double Eslabon, int Variable);
// One component of the instant centre of links A and B (1: the frame); a
// relative centre at infinity reads +infinity.
Real ValorScriptCIR(double A, double B, int Componente);

// Registers the 19 kernels with the parser.
void RegistrarFuncionesScript(TParser& Parser);

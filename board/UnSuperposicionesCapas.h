#pragma once
// What the layers draw of their own on top of the entities: reference
// systems, graphic scale bars, the information text, instant centres and
// Kennedy lines, the motor's equilibrating action and the curves traced over
// the computed cycle. The overlays are TFiltrosGraficos's operations
// (UnFiltrosGraficos.h); this unit holds the helpers they share.
#include <array>
#include <string>
#include <string_view>

#include "UnParametrosPizarra.h"
#include "UnTipos.h"

struct TContextoDibujo;

// The caption of each magnitude's scale bar, by TMagnitudEscala.
extern const std::array<std::string_view, NumeroMagnitudes> EscalaGrafica;

// The value of one scale-bar division from X board units per twelfth of
// the board: 0 when X is zero (tolerance), the nearest integer of X from 1
// up, else 1 over the nearest integer of 1 / X. Halves round away from zero.
Real RedondearDivision(Real X);
// The label of tick N of a bar whose division is K: "0" for the first tick;
// the integer K N for K from 1 up; for K below 1, with D the nearest integer
// of 1 / K, N / D when D divides N, else "N/D" (not reduced: 2/4).
std::string TextoEscala(int N, Real K);

// A world direction (radians) as a board direction: the relative-motion
// frame turns the board by minus the reference angle, so every overlay
// subtracts it (it is 0 without a reference link).
Real AnguloPizarra(const TContextoDibujo& Contexto, Real AnguloMundo);

#pragma once
// The solve of one position of the open mechanism, as the main window and the
// synthesis macros run it: nothing without a motor; otherwise the positions
// (velocities and accelerations with Completo, forces with ConFuerzas), then
// with Completo the absolute and relative instant centres.
class TArbolMecanismo;

void CalcularInstanteMecanismo(int Posicion, TArbolMecanismo& Arbol, bool Completo,
                               bool ConFuerzas);

// Installs CalcularInstanteMecanismo over Arbol as the cycle generator's
// CalcularInstante hook (EnganchesGenerador()), for callers without a main
// window: tests and benches. The tree must outlive the hook.
void InstalarCalculoInstante(TArbolMecanismo& Arbol);

/*
 * Solves one position of the mechanism and, on a complete solve, its instant centres, and can
 * install that solve as the cycle generator's hook.
 */
#include "UnCalculoInstante.h"

#include "UnArbol.h"
#include "UnCIRs.h"
#include "UnTEntidadMotora.h"
#include "UnTGeneradorCiclo.h"

void CalcularInstanteMecanismo(int Posicion, TArbolMecanismo& Arbol, bool Completo,
                               bool ConFuerzas) {
  if (!EntidadMotora().TieneMotor()) return;
  ResolverPosicion(Posicion, Arbol, Completo, ConFuerzas);
  if (!Completo) return;
  // Absolute centres come first: the relative pass reads each link's absolute centre.
  CalcularCIRsAbsolutos(Posicion);
  CalcularCIRsRelativos(Posicion);
}

void InstalarCalculoInstante(TArbolMecanismo& Arbol) {
  // The lambda holds a reference to Arbol.
  EnganchesGenerador().CalcularInstante = [&Arbol](int Posicion, bool Completo, bool ConFuerzas) {
    CalcularInstanteMecanismo(Posicion, Arbol, Completo, ConFuerzas);
  };
}

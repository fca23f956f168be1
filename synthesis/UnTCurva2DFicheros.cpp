// The two readers of curve files.
#include "UnTCurva2D.h"

void LeerFicheroTrayectoria(const std::string& Fichero, TCurva2D& Curva) {
  (void)Fichero;
  (void)Curva;
}

void LeerFicheroFuncion(const std::string& Fichero, TCurva2D& Curva) {
  (void)Fichero;
  (void)Curva;
}

/*
 * Converts between property-row texts and real or Boolean values using the shared text helpers,
 * and rebuilds a vector from a changed polar part.
 */
#include "UnTextoPropiedades.h"

#include "UnAuxiliar.h"
#include "UnConstantes.h"
#include "UnErrores.h"

std::string TextoReal(Real Valor) {
  return RealATexto(MaxInt, Valor);
}

std::string TextoBooleanoPropiedad(bool Valor) {
  return TextoDeBooleano(Valor);
}

bool BooleanoDeTexto(const std::string& Texto) {
  return Texto == TextoBooleano[1];
}

Real RealDeTexto(const std::string& Texto) {
  int Posicion = 0;
  const Real Valor = LeerRealInicial(Texto, Posicion);
  // When LeerRealInicial leaves Posicion at 0 the text is taken as read whole; otherwise any
  // character other than a space or tab, from index Posicion - 1 on, makes the text refused.
  if (Posicion != 0 &&
      Texto.find_first_not_of(" \t", static_cast<std::size_t>(Posicion - 1)) != std::string::npos)
    throw EErrorConversion("'" + Texto + "' no es un valor real válido");
  return Valor;
}

TVector CambiarModulo(TVector V, Real Modulo) {
  // Only the module changes: the angle is the Y of CartesianoAPolar.
  return VectorModuloAngulo(Modulo, CartesianoAPolar(V).Y);
}

TVector CambiarAngulo(TVector V, Real Angulo) {
  return VectorModuloAngulo(ModuloVector(V), Angulo);
}

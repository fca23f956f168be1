#include "UnTextoPreferencias.h"

#include <charconv>
#include <stdexcept>

#include "UnAuxiliar.h"
#include "UnErrores.h"
#include "UnPaletaColores.h"

namespace {

const TNodoPreferencia& Nodo(int Indice) {
  return TablaPreferencias.at(static_cast<std::size_t>(Indice));
}

// The whole text as a 32-bit integer; LeerEnteroInicial reports a text
// without digits or out of range.
int EnteroCompleto(const std::string& Texto) {
  int posicion = 0;
  const int v = LeerEnteroInicial(Texto, posicion);
  if (posicion != 0) throw EErrorConversion("'" + Texto + "' no es un valor entero válido");
  return v;
}

Real RealCompleto(const std::string& Texto) {
  Real v = 0;
  if (!TextoAReal(Texto, v)) throw EErrorConversion("'" + Texto + "' no es un valor real válido");
  return v;
}

std::string Decimal(int Valor) {
  char buf[16];
  const auto r = std::to_chars(buf, buf + sizeof buf, Valor);
  return std::string(buf, r.ptr);
}

// A negative distance would be replaced by its default when the file is
// read again: refused, so that a saved file loads as it was saved.
void RechazarNegativo(int Indice, Real Valor) {
  if (EsPreferenciaNoNegativa(Indice) && Valor < 0) throw EErrorConversion(TextoValorNegativo);
}

}  // namespace

std::string TextoValorPreferencia(int Indice, const TValorPreferencia& Valor) {
  const TNodoPreferencia& n = Nodo(Indice);
  if (const auto* t = std::get_if<std::string>(&Valor)) return *t;
  if (const auto* e = std::get_if<int>(&Valor))
    return n.Unidad == uColor ? ObtenerNombreColor(*e) : Decimal(*e);
  if (const auto* r = std::get_if<Real>(&Valor)) return RealATexto(MaxInt, *r);
  return "";  // a category or a Boolean
}

TValorPreferencia LeerTextoPreferencia(int Indice, const std::string& Texto) {
  switch (Nodo(Indice).Tipo) {
    case tpTexto: return Texto;
    case tpEntero: {
      const int v = EnteroCompleto(Texto);
      RechazarNegativo(Indice, v);
      return v;
    }
    case tpReal: {
      const Real v = RealCompleto(Texto);
      RechazarNegativo(Indice, v);
      return v;
    }
    default: throw std::logic_error("LeerTextoPreferencia: node " + Decimal(Indice) + " has no text");
  }
}

std::string TextoAyudaPreferencia(int Indice) {
  const TNodoPreferencia& n = Nodo(Indice);
  return std::string(n.Nombre) + ":\n" + std::string(n.Descripcion);
}

std::string TextoErrorGuardarPreferencias(const std::string& Fichero, const std::string& Motivo) {
  return "No se han podido guardar las preferencias en\r" + Fichero + "\r" + Motivo;
}

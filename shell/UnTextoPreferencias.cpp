#include "UnTextoPreferencias.h"

#include <charconv>
#include <climits>
#include <stdexcept>

#include "UnAuxiliar.h"
#include "UnErrores.h"
#include "UnPaletaColores.h"

namespace {

const TNodoPreferencia& Nodo(int Indice) {
  return TablaPreferencias.at(static_cast<std::size_t>(Indice));
}

// An integer setting's text as every number box reads a count: a whole
// number within 32 bits; for a setting that is never negative, one without
// a minus (refused as a negative value).
int EnteroEditado(int Indice, const std::string& Texto) {
  long long v = 0;
  if (!LeerEnteroEditado(Texto, INT_MIN, INT_MAX, v))
    throw EErrorConversion("'" + Texto + "' no es un valor entero válido");
  if (EsPreferenciaNoNegativa(Indice) && !LeerEnteroEditado(Texto, 0, INT_MAX, v))
    throw EErrorConversion(TextoValorNegativo);
  return static_cast<int>(v);
}

// A real setting's text as the property editor reads a number.
Real RealEditado(int Indice, const std::string& Texto) {
  const Real v = ExigirValorEditado(Texto, false);
  if (EsPreferenciaNoNegativa(Indice) && v < 0) throw EErrorConversion(TextoValorNegativo);
  return v;
}

std::string Decimal(int Valor) {
  char buf[16];
  const auto r = std::to_chars(buf, buf + sizeof buf, Valor);
  return std::string(buf, r.ptr);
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
    case tpEntero: return EnteroEditado(Indice, Texto);
    case tpReal: return RealEditado(Indice, Texto);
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

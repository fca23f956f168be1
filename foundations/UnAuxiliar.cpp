#include "UnAuxiliar.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "UnErrores.h"
#include "UnMatematicas.h"

namespace {
bool EsDigito(char c) { return c >= '0' && c <= '9'; }

// A typed text with each comma written as the point: a second separator of
// either kind then makes it no number.
std::string ComaComoPunto(std::string Texto) {
  for (char& c : Texto) c = CaracterTeclaNumerica(c);
  return Texto;
}

// Locale-free conversion of a text already checked to be a strict decimal
// number. from_chars does not take a leading "+".
bool ConvertirReal(std::string_view Texto, Real& Valor) {
  if (!Texto.empty() && Texto.front() == '+') Texto.remove_prefix(1);
  long double v = 0;
  const auto r = std::from_chars(Texto.data(), Texto.data() + Texto.size(), v,
                                 std::chars_format::general);
  if (r.ec != std::errc() || r.ptr != Texto.data() + Texto.size()) return false;
  Valor = v;
  return true;
}

std::string Entrecomillado(const std::string& Texto) { return "'" + Texto + "'"; }

// |Valor| with exactly Decimales decimals where at least 19 significant digits
// come before the last decimal: the 18 significant digits of the value
// (rounded to nearest) stay, every later digit is 0. The 18th digit is then
// above the last decimal, so no second rounding is needed.
std::string FijoDieciochoCifras(Real Valor, int Decimales) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(Valor),
                         std::chars_format::scientific, 17);
  const std::string s(buf, r.ptr);  // d.ddddddddddddddddde[+-]XX
  const auto e = s.find('e');
  const int exponente = std::atoi(s.c_str() + e + 1);
  std::string cifras;
  for (std::size_t i = 0; i < e; ++i)
    if (s[i] != '.') cifras += s[i];
  // Place of the first digit: 10^exponente. Digits run down to 10^-Decimales.
  const int total = exponente + Decimales + 1;
  cifras.resize(static_cast<std::size_t>(total), '0');
  if (exponente < 0) {
    cifras.insert(0, static_cast<std::size_t>(-exponente), '0');
  }
  if (Decimales == 0) return cifras;
  const std::size_t entera = cifras.size() - static_cast<std::size_t>(Decimales);
  return cifras.substr(0, entera) + '.' + cifras.substr(entera);
}

// Digits of |Valor| rounded to Decimales decimals, ties away from zero, as
// "integer.fraction" with exactly Decimales fraction digits (no point when 0).
// With DieciochoCifras, digits past the 18th significant one are zeros.
std::string Fijo(Real Valor, int Decimales, bool DieciochoCifras) {
  // Round in extended precision: the value is scaled, rounded half away from
  // zero, then printed as an integer mantissa.
  long double escala = std::pow(10.0L, static_cast<long double>(Decimales));
  long double m = std::round(std::fabs(Valor) * escala);
  // A mantissa of more than 18 digits holds more than a long double knows:
  // its first 18 significant digits, then zeros down to the last decimal.
  if (DieciochoCifras && m >= 1e18L) return FijoDieciochoCifras(Valor, Decimales);
  char buf[128];
  // to_chars of a long double in fixed form with no decimals prints the exact
  // integer; mantissas stay below 2^64 for ordinary values.
  auto r = std::to_chars(buf, buf + sizeof buf, m, std::chars_format::fixed, 0);
  std::string digitos(buf, r.ptr);
  if (Decimales == 0) return digitos;
  if (static_cast<int>(digitos.size()) <= Decimales)
    digitos.insert(0, static_cast<std::size_t>(Decimales) + 1 - digitos.size(), '0');
  const std::size_t entera = digitos.size() - static_cast<std::size_t>(Decimales);
  return digitos.substr(0, entera) + '.' + digitos.substr(entera);
}

bool EsCero(const std::string& Digitos) {
  for (char c : Digitos)
    if (c != '0' && c != '.') return false;
  return true;
}

void QuitarCerosFinales(std::string& Texto) {
  const auto punto = Texto.find('.');
  if (punto == std::string::npos) return;
  while (Texto.back() == '0') Texto.pop_back();
  if (Texto.back() == '.') Texto.pop_back();
}

// Shortest general form: 15 significant digits rounded to nearest, trailing
// zeros removed; plain notation for 1e-5 <= |x| < 1e15, else mantissa "E" exponent.
std::string General15(Real Valor) {
  if (Valor == 0) return "0";
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long double>(Valor),
                         std::chars_format::scientific, 14);
  std::string s(buf, r.ptr);  // [-]d.dddddddddddddde[+-]XX
  const auto e = s.find('e');
  std::string mantisa = s.substr(0, e);
  int exponente = std::atoi(s.c_str() + e + 1);
  const bool negativo = mantisa.front() == '-';
  if (negativo) mantisa.erase(0, 1);
  std::string digitos;
  for (char c : mantisa)
    if (c != '.') digitos += c;
  std::string t;
  if (exponente >= -5 && exponente < 15) {
    if (exponente >= 0) {
      t = digitos.substr(0, static_cast<std::size_t>(exponente) + 1) + "." +
          digitos.substr(static_cast<std::size_t>(exponente) + 1);
    } else {
      t = "0." + std::string(static_cast<std::size_t>(-exponente - 1), '0') + digitos;
    }
    QuitarCerosFinales(t);
  } else {
    t = digitos.substr(0, 1) + "." + digitos.substr(1);
    QuitarCerosFinales(t);
    t += 'E';
    t += std::to_string(exponente);
  }
  return negativo ? '-' + t : t;
}
}  // namespace

std::size_t LongitudNumeroDecimal(std::string_view Texto, std::size_t Inicio) {
  std::size_t i = Inicio;
  const std::size_t n = Texto.size();
  if (i < n && (Texto[i] == '+' || Texto[i] == '-')) ++i;
  std::size_t digitos = 0;
  while (i < n && EsDigito(Texto[i])) ++i, ++digitos;
  if (i < n && Texto[i] == '.') {
    ++i;
    while (i < n && EsDigito(Texto[i])) ++i, ++digitos;
  }
  if (digitos == 0) return 0;
  if (i < n && (Texto[i] == 'E' || Texto[i] == 'e')) {
    std::size_t j = i + 1;
    if (j < n && (Texto[j] == '+' || Texto[j] == '-')) ++j;
    if (j < n && EsDigito(Texto[j])) {
      while (j < n && EsDigito(Texto[j])) ++j;
      i = j;
    }
  }
  return i - Inicio;
}

bool TextoAReal(std::string_view Texto, Real& Valor) {
  if (Texto.empty() || LongitudNumeroDecimal(Texto) != Texto.size()) return false;
  Real v = 0;
  if (!ConvertirReal(Texto, v) || !std::isfinite(v)) return false;
  Valor = v;
  return true;
}

bool ValorEditadoValido(const std::string& Texto, bool SoloPositivos, std::string& Limpio) {
  const std::string t = ComaComoPunto(Texto);
  Real Valor = 0;
  if (!LeerValorConPunto(t, SoloPositivos, Valor)) return false;
  const std::size_t Inicio = t.find_first_not_of(" \t");
  Limpio = t.substr(Inicio, t.find_last_not_of(" \t") - Inicio + 1);
  return true;
}

bool LeerValorEditado(const std::string& Texto, bool SoloPositivos, Real& Valor) {
  return LeerValorConPunto(ComaComoPunto(Texto), SoloPositivos, Valor);
}

bool LeerValorConPunto(const std::string& Texto, bool SoloPositivos, Real& Valor) {
  const std::size_t Inicio = Texto.find_first_not_of(" \t");
  if (Inicio == std::string::npos) return false;
  const std::size_t Fin = Texto.find_last_not_of(" \t");
  const std::string t = Texto.substr(Inicio, Fin - Inicio + 1);
  Real v = 0;
  if (!TextoAReal(t, v) || !std::isfinite(static_cast<double>(v))) return false;
  if (SoloPositivos && t.find('-') != std::string::npos && t.find_first_of("eE") > t.find('-'))
    return false;
  Valor = v;
  return true;
}

Real ExigirValorEditado(const std::string& Texto, bool SoloPositivos) {
  Real v = 0;
  if (!LeerValorEditado(Texto, SoloPositivos, v))
    throw EErrorConversion(Entrecomillado(Texto) + " no es un valor real válido");
  return v;
}

bool LeerEnteroEditado(const std::string& Texto, long long Minimo, long long Maximo,
                       long long& Valor) {
  Real v = 0;
  if (!LeerValorConPunto(Texto, Minimo >= 0, v) || v != std::trunc(v) ||
      v < static_cast<Real>(Minimo) || v > static_cast<Real>(Maximo))
    return false;
  Valor = static_cast<long long>(v);
  return true;
}

int LeerEnteroInicial(const std::string& Texto, int& Posicion) {
  std::size_t i = 0;
  if (i < Texto.size() && (Texto[i] == '+' || Texto[i] == '-')) ++i;
  const std::size_t inicioDigitos = i;
  while (i < Texto.size() && EsDigito(Texto[i])) ++i;
  if (i == inicioDigitos)
    throw EErrorConversion(Entrecomillado(Texto) + " no es un valor entero válido");
  std::string_view numero(Texto.data(), i);
  if (numero.front() == '+') numero.remove_prefix(1);
  int valor = 0;
  const auto r = std::from_chars(numero.data(), numero.data() + numero.size(), valor);
  if (r.ec != std::errc())
    throw EErrorConversion(Entrecomillado(std::string(Texto, 0, i)) +
                           " no es un valor entero válido");
  Posicion = i == Texto.size() ? 0 : static_cast<int>(i) + 1;
  return valor;
}

Real LeerRealInicial(const std::string& Texto, int& Posicion) {
  std::size_t i = 0;
  while (i < Texto.size() && Texto[i] == ' ') ++i;
  const std::size_t longitud = LongitudNumeroDecimal(Texto, i);
  Real valor = 0;
  if (longitud == 0 || !ConvertirReal(std::string_view(Texto).substr(i, longitud), valor))
    throw EErrorConversion(Entrecomillado(Texto) + " no es un valor real válido");
  const std::size_t fin = i + longitud;
  Posicion = fin == Texto.size() ? 0 : static_cast<int>(fin) + 1;
  return valor;
}

std::string RealATexto(int Decimales, Real Valor) {
  if (std::isnan(Valor)) return "NAN";
  if (std::isinf(Valor)) return Valor > 0 ? "INF" : "-INF";
  if (Decimales == MaxInt) {
    std::string t = General15(Valor);
    return t == "-0" ? "0" : t;
  }
  // Plain notation with a pattern: beyond 1e18 the scaled integer would not
  // fit the rounding; such values are shown in the general form instead, as
  // are more than 18 decimals at most (and more than 99 exactly).
  const int d = Decimales < 0 ? -Decimales : Decimales;
  const int limite = Decimales < 0 ? MaxDecimalesExactos : 18;
  if (std::fabs(Valor) >= 1e18L || d > limite) return General15(Valor);
  std::string t = Fijo(Valor, d, Decimales < 0);
  if (Decimales >= 0) QuitarCerosFinales(t);
  if (Valor < 0 && !EsCero(t)) return '-' + t;
  return t;
}

std::string VectorATexto(TVector V, int DecimalesX, int DecimalesY, bool Polar,
                         const std::string& Prefijo) {
  if (!Polar) return Prefijo + RealATexto(DecimalesX, V.X) + " , " + RealATexto(DecimalesY, V.Y);
  const TVector p = CartesianoAPolar(V);
  return Prefijo + RealATexto(DecimalesX, p.X) + " / " + RealATexto(DecimalesY, p.Y * 180 / Pi) +
         "°";
}

std::string EnteroATextoConCeros(int Numero, int Ancho) {
  std::string t = std::to_string(Numero);
  if (static_cast<int>(t.size()) < Ancho) t.insert(0, static_cast<std::size_t>(Ancho) - t.size(), '0');
  return t;
}

std::string NombreFicheroSinExtension(const std::string& Ruta) {
  const auto barra = Ruta.find_last_of("/\\");
  std::string nombre = barra == std::string::npos ? Ruta : Ruta.substr(barra + 1);
  if (nombre.size() >= 4 && nombre[nombre.size() - 4] == '.') nombre.resize(nombre.size() - 4);
  return nombre;
}

char CaracterTeclaNumerica(char Tecla) { return Tecla == ',' ? '.' : Tecla; }

TResultadoFiltroTecla FiltrarTeclaNumerica(char Tecla, const std::string& Texto,
                                           int PosicionCursor, const std::string& TextoEscape,
                                           bool SoloPositivos, bool SoloEnteros) {
  TResultadoFiltroTecla r;
  Tecla = CaracterTeclaNumerica(Tecla);
  // Enter is reported and goes on: the field and its window take it as
  // they would without the filter (a dialog's default button).
  if (Tecla == TeclaEnter) {
    r.Enter = true;
    return r;
  }
  const bool menos = Tecla == '-' && !SoloPositivos;
  const bool separador = Tecla == '.' && !SoloEnteros;
  if (Tecla != TeclaRetroceso && !EsDigito(Tecla) && !menos && !separador) {
    if (Tecla == TeclaEscape) {
      r.CambiarTexto = true;
      r.NuevoTexto = TextoEscape.empty() ? "0" : TextoEscape;
    }
    r.Pasa = false;
    return r;
  }
  // A pasted text may hold its separator as a comma.
  if ((menos && Texto.find('-') != std::string::npos) ||
      (separador && Texto.find_first_of(".,") != std::string::npos))
    r.Pasa = false;
  if (menos && PosicionCursor != 0) r.Pasa = false;
  return r;
}

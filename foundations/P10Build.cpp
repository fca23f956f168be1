#include "P10Build.h"

#include <algorithm>
#include <array>
#include <cfenv>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "UnAuxiliar.h"
#include "UnErrores.h"

namespace {

[[noreturn]] void LanzarErrorMatematico(const std::string& Mensaje) {
  throw EErrorMatematico(Mensaje);
}

const char* const TextoDivisionPorCero = "División por cero en coma flotante";
const char* const TextoOperacionNoValida = "Operación de coma flotante no válida";
const char* const TextoDesbordamiento = "Desbordamiento de coma flotante";
const char* const TextoDivisionEnteraPorCero = "División entera por cero";
const char* const TextoDesbordamientoEntero = "Desbordamiento de entero";

constexpr int FallosComaFlotante = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

inline double ADoble(Real Valor) {
  return static_cast<double>(Valor);
}

// trunc(Valor) as a 64-bit integer; false for NaN and values outside [-2^63, 2^63).
bool TruncarEntero(double Valor, std::int64_t& Entero) {
  const Real t = std::trunc(static_cast<Real>(Valor));
  if (!(std::isgreaterequal(t, -0x1p63L) && std::isless(t, 0x1p63L))) return false;
  Entero = static_cast<std::int64_t>(t);
  return true;
}

void OperandosEnteros(const TOperacion& Op, std::int64_t& A, std::int64_t& B) {
  if (!TruncarEntero(*Op.Operando1, A) || !TruncarEntero(*Op.Operando2, B))
    LanzarErrorMatematico(TextoDesbordamientoEntero);
  if (B == 0) LanzarErrorMatematico(TextoDivisionEnteraPorCero);
  if (A == std::numeric_limits<std::int64_t>::min() && B == -1)
    LanzarErrorMatematico(TextoDesbordamientoEntero);
}

}  // namespace

// ---------------------------------------------------------------------------
// Kernels of the operator kinds

void RutinaNada(const TOperacion&) {}
void RutinaNegacion(const TOperacion& Op) {
  *Op.Resultado = -*Op.Operando1;
}
void RutinaSuma(const TOperacion& Op) {
  *Op.Resultado = ADoble(static_cast<Real>(*Op.Operando1) + *Op.Operando2);
}
void RutinaDiferencia(const TOperacion& Op) {
  *Op.Resultado = ADoble(static_cast<Real>(*Op.Operando1) - *Op.Operando2);
}
void RutinaProducto(const TOperacion& Op) {
  *Op.Resultado = ADoble(static_cast<Real>(*Op.Operando1) * *Op.Operando2);
}
void RutinaCociente(const TOperacion& Op) {
  *Op.Resultado = ADoble(static_cast<Real>(*Op.Operando1) / *Op.Operando2);
}
// Remainder of the truncated operands, with the sign of the dividend.
void RutinaModulo(const TOperacion& Op) {
  std::int64_t a = 0, b = 0;
  OperandosEnteros(Op, a, b);
  *Op.Resultado = static_cast<double>(a % b);
}
// Quotient of the truncated operands, toward zero.
void RutinaDivisionEntera(const TOperacion& Op) {
  std::int64_t a = 0, b = 0;
  OperandosEnteros(Op, a, b);
  *Op.Resultado = static_cast<double>(a / b);
}
// a raised to trunc(b). powl takes the integral exponent as it is, so no
// conversion to an integer type is needed; a NaN exponent has no integer part.
void RutinaPotenciaEntera(const TOperacion& Op) {
  const Real b = *Op.Operando2;
  if (std::isnan(b)) LanzarErrorMatematico(TextoOperacionNoValida);
  *Op.Resultado = ADoble(std::pow(static_cast<Real>(*Op.Operando1), std::trunc(b)));
}
void RutinaPotenciaReal(const TOperacion& Op) {
  *Op.Resultado =
      ADoble(std::pow(static_cast<Real>(*Op.Operando1), static_cast<Real>(*Op.Operando2)));
}
void RutinaCuadrado(const TOperacion& Op) {
  const Real a = *Op.Operando1;
  *Op.Resultado = ADoble(a * a);
}
void RutinaCubo(const TOperacion& Op) {
  const Real a = *Op.Operando1;
  *Op.Resultado = ADoble(a * (a * a));
}
void RutinaCuartaPotencia(const TOperacion& Op) {
  const Real a = *Op.Operando1;
  *Op.Resultado = ADoble((a * a) * (a * a));
}

// ---------------------------------------------------------------------------
// Evaluation

Real TCadenaOperaciones::Evaluar() {
  // The flags are sticky: clear them only when something left them raised.
  if (std::fetestexcept(FallosComaFlotante)) std::feclearexcept(FallosComaFlotante);
  for (const TOperacion& op : operaciones) op.Rutina(op);
  if (const int fallos = std::fetestexcept(FallosComaFlotante)) {
    std::feclearexcept(FallosComaFlotante);
    if (fallos & FE_DIVBYZERO) LanzarErrorMatematico(TextoDivisionPorCero);
    if (fallos & FE_INVALID) LanzarErrorMatematico(TextoOperacionNoValida);
    LanzarErrorMatematico(TextoDesbordamiento);
  }
  return *resultado;
}

std::vector<TTipoOperacion> TCadenaOperaciones::Tipos() const {
  std::vector<TTipoOperacion> tipos;
  tipos.reserve(operaciones.size());
  for (const TOperacion& op : operaciones) tipos.push_back(op.Tipo);
  return tipos;
}

// ---------------------------------------------------------------------------
// Compiler

namespace {

// Recognisers, in the order a term is classified.
enum TForma : int {
  fNumero,
  fVariable,
  fNegacion,
  fSuma,
  fDiferencia,
  fProducto,
  fDivisionEntera,
  fModulo,
  fCociente,
  fPotencia,
  fFuncion1,
  fFuncion2,
  NumeroFormas
};
// Memo slot of the classification (the first form that accepts a text).
constexpr int fClasificacion = NumeroFormas;

constexpr std::uint32_t Bit(int Forma) {
  return 1u << Forma;
}
// Number, variable and a bracketed expression are always allowed as a side;
// brackets are handled apart from the mask.
constexpr std::uint32_t Basicas = Bit(fNumero) | Bit(fVariable);
constexpr std::uint32_t Funciones = Bit(fFuncion1) | Bit(fFuncion2);
// The forms that bind tighter than a product.
constexpr std::uint32_t MasFuertes =
    Bit(fDivisionEntera) | Bit(fModulo) | Bit(fCociente) | Bit(fPotencia) | Funciones;

// Occurrence tables for the operators and the characters the recognisers look for.
enum TSimbolo : int {
  sMas,
  sMenos,
  sPor,
  sDiv,
  sMod,
  sBarra,
  sCircunflejo,
  sComa,
  sParentesis,
  NumeroSimbolos
};

struct TOperadorBinario {
  TForma Forma;
  TSimbolo Simbolo;
  std::size_t Longitud;
  std::uint32_t Izquierda;  // forms allowed on the left, besides the basic ones
  std::uint32_t Derecha;
  TTipoOperacion Tipo;
  TRutinaOperacion Rutina;
};

// Sum binds loosest; the left and right forms make '-' and '/' left-associative
// and '*' right-associative, and forbid a second '^' on either side.
const TOperadorBinario OperadoresBinarios[] = {
    {fSuma, sMas, 1, Basicas | Bit(fNegacion) | Bit(fDiferencia) | Bit(fProducto) | MasFuertes,
     Basicas | Bit(fSuma) | Bit(fDiferencia) | Bit(fProducto) | MasFuertes, tipoSuma, RutinaSuma},
    {fDiferencia, sMenos, 1,
     Basicas | Bit(fNegacion) | Bit(fDiferencia) | Bit(fProducto) | MasFuertes,
     Basicas | Bit(fProducto) | MasFuertes, tipoDiferencia, RutinaDiferencia},
    {fProducto, sPor, 1, Basicas | Bit(fNegacion) | MasFuertes,
     Basicas | Bit(fProducto) | MasFuertes, tipoProducto, RutinaProducto},
    {fDivisionEntera, sDiv, 3, Basicas | Bit(fNegacion) | MasFuertes,
     Basicas | Bit(fPotencia) | Funciones, tipoDivisionEntera, RutinaDivisionEntera},
    {fModulo, sMod, 3, Basicas | Bit(fNegacion) | MasFuertes, Basicas | Bit(fPotencia) | Funciones,
     tipoModulo, RutinaModulo},
    {fCociente, sBarra, 1, Basicas | Bit(fNegacion) | MasFuertes,
     Basicas | Bit(fPotencia) | Funciones, tipoCociente, RutinaCociente},
    {fPotencia, sCircunflejo, 1, Basicas | Funciones, Basicas | Funciones, tipoPotenciaReal,
     RutinaPotenciaReal},
};

const TOperadorBinario& Operador(int Forma) {
  return OperadoresBinarios[Forma - fSuma];
}
bool EsBinaria(int Forma) {
  return Forma >= fSuma && Forma <= fPotencia;
}

// The rest of a negation: a bracketed expression, a variable, a power or a call.
constexpr std::uint32_t FormasNegacion = Bit(fVariable) | Bit(fPotencia) | Funciones;

// The recognisers recurse once per nested candidate term. A valid expression
// within the nesting limit stays far below this depth; a deeper recursion
// means a text that could not compile, and the stack must stay bounded
// whatever a file holds.
constexpr int ProfundidadMaximaReconocimiento = 4 * MaximoNivelesAnidamiento;

constexpr std::uint32_t Ninguno = std::numeric_limits<std::uint32_t>::max();
constexpr std::int32_t Desconocido = -2;
constexpr std::int32_t Rechazado = -1;

bool EsLetraIdentificador(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

const char* const TextoErrorProcesando = "Error procesando la expresión:\r";

// Classifies the substrings of one upper-case, blank-free text. Every term of
// an expression is a substring [a, b) of it; the answer of each recogniser for
// each substring is kept, so a text is examined once per form however many
// candidate splits reach it.
class TReconocedor {
 public:
  TReconocedor(std::string Texto, const TTablasCompilacion& Tablas);

  const std::string& Texto() const { return t; }
  // Removes every pair of brackets that encloses the whole of [A, B).
  void QuitarParentesis(std::size_t& A, std::size_t& B) const;
  // The first form that accepts [A, B) once its enclosing brackets are
  // removed, or Rechazado.
  int Clasificar(std::size_t A, std::size_t B);
  // Rechazado, or for a binary form the split position, for a call the
  // position of its "(" (one parameter) or of its comma (two parameters).
  std::int32_t Reconocer(int Forma, std::size_t A, std::size_t B);
  std::size_t PrimerParentesis(std::size_t A) const { return siguiente[sParentesis][A]; }
  // The value of a text that the number recogniser accepts.
  double ValorConstante(std::size_t A, std::size_t B) const;
  [[noreturn]] void ErrorSintaxis() const;

  const TTablasCompilacion& Tablas() const { return tablas; }

 private:
  bool Encerrado(std::size_t A, std::size_t B) const {
    return B - A >= 2 && (t[A] == '(' || t[A] == '[') &&
           pareja[A] == static_cast<std::int64_t>(B - 1);
  }
  bool Equilibrado(std::size_t A, std::size_t B) const { return balance[A] == balance[B]; }
  bool Lado(std::uint32_t Formas, std::size_t A, std::size_t B);
  bool EsNumero(std::size_t A, std::size_t B) const;
  // The text with the locale's decimal separator written as ".".
  std::string ConPunto(std::string_view Texto) const;
  bool EsVariable(std::size_t A, std::size_t B) const;
  // Whether [A, B) is a name of Lista, a "(" (at Parentesis) and then text
  // ending in ")".
  bool PareceLlamada(const TListaFunciones* Lista, std::size_t A, std::size_t B,
                     std::size_t& Parentesis) const;
  std::int32_t Calcular(int Forma, std::size_t A, std::size_t B);
  void TablasNivelSuperior();
  // Whether [A, B) holds an operator of a table outside its brackets.
  static bool Contiene(const std::vector<std::uint32_t>& Siguiente, std::size_t A, std::size_t B) {
    return Siguiente[A] != Ninguno && Siguiente[A] < B;
  }
  std::array<std::int32_t, NumeroFormas + 1>& Memoria(std::size_t A, std::size_t B);

  struct TGuardaProfundidad {
    explicit TGuardaProfundidad(int& P) : p(P) {
      if (++p > ProfundidadMaximaReconocimiento)
        throw ETooManyNestings("Expresión contiene demasiados niveles de anidamiento");
    }
    ~TGuardaProfundidad() { --p; }
    int& p;
  };

  std::string t;
  const TTablasCompilacion& tablas;
  std::string separador;  // the decimal separator when it is not "."
  // siguiente[s][i]: first position >= i where symbol s starts (t.size() when none).
  std::array<std::vector<std::uint32_t>, NumeroSimbolos> siguiente;
  std::vector<std::int32_t> balance;           // "(" minus ")" before each position
  std::vector<std::uint32_t> noIdentificador;  // non-identifier characters before each position
  // Operators outside any bracket of a term. "Aditivo": a "+" or "-" that can
  // only be a sum or a difference (not a sign: nothing that may end an operator
  // or start a number exponent stands before it). "Multiplicativo": those, "*"
  // and "/". A valid term other than a sum or a difference holds no additive
  // one; a number, variable, negation, power or call holds no multiplicative
  // one. For a term [a, b): siguienteX[a] is the first such operator after a,
  // anteriorX[b] the last one before b (Ninguno when there is none).
  std::vector<std::uint32_t> siguienteAditivo, anteriorAditivo;
  std::vector<std::uint32_t> siguienteMultiplicativo, anteriorMultiplicativo;
  std::vector<std::int64_t> pareja;  // matching closing bracket of "(" and "["
  std::unordered_map<std::uint64_t, std::array<std::int32_t, NumeroFormas + 1>> memoria;
  int profundidad = 0;
};

TReconocedor::TReconocedor(std::string Texto, const TTablasCompilacion& Tablas)
    : t(std::move(Texto)), tablas(Tablas) {
  if (!tablas.PascalNumberFormat) {
    const char* punto = std::localeconv()->decimal_point;
    if (punto && *punto && std::string_view(punto) != ".") separador = punto;
  }
  const std::size_t n = t.size();
  for (auto& s : siguiente) s.assign(n + 2, static_cast<std::uint32_t>(n));
  for (std::size_t i = n; i-- > 0;) {
    for (auto& s : siguiente) s[i] = s[i + 1];
    const std::string_view resto = std::string_view(t).substr(i);
    switch (t[i]) {
      case '+':
        siguiente[sMas][i] = static_cast<std::uint32_t>(i);
        break;
      case '-':
        siguiente[sMenos][i] = static_cast<std::uint32_t>(i);
        break;
      case '*':
        siguiente[sPor][i] = static_cast<std::uint32_t>(i);
        break;
      case '/':
        siguiente[sBarra][i] = static_cast<std::uint32_t>(i);
        break;
      case '^':
        siguiente[sCircunflejo][i] = static_cast<std::uint32_t>(i);
        break;
      case ',':
        siguiente[sComa][i] = static_cast<std::uint32_t>(i);
        break;
      case '(':
        siguiente[sParentesis][i] = static_cast<std::uint32_t>(i);
        break;
      default:
        break;
    }
    if (resto.starts_with("DIV")) siguiente[sDiv][i] = static_cast<std::uint32_t>(i);
    if (resto.starts_with("MOD")) siguiente[sMod][i] = static_cast<std::uint32_t>(i);
  }
  balance.assign(n + 1, 0);
  noIdentificador.assign(n + 1, 0);
  pareja.assign(n, -1);
  TablasNivelSuperior();
  std::vector<std::size_t> abiertos;
  for (std::size_t i = 0; i < n; ++i) {
    const char c = t[i];
    balance[i + 1] = balance[i] + (c == '(') - (c == ')');
    noIdentificador[i + 1] = noIdentificador[i] + !EsLetraIdentificador(c);
    if (c == '(' || c == '[') {
      abiertos.push_back(i);
    } else if ((c == ')' || c == ']') && !abiertos.empty()) {
      // A closing bracket of the other kind matches nothing; the texts it
      // spoils are not well nested and no recogniser accepts them.
      const char abierto = t[abiertos.back()];
      if ((c == ')' && abierto == '(') || (c == ']' && abierto == '[')) {
        pareja[abiertos.back()] = static_cast<std::int64_t>(i);
        abiertos.pop_back();
      }
    }
  }
}

void TReconocedor::TablasNivelSuperior() {
  const std::size_t n = t.size();
  auto esApertura = [this](std::size_t i) { return t[i] == '(' || t[i] == '['; };
  auto esCierre = [this](std::size_t i) { return t[i] == ')' || t[i] == ']'; };
  // Depth over both kinds of bracket, offset so that it never goes negative.
  std::vector<std::uint32_t> nivel(n + 1);
  nivel[0] = static_cast<std::uint32_t>(n);
  for (std::size_t i = 0; i < n; ++i) nivel[i + 1] = nivel[i] + esApertura(i) - esCierre(i);
  std::vector<std::uint8_t> clase(n, 0);  // 1 additive, 2 multiplicative only
  for (std::size_t i = 1; i < n; ++i) {
    if ((t[i] == '+' || t[i] == '-') &&
        std::string_view("*/^VDE([,+-").find(t[i - 1]) == std::string_view::npos)
      clase[i] = 1;
    else if (t[i] == '*' || t[i] == '/')
      clase[i] = 2;
  }
  const std::uint32_t ninguno = Ninguno;
  auto tablas = [&](int Clase, std::vector<std::uint32_t>& Siguiente,
                    std::vector<std::uint32_t>& Anterior) {
    // An operator is outside the brackets of a term when it stands at the
    // term's depth and the depth does not fall below it in between.
    std::vector<std::uint32_t> ultimo(2 * n + 2, ninguno);
    Anterior.assign(n + 1, ninguno);
    for (std::size_t i = 0; i < n; ++i) {
      if (clase[i] && clase[i] <= Clase) ultimo[nivel[i]] = static_cast<std::uint32_t>(i);
      if (esCierre(i)) ultimo[nivel[i]] = ninguno;
      if (esApertura(i)) ultimo[nivel[i] + 1] = ninguno;
      Anterior[i + 1] = ultimo[nivel[i + 1]];
    }
    std::fill(ultimo.begin(), ultimo.end(), ninguno);
    Siguiente.assign(n + 1, ninguno);
    for (std::size_t i = n; i-- > 0;) {
      if (esCierre(i)) ultimo[nivel[i]] = ninguno;
      if (esApertura(i)) ultimo[nivel[i] + 1] = ninguno;
      Siguiente[i] = ultimo[nivel[i]];
      if (clase[i] && clase[i] <= Clase) ultimo[nivel[i]] = static_cast<std::uint32_t>(i);
    }
  };
  tablas(1, siguienteAditivo, anteriorAditivo);
  tablas(2, siguienteMultiplicativo, anteriorMultiplicativo);
}

void TReconocedor::QuitarParentesis(std::size_t& A, std::size_t& B) const {
  while (Encerrado(A, B)) ++A, --B;
}

std::array<std::int32_t, NumeroFormas + 1>& TReconocedor::Memoria(std::size_t A, std::size_t B) {
  const std::uint64_t clave = (static_cast<std::uint64_t>(A) << 32) | B;
  auto [it, nuevo] = memoria.try_emplace(clave);
  if (nuevo) it->second.fill(Desconocido);
  return it->second;  // stays valid while the map grows (nodes do not move)
}

int TReconocedor::Clasificar(std::size_t A, std::size_t B) {
  QuitarParentesis(A, B);
  if (A >= B) return Rechazado;
  auto& m = Memoria(A, B);
  if (m[fClasificacion] != Desconocido) return m[fClasificacion];
  int forma = Rechazado;
  for (int f = 0; f < NumeroFormas && forma == Rechazado; ++f)
    if (Reconocer(f, A, B) != Rechazado) forma = f;
  m[fClasificacion] = forma;
  return forma;
}

bool TReconocedor::EsNumero(std::size_t A, std::size_t B) const {
  const std::string_view s = std::string_view(t).substr(A, B - A);
  if (s == "PI" || s == "-PI") return true;
  if (separador.empty()) return LongitudNumeroDecimal(s) == s.size();
  if (s.find('.') != std::string_view::npos) return false;
  const std::string copia = ConPunto(s);
  return LongitudNumeroDecimal(copia) == copia.size();
}

std::string TReconocedor::ConPunto(std::string_view Texto) const {
  if (separador.empty()) return std::string(Texto);
  std::string r;
  r.reserve(Texto.size());
  for (std::size_t i = 0; i < Texto.size();) {
    if (Texto.substr(i).starts_with(separador)) {
      r += '.';
      i += separador.size();
    } else {
      r += Texto[i++];
    }
  }
  return r;
}

double TReconocedor::ValorConstante(std::size_t A, std::size_t B) const {
  const std::string_view s = std::string_view(t).substr(A, B - A);
  if (s == "PI") return static_cast<double>(Pi);
  if (s == "-PI") return static_cast<double>(-Pi);
  const std::string copia = ConPunto(s);
  Real v = 0;
  // A value that rounds beyond the largest double does not fit the double
  // that holds it.
  if (!TextoAReal(copia, v) || !(std::fabs(v) < 0x1.fffffffffffff8p1023L))
    LanzarErrorMatematico(std::string(TextoDesbordamiento) + ": " + copia);
  return static_cast<double>(v);
}

bool TReconocedor::EsVariable(std::size_t A, std::size_t B) const {
  if (noIdentificador[B] != noIdentificador[A] || !tablas.Variables) return false;
  return tablas.Variables->find(std::string_view(t).substr(A, B - A)) != tablas.Variables->end();
}

bool TReconocedor::PareceLlamada(const TListaFunciones* Lista, std::size_t A, std::size_t B,
                                 std::size_t& Parentesis) const {
  if (!Lista || t[B - 1] != ')') return false;
  Parentesis = siguiente[sParentesis][A];
  if (Parentesis <= A || Parentesis >= B - 1) return false;
  return Lista->find(std::string_view(t).substr(A, Parentesis - A)) != Lista->end();
}

std::int32_t TReconocedor::Reconocer(int Forma, std::size_t A, std::size_t B) {
  if (A >= B) return Rechazado;
  // Cheap refusals first; most candidate sides end here.
  if (Forma != fSuma && Forma != fDiferencia) {
    const bool multiplicativa =
        Forma == fProducto || Forma == fDivisionEntera || Forma == fModulo || Forma == fCociente;
    if (Contiene(multiplicativa ? siguienteAditivo : siguienteMultiplicativo, A, B))
      return Rechazado;
  }
  switch (Forma) {
    case fNumero:
      return EsNumero(A, B) ? 0 : Rechazado;
    case fVariable:
      return EsVariable(A, B) ? 0 : Rechazado;
    case fNegacion:
      if (t[A] != '-' || B - A < 2) return Rechazado;
      break;
    case fFuncion1:
    case fFuncion2: {
      std::size_t q = 0;
      if (!PareceLlamada(
              Forma == fFuncion1 ? tablas.FuncionesUnParametro : tablas.FuncionesDosParametros, A,
              B, q) ||
          pareja[q] != static_cast<std::int64_t>(B - 1))
        return Rechazado;
      break;
    }
    default: {
      const TOperadorBinario& op = Operador(Forma);
      if (B - A < op.Longitud + 2 || siguiente[op.Simbolo][A + 1] + op.Longitud > B - 1)
        return Rechazado;
      break;
    }
  }
  auto& m = Memoria(A, B);
  if (m[Forma] == Desconocido) {
    TGuardaProfundidad guarda(profundidad);
    m[Forma] = Calcular(Forma, A, B);
  }
  return m[Forma];
}

std::int32_t TReconocedor::Calcular(int Forma, std::size_t A, std::size_t B) {
  if (Forma == fNegacion) return Lado(FormasNegacion, A + 1, B) ? 0 : Rechazado;
  if (Forma == fFuncion1) {
    const std::size_t q = siguiente[sParentesis][A];
    return Clasificar(q + 1, B - 1) != Rechazado ? static_cast<std::int32_t>(q) : Rechazado;
  }
  if (Forma == fFuncion2) {
    const std::size_t q = siguiente[sParentesis][A];
    for (std::size_t c = siguiente[sComa][q + 1]; c < B - 1; c = siguiente[sComa][c + 1])
      if (Clasificar(q + 1, c) != Rechazado && Clasificar(c + 1, B - 1) != Rechazado)
        return static_cast<std::int32_t>(c);
    return Rechazado;
  }
  const TOperadorBinario& op = Operador(Forma);
  // Positions left to right; neither side may be empty. A right side that may
  // not be a sum or difference (or not a product or quotient either) cannot
  // hold such an operator outside its brackets, so the positions before the
  // last one are skipped: they cannot qualify.
  std::size_t desde = A + 1;
  const std::vector<std::uint32_t>* anterior = nullptr;
  if (Forma == fDiferencia) anterior = &anteriorAditivo;
  if (Forma == fDivisionEntera || Forma == fModulo || Forma == fCociente)
    anterior = &anteriorMultiplicativo;
  if (anterior && (*anterior)[B] != Ninguno && (*anterior)[B] > desde) desde = (*anterior)[B];
  // The right side is tried first: it is the cheap refusal.
  for (std::size_t p = siguiente[op.Simbolo][desde]; p + op.Longitud <= B - 1;
       p = siguiente[op.Simbolo][p + 1]) {
    if (Equilibrado(A, p) && Equilibrado(p + op.Longitud, B) &&
        Lado(op.Derecha, p + op.Longitud, B) && Lado(op.Izquierda, A, p))
      return static_cast<std::int32_t>(p);
  }
  return Rechazado;
}

bool TReconocedor::Lado(std::uint32_t Formas, std::size_t A, std::size_t B) {
  if (A >= B) return false;
  // A bracketed side is a valid expression inside its brackets and nothing else.
  if (Encerrado(A, B)) return Clasificar(A + 1, B - 1) != Rechazado;
  for (int f = 0; f < NumeroFormas; ++f)
    if ((Formas & Bit(f)) && Reconocer(f, A, B) != Rechazado) return true;
  return false;
}

// The whole text is no valid expression. The message names the two operand
// texts of the last split the recognisers of the whole text tried, or the text.
void TReconocedor::ErrorSintaxis() const {
  const std::size_t n = t.size();
  bool dos = false;
  std::size_t izquierdaFin = 0, derechaInicio = 0, derechaFin = 0, izquierdaInicio = 0;
  for (const TOperadorBinario& op : OperadoresBinarios) {
    if (n < op.Longitud + 2) continue;
    for (std::size_t p = siguiente[op.Simbolo][1]; p + op.Longitud <= n - 1;
         p = siguiente[op.Simbolo][p + 1]) {
      if (Equilibrado(0, p) && Equilibrado(p + op.Longitud, n)) {
        dos = true;
        izquierdaInicio = 0, izquierdaFin = p, derechaInicio = p + op.Longitud, derechaFin = n;
      }
    }
  }
  std::size_t q = 0;
  if (n > 0 && PareceLlamada(tablas.FuncionesDosParametros, 0, n, q)) {
    for (std::size_t c = siguiente[sComa][q + 1]; c < n - 1; c = siguiente[sComa][c + 1]) {
      dos = true;
      izquierdaInicio = q + 1, izquierdaFin = c, derechaInicio = c + 1, derechaFin = n - 1;
    }
  }
  if (!dos) throw ESyntaxError(TextoErrorProcesando + t);
  throw ESyntaxError(TextoErrorProcesando +
                     t.substr(izquierdaInicio, izquierdaFin - izquierdaInicio) + "\r" +
                     t.substr(derechaInicio, derechaFin - derechaInicio));
}

}  // namespace

// Builds the chain level by level from the classified text.
class TConstructorCadena {
 public:
  TConstructorCadena(std::string Texto, const TTablasCompilacion& Tablas)
      : reconocedor(std::move(Texto), Tablas) {}

  std::unique_ptr<TCadenaOperaciones> Construir();

 private:
  // An operand: a value in the chain's storage, or a variable's storage.
  struct TReferencia {
    std::int32_t Indice = -1;
    double* Externo = nullptr;
  };
  struct TPaso {
    TTipoOperacion Tipo;
    TRutinaOperacion Rutina;
    TReferencia Operando1, Operando2;
    std::int32_t Resultado;
  };
  struct TTermino {
    std::size_t A, B;
    int Forma;
    std::int32_t Resultado;
  };

  TReferencia Hijo(std::size_t A, std::size_t B, std::size_t Nivel,
                   std::vector<TTermino>& Siguientes);
  TPaso Expandir(const TTermino& Termino, std::size_t Nivel, std::vector<TTermino>& Siguientes);
  std::int32_t NuevoValor(double Valor) {
    valores.push_back(Valor);
    return static_cast<std::int32_t>(valores.size() - 1);
  }

  TReconocedor reconocedor;
  std::vector<double> valores;
  std::vector<std::size_t> terminosPorNivel;
};

TConstructorCadena::TReferencia TConstructorCadena::Hijo(std::size_t A, std::size_t B,
                                                         std::size_t Nivel,
                                                         std::vector<TTermino>& Siguientes) {
  if (Nivel > static_cast<std::size_t>(MaximoNivelesAnidamiento))
    throw ETooManyNestings("Expresión contiene demasiados niveles de anidamiento");
  if (terminosPorNivel.size() <= Nivel) terminosPorNivel.resize(Nivel + 1, 0);
  if (++terminosPorNivel[Nivel] > static_cast<std::size_t>(MaximoTerminosPorNivel))
    throw EExpressionTooComplex("Expresión demasiado compleja");
  reconocedor.QuitarParentesis(A, B);
  const int forma = reconocedor.Clasificar(A, B);
  TReferencia r;
  switch (forma) {
    case Rechazado:
      throw EParserInternalError("Error interno");
    case fNumero:
      r.Indice = NuevoValor(reconocedor.ValorConstante(A, B));
      break;
    case fVariable:
      r.Externo = reconocedor.Tablas()
                      .Variables->find(std::string_view(reconocedor.Texto()).substr(A, B - A))
                      ->second;
      break;
    default:
      r.Indice = NuevoValor(0);
      Siguientes.push_back({A, B, forma, r.Indice});
      break;
  }
  return r;
}

TConstructorCadena::TPaso TConstructorCadena::Expandir(const TTermino& T, std::size_t Nivel,
                                                       std::vector<TTermino>& Siguientes) {
  TPaso paso{tipoConstante, nullptr, {}, {}, T.Resultado};
  const std::size_t a = T.A, b = T.B;
  const std::size_t hijo = Nivel + 1;
  if (T.Forma == fNegacion) {
    paso.Tipo = tipoNegacion;
    paso.Rutina = RutinaNegacion;
    paso.Operando1 = Hijo(a + 1, b, hijo, Siguientes);
  } else if (T.Forma == fFuncion1 || T.Forma == fFuncion2) {
    const std::size_t q = reconocedor.PrimerParentesis(a);
    const std::string_view nombre = std::string_view(reconocedor.Texto()).substr(a, q - a);
    if (T.Forma == fFuncion1) {
      paso.Tipo = tipoFuncionUnParametro;
      paso.Rutina = reconocedor.Tablas().FuncionesUnParametro->find(nombre)->second;
      paso.Operando1 = Hijo(q + 1, b - 1, hijo, Siguientes);
    } else {
      const std::size_t c = static_cast<std::size_t>(reconocedor.Reconocer(fFuncion2, a, b));
      paso.Tipo = tipoFuncionDosParametros;
      paso.Rutina = reconocedor.Tablas().FuncionesDosParametros->find(nombre)->second;
      paso.Operando1 = Hijo(q + 1, c, hijo, Siguientes);
      paso.Operando2 = Hijo(c + 1, b - 1, hijo, Siguientes);
    }
  } else if (EsBinaria(T.Forma)) {
    const TOperadorBinario& op = Operador(T.Forma);
    const std::size_t p = static_cast<std::size_t>(reconocedor.Reconocer(T.Forma, a, b));
    const std::size_t d = p + op.Longitud;
    paso.Tipo = op.Tipo;
    paso.Rutina = op.Rutina;
    if (T.Forma == fPotencia && reconocedor.Reconocer(fNumero, d, b) != Rechazado) {
      // An integer exponent written as a number gets its own step kind.
      const double e = reconocedor.ValorConstante(d, b);
      if (std::trunc(e) == e) {
        paso.Tipo = tipoPotenciaEntera;
        paso.Rutina = RutinaPotenciaEntera;
        if (e == 2) paso.Tipo = tipoCuadrado, paso.Rutina = RutinaCuadrado;
        if (e == 3) paso.Tipo = tipoCubo, paso.Rutina = RutinaCubo;
        if (e == 4) paso.Tipo = tipoCuartaPotencia, paso.Rutina = RutinaCuartaPotencia;
      }
    }
    paso.Operando1 = Hijo(a, p, hijo, Siguientes);
    if (paso.Tipo != tipoCuadrado && paso.Tipo != tipoCubo && paso.Tipo != tipoCuartaPotencia)
      paso.Operando2 = Hijo(d, b, hijo, Siguientes);
  } else {
    throw EParserInternalError("Error interno");
  }
  return paso;
}

std::unique_ptr<TCadenaOperaciones> TConstructorCadena::Construir() {
  const std::string& t = reconocedor.Texto();
  std::size_t a = 0, b = t.size();
  reconocedor.QuitarParentesis(a, b);
  const int forma = reconocedor.Clasificar(a, b);
  if (forma == Rechazado) reconocedor.ErrorSintaxis();

  std::unique_ptr<TCadenaOperaciones> cadena(new TCadenaOperaciones);
  if (forma == fNumero || forma == fVariable) {
    // A lone constant or variable: one step that copies nothing.
    TOperacion op;
    op.Rutina = RutinaNada;
    if (forma == fNumero) {
      cadena->valores = std::make_unique<double[]>(1);
      cadena->valores[0] = reconocedor.ValorConstante(a, b);
      op.Tipo = tipoConstante;
      op.Resultado = &cadena->valores[0];
    } else {
      op.Tipo = tipoVariable;
      op.Resultado =
          reconocedor.Tablas().Variables->find(std::string_view(t).substr(a, b - a))->second;
    }
    op.Operando1 = op.Resultado;
    cadena->resultado = op.Resultado;
    cadena->operaciones.push_back(op);
    return cadena;
  }

  // Level by level; within a level, terms in creation order.
  terminosPorNivel.assign(1, 1);
  std::vector<std::vector<TPaso>> pasosPorNivel;
  std::vector<TTermino> nivel{{a, b, forma, NuevoValor(0)}};
  for (std::size_t n = 0; !nivel.empty(); ++n) {
    std::vector<TTermino> siguientes;
    std::vector<TPaso> pasos;
    pasos.reserve(nivel.size());
    for (const TTermino& termino : nivel) pasos.push_back(Expandir(termino, n, siguientes));
    pasosPorNivel.push_back(std::move(pasos));
    nivel = std::move(siguientes);
  }

  // The storage is allocated once, so the addresses the steps hold never move.
  cadena->valores = std::make_unique<double[]>(valores.size());
  std::copy(valores.begin(), valores.end(), cadena->valores.get());
  double* base = cadena->valores.get();
  auto direccion = [base](const TReferencia& r) -> const double* {
    return r.Externo ? r.Externo : (r.Indice >= 0 ? base + r.Indice : nullptr);
  };
  std::size_t total = 0;
  for (const auto& pasos : pasosPorNivel) total += pasos.size();
  cadena->operaciones.reserve(total);
  // Deepest level first, so every operand is computed before it is read.
  for (std::size_t n = pasosPorNivel.size(); n-- > 0;) {
    for (const TPaso& p : pasosPorNivel[n]) {
      TOperacion op;
      op.Tipo = p.Tipo;
      op.Rutina = p.Rutina;
      op.Operando1 = direccion(p.Operando1);
      op.Operando2 = direccion(p.Operando2);
      op.Resultado = base + p.Resultado;
      cadena->operaciones.push_back(op);
    }
  }
  cadena->resultado = base + pasosPorNivel[0][0].Resultado;
  return cadena;
}

std::unique_ptr<TCadenaOperaciones> CompilarCadena(std::string_view Texto,
                                                   const TTablasCompilacion& Tablas) {
  std::string t(Texto);
  for (char& c : t)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  const std::size_t inicio = t.find_first_not_of(' ');
  t = inicio == std::string::npos ? std::string()
                                  : t.substr(inicio, t.find_last_not_of(' ') + 1 - inicio);
  if (t.find(' ') != std::string::npos) throw EExpressionHasBlanks("Expresión contiene espacios");

  auto comprobar = [&t](char Abre, char Cierra) {
    long long d = 0;
    for (char c : t) d += (c == Abre) - (c == Cierra);
    if (d == 0) return;
    char cuenta[24];
    const auto fin = std::to_chars(cuenta, cuenta + sizeof cuenta, d > 0 ? d : -d).ptr;
    throw EMissMatchingBracket("Faltan " + std::string(cuenta, fin) + " paréntesis del tipo \"" +
                               std::string(1, d > 0 ? Cierra : Abre) + "\" en la expresión");
  };
  comprobar('(', ')');
  comprobar('[', ']');
  if (t.size() >= std::numeric_limits<std::uint32_t>::max() / 2)
    throw EExpressionTooComplex("Expresión demasiado compleja");

  return TConstructorCadena(std::move(t), Tablas).Construir();
}

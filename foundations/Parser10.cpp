/*
 * Implements TParser's name tables and expression slots, together with the built-in kernels it can
 * register. Variables and functions are kept in maps keyed by upper-cased names. Each slot stores
 * its text as written, plus the chain CompilarCadena builds from that text once spaces are
 * removed. Every compilation goes through Compilar, which bundles the three tables and the number
 * format into a TTablasCompilacion for CompilarCadena. Evaluating a slot only runs its chain.
 */
#include "Parser10.h"

#include <cmath>
#include <stdexcept>

#include "UnAleatorio.h"

namespace {

// Operands are widened to Real before any arithmetic, so every kernel below computes at Real's
// precision; only Guardar narrows back to double.
inline Real X(const TOperacion& Op) {
  return *Op.Operando1;
}
inline Real Y(const TOperacion& Op) {
  return *Op.Operando2;
}
// The one rounding per step happens here, when the Real result is narrowed into the double result
// slot.
inline void Guardar(const TOperacion& Op, Real Valor) {
  *Op.Resultado = static_cast<double>(Valor);
}

// Built-in functions. Comparisons are the quiet ones, so that a NaN read from
// a variable raises no flag of its own.
void FuncionTan(const TOperacion& Op) {
  Guardar(Op, std::tan(X(Op)));
}
void FuncionSin(const TOperacion& Op) {
  Guardar(Op, std::sin(X(Op)));
}
void FuncionCos(const TOperacion& Op) {
  Guardar(Op, std::cos(X(Op)));
}
void FuncionSinh(const TOperacion& Op) {
  Guardar(Op, (std::exp(X(Op)) - std::exp(-X(Op))) * 0.5L);
}
void FuncionCosh(const TOperacion& Op) {
  Guardar(Op, (std::exp(X(Op)) + std::exp(-X(Op))) * 0.5L);
}
void FuncionArctan(const TOperacion& Op) {
  Guardar(Op, std::atan(X(Op)));
}
void FuncionCotan(const TOperacion& Op) {
  // COTAN(0) divides 1 by tan(0) = 0, which raises the division-by-zero flag that the chain turns
  // into a fault.
  Guardar(Op, 1.0L / std::tan(X(Op)));
}
void FuncionExp(const TOperacion& Op) {
  Guardar(Op, std::exp(X(Op)));
}
void FuncionLn(const TOperacion& Op) {
  Guardar(Op, std::log(X(Op)));
}
void FuncionLog10(const TOperacion& Op) {
  Guardar(Op, std::log10(X(Op)));
}
void FuncionLog2(const TOperacion& Op) {
  Guardar(Op, std::log2(X(Op)));
}
void FuncionSqr(const TOperacion& Op) {
  Guardar(Op, X(Op) * X(Op));
}
void FuncionSqrt(const TOperacion& Op) {
  Guardar(Op, std::sqrt(X(Op)));
}
void FuncionAbs(const TOperacion& Op) {
  Guardar(Op, std::fabs(X(Op)));
}
void FuncionTrunc(const TOperacion& Op) {
  Guardar(Op, std::trunc(X(Op)));
}
void FuncionCeil(const TOperacion& Op) {
  // CEIL(2.3): e = 2, x - e = 0.3 > 0, giving 3. CEIL(-2.3): e = -2, x - e = -0.3, so e stays and
  // the result is -2.
  const Real x = X(Op), e = std::trunc(x);
  Guardar(Op, std::isgreater(x - e, 0.0L) ? e + 1 : e);
}
void FuncionFloor(const TOperacion& Op) {
  // FLOOR(-2.3): e = -2, x - e = -0.3 < 0, giving -3. FLOOR(2.3): e = 2 stays.
  const Real x = X(Op), e = std::trunc(x);
  Guardar(Op, std::isless(x - e, 0.0L) ? e - 1 : e);
}
void FuncionHeav(const TOperacion& Op) {
  // NaN is not >= 0, so HEAV(NaN) is 0, while HEAV(0) is 1.
  Guardar(Op, std::isgreaterequal(X(Op), 0.0L) ? 1 : 0);
}
void FuncionSign(const TOperacion& Op) {
  const Real x = X(Op);
  // NaN and both zeros fall through both tests and give 0.
  Guardar(Op, std::isgreater(x, 0.0L) ? 1 : (std::isless(x, 0.0L) ? -1 : 0));
}
void FuncionZero(const TOperacion& Op) {
  // Only 0 and -0 give 0; any other value, NaN included, gives 1.
  Guardar(Op, X(Op) == 0 ? 0 : 1);
}
// The angle brought into [-pi, pi]; rint rounds to nearest, ties to even, in
// the default rounding mode.
void FuncionPh(const TOperacion& Op) {
  const Real x = X(Op);
  // PH(7): 7 / 2pi is about 1.114, which rounds to 1, so the result is 7 - 2pi, about 0.717.
  Guardar(Op, x - DosPi * std::nearbyint(x / DosPi));
}
// trunc(x) times one uniform draw in [0, 1): a real between 0 and trunc(x).
void FuncionRnd(const TOperacion& Op) {
  // RND(3.7) draws from [0, 3); a negative argument such as -3.7 gives values in (-3, 0].
  Guardar(Op, std::trunc(X(Op)) * RealAleatorio());
}
void FuncionRandom(const TOperacion& Op) {
  Guardar(Op, RealAleatorio());
}

void FuncionMax(const TOperacion& Op) {
  // A tie returns X. Any NaN makes the test false, so the result is Y: MAX(NaN, 1) is 1, but
  // MAX(1, NaN) is NaN.
  Guardar(Op, std::isgreaterequal(X(Op), Y(Op)) ? X(Op) : Y(Op));
}
void FuncionMin(const TOperacion& Op) {
  Guardar(Op, std::isgreaterequal(X(Op), Y(Op)) ? Y(Op) : X(Op));
}
// Logarithm of b in base a.
void FuncionLogN(const TOperacion& Op) {
  // LOGN(2, 8) = ln 8 / ln 2 = 3.
  Guardar(Op, std::log(Y(Op)) / std::log(X(Op)));
}
// Angle of the point (a, b).
void FuncionArg(const TOperacion& Op) {
  const Real a = X(Op), b = Y(Op);
  // For a < 0, pi is added: ARG(-1, -1) = atan(1) + pi = 5pi/4, so the results lie in [-pi/2,
  // 3pi/2).
  if (std::isless(a, 0.0L)) {
    Guardar(Op, std::atan(b / a) + Pi);
  } else if (a == 0) {
    // When b is 0 or NaN the result is -pi/2, so ARG(0, 0) is -pi/2.
    Guardar(Op, std::isgreater(b, 0.0L) ? Pi / 2 : -Pi / 2);
  } else {
    Guardar(Op, std::atan(b / a));
  }
}

struct TFuncionPredefinida {
  const char* Nombre;
  TRutinaOperacion Rutina;
};

// 24 entries, with TRUNC and INT sharing one kernel; together with the six below they make the 30
// functions RegistrarFuncionesPredefinidas installs.
const TFuncionPredefinida FuncionesUnParametro[] = {
    {"TAN", FuncionTan},     {"SIN", FuncionSin},   {"COS", FuncionCos},
    {"SINH", FuncionSinh},   {"COSH", FuncionCosh}, {"ARCTAN", FuncionArctan},
    {"COTAN", FuncionCotan}, {"EXP", FuncionExp},   {"LN", FuncionLn},
    {"LOG10", FuncionLog10}, {"LOG2", FuncionLog2}, {"SQR", FuncionSqr},
    {"SQRT", FuncionSqrt},   {"ABS", FuncionAbs},   {"TRUNC", FuncionTrunc},
    {"INT", FuncionTrunc},   {"CEIL", FuncionCeil}, {"FLOOR", FuncionFloor},
    {"HEAV", FuncionHeav},   {"SIGN", FuncionSign}, {"ZERO", FuncionZero},
    {"PH", FuncionPh},       {"RND", FuncionRnd},   {"RANDOM", FuncionRandom},
};

const TFuncionPredefinida FuncionesDosParametros[] = {
    {"MAX", FuncionMax},           {"MIN", FuncionMin},
    {"POWER", RutinaPotenciaReal}, {"INTPOWER", RutinaPotenciaEntera},
    {"LOGN", FuncionLogN},         {"ARG", FuncionArg},
};

// Upper-cases ASCII letters only; other bytes pass unchanged. Keys are stored in this form, so
// "sin" and "SIN" name the same entry.
std::string Mayusculas(std::string Texto) {
  for (char& c : Texto)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return Texto;
}

// A letter or underscore, then letters, digits or underscores.
bool EsIdentificador(const std::string& Nombre) {
  if (Nombre.empty()) return false;
  auto letra = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  if (!letra(Nombre[0])) return false;
  for (char c : Nombre)
    if (!letra(c) && !(c >= '0' && c <= '9')) return false;
  return true;
}

void AnadirFuncion(TListaFunciones& Lista, const std::string& Nombre, TRutinaOperacion Rutina) {
  if (!EsIdentificador(Nombre)) throw EBadName(Nombre);
  // Duplicates are found after upper-casing, so adding "sin" when "SIN" exists raises
  // std::invalid_argument.
  if (!Lista.emplace(Mayusculas(Nombre), Rutina).second)
    throw std::invalid_argument("La lista no admite duplicados: " + Nombre);
}

}  // namespace

void TParser::RegistrarFuncionesPredefinidas() {
  // A second call raises std::invalid_argument at TAN, since every name is already registered;
  // BorrarFunciones must empty both maps before a re-run.
  for (const auto& f : FuncionesUnParametro) AnadirFuncionUnParametro(f.Nombre, f.Rutina);
  for (const auto& f : FuncionesDosParametros) AnadirFuncionDosParametros(f.Nombre, f.Rutina);
}

void TParser::DefinirVariable(const std::string& Nombre, double* Valor) {
  // The identifier test uses the name as given; the DIV/MOD and duplicate tests use the
  // upper-cased one. So "x" after "X", or a name like "Modo", raises EBadName.
  const std::string nombre = Mayusculas(Nombre);
  if (!EsIdentificador(Nombre) || nombre.find("DIV") != std::string::npos ||
      nombre.find("MOD") != std::string::npos || variables.count(nombre))
    throw EBadName(Nombre);
  // Only the pointer is stored; the caller's double must outlive every chain compiled against it.
  variables.emplace(nombre, Valor);
}

void TParser::AnadirFuncionUnParametro(const std::string& Nombre, TRutinaOperacion Rutina) {
  AnadirFuncion(funcionesUnParametro, Nombre, Rutina);
}

void TParser::AnadirFuncionDosParametros(const std::string& Nombre, TRutinaOperacion Rutina) {
  AnadirFuncion(funcionesDosParametros, Nombre, Rutina);
}

void TParser::BorrarVariables() {
  variables.clear();
}

void TParser::BorrarFunciones() {
  funcionesUnParametro.clear();
  funcionesDosParametros.clear();
}

void TParser::ComprobarIndice(int Indice) const {
  if (Indice < 0 || Indice >= NumeroExpresiones())
    throw std::out_of_range("Índice de expresión fuera de rango");
}

TParser::TRanuraExpresion& TParser::Ranura(int Indice) {
  ComprobarIndice(Indice);
  return expresiones[static_cast<std::size_t>(Indice)];
}

const TParser::TRanuraExpresion& TParser::Ranura(int Indice) const {
  ComprobarIndice(Indice);
  return expresiones[static_cast<std::size_t>(Indice)];
}

void TParser::CompilarEnRanura(TRanuraExpresion& R) {
  std::string sinBlancos;
  sinBlancos.reserve(R.Texto.size());
  // Only the space character is dropped; tabs stay and reach the compiler. Texto keeps the blanks,
  // and TextoExpresion returns it that way.
  for (char c : R.Texto)
    if (c != ' ') sinBlancos += c;
  Compilar(sinBlancos, R.Cadena);
}

int TParser::AnadirExpresion(const std::string& Texto) {
  if (Texto.empty()) return -1;
  // The slot is appended before compiling. A failure handled by OnParserError leaves a slot with
  // no chain at this index, which evaluates to 0; without a handler the error propagates with the
  // slot already added.
  expresiones.push_back({Texto, nullptr});
  const int indice = NumeroExpresiones() - 1;
  CompilarEnRanura(expresiones.back());
  return indice;
}

void TParser::CambiarExpresion(int Indice, const std::string& Texto) {
  // EliminarExpresion validates Indice, so a bad index raises std::out_of_range before anything
  // changes. With empty text the list ends one slot shorter and later slots move down one index.
  EliminarExpresion(Indice);
  if (Texto.empty()) return;
  // Inserting at Indice puts the new slot where the old one was; for the last slot, Indice equals
  // the size after erasing, which is the end.
  auto it = expresiones.insert(expresiones.begin() + Indice, TRanuraExpresion{Texto, nullptr});
  CompilarEnRanura(*it);
}

void TParser::EliminarExpresion(int Indice) {
  ComprobarIndice(Indice);
  expresiones.erase(expresiones.begin() + Indice);
}

void TParser::BorrarExpresiones() {
  expresiones.clear();
}

const std::string& TParser::TextoExpresion(int Indice) const {
  return Ranura(Indice).Texto;
}

Real TParser::EvaluarExpresion(int Indice) {
  TRanuraExpresion& r = Ranura(Indice);
  return r.Cadena ? r.Cadena->Evaluar() : 0;
}

std::vector<TTipoOperacion> TParser::TiposOperaciones(int Indice) const {
  const TRanuraExpresion& r = Ranura(Indice);
  return r.Cadena ? r.Cadena->Tipos() : std::vector<TTipoOperacion>{};
}

bool TParser::CompilarExpresion(std::string_view Texto) {
  std::unique_ptr<TCadenaOperaciones> cadena;
  // The chain is built into a local and destroyed on return; only the result and ErrorExpresion
  // survive.
  return Compilar(Texto, cadena);
}

bool TParser::Compilar(std::string_view Texto, std::unique_ptr<TCadenaOperaciones>& Cadena) {
  // Both are cleared first, so a failure leaves the target without a chain and ErrorExpresion
  // describes this call only.
  errorExpresion = false;
  Cadena.reset();
  const TTablasCompilacion tablas{&variables, &funcionesUnParametro, &funcionesDosParametros,
                                  pascalNumberFormat};
  try {
    Cadena = CompilarCadena(Texto, tablas);
    return true;
  } catch (const EMathParserError& e) {
    errorExpresion = true;
    if (!OnParserError) throw;
    OnParserError(*this, e);
    return false;
  }
}

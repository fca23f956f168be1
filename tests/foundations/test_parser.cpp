// The expression parser: values, step kinds, compile errors, evaluation faults
// and the slot list.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "Parser10.h"
#include "UnAleatorio.h"
#include "UnErrores.h"

namespace {

// The check runs at compile time: since EErrorMatematico does not derive from EMathParserError,
// the catch in ErrorDe and the OnParserError handler can only ever receive compile errors, and
// evaluation faults always pass through them.
static_assert(!std::is_base_of_v<EMathParserError, EErrorMatematico>,
              "evaluation faults are not parser errors");

// Each test gets a fresh parser with the built-in functions registered and X bound to the address
// of the member x. The parser reads x through that address, so a test that assigns x changes what
// later evaluations return.
class Parser : public ::testing::Test {
 protected:
  Parser() {
    p.RegistrarFuncionesPredefinidas();
    p.DefinirVariable("X", &x);
  }
  // Compiles the text into a new slot and evaluates that slot at once. Every call adds a slot, so
  // within one test the first call made through Valor owns index 0, as
  // RandomFunctionsDrawOnceFromTheSharedGenerator relies on.
  Real Valor(const std::string& Texto) { return p.EvaluarExpresion(p.AnadirExpresion(Texto)); }

  TParser p;
  double x = 2.5;
};

// Results are doubles: within 1e-15 relative (absolute below 1).
void EsperarCerca(Real Obtenido, double Esperado, const std::string& Texto) {
  // The bound scales with the expected value: for 14 it is 1.4e-14, while for 0.5 it stays 1e-15
  // because the factor never drops below 1.
  EXPECT_NEAR(static_cast<double>(Obtenido), Esperado, 1e-15 * std::max(1.0, std::fabs(Esperado)))
      << Texto;
}

// Operators of one level group from the left: a right grouping would give the values quoted beside
// each case. Unary minus binds looser than ^ but tighter than *.
TEST_F(Parser, ValuesFollowThePrecedenceAndAssociativityOfTheSplitRules) {
  struct Caso {
    const char* texto;
    double valor;
  };
  // clang-format off
  const Caso casos[] = {
      {"2+3*4", 14},
      {"(2+3)*4", 20},
      {"[2+3]*4", 20},
      {"10-2-3", 5},           // (10-2)-3, not 10-(2-3) = 11
      {"1-2+3", 2},            // (1-2)+3, not 1-(2+3) = -4
      {"8/4/2", 1},            // (8/4)/2, not 8/(4/2) = 4
      {"6/2*3", 9},            // (6/2)*3, not 6/(2*3) = 1
      {"2-3*4", -10},
      {"-2^2", -4},            // -(2^2)
      {"(-2)^2", 4},
      {"-2*3", -6},            // (-2)*3
      {"7 DIV 2", 3},
      {"7div2", 3},            // no word boundary, any letter case
      {"-7 DIV 2", -3},        // toward zero
      {"-7 MOD 2", -1},        // sign of the dividend
      {"7 MOD -2", 1},
      {"12 DIV 5 MOD 3", 2},   // (12 DIV 5) MOD 3, not 12 DIV (5 MOD 3) = 6
      {"7.9 DIV 2.9", 3},      // trunc(7.9) = 7 by trunc(2.9) = 2
      {"2*-3", -6},            // the number -3
      {"2+-5", -3},            // the number -5
      {"2*1E-5", 2e-5},        // one number, not 2*1E minus 5
      {"2*+5", 10},
      {"((1))", 1},
      {"-(1+2)", -3},
      {"-[1+2]*2", -6},        // (-[1+2])*2
      {"sin(pi/2)", 1},
      {"-PI", -3.141592653589793},
      {"MAX(MIN(5,3),1)", 3},  // the first comma leaves 'MIN(5': the second is taken
      {"MAX(1,MIN(5,3))", 3},
      {"PH(7)", 0.7168146928204135},  // 7 - 2*pi
      {".5+5.", 5.5},
  };
  // clang-format on
  for (const auto& c : casos) EsperarCerca(Valor(c.texto), c.valor, c.texto);
}

// The exponent forms here (small integer literals, negative and fractional literals, variables,
// calls, bracketed numbers) compile to different step kinds, as StepKindsInChainOrder shows; this
// test pins that each kind gives the usual power, including 0^0 = 1.
TEST_F(Parser, PowersByTheExponentRule) {
  struct Caso {
    const char* texto;
    double valor;
  };
  // clang-format off
  const Caso casos[] = {
      {"2^3", 8},
      {"2^4", 16},
      {"(-2)^3", -8},
      {"3^-2", 1.0 / 9},
      {"2^-1", 0.5},
      {"4^0.5", 2},
      {"2^(3)", 8},
      {"2^2.0", 4},
      {"X^2", 6.25},
      {"X^X", 9.882117688026185},  // 2.5^2.5
      {"2^SQRT(4)", 4},
      {"0^0", 1},
      {"2^3*2", 16},
      {"2*2^3", 16},
  };
  // clang-format on
  for (const auto& c : casos) EsperarCerca(Valor(c.texto), c.valor, c.texto);
}

TEST_F(Parser, EveryBuiltInFunction) {
  struct Caso {
    const char* texto;
    double valor;
  };
  // In the ARG cases, a negative first argument adds pi to the arctangent of the ratio. With the
  // first argument zero, a positive second one gives pi/2, while zero or negative gives -pi/2.
  const Caso casos[] = {
      {"TAN(PI/4)", 1},
      {"SIN(PI/6)", 0.5},
      {"COS(PI/3)", 0.5},
      {"SINH(1)", 1.1752011936438014},
      {"COSH(1)", 1.5430806348152437},
      {"ARCTAN(1)", 0.7853981633974483},
      {"COTAN(PI/4)", 1},
      {"EXP(1)", 2.718281828459045},
      {"LN(10)", 2.302585092994046},
      {"LOG10(1000)", 3},
      {"LOG2(8)", 3},
      {"SQR(-3)", 9},
      {"SQRT(2)", 1.4142135623730951},
      {"ABS(-2.5)", 2.5},
      {"TRUNC(-2.7)", -2},
      {"INT(2.7)", 2},
      {"CEIL(2.1)", 3},
      {"CEIL(-2.1)", -2},
      {"CEIL(3)", 3},
      {"FLOOR(2.9)", 2},
      {"FLOOR(-2.1)", -3},
      {"FLOOR(-3)", -3},
      {"HEAV(0)", 1},
      {"HEAV(-0.1)", 0},
      {"SIGN(-3)", -1},
      {"SIGN(0)", 0},
      {"SIGN(1E-300)", 1},  // exact comparison, no tolerance
      {"ZERO(0)", 0},
      {"ZERO(1E-300)", 1},
      {"PH(-7)", -0.7168146928204135},
      {"PH(1)", 1},
      {"MAX(2,3)", 3},
      {"MAX(3,2)", 3},
      {"MIN(2,3)", 2},
      {"MIN(3,2)", 2},
      {"POWER(2,0.5)", 1.4142135623730951},
      {"POWER(-8,3)", -512},
      {"INTPOWER(2,3.9)", 8},  // trunc(3.9) = 3
      {"INTPOWER(2,-2.5)", 0.25},
      {"LOGN(2,8)", 3},
      {"LOGN(10,0.01)", -2},
      {"ARG(1,1)", 0.7853981633974483},    // pi/4
      {"ARG(-1,1)", 2.356194490192345},    // arctan(-1) + pi = 3*pi/4
      {"ARG(-1,-1)", 3.9269908169872414},  // arctan(1) + pi = 5*pi/4
      {"ARG(0,1)", 1.5707963267948966},
      {"ARG(0,0)", -1.5707963267948966},
      {"ARG(0,-2)", -1.5707963267948966},
  };
  for (const auto& c : casos) EsperarCerca(Valor(c.texto), c.valor, c.texto);
}

TEST_F(Parser, RandomFunctionsDrawOnceFromTheSharedGenerator) {
  // Resetting the shared seed makes the drawn values fixed; each draw divides the new seed by
  // 2^32.
  EstablecerSemilla(0);
  // First draw: seed 1, 1 / 2^32.
  EXPECT_DOUBLE_EQ(static_cast<double>(Valor("RANDOM(0)")), 2.3283064365386963e-10);
  // A seed that has moved from 0 to 1 shows that one evaluation of RANDOM made exactly one draw.
  EXPECT_EQ(ObtenerSemilla(), 1u);
  // Second draw: seed 134775814, / 2^32 = 0.031379939522594213.
  EXPECT_DOUBLE_EQ(static_cast<double>(p.EvaluarExpresion(0)), 0.031379939522594213);
  EstablecerSemilla(0);
  // trunc(10.7) * (1 / 2^32).
  EXPECT_DOUBLE_EQ(static_cast<double>(Valor("RND(10.7)")), 2.3283064365386963e-09);
  // RND also makes exactly one draw per evaluation; only the scale of the result differs.
  EXPECT_EQ(ObtenerSemilla(), 1u);
}

TEST_F(Parser, VariablesAreReadAtEveryEvaluation) {
  const int cuadrado = p.AnadirExpresion("X^2");
  const int sola = p.AnadirExpresion("x");
  EXPECT_DOUBLE_EQ(static_cast<double>(p.EvaluarExpresion(cuadrado)), 6.25);
  EXPECT_DOUBLE_EQ(static_cast<double>(p.EvaluarExpresion(sola)), 2.5);
  x = 4;
  EXPECT_DOUBLE_EQ(static_cast<double>(p.EvaluarExpresion(cuadrado)), 16);
  EXPECT_DOUBLE_EQ(static_cast<double>(p.EvaluarExpresion(sola)), 4);
  // Forgetting the variables keeps the chains compiled over them.
  p.BorrarVariables();
  // After BorrarVariables the chain compiled earlier still reads x through its stored address: 3^2
  // = 9. New texts that name X no longer compile.
  x = 3;
  EXPECT_DOUBLE_EQ(static_cast<double>(p.EvaluarExpresion(cuadrado)), 9);
  EXPECT_THROW(p.AnadirExpresion("X+1"), ESyntaxError);
}

// Constant integer exponents 2, 3 and 4 get dedicated steps; other integers such as -1 or 5 get
// the integer-power step. Anything else, including a bracketed literal or PI, gets the real-power
// step. Constants and variables used as operands add no step; a lone one is a single step. In the
// last case, X^2 sits at level 3, SIN at 2, the negation and COS at 1 and the quotient at 0, which
// gives the order listed.
TEST_F(Parser, StepKindsInChainOrder) {
  struct Caso {
    const char* texto;
    std::vector<TTipoOperacion> tipos;
  };
  const Caso casos[] = {
      {"2^3", {tipoCubo}},
      {"X^2", {tipoCuadrado}},
      {"X^4", {tipoCuartaPotencia}},
      {"2^-1", {tipoPotenciaEntera}},
      {"2^5", {tipoPotenciaEntera}},
      {"2^0.5", {tipoPotenciaReal}},
      {"2^(2)", {tipoPotenciaReal}},  // a bracketed exponent is not a number
      {"2^X", {tipoPotenciaReal}},
      {"2^PI", {tipoPotenciaReal}},
      {"5", {tipoConstante}},
      {"(X)", {tipoVariable}},
      {"-X", {tipoNegacion}},
      {"1/X", {tipoCociente}},
      {"7 MOD 2", {tipoModulo}},
      {"7 DIV 2", {tipoDivisionEntera}},
      {"MAX(1,X)", {tipoFuncionDosParametros}},
      // Deepest level first, each level in creation order, the root last.
      {"(1+2)*(3-X)", {tipoSuma, tipoDiferencia, tipoProducto}},
      {"SIN(1+2)*3", {tipoSuma, tipoFuncionUnParametro, tipoProducto}},
      {"1-2-3-4", {tipoDiferencia, tipoDiferencia, tipoDiferencia}},
      {"-SIN(X^2)/COS(X)",
       {tipoCuadrado, tipoFuncionUnParametro, tipoNegacion, tipoFuncionUnParametro, tipoCociente}},
  };
  for (const auto& c : casos) {
    const int i = p.AnadirExpresion(c.texto);
    EXPECT_EQ(p.TiposOperaciones(i), c.tipos) << c.texto;
  }
  // The integer-power step with a negative exponent yields the reciprocal: 2^-1 = 0.5.
  EXPECT_DOUBLE_EQ(static_cast<double>(Valor("2^-1")), 0.5);
}

// The type and message of the parser error a text raises.
struct TErrorCompilacion {
  // Dynamic class name of the error, or "none" when the text compiled.
  std::string Tipo;
  // The what() text. In parser messages a "\r" separates the heading from the operand texts.
  std::string Mensaje;
};

template <class E>
bool Es(const EMathParserError& e) {
  // True when the error's dynamic type is E or derives from it.
  return dynamic_cast<const E*>(&e) != nullptr;
}

// Returns the first class in the listed order that the thrown error matches, so the order decides
// the name when one of these classes could match several checks. The fixture sets no
// OnParserError, so a failed compilation throws rather than returning false.
TErrorCompilacion ErrorDe(TParser& P, const std::string& Texto) {
  try {
    P.CompilarExpresion(Texto);
  } catch (const EMathParserError& e) {
    if (Es<EMissMatchingBracket>(e)) return {"EMissMatchingBracket", e.what()};
    if (Es<ESyntaxError>(e)) return {"ESyntaxError", e.what()};
    if (Es<EExpressionHasBlanks>(e)) return {"EExpressionHasBlanks", e.what()};
    if (Es<ETooManyNestings>(e)) return {"ETooManyNestings", e.what()};
    if (Es<EExpressionTooComplex>(e)) return {"EExpressionTooComplex", e.what()};
    return {"EMathParserError", e.what()};
  }
  return {"none", ""};
}

TEST_F(Parser, CompileErrorsWithTheirTexts) {
  struct Caso {
    const char* texto;
    const char* tipo;
    // Cases with nullptr check only the error class, because their message text is not pinned.
    const char* mensaje;  // nullptr: not checked
  };
  const Caso casos[] = {
      {"((1)", "EMissMatchingBracket", "Faltan 1 paréntesis del tipo \")\" en la expresión"},
      {"(1))", "EMissMatchingBracket", "Faltan 1 paréntesis del tipo \"(\" en la expresión"},
      {"((1", "EMissMatchingBracket", "Faltan 2 paréntesis del tipo \")\" en la expresión"},
      {"[1", "EMissMatchingBracket", "Faltan 1 paréntesis del tipo \"]\" en la expresión"},
      {"1]", "EMissMatchingBracket", "Faltan 1 paréntesis del tipo \"[\" en la expresión"},
      {"sin(", "EMissMatchingBracket", "Faltan 1 paréntesis del tipo \")\" en la expresión"},
      // Round brackets are counted before square ones.
      {"[(1", "EMissMatchingBracket", "Faltan 1 paréntesis del tipo \")\" en la expresión"},
      {"1 2", "EExpressionHasBlanks", "Expresión contiene espacios"},
      {"1+", "ESyntaxError", "Error procesando la expresión:\r1+"},
      {"", "ESyntaxError", "Error procesando la expresión:\r"},
      // The two operand texts of the last split tried.
      {"2^3^2", "ESyntaxError", "Error procesando la expresión:\r2^3\r2"},
      {"2+-X", "ESyntaxError", nullptr},
      {"2*-X", "ESyntaxError", nullptr},
      {"INF", "ESyntaxError", "Error procesando la expresión:\rINF"},
      {"NAN", "ESyntaxError", nullptr},
      {"0X1F", "ESyntaxError", nullptr},
      {"Y+1", "ESyntaxError", nullptr},  // no such variable
      {"FOO(1)", "ESyntaxError", nullptr},
      {"SIN()", "ESyntaxError", nullptr},
      {"SIN(1,2)", "ESyntaxError", nullptr},
      {"MAX(1)", "ESyntaxError", nullptr},
      {"--5", "ESyntaxError", nullptr},
      {"+X", "ESyntaxError", nullptr},
      {"(1)(2)", "ESyntaxError", nullptr},
      {"([1)]", "ESyntaxError", nullptr},
      {"1E", "ESyntaxError", nullptr},
      {"1.2.3", "ESyntaxError", nullptr},
  };
  for (const auto& c : casos) {
    const TErrorCompilacion e = ErrorDe(p, c.texto);
    EXPECT_EQ(e.Tipo, c.tipo) << c.texto;
    if (c.mensaje) {
      EXPECT_EQ(e.Mensaje, c.mensaje) << c.texto;
    }
    // Every failing case leaves the parser's error flag set.
    EXPECT_TRUE(p.ErrorExpresion()) << c.texto;
  }
  // Leading and trailing blanks are trimmed.
  EXPECT_TRUE(p.CompilarExpresion(" 1+2 "));
  // A successful compilation clears the flag that the last failing case left set.
  EXPECT_FALSE(p.ErrorExpresion());
}

TEST_F(Parser, NamesThatAreNoNumbersCanBeVariables) {
  double inf = 7;
  // INF is not read as a number, so the lookup finds the variable instead: 7*2 = 14.
  p.DefinirVariable("INF", &inf);
  EXPECT_DOUBLE_EQ(static_cast<double>(Valor("INF*2")), 14);
}

TEST_F(Parser, BadNames) {
  double v = 0;
  // The rejected names contain the operator words MOD or DIV in any letter case, start with a
  // digit, are empty, or hold characters outside a name. The list also has "x", the fixture's X in
  // lower case.
  for (const char* nombre : {"MODULO", "mod", "ADIVB", "1X", "x", "", "A-B", "A B"}) {
    try {
      p.DefinirVariable(nombre, &v);
      ADD_FAILURE() << nombre << " was accepted";
    } catch (const EBadName& e) {
      // The exception's text is exactly the rejected name.
      EXPECT_EQ(std::string(e.what()), nombre);
    }
  }
  // A leading underscore followed by letters and digits is accepted.
  EXPECT_NO_THROW(p.DefinirVariable("_a1", &v));
  EXPECT_THROW(p.AnadirFuncionUnParametro("2F", RutinaNegacion), EBadName);
  EXPECT_THROW(p.AnadirFuncionDosParametros("F(", RutinaSuma), EBadName);
  // A second registration of a name is an error of the list, not a parser error.
  EXPECT_THROW(p.AnadirFuncionUnParametro("sin", RutinaNegacion), std::invalid_argument);
}

TEST_F(Parser, EvaluationFaultsRaiseTheMathErrorAndChangeNothing) {
  // G squared overflows a double. N is a NaN, which the integer steps (DIV, MOD, INTPOWER) must
  // refuse.
  double grande = 1e200, nan = std::numeric_limits<double>::quiet_NaN();
  p.DefinirVariable("G", &grande);
  p.DefinirVariable("N", &nan);
  const char* textos[] = {
      "1/0",
      "7 DIV 0",
      "5 MOD 0",
      "LN(0)",
      "SQRT(-1)",
      "0^-1",
      "0^-0.5",
      "LN(-1)",
      "LOGN(1,2)",
      "POWER(-8,1/3)",
      "COTAN(0)",
      "1E300*1E300",
      "1E308*10",
      "G*G",
      "G^2",
      "EXP(1000)",
      "COSH(1000)",
      "X DIV 0.5",   // trunc(0.5) = 0
      "1E19 DIV 1",  // beyond 2^63
      "-9223372036854775808 DIV -1",
      "-9223372036854775808 MOD -1",
      "N DIV 1",
      "1 MOD N",
      "INTPOWER(2,N)",
      "SIN(1/0)",
  };
  // X+1 gives 3.5 while x is 2.5. It checks that a fault in one slot disturbs no other slot.
  const int sana = p.AnadirExpresion("X+1");
  for (const char* t : textos) {
    const int i = p.AnadirExpresion(t);
    EXPECT_THROW(p.EvaluarExpresion(i), EErrorMatematico) << t;
    // A second evaluation faults again, so a fault leaves no state behind that changes the next
    // run.
    EXPECT_THROW(p.EvaluarExpresion(i), EErrorMatematico) << t << " (again)";
    EXPECT_DOUBLE_EQ(static_cast<double>(p.EvaluarExpresion(sana)), 3.5) << t;
  }
  // Every text compiled; the faults appear only on evaluation. That gives 1 + 25 = 26 slots.
  EXPECT_EQ(p.NumeroExpresiones(), 1 + static_cast<int>(std::size(textos)));
  // Boundaries that are sound.
  EsperarCerca(Valor("-9223372036854775808 DIV 1"), -9223372036854775808.0, "INT64_MIN");
  EsperarCerca(Valor("1E308*1"), 1e308, "1E308");
  // An exponent far beyond 2^63 is still accepted when the base is 1, though "1E19 DIV 1" faults.
  EsperarCerca(Valor("INTPOWER(1,1E30)"), 1, "1^1e30");
}

TEST_F(Parser, ASlotCompiledBeforeAFaultEvaluatesOnceTheValueIsSound) {
  x = 0;
  // The chain is compiled while x = 0, so the first evaluation takes LN(0) and faults.
  const int i = p.AnadirExpresion("LN(X)");
  EXPECT_THROW(p.EvaluarExpresion(i), EErrorMatematico);
  x = 2.5;
  // The same slot, unchanged, evaluates once x is sound: ln 2.5.
  EsperarCerca(p.EvaluarExpresion(i), 0.9162907318741551, "LN(2.5)");
}

TEST_F(Parser, FlagsLeftByTheCallerDoNotFailAnEvaluation) {
  const int i = p.AnadirExpresion("1+1");
  // Sticky floating-point flags that were raised before the call must not be taken as a fault of
  // this evaluation: 1+1 still returns 2.
  std::feraiseexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
  EXPECT_DOUBLE_EQ(static_cast<double>(p.EvaluarExpresion(i)), 2);
}

TEST_F(Parser, AConstantBeyondADoubleIsAMathErrorWhenCompiled) {
  // A literal that overflows a double fails at compile time with the math error, not a parser
  // error, including inside an exponent.
  EXPECT_THROW(p.AnadirExpresion("1E400"), EErrorMatematico);
  EXPECT_THROW(p.AnadirExpresion("2^1E400"), EErrorMatematico);
  // A literal that underflows becomes 0 without error.
  EsperarCerca(Valor("1E-400"), 0, "underflow to 0");
}

TEST_F(Parser, OnParserErrorTurnsCompileErrorsIntoFalse) {
  std::vector<std::string> mensajes;
  // With a handler set, each compile error calls it with the parser and the error instead of
  // throwing.
  p.OnParserError = [&](TParser& Emisor, const EMathParserError& e) {
    EXPECT_EQ(&Emisor, &p);
    mensajes.push_back(e.what());
  };
  EXPECT_FALSE(p.CompilarExpresion("1+"));
  EXPECT_TRUE(p.ErrorExpresion());
  // The failed text still takes a slot, index 0.
  const int i = p.AnadirExpresion("1+");
  EXPECT_EQ(i, 0);
  EXPECT_TRUE(p.ErrorExpresion());
  // A slot without a chain evaluates to 0 and lists no steps.
  EXPECT_EQ(p.EvaluarExpresion(i), 0);
  EXPECT_TRUE(p.TiposOperaciones(i).empty());
  // One message for each of the two failed compilations.
  EXPECT_EQ(mensajes, (std::vector<std::string>(2, "Error procesando la expresión:\r1+")));
  // A later compilation clears the flag.
  EXPECT_EQ(p.AnadirExpresion("2"), 1);
  EXPECT_FALSE(p.ErrorExpresion());
  // Other errors still go on.
  EXPECT_THROW(p.AnadirExpresion("1E400"), EErrorMatematico);
}

TEST_F(Parser, WithoutAHandlerTheErrorGoesOnAndTheSlotKeepsNoChain) {
  // Even when the error is thrown, the slot is added, as the count of 1 shows.
  EXPECT_THROW(p.AnadirExpresion("1+"), ESyntaxError);
  EXPECT_TRUE(p.ErrorExpresion());
  ASSERT_EQ(p.NumeroExpresiones(), 1);
  EXPECT_EQ(p.EvaluarExpresion(0), 0);
}

TEST_F(Parser, SlotsKeepTheirIndices) {
  // An empty text adds no slot and returns -1.
  EXPECT_EQ(p.AnadirExpresion(""), -1);
  EXPECT_EQ(p.NumeroExpresiones(), 0);
  EXPECT_EQ(p.AnadirExpresion("1 + 2"), 0);
  EXPECT_EQ(p.AnadirExpresion("X"), 1);
  EXPECT_EQ(p.AnadirExpresion("30"), 2);
  EXPECT_EQ(p.TextoExpresion(0), "1 + 2");  // the text as given
  // Replacing the text recompiles it in place; the index stays 1.
  p.CambiarExpresion(1, "2 * X");
  ASSERT_EQ(p.NumeroExpresiones(), 3);
  EXPECT_EQ(p.TextoExpresion(1), "2 * X");
  EXPECT_DOUBLE_EQ(static_cast<double>(p.EvaluarExpresion(0)), 3);
  EXPECT_DOUBLE_EQ(static_cast<double>(p.EvaluarExpresion(1)), 5);
  EXPECT_DOUBLE_EQ(static_cast<double>(p.EvaluarExpresion(2)), 30);
  // An empty text leaves the slot deleted.
  p.CambiarExpresion(1, "");
  ASSERT_EQ(p.NumeroExpresiones(), 2);
  EXPECT_DOUBLE_EQ(static_cast<double>(p.EvaluarExpresion(1)), 30);
  // Deleting index 0 moves "30" to index 0.
  p.EliminarExpresion(0);
  ASSERT_EQ(p.NumeroExpresiones(), 1);
  EXPECT_EQ(p.TextoExpresion(0), "30");
  // Indices past the end or below zero throw std::out_of_range.
  EXPECT_THROW(p.EvaluarExpresion(1), std::out_of_range);
  EXPECT_THROW(p.CambiarExpresion(-1, "1"), std::out_of_range);
  p.BorrarExpresiones();
  EXPECT_EQ(p.NumeroExpresiones(), 0);
}

// A kernel of another unit, as the script functions register them.
void Doble(const TOperacion& Op) {
  *Op.Resultado = 2 * *Op.Operando1;
}
// Kernels read their operands and write the result through the step's pointers. This one works in
// Real and converts the result back to double.
void Hipotenusa(const TOperacion& Op) {
  *Op.Resultado = static_cast<double>(std::hypot(static_cast<Real>(*Op.Operando1), *Op.Operando2));
}
void Falla(const TOperacion&) {
  // A kernel's exception is expected to pass out of EvaluarExpresion unchanged.
  throw EErrorMatematico("fallo");
}

TEST_F(Parser, RegisteredKernelsAreCalledWithTheirStep) {
  p.AnadirFuncionUnParametro("Doble", Doble);
  p.AnadirFuncionDosParametros("HIPOT", Hipotenusa);
  p.AnadirFuncionUnParametro("FALLA", Falla);
  // Function names match without regard to case, so "doble" calls Doble: 2*2.5 + hypot(3,4) = 5 +
  // 5 = 10.
  EXPECT_DOUBLE_EQ(static_cast<double>(Valor("doble(X)+HIPOT(3,4)")), 10);
  EXPECT_THROW(Valor("1+FALLA(1)"), EErrorMatematico);
  // BorrarFunciones removes the built-ins as well, so SIN no longer compiles.
  p.BorrarFunciones();
  EXPECT_THROW(p.AnadirExpresion("SIN(1)"), ESyntaxError);
}

}  // namespace

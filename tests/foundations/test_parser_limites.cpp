// The expression parser: nesting and width limits, long texts, the layout of
// a compiled chain, and number text under a Spanish locale.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <set>
#include <string>

#include "Parser10.h"

namespace {

class ParserLimites : public ::testing::Test {
 protected:
  ParserLimites() {
    p.RegistrarFuncionesPredefinidas();
    p.DefinirVariable("X", &x);
  }
  Real Valor(const std::string& Texto) { return p.EvaluarExpresion(p.AnadirExpresion(Texto)); }

  TParser p;
  double x = 2.5;
};

// "1<op>1<op>...<op>1" with n ones.
std::string Cadena(int N, const std::string& Operador) {
  std::string t = "1";
  for (int i = 1; i < N; ++i) t += Operador + "1";
  return t;
}

// A sum in brackets of 2^Altura leaves, the leaves taken in order from Hojas.
std::string Equilibrada(int Altura, const std::vector<std::string>& Hojas, std::size_t& Siguiente) {
  if (Altura == 0) return Hojas[Siguiente++];
  const std::string izquierda = Equilibrada(Altura - 1, Hojas, Siguiente);
  return "(" + izquierda + ")+(" + Equilibrada(Altura - 1, Hojas, Siguiente) + ")";
}
std::string Equilibrada(int Altura, const std::vector<std::string>& Hojas) {
  std::size_t i = 0;
  return Equilibrada(Altura, Hojas, i);
}

// Every operand is a term one level below its parent, constants and variables
// included: n ones joined by "-" put the last ones at level n - 1.
TEST_F(ParserLimites, DeepestAllowedLevelIs512) {
  EXPECT_DOUBLE_EQ(static_cast<double>(Valor(Cadena(513, "-"))), 1 - 512);
  EXPECT_DOUBLE_EQ(static_cast<double>(Valor(Cadena(513, "+"))), 513);
  try {
    p.AnadirExpresion(Cadena(514, "-"));
    ADD_FAILURE() << "514 terms compiled";
  } catch (const ETooManyNestings& e) {
    EXPECT_STREQ(e.what(), "Expresión contiene demasiados niveles de anidamiento");
  }
  EXPECT_TRUE(p.ErrorExpresion());
  EXPECT_THROW(p.AnadirExpresion(Cadena(514, "+")), ETooManyNestings);
  EXPECT_THROW(p.AnadirExpresion(Cadena(514, "*")), ETooManyNestings);

  // Calls nest the same way: 512 calls put the innermost 0 at level 512.
  std::string llamadas = "0";
  for (int i = 0; i < 512; ++i) llamadas = "ABS(" + llamadas + ")";
  EXPECT_EQ(Valor(llamadas), 0);
  EXPECT_THROW(p.AnadirExpresion("ABS(" + llamadas + ")"), ETooManyNestings);
}

TEST_F(ParserLimites, BracketsAddNoLevel) {
  const std::string t = std::string(20000, '(') + "X" + std::string(20000, ')');
  EXPECT_DOUBLE_EQ(static_cast<double>(Valor(t)), 2.5);
  EXPECT_DOUBLE_EQ(static_cast<double>(Valor("((" + Cadena(513, "-") + "))")), -511);
}

TEST_F(ParserLimites, VeryLongChainsFailCleanly) {
  // Far beyond the limit, as a file could hold; raised without exhausting the stack.
  EXPECT_THROW(p.AnadirExpresion(Cadena(100000, "-")), ETooManyNestings);
  EXPECT_THROW(p.AnadirExpresion(Cadena(100000, "+")), ETooManyNestings);
  EXPECT_THROW(p.AnadirExpresion(std::string(50000, '-') + "X"), EMathParserError);
  EXPECT_THROW(p.AnadirExpresion(Cadena(100000, "-") + "-"), ESyntaxError);
}

// A balanced sum of height 9 has 512 terms on level 9. Leaves "(1+1)" put two
// more terms each on level 10, and "ABS(1)" one.
TEST_F(ParserLimites, WidestAllowedLevelHas512Terms) {
  EXPECT_DOUBLE_EQ(static_cast<double>(Valor(Equilibrada(9, std::vector<std::string>(512, "X")))),
                   512 * 2.5);

  std::vector<std::string> hojas(512, "1");
  for (int i = 0; i < 256; ++i) hojas[2 * i] = "(1+1)";
  // Level 10: 256 * 2 = 512 terms.
  EXPECT_DOUBLE_EQ(static_cast<double>(Valor(Equilibrada(9, hojas))), 256 * 2 + 256);
  hojas[1] = "ABS(1)";  // the 513th term on level 10
  try {
    p.AnadirExpresion(Equilibrada(9, hojas));
    ADD_FAILURE() << "513 terms on one level compiled";
  } catch (const EExpressionTooComplex& e) {
    EXPECT_STREQ(e.what(), "Expresión demasiado compleja");
  }
  EXPECT_TRUE(p.ErrorExpresion());
  // A height of 10 puts 1024 terms on level 10.
  EXPECT_THROW(p.AnadirExpresion(Equilibrada(10, std::vector<std::string>(1024, "1"))),
               EExpressionTooComplex);
}

// Each candidate split checks both sides; without keeping the answers a
// difference chain takes exponential time. The suite's timeout catches a regression.
TEST_F(ParserLimites, ALongDifferenceChainCompilesQuickly) {
  EXPECT_DOUBLE_EQ(static_cast<double>(Valor(Cadena(300, "-"))), -298);
  EXPECT_DOUBLE_EQ(static_cast<double>(Valor(Cadena(300, "/"))), 1);
  EXPECT_DOUBLE_EQ(static_cast<double>(Valor(Cadena(300, " MOD "))), 0);
}

// Every operand of a step is a variable, a constant of the chain or the result
// of an earlier step; results are slots of the chain, never variables.
TEST(CadenaOperaciones, OperandsAreComputedBeforeTheyAreRead) {
  double x = 2, y = 3;
  TListaVariables variables{{"X", &x}, {"Y", &y}};
  TListaFunciones uno, dos;
  TTablasCompilacion tablas{&variables, &uno, &dos, true};
  auto cadena = CompilarCadena("(X-1)*(Y+2)-X/(Y-X)^3+-5*(1+X*Y)", tablas);
  // (2-1)*(3+2) - 2/(3-2)^3 + (-5)*(1+6) = 5 - 2 - 35 = -32
  EXPECT_DOUBLE_EQ(static_cast<double>(cadena->Evaluar()), -32);
  std::set<const double*> calculados;
  for (const TOperacion& op : cadena->Operaciones()) {
    ASSERT_NE(op.Rutina, nullptr);
    for (const double* o : {op.Operando1, op.Operando2}) {
      if (!o || o == &x || o == &y) continue;
      // A chain-owned operand is either a constant (never written) or an
      // earlier result.
      bool esResultado = false;
      for (const TOperacion& otra : cadena->Operaciones()) esResultado |= otra.Resultado == o;
      if (esResultado) {
        EXPECT_TRUE(calculados.count(o));
      }
    }
    EXPECT_NE(op.Resultado, &x);
    EXPECT_NE(op.Resultado, &y);
    EXPECT_FALSE(calculados.count(op.Resultado)) << "a slot written twice";
    calculados.insert(op.Resultado);
  }
  // Variables are read at every evaluation.
  x = 1;
  // 0*5 - 1/8 + (-5)*4 = -20.125
  EXPECT_DOUBLE_EQ(static_cast<double>(cadena->Evaluar()), -20.125);
}

TEST(CadenaOperaciones, ALoneConstantOrVariableIsOneStepThatCopiesNothing) {
  double x = 4;
  TListaVariables variables{{"X", &x}};
  TTablasCompilacion tablas{&variables, nullptr, nullptr, true};
  auto constante = CompilarCadena("[1.5]", tablas);
  ASSERT_EQ(constante->Operaciones().size(), 1u);
  EXPECT_EQ(constante->Operaciones()[0].Tipo, tipoConstante);
  EXPECT_EQ(constante->Operaciones()[0].Operando1, constante->Operaciones()[0].Resultado);
  EXPECT_DOUBLE_EQ(static_cast<double>(constante->Evaluar()), 1.5);
  auto variable = CompilarCadena("X", tablas);
  ASSERT_EQ(variable->Operaciones().size(), 1u);
  EXPECT_EQ(variable->Operaciones()[0].Tipo, tipoVariable);
  EXPECT_EQ(variable->Operaciones()[0].Resultado, &x);
  EXPECT_DOUBLE_EQ(static_cast<double>(variable->Evaluar()), 4);
}

// Switches the C and C++ global locales to Spanish for one test.
class ParserEspanol : public ParserLimites {
 protected:
  void SetUp() override {
    try {
      anterior = std::locale::global(std::locale("es_ES.UTF-8"));
    } catch (const std::runtime_error&) {
      GTEST_FAIL() << "the es_ES.UTF-8 locale is missing (test.sh generates it)";
    }
    std::setlocale(LC_ALL, "es_ES.UTF-8");
    char texto[16];
    std::snprintf(texto, sizeof texto, "%.1f", 1.5);
    ASSERT_STREQ(texto, "1,5");
  }
  void TearDown() override {
    std::locale::global(anterior);
    std::setlocale(LC_ALL, "C");
  }
  std::locale anterior;
};

TEST_F(ParserEspanol, NumbersUseThePointWhateverTheLocale) {
  EXPECT_DOUBLE_EQ(static_cast<double>(Valor("1.5*2")), 3);
  EXPECT_DOUBLE_EQ(static_cast<double>(Valor("MAX(1,5)")), 5);
}

TEST_F(ParserEspanol, WithoutPascalFormatTheLocaleSeparatorIsRead) {
  p.SetPascalNumberFormat(false);
  EXPECT_DOUBLE_EQ(static_cast<double>(Valor("1,5*2")), 3);
  EXPECT_THROW(p.AnadirExpresion("1.5*2"), ESyntaxError);
}

TEST_F(ParserLimites, WithoutPascalFormatUnderCThePointIsRead) {
  std::setlocale(LC_NUMERIC, "C");
  p.SetPascalNumberFormat(false);
  EXPECT_DOUBLE_EQ(static_cast<double>(Valor("1.5*2")), 3);
}

}  // namespace

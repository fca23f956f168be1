// The compiler against a literal reading of the recognisers: plain recursion,
// nothing remembered, nothing skipped. On short texts both must accept the
// same texts and build the same chains.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Parser10.h"

namespace {

// --- The literal recognisers ------------------------------------------------

struct TReferencia {
  // Names that count as variables; the fixture fills these with the same names it gives the
  // compiler.
  std::set<std::string> variables;
  // Function names accepted with one parameter (uno) and with two (dos); a name may sit in both,
  // as SIN does.
  std::set<std::string> uno, dos;

  // Order matters twice: Clasificar tries forms from N upwards and keeps the first match, and
  // Cadena indexes Operadores() with f - Sum, so Sum..Pot must follow the table's order.
  enum Forma { N, V, Neg, Sum, Dif, Pro, Div, Mod, Coc, Pot, F1, F2, Ninguna };

  // Accepts an optional sign, digits with an optional point, at least one digit in all, and an
  // optional upper-case E exponent that needs its own digits; e.g. "1.E+2" and ".5" pass, while
  // "." and "1E" fail.
  static bool Numero(const std::string& s) {
    if (s == "PI" || s == "-PI") return true;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digitos = 0;
    while (i < s.size() && isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digitos;
    if (i < s.size() && s[i] == '.') {
      ++i;
      while (i < s.size() && isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digitos;
    }
    // The count covers both sides of the point, so a lone sign or point is refused here.
    if (digitos == 0) return false;
    if (i < s.size() && s[i] == 'E') {
      ++i;
      if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
      if (i >= s.size() || !isdigit(static_cast<unsigned char>(s[i]))) return false;
      while (i < s.size() && isdigit(static_cast<unsigned char>(s[i]))) ++i;
    }
    // Any character left over refuses the text, e.g. "1E-2-E" stops at the second '-'.
    return i == s.size();
  }
  // Only round brackets are counted, and only the final total is checked, not the order in which
  // they close.
  static bool Equilibrado(const std::string& s) {
    int d = 0;
    for (char c : s) d += (c == '(') - (c == ')');
    return d == 0;
  }
  // The two ends need not belong to one group: "(1)+(2)" is a Par, and it is the validity check on
  // its inside "1)+(2" that keeps Quitar from stripping it.
  static bool Par(const std::string& s) {
    return s.size() >= 2 &&
           ((s.front() == '(' && s.back() == ')') || (s.front() == '[' && s.back() == ']'));
  }
  // Brackets removed while the inside is a valid expression.
  std::string Quitar(std::string s) const {
    while (Par(s) && Valida(s.substr(1, s.size() - 2))) s = s.substr(1, s.size() - 2);
    return s;
  }
  // Valida, Quitar, Clasificar and Reconoce call one another with nothing remembered, so the cost
  // grows fast with length; the tests keep texts short for this reason.
  bool Valida(const std::string& s) const { return Clasificar(Quitar(s)) != Ninguna; }
  // A bracketed group with a valid inside may stand as an operand wherever a number or variable
  // may.
  bool EntreParentesis(const std::string& s) const {
    return Par(s) && Valida(s.substr(1, s.size() - 2));
  }

  // One binary operator: its form, its spelling, and the forms each side may take on top of
  // numbers, variables and bracketed groups, which Permitido always allows.
  struct TOp {
    Forma forma;
    std::string texto;
    std::vector<Forma> izquierda, derecha;
  };
  // Which sides list which forms fixes associativity: Dif allows Dif only on the left, so "1-2-3"
  // splits at the second '-'; Sum allows Sum only on the right, so "1+2+3" splits at the first
  // '+'. No right list holds Neg, so an unbracketed negation is only a right operand when Numero
  // takes it, as with "-5".
  static const std::vector<TOp>& Operadores() {
    static const std::vector<TOp> ops = {
        {Sum,
         "+",
         {Neg, Dif, Pro, Div, Mod, Coc, Pot, F1, F2},
         {Sum, Dif, Pro, Div, Mod, Coc, Pot, F1, F2}},
        {Dif, "-", {Neg, Dif, Pro, Div, Mod, Coc, Pot, F1, F2}, {Pro, Div, Mod, Coc, Pot, F1, F2}},
        {Pro, "*", {Neg, Div, Mod, Coc, Pot, F1, F2}, {Pro, Div, Mod, Coc, Pot, F1, F2}},
        {Div, "DIV", {Neg, Div, Mod, Coc, Pot, F1, F2}, {Pot, F1, F2}},
        {Mod, "MOD", {Neg, Div, Mod, Coc, Pot, F1, F2}, {Pot, F1, F2}},
        {Coc, "/", {Neg, Div, Mod, Coc, Pot, F1, F2}, {Pot, F1, F2}},
        {Pot, "^", {F1, F2}, {F1, F2}},
    };
    return ops;
  }
  // An empty side, e.g. from an operator at the start, is never allowed.
  bool Permitido(const std::string& s, const std::vector<Forma>& formas) const {
    if (s.empty()) return false;
    if (Numero(s) || variables.count(s) || EntreParentesis(s)) return true;
    for (Forma f : formas)
      if (Reconoce(f, s) >= 0) return true;
    return false;
  }
  // Split position, or 0 for an accepted non-binary form, or -1.
  long Reconoce(Forma f, const std::string& s) const {
    // Empty texts fail at once, which also ends the recursion on empty halves.
    if (s.empty()) return -1;
    switch (f) {
      case N:
        return Numero(s) ? 0 : -1;
      case V:
        return variables.count(s) ? 0 : -1;
      // A leading '-' before a bracketed group, a variable, a power or a function call; signed
      // numbers such as "-5" are taken earlier by N.
      case Neg: {
        if (s[0] != '-') return -1;
        const std::string r = s.substr(1);
        return EntreParentesis(r) || variables.count(r) || Reconoce(Pot, r) >= 0 ||
                       Reconoce(F1, r) >= 0 || Reconoce(F2, r) >= 0
                   ? 0
                   : -1;
      }
      // The name is the text before the first '(' and must be registered for that arity. F2
      // returns the first comma whose two halves are both valid: in "MAX(SIN(1),2)" q is 3, the
      // inside is "SIN(1),2", the comma is at 6, and 3+1+6 gives 10, the comma's index in the
      // whole text.
      case F1:
      case F2: {
        const std::size_t q = s.find('(');
        if (q == std::string::npos || !(f == F1 ? uno : dos).count(s.substr(0, q))) return -1;
        if (s.back() != ')') return -1;
        if (f == F1)
          return s.substr(q).size() >= 2 && s[q] == '(' && Valida(s.substr(q + 1, s.size() - q - 2))
                     ? static_cast<long>(q)
                     : -1;
        const std::string dentro = s.substr(q + 1, s.size() - q - 2);
        for (std::size_t c = dentro.find(','); c != std::string::npos; c = dentro.find(',', c + 1))
          if (Valida(dentro.substr(0, c)) && Valida(dentro.substr(c + 1)))
            return static_cast<long>(q + 1 + c);
        return -1;
      }
      default:
        break;
    }
    // Every occurrence of the operator is tried from index 1, so a leading '-' is never a binary
    // minus; the first split with both sides balanced and allowed wins.
    for (const TOp& op : Operadores()) {
      if (op.forma != f) continue;
      for (std::size_t p = s.find(op.texto, 1); p != std::string::npos;
           p = s.find(op.texto, p + 1)) {
        // Nothing after the operator leaves an empty right side, and later occurrences lie further
        // right, so the scan stops.
        if (p + op.texto.size() >= s.size()) break;
        const std::string izq = s.substr(0, p), der = s.substr(p + op.texto.size());
        if (Equilibrado(izq) && Equilibrado(der) && Permitido(izq, op.izquierda) &&
            Permitido(der, op.derecha))
          return static_cast<long>(p);
      }
    }
    return -1;
  }
  // The first form in enum order wins, so e.g. "-PI" is classed as N before Neg is tried.
  Forma Clasificar(const std::string& s) const {
    for (int f = N; f < Ninguna; ++f)
      if (Reconoce(static_cast<Forma>(f), s) >= 0) return static_cast<Forma>(f);
    return Ninguna;
  }

  // The chain the tree gives, one line per step: kind, then each operand as a
  // constant value, a variable name, or "#k" for the result of step k.
  struct TNodo {
    // Operation kind written into the step line as its integer value.
    TTipoOperacion tipo;
    std::vector<std::string> hojas;  // per operand: leaf text, or "" for a child step
    std::vector<int> hijos;          // per operand: child node index, or -1
  };
  // Builds the tree breadth first: level 0 holds the root, and each operand that is not a number
  // or variable becomes a node on the next level. The steps are then emitted from the deepest
  // level up, so every child comes before its parent and the root is last. A text that is only a
  // leaf gives one "C" or "V" line.
  bool Cadena(const std::string& texto, std::vector<std::string>& Lineas) const {
    // Outer brackets go first: "((1)+(2))" becomes "(1)+(2)".
    const std::string raiz = Quitar(texto);
    const Forma fr = Clasificar(raiz);
    if (fr == Ninguna) return false;
    if (fr == N || fr == V) {
      Lineas.push_back(std::string(fr == N ? "C " : "V ") + Hoja(raiz));
      return true;
    }
    std::vector<TNodo> nodos;
    // nodos and textos are parallel, indexed by node number; node 0 is the root.
    std::vector<std::vector<int>> niveles(1, {0});
    nodos.push_back({});
    std::vector<std::string> textos{raiz};
    // niveles grows while this loop runs, so its size is read again on each pass.
    for (std::size_t n = 0; n < niveles.size(); ++n) {
      for (int k : niveles[n]) {
        const std::string s = textos[k];
        std::vector<std::string> operandos;
        TTipoOperacion tipo{};
        const Forma f = Clasificar(s);
        // For F2 this is the comma index, used below to cut the two arguments.
        const long p = Reconoce(f, s);
        if (f == Neg) {
          tipo = tipoNegacion;
          operandos = {s.substr(1)};
        } else if (f == F1 || f == F2) {
          const std::size_t q = s.find('(');
          tipo = f == F1 ? tipoFuncionUnParametro : tipoFuncionDosParametros;
          if (f == F1)
            operandos = {s.substr(q + 1, s.size() - q - 2)};
          else
            operandos = {s.substr(q + 1, p - q - 1), s.substr(p + 1, s.size() - p - 2)};
        } else {
          // Relies on the table following Forma's order from Sum.
          const TOp& op = Operadores()[f - Sum];
          const std::string izq = s.substr(0, p), der = s.substr(p + op.texto.size());
          static const TTipoOperacion tipos[] = {tipoSuma,           tipoDiferencia, tipoProducto,
                                                 tipoDivisionEntera, tipoModulo,     tipoCociente,
                                                 tipoPotenciaReal};
          tipo = tipos[f - Sum];
          operandos = {izq, der};
          // A numeric whole exponent picks a kind: 2, 3 and 4 become one-operand square, cube and
          // fourth power ("X^4" keeps only X), and other whole values such as "2^-1" become
          // tipoPotenciaEntera with both operands. "2^(3)" stays a real power, since Numero
          // refuses the brackets.
          if (f == Pot && Numero(der)) {
            const double e = Valor(der);
            if (std::trunc(e) == e) {
              tipo = e == 2   ? tipoCuadrado
                     : e == 3 ? tipoCubo
                     : e == 4 ? tipoCuartaPotencia
                              : tipoPotenciaEntera;
              if (tipo != tipoPotenciaEntera) operandos = {izq};
            }
          }
        }
        nodos[k].tipo = tipo;
        for (const std::string& o : operandos) {
          // Brackets are stripped before classifying, so "(3)" or "[4]" ends up as a leaf.
          const std::string h = Quitar(o);
          const Forma fh = Clasificar(h);
          // Leaves are written inline; anything else is queued as a new node and recorded here as
          // "" plus its index.
          if (fh == N || fh == V) {
            nodos[k].hojas.push_back(Hoja(h));
            nodos[k].hijos.push_back(-1);
          } else {
            if (niveles.size() <= n + 1) niveles.emplace_back();
            niveles[n + 1].push_back(static_cast<int>(nodos.size()));
            nodos[k].hojas.push_back("");
            nodos[k].hijos.push_back(static_cast<int>(nodos.size()));
            nodos.push_back({});
            textos.push_back(h);
          }
        }
      }
    }
    // Step numbers are counted from the deepest level, and within a level in queue order.
    std::map<int, int> orden;  // node -> step index
    std::vector<int> secuencia;
    // n-- > 0 visits the levels from the last down to 0 without an unsigned wrap.
    for (std::size_t n = niveles.size(); n-- > 0;)
      for (int k : niveles[n]) {
        orden[k] = static_cast<int>(secuencia.size());
        secuencia.push_back(k);
      }
    for (int k : secuencia) {
      std::string linea = std::to_string(nodos[k].tipo);
      for (std::size_t i = 0; i < nodos[k].hijos.size(); ++i)
        linea += " " + (nodos[k].hijos[i] >= 0 ? "#" + std::to_string(orden[nodos[k].hijos[i]])
                                               : nodos[k].hojas[i]);
      Lineas.push_back(linea);
    }
    return true;
  }
  // Variables keep their name; numbers print as their value to 17 significant digits, so "1E-2"
  // and "0.01" give the same text as the constant Describir prints.
  std::string Hoja(const std::string& h) const {
    if (variables.count(h)) return h;
    std::ostringstream o;
    o.precision(17);
    o << Valor(h);
    return o.str();
  }
  // PI is mapped by hand because stod does not read it.
  static double Valor(const std::string& n) {
    if (n == "PI") return 3.141592653589793;
    if (n == "-PI") return -3.141592653589793;
    return std::stod(n);  // the test runs under the "C" locale
  }
};

// The same description of a compiled chain.
std::vector<std::string> Describir(const TCadenaOperaciones& c,
                                   const std::map<const double*, std::string>& Variables) {
  // Builds lines in the same format as TReferencia::Cadena, so the two can be compared as vectors.
  std::vector<std::string> lineas;
  const auto& ops = c.Operaciones();
  // An address becomes a variable's name, or "#j" when it is the result of non-constant step j, or
  // else the stored value printed to 17 digits; constants therefore print as values, as Hoja does.
  auto operando = [&](const double* o) -> std::string {
    if (auto it = Variables.find(o); it != Variables.end()) return it->second;
    for (std::size_t j = 0; j < ops.size(); ++j)
      if (ops[j].Resultado == o && ops[j].Tipo != tipoConstante) return "#" + std::to_string(j);
    std::ostringstream s;
    s.precision(17);
    s << *o;
    return s.str();
  };
  // A chain that is a single constant or variable gives the same "C"/"V" line as the reference's
  // leaf case.
  if (ops.size() == 1 && (ops[0].Tipo == tipoConstante || ops[0].Tipo == tipoVariable)) {
    lineas.push_back(std::string(ops[0].Tipo == tipoConstante ? "C " : "V ") +
                     operando(ops[0].Operando1));
    return lineas;
  }
  for (const TOperacion& op : ops) {
    std::string l = std::to_string(op.Tipo);
    // Null operands are left out, so one-operand kinds give a single token.
    if (op.Operando1) l += " " + operando(op.Operando1);
    if (op.Operando2) l += " " + operando(op.Operando2);
    lineas.push_back(l);
  }
  return lineas;
}

// Registered for every function name; only the shape of the chain is compared, never its values.
void Nada(const TOperacion&) {}

class Comparacion : public ::testing::Test {
 protected:
  Comparacion() {
    // Each variable goes to the compiler's table, to the reference, and into nombres, which maps
    // its address back to its name for Describir; "E" is also the exponent letter, which texts
    // such as "1E-2-E-1" exercise.
    for (auto [nombre, valor] : {std::pair{"X", &x}, {"E", &e}, {"V", &v}}) {
      variables[nombre] = valor;
      ref.variables.insert(nombre);
      nombres[valor] = nombre;
    }
    // SIN is registered with both arities, FDIV only with one and MAX only with two, so calls with
    // the wrong arity are refused.
    for (const char* f : {"SIN", "FDIV"}) uno[f] = Nada, ref.uno.insert(f);
    for (const char* f : {"MAX", "SIN"}) dos[f] = Nada, ref.dos.insert(f);
  }

  // Compares one text; returns whether it was valid.
  bool Comparar(const std::string& t) {
    // Both bracket kinds are checked up front because the reference's Equilibrado counts only
    // round ones; an unbalanced text counts as invalid and the reference is not run on it.
    int d1 = 0, d2 = 0;
    for (char c : t) d1 += (c == '(') - (c == ')'), d2 += (c == '[') - (c == ']');
    std::vector<std::string> esperado;
    const bool valida = d1 == 0 && d2 == 0 && ref.Cadena(t, esperado);
    try {
      // The compiler either returns a chain or throws EMathParserError; acceptance must agree with
      // the reference, and an accepted text must also give the reference's lines.
      auto c = CompilarCadena(t, tablas);
      EXPECT_TRUE(valida) << "accepted: " << t;
      if (valida) {
        EXPECT_EQ(Describir(*c, nombres), esperado) << t;
      }
    } catch (const EMathParserError& err) {
      EXPECT_FALSE(valida) << "refused: " << t << " (" << err.what() << ")";
    }
    return valida;
  }

  double x = 2, e = 3, v = 5;
  TListaVariables variables;
  TListaFunciones uno, dos;
  // Points at the members declared above it, which are initialised first because of their
  // declaration order.
  TTablasCompilacion tablas{&variables, &uno, &dos, true};
  std::map<const double*, std::string> nombres;
  TReferencia ref;
};

// These cover associativity, unary minus, the exponent letter against the variable E, function
// arity, and both bracket kinds.
TEST_F(Comparacion, HandPickedTexts) {
  for (const char* t : {"1-2-3",         "1+2+3",
                        "1*2*3",         "8/4/2",
                        "8DIV4MOD3",     "-2^2",
                        "2+-5",          "2+-X",
                        "-X*2",          "X*-2*E",
                        "--5^2",         "--5",
                        "-(1)-(2)",      "1E-2-E-1",
                        "X*E-1",         "V-1",
                        "XDIVE-1",       "FDIV(1)",
                        "FDIV(1)DIV2",   "2*FDIV(1)-1",
                        "MAX(SIN(1),2)", "SIN(1,2)",
                        "SIN(1)",        "MAX(MAX(1,2),MAX(3,-X))",
                        "[1+2]*(3-[4])", "((1)+(2))",
                        "(1)+(2)",       "2^-1",
                        "2^(3)",         "X^4",
                        "2^3^2",         "-[1-X]^2",
                        "1-2*-3",        "1-2+3-4*5/6DIV7",
                        "PI*-PI",        "1.E+2-.5"})
    Comparar(t);
}

// Random texts, from a small grammar (mostly valid) and from loose tokens
// (mostly not).
TEST_F(Comparacion, RandomTexts) {
  // A fixed seed gives the same texts on every run.
  std::mt19937 azar(12345);
  auto uno_de = [&](const std::vector<std::string>& v) {
    return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(azar)];
  };
  const std::vector<std::string> hojas = {"1", "2", "0.5", "1E-2", "X", "E", "V", "PI", "-1", "-X"};
  const std::vector<std::string> ops = {"+", "-", "*", "/", "^", "DIV", "MOD"};
  // A leaf is returned at depth 0 and on 3 draws in 10; otherwise the result is a bracketed group,
  // a one-argument call (including "-(" negation), MAX with two arguments, or a binary operation.
  std::function<std::string(int)> expresion = [&](int prof) -> std::string {
    const int r = std::uniform_int_distribution<int>(0, 9)(azar);
    if (prof <= 0 || r < 3) return uno_de(hojas);
    if (r == 3) return "(" + expresion(prof - 1) + ")";
    if (r == 4) return "[" + expresion(prof - 1) + "]";
    if (r == 5) return uno_de({"SIN(", "FDIV(", "-("}) + expresion(prof - 1) + ")";
    if (r == 6) return "MAX(" + expresion(prof - 1) + "," + expresion(prof - 1) + ")";
    return expresion(prof - 1) + uno_de(ops) + expresion(prof - 1);
  };
  // Loose tokens, including stray brackets, commas and points, are joined 1 to 7 at a time.
  const std::vector<std::string> fichas = {"1", "2",    "X",    "E",   "V",   "-", "+",
                                           "*", "/",    "^",    "DIV", "(",   ")", "[",
                                           "]", "SIN(", "MAX(", ",",   "MOD", ".", "PI"};
  int validas = 0, total = 0;
  for (int i = 0; i < 4000; ++i, ++total) validas += Comparar(expresion(3));
  for (int i = 0; i < 4000; ++i, ++total) {
    std::string t;
    const int n = std::uniform_int_distribution<int>(1, 7)(azar);
    for (int k = 0; k < n; ++k) t += uno_de(fichas);
    validas += Comparar(t);
  }
  // Both kinds of text were well represented.
  EXPECT_GT(validas, total / 5);
  // With 8000 texts, between 1600 and 6400 valid texts are needed, both bounds exclusive.
  EXPECT_LT(validas, total * 4 / 5);
}

}  // namespace

/*
 * Holds the optimisation problem's state around a block manager and an individual vector that it
 * reaches through pointers and does not own. It also provides permutation helpers and a
 * program-wide instance made on first use. NumerarVariables gives each block's functions their
 * offset into the individual, then calls SetNumeroVariables, which resizes the ranges and the
 * individual together and rebinds the parser's x1 ... xN to a new buffer. EvaluarExpresion copies
 * the individual into that buffer before each evaluation.
 */
#include "UnTProblemaOptimizacion.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "UnAleatorio.h"
#include "UnTGestorBloques.h"
#include "UnTMacroSintesis.h"

// A negative N is clamped to 0 and gives an empty permutation; N = 3 gives {0, 1, 2}.
void PermutacionIdentidad(TPermutacion& P, int N) {
  P.resize(static_cast<std::size_t>(std::max(N, 0)));
  for (std::size_t I = 0; I < P.size(); ++I) P[I] = static_cast<int>(I);
}

void BarajarPermutacion(TPermutacion& P) { BarajarPermutacion(P, GeneradorAleatorio()); }

void BarajarPermutacion(TPermutacion& P, TGeneradorAleatorio& Generador) {
  // With size 0 or 1, M starts at -1 or 0, so nothing is swapped and the generator is not
  // advanced.
  for (int M = static_cast<int>(P.size()) - 1; M >= 1; --M)
    std::swap(P[static_cast<std::size_t>(M)],
              P[static_cast<std::size_t>(Generador.EnteroAleatorio(M))]);
}

// A function-local static, so it exists from its first call; every default-built problem binds to
// this same vector.
std::vector<Real>& IndividuoActual() {
  static std::vector<Real> Individuo;
  return Individuo;
}

TProblemaOptimizacion::TProblemaOptimizacion()
    : TProblemaOptimizacion(GestorBloques(), IndividuoActual()) {}

TProblemaOptimizacion::TProblemaOptimizacion(TGestorBloques& Bloques,
                                             std::vector<Real>& Individuo)
    : bloques(&Bloques), individuo(&Individuo) {
  // A text that does not compile leaves its slot without a chain, which
  // evaluates to 0.
  parser.OnParserError = [](TParser&, const EMathParserError&) {};
  parser.RegistrarFuncionesPredefinidas();
}

const TInfoClase& TProblemaOptimizacion::Clase() {
  static const TInfoClase Info("TProblemaOptimizacion", &TPersistent::Clase(), {});
  return Info;
}

void TProblemaOptimizacion::SetNumeroVariables(int N) {
  const std::size_t Numero = static_cast<std::size_t>(std::max(N, 0));
  // rangos.size() is what GetNumeroVariables reports, and the individual is kept the same length
  // so that variable i stays element i - 1. RegistrarVariablesParser must follow, since it
  // rebuilds valoresParser from rangos.size().
  rangos.resize(Numero);
  individuo->resize(Numero);
  RegistrarVariablesParser();
}

void TProblemaOptimizacion::NumerarVariables(int NumeroDiseno) {
  numeroDiseno = std::max(NumeroDiseno, 0);
  // Offsets accumulate block by block after the design variables. With NumeroDiseno = 3 and two
  // blocks whose first macros have 2 and 4 points, block 1 gets offset 3, block 2 gets 5, and 9 is
  // passed on.
  int Desplazamiento = numeroDiseno;
  const TGestorBloques& Gestor = *bloques;
  for (int B = 1; B <= Gestor.GetNumeroBloques(); ++B) {
    for (TMacroSintesis* Macro : Gestor.GetMacrosBloque(B)) {
      for (int I = 1; I <= Macro->GetNumeroObjetivos(); ++I)
        Macro->GetObjetivo(I)->IndiceVariables = Desplazamiento;
      for (int I = 1; I <= Macro->GetNumeroRestricciones(); ++I) {
        TRestriccionReal* R = Macro->GetRestriccion(I);
        // Only restrictions without a base function and without data of their own get the block's
        // offset; the others keep their index.
        if (!R->TieneFuncionBase() && !R->TieneDatosPropios()) R->IndiceVariables = Desplazamiento;
      }
    }
    // The block's temporal parameters, one per precision point of its first
    // macro.
    if (Gestor.GetNumeroMacros(B) > 0) Desplazamiento += Gestor.GetMacro(B, 1)->GetNumeroPuntos();
  }
  SetNumeroVariables(Desplazamiento);
}

void TProblemaOptimizacion::SetRangoVariable(int I, const TRangoVariable& Rango) {
  if (I >= 1 && I <= GetNumeroVariables()) rangos[static_cast<std::size_t>(I - 1)] = Rango;
}

TRangoVariable TProblemaOptimizacion::GetRangoVariable(int I) const {
  if (I >= 1 && I <= GetNumeroVariables()) return rangos[static_cast<std::size_t>(I - 1)];
  return {1, -1};
}

Real TProblemaOptimizacion::ValorAleatorio(const TRangoVariable& Rango) const {
  const Real U = RealAleatorio();
  // U weights Min: with Min = 0, Max = 8 and U = 0.25, the result is 0.75 * 8 = 6.
  return U * Rango.Min + (1 - U) * Rango.Max;
}

Real TProblemaOptimizacion::RepararDominio(int I, Real X) const {
  const TRangoVariable Rango = GetRangoVariable(I);
  Real D, Base;
  // D is the signed overshoot. With range [0, 10]: X = -3 gives D = 3 and returns 3, X = 14 gives
  // D = -4 and returns 6, and X = -25 overshoots by 25 > 10 and is drawn anew.
  if (X < Rango.Min) {
    D = Rango.Min - X;
    Base = Rango.Min;
  } else if (X > Rango.Max) {
    D = Rango.Max - X;
    Base = Rango.Max;
  } else {
    return X;
  }
  // Reflected at the violated bound when the overshoot fits in the range.
  if (Rango.Max - Rango.Min >= (D < 0 ? -D : D)) return Base + D;
  return ValorAleatorio(Rango);
}

void TProblemaOptimizacion::InicializarIndividuo() {
  std::vector<Real>& Individuo = *individuo;
  // Clamped to the individual's length, so nothing is written past its end.
  const int N = std::min(numeroDiseno, static_cast<int>(Individuo.size()));
  for (int I = 1; I <= N; ++I)
    Individuo[static_cast<std::size_t>(I - 1)] = ValorAleatorio(GetRangoVariable(I));
  const TGestorBloques& Gestor = *bloques;
  for (int B = 1; B <= Gestor.GetNumeroBloques(); ++B)
    if (Gestor.GetNumeroMacros(B) > 0) Gestor.GetMacro(B, 1)->InicializarParametrosTemporales();
}

void TProblemaOptimizacion::AgregarObjetivo(TFuncionReal* Funcion) {
  objetivos.push_back(Funcion);
  bloques->AgregarFuncionUltimoBloque(Funcion);
}

void TProblemaOptimizacion::AgregarObjetivoSimbolico(TFuncionRealSimbolica* Funcion) {
  // Compiled first, so the function already holds its parser index when it reaches the lists and
  // the last block.
  Compilar(*Funcion);
  AgregarObjetivo(Funcion);
}

void TProblemaOptimizacion::AgregarRestriccion(TRestriccionReal* Funcion) {
  restricciones.push_back(Funcion);
  bloques->AgregarFuncionUltimoBloque(Funcion);
}

void TProblemaOptimizacion::AgregarRestriccionSimbolica(TRestriccionSimbolicaReal* Funcion) {
  Compilar(*Funcion);
  AgregarRestriccion(Funcion);
}

void TProblemaOptimizacion::Compilar(TExpresionSimbolica& Expresion) {
  Expresion.IndiceExpresion = parser.AnadirExpresion(Expresion.Expresion);
}

void TProblemaOptimizacion::Preparar() {
  // Only hooks are called here; the functions' own Preparar runs in PrepararObjetivos and
  // PrepararRestricciones.
  if (OnPreparar) OnPreparar();
  for (TFuncionReal* F : objetivos)
    if (F->OnInicioEjecucion) F->OnInicioEjecucion(*F);
  for (TRestriccionReal* R : restricciones)
    if (R->OnInicioEjecucion) R->OnInicioEjecucion(*R);
}

void TProblemaOptimizacion::PrepararObjetivos() {
  for (TFuncionReal* F : objetivos) F->Preparar();
}

void TProblemaOptimizacion::PrepararRestricciones() {
  for (TRestriccionReal* R : restricciones) R->Preparar();
}

void TProblemaOptimizacion::ReiniciarParser() {
  parser.BorrarExpresiones();
  parser.BorrarFunciones();
  parser.BorrarVariables();
  parser.RegistrarFuncionesPredefinidas();
}

void TProblemaOptimizacion::RegistrarVariablesParser() {
  parser.BorrarVariables();
  // assign may move the buffer, so each variable is defined again at its element's address;
  // element 0 is "x1".
  valoresParser.assign(rangos.size(), 0.0);
  for (std::size_t I = 0; I < valoresParser.size(); ++I)
    parser.DefinirVariable("x" + std::to_string(I + 1), &valoresParser[I]);
  // The compiled chains hold the addresses of the old copy.
  for (int I = 0; I < parser.NumeroExpresiones(); ++I) {
    const std::string Texto = parser.TextoExpresion(I);
    parser.CambiarExpresion(I, Texto);
  }
}

Real TProblemaOptimizacion::EvaluarExpresion(int Indice) {
  // An index outside the parser's expressions gives 0 without touching valoresParser.
  if (Indice < 0 || Indice >= parser.NumeroExpresiones()) return 0;
  const std::vector<Real>& Individuo = *individuo;
  // Only the shorter length is copied, so values beyond valoresParser's size are not seen by the
  // parser.
  const std::size_t N = std::min(Individuo.size(), valoresParser.size());
  for (std::size_t I = 0; I < N; ++I) valoresParser[I] = static_cast<double>(Individuo[I]);
  return parser.EvaluarExpresion(Indice);
}

void TProblemaOptimizacion::Limpiar() {
  OnPreparar = nullptr;
  ReiniciarParser();
  EliminarObjetivos();
  EliminarRestricciones();
  bloques->Limpiar();
}

namespace {
std::unique_ptr<TProblemaOptimizacion>& Instancia() {
  static std::unique_ptr<TProblemaOptimizacion> Problema;
  return Problema;
}
}  // namespace

TProblemaOptimizacion& ProblemaOptimizacion() {
  std::unique_ptr<TProblemaOptimizacion>& P = Instancia();
  if (!P) P = std::make_unique<TProblemaOptimizacion>();
  return *P;
}

void ReiniciarProblemaOptimizacion() {
  // The assignment destroys the previous instance; the new one binds to IndividuoActual and
  // GestorBloques, which are emptied afterwards.
  Instancia() = std::make_unique<TProblemaOptimizacion>();
  IndividuoActual().clear();
  GestorBloques().Limpiar();
}

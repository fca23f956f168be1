#include "UnDefinicionScriptMecanismo.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "Parser10.h"
#include "UnCIRs.h"
#include "UnDatosFuncion.h"
#include "UnParametrosPizarra.h"
#include "UnTEslabon.h"
#include "UnTListaEntidades.h"

const std::array<std::string_view, NumeroFuncionesScript> NombresFuncionesScript{
    "POSICION_M",    "POSICION_A",    "POSICION_X",    "POSICION_Y",     "VELOCIDAD_M",
    "VELOCIDAD_A",   "VELOCIDAD_X",   "VELOCIDAD_Y",   "ACELERACION_M",  "ACELERACION_A",
    "ACELERACION_X", "ACELERACION_Y", "POSICIONANG",   "VELOCIDADANG",   "ACELERACIONANG",
    "CIR_M",         "CIR_A",         "CIR_X",         "CIR_Y"};

namespace {

// The link of script number n (n - 1 in the registry), or nullptr.
TEslabon* EslabonScript(int Numero) {
  const TListaEntidad& L = ListaEntidades().Eslabones;
  if (Numero < 1 || Numero > static_cast<int>(L.size())) return nullptr;
  // Every entry of the link list is a link.
  return static_cast<TEslabon*>(L[static_cast<std::size_t>(Numero - 1)]);
}

Real Leer(const TEntidad* E, int Variable, int Componente) {
  const int Posicion = PosicionActual();
  if (!ResultadoValido(E, catCinematica, Variable, Posicion)) return 0;
  return ValorResultado(E, catCinematica, Variable, Posicion, Componente);
}

// The kernels: the name's index in NombresFuncionesScript as a template
// argument, so each is a plain function the parser can hold.
template <int Indice>
void NucleoPunto(const TOperacion& Op) {
  *Op.Resultado = static_cast<double>(ValorScriptPunto(*Op.Operando1, Indice / 4, Indice % 4));
}
template <int Variable>
void NucleoEslabon(const TOperacion& Op) {
  *Op.Resultado = static_cast<double>(ValorScriptEslabon(*Op.Operando1, Variable));
}
template <int Componente>
void NucleoCIR(const TOperacion& Op) {
  *Op.Resultado = static_cast<double>(ValorScriptCIR(*Op.Operando1, *Op.Operando2, Componente));
}

template <int... I>
void RegistrarPuntos(TParser& P, std::integer_sequence<int, I...>) {
  (P.AnadirFuncionUnParametro(std::string(NombresFuncionesScript[I]), &NucleoPunto<I>), ...);
}

}  // namespace

bool ArgumentoScript(Real Valor, int& Entero) {
  if (!std::isfinite(Valor)) return false;
  const Real R = std::trunc(Valor + 0.5L);
  if (R < static_cast<Real>(std::numeric_limits<int>::min()) ||
      R > static_cast<Real>(std::numeric_limits<int>::max()))
    return false;
  Entero = static_cast<int>(R);
  return true;
}

Real ValorScriptPunto(Real Punto, int Variable, int Componente) {
  int n = 0;
  if (!ArgumentoScript(Punto, n)) return 0;
  const TListaEntidad& L = ListaEntidades().Puntos;
  if (n < 0 || n >= static_cast<int>(L.size())) return 0;
  return Leer(L[static_cast<std::size_t>(n)], Variable, Componente);
}

Real ValorScriptEslabon(Real Eslabon, int Variable) {
  int n = 0;
  if (!ArgumentoScript(Eslabon, n) || n < 2) return 0;
  const TEslabon* E = EslabonScript(n);
  if (!E) return 0;
  if (Variable != 0) return Leer(E, Variable, 0);
  const TNormalizarAngulos Normalizar;
  return Leer(E, 0, 0);
}

Real ValorScriptCIR(Real A, Real B, int Componente) {
  int a = 0;
  int b = 0;
  if (!ArgumentoScript(A, a) || !ArgumentoScript(B, b)) return 0;
  const int i = std::min(a, b);
  const int j = std::max(a, b);
  if (i == j || i < 1) return 0;
  const TEslabon* Ej = EslabonScript(j);
  if (!Ej) return 0;
  // The frame: the link's absolute centre.
  if (i == 1) return Leer(Ej, 3, Componente);
  const std::optional<TCIRRelativo> C = CIRsRelativos().BuscarCIR(EslabonScript(i), Ej, PosicionActual());
  if (!C || !C->Valido) return 0;
  if (C->EnInfinito) return std::numeric_limits<Real>::infinity();
  return ComponenteVector(C->Posicion, Componente);
}

void RegistrarFuncionesScript(TParser& Parser) {
  RegistrarPuntos(Parser, std::make_integer_sequence<int, 12>{});
  Parser.AnadirFuncionUnParametro(std::string(NombresFuncionesScript[12]), &NucleoEslabon<0>);
  Parser.AnadirFuncionUnParametro(std::string(NombresFuncionesScript[13]), &NucleoEslabon<1>);
  Parser.AnadirFuncionUnParametro(std::string(NombresFuncionesScript[14]), &NucleoEslabon<2>);
  Parser.AnadirFuncionDosParametros(std::string(NombresFuncionesScript[15]), &NucleoCIR<0>);
  Parser.AnadirFuncionDosParametros(std::string(NombresFuncionesScript[16]), &NucleoCIR<1>);
  Parser.AnadirFuncionDosParametros(std::string(NombresFuncionesScript[17]), &NucleoCIR<2>);
  Parser.AnadirFuncionDosParametros(std::string(NombresFuncionesScript[18]), &NucleoCIR<3>);
}

#include "UnDefinicionScriptMecanismo.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "Parser10.h"
#include "UnCIRs.h"
#include "UnDatosFuncion.h"
#include "UnParametrosPizarra.h"
#include "UnTEslabon.h"
#include "UnTListaEntidades.h"
#include "UnTPunto.h"

const std::array<std::string_view, NumeroFuncionesScript> NombresFuncionesScript{
    "POSICION_M",    "POSICION_A",    "POSICION_X",    "POSICION_Y",     "VELOCIDAD_M",
    "VELOCIDAD_A",   "VELOCIDAD_X",   "VELOCIDAD_Y",   "ACELERACION_M",  "ACELERACION_A",
    "ACELERACION_X", "ACELERACION_Y", "POSICIONANG",   "VELOCIDADANG",   "ACELERACIONANG",
    "CIR_M",         "CIR_A",         "CIR_X",         "CIR_Y"};

namespace {

// What the kernels read: the registry's points and links as their classes,
// taken again only when the registry changed, so that a call is an index;
// per link entry, its index in the relative-centre table when last found.
// Its vectors keep their capacity: taking the lists again allocates only when
// the mechanism grew past its largest size.
struct TContextoScript {
  std::uint64_t Cambios = ~std::uint64_t{0};
  std::vector<const TPunto*> Puntos;       // point n
  std::vector<const TEslabon*> Eslabones;  // link n at n - 1, the frame link first
  std::vector<int> IndicesCIR;
};

TContextoScript Contexto;

TContextoScript& Resuelto() {
  const TListaEntidades& L = ListaEntidades();
  if (Contexto.Cambios != L.GetCambios()) {
    Contexto.Cambios = L.GetCambios();
    Contexto.Puntos.clear();
    for (TEntidad* E : L.Puntos()) Contexto.Puntos.push_back(Como<TPunto>(E));
    Contexto.Eslabones.clear();
    for (TEntidad* E : L.Eslabones()) Contexto.Eslabones.push_back(Como<TEslabon>(E));
    Contexto.IndicesCIR.assign(Contexto.Eslabones.size(), -1);
  }
  return Contexto;
}

// The entry of link number n (n - 1), or -1.
int EntradaEslabon(const TContextoScript& C, int Numero) {
  return Numero >= 1 && Numero <= static_cast<int>(C.Eslabones.size()) ? Numero - 1 : -1;
}

Real LeerPunto(const TPunto* P, int Variable, int Componente) {
  const int Posicion = PosicionActual();
  if (!ResultadoPuntoValido(P, catCinematica, Variable, Posicion)) return 0;
  return ValorResultadoPunto(P, catCinematica, Variable, Posicion, Componente);
}

Real LeerEslabon(const TEslabon* E, int Variable, int Componente) {
  const int Posicion = PosicionActual();
  if (!ResultadoEslabonValido(E, catCinematica, Variable, Posicion)) return 0;
  return ValorResultadoEslabon(E, catCinematica, Variable, Posicion, Componente);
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

bool ArgumentoScript(double Valor, int& Entero) {
  // In doubles and integers: a rounding of extended reals switches the x87
  // rounding mode twice, which costs more than the rest of a call.
  if (!(std::fabs(Valor) < 4294967296.0)) return false;
  const auto n = static_cast<std::int64_t>(Valor);  // toward zero
  const double f = Valor - static_cast<double>(n);  // exact, with Valor's sign
  // trunc(n + f + 0.5): up by one when f + 0.5 carries it past the next
  // integer toward (or beyond) zero; never for -1 < Valor < 0.
  std::int64_t r = n;
  if (Valor >= 0 ? f >= 0.5 : n != 0 && f > -0.5) ++r;
  if (r < std::numeric_limits<int>::min() || r > std::numeric_limits<int>::max()) return false;
  Entero = static_cast<int>(r);
  return true;
}

Real ValorScriptPunto(double Punto, int Variable, int Componente) {
  int n = 0;
  if (!ArgumentoScript(Punto, n)) return 0;
  const TContextoScript& C = Resuelto();
  if (n < 0 || n >= static_cast<int>(C.Puntos.size())) return 0;
  return LeerPunto(C.Puntos[static_cast<std::size_t>(n)], Variable, Componente);
}

Real ValorScriptEslabon(double Eslabon, int Variable) {
  int n = 0;
  if (!ArgumentoScript(Eslabon, n) || n < 2) return 0;
  const TContextoScript& C = Resuelto();
  const int e = EntradaEslabon(C, n);
  if (e < 0) return 0;
  const TEslabon* E = C.Eslabones[static_cast<std::size_t>(e)];
  if (Variable != 0) return LeerEslabon(E, Variable, 0);
  const TNormalizarAngulos Normalizar;
  return LeerEslabon(E, 0, 0);
}

Real ValorScriptCIR(double A, double B, int Componente) {
  int a = 0;
  int b = 0;
  if (!ArgumentoScript(A, a) || !ArgumentoScript(B, b)) return 0;
  const int i = std::min(a, b);
  const int j = std::max(a, b);
  if (i == j || i < 1) return 0;
  TContextoScript& C = Resuelto();
  const int ej = EntradaEslabon(C, j);
  if (ej < 0) return 0;
  const TEslabon* Ej = C.Eslabones[static_cast<std::size_t>(ej)];
  // The frame: the link's absolute centre.
  if (i == 1) return LeerEslabon(Ej, 3, Componente);
  // Both links' places in the table, found by link: the layers may have
  // listed them in another order when the position was filled.
  const int ei = i - 1;
  const TTablaCIRs& T = CIRsRelativos();
  const int Posicion = PosicionActual();
  int& Ii = C.IndicesCIR[static_cast<std::size_t>(ei)];
  int& Ij = C.IndicesCIR[static_cast<std::size_t>(ej)];
  Ii = T.IndiceEslabon(C.Eslabones[static_cast<std::size_t>(ei)], Posicion, Ii);
  Ij = T.IndiceEslabon(Ej, Posicion, Ij);
  if (Ii < 0 || Ij < 0) return 0;
  const TCIRRelativo* R = T.GetCIR(std::min(Ii, Ij), std::max(Ii, Ij), Posicion);
  if (!R || !R->Valido) return 0;
  if (R->EnInfinito) return std::numeric_limits<Real>::infinity();
  return ComponenteVector(R->Posicion, Componente);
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

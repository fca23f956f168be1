/*
 * Reads one result of a point or link at a given position and says whether it is valid. The result
 * is picked by category (kinematic or dynamic), variable number and vector component; the same
 * tables also give names and column texts. Catalogue lookups go through EnTabla, which gives null
 * for any out-of-range index, so text accessors return "" and value accessors return 0 instead of
 * failing. Kinematic values are measured against the MovimientoRelativo reference. A file-wide
 * flag, set for a scope by TNormalizarAngulos, decides whether a link's angle is folded into one
 * turn. ValorResultado and ResultadoValido dispatch the same way, link or else point.
 */
#include "UnDatosFuncion.h"

#include "UnExistenciaResultado.h"
#include "UnMatematicas.h"
#include "UnTBarra.h"
#include "UnTEntidadMotora.h"
#include "UnTEslabon.h"
#include "UnTMovimientoRelativo.h"
#include "UnTPunto.h"
#include "UnTPuntoExtremo.h"

namespace {

// Read only for a non-slider link's angle; changed only through TNormalizarAngulos.
bool NormalizarAngulos = false;

template <typename T, std::size_t N>
const T* EnTabla(const std::array<T, N>& Tabla, int i) {
  // A negative index or one at or past N, such as -1 or N, gives nullptr.
  return i >= 0 && static_cast<std::size_t>(i) < N ? &Tabla[static_cast<std::size_t>(i)] : nullptr;
}

template <std::size_t N>
std::string TextoDe(const std::array<const char*, N>& Tabla, int i) {
  const char* const* t = EnTabla(Tabla, i);
  return t ? *t : "";
}

// The catalogue entry of (category, variable), or nullptr.
const TDatosVariable* VariableEslabon(int Categoria, int Variable) {
  if (Categoria == catCinematica) return EnTabla(VariablesCinematicasEslabon, Variable);
  if (Categoria == catDinamica) return EnTabla(VariablesDinamicasEslabon, Variable);
  return nullptr;
}

const TDatosVariable* VariablePunto(int Categoria, int Variable) {
  if (Categoria == catCinematica) return EnTabla(VariablesCinematicasPunto, Variable);
  if (Categoria == catDinamica) return EnTabla(VariablesDinamicasPunto, Variable);
  return nullptr;
}

bool EnRegistros(const TEntidad& Entidad, int Posicion) {
  // Positions index each entity's stored results; outside 0..GetNumeroPosiciones()-1 nothing is
  // recorded.
  return Posicion >= 0 && Posicion < Entidad.GetNumeroPosiciones();
}

constexpr Real GradosPorRadian = 180 / Pi;

// The angle kinds of link: a slider reads along its guide; every other link
// (a bar, an eccentricity) by its angle.
Real ValorCinematicoEslabon(const TEslabon& L, int Variable, int i) {
  const TMovimientoRelativo& M = MovimientoRelativo();
  // A slider reports its relative position, velocity and acceleration along its guide, with no
  // degree conversion.
  if (const InterfazDeslizadera* D = L.GetDeslizadera()) {
    switch (Variable) {
      case 0:
        return D->GetPosicionRelativa(i);
      case 1:
        return D->GetVelocidadRelativa(i);
      default:
        return D->GetAceleracionRelativa(i);
    }
  }
  switch (Variable) {
    case 0: {
      // Other links give the angle minus the reference angle; only this angle variable is
      // converted to degrees and optionally folded into one turn.
      Real a = L.GetAngulo(i) - M.ObtenerAnguloReferencia(i);
      if (NormalizarAngulos) a = AnguloEnVuelta(a);
      return a * GradosPorRadian;
    }
    case 1:
      // Velocity and acceleration are differences with the reference and are not converted; the
      // default branch serves variable 2, since callers pass only 0..2.
      return L.GetVelocidadAngular(i) - M.ObtenerVelocidadAngularReferencia(i);
    default:
      return L.GetAceleracionAngular(i) - M.ObtenerAceleracionAngularReferencia(i);
  }
}

Real ValorDinamicoEslabon(const TEslabon& L, int Variable, int i, int Componente) {
  switch (Variable) {
    case 0:
      // 0 when nothing is linked at the link's connection.
      return L.GetEntidadEnlace() ? ComponenteVector(L.GetFuerzaEnlace(i), Componente) : 0;
    case 1:
      // Variable 1 is the force at a bar's far end or on a slider's guide; other links give 0.
      if (const TBarra* B = Como<TBarra>(&L))
        return B->GetEntidadEnlaceExtremo() ? ComponenteVector(B->GetFuerzaExtremo(i), Componente)
                                            : 0;
      if (const InterfazDeslizadera* D = L.GetDeslizadera())
        return ComponenteVector(D->GetFuerzaEnlaceGuia(i), Componente);
      return 0;
    case 2:
      return ComponenteVector(L.GetFuerzaInercia(i), Componente);
    case 3:
      // A scalar, so Componente is ignored.
      return L.GetParInercia(i);
    case 4: {
      const TEntidadMotora& Motor = EntidadMotora();
      // The balancing torque belongs only to the link the motor drives. The position is also
      // checked against the motor's own record count before reading it.
      const bool Motora = MotorResultados(Motor).Eslabon == &L;
      return Motora && i < Motor.GetNumeroPosiciones() ? Motor.GetParEquilibrante(i) : 0;
    }
    default:
      return 0;
  }
}

Real ValorCinematicoPunto(const TPunto& P, int Variable, int i, int Componente) {
  const TMovimientoRelativo& M = MovimientoRelativo();
  switch (Variable) {
    case 0:
      return ComponenteVector(M.TransformarPosicion(i, P.GetPosicion(i)), Componente);
    case 1:
      return ComponenteVector(M.TransformarVelocidad(i, P.GetVelocidad(i)), Componente);
    case 2:
      return ComponenteVector(M.TransformarAceleracion(i, P.GetAceleracion(i)), Componente);
    case 3:
      return ComponenteVector(
          M.ObtenerAceleracionNormal(i, P.GetVelocidad(i), P.GetAceleracion(i)), Componente);
    case 4:
      return ComponenteVector(
          M.ObtenerAceleracionTangencial(i, P.GetVelocidad(i), P.GetAceleracion(i)), Componente);
    case 5:
      // A CIR at infinity has no position and gives 0; ResultadoPuntoValido reports false for the
      // same case.
      return P.GetCIREnInfinito(i)
                 ? 0
                 : ComponenteVector(M.TransformarPosicion(i, P.GetCIR(i)), Componente);
    default:
      return 0;
  }
}

Real ValorDinamicoPunto(const TPunto& P, int Variable, int i, int Componente) {
  switch (Variable) {
    case 0:
      return ComponenteVector(P.GetFuerzaPortador(i), Componente);
    case 1:
      // FuerzaExterna has no position index, so every position reads the same value.
      return ComponenteVector(P.FuerzaExterna, Componente);
    case 2: {
      // End points, eccentricity end points and coupler points carry mass.
      const TPuntoExtremo* E = Como<TPuntoExtremo>(&P);
      // Points that are not end points give 0.
      return E ? ComponenteVector(E->GetFuerzaInercia(i), Componente) : 0;
    }
    default:
      return 0;
  }
}

}  // namespace

// --- Cycle-table texts ---------------------------------------------------------

std::string AbreviaturaComponente(int Componente) {
  return TextoDe(AbreviaturasComponente, Componente);
}
std::string SimboloComponente(int Componente) { return TextoDe(SimbolosComponente, Componente); }
std::string TituloColumnaPunto(int Columna) { return TextoDe(TitulosColumnaPunto, Columna); }
std::string TituloColumnaEslabon(int Columna) { return TextoDe(TitulosColumnaEslabon, Columna); }

TTipoColumna TipoColumnaPunto(int Columna) {
  const TTipoColumna* t = EnTabla(TiposColumnaPunto, Columna);
  return t ? *t : tcNombre;
}
TTipoColumna TipoColumnaEslabon(int Columna) {
  const TTipoColumna* t = EnTabla(TiposColumnaEslabon, Columna);
  return t ? *t : tcNombre;
}

// --- Names ------------------------------------------------------------------------

std::string NombreCategoriaVariable(int Categoria) {
  return TextoDe(NombresCategoriaVariable, Categoria);
}
std::string NombreComponente(int Componente) { return TextoDe(NombresComponente, Componente); }

std::string NombreVariableEslabon(int Categoria, int Variable) {
  const TDatosVariable* v = VariableEslabon(Categoria, Variable);
  return v ? v->Nombre : "";
}
std::string NombreVariablePunto(int Categoria, int Variable) {
  const TDatosVariable* v = VariablePunto(Categoria, Variable);
  return v ? v->Nombre : "";
}
bool EsVectorialVariableEslabon(int Categoria, int Variable) {
  const TDatosVariable* v = VariableEslabon(Categoria, Variable);
  return v && v->Vectorial;
}
bool EsVectorialVariablePunto(int Categoria, int Variable) {
  const TDatosVariable* v = VariablePunto(Categoria, Variable);
  return v && v->Vectorial;
}

int NumeroVariablesEslabon(int Categoria) {
  if (Categoria == catCinematica) return static_cast<int>(VariablesCinematicasEslabon.size());
  if (Categoria == catDinamica) return static_cast<int>(VariablesDinamicasEslabon.size());
  return 0;
}
int NumeroVariablesPunto(int Categoria) {
  if (Categoria == catCinematica) return static_cast<int>(VariablesCinematicasPunto.size());
  if (Categoria == catDinamica) return static_cast<int>(VariablesDinamicasPunto.size());
  return 0;
}

std::string NombreDatosFuncion(const TDatosFuncion& Datos) {
  return Como<TEslabon>(Datos.Entidad) ? NombreVariableEslabon(Datos.Categoria, Datos.Variable)
                                       : NombreVariablePunto(Datos.Categoria, Datos.Variable);
}

// --- Values -----------------------------------------------------------------------

Real AnguloEnVuelta(Real Angulo) {
  const Real a = NormalizarAngulo(Angulo);
  // The Iguales tolerance folds values a hair below 2π to 0, so a whole turn is never reported as
  // 360 degrees.
  return a >= DosPi || Iguales(a, DosPi) ? 0 : a;
}

Real ComponenteVector(TVector V, int Componente) {
  switch (Componente) {
    case compModulo:
      return ModuloVector(V);
    case compAngulo:
      // The angle component is always folded and in degrees, whatever the NormalizarAngulos flag
      // says.
      return AnguloEnVuelta(AnguloVector(V)) * GradosPorRadian;
    case compX:
      return V.X;
    case compY:
      return V.Y;
    default:
      return 0;
  }
}

Real ValorResultadoEslabon(const TEntidad* Eslabon, int Categoria, int Variable, int Posicion,
                           int Componente) {
  const TEslabon* L = Como<TEslabon>(Eslabon);
  // A null or non-link entity, or an unrecorded position, gives 0.
  if (!L || !EnRegistros(*L, Posicion)) return 0;
  if (Categoria == catCinematica) {
    // Kinematic variables 0..2 are angle, velocity and acceleration; variable 3 is the CIR in the
    // reference frame; any other number gives 0.
    if (Variable >= 0 && Variable <= 2) return ValorCinematicoEslabon(*L, Variable, Posicion);
    if (Variable == 3)
      return L->GetCIREnInfinito(Posicion)
                 ? 0
                 : ComponenteVector(
                       MovimientoRelativo().TransformarPosicion(Posicion, L->GetCIR(Posicion)),
                       Componente);
    return 0;
  }
  if (Categoria == catDinamica) return ValorDinamicoEslabon(*L, Variable, Posicion, Componente);
  return 0;
}

Real ValorResultadoPunto(const TEntidad* Punto, int Categoria, int Variable, int Posicion,
                         int Componente) {
  const TPunto* P = Como<TPunto>(Punto);
  if (!P || !EnRegistros(*P, Posicion)) return 0;
  if (Categoria == catCinematica) return ValorCinematicoPunto(*P, Variable, Posicion, Componente);
  if (Categoria == catDinamica) return ValorDinamicoPunto(*P, Variable, Posicion, Componente);
  return 0;
}

Real ValorResultado(const TEntidad* Entidad, int Categoria, int Variable, int Posicion,
                    int Componente) {
  // Anything that is not a link, null included, goes to the point branch, which gives 0 for
  // non-points.
  return Como<TEslabon>(Entidad)
             ? ValorResultadoEslabon(Entidad, Categoria, Variable, Posicion, Componente)
             : ValorResultadoPunto(Entidad, Categoria, Variable, Posicion, Componente);
}

Real ValorDatosFuncion(const TDatosFuncion& Datos, int Posicion) {
  return ValorResultado(Datos.Entidad, Datos.Categoria, Datos.Variable, Posicion,
                        Datos.Componente);
}

// --- Validity ---------------------------------------------------------------------

bool ResultadoEslabonValido(const TEntidad* Eslabon, int Categoria, int Variable, int Posicion) {
  const TEslabon* L = Como<TEslabon>(Eslabon);
  // Checks run in this order: entity kind, recorded position, variable in the catalogue, blocked
  // position, then the category's own validity flag.
  if (!L || !EnRegistros(*L, Posicion) || !VariableEslabon(Categoria, Variable)) return false;
  if (L->GetBloqueada(Posicion)) return false;
  // All dynamic variables share one validity flag.
  if (Categoria == catDinamica) return L->GetDinamicaValida(Posicion);
  switch (Variable) {
    case 0:
      // The angle needs only a valid position; the others need valid kinematics, and the CIR (3)
      // also needs to be finite.
      return L->GetPosicionValida(Posicion);
    case 3:
      return L->GetCinematicaValida(Posicion) && !L->GetCIREnInfinito(Posicion);
    default:
      return L->GetCinematicaValida(Posicion);
  }
}

bool ResultadoPuntoValido(const TEntidad* Punto, int Categoria, int Variable, int Posicion) {
  const TPunto* P = Como<TPunto>(Punto);
  if (!P || !EnRegistros(*P, Posicion) || !VariablePunto(Categoria, Variable)) return false;
  if (P->GetBloqueada(Posicion)) return false;
  if (Categoria == catDinamica) return P->GetDinamicaValida(Posicion);
  switch (Variable) {
    case 0:
      return P->GetPosicionValida(Posicion);
    case 5:
      // As for a link's CIR: valid kinematics and a finite CIR, matching the 0 that
      // ValorCinematicoPunto gives otherwise.
      return P->GetCinematicaValida(Posicion) && !P->GetCIREnInfinito(Posicion);
    default:
      return P->GetCinematicaValida(Posicion);
  }
}

bool ResultadoValido(const TEntidad* Entidad, int Categoria, int Variable, int Posicion) {
  return Como<TEslabon>(Entidad) ? ResultadoEslabonValido(Entidad, Categoria, Variable, Posicion)
                                 : ResultadoPuntoValido(Entidad, Categoria, Variable, Posicion);
}

bool DatosFuncionValido(const TDatosFuncion& Datos, int Posicion) {
  return ResultadoValido(Datos.Entidad, Datos.Categoria, Datos.Variable, Posicion);
}

// --- Normalised angles -------------------------------------------------------------

bool NormalizandoAngulos() { return NormalizarAngulos; }

// Keeps the previous value so nested scopes restore the outer setting on exit rather than just
// turning the flag off.
TNormalizarAngulos::TNormalizarAngulos() : Anterior(NormalizarAngulos) {
  NormalizarAngulos = true;
}

TNormalizarAngulos::~TNormalizarAngulos() { NormalizarAngulos = Anterior; }

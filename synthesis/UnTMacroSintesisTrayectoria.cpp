/*
 * Implements the path synthesis macro, in which a mechanism point is driven through the target
 * curve's input angles and the resulting curve is scored. The constructor makes EvaluarObjetivo
 * the objective's body, adds the sequence restrictions and runs Preparar. Preparar sizes every
 * per-point array and the generated curve by the target's point count, which is kept in
 * puntosPreparados. Every method that writes point j checks j against that count.
 * GuardarPuntoGenerado records one point and its assembled flag at the motor's current angle, and
 * EvaluarObjetivo scores the curve recorded so far. The option-tree methods answer category 0
 * themselves and pass every other category to the base.
 */
#include "UnTMacroSintesisTrayectoria.h"

#include <cmath>

#include "UnArbol.h"
#include "UnAuxiliar.h"
#include "UnCodigoEntidad.h"
#include "UnDatosFuncion.h"
#include "UnMatematicas.h"
#include "UnMecanismosRecientes.h"
#include "UnObjetivoCurvas.h"
#include "UnParametrosPizarra.h"
#include "UnTArbolMecanismo.h"
#include "UnTEntidadMotora.h"
#include "UnTGeneradorCiclo.h"
#include "UnTGestorBloques.h"
#include "UnTPunto.h"

namespace {
using TMacro = TMacroSintesisTrayectoria;
using TGestion = TTipoGestionParametrizacionTemporal;

// Position, velocity, acceleration: the first three point variables.
constexpr int NumeroMagnitudesPunto = 3;

// The group the point's node hangs on: the first group node above it.
const TEntidad* GrupoDe(const TPunto& Punto) {
  // The walk starts at the node's parent, not at the node itself, and a point without a node skips
  // the loop. It returns the data of the first group ancestor that has data.
  for (const TNodoArbol* N = Punto.GetNodo() ? Punto.GetNodo()->GetPadre() : nullptr; N;
       N = N->GetPadre())
    if (EsCodigoGrupo(N->GetCodigo()) && N->GetDatos()) return N->GetDatos();
  // With no group above it, the point itself is used, so its own blocked state decides whether it
  // counts as assembled.
  return &Punto;
}
}  // namespace

const TInfoClase& TMacroSintesisTrayectoria::Clase() {
  // The function-local static is built on the first call only. The enumerated property's names are
  // taken by index, 0 to 4, one for each error type.
  static const TInfoClase info(
      "TMacroSintesisTrayectoria", &TMacroSintesis::Clase(),
      {
          PropiedadTexto<TMacro>(
              "FicheroTrayectoria", [](TMacro& M) { return M.GetFicheroTrayectoria(); },
              [](TMacro& M, const std::string& V) { M.SetFicheroTrayectoria(V); }),
          PropiedadTexto<TMacro>(
              "NombrePuntoMecanismo", [](TMacro& M) { return M.GetNombrePuntoMecanismo(); },
              [](TMacro& M, const std::string& V) { M.SetNombrePuntoMecanismo(V); }),
          PropiedadEnumerada<TMacro>(
              "TipoErrorCurva2D", "TTipoErrorCurva2D",
              {NombreTipoErrorCurva2D(0), NombreTipoErrorCurva2D(1), NombreTipoErrorCurva2D(2),
               NombreTipoErrorCurva2D(3), NombreTipoErrorCurva2D(4)},
              [](TMacro& M) { return M.GetTipoErrorCurva2D(); },
              [](TMacro& M, TTipoErrorCurva2D V) { M.SetTipoErrorCurva2D(V); }),
      },
      FabricaDe<TMacro>());
  return info;
}

TMacroSintesisTrayectoria::TMacroSintesisTrayectoria() {
  curvaObjetivo.ConCierre = TCurva2D::SinCierre;
  curvaGenerada.ConCierre = TCurva2D::SinCierre;
  // The lambda captures this, so each evaluation of the objective scores this macro's generated
  // curve.
  CrearObjetivoPrincipal([this](TFuncionAbstracta&) { EvaluarObjetivo(); });
  CrearRestriccionesSecuencia();
  // At construction the target is empty, so n is 0, every array is empty and Rotura->Longitud is
  // 0.
  Preparar();
}

// At the start of a run the angle sequence is checked where the angles come
// from.
void TMacroSintesisTrayectoria::IniciarEjecucion() {
  // Preparar passes true as the last argument, while a run passes AbreBloque() instead.
  ConfigurarSecuenciaAngulos(parametrosObjetivo, puntosPreparados, AbreBloque());
}

// --- Published properties ---

void TMacroSintesisTrayectoria::SetFicheroTrayectoria(const std::string& Fichero) {
  ficheroTrayectoria = Fichero;
  // A missing file still stores its name but leaves the target, cargada and the arrays untouched.
  // The stored name can then differ from the file actually loaded.
  if (!ExisteFicheroRegular(Fichero)) return;
  // The reader gives the target without a closing entry.
  LeerFicheroTrayectoria(Fichero, curvaObjetivo);
  cargada = true;
  Preparar();
}

std::string TMacroSintesisTrayectoria::GetNombrePuntoMecanismo() const {
  return NombreAsignado(punto);
}

void TMacroSintesisTrayectoria::SetTipoErrorCurva2D(TTipoErrorCurva2D Tipo) {
  // A type number at or past NumeroTiposErrorCurva2D leaves both the type and the preparation
  // unchanged.
  if (static_cast<int>(Tipo) >= NumeroTiposErrorCurva2D) return;
  tipoError = Tipo;
  // Preparar resizes the objective's outputs to NumeroSalidasCurva of the new type.
  Preparar();
}

void TMacroSintesisTrayectoria::SetCurvaObjetivo(const TCurva2D& Curva) {
  CopiarObjetivo(Curva, curvaObjetivo);
  cargada = true;
  Preparar();
}

// --- Preparation ---

void TMacroSintesisTrayectoria::Preparar() {
  curvaObjetivo.Actualizar();
  // A negative count is clamped to 0 so that the size_t conversion cannot wrap.
  const int n = std::max(curvaObjetivo.NumeroPuntos, 0);
  const std::size_t N = static_cast<std::size_t>(n);
  puntosPreparados = n;
  // GetRangoLongitud gives [0, tamano], and GetRangoPosicion also uses tamano.
  tamano = TamanoCurva(curvaObjetivo);

  // The target re-started at every vertex, once; the generated curve's
  // tables get their size here, so that an evaluation only overwrites them.
  RearrancarTurning(curvaObjetivo, turningObjetivo);
  turningGenerado = turningObjetivo;

  curvaGenerada.SetPuntos(n, true);
  // Before any evaluation, each generated point carries its target's angle.
  for (std::size_t k = 0; k < N; ++k) curvaGenerada.Parametros[k] = curvaObjetivo.Parametros[k];
  parametrosObjetivo.resize(N);
  for (std::size_t k = 0; k < N; ++k) parametrosObjetivo[k] = curvaObjetivo.Parametros[k];
  // Results of the previous evaluation are discarded whenever the macro is prepared again.
  parametrosUsados.assign(N, 0);
  errorX.assign(N, 0);
  errorY.assign(N, 0);

  Objetivo->OnInicializar = nullptr;
  Objetivo->SetNumeroParametros(NumeroSalidasCurva(tipoError));
  DimensionarPuntos();
  // The assembled flags are per precision point whatever the mode.
  Ensamblados.assign(N, true);
  // The break record has one entry per precision point.
  Rotura->Longitud = n;
  ConfigurarSecuenciaAngulos(parametrosObjetivo, puntosPreparados, true);
}

// --- Temporal parameters and the block evaluator ---

int TMacroSintesisTrayectoria::GetNumeroPuntos() const {
  return TipoGestionParametrizacionTemporal == TGestion::gestOptimizar ? curvaObjetivo.NumeroPuntos
                                                                       : 0;
}

Real TMacroSintesisTrayectoria::GetParametroTemporal(int K) const {
  if (TipoGestionParametrizacionTemporal == TGestion::gestOptimizar) return ParametroIndividuo(K);
  // An index outside [0, n) yields 0; with 5 points, K = 5 gives 0.
  return K >= 0 && K < puntosPreparados ? parametrosObjetivo[static_cast<std::size_t>(K)] : 0;
}

void TMacroSintesisTrayectoria::EvaluarBloque(int B) {
  // The fourth argument is true whenever velocity or acceleration is recorded rather than
  // position.
  RecorrerPuntos(B, puntosPreparados, PrimerParametroMinimo(),
                 VariablePunto != variablePosicion, false, parametrosUsados);
}

void TMacroSintesisTrayectoria::GuardarPuntoGenerado(int J) {
  // The same range guard as SetPuntoGenerado, so an index outside [0, n) neither reads the motor
  // nor sets a flag.
  if (J < 0 || J >= puntosPreparados) return;
  const int Posicion = PosicionActual();
  // The angle the block's evaluator drove the motor to; for a macro that
  // joined another block it is that block's angle.
  const Real t = EntidadMotora().GetPosicion(Posicion);
  TVector P{};
  bool Ensamblado = false;
  // With no point assigned, a zero vector is recorded and the point is flagged not assembled.
  if (punto) {
    // A point counts as assembled when its group, or the point itself, is not blocked at this
    // position.
    Ensamblado = !GrupoDe(*punto)->GetBloqueada(Posicion);
    switch (VariablePunto) {
      case variablePosicion: P = punto->GetPosicion(Posicion); break;
      case variableVelocidad: P = punto->GetVelocidad(Posicion); break;
      case variableAceleracion: P = punto->GetAceleracion(Posicion); break;
      // A VariablePunto outside 0..2 records a zero vector, while the assembled flag still comes
      // from the group.
      default: break;
    }
  }
  SetEnsamblado(J, Ensamblado);
  SetPuntoGenerado(J, P, t);
}

void TMacroSintesisTrayectoria::SetPuntoGenerado(int J, TVector Punto, Real Parametro) {
  if (J < 0 || J >= puntosPreparados) return;
  const std::size_t j = static_cast<std::size_t>(J);
  // The angle is stored twice: as Real for GetParametrosUsados and as double in the generated
  // curve's parameters.
  parametrosUsados[j] = Parametro;
  curvaGenerada.Parametros[j] = static_cast<double>(Parametro);
  curvaGenerada.SetPunto(J, Punto);
}

void TMacroSintesisTrayectoria::SetEnsamblado(int J, bool Valor) {
  // The guard uses the size of Ensamblados, which Preparar sets to n.
  if (J < 0 || J >= static_cast<int>(Ensamblados.size())) return;
  Ensamblados[static_cast<std::size_t>(J)] = Valor;
}

// --- The objective ---

void TMacroSintesisTrayectoria::EvaluarObjetivo() {
  // With nothing prepared, the objective's value and outputs keep whatever they held before.
  if (puntosPreparados <= 0) return;
  // When a break is reported against the target's perimeter, the generated curve is not scored
  // here.
  if (PenalizarRotura(curvaObjetivo.Perimetro)) return;
  // Refreshes the generated curve after its points were set, as Preparar does for the target.
  curvaGenerada.Actualizar();
  TMejorAlineacion Mejor;
  if (tipoError == errorTurning) {
    // Only the generated tables are rebuilt; the target's were built in Preparar. The alignment
    // works on the single pair.
    RearrancarTurning(curvaGenerada, turningGenerado);
    AlinearTurning({&turningGenerado, 1}, {&turningObjetivo, 1}, Mejor);
  } else {
    const bool Optimiza = TipoGestionParametrizacionTemporal == TGestion::gestOptimizar;
    int Desde = 0, Hasta = 0;
    AlineacionesPuntuales(Optimiza, EvaluacionObjetivoMultiPunto, puntosPreparados,
                          Optimiza ? 0 : PrimerParametroMinimo(), Desde, Hasta);
    // The pair carries errorX and errorY so that the measure writes its per-point components into
    // them.
    const TParCurvas Par{&curvaGenerada, &curvaObjetivo, &errorX, &errorY};
    AlinearPuntual(tipoError, {&Par, 1}, Desde, Hasta, Mejor);
  }
  Objetivo->Valor = Mejor.Valor;
  // The outputs also receive the ratio of the generated perimeter to the target's perimeter.
  EscribirSalidasCurva(tipoError, Mejor, CocientePerimetros(curvaGenerada, curvaObjetivo),
                       Objetivo->Parametros);
}

// --- Limits, variables, deletion ---

bool TMacroSintesisTrayectoria::EstaCompleta() const { return cargada && punto != nullptr; }

TRangoVariable TMacroSintesisTrayectoria::GetRangoPosicion() const {
  return RangoPosicionCurva(tipoError, curvaObjetivo, tamano);
}

TRangoVariable TMacroSintesisTrayectoria::GetRangoLongitud() const { return {0, tamano}; }

// punto may be null here, when no point has been assigned.
void TMacroSintesisTrayectoria::RecogerVariables() { RecolectarVariables(punto); }

void TMacroSintesisTrayectoria::QuitarEntidad(const TEntidad* Entidad) {
  TMacroSintesis::QuitarEntidad(Entidad);
  // The pointer is cleared only when the entity removed is exactly the assigned point.
  if (Entidad != nullptr && Entidad == punto) punto = nullptr;
}

// --- The option tree: "Planteamiento" and the error types ---

int TMacroSintesisTrayectoria::GetNumeroSubItems(int C, int I) const {
  if (C != 0) return TMacroSintesis::GetNumeroSubItems(C, I);
  switch (I) {
    // Three radio subitems: position, velocity and acceleration.
    case 1: return NumeroMagnitudesPunto;
    case 2: return 2;
    default: return 0;
  }
}

std::string TMacroSintesisTrayectoria::GetTituloItem(int C, int I) const {
  if (C != 0) return TMacroSintesis::GetTituloItem(C, I);
  switch (I) {
    case 0: return "Punto";
    case 1: return "Variable";
    case 2: return "Curva";
    default: return {};
  }
}

std::string TMacroSintesisTrayectoria::GetTituloSubItem(int C, int I, int S) const {
  if (C != 0) return TMacroSintesis::GetTituloSubItem(C, I, S);
  // The range check comes before indexing VariablesCinematicasPunto, so S stays in [0, 3) for item
  // 1.
  if (S < 0 || S >= GetNumeroSubItems(C, I)) return {};
  switch (I) {
    case 1: return VariablesCinematicasPunto[static_cast<std::size_t>(S)].Nombre;
    case 2: return S == 0 ? "Cerrada" : "Perímetro";
    default: return {};
  }
}

int TMacroSintesisTrayectoria::GetTipoItem(int C, int I) const {
  if (C != 0) return TMacroSintesis::GetTipoItem(C, I);
  switch (I) {
    case 0: return tnListaPuntos;
    case 2: return tnFicheroObjetivo;
    default: return tnPlano;
  }
}

int TMacroSintesisTrayectoria::GetTipoSubItem(int C, int I, int S) const {
  if (C != 0) return TMacroSintesis::GetTipoSubItem(C, I, S);
  if (S < 0 || S >= GetNumeroSubItems(C, I)) return tnPlano;
  switch (I) {
    case 1: return tnRadio;
    case 2: return S == 0 ? tnCasilla : tnPlano;
    default: return tnPlano;
  }
}

std::string TMacroSintesisTrayectoria::GetTextoValorItem(int C, int I) const {
  if (C != 0) return TMacroSintesis::GetTextoValorItem(C, I);
  switch (I) {
    case 0: return EntreCorchetes(GetNombrePuntoMecanismo());
    // The recorded variable's title is shown; a VariablePunto outside 0..2 shows empty brackets.
    case 1: return EntreCorchetes(GetTituloSubItem(0, 1, VariablePunto));
    case 2: return EntreCorchetes(ficheroTrayectoria);
    default: return {};
  }
}

std::string TMacroSintesisTrayectoria::GetTextoValorSubItem(int C, int I, int S) const {
  // Only the perimeter subitem is answered here; every other subitem, even in category 0, comes
  // from the base.
  if (C == 0 && I == 2 && S == 1) return EntreCorchetes(RealATexto(MaxInt, curvaObjetivo.Perimetro));
  return TMacroSintesis::GetTextoValorSubItem(C, I, S);
}

int TMacroSintesisTrayectoria::GetMarcaSubItem(int C, int I, int S) const {
  if (C != 0) return TMacroSintesis::GetMarcaSubItem(C, I, S);
  if (S < 0 || S >= GetNumeroSubItems(C, I)) return 0;
  switch (I) {
    case 1: return S == VariablePunto ? 1 : 0;
    case 2: return S == 0 && curvaObjetivo.Cerrada ? 1 : 0;
    default: return 0;
  }
}

void TMacroSintesisTrayectoria::SetMarcaSubItem(int C, int I, int V, int S) {
  // Subitems of category 0 that are not editable are handed to the base as well.
  if (C != 0 || !EsSubItemEditable(C, I, S)) return TMacroSintesis::SetMarcaSubItem(C, I, V, S);
  switch (I) {
    case 1:
      // An unmark (V = 0) is ignored, so a radio changes only when another one is marked.
      if (V != 0) VariablePunto = S;
      break;
    case 2:
      curvaObjetivo.SetCerrada(V != 0);
      // Preparar runs again because the closing flag changes the target and its tables.
      Preparar();
      break;
    default: break;
  }
}

bool TMacroSintesisTrayectoria::EsSubItemEditable(int C, int I, int S) const {
  if (C != 0) return TMacroSintesis::EsSubItemEditable(C, I, S);
  if (S < 0 || S >= GetNumeroSubItems(C, I)) return false;
  return I == 1 || (I == 2 && S == 0);
}

int TMacroSintesisTrayectoria::GetNumeroTiposError() const { return NumeroTiposErrorCurva2D; }

std::string TMacroSintesisTrayectoria::GetTituloTipoError(int S) const {
  return TituloTipoErrorCurva2D(S);
}

void TMacroSintesisTrayectoria::ElegirTipoError(int S) {
  SetTipoErrorCurva2D(static_cast<TTipoErrorCurva2D>(S));
}

bool TMacroSintesisTrayectoria::EsTipoErrorElegible(int S) const {
  return S != errorPosicionRelativaOptima || curvaObjetivo.Cerrada;
}

void TMacroSintesisTrayectoria::SetTextoValorItem(int C, int I, const std::string& Texto) {
  // The text of item 2 is taken as a file name and goes through SetFicheroTrayectoria.
  if (C == 0 && I == 2) SetFicheroTrayectoria(Texto);
}

// The empty body means no subitem is edited as text.
void TMacroSintesisTrayectoria::SetTextoValorSubItem(int, int, const std::string&, int) {}

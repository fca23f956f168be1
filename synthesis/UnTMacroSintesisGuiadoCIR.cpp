/*
 * Makes a chosen link follow two target curves: one for its origin point and one for its end
 * point. Preparar prepares every target curve that has points, sizes the per-point arrays, and
 * sets the objective's output count from the error type. EvaluarBloque walks the input angles, and
 * GuardarPuntoGenerado records the origin and the end for each solve into the two generated
 * curves. The objective's callback, Evaluar, then compares each generated curve with its target,
 * either by turning tables or by point-wise alignment. EstaCompleta requires both curves loaded
 * with equal point counts.
 */
#include "UnTMacroSintesisGuiadoCIR.h"

#include <algorithm>
#include <cmath>

#include "UnArbol.h"
#include "UnAuxiliar.h"
#include "UnCodigoEntidad.h"
#include "UnMatematicas.h"
#include "UnMecanismosRecientes.h"
#include "UnParametrosPizarra.h"
#include "UnTArbolMecanismo.h"
#include "UnTEntidadMotora.h"
#include "UnTEslabon.h"
#include "UnTGeneradorCiclo.h"
#include "UnTGestorBloques.h"
#include "UnTPunto.h"

namespace {
using TGestion = TTipoGestionParametrizacionTemporal;

constexpr std::size_t Indice(int I) {
  return static_cast<std::size_t>(I);
}

}  // namespace

const std::string TMacroSintesisGuiadoCIR::NombreTipo = "Síntesis de Guiado basada en CIRs";

TMacroSintesisGuiadoCIR::TMacroSintesisGuiadoCIR() {
  // Neither the targets nor the generated curves carry a closing entry. Their point arrays hold
  // only the precision points.
  for (TCurva2D& C : objetivos) C.ConCierre = TCurva2D::SinCierre;
  for (TCurva2D& C : generadas) C.ConCierre = TCurva2D::SinCierre;
  // Each evaluation of the main objective runs Evaluar.
  CrearObjetivoPrincipal([this](TFuncionAbstracta&) { Evaluar(); });
  CrearRestriccionesSecuencia();
  Preparar();
}

// At the start of a run the angle sequence is checked where this run's angles
// come from.
void TMacroSintesisGuiadoCIR::IniciarEjecucion() {
  // At run start the block structure is known, so AbreBloque replaces the fixed true that
  // DimensionarArrays passes.
  ConfigurarSecuenciaAngulos(parametrosObjetivo, PuntosObjetivo(), AbreBloque());
}

// No published property of its own: only the base's three reach the file.
const TInfoClase& TMacroSintesisGuiadoCIR::Clase() {
  static const TInfoClase info("TMacroSintesisGuiadoCIR", &TMacroSintesis::Clase(), {});
  return info;
}

// --- Targets ---

void TMacroSintesisGuiadoCIR::SetFicheroCurva(int I, const std::string& Nombre) {
  // The name is stored first. CargarCurva then reads it back.
  ficheros.at(Indice(I)) = Nombre;
  CargarCurva(I);
}

const std::string& TMacroSintesisGuiadoCIR::GetFicheroCurva(int I) const {
  return ficheros.at(Indice(I));
}

void TMacroSintesisGuiadoCIR::CargarCurva(int I) {
  const std::string& Fichero = ficheros.at(Indice(I));
  // A missing file keeps the name but leaves the curve and its loaded flag unchanged.
  if (!ExisteFicheroRegular(Fichero)) return;
  LeerFicheroTrayectoria(Fichero, objetivos[Indice(I)]);
  cargada[Indice(I)] = true;
  Preparar();
}

void TMacroSintesisGuiadoCIR::SetCurvaObjetivo(int I, const TCurva2D& Curva) {
  // Copying a curve marks it loaded and prepares again, as loading a file does.
  CopiarObjetivo(Curva, objetivos.at(Indice(I)));
  cargada[Indice(I)] = true;
  Preparar();
}

// --- The link ---

bool TMacroSintesisGuiadoCIR::AsignarEslabon(const TNodoArbol* Nodo) {
  if (!Nodo) return false;
  const int Codigo = Nodo->GetCodigo();
  // Only bar, eccentricity and moving-slider nodes are accepted. Any other node leaves the link
  // unchanged and returns false.
  if (Codigo != codigoBarra && Codigo != codigoExcentricidad && Codigo != codigoDeslizaderaMovil)
    return false;
  TEslabon* E = Como<TEslabon>(Nodo->GetDatos());
  // A node whose data is not a link is refused in the same way.
  if (!E) return false;
  eslabon = E;
  return true;
}

std::string TMacroSintesisGuiadoCIR::GetNombreEslabon() const {
  return NombreAsignado(eslabon);
}

void TMacroSintesisGuiadoCIR::SetTipoError(TTipoErrorCurva2D Tipo) {
  // Values at or above NumeroTiposErrorCurva2D are ignored.
  if (static_cast<int>(Tipo) >= NumeroTiposErrorCurva2D) return;
  tipoError = Tipo;
  Preparar();
}

void TMacroSintesisGuiadoCIR::QuitarEntidad(const TEntidad* Entidad) {
  TMacroSintesis::QuitarEntidad(Entidad);
  // The link is cleared only when it is the entity being removed.
  if (Entidad && Entidad == eslabon) eslabon = nullptr;
}

void TMacroSintesisGuiadoCIR::RecogerVariables() {
  RecolectarVariables(eslabon);
}

// --- Counts and limits ---

bool TMacroSintesisGuiadoCIR::EstaCompleta() const {
  const int N = PuntosObjetivo();
  // Both curves need at least two points and the same count, because Evaluar pairs their points by
  // index.
  return cargada[0] && cargada[1] && eslabon != nullptr && N >= 2 && objetivos[1].NumeroPuntos == N;
}

int TMacroSintesisGuiadoCIR::GetNumeroPuntos() const {
  return TipoGestionParametrizacionTemporal == TGestion::gestOptimizar ? PuntosObjetivo() : 0;
}

Real TMacroSintesisGuiadoCIR::GetParametroTemporal(int K) const {
  // Without optimization, the angle is curve 0's parameter. An index outside its parameters gives
  // 0.
  if (TipoGestionParametrizacionTemporal == TGestion::gestOptimizar) return ParametroIndividuo(K);
  const TCurva2D& C = objetivos[0];
  return K >= 0 && Indice(K) < C.Parametros.size() ? Real(C.Parametros[Indice(K)]) : 0;
}

TRangoVariable TMacroSintesisGuiadoCIR::GetRangoPosicion() const {
  return RangoPosicionCurva(tipoError, objetivos[0], tamano);
}

// --- Preparation ---

void TMacroSintesisGuiadoCIR::Preparar() {
  // Curves without points are skipped. Because each PrepararCurva overwrites tamano, it ends up
  // taken from the last curve that has points.
  for (int I = 0; I < NumeroCurvas; ++I)
    if (objetivos[Indice(I)].NumeroPuntos > 0) PrepararCurva(I);
  DimensionarArrays();
  // The objective's output count depends on the error type. SetTipoError therefore calls Preparar.
  Objetivo->SetNumeroParametros(NumeroSalidasCurva(tipoError));
}

void TMacroSintesisGuiadoCIR::PrepararCurva(int I) {
  TCurva2D& Curva = objetivos.at(Indice(I));
  Curva.Actualizar();
  tamano = TamanoCurva(Curva);
  RearrancarTurning(Curva, turningObjetivos[Indice(I)]);
  // The generated curve's tables get their size here, so that an evaluation
  // only overwrites them.
  turningGeneradas[Indice(I)] = turningObjetivos[Indice(I)];
  TCurva2D& Generada = generadas[Indice(I)];
  Generada.ConCierre = TCurva2D::SinCierre;
  // The generated curve gets the target's point count and parameters, so points can be written by
  // index.
  Generada.SetPuntos(Curva.NumeroPuntos, true);
  Generada.Parametros = Curva.Parametros;
}

void TMacroSintesisGuiadoCIR::DimensionarArrays() {
  const int N = PuntosObjetivo();
  Ensamblados.assign(Indice(N), true);
  parametrosUsados.assign(Indice(N), 0);
  for (int P = 0; P < NumeroCurvas; ++P) {
    erroresX[Indice(P)].assign(Indice(N), 0);
    erroresY[Indice(P)].assign(Indice(N), 0);
  }
  const std::vector<double>& Parametros = objetivos[0].Parametros;
  // Only as many parameters as points are copied. Example: N=5 with 4 parameters gives 4 angles.
  parametrosObjetivo.assign(
      Parametros.begin(), Parametros.begin() + std::min<std::ptrdiff_t>(N, std::ssize(Parametros)));
  ConfigurarSecuenciaAngulos(parametrosObjetivo, N, true);
  // The break check covers N entries of Ensamblados.
  Rotura->Longitud = N;
}

// --- Evaluation ---

void TMacroSintesisGuiadoCIR::EvaluarBloque(int B) {
  const int N = PuntosObjetivo();
  RecorrerPuntos(B, N, PrimerAnguloMinimo(N), false, false, parametrosUsados);
}

void TMacroSintesisGuiadoCIR::GuardarPuntoGenerado(int J) {
  // The bound is Ensamblados, which has N entries, so no closing index is accepted here.
  if (J < 0 || Indice(J) >= Ensamblados.size()) return;
  const int Posicion = PosicionActual();
  const TPunto* Origen = eslabon ? eslabon->GetPuntoOrigen() : nullptr;
  // A point counts as assembled only when the link has an origin and is not blocked at this
  // position.
  Ensamblados[Indice(J)] = Origen && !eslabon->GetBloqueada(Posicion);
  // Without an origin, neither generated curve is written.
  if (!Origen) return;
  const TVector Base = Origen->GetPosicion(Posicion);
  // The end point is the origin plus the link's unit vector times its length. Example: origin
  // (1,2), unit (0,1) and length 3 give (1,5).
  const TVector Extremo = SumarVectores(
      Base, MultiplicarVector(eslabon->GetUnitario(Posicion), eslabon->GetLongitud()));
  const TVector Puntos[NumeroCurvas] = {Base, Extremo};
  for (int P = 0; P < NumeroCurvas; ++P) {
    TCurva2D& G = generadas[Indice(P)];
    // A curve with fewer points than J is skipped.
    if (J >= G.NumeroPuntos) continue;
    G.Parametros[Indice(J)] = static_cast<double>(parametrosUsados[Indice(J)]);
    G.SetPunto(J, Puntos[P]);
  }
}

void TMacroSintesisGuiadoCIR::Evaluar() {
  // The break check comes first, so a broken mechanism is never measured.
  if (PenalizarRotura(objetivos[0].Perimetro)) return;
  const int N = PuntosObjetivo();
  // Only pairs of equal sizes are compared (EstaCompleta refuses the rest).
  if (N < 1 || objetivos[1].NumeroPuntos != N) {
    Objetivo->Valor = 100 * objetivos[0].Perimetro;
    return;
  }
  // The generated curves are updated before either comparison reads them.
  for (TCurva2D& G : generadas) G.Actualizar();
  TMejorAlineacion Mejor;
  if (tipoError == errorTurning) {
    // The generated turning tables are rebuilt from the new points before alignment.
    for (int P = 0; P < NumeroCurvas; ++P)
      RearrancarTurning(generadas[Indice(P)], turningGeneradas[Indice(P)]);
    AlinearTurning(turningGeneradas, turningObjetivos, Mejor);
  } else {
    const bool Optimiza = TipoGestionParametrizacionTemporal == TGestion::gestOptimizar;
    int Desde = 0, Hasta = 0;
    // Desde and Hasta bound the alignments that AlinearPuntual tries.
    AlineacionesPuntuales(Optimiza, EvaluacionObjetivoMultiPunto, N,
                          Optimiza ? 0 : PrimerAnguloMinimo(N), Desde, Hasta);
    // Each pair ties a generated curve to its target and to that curve's error arrays.
    const TParCurvas Pares[NumeroCurvas] = {
        {&generadas[0], &objetivos[0], &erroresX[0], &erroresY[0]},
        {&generadas[1], &objetivos[1], &erroresX[1], &erroresY[1]},
    };
    AlinearPuntual(tipoError, Pares, Desde, Hasta, Mejor);
  }
  Objetivo->Valor = Mejor.Valor;
  // The best alignment's value and outputs are written together, along with the ratio of curve 0's
  // perimeters.
  EscribirSalidasCurva(tipoError, Mejor, CocientePerimetros(generadas[0], objetivos[0]),
                       Objetivo->Parametros);
}

// --- Option tree: "Planteamiento" and the error types ---

int TMacroSintesisGuiadoCIR::GetNumeroSubItems(int C, int I) const {
  if (C != 0) return TMacroSintesis::GetNumeroSubItems(C, I);
  // Each curve item that CurvaEditable accepts has two sub-items: Cerrada and Perímetro.
  return CurvaEditable(I) ? 2 : 0;
}

std::string TMacroSintesisGuiadoCIR::GetTituloItem(int C, int I) const {
  if (C != 0) return TMacroSintesis::GetTituloItem(C, I);
  switch (I) {
    case 0:
      return "Eslabón";
    case 1:
      return "Curva Punto Base";
    case 2:
      return "Curva PuntoExtremo";
    default:
      return {};
  }
}

std::string TMacroSintesisGuiadoCIR::GetTituloSubItem(int C, int I, int S) const {
  if (C != 0) return TMacroSintesis::GetTituloSubItem(C, I, S);
  if (S < 0 || S >= GetNumeroSubItems(C, I)) return {};
  return S == 0 ? "Cerrada" : "Perímetro";
}

int TMacroSintesisGuiadoCIR::GetTipoItem(int C, int I) const {
  if (C != 0) return TMacroSintesis::GetTipoItem(C, I);
  // Item 0 selects the link. Items 1 and 2 are curve files.
  if (I == 0) return tnListaPuntos;
  return CurvaEditable(I) ? tnFicheroObjetivo : tnPlano;
}

int TMacroSintesisGuiadoCIR::GetTipoSubItem(int C, int I, int S) const {
  if (C != 0) return TMacroSintesis::GetTipoSubItem(C, I, S);
  if (S < 0 || S >= GetNumeroSubItems(C, I)) return tnPlano;
  return S == 0 ? tnCasilla : tnPlano;
}

std::string TMacroSintesisGuiadoCIR::GetTextoValorItem(int C, int I) const {
  if (C != 0) return TMacroSintesis::GetTextoValorItem(C, I);
  if (I == 0) return EntreCorchetes(GetNombreEslabon());
  return CurvaEditable(I) ? EntreCorchetes(ficheros[Indice(I - 1)]) : std::string();
}

std::string TMacroSintesisGuiadoCIR::GetTextoValorSubItem(int C, int I, int S) const {
  // Perímetro shows the target's perimeter as text.
  if (C == 0 && CurvaEditable(I) && S == 1)
    return EntreCorchetes(RealATexto(MaxInt, objetivos[Indice(I - 1)].Perimetro));
  return TMacroSintesis::GetTextoValorSubItem(C, I, S);
}

int TMacroSintesisGuiadoCIR::GetMarcaSubItem(int C, int I, int S) const {
  if (C != 0) return TMacroSintesis::GetMarcaSubItem(C, I, S);
  if (S < 0 || S >= GetNumeroSubItems(C, I)) return 0;
  // Only sub-item 0 can be marked, and it reflects whether curve I-1 is closed.
  return S == 0 && objetivos[Indice(I - 1)].Cerrada ? 1 : 0;
}

void TMacroSintesisGuiadoCIR::SetMarcaSubItem(int C, int I, int V, int S) {
  if (C != 0 || !EsSubItemEditable(C, I, S)) return TMacroSintesis::SetMarcaSubItem(C, I, V, S);
  // Closing or opening a curve is followed by Preparar, so sizes and turning tables follow the
  // change.
  objetivos[Indice(I - 1)].SetCerrada(V != 0);
  Preparar();
}

bool TMacroSintesisGuiadoCIR::EsSubItemEditable(int C, int I, int S) const {
  if (C != 0) return TMacroSintesis::EsSubItemEditable(C, I, S);
  // Perímetro is read-only, and only Cerrada can be edited.
  return CurvaEditable(I) && S == 0;
}

std::string TMacroSintesisGuiadoCIR::GetTituloTipoError(int S) const {
  return TituloTipoErrorCurva2D(S);
}

bool TMacroSintesisGuiadoCIR::EsTipoErrorElegible(int S) const {
  // The relative-position measure can be chosen only when both targets are closed. Every other
  // type is always allowed.
  return S != errorPosicionRelativaOptima || (objetivos[0].Cerrada && objetivos[1].Cerrada);
}

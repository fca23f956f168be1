/*
 * Makes a designated result of an entity follow a target function of the input angle. Preparar
 * sizes every array from the target's point count, with one extra closing entry. EvaluarBloque
 * drives the motor through the input angles and has GuardarPuntoGenerado store one (angle, value)
 * point per solve. The objective's callback, EvaluarError, then closes the generated curve and
 * scores it with MedirError over one or several alignments. The option-tree methods answer
 * category 0 ("Planteamiento") and pass every other category to the base.
 */
#include "UnTMacroSintesisFuncion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

#include "UnArbol.h"
#include "UnAuxiliar.h"
#include "UnDatosFuncion.h"
#include "UnMecanismosRecientes.h"
#include "UnParametrosPizarra.h"
#include "UnTArbolMecanismo.h"
#include "UnTEntidadMotora.h"
#include "UnTEslabon.h"
#include "UnTGeneradorCiclo.h"
#include "UnTGestorBloques.h"
#include "UnTurning.h"

namespace {
using TGestion = TTipoGestionParametrizacionTemporal;

constexpr Real GradosPorRadian = 180 / Pi;
constexpr Real RadianesPorGrado = Pi / 180;

// The items of "Planteamiento".
enum : int { itVariable = 0, itFuncion = 1 };

// Sub-items of the "Función" item.
enum : int { subCerrada = 0, subEscala = 1, subDesplazamiento = 2 };

const std::array<std::string, 3> TitulosFuncion = {"Cerrada", "Escala", "Desplazamiento"};

std::string TextoCorto(Real V) {
  return RealATexto(MaxInt, V);
}

// The nearest point to P on the segment from A to B.
TVector MasCercanoSegmento(TVector P, TVector A, TVector B) {
  const Real Dx = B.X - A.X;
  const Real Dy = B.Y - A.Y;
  const Real L2 = Dx * Dx + Dy * Dy;
  // U is the projection of P onto AB as a fraction of AB, clamped to [0, 1]. Example: A=(0,0),
  // B=(2,0), P=(1,1) gives L2=4 and U=0.5, so the result is (1,0). P=(3,1) gives U=1.5, clamped to
  // 1, so the result is (2,0). When A equals B, U is 0 and A is returned.
  Real U = L2 > 0 ? ((P.X - A.X) * Dx + (P.Y - A.Y) * Dy) / L2 : 0;
  U = std::clamp<Real>(U, 0, 1);
  return Vector(A.X + U * Dx, A.Y + U * Dy);
}
}  // namespace

std::string TituloTipoErrorFuncion(int Tipo) {
  static const std::array<std::string, NumeroTiposErrorFuncion> titulos = {"Distancia Vertical",
                                                                           "Distancia"};
  // Out-of-range types give an empty title instead of indexing past the table.
  if (Tipo < 0 || Tipo >= NumeroTiposErrorFuncion) return {};
  return titulos[static_cast<std::size_t>(Tipo)];
}

void ErrorDistanciaPolilinea(const TCurva2D& A, const TCurva2D& B, int OffsetB,
                             std::vector<Real>& Ex, std::vector<Real>& Ey) {
  // The caller's sizing of Ex decides how many target points are measured. Ey must be at least as
  // long.
  const std::size_t L = Ex.size();
  const int N = A.NumeroPuntos;
  for (std::size_t I = 0; I < L; ++I) {
    const TVector P = B.GetPunto(B.IndiceCircular(OffsetB + static_cast<int>(I)));
    if (N <= 0) {
      Ex[I] = Ey[I] = 0;
      continue;
    }
    // Starting from point 0 covers a one-point polyline, where the segment loop does not run. With
    // N points there are N-1 segments.
    TVector Mejor = A.GetPunto(0);
    Real MejorD2 = (Mejor.X - P.X) * (Mejor.X - P.X) + (Mejor.Y - P.Y) * (Mejor.Y - P.Y);
    for (int K = 0; K + 1 < N; ++K) {
      const TVector Q = MasCercanoSegmento(P, A.GetPunto(K), A.GetPunto(K + 1));
      const Real D2 = (Q.X - P.X) * (Q.X - P.X) + (Q.Y - P.Y) * (Q.Y - P.Y);
      if (D2 < MejorD2) {
        MejorD2 = D2;
        Mejor = Q;
      }
    }
    // The vector points from the target point to its nearest generated point, not the other way.
    Ex[I] = Mejor.X - P.X;
    Ey[I] = Mejor.Y - P.Y;
  }
}

TMacroSintesisFuncion::TMacroSintesisFuncion() {
  TipoGestionParametrizacionTemporal = TGestion::gestPrefijadaCurva;
  EvaluacionObjetivoMultiPunto = false;
  // Both curves start empty and keep a closing copy, so Preparar can size them as N points plus
  // the closing entry.
  for (TCurva2D* C : {&objetivo, &generada}) {
    C->ConCierre = TCurva2D::ConCopiaCierre;
    C->Escala = 1;
    C->Desplazamiento = 0;
    C->SetPuntos(0, false);
  }
  // Each evaluation of the main objective runs EvaluarError, which reads what EvaluarBloque
  // stored.
  CrearObjetivoPrincipal([this](TFuncionAbstracta&) { EvaluarError(); });
  CrearRestriccionesSecuencia();
  SecuenciaAngulos->Activa = false;
  // With no target loaded, N is 0, and every per-point array gets just the single closing entry.
  Preparar();
}

const TInfoClase& TMacroSintesisFuncion::Clase() {
  using TMacro = TMacroSintesisFuncion;
  // NombreEntidadMecanismo has only a getter, so it is published read-only. The last lambda
  // creates new instances.
  static const TInfoClase info(
      "TMacroSintesisFuncion", &TMacroSintesis::Clase(),
      {
          PropiedadTexto<TMacro>(
              "FicheroFuncion", [](TMacro& M) { return M.GetFicheroFuncion(); },
              [](TMacro& M, const std::string& V) { M.SetFicheroFuncion(V); }),
          PropiedadTexto<TMacro>("NombreEntidadMecanismo",
                                 [](TMacro& M) { return M.GetNombreEntidadMecanismo(); }),
      },
      [] { return std::make_unique<TMacro>(); });
  return info;
}

void TMacroSintesisFuncion::SetFicheroFuncion(const std::string& Fichero) {
  // The name is kept even when the file is missing or cannot be read.
  ficheroFuncion = Fichero;
  if (!ExisteFicheroRegular(Fichero)) return;
  try {
    LeerFicheroFuncion(Fichero, objetivo);
  } catch (const std::exception&) {
    // A file that cannot be taken leaves the target as it was.
    return;
  }
  // The target counts as loaded only after a successful read. Preparar then resizes everything to
  // the new point count.
  cargada = true;
  Preparar();
}

std::string TMacroSintesisFuncion::GetNombreEntidadMecanismo() const {
  return NombreAsignado(designacion.Datos.Entidad);
}

bool TMacroSintesisFuncion::TieneDesignacion() const {
  // Both an entity and a non-negative variable index are needed. EstaCompleta also requires this.
  return designacion.Datos.Entidad != nullptr && designacion.Datos.Variable >= 0;
}

int TMacroSintesisFuncion::GetNumeroPuntos() const {
  // The individual holds temporal parameters only when the angles are being optimized.
  return Optimiza() ? objetivo.NumeroPuntos : 0;
}

Real TMacroSintesisFuncion::GetParametroTemporal(int K) const {
  // The bound is the target's point count under every mode, including gestOptimizar.
  if (K < 0 || K >= objetivo.NumeroPuntos) return 0;
  switch (TipoGestionParametrizacionTemporal) {
    case TGestion::gestOptimizar:
      return ParametroIndividuo(K);
    case TGestion::gestPrefijadaCurva:
    case TGestion::gestBloqueExterno:
      return objetivo.Parametros[static_cast<std::size_t>(K)];
  }
  // Reached only for a mode outside the three handled cases.
  return 0;
}

// --- Preparation ---------------------------------------------------------------

void TMacroSintesisFuncion::Preparar() {
  // The target is updated first so that its bounds, perimeter and point count are current.
  objetivo.Actualizar();
  const Real W = objetivo.GetMaximo().X - objetivo.GetMinimo().X;
  const Real H = objetivo.GetMaximo().Y - objetivo.GetMinimo().Y;
  // Twice the diagonal of the bounding box. Example: W=3 and H=4 give a diagonal of 5, so tamano
  // is 10. GetRangoLongitud uses it as its upper limit.
  tamano = 2 * std::sqrt(W * W + H * H);
  const int N = objetivo.NumeroPuntos;
  generada.SetPuntos(N, false);
  // Index N is the closing entry, which EvaluarError copies from entry 0.
  const std::size_t Entradas = static_cast<std::size_t>(N + 1);
  Ensamblados.assign(Entradas, true);
  erroresX.assign(Entradas, 0);
  erroresY.assign(Entradas, 0);
  parametrosUsados.assign(Entradas, 0);
  // Holds only the N precision points, converted to radians. Example: 90 degrees is stored as
  // Pi/2.
  angulosObjetivo.assign(static_cast<std::size_t>(N), 0);
  for (int K = 0; K < N; ++K)
    angulosObjetivo[static_cast<std::size_t>(K)] =
        objetivo.Parametros[static_cast<std::size_t>(K)] * RadianesPorGrado;
  Objetivo->SetNumeroParametros(0);
  // The break check reads Ensamblados over the N precision points from index 0. The closing entry
  // lies outside that length.
  Rotura->Datos = &Ensamblados;
  Rotura->IndiceVariables = 0;
  Rotura->Longitud = N;
  ConfigurarSecuencia();
}

bool TMacroSintesisFuncion::AbreSuBloque() const {
  const TGestorBloques& Gestor = GestorBloques();
  bool Registrada = false;
  // Blocks are numbered from 1 to GetNumeroBloques.
  for (int B = 1; B <= Gestor.GetNumeroBloques(); ++B) {
    if (Gestor.GetEvaluador(B).Macro == this) return true;
    const TListaMacrosBloque& Macros = Gestor.GetMacrosBloque(B);
    Registrada = Registrada || std::find(Macros.begin(), Macros.end(), this) != Macros.end();
  }
  // A macro that is the evaluator of a block, or belongs to no block, counts as opening its own. A
  // macro that only belongs to another macro's list does not.
  return !Registrada;
}

void TMacroSintesisFuncion::ConfigurarSecuencia() {
  // The angles handed over are the target's N angles in radians.
  ConfigurarSecuenciaAngulos(angulosObjetivo, objetivo.NumeroPuntos, AbreSuBloque());
}

// --- Evaluation ----------------------------------------------------------------

void TMacroSintesisFuncion::EvaluarBloque(int B) {
  const int N = objetivo.NumeroPuntos;
  const bool Optimizando = Optimiza();
  // Under gestOptimizar the first smallest raw angle starts the walk.
  int M = 0;
  // Ties keep the earlier index. Example: angles [0.5, 0.2, 0.9, 0.2] give M=1.
  if (Optimizando) {
    for (int K = 1; K < N; ++K)
      if (GetParametroTemporal(K) < GetParametroTemporal(M)) M = K;
  }
  const int Posicion = PosicionActual();
  TEntidadMotora& Motor = EntidadMotora();
  // When the position is out of the motor's range, the motor is left as it is, but the solve still
  // runs.
  const bool MotorEnRango = Posicion >= 0 && Posicion < Motor.GetNumeroPosiciones();
  // With no solver hook, points are stored from whatever state the mechanism already holds.
  const auto& Calcular = EnganchesGenerador().CalcularInstante;
  const bool ConFuerzas = DesignacionDinamica();
  // A block that was never opened (a macro driven on its own) stores only
  // this macro's points.
  const TGestorBloques& Gestor = GestorBloques();
  // A block number outside 1..GetNumeroBloques leaves Macros null.
  const TListaMacrosBloque* Macros =
      B >= 1 && B <= Gestor.GetNumeroBloques() ? &Gestor.GetMacrosBloque(B) : nullptr;
  // J == N stores the closing entry without a new solve. EvaluarError later overwrites it with
  // entry 0's values.
  for (int J = 0; J <= N; ++J) {
    if (J < N) {
      // Wrapped over the n points: the target's closing entry is no
      // precision point, and the individual holds only n angles.
      const Real T = GetParametroTemporal((M + J) % N);
      // The individual's angles are radians, the target's degrees; the
      // generated function is in degrees, as the target.
      parametrosUsados[static_cast<std::size_t>(J)] = Optimizando ? T * GradosPorRadian : T;
      // The motor takes radians. Example: a fixed target angle of 90 degrees is set as Pi/2.
      if (MotorEnRango) Motor.SetPosicion(Posicion, Optimizando ? T : T * RadianesPorGrado);
      if (Calcular) Calcular(Posicion, true, ConFuerzas);
    }
    // In a block, every listed macro stores its own result for the same solve, so they all share
    // one walk of the angles.
    if (!Macros)
      GuardarPuntoGenerado(J);
    else
      for (TMacroSintesis* Macro : *Macros) Macro->GuardarPuntoGenerado(J);
  }
}

void TMacroSintesisFuncion::GuardarPuntoGenerado(int J) {
  if (J < 0 || J > objetivo.NumeroPuntos) return;
  const std::size_t I = static_cast<std::size_t>(J);
  const int Posicion = PosicionActual();
  const TDatosFuncion& Datos = designacion.Datos;
  // A result that does not exist there counts as an unassembled point.
  Ensamblados[I] = DatosFuncionValido(Datos, Posicion);
  const Real X = parametrosUsados[I];
  Real Y = ValorDatosFuncion(Datos, Posicion);
  // A link's angle is taken within half a turn of the input angle.
  if (Como<TEslabon>(Datos.Entidad) && Datos.Categoria == catCinematica && Datos.Variable == 0) {
    if (Y - X > 180)
      Y -= 360;
    else if (X - Y > 180)
      Y += 360;
  }
  generada.Parametros[I] = static_cast<double>(X);
  generada.SetPunto(J, Vector(X, Y));
}

Real TMacroSintesisFuncion::MedirError(int R) {
  const int N = objetivo.NumeroPuntos;
  // R offsets into the target in both measures, so each R pairs generated point 0 with a different
  // target point.
  if (TipoError == errorFuncionDistancia)
    ErrorDistanciaPolilinea(generada, objetivo, R, erroresX, erroresY);
  else
    ErrorAbsoluto(generada, 0, objetivo, R, erroresX, erroresY);
  Real Total = 0;
  // Only the N precision points are summed, so the closing entry's vector is left out. Example:
  // vectors (3,4) and (0,1) sum to 5 + 1 = 6.
  for (int K = 0; K < N; ++K) {
    const std::size_t I = static_cast<std::size_t>(K);
    Total += std::sqrt(erroresX[I] * erroresX[I] + erroresY[I] * erroresY[I]);
  }
  return Total;
}

void TMacroSintesisFuncion::EvaluarError() {
  const int N = objetivo.NumeroPuntos;
  // With no target points, the objective's value is left untouched.
  if (N <= 0) return;
  const std::size_t C = static_cast<std::size_t>(N);
  // The closing entry repeats entry 0.
  generada.Parametros[C] = generada.Parametros[0];
  generada.X[C] = generada.X[0];
  generada.Y[C] = generada.Y[0];
  Ensamblados[C] = Ensamblados[0];
  parametrosUsados[C] = parametrosUsados[0];
  // When PenalizarRotura returns true, EvaluarError returns without measuring any error.
  if (PenalizarRotura(objetivo.Perimetro)) return;
  generada.Actualizar();
  // Fixed angles are walked from the target's first point: one alignment.
  const int Alineaciones = Optimiza() && EvaluacionObjetivoMultiPunto ? N : 1;
  // -1 marks "no total yet", since a total is a sum of lengths and never negative.
  Real Mejor = -1;
  for (int R = 0; R < Alineaciones; ++R) {
    const Real Total = MedirError(R);
    if (Mejor < 0 || Total < Mejor) Mejor = Total;
  }
  // The objective receives the smallest total over the tried alignments.
  Objetivo->Valor = Mejor;
}

// --- Variables and entities ------------------------------------------------------

void TMacroSintesisFuncion::RecogerVariables() {
  RecolectarVariables(designacion.Datos.Entidad);
}

void TMacroSintesisFuncion::QuitarEntidad(const TEntidad* Entidad) {
  TMacroSintesis::QuitarEntidad(Entidad);
  // The designation is cleared only when it points at the entity being removed.
  if (Entidad && designacion.Datos.Entidad == Entidad) designacion.Datos.Entidad = nullptr;
}

// --- Option tree: "Planteamiento" and the error types ---------------------------

int TMacroSintesisFuncion::GetNumeroSubItems(int C, int I) const {
  if (C != 0) return TMacroSintesis::GetNumeroSubItems(C, I);
  // In category 0, only the "Función" item has sub-items: Cerrada, Escala and Desplazamiento.
  return I == itFuncion ? static_cast<int>(TitulosFuncion.size()) : 0;
}

int TMacroSintesisFuncion::GetTipoItem(int C, int I) const {
  if (C != 0) return TMacroSintesis::GetTipoItem(C, I);
  switch (I) {
    case itVariable:
      return tnSelectorVariable;
    case itFuncion:
      return tnFicheroObjetivo;
    default:
      return tnPlano;
  }
}

int TMacroSintesisFuncion::GetTipoSubItem(int C, int I, int S) const {
  if (C != 0) return TMacroSintesis::GetTipoSubItem(C, I, S);
  // Sub-items outside the item's range are plain. Cerrada is a checkbox, and the other two are
  // edit fields.
  if (S < 0 || S >= GetNumeroSubItems(C, I)) return tnPlano;
  return S == subCerrada ? tnCasilla : tnEdicion;
}

std::string TMacroSintesisFuncion::GetTituloItem(int C, int I) const {
  if (C != 0) return TMacroSintesis::GetTituloItem(C, I);
  switch (I) {
    case itVariable:
      return "Variable";
    case itFuncion:
      return "Función";
    default:
      return {};
  }
}

std::string TMacroSintesisFuncion::GetTituloSubItem(int C, int I, int S) const {
  if (C != 0) return TMacroSintesis::GetTituloSubItem(C, I, S);
  if (S < 0 || S >= GetNumeroSubItems(C, I)) return {};
  return TitulosFuncion[static_cast<std::size_t>(S)];
}

std::string TMacroSintesisFuncion::GetTextoValorItem(int C, int I) const {
  if (C != 0) return TMacroSintesis::GetTextoValorItem(C, I);
  switch (I) {
    case itVariable: {
      if (!TieneDesignacion()) return EntreCorchetes(TextoNoAsignado);
      const TDatosFuncion& D = designacion.Datos;
      // The text reads "entity -  variable (category)" inside brackets.
      return EntreCorchetes(D.Entidad->GetNombre() + " -  " + NombreDatosFuncion(D) + " (" +
                            NombreCategoriaVariable(D.Categoria) + ")");
    }
    case itFuncion:
      return EntreCorchetes(ficheroFuncion);
    default:
      return {};
  }
}

std::string TMacroSintesisFuncion::GetTextoValorSubItem(int C, int I, int S) const {
  // In category 0, items other than "Función" are still passed to the base.
  if (C != 0 || I != itFuncion) return TMacroSintesis::GetTextoValorSubItem(C, I, S);
  switch (S) {
    case subEscala:
      return EntreCorchetes(TextoCorto(objetivo.Escala));
    case subDesplazamiento:
      return EntreCorchetes(TextoCorto(objetivo.Desplazamiento));
    default:
      return {};
  }
}

int TMacroSintesisFuncion::GetMarcaSubItem(int C, int I, int S) const {
  if (C != 0) return TMacroSintesis::GetMarcaSubItem(C, I, S);
  // The checkbox mirrors whether the target curve is closed.
  return I == itFuncion && S == subCerrada && objetivo.Cerrada ? 1 : 0;
}

void TMacroSintesisFuncion::SetMarcaSubItem(int C, int I, int V, int S) {
  // Anything this macro does not edit goes to the base.
  if (C != 0 || !EsSubItemEditable(C, I, S)) return TMacroSintesis::SetMarcaSubItem(C, I, V, S);
  // Only Cerrada takes a mark. Marks on Escala or Desplazamiento are ignored.
  if (S != subCerrada) return;
  // Closing or opening the target changes it, so Preparar derives every size and angle again.
  objetivo.SetCerrada(V != 0);
  Preparar();
}

bool TMacroSintesisFuncion::EsSubItemEditable(int C, int I, int S) const {
  if (C != 0) return TMacroSintesis::EsSubItemEditable(C, I, S);
  // In category 0, any existing sub-item counts as editable.
  return S >= 0 && S < GetNumeroSubItems(C, I);
}

std::string TMacroSintesisFuncion::GetTituloTipoError(int S) const {
  return TituloTipoErrorFuncion(S);
}

void TMacroSintesisFuncion::SetTextoValorSubItem(int C, int I, const std::string& Texto, int S) {
  // Text is taken only for Escala and Desplazamiento of the "Función" item. Everything else is
  // dropped without reaching the base.
  if (C != 0 || I != itFuncion || (S != subEscala && S != subDesplazamiento)) return;
  Real V = 0;
  // Text that does not read as a number leaves the value unchanged. A new value is written without
  // calling Preparar.
  if (!LeerValorEditado(Texto, false, V)) return;
  (S == subEscala ? objetivo.Escala : objetivo.Desplazamiento) = V;
}

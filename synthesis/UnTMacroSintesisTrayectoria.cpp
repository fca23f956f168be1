#include "UnTMacroSintesisTrayectoria.h"

#include <cmath>
#include <filesystem>

#include "UnArbol.h"
#include "UnAuxiliar.h"
#include "UnCodigoEntidad.h"
#include "UnDatosFuncion.h"
#include "UnMatematicas.h"
#include "UnMedidaCurvas.h"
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
constexpr int NumeroGestiones = 3;
constexpr int NumeroHeuristicos = 4;

std::string EntreCorchetes(const std::string& Texto) {
  return Texto.empty() ? Texto : "[" + Texto + "]";
}

// The output parameters the objective gives for each error type.
int ParametrosSalida(TTipoErrorCurva2D Tipo) {
  switch (Tipo) {
    case errorPosicionRelativaOptima: return 2;
    case errorTurning: return 4;
    default: return 1;
  }
}

Real GradosEnVuelta(Real Angulo) { return NormalizarAngulo(Angulo) * 180 / Pi; }

// The group the point's node hangs on: the first group node above it.
const TEntidad* GrupoDe(const TPunto& Punto) {
  for (const TNodoArbol* N = Punto.GetNodo() ? Punto.GetNodo()->GetPadre() : nullptr; N;
       N = N->GetPadre())
    if (EsCodigoGrupo(N->GetCodigo()) && N->GetDatos()) return N->GetDatos();
  return &Punto;
}
}  // namespace

const std::string TMacroSintesisTrayectoria::TextoNoAsignado = "- No Asignado -";

const TInfoClase& TMacroSintesisTrayectoria::Clase() {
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
      });
  return info;
}

TMacroSintesisTrayectoria::TMacroSintesisTrayectoria() {
  curvaObjetivo.ConCierre = TCurva2D::SinCierre;
  curvaGenerada.ConCierre = TCurva2D::SinCierre;
  CrearObjetivoPrincipal([this](TFuncionAbstracta&) { EvaluarObjetivo(); });
  rangosTemporales = Objetivo->OnInicioEjecucion;
  // At the start of a run: the temporal ranges under gestOptimizar, and the
  // angle sequence checked where the angles come from.
  Objetivo->OnInicioEjecucion = [this](TFuncionAbstracta& F) {
    if (TipoGestionParametrizacionTemporal == TGestion::gestOptimizar && rangosTemporales)
      rangosTemporales(F);
    ConfigurarSecuencias(AbreBloque());
  };
  CrearRestriccionesSecuencia();
  Preparar();
}

// --- Published properties ---

void TMacroSintesisTrayectoria::SetFicheroTrayectoria(const std::string& Fichero) {
  ficheroTrayectoria = Fichero;
  std::error_code Error;
  if (Fichero.empty() || !std::filesystem::is_regular_file(Fichero, Error)) return;
  LeerFicheroTrayectoria(Fichero, curvaObjetivo);
  if (curvaObjetivo.ConCierre != TCurva2D::SinCierre) {
    curvaObjetivo.ConCierre = TCurva2D::SinCierre;
    curvaObjetivo.Redimensionar();
  }
  cargada = true;
  Preparar();
}

std::string TMacroSintesisTrayectoria::GetNombrePuntoMecanismo() const {
  return punto ? punto->GetNombre() : TextoNoAsignado;
}

void TMacroSintesisTrayectoria::SetTipoErrorCurva2D(TTipoErrorCurva2D Tipo) {
  if (static_cast<int>(Tipo) >= NumeroTiposErrorCurva2D) return;
  tipoError = Tipo;
  Preparar();
}

void TMacroSintesisTrayectoria::SetCurvaObjetivo(const TCurva2D& Curva) {
  curvaObjetivo = Curva;
  if (curvaObjetivo.ConCierre != TCurva2D::SinCierre) {
    curvaObjetivo.ConCierre = TCurva2D::SinCierre;
    curvaObjetivo.Redimensionar();
  }
  cargada = true;
  Preparar();
}

// --- Preparation ---

void TMacroSintesisTrayectoria::Preparar() {
  curvaObjetivo.Actualizar();
  const int n = std::max(curvaObjetivo.NumeroPuntos, 0);
  const std::size_t N = static_cast<std::size_t>(n);
  puntosPreparados = n;
  const TVector Extension = VectorEntrePuntos(curvaObjetivo.GetMinimo(), curvaObjetivo.GetMaximo());
  tamano = 2 * ModuloVector(Extension);

  // The target re-started at every vertex, once.
  CalcularTurning(curvaObjetivo, 0, LongitudTurning(curvaObjetivo), turningAuxiliar);
  turningObjetivo.resize(N);
  mediasObjetivo.resize(N);
  for (int r = 0; r < n; ++r) {
    RotarTurning(turningAuxiliar, r, 0, 0, turningObjetivo[static_cast<std::size_t>(r)]);
    mediasObjetivo[static_cast<std::size_t>(r)] =
        MediaTurning(turningObjetivo[static_cast<std::size_t>(r)]);
  }
  turningGenerado.resize(N);
  turningGeneradoRotado.resize(N);
  turningAuxiliar.resize(N);

  curvaGenerada.SetPuntos(n, true);
  for (std::size_t k = 0; k < N; ++k) curvaGenerada.Parametros[k] = curvaObjetivo.Parametros[k];
  parametrosObjetivo.resize(N);
  for (std::size_t k = 0; k < N; ++k) parametrosObjetivo[k] = curvaObjetivo.Parametros[k];
  parametrosUsados.assign(N, 0);
  errorX.assign(N, 0);
  errorY.assign(N, 0);

  Objetivo->OnInicializar = nullptr;
  Objetivo->SetNumeroParametros(ParametrosSalida(tipoError));
  DimensionarPuntos();
  // The assembled flags are per precision point whatever the mode.
  Ensamblados.assign(N, true);
  Rotura->Longitud = n;
  ConfigurarSecuencias(true);
}

void TMacroSintesisTrayectoria::ConfigurarSecuencias(bool AbreSuBloque) {
  if (TipoGestionParametrizacionTemporal == TGestion::gestOptimizar) {
    SecuenciaAngulos->Datos = nullptr;
    SecuenciaAngulos->SetFuncionBase(Objetivo);
    SecuenciaAngulos->Longitud = puntosPreparados;
    return;
  }
  // Fixed angles: the target's own, the same for every individual. A macro
  // that joins another block is driven by that block's angles, which its
  // first macro checks.
  SecuenciaAngulos->FuncionBase = nullptr;
  SecuenciaAngulos->Datos = &parametrosObjetivo;
  SecuenciaAngulos->IndiceVariables = 0;
  SecuenciaAngulos->Longitud = AbreSuBloque ? puntosPreparados : 0;
}

bool TMacroSintesisTrayectoria::AbreBloque() const {
  const TGestorBloques& Gestor = GestorBloques();
  for (int B = 1; B <= Gestor.GetNumeroBloques(); ++B)
    if (Gestor.GetEvaluador(B).Macro == this) return true;
  return false;
}

// --- Temporal parameters and the block evaluator ---

int TMacroSintesisTrayectoria::GetNumeroPuntos() const {
  return TipoGestionParametrizacionTemporal == TGestion::gestOptimizar ? curvaObjetivo.NumeroPuntos
                                                                       : 0;
}

Real TMacroSintesisTrayectoria::GetParametroTemporal(int K) const {
  if (K < 0) return 0;
  if (TipoGestionParametrizacionTemporal == TGestion::gestOptimizar) {
    const std::vector<Real>& Individuo = IndividuoActual();
    const std::size_t I = static_cast<std::size_t>(Objetivo->GetIndiceVariables() + K);
    return I < Individuo.size() ? Individuo[I] : 0;
  }
  return K < puntosPreparados ? parametrosObjetivo[static_cast<std::size_t>(K)] : 0;
}

int TMacroSintesisTrayectoria::PrimerParametroMinimo() const {
  int m = 0;
  Real Minimo = 0;
  for (int k = 0; k < puntosPreparados; ++k) {
    const Real V = NormalizarAngulo(GetParametroTemporal(k));
    if (k == 0 || V < Minimo) {
      Minimo = V;
      m = k;
    }
  }
  return m;
}

void TMacroSintesisTrayectoria::EvaluarBloque(int B) {
  const int n = puntosPreparados;
  if (n <= 0) return;
  const int m = PrimerParametroMinimo();
  const int Posicion = PosicionActual();
  TEntidadMotora& Motor = EntidadMotora();
  const auto& Calcular = EnganchesGenerador().CalcularInstante;
  const TGestorBloques& Gestor = GestorBloques();
  const bool ConBloque = B >= 1 && B <= Gestor.GetNumeroBloques();
  for (int j = 0; j < n; ++j) {
    const Real t = GetParametroTemporal(curvaObjetivo.IndiceCircular(m + j));
    parametrosUsados[static_cast<std::size_t>(j)] = t;
    Motor.SetPosicion(Posicion, t);
    if (Calcular) Calcular(Posicion, VariablePunto != variablePosicion, false);
    if (!ConBloque) {
      GuardarPuntoGenerado(j);
      continue;
    }
    for (TMacroSintesis* Macro : Gestor.GetMacrosBloque(B)) Macro->GuardarPuntoGenerado(j);
  }
}

void TMacroSintesisTrayectoria::GuardarPuntoGenerado(int J) {
  if (J < 0 || J >= puntosPreparados) return;
  const int Posicion = PosicionActual();
  // The angle the block's evaluator drove the motor to; for a macro that
  // joined another block it is that block's angle.
  const Real t = EntidadMotora().GetPosicion(Posicion);
  TVector P{};
  bool Ensamblado = false;
  if (punto) {
    Ensamblado = !GrupoDe(*punto)->GetBloqueada(Posicion);
    switch (VariablePunto) {
      case variablePosicion: P = punto->GetPosicion(Posicion); break;
      case variableVelocidad: P = punto->GetVelocidad(Posicion); break;
      case variableAceleracion: P = punto->GetAceleracion(Posicion); break;
      default: break;
    }
  }
  SetEnsamblado(J, Ensamblado);
  SetPuntoGenerado(J, P, t);
}

void TMacroSintesisTrayectoria::SetPuntoGenerado(int J, TVector Punto, Real Parametro) {
  if (J < 0 || J >= puntosPreparados) return;
  const std::size_t j = static_cast<std::size_t>(J);
  parametrosUsados[j] = Parametro;
  curvaGenerada.Parametros[j] = static_cast<double>(Parametro);
  curvaGenerada.SetPunto(J, Punto);
}

void TMacroSintesisTrayectoria::SetEnsamblado(int J, bool Valor) {
  if (J < 0 || J >= static_cast<int>(Ensamblados.size())) return;
  Ensamblados[static_cast<std::size_t>(J)] = Valor;
}

// --- The objective ---

void TMacroSintesisTrayectoria::SetSalida(int K, Real V) {
  if (K >= 0 && K < static_cast<int>(Objetivo->Parametros.size()))
    Objetivo->Parametros[static_cast<std::size_t>(K)] = V;
}

void TMacroSintesisTrayectoria::EvaluarObjetivo() {
  if (puntosPreparados <= 0) return;
  if (PenalizarRotura(curvaObjetivo.Perimetro)) return;
  curvaGenerada.Actualizar();
  if (tipoError == errorTurning)
    EvaluarTurning();
  else
    EvaluarPuntual();
}

void TMacroSintesisTrayectoria::EvaluarTurning() {
  const int n = puntosPreparados;
  CalcularTurning(curvaGenerada, 0, LongitudTurning(curvaGenerada), turningGenerado);
  bool Hay = false;
  Real Mejor = 0, dMejor = 0;
  int iMejor = 0, rMejor = 0;
  for (int i = 0; i < n; ++i) {
    RotarTurning(turningGenerado, i, 0, 0, turningGeneradoRotado);
    const Real ma = MediaTurning(turningGeneradoRotado);
    for (int r = 0; r < n; ++r) {
      const std::size_t R = static_cast<std::size_t>(r);
      const Real mb = mediasObjetivo[R];
      const Real v = DistanciaTurningSinIntervalos(turningGeneradoRotado, ma, turningObjetivo[R], mb);
      if (!Hay || v < Mejor) {
        Hay = true;
        Mejor = v;
        iMejor = i;
        rMejor = r;
        dMejor = DiferenciaMedias(mb, ma);
      }
    }
  }
  Objetivo->Valor = Mejor;
  SetSalida(0, iMejor + 1);
  SetSalida(1, rMejor + 1);
  SetSalida(2, GradosEnVuelta(dMejor));
  SetSalida(3, curvaGenerada.Perimetro / curvaObjetivo.Perimetro);
}

void TMacroSintesisTrayectoria::EvaluarPuntual() {
  const int n = puntosPreparados;
  // Fixed angles: generated point j was made at target point m + j, the one
  // alignment. The optimiser owns its angles and gives its smallest one to
  // the target's first point.
  int Desde = 0, Hasta = 0;
  if (TipoGestionParametrizacionTemporal != TGestion::gestOptimizar)
    Desde = Hasta = PrimerParametroMinimo();
  else if (EvaluacionObjetivoMultiPunto)
    Hasta = n - 1;
  bool Hay = false;
  Real Mejor = 0, ThetaMejor = 0;
  int rMejor = 0;
  for (int r = Desde; r <= Hasta; ++r) {
    Real Theta = 0;
    const Real Total =
        MedirErrorCurvas(tipoError, curvaGenerada, 0, curvaObjetivo, r, errorX, errorY, Theta);
    if (!Hay || Total < Mejor) {
      Hay = true;
      Mejor = Total;
      rMejor = r;
      ThetaMejor = Theta;
    }
  }
  // The error vectors left are those of the best alignment.
  if (rMejor != Hasta) {
    Real Theta = 0;
    MedirErrorCurvas(tipoError, curvaGenerada, 0, curvaObjetivo, rMejor, errorX, errorY, Theta);
  }
  Objetivo->Valor = Mejor;
  SetSalida(0, rMejor + 1);
  if (tipoError == errorPosicionRelativaOptima) SetSalida(1, GradosEnVuelta(ThetaMejor));
}

// --- Limits, variables, deletion ---

bool TMacroSintesisTrayectoria::EstaCompleta() const { return cargada && punto != nullptr; }

TRangoVariable TMacroSintesisTrayectoria::GetRangoPosicion() const {
  if (tipoError != errorPosicionAbsoluta) return {0, 0};
  const TVector C = curvaObjetivo.Centroide;
  return {std::min(C.X, C.Y) - tamano, std::max(C.X, C.Y) + tamano};
}

TRangoVariable TMacroSintesisTrayectoria::GetRangoLongitud() const { return {0, tamano}; }

void TMacroSintesisTrayectoria::RecogerVariables() {
  TMacroSintesis::RecogerVariables();
  if (!punto || !punto->GetNodo()) return;
  ReiniciarRecoleccion(punto->GetNodo()->GetArbol());
  TListaEntidad Entidades;
  punto->Recolectar(Entidades);
  CrearVariablesSintesis(Entidades, Variables);
}

void TMacroSintesisTrayectoria::QuitarEntidad(const TEntidad* Entidad) {
  TMacroSintesis::QuitarEntidad(Entidad);
  if (Entidad != nullptr && Entidad == punto) punto = nullptr;
}

// --- The option tree ---

int TMacroSintesisTrayectoria::GetNumeroSubItems(int C, int I) const {
  switch (C * 10 + I) {
    case 1: return NumeroMagnitudesPunto;
    case 2: return 2;
    case 10: return NumeroGestiones;
    case 11: return NumeroHeuristicos;
    case 21: return NumeroTiposErrorCurva2D;
    default: return 0;
  }
}

std::string TMacroSintesisTrayectoria::GetTituloItem(int C, int I) const {
  switch (C * 10 + I) {
    case 0: return "Punto";
    case 1: return "Variable";
    case 2: return "Curva";
    case 10: return "Gestión";
    case 11: return "Tipo de Inicialización";
    case 20: return "Multi-Punto";
    case 21: return "Error";
    case 30: return TituloSecuenciaAngulos;
    case 31: return TituloRotura;
    default: return {};
  }
}

std::string TMacroSintesisTrayectoria::GetTituloSubItem(int C, int I, int S) const {
  if (S < 0 || S >= GetNumeroSubItems(C, I)) return {};
  switch (C * 10 + I) {
    case 1: return VariablesCinematicasPunto[static_cast<std::size_t>(S)].Nombre;
    case 2: return S == 0 ? "Cerrada" : "Perímetro";
    case 10:
      return TituloGestionParametrizacionTemporal(static_cast<TGestion>(S));
    case 11:
      return TituloHeuristicoParametrizacionTemporal(
          static_cast<TTipoHeuristicoParametrizacionTemporal>(S));
    case 21: return TituloTipoErrorCurva2D(S);
    default: return {};
  }
}

int TMacroSintesisTrayectoria::GetTipoItem(int C, int I) const {
  switch (C * 10 + I) {
    case 0: return tnListaPuntos;
    case 2: return tnFicheroObjetivo;
    case 20:
    case 30:
    case 31: return tnCasilla;
    default: return tnPlano;
  }
}

int TMacroSintesisTrayectoria::GetTipoSubItem(int C, int I, int S) const {
  if (S < 0 || S >= GetNumeroSubItems(C, I)) return tnPlano;
  switch (C * 10 + I) {
    case 2: return S == 0 ? tnCasilla : tnPlano;
    case 1:
    case 10:
    case 11:
    case 21: return tnRadio;
    default: return tnPlano;
  }
}

std::string TMacroSintesisTrayectoria::GetTextoValorItem(int C, int I) const {
  std::string Texto;
  switch (C * 10 + I) {
    case 0: Texto = GetNombrePuntoMecanismo(); break;
    case 1: Texto = GetTituloSubItem(0, 1, VariablePunto); break;
    case 2: Texto = ficheroTrayectoria; break;
    case 10: Texto = TituloGestionParametrizacionTemporal(TipoGestionParametrizacionTemporal); break;
    case 11:
      Texto = TituloHeuristicoParametrizacionTemporal(TipoHeuristicoParametrizacionTemporal);
      break;
    case 21: Texto = TituloTipoErrorCurva2D(tipoError); break;
    default: break;
  }
  return EntreCorchetes(Texto);
}

std::string TMacroSintesisTrayectoria::GetTextoValorSubItem(int C, int I, int S) const {
  if (C == 0 && I == 2 && S == 1) return EntreCorchetes(RealATexto(MaxInt, curvaObjetivo.Perimetro));
  return {};
}

int TMacroSintesisTrayectoria::GetMarcaItem(int C, int I) const {
  switch (C * 10 + I) {
    case 20: return EvaluacionObjetivoMultiPunto ? 1 : 0;
    case 30: return SecuenciaAngulos->Activa ? 1 : 0;
    case 31: return Rotura->Activa ? 1 : 0;
    default: return 0;
  }
}

int TMacroSintesisTrayectoria::GetMarcaSubItem(int C, int I, int S) const {
  if (S < 0 || S >= GetNumeroSubItems(C, I)) return 0;
  switch (C * 10 + I) {
    case 1: return S == VariablePunto ? 1 : 0;
    case 2: return S == 0 && curvaObjetivo.Cerrada ? 1 : 0;
    case 10: return S == static_cast<int>(TipoGestionParametrizacionTemporal) ? 1 : 0;
    case 11: return S == static_cast<int>(TipoHeuristicoParametrizacionTemporal) ? 1 : 0;
    case 21: return S == static_cast<int>(tipoError) ? 1 : 0;
    default: return 0;
  }
}

void TMacroSintesisTrayectoria::SetMarcaItem(int C, int I, int V) {
  switch (C * 10 + I) {
    case 20: EvaluacionObjetivoMultiPunto = V != 0; break;
    case 30: SecuenciaAngulos->Activa = V != 0; break;
    case 31: Rotura->Activa = V != 0; break;
    default: break;
  }
}

void TMacroSintesisTrayectoria::SetMarcaSubItem(int C, int I, int V, int S) {
  if (S < 0 || S >= GetNumeroSubItems(C, I)) return;
  switch (C * 10 + I) {
    case 1: VariablePunto = S; break;
    case 2:
      if (S != 0) break;
      curvaObjetivo.SetCerrada(V != 0);
      Preparar();
      break;
    case 10:
      TipoGestionParametrizacionTemporal = static_cast<TGestion>(S);
      Preparar();
      break;
    case 11:
      TipoHeuristicoParametrizacionTemporal = static_cast<TTipoHeuristicoParametrizacionTemporal>(S);
      break;
    case 21:
      if (V != 0) SetTipoErrorCurva2D(static_cast<TTipoErrorCurva2D>(S));
      break;
    default: break;
  }
}

bool TMacroSintesisTrayectoria::EsItemEditable(int C, int I) const {
  switch (C * 10 + I) {
    case 20:
    case 30:
    case 31: return true;
    default: return false;
  }
}

bool TMacroSintesisTrayectoria::EsSubItemEditable(int C, int I, int S) const {
  if (S < 0 || S >= GetNumeroSubItems(C, I)) return false;
  switch (C * 10 + I) {
    case 2: return S == 0;
    case 21: return S != errorPosicionRelativaOptima || curvaObjetivo.Cerrada;
    case 1:
    case 10:
    case 11: return true;
    default: return false;
  }
}

void TMacroSintesisTrayectoria::SetTextoValorItem(int C, int I, const std::string& Texto) {
  if (C == 0 && I == 2) SetFicheroTrayectoria(Texto);
}

void TMacroSintesisTrayectoria::SetTextoValorSubItem(int, int, const std::string&, int) {}

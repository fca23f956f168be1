/*
 * Builds the instantaneous results panel's columns, cell texts, headers and rows. ColumnasPagina
 * lists every catalogue column of a page, and TSelectorColumnas filters that list by its check
 * tree into a cached visible list. TextoCeldaInstantanea finds the entity's kind from the page and
 * screens out blocked, missing, infinite and invalid results. It then formats the value and adds
 * link suffixes or joint prefixes. TResultadosInstantaneos holds the rows of each page, and Texto
 * joins its visible columns, position and decimals to the program's motor.
 */
#include "UnResultadosInstantaneos.h"

#include <algorithm>

#include "UnArbol.h"
#include "UnAuxiliar.h"
#include "UnTBarra.h"
#include "UnTDeslizadera.h"
#include "UnTEslabon.h"
#include "UnTMovimientoRelativo.h"
#include "UnTPunto.h"

namespace {

// The point columns of the cycle tables whose existence rule the point
// dynamic variables share: "F.Enlace" for "Fuerza Interna", "F.Inercia" for
// "Fuerza Inercia".
constexpr int ColumnaFuerzaEnlacePunto = 7;
constexpr int ColumnaFuerzaInerciaPunto = 8;

// Any page other than pagPuntos reads the link catalogue, and so do the two helpers below.
int NumeroVariables(TPaginaResultados Pagina, int Categoria) {
  return Pagina == pagPuntos ? NumeroVariablesPunto(Categoria) : NumeroVariablesEslabon(Categoria);
}

bool EsVectorial(TPaginaResultados Pagina, int Categoria, int Variable) {
  return Pagina == pagPuntos ? EsVectorialVariablePunto(Categoria, Variable)
                             : EsVectorialVariableEslabon(Categoria, Variable);
}

std::string NombreVariable(TPaginaResultados Pagina, int Categoria, int Variable) {
  return Pagina == pagPuntos ? NombreVariablePunto(Categoria, Variable)
                             : NombreVariableEslabon(Categoria, Variable);
}

// An index is a recorded position when it lies in 0..count-1; e.g. with 3 positions, index 3 gives
// an empty cell.
bool EnRegistros(const TEntidad& Entidad, int Posicion) {
  return Posicion >= 0 && Posicion < Entidad.GetNumeroPosiciones();
}

std::string ConPrefijo(const TEntidad* Otro, const std::string& Valor) {
  // With no entity across the joint, the value is hidden, not shown without a name.
  return Otro ? Otro->GetNombre() + ": " + Valor : "";
}

// The entity on the other side of a link's second joint: a bar's end, a
// slider's guide; nullptr for a free joint or a link with no such joint.
const TEntidad* EntidadSegundaJunta(const TEslabon& L) {
  if (const TBarra* B = Como<TBarra>(&L)) return B->GetEntidadEnlaceExtremo();
  if (const TDeslizadera* D = Como<TDeslizadera>(&L)) return D->GetGuia();
  return nullptr;
}

std::string TextoEslabon(const TEslabon& L, const TColumnaInstantanea& C, const std::string& Valor,
                         const TMotorResultados& Motor) {
  if (C.Categoria == catCinematica) {
    // Kinematic link variable 3 gets no suffix, and its unit goes to the header instead.
    if (C.Variable == 3) return Valor;
    static constexpr std::array<const char*, 3> Angulares{" °", " rad/s", " rad/s²"};
    static constexpr std::array<const char*, 3> Lineales{" u", " u/s", " u/s²"};
    // A slider's variables 0..2 take linear units and every other link's take angular ones; e.g.
    // variable 1 on a slider reads "12.50 u/s".
    const auto& Sufijos = L.GetDeslizadera() ? Lineales : Angulares;
    return Valor + Sufijos[static_cast<std::size_t>(C.Variable)];
  }
  switch (C.Variable) {
    case 0:
      // Joint forces are prefixed with the entity across the joint; e.g. "B2: 10.00". Without such
      // an entity the cell is empty.
      return ConPrefijo(L.GetEntidadEnlace(), Valor);
    case 1:
      return ConPrefijo(EntidadSegundaJunta(L), Valor);
    case 4:
      // The motor variable shows only on the link that the program's motor drives.
      return Motor.Eslabon == &L ? Valor : "";
    default:
      return Valor;
  }
}

std::string TextoPunto(const TPunto& P, const TColumnaInstantanea& C, const std::string& Valor,
                       const TMotorResultados& Motor) {
  if (C.Categoria == catDinamica) {
    // Coupler points show the force from their carrier here, though the cycle
    // tables list the joint force of supports only.
    if (C.Variable == 0 && !ExisteResultado(pagPuntos, ColumnaFuerzaEnlacePunto, &P, Motor) &&
        CodigoDeTipoEntidad(P.GetTipoEntidad()) != codigoPuntoAsociado)
      return "";
    // Unlike variable 0, the inertia force has no exception for coupler points.
    if (C.Variable == 2 && !ExisteResultado(pagPuntos, ColumnaFuerzaInerciaPunto, &P, Motor))
      return "";
  }
  return Valor;
}

// Whether the column is an instant centre and the entity's centre is at
// infinity while its kinematics hold.
bool CentroEnInfinito(TPaginaResultados Pagina, const TEntidadMecanica& E,
                      const TColumnaInstantanea& C, int i) {
  // The centre is variable 5 on the point page and variable 3 on the link page.
  const int VariableCentro = Pagina == pagPuntos ? 5 : 3;
  return C.Categoria == catCinematica && C.Variable == VariableCentro &&
         E.GetCinematicaValida(i) && E.GetCIREnInfinito(i);
}

}  // namespace

std::vector<TColumnaInstantanea> ColumnasPagina(TPaginaResultados Pagina) {
  std::vector<TColumnaInstantanea> r;
  for (int c = catCinematica; c <= catDinamica; ++c)
    for (int v = 0; v < NumeroVariables(Pagina, c); ++v) {
      // A scalar gets one column with component 0; a vector gets one column for each component
      // from compModulo to compY.
      if (!EsVectorial(Pagina, c, v)) {
        r.push_back({c, v, 0});
        continue;
      }
      for (int k = compModulo; k <= compY; ++k) r.push_back({c, v, k});
    }
  return r;
}

// --- The chooser ---------------------------------------------------------------------

TSelectorColumnas::TSelectorColumnas(TPaginaResultados Pagina)
    : pagina(Pagina), todas(ColumnasPagina(Pagina)) {
  // The variable and component arrays start value-initialized to false in the class, so every node
  // is checked here; the categories are already true.
  for (auto& c : variables) c.fill(true);
  for (auto& c : componentes)
    for (auto& v : c) v.fill(true);
  // The visible list is empty until this first recalculation.
  Recalcular();
}

bool TSelectorColumnas::Valido(int Categoria, int Variable) const {
  // Only the catalogue's count bounds the variable index; the arrays hold MaxVariables entries for
  // each category.
  return Categoria >= 0 && Categoria < 2 && Variable >= 0 &&
         Variable < NumeroVariables(pagina, Categoria);
}

bool TSelectorColumnas::GetCategoria(int Categoria) const {
  return Categoria >= 0 && Categoria < 2 && categorias[static_cast<std::size_t>(Categoria)];
}

bool TSelectorColumnas::GetVariable(int Categoria, int Variable) const {
  return Valido(Categoria, Variable) &&
         variables[static_cast<std::size_t>(Categoria)][static_cast<std::size_t>(Variable)];
}

bool TSelectorColumnas::GetComponente(int Categoria, int Variable, int Componente) const {
  return Valido(Categoria, Variable) && Componente >= 0 && Componente < 4 &&
         componentes[static_cast<std::size_t>(Categoria)][static_cast<std::size_t>(Variable)]
                    [static_cast<std::size_t>(Componente)];
}

void TSelectorColumnas::SetCategoria(int Categoria, bool Marcado) {
  if (Categoria < 0 || Categoria >= 2) return;
  categorias[static_cast<std::size_t>(Categoria)] = Marcado;
  // Each setter rebuilds the visible list, so Visibles() is current after every change.
  Recalcular();
}

void TSelectorColumnas::SetVariable(int Categoria, int Variable, bool Marcado) {
  if (!Valido(Categoria, Variable)) return;
  variables[static_cast<std::size_t>(Categoria)][static_cast<std::size_t>(Variable)] = Marcado;
  Recalcular();
}

void TSelectorColumnas::SetComponente(int Categoria, int Variable, int Componente, bool Marcado) {
  if (!Valido(Categoria, Variable) || Componente < 0 || Componente >= 4) return;
  componentes[static_cast<std::size_t>(Categoria)][static_cast<std::size_t>(Variable)]
             [static_cast<std::size_t>(Componente)] = Marcado;
  Recalcular();
}

bool TSelectorColumnas::EsVisible(const TColumnaInstantanea& C) const {
  if (!GetCategoria(C.Categoria) || !GetVariable(C.Categoria, C.Variable)) return false;
  // A scalar column's component state is ignored, and it shows when its category and variable are
  // checked.
  return !EsVectorial(pagina, C.Categoria, C.Variable) ||
         GetComponente(C.Categoria, C.Variable, C.Componente);
}

void TSelectorColumnas::Recalcular() {
  visibles.clear();
  // Rebuilding from the full list keeps the catalogue order whatever the order of the clicks.
  for (const TColumnaInstantanea& C : todas)
    if (EsVisible(C)) visibles.push_back(C);
}

// --- Texts ---------------------------------------------------------------------------

std::string TextoCeldaInstantanea(TPaginaResultados Pagina, const TEntidad* Entidad,
                                  const TColumnaInstantanea& C, int i, int Decimales,
                                  const TMotorResultados& Motor) {
  // An entity of the wrong kind for the page leaves both pointers null, and the cell is empty.
  const TEslabon* L = Pagina == pagEslabones ? Como<TEslabon>(Entidad) : nullptr;
  const TPunto* P = Pagina == pagPuntos ? Como<TPunto>(Entidad) : nullptr;
  const TEntidadMecanica* E = L ? static_cast<const TEntidadMecanica*>(L) : P;
  if (!E || !EnRegistros(*E, i) || E->GetBloqueada(i)) return "";
  // Link dynamic variables beyond the catalogue count read "Din" instead of a value.
  if (L && C.Categoria == catDinamica && C.Variable >= NumeroVariablesEslabon(catDinamica))
    return "Din";
  // This test runs before the validity test, so a centre at infinity shows its marker even where
  // ResultadoValido is false.
  if (CentroEnInfinito(Pagina, *E, C, i)) return "<Infinito>";
  if (!ResultadoValido(E, C.Categoria, C.Variable, i)) return "";
  // Bar angles read in [0, 360) here, as nowhere else.
  const TNormalizarAngulos Normalizar;
  const std::string Valor =
      RealATexto(-Decimales, ValorResultado(E, C.Categoria, C.Variable, i, C.Componente));
  return L ? TextoEslabon(*L, C, Valor, Motor) : TextoPunto(*P, C, Valor, Motor);
}

std::string UnidadColumnaInstantanea(TPaginaResultados Pagina, const TColumnaInstantanea& C,
                                     const TMotorResultados& Motor) {
  const bool Vectorial = EsVectorial(Pagina, C.Categoria, C.Variable);
  // The angle component of every vector is in degrees, on both pages.
  if (Vectorial && C.Componente == compAngulo) return "°";
  if (Pagina == pagPuntos) {
    // Every point dynamic column is in newtons; kinematic variables 0 and 5 are lengths, 1 is a
    // velocity, and the rest are accelerations.
    if (C.Categoria == catDinamica) return "N";
    switch (C.Variable) {
      case 0:
      case 5:
        return "u";
      case 1:
        return "u/s";
      default:
        return "u/s²";
    }
  }
  // Link kinematics other than variable 3 have no header unit, because TextoEslabon puts the unit
  // in each cell.
  if (C.Categoria == catCinematica) return C.Variable == 3 ? "u" : "";
  switch (C.Variable) {
    case 3:
      return "N.u";
    case 4:
      // The motor variable is a torque for a rotary motor and a force for any other.
      return Motor.Rotativo ? "N.u" : "N";
    default:
      return "N";
  }
}

TCabeceraInstantanea CabeceraColumnaInstantanea(TPaginaResultados Pagina,
                                                const TColumnaInstantanea& C,
                                                const TMotorResultados& Motor) {
  const std::string Unidad = UnidadColumnaInstantanea(Pagina, C, Motor);
  std::string Inferior = NombreComponente(C.Componente);
  // With unit "N" the lower line is the component caption followed by " [N]"; with no unit it is
  // the caption alone.
  if (!Unidad.empty()) Inferior.append(" [").append(Unidad).append("]");
  return {NombreVariable(Pagina, C.Categoria, C.Variable), Inferior};
}

std::string CabeceraNombresInstantanea(TPaginaResultados Pagina) {
  return Pagina == pagPuntos ? "Punto" : "Eslabón";
}

std::string TituloResultadosInstantaneos(const TMovimientoRelativo& M) {
  std::string t = "Resultados Instantaneos ";
  // Without a reference ("Fijo", "Ninguno") the values are absolute.
  if (M.ObtenerModo() == movimientoNinguno || !M.ObtenerReferencia()) return t.append("Absolutos");
  return t.append("Relativos").append(M.ObtenerTextoReferencia());
}

bool PaginaPuntosVisible(const TMovimientoRelativo& M) {
  // The page is hidden only in link mode with a reference set; a link mode without a reference
  // still shows points.
  return !(M.ObtenerModo() == movimientoEslabon && M.ObtenerReferencia());
}

// --- The panel's state ----------------------------------------------------------------

bool TResultadosInstantaneos::EstablecerDecimales(int N) {
  // E.g. 12 becomes 10 and -1 becomes 0; false tells the caller that nothing needs redrawing.
  N = std::clamp(N, MinDecimales, MaxDecimales);
  if (N == Decimales) return false;
  Decimales = N;
  return true;
}

std::string TResultadosInstantaneos::Texto(TPaginaResultados Pagina, int Fila, int Columna) const {
  const auto& F = filas[Pagina];
  // Columna indexes the visible columns, not the catalogue, so the same index can name another
  // column after a chooser change.
  const auto& C = Columnas(Pagina);
  if (Fila < 0 || Fila >= static_cast<int>(F.size()) || Columna < 0 ||
      Columna >= static_cast<int>(C.size()))
    return "";
  return TextoCeldaInstantanea(Pagina, F[static_cast<std::size_t>(Fila)],
                               C[static_cast<std::size_t>(Columna)], Posicion, Decimales,
                               MotorResultados());
}

bool TResultadosInstantaneos::FilaBloqueada(TPaginaResultados Pagina, int Fila) const {
  const auto& F = filas[Pagina];
  if (Fila < 0 || Fila >= static_cast<int>(F.size())) return false;
  const TEntidad* E = F[static_cast<std::size_t>(Fila)];
  // A position outside the entity's records reads as not blocked.
  return EnRegistros(*E, Posicion) && E->GetBloqueada(Posicion);
}

void TResultadosInstantaneos::Agregar(TPaginaResultados Pagina, TEntidad* Entidad) {
  if (!Entidad) return;
  // Duplicates are not checked, and Eliminar below removes every copy at once.
  filas[Pagina].push_back(Entidad);
  if (AlCambiarFilas) AlCambiarFilas(Pagina);
}

void TResultadosInstantaneos::Eliminar(TPaginaResultados Pagina, const TEntidad* Entidad) {
  auto& F = filas[Pagina];
  const auto Fin = std::remove(F.begin(), F.end(), Entidad);
  // When the entity was not a row, the callback does not fire.
  if (Fin == F.end()) return;
  F.erase(Fin, F.end());
  if (AlCambiarFilas) AlCambiarFilas(Pagina);
}

/*
 * Turns the shared variable list into the texts, box states and highlights of the variables
 * window, and carries the window's edits back into it. Every cell is read through the
 * TSintesisVariables accessors. The variable's kind, from GetTipo, picks how a number is shown,
 * and Editando turns those decorations off so that the editor starts from a plain number. An edit
 * is trimmed, read by LeerValorEditado and stored through the setters. Only edits of the value and
 * of the fixed value call the refresh hook.
 */
#include "UnSintesisVariablesCeldas.h"

#include <cmath>

#include "UnAuxiliar.h"
#include "UnEnganchesSintesis.h"
#include "UnMatematicas.h"
#include "UnServicioMensajes.h"
#include "UnTEntidad.h"

namespace {

std::string Numero(Real V) {
  return RealATexto(MaxInt, V);
}
std::string SiNo(Real V) {
  return RealABooleano(V) ? "Si" : "No";
}

// Kind 0 reads "Si"/"No" except while the number is being edited.
std::string ValorDeCampo(int Tipo, Real V, bool Editando) {
  // Kind 0 is the only one treated differently here. Fields of kind 3 show no degree sign, so only
  // the current value of an angle carries one.
  return Tipo == 0 && !Editando ? SiNo(V) : Numero(V);
}

// The current value alone gets the per-kind treatment: kind 2 is shown without its sign and kind 3
// with a degree sign. An unknown kind gives an error text instead of throwing.
std::string ValorActual(int Tipo, Real V, bool Editando) {
  switch (Tipo) {
    case 0:
      return ValorDeCampo(0, V, Editando);
    case 1:
      return Numero(V);
    case 2:
      return Numero(std::fabs(V));
    case 3:
      return Editando ? Numero(V) : Numero(V) + "°";
    default:
      return "ERROR en Valor";
  }
}

std::string SinBlancosExtremos(const std::string& Texto) {
  // Trims spaces and tabs only. For example, " 3.5\t" gives "3.5". A text made only of blanks
  // gives an empty string, which AplicarTextoEditado takes as no change.
  const std::size_t Inicio = Texto.find_first_not_of(" \t");
  if (Inicio == std::string::npos) return {};
  return Texto.substr(Inicio, Texto.find_last_not_of(" \t") - Inicio + 1);
}

void Refrescar() {
  // The hook may be empty, and then nothing is called.
  if (const auto& R = EnganchesSintesis().Refrescar) R();
}

}  // namespace

const std::array<std::string, NumeroColumnasVariables>& TitulosColumnasVariables() {
  static const std::array<std::string, NumeroColumnasVariables> Titulos{
      "Variable", "Entidad", "Valor", "Fijo", "Min", "Max", "Min (Auto)", "Max (Auto)"};
  return Titulos;
}

std::string TextoCeldaVariable(const TSintesisVariables& V, int I, int Columna, bool Editando) {
  const int Tipo = V.GetTipo(I);
  switch (Columna) {
    case 0:
      return V.GetNombre(I);
    case 1: {
      // A record without an entity shows an empty cell instead of failing.
      const TEntidad* E = V.GetEntidad(I);
      return E ? E->GetNombreCompleto() : std::string();
    }
    case 2:
      return ValorActual(Tipo, V.GetValor(I), Editando);
    case 3:
      return ValorDeCampo(Tipo, V.GetValorFijo(I), Editando);
    case 4:
      return ValorDeCampo(Tipo, V.GetLimitesManuales(I).Min, Editando);
    case 5:
      return ValorDeCampo(Tipo, V.GetLimitesManuales(I).Max, Editando);
    case 6:
      // The automatic limits are never edited, so kind 0 shows "Si"/"No" in them even while the
      // row is being edited.
      return ValorDeCampo(Tipo, V.GetLimitesAuto(I).Min, false);
    case 7:
      return ValorDeCampo(Tipo, V.GetLimitesAuto(I).Max, false);
    default:
      return "ERROR";
  }
}

TEstadoCasilla EstadoCasilla(bool Sintetizable, bool Auto) {
  // When the variable is not synthesised, Auto is ignored: Sintetizable false with Auto true still
  // reads as unchecked.
  if (!Sintetizable) return TEstadoCasilla::ecSinMarcar;
  return Auto ? TEstadoCasilla::ecMarcadaPulsada : TEstadoCasilla::ecMarcada;
}

TEstadoCasilla SiguienteEstadoCasilla(TEstadoCasilla Estado) {
  switch (Estado) {
    case TEstadoCasilla::ecSinMarcar:
      return TEstadoCasilla::ecMarcada;
    case TEstadoCasilla::ecMarcada:
      return TEstadoCasilla::ecMarcadaPulsada;
    // Only ecMarcadaPulsada reaches this branch, and it wraps back to unchecked.
    default:
      return TEstadoCasilla::ecSinMarcar;
  }
}

void AplicarEstadoCasilla(TSintesisVariables& V, int I, TEstadoCasilla Estado) {
  // Both flags are always written, so unchecking also clears Auto, and the next click gives
  // ecMarcada (manual limits).
  V.SetSintetizable(I, Estado != TEstadoCasilla::ecSinMarcar);
  V.SetAuto(I, Estado == TEstadoCasilla::ecMarcadaPulsada);
}

bool CeldaResaltada(bool Sintetizable, bool Auto, int Columna) {
  // This matches the range EstablecerRangos hands to the problem: the fixed value, then the manual
  // limits, then the automatic ones.
  if (!Sintetizable) return Columna == 3;
  return Auto ? Columna == 6 || Columna == 7 : Columna == 4 || Columna == 5;
}

bool ColumnaEditable(int Columna) {
  return Columna >= 2 && Columna <= 5;
}

bool AplicarTextoEditado(TSintesisVariables& V, int I, int Columna, const std::string& Texto) {
  // Columns outside 2 to 5 are refused before parsing, so they never raise an error message.
  if (!ColumnaEditable(Columna)) return false;
  const std::string T = SinBlancosExtremos(Texto);
  if (T.empty()) return false;
  Real Valor = 0;
  if (!LeerValorEditado(T, false, Valor)) {
    ServicioMensajes().Error("'" + T + "' no es un valor real válido");
    return false;
  }
  switch (Columna) {
    case 2:
      V.SetValor(I, Valor);
      Refrescar();
      break;
    case 3:
      V.SetValorFijo(I, Valor);
      Refrescar();
      break;
    // Each edit reads the whole manual range and writes back one bound, so the other bound is
    // kept.
    case 4: {
      TRangoVariable R = V.GetLimitesManuales(I);
      R.Min = Valor;
      V.SetLimitesManuales(I, R);
      break;
    }
    // Only column 5 gets here, because ColumnaEditable has already let through just columns 2 to
    // 5.
    default: {
      TRangoVariable R = V.GetLimitesManuales(I);
      R.Max = Valor;
      V.SetLimitesManuales(I, R);
      break;
    }
  }
  return true;
}

std::string TituloVentanaVariables(int NumeroVariables) {
  return std::to_string(NumeroVariables) + " Variables de Síntesis";
}

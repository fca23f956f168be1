// What each cell of the tables window shows, and what a click on it selects.
#include <cmath>

#include "UnAuxiliar.h"
#include "UnEnganchesSintesis.h"
#include "UnTFuncionAbstracta.h"
#include "UnTModuloTablasGenetico.h"

namespace {

// The "##0.00000" form of the grid.
std::string Formateado(Real v) { return RealATexto(-5, v); }

// The field's own text: integers in decimal, reals shortest, Booleans
// "True" / "False".
std::string TextoCampo(const TTablaMemoria& T, int Fila, int Columna) {
  std::string r;
  // A field type not listed here leaves the text empty.
  switch (T.TipoCampo(Columna)) {
    case TTipoCampo::Entero: TTablaMemoria::EscribirEnteroCSV(r, T.GetEntero(Fila, Columna)); break;
    case TTipoCampo::Real: TTablaMemoria::EscribirRealCSV(r, T.GetReal(Fila, Columna)); break;
    case TTipoCampo::Booleano: r = T.GetBooleano(Fila, Columna) ? "True" : "False"; break;
  }
  return r;
}

}  // namespace

const TTablaMemoria& TModuloTablasGenetico::TablaPestana(TPestanaTablas Pestana) const {
  // Restricciones is returned after the switch, so any value outside the listed cases also maps to
  // it.
  switch (Pestana) {
    case TPestanaTablas::Poblaciones: return TablaPoblaciones;
    case TPestanaTablas::Dominancia: return TablaDominancia;
    case TPestanaTablas::Variables: return TablaVariables;
    case TPestanaTablas::Objetivos: return TablaObjetivos;
    case TPestanaTablas::Restricciones: break;
  }
  return TablaRestricciones;
}

TEstadoCelda TModuloTablasGenetico::EstadoCelda(TPestanaTablas Pestana, int Fila, int Columna,
                                               TInformacionPoblacion Modo, int Indice) const {
  const TTablaMemoria& T = TablaPestana(Pestana);
  // Grid rows are 0-based and table rows 1-based. In the population tab, Fila is also the
  // generation g, whose row is g + 1 = f.
  const int f = Fila + 1;
  TEstadoCelda e;
  switch (Pestana) {
    case TPestanaTablas::Poblaciones: {
      // Columns 0 and 1 are ip and NC, shown bold. The ip cell of generation 0 reads Inicial
      // instead of its number.
      if (Columna <= 1) {
        e.Fuente = TFuenteCelda::Negrita;
        e.Texto = (Columna == col.ip && Fila == 0) ? "Inicial" : TextoCampo(T, f, Columna);
        break;
      }
      // Takes the position from the column: with i1 at column 2, column 4 is position 3.
      const int j = Columna - col.i1 + 1;
      const int Id = GetIdIndividuo(Fila, j);
      const bool factible = EsFactible(Id);
      e.Fuente = TFuenteCelda::Normal;
      // Non-dominance takes precedence: a non-dominated member is green, otherwise white when
      // feasible and red when not.
      e.Color = EsDominante(Fila, j) ? ColorCeldaVerde : factible ? ColorCeldaBlanco : ColorCeldaRojo;
      switch (Modo) {
        case TInformacionPoblacion::Indices: e.Texto = TextoCampo(T, f, Columna); break;
        case TInformacionPoblacion::Dominancia: e.Texto = EsDominante(Fila, j) ? "True" : "False"; break;
        case TInformacionPoblacion::Variable: e.Texto = Formateado(GetValorVariable(Id, Indice)); break;
        case TInformacionPoblacion::Objetivo:
          // An infeasible member's objective cell stays empty. Indice must lie in 1..M.
          if (factible)
            e.Texto = Formateado(
                TablaObjetivos.GetReal(Id, col.Objetivo[static_cast<std::size_t>(Indice - 1)]));
          break;
        case TInformacionPoblacion::Restriccion:
          e.Texto = std::to_string(GetIncumplimientos(Id, Indice)) + ";" +
                    Formateado(GetValorRestriccion(Id, Indice));
          break;
      }
      break;
    }
    case TPestanaTablas::Dominancia:
      // Column 0 is NDom, so only the d columns turn green.
      if (Columna >= 1 && T.GetBooleano(f, Columna)) e.Color = ColorCeldaVerde;
      e.Texto = TextoCampo(T, f, Columna);
      break;
    case TPestanaTablas::Variables:
      e.Fuente = Columna == 0 ? TFuenteCelda::Negrita : TFuenteCelda::Normal;
      // Columns 0 to 2 are i, gIni and gFin; the variables start at column 3.
      e.Texto = Columna >= 3 ? Formateado(T.GetReal(f, Columna)) : TextoCampo(T, f, Columna);
      break;
    case TPestanaTablas::Objetivos: {
      const double v = T.GetReal(f, Columna);
      e.Texto = std::isnan(v) ? "- - - - -" : Formateado(v);
      break;
    }
    case TPestanaTablas::Restricciones: {
      bool cumple = true;
      if (Columna == 0) {
        // The NRF cell is bold only when every restriction is satisfied.
        cumple = T.GetEntero(f, Columna) == col.R;
      } else {
        // The cr and r columns pair up from column 1: columns 1 and 2 give k = 1, columns 3 and 4
        // give k = 2.
        const int k = (Columna + 1) / 2;
        TProblemaOptimizacion& Pr = ProblemaOptimizacion();
        // A column past the problem's restrictions has no restriction to test and is shown as
        // satisfied.
        const TRestriccionReal* r = k <= Pr.GetNumeroRestricciones() ? Pr.GetRestriccion(k) : nullptr;
        cumple = r == nullptr || r->CumpleCon(GetIncumplimientos(f, k), GetValorRestriccion(f, k));
        if (!cumple) e.Color = ColorCeldaRojo;
      }
      e.Fuente = cumple ? TFuenteCelda::Negrita : TFuenteCelda::Normal;
      // Odd columns are the crk counts, shown as field text; even columns are the rk values,
      // formatted.
      e.Texto = (Columna == 0 || Columna % 2 == 1) ? TextoCampo(T, f, Columna)
                                                    : Formateado(T.GetReal(f, Columna));
      break;
    }
  }
  return e;
}

int TModuloTablasGenetico::SeleccionarCelda(TPestanaTablas Pestana, int Fila, int Columna) {
  int Id = 0;
  switch (Pestana) {
    case TPestanaTablas::Poblaciones:
      // Position j sits in column j + 1 because i1 is column 2, hence Columna - 1.
      if (Columna >= 2) Id = GetIdIndividuo(Fila, Columna - 1);
      break;
    case TPestanaTablas::Dominancia:
      // d1 is column 1, so the column is the position itself.
      if (Columna >= 1) Id = GetIdIndividuo(Fila, Columna);
      break;
    case TPestanaTablas::Variables:
    case TPestanaTablas::Objetivos:
    // On these tabs each row is one individual, so the id is the row counted from 1.
    case TPestanaTablas::Restricciones: Id = Fila + 1; break;
  }
  // Ids outside the committed individuals, the pending row included, return 0 before anything is
  // loaded or refreshed.
  if (Id < 1 || Id > TablaVariables.NumeroFilas()) return 0;
  CargarIndividuo(Id);
  EvaluarIndividuoActual();
  const TEnganchesSintesis& h = EnganchesSintesis();
  if (h.Refrescar) h.Refrescar();
  if (h.RefrescarVentanaVariables) h.RefrescarVentanaVariables();
  // Recorded only after loading, evaluation and both refreshes have returned.
  IndividuoSeleccionado = Id;
  return Id;
}

bool TModuloTablasGenetico::PestanaSeleccionable(TPestanaTablas Pestana) const {
  return Pestana != TPestanaTablas::Restricciones || ProblemaOptimizacion().GetNumeroRestricciones() > 0;
}

int TModuloTablasGenetico::MaximoIndice(TInformacionPoblacion Modo) const {
  const TProblemaOptimizacion& Pr = ProblemaOptimizacion();
  switch (Modo) {
    case TInformacionPoblacion::Variable: return Pr.GetNumeroVariables();
    case TInformacionPoblacion::Objetivo: return Pr.GetNumeroObjetivos();
    case TInformacionPoblacion::Restriccion: return Pr.GetNumeroRestricciones();
    case TInformacionPoblacion::Indices:
    case TInformacionPoblacion::Dominancia: break;
  }
  return 0;
}

#pragma once
// A differential-evolution record written by hand for the table view: the
// columns for P positions, N variables, objectives (with their output
// parameters) and restrictions, then individuals and generations appended
// as a test gives them. The engine's bench puts the globals back around it.
#include <vector>

#include "EvolucionPrueba.h"

class PruebaRegistroTabla : public PruebaEvolucion {
protected:
  struct TIndividuo {
    std::vector<double> x;
    std::vector<double> Objetivos;  // every column of the objectives table
    std::vector<int> Incumplimientos;
    std::vector<double> Restricciones;
    bool Factible = true;
  };

  // The columns of the record: one objective per entry of Parametros, with
  // that many output parameters, and R restrictions.
  void Columnas(int P, int N, const std::vector<int>& Parametros, int R) {
    Dimensionar(P, 1, N);
    for (int n : Parametros) Objetivo([] { return Real(0); }).NumeroParametros = n;
    for (int r = 0; r < R; ++r) Restriccion([](TRestriccionReal&) {});
    Modulo().CrearTablas();
  }

  // Appends the individual; its id.
  int Individuo(const TIndividuo& I) {
    TModuloTablasGenetico& T = Modulo();
    const int Id = T.TablaVariables.NumeroFilas() + 1;
    T.TablaVariables.AbrirFila();
    T.TablaVariables.SetEntero(Id, 0, Id);
    for (std::size_t k = 0; k < I.x.size(); ++k)
      T.TablaVariables.SetReal(Id, 3 + static_cast<int>(k), I.x[k]);
    T.TablaVariables.ConfirmarFila();
    T.TablaObjetivos.AbrirFila();
    for (std::size_t k = 0; k < I.Objetivos.size(); ++k)
      T.TablaObjetivos.SetReal(Id, static_cast<int>(k), I.Objetivos[k]);
    T.TablaObjetivos.ConfirmarFila();
    const int R = (T.TablaRestricciones.NumeroCampos() - 1) / 2;
    T.TablaRestricciones.AbrirFila();
    T.TablaRestricciones.SetEntero(Id, 0, I.Factible ? R : 0);
    for (std::size_t k = 0; k < I.Incumplimientos.size(); ++k)
      T.TablaRestricciones.SetEntero(Id, 1 + 2 * static_cast<int>(k), I.Incumplimientos[k]);
    for (std::size_t k = 0; k < I.Restricciones.size(); ++k)
      T.TablaRestricciones.SetReal(Id, 2 + 2 * static_cast<int>(k), I.Restricciones[k]);
    T.TablaRestricciones.ConfirmarFila();
    return Id;
  }
  // A feasible individual whose every column holds v.
  int IndividuoUniforme(double v, bool Factible = true) {
    const TDimensionesTabla D = DimensionesTabla(Modulo());
    TIndividuo I;
    I.x.assign(static_cast<std::size_t>(D.N), v);
    I.Objetivos.assign(static_cast<std::size_t>(D.ColumnasObjetivos), v);
    I.Incumplimientos.assign(static_cast<std::size_t>(D.Restricciones), static_cast<int>(v));
    I.Restricciones.assign(static_cast<std::size_t>(D.Restricciones), v);
    I.Factible = Factible;
    return Individuo(I);
  }

  // Appends a generation: the id at each position and its dominance flags
  // (none when empty).
  void Generacion(const std::vector<int>& Ids, const std::vector<bool>& Dominantes = {}) {
    TModuloTablasGenetico& T = Modulo();
    const int g = T.TablaPoblaciones.NumeroFilas();
    T.TablaPoblaciones.AbrirFila();
    T.TablaPoblaciones.SetEntero(g + 1, 0, g);
    for (std::size_t j = 0; j < Ids.size(); ++j)
      T.TablaPoblaciones.SetReal(g + 1, 2 + static_cast<int>(j), Ids[j]);
    T.TablaPoblaciones.ConfirmarFila();
    T.TablaDominancia.AbrirFila();
    for (std::size_t j = 0; j < Dominantes.size(); ++j)
      T.TablaDominancia.SetBooleano(g + 1, 1 + static_cast<int>(j), Dominantes[j]);
    T.TablaDominancia.ConfirmarFila();
  }
};

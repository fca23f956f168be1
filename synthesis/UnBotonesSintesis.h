#pragma once
// The enabling rule of the synthesis toolbar as a pure function of what the
// toolbar reads at the moment: the kind of the entity selected in the
// mechanism tree, the problem's macros, the tables and the result rows.

// The buttons the rule decides; the others are always enabled.
struct TEstadoBotonesSintesis {
  int Clase = 0;  // the selection's class (ClaseSeleccion)
  bool MacroTrayectoria = false;
  bool MacroFuncion = true;
  bool MacroGuiado = false;
  bool Optimizacion = false;
  bool ExportarSintesis = false;
};

// The path button for classes 1 and 2, the guidance button for 3 and 4, the
// function button always; a run needs at least one macro and every macro
// complete; a save needs valid tables and at least two result rows.
TEstadoBotonesSintesis EstadoBotonesSintesis(int CodigoEntidad, int NumeroMacros,
                                             bool MacrosCompletas, bool TablasValidas,
                                             int NumeroOptimos);

/*
 * Computes the synthesis toolbar's enabled buttons from the selected entity's class, the macro
 * count and completeness, table validity and the number of result rows.
 */
#include "UnBotonesSintesis.h"

#include "UnBotonesEditor.h"

TEstadoBotonesSintesis EstadoBotonesSintesis(int CodigoEntidad, int NumeroMacros,
                                             bool MacrosCompletas, bool TablasValidas,
                                             int NumeroOptimos) {
  TEstadoBotonesSintesis e;
  e.Clase = ClaseSeleccion(CodigoEntidad);
  // A class outside 1 to 4 enables neither the path nor the guidance button; the function button
  // stays enabled regardless.
  e.MacroTrayectoria = e.Clase == 1 || e.Clase == 2;
  e.MacroFuncion = true;
  e.MacroGuiado = e.Clase == 3 || e.Clase == 4;
  e.Optimizacion = NumeroMacros >= 1 && MacrosCompletas;
  e.ExportarSintesis = TablasValidas && NumeroOptimos >= 2;
  return e;
}

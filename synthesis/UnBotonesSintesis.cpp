#include "UnBotonesSintesis.h"

#include "UnCodigoEntidad.h"

int ClaseMacroSintesis(int CodigoEntidad) {
  switch (CodigoEntidad) {
    case codigoPuntoAsociado: return 2;
    case codigoPuntoExtremo:
    case codigoPuntoExtremoExcentricidad: return 1;
    case codigoDeslizaderaMovil: return 3;
    case codigoBarra:
    case codigoExcentricidad: return 4;
    default: return 0;
  }
}

TEstadoBotonesSintesis EstadoBotonesSintesis(int CodigoEntidad, int NumeroMacros,
                                             bool MacrosCompletas, bool TablasValidas,
                                             int NumeroOptimos) {
  TEstadoBotonesSintesis e;
  e.Clase = ClaseMacroSintesis(CodigoEntidad);
  e.MacroTrayectoria = e.Clase == 1 || e.Clase == 2;
  e.MacroFuncion = true;
  e.MacroGuiado = e.Clase == 3 || e.Clase == 4;
  e.Optimizacion = NumeroMacros >= 1 && MacrosCompletas;
  e.ExportarSintesis = TablasValidas && NumeroOptimos >= 2;
  return e;
}

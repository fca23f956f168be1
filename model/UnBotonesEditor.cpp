/*
 * Maps each toolbar button to the dyad kind it adds and the selection classes it accepts, and
 * derives from that one table both the toolbar's enabled state and the test that group creation
 * uses. ClaseSeleccion turns a node's kind code into a class, AdmiteClase tests it against a row's
 * bit mask, and both GrupoAdmiteNodo and EstadoBotonesEditor go through it, so the two rules
 * cannot drift apart.
 */
#include "UnBotonesEditor.h"

#include "UnCodigoEntidad.h"

namespace {
constexpr unsigned Clase(int C) { return 1u << C; }
constexpr unsigned Puntos = Clase(1) | Clase(2);

// Rows must follow TBotonEditor's order, since buttons index this table; no row admits class 0, so
// nothing is enabled without a selection.
constexpr std::array<TFilaBotonEditor, NumeroBotonesEditor> Filas = {{
    {"BotonPuntoAcoplador", 0, Clase(2) | Clase(3) | Clase(4)},
    {"BotonDiada4BarrasFija", codigoDiada4BarrasFija, Puntos},
    {"BotonDiadaBielaDeslizanteFija", codigoDiadaBielaDeslizanteFija, Clase(4)},
    {"BotonDiadaBielaManivelaFija", codigoDiadaBielaManivelaFija, Puntos},
    {"BotonDiadaDeslizaderaFija", codigoDiadaDeslizaderaFija, Puntos},
    {"BotonDiadaInversion3Fija", codigoDiadaInversion3Fija, Puntos},
    {"BotonDiadaInversion4Fija", codigoDiadaInversion4Fija, Puntos},
    {"BotonDiadaMuelleFijo", codigoDiadaMuelleFija, Puntos},
    {"BotonDiadaAmortiguadorFijo", codigoDiadaAmortiguadorFija, Puntos},
    {"BotonDiada4BarrasMovil", codigoDiada4BarrasMovil, Puntos},
    {"BotonDiadaBielaManivelaMovil", codigoDiadaBielaManivelaMovil, Puntos | Clase(4)},
    {"BotonDiadaInversion23Movil", codigoDiadaDeslizaderaInversion3Movil, Puntos},
    {"BotonDiadaInversion4Movil", codigoDiadaInversion4Movil, Clase(2)},
    {"BotonDiadaMuelleMovil", codigoDiadaMuelleMovil, Puntos},
    {"BotonDiadaAmortiguadorMovil", codigoDiadaAmortiguadorMovil, Puntos},
}};

bool AdmiteClase(const TFilaBotonEditor& Fila, int Clase) {
  // The range check keeps the shift defined, so an out-of-range class enables nothing; class 4
  // against the coupler row's mask 0b11100 finds bit 4 set.
  return Clase >= 0 && Clase < 32 && (Fila.Clases & (1u << Clase)) != 0;
}
}  // namespace

int ClaseSeleccion(int Codigo) {
  switch (Codigo) {
    case codigoPuntoAsociado: return 2;
    case codigoPuntoExtremo:
    case codigoPuntoExtremoExcentricidad: return 1;
    case codigoDeslizaderaMovil: return 3;
    case codigoBarra:
    case codigoExcentricidad: return 4;
    default: return 0;
  }
}

const TFilaBotonEditor& FilaBotonEditor(int Boton) { return Filas[static_cast<std::size_t>(Boton)]; }

bool GrupoAdmiteNodo(int CodigoGrupo, int CodigoNodo) {
  // The first row with that code decides; code 0 finds the coupler-point row, and an unknown code
  // admits nothing.
  for (const TFilaBotonEditor& F : Filas)
    if (F.Codigo == CodigoGrupo) return AdmiteClase(F, ClaseSeleccion(CodigoNodo));
  return false;
}

TEstadoBotonesEditor EstadoBotonesEditor(int Clase, bool Modo4, int Pulsado, bool GrupoFijos) {
  TEstadoBotonesEditor E;
  for (int b = 0; b < NumeroBotonesEditor; ++b)
    E.Habilitado[static_cast<std::size_t>(b)] =
        AdmiteClase(Filas[static_cast<std::size_t>(b)], Clase) && (!Modo4 || b == Pulsado);
  E.FijosVisible = GrupoFijos;
  E.MovilesVisible = !GrupoFijos;
  return E;
}

#pragma once
// Whether a result column of the cycle tables exists for an entity: the
// selection grid paints the others silver and ignores clicks there, the cycle
// table leaves them empty and the diagrams offer no curve for them. One rule
// for all of them, so that what can be ticked is what gets printed.
#include "UnDatosFuncion.h"

class TEntidad;
class TEntidadMotora;

// The two pages of the result panels.
enum TPaginaResultados : std::uint8_t {
  pagPuntos = 0,
  pagEslabones = 1,
};

// The motor as the rule needs it: the driving link and the motor's kind.
struct TMotorResultados {
  const TEntidad* Eslabon = nullptr;  // not owned; nullptr: no motor
  bool Rotativo = false;              // a torque on a bar; else a force on a slider
};

// The program's motor read that way.
TMotorResultados MotorResultados(const TEntidadMotora& Motor);
TMotorResultados MotorResultados();

// Columns are those of TitulosColumnaPunto and TitulosColumnaEslabon; the
// name column 0 holds no result. Points: "F.Enlace" only for pin supports,
// "F.Inercia" only for points with mass (end points, eccentricity end points,
// coupler points). Links: "F.Equilibrante" only for the link a linear motor
// pushes, "Par Equilibrante" only for the bar a rotating motor turns. False
// for no entity, an entity of the other page or a column outside the page.
bool ExisteResultado(TPaginaResultados Pagina, int Columna, const TEntidad* Entidad,
                     const TMotorResultados& Motor);

/*
 * ExisteResultado casts the entity to the page's type and passes it to that page's rule. Each rule
 * rejects column 0 and any column past the page's count, then checks its special columns by
 * number. MotorResultados reduces the program's motor to the link pointer and motor kind that the
 * link rule compares against.
 */
#include "UnExistenciaResultado.h"

#include "UnArbol.h"
#include "UnTArbolMecanismo.h"
#include "UnTEntidadMotora.h"
#include "UnTEslabon.h"
#include "UnTPunto.h"
#include "UnTPuntoExtremo.h"

namespace {

// These numbers must stay in step with the positions of the matching titles in TitulosColumnaPunto
// and TitulosColumnaEslabon.
constexpr int ColumnaFuerzaEnlacePunto = 7;
constexpr int ColumnaFuerzaInerciaPunto = 8;
constexpr int ColumnaFuerzaEquilibrante = 9;
constexpr int ColumnaParEquilibrante = 10;

bool EsApoyo(const TEntidad& Entidad) {
  return CodigoDeTipoEntidad(Entidad.GetTipoEntidad()) == codigoApoyo;
}

bool ExisteEnPunto(int Columna, const TPunto& Punto) {
  if (Columna <= 0 || Columna >= ColumnasResultadoPunto) return false;
  if (Columna == ColumnaFuerzaEnlacePunto) return EsApoyo(Punto);
  if (Columna == ColumnaFuerzaInerciaPunto) return Como<TPuntoExtremo>(&Punto) != nullptr;
  return true;
}

bool ExisteEnEslabon(int Columna, const TEslabon& Eslabon, const TMotorResultados& Motor) {
  if (Columna <= 0 || Columna >= ColumnasResultadoEslabon) return false;
  // The match is by address. With no motor, Eslabon is nullptr, no link matches, and neither
  // balancing column exists.
  const bool Motora = Motor.Eslabon == &Eslabon;
  if (Columna == ColumnaFuerzaEquilibrante) return Motora && !Motor.Rotativo;
  if (Columna == ColumnaParEquilibrante) return Motora && Motor.Rotativo;
  return true;
}

}  // namespace

TMotorResultados MotorResultados(const TEntidadMotora& Motor) {
  const TNodoArbol* N = Motor.GetNodo();
  // A motor with no node gives a null link, so no link is offered the balancing columns.
  return {N ? N->GetDatos() : nullptr, Motor.EsRotativo()};
}

TMotorResultados MotorResultados() { return MotorResultados(EntidadMotora()); }

bool ExisteResultado(TPaginaResultados Pagina, int Columna, const TEntidad* Entidad,
                     const TMotorResultados& Motor) {
  if (Pagina == pagEslabones) {
    const TEslabon* L = Como<TEslabon>(Entidad);
    return L && ExisteEnEslabon(Columna, *L, Motor);
  }
  if (Pagina == pagPuntos) {
    const TPunto* P = Como<TPunto>(Entidad);
    return P && ExisteEnPunto(Columna, *P);
  }
  return false;
}

/*
 * Turns a mechanism's frame-fixed geometry about the world origin. It makes one pass over the tree
 * in node order and dispatches on each node's kind code: a direction gets the angle added, and a
 * point has its position turned with a sine and cosine computed once. Only position 0 is changed.
 */
#include "UnRotacionMecanismo.h"

#include "UnCodigoEntidad.h"
#include "UnTArbolMecanismo.h"
#include "UnTDireccion.h"
#include "UnTEslabon.h"
#include "UnTPunto.h"
#include "UnTextoPropiedades.h"
#include "UnTrigonometria.h"

namespace {

void GirarAngulo(TEntidad* Entidad, Real Angulo) {
  // Entities that are not directions are left unchanged.
  if (TDireccion* D = Como<TDireccion>(Entidad)) D->SetAngulo(0, D->GetAngulo(0) + Angulo);
}

void GirarPosicion(TEntidad* Entidad, Real Seno, Real Coseno) {
  TPunto* P = Como<TPunto>(Entidad);
  if (!P) return;
  const TVector V = P->GetPosicion(0);
  // Rotation about the origin: at 90 degrees (sine 1, cosine 0) the point (2, 0) goes to (0, 2).
  P->SetPosicion(0, Vector(V.X * Coseno - V.Y * Seno, V.X * Seno + V.Y * Coseno));
}

bool DeslizaderaSobreApoyo(const TEntidad* Entidad) {
  const TEslabon* E = Como<TEslabon>(Entidad);
  return E && E->TieneApoyo();
}

}  // namespace

void Rotar(TArbolMecanismo& Arbol, Real Grados) {
  const Real Angulo = GradosARadianes(Grados);
  Real Seno = 0, Coseno = 1;
  SenoCoseno(Angulo, Seno, Coseno);
  for (TNodoArbol* N = Arbol.GetPrimero(); N; N = N->GetSiguiente()) {
    const int Codigo = N->GetCodigo();
    if (EsCodigoReferencia(Codigo)) continue;
    TEntidad* Entidad = N->GetDatos();
    switch (Codigo) {
      case codigoRecta:
        GirarAngulo(Entidad, Angulo);
        break;
      case codigoDeslizaderaFija:
        if (DeslizaderaSobreApoyo(Entidad)) GirarAngulo(Entidad, Angulo);
        break;
      case codigoApoyoDeslizante:
      case codigoPuntoFijo:
      case codigoApoyo:
        GirarPosicion(Entidad, Seno, Coseno);
        break;
      default:
        break;
    }
  }
}

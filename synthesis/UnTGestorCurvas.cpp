/*
 * Holds the two comparison slots and builds each slot's transformed copy. The copy comes from the
 * slot's curve, scale and origin and, in path mode, a rotation by the global slot angle. The
 * point-count limits decide which curves a slot accepts.
 */
#include "UnTGestorCurvas.h"

#include <algorithm>

#include "UnTGestorGlobal.h"
#include "UnTGestorTurning.h"

bool NumeroPuntosComparable(int N) {
  return N >= NumeroPuntosMinimoComparacion && N <= NumeroPuntosMaximoComparacion;
}

TGestorCurvas::TGestorCurvas() {
  for (int a = 0; a < NumeroSlotsComparacion; ++a) {
    Escala[a] = 1.0L;
    ExpresionEscala[a] = "1.0";
    Origen[a] = TVector{};
    Visible[a] = true;
  }
}

bool TGestorCurvas::SetCurva(int A, const TCurva2D& Nueva) {
  if (!NumeroPuntosComparable(Nueva.NumeroPuntos)) return false;
  Curva[A] = Nueva;
  return true;
}

int TGestorCurvas::GetNumeroPuntosMinimo() const {
  return std::min(Curva[0].NumeroPuntos, Curva[1].NumeroPuntos);
}

void TGestorCurvas::ActualizarCurvaTransformada(int A) {
  const TGestorGlobal& g = GestorGlobal();
  TTransformacionAfin& t = TransformacionCurva[A];
  t.Identidad();
  // The steps are added in the order rotate, scale, translate; in function mode the rotation is
  // left out.
  if (g.GetModo() == ModoTrayectoria) t.Rotar(Curva[A].Centroide, g.GetAngulo(A));
  t.Escalar(Escala[A]);
  t.Trasladar(Origen[A]);
  TransformarCurva(t, Curva[A], CurvaTransformada[A]);
}

void TGestorCurvas::TransformarCurva(const TTransformacionAfin& T, const TCurva2D& Curva,
                                     TCurva2D& Destino) {
  // ConCierre is set before SetPuntos so that the copy is sized with the same closing choice as
  // the source.
  Destino.ConCierre = Curva.ConCierre;
  Destino.SetPuntos(Curva.NumeroPuntos, Curva.Cerrada);
  // The loop is bounded by both sizes; parameters are copied unchanged and only the coordinates
  // are mapped.
  for (std::size_t k = 0; k < Curva.X.size() && k < Destino.X.size(); ++k) {
    const TVector p = T.Transformar(Vector(Curva.X[k], Curva.Y[k]));
    Destino.X[k] = static_cast<double>(p.X);
    Destino.Y[k] = static_cast<double>(p.Y);
    Destino.Parametros[k] = Curva.Parametros[k];
  }
  Destino.Actualizar();
}

bool TGestorCurvas::ContienePunto(const TCurva2D& Curva, TVector P) {
  const int n = Curva.NumeroPuntos;
  int w = 0;
  for (int k = 0; k < n; ++k) {
    const TVector v0 = Curva.GetPunto(k);
    const TVector v1 = Curva.GetPunto(k + 1 < n ? k + 1 : 0);
    const Real izquierda = (v1.X - v0.X) * (P.Y - v0.Y) - (P.X - v0.X) * (v1.Y - v0.Y);
    // An upward edge with P strictly left of it adds 1, and a downward edge with P strictly right
    // of it subtracts 1. The half-open Y test keeps a vertex at P's height from being counted
    // twice.
    if (v0.Y <= P.Y && P.Y < v1.Y && izquierda > 0) ++w;
    else if (v1.Y <= P.Y && P.Y < v0.Y && izquierda < 0) --w;
  }
  return w != 0;
}

TGestorCurvas& GestorCurvas() {
  static TGestorCurvas g;
  return g;
}

void ReiniciarGestoresComparacion() {
  // Each manager is replaced by a freshly constructed one, so a slot returns to scale 1,
  // expression "1.0", a zero origin and visible.
  GestorCurvas() = TGestorCurvas();
  GestorTurning() = TGestorTurning();
  GestorGlobal() = TGestorGlobal();
}

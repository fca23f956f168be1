#pragma once
// The two slots of the curve comparison, A (0) and B (1): each slot's own
// copy of its curve, its user transformation (rotation about the centroid by
// the slot angle, scale, origin) and the transformed copy the views draw and
// the current errors use. A slot owns its curve, so that editing it never
// rewrites the curve it was filled from (a synthesis target, for one). No Qt.
#include <string>

#include "UnTCurva2D.h"
#include "UnTransformacionAfin.h"
#include "UnTVector.h"
#include "UnTipos.h"

inline constexpr int NumeroSlotsComparacion = 2;
// A slot takes curves of this many points only: fewer leave the circular
// indices and the turning function without a modulus, more make the
// alignment tables grow as nA * nB and each recomputation as
// nA * nB * (nA + nB).
inline constexpr int NumeroPuntosMinimoComparacion = 2;
inline constexpr int NumeroPuntosMaximoComparacion = 1000;
inline constexpr const char* TextoCurvaFueraDeRango = "La curva debe tener entre 2 y 1000 puntos.";
bool NumeroPuntosComparable(int N);

class TGestorCurvas {
public:
  TGestorCurvas();

  // Copies Curva into slot A; false (and the slot unchanged) when its point
  // count is outside NumeroPuntosMinimoComparacion..Maximo.
  bool SetCurva(int A, const TCurva2D& Curva);
  TCurva2D& GetCurva(int A) { return Curva[A]; }
  const TCurva2D& GetCurva(int A) const { return Curva[A]; }
  const TCurva2D& GetCurvaTransformada(int A) const { return CurvaTransformada[A]; }
  // The slot transformation last built by ActualizarCurvaTransformada.
  const TTransformacionAfin& GetTransformacionCurva(int A) const { return TransformacionCurva[A]; }

  void SetEscala(int A, Real Valor) { Escala[A] = Valor; }
  Real GetEscala(int A) const { return Escala[A]; }
  void SetExpresionEscala(int A, const std::string& Valor) { ExpresionEscala[A] = Valor; }
  const std::string& GetExpresionEscala(int A) const { return ExpresionEscala[A]; }
  void SetOrigen(int A, TVector Valor) { Origen[A] = Valor; }
  TVector GetOrigen(int A) const { return Origen[A]; }
  void SetVisible(int A, bool Valor) { Visible[A] = Valor; }
  bool GetVisible(int A) const { return Visible[A]; }

  int GetNumeroPuntos(int A) const { return Curva[A].NumeroPuntos; }
  int GetNumeroPuntosMinimo() const;

  // Rebuilds the slot transformation for the comparison mode (path: rotate
  // about the untransformed centroid by the slot angle, scale, translate;
  // function: scale, translate), resizes the copy to the curve's point count
  // and closed flag, maps every point and updates the copy's perimeter,
  // centroid and bounds.
  void ActualizarCurvaTransformada(int A);
  // Maps every point of Curva into Destino (sized as Curva) and updates it.
  static void TransformarCurva(const TTransformacionAfin& T, const TCurva2D& Curva, TCurva2D& Destino);

  // Winding number of P over the polygon of the curve's n vertices, the
  // closing edge always included; inside when it is not 0.
  static bool ContienePunto(const TCurva2D& Curva, TVector P);

private:
  TCurva2D Curva[NumeroSlotsComparacion];
  TCurva2D CurvaTransformada[NumeroSlotsComparacion];
  TTransformacionAfin TransformacionCurva[NumeroSlotsComparacion];
  Real Escala[NumeroSlotsComparacion];
  std::string ExpresionEscala[NumeroSlotsComparacion];
  TVector Origen[NumeroSlotsComparacion];
  bool Visible[NumeroSlotsComparacion];
};

// The process-wide instance, created on first use.
TGestorCurvas& GestorCurvas();
// Puts every manager of the comparison back to its state at creation
// (curves, turning functions, modes, tables); tests and a new run use it.
void ReiniciarGestoresComparacion();

#include "UnCalculos.h"

#include <cmath>

#include "UnMatematicas.h"
#include "UnTrigonometria.h"

namespace {
// e(a): unit vector of angle a; n(a): e(a) turned +90 degrees.
inline TVector Unitario(Real a) {
  return VectorModuloAngulo(1, a);
}
inline TVector Normal(Real a) {
  return PerpendicularVector(Unitario(a));
}
inline TVector Restar(TVector A, TVector B) {
  return Vector(A.X - B.X, A.Y - B.Y);
}
constexpr TVector Cero{};
}  // namespace

void DistanciaAngulo(TVector A, TVector B, Real& D, Real& Phi) {
  D = DistanciaPuntos(A, B);
  Phi = AnguloVector(VectorEntrePuntos(A, B));
}

namespace {

// The joint of the regular case straight from the geometry: the unit vector
// e1 of P1 -> J is e(Phi) turned by F, whose cosine and sine come from the
// ratio ArcoCoseno takes; J = P1 + L1 e1, and e2 is the direction of J - P2.
// The angles are those of e1 and e2, so that neither Phi, F nor S is taken
// as an angle: two arc tangents instead of three and no sine or cosine. False
// where the steps of the angles are kept instead: coincident points, lengths
// that are not positive, the joint on the line P1-P2 (the two cases before
// the assembly test), and the angle at P2 within the tolerance of a right
// angle, which ArcoSeno takes as one.
bool JuntaRRR(TVector P1, TVector P2, bool Cruzado, Real L1, Real L2, bool& NoMontable,
              Real& Angulo1, Real& Angulo2, TVector& e1, TVector& e2) {
  NoMontable = false;
  const TVector d = Restar(P2, P1);
  const Real D = ModuloVector(d);
  if (!(D > 0 && L1 > 0 && L2 >= Tolerancia) || Iguales(D + L2, L1) || Iguales(D + L1, L2))
    return false;
  const Real Ec = D * D + L1 * L1 - L2 * L2;
  const Real H = 2 * D * L1;
  if (!MenorOIgual(std::fabs(Ec), H)) {
    NoMontable = true;
    return true;
  }
  Real CosF, SenF;
  RazonesArcoCoseno(Ec, H, CosF, SenF);
  if (Iguales(1, L1 * SenF / L2)) return false;
  const TVector u = MultiplicarVector(d, 1 / D);
  const TVector n = PerpendicularVector(u);
  e1 = SumarVectores(MultiplicarVector(u, CosF), MultiplicarVector(n, Cruzado ? -SenF : SenF));
  const TVector r2 = Restar(SumarVectores(P1, MultiplicarVector(e1, L1)), P2);
  const Real M2 = ModuloVector(r2);
  if (!(M2 > 0)) return false;
  e2 = MultiplicarVector(r2, 1 / M2);
  Angulo1 = NormalizarAngulo(AnguloVector(e1));
  Angulo2 = NormalizarAngulo(AnguloVector(e2));
  return true;
}

}  // namespace

bool PosicionRRR(TVector P1, TVector P2, bool Cruzado, Real L1, Real L2, Real& Angulo1,
                 Real& Angulo2) {
  TVector e1, e2;
  return PosicionRRR(P1, P2, Cruzado, L1, L2, Angulo1, Angulo2, e1, e2);
}

namespace {

// The outputs of a group that cannot be assembled, as zero bytes: zeros
// stored as extended reals would each be stored and loaded back (see
// AnularReal).
void SinMontaje(Real& Angulo1, Real& Angulo2, TVector& e1, TVector& e2) {
  AnularReal(Angulo1);
  AnularReal(Angulo2);
  AnularVector(e1);
  AnularVector(e2);
}

}  // namespace

bool PosicionRRR(TVector P1, TVector P2, bool Cruzado, Real L1, Real L2, Real& Angulo1,
                 Real& Angulo2, TVector& e1, TVector& e2) {
  // Every path below writes all four outputs, except those that answer
  // NoMontable, which leave zeros.
  bool NoMontable;
  if (JuntaRRR(P1, P2, Cruzado, L1, L2, NoMontable, Angulo1, Angulo2, e1, e2)) {
    if (NoMontable) SinMontaje(Angulo1, Angulo2, e1, e2);
    return NoMontable;
  }
  Real D, Phi;
  DistanciaAngulo(P1, P2, D, Phi);
  Real F, S;  // angle at P1 (P1->P2 to P1->J) and at P2
  if (Iguales(D + L2, L1)) {
    // J on the line P1-P2, beyond P2.
    F = 0;
    S = Pi;
  } else if (Iguales(D + L1, L2)) {
    // J on the line, beyond P1.
    F = Pi;
    S = 0;
  } else {
    const Real Ec = D * D + L1 * L1 - L2 * L2;
    const Real H = 2 * D * L1;
    if (!MenorOIgual(std::fabs(Ec), H)) {
      SinMontaje(Angulo1, Angulo2, e1, e2);
      return true;
    }
    Real CosF, SenF;
    F = ArcoCoseno(Ec, H, CosF, SenF);
    S = ArcoSeno(L1 * SenF, L2);
    if (D < L1 * CosF) S = Pi - S;  // obtuse at P2
  }
  if (!Cruzado) {
    Angulo1 = NormalizarAngulo(Phi + F);
    Angulo2 = NormalizarAngulo(Phi - S - Pi);
  } else {
    Angulo1 = NormalizarAngulo(Phi - F);
    Angulo2 = NormalizarAngulo(Phi + S - Pi);
  }
  e1 = Unitario(Angulo1);
  e2 = Unitario(Angulo2);
  return false;
}

bool CinematicaRRR(TVector P1, TVector P2, TVector V1, TVector V2, TVector A1, TVector A2, Real L1,
                   Real L2, Real Angulo1, Real Angulo2, Real& W1, Real& W2, Real& Alfa1,
                   Real& Alfa2) {
  return CinematicaRRR(P1, P2, V1, V2, A1, A2, L1, L2, Unitario(Angulo1), Unitario(Angulo2), W1, W2,
                       Alfa1, Alfa2);
}

bool CinematicaRRR(TVector P1, TVector P2, TVector V1, TVector V2, TVector A1, TVector A2, Real L1,
                   Real L2, TVector e1, TVector e2, Real& W1, Real& W2, Real& Alfa1, Real& Alfa2) {
  const TVector V = Restar(V2, V1);
  const TVector A = Restar(A2, A1);
  // sin and cos of Delta = Angulo1 - Angulo2 from the two unit vectors.
  const Real s = ProductoVectorial(e2, e1), c = ProductoEscalar(e1, e2);
  if (!Iguales(std::fabs(s), 0)) {
    W1 = -ProductoEscalar(V, e2) / (L1 * s);
    W2 = -ProductoEscalar(V, e1) / (L2 * s);
    Alfa1 = -(L1 * W1 * W1 * c + ProductoEscalar(A, e2) - L2 * W2 * W2) / (L1 * s);
    Alfa2 = -(ProductoEscalar(A, e1) + L1 * W1 * W1 - L2 * W2 * W2 * c) / (L2 * s);
    return true;
  }
  // Dead point: both links on the line P1-P2 turn at one rate.
  const Real D = DistanciaPuntos(P1, P2);
  const TVector T = PerpendicularVector(e1);
  Real W, Alfa;
  if (L1 > D || L2 > D) {
    // Folded over each other.
    if (Iguales(L1, L2)) {
      W = Alfa = 0;
    } else {
      W = ProductoEscalar(V, T) / (L1 - L2);
      Alfa = ProductoEscalar(A, T) / (L1 - L2);
    }
  } else {
    W = ProductoEscalar(V, T) / (L1 + L2);
    Alfa = ProductoEscalar(A, T) / (L1 + L2);
  }
  // The links' rates move the joint only across the line, so a relative
  // velocity along it cannot be followed. Turning as one at W, they keep P2
  // at its distance D from P1 only if P2 falls toward P1 at W^2 D; any other
  // relative acceleration along the line takes P2 out of their reach, or
  // folds the joint either way at rates of either sign.
  const TVector u = Iguales(D, 0) ? e1 : MultiplicarVector(Restar(P2, P1), 1 / D);
  if (!Iguales(ProductoEscalar(V, e1), 0) || !Iguales(ProductoEscalar(A, u) + W * W * D, 0)) {
    W1 = W2 = Alfa1 = Alfa2 = 0;
    return false;
  }
  W1 = W2 = W;
  Alfa1 = Alfa2 = Alfa;
  return true;
}

bool PosicionRRP(TVector A, TVector B, TVector E, Real L, Real AnguloGuia, bool Cruzado,
                 Real& Theta, Real& S) {
  Theta = S = 0;
  Real D, Phi;
  DistanciaAngulo(A, B, D, Phi);
  Real H = D * Seno(Phi - AnguloGuia) - E.X * Seno(E.Y - AnguloGuia);
  if (!MenorOIgual(std::fabs(H), L)) return true;
  // The assembly band lets |H| reach L + 2e-10, beyond the snapping of the
  // inverse sine: keep its ratio within [-1, 1].
  if (H > L) H = L;
  if (H < -L) H = -L;
  if (!Cruzado)
    Theta = NormalizarAngulo(ArcoSeno(H, L) + AnguloGuia);
  else
    Theta = NormalizarAngulo(AnguloGuia + Pi - ArcoSeno(H, L));
  S = E.X * Coseno(E.Y - AnguloGuia) + L * Coseno(Theta - AnguloGuia) -
      D * Coseno(Phi - AnguloGuia);
  return false;
}

bool CinematicaRRP(TVector /*A*/, TVector /*B*/, TVector VA, TVector VB, TVector AA, TVector AB,
                   Real L, Real RE, Real S, Real Theta, Real ThetaE, Real AnguloGuia, Real WGuia,
                   Real AlfaGuia, Real& W, Real& VS, Real& Alfa, Real& AS) {
  const Real Gamma = Theta - AnguloGuia;
  const Real cG = Coseno(Gamma), sG = Seno(Gamma);
  const Real cE = Coseno(ThetaE - AnguloGuia), sE = Seno(ThetaE - AnguloGuia);
  const TVector V = Restar(VB, VA);
  const TVector nG = Normal(AnguloGuia), eT = Unitario(Theta);
  // What the link's turning must give the slider's point across the guide.
  const Real Transversal = ProductoEscalar(V, nG) - RE * WGuia * cE + S * WGuia;
  const TVector Q = Restar(AB, AA);
  const bool Muerto = Iguales(cG, 0);
  if (Muerto) {
    // The link across the guide: turning against the guide at d' moves its
    // end along the guide, and across it only by L d'^2 / 2 to second order,
    // so only d' = 0 leaves one rate: the link turns with the guide and the
    // slider takes the motion along it.
    W = WGuia;
    VS = -ProductoEscalar(V, Unitario(AnguloGuia)) - WGuia * (L * sG + RE * sE);
  } else {
    W = Transversal / (L * cG);
    VS = (-ProductoEscalar(V, eT) + RE * WGuia * Seno(Theta - ThetaE) - S * WGuia * sG) / cG;
  }
  // What the link's angular acceleration must give across the guide.
  const Real TransversalAceleracion = ProductoEscalar(Q, nG) + L * W * W * sG + 2 * VS * WGuia +
                                      S * AlfaGuia - RE * AlfaGuia * cE + RE * WGuia * WGuia * sE;
  if (Muerto) {
    // A motion across the guide cannot be followed; nor can an acceleration
    // across it beyond what the link turning with the guide gives: the link
    // would leave tilting either way (at rates against the guide of either
    // sign), or not at all. Else it keeps its attitude to the guide.
    if (!Iguales(Transversal, 0) || !Iguales(TransversalAceleracion, 0)) {
      W = VS = Alfa = AS = 0;
      return false;
    }
    Alfa = AlfaGuia;
    AS = -ProductoEscalar(Q, Unitario(AnguloGuia)) - AlfaGuia * (L * sG + RE * sE) +
         WGuia * WGuia * (S - RE * cE);
    return true;
  }
  Alfa = TransversalAceleracion / (L * cG);
  AS = -(ProductoEscalar(Q, eT) + L * W * W + (2 * VS * WGuia + S * AlfaGuia) * sG -
         S * WGuia * WGuia * cG - RE * AlfaGuia * Seno(Theta - ThetaE) +
         RE * WGuia * WGuia * Coseno(Theta - ThetaE)) /
       cG;
  return true;
}

bool PosicionRPR(TVector A, TVector B, Real& Theta, Real E1, Real Beta1, Real LongitudGuia, Real E2,
                 Real Beta2, Real& S) {
  Theta = S = 0;
  Real D, Phi;
  DistanciaAngulo(A, B, D, Phi);
  const Real H = E1 * Seno(Beta1) - E2 * Seno(Beta2);
  if (D < std::fabs(H)) return true;
  const Real Psi = ArcoSeno(H, D);
  Theta = NormalizarAngulo(Phi - Psi);
  S = D * Coseno(Psi) - E1 * Coseno(Beta1) + E2 * Coseno(Beta2);
  return S < 0 || S > LongitudGuia;
}

bool CinematicaRPR(TVector /*A*/, TVector /*B*/, TVector VA, TVector VB, TVector AA, TVector AB,
                   Real E1, Real Beta1, Real E2, Real Beta2, Real S, Real Theta, Real& W, Real& VS,
                   Real& Alfa, Real& AS) {
  const Real Dn = E1 * Coseno(Beta1) + S - E2 * Coseno(Beta2);
  const Real K = E1 * Seno(Beta1) - E2 * Seno(Beta2);
  const TVector V = Restar(VB, VA);
  const TVector nT = Normal(Theta);
  const TVector Q = Restar(AB, AA);
  if (Iguales(Dn, 0)) {
    // B - A across the guide, B at its least distance K from A: the guide's
    // turning moves B along the guide only, so a motion across it cannot be
    // followed. To second order the loop across the guide reads
    // K W^2 + 2 (V.e) W - Q.n = 0, and the slider leaves at V.e + K W: two
    // rates of either sign, or none, unless the root is double, B going
    // round A at the distance K; the slider then stays where it is. With B
    // on A (K = 0) the guide's direction is not the motion's: rest only.
    const TVector eT = Unitario(Theta);
    const Real Vg = ProductoEscalar(V, eT), Qg = ProductoEscalar(Q, eT);
    const Real Qn = ProductoEscalar(Q, nT);
    const bool SobreA = Iguales(K, 0);
    const bool RaizDoble =
        SobreA ? Iguales(Vg, 0) && Iguales(Qg, 0) && Iguales(Qn, 0) : Iguales(Vg * Vg + K * Qn, 0);
    if (!Iguales(ProductoEscalar(V, nT), 0) || !RaizDoble) {
      W = VS = Alfa = AS = 0;
      return false;
    }
    W = SobreA ? 0 : -Vg / K;
    Alfa = SobreA ? 0 : -Qg / K;
    VS = AS = 0;
    return true;
  }
  // From A to B.
  const TVector R =
      Restar(SumarVectores(VectorModuloAngulo(S, Theta), VectorModuloAngulo(E1, Theta + Beta1)),
             VectorModuloAngulo(E2, Theta + Beta2));
  W = ProductoEscalar(V, nT) / Dn;
  VS = ProductoEscalar(V, R) / Dn;
  Alfa = (ProductoEscalar(Q, nT) - 2 * VS * W + W * W * K) / Dn;
  AS = (ProductoEscalar(Q, R) +
        W * W *
            (E1 * E1 + S * S + E2 * E2 + 2 * S * E1 * Coseno(Beta1) -
             2 * E1 * E2 * Coseno(Beta1 - Beta2) - 2 * S * E2 * Coseno(Beta2)) -
        2 * VS * W * K) /
       Dn;
  return true;
}

// Link 1: F1 + FJ1 = B1 and r1xF1 + rJ1xFJ1 = M1 give (J - P1)xFJ1 = M1 - r1xB1.
// Link 2: F2 - FJ1 = B2 - Qj and r2xF2 - rJ2xFJ1 = M2 - rJ2xQj give
// (J - P2)xFJ1 = r2x(B2 - Qj) + rJ2xQj - M2. Two equations in FJ1.
void FuerzasRRR(TVector P1, TVector P2, TVector J, TVector G1, TVector B1, Real M1, TVector G2,
                TVector B2, Real M2, TVector Qj, TVector& F1, TVector& FJ1, TVector& FJ2,
                TVector& F2) {
  const TVector a = Restar(J, P1), b = Restar(J, P2);
  const Real Det = ProductoVectorial(a, b);
  if (Iguales(Det, 0)) {
    F1 = FJ1 = F2 = Cero;
    FJ2 = Qj;
    return;
  }
  const TVector r1 = Restar(P1, G1), r2 = Restar(P2, G2), rJ2 = Restar(J, G2);
  const TVector W2 = Restar(B2, Qj);
  const Real c1 = M1 - ProductoVectorial(r1, B1);
  const Real c2 = ProductoVectorial(r2, W2) + ProductoVectorial(rJ2, Qj) - M2;
  // a.X*F.Y - a.Y*F.X = c1, b.X*F.Y - b.Y*F.X = c2.
  const TVector F = Vector((b.X * c1 - a.X * c2) / Det, (b.Y * c1 - a.Y * c2) / Det);
  AsignarVector(FJ1, F);
  AsignarVector(F1, Restar(B1, F));
  AsignarVector(F2, SumarVectores(W2, F));
  AsignarVector(FJ2, Restar(Qj, F));
}

// Link 1 as in FuerzasRRR: (J - P1)xFJ1 = M1 - r1xB1. Link 2's forces:
// FJ1 = Nr*Nrm - (B2 - Qj), which leaves one equation in Nr.
void FuerzasRRP(TVector P1, TVector J, TVector G1, TVector B1, Real M1, TVector O2, Real Theta2,
                TVector G2, TVector B2, Real M2, TVector Qj, TVector& F1, TVector& FJ1,
                TVector& FJ2, TVector& N, TVector& D) {
  F1 = FJ1 = N = D = Cero;
  FJ2 = Qj;
  const TVector Nrm = Normal(Theta2);
  const TVector a = Restar(J, P1);
  const Real Det = ProductoVectorial(a, Nrm);
  if (Iguales(Det, 0)) return;
  const TVector r1 = Restar(P1, G1);
  const TVector W2 = Restar(B2, Qj);
  const Real c1 = M1 - ProductoVectorial(r1, B1);
  const Real Nr = (c1 + ProductoVectorial(a, W2)) / Det;
  FJ1 = Restar(MultiplicarVector(Nrm, Nr), W2);
  F1 = Restar(B1, FJ1);
  FJ2 = Restar(Qj, FJ1);
  N = MultiplicarVector(Nrm, Nr);
  if (Iguales(Nr, 0)) return;
  // Link 2's moments about G2 place the reaction along the guide.
  const Real T = (M2 - ProductoVectorial(Restar(J, G2), FJ2)) / Nr;
  D = MultiplicarVector(Unitario(Theta2), T - ProductoVectorial(Restar(O2, G2), Nrm));
}

// F1 = B1 + Nr*Nrm, F2 = B2 - Nr*Nrm. The two moment equations, added, give
// Nr*(P1 - P2)xNrm = (M1 - r1xB1) + (M2 - r2xB2); link 1's alone then gives Mt.
void FuerzasRPR(TVector P1, TVector P2, TVector G1, TVector B1, Real M1, TVector O2, Real Theta2,
                TVector G2, TVector B2, Real M2, TVector& F1, TVector& F2, TVector& N, TVector& D) {
  F1 = F2 = N = D = Cero;
  const TVector Nrm = Normal(Theta2);
  const Real Det = ProductoVectorial(Restar(P1, P2), Nrm);
  if (Iguales(Det, 0)) return;
  const TVector r1 = Restar(P1, G1), r2 = Restar(P2, G2);
  const Real c1 = M1 - ProductoVectorial(r1, B1);
  const Real c2 = M2 - ProductoVectorial(r2, B2);
  const Real Nr = (c1 + c2) / Det;
  const Real Mt = Nr * ProductoVectorial(Restar(P1, O2), Nrm) - c1;
  N = MultiplicarVector(Nrm, Nr);
  F1 = SumarVectores(B1, N);
  F2 = Restar(B2, N);
  if (Iguales(Nr, 0)) return;
  D = MultiplicarVector(Unitario(Theta2), Mt / Nr);
}

void ProductoAdjunta(int Orden, const TMatrizAdjunta& Adjunta, const TTerminos& Terminos,
                     Real Determinante, TTerminos& Solucion) {
  const bool Singular = Iguales(Determinante, 0);
  for (int i = 0; i < Orden && i < 6; ++i) {
    const auto fi = static_cast<std::size_t>(i);
    if (Singular) {
      Solucion[fi] = 0;
      continue;
    }
    Real Suma = 0;
    for (int j = 0; j < Orden && j < 6; ++j)
      Suma += Adjunta[fi][static_cast<std::size_t>(j)] * Terminos[static_cast<std::size_t>(j)];
    Solucion[fi] = Suma / Determinante;
  }
}

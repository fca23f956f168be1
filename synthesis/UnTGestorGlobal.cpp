/*
 * Holds the comparison state between slot 0 (curve A) and slot 1 (curve B) and computes how far B
 * is from A under each view. CalcularErroresActuales measures the current pairing on the
 * transformed curves and stores one error sum and rotation per view. CalcularTablasErrores tries
 * every start-vertex pair on the untransformed curves, filling flat row-major matrices and
 * tracking the best pairings; DimensionarMatrices must run first, which it does itself. The
 * Transformacion methods map B onto A, and the Texto methods build CR LF text that the Guardar
 * methods hand to GuardarFicheroAtomico. Curves and turning functions come from the GestorCurvas
 * and GestorTurning singletons, and GestorTurning reads start vertices and angles back from
 * GestorGlobal.
 */
#include "UnTGestorGlobal.h"

#include <algorithm>
#include <cmath>

#include "UnAuxiliar.h"
#include "UnMatematicas.h"
#include "UnTGestorTurning.h"

namespace {

// Slot angles (Angulo) are kept in degrees, while AnguloVector and the optimal rotations give
// radians, so this factor converts between them.
constexpr Real GradosPorRadian = 180 / Pi;

// Euclidean length of the error vector (X, Y); for example, (3, 4) gives 5.
Real Modulo(Real X, Real Y) { return std::sqrt(X * X + Y * Y); }

// Y must have at least X.size() entries; every caller passes the X and Y of one view, which
// Dimensionar sizes together.
Real SumaModulos(const std::vector<Real>& X, const std::vector<Real>& Y) {
  Real s = 0;
  for (std::size_t k = 0; k < X.size(); ++k) s += Modulo(X[k], Y[k]);
  return s;
}

std::string Texto(Real Valor) { return RealATexto(MaxInt, Valor); }

// Values are separated by single blanks and the line ends with CR LF, so two values a and b give
// "a b\r\n".
void AgregarLinea(std::string& Salida, std::initializer_list<Real> Valores) {
  bool primero = true;
  for (Real v : Valores) {
    if (!primero) Salida += ' ';
    Salida += Texto(v);
    primero = false;
  }
  Salida += "\r\n";
}

// Keeps the sign of X: 1.25 gives 0.25 and -1.25 gives -0.25.
Real ParteFraccionaria(Real X) { return X - std::trunc(X); }

// The file name with Sufijo inserted before its extension (the extension of
// the last path component only).
std::string InsertarSufijo(const std::string& Fichero, const std::string& Sufijo) {
  // Only '/' counts as a separator, so "a/b.txt" with " e1" becomes "a/b e1.txt", and "d.v/curva"
  // becomes "d.v/curva e1" because its dot lies in a directory name.
  const std::size_t barra = Fichero.find_last_of('/');
  const std::size_t punto = Fichero.find_last_of('.');
  if (punto == std::string::npos || (barra != std::string::npos && punto < barra))
    return Fichero + Sufijo;
  return Fichero.substr(0, punto) + Sufijo + Fichero.substr(punto);
}

}  // namespace

// resize keeps the values already at the front and zero-fills any new tail.
void TVectoresError::Dimensionar(std::size_t N) {
  for (int v = 0; v < NumeroVistasVertices; ++v) {
    X[v].resize(N);
    Y[v].resize(N);
  }
}

// These are plain arrays with no member initialisers, so they start out zeroed here.
TGestorGlobal::TGestorGlobal() {
  for (int a = 0; a < NumeroSlotsComparacion; ++a) {
    Angulo[a] = 0;
    VerticeInicio[a] = 0;
  }
  for (int v = 0; v < NumeroVistasComparacion; ++v) {
    Mejor[v] = 0;
    Rotacion[v] = 0;
    Error[v] = 0;
  }
}

int TGestorGlobal::GetLongitudFila(int Matriz) const {
  // The five matrices before matrizTurning are indexed by alignment counts and the rest by point
  // counts, so the two groups can have different row lengths.
  return Matriz < matrizTurning ? FilaAlineaciones : FilaTurning;
}

void TGestorGlobal::SetValorMatriz(int Matriz, int I, int J, Real Valor) {
  const int fila = GetLongitudFila(Matriz);
  // Row-major index: with a row length of 4, I = 2 and J = 1 give k = 9. The J < fila test stops a
  // large J from spilling into the next row. Writes out of range are dropped without notice.
  const std::size_t k = static_cast<std::size_t>(I) * static_cast<std::size_t>(fila) + static_cast<std::size_t>(J);
  if (I >= 0 && J >= 0 && J < fila && k < Matrices[Matriz].size()) Matrices[Matriz][k] = Valor;
}

Real TGestorGlobal::GetValorMatriz(int Matriz, int I, int J) const {
  const int fila = GetLongitudFila(Matriz);
  const std::size_t k = static_cast<std::size_t>(I) * static_cast<std::size_t>(fila) + static_cast<std::size_t>(J);
  // Out-of-range reads give 0, which the best-pairing comparisons also meet while a matrix is
  // still empty.
  if (I < 0 || J < 0 || J >= fila || k >= Matrices[Matriz].size()) return 0;
  return Matrices[Matriz][k];
}

bool TGestorGlobal::EsCerrada(int A) const { return GestorCurvas().GetCurva(A).Cerrada; }

int TGestorGlobal::GetNumeroAlineaciones(int A) const {
  const TCurva2D& c = GestorCurvas().GetCurva(A);
  // A closed curve can be started at any of its points; an open one only at its first, which gives
  // one alignment.
  return c.Cerrada ? c.NumeroPuntos : 1;
}

int TGestorGlobal::GetVerticeInicio(int A) const {
  // The stored start vertex is wrapped through IndiceVertice, so any integer value is accepted;
  // open curves always start at 0.
  return EsCerrada(A) ? GestorTurning().IndiceVertice(A, VerticeInicio[A]) : 0;
}

void TGestorGlobal::CargarCurva(int A, const std::string& Fichero) {
  // The curve is read into a copy, so a read that throws or a SetCurva that refuses leaves the
  // slot's curve untouched, and Nombre changes only after both succeed.
  TCurva2D c = GestorCurvas().GetCurva(A);
  if (Modo == ModoFuncion)
    LeerFicheroFuncion(Fichero, c);
  else
    LeerFicheroTrayectoria(Fichero, c);
  if (!GestorCurvas().SetCurva(A, c)) throw EErrorFicheroCurva(TextoCurvaFueraDeRango);
  Nombre[A] = Fichero;
}

void TGestorGlobal::ReiniciarCurva(int A) {
  VerticeInicio[A] = 0;
  Angulo[A] = 0;
  GestorCurvas().SetEscala(A, 1.0L);
  GestorCurvas().SetOrigen(A, TVector{});
}

void TGestorGlobal::DimensionarVectores() {
  // A negative minimum point count is treated as 0.
  Vectores.Dimensionar(static_cast<std::size_t>(std::max(GestorCurvas().GetNumeroPuntosMinimo(), 0)));
}

void TGestorGlobal::DimensionarMatrices() {
  const TGestorCurvas& c = GestorCurvas();
  // For example, if A is closed with 5 points and B is open with 7, the alignment matrices are 5 ×
  // 1 and the turning ones are 5 × 7.
  const std::size_t na = static_cast<std::size_t>(GetNumeroAlineaciones(0));
  const std::size_t nb = static_cast<std::size_t>(GetNumeroAlineaciones(1));
  const std::size_t la = static_cast<std::size_t>(std::max(c.GetNumeroPuntos(0), 0));
  const std::size_t lb = static_cast<std::size_t>(std::max(c.GetNumeroPuntos(1), 0));
  // These row lengths must match the sizes assigned below, because every later Get/SetValorMatriz
  // derives its flat index from them.
  FilaAlineaciones = static_cast<int>(nb);
  FilaTurning = static_cast<int>(lb);
  for (int m = 0; m < NumeroMatricesComparacion; ++m)
    Matrices[m].assign(m < matrizTurning ? na * nb : la * lb, 0);
}

// Salida must already be sized. Each view gets its own X and Y pair, and only the optimal view
// also returns a rotation.
void TGestorGlobal::CalcularVectores(const TCurva2D& CurvaA, int IA, const TCurva2D& CurvaB, int IB,
                                     TVectoresError& Salida) {
  ErrorAbsoluto(CurvaA, IA, CurvaB, IB, Salida.X[vistaAbsoluto], Salida.Y[vistaAbsoluto]);
  ErrorRelativoCentroide(CurvaA, IA, CurvaB, IB, Salida.X[vistaRelCentroide], Salida.Y[vistaRelCentroide]);
  ErrorRelativoLocal(CurvaA, IA, CurvaB, IB, Salida.X[vistaRelRotacionLocal], Salida.Y[vistaRelRotacionLocal]);
  Salida.RotacionOptima = ErrorRelativoOptimo(CurvaA, IA, CurvaB, IB, Salida.X[vistaRelRotacionOptima],
                                              Salida.Y[vistaRelRotacionOptima]);
}

void TGestorGlobal::CalcularErroresActuales() {
  TGestorTurning& t = GestorTurning();
  const TGestorCurvas& c = GestorCurvas();
  // The records are cleared first, so when turning is not comparable GetIntervalos stays empty and
  // HayIntervalos stays false.
  Intervalos.clear();
  ConIntervalos = false;
  if (t.TurningComparable()) {
    // The current functions are rebuilt from each slot's start vertex, angle and arc offset; after
    // CalcularTablasErrores they would otherwise still hold that pass's last pair.
    t.ActualizarTurningActual(0);
    t.ActualizarTurningActual(1);
    const Real m = t.GetDiferenciaMedia();
    // h is the centred integral. The current error keeps h itself, while the table stores sqrt(h).
    const Real h = IntegralDiferenciaCentrada(t.GetTurningActual(0), t.GetAnguloMedio(0), t.GetTurningActual(1),
                                              t.GetAnguloMedio(1));
    // The plain integral gives the interval records.
    IntegralDiferenciaCuadrada(t.GetTurningActual(0), t.GetTurningActual(1));
    const std::vector<TIntervaloTurning>& registros = IntervalosTurning();
    Intervalos.assign(registros.begin(), registros.end());
    ConIntervalos = !Intervalos.empty();
    t.SetErrorTurning(h);
    Error[vistaTurning] = h;
    Rotacion[vistaTurning] = m;
  } else {
    Error[vistaTurning] = 0;
    Rotacion[vistaTurning] = 0;
  }
  // The vectors are resized on every call because the minimum point count can change between
  // calls.
  Vectores.Dimensionar(static_cast<std::size_t>(std::max(c.GetNumeroPuntosMinimo(), 0)));
  CalcularVectores(c.GetCurvaTransformada(0), GetVerticeInicio(0), c.GetCurvaTransformada(1),
                   GetVerticeInicio(1), Vectores);
  for (int v = 0; v < NumeroVistasVertices; ++v) {
    // A vertex view's error is the sum of the lengths of its error vectors; only the optimal view
    // carries a non-zero rotation.
    Error[v] = SumaModulos(Vectores.X[v], Vectores.Y[v]);
    Rotacion[v] = 0;
  }
  Rotacion[vistaRelRotacionOptima] = Vectores.RotacionOptima;
}

// When turning is comparable both curves are closed, so na and nb equal the point counts and the
// alignment loop covers the la × lb turning matrices exactly. The pass leaves GestorTurning's
// current functions at the last pair.
void TGestorGlobal::CalcularTablasErrores() {
  TGestorTurning& t = GestorTurning();
  const TGestorCurvas& c = GestorCurvas();
  DimensionarMatrices();
  // Best pairings restart at 0 (and at (0, 0) for turning) because each search compares against
  // the currently stored best entry.
  for (int v = 0; v < NumeroVistasComparacion; ++v) Mejor[v] = 0;
  MejorTurning = TParVertices{};
  const int na = GetNumeroAlineaciones(0), nb = GetNumeroAlineaciones(1);
  const bool turning = t.TurningComparable();
  VectoresTabla.Dimensionar(static_cast<std::size_t>(std::max(c.GetNumeroPuntosMinimo(), 0)));
  for (int i = 0; i < na; ++i) {
    if (turning) t.ReiniciarTurningActual(0, i);
    for (int j = 0; j < nb; ++j) {
      if (turning) {
        t.ReiniciarTurningActual(1, j);
        // h = D - m^2, integrated about the mean difference.
        const Real m = t.GetDiferenciaMedia();
        const Real h = IntegralDiferenciaCentrada(t.GetTurningActual(0), t.GetAnguloMedio(0),
                                                  t.GetTurningActual(1), t.GetAnguloMedio(1));
        SetValorMatriz(matrizDiferenciaMedia, i, j, m);
        // D is recovered from h and m: with m = 0.5 and h = 0.75, D = 1 and the turning entry is
        // sqrt(0.75) ≈ 0.866.
        SetValorMatriz(matrizIntegralTurning, i, j, h + m * m);
        // An h that is zero or negative is stored as 0 rather than passed to sqrt.
        SetValorMatriz(matrizTurning, i, j, h > 0 ? std::sqrt(h) : 0);
      }
      CalcularVectores(c.GetCurva(0), i, c.GetCurva(1), j, VectoresTabla);
      for (int v = 0; v < NumeroVistasVertices; ++v)
        SetValorMatriz(v, i, j, SumaModulos(VectoresTabla.X[v], VectoresTabla.Y[v]));
      SetValorMatriz(matrizRotacionOptima, i, j, VectoresTabla.RotacionOptima);
      // Best pairings of the vertex views are searched only along row 0, that is, for B's start
      // vertex with A starting at vertex 0; the strict < keeps the earliest j on ties.
      if (i == 0)
        for (int v = 0; v < NumeroVistasVertices; ++v)
          if (GetValorMatriz(v, 0, j) < GetValorMatriz(v, 0, Mejor[v])) Mejor[v] = j;
      // Without turning, every turning entry stays 0, so MejorTurning stays (0, 0).
      if (GetValorMatriz(matrizTurning, i, j) < GetValorMatriz(matrizTurning, MejorTurning.A, MejorTurning.B))
        MejorTurning = TParVertices{i, j};
    }
  }
}

TTransformacionAfin TGestorGlobal::TransformacionCentroide() const {
  const TGestorCurvas& c = GestorCurvas();
  // B's own centroid is turned by slot 1's angle (degrees), moved to the origin, scaled by B's
  // scale and then placed on A's transformed centroid.
  const TVector cb = c.GetCurva(1).Centroide;
  TTransformacionAfin t;
  t.Rotar(cb, Angulo[1]);
  t.Trasladar(-cb.X, -cb.Y);
  t.Escalar(c.GetEscala(1));
  t.Trasladar(c.GetCurvaTransformada(0).Centroide);
  return t;
}

TTransformacionAfin TGestorGlobal::TransformacionLocal(int I, int J) const {
  const TGestorCurvas& c = GestorCurvas();
  const TCurva2D& a = c.GetCurvaTransformada(0);
  const TCurva2D& b = c.GetCurva(1);
  const int ia = a.IndiceCircular(I - 1), jb = b.IndiceCircular(J - 1);
  // An open curve at its first vertex has no incoming segment, so for such a pair the outgoing
  // segments of both curves are compared instead of the incoming ones.
  const bool siguiente = (!a.Cerrada && I == 1) || (!b.Cerrada && J == 1);
  const TVector sa = siguiente ? a.GetSegmento(ia, a.IndiceCircular(I)) : a.GetSegmento(a.IndiceCircular(I - 2), ia);
  const TVector sb = siguiente ? b.GetSegmento(jb, b.IndiceCircular(J)) : b.GetSegmento(b.IndiceCircular(J - 2), jb);
  const TVector pb = b.GetPunto(jb);
  TTransformacionAfin t;
  // The rotation is the angle between A's segment and B's, in radians, converted to degrees; it
  // turns B about its matched point pb, which is then moved onto A's matched point.
  t.Rotar(pb, (AnguloVector(sa) - AnguloVector(sb)) * GradosPorRadian);
  t.Trasladar(-pb.X, -pb.Y);
  t.Escalar(c.GetEscala(1));
  t.Trasladar(a.GetPunto(ia));
  return t;
}

TTransformacionAfin TGestorGlobal::TransformacionOptima(int IA, int IB) const {
  const TGestorCurvas& c = GestorCurvas();
  const TVector cb = c.GetCurva(1).Centroide;
  TTransformacionAfin t;
  // The optimal rotation for the pairing (radians, converted) is added to slot 0's angle, and the
  // centroid steps of TransformacionCentroide follow.
  t.Rotar(cb, Angulo[0] + RotacionOptima(c.GetCurva(0), IA, c.GetCurva(1), IB) * GradosPorRadian);
  t.Trasladar(-cb.X, -cb.Y);
  t.Escalar(c.GetEscala(1));
  t.Trasladar(c.GetCurvaTransformada(0).Centroide);
  return t;
}

std::string TGestorGlobal::TextoCurva(const TCurva2D& Curva, int Inicio) {
  std::string s;
  std::string primera;
  for (int k = 0; k < Curva.NumeroPuntos; ++k) {
    const TVector p = Curva.GetPunto(Curva.IndiceCircular(Inicio + k));
    const std::size_t antes = s.size();
    AgregarLinea(s, {p.X, p.Y});
    // The first line is kept so that a closed curve can repeat it at the end; for example, a
    // closed 3-point curve produces 4 lines, ending where it began.
    if (k == 0) primera = s.substr(antes);
  }
  if (Curva.Cerrada) s += primera;
  return s;
}

std::string TGestorGlobal::TextoTurning(int A) const {
  const TTablaTurning& t = GestorTurning().GetTurningActual(A);
  std::string s;
  for (const TEstructuraTurning& e : t) AgregarLinea(s, {e.Abscisa, NormalizarAngulo(e.Angulo) * GradosPorRadian});
  if (EsCerrada(A) && !t.empty())
    AgregarLinea(s, {t[0].Abscisa + 1, NormalizarAngulo(t[0].Angulo + DosPi) * GradosPorRadian});
  return s;
}

std::string TGestorGlobal::TextoErroresActuales(int Vista) const {
  std::string s;
  if (Vista == vistaTurning) {
    // Each record becomes one line: start, both values, difference and contribution.
    for (const TIntervaloTurning& r : Intervalos)
      AgregarLinea(s, {r.Inicio, r.Valor1, r.Valor2, r.Diferencia, r.Contribucion});
    return s;
  }
  if (Vista < 0 || Vista >= NumeroVistasVertices) return s;
  for (std::size_t k = 0; k < Vectores.X[Vista].size(); ++k) AgregarLinea(s, {Vectores.X[Vista][k], Vectores.Y[Vista][k]});
  return s;
}

std::string TGestorGlobal::TextoTablaErrores(int Vista) const {
  std::string s;
  if (Vista == vistaTurning) {
    const TGestorTurning& t = GestorTurning();
    const TGestorCurvas& c = GestorCurvas();
    const Real perimetro = c.GetCurva(1).Perimetro;
    const auto abscisa = [&t](int A, int K) {
      const TTablaTurning& tabla = t.GetTurning(A);
      return K < static_cast<int>(tabla.size()) ? tabla[static_cast<std::size_t>(K)].Abscisa : Real(0);
    };
    // The line's columns are I, J, both abscissae, the shift f, the square of the stored distance,
    // the distance itself, the mean difference m and the distance times B's perimeter.
    const auto linea = [&](Real I, Real J, Real sA, Real sB, Real f, int i, int j) {
      const Real d = GetValorMatriz(matrizTurning, i, j);
      AgregarLinea(s, {I, J, sA, sB, f, d * d, d, GetValorMatriz(matrizDiferenciaMedia, i, j), d * perimetro});
    };
    const int la = c.GetNumeroPuntos(0), lb = c.GetNumeroPuntos(1);
    for (int i = 0; i < la; ++i)
      for (int j = 0; j < lb; ++j) {
        const Real sA = abscisa(0, i), sB = abscisa(1, j);
        // Indices are written 1-based. The shift is the fractional part of sA - sB + 1; for
        // example, sA = 0.25 and sB = 0.75 give 0.5.
        linea(i + 1, j + 1, sA, sB, ParteFraccionaria(sA - sB + 1), i, j);
      }
    // A last line repeats the (0, 0) entry at indices 1, 1 with abscissae 0 and shift 1.
    linea(1, 1, 0, 0, 1, 0, 0);
    return s;
  }
  if (Vista < 0 || Vista >= NumeroVistasVertices) return s;
  const int na = GetNumeroAlineaciones(0), nb = GetNumeroAlineaciones(1);
  for (int i = 0; i < na; ++i)
    for (int j = 0; j < nb; ++j) {
      const Real valor = GetValorMatriz(Vista, i, j);
      // The vertex-view tables write 0-based indices; the optimal view also writes its rotation in
      // radians before the error.
      if (Vista == vistaRelRotacionOptima)
        AgregarLinea(s, {Real(i), Real(j), GetValorMatriz(matrizRotacionOptima, i, j), valor});
      else
        AgregarLinea(s, {Real(i), Real(j), valor});
    }
  return s;
}

TResultadoGuardado TGestorGlobal::GuardarCurva(const std::string& Fichero, const TCurva2D& Curva, int Inicio) {
  return GuardarFicheroAtomico(Fichero, TextoCurva(Curva, Inicio));
}

TResultadoGuardado TGestorGlobal::GuardarTurning(const std::string& Fichero, int A) const {
  return GuardarFicheroAtomico(Fichero, TextoTurning(A));
}

TResultadoGuardado TGestorGlobal::GuardarCurvaVista(const std::string& Fichero, int A, int Vista) const {
  const TGestorCurvas& c = GestorCurvas();
  if (Vista == vistaTurning) return GuardarTurning(Fichero, A);
  // Slot A has no mapping: its own transformed curve in every vertex view.
  if (Vista == vistaAbsoluto || A == 0) return GuardarCurva(Fichero, c.GetCurvaTransformada(A), GetVerticeInicio(A));
  const TCurva2D& b = c.GetCurva(1);
  TCurva2D mapeada;
  if (Vista == vistaRelRotacionLocal) {
    // k starts at 1 unless both curves are closed. For an open curve the first index passed is
    // then 1, which TransformacionLocal reads as vertex 0.
    const int k0 = EsCerrada(0) && EsCerrada(1) ? 0 : 1;
    const TGestorTurning& t = GestorTurning();
    TResultadoGuardado resultado{true, 0, {}};
    for (int k = k0; k < c.GetNumeroPuntosMinimo(); ++k) {
      TGestorCurvas::TransformarCurva(
          TransformacionLocal(t.IndiceVertice(0, GetVerticeInicio(0) + k), t.IndiceVertice(1, GetVerticeInicio(1) + k)),
          b, mapeada);
      TResultadoGuardado r =
          GuardarCurva(InsertarSufijo(Fichero, " e" + std::to_string(k + 1)), mapeada, GetVerticeInicio(1));
      // Every file is still written after a failure, but only the first failure is kept as the
      // result.
      if (!r && resultado) resultado = std::move(r);
    }
    return resultado;
  }
  const TTransformacionAfin m =
      Vista == vistaRelCentroide ? TransformacionCentroide() : TransformacionOptima(GetVerticeInicio(0), GetVerticeInicio(1));
  TGestorCurvas::TransformarCurva(m, b, mapeada);
  return GuardarCurva(Fichero, mapeada, GetVerticeInicio(1));
}

TResultadoGuardado TGestorGlobal::GuardarErroresActuales(const std::string& Fichero, int Vista) const {
  return GuardarFicheroAtomico(Fichero, TextoErroresActuales(Vista));
}

TResultadoGuardado TGestorGlobal::GuardarTablaErrores(const std::string& Fichero, int Vista) const {
  return GuardarFicheroAtomico(Fichero, TextoTablaErrores(Vista));
}

TGestorGlobal& GestorGlobal() {
  // The instance is constructed on the first call and shared by every later caller.
  static TGestorGlobal g;
  return g;
}

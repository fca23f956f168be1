/*
 * Runs the comparison window's computations over the two curve slots held by the global managers
 * (GestorCurvas, GestorGlobal, GestorTurning). Each setter first changes state in a manager. If it
 * touched a curve's geometry it then updates that curve and its turning functions, and it ends in
 * RecalcularErrores. The alignment tables are cached by storing a fingerprint of each
 * untransformed curve (Huella) together with the turning generation. TablasAlDia compares that
 * fingerprint with the managers' current state to decide whether CalcularTablasErrores must run
 * again. Within one recomputation the error vectors are dimensioned first, then the tables are
 * built, then the current errors are computed.
 */
#include "UnComparacionCurvas.h"

#include "UnAuxiliar.h"
#include "UnMatematicas.h"
#include "UnTGestorCurvas.h"
#include "UnTGestorTurning.h"

namespace {

// Angles read from the managers are in radians, while SetAngulo and the label work in degrees;
// this factor converts between them.
constexpr Real GradosPorRadian = 180 / Pi;
constexpr int DecimalesEtiqueta = -15;

// Uses exact equality on the coordinate vectors, so any moved point, even by rounding, counts as a
// changed curve and the tables get rebuilt.
bool MismaCurva(const TCurva2D& C, const std::vector<double>& X, const std::vector<double>& Y, int N,
                bool Cerrada, std::uint8_t ConCierre) {
  return C.NumeroPuntos == N && C.Cerrada == Cerrada && C.ConCierre == ConCierre && C.X == X && C.Y == Y;
}

}  // namespace

const char* NombreVistaComparacion(int Vista) {
  static const char* const Nombres[NumeroVistasComparacion] = {"Absoluto", "Rel. Centroide", "Rel. Rotación Local",
                                                               "Rel. Rotación Óptima", "Turning"};
  return Vista >= 0 && Vista < NumeroVistasComparacion ? Nombres[Vista] : "";
}

// The curve's own update runs first because the transformed copy is derived from it.
void TComparacionCurvas::ActualizarCurva(int A) {
  GestorCurvas().GetCurva(A).Actualizar();
  GestorCurvas().ActualizarCurvaTransformada(A);
}

void TComparacionCurvas::CalcularTurning(int A) { GestorTurning().CalcularTurning(A); }

void TComparacionCurvas::ActualizarTurning() {
  for (int a = 0; a < NumeroSlotsComparacion; ++a) {
    GestorGlobal().ReiniciarCurva(a);
    ActualizarCurva(a);
    CalcularTurning(a);
  }
}

// Leaves point 0 as SetPuntos set it.
TCurva2D TComparacionCurvas::CurvaPorDefecto() {
  TCurva2D c;
  c.SetPuntos(3, false);
  c.SetPunto(1, Vector(10, 0));
  c.SetPunto(2, Vector(0, 10));
  c.Parametros = {0, 1, 2};
  c.Actualizar();
  return c;
}

void TComparacionCurvas::CurvasPorDefecto() {
  GestorGlobal().SetModo(ModoTrayectoria);
  for (int a = 0; a < NumeroSlotsComparacion; ++a) {
    GestorCurvas().SetCurva(a, CurvaPorDefecto());
    GestorCurvas().SetExpresionEscala(a, "20.0");
  }
  GestorGlobal().DimensionarVectores();
  ActualizarTurning();
  RecalcularErrores();
}

// The transformation is not part of the fingerprint, so angle, origin and scale edits reuse the
// tables. A new turning generation or any change in points, point count or closing flags forces a
// rebuild.
bool TComparacionCurvas::TablasAlDia() const {
  if (!Valida || GeneracionTurning != GestorTurning().GetGeneracion()) return false;
  for (int a = 0; a < NumeroSlotsComparacion; ++a) {
    const THuellaCurva& h = Huella[a];
    if (!MismaCurva(GestorCurvas().GetCurva(a), h.X, h.Y, h.NumeroPuntos, h.Cerrada, h.ConCierre)) return false;
  }
  return true;
}

// Called only after the tables are computed, so the fingerprint describes the curves the tables
// were built from.
void TComparacionCurvas::RecordarTablas() {
  for (int a = 0; a < NumeroSlotsComparacion; ++a) {
    const TCurva2D& c = GestorCurvas().GetCurva(a);
    THuellaCurva& h = Huella[a];
    h.X = c.X;
    h.Y = c.Y;
    h.NumeroPuntos = c.NumeroPuntos;
    h.Cerrada = c.Cerrada;
    h.ConCierre = c.ConCierre;
  }
  GeneracionTurning = GestorTurning().GetGeneracion();
  Valida = true;
}

void TComparacionCurvas::CalcularTablas() {
  GestorGlobal().CalcularTablasErrores();
  // Counts every build, whether RecalcularErrores found the cache stale or
  // RecalcularErroresCompleto forced it.
  ++CalculosTablas;
  RecordarTablas();
}

void TComparacionCurvas::RecalcularErrores() {
  GestorGlobal().DimensionarVectores();
  if (!TablasAlDia()) CalcularTablas();
  GestorGlobal().CalcularErroresActuales();
}

void TComparacionCurvas::RecalcularErroresCompleto() {
  GestorGlobal().DimensionarVectores();
  CalcularTablas();
  GestorGlobal().CalcularErroresActuales();
}

// IndiceVertice wraps IA and IB into each curve. The stored start vertices are then read back, so
// the matrix lookups use the wrapped indices. Both angles are zeroed first, so any other view
// leaves them at 0.
void TComparacionCurvas::SetVerticesInicio(int IA, int IB, int Vista) {
  TGestorGlobal& g = GestorGlobal();
  TGestorTurning& t = GestorTurning();
  g.SetVerticeInicioSlot(0, t.IndiceVertice(0, IA));
  g.SetVerticeInicioSlot(1, t.IndiceVertice(1, IB));
  g.SetAngulo(0, 0);
  g.SetAngulo(1, 0);
  const int a = g.GetVerticeInicio(0), b = g.GetVerticeInicio(1);
  if (Vista == vistaTurning) {
    for (int s = 0; s < NumeroSlotsComparacion; ++s) {
      t.SetDesplazamientoArco(s, 0);
      t.ActualizarTurningActual(s);
    }
    g.SetAngulo(0, NormalizarAngulo(g.GetValorMatriz(matrizDiferenciaMedia, a, b)) * GradosPorRadian);
  } else if (Vista == vistaRelRotacionOptima) {
    g.SetAngulo(1, NormalizarAngulo(g.GetValorMatriz(matrizRotacionOptima, a, b)) * GradosPorRadian);
  }
}

void TComparacionCurvas::SeleccionarAlineacion(int I, int J, int Vista) {
  SetVerticesInicio(I, J, Vista);
  // The curves are unchanged, so the tables stay valid and only the current errors are recomputed.
  RecalcularErroresActuales();
}

void TComparacionCurvas::SeleccionarVerticeInicio(int A, int K) {
  GestorGlobal().SetVerticeInicioSlot(A, K);
  GestorTurning().SetDesplazamientoArco(A, 0);
  RecalcularErrores();
}

void TComparacionCurvas::SetAngulo(int A, Real Grados) {
  GestorGlobal().SetAngulo(A, Grados);
  GestorCurvas().ActualizarCurvaTransformada(A);
  RecalcularErrores();
}

void TComparacionCurvas::SetOrigen(int A, TVector Origen) {
  GestorCurvas().SetOrigen(A, Origen);
  GestorCurvas().ActualizarCurvaTransformada(A);
  RecalcularErrores();
}

void TComparacionCurvas::SetEscala(int A, Real Escala) {
  GestorCurvas().SetEscala(A, Escala);
  GestorCurvas().ActualizarCurvaTransformada(A);
  RecalcularErrores();
}

void TComparacionCurvas::SetArrastreTurning(int A, int VerticeInicio, Real DesplazamientoArco) {
  GestorGlobal().SetVerticeInicioSlot(A, GestorTurning().IndiceVertice(A, VerticeInicio));
  GestorTurning().SetDesplazamientoArco(A, DesplazamientoArco);
  RecalcularErrores();
}

void TComparacionCurvas::SetCerrada(int A, bool Cerrada) {
  GestorCurvas().GetCurva(A).SetCerrada(Cerrada);
  ActualizarCurva(A);
  // The turning functions are recomputed only when the curve becomes closed; opening it leaves
  // them as they were.
  if (Cerrada) CalcularTurning(A);
  RecalcularErrores();
}

void TComparacionCurvas::SetVertice(int A, int K, TVector P) {
  TCurva2D& c = GestorCurvas().GetCurva(A);
  // An out-of-range K is ignored without recomputing anything.
  if (K < 0 || K >= c.NumeroPuntos) return;
  c.SetPunto(K, P);
  // The closing copy sits at index NumeroPuntos and must stay equal to vertex 0.
  if (K == 0 && c.ConCierre == TCurva2D::ConCopiaCierre) c.SetPunto(c.NumeroPuntos, P);
  ActualizarCurva(A);
  CalcularTurning(A);
  RecalcularErrores();
}

void TComparacionCurvas::SetModo(std::uint8_t Modo) {
  GestorGlobal().SetModo(Modo);
  RecalcularErrores();
}

void TComparacionCurvas::RecalcularSlot(int A) {
  ActualizarCurva(A);
  CalcularTurning(A);
  RecalcularErrores();
}

// If the load throws, the slot is recomputed from the curve it kept and the exception is rethrown.
// ReiniciarCurva runs only after a successful load.
void TComparacionCurvas::AbrirCurva(int A, const std::string& Fichero) {
  if (!Fichero.empty()) {
    try {
      // Read first, so that a file refused leaves the slot's transformation
      // as well as its curve.
      GestorGlobal().CargarCurva(A, Fichero);
    } catch (...) {
      RecalcularSlot(A);
      throw;
    }
    GestorGlobal().ReiniciarCurva(A);
  }
  RecalcularSlot(A);
}

void TComparacionCurvas::FinRecepcion(int A, const TCurva2D* Curva) {
  // If SetCurva refuses the curve, nothing is reset or recomputed. A null Curva resets and
  // recomputes the slot's existing curve.
  if (Curva != nullptr && !GestorCurvas().SetCurva(A, *Curva)) return;
  GestorGlobal().ReiniciarCurva(A);
  RecalcularSlot(A);
}

// For example, view 4 gives "Turning: " followed by the error, a blank, the rotation in degrees
// and "°"; views 0 to 2 stop after the error.
std::string TComparacionCurvas::TextoErrorActual(int Vista) {
  const TGestorGlobal& g = GestorGlobal();
  std::string s = NombreVistaComparacion(Vista);
  s += ": ";
  s += RealATexto(DecimalesEtiqueta, g.GetError(Vista));
  if (Vista == vistaRelRotacionOptima || Vista == vistaTurning) {
    s += ' ';
    s += RealATexto(DecimalesEtiqueta, g.GetRotacion(Vista) * GradosPorRadian);
    s += "°";
  }
  return s;
}

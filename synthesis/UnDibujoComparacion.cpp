// The world picture of the comparison: thumbnails, the two curves, the
// mappings of B onto A and the error vectors.
#include "UnDibujoComparacion.h"

#include <algorithm>

#include "UnTGestorCurvas.h"
#include "UnTGestorGlobal.h"
#include "UnTGestorTurning.h"

namespace {

// Alpha out of 255 for the faint fill under a dragged slot; mapped copies of B use the stronger
// 64.
constexpr int AlfaArrastre = 16;
constexpr int AlfaMapeo = 64;

}  // namespace

bool TDibujoComparacion::HayGraficoTurning() {
  const TGestorTurning& T = GestorTurning();
  return GestorGlobal().EsCerrada(0) && GestorGlobal().EsCerrada(1) && T.TurningComparable() &&
         (T.GetVisible(0) || T.GetVisible(1));
}

void TDibujoComparacion::Pintar(const TOpcionesDibujoComparacion& Opciones) {
  lienzo.Limpiar(ColorFondo);
  lienzo.FijarFuente("Tahoma", 8);
  // The size is compared before resizing, so the thumbnails are recomputed only when the surface
  // size actually changed.
  const bool OtroTamano = vista.Ancho() != lienzo.Ancho() || vista.Alto() != lienzo.Alto();
  vista.Redimensionar(lienzo.Ancho(), lienzo.Alto());
  if (OtroTamano) vista.ActualizarMiniaturas();
  // The cross lines span the whole surface here. For the turning plot Area is then narrowed to the
  // lower third, so a 600-pixel-high surface gives y from 400 to 600.
  Area = TRectanguloFijo{0, 0, AFijo(lienzo.Ancho()), AFijo(lienzo.Alto())};
  if (GestorGlobal().GetModo() == ModoFuncion)
    DibujarFunciones(Opciones);
  else
    DibujarTrayectorias(Opciones);
  if (HayGraficoTurning()) {
    const int Alto = lienzo.Alto() / 3;
    Area = TRectanguloFijo{0, AFijo(lienzo.Alto() - Alto), AFijo(lienzo.Ancho()), AFijo(lienzo.Alto())};
    DibujarTurning(Opciones);
  }
}

void TDibujoComparacion::DibujarMiniaturas(bool Funcion) {
  for (int A = 0; A < NumeroSlotsComparacion; ++A) {
    // Each thumbnail has its own transformation, so the curve, the start marker and the vertices
    // all go through it.
    Transformacion = vista.TransformacionMiniatura[A];
    const TCurva2D& Curva = GestorCurvas().GetCurva(A);
    if (Funcion)
      DibujarCurvaFuncion(Curva, ColorCurva[A]);
    else
      DibujarCurvaTrayectoria(Curva, ColorCurva[A]);
    DibujarMarcadorVertice(GestorGlobal().GetVerticeInicio(A), ColorCurva[A]);
    DibujarVertices(ColorCurva[A]);
  }
}

void TDibujoComparacion::DibujarCurvasPrincipales(const TOpcionesDibujoComparacion& Opciones, bool Funcion) {
  Transformacion = vista.TransformacionVista;
  for (int A = 0; A < NumeroSlotsComparacion; ++A) {
    if (!GestorCurvas().GetVisible(A)) continue;
    const TCurva2D& Curva = GestorCurvas().GetCurvaTransformada(A);
    // The fill is drawn before the outline so that the outline stays on top.
    if (Opciones.SlotArrastrado == A) {
      PrepararPuntosCurva(Curva);
      RellenarPoligono(ConAlfa(ColorCurva[A], AlfaArrastre));
    }
    if (Funcion)
      DibujarCurvaFuncion(Curva, ColorCurva[A]);
    else
      DibujarCurvaTrayectoria(Curva, ColorCurva[A]);
    DibujarMarcadorVertice(GestorGlobal().GetVerticeInicio(A), ColorCurva[A]);
    if (!Funcion) DibujarOrigenTurning(A, ColorCurva[A]);
    DibujarVertices(ColorCurva[A]);
  }
}

void TDibujoComparacion::DibujarCurvaMapeada(const TCurva2D& Curva, const TTransformacionAfin& Mapeo,
                                             int Inicio) {
  // The mapping is combined with the view, so B's own coordinates land where the mapping puts them
  // in A's world picture.
  Transformacion = Mapeo;
  vista.AplicarVista(Transformacion);
  PrepararPuntosCurva(Curva);
  DibujarPolilinea(ConAlfa(ColorCurvaB, AlfaMapeo), Curva.Cerrada);
  DibujarMarcadorVertice(Inicio, ConAlfa(ColorCurvaB, AlfaMapeo));
  DibujarVertices(ColorCurvaB);
}

void TDibujoComparacion::DibujarCapasMapeo(const TOpcionesDibujoComparacion& Opciones) {
  const TGestorGlobal& G = GestorGlobal();
  const TCurva2D& B = GestorCurvas().GetCurva(1);
  const int InicioA = G.GetVerticeInicio(0), InicioB = G.GetVerticeInicio(1);
  if (Opciones.Capas[capaCurvaCentroide]) DibujarCurvaMapeada(B, G.TransformacionCentroide(), InicioB);
  if (Opciones.Capas[capaCurvaLocal]) {
    // When both curves are closed, every pairing from offset 0 is drawn; otherwise offset 0 is
    // skipped. Indices wrap, so with InicioA 2 and N 4, offset 3 pairs vertex IndiceVertice(0, 5)
    // of A.
    const int K0 = G.EsCerrada(0) && G.EsCerrada(1) ? 0 : 1;
    const int N = GestorCurvas().GetNumeroPuntosMinimo();
    const TGestorTurning& T = GestorTurning();
    for (int K = K0; K < N; ++K)
      DibujarCurvaMapeada(B, G.TransformacionLocal(T.IndiceVertice(0, InicioA + K), T.IndiceVertice(1, InicioB + K)),
                          InicioB);
  }
  if (Opciones.Capas[capaCurvaOptima]) DibujarCurvaMapeada(B, G.TransformacionOptima(InicioA, InicioB), InicioB);
}

void TDibujoComparacion::DibujarCapasVectores(const TOpcionesDibujoComparacion& Opciones, int UltimaCapa) {
  Transformacion = vista.TransformacionVista;
  // The layer tag minus capaVectoresAbsoluto gives the error-vector index, so tag 2 selects vector
  // 0 and tag 5 selects vector 3. UltimaCapa limits which vectors are drawn.
  for (int Capa = capaVectoresAbsoluto; Capa <= UltimaCapa; ++Capa) {
    if (!Opciones.Capas[Capa]) continue;
    const int V = Capa - capaVectoresAbsoluto;
    DibujarVectoresError(GestorGlobal().GetVectorX(V), GestorGlobal().GetVectorY(V), ColorCapaError);
  }
}

// Path mode draws the origin cross, thumbnails, main curves with their turning origins, the
// mapping layers and error vectors 0 to 3.
void TDibujoComparacion::DibujarTrayectorias(const TOpcionesDibujoComparacion& Opciones) {
  vista.ActualizarVista();
  Transformacion = vista.TransformacionVista;
  DibujarCruz(Vector(0, 0), ColorRejilla);
  DibujarMiniaturas(false);
  DibujarCurvasPrincipales(Opciones, false);
  DibujarCapasMapeo(Opciones);
  DibujarCapasVectores(Opciones, capaVectoresOptimo);
}

// Function mode skips the mapping layers and turning origins and draws only the absolute error
// vectors.
void TDibujoComparacion::DibujarFunciones(const TOpcionesDibujoComparacion& Opciones) {
  vista.ActualizarVista();
  Transformacion = vista.TransformacionVista;
  DibujarCruz(Vector(0, 0), ColorRejilla);
  DibujarMiniaturas(true);
  DibujarCurvasPrincipales(Opciones, true);
  DibujarCapasVectores(Opciones, capaVectoresAbsoluto);
}

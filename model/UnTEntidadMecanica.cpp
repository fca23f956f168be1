/*
 * Keeps the instant centre of each position for mechanical entities and draws centre marks and
 * force arrows, with free helpers for arrow labels and lower-case names. Local centres are stored
 * as cartesian vectors and turned into polar form the first time they are read. A force polygon
 * passes through DibujarEslabonPoligono, DibujarVectorFuerza, DibujarFlechaFuerza and
 * DibujarFlechaRotulada, and the world pen point moves forward by each arrow. SetNumeroPosiciones
 * must size CIRs before any position above 0 is indexed; the constructor gives a single entry.
 */
#include "UnTEntidadMecanica.h"

#include <cmath>

#include "UnAccesoCanvas.h"
#include "UnDimensionExacta.h"
#include "UnDimensiones.h"
#include "UnMatematicas.h"
#include "UnParametrosPizarra.h"
#include "UnTArbolMecanismo.h"

TEntidadMecanica::TEntidadMecanica(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo)
    : TEntidadElemental(Owner, Numero, Nodo), CIRs(1) {}

void TEntidadMecanica::SetNumeroPosiciones(int N) {
  // At least one entry, so an N of 0 or below still leaves position 0 valid.
  DimensionarExacto(CIRs, static_cast<std::size_t>(std::max(N, 1)));
  TEntidadElemental::SetNumeroPosiciones(N);
}

std::size_t TEntidadMecanica::BytesPorPosicion() const {
  return sizeof(TCIRPosicion) + TEntidadElemental::BytesPorPosicion();
}

void TEntidadMecanica::CompletarCIRLocal(TCIRPosicion& C) {
  // V is copied first because every case overwrites C.CIRLocal with the polar pair. In the Eslabon
  // case, V = (0, 2) with Giro = pi/2 gives module 2 and angle pi/2 - pi/2 = 0.
  const TVector V = C.CIRLocal;
  switch (C.Polar) {
    case TPolarPendiente::Curvatura:
      C.CIRLocal = CartesianoAPolar(V);
      break;
    case TPolarPendiente::Eslabon:
      C.CIRLocal = VectorPolar(ModuloVector(V), AnguloVector(V) - C.Giro);
      break;
    case TPolarPendiente::Traslacion:
      C.CIRLocal = VectorPolar(0, AnguloVector(V) + Pi / 2);
      break;
    case TPolarPendiente::Ninguna:
      break;
  }
  // The cleared flag makes the conversion happen once; a second pass would read the polar pair as
  // a cartesian vector.
  C.Polar = TPolarPendiente::Ninguna;
}

void TEntidadMecanica::Recolectar(TListaEntidad& Lista) {
  // The flag is set before descending, so when collection reaches this entity again through its
  // root, the call returns at once instead of looping.
  if (Recolectada) return;
  Recolectada = true;
  TNodoArbol* Raiz = NodoRaiz(Nodo);
  if (Raiz && Raiz->GetDatos()) Raiz->GetDatos()->Recolectar(Lista);
}

bool TEntidadMecanica::GetVisibleEnCapa(int i) const {
  // An out-of-range index reads false and throws nothing.
  return i >= 0 && i < static_cast<int>(VisibleEnCapa.size()) && VisibleEnCapa[i];
}

void TEntidadMecanica::SetVisibleEnCapa(int i, bool Valor) {
  if (i >= 0 && i < static_cast<int>(VisibleEnCapa.size())) VisibleEnCapa[i] = Valor;
}

void TEntidadMecanica::DibujarCIR(TLienzo& Lienzo, int Posicion, bool ConEtiqueta, TColores Color) {
  const TPuntoEntero P = VectorAPunto(MundoAPixel(GetCIR(Posicion)));
  // The radius is RadioPunto + 3, so the mark is wider than a point's circle drawn at the same
  // place.
  DibujarCirculo(Lienzo, P, colorBlack, Color, RadioPunto() + 3);
  if (ConEtiqueta) DibujarEtiquetaCIR(Lienzo, Posicion, P, Color);
}

TPuntoEntero PuntoEtiquetaFlecha(TPuntoEntero Origen, TVector Flecha, bool Izquierda) {
  // The offset (m/2, d) runs half the arrow's length along it and d across it, and is then turned
  // by the arrow's angle. Its y is subtracted because Flecha has y up while pixels have y down. An
  // arrow (10, 0) from (100, 50) with distance D to the left gives (105, 50 - D).
  const Real m = ModuloVector(Flecha);
  const Real d = Izquierda ? DistanciaEtiqueta() : -DistanciaEtiqueta();
  const TVector o = RotarVector(Vector(m / 2, d), AnguloVector(Flecha));
  return VectorAPunto(Vector(Origen.X + o.X, Origen.Y - o.Y));
}

void DibujarFlechaRotulada(TLienzo& Lienzo, TPuntoEntero Origen, TVector Flecha,
                           const std::string& Texto, const std::string& Subindice, TColores Color,
                           bool ConEtiqueta, int Altura) {
  DibujarFlecha(Lienzo, Origen, Flecha, Color);
  // A zero-length arrow has no direction to put a label beside, so only the arrow itself is drawn.
  if (ConEtiqueta && !Iguales(0, ModuloVector(Flecha)))
    DibujarEtiqueta(Lienzo, PuntoEtiquetaFlecha(Origen, Flecha, true), 4, Texto, Subindice, Altura,
                    Color);
}

void TEntidadMecanica::DibujarFlechaFuerza(TLienzo& Lienzo, TVector Punto, TVector Fuerza,
                                           const std::string& Texto, const std::string& Subindice,
                                           TColores Color, bool ConEtiqueta, int Altura) const {
  // The squared length is tested so no root is taken. A zero force draws neither arrow nor label.
  if (Iguales(0, ProductoEscalar(Fuerza, Fuerza))) return;
  DibujarFlechaRotulada(Lienzo, VectorAPunto(MundoAPixel(Punto)),
                        MultiplicarVector(Fuerza, EscalaFuerza()), Texto, Subindice, Color,
                        ConEtiqueta, Altura);
}

void TEntidadMecanica::DibujarVectorFuerza(TLienzo& Lienzo, TVector Punto, TVector Fuerza,
                                           const std::string& Texto, const std::string& Subindice,
                                           TColores Color, bool ConEtiqueta) const {
  DibujarFlechaFuerza(Lienzo, Punto, Fuerza, Texto, Subindice, Color, ConEtiqueta,
                      AlturaTextoVector());
}

void TEntidadMecanica::DibujarEslabonPoligono(TLienzo& Lienzo, TVector& Punto, TVector Fuerza,
                                              const std::string& Texto,
                                              const std::string& Subindice, TColores Color,
                                              bool ConEtiqueta) const {
  DibujarVectorFuerza(Lienzo, Punto, Fuerza, Texto, Subindice, Color, ConEtiqueta);
  // The pen moves by the same scaled force divided by EscalaPosicion, so the next arrow starts at
  // this arrow's drawn tip. For a zero force nothing is drawn and Punto stays put.
  Punto = SumarVectores(Punto, MultiplicarVector(Fuerza, EscalaFuerza() / EscalaPosicion()));
}

TConjuntoComponentes TEntidadMecanica::GetComponentesDiagrama(int) const {
  // The default is the empty set: no component is ticked in any column.
  return 0;
}
void TEntidadMecanica::SetComponentesDiagrama(int, TConjuntoComponentes) {}
void TEntidadMecanica::DibujarPuntoImagen(TLienzo&, int, int, TColores, TColores) {}
void TEntidadMecanica::DibujarNombreImagen(TLienzo&, int, int, TColores) {}
void TEntidadMecanica::DibujarVector(TLienzo&, int, int, TColores, bool) {}
void TEntidadMecanica::DibujarEtiquetaCIR(TLienzo&, int, TPuntoEntero, TColores) {}
void TEntidadMecanica::DibujarFuerzas(TLienzo&, int, TColores, TVector&, bool) {}

std::string NombreMinusculas(const std::string& Nombre) {
  std::string Texto = Nombre;
  // Only ASCII A to Z are changed. Every other byte, including each byte of a multi-byte UTF-8
  // letter, is copied as it is.
  for (char& c : Texto) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return Texto;
}

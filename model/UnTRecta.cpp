/*
 * Implements a guide line that passes through a fixed point at an angle of its own and hangs under
 * a slider in the mechanism tree. The fixed point is read from the line's first child node and the
 * slider from its parent node. The angle is kept in radians in position record 0, and it is shown,
 * edited, saved and loaded in degrees. Drawing, hit testing and dragging all work from that point
 * and angle. The reaction methods ask the slider for its guide force and point of application at
 * each position, so they draw nothing when the parent is not a slider.
 */
#include "UnTRecta.h"

#include <cmath>

#include "UnAccesoCanvas.h"
#include "UnDimensiones.h"
#include "UnMatematicas.h"
#include "UnNombres.h"
#include "UnParametrosPizarra.h"
#include "UnTArbolMecanismo.h"
#include "UnTDeslizadera.h"
#include "UnTFicheroDatos.h"
#include "UnTMovimientoRelativo.h"
#include "UnTPunto.h"
#include "UnTextoPropiedades.h"
#include "UnTrigonometria.h"

TRecta::TRecta(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo)
    : TDireccion(Owner, Numero, Nodo) {
  AgregarClase(Clase);
  // Angle, angular velocity and angular acceleration of record 0 start at zero. The editor row,
  // the synthesis variable and the file keys all read and write record 0 only.
  SetAngulo(0, 0);
  SetVelocidadAngular(0, 0);
  SetAceleracionAngular(0, 0);
}

void TRecta::SetLimitesCarrera(Real A, Real B) {
  // Sorts the two ends so that CarreraMin <= CarreraMax whatever order they come in; (5, -2) gives
  // min -2 and max 5.
  CarreraMin = std::min(A, B);
  CarreraMax = std::max(A, B);
}

// --- Editor row and synthesis variable ------------------------------------------------

int TRecta::GetNumeroPropiedades() const {
  return 1;
}

int TRecta::GetTipoPropiedad(int) const {
  return 0;
}

std::string TRecta::GetNombrePropiedad(int Indice, int) const {
  // Editor rows count from 1, so row 1 is the angle, while synthesis variables below count from 0;
  // any other index gives an empty name or value.
  return Indice == 1 ? "Angulo" : "";
}

std::string TRecta::GetValorPropiedad(int Indice, int) const {
  return Indice == 1 ? TextoReal(RadianesAGrados(GetAngulo(0))) : "";
}

void TRecta::SetValorPropiedad(int Indice, int, const std::string& Texto) {
  // Text in degrees is turned into radians and normalised before it is stored.
  if (Indice == 1) SetAngulo(0, NormalizarAngulo(GradosARadianes(RealDeTexto(Texto))));
}

int TRecta::GetNumeroVariables() const {
  return 1;
}

int TRecta::GetTipoVariable(int Indice) const {
  return Indice == 0 ? 3 : 1;
}

std::string TRecta::GetNombreVariable(int Indice) const {
  return Indice == 0 ? "Angulo" : "";
}

Real TRecta::GetValorVariable(int Indice) const {
  return Indice == 0 ? RadianesAGrados(GetAngulo(0)) : 0;
}

void TRecta::SetValorVariable(int Indice, Real Valor) {
  // Stored without normalising, unlike SetValorPropiedad, so this value can run past a full turn.
  if (Indice == 0) SetAngulo(0, GradosARadianes(Valor));
}

// --- Entity ---------------------------------------------------------------------------

int TRecta::GetTipoEntidad() const {
  return 2;
}

void TRecta::EscribirDatos(TFicheroDatos& Fichero) const {
  TDireccion::EscribirDatos(Fichero);
  Fichero.EscribirReal("Ángulo", RadianesAGrados(GetAngulo(0)));
}

void TRecta::LeerDatos(TFicheroDatos& Fichero) {
  TDireccion::LeerDatos(Fichero);
  // Reads the same "Ángulo" key that EscribirDatos writes, converting degrees back to radians;
  // both keys must stay identical.
  SetAngulo(0, GradosARadianes(Fichero.LeerRealONaN("Ángulo")));
}

std::string TRecta::GetPrefijo() const {
  return "R";
}

std::string TRecta::GetNombre() const {
  // "R" followed by the index as formatted by NombreNumeroPuntoFijo.
  return GetPrefijo() + NombreNumeroPuntoFijo(GetIndice());
}

std::string TRecta::GetNombreTipo() const {
  return "Recta de Apoyo";
}

TNodoArbol* TRecta::GetNodoOrigen() const {
  return Nodo ? Nodo->GetPrimerHijo() : nullptr;
}

TNodoArbol* TRecta::GetNodoPortador() const {
  return Nodo ? Nodo->GetPadre() : nullptr;
}

TDeslizadera* TRecta::GetDeslizadera() const {
  const TNodoArbol* N = GetNodoPortador();
  // Como gives nullptr when the parent's data is not a slider, and then every reaction method
  // below returns early or yields zero.
  return N ? Como<TDeslizadera>(N->GetDatos()) : nullptr;
}

TVector TRecta::PosicionFija() const {
  const TNodoArbol* N = GetNodoOrigen();
  const TPunto* P = N ? Como<TPunto>(N->GetDatos()) : nullptr;
  // A missing origin node or non-point data gives the zero vector, so the line then passes through
  // the world origin; record 0 is used because the point does not move.
  return P ? P->GetPosicion(0) : TVector{};
}

// --- Board ----------------------------------------------------------------------------

void TRecta::DibujarSimbolo(TLienzo& Lienzo, int Posicion, TColores) {
  // The drawn angle is taken relative to the reference angle of the current relative-motion frame,
  // so the line turns on screen when motion is shown relative to another link.
  DibujarRectaInfinita(
      Lienzo, PosicionFija(),
      TxtMatematico(0, "R", NombreNumeroPuntoFijo(GetIndice()), EstiloNegrita, ""), colorSilver,
      GetAngulo(Posicion) - MovimientoRelativo().ObtenerAnguloReferencia(Posicion));
}

bool TRecta::ContienePunto(int Posicion, TVector Punto, Real Escala, Real Tolerancia) const {
  if (!Dibujable) return false;
  const Real a = GetAngulo(Posicion);
  const TVector D = VectorEntrePuntos(PosicionFija(), Punto);
  // D dotted with the unit normal (-sin a, cos a) is the signed distance to the line in world
  // units, and Escala turns it into pixels. For angle 0, a fixed point at (0,0), the point (3,
  // 0.5) and Escala 10, that is 5 pixels, a hit when Tolerancia >= 5. Nothing limits the position
  // along the line.
  return Tolerancia >= Escala * std::fabs(ProductoEscalar(D, Vector(-Seno(a), Coseno(a))));
}

void TRecta::Arrastrar(int, TVector Punto) {
  // The Posicion argument is ignored: the angle of record 0 becomes the direction from the fixed
  // point to the dragged point.
  SetAngulo(0, NormalizarAngulo(AnguloVector(VectorEntrePuntos(PosicionFija(), Punto))));
}

void TRecta::EscribirTerminoEcuacion(TLienzo&, TPuntoEntero&, TEntidad*, int, bool, bool,
                                     TColores) {}

void TRecta::DibujarVectorPosicion(TLienzo&, int, TEntidad*, bool, TColores) {}

TVector TRecta::GetReaccion(int Posicion) const {
  const TDeslizadera* S = GetDeslizadera();
  // The guide's force on the slider at this position, or zero without a slider parent.
  return S ? S->GetFuerzaEnlaceGuia(Posicion) : TVector{};
}

namespace {

TVector PosicionPin(const TDeslizadera& S, int Posicion) {
  const TPunto* A = S.GetPuntoOrigen();
  // The slider's origin point is its pin; a missing one gives the zero vector.
  return A ? A->GetPosicion(Posicion) : TVector{};
}

}  // namespace

void TRecta::DibujarReaccion(TLienzo& Lienzo, int Posicion, TColores Color, bool ConEtiqueta) {
  const TDeslizadera* S = GetDeslizadera();
  if (!S) return;
  // The arrow starts at the pin plus the guide's application offset, both taken at Posicion.
  DibujarFlechaFuerza(Lienzo,
                      SumarVectores(PosicionPin(*S, Posicion), S->GetPuntoAplicacionGuia(Posicion)),
                      GetReaccion(Posicion), "R", GetNombre(), Color, ConEtiqueta,
                      AlturaTextoNombre());
}

void TRecta::DibujarTrazaReaccion(TLienzo& Lienzo, int Posicion, TColores Color) {
  const TDeslizadera* S = GetDeslizadera();
  if (!S) return;
  // Each position's reaction from where it acts: the pin at Posicion plus that position's offset.
  const TVector Pin = PosicionPin(*S, Posicion);
  // Three per-position callbacks give the start pixel, the force and whether position k is traced.
  // S is captured as a raw pointer, so the slider must outlive this call.
  DibujarTrazaCicloDesde(
      Lienzo,
      [S, Pin](int k) { return MundoAPixel(SumarVectores(Pin, S->GetPuntoAplicacionGuia(k))); },
      [S](int k) { return S->GetFuerzaEnlaceGuia(k); },
      [S](int k) { return PosicionTrazable(*S, k); }, Color);
}

void TRecta::DibujarTrayectoria(TLienzo& Lienzo, int Posicion, TColores Color) {
  // The line itself does not move, so its trajectory is drawn as the reaction trace.
  DibujarTrazaReaccion(Lienzo, Posicion, Color);
}

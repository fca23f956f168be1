/*
 * Implements a point fixed to the frame. Its one position, record 0, is edited as Cartesian or
 * polar rows, exposed as two synthesis variables, saved to and loaded from the data file, and
 * labelled with its parent entity's index. Its support reaction is the opposite of the force on
 * the point. Synthesis variables and the loop-equation vector are measured from the reference
 * point of the mechanism at NodoMecanismo. When this point is that reference, the variables fall
 * back to plain X and Y and no vector is drawn.
 */
#include "UnTPuntoFijo.h"

#include "UnDimensiones.h"
#include "UnMatematicas.h"
#include "UnNombres.h"
#include "UnTArbolMecanismo.h"
#include "UnTFicheroDatos.h"
#include "UnTMecanismo.h"
#include "UnTextoPropiedades.h"

// Returns nullptr when there is no mechanism node, its data is not a TMecanismo, it has no
// reference node, or that node's data is not a TPunto; the callers below treat nullptr as having
// no reference.
TPunto* PuntoReferenciaMecanismo() {
  if (!NodoMecanismo) return nullptr;
  const auto* Mecanismo = dynamic_cast<const TMecanismo*>(NodoMecanismo->GetDatos());
  TNodoArbol* N = Mecanismo ? Mecanismo->GetNodoReferencia() : nullptr;
  return N ? dynamic_cast<TPunto*>(N->GetDatos()) : nullptr;
}

TPuntoFijo::TPuntoFijo(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo)
    : TPunto(Owner, Numero, Nodo) {
  // With a single kinematic record, the editor rows and variables below all read and write
  // position 0.
  CinematicaUnica = true;
}

// --- Editor rows -------------------------------------------------------------------

int TPuntoFijo::GetNumeroPropiedades() const {
  return 2;
}

int TPuntoFijo::GetTipoPropiedad(int Indice) const {
  return Indice == 1 ? 3 : 4;
}

std::string TPuntoFijo::GetNombrePropiedad(int Indice, int Modo) const {
  if (Indice == 1) return Modo == 1 ? "Distancia" : "X";
  if (Indice == 2) return Modo == 1 ? "Angulo" : "Y";
  return "";
}

std::string TPuntoFijo::GetValorPropiedad(int Indice, int Modo) const {
  const TVector P = GetPosicion(0);
  // Polar keeps the distance from the world origin in X and the angle in radians in Y; for P = (3,
  // 4), mode 1 shows 5 and about 53.13 degrees.
  const TVector Polar = CartesianoAPolar(P);
  if (Indice == 1) return TextoReal(Modo == 1 ? Polar.X : P.X);
  if (Indice == 2) return TextoReal(Modo == 1 ? RadianesAGrados(Polar.Y) : P.Y);
  return "";
}

void TPuntoFijo::SetValorPropiedad(int Indice, int Modo, const std::string& Texto) {
  if (Indice != 1 && Indice != 2) return;
  const Real Valor = RealDeTexto(Texto);
  TVector P = GetPosicion(0);
  // Degrees typed in mode 1 are converted to radians before the angle is changed.
  if (Modo == 1)
    P = Indice == 1 ? CambiarModulo(P, Valor) : CambiarAngulo(P, GradosARadianes(Valor));
  else if (Indice == 1)
    P.X = Valor;
  else
    P.Y = Valor;
  SetPosicion(0, P);
}

// --- Synthesis variables -------------------------------------------------------------

int TPuntoFijo::GetNumeroVariables() const {
  return 2;
}

int TPuntoFijo::GetTipoVariable(int Indice) const {
  // Indices out of range and both variables of the reference point report type 1; any other point
  // reports 2 for the distance and 3 for the angle.
  if (Indice < 0 || Indice > 1 || PuntoReferenciaMecanismo() == this) return 1;
  return Indice == 0 ? 2 : 3;
}

std::string TPuntoFijo::GetNombreVariable(int Indice) const {
  if (Indice < 0 || Indice > 1) return "";
  if (PuntoReferenciaMecanismo() == this) return Indice == 0 ? "X" : "Y";
  return Indice == 0 ? "Modulo" : "Angulo";
}

namespace {

// Without a mechanism the world origin stands for its reference point.
TVector PosicionReferencia() {
  const TPunto* R = PuntoReferenciaMecanismo();
  return R ? R->GetPosicion(0) : TVector{};
}

}  // namespace

// For a point that is not the reference, the values are the length and the direction in degrees of
// the vector from the reference to the point. With the reference at (1, 1) and the point at (4,
// 5), they are 5 and about 53.13.
Real TPuntoFijo::GetValorVariable(int Indice) const {
  if (Indice < 0 || Indice > 1) return 0;
  const TVector P = GetPosicion(0);
  if (PuntoReferenciaMecanismo() == this) return Indice == 0 ? P.X : P.Y;
  const TVector D = VectorEntrePuntos(PosicionReferencia(), P);
  return Indice == 0 ? ModuloVector(D) : RadianesAGrados(CartesianoAPolar(D).Y);
}

void TPuntoFijo::SetValorVariable(int Indice, Real Valor) {
  if (Indice < 0 || Indice > 1) return;
  TVector P = GetPosicion(0);
  if (PuntoReferenciaMecanismo() == this) {
    (Indice == 0 ? P.X : P.Y) = Valor;
  } else {
    const TVector R = PosicionReferencia();
    const TVector D = VectorEntrePuntos(R, P);
    const TVector Polar = CartesianoAPolar(D);
    // A new modulus keeps the current angle and a new angle keeps the current distance. The polar
    // result is then added back onto the reference position.
    P = SumarVectores(R, Indice == 0 ? VectorModuloAngulo(Valor, Polar.Y)
                                     : VectorModuloAngulo(Polar.X, GradosARadianes(Valor)));
  }
  SetPosicion(0, P);
}

// --- Entity ------------------------------------------------------------------------------

int TPuntoFijo::GetTipoEntidad() const {
  return 6;
}

void TPuntoFijo::SetNumeroPosiciones(int N) {
  TPunto::SetNumeroPosiciones(N);
}

void TPuntoFijo::EscribirDatos(TFicheroDatos& Fichero) const {
  TPunto::EscribirDatos(Fichero);
  Fichero.EscribirVector("Posición", GetPosicion(0));
}

void TPuntoFijo::LeerDatos(TFicheroDatos& Fichero) {
  TPunto::LeerDatos(Fichero);
  SetPosicion(0, Fichero.LeerVectorONaN("Posición"));
}

std::string TPuntoFijo::GetPrefijo() const {
  return "F";
}

std::string TPuntoFijo::NumeroNombre() const {
  // Without a parent node or parent data, -1 is passed to NombreNumeroPuntoFijo.
  const TNodoArbol* Padre = Nodo ? Nodo->GetPadre() : nullptr;
  const TEntidad* Portador = Padre ? Padre->GetDatos() : nullptr;
  return NombreNumeroPuntoFijo(Portador ? Portador->GetIndice() : -1);
}

std::string TPuntoFijo::GetNombre() const {
  return GetPrefijo() + NumeroNombre();
}

std::string TPuntoFijo::GetNombreTipo() const {
  return "Punto Fijo";
}

void TPuntoFijo::ReiniciarPosicion(int Posicion, bool Valor) {
  TPunto::ReiniciarPosicion(Posicion, Valor);
  MarcarDinamicaValida(Posicion);
}

void TPuntoFijo::Arrastrar(int, TVector Punto) {
  SetPosicion(0, Punto);
}

TNodoArbol* TPuntoFijo::GetNodoPortador() const {
  return Nodo ? Nodo->GetPadre() : nullptr;
}

void TPuntoFijo::DibujarNombre(TLienzo& Lienzo, int Posicion, TColores Color) {
  TPuntoEntero P = VectorAPunto(MundoAPixel(GetPosicion(Posicion)));
  // The label is moved by one name-text height in Y so it sits off the point.
  P.Y += AlturaTextoNombre();
  DibujarEtiqueta(Lienzo, P, 4, GetPrefijo(), NumeroNombre(), AlturaTextoNombre(), Color);
}

void TPuntoFijo::EscribirTerminoEcuacion(TLienzo& Lienzo, TPuntoEntero& Punto, TEntidad*, int Signo,
                                         bool, bool Sentido, TColores Color) {
  const TPunto* Referencia = PuntoReferenciaMecanismo();
  // No term is written without a reference point, or for the reference point itself, and Punto is
  // then left unmoved.
  if (!Referencia || Referencia == this) return;
  const std::string Subindice = GetNombre() + "," + Referencia->GetNombre();
  DibujarTxtMatematico(
      Lienzo, Punto, 4, Color,
      TxtMatematico(static_cast<std::uint8_t>(Signo), "r", Subindice, EstiloNegrita, ""));
  // The pen moves three label distances, in the direction that Sentido gives, ready for the next
  // term.
  Punto.X += 3 * DistanciaEtiqueta() * SignoDeBooleano(Sentido);
}

void TPuntoFijo::DibujarVectorPosicion(TLienzo& Lienzo, int Posicion, TEntidad*, bool,
                                       TColores Color) {
  const TPunto* Referencia = PuntoReferenciaMecanismo();
  if (!Referencia || Referencia == this) return;
  const std::string Subindice = GetNombre() + "," + Referencia->GetNombre();
  DibujarVectorMatematico(Lienzo, MundoAPixel(Referencia->GetPosicion(Posicion)),
                          MundoAPixel(GetPosicion(Posicion)), Color,
                          TxtMatematico(4, "r", Subindice, EstiloNegrita, ""));
}

// --- Reaction ------------------------------------------------------------------------------

TVector TPuntoFijo::GetReaccion(int Posicion) const {
  return OpuestoVector(GetFuerza(Posicion));
}

void TPuntoFijo::DibujarReaccion(TLienzo& Lienzo, int Posicion, TColores Color, bool ConEtiqueta) {
  DibujarFlechaFuerza(Lienzo, GetPosicion(Posicion), GetReaccion(Posicion), "R", GetNombre(), Color,
                      ConEtiqueta, AlturaTextoNombre());
}

void TPuntoFijo::DibujarTrazaReaccion(TLienzo& Lienzo, int Posicion, TColores Color) {
  DibujarTrazaFuerza(Lienzo, Posicion, Color, -1);
}

/*
 * Places a point rigidly on a carrier link, which is the parent node in the mechanism tree. The
 * position is stored as a polar pair (distance, angle from the link direction), measured from the
 * carrier's origin point. On a bar the editor can show that pair from the link's end point
 * instead. GetPosicionRelativa and SetPosicionRelativa convert between the stored form and that
 * base-1 view, and editor rows 2 and 3 write through them, so the stored pair stays in base-0
 * form. The solve calls ResolverAsociado, which reuses the end point's rigid-body placement and
 * MarcarResuelta, and the force step adds the point's loads to a link after the end point's own
 * step. The drawing methods build velocity and acceleration constructions from two base points of
 * the carrier.
 */
#include "UnTPuntoAsociado.h"

#include <cmath>

#include "UnAccesoCanvas.h"
#include "UnCodigoEntidad.h"
#include "UnConstantes.h"
#include "UnDimensiones.h"
#include "UnMatematicas.h"
#include "UnTArbolMecanismo.h"
#include "UnTEslabon.h"
#include "UnTFicheroDatos.h"
#include "UnTPuntoFijo.h"
#include "UnTSegmento.h"
#include "UnTextoPropiedades.h"
#include "UnTrigonometria.h"

namespace {

// The end point's own rows follow the point's three.
constexpr int FilasPropias = 3;

// A missing node gives nullptr instead of being dereferenced.
const TPunto* PuntoDeNodo(const TNodoArbol* N) {
  return N ? Como<TPunto>(N->GetDatos()) : nullptr;
}

// An empty name comes back when there is no node or no point, so callers can compare and
// concatenate it without checks.
std::string NombreDeNodo(const TNodoArbol* N) {
  const TPunto* P = PuntoDeNodo(N);
  return P ? P->GetNombre() : std::string();
}

}  // namespace

TPuntoAsociado::TPuntoAsociado(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo)
    : TPuntoExtremo(Owner, Numero, Nodo) {}

// --- Carrier ---------------------------------------------------------------------------------

TNodoArbol* TPuntoAsociado::GetNodoPortador() const {
  // The carrier is the point's parent node, and a point with no node has none.
  return Nodo ? Nodo->GetPadre() : nullptr;
}

bool TPuntoAsociado::PortadorEsBarra() const {
  const TNodoArbol* P = GetNodoPortador();
  return P && P->GetCodigo() == codigoBarra;
}

bool TPuntoAsociado::PortadorEsSegmento() const {
  const TNodoArbol* P = GetNodoPortador();
  // Bars and eccentricities both count as segments, and only these give row 3 its extra distance
  // mode.
  return P && (P->GetCodigo() == codigoBarra || P->GetCodigo() == codigoExcentricidad);
}

TNodoArbol* TPuntoAsociado::GetNodoOrigenPortador() const {
  const TEslabon* Portador = GetPortador();
  return Portador ? Portador->GetNodoOrigen() : nullptr;
}

TNodoArbol* TPuntoAsociado::GetNodoFinalPortador() const {
  const TNodoArbol* P = GetNodoPortador();
  const TEslabon* Portador = GetPortador();
  if (!P || !Portador) return nullptr;
  // A moving slider has no end point of its own, so its effective origin serves as the second
  // base. Any other carrier must be a TSegmento to give an end node, and otherwise nullptr comes
  // back.
  if (P->GetCodigo() == codigoDeslizaderaMovil) return Portador->GetNodoOrigenEfectivo();
  const auto* Segmento = Como<TSegmento>(Portador);
  return Segmento ? Segmento->GetNodoExtremo() : nullptr;
}

// Returns 0 when GetPortador gives no link.
Real TPuntoAsociado::LongitudPortador() const {
  const TEslabon* Portador = GetPortador();
  return Portador ? Portador->GetLongitud() : 0;
}

// --- Relative position ---------------------------------------------------------------------------

TVector TPuntoAsociado::GetPosicionRelativa(int Base) const {
  // Only base 1 on a bar is converted. Any other base or carrier returns the stored pair
  // unchanged.
  if (Base != 1 || !PortadorEsBarra()) return PosicionRelativa;
  const Real L = LongitudPortador();
  const Real d = PosicionRelativa.X;
  const Real Alfa = PosicionRelativa.Y;
  // e is the distance from the end point (L, 0) to the point, from the law of cosines on d, L and
  // the included angle Alfa. fmax clamps a slightly negative rounding result before the square
  // root.
  const Real e = std::sqrt(std::fmax(LeyCosenos(d, L, Alfa), 0));
  // On the end point itself the angle means nothing.
  if (Iguales(0, e)) return Vector(0, 0);
  const Real Phi = ArcoSeno(d * Seno(Alfa), e);
  // A point beyond the end (d·cos Alfa > L) lies ahead of it, so its angle from end→origin is Phi
  // + π, otherwise 2π − Phi. Example with L = 10, d = 5, Alfa = 90°: the point is at (0, 5) and e
  // ≈ 11.18. The vector end→point (−10, 5) is 26.57° clockwise of end→origin, which gives about
  // 333.43°.
  const Real Angulo = d * Coseno(Alfa) > L ? Phi + Pi : DosPi - Phi;
  return Vector(e, NormalizarAngulo(Angulo));
}

// The same cases as the getter are stored unchanged.
void TPuntoAsociado::SetPosicionRelativa(int Base, TVector Polar) {
  if (Base != 1 || !PortadorEsBarra()) {
    PosicionRelativa = Polar;
    return;
  }
  // From the end point (L, 0) along the angle measured from the direction end -> origin.
  const TVector DesdeExtremo = VectorModuloAngulo(Polar.X, Polar.Y + Pi);
  // Worked back: (11.18, 333.43°) has the link-frame angle 153.43°, so it gives (−10, 5). Adding L
  // = 10 gives (0, 5), stored as (5, 90°).
  PosicionRelativa = CartesianoAPolar(Vector(LongitudPortador() + DesdeExtremo.X, DesdeExtremo.Y));
}

// --- Kinematics ----------------------------------------------------------------------------------

void TPuntoAsociado::ResolverAsociado(int Posicion, bool PosicionValida, bool CinematicaValida,
                                      bool Bloqueada) {
  const TEslabon* Portador = GetPortador();
  const TPunto* Origen = Portador ? PuntoDeNodo(Portador->GetNodoOrigen()) : nullptr;
  // VR and AR are 0 because the point does not slide along the link. Without an origin point the
  // position is left as it was, but the point is still marked so its dyads are reached.
  if (Origen)
    SituarEnEslabon(Posicion, *Portador, *Origen,
                    Vector(PosicionRelativa.X, Portador->GetAngulo(Posicion) + PosicionRelativa.Y),
                    0, 0, PosicionValida && CinematicaValida && !Bloqueada);
  MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
}

// --- Entity ----------------------------------------------------------------------------------------

int TPuntoAsociado::GetTipoEntidad() const {
  return 10;
}

// The angle is written in degrees and the carrier by its full name, or an empty text when there is
// none.
void TPuntoAsociado::EscribirDatos(TFicheroDatos& Fichero) const {
  TPuntoExtremo::EscribirDatos(Fichero);
  const TEslabon* Portador = GetPortador();
  Fichero.EscribirTexto("Enlace(A)", Portador ? Portador->GetNombreCompleto() : std::string());
  Fichero.EscribirEntero("Punto Base", PuntoBase);
  Fichero.EscribirReal("Longitud", PosicionRelativa.X);
  Fichero.EscribirReal("Ángulo", RadianesAGrados(PosicionRelativa.Y));
}

void TPuntoAsociado::LeerDatos(TFicheroDatos& Fichero) {
  TPuntoExtremo::LeerDatos(Fichero);
  // A missing distance or angle reads as NaN.
  PosicionRelativa = Vector(Fichero.LeerRealONaN("Longitud"),
                            GradosARadianes(Fichero.LeerRealONaN("Ángulo")));
  // A missing "Punto Base" keeps the current base. Any value other than 0 or 1 flags the read as
  // not correct and falls back to 0, so 2 becomes 0.
  const int Base = Fichero.LeerEnteroOPrevio("Punto Base", PuntoBase);
  if (Base != 0 && Base != 1) Fichero.AnularLecturaCorrecta();
  PuntoBase = Base == 1 ? 1 : 0;
}

void TPuntoAsociado::Recolectar(TListaEntidad& Lista) {
  // A point already collected returns at once, so it is not collected twice. The base collects
  // first, then the point adds itself without duplicating an entry.
  if (Recolectada) return;
  TPuntoExtremo::Recolectar(Lista);
  AgregarSinRepetir(Lista, static_cast<TEntidad*>(this));
}

// --- Editor rows ------------------------------------------------------------------------------------

int TPuntoAsociado::GetNumeroPropiedades() const {
  // The end point's three rows follow, so there are rows 1–6, and rows 4–6 map to the end point's
  // rows 1–3.
  return FilasPropias + TPuntoExtremo::GetNumeroPropiedades();
}

int TPuntoAsociado::GetTipoPropiedad(int Indice) const {
  switch (Indice) {
    case 1:
      return 7;
    case 2:
      return 3;
    case 3:
      // Row 3's type depends on the carrier because segments offer the extra distance mode.
      return PortadorEsSegmento() ? 5 : 4;
    default:
      // Rows above 3 shift down by FilasPropias, so row 5 asks the end point for its row 2.
      return TPuntoExtremo::GetTipoPropiedad(Indice - FilasPropias);
  }
}

std::string TPuntoAsociado::GetNombrePropiedad(int Indice, int Modo) const {
  switch (Indice) {
    case 1:
      return "Origen";
    case 2:
      return Modo == 1 ? "Dist. Origen" : "X Rel.";
    case 3:
      // On a bar or eccentricity, mode 0 is the distance to the far end, 1 the angle and 2 the Y
      // offset. On other carriers, mode 0 is the Y offset and 1 the angle.
      if (PortadorEsSegmento()) return Modo == 1 ? "Angulo" : Modo == 2 ? "Y Rel." : "Dist. Extremo";
      return Modo == 1 ? "Angulo" : "Y Rel.";
    default:
      return TPuntoExtremo::GetNombrePropiedad(Indice - FilasPropias, Modo);
  }
}

std::string TPuntoAsociado::GetValorPropiedad(int Indice, int Modo) const {
  // Rows above 3 go to the end point, and rows below 1 have no value.
  if (Indice > FilasPropias) return TPuntoExtremo::GetValorPropiedad(Indice - FilasPropias, Modo);
  if (Indice < 1) return "";
  // Values show in the current base's form, so with base 1 row 2 mode 1 is the distance from the
  // end point, not from the origin.
  const TVector Polar = GetPosicionRelativa(PuntoBase);
  const TVector Offset = PolarACartesiano(Polar);
  const bool Segmento = PortadorEsSegmento();
  switch (Indice) {
    case 1:
      // Row 1 names the point the values are measured from.
      return NombreDeNodo(PuntoBase == 1 ? GetNodoFinalPortador() : GetNodoOrigenPortador());
    case 2:
      if (Modo == 0) return TextoReal(Offset.X);
      if (Modo == 1) return TextoReal(Polar.X);
      break;
    case 3:
      if (Segmento && Modo == 0)
        return TextoReal(std::sqrt(std::fmax(LeyCosenos(Polar.X, LongitudPortador(), Polar.Y), 0)));
      if (Modo == 1) return TextoReal(RadianesAGrados(Polar.Y));
      if (Modo == (Segmento ? 2 : 0)) return TextoReal(Offset.Y);
      break;
    default:
      break;
  }
  // Modes with no value for the row fall through to "0.0".
  return "0.0";
}

void TPuntoAsociado::SetValorPropiedad(int Indice, int Modo, const std::string& Texto) {
  if (Indice > FilasPropias) {
    TPuntoExtremo::SetValorPropiedad(Indice - FilasPropias, Modo, Texto);
    return;
  }
  if (Indice == 1) {
    // Base 1 is chosen only when the text names the carrier's final node. The emptiness check
    // keeps an empty text from matching the empty name returned when there is no final node.
    // Anything else selects base 0.
    PuntoBase = !Texto.empty() && Texto == NombreDeNodo(GetNodoFinalPortador()) ? 1 : 0;
    return;
  }
  if (Indice != 2 && Indice != 3) return;
  const Real Valor = RealDeTexto(Texto);
  // Rows 2 and 3 edit the pair in the current base's form, and SetPosicionRelativa then turns it
  // back into the stored form.
  TVector Polar = GetPosicionRelativa(PuntoBase);
  const TVector Offset = PolarACartesiano(Polar);
  const bool Segmento = PortadorEsSegmento();
  if (Indice == 2 && Modo == 0) {
    // Cartesian edits keep the other offset: X = 3 with the offset (1, 4) gives (3, 4), which is
    // polar (5, 53.13°).
    Polar = CartesianoAPolar(Vector(Valor, Offset.Y));
  } else if (Indice == 2 && Modo == 1) {
    Polar.X = Valor;
  } else if (Indice == 3 && Segmento && Modo == 0) {
    const Real d = Polar.X;
    const Real L = LongitudPortador();
    // The law of cosines is solved for the angle from the new distance to the far end. With d = 5,
    // L = 10 and a new distance of 11.18, the numerator is 0 and Alfa is 90°.
    const Real Alfa = ArcoCoseno(d * d + L * L - Valor * Valor, 2 * d * L);
    // The arc cosine gives the side above the link; a point below keeps its side.
    Polar.Y = Polar.Y > Pi && Polar.Y < DosPi ? DosPi - Alfa : Alfa;
  } else if (Indice == 3 && Modo == 1) {
    Polar.Y = NormalizarAngulo(GradosARadianes(Valor));
  } else if (Indice == 3 && Modo == (Segmento ? 2 : 0)) {
    Polar = CartesianoAPolar(Vector(Offset.X, Valor));
  } else {
    // Row and mode pairs with no meaning return without touching the stored pair.
    return;
  }
  SetPosicionRelativa(PuntoBase, Polar);
}

int TPuntoAsociado::GetModoFichero(int Indice) const {
  if (Indice > FilasPropias) return TPuntoExtremo::GetModoFichero(Indice - FilasPropias);
  // Rows 2 and 3 use mode 1 in the file (distance and angle rather than offsets), and row 1 uses
  // mode 0.
  return Indice == 2 || Indice == 3 ? 1 : 0;
}

// The other rows through the rows themselves, with their own index.
std::string TPuntoAsociado::GetValorFichero(int Indice) const {
  // These come from the stored base-0 pair, with the angle in degrees, whatever PuntoBase holds.
  if (Indice == 2) return TextoReal(PosicionRelativa.X);
  if (Indice == 3) return TextoReal(RadianesAGrados(PosicionRelativa.Y));
  return TPuntoExtremo::GetValorFichero(Indice);
}

void TPuntoAsociado::SetValorFichero(int Indice, const std::string& Texto) {
  if (Indice == 2)
    PosicionRelativa.X = RealDeTexto(Texto);
  else if (Indice == 3)
    PosicionRelativa.Y = NormalizarAngulo(GradosARadianes(RealDeTexto(Texto)));
  else
    TPuntoExtremo::SetValorFichero(Indice, Texto);
}

// --- Synthesis variables -----------------------------------------------------------------------

int TPuntoAsociado::GetNumeroVariables() const {
  // There are two synthesis variables, whereas the end point's own set is empty.
  return 2;
}

int TPuntoAsociado::GetTipoVariable(int Indice) const {
  // Index 0 is the distance and 1 the angle. Type 1 for any other index matches the end point's
  // default.
  return Indice == 0 ? 2 : Indice == 1 ? 3 : 1;
}

std::string TPuntoAsociado::GetNombreVariable(int Indice) const {
  return Indice == 0 ? "Distancia" : Indice == 1 ? "Angulo" : "";
}

Real TPuntoAsociado::GetValorVariable(int Indice) const {
  // Values come in the stored base-0 form with the angle in degrees, and other indices give 0.
  return Indice == 0 ? PosicionRelativa.X : Indice == 1 ? RadianesAGrados(PosicionRelativa.Y) : 0;
}

void TPuntoAsociado::SetValorVariable(int Indice, Real Valor) {
  if (Indice == 0)
    PosicionRelativa.X = ValorAbsoluto(Valor);
  else if (Indice == 1)
    PosicionRelativa.Y = GradosARadianes(Valor);
}

// --- Force step -------------------------------------------------------------------------------

void TPuntoAsociado::PropagarDinamica(int Posicion, TNodoArbol* NodoDesde) {
  // The end point's step runs first: it marks the step valid, adds the inertia force and solves
  // the dyads hung from the point.
  TPuntoExtremo::PropagarDinamica(Posicion, NodoDesde);
  TEslabon* Eslabon = NodoDesde ? Como<TEslabon>(NodoDesde->GetDatos()) : nullptr;
  if (!Eslabon) Eslabon = GetPortador();
  // Loads go to the link held by NodoDesde when there is one, otherwise to the carrier. With
  // neither, nothing is applied.
  if (Eslabon) AplicarCargasA(Posicion, *Eslabon);
}

TVector TPuntoAsociado::GetFuerzaPortador(int Posicion) const {
  return OpuestoVector(TPuntoExtremo::GetFuerzaPortador(Posicion));
}

// --- Drawing ------------------------------------------------------------------------------------

void TPuntoAsociado::Dibujar(TLienzo& Lienzo, int Posicion, TColores ColorLinea,
                             TColores ColorRelleno) {
  const TEslabon* Portador = GetPortador();
  if (Portador && Portador->GetBloqueada(Posicion)) return;
  TPuntoExtremo::Dibujar(Lienzo, Posicion, ColorLinea, ColorRelleno);
}

// The position argument is ignored and position 0 is used. With the origin at (0, 0), the link at
// 30° and the point dragged to (0, 2), the stored pair becomes (2, 60°).
void TPuntoAsociado::Arrastrar(int, TVector Punto) {
  const TEslabon* Portador = GetPortador();
  const TPunto* Origen = PuntoDeNodo(GetNodoOrigenPortador());
  if (!Portador || !Origen) return;
  const TVector D = VectorEntrePuntos(Origen->GetPosicion(0), Punto);
  PosicionRelativa =
      Vector(ModuloVector(D), NormalizarAngulo(AnguloVector(D) - Portador->GetAngulo(0)));
}

void TPuntoAsociado::DibujarFuerzas(TLienzo& Lienzo, int Posicion, TColores Color, TVector& Punto,
                                    bool ConEtiqueta) {
  // The end point's terms are drawn first through the same Punto, and the carrier's force is added
  // last, labelled "carrier,point".
  TPuntoExtremo::DibujarFuerzas(Lienzo, Posicion, Color, Punto, ConEtiqueta);
  const TEslabon* Portador = GetPortador();
  const std::string Subindice =
      (Portador ? Portador->GetNombre() : std::string()) + "," + GetNombre();
  DibujarEslabonPoligono(Lienzo, Punto, GetFuerzaPortador(Posicion), "f", Subindice, Color,
                         ConEtiqueta);
}

void TPuntoAsociado::DibujarFuerzaPortador(TLienzo& Lienzo, int Posicion, TColores Color,
                                           bool ConEtiqueta) {
  const std::string Nombre = GetNombre();
  for (const TEslabon* Eslabon : EslabonesCarga) {
    const TNodoArbol* N = Eslabon->GetNodo();
    // A link whose node is missing gets code 0 and is skipped as well.
    const int Codigo = N ? N->GetCodigo() : 0;
    // Other links (an eccentricity on the point) have no defined share here.
    if (Codigo != codigoBarra && Codigo != codigoDeslizaderaMovil) continue;
    DibujarVectorFuerza(Lienzo, GetPosicion(Posicion),
                        OpuestoVector(Eslabon->GetFuerzaEnlaceEnPunto(Posicion, this)), "f",
                        Eslabon->GetNombre() + "," + Nombre, Color, ConEtiqueta);
  }
}

void TPuntoAsociado::DibujarVectorPosicionAsociado(TLienzo& Lienzo, int Posicion, TColores Color) {
  // The vector from the mechanism's reference point is drawn only when one exists. The
  // carrier-based position vector is drawn in both cases.
  if (const TPunto* Referencia = PuntoReferenciaMecanismo())
    DibujarVectorMatematico(Lienzo, MundoAPixel(Referencia->GetPosicion(Posicion)),
                            MundoAPixel(GetPosicion(Posicion)), Color,
                            TxtMatematico(4, "r", GetNombre() + "," + Referencia->GetNombre(),
                                          EstiloNegrita, ""));
  DibujarVectorPosicion(Lienzo, Posicion, this, true, Color);
}

void TPuntoAsociado::DibujarLeyendaPosicionAsociado(TLienzo& Lienzo, TPuntoEntero& Punto,
                                                    TColores Color) {
  const TPunto* Referencia = PuntoReferenciaMecanismo();
  const std::string NombreReferencia = Referencia ? Referencia->GetNombre() : std::string();
  DibujarTxtMatematico(
      Lienzo, Punto, 4, Color,
      TxtMatematico(4, "r", GetNombre() + "," + NombreReferencia, EstiloNegrita, ""));
  // The chain of terms, each with its plus sign, runs towards the board's left
  // from the right-hand margin.
  Punto.X -= 3 * DistanciaEtiqueta();
  // TPuntoExtremo::EscribirTerminoEcuacion hands the term to the carrier, so without a carrier
  // only the label appears.
  EscribirTerminoEcuacion(Lienzo, Punto, this, 6, true, false, Color);
}

bool TPuntoAsociado::Construccion(int Posicion, int Tipo, TConstruccion& C) const {
  const TEslabon* Portador = GetPortador();
  const TNodoArbol* NP = GetNodoPortador();
  // Both the carrier link and its node are needed, and without them no construction exists.
  if (!Portador || !NP) return false;
  const bool Deslizadera = NP->GetCodigo() == codigoDeslizaderaMovil;
  if (Deslizadera) {
    // A moving slider supports only kinds 1 and 2. Its bases are the guide line's origin and the
    // slider's own origin.
    if (Tipo != 1 && Tipo != 2) return false;
    const TNodoArbol* NR = Portador->GetNodoRecta();
    const auto* Recta = NR ? Como<TDireccion>(NR->GetDatos()) : nullptr;
    C.A = Recta ? PuntoDeNodo(Recta->GetNodoOrigen()) : nullptr;
    C.B = Portador->GetPuntoOrigen();
  } else {
    // Bars accept kinds 1–4, while eccentricities accept only 1 and 2.
    if (Tipo < 1 || Tipo > 4 || ((Tipo == 3 || Tipo == 4) && !PortadorEsBarra())) return false;
    C.A = PuntoDeNodo(GetNodoOrigenPortador());
    C.B = PuntoDeNodo(GetNodoFinalPortador());
  }
  // A missing base, such as a guide line without an origin, aborts the construction.
  if (!C.A || !C.B) return false;
  // Kind 1 uses velocities and the velocity scale, and every other kind uses accelerations.
  if (Tipo == 1) {
    C.Escala = EscalaVelocidad();
    C.ImagenA = C.A->GetVelocidad(Posicion);
    C.ImagenB = C.B->GetVelocidad(Posicion);
    C.ImagenC = GetVelocidad(Posicion);
    return true;
  }
  C.Escala = EscalaAceleracion();
  C.ImagenA = C.A->GetAceleracion(Posicion);
  C.ImagenB = C.B->GetAceleracion(Posicion);
  C.ImagenC = GetAceleracion(Posicion);
  if (Tipo == 3) {
    // Shifted by the normal acceleration of C relative to each base: -w^2 r.
    const Real W2 = Portador->GetVelocidadAngular(Posicion) * Portador->GetVelocidadAngular(Posicion);
    const TVector P = GetPosicion(Posicion);
    C.ImagenA = SumarVectores(
        C.ImagenA, MultiplicarVector(VectorEntrePuntos(C.A->GetPosicion(Posicion), P), -W2));
    C.ImagenB = SumarVectores(
        C.ImagenB, MultiplicarVector(VectorEntrePuntos(C.B->GetPosicion(Posicion), P), -W2));
  }
  return true;
}

void TPuntoAsociado::DibujarVectoresRelativos(TLienzo& Lienzo, int Posicion, int Tipo,
                                              TColores Color, bool ConEtiqueta) {
  TConstruccion C;
  if (!Construccion(Posicion, Tipo, C)) return;
  // GetPortador() is non-null here because Construccion succeeded.
  const Real W = GetPortador()->GetVelocidadAngular(Posicion);
  const TVector P = GetPosicion(Posicion);
  const Real Ep = EscalaPosicion();
  const std::string Nombre = GetNombre();
  const TPunto* Bases[2] = {C.A, C.B};
  const TVector Imagenes[2] = {C.ImagenA, C.ImagenB};
  for (int i = 0; i < 2; ++i) {
    // Kind 4 draws each normal relative acceleration −ω²·(P − base). Other kinds draw from the
    // base's image to C's image.
    const TVector Vector_ =
        Tipo == 4 ? MultiplicarVector(VectorEntrePuntos(Bases[i]->GetPosicion(Posicion), P), -W * W)
                  : VectorEntrePuntos(Imagenes[i], C.ImagenC);
    // Each arrow starts at its base's image, scaled by C.Escala / Ep before the world-to-pixel
    // mapping.
    const TPuntoEntero Origen = VectorAPunto(MundoAPixel(MultiplicarVector(Imagenes[i], C.Escala / Ep)));
    const TVector Flecha = MultiplicarVector(Vector_, C.Escala);
    DibujarFlecha(Lienzo, Origen, Flecha, Color);
    // Zero-length arrows get no label.
    if (ConEtiqueta && !Iguales(0, ModuloVector(Flecha)))
      DibujarEtiqueta(Lienzo, PuntoEtiquetaFlecha(Origen, Flecha, false), 4, LetrasMagnitudes[Tipo],
                      SubindicesMagnitudes[Tipo] + Nombre + Bases[i]->GetNombre(),
                      AlturaTextoNombre(), Color);
  }
}

void TPuntoAsociado::DibujarDirecciones(TLienzo& Lienzo, int Posicion, int Tipo, TColores Color) {
  if (Tipo != 1 && Tipo != 3 && Tipo != 4) return;
  TConstruccion C;
  // Kind 4 draws its lines through the base images shifted as for kind 3.
  if (!Construccion(Posicion, Tipo == 4 ? 3 : Tipo, C)) return;
  // GetNodoPortador() is non-null here because Construccion checked it.
  const bool Deslizadera = GetNodoPortador()->GetCodigo() == codigoDeslizaderaMovil;
  const std::string Final =
      Deslizadera ? NombreDeNodo(GetPortador()->GetNodoOrigen()) : GetNombre();
  const Real Ep = EscalaPosicion();
  const TPunto* Bases[2] = {C.A, C.B};
  const TVector Imagenes[2] = {C.ImagenA, C.ImagenB};
  for (int i = 0; i < 2; ++i) {
    // A base whose image coincides with C's gives no direction and is skipped.
    if (Iguales(0, DistanciaPuntos(Imagenes[i], C.ImagenC))) continue;
    DibujarRectaInfinita(
        Lienzo, MultiplicarVector(Imagenes[i], C.Escala / Ep),
        TxtMatematico(3, Bases[i]->GetNombre() + Final, "", EstiloNegrita, ""), Color,
        AnguloVector(VectorEntrePuntos(Imagenes[i], C.ImagenC)));
  }
}

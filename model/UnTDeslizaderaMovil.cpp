/*
 * Behaviour of the moving slider, whose pin rides along its guide and takes the guide's angle and
 * angular rates. Editor row 1 toggles whether the chained eccentricity is null, and dragging in
 * the length mode resizes that eccentricity. SituarArticulacion places the pin from the guide's
 * origin point for the subclasses' marking. TerminosGuia collects the guide's motion terms at a
 * position, and DibujarVelocidades draws polygon construction lines from them; ConCoincidente,
 * overridden by the angular variant, adds the coincident-point lines.
 */
#include "UnTDeslizaderaMovil.h"

#include "UnAccesoCanvas.h"
#include "UnCodigoEntidad.h"
#include "UnDimensiones.h"
#include "UnMatematicas.h"
#include "UnModoManipulacion.h"
#include "UnParametrosPizarra.h"
#include "UnTArbolMecanismo.h"
#include "UnTMovimientoRelativo.h"
#include "UnTPuntoExtremo.h"
#include "UnTSegmento.h"
#include "UnTextoPropiedades.h"
#include "UnTrigonometria.h"

TDeslizaderaMovil::TDeslizaderaMovil(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo)
    : TDeslizadera(Owner, Numero, Nodo) {
  EncadenadoPrevio = true;
}

// --- Editor rows ----------------------------------------------------------------------------

int TDeslizaderaMovil::GetNumeroPropiedades() const {
  return 1 + TDeslizadera::GetNumeroPropiedades();
}

int TDeslizaderaMovil::GetTipoPropiedad(int Indice) const {
  // The extra first row has type 2; the rest shift by one onto the base rows.
  return Indice == 1 ? 2 : TDeslizadera::GetTipoPropiedad(Indice - 1);
}

std::string TDeslizaderaMovil::GetNombrePropiedad(int Indice, int Modo) const {
  return Indice == 1 ? "Excentricidad" : TDeslizadera::GetNombrePropiedad(Indice - 1, Modo);
}

std::string TDeslizaderaMovil::GetValorPropiedad(int Indice, int Modo) const {
  if (Indice != 1) return TDeslizadera::GetValorPropiedad(Indice - 1, Modo);
  const TEslabon* Previo = GetEslabonPrevio();
  // Shows true only when a previous eccentricity exists and is not null; with none it shows false.
  return TextoBooleanoPropiedad(Previo && !Previo->GetNula());
}

void TDeslizaderaMovil::SetValorPropiedad(int Indice, int Modo, const std::string& Texto) {
  if (Indice != 1) {
    TDeslizadera::SetValorPropiedad(Indice - 1, Modo, Texto);
  } else if (TEslabon* Previo = GetEslabonPrevio()) {
    // Only the exact text "No" makes the eccentricity null, and any other text clears it; with no
    // previous link the row is ignored.
    Previo->SetNula(Texto == "No");
  }
}

int TDeslizaderaMovil::GetTipoEntidad() const {
  return 3;
}

void TDeslizaderaMovil::SetNumeroPosiciones(int N) {
  // One direction state per position always, unlike the fixed slider, which keeps one on a
  // support.
  DimensionarEstadosDireccion(N);
  TDeslizadera::SetNumeroPosiciones(N);
}

std::size_t TDeslizaderaMovil::BytesPorPosicion() const {
  return sizeof(TEstadoDireccion) + TDeslizadera::BytesPorPosicion();
}

// --- Angles -----------------------------------------------------------------------------------

Real TDeslizaderaMovil::GetAngulo(int Posicion) const {
  const TDireccion* Guia = GetGuia();
  // With a guide its angle wins; the stored angle is only the fallback.
  return Guia ? Guia->GetAngulo(Posicion) : TDeslizadera::GetAngulo(Posicion);
}

Real TDeslizaderaMovil::GetVelocidadAngular(int Posicion) const {
  const TDireccion* Guia = GetGuia();
  return Guia ? Guia->GetVelocidadAngular(Posicion) : TDeslizadera::GetVelocidadAngular(Posicion);
}

Real TDeslizaderaMovil::GetAceleracionAngular(int Posicion) const {
  const TDireccion* Guia = GetGuia();
  return Guia ? Guia->GetAceleracionAngular(Posicion)
              : TDeslizadera::GetAceleracionAngular(Posicion);
}

// --- Marking ----------------------------------------------------------------------------------

void TDeslizaderaMovil::SituarArticulacion(int Posicion, bool PosicionValida,
                                           bool CinematicaValida, bool Bloqueada) {
  auto* Pin = Como<TPuntoExtremo>(GetPuntoOrigen());
  const TPunto* Origen = GetOrigenGuia();
  // Nothing is done without a TPuntoExtremo pin or a guide origin, or once the pin is solved, so
  // an earlier placement is kept.
  if (!Pin || !Origen || Pin->GetResuelta(Posicion)) return;
  SituarEnGuia(Posicion, *Origen, PosicionValida, CinematicaValida, *Pin);
  Pin->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
}

// --- Board ------------------------------------------------------------------------------------

void TDeslizaderaMovil::Arrastrar(int, TVector Punto) {
  // Dragging only edits anything in the previous-length manipulation mode.
  if (ModoManipulacion != ManipulacionLongitudPrevia) return;
  auto* Previo = Como<TSegmento>(GetEslabonPrevio());
  if (!Previo) return;
  const TNodoArbol* Raiz = NodoRaiz(Nodo);
  const int Codigo = Raiz ? Raiz->GetCodigo() : 0;
  // These four group codes measure the new length from the eccentricity's end point; every other
  // group measures it from its origin point.
  const bool DesdeExtremo = Codigo == codigoMecBielaManivela ||
                            Codigo == codigoMecDobleDeslizadera ||
                            Codigo == codigoDiadaBielaManivelaFija ||
                            Codigo == codigoDiadaBielaManivelaMovil;
  const TPunto* Desde = DesdeExtremo ? Previo->GetPuntoExtremo() : Previo->GetPuntoOrigen();
  // The new length is the distance from the dragged point to that point at position 0.
  if (Desde) Previo->SetLongitud(DistanciaPuntos(Punto, Desde->GetPosicion(0)));
}

void TDeslizaderaMovil::DibujarNombre(TLienzo& Lienzo, int Posicion, TColores Color) {
  TEslabon::DibujarNombre(Lienzo, Posicion, Color);
  const TPunto* A = GetPuntoOrigen();
  if (!A) return;
  // Quarter turn off the guide, less the reference angle: the label sits one text height from the
  // pin across the guide, with Y subtracted for the board's downward y axis.
  const Real Direccion = GetAngulo(Posicion) - Pi / 2 -
                         MovimientoRelativo().ObtenerAnguloReferencia(Posicion);
  const TVector P = MundoAPixel(A->GetPosicion(Posicion));
  const Real d = AlturaTextoVector();
  DibujarEtiqueta(Lienzo, VectorAPunto(Vector(P.X + d * Coseno(Direccion), P.Y - d * Seno(Direccion))),
                  4, GetNombre(), "", AlturaTextoVector(), Color);
}

// --- Velocity and acceleration polygons ---------------------------------------------------------

bool TDeslizaderaMovil::TerminosGuia(int Posicion, TTerminosGuia& T) const {
  const TPunto* A = GetPuntoOrigen();
  const TPunto* O = GetOrigenGuia();
  if (!A || !O) return false;
  T.s = GetPosicionRelativa(Posicion);
  T.vr = GetVelocidadRelativa(Posicion);
  T.ar = GetAceleracionRelativa(Posicion);
  T.Theta = GetAngulo(Posicion);
  T.W = GetVelocidadAngular(Posicion);
  T.Alfa = GetAceleracionAngular(Posicion);
  T.u = Vector(Coseno(T.Theta), Seno(T.Theta));
  T.n = PerpendicularVector(T.u);
  T.VO = O->GetVelocidad(Posicion);
  T.AO = O->GetAceleracion(Posicion);
  T.VA = A->GetVelocidad(Posicion);
  T.AA = A->GetAceleracion(Posicion);
  // The guide point's normal term, a_O − s w² u: with s = 2 and w = 3, AO − 18u.
  T.AONormal = SumarVectores(T.AO, MultiplicarVector(T.u, -T.s * T.W * T.W));
  // With s = 2 and w = 3, VAPrima = VO + 6n.
  T.VAPrima = SumarVectores(T.VO, MultiplicarVector(T.n, T.s * T.W));
  T.AAPrima = SumarVectores(T.AONormal, MultiplicarVector(T.n, T.s * T.Alfa));
  // With w = 3 and vr = 1, Coriolis is 6n.
  T.Coriolis = MultiplicarVector(T.n, 2 * T.W * T.vr);
  return true;
}

void TDeslizaderaMovil::DibujarVelocidades(TLienzo& Lienzo, int Posicion, int Tipo,
                                           TColores Color) {
  TTerminosGuia T;
  // Only types 1, 3 and 4 draw anything, and only when the pin and the guide origin exist.
  if ((Tipo != 1 && Tipo != 3 && Tipo != 4) || !TerminosGuia(Posicion, T)) return;
  const TPunto* A = GetPuntoOrigen();
  const TPunto* O = GetOrigenGuia();
  const std::string Nombres = O->GetNombre() + A->GetNombre();
  const auto Recta = [&](TVector Imagen, Real Escala, std::uint8_t Simbolo, Real Angulo) {
    // Images are rescaled from the quantity's scale to the position scale so the line lands on the
    // polygon drawn on the board.
    DibujarRectaInfinita(Lienzo, MultiplicarVector(Imagen, Escala / EscalaPosicion()),
                         TxtMatematico(Simbolo, Nombres, "", EstiloNegrita, ""), Color, Angulo);
  };
  const Real Ea = EscalaAceleracion();
  const bool Angular = ConCoincidente();
  switch (Tipo) {
    case 1:
      // Velocity: a line along the guide through the image of A', drawn only when the relative
      // velocity is nonzero.
      if (!Iguales(0, T.vr)) Recta(T.VAPrima, EscalaVelocidad(), 2, T.Theta);
      break;
    case 3:
      // Tangential: skipped when s·alfa is zero; otherwise lines across the guide through the
      // normal-term image and, for the angular slider, through A' plus Coriolis.
      if (Iguales(0, T.s * T.Alfa)) break;
      Recta(T.AONormal, Ea, 3, T.Theta + Pi / 2);
      if (Angular) Recta(SumarVectores(T.AAPrima, T.Coriolis), Ea, 3, T.Theta + Pi / 2);
      break;
    default:
      // Normal: skipped when s w² is zero; otherwise lines along the guide through the images of
      // a_O and, for the angular slider, a_A.
      if (Iguales(0, T.s * T.W * T.W)) break;
      Recta(T.AO, Ea, 2, T.Theta);
      if (Angular) Recta(T.AA, Ea, 2, T.Theta);
      break;
  }
}

bool TDeslizaderaMovil::ConCoincidente() const {
  // Returns false here, so no coincident-point or Coriolis line is drawn unless the angular slider
  // overrides it.
  return false;
}

/*
 * Implements the ordinary bar as a segment with extra behaviour. When the bar is chained to a
 * previous link, it adds an eccentricity editor row ahead of the segment's rows. It keeps a second
 * per-position joint force, FuerzaEnlaceExtremo, for the partner at its end point or at a slider.
 * It swaps its origin and end nodes when Invertida is set. It also computes the motor's
 * equilibrating torque and draws the extra force, trace and loop-equation terms. SetFuerzaEnlace
 * decides which store a force goes to, the drawing methods read the stored partner, and
 * OlvidarEntidad clears that partner so no draw uses a removed entity.
 */
#include "UnTBarra.h"

#include "UnAccesoCanvas.h"
#include "UnCalculosEntidades.h"
#include "UnDimensiones.h"
#include "UnInterfacesEntidad.h"
#include "UnMatematicas.h"
#include "UnParametrosPizarra.h"
#include "UnTArbolMecanismo.h"
#include "UnTEntidadMotora.h"
#include "UnTPuntoExtremo.h"
#include "UnTextoPropiedades.h"

TBarra::TBarra(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo)
    : TSegmento(Owner, Numero, Nodo), FuerzaEnlaceExtremo(std::make_unique<TFuerzaEnlace>()) {
  // Adds the bar's own class bit on top of those the segment constructor registered.
  AgregarClase(Clase);
  ExtremoPrevio = false;
}

TBarra::~TBarra() = default;

// --- Editor rows -------------------------------------------------------------------------

int TBarra::GetNumeroPropiedades() const {
  // A chained bar prepends one row, so a segment with 5 rows gives 6.
  return (EncadenadoPrevio ? 1 : 0) + TSegmento::GetNumeroPropiedades();
}

int TBarra::GetTipoPropiedad(int Indice) const {
  if (!EncadenadoPrevio) return TSegmento::GetTipoPropiedad(Indice);
  // Row 1 is the eccentricity row, of type 2. Every later row maps to the segment row one lower,
  // so bar row 3 is segment row 2.
  return Indice == 1 ? 2 : TSegmento::GetTipoPropiedad(Indice - 1);
}

std::string TBarra::GetNombrePropiedad(int Indice, int Modo) const {
  if (!EncadenadoPrevio) return TSegmento::GetNombrePropiedad(Indice, Modo);
  return Indice == 1 ? "Excentricidad" : TSegmento::GetNombrePropiedad(Indice - 1, Modo);
}

std::string TBarra::GetValorPropiedad(int Indice, int Modo) const {
  if (!EncadenadoPrevio) return TSegmento::GetValorPropiedad(Indice, Modo);
  if (Indice != 1) return TSegmento::GetValorPropiedad(Indice - 1, Modo);
  const TEslabon* Previo = GetEslabonPrevio();
  // Shows true only when a previous link exists and is not null. With no previous link it shows
  // false.
  return TextoBooleanoPropiedad(Previo && !Previo->GetNula());
}

void TBarra::SetValorPropiedad(int Indice, int Modo, const std::string& Texto) {
  if (!EncadenadoPrevio) {
    TSegmento::SetValorPropiedad(Indice, Modo, Texto);
  } else if (Indice != 1) {
    TSegmento::SetValorPropiedad(Indice - 1, Modo, Texto);
  } else if (TEslabon* Previo = GetEslabonPrevio()) {
    // Only the exact text "No" makes the previous link null, and any other text makes it non-null.
    // With no previous link the edit is ignored.
    Previo->SetNula(Texto == "No");
  }
}

// --- Entity ----------------------------------------------------------------------------------

int TBarra::GetTipoEntidad() const {
  return 0;
}

std::string TBarra::GetNombreTipo() const {
  return "Barra";
}

void TBarra::SetNumeroPosiciones(int N) {
  // Sizes the three per-position stores (direction states, end force, segment arrays) to N.
  // BytesPorPosicion must count these same three.
  DimensionarEstadosDireccion(N);
  FuerzaEnlaceExtremo->SetNumeroPosiciones(N);
  TSegmento::SetNumeroPosiciones(N);
}

std::size_t TBarra::BytesPorPosicion() const {
  return sizeof(TEstadoDireccion) + FuerzaEnlaceExtremo->BytesPorPosicion() +
         TSegmento::BytesPorPosicion();
}

void TBarra::ReiniciarPosicion(int Posicion, bool Valor) {
  TSegmento::ReiniciarPosicion(Posicion, Valor);
  // Clears the end force after the segment reset, so no earlier force for this position remains to
  // be drawn.
  FuerzaEnlaceExtremo->AnularFuerza(Posicion);
}

void TBarra::MarcarResuelta(int Posicion, bool PosicionValida, bool CinematicaValida,
                            bool Bloqueada) {
  // A second call for an already solved position does nothing, so the previous link and the
  // dependents are marked at most once per position.
  if (GetResuelta(Posicion)) return;
  // The previous link is marked before the bar itself and before what hangs on it.
  if (TEslabon* Previo = GetEslabonPrevio())
    Previo->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
  TSegmento::MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
  PropagarResolucion(Posicion, PosicionValida, CinematicaValida, Bloqueada);
}

void TBarra::OlvidarEntidad(TEntidad* Entidad) {
  TSegmento::OlvidarEntidad(Entidad);
  // Drops the end partner when that entity is forgotten, because the drawing methods dereference
  // EntidadEnlace.
  if (FuerzaEnlaceExtremo->EntidadEnlace == Entidad) FuerzaEnlaceExtremo->EntidadEnlace = nullptr;
}

TNodoArbol* TBarra::GetNodoOrigen() const {
  // With Invertida set, the segment's end node is reported as the origin, and the reverse in
  // GetNodoExtremo.
  return Invertida ? TSegmento::GetNodoExtremo() : TSegmento::GetNodoOrigen();
}

TNodoArbol* TBarra::GetNodoExtremo() const {
  return Invertida ? TSegmento::GetNodoOrigen() : TSegmento::GetNodoExtremo();
}

// --- Joint forces and loads --------------------------------------------------------------

void TBarra::SetFuerzaEnlace(int Posicion, TNodoArbol* N, const TVector& F) {
  // Routes the force by partner. A force at the bar's own end point, or at any link that has a
  // slider, goes to the end store and records that partner. Every other node goes to the segment,
  // including a null node or a node with no data.
  TEntidad* Entidad = N ? N->GetDatos() : nullptr;
  const bool EsExtremo = Entidad && Entidad == static_cast<TEntidad*>(GetPuntoExtremo());
  const TEslabon* Eslabon = EsExtremo ? nullptr : Como<TEslabon>(Entidad);
  const bool EsDeslizadera = Eslabon && Eslabon->GetDeslizadera();
  if (!EsExtremo && !EsDeslizadera) {
    TSegmento::SetFuerzaEnlace(Posicion, N, F);
    return;
  }
  FuerzaEnlaceExtremo->SetFuerza(Posicion, F);
  FuerzaEnlaceExtremo->EntidadEnlace = Entidad;
  ExtremoEsDeslizadera = EsDeslizadera;
}

TVector TBarra::GetFuerzaEnlaceEnPunto(int Posicion, const TPunto* Punto) const {
  // Only a non-slider partner point gets the end force here. A slider partner, or any other point,
  // is answered by the segment.
  if (Punto && !ExtremoEsDeslizadera &&
      static_cast<const TEntidad*>(Punto) == FuerzaEnlaceExtremo->EntidadEnlace)
    return GetFuerzaExtremo(Posicion);
  return TSegmento::GetFuerzaEnlaceEnPunto(Posicion, Punto);
}

void TBarra::CalcularCargas(int Posicion) {
  TSegmento::CalcularCargas(Posicion);
  auto* E = Como<TPuntoExtremo>(GetPuntoExtremo());
  // Skips a missing end point, a blocked one, or one whose dynamics are already valid, so the end
  // point's loads are applied to the bar once per position.
  if (!E || E->GetBloqueada(Posicion) || E->GetDinamicaValida(Posicion)) return;
  E->PropagarDinamica(Posicion, Nodo);
  E->AplicarCargasA(Posicion, *this);
}

void TBarra::ResolverEquilibrio(int Posicion) {
  TPunto* O = GetPuntoOrigen();
  TPunto* E = GetPuntoExtremo();
  if (!O || !E) return;
  // The motor joint is propagated and the loads computed before the balance, because the balance
  // reads the inertia force, applied loads and end load they produce.
  PropagarArticulacionMotor(*E, Posicion, E->GetNodoPortador());
  CalcularCargas(Posicion);
  // Moment arms run from the link's centre of gravity G to the origin and end points.
  const TVector G = CentroGravedadEslabon(*this, Posicion);
  const TVector rO = VectorEntrePuntos(G, O->GetPosicion(Posicion));
  const TVector rE = VectorEntrePuntos(G, E->GetPosicion(Posicion));
  const TVector Q = CargaArticulacionMotor(*this, *E, Posicion);
  // The origin force closes the force balance: FO = -(inertia + applied + Q). With Q and the
  // applied force zero, FO is just the opposite of the inertia force.
  const TVector FO =
      OpuestoVector(SumarVectores(SumarVectores(GetFuerzaInercia(Posicion), FuerzaAplicada), Q));
  const Real Meq = GetAceleracionAngular(Posicion) * MomentoInercia - MomentoExterno -
                   MomentoAplicado - ProductoVectorial(rE, Q) - ProductoVectorial(rO, FO);
  EntidadMotora().SetParEquilibrante(Posicion, Meq);
  // The origin's dynamics are marked valid before its joint force is stored and discounted.
  O->MarcarDinamicaValida(Posicion);
  SetFuerzaEnlace(Posicion, O->GetNodo(), FO);
  SetFuerzaEnlace(Posicion, E->GetNodo(), Q);
  // Each point's force is discounted with this bar as the source, the end's Q before the origin's
  // FO.
  E->DescontarFuerzaEnlace(Posicion, Q, this);
  O->DescontarFuerzaEnlace(Posicion, FO, this);
}

// --- Board -----------------------------------------------------------------------------------

TVector TBarra::PuntoEnlaceExtremo(int Posicion) const {
  // A slider partner's point is the origin of its slider link plus the guide application point; a
  // missing origin counts as the zero vector. Any other partner that is not a point also gives the
  // zero vector.
  const TEntidad* Socio = FuerzaEnlaceExtremo->EntidadEnlace;
  const auto* Eslabon = Como<TEslabon>(Socio);
  if (const InterfazDeslizadera* S = Eslabon ? Eslabon->GetDeslizadera() : nullptr) {
    const TPunto* Pin = S->GetEslabonDeslizadera().GetPuntoOrigen();
    return SumarVectores(Pin ? Pin->GetPosicion(Posicion) : TVector{},
                         S->GetPuntoAplicacionGuia(Posicion));
  }
  const auto* P = Como<TPunto>(Socio);
  return P ? P->GetPosicion(Posicion) : TVector{};
}

void TBarra::DibujarNombre(TLienzo& Lienzo, int Posicion, TColores Color) {
  TSegmento::DibujarNombre(Lienzo, Posicion, Color);
  // Draws the bar's own name beside its centre, with an empty prefix text.
  DibujarTextoCentro(Lienzo, Posicion, Color, "", GetNombre());
}

void TBarra::DibujarTrayectoria(TLienzo& Lienzo, int Posicion, TColores Color) {
  TSegmento::DibujarTrayectoria(Lienzo, Posicion, Color);
  const TEntidad* Socio = FuerzaEnlaceExtremo->EntidadEnlace;
  if (!Socio) return;
  const TFuerzaEnlace& F = *FuerzaEnlaceExtremo;
  // Traces the end force over the cycle from the link point of the current position. Index i is
  // drawn only below the store's size and where the partner is traceable at i.
  DibujarTrazaCiclo(
      Lienzo, MundoAPixel(PuntoEnlaceExtremo(Posicion)), [&F](int i) { return F.GetFuerza(i); },
      [&F, Socio](int i) { return i < F.GetNumeroPosiciones() && PosicionTrazable(*Socio, i); },
      Color);
}

void TBarra::DibujarFuerzasEnlace(TLienzo& Lienzo, int Posicion, TColores Color, bool ConEtiqueta) {
  TSegmento::DibujarFuerzasEnlace(Lienzo, Posicion, Color, ConEtiqueta);
  // The arrow is labelled "f" with the partner's name followed by the bar's name, as the trace and
  // polygon use.
  if (const TEntidad* Socio = FuerzaEnlaceExtremo->EntidadEnlace)
    DibujarVectorFuerza(Lienzo, PuntoEnlaceExtremo(Posicion), GetFuerzaExtremo(Posicion), "f",
                        Socio->GetNombre() + "," + GetNombre(), Color, ConEtiqueta);
}

void TBarra::DibujarFuerzas(TLienzo& Lienzo, int Posicion, TColores Color, TVector& Punto,
                            bool ConEtiqueta) {
  TSegmento::DibujarFuerzas(Lienzo, Posicion, Color, Punto, ConEtiqueta);
  if (const TEntidad* Socio = FuerzaEnlaceExtremo->EntidadEnlace)
    DibujarEslabonPoligono(Lienzo, Punto, GetFuerzaExtremo(Posicion), "f",
                           Socio->GetNombre() + "," + GetNombre(), Color, ConEtiqueta);
}

TPunto* TBarra::PuntoVecino() const {
  // The previous link is consulted only for a chained bar and only when it is active; otherwise
  // the chain continues from the bar's own origin.
  if (const TEslabon* Previo = EncadenadoPrevio ? GetEslabonPrevioActivo() : nullptr)
    return Previo->GetPuntoOrigen();
  return GetPuntoOrigen();
}

namespace {

// The plus and minus signs (with the bar) exchanged.
int SignoOpuesto(int Signo) {
  // Any code other than 6 or 7 is returned unchanged.
  return Signo == 6 ? 7 : (Signo == 7 ? 6 : Signo);
}

}  // namespace

void TBarra::EscribirTerminoEcuacion(TLienzo& Lienzo, TPuntoEntero& Punto, TEntidad* Entidad,
                                     int Signo, bool ConVecinos, bool Sentido, TColores Color) {
  if (Entidad) {
    // A chained bar first writes the segment's term with no entity and the opposite sign, then its
    // own term.
    if (EncadenadoPrevio)
      TSegmento::EscribirTerminoEcuacion(Lienzo, Punto, nullptr, SignoOpuesto(Signo), ConVecinos,
                                         Sentido, Color);
    if (const TPunto* O = GetPuntoOrigen()) {
      DibujarTxtMatematico(
          Lienzo, Punto, 4, Color,
          TxtMatematico(static_cast<std::uint8_t>(Signo), "r",
                        Entidad->GetNombre() + "," + O->GetNombre(), EstiloNegrita, ""));
      // Moves the write position three label distances forward or back, as Sentido gives.
      Punto.X += 3 * DistanciaEtiqueta() * SignoDeBooleano(Sentido);
    }
  }
  if (!ConVecinos) return;
  // Neighbours are written with no entity of their own and always in dark green, whatever Color
  // is.
  if (TPunto* Vecino = PuntoVecino())
    Vecino->EscribirTerminoEcuacion(Lienzo, Punto, nullptr, Signo, ConVecinos, Sentido,
                                    colorDarkGreen);
}

void TBarra::DibujarVectorPosicion(TLienzo& Lienzo, int Posicion, TEntidad* Entidad,
                                   bool ConVecinos, TColores Color) {
  if (Entidad) {
    if (EncadenadoPrevio)
      TSegmento::DibujarVectorPosicion(Lienzo, Posicion, nullptr, ConVecinos, Color);
    const TPunto* O = GetPuntoOrigen();
    // Only a point entity gets the arrow; any other entity draws nothing for this bar's own term.
    const auto* Destino = dynamic_cast<const TPunto*>(Entidad);
    if (O && Destino)
      DibujarVectorMatematico(
          Lienzo, MundoAPixel(O->GetPosicion(Posicion)),
          MundoAPixel(Destino->GetPosicion(Posicion)), Color,
          TxtMatematico(4, "r", Entidad->GetNombre() + "," + O->GetNombre(), EstiloNegrita, ""));
  }
  if (!ConVecinos) return;
  // Same chain walk as in EscribirTerminoEcuacion, drawing each neighbour's position vector.
  if (TPunto* Vecino = PuntoVecino())
    Vecino->DibujarVectorPosicion(Lienzo, Posicion, nullptr, ConVecinos, colorDarkGreen);
}

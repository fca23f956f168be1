/*
 * Implements a link with a length, running from its origin point to an end point found as the
 * sibling after its parent node in the tree. The length is edited, saved and synthesised here,
 * while angles, velocities and base loads come from TEslabon. Marking the link solved also solves
 * its end point when that point is a TPuntoExtremo. When loads are computed, every kinematic dyad
 * hung under the segment's node has its dynamics solved if needed, and its slider's guide reaction
 * is applied back onto the segment. DibujarFuerzasEnlace and DibujarFuerzas draw those same
 * reactions, and the other board methods draw the bar, its shape, angular arcs and velocity and
 * acceleration constructions for one position.
 */
#include "UnTSegmento.h"

#include <cmath>

#include "UnAccesoCanvas.h"
#include "UnCodigoEntidad.h"
#include "UnDimensiones.h"
#include "UnInterfacesEntidad.h"
#include "UnMatematicas.h"
#include "UnModoManipulacion.h"
#include "UnParametrosPizarra.h"
#include "UnTArbolMecanismo.h"
#include "UnTFicheroDatos.h"
#include "UnTMecanismo.h"
#include "UnTMovimientoRelativo.h"
#include "UnTrigonometria.h"
#include "UnTPuntoExtremo.h"
#include "UnTextoPropiedades.h"

namespace {

// Radius of the angular-motion arcs, in pixels.
constexpr int RadioArco = 32;
// Half the sweep of the angular velocity and acceleration arcs (pi/5).
constexpr Real SemiArco = 0.6283185307179586L;

// Calls Accion(dyad) for every dyad hung on the node (back-references 39-48).
template <typename TAccion>
void ParaCadaDiadaColgada(const TNodoArbol* Nodo, TAccion Accion) {
  // A null node makes no calls. Children whose code is not a kinematic-dyad reference, or whose
  // data is not a TMecanismo, are skipped.
  if (!Nodo) return;
  for (TNodoArbol* H = Nodo->GetPrimerHijo(); H; H = H->GetSiguienteHermano()) {
    if (!EsReferenciaDiadaCinematica(H->GetCodigo())) continue;
    if (auto* Diada = Como<TMecanismo>(H->GetDatos())) Accion(*Diada);
  }
}

// A board point (real pixels) moved d pixels along the world angle a (y up).
TVector DesplazarPixel(TVector P, Real d, Real a) {
  // Y is subtracted because pixel rows grow downwards while world angles assume y up; d = 32 and a
  // = pi/2 move the point 32 pixels up the screen.
  return Vector(P.X + d * Coseno(a), P.Y - d * Seno(a));
}

// Where a slider's guide reaction acts: its pin plus the stored offset.
TVector PuntoReaccionGuia(const InterfazDeslizadera& S, int Posicion) {
  const TPunto* Pin = S.GetEslabonDeslizadera().GetPuntoOrigen();
  const TVector P = Pin ? Pin->GetPosicion(Posicion) : TVector{};
  // With no pin the offset alone is returned, measured from the world origin.
  return SumarVectores(P, S.GetPuntoAplicacionGuia(Posicion));
}

}  // namespace

TSegmento::TSegmento(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo)
    : TEslabon(Owner, Numero, Nodo) {
  AgregarClase(Clase);
}

// --- Editor rows and synthesis variable ----------------------------------------------

int TSegmento::GetNumeroPropiedades() const {
  // Row 1 is the length and the base link's rows follow shifted by one, so editor row 2 is base
  // row 1.
  return 1 + TEslabon::GetNumeroPropiedades();
}

int TSegmento::GetTipoPropiedad(int Indice) const {
  return Indice == 1 ? 1 : TEslabon::GetTipoPropiedad(Indice - 1);
}

std::string TSegmento::GetNombrePropiedad(int Indice, int Modo) const {
  return Indice == 1 ? "Longitud" : TEslabon::GetNombrePropiedad(Indice - 1, Modo);
}

std::string TSegmento::GetValorPropiedad(int Indice, int Modo) const {
  return Indice == 1 ? TextoReal(Longitud) : TEslabon::GetValorPropiedad(Indice - 1, Modo);
}

void TSegmento::SetValorPropiedad(int Indice, int Modo, const std::string& Texto) {
  if (Indice == 1)
    Longitud = RealDeTexto(Texto);
  else
    TEslabon::SetValorPropiedad(Indice - 1, Modo, Texto);
}

int TSegmento::GetNumeroVariables() const {
  return 1;
}

int TSegmento::GetTipoVariable(int Indice) const {
  return Indice == 0 ? 2 : 1;
}

std::string TSegmento::GetNombreVariable(int Indice) const {
  return Indice == 0 ? "Longitud" : "";
}

Real TSegmento::GetValorVariable(int Indice) const {
  return Indice == 0 ? Longitud : 0;
}

void TSegmento::SetValorVariable(int Indice, Real Valor) {
  // A negative value is stored as its magnitude, so -3 becomes 3.
  if (Indice == 0) Longitud = ValorAbsoluto(Valor);
}

void TSegmento::EscribirDatos(TFicheroDatos& Fichero) const {
  TEslabon::EscribirDatos(Fichero);
  Fichero.EscribirReal("Longitud", Longitud);
}

void TSegmento::LeerDatos(TFicheroDatos& Fichero) {
  TEslabon::LeerDatos(Fichero);
  // Same "Longitud" key as EscribirDatos, read after the base link's keys in the same order they
  // were written.
  Longitud = Fichero.LeerRealONaN("Longitud");
}

// --- Tree and solving --------------------------------------------------------------------

TNodoArbol* TSegmento::GetNodoExtremo() const {
  const TNodoArbol* Padre = Nodo ? Nodo->GetPadre() : nullptr;
  // The parent is the origin point's node and the end node is its next sibling; a missing node or
  // parent gives nullptr.
  return Padre ? Padre->GetSiguienteHermano() : nullptr;
}

TPunto* TSegmento::GetPuntoExtremo() const {
  const TNodoArbol* N = GetNodoExtremo();
  return N ? Como<TPunto>(N->GetDatos()) : nullptr;
}

bool TSegmento::TieneApoyo() const {
  const TNodoArbol* Origen = GetNodoOrigen();
  const TNodoArbol* Extremo = GetNodoExtremo();
  // A pin support at either end counts.
  return (Origen && Origen->GetCodigo() == codigoApoyo) ||
         (Extremo && Extremo->GetCodigo() == codigoApoyo);
}

void TSegmento::MarcarResuelta(int Posicion, bool PosicionValida, bool CinematicaValida,
                               bool Bloqueada) {
  // Base marking first, then the end point is resolved with the same flags at the same position;
  // end points of other types are left alone.
  TEslabon::MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
  if (auto* Extremo = Como<TPuntoExtremo>(GetPuntoExtremo()))
    Extremo->ResolverExtremo(Posicion, PosicionValida, CinematicaValida, Bloqueada);
}

void TSegmento::CalcularCargas(int Posicion) {
  // Base loads first, then the dyads loading through the end node, then the dyads hung on this
  // node.
  TEslabon::CalcularCargas(Posicion);
  ResolverDiadasQueCargan(Posicion, GetNodoExtremo());
  ParaCadaDiadaColgada(Nodo, [this, Posicion](TMecanismo& Diada) {
    // Blocked dyads are skipped. A dyad whose dynamics are not yet valid at this position is
    // solved from this node first, so the guide force read below is current.
    if (Diada.GetBloqueada(Posicion)) return;
    if (!Diada.GetDinamicaValida(Posicion)) Diada.ResolverDinamica(Posicion, Nodo);
    const InterfazDeslizadera* S = Diada.GetDeslizaderaGuiada();
    if (!S) return;
    const TVector F = S->GetFuerzaEnlaceGuia(Posicion);
    if (Iguales(0, ModuloVector(F))) {
      // No reaction across the guide: the slider's turning loads stay with the guide.
      const TEslabon& E = S->GetEslabonDeslizadera();
      // The slider link's inertia torque, external moment and applied moment are all added to this
      // segment's applied moment.
      MomentoAplicado += E.GetParInercia(Posicion) + E.MomentoExterno + E.MomentoAplicado;
    } else {
      // The segment takes the opposite of the guide force on the slider, acting at the slider's
      // pin plus the guide offset.
      AplicarCarga(Posicion, PuntoReaccionGuia(*S, Posicion), OpuestoVector(F));
    }
  });
}

void TSegmento::GetExtremoLocal(int i, VerticeContorno& Registro) const {
  // Only vertex 1, the end point, is overridden; the others come from the base link.
  if (i != 1) {
    TEslabon::GetExtremoLocal(i, Registro);
    return;
  }
  Registro.Punto = GetPuntoExtremo();
  // The end lies on the local x-axis at one length from the origin, in both polar and local form.
  Registro.Polar = Vector(GetLongitud(), 0);
  Registro.Local = Vector(GetLongitud(), 0);
}

// --- Board -----------------------------------------------------------------------------------

bool TSegmento::ContienePunto(int Posicion, TVector Punto, Real Escala, Real Tolerancia) const {
  if (!Dibujable) return false;
  // A hit on the previous active link counts as a hit on this one and is checked first.
  if (const TEslabon* Previo = GetEslabonPrevioActivo();
      Previo && Previo->ContienePunto(Posicion, Punto, Escala, Tolerancia))
    return true;
  const TPunto* O = GetPuntoOrigen();
  if (!O) return false;
  const Real a = GetAngulo(Posicion);
  const TVector D = VectorEntrePuntos(O->GetPosicion(Posicion), Punto);
  // s is the projection of D onto the link direction. Take length 2, angle 0 and origin (0,0): the
  // point (2.5, 0) gives s = 2.5 > 2 and no hit, while (1, 0.1) gives s = 1 and a distance of 0.1,
  // a hit when Tolerancia >= 0.1 * Escala.
  const Real s = ProductoEscalar(D, VectorModuloAngulo(1, a));
  if (s < 0 || s > GetLongitud()) return false;
  return Tolerancia >= Escala * std::fabs(ProductoEscalar(D, Vector(-Seno(a), Coseno(a))));
}

void TSegmento::Arrastrar(int, TVector Punto) {
  // Only these two manipulation modes act; in any other mode a drag changes nothing. Lengths are
  // measured at record 0.
  if (ModoManipulacion == ManipulacionLongitud) {
    if (const TPunto* O = GetPuntoOrigen()) SetLongitud(DistanciaPuntos(Punto, O->GetPosicion(0)));
  } else if (ModoManipulacion == ManipulacionLongitudPrevia) {
    const TNodoArbol* N = NodoEslabonPrevio(*this);
    // The previous link must be a TSegmento. ExtremoPrevio picks whether its length is measured
    // from its end point or from its origin point.
    auto* Previo = N ? dynamic_cast<TSegmento*>(N->GetDatos()) : nullptr;
    if (!Previo) return;
    const TPunto* Desde = ExtremoPrevio ? Previo->GetPuntoExtremo() : Previo->GetPuntoOrigen();
    if (Desde) Previo->SetLongitud(DistanciaPuntos(Punto, Desde->GetPosicion(0)));
  }
}

void TSegmento::Dibujar(TLienzo& Lienzo, int Posicion, TColores ColorLinea, TColores ColorRelleno) {
  TEslabon::Dibujar(Lienzo, Posicion, ColorLinea, ColorRelleno);
  const TPunto* O = GetPuntoOrigen();
  const TPunto* E = GetPuntoExtremo();
  // The base outline is drawn even when an end is missing; only the bar needs both ends.
  if (!O || !E) return;
  DibujarLinea(Lienzo, VectorAPunto(MundoAPixel(E->GetPosicion(Posicion))),
               VectorAPunto(MundoAPixel(O->GetPosicion(Posicion))), ColorLinea, 2);
}

void TSegmento::DibujarForma(TLienzo& Lienzo, int Posicion, TColores ColorLinea,
                             TColores ColorRelleno) {
  // The segment's own shape is drawn from the origin, with the link's length and angle, before the
  // base link's shape.
  if (const TPunto* O = GetPuntoOrigen())
    Forma->Dibujar(Lienzo, O->GetPosicion(Posicion), ColorRelleno, ColorLinea, GetLongitud(),
                   GetAngulo(Posicion), EstiloTransparencia(Forma->Transparencia));
  TEslabon::DibujarForma(Lienzo, Posicion, ColorLinea, ColorRelleno);
}

void TSegmento::DibujarFormaHacia(TLienzo& Lienzo, int Posicion, TVector Punto, TColores ColorLinea,
                                  TColores ColorRelleno) {
  TEslabon::DibujarFormaHacia(Lienzo, Posicion, Punto, ColorLinea, ColorRelleno);
  const TPunto* E = GetPuntoExtremo();
  if (!E) return;
  const TVector Extremo = E->GetPosicion(Posicion);
  const TVector D = VectorEntrePuntos(Extremo, Punto);
  const TForma& F = FormaPorDefecto();
  // A preview of the default shape from the end point towards Punto, taking the length and
  // direction of D.
  F.Dibujar(Lienzo, Extremo, ColorRelleno, ColorLinea, ModuloVector(D), AnguloVector(D),
            EstiloTransparencia(F.Transparencia));
}

void TSegmento::DibujarMovimientoAngular(TLienzo& Lienzo, int Posicion, int Tipo, TColores Color,
                                         bool ConEtiqueta) {
  // Tipo 0 is the angle, 1 the angular velocity and 2 the angular acceleration, and it also
  // indexes Letras, so other values are refused.
  if (Tipo < 0 || Tipo > 2) return;
  const TPunto* O = GetPuntoOrigen();
  if (!O) return;
  const TMovimientoRelativo& M = MovimientoRelativo();
  const Real Referencia = M.ObtenerAnguloReferencia(Posicion);
  const Real Theta = GetAngulo(Posicion);
  // Stored angles may run past 2 pi; the arc is the turn they stand for.
  const Real ThetaR = NormalizarAngulo(Theta - Referencia);
  TVector Centro = MundoAPixel(O->GetPosicion(Posicion));
  if (Tipo == 0) {
    // A zero relative angle draws no arc; otherwise the arc runs from 0 to ThetaR around the
    // origin.
    if (Iguales(0, ThetaR)) return;
    DibujarFlechaArco(Lienzo, VectorAPunto(Centro), true, RadioArco, 0, ThetaR, Color);
  } else {
    // Velocity and acceleration arcs sit at Tipo/3 of the length along the link, so a length of 3
    // puts the velocity arc 1 unit from the origin and the acceleration arc 2 units.
    const TVector Sobre = SumarVectores(O->GetPosicion(Posicion),
                                        VectorModuloAngulo(GetLongitud() * Tipo / 3, Theta));
    // The centre is moved RadioArco pixels back along the on-screen link direction, so the arc
    // crosses the link at that point.
    Centro = DesplazarPixel(MundoAPixel(Sobre), RadioArco, Theta + Pi - Referencia);
    const Real W =
        Tipo == 1
            ? GetVelocidadAngular(Posicion) - M.ObtenerVelocidadAngularReferencia(Posicion)
            : GetAceleracionAngular(Posicion) - M.ObtenerAceleracionAngularReferencia(Posicion);
    if (Iguales(0, W)) return;
    // The sign of the relative rate picks the arc's direction, and the arc spans ThetaR plus or
    // minus pi/5.
    DibujarFlechaArco(Lienzo, VectorAPunto(Centro), W > 0, RadioArco, ThetaR - SemiArco,
                      ThetaR + SemiArco, Color);
  }
  if (!ConEtiqueta) return;
  static const char* const Letras[] = {"q", "w", "a"};
  const TVector Etiqueta =
      DesplazarPixel(Centro, DistanciaEtiqueta() + RadioArco, Theta - SemiArco - Referencia);
  DibujarEtiquetaGriega(Lienzo, VectorAPunto(Etiqueta), 4, Letras[Tipo], GetNombre(),
                        AlturaTextoVector(), Color);
}

void TSegmento::DibujarVelocidades(TLienzo& Lienzo, int Posicion, int Tipo, TColores Color) {
  // Only Tipo 1, 3 and 4 draw a line; any other value returns.
  if (Tipo != 1 && Tipo != 3 && Tipo != 4) return;
  const TPunto* O = GetPuntoOrigen();
  const TPunto* E = GetPuntoExtremo();
  if (!O || !E) return;
  const Real W = GetVelocidadAngular(Posicion);
  // Normal acceleration of E relative to O.
  const TVector An = VectorModuloAngulo(-GetLongitud() * W * W, GetAngulo(Posicion));
  TVector Primero, Segundo;
  Real Escala;
  std::uint8_t Simbolo;
  switch (Tipo) {
    case 1:
      // Velocity case: the line through the velocities of O and E.
      Primero = O->GetVelocidad(Posicion);
      Segundo = E->GetVelocidad(Posicion);
      Escala = EscalaVelocidad();
      Simbolo = 3;
      break;
    case 3:
      // The tangential line runs from aO + An to aE.
      Primero = SumarVectores(O->GetAceleracion(Posicion), An);
      Segundo = E->GetAceleracion(Posicion);
      Escala = EscalaAceleracion();
      Simbolo = 3;
      break;
    default:
      // The normal line runs from aO to aO + An.
      Primero = O->GetAceleracion(Posicion);
      Segundo = SumarVectores(Primero, An);
      Escala = EscalaAceleracion();
      Simbolo = 2;
      break;
  }
  // Coinciding points give no direction, so nothing is drawn.
  if (Iguales(0, DistanciaPuntos(Primero, Segundo))) return;
  // The line passes through Primero rescaled from its polygon scale to position scale, in the
  // direction from Segundo to Primero.
  DibujarRectaInfinita(
      Lienzo, MultiplicarVector(Primero, Escala / EscalaPosicion()),
      TxtMatematico(Simbolo, O->GetNombre() + E->GetNombre(), "", EstiloNegrita, ""), Color,
      AnguloVector(VectorEntrePuntos(Segundo, Primero)));
}

void TSegmento::DibujarAceleraciones(TLienzo& Lienzo, int Posicion, int Tipo, TColores Color,
                                     bool ConEtiqueta) {
  // Tipo 1 is relative velocity, 2 total relative acceleration, 3 its tangential part and 4 its
  // normal part; other values return.
  if (Tipo < 1 || Tipo > 4) return;
  const TPunto* O = GetPuntoOrigen();
  const TPunto* E = GetPuntoExtremo();
  if (!O || !E) return;
  const Real W = GetVelocidadAngular(Posicion);
  const TVector An = VectorModuloAngulo(-GetLongitud() * W * W, GetAngulo(Posicion));
  const TVector VO = O->GetVelocidad(Posicion);
  const TVector AO = O->GetAceleracion(Posicion);
  const TVector AE = E->GetAceleracion(Posicion);
  const Real Ev = EscalaVelocidad();
  const Real Ea = EscalaAceleracion();
  // Subscripts name E before O, and the tangential and normal cases prefix "t" or "n".
  const std::string Nombres = E->GetNombre() + O->GetNombre();
  TVector Desde, Flecha;
  const char* Texto = "a";
  std::string Subindice = Nombres;
  switch (Tipo) {
    case 1:
      // Each case starts its arrow at the polygon point rescaled to position scale, with the
      // arrow's length in pixels scaled by Ev or Ea.
      Desde = MultiplicarVector(VO, Ev / EscalaPosicion());
      Flecha = MultiplicarVector(VectorEntrePuntos(VO, E->GetVelocidad(Posicion)), Ev);
      Texto = "v";
      break;
    case 2:
      Desde = MultiplicarVector(AO, Ea / EscalaPosicion());
      Flecha = MultiplicarVector(VectorEntrePuntos(AO, AE), Ea);
      break;
    case 3:
      Desde = MultiplicarVector(SumarVectores(AO, An), Ea / EscalaPosicion());
      Flecha = MultiplicarVector(VectorEntrePuntos(SumarVectores(AO, An), AE), Ea);
      Subindice = "t" + Nombres;
      break;
    default:
      Desde = MultiplicarVector(AO, Ea / EscalaPosicion());
      Flecha = MultiplicarVector(An, Ea);
      Subindice = "n" + Nombres;
      break;
  }
  const TPuntoEntero Origen = VectorAPunto(MundoAPixel(Desde));
  DibujarFlecha(Lienzo, Origen, Flecha, Color);
  // A zero-length arrow gets no label.
  if (ConEtiqueta && !Iguales(0, ModuloVector(Flecha)))
    DibujarEtiqueta(Lienzo, PuntoEtiquetaFlecha(Origen, Flecha, false), 4, Texto, Subindice,
                    AlturaTextoNombre(), Color);
}

void TSegmento::DibujarFuerzasEnlace(TLienzo& Lienzo, int Posicion, TColores Color,
                                     bool ConEtiqueta) {
  // Base link forces first, then for each guided slider the force it puts on this segment,
  // labelled with the slider's name and this segment's name.
  TEslabon::DibujarFuerzasEnlace(Lienzo, Posicion, Color, ConEtiqueta);
  const std::string Nombre = GetNombre();
  ParaCadaDiadaColgada(Nodo, [&](TMecanismo& Diada) {
    const InterfazDeslizadera* S = Diada.GetDeslizaderaGuiada();
    if (!S) return;
    DibujarVectorFuerza(Lienzo, PuntoReaccionGuia(*S, Posicion),
                        OpuestoVector(S->GetFuerzaEnlaceGuia(Posicion)), "f",
                        S->GetEslabonDeslizadera().GetNombre() + "," + Nombre, Color, ConEtiqueta);
  });
}

void TSegmento::DibujarFuerzas(TLienzo& Lienzo, int Posicion, TColores Color, TVector& Punto,
                               bool ConEtiqueta) {
  // Punto is handed by reference to the base call and then to each dyad's side, in the order they
  // are drawn.
  TEslabon::DibujarFuerzas(Lienzo, Posicion, Color, Punto, ConEtiqueta);
  const std::string Nombre = GetNombre();
  ParaCadaDiadaColgada(Nodo, [&](TMecanismo& Diada) {
    const InterfazDeslizadera* S = Diada.GetDeslizaderaGuiada();
    if (!S) return;
    DibujarEslabonPoligono(Lienzo, Punto, OpuestoVector(S->GetFuerzaEnlaceGuia(Posicion)), "f",
                           S->GetEslabonDeslizadera().GetNombre() + "," + Nombre, Color,
                           ConEtiqueta);
  });
}

void TSegmento::DibujarTextoCentro(TLienzo& Lienzo, int Posicion, TColores Color,
                                   const std::string& Subindice, const std::string& Texto) {
  const TPunto* O = GetPuntoOrigen();
  if (!O) return;
  const Real Theta = GetAngulo(Posicion);
  // The middle of the segment, which is then moved DistanciaEtiqueta pixels to its left on screen
  // (theta + pi/2, corrected by the reference angle).
  const TVector Medio =
      SumarVectores(O->GetPosicion(Posicion), VectorModuloAngulo(GetLongitud() / 2, Theta));
  const TVector P =
      DesplazarPixel(MundoAPixel(Medio), DistanciaEtiqueta(),
                     Theta + Pi / 2 - MovimientoRelativo().ObtenerAnguloReferencia(Posicion));
  DibujarEtiqueta(Lienzo, VectorAPunto(P), 4, Texto, Subindice, AlturaTextoVector(), Color);
}

/*
 * Models a slider block (Deslizadera) that runs along a guide direction, the first child of its
 * tree node, with a pin at PosicionArticulacion inside a Longitud by Ancho rectangle. It adds four
 * editor rows ahead of the base link's and a per-position guide reaction force, application point
 * and guide motion, each sized with the link's positions. Drawing, hit testing and the motion
 * vectors all take the guide's angle, falling back to the link's own angle when there is no guide.
 * Relative angles, rates and vectors are measured against the reference that MovimientoRelativo
 * gives.
 */
#include "UnTDeslizadera.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "UnAccesoCanvas.h"
#include "UnCodigoEntidad.h"
#include "UnConstantes.h"
#include "UnDimensionExacta.h"
#include "UnDimensiones.h"
#include "UnMatematicas.h"
#include "UnParametrosPizarra.h"
#include "UnTArbolMecanismo.h"
#include "UnTFicheroDatos.h"
#include "UnTMovimientoRelativo.h"
#include "UnTPuntoExtremo.h"
#include "UnTextoPropiedades.h"
#include "UnTrigonometria.h"

namespace {

// Radius of the angle arc and of the rate arcs, in pixels.
constexpr int RadioArcoAngulo = 32;
constexpr int RadioArcoRitmo = 64;
// Half the sweep of the rate arcs (pi/5).
constexpr Real SemiArco = 0.6283185307179586L;

// A real pixel point moved d pixels along the world angle a (board y up).
TVector DesplazarPixel(TVector P, Real d, Real a) {
  return Vector(P.X + d * Coseno(a), P.Y - d * Seno(a));
}

}  // namespace

TDeslizadera::TDeslizadera(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo)
    : TEslabon(Owner, Numero, Nodo),
      PuntosAplicacionGuia(1),
      FuerzaEnlaceGuia(std::make_unique<TFuerzaEnlace>()),
      Movimiento(1) {
  // Each per-position array starts with one entry, position 0. The block is 0.5 by 0.3 with the
  // pin at its centre, (0.25, 0.15), and its angle, angular velocity and angular acceleration at
  // position 0 are zero.
  AgregarClase(Clase);
  FuerzaEnlaceGuia->SetNumeroPosiciones(1);
  ExtremoPrevio = true;
  Longitud = 0.5L;
  Ancho = 0.3L;
  PosicionArticulacion = Vector(Longitud / 2, Ancho / 2);
  SetAngulo(0, 0);
  SetVelocidadAngular(0, 0);
  SetAceleracionAngular(0, 0);
}

TDeslizadera::~TDeslizadera() = default;

// --- Editor rows ----------------------------------------------------------------------------

namespace {
// Rows 1 to 4 belong to the slider, and every higher row is the base link's row Indice - 4, so row
// 5 is the base's row 1.
constexpr int FilasPropias = 4;
}

int TDeslizadera::GetNumeroPropiedades() const {
  return FilasPropias + TEslabon::GetNumeroPropiedades();
}

int TDeslizadera::GetTipoPropiedad(int Indice) const {
  switch (Indice) {
    case 1:
    case 2:
      return 1;
    case 3:
      return 3;
    case 4:
      return 4;
    default:
      return TEslabon::GetTipoPropiedad(Indice - FilasPropias);
  }
}

std::string TDeslizadera::GetNombrePropiedad(int Indice, int Modo) const {
  switch (Indice) {
    case 1:
      return "Ancho";
    case 2:
      return "Alto";
    case 3:
      // Modo 1 shows the pin offset in polar form, as distance and angle in degrees, and any other
      // mode shows it as X and Y.
      return Modo == 1 ? "Distancia" : "X";
    case 4:
      return Modo == 1 ? "Angulo" : "Y";
    default:
      return TEslabon::GetNombrePropiedad(Indice - FilasPropias, Modo);
  }
}

std::string TDeslizadera::GetValorPropiedad(int Indice, int Modo) const {
  const TVector Polar = CartesianoAPolar(PosicionArticulacion);
  switch (Indice) {
    case 1:
      // The "Ancho" row shows Longitud and the "Alto" row shows Ancho, with the same pairing in
      // EscribirDatos and LeerDatos.
      return TextoReal(Longitud);
    case 2:
      return TextoReal(Ancho);
    case 3:
      return TextoReal(Modo == 1 ? Polar.X : PosicionArticulacion.X);
    case 4:
      return TextoReal(Modo == 1 ? RadianesAGrados(Polar.Y) : PosicionArticulacion.Y);
    default:
      return TEslabon::GetValorPropiedad(Indice - FilasPropias, Modo);
  }
}

void TDeslizadera::SetValorPropiedad(int Indice, int Modo, const std::string& Texto) {
  // Rows outside 1..4 are shifted and passed to the base, so they skip AjustarArticulacion.
  if (Indice < 1 || Indice > FilasPropias) {
    TEslabon::SetValorPropiedad(Indice - FilasPropias, Modo, Texto);
    return;
  }
  const Real Valor = RealDeTexto(Texto);
  TVector& P = PosicionArticulacion;
  if (Indice == 1)
    Longitud = Valor;
  else if (Indice == 2)
    Ancho = Valor;
  else if (Modo == 1)
    P = Indice == 3 ? CambiarModulo(P, Valor)
                    : CambiarAngulo(P, NormalizarAngulo(GradosARadianes(Valor)));
  else
    (Indice == 3 ? P.X : P.Y) = Valor;
  // Every edit of a size or of the pin ends with the clamp, so shrinking the block also pulls the
  // pin back inside it.
  AjustarArticulacion();
}

void TDeslizadera::AjustarArticulacion() {
  // min is taken before max, so a negative Longitud or Ancho gives 0. For example, with Longitud
  // 0.5 an X of 0.7 becomes 0.5 and an X of -0.1 becomes 0.
  PosicionArticulacion.X = std::max(std::min(Longitud, PosicionArticulacion.X), Real{0});
  PosicionArticulacion.Y = std::max(std::min(Ancho, PosicionArticulacion.Y), Real{0});
}

// The slider exposes no variables, so the remaining variable accessors are never reached with a
// valid index.
int TDeslizadera::GetNumeroVariables() const {
  return 0;
}
int TDeslizadera::GetTipoVariable(int) const {
  return 1;
}
std::string TDeslizadera::GetNombreVariable(int) const {
  return "";
}
Real TDeslizadera::GetValorVariable(int) const {
  return 0;
}
void TDeslizadera::SetValorVariable(int, Real) {}

// --- Entity --------------------------------------------------------------------------------

std::string TDeslizadera::GetNombreTipo() const {
  return "Deslizadera";
}

void TDeslizadera::SetNumeroPosiciones(int N) {
  // The local arrays keep at least one entry even for N of 0 or below, while the force link and
  // the base receive N unchanged.
  const auto n = static_cast<std::size_t>(std::max(N, 1));
  DimensionarExacto(PuntosAplicacionGuia, n);
  DimensionarExacto(Movimiento, n);
  FuerzaEnlaceGuia->SetNumeroPosiciones(N);
  TEslabon::SetNumeroPosiciones(N);
}

std::size_t TDeslizadera::BytesPorPosicion() const {
  // Gives the memory one extra position costs: a TVector for the application point, a
  // TMovimientoGuia, and the force link's and the base's shares.
  return sizeof(TVector) + sizeof(TMovimientoGuia) + FuerzaEnlaceGuia->BytesPorPosicion() +
         TEslabon::BytesPorPosicion();
}

void TDeslizadera::ReiniciarPosicion(int Posicion, bool Valor) {
  TEslabon::ReiniciarPosicion(Posicion, Valor);
  // Resetting a position also zeroes the guide reaction, so a stale force is not drawn for it.
  FuerzaEnlaceGuia->SetFuerza(Posicion, TVector{});
}

void TDeslizadera::EscribirDatos(TFicheroDatos& Fichero) const {
  TEslabon::EscribirDatos(Fichero);
  Fichero.EscribirVector("Posición Relativa Articulacion", PosicionArticulacion);
  Fichero.EscribirReal("Ancho", Longitud);
  Fichero.EscribirReal("Alto", Ancho);
}

void TDeslizadera::LeerDatos(TFicheroDatos& Fichero) {
  TEslabon::LeerDatos(Fichero);
  PosicionArticulacion = Fichero.LeerVectorONaN("Posición Relativa Articulacion");
  Longitud = Fichero.LeerRealONaN("Ancho");
  Ancho = Fichero.LeerRealONaN("Alto");
}

bool TDeslizadera::TieneApoyo() const {
  const TNodoArbol* Origen = GetNodoOrigen();
  const int Codigo = Origen ? Origen->GetCodigo() : 0;
  // With no origin node the code read is 0, and only a sliding support or a plain support counts
  // as one.
  return Codigo == codigoApoyoDeslizante || Codigo == codigoApoyo;
}

void TDeslizadera::OlvidarEntidad(TEntidad* Entidad) {
  TEslabon::OlvidarEntidad(Entidad);
  // Clears the force link's reference when its linked entity is forgotten, so no pointer to it is
  // left behind.
  if (FuerzaEnlaceGuia->EntidadEnlace == Entidad) FuerzaEnlaceGuia->EntidadEnlace = nullptr;
}

void TDeslizadera::GetExtremoLocal(int i, VerticeContorno& Registro) const {
  // Vertex 1 is read as vertex 0, so both give the same local point.
  TEslabon::GetExtremoLocal(i == 1 ? 0 : i, Registro);
}

// --- The guide --------------------------------------------------------------------------------

TNodoArbol* TDeslizadera::GetNodoRecta() const {
  return Nodo ? Nodo->GetPrimerHijo() : nullptr;
}

TDireccion* TDeslizadera::GetGuia() const {
  const TNodoArbol* N = GetNodoRecta();
  return N ? Como<TDireccion>(N->GetDatos()) : nullptr;
}

TPunto* TDeslizadera::GetOrigenGuia() const {
  const TDireccion* Guia = GetGuia();
  const TNodoArbol* N = Guia ? Guia->GetNodoOrigen() : nullptr;
  return N ? Como<TPunto>(N->GetDatos()) : nullptr;
}

Real TDeslizadera::GetAnguloGuia(int Posicion) const {
  const TDireccion* Guia = GetGuia();
  // Without a guide the link's own angle stands in, so drawing and placement still work before the
  // guide exists.
  return Guia ? Guia->GetAngulo(Posicion) : GetAngulo(Posicion);
}

void TDeslizadera::SituarEnGuia(int Posicion, const TPunto& Origen, bool PosicionValida,
                                bool CinematicaValida, TPuntoExtremo& Punto) const {
  // The point goes from Origen along the guide angle by the relative position and takes the
  // relative velocity and acceleration. It counts as valid only when both flags are set.
  Punto.SituarEnEslabon(Posicion, *this, Origen,
                        VectorPolar(GetPosicionRelativa(Posicion), GetAnguloGuia(Posicion)),
                        GetVelocidadRelativa(Posicion), GetAceleracionRelativa(Posicion),
                        PosicionValida && CinematicaValida);
}

// --- Board -------------------------------------------------------------------------------------

TVector TDeslizadera::EsquinaBloque(int Posicion, Real Theta) const {
  const TPunto* A = GetPuntoOrigen();
  const TVector PA = A ? A->GetPosicion(Posicion) : TVector{};
  // The pin offset is rotated by Theta and taken back from the pin, giving the corner C0. That is
  // the same frame ContieneBloque measures in.
  return VectorEntrePuntos(RotarVector(PosicionArticulacion, Theta), PA);
}

void TDeslizadera::Dibujar(TLienzo& Lienzo, int Posicion, TColores ColorLinea,
                           TColores ColorRelleno) {
  TEslabon::Dibujar(Lienzo, Posicion, ColorLinea, ColorRelleno);
  DibujarBloque(Lienzo, Posicion, ColorLinea, ColorRelleno);
}

void TDeslizadera::DibujarBloque(TLienzo& Lienzo, int Posicion, TColores ColorLinea,
                                 TColores ColorRelleno) const {
  const Real Theta = GetAnguloGuia(Posicion);
  const TVector u = VectorModuloAngulo(1, Theta);
  const TVector n = PerpendicularVector(u);
  const TVector C0 = EsquinaBloque(Posicion, Theta);
  // C0..C3 go round the rectangle, Longitud along the guide u and Ancho along its perpendicular n.
  const TVector C1 = SumarVectores(C0, MultiplicarVector(u, Longitud));
  const TVector C2 = SumarVectores(C1, MultiplicarVector(n, Ancho));
  const TVector C3 = SumarVectores(C0, MultiplicarVector(n, Ancho));
  const std::array<TPuntoEntero, 4> Esquinas{
      VectorAPunto(MundoAPixel(C0)), VectorAPunto(MundoAPixel(C1)), VectorAPunto(MundoAPixel(C2)),
      VectorAPunto(MundoAPixel(C3))};
  DibujarPoligono(Lienzo, Esquinas, 3, 2, ColorLinea, ColorRelleno,
                  EstiloTransparencia(Forma->Transparencia));
}

bool TDeslizadera::ContieneBloque(int Posicion, TVector Punto, Real Escala,
                                  Real Tolerancia) const {
  const TPunto* A = GetPuntoOrigen();
  if (!A) return false;
  const Real Theta = GetAnguloGuia(Posicion);
  const TVector u = VectorModuloAngulo(1, Theta);
  const TVector D = VectorEntrePuntos(A->GetPosicion(Posicion), Punto);
  // Signed in both directions, so an off-centre pin is measured from its own edges.
  const auto Dentro = [Escala, Tolerancia](Real t, Real Largo) {
    if (t < 0) return Tolerancia >= Escala * -t;
    if (t > Largo) return Tolerancia >= Escala * (t - Largo);
    return true;
  };
  // t and c are the point's coordinates from the block corner: its projection from the pin plus
  // the pin offset.
  const Real t = ProductoEscalar(D, u) + PosicionArticulacion.X;
  const Real c = ProductoEscalar(D, PerpendicularVector(u)) + PosicionArticulacion.Y;
  return Dentro(t, Longitud) && Dentro(c, Ancho);
}

bool TDeslizadera::ContienePunto(int Posicion, TVector Punto, Real Escala, Real Tolerancia) const {
  // A slider that is not drawable is never hit. The base shape is tried first and the block
  // second.
  if (!Dibujable) return false;
  if (TEslabon::ContienePunto(Posicion, Punto, Escala, Tolerancia)) return true;
  return ContieneBloque(Posicion, Punto, Escala, Tolerancia);
}

void TDeslizadera::DibujarForma(TLienzo& Lienzo, int Posicion, TColores ColorLinea,
                                TColores ColorRelleno) {
  if (const TPunto* A = GetPuntoOrigen())
    Forma->Dibujar(Lienzo, A->GetPosicion(Posicion), ColorRelleno, ColorLinea, Longitud,
                   GetAnguloGuia(Posicion), EstiloTransparencia(Forma->Transparencia));
  TEslabon::DibujarForma(Lienzo, Posicion, ColorLinea, ColorRelleno);
}

void TDeslizadera::DibujarMovimientoAngular(TLienzo& Lienzo, int Posicion, int Tipo,
                                            TColores Color, bool ConEtiqueta) {
  // Tipo 0 is the angle, 1 the angular velocity and 2 the angular acceleration, each taken
  // relative to the reference motion. A zero value draws nothing.
  if (Tipo < 0 || Tipo > 2) return;
  const TPunto* A = GetPuntoOrigen();
  if (!A) return;
  const TMovimientoRelativo& M = MovimientoRelativo();
  const Real Phi = GetAngulo(Posicion) - M.ObtenerAnguloReferencia(Posicion);
  const TVector Centro = MundoAPixel(A->GetPosicion(Posicion));
  const TPuntoEntero C = VectorAPunto(Centro);
  TVector Etiqueta;
  if (Tipo == 0) {
    if (Iguales(0, Phi)) return;
    // The angle arc sweeps from 0 to Phi at radius 32, and its label sits pi/5 before Phi.
    DibujarFlechaArco(Lienzo, C, true, RadioArcoAngulo, 0, Phi, Color);
    Etiqueta = DesplazarPixel(Centro, RadioArcoAngulo, Phi - SemiArco);
  } else {
    const Real W =
        Tipo == 1
            ? GetVelocidadAngular(Posicion) - M.ObtenerVelocidadAngularReferencia(Posicion)
            : GetAceleracionAngular(Posicion) - M.ObtenerAceleracionAngularReferencia(Posicion);
    if (Iguales(0, W)) return;
    // The rate arcs are centred on Phi for velocity and on the opposite side for acceleration,
    // spanning pi/5 each way at radius 64. The sign of W sets the arrow's sense, and the label
    // goes at the leading end.
    const Real Medio = Tipo == 1 ? Phi : Phi + Pi;
    DibujarFlechaArco(Lienzo, C, W > 0, RadioArcoRitmo, Medio - SemiArco, Medio + SemiArco,
                      Color);
    Etiqueta = DesplazarPixel(Centro, RadioArcoRitmo, Tipo == 1 ? Medio + SemiArco
                                                                : Medio - SemiArco);
  }
  if (ConEtiqueta)
    DibujarEtiquetaGriega(Lienzo, VectorAPunto(Etiqueta), 4, LetrasMagnitudesAngulares[Tipo],
                          GetNombre(), AlturaTextoVector(), Color);
}

const TPunto* TDeslizadera::OrigenDesplazamiento() const {
  return GetOrigenGuia();
}

const TPunto* TDeslizadera::OrigenVectores() const {
  return GetPuntoOrigen();
}

void TDeslizadera::DibujarVector(TLienzo& Lienzo, int Posicion, int Tipo, TColores Color,
                                 bool ConEtiqueta) {
  if (Tipo < 0 || Tipo > 2) return;
  const TMovimientoRelativo& M = MovimientoRelativo();
  const Real Theta = GetAnguloGuia(Posicion);
  // The displacement starts at the guide's origin and the velocity and acceleration start at the
  // pin. A missing point puts the arrow at the world origin.
  const TPunto* Desde = Tipo == 0 ? OrigenDesplazamiento() : OrigenVectores();
  TVector Flecha;
  switch (Tipo) {
    case 0:
      // The displacement is the relative position along the guide, with its angle taken relative
      // to the reference. Velocity and acceleration are built along the guide and then transformed
      // by the reference motion.
      Flecha = VectorModuloAngulo(GetPosicionRelativa(Posicion) * EscalaPosicion(),
                                  Theta - M.ObtenerAnguloReferencia(Posicion));
      break;
    case 1:
      Flecha = MultiplicarVector(
          M.TransformarVelocidad(Posicion, VectorModuloAngulo(GetVelocidadRelativa(Posicion), Theta)),
          EscalaVelocidad());
      break;
    default:
      Flecha = MultiplicarVector(
          M.TransformarAceleracion(Posicion,
                                   VectorModuloAngulo(GetAceleracionRelativa(Posicion), Theta)),
          EscalaAceleracion());
      break;
  }
  const TPuntoEntero Origen =
      VectorAPunto(MundoAPixel(Desde ? Desde->GetPosicion(Posicion) : TVector{}));
  DibujarFlecha(Lienzo, Origen, Flecha, Color);
  // A zero-length arrow gets no label.
  if (!ConEtiqueta || Iguales(0, ModuloVector(Flecha))) return;
  const TPunto* O = GetOrigenGuia();
  // An active reference labels velocity and acceleration with the reference origin's name.
  // Otherwise the subscript is the slider's name followed by the guide origin's name.
  const std::string Subindice =
      M.Activo && Tipo != 0 ? GetNombre() + M.ObtenerNombreOrigen()
                            : GetNombre() + "," + (O ? O->GetNombre() : std::string());
  DibujarEtiqueta(Lienzo, PuntoEtiquetaFlecha(Origen, Flecha, true), 4, LetrasMagnitudes[Tipo],
                  Subindice, AlturaTextoNombre(), Color);
}

namespace {

// Where the guide's reaction acts: the pin plus the stored offset.
TVector PuntoReaccion(const TDeslizadera& S, int Posicion) {
  const TPunto* Pin = S.GetPuntoOrigen();
  return SumarVectores(Pin ? Pin->GetPosicion(Posicion) : TVector{},
                       S.GetPuntoAplicacionGuia(Posicion));
}

std::string NombreGuia(const TDeslizadera& S) {
  const TNodoArbol* N = S.GetNodoRecta();
  const TEntidad* G = N ? N->GetDatos() : nullptr;
  return G ? G->GetNombre() : std::string();
}

}  // namespace

void TDeslizadera::DibujarFuerzasEnlace(TLienzo& Lienzo, int Posicion, TColores Color,
                                        bool ConEtiqueta) {
  TEslabon::DibujarFuerzasEnlace(Lienzo, Posicion, Color, ConEtiqueta);
  // After the base link's forces, the guide reaction is drawn at the pin plus its stored offset,
  // labelled f with the guide's and the slider's names.
  DibujarVectorFuerza(Lienzo, PuntoReaccion(*this, Posicion), GetFuerzaEnlaceGuia(Posicion), "f",
                      NombreGuia(*this) + "," + GetNombre(), Color, ConEtiqueta);
}

void TDeslizadera::DibujarFuerzas(TLienzo& Lienzo, int Posicion, TColores Color, TVector& Punto,
                                  bool ConEtiqueta) {
  TEslabon::DibujarFuerzas(Lienzo, Posicion, Color, Punto, ConEtiqueta);
  DibujarEslabonPoligono(Lienzo, Punto, GetFuerzaEnlaceGuia(Posicion), "f",
                         NombreGuia(*this) + "," + GetNombre(), Color, ConEtiqueta);
}

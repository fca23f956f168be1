/*
 * Base for every mechanism entity. It holds the Cruzado flag, which is shown as an editor row,
 * exposed as a synthesis variable and saved to file. Resolver runs the direct solution when the
 * drive enters at the input link or from outside, and the inverse solution for any other internal
 * node. The flag set by MarcarResuelta is what ResolverDinamica later checks to skip blocked
 * positions. The defaults do nothing, return nullptr, or report not blocked. The node helpers turn
 * tree nodes into typed entities. The group helpers call the RRR, RRP and RPR kernels and write
 * angles, rates, slider travel and joint forces into links, points and sliders.
 */
#include "UnTMecanismo.h"

#include "UnAccesoCanvas.h"
#include "UnCalculos.h"
#include "UnCalculosEntidades.h"
#include "UnDimensiones.h"
#include "UnInterfacesEntidad.h"
#include "UnMatematicas.h"
#include "UnTArbolMecanismo.h"
#include "UnTBarra.h"
#include "UnTFicheroDatos.h"
#include "UnTPuntoExtremo.h"
#include "UnTSegmento.h"
#include "UnTextoPropiedades.h"

TMecanismo::TMecanismo(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo)
    : TEntidad(Owner, Numero, Nodo) {
  AgregarClase(Clase);
}

// --- Editor row and synthesis variable -----------------------------------------------

int TMecanismo::GetNumeroPropiedades() const {
  return 1;
}

// The Cruzado row is index 1, with type 2. Every other index answers type 0 and empty text.
int TMecanismo::GetTipoPropiedad(int Indice) const {
  return Indice == 1 ? 2 : 0;
}

std::string TMecanismo::GetNombrePropiedad(int Indice, int) const {
  return Indice == 1 ? "Cruzado" : "";
}

std::string TMecanismo::GetValorPropiedad(int Indice, int) const {
  return Indice == 1 ? TextoBooleanoPropiedad(Cruzado) : "";
}

void TMecanismo::SetValorPropiedad(int Indice, int, const std::string& Texto) {
  if (Indice == 1) Cruzado = BooleanoDeTexto(Texto);
}

int TMecanismo::GetNumeroVariables() const {
  return 1;
}

int TMecanismo::GetTipoVariable(int Indice) const {
  // Variable 0 is Cruzado, with type 0. Other indices answer type 1.
  return Indice == 0 ? 0 : 1;
}

std::string TMecanismo::GetNombreVariable(int Indice) const {
  return Indice == 0 ? "Cruzado" : "";
}

Real TMecanismo::GetValorVariable(int Indice) const {
  // Crossed gives 1 and uncrossed gives 0. SetValorVariable maps the real back with RealABooleano.
  return Indice == 0 && Cruzado ? 1 : 0;
}

void TMecanismo::SetValorVariable(int Indice, Real Valor) {
  if (Indice == 0) Cruzado = RealABooleano(Valor);
}

void TMecanismo::EscribirDatos(TFicheroDatos& Fichero) const {
  // This key must stay the same as the one in LeerDatos, or saved files lose the flag.
  Fichero.EscribirBooleano("Mecanismo Cruzado", Cruzado);
}

void TMecanismo::LeerDatos(TFicheroDatos& Fichero) {
  Cruzado = Fichero.LeerBooleano("Mecanismo Cruzado");
}

std::string TMecanismo::GetNombre() const {
  return "";
}

std::string TMecanismo::GetNombreCompleto() const {
  return GetNombreTipo();
}

void TMecanismo::Recolectar(TListaEntidad& Lista) {
  // Recolectada makes later visits return at once. AgregarSinRepetir keeps the entity from
  // appearing in the list twice.
  if (Recolectada) return;
  Recolectada = true;
  AgregarSinRepetir<TEntidad>(Lista, this);
}

void TMecanismo::MarcarResuelta(int Posicion, bool PosicionValida, bool CinematicaValida,
                                bool Bloqueada) {
  TEntidad::MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
  // A blocked position reaches the links as an invalid position, whatever PosicionValida was
  // passed in.
  if (Bloqueada) PosicionValida = false;
  MarcarEslabones(Posicion, PosicionValida, CinematicaValida, Bloqueada);
}

// --- Solving protocol ----------------------------------------------------------------

void TMecanismo::Resolver(int Posicion, TNodoArbol* Desde, bool PosicionValida,
                          bool CinematicaValida, bool Bloqueada) {
  // A position already resolved is left alone, so a mechanism reached from several nodes is solved
  // once per position.
  if (GetResuelta(Posicion)) return;
  if (!Bloqueada) {
    // The group helpers OR kernel failures into RitmosNoAcotados. Resetting it here lets one
    // failure clear CinematicaValida for this call only.
    RitmosNoAcotados = false;
    // Desde inside this mechanism's own tree means the drive is internal. The input node (link 0
    // by default) takes the direct solution, and any other node takes the inverse. From outside,
    // only the direct solution runs, and only once EnlacesResueltos holds.
    if (NodoRaiz(Desde) == Nodo) {
      MarcarEslabonMotor(Posicion, Desde, PosicionValida, CinematicaValida);
      Bloqueada =
          Desde == GetNodoEntrada()
              ? ResolverCinematica(Posicion, Desde, PosicionValida, CinematicaValida)
              : ResolverCinematicaInversa(Posicion, Desde, PosicionValida, CinematicaValida);
    } else if (EnlacesResueltos(Posicion)) {
      Bloqueada = ResolverCinematica(Posicion, Desde, PosicionValida, CinematicaValida);
    }
    if (RitmosNoAcotados) CinematicaValida = false;
  }
  // When the links are unresolved, the position stays unmarked so a later call can finish it. A
  // call that arrives already blocked skips solving but is still marked.
  if (EnlacesResueltos(Posicion))
    MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
}

void TMecanismo::ResolverDinamica(int Posicion, TNodoArbol* Desde) {
  if (GetDinamicaValida(Posicion)) return;
  // The dynamics are marked as valid before the blocked check, so a blocked position is not
  // visited again either.
  MarcarDinamicaValida(Posicion);
  if (GetBloqueada(Posicion)) return;
  if (NodoRaiz(Desde) == Nodo) {
    if (Desde == GetNodoEntrada())
      ResolverFuerzas(Posicion, Desde);
    else
      ResolverFuerzasInversa(Posicion, Desde);
    // The motor link is balanced only for an internal drive, and only after the joint forces are
    // known.
    EquilibrarEslabonMotor(Posicion, Desde);
  } else {
    ResolverFuerzas(Posicion, Desde);
  }
}

// --- Base answers ------------------------------------------------------------------------

void TMecanismo::MarcarEslabonMotor(int, TNodoArbol*, bool, bool) {}
void TMecanismo::EquilibrarEslabonMotor(int, TNodoArbol*) {}

bool TMecanismo::GetCruzado(int) const {
  return Cruzado;
}

void TMecanismo::LocalizarNodos() {}

bool TMecanismo::EnlacesResueltos(int) const {
  return true;
}

bool TMecanismo::ResolverCinematica(int, TNodoArbol*, bool, bool) {
  // The base does nothing and reports not blocked.
  return false;
}
bool TMecanismo::ResolverCinematicaInversa(int, TNodoArbol*, bool, bool) {
  return false;
}
void TMecanismo::ResolverFuerzas(int, TNodoArbol*) {}
void TMecanismo::ResolverFuerzasInversa(int, TNodoArbol*) {}

TNodoArbol* TMecanismo::GetNodoPunto(int) const {
  return nullptr;
}
TNodoArbol* TMecanismo::GetNodoArticulacion(int) const {
  return nullptr;
}
TNodoArbol* TMecanismo::GetNodoEslabon(int) const {
  return nullptr;
}

TNodoArbol* TMecanismo::GetNodoEntrada() const {
  return GetNodoEslabon(0);
}

void TMecanismo::DibujarVectoresLazo(TLienzo&, int, TColores) {}

void TMecanismo::DibujarEcuacionLazo(TLienzo& Lienzo, TPuntoEntero& Punto, TColores Color) {
  // The closing term shifts right by half a label distance and writes a bold "0". The subclasses
  // call it after their own terms.
  Punto.X += DistanciaEtiqueta() / 2;
  DibujarTxtMatematico(Lienzo, Punto, 4, Color, TxtMatematico(5, "0", "", EstiloNegrita, ""));
}

void TMecanismo::InicializarEstructura() {
  LocalizarNodos();
}

void TMecanismo::AsignarGeometriaPorDefecto() {}
void TMecanismo::MarcarEslabones(int, bool, bool, bool) {}

TNodoArbol* TMecanismo::BuscarNodoPunto(int) const {
  return nullptr;
}
TNodoArbol* TMecanismo::BuscarNodoEslabon(int) const {
  return nullptr;
}
TNodoArbol* TMecanismo::BuscarNodoArticulacion(int) const {
  return nullptr;
}

TNodoArbol* TMecanismo::GetNodoReferencia() const {
  return nullptr;
}

InterfazDeslizadera* TMecanismo::GetDeslizaderaGuiada() const {
  return nullptr;
}

TEslabon* TMecanismo::GetPortadorCargado() const {
  return nullptr;
}

// --- Helpers -------------------------------------------------------------------------------

TPunto* TMecanismo::PuntoDe(const TNodoArbol* N) {
  // A null node gives nullptr. Otherwise the result is whatever Como<TPunto> makes of the node's
  // data.
  return N ? Como<TPunto>(N->GetDatos()) : nullptr;
}

TPuntoExtremo* TMecanismo::PuntoExtremoDe(const TNodoArbol* N) {
  return N ? Como<TPuntoExtremo>(N->GetDatos()) : nullptr;
}

TEslabon* TMecanismo::EslabonDe(const TNodoArbol* N) {
  return N ? Como<TEslabon>(N->GetDatos()) : nullptr;
}

TBarra* TMecanismo::BarraDe(const TNodoArbol* N) {
  return N ? Como<TBarra>(N->GetDatos()) : nullptr;
}

void TMecanismo::EstadoA(const TNodoArbol* N, int Valor) {
  // Nodes without data are skipped.
  if (N && N->GetDatos()) N->GetDatos()->SetEstado(Valor);
}

void TMecanismo::RecolectarNodo(TListaEntidad& Lista, const TNodoArbol* N) {
  if (N && N->GetDatos()) AgregarSinRepetir(Lista, N->GetDatos());
}

int TMecanismo::SignoBarra(const TBarra* Barra) {
  // Code 7 marks an inverted bar and 6 any other bar, including a null one.
  return Barra && Barra->Invertida ? 7 : 6;
}

// --- Group operations ----------------------------------------------------------------------

bool TMecanismo::ResolverGrupoRRR(int Posicion, const TPunto& PuntoA, const TPunto& PuntoB,
                                  TVector Brazo, TDireccion& EslabonA, TBarra& BarraB, bool,
                                  bool ConCinematica) {
  const TVector PA = PuntoA.GetPosicion(Posicion);
  const TVector PB = PuntoB.GetPosicion(Posicion);
  const Real L2 = BarraB.GetLongitud();
  Real Angulo1, Angulo2;
  TVector e1 = VectorNulo(), e2 = VectorNulo();
  // A true return from PosicionRRR means no assembly exists. The group returns blocked and stores
  // nothing. Brazo.X is the first arm's length, and GetCruzado picks the branch.
  if (PosicionRRR(PA, PB, GetCruzado(Posicion), Brazo.X, L2, Angulo1, Angulo2, e1, e2))
    return true;
  Real W1, W2, Alfa1, Alfa2;  // CinematicaRRR writes all four
  // Without kinematics, all rates are stored as zero.
  if (ConCinematica)
    RitmosNoAcotados |=
        !CinematicaRRR(PA, PB, PuntoA.GetVelocidad(Posicion), PuntoB.GetVelocidad(Posicion),
                       PuntoA.GetAceleracion(Posicion), PuntoB.GetAceleracion(Posicion), Brazo.X,
                       L2, e1, e2, W1, W2, Alfa1, Alfa2);
  else
    W1 = W2 = Alfa1 = Alfa2 = 0;
  // Stored as computed: the arm's offset and the half turn are not normalised
  // away. The links keep the unit vectors the kernel worked with, for the
  // points they carry.
  EslabonA.SetAngulo(Posicion, Angulo1 - Brazo.Y);
  EslabonA.SetVelocidadAngular(Posicion, W1);
  EslabonA.SetAceleracionAngular(Posicion, Alfa1);
  // The unit vector is recorded only without an offset, because with one, e1 points along the arm
  // and not along the link.
  if (Brazo.Y == 0) EslabonA.AnotarUnitario(Posicion, Angulo1, e1);
  // Unless the bar is inverted, its angle is turned by a half turn. A kernel angle of 0.5 is
  // stored as 0.5 + Pi, and e2 is negated to match.
  const Real AnguloB = BarraB.Invertida ? Angulo2 : Angulo2 + Pi;
  BarraB.SetAngulo(Posicion, AnguloB);
  BarraB.SetVelocidadAngular(Posicion, W2);
  BarraB.SetAceleracionAngular(Posicion, Alfa2);
  BarraB.AnotarUnitario(Posicion, AnguloB, BarraB.Invertida ? e2 : OpuestoVector(e2));
  return false;
}

bool TMecanismo::ResolverGrupoRRP(int Posicion, const TPunto& PuntoA, const TPunto& PuntoB,
                                  TVector Brazo, TVector Desplazamiento, TDireccion& EslabonA,
                                  InterfazDeslizadera& Deslizadera, const TDireccion& Guia,
                                  Real CarreraMin, Real CarreraMax, bool LimitarCarrera, bool,
                                  bool ConCinematica) {
  const TVector PA = PuntoA.GetPosicion(Posicion);
  const TVector PB = PuntoB.GetPosicion(Posicion);
  const Real AnguloGuia = Guia.GetAngulo(Posicion);
  Real Theta, S;
  if (PosicionRRP(PA, PB, Desplazamiento, Brazo.X, AnguloGuia, GetCruzado(Posicion), Theta, S))
    return true;
  // The stroke is checked only when LimitarCarrera is set. With limits -8 and 0, a travel of 0.2
  // blocks the position.
  if (LimitarCarrera && (S < CarreraMin || S > CarreraMax)) return true;
  Real W = 0, VS = 0, Alfa = 0, AS = 0;
  if (ConCinematica)
    RitmosNoAcotados |= !CinematicaRRP(
        PA, PB, PuntoA.GetVelocidad(Posicion), PuntoB.GetVelocidad(Posicion),
        PuntoA.GetAceleracion(Posicion), PuntoB.GetAceleracion(Posicion), Brazo.X, Desplazamiento.X,
        S, Theta, Desplazamiento.Y, AnguloGuia, Guia.GetVelocidadAngular(Posicion),
        Guia.GetAceleracionAngular(Posicion), W, VS, Alfa, AS);
  // Unlike RRR, the arm's offset is added here and the result is normalised.
  EslabonA.SetAngulo(Posicion, NormalizarAngulo(Theta + Brazo.Y));
  EslabonA.SetVelocidadAngular(Posicion, W);
  EslabonA.SetAceleracionAngular(Posicion, Alfa);
  Deslizadera.SetPosicionRelativa(Posicion, S);
  Deslizadera.SetVelocidadRelativa(Posicion, VS);
  Deslizadera.SetAceleracionRelativa(Posicion, AS);
  return false;
}

bool TMecanismo::ResolverGrupoRPR(int Posicion, const TPunto& PuntoA, const TPunto& PuntoB,
                                  const TSegmento& Excentricidad1, const TSegmento& Excentricidad2,
                                  TSegmento& EslabonGuia, InterfazDeslizadera& Deslizadera, bool,
                                  bool ConCinematica) {
  const TVector PA = PuntoA.GetPosicion(Posicion);
  const TVector PB = PuntoB.GetPosicion(Posicion);
  // The phase is the stored one, also of a null eccentricity.
  const Real E1 = Excentricidad1.GetNula() ? 0 : Excentricidad1.GetLongitud();
  const Real Beta1 = Excentricidad1.GetDesfase();
  const Real E2 = Excentricidad2.GetNula() ? 0 : Excentricidad2.GetLongitud();
  const Real Beta2 = Excentricidad2.GetDesfase();
  Real Theta, S;
  // A failed assembly returns blocked and stores nothing.
  if (PosicionRPR(PA, PB, Theta, E1, Beta1, EslabonGuia.GetLongitud(), E2, Beta2, S)) return true;
  Real W = 0, VS = 0, Alfa = 0, AS = 0;
  if (ConCinematica)
    RitmosNoAcotados |=
        !CinematicaRPR(PA, PB, PuntoA.GetVelocidad(Posicion), PuntoB.GetVelocidad(Posicion),
                       PuntoA.GetAceleracion(Posicion), PuntoB.GetAceleracion(Posicion), E1, Beta1,
                       E2, Beta2, S, Theta, W, VS, Alfa, AS);
  EslabonGuia.SetAngulo(Posicion, Theta);
  EslabonGuia.SetVelocidadAngular(Posicion, W);
  EslabonGuia.SetAceleracionAngular(Posicion, Alfa);
  Deslizadera.SetPosicionRelativa(Posicion, S);
  Deslizadera.SetVelocidadRelativa(Posicion, VS);
  Deslizadera.SetAceleracionRelativa(Posicion, AS);
  return false;
}

void TMecanismo::FuerzasGrupoRRR(int Posicion, TPunto& PuntoA, TPunto& PuntoB,
                                 TPuntoExtremo& Articulacion, TEslabon& EslabonA,
                                 TEslabon& EslabonB) {
  // The joint's dynamics are brought over from its carrier before the link loads and the kernel
  // run.
  Articulacion.PropagarDinamica(Posicion, Articulacion.GetNodoPortador());
  EslabonA.CalcularCargas(Posicion);
  EslabonB.CalcularCargas(Posicion);
  TVector F1 = VectorNulo(), FJ1 = VectorNulo(), FJ2 = VectorNulo(), F2 = VectorNulo();
  // FuerzasRRR fills F1 at A on link A, FJ1 and FJ2 at the joint on each link, and F2 at B on link
  // B.
  FuerzasRRR(Posicion, PuntoA, PuntoB, Articulacion, EslabonA, EslabonB, F1, FJ1, FJ2, F2);
  EslabonA.SetFuerzaEnlace(Posicion, PuntoA.GetNodo(), F1);
  EslabonA.SetFuerzaEnlace(Posicion, Articulacion.GetNodo(), FJ1);
  EslabonB.SetFuerzaEnlace(Posicion, Articulacion.GetNodo(), FJ2);
  EslabonB.SetFuerzaEnlace(Posicion, PuntoB.GetNodo(), F2);
  // Each force stored on a link is also discounted at the point it acts on, paired with that link.
  PuntoA.DescontarFuerzaEnlace(Posicion, F1, &EslabonA);
  Articulacion.DescontarFuerzaEnlace(Posicion, FJ1, &EslabonA);
  Articulacion.DescontarFuerzaEnlace(Posicion, FJ2, &EslabonB);
  PuntoB.DescontarFuerzaEnlace(Posicion, F2, &EslabonB);
}

void TMecanismo::FuerzasGrupoRRP(int Posicion, TPunto& PuntoA, TPuntoExtremo& Articulacion,
                                 TEslabon& EslabonA, TEslabon& EslabonB,
                                 InterfazDeslizadera& Deslizadera) {
  Articulacion.PropagarDinamica(Posicion, Articulacion.GetNodoPortador());
  EslabonA.CalcularCargas(Posicion);
  EslabonB.CalcularCargas(Posicion);
  TVector F1 = VectorNulo(), FJ1 = VectorNulo(), FJ2 = VectorNulo(), N = VectorNulo(),
          D = VectorNulo();
  FuerzasRRP(Posicion, PuntoA, Articulacion, EslabonA, EslabonB, F1, FJ1, FJ2, N, D);
  EslabonA.SetFuerzaEnlace(Posicion, PuntoA.GetNodo(), F1);
  EslabonA.SetFuerzaEnlace(Posicion, Articulacion.GetNodo(), FJ1);
  const TEslabon& Corredera = Deslizadera.GetEslabonDeslizadera();
  EslabonB.SetFuerzaEnlace(Posicion, Corredera.GetNodo(), N);
  EslabonB.SetFuerzaEnlace(Posicion, Articulacion.GetNodo(), FJ2);
  const TPunto* OrigenGuia = EslabonB.GetPuntoOrigen();
  const TPunto* PuntoDeslizadera = Corredera.GetPuntoOrigen();
  // When EslabonB is the slider's own link, or either origin is missing, N and D are stored just
  // as the kernel gave them.
  if (&EslabonB == &Corredera || !OrigenGuia || !PuntoDeslizadera) {
    Deslizadera.SetPuntoAplicacionGuia(Posicion, D);
    Deslizadera.SetFuerzaEnlaceGuia(Posicion, N);
  } else {
    // EslabonB is a guide bar running through a fixed slider: N acts on the
    // guide bar, D from its origin. The slider keeps the guide's reaction on
    // itself, placed from its own point.
    Deslizadera.SetPuntoAplicacionGuia(
        Posicion, VectorEntrePuntos(PuntoDeslizadera->GetPosicion(Posicion),
                                    SumarVectores(OrigenGuia->GetPosicion(Posicion), D)));
    Deslizadera.SetFuerzaEnlaceGuia(Posicion, OpuestoVector(N));
  }
  PuntoA.DescontarFuerzaEnlace(Posicion, F1, &EslabonA);
  Articulacion.DescontarFuerzaEnlace(Posicion, FJ1, &EslabonA);
  Articulacion.DescontarFuerzaEnlace(Posicion, FJ2, &EslabonB);
}

void TMecanismo::FuerzasGrupoRPR(int Posicion, TPunto& PuntoA, TPunto& PuntoB,
                                 TEslabon& EslabonGuia, InterfazDeslizadera& Deslizadera) {
  TEslabon& Corredera = Deslizadera.GetEslabonDeslizadera();
  EslabonGuia.CalcularCargas(Posicion);
  Corredera.CalcularCargas(Posicion);
  TVector F1 = VectorNulo(), F2 = VectorNulo(), N = VectorNulo(), D = VectorNulo();
  FuerzasRPR(Posicion, PuntoA, PuntoB, EslabonGuia, Corredera, F1, F2, N, D);
  EslabonGuia.SetFuerzaEnlace(Posicion, PuntoA.GetNodo(), F1);
  // The guide link gets -N at the slider's node, while the slider keeps +N as its guide reaction.
  EslabonGuia.SetFuerzaEnlace(Posicion, Corredera.GetNodo(), OpuestoVector(N));
  Deslizadera.SetPuntoAplicacionGuia(Posicion, D);
  Deslizadera.SetFuerzaEnlaceGuia(Posicion, N);
  Corredera.SetFuerzaEnlace(Posicion, PuntoB.GetNodo(), F2);
  PuntoA.DescontarFuerzaEnlace(Posicion, F1, &EslabonGuia);
  // The slider's reaction at B is discounted against the slider's link, not the guide.
  PuntoB.DescontarFuerzaEnlace(Posicion, F2, &Corredera);
}

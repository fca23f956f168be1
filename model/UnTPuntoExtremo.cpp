/*
 * Gives link end points a mass and an external force, edited as three rows, plus per-position
 * kinematic storage, placement on a carrier link and the force step. GetNodoPortador finds the
 * carrier in the tree. ResolverExtremo places the point through SituarEnEslabon and then calls
 * MarcarResuelta, which computes the centre of curvature and resolves or marks the dyads hung as
 * child nodes. In the force step, PropagarDinamica adds inertia and solves child dyads, and
 * AplicarCargasA moves the point's loads onto a link, which is remembered in EslabonCargas until
 * the next reset or until that link is forgotten. The coupler-point hooks throw or do nothing
 * here, and free functions at the end draw layer vectors for any end point.
 */
#include "UnTPuntoExtremo.h"

#include <stdexcept>

#include "UnArbol.h"
#include "UnCodigoEntidad.h"
#include "UnConstantes.h"
#include "UnContenedorEntidades.h"
#include "UnDimensionExacta.h"
#include "UnDimensiones.h"
#include "UnMatematicas.h"
#include "UnNombres.h"
#include "UnTArbolMecanismo.h"
#include "UnTEslabon.h"
#include "UnTFicheroDatos.h"
#include "UnTMecanismo.h"
#include "UnTPuntoExtremoExcentricidad.h"
#include "UnTextoPropiedades.h"

TPuntoExtremo::TPuntoExtremo(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo)
    : TPunto(Owner, Numero, Nodo) {
  AgregarClase(Clase);
}

// --- Editor rows ----------------------------------------------------------------------

int TPuntoExtremo::GetNumeroPropiedades() const {
  return 3;
}

int TPuntoExtremo::GetTipoPropiedad(int Indice) const {
  switch (Indice) {
    case 1:
      // Types are chosen by row, and any other index, the mass row included, gets 1.
      return 3;
    case 2:
      return 4;
    default:
      return 1;
  }
}

std::string TPuntoExtremo::GetNombrePropiedad(int Indice, int Modo) const {
  switch (Indice) {
    case 1:
      // Mode 1 shows the external force in polar form, and other modes in cartesian form.
      return Modo == 1 ? "F.Externa Mod." : "F.Externa X";
    case 2:
      return Modo == 1 ? "F.Externa Ang." : "F.Externa Y";
    case 3:
      return "Masa";
    default:
      return "";
  }
}

std::string TPuntoExtremo::GetValorPropiedad(int Indice, int Modo) const {
  // The polar form serves both force rows, with the angle shown in degrees.
  const TVector Polar = CartesianoAPolar(FuerzaExterna);
  switch (Indice) {
    case 1:
      return TextoReal(Modo == 1 ? Polar.X : FuerzaExterna.X);
    case 2:
      return TextoReal(Modo == 1 ? RadianesAGrados(Polar.Y) : FuerzaExterna.Y);
    case 3:
      return TextoReal(Masa);
    default:
      return "";
  }
}

void TPuntoExtremo::SetValorPropiedad(int Indice, int Modo, const std::string& Texto) {
  // Indices outside 1–3 are ignored.
  if (Indice < 1 || Indice > 3) return;
  const Real Valor = RealDeTexto(Texto);
  if (Indice == 3) {
    Masa = Valor;
  } else if (Modo == 1) {
    // A polar edit replaces only the modulus or only the angle, and the angle is converted from
    // degrees and normalized first.
    FuerzaExterna = Indice == 1
                        ? CambiarModulo(FuerzaExterna, Valor)
                        : CambiarAngulo(FuerzaExterna, NormalizarAngulo(GradosARadianes(Valor)));
  } else {
    (Indice == 1 ? FuerzaExterna.X : FuerzaExterna.Y) = Valor;
  }
}

int TPuntoExtremo::GetNumeroVariables() const {
  // End points have no synthesis variables, and the getters below return neutral values for any
  // index.
  return 0;
}
int TPuntoExtremo::GetTipoVariable(int) const {
  return 1;
}
std::string TPuntoExtremo::GetNombreVariable(int) const {
  return "";
}
Real TPuntoExtremo::GetValorVariable(int) const {
  return 0;
}
void TPuntoExtremo::SetValorVariable(int, Real) {}

// --- Entity ------------------------------------------------------------------------------

int TPuntoExtremo::GetTipoEntidad() const {
  return 8;
}

void TPuntoExtremo::SetNumeroPosiciones(int N) {
  // Cinematica is sized to max(N, 1), so N = 0 still keeps one entry.
  DimensionarExacto(Cinematica, static_cast<std::size_t>(std::max(N, 1)));
  TPunto::SetNumeroPosiciones(N);
}

std::size_t TPuntoExtremo::BytesPorPosicion() const {
  // Each position costs one kinematic record on top of the base's figure.
  return sizeof(TCinematicaPunto) + TPunto::BytesPorPosicion();
}

void TPuntoExtremo::EscribirDatos(TFicheroDatos& Fichero) const {
  TPunto::EscribirDatos(Fichero);
  Fichero.EscribirReal("Masa", Masa);
  Fichero.EscribirVector("Fuerza", FuerzaExterna);
}

void TPuntoExtremo::LeerDatos(TFicheroDatos& Fichero) {
  TPunto::LeerDatos(Fichero);
  // A missing mass or force comes back as NaN.
  Masa = Fichero.LeerRealONaN("Masa");
  FuerzaExterna = Fichero.LeerVectorONaN("Fuerza");
}

std::string TPuntoExtremo::GetNombre() const {
  return NombreLetras(GetIndice());
}

std::string TPuntoExtremo::GetNombreTipo() const {
  return "Punto";
}

// The centre lies along the normal acceleration at distance |v|²/|a_n|. For v = (2, 0) and a_n =
// (0, 4), ρ = (0, 4)·4/16 = (0, 1), a radius of 1. Zero normal acceleration puts it at infinity
// and leaves CIR unchanged.
void TPuntoExtremo::CalcularCentroCurvatura(int Posicion) {
  const TVector V = GetVelocidad(Posicion);
  const TVector An = GetAceleracionNormal(Posicion);
  const Real AnAn = ProductoEscalar(An, An);
  TCIRPosicion& C = CIRs[Posicion];
  C.EnInfinito = Iguales(0, AnAn);
  if (C.EnInfinito) return;
  const TVector Rho = MultiplicarVector(An, ProductoEscalar(V, V) / AnAn);
  AnotarCIRLocal(Posicion, TPolarPendiente::Curvatura, Rho);
  C.CIR = SumarVectores(GetPosicion(Posicion), Rho);
}

void TPuntoExtremo::MarcarResuelta(int Posicion, bool PosicionValida, bool CinematicaValida,
                                   bool Bloqueada) {
  TPunto::MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
  // Like a link's instant centre, only from this solve's velocity and acceleration.
  if (PosicionValida && CinematicaValida && !Bloqueada) CalcularCentroCurvatura(Posicion);
  if (!Nodo) return;
  for (TNodoArbol* H = Nodo->GetPrimerHijo(); H; H = H->GetSiguienteHermano()) {
    const int Codigo = H->GetCodigo();
    // When the point is not blocked, kinematic dyads hung from it are resolved with this point's
    // carrier node. A blocked point only marks them blocked, and dynamic dyad references just
    // receive the same flags.
    if (EsReferenciaDiadaCinematica(Codigo)) {
      auto* Diada = Como<TMecanismo>(H->GetDatos());
      if (!Diada) continue;
      if (Bloqueada)
        Diada->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, true);
      else
        Diada->Resolver(Posicion, GetNodoPortador(), PosicionValida, CinematicaValida, false);
    } else if (EsReferenciaDiadaDinamica(Codigo)) {
      if (TEntidad* E = H->GetDatos())
        E->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
    }
  }
}

void TPuntoExtremo::ReiniciarPosicion(int Posicion, bool Valor) {
  TPunto::ReiniciarPosicion(Posicion, Valor);
  // Cleared on every reset, and AplicarCargasA sets it again during the force step.
  EslabonCargas = nullptr;
}

void TPuntoExtremo::QuitarPuntoExcentrico(const TContenedorEntidades& Contenedor, int Indice) {
  // Number 0 never took a place in the counter.
  if (Indice <= 0) return;
  for (int i = 0; i < Contenedor.GetNumeroComponentes(); ++i) {
    TEntidad* E = Contenedor.GetComponente(i);
    if (!E || E->GetTipoEntidad() != TipoEntidadDeCodigo(codigoPuntoExtremoExcentricidad)) continue;
    auto* P = static_cast<TPuntoExtremoExcentricidad*>(E);
    // Eccentric end points based on this one that have a higher number shift down by one. Removing
    // number 2 of 1, 2, 3 renumbers 3 to 2, and the counter drops from 3 to 2 but never below 0.
    if (P->GetPuntoBase() == this && P->GetNumero() > Indice) P->SetNumero(P->GetNumero() - 1);
  }
  if (NumeroExcentricos > 0) --NumeroExcentricos;
}

void TPuntoExtremo::OlvidarEntidad(TEntidad* Entidad) {
  TPunto::OlvidarEntidad(Entidad);
  // Clearing the pointer keeps EslabonCargas from referring to a forgotten link.
  if (static_cast<TEntidad*>(EslabonCargas) == Entidad) EslabonCargas = nullptr;
}

TNodoArbol* TPuntoExtremo::GetNodoPortador() const {
  // The candidates are the previous sibling's first child and the point's own first child, which
  // is ignored when it is a dyad reference. Without an own child, the previous one is returned
  // even if null. Otherwise a candidate whose link TieneApoyo is preferred, the previous one
  // first.
  if (!Nodo) return nullptr;
  const TNodoArbol* Previo = Nodo->GetAnteriorHermano();
  TNodoArbol* Antes = Previo ? Previo->GetPrimerHijo() : nullptr;
  TNodoArbol* Propio = Nodo->GetPrimerHijo();
  if (Propio && EsReferenciaDiada(Propio->GetCodigo())) Propio = nullptr;
  if (!Propio) return Antes;
  auto ConApoyo = [](const TNodoArbol* N) {
    const auto* E = N ? Como<TEslabon>(N->GetDatos()) : nullptr;
    return E && E->TieneApoyo();
  };
  if (ConApoyo(Antes)) return Antes;
  if (ConApoyo(Propio)) return Propio;
  // Without a link ending at the point, the one starting there carries it.
  return Antes ? Antes : Propio;
}

std::string TPuntoExtremo::GetEtiqueta() const {
  std::string Texto = GetNombre();
  if (!Nodo) return Texto;
  // Each eccentricity child whose GetNula is true adds "=" and the label of the point at its far
  // end, recursing through end points, so A coinciding with B shows "A=B".
  for (const TNodoArbol* H = Nodo->GetPrimerHijo(); H; H = H->GetSiguienteHermano()) {
    if (H->GetCodigo() != codigoExcentricidad) continue;
    const auto* Excentricidad = dynamic_cast<const TEslabon*>(H->GetDatos());
    if (!Excentricidad || !Excentricidad->GetNula()) continue;
    VerticeContorno Extremo;
    Excentricidad->GetExtremoLocal(1, Extremo);
    // Ends that are empty or point back to this point are skipped, so a point is not appended to
    // its own label.
    if (!Extremo.Punto || Extremo.Punto == this) continue;
    const auto* Coincidente = dynamic_cast<const TPuntoExtremo*>(Extremo.Punto);
    Texto += '=';
    Texto += Coincidente ? Coincidente->GetEtiqueta() : Extremo.Punto->GetNombre();
  }
  return Texto;
}

// --- Drawing ---------------------------------------------------------------------------------

void TPuntoExtremo::DibujarNombre(TLienzo& Lienzo, int Posicion, TColores Color) {
  TPuntoEntero P = VectorAPunto(MundoAPixel(GetPosicion(Posicion)));
  // The name is drawn one text height above the point.
  P.Y -= AlturaTextoNombre();
  DibujarEtiqueta(Lienzo, P, 4, GetEtiqueta(), "", AlturaTextoNombre(), Color);
}

void TPuntoExtremo::DibujarEtiquetaCIR(TLienzo& Lienzo, int, TPuntoEntero Punto, TColores Color) {
  // "CIG" is placed 8 pixels plus one label distance left of the given point.
  DibujarEtiqueta(Lienzo, TPuntoEntero{Punto.X - (8 + DistanciaEtiqueta()), Punto.Y}, 4, "CIG",
                  GetNombre(), AlturaTextoNombre(), Color);
}

void TPuntoExtremo::DibujarFuerzas(TLienzo& Lienzo, int Posicion, TColores Color, TVector& Punto,
                                   bool ConEtiqueta) {
  const std::string Nombre = GetNombre();
  // The polygon runs inertia, then the external force, then each loading link's joint force
  // negated, all chained through Punto.
  DibujarEslabonPoligono(Lienzo, Punto, GetFuerzaInercia(Posicion), "F", Nombre, Color,
                         ConEtiqueta);
  DibujarEslabonPoligono(Lienzo, Punto, FuerzaExterna, "F", Nombre, Color, ConEtiqueta);
  for (TEslabon* Eslabon : EslabonesCarga) {
    DibujarEslabonPoligono(Lienzo, Punto,
                           OpuestoVector(Eslabon->GetFuerzaEnlaceEnPunto(Posicion, this)), "f",
                           Eslabon->GetNombre() + "," + Nombre, Color, ConEtiqueta);
  }
}

void TPuntoExtremo::EscribirTerminoEcuacion(TLienzo& Lienzo, TPuntoEntero& Punto, TEntidad*,
                                            int Signo, bool ConVecinos, bool Sentido,
                                            TColores Color) {
  // Without a carrier nothing is written, and the carrier writes the term with this point as its
  // subject.
  if (TEslabon* Portador = GetPortador())
    Portador->EscribirTerminoEcuacion(Lienzo, Punto, this, Signo, ConVecinos, Sentido, Color);
}

void TPuntoExtremo::DibujarVectorPosicion(TLienzo& Lienzo, int Posicion, TEntidad*, bool ConVecinos,
                                          TColores Color) {
  if (TEslabon* Portador = GetPortador())
    Portador->DibujarVectorPosicion(Lienzo, Posicion, this, ConVecinos, Color);
}

TConjuntoComponentes TPuntoExtremo::GetComponentesDiagrama(int Columna) const {
  // Columns out of range give the empty set 0.
  return Columna >= 0 && Columna < ColumnasDiagrama
             ? ComponentesDiagramaPunto[static_cast<std::size_t>(Columna)]
             : 0;
}

void TPuntoExtremo::SetComponentesDiagrama(int Columna, TConjuntoComponentes Conjunto) {
  // Columns out of range are ignored.
  if (Columna >= 0 && Columna < ColumnasDiagrama)
    ComponentesDiagramaPunto[static_cast<std::size_t>(Columna)] = Conjunto;
}

TVector TPuntoExtremo::GetFuerzaInercia(int Posicion) const {
  // The inertia force is −m·a, so m = 2 and a = (0, −9.8) give (0, 19.6).
  return MultiplicarVector(GetAceleracion(Posicion), -Masa);
}

void TPuntoExtremo::DibujarFuerzaInercia(TLienzo& Lienzo, int Posicion, TColores Color,
                                         bool ConEtiqueta) {
  DibujarVectorFuerza(Lienzo, GetPosicion(Posicion), GetFuerzaInercia(Posicion), "F", GetNombre(),
                      Color, ConEtiqueta);
}

// --- Kinematics ----------------------------------------------------------------------------------

void TPuntoExtremo::SituarEnEslabon(int Posicion, const TEslabon& Eslabon, const TPunto& Origen,
                                    TVector Brazo, Real VR, Real AR, bool ConCinematica) {
  // The polar arm becomes a radius and a unit vector at its angle.
  SituarEnEslabon(Posicion, Eslabon, Origen, Brazo.X, VectorModuloAngulo(1, Brazo.Y), VR, AR,
                  ConCinematica);
}

// Relative motion on a rotating link: v = v_O + Rω·n + VR·e and a = a_O + (Rα + 2·VR·ω)·n + (AR −
// Rω²)·e. For example, R = 2, ω = 3, α = 0, VR = AR = 0 with the origin at rest give v = 6·n and a
// = −18·e.
void TPuntoExtremo::SituarEnEslabon(int Posicion, const TEslabon& Eslabon, const TPunto& Origen,
                                    Real R, TVector e, Real VR, Real AR, bool ConCinematica) {
  SetPosicion(Posicion, SumarVectores(Origen.GetPosicion(Posicion), MultiplicarVector(e, R)));
  // Without kinematics only the position is set, and velocity and acceleration keep their previous
  // values.
  if (!ConCinematica) return;
  const Real W = Eslabon.GetVelocidadAngular(Posicion);
  const Real Alfa = Eslabon.GetAceleracionAngular(Posicion);
  const TVector n = PerpendicularVector(e);
  SetVelocidad(Posicion,
               SumarVectores(Origen.GetVelocidad(Posicion),
                             SumarVectores(MultiplicarVector(n, R * W), MultiplicarVector(e, VR))));
  SetAceleracion(Posicion, SumarVectores(Origen.GetAceleracion(Posicion),
                                         SumarVectores(MultiplicarVector(n, R * Alfa + 2 * VR * W),
                                                       MultiplicarVector(e, AR - R * W * W))));
}

void TPuntoExtremo::ResolverExtremo(int Posicion, bool PosicionValida, bool CinematicaValida,
                                    bool Bloqueada) {
  // A position already resolved returns at once, so a point reached along several paths is solved
  // once.
  if (GetResuelta(Posicion)) return;
  const TEslabon* Eslabon = GetPortador();
  const TNodoArbol* NodoOrigen = Eslabon ? Eslabon->GetNodoOrigen() : nullptr;
  const auto* Origen = NodoOrigen ? Como<TPunto>(NodoOrigen->GetDatos()) : nullptr;
  // The point is placed at the link's full length along its unit vector, and it is marked even
  // when there is no origin point.
  if (Origen)
    SituarEnEslabon(Posicion, *Eslabon, *Origen, Eslabon->GetLongitud(),
                    Eslabon->GetUnitario(Posicion), 0, 0,
                    PosicionValida && CinematicaValida && !Bloqueada);
  MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
}

// --- Force step ----------------------------------------------------------------------------------

void TPuntoExtremo::PropagarDinamica(int Posicion, TNodoArbol* NodoDesde) {
  MarcarDinamicaValida(Posicion);
  // Carga accumulates over the step, and the inertia force is added to what is already there.
  Fuerzas[Posicion].Carga = SumarVectores(Fuerzas[Posicion].Carga, GetFuerzaInercia(Posicion));
  if (!Nodo) return;
  for (TNodoArbol* H = Nodo->GetPrimerHijo(); H; H = H->GetSiguienteHermano()) {
    if (!EsReferenciaDiada(H->GetCodigo())) continue;
    auto* Grupo = Como<TMecanismo>(H->GetDatos());
    // Dyads that are blocked or already solved for this position are skipped.
    if (Grupo && !Grupo->GetBloqueada(Posicion) && !Grupo->GetDinamicaValida(Posicion))
      Grupo->ResolverDinamica(Posicion, NodoDesde);
  }
}

void TPuntoExtremo::AplicarCargasA(int Posicion, TEslabon& Eslabon) {
  const TVector P = GetPosicion(Posicion);
  // Both the accumulated load and the point's own force are applied at its current position. The
  // link is recorded so that OlvidarEntidad and ReiniciarPosicion can clear it.
  Eslabon.AplicarCarga(Posicion, P, GetCarga(Posicion));
  Eslabon.AplicarCarga(Posicion, P, GetFuerza(Posicion));
  EslabonCargas = &Eslabon;
}

void TPuntoExtremo::ResolverAsociado(int, bool, bool, bool) {
  // Coupler-only operations throw std::logic_error on a plain end point.
  throw std::logic_error(
      "TPuntoExtremo::ResolverAsociado: only coupler points are solved from their link");
}

TVector TPuntoExtremo::GetPosicionRelativa(int) const {
  throw std::logic_error(
      "TPuntoExtremo::GetPosicionRelativa: only coupler points have a relative position");
}

bool TPuntoExtremo::GetVectorPosicionVisible() const {
  // Plain end points have no position-vector layers: the getters return false, the setters do
  // nothing and the drawers are empty.
  return false;
}

void TPuntoExtremo::SetVectorPosicionVisible(bool) {}

bool TPuntoExtremo::GetExpresionPosicionVisible() const {
  return false;
}

void TPuntoExtremo::SetExpresionPosicionVisible(bool) {}

void TPuntoExtremo::DibujarVectorPosicionAsociado(TLienzo&, int, TColores) {}
void TPuntoExtremo::DibujarLeyendaPosicionAsociado(TLienzo&, TPuntoEntero&, TColores) {}
void TPuntoExtremo::DibujarVectoresRelativos(TLienzo&, int, int, TColores, bool) {}
void TPuntoExtremo::DibujarDirecciones(TLienzo&, int, int, TColores) {}

// --- Layer drawers
// ---------------------------------------------------------------------------------

void DibujarRadioInstantaneo(TPuntoExtremo& Punto, TLienzo& Lienzo, int Posicion, TColores Color,
                             bool ConEtiqueta) {
  // Nothing is drawn without valid kinematics, with the layer off, or with the centre at infinity.
  if (!Punto.GetCinematicaValida(Posicion) || !Punto.RadioInstantaneoVisible ||
      Punto.GetCIREnInfinito(Posicion))
    return;
  const TVector Centro = Punto.GetCIR(Posicion);
  const TPuntoEntero Origen = VectorAPunto(MundoAPixel(Centro));
  // The arrow runs from the centre of curvature to the point.
  const TVector Flecha = VectorMundoAPixel(VectorEntrePuntos(Centro, Punto.GetPosicion(Posicion)));
  // Silver marks a position that is not valid.
  const TColores Tinta = Punto.GetPosicionValida(Posicion) ? Color : colorSilver;
  DibujarFlecha(Lienzo, Origen, Flecha, Tinta);
  if (ConEtiqueta && !Iguales(0, ModuloVector(Flecha)))
    DibujarEtiquetaGriega(Lienzo, PuntoEtiquetaFlecha(Origen, Flecha, false), 4, "r",
                          Punto.GetNombre(), AlturaTextoVector(), Tinta);
}

void DibujarFuerzaExternaPunto(TPuntoExtremo& Punto, TLienzo& Lienzo, int Posicion, TColores Color,
                               bool ConEtiqueta) {
  Punto.DibujarVectorFuerza(Lienzo, Punto.GetPosicion(Posicion), Punto.FuerzaExterna, "F",
                            Punto.GetNombre(), Color, ConEtiqueta);
}

void DibujarVectorAbsolutoPunto(TPuntoExtremo& Punto, TLienzo& Lienzo, int Posicion, int Tipo,
                                TColores Color, bool ConEtiqueta) {
  // Only kinds 0–4 are drawn.
  if (Tipo < 0 || Tipo > 4) return;
  const Real Ev = EscalaVelocidad();
  const Real Ea = EscalaAceleracion();
  TVector Desde{};
  TVector Flecha;
  switch (Tipo) {
    case 0:
      Flecha = VectorMundoAPixel(Punto.GetPosicion(Posicion));
      break;
    case 1:
      Flecha = MultiplicarVector(Punto.GetVelocidad(Posicion), Ev);
      break;
    case 2:
      Flecha = MultiplicarVector(Punto.GetAceleracion(Posicion), Ea);
      break;
    case 3:
      // Kind 3 starts the tangential arrow where the scaled normal acceleration ends, so the two
      // chain. Kind 4 draws the normal part from the origin.
      Desde = MultiplicarVector(Punto.GetAceleracionNormal(Posicion), Ea / EscalaPosicion());
      Flecha = MultiplicarVector(Punto.GetAceleracionTangencial(Posicion), Ea);
      break;
    default:
      Flecha = MultiplicarVector(Punto.GetAceleracionNormal(Posicion), Ea);
      break;
  }
  const TPuntoEntero Origen = VectorAPunto(MundoAPixel(Desde));
  DibujarFlecha(Lienzo, Origen, Flecha, Color);
  // Zero-length arrows get no label.
  if (ConEtiqueta && !Iguales(0, ModuloVector(Flecha)))
    DibujarEtiqueta(Lienzo, PuntoEtiquetaFlecha(Origen, Flecha, true), 4, LetrasMagnitudes[Tipo],
                    std::string(SubindicesMagnitudes[Tipo]) + Punto.GetNombre(),
                    AlturaTextoNombre(), Color);
}

/*
 * Holds the board's view settings and turns world coordinates into pixels. One TParametrosPizarra,
 * from ParametrosPizarra(), keeps a focus, a zoom and a scale per magnitude for each slot; every
 * view is mapped to a slot, and polygon tab 3 keeps a focus of its own. The running program is
 * reached through the hooks in EnganchesPizarra, each with a fixed fallback when unset. The
 * mapping functions read the current view through the hooks on every call, get the printer factor
 * through the zoom and, in vistaEditor and vistaCiclo, apply a rotated relative frame. Escribir
 * and Leer store scales as the reference height over pixels per unit.
 */
#include "UnParametrosPizarra.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "UnPizarraNucleo.h"
#include "UnTFicheroDatos.h"

// Built once from TablaVistas on the first call, so the index of a name here is its index in
// TablaVistas, which BuscarVista returns.
const std::vector<std::string>& NombresVistas() {
  static const std::vector<std::string> Nombres = [] {
    std::vector<std::string> L;
    for (const TRegistroVista& R : TablaVistas) L.emplace_back(R.Nombre);
    return L;
  }();
  return Nombres;
}

namespace {
// Empty means the Visible flags of TablaVistas apply; only SustituirVistasVisibles changes it.
std::optional<std::array<bool, NumeroVistas>>& SustitutoVisibles() {
  static std::optional<std::array<bool, NumeroVistas>> Sustituto;
  return Sustituto;
}

std::vector<std::string> CalcularVisibles() {
  std::vector<std::string> L;
  for (int i = 0; i < NumeroVistas; ++i)
    if (VistaVisible(i)) L.emplace_back(TablaVistas[i].Nombre);
  return L;
}

// Cached on first use; SustituirVistasVisibles recomputes it after changing the override.
std::vector<std::string>& Visibles() {
  static std::vector<std::string> Nombres = CalcularVisibles();
  return Nombres;
}
}  // namespace

// Out-of-range indices answer false instead of indexing the tables.
bool VistaVisible(int Vista) {
  if (Vista < 0 || Vista >= NumeroVistas) return false;
  const auto& S = SustitutoVisibles();
  return S ? (*S)[Vista] : TablaVistas[Vista].Visible;
}

// Null clears the override; either way the cached list of visible names is rebuilt so that
// NombresVistasVisibles matches VistaVisible.
void SustituirVistasVisibles(const std::array<bool, NumeroVistas>* Visibles_) {
  if (Visibles_)
    SustitutoVisibles() = *Visibles_;
  else
    SustitutoVisibles().reset();
  Visibles() = CalcularVisibles();
}

const std::vector<std::string>& NombresVistasVisibles() { return Visibles(); }

// Exact, case-sensitive match over every name, visible or not; -1 when absent.
int BuscarVista(std::string_view Titulo) {
  const std::vector<std::string>& Nombres = NombresVistas();
  for (std::size_t i = 0; i < Nombres.size(); ++i)
    if (Nombres[i] == Titulo) return static_cast<int>(i);
  return -1;
}

// --- Hooks -------------------------------------------------------------------

TEnganchesPizarra& EnganchesPizarra() {
  // With a hook unset, the accessors below fall back to fixed values: the editor view, position 0,
  // a default-built frame, axis 0 and an 800 x 600 screen.
  static TEnganchesPizarra Enganches;
  return Enganches;
}

TVistaPizarra VistaActual() {
  const auto& G = EnganchesPizarra().VistaActual;
  return G ? G() : TVistaPizarra::vistaEditor;
}

int PosicionActual() {
  const auto& G = EnganchesPizarra().PosicionActual;
  return G ? G() : 0;
}

TMarcoRelativo MarcoRelativo(int Posicion) {
  const auto& G = EnganchesPizarra().MarcoRelativo;
  return G ? G(Posicion) : TMarcoRelativo{};
}

int EjeEscala() {
  const auto& G = EnganchesPizarra().EjeEscala;
  return G ? G() : 0;
}

TTamanoPantalla TamanoPantalla() {
  const auto& G = EnganchesPizarra().TamanoPantalla;
  return G ? G() : TTamanoPantalla{800, 600};
}

// Screen height less the part of the main window outside the board. Example: screen 1080, window
// 1000, board 900 gives 1080 - 100 = 980; with no hooks set, 600.
Real AlturaReferencia() {
  const TEnganchesPizarra& E = EnganchesPizarra();
  const int Ventana = E.AlturaVentanaPrincipal ? E.AlturaVentanaPrincipal() : 0;
  const int Tablero = E.AlturaPizarra ? E.AlturaPizarra() : 0;
  return static_cast<Real>(TamanoPantalla().Alto) - (static_cast<Real>(Ventana) - Tablero);
}

// --- Parameters --------------------------------------------------------------

namespace {

// Screen width spanned at zoom 1, in units of each magnitude.
constexpr std::array<Real, NumeroMagnitudes> DivisoresEscala = {16, 200, 1600, 160};
// The world origin sits this many length units left of the board centre in
// the Editor slot.
constexpr Real DesplazamientoOrigen = 16.0L / 3.0L;

constexpr std::array<const char*, NumeroMagnitudes> ClavesEscala = {
    "Escala de Posiciones", "Escala de Velocidades", "Escala de Aceleraciones",
    "Escala de Fuerzas"};
// Pixels per unit of the single-view file form when a scale is missing.
constexpr std::array<Real, NumeroMagnitudes> EscalasPorDefecto = {50, 4, 0.5L, 5};

constexpr const char* ClaveFoco = "Posición Foco";
constexpr const char* ClaveZoom = "Zoom";

// Zooms and scales divide the pixel offsets back into world units.
bool ValorPositivo(Real V) {
  // Rejects NaN, infinities, zero and negatives; AsignarSiPositivo then keeps the old value.
  return std::isfinite(V) && V > 0;
}

void AsignarSiPositivo(Real& Destino, Real Valor) {
  if (ValorPositivo(Valor)) Destino = Valor;
}

// Base + "-" + the slot's digit (slots are 0..7).
std::string ClaveRanura(const char* Base, int Ranura) {
  // Example: ClaveRanura("Zoom", 3) gives "Zoom-3". Only one character is appended, so Ranura must
  // be 0..9 for it to be a digit.
  return std::string(Base) + "-" + static_cast<char>('0' + Ranura);
}

// Values at or above NumeroMagnitudes throw out_of_range before any array is indexed.
int IndiceMagnitud(TMagnitudEscala Magnitud) {
  const int M = static_cast<int>(Magnitud);
  if (M >= NumeroMagnitudes) throw std::out_of_range("TMagnitudEscala fuera de rango");
  return M;
}

}  // namespace

// Inicializar reads the screen size through the hooks, so an object built before they are set gets
// the 800 x 600 fallback.
TParametrosPizarra::TParametrosPizarra() {
  Encuadre = true;
  Inicializar();
}

// vistaEditor, vistaCiclo and vistaSintesis share slot 0; polygon tabs 0..3 take slots 1..4 and
// any other tab falls back to 0; vistaFuncion uses 7 and every other view 5. Example:
// SolapaPoligonos 2 gives slot 3.
int TParametrosPizarra::RanuraVista(TVistaPizarra Vista) const {
  switch (Vista) {
    case TVistaPizarra::vistaEditor:
    case TVistaPizarra::vistaCiclo:
    case TVistaPizarra::vistaSintesis:
      return 0;
    case TVistaPizarra::vistaPoligonos:
      return SolapaPoligonos <= 3 ? 1 + SolapaPoligonos : 0;
    case TVistaPizarra::vistaFuncion:
      return 7;
    default:
      return 5;
  }
}

// vistaDiagramas and vistaFuncion take their scales from slot 6 when EjeEscala() is 1 and from
// slot 5 otherwise, while their focus and zoom still come from RanuraVista.
int TParametrosPizarra::RanuraEscala(TVistaPizarra Vista) const {
  if (Vista == TVistaPizarra::vistaDiagramas || Vista == TVistaPizarra::vistaFuncion)
    return EjeEscala() == 1 ? 6 : 5;
  return RanuraVista(Vista);
}

// True for the polygon view on tab 3, whose focus is kept outside the slots.
static bool PoligonoFuerzas(const TParametrosPizarra& P, TVistaPizarra Vista) {
  return Vista == TVistaPizarra::vistaPoligonos && P.SolapaPoligonos == 3;
}

// With OrigenPoligonoFuerzas set, the answer is FocoPoligonoFuerzas plus the vector it points to.
TVector TParametrosPizarra::ObtenerFoco(TVistaPizarra Vista) const {
  if (PoligonoFuerzas(*this, Vista))
    return OrigenPoligonoFuerzas ? SumarVectores(FocoPoligonoFuerzas, *OrigenPoligonoFuerzas)
                                 : FocoPoligonoFuerzas;
  return Focos[RanuraVista(Vista)];
}

// With an origin pointer, the vector between FocoPoligonoFuerzas and Foco is written through the
// pointer and FocoPoligonoFuerzas itself stays unchanged.
void TParametrosPizarra::EstablecerFoco(TVistaPizarra Vista, TVector Foco) {
  if (PoligonoFuerzas(*this, Vista)) {
    // With a polygon chosen only that polygon moves.
    if (OrigenPoligonoFuerzas)
      *OrigenPoligonoFuerzas = VectorEntrePuntos(FocoPoligonoFuerzas, Foco);
    else
      FocoPoligonoFuerzas = Foco;
    return;
  }
  Focos[RanuraVista(Vista)] = Foco;
}

// The printer factor applies only while an installed board reports the printer as its destination;
// with no board, or any other destination, it is 1.
Real TParametrosPizarra::ObtenerFactorImpresion() const {
  const TPizarraNucleo* P = PizarraInstalada();
  return P && P->ObtenerDestino() == TDestinoPizarra::destinoImpresora ? FactorImpresion : 1;
}

// The answer carries the printer factor: zoom 2 with factor 4 gives 8, while the stored zoom stays
// 2.
Real TParametrosPizarra::ObtenerZoom(TVistaPizarra Vista) const {
  return Zooms[RanuraVista(Vista)] * ObtenerFactorImpresion();
}

// Stores the raw zoom, without the printer factor; a non-positive or non-finite value is ignored.
void TParametrosPizarra::EstablecerZoom(TVistaPizarra Vista, Real Zoom) {
  AsignarSiPositivo(Zooms[RanuraVista(Vista)], Zoom);
}

// Goes through RanuraEscala, so the diagram and function views read slot 5 or 6 according to the
// scale axis.
Real TParametrosPizarra::ObtenerEscala(TVistaPizarra Vista, TMagnitudEscala Magnitud) const {
  return Escalas[RanuraEscala(Vista)][IndiceMagnitud(Magnitud)];
}

void TParametrosPizarra::EstablecerEscala(TVistaPizarra Vista, TMagnitudEscala Magnitud,
                                          Real Valor) {
  AsignarSiPositivo(Escalas[RanuraEscala(Vista)][IndiceMagnitud(Magnitud)], Valor);
}

// Both .at calls throw std::out_of_range for a bad slot, unlike the view-based accessors.
Real TParametrosPizarra::ObtenerEscalaRanura(int Ranura, TMagnitudEscala Magnitud) const {
  return Escalas.at(Ranura).at(IndiceMagnitud(Magnitud));
}

void TParametrosPizarra::EstablecerEscalaRanura(int Ranura, TMagnitudEscala Magnitud, Real Valor) {
  AsignarSiPositivo(Escalas.at(Ranura).at(IndiceMagnitud(Magnitud)), Valor);
}

// Moves the focus so that P takes the place the origin gets from Inicializar: vertically centred
// and DesplazamientoOrigen units left of centre at zoom 1. Example: 800 x 600 with position scale
// 50 gives S = 100, and P = (0, 0) gives the focus (16/3 - 8, 6), about (-2.67, 6).
void TParametrosPizarra::SituarPunto(TVistaPizarra Vista, TVector P) {
  const TTamanoPantalla T = TamanoPantalla();
  const Real S = 2 * Escalas[RanuraVista(Vista)][0];  // zoom not included
  EstablecerFoco(Vista, Vector(P.X + DesplazamientoOrigen - T.Ancho / S, P.Y + T.Alto / S));
}

// Each slot starts at zoom 1 with each scale the screen width over its divisor: width 800 gives
// 50, 4, 0.5 and 5 pixels per unit, the same values as EscalasPorDefecto.
void TParametrosPizarra::Inicializar() {
  const TTamanoPantalla T = TamanoPantalla();
  const Real W = T.Ancho;
  const Real H = T.Alto;
  SolapaPoligonos = 0;
  // Cleared so that a polygon chosen earlier no longer moves the tab-3 focus.
  OrigenPoligonoFuerzas = nullptr;
  for (int s = 0; s < NumeroRanuras; ++s) {
    Zooms[s] = 1;
    for (int m = 0; m < NumeroMagnitudes; ++m) Escalas[s][m] = W / DivisoresEscala[m];
    // Half the screen in world units.
    const TVector h = Vector(W / (2 * Escalas[s][0]), H / (2 * Escalas[s][0]));
    // Slots 2 to 4 put the world origin at the board centre; the others shift it left by
    // DesplazamientoOrigen.
    const bool Poligono = s >= 2 && s <= 4;
    Focos[s] = Poligono ? Vector(-h.X, h.Y) : Vector(DesplazamientoOrigen - h.X, h.Y);
  }
  FocoPoligonoFuerzas = Focos[4];
}

// Each scale is written as AlturaReferencia over its pixels per unit, the number of units the
// reference height spans. Example: height 600 and scale 50 write 12.
void TParametrosPizarra::Escribir(TFicheroDatos& Fichero) const {
  const Real Href = AlturaReferencia();
  for (int s = 0; s < NumeroRanuras; ++s) {
    Fichero.EscribirVector(ClaveRanura(ClaveFoco, s), Focos[s]);
    Fichero.EscribirReal(ClaveRanura(ClaveZoom, s), Zooms[s]);
    for (int m = 0; m < NumeroMagnitudes; ++m)
      Fichero.EscribirReal(ClaveRanura(ClavesEscala[m], s), Href / Escalas[s][m]);
  }
}

// The unsuffixed focus key marks the single-view form.
void TParametrosPizarra::Leer(TFicheroDatos& Fichero) {
  if (Fichero.ExisteValorSeccionActual(ClaveFoco)) {
    // The single-view form: slot 0 only, scales in pixels per unit.
    Focos[0] = Fichero.LeerVectorPorDefecto(ClaveFoco, Focos[0]);
    AsignarSiPositivo(Zooms[0], Fichero.LeerRealPorDefecto(ClaveZoom, Zooms[0]));
    // In this form a missing scale takes EscalasPorDefecto, not the current value.
    for (int m = 0; m < NumeroMagnitudes; ++m)
      AsignarSiPositivo(Escalas[0][m],
                        Fichero.LeerRealPorDefecto(ClavesEscala[m], EscalasPorDefecto[m]));
    // The loader then warns that the file needs checking.
    Fichero.AnularLecturaCorrecta();
    return;
  }
  // Each key on its own: a missing one keeps its value, the others are read.
  const Real Href = AlturaReferencia();
  for (int s = 0; s < NumeroRanuras; ++s) {
    Focos[s] = Fichero.LeerVectorPorDefecto(ClaveRanura(ClaveFoco, s), Focos[s]);
    AsignarSiPositivo(Zooms[s], Fichero.LeerRealPorDefecto(ClaveRanura(ClaveZoom, s), Zooms[s]));
    for (int m = 0; m < NumeroMagnitudes; ++m) {
      // Not inverted twice when missing, so the scale stays exactly as it was.
      const std::string Clave = ClaveRanura(ClavesEscala[m], s);
      if (!Fichero.ExisteValorSeccionActual(Clave)) continue;
      const Real Valor = Fichero.LeerRealPorDefecto(Clave, Href / Escalas[s][m]);
      // A stored zero makes Href / Valor infinite and a negative one makes it negative;
      // AsignarSiPositivo refuses both and the current scale stays.
      AsignarSiPositivo(Escalas[s][m], Href / Valor);
    }
  }
}

// Names of the visible views in TablaVistas order, each followed by CR LF except the table's last
// entry.
std::string TParametrosPizarra::ObtenerTextoVistas() const {
  std::string Texto;
  for (int i = 0; i < NumeroVistas; ++i) {
    if (!VistaVisible(i)) continue;
    Texto += TablaVistas[i].Nombre;
    if (i < NumeroVistas - 1) Texto += "\r\n";
  }
  return Texto;
}

// Built on first use; every later call returns the same object, which the mapping functions below
// read.
TParametrosPizarra& ParametrosPizarra() {
  static TParametrosPizarra Parametros;
  return Parametros;
}

// --- Mapping -----------------------------------------------------------------

TVector RotarVector(TVector V, Real A) {
  const Real c = std::cos(A);
  const Real s = std::sin(A);
  return Vector(V.X * c - V.Y * s, V.X * s + V.Y * c);
}

namespace {

// Cosine and sine of the frame angle. A drawing pass maps every point at the
// same angle, and the long double trigonometry costs more than the rest of a
// conversion, so the last pair is kept (per thread).
struct TGiro {
  Real Angulo = 0;
  Real Coseno = 1;
  Real Seno = 0;
};

// Kept per thread, so passes on different threads at different angles do not overwrite each
// other's pair; a first call at angle 0 uses the initial 1 and 0 without computing cos or sin.
const TGiro& Giro(Real Angulo) {
  thread_local TGiro Ultimo;
  if (Angulo != Ultimo.Angulo) Ultimo = TGiro{Angulo, std::cos(Angulo), std::sin(Angulo)};
  return Ultimo;
}

// V turned by the angle whose cosine and sine are given.
TVector Girar(TVector V, Real c, Real s) {
  return Vector(V.X * c - V.Y * s, V.X * s + V.Y * c);
}

// What one conversion needs of the current view.
struct TEncuadreActual {
  Real S;              // pixels per length unit
  TVector F;           // focus
  bool Marco = false;  // the relative frame applies
  TVector O{};         // its origin
  Real c = 1, s = 0;   // cosine and sine of its angle
};

// Pixels per unit is the slot's position scale times the zoom, which carries the printer factor:
// scale 50 at zoom 2 gives 100. The frame for the current position is looked up only in
// vistaEditor and vistaCiclo, and is used only when it reports Activo.
[[gnu::always_inline]] inline TEncuadreActual EncuadreActual() {
  const TParametrosPizarra& P = ParametrosPizarra();
  const TVistaPizarra Vista = VistaActual();
  TEncuadreActual E{P.Escalas[P.RanuraVista(Vista)][0] * P.ObtenerZoom(Vista),
                    P.ObtenerFoco(Vista)};
  if (Vista == TVistaPizarra::vistaEditor || Vista == TVistaPizarra::vistaCiclo) {
    const TMarcoRelativo M = MarcoRelativo(PosicionActual());
    if (M.Activo) {
      const TGiro& G = Giro(M.Angulo);
      E.Marco = true;
      E.O = M.Origen;
      E.c = G.Coseno;
      E.s = G.Seno;
    }
  }
  return E;
}

// Indexes by RanuraVista, not RanuraEscala: vistaDiagramas and vistaFuncion read slot 5 or 7 here.
Real EscalaMagnitud(TMagnitudEscala Magnitud) {
  const TParametrosPizarra& P = ParametrosPizarra();
  const TVistaPizarra Vista = VistaActual();
  return P.Escalas[P.RanuraVista(Vista)][static_cast<int>(Magnitud)] * P.ObtenerZoom(Vista);
}

}  // namespace

Real EscalaPosicion() {
  return EscalaMagnitud(TMagnitudEscala::magnitudPosicion);
}
Real EscalaVelocidad() {
  return EscalaMagnitud(TMagnitudEscala::magnitudVelocidad);
}
Real EscalaAceleracion() {
  return EscalaMagnitud(TMagnitudEscala::magnitudAceleracion);
}
Real EscalaFuerza() {
  return EscalaMagnitud(TMagnitudEscala::magnitudFuerza);
}

// With a frame, P is first taken relative to its origin and turned by minus its angle; then it is
// offset from the focus, scaled, and y is negated because pixels grow downwards. Example: S 50,
// focus (-2, 6), no frame: (0, 0) maps to (100, 300).
TVector MundoAPixel(TVector P) {
  const TEncuadreActual E = EncuadreActual();
  if (E.Marco) P = Girar(VectorEntrePuntos(E.O, P), E.c, -E.s);
  return Vector(E.S * (P.X - E.F.X), -E.S * (P.Y - E.F.Y));
}

// Directions only: the frame turn and the scale, with no focus or origin offset.
TVector VectorMundoAPixel(TVector V) {
  const TEncuadreActual E = EncuadreActual();
  if (E.Marco) V = Girar(V, E.c, -E.s);
  return MultiplicarVector(V, E.S);
}

// A pixel offset is divided by S with y negated, then turned by the frame angle.
TVector VectorPixelAMundo(TPuntoEntero D) {
  const TEncuadreActual E = EncuadreActual();
  TVector V = Vector(D.X / E.S, -D.Y / E.S);
  if (E.Marco) V = Girar(V, E.c, E.s);
  return V;
}

// Inverse of MundoAPixel: undo the scale and the y negation, add the focus, then turn back and add
// the frame origin. Example: S 50, focus (-2, 6): pixel (100, 300) gives (0, 0).
TVector PixelAMundo(TVector P) {
  const TEncuadreActual E = EncuadreActual();
  TVector W = Vector(P.X / E.S + E.F.X, -P.Y / E.S + E.F.Y);
  if (E.Marco) W = SumarVectores(Girar(W, E.c, E.s), E.O);
  return W;
}

TVector PixelAMundo(TPuntoEntero P) {
  return PixelAMundo(PuntoAVector(P));
}

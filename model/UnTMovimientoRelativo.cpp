/*
 * Holds the relative-motion reference of the view and turns world positions, velocities and
 * accelerations into it. The reference is either a link, whose angle and chosen origin point form
 * a moving frame, or a point, whose motion is subtracted without turning. A single instance, built
 * on the first call to MovimientoRelativo, hooks its Marco into the board's MarcoRelativo and
 * unhooks in its destructor. The Agregar, Eliminar and Olvidar calls edit the candidate lists, and
 * each change calls AlCambiar through Cambiado. Every reader goes through ObtenerModo, so a
 * reference only takes effect while active and in the editor or cycle view.
 */
#include "UnTMovimientoRelativo.h"

#include <algorithm>

#include "UnCodigoEntidad.h"
#include "UnMatematicas.h"
#include "UnTArbolMecanismo.h"
#include "UnTEslabon.h"
#include "UnTPunto.h"
#include "UnTSegmento.h"

TMovimientoRelativo::TMovimientoRelativo() {
  Instalar();
}

TMovimientoRelativo::~TMovimientoRelativo() {
  // Clearing the hook stops the board from calling a lambda whose captured this is gone.
  EnganchesPizarra().MarcoRelativo = nullptr;
}

void TMovimientoRelativo::Instalar() {
  EnganchesPizarra().MarcoRelativo = [this](int Posicion) { return Marco(Posicion); };
}

void TMovimientoRelativo::EstablecerVista(TVistaPizarra Vista) {
  // Any other view switches the frame off without touching Modo or Activo, so returning to an
  // allowed view restores it.
  VistaPermite = Vista == TVistaPizarra::vistaEditor || Vista == TVistaPizarra::vistaCiclo;
}

void TMovimientoRelativo::Desactivar() {
  Modo = movimientoNinguno;
  Activo = false;
}

void TMovimientoRelativo::OlvidarEntidad(const TEntidad* Entidad) {
  if (!Entidad) return;
  // Checked first so that an entity held nowhere sends no change notice.
  const bool Habia = static_cast<const TEntidad*>(EslabonReferencia) == Entidad ||
                     static_cast<const TEntidad*>(OrigenEslabon) == Entidad ||
                     static_cast<const TEntidad*>(PuntoReferencia) == Entidad ||
                     std::find(eslabones.begin(), eslabones.end(), Entidad) != eslabones.end() ||
                     std::find(puntos.begin(), puntos.end(), Entidad) != puntos.end() ||
                     std::find(origenes.begin(), origenes.end(), Entidad) != origenes.end();
  if (!Habia) return;
  if (static_cast<const TEntidad*>(EslabonReferencia) == Entidad) {
    // The link list goes back to "Fijo" and its origins with it.
    EslabonReferencia = nullptr;
    OrigenEslabon = nullptr;
    origenes.clear();
  }
  if (static_cast<const TEntidad*>(OrigenEslabon) == Entidad) OrigenEslabon = nullptr;
  if (static_cast<const TEntidad*>(PuntoReferencia) == Entidad) PuntoReferencia = nullptr;
  std::erase_if(eslabones, [Entidad](const TEslabon* E) { return E && E == Entidad; });
  std::erase_if(puntos, [Entidad](const TPunto* P) { return P && P == Entidad; });
  std::erase(origenes, Entidad);
  Cambiado();
}

void TMovimientoRelativo::AgregarEslabonReferencia(TEslabon* Eslabon) {
  // A null link or one already listed is ignored without a notice.
  if (!Eslabon || std::find(eslabones.begin(), eslabones.end(), Eslabon) != eslabones.end())
    return;
  eslabones.push_back(Eslabon);
  Cambiado();
}

void TMovimientoRelativo::AgregarPuntoReferencia(TPunto* Punto) {
  if (!Punto || std::find(puntos.begin(), puntos.end(), Punto) != puntos.end()) return;
  puntos.push_back(Punto);
  Cambiado();
}

void TMovimientoRelativo::EliminarEslabonReferencia(const TEntidad* Entidad) {
  if (!Entidad) return;
  const auto i = std::find(eslabones.begin(), eslabones.end(), Entidad);
  if (i == eslabones.end()) return;
  eslabones.erase(i);
  if (static_cast<const TEntidad*>(EslabonReferencia) == Entidad) {
    EslabonReferencia = nullptr;
    OrigenEslabon = nullptr;
    origenes.clear();
  }
  Cambiado();
}

void TMovimientoRelativo::EliminarPuntoReferencia(const TEntidad* Entidad) {
  if (!Entidad) return;
  const auto i = std::find(puntos.begin(), puntos.end(), Entidad);
  const auto j = std::find(origenes.begin(), origenes.end(), Entidad);
  // A point may sit in puntos, in origenes or in both; it is removed from each list that has it.
  if (i == puntos.end() && j == origenes.end()) return;
  if (i != puntos.end()) puntos.erase(i);
  if (j != origenes.end()) origenes.erase(j);
  if (static_cast<const TEntidad*>(PuntoReferencia) == Entidad) PuntoReferencia = nullptr;
  // The link's origin falls back to the first remaining candidate, or nullptr when none is left.
  if (static_cast<const TEntidad*>(OrigenEslabon) == Entidad)
    OrigenEslabon = origenes.empty() ? nullptr : origenes.front();
  Cambiado();
}

void TMovimientoRelativo::ActualizarReferencias(const TEslabon* Eslabon, TPunto* Punto) {
  // Only the current reference link is updated; any other link is ignored.
  if (!Eslabon || Eslabon != EslabonReferencia) return;
  if (Punto) {
    // An origin already listed returns without a notice.
    if (std::find(origenes.begin(), origenes.end(), Punto) != origenes.end()) return;
    origenes.push_back(Punto);
    // An origin already chosen is kept; only a missing one takes the first candidate.
    if (!OrigenEslabon) OrigenEslabon = origenes.front();
  } else {
    // A null point drops the reference link together with all its origins.
    EslabonReferencia = nullptr;
    OrigenEslabon = nullptr;
    origenes.clear();
  }
  Cambiado();
}

void TMovimientoRelativo::SeleccionarEslabon(TEslabon* Eslabon) {
  EslabonReferencia = Eslabon;
  // ActualizarOrigenes also sends the change notice.
  ActualizarOrigenes();
}

void TMovimientoRelativo::SeleccionarPunto(TPunto* Punto) {
  PuntoReferencia = Punto;
  Cambiado();
}

void TMovimientoRelativo::ActualizarOrigenes() {
  origenes.clear();
  OrigenEslabon = nullptr;
  if (const TEslabon* L = EslabonReferencia) {
    auto Agregar = [this](TPunto* P) {
      if (P && std::find(origenes.begin(), origenes.end(), P) == origenes.end())
        origenes.push_back(P);
    };
    // Candidates, in order: the link's own origin; the effective origin node when it is chained to
    // a previous link; the segment's end point unless the link is a moving slider; then the
    // associated points among its node's children. Nulls and duplicates are skipped, and the first
    // one becomes OrigenEslabon.
    Agregar(L->GetPuntoOrigen());
    if (L->GetEslabonPrevio())
      if (const TNodoArbol* N = L->GetNodoOrigenEfectivo())
        Agregar(dynamic_cast<TPunto*>(N->GetDatos()));
    const TNodoArbol* Propio = L->GetNodo();
    if (!Propio || Propio->GetCodigo() != codigoDeslizaderaMovil)
      if (const auto* S = dynamic_cast<const TSegmento*>(L)) Agregar(S->GetPuntoExtremo());
    for (const TNodoArbol* H = Propio ? Propio->GetPrimerHijo() : nullptr; H;
         H = H->GetSiguienteHermano())
      if (H->GetCodigo() == codigoPuntoAsociado) Agregar(dynamic_cast<TPunto*>(H->GetDatos()));
    if (!origenes.empty()) OrigenEslabon = origenes.front();
  }
  Cambiado();
}

// The lists stay: they hold what the factories registered and nothing freed,
// and the main window resets after the factories built the mechanism.
void TMovimientoRelativo::Inicializar() {
  origenes.clear();
  EslabonReferencia = nullptr;
  OrigenEslabon = nullptr;
  PuntoReferencia = nullptr;
  // The frame is also switched off; one notice follows.
  Desactivar();
  Cambiado();
}

void TMovimientoRelativo::Cambiado() const {
  // Without a listener nothing is notified.
  if (AlCambiar) AlCambiar();
}

std::uint8_t TMovimientoRelativo::ObtenerModo() const {
  // Every reader below goes through here, so an inactive frame or a disallowed view turns all of
  // them off at once.
  return Activo && VistaPermite ? Modo : 0;
}

TEntidad* TMovimientoRelativo::ObtenerReferencia() const {
  switch (ObtenerModo()) {
    case movimientoEslabon:
      return EslabonReferencia;
    case movimientoPunto:
      return PuntoReferencia;
    default:
      return nullptr;
  }
}

TPunto* TMovimientoRelativo::ObtenerOrigen() const {
  switch (ObtenerModo()) {
    case movimientoEslabon:
      // In link mode with no link there is no origin, even if OrigenEslabon is still set.
      return EslabonReferencia ? OrigenEslabon : nullptr;
    case movimientoPunto:
      return PuntoReferencia;
    default:
      return nullptr;
  }
}

TVector TMovimientoRelativo::ObtenerPosicionOrigen(int Posicion) const {
  const TPunto* O = ObtenerOrigen();
  return O ? O->GetPosicion(Posicion) : TVector{};
}

TVector TMovimientoRelativo::ObtenerVelocidadOrigen(int Posicion) const {
  const TPunto* O = ObtenerOrigen();
  return O ? O->GetVelocidad(Posicion) : TVector{};
}

TVector TMovimientoRelativo::ObtenerAceleracionOrigen(int Posicion) const {
  const TPunto* O = ObtenerOrigen();
  return O ? O->GetAceleracion(Posicion) : TVector{};
}

namespace {

const TEslabon* EslabonDeModo1(const TMovimientoRelativo& M) {
  // Angles are read only in link mode; point mode gives 0, so a point frame translates without
  // turning.
  return M.ObtenerModo() == movimientoEslabon ? M.EslabonReferencia : nullptr;
}

}  // namespace

Real TMovimientoRelativo::ObtenerAnguloReferencia(int Posicion) const {
  const TEslabon* E = EslabonDeModo1(*this);
  return E ? E->GetAngulo(Posicion) : 0;
}

Real TMovimientoRelativo::ObtenerVelocidadAngularReferencia(int Posicion) const {
  const TEslabon* E = EslabonDeModo1(*this);
  return E ? E->GetVelocidadAngular(Posicion) : 0;
}

Real TMovimientoRelativo::ObtenerAceleracionAngularReferencia(int Posicion) const {
  const TEslabon* E = EslabonDeModo1(*this);
  return E ? E->GetAceleracionAngular(Posicion) : 0;
}

TVector TMovimientoRelativo::RestarPosicionOrigen(int Posicion, TVector V) const {
  return VectorEntrePuntos(ObtenerPosicionOrigen(Posicion), V);
}

TVector TMovimientoRelativo::RestarVelocidadOrigen(int Posicion, TVector V) const {
  return VectorEntrePuntos(ObtenerVelocidadOrigen(Posicion), V);
}

TVector TMovimientoRelativo::RestarAceleracionOrigen(int Posicion, TVector V) const {
  return VectorEntrePuntos(ObtenerAceleracionOrigen(Posicion), V);
}

// Without a reference the frame is the world's: nothing to subtract or turn,
// and every result read goes through here.
TVector TMovimientoRelativo::TransformarPosicion(int Posicion, TVector V) const {
  if (!ObtenerReferencia()) return V;
  // The origin's position is subtracted, then the result is turned by minus the link angle. A link
  // at 90 degrees, origin (1, 0) and point (1, 2) give (0, 2), turned to (2, 0).
  return RotarVector(RestarPosicionOrigen(Posicion, V), -ObtenerAnguloReferencia(Posicion));
}

TVector TMovimientoRelativo::TransformarVelocidad(int Posicion, TVector V) const {
  if (!ObtenerReferencia()) return V;
  return RotarVector(RestarVelocidadOrigen(Posicion, V), -ObtenerAnguloReferencia(Posicion));
}

TVector TMovimientoRelativo::TransformarAceleracion(int Posicion, TVector V) const {
  if (!ObtenerReferencia()) return V;
  return RotarVector(RestarAceleracionOrigen(Posicion, V), -ObtenerAnguloReferencia(Posicion));
}

TVector TMovimientoRelativo::ObtenerAceleracionNormal(int Posicion, TVector Velocidad,
                                                      TVector Aceleracion) const {
  const TVector v = TransformarVelocidad(Posicion, Velocidad);
  const TVector a = TransformarAceleracion(Posicion, Aceleracion);
  const TVector n = PerpendicularVector(v);
  const Real nn = ProductoEscalar(n, n);
  // A zero velocity has no normal direction, so the normal part is zero.
  if (Iguales(0, nn)) return TVector{};
  // The projection of a on n; either sign of n gives the same result. With v = (1, 0) and a = (3,
  // 4) it is (0, 4).
  return MultiplicarVector(n, ProductoEscalar(a, n) / nn);
}

TVector TMovimientoRelativo::ObtenerAceleracionTangencial(int Posicion, TVector Velocidad,
                                                          TVector Aceleracion) const {
  const TVector v = TransformarVelocidad(Posicion, Velocidad);
  const TVector a = TransformarAceleracion(Posicion, Aceleracion);
  const Real vv = ProductoEscalar(v, v);
  // With a zero velocity the whole acceleration counts as tangential; otherwise v = (1, 0) and a =
  // (3, 4) give (3, 0).
  if (Iguales(0, vv)) return a;
  return MultiplicarVector(v, ProductoEscalar(a, v) / vv);
}

std::string TMovimientoRelativo::ObtenerNombreOrigen() const {
  if (!ObtenerReferencia()) return "";
  const TPunto* O = ObtenerOrigen();
  return O ? O->GetNombre() : "";
}

std::string TMovimientoRelativo::ObtenerTextoReferencia() const {
  const TEntidad* Referencia = ObtenerReferencia();
  if (!Referencia) return "";
  // Point mode names only the point; link mode names the origin, if any, then the link after " -
  // Ejes ".
  if (ObtenerModo() == movimientoPunto)
    return std::string(" - ").append(Referencia->GetNombreCompleto());
  const TPunto* O = ObtenerOrigen();
  std::string Texto;
  if (O) Texto.append(" - ").append(O->GetNombreCompleto());
  return Texto.append(" - Ejes ").append(Referencia->GetNombreCompleto());
}

TMarcoRelativo TMovimientoRelativo::Marco(int Posicion) const {
  // With no reference the default frame is returned; otherwise the flag is set, with the origin's
  // position and the link angle (0 in point mode).
  if (!ObtenerReferencia()) return TMarcoRelativo{};
  return TMarcoRelativo{true, ObtenerPosicionOrigen(Posicion), ObtenerAnguloReferencia(Posicion)};
}

TMovimientoRelativo& MovimientoRelativo() {
  // Built on the first call, which is when the hook is installed.
  static TMovimientoRelativo Movimiento;
  return Movimiento;
}

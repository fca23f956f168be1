#include "UnTMovimientoRelativo.h"

#include "UnMatematicas.h"
#include "UnTEslabon.h"
#include "UnTPunto.h"

TMovimientoRelativo::TMovimientoRelativo() {
  Instalar();
}

TMovimientoRelativo::~TMovimientoRelativo() {
  EnganchesPizarra().MarcoRelativo = nullptr;
}

void TMovimientoRelativo::Instalar() {
  EnganchesPizarra().MarcoRelativo = [this](int Posicion) { return Marco(Posicion); };
}

void TMovimientoRelativo::EstablecerVista(TVistaPizarra Vista) {
  VistaPermite = Vista == TVistaPizarra::vistaEditor || Vista == TVistaPizarra::vistaCiclo;
}

void TMovimientoRelativo::Desactivar() {
  Modo = movimientoNinguno;
  Activo = false;
}

void TMovimientoRelativo::OlvidarEntidad(const TEntidad* Entidad) {
  if (!Entidad) return;
  if (static_cast<const TEntidad*>(EslabonReferencia) == Entidad) {
    // The link list goes back to "Fijo" and its origins with it.
    EslabonReferencia = nullptr;
    OrigenEslabon = nullptr;
  }
  if (static_cast<const TEntidad*>(OrigenEslabon) == Entidad) OrigenEslabon = nullptr;
  if (static_cast<const TEntidad*>(PuntoReferencia) == Entidad) PuntoReferencia = nullptr;
}

std::uint8_t TMovimientoRelativo::ObtenerModo() const {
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

TVector TMovimientoRelativo::TransformarPosicion(int Posicion, TVector V) const {
  return RotarVector(RestarPosicionOrigen(Posicion, V), -ObtenerAnguloReferencia(Posicion));
}

TVector TMovimientoRelativo::TransformarVelocidad(int Posicion, TVector V) const {
  return RotarVector(RestarVelocidadOrigen(Posicion, V), -ObtenerAnguloReferencia(Posicion));
}

TVector TMovimientoRelativo::TransformarAceleracion(int Posicion, TVector V) const {
  return RotarVector(RestarAceleracionOrigen(Posicion, V), -ObtenerAnguloReferencia(Posicion));
}

TVector TMovimientoRelativo::ObtenerAceleracionNormal(int Posicion, TVector Velocidad,
                                                      TVector Aceleracion) const {
  const TVector v = TransformarVelocidad(Posicion, Velocidad);
  const TVector a = TransformarAceleracion(Posicion, Aceleracion);
  const TVector n = PerpendicularVector(v);
  const Real nn = ProductoEscalar(n, n);
  if (Iguales(0, nn)) return TVector{};
  return MultiplicarVector(n, ProductoEscalar(a, n) / nn);
}

TVector TMovimientoRelativo::ObtenerAceleracionTangencial(int Posicion, TVector Velocidad,
                                                          TVector Aceleracion) const {
  const TVector v = TransformarVelocidad(Posicion, Velocidad);
  const TVector a = TransformarAceleracion(Posicion, Aceleracion);
  const Real vv = ProductoEscalar(v, v);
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
  if (ObtenerModo() == movimientoPunto)
    return std::string(" - ").append(Referencia->GetNombreCompleto());
  const TPunto* O = ObtenerOrigen();
  std::string Texto;
  if (O) Texto.append(" - ").append(O->GetNombreCompleto());
  return Texto.append(" - Ejes ").append(Referencia->GetNombreCompleto());
}

TMarcoRelativo TMovimientoRelativo::Marco(int Posicion) const {
  if (!ObtenerReferencia()) return TMarcoRelativo{};
  return TMarcoRelativo{true, ObtenerPosicionOrigen(Posicion), ObtenerAnguloReferencia(Posicion)};
}

TMovimientoRelativo& MovimientoRelativo() {
  static TMovimientoRelativo Movimiento;
  return Movimiento;
}

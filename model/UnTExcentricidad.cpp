/*
 * Implements an eccentricity segment that takes its angle, angular rates and name suffix from a
 * base link found in the mechanism tree, and its display state too when that link exists.
 * GetNodoEslabonBase walks from the parent node to its next sibling and then to that sibling's
 * first child to find the link. Every angle query adds the phase, and SetAngulo subtracts it
 * before writing to the base. Editor rows and synthesis variables list the eccentricity's own
 * entries first and shift the remaining indices onto TSegmento's. MarcarResuelta and
 * CalcularCargas tie the end point and the coupler points to the base link during solving and load
 * calculation.
 */
#include "UnTExcentricidad.h"

#include "UnCodigoEntidad.h"
#include "UnMatematicas.h"
#include "UnTArbolMecanismo.h"
#include "UnTFicheroDatos.h"
#include "UnTPuntoExtremo.h"
#include "UnTextoPropiedades.h"

TExcentricidad::TExcentricidad(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo)
    : TSegmento(Owner, Numero, Nodo) {
  ExtremoPrevio = true;
}

TNodoArbol* TExcentricidad::GetNodoEslabonBase() const {
  // Each step of the parent, next sibling, first child chain is null-checked, so any missing node
  // yields nullptr instead of failing.
  const TNodoArbol* Padre = Nodo ? Nodo->GetPadre() : nullptr;
  const TNodoArbol* Siguiente = Padre ? Padre->GetSiguienteHermano() : nullptr;
  return Siguiente ? Siguiente->GetPrimerHijo() : nullptr;
}

TEslabon* TExcentricidad::GetEslabonBase() const {
  const TNodoArbol* N = GetNodoEslabonBase();
  auto* Base = N ? Como<TEslabon>(N->GetDatos()) : nullptr;
  // A node whose data is this eccentricity is not taken as its base, so GetAngulo cannot call
  // itself through the base.
  return Base == this ? nullptr : Base;
}

int TExcentricidad::GetEstado() const {
  const TEslabon* Base = GetEslabonBase();
  // Without a base link it falls back to the segment's own state.
  return Base ? Base->GetEstado() : TSegmento::GetEstado();
}

// --- Editor rows and synthesis variables ------------------------------------------------

namespace {
// "Desfase" and the segment's length.
constexpr int FilasExcentricidad = 2;
}  // namespace

int TExcentricidad::GetNumeroPropiedades() const {
  return FilasExcentricidad;
}

int TExcentricidad::GetNumeroFilasFichero() const {
  // The file holds both own rows plus the link's value rows, while the editor shows only the first
  // two (GetNumeroPropiedades).
  return FilasExcentricidad + TEslabon::FilasValores;
}

int TExcentricidad::GetTipoPropiedad(int Indice) const {
  // Row 1 is the phase; row 2 maps to the segment's row 1, so every later row is shifted down by
  // one.
  return Indice == 1 ? 0 : TSegmento::GetTipoPropiedad(Indice - 1);
}

std::string TExcentricidad::GetNombrePropiedad(int Indice, int Modo) const {
  if (Indice == 1) return "Desfase";
  // Rows past 2 are kept only in the file, so they get an empty name.
  return Indice == 2 ? TSegmento::GetNombrePropiedad(1, Modo) : "";
}

std::string TExcentricidad::GetValorPropiedad(int Indice, int Modo) const {
  // The phase is stored in radians and shown in degrees, e.g. Pi/2 is shown as 90.
  if (Indice == 1) return TextoReal(RadianesAGrados(Desfase));
  return Indice > 1 && Indice <= GetNumeroFilasFichero()
             ? TSegmento::GetValorPropiedad(Indice - 1, Modo)
             : "";
}

void TExcentricidad::SetValorPropiedad(int Indice, int Modo, const std::string& Texto) {
  // Typed degrees become normalized radians, e.g. "90" stores Pi/2.
  if (Indice == 1)
    Desfase = NormalizarAngulo(GradosARadianes(RealDeTexto(Texto)));
  else if (Indice > 1 && Indice <= GetNumeroFilasFichero())
    TSegmento::SetValorPropiedad(Indice - 1, Modo, Texto);
}

int TExcentricidad::GetNumeroVariables() const {
  // The two own variables, "Existe" and "Desfase", come before the segment's.
  return 2 + TSegmento::GetNumeroVariables();
}

int TExcentricidad::GetTipoVariable(int Indice) const {
  if (Indice == 0) return 0;
  // The shift is two, so variable 2 is the segment's variable 0.
  return Indice == 1 ? 2 : TSegmento::GetTipoVariable(Indice - 2);
}

std::string TExcentricidad::GetNombreVariable(int Indice) const {
  if (Indice == 0) return "Existe";
  return Indice == 1 ? "Desfase" : TSegmento::GetNombreVariable(Indice - 2);
}

Real TExcentricidad::GetValorVariable(int Indice) const {
  // "Existe" is the inverse of Nula.
  if (Indice == 0) return Nula ? 0 : 1;
  return Indice == 1 ? Desfase : TSegmento::GetValorVariable(Indice - 2);
}

void TExcentricidad::SetValorVariable(int Indice, Real Valor) {
  if (Indice == 0)
    Nula = !RealABooleano(Valor);
  else if (Indice == 1)
    Desfase = Valor;
  else
    TSegmento::SetValorVariable(Indice - 2, Valor);
}

// --- Entity --------------------------------------------------------------------------------

int TExcentricidad::GetTipoEntidad() const {
  return 1;
}

void TExcentricidad::EscribirDatos(TFicheroDatos& Fichero) const {
  // LeerDatos reads the same keys in the same order.
  TSegmento::EscribirDatos(Fichero);
  Fichero.EscribirBooleano("Nula", Nula);
  Fichero.EscribirReal("Ángulo", Desfase);
}

void TExcentricidad::LeerDatos(TFicheroDatos& Fichero) {
  TSegmento::LeerDatos(Fichero);
  Nula = Fichero.LeerBooleano("Nula");
  Desfase = Fichero.LeerRealONaN("Ángulo");
}

std::string TExcentricidad::GetPrefijo() const {
  return "Ex";
}

std::string TExcentricidad::GetNombre() const {
  const TEslabon* Base = GetEslabonBase();
  // Without a base link the name is just "Ex".
  return GetPrefijo() + (Base ? Base->GetNombre() : std::string());
}

std::string TExcentricidad::GetNombreTipo() const {
  return "Excentricidad";
}

void TExcentricidad::MarcarResuelta(int Posicion, bool PosicionValida, bool CinematicaValida,
                                    bool Bloqueada) {
  // Returning when this position is already solved stops the propagation to and from the points
  // from looping.
  if (GetResuelta(Posicion)) return;
  TSegmento::MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
  auto* Origen = Como<TPuntoExtremo>(GetPuntoOrigen());
  const TPunto* Extremo = GetPuntoExtremo();
  if (Origen && Extremo && !Origen->GetResuelta(Posicion)) {
    // The origin is placed back from the end point along angle + Pi. For example, length 2 at
    // angle 0 puts it at end + (-2, 0). A null eccentricity has length 0, so the origin lands on
    // the end.
    Origen->SituarEnEslabon(Posicion, *this, *Extremo,
                            Vector(GetLongitud(), GetAngulo(Posicion) + Pi), 0, 0,
                            PosicionValida && CinematicaValida && !Bloqueada);
    Origen->MarcarResuelta(Posicion, PosicionValida, CinematicaValida, Bloqueada);
  }
  // A null eccentricity propagates as blocked.
  PropagarResolucion(Posicion, PosicionValida, CinematicaValida, Bloqueada || Nula);
}

void TExcentricidad::DibujarNombre(TLienzo& Lienzo, int Posicion, TColores Color) {
  const TEslabon* Base = GetEslabonBase();
  DibujarTextoCentro(Lienzo, Posicion, Color, Base ? Base->GetNombre() : std::string(),
                     GetPrefijo());
}

// --- Angles ----------------------------------------------------------------------------------

Real TExcentricidad::GetAngulo(int Posicion) const {
  const TEslabon* Base = GetEslabonBase();
  // For example, a base at 30° with a phase of 90° gives 120°. With the eccentricity null, or with
  // no base, only the base angle or 0 is used.
  return NormalizarAngulo((Base ? Base->GetAngulo(Posicion) : 0) + FaseEfectiva());
}

Real TExcentricidad::GetVelocidadAngular(int Posicion) const {
  const TEslabon* Base = GetEslabonBase();
  // The phase is fixed, so the rates are the base's own, or 0 without a base.
  return Base ? Base->GetVelocidadAngular(Posicion) : 0;
}

Real TExcentricidad::GetAceleracionAngular(int Posicion) const {
  const TEslabon* Base = GetEslabonBase();
  return Base ? Base->GetAceleracionAngular(Posicion) : 0;
}

void TExcentricidad::SetAngulo(int Posicion, Real Valor) {
  // With a phase of 90°, setting 120° gives the base 30°, which GetAngulo turns back into 120°.
  // Without a base nothing is written.
  if (TEslabon* Base = GetEslabonBase()) Base->SetAngulo(Posicion, Valor - FaseEfectiva());
}

// --- Forces ----------------------------------------------------------------------------------

void TExcentricidad::ResolverEquilibrio(int) {}

void TExcentricidad::CalcularCargas(int Posicion) {
  MarcarDinamicaValida(Posicion);
  TEslabon* Base = GetEslabonBase();
  // Once per position: the slider's balance may ask for its loads again.
  auto* Extremo = Como<TPuntoExtremo>(GetPuntoExtremo());
  if (Extremo && !Extremo->GetDinamicaValida(Posicion)) {
    Extremo->PropagarDinamica(Posicion, Nodo);
    // The end point's loads go onto the base link, not onto this massless segment.
    if (Base) Extremo->AplicarCargasA(Posicion, *Base);
  }
  // A null eccentricity, or one without a base or a node, passes nothing from its coupler points.
  if (Nula || !Base || !Nodo) return;
  for (TNodoArbol* H = Nodo->GetPrimerHijo(); H; H = H->GetSiguienteHermano()) {
    // Only children coded as associated points are coupler points; they propagate with the base's
    // node as source.
    if (H->GetCodigo() != codigoPuntoAsociado) continue;
    auto* P = Como<TPuntoExtremo>(H->GetDatos());
    if (P && !P->GetDinamicaValida(Posicion)) P->PropagarDinamica(Posicion, Base->GetNodo());
  }
}

Real TExcentricidad::GetLongitud() const {
  // Longitud itself is kept while null, so clearing Nula brings the length back.
  return Nula ? 0 : Longitud;
}

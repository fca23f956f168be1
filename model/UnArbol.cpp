/*
 * Builds and walks the mechanism tree. A code table ties each entity code to its class, names,
 * entity type index and panel set. Element factories add one node and its entity, and group
 * builders add a mechanism or dyad node at the top level and fill its subtree through a per-kind
 * builder. Whole-tree passes reset, resolve, prune and resize, and name searches find nodes again.
 * Every factory goes through CrearElemento, which needs the tree's entity container, the cycle
 * definition's position count, the entity lists and the entity observer. Reference nodes carry
 * another node's entity, so the passes skip them through EntidadPropia and the searches through
 * GetNodo.
 */
#include "UnArbol.h"

#include <stdexcept>

#include "UnContenedorEntidades.h"
#include "UnIndiceNombres.h"
#include "UnInterfacesEntidad.h"
#include "UnNombres.h"
#include "UnTApoyo.h"
#include "UnTAmortiguador.h"
#include "UnTApoyoDeslizante.h"
#include "UnTArbolMecanismo.h"
#include "UnTBarra.h"
#include "UnTDefinicionCiclo.h"
#include "UnTDiada.h"
#include "UnTDiada4BarrasFija.h"
#include "UnTDiada4BarrasMovil.h"
#include "UnTDiadaAmortiguadorFija.h"
#include "UnTDiadaAmortiguadorMovil.h"
#include "UnTDiadaBielaManivelaMovil.h"
#include "UnTDiadaDeslizaderaFija.h"
#include "UnTDiadaDeslizaderaInversion3Movil.h"
#include "UnTDiadaInversion4Movil.h"
#include "UnTDiadaMuelleFijo.h"
#include "UnTDiadaMuelleMovil.h"
#include "UnTDeslizaderaFija.h"
#include "UnTDeslizaderaMovilAng.h"
#include "UnTDeslizaderaMovilLin.h"
#include "UnTEntidadMotora.h"
#include "UnTExcentricidad.h"
#include "UnTListaEntidades.h"
#include "UnTMec4Barras.h"
#include "UnTMecBielaManivela.h"
#include "UnTMecDeslizadera.h"
#include "UnTMecDobleDeslizadera.h"
#include "UnTMecInversion3.h"
#include "UnTMecInversion4.h"
#include "UnTMuelle.h"
#include "UnTPuntoAsociado.h"
#include "UnTPuntoExtremo.h"
#include "UnTPuntoExtremoExcentricidad.h"
#include "UnTPuntoFijo.h"
#include "UnTRecta.h"

// --- Code table -------------------------------------------------------------------

namespace {

using TC = TClaseRegistro;
// Point-like and fixed elements get layers, instantaneous results and result selection only;
// PanelesCompletos adds diagrams, relative motion and the result selector.
constexpr unsigned PanelesPuntoFijo = pnCapas | pnResultadosInstantaneos | pnSeleccionResultados;
constexpr unsigned PanelesCompletos = pnCapas | pnResultadosInstantaneos | pnSeleccionResultados |
                                      pnDiagramas | pnMovimientoRelativo | pnSelectorResultados;

// Each row holds the entity code, two names, the entity type index and the panel set with its
// registration class. The type index follows row order, not code order: rows 36 and 38 come before
// 31. Codes 4, 6 and 15 have no row. Every lookup below scans the table linearly and takes the
// first match.
constexpr TFilaCodigo TablaCodigos[] = {
    {3, "TBarra", "Barra", 0, {PanelesCompletos, TC::Eslabon}},
    {5, "TExcentricidad", "Excentricidad", 1, {pnCapas | pnSelectorResultados, TC::Eslabon}},
    {7, "TRecta", "Recta", 2, {pnCapas, TC::Ninguna}},
    {8, "TDeslizaderaMovil", "Deslizadera Movil", 3, {PanelesCompletos, TC::Eslabon}},
    {9, "TDeslizaderaFija", "Deslizadera Fija", 4, {PanelesPuntoFijo, TC::Eslabon}},
    {10, "TApoyoDeslizante", "Apoyo Deslizante", 5, {PanelesPuntoFijo, TC::Punto}},
    {11, "TPuntoFijo", "Punto Fijo", 6, {PanelesPuntoFijo, TC::Punto}},
    {12, "TApoyo", "Apoyo", 7, {PanelesPuntoFijo, TC::Punto}},
    {13, "TPuntoExtremo", "Punto Extremo", 8, {PanelesCompletos, TC::Punto}},
    {14, "TPuntoExtremoExcentricidad", "Punto Extremo Excentricidad", 9,
     {PanelesCompletos, TC::Punto}},
    {16, "TPuntoAsociado", "Punto Asociado", 10, {PanelesCompletos, TC::Punto}},
    {17, "TMuelle", "Muelle", 11, {pnCapas, TC::Ninguna}},
    {18, "TAmortiguador", "Amortiguador", 12, {pnCapas, TC::Ninguna}},
    {19, "TMec4Barras", "Mecanismo 4 Barras", 13, {pnCapas, TC::Ninguna}},
    {20, "TMecBielaManivela", "Mecanismo Biela Manivela", 14, {pnCapas, TC::Ninguna}},
    {21, "TMecDeslizadera", "Mecanismo Deslizadera", 15, {pnCapas, TC::Ninguna}},
    {22, "TMecInversion3", "Mecanismo Inversion 3", 16, {pnCapas, TC::Ninguna}},
    {23, "TMecInversion4", "Mecanismo Inversion 4", 17, {pnCapas, TC::Ninguna}},
    {24, "TMecDobleDeslizadera", "Mecanismo Doble Deslizadera", 18, {pnCapas, TC::Ninguna}},
    {25, "TDiada4BarrasFija", "Diada 4 Barras Fija", 19, {pnCapas, TC::Ninguna}},
    {26, "TDiadaBielaDeslizanteFija", "Diada Biela Manivela Fija 2", 20, {pnCapas, TC::Ninguna}},
    {27, "TDiadaBielaManivelaFija", "Diada Biela Manivela Fija", 21, {pnCapas, TC::Ninguna}},
    {28, "TDiadaDeslizaderaFija", "Diada Deslizadera Fija", 22, {pnCapas, TC::Ninguna}},
    {29, "TDiadaInversion3Fija", "Diada Inversion 3 Fija", 23, {pnCapas, TC::Ninguna}},
    {30, "TDiadaInversion4Fija", "Diada Inversion 4 Fija", 24, {pnCapas, TC::Ninguna}},
    {36, "TDiadaMuelleFija", "Diada Muelle Fija", 25, {pnCapas, TC::Ninguna}},
    {38, "TDiadaAmortiguadorFija", "Diada Amortiguador Fija", 26, {pnCapas, TC::Ninguna}},
    {31, "TDiada4BarrasMovil", "Diada 4 Barras Movil", 27, {pnCapas, TC::Ninguna}},
    {32, "TDiadaBielaManivelaMovil", "Diada Biela Manivela Movil", 28, {pnCapas, TC::Ninguna}},
    {33, "TDiadaDeslizaderaInversion3Movil", "Diada Deslizadera-Inversion 3 Movil", 29,
     {pnCapas, TC::Ninguna}},
    {34, "TDiadaInversion4Movil", "Diada Inversion 4 Movil", 30, {pnCapas, TC::Ninguna}},
    {35, "TDiadaMuelleMovil", "Diada Muelle Movil", 31, {pnCapas, TC::Ninguna}},
    {37, "TDiadaAmortiguadorMovil", "Diada Amortiguador Movil", 32, {pnCapas, TC::Ninguna}},
};

}  // namespace

// A missing code gives nullptr, which TipoEntidadDeCodigo turns into -1 and RegistroPanelesDe into
// a default TRegistroPaneles. Example: code 36 finds the row with type index 25, and
// CodigoDeTipoEntidad(25) gives back 36.
const TFilaCodigo* FilaCodigo(int Codigo) {
  for (const TFilaCodigo& F : TablaCodigos)
    if (F.Codigo == Codigo) return &F;
  return nullptr;
}

int TipoEntidadDeCodigo(int Codigo) {
  const TFilaCodigo* F = FilaCodigo(Codigo);
  return F ? F->TipoEntidad : -1;
}

int CodigoDeTipoEntidad(int TipoEntidad) {
  for (const TFilaCodigo& F : TablaCodigos)
    if (F.TipoEntidad == TipoEntidad) return F.Codigo;
  return -1;
}

// An unknown type index gives an empty string. TipoEntidadDeNombre is the reverse lookup; it needs
// an exact match and returns -1 otherwise.
std::string NombreTipoEntidad(int TipoEntidad) {
  for (const TFilaCodigo& F : TablaCodigos)
    if (F.TipoEntidad == TipoEntidad) return F.NombreTipo;
  return {};
}

int TipoEntidadDeNombre(const std::string& NombreTipo) {
  for (const TFilaCodigo& F : TablaCodigos)
    if (NombreTipo == F.NombreTipo) return F.TipoEntidad;
  return -1;
}

TRegistroPaneles RegistroPanelesDe(int Codigo) {
  const TFilaCodigo* F = FilaCodigo(Codigo);
  return F ? F->Registro : TRegistroPaneles{};
}

// --- Panel registration ---------------------------------------------------------------

namespace {
// Not owned. InstalarObservadorEntidades replaces it without deleting the previous one, and
// nullptr uninstalls it.
TObservadorEntidades* Observador = nullptr;
}

void InstalarObservadorEntidades(TObservadorEntidades* Nuevo) {
  Observador = Nuevo;
}

TObservadorEntidades& ObservadorEntidades() {
  // A default-constructed observer stands in while none is installed, so the factories call
  // RegistrarEntidad without checking for one.
  static TObservadorEntidades Nulo;
  return Observador ? *Observador : Nulo;
}

// --- Frame link and closing ---------------------------------------------------------------

TBarra* CrearEslabonFijo(TContenedorEntidades& Contenedor) {
  // Component 0 of the container is reused when it is already a TBarra, so repeated calls return
  // the same frame link instead of adding another.
  if (auto* Existente = dynamic_cast<TBarra*>(Contenedor.GetComponente(0))) return Existente;
  TBarra* Marco = Contenedor.CrearMarco<TBarra>(ContadoresNombres().Eslabones, nullptr);
  // The new frame link is kept out of drawing, sized to the cycle's position count and added to
  // the entity lists as the fixed link.
  Marco->Dibujable = false;
  Marco->SetNumeroPosiciones(DefinicionCiclo().NumeroPosiciones);
  ListaEntidades().AgregarEslabonFijo(Marco);
  return Marco;
}

// The tree is emptied before the name counters restart, so the next mechanism's names begin again.
// NodoMecanismo is cleared so nothing keeps pointing into the emptied tree.
void CerrarMecanismoArbol(TArbolMecanismo& Arbol) {
  Arbol.Vaciar();
  ReiniciarContadores();
  NodoMecanismo = nullptr;
}

// --- Element factories ------------------------------------------------------------------

namespace {

// Checked before any node is added, so a tree without a container throws std::logic_error and is
// left unchanged.
TContenedorEntidades& ContenedorDe(TArbolMecanismo& Arbol) {
  TContenedorEntidades* C = Arbol.GetContenedor();
  if (!C) throw std::logic_error("El árbol del mecanismo no tiene contenedor de entidades");
  return *C;
}

// Shared path of every element factory. It adds the node under Padre, creates the entity in the
// tree's container with the given number and node, and gives it the mechanism's position count. It
// then attaches the entity to the node, adds it to the registry list when Registrar is set, and
// registers its panels by code.
template <typename T>
TNodoArbol* CrearElemento(TNodoArbol* Padre, int Codigo, int Numero,
                          void (TListaEntidades::*Registrar)(TEntidad*)) {
  TArbolMecanismo& Arbol = Padre->GetArbol();
  TContenedorEntidades& Contenedor = ContenedorDe(Arbol);
  TNodoArbol* N = Arbol.Agregar(Padre, Codigo);
  T* E = Contenedor.Crear<T>(Numero, N);
  // Born with as many positions as every other entity of the mechanism.
  E->SetNumeroPosiciones(DefinicionCiclo().NumeroPosiciones);
  N->SetDatos(E);
  // Registrar is a member of TListaEntidades; nullptr skips the list, as for the eccentric end
  // point.
  if (Registrar) (ListaEntidades().*Registrar)(E);
  ObservadorEntidades().RegistrarEntidad(E, RegistroPanelesDe(Codigo));
  return N;
}

// Opens a tree update for a scope.
class TActualizacionArbol {
 public:
  // Pairs ComenzarActualizacion with TerminarActualizacion on every exit from the scope, an
  // exception included, so a builder that throws halfway still closes the update.
  explicit TActualizacionArbol(TArbolMecanismo& A) : arbol(A) { arbol.ComenzarActualizacion(); }
  ~TActualizacionArbol() { arbol.TerminarActualizacion(); }
  TActualizacionArbol(const TActualizacionArbol&) = delete;
  TActualizacionArbol& operator=(const TActualizacionArbol&) = delete;

 private:
  TArbolMecanismo& arbol;
};

}  // namespace

TNodoArbol* CrearApoyo(TNodoArbol* Padre) {
  return CrearElemento<TApoyo>(Padre, codigoApoyo, NuevoNumeroApoyo(),
                               &TListaEntidades::AgregarApoyo);
}

TNodoArbol* CrearPuntoFijo(TNodoArbol* Padre) {
  return CrearElemento<TPuntoFijo>(Padre, codigoPuntoFijo, NuevoNumeroPuntoFijo(),
                                   &TListaEntidades::AgregarPuntoFijo);
}

TNodoArbol* CrearPuntoExtremo(TNodoArbol* Padre) {
  return CrearElemento<TPuntoExtremo>(Padre, codigoPuntoExtremo, NuevoNumeroPunto(),
                                      &TListaEntidades::AgregarPunto);
}

TNodoArbol* CrearBarra(TNodoArbol* Padre) {
  return CrearElemento<TBarra>(Padre, codigoBarra, NuevoNumeroEslabon(),
                               &TListaEntidades::AgregarBarra);
}

TNodoArbol* CrearExcentricidad(TNodoArbol* Padre) {
  return CrearElemento<TExcentricidad>(Padre, codigoExcentricidad, NuevoNumeroExcentricidad(),
                                       &TListaEntidades::AgregarExcentricidad);
}

// Named after its base point: no counter and no registry list.
TNodoArbol* CrearPuntoExtremoExcentricidad(TNodoArbol* Padre) {
  // Passing 0 advances no counter, and nullptr keeps the point out of every entity list; it is
  // still registered with the observer.
  return CrearElemento<TPuntoExtremoExcentricidad>(Padre, codigoPuntoExtremoExcentricidad, 0,
                                                   nullptr);
}

TNodoArbol* CrearPuntoAsociado(TNodoArbol* NodoEslabon) {
  TNodoArbol* N = CrearElemento<TPuntoAsociado>(NodoEslabon, codigoPuntoAsociado,
                                                NuevoNumeroPunto(),
                                                &TListaEntidades::AgregarPuntoAsociado);
  // The static_cast relies on CrearElemento having attached a TPuntoAsociado to N.
  auto* Punto = static_cast<TPuntoAsociado*>(N->GetDatos());
  auto* Eslabon = Como<TEslabon>(NodoEslabon->GetDatos());
  // When the parent node's entity is not a link, the point keeps the relative position it was
  // created with and no outline is updated.
  if (!Eslabon) return N;
  // On a moving slider the start is Vector(1, 0). On any other link it depends on the link's
  // length: a link of length 4 gives Vector(2, Pi / 6).
  const TVector Inicial = NodoEslabon->GetCodigo() == codigoDeslizaderaMovil
                              ? Vector(1, 0)
                              : Vector(Eslabon->GetLongitud() / 2, Pi / 6);
  Punto->SetPosicionRelativa(Punto->PuntoBase, Inicial);
  // The outline is updated only once the point has its relative position.
  ActualizarContornoEslabon(*Eslabon);
  return N;
}

// Both variants get codigoDeslizaderaMovil, so only the entity type tells an angular slider from a
// linear one. Both take the link counter and the slider list.
TNodoArbol* CrearDeslizaderaMovil(TNodoArbol* Padre, bool Angular) {
  if (Angular)
    return CrearElemento<TDeslizaderaMovilAng>(Padre, codigoDeslizaderaMovil,
                                               NuevoNumeroEslabon(),
                                               &TListaEntidades::AgregarDeslizadera);
  return CrearElemento<TDeslizaderaMovilLin>(Padre, codigoDeslizaderaMovil, NuevoNumeroEslabon(),
                                             &TListaEntidades::AgregarDeslizadera);
}

TNodoArbol* CrearRecta(TNodoArbol* Padre) {
  return CrearElemento<TRecta>(Padre, codigoRecta, NuevoNumeroRecta(),
                               &TListaEntidades::AgregarRecta);
}

TNodoArbol* CrearDeslizaderaFija(TNodoArbol* Padre) {
  return CrearElemento<TDeslizaderaFija>(Padre, codigoDeslizaderaFija, NuevoNumeroDeslizaderaFija(),
                                         &TListaEntidades::AgregarDeslizadera);
}

// A sliding support goes into the fixed-point list, the same one CrearPuntoFijo uses, but it has
// its own counter.
TNodoArbol* CrearApoyoDeslizante(TNodoArbol* Padre) {
  return CrearElemento<TApoyoDeslizante>(Padre, codigoApoyoDeslizante,
                                         NuevoNumeroApoyoDeslizante(),
                                         &TListaEntidades::AgregarPuntoFijo);
}

TNodoArbol* CrearMuelle(TNodoArbol* Padre) {
  return CrearElemento<TMuelle>(Padre, codigoMuelle, NuevoNumeroMuelle(),
                                &TListaEntidades::AgregarMuelle);
}

TNodoArbol* CrearAmortiguador(TNodoArbol* Padre) {
  return CrearElemento<TAmortiguador>(Padre, codigoAmortiguador, NuevoNumeroAmortiguador(),
                                      &TListaEntidades::AgregarAmortiguador);
}

// Adds a reference node with no entity. The caller fills it with SetDatos once the target exists,
// as SubarbolDobleDeslizadera does with point A.
TNodoArbol* CrearNodoReferencia(int Codigo, TNodoArbol* Padre) {
  return Padre->GetArbol().Agregar(Padre, Codigo);
}

// Nodo may be nullptr, which leaves a reference without an entity for EnlazarDiada to fill. The
// parent is expanded so the new reference shows.
TNodoArbol* CrearReferencia(int Codigo, TNodoArbol* Nodo, TNodoArbol* Padre) {
  TNodoArbol* N = Padre->GetArbol().Agregar(Padre, Codigo, Nodo ? Nodo->GetDatos() : nullptr);
  Padre->SetExpandido(true);
  return N;
}

// --- Subtrees ----------------------------------------------------------------------------

namespace {

// The inner reference nodes of a dyad's subtree that EnlazarDiada fills.
struct TEnlacesSubarbol {
  // Each stays nullptr when the subtree has no such inner reference, and EnlazarDiada then fills
  // nothing for that side.
  TNodoArbol* A = nullptr;
  TNodoArbol* B = nullptr;
};
using TConstructorSubarbol = TEnlacesSubarbol (*)(TNodoArbol* Raiz);

// The bar of a link node, as a link.
TEslabon* EslabonDeNodo(TNodoArbol* N) {
  // Gives nullptr when N is nullptr or its entity is not a TEslabon.
  return N ? dynamic_cast<TEslabon*>(N->GetDatos()) : nullptr;
}

// 19: (1) pin support -> crank [motor][m]; (2) end point -> coupler;
// (3) end point -> rocker [m]; (4) pin support.
TEnlacesSubarbol Subarbol4Barras(TNodoArbol* R) {
  // Each element is a child of R, in the order listed above, and a bar hangs under the point it
  // starts from. The crank and the rocker are the motorisable links. The crank node becomes the
  // driver, which ResolverPosicion drives by angle because its code is codigoBarra. Mechanisms
  // fill no dyad links, hence the empty result.
  TNodoArbol* Manivela = CrearBarra(CrearApoyo(R));
  CrearBarra(CrearPuntoExtremo(R));
  TNodoArbol* Balancin = CrearBarra(CrearPuntoExtremo(R));
  CrearApoyo(R);
  TEntidadMotora& Motor = EntidadMotora();
  Motor.AgregarMotorizable(EslabonDeNodo(Manivela));
  Motor.AgregarMotorizable(EslabonDeNodo(Balancin));
  Motor.SetNodo(Manivela);
  return {};
}

// 20: (1) pin support -> crank [motor][m]; (2) end point -> coupler;
// (3) end point -> eccentricity; (4) eccentric end point -> linear slider [m]
// -> guide line -> fixed point.
TEnlacesSubarbol SubarbolBielaManivela(TNodoArbol* R) {
  // The crank drives by angle and the slider is the second motorisable link. The slider's guide
  // line and its fixed point hang under the slider node itself.
  TNodoArbol* Manivela = CrearBarra(CrearApoyo(R));
  CrearBarra(CrearPuntoExtremo(R));
  CrearExcentricidad(CrearPuntoExtremo(R));
  TNodoArbol* Deslizadera = CrearDeslizaderaMovil(CrearPuntoExtremoExcentricidad(R), false);
  CrearPuntoFijo(CrearRecta(Deslizadera));
  TEntidadMotora& Motor = EntidadMotora();
  Motor.AgregarMotorizable(EslabonDeNodo(Manivela));
  Motor.AgregarMotorizable(EslabonDeNodo(Deslizadera));
  Motor.SetNodo(Manivela);
  return {};
}

// 21: (1) pin support -> crank [motor][m]; (2) end point -> eccentricity;
// (3) eccentric end point -> angular slider -> reference to the guide bar;
// (4) pin support -> eccentricity; (5) end point -> guide bar [m]; (6) end
// point. The slider's reference is added last, once the guide bar exists.
TEnlacesSubarbol SubarbolDeslizadera(TNodoArbol* R) {
  // Crank and guide bar are the motorisable links; the slider is not.
  TNodoArbol* Manivela = CrearBarra(CrearApoyo(R));
  CrearExcentricidad(CrearPuntoExtremo(R));
  TNodoArbol* Deslizadera = CrearDeslizaderaMovil(CrearPuntoExtremoExcentricidad(R), true);
  CrearExcentricidad(CrearApoyo(R));
  TNodoArbol* Guia = CrearBarra(CrearPuntoExtremo(R));
  CrearPuntoExtremo(R);
  CrearReferencia(codigoReferenciaEslabon, Guia, Deslizadera);
  TEntidadMotora& Motor = EntidadMotora();
  Motor.AgregarMotorizable(EslabonDeNodo(Manivela));
  Motor.AgregarMotorizable(EslabonDeNodo(Guia));
  Motor.SetNodo(Manivela);
  return {};
}

// 22: (1) pin support -> crank [motor][m]; (2) end point -> eccentricity;
// (3) eccentric end point -> guide bar; (4) end point; (5) pin support ->
// eccentricity; (6) eccentric end point -> angular slider -> reference to the
// guide bar.
TEnlacesSubarbol SubarbolInversion3(TNodoArbol* R) {
  // Only the crank is motorisable here, unlike in the four-bar, crank-slider and slider
  // mechanisms.
  TNodoArbol* Manivela = CrearBarra(CrearApoyo(R));
  CrearExcentricidad(CrearPuntoExtremo(R));
  TNodoArbol* Guia = CrearBarra(CrearPuntoExtremoExcentricidad(R));
  CrearPuntoExtremo(R);
  CrearExcentricidad(CrearApoyo(R));
  TNodoArbol* Deslizadera = CrearDeslizaderaMovil(CrearPuntoExtremoExcentricidad(R), true);
  CrearReferencia(codigoReferenciaEslabon, Guia, Deslizadera);
  TEntidadMotora& Motor = EntidadMotora();
  Motor.AgregarMotorizable(EslabonDeNodo(Manivela));
  Motor.SetNodo(Manivela);
  return {};
}

// 23: (1) pin support -> crank [motor][m]; (2) end point -> coupler; (3) end
// point -> eccentricity; (4) eccentric end point -> guide bar; (5) end point;
// (6) sliding support -> fixed slider -> reference to the guide bar.
TEnlacesSubarbol SubarbolInversion4(TNodoArbol* R) {
  // CrearDeslizaderaFija is nested inside CrearReferencia, so the sliding support and the fixed
  // slider exist before the reference to the guide bar is added under the slider.
  TNodoArbol* Manivela = CrearBarra(CrearApoyo(R));
  CrearBarra(CrearPuntoExtremo(R));
  CrearExcentricidad(CrearPuntoExtremo(R));
  TNodoArbol* Guia = CrearBarra(CrearPuntoExtremoExcentricidad(R));
  CrearPuntoExtremo(R);
  CrearReferencia(codigoReferenciaEslabon, Guia, CrearDeslizaderaFija(CrearApoyoDeslizante(R)));
  TEntidadMotora& Motor = EntidadMotora();
  Motor.AgregarMotorizable(EslabonDeNodo(Manivela));
  Motor.SetNodo(Manivela);
  return {};
}

// 24: (1) point reference to A -> eccentricity; (2) eccentric end point ->
// linear slider [motor][m] -> guide line -> fixed point; (3) end point A ->
// bar; (4) end point -> eccentricity; (5) eccentric end point -> linear
// slider [m] -> guide line -> fixed point. The reference takes A once A exists.
TEnlacesSubarbol SubarbolDobleDeslizadera(TNodoArbol* R) {
  // The reference node comes first so the eccentricity can hang under it. It gets point A's entity
  // only after CrearPuntoExtremo makes A further down.
  TNodoArbol* Referencia = CrearNodoReferencia(codigoReferenciaPunto, R);
  CrearExcentricidad(Referencia);
  TNodoArbol* Deslizadera1 = CrearDeslizaderaMovil(CrearPuntoExtremoExcentricidad(R), false);
  CrearPuntoFijo(CrearRecta(Deslizadera1));
  TNodoArbol* A = CrearPuntoExtremo(R);
  Referencia->SetDatos(A->GetDatos());
  CrearBarra(A);
  CrearExcentricidad(CrearPuntoExtremo(R));
  TNodoArbol* Deslizadera2 = CrearDeslizaderaMovil(CrearPuntoExtremoExcentricidad(R), false);
  CrearPuntoFijo(CrearRecta(Deslizadera2));
  // Both sliders are motorisable and the first one drives. ResolverPosicion therefore feeds the
  // motor's values to it as relative position, velocity and acceleration rather than as an angle.
  TEntidadMotora& Motor = EntidadMotora();
  Motor.AgregarMotorizable(EslabonDeNodo(Deslizadera1));
  Motor.AgregarMotorizable(EslabonDeNodo(Deslizadera2));
  Motor.SetNodo(Deslizadera1);
  return {};
}

// 25 / 31: (1) point reference A -> bar; (2) end point -> bar; (3) 25: pin
// support; 31: point reference B.
TEnlacesSubarbol SubarbolDiada4Barras(TNodoArbol* R) {
  // E.A is a point reference that EnlazarDiada fills with link A's entity. Only the moving kind 31
  // also sets E.B; the fixed kind 25 gets its own pin support and leaves E.B nullptr.
  TEnlacesSubarbol E;
  E.A = CrearNodoReferencia(codigoReferenciaPunto, R);
  CrearBarra(E.A);
  CrearBarra(CrearPuntoExtremo(R));
  if (R->GetCodigo() == codigoDiada4BarrasFija)
    CrearApoyo(R);
  else
    E.B = CrearNodoReferencia(codigoReferenciaPunto, R);
  return E;
}

// 26: (1) pin support -> bar; (2) end point -> eccentricity; (3) eccentric
// end point -> linear slider -> link reference A (the guide link).
// 27 / 32: (1) point reference A -> bar; (2) end point -> eccentricity; (3)
// eccentric end point -> linear slider -> 27: guide line -> fixed point; 32:
// link reference B (the guide link).
TEnlacesSubarbol SubarbolDiadaBielaManivela(TNodoArbol* R) {
  // Three kinds share this builder. For 26 the first point is its own pin support and E.A is the
  // guide-link reference under the slider. For 27 E.A is the point reference, the slider gets its
  // own guide line and E.B stays nullptr. For 32 E.A is the point reference and E.B the guide-link
  // reference.
  TEnlacesSubarbol E;
  const int Codigo = R->GetCodigo();
  if (Codigo == codigoDiadaBielaDeslizanteFija) {
    CrearBarra(CrearApoyo(R));
  } else {
    E.A = CrearNodoReferencia(codigoReferenciaPunto, R);
    CrearBarra(E.A);
  }
  CrearExcentricidad(CrearPuntoExtremo(R));
  TNodoArbol* Deslizadera = CrearDeslizaderaMovil(CrearPuntoExtremoExcentricidad(R), false);
  if (Codigo == codigoDiadaBielaManivelaFija)
    CrearPuntoFijo(CrearRecta(Deslizadera));
  else
    (Codigo == codigoDiadaBielaDeslizanteFija ? E.A : E.B) =
        CrearReferencia(codigoReferenciaEslabon, nullptr, Deslizadera);
  return E;
}

// 28: (1) point reference A -> eccentricity; (2) eccentric end point A' ->
// angular slider -> reference to the guide bar; (3) pin support O ->
// eccentricity; (4) end point B -> guide bar; (5) end point C. The slider's
// reference is added once the guide bar exists.
TEnlacesSubarbol SubarbolDiadaDeslizadera(TNodoArbol* R) {
  // Only the fixed kind 28 uses this builder, so only E.A is set: the point reference whose
  // eccentricity carries the slider.
  TEnlacesSubarbol E;
  E.A = CrearNodoReferencia(codigoReferenciaPunto, R);
  CrearExcentricidad(E.A);
  TNodoArbol* Deslizadera = CrearDeslizaderaMovil(CrearPuntoExtremoExcentricidad(R), true);
  CrearExcentricidad(CrearApoyo(R));
  TNodoArbol* Guia = CrearBarra(CrearPuntoExtremo(R));
  CrearPuntoExtremo(R);
  CrearReferencia(codigoReferenciaEslabon, Guia, Deslizadera);
  return E;
}

// 29 / 33: (1) point reference A -> eccentricity; (2) eccentric end point A'
// -> guide bar; (3) end point C; (4) 29: pin support O, 33: point reference
// B -> eccentricity; (5) 29: end point, 33: eccentric end point -> angular
// slider -> reference to the guide bar.
TEnlacesSubarbol SubarbolDiadaInversion3(TNodoArbol* R) {
  TEnlacesSubarbol E;
  E.A = CrearNodoReferencia(codigoReferenciaPunto, R);
  CrearExcentricidad(E.A);
  TNodoArbol* Guia = CrearBarra(CrearPuntoExtremoExcentricidad(R));
  CrearPuntoExtremo(R);
  // Fija chooses the anchor of the second eccentricity: a pin support or point reference B. It
  // also chooses the point that carries the angular slider: a plain end point or an eccentric end
  // point.
  const bool Fija = R->GetCodigo() == codigoDiadaInversion3Fija;
  if (Fija) {
    CrearExcentricidad(CrearApoyo(R));
  } else {
    E.B = CrearNodoReferencia(codigoReferenciaPunto, R);
    CrearExcentricidad(E.B);
  }
  TNodoArbol* Punto = Fija ? CrearPuntoExtremo(R) : CrearPuntoExtremoExcentricidad(R);
  CrearReferencia(codigoReferenciaEslabon, Guia, CrearDeslizaderaMovil(Punto, true));
  return E;
}

// 30 / 34: (1) point reference A -> coupler; (2) end point B -> eccentricity;
// (3) eccentric end point B' -> guide bar; (4) end point C; (5) 30: sliding
// support, 34: point reference B (P) -> fixed slider -> reference to the
// guide bar.
TEnlacesSubarbol SubarbolDiadaInversion4(TNodoArbol* R) {
  TEnlacesSubarbol E;
  E.A = CrearNodoReferencia(codigoReferenciaPunto, R);
  CrearBarra(E.A);
  CrearExcentricidad(CrearPuntoExtremo(R));
  TNodoArbol* Guia = CrearBarra(CrearPuntoExtremoExcentricidad(R));
  CrearPuntoExtremo(R);
  // The assignment inside the conditional sets E.B only for the moving kind 34; kind 30 gets a
  // sliding support and keeps E.B nullptr.
  TNodoArbol* Soporte = R->GetCodigo() == codigoDiadaInversion4Fija
                            ? CrearApoyoDeslizante(R)
                            : (E.B = CrearNodoReferencia(codigoReferenciaPunto, R));
  CrearReferencia(codigoReferenciaEslabon, Guia, CrearDeslizaderaFija(Soporte));
  return E;
}

// 35 / 36 spring, 37 / 38 damper: (1) point reference A -> the element; (2)
// fixed kinds: fixed point; moving kinds: point reference B.
TEnlacesSubarbol SubarbolDiadaDinamica(TNodoArbol* R) {
  // Codes 35 and 36 make a spring and 37 and 38 a damper, both hanging under reference A.
  // EsCodigoDiadaFija decides whether B becomes a fixed point or a reference.
  TEnlacesSubarbol E;
  const int Codigo = R->GetCodigo();
  E.A = CrearNodoReferencia(codigoReferenciaPunto, R);
  if (Codigo == codigoDiadaMuelleMovil || Codigo == codigoDiadaMuelleFija)
    CrearMuelle(E.A);
  else
    CrearAmortiguador(E.A);
  if (EsCodigoDiadaFija(Codigo))
    CrearPuntoFijo(R);
  else
    E.B = CrearNodoReferencia(codigoReferenciaPunto, R);
  return E;
}

// One row per group kind whose class exists; each kind adds its own.
struct TFilaGrupo {
  // Crear builds the group entity in a container; Subarbol adds its children and returns the
  // dyad's inner references.
  int Codigo;
  TCreadorMecanismo Crear;
  TConstructorSubarbol Subarbol;
};

// Rows are looked up by code only. One builder serves several kinds and reads R's code to tell
// them apart, so each row's code must be one its builder handles.
const TFilaGrupo TablaGrupos[] = {
    {codigoMec4Barras, &TMec4Barras::Crear, &Subarbol4Barras},
    {codigoMecBielaManivela, &TMecBielaManivela::Crear, &SubarbolBielaManivela},
    {codigoMecDeslizadera, &TMecDeslizadera::Crear, &SubarbolDeslizadera},
    {codigoMecInversion3, &TMecInversion3::Crear, &SubarbolInversion3},
    {codigoMecInversion4, &TMecInversion4::Crear, &SubarbolInversion4},
    {codigoMecDobleDeslizadera, &TMecDobleDeslizadera::Crear, &SubarbolDobleDeslizadera},
    {codigoDiada4BarrasFija, &TDiada4BarrasFija::Crear, &SubarbolDiada4Barras},
    {codigoDiada4BarrasMovil, &TDiada4BarrasMovil::Crear, &SubarbolDiada4Barras},
    {codigoDiadaBielaDeslizanteFija, &TDiadaBielaDeslizanteFija::Crear,
     &SubarbolDiadaBielaManivela},
    {codigoDiadaBielaManivelaFija, &TDiadaBielaManivelaFija::Crear, &SubarbolDiadaBielaManivela},
    {codigoDiadaBielaManivelaMovil, &TDiadaBielaManivelaMovil::Crear,
     &SubarbolDiadaBielaManivela},
    {codigoDiadaDeslizaderaFija, &TDiadaDeslizaderaFija::Crear, &SubarbolDiadaDeslizadera},
    {codigoDiadaInversion3Fija, &TDiadaInversion3Fija::Crear, &SubarbolDiadaInversion3},
    {codigoDiadaInversion4Fija, &TDiadaInversion4Fija::Crear, &SubarbolDiadaInversion4},
    {codigoDiadaDeslizaderaInversion3Movil, &TDiadaDeslizaderaInversion3Movil::Crear,
     &SubarbolDiadaInversion3},
    {codigoDiadaInversion4Movil, &TDiadaInversion4Movil::Crear, &SubarbolDiadaInversion4},
    {codigoDiadaMuelleMovil, &TDiadaMuelleMovil::Crear, &SubarbolDiadaDinamica},
    {codigoDiadaMuelleFija, &TDiadaMuelleFija::Crear, &SubarbolDiadaDinamica},
    {codigoDiadaAmortiguadorMovil, &TDiadaAmortiguadorMovil::Crear, &SubarbolDiadaDinamica},
    {codigoDiadaAmortiguadorFija, &TDiadaAmortiguadorFija::Crear, &SubarbolDiadaDinamica},
};

const TFilaGrupo* FilaGrupo(int Codigo) {
  for (const TFilaGrupo& F : TablaGrupos)
    if (F.Codigo == Codigo) return &F;
  return nullptr;
}

// The node codes CrearDiadaArbol treats as moving points when it decides the crank-slider swap.
bool EsCodigoPuntoMovil(int Codigo) {
  return Codigo == codigoPuntoExtremo || Codigo == codigoPuntoExtremoExcentricidad ||
         Codigo == codigoPuntoAsociado;
}

}  // namespace

// --- Group builders ----------------------------------------------------------------------

namespace {

// Adds a top-level node with no parent for the group; mechanisms get number 0 and dyads draw the
// next group number. A null row gives nullptr and adds nothing. The group is sized to the cycle's
// position count before it is attached to the node.
TNodoArbol* CrearNodoDeFila(const TFilaGrupo* F, int Codigo, TArbolMecanismo& Arbol) {
  if (!F) return nullptr;
  TContenedorEntidades& Contenedor = ContenedorDe(Arbol);
  const int Numero = EsCodigoMecanismo(Codigo) ? 0 : NuevoNumeroGrupo();
  TNodoArbol* N = Arbol.Agregar(nullptr, Codigo);
  TMecanismo* Grupo = F->Crear(Contenedor, Numero, N);
  Grupo->SetNumeroPosiciones(DefinicionCiclo().NumeroPosiciones);
  N->SetDatos(Grupo);
  return N;
}

}  // namespace

// Returns nullptr for codes that are not groups or have no row; CrearNodoGrupoDinamico does the
// same but accepts dynamic dyad codes only.
TNodoArbol* CrearNodoGrupo(int Codigo, TArbolMecanismo& Arbol) {
  return CrearNodoDeFila(EsCodigoGrupo(Codigo) ? FilaGrupo(Codigo) : nullptr, Codigo, Arbol);
}

TNodoArbol* CrearNodoGrupoDinamico(int Codigo, TArbolMecanismo& Arbol) {
  return CrearNodoDeFila(EsCodigoDiadaDinamica(Codigo) ? FilaGrupo(Codigo) : nullptr, Codigo,
                         Arbol);
}

// Codes that are not mechanisms give nullptr and touch nothing. The whole build runs inside one
// tree update. The subtree is filled before NodoMecanismo is set, and the mechanism is registered
// with the observer and its structure initialised only once every child exists.
TNodoArbol* CrearMecanismoArbol(TArbolMecanismo& Arbol, int Codigo) {
  const TFilaGrupo* F = EsCodigoMecanismo(Codigo) ? FilaGrupo(Codigo) : nullptr;
  if (!F) return nullptr;
  TActualizacionArbol Actualizacion(Arbol);
  TNodoArbol* R = CrearNodoGrupo(Codigo, Arbol);
  F->Subarbol(R);
  NodoMecanismo = R;
  auto* Mecanismo = static_cast<TMecanismo*>(R->GetDatos());
  ObservadorEntidades().RegistrarEntidad(Mecanismo, RegistroPanelesDe(Codigo));
  Mecanismo->InicializarEstructura();
  R->SetExpandido(true);
  return R;
}

// Adds a back node under the link node Enlace that carries the dyad's entity with code
// CodigoAtras, and records it as the dyad's link node A or B. The dyad's inner reference, if any,
// then takes the link's entity, so the subtree points at the same entity as the link node.
void EnlazarDiada(TArbolMecanismo& Arbol, TNodoArbol* Enlace, TNodoArbol* NodoDiada, bool EsA,
                  int CodigoAtras, TNodoArbol* Referencia) {
  auto* Diada = static_cast<TDiada*>(NodoDiada->GetDatos());
  TNodoArbol* Atras = Arbol.Agregar(Enlace, CodigoAtras, Diada);
  (EsA ? Diada->NodoEnlaceA : Diada->NodoEnlaceB) = Atras;
  if (Referencia) Referencia->SetDatos(Enlace->GetDatos());
  Enlace->SetExpandido(true);
}

// Returns nullptr without touching the tree when Codigo is not a dyad with a row, when A is null,
// or when a moving dyad lacks B. A fixed dyad uses B only for the swap below.
TNodoArbol* CrearDiadaArbol(int Codigo, TArbolMecanismo& Arbol, TNodoArbol* A, TNodoArbol* B) {
  const TFilaGrupo* F = EsCodigoDiada(Codigo) ? FilaGrupo(Codigo) : nullptr;
  const bool Movil = EsCodigoDiadaMovil(Codigo);
  if (!F || !A || (Movil && !B)) return nullptr;
  TActualizacionArbol Actualizacion(Arbol);
  // The crank-slider dyads always hang their point on A.
  if ((Codigo == codigoDiadaBielaManivelaFija || Codigo == codigoDiadaBielaManivelaMovil) && B &&
      EsCodigoPuntoMovil(B->GetCodigo()))
    std::swap(A, B);
  // Dynamic dyads go through CrearNodoGrupoDinamico and the others through CrearNodoGrupo; both
  // add the node at the top level with the next group number.
  TNodoArbol* R = EsCodigoDiadaDinamica(Codigo) ? CrearNodoGrupoDinamico(Codigo, Arbol)
                                                : CrearNodoGrupo(Codigo, Arbol);
  const TEnlacesSubarbol Enlaces = F->Subarbol(R);
  auto* Diada = static_cast<TDiada*>(R->GetDatos());
  // Unlike a mechanism, the dyad is added to the group list.
  ListaEntidades().AgregarGrupo(Diada);
  // Both back nodes of the dyad get the dyad's code shifted by DesplazamientoReferenciaDiada, the
  // same code for A and B.
  const int CodigoAtras = Codigo + DesplazamientoReferenciaDiada;
  // A is always linked and B only for moving dyads. Observer registration and
  // InicializarEstructura come after both links are in place.
  EnlazarDiada(Arbol, A, R, true, CodigoAtras, Enlaces.A);
  if (Movil) EnlazarDiada(Arbol, B, R, false, CodigoAtras, Enlaces.B);
  ObservadorEntidades().RegistrarEntidad(Diada, RegistroPanelesDe(Codigo));
  Diada->InicializarEstructura();
  R->SetExpandido(true);
  return R;
}

// --- Whole-tree passes ---------------------------------------------------------------------

namespace {

// The entity of a node that owns one (not a reference node), else nullptr.
TEntidad* EntidadPropia(const TNodoArbol* N) {
  // Reference nodes carry another node's entity, so skipping them keeps each pass from visiting
  // that entity again through a reference.
  return EsCodigoReferencia(N->GetCodigo()) ? nullptr : N->GetDatos();
}

}  // namespace

// Entities whose node code EsCodigoSinCinematica accepts are reset with that flag set.
void ReiniciarEstadosPosicion(int Posicion, TArbolMecanismo& Arbol) {
  for (TNodoArbol* N = Arbol.GetPrimero(); N; N = N->GetSiguiente())
    if (TEntidad* E = EntidadPropia(N))
      E->ReiniciarPosicion(Posicion, EsCodigoSinCinematica(N->GetCodigo()));
}

void ResolverPosicion(int Posicion, TArbolMecanismo& Arbol, bool Cinematica, bool Dinamica) {
  ReiniciarEstadosPosicion(Posicion, Arbol);
  TEntidadMotora& Motor = EntidadMotora();
  TNodoArbol* D = Motor.GetNodo();
  // With no driver, or a driver node without an entity, the reset above is the only work done.
  if (!D || !D->GetDatos()) return;
  Motor.SetParEquilibrante(Posicion, 0);
  TEntidad* Eslabon = D->GetDatos();
  // The angle path needs both the codigoBarra code and a TDireccion entity. Any other link goes
  // through its slider, and a link without one gets no motor values but is still solved below.
  auto* Direccion = D->GetCodigo() == codigoBarra ? Como<TDireccion>(Eslabon) : nullptr;
  const TEslabon* Enlace = Direccion ? nullptr : Como<TEslabon>(Eslabon);
  if (Direccion) {
    Direccion->SetAngulo(Posicion, Motor.GetPosicion(Posicion));
    Direccion->SetVelocidadAngular(Posicion, Motor.GetVelocidad(Posicion));
    Direccion->SetAceleracionAngular(Posicion, Motor.GetAceleracion(Posicion));
  } else if (InterfazDeslizadera* Deslizadera = Enlace ? Enlace->GetDeslizadera() : nullptr) {
    Deslizadera->SetPosicionRelativa(Posicion, Motor.GetPosicion(Posicion));
    Deslizadera->SetVelocidadRelativa(Posicion, Motor.GetVelocidad(Posicion));
    Deslizadera->SetAceleracionRelativa(Posicion, Motor.GetAceleracion(Posicion));
  }
  // The root group solves the position starting from the driver node. A root that is not a
  // TMecanismo ends the pass once the motor values are set. Dynamics runs only when Dinamica is
  // set.
  TNodoArbol* Raiz = NodoRaiz(D);
  auto* Grupo = Raiz ? Como<TMecanismo>(Raiz->GetDatos()) : nullptr;
  if (!Grupo) return;
  Grupo->Resolver(Posicion, D, true, Cinematica, false);
  if (Dinamica) Grupo->ResolverDinamica(Posicion, D);
}

// Clears the collected mark of each owning entity, so a later collection starts from none.
void ReiniciarRecoleccion(TArbolMecanismo& Arbol) {
  for (TNodoArbol* N = Arbol.GetPrimero(); N; N = N->GetSiguiente())
    if (TEntidad* E = EntidadPropia(N)) E->SetRecolectada(false);
}

void EliminarNodosVacios(TArbolMecanismo& Arbol) {
  // A deletion may take other nodes with it, so the walk starts over after each.
  TNodoArbol* N = Arbol.GetPrimero();
  while (N) {
    // Nodes with an entity are kept, and any node without one is deleted.
    if (N->GetDatos()) {
      N = N->GetSiguiente();
      continue;
    }
    Arbol.Eliminar(N);
    N = Arbol.GetPrimero();
  }
}

void ActualizarCdgEslabones(TArbolMecanismo& Arbol) {
  for (TNodoArbol* N = Arbol.GetPrimero(); N; N = N->GetSiguiente()) {
    auto* Eslabon = dynamic_cast<TEslabon*>(EntidadPropia(N));
    // A link keeps its PuntoCdg while it has one that is not being destroyed. Otherwise the entity
    // of the link's origin node is taken, or nullptr when there is no origin node or its entity is
    // not a TPunto.
    if (!Eslabon || (Eslabon->PuntoCdg && !Eslabon->PuntoCdg->GetDestruyendose())) continue;
    TNodoArbol* Origen = Eslabon->GetNodoOrigen();
    Eslabon->PuntoCdg = Origen ? dynamic_cast<TPunto*>(Origen->GetDatos()) : nullptr;
  }
}

void SetNumeroPosicionesArbol(TArbolMecanismo& Arbol, int N) {
  for (TNodoArbol* Nodo = Arbol.GetPrimero(); Nodo; Nodo = Nodo->GetSiguiente())
    if (TEntidad* E = EntidadPropia(Nodo)) E->SetNumeroPosiciones(N);
}

// --- Searches by name ---------------------------------------------------------------------

namespace {
// Misses counted by BuscarNodoPorNombreCompatible since the last ReiniciarBusquedaCompatible; each
// miss moves the fallback name one step back.
int FallosPuntosFijos = 0;
int FallosPuntos = 0;
}  // namespace

// Only nodes that own their entity, whose GetNodo() is the node itself, and whose full name
// matches are counted. Ocurrencia 1 returns the first such node. With 2, the first match leaves 1
// and is passed over, and the second reaches 0 and is returned. Ocurrencia 0 or below also returns
// the first match. On failure Nodo is set to nullptr.
bool BuscarNodoPorNombre(TArbolMecanismo& Arbol, const std::string& Nombre, TNodoArbol*& Nodo,
                         int Ocurrencia) {
  for (TNodoArbol* N = Arbol.GetPrimero(); N; N = N->GetSiguiente()) {
    const TEntidad* E = N->GetDatos();
    if (!E || E->GetNodo() != N || E->GetNombreCompleto() != Nombre) continue;
    if (--Ocurrencia > 0) continue;
    Nodo = N;
    return true;
  }
  Nodo = nullptr;
  return false;
}

bool BuscarNodoPorNombreCompatible(TArbolMecanismo& Arbol, const std::string& Nombre,
                                   TNodoArbol*& Nodo) {
  // Builds a TIndiceNombres of the whole tree on every call; the overload below takes an index
  // that is already built.
  return BuscarNodoPorNombreCompatible(TIndiceNombres(Arbol), Nombre, Nodo);
}

bool BuscarNodoPorNombreCompatible(const TIndiceNombres& Indice, const std::string& Nombre,
                                   TNodoArbol*& Nodo) {
  // An exact hit ends the search. On a miss, a name containing "Punto Fijo" tries "Punto Fijo F"
  // plus PuntosFijos - misses + 1. With PuntosFijos 5, the first miss tries F5 and the second F4.
  if (Indice.Buscar(Nombre, Nodo)) return true;
  const TContadoresNombres& Contadores = ContadoresNombres();
  if (Nombre.find("Punto Fijo") != std::string::npos) {
    ++FallosPuntosFijos;
    const std::string Nuevo =
        "Punto Fijo F" + std::to_string(Contadores.PuntosFijos - FallosPuntosFijos + 1);
    if (Indice.Buscar(Nuevo, Nodo)) return true;
  }
  // Any name containing "Punto" then tries "Punto " plus NombreLetras of Puntos - misses and
  // counts a miss of its own. A fixed-point name that still missed lands here too, so one such
  // name can advance both counters.
  if (Nombre.find("Punto") != std::string::npos) {
    ++FallosPuntos;
    const std::string Nuevo = "Punto " + NombreLetras(Contadores.Puntos - FallosPuntos);
    if (Indice.Buscar(Nuevo, Nodo)) return true;
  }
  // Nodo is nullptr on failure, and the counters keep their increments until
  // ReiniciarBusquedaCompatible.
  Nodo = nullptr;
  return false;
}

// Resets both miss counters, so the next fallback names are derived from the name counters alone.
void ReiniciarBusquedaCompatible() {
  FallosPuntosFijos = 0;
  FallosPuntos = 0;
}

// --- Motor test ---------------------------------------------------------------------------

bool EsNodoMotorizable(const TNodoArbol* Nodo) {
  if (!Nodo) return false;
  auto* Eslabon = dynamic_cast<const TEslabon*>(Nodo->GetDatos());
  // A node qualifies only when it owns a TEslabon whose Motorizable flag is set, so a reference
  // node to a link never does.
  if (!Eslabon || Eslabon->GetNodo() != Nodo || !Eslabon->Motorizable) return false;
  const TNodoArbol* Raiz = NodoRaiz(const_cast<TNodoArbol*>(Nodo));
  // A node without a root gives code 0 to the tests below.
  const int CodigoRaiz = Raiz ? Raiz->GetCodigo() : 0;
  // A bar may drive only under a mechanism root, and a moving slider only under a crank-slider or
  // double-slider mechanism; every other node code is refused.
  switch (Nodo->GetCodigo()) {
    case codigoBarra:
      return EsCodigoMecanismo(CodigoRaiz);
    case codigoDeslizaderaMovil:
      return CodigoRaiz == codigoMecBielaManivela || CodigoRaiz == codigoMecDobleDeslizadera;
    default:
      return false;
  }
}

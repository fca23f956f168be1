#pragma once
// The mechanism tree's factories and whole-tree passes. Entities are created
// only here: each factory appends the node, creates the entity in the tree's
// container with its automatic number and registers it with the registry and
// with the panels that list its kind. Groups are built as whole subtrees in a
// fixed child order, because every group finds its points and links by child
// position.
#include <string>

#include "UnCodigoEntidad.h"

class TArbolMecanismo;
class TBarra;
class TContenedorEntidades;
class TEntidad;
class TIndiceNombres;
class TNodoArbol;

// --- Code table -------------------------------------------------------------------

// Panels that list an entity of a kind, and as what.
enum TPanelEntidad : unsigned {
  pnCapas = 1u << 0,                   // graphic layers
  pnResultadosInstantaneos = 1u << 1,  // instantaneous results
  pnSeleccionResultados = 1u << 2,     // cycle-results selection
  pnDiagramas = 1u << 3,
  pnMovimientoRelativo = 1u << 4,  // relative-motion references
  pnSelectorResultados = 1u << 5,  // result selector
};
enum class TClaseRegistro { Ninguna, Punto, Eslabon };

struct TRegistroPaneles {
  unsigned Paneles = 0;  // TPanelEntidad bits
  TClaseRegistro Clase = TClaseRegistro::Ninguna;
};

// One row per entity kind.
struct TFilaCodigo {
  int Codigo;
  const char* Clase;       // class of the entity
  const char* NombreTipo;  // type name under "Tipo Entidad" of the mechanism file
  int TipoEntidad;         // TEntidad::GetTipoEntidad
  TRegistroPaneles Registro;
};

// The row of an entity code; nullptr for reference codes and unused ones.
const TFilaCodigo* FilaCodigo(int Codigo);
// Type index <-> file type name, code <-> type index; -1 or "" when unknown.
int TipoEntidadDeCodigo(int Codigo);
int CodigoDeTipoEntidad(int TipoEntidad);
std::string NombreTipoEntidad(int TipoEntidad);
int TipoEntidadDeNombre(const std::string& NombreTipo);
// The panels a kind is registered with (groups: the layers only).
TRegistroPaneles RegistroPanelesDe(int Codigo);

// --- Panel registration ---------------------------------------------------------------

// What the panels hear when an entity enters or leaves the mechanism. The
// default observer does nothing; the panels install theirs at start-up.
class TObservadorEntidades {
 public:
  virtual ~TObservadorEntidades() = default;
  virtual void RegistrarEntidad(TEntidad* Entidad, TRegistroPaneles Registro) {
    (void)Entidad;
    (void)Registro;
  }
  virtual void DesregistrarEntidad(TEntidad* Entidad, TRegistroPaneles Registro) {
    (void)Entidad;
    (void)Registro;
  }
};
// Not owned; nullptr reinstalls the default.
void InstalarObservadorEntidades(TObservadorEntidades* Observador);
TObservadorEntidades& ObservadorEntidades();

// --- Frame link and closing -------------------------------------------------------------

// The frame link: a bar in component 0 of the container, registered first
// among the links, with no node, not drawn. Created once; a second call
// returns the one there.
TBarra* CrearEslabonFijo(TContenedorEntidades& Contenedor);
// The model's half of closing a mechanism: the whole tree goes (every entity
// unregistered and freed), the name counters restart, NodoMecanismo is
// cleared. The frame link stays.
void CerrarMecanismoArbol(TArbolMecanismo& Arbol);

// --- Element factories (each appends under Padre and returns the new node) ---------------

TNodoArbol* CrearApoyo(TNodoArbol* Padre);
TNodoArbol* CrearPuntoFijo(TNodoArbol* Padre);
TNodoArbol* CrearPuntoExtremo(TNodoArbol* Padre);
TNodoArbol* CrearBarra(TNodoArbol* Padre);
TNodoArbol* CrearExcentricidad(TNodoArbol* Padre);
// Number 0 until its group numbers it (TPuntoExtremoExcentricidad::Numerar).
TNodoArbol* CrearPuntoExtremoExcentricidad(TNodoArbol* Padre);
// A coupler point on the link of NodoEslabon, placed from its base end: a
// moving slider's at (1, 0), any other link's at half its length and 30
// degrees; the link's outline is then rebuilt.
TNodoArbol* CrearPuntoAsociado(TNodoArbol* NodoEslabon);
// A moving slider: the angular variant (on a turning guide bar) when asked,
// the linear one otherwise.
TNodoArbol* CrearDeslizaderaMovil(TNodoArbol* Padre, bool Angular);
// A support line (the guide of a linear moving slider).
TNodoArbol* CrearRecta(TNodoArbol* Padre);
TNodoArbol* CrearDeslizaderaFija(TNodoArbol* Padre);
TNodoArbol* CrearApoyoDeslizante(TNodoArbol* Padre);
// A spring or a damper (the element of a spring or damper dyad).
TNodoArbol* CrearMuelle(TNodoArbol* Padre);
TNodoArbol* CrearAmortiguador(TNodoArbol* Padre);
// A reference node (4 or 15) with no data yet.
TNodoArbol* CrearNodoReferencia(int Codigo, TNodoArbol* Padre);
// A child of Padre whose data is Nodo's entity; Padre is expanded.
TNodoArbol* CrearReferencia(int Codigo, TNodoArbol* Nodo, TNodoArbol* Padre);

// --- Group builders -------------------------------------------------------------------

// A new top-level node with the code and its group (mechanisms number 0,
// dyads NuevoNumeroGrupo); nullptr, and the tree untouched, outside 19..34
// or for a kind whose class is not there.
TNodoArbol* CrearNodoGrupo(int Codigo, TArbolMecanismo& Arbol);
// The same for the spring and damper dyads (35..38); nullptr for any other code.
TNodoArbol* CrearNodoGrupoDinamico(int Codigo, TArbolMecanismo& Arbol);
// A complete mechanism (19..24) inside one tree update: its subtree, the
// current mechanism, the layers, InicializarEstructura. nullptr when the
// kind is not built.
TNodoArbol* CrearMecanismoArbol(TArbolMecanismo& Arbol, int Codigo);
// A dyad (25..38) on attachment A (and B for the moving kinds), inside one
// tree update. nullptr when the kind is not built or an attachment is missing.
TNodoArbol* CrearDiadaArbol(int Codigo, TArbolMecanismo& Arbol, TNodoArbol* A, TNodoArbol* B);
// Hangs a back-reference (CodigoAtras) to the dyad under Enlace, records it as
// the dyad's attachment A or B and gives the dyad's inner reference node
// Enlace's entity; Enlace is expanded.
void EnlazarDiada(TArbolMecanismo& Arbol, TNodoArbol* Enlace, TNodoArbol* NodoDiada, bool EsA,
                  int CodigoAtras, TNodoArbol* Referencia);

// --- Whole-tree passes (tree order; reference nodes skipped) ------------------------

// One position: the motor's values into the driving link, then the solve of
// its root group (positions; velocities and accelerations with Cinematica),
// then with Dinamica the force step. The motor's equilibrating torque at the
// position starts at 0. Nothing without a motor.
void ResolverPosicion(int Posicion, TArbolMecanismo& Arbol, bool Cinematica, bool Dinamica);
// Every entity's status at the position: solved for lines, sliding supports,
// fixed points and supports, unsolved for the rest.
void ReiniciarEstadosPosicion(int Posicion, TArbolMecanismo& Arbol);
// Clears every collection mark.
void ReiniciarRecoleccion(TArbolMecanismo& Arbol);
// Deletes every node without data.
void EliminarNodosVacios(TArbolMecanismo& Arbol);
// Links without a centre of gravity (or whose point is going) take their origin point.
void ActualizarCdgEslabones(TArbolMecanismo& Arbol);
// Every entity of the tree holds N positions.
void SetNumeroPosicionesArbol(TArbolMecanismo& Arbol, int N);

// --- Searches by name ---------------------------------------------------------------------

// The Ocurrencia-th (from 1) node, in tree order, whose entity's full name is
// Nombre and which is that entity's own node: reference nodes never match.
// False and nullptr when there is none.
bool BuscarNodoPorNombre(TArbolMecanismo& Arbol, const std::string& Nombre, TNodoArbol*& Nodo,
                         int Ocurrencia = 1);
// BuscarNodoPorNombre, then the two retries for the numbering of older files
// (fixed points, then end points), each counting a miss.
bool BuscarNodoPorNombreCompatible(TArbolMecanismo& Arbol, const std::string& Nombre,
                                   TNodoArbol*& Nodo);
// The same through an index of the tree's names (the file reader's).
bool BuscarNodoPorNombreCompatible(const TIndiceNombres& Indice, const std::string& Nombre,
                                   TNodoArbol*& Nodo);
// The miss counters of the compatible search back to 0; at the start of every file load.
void ReiniciarBusquedaCompatible();

// --- Motor test -----------------------------------------------------------------------

// Whether the node's link may be the driving link: a motorisable bar of a
// complete mechanism (root 19..24), or a motorisable moving slider of a
// slider-crank or double-slider mechanism (root 20 or 24).
bool EsNodoMotorizable(const TNodoArbol* Nodo);

#pragma once
// The graphic layers' model, behind the layers window: each layer's
// visibility and colour, and for each layer that lists entities the ordered
// list of its entity nodes (the order is the drawing order). Every entity is
// registered here as the tree factories create it, so this is the directory
// through which the drawing pass, the board's pick menu and the add-dyad mode
// find entities. The window is a view of it and hears every change through
// the listener; the model calls upward only through its hooks.
//
// The frame link is the model's (component 0 of the entity container, no
// tree node): the program hands it over and takes it back before the
// container frees it. It is always the first entity of "Eslabones": it
// cannot be moved and nothing moves above it.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "UnTVector.h"
#include "UnTablaCapas.h"

class TBarra;
class TEntidad;
class TFicheroDatos;
class TForma;
class TNodoArbol;

// An entity's node under a layer.
struct TNodoEntidadCapa {
  TEntidad* Entidad = nullptr;  // not owned
  std::string Titulo;
  int Icono = -1;        // node icon; -1 for none
  int IndiceEstado = 0;  // state icon: 0 no switch, 1 on, 2 off
};

// One item of the board's pick menu.
struct TElementoMenuEntidad {
  TEntidad* Entidad = nullptr;
  std::string Titulo;       // the entity's full name
  int Etiqueta = -1;        // absolute index of its node in the mechanism tree
  bool NuevoGrupo = false;  // the first of its group, after items of another group
};

// Groups of the pick menu (ConstruirMenuEntidades).
enum TBanderaMenuEntidades : unsigned {
  menuSoloPuntos = 1,  // points and nothing more
  menuPuntos = 2,
  menuEslabones = 4,
  menuElementosFijos = 8,
};

// What the layers window hears. Rows are indices in a layer's entity list.
class TOyenteFiltrosGraficos {
public:
  virtual ~TOyenteFiltrosGraficos() = default;
  // Visibility or colour of a layer.
  virtual void CapaCambiada(TCapaGrafica Capa) = 0;
  virtual void NodoAgregado(TCapaGrafica Capa, int Fila) = 0;
  virtual void NodoEliminado(TCapaGrafica Capa, int Fila) = 0;
  virtual void NodoMovido(TCapaGrafica Capa, int Desde, int Hasta) = 0;
  // Caption, icon or state icon.
  virtual void NodoCambiado(TCapaGrafica Capa, int Fila) = 0;
  // Every layer back to its defaults.
  virtual void CapasRestablecidas() = 0;
  // Actualizando switched: bulk changes follow while it is set.
  virtual void ActualizandoCambiado() = 0;
  // The offered tabs changed.
  virtual void SolapasCambiadas() = 0;
};

// What the model asks of the windows above; an empty hook does nothing
// (scale 0, no selection).
struct TEnganchesFiltrosGraficos {
  // The board redrawn at the current position.
  std::function<void()> Redibujar;
  // The main window's current scale magnitude (0 position .. 3 force).
  std::function<int()> GetEscalaActual;
  // The node selected in the mechanism tree, or nullptr.
  std::function<TNodoArbol*()> GetNodoSeleccionado;
  // The property editor opened on an entity.
  std::function<void(TEntidad* Entidad)> EditarEntidad;
};

class TFiltrosGraficos {
public:
  // Every layer at its defaults, no entity, the first four tabs offered.
  TFiltrosGraficos();
  TFiltrosGraficos(const TFiltrosGraficos&) = delete;
  TFiltrosGraficos& operator=(const TFiltrosGraficos&) = delete;

  TEnganchesFiltrosGraficos Enganches;
  // Not owned; nullptr for none.
  void SetOyente(TOyenteFiltrosGraficos* Oyente) { oyente = Oyente; }

  // --- Layers ---
  // 1 shown, 0 hidden; palette index. Written only through the setters.
  const std::array<std::uint8_t, NumeroCapas>& GetVisibilidadCapas() const { return visibilidad; }
  const std::array<std::uint8_t, NumeroCapas>& GetColoresCapas() const { return colores; }
  bool ObtenerVisibilidadCapa(TCapaGrafica Capa) const;
  // No redraw.
  void EstablecerVisibilidadCapa(TCapaGrafica Capa, bool Visible);
  int ObtenerColorCapa(TCapaGrafica Capa) const;
  // A palette index; others are ignored. Redraws unless Actualizando.
  void EstablecerColorCapa(TCapaGrafica Capa, int Color);
  // The frame link not drawn; with Actualizando set for the work (and
  // cleared at its end), every layer at its default visibility and colour.
  void RestablecerCapas();

  // Set while the layers are reset, while a mechanism is closed and while a
  // file is read: colour changes do not redraw, and the window suspends its
  // tree updates.
  bool GetActualizando() const { return actualizando; }
  void SetActualizando(bool Valor);

  // --- Entities ---
  // Adds the entity's node to each layer of its kind, at the end.
  void RegistrarEntidad(TEntidad* Entidad);
  // Removes its node from every layer.
  void DesregistrarEntidad(TEntidad* Entidad);
  // The frame link (nullptr takes it back): the first node of "Eslabones".
  void EstablecerBarraFija(TBarra* Barra);
  TBarra* GetBarraFija() const { return barraFija; }
  const std::vector<TNodoEntidadCapa>& GetNodosCapa(TCapaGrafica Capa) const;
  // Grows whenever a node is added, removed or moved, so that readers can
  // keep what they derived from the lists.
  std::uint64_t GetVersionNodos() const { return versionNodos; }
  // Captions, icons and state icons again, of every layer or of one.
  void ActualizarEntidadesCapas();
  void ActualizarEntidadesCapa(TCapaGrafica Capa);

  // --- Switches (the state icons) ---
  // A click on an entity node's state icon: its switch of the layer set to
  // the opposite of what the icon shows; the board redrawn. False, and
  // nothing done, for a node without a switch.
  bool AlternarInterruptor(TCapaGrafica Capa, int Fila);
  // A click on a layer node's state icon: the visibility toggled, except
  // "Cadena Cinemática" only at scale 0, the velocity and acceleration
  // polygons only at 1 or 2, the force polygons only at 3; the board
  // redrawn. False when the layer refused.
  bool AlternarCapa(TCapaGrafica Capa);
  // The layer has children: sub-layers, or listed entities.
  bool TieneHijos(TCapaGrafica Capa) const;
  // Every child of the layer: a sub-layer gets the visibility, an entity
  // node the switch; the board redrawn.
  void EstablecerTodos(TCapaGrafica Capa, bool Visible);

  // --- Order (the move buttons) ---
  // Whether the node may go up or down; the frame link never moves and
  // nothing goes above it.
  bool PuedeSubir(TCapaGrafica Capa, int Fila) const;
  bool PuedeBajar(TCapaGrafica Capa, int Fila) const;
  // Each moves the node, when allowed, and redraws once; the new row.
  int SubirPrimero(TCapaGrafica Capa, int Fila);
  int SubirUno(TCapaGrafica Capa, int Fila);
  int BajarUno(TCapaGrafica Capa, int Fila);
  int BajarUltimo(TCapaGrafica Capa, int Fila);

  // --- Options column ---
  // The layer node shows its colour (layers that list entities, but not the
  // sub-layers of "Leyendas").
  bool TieneColorCapa(TCapaGrafica Capa) const;
  // The shape of a node of "Formas", or nullptr.
  TForma* GetFormaNodo(int Fila) const;
  // Each edits that shape and redraws: its own colour (a palette index), the
  // common colour switched, the transparency to the next of 0, 1, 2.
  void EstablecerColorForma(int Fila, int Color);
  void AlternarColorComunForma(int Fila);
  void CambiarTransparenciaForma(int Fila);
  // A double click on an entity node: "Eslabones" and "Puntos" open the
  // property editor on it (the frame link has none).
  void EditarNodo(TCapaGrafica Capa, int Fila);

  // --- Persistence, in the data file's current section ---
  // Every layer's visibility ("Si"/"No") / colour index, in layer order.
  void EscribirVisibilidades(TFicheroDatos& Fichero) const;
  void EscribirColores(TFicheroDatos& Fichero) const;
  // Each key read with the current value as default (a colour that is not a
  // palette index keeps the current one), holding Actualizando meanwhile.
  void LeerVisibilidades(TFicheroDatos& Fichero);
  void LeerColores(TFicheroDatos& Fichero);

  // --- Board interaction ---
  // The entities under world point Punto at a position, in the pick menu's
  // groups and order: points ("Puntos") with flag 1 or 2, and nothing more
  // with 1; links ("Eslabones" but the frame link) with 4; dynamic elements
  // always; fixed elements with 8. Listed when drawn, not blocked, a
  // candidate while an element is being added, and hit within the
  // manipulation tolerance at the current position scale.
  std::vector<TElementoMenuEntidad> ConstruirMenuEntidades(int Posicion, TVector Punto,
                                                           unsigned Banderas) const;
  // Marks as candidates (display state 1) the entities a moving two-link
  // group of that kind may hang on, never the node selected in the
  // mechanism tree; whether any was marked.
  bool MarcarCandidatos(int TipoGrupo);
  // Candidates of "Eslabones" and "Puntos" back to state 0.
  void DesmarcarCandidatos();

  // --- Tabs ---
  const std::array<bool, NumeroSolapas>& GetSolapasOfrecidas() const { return solapas; }
  void OfrecerSolapa(TSolapaCapas Solapa, bool Ofrecida);
  // The tabs of a view (SolapasOfrecidasVista).
  void AplicarSolapasVista(TVistaPizarra Vista, bool CicloCalculado);

private:
  TNodoEntidadCapa NuevoNodo(TCapaGrafica Capa, TEntidad* Entidad) const;
  // Caption, icon and state recomputed; true when any changed.
  bool Recalcular(TCapaGrafica Capa, TNodoEntidadCapa& Nodo) const;
  // The state icons of every node of the entity.
  void ActualizarEstadosEntidad(const TEntidad* Entidad);
  // First row a node may move to (after the frame link in "Eslabones").
  int PrimeraFilaMovil(TCapaGrafica Capa) const;
  bool EsBarraFija(TCapaGrafica Capa, int Fila) const;
  int Mover(TCapaGrafica Capa, int Fila, int Hasta);
  TNodoEntidadCapa* Nodo(TCapaGrafica Capa, int Fila);
  const TNodoEntidadCapa* Nodo(TCapaGrafica Capa, int Fila) const;
  void Redibujar() const;
  int EscalaActual() const;
  // One pass of MarcarCandidatos over a layer.
  bool MarcarPase(TCapaGrafica Capa, const std::vector<int>& Codigos, const TNodoArbol* Excluido);

  std::array<std::uint8_t, NumeroCapas> visibilidad{};
  std::array<std::uint8_t, NumeroCapas> colores{};
  std::array<std::vector<TNodoEntidadCapa>, NumeroCapas> nodos;
  std::array<bool, NumeroSolapas> solapas{};
  bool actualizando = false;
  std::uint64_t versionNodos = 0;
  TBarra* barraFija = nullptr;
  TOyenteFiltrosGraficos* oyente = nullptr;
};

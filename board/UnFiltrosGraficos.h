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

#include "UnDefinicionColores.h"
#include "UnTVector.h"
#include "UnTablaCapas.h"

class TBarra;
class TEntidad;
class TEslabon;
class TFicheroDatos;
class TForma;
class TLienzo;
class TNodoArbol;
struct TCIRRelativo;
struct TContextoDibujo;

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

  // --- Drawing pass (UnDibujoCapas.cpp) ---
  // Each draws on the context's canvas at the context's position.
  // The Editor, Ciclo and Síntesis views: the shown layers of OrdenCapas.
  void DibujarCapas(const TContextoDibujo& Contexto);
  // The Polígonos view: the entries of OrdenCapasPoligonos shown with every
  // layer above them, each mapped through its polygon's slot
  // (SolapaPoligonos keeps the last one drawn).
  void DibujarCapasPoligonos(const TContextoDibujo& Contexto);
  // The shown layers among Primera and the sub-layers after it under the
  // same layer, in tree order.
  void DibujarSubcapas(const TContextoDibujo& Contexto, TCapaGrafica Primera);
  // The pick menu of the force polygons of a layer (113 or 114): the
  // entities whose polygon is drawn and whose pole lies within the
  // manipulation tolerance of world point Punto; the first item starts a
  // new group when SaltoColumna is set.
  std::vector<TElementoMenuEntidad> ConstruirMenuPoligonoFuerzas(int Posicion, TVector Punto,
                                                                 bool SaltoColumna,
                                                                 TCapaGrafica Capa) const;
  // The hosts of the point and link layers: an entity of a point layer is
  // drawn while "Puntos" is shown and it is drawable; one of a link layer
  // while "Eslabones" is shown and it is drawable, or "Formas" is shown and
  // its shape is.
  bool HuespedPunto(const TEntidad& Entidad) const;
  bool HuespedEslabon(const TEntidad& Entidad) const;
  // The label flag of vectors: the entity's labels drawable and "Leyendas"
  // with its "Vectores" shown. The others name the sub-layer they need.
  bool ConEtiqueta(const TEntidad& Entidad) const;
  bool ConEtiqueta(const TEntidad& Entidad, TCapaGrafica SubcapaLeyendas) const;
  // "Leyendas" and one of its sub-layers are shown.
  bool LeyendasVisibles(TCapaGrafica SubcapaLeyendas) const;

  // --- Overlays (UnSuperposicionesCapas.cpp) ---
  // Axes of one length unit at the pixel of world point Origen, drawn in
  // the layer's colour, or in rose at the nearest admissible place when
  // that pixel is too near the board's edge; Nombre subscripts "X" and "Y";
  // Angulo (radians, board orientation) is the direction of X.
  void DibujarSistemaReferencia(const TContextoDibujo& Contexto, TCapaGrafica Capa, TVector Origen,
                                const std::string& Nombre, Real Angulo) const;
  // A scale bar of one magnitude, above the bars already drawn in the pass.
  void DibujarEscalaGrafica(const TContextoDibujo& Contexto, TCapaGrafica Capa,
                            TMagnitudEscala Magnitud);
  // The scale bars drawn since the pass began.
  int GetEscalasDibujadas() const { return escalasDibujadas; }
  // The motor's state and the selection, top left (layer 24); and its text.
  void DibujarInformacion(const TContextoDibujo& Contexto) const;
  std::string TextoInformacion(const TContextoDibujo& Contexto) const;
  void DibujarCIRsAbsolutos(const TContextoDibujo& Contexto) const;
  void DibujarCIRsRelativos(const TContextoDibujo& Contexto) const;
  void DibujarRectasKennedy(const TContextoDibujo& Contexto) const;
  // The motor's equilibrating torque or force (layer 9).
  void DibujarAccionEquilibrante(const TContextoDibujo& Contexto) const;
  // The curves over cycle positions 1 .. LongitudCiclo.
  void DibujarTrayectorias(const TContextoDibujo& Contexto) const;
  // Velocity (67) and acceleration (69 total, 70 tangential, 71 normal).
  void DibujarHodografas(const TContextoDibujo& Contexto, TCapaGrafica Capa) const;
  // Of points (73) or links (74).
  void DibujarRuletasFijas(const TContextoDibujo& Contexto, TCapaGrafica Capa) const;
  void DibujarRuletasFijasRelativas(const TContextoDibujo& Contexto) const;
  void DibujarRuletasMovilesPuntos(const TContextoDibujo& Contexto) const;
  void DibujarRuletasMovilesEslabones(const TContextoDibujo& Contexto) const;
  void DibujarRuletasMovilesRelativas(const TContextoDibujo& Contexto) const;
  // Of points (81) or links (82).
  void DibujarCurvasFuerzasInternas(const TContextoDibujo& Contexto, TCapaGrafica Capa) const;
  void DibujarCurvasReacciones(const TContextoDibujo& Contexto) const;
  void DibujarCurvasFuerzasExternas(const TContextoDibujo& Contexto) const;

private:
  // One entry of an order or of a sub-layer walk, when its layer is shown.
  void DibujarEntrada(const TContextoDibujo& Contexto, TCapaGrafica Capa);
  // The drawer rows of one layer over the layer's entities, in its order.
  void DibujarFilas(const TContextoDibujo& Contexto, TCapaGrafica Capa) const;
  // Entries of the Polígonos view.
  void DibujarMecanismoDesvanecido(const TContextoDibujo& Contexto) const;
  // A polygon's pole at the world origin's pixel, with its label "o".
  void DibujarPolo(const TContextoDibujo& Contexto, TColores Linea, TColores Relleno,
                   TColores ColorEtiqueta) const;
  void DibujarPoligonosFuerzas(const TContextoDibujo& Contexto, TCapaGrafica Capa) const;
  // Whether an entity's force polygon is drawn in a layer at a position.
  bool PoligonoFuerzasDibujable(const TEntidad& Entidad, TCapaGrafica Capa, int Posicion) const;
  // The links of a layer whose switch there is on, in the layer's order.
  std::vector<TEslabon*> EslabonesConInterruptor(TCapaGrafica Capa) const;
  // The relative centres' record of two links at a position. A and B come
  // back in their order under the relative centres' layer, and the record's
  // "I" fields are A's. False when either is not listed there or the table
  // holds no record for them.
  bool BuscarCIRRelativo(const TEslabon*& A, const TEslabon*& B, int Posicion,
                         TCIRRelativo& Registro) const;
  bool VisibleConAncestros(TCapaGrafica Capa) const;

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
  int escalasDibujadas = 0;
  TBarra* barraFija = nullptr;
  TOyenteFiltrosGraficos* oyente = nullptr;
};

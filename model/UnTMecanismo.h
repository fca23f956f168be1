#pragma once
// The base of every solving group: the complete mechanisms and the two-link
// groups (dyads) hung on points that are already solved. A group owns no
// entities: its points, joints and links are the children of its tree node,
// found by child position and cached by the concrete class (LocalizarNodos).
//
// A position is solved by propagation from the driving link outwards
// (Resolver: a solved group marks its links, a marked link its end point, a
// marked point solves the dyads hung on it) and its forces the other way,
// from the outermost groups back to the motor (ResolverDinamica).
//
// Role numbering of the lookups: points 0..2 (frame or attachment points),
// joints 0..1 (the moving joints between links), links 0..2 (link 0 is the
// default input link). An index a class does not have answers nullptr.
#include <array>
#include <cstddef>

#include "UnDefinicionColores.h"
#include "UnTEntidad.h"
#include "UnTVector.h"

class InterfazDeslizadera;
class TBarra;
class TContenedorEntidades;
class TDireccion;
class TEslabon;
class TLienzo;
class TNodoArbol;
class TPunto;
class TPuntoExtremo;
class TSegmento;

class TMecanismo : public TEntidad {
 public:
  // Its bit of TClaseEntidad (Como<TMecanismo>).
  static constexpr TClaseEntidad Clase = claseMecanismo;
  using TipoClase = TMecanismo;

  // Not crossed, both loop displays on, not motorisable.
  TMecanismo(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo);

  // Assembly mode of the closed-form solution; file key "Mecanismo Cruzado".
  bool Cruzado = false;
  // The group belongs to a chain that may carry the motor.
  bool Motorizable = false;
  // The vector loop is drawn and the loop-closure equation written.
  bool VectoresLazoVisibles = true;
  bool EcuacionLazoVisible = true;

  // --- Entity interface ---
  // One row, "Cruzado" (a yes/no row), and one synthesis variable, "Cruzado".
  int GetNumeroPropiedades() const override;
  int GetTipoPropiedad(int Indice) const override;
  std::string GetNombrePropiedad(int Indice, int Modo) const override;
  std::string GetValorPropiedad(int Indice, int Modo) const override;
  void SetValorPropiedad(int Indice, int Modo, const std::string& Texto) override;
  int GetNumeroVariables() const override;
  int GetTipoVariable(int Indice) const override;
  std::string GetNombreVariable(int Indice) const override;
  Real GetValorVariable(int Indice) const override;
  void SetValorVariable(int Indice, Real Valor) override;
  void EscribirDatos(TFicheroDatos& Fichero) const override;
  void LeerDatos(TFicheroDatos& Fichero) override;
  // Empty.
  std::string GetNombre() const override;
  // The type name alone.
  std::string GetNombreCompleto() const override;
  // Nothing when already collected; otherwise marks itself and adds itself
  // once. Concrete groups then add their parts.
  void Recolectar(TListaEntidad& Lista) override;
  // The base marking; a blocked group then marks its links with no valid
  // position (MarcarEslabones).
  void MarcarResuelta(int Posicion, bool PosicionValida, bool CinematicaValida,
                      bool Bloqueada) override;

  // --- Solving protocol ---
  // Solves the group at a position, driven from Nodo (the driving link's
  // node when the motor is in this group, else the node of the link or point
  // it is reached from), and marks it. Nothing when already solved; a dyad
  // whose other attachment is not solved yet waits for it.
  virtual void Resolver(int Posicion, TNodoArbol* Nodo, bool PosicionValida, bool CinematicaValida,
                        bool Bloqueada);
  // The force step at a position, reached from Nodo; once per position,
  // nothing for a blocked group. With the motor in this group it ends with
  // the driving link's balance.
  virtual void ResolverDinamica(int Posicion, TNodoArbol* Nodo);

  // --- What the concrete groups answer (the base does nothing) ---
  // Marks the driving link (Nodo's) solved with these flags, not blocked.
  virtual void MarcarEslabonMotor(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                                  bool CinematicaValida);
  // Force balance of that driving link.
  virtual void EquilibrarEslabonMotor(int Posicion, TNodoArbol* Nodo);
  // The crossed flag to use at a position; Cruzado in the base.
  virtual bool GetCruzado(int Posicion) const;
  // Finds and caches the nodes of the group's parts.
  virtual void LocalizarNodos();
  // Whether the group may be solved now; True in the base.
  virtual bool EnlacesResueltos(int Posicion) const;
  // Solves the group from its default input link (dyads: from their
  // attachments), or from its other end link; each returns NoMontable.
  virtual bool ResolverCinematica(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                                  bool CinematicaValida);
  virtual bool ResolverCinematicaInversa(int Posicion, TNodoArbol* Nodo, bool PosicionValida,
                                         bool CinematicaValida);
  // Joint forces for the two drive directions.
  virtual void ResolverFuerzas(int Posicion, TNodoArbol* Nodo);
  virtual void ResolverFuerzasInversa(int Posicion, TNodoArbol* Nodo);
  // The cached nodes.
  virtual TNodoArbol* GetNodoPunto(int i) const;
  virtual TNodoArbol* GetNodoArticulacion(int i) const;
  virtual TNodoArbol* GetNodoEslabon(int i) const;
  // The default input link's node: GetNodoEslabon(0).
  virtual TNodoArbol* GetNodoEntrada() const;
  // The vectors of the group's loop; nothing in the base.
  virtual void DibujarVectoresLazo(TLienzo& Lienzo, int Posicion, TColores Color);
  // The loop-closure equation as math text from the pixel pen point Punto,
  // which moves on. The base writes the closing "= 0" half a label distance
  // on; concrete groups write their terms first.
  virtual void DibujarEcuacionLazo(TLienzo& Lienzo, TPuntoEntero& Punto, TColores Color);
  // After creation or loading: LocalizarNodos, then the flags of the parts.
  virtual void InicializarEstructura();
  // The dimensions and frame points of a new group.
  virtual void AsignarGeometriaPorDefecto();
  // Passes the marks to the group's links.
  virtual void MarcarEslabones(int Posicion, bool PosicionValida, bool CinematicaValida,
                               bool Bloqueada);
  // Locate the parts among the node's children (for LocalizarNodos only).
  virtual TNodoArbol* BuscarNodoPunto(int i) const;
  virtual TNodoArbol* BuscarNodoEslabon(int i) const;
  virtual TNodoArbol* BuscarNodoArticulacion(int i) const;
  // Node of the group's reference frame point; nullptr in the base.
  virtual TNodoArbol* GetNodoReferencia() const;
  // A dyad's slider whose guide is the link the dyad hangs on (the link
  // takes the slider's guide reaction); nullptr in the base.
  virtual InterfazDeslizadera* GetDeslizaderaGuiada() const;
  // A dyad's link outside the group that takes loads from it (solved before
  // that link reads its loads); nullptr in the base.
  virtual TEslabon* GetPortadorCargado() const;

  // --- Group operations: read the known parts at one position, run a
  // kernel, write the results back; each solving one returns NoMontable and
  // then writes nothing. ConPosicion is carried for symmetry and not read;
  // without ConCinematica every rate written is 0. At a dead point whose
  // rates are unbounded they write zero rates and make the position's
  // kinematics not valid (Resolver marks the group so). ---

  // PuntoA and PuntoB known; EslabonA leaves PuntoA and BarraB leaves
  // PuntoB towards the joint; Brazo (polar) = (distance from PuntoA to the
  // joint, angle of that line relative to EslabonA).
  bool ResolverGrupoRRR(int Posicion, const TPunto& PuntoA, const TPunto& PuntoB, TVector Brazo,
                        TDireccion& EslabonA, TBarra& BarraB, bool ConPosicion, bool ConCinematica);
  // EslabonA leaves PuntoA with Brazo = (length, angle offset relative to
  // the line from PuntoA to the joint); Desplazamiento (polar) is the offset
  // from the link's end to the slider's point on the guide; Guia gives the
  // guide's angle and rates, PuntoB its reference point.
  bool ResolverGrupoRRP(int Posicion, const TPunto& PuntoA, const TPunto& PuntoB, TVector Brazo,
                        TVector Desplazamiento, TDireccion& EslabonA,
                        InterfazDeslizadera& Deslizadera, const TDireccion& Guia, Real CarreraMin,
                        Real CarreraMax, bool LimitarCarrera, bool ConPosicion, bool ConCinematica);
  // EslabonGuia, pinned at PuntoA, carries the guide on which the slider
  // pinned at PuntoB runs; the eccentricities give the two offsets.
  bool ResolverGrupoRPR(int Posicion, const TPunto& PuntoA, const TPunto& PuntoB,
                        const TSegmento& Excentricidad1, const TSegmento& Excentricidad2,
                        TSegmento& EslabonGuia, InterfazDeslizadera& Deslizadera, bool ConPosicion,
                        bool ConCinematica);
  // Joint forces of the two links and the middle joint Articulacion, stored
  // in the links and passed to the points.
  void FuerzasGrupoRRR(int Posicion, TPunto& PuntoA, TPunto& PuntoB, TPuntoExtremo& Articulacion,
                       TEslabon& EslabonA, TEslabon& EslabonB);
  void FuerzasGrupoRRP(int Posicion, TPunto& PuntoA, TPuntoExtremo& Articulacion,
                       TEslabon& EslabonA, TEslabon& EslabonB, InterfazDeslizadera& Deslizadera);
  void FuerzasGrupoRPR(int Posicion, TPunto& PuntoA, TPunto& PuntoB, TEslabon& EslabonGuia,
                       InterfazDeslizadera& Deslizadera);

 protected:
  // The entity of a node as a point or a link; nullptr for a missing node.
  static TPunto* PuntoDe(const TNodoArbol* Nodo);
  static TPuntoExtremo* PuntoExtremoDe(const TNodoArbol* Nodo);
  static TEslabon* EslabonDe(const TNodoArbol* Nodo);
  static TBarra* BarraDe(const TNodoArbol* Nodo);
  // The node's entity SetEstado (nothing without one).
  static void EstadoA(const TNodoArbol* Nodo, int Valor);
  // Adds the node's entity to Lista once.
  static void RecolectarNodo(TListaEntidad& Lista, const TNodoArbol* Nodo);
  // The sign of a bar's loop term: plus (6), or minus (7) when it is reversed.
  static int SignoBarra(const TBarra* Barra);
  // Nodos[i], or nullptr outside the array: the cached role lookups.
  template <std::size_t N>
  static TNodoArbol* En(const std::array<TNodoArbol*, N>& Nodos, int i) {
    return i >= 0 && i < static_cast<int>(N) ? Nodos[static_cast<std::size_t>(i)] : nullptr;
  }

 private:
  // Set by a group operation of the solve Resolver is running when the
  // group's rates are unbounded there.
  bool RitmosNoAcotados = false;
};

// One creation function per group class: the group with its number on its
// node, owned by Contenedor. The tree factories choose it by kind code.
using TCreadorMecanismo = TMecanismo* (*)(TContenedorEntidades& Contenedor, int Numero,
                                          TNodoArbol* Nodo);

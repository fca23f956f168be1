#pragma once
// The relative-motion frame: the mechanism watched from axes that move and
// turn with a reference link (mode 1) or translate with a reference point
// (mode 2). The relative-motion panel shows and edits it; the board mapping,
// the result getters and the entities' vector drawers ask it. It applies only
// while switched on and in the views that allow it (Editor and Ciclo).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "UnParametrosPizarra.h"
#include "UnTVector.h"

class TEntidad;
class TEslabon;
class TPunto;

enum TModoMovimientoRelativo : std::uint8_t {
  movimientoNinguno = 0,
  movimientoEslabon = 1,  // "Eslabón"
  movimientoPunto = 2,    // "Punto"
};

class TMovimientoRelativo {
public:
  // Installs itself as the board mapping's relative frame.
  TMovimientoRelativo();
  ~TMovimientoRelativo();
  TMovimientoRelativo(const TMovimientoRelativo&) = delete;
  TMovimientoRelativo& operator=(const TMovimientoRelativo&) = delete;

  // The chosen mode (the radio buttons) and the on switch (the toggle).
  std::uint8_t Modo = movimientoNinguno;
  bool Activo = false;
  // Whether the current view lets the frame apply (Editor and Ciclo only).
  bool VistaPermite = true;
  // The selection, by entity. Not owned; cleared when their entity is
  // freed. nullptr: "Fijo", "Ninguno" or no origin.
  TEslabon* EslabonReferencia = nullptr;
  TPunto* OrigenEslabon = nullptr;  // the origin chosen on the reference link
  TPunto* PuntoReferencia = nullptr;

  // The three lists the panel offers, in order. The link list starts with
  // nullptr ("Fijo"), the point list with nullptr ("Ninguno"); the origins of
  // the reference link have no such item (their first entry is the one used).
  const std::vector<TEslabon*>& GetEslabones() const { return eslabones; }
  const std::vector<TPunto*>& GetPuntos() const { return puntos; }
  const std::vector<TPunto*>& GetOrigenes() const { return origenes; }
  // Called after every change of the lists or of the selection.
  std::function<void()> AlCambiar;

  // Installs the mapping hook (again, after a test cleared the hooks).
  void Instalar();
  // VistaPermite := Editor or Ciclo.
  void EstablecerVista(TVistaPizarra Vista);
  // Mode 0, not Activo.
  void Desactivar();
  // Clears every reference to an entity being freed, and its list items.
  void OlvidarEntidad(const TEntidad* Entidad);

  // Appended to the link or point list (once); the tree factories' panels
  // call them for every new link and point that can be a reference.
  void AgregarEslabonReferencia(TEslabon* Eslabon);
  void AgregarPuntoReferencia(TPunto* Punto);
  // The entity's item removed (a point also leaves the origin list); a
  // removed selection goes back to "Fijo" or "Ninguno".
  void EliminarEslabonReferencia(const TEntidad* Entidad);
  void EliminarPuntoReferencia(const TEntidad* Entidad);
  // Only when Eslabon is the reference link: a point joins its origins;
  // none (a link going) selects "Fijo" and empties the origins, the other
  // links staying listed.
  void ActualizarReferencias(const TEslabon* Eslabon, TPunto* Punto);
  // The reference link chosen from the list, and its origins rebuilt.
  void SeleccionarEslabon(TEslabon* Eslabon);
  void SeleccionarPunto(TPunto* Punto);
  // The origins of the reference link, in order: its origin point; the joint
  // it shares with the link before it in its group, when chained; its end
  // point unless it is a moving slider; its coupler points. The first is
  // selected; none without a reference link.
  void ActualizarOrigenes();
  // "Fijo" and "Ninguno" selected, no origins, then Desactivar. The link
  // and point lists keep their entities: every one the factories registered
  // and that still exists, so a mechanism just built or read keeps its
  // references and one just closed leaves "Fijo" and "Ninguno" alone.
  void Inicializar();

  // Modo while Activo and the view allows it, else 0.
  std::uint8_t ObtenerModo() const;
  // Mode 1: the reference link; mode 2: the reference point; else nullptr.
  TEntidad* ObtenerReferencia() const;
  // Mode 1: the chosen origin on the link; mode 2: the reference point.
  TPunto* ObtenerOrigen() const;
  // Of the origin at a position index; (0, 0) without an origin.
  TVector ObtenerPosicionOrigen(int Posicion) const;
  TVector ObtenerVelocidadOrigen(int Posicion) const;
  TVector ObtenerAceleracionOrigen(int Posicion) const;
  // Mode 1 with a reference link: its angle, angular velocity and
  // acceleration (radians); otherwise 0.
  Real ObtenerAnguloReferencia(int Posicion) const;
  Real ObtenerVelocidadAngularReferencia(int Posicion) const;
  Real ObtenerAceleracionAngularReferencia(int Posicion) const;
  TVector RestarPosicionOrigen(int Posicion, TVector V) const;
  TVector RestarVelocidadOrigen(int Posicion, TVector V) const;
  TVector RestarAceleracionOrigen(int Posicion, TVector V) const;
  // (V - the origin's value) turned by -theta.
  TVector TransformarPosicion(int Posicion, TVector V) const;
  TVector TransformarVelocidad(int Posicion, TVector V) const;
  TVector TransformarAceleracion(int Posicion, TVector V) const;
  // Components of the transformed acceleration across and along the
  // transformed velocity; with a zero velocity, (0, 0) and the whole acceleration.
  TVector ObtenerAceleracionNormal(int Posicion, TVector Velocidad, TVector Aceleracion) const;
  TVector ObtenerAceleracionTangencial(int Posicion, TVector Velocidad, TVector Aceleracion) const;
  // Name of the origin (mode 1) or the reference point (mode 2); empty when
  // there is no reference.
  std::string ObtenerNombreOrigen() const;
  // Caption suffix of the instantaneous results.
  std::string ObtenerTextoReferencia() const;

  // The frame the board mapping applies at a position.
  TMarcoRelativo Marco(int Posicion) const;

private:
  void Cambiado() const;

  std::vector<TEslabon*> eslabones{nullptr};
  std::vector<TPunto*> puntos{nullptr};
  std::vector<TPunto*> origenes;
};

// The program's relative-motion frame, created (and installed) on first use.
TMovimientoRelativo& MovimientoRelativo();

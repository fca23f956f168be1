#pragma once
// The relative-motion frame: the mechanism watched from axes that move and
// turn with a reference link (mode 1) or translate with a reference point
// (mode 2). The relative-motion panel shows and edits it; the board mapping,
// the result getters and the entities' vector drawers ask it. It applies only
// while switched on and in the views that allow it (Editor and Ciclo).
#include <cstdint>
#include <string>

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
  // Not owned; cleared when their entity is freed. nullptr: "Fijo",
  // "Ninguno" or no origin.
  TEslabon* EslabonReferencia = nullptr;
  TPunto* OrigenEslabon = nullptr;  // the origin chosen on the reference link
  TPunto* PuntoReferencia = nullptr;

  // Installs the mapping hook (again, after a test cleared the hooks).
  void Instalar();
  // VistaPermite := Editor or Ciclo.
  void EstablecerVista(TVistaPizarra Vista);
  // Mode 0, not Activo.
  void Desactivar();
  // Clears every reference to an entity being freed.
  void OlvidarEntidad(const TEntidad* Entidad);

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
};

// The program's relative-motion frame, created (and installed) on first use.
TMovimientoRelativo& MovimientoRelativo();

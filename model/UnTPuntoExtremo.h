#pragma once
// A moving point: the end of a link or a joint between links, with a mass and
// an external force. Coupler points and eccentric end points derive from it.
#include <array>

#include "UnInterfacesEntidad.h"
#include "UnTPunto.h"

class TEslabon;

class TPuntoExtremo : public TPunto, public InterfazFuerzaInercia {
public:
  // Its bit of TClaseEntidad (Como<TPuntoExtremo>).
  static constexpr TClaseEntidad Clase = clasePuntoExtremo;
  using TipoClase = TPuntoExtremo;

  TPuntoExtremo(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo);

  // Diagram result columns of a point (name, CIG, position ... inertia force).
  static constexpr int ColumnasDiagrama = 9;

  int NumeroExcentricos = 0;  // eccentric end points hanging on it
  // An eccentric end point numbered Indice (> 0) hanging here goes: the
  // counter goes down and the ones numbered after it move up one place, so
  // the names stay B', B'' ... without a gap. Contenedor holds them all.
  void QuitarPuntoExcentrico(const TContenedorEntidades& Contenedor, int Indice);
  bool RadioInstantaneoVisible = true;
  bool FuerzaExternaVisible = true;
  // The point sub-layers: trajectory, hodograph, total, tangential and normal
  // acceleration. Separate from TEntidadMecanica::VisibleEnCapa.
  std::array<bool, 5> VisibleEnCapaPunto{true, true, true, true, true};
  std::array<TConjuntoComponentes, ColumnasDiagrama> ComponentesDiagramaPunto{};
  Real Masa = 0;  // key "Masa"
  bool FuerzaInerciaVisible = true;

  // Rows: 1 "F.Externa X" / "F.Externa Mod.", 2 "F.Externa Y" /
  // "F.Externa Ang." (degrees), 3 "Masa".
  int GetNumeroPropiedades() const override;
  int GetTipoPropiedad(int Indice) const override;
  std::string GetNombrePropiedad(int Indice, int Modo) const override;
  std::string GetValorPropiedad(int Indice, int Modo) const override;
  void SetValorPropiedad(int Indice, int Modo, const std::string& Texto) override;
  // No synthesis variables.
  int GetNumeroVariables() const override;
  int GetTipoVariable(int Indice) const override;
  std::string GetNombreVariable(int Indice) const override;
  Real GetValorVariable(int Indice) const override;
  void SetValorVariable(int Indice, Real Valor) override;

  int GetTipoEntidad() const override;
  void SetNumeroPosiciones(int N) override;
  std::size_t BytesPorPosicion() const override;
  // After "Dibujable": "Masa" and "Fuerza".
  void EscribirDatos(TFicheroDatos& Fichero) const override;
  void LeerDatos(TFicheroDatos& Fichero) override;
  // Letters of its index.
  std::string GetNombre() const override;
  std::string GetNombreTipo() const override;
  // The base marking; with a valid, unblocked position and valid kinematics
  // the centre of curvature; then the dyads hung on the point are solved (or, when it is
  // blocked, marked blocked) and the spring and damper dyads marked.
  void MarcarResuelta(int Posicion, bool PosicionValida, bool CinematicaValida,
                      bool Bloqueada) override;
  // The point reset; no link has taken its loads.
  void ReiniciarPosicion(int Posicion, bool Valor) override;
  void OlvidarEntidad(TEntidad* Entidad) override;

  // The link that ends at the point, unless only the link starting at it rests on a support.
  TNodoArbol* GetNodoPortador() const override;

  void DibujarNombre(TLienzo& Lienzo, int Posicion, TColores Color) override;
  void DibujarEtiquetaCIR(TLienzo& Lienzo, int Posicion, TPuntoEntero Punto,
                          TColores Color) override;
  void DibujarFuerzas(TLienzo& Lienzo, int Posicion, TColores Color, TVector& Punto,
                      bool ConEtiqueta) override;
  // Delegated to the carrying link with this point as Entidad.
  void EscribirTerminoEcuacion(TLienzo& Lienzo, TPuntoEntero& Punto, TEntidad* Entidad, int Signo,
                               bool ConVecinos, bool Sentido, TColores Color) override;
  void DibujarVectorPosicion(TLienzo& Lienzo, int Posicion, TEntidad* Entidad, bool ConVecinos,
                             TColores Color) override;
  TConjuntoComponentes GetComponentesDiagrama(int Columna) const override;
  void SetComponentesDiagrama(int Columna, TConjuntoComponentes Conjunto) override;

  // --- InterfazFuerzaInercia: -Masa times the acceleration ---
  TVector GetFuerzaInercia(int Posicion) const override;
  bool GetFuerzaInerciaVisible() const override { return FuerzaInerciaVisible; }
  void SetFuerzaInerciaVisible(bool Valor) override { FuerzaInerciaVisible = Valor; }
  void DibujarFuerzaInercia(TLienzo& Lienzo, int Posicion, TColores Color,
                            bool ConEtiqueta) override;

  // --- Kinematics ---
  // Places the point at Brazo = (R, Phi) (polar) from Origen on a link
  // turning with the link's angular velocity and acceleration; VR and AR are
  // the rate and acceleration of R (0 on a rigid link).
  void SituarEnEslabon(int Posicion, const TEslabon& Eslabon, const TPunto& Origen, TVector Brazo,
                       Real VR, Real AR, bool ConCinematica);
  // The same with the arm as its length R and unit vector e.
  void SituarEnEslabon(int Posicion, const TEslabon& Eslabon, const TPunto& Origen, Real R,
                       TVector e, Real VR, Real AR, bool ConCinematica);
  // The end of a segment, placed when its carrying segment is marked.
  void ResolverExtremo(int Posicion, bool PosicionValida, bool CinematicaValida, bool Bloqueada);
  // Centre of curvature of the path at a position (the instant-centre record).
  void CalcularCentroCurvatura(int Posicion);

  // --- Force step ---
  // Its inertia force joins the load; then the groups hung on it that still
  // need it run their force step, from Nodo.
  virtual void PropagarDinamica(int Posicion, TNodoArbol* Nodo);
  // The point's load and resultant act on the link at the point, which is
  // recorded as the link that took them.
  void AplicarCargasA(int Posicion, TEslabon& Eslabon);
  // The link that took the point's loads at the position being solved (its
  // pin then passes on that link's joint force alone); nullptr when none did.
  TEslabon* GetEslabonCargas() const { return EslabonCargas; }

  // --- What later point kinds answer ---
  // Coupler points: kinematics at a position from the carrying link, called
  // by that link after it is marked. No answer here.
  virtual void ResolverAsociado(int Posicion, bool PosicionValida, bool CinematicaValida,
                                bool Bloqueada);
  // Coupler points: polar position relative to the carrying link's origin
  // (Base 0) or end (Base 1). No answer here.
  virtual TVector GetPosicionRelativa(int Base) const;
  // Coupler points: their switches of the position-vector layers, the
  // vector and its expression in the loop equations. No switch here: False,
  // and setting does nothing.
  virtual bool GetVectorPosicionVisible() const;
  virtual void SetVectorPosicionVisible(bool Valor);
  virtual bool GetExpresionPosicionVisible() const;
  virtual void SetExpresionPosicionVisible(bool Valor);
  // Coupler points: their position vector from the mechanism's reference
  // point (position-vector layer), that vector's term written at the pen
  // point Punto (pixels, moved on; expressions layer), and the relative
  // vectors (Tipo 1 velocity, 2 acceleration, 3 tangential, 4 normal) and
  // construction lines (Tipo 1, 3, 4) of the velocity and acceleration
  // polygons. Nothing here.
  virtual void DibujarVectorPosicionAsociado(TLienzo& Lienzo, int Posicion, TColores Color);
  virtual void DibujarLeyendaPosicionAsociado(TLienzo& Lienzo, TPuntoEntero& Punto, TColores Color);
  virtual void DibujarVectoresRelativos(TLienzo& Lienzo, int Posicion, int Tipo, TColores Color,
                                        bool ConEtiqueta);
  virtual void DibujarDirecciones(TLienzo& Lienzo, int Posicion, int Tipo, TColores Color);

  // Its name, then "=" and the label of the point each null eccentricity hung
  // on it coincides with (B=C).
  std::string GetEtiqueta() const;

private:
  TEslabon* EslabonCargas = nullptr;  // not owned; the position being solved
};

// The instantaneous radius: an arrow from the centre of curvature to the point.
void DibujarRadioInstantaneo(TPuntoExtremo& Punto, TLienzo& Lienzo, int Posicion, TColores Color,
                             bool ConEtiqueta);
// The external force at the point.
void DibujarFuerzaExternaPunto(TPuntoExtremo& Punto, TLienzo& Lienzo, int Posicion, TColores Color,
                               bool ConEtiqueta);
// The point's vector in the velocity and acceleration polygons (Tipo 0..4).
void DibujarVectorAbsolutoPunto(TPuntoExtremo& Punto, TLienzo& Lienzo, int Posicion, int Tipo,
                                TColores Color, bool ConEtiqueta);

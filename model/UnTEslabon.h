#pragma once
// A rigid link: mass, moment of inertia, external moment and centre of
// gravity; it receives joint forces, accumulates the loads of the position
// being solved, computes its instant centre and draws its outline, traces and
// force vectors.
#include <array>
#include <memory>
#include <vector>

#include "UnInterfacesEntidad.h"
#include "UnTDireccion.h"
#include "UnTForma.h"
#include "UnTFuerzaEnlace.h"

class TPunto;

// One vertex of a link's outline.
struct VerticeContorno {
  TVector
      Polar{};  // distance and angle relative to the link direction, from its origin or end point
  TVector Local{};  // cartesian in the link frame: origin at the origin point, x along the link
  TPunto* Punto = nullptr;
};

class TEslabon : public TDireccion, public InterfazFuerzaInercia {
public:
  // Its bit of TClaseEntidad (Como<TEslabon>).
  static constexpr TClaseEntidad Clase = claseEslabon;
  using TipoClase = TEslabon;

  // Its joint force and shape; the flags and values of a new link (mass 0, no
  // centre of gravity).
  TEslabon(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo);
  ~TEslabon() override;

  // Diagram result columns of a link (name, CIR, position ... equilibrating torque).
  static constexpr int ColumnasDiagrama = 11;

  TPunto* PuntoCdg = nullptr;  // centre of gravity (not owned)
  Real Masa = 0;               // key "Masa"
  Real MomentoInercia = 0;     // about the centre of gravity; key "Momento de Inercia"
  Real MomentoExterno = 0;     // key "Momento Externo"
  // Loads of the position being solved (not per position): cleared by
  // ReiniciarPosicion, read by the force kernels of that position.
  TVector FuerzaAplicada{};
  Real MomentoAplicado = 0;  // about the centre of gravity
  // The link sub-layers. Separate from TEntidadMecanica::VisibleEnCapa.
  std::array<bool, 5> VisibleEnCapaEslabon{true, true, true, true, true};
  bool RectaKennedy = false;  // key "Recta Kennedy"
  bool CdgVisible = true;
  bool CIRRelativo = false;  // key "CIR Relativo"
  bool RuletaFijaRelativaVisible = false;
  bool RuletaMovilRelativaVisible = false;
  bool FuerzaInerciaVisible = true;
  bool ParInerciaVisible = true;
  bool MomentoExternoVisible = true;
  std::array<TConjuntoComponentes, ColumnasDiagrama> ComponentesDiagramaEslabon{};
  bool Motorizable = false;  // may be chosen as the motor
  // Chained to the previous link of its group (an eccentricity or a moving
  // slider before it): origin, hit test, drawing and state go through that link.
  bool EncadenadoPrevio = false;

  // Outline vertices (ActualizarContornoEslabon).
  std::vector<VerticeContorno> Contorno;

  TFuerzaEnlace& GetFuerzaEnlaceOrigen() { return *FuerzaEnlace; }
  TForma& GetForma() { return *Forma; }
  const TForma& GetForma() const { return *Forma; }

  // --- Entity interface ---
  // Rows: 1 "Masa", 2 "M.Inercia", 3 "Par Externo", 4 "Punto cdg" (its full name).
  // Rows 1 .. FilasValores are the link's typed values: mass, moment of
  // inertia, external moment; the centre-of-gravity row follows.
  static constexpr int FilasValores = 3;
  int GetNumeroPropiedades() const override;
  int GetTipoPropiedad(int Indice) const override;
  std::string GetNombrePropiedad(int Indice, int Modo) const override;
  std::string GetValorPropiedad(int Indice, int Modo) const override;
  void SetValorPropiedad(int Indice, int Modo, const std::string& Texto) override;
  // Also the joint-force array.
  void SetNumeroPosiciones(int N) override;
  std::size_t BytesPorPosicion() const override;
  // After "Dibujable": mass, inertia, moment, display switches and the shape.
  void EscribirDatos(TFicheroDatos& Fichero) const override;
  void LeerDatos(TFicheroDatos& Fichero) override;
  std::string GetNombre() const override;
  // A chained link also sets the previous link's state.
  void SetEstado(int Valor) override;
  // The base marking; when valid and not blocked, the instant centre.
  void MarcarResuelta(int Posicion, bool PosicionValida, bool CinematicaValida,
                      bool Bloqueada) override;
  // The base reset; the loads and the origin joint force cleared.
  void ReiniciarPosicion(int Posicion, bool Valor) override;
  // The centre of gravity and the joint partner.
  void OlvidarEntidad(TEntidad* Entidad) override;

  // The parent node; a chained link whose previous link is null answers that link's origin node.
  TNodoArbol* GetNodoOrigen() const override;
  // The origin node, or for a chained link the origin node of the previous link.
  TNodoArbol* GetNodoOrigenEfectivo() const;
  // The previous link of a chained link (the entity of NodoEslabonPrevio), else nullptr.
  TEslabon* GetEslabonPrevio() const;
  // The previous link when chained and not null: the one that draws, names and hit-tests for it.
  TEslabon* GetEslabonPrevioActivo() const;

  // --- Joint forces and loads ---
  TVector GetFuerzaEnlace(int Posicion) const { return FuerzaEnlace->GetFuerza(Posicion); }
  TEntidad* GetEntidadEnlace() const { return FuerzaEnlace->EntidadEnlace; }
  // Origin joint force := F, partner := Nodo's entity. F by reference, as
  // in DescontarFuerzaEnlace.
  virtual void SetFuerzaEnlace(int Posicion, TNodoArbol* Nodo, const TVector& F);
  // The joint force on this link at the joint it shares with Punto (the
  // point feels its opposite): the origin joint's here; bars answer their end
  // joint when Punto is its partner.
  virtual TVector GetFuerzaEnlaceEnPunto(int Posicion, const TPunto* Punto) const;
  // -MomentoInercia times the angular acceleration.
  Real GetParInercia(int Posicion) const;
  // FuerzaAplicada += F; MomentoAplicado += (P - G) x F, G the centre of gravity.
  void AplicarCarga(int Posicion, TVector P, TVector F);
  // The link's loads before its joint forces are solved.
  virtual void CalcularCargas(int Posicion);
  // Marks what hangs on the link: coupler points and dyads.
  void PropagarResolucion(int Posicion, bool PosicionValida, bool CinematicaValida, bool Bloqueada);
  // Whether the link rests on a pin support.
  virtual bool TieneApoyo() const = 0;
  // Force balance of the driving link.
  virtual void ResolverEquilibrio(int Posicion) = 0;
  // Instant centre at a position.
  void CalcularCIR(int Posicion);

  // --- Dimensions ---
  void SetLongitud(Real Valor) { Longitud = Valor; }
  virtual Real GetLongitud() const { return Longitud; }
  // The block height of slider links (key "Alto"; their width along the guide is the length).
  void SetAncho(Real Valor) { Ancho = Valor; }
  Real GetAncho() const { return Ancho; }

  // --- What later link kinds answer ---
  // An eccentricity that is switched off: length 0, not drawn, its end on its origin.
  virtual bool GetNula() const;
  // Switches an eccentricity off (True) or on; nothing for other links.
  virtual void SetNula(bool Valor);
  // An eccentricity's stored phase (radians, relative to the link it moves
  // with); 0 for other links.
  virtual Real GetDesfase() const;
  // Outline vertex of end i: 0 the origin point at local (0, 0); 1 the end
  // point, which a plain link leaves unfilled.
  virtual void GetExtremoLocal(int i, VerticeContorno& Registro) const;
  // A moving slider's guide line (its node); nullptr for other links. The
  // velocity and acceleration polygons name a slider by that line and the
  // line's origin point.
  virtual TNodoArbol* GetNodoRecta() const;
  // The direction of a slider's guide (radians) at a position: the Kennedy
  // lines and the linear motor's arrow follow it. A link's own angle here.
  virtual Real GetAnguloGuia(int Posicion) const;
  // A moving slider's absolute vector in the velocity (Tipo 1) and
  // acceleration (Tipo 2 total, 3 tangential, 4 normal) polygons. Nothing here.
  virtual void DibujarVectoresDeslizaderaMovilAng(TLienzo& Lienzo, int Posicion, int Tipo,
                                                  TColores Color, bool ConEtiqueta);

  // --- Drawing ---
  bool ContienePunto(int Posicion, TVector Punto, Real Escala, Real Tolerancia) const override;
  void Dibujar(TLienzo& Lienzo, int Posicion, TColores ColorLinea, TColores ColorRelleno) override;
  void DibujarNombre(TLienzo& Lienzo, int Posicion, TColores Color) override;
  // The outline polygon: Tipo 0 in position, 1 the velocity image, 2 the acceleration image.
  void DibujarContorno(TLienzo& Lienzo, int Posicion, int Tipo, TColores ColorLinea,
                       TColores ColorRelleno);
  // World point of an outline vertex: its position (Tipo 0), or its image in
  // the velocity (1) or acceleration (2) polygon.
  TVector ImagenContorno(int Posicion, int Tipo, const VerticeContorno& Vertice) const;
  // Its pixel point; any other Tipo gives the pixel (0, 0).
  TPuntoEntero PuntoContorno(int Posicion, int Tipo, const VerticeContorno& Vertice) const;
  void DibujarTrayectoria(TLienzo& Lienzo, int Posicion, TColores Color) override;
  virtual void DibujarFuerzasEnlace(TLienzo& Lienzo, int Posicion, TColores Color,
                                    bool ConEtiqueta);
  void DibujarFuerzas(TLienzo& Lienzo, int Posicion, TColores Color, TVector& Punto,
                      bool ConEtiqueta) override;
  void DibujarEtiquetaCIR(TLienzo& Lienzo, int Posicion, TPuntoEntero Punto,
                          TColores Color) override;
  void EscribirTerminoEcuacion(TLienzo& Lienzo, TPuntoEntero& Punto, TEntidad* Entidad, int Signo,
                               bool ConVecinos, bool Sentido, TColores Color) override;
  void DibujarVectorPosicion(TLienzo& Lienzo, int Posicion, TEntidad* Entidad, bool ConVecinos,
                             TColores Color) override;
  // The shared default shape towards each coupler point.
  virtual void DibujarForma(TLienzo& Lienzo, int Posicion, TColores ColorLinea,
                            TColores ColorRelleno);
  virtual void DibujarFormaHacia(TLienzo& Lienzo, int Posicion, TVector Punto, TColores ColorLinea,
                                 TColores ColorRelleno);
  // Drawers of the angular-motion, velocity and acceleration layers; links
  // with a length answer them.
  virtual void DibujarMovimientoAngular(TLienzo& Lienzo, int Posicion, int Tipo, TColores Color,
                                        bool ConEtiqueta);
  virtual void DibujarVelocidades(TLienzo& Lienzo, int Posicion, int Tipo, TColores Color);
  virtual void DibujarAceleraciones(TLienzo& Lienzo, int Posicion, int Tipo, TColores Color,
                                    bool ConEtiqueta);
  TConjuntoComponentes GetComponentesDiagrama(int Columna) const override;
  void SetComponentesDiagrama(int Columna, TConjuntoComponentes Conjunto) override;

  // --- InterfazFuerzaInercia: -Masa times the acceleration of the centre of gravity ---
  TVector GetFuerzaInercia(int Posicion) const override;
  bool GetFuerzaInerciaVisible() const override { return FuerzaInerciaVisible; }
  void SetFuerzaInerciaVisible(bool Valor) override { FuerzaInerciaVisible = Valor; }
  void DibujarFuerzaInercia(TLienzo& Lienzo, int Posicion, TColores Color,
                            bool ConEtiqueta) override;

  // The origin point's entity, or nullptr.
  TPunto* GetPuntoOrigen() const;

  // The link as a slider (the slider classes implement InterfazDeslizadera),
  // or nullptr. Looked up on the first call and kept: a link's class never
  // changes, so the solver asks it at every position without a look-up.
  InterfazDeslizadera* GetDeslizadera() const;

protected:
  // Solves the dyads hung on the point that load this link (their loads
  // reach it before its own step reads them).
  void ResolverDiadasQueCargan(int Posicion, const TNodoArbol* NodoPunto);

  Real Longitud = 0;
  Real Ancho = 0;
  std::unique_ptr<TFuerzaEnlace> FuerzaEnlace;
  std::unique_ptr<TForma> Forma;

private:
  mutable InterfazDeslizadera* Deslizadera = nullptr;
  mutable bool DeslizaderaBuscada = false;
};

// The first child of the node that precedes the link's parent node in its group.
TNodoArbol* NodoEslabonPrevio(const TEslabon& Eslabon);
// Rebuilds the link's outline from its origin, coupler points and end.
void ActualizarContornoEslabon(TEslabon& Eslabon);
// The centre-of-gravity symbol at the link's centre of gravity.
void DibujarCdgEslabon(TEslabon& Eslabon, TLienzo& Lienzo, int Posicion, TColores Color);
// Arc arrow of the external moment about the centre of gravity.
void DibujarMomentoExterno(TEslabon& Eslabon, TLienzo& Lienzo, int Posicion, TColores Color,
                           bool ConEtiqueta);
// Arc arrow of the inertia torque, the external moment's arc turned by pi.
void DibujarParInercia(TEslabon& Eslabon, TLienzo& Lienzo, int Posicion, TColores Color,
                       bool ConEtiqueta);

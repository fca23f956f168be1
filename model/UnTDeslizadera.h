#pragma once
// A slider: a link that runs along a guide, drawn as a small rectangular
// block joined by a pin to a point. It keeps, per position, its motion along
// the guide (written by the groups, or by the motor when it drives), the
// guide's reaction and where that reaction acts. The moving and fixed
// sliders derive from it.
//
// Tree neighbourhood: the parent node is the slider's point (a moving
// slider's pin, a fixed slider's block point); the first child is its guide
// (a line, or a reference to the guide link).
#include <memory>
#include <string>
#include <vector>

#include "UnInterfacesEntidad.h"
#include "UnTEslabon.h"

class TPuntoExtremo;

// Motion along the guide at one position: displacement (length units), its
// rate and its second derivative.
struct TMovimientoGuia {
  Real Posicion = 0;
  Real Velocidad = 0;
  Real Aceleracion = 0;
};

class TDeslizadera : public TEslabon, public InterfazDeslizadera {
public:
  // Its bit of TClaseEntidad (Como<TDeslizadera>).
  static constexpr TClaseEntidad Clase = claseDeslizadera;
  using TipoClase = TDeslizadera;

  // A block 0.5 wide along the guide (the link length) and 0.3 high (the
  // link's second dimension), its pin at the centre; angle 0 at position 0.
  TDeslizadera(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo);
  ~TDeslizadera() override;

  // The pin in the block's own frame: X along the guide from the block's
  // rear edge, Y across it from its lower edge. File key "Posición Relativa
  // Articulacion".
  TVector PosicionArticulacion{};

  // --- Entity interface ---
  // Rows 1 "Ancho", 2 "Alto", 3 "X" / "Distancia", 4 "Y" / "Angulo"
  // (degrees), then the link's rows. The pin is kept inside the block.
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
  std::string GetNombreTipo() const override;
  // Also the guide arrays; the angles are sized by the subclasses.
  void SetNumeroPosiciones(int N) override;
  std::size_t BytesPorPosicion() const override;
  // The link reset, then the guide reaction of the position cleared.
  void ReiniciarPosicion(int Posicion, bool Valor) override;
  // After the link keys: "Posición Relativa Articulacion", "Ancho", "Alto".
  void EscribirDatos(TFicheroDatos& Fichero) const override;
  void LeerDatos(TFicheroDatos& Fichero) override;
  // The origin node is a sliding support or a pin support.
  bool TieneApoyo() const override;
  void OlvidarEntidad(TEntidad* Entidad) override;
  // Both ends of the outline are the pin, at local (0, 0).
  void GetExtremoLocal(int i, VerticeContorno& Registro) const override;

  // --- The guide ---
  // The first child: the guide.
  TNodoArbol* GetNodoRecta() const override;
  // Its entity as a direction, and that direction's origin point.
  TDireccion* GetGuia() const;
  TPunto* GetOrigenGuia() const;
  // The angle the block is drawn at: the guide's.
  Real GetAnguloGuia(int Posicion) const override;
  // Places Punto at the displacement along the guide from Origen, with the
  // relative rate and acceleration and this slider's rotation.
  void SituarEnGuia(int Posicion, const TPunto& Origen, bool PosicionValida,
                    bool CinematicaValida, TPuntoExtremo& Punto) const;

  // --- InterfazDeslizadera ---
  Real GetPosicionRelativa(int Posicion) const override { return Movimiento[static_cast<std::size_t>(Posicion)].Posicion; }
  Real GetVelocidadRelativa(int Posicion) const override {
    return Movimiento[static_cast<std::size_t>(Posicion)].Velocidad;
  }
  Real GetAceleracionRelativa(int Posicion) const override {
    return Movimiento[static_cast<std::size_t>(Posicion)].Aceleracion;
  }
  void SetPosicionRelativa(int Posicion, Real Valor) override {
    Movimiento[static_cast<std::size_t>(Posicion)].Posicion = Valor;
  }
  void SetVelocidadRelativa(int Posicion, Real Valor) override {
    Movimiento[static_cast<std::size_t>(Posicion)].Velocidad = Valor;
  }
  void SetAceleracionRelativa(int Posicion, Real Valor) override {
    Movimiento[static_cast<std::size_t>(Posicion)].Aceleracion = Valor;
  }
  TVector GetFuerzaEnlaceGuia(int Posicion) const override {
    return FuerzaEnlaceGuia->GetFuerza(Posicion);
  }
  void SetFuerzaEnlaceGuia(int Posicion, TVector F) override {
    FuerzaEnlaceGuia->SetFuerza(Posicion, F);
  }
  TVector GetPuntoAplicacionGuia(int Posicion) const override {
    return PuntosAplicacionGuia[static_cast<std::size_t>(Posicion)];
  }
  void SetPuntoAplicacionGuia(int Posicion, TVector D) override {
    PuntosAplicacionGuia[static_cast<std::size_t>(Posicion)] = D;
  }
  TEslabon& GetEslabonDeslizadera() override { return *this; }
  const TEslabon& GetEslabonDeslizadera() const override { return *this; }

  // --- Board ---
  // The link's drawing (the chained eccentricity, the outline), then the block.
  void Dibujar(TLienzo& Lienzo, int Posicion, TColores ColorLinea, TColores ColorRelleno) override;
  // The chained link's test, then the block's.
  bool ContienePunto(int Posicion, TVector Punto, Real Escala, Real Tolerancia) const override;
  // The shape at the pin, as wide as the block, along the guide.
  void DibujarForma(TLienzo& Lienzo, int Posicion, TColores ColorLinea,
                    TColores ColorRelleno) override;
  // Arcs of the angle (Tipo 0), angular velocity (1) and acceleration (2) at the pin.
  void DibujarMovimientoAngular(TLienzo& Lienzo, int Posicion, int Tipo, TColores Color,
                                bool ConEtiqueta) override;
  // The motion along the guide: displacement (0), velocity (1), acceleration (2).
  void DibujarVector(TLienzo& Lienzo, int Posicion, int Tipo, TColores Color,
                     bool ConEtiqueta) override;
  // The link's joint forces, then the guide reaction where it acts.
  void DibujarFuerzasEnlace(TLienzo& Lienzo, int Posicion, TColores Color,
                            bool ConEtiqueta) override;
  // The link's force polygon, then the guide reaction.
  void DibujarFuerzas(TLienzo& Lienzo, int Posicion, TColores Color, TVector& Punto,
                      bool ConEtiqueta) override;

protected:
  // Where the guide's origin point is measured from, for the result vectors:
  // the guide's origin (moving sliders) or the slider's point (fixed ones).
  virtual const TPunto* OrigenDesplazamiento() const;
  // Where the velocity and acceleration vectors start: the pin (moving) or
  // the guide's origin point (fixed).
  virtual const TPunto* OrigenVectores() const;
  // Corner 0 of the block (world) at the angle Theta.
  TVector EsquinaBloque(int Posicion, Real Theta) const;
  // The block polygon alone (line width 2, the shape's fill style).
  void DibujarBloque(TLienzo& Lienzo, int Posicion, TColores ColorLinea,
                     TColores ColorRelleno) const;
  // The block test alone.
  bool ContieneBloque(int Posicion, TVector Punto, Real Escala, Real Tolerancia) const;
  // The pin kept inside the block.
  void AjustarArticulacion();

private:
  std::vector<TVector> PuntosAplicacionGuia;
  std::unique_ptr<TFuerzaEnlace> FuerzaEnlaceGuia;
  std::vector<TMovimientoGuia> Movimiento;
};

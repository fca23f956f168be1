#pragma once
// A point of the mechanism: per position, its kinematics and the forces
// passed through it.
#include <vector>

#include "UnAccesoCanvas.h"
#include "UnParametrosPizarra.h"
#include "UnTDefinicionCiclo.h"
#include "UnTEntidadMecanica.h"

class TEslabon;

// Kinematics of a point at one position.
struct TCinematicaPunto {
  TVector Posicion{};
  TVector Velocidad{};
  TVector Aceleracion{};
  TVector AceleracionTangencial{};
  TVector AceleracionNormal{};
  TVector Reservado{};  // always (0, 0): never written
};

// Forces of a point at one position.
struct TFuerzasPunto {
  // Resultant of the joint forces passed to the point so far (each solved
  // link's joint force is subtracted); for a fixed point the negative of the
  // support reaction.
  TVector Fuerza{};
  // The applied load: external force plus, for an end point, its inertia force.
  TVector Carga{};
};

class TPunto : public TEntidadMecanica {
public:
  // Its bit of TClaseEntidad (Como<TPunto>).
  static constexpr TClaseEntidad Clase = clasePunto;
  using TipoClase = TPunto;

  TPunto(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo);

  // External force at the point ((0, 0) for fixed points; key "Fuerza" of end points).
  TVector FuerzaExterna{};

  // --- Per position (a fixed point answers position 0 for every index) ---
  TVector GetPosicion(int Posicion) const {
    return Cinematica[IndiceCinematica(Posicion)].Posicion;
  }
  TVector GetVelocidad(int Posicion) const {
    return Cinematica[IndiceCinematica(Posicion)].Velocidad;
  }
  TVector GetAceleracion(int Posicion) const {
    return Cinematica[IndiceCinematica(Posicion)].Aceleracion;
  }
  TVector GetAceleracionTangencial(int Posicion) const {
    return Cinematica[IndiceCinematica(Posicion)].AceleracionTangencial;
  }
  TVector GetAceleracionNormal(int Posicion) const {
    return Cinematica[IndiceCinematica(Posicion)].AceleracionNormal;
  }
  TVector GetVectorReservado(int Posicion) const {
    return Cinematica[IndiceCinematica(Posicion)].Reservado;
  }
  void SetPosicion(int Posicion, TVector Valor) {
    AsignarVector(Cinematica[IndiceCinematica(Posicion)].Posicion, Valor);
  }
  void SetVelocidad(int Posicion, TVector Valor) {
    AsignarVector(Cinematica[IndiceCinematica(Posicion)].Velocidad, Valor);
  }
  // Stores A and splits it along the stored velocity: a point at rest has its
  // whole acceleration tangential. Inline, so that A is stored from where it
  // was computed (see AsignarVector).
  void SetAceleracion(int Posicion, TVector A) {
    TCinematicaPunto& C = Cinematica[IndiceCinematica(Posicion)];
    AsignarVector(C.Aceleracion, A);
    const TVector V = C.Velocidad;
    const Real VV = ProductoEscalar(V, V);
    const TVector T = Iguales(0, VV) ? A : MultiplicarVector(V, ProductoEscalar(A, V) / VV);
    AsignarVector(C.AceleracionTangencial, T);
    AsignarVector(C.AceleracionNormal, VectorEntrePuntos(T, A));
  }

  TVector GetFuerza(int Posicion) const { return Fuerzas[Posicion].Fuerza; }
  void SetFuerza(int Posicion, TVector Valor) { Fuerzas[Posicion].Fuerza = Valor; }
  TVector GetCarga(int Posicion) const { return Fuerzas[Posicion].Carga; }
  void SetCarga(int Posicion, TVector Valor) { Fuerzas[Posicion].Carga = Valor; }
  // What the point exchanges with the link that carries it: Carga + Fuerza.
  virtual TVector GetFuerzaPortador(int Posicion) const;
  // Fuerza -= F, and Eslabon joins the links that loaded the point. F by
  // reference: a vector just computed is passed by its address rather than
  // copied into the call in 16-byte moves (see AsignarVector).
  void DescontarFuerzaEnlace(int Posicion, const TVector& F, TEslabon* Eslabon);

  // Links that passed a joint force to the point at the last position solved.
  void AgregarEslabonCarga(TEslabon* Eslabon) { EslabonesCarga.push_back(Eslabon); }
  TEslabon* GetEslabonCarga(int i) const { return EslabonesCarga[static_cast<std::size_t>(i)]; }
  int GetNumeroEslabonesCarga() const { return static_cast<int>(EslabonesCarga.size()); }

  void SetNumeroPosiciones(int N) override;
  std::size_t BytesPorPosicion() const override;
  // Lengths of the two arrays (fixed points keep one kinematic record).
  int GetNumeroCinematicas() const { return static_cast<int>(Cinematica.size()); }
  int GetNumeroFuerzas() const { return static_cast<int>(Fuerzas.size()); }
  // The base reset, then Fuerza := 0, Carga := FuerzaExterna, no loading links.
  void ReiniciarPosicion(int Posicion, bool Valor) override;
  // Within Tolerancia pixels of the point (never when not Dibujable).
  bool ContienePunto(int Posicion, TVector Punto, Real Escala, Real Tolerancia) const override;
  void OlvidarEntidad(TEntidad* Entidad) override;

  // Node of the link that carries the point.
  virtual TNodoArbol* GetNodoPortador() const = 0;
  // That link, or nullptr.
  TEslabon* GetPortador() const;

  // Marker of radius RadioPunto + 1, + 3 when selected.
  void Dibujar(TLienzo& Lienzo, int Posicion, TColores ColorLinea, TColores ColorRelleno) override;
  void DibujarPuntoImagen(TLienzo& Lienzo, int Posicion, int Tipo, TColores ColorLinea,
                          TColores ColorRelleno) override;
  void DibujarNombreImagen(TLienzo& Lienzo, int Posicion, int Tipo, TColores Color) override;
  void DibujarVector(TLienzo& Lienzo, int Posicion, int Tipo, TColores Color,
                     bool ConEtiqueta) override;
  // The trace of GetFuerza drawn from the point's board position at Posicion.
  void DibujarTrayectoria(TLienzo& Lienzo, int Posicion, TColores Color) override;
  // GetFuerzaPortador at the point, "f" with carrier + "," + point as subscript.
  virtual void DibujarFuerzaPortador(TLienzo& Lienzo, int Posicion, TColores Color,
                                     bool ConEtiqueta);

  // The image of the point in the velocity (1) or acceleration (2) polygon, as a world point.
  TVector PuntoImagen(int Posicion, int Tipo) const;

protected:
  int IndiceCinematica(int Posicion) const { return CinematicaUnica ? 0 : Posicion; }
  // Trace of Signo * GetFuerza(i) over the cycle, from the board point at Posicion.
  void DibujarTrazaFuerza(TLienzo& Lienzo, int Posicion, TColores Color, Real Signo) const;

  // Fixed points keep one kinematic record for every position.
  bool CinematicaUnica = false;
  std::vector<TEslabon*> EslabonesCarga;  // not owned
  std::vector<TCinematicaPunto> Cinematica;
  std::vector<TFuerzasPunto> Fuerzas;
};

// Draws the trace of the pixel tips Base(i) + F(i) * EscalaFuerza (board y up)
// for the cycle positions 1 .. LongitudCiclo that Valida accepts, as one
// dotted curve cut where it turns back. Shared by every force trace.
// BaseEn(i) gives the real pixel point the force of position i is drawn from,
// FuerzaEn(i) that force, Valida(i) whether it counts.
// Positions beyond the entity's arrays must be refused by Valida.
template <typename TBaseEn, typename TFuerzaEn, typename TValida>
void DibujarTrazaCicloDesde(TLienzo& Lienzo, TBaseEn BaseEn, TFuerzaEn FuerzaEn, TValida Valida,
                            TColores Color) {
  const int L = DefinicionCiclo().LongitudCiclo;
  if (L <= 0) return;
  if (static_cast<int>(PuntosCanvas.size()) != L ||
      static_cast<int>(ValidezPuntosCanvas.size()) != L)
    DimensionarPuntosCanvas(L);
  const Real Ef = EscalaFuerza();
  for (int i = 1; i <= L; ++i) {
    const bool Cuenta = Valida(i);
    ValidezPuntosCanvas[static_cast<std::size_t>(i - 1)] = Cuenta;
    if (!Cuenta) continue;
    const TVector Base = BaseEn(i);
    const TVector F = FuerzaEn(i);
    PuntosCanvas[static_cast<std::size_t>(i - 1)] =
        VectorAPunto(Vector(Base.X + F.X * Ef, Base.Y - F.Y * Ef));
  }
  DibujarCurva(Lienzo, PuntosCanvas, ValidezPuntosCanvas, Color, Color, TEstiloPluma::epPuntos,
               true, false);
}
// The same from one real pixel point Base.
template <typename TFuerzaEn, typename TValida>
void DibujarTrazaCiclo(TLienzo& Lienzo, TVector Base, TFuerzaEn FuerzaEn, TValida Valida,
                       TColores Color) {
  DibujarTrazaCicloDesde(
      Lienzo, [Base](int) { return Base; }, FuerzaEn, Valida, Color);
}

// A position counts in a trace when PosicionValida, CinematicaValida and
// DinamicaValida are set and Bloqueada is not.
// Positions at or beyond the entity's arrays never count.
bool PosicionTrazable(const TEntidad& Entidad, int Posicion);

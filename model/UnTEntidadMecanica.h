#pragma once
// A drawable entity with kinematics (points and directions): its instant
// centre per position, the offset of its force polygon, its own visibility
// and colour settings in the graphic layers, and the drawing operations the
// layers call.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "UnTEntidadElemental.h"
#include "UnTVector.h"

// How a centre's polar form is still to be taken from the cartesian vector
// that CIRLocal holds meanwhile (TCIRPosicion::Polar). The solver stores that
// vector and leaves the root and the arc tangent to the first reader: most
// positions of a cycle are never asked for their local centre.
enum class TPolarPendiente : std::uint8_t {
  Ninguna,     // CIRLocal is final
  Curvatura,   // a point's radius vector: polar form as it is
  Eslabon,     // a link's R: its angle less Giro, the link angle
  Traslacion,  // a translating link's origin velocity: module 0, angle + pi/2
};

// Instant centre of one position (for points the centre of curvature of the path).
struct TCIRPosicion {
  bool EnInfinito = false;  // then CIR and CIRLocal hold a direction
  TPolarPendiente Polar = TPolarPendiente::Ninguna;
  TVector CIR{};       // absolute
  TVector CIRLocal{};  // polar: distance and angle relative to the entity
  Real Giro = 0;       // see TPolarPendiente::Eslabon
};

// The set of vector components ticked for one diagram result column.
using TConjuntoComponentes = std::uint8_t;

class TEntidadMecanica : public TEntidadElemental {
public:
  TEntidadMecanica(TContenedorEntidades* Owner, int Numero, TNodoArbol* Nodo);

  // Own visibility in the five vector sub-layers of its kind. Points and
  // links keep further, separate sets of their own.
  std::array<bool, 5> VisibleEnCapa{true, true, true, true, true};
  bool CIRVisible = true;
  bool RuletaFijaVisible = true;
  bool RuletaMovilVisible = true;
  bool FuerzasInternasVisibles = true;
  bool CurvaFuerzaVisible = true;
  TColores ColorCurva = colorNavy;  // traces and diagram curves
  bool MarcarCurva = false;
  bool PoligonoFuerzasVisible = false;
  // Board offset of the entity's force polygon (world units).
  TVector OrigenPoligono{};

  void SetNumeroPosiciones(int N) override;
  std::size_t BytesPorPosicion() const override;
  // Marks itself and collects the group its root node belongs to.
  void Recolectar(TListaEntidad& Lista) override;

  // --- Per position ---
  TVector GetCIR(int Posicion) const { return CIRs[Posicion].CIR; }
  void SetCIR(int Posicion, TVector Valor) { CIRs[Posicion].CIR = Valor; }
  TVector GetCIRLocal(int Posicion) const {
    TCIRPosicion& C = CIRs[Posicion];
    if (C.Polar != TPolarPendiente::Ninguna) CompletarCIRLocal(C);
    return C.CIRLocal;
  }
  void SetCIRLocal(int Posicion, TVector Valor) {
    CIRs[Posicion].CIRLocal = Valor;
    CIRs[Posicion].Polar = TPolarPendiente::Ninguna;
  }
  bool GetCIREnInfinito(int Posicion) const { return CIRs[Posicion].EnInfinito; }
  void SetCIREnInfinito(int Posicion, bool Valor) { CIRs[Posicion].EnInfinito = Valor; }

  // i 0..4; out of range reads False and writes nothing.
  bool GetVisibleEnCapa(int i) const;
  void SetVisibleEnCapa(int i, bool Valor);
  // The address of OrigenPoligono: the board reads and moves it while this
  // entity's polygon is drawn or dragged.
  TVector* GetOrigenPoligono() { return &OrigenPoligono; }

  // Filled circle of radius RadioPunto + 3 at the instant centre, outline
  // black, fill Color; with ConEtiqueta also DibujarEtiquetaCIR.
  void DibujarCIR(TLienzo& Lienzo, int Posicion, bool ConEtiqueta, TColores Color);
  // The arrow of a force or load at world point Punto: Fuerza * EscalaFuerza
  // pixels; nothing for a zero force. The label (height AlturaTextoVector) goes
  // DistanciaEtiqueta to the left of the arrow's middle.
  void DibujarVectorFuerza(TLienzo& Lienzo, TVector Punto, TVector Fuerza, const std::string& Texto,
                           const std::string& Subindice, TColores Color, bool ConEtiqueta) const;

  // --- Virtual drawing interface of the graphic layers ---
  virtual TConjuntoComponentes GetComponentesDiagrama(int Columna) const;
  virtual void SetComponentesDiagrama(int Columna, TConjuntoComponentes Conjunto);
  // Image point in the velocity (Tipo 1) or acceleration (Tipo 2) polygon.
  virtual void DibujarPuntoImagen(TLienzo& Lienzo, int Posicion, int Tipo, TColores ColorLinea,
                                  TColores ColorRelleno);
  virtual void DibujarNombreImagen(TLienzo& Lienzo, int Posicion, int Tipo, TColores Color);
  // Result vector 0..4 (position, velocity, acceleration, tangential and
  // normal acceleration) relative to the relative-motion reference.
  virtual void DibujarVector(TLienzo& Lienzo, int Posicion, int Tipo, TColores Color,
                             bool ConEtiqueta);
  // Label beside the pixel point of the instant-centre mark.
  virtual void DibujarEtiquetaCIR(TLienzo& Lienzo, int Posicion, TPuntoEntero Punto,
                                  TColores Color);
  // Force traces over cycle positions 1 .. LongitudCiclo, drawn from where the
  // force acts at Posicion.
  virtual void DibujarTrayectoria(TLienzo& Lienzo, int Posicion, TColores Color) = 0;
  // Its term(s) of a loop-closure equation, written as math text at the pen
  // point Punto (pixels), which moves on. Entidad is the point at the far end
  // of the term or nullptr; Signo the math-text symbol of the sign (6 or 7).
  virtual void EscribirTerminoEcuacion(TLienzo& Lienzo, TPuntoEntero& Punto, TEntidad* Entidad,
                                       int Signo, bool ConVecinos, bool Sentido,
                                       TColores Color) = 0;
  // Its force polygon, head to tail from the world point Punto, which is left
  // at the tip of the last arrow.
  virtual void DibujarFuerzas(TLienzo& Lienzo, int Posicion, TColores Color, TVector& Punto,
                              bool ConEtiqueta);
  // The vector(s) of the terms EscribirTerminoEcuacion writes.
  virtual void DibujarVectorPosicion(TLienzo& Lienzo, int Posicion, TEntidad* Entidad,
                                     bool ConVecinos, TColores Color) = 0;

protected:
  // Draws Fuerza at Punto as DibujarVectorFuerza with a label of height Altura,
  // and advances Punto by the arrow in world units (force polygons).
  void DibujarFlechaFuerza(TLienzo& Lienzo, TVector Punto, TVector Fuerza, const std::string& Texto,
                           const std::string& Subindice, TColores Color, bool ConEtiqueta,
                           int Altura) const;
  // The next link of a force polygon: draws the arrow at Punto and moves Punto to its tip.
  void DibujarEslabonPoligono(TLienzo& Lienzo, TVector& Punto, TVector Fuerza,
                              const std::string& Texto, const std::string& Subindice,
                              TColores Color, bool ConEtiqueta) const;

  // Records the local centre of a position as the cartesian vector V whose
  // polar form it is, in the way Pendiente says; Giro for links.
  void AnotarCIRLocal(int Posicion, TPolarPendiente Pendiente, TVector V, Real Giro = 0) {
    TCIRPosicion& C = CIRs[Posicion];
    C.Polar = Pendiente;
    C.CIRLocal = V;
    C.Giro = Giro;
  }

  // Mutable: a reader completes the polar form in place, once. Reading is
  // then a write, so two threads must not read one entity's centres at once
  // (the solver and the board run on one).
  mutable std::vector<TCIRPosicion> CIRs;

private:
  // The polar form of what C holds; C is then final.
  static void CompletarCIRLocal(TCIRPosicion& C);
};

// The label point DistanciaEtiqueta pixels to the left (Izquierda) or right
// of the middle of the pixel arrow Flecha (y up) drawn from Origen.
TPuntoEntero PuntoEtiquetaFlecha(TPuntoEntero Origen, TVector Flecha, bool Izquierda);
// The pixel arrow Flecha (y up) from Origen and, with ConEtiqueta and an
// arrow of some length, its label Texto with Subindice to its left.
void DibujarFlechaRotulada(TLienzo& Lienzo, TPuntoEntero Origen, TVector Flecha,
                           const std::string& Texto, const std::string& Subindice, TColores Color,
                           bool ConEtiqueta, int Altura);
// Lower-case ASCII text (entity names in the velocity and acceleration polygons).
std::string NombreMinusculas(const std::string& Nombre);

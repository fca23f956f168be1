#pragma once
// The computations behind the curve-comparison window, in the order the
// window runs them: what each edit, click, drag and transfer recomputes. The
// alignment tables and the best pairings depend only on the two
// untransformed curves and their base turning functions; they are kept and
// recomputed only when one of those changed since they were computed.
// Transformations, start vertices, arc offsets and views recompute the
// current errors only, and the state left equals that of a full
// recomputation. No Qt.
#include <cstdint>
#include <string>
#include <vector>

#include "UnTCurva2D.h"
#include "UnTGestorGlobal.h"
#include "UnTVector.h"
#include "UnTipos.h"

// "Absoluto", "Rel. Centroide", "Rel. Rotación Local", "Rel. Rotación
// Óptima", "Turning"; empty text outside 0..4.
const char* NombreVistaComparacion(int Vista);

class TComparacionCurvas {
public:
  // The curve's perimeter, centroid and bounds, then its transformed copy.
  void ActualizarCurva(int A);
  // The slot's base and current turning functions.
  void CalcularTurning(int A);
  // For slot A, then B: reset the transformation, update the curve and its
  // turning functions.
  void ActualizarTurning();

  // The window's curves at creation: path mode, in each slot the open
  // triangle (0, 0), (10, 0), (0, 10) with parameters 0, 1, 2, both scale
  // expressions "20.0" (the scales stay 1.0 until the window's edits apply
  // the expressions), turning functions and errors computed.
  void CurvasPorDefecto();
  static TCurva2D CurvaPorDefecto();

  // Dimensions the error vectors, the tables (when a curve changed) and the
  // current errors.
  void RecalcularErrores();
  // The same with the tables always recomputed.
  void RecalcularErroresCompleto();
  void RecalcularErroresActuales() { GestorGlobal().CalcularErroresActuales(); }

  // Start vertices of A and B (wrapped into each curve), both angles 0; in
  // the turning view the arc offsets go to 0 and A's angle takes the mean
  // difference of the pairing, in the optimal view B's angle takes the
  // pairing's optimal rotation (degrees in [0, 360]).
  void SetVerticesInicio(int IA, int IB, int Vista);
  // A double click on alignment (I, J): the start vertices, then the
  // current errors only.
  void SeleccionarAlineacion(int I, int J, int Vista);
  // The transformed table's radio on vertex K: start vertex K, arc offset 0.
  void SeleccionarVerticeInicio(int A, int K);

  // A slot transformation changed (angle in degrees, origin, scale).
  void SetAngulo(int A, Real Grados);
  void SetOrigen(int A, TVector Origen);
  void SetEscala(int A, Real Escala);
  void SetArrastreTurning(int A, int VerticeInicio, Real DesplazamientoArco);
  void SetCerrada(int A, bool Cerrada);
  // Vertex K (0-based) of slot A's own curve; its closing copy follows
  // vertex 0.
  void SetVertice(int A, int K, TVector P);
  void SetModo(std::uint8_t Modo);
  // A file chosen for slot A (read, then reset; a reader's error or a point
  // count out of range propagates, the slot keeps its curve), or none
  // chosen when Fichero is empty. Either way the slot is recomputed from
  // its curve and so are the errors.
  void AbrirCurva(int A, const std::string& Fichero);
  // The end of a transfer into slot A: Curva (when not null) replaces the
  // slot's curve, then reset and recomputation.
  void FinRecepcion(int A, const TCurva2D* Curva);

  // The label: the view name, ": ", the view's error with 15 decimals and,
  // in views 3 and 4, a blank, the rotation in degrees with 15 decimals and
  // "°".
  static std::string TextoErrorActual(int Vista);

  // How many times the tables were computed (for tests of the cache).
  int GetCalculosTablas() const { return CalculosTablas; }
  // Forgets the tables, so the next recomputation builds them.
  void InvalidarTablas() { Valida = false; }

private:
  struct THuellaCurva {
    std::vector<double> X;
    std::vector<double> Y;
    int NumeroPuntos = 0;
    bool Cerrada = false;
    std::uint8_t ConCierre = 0;
  };
  bool TablasAlDia() const;
  void RecordarTablas();
  void CalcularTablas();
  void RecalcularSlot(int A);

  THuellaCurva Huella[NumeroSlotsComparacion];
  unsigned GeneracionTurning = 0;
  bool Valida = false;
  int CalculosTablas = 0;
};

#pragma once
// State of the curve comparison beyond the two slots: the comparison mode,
// start vertices and angles, the errors of the current vertex pairing, the
// tables over every pairing with their best pairings, the mappings of curve
// B onto curve A and the text exports. No Qt.
#include <cstdint>
#include <string>
#include <vector>

#include "UnGuardarFichero.h"
#include "UnTCurva2D.h"
#include "UnTGestorCurvas.h"
#include "UnTransformacionAfin.h"
#include "UnTurning.h"
#include "UnTipos.h"

// The comparison views, which are also the tab indices of the window.
enum TVistaComparacion : int {
  vistaAbsoluto,
  vistaRelCentroide,
  vistaRelRotacionLocal,
  vistaRelRotacionOptima,
  vistaTurning
};
inline constexpr int NumeroVistasComparacion = 5;
// The four point-wise views have error vectors and a matrix each.
inline constexpr int NumeroVistasVertices = 4;

inline constexpr std::uint8_t ModoTrayectoria = 0;
inline constexpr std::uint8_t ModoFuncion = 1;

// The alignment matrices. The first five have nA' x nB' entries (alignment
// counts), the last three lenA x lenB (point counts); all are indexed
// i * (row length) + j with i A's start vertex and j B's.
enum TMatrizComparacion : int {
  matrizAbsoluto,
  matrizCentroide,
  matrizLocal,
  matrizOptimo,
  matrizRotacionOptima,  // radians
  matrizTurning,         // sqrt(D - m^2), 0 when not positive
  matrizDiferenciaMedia,  // m
  matrizIntegralTurning   // D
};
inline constexpr int NumeroMatricesComparacion = 8;

struct TParVertices {
  int A = 0;
  int B = 0;
  bool operator==(const TParVertices&) const = default;
};

// Error vectors of the four point-wise measures for one pairing.
struct TVectoresError {
  std::vector<Real> X[NumeroVistasVertices];
  std::vector<Real> Y[NumeroVistasVertices];
  Real RotacionOptima = 0;
  void Dimensionar(std::size_t N);
};

class TGestorGlobal {
public:
  TGestorGlobal();

  void SetModo(std::uint8_t Valor) { Modo = Valor; }
  std::uint8_t GetModo() const { return Modo; }
  void SetAngulo(int A, Real Grados) { Angulo[A] = Grados; }
  Real GetAngulo(int A) const { return Angulo[A]; }
  // The stored start vertex; GetVerticeInicio is the one in use.
  void SetVerticeInicioSlot(int A, int Valor) { VerticeInicio[A] = Valor; }
  int GetVerticeInicioSlot(int A) const { return VerticeInicio[A]; }
  void SetNombre(int A, const std::string& Valor) { Nombre[A] = Valor; }
  const std::string& GetNombre(int A) const { return Nombre[A]; }
  void SetMejor(int V, int Valor) { Mejor[V] = Valor; }
  int GetMejor(int V) const { return Mejor[V]; }
  void SetMejorTurning(TParVertices Valor) { MejorTurning = Valor; }
  TParVertices GetMejorTurning() const { return MejorTurning; }
  Real GetRotacion(int V) const { return Rotacion[V]; }
  Real GetError(int V) const { return Error[V]; }
  // The current error vectors of view V (0..3).
  const std::vector<Real>& GetVectorX(int V) const { return Vectores.X[V]; }
  const std::vector<Real>& GetVectorY(int V) const { return Vectores.Y[V]; }

  void SetValorMatriz(int Matriz, int I, int J, Real Valor);
  Real GetValorMatriz(int Matriz, int I, int J) const;
  const std::vector<Real>& GetMatriz(int Matriz) const { return Matrices[Matriz]; }
  // Row length of a matrix: nB' for the first five, B's point count for
  // the turning ones.
  int GetLongitudFila(int Matriz) const;

  bool EsCerrada(int A) const;
  // The point count of a closed curve, 1 for an open one.
  int GetNumeroAlineaciones(int A) const;
  // The slot's start vertex when its curve is closed, 0 when open.
  int GetVerticeInicio(int A) const;

  // Reads File into slot A (trajectory reader in path mode, function reader
  // in function mode) and names the slot after it. A file that cannot be
  // read raises the reader's error; one of a point count the slot does not
  // take raises EErrorFicheroCurva with TextoCurvaFueraDeRango. Either way
  // the slot keeps its curve and name.
  void CargarCurva(int A, const std::string& Fichero);
  // Start vertex 0, angle 0, scale 1.0, origin (0, 0).
  void ReiniciarCurva(int A);

  void DimensionarVectores();
  void DimensionarMatrices();
  // The four measures for the pairs (IA + k, IB + k), k below the smaller
  // point count, into Salida (already sized); the optimal one's rotation
  // into Salida.RotacionOptima.
  static void CalcularVectores(const TCurva2D& CurvaA, int IA, const TCurva2D& CurvaB, int IB,
                               TVectoresError& Salida);
  // The current pairing on the transformed curves; view 4 from the current
  // turning functions when both curves are closed.
  void CalcularErroresActuales();
  // Every alignment on the untransformed curves, and the best pairings.
  void CalcularTablasErrores();

  // The interval records of the last current turning integral, copied when
  // it was computed (the process-wide list is shared with other
  // computations); HayIntervalos is false when none has been computed.
  const std::vector<TIntervaloTurning>& GetIntervalos() const { return Intervalos; }
  bool HayIntervalos() const { return ConIntervalos; }

  // Mappings of B's untransformed curve onto A (world to world).
  TTransformacionAfin TransformacionCentroide() const;
  // Matches A's vertex I - 1 with B's vertex J - 1.
  TTransformacionAfin TransformacionLocal(int I, int J) const;
  TTransformacionAfin TransformacionOptima(int IA, int IB) const;

  // Exports: one record a line, blank-separated, shortest reals, CR LF,
  // saved atomically.
  static TResultadoGuardado GuardarCurva(const std::string& Fichero, const TCurva2D& Curva, int Inicio);
  TResultadoGuardado GuardarTurning(const std::string& Fichero, int A) const;
  // The slot's curve of the view (for view 2 one file per vertex pair,
  // named Fichero less its extension + " e" + (k + 1) + the extension).
  TResultadoGuardado GuardarCurvaVista(const std::string& Fichero, int A, int Vista) const;
  TResultadoGuardado GuardarErroresActuales(const std::string& Fichero, int Vista) const;
  TResultadoGuardado GuardarTablaErrores(const std::string& Fichero, int Vista) const;

  // The texts the exports write.
  static std::string TextoCurva(const TCurva2D& Curva, int Inicio);
  std::string TextoTurning(int A) const;
  std::string TextoErroresActuales(int Vista) const;
  std::string TextoTablaErrores(int Vista) const;

private:
  std::uint8_t Modo = ModoTrayectoria;
  Real Angulo[NumeroSlotsComparacion];
  int VerticeInicio[NumeroSlotsComparacion];
  std::string Nombre[NumeroSlotsComparacion];
  int Mejor[NumeroVistasComparacion];
  TParVertices MejorTurning;
  Real Rotacion[NumeroVistasComparacion];
  Real Error[NumeroVistasComparacion];
  TVectoresError Vectores;
  // Buffer of the table pass.
  TVectoresError VectoresTabla;
  std::vector<Real> Matrices[NumeroMatricesComparacion];
  int FilaAlineaciones = 0;
  int FilaTurning = 0;
  std::vector<TIntervaloTurning> Intervalos;
  bool ConIntervalos = false;
};

TGestorGlobal& GestorGlobal();

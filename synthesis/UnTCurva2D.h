#pragma once
// The plane polyline of the synthesis and of the curve comparison: target
// curves read from files and the curves a mechanism traces while it is
// evaluated. Each point carries a parameter (for a target, the input angle at
// which the mechanism should pass through it). No Qt.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "UnTVector.h"
#include "UnTipos.h"

// A curve file that cannot be taken: a negative point count, a missing point
// key (named in the message), a file that exists but cannot be read. Errors
// of the expressions are the parser's own and pass through unchanged.
class EErrorFicheroCurva : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class TCurva2D {
public:
  // Storage modes of the arrays.
  static constexpr std::uint8_t SinCierre = 0;  // n entries
  static constexpr std::uint8_t ConCopiaCierre = 1;  // n + 1, the last a copy of the first

  bool Cerrada = false;
  Real Desplazamiento = 0;
  Real Escala = 0;
  int NumeroPuntos = 0;
  Real Perimetro = 0;
  TVector Centroide{};
  std::uint8_t ConCierre = SinCierre;
  TVector Minimo{};
  TVector Maximo{};
  std::vector<double> X;
  std::vector<double> Y;
  std::vector<double> Parametros;

  // Sets n and Cerrada, then Redimensionar.
  void SetPuntos(int N, bool CerradaNueva);
  // The three arrays get n entries (ConCierre 0) or n + 1 (ConCierre 1);
  // values already there are kept, new ones are 0.
  void Redimensionar();
  void SetCerrada(bool C);
  void SetNumeroPuntos(int N);

  void SetPunto(int I, TVector V) {
    X[I] = static_cast<double>(V.X);
    Y[I] = static_cast<double>(V.Y);
  }
  TVector GetPunto(int I) const { return Vector(X[I], Y[I]); }
  Real IncrementoX(int I, int J) const { return Real(X[J]) - Real(X[I]); }
  Real IncrementoY(int I, int J) const { return Real(Y[J]) - Real(Y[I]); }
  TVector GetSegmento(int I, int J) const { return Vector(IncrementoX(I, J), IncrementoY(I, J)); }
  TVector GetPuntoRelativoCentroide(int I) const {
    return Vector(Real(X[I]) - Centroide.X, Real(Y[I]) - Centroide.Y);
  }
  // ConCierre 0: (k + n) mod n; ConCierre 1: k itself when k = n, else
  // (k + n) mod n. Any other mode, and n = 0, give 0.
  int IndiceCircular(int K) const {
    const int n = NumeroPuntos;
    if (n <= 0) return 0;
    switch (ConCierre) {
      case SinCierre: return ((K % n) + n) % n;
      case ConCopiaCierre: return K == n ? K : ((K % n) + n) % n;
      default: return 0;
    }
  }

  // Length of the polyline: n segments when closed, n - 1 when open.
  void CalcularPerimetro();
  // Mean of the n points (a closing copy is not counted); (0, 0) for none.
  void CalcularCentroide();
  // Bounds of every stored entry.
  void CalcularLimites();
  void Actualizar();

  TVector GetMinimo() const { return Minimo; }
  TVector GetMaximo() const { return Maximo; }
};

// Path target: INI form (section "DatosSíntesis", keys "PS"i of t x y in
// "Coordenadas") or plain lines of x y. On failure Curva is left as it was
// and EErrorFicheroCurva or the parser's error is raised.
void LeerFicheroTrayectoria(const std::string& Fichero, TCurva2D& Curva);
// Function target: "PS"i of t f, kept in degrees, with a closing entry one
// turn on. On failure Curva is left as it was.
void LeerFicheroFuncion(const std::string& Fichero, TCurva2D& Curva);

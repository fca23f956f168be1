#pragma once
// Instant centres of the links. Each link holds its own absolute centre
// (TEslabon::CalcularCIR); this unit owns the table of relative centres of
// every pair of links, per position, which the graphic layers draw (centres,
// Kennedy lines), and the two passes that follow the kinematics of a position.
//
// The links taken into account come from a provider: every link, the links
// whose absolute centres are computed and the links whose relative centres
// are, each in the layers' order. Table indices are indices in the
// relative-centre list, and the table is sized by that list.
#include <cstdint>
#include <optional>
#include <vector>

#include "UnTVector.h"

class TEslabon;

// The relative instant centre of links I and J at one position.
struct TCIRRelativo {
  bool Valido = false;      // neither link is blocked and the centre is defined
  bool EnInfinito = false;  // the centre lies at infinity
  bool Calculable = false;  // both links have valid position and kinematics
  // World coordinates; for a centre at infinity a point of the line along
  // which its direction passes.
  TVector Posicion{};
  // Polar (distance, angle measured from the link's direction) from the
  // origin point of link I (J); at infinity distance 0 and the direction's angle.
  TVector LocalI{};
  TVector LocalJ{};
  bool InfinitoI = false;  // the absolute centre of link I is at infinity
  bool InfinitoJ = false;  // likewise for link J
};

// Triangular table over K links: row i (0 .. K-2) holds the K-1-i pairs
// (i, j), i < j, entry [i][j-i-1] being the pair (i, j); each pair holds one
// record per position. Nothing is allocated outside Dimensionar.
class TTablaCIRs {
 public:
  // K links and N positions (negative counts as 0); contents discarded.
  void Dimensionar(int K, int N);
  // No links, no positions, memory released.
  void Vaciar();

  int GetNumeroEslabones() const { return NumeroEslabones; }
  int GetNumeroPosiciones() const { return NumeroPosiciones; }
  // K(K-1)/2.
  int GetNumeroPares() const;

  // Bytes that Dimensionar (K, N) holds: the records, the per-position link
  // indices and the rows' own bookkeeping.
  static std::uint64_t BytesDimension(int K, int N);
  // Bytes the table holds now (its arrays' capacities).
  std::uint64_t GetBytesReservados() const;

  // The pair (I, J), I < J, at a position; nullptr outside the table
  // (including I >= J).
  TCIRRelativo* GetCIR(int I, int J, int Posicion);
  const TCIRRelativo* GetCIR(int I, int J, int Posicion) const;

  // The links the indices stood for when a position was last filled
  // (CalcularCIRsRelativos records them); K entries, nullptr where none.
  void SetEslabonIndice(int Indice, int Posicion, const TEslabon* Eslabon);
  const TEslabon* GetEslabonIndice(int Indice, int Posicion) const;
  // The index Eslabon stood at when the position was filled, -1 when it was
  // not in the table. Pista is tried first: a caller that keeps the last
  // answer finds the link again without a search.
  int IndiceEslabon(const TEslabon* Eslabon, int Posicion, int Pista = -1) const;
  // The record of the pair of links A and B at a position, with A's fields
  // as those of "I" (swapped when the pair was filled the other way round):
  // the layers may reorder the links after the table was filled. Nothing
  // when either link was not in the table at that position, or A is B.
  std::optional<TCIRRelativo> BuscarCIR(const TEslabon* A, const TEslabon* B, int Posicion) const;

 private:
  int NumeroEslabones = 0;
  int NumeroPosiciones = 0;
  std::vector<std::vector<std::vector<TCIRRelativo>>> Filas;
  // Per position, the link of each index: [Posicion * K + Indice].
  std::vector<const TEslabon*> EslabonesIndice;
};

// The program's table of relative centres, created on first use.
TTablaCIRs& CIRsRelativos();

// Links in order; no null entries. Not owned.
using TListaEslabonesCIR = std::vector<TEslabon*>;

// Where the link lists come from. The returned lists stay valid until the
// next call of the same getter.
class TProveedorEslabonesCIR {
 public:
  virtual ~TProveedorEslabonesCIR() = default;
  // Every link.
  virtual const TListaEslabonesCIR& GetEslabones() = 0;
  // The links whose absolute centre is computed.
  virtual const TListaEslabonesCIR& GetEslabonesCIRAbsoluto() = 0;
  // The links whose relative centres are computed; table indices refer to it.
  virtual const TListaEslabonesCIR& GetEslabonesCIRRelativo() = 0;
};

// Installs the provider (not owned; it must outlive its installation);
// nullptr reinstalls the default one, which answers the registered links
// after the frame link, in registration order, for all three lists.
void InstalarProveedorEslabonesCIR(TProveedorEslabonesCIR* Proveedor);
// The provider in use.
TProveedorEslabonesCIR& ProveedorEslabonesCIR();

// Sizes the table for the links of the relative-centre list and N positions;
// contents discarded. Called when the number of positions changes, when links
// are added and when a mechanism is reset.
void DimensionarCIRs(int N);
// Every link of the absolute-centre list, in order, computes its centre at the position.
void CalcularCIRsAbsolutos(int Posicion);
// Fills the table at the position from the links' absolute centres. A
// position outside the table, or a link beyond the table's size, is left alone.
void CalcularCIRsRelativos(int Posicion);
// Empties the table (at start and at exit or close).
void VaciarCIRs();

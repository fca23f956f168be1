#include "UnCIRs.h"

#include <algorithm>
#include <cstddef>

#include "UnCodigoEntidad.h"
#include "UnDimensionExacta.h"
#include "UnInterfacesEntidad.h"
#include "UnMatematicas.h"
#include "UnTEslabon.h"
#include "UnTListaEntidades.h"
#include "UnTArbolMecanismo.h"
#include "UnTPunto.h"

// --- Table
// ----------------------------------------------------------------------------------------

void TTablaCIRs::Dimensionar(int K, int N) {
  NumeroEslabones = std::max(K, 0);
  NumeroPosiciones = std::max(N, 0);
  AsignarExacto(EslabonesIndice,
                static_cast<std::size_t>(NumeroEslabones) *
                    static_cast<std::size_t>(NumeroPosiciones),
                static_cast<const TEslabon*>(nullptr));
  // Sized in place: a table sized again with the same shape (every cycle
  // generation) keeps its memory, and every record starts over; a table of
  // fewer positions gives the rest back.
  const auto Posiciones = static_cast<std::size_t>(NumeroPosiciones);
  Filas.resize(NumeroEslabones < 2 ? 0 : static_cast<std::size_t>(NumeroEslabones - 1));
  for (std::size_t i = 0; i < Filas.size(); ++i) {
    Filas[i].resize(Filas.size() - i);
    for (std::vector<TCIRRelativo>& Par : Filas[i]) AsignarExacto(Par, Posiciones, TCIRRelativo{});
  }
}

void TTablaCIRs::Vaciar() {
  NumeroEslabones = 0;
  NumeroPosiciones = 0;
  std::vector<std::vector<std::vector<TCIRRelativo>>>().swap(Filas);
  std::vector<const TEslabon*>().swap(EslabonesIndice);
}

std::uint64_t TTablaCIRs::BytesDimension(int K, int N) {
  const std::uint64_t k = static_cast<std::uint64_t>(std::max(K, 0));
  const std::uint64_t n = static_cast<std::uint64_t>(std::max(N, 0));
  const std::uint64_t Filas = k < 2 ? 0 : k - 1;
  const std::uint64_t Pares = k < 2 ? 0 : k * (k - 1) / 2;
  return Pares * n * sizeof(TCIRRelativo) + k * n * sizeof(const TEslabon*) +
         Filas * sizeof(std::vector<std::vector<TCIRRelativo>>) +
         Pares * sizeof(std::vector<TCIRRelativo>);
}

std::uint64_t TTablaCIRs::GetBytesReservados() const {
  std::uint64_t Bytes =
      EslabonesIndice.capacity() * sizeof(const TEslabon*) + Filas.capacity() * sizeof(Filas[0]);
  for (const auto& Fila : Filas) {
    Bytes += Fila.capacity() * sizeof(Fila[0]);
    for (const auto& Par : Fila) Bytes += Par.capacity() * sizeof(TCIRRelativo);
  }
  return Bytes;
}

int TTablaCIRs::GetNumeroPares() const {
  return NumeroEslabones * (NumeroEslabones - 1) / 2;
}

TCIRRelativo* TTablaCIRs::GetCIR(int I, int J, int Posicion) {
  if (I < 0 || I >= J || J >= NumeroEslabones || Posicion < 0 || Posicion >= NumeroPosiciones)
    return nullptr;
  return &Filas[static_cast<std::size_t>(I)][static_cast<std::size_t>(J - I - 1)]
               [static_cast<std::size_t>(Posicion)];
}

const TCIRRelativo* TTablaCIRs::GetCIR(int I, int J, int Posicion) const {
  return const_cast<TTablaCIRs*>(this)->GetCIR(I, J, Posicion);
}

void TTablaCIRs::SetEslabonIndice(int Indice, int Posicion, const TEslabon* Eslabon) {
  if (Indice < 0 || Indice >= NumeroEslabones || Posicion < 0 || Posicion >= NumeroPosiciones)
    return;
  EslabonesIndice[static_cast<std::size_t>(Posicion) * static_cast<std::size_t>(NumeroEslabones) +
                  static_cast<std::size_t>(Indice)] = Eslabon;
}

const TEslabon* TTablaCIRs::GetEslabonIndice(int Indice, int Posicion) const {
  if (Indice < 0 || Indice >= NumeroEslabones || Posicion < 0 || Posicion >= NumeroPosiciones)
    return nullptr;
  return EslabonesIndice[static_cast<std::size_t>(Posicion) *
                             static_cast<std::size_t>(NumeroEslabones) +
                         static_cast<std::size_t>(Indice)];
}

int TTablaCIRs::IndiceEslabon(const TEslabon* Eslabon, int Posicion, int Pista) const {
  if (!Eslabon) return -1;
  if (GetEslabonIndice(Pista, Posicion) == Eslabon) return Pista;
  for (int k = 0; k < NumeroEslabones; ++k)
    if (GetEslabonIndice(k, Posicion) == Eslabon) return k;
  return -1;
}

std::optional<TCIRRelativo> TTablaCIRs::BuscarCIR(const TEslabon* A, const TEslabon* B,
                                                 int Posicion) const {
  if (!A || !B || A == B) return std::nullopt;
  const int I = IndiceEslabon(A, Posicion);
  const int J = IndiceEslabon(B, Posicion);
  if (I < 0 || J < 0) return std::nullopt;
  const TCIRRelativo* C = GetCIR(std::min(I, J), std::max(I, J), Posicion);
  if (!C) return std::nullopt;
  TCIRRelativo R = *C;
  if (I > J) {
    std::swap(R.LocalI, R.LocalJ);
    std::swap(R.InfinitoI, R.InfinitoJ);
  }
  return R;
}

TTablaCIRs& CIRsRelativos() {
  static TTablaCIRs Tabla;
  return Tabla;
}

// --- Link lists
// -----------------------------------------------------------------------------------

namespace {

// Until the graphic layers list the links, the registered links after the
// frame link (index 0), in registration order, for every list: bars and
// moving sliders; a fixed slider turns with the link that carries its point
// and has no centre of its own, but for the one of a moving fourth-inversion
// dyad, which the moving-link layers list. Each call refills its own member
// list, whose capacity is kept: no allocation once the registry stops growing.
bool EsDeslizaderaFijaSinCentro(const TEslabon& Eslabon) {
  TNodoArbol* N = Eslabon.GetNodo();
  if (!N || N->GetCodigo() != codigoDeslizaderaFija) return false;
  const TNodoArbol* Grupo = NodoRaiz(N);
  return !Grupo || Grupo->GetCodigo() != codigoDiadaInversion4Movil;
}

class TProveedorRegistro final : public TProveedorEslabonesCIR {
 public:
  const TListaEslabonesCIR& GetEslabones() override { return Llenar(Todos); }
  const TListaEslabonesCIR& GetEslabonesCIRAbsoluto() override { return Llenar(Absolutos); }
  const TListaEslabonesCIR& GetEslabonesCIRRelativo() override { return Llenar(Relativos); }

 private:
  static const TListaEslabonesCIR& Llenar(TListaEslabonesCIR& Lista) {
    Lista.clear();
    const TListaEntidad& Registrados = ListaEntidades().Eslabones();
    for (std::size_t i = 1; i < Registrados.size(); ++i)
      if (auto* Eslabon = Como<TEslabon>(Registrados[i]);
          Eslabon && !EsDeslizaderaFijaSinCentro(*Eslabon))
        Lista.push_back(Eslabon);
    return Lista;
  }

  TListaEslabonesCIR Todos;
  TListaEslabonesCIR Absolutos;
  TListaEslabonesCIR Relativos;
};

TProveedorRegistro& ProveedorPorDefecto() {
  static TProveedorRegistro Proveedor;
  return Proveedor;
}

TProveedorEslabonesCIR*& ProveedorInstalado() {
  static TProveedorEslabonesCIR* Proveedor = nullptr;
  return Proveedor;
}

}  // namespace

void InstalarProveedorEslabonesCIR(TProveedorEslabonesCIR* Proveedor) {
  ProveedorInstalado() = Proveedor;
}

TProveedorEslabonesCIR& ProveedorEslabonesCIR() {
  TProveedorEslabonesCIR* Proveedor = ProveedorInstalado();
  return Proveedor ? *Proveedor : ProveedorPorDefecto();
}

// --- Passes
// ---------------------------------------------------------------------------------------

void DimensionarCIRs(int N) {
  const auto K = static_cast<int>(ProveedorEslabonesCIR().GetEslabonesCIRRelativo().size());
  CIRsRelativos().Dimensionar(K, N);
}

void CalcularCIRsAbsolutos(int Posicion) {
  for (TEslabon* Eslabon : ProveedorEslabonesCIR().GetEslabonesCIRAbsoluto())
    Eslabon->CalcularCIR(Posicion);
}

namespace {

// What the relative centres need of one link at the position.
struct TDatosEslabonCIR {
  TVector Origen{};       // its origin point
  bool Resuelto = false;  // valid position and kinematics
  bool Libre = false;     // not blocked
  bool Infinito = false;  // its absolute centre is at infinity
  bool Deslizadera = false;
  // When solved: angle, angular velocity and, at infinity, the origin
  // point's velocity, else the absolute centre.
  Real Angulo = 0;
  Real W = 0;
  TVector Velocidad{};
  TVector CIR{};
};

// Filled in place: a record built on the stack and copied would be read back
// in 16-byte moves from the 10-byte stores of its extended reals, which the
// processor cannot forward.
void DatosEslabon(const TEslabon& Eslabon, int Posicion, TDatosEslabonCIR& D) {
  D = TDatosEslabonCIR{};
  const TPunto* Origen = Eslabon.GetPuntoOrigen();
  if (Origen) D.Origen = Origen->GetPosicion(Posicion);
  D.Resuelto = Eslabon.GetPosicionValida(Posicion) && Eslabon.GetCinematicaValida(Posicion);
  D.Libre = !Eslabon.GetBloqueada(Posicion);
  D.Infinito = Eslabon.GetCIREnInfinito(Posicion);
  D.Deslizadera = Eslabon.GetDeslizadera() != nullptr;
  if (D.Resuelto) {
    D.Angulo = Eslabon.GetAngulo(Posicion);
    D.W = Eslabon.GetVelocidadAngular(Posicion);
    if (D.Infinito) {
      if (Origen) D.Velocidad = Origen->GetVelocidad(Posicion);
    } else {
      D.CIR = Eslabon.GetCIR(Posicion);
    }
  }
}

// Polar form of P seen from the link's origin point, the angle measured from the link.
TVector Local(TVector P, const TDatosEslabonCIR& D) {
  const TVector R = VectorEntrePuntos(D.Origen, P);
  return VectorPolar(ModuloVector(R), AnguloVector(R) - D.Angulo);
}

void CalcularPar(TCIRRelativo& C, const TDatosEslabonCIR& I, const TDatosEslabonCIR& J) {
  C.Valido = I.Libre && J.Libre;
  C.EnInfinito = I.Infinito && J.Infinito;
  C.Calculable = I.Resuelto && J.Resuelto;
  C.InfinitoI = I.Infinito;
  C.InfinitoJ = J.Infinito;
  if (!C.Calculable || !C.Valido || C.EnInfinito) return;

  if (I.Infinito != J.Infinito) {
    // One link translates: the point of the rotating one that moves with the
    // translating link's velocity V, Pf + (V.y, -V.x) / wf.
    const TDatosEslabonCIR& Traslacion = I.Infinito ? I : J;
    const TDatosEslabonCIR& Giro = I.Infinito ? J : I;
    const TVector V = Traslacion.Velocidad;
    C.Posicion = SumarVectores(Giro.CIR, MultiplicarVector(Vector(V.Y, -V.X), 1 / Giro.W));
  } else if (Iguales(I.W, J.W)) {
    // Same angular velocity: a relative translation, defined only along a slider.
    const TDatosEslabonCIR* Deslizadera = I.Deslizadera ? &I : (J.Deslizadera ? &J : nullptr);
    if (!Deslizadera) {
      C.Valido = false;
      return;
    }
    C.EnInfinito = true;
    C.Posicion = Deslizadera->Origen;
    C.LocalI = VectorPolar(0, Deslizadera->Angulo + Pi / 2);
    C.LocalJ = C.LocalI;
    return;
  } else {
    // The point where both velocity fields agree.
    C.Posicion = MultiplicarVector(
        VectorEntrePuntos(MultiplicarVector(I.CIR, I.W), MultiplicarVector(J.CIR, J.W)),
        1 / (J.W - I.W));
    C.InfinitoI = false;
    C.InfinitoJ = false;
  }
  C.LocalI = Local(C.Posicion, I);
  C.LocalJ = Local(C.Posicion, J);
}

// The per-link data of the last pass; its capacity is kept between positions.
std::vector<TDatosEslabonCIR>& DatosPase() {
  static std::vector<TDatosEslabonCIR> Datos;
  return Datos;
}

}  // namespace

void CalcularCIRsRelativos(int Posicion) {
  TTablaCIRs& Tabla = CIRsRelativos();
  if (Posicion < 0 || Posicion >= Tabla.GetNumeroPosiciones()) return;
  const TListaEslabonesCIR& Eslabones = ProveedorEslabonesCIR().GetEslabonesCIRRelativo();
  const int K = std::min(static_cast<int>(Eslabones.size()), Tabla.GetNumeroEslabones());
  std::vector<TDatosEslabonCIR>& Datos = DatosPase();
  Datos.resize(static_cast<std::size_t>(std::max(K, 0)));
  for (int i = 0; i < K; ++i) {
    DatosEslabon(*Eslabones[static_cast<std::size_t>(i)], Posicion,
                 Datos[static_cast<std::size_t>(i)]);
    Tabla.SetEslabonIndice(i, Posicion, Eslabones[static_cast<std::size_t>(i)]);
  }
  for (int i = 0; i < K; ++i)
    for (int j = i + 1; j < K; ++j)
      CalcularPar(*Tabla.GetCIR(i, j, Posicion), Datos[static_cast<std::size_t>(i)],
                  Datos[static_cast<std::size_t>(j)]);
}

void VaciarCIRs() {
  CIRsRelativos().Vaciar();
}

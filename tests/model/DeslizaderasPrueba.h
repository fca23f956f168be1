#pragma once
// A slider on its guide line, built by the tree factories in the shape the
// slider groups give it, under a recording test group:
//   R (20): B (13) -> X (5, a stand-in eccentricity, null unless switched on);
//           B' (14) -> S (8, the slider) -> L (7, the line) -> P (11).
// B' is a plain end point here. The registry has the frame link first, so
// the slider is "Deslizadera 2" and the line "R1".
#include <memory>
#include <vector>

#include "EntidadesPrueba.h"
#include "MecanismosPrueba.h"
#include "UnTDeslizaderaFija.h"
#include "UnTDeslizaderaMovilAng.h"
#include "UnTDeslizaderaMovilLin.h"
#include "UnTRecta.h"
#include "UnTSegmento.h"

// Stands in for the eccentricity of the slider groups: a segment from B to
// B' that may be null (length 0), with no phase.
class TExcentricidadSimple : public TSegmento {
 public:
  using TSegmento::TSegmento;
  bool Nula = true;
  bool GetNula() const override { return Nula; }
  void SetNula(bool Valor) override { Nula = Valor; }
  Real GetLongitud() const override { return Nula ? 0 : Longitud; }
  int GetTipoEntidad() const override { return 1; }
  std::string GetNombreTipo() const override { return "Excentricidad"; }
  void ResolverEquilibrio(int) override {}
};

struct TDeslizaderaEnRecta {
  std::unique_ptr<TMontaje> Propio;
  TMontaje& M;
  TGrupoPrueba* Grupo = nullptr;
  TPuntoExtremo* B = nullptr;
  TExcentricidadSimple* X = nullptr;
  TPuntoExtremo* BPrima = nullptr;
  TDeslizaderaMovilLin* S = nullptr;
  TRecta* L = nullptr;
  TPuntoFijo* P = nullptr;

  // In its own model, or in one that outlives it.
  explicit TDeslizaderaEnRecta(TMontaje* Externo = nullptr)
      : Propio(Externo ? nullptr : std::make_unique<TMontaje>()), M(Externo ? *Externo : *Propio) {
    TNodoArbol* R = M.Arbol.Agregar(nullptr, codigoMecBielaManivela);
    Grupo = Crear<TGrupoPrueba>(R);
    B = TMontaje::De<TPuntoExtremo>(CrearPuntoExtremo(R));
    X = Crear<TExcentricidadSimple>(M.Arbol.Agregar(B->GetNodo(), codigoExcentricidad));
    BPrima = Crear<TPuntoExtremo>(M.Arbol.Agregar(R, codigoPuntoExtremoExcentricidad));
    TNodoArbol* NS = CrearDeslizaderaMovil(BPrima->GetNodo(), false);
    S = TMontaje::De<TDeslizaderaMovilLin>(NS);
    TNodoArbol* NL = CrearRecta(NS);
    L = TMontaje::De<TRecta>(NL);
    P = TMontaje::De<TPuntoFijo>(CrearPuntoFijo(NL));
    for (TEntidad* E : Entidades()) E->ReiniciarPosicion(0, false);
    P->ReiniciarPosicion(0, true);
    L->ReiniciarPosicion(0, true);
  }

  std::vector<TEntidad*> Entidades() const {
    return {Grupo, B, X, BPrima, S};
  }

  template <typename T>
  T* Crear(TNodoArbol* N) {
    T* E = M.Contenedor.Crear<T>(0, N);
    E->SetNumeroPosiciones(1);
    N->SetDatos(E);
    return E;
  }
};

// A fixed slider in the shape of the fourth-inversion groups, under a test
// group that writes its motion by hand. On a sliding support (Apoyado):
//   R (23): AD (10) -> DF (9) -> reference (4) to G; C (13) -> G (3); D (13).
// On the end Q of a turning link L (a bar from the pin support O):
//   R (34): O (12) -> L (3); Q (13) -> DF (9) -> reference (4) to G;
//           C (13) -> G (3); D (13).
// The guide bar G runs from C to D; the group gives it the slider's direction.
struct TDeslizaderaFijaEnGrupo {
  TMontaje M;
  TGrupoPrueba* Grupo = nullptr;
  TPunto* Punto = nullptr;  // the block's point: AD or Q
  TApoyo* O = nullptr;
  TBarra* L = nullptr;
  TDeslizaderaFija* DF = nullptr;
  TPuntoExtremo* C = nullptr;
  TBarra* G = nullptr;
  TPuntoExtremo* D = nullptr;

  explicit TDeslizaderaFijaEnGrupo(bool Apoyado) {
    TNodoArbol* R =
        M.Arbol.Agregar(nullptr, Apoyado ? codigoMecInversion4 : codigoDiadaInversion4Movil);
    Grupo = M.Contenedor.Crear<TGrupoPrueba>(0, R);
    R->SetDatos(Grupo);
    if (Apoyado) {
      Punto = TMontaje::De<TPunto>(CrearApoyoDeslizante(R));
    } else {
      O = TMontaje::De<TApoyo>(CrearApoyo(R));
      L = TMontaje::De<TBarra>(CrearBarra(O->GetNodo()));
      Punto = TMontaje::De<TPunto>(CrearPuntoExtremo(R));
    }
    TNodoArbol* NDF = CrearDeslizaderaFija(Punto->GetNodo());
    DF = TMontaje::De<TDeslizaderaFija>(NDF);
    C = TMontaje::De<TPuntoExtremo>(CrearPuntoExtremo(R));
    G = TMontaje::De<TBarra>(CrearBarra(C->GetNodo()));
    D = TMontaje::De<TPuntoExtremo>(CrearPuntoExtremo(R));
    CrearReferencia(codigoReferenciaEslabon, G->GetNodo(), NDF);
  }

  // Every entity holds N positions; every status of position i unsolved.
  void Posiciones(int N) {
    M.SetNumeroPosiciones(N);
    for (int i = 0; i < N; ++i) ReiniciarEstadosPosicion(i, M.Arbol);
  }
};

// An angular slider in the shape of the slider-guide groups, under a test
// group that solves it with the RPR operation (or by hand):
//   R (21): A (13) -> X (5, null); B' (14) -> S (8, angular) -> reference (4)
//           to G; O (12) -> G (3); D (13).
// So the pin is A, and the guide bar G turns about O.
struct TDeslizaderaEnBarra {
  TMontaje M;
  TGrupoPrueba* Grupo = nullptr;
  TPuntoExtremo* A = nullptr;
  TExcentricidadSimple* X = nullptr;
  TPuntoExtremo* BPrima = nullptr;
  TDeslizaderaMovilAng* S = nullptr;
  TApoyo* O = nullptr;
  TBarra* G = nullptr;
  TPuntoExtremo* D = nullptr;

  TDeslizaderaEnBarra() {
    TNodoArbol* R = M.Arbol.Agregar(nullptr, codigoMecDeslizadera);
    Grupo = Crear<TGrupoPrueba>(R);
    A = TMontaje::De<TPuntoExtremo>(CrearPuntoExtremo(R));
    X = Crear<TExcentricidadSimple>(M.Arbol.Agregar(A->GetNodo(), codigoExcentricidad));
    BPrima = Crear<TPuntoExtremo>(M.Arbol.Agregar(R, codigoPuntoExtremoExcentricidad));
    TNodoArbol* NS = CrearDeslizaderaMovil(BPrima->GetNodo(), true);
    S = TMontaje::De<TDeslizaderaMovilAng>(NS);
    O = TMontaje::De<TApoyo>(CrearApoyo(R));
    G = TMontaje::De<TBarra>(CrearBarra(O->GetNodo()));
    D = TMontaje::De<TPuntoExtremo>(CrearPuntoExtremo(R));
    CrearReferencia(codigoReferenciaEslabon, G->GetNodo(), NS);
    M.SetNumeroPosiciones(1);
    ReiniciarEstadosPosicion(0, M.Arbol);
  }

  template <typename T>
  T* Crear(TNodoArbol* N) {
    T* E = M.Contenedor.Crear<T>(0, N);
    E->SetNumeroPosiciones(1);
    N->SetDatos(E);
    return E;
  }
};

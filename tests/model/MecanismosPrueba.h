#pragma once
// The test mechanisms, built by the tree factories exactly as the program
// builds them (factory, default geometry, centres of gravity), and the solve
// of one position. Without test-framework includes, so the model benchmark
// builds the same trees.
//
// Four-bar: root 19 with (1) pin support -> bar (crank); (2) end point -> bar
// (coupler); (3) end point -> bar (rocker); (4) pin support.
// Fixed dyad: root 25 with (1) point reference A -> bar; (2) end point -> bar;
// (3) pin support; a back-reference (39) under A.
// Moving dyad: root 31 with (1) point reference A -> bar; (2) end point ->
// bar; (3) point reference B; back-references (45) under A and B.
// Spring or damper dyad: root 35..38 with (1) point reference A -> the
// element; (2) fixed kinds: fixed point; moving kinds: point reference B.
// Slider-crank: root 20 with (1) pin support -> bar (crank); (2) end point
// -> bar (coupler); (3) end point B -> eccentricity; (4) eccentric end B' ->
// linear slider -> guide line -> fixed point P.
// The frame link is link 0, so the crank is "Barra 2". Every link's centre of
// gravity is its origin point.
#include <initializer_list>
#include <vector>

#include "UnArbol.h"
#include "UnCodigoEntidad.h"
#include "UnContenedorEntidades.h"
#include "UnNombres.h"
#include "UnTApoyo.h"
#include "UnTArbolMecanismo.h"
#include "UnTBarra.h"
#include "UnTDiada4BarrasFija.h"
#include "UnTDiada4BarrasMovil.h"
#include "UnTDiadaDinamica.h"
#include "UnTEntidadDinamica.h"
#include "UnTEntidadMotora.h"
#include "UnTListaEntidades.h"
#include "UnTExcentricidad.h"
#include "UnTMec4Barras.h"
#include "UnTMecBielaManivela.h"
#include "UnTPuntoExtremo.h"
#include "UnTPuntoExtremoExcentricidad.h"
#include "UnTPuntoFijo.h"
#include "UnTRecta.h"

struct TCuatroBarrasMontado {
  TMec4Barras* Mecanismo = nullptr;
  TApoyo* O2 = nullptr;
  TBarra* Manivela = nullptr;
  TPuntoExtremo* A = nullptr;
  TBarra* Acoplador = nullptr;
  TPuntoExtremo* B = nullptr;
  TBarra* Balancin = nullptr;
  TApoyo* O4 = nullptr;
};

struct TBielaManivelaMontado {
  TMecBielaManivela* Mecanismo = nullptr;
  TApoyo* O2 = nullptr;
  TBarra* Manivela = nullptr;
  TPuntoExtremo* A = nullptr;
  TBarra* Acoplador = nullptr;
  TPuntoExtremo* B = nullptr;
  TExcentricidad* Excentricidad = nullptr;
  TPuntoExtremoExcentricidad* B1 = nullptr;  // B'
  TEslabon* Corredera = nullptr;             // the slider as a link
  InterfazDeslizadera* Deslizadera = nullptr;
  TRecta* Recta = nullptr;
  TPuntoFijo* P = nullptr;
};

struct TDiadaMontada {
  TDiada4BarrasMovil* Diada = nullptr;  // a TDiada4BarrasFija for fixed dyads
  TBarra* Eslabon0 = nullptr;           // from attachment A to the joint
  TPuntoExtremo* C = nullptr;           // the joint
  TBarra* Eslabon1 = nullptr;           // reversed: from point 1 to the joint
  TApoyo* Pivote = nullptr;             // fixed dyads only
};

struct TDiadaElementoMontada {
  TDiadaDinamica* Diada = nullptr;
  TEntidadDinamica* Elemento = nullptr;  // the spring or damper
  TPuntoFijo* Fijo = nullptr;            // fixed kinds only
};

// A closed, empty model with its frame link; closed again at the end.
class TMontaje {
 public:
  TContenedorEntidades Contenedor;
  TArbolMecanismo Arbol;
  // The registry's links: the frame link first.
  const TListaEntidad& Eslabones = ListaEntidades().Eslabones();

  TMontaje() {
    Contenedor.AsociarArbol(Arbol);
    ReiniciarContadores();
    ReiniciarBusquedaCompatible();
    EntidadMotora() = TEntidadMotora{};
    CrearEslabonFijo(Contenedor);
  }
  ~TMontaje() {
    CerrarMecanismoArbol(Arbol);
    EntidadMotora() = TEntidadMotora{};
  }
  TMontaje(const TMontaje&) = delete;
  TMontaje& operator=(const TMontaje&) = delete;

  // The default four-bar (pivots (0, 0) and (8, 0); 3, 7, 5), the current
  // mechanism, its crank the motor.
  TCuatroBarrasMontado CrearCuatroBarras() {
    TCuatroBarrasMontado M;
    TNodoArbol* R = CrearMecanismoArbol(Arbol, codigoMec4Barras);
    M.Mecanismo = static_cast<TMec4Barras*>(R->GetDatos());
    M.O2 = De<TApoyo>(R->GetHijo(0));
    M.Manivela = De<TBarra>(R->GetHijo(0)->GetPrimerHijo());
    M.A = De<TPuntoExtremo>(R->GetHijo(1));
    M.Acoplador = De<TBarra>(R->GetHijo(1)->GetPrimerHijo());
    M.B = De<TPuntoExtremo>(R->GetHijo(2));
    M.Balancin = De<TBarra>(R->GetHijo(2)->GetPrimerHijo());
    M.O4 = De<TApoyo>(R->GetHijo(3));
    M.Mecanismo->AsignarGeometriaPorDefecto();
    ActualizarCdgEslabones(Arbol);
    return M;
  }

  // A fixed four-bar dyad on A, with the default geometry.
  TDiadaMontada CrearDiadaFija(TPunto& A) {
    TDiadaMontada D = Diada(CrearDiadaArbol(codigoDiada4BarrasFija, Arbol, A.GetNodo(), nullptr));
    D.Pivote = De<TApoyo>(D.Diada->GetNodo()->GetHijo(2));
    return D;
  }

  // A moving four-bar dyad between A and B, with the default geometry.
  TDiadaMontada CrearDiadaMovil(TPunto& A, TPunto& B) {
    return Diada(CrearDiadaArbol(codigoDiada4BarrasMovil, Arbol, A.GetNodo(), B.GetNodo()));
  }

  // A spring or damper dyad (35..38) on A (and B for the moving kinds), with
  // the default geometry.
  TDiadaElementoMontada CrearDiadaElemento(int Codigo, TPunto& A, TPunto* B = nullptr) {
    TDiadaElementoMontada D;
    TNodoArbol* R = CrearDiadaArbol(Codigo, Arbol, A.GetNodo(), B ? B->GetNodo() : nullptr);
    D.Diada = static_cast<TDiadaDinamica*>(R->GetDatos());
    D.Elemento = De<TEntidadDinamica>(R->GetHijo(0)->GetPrimerHijo());
    D.Fijo = De<TPuntoFijo>(R->GetHijo(1));
    D.Diada->AsignarGeometriaPorDefecto();
    return D;
  }

  // Mass, moment of inertia and external moment of each link given.
  struct TCargaEslabon {
    TEslabon* Eslabon;
    Real Masa, Inercia, Momento;
  };
  static void CargarEslabones(std::initializer_list<TCargaEslabon> Cargas) {
    for (const TCargaEslabon& C : Cargas) {
      C.Eslabon->Masa = C.Masa;
      C.Eslabon->MomentoInercia = C.Inercia;
      C.Eslabon->MomentoExterno = C.Momento;
    }
  }
  // The loads of the loaded four-bar: its three bars, and A and B.
  static void CargarCuatroBarras(const TCuatroBarrasMontado& F) {
    CargarEslabones({{F.Manivela, 0.5, 0.2, 0}, {F.Acoplador, 2, 1.5, 3}, {F.Balancin, 1, 0.8, -2}});
    F.A->Masa = 0.3;
    F.A->FuerzaExterna = Vector(1, 2);
    F.B->Masa = 0.7;
    F.B->FuerzaExterna = Vector(5, -10);
  }

  // The benchmarks' mechanism: the four-bar with a fixed dyad on B (pivot
  // (14, 2), links 6 and 6), masses, moments of inertia, external moments and
  // point loads on every part.
  void CrearCuatroBarrasDiadaCargada(TCuatroBarrasMontado& F, TDiadaMontada& D) {
    F = CrearCuatroBarras();
    D = CrearDiadaFija(*F.B);
    D.Pivote->SetPosicion(0, Vector(14, 2));
    D.Eslabon0->SetLongitud(6);
    D.Eslabon1->SetLongitud(6);
    CargarCuatroBarras(F);
    CargarEslabones({{D.Eslabon0, 1.2, 0.4, 0}, {D.Eslabon1, 0.9, 0.6, 1}});
    D.C->Masa = 0.5;
    D.C->FuerzaExterna = Vector(0, -10);
  }

  // The default slider-crank (O (0, 0), crank 3, coupler 7, eccentricity 1,
  // P (1.5, 0), guide at 0), the current mechanism, its crank the motor.
  // With Excentrica the eccentricity is switched on (phase pi / 2) before the
  // centres of gravity are given, so the slider's is B'.
  TBielaManivelaMontado CrearBielaManivela(bool Excentrica = false) {
    TBielaManivelaMontado M;
    TNodoArbol* R = CrearMecanismoArbol(Arbol, codigoMecBielaManivela);
    M.Mecanismo = static_cast<TMecBielaManivela*>(R->GetDatos());
    M.O2 = De<TApoyo>(R->GetHijo(0));
    M.Manivela = De<TBarra>(R->GetHijo(0)->GetPrimerHijo());
    M.A = De<TPuntoExtremo>(R->GetHijo(1));
    M.Acoplador = De<TBarra>(R->GetHijo(1)->GetPrimerHijo());
    M.B = De<TPuntoExtremo>(R->GetHijo(2));
    M.Excentricidad = De<TExcentricidad>(R->GetHijo(2)->GetPrimerHijo());
    M.B1 = De<TPuntoExtremoExcentricidad>(R->GetHijo(3));
    TNodoArbol* NS = R->GetHijo(3)->GetPrimerHijo();
    M.Corredera = De<TEslabon>(NS);
    M.Deslizadera = M.Corredera->GetDeslizadera();
    M.Recta = De<TRecta>(NS->GetPrimerHijo());
    M.P = De<TPuntoFijo>(NS->GetPrimerHijo()->GetPrimerHijo());
    M.Mecanismo->AsignarGeometriaPorDefecto();
    M.Excentricidad->Nula = !Excentrica;
    ActualizarCdgEslabones(Arbol);
    return M;
  }

  // The benchmarks' and the power balance's slider-crank: masses, moments of
  // inertia, external moments and point loads on its parts; with Excentrica
  // the eccentricity on (length 1, phase pi / 2) and a load on B' too.
  TBielaManivelaMontado CrearBielaManivelaCargada(bool Excentrica) {
    TBielaManivelaMontado M = CrearBielaManivela(Excentrica);
    if (Excentrica) {
      M.B1->Masa = 0.4;
      M.B1->FuerzaExterna = Vector(-20, 3);
    }
    const Real Masas[3][3] = {{0.5, 0.2, 0}, {2, 1.5, 3}, {0.8, 0.1, 0.5}};
    TEslabon* Eslabones[3] = {M.Manivela, M.Acoplador, M.Corredera};
    for (int i = 0; i < 3; ++i) {
      Eslabones[i]->Masa = Masas[i][0];
      Eslabones[i]->MomentoInercia = Masas[i][1];
      Eslabones[i]->MomentoExterno = Masas[i][2];
    }
    M.A->Masa = 0.3;
    M.A->FuerzaExterna = Vector(1, 2);
    M.B->Masa = 0.7;
    M.B->FuerzaExterna = Vector(5, -10);
    return M;
  }

  // The four-bar carrying every dyad kind and a coupler point on its
  // coupler, beside the other five basic mechanisms: every entity kind the
  // mechanism file stores, each with its default geometry, built in the same
  // order each time. False when a factory refused a group.
  bool CrearTodasLasEntidades(TCuatroBarrasMontado& F) {
    F = CrearCuatroBarras();
    TNodoArbol* Nodos[] = {F.A->GetNodo(), F.B->GetNodo(), F.Manivela->GetNodo(),
                           F.Balancin->GetNodo()};
    struct TDiadaColgada {
      int Codigo;
      int A, B;  // 0 Punto A, 1 Punto B, 2 the crank, 3 the rocker; -1 none
    };
    const TDiadaColgada Diadas[] = {
        {codigoDiada4BarrasFija, 1, -1},        {codigoDiadaBielaDeslizanteFija, 3, -1},
        {codigoDiadaBielaManivelaFija, 1, -1},  {codigoDiadaDeslizaderaFija, 1, -1},
        {codigoDiadaInversion3Fija, 1, -1},     {codigoDiadaInversion4Fija, 1, -1},
        {codigoDiada4BarrasMovil, 0, 1},        {codigoDiadaBielaManivelaMovil, 1, 2},
        {codigoDiadaDeslizaderaInversion3Movil, 0, 1}, {codigoDiadaInversion4Movil, 0, 1},
        {codigoDiadaMuelleMovil, 0, 1},         {codigoDiadaMuelleFija, 1, -1},
        {codigoDiadaAmortiguadorMovil, 0, 1},   {codigoDiadaAmortiguadorFija, 1, -1},
    };
    std::vector<TNodoArbol*> Raices;
    for (const TDiadaColgada& D : Diadas)
      Raices.push_back(CrearDiadaArbol(D.Codigo, Arbol, Nodos[D.A], D.B >= 0 ? Nodos[D.B] : nullptr));
    for (int Codigo : {codigoMecBielaManivela, codigoMecDeslizadera, codigoMecInversion3,
                       codigoMecInversion4, codigoMecDobleDeslizadera})
      Raices.push_back(CrearMecanismoArbol(Arbol, Codigo));
    for (TNodoArbol* R : Raices) {
      if (!R) return false;
      static_cast<TMecanismo*>(R->GetDatos())->AsignarGeometriaPorDefecto();
    }
    CrearPuntoAsociado(F.Acoplador->GetNodo());
    ActualizarCdgEslabones(Arbol);
    return true;
  }

  // Every entity of the tree and the motor hold N positions.
  void SetNumeroPosiciones(int N) {
    SetNumeroPosicionesArbol(Arbol, N);
    EntidadMotora().SetNumeroPosiciones(N);
  }

  // The whole-tree solve of one position.
  void ResolverPosicion(int Posicion, bool Cinematica = true, bool Dinamica = true) {
    ::ResolverPosicion(Posicion, Arbol, Cinematica, Dinamica);
  }

  // Sets the motor's values at a position.
  static void Motor(int Posicion, Real Angulo, Real W, Real Alfa) {
    EntidadMotora().SetPosicion(Posicion, Angulo);
    EntidadMotora().SetVelocidad(Posicion, W);
    EntidadMotora().SetAceleracion(Posicion, Alfa);
  }

  template <typename T>
  static T* De(TNodoArbol* N) {
    return N ? dynamic_cast<T*>(N->GetDatos()) : nullptr;
  }

 private:
  TDiadaMontada Diada(TNodoArbol* R) {
    TDiadaMontada D;
    D.Diada = static_cast<TDiada4BarrasMovil*>(R->GetDatos());
    D.Eslabon0 = De<TBarra>(R->GetHijo(0)->GetPrimerHijo());
    D.C = De<TPuntoExtremo>(R->GetHijo(1));
    D.Eslabon1 = De<TBarra>(R->GetHijo(1)->GetPrimerHijo());
    D.Diada->AsignarGeometriaPorDefecto();
    ActualizarCdgEslabones(Arbol);
    return D;
  }
};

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
// The frame link is link 0, so the crank is "Barra 2". Every link's centre of
// gravity is its origin point.
#include "UnArbol.h"
#include "UnCodigoEntidad.h"
#include "UnContenedorEntidades.h"
#include "UnNombres.h"
#include "UnTApoyo.h"
#include "UnTArbolMecanismo.h"
#include "UnTBarra.h"
#include "UnTDiada4BarrasFija.h"
#include "UnTDiada4BarrasMovil.h"
#include "UnTEntidadMotora.h"
#include "UnTListaEntidades.h"
#include "UnTMec4Barras.h"
#include "UnTPuntoExtremo.h"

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

struct TDiadaMontada {
  TDiada4BarrasMovil* Diada = nullptr;  // a TDiada4BarrasFija for fixed dyads
  TBarra* Eslabon0 = nullptr;           // from attachment A to the joint
  TPuntoExtremo* C = nullptr;           // the joint
  TBarra* Eslabon1 = nullptr;           // reversed: from point 1 to the joint
  TApoyo* Pivote = nullptr;             // fixed dyads only
};

// A closed, empty model with its frame link; closed again at the end.
class TMontaje {
 public:
  TContenedorEntidades Contenedor;
  TArbolMecanismo Arbol;
  // The registry's links: the frame link first.
  TListaEntidad& Eslabones = ListaEntidades().Eslabones;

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

  // The benchmarks' mechanism: the four-bar with a fixed dyad on B (pivot
  // (14, 2), links 6 and 6), masses, moments of inertia, external moments and
  // point loads on every part.
  void CrearCuatroBarrasDiadaCargada(TCuatroBarrasMontado& F, TDiadaMontada& D) {
    F = CrearCuatroBarras();
    D = CrearDiadaFija(*F.B);
    D.Pivote->SetPosicion(0, Vector(14, 2));
    D.Eslabon0->SetLongitud(6);
    D.Eslabon1->SetLongitud(6);
    const Real Masas[5][3] = {{0.5, 0.2, 0}, {2, 1.5, 3}, {1, 0.8, -2}, {1.2, 0.4, 0}, {0.9, 0.6, 1}};
    TBarra* Barras[5] = {F.Manivela, F.Acoplador, F.Balancin, D.Eslabon0, D.Eslabon1};
    for (int i = 0; i < 5; ++i) {
      Barras[i]->Masa = Masas[i][0];
      Barras[i]->MomentoInercia = Masas[i][1];
      Barras[i]->MomentoExterno = Masas[i][2];
    }
    F.A->Masa = 0.3;
    F.A->FuerzaExterna = Vector(1, 2);
    F.B->Masa = 0.7;
    F.B->FuerzaExterna = Vector(5, -10);
    D.C->Masa = 0.5;
    D.C->FuerzaExterna = Vector(0, -10);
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

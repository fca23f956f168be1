#pragma once
// Mechanism trees built by hand in exactly the shape the tree factories give
// them, and the solve of one position exactly as the whole-tree solve runs
// it. Without test-framework includes, so the model benchmark builds the same
// trees.
//
// Four-bar: root 19 with (1) pin support -> bar (crank); (2) end point -> bar
// (coupler); (3) end point -> bar (rocker); (4) pin support.
// Fixed dyad: root 25 with (1) point reference (data: attachment A's entity)
// -> bar; (2) end point -> bar; (3) pin support; a back-reference (39) under A.
// Moving dyad: root 31 with (1) point reference A -> bar; (2) end point ->
// bar; (3) point reference B; back-references (45) under A and B.
// Links are listed after the frame link's slot (the crank is "Barra 2"),
// points in creation order, dyads in the group list: names come out as the
// entity registry gives them. Every link's centre of gravity is its origin point.
#include "UnCodigoEntidad.h"
#include "UnContenedorEntidades.h"
#include "UnNombres.h"
#include "UnTApoyo.h"
#include "UnTArbolMecanismo.h"
#include "UnTBarra.h"
#include "UnTDiada4BarrasFija.h"
#include "UnTDiada4BarrasMovil.h"
#include "UnTEntidadMotora.h"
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

class TMontaje {
 public:
  TContenedorEntidades Contenedor;
  TArbolMecanismo Arbol;
  TListaEntidad Eslabones{nullptr};  // slot 0: the frame link
  TListaEntidad Puntos;
  TListaEntidad Grupos;

  TMontaje() { Contenedor.AsociarArbol(Arbol); }
  // The tree frees its entities through the container while the lists exist.
  ~TMontaje() {
    Contenedor.AsociarArbol(Arbol);
    Arbol.Vaciar();
    EntidadMotora() = TEntidadMotora{};
  }
  TMontaje(const TMontaje&) = delete;
  TMontaje& operator=(const TMontaje&) = delete;

  // The default four-bar (pivots (0, 0) and (8, 0); 3, 7, 5), the current
  // mechanism, its crank the motor.
  TCuatroBarrasMontado CrearCuatroBarras() {
    TCuatroBarrasMontado M;
    TNodoArbol* R = Arbol.Agregar(nullptr, codigoMec4Barras);
    M.Mecanismo = static_cast<TMec4Barras*>(Asociar(R, TMec4Barras::Crear(Contenedor, 0, R)));
    M.O2 = Crear<TApoyo>(Arbol.Agregar(R, codigoApoyo));
    M.Manivela = Eslabon(Arbol.Agregar(M.O2->GetNodo(), codigoBarra));
    M.A = Punto(Arbol.Agregar(R, codigoPuntoExtremo));
    M.Acoplador = Eslabon(Arbol.Agregar(M.A->GetNodo(), codigoBarra));
    M.B = Punto(Arbol.Agregar(R, codigoPuntoExtremo));
    M.Balancin = Eslabon(Arbol.Agregar(M.B->GetNodo(), codigoBarra));
    M.O4 = Crear<TApoyo>(Arbol.Agregar(R, codigoApoyo));
    NodoMecanismo = R;
    M.Mecanismo->InicializarEstructura();
    M.Mecanismo->AsignarGeometriaPorDefecto();
    EntidadMotora().SetNodo(M.Manivela->GetNodo());
    AsignarCdg();
    return M;
  }

  // A fixed four-bar dyad on A, with the default geometry.
  TDiadaMontada CrearDiadaFija(TPunto& A) {
    TDiadaMontada D;
    TNodoArbol* R = Arbol.Agregar(nullptr, codigoDiada4BarrasFija);
    D.Diada = static_cast<TDiada4BarrasMovil*>(
        Asociar(R, TDiada4BarrasFija::Crear(Contenedor, NuevoNumeroGrupo(), R)));
    Grupo(D.Diada);
    TNodoArbol* RA = Arbol.Agregar(R, codigoReferenciaPunto);
    D.Eslabon0 = Eslabon(Arbol.Agregar(RA, codigoBarra));
    D.C = Punto(Arbol.Agregar(R, codigoPuntoExtremo));
    D.Eslabon1 = Eslabon(Arbol.Agregar(D.C->GetNodo(), codigoBarra));
    D.Pivote = Crear<TApoyo>(Arbol.Agregar(R, codigoApoyo));
    Enlazar(*D.Diada, A, RA, true);
    D.Diada->InicializarEstructura();
    D.Diada->AsignarGeometriaPorDefecto();
    AsignarCdg();
    return D;
  }

  // A moving four-bar dyad between A and B, with the default geometry.
  TDiadaMontada CrearDiadaMovil(TPunto& A, TPunto& B) {
    TDiadaMontada D;
    TNodoArbol* R = Arbol.Agregar(nullptr, codigoDiada4BarrasMovil);
    D.Diada = static_cast<TDiada4BarrasMovil*>(
        Asociar(R, TDiada4BarrasMovil::Crear(Contenedor, NuevoNumeroGrupo(), R)));
    Grupo(D.Diada);
    TNodoArbol* RA = Arbol.Agregar(R, codigoReferenciaPunto);
    D.Eslabon0 = Eslabon(Arbol.Agregar(RA, codigoBarra));
    D.C = Punto(Arbol.Agregar(R, codigoPuntoExtremo));
    D.Eslabon1 = Eslabon(Arbol.Agregar(D.C->GetNodo(), codigoBarra));
    TNodoArbol* RB = Arbol.Agregar(R, codigoReferenciaPunto);
    Enlazar(*D.Diada, A, RA, true);
    Enlazar(*D.Diada, B, RB, false);
    D.Diada->InicializarEstructura();
    D.Diada->AsignarGeometriaPorDefecto();
    AsignarCdg();
    return D;
  }

  // Every entity of the tree and the motor hold N positions.
  void SetNumeroPosiciones(int N) {
    for (TNodoArbol* Nodo = Arbol.GetPrimero(); Nodo; Nodo = Nodo->GetSiguiente()) {
      if (EsCodigoReferencia(Nodo->GetCodigo()) || !Nodo->GetDatos()) continue;
      Nodo->GetDatos()->SetNumeroPosiciones(N);
    }
    EntidadMotora().SetNumeroPosiciones(N);
  }

  // The motor's values at a position into the driving bar, then the solve
  // from its root group: positions always, velocities and accelerations with
  // Cinematica, the force step with Dinamica.
  void ResolverPosicion(int Posicion, bool Cinematica = true, bool Dinamica = true) {
    for (TNodoArbol* Nodo = Arbol.GetPrimero(); Nodo; Nodo = Nodo->GetSiguiente()) {
      const int Codigo = Nodo->GetCodigo();
      if (EsCodigoReferencia(Codigo) || !Nodo->GetDatos()) continue;
      Nodo->GetDatos()->ReiniciarPosicion(Posicion, EsCodigoSinCinematica(Codigo));
    }
    TEntidadMotora& Motor = EntidadMotora();
    TNodoArbol* D = Motor.GetNodo();
    auto* Barra = D ? dynamic_cast<TBarra*>(D->GetDatos()) : nullptr;
    TNodoArbol* Raiz = NodoRaiz(D);
    auto* Grupo = Raiz ? dynamic_cast<TMecanismo*>(Raiz->GetDatos()) : nullptr;
    if (!Barra || !Grupo) return;
    Barra->SetAngulo(Posicion, Motor.GetPosicion(Posicion));
    Barra->SetVelocidadAngular(Posicion, Motor.GetVelocidad(Posicion));
    Barra->SetAceleracionAngular(Posicion, Motor.GetAceleracion(Posicion));
    Grupo->Resolver(Posicion, D, true, Cinematica, false);
    if (Dinamica) Grupo->ResolverDinamica(Posicion, D);
  }

  // Sets the motor's values at a position.
  static void Motor(int Posicion, Real Angulo, Real W, Real Alfa) {
    EntidadMotora().SetPosicion(Posicion, Angulo);
    EntidadMotora().SetVelocidad(Posicion, W);
    EntidadMotora().SetAceleracion(Posicion, Alfa);
  }

 private:
  TEntidad* Asociar(TNodoArbol* N, TEntidad* E) {
    N->SetDatos(E);
    return E;
  }
  template <typename T>
  T* Crear(TNodoArbol* N) {
    T* E = Contenedor.Crear<T>(0, N);
    N->SetDatos(E);
    return E;
  }
  TBarra* Eslabon(TNodoArbol* N) {
    TBarra* E = Crear<TBarra>(N);
    E->SetLista(&Eslabones);
    Eslabones.push_back(E);
    return E;
  }
  TPuntoExtremo* Punto(TNodoArbol* N) {
    TPuntoExtremo* E = Crear<TPuntoExtremo>(N);
    E->SetLista(&Puntos);
    Puntos.push_back(E);
    return E;
  }
  void Grupo(TMecanismo* G) {
    G->SetLista(&Grupos);
    Grupos.push_back(G);
  }
  // The back-reference under the attachment (code of the dyad + 14) and the
  // dyad's own reference to the attachment.
  void Enlazar(TDiada& Diada, TPunto& Enlace, TNodoArbol* Referencia, bool EsA) {
    TNodoArbol* Atras = Arbol.Agregar(
        Enlace.GetNodo(), Diada.GetNodo()->GetCodigo() + DesplazamientoReferenciaDiada, &Diada);
    (EsA ? Diada.NodoEnlaceA : Diada.NodoEnlaceB) = Atras;
    Referencia->SetDatos(&Enlace);
  }
  // Links without a centre of gravity get their origin point.
  void AsignarCdg() {
    for (TEntidad* E : Eslabones)
      if (auto* L = dynamic_cast<TEslabon*>(E); L && !L->PuntoCdg)
        L->PuntoCdg = L->GetPuntoOrigen();
  }
};

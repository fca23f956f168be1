#pragma once
// The benches' cycle results world: a 3600-position cycle of the four-bar
// with a fixed dyad on A and one on B, every result valid at every position
// with values of varied length; 8 points with "Posición", "Velocidad" and
// "Aceleración" in the four components and 4 links with five columns
// selected, both page tables built.
#include "../tests/model/MecanismosPrueba.h"
#include "UnSeleccionResultados.h"
#include "UnTablaResultadosCiclo.h"

struct TMundoResultadosCiclo {
  static constexpr int Posiciones = 3600;
  TMontaje M;
  TCuatroBarrasMontado F = M.CrearCuatroBarras();
  TDiadaMontada D1 = M.CrearDiadaFija(*F.A);
  TDiadaMontada D2 = M.CrearDiadaFija(*F.B);
  TSeleccionResultados S;
  TTablaResultadosCiclo Puntos, Eslabones;

  TMundoResultadosCiclo() {
    M.SetNumeroPosiciones(Posiciones + 1);
    TPunto* P[] = {F.O2, F.A, F.B, F.O4, D1.C, D1.Pivote, D2.C, D2.Pivote};
    TEslabon* L[] = {F.Manivela, F.Acoplador, F.Balancin, D1.Eslabon0};
    for (int i = 1; i <= Posiciones; ++i) {
      const Real t = i * 0.01;
      for (TPunto* p : P) {
        p->SetPosicion(i, Vector(100 * t, -t));
        p->SetVelocidad(i, Vector(-3 * t, 20 * t));
        p->SetAceleracion(i, Vector(t * t, -1000 * t));
        p->MarcarResuelta(i, true, true, false);
        p->MarcarDinamicaValida(i);
      }
      for (TEslabon* l : L) {
        l->SetAngulo(i, t);
        l->MarcarResuelta(i, true, true, false);
        l->MarcarDinamicaValida(i);
      }
    }
    for (TPunto* p : P) S.AgregarPunto(p);
    for (TEslabon* l : L) S.AgregarEslabon(l);
    for (int f = 0; f < 8; ++f)
      for (int c : {2, 3, 4})
        for (int k = 0; k < 4; ++k) S.Establecer(pagPuntos, f, c, k, true);
    for (int f = 0; f < 4; ++f) {
      for (int c : {2, 3, 4, 8}) S.Establecer(pagEslabones, f, c, 0, true);
      for (int k = 0; k < 4; ++k) S.Establecer(pagEslabones, f, 7, k, true);
    }
    for (TTablaResultadosCiclo* T : {&Puntos, &Eslabones}) T->LongitudCiclo = Posiciones;
    Eslabones.Pagina = pagEslabones;
    Puntos.Reconstruir(S, MotorResultados());
    Eslabones.Reconstruir(S, MotorResultados());
  }
};

// Every group the editing toolbar offers, added to the new four-bar through
// the main window as the toolbar adds it, assembles in its default geometry:
// the dyad and each of its links are solved at position 0, and the tree marks
// none of them not assembled (state icon 2).
#include <gtest/gtest.h>

#include <string>

#include "EntornoVentana.h"
#include "UnArbol.h"
#include "UnCodigoEntidad.h"
#include "UnTArbolMecanismo.h"
#include "UnTDiada.h"
#include "UnVentanaPrincipal.h"

namespace {

// The attachments on the new four-bar (pin supports O2 (0, 0) and O4 (8, 0),
// crank 3, coupler 7, rocker 5): its points A and B, its links Barra 2
// (crank), Barra 3 (coupler) and Barra 4 (rocker), and a coupler point on
// Barra 3.
enum TEnganche { Ninguno, PuntoA, PuntoB, Barra2, Barra3, Barra4, Acoplador };

const char* Nombre(TEnganche E) {
  static const char* const Nombres[] = {"-",       "Punto A", "Punto B",      "Barra 2",
                                        "Barra 3", "Barra 4", "coupler point"};
  return Nombres[E];
}

struct TCasoGrupo {
  int Codigo;
  TEnganche A;
  TEnganche B;
};

// Fixed groups on a point (the sliding rod on each link), moving groups
// between two points (the moving fourth inversion from a coupler point, the
// moving crank-slider from each point to each link), as the toolbar enables
// them. The sliding rod and the moving crank-slider take their slider within
// the guide link's length, so their bars must reach the guide link itself,
// not only its line: whichever link and point they are hung on.
const TCasoGrupo Casos[] = {
    {codigoDiada4BarrasFija, PuntoA, Ninguno},
    {codigoDiada4BarrasFija, PuntoB, Ninguno},
    {codigoDiadaBielaDeslizanteFija, Barra2, Ninguno},
    {codigoDiadaBielaDeslizanteFija, Barra3, Ninguno},
    {codigoDiadaBielaDeslizanteFija, Barra4, Ninguno},
    {codigoDiadaBielaManivelaFija, PuntoA, Ninguno},
    {codigoDiadaBielaManivelaFija, PuntoB, Ninguno},
    {codigoDiadaDeslizaderaFija, PuntoA, Ninguno},
    {codigoDiadaDeslizaderaFija, PuntoB, Ninguno},
    {codigoDiadaInversion3Fija, PuntoA, Ninguno},
    {codigoDiadaInversion3Fija, PuntoB, Ninguno},
    {codigoDiadaInversion3Fija, Acoplador, Ninguno},
    {codigoDiadaInversion4Fija, PuntoA, Ninguno},
    {codigoDiadaInversion4Fija, PuntoB, Ninguno},
    {codigoDiadaMuelleFija, PuntoA, Ninguno},
    {codigoDiadaAmortiguadorFija, PuntoB, Ninguno},
    {codigoDiada4BarrasMovil, PuntoA, PuntoB},
    {codigoDiadaDeslizaderaInversion3Movil, PuntoA, PuntoB},
    {codigoDiadaDeslizaderaInversion3Movil, PuntoB, PuntoA},
    {codigoDiadaDeslizaderaInversion3Movil, Acoplador, PuntoA},
    {codigoDiadaInversion4Movil, Acoplador, PuntoA},
    {codigoDiadaInversion4Movil, Acoplador, PuntoB},
    {codigoDiadaBielaManivelaMovil, PuntoA, Barra2},
    {codigoDiadaBielaManivelaMovil, PuntoA, Barra3},
    {codigoDiadaBielaManivelaMovil, PuntoA, Barra4},
    {codigoDiadaBielaManivelaMovil, PuntoB, Barra2},
    {codigoDiadaBielaManivelaMovil, PuntoB, Barra3},
    {codigoDiadaBielaManivelaMovil, PuntoB, Barra4},
    {codigoDiadaBielaManivelaMovil, Acoplador, Barra2},
    {codigoDiadaBielaManivelaMovil, Acoplador, Barra3},
    {codigoDiadaBielaManivelaMovil, Acoplador, Barra4},
    {codigoDiadaBielaManivelaMovil, Barra4, PuntoA},
    {codigoDiadaMuelleMovil, PuntoA, PuntoB},
    {codigoDiadaAmortiguadorMovil, PuntoA, PuntoB},
};

}  // namespace

TEST(GruposPorDefecto, EveryGroupOfTheToolbarAssemblesOnTheNewFourBar) {
  TProgramaPrueba P;
  for (const TCasoGrupo& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Codigo) + " on " + Nombre(C.A) + ", " + Nombre(C.B));
    P.V->CerrarMecanismo();
    P.V->CrearMecanismo(codigoMec4Barras);
    TNodoArbol* Raiz = P.V->ArbolMecanismo().GetPrimero();
    ASSERT_NE(Raiz, nullptr);
    TNodoArbol* A = Raiz->GetHijo(1);
    TNodoArbol* B = Raiz->GetHijo(2);
    TNodoArbol* Nodos[] = {
        nullptr, A, B, Raiz->GetHijo(0)->GetPrimerHijo(), A->GetPrimerHijo(), B->GetPrimerHijo(),
        nullptr};
    for (const TEnganche E : {Barra2, Barra3, Barra4})
      ASSERT_EQ(Nodos[E]->GetDatos()->GetNombreCompleto(), Nombre(E));
    if (C.A == Acoplador || C.B == Acoplador) {
      Nodos[Acoplador] = CrearPuntoAsociado(Nodos[Barra3]);
      P.V->Refrescar();
    }
    ASSERT_EQ(P.V->PosicionActual, 0);
    P.V->AgregarDiada(C.Codigo, Nodos[C.A], Nodos[C.B]);
    TNodoArbol* Grupo = Raiz;
    while (Grupo->GetSiguienteHermano()) Grupo = Grupo->GetSiguienteHermano();
    ASSERT_EQ(Grupo->GetCodigo(), C.Codigo);
    const auto* Diada = dynamic_cast<const TDiada*>(Grupo->GetDatos());
    ASSERT_NE(Diada, nullptr);
    EXPECT_FALSE(Diada->GetBloqueada(0));
    EXPECT_TRUE(Diada->GetPosicionValida(0));
    EXPECT_NE(Grupo->GetIndiceEstado(), 2);
    // Its own links (references to the mechanism's apart).
    for (TNodoArbol* N = Grupo->GetSiguiente(); N && N->GetNivel() > Grupo->GetNivel();
         N = N->GetSiguiente()) {
      if (!EsCodigoEslabon(N->GetCodigo()) || !N->GetDatos()) continue;
      SCOPED_TRACE(N->GetDatos()->GetNombreCompleto());
      EXPECT_FALSE(N->GetDatos()->GetBloqueada(0));
      EXPECT_NE(N->GetIndiceEstado(), 2);
    }
  }
}

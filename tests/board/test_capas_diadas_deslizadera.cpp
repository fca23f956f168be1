// The slider-family dyads through the graphic layers, with their real
// entities: the fixed slider of the fixed fourth-inversion dyad stays with
// the fixed elements, as the fourth inversion's does.
#include <gtest/gtest.h>

#include "../model/MecanismosPrueba.h"
#include "PaseCapas.h"
#include "UnCapasEntidad.h"
#include "UnTitulosCapas.h"
#include "UnTDiadaInversion4Movil.h"

TEST(CapasDiadasDeslizadera, FixedFourthInversionSliderStaysWithTheFixedElements) {
  TPaseCapas T;
  TCuatroBarrasMontado F = T.W.M->CrearCuatroBarras();
  TNodoArbol* R =
      CrearDiadaArbol(codigoDiadaInversion4Fija, T.W.M->Arbol, F.B->GetNodo(), nullptr);
  static_cast<TMecanismo*>(R->GetDatos())->AsignarGeometriaPorDefecto();
  ActualizarCdgEslabones(T.W.M->Arbol);
  TMontaje::Motor(0, Pi / 3, 10, 0);
  T.W.M->SetNumeroPosiciones(1);
  T.W.M->ResolverPosicion(0);
  T.Filtros().ActualizarEntidadesCapas();
  const auto* S = TMontaje::De<TEslabon>(R->GetHijo(4)->GetPrimerHijo());
  ASSERT_NE(S, nullptr);
  EXPECT_EQ(CodigoGrupoEntidad(*S), codigoDiadaInversion4Fija);
  EXPECT_EQ(IconoCodigo(CodigoNodoEntidad(*S), CodigoGrupoEntidad(*S)), 28);
  const int Fila = T.W.Fila(static_cast<TCapaGrafica>(2), S);
  ASSERT_GE(Fila, 0);
  EXPECT_EQ(T.W.Filtros.GetNodosCapa(static_cast<TCapaGrafica>(2))[static_cast<std::size_t>(Fila)]
                .Icono,
            28);
  EXPECT_LT(T.W.Fila(static_cast<TCapaGrafica>(54), S), 0);
}

// The moving dyad's fixed slider turns with the link carrying its point: it
// joins the moving-link layers with the moving sliders' icon.
TEST(CapasDiadasDeslizadera, MovingFourthInversionSliderJoinsTheMovingLinks) {
  TPaseCapas T;
  TCuatroBarrasMontado F = T.W.M->CrearCuatroBarras();
  T.W.M->SetNumeroPosiciones(1);
  TMontaje::Motor(0, Pi / 3, 10, 0);
  T.W.M->ResolverPosicion(0, true, false);
  TNodoArbol* R = CrearDiadaArbol(codigoDiadaInversion4Movil, T.W.M->Arbol, F.A->GetNodo(),
                                  F.B->GetNodo());
  static_cast<TMecanismo*>(R->GetDatos())->AsignarGeometriaPorDefecto();
  ActualizarCdgEslabones(T.W.M->Arbol);
  T.W.M->ResolverPosicion(0);
  ASSERT_FALSE(static_cast<TMecanismo*>(R->GetDatos())->GetBloqueada(0));
  T.Filtros().ActualizarEntidadesCapas();
  const auto* S = TMontaje::De<TEslabon>(R->GetHijo(4)->GetPrimerHijo());
  ASSERT_NE(S, nullptr);
  EXPECT_EQ(CodigoGrupoEntidad(*S), codigoDiadaInversion4Movil);
  EXPECT_EQ(IconoCodigo(CodigoNodoEntidad(*S), CodigoGrupoEntidad(*S)), 27);
  EXPECT_LT(T.W.Fila(static_cast<TCapaGrafica>(2), S), 0);
  for (const int Capa : {54, 55}) {
    const int Fila = T.W.Fila(static_cast<TCapaGrafica>(Capa), S);
    ASSERT_GE(Fila, 0) << Capa;
    EXPECT_EQ(T.W.Filtros.GetNodosCapa(static_cast<TCapaGrafica>(Capa))[static_cast<std::size_t>(Fila)]
                  .Icono,
              27)
        << Capa;
  }
}

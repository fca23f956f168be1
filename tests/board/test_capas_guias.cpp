// The slider-guide mechanisms through the graphic layers, with their real
// entities: the captions of the angular slider's vectors and polygon lines,
// and the fixed slider of the fourth inversion kept with the fixed elements.
#include <gtest/gtest.h>

#include <string>

#include "../model/MecanismosDeslizaderaPrueba.h"
#include "PaseCapas.h"
#include "UnCapasEntidad.h"
#include "UnTitulosCapas.h"

namespace {

struct TGuiaEnCapas {
  TPaseCapas T;
  TGuiaMontado F;

  explicit TGuiaEnCapas(int Codigo) {
    F = CrearMecanismoGuia(*T.W.M, Codigo);
    TMontaje::Motor(0, Pi / 3, 10, 0);
    T.W.M->SetNumeroPosiciones(1);
    T.W.M->ResolverPosicion(0);
    T.Filtros().ActualizarEntidadesCapas();
  }
  const TNodoEntidadCapa* Nodo(TCapaGrafica Capa, const TEntidad* E) const {
    const int i = T.W.Fila(Capa, E);
    return i < 0 ? nullptr : &T.W.Filtros.GetNodosCapa(Capa)[static_cast<std::size_t>(i)];
  }
};

}  // namespace

TEST(CapasGuias, AngularSliderCaptions) {
  // Slider 3 on guide bar 4, its pin A (the eccentricity at A is null) and
  // the guide's origin O4 (the eccentricity at O4 is null too).
  TGuiaEnCapas X(codigoMecDeslizadera);
  const struct {
    TCapaGrafica Capa;
    const char* Titulo;
  } Casos[] = {
      {static_cast<TCapaGrafica>(14), "v (3,O4)"},
      {static_cast<TCapaGrafica>(98), "O4A"},
      {static_cast<TCapaGrafica>(99), "v (A(4))"},
      {static_cast<TCapaGrafica>(100), "v (A(4)A)"},
  };
  for (const auto& C : Casos) {
    const TNodoEntidadCapa* N = X.Nodo(C.Capa, X.F.Corredera);
    ASSERT_NE(N, nullptr) << int(C.Capa);
    EXPECT_EQ(N->Titulo, C.Titulo) << int(C.Capa);
  }
}

TEST(CapasGuias, FourthInversionFixedSliderStaysWithTheFixedElements) {
  TGuiaEnCapas X(codigoMecInversion4);
  const TEslabon* S = X.F.Corredera;
  EXPECT_EQ(CodigoGrupoEntidad(*S), codigoMecInversion4);
  EXPECT_EQ(IconoCodigo(CodigoNodoEntidad(*S), CodigoGrupoEntidad(*S)), 28);
  const TNodoEntidadCapa* Fijos = X.Nodo(static_cast<TCapaGrafica>(2), S);
  ASSERT_NE(Fijos, nullptr);
  EXPECT_EQ(Fijos->Icono, 28);
  // Not among the moving links' layers (instant centres, 54).
  EXPECT_EQ(X.Nodo(static_cast<TCapaGrafica>(54), S), nullptr);
}

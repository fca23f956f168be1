// Sliders on hand-built trees in the shape of the slider groups: the block's
// rows and keys, the pin placed from the guide, and the balance of a driving
// linear slider. Expected values are worked out by hand from the statics of
// the block and the geometry of the guide.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "DeslizaderasPrueba.h"
#include "UnCIRs.h"
#include "UnCalculosEntidades.h"
#include "UnModoManipulacion.h"
#include "UnTFicheroDatos.h"
#include "UnTextoPropiedades.h"

namespace {

class Deslizaderas : public PruebaModelo {
 protected:
  TFicheroDatos Fichero{
      (std::filesystem::path(::testing::TempDir()) / "kinetra-deslizaderas-no-existe.Mec")
          .string()};
};

}  // namespace

TEST_F(Deslizaderas, ANewSliderAndItsRows) {
  TDeslizaderaEnRecta T;
  TDeslizaderaMovilLin& S = *T.S;
  EXPECT_EQ(S.GetLongitud(), 0.5L);
  EXPECT_EQ(S.GetAncho(), 0.3L);
  EsperarVector(S.PosicionArticulacion, Vector(0.25, 0.15), 0);
  EXPECT_EQ(S.GetNombreCompleto(), "Deslizadera 2");
  EXPECT_EQ(S.GetTipoEntidad(), 3);
  EXPECT_EQ(S.GetNumeroVariables(), 0);
  EXPECT_TRUE(S.EncadenadoPrevio);
  EXPECT_EQ(S.GetNodoRecta(), T.L->GetNodo());
  EXPECT_EQ(S.GetDeslizadera(), &S);
  EXPECT_EQ(Como<TDeslizadera>(&S), &S);
  // A null eccentricity leaves the pin on its origin point.
  EXPECT_EQ(S.GetPuntoOrigen(), T.B);

  ASSERT_EQ(S.GetNumeroPropiedades(), 9);
  const char* Cartesianas[] = {"Excentricidad", "Ancho", "Alto", "X", "Y",
                               "Masa", "M.Inercia", "Par Externo", "Punto cdg"};
  const int Tipos[] = {2, 1, 1, 3, 4, 1, 1, 0, 6};
  for (int i = 1; i <= 9; ++i) {
    EXPECT_EQ(S.GetNombrePropiedad(i, 0), Cartesianas[i - 1]) << i;
    EXPECT_EQ(S.GetTipoPropiedad(i), Tipos[i - 1]) << i;
  }
  EXPECT_EQ(S.GetNombrePropiedad(4, 1), "Distancia");
  EXPECT_EQ(S.GetNombrePropiedad(5, 1), "Angulo");
  EXPECT_EQ(S.GetValorPropiedad(1, 0), "No");
  S.SetValorPropiedad(1, 0, "Si");
  EXPECT_FALSE(T.X->Nula);
  EXPECT_EQ(S.GetValorPropiedad(1, 0), "Si");
  S.SetValorPropiedad(1, 0, "No");
  EXPECT_TRUE(T.X->Nula);

  // The pin stays inside the block: typed past the edge, and pulled in
  // when the block narrows.
  S.SetValorPropiedad(4, 0, "1");
  EXPECT_EQ(S.PosicionArticulacion.X, 0.5L);
  S.SetValorPropiedad(2, 0, "0.2");
  EXPECT_EQ(S.GetLongitud(), 0.2L);
  EXPECT_EQ(S.PosicionArticulacion.X, 0.2L);
  S.SetValorPropiedad(5, 0, "-1");
  EXPECT_EQ(S.PosicionArticulacion.Y, 0);
  // Polar rows keep the other component: (0.2, 0.1) has module sqrt(0.05)
  // at 26.565051177 degrees; a module of 0.1 keeps that angle.
  S.SetValorPropiedad(5, 0, "0.1");
  EXPECT_NEAR(static_cast<double>(RealDeTexto(S.GetValorPropiedad(5, 1))), 26.565051177, 1e-9);
  S.SetValorPropiedad(4, 1, "0.1");
  EsperarVector(S.PosicionArticulacion, Vector(0.08944271910, 0.04472135955), 1e-11L);
  S.SetValorPropiedad(5, 1, "90");
  EsperarVector(S.PosicionArticulacion, Vector(0, 0.1), 1e-12L);
  S.SetValorPropiedad(6, 0, "2.5");
  EXPECT_EQ(S.Masa, 2.5L);
}

TEST_F(Deslizaderas, FileKeysAfterTheLinkKeys) {
  TDeslizaderaEnRecta T;
  T.S->PosicionArticulacion = Vector(0.1, 0.2);
  T.S->SetLongitud(0.8);
  T.S->SetAncho(0.4);
  Fichero.SeleccionarSeccion("Deslizadera 2");
  T.S->EscribirDatos(Fichero);
  const std::vector<std::string> Claves = Fichero.FicheroIni().LeerClaves("Deslizadera 2");
  ASSERT_EQ(Claves.size(), 14u);
  EXPECT_EQ((std::vector<std::string>(Claves.end() - 3, Claves.end())),
            (std::vector<std::string>{"Posición Relativa Articulacion", "Ancho", "Alto"}));
  EXPECT_EQ(Fichero.FicheroIni().LeerCadena("Deslizadera 2", "Posición Relativa Articulacion", ""),
            "0.1 0.2");
  EXPECT_EQ(Fichero.FicheroIni().LeerCadena("Deslizadera 2", "Ancho", ""), "0.8");
  EXPECT_EQ(Fichero.FicheroIni().LeerCadena("Deslizadera 2", "Alto", ""), "0.4");

  TDeslizaderaMovilLin Q(nullptr, 3, nullptr);
  Fichero.SeleccionarSeccion("Deslizadera 2");
  Q.LeerDatos(Fichero);
  EsperarVector(Q.PosicionArticulacion, Vector(0.1, 0.2), 0);
  EXPECT_EQ(Q.GetLongitud(), 0.8L);
  EXPECT_EQ(Q.GetAncho(), 0.4L);
  EXPECT_TRUE(Fichero.LecturaCorrecta());
}

TEST_F(Deslizaderas, MarkingPlacesThePinAlongTheGuide) {
  // Line through P = (1, 2) at 30 degrees, the slider at s = 2 with rate 3
  // and acceleration 4: the pin at P + 2 e(30), moving 3 e(30), accelerating
  // 4 e(30) (the line does not turn).
  TDeslizaderaEnRecta T;
  T.P->SetPosicion(0, Vector(1, 2));
  T.L->SetAngulo(0, Rad(30));
  T.S->SetPosicionRelativa(0, 2);
  T.S->SetVelocidadRelativa(0, 3);
  T.S->SetAceleracionRelativa(0, 4);
  T.S->MarcarResuelta(0, true, true, false);
  const TVector e = Vector(std::sqrt(3.0L) / 2, 0.5L);
  EsperarVector(T.B->GetPosicion(0), Vector(1 + 2 * e.X, 2 + 2 * e.Y));
  EsperarVector(T.B->GetVelocidad(0), MultiplicarVector(e, 3));
  EsperarVector(T.B->GetAceleracion(0), MultiplicarVector(e, 4));
  EXPECT_TRUE(T.B->GetResuelta(0));
  EXPECT_TRUE(T.B->GetCinematicaValida(0));
  EXPECT_TRUE(T.S->GetResuelta(0));
  EXPECT_TRUE(T.X->GetResuelta(0));
  EsperarAngulo(T.S->GetAngulo(0), 30);
  EXPECT_EQ(T.S->GetVelocidadAngular(0), 0);
  EXPECT_EQ(T.S->GetAnguloGuia(0), T.L->GetAngulo(0));
  // A translating slider's centre is at infinity, across its velocity.
  EXPECT_TRUE(T.S->GetCIREnInfinito(0));
  EsperarAngulo(T.S->GetCIRLocal(0).Y, 120);

  // A pin already solved stays where its group put it.
  T.B->ReiniciarPosicion(0, false);
  T.S->ReiniciarPosicion(0, false);
  T.B->SetPosicion(0, Vector(7, 7));
  T.B->MarcarResuelta(0, true, true, false);
  T.S->MarcarResuelta(0, true, true, false);
  EsperarVector(T.B->GetPosicion(0), Vector(7, 7), 0);
}

TEST_F(Deslizaderas, BalanceOfADrivingLinearSlider) {
  // The block on a guide at Grados; B, where the chained eccentricity
  // starts, is 1 to the right of the pin A, and the centre of gravity is A,
  // accelerating at a. With the load Fb at B and the inertia force -m a,
  // guide and motor supply the rest: the driving force F = -(Fb - m a).u,
  // the normal reaction N = -(Fb - m a).n, and the moments about A give
  // N d = -(B - A) x Fb.
  struct TCaso {
    Real Grados, Masa;
    TVector a, Fb;
    Real N, F, d;
  };
  // At 30 deg, mass 2, a = 3 e(30): F = 2.5 + 6 = 8.5, N = 5 cos 30, d = 5 / N.
  const Real N30 = 5 * std::sqrt(3.0L) / 2;
  const TCaso Casos[] = {
      {0, 0, {}, Vector(3, -4), 4, -3, 1},
      {0, 0, {}, Vector(3, 0), 0, -3, 0},
      {30, 2, VectorModuloAngulo(3, Rad(30)), Vector(0, -5), N30, 8.5L, 5 / N30},
  };
  for (const TCaso& C : Casos) {
    TDeslizaderaEnRecta T;
    T.L->SetAngulo(0, Rad(C.Grados));
    T.X->Nula = false;
    T.BPrima->SetPosicion(0, Vector(0, 0));
    T.BPrima->SetAceleracion(0, C.a);
    T.B->SetPosicion(0, Vector(1, 0));
    T.S->PuntoCdg = T.BPrima;
    T.S->Masa = C.Masa;
    T.B->FuerzaExterna = C.Fb;
    EntidadMotora().SetNumeroPosiciones(1);
    for (TEntidad* E : T.Entidades()) E->ReiniciarPosicion(0, false);
    ASSERT_EQ(T.S->GetPuntoOrigen(), T.BPrima);
    T.S->ResolverEquilibrio(0);
    const TVector u = VectorModuloAngulo(1, Rad(C.Grados));
    EsperarVector(T.S->GetFuerzaEnlaceGuia(0), MultiplicarVector(PerpendicularVector(u), C.N));
    EXPECT_NEAR(static_cast<double>(EntidadMotora().GetParEquilibrante(0)),
                static_cast<double>(C.F), 1e-12);
    EsperarVector(T.S->GetPuntoAplicacionGuia(0), MultiplicarVector(u, C.d));
    EsperarVector(T.S->GetFuerzaEnlace(0), C.Fb);
    EXPECT_EQ(T.S->GetEntidadEnlace(), T.B);
    // B passed its load on to the slider.
    EsperarVector(CargaArticulacion(*T.B, 0), Vector(0, 0));
    EXPECT_TRUE(T.B->GetDinamicaValida(0));
    // The line reports the guide's reaction.
    EsperarVector(T.L->GetReaccion(0), T.S->GetFuerzaEnlaceGuia(0), 0);
  }
}

TEST_F(Deslizaderas, BlockHitTestMeasuresFromThePinsOwnEdges) {
  // Guide at 0 deg, the pin at the world origin, 100 px per unit, 3 px.
  struct TCaso {
    TVector Pin;  // in the block
    TVector Q;
    bool Dentro;
  };
  const TCaso Casos[] = {
      {Vector(0.25, 0.15), Vector(0.26, 0), true},    // 1 px beyond the front edge
      {Vector(0.25, 0.15), Vector(0.30, 0), false},   // 5 px beyond
      {Vector(0.25, 0.15), Vector(-0.27, 0), true},   // 2 px behind the rear edge
      {Vector(0.25, 0.15), Vector(0, 0.17), true},    // 2 px above
      {Vector(0.25, 0.15), Vector(0, -0.19), false},  // 4 px below
      // A pin on the lower edge: the block lies above it, so 0.2 below is
      // 20 px out, and 0.32 above is 2 px out.
      {Vector(0.25, 0), Vector(0, -0.2), false},
      {Vector(0.25, 0), Vector(0, 0.32), true},
      {Vector(0.25, 0), Vector(0, 0.34), false},
  };
  for (const TCaso& C : Casos) {
    TDeslizaderaEnRecta T;
    T.S->PosicionArticulacion = C.Pin;
    EXPECT_EQ(T.S->ContienePunto(0, C.Q, 100, 3), C.Dentro)
        << static_cast<double>(C.Q.X) << " " << static_cast<double>(C.Q.Y);
  }
  // Along a guide at 90 deg the block's length runs up the board.
  TDeslizaderaEnRecta T;
  T.L->SetAngulo(0, Pi / 2);
  EXPECT_TRUE(T.S->ContienePunto(0, Vector(0, 0.26), 100, 3));
  EXPECT_FALSE(T.S->ContienePunto(0, Vector(0.26, 0), 100, 3));
  T.S->Dibujable = false;
  EXPECT_FALSE(T.S->ContienePunto(0, Vector(0, 0), 100, 3));
}

TEST_F(Deslizaderas, DragSetsTheChainedEccentricitysLength) {
  // In mode 2, from the eccentricity's end B' (the slider stands on it in a
  // slider-crank, root 20): |(3, 4) - (0, 0)| = 5.
  TDeslizaderaEnRecta T;
  T.X->SetLongitud(1);
  T.BPrima->SetPosicion(0, Vector(0, 0));
  T.B->SetPosicion(0, Vector(6, 8));
  const std::uint8_t Antes = ModoManipulacion;
  ModoManipulacion = ManipulacionLongitud;
  T.S->Arrastrar(0, Vector(3, 4));
  EXPECT_EQ(T.X->GetValorVariable(0), 1);
  ModoManipulacion = ManipulacionLongitudPrevia;
  T.S->Arrastrar(0, Vector(3, 4));
  EXPECT_NEAR(static_cast<double>(T.X->GetValorVariable(0)), 5, 1e-15);
  ModoManipulacion = Antes;
}

TEST_F(Deslizaderas, TheDefaultCentreProviderTakesMovingSlidersOnly) {
  TDeslizaderaEnRecta T;
  TNodoArbol* R = T.Grupo->GetNodo();
  TEntidad* DF = CrearDeslizaderaFija(CrearApoyoDeslizante(R))->GetDatos();
  TEntidad* G = CrearBarra(CrearPuntoExtremo(R))->GetDatos();
  InstalarProveedorEslabonesCIR(nullptr);
  const auto& Lista = ProveedorEslabonesCIR().GetEslabones();
  ASSERT_EQ(Lista.size(), 2u);
  EXPECT_EQ(Lista[0], T.S);
  EXPECT_EQ(Lista[1], G);
  EXPECT_EQ(ListaEntidades().GetNumeroDeslizaderas(), 2);
  EXPECT_EQ(ListaEntidades().GetDeslizadera(1), DF);
}

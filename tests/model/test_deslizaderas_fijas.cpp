// Fixed sliders and sliding supports, on hand-built trees in the shape of the
// fourth-inversion groups: the one angle a fixed slider keeps, its row and
// key in degrees, the guide bar's point it places, its hit test and drag.
// Expected values are worked out by hand from the geometry.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DeslizaderasPrueba.h"
#include "UnTApoyoDeslizante.h"
#include "UnTFicheroDatos.h"
#include "UnTextoPropiedades.h"

namespace {

class DeslizaderasFijas : public PruebaModelo {
 protected:
  TFicheroDatos Fichero{
      (std::filesystem::path(::testing::TempDir()) / "kinetra-fijas-no-existe.Mec").string()};
};

}  // namespace

TEST_F(DeslizaderasFijas, OnASlidingSupportOneAngleInDegreesOutside) {
  TDeslizaderaFijaEnGrupo T(true);
  TDeslizaderaFija& DF = *T.DF;
  EXPECT_TRUE(DF.TieneApoyo());
  EXPECT_FALSE(DF.EncadenadoPrevio);
  EXPECT_EQ(DF.GetTipoEntidad(), 4);
  EXPECT_EQ(DF.GetPrefijo(), "DF");
  // The registry's second link (after the frame link).
  EXPECT_EQ(DF.GetNombreCompleto(), "Deslizadera DF2");
  EXPECT_EQ(DF.GetNodoRecta()->GetDatos(), T.G);
  EXPECT_EQ(DF.GetOrigenGuia(), T.C);

  ASSERT_EQ(DF.GetNumeroPropiedades(), 5);
  const char* Filas[] = {"Angulo", "Ancho", "Alto", "X", "Y"};
  const int Tipos[] = {0, 1, 1, 3, 4};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(DF.GetNombrePropiedad(i, 0), Filas[i - 1]);
    EXPECT_EQ(DF.GetTipoPropiedad(i), Tipos[i - 1]);
  }
  EXPECT_EQ(DF.GetNombrePropiedad(6, 0), "");
  DF.SetValorPropiedad(1, 0, "-270");
  EXPECT_NEAR(static_cast<double>(DF.GetAngulo(0)), static_cast<double>(Pi / 2), 1e-15);
  EXPECT_EQ(DF.GetValorPropiedad(1, 0), "90");
  DF.SetValorPropiedad(3, 0, "0.1");
  EXPECT_EQ(DF.GetAncho(), 0.1L);
  EXPECT_EQ(DF.PosicionArticulacion.Y, 0.1L);

  Fichero.SeleccionarSeccion("Deslizadera DF2");
  DF.EscribirDatos(Fichero);
  const auto Claves = Fichero.FicheroIni().LeerClaves("Deslizadera DF2");
  ASSERT_FALSE(Claves.empty());
  EXPECT_EQ(Claves.back(), "Ángulo");
  EXPECT_EQ(Fichero.FicheroIni().LeerCadena("Deslizadera DF2", "Ángulo", ""), "90");
  DF.SetAngulo(0, 0);
  Fichero.SeleccionarSeccion("Deslizadera DF2");
  DF.LeerDatos(Fichero);
  EXPECT_NEAR(static_cast<double>(DF.GetAngulo(0)), static_cast<double>(Pi / 2), 1e-15);

  // At every position the angle of position 0, at rest.
  T.Posiciones(4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(static_cast<double>(DF.GetAngulo(i)), static_cast<double>(Pi / 2), 1e-15) << i;
    EXPECT_EQ(DF.GetVelocidadAngular(i), 0) << i;
    EXPECT_EQ(DF.GetAceleracionAngular(i), 0) << i;
  }
}

TEST_F(DeslizaderasFijas, OnATurningLinkTheAngleIsRelativeAndTheRatesTheLinks) {
  TDeslizaderaFijaEnGrupo T(false);
  TDeslizaderaFija& DF = *T.DF;
  EXPECT_FALSE(DF.TieneApoyo());
  T.Posiciones(3);
  DF.SetValorPropiedad(1, 0, "30");
  const Real Angulos[] = {0.2L, 1.1L, -0.7L};
  for (int i = 0; i < 3; ++i) {
    T.L->SetAngulo(i, Angulos[i]);
    T.L->SetVelocidadAngular(i, 2 + i);
    T.L->SetAceleracionAngular(i, 5 - i);
  }
  for (int i = 0; i < 3; ++i) {
    EsperarAngulo(DF.GetAngulo(i), 30);
    EXPECT_EQ(DF.GetVelocidadAngular(i), 2 + i) << i;
    EXPECT_EQ(DF.GetAceleracionAngular(i), 5 - i) << i;
    EXPECT_NEAR(static_cast<double>(DF.GetAnguloAbsoluto(i)),
                static_cast<double>(Rad(30) + Angulos[i]), 1e-15);
  }

  // The guide line is hit at the absolute direction: the block's point Q at
  // (1, 1), the line at 30 deg + 0.2 rad at position 0; 50 px per unit,
  // 3 px: 0.05 across is 2.5 px, 0.07 is 3.5.
  T.Punto->SetPosicion(0, Vector(1, 1));
  const Real Phi = Rad(30) + 0.2L;
  const TVector u = VectorModuloAngulo(1, Phi), n = PerpendicularVector(u);
  const auto Sobre = [&](Real a, Real c) {
    return SumarVectores(Vector(1, 1), SumarVectores(MultiplicarVector(u, a), MultiplicarVector(n, c)));
  };
  EXPECT_TRUE(DF.ContienePunto(0, Sobre(5, 0.05L), 50, 3));
  EXPECT_FALSE(DF.ContienePunto(0, Sobre(5, 0.07L), 50, 3));
  DF.Dibujable = false;
  EXPECT_FALSE(DF.ContienePunto(0, Sobre(5, 0), 50, 3));
  DF.Dibujable = true;

  // A drag towards (1, 2) (90 deg from Q) keeps the angle relative to the
  // link: 90 deg - 0.2 rad.
  DF.Arrastrar(0, Vector(1, 2));
  EXPECT_NEAR(static_cast<double>(DF.GetAngulo(2)), static_cast<double>(Pi / 2 - 0.2L), 1e-15);
}

TEST_F(DeslizaderasFijas, MarkingPlacesTheGuideBarsPoint) {
  struct TCaso {
    bool Apoyado;
    TVector Punto, V, A;  // the block's point and its motion
    Real W;               // the carrier's angular velocity
    Real Grados;          // the slider's edited angle
    Real Theta;           // the guide bar's direction (degrees)
    Real s, vs, as;
    TVector C, VC, AC;
  };
  // On the support at (1, 1), 90 deg: C = (1, 3), along (0, 1) only.
  // On Q = (3, 0), the end of a link of length 3 from (0, 0) turning at 2:
  // v_Q = (0, 6), a_Q = (-12, 0); the slider at 90 deg to the link, s 1,
  // rate 0.5: C = (3, 1), v_C = v_Q + s w (-1, 0) + 0.5 (0, 1) = (-2, 6.5),
  // a_C = a_Q + 2 w 0.5 (-1, 0) - s w^2 (0, 1) = (-14, -4).
  const TCaso Casos[] = {
      {true, Vector(1, 1), {}, {}, 0, 90, 90, 2, 1.5L, -0.5L, Vector(1, 3), Vector(0, 1.5L),
       Vector(0, -0.5L)},
      {false, Vector(3, 0), Vector(0, 6), Vector(-12, 0), 2, 90, 90, 1, 0.5L, 0, Vector(3, 1),
       Vector(-2, 6.5L), Vector(-14, -4)},
  };
  for (const TCaso& K : Casos) {
    TDeslizaderaFijaEnGrupo T(K.Apoyado);
    T.Posiciones(1);
    TDeslizaderaFija& DF = *T.DF;
    T.Punto->SetPosicion(0, K.Punto);
    T.Punto->SetVelocidad(0, K.V);
    T.Punto->SetAceleracion(0, K.A);
    if (T.L) {
      T.L->SetVelocidadAngular(0, K.W);
      T.Punto->MarcarResuelta(0, true, true, false);
    }
    DF.SetValorPropiedad(1, 0, TextoReal(K.Grados));
    T.G->SetAngulo(0, Rad(K.Theta));
    DF.SetPosicionRelativa(0, K.s);
    DF.SetVelocidadRelativa(0, K.vs);
    DF.SetAceleracionRelativa(0, K.as);
    DF.MarcarResuelta(0, true, true, false);
    EsperarVector(T.C->GetPosicion(0), K.C);
    EsperarVector(T.C->GetVelocidad(0), K.VC);
    EsperarVector(T.C->GetAceleracion(0), K.AC);
    EXPECT_TRUE(T.C->GetResuelta(0));
    EXPECT_TRUE(DF.GetResuelta(0));
    // A fixed slider has no balance of its own.
    EntidadMotora().SetNumeroPosiciones(1);
    EntidadMotora().SetParEquilibrante(0, 7);
    DF.ResolverEquilibrio(0);
    EXPECT_EQ(EntidadMotora().GetParEquilibrante(0), 7);
  }
}

TEST_F(DeslizaderasFijas, DragOnASupportAndTheGuideBarsAngle) {
  TDeslizaderaFijaEnGrupo T(true);
  T.Punto->SetPosicion(0, Vector(1, 1));
  T.DF->Arrastrar(0, Vector(0, 0));
  EsperarAngulo(T.DF->GetAngulo(0), 225);
  // The block is drawn along the guide bar; without one, along its own direction.
  T.G->SetAngulo(0, 0.3L);
  EXPECT_EQ(T.DF->GetAnguloGuia(0), 0.3L);
}

TEST_F(DeslizaderasFijas, SlidingSupportsNamesAndKeys) {
  TMontaje M;
  TNodoArbol* R = M.Arbol.Agregar(nullptr, codigoMecInversion4);
  TApoyoDeslizante* Ultimo = nullptr;
  for (int i = 0; i < 4; ++i) Ultimo = TMontaje::De<TApoyoDeslizante>(CrearApoyoDeslizante(R));
  ASSERT_NE(Ultimo, nullptr);
  EXPECT_EQ(Ultimo->GetNombreCompleto(), "Apoyo Deslizante AD4");
  EXPECT_EQ(Ultimo->GetTipoEntidad(), 5);
  EXPECT_EQ(ListaEntidades().GetNumeroPuntosFijos(), 4);
  EXPECT_EQ(ContadoresNombres().ApoyosDeslizantes, 4);
  Ultimo->SetPosicion(0, Vector(2, -1));
  // Labelled below the point: world (2, -1) is pixel (200, 150).
  Ultimo->DibujarNombre(Lienzo, 0, colorBlue);
  const auto Textos = De(Lienzo, TOperacionLienzo::olEscribirTexto);
  ASSERT_EQ(Textos.size(), 2u);
  EXPECT_EQ(Textos[0].Texto, "AD");
  EXPECT_EQ(Textos[1].Texto, "4");
  // A fixed point's keys.
  Fichero.SeleccionarSeccion("Apoyo Deslizante AD4");
  Ultimo->EscribirDatos(Fichero);
  EXPECT_EQ(Fichero.FicheroIni().LeerClaves("Apoyo Deslizante AD4"),
            (std::vector<std::string>{"Dibujable", "Posición"}));
  EXPECT_EQ(Fichero.FicheroIni().LeerCadena("Apoyo Deslizante AD4", "Posición", ""), "2 -1");
}

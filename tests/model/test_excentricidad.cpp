// The eccentricity and its end point on small hand-built trees: rows,
// synthesis variables and file keys, the angle taken from the link on its
// end, the placing of its origin from its end, the hand-over of its end's
// loads, and the naming, numbering, state and label of eccentric end points.
// Expected numbers are worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "EntidadesPrueba.h"
#include "UnDimensiones.h"
#include "UnTExcentricidad.h"
#include "UnTFicheroDatos.h"
#include "UnTPuntoExtremoExcentricidad.h"

namespace {

// R (a test group) with B (13) -> eccentricity X (5); B' (14) -> link L;
// B'' (14). B is point "B" (index 1 of the points list), L link "4".
struct TArbolExcentrico {
  TContenedorEntidades Contenedor;
  TArbolMecanismo Arbol;
  TListaEntidad Eslabones{nullptr, nullptr, nullptr};
  TListaEntidad Puntos{nullptr};
  TPuntoExtremo* B = nullptr;
  TExcentricidad* X = nullptr;
  TPuntoExtremoExcentricidad* B1 = nullptr;
  TEslabonPrueba* L = nullptr;
  TPuntoExtremoExcentricidad* B2 = nullptr;

  TArbolExcentrico() {
    Contenedor.AsociarArbol(Arbol);
    TNodoArbol* R = Arbol.Agregar(nullptr, codigoMecBielaManivela);
    Crear<TGrupoPrueba>(R);
    B = Crear<TPuntoExtremo>(Arbol.Agregar(R, codigoPuntoExtremo));
    B->SetLista(&Puntos);
    Puntos.push_back(B);
    X = Crear<TExcentricidad>(Arbol.Agregar(B->GetNodo(), codigoExcentricidad));
    B1 = Crear<TPuntoExtremoExcentricidad>(Arbol.Agregar(R, codigoPuntoExtremoExcentricidad));
    L = Crear<TEslabonPrueba>(Arbol.Agregar(B1->GetNodo(), codigoDeslizaderaMovil));
    L->SetLista(&Eslabones);
    Eslabones.push_back(L);
    B2 = Crear<TPuntoExtremoExcentricidad>(Arbol.Agregar(R, codigoPuntoExtremoExcentricidad));
    X->SetLongitud(2);
    L->PuntoCdg = B1;
  }
  ~TArbolExcentrico() { Arbol.Vaciar(); }

  template <typename T>
  T* Crear(TNodoArbol* N) {
    T* E = Contenedor.Crear<T>(0, N);
    N->SetDatos(E);
    return E;
  }
};

class Excentricidad : public PruebaModelo {};

}  // namespace

TEST_F(Excentricidad, NewEccentricityRowsAndVariables) {
  TExcentricidad X(nullptr, 1, nullptr);
  EXPECT_TRUE(X.Nula);
  EXPECT_TRUE(X.GetNula());
  EXPECT_EQ(X.Desfase, Pi / 2);
  EXPECT_TRUE(X.ExtremoPrevio);
  EXPECT_EQ(X.GetTipoEntidad(), 1);
  EXPECT_EQ(X.GetPrefijo(), "Ex");
  EXPECT_EQ(X.GetNombreTipo(), "Excentricidad");
  X.SetLongitud(1.5);
  // Null: no length until it is switched on.
  EXPECT_EQ(X.GetLongitud(), 0);

  EXPECT_EQ(X.GetNumeroPropiedades(), 2);
  EXPECT_EQ(X.GetNombrePropiedad(1, 0), "Desfase");
  EXPECT_EQ(X.GetTipoPropiedad(1), 0);
  EXPECT_EQ(X.GetValorPropiedad(1, 0), "90");
  EXPECT_EQ(X.GetNombrePropiedad(2, 0), "Longitud");
  EXPECT_EQ(X.GetTipoPropiedad(2), 1);
  EXPECT_EQ(X.GetValorPropiedad(2, 0), "1.5");
  // Edited degrees are normalised: -90 is 3 pi / 2.
  X.SetValorPropiedad(1, 0, "-90");
  EXPECT_NEAR(static_cast<double>(X.Desfase), static_cast<double>(3 * Pi / 2), 1e-15);
  X.SetValorPropiedad(2, 0, "3");
  EXPECT_EQ(X.GetValorPropiedad(2, 0), "3");

  EXPECT_EQ(X.GetNumeroVariables(), 3);
  const char* Nombres[] = {"Existe", "Desfase", "Longitud"};
  const int Tipos[] = {0, 2, 2};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(X.GetNombreVariable(i), Nombres[i]);
    EXPECT_EQ(X.GetTipoVariable(i), Tipos[i]);
  }
  EXPECT_EQ(X.GetValorVariable(0), 0);
  X.SetValorVariable(0, 1);
  EXPECT_FALSE(X.Nula);
  EXPECT_EQ(X.GetValorVariable(0), 1);
  EXPECT_EQ(X.GetLongitud(), 3);
  // The synthesis phase is kept as given.
  X.SetValorVariable(1, 7);
  EXPECT_EQ(X.Desfase, 7);
  EXPECT_EQ(X.GetValorVariable(1), 7);
  X.SetValorVariable(2, -2.5);
  EXPECT_EQ(X.GetLongitud(), 2.5);
  EXPECT_EQ(X.GetValorVariable(2), 2.5);
  X.SetValorVariable(0, 0);
  EXPECT_TRUE(X.Nula);
}

TEST_F(Excentricidad, FileKeysKeepThePhaseInRadians) {
  TExcentricidad X(nullptr, 1, nullptr);
  X.SetLongitud(1);
  TFicheroDatos Fichero(
      (std::filesystem::path(::testing::TempDir()) / "kinetra-excentricidad-no-existe.Mec")
          .string());
  Fichero.SeleccionarSeccion("Excentricidad Ex4");
  X.EscribirDatos(Fichero);
  const std::vector<std::string> Claves = Fichero.FicheroIni().LeerClaves("Excentricidad Ex4");
  ASSERT_GE(Claves.size(), 3u);
  EXPECT_EQ(Claves[Claves.size() - 3], "Longitud");
  EXPECT_EQ(Claves[Claves.size() - 2], "Nula");
  EXPECT_EQ(Claves.back(), "Ángulo");
  EXPECT_EQ(Fichero.FicheroIni().LeerCadena("Excentricidad Ex4", "Nula", ""), "Si");
  EXPECT_EQ(Fichero.FicheroIni().LeerCadena("Excentricidad Ex4", "Ángulo", ""), "1.5707963267949");

  Fichero.FicheroIni().EscribirCadena("Excentricidad Ex4", "Nula", "No");
  Fichero.FicheroIni().EscribirCadena("Excentricidad Ex4", "Ángulo", "-1.25");
  TExcentricidad Y(nullptr, 2, nullptr);
  Fichero.SeleccionarSeccion("Excentricidad Ex4");
  Y.LeerDatos(Fichero);
  EXPECT_TRUE(Fichero.LecturaCorrecta());
  EXPECT_FALSE(Y.Nula);
  EXPECT_EQ(Y.Desfase, -1.25L);
  EXPECT_EQ(Y.GetLongitud(), 1);
}

TEST_F(Excentricidad, AngleFollowsTheLinkOnItsEnd) {
  TArbolExcentrico T;
  EXPECT_EQ(T.X->GetNodoEslabonBase(), T.L->GetNodo());
  EXPECT_EQ(T.X->GetNombre(), "Ex4");
  EXPECT_EQ(T.X->GetNombreCompleto(), "Excentricidad Ex4");
  T.L->SetAngulo(0, Rad(30));
  T.L->SetVelocidadAngular(0, 2);
  T.L->SetAceleracionAngular(0, -3);
  // Null: the link's angle alone.
  EsperarAngulo(T.X->GetAngulo(0), 30);
  T.X->Nula = false;
  EsperarAngulo(T.X->GetAngulo(0), 120);
  EXPECT_EQ(T.X->GetVelocidadAngular(0), 2);
  EXPECT_EQ(T.X->GetAceleracionAngular(0), -3);
  // Past a full turn the angle is normalised: 300 + 90 is 30.
  T.L->SetAngulo(0, Rad(300));
  EXPECT_NEAR(static_cast<double>(T.X->GetAngulo(0)), static_cast<double>(Rad(30)), 1e-15);
  // Setting it turns the link less the phase.
  T.X->SetAngulo(0, Rad(100));
  EsperarAngulo(T.L->GetAngulo(0), 10);
  T.X->Nula = true;
  T.X->SetAngulo(0, Rad(100));
  EsperarAngulo(T.L->GetAngulo(0), 100);
  // The display state is the link's.
  T.L->SetEstado(2);
  EXPECT_EQ(T.X->GetEstado(), 2);
}

TEST_F(Excentricidad, MarkingPlacesTheOriginFromTheEnd) {
  TArbolExcentrico T;
  T.X->Nula = false;
  // The link at 30 degrees turning at w 2, alfa -3; the eccentricity, length
  // 2, at 120. B' is at (1, 1) moving with v (4, 0), a (0, 1), already solved.
  T.L->SetAngulo(0, Rad(30));
  T.L->SetVelocidadAngular(0, 2);
  T.L->SetAceleracionAngular(0, -3);
  T.B1->SetPosicion(0, Vector(1, 1));
  T.B1->SetVelocidad(0, Vector(4, 0));
  T.B1->SetAceleracion(0, Vector(0, 1));
  T.B1->MarcarResuelta(0, true, true, false);
  T.X->MarcarResuelta(0, true, true, false);
  // B = B' + 2 e(300 deg); v_B = v_B' + 2 w n(300), a_B = a_B' + 2 alfa n(300) - 2 w^2 e(300).
  const TVector e = Vector(0.5, -std::sqrt(3.0L) / 2);
  const TVector n = Vector(std::sqrt(3.0L) / 2, 0.5);
  EsperarVector(T.B->GetPosicion(0), Vector(1 + 2 * e.X, 1 + 2 * e.Y));
  EsperarVector(T.B->GetVelocidad(0), Vector(4 + 4 * n.X, 4 * n.Y));
  EsperarVector(T.B->GetAceleracion(0),
                Vector(-6 * n.X - 8 * e.X, 1 - 6 * n.Y - 8 * e.Y), 1e-12L);
  EXPECT_TRUE(T.B->GetResuelta(0));
  EXPECT_TRUE(T.B->GetCinematicaValida(0));
  EXPECT_TRUE(T.X->GetResuelta(0));
  // A solved origin stays where it is.
  T.X->ReiniciarPosicion(0, false);
  T.B->SetPosicion(0, Vector(9, 9));
  T.X->MarcarResuelta(0, true, true, false);
  EsperarVector(T.B->GetPosicion(0), Vector(9, 9));
}

TEST_F(Excentricidad, EndLoadsActOnTheLinkOnIt) {
  TArbolExcentrico T;
  T.B1->Masa = 2;
  T.B1->FuerzaExterna = Vector(3, -4);
  T.B1->SetPosicion(0, Vector(1, 1));
  T.B1->SetAceleracion(0, Vector(0.5, 1));
  T.B1->ReiniciarPosicion(0, false);
  T.X->CalcularCargas(0);
  EXPECT_TRUE(T.X->GetDinamicaValida(0));
  EXPECT_TRUE(T.B1->GetDinamicaValida(0));
  // External force plus inertia -2 (0.5, 1).
  EsperarVector(T.L->FuerzaAplicada, Vector(2, -6));
  EXPECT_EQ(T.B1->GetEslabonCargas(), T.L);
  // Asked again (the slider's balance does), nothing joins twice.
  T.X->CalcularCargas(0);
  EsperarVector(T.L->FuerzaAplicada, Vector(2, -6));
}

TEST_F(Excentricidad, EndPointsAreNamedAndNumberedOnce) {
  TArbolExcentrico T;
  EXPECT_EQ(T.B1->GetNumero(), 0);
  EXPECT_EQ(T.B1->GetTipoEntidad(), 9);
  EXPECT_EQ(T.B1->GetNodoPuntoBase(), T.B->GetNodo());
  EXPECT_EQ(T.B2->GetNodoPuntoBase(), T.B->GetNodo());
  EXPECT_EQ(T.B1->GetNodoPortador(), T.X->GetNodo());
  T.B1->Numerar();
  T.B2->Numerar();
  EXPECT_EQ(T.B->NumeroExcentricos, 2);
  EXPECT_EQ(T.B1->GetNombreCompleto(), "Punto B'");
  EXPECT_EQ(T.B2->GetNombreCompleto(), "Punto B''");
  EXPECT_EQ(T.B1->GetIndice(), 1);
  // Numbering again renames nothing.
  T.B1->Numerar();
  EXPECT_EQ(T.B->NumeroExcentricos, 2);
  EXPECT_EQ(T.B1->GetNombre(), "B'");
}

TEST_F(Excentricidad, AnEndPointThatGoesLeavesNoGapInTheNames) {
  TArbolExcentrico T;
  T.B1->Numerar();
  T.B2->Numerar();
  // B' goes with the link on it: B'' moves up to B' and the counter follows,
  // so the next end point numbered is B'' again.
  T.Arbol.Eliminar(T.B1->GetNodo());
  EXPECT_EQ(T.B->NumeroExcentricos, 1);
  EXPECT_EQ(T.B2->GetNombreCompleto(), "Punto B'");
  EXPECT_EQ(T.B2->GetIndice(), 1);
  // The last one going empties the counter.
  T.Arbol.Eliminar(T.B2->GetNodo());
  EXPECT_EQ(T.B->NumeroExcentricos, 0);
}

TEST_F(Excentricidad, TheLaterEndPointGoingRenamesNothing) {
  TArbolExcentrico T;
  T.B1->Numerar();
  T.B2->Numerar();
  T.Arbol.Eliminar(T.B2->GetNodo());
  EXPECT_EQ(T.B->NumeroExcentricos, 1);
  EXPECT_EQ(T.B1->GetNombre(), "B'");
}

TEST_F(Excentricidad, NullEccentricityShowsItsEndThroughItsOrigin) {
  TArbolExcentrico T;
  T.B1->Numerar();
  T.B->SetPosicion(0, Vector(0, 0));
  T.B1->SetPosicion(0, Vector(0, 0));
  // Selecting B' also selects the coinciding B, and its label is not drawn.
  T.B1->SetEstado(2);
  EXPECT_EQ(T.B1->GetEstado(), 2);
  EXPECT_EQ(T.B->GetEstado(), 2);
  T.B1->DibujarNombre(Lienzo, 0, colorBlack);
  EXPECT_TRUE(Lienzo.Llamadas().empty());
  EXPECT_EQ(T.B->GetEtiqueta(), "B=B'");
  // Switched on, B' stands alone.
  T.X->Nula = false;
  T.B1->SetEstado(1);
  EXPECT_EQ(T.B->GetEstado(), 2);
  T.B1->DibujarNombre(Lienzo, 0, colorBlack);
  EXPECT_FALSE(Lienzo.Llamadas().empty());
  EXPECT_EQ(T.B->GetEtiqueta(), "B");
}

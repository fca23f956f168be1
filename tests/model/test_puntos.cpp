// Points: kinematics, centre of curvature, carriers, editor rows, file keys,
// solving and force-step hooks, and their drawings.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "EntidadesPrueba.h"
#include "UnErrores.h"
#include "UnTFicheroDatos.h"

namespace {

class Puntos : public PruebaModelo {
protected:
  // A data file that is never saved: the INI lives in memory.
  TFicheroDatos Fichero{
      (std::filesystem::path(::testing::TempDir()) / "kinetra-modelo-no-existe.Mec").string()};
};

void Marcar(TEntidad& E, int Posicion, bool Bloqueada = false) {
  E.MarcarResuelta(Posicion, true, true, Bloqueada);
  E.MarcarDinamicaValida(Posicion);
}

}  // namespace

TEST_F(Puntos, AccelerationSplitsAlongTheVelocityAndGivesTheCentreOfCurvature) {
  struct TCaso {
    TVector Posicion, V, A, Tangencial, Normal;
    bool Infinito;
    TVector Centro;
  };
  const TCaso Casos[] = {
      // Rho = An (V.V / An.An) = (0, 3) / 9.
      {{0, 0}, {1, 0}, {2, 3}, {2, 0}, {0, 3}, false, {0, 1.0L / 3}},
      // At rest: all of it tangential, no curvature.
      {{0, 0}, {0, 0}, {2, 3}, {2, 3}, {0, 0}, true, {}},
      // Rho = (3, 0) (4 / 9), from (1, 1).
      {{1, 1}, {0, 2}, {3, 0}, {0, 0}, {3, 0}, false, {1 + 4.0L / 3, 1}},
  };
  for (const TCaso& C : Casos) {
    TPuntoExtremo P(nullptr, 1, nullptr);
    P.SetPosicion(0, C.Posicion);
    P.SetVelocidad(0, C.V);
    P.SetAceleracion(0, C.A);
    EsperarVector(P.GetAceleracionTangencial(0), C.Tangencial);
    EsperarVector(P.GetAceleracionNormal(0), C.Normal);
    EsperarVector(P.GetVectorReservado(0), {});
    P.MarcarResuelta(0, true, true, false);
    EXPECT_EQ(P.GetCIREnInfinito(0), C.Infinito);
    if (!C.Infinito) {
      EsperarVector(P.GetCIR(0), C.Centro);
      EsperarVector(PolarACartesiano(P.GetCIRLocal(0)), VectorEntrePuntos(C.Posicion, C.Centro));
    }
  }
  // Blocked, invalid, or solved for its position alone (its velocity and
  // acceleration are those of another solve): the centre is not computed.
  TPuntoExtremo Q(nullptr, 1, nullptr);
  Q.SetVelocidad(0, Vector(1, 0));
  Q.SetAceleracion(0, Vector(2, 3));
  Q.SetCIR(0, Vector(7, 7));
  Q.MarcarResuelta(0, true, true, true);
  Q.MarcarResuelta(0, false, true, false);
  Q.MarcarResuelta(0, true, false, false);
  EsperarVector(Q.GetCIR(0), Vector(7, 7));
}

// The local centre of curvature is read as the position was marked: a
// later change of the motion does not reach it until the point is marked
// again, and a marking at rest keeps the last centre.
TEST_F(Puntos, LocalCentreOfCurvatureIsTheOneOfTheLastMarking) {
  TPuntoExtremo P(nullptr, 1, nullptr);
  P.SetNumeroPosiciones(2);
  // V = (1, 0), A = (2, 3): Rho = (0, 3) / 9, at distance 1/3 and angle pi/2.
  P.SetVelocidad(1, Vector(1, 0));
  P.SetAceleracion(1, Vector(2, 3));
  P.MarcarResuelta(1, true, true, false);
  P.SetVelocidad(1, Vector(0, 2));
  P.SetAceleracion(1, Vector(3, 0));
  EsperarVector(P.GetCIRLocal(1), Vector(1.0L / 3, Pi / 2));

  // V = (0, 2), A = (3, 0): Rho = (3, 0) (4 / 9), at angle 0. Marked, then
  // marked at rest before any read: the centre of the first marking stays.
  P.ReiniciarPosicion(1, false);
  P.MarcarResuelta(1, true, true, false);
  P.SetVelocidad(1, Vector(0, 0));
  P.SetAceleracion(1, Vector(3, 0));
  P.ReiniciarPosicion(1, false);
  P.MarcarResuelta(1, true, true, false);
  EXPECT_TRUE(P.GetCIREnInfinito(1));
  EsperarVector(P.GetCIRLocal(1), Vector(4.0L / 3, 0));
  EsperarVector(P.GetCIR(1), Vector(4.0L / 3, 0));
}

TEST_F(Puntos, PointOnAMovingLink) {
  TPuntoFijo O(nullptr, 1, nullptr);
  TEslabonPrueba L(nullptr, 2, nullptr);
  L.SetVelocidadAngular(0, 3);
  L.SetAceleracionAngular(0, 4);
  TPuntoExtremo P(nullptr, 1, nullptr);
  // R = 2 at pi/2: v = R W n = 6 (-1, 0); a = R Alfa n - R W^2 e = 8 (-1, 0) - 18 (0, 1).
  P.SituarEnEslabon(0, L, O, Vector(2, Pi / 2), 0, 0, true);
  EsperarVector(P.GetPosicion(0), Vector(0, 2), 1e-15L);
  EsperarVector(P.GetVelocidad(0), Vector(-6, 0), 1e-15L);
  EsperarVector(P.GetAceleracion(0), Vector(-8, -18), 1e-15L);
  // A sliding arm, R = 2 at 0 with VR = 1 and AR = 5: v = (VR, R W) = (1, 6);
  // a = (AR - R W^2, R Alfa + 2 VR W) = (-13, 14).
  P.SituarEnEslabon(0, L, O, Vector(2, 0), 1, 5, true);
  EsperarVector(P.GetVelocidad(0), Vector(1, 6), 1e-15L);
  EsperarVector(P.GetAceleracion(0), Vector(-13, 14), 1e-15L);
  // Without kinematics only the position moves.
  P.SituarEnEslabon(0, L, O, Vector(3, 0), 0, 0, false);
  EsperarVector(P.GetPosicion(0), Vector(3, 0));
  EsperarVector(P.GetVelocidad(0), Vector(1, 6), 1e-15L);
}

TEST_F(Puntos, TheEndOfASegmentIsPlacedOnceFromItsCarrier) {
  TCuatroBarras M;
  M.S1->SetPosicion(0, Vector(1, 1));
  M.L2->SetLongitud(2);
  M.L2->SetAngulo(0, Pi / 2);
  M.L2->SetVelocidadAngular(0, 3);
  M.A->ResolverExtremo(0, true, true, false);
  EXPECT_TRUE(M.A->GetResuelta(0));
  EsperarVector(M.A->GetPosicion(0), Vector(1, 3), 1e-15L);
  EsperarVector(M.A->GetVelocidad(0), Vector(-6, 0), 1e-15L);
  // Already solved: nothing changes.
  M.L2->SetAngulo(0, 0);
  M.A->ResolverExtremo(0, true, true, false);
  EsperarVector(M.A->GetPosicion(0), Vector(1, 3), 1e-15L);
}

TEST_F(Puntos, HitTestInPixelsAroundThePoint) {
  TPuntoExtremo P(nullptr, 1, nullptr);
  // 50 px per unit, 16 px of tolerance: 0.3 is 15 px away, 0.33 is 16.5.
  EXPECT_TRUE(P.ContienePunto(0, Vector(0.3L, 0), 50, 16));
  EXPECT_TRUE(P.ContienePunto(0, Vector(0, -0.31L), 50, 16));
  EXPECT_FALSE(P.ContienePunto(0, Vector(0.33L, 0), 50, 16));
  P.Dibujable = false;
  EXPECT_FALSE(P.ContienePunto(0, Vector(0, 0), 50, 16));
}

TEST_F(Puntos, AFixedPointKeepsOnePositionForEveryIndex) {
  TPuntoFijo F(nullptr, 1, nullptr);
  F.SetPosicion(0, Vector(1, 2));
  F.SetNumeroPosiciones(10);
  EsperarVector(F.GetPosicion(7), Vector(1, 2));
  EXPECT_EQ(F.GetNumeroCinematicas(), 1);
  EXPECT_EQ(F.GetNumeroFuerzas(), 10);
  EXPECT_EQ(F.GetNumeroPosiciones(), 10);
  // Writing at another index writes the one record.
  F.SetPosicion(9, Vector(3, 4));
  EsperarVector(F.GetPosicion(0), Vector(3, 4));
  F.SetFuerza(9, Vector(0, -2));
  EsperarVector(F.GetReaccion(9), Vector(0, 2));
  F.ReiniciarPosicion(9, true);
  EXPECT_TRUE(F.GetDinamicaValida(9));
  EXPECT_TRUE(F.GetResuelta(9));
  EsperarVector(F.GetFuerza(9), {});
  F.Arrastrar(3, Vector(-1, 5));
  EsperarVector(F.GetPosicion(4), Vector(-1, 5));
}

TEST_F(Puntos, EndPointRowsAndInertiaForce) {
  TPuntoExtremo P(nullptr, 1, nullptr);
  ASSERT_EQ(P.GetNumeroPropiedades(), 3);
  EXPECT_EQ(P.GetTipoPropiedad(1), 3);
  EXPECT_EQ(P.GetTipoPropiedad(2), 4);
  EXPECT_EQ(P.GetTipoPropiedad(3), 1);
  EXPECT_EQ(P.GetNombrePropiedad(1, 0), "F.Externa X");
  EXPECT_EQ(P.GetNombrePropiedad(1, 1), "F.Externa Mod.");
  EXPECT_EQ(P.GetNombrePropiedad(2, 0), "F.Externa Y");
  EXPECT_EQ(P.GetNombrePropiedad(2, 1), "F.Externa Ang.");
  EXPECT_EQ(P.GetNombrePropiedad(3, 0), "Masa");

  P.SetValorPropiedad(1, 1, "5");   // module 5, angle 0 kept
  P.SetValorPropiedad(2, 1, "90");  // angle 90 degrees, module kept
  EsperarVector(P.FuerzaExterna, Vector(0, 5), 1e-15L);
  EXPECT_EQ(P.GetValorPropiedad(1, 1), "5");
  EXPECT_EQ(P.GetValorPropiedad(2, 1), "90");
  P.SetValorPropiedad(2, 1, "-90");  // normalised: 270 degrees
  EXPECT_EQ(P.GetValorPropiedad(2, 1), "270");
  P.SetValorPropiedad(1, 0, "1.5");
  P.SetValorPropiedad(2, 0, "-2");
  EsperarVector(P.FuerzaExterna, Vector(1.5L, -2), 0);
  EXPECT_EQ(P.GetValorPropiedad(2, 0), "-2");

  P.SetValorPropiedad(3, 0, "2");
  EXPECT_EQ(P.GetValorPropiedad(3, 0), "2");
  P.SetAceleracion(0, Vector(1, -3));
  EsperarVector(P.GetFuerzaInercia(0), Vector(-2, 6), 0);
  EXPECT_THROW(P.SetValorPropiedad(3, 0, "2x"), EErrorConversion);
  EXPECT_EQ(P.Masa, 2);
  // No synthesis variables.
  EXPECT_EQ(P.GetNumeroVariables(), 0);
  EXPECT_EQ(P.GetTipoVariable(0), 1);
  EXPECT_EQ(P.GetNombreVariable(0), "");
}

TEST_F(Puntos, FixedPointRowsAndVariables) {
  TArbolMecanismo Arbol;
  TNodoArbol* R = Arbol.Agregar(nullptr, codigoMec4Barras);
  TNodoArbol* NO = Arbol.Agregar(R, codigoApoyo);
  TNodoArbol* NF = Arbol.Agregar(R, codigoPuntoFijo);
  TGrupoPrueba G(nullptr, 0, R);
  TApoyo O(nullptr, 1, NO);
  TPuntoFijo F(nullptr, 1, NF);
  R->SetDatos(&G);
  NO->SetDatos(&O);
  NF->SetDatos(&F);
  G.Referencia = NO;
  NodoMecanismo = R;
  O.SetPosicion(0, Vector(1, 1));
  F.SetPosicion(0, Vector(4, 5));

  // Rows: cartesian or polar from the world origin.
  EXPECT_EQ(F.GetNombrePropiedad(1, 0), "X");
  EXPECT_EQ(F.GetNombrePropiedad(1, 1), "Distancia");
  EXPECT_EQ(F.GetNombrePropiedad(2, 1), "Angulo");
  EXPECT_EQ(F.GetValorPropiedad(1, 0), "4");
  F.SetValorPropiedad(1, 1, "10");  // |(4, 5)| becomes 10 along the same direction
  EsperarVector(F.GetPosicion(0), MultiplicarVector(Vector(4, 5), 10 / std::sqrt(41.0L)));
  F.SetValorPropiedad(2, 1, "90");
  EsperarVector(F.GetPosicion(0), Vector(0, 10));
  F.SetPosicion(0, Vector(4, 5));

  // The reference point itself offers X and Y; any other fixed point the
  // distance and angle (degrees) from it: (3, 4) away.
  EXPECT_EQ(O.GetNombreVariable(0), "X");
  EXPECT_EQ(O.GetTipoVariable(1), 1);
  EXPECT_EQ(O.GetValorVariable(1), 1);
  ASSERT_EQ(F.GetNumeroVariables(), 2);
  EXPECT_EQ(F.GetNombreVariable(0), "Modulo");
  EXPECT_EQ(F.GetTipoVariable(0), 2);
  EXPECT_EQ(F.GetNombreVariable(1), "Angulo");
  EXPECT_EQ(F.GetTipoVariable(1), 3);
  EXPECT_NEAR(static_cast<double>(F.GetValorVariable(0)), 5, 1e-15);
  EXPECT_NEAR(static_cast<double>(F.GetValorVariable(1)), 53.13010235415598, 1e-12);
  F.SetValorVariable(0, 10);  // (1, 1) + 10 (0.6, 0.8)
  EsperarVector(F.GetPosicion(0), Vector(7, 9));
  F.SetValorVariable(1, 180);  // distance 10 kept
  EsperarVector(F.GetPosicion(0), Vector(-9, 1));
  EXPECT_EQ(F.GetTipoVariable(2), 1);
  EXPECT_EQ(F.GetNombreVariable(2), "");
  EXPECT_EQ(F.GetValorVariable(2), 0);
}

TEST_F(Puntos, PinSupportSymbolAndLabel) {
  TApoyo S(nullptr, 1, nullptr);
  S.DibujarSimbolo(Lienzo, 0, colorBlack);
  const auto& L = Lienzo.Llamadas();
  ASSERT_EQ(L.size(), 5u);
  // Ground block: S = 8, H = 12, G = 8 around pixel (100, 100).
  EXPECT_EQ(L[0].Operacion, TOperacionLienzo::olPoligono);
  EXPECT_EQ(L[0].Puntos, (std::vector<TPuntoEntero>{{91, 112}, {109, 112}, {109, 120}, {91, 120}}));
  EXPECT_EQ(L[0].Pluma.Ancho, 2);
  EXPECT_EQ(L[0].Pluma.Color, PaletaColores[colorSilver]);
  EXPECT_EQ(L[0].Brocha.Color, PaletaColores[colorSilver]);
  EXPECT_EQ(L[0].Brocha.Estilo, TEstiloBrocha::ebSolida);
  // Body: one closed Bezier path of 13 points.
  EXPECT_EQ(L[1].Operacion, TOperacionLienzo::olComenzarCamino);
  EXPECT_EQ(L[2].Operacion, TOperacionLienzo::olAnadirBezierCamino);
  const TPuntoEntero Q0{91, 112}, Q1{91, 100}, Q2{91, 88}, Q3{107, 87}, Q4{108, 99}, Q5{109, 112};
  EXPECT_EQ(L[2].Puntos,
            (std::vector<TPuntoEntero>{Q0, Q0, Q0, Q1, Q2, Q3, Q4, Q5, Q5, Q5, Q0, Q0, Q0}));
  EXPECT_EQ(L[2].Brocha.Color, PaletaColores[colorWhite]);
  EXPECT_EQ(L[2].Pluma.Color, PaletaColores[colorBlack]);
  EXPECT_EQ(L[4].Operacion, TOperacionLienzo::olTrazarYRellenarCamino);

  Lienzo.Limpiar();
  // "O" + "0" (no carried link), centred 20 px under the pin: the 12 x 13 box around (100, 120).
  S.DibujarNombre(Lienzo, 0, colorBlack);
  const auto Textos = De(Lienzo, TOperacionLienzo::olEscribirTexto);
  ASSERT_EQ(Textos.size(), 2u);
  EXPECT_EQ(Textos[0].Texto, "O");
  EXPECT_EQ(Textos[0].Puntos[0], (TPuntoEntero{94, 114}));
}

TEST_F(Puntos, MarkerRadiusAndNameLabels) {
  TPuntoExtremo P(nullptr, 1, nullptr);
  P.Dibujar(Lienzo, 0, colorBlack, colorRed);
  P.SetEstado(2);
  P.Dibujar(Lienzo, 0, colorBlack, colorRed);
  const auto Circulos = De(Lienzo, TOperacionLienzo::olElipse);
  ASSERT_EQ(Circulos.size(), 2u);
  EXPECT_EQ(Circulos[0].Rect, Rectangulo(97, 97, 103, 103));  // radius 3
  EXPECT_EQ(Circulos[1].Rect, Rectangulo(95, 95, 105, 105));  // radius 5 when selected

  Lienzo.Limpiar();
  TPuntoFijo F(nullptr, 1, nullptr);
  // An end point's label 12 px above it, a fixed point's 12 px below.
  P.DibujarNombre(Lienzo, 0, colorBlack);
  F.DibujarNombre(Lienzo, 0, colorBlack);
  P.DibujarEtiquetaCIR(Lienzo, 0, TPuntoEntero{200, 50}, colorBlack);
  const auto Textos = De(Lienzo, TOperacionLienzo::olEscribirTexto);
  ASSERT_EQ(Textos.size(), 4u);
  EXPECT_EQ(Textos[0].Puntos[0].Y, 88 - 6);
  EXPECT_EQ(Textos[1].Texto, "F");
  EXPECT_EQ(Textos[1].Puntos[0].Y, 112 - 6);
  // "CIG" 8 + 18 px left of the mark: the 18 x 13 box around (174, 50).
  EXPECT_EQ(Textos[3].Texto, "CIG");
  EXPECT_EQ(Textos[3].Puntos[0], (TPuntoEntero{174 - 9, 50 - 6}));
}

TEST_F(Puntos, FileKeys) {
  TPuntoExtremo P(nullptr, 1, nullptr);
  P.Dibujable = false;
  P.Masa = 2.5L;
  P.FuerzaExterna = Vector(1.5L, -2);
  Fichero.SeleccionarSeccion("Punto A");
  P.EscribirDatos(Fichero);
  EXPECT_EQ(Fichero.FicheroIni().LeerClaves("Punto A"),
            (std::vector<std::string>{"Dibujable", "Masa", "Fuerza"}));
  EXPECT_EQ(Fichero.FicheroIni().LeerCadena("Punto A", "Fuerza"), "1.5 -2");
  EXPECT_EQ(Fichero.FicheroIni().LeerCadena("Punto A", "Dibujable"), "No");

  TPuntoFijo F(nullptr, 1, nullptr);
  F.SetPosicion(0, Vector(0.1L, -3.25L));
  Fichero.SeleccionarSeccion("Punto Fijo F1");
  F.EscribirDatos(Fichero);
  EXPECT_EQ(Fichero.FicheroIni().LeerClaves("Punto Fijo F1"),
            (std::vector<std::string>{"Dibujable", "Posición"}));

  // Read back from the sections they wrote.
  TPuntoExtremo Q(nullptr, 1, nullptr);
  Fichero.SeleccionarSeccion("Punto A");
  Q.LeerDatos(Fichero);
  EXPECT_EQ(Q.Dibujable, P.Dibujable);
  EXPECT_EQ(Q.Masa, P.Masa);
  EsperarVector(Q.FuerzaExterna, P.FuerzaExterna, 0);
  TPuntoFijo G(nullptr, 1, nullptr);
  Fichero.SeleccionarSeccion("Punto Fijo F1");
  G.LeerDatos(Fichero);
  EsperarVector(G.GetPosicion(0), F.GetPosicion(0), 0);
  EXPECT_TRUE(G.Dibujable);
  EXPECT_TRUE(Fichero.LecturaCorrecta());

  // Missing keys: not drawable, no mass, no force.
  Fichero.FicheroIni().EscribirCadena("Corto", "Fuerza", "1.5 -2");
  Fichero.SeleccionarSeccion("Corto");
  TPuntoExtremo R(nullptr, 1, nullptr);
  R.Masa = 9;
  R.LeerDatos(Fichero);
  EXPECT_FALSE(R.Dibujable);
  EXPECT_EQ(R.Masa, 0);
  EsperarVector(R.FuerzaExterna, Vector(1.5L, -2), 0);
}

TEST_F(Puntos, CarrierOfAnEndPoint) {
  struct TCaso {
    bool ApoyoAntes, ApoyoPropio, PropioEsReferencia;
    bool EsperaAntes;  // the link that ends at the point
  };
  const TCaso Casos[] = {
      {false, false, false, true},  // neither on a support: the link ending at it
      {true, false, false, true},
      {false, true, false, false},  // only its own link rests on a support
      {true, true, false, true},
      {false, true, true, true},  // its first child is a dyad back-reference: no own link
  };
  for (const TCaso& C : Casos) {
    TArbolMecanismo Arbol;
    TNodoArbol* R = Arbol.Agregar(nullptr, codigoMec4Barras);
    TNodoArbol* N1 = Arbol.Agregar(R, codigoPuntoExtremo);
    TNodoArbol* NA = Arbol.Agregar(N1, codigoBarra);
    TNodoArbol* N2 = Arbol.Agregar(R, codigoPuntoExtremo);
    if (C.PropioEsReferencia) Arbol.Agregar(N2, 39);
    TNodoArbol* NB = Arbol.Agregar(N2, codigoBarra);
    TEslabonPrueba Antes(nullptr, 2, NA), Propio(nullptr, 3, NB);
    NA->SetDatos(&Antes);
    NB->SetDatos(&Propio);
    Antes.ConApoyo = C.ApoyoAntes;
    Propio.ConApoyo = C.ApoyoPropio;
    TPuntoExtremo P(nullptr, 1, N2);
    EXPECT_EQ(P.GetNodoPortador(), C.EsperaAntes ? NA : NB)
        << C.ApoyoAntes << C.ApoyoPropio << C.PropioEsReferencia;
  }
}

TEST_F(Puntos, CarrierOfAPinSupport) {
  // The four-bar: S1 carries the crank, S4 (last child, no child) the bar
  // that ends at it; so "Apoyo O2" and "Apoyo O4".
  TCuatroBarras M;
  EXPECT_EQ(M.S1->GetNodoPortador(), M.Nodos["L2"]);
  EXPECT_EQ(M.S4->GetNodoPortador(), M.Nodos["L4"]);
  EXPECT_EQ(M.S1->GetNombreCompleto(), "Apoyo O2");
  EXPECT_EQ(M.S4->GetNombreCompleto(), "Apoyo O4");
  // A dyad after the four-bar, and one hung on S4 itself, change nothing.
  TNodoArbol* D = M.Arbol.Agregar(nullptr, codigoDiada4BarrasFija);
  TNodoArbol* DR = M.Arbol.Agregar(D, codigoReferenciaPunto, M.B);
  M.Arbol.Agregar(DR, codigoBarra);
  M.Arbol.Agregar(M.Nodos["S4"], codigoDiada4BarrasFija + DesplazamientoReferenciaDiada, M.R);
  EXPECT_EQ(M.S4->GetNombreCompleto(), "Apoyo O4");

  // A support whose first child is a damper-dyad back-reference (51) or an
  // eccentricity carries the first link of the next node.
  for (int Codigo : {51, 45, int{codigoReferenciaEslabon}, int{codigoExcentricidad}}) {
    TArbolMecanismo Arbol;
    TNodoArbol* R = Arbol.Agregar(nullptr, codigoMecDeslizadera);
    TNodoArbol* NS = Arbol.Agregar(R, codigoApoyo);
    Arbol.Agregar(NS, Codigo);
    TNodoArbol* NP = Arbol.Agregar(R, codigoPuntoExtremo);
    TNodoArbol* NL = Arbol.Agregar(NP, codigoBarra);
    TApoyo S(nullptr, 1, NS);
    EXPECT_EQ(S.GetNodoPortador(), NL) << Codigo;
  }
}

TEST_F(Puntos, MarkingAPointSolvesTheDyadsHungOnIt) {
  TCuatroBarras M;
  TGrupoPrueba G(nullptr, 1, nullptr), Muelle(nullptr, 2, nullptr);
  M.Arbol.Agregar(M.Nodos["B"], 39, &G);
  M.Arbol.Agregar(M.Nodos["B"], 49, &Muelle);
  // B is carried by the rocker L4, which rests on a support.
  M.B->MarcarResuelta(0, true, false, false);
  ASSERT_EQ(G.Resoluciones.size(), 1u);
  EXPECT_EQ(G.Resoluciones[0].Nodo, M.Nodos["L4"]);
  EXPECT_TRUE(G.Resoluciones[0].PosicionValida);
  EXPECT_FALSE(G.Resoluciones[0].CinematicaValida);
  EXPECT_FALSE(G.Resoluciones[0].Bloqueada);
  EXPECT_TRUE(Muelle.GetResuelta(0));
  EXPECT_TRUE(Muelle.GetPosicionValida(0));

  // Blocked: the dyad is marked resolved and blocked, never solved.
  TGrupoPrueba H(nullptr, 3, nullptr);
  M.Arbol.Agregar(M.Nodos["A"], 45, &H);
  M.A->MarcarResuelta(0, true, true, true);
  EXPECT_TRUE(H.Resoluciones.empty());
  EXPECT_TRUE(H.GetResuelta(0));
  EXPECT_TRUE(H.GetBloqueada(0));
  M.Arbol.Vaciar();
}

TEST_F(Puntos, ForceStepOfAPoint) {
  TCuatroBarras M;
  TGrupoPrueba Libre(nullptr, 1, nullptr), Bloqueado(nullptr, 2, nullptr),
      Hecho(nullptr, 3, nullptr);
  M.Arbol.Agregar(M.Nodos["B"], 39, &Libre);
  M.Arbol.Agregar(M.Nodos["B"], 45, &Bloqueado);
  M.Arbol.Agregar(M.Nodos["B"], 51, &Hecho);
  Bloqueado.SetBloqueada(0, true);
  Hecho.MarcarDinamicaValida(0);

  TPuntoExtremo& B = *M.B;
  B.Masa = 2;
  B.FuerzaExterna = Vector(0, -10);
  B.SetAceleracion(0, Vector(1, -3));
  B.ReiniciarPosicion(0, false);
  EsperarVector(B.GetCarga(0), Vector(0, -10), 0);
  B.PropagarDinamica(0, M.Nodos["L4"]);
  EXPECT_TRUE(B.GetDinamicaValida(0));
  // External force plus inertia force -2 (1, -3).
  EsperarVector(B.GetCarga(0), Vector(-2, -4), 0);
  EXPECT_EQ(Libre.Dinamicas, (std::vector<TNodoArbol*>{M.Nodos["L4"]}));
  EXPECT_TRUE(Bloqueado.Dinamicas.empty());
  EXPECT_TRUE(Hecho.Dinamicas.empty());

  // The carrier exchange and the loads the point passes to a link.
  B.SetFuerza(0, Vector(1, 1));
  EsperarVector(B.GetFuerzaPortador(0), Vector(-1, -3), 0);
  M.L4->PuntoCdg = M.A;
  M.A->SetPosicion(0, Vector(0, 0));
  B.SetPosicion(0, Vector(2, 0));
  B.AplicarCargasA(0, *M.L4);
  EsperarVector(M.L4->FuerzaAplicada, Vector(-1, -3), 0);
  EXPECT_EQ(M.L4->MomentoAplicado, 2 * -3);
  M.Arbol.Vaciar();
}

TEST_F(Puntos, JointForcesPassedToAPoint) {
  TCuatroBarras M;
  TPuntoExtremo& B = *M.B;
  B.ReiniciarPosicion(0, true);
  B.DescontarFuerzaEnlace(0, Vector(1, 2), M.L3);
  B.DescontarFuerzaEnlace(0, Vector(-3, 1), M.L4);
  EsperarVector(B.GetFuerza(0), Vector(2, -3), 0);
  ASSERT_EQ(B.GetNumeroEslabonesCarga(), 2);
  EXPECT_EQ(B.GetEslabonCarga(1), M.L4);
  B.ReiniciarPosicion(0, true);
  EXPECT_EQ(B.GetNumeroEslabonesCarga(), 0);
  EsperarVector(B.GetFuerza(0), {}, 0);
}

TEST_F(Puntos, ForcePolygonOfAnEndPoint) {
  TCuatroBarras M;
  auto* Barra = M.Eslabon<TBarraPrueba>(M.Arbol.Agregar(nullptr, codigoBarra));  // link "5"
  TPuntoExtremo& B = *M.B;
  ParametrosPizarra().Escalas[0][3] = 25;  // half a world unit per unit of force
  B.FuerzaExterna = Vector(0, -5);
  M.L3->SetFuerzaEnlace(0, M.Nodos["B"], Vector(1, 0));
  Barra->SocioExtremo = &B;
  Barra->FuerzaExtremo = Vector(0, 2);
  B.AgregarEslabonCarga(M.L3);
  B.AgregarEslabonCarga(Barra);
  TVector Punto{};
  B.DibujarFuerzas(Lienzo, 0, colorRed, Punto, true);
  // No mass: no inertia arrow. Then (0, -5), -(1, 0) and -(0, 2), head to tail.
  EsperarVector(Punto, Vector(-0.5L, -3.5L), 0);
  const auto Lineas = De(Lienzo, TOperacionLienzo::olLineaA);
  ASSERT_EQ(Lineas.size(), 3u);
  EXPECT_EQ(Lineas[1].Puntos[0], (TPuntoEntero{100, 225}));  // world (0, -2.5)
  EXPECT_EQ(Lineas[2].Puntos[0], (TPuntoEntero{75, 225}));   // world (-0.5, -2.5)
  std::vector<std::string> Subindices;
  for (const auto& T : De(Lienzo, TOperacionLienzo::olEscribirTexto)) Subindices.push_back(T.Texto);
  EXPECT_EQ(Subindices, (std::vector<std::string>{"F", "B", "f", "3,B", "f", "5,B"}));
}

TEST_F(Puntos, ForceTracesOverTheCycle) {
  TPuntoExtremo P(nullptr, 1, nullptr);
  P.SetNumeroPosiciones(5);
  DefinicionCiclo().LongitudCiclo = 4;
  P.SetFuerza(1, Vector(1, 0));
  P.SetFuerza(2, Vector(0, 1));
  P.SetFuerza(3, Vector(5, 5));
  P.SetFuerza(4, Vector(2, 2));
  Marcar(P, 1);
  Marcar(P, 2);
  Marcar(P, 3, true);  // blocked: does not count
  Marcar(P, 4);
  P.DibujarTrayectoria(Lienzo, 0, colorBlue);
  // Tips from pixel (100, 100): (110, 100), (100, 90), -, (120, 80).
  const auto Lineas = De(Lienzo, TOperacionLienzo::olLineaA);
  ASSERT_FALSE(Lineas.empty());
  EXPECT_EQ(Lineas[0].Puntos, (std::vector<TPuntoEntero>{{110, 100}, {100, 90}}));
  for (const auto& L : Lineas) {
    EXPECT_EQ(L.Pluma.Estilo, TEstiloPluma::epPuntos);
    EXPECT_NE(L.Puntos[1], (TPuntoEntero{150, 50})) << "the blocked tip";
    EXPECT_NE(L.Puntos, (std::vector<TPuntoEntero>{{100, 90}, {120, 80}}))
        << "joined across the blocked one";
  }
  EXPECT_TRUE(De(Lienzo, TOperacionLienzo::olElipse).empty());  // no point marks

  // A fixed point's reaction trace goes the other way.
  Lienzo.Limpiar();
  TPuntoFijo F(nullptr, 1, nullptr);
  F.SetNumeroPosiciones(5);
  F.SetFuerza(1, Vector(1, 0));
  F.SetFuerza(2, Vector(0, 1));
  Marcar(F, 1);
  Marcar(F, 2);
  F.DibujarTrazaReaccion(Lienzo, 0, colorBlue);
  const auto Reaccion = De(Lienzo, TOperacionLienzo::olLineaA);
  ASSERT_FALSE(Reaccion.empty());
  EXPECT_EQ(Reaccion[0].Puntos, (std::vector<TPuntoEntero>{{90, 100}, {100, 110}}));

  // A cycle longer than the arrays: the positions beyond them never count.
  Lienzo.Limpiar();
  DefinicionCiclo().LongitudCiclo = 40;
  P.DibujarTrayectoria(Lienzo, 0, colorBlue);
  EXPECT_EQ(De(Lienzo, TOperacionLienzo::olLineaA)[0].Puntos,
            (std::vector<TPuntoEntero>{{110, 100}, {100, 90}}));
}

TEST_F(Puntos, ReactionArrowAndCarrierForce) {
  TCuatroBarras M;
  M.S1->SetFuerza(0, Vector(0, -2));
  M.S1->DibujarReaccion(Lienzo, 0, colorRed, true);
  const auto Lineas = De(Lienzo, TOperacionLienzo::olLineaA);
  ASSERT_EQ(Lineas.size(), 1u);
  EXPECT_EQ(Lineas[0].Puntos, (std::vector<TPuntoEntero>{{100, 100}, {100, 80}}));
  const auto Textos = De(Lienzo, TOperacionLienzo::olEscribirTexto);
  ASSERT_EQ(Textos.size(), 2u);
  EXPECT_EQ(Textos[0].Texto, "R");
  EXPECT_EQ(Textos[0].Fuente.Tamano, 12);
  EXPECT_FALSE(Textos[0].Fuente.Negrita);
  EXPECT_EQ(Textos[1].Texto, "O2");

  Lienzo.Limpiar();
  M.S1->SetFuerza(0, Vector(1e-6L, 0));
  M.S1->DibujarReaccion(Lienzo, 0, colorRed, true);
  EXPECT_TRUE(Lienzo.Llamadas().empty());

  // The force a point exchanges with its carrier: "f" with "2,A".
  M.A->SetCarga(0, Vector(0, 1));
  M.A->DibujarFuerzaPortador(Lienzo, 0, colorRed, true);
  const auto Portador = De(Lienzo, TOperacionLienzo::olEscribirTexto);
  ASSERT_EQ(Portador.size(), 2u);
  EXPECT_EQ(Portador[1].Texto, "2,A");
}

TEST_F(Puntos, InstantaneousRadiusAndPolygonVectors) {
  TPuntoExtremo P(nullptr, 1, nullptr);
  P.SetVelocidad(0, Vector(1, 0));
  P.SetAceleracion(0, Vector(2, 3));
  P.MarcarResuelta(0, true, true, false);  // centre of curvature (0, 1/3)
  DibujarRadioInstantaneo(P, Lienzo, 0, colorRed, false);
  // From the centre's pixel (100, 83) down to the point, 16.67 px.
  auto Lineas = De(Lienzo, TOperacionLienzo::olLineaA);
  ASSERT_EQ(Lineas.size(), 1u);
  EXPECT_EQ(Lineas[0].Puntos, (std::vector<TPuntoEntero>{{100, 83}, {100, 99}}));
  EXPECT_EQ(Lineas[0].Pluma.Color, PaletaColores[colorRed]);
  // Kinematics valid but the position not: drawn in silver.
  Lienzo.Limpiar();
  P.SetPosicionValida(0, false);
  DibujarRadioInstantaneo(P, Lienzo, 0, colorRed, false);
  EXPECT_EQ(De(Lienzo, TOperacionLienzo::olLineaA)[0].Pluma.Color, PaletaColores[colorSilver]);
  // Switched off, or at infinity: nothing.
  Lienzo.Limpiar();
  P.RadioInstantaneoVisible = false;
  DibujarRadioInstantaneo(P, Lienzo, 0, colorRed, true);
  EXPECT_TRUE(Lienzo.Llamadas().empty());

  // Polygon vectors, with the acceleration scale equal to the position scale.
  ParametrosPizarra().Escalas[0][2] = 50;
  struct TCaso {
    int Tipo;
    std::vector<TPuntoEntero> Segmento;
  };
  P.SetPosicion(0, Vector(1, 1));
  const TCaso Casos[] = {
      {0, {{100, 100}, {150, 50}}},   // the position from the world origin
      {1, {{100, 100}, {110, 100}}},  // (1, 0) at 10 px per unit
      {2, {{100, 100}, {200, -50}}},  // (2, 3) at 50
      {3, {{100, -50}, {200, -50}}},  // (2, 0) from the normal part's image (0, 3)
      {4, {{100, 100}, {100, -50}}},  // (0, 3)
  };
  for (const TCaso& C : Casos) {
    Lienzo.Limpiar();
    DibujarVectorAbsolutoPunto(P, Lienzo, 0, C.Tipo, colorRed, true);
    Lineas = De(Lienzo, TOperacionLienzo::olLineaA);
    ASSERT_EQ(Lineas.size(), 1u) << C.Tipo;
    EXPECT_EQ(Lineas[0].Puntos, C.Segmento) << C.Tipo;
    const auto Textos = De(Lienzo, TOperacionLienzo::olEscribirTexto);
    ASSERT_FALSE(Textos.empty());
    EXPECT_EQ(Textos[0].Texto, std::string(1, "rvaaa"[C.Tipo])) << C.Tipo;
  }
}

TEST_F(Puntos, LoopTermOfAFixedPoint) {
  TCuatroBarras M;
  M.R->Referencia = M.Nodos["S1"];
  NodoMecanismo = M.Nodos["R"];
  TPuntoEntero Pluma{300, 300};
  // From the reference O2 to O4: "r" with "O4,O2"; the pen moves 3 x 18 px.
  M.S4->EscribirTerminoEcuacion(Lienzo, Pluma, nullptr, 7, false, false, colorBlack);
  EXPECT_EQ(Pluma, (TPuntoEntero{246, 300}));
  std::vector<std::string> Textos;
  for (const auto& T : De(Lienzo, TOperacionLienzo::olEscribirTexto)) Textos.push_back(T.Texto);
  ASSERT_GE(Textos.size(), 2u);
  EXPECT_EQ(Textos.front(), "r");
  EXPECT_EQ(Textos.back(), "O4,O2");
  // The reference point writes nothing.
  Lienzo.Limpiar();
  M.S1->EscribirTerminoEcuacion(Lienzo, Pluma, nullptr, 6, false, true, colorBlack);
  EXPECT_TRUE(Lienzo.Llamadas().empty());
  EXPECT_EQ(Pluma, (TPuntoEntero{246, 300}));
}

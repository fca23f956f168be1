// Segments and bars: hit test, drag modes, rows and keys, the end joint and
// its partners, the loads of guided sliders, the driving bar's balance, and
// the angular arcs, construction lines and relative vectors on the recording
// canvas (world (0, 0) at pixel (100, 100), 50 px per unit, y up).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "EntidadesPrueba.h"
#include "MecanismosPrueba.h"
#include "UnTDeslizaderaMovilLin.h"
#include "UnDimensiones.h"
#include "UnInterfacesEntidad.h"
#include "UnModoManipulacion.h"
#include "UnTExcentricidad.h"
#include "../support/PizarraLienzo.h"
#include "UnPizarraNucleo.h"
#include "UnTFicheroDatos.h"

namespace {

// Pixels of computed points whose exact value is an integer: truncation may
// land either side.
void EsperarPixel(TPuntoEntero P, TPuntoEntero Esperado) {
  EXPECT_LE(std::abs(P.X - Esperado.X), 1) << P.X << " against " << Esperado.X;
  EXPECT_LE(std::abs(P.Y - Esperado.Y), 1) << P.Y << " against " << Esperado.Y;
}

// A dyad guided on the link it hangs on, through its slider.
class TDiadaGuiada : public TGrupoPrueba {
 public:
  using TGrupoPrueba::TGrupoPrueba;
  InterfazDeslizadera* Deslizadera = nullptr;
  InterfazDeslizadera* GetDeslizaderaGuiada() const override { return Deslizadera; }
};

// O (a support) -> bar S; E (an end point) under a test group: a segment
// from (0, 0) at angle 0, length 4, its centre of gravity at O.
struct TSegmentoSuelto {
  TContenedorEntidades Contenedor;
  TArbolMecanismo Arbol;
  TListaEntidad Eslabones{nullptr};
  TListaEntidad Puntos;
  TNodoArbol* R = nullptr;
  TGrupoPrueba* Grupo = nullptr;
  TApoyo* O = nullptr;
  TBarra* S = nullptr;
  TPuntoExtremo* E = nullptr;

  TSegmentoSuelto() {
    Contenedor.AsociarArbol(Arbol);
    R = Arbol.Agregar(nullptr, codigoMec4Barras);
    Grupo = Crear<TGrupoPrueba>(R);
    O = Crear<TApoyo>(Arbol.Agregar(R, codigoApoyo));
    S = Crear<TBarra>(Arbol.Agregar(O->GetNodo(), codigoBarra));
    S->SetLista(&Eslabones);
    Eslabones.push_back(S);
    E = Crear<TPuntoExtremo>(Arbol.Agregar(R, codigoPuntoExtremo));
    E->SetLista(&Puntos);
    Puntos.push_back(E);
    S->SetLongitud(4);
    S->PuntoCdg = O;
    E->SetPosicion(0, Vector(4, 0));
    for (TEntidad* X :
         {static_cast<TEntidad*>(O), static_cast<TEntidad*>(S), static_cast<TEntidad*>(E)})
      X->ReiniciarPosicion(0, false);
  }
  ~TSegmentoSuelto() {
    Contenedor.AsociarArbol(Arbol);
    Arbol.Vaciar();
  }
  template <typename T>
  T* Crear(TNodoArbol* N) {
    T* X = Contenedor.Crear<T>(0, N);
    N->SetDatos(X);
    return X;
  }
};

class Barras : public PruebaModelo {
 protected:
  void SetUp() override {
    PruebaModelo::SetUp();
    EntidadMotora() = TEntidadMotora{};
    ModoManipulacion = ManipulacionNinguna;
  }
  void TearDown() override {
    EntidadMotora() = TEntidadMotora{};
    ModoManipulacion = ManipulacionNinguna;
    PruebaModelo::TearDown();
  }
};

}  // namespace

TEST_F(Barras, HitTestBetweenTheEndsWithinTolerance) {
  TSegmentoSuelto M;
  struct TCaso {
    TVector Punto;
    bool Dentro;
  };
  // 50 px per unit, 5 px: within 0.1 of the segment, from x 0 to 4.
  const TCaso Casos[] = {{{2, 0.09}, true},  {{2, -0.09}, true},  {{2, 0.11}, false},
                         {{4.05, 0}, false}, {{-0.01, 0}, false}, {{0, 0.05}, true},
                         {{4, -0.05}, true}};
  for (const TCaso& C : Casos)
    EXPECT_EQ(M.S->ContienePunto(0, C.Punto, 50, 5), C.Dentro)
        << static_cast<double>(C.Punto.X) << " " << static_cast<double>(C.Punto.Y);
  // Turned to 90 degrees.
  M.S->SetAngulo(0, Pi / 2);
  EXPECT_TRUE(M.S->ContienePunto(0, Vector(0.09, 2), 50, 5));
  EXPECT_FALSE(M.S->ContienePunto(0, Vector(2, 0.09), 50, 5));
  M.S->Dibujable = false;
  EXPECT_FALSE(M.S->ContienePunto(0, Vector(0, 2), 50, 5));
}

TEST_F(Barras, RowsVariablesAndKeys) {
  TSegmentoSuelto M;
  TBarra& S = *M.S;
  EXPECT_EQ(S.GetTipoEntidad(), 0);
  EXPECT_EQ(S.GetNombreCompleto(), "Barra 2");  // after the frame link's slot
  EXPECT_EQ(S.GetNumeroPropiedades(), 5);
  EXPECT_EQ(S.GetNombrePropiedad(1, 0), "Longitud");
  EXPECT_EQ(S.GetTipoPropiedad(1), 1);
  EXPECT_EQ(S.GetValorPropiedad(1, 0), "4");
  EXPECT_EQ(S.GetNombrePropiedad(2, 0), "Masa");
  EXPECT_EQ(S.GetNombrePropiedad(5, 0), "Punto cdg");
  EXPECT_EQ(S.GetTipoPropiedad(5), 6);
  S.SetValorPropiedad(1, 0, "2.5");
  EXPECT_EQ(S.GetLongitud(), 2.5);
  S.SetValorPropiedad(2, 0, "3");
  EXPECT_EQ(S.Masa, 3);

  EXPECT_EQ(S.GetNumeroVariables(), 1);
  EXPECT_EQ(S.GetNombreVariable(0), "Longitud");
  EXPECT_EQ(S.GetTipoVariable(0), 2);
  S.SetValorVariable(0, -4);
  EXPECT_EQ(S.GetLongitud(), 4);
  EXPECT_EQ(S.GetValorVariable(0), 4);

  TFicheroDatos Fichero(
      (std::filesystem::path(::testing::TempDir()) / "kinetra-barras-no-existe.Mec").string());
  Fichero.SeleccionarSeccion("Barra 1");
  S.EscribirDatos(Fichero);
  const std::vector<std::string> Claves = Fichero.FicheroIni().LeerClaves("Barra 1");
  ASSERT_FALSE(Claves.empty());
  EXPECT_EQ(Claves.back(), "Longitud");
  EXPECT_EQ(Claves.front(), "Dibujable");
  EXPECT_EQ(Fichero.FicheroIni().LeerCadena("Barra 1", "Longitud", ""), "4");
  TBarra Q(nullptr, 1, nullptr);
  Fichero.SeleccionarSeccion("Barra 1");
  Q.LeerDatos(Fichero);
  EXPECT_EQ(Q.GetLongitud(), 4);
  EXPECT_EQ(Q.Masa, 3);
  EXPECT_TRUE(Fichero.LecturaCorrecta());
}

TEST_F(Barras, ChainedBarOffersItsEccentricity) {
  // R: O -> eccentricity X; E' -> chained bar. The bar's previous link is X.
  TContenedorEntidades Contenedor;
  TArbolMecanismo Arbol;
  Contenedor.AsociarArbol(Arbol);
  TNodoArbol* R = Arbol.Agregar(nullptr, codigoMecDeslizadera);
  TNodoArbol* NO = Arbol.Agregar(R, codigoApoyo);
  TNodoArbol* NX = Arbol.Agregar(NO, codigoExcentricidad);
  TNodoArbol* NE = Arbol.Agregar(R, codigoPuntoExtremoExcentricidad);
  TNodoArbol* NB = Arbol.Agregar(NE, codigoBarra);
  auto* X = Contenedor.Crear<TExcentricidad>(0, NX);
  X->Nula = false;
  auto* B = Contenedor.Crear<TBarra>(0, NB);
  NX->SetDatos(X);
  NB->SetDatos(B);
  EXPECT_EQ(B->GetNumeroPropiedades(), 5);
  B->EncadenadoPrevio = true;
  ASSERT_EQ(B->GetEslabonPrevio(), X);
  EXPECT_EQ(B->GetNumeroPropiedades(), 6);
  EXPECT_EQ(B->GetNombrePropiedad(1, 0), "Excentricidad");
  EXPECT_EQ(B->GetTipoPropiedad(1), 2);
  EXPECT_EQ(B->GetNombrePropiedad(2, 0), "Longitud");
  EXPECT_EQ(B->GetValorPropiedad(1, 0), "Si");
  B->SetValorPropiedad(1, 0, "No");
  EXPECT_TRUE(X->Nula);
  EXPECT_EQ(B->GetValorPropiedad(1, 0), "No");
  B->SetValorPropiedad(1, 0, "Si");
  EXPECT_FALSE(X->Nula);
  B->SetValorPropiedad(1, 0, "x");
  EXPECT_FALSE(X->Nula);
  B->SetValorPropiedad(2, 0, "6");
  EXPECT_EQ(B->GetLongitud(), 6);
  Arbol.Vaciar();
}

TEST_F(Barras, ReversedBarAndItsEndJoint) {
  TSegmentoSuelto M;
  TBarra& S = *M.S;
  EXPECT_EQ(S.GetNodoOrigen(), M.O->GetNodo());
  EXPECT_EQ(S.GetNodoExtremo(), M.E->GetNodo());
  EXPECT_TRUE(S.TieneApoyo());
  S.Invertida = true;
  EXPECT_EQ(S.GetNodoOrigen(), M.E->GetNodo());
  EXPECT_EQ(S.GetNodoExtremo(), M.O->GetNodo());
  EXPECT_EQ(S.GetPuntoOrigen(), M.E);
  EXPECT_TRUE(S.TieneApoyo());
  S.Invertida = false;

  // Forces stored at the end entity, at a slider, or else at the origin joint.
  TDeslizaderaMovilLin Corredera(nullptr, 5, nullptr);
  TNodoArbol* NC = M.Arbol.Agregar(M.E->GetNodo(), codigoDeslizaderaMovil, &Corredera);
  S.SetFuerzaEnlace(0, M.E->GetNodo(), Vector(1, 2));
  EsperarVector(S.GetFuerzaExtremo(0), Vector(1, 2), 0);
  EXPECT_EQ(S.GetEntidadEnlaceExtremo(), M.E);
  EXPECT_FALSE(S.ExtremoEsDeslizadera);
  EsperarVector(S.GetFuerzaEnlaceEnPunto(0, M.E), Vector(1, 2), 0);
  S.SetFuerzaEnlace(0, NC, Vector(3, 4));
  EsperarVector(S.GetFuerzaExtremo(0), Vector(3, 4), 0);
  EXPECT_EQ(S.GetEntidadEnlaceExtremo(), &Corredera);
  EXPECT_TRUE(S.ExtremoEsDeslizadera);
  S.SetFuerzaEnlace(0, M.O->GetNodo(), Vector(5, 6));
  EsperarVector(S.GetFuerzaEnlace(0), Vector(5, 6), 0);
  EXPECT_EQ(S.GetEntidadEnlace(), M.O);
  EsperarVector(S.GetFuerzaExtremo(0), Vector(3, 4), 0);
  EsperarVector(S.GetFuerzaEnlaceEnPunto(0, M.O), Vector(5, 6), 0);
  // The reset clears both joints.
  S.ReiniciarPosicion(0, false);
  EsperarVector(S.GetFuerzaExtremo(0), Vector(0, 0), 0);
  EsperarVector(S.GetFuerzaEnlace(0), Vector(0, 0), 0);
  NC->SetDatos(nullptr);
  S.OlvidarEntidad(&Corredera);
  EXPECT_EQ(S.GetEntidadEnlaceExtremo(), nullptr);
  // Positions per position, the end joint's too.
  S.SetNumeroPosiciones(4);
  S.SetAngulo(3, 1);
  EXPECT_EQ(S.GetAngulo(3), 1);
  EXPECT_EQ(S.GetAngulo(0), 0);
  EXPECT_EQ(S.GetFuerzaEnlaceExtremo().GetNumeroPosiciones(), 4);
}

TEST_F(Barras, DragModesSetLengths) {
  TMontaje Mt;
  const TCuatroBarrasMontado F = Mt.CrearCuatroBarras();
  F.A->SetPosicion(0, Vector(1.5, 2.598076211353316));
  // Mode 0: nothing.
  F.Manivela->Arrastrar(0, Vector(3, 4));
  EXPECT_EQ(F.Manivela->GetLongitud(), 3);
  // Mode 1: the crank's length is the distance from its origin (0, 0).
  ModoManipulacion = ManipulacionLongitud;
  F.Manivela->Arrastrar(0, Vector(3, 4));
  EXPECT_EQ(F.Manivela->GetLongitud(), 5);
  // The rocker is reversed: measured from O4 (8, 0).
  F.Balancin->Arrastrar(0, Vector(8, 6));
  EXPECT_EQ(F.Balancin->GetLongitud(), 6);
  // Mode 2 on the coupler: the link before it (the crank) gets the distance
  // to its origin point, its ExtremoPrevio being clear.
  ModoManipulacion = ManipulacionLongitudPrevia;
  F.Acoplador->Arrastrar(0, Vector(0, 2));
  EXPECT_EQ(F.Manivela->GetLongitud(), 2);
  EXPECT_EQ(F.Acoplador->GetLongitud(), 7);
  // With ExtremoPrevio set it is measured from that link's end point (A).
  F.Acoplador->ExtremoPrevio = true;
  F.Acoplador->Arrastrar(0, Vector(1.5, 2.598076211353316 + 1.25));
  EXPECT_NEAR(static_cast<double>(F.Manivela->GetLongitud()), 1.25, 1e-15);
  // The crank has no link before it.
  F.Manivela->Arrastrar(0, Vector(9, 9));
  EXPECT_NEAR(static_cast<double>(F.Manivela->GetLongitud()), 1.25, 1e-15);
  ModoManipulacion = ManipulacionZoom;
  F.Manivela->Arrastrar(0, Vector(3, 4));
  EXPECT_NEAR(static_cast<double>(F.Manivela->GetLongitud()), 1.25, 1e-15);
}

TEST_F(Barras, DrivingCrankBalance) {
  // Massless links and no loads but the crank's own inertia: Meq = I alfa = 10.
  TMontaje Mt;
  const TCuatroBarrasMontado F = Mt.CrearCuatroBarras();
  Mt.SetNumeroPosiciones(1);
  F.Manivela->MomentoInercia = 2;
  TMontaje::Motor(0, Rad(60), 10, 5);
  Mt.ResolverPosicion(0);
  EXPECT_NEAR(static_cast<double>(EntidadMotora().GetParEquilibrante(0)), 10, 1e-12);
  // A massless crank with an external moment of its own: Meq balances it alone.
  F.Manivela->MomentoInercia = 0;
  F.Manivela->MomentoExterno = 3;
  Mt.ResolverPosicion(0);
  EXPECT_NEAR(static_cast<double>(EntidadMotora().GetParEquilibrante(0)), -3, 1e-12);
  EXPECT_TRUE(F.O2->GetDinamicaValida(0));
  EXPECT_EQ(F.Manivela->GetEntidadEnlace(), F.O2);
  EXPECT_EQ(F.Manivela->GetEntidadEnlaceExtremo(), F.A);
}

TEST_F(Barras, GuidedSliderLoadsItsGuide) {
  // A slider of a dyad guided on the segment, its pin at (2, 0), guide
  // reaction (0, 5) acting 0.5 beyond the pin: the segment takes (0, -5) at
  // (2.5, 0), a moment (2.5, 0) x (0, -5) = -12.5 about its centre of gravity
  // at (0, 0).
  TSegmentoSuelto M;
  TPuntoExtremo Pin(nullptr, 2, nullptr);
  TNodoArbol* NPin = M.Arbol.Agregar(M.R, codigoPuntoExtremo, &Pin);
  TDeslizaderaMovilLin Corredera(nullptr, 5, nullptr);
  TNodoArbol* NC = M.Arbol.Agregar(NPin, codigoDeslizaderaMovil, &Corredera);
  Corredera.SetNodo(NC);
  Pin.SetPosicion(0, Vector(2, 0));
  Corredera.SetFuerzaEnlaceGuia(0, Vector(0, 5));
  Corredera.SetPuntoAplicacionGuia(0, Vector(0.5, 0));
  TDiadaGuiada Diada(nullptr, 1, nullptr);
  Diada.Deslizadera = &Corredera;
  M.Arbol.Agregar(M.S->GetNodo(), codigoDiadaBielaManivelaMovil + DesplazamientoReferenciaDiada,
                  &Diada);
  M.S->CalcularCargas(0);
  EXPECT_NEAR(static_cast<double>(M.S->MomentoAplicado), -12.5, 1e-15);
  EsperarVector(M.S->FuerzaAplicada, Vector(0, -5), 0);
  // The dyad ran its force step first, from the segment.
  EXPECT_EQ(Diada.Dinamicas, (std::vector<TNodoArbol*>{M.S->GetNodo()}));

  // Without a reaction the slider's turning loads stay with the guide: its
  // inertia torque -0.5 * 4, its external moment 1 and its applied moment 0.25.
  M.S->ReiniciarPosicion(0, false);
  M.E->ReiniciarPosicion(0, false);
  Corredera.SetFuerzaEnlaceGuia(0, Vector(0, 0));
  Corredera.MomentoInercia = 0.5;
  Corredera.SetAceleracionAngular(0, 4);
  Corredera.MomentoExterno = 1;
  Corredera.MomentoAplicado = 0.25;
  M.S->CalcularCargas(0);
  EXPECT_NEAR(static_cast<double>(M.S->MomentoAplicado), -2 + 1 + 0.25, 1e-15);
  EXPECT_EQ(Diada.Dinamicas.size(), 1u);  // already done at this position

  // A blocked dyad puts nothing on the guide.
  M.S->ReiniciarPosicion(0, false);
  M.E->ReiniciarPosicion(0, false);
  Diada.SetBloqueada(0, true);
  Corredera.SetFuerzaEnlaceGuia(0, Vector(0, 5));
  M.S->CalcularCargas(0);
  EXPECT_EQ(M.S->MomentoAplicado, 0);

  // Drawn where it acts, opposite, "f" with slider and segment names.
  Diada.SetBloqueada(0, false);
  M.S->DibujarFuerzasEnlace(Lienzo, 0, colorRed, true);
  const auto Lineas = De(Lienzo, TOperacionLienzo::olLineaA);
  ASSERT_EQ(Lineas.size(), 1u);
  // From pixel (225, 100) down 5 * 10 px.
  const auto Moveres = De(Lienzo, TOperacionLienzo::olMoverA);
  EXPECT_EQ(Moveres.back().Puntos[0], (TPuntoEntero{225, 100}));
  EXPECT_EQ(Lineas[0].Puntos.back(), (TPuntoEntero{225, 150}));
  M.Arbol.Vaciar();
}

TEST_F(Barras, EndPointLoadsJoinTheBarOnce) {
  TSegmentoSuelto M;
  M.E->FuerzaExterna = Vector(0, -2);
  M.E->ReiniciarPosicion(0, false);
  M.S->CalcularCargas(0);
  EsperarVector(M.S->FuerzaAplicada, Vector(0, -2), 0);
  EXPECT_EQ(M.S->MomentoAplicado, -8);  // (4, 0) x (0, -2)
  EXPECT_EQ(M.E->GetEslabonCargas(), M.S);
  EXPECT_TRUE(M.E->GetDinamicaValida(0));
  M.S->CalcularCargas(0);
  EsperarVector(M.S->FuerzaAplicada, Vector(0, -2), 0);
}

namespace {

// The four-bar at crank 60 degrees, solved with w (10) and alfa (0).
struct TManivelaDibujo {
  TMontaje M;
  TCuatroBarrasMontado F;
  TManivelaDibujo(Real W = 10, Real Alfa = 0) {
    F = M.CrearCuatroBarras();
    M.SetNumeroPosiciones(1);
    TMontaje::Motor(0, Rad(60), W, Alfa);
    M.ResolverPosicion(0);
  }
};

}  // namespace

TEST_F(Barras, AngularMotionArcs) {
  TManivelaDibujo D;
  TBarra& L = *D.F.Manivela;
  L.DibujarMovimientoAngular(Lienzo, 0, 0, colorBlue, false);
  auto Arcos = De(Lienzo, TOperacionLienzo::olArco);
  ASSERT_EQ(Arcos.size(), 1u);
  EXPECT_EQ(Arcos[0].Puntos[0], (TPuntoEntero{100, 100}));
  EXPECT_EQ(Arcos[0].Radio, 32);
  EXPECT_NEAR(static_cast<double>(Arcos[0].AnguloInicial), 0, 1e-15);
  EXPECT_NEAR(static_cast<double>(Arcos[0].AnguloFinal), static_cast<double>(Rad(60)), 1e-15);
  // The head at the end: (100 + 16, 100 - 27.7).
  auto Puntas = De(Lienzo, TOperacionLienzo::olPoligono);
  ASSERT_EQ(Puntas.size(), 1u);
  EXPECT_EQ(Puntas[0].Puntos[0], (TPuntoEntero{116, 72}));
  // With its label: theta at the centre moved 18 + 32 px towards 60 - 36 deg.
  Lienzo.Limpiar();
  L.DibujarMovimientoAngular(Lienzo, 0, 0, colorBlue, true);
  const auto Textos = De(Lienzo, TOperacionLienzo::olEscribirTexto);
  ASSERT_FALSE(Textos.empty());
  EXPECT_EQ(Textos.back().Texto, "2");  // the subscript: the crank's name
  // At angle 0 nothing.
  Lienzo.Limpiar();
  L.SetAngulo(0, 0);
  L.DibujarMovimientoAngular(Lienzo, 0, 0, colorBlue, true);
  EXPECT_TRUE(Lienzo.Llamadas().empty());
  L.SetAngulo(0, Rad(60));

  // Tipo 1: about the point a third along the crank (pixel (125, 56.7))
  // moved 32 px back along it, from 60 - 36 to 60 + 36 degrees; the head at
  // the end while w > 0, at the start while w < 0.
  const TPuntoEntero Centro{109, 84};
  const TPuntoEntero Fin{109 + static_cast<int>(32 * std::cos(Rad(96))),
                         84 - static_cast<int>(32 * std::sin(Rad(96)))};
  const TPuntoEntero Inicio{109 + static_cast<int>(32 * std::cos(Rad(24))),
                            84 - static_cast<int>(32 * std::sin(Rad(24)))};
  for (Real W : {10.0L, -10.0L}) {
    Lienzo.Limpiar();
    L.SetVelocidadAngular(0, W);
    L.DibujarMovimientoAngular(Lienzo, 0, 1, colorBlue, false);
    Arcos = De(Lienzo, TOperacionLienzo::olArco);
    ASSERT_EQ(Arcos.size(), 1u);
    EXPECT_EQ(Arcos[0].Puntos[0], Centro);
    EXPECT_NEAR(static_cast<double>(Arcos[0].AnguloInicial), static_cast<double>(Rad(24)), 1e-15);
    EXPECT_NEAR(static_cast<double>(Arcos[0].AnguloFinal), static_cast<double>(Rad(96)), 1e-15);
    Puntas = De(Lienzo, TOperacionLienzo::olPoligono);
    ASSERT_EQ(Puntas.size(), 1u);
    const TPuntoEntero Esperada = W > 0 ? Fin : Inicio;
    EXPECT_LE(std::abs(Puntas[0].Puntos[0].X - Esperada.X), 1) << static_cast<double>(W);
    EXPECT_LE(std::abs(Puntas[0].Puntos[0].Y - Esperada.Y), 1) << static_cast<double>(W);
  }
  // Tipo 2 with alfa 0: nothing.
  Lienzo.Limpiar();
  L.DibujarMovimientoAngular(Lienzo, 0, 2, colorBlue, true);
  EXPECT_TRUE(Lienzo.Llamadas().empty());
}

TEST_F(Barras, ConstructionLinesOnlyWhenTheVectorsDiffer) {
  struct TCaso {
    Real W, Alfa;
    int Tipo;
    std::size_t Lineas;
  };
  // Crank, O2 at rest: Tipo 1 (v_O against v_A) needs w; Tipo 3 (a_O + an
  // against a_A) needs a tangential part, alfa; Tipo 4 (a_O against a_O +
  // an) needs w. (With w 1 the image of a_O + an stays near the pole, so
  // the line crosses the board.)
  const TCaso Casos[] = {{10, 0, 1, 1}, {0, 0, 1, 0}, {1, 5, 3, 1}, {1, 0, 3, 0},
                         {10, 0, 4, 1}, {0, 5, 4, 0}, {10, 5, 2, 0}};
  // The board infinite lines are clipped to.
  TPizarraLienzo Tablero(Lienzo, TTamano{800, 600});
  for (const TCaso& C : Casos) {
    TManivelaDibujo D(C.W, C.Alfa);
    Lienzo.Limpiar();
    D.F.Manivela->DibujarVelocidades(Lienzo, 0, C.Tipo, colorBlue);
    EXPECT_EQ(De(Lienzo, TOperacionLienzo::olLineaA).size(), C.Lineas)
        << static_cast<double>(C.W) << " " << static_cast<double>(C.Alfa) << " " << C.Tipo;
    if (C.Lineas) {
      // Labelled at both ends with the origin's and the end's names.
      const auto Textos = De(Lienzo, TOperacionLienzo::olEscribirTexto);
      ASSERT_FALSE(Textos.empty());
      EXPECT_EQ(Textos[0].Texto, "O2A");
    }
  }
}

TEST_F(Barras, RelativeVectorsOfTheCrank) {
  TManivelaDibujo D;
  TBarra& L = *D.F.Manivela;
  // Tipo 1: v_A - v_O = (-25.98, 15) times 10 px, drawn from the velocity
  // pole (pixel (100, 100)): tip (-159.8, -50) truncated.
  L.DibujarAceleraciones(Lienzo, 0, 1, colorBlue, true);
  auto Lineas = De(Lienzo, TOperacionLienzo::olLineaA);
  ASSERT_EQ(Lineas.size(), 1u);
  EXPECT_EQ(De(Lienzo, TOperacionLienzo::olMoverA)[0].Puntos[0], (TPuntoEntero{100, 100}));
  EsperarPixel(Lineas[0].Puntos.back(), TPuntoEntero{-159, -50});
  const auto Textos = De(Lienzo, TOperacionLienzo::olEscribirTexto);
  ASSERT_EQ(Textos.size(), 2u);
  EXPECT_EQ(Textos[0].Texto, "v");
  EXPECT_EQ(Textos[1].Texto, "AO2");
  // Tipo 4: the normal part an = -3 * 100 e(60) = (-150, -259.8) times 5 px.
  Lienzo.Limpiar();
  L.DibujarAceleraciones(Lienzo, 0, 4, colorBlue, true);
  Lineas = De(Lienzo, TOperacionLienzo::olLineaA);
  ASSERT_EQ(Lineas.size(), 1u);
  EsperarPixel(Lineas[0].Puntos.back(), TPuntoEntero{100 - 750, 100 + 1299});
  EXPECT_EQ(De(Lienzo, TOperacionLienzo::olEscribirTexto)[1].Texto, "nAO2");
  // Tipo 3: no tangential part while alfa is 0: no arrow, no label.
  Lienzo.Limpiar();
  L.DibujarAceleraciones(Lienzo, 0, 3, colorBlue, true);
  EXPECT_TRUE(De(Lienzo, TOperacionLienzo::olLineaA).empty());
  EXPECT_TRUE(De(Lienzo, TOperacionLienzo::olEscribirTexto).empty());
  Lienzo.Limpiar();
  L.DibujarAceleraciones(Lienzo, 0, 5, colorBlue, true);
  EXPECT_TRUE(Lienzo.Llamadas().empty());
}

TEST_F(Barras, OutlineLineAndNameAtTheMiddle) {
  TManivelaDibujo D;
  TBarra& L = *D.F.Manivela;
  L.Dibujar(Lienzo, 0, colorBlack, colorWhite);
  // The line of width 2 from A (pixel (175, -29.9), x truncated from just
  // below or at 175) to O2 (100, 100).
  const auto Lineas = De(Lienzo, TOperacionLienzo::olLineaA);
  ASSERT_EQ(Lineas.size(), 1u);
  EXPECT_EQ(Lineas[0].Puntos.back(), (TPuntoEntero{100, 100}));
  EXPECT_EQ(Lineas[0].Pluma.Ancho, 2);
  const TPuntoEntero Desde = Lineas[0].Puntos.front();
  EXPECT_LE(std::abs(Desde.X - 175), 1);
  EXPECT_EQ(Desde.Y, -29);

  // The name beside the middle (pixel (137.5, 35.05)), 18 px towards 150 deg.
  Lienzo.Limpiar();
  L.DibujarNombre(Lienzo, 0, colorBlack);
  const auto Textos = De(Lienzo, TOperacionLienzo::olEscribirTexto);
  ASSERT_EQ(Textos.size(), 1u);
  EXPECT_EQ(Textos[0].Texto, "2");
  const TPuntoEntero Ancla{static_cast<int>(137.5 - 18 * std::sqrt(3.0) / 2),
                           static_cast<int>(100 - 75 * std::sqrt(3.0) / 2 - 9)};
  // Anchored at its centre: the recorded point is the box's corner.
  const TTamano Caja{6, 13};
  EXPECT_EQ(Textos[0].Puntos[0].X, Ancla.X - Caja.Ancho / 2);
  EXPECT_EQ(Textos[0].Puntos[0].Y, Ancla.Y - Caja.Alto / 2);
}

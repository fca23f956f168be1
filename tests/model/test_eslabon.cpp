// Links: instant centre, loads and inertia, the outline and its images, file
// keys, moment arcs, chained links and the joint forces they draw.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "EntidadesPrueba.h"
#include "UnTPuntoAsociado.h"
#include "UnTFicheroDatos.h"

namespace {

class Eslabones : public PruebaModelo {
protected:
  TFicheroDatos Fichero{
      (std::filesystem::path(::testing::TempDir()) / "kinetra-modelo-no-existe.Mec").string()};
};

// A link from point O (0, 0) to E (10, 0) with coupler points hung on it.
struct TEslabonConAsociados {
  TArbolMecanismo Arbol;
  TListaEntidad Puntos;
  TNodoArbol* R = Arbol.Agregar(nullptr, codigoMec4Barras);
  TNodoArbol* NO = Arbol.Agregar(R, codigoApoyo);
  TNodoArbol* NL = Arbol.Agregar(NO, codigoBarra);
  TNodoArbol* NE = Arbol.Agregar(R, codigoPuntoExtremo);
  TApoyo O{nullptr, 1, NO};
  TEslabonPrueba L{nullptr, 2, NL};
  TPuntoExtremo E{nullptr, 1, NE};
  std::vector<std::unique_ptr<TPuntoExtremo>> Asociados;

  TEslabonConAsociados() {
    NO->SetDatos(&O);
    NL->SetDatos(&L);
    NE->SetDatos(&E);
    L.SetLongitud(10);
    L.Extremo = &E;
    E.SetPosicion(0, Vector(10, 0));
  }
  // A coupler point at Posicion in the link frame; T is TPuntoAsociadoPrueba
  // where a test scripts the point's answers.
  template <typename T = TPuntoAsociado>
  T& Asociado(TVector Posicion) {
    TNodoArbol* N = Arbol.Agregar(NL, codigoPuntoAsociado);
    auto Nuevo = std::make_unique<T>(nullptr, 1, N);
    T& P = *Nuevo;
    Asociados.push_back(std::move(Nuevo));
    N->SetDatos(&P);
    if constexpr (std::is_same_v<T, TPuntoAsociadoPrueba>) {
      P.Relativa = CartesianoAPolar(Posicion);
      P.LongitudPortador = 10;
    } else {
      P.PosicionRelativa = CartesianoAPolar(Posicion);
    }
    P.SetPosicion(0, Posicion);
    P.SetLista(&Puntos);
    Puntos.push_back(&P);
    return P;
  }
};

Real AreaContorno(const std::vector<VerticeContorno>& C) {
  Real Doble = 0;
  for (std::size_t i = 0; i < C.size(); ++i)
    Doble += ProductoVectorial(C[i].Local, C[(i + 1) % C.size()].Local);
  return Doble / 2;
}

}  // namespace

TEST_F(Eslabones, InstantCentre) {
  struct TCaso {
    const char* Nombre;
    Real W;
    TVector VO;
    Real Angulo;
    bool Bloqueada;
    bool Infinito;
    TVector CIR, CIRLocal;
  };
  const TCaso Casos[] = {
      // R = (4, 8) / 2 from the origin point (1, 0).
      {"rotating", 2, {8, -4}, 0, false, false, {3, 4}, {4.47213595499958L, 1.1071487177940904L}},
      {"rotating, link at 45 degrees",
       2,
       {8, -4},
       Pi / 4,
       false,
       false,
       {3, 4},
       {4.47213595499958L, 1.1071487177940904L - Pi / 4}},
      // Omega within the tolerance of 0: the centre is a direction.
      {"translating", 5e-11L, {1, 0}, 0, false, true, {7, 7}, {0, Pi / 2}},
      {"blocked", 2, {8, -4}, 0, true, false, {0, 0}, {0, 0}},
      {"pivot at the origin point", 2, {0, 0}, 0, false, false, {1, 0}, {0, 0}},
  };
  for (const TCaso& C : Casos) {
    TArbolMecanismo Arbol;
    TNodoArbol* NP = Arbol.Agregar(nullptr, codigoPuntoExtremo);
    TNodoArbol* NL = Arbol.Agregar(NP, codigoBarra);
    TPuntoExtremo P(nullptr, 1, NP);
    TEslabonPrueba L(nullptr, 2, NL);
    NP->SetDatos(&P);
    P.SetPosicion(0, Vector(1, 0));
    P.SetVelocidad(0, C.VO);
    L.SetVelocidadAngular(0, C.W);
    L.SetAngulo(0, C.Angulo);
    L.SetCIR(0, Vector(7, 7));
    L.SetBloqueada(0, C.Bloqueada);
    L.CalcularCIR(0);
    EXPECT_EQ(L.GetCIREnInfinito(0), C.Infinito) << C.Nombre;
    EsperarVector(L.GetCIR(0), C.CIR);
    if (!(C.VO.X == 0 && C.VO.Y == 0 && !C.Bloqueada)) EsperarVector(L.GetCIRLocal(0), C.CIRLocal);
  }
}

// The local centre is read as the position was marked, whatever changes
// afterwards; a new marking, or a value set, replaces it.
TEST_F(Eslabones, LocalCentreIsTheOneOfTheLastMarking) {
  TArbolMecanismo Arbol;
  TNodoArbol* NP = Arbol.Agregar(nullptr, codigoPuntoExtremo);
  TNodoArbol* NL = Arbol.Agregar(NP, codigoBarra);
  TPuntoExtremo P(nullptr, 1, NP);
  TEslabonPrueba L(nullptr, 2, NL);
  NP->SetDatos(&P);
  L.SetNumeroPosiciones(2);
  P.SetNumeroPosiciones(2);
  // R = (4, 8) / 2 = (2, 4) from (1, 0): |R| = sqrt 20, angle atan 2.
  const TVector Girando{std::sqrt(20.0L), std::atan2(4.0L, 2.0L)};
  P.SetPosicion(1, Vector(1, 0));
  P.SetVelocidad(1, Vector(8, -4));
  L.SetVelocidadAngular(1, 2);
  L.CalcularCIR(1);
  // The inputs change before the first read: the marking's centre still.
  P.SetVelocidad(1, Vector(0, 3));
  L.SetVelocidadAngular(1, 1);
  L.SetAngulo(1, Pi / 2);
  EsperarVector(L.GetCIRLocal(1), Girando);
  EsperarVector(L.GetCIR(1), Vector(3, 4));

  // Marked twice, read once: the second. V = (0, 3), w = 1, link at pi/2:
  // R = (-3, 0), at distance 3 and angle pi - pi/2.
  L.CalcularCIR(1);
  EsperarVector(L.GetCIRLocal(1), Vector(3, Pi / 2));
  EsperarVector(L.GetCIR(1), Vector(-2, 0));

  // Rotating, then translating with V = (0, 3) before any read: the local
  // centre is the direction across V, pi/2 + pi/2; the absolute one stays.
  L.SetVelocidadAngular(1, 2);
  L.SetAngulo(1, 0);
  P.SetVelocidad(1, Vector(8, -4));
  L.CalcularCIR(1);
  P.SetVelocidad(1, Vector(0, 3));
  L.SetVelocidadAngular(1, 0);
  L.CalcularCIR(1);
  EXPECT_TRUE(L.GetCIREnInfinito(1));
  EsperarVector(L.GetCIRLocal(1), Vector(0, Pi));
  EsperarVector(L.GetCIR(1), Vector(3, 4));

  // A value set over a marking that was never read is the one read.
  L.SetVelocidadAngular(1, 2);
  L.CalcularCIR(1);
  L.SetCIRLocal(1, Vector(5, 1));
  EsperarVector(L.GetCIRLocal(1), Vector(5, 1));
  // Position 0 was never marked.
  EsperarVector(L.GetCIRLocal(0), {});
}

TEST_F(Eslabones, MarkingAValidPositionComputesTheInstantCentre) {
  TArbolMecanismo Arbol;
  TNodoArbol* NP = Arbol.Agregar(nullptr, codigoPuntoExtremo);
  TNodoArbol* NL = Arbol.Agregar(NP, codigoBarra);
  TPuntoExtremo P(nullptr, 1, NP);
  TEslabonPrueba L(nullptr, 2, NL);
  NP->SetDatos(&P);
  P.SetVelocidad(0, Vector(2, 0));
  L.SetVelocidadAngular(0, 1);
  L.MarcarResuelta(0, true, false, false);  // no kinematics: not computed
  EsperarVector(L.GetCIR(0), {});
  L.MarcarResuelta(0, true, true, false);
  EsperarVector(L.GetCIR(0), Vector(0, 2));
}

TEST_F(Eslabones, LoadsAndInertia) {
  TPuntoExtremo G(nullptr, 1, nullptr);
  G.SetPosicion(0, Vector(1, 1));
  TEslabonPrueba L(nullptr, 2, nullptr);
  // A new link: nothing.
  EsperarVector(L.GetFuerzaInercia(0), {}, 0);
  EXPECT_EQ(L.GetParInercia(0), 0);
  EXPECT_EQ(L.MomentoExterno, 0);
  L.PuntoCdg = &G;
  EsperarVector(L.GetFuerzaInercia(0), {}, 0);

  L.AplicarCarga(0, Vector(3, 1), Vector(0, 10));  // 2 to the right of G: +20
  EXPECT_EQ(L.MomentoAplicado, 20);
  L.AplicarCarga(0, Vector(1, 3), Vector(10, 0));  // 2 above G: -20
  EXPECT_EQ(L.MomentoAplicado, 0);
  EsperarVector(L.FuerzaAplicada, Vector(10, 10), 0);

  L.Masa = 3;
  G.SetAceleracion(0, Vector(0, -2));
  EsperarVector(L.GetFuerzaInercia(0), Vector(0, 6), 0);
  L.MomentoInercia = 0.5L;
  L.SetAceleracionAngular(0, 4);
  EXPECT_EQ(L.GetParInercia(0), -2);

  L.SetFuerzaEnlace(0, nullptr, Vector(1, 1));
  L.ReiniciarPosicion(0, false);
  EsperarVector(L.FuerzaAplicada, {}, 0);
  EXPECT_EQ(L.MomentoAplicado, 0);
  EsperarVector(L.GetFuerzaEnlace(0), {}, 0);

  L.PuntoCdg = nullptr;
  EsperarVector(L.GetFuerzaInercia(0), {}, 0);
}

TEST_F(Eslabones, OutlineRunsCounterClockwiseThroughTheConvexChains) {
  TEslabonConAsociados M;
  M.Asociado(Vector(2, 1));
  TPuntoAsociado& C2 = M.Asociado(Vector(5, 3));
  TPuntoAsociado& C3 = M.Asociado(Vector(4, -2));
  ActualizarContornoEslabon(M.L);
  const auto& C = M.L.Contorno;
  ASSERT_EQ(C.size(), 4u);
  // (2, 1) lies inside the chain E -> (5, 3) -> O and is dropped.
  EXPECT_EQ(C[0].Punto, &M.E);
  EXPECT_EQ(C[1].Punto, &C2);
  EXPECT_EQ(C[2].Punto, &M.O);
  EXPECT_EQ(C[3].Punto, &C3);
  // Shoelace of E (10, 0), (5, 3), O, (4, -2): (30 + 20) / 2.
  EXPECT_NEAR(static_cast<double>(AreaContorno(C)), 25, 1e-12);

  M.L.Dibujar(Lienzo, 0, colorBlack, colorYellow);
  const auto Poligonos = De(Lienzo, TOperacionLienzo::olPoligono);
  ASSERT_EQ(Poligonos.size(), 1u);
  EXPECT_EQ(Poligonos[0].Puntos,
            (std::vector<TPuntoEntero>{{600, 100}, {350, -50}, {100, 100}, {300, 200}}));
  EXPECT_EQ(Poligonos[0].Pluma.Ancho, 1);
  EXPECT_EQ(Poligonos[0].Brocha.Estilo, TEstiloBrocha::ebSolida);
  const std::pair<int, TEstiloBrocha> Rellenos[] = {{0, TEstiloBrocha::ebVacia},
                                                    {1, TEstiloBrocha::ebCruzDiagonal}};
  for (const auto& [Transparencia, Estilo] : Rellenos) {
    Lienzo.Limpiar();
    M.L.GetForma().Transparencia = static_cast<std::uint8_t>(Transparencia);
    M.L.DibujarContorno(Lienzo, 0, 0, colorBlack, colorYellow);
    EXPECT_EQ(De(Lienzo, TOperacionLienzo::olPoligono)[0].Brocha.Estilo, Estilo);
  }
  Lienzo.Limpiar();
  M.L.DibujarContorno(Lienzo, 0, 7, colorBlack, colorYellow);  // no such image: the pixel (0, 0)
  EXPECT_EQ(De(Lienzo, TOperacionLienzo::olPoligono)[0].Puntos, std::vector<TPuntoEntero>(4));
}

TEST_F(Eslabones, OutlineImagesInTheVelocityAndAccelerationPolygons) {
  TEslabonConAsociados M;
  TPuntoAsociado& C2 = M.Asociado(Vector(5, 3));
  ActualizarContornoEslabon(M.L);
  const VerticeContorno V{{}, {}, &C2};
  // r = (5, 3), n = (-3, 5); v_O = 0, omega 2: v = (-6, 10); scales 10 / 50.
  M.L.SetVelocidadAngular(0, 2);
  EsperarVector(M.L.ImagenContorno(0, 1, V), MultiplicarVector(Vector(-6, 10), 10.0L / 50));
  // alpha 1: n - 4 r = (-23, -7); scales 5 / 50.
  M.L.SetAceleracionAngular(0, 1);
  EsperarVector(M.L.ImagenContorno(0, 2, V), MultiplicarVector(Vector(-23, -7), 5.0L / 50));
  EsperarVector(M.L.ImagenContorno(0, 0, V), Vector(5, 3), 0);

  // The rotated form of the relative acceleration equals alpha n - omega^2 r.
  const std::pair<Real, Real> Giros[] = {{0, 0}, {2, 1}, {-3, -5}, {0.5L, -7}, {0, 3}, {4, 0}};
  for (const auto& [W, Alfa] : Giros) {
    M.L.SetVelocidadAngular(0, W);
    M.L.SetAceleracionAngular(0, Alfa);
    const TVector r = Vector(5, 3);
    const TVector Directa = SumarVectores(MultiplicarVector(PerpendicularVector(r), Alfa),
                                          MultiplicarVector(r, -W * W));
    EsperarVector(MultiplicarVector(M.L.ImagenContorno(0, 2, V), 50.0L / 5), Directa);
  }

  // The pixel images of the outline with omega 1/8: E (0, 1.25) * 0.2 and
  // C2 (-0.375, 0.625) * 0.2, i.e. pixels (100, 87.5) and (96.25, 93.75); the
  // origin at rest stays at the world origin.
  M.L.SetVelocidadAngular(0, 0.125L);
  M.L.DibujarContorno(Lienzo, 0, 1, colorBlack, colorYellow);
  EXPECT_EQ(De(Lienzo, TOperacionLienzo::olPoligono)[0].Puntos,
            (std::vector<TPuntoEntero>{{100, 87}, {96, 93}, {100, 100}}));
}

TEST_F(Eslabones, AnEndTheLinkLeavesUnfilledHasNoPlaceInTheOutline) {
  TEslabonConAsociados M;
  M.L.Extremo = nullptr;  // as a plain link answers end 1
  TPuntoAsociado& C1 = M.Asociado(Vector(2, 1));
  TPuntoAsociado& C2 = M.Asociado(Vector(5, 3));
  TPuntoAsociado& C3 = M.Asociado(Vector(4, -2));
  ActualizarContornoEslabon(M.L);
  const auto& C = M.L.Contorno;
  ASSERT_EQ(C.size(), 4u);
  EXPECT_EQ(C[0].Punto, &C1);
  EXPECT_EQ(C[1].Punto, &C2);
  EXPECT_EQ(C[2].Punto, &M.O);
  EXPECT_EQ(C[3].Punto, &C3);
  // A vertex without a point met while drawing is skipped.
  M.L.Contorno.insert(M.L.Contorno.begin(), VerticeContorno{});
  M.L.DibujarContorno(Lienzo, 0, 0, colorBlack, colorYellow);
  EXPECT_EQ(De(Lienzo, TOperacionLienzo::olPoligono)[0].Puntos.size(), 4u);
}

TEST_F(Eslabones, RowsAndFileKeys) {
  TEslabonPrueba L(nullptr, 2, nullptr);
  TPuntoExtremo A(nullptr, 1, nullptr);
  TListaEntidad Puntos{&A};
  A.SetLista(&Puntos);
  ASSERT_EQ(L.GetNumeroPropiedades(), 4);
  const char* Nombres[] = {"Masa", "M.Inercia", "Par Externo", "Punto cdg"};
  const int Tipos[] = {1, 1, 0, 6};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(L.GetNombrePropiedad(i, 0), Nombres[i - 1]);
    EXPECT_EQ(L.GetTipoPropiedad(i), Tipos[i - 1]);
  }
  L.SetValorPropiedad(1, 0, "1.25");
  L.SetValorPropiedad(2, 0, "0.5");
  L.SetValorPropiedad(3, 0, "-7");
  EXPECT_EQ(L.Masa, 1.25L);
  EXPECT_EQ(L.GetValorPropiedad(3, 0), "-7");
  EXPECT_EQ(L.GetValorPropiedad(4, 0), "");
  L.PuntoCdg = &A;
  EXPECT_EQ(L.GetValorPropiedad(4, 0), "Punto A");

  L.CIRRelativo = true;
  L.GetForma().Indice = 3;
  L.GetForma().Dibujable = true;
  L.GetForma().ColorPropio = 12;
  L.GetForma().Transparencia = 1;
  L.GetForma().ColorComun = false;
  Fichero.SeleccionarSeccion("Barra 2");
  L.EscribirDatos(Fichero);
  EXPECT_EQ(
      Fichero.FicheroIni().LeerClaves("Barra 2"),
      (std::vector<std::string>{"Dibujable", "Masa", "Momento de Inercia", "Momento Externo",
                                "CIR Relativo", "Recta Kennedy", "Tipo Forma", "Forma Dibujable",
                                "Color Propio Forma", "Transparencia", "Color Común de Formas"}));

  TEslabonPrueba Q(nullptr, 3, nullptr);
  Q.GetForma().Tipo = 0;
  Fichero.SeleccionarSeccion("Barra 2");
  Q.LeerDatos(Fichero);
  EXPECT_EQ(Q.Masa, 1.25L);
  EXPECT_EQ(Q.MomentoInercia, 0.5L);
  EXPECT_EQ(Q.MomentoExterno, -7);
  EXPECT_TRUE(Q.CIRRelativo);
  EXPECT_FALSE(Q.RectaKennedy);
  EXPECT_EQ(Q.GetForma().Indice, 3);
  EXPECT_TRUE(Q.GetForma().Dibujable);
  EXPECT_EQ(Q.GetForma().ColorPropio, 12);
  EXPECT_EQ(Q.GetForma().Transparencia, 1);
  EXPECT_FALSE(Q.GetForma().ColorComun);
  EXPECT_EQ(Q.GetForma().Tipo, 1);  // read shapes are free shapes
  EXPECT_TRUE(Fichero.LecturaCorrecta());

  // Missing Booleans read False; a colour or fill outside its range the default.
  Fichero.FicheroIni().EscribirCadena("Vieja", "Color Propio Forma", "77");
  Fichero.FicheroIni().EscribirCadena("Vieja", "Transparencia", "5");
  Fichero.SeleccionarSeccion("Vieja");
  TEslabonPrueba V(nullptr, 4, nullptr);
  V.CIRRelativo = V.RectaKennedy = true;
  V.LeerDatos(Fichero);
  EXPECT_FALSE(V.Dibujable);
  EXPECT_FALSE(V.CIRRelativo);
  EXPECT_FALSE(V.RectaKennedy);
  EXPECT_FALSE(V.GetForma().Dibujable);
  EXPECT_FALSE(V.GetForma().ColorComun);
  EXPECT_EQ(V.GetForma().ColorPropio, 26);
  EXPECT_EQ(V.GetForma().Transparencia, 2);
}

TEST_F(Eslabones, ShapeDefaults) {
  TEslabonPrueba L(nullptr, 2, nullptr);
  const TForma& F = L.GetForma();
  EXPECT_EQ(F.Tipo, 1);
  EXPECT_EQ(F.Indice, 0);
  EXPECT_FALSE(F.Dibujable);
  EXPECT_EQ(F.ColorPropio, 26);
  EXPECT_TRUE(F.ColorComun);
  EXPECT_EQ(F.Transparencia, 2);
  const TForma& D = FormaPorDefecto();
  EXPECT_EQ(D.Tipo, 1);
  EXPECT_EQ(D.Indice, 0);
  EXPECT_TRUE(D.Dibujable);
  EXPECT_EQ(D.ColorPropio, 26);
  EXPECT_FALSE(D.ColorComun);
  EXPECT_EQ(D.Transparencia, 2);
  EXPECT_EQ(D.GetColorEfectivo(colorRed), colorYellow);
  EXPECT_EQ(F.GetColorEfectivo(colorRed), colorRed);
}

TEST_F(Eslabones, MomentArcs) {
  TPuntoExtremo G(nullptr, 1, nullptr);
  TEslabonPrueba L(nullptr, 2, nullptr);
  L.PuntoCdg = &G;
  L.MomentoExterno = 3;
  DibujarMomentoExterno(L, Lienzo, 0, colorRed, true);
  auto Arcos = De(Lienzo, TOperacionLienzo::olArco);
  ASSERT_EQ(Arcos.size(), 1u);
  EXPECT_EQ(Arcos[0].Puntos[0], (TPuntoEntero{100, 100}));
  EXPECT_EQ(Arcos[0].Radio, 32);
  EXPECT_NEAR(static_cast<double>(Arcos[0].AnguloInicial), -0.6283185307179586, 1e-15);
  EXPECT_NEAR(static_cast<double>(Arcos[0].AnguloFinal), 0.6283185307179586, 1e-15);
  // Head at the end, 32 (cos 36, -sin 36) from the centre.
  auto Puntas = De(Lienzo, TOperacionLienzo::olPoligono);
  ASSERT_EQ(Puntas.size(), 1u);
  EXPECT_EQ(Puntas[0].Puntos[0], (TPuntoEntero{125, 81}));
  // "M" with "0" (no list): the 12 x 13 box around (150, 100), 50 px right.
  auto Textos = De(Lienzo, TOperacionLienzo::olEscribirTexto);
  ASSERT_EQ(Textos.size(), 2u);
  EXPECT_EQ(Textos[0].Texto, "M");
  EXPECT_EQ(Textos[0].Puntos[0], (TPuntoEntero{144, 94}));

  Lienzo.Limpiar();
  L.MomentoExterno = -3;  // head at the start
  DibujarMomentoExterno(L, Lienzo, 0, colorRed, false);
  EXPECT_EQ(De(Lienzo, TOperacionLienzo::olPoligono)[0].Puntos[0], (TPuntoEntero{125, 118}));
  EXPECT_TRUE(De(Lienzo, TOperacionLienzo::olEscribirTexto).empty());

  // Inertia torque -0.5 * 4 < 0: the arc turned by pi, head at its start.
  Lienzo.Limpiar();
  L.MomentoInercia = 0.5L;
  L.SetAceleracionAngular(0, 4);
  DibujarParInercia(L, Lienzo, 0, colorRed, true);
  Arcos = De(Lienzo, TOperacionLienzo::olArco);
  ASSERT_EQ(Arcos.size(), 1u);
  EXPECT_NEAR(static_cast<double>(Arcos[0].AnguloInicial), 3.141592653589793 - 0.6283185307179586,
              1e-15);
  EXPECT_NEAR(static_cast<double>(Arcos[0].AnguloFinal), 3.141592653589793 + 0.6283185307179586,
              1e-15);
  EXPECT_EQ(De(Lienzo, TOperacionLienzo::olPoligono)[0].Puntos[0], (TPuntoEntero{74, 81}));
  Textos = De(Lienzo, TOperacionLienzo::olEscribirTexto);
  EXPECT_EQ(Textos[0].Texto, "T");
  EXPECT_EQ(Textos[0].Puntos[0], (TPuntoEntero{44, 94}));

  // Without a centre of gravity nothing is drawn.
  Lienzo.Limpiar();
  L.PuntoCdg = nullptr;
  DibujarMomentoExterno(L, Lienzo, 0, colorRed, true);
  DibujarCdgEslabon(L, Lienzo, 0, colorRed);
  L.DibujarFuerzaInercia(Lienzo, 0, colorRed, true);
  EXPECT_TRUE(Lienzo.Llamadas().empty());
}

TEST_F(Eslabones, AChainedLinkGoesThroughItsPreviousLinkUnlessThatIsNull) {
  TArbolMecanismo Arbol;
  TListaEntidad Eslabones{nullptr};
  TNodoArbol* R = Arbol.Agregar(nullptr, codigoMecBielaManivela);
  TNodoArbol* N0 = Arbol.Agregar(R, codigoPuntoExtremo);
  TNodoArbol* NP = Arbol.Agregar(N0, codigoExcentricidad);
  TNodoArbol* N1 = Arbol.Agregar(R, codigoPuntoExtremoExcentricidad);
  TNodoArbol* NL = Arbol.Agregar(N1, codigoDeslizaderaMovil);
  TPuntoExtremo P0(nullptr, 1, N0), P1(nullptr, 2, N1);
  TEslabonPrueba Previo(nullptr, 2, NP), L(nullptr, 3, NL);
  N0->SetDatos(&P0);
  NP->SetDatos(&Previo);
  N1->SetDatos(&P1);
  NL->SetDatos(&L);
  for (TEslabon* E : {static_cast<TEslabon*>(&Previo), static_cast<TEslabon*>(&L)}) {
    Eslabones.push_back(E);
    E->SetLista(&Eslabones);
  }
  L.EncadenadoPrevio = true;
  std::vector<std::string> Diario;
  Previo.Diario = L.Diario = &Diario;
  P1.SetPosicion(0, Vector(1, 1));
  Previo.Contorno = {VerticeContorno{{}, {}, &P0}};
  L.Contorno = {VerticeContorno{{}, {}, &P1}};

  EXPECT_EQ(NodoEslabonPrevio(L), NP);
  EXPECT_EQ(L.GetNodoOrigen(), N1);
  EXPECT_EQ(L.GetNodoOrigenEfectivo(), N0);
  L.Dibujar(Lienzo, 0, colorBlack, colorYellow);
  auto Poligonos = De(Lienzo, TOperacionLienzo::olPoligono);
  ASSERT_EQ(Poligonos.size(), 2u);
  EXPECT_EQ(Poligonos[0].Puntos,
            (std::vector<TPuntoEntero>{{100, 100}}));  // the previous link first
  EXPECT_EQ(Poligonos[1].Puntos, (std::vector<TPuntoEntero>{{150, 50}}));
  L.DibujarNombre(Lienzo, 0, colorBlack);
  EXPECT_EQ(Diario, (std::vector<std::string>{"2", "3"}));
  Previo.Contiene = true;
  EXPECT_TRUE(L.ContienePunto(0, Vector(5, 5), 50, 5));
  Previo.Contiene = false;
  EXPECT_FALSE(L.ContienePunto(0, Vector(5, 5), 50, 5));
  L.SetEstado(2);
  EXPECT_EQ(Previo.GetEstado(), 2);
  // Loop term: from its own origin to the previous link's.
  TListaEntidad Puntos{&P0, &P1};
  P0.SetLista(&Puntos);
  P1.SetLista(&Puntos);
  Lienzo.Limpiar();
  TPuntoEntero Pluma{0, 0};
  L.EscribirTerminoEcuacion(Lienzo, Pluma, nullptr, 6, false, true, colorBlack);
  EXPECT_EQ(De(Lienzo, TOperacionLienzo::olEscribirTexto).back().Texto, "A,B");
  EXPECT_EQ(Pluma.X, 54);
  L.CalcularCargas(0);
  EXPECT_TRUE(Previo.GetDinamicaValida(0));

  // A null previous link: the link stands alone, and takes that link's origin.
  Previo.Nula = true;
  Lienzo.Limpiar();
  Diario.clear();
  L.Dibujar(Lienzo, 0, colorBlack, colorYellow);
  L.DibujarNombre(Lienzo, 0, colorBlack);
  Poligonos = De(Lienzo, TOperacionLienzo::olPoligono);
  ASSERT_EQ(Poligonos.size(), 1u);
  EXPECT_EQ(Poligonos[0].Puntos, (std::vector<TPuntoEntero>{{150, 50}}));
  EXPECT_EQ(Diario, (std::vector<std::string>{"3"}));
  Previo.Contiene = true;
  EXPECT_FALSE(L.ContienePunto(0, Vector(5, 5), 50, 5));
  EXPECT_EQ(L.GetNodoOrigen(), N0);
  Lienzo.Limpiar();
  Pluma = TPuntoEntero{};
  L.EscribirTerminoEcuacion(Lienzo, Pluma, nullptr, 6, false, true, colorBlack);
  EXPECT_TRUE(Lienzo.Llamadas().empty());
  EXPECT_EQ(Pluma.X, 0);
}

TEST_F(Eslabones, CoincidentPointsReadTogether) {
  TArbolMecanismo Arbol;
  TListaEntidad Puntos;
  TNodoArbol* R = Arbol.Agregar(nullptr, codigoMecInversion3);
  TNodoArbol* NB = Arbol.Agregar(R, codigoPuntoExtremo);
  TNodoArbol* NX = Arbol.Agregar(NB, codigoExcentricidad);
  TNodoArbol* NC = Arbol.Agregar(R, codigoPuntoExtremo);
  TNodoArbol* NY = Arbol.Agregar(NC, codigoExcentricidad);
  TNodoArbol* ND = Arbol.Agregar(R, codigoPuntoExtremo);
  TPuntoExtremo Primero(nullptr, 0, nullptr);  // index 0 is "A"
  TPuntoExtremo B(nullptr, 1, NB), C(nullptr, 2, NC), D(nullptr, 3, ND);
  TEslabonPrueba X(nullptr, 0, NX), Y(nullptr, 0, NY);
  for (TPuntoExtremo* P : {&Primero, &B, &C, &D}) {
    Puntos.push_back(P);
    P->SetLista(&Puntos);
  }
  NX->SetDatos(&X);
  NY->SetDatos(&Y);
  X.Extremo = &C;
  Y.Extremo = &D;
  EXPECT_EQ(B.GetEtiqueta(), "B");
  X.Nula = true;
  EXPECT_EQ(B.GetEtiqueta(), "B=C");
  Y.Nula = true;
  EXPECT_EQ(B.GetEtiqueta(), "B=C=D");
  B.DibujarNombre(Lienzo, 0, colorBlack);
  EXPECT_EQ(De(Lienzo, TOperacionLienzo::olEscribirTexto)[0].Texto, "B=C=D");
}

TEST_F(Eslabones, WhatHangsOnALinkIsSolvedWithIt) {
  TEslabonConAsociados M;
  TPuntoAsociado& C = M.Asociado(Vector(5, 3));
  C.SetPosicion(0, Vector(0, 0));
  TGrupoPrueba Diada(nullptr, 1, nullptr);
  M.Arbol.Agregar(M.NL, 39, &Diada);
  M.L.PropagarResolucion(0, true, true, false);
  // Placed from the origin O (0, 0) along the link at angle 0, and marked.
  EXPECT_TRUE(C.GetResuelta(0));
  EsperarVector(C.GetPosicion(0), Vector(5, 3), 1e-15L);
  ASSERT_EQ(Diada.Resoluciones.size(), 1u);
  EXPECT_EQ(Diada.Resoluciones[0].Nodo, M.NL);

  // The force step: the coupler point's own step from its carrier first.
  M.L.CalcularCargas(0);
  EXPECT_TRUE(M.L.GetDinamicaValida(0));
  EXPECT_TRUE(C.GetDinamicaValida(0));
}

TEST_F(Eslabones, JointForcesTheLinkDraws) {
  TEslabonConAsociados M;
  // Its carrier force is scripted: the stand-in answers the end point's.
  TPuntoAsociadoPrueba& C = M.Asociado<TPuntoAsociadoPrueba>(Vector(1, 1));
  TListaEntidad Eslabones{nullptr, &M.L};
  M.L.SetLista(&Eslabones);
  TListaEntidad Apoyos{nullptr, &M.O};
  M.O.SetLista(&Apoyos);
  M.L.SetFuerzaEnlace(0, M.NO, Vector(0, 2));
  EXPECT_EQ(M.L.GetEntidadEnlace(), &M.O);
  C.SetCarga(0, Vector(1, 0));

  M.L.DibujarFuerzasEnlace(Lienzo, 0, colorRed, true);
  auto Lineas = De(Lienzo, TOperacionLienzo::olLineaA);
  ASSERT_EQ(Lineas.size(), 2u);
  EXPECT_EQ(Lineas[0].Puntos,
            (std::vector<TPuntoEntero>{{100, 100}, {100, 80}}));  // at the partner O
  EXPECT_EQ(Lineas[1].Puntos, (std::vector<TPuntoEntero>{{150, 50}, {140, 50}}));  // -(1, 0) at C
  std::vector<std::string> Textos;
  for (const auto& T : De(Lienzo, TOperacionLienzo::olEscribirTexto)) Textos.push_back(T.Texto);
  EXPECT_EQ(Textos, (std::vector<std::string>{"f", "O2,2", "f", "A,2"}));

  // The link's force polygon: the coupler point's, then the origin joint's.
  Lienzo.Limpiar();
  TVector Punto{};
  M.L.DibujarFuerzas(Lienzo, 0, colorRed, Punto, false);
  EsperarVector(Punto, Vector(-0.2L, 0.4L), 1e-15L);
  EXPECT_EQ(De(Lienzo, TOperacionLienzo::olLineaA).size(), 2u);

  // The origin joint's trace from the partner, then the coupler point's.
  Lienzo.Limpiar();
  M.O.SetNumeroPosiciones(3);
  M.L.SetNumeroPosiciones(3);
  C.SetNumeroPosiciones(3);
  DefinicionCiclo().LongitudCiclo = 2;
  for (int i = 1; i <= 2; ++i) {
    M.O.MarcarResuelta(i, true, true, false);
    M.O.MarcarDinamicaValida(i);
    M.L.GetFuerzaEnlaceOrigen().SetFuerza(i, Vector(i, 0));
  }
  M.L.DibujarTrayectoria(Lienzo, 0, colorRed);
  Lineas = De(Lienzo, TOperacionLienzo::olLineaA);
  ASSERT_FALSE(Lineas.empty());
  EXPECT_EQ(Lineas[0].Puntos, (std::vector<TPuntoEntero>{{110, 100}, {120, 100}}));
  for (const auto& L : Lineas) EXPECT_EQ(L.Pluma.Estilo, TEstiloPluma::epPuntos);
}

TEST_F(Eslabones, CentresNearInfinityReachTheCanvasClamped) {
  TArbolMecanismo Arbol;
  TNodoArbol* NP = Arbol.Agregar(nullptr, codigoPuntoExtremo);
  TNodoArbol* NL = Arbol.Agregar(NP, codigoBarra);
  TPuntoExtremo P(nullptr, 1, NP);
  TEslabonPrueba L(nullptr, 2, NL);
  NP->SetDatos(&P);
  P.SetVelocidad(0, Vector(1e9L, 0));
  L.SetVelocidadAngular(0, 2e-10L);  // just finite: the centre lies 5e18 away
  L.CalcularCIR(0);
  ASSERT_FALSE(L.GetCIREnInfinito(0));
  L.DibujarCIR(Lienzo, 0, true, colorRed);
  const auto Circulos = De(Lienzo, TOperacionLienzo::olElipse);
  ASSERT_EQ(Circulos.size(), 1u);
  // Pixel y of 5e18 world units up: clamped to -2^30, then the 5 px radius.
  EXPECT_EQ(Circulos[0].Rect.Arriba, -1073741824 - 5);
  // The outline's velocity image of a far vertex is clamped the same way.
  TPuntoExtremo Q(nullptr, 2, nullptr);
  Q.SetPosicion(0, Vector(4e17L, 0));
  L.Contorno = {VerticeContorno{{}, {}, &Q}};
  L.SetVelocidadAngular(0, 1e9L);
  EXPECT_EQ(L.PuntoContorno(0, 1, L.Contorno[0]), (TPuntoEntero{1073741824, -1073741824}));
}

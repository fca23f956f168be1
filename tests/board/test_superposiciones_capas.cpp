// The overlays the layers draw of their own, on the recording board: scale
// bars, reference systems, the information text, absolute and relative
// instant centres with the Kennedy lines (with the relative-frame angle and
// the centres that cannot be drawn), the equilibrating torque and the curves
// traced over a generated cycle. The fixture is described in PaseCapas.h.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../model/EntidadesPrueba.h"
#include "PaseCapas.h"
#include "UnAccesoCanvas.h"
#include "UnDimensiones.h"
#include "UnSuperposicionesCapas.h"
#include "UnTDeslizaderaMovilLin.h"
#include "UnTEntidadMotora.h"

namespace {

using Op = TOperacionLienzo;
constexpr TColor Rojo = 0x0000FF, Rosa = 0xCC99FF, Azul = 0xFF0000;

// The anchor a text was placed at with an alignment, from its recorded box
// and the recording measurer (0.5 h per character, h high).
TPuntoEntero Ancla(const TLlamadaLienzo& T, TAlineacionTexto Alineacion) {
  int Caracteres = 0;
  for (unsigned char c : T.Texto) Caracteres += (c & 0xC0) != 0x80;
  const int h = T.Fuente.Tamano, w = Caracteres * h / 2;
  const int Col = Alineacion % 3, Fil = Alineacion / 3;
  return TPuntoEntero{T.Puntos[0].X + (Col == 0   ? 0
                                       : Col == 1 ? w / 2
                                                  : w),
                      T.Puntos[0].Y + (Fil == 0   ? 0
                                       : Fil == 1 ? h / 2
                                                  : h)};
}

const TLlamadaLienzo* Texto(const std::vector<TLlamadaLienzo>& L, const std::string& Cual) {
  for (const TLlamadaLienzo& X : L)
    if (X.Operacion == Op::olEscribirTexto && X.Texto == Cual) return &X;
  return nullptr;
}

double Distancia(TVector P, TVector Q) {
  return std::hypot(static_cast<double>(P.X - Q.X), static_cast<double>(P.Y - Q.Y));
}

TVector EnReales(TPuntoEntero P) {
  return Vector(P.X, P.Y);
}

}  // namespace

// --- Scale bars ---------------------------------------------------------------------------------

TEST(EscalaGrafica, DivisionRounding) {
  struct TCaso {
    Real X, Esperado;
  };
  const TCaso Casos[] = {
      {1600.0L / 1200, 1}, {2.5L, 3},        {1.5L, 2}, {7.49L, 7}, {1600.0L / 5328, 1.0L / 3},
      {0.4L, 1.0L / 3},    {0.6L, 1.0L / 2}, {1, 1},    {0, 0},     {1e-11L, 0},
  };
  for (const TCaso& C : Casos)
    EXPECT_NEAR(static_cast<double>(RedondearDivision(C.X)), static_cast<double>(C.Esperado), 1e-15)
        << static_cast<double>(C.X);
}

TEST(EscalaGrafica, TickTexts) {
  struct TCaso {
    int N;
    Real K;
    const char* Texto;
  };
  const TCaso Casos[] = {{0, 2, "0"},          {3, 2, "6"},        {6, 1, "6"},
                         {1, 1.0L / 3, "1/3"}, {3, 1.0L / 3, "1"}, {4, 1.0L / 3, "4/3"},
                         {2, 0.25L, "2/4"},    {4, 0.25L, "1"},    {0, 0.25L, "0"}};
  for (const TCaso& C : Casos) EXPECT_EQ(TextoEscala(C.N, C.K), C.Texto) << C.N;
}

TEST(EscalaGrafica, ABarOnABoard1600Wide) {
  TPaseCapas T;
  ParametrosPizarra().Escalas[0][0] = 100;
  TContextoDibujo C = T.Contexto();
  C.Rectangulo = Rectangulo(0, 0, 1600, 900);
  auto Barra = [&] {
    T.Limpiar();
    T.Filtros().DibujarEscalaGrafica(C, cgEscalaPosiciones, TMagnitudEscala::magnitudPosicion);
    return T.Lienzo().Llamadas();
  };
  // 1600 / (100 x 12) rounds to one unit, 100 px; the bar 6 divisions wide.
  auto L = Barra();
  const auto Marco = De(L, Op::olRectangulo);
  ASSERT_EQ(Marco.size(), 1u);
  EXPECT_EQ(Marco[0].Rect, Rectangulo(500, 857, 1100, 867));
  const auto Celdas = De(L, Op::olLlenarRectangulo);
  ASSERT_EQ(Celdas.size(), 6u);
  EXPECT_EQ(Celdas[0].Rect, Rectangulo(500, 862, 600, 867));
  EXPECT_EQ(Celdas[1].Rect, Rectangulo(600, 857, 700, 862));
  EXPECT_EQ(Celdas[5].Rect, Rectangulo(1000, 857, 1100, 862));
  const char* Marcas[] = {"0", "1", "2", "3", "4", "5", "6"};
  for (int n = 0; n <= 6; ++n) {
    const TLlamadaLienzo* X = Texto(L, Marcas[n]);
    ASSERT_NE(X, nullptr) << n;
    EXPECT_EQ(Ancla(*X, 4), (TPuntoEntero{500 + 100 * n, 880})) << n;
    EXPECT_EQ(X->Fuente.Tamano, 8);
  }
  const TLlamadaLienzo* Nombre = Texto(L, "Posición [u]");
  ASSERT_NE(Nombre, nullptr);
  EXPECT_EQ(Ancla(*Nombre, 5), (TPuntoEntero{482, 862}));
  EXPECT_EQ(T.Filtros().GetEscalasDibujadas(), 1);

  // A second bar of the pass goes 38 px above the first.
  L = Barra();
  EXPECT_EQ(De(L, Op::olRectangulo)[0].Rect, Rectangulo(500, 819, 1100, 829));
  EXPECT_EQ(T.Filtros().GetEscalasDibujadas(), 2);

  // 444 px per unit: a third of a unit, 148 px.
  T.SoloCapas({});
  T.Filtros().DibujarCapas(T.Contexto());  // a new pass starts the count again
  ParametrosPizarra().Escalas[0][0] = 444;
  L = Barra();
  std::vector<std::string> Etiquetas;
  for (const std::string& X : Textos(L)) Etiquetas.push_back(X);
  EXPECT_EQ(Etiquetas,
            (std::vector<std::string>{"0", "1/3", "2/3", "1", "4/3", "5/3", "2", "Posición [u]"}));
  EXPECT_EQ(De(L, Op::olRectangulo)[0].Rect, Rectangulo(800 - 444, 857, 800 + 444, 867));

  // A board too narrow for a division: no bar, and the count stays.
  const int Antes = T.Filtros().GetEscalasDibujadas();
  C.Rectangulo = Rectangulo(0, 0, 0, 900);
  EXPECT_TRUE(Barra().empty());
  EXPECT_EQ(T.Filtros().GetEscalasDibujadas(), Antes);
}

// --- Reference systems ---------------------------------------------------------------------------

TEST(SistemaReferencia, AxesAtTheOriginOrAtTheNearestAdmissiblePlace) {
  TPaseCapas T;
  TParametrosPizarra& P = ParametrosPizarra();
  P.Escalas[0][0] = 120;
  P.Focos[0] = Vector(-8.0L / 3, 4.5L);
  ASSERT_EQ(TPaseCapas::Pt(Vector(0, 0)), (TPuntoEntero{320, 540}));
  T.SoloCapas({cgSistemasReferenciaAbs});
  auto L = T.Dibujar();
  auto Ejes = Segmentos(L);
  ASSERT_EQ(Ejes.size(), 2u);
  EXPECT_EQ(Ejes[0].Desde, (TPuntoEntero{320, 540}));
  EXPECT_EQ(Ejes[0].Hasta, (TPuntoEntero{440, 540}));
  EXPECT_EQ(Ejes[1].Desde, (TPuntoEntero{320, 540}));
  EXPECT_EQ(Ejes[1].Hasta, (TPuntoEntero{320, 420}));
  EXPECT_EQ(Ejes[0].Pluma.Color, Rojo);
  EXPECT_EQ(Textos(L), (std::vector<std::string>{"X", "Abs", "Y", "Abs"}));

  // Off the board: x to 32 .. 1000 - 32 - 120, y to 120 + 32 .. 700 - 32.
  P.Focos[0] = Vector(20, -30);
  L = T.Dibujar();
  Ejes = Segmentos(L);
  ASSERT_EQ(Ejes.size(), 2u);
  EXPECT_EQ(Ejes[0].Desde, (TPuntoEntero{32, 152}));
  EXPECT_EQ(Ejes[0].Hasta, (TPuntoEntero{152, 152}));
  // (32, 32) but for the truncation of a cosine a hair below 0.
  EXPECT_NEAR(Ejes[1].Hasta.X, 32, 1);
  EXPECT_EQ(Ejes[1].Hasta.Y, 32);
  EXPECT_EQ(Ejes[0].Pluma.Color, Rosa);
  P.Focos[0] = Vector(-40, 30);
  Ejes = Segmentos(T.Dibujar());
  ASSERT_EQ(Ejes.size(), 2u);
  EXPECT_EQ(Ejes[0].Desde, (TPuntoEntero{848, 668}));
}

TEST(SistemaReferencia, TheRelativeSystemOnlyWithRelativeMotion) {
  TPaseCapas T;
  T.Fixture();
  T.SoloCapas({cgSistemasReferenciaRel});
  EXPECT_TRUE(T.Dibujar().empty());
  TMovimientoRelativo& R = MovimientoRelativo();
  R.SeleccionarPunto(T.W.F.B);
  R.Modo = movimientoPunto;
  R.Activo = true;
  // The frame's origin B is where the world origin was: at (100, 450).
  const auto Ejes = Segmentos(T.Dibujar());
  ASSERT_EQ(Ejes.size(), 2u);
  EXPECT_EQ(Ejes[0].Desde, (TPuntoEntero{100, 450}));
  EXPECT_EQ(Ejes[0].Hasta, (TPuntoEntero{150, 450}));
  R.Desactivar();
}

// --- Information text ---------------------------------------------------------------------------

TEST(Informacion, TheMotorAndTheSelection) {
  TPaseCapas T;
  T.Fixture();
  EXPECT_EQ(T.Filtros().TextoInformacion(T.Contexto()),
            "\rTiempo: 0\r\r\rBarra 2\r  Posicion: 60 °\r  Velocidad: 10\r  Aceleracion: 0\r\r"
            "  Par Equilibrante: -2.2669\r\rSelección: *Nula*\r");
  // Drawn one line per "\r" piece, 16 px apart, bold and blue, from (32, 32).
  T.SoloCapas({cgSistemasReferenciaInfo});
  const auto L = T.Dibujar();
  const std::vector<std::string> Lineas = {"Tiempo: 0",        "Barra 2",
                                           "  Posicion: 60 °", "  Velocidad: 10",
                                           "  Aceleracion: 0", "  Par Equilibrante: -2.2669",
                                           "Selección: *Nula*"};
  const int Filas[] = {1, 4, 5, 6, 7, 9, 11};
  const auto Escritos = De(L, Op::olEscribirTexto);
  ASSERT_EQ(Escritos.size(), Lineas.size());
  for (std::size_t i = 0; i < Lineas.size(); ++i) {
    EXPECT_EQ(Escritos[i].Texto, Lineas[i]);
    EXPECT_EQ(Escritos[i].Puntos[0], (TPuntoEntero{32, 32 + 16 * Filas[i]})) << i;
    EXPECT_TRUE(Escritos[i].Fuente.Negrita);
    EXPECT_EQ(Escritos[i].Fuente.Tamano, 16);
    EXPECT_EQ(Escritos[i].Fuente.Color, Azul);
  }

  TContextoDibujo C = T.Contexto();
  C.Seleccion = T.W.F.A;
  EXPECT_TRUE(T.Filtros().TextoInformacion(C).ends_with("\r\rSelección: Punto A\r"));
  EntidadMotora().SetNodo(nullptr);
  EXPECT_EQ(T.Filtros().TextoInformacion(T.Contexto()), "\rSelección: *Nula*\r");
}

// --- Instant centres ----------------------------------------------------------------------------

TEST(CIRsAbsolutos, ATranslatingLinkGetsALineAcrossItsVelocity) {
  TPaseCapas T;
  T.W.CuatroBarras();
  // A parallelogram: crank 3, coupler 8, rocker 3 on a frame of 8.
  T.W.F.Acoplador->SetLongitud(8);
  T.W.F.Balancin->SetLongitud(3);
  T.W.Resolver();
  T.Centros(0);
  ASSERT_TRUE(T.W.F.Acoplador->GetCIREnInfinito(0));
  T.W.F.Manivela->CIRVisible = T.W.F.Balancin->CIRVisible = false;
  // The links' host: "Eslabones" shown.
  T.SoloCapas({cgCIRsAbsolutos, cgLeyendasCIs, cgEslabones});
  const auto L = T.Dibujar();
  EXPECT_TRUE(De(L, Op::olElipse).empty());
  const auto Rectas = Segmentos(L, TEstiloPluma::epPuntos);
  ASSERT_EQ(Rectas.size(), 1u);
  // Through A, across A's velocity (-25.98, 15) as the board shows it.
  EXPECT_LE(DistanciaARecta(Rectas[0], TPaseCapas::Px(T.W.F.A->GetPosicion(0))), 1.0);
  const double dx = Rectas[0].Hasta.X - Rectas[0].Desde.X,
               dy = Rectas[0].Hasta.Y - Rectas[0].Desde.Y;
  const double vx = -25.980762, vy = -15.0;  // y down
  EXPECT_LT(std::fabs(dx * vx + dy * vy) / std::hypot(dx, dy) / std::hypot(vx, vy), 0.005);
  // Labelled at both ends: the infinity sign, "CIR" bold, "1,3".
  const TLlamadaLienzo* Cir = Texto(L, "CIR");
  ASSERT_NE(Cir, nullptr);
  EXPECT_TRUE(Cir->Fuente.Negrita);
  const auto Todos = Textos(L);
  EXPECT_EQ(std::count(Todos.begin(), Todos.end(), "∞"), 2);
  EXPECT_EQ(std::count(Todos.begin(), Todos.end(), "1,3"), 2);
}

namespace {

// Links and points with names, placed by hand.
template <typename Base>
class TNombrado : public Base {
 public:
  using Base::Base;
  std::string Nombre;
  std::string GetNombre() const override { return Nombre; }
};
using TBarraNombrada = TNombrado<TEslabonPrueba>;
using TDeslizaderaNombrada = TNombrado<TDeslizaderaMovilLin>;

// A hand-made link at position 0 on its own origin point.
struct TEslabonDado {
  TVector Origen;
  Real Angulo, W;
  TVector CIR;  // its absolute centre
  bool Infinito = false;
  TVector VelocidadOrigen{};
};

template <typename T>
T* Crear(TPaseCapas& P, const std::string& Nombre, int Codigo, const TEslabonDado& D) {
  TArbolMecanismo& A = P.W.M->Arbol;
  TNodoArbol* NP = A.Agregar(nullptr, codigoPuntoExtremo);
  auto* Punto = P.W.M->Contenedor.Crear<TPuntoExtremo>(0, NP);
  NP->SetDatos(Punto);
  Punto->SetNumeroPosiciones(1);
  Punto->SetPosicion(0, D.Origen);
  Punto->SetVelocidad(0, D.VelocidadOrigen);
  TNodoArbol* NL = A.Agregar(NP, Codigo);
  T* L = P.W.M->Contenedor.Crear<T>(0, NL);
  NL->SetDatos(L);
  L->Nombre = Nombre;
  L->SetNumeroPosiciones(1);
  L->SetAngulo(0, D.Angulo);
  L->SetVelocidadAngular(0, D.W);
  L->SetCIR(0, D.CIR);
  L->SetCIREnInfinito(0, D.Infinito);
  L->SetCIRLocal(0, VectorPolar(0, AnguloVector(D.VelocidadOrigen) + Pi / 2));
  L->SetPosicionValida(0, true);
  L->SetCinematicaValida(0, true);
  L->CIRRelativo = L->RectaKennedy = true;
  P.Filtros().RegistrarEntidad(L);
  return L;
}

void Relativos() {
  DimensionarCIRs(1);
  CalcularCIRsRelativos(0);
}

}  // namespace

TEST(CIRsRelativos, ASliderWithTheAngularVelocityOfABarGetsALineAtInfinity) {
  TPaseCapas T;
  Crear<TBarraNombrada>(T, "X", codigoBarra, {Vector(1, 0), 0, 2, Vector(0, 0)});
  Crear<TDeslizaderaNombrada>(T, "Y", codigoDeslizaderaMovil,
                              {Vector(4, 2), Pi / 6, 2, Vector(4, 0)});
  Relativos();
  T.SoloCapas({cgCIRsRelativos, cgLeyendasCIs});
  const auto L = T.Dibujar();
  EXPECT_TRUE(De(L, Op::olElipse).empty());
  const auto Rectas = Segmentos(L, TEstiloPluma::epPuntos);
  ASSERT_EQ(Rectas.size(), 1u);
  // Through the slider's pin (4, 2) -> (300, 350), across its guide (120 degrees).
  EXPECT_LE(DistanciaARecta(Rectas[0], Vector(300, 350)), 1.0);
  const double dx = Rectas[0].Hasta.X - Rectas[0].Desde.X,
               dy = Rectas[0].Hasta.Y - Rectas[0].Desde.Y;
  EXPECT_NEAR(std::fabs(dx * std::sin(2 * Pi / 3) + dy * std::cos(2 * Pi / 3)) / std::hypot(dx, dy),
              0, 0.005);
  const auto Todos = Textos(L);
  EXPECT_EQ(std::count(Todos.begin(), Todos.end(), "∞"), 2);
  EXPECT_EQ(std::count(Todos.begin(), Todos.end(), "X,Y"), 2);
}

TEST(CIRsRelativos, EqualAngularVelocitiesWithoutASliderAndTwoTranslationsDrawNothing) {
  {
    TPaseCapas T;
    Crear<TBarraNombrada>(T, "X", codigoBarra, {Vector(1, 0), 0, 2, Vector(0, 0)});
    Crear<TBarraNombrada>(T, "Y", codigoBarra, {Vector(4, 2), 0, 2, Vector(4, 0)});
    Relativos();
    T.SoloCapas({cgCIRsRelativos});
    EXPECT_TRUE(T.Dibujar().empty());
  }
  TPaseCapas T;
  Crear<TBarraNombrada>(T, "X", codigoBarra,
                        {Vector(1, 0), 0, 0, Vector(0, 0), true, Vector(1, 0)});
  Crear<TBarraNombrada>(T, "Y", codigoBarra,
                        {Vector(4, 2), 0, 0, Vector(4, 0), true, Vector(0, 1)});
  Relativos();
  TCIRRelativo R;
  ASSERT_NE(CIRsRelativos().GetCIR(0, 1, 0), nullptr);
  R = *CIRsRelativos().GetCIR(0, 1, 0);
  ASSERT_TRUE(R.Valido && R.EnInfinito && R.InfinitoI && R.InfinitoJ);
  T.SoloCapas({cgCIRsRelativos, cgRectasKennedy});
  EXPECT_TRUE(T.Dibujar().empty());
}

TEST(RectasKennedy, ATripleWithAPairAtInfinityGoesThroughTheOtherTwo) {
  TPaseCapas T;
  Crear<TBarraNombrada>(T, "X", codigoBarra, {Vector(1, 0), 0, 2, Vector(0, 0)});
  Crear<TDeslizaderaNombrada>(T, "Y", codigoDeslizaderaMovil,
                              {Vector(4, 2), Pi / 6, 2, Vector(4, 0)});
  Crear<TBarraNombrada>(T, "Z", codigoBarra, {Vector(2, 4), 0, 5, Vector(2, 3)});
  Relativos();
  T.SoloCapas({cgRectasKennedy});
  const auto L = T.Dibujar();
  const auto Rectas = Segmentos(L, TEstiloPluma::epPuntos);
  ASSERT_EQ(Rectas.size(), 4u);
  // (X, Y) is at infinity; (X, Z) = 5 (2, 3) / 3 and (Y, Z) = (5 (2, 3) - 2 (4, 0)) / 3.
  EXPECT_LE(DistanciaARecta(Rectas[3], TPaseCapas::Px(Vector(10.0L / 3, 5))), 1.0);
  EXPECT_LE(DistanciaARecta(Rectas[3], TPaseCapas::Px(Vector(2.0L / 3, 5))), 1.0);
  const auto Todos = Textos(L);
  EXPECT_EQ(std::count(Todos.begin(), Todos.end(), "X,Y,Z"), 2);
  EXPECT_EQ(std::count(Todos.begin(), Todos.end(), "1,X,Z"), 2);
}

TEST(RectasKennedy, LinesGoThroughTheirCentresAlsoInTheFrameOfALink) {
  for (const bool Relativo : {true, false}) {
    TPaseCapas T;
    T.CuatroBarras();
    TCuatroBarrasMontado& F = T.W.F;
    F.Manivela->RectaKennedy = F.Acoplador->RectaKennedy = F.Balancin->RectaKennedy = true;
    TMovimientoRelativo& R = MovimientoRelativo();
    if (Relativo) {
      R.SeleccionarEslabon(F.Acoplador);
      R.Modo = movimientoEslabon;
      R.Activo = true;
      ASSERT_NEAR(static_cast<double>(R.ObtenerAnguloReferencia(0)) * 180 / Pi, 20.0629, 1e-4);
    }
    T.SoloCapas({cgRectasKennedy});
    const auto Rectas = Segmentos(T.Dibujar(), TEstiloPluma::epPuntos);
    ASSERT_EQ(Rectas.size(), 4u) << Relativo;
    // The centres, worked out from the geometry: the coupler's absolute centre
    // where O2A meets O4B, that of (2, 4) where AB meets the frame.
    const TVector O2 = Vector(0, 0), O4 = Vector(8, 0), A = F.A->GetPosicion(0),
                  B = F.B->GetPosicion(0);
    const TVector C3 = Vector(8.214049193, 14.227150539), C24 = Vector(-5.613856, 0);
    const std::vector<std::vector<TVector>> Por = {
        {O2, C3, A}, {O2, O4, C24}, {C3, O4, B}, {A, B, C24}};
    for (std::size_t i = 0; i < 4; ++i)
      for (TVector P : Por[i])
        EXPECT_LE(DistanciaARecta(Rectas[i], TPaseCapas::Px(P)), 1.0)
            << Relativo << " recta " << i << " (" << static_cast<double>(P.X) << ", "
            << static_cast<double>(P.Y) << ")";
    R.Desactivar();
  }
}

// --- Equilibrating action
// -------------------------------------------------------------------------

TEST(AccionEquilibrante, AnArcAboutTheCrankPivotAgainstTheTorque) {
  TPaseCapas T;
  T.Fixture();
  T.SoloCapas({cgAccionEquilibrante, cgLeyendasVectores});
  const auto L = T.Dibujar();
  const auto Arcos = De(L, Op::olArco);
  ASSERT_EQ(Arcos.size(), 1u);
  EXPECT_EQ(Arcos[0].Puntos[0], (TPuntoEntero{100, 450}));
  EXPECT_EQ(Arcos[0].Radio, 32);
  EXPECT_NEAR(static_cast<double>(Arcos[0].AnguloInicial) * 180 / Pi, 195, 1e-9);
  EXPECT_NEAR(static_cast<double>(Arcos[0].AnguloFinal) * 180 / Pi, 285, 1e-9);
  // The torque is negative: the head at the start, (100 + 32 cos 195, 450 - 32 sin 195).
  const auto Puntas = De(L, Op::olPoligono);
  ASSERT_EQ(Puntas.size(), 1u);
  EXPECT_EQ(Puntas[0].Puntos[0], (TPuntoEntero{69, 458}));
  EXPECT_EQ(Textos(L), (std::vector<std::string>{"M", "eq"}));
  // Its label at 50 px from the pivot at 240 degrees: (75, 493).
  EXPECT_EQ(Ancla(*Texto(L, "M"), 4).Y, 493);

  // No load, no torque: nothing; no motor: nothing.
  T.W.D.C->FuerzaExterna = Vector(0, 0);
  T.W.Resolver();
  ASSERT_NEAR(static_cast<double>(EntidadMotora().GetParEquilibrante(0)), 0, 1e-12);
  EXPECT_TRUE(T.Dibujar().empty());
  T.W.D.C->FuerzaExterna = Vector(0, -10);
  T.W.Resolver();
  EXPECT_FALSE(T.Dibujar().empty());
  EntidadMotora().SetNodo(nullptr);
  EXPECT_TRUE(T.Dibujar().empty());
}

// --- Traced curves
// ------------------------------------------------------------------------------------

namespace {

// The fixture over a cycle from 0 to 360 degrees in steps of 5, shown in the
// Ciclo view at position 1 with its curves offered.
void CicloMostrado(TPaseCapas& T) {
  T.Fixture();
  T.Ciclo(73, 0, 5);
  T.Vista = TVistaPizarra::vistaCiclo;
  T.Posicion = 1;
  T.Filtros().AplicarSolapasVista(TVistaPizarra::vistaCiclo, true);
  T.W.F.B->VisibleEnCapaPunto = {false, false, false, false, false};
  T.W.D.C->VisibleEnCapaPunto = {false, false, false, false, false};
}

}  // namespace

TEST(Curvas, TheTrajectoryOfACrankPointIsItsCircle) {
  TPaseCapas T;
  CicloMostrado(T);
  T.SoloCapas({cgTrayectorias});
  // Each point truncated toward zero on both axes: within sqrt 2 of the circle.
  const double Truncado = std::sqrt(2.0);
  // Leftovers of a longer curve must not show.
  DimensionarPuntosCanvas(100);
  for (std::size_t i = 0; i < 100; ++i) {
    PuntosCanvas[i] = TPuntoEntero{7, 7};
    ValidezPuntosCanvas[i] = true;
  }
  const auto Tramos = Segmentos(T.Dibujar());
  EXPECT_EQ(PuntosCanvas.size(), 73u);
  // 73 points: a segment from each to the next, the last one to itself.
  ASSERT_EQ(Tramos.size(), 73u);
  int NoNulos = 0;
  for (const TSegmentoGrabado& S : Tramos) {
    EXPECT_NEAR(Distancia(EnReales(S.Desde), Vector(100, 450)), 150, Truncado);
    EXPECT_NEAR(Distancia(EnReales(S.Hasta), Vector(100, 450)), 150, Truncado);
    NoNulos += !(S.Desde == S.Hasta);
  }
  EXPECT_EQ(NoNulos, 72);
  EXPECT_EQ(Tramos.front().Desde, (TPuntoEntero{250, 450}));
  EXPECT_EQ(Tramos.back().Hasta, (TPuntoEntero{250, 450}));

  // Positions 10 to 12 (45 to 55 degrees) invalid: the curve breaks there.
  for (int n = 10; n <= 12; ++n) T.W.F.A->SetPosicionValida(n, false);
  const auto Roto = Segmentos(T.Dibujar());
  for (int n = 10; n <= 12; ++n) {
    const Real a = (n - 1) * 5 * Pi / 180;
    const TPuntoEntero P = TPaseCapas::Pt(Vector(3 * std::cos(a), 3 * std::sin(a)));
    for (const TSegmentoGrabado& S : Roto) EXPECT_TRUE(!(S.Desde == P) && !(S.Hasta == P)) << n;
  }
  EXPECT_EQ(Roto.size(), 73u - 4u);
}

TEST(Curvas, TheVelocityHodographOfACrankPointIsACircleAboutIt) {
  TPaseCapas T;
  CicloMostrado(T);
  T.SoloCapas({cgHodografasVel});
  const auto Tramos = Segmentos(T.Dibujar());
  ASSERT_EQ(Tramos.size(), 73u);
  // |v| = 3 x 10 = 30, times 5 px: 150 px about A at 0 degrees, (250, 450),
  // each point truncated toward zero on both axes.
  for (const TSegmentoGrabado& S : Tramos) {
    EXPECT_NEAR(Distancia(EnReales(S.Desde), Vector(250, 450)), 150, std::sqrt(2.0));
    EXPECT_NEAR(Distancia(EnReales(S.Hasta), Vector(250, 450)), 150, std::sqrt(2.0));
  }
}

namespace {

// Where the lines P + t (Q - P) and R + s (S - R) meet.
TVector Corte(TVector P, TVector Q, TVector R, TVector S) {
  const Real dx1 = Q.X - P.X, dy1 = Q.Y - P.Y, dx2 = S.X - R.X, dy2 = S.Y - R.Y;
  const Real t = ((R.X - P.X) * dy2 - (R.Y - P.Y) * dx2) / (dx1 * dy2 - dy1 * dx2);
  return Vector(P.X + t * dx1, P.Y + t * dy1);
}

TVector Girado(TVector V, Real A) {
  return Vector(V.X * std::cos(A) - V.Y * std::sin(A), V.X * std::sin(A) + V.Y * std::cos(A));
}

// Every end of every segment lies within Tolerancia of one of the points.
void EnCurva(const std::vector<TSegmentoGrabado>& Tramos, const std::vector<TVector>& Puntos,
             double Tolerancia = 1.5) {
  for (const TSegmentoGrabado& S : Tramos)
    for (TPuntoEntero E : {S.Desde, S.Hasta}) {
      double Minima = 1e9;
      for (TVector P : Puntos) Minima = std::min(Minima, Distancia(EnReales(E), P));
      EXPECT_LE(Minima, Tolerancia) << E.X << "," << E.Y;
    }
}

}  // namespace

TEST(Curvas, FixedCentrodesOfALinkAndOfAPair) {
  TPaseCapas T;
  CicloMostrado(T);
  TCuatroBarrasMontado& F = T.W.F;
  for (TEslabon* L :
       {static_cast<TEslabon*>(F.Manivela), static_cast<TEslabon*>(F.Balancin),
        static_cast<TEslabon*>(T.W.D.Eslabon0), static_cast<TEslabon*>(T.W.D.Eslabon1)})
    L->RuletaFijaVisible = false;
  // The coupler's: where O2 A meets O4 B at each position.
  T.SoloCapas({cgRuletasFijasEslabones});
  std::vector<TVector> Centros;
  for (int n = 1; n <= 73; ++n)
    Centros.push_back(TPaseCapas::Px(
        Corte(Vector(0, 0), F.A->GetPosicion(n), Vector(8, 0), F.B->GetPosicion(n))));
  auto Tramos = Segmentos(T.Dibujar());
  EXPECT_GT(Tramos.size(), 40u);
  EnCurva(Tramos, Centros);
  // The crank's and the rocker's relative centre: where A B meets the frame.
  F.Manivela->RuletaFijaRelativaVisible = F.Balancin->RuletaFijaRelativaVisible = true;
  T.SoloCapas({cgRuletasFijasRelativas});
  Tramos = Segmentos(T.Dibujar());
  EXPECT_GT(Tramos.size(), 40u);
  for (const TSegmentoGrabado& S : Tramos) {
    EXPECT_EQ(S.Desde.Y, 450);
    EXPECT_EQ(S.Hasta.Y, 450);
  }
}

TEST(Curvas, MovingCentrodesAreDrawnOnTheBodyAtTheDrawnPosition) {
  TPaseCapas T;
  CicloMostrado(T);
  TCuatroBarrasMontado& F = T.W.F;
  // A's: its centre of curvature, O2, seen from A and carried to A at
  // position 1, (250, 450): (250 - 150 cos a, 450 + 150 sin a), y down.
  F.B->RuletaMovilVisible = T.W.D.C->RuletaMovilVisible = false;
  T.SoloCapas({cgRuletasMovilesPuntos});
  auto L = T.Dibujar();
  std::vector<TVector> DeA;
  for (int n = 1; n <= 73; ++n) {
    const Real a = (n - 1) * 5 * Pi / 180;
    DeA.push_back(Vector(250 - 150 * std::cos(a), 450 + 150 * std::sin(a)));
  }
  auto Tramos = Segmentos(L);
  ASSERT_EQ(Tramos.size(), 73u);
  EnCurva(Tramos, DeA);
  EXPECT_EQ(Tramos.front().Desde, (TPuntoEntero{100, 450}));
  EXPECT_NEAR(Distancia(EnReales(Tramos[18].Desde), Vector(250, 600)), 0, 1.5);  // 90 degrees
  EXPECT_EQ(De(L, TOperacionLienzo::olElipse).size(), 73u);                      // marked

  // The coupler's, dotted: its centre seen from A in the coupler's frame at
  // each position, carried by the coupler at position 1.
  for (TEslabon* E :
       {static_cast<TEslabon*>(F.Manivela), static_cast<TEslabon*>(F.Balancin),
        static_cast<TEslabon*>(T.W.D.Eslabon0), static_cast<TEslabon*>(T.W.D.Eslabon1)})
    E->RuletaMovilVisible = false;
  T.SoloCapas({cgRuletasMovilesEslabones});
  auto Angulo3 = [&](int n) {
    const TVector D = VectorEntrePuntos(F.A->GetPosicion(n), F.B->GetPosicion(n));
    return std::atan2(D.Y, D.X);
  };
  const TVector A1 = TPaseCapas::Px(F.A->GetPosicion(1));
  std::vector<TVector> Del3;
  for (int n = 1; n <= 73; ++n) {
    const TVector C = Corte(Vector(0, 0), F.A->GetPosicion(n), Vector(8, 0), F.B->GetPosicion(n));
    const TVector R = Girado(VectorEntrePuntos(F.A->GetPosicion(n), C), Angulo3(1) - Angulo3(n));
    Del3.push_back(Vector(A1.X + 50 * R.X, A1.Y - 50 * R.Y));
  }
  Tramos = Segmentos(T.Dibujar(), TEstiloPluma::epPuntos);
  EXPECT_GT(Tramos.size(), 40u);
  EnCurva(Tramos, Del3);

  // The crank's and the rocker's relative centre, in each one's frame.
  F.Manivela->RuletaMovilRelativaVisible = F.Balancin->RuletaMovilRelativaVisible = true;
  T.SoloCapas({cgRuletasMovilesRelativas});
  auto AnguloDesde = [](TVector O, TVector P) { return std::atan2(P.Y - O.Y, P.X - O.X); };
  std::vector<TVector> Del2, Del4;
  for (int n = 1; n <= 73; ++n) {
    const TVector A = F.A->GetPosicion(n), B = F.B->GetPosicion(n);
    if (std::fabs(B.Y - A.Y) < 1e-9) continue;
    const TVector P24 = Corte(A, B, Vector(0, 0), Vector(8, 0));
    const TVector R2 =
        Girado(P24, AnguloDesde(Vector(0, 0), F.A->GetPosicion(1)) - AnguloDesde(Vector(0, 0), A));
    Del2.push_back(Vector(100 + 50 * R2.X, 450 - 50 * R2.Y));
    const TVector R4 =
        Girado(VectorEntrePuntos(Vector(8, 0), P24),
               AnguloDesde(Vector(8, 0), F.B->GetPosicion(1)) - AnguloDesde(Vector(8, 0), B));
    Del4.push_back(Vector(500 + 50 * R4.X, 450 - 50 * R4.Y));
  }
  std::vector<TVector> Ambas = Del2;
  Ambas.insert(Ambas.end(), Del4.begin(), Del4.end());
  Tramos = Segmentos(T.Dibujar());
  EXPECT_GT(Tramos.size(), 80u);
  EnCurva(Tramos, Ambas);
}

TEST(CIRsRelativos, ACentreThatCannotBeComputedKeepsItsLastPlaceInSilver) {
  TPaseCapas T;
  Crear<TBarraNombrada>(T, "X", codigoBarra, {Vector(1, 0), 0, 2, Vector(0, 0)});
  TBarraNombrada* Z =
      Crear<TBarraNombrada>(T, "Z", codigoBarra, {Vector(2, 4), 0, 5, Vector(2, 3)});
  Relativos();
  T.SoloCapas({cgCIRsRelativos});
  // (5 (2, 3) - 2 (0, 0)) / 3 = (10/3, 5): pixel (266, 200), in the layer's red.
  auto Centro = [&]() -> TLlamadaLienzo {
    const auto E = De(T.Dibujar(), Op::olElipse);
    return E.size() == 1 ? E[0] : TLlamadaLienzo{};
  };
  TLlamadaLienzo C = Centro();
  EXPECT_EQ(C.Rect, Rectangulo(266 - 5, 200 - 5, 266 + 5, 200 + 5));
  EXPECT_EQ(C.Brocha.Color, Rojo);
  Z->SetPosicionValida(0, false);
  Z->SetCIR(0, Vector(7, 7));
  CalcularCIRsRelativos(0);
  C = Centro();
  EXPECT_EQ(C.Rect, Rectangulo(266 - 5, 200 - 5, 266 + 5, 200 + 5));
  EXPECT_EQ(C.Brocha.Color, 0xC0C0C0u);
}

TEST(AccionEquilibrante, InTheFrameOfALinkTheArcTurnsWithTheBoard) {
  TPaseCapas T;
  T.Fixture();
  TMovimientoRelativo& R = MovimientoRelativo();
  R.SeleccionarEslabon(T.W.F.Acoplador);
  R.Modo = movimientoEslabon;
  R.Activo = true;
  T.SoloCapas({cgAccionEquilibrante});
  const auto Arcos = De(T.Dibujar(), Op::olArco);
  ASSERT_EQ(Arcos.size(), 1u);
  EXPECT_NEAR(static_cast<double>(Arcos[0].AnguloInicial) * 180 / Pi, 195 - 20.0629, 1e-3);
  EXPECT_NEAR(static_cast<double>(Arcos[0].AnguloFinal) * 180 / Pi, 285 - 20.0629, 1e-3);
  R.Desactivar();
}

TEST(AccionEquilibrante, OnThePrinterTheArcAndTheTextMarginsStayInDevicePixels) {
  TPaseCapas T;
  T.Fixture();
  TLienzoGrabador Impresora(TTamano{3000, 2100});
  Impresora.MedidorGuion.Funcion = T.Lienzo().MedidorGuion.Funcion;
  T.Pizarra.EstablecerLienzoExterno(&Impresora);
  T.Pizarra.EstablecerRectExterno(Rectangulo(0, 0, 3000, 2100));
  const TDestinoTemporal Destino(T.Pizarra, TDestinoPizarra::destinoImpresora);
  ParametrosPizarra().FactorImpresion = 3;
  ASSERT_EQ(DistanciaEtiqueta(), 54);
  T.SoloCapas({cgAccionEquilibrante, cgLeyendasVectores, cgSistemasReferenciaInfo});
  T.Filtros().DibujarCapas(T.Contexto());
  const auto L = Impresora.Llamadas();
  const auto Arcos = De(L, Op::olArco);
  ASSERT_EQ(Arcos.size(), 1u);
  EXPECT_EQ(Arcos[0].Radio, 32);
  // The information text 32 px from the page's corner, its lines 48 px apart.
  const TLlamadaLienzo* Tiempo = Texto(L, "Tiempo: 0");
  ASSERT_NE(Tiempo, nullptr);
  EXPECT_EQ(Tiempo->Puntos[0], (TPuntoEntero{32, 32 + 48}));
  ParametrosPizarra().FactorImpresion = 1;
}

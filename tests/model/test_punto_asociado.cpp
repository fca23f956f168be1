// The coupler point: placement by its factory, the end-point form of its
// position, the editor rows and synthesis variables, its kinematics and
// force step inside a mechanism, and the graphical constructions of its
// velocity and acceleration images.
//
// Expected numbers come from circle intersection and the loop-closure
// velocity and acceleration equations of the four-bar (pivots (0, 0) and
// (8, 0), links 3, 7, 5) at a crank angle of 60 degrees, w 10, alfa 0,
// worked out apart from the code: A (1.5, 2.598076211353), B
// (8.075217089731, 4.999434206929), coupler angle 20.062875557 degrees,
// w3 -2.234121253549, alfa3 28.981506863891.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "EntidadesPrueba.h"
#include "MecanismosPrueba.h"
#include "PizarraLienzo.h"
#include "PruebaMecanismosGuia.h"
#include "UnTMuelle.h"
#include "UnTPuntoAsociado.h"
#include "UnTextoPropiedades.h"

namespace {

class PuntosAsociados : public PruebaMecanismosGuia {};

TPuntoAsociado& Crear(TEslabon& Portador) {
  return *static_cast<TPuntoAsociado*>(CrearPuntoAsociado(Portador.GetNodo())->GetDatos());
}

// The four-bar with a coupler point on its coupler, solved at 60 degrees.
struct TCuatroBarrasAsociado {
  TMontaje M;
  TCuatroBarrasMontado F = M.CrearCuatroBarras();
  TPuntoAsociado& C = Crear(*F.Acoplador);

  TCuatroBarrasAsociado() {
    M.SetNumeroPosiciones(1);
    TMontaje::Motor(0, Rad(60), 10, 0);
  }
  void Resolver() { M.ResolverPosicion(0); }
};

// Within Holgura pixels: an arrow's tip is its truncated origin plus its
// truncated vector, up to 2 pixels from the exact image.
void EsperarPixel(TPuntoEntero Real_, TVector Esperado, int Holgura) {
  EXPECT_LE(std::abs(Real_.X - Esperado.X), Holgura)
      << Real_.X << " against " << static_cast<double>(Esperado.X);
  EXPECT_LE(std::abs(Real_.Y - Esperado.Y), Holgura)
      << Real_.Y << " against " << static_cast<double>(Esperado.Y);
}

// The arrows (line from, line to) a drawing recorded.
std::vector<std::pair<TPuntoEntero, TPuntoEntero>> Flechas(const TLienzoGrabador& L) {
  std::vector<std::pair<TPuntoEntero, TPuntoEntero>> r;
  TPuntoEntero Desde{};
  for (const TLlamadaLienzo& X : L.Llamadas()) {
    if (X.Operacion == TOperacionLienzo::olMoverA) Desde = X.Puntos[0];
    // Arrow shafts are width-2 lines; their heads are polygons.
    if (X.Operacion == TOperacionLienzo::olLineaA && X.Pluma.Ancho == 2)
      r.emplace_back(Desde, X.Puntos.back());
  }
  return r;
}

std::vector<std::string> Textos(const TLienzoGrabador& L) {
  std::vector<std::string> r;
  for (const TLlamadaLienzo& X : L.LlamadasDe(TOperacionLienzo::olEscribirTexto))
    r.push_back(X.Texto);
  return r;
}

// Records the panels each entity is registered with.
class TObservadorRegistros : public TObservadorEntidades {
 public:
  std::vector<std::pair<TEntidad*, TRegistroPaneles>> Registros;
  void RegistrarEntidad(TEntidad* E, TRegistroPaneles R) override { Registros.emplace_back(E, R); }
};

}  // namespace

TEST_F(PuntosAsociados, EveryPanelOfAPointHearsOfIt) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  TObservadorRegistros Observador;
  InstalarObservadorEntidades(&Observador);
  TPuntoAsociado& C = Crear(*F.Acoplador);
  InstalarObservadorEntidades(nullptr);
  ASSERT_EQ(Observador.Registros.size(), 1u);
  EXPECT_EQ(Observador.Registros[0].first, &C);
  const TRegistroPaneles R = Observador.Registros[0].second;
  EXPECT_EQ(R.Paneles, unsigned{pnCapas | pnResultadosInstantaneos | pnSeleccionResultados |
                                pnDiagramas | pnMovimientoRelativo | pnSelectorResultados});
  EXPECT_EQ(R.Clase, TClaseRegistro::Punto);
}

TEST_F(PuntosAsociados, FactoryPlacesRegistersAndNames) {
  TCuatroBarrasAsociado T;
  TPuntoAsociado& C = T.C;
  // Half of the coupler's 7 at 30 degrees from its base end A.
  EsperarVector(C.PosicionRelativa, Vector(3.5, Pi / 6), 1e-15L);
  EXPECT_EQ(C.PuntoBase, 0);
  EXPECT_EQ(C.GetNombreCompleto(), "Punto C");
  EXPECT_EQ(C.GetTipoEntidad(), 10);
  EXPECT_EQ(C.GetNodoPortador(), T.F.Acoplador->GetNodo());
  EXPECT_EQ(C.GetNodoOrigenPortador(), T.F.A->GetNodo());
  EXPECT_EQ(C.GetNodoFinalPortador(), T.F.B->GetNodo());
  const TListaEntidades& L = ListaEntidades();
  ASSERT_EQ(L.GetNumeroPuntosAsociados(), 1);
  EXPECT_EQ(L.GetPuntoAsociado(0), &C);
  EXPECT_EQ(L.GetNumeroPuntos(), 3);
  EXPECT_EQ(L.GetPunto(2), &C);
  EXPECT_EQ(C.GetIndice(), 2);
  // The coupler's outline: its end B, the point above the link, its origin A.
  const std::vector<VerticeContorno>& K = T.F.Acoplador->Contorno;
  ASSERT_EQ(K.size(), 3u);
  EXPECT_EQ(K[1].Punto, &C);
  EsperarVector(K[1].Local, Vector(3.5 * std::sqrt(3.0L) / 2, 1.75), 1e-12L);

  // Deleted with its node: out of both point lists and of the outline.
  T.M.Arbol.Eliminar(C.GetNodo());
  EXPECT_EQ(L.GetNumeroPuntosAsociados(), 0);
  EXPECT_EQ(L.GetNumeroPuntos(), 2);
  EXPECT_EQ(T.F.Acoplador->Contorno.size(), 2u);

  // On a moving slider: distance 1 at angle 0.
  TMontaje M2;
  const TBielaManivelaMontado S = M2.CrearBielaManivela();
  const TPuntoAsociado& D = Crear(*S.Corredera);
  EsperarVector(D.PosicionRelativa, Vector(1, 0), 0);
}

TEST_F(PuntosAsociados, EndPointFormOnABar) {
  TCuatroBarrasAsociado T;
  TPuntoAsociado& C = T.C;
  // e^2 = 3.5^2 + 7^2 - 2 3.5 7 cos 30; the point (3.031, 1.75) seen from B
  // (7, 0) lies at 156.206 degrees, 336.206 from the direction B -> A.
  const TVector Base1 = C.GetPosicionRelativa(1);
  EXPECT_NEAR(static_cast<double>(Base1.X), 4.337597862, 1e-9);
  EsperarAngulo(Base1.Y, 336.206023113, 1e-9L);
  C.SetPosicionRelativa(1, Base1);
  EsperarVector(C.PosicionRelativa, Vector(3.5, Pi / 6), 1e-12L);
  // Beyond the end and below the link: (10, -1) is (3, -1) from B, 161.565
  // degrees from B -> A.
  C.PosicionRelativa = CartesianoAPolar(Vector(10, -1));
  const TVector Lejos = C.GetPosicionRelativa(1);
  EXPECT_NEAR(static_cast<double>(Lejos.X), std::sqrt(10.0), 1e-12);
  EsperarAngulo(Lejos.Y, 180 - std::atan(1.0 / 3) * 180 / Pi, 1e-9L);
  C.SetPosicionRelativa(1, Lejos);
  EsperarVector(PolarACartesiano(C.PosicionRelativa), Vector(10, -1), 1e-12L);

  // Choosing the end point as "Origen" switches the base, not the point.
  C.PosicionRelativa = Vector(3.5, Pi / 6);
  EXPECT_EQ(C.GetValorPropiedad(1, 0), "A");
  C.SetValorPropiedad(1, 0, "B");
  EXPECT_EQ(C.PuntoBase, 1);
  EXPECT_EQ(C.GetValorPropiedad(1, 0), "B");
  EsperarVector(C.PosicionRelativa, Vector(3.5, Pi / 6), 0);
  EXPECT_EQ(C.GetValorPropiedad(2, 1), TextoReal(C.GetPosicionRelativa(1).X));
  C.SetValorPropiedad(1, 0, "A");
  EXPECT_EQ(C.PuntoBase, 0);
}

TEST_F(PuntosAsociados, RowsOnAMovingSliderNeverUseTheEnd) {
  TMontaje M;
  const TBielaManivelaMontado S = M.CrearBielaManivela();
  TPuntoAsociado& D = Crear(*S.Corredera);
  EXPECT_EQ(D.GetNumeroPropiedades(), 6);
  EXPECT_EQ(D.GetTipoPropiedad(3), 4);
  EXPECT_EQ(D.GetNombrePropiedad(3, 0), "Y Rel.");
  EXPECT_EQ(D.GetNombrePropiedad(3, 1), "Angulo");
  D.PosicionRelativa = Vector(2, Pi / 2);
  D.PuntoBase = 1;
  EsperarVector(D.GetPosicionRelativa(1), Vector(2, Pi / 2), 0);
  D.SetPosicionRelativa(1, Vector(3, 0.5));
  EsperarVector(D.PosicionRelativa, Vector(3, 0.5), 0);
  // Rows after the point's three are the end point's.
  EXPECT_EQ(D.GetNombrePropiedad(6, 0), "Masa");
  D.SetValorPropiedad(6, 0, "2.5");
  EXPECT_EQ(D.Masa, 2.5L);
}

TEST_F(PuntosAsociados, EditorRowsOnABar) {
  TCuatroBarrasAsociado T;
  TPuntoAsociado& C = T.C;
  EXPECT_EQ(C.GetTipoPropiedad(1), 7);
  EXPECT_EQ(C.GetTipoPropiedad(2), 3);
  EXPECT_EQ(C.GetTipoPropiedad(3), 5);
  EXPECT_EQ(C.GetTipoPropiedad(4), 3);  // "F.Externa X"
  struct TCaso {
    int Fila, Modo;
    const char* Nombre;
    const char* Texto;
    TVector Cartesiano;  // the offset from A after the edit
  };
  // From (3.5 cos 30, 1.75) = (3.031089, 1.75).
  const Real X0 = 3.5L * std::sqrt(3.0L) / 2;
  const TCaso Casos[] = {
      {2, 0, "X Rel.", "2", {2, 1.75}},
      {2, 1, "Dist. Origen", "7", {7 * std::sqrt(3.0L) / 2, 3.5}},
      {3, 1, "Angulo", "450", {0, 3.5}},
      {3, 2, "Y Rel.", "-1", {X0, -1}},
      // e = 7: d^2 + L^2 - e^2 = 12.25, so cos alfa = 12.25 / 49 = 1/4.
      {3, 0, "Dist. Extremo", "7", {3.5L / 4, 3.5L * std::sqrt(15.0L) / 4}},
  };
  for (const TCaso& K : Casos) {
    SCOPED_TRACE(K.Nombre);
    C.PosicionRelativa = Vector(3.5, Pi / 6);
    EXPECT_EQ(C.GetNombrePropiedad(K.Fila, K.Modo), K.Nombre);
    C.SetValorPropiedad(K.Fila, K.Modo, K.Texto);
    EsperarVector(PolarACartesiano(C.PosicionRelativa), K.Cartesiano, 1e-12L);
  }
  C.PosicionRelativa = Vector(3.5, Pi / 6);
  EXPECT_EQ(C.GetValorPropiedad(2, 1), "3.5");
  EXPECT_EQ(C.GetValorPropiedad(3, 1), "30");
  EXPECT_EQ(C.GetValorPropiedad(3, 2), "1.75");
  EXPECT_EQ(C.GetValorPropiedad(2, 2), "0.0");
}

TEST_F(PuntosAsociados, TypedEndDistanceKeepsThePointBelowTheLink) {
  TCuatroBarrasAsociado T;
  TPuntoAsociado& C = T.C;
  C.PosicionRelativa = Vector(3.5, Rad(330));
  // The distance from B of the mirror point (3.5, 30 degrees) too.
  C.SetValorPropiedad(3, 0, "4.337597862");
  EXPECT_NEAR(static_cast<double>(C.PosicionRelativa.X), 3.5, 1e-15);
  EsperarAngulo(C.PosicionRelativa.Y, 330, 1e-6L);
}

TEST_F(PuntosAsociados, SynthesisVariables) {
  TCuatroBarrasAsociado T;
  TPuntoAsociado& C = T.C;
  ASSERT_EQ(C.GetNumeroVariables(), 2);
  EXPECT_EQ(C.GetNombreVariable(0), "Distancia");
  EXPECT_EQ(C.GetTipoVariable(0), 2);
  EXPECT_EQ(C.GetNombreVariable(1), "Angulo");
  EXPECT_EQ(C.GetTipoVariable(1), 3);
  EXPECT_NEAR(static_cast<double>(C.GetValorVariable(1)), 30, 1e-12);
  C.SetValorVariable(0, -2);
  EXPECT_EQ(C.PosicionRelativa.X, 2);
  C.SetValorVariable(1, 90);
  EXPECT_NEAR(static_cast<double>(C.PosicionRelativa.Y), static_cast<double>(Pi / 2), 1e-18);
  // No third variable.
  EXPECT_EQ(C.GetNombreVariable(2), "");
  C.SetValorVariable(2, 5);
  EsperarVector(C.PosicionRelativa, Vector(2, Pi / 2), 0);
  // The synthesis gathers the point with the mechanism it hangs on.
  ReiniciarRecoleccion(T.M.Arbol);
  TListaEntidad Lista;
  C.Recolectar(Lista);
  EXPECT_NE(std::find(Lista.begin(), Lista.end(), &C), Lista.end());
  EXPECT_NE(std::find(Lista.begin(), Lista.end(), T.F.Acoplador), Lista.end());
}

TEST_F(PuntosAsociados, KinematicsAtSixtyDegrees) {
  TCuatroBarrasAsociado T;
  T.Resolver();
  const TPuntoAsociado& C = T.C;
  ASSERT_TRUE(C.GetResuelta(0));
  ASSERT_FALSE(C.GetBloqueada(0));
  EsperarVector(C.GetPosicion(0), Vector(3.746813019, 5.281698998), 1e-9L);
  EsperarVector(C.GetVelocidad(0), Vector(-19.985223410, 9.980347282), 1e-9L);
  EsperarVector(C.GetAceleracion(0), Vector(-238.989945024, -208.086354657), 1e-8L);
}

TEST_F(PuntosAsociados, NotDrawnOnABlockedLink) {
  TCuatroBarrasAsociado T;
  T.Resolver();
  T.C.Dibujar(Lienzo, 0, colorBlack, colorWhite);
  EXPECT_FALSE(Lienzo.Llamadas().empty());
  // With a coupler of 4 the crank at 180 degrees leaves A 11 from O4, beyond 4 + 5.
  Lienzo.Limpiar();
  T.F.Acoplador->SetLongitud(4);
  TMontaje::Motor(0, Rad(180), 10, 0);
  T.Resolver();
  ASSERT_TRUE(T.F.Acoplador->GetBloqueada(0));
  T.C.Dibujar(Lienzo, 0, colorBlack, colorWhite);
  EXPECT_TRUE(Lienzo.Llamadas().empty());
}

TEST_F(PuntosAsociados, DraggingSetsThePolarPosition) {
  TCuatroBarrasAsociado T;
  T.Resolver();
  // At position 0 the coupler lies at 20.0629 degrees from A (1.5, 2.598).
  const Real Theta = Rad(20.06287555701482L);
  T.C.Arrastrar(0, Vector(1.5 + 2 * std::cos(Theta + 1), 2.598076211353316L + 2 * std::sin(Theta + 1)));
  EsperarVector(T.C.PosicionRelativa, Vector(2, 1), 1e-9L);
}

TEST_F(PuntosAsociados, GraphicalConstructionsAgreeWithRigidBodyImages) {
  TCuatroBarrasAsociado T;
  T.Resolver();
  // Images in pixels: velocities at 10 px per unit, accelerations at 5, from
  // the pole (100, 100), y down. Kind 3 shifts each base by -w3^2 r towards
  // C; kind 4 draws that shift.
  struct TCaso {
    int Tipo;
    TVector DesdeA, HastaA, DesdeB, HastaB;
    const char* EtiquetaA;
    const char* EtiquetaB;
  };
  const TCaso Casos[] = {
      {1, {-159.808, -50.000}, {-99.852, 0.197}, {-106.158, 96.898}, {-99.852, 0.197}, "CA", "CB"},
      {2, {-650.000, 1399.038}, {-1094.950, 1140.432}, {-1162.069, 506.169}, {-1094.950, 1140.432},
       "CA", "CB"},
      {3, {-706.073, 1466.012}, {-1094.950, 1140.432}, {-1054.047, 513.213}, {-1094.950, 1140.432},
       "tCA", "tCB"},
      {4, {-650.000, 1399.038}, {-706.073, 1466.012}, {-1162.069, 506.169}, {-1054.047, 513.213},
       "nCA", "nCB"},
  };
  for (const TCaso& K : Casos) {
    SCOPED_TRACE(K.Tipo);
    Lienzo.Limpiar();
    T.C.DibujarVectoresRelativos(Lienzo, 0, K.Tipo, colorBlue, true);
    const auto F = Flechas(Lienzo);
    ASSERT_EQ(F.size(), 2u);
    EsperarPixel(F[0].first, K.DesdeA, 1);
    EsperarPixel(F[0].second, K.HastaA, 2);
    EsperarPixel(F[1].first, K.DesdeB, 1);
    EsperarPixel(F[1].second, K.HastaB, 2);
    const std::string Letra = K.Tipo == 1 ? "v" : "a";
    EXPECT_EQ(Textos(Lienzo), (std::vector<std::string>{Letra, K.EtiquetaA, Letra, K.EtiquetaB}));
  }
  // No construction for other kinds, and no labels when asked for none.
  Lienzo.Limpiar();
  T.C.DibujarVectoresRelativos(Lienzo, 0, 5, colorBlue, true);
  T.C.DibujarVectoresRelativos(Lienzo, 0, 0, colorBlue, true);
  EXPECT_TRUE(Lienzo.Llamadas().empty());
  T.C.DibujarVectoresRelativos(Lienzo, 0, 1, colorBlue, false);
  EXPECT_TRUE(Textos(Lienzo).empty());

  // Construction lines: one through each base image, named base + point.
  // The pole moves to pixel (2000, 2000) of a 4000-pixel board, so that every
  // image lies on it and no line is clipped away.
  ParametrosPizarra().Focos[0] = Vector(-40, 40);
  TPizarraLienzo Tablero(Lienzo, TTamano{4000, 4000});
  for (int Tipo : {1, 3, 4}) {
    SCOPED_TRACE(Tipo);
    Lienzo.Limpiar();
    T.C.DibujarDirecciones(Lienzo, 0, Tipo, colorBlue);
    EXPECT_EQ(De(Lienzo, TOperacionLienzo::olLineaA).size(), 2u);
    const std::vector<std::string> N = Textos(Lienzo);
    EXPECT_NE(std::find(N.begin(), N.end(), "AC"), N.end());
    EXPECT_NE(std::find(N.begin(), N.end(), "BC"), N.end());
  }
  Lienzo.Limpiar();
  T.C.DibujarDirecciones(Lienzo, 0, 2, colorBlue);
  EXPECT_TRUE(Lienzo.Llamadas().empty());
}

TEST_F(PuntosAsociados, PositionVectorFromTheReferencePoint) {
  TCuatroBarrasAsociado T;
  T.Resolver();
  NodoMecanismo = T.F.Mecanismo->GetNodo();
  EXPECT_TRUE(T.C.GetVectorPosicionVisible());
  EXPECT_TRUE(T.C.GetExpresionPosicionVisible());
  T.C.SetVectorPosicionVisible(false);
  EXPECT_FALSE(T.C.VectorPosicionVisible);
  T.C.DibujarVectorPosicionAsociado(Lienzo, 0, colorBlack);
  // The arrow O2 -> C, "r" with C,O2, then the coupler's A -> C.
  const std::vector<std::string> N = Textos(Lienzo);
  ASSERT_GE(N.size(), 4u);
  EXPECT_EQ(N[0], "r");
  EXPECT_EQ(N[1], "C,O2");
  EXPECT_NE(std::find(N.begin(), N.end(), "C,A"), N.end());

  // Its legend: the same vector's name at the pen, then the terms of the
  // chain O2 -> A -> C written leftwards from 3 label gaps (54 px) before it.
  Lienzo.Limpiar();
  TPuntoEntero Pluma{936, 32};
  T.C.DibujarLeyendaPosicionAsociado(Lienzo, Pluma, colorBlack);
  const std::vector<std::string> L = Textos(Lienzo);
  ASSERT_GE(L.size(), 2u);
  EXPECT_EQ(L[0], "r");
  EXPECT_EQ(L[1], "C,O2");
  EXPECT_NE(std::find(L.begin(), L.end(), "C,A"), L.end());
  EXPECT_NE(std::find(L.begin(), L.end(), "A,O2"), L.end());
  EXPECT_LT(Pluma.X, 936 - 54);
  EXPECT_EQ(Pluma.Y, 32);
}

// Meq q' = dT/dt - sum F . v - sum M . w at every assembled crank angle, 0 to
// 359 degrees at rate 2 and acceleration 1, every term from the solved
// kinematics; returns the positions checked.
int RecorrerBalance(TMontaje& M, const std::vector<TEslabon*>& Eslabones,
                    const std::vector<TPuntoExtremo*>& Puntos, const std::vector<TEntidad*>& Grupos,
                    const std::string& Caso, const std::function<Real()>& PotenciaElementos = {}) {
  const Real W = 2;
  int Comprobadas = 0;
  for (int g = 0; g < 360; ++g) {
    TMontaje::Motor(0, Rad(g), W, 1);
    M.ResolverPosicion(0);
    if (std::any_of(Grupos.begin(), Grupos.end(), [](const TEntidad* G) {
          return G->GetBloqueada(0) || !G->GetDinamicaValida(0);
        }))
      continue;
    Real Derecha = 0, Escala = 0;
    auto Sumar = [&](Real t) {
      Derecha += t;
      Escala = std::max(Escala, std::fabs(t));
    };
    for (const TEslabon* L : Eslabones) {
      const TPunto* G = L->PuntoCdg;
      const Real w = L->GetVelocidadAngular(0);
      Sumar(L->Masa * ProductoEscalar(G->GetAceleracion(0), G->GetVelocidad(0)));
      Sumar(L->MomentoInercia * L->GetAceleracionAngular(0) * w);
      Sumar(-L->MomentoExterno * w);
    }
    for (const TPuntoExtremo* P : Puntos) {
      Sumar(P->Masa * ProductoEscalar(P->GetAceleracion(0), P->GetVelocidad(0)));
      Sumar(-ProductoEscalar(P->FuerzaExterna, P->GetVelocidad(0)));
    }
    if (PotenciaElementos) Sumar(PotenciaElementos());
    const Real Izquierda = EntidadMotora().GetParEquilibrante(0) * W;
    EXPECT_NEAR(static_cast<double>(Izquierda), static_cast<double>(Derecha),
                static_cast<double>(1e-9L * std::max(Escala, std::fabs(Izquierda))))
        << Caso << " at " << g << " degrees";
    ++Comprobadas;
  }
  return Comprobadas;
}

TEST_F(PuntosAsociados, PowerBalanceWithALoadedPointAndADyadOnIt) {
  // The loaded four-bar, a coupler point with a mass and a load, and a fixed
  // four-bar dyad hung on that point.
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  TMontaje::CargarCuatroBarras(F);
  TPuntoAsociado& C = Crear(*F.Acoplador);
  C.Masa = 0.4;
  C.FuerzaExterna = Vector(3, -7);
  // The dyad's default geometry is laid out from where C stands.
  M.SetNumeroPosiciones(1);
  TMontaje::Motor(0, 0, 0, 0);
  M.ResolverPosicion(0);
  const TDiadaMontada D = M.CrearDiadaFija(C);
  TMontaje::CargarEslabones({{D.Eslabon0, 1.2, 0.4, 0}, {D.Eslabon1, 0.9, 0.6, 1}});
  D.C->Masa = 0.5;
  D.C->FuerzaExterna = Vector(0, -10);
  M.SetNumeroPosiciones(1);
  const int n = RecorrerBalance(M, {F.Manivela, F.Acoplador, F.Balancin, D.Eslabon0, D.Eslabon1},
                                {F.A, F.B, &C, D.C}, {F.Mecanismo, D.Diada}, "dyad on C");
  EXPECT_GT(n, 100);
}

TEST_F(PuntosAsociados, PowerBalanceOnAnEccentricityAndOnAMovingSlider) {
  // The loaded slider-crank with its eccentricity on (length 1, phase pi/2):
  // a loaded coupler point on the eccentricity or on the slider. Every crank
  // angle assembles.
  for (const bool EnDeslizadera : {false, true}) {
    const std::string Caso = EnDeslizadera ? "slider" : "eccentricity";
    TMontaje M;
    const TBielaManivelaMontado F = M.CrearBielaManivelaCargada(true);
    TPuntoAsociado& C = Crear(EnDeslizadera ? *F.Corredera : static_cast<TEslabon&>(*F.Excentricidad));
    C.PosicionRelativa = Vector(0.75, 2);
    C.Masa = 0.6;
    C.FuerzaExterna = Vector(-4, 2.5);
    M.SetNumeroPosiciones(1);
    const int n = RecorrerBalance(M, {F.Manivela, F.Acoplador, F.Corredera}, {F.A, F.B, F.B1, &C},
                                  {F.Mecanismo}, Caso);
    EXPECT_EQ(n, 360) << Caso;
  }
}

TEST_F(PuntosAsociados, ForcePolygonClosesOnTheCarrierForce) {
  TCuatroBarrasAsociado T;
  T.C.Masa = 0.4;
  T.C.FuerzaExterna = Vector(3, -7);
  T.Resolver();
  // The point carries no dyad: the carrier balances its load and inertia.
  const TVector Inercia = MultiplicarVector(T.C.GetAceleracion(0), -0.4L);
  const TVector Portador = T.C.GetFuerzaPortador(0);
  EsperarVector(Portador, OpuestoVector(SumarVectores(Inercia, Vector(3, -7))), 1e-9L);
  TVector Punto = Vector(0, 0);
  T.C.DibujarFuerzas(Lienzo, 0, colorBlack, Punto, false);
  EsperarVector(Punto, Vector(0, 0), 1e-9L);
}

TEST_F(PuntosAsociados, TheCarrierShowsThePointsLoadOnIt) {
  TCuatroBarrasAsociado T;
  T.C.FuerzaExterna = Vector(0, -2);
  T.Resolver();
  // The coupler's joint forces: at C the massless point's load (0, -2) acts
  // on the link, 20 px down from C's pixel.
  T.F.Acoplador->DibujarFuerzasEnlace(Lienzo, 0, colorRed, true);
  const TVector PC = MundoAPixel(Vector(3.746813019L, 5.281698998L));
  bool Hallada = false;
  for (const auto& [Desde, Hasta] : Flechas(Lienzo)) {
    if (std::abs(Desde.X - PC.X) > 1 || std::abs(Desde.Y - PC.Y) > 1) continue;
    Hallada = true;
    EXPECT_EQ(Hasta.X, Desde.X);
    EXPECT_EQ(Hasta.Y - Desde.Y, 20);
  }
  EXPECT_TRUE(Hallada);
  const std::vector<std::string> N = Textos(Lienzo);
  EXPECT_NE(std::find(N.begin(), N.end(), "C,3"), N.end());
}

TEST_F(PuntosAsociados, JointForcesOfTheDyadBarsOnThePoint) {
  TCuatroBarrasAsociado T;
  T.Resolver();
  const TDiadaMontada D = T.M.CrearDiadaFija(T.C);
  D.C->FuerzaExterna = Vector(0, -10);
  T.M.SetNumeroPosiciones(1);
  T.Resolver();
  ASSERT_FALSE(D.Diada->GetBloqueada(0));
  T.C.DibujarFuerzaPortador(Lienzo, 0, colorRed, true);
  // One arrow, from the dyad's bar that starts at C.
  EXPECT_EQ(Flechas(Lienzo).size(), 1u);
  const std::vector<std::string> N = Textos(Lienzo);
  EXPECT_NE(std::find(N.begin(), N.end(), D.Eslabon0->GetNombre() + ",C"), N.end());
}

TEST_F(PuntosAsociados, OnAMovingSliderTheBasesAreTheGuideOriginAndTheSliderOrigin) {
  // The default slider-crank at 60 degrees, w 10: A (1.5, 2.598), B on the
  // guide y = 0 at 1.5 + sqrt(49 - 6.75) = 8; dB/dtheta = -3 sin 60 - 9 sin 60
  // cos 60 / 6.5 = -3.197632260, so v_B = (-31.97632260, 0). The slider does
  // not turn, so C = B + (1, 0) moves with B; the guide's origin P is fixed.
  TMontaje M;
  const TBielaManivelaMontado S = M.CrearBielaManivela();
  TPuntoAsociado& C = Crear(*S.Corredera);
  M.SetNumeroPosiciones(1);
  TMontaje::Motor(0, Rad(60), 10, 0);
  M.ResolverPosicion(0);
  EsperarVector(C.GetPosicion(0), Vector(9, 0), 1e-12L);
  EsperarVector(C.GetVelocidad(0), Vector(-31.97632260127, 0), 1e-9L);

  // Kind 1: from P's image, the pole (100, 100), to C's at 10 px per unit;
  // from the slider origin's image, which is C's, nothing.
  C.DibujarVectoresRelativos(Lienzo, 0, 1, colorBlue, true);
  const auto F = Flechas(Lienzo);
  ASSERT_EQ(F.size(), 1u);
  EsperarPixel(F[0].first, Vector(100, 100), 0);
  EsperarPixel(F[0].second, Vector(100 - 319.763226, 100), 1);
  EXPECT_EQ(Textos(Lienzo), (std::vector<std::string>{"v", "C" + S.P->GetNombre()}));
  // The tangential and normal constructions belong to bars.
  Lienzo.Limpiar();
  C.DibujarVectoresRelativos(Lienzo, 0, 3, colorBlue, true);
  C.DibujarVectoresRelativos(Lienzo, 0, 4, colorBlue, true);
  C.DibujarDirecciones(Lienzo, 0, 3, colorBlue);
  EXPECT_TRUE(Lienzo.Llamadas().empty());
  // One construction line, through P's image, named P then the slider's origin.
  TPizarraLienzo Tablero(Lienzo, TTamano{800, 600});
  C.DibujarDirecciones(Lienzo, 0, 1, colorBlue);
  EXPECT_EQ(De(Lienzo, TOperacionLienzo::olLineaA).size(), 1u);
  const std::vector<std::string> N = Textos(Lienzo);
  EXPECT_NE(std::find(N.begin(), N.end(), S.P->GetNombre() + S.Corredera->GetPuntoOrigen()->GetNombre()),
            N.end());
}

TEST_F(PuntosAsociados, AFixedDyadOnThePointTakesItsCarriersMotorFlag) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  // The crank may drive the mechanism, the coupler may not.
  ASSERT_TRUE(F.Manivela->Motorizable);
  ASSERT_FALSE(F.Acoplador->Motorizable);
  EXPECT_TRUE(M.CrearDiadaFija(Crear(*F.Manivela)).Diada->Motorizable);
  EXPECT_FALSE(M.CrearDiadaFija(Crear(*F.Acoplador)).Diada->Motorizable);
}

TEST_F(PuntosAsociados, PowerBalanceWithAFixedSpringOnThePoint) {
  // The loaded four-bar, a loaded coupler point and a fixed spring dyad on it
  // (k 2, rest 3, added at the 60-degree state): its pull k (L - L0) and
  // dL/dt = (V2 - V1) . u from the solved points.
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  TMontaje::CargarCuatroBarras(F);
  TPuntoAsociado& C = Crear(*F.Acoplador);
  C.Masa = 0.4;
  C.FuerzaExterna = Vector(3, -7);
  M.SetNumeroPosiciones(1);
  TMontaje::Motor(0, Rad(60), 10, 0);
  M.ResolverPosicion(0);
  const TDiadaElementoMontada E = M.CrearDiadaElemento(codigoDiadaMuelleFija, C);
  auto* K = static_cast<TMuelle*>(E.Elemento);
  K->Constante = 2;
  K->LongitudReposo = 3;
  M.SetNumeroPosiciones(1);
  const TPunto* Fijo = E.Fijo;
  const int n = RecorrerBalance(
      M, {F.Manivela, F.Acoplador, F.Balancin}, {F.A, F.B, &C}, {F.Mecanismo, E.Diada}, "spring",
      [&] {
        const TVector d = VectorEntrePuntos(C.GetPosicion(0), Fijo->GetPosicion(0));
        const Real L = ModuloVector(d);
        const TVector u = MultiplicarVector(d, 1 / L);
        const Real LPunto =
            ProductoEscalar(VectorEntrePuntos(C.GetVelocidad(0), Fijo->GetVelocidad(0)), u);
        return 2 * (L - 3) * LPunto;
      });
  EXPECT_EQ(n, 360);
}

// The slider on a rotating guide and the two inversions on the trees their
// factories build: structure and names, positions, velocities and
// accelerations from each drive the mechanism allows, the fourth
// inversion's guide reaction and its support, and the loop display.
//
// Expected numbers come from the loop in polar form about the guide bar's
// pivot (r = S e(theta): r' = VS e + S w n, r'' = (AS - S w^2) e + (S alfa +
// 2 VS w) n), from the slider-crank loop B = A + L e(c) on the fourth
// inversion's guide, from statics and from virtual power, never from the code.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PruebaMecanismosGuia.h"
#include "UnCIRs.h"

namespace {

using MecanismosGuia = PruebaMecanismosGuia;

std::vector<int> CodigosHijos(const TNodoArbol* N) {
  std::vector<int> C;
  for (TNodoArbol* H = N->GetPrimerHijo(); H; H = H->GetSiguienteHermano())
    C.push_back(H->GetCodigo());
  return C;
}

// The crank pin at 60 degrees turning at 10 (alfa 0): A = 3 e(60).
const TVector PinA = VectorModuloAngulo(3, Pi / 3);
const TVector VelocidadA = MultiplicarVector(PerpendicularVector(PinA), 10);
const TVector AceleracionA = MultiplicarVector(PinA, -100);

// Motion of r = S e(theta) given r, r' and r''.
struct TPolar {
  Real S, Theta, VS, W, AS, Alfa;
};
TPolar Polar(TVector r, TVector v, TVector a) {
  TPolar P;
  P.S = ModuloVector(r);
  P.Theta = AnguloVector(r);
  const TVector e = MultiplicarVector(r, 1 / P.S);
  const TVector n = PerpendicularVector(e);
  P.VS = ProductoEscalar(v, e);
  P.W = ProductoEscalar(v, n) / P.S;
  P.AS = ProductoEscalar(a, e) + P.S * P.W * P.W;
  P.Alfa = (ProductoEscalar(a, n) - 2 * P.VS * P.W) / P.S;
  return P;
}

void EsperarPolar(const TPolar& P, const TBarra& Guia, const InterfazDeslizadera& S) {
  EsperarAngulo(Guia.GetAngulo(0), P.Theta * 180 / Pi);
  EXPECT_NEAR(D(S.GetPosicionRelativa(0)), D(P.S), 1e-12);
  EXPECT_NEAR(D(Guia.GetVelocidadAngular(0)), D(P.W), 1e-12);
  EXPECT_NEAR(D(S.GetVelocidadRelativa(0)), D(P.VS), 1e-11);
  EXPECT_NEAR(D(Guia.GetAceleracionAngular(0)), D(P.Alfa), 1e-11);
  EXPECT_NEAR(D(S.GetAceleracionRelativa(0)), D(P.AS), 1e-10);
}

}  // namespace

// --- Structure ------------------------------------------------------------------------------

TEST_F(MecanismosGuia, SliderOnARotatingGuideStructure) {
  TMontaje M;
  const TGuiaMontado F = CrearMecanismoGuia(M, codigoMecDeslizadera);
  EXPECT_EQ(NombresArbol(M.Arbol),
            (std::vector<std::string>{"Mec. Deslizadera", "Apoyo O2", "Barra 2", "Punto A",
                                      "Excentricidad Ex3", "Punto A'", "Deslizadera 3", "Apoyo O4",
                                      "Excentricidad Ex4", "Punto B", "Barra 4", "Punto C"}));
  const TMecDeslizadera& R = *static_cast<TMecDeslizadera*>(F.Mecanismo);
  EXPECT_EQ(CodigosHijos(R.GetNodo()), (std::vector<int>{12, 13, 14, 12, 13, 13}));
  // The slider's guide is a reference to the guide bar.
  const TNodoArbol* Guia = F.Corredera->GetNodo()->GetPrimerHijo();
  EXPECT_EQ(Guia->GetCodigo(), codigoReferenciaEslabon);
  EXPECT_EQ(Guia->GetDatos(), F.Guia);
  EXPECT_EQ(R.GetTipoEntidad(), 15);
  EXPECT_TRUE(R.Cruzado);
  EXPECT_TRUE(R.Motorizable);
  const TListaMotorizables& L = EntidadMotora().GetMotorizables();
  ASSERT_EQ(L.GetNumero(), 2);
  EXPECT_EQ(L.GetEslabon(0), F.Manivela);
  EXPECT_EQ(L.GetEslabon(1), F.Guia);
  EXPECT_EQ(EntidadMotora().GetNodo(), F.Manivela->GetNodo());
  EXPECT_TRUE(EsNodoMotorizable(F.Guia->GetNodo()));
  EXPECT_FALSE(EsNodoMotorizable(F.Corredera->GetNodo()));
  EXPECT_TRUE(F.Guia->EncadenadoPrevio);

  EXPECT_EQ(R.GetNodoPunto(0), F.O2->GetNodo());
  EXPECT_EQ(R.GetNodoPunto(2), F.O4->GetNodo());
  EXPECT_EQ(R.GetNodoReferencia(), F.O2->GetNodo());
  const TEntidad* Eslabones[] = {F.Manivela, F.ExcentricidadA, F.ExcentricidadO4, F.Guia};
  const TEntidad* Articulaciones[] = {F.A, F.Excentrico, F.B, F.C};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(R.GetNodoEslabon(i), Eslabones[i]->GetNodo()) << i;
    EXPECT_EQ(R.GetNodoArticulacion(i), Articulaciones[i]->GetNodo()) << i;
  }
  EXPECT_EQ(R.GetNodoDeslizadera(), F.Corredera->GetNodo());
  for (int i : {-1, 1, 3}) EXPECT_EQ(R.GetNodoPunto(i), nullptr) << i;
  for (int i : {-1, 4}) {
    EXPECT_EQ(R.GetNodoEslabon(i), nullptr) << i;
    EXPECT_EQ(R.GetNodoArticulacion(i), nullptr) << i;
  }
  TListaEntidad Recogidas;
  ReiniciarRecoleccion(M.Arbol);
  F.Mecanismo->Recolectar(Recogidas);
  EXPECT_EQ(Recogidas, (TListaEntidad{F.Mecanismo, F.O2, F.Manivela, F.ExcentricidadA, F.O4,
                                      F.ExcentricidadO4, F.Guia}));
  EsperarVector(F.O4->GetPosicion(0), Vector(10, 0));
  EXPECT_EQ(F.Manivela->GetLongitud(), 3);
  EXPECT_EQ(F.Guia->GetLongitud(), 14);
  EXPECT_EQ(F.A->NumeroExcentricos, 1);
  // The guide bar starts at O4 while the eccentricity at O4 is null, at B once it is on.
  EXPECT_EQ(F.Guia->GetPuntoOrigen(), F.O4);
  F.ExcentricidadO4->Nula = false;
  EXPECT_EQ(F.Guia->GetPuntoOrigen(), F.B);
  M.SetNumeroPosiciones(1);
  TMontaje::Motor(0, Pi / 3, 10, 0);
  M.ResolverPosicion(0);
  // B = O4 + e(theta + pi / 2) and the guide through B still carries A' = A.
  const Real Theta = F.Guia->GetAngulo(0);
  EsperarVector(F.B->GetPosicion(0),
                SumarVectores(Vector(10, 0), VectorModuloAngulo(1, Theta + Pi / 2)), 1e-12L);
  const TVector BA = VectorEntrePuntos(F.B->GetPosicion(0), F.Excentrico->GetPosicion(0));
  EXPECT_NEAR(D(ProductoVectorial(VectorModuloAngulo(1, Theta), BA)), 0, 1e-12);
  EXPECT_NEAR(D(F.Deslizadera->GetPosicionRelativa(0)), D(ModuloVector(BA)), 1e-12);
}

TEST_F(MecanismosGuia, InversionsStructure) {
  {
    SCOPED_TRACE("third inversion");
    TMontaje M;
    const TGuiaMontado F = CrearMecanismoGuia(M, codigoMecInversion3);
    // The slider joint O4' is never numbered: it bears its support's name.
    EXPECT_EQ(
        NombresArbol(M.Arbol),
        (std::vector<std::string>{"Mec. Inversión 3", "Apoyo O2", "Barra 2", "Punto A",
                                  "Excentricidad Ex3", "Punto A'", "Barra 3", "Punto B", "Apoyo O4",
                                  "Excentricidad Ex4", "Punto O4", "Deslizadera 4"}));
    EXPECT_EQ(ListaEntidades().Puntos(), (TListaEntidad{F.A, F.B}));
    const TMecInversion3& R = *static_cast<TMecInversion3*>(F.Mecanismo);
    EXPECT_EQ(CodigosHijos(R.GetNodo()), (std::vector<int>{12, 13, 14, 13, 12, 14}));
    EXPECT_EQ(R.GetTipoEntidad(), 16);
    EXPECT_FALSE(R.Cruzado);
    ASSERT_EQ(EntidadMotora().GetMotorizables().GetNumero(), 1);
    EXPECT_FALSE(EsNodoMotorizable(F.Guia->GetNodo()));
    EXPECT_TRUE(F.Guia->EncadenadoPrevio);
    EXPECT_EQ(R.GetNodoPunto(0), F.O2->GetNodo());
    EXPECT_EQ(R.GetNodoPunto(3), F.O4->GetNodo());
    const TEntidad* Eslabones[] = {F.Manivela, F.ExcentricidadA, F.Guia, F.ExcentricidadO4};
    const TEntidad* Articulaciones[] = {F.A, F.Excentrico, F.B, F.O4Prima};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(R.GetNodoEslabon(i), Eslabones[i]->GetNodo()) << i;
      EXPECT_EQ(R.GetNodoArticulacion(i), Articulaciones[i]->GetNodo()) << i;
    }
    EXPECT_EQ(R.GetNodoDeslizadera(), F.Corredera->GetNodo());
    EXPECT_EQ(R.GetNodoPunto(2), nullptr);
    EXPECT_EQ(R.GetNodoEslabon(4), nullptr);
    EXPECT_EQ(F.O4Prima->GetIndice(), 0);
    // Its label shows only with the eccentricity on, and reads O4.
    F.O4Prima->DibujarNombre(Lienzo, 0, colorBlack);
    EXPECT_TRUE(Lienzo.Llamadas().empty());
    F.ExcentricidadO4->Nula = false;
    F.O4Prima->DibujarNombre(Lienzo, 0, colorBlack);
    const auto Textos = Lienzo.LlamadasDe(TOperacionLienzo::olEscribirTexto);
    ASSERT_FALSE(Textos.empty());
    EXPECT_EQ(Textos[0].Texto + (Textos.size() > 1 ? Textos[1].Texto : ""), "O4");
    EsperarVector(F.O4->GetPosicion(0), Vector(8, 0));
    EXPECT_EQ(F.Guia->GetLongitud(), 14);
  }
  {
    SCOPED_TRACE("fourth inversion");
    TMontaje M;
    const TGuiaMontado F = CrearMecanismoGuia(M, codigoMecInversion4);
    const TMecInversion4& R = *static_cast<TMecInversion4*>(F.Mecanismo);
    EXPECT_EQ(CodigosHijos(R.GetNodo()), (std::vector<int>{12, 13, 13, 14, 13, 10}));
    EXPECT_EQ(F.Corredera->GetNodo()->GetCodigo(), codigoDeslizaderaFija);
    EXPECT_EQ(F.Corredera->GetNodo()->GetPrimerHijo()->GetDatos(), F.Guia);
    EXPECT_EQ(R.GetTipoEntidad(), 17);
    EXPECT_FALSE(R.Cruzado);
    EXPECT_EQ(F.Excentrico->GetNombreCompleto(), "Punto B'");
    EXPECT_TRUE(F.Guia->EncadenadoPrevio);
    EXPECT_TRUE(F.Guia->ExtremoPrevio);
    ASSERT_EQ(EntidadMotora().GetMotorizables().GetNumero(), 1);
    EXPECT_EQ(R.GetNodoPunto(3), F.O4->GetNodo());
    const TEntidad* Eslabones[] = {F.Manivela, F.Acoplador, F.ExcentricidadA, F.Guia};
    const TEntidad* Articulaciones[] = {F.A, F.B, F.Excentrico, F.C};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(R.GetNodoEslabon(i), Eslabones[i]->GetNodo()) << i;
      EXPECT_EQ(R.GetNodoArticulacion(i), Articulaciones[i]->GetNodo()) << i;
    }
    EXPECT_EQ(R.BuscarNodoEslabon(5), F.Corredera->GetNodo());
    EXPECT_EQ(R.GetNodoDeslizadera(), F.Corredera->GetNodo());
    EXPECT_EQ(F.Acoplador->GetLongitud(), 3.75L);
    EXPECT_EQ(F.Guia->GetLongitud(), 8.75L);
    EXPECT_EQ(F.Corredera->GetAngulo(0), 0);
  }
}

// --- Kinematics -----------------------------------------------------------------------------

TEST_F(MecanismosGuia, CrankDrivenKinematicsAtSixtyDegrees) {
  {
    // 21: r = A - O4, O4 = (10, 0); |r| = sqrt 79.
    SCOPED_TRACE("slider on a rotating guide");
    TMontaje M;
    const TGuiaMontado F = CrearMecanismoGuia(M, codigoMecDeslizadera);
    M.SetNumeroPosiciones(1);
    TMontaje::Motor(0, Pi / 3, 10, 0);
    M.ResolverPosicion(0);
    ASSERT_FALSE(F.Mecanismo->GetBloqueada(0));
    const TPolar P = Polar(VectorEntrePuntos(Vector(10, 0), PinA), VelocidadA, AceleracionA);
    EXPECT_NEAR(D(P.S), D(std::sqrt(79.0L)), 1e-12);
    EsperarPolar(P, *F.Guia, *F.Deslizadera);
    EsperarVector(F.Excentrico->GetPosicion(0), PinA);
    EsperarVector(F.C->GetPosicion(0),
                  SumarVectores(Vector(10, 0), VectorModuloAngulo(14, P.Theta)));
  }
  {
    // 22: r = O4 - A, O4 = (8, 0); |r| = 7.
    SCOPED_TRACE("third inversion");
    TMontaje M;
    const TGuiaMontado F = CrearMecanismoGuia(M, codigoMecInversion3);
    M.SetNumeroPosiciones(1);
    TMontaje::Motor(0, Pi / 3, 10, 0);
    M.ResolverPosicion(0);
    ASSERT_FALSE(F.Mecanismo->GetBloqueada(0));
    const TPolar P = Polar(VectorEntrePuntos(PinA, Vector(8, 0)), OpuestoVector(VelocidadA),
                           OpuestoVector(AceleracionA));
    EXPECT_NEAR(D(P.S), 7, 1e-12);
    EXPECT_NEAR(D(P.W), -30.0 / 49, 1e-12);
    EsperarPolar(P, *F.Guia, *F.Deslizadera);
    EsperarVector(F.B->GetPosicion(0), SumarVectores(PinA, VectorModuloAngulo(14, P.Theta)));
    EXPECT_TRUE(F.Corredera->GetCinematicaValida(0));
  }
  {
    // 23: B = A + 3.75 e(c) on y = 0, S = B.x - 8; (B - A) . (vB - vA) = 0
    // with vB along x; the coupler's w and alfa from the y parts.
    SCOPED_TRACE("fourth inversion");
    TMontaje M;
    const TGuiaMontado F = CrearMecanismoGuia(M, codigoMecInversion4);
    M.SetNumeroPosiciones(1);
    TMontaje::Motor(0, Pi / 3, 10, 0);
    M.ResolverPosicion(0);
    ASSERT_FALSE(F.Mecanismo->GetBloqueada(0));
    const TVector BA = Vector(std::sqrt(3.75L * 3.75L - PinA.Y * PinA.Y), -PinA.Y);
    const Real w = -VelocidadA.Y / BA.X;
    const Real VS = VelocidadA.X - w * BA.Y;
    const Real Alfa = (-AceleracionA.Y + w * w * BA.Y) / BA.X;
    const Real AS = AceleracionA.X - Alfa * BA.Y - w * w * BA.X;
    EsperarAngulo(F.Acoplador->GetAngulo(0), AnguloVector(BA) * 180 / Pi);
    EXPECT_NEAR(D(F.Deslizadera->GetPosicionRelativa(0)), D(PinA.X + BA.X - 8), 1e-12);
    EXPECT_NEAR(D(F.Acoplador->GetVelocidadAngular(0)), D(w), 1e-12);
    EXPECT_NEAR(D(F.Deslizadera->GetVelocidadRelativa(0)), D(VS), 1e-11);
    EXPECT_NEAR(D(F.Acoplador->GetAceleracionAngular(0)), D(Alfa), 1e-11);
    EXPECT_NEAR(D(F.Deslizadera->GetAceleracionRelativa(0)), D(AS), 1e-10);
    EsperarVector(F.Excentrico->GetPosicion(0), Vector(PinA.X + BA.X, 0));
    EsperarVector(F.C->GetPosicion(0), Vector(PinA.X + BA.X + 8.75L, 0));
    EsperarVector(F.C->GetVelocidad(0), Vector(VS, 0), 1e-11L);
    EXPECT_EQ(F.Guia->GetAngulo(0), 0);
  }
}

TEST_F(MecanismosGuia, FourthInversionKeepsItsGuideBarInTheSlider) {
  // Over a full turn B' stays between O4 - 8.75 and O4, and the guide bar
  // keeps the fixed slider's direction, here 30 degrees.
  TMontaje M;
  const TGuiaMontado F = CrearMecanismoGuia(M, codigoMecInversion4);
  M.SetNumeroPosiciones(1);
  F.Corredera->SetAngulo(0, Pi / 6);
  int Montadas = 0;
  for (int k = 0; k < 360; ++k) {
    TMontaje::Motor(0, Rad(k), 2, 1);
    M.ResolverPosicion(0);
    if (F.Mecanismo->GetBloqueada(0)) continue;
    ++Montadas;
    const Real S = F.Deslizadera->GetPosicionRelativa(0);
    EXPECT_GE(D(S), -8.75) << k;
    EXPECT_LE(D(S), 0) << k;
    EXPECT_NEAR(D(F.Guia->GetAngulo(0)), D(Pi / 6), 1e-15) << k;
    EsperarVector(F.Excentrico->GetPosicion(0),
                  SumarVectores(Vector(8, 0), VectorModuloAngulo(S, Pi / 6)), 1e-12L);
  }
  EXPECT_GT(Montadas, 0);
}

TEST_F(MecanismosGuia, SliderOnARotatingGuideDrivenByItsGuideBar) {
  // The guide from O4 (10, 0) at 180 degrees is the x axis: the crank pin
  // meets it at (3, 0) (S 7 from O4) or (-3, 0) (S 13). At 160 degrees the
  // line passes 10 sin 20 = 3.42 from O2, out of the crank's reach. A guide
  // bar of 12 cannot hold the pin at 13.
  struct TCaso {
    const char* Nombre;
    Real Angulo;
    bool Cruzado;
    Real Longitud;
    bool Bloqueada;
    Real Manivela, S;
  };
  const TCaso Casos[] = {
      {"crossed", 180, true, 14, false, 0, 7},
      {"open", 180, false, 14, false, 180, 13},
      {"out of reach", 160, true, 14, true, 0, 0},
      {"beyond C", 180, false, 12, true, 0, 0},
      {"shortened, crossed", 180, true, 12, false, 0, 7},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nombre);
    TMontaje M;
    const TGuiaMontado F = CrearMecanismoGuiaCargado(M, codigoMecDeslizadera, false);
    M.SetNumeroPosiciones(1);
    F.Mecanismo->Cruzado = C.Cruzado;
    F.Guia->SetLongitud(C.Longitud);
    EntidadMotora().SetNodo(F.Guia->GetNodo());
    TMontaje::Motor(0, Rad(C.Angulo), 1, 0);
    M.ResolverPosicion(0);
    EXPECT_EQ(F.Mecanismo->GetBloqueada(0), C.Bloqueada);
    // No forces while the guide bar drives.
    EXPECT_EQ(EntidadMotora().GetParEquilibrante(0), 0);
    for (const TEntidad* E :
         {static_cast<const TEntidad*>(F.Manivela), static_cast<const TEntidad*>(F.Guia),
          static_cast<const TEntidad*>(F.Corredera)})
      EXPECT_FALSE(E->GetDinamicaValida(0)) << E->GetNombreCompleto();
    if (C.Bloqueada) continue;
    EsperarAngulo(F.Manivela->GetAngulo(0), C.Manivela);
    EXPECT_NEAR(D(F.Deslizadera->GetPosicionRelativa(0)), D(C.S), 1e-12);
    EsperarVector(F.A->GetPosicion(0), Vector(10 - C.S, 0), 1e-12L);
    // The guide turning at 1 about O4 moves the pin at S across it: the crank
    // turns at S / 3 about O2, against or with the guide's sense.
    EXPECT_NEAR(D(std::fabs(F.Manivela->GetVelocidadAngular(0))), D(C.S / 3), 1e-12);
  }
}

TEST_F(MecanismosGuia, ThirdInversionHasNoOtherDrive) {
  TMontaje M;
  const TGuiaMontado F = CrearMecanismoGuia(M, codigoMecInversion3);
  M.SetNumeroPosiciones(1);
  EXPECT_TRUE(F.Mecanismo->ResolverCinematicaInversa(0, F.Guia->GetNodo(), true, true));
}

// --- Forces ----------------------------------------------------------------------------------

TEST_F(MecanismosGuia, FourthInversionGuideReactionReachesTheSupport) {
  // Massless, (-3, -10) at C, crank at 60 turning at 10. The coupler is a
  // two-force member along B - A = (2.704163457, -2.598076211): on the guide
  // bar it pushes Fc = (3, 3 (B - A).y / (B - A).x) to balance the load along
  // x; the slider holds N = 10 - Fc.y across, at 10 * 8.75 / N from B. Virtual
  // power: T 10 + (-3) vC.x = 0.
  TMontaje M;
  const TGuiaMontado F = CrearMecanismoGuia(M, codigoMecInversion4);
  M.SetNumeroPosiciones(1);
  F.C->FuerzaExterna = Vector(-3, -10);
  TMontaje::Motor(0, Pi / 3, 10, 0);
  M.ResolverPosicion(0);
  ASSERT_TRUE(F.Mecanismo->GetDinamicaValida(0));
  const TVector BA = Vector(std::sqrt(3.75L * 3.75L - PinA.Y * PinA.Y), -PinA.Y);
  const TVector Fc = Vector(3, 3 * BA.Y / BA.X);
  const Real N = 10 - Fc.Y;
  const Real Bx = PinA.X + BA.X;
  EXPECT_NEAR(D(N), 12.882306768, 1e-9);
  const Real vC = F.C->GetVelocidad(0).X;
  EXPECT_NEAR(D(EntidadMotora().GetParEquilibrante(0)), D(0.3L * vC), 1e-9);
  EXPECT_NEAR(D(EntidadMotora().GetParEquilibrante(0)), -12.117688787, 1e-9);
  // The slider feels the guide bar's push, placed from its own point O4.
  EsperarVector(F.Deslizadera->GetFuerzaEnlaceGuia(0), Vector(0, -N), 1e-9L);
  EsperarVector(F.Deslizadera->GetPuntoAplicacionGuia(0), Vector(Bx + 10 * 8.75L / N - 8, 0),
                1e-9L);
  EsperarVector(F.Guia->GetFuerzaExtremo(0), Vector(0, N), 1e-9L);
  const auto* O4 = static_cast<TApoyoDeslizante*>(F.O4);
  EsperarVector(O4->GetReaccion(0), Vector(0, N), 1e-9L);
  EsperarVector(F.O2->GetReaccion(0), Fc, 1e-9L);
  EXPECT_TRUE(F.Corredera->GetDinamicaValida(0));
}

// --- Loop display -----------------------------------------------------------------------------

TEST_F(MecanismosGuia, LoopEquationAndVectors) {
  // Each kind writes its terms with the signs of its table, then the closing;
  // each term's subscript is its vector's tip and tail. The null
  // eccentricities write nothing, so the slider on a rotating guide shows no
  // slider term and the guide bars start at their supports (at B in the
  // fourth inversion, whose sliding support is AD1).
  const std::string Mas = "+ ", Menos = MenosLazo;
  using TTerminos = TTerminosLazo;
  struct TCaso {
    int Codigo;
    TTerminos Ecuacion;
    std::vector<std::string> Vectores;
  };
  const TCaso Casos[] = {
      // crank, guide bar to the slider's point, O4.
      {codigoMecDeslizadera,
       {{Mas, "A,O2"}, {Mas, "A,O4"}, {Menos, "O4,O2"}, {"= ", "0"}},
       {"A,O2", "A,O4", "O4,O2"}},
      // crank, guide bar to the slider's point, O4.
      {codigoMecInversion3,
       {{Mas, "A,O2"}, {Mas, "O4,A"}, {Menos, "O4,O2"}, {"= ", "0"}},
       {"A,O2", "O4,A", "O4,O2"}},
      // crank, coupler, guide bar to O4, O4.
      {codigoMecInversion4,
       {{Mas, "A,O2"}, {Mas, "B,A"}, {Mas, "AD1,B"}, {Menos, "AD1,O2"}, {"= ", "0"}},
       {"A,O2", "B,A", "AD1,B", "AD1,O2"}},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    TMontaje M;
    const TGuiaMontado F = CrearMecanismoGuia(M, C.Codigo);
    M.SetNumeroPosiciones(1);
    TMontaje::Motor(0, Pi / 3, 10, 0);
    M.ResolverPosicion(0);
    Lienzo.Limpiar();
    TPuntoEntero Punto{100, 300};
    F.Mecanismo->DibujarEcuacionLazo(Lienzo, Punto, colorBlue);
    EXPECT_EQ(TerminosLazo(Lienzo), C.Ecuacion);
    Lienzo.Limpiar();
    F.Mecanismo->DibujarVectoresLazo(Lienzo, 0, colorBlue);
    EXPECT_EQ(SubindicesVectores(Lienzo), C.Vectores);
  }
}

// --- Instant centres ------------------------------------------------------------------------

TEST_F(MecanismosGuia, InstantCentresAtSixtyDegrees) {
  // A link turning at w whose point P moves at v turns about P + perp(v) / w:
  // the slider on the rotating guide and the third inversion's guide bar ride
  // on A (v = 10 perp(A)), so theirs lie on O2 A at A (1 - 10 / w). The third
  // inversion's slider turns about O4; the fourth inversion's guide bar
  // translates, and its coupler turns about the crossing of O2 A with the
  // upright through B.
  const TPolar P21 = Polar(VectorEntrePuntos(Vector(10, 0), PinA), VelocidadA, AceleracionA);
  const TPolar P22 = Polar(VectorEntrePuntos(PinA, Vector(8, 0)), OpuestoVector(VelocidadA),
                           OpuestoVector(AceleracionA));
  const Real Bx = PinA.X + std::sqrt(3.75L * 3.75L - PinA.Y * PinA.Y);
  for (int Codigo : {codigoMecDeslizadera, codigoMecInversion3, codigoMecInversion4}) {
    SCOPED_TRACE(Codigo);
    TMontaje M;
    const TGuiaMontado F = CrearMecanismoGuia(M, Codigo);
    M.SetNumeroPosiciones(1);
    DimensionarCIRs(1);
    TMontaje::Motor(0, Pi / 3, 10, 0);
    M.ResolverPosicion(0);
    CalcularCIRsAbsolutos(0);
    EsperarVector(F.Manivela->GetCIR(0), Vector(0, 0), 1e-12L);
    if (Codigo == codigoMecDeslizadera) {
      EsperarVector(F.Corredera->GetCIR(0), MultiplicarVector(PinA, 1 - 10 / P21.W), 1e-9L);
      EsperarVector(F.Guia->GetCIR(0), Vector(10, 0), 1e-9L);
    } else if (Codigo == codigoMecInversion3) {
      EsperarVector(F.Guia->GetCIR(0), MultiplicarVector(PinA, 1 - 10 / P22.W), 1e-9L);
      EsperarVector(F.Corredera->GetCIR(0), Vector(8, 0), 1e-9L);
    } else {
      EXPECT_TRUE(F.Guia->GetCIREnInfinito(0));
      EsperarVector(F.Acoplador->GetCIR(0), Vector(Bx, Bx * std::sqrt(3.0L)), 1e-9L);
    }
  }
  VaciarCIRs();
}

// --- Dyads hung on every point -------------------------------------------------------------

TEST_F(MecanismosGuia, RolesStayWithDyadsOnEveryMovingPoint) {
  // A dyad's back-reference is the last child of the point it hangs on: the
  // roles found by child position stay the same and the mechanism still
  // solves.
  for (int Codigo : {codigoMecDeslizadera, codigoMecInversion3, codigoMecInversion4,
                     codigoMecDobleDeslizadera}) {
    SCOPED_TRACE(Codigo);
    TMontaje M;
    TMecanismo* Mec = nullptr;
    if (Codigo == codigoMecDobleDeslizadera)
      Mec = CrearDobleDeslizadera(M).Mecanismo;
    else
      Mec = CrearMecanismoGuia(M, Codigo).Mecanismo;
    std::vector<TNodoArbol*> Antes;
    for (int i = -1; i < 8; ++i)
      for (TNodoArbol* N :
           {Mec->GetNodoPunto(i), Mec->GetNodoArticulacion(i), Mec->GetNodoEslabon(i)})
        Antes.push_back(N);
    std::vector<TPunto*> Puntos;
    for (TNodoArbol* N = Mec->GetNodo()->GetPrimerHijo(); N; N = N->GetSiguienteHermano())
      if (N->GetCodigo() == codigoPuntoExtremo || N->GetCodigo() == codigoPuntoExtremoExcentricidad)
        Puntos.push_back(TMontaje::De<TPunto>(N));
    ASSERT_GE(Puntos.size(), 3u);
    for (TPunto* P : Puntos) {
      M.CrearDiadaFija(*P);
      EXPECT_EQ(P->GetNodo()->GetUltimoHijo()->GetCodigo(),
                codigoDiada4BarrasFija + DesplazamientoReferenciaDiada);
    }
    Mec->LocalizarNodos();
    std::vector<TNodoArbol*> Despues;
    for (int i = -1; i < 8; ++i)
      for (TNodoArbol* N :
           {Mec->GetNodoPunto(i), Mec->GetNodoArticulacion(i), Mec->GetNodoEslabon(i)})
        Despues.push_back(N);
    EXPECT_EQ(Despues, Antes);
    M.SetNumeroPosiciones(1);
    TMontaje::Motor(0, Codigo == codigoMecDobleDeslizadera ? 3 : Pi / 3, 1, 0);
    M.ResolverPosicion(0);
    EXPECT_FALSE(Mec->GetBloqueada(0));
    EXPECT_TRUE(Mec->GetDinamicaValida(0));
  }
}

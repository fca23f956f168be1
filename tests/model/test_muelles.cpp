// Springs, dampers and their dyads: the element forces and what the force
// step adds to the loads, the default geometry, the subtrees and names, the
// drawings, the hit test and the force arrows. Ends are the default
// four-bar's points A and B placed by hand; board framing of PruebaModelo:
// world (0, 0) is pixel (100, 100), 50 px per unit, forces 10 px per unit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntidadesPrueba.h"
#include "MecanismosPrueba.h"
#include "UnDimensiones.h"
#include "UnTAmortiguador.h"
#include "UnTMuelle.h"

namespace {

int NumeroHijosConCodigo(const TNodoArbol* N, int Codigo) {
  int n = 0;
  for (const TNodoArbol* H = N->GetPrimerHijo(); H; H = H->GetSiguienteHermano())
    n += H->GetCodigo() == Codigo;
  return n;
}

// The four-bar's A and B placed and moving as given; nothing solved.
struct TExtremos {
  TMontaje M;
  TCuatroBarrasMontado F;
  TExtremos(TVector P1, TVector P2, TVector V1 = {}, TVector V2 = {}) {
    F = M.CrearCuatroBarras();
    F.A->SetPosicion(0, P1);
    F.B->SetPosicion(0, P2);
    F.A->SetVelocidad(0, V1);
    F.B->SetVelocidad(0, V2);
  }
  // A moving element dyad from A to B with its constant (and rest length).
  TDiadaElementoMontada Elemento(int Codigo, Real Constante, Real Reposo = 1) {
    TDiadaElementoMontada D = M.CrearDiadaElemento(Codigo, *F.A, F.B);
    D.Elemento->Constante = Constante;
    if (auto* K = dynamic_cast<TMuelle*>(D.Elemento)) K->LongitudReposo = Reposo;
    return D;
  }
};

class Muelles : public PruebaModelo {
 protected:
  std::vector<std::string> Textos() const {
    std::vector<std::string> T;
    for (const TLlamadaLienzo& L : De(Lienzo, TOperacionLienzo::olEscribirTexto))
      T.push_back(L.Texto);
    return T;
  }
  // Solid 2-px segments drawn by MoverA then LineaA (arrow shafts, lines).
  std::vector<std::pair<TPuntoEntero, TPuntoEntero>> Trazos() const {
    std::vector<std::pair<TPuntoEntero, TPuntoEntero>> T;
    TPuntoEntero Desde{};
    for (const TLlamadaLienzo& L : Lienzo.Llamadas()) {
      if (L.Operacion == TOperacionLienzo::olMoverA) Desde = L.Puntos[0];
      if (L.Operacion == TOperacionLienzo::olLineaA && L.Pluma.Ancho == 2)
        T.push_back({Desde, L.Puntos.back()});
    }
    return T;
  }
};

using TTrazos = std::vector<std::pair<TPuntoEntero, TPuntoEntero>>;

}  // namespace

TEST_F(Muelles, ElementForcesBecomeLoadsOfBothEnds) {
  // Spring: F = (L - rest) k, L = |P2 - P1|. Damper: F = c (V2 - V1) . u.
  const struct {
    const char* Caso;
    int Codigo;
    Real Constante, Reposo;
    TVector P1, P2, V1, V2;
    Real Fuerza;
    TVector Carga1;  // the load gained by P1; P2 gains its opposite
  } Casos[] = {
      // Stretched by 2: pulls the ends together.
      {"stretched spring", codigoDiadaMuelleMovil, 1, 1, {0, 0}, {3, 0}, {}, {}, 2, {2, 0}},
      // Compressed by 0.5: pushes them apart.
      {"compressed spring", codigoDiadaMuelleMovil, 1, 1, {0, 0}, {0.5, 0}, {}, {}, -0.5,
       {-0.5, 0}},
      // Along the line (3, 4) / 5, P2 leaves at 0.5: c v = 2 x 0.5 = 1 towards P2.
      {"separating damper", codigoDiadaAmortiguadorMovil, 2, 0, {1, 1}, {4, 5}, {}, {0.3, 0.4}, 1,
       {0.6, 0.8}},
      // Equal velocities: no rate of separation.
      {"damper moving whole", codigoDiadaAmortiguadorMovil, 2, 0, {0, 0}, {3, 0}, {1, 2}, {1, 2},
       0, {0, 0}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TExtremos X(C.P1, C.P2, C.V1, C.V2);
    const TDiadaElementoMontada D = X.Elemento(C.Codigo, C.Constante, C.Reposo);
    EXPECT_NEAR(static_cast<double>(D.Elemento->GetFuerza(0)), static_cast<double>(C.Fuerza),
                1e-12);
    X.F.A->SetCarga(0, Vector(10, 20));
    X.F.B->SetCarga(0, Vector(-1, 0));
    // Marked by both ends, as their solve does.
    D.Diada->MarcarResuelta(0, true, true, false);
    D.Diada->MarcarResuelta(0, true, true, false);
    D.Diada->ResolverDinamica(0, nullptr);
    EsperarVector(X.F.A->GetCarga(0), Vector(10 + C.Carga1.X, 20 + C.Carga1.Y), 1e-12L);
    EsperarVector(X.F.B->GetCarga(0), Vector(-1 - C.Carga1.X, -C.Carga1.Y), 1e-12L);
    EXPECT_TRUE(D.Diada->GetDinamicaValida(0));
    EXPECT_TRUE(D.Elemento->GetDinamicaValida(0));
    // Once per position.
    D.Diada->ResolverDinamica(0, nullptr);
    EsperarVector(X.F.B->GetCarga(0), Vector(-1 - C.Carga1.X, -C.Carga1.Y), 1e-12L);
    // No force, no arrows.
    Lienzo.Limpiar();
    D.Elemento->DibujarFuerzasElemento(Lienzo, 0, true, colorBlack);
    EXPECT_EQ(Lienzo.Llamadas().empty(), C.Fuerza == 0);
  }
}

TEST_F(Muelles, DefaultGeometry) {
  {
    // A moving spring between points 5 apart starts unloaded.
    TExtremos X(Vector(1, 1), Vector(4, 5));
    const TDiadaElementoMontada D = X.M.CrearDiadaElemento(codigoDiadaMuelleMovil, *X.F.A, X.F.B);
    auto* K = static_cast<TMuelle*>(D.Elemento);
    EXPECT_NEAR(static_cast<double>(K->LongitudReposo), 5, 1e-12);
    EXPECT_NEAR(static_cast<double>(K->GetFuerza(0)), 0, 1e-12);
    EXPECT_EQ(K->Constante, 1);
  }
  {
    // A fixed spring on (1, 2): its point at (9, 2), rest length 8.
    TExtremos X(Vector(1, 2), Vector(0, 0));
    const TDiadaElementoMontada D = X.M.CrearDiadaElemento(codigoDiadaMuelleFija, *X.F.A);
    ASSERT_NE(D.Fijo, nullptr);
    EsperarVector(D.Fijo->GetPosicion(0), Vector(9, 2), 1e-12L);
    EXPECT_NEAR(static_cast<double>(static_cast<TMuelle*>(D.Elemento)->LongitudReposo), 8, 1e-12);
    EXPECT_NEAR(static_cast<double>(D.Elemento->GetFuerza(0)), 0, 1e-12);
  }
  {
    // A fixed damper: its point at +8 in x, and nothing else.
    TExtremos X(Vector(1, 2), Vector(0, 0));
    const TDiadaElementoMontada D = X.M.CrearDiadaElemento(codigoDiadaAmortiguadorFija, *X.F.A);
    ASSERT_NE(D.Fijo, nullptr);
    EsperarVector(D.Fijo->GetPosicion(0), Vector(9, 2), 1e-12L);
    EXPECT_EQ(D.Elemento->Constante, 1);
  }
}

TEST_F(Muelles, SubtreesBackReferencesAndNames) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  const TDiadaElementoMontada D = M.CrearDiadaElemento(codigoDiadaMuelleFija, *F.B);
  TNodoArbol* R = D.Diada->GetNodo();
  ASSERT_EQ(R->GetCodigo(), codigoDiadaMuelleFija);
  ASSERT_EQ(R->GetNumeroHijos(), 2);
  EXPECT_EQ(R->GetHijo(0)->GetCodigo(), codigoReferenciaPunto);
  EXPECT_EQ(R->GetHijo(0)->GetDatos(), F.B);
  ASSERT_EQ(R->GetHijo(0)->GetNumeroHijos(), 1);
  EXPECT_EQ(R->GetHijo(0)->GetPrimerHijo()->GetCodigo(), codigoMuelle);
  EXPECT_EQ(R->GetHijo(1)->GetCodigo(), codigoPuntoFijo);
  EXPECT_EQ(NumeroHijosConCodigo(F.B->GetNodo(), 50), 1);
  EXPECT_EQ(D.Diada->NodoEnlaceA->GetPadre(), F.B->GetNodo());
  EXPECT_EQ(D.Diada->NodoEnlaceB, nullptr);
  EXPECT_EQ(D.Elemento->GetPunto1(), F.B);
  EXPECT_EQ(D.Elemento->GetPunto2(), D.Fijo);
  EXPECT_EQ(D.Diada->GetNombreCompleto(), "Muelle Fijo 1");
  EXPECT_EQ(D.Elemento->GetNombreCompleto(), "Muelle 1");
  EXPECT_EQ(D.Fijo->GetNombreCompleto(), "Punto Fijo F1");
  EXPECT_EQ(ListaEntidades().Muelles(), TListaEntidad{D.Elemento});

  // The other kinds: the back-reference code is the dyad's + 14, under both
  // points of a moving dyad.
  const struct {
    int Codigo, Atras;
    bool Movil;
    const char* Tipo;
  } Casos[] = {{codigoDiadaMuelleMovil, 49, true, "Muelle Móvil"},
               {codigoDiadaAmortiguadorMovil, 51, true, "Amortiguador Móvil"},
               {codigoDiadaAmortiguadorFija, 52, false, "Amortiguador Fijo"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tipo);
    const TDiadaElementoMontada E =
        M.CrearDiadaElemento(C.Codigo, *F.A, C.Movil ? F.B : nullptr);
    EXPECT_EQ(E.Diada->GetNombreTipo(), C.Tipo);
    EXPECT_EQ(NumeroHijosConCodigo(F.A->GetNodo(), C.Atras), 1);
    EXPECT_EQ(NumeroHijosConCodigo(F.B->GetNodo(), C.Atras), C.Movil ? 1 : 0);
    EXPECT_EQ(E.Elemento->GetPunto1(), F.A);
    EXPECT_EQ(E.Elemento->GetPunto2(), C.Movil ? static_cast<TPunto*>(F.B) : E.Fijo);
    EXPECT_EQ(E.Fijo != nullptr, !C.Movil);
  }
  EXPECT_EQ(ListaEntidades().Amortiguadores().size(), 2u);
  EXPECT_EQ(ListaEntidades().Amortiguadores()[1]->GetNombreCompleto(), "Amortiguador 2");

  // Deleting the first dyad through its back-reference frees its element and its fixed point.
  const int Componentes = M.Contenedor.GetNumeroComponentes();
  M.Arbol.Eliminar(D.Diada->NodoEnlaceA);
  EXPECT_EQ(M.Contenedor.GetNumeroComponentes(), Componentes - 3);
  EXPECT_EQ(ListaEntidades().Muelles().size(), 1u);
  EXPECT_EQ(NumeroHijosConCodigo(F.B->GetNodo(), 50), 0);
  EXPECT_EQ(ListaEntidades().Grupos().size(), 3u);
}

TEST_F(Muelles, SpringCoilEndsExactlyOnItsSecondPoint) {
  // L = 1: pitch p = 50 / 3.4 = 14.706 px, half-width 0.6 x 50 = 30 px.
  TExtremos X(Vector(0, 0), Vector(1, 0));
  const TDiadaElementoMontada D = X.Elemento(codigoDiadaMuelleMovil, 1);
  D.Elemento->Dibujar(Lienzo, 0, colorBlack, colorWhite);
  const auto Bezier = De(Lienzo, TOperacionLienzo::olPoliBezier);
  ASSERT_EQ(Bezier.size(), 1u);
  const std::vector<TPuntoEntero>& P = Bezier[0].Puntos;
  ASSERT_EQ(P.size(), 28u);
  EXPECT_EQ(Bezier[0].Pluma.Ancho, 2);
  EXPECT_EQ(P[0], (TPuntoEntero{100, 100}));
  EXPECT_EQ(P[1], (TPuntoEntero{100, 70}));    // h0 + w
  EXPECT_EQ(P[3], (TPuntoEntero{114, 100}));   // h0 + s
  EXPECT_EQ(P[4], (TPuntoEntero{114, 130}));   // h0 + s - w
  EXPECT_EQ(P[6], (TPuntoEntero{108, 100}));   // h0 + 0.6 s
  EXPECT_EQ(P[25], (TPuntoEntero{135, 70}));   // h4 + w: 4 x 0.6 p = 35.29
  EXPECT_EQ(P[27], (TPuntoEntero{150, 100}));  // P2
}

TEST_F(Muelles, DamperCylinderAndPiston) {
  // Half-width 0.4 x 50 = 20 px; open 16 px behind P1, closed at P2 (150, 100).
  TExtremos X(Vector(0, 0), Vector(1, 0));
  const TDiadaElementoMontada D = X.Elemento(codigoDiadaAmortiguadorMovil, 1);
  D.Elemento->Dibujar(Lienzo, 0, colorNavy, colorWhite);
  const auto Polilineas = De(Lienzo, TOperacionLienzo::olPolilinea);
  ASSERT_EQ(Polilineas.size(), 1u);
  EXPECT_EQ(Polilineas[0].Puntos,
            (std::vector<TPuntoEntero>{{84, 80}, {150, 80}, {150, 120}, {84, 120}}));
  EXPECT_EQ(Polilineas[0].Pluma.Ancho, 2);
  EXPECT_EQ(Trazos(), (TTrazos{{{100, 80}, {100, 120}}}));
}

TEST_F(Muelles, HitTestAroundTheDrawnBand) {
  // Ends (0, 0) and (1, 0), 50 px per unit: the spring's band is 0.6 wide
  // each side, the damper's 0.4; beyond the ends the distance along counts.
  enum TQue { Muelle, Amortiguador, Ambos };
  const struct {
    TQue Que;
    TVector Q;
    Real Tolerancia;
    bool Dentro;
  } Casos[] = {
      {Muelle, {0.5, 0.5}, 0, true},
      {Muelle, {0.5, 0.65}, 2, false},  // 0.05 out = 2.5 px
      {Muelle, {0.5, 0.65}, 3, true},
      {Amortiguador, {0.5, 0.5}, 4, false},  // 0.1 out = 5 px
      {Amortiguador, {0.5, 0.5}, 6, true},
      {Ambos, {1.05, 0}, 2, false},  // 0.05 past P2 = 2.5 px
      {Ambos, {1.05, 0}, 3, true},
      {Ambos, {-0.05, 0}, 2, false},
      {Ambos, {-0.05, 0}, 3, true},
  };
  for (const auto& C : Casos) {
    for (int Codigo : {codigoDiadaMuelleMovil, codigoDiadaAmortiguadorMovil}) {
      if ((C.Que == Muelle && Codigo != codigoDiadaMuelleMovil) ||
          (C.Que == Amortiguador && Codigo != codigoDiadaAmortiguadorMovil))
        continue;
      SCOPED_TRACE(std::to_string(Codigo) + " at " + std::to_string(static_cast<double>(C.Q.X)) +
                   ", " + std::to_string(static_cast<double>(C.Q.Y)));
      TExtremos X(Vector(0, 0), Vector(1, 0));
      const TDiadaElementoMontada D = X.Elemento(Codigo, 1);
      EXPECT_EQ(D.Elemento->ContienePunto(0, C.Q, 50, C.Tolerancia), C.Dentro);
      D.Elemento->Dibujable = false;
      EXPECT_FALSE(D.Elemento->ContienePunto(0, Vector(0.5, 0), 50, 100));
    }
  }
}

TEST_F(Muelles, ForceArrowsAtBothEndsWithTheirLabels) {
  {
    // F = (3 - 1) x 1 = 2, 20 px: at A along +x, at B along -x.
    TExtremos X(Vector(0, 0), Vector(3, 0));
    const TDiadaElementoMontada D = X.Elemento(codigoDiadaMuelleMovil, 1);
    D.Elemento->DibujarFuerzasElemento(Lienzo, 0, true, colorRed);
    EXPECT_EQ(Trazos(), (TTrazos{{{100, 100}, {120, 100}}, {{250, 100}, {230, 100}}}));
    EXPECT_EQ(Textos(), (std::vector<std::string>{"F", "K1,A", "F", "K1,B"}));
  }
  {
    // The second damper, from B to A: B separates from A at 1 along the line.
    Lienzo.Limpiar();
    TExtremos X(Vector(0, 0), Vector(3, 0), Vector(0, 0), Vector(1, 0));
    X.Elemento(codigoDiadaAmortiguadorMovil, 1);
    TDiadaElementoMontada D = X.M.CrearDiadaElemento(codigoDiadaAmortiguadorMovil, *X.F.B, X.F.A);
    // P1 = B, P2 = A: (V_A - V_B) . u with u towards A is 1, so F = 1.
    EXPECT_NEAR(static_cast<double>(D.Elemento->GetFuerza(0)), 1, 1e-12);
    D.Elemento->DibujarFuerzasElemento(Lienzo, 0, true, colorRed);
    EXPECT_EQ(Trazos(), (TTrazos{{{250, 100}, {240, 100}}, {{100, 100}, {110, 100}}}));
    EXPECT_EQ(Textos(), (std::vector<std::string>{"F", "C2,B", "F", "C2,A"}));
    // Without labels only the arrows.
    Lienzo.Limpiar();
    D.Elemento->DibujarFuerzasElemento(Lienzo, 0, false, colorRed);
    EXPECT_TRUE(Textos().empty());
    EXPECT_EQ(Trazos().size(), 2u);
  }
}

TEST_F(Muelles, NamesBesideTheMiddleOfEachElement) {
  // The middle (0.5, 0) is pixel (125, 100); the label goes 18 + 0.6 x 50 =
  // 48 px (spring) or 18 + 0.4 x 50 = 38 px (damper) across the element, up
  // the board: (125, 52) and (125, 62).
  const struct {
    int Codigo;
    std::vector<std::string> Textos;
    int Y;
  } Casos[] = {{codigoDiadaMuelleMovil, {"K", "1"}, 52}, {codigoDiadaAmortiguadorMovil, {"C", "1"}, 62}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    Lienzo.Limpiar();
    TExtremos X(Vector(0, 0), Vector(1, 0));
    const TDiadaElementoMontada D = X.Elemento(C.Codigo, 1);
    D.Elemento->DibujarNombre(Lienzo, 0, colorBlack);
    EXPECT_EQ(Textos(), C.Textos);
    for (const TLlamadaLienzo& L : De(Lienzo, TOperacionLienzo::olEscribirTexto)) {
      EXPECT_NEAR(L.Puntos[0].X, 125, AlturaTextoVector());
      EXPECT_NEAR(L.Puntos[0].Y, C.Y, AlturaTextoVector());
    }
  }
}

TEST_F(Muelles, EditorRowsAndNoSynthesisVariables) {
  TExtremos X(Vector(0, 0), Vector(1, 0));
  const TDiadaElementoMontada K = X.Elemento(codigoDiadaMuelleMovil, 1);
  const TDiadaElementoMontada C = X.Elemento(codigoDiadaAmortiguadorMovil, 1);
  const struct {
    TEntidadDinamica* E;
    int Fila, Tipo;
    const char* Nombre;
    const char* Texto;  // typed, then shown back
  } Casos[] = {{K.Elemento, 1, 1, "Long. Reposo", "2.5"},
               {K.Elemento, 2, 0, "Constante", "-3"},
               {C.Elemento, 1, 0, "Constante", "0.75"}};
  EXPECT_EQ(K.Elemento->GetNumeroPropiedades(), 2);
  EXPECT_EQ(C.Elemento->GetNumeroPropiedades(), 1);
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nombre);
    EXPECT_EQ(Caso.E->GetTipoPropiedad(Caso.Fila), Caso.Tipo);
    EXPECT_EQ(Caso.E->GetNombrePropiedad(Caso.Fila, 0), Caso.Nombre);
    Caso.E->SetValorPropiedad(Caso.Fila, 0, Caso.Texto);
    EXPECT_EQ(Caso.E->GetValorPropiedad(Caso.Fila, 0), Caso.Texto);
    EXPECT_EQ(Caso.E->GetNumeroVariables(), 0);
  }
  EXPECT_EQ(static_cast<TMuelle*>(K.Elemento)->LongitudReposo, 2.5);
  EXPECT_EQ(K.Elemento->Constante, -3);
  EXPECT_EQ(C.Elemento->Constante, 0.75);
}

TEST_F(Muelles, AnEndOfABlockedGroupTakesTheElementOutOfTheForceStep) {
  // The fixed four-bar dyad on B with pivot (14, 2) and links of 5 cannot
  // close while |B - pivot| > 10 (crank 155..275 degrees): its C then has no
  // valid position, and a spring from A to C must not load A with what C
  // held before. The four-bar's torque is then the one without the spring.
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  M.SetNumeroPosiciones(1);
  TMontaje::Motor(0, Rad(60), 10, 0);
  M.ResolverPosicion(0);
  TDiadaMontada D = M.CrearDiadaFija(*F.B);
  D.Pivote->SetPosicion(0, Vector(14, 2));
  D.Eslabon0->SetLongitud(5);
  D.Eslabon1->SetLongitud(5);
  M.ResolverPosicion(0);
  const TDiadaElementoMontada K = M.CrearDiadaElemento(codigoDiadaMuelleMovil, *F.A, D.C);
  static_cast<TMuelle*>(K.Elemento)->LongitudReposo = 1;
  M.SetNumeroPosiciones(1);
  for (const int Grados : {60, 200}) {
    SCOPED_TRACE(Grados);
    const bool Montada = Grados == 60;
    K.Elemento->Constante = 0;
    TMontaje::Motor(0, Rad(Grados), 10, 0);
    M.ResolverPosicion(0);
    const Real SinMuelle = EntidadMotora().GetParEquilibrante(0);
    K.Elemento->Constante = 1;
    M.ResolverPosicion(0);
    ASSERT_EQ(D.Diada->GetBloqueada(0), !Montada);
    EXPECT_EQ(K.Elemento->GetPosicionValida(0), Montada);
    EXPECT_EQ(PosicionTrazable(*K.Elemento, 0), Montada);
    EXPECT_EQ(Iguales(EntidadMotora().GetParEquilibrante(0), SinMuelle), !Montada);
  }
}

// The registry, the code table, the tree factories and group builders, the
// whole-tree passes, the searches by name and the deletion of subtrees.
//
// Expected numbers come from circle intersection, numerical differentiation
// of the loop equations and a whole-mechanism statics solve (virtual work for
// the torques, -F . v / w), worked out independently of the code.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "EntidadesPrueba.h"
#include "MecanismosPrueba.h"
#include "UnArbol.h"
#include "UnTListaEntidades.h"
#include "UnTPuntoAsociado.h"
#include "UnTPuntoFijo.h"

namespace {

std::vector<std::string> Nombres(const std::vector<TEntidad*>& Entidades) {
  std::vector<std::string> r;
  for (const TEntidad* E : Entidades) r.push_back(E ? E->GetNombreCompleto() : "(nada)");
  return r;
}

std::vector<std::string> Componentes(const TContenedorEntidades& C, int Desde) {
  std::vector<TEntidad*> E;
  for (int i = Desde; i < C.GetNumeroComponentes(); ++i) E.push_back(C.GetComponente(i));
  return Nombres(E);
}

std::vector<std::string> Motorizables() {
  std::vector<TEntidad*> E;
  const TListaMotorizables& L = EntidadMotora().GetMotorizables();
  for (int i = 0; i < L.GetNumero(); ++i) E.push_back(L.GetEslabon(i));
  return Nombres(E);
}

int NumeroHijosConCodigo(const TNodoArbol* N, int Codigo) {
  int n = 0;
  for (const TNodoArbol* H = N->GetPrimerHijo(); H; H = H->GetSiguienteHermano())
    n += H->GetCodigo() == Codigo;
  return n;
}

// Every registry list is empty but the links, which hold the frame link only.
void EsperarSoloMarco(const TContenedorEntidades& Contenedor) {
  const TListaEntidades& L = ListaEntidades();
  for (const TListaEntidad* Lista :
       {&L.Puntos(), &L.Excentricidades(), &L.Apoyos(), &L.Barras(), &L.Deslizaderas(),
        &L.Muelles(), &L.Amortiguadores(), &L.Grupos(), &L.PuntosAsociados(), &L.PuntosFijos(),
        &L.Rectas()})
    EXPECT_TRUE(Lista->empty());
  ASSERT_EQ(L.Eslabones().size(), 1u);
  EXPECT_EQ(L.Eslabones()[0], Contenedor.GetComponente(0));
  EXPECT_EQ(Contenedor.GetNumeroComponentes(), 1);
}

// Records what the panels hear.
class TObservadorRegistro : public TObservadorEntidades {
 public:
  std::vector<std::string> Registrados, Desregistrados;
  std::vector<unsigned> Paneles;
  void RegistrarEntidad(TEntidad* E, TRegistroPaneles R) override {
    Registrados.push_back(E->GetNombreCompleto());
    Paneles.push_back(R.Paneles);
  }
  void DesregistrarEntidad(TEntidad* E, TRegistroPaneles) override {
    Desregistrados.push_back(E->GetNombreCompleto());
  }
};

class Factorias : public PruebaModelo {};

}  // namespace

TEST_F(Factorias, RegistryListsAndIndices) {
  TMontaje M;
  TListaEntidades& L = ListaEntidades();
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  // The frame link is link 0; the crank the first bar after it.
  ASSERT_EQ(L.GetNumeroEslabones(), 4);
  EXPECT_EQ(L.GetEslabon(0), M.Contenedor.GetComponente(0));
  EXPECT_EQ(L.GetEslabon(0)->GetNombreCompleto(), "Barra 1");
  EXPECT_FALSE(static_cast<TBarra*>(L.GetEslabon(0))->Dibujable);
  EXPECT_EQ(F.Manivela->GetIndice(), 1);
  EXPECT_EQ(L.GetNumeroBarras(), 3);
  EXPECT_EQ(L.GetBarra(0), F.Manivela);
  EXPECT_EQ(L.GetNumeroApoyos(), 2);
  EXPECT_EQ(L.GetNumeroPuntos(), 2);
  EXPECT_THROW(L.GetBarra(3), std::out_of_range);
  EXPECT_THROW(L.GetPunto(-1), std::out_of_range);
  EXPECT_THROW(L.GetRecta(0), std::out_of_range);

  // Out of both link lists at once; a second removal does nothing. The
  // change count tells a removal and a registration from nothing.
  const std::uint64_t Cambios = L.GetCambios();
  L.Eliminar(F.Acoplador);
  EXPECT_EQ(L.GetNumeroEslabones(), 3);
  EXPECT_EQ(L.GetNumeroBarras(), 2);
  EXPECT_EQ(F.Acoplador->GetIndice(), -1);
  EXPECT_EQ(F.Balancin->GetIndice(), 2);
  EXPECT_EQ(L.GetCambios(), Cambios + 1);
  L.Eliminar(F.Acoplador);
  EXPECT_EQ(L.GetNumeroEslabones(), 3);
  EXPECT_EQ(L.GetCambios(), Cambios + 1);
  L.AgregarBarra(F.Acoplador);  // back, last
  EXPECT_EQ(F.Acoplador->GetIndice(), 3);
  EXPECT_EQ(L.GetCambios(), Cambios + 2);

  // A coupler point is in both point lists and named by its index in Puntos.
  TNodoArbol* Extra = M.Arbol.Agregar(nullptr, codigoPuntoAsociado);
  auto* P = M.Contenedor.Crear<TPuntoAsociado>(0, Extra);
  Extra->SetDatos(P);
  L.AgregarPuntoAsociado(P);
  EXPECT_EQ(P->GetIndice(), 2);
  EXPECT_EQ(L.GetPuntoAsociado(0), P);
  L.Eliminar(P);
  EXPECT_EQ(L.GetNumeroPuntosAsociados(), 0);
  EXPECT_EQ(L.GetNumeroPuntos(), 2);
}

TEST_F(Factorias, CodeTable) {
  struct TCaso {
    int Codigo;
    const char* Nombre;
    int Tipo;
  };
  for (const TCaso& C : {TCaso{3, "Barra", 0}, TCaso{14, "Punto Extremo Excentricidad", 9},
                         TCaso{19, "Mecanismo 4 Barras", 13}, TCaso{26, "Diada Biela Manivela Fija 2", 20},
                         TCaso{36, "Diada Muelle Fija", 25}, TCaso{38, "Diada Amortiguador Fija", 26},
                         TCaso{31, "Diada 4 Barras Movil", 27},
                         TCaso{33, "Diada Deslizadera-Inversion 3 Movil", 29},
                         TCaso{37, "Diada Amortiguador Movil", 32}}) {
    EXPECT_EQ(TipoEntidadDeCodigo(C.Codigo), C.Tipo) << C.Codigo;
    EXPECT_EQ(CodigoDeTipoEntidad(C.Tipo), C.Codigo) << C.Codigo;
    EXPECT_EQ(NombreTipoEntidad(C.Tipo), C.Nombre) << C.Codigo;
    EXPECT_EQ(TipoEntidadDeNombre(C.Nombre), C.Tipo) << C.Codigo;
  }
  // Every type index 0..32 has one code; references and unused codes have none.
  for (int t = 0; t <= 32; ++t) EXPECT_EQ(TipoEntidadDeCodigo(CodigoDeTipoEntidad(t)), t);
  for (int c : {0, 4, 15, 39, 52, 55, 56}) EXPECT_EQ(TipoEntidadDeCodigo(c), -1) << c;
  EXPECT_EQ(TipoEntidadDeNombre("Mecanismo"), -1);
  EXPECT_EQ(NombreTipoEntidad(33), "");
  // What the panels are told per kind.
  EXPECT_EQ(RegistroPanelesDe(codigoApoyo).Paneles,
            unsigned{pnCapas | pnResultadosInstantaneos | pnSeleccionResultados});
  EXPECT_EQ(RegistroPanelesDe(codigoApoyo).Clase, TClaseRegistro::Punto);
  EXPECT_EQ(RegistroPanelesDe(codigoExcentricidad).Paneles, unsigned{pnCapas | pnSelectorResultados});
  EXPECT_EQ(RegistroPanelesDe(codigoBarra).Clase, TClaseRegistro::Eslabon);
  EXPECT_EQ(RegistroPanelesDe(codigoRecta).Paneles, unsigned{pnCapas});
  EXPECT_EQ(RegistroPanelesDe(codigoReferenciaPunto).Paneles, 0u);
}

TEST_F(Factorias, FourBarSubtreeNamesAndMotor) {
  TMontaje M;
  TObservadorRegistro Observador;
  InstalarObservadorEntidades(&Observador);
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  InstalarObservadorEntidades(nullptr);
  TNodoArbol* R = F.Mecanismo->GetNodo();

  EXPECT_EQ(NodoMecanismo, R);
  EXPECT_TRUE(R->GetExpandido());
  ASSERT_EQ(R->GetNumeroHijos(), 4);
  const int Codigos[] = {12, 13, 13, 12};
  for (int i = 0; i < 4; ++i) {
    TNodoArbol* H = R->GetHijo(i);
    EXPECT_EQ(H->GetCodigo(), Codigos[i]);
    EXPECT_EQ(H->GetNumeroHijos(), i < 3 ? 1 : 0);
    if (i < 3) {
      EXPECT_EQ(H->GetPrimerHijo()->GetCodigo(), codigoBarra);
    }
  }
  for (TNodoArbol* N = M.Arbol.GetPrimero(); N; N = N->GetSiguiente()) {
    // The image index is the kind code of the entity the node carries.
    EXPECT_EQ(N->GetIndiceImagen(), CodigoDeTipoEntidad(N->GetDatos()->GetTipoEntidad()));
    EXPECT_EQ(N->GetIndiceSeleccionado(), N->GetCodigo());
    EXPECT_EQ(N->GetDatos()->GetNodo(), N);
  }
  const std::vector<std::string> Orden{"Mec. 4 Barras", "Apoyo O2", "Barra 2", "Punto A",
                                       "Barra 3",       "Punto B",  "Barra 4", "Apoyo O4"};
  EXPECT_EQ(Componentes(M.Contenedor, 1), Orden);
  // Elements as they are created, the mechanism when its subtree is done
  // (names as they stand at that moment: the first support has no bar yet).
  EXPECT_EQ(Observador.Registrados,
            (std::vector<std::string>{"Apoyo O0", "Barra 2", "Punto A", "Barra 3", "Punto B",
                                      "Barra 4", "Apoyo O4", "Mec. 4 Barras"}));
  EXPECT_EQ(Observador.Paneles.back(), unsigned{pnCapas});

  EXPECT_EQ(EntidadMotora().GetNodo(), F.Manivela->GetNodo());
  EXPECT_TRUE(EntidadMotora().EsRotativo());
  EXPECT_EQ(Motorizables(), (std::vector<std::string>{"Barra 2", "Barra 4"}));
  EXPECT_EQ(EntidadMotora().GetMotorizables().GetSeleccion(), 0);
  EXPECT_TRUE(F.Balancin->Invertida);
  EXPECT_EQ(F.Manivela->PuntoCdg, F.O2);
  EXPECT_EQ(F.Acoplador->PuntoCdg, F.A);
  EXPECT_EQ(F.Balancin->PuntoCdg, F.O4);
}

TEST_F(Factorias, OnePositionThroughTheWholeTree) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  M.SetNumeroPosiciones(1);
  TMontaje::Motor(0, Rad(60), 10, 0);
  ResolverPosicion(0, M.Arbol, true, true);
  EsperarAngulo(F.Acoplador->GetAngulo(0), 20.062875557);
  EsperarAngulo(F.Balancin->GetAngulo(0), 89.138043129);
  EXPECT_NEAR(static_cast<double>(F.Acoplador->GetVelocidadAngular(0)), -2.234121254, 1e-9);
  EXPECT_NEAR(static_cast<double>(F.Balancin->GetVelocidadAngular(0)), 4.123634060, 1e-9);
  EsperarVector(F.B->GetPosicion(0), Vector(8.075217090, 4.999434207), 1e-9L);

  TMontaje::Motor(0, 0, 10, 0);
  ResolverPosicion(0, M.Arbol, true, true);
  EsperarAngulo(F.Acoplador->GetAngulo(0), 45.572995999);
  EsperarAngulo(F.Balancin->GetAngulo(0), 91.145991998);
  EXPECT_NEAR(static_cast<double>(F.Acoplador->GetVelocidadAngular(0)), -6, 1e-9);
  EXPECT_NEAR(static_cast<double>(F.Balancin->GetVelocidadAngular(0)), -6, 1e-9);

  // Without forces no torque survives, not even one left from an earlier
  // solve of the same position.
  F.B->FuerzaExterna = Vector(0, -10);
  TMontaje::Motor(0, Rad(60), 10, 0);
  ResolverPosicion(0, M.Arbol, true, true);
  ASSERT_NE(EntidadMotora().GetParEquilibrante(0), 0);
  ResolverPosicion(0, M.Arbol, false, false);
  EXPECT_EQ(EntidadMotora().GetParEquilibrante(0), 0);
  EsperarVector(F.B->GetPosicion(0), Vector(8.075217090, 4.999434207), 1e-9L);
  for (const TBarra* L : {F.Acoplador, F.Balancin}) {
    EXPECT_EQ(L->GetVelocidadAngular(0), 0) << L->GetNombreCompleto();
    EXPECT_EQ(L->GetAceleracionAngular(0), 0) << L->GetNombreCompleto();
  }
  EXPECT_FALSE(F.Mecanismo->GetDinamicaValida(0));

  // Without a motor nothing is solved.
  EntidadMotora().SetNodo(nullptr);
  ResolverPosicion(0, M.Arbol, true, true);
  EXPECT_FALSE(F.Acoplador->GetResuelta(0));
}

TEST_F(Factorias, FixedDyadOnTheSolvedJoint) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  M.SetNumeroPosiciones(1);
  TMontaje::Motor(0, Rad(60), 10, 0);
  M.ResolverPosicion(0);
  const TDiadaMontada D = M.CrearDiadaFija(*F.B);
  TNodoArbol* R = D.Diada->GetNodo();

  // Default geometry: the pivot 8 to the right of B, links of 6.
  EsperarVector(D.Pivote->GetPosicion(0), Vector(16.075217090, 4.999434207), 1e-9L);
  EXPECT_EQ(D.Eslabon0->GetLongitud(), 6);
  EXPECT_EQ(D.Eslabon1->GetLongitud(), 6);
  // One back-reference under B, the dyad's attachment A; the inner reference holds B.
  EXPECT_EQ(NumeroHijosConCodigo(F.B->GetNodo(), 39), 1);
  TNodoArbol* Atras = F.B->GetNodo()->GetUltimoHijo();
  EXPECT_EQ(Atras->GetCodigo(), 39);
  EXPECT_EQ(Atras->GetDatos(), D.Diada);
  EXPECT_EQ(D.Diada->NodoEnlaceA, Atras);
  EXPECT_EQ(D.Diada->NodoEnlaceB, nullptr);
  EXPECT_TRUE(F.B->GetNodo()->GetExpandido());
  EXPECT_EQ(R->GetPrimerHijo()->GetCodigo(), codigoReferenciaPunto);
  EXPECT_EQ(R->GetPrimerHijo()->GetDatos(), F.B);
  EXPECT_EQ(ListaEntidades().Grupos(), (TListaEntidad{D.Diada}));
  EXPECT_EQ(Componentes(M.Contenedor, 9),
            (std::vector<std::string>{"Dda. 4 Barras Fija 1", "Barra 5", "Punto C", "Barra 6",
                                      "Apoyo O6"}));

  D.C->FuerzaExterna = Vector(0, -10);
  M.ResolverPosicion(0);
  EsperarVector(D.C->GetPosicion(0), Vector(12.075217090, 9.471570162), 1e-9L);
  EsperarAngulo(D.Eslabon0->GetAngulo(0), 48.189685104);
  EsperarAngulo(D.Eslabon1->GetAngulo(0), 131.810314896);
  EXPECT_NEAR(static_cast<double>(EntidadMotora().GetParEquilibrante(0)), -9.064598792, 1e-9);
}

TEST_F(Factorias, MovingDyadHangsOnBothPoints) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  M.SetNumeroPosiciones(1);
  TMontaje::Motor(0, Rad(60), 10, 0);
  M.ResolverPosicion(0);
  const TDiadaMontada D = M.CrearDiadaMovil(*F.A, *F.B);
  TNodoArbol* R = D.Diada->GetNodo();
  EXPECT_EQ(NumeroHijosConCodigo(F.A->GetNodo(), 45), 1);
  EXPECT_EQ(NumeroHijosConCodigo(F.B->GetNodo(), 45), 1);
  EXPECT_EQ(D.Diada->NodoEnlaceA->GetPadre(), F.A->GetNodo());
  EXPECT_EQ(D.Diada->NodoEnlaceB->GetPadre(), F.B->GetNodo());
  EXPECT_EQ(R->GetHijo(0)->GetDatos(), F.A);
  EXPECT_EQ(R->GetHijo(2)->GetCodigo(), codigoReferenciaPunto);
  EXPECT_EQ(R->GetHijo(2)->GetDatos(), F.B);
  // Default links: three quarters of |AB| = 7 each.
  EXPECT_NEAR(static_cast<double>(D.Eslabon0->GetLongitud()), 5.25, 1e-12);
  EXPECT_NEAR(static_cast<double>(D.Eslabon1->GetLongitud()), 5.25, 1e-12);
  M.ResolverPosicion(0);
  EsperarVector(D.C->GetPosicion(0), Vector(3.445208616, 7.474413304), 1e-9L);

  // Missing attachments and codes of the other builders leave the tree alone.
  const int Nodos = M.Arbol.GetNumeroNodos();
  EXPECT_EQ(CrearDiadaArbol(codigoDiada4BarrasMovil, M.Arbol, F.A->GetNodo(), nullptr), nullptr);
  EXPECT_EQ(CrearDiadaArbol(codigoDiadaMuelleMovil, M.Arbol, F.A->GetNodo(), nullptr), nullptr);
  EXPECT_EQ(CrearDiadaArbol(codigoMec4Barras, M.Arbol, F.A->GetNodo(), nullptr), nullptr);
  EXPECT_EQ(CrearMecanismoArbol(M.Arbol, codigoDiada4BarrasFija), nullptr);
  EXPECT_EQ(CrearNodoGrupo(codigoDiadaMuelleFija, M.Arbol), nullptr);
  EXPECT_EQ(CrearNodoGrupoDinamico(codigoDiada4BarrasFija, M.Arbol), nullptr);
  EXPECT_EQ(CrearNodoGrupoDinamico(codigoMec4Barras, M.Arbol), nullptr);
  EXPECT_EQ(M.Arbol.GetNumeroNodos(), Nodos);
  EXPECT_FALSE(M.Arbol.EnActualizacion());
}

TEST_F(Factorias, CycleBlocksOnlyTheDyadWhereItCannotClose) {
  // The pivot at (14, 2): links of 6 always reach B; links of 5 do not while
  // |B - pivot| > 10, which the four-bar's B passes for crank angles 155..275.
  struct TCaso {
    Real Longitud;
    int Bloqueadas;
  };
  for (const TCaso& C : {TCaso{6, 0}, TCaso{5, 25}}) {
    TMontaje M;
    const TCuatroBarrasMontado F = M.CrearCuatroBarras();
    M.SetNumeroPosiciones(1);
    TMontaje::Motor(0, Rad(60), 10, 0);
    M.ResolverPosicion(0);
    const TDiadaMontada D = M.CrearDiadaFija(*F.B);
    M.SetNumeroPosiciones(74);
    D.Pivote->SetPosicion(0, Vector(14, 2));
    D.Eslabon0->SetLongitud(C.Longitud);
    D.Eslabon1->SetLongitud(C.Longitud);
    for (int i = 1; i <= 73; ++i) D.Pivote->SetPosicion(i, D.Pivote->GetPosicion(0));
    std::vector<int> Bloqueadas;
    for (int i = 1; i <= 73; ++i) {
      TMontaje::Motor(i, Rad(5 * (i - 1)), 10, 0);
      M.ResolverPosicion(i);
      EXPECT_TRUE(F.Mecanismo->GetPosicionValida(i)) << i;
      EXPECT_TRUE(F.B->GetPosicionValida(i)) << i;
      EXPECT_FALSE(F.Balancin->GetBloqueada(i)) << i;
      if (D.Diada->GetBloqueada(i)) {
        Bloqueadas.push_back(5 * (i - 1));
        EXPECT_FALSE(D.C->GetPosicionValida(i)) << i;
      } else {
        EXPECT_TRUE(D.C->GetPosicionValida(i)) << i;
      }
    }
    ASSERT_EQ(static_cast<int>(Bloqueadas.size()), C.Bloqueadas);
    if (C.Bloqueadas) {
      EXPECT_EQ(Bloqueadas.front(), 155);
      EXPECT_EQ(Bloqueadas.back(), 275);
    }
  }
}

TEST_F(Factorias, StatusResetCollectionMarksAndEmptyNodes) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  M.SetNumeroPosiciones(2);
  TMontaje::Motor(1, Rad(60), 10, 0);
  M.ResolverPosicion(1);
  ReiniciarEstadosPosicion(1, M.Arbol);
  for (const TEntidad* E : std::initializer_list<const TEntidad*>{F.O2, F.O4})
    EXPECT_TRUE(E->GetResuelta(1));
  for (const TEntidad* E : std::initializer_list<const TEntidad*>{
           F.Mecanismo, F.Manivela, F.A, F.Acoplador, F.B, F.Balancin})
    EXPECT_FALSE(E->GetResuelta(1)) << E->GetNombreCompleto();

  for (TNodoArbol* N = M.Arbol.GetPrimero(); N; N = N->GetSiguiente())
    N->GetDatos()->SetRecolectada(true);
  ReiniciarRecoleccion(M.Arbol);
  for (TNodoArbol* N = M.Arbol.GetPrimero(); N; N = N->GetSiguiente())
    EXPECT_FALSE(N->GetDatos()->GetRecolectada());

  // Two empty nodes one after the other, and one empty subtree root.
  TNodoArbol* Vacio1 = M.Arbol.Agregar(F.A->GetNodo(), codigoReferenciaPunto);
  M.Arbol.Agregar(F.A->GetNodo(), codigoReferenciaPunto);
  TNodoArbol* Raiz = M.Arbol.Agregar(nullptr, codigoReferenciaEslabon);
  M.Arbol.Agregar(Raiz, codigoReferenciaPunto, F.B);
  (void)Vacio1;
  const int Antes = M.Arbol.GetNumeroNodos();
  EliminarNodosVacios(M.Arbol);
  EXPECT_EQ(M.Arbol.GetNumeroNodos(), Antes - 4);
  EXPECT_EQ(F.A->GetNodo()->GetNumeroHijos(), 1);
  EXPECT_EQ(M.Arbol.GetNumeroRaices(), 1);
}

TEST_F(Factorias, SearchByName) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  M.SetNumeroPosiciones(1);
  TMontaje::Motor(0, Rad(60), 10, 0);
  M.ResolverPosicion(0);
  const TDiadaMontada D = M.CrearDiadaFija(*F.B);
  TNodoArbol* N = nullptr;

  // B's own node, never the dyad's reference whose data is B.
  ASSERT_TRUE(BuscarNodoPorNombre(M.Arbol, "Punto B", N));
  EXPECT_EQ(N, F.B->GetNodo());
  ASSERT_TRUE(BuscarNodoPorNombre(M.Arbol, "Apoyo O6", N));
  EXPECT_EQ(N, D.Pivote->GetNodo());
  EXPECT_FALSE(BuscarNodoPorNombre(M.Arbol, "Barra 9", N));
  EXPECT_EQ(N, nullptr);
  EXPECT_FALSE(BuscarNodoPorNombre(M.Arbol, "Punto B", N, 2));

  // Two fixed points named alike: under A (index 0 of the points) and under
  // the dyad (index 0 of the groups), both "Punto Fijo F1".
  TNodoArbol* F1 = CrearPuntoFijo(F.A->GetNodo());
  TNodoArbol* F2 = CrearPuntoFijo(D.Diada->GetNodo());
  ASSERT_EQ(F1->GetDatos()->GetNombreCompleto(), "Punto Fijo F1");
  ASSERT_EQ(F2->GetDatos()->GetNombreCompleto(), "Punto Fijo F1");
  ASSERT_TRUE(BuscarNodoPorNombre(M.Arbol, "Punto Fijo F1", N));
  EXPECT_EQ(N, F1);
  ASSERT_TRUE(BuscarNodoPorNombre(M.Arbol, "Punto Fijo F1", N, 2));
  EXPECT_EQ(N, F2);
  EXPECT_FALSE(BuscarNodoPorNombre(M.Arbol, "Punto Fijo F1", N, 3));
}

TEST_F(Factorias, CompatibleSearchFollowsTheOldNumbering) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  const TDiadaMontada D = M.CrearDiadaFija(*F.B);
  ASSERT_EQ(ContadoresNombres().Puntos, 3);
  ReiniciarBusquedaCompatible();
  TNodoArbol* N = nullptr;
  // Point counter 3, one miss: the letters of index 2.
  ASSERT_TRUE(BuscarNodoPorNombreCompatible(M.Arbol, "Punto Z", N));
  EXPECT_EQ(N, D.C->GetNodo());
  // A second miss lines up with the previous point.
  ASSERT_TRUE(BuscarNodoPorNombreCompatible(M.Arbol, "Punto Y", N));
  EXPECT_EQ(N, F.B->GetNodo());
  // A name found directly counts no miss.
  ASSERT_TRUE(BuscarNodoPorNombreCompatible(M.Arbol, "Punto A", N));
  EXPECT_EQ(N, F.A->GetNodo());
  ASSERT_TRUE(BuscarNodoPorNombreCompatible(M.Arbol, "Punto Q", N));
  EXPECT_EQ(N, F.A->GetNodo());
  EXPECT_FALSE(BuscarNodoPorNombreCompatible(M.Arbol, "Barra 9", N));
  EXPECT_EQ(N, nullptr);

  // Fixed points: "F" + (counter - misses + 1). Two fixed points under the
  // crank (link index 1) are both "Punto Fijo F2"; with the counter at 2 the
  // first miss asks for "F2".
  TNodoArbol* PF = CrearPuntoFijo(F.Manivela->GetNodo());
  CrearPuntoFijo(F.Manivela->GetNodo());
  ASSERT_EQ(PF->GetDatos()->GetNombreCompleto(), "Punto Fijo F2");
  ASSERT_EQ(ContadoresNombres().PuntosFijos, 2);
  ReiniciarBusquedaCompatible();
  ASSERT_TRUE(BuscarNodoPorNombreCompatible(M.Arbol, "Punto Fijo F7", N));
  EXPECT_EQ(N, PF);
  // The second miss asks for "F1" (absent), then falls to the end-point retry:
  // point counter 3, first end-point miss, "Punto C".
  ASSERT_TRUE(BuscarNodoPorNombreCompatible(M.Arbol, "Punto Fijo F8", N));
  EXPECT_EQ(N, D.C->GetNodo());
}

TEST_F(Factorias, DeletingTheMechanismTakesItsDyadsAlong) {
  for (const bool Movil : {false, true}) {
    TMontaje M;
    TObservadorRegistro Observador;
    const TCuatroBarrasMontado F = M.CrearCuatroBarras();
    if (Movil)
      M.CrearDiadaMovil(*F.A, *F.B);
    else
      M.CrearDiadaFija(*F.B);
    const int Entidades = M.Contenedor.GetNumeroComponentes() - 1;
    InstalarObservadorEntidades(&Observador);
    M.Arbol.Eliminar(F.Mecanismo->GetNodo());
    InstalarObservadorEntidades(nullptr);

    EXPECT_EQ(M.Arbol.GetNumeroNodos(), 0);
    EXPECT_EQ(NodoMecanismo, nullptr);
    EsperarSoloMarco(M.Contenedor);
    // Every entity was unregistered from the panels once (the dyads through their own nodes).
    EXPECT_EQ(static_cast<int>(Observador.Desregistrados.size()), Entidades) << Movil;
    EXPECT_FALSE(EntidadMotora().TieneMotor());
    EXPECT_EQ(EntidadMotora().GetMotorizables().GetNumero(), 0);
    EXPECT_EQ(EntidadMotora().GetMotorizables().GetSeleccion(), -1);
  }
}

TEST_F(Factorias, ClosingKeepsOnlyTheFrameLink) {
  TMontaje M;
  TBarra* Marco = static_cast<TBarra*>(M.Contenedor.GetComponente(0));
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  M.CrearDiadaMovil(*F.A, *F.B);
  CerrarMecanismoArbol(M.Arbol);
  EsperarSoloMarco(M.Contenedor);
  EXPECT_EQ(CrearEslabonFijo(M.Contenedor), Marco);
  EXPECT_EQ(ContadoresNombres().Eslabones, 1);
  EXPECT_EQ(ContadoresNombres().Puntos, 0);
  // A new mechanism numbers from the start again.
  const TCuatroBarrasMontado G = M.CrearCuatroBarras();
  EXPECT_EQ(G.Manivela->GetNombreCompleto(), "Barra 2");
  EXPECT_EQ(G.B->GetNombreCompleto(), "Punto B");
  EXPECT_EQ(EntidadMotora().GetNodo(), G.Manivela->GetNodo());
}

TEST_F(Factorias, DeletingADyadOnTheCouplersCentreOfGravity) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  const TDiadaMontada D = M.CrearDiadaMovil(*F.A, *F.B);
  F.Acoplador->PuntoCdg = D.C;
  // As the editor deletes a dyad: its node, then the centres of gravity and the empty nodes.
  M.Arbol.Eliminar(D.Diada->GetNodo());
  ActualizarCdgEslabones(M.Arbol);
  EliminarNodosVacios(M.Arbol);

  EXPECT_EQ(NumeroHijosConCodigo(F.A->GetNodo(), 45), 0);
  EXPECT_EQ(NumeroHijosConCodigo(F.B->GetNodo(), 45), 0);
  EXPECT_EQ(F.B->GetNodo()->GetNumeroHijos(), 1);
  EXPECT_EQ(F.Acoplador->PuntoCdg, F.A);
  EXPECT_TRUE(ListaEntidades().Grupos().empty());
  EXPECT_EQ(M.Contenedor.GetNumeroComponentes(), 9);
  M.SetNumeroPosiciones(1);
  TMontaje::Motor(0, Rad(60), 10, 0);
  M.ResolverPosicion(0);
  EsperarVector(F.B->GetPosicion(0), Vector(8.075217090, 4.999434207), 1e-9L);
  EXPECT_TRUE(F.Mecanismo->GetDinamicaValida(0));
}

TEST_F(Factorias, NewEntitiesTakeTheCurrentNumberOfPositions) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  EXPECT_EQ(F.B->GetNumeroPosiciones(), 1);
  // After a cycle of 73 positions, a dyad added to the mechanism is sized for it.
  DefinicionCiclo().NumeroPosiciones = 74;
  const TDiadaMontada D = M.CrearDiadaFija(*F.B);
  for (const TEntidad* E : std::initializer_list<const TEntidad*>{D.Diada, D.Eslabon0, D.C,
                                                                  D.Eslabon1, D.Pivote})
    EXPECT_EQ(E->GetNumeroPosiciones(), 74) << E->GetNombreCompleto();
  EXPECT_EQ(D.Eslabon0->GetFuerzaEnlaceOrigen().GetNumeroPosiciones(), 74);
  DefinicionCiclo() = TDefinicionCiclo{};
}

TEST_F(Factorias, FreeingTheContainerUnregistersWhatIsLeftFromThePanels) {
  // A container freed while its tree still holds a mechanism: an observer
  // that outlives it must hear every entity go, the frame link (no node) too.
  TObservadorRegistro Observador;
  InstalarObservadorEntidades(&Observador);
  {
    TArbolMecanismo Arbol;
    auto Contenedor = std::make_unique<TContenedorEntidades>();
    Contenedor->AsociarArbol(Arbol);
    ReiniciarContadores();
    EntidadMotora() = TEntidadMotora{};
    TBarra* Marco = CrearEslabonFijo(*Contenedor);
    const std::string NombreMarco = Marco->GetNombreCompleto();
    CrearMecanismoArbol(Arbol, codigoMec4Barras);
    std::vector<std::string> Vivas;
    for (int i = 0; i < Contenedor->GetNumeroComponentes(); ++i)
      Vivas.push_back(Contenedor->GetComponente(i)->GetNombreCompleto());
    ASSERT_EQ(Vivas.size(), 9u);
    Contenedor.reset();
    EXPECT_EQ(Observador.Desregistrados, Vivas);
    EXPECT_EQ(Observador.Desregistrados.front(), NombreMarco);
    EXPECT_EQ(Arbol.GetNumeroNodos(), 8);
    EntidadMotora() = TEntidadMotora{};
  }
  InstalarObservadorEntidades(nullptr);
}

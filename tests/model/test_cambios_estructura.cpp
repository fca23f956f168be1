// Solving right after the structure changes: a dyad moved to another point
// and a dyad whose attachment is deleted solve, at the very next position,
// from the tree as it is now. The solve reaches its parts through the tree
// at every position; these tests hold whatever it keeps of them to that.
//
// Expected positions are circle intersections worked out apart from the
// program (upper branch: the joint on the left of the line from the moving
// point to the pivot): at 60 degrees A = (1.5, 2.598076), B on |AB| = 7,
// |O4 B| = 5 with O4 = (8, 0): B = (8.075217, 4.999434); at 100 degrees
// A = (-0.520945, 2.954423), B = (6.261032, 4.687856).
#include <gtest/gtest.h>

#include "EntidadesPrueba.h"
#include "MecanismosPrueba.h"
#include "UnArbol.h"
#include "UnTListaEntidades.h"

namespace {

class CambiosEstructura : public PruebaModelo {};

// Moves attachment A of a fixed dyad to the point of node Nuevo as an
// editor does: the back-reference goes under the new point and the dyad's
// reference node takes its entity; the old back-reference is cleared before
// it is deleted, so that deleting it does not take the dyad along.
void MoverEnlaceA(TArbolMecanismo& Arbol, TDiada& Diada, TNodoArbol* Nuevo) {
  TNodoArbol* Viejo = Diada.NodoEnlaceA;
  EnlazarDiada(Arbol, Nuevo, Diada.GetNodo(), true, Viejo->GetCodigo(),
               Diada.GetNodo()->GetPrimerHijo());
  Viejo->SetDatos(nullptr);
  Arbol.Eliminar(Viejo);
  Diada.InicializarEstructura();
}

// The back-references under a node that still hold a dyad.
int BackReferencias(const TNodoArbol* N) {
  int n = 0;
  for (const TNodoArbol* H = N->GetPrimerHijo(); H; H = H->GetSiguienteHermano())
    n += EsReferenciaDiada(H->GetCodigo()) && H->GetDatos();
  return n;
}

int NodosSinDatos(const TNodoArbol* N) {
  int n = 0;
  for (const TNodoArbol* H = N->GetPrimerHijo(); H; H = H->GetSiguienteHermano())
    n += !H->GetDatos();
  return n;
}

}  // namespace

TEST_F(CambiosEstructura, DyadMovedToAnotherPointSolvesFromItAtOnce) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  const TDiadaMontada D = M.CrearDiadaFija(*F.B);
  M.SetNumeroPosiciones(2);
  D.Pivote->SetPosicion(0, Vector(14, 2));
  D.Eslabon0->SetLongitud(6);
  D.Eslabon1->SetLongitud(6);
  TMontaje::Motor(0, Rad(60), 10, 0);
  TMontaje::Motor(1, Rad(100), 10, 0);
  M.ResolverPosicion(0);
  // On B with the pivot (14, 2), links 6 and 6: C = (13.294835, 7.958418).
  EsperarVector(D.C->GetPosicion(0), Vector(13.294835462, 7.958417825), 1e-9L);

  // On A, with the pivot moved to (6, 6): C = (0.556439, 8.523419) at 60
  // degrees, (0.707865, 8.827244) at 100.
  MoverEnlaceA(M.Arbol, *D.Diada, F.A->GetNodo());
  D.Pivote->SetPosicion(0, Vector(6, 6));
  EXPECT_EQ(BackReferencias(F.A->GetNodo()), 1);
  EXPECT_EQ(BackReferencias(F.B->GetNodo()), 0);
  EXPECT_EQ(D.Diada->GetEntidadEnlaceA(), F.A);
  M.ResolverPosicion(0);
  M.ResolverPosicion(1);
  EsperarVector(D.C->GetPosicion(0), Vector(0.556439212, 8.523419496), 1e-9L);
  EsperarVector(D.C->GetPosicion(1), Vector(0.707865277, 8.827244255), 1e-9L);
  // Its link from the new point starts there.
  EsperarVector(D.Eslabon0->GetPuntoOrigen()->GetPosicion(1), F.A->GetPosicion(1), 1e-15L);
  EXPECT_FALSE(D.Diada->GetBloqueada(1));

  // Back on B: the first geometry again at the next position.
  MoverEnlaceA(M.Arbol, *D.Diada, F.B->GetNodo());
  D.Pivote->SetPosicion(0, Vector(14, 2));
  M.ResolverPosicion(1);
  // At 100 degrees on B: C = (11.568917, 7.485420).
  EsperarVector(D.C->GetPosicion(1), Vector(11.568916580, 7.485420076), 1e-9L);
}

TEST_F(CambiosEstructura, DeletedAttachmentTakesItsDyadAndTheRestSolves) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  const TDiadaMontada Fija = M.CrearDiadaFija(*F.B);
  Fija.Pivote->SetPosicion(0, Vector(14, 2));
  Fija.Eslabon0->SetLongitud(6);
  Fija.Eslabon1->SetLongitud(6);
  // A moving dyad between A and the fixed dyad's joint C, links 7 and 7
  // (|AC| is about 12.9 at both angles).
  const TDiadaMontada Movil = M.CrearDiadaMovil(*F.A, *Fija.C);
  Movil.Eslabon0->SetLongitud(7);
  Movil.Eslabon1->SetLongitud(7);
  Movil.C->FuerzaExterna = Vector(0, -10);
  M.SetNumeroPosiciones(2);
  TMontaje::Motor(0, Rad(60), 10, 0);
  TMontaje::Motor(1, Rad(100), 10, 0);
  M.ResolverPosicion(0);
  ASSERT_FALSE(Movil.Diada->GetBloqueada(0));
  ASSERT_EQ(BackReferencias(F.A->GetNodo()), 1);

  // The fixed dyad goes, its joint with it, and so the moving dyad hung on
  // that joint. Their back-references under A and B stay, emptied, until
  // the empty nodes are swept.
  const int Componentes = M.Contenedor.GetNumeroComponentes();
  M.Arbol.Eliminar(Fija.Diada->GetNodo());
  // Five entities of the fixed dyad, four of the moving one.
  EXPECT_EQ(M.Contenedor.GetNumeroComponentes(), Componentes - 9);
  EXPECT_TRUE(ListaEntidades().Grupos().empty());
  EXPECT_EQ(BackReferencias(F.A->GetNodo()), 0);
  EXPECT_EQ(BackReferencias(F.B->GetNodo()), 0);
  EXPECT_EQ(NodosSinDatos(F.A->GetNodo()), 1);
  EXPECT_EQ(NodosSinDatos(F.B->GetNodo()), 1);

  // The four-bar alone at the next position, over the emptied
  // back-references and after they are swept; no step reaches a freed group.
  // Without loads the crank needs no torque.
  for (int Barrido = 0; Barrido < 2; ++Barrido) {
    if (Barrido == 1) EliminarNodosVacios(M.Arbol);
    M.ResolverPosicion(1);
    EsperarVector(F.B->GetPosicion(1), Vector(6.261032442, 4.687855782), 1e-9L);
    EXPECT_TRUE(F.Mecanismo->GetDinamicaValida(1));
    EXPECT_NEAR(static_cast<double>(EntidadMotora().GetParEquilibrante(1)), 0, 1e-12);
  }
  EXPECT_EQ(NodosSinDatos(F.A->GetNodo()), 0);
  EXPECT_EQ(NodosSinDatos(F.B->GetNodo()), 0);

  // A new dyad on B solves at once.
  const TDiadaMontada Nueva = M.CrearDiadaFija(*F.B);
  Nueva.Pivote->SetPosicion(0, Vector(14, 2));
  Nueva.Eslabon0->SetLongitud(6);
  Nueva.Eslabon1->SetLongitud(6);
  M.SetNumeroPosiciones(2);
  M.ResolverPosicion(1);
  EsperarVector(Nueva.C->GetPosicion(1), Vector(11.568916580, 7.485420076), 1e-9L);
}

// The coupler's instant centre is where the lines O2-A and O4-B meet
// (Kennedy). At 90 degrees, A = (0, r) on the Y axis, so it is (0, t By)
// with O4 + t (B - O4) on that axis; its local form is the distance from A
// and the angle from the coupler. Crank 3: B = (6.753277879, 4.842074344),
// centre (0, 31.070752736), local (28.070752736, 1.304506888). Crank 2.5:
// B = (6.610311057, 4.802995382), centre (0, 27.649326311), local
// (25.149326311, 1.235552598). A length changed between two solves of the
// same position is read at once, whether or not the first was read.
TEST_F(CambiosEstructura, InstantCentreFollowsALengthChangedAtTheSamePosition) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  M.SetNumeroPosiciones(1);
  TMontaje::Motor(0, Pi / 2, 10, 0);
  const TVector Centro3{0, 31.070752736}, Local3{28.070752736, 1.304506888};
  const TVector Centro25{0, 27.649326311}, Local25{25.149326311, 1.235552598};
  for (const bool LeidoAntes : {false, true}) {
    F.Manivela->SetLongitud(3);
    M.ResolverPosicion(0);
    if (LeidoAntes) {
      EsperarVector(F.Acoplador->GetCIR(0), Centro3, 1e-8L);
      EsperarVector(F.Acoplador->GetCIRLocal(0), Local3, 1e-8L);
    }
    F.Manivela->SetLongitud(2.5L);
    M.ResolverPosicion(0);
    EsperarVector(F.B->GetPosicion(0), Vector(6.610311057, 4.802995382), 1e-8L);
    EsperarVector(F.Acoplador->GetCIR(0), Centro25, 1e-8L);
    EsperarVector(F.Acoplador->GetCIRLocal(0), Local25, 1e-8L);
  }
}

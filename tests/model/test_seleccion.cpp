// Which tree nodes may take the selection, and the display states that
// follow a change of selection, on trees built by the program's factories.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntidadesPrueba.h"
#include "MecanismosPrueba.h"
#include "UnModoManipulacion.h"
#include "UnSeleccion.h"

namespace {

class Seleccion : public PruebaModelo {};

// The slider-crank solved at one position with the crank at Angulo (radians).
void Resolver(TMontaje& M, Real Angulo) {
  M.SetNumeroPosiciones(1);
  TMontaje::Motor(0, Angulo, 0, 0);
  M.ResolverPosicion(0);
}

}  // namespace

TEST_F(Seleccion, ReferenceNodesAndEccentricitiesAreRefused) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  TNodoArbol* Raiz = F.Mecanismo->GetNodo();
  std::vector<int> Codigos = {codigoReferenciaEslabon, codigoReferenciaPunto, codigoExcentricidad};
  for (int c = PrimeraReferenciaDiada; c <= UltimaReferenciaDiada; ++c) Codigos.push_back(c);
  ASSERT_EQ(Codigos.size(), 17u);
  for (int Codigo : Codigos) {
    // A node that carries another node's entity, as every reference does.
    TNodoArbol* N = M.Arbol.Agregar(Raiz, Codigo, F.A);
    for (std::uint8_t Modo : {ManipulacionNinguna, ManipulacionLongitud, ManipulacionZoom})
      EXPECT_FALSE(NodoSeleccionable(N, Modo)) << "code " << Codigo << ", mode " << int(Modo);
  }
}

TEST_F(Seleccion, EveryOtherKindIsAcceptedOutsideTheAddingMode) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  const TDiadaMontada D = M.CrearDiadaFija(*F.B);
  const struct {
    const char* Nombre;
    const TNodoArbol* Nodo;
  } Casos[] = {
      {"four-bar root (19)", F.Mecanismo->GetNodo()},
      {"support (12)", F.O2->GetNodo()},
      {"bar (3)", F.Manivela->GetNodo()},
      {"end point (13)", F.A->GetNodo()},
      {"dyad root (25)", D.Diada->GetNodo()},
      {"dyad joint (13)", D.C->GetNodo()},
      {"nothing", nullptr},
  };
  for (const auto& c : Casos) {
    EXPECT_TRUE(NodoSeleccionable(c.Nodo, ManipulacionNinguna)) << c.Nombre;
    EXPECT_TRUE(NodoSeleccionable(c.Nodo, ManipulacionLongitudPrevia)) << c.Nombre;
    // While an element is added only deselecting is allowed.
    EXPECT_EQ(NodoSeleccionable(c.Nodo, ManipulacionAgregar), c.Nodo == nullptr) << c.Nombre;
  }
}

TEST_F(Seleccion, AnEccentricEndPointOnlyWhereItAssemblesAtPositionZero) {
  struct TCaso {
    const char* Nombre;
    Real Acoplador;  // coupler length
    bool Resuelto;   // position 0 solved at all
    bool Aceptado;
  };
  // Crank 3 at 90 degrees puts A at (0, 3), 3 above the guide y = 0: a
  // coupler of 7 reaches the guide, one of 1 cannot.
  const TCaso Casos[] = {
      {"assembled", 7, true, true},
      {"coupler too short", 1, true, false},
      {"never solved", 7, false, false},
  };
  for (const TCaso& c : Casos) {
    TMontaje M;
    const TBielaManivelaMontado F = M.CrearBielaManivela(true);
    F.Acoplador->SetLongitud(c.Acoplador);
    if (c.Resuelto) Resolver(M, Pi / 2);
    const TNodoArbol* N = F.B1->GetNodo();
    ASSERT_EQ(N->GetCodigo(), codigoPuntoExtremoExcentricidad);
    ASSERT_EQ(F.B1->GetPosicionValida(0) && !F.B1->GetBloqueada(0), c.Aceptado) << c.Nombre;
    EXPECT_EQ(NodoSeleccionable(N, ManipulacionNinguna), c.Aceptado) << c.Nombre;
  }
}

TEST_F(Seleccion, AValidEndPointThatIsBlockedIsRefused) {
  TMontaje M;
  const TBielaManivelaMontado F = M.CrearBielaManivela(true);
  Resolver(M, Pi / 2);
  ASSERT_TRUE(NodoSeleccionable(F.B1->GetNodo(), ManipulacionNinguna));
  F.B1->SetBloqueada(0, true);
  EXPECT_FALSE(NodoSeleccionable(F.B1->GetNodo(), ManipulacionNinguna));
}

TEST_F(Seleccion, TheStatesFollowTheSelection) {
  TMontaje M;
  const TCuatroBarrasMontado F = M.CrearCuatroBarras();
  F.Manivela->SetEstado(1);  // a candidate mark stays where nothing changes
  CambiarEstadoSeleccion(nullptr, F.A->GetNodo());
  EXPECT_EQ(F.A->GetEstado(), 2);
  CambiarEstadoSeleccion(F.A->GetNodo(), F.B->GetNodo());
  EXPECT_EQ(F.A->GetEstado(), 0);
  EXPECT_EQ(F.B->GetEstado(), 2);
  // The same node again stays selected.
  CambiarEstadoSeleccion(F.B->GetNodo(), F.B->GetNodo());
  EXPECT_EQ(F.B->GetEstado(), 2);
  CambiarEstadoSeleccion(F.B->GetNodo(), nullptr);
  EXPECT_EQ(F.B->GetEstado(), 0);
  EXPECT_EQ(F.Manivela->GetEstado(), 1);
}

// The relative-motion frame over the four-bar at 60 degrees (omega 10, alpha
// 0), with the reference lists filled by the panels' observer as the
// factories create the entities.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MundoCapas.h"
#include "UnTEslabon.h"

namespace {

// Names each link in list order. A null entry reads as "Fijo", which is how the frame choice shows
// at the head of the link list.
std::vector<std::string> Nombres(const std::vector<TEslabon*>& L) {
  std::vector<std::string> r;
  for (const TEslabon* E : L) r.push_back(E ? E->GetNombreCompleto() : "Fijo");
  return r;
}

// A null point reads as the word given by the caller: "Ninguno" for the point list, "-" for the
// origins.
std::vector<std::string> Nombres(const std::vector<TPunto*>& L, const char* Ninguno = "Ninguno") {
  std::vector<std::string> r;
  for (const TPunto* P : L) r.push_back(P ? P->GetNombreCompleto() : Ninguno);
  return r;
}

// EXPECT_NEAR takes doubles, so the long double coordinates are narrowed first. A tolerance of 0
// turns the check into an exact match.
void EsperarVector(TVector V, long double X, long double Y, long double Tolerancia = 1e-9L) {
  EXPECT_NEAR(static_cast<double>(V.X), static_cast<double>(X), static_cast<double>(Tolerancia));
  EXPECT_NEAR(static_cast<double>(V.Y), static_cast<double>(Y), static_cast<double>(Tolerancia));
}

// Every query answers as without a frame.
void EsperarSinReferencia(const TMovimientoRelativo& R, const TMundoCapas& W) {
  EXPECT_EQ(R.ObtenerReferencia(), nullptr);
  EXPECT_EQ(R.ObtenerOrigen(), nullptr);
  EXPECT_EQ(R.ObtenerAnguloReferencia(0), 0);
  EXPECT_EQ(R.ObtenerVelocidadAngularReferencia(0), 0);
  const TVector vB = W.F.B->GetVelocidad(0);
  // Without a frame the velocity must come back untouched, so it is compared with tolerance 0.
  EsperarVector(R.TransformarVelocidad(0, vB), vB.X, vB.Y, 0);
  EXPECT_EQ(R.ObtenerTextoReferencia(), "");
  EXPECT_EQ(R.ObtenerNombreOrigen(), "");
  EXPECT_FALSE(R.Marco(0).Activo);
}

}  // namespace

TEST(MovimientoRelativoCapas, ListsFollowTheFactories) {
  TMundoCapas W;
  // The frame is fetched before CuatroBarras runs, so every name below arrived while the factory
  // was creating the entities.
  const TMovimientoRelativo& R = MovimientoRelativo();
  W.CuatroBarras();
  EXPECT_EQ(Nombres(R.GetEslabones()),
            (std::vector<std::string>{"Fijo", "Barra 2", "Barra 3", "Barra 4"}));
  // Supports are no reference.
  EXPECT_EQ(Nombres(R.GetPuntos()), (std::vector<std::string>{"Ninguno", "Punto A", "Punto B"}));
  // A fixed dyad on B adds two links, Barra 5 and Barra 6, and one point, C.
  W.D = W.M->CrearDiadaFija(*W.F.B);
  EXPECT_EQ(Nombres(R.GetEslabones()), (std::vector<std::string>{"Fijo", "Barra 2", "Barra 3",
                                                                 "Barra 4", "Barra 5", "Barra 6"}));
  EXPECT_EQ(Nombres(R.GetPuntos()),
            (std::vector<std::string>{"Ninguno", "Punto A", "Punto B", "Punto C"}));
}

TEST(MovimientoRelativoCapas, AxesOfTheCoupler) {
  TMundoCapas W;
  W.CuatroBarras();
  TMovimientoRelativo& R = MovimientoRelativo();
  R.Activo = true;
  R.Modo = movimientoEslabon;
  R.SeleccionarEslabon(W.F.Acoplador);
  // Its origins: the origin point, then the end point.
  EXPECT_EQ(Nombres(R.GetOrigenes(), "-"), (std::vector<std::string>{"Punto A", "Punto B"}));
  // With no origin chosen, the first of the origins, A, is used.
  EXPECT_EQ(R.ObtenerOrigen(), W.F.A);
  EXPECT_NEAR(static_cast<double>(R.ObtenerAnguloReferencia(0)), 0.350163235888, 1e-12);
  // In the coupler's own axes from A, B lies on the X axis at the coupler's length, 7.
  EsperarVector(R.TransformarPosicion(0, W.F.B->GetPosicion(0)), 7, 0);
  // From the point-mode test, v_B − v_A is (5.3649, −14.6898), of length 15.6388. On a rigid
  // coupler it is perpendicular to AB, so turned onto the coupler's axes it keeps only a Y part of
  // −15.6388.
  EsperarVector(R.TransformarVelocidad(0, W.F.B->GetVelocidad(0)), 0, -15.638848775);
  EXPECT_EQ(R.ObtenerTextoReferencia(), " - Punto A - Ejes Barra 3");
  EXPECT_EQ(R.ObtenerNombreOrigen(), "A");
  // The board turns with the coupler: A and B on one pixel row.
  const TVector PA = MundoAPixel(W.F.A->GetPosicion(0));
  const TVector PB = MundoAPixel(W.F.B->GetPosicion(0));
  EXPECT_NEAR(static_cast<double>(PA.Y), static_cast<double>(PB.Y), 1);
}

TEST(MovimientoRelativoCapas, TranslatingWithAPoint) {
  TMundoCapas W;
  W.CuatroBarras();
  TMovimientoRelativo& R = MovimientoRelativo();
  R.Activo = true;
  R.Modo = movimientoPunto;
  R.SeleccionarPunto(W.F.A);
  // v_B - v_A, not turned.
  EsperarVector(R.TransformarVelocidad(0, W.F.B->GetVelocidad(0)), 5.364924935, -14.689832247);
  EXPECT_EQ(R.ObtenerTextoReferencia(), " - Punto A");
  // A point reference only translates, so the reference angle stays 0.
  EXPECT_EQ(R.ObtenerAnguloReferencia(0), 0);
}

TEST(MovimientoRelativoCapas, OffCasesAnswerAsWithoutAFrame) {
  TMundoCapas W;
  W.CuatroBarras();
  TMovimientoRelativo& R = MovimientoRelativo();
  const TVector SinMarco = MundoAPixel(W.F.B->GetPosicion(0));
  const struct {
    const char* Caso;
    std::uint8_t Modo;
    bool Activo;
    TEslabon* Eslabon;
    TPunto* Punto;
    TVistaPizarra Vista;
  } Casos[] = {
      {"Fijo in mode 1", movimientoEslabon, true, nullptr, W.F.A, TVistaPizarra::vistaEditor},
      {"Ninguno in mode 2", movimientoPunto, true, W.F.Acoplador, nullptr, TVistaPizarra::vistaCiclo},
      {"toggle up", movimientoEslabon, false, W.F.Acoplador, W.F.A, TVistaPizarra::vistaEditor},
      {"Diagramas", movimientoEslabon, true, W.F.Acoplador, W.F.A, TVistaPizarra::vistaDiagramas},
  };
  // Each case turns the frame off a different way: a null link in link mode, a null point in point
  // mode, Activo false, or the Diagramas view.
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    R.Modo = C.Modo;
    R.Activo = C.Activo;
    R.SeleccionarEslabon(C.Eslabon);
    R.SeleccionarPunto(C.Punto);
    R.EstablecerVista(C.Vista);
    // In the first two cases the mode still reads as on, yet every query below must answer as if
    // there were no frame.
    EXPECT_EQ(R.ObtenerModo() != 0, C.Activo && C.Vista != TVistaPizarra::vistaDiagramas);
    EsperarSinReferencia(R, W);
    const TVector P = MundoAPixel(W.F.B->GetPosicion(0));
    // The pixel of B must match the pixel taken before any case ran, exactly.
    EXPECT_EQ(P.X, SinMarco.X);
    EXPECT_EQ(P.Y, SinMarco.Y);
    // The view goes back to Editor so that the next case starts from it and only its own view is
    // in force.
    R.EstablecerVista(TVistaPizarra::vistaEditor);
  }
}

TEST(MovimientoRelativoCapas, DeletingTheReferenceLinkSelectsFijo) {
  TMundoCapas W;
  W.Fixture();
  TMovimientoRelativo& R = MovimientoRelativo();
  R.Activo = true;
  R.Modo = movimientoEslabon;
  R.SeleccionarEslabon(W.D.Eslabon0);
  ASSERT_EQ(R.ObtenerReferencia(), W.D.Eslabon0);
  ASSERT_FALSE(R.GetOrigenes().empty());
  // Deleting the dyad removes Eslabon0. The reference falls back to null ("Fijo"), and the dyad's
  // links, its point and the origins built on it all leave the lists.
  W.M->Arbol.Eliminar(W.D.Diada->GetNodo());
  EXPECT_EQ(R.EslabonReferencia, nullptr);
  EXPECT_EQ(Nombres(R.GetEslabones()),
            (std::vector<std::string>{"Fijo", "Barra 2", "Barra 3", "Barra 4"}));
  EXPECT_EQ(Nombres(R.GetPuntos()), (std::vector<std::string>{"Ninguno", "Punto A", "Punto B"}));
  EXPECT_TRUE(R.GetOrigenes().empty());
  EsperarSinReferencia(R, W);
}

TEST(MovimientoRelativoCapas, DeletingAnotherLinkKeepsTheReferenceAndADeletedOriginGoes) {
  TMundoCapas W;
  W.Fixture();
  TMovimientoRelativo& R = MovimientoRelativo();
  R.Activo = true;
  R.Modo = movimientoEslabon;
  R.SeleccionarEslabon(W.F.Balancin);
  // The rocker is measured from O4: its origin point first, then its end.
  EXPECT_EQ(Nombres(R.GetOrigenes(), "-"), (std::vector<std::string>{"Apoyo O4", "Punto B"}));
  // Deleting links other than the reference leaves the reference and its origin as they were.
  W.M->Arbol.Eliminar(W.D.Diada->GetNodo());
  EXPECT_EQ(R.ObtenerReferencia(), W.F.Balancin);
  EXPECT_EQ(R.ObtenerOrigen(), W.F.O4);
  // A point joins the origins; an origin that goes leaves them, and the
  // next one is used.
  R.ActualizarReferencias(W.F.Balancin, W.F.A);
  EXPECT_EQ(Nombres(R.GetOrigenes(), "-"),
            (std::vector<std::string>{"Apoyo O4", "Punto B", "Punto A"}));
  // Once the current origin is gone, the next entry in the list, B, becomes the origin.
  R.EliminarPuntoReferencia(W.F.O4);
  EXPECT_EQ(Nombres(R.GetOrigenes(), "-"), (std::vector<std::string>{"Punto B", "Punto A"}));
  EXPECT_EQ(R.ObtenerOrigen(), W.F.B);
  // A link that is not the reference changes nothing.
  R.ActualizarReferencias(W.F.Acoplador, nullptr);
  EXPECT_EQ(R.ObtenerReferencia(), W.F.Balancin);
}

TEST(MovimientoRelativoCapas, InicializarLeavesFijoAndNinguno) {
  TMundoCapas W;
  W.CuatroBarras();
  TMovimientoRelativo& R = MovimientoRelativo();
  int Cambios = 0;
  R.AlCambiar = [&Cambios] { ++Cambios; };
  R.Activo = true;
  R.Modo = movimientoPunto;
  R.SeleccionarPunto(W.F.B);
  // The selections, Activo and Modo are reset, but the lists built by the factories stay.
  R.Inicializar();
  // The lists keep the four-bar the factories registered.
  EXPECT_EQ(Nombres(R.GetEslabones()),
            (std::vector<std::string>{"Fijo", "Barra 2", "Barra 3", "Barra 4"}));
  EXPECT_EQ(Nombres(R.GetPuntos()), (std::vector<std::string>{"Ninguno", "Punto A", "Punto B"}));
  EXPECT_TRUE(R.GetOrigenes().empty());
  EXPECT_EQ(R.PuntoReferencia, nullptr);
  EXPECT_FALSE(R.Activo);
  EXPECT_EQ(R.Modo, movimientoNinguno);
  EXPECT_EQ(Cambios, 2);
  // Cambios is a local of this test while the frame is not, so the hook is cleared before Cambios
  // goes.
  R.AlCambiar = nullptr;
}

// Deleting the selected entity from the main window: the question, a dyad
// leaving with its entities, the whole mechanism, a coupler point leaving
// its bar's outline, and the driving link going with a dyad.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <set>

#include "CuatroBarrasConDiada.h"
#include "EntidadesRegistradas.h"
#include "EntornoVentana.h"
#include "MensajesGuionizados.h"
#include "UnArbol.h"
#include "UnCodigoEntidad.h"
#include "UnFormularios.h"
#include "UnModeloArbol.h"
#include "UnModoManipulacion.h"
#include "UnMotorVentana.h"
#include "UnPanelArbolMecanismo.h"
#include "UnPanelEditorEntidades.h"
#include "UnTArbolMecanismo.h"
#include "UnTEslabon.h"
#include "UnTPreferencias.h"
#include "UnTPunto.h"
#include "UnTVersionInfo.h"
#include "UnVentanaPrincipal.h"

namespace {

// The four-bar with its dyad, the question on.
struct TPrograma : TCuatroBarrasConDiada {
  TPrograma() { Preferencias().SetPreguntarEliminar(true); }

  // The first link node of a group, its reference nodes skipped.
  static TNodoArbol* PrimeraBarra(TNodoArbol* Grupo) {
    for (TNodoArbol* N = Grupo->GetPrimerHijo(); N; N = N->GetSiguiente()) {
      if (NodoRaiz(N) != Grupo) break;
      if (N->GetCodigo() == codigoBarra) return N;
    }
    return nullptr;
  }
  // The questions asked so far.
  static std::vector<std::string> Preguntas() {
    std::vector<std::string> Textos;
    for (const TMensajeRecibido& M : Mensajes().Recibidos())
      if (M.Tipo == TTipoMensaje::tmConfirmacion) Textos.push_back(M.Texto);
    return Textos;
  }
};

}  // namespace

TEST(EliminarEntidad, AskingNoChangesNothing) {
  TPrograma P;
  ASSERT_NE(P.Diada, nullptr);
  P.Seleccionar(P.Diada);
  ASSERT_TRUE(P.V->AccionEliminar->isEnabled());
  const int Nodos = P.V->ArbolMecanismo().GetNumeroNodos();
  const int Registradas = EntidadesRegistradas();
  Mensajes().Responder(TRespuesta::resNo);
  P.V->AccionEliminar->trigger();
  EXPECT_EQ(P.Preguntas(), std::vector<std::string>{
                               "¿Desea eliminar la entidad denominada:\r'Dda. 4 Barras Fija 1'?"});
  EXPECT_EQ(P.V->ArbolMecanismo().GetNumeroNodos(), Nodos);
  EXPECT_EQ(EntidadesRegistradas(), Registradas);
  EXPECT_EQ(P.Arbol->NodoSeleccionado, P.Diada);
  EXPECT_FALSE(P.V->Modificado);
}

TEST(EliminarEntidad, YesTakesTheDyadWithItsFiveEntitiesSolvesAndCancels) {
  TPrograma P;
  ASSERT_TRUE(MotorVentana().TieneMotor());
  // B is solved from the crank: a wrong value there must not survive the
  // solve that follows the deletion.
  auto* PuntoB = Como<TPunto>(P.B->GetDatos());
  const TVector Resuelto = PuntoB->GetPosicion(0);
  PuntoB->SetPosicion(0, TVector{99, 99});
  P.Seleccionar(P.Diada);
  // The dyad's own entities: the group, its two bars, its joint and its support.
  std::set<const TEntidad*> DeLaDiada;
  for (TNodoArbol* N = P.Diada; N && NodoRaiz(N) == P.Diada; N = N->GetSiguiente())
    if (!EsCodigoReferencia(N->GetCodigo()) && N->GetDatos()) DeLaDiada.insert(N->GetDatos());
  ASSERT_EQ(DeLaDiada.size(), 5u);
  const std::set<const TEntidad*> Antes = EntidadesDelRegistro();
  for (const TEntidad* E : DeLaDiada) ASSERT_EQ(Antes.count(E), 1u);
  ModoManipulacion = ManipulacionZoom;
  // The whole deletion is one update of the tree: the panel's view is
  // rebuilt once, never row by row.
  int Reinicios = 0, Eliminadas = 0;
  QObject::connect(P.Arbol->Modelo(), &QAbstractItemModel::modelReset, [&] { ++Reinicios; });
  QObject::connect(P.Arbol->Modelo(), &QAbstractItemModel::rowsRemoved, [&] { ++Eliminadas; });
  Mensajes().Responder(TRespuesta::resSi);
  P.V->AccionEliminar->trigger();
  EXPECT_EQ(Reinicios, 1);
  EXPECT_EQ(Eliminadas, 0);

  std::set<const TEntidad*> Quedan = Antes;
  for (const TEntidad* E : DeLaDiada) Quedan.erase(E);
  EXPECT_EQ(EntidadesDelRegistro(), Quedan);
  EXPECT_EQ(P.V->ArbolMecanismo().GetNumeroRaices(), 1);
  // No empty back-reference is left under B.
  for (TNodoArbol* N = P.Raiz; N; N = N->GetSiguiente()) EXPECT_NE(N->GetDatos(), nullptr);
  EXPECT_NEAR(PuntoB->GetPosicion(0).X, Resuelto.X, 1e-9);
  EXPECT_NEAR(PuntoB->GetPosicion(0).Y, Resuelto.Y, 1e-9);
  EXPECT_TRUE(P.V->Modificado);
  EXPECT_EQ(ModoManipulacion, ManipulacionNinguna);
  EXPECT_EQ(P.Arbol->NodoSeleccionado, nullptr);
  EXPECT_FALSE(P.V->AccionEliminar->isEnabled());
  EXPECT_TRUE(MotorVentana().TieneMotor());
}

TEST(EliminarEntidad, TheBasicMechanismClosesTheMechanism) {
  TPrograma P;
  P.Seleccionar(P.Raiz);
  Mensajes().Responder(TRespuesta::resSi);
  P.V->AccionEliminar->trigger();
  EXPECT_EQ(P.Preguntas(), std::vector<std::string>{
                               "¿Desea eliminar la entidad denominada:\r'Mec. 4 Barras'?"});
  EXPECT_FALSE(P.V->MecanismoAbierto);
  EXPECT_EQ(P.V->ArbolMecanismo().GetNumeroNodos(), 0);
  // Only the frame link is left.
  EXPECT_EQ(EntidadesRegistradas(), 1);
  const std::string Titulo = P.V->windowTitle().toStdString();
  const std::string Final = "* Sin Nombre * ]";
  ASSERT_GE(Titulo.size(), Final.size());
  EXPECT_EQ(Titulo.substr(Titulo.size() - Final.size()), Final);
  EXPECT_EQ(Titulo, "Kinetra " + VersionAplicacion() + " [ * Sin Nombre * ]");
}

TEST(EliminarEntidad, ACouplerPointLeavesItsBarsOutlineBare) {
  TPrograma P;
  Preferencias().SetPreguntarEliminar(false);
  TNodoArbol* NodoBarra3 = P.Raiz->GetHijo(1)->GetHijo(0);
  auto* Barra3 = Como<TEslabon>(NodoBarra3->GetDatos());
  TNodoArbol* Nodo = CrearPuntoAsociado(NodoBarra3);
  ASSERT_NE(Nodo, nullptr);
  const TEntidad* Punto = Nodo->GetDatos();
  // With the point the outline runs through it: both ends and the point.
  ASSERT_EQ(Barra3->Contorno.size(), 3u);
  P.Seleccionar(Nodo);
  P.V->AccionEliminar->trigger();
  EXPECT_TRUE(Mensajes().Recibidos().empty());
  ASSERT_EQ(Barra3->Contorno.size(), 2u);
  for (const VerticeContorno& C : Barra3->Contorno)
    EXPECT_NE(static_cast<const void*>(C.Punto), static_cast<const void*>(Punto));
  EXPECT_TRUE(P.V->Modificado);
}

TEST(EliminarEntidad, TheDrivingLinkGoingWithItsDyadAsksForANewOne) {
  TPrograma P;
  Preferencias().SetPreguntarEliminar(false);
  TNodoArbol* BarraDiada = TPrograma::PrimeraBarra(P.Diada);
  ASSERT_NE(BarraDiada, nullptr);
  P.V->SetNodoMotor(BarraDiada);
  P.Seleccionar(P.Diada);
  Mensajes().EsperarMensaje(
      TTipoMensaje::tmInformacion,
      "Debe definir una Nueva Entidad Motora\rpuesto que la anterior ha sido eliminada.");
  P.V->AccionEliminar->trigger();
  EXPECT_FALSE(MotorVentana().TieneMotor());
  EXPECT_EQ(P.V->ArbolMecanismo().GetNumeroRaices(), 1);
  // No motor: the motor's actions go off.
  EXPECT_FALSE(P.V->AccionAnimacionMecanismo->isEnabled());
  EXPECT_FALSE(P.V->EditMotor->isEnabled());
}

// A joint of the mechanism is not offered for deletion: only coupler
// points and groups are deleted.
TEST(EliminarEntidad, OnlyCouplerPointsAndGroupsAreOffered) {
  TPrograma P;
  P.Seleccionar(P.B);
  EXPECT_FALSE(P.V->AccionEliminar->isEnabled());
  P.V->AccionEliminarExecute();
  EXPECT_TRUE(Mensajes().Recibidos().empty());
  EXPECT_EQ(P.V->ArbolMecanismo().GetNumeroRaices(), 2);
}

// The property editor showing the dyad, or its joint, hides when the
// deletion frees what it shows.
TEST(EliminarEntidad, TheEditorShowingWhatGoesHides) {
  for (const bool Punto : {false, true}) {
    SCOPED_TRACE(Punto ? "its joint shown" : "the dyad shown");
    TPrograma P;
    auto* Editor = Formularios().Obtener<TPanelEditorEntidades>(frmPanelEditorEntidades);
    ASSERT_NE(Editor, nullptr);
    P.Seleccionar(P.Diada);
    TNodoArbol* Mostrado = P.Diada;
    if (Punto) {
      Mostrado = nullptr;
      for (TNodoArbol* N = P.Diada; N && NodoRaiz(N) == P.Diada; N = N->GetSiguiente())
        if (N->GetCodigo() == codigoPuntoExtremo && N->GetDatos()->GetNodo() == N) Mostrado = N;
      ASSERT_NE(Mostrado, nullptr);
    }
    Editor->SetNodo(Mostrado);
    Editor->show();
    ASSERT_EQ(Editor->GetNodoEditado(), Mostrado);
    Mensajes().Responder(TRespuesta::resSi);
    P.V->AccionEliminar->trigger();
    EXPECT_EQ(Editor->GetNodoEditado(), nullptr);
    EXPECT_FALSE(Editor->isVisible());
  }
}

// The synthesis problem window's point menu, over a real mechanism.
#include <QMenu>

#include "../SintesisModeloPrueba.h"
#include "MenusGuionizados.h"
#include "PanelSintesisProblemaPrueba.h"
#include "UnTListaEntidades.h"
#include "UnTMacroSintesisTrayectoria.h"

using PanelSintesisProblemaPuntos = PanelSintesisProblemaPrueba;

TEST_F(PanelSintesisProblemaPuntos, ElMenuDePuntosListaElRegistroYAsignaElElegido) {
  // A real mechanism whose points fill the entity list.
  TSintesisModelo Mecanismo;
  TMenusGuionizados Menus;
  auto& M = Agregar<TMacroSintesisTrayectoria>();
  // Shown so the view has real geometry for the menu position.
  P().show();
  const QModelIndex n = NodoDeTipo(0, tnListaPuntos);
  ASSERT_TRUE(n.isValid());
  // Editing the point-list node returns false and pops up one menu instead.
  EXPECT_FALSE(P().VirtualStringTreeMacrosEditing(n));
  ASSERT_EQ(Menus.Mostrados().size(), 1u);
  QTreeView& V = *P().VirtualStringTreeMacros;
  const QRect Celda = V.visualRect(n.siblingAtColumn(1));
  // The menu opens under the value cell's bottom-left corner, in global coordinates.
  EXPECT_EQ(Menus.Mostrados()[0].Posicion, V.viewport()->mapToGlobal(Celda.bottomLeft()));
  const QList<QAction*> a = Menus.Mostrados()[0].Menu->actions();
  const TListaEntidades& L = ListaEntidades();
  ASSERT_EQ(a.size(), L.GetNumeroPuntos());
  for (int i = 0; i < L.GetNumeroPuntos(); ++i) {
    EXPECT_EQ(a[i]->text().toStdString(), L.GetPunto(i)->GetNombreCompleto());
    // Each action's data is the point's index in the entity list.
    EXPECT_EQ(a[i]->data().toInt(), i);
  }
  ASSERT_TRUE(Menus.Elegir("Punto C"));
  EXPECT_EQ(M.GetPuntoMecanismo(), Mecanismo.C);
  // The point's variables are the macro's now.
  EXPECT_FALSE(M.Variables.empty());
  // The macros are removed before the mechanism goes out of scope.
  Problema().EliminarMacros();
}


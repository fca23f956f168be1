/*
 * Builds the synthesis-variables tool window: a flat, non-expanding QTreeView over a
 * TModeloSintesisVariables that wraps SintesisVariables(), with two buttons beneath it.
 * Construction, either button, Reiniciar and each showing all end in Actualizar, which resets the
 * model and rewrites the caption from the variable count. For that reason CrearControles must
 * create the model before the first Actualizar.
 */
#include "UnPanelSintesisVariables.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeView>
#include <QVBoxLayout>

#include "UnEnganchesSintesis.h"
#include "UnModeloSintesisVariables.h"
#include "UnSintesisVariables.h"
#include "UnSintesisVariablesCeldas.h"

namespace {
constexpr int AnchoColumna = 100;  // pixels
}

TPanelSintesisVariables::TPanelSintesisVariables(QWidget* Padre) : TVentanaHerramienta(Padre) {
  setObjectName("PanelSintesisVariables");
  CrearControles();
  // The close box defers to the main window's hook when one is installed, so the hook keeps the
  // visibility state in step; with no hook the window simply hides.
  AlCerrar = [this] {
    if (const auto& h = EnganchesSintesis().SetVisibilidadVariablesIndividuo)
      h(false);
    else
      hide();
  };
  // The width fits every column at AnchoColumna pixels plus a 24-pixel margin; five columns, for
  // example, would give 5 × 100 + 24 = 524.
  resize(NumeroColumnasVariables * AnchoColumna + 24, 300);
  Actualizar();
}

void TPanelSintesisVariables::CrearControles() {
  modelo = new TModeloSintesisVariables(SintesisVariables(), this);
  auto* Arbol = new QTreeView(this);
  VirtualStringTreeVariablesIndividuo = Arbol;
  Arbol->setObjectName("VirtualStringTreeVariablesIndividuo");
  Arbol->setModel(modelo);
  Arbol->setRootIsDecorated(false);
  Arbol->setItemsExpandable(false);
  Arbol->setUniformRowHeights(true);
  Arbol->setAllColumnsShowFocus(false);
  Arbol->setSelectionBehavior(QAbstractItemView::SelectItems);
  Arbol->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::SelectedClicked);
  QHeaderView* Cabecera = Arbol->header();
  Cabecera->setStretchLastSection(false);
  Cabecera->setSectionsMovable(false);
  for (int C = 0; C < NumeroColumnasVariables; ++C) Arbol->setColumnWidth(C, AnchoColumna);

  Button1 = new QPushButton("ReInicializacion", this);
  Button1->setObjectName("Button1");
  Button2 = new QPushButton("Update", this);
  Button2->setObjectName("Button2");
  connect(Button1, &QPushButton::clicked, this, [this] {
    // The limits are restored in the data first and the model is reset after, so the rows reread
    // the restored limits.
    SintesisVariables().RestablecerLimitesManuales();
    Actualizar();
  });
  connect(Button2, &QPushButton::clicked, this, [this] { Actualizar(); });

  auto* Botones = new QHBoxLayout;
  Botones->addWidget(Button1);
  Botones->addWidget(Button2);
  Botones->addStretch();
  auto* Disposicion = new QVBoxLayout(this);
  Disposicion->setContentsMargins(2, 2, 2, 2);
  Disposicion->addWidget(Arbol, 1);
  Disposicion->addLayout(Botones);
}

void TPanelSintesisVariables::Actualizar() {
  modelo->Reiniciar();
  setWindowTitle(
      QString::fromStdString(TituloVentanaVariables(SintesisVariables().GetNumeroVariables())));
}

void TPanelSintesisVariables::Reiniciar() {
  SintesisVariables().Reiniciar();
  Actualizar();
}

void TPanelSintesisVariables::showEvent(QShowEvent* Evento) {
  // The window refreshes before the base showEvent, so the rows and caption are current when it
  // appears.
  Actualizar();
  TVentanaHerramienta::showEvent(Evento);
  // Centred once, with its frame known; later showings keep where the user put it.
  if (!Evento->spontaneous() && !centrada) {
    centrada = true;
    CentrarEnPantalla();
  }
}

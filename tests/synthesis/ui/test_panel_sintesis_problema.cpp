// The synthesis problem window: the macro tree, the enabling rules, the
// path edit and the reset.
#include <QFont>
#include <QLineEdit>
#include <QTest>

#include "../CurvasTurningPrueba.h"
#include "../MacroPrueba.h"
#include "PanelSintesisProblemaPrueba.h"
#include "UnEnganchesSintesis.h"
#include "UnSplitter.h"
#include "UnPanelSintesisConfiguracionAlgoritmoGenetico.h"
#include "UnTConfiguracionAlgoritmoGenetico.h"
#include "UnTMacroSintesisFuncion.h"
#include "UnTMacroSintesisTrayectoria.h"

namespace {

// A macro whose "Planteamiento" has seven items, so that item 6 is a value
// edited in place (kind c + i = 6).
class TMacroEdicion final : public TMacroPrueba {
public:
  // Seven items, so the item with index 6 ("06") is the one edited in place.
  int GetNumeroItemsPlanteamiento() const override { return 7; }
};

TCurva2D Cuadrilatero(bool Cerrada) { return CurvaDe({{0, 0}, {4, 0}, {4, 3}, {0, 2}}, Cerrada); }

}  // namespace

using PanelSintesisProblema = PanelSintesisProblemaPrueba;

// --- Macro tree ---

TEST_F(PanelSintesisProblema, PosicionRelativaOptimaSeMarcaSoloConObjetivoCerrado) {
  // Two trajectory macros that differ only in whether the target quadrilateral is closed.
  auto& Cerrada = Agregar<TMacroSintesisTrayectoria>();
  Cerrada.SetCurvaObjetivo(Cuadrilatero(true));
  auto& Abierta = Agregar<TMacroSintesisTrayectoria>();
  Abierta.SetCurvaObjetivo(Cuadrilatero(false));
  // The tree is rebuilt after both targets are set, so the checkable flags reflect them.
  P().RepintarMacros();
  const struct {
    int Macro;
    bool Marcable;
  } Casos[] = {{0, true}, {1, false}};
  for (const auto& c : Casos) {
    SCOPED_TRACE(c.Macro);
    const QModelIndex n = Nodo(c.Macro, "213");
    ASSERT_TRUE(n.isValid());
    EXPECT_EQ(n.data().toString(), QString::fromUtf8("Posición Relativa Óptima"));
    EXPECT_EQ(n.data(TModeloMacrosSintesis::RolTipoNodo).toInt(), tnRadio);
    // Only the macro with the closed target offers the "Posición Relativa Óptima" radio.
    EXPECT_EQ(static_cast<bool>(Modelo().flags(n) & Qt::ItemIsUserCheckable), c.Marcable);
    // The default choice is the turning error (sub-item 4).
    EXPECT_EQ(n.data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
    EXPECT_EQ(Nodo(c.Macro, "214").data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
    // setData reports whether the mark was accepted: true for the closed target, false for the
    // open one.
    EXPECT_EQ(Modelo().setData(n, Qt::Checked, Qt::CheckStateRole), c.Marcable);
    // The marks are read back from the macro: the radio moved or nothing did.
    EXPECT_EQ(n.data(Qt::CheckStateRole).value<Qt::CheckState>(),
              c.Marcable ? Qt::Checked : Qt::Unchecked);
    EXPECT_EQ(Nodo(c.Macro, "214").data(Qt::CheckStateRole).value<Qt::CheckState>(),
              c.Marcable ? Qt::Unchecked : Qt::Checked);
  }
  // The choice reaches the macro itself: the closed target switched its error type, and the open
  // one kept turning.
  EXPECT_EQ(Cerrada.GetTipoErrorCurva2D(), errorPosicionRelativaOptima);
  EXPECT_EQ(Abierta.GetTipoErrorCurva2D(), errorTurning);
}

TEST_F(PanelSintesisProblema, MacroEnDocePuntosYCategoriaEnDiezNegrita) {
  Agregar<TMacroSintesisTrayectoria>();
  const struct {
    std::string Clave;
    int Columna;
    int Puntos;  // 0: no font of its own
    bool Negrita;
  } Casos[] = {{"", 0, 12, false}, {"2", 0, 10, true}, {"21", 0, 0, false}, {"2", 1, 0, false}};
  for (const auto& c : Casos) {
    SCOPED_TRACE(c.Clave + "/" + std::to_string(c.Columna));
    const QVariant f = Nodo(0, c.Clave, c.Columna).data(Qt::FontRole);
    if (c.Puntos == 0) {
      EXPECT_FALSE(f.isValid());
      continue;
    }
    ASSERT_TRUE(f.isValid());
    EXPECT_EQ(f.value<QFont>().pointSize(), c.Puntos);
    EXPECT_EQ(f.value<QFont>().bold(), c.Negrita);
  }
  EXPECT_EQ(Nodo(0, "").data().toString(), QString::fromUtf8("Síntesis de Curva"));
}

TEST_F(PanelSintesisProblema, LaMacroYSusCategoriasSeMuestranDesplegadas) {
  Agregar<TMacroSintesisTrayectoria>();
  Agregar<TMacroSintesisFuncion>();
  const QTreeView& V = *P().VirtualStringTreeMacros;
  for (int m = 0; m < 2; ++m) {
    EXPECT_TRUE(V.isExpanded(Nodo(m, "")));
    // For each macro, the root and categories "0" to "3" are expanded.
    for (const char* c : {"0", "1", "2", "3"}) EXPECT_TRUE(V.isExpanded(Nodo(m, c))) << m << c;
  }
  // The title column has the width given by AnchoTitulos, and the header is hidden.
  EXPECT_EQ(V.columnWidth(0), TPanelSintesisProblema::AnchoTitulos);
  EXPECT_TRUE(V.isHeaderHidden());
}

TEST_F(PanelSintesisProblema, SoloUnTextoQueEsNumeroLlegaALaMacro) {
  auto& M = Agregar<TMacroEdicion>();
  const QModelIndex Valor = Nodo(0, "06", 1);
  ASSERT_EQ(Modelo().TipoNodo(Valor), tnEdicion);
  EXPECT_TRUE(Modelo().flags(Valor) & Qt::ItemIsEditable);
  // Only column 1 of node "06" is editable; column 0 is not.
  EXPECT_FALSE(Modelo().flags(Valor.siblingAtColumn(0)) & Qt::ItemIsEditable);
  const struct {
    const char* Texto;
    bool Aceptado;
  } Casos[] = {{"2.5", true}, {"2.5x", false}, {"", false}};
  for (const auto& c : Casos) {
    SCOPED_TRACE(c.Texto);
    M.UltimaLlamada.clear();
    EXPECT_EQ(Modelo().setData(Valor, QString(c.Texto), Qt::EditRole), c.Aceptado);
    EXPECT_EQ(M.UltimaLlamada, c.Aceptado ? std::string("texto 06=") + c.Texto : "");
  }
}

TEST_F(PanelSintesisProblema, F2EditaElValorEnSitioYElTextoLlegaAlSoltar) {
  auto& M = Agregar<TMacroEdicion>();
  // The window is shown so that F2 opens a real editor in the viewport.
  P().show();
  QTreeView& V = *P().VirtualStringTreeMacros;
  V.setCurrentIndex(Nodo(0, "06"));
  QTest::keyClick(&V, Qt::Key_F2);
  // The in-place editor is a QLineEdit that is a child of the viewport.
  auto* Editor = V.viewport()->findChild<QLineEdit*>();
  ASSERT_NE(Editor, nullptr);
  Editor->selectAll();
  QTest::keyClicks(Editor, "7.25");
  QTest::keyClick(Editor, Qt::Key_Return);
  // The delegate commits the editor's text on its next turn.
  QCoreApplication::processEvents();
  EXPECT_EQ(M.UltimaLlamada, "texto 06=7.25");
  // A plain node offers no editor.
  V.setCurrentIndex(Nodo(0, "00"));
  // A plain node such as "00" refuses to start editing.
  EXPECT_FALSE(P().VirtualStringTreeMacrosEditing(Nodo(0, "00")));
}

// --- Enabling rules ---

TEST_F(PanelSintesisProblema, SubirYBajarSiguenLaMacroEnfocada) {
  Agregar<TMacroSintesisTrayectoria>();
  Agregar<TMacroSintesisFuncion>();
  QTreeView& V = *P().VirtualStringTreeMacros;
  struct TCaso {
    const char* Nombre;
    int Macro;  // focused macro node (0-based); -1 none
    const char* Clave;
    bool Subir, Bajar;
  };
  // The focused macro, its category or its item all pick the same macro. The first macro cannot
  // move up, and the last cannot move down.
  const TCaso Casos[] = {{"primera", 0, "", false, true},
                         {"categoria de la segunda", 1, "2", true, false},
                         {"item de la primera", 0, "21", false, true}};
  for (const TCaso& c : Casos) {
    SCOPED_TRACE(c.Nombre);
    V.setCurrentIndex(Nodo(c.Macro, c.Clave));
    // GetNodoMacroActual counts from 1: macro 0 reports 1.
    EXPECT_EQ(P().GetNodoMacroActual(), c.Macro + 1);
    EXPECT_EQ(P().BotonSubirMacro->isEnabled(), c.Subir);
    EXPECT_EQ(P().BotonBajarMacro->isEnabled(), c.Bajar);
    EXPECT_TRUE(P().BotonEliminarMacro->isEnabled());
    EXPECT_TRUE(P().BotonSeleccionarFicheroTrayectoria->isEnabled());
  }
}

TEST_F(PanelSintesisProblema, ConUnaSolaMacroYSinFocoEsaEsLaActual) {
  Agregar<TMacroSintesisTrayectoria>();
  // No node has focus. With a single macro, that macro is the current one: the file chooser stays
  // enabled and delete does not.
  P().VirtualStringTreeMacros->setCurrentIndex({});
  Problema().ActualizarBotones();
  EXPECT_EQ(P().GetNodoMacroActual(), 1);
  EXPECT_TRUE(P().BotonSeleccionarFicheroTrayectoria->isEnabled());
  EXPECT_FALSE(P().BotonEliminarMacro->isEnabled());
}

TEST_F(PanelSintesisProblema, ComparacionYExportacionPidenUnaFilaDistintaDeLaPrimera) {
  Agregar<TMacroSintesisTrayectoria>();
  const struct {
    int Filas;
    int Seleccionada;
    bool Habilitados;
  } Casos[] = {{1, 1, false}, {2, 1, false}, {2, 2, true}, {3, 3, true}};
  for (const auto& c : Casos) {
    SCOPED_TRACE(std::to_string(c.Filas) + "/" + std::to_string(c.Seleccionada));
    Problema().Optimos.clear();
    Problema().Optimos.push_back(Fila(-1));
    for (int i = 1; i < c.Filas; ++i) Problema().Optimos.push_back(Fila(10 + i));
    Problema().OptimoSeleccionado = c.Seleccionada;
    Problema().ActualizarBotones();
    EXPECT_EQ(P().BotonErroresTrayectorias->isEnabled(), c.Habilitados);
    EXPECT_EQ(P().BotonExportarOptimoMatLab->isEnabled(), c.Habilitados);
  }
}

TEST_F(PanelSintesisProblema, SolucionesSoloConTablasValidas) {
  // The sequence false, true, false checks that the group hides and shows again.
  for (const bool Validas : {false, true, false}) {
    ModuloTablasGenetico().TablasValidas = Validas;
    Problema().ActualizarBotones();
    EXPECT_EQ(!P().GrupoOptimos->isHidden(), Validas);
    // The splitter's handle 1 follows the solutions group.
    EXPECT_EQ(!P().SplitterOptimos->handle(1)->isHidden(), Validas);
  }
}

TEST_F(PanelSintesisProblema, MoverOEliminarUnaMacroVaciaTablasYFilas) {
  int Refrescos = 0;
  // The hook counts window refreshes. It captures a local variable, so it is cleared at the end of
  // the test.
  EnganchesSintesis().RefrescarVentanaVariables = [&] { ++Refrescos; };
  Agregar<TMacroSintesisTrayectoria>();
  Agregar<TMacroSintesisFuncion>();
  using TAccion = void (TPanelSintesisProblema::*)();
  const struct {
    const char* Nombre;
    int Foco;
    TAccion Accion;
    std::vector<const char*> Titulos;
  } Casos[] = {
      {"bajar", 0, &TPanelSintesisProblema::BotonBajarMacroClick,
       {"Síntesis de Función", "Síntesis de Curva"}},
      {"subir", 1, &TPanelSintesisProblema::BotonSubirMacroClick,
       {"Síntesis de Curva", "Síntesis de Función"}},
      {"eliminar", 0, &TPanelSintesisProblema::BotonEliminarMacroClick, {"Síntesis de Función"}},
  };
  // The cases run in order on the same two macros: "bajar" from focus 0 puts Curva second, "subir"
  // from focus 1 brings it back, and "eliminar" at focus 0 removes it.
  for (const auto& c : Casos) {
    SCOPED_TRACE(c.Nombre);
    // Each case first marks the tables valid and adds a solution row, so the clearing is visible.
    ModuloTablasGenetico().TablasValidas = true;
    Problema().Optimos.push_back(Fila(-1));
    Refrescos = 0;
    P().VirtualStringTreeMacros->setCurrentIndex(Nodo(c.Foco, ""));
    (P().*c.Accion)();
    EXPECT_FALSE(ModuloTablasGenetico().TablasValidas);
    EXPECT_EQ(Problema().GetNumeroOptimos(), 0);
    // Each action triggers exactly one refresh.
    EXPECT_EQ(Refrescos, 1);
    ASSERT_EQ(Modelo().rowCount(), static_cast<int>(c.Titulos.size()));
    for (int i = 0; i < Modelo().rowCount(); ++i)
      EXPECT_EQ(Modelo().index(i, 0).data().toString(), QString::fromUtf8(c.Titulos[i]));
  }
  EnganchesSintesis().RefrescarVentanaVariables = nullptr;
}

// --- Path ---

TEST_F(PanelSintesisProblema, RutaFijadaPorCodigoTerminaEnBarra) {
  // Both forms store and show "T/s/".
  for (const char* Ruta : {"T/s", "T/s/"}) {
    Problema().SetRutaSintesis(Ruta);
    EXPECT_EQ(Problema().RutaSintesis, "T/s/");
    EXPECT_EQ(P().EditRutaSintesis->text(), "T/s/");
  }
}

TEST_F(PanelSintesisProblema, RutaTecleadaConservaTextoYCursor) {
  QLineEdit& E = *P().EditRutaSintesis;
  Problema().SetRutaSintesis("T/s");
  E.selectAll();
  QTest::keyClick(&E, Qt::Key_Delete);
  QTest::keyClicks(&E, "ab");
  // While typing, the edit keeps "ab" with the cursor at 2, and the stored path already ends in a
  // slash.
  EXPECT_EQ(E.text(), "ab");
  EXPECT_EQ(E.cursorPosition(), 2);
  EXPECT_EQ(Problema().RutaSintesis, "ab/");
  // Once editing ends the stored path is shown.
  QTest::keyClick(&E, Qt::Key_Return);
  EXPECT_EQ(E.text(), "ab/");
}

// --- Reset ---

TEST_F(PanelSintesisProblema, ReiniciarVuelveAlProblemaVacioYALaCarpetaPorDefecto) {
  // A local configuration window is handed to the panel through ObtenerConfiguracion, so Reiniciar
  // can reset its edit and its spin box as well.
  TPanelSintesisConfiguracionAlgoritmoGenetico Configuracion;
  P().ObtenerConfiguracion = [&] { return &Configuracion; };
  Agregar<TMacroSintesisTrayectoria>();
  Problema().Optimos.push_back(Fila(-1));
  Problema().SetRutaSintesis("T/otra");
  Configuracion.SetRutaLoteSintesis("T/lote");
  // The generation count is set before the reset, so the check below can see it return to the
  // default.
  ConfiguracionAlgoritmoGenetico().SetNumeroGeneraciones(7);
  P().Reiniciar();
  EXPECT_EQ(Problema().GetNumeroMacros(), 0);
  EXPECT_EQ(Modelo().rowCount(), 0);
  EXPECT_EQ(Problema().GetNumeroOptimos(), 0);
  EXPECT_EQ(P().ModeloOptimos()->rowCount(), 0);
  EXPECT_EQ(Problema().RutaSintesis, RutaSintesisPorDefecto());
  EXPECT_EQ(P().EditRutaSintesis->text().toStdString(), RutaSintesisPorDefecto());
  EXPECT_EQ(ConfiguracionLotes().Carpeta, RutaSintesisPorDefecto());
  EXPECT_EQ(Configuracion.EditRutaLoteSintesis->text().toStdString(), RutaSintesisPorDefecto());
  // The defaults, shown by the configuration window.
  TConfiguracionAlgoritmoGenetico Defecto;
  Defecto.Inicializacion();
  EXPECT_EQ(ConfiguracionAlgoritmoGenetico().GetNumeroGeneraciones(),
            Defecto.GetNumeroGeneraciones());
  EXPECT_EQ(Configuracion.SpinEditNGeneraciones->value(), Defecto.GetNumeroGeneraciones());
  // Once the reset leaves no macros, the trajectory file button is disabled.
  EXPECT_FALSE(P().BotonSeleccionarFicheroTrayectoria->isEnabled());
}

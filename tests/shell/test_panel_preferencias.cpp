// The preferences window over the program's preferences: the tree built from
// the definition table, values typed into the "Valor" cells and check boxes
// clicked as the user does, the palette for a colour setting, the three
// buttons, and "&Preferencias.." of the main window.
//
// Worked values. The table (27 nodes) has the categories 0, 5, 9, 12, 15, 19,
// 21 and 26, so the settings below them number 4, 3, 2, 2, 3, 1, 4 and 0; the
// Boolean settings are nodes 1-4, 6-8, 10 and 16 (nine). Palette colour 13,
// 0xFF0000 as BGR, is pure blue.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "CarpetaTemporal.h"
#include "EntornoVentana.h"
#include "FormulariosGuionizados.h"
#include "MensajesGuionizados.h"
#include "TextosNumerosPrueba.h"
#include "UnDefinicionPreferencias.h"
#include "UnPanelColores.h"
#include "UnPanelPreferencias.h"
#include "UnPanelPreferenciasArbol.h"
#include "UnPanelPreferenciasModelo.h"
#include "UnServicioFormularios.h"
#include "UnTPreferencias.h"
#include "UnVentanaPrincipal.h"

namespace {

// An invalid QVariant converts to an empty QString, so categories and Boolean rows compare equal
// to "" through this helper.
std::string Texto(const QVariant& V) { return V.toString().toStdString(); }

// Shows the window through the scripted modal service; Usuario plays the user.
int Mostrar(TPanelPreferencias& Panel, const std::function<void(TPanelPreferencias&)>& Usuario) {
  // The scripted service is local to this helper, so its expectation for "PanelPreferencias"
  // covers only the MostrarModal call below. When the modal window comes up, the service passes it
  // to Usuario, cast to the panel type. The dialog's result code is returned, and the tests
  // compare it with QDialog::Accepted or Rejected.
  TFormulariosGuionizados formularios;
  formularios.Esperar("PanelPreferencias",
                      [&](QDialog& F) { Usuario(static_cast<TPanelPreferencias&>(F)); });
  return MostrarModal(Panel);
}

// IndiceNodo maps a node number of the definition table (0 to 26, categories included) to its tree
// index in the given column. The value text, unit, colour and tooltip are all read from the
// "Valor" column.
QModelIndex Valor(const TPanelPreferencias& P, int Nodo) {
  return P.Modelo().IndiceNodo(Nodo, ColumnaValor);
}

std::string TextoValor(const TPanelPreferencias& P, int Nodo) {
  return Texto(Valor(P, Nodo).data(Qt::DisplayRole));
}

// F2 on the row, the text typed over the value, Enter.
void Escribir(TPanelPreferencias& P, int Nodo, const QString& Nuevo) {
  // F2 on the current "Valor" cell asks the delegate for its editor, which is found by its object
  // name. ASSERT_NE here returns only from this void helper, so a missing editor fails the calling
  // test without stopping it.
  TArbolPreferencias& a = *P.ArbolPreferencias;
  a.setCurrentIndex(Valor(P, Nodo));
  QTest::keyClick(&a, Qt::Key_F2);
  auto* editor = a.findChild<QLineEdit*>("EditorValor");
  ASSERT_NE(editor, nullptr) << "no editor for node " << Nodo;
  // Selecting all and deleting empties the field, so the typed text replaces the old value instead
  // of being appended to it. For an empty Nuevo, keyClicks types nothing and the editor commits
  // "".
  editor->selectAll();
  QTest::keyClick(editor, Qt::Key_Delete);
  QTest::keyClicks(editor, Nuevo);
  QTest::keyClick(editor, Qt::Key_Return);
  // The delegate commits and closes its editor from the event loop, and the
  // view frees it later.
  QApplication::processEvents();
  // Posted DeferredDelete events are not delivered by processEvents alone. Sending them destroys
  // the closed editor, so the next call's findChild cannot pick up a stale one.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The editor is gone whether the entry was taken or refused, so a refused entry also leaves the
  // cell out of edit mode.
  EXPECT_EQ(a.findChild<QLineEdit*>("EditorValor"), nullptr);
}

// F2 on the row, the text pasted over the value, Enter.
void Pegar(TPanelPreferencias& P, int Nodo, const QString& Nuevo) {
  // Paste works like Escribir, but Ctrl+V replaces the selection with the clipboard text in one
  // step instead of key by key. This overwrites the application clipboard.
  TArbolPreferencias& a = *P.ArbolPreferencias;
  a.setCurrentIndex(Valor(P, Nodo));
  QTest::keyClick(&a, Qt::Key_F2);
  auto* editor = a.findChild<QLineEdit*>("EditorValor");
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QApplication::clipboard()->setText(Nuevo);
  QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A click on the check box of a Boolean row.
void PulsarCasilla(TPanelPreferencias& P, int Nodo) {
  // The check box belongs to the "Categoría" column, not to "Valor". The style option is built as
  // the view would paint the item, with a check indicator and text. The style then gives the
  // indicator's rectangle, so the click lands on the box under any style.
  TArbolPreferencias& a = *P.ArbolPreferencias;
  const QModelIndex i = P.Modelo().IndiceNodo(Nodo, ColumnaCategoria);
  QStyleOptionViewItem o;
  o.initFrom(a.viewport());
  o.rect = a.visualRect(i);
  o.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
  const QRect casilla = a.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &o, &a);
  QTest::mouseClick(a.viewport(), Qt::LeftButton, {}, casilla.center());
}

// Members are built in declaration order and destroyed in reverse, so the window environment
// exists before the panel is created and outlives it.
class PanelPreferencias : public ::testing::Test {
protected:
  TEntornoVentana entorno;
  TPanelPreferencias panel;
};

}  // namespace

TEST_F(PanelPreferencias, TreeHasOneRowPerCategoryWithItsSettings) {
  const TModeloPreferencias& m = panel.Modelo();
  const TArbolPreferencias& a = *panel.ArbolPreferencias;
  EXPECT_EQ(Texto(m.headerData(ColumnaCategoria, Qt::Horizontal, Qt::DisplayRole)), "Categoría");
  EXPECT_EQ(Texto(m.headerData(ColumnaValor, Qt::Horizontal, Qt::DisplayRole)), "Valor");
  // 224 is the fixed width of the category column.
  EXPECT_EQ(a.columnWidth(ColumnaCategoria), 224);
  EXPECT_EQ(a.selectionBehavior(), QAbstractItemView::SelectRows);
  EXPECT_FALSE(panel.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(panel.windowTitle().toStdString(), "Preferencias");

  struct TCategoria {
    const char* Nombre;
    int Ajustes;
  };
  // The counts follow from the category node numbers. Each category owns the nodes up to the next
  // category, minus itself: 5-0-1 = 4, 9-5-1 = 3, 12-9-1 = 2, 15-12-1 = 2, 19-15-1 = 3, 21-19-1 =
  // 1, 26-21-1 = 4, and 27-26-1 = 0 for "Otros".
  const TCategoria categorias[] = {
      {"Confirmaciones", 4}, {"Mostrar", 3},  {"Manipulación de entidades", 2},
      {"Temporizadores", 2}, {"Auto-Desplazamiento", 3}, {"Ficheros", 1},
      {"Colores", 4},        {"Otros", 0}};
  ASSERT_EQ(m.rowCount(), 8);
  for (int r = 0; r < 8; ++r) {
    SCOPED_TRACE(r);
    const QModelIndex c = m.index(r, ColumnaCategoria);
    EXPECT_EQ(Texto(c.data()), categorias[r].Nombre);
    EXPECT_EQ(m.rowCount(c), categorias[r].Ajustes);
    EXPECT_TRUE(c.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(c.data(Qt::DecorationRole).value<QIcon>().isNull());
    // Nodo turns the index back into its node number, and Ordinal turns that into the category's
    // position. For the top rows this round trip gives the row itself.
    EXPECT_EQ(m.Ordinal(TModeloPreferencias::Nodo(c)), r);
    EXPECT_FALSE(m.parent(c).isValid());
    for (int h = 0; h < m.rowCount(c); ++h) {
      const QModelIndex s = m.index(h, ColumnaCategoria, c);
      EXPECT_EQ(m.parent(s), c);
      EXPECT_FALSE(s.data(Qt::FontRole).value<QFont>().bold());
      EXPECT_TRUE(s.data(Qt::DecorationRole).isNull());
    }
  }
  // One picture per category, and no two alike.
  for (int r = 0; r < 8; ++r)
    for (int q = r + 1; q < 8; ++q)
      EXPECT_NE(m.index(r, 0).data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage(),
                m.index(q, 0).data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage());

  // Only the nine Booleans have a box; only text, integers and reals (not
  // colours) get an editor, and only in "Valor".
  const std::vector<int> booleanos = {1, 2, 3, 4, 6, 7, 8, 10, 16};
  // These are the two settings under "Temporizadores" (13 and 14), two under "Auto-Desplazamiento"
  // (17 and 18), node 11 and node 20. Nine Booleans, these six and the four colours 22 to 25 make
  // the 19 settings, which is 27 nodes minus 8 categories.
  const std::vector<int> editables = {11, 13, 14, 17, 18, 20};
  // A standalone delegate with a throwaway parent is enough to ask, cell by cell, whether an
  // editor would be created. Each editor that is created is deleted at once.
  TDelegadoPreferencias delegado;
  QWidget padre;
  std::vector<int> conCasilla, conEditor;
  for (int n = 0; n < NumeroNodosPreferencias; ++n) {
    const QModelIndex c = m.IndiceNodo(n, ColumnaCategoria), v = m.IndiceNodo(n, ColumnaValor);
    if (m.flags(c).testFlag(Qt::ItemIsUserCheckable)) {
      conCasilla.push_back(n);
      EXPECT_TRUE(c.data(Qt::CheckStateRole).isValid());
    } else {
      EXPECT_FALSE(c.data(Qt::CheckStateRole).isValid()) << n;
    }
    EXPECT_FALSE(m.flags(v).testFlag(Qt::ItemIsUserCheckable));
    // The category column never yields an editor, whatever the node's kind.
    EXPECT_EQ(delegado.createEditor(&padre, {}, c), nullptr);
    if (QWidget* e = delegado.createEditor(&padre, {}, v)) {
      conEditor.push_back(n);
      delete e;
    }
    // The ItemIsEditable flag must match the editables list exactly, in both directions.
    EXPECT_EQ(m.flags(v).testFlag(Qt::ItemIsEditable),
              std::find(editables.begin(), editables.end(), n) != editables.end());
    EXPECT_EQ(Qt::Alignment(v.data(Qt::TextAlignmentRole).toInt()),
              Qt::AlignRight | Qt::AlignVCenter);
  }
  EXPECT_EQ(conCasilla, booleanos);
  EXPECT_EQ(conEditor, editables);

  // Hints from the table.
  EXPECT_EQ(Texto(m.IndiceNodo(npManipulacionDistanciaMax, 0).data(Qt::ToolTipRole)),
            "Distancia máxima:\nDistancia máxima (pixeles) a la que se puede seleccionar una "
            "entidad con el ratón");
  // Node 26 is the "Otros" category. Its tooltip follows the same "name:\ndescription" form as a
  // setting's tooltip, here read from the "Valor" cell.
  EXPECT_EQ(Texto(m.IndiceNodo(26, ColumnaValor).data(Qt::ToolTipRole)), "Otros:\nOtros otros");
}

TEST_F(PanelPreferencias, ValuesShowAsTheirKindWithTheUnitAfter) {
  // The panel already exists when this value is set. The expected "0.125" therefore shows that the
  // model reads the current preference when asked for data.
  Preferencias().SetTiempoAutoDesplazamiento(Real(0.125));
  struct TCaso {
    int Nodo;
    const char* Valor;
    const char* Unidad;
  };
  // Categories and Boolean rows show neither text nor unit. Colour rows show the palette name, and
  // numbers show their unit apart, under RolUnidad.
  const TCaso casos[] = {
      {0, "", ""},  // a category
      {npPreguntarEliminar, "", ""},
      {npManipulacionDistanciaMax, "16", "pixel"},
      {npTiempoAnimacion, "0.1", "s"},
      {npTiempoAutoDesplazamiento, "0.125", "s"},
      {npMargenAutoDesplazamiento, "40", "pixel"},
      {npTextoNuevoMecanismo, "Nuevo Mecanismo", ""},
      {npColorFondo, "colorWhite", ""},
      {npColorSeleccion, "colorBlue", ""},
      {npColorRoto, "colorSilver", ""},
      {npColorCandidato, "colorLightOrange", ""},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Nodo);
    EXPECT_EQ(TextoValor(panel, c.Nodo), c.Valor);
    EXPECT_EQ(Texto(Valor(panel, c.Nodo).data(RolUnidad)), c.Unidad);
  }
  // RolColor carries the palette index only on colour rows: 31 for colorSilver, and an invalid
  // variant elsewhere.
  EXPECT_EQ(Valor(panel, npColorRoto).data(RolColor).toInt(), 31);
  EXPECT_FALSE(Valor(panel, npManipulacionDistanciaMax).data(RolColor).isValid());
}

TEST_F(PanelPreferencias, TypedDistanceEnablesSaveAndSavesNineteenSortedKeys) {
  // The file lives in the environment's data folder, so Guardar can write it.
  const std::string fichero = entorno.Datos.Ruta("Preferencias.ini");
  Preferencias().EstablecerFichero(fichero);
  const int r = Mostrar(panel, [&](TPanelPreferencias& P) {
    EXPECT_FALSE(P.GetModified());
    EXPECT_FALSE(P.BotonGuardar->isEnabled());
    // The edit goes straight into Preferencias, as the check below shows, before anything is
    // saved. Saving then accepts the dialog and hides it.
    Escribir(P, npManipulacionDistanciaMax, "20");
    EXPECT_EQ(TextoValor(P, npManipulacionDistanciaMax), "20");
    EXPECT_EQ(Texto(Valor(P, npManipulacionDistanciaMax).data(RolUnidad)), "pixel");
    EXPECT_EQ(Preferencias().GetManipulacionDistanciaMax(), 20);
    EXPECT_TRUE(P.GetModified());
    EXPECT_TRUE(P.BotonGuardar->isEnabled());
    QTest::mouseClick(P.BotonGuardar, Qt::LeftButton);
    EXPECT_FALSE(P.isVisible());
  });
  EXPECT_EQ(r, QDialog::Accepted);
  EXPECT_FALSE(panel.GetModified());

  // Section "Preferencias" with the 19 properties in alphabetical order.
  const std::vector<std::string> claves = {
      "ColorCandidato",         "ColorFondo",
      "ColorRoto",              "ColorSeleccion",
      "HabilitarAutoDesplazamiento", "ManipulacionDistanciaMax",
      "ManipulacionSnap",       "MargenAutoDesplazamiento",
      "MostrarDescripcion",     "MostrarSplash",
      "MostrarVersionWeb",      "PasoAutoDesplazamiento",
      "PreguntarEliminar",      "PreguntarGuardarMecanismo",
      "PreguntarNuevoCiclo",    "PreguntarSalir",
      "TextoNuevoMecanismo",    "TiempoAnimacion",
      "TiempoAutoDesplazamiento"};
  // The file is read back line by line. The first line is the section header, and each later
  // non-empty line contributes the text before '='. That gives one key per setting, 19 in all, in
  // alphabetical order.
  const std::vector<std::string> lineas = PartirLineas(LeerBytes(fichero));
  ASSERT_FALSE(lineas.empty());
  EXPECT_EQ(lineas.front(), "[Preferencias]");
  std::vector<std::string> leidas;
  for (std::size_t i = 1; i < lineas.size(); ++i)
    if (!lineas[i].empty()) leidas.push_back(lineas[i].substr(0, lineas[i].find('=')));
  EXPECT_EQ(leidas, claves);
  EXPECT_NE(std::find(lineas.begin(), lineas.end(), "ManipulacionDistanciaMax=20"), lineas.end());
}

TEST_F(PanelPreferencias, FailedSaveKeepsTheWindowAndTheEdits) {
  // The "falta" folder is never created, so writing the file fails.
  const std::string fichero = entorno.Datos.Ruta("falta/Preferencias.ini");
  Preferencias().EstablecerFichero(fichero);
  // The error box is not scripted beforehand. It is read back from Recibidos once the window has
  // closed.
  Mensajes().PermitirMensajes();
  const int r = Mostrar(panel, [&](TPanelPreferencias& P) {
    Escribir(P, npMargenAutoDesplazamiento, "30");
    QTest::mouseClick(P.BotonGuardar, Qt::LeftButton);
    EXPECT_TRUE(P.isVisible());
    EXPECT_TRUE(P.GetModified());
    EXPECT_TRUE(P.BotonGuardar->isEnabled());
    // Closing by the window's own box yields Rejected, and it neither restores nor saves the edit.
    P.close();
  });
  EXPECT_EQ(r, QDialog::Rejected);
  ASSERT_EQ(Mensajes().Recibidos().size(), 1u);
  const TMensajeRecibido& m = Mensajes().Recibidos()[0];
  EXPECT_EQ(m.Tipo, TTipoMensaje::tmError);
  // The message lines are separated by '\r'. Only the presence of a reason after the path is
  // checked, not its wording.
  const std::string inicio = "No se han podido guardar las preferencias en\r" + fichero + "\r";
  EXPECT_EQ(m.Texto.substr(0, inicio.size()), inicio);
  EXPECT_GT(m.Texto.size(), inicio.size());  // the reason
  EXPECT_FALSE(std::filesystem::exists(fichero));
  // Closing by the window's own box keeps the edit in memory.
  EXPECT_EQ(Preferencias().GetMargenAutoDesplazamiento(), 30);
}

TEST_F(PanelPreferencias, DefaultsThenCancelBringBackTheValuesOfShowTime) {
  TPreferencias esperadas;
  // The same six changes go into the live preferences and into esperadas. Esperadas thus holds
  // exactly what was in effect when the window opened, which Cancel must bring back.
  for (TPreferencias* p : {&Preferencias(), &esperadas}) {
    p->SetPreguntarSalir(false);
    p->SetMostrarDescripcion(true);
    p->SetManipulacionDistanciaMax(30);
    p->SetTiempoAnimacion(Real(0.25));
    p->SetTextoNuevoMecanismo("Leva");
    p->SetColorFondo(5);
  }
  const int r = Mostrar(panel, [&](TPanelPreferencias& P) {
    const TModeloPreferencias& m = P.Modelo();
    EXPECT_EQ(m.IndiceNodo(npPreguntarSalir, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(m.IndiceNodo(npMostrarDescripcion, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    // A click on a box changes the value and marks the window modified.
    PulsarCasilla(P, npPreguntarEliminar);
    EXPECT_FALSE(Preferencias().GetPreguntarEliminar());
    EXPECT_TRUE(P.GetModified());

    // "Por defecto" loads the defaults into memory at once: 16 pixels, 0.1 s, "Nuevo Mecanismo"
    // and colour 39. The window stays open with Save enabled.
    QTest::mouseClick(P.BotonPorDefecto, Qt::LeftButton);
    EXPECT_TRUE(P.isVisible());
    EXPECT_TRUE(P.BotonGuardar->isEnabled());
    EXPECT_TRUE(Preferencias().GetPreguntarSalir());
    EXPECT_TRUE(Preferencias().GetPreguntarEliminar());
    EXPECT_FALSE(Preferencias().GetMostrarDescripcion());
    EXPECT_EQ(Preferencias().GetManipulacionDistanciaMax(), 16);
    EXPECT_EQ(Preferencias().GetTiempoAnimacion(), 0.1L);
    EXPECT_EQ(Preferencias().GetTextoNuevoMecanismo(), "Nuevo Mecanismo");
    EXPECT_EQ(Preferencias().GetColorFondo(), 39);
    EXPECT_EQ(m.IndiceNodo(npPreguntarSalir, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(TextoValor(P, npManipulacionDistanciaMax), "16");
    EXPECT_EQ(TextoValor(P, npColorFondo), "colorWhite");

    // Cancel restores every node to its value at show time. That includes the box clicked earlier,
    // which the loop below checks node by node, categories included.
    QTest::mouseClick(P.BotonCancelar, Qt::LeftButton);
    EXPECT_FALSE(P.isVisible());
  });
  EXPECT_EQ(r, QDialog::Rejected);
  for (int n = 0; n < NumeroNodosPreferencias; ++n)
    EXPECT_EQ(Preferencias().GetValor(n), esperadas.GetValor(n)) << n;
  EXPECT_EQ(TextoValor(panel, npManipulacionDistanciaMax), "30");
  EXPECT_EQ(panel.Modelo().IndiceNodo(npPreguntarSalir, 0).data(Qt::CheckStateRole).toInt(),
            Qt::Unchecked);

  // A second show takes a new snapshot and starts unmodified.
  Mostrar(panel, [](TPanelPreferencias& P) {
    EXPECT_FALSE(P.GetModified());
    EXPECT_FALSE(P.BotonGuardar->isEnabled());
    P.close();
  });
}

TEST_F(PanelPreferencias, ColourOpensThePaletteAtTheMouseInsteadOfAnEditor) {
  // The real palette window is registered so that a click on a colour cell shows it through the
  // scripted service.
  Formularios().Registrar(frmPanelColores, std::make_unique<TPanelColores>());
  struct TCaso {
    int Elegido;
    const char* Nombre;
    QColor Muestra;
    bool Modificado;
  };
  // Colour 39 is the default background colour. Choosing it again changes nothing, so the window
  // must stay unmodified and Save disabled.
  const TCaso casos[] = {
      {13, "colorBlue", QColor(0, 0, 255), true},
      {39, "colorWhite", QColor(255, 255, 255), false},  // the colour it had
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Elegido);
    // Defaults are reloaded for each case, so the blue chosen in the first case does not carry
    // into the second.
    Preferencias().CargarValoresPorDefecto();
    TFormulariosGuionizados formularios;
    formularios.Esperar("PanelPreferencias", [&](QDialog& F) {
      auto& P = static_cast<TPanelPreferencias&>(F);
      TArbolPreferencias& a = *P.ArbolPreferencias;
      // This expectation is registered before the click that opens the palette. The palette
      // arrives preselecting the current colour 39 and placed at the mouse pointer, and no line
      // editor was opened for the cell.
      formularios.Esperar("PanelColores", [&](QDialog& Paleta) {
        auto& colores = static_cast<TPanelColores&>(Paleta);
        EXPECT_EQ(colores.ColorSeleccionado(), 39);
        EXPECT_EQ(colores.pos(), QCursor::pos());
        EXPECT_EQ(a.findChild<QLineEdit*>(), nullptr);
        colores.Boton(c.Elegido)->click();
      });
      const QRect celda = a.visualRect(Valor(P, npColorFondo));
      QTest::mouseClick(a.viewport(), Qt::LeftButton, {}, celda.center());
      // Two windows were shown through the script: the preferences window and then the palette.
      EXPECT_EQ(formularios.Mostrados().size(), 2u);
      EXPECT_EQ(a.findChild<QLineEdit*>(), nullptr);
      EXPECT_EQ(Preferencias().GetColorFondo(), c.Elegido);
      EXPECT_EQ(TextoValor(P, npColorFondo), c.Nombre);
      EXPECT_EQ(P.GetModified(), c.Modificado);
      EXPECT_EQ(P.BotonGuardar->isEnabled(), c.Modificado);
      // The swatch at the cell's right end, in the chosen colour, with the
      // name before it.
      a.viewport()->repaint();
      const QImage imagen = a.viewport()->grab().toImage();
      const QRect muestra = TDelegadoPreferencias::RectanguloMuestra(celda);
      EXPECT_EQ(muestra.height(), celda.height() - 4);
      EXPECT_EQ(muestra.right(), celda.right() - 2);
      EXPECT_EQ(muestra.top(), celda.top() + 2);
      // For case 13 the swatch's centre pixel must be pure blue, QColor(0, 0, 255).
      EXPECT_EQ(imagen.pixelColor(muestra.center()), c.Muestra);
      P.close();
    });
    MostrarModal(panel);
  }
  // A double click or F2 never starts an editor on a colour row either.
  Preferencias().CargarValoresPorDefecto();
  TFormulariosGuionizados formularios;
  formularios.Esperar("PanelPreferencias", [&](QDialog& F) {
    auto& P = static_cast<TPanelPreferencias&>(F);
    TArbolPreferencias& a = *P.ArbolPreferencias;
    // Should the palette appear, it is scripted to be rejected. The checks below then confirm that
    // no line editor exists and that colour 31 and the unmodified state remain.
    formularios.Esperar("PanelColores", QDialog::Rejected);
    a.setCurrentIndex(Valor(P, npColorRoto));
    QTest::keyClick(&a, Qt::Key_F2);
    EXPECT_EQ(a.findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(Preferencias().GetColorRoto(), 31);
    EXPECT_FALSE(P.GetModified());
    P.close();
  });
  MostrarModal(panel);
}

TEST_F(PanelPreferencias, EntriesThatAreNotValuesAreRefusedAndChangeNothing) {
  struct TCaso {
    int Nodo;
    const char* Texto;
    const char* Mensaje;
  };
  // "2147483648" is one past the largest int. Negative integers parse but are refused with a
  // message of their own. "1e99999" exceeds the double range.
  const TCaso casos[] = {
      {npManipulacionDistanciaMax, "abc", "'abc' no es un valor entero válido"},
      {npMargenAutoDesplazamiento, "12abc", "'12abc' no es un valor entero válido"},
      {npPasoAutoDesplazamiento, "2147483648", "'2147483648' no es un valor entero válido"},
      {npManipulacionDistanciaMax, "-5", "El valor no puede ser negativo."},
      {npMargenAutoDesplazamiento, "-1", "El valor no puede ser negativo."},
      {npPasoAutoDesplazamiento, "-3", "El valor no puede ser negativo."},
      {npTiempoAnimacion, "0,5,5", "'0,5,5' no es un valor real válido"},
      {npTiempoAutoDesplazamiento, "", "'' no es un valor real válido"},
      {npTiempoAnimacion, "1e99999", "'1e99999' no es un valor real válido"},
  };
  Mostrar(panel, [&](TPanelPreferencias& P) {
    for (const TCaso& c : casos) {
      SCOPED_TRACE(c.Texto);
      // The value and text are captured first. The message is scripted before typing because the
      // error box appears while the entry is committed.
      const TValorPreferencia antes = Preferencias().GetValor(c.Nodo);
      const std::string textoAntes = TextoValor(P, c.Nodo);
      Mensajes().EsperarMensaje(TTipoMensaje::tmError, c.Mensaje);
      Escribir(P, c.Nodo, QString::fromUtf8(c.Texto));
      EXPECT_EQ(Preferencias().GetValor(c.Nodo), antes);
      EXPECT_EQ(TextoValor(P, c.Nodo), textoAntes);
      // After each refusal the window is still as it was at show time: unmodified and with Save
      // disabled.
      EXPECT_FALSE(P.GetModified());
      EXPECT_FALSE(P.BotonGuardar->isEnabled());
    }
    Mensajes().VerificarAgotado();
    P.close();
  });
}

TEST_F(PanelPreferencias, EntriesThatAreValuesAreTaken) {
  struct TCaso {
    int Nodo;
    const char* Texto;
    const char* Mostrado;
  };
  // Taken entries are shown in a standard form, so "+7" shows as 7 and "1e-2" as 0.01.
  const TCaso casos[] = {
      {npManipulacionDistanciaMax, "0", "0"},
      {npPasoAutoDesplazamiento, "+7", "7"},
      {npTiempoAnimacion, "0.25", "0.25"},
      {npTiempoAutoDesplazamiento, "1e-2", "0.01"},
      {npTextoNuevoMecanismo, "Leva 2", "Leva 2"},
  };
  Mostrar(panel, [&](TPanelPreferencias& P) {
    for (const TCaso& c : casos) {
      SCOPED_TRACE(c.Texto);
      Escribir(P, c.Nodo, QString::fromUtf8(c.Texto));
      EXPECT_EQ(TextoValor(P, c.Nodo), c.Mostrado);
      EXPECT_TRUE(P.GetModified());
    }
    P.close();
  });
  // The window was closed by its box, so every taken value remains in the preferences.
  EXPECT_EQ(Preferencias().GetManipulacionDistanciaMax(), 0);
  EXPECT_EQ(Preferencias().GetPasoAutoDesplazamiento(), 7);
  EXPECT_EQ(Preferencias().GetTiempoAnimacion(), Real(0.25));
  EXPECT_EQ(Preferencias().GetTiempoAutoDesplazamiento(), 0.01L);
  EXPECT_EQ(Preferencias().GetTextoNuevoMecanismo(), "Leva 2");
}

// Every number setting reads a typed or pasted text by the property editor's
// rule: what it refuses is refused with the message of the setting's kind and
// nothing changed; the largest value it takes is taken, in any spelling (a
// pixel count as a whole number, a time up to the largest finite double).
TEST_F(PanelPreferencias, NumberSettingsTakeWhatThePropertyEditorTakes) {
  struct TAjuste {
    int Nodo;
    const char* Clase;
    const char* Mayor;
    TValorPreferencia Valor;
  };
  // The largest int is given in three spellings: with ".0", as 2.147483647e9 with a leading space,
  // and with a plus sign. The real settings take the largest finite double, also with a tab, a
  // trailing space and a capital E.
  const TAjuste ajustes[] = {
      {npManipulacionDistanciaMax, "entero", "2147483647.0", 2147483647},
      {npMargenAutoDesplazamiento, "entero", " 2.147483647e9", 2147483647},
      {npPasoAutoDesplazamiento, "entero", "+2147483647", 2147483647},
      {npTiempoAnimacion, "real", "1.7976931348623157e308", Real(1.7976931348623157e308L)},
      {npTiempoAutoDesplazamiento, "real", "\t1.7976931348623157E+308 ",
       Real(1.7976931348623157e308L)},
  };
  // The texts 1e400 and -1e400 overflow a double, "1e" has no exponent digits, "--1" has two
  // signs, "1,5,5" is not a number and "" is empty. Each gets the message naming the setting's
  // kind.
  const char* const rechazados[] = {"1e400", "-1e400", "1e", "--1", "1,5,5", ""};
  Mostrar(panel, [&](TPanelPreferencias& P) {
    for (const TAjuste& c : ajustes)
      for (const bool pegado : {false, true}) {
        for (const char* t : rechazados) {
          SCOPED_TRACE(std::to_string(c.Nodo) + (pegado ? " pasted \"" : " typed \"") + t + "\"");
          const TValorPreferencia antes = Preferencias().GetValor(c.Nodo);
          const std::string textoAntes = TextoValor(P, c.Nodo);
          Mensajes().EsperarMensaje(TTipoMensaje::tmError, std::string("'") + t + "' no es un valor " +
                                                               c.Clase + " válido");
          if (pegado)
            Pegar(P, c.Nodo, QString::fromUtf8(t));
          else
            Escribir(P, c.Nodo, QString::fromUtf8(t));
          EXPECT_EQ(Preferencias().GetValor(c.Nodo), antes);
          EXPECT_EQ(TextoValor(P, c.Nodo), textoAntes);
          EXPECT_FALSE(P.GetModified());
          Mensajes().VerificarAgotado();
        }
      }
    // The accepted values come only after all the refusals, so the modified flag checked next is
    // set by these pastes alone.
    for (const TAjuste& c : ajustes) {
      SCOPED_TRACE(c.Mayor);
      Pegar(P, c.Nodo, QString::fromUtf8(c.Mayor));
      EXPECT_EQ(Preferencias().GetValor(c.Nodo), c.Valor);
      EXPECT_TRUE(P.GetModified());
    }
    Mensajes().VerificarAgotado();
    P.close();
  });
}

// A number setting the preferences file holds is read as the window reads
// the same text typed or pasted in its cell: both take it, with one value,
// or both refuse it (the file's setting keeping its default).
TEST_F(PanelPreferencias, AStoredNumberIsReadAsTheWindowReadsItsText) {
  // Cuenta selects the whole-number columns of TextosNumeros (CuentaTomada, ValorCuenta).
  // Otherwise the real columns are used.
  const struct {
    int Nodo;
    const char* Clave;
    bool Cuenta;
  } ajustes[] = {{npManipulacionDistanciaMax, "ManipulacionDistanciaMax", true},
                 {npMargenAutoDesplazamiento, "MargenAutoDesplazamiento", true},
                 {npPasoAutoDesplazamiento, "PasoAutoDesplazamiento", true},
                 {npTiempoAnimacion, "TiempoAnimacion", false},
                 {npTiempoAutoDesplazamiento, "TiempoAutoDesplazamiento", false}};
  TCarpetaTemporal carpeta;
  const std::filesystem::path fichero = carpeta.Ruta() / "Preferencias.ini";
  // Error boxes are let through unscripted. Whether the window took a text is judged by whether
  // the count of received messages stayed the same.
  Mensajes().PermitirMensajes();
  Mostrar(panel, [&](TPanelPreferencias& P) {
    for (const auto& a : ajustes)
      for (const TTextoNumero& t : TextosNumeros)
        for (const bool pegado : {false, true}) {
          SCOPED_TRACE(std::string(a.Clave) + (pegado ? " pasted \"" : " typed \"") + t.Texto +
                       "\"");
          const bool tomado = a.Cuenta ? t.CuentaTomada : t.RealTomado;
          const TValorPreferencia esperado =
              a.Cuenta ? TValorPreferencia(t.ValorCuenta) : TValorPreferencia(t.ValorReal);
          const TValorPreferencia antes = Preferencias().GetValor(a.Nodo);
          // If the current value already equalled the expected one, a refused text and a taken
          // text would leave the same value, and the check below could not tell them apart.
          ASSERT_NE(antes, esperado);
          const std::size_t recibidos = Mensajes().Recibidos().size();
          if (pegado)
            Pegar(P, a.Nodo, t.Texto);
          else
            Escribir(P, a.Nodo, t.Texto);
          const bool tomadoVentana = Mensajes().Recibidos().size() == recibidos;
          EXPECT_EQ(tomadoVentana, tomado);
          EXPECT_EQ(Preferencias().GetValor(a.Nodo), tomado ? esperado : antes);

          // The file holds only this one key with the same text and CRLF line endings. A fresh
          // TPreferencias loads it, so nothing from the live preferences leaks in.
          EscribirBytes(fichero, std::string("[Preferencias]\r\n") + a.Clave + "=" + t.Texto + "\r\n");
          TPreferencias leidas;
          leidas.EstablecerFichero(fichero.string());
          const TResultadoCargaPreferencias r = leidas.Cargar();
          // Cargar lists the keys it refused. That list must be empty exactly when the window took
          // the text.
          EXPECT_EQ(r.ClavesNoValidas.empty(), tomadoVentana);
          // A refused key leaves the loaded setting at the value of a default-built TPreferencias.
          EXPECT_EQ(leidas.GetValor(a.Nodo),
                    tomado ? esperado : TPreferencias().GetValor(a.Nodo));
          // The live value is put back so that every text starts from the same value. Without
          // this, a later case's expected value could equal the current one and fail the check
          // above.
          Preferencias().SetValor(a.Nodo, antes);
        }
    P.close();
  });
}

// "&Preferencias.." shows the registered window, and the main window applies
// the preferences whatever the window answered: the animation timer's
// interval follows TiempoAnimacion (seconds to ms).
TEST(MenuPreferencias, AppliesThePreferencesAfterTheWindow) {
  TEntornoVentana entorno;
  auto v = CrearVentana(true);
  // The factory registered for frmPanelPreferencias builds the window, and the window is
  // registered under the same slot, so the menu finds it.
  Formularios().Registrar(frmPanelPreferencias, Formularios().Fabrica(frmPanelPreferencias)());
  ASSERT_NE(Formularios().Obtener<TPanelPreferencias>(frmPanelPreferencias), nullptr);
  EXPECT_EQ(v->MenuPreferencias->text().toStdString(), "&Preferencias..");

  TFormulariosGuionizados formularios;
  // Closed by its own box: the typed 0.5 s stays and is applied.
  formularios.Esperar("PanelPreferencias", [](QDialog& F) {
    Escribir(static_cast<TPanelPreferencias&>(F), npTiempoAnimacion, "0.5");
    F.close();
  });
  // Triggering the action shows the registered window, which the script above handles.
  v->MenuPreferencias->trigger();
  EXPECT_EQ(v->Temporizador->interval(), 500);

  // Cancelled: the value of show time (0.3 s, not applied before) is applied.
  Preferencias().SetTiempoAnimacion(Real(0.3));
  formularios.Esperar("PanelPreferencias", [](QDialog& F) {
    auto& P = static_cast<TPanelPreferencias&>(F);
    Escribir(P, npTiempoAnimacion, "0.7");
    QTest::mouseClick(P.BotonCancelar, Qt::LeftButton);
  });
  v->MenuPreferencias->trigger();
  EXPECT_EQ(Preferencias().GetTiempoAnimacion(), Real(0.3));
  EXPECT_EQ(v->Temporizador->interval(), 300);
}

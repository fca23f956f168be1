// The property editor window in its slot: its hooks, the grid it shows for
// a node, its sizes and colours, and the edits a user makes with the mouse
// and the keys, each reaching the entity only through the checked commit.
// The mechanism is the default four-bar with its motor at 60 degrees.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "EntornoVentana.h"
#include "MensajesGuionizados.h"
#include "MenusGuionizados.h"
#include "UnArbol.h"
#include "UnCodigoEntidad.h"
#include "UnEnganchesVentana.h"
#include "UnFormularios.h"
#include "UnPanelArbolMecanismo.h"
#include "UnPanelEditorEntidades.h"
#include "UnPanelFiltrosGraficos.h"
#include "UnTArbolMecanismo.h"
#include "UnTBarra.h"
#include "UnTEntidadMotora.h"
#include "UnTExcentricidad.h"
#include "UnTMec4Barras.h"
#include "UnTMecBielaManivela.h"
#include "UnTPuntoAsociado.h"
#include "UnTPuntoExtremo.h"
#include "UnVentanaPrincipal.h"

namespace {

template <typename T>
T* De(TNodoArbol* N) {
  return N ? dynamic_cast<T*>(N->GetDatos()) : nullptr;
}

struct TPrograma : TProgramaPrueba {
  TPanelEditorEntidades* Editor =
      Formularios().Obtener<TPanelEditorEntidades>(frmPanelEditorEntidades);
  TPanelArbolMecanismo* Arbol = Formularios().Obtener<TPanelArbolMecanismo>(frmPanelArbolMecanismo);
  TNodoArbol* Raiz = nullptr;
  TNodoArbol* A = nullptr;
  TNodoArbol* B = nullptr;
  TNodoArbol* Barra3 = nullptr;

  TPrograma() {
    TArbolMecanismo& T = V->ArbolMecanismo();
    Raiz = CrearMecanismoArbol(T, codigoMec4Barras);
    De<TMec4Barras>(Raiz)->AsignarGeometriaPorDefecto();
    ActualizarCdgEslabones(T);
    A = Raiz->GetHijo(1);
    B = Raiz->GetHijo(2);
    Barra3 = A->GetPrimerHijo();
    EntidadMotora().DefectoRotativo.Posicion = Pi / 3;
    EntidadMotora().InicializarPosicion();
    V->Refrescar();
    V->SetModificado(false);
  }

  // The centre of a cell of the grid, in viewport pixels.
  QPoint Celda(int Fila, int Columna) const {
    return Editor->GridEditor->visualRect(Editor->GridEditor->model()->index(Fila, Columna)).center();
  }
  // The middle of a row's button.
  QPoint Boton(int Fila) const {
    const QRect r = Editor->GridEditor->visualRect(Editor->GridEditor->model()->index(Fila, 1));
    return QPoint(r.right() - TPanelEditorEntidades::AltoFila / 2, r.top() + TPanelEditorEntidades::AltoFila / 2);
  }
  void Pulsar(QPoint Punto) const {
    QTest::mouseClick(Editor->GridEditor->viewport(), Qt::LeftButton, {}, Punto);
  }
  // Shows a node and opens its row's in-place editor with a click.
  QLineEdit& Editar(TNodoArbol* Nodo, int Fila) {
    Editor->SetNodo(Nodo);
    Editor->show();
    Pulsar(Celda(Fila, 1));
    EXPECT_TRUE(Editor->ModoEdicion());
    return *Editor->EditorEnLinea;
  }
  Real Longitud3() const { return De<TBarra>(Barra3)->GetLongitud(); }
};

}  // namespace

TEST(EditorPanel, ElRegistroLoCreaOcultoConSusEnganches) {
  TPrograma P;
  ASSERT_NE(P.Editor, nullptr);
  EXPECT_FALSE(P.Editor->isVisible());
  EXPECT_EQ(P.Editor->windowTitle(), QString("Editor de Propiedades"));
  EXPECT_EQ(P.Editor->minimumWidth(), 192);
  EXPECT_EQ(P.Editor->size(), QSize(237, 232));
  EXPECT_EQ(P.Editor->GridEditor->columnWidth(0), 96);
  EXPECT_TRUE(P.Editor->GridEditor->horizontalHeader()->isHidden());
  EXPECT_TRUE(P.Editor->GridEditor->verticalHeader()->isHidden());
  const TEnganchesVentana& h = EnganchesVentana();
  EXPECT_TRUE(h.RefrescarEditorEntidades && h.MenuDatosClick);
  auto* Capas = Formularios().Obtener<TPanelFiltrosGraficos>(frmPanelFiltrosGraficos);
  ASSERT_NE(Capas, nullptr);
  EXPECT_TRUE(Capas->Modelo().Enganches.EditarEntidad);
  Formularios().Registrar(frmPanelEditorEntidades, nullptr);
  EXPECT_FALSE(h.RefrescarEditorEntidades || h.MenuDatosClick);
  EXPECT_FALSE(Capas->Modelo().Enganches.EditarEntidad);
}

TEST(EditorPanel, DatosMuestraElNodoSeleccionadoConSuFilaUnoActual) {
  TPrograma P;
  ASSERT_TRUE(P.Arbol->SeleccionarNodo(P.Raiz));
  EnganchesVentana().MenuDatosClick();
  EXPECT_TRUE(P.Editor->isVisible());
  EXPECT_EQ(P.Editor->GetNodoEditado(), P.Raiz);
  EXPECT_EQ(P.Editor->FilaActual(), 1);
  const auto* M = P.Editor->GridEditor->model();
  EXPECT_EQ(M->index(0, 0).data().toString(), QString("Nombre"));
  EXPECT_EQ(M->index(0, 1).data().toString(), QString("Mec. 4 Barras"));
  EXPECT_EQ(M->index(1, 0).data().toString(), QString("Cruzado"));
  // Another selection in the tree follows into the editor; none hides it.
  ASSERT_TRUE(P.Arbol->SeleccionarNodo(P.Barra3));
  EXPECT_EQ(P.Editor->GetNodoEditado(), P.Barra3);
  ASSERT_TRUE(P.Arbol->SeleccionarNodo(nullptr));
  EXPECT_FALSE(P.Editor->isVisible());
}

TEST(EditorPanel, UnaBarraDaAlturaCientoCincoYValoresEnAzulMarino) {
  TPrograma P;
  P.Editor->SetNodo(P.Barra3);
  P.Editor->show();
  // Six rows of 16 pixels and their grid lines, and the frame.
  EXPECT_EQ(P.Editor->GridEditor->model()->rowCount(), 6);
  EXPECT_EQ(P.Editor->height(), 105);
  const QImage Imagen = P.Editor->GridEditor->viewport()->grab().toImage();
  const QRect Valor = P.Editor->GridEditor->visualRect(P.Editor->GridEditor->model()->index(1, 1));
  bool Azul = false;
  for (int x = Valor.left(); x <= Valor.right() && !Azul; ++x)
    for (int y = Valor.top(); y <= Valor.bottom() && !Azul; ++y)
      Azul = Imagen.pixelColor(x * Imagen.width() / P.Editor->GridEditor->viewport()->width(),
                               y * Imagen.height() / P.Editor->GridEditor->viewport()->height()) ==
             QColor(0, 0, 128);
  EXPECT_TRUE(Azul);
  // A picture of the four-bar's root, with a coupler point's buttons, for a person to look at.
  P.Editor->SetNodo(P.Raiz);
  EXPECT_TRUE(P.Editor->grab().save(QString(KINETRA_IMAGENES) + "/editor_cuatro_barras.png"));
  P.Editor->SetNodo(CrearPuntoAsociado(P.Barra3));
  EXPECT_TRUE(P.Editor->grab().save(QString(KINETRA_IMAGENES) + "/editor_punto_asociado.png"));
}

TEST(EditorPanel, LongitudTecleadaConEnterMueveBYVuelveAConfirmarseAlDesactivar) {
  TPrograma P;
  QLineEdit& Campo = P.Editar(P.Barra3, 1);
  EXPECT_EQ(Campo.text(), QString("7"));
  QTest::keyClick(&Campo, Qt::Key_End);
  QTest::keyClick(&Campo, Qt::Key_Backspace);
  QTest::keyClicks(&Campo, "7.5");
  QTest::keyClick(&Campo, Qt::Key_Return);
  EXPECT_EQ(P.Longitud3(), 7.5L);
  EXPECT_TRUE(P.V->Modificado);
  // Circles about A (1.5, 2.598076), radius 7.5, and O4 (8, 0), radius 5.
  const TVector PB = De<TPuntoExtremo>(P.B)->GetPosicion(0);
  EXPECT_NEAR(static_cast<double>(PB.X), 8.617820, 1e-6);
  EXPECT_NEAR(static_cast<double>(PB.Y), 4.961683, 1e-6);
  // The editor stays open on the row; deactivation commits it again, the
  // same value, which leaves the mechanism unmodified.
  EXPECT_TRUE(P.Editor->ModoEdicion());
  P.V->SetModificado(false);
  P.Editor->ConfirmarEdicion();
  EXPECT_EQ(P.Longitud3(), 7.5L);
  EXPECT_FALSE(P.V->Modificado);
  EXPECT_FALSE(P.Editor->ModoEdicion());
}

TEST(EditorPanel, ElFiltroRehusaMenosEnFilasPositivasYUnSegundoPunto) {
  TPrograma P;
  QLineEdit& Campo = P.Editar(P.Barra3, 1);  // "Longitud", kind 1
  Campo.setCursorPosition(0);
  QTest::keyClick(&Campo, Qt::Key_Minus, {}, 0);
  EXPECT_EQ(Campo.text(), QString("7"));
  QTest::keyClick(&Campo, Qt::Key_End);
  QTest::keyClicks(&Campo, ".5.2");
  EXPECT_EQ(Campo.text(), QString("7.52"));
  // "Par Externo" (kind 0) takes a minus at the start.
  QLineEdit& Par = P.Editar(P.Barra3, 4);
  ASSERT_EQ(P.Editor->Editor().Titulo(4), "Par Externo");
  Par.setCursorPosition(0);
  QTest::keyClick(&Par, Qt::Key_Minus);
  EXPECT_EQ(Par.text(), QString("-0"));
  // Its second "." is refused too.
  QTest::keyClick(&Par, Qt::Key_End);
  QTest::keyClicks(&Par, ".5.2");
  EXPECT_EQ(Par.text(), QString("-0.52"));
  // A coupler point's distance (kind 3) refuses it in mode 1.
  TNodoArbol* NP = CrearPuntoAsociado(P.Barra3);
  P.Editor->SetNodo(NP);
  P.Pulsar(P.Boton(2));
  EXPECT_EQ(P.Editor->Editor().Modos[2], 1);
  P.Pulsar(P.Celda(2, 1));
  ASSERT_TRUE(P.Editor->ModoEdicion());
  QLineEdit& Distancia = *P.Editor->EditorEnLinea;
  Distancia.setCursorPosition(0);
  const QString Antes = Distancia.text();
  QTest::keyClick(&Distancia, Qt::Key_Minus);
  EXPECT_EQ(Distancia.text(), Antes);
  // At most one "." in the distance as well.
  QTest::keyClick(&Distancia, Qt::Key_End);
  QTest::keyClicks(&Distancia, ".5.1");
  EXPECT_EQ(Distancia.text(), Antes + (Antes.contains('.') ? "51" : ".51"));
  P.Editor->ConfirmarEdicion();
}

// The decimal comma is the decimal point: typed key by key it shows as the
// point, pasted the commit reads it so. A second separator is refused as a
// second point is: typed, its key is dropped; pasted, the text is refused.
TEST(EditorPanel, LaComaDecimalEsElPunto) {
  struct {
    int Fila;  // 1 "Longitud" (no minus), 4 "Par Externo"
    const char* Texto;
    bool Pegado;
    const char* Mostrado;  // what the field shows before Enter
    long double Valor;
  } Casos[] = {
      {1, "2,5", false, "2.5", 2.5L},       {1, "2,5", true, "2,5", 2.5L},
      {4, "-0,75", false, "-0.75", -0.75L}, {4, "-0,75", true, "-0,75", -0.75L},
      {4, "1,5,5", false, "1.55", 1.55L},   {4, "1.5.5", false, "1.55", 1.55L},
      {1, "3,5,5", false, "3.55", 3.55L},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Pegado ? "pasted " : "typed ") + C.Texto);
    TPrograma P;
    QLineEdit& Campo = P.Editar(P.Barra3, C.Fila);
    Campo.selectAll();
    if (C.Pegado) {
      QApplication::clipboard()->setText(C.Texto);
      QTest::keyClick(&Campo, Qt::Key_V, Qt::ControlModifier);
    } else {
      QTest::keyClicks(&Campo, C.Texto);
    }
    EXPECT_EQ(Campo.text(), QString(C.Mostrado));
    QTest::keyClick(&Campo, Qt::Key_Return);
    const TEslabon& Barra = *De<TEslabon>(P.Barra3);
    EXPECT_EQ(C.Fila == 1 ? Barra.GetLongitud() : Barra.MomentoExterno, C.Valor);
    EXPECT_EQ(Barra.GetLongitud() == 7, C.Fila != 1);
    EXPECT_TRUE(P.V->Modificado);
    P.Editor->ConfirmarEdicion();
  }
  // Pasted, a second separator is refused with the error, and nothing changes.
  TPrograma P;
  QLineEdit& Campo = P.Editar(P.Barra3, 1);
  Campo.selectAll();
  QApplication::clipboard()->setText("1,5,5");
  QTest::keyClick(&Campo, Qt::Key_V, Qt::ControlModifier);
  Mensajes().EsperarMensaje(TTipoMensaje::tmError, "Valor no válido para \"Longitud\": \"1,5,5\"");
  QTest::keyClick(&Campo, Qt::Key_Return);
  Mensajes().VerificarAgotado();
  EXPECT_EQ(P.Longitud3(), 7);
  EXPECT_FALSE(P.V->Modificado);
  EXPECT_EQ(Campo.text(), QString("7"));
}

// One error names the caption and the text; nothing changes; the editor is
// left, so the deactivation that follows commits nothing.
TEST(EditorPanel, NumerosMalosDanUnErrorYNoCambianNada) {
  struct {
    const char* Texto;
    bool Pegado;
  // The key filter already refuses a minus in this row, so "-" and "-."
  // come pasted, like the texts no key gives.
  } Casos[] = {{"", false},    {"-", true},    {".", false},       {"-.", true},  {"abc", true},
               {"1,5,5", true}, {"7 m", true},  {"1e99999", true},  {"-3", true}};
  TPrograma P;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    QLineEdit& Campo = P.Editar(P.Barra3, 1);
    Campo.clear();
    if (C.Pegado)
      Campo.insert(C.Texto);
    else
      QTest::keyClicks(&Campo, C.Texto);
    ASSERT_EQ(Campo.text(), QString(C.Texto));
    Mensajes().EsperarMensaje(TTipoMensaje::tmError,
                              std::string("Valor no válido para \"Longitud\": \"") + C.Texto + "\"");
    QTest::keyClick(&Campo, Qt::Key_Return);
    Mensajes().VerificarAgotado();
    EXPECT_EQ(P.Longitud3(), 7);
    EXPECT_FALSE(P.V->Modificado);
    EXPECT_FALSE(P.Editor->ModoEdicion());
    EXPECT_EQ(Campo.text(), QString("7"));
    P.Editor->ConfirmarEdicion();  // no second message
  }
}

TEST(EditorPanel, CabecerasYFilasDePuntosNoSonCeldaActual) {
  TPrograma P;
  P.Editor->SetNodo(P.Barra3);
  P.Editor->show();
  ASSERT_EQ(P.Editor->FilaActual(), 1);
  P.Pulsar(P.Celda(0, 1));  // header
  EXPECT_EQ(P.Editor->FilaActual(), 1);
  P.Pulsar(P.Celda(5, 1));  // "Punto cdg", kind 6
  EXPECT_EQ(P.Editor->FilaActual(), 1);
  P.Pulsar(P.Celda(4, 1));
  EXPECT_EQ(P.Editor->FilaActual(), 4);
  // Down from the last row that may be chosen stays; up skips nothing here.
  QTest::keyClick(P.Editor->GridEditor, Qt::Key_Escape);
  P.Editor->GridEditor->setFocus();
  QTest::keyClick(P.Editor->GridEditor, Qt::Key_Down);
  EXPECT_EQ(P.Editor->FilaActual(), 4);
  QTest::keyClick(P.Editor->GridEditor, Qt::Key_Up);
  EXPECT_EQ(P.Editor->FilaActual(), 3);
  // A coupler point's base row (kind 7) is passed over by the keys.
  P.Editor->SetNodo(CrearPuntoAsociado(P.Barra3));
  EXPECT_EQ(P.Editor->FilaActual(), 2);
  QTest::keyClick(P.Editor->GridEditor, Qt::Key_Up);
  EXPECT_EQ(P.Editor->FilaActual(), 2);
}

TEST(EditorPanel, BotonesDeModoYMenus) {
  TPrograma P;
  TMenusGuionizados Menus;
  TNodoArbol* NP = CrearPuntoAsociado(P.Barra3);
  P.Editor->SetNodo(NP);
  P.Editor->show();
  // The angle (kind 5) starts in mode 2; three presses bring it back.
  ASSERT_EQ(P.Editor->Editor().Tipo(3), 5);
  EXPECT_EQ(P.Editor->Editor().Modos[3], 2);
  for (int m : {0, 1, 2}) {
    P.Pulsar(P.Boton(3));
    EXPECT_EQ(P.Editor->Editor().Modos[3], m);
  }
  // "Punto cdg" of Barra 3: Punto A, Punto B and the coupler point.
  P.Editor->SetNodo(P.Barra3);
  P.Pulsar(P.Boton(5));
  ASSERT_EQ(Menus.Mostrados().size(), 1u);
  QMenu* Menu = Menus.Mostrados().back().Menu;
  ASSERT_EQ(Menu, P.Editor->SubMenuPropiedades);
  ASSERT_EQ(Menu->actions().size(), 3);
  EXPECT_EQ(Menu->actions()[0]->text(), QString("Punto A"));
  EXPECT_EQ(Menu->actions()[1]->text(), QString("Punto B"));
  const QRect r = P.Editor->GridEditor->visualRect(P.Editor->GridEditor->model()->index(5, 1));
  EXPECT_EQ(Menus.Mostrados().back().Posicion,
            P.Editor->GridEditor->viewport()->mapToGlobal(
                QPoint(r.right() - TPanelEditorEntidades::AltoFila + 1, r.top() + TPanelEditorEntidades::AltoFila)));
  ASSERT_TRUE(Menus.Elegir("Punto B"));
  EXPECT_EQ(De<TBarra>(P.Barra3)->PuntoCdg, De<TPunto>(P.B));
  EXPECT_TRUE(P.V->Modificado);
  EXPECT_EQ(P.Editor->GridEditor->model()->index(5, 1).data().toString(), QString("Punto B"));
}

TEST(EditorPanel, NoEnExcentricidadQuitaSuSeccion) {
  TPrograma P;
  TMenusGuionizados Menus;
  TNodoArbol* R = CrearMecanismoArbol(P.V->ArbolMecanismo(), codigoMecBielaManivela);
  De<TMecBielaManivela>(R)->AsignarGeometriaPorDefecto();
  TNodoArbol* Corredera = De<TMecBielaManivela>(R)->GetNodoDeslizadera();
  auto* Excentricidad = De<TExcentricidad>(R->GetHijo(2)->GetPrimerHijo());
  Excentricidad->Nula = false;
  P.Editor->SetNodo(Corredera);
  P.Editor->show();
  ASSERT_EQ(P.Editor->Editor().Secciones.size(), 2u);
  ASSERT_EQ(P.Editor->Editor().Titulo(1), "Excentricidad");
  P.Pulsar(P.Boton(1));
  ASSERT_EQ(Menus.Mostrados().back().Menu, P.Editor->SubMenuSiNo);
  ASSERT_TRUE(Menus.Elegir("No"));
  EXPECT_TRUE(Excentricidad->GetNula());
  EXPECT_EQ(P.Editor->Editor().Secciones.size(), 1u);
  EXPECT_EQ(P.Editor->GridEditor->model()->rowCount(),
            1 + Corredera->GetDatos()->GetNumeroPropiedades());
  EXPECT_TRUE(P.V->Modificado);
}

// The layers' double click on the frame link reaches the editor with no
// node: shown, empty, and deaf to commits, presses and keys.
TEST(EditorPanel, SinNodoSeMuestraVacio) {
  TPrograma P;
  auto* Capas = Formularios().Obtener<TPanelFiltrosGraficos>(frmPanelFiltrosGraficos);
  Capas->Modelo().Enganches.EditarEntidad(nullptr);
  EXPECT_TRUE(P.Editor->isVisible());
  EXPECT_EQ(P.Editor->GridEditor->model()->rowCount(), 0);
  EXPECT_EQ(P.Editor->FilaActual(), -1);
  EXPECT_EQ(P.Editor->height(), 3);
  P.Editor->ConfirmarEdicion();
  P.Editor->ActualizarCeldas();
  P.Pulsar(QPoint(50, 1));
  QTest::keyClick(P.Editor->GridEditor, Qt::Key_Down);
  QTest::keyClicks(P.Editor->GridEditor, "5");
  EXPECT_FALSE(P.Editor->ModoEdicion());
  EXPECT_FALSE(P.V->Modificado);
  // The layers' double click on a bar opens it.
  Capas->Modelo().Enganches.EditarEntidad(P.Barra3->GetDatos());
  EXPECT_EQ(P.Editor->GetNodoEditado(), P.Barra3);
}

TEST(EditorPanel, UnNodoQueSeVaDejaElEditorVacio) {
  TPrograma P;
  P.Editor->SetNodo(P.Raiz);
  P.Editor->OlvidarNodo(P.A);  // not a section of the root
  EXPECT_EQ(P.Editor->GetNodoEditado(), P.Raiz);
  P.Editor->OlvidarNodo(P.Barra3);
  EXPECT_EQ(P.Editor->GetNodoEditado(), nullptr);
  EXPECT_EQ(P.Editor->GridEditor->model()->rowCount(), 0);
}

// Deleting through the tree reaches the editor before the entities go: a
// shown dyad leaves it empty, and nothing of it is read afterwards.
TEST(EditorPanel, BorrarEnElArbolVaciaElEditorQueMostrabaElNodo) {
  TPrograma P;
  TArbolMecanismo& T = P.V->ArbolMecanismo();
  TNodoArbol* Diada = CrearDiadaArbol(codigoDiada4BarrasFija, T, P.B, nullptr);
  P.Editor->SetNodo(Diada);
  P.Editor->show();
  ASSERT_EQ(P.Editor->GetNodoEditado(), Diada);
  T.Eliminar(Diada);
  EXPECT_EQ(P.Editor->GetNodoEditado(), nullptr);
  EXPECT_EQ(P.Editor->GridEditor->model()->rowCount(), 0);
  P.Editor->ActualizarCeldas();
  EXPECT_EQ(P.Editor->GridEditor->model()->rowCount(), 0);
}

// A node freed while it is shown, as a dyad's joint goes with its dyad,
// hides the editor as showing no node does.
TEST(EditorPanel, UnNodoLiberadoMientrasSeMuestraOcultaElEditor) {
  TPrograma P;
  TArbolMecanismo& T = P.V->ArbolMecanismo();
  TNodoArbol* Diada = CrearDiadaArbol(codigoDiada4BarrasFija, T, P.B, nullptr);
  TNodoArbol* Punto = nullptr;
  for (TNodoArbol* N = Diada; N && NodoRaiz(N) == Diada; N = N->GetSiguiente())
    if (N->GetCodigo() == codigoPuntoExtremo && N->GetDatos()->GetNodo() == N) Punto = N;
  ASSERT_NE(Punto, nullptr);
  P.Editor->SetNodo(Punto);
  P.Editor->show();
  ASSERT_TRUE(P.Editor->isVisible());
  T.Eliminar(Diada);
  EXPECT_EQ(P.Editor->GetNodoEditado(), nullptr);
  EXPECT_FALSE(P.Editor->isVisible());
  // A node it does not show leaves it shown.
  P.Editor->SetNodo(P.Raiz);
  P.Editor->show();
  P.Editor->OlvidarNodo(P.A);
  EXPECT_TRUE(P.Editor->isVisible());
}

// A typed text reaches the entity only through the commit: losing the focus
// writes nothing, and a character typed on the grid opens the in-place
// editor through the key filter.
TEST(EditorPanel, SoloElCommitEscribeEnLaEntidad) {
  TPrograma P;
  QLineEdit& Campo = P.Editar(P.Barra3, 1);
  Campo.setText("9");
  Campo.clearFocus();
  P.Editor->GridEditor->setFocus();
  EXPECT_EQ(P.Longitud3(), 7);
  EXPECT_FALSE(P.V->Modificado);
  P.Editor->ConfirmarEdicion();
  EXPECT_EQ(P.Longitud3(), 9);

  P.Editor->SetNodo(P.Barra3);
  P.Editor->GridEditor->setFocus();
  QTest::keyClick(P.Editor->GridEditor, Qt::Key_Minus);  // refused in "Longitud"
  EXPECT_EQ(P.Editor->EditorEnLinea->text(), QString(""));
  QTest::keyClicks(P.Editor->EditorEnLinea, "6");
  QTest::keyClick(P.Editor->EditorEnLinea, Qt::Key_Return);
  EXPECT_EQ(P.Longitud3(), 6);
}

// --- A long group ------------------------------------------------------------------------

namespace {

// A new four-bar with a fixed third-inversion dyad on its joint B, the editor
// showing the dyad: 22 rows (the dyad 2, its bar 7, its slider 10, its
// support 3), the support's Y last; the screen's available area Area.
struct TGrupoLargo : TProgramaPrueba {
  TPanelEditorEntidades* Editor =
      Formularios().Obtener<TPanelEditorEntidades>(frmPanelEditorEntidades);
  TNodoArbol* Diada = nullptr;
  int Ultima = -1;

  explicit TGrupoLargo(QRect Area) {
    V->CerrarMecanismo();
    V->CrearMecanismo(codigoMec4Barras);
    TNodoArbol* Raiz = V->ArbolMecanismo().GetPrimero();
    V->AgregarDiada(codigoDiadaInversion3Fija, Raiz->GetHijo(2), nullptr);
    Diada = Raiz->GetSiguienteHermano();
    Editor->AreaPantalla = [Area] { return Area; };
    Editor->SetNodo(Diada);
    Editor->show();
    Ultima = Editor->GridEditor->model()->rowCount() - 1;
  }
  QTableView& Rejilla() const { return *Editor->GridEditor; }
  QRect Celda(int Fila) const { return Rejilla().visualRect(Rejilla().model()->index(Fila, 1)); }
  // The row's value cell lies whole in the grid's viewport.
  bool Visible(int Fila) const { return Rejilla().viewport()->rect().contains(Celda(Fila)); }
  // The last row's value as the grid shows it, read back from the entity.
  std::string ValorUltima() const { return Editor->Editor().Valor(Ultima); }
  // The value cells that show the focus mark: a dark pixel on the cell's
  // left edge, where no text is drawn.
  std::vector<int> FilasMarcadas() const {
    QWidget& Vista = *Rejilla().viewport();
    const QImage Imagen = Vista.grab().toImage();
    const double Escala = static_cast<double>(Imagen.width()) / Vista.width();
    std::vector<int> Filas;
    for (int f = 0; f <= Ultima; ++f) {
      const QRect r = Celda(f).intersected(Vista.rect());
      bool Oscuro = false;
      for (int y = r.top(); y <= r.bottom() && !Oscuro; ++y)
        Oscuro = qGray(Imagen.pixel(static_cast<int>(r.left() * Escala),
                                    static_cast<int>(y * Escala))) < 128;
      if (Oscuro) Filas.push_back(f);
    }
    return Filas;
  }
};

}  // namespace

// The window grows to show every row while the screen's available area has
// room for them; on a smaller area it takes the area's height, stays in it,
// and the grid scrolls.
TEST(EditorPanel, UnGrupoLargoCreceHastaElAltoDisponibleYSeDesplaza) {
  {
    TGrupoLargo G(QRect(0, 0, 1024, 768));
    ASSERT_EQ(G.Ultima, 21);
    EXPECT_EQ(G.Editor->Editor().Titulo(G.Ultima), "Y");
    EXPECT_EQ(G.Editor->height(), 22 * 17 + 3);
    EXPECT_FALSE(G.Rejilla().verticalScrollBar()->isVisible());
    EXPECT_TRUE(G.Visible(G.Ultima));
  }
  const QRect Pequena(0, 40, 640, 200);
  TGrupoLargo G(Pequena);
  EXPECT_EQ(G.Editor->frameGeometry().height(), 200);
  EXPECT_TRUE(Pequena.contains(G.Editor->frameGeometry()));
  EXPECT_TRUE(G.Rejilla().verticalScrollBar()->isVisible());
  EXPECT_FALSE(G.Visible(G.Ultima));
}

// On a small screen the last row is reached and edited with the keyboard
// (the arrows, then a typed number and Enter), and with the mouse after the
// scroll bar has brought it into view.
TEST(EditorPanel, LaUltimaFilaDeUnGrupoLargoSeAlcanzaYSeEdita) {
  TGrupoLargo G(QRect(0, 0, 640, 200));
  G.Rejilla().setFocus();
  for (int i = 0; i < 30 && G.Editor->FilaActual() != G.Ultima; ++i)
    QTest::keyClick(&G.Rejilla(), Qt::Key_Down);
  ASSERT_EQ(G.Editor->FilaActual(), G.Ultima);
  EXPECT_TRUE(G.Visible(G.Ultima));
  QTest::keyClicks(&G.Rejilla(), "7");
  ASSERT_TRUE(G.Editor->ModoEdicion());
  EXPECT_TRUE(G.Rejilla().viewport()->rect().contains(G.Editor->EditorEnLinea->geometry()));
  QTest::keyClick(G.Editor->EditorEnLinea, Qt::Key_Return);
  EXPECT_EQ(G.ValorUltima(), "7");

  // Back to the top, then the scroll bar's track clicked below its thumb
  // until the last row shows, and a click on the cell.
  G.Editor->SetNodo(G.Diada);
  ASSERT_EQ(G.Rejilla().verticalScrollBar()->value(), 0);
  ASSERT_FALSE(G.Visible(G.Ultima));
  QScrollBar& Barra = *G.Rejilla().verticalScrollBar();
  for (int i = 0; i < 10 && !G.Visible(G.Ultima); ++i)
    QTest::mouseClick(&Barra, Qt::LeftButton, {}, QPoint(Barra.width() / 2, Barra.height() - 20));
  ASSERT_TRUE(G.Visible(G.Ultima));
  QWidget& Vista = *G.Rejilla().viewport();
  QTest::mouseClick(&Vista, Qt::LeftButton, {}, G.Celda(G.Ultima).center() - QPoint(8, 0));
  ASSERT_EQ(G.Editor->FilaActual(), G.Ultima);
  ASSERT_TRUE(G.Editor->ModoEdicion());
  QLineEdit& Campo = *G.Editor->EditorEnLinea;
  Campo.selectAll();
  QTest::keyClicks(&Campo, "-2.5");
  QTest::keyClick(&Campo, Qt::Key_Return);
  EXPECT_EQ(G.ValorUltima(), "-2.5");
}

// After every key that moves the current cell (Tab, Shift+Tab, the arrows,
// the page keys) exactly that cell is drawn with the focus mark, scrolled
// into view on the small screen.
TEST(EditorPanel, LaCeldaActualEsLaQueSeDibujaComoActual) {
  TGrupoLargo G(QRect(0, 0, 640, 200));
  G.Rejilla().setFocus();
  EXPECT_EQ(G.FilasMarcadas(), std::vector<int>{G.Editor->FilaActual()});
  const Qt::Key Teclas[] = {Qt::Key_Tab,      Qt::Key_Down,    Qt::Key_Down, Qt::Key_Tab,
                            Qt::Key_Up,       Qt::Key_PageDown, Qt::Key_Down, Qt::Key_PageDown,
                            Qt::Key_Backtab,  Qt::Key_PageUp,   Qt::Key_Up};
  std::vector<int> Visitadas{G.Editor->FilaActual()};
  for (const Qt::Key Tecla : Teclas) {
    QTest::keyClick(&G.Rejilla(), Tecla);
    const int Actual = G.Editor->FilaActual();
    SCOPED_TRACE(testing::Message() << "tecla " << Tecla << ", fila " << Actual);
    EXPECT_NE(Actual, Visitadas.back());
    EXPECT_TRUE(G.Visible(Actual));
    EXPECT_EQ(G.FilasMarcadas(), std::vector<int>{Actual});
    Visitadas.push_back(Actual);
  }
  EXPECT_NE(std::find(Visitadas.begin(), Visitadas.end(), G.Ultima), Visitadas.end());
  // From the in-place editor as well: Tab leaves it and moves on.
  ASSERT_EQ(G.Editor->Editor().Titulo(4), "Longitud");
  ASSERT_TRUE(G.Editor->SeleccionarFila(4));
  QTest::keyClicks(&G.Rejilla(), "1");
  ASSERT_TRUE(G.Editor->ModoEdicion());
  QTest::keyClick(G.Editor->EditorEnLinea, Qt::Key_Escape);
  QTest::keyClick(G.Editor->EditorEnLinea, Qt::Key_Tab);
  EXPECT_FALSE(G.Editor->ModoEdicion());
  EXPECT_EQ(G.Editor->FilaActual(), 5);
  EXPECT_EQ(G.FilasMarcadas(), std::vector<int>{5});
}

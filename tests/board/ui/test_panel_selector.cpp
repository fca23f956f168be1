// The window "Selector" over the four-bar: what its controls show for the
// selector's state, the user's clicks through it, the write-back on hiding
// through the modal-form service, and the drawing of the entity items.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <array>
#include <string>

#include "../MundoCapas.h"
#include "FormulariosGuionizados.h"
#include "UnComboEntidades.h"
#include "UnImagenesCapas.h"
#include "UnPanelSelectorCompVarEntidad.h"
#include "UnRegistroDatosFuncion.h"

namespace {

// The four-bar with the panel's selector attached as observer, so its entity lists fill from the
// mechanism.
struct TVentana {
  TMundoCapas W;
  TPanelSelectorCompVarEntidad F;
  TVentana() {
    W.Observador.Selector = &F.Selector();
    W.CuatroBarras();
  }
  // Cleared here because F is declared after W and is therefore destroyed first.
  ~TVentana() { W.Observador.Selector = nullptr; }

  // Shown modally; Usuario plays the user, then closes the window.
  void Editar(TDatosFuncion& R, const std::function<void(TPanelSelectorCompVarEntidad&)>& Usuario) {
    // The record is loaded into the panel before the script is registered and the window is shown.
    F.EditarDatosFuncion(&R);
    // The script is registered under the form's object name and runs once the modal window is up.
    // Closing the window ends MostrarModal, and the hiding is the moment the choices are written
    // back to R.
    TFormulariosGuionizados Guion;
    Guion.Esperar("PanelSelectorCompVarEntidad", [this, &Usuario](QDialog& D) {
      Usuario(F);
      D.close();
    });
    MostrarModal(F);
  }
};

// Clicks the button with that id at a fixed point near its left edge, as a user would, so the
// group's own signals run.
void Click(QButtonGroup* G, int Id) { QTest::mouseClick(G->button(Id), Qt::LeftButton, {}, QPoint(6, 8)); }

// An entity list chosen as the user does: the item, then its activation.
void Elegir(QComboBox* C, int Item) {
  // setCurrentIndex on its own does not emit activated, which Qt sends only for user choices. The
  // signal is emitted by hand so the panel's handlers run.
  C->setCurrentIndex(Item);
  emit C->activated(Item);
}

// Returns the enabled state of component buttons 0 to 3, in the order Módulo, Ángulo, X, Y.
std::array<bool, 4> Habilitados(const TPanelSelectorCompVarEntidad& F) {
  std::array<bool, 4> r{};
  for (int i = 0; i < 4; ++i) r[static_cast<std::size_t>(i)] = F.GrupoComponente->button(i)->isEnabled();
  return r;
}

}  // namespace

TEST(PanelSelector, CaptionsSizeAndControls) {
  TPanelSelectorCompVarEntidad F;
  EXPECT_EQ(F.windowTitle(), QString("Selector"));
  EXPECT_EQ(F.size(), QSize(233, 169));
  EXPECT_FALSE(F.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(F.RadioTipoEntidad->title(), QString("Tipo de Entidad"));
  EXPECT_EQ(F.RadioCategoriaVariable->title(), QString("Variable"));
  EXPECT_EQ(F.RadioComponente->title(), QString("Componente"));
  const std::vector<std::pair<QButtonGroup*, std::vector<const char*>>> Grupos{
      {F.GrupoTipoEntidad, {"Punto", "Eslabón"}},
      {F.GrupoCategoriaVariable, {"Cinemática", "Dinámica"}},
      {F.GrupoComponente, {"Módulo", "Ángulo", "X", "Y"}}};
  for (const auto& [G, Textos] : Grupos)
    for (std::size_t i = 0; i < Textos.size(); ++i)
      EXPECT_EQ(G->button(static_cast<int>(i))->text(), QString::fromUtf8(Textos[i]));
  // Both upper groups share one height, and all four lists share one width.
  EXPECT_EQ(F.RadioTipoEntidad->height(), 57);
  EXPECT_EQ(F.RadioCategoriaVariable->height(), 57);
  for (QComboBox* C : {static_cast<QComboBox*>(F.ComboListaPuntos), static_cast<QComboBox*>(F.ComboListaEslabones),
                       F.ComboListaCinematica, F.ComboListaDinamica})
    EXPECT_EQ(C->width(), 137) << C->objectName().toStdString();
  // The controls are looked up by object name, so renaming any of them fails here.
  for (const char* Nombre : {"RadioTipoEntidad", "ComboListaPuntos", "ComboListaEslabones",
                             "RadioCategoriaVariable", "ComboListaCinematica", "ComboListaDinamica",
                             "RadioComponente"})
    EXPECT_NE(F.findChild<QWidget*>(Nombre), nullptr) << Nombre;
}

TEST(PanelSelector, ARecordWithNoEntityShowsNothingAndComesBackUnchanged) {
  TVentana V;
  // A record with no entity but with its other fields set: category Dinámica, variable 2,
  // component Y.
  TDatosFuncion R{nullptr, catDinamica, 2, compY};
  V.Editar(R, [](TPanelSelectorCompVarEntidad& F) {
    // Without an entity, nothing is checked, no list is visible and every component button is
    // disabled, so the stored fields are not reflected in the controls.
    for (QButtonGroup* G : {F.GrupoTipoEntidad, F.GrupoCategoriaVariable, F.GrupoComponente})
      EXPECT_EQ(G->checkedId(), -1);
    for (QWidget* C : {static_cast<QWidget*>(F.ComboListaPuntos), static_cast<QWidget*>(F.ComboListaEslabones),
                       static_cast<QWidget*>(F.ComboListaCinematica), static_cast<QWidget*>(F.ComboListaDinamica)})
      EXPECT_FALSE(C->isVisible()) << C->objectName().toStdString();
    EXPECT_EQ(Habilitados(F), (std::array<bool, 4>{false, false, false, false}));
  });
  // After the close, the window is hidden and all four fields are exactly as they came in.
  EXPECT_FALSE(V.F.isVisible());
  EXPECT_EQ(R.Entidad, nullptr);
  EXPECT_EQ(R.Categoria, catDinamica);
  EXPECT_EQ(R.Variable, 2);
  EXPECT_EQ(R.Componente, compY);
}

TEST(PanelSelector, ClicksThroughTheControlsDesignateALinkInertiaTorque) {
  TVentana V;
  TDatosFuncion R{nullptr, catCinematica, 0, compX};
  V.Editar(R, [&V](TPanelSelectorCompVarEntidad& F) {
    // Choosing Eslabón swaps the visible list from points to links.
    Click(F.GrupoTipoEntidad, 1);
    EXPECT_TRUE(F.ComboListaEslabones->isVisible());
    EXPECT_FALSE(F.ComboListaPuntos->isVisible());
    ASSERT_EQ(F.ComboListaEslabones->count(), 3);
    // Item 2 has no text, yet the combo still maps it to the rocker through Entidad(2).
    EXPECT_EQ(F.ComboListaEslabones->itemText(2), QString());
    EXPECT_EQ(F.ComboListaEslabones->Entidad(2), V.W.F.Balancin);
    Elegir(F.ComboListaEslabones, 2);
    Click(F.GrupoCategoriaVariable, 1);
    EXPECT_TRUE(F.ComboListaDinamica->isVisible());
    EXPECT_FALSE(F.ComboListaCinematica->isVisible());
    // The dynamics list has 5 entries. Entry 3 is a scalar, so only Módulo stays enabled and it
    // becomes checked.
    ASSERT_EQ(F.ComboListaDinamica->count(), 5);
    EXPECT_EQ(F.ComboListaDinamica->itemText(4), QString("Acc. Equilibrante"));
    Elegir(F.ComboListaDinamica, 3);
    EXPECT_EQ(Habilitados(F), (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(F.GrupoComponente->checkedId(), 0);
    // A vector again: the other three come back, "Módulo" stays checked.
    Elegir(F.ComboListaDinamica, 2);
    EXPECT_EQ(Habilitados(F), (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(F.GrupoComponente->checkedId(), 0);
    // Entry 3 chosen again is what gets written back.
    Elegir(F.ComboListaDinamica, 3);
  });
  // The last choice of each control is written back on hiding: rocker, Dinámica, variable 3 and
  // Módulo.
  EXPECT_EQ(R.Entidad, V.W.F.Balancin);
  EXPECT_EQ(R.Categoria, catDinamica);
  EXPECT_EQ(R.Variable, 3);
  EXPECT_EQ(R.Componente, compModulo);
}

TEST(PanelSelector, APointVelocityComponentClickedIsWrittenBack) {
  TVentana V;
  TDatosFuncion R{nullptr, catCinematica, 0, compModulo};
  V.Editar(R, [](TPanelSelectorCompVarEntidad& F) {
    Click(F.GrupoTipoEntidad, 0);
    // Point entry 1 is B and kinematics entry 1 is a vector, so all four components are enabled;
    // clicking id 2 yields compX.
    Elegir(F.ComboListaPuntos, 1);
    Click(F.GrupoCategoriaVariable, 0);
    Elegir(F.ComboListaCinematica, 1);
    EXPECT_EQ(Habilitados(F), (std::array<bool, 4>{true, true, true, true}));
    Click(F.GrupoComponente, 2);
    EXPECT_EQ(F.GrupoComponente->checkedId(), 2);
  });
  EXPECT_EQ(R.Entidad, V.W.F.B);
  EXPECT_EQ(R.Variable, 1);
  EXPECT_EQ(R.Componente, compX);
}

TEST(PanelSelector, HidingWhileTheApplicationTerminatesWritesNothing) {
  TVentana V;
  TDatosFuncion R{nullptr, catCinematica, 0, compModulo};
  V.F.EditarDatosFuncion(&R);
  V.F.Selector().SetEntidad(V.W.F.A);
  // Terminando reports that the application is shutting down, so the hide skips the write-back. R
  // keeps its null entity although the selector holds A.
  V.F.Terminando = [] { return true; };
  V.F.show();
  V.F.hide();
  EXPECT_EQ(R.Entidad, nullptr);
}

TEST(PanelSelector, DeletingTheShownEntityEmptiesItsList) {
  TVentana V;
  TDatosFuncion R{nullptr, catCinematica, 0, compModulo};
  V.F.EditarDatosFuncion(&R);
  V.F.Selector().SetEntidad(V.W.F.B);
  // SetEntidad(B) selects B's entry, index 1, in the points list.
  ASSERT_EQ(V.F.ComboListaPuntos->currentIndex(), 1);
  // Deleting the mechanism's node from the tree empties both entity lists and unchecks the type,
  // so the later hide writes back no entity.
  V.W.M->Arbol.Eliminar(V.W.F.Mecanismo->GetNodo());
  EXPECT_EQ(V.F.ComboListaPuntos->count(), 0);
  EXPECT_EQ(V.F.ComboListaEslabones->count(), 0);
  EXPECT_EQ(V.F.GrupoTipoEntidad->checkedId(), -1);
  V.F.show();
  V.F.hide();
  EXPECT_EQ(R.Entidad, nullptr);
}

// An item 137 x 16: the kind image at the top-left corner, the fill white or
// blue, the name centred in the space right of the image, black on white.
TEST(PanelSelector, EntityItemsDrawImageFillAndCentredName) {
  TVentana V;
  V.F.show();
  TComboEntidades& C = *V.F.ComboListaPuntos;
  const TEntidad* A = V.W.F.A;
  for (bool Elegido : {false, true}) {
    // Green marks every pixel the drawing leaves untouched.
    QImage I(137, 16, QImage::Format_RGB32);
    I.fill(Qt::green);
    {
      QPainter P(&I);
      TComboEntidades::DibujarElemento(P, C, QRect(0, 0, 137, 16), A, Elegido);
    }
    const QRgb Fondo = Elegido ? qRgb(0, 0, 255) : qRgb(255, 255, 255);
    // The rightmost column, top and bottom, shows the fill: white when not chosen, pure blue when
    // chosen.
    EXPECT_EQ(I.pixel(136, 0), Fondo);
    EXPECT_EQ(I.pixel(136, 15), Fondo);
    // The image of an end point (31) sits in the 16 x 16 corner.
    QImage Icono(16, 16, QImage::Format_RGB32);
    // The expected icon is painted on the same fill, so the corner must match it pixel for pixel.
    Icono.fill(Fondo);
    {
      QPainter P(&Icono);
      IconoCapa(31).paint(&P, QRect(0, 0, 16, 16));
    }
    EXPECT_EQ(I.copy(0, 0, 16, 16), Icono);
    // Text pixels right of the image: their span is centred on (0 + 137 + 16) / 2 = 76.
    int Izquierda = 999, Derecha = -1;
    // Scans everything right of the icon for any pixel that differs from the fill.
    for (int x = 16; x < 137; ++x)
      for (int y = 0; y < 16; ++y)
        if (I.pixel(x, y) != Fondo) {
          Izquierda = std::min(Izquierda, x);
          Derecha = std::max(Derecha, x);
        }
    ASSERT_GE(Derecha, Izquierda);
    // The midpoint of the span is (Izquierda + Derecha + 1) / 2; for example, text covering pixels
    // 60 to 92 gives 76.5, the centre of pixel 76. A drift of 2 pixels either way is allowed.
    EXPECT_NEAR((Izquierda + Derecha + 1) / 2.0, 76.5, 2.0);
    I.save(QString::fromStdString(std::string(KINETRA_IMAGENES) + (Elegido ? "/selector_item_elegido.png" : "/selector_item.png")));
  }
  // No entity: nothing drawn.
  QImage I(20, 16, QImage::Format_RGB32);
  I.fill(Qt::green);
  {
    QPainter P(&I);
    // With a null entity the call paints nothing, so the middle pixel stays green.
    TComboEntidades::DibujarElemento(P, C, QRect(0, 0, 20, 16), nullptr, true);
  }
  EXPECT_EQ(I.pixel(10, 8), QColor(Qt::green).rgb());
}

TEST(PanelSelector, LooksRightWithAPointVelocity) {
  TVentana V;
  // A record for B: kinematics variable 1, component X.
  TDatosFuncion R{V.W.F.B, catCinematica, 1, compX};
  V.F.EditarDatosFuncion(&R);
  V.F.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&V.F));
  const QImage I = V.F.grab().toImage();
  EXPECT_TRUE(I.save(QString::fromStdString(std::string(KINETRA_IMAGENES) + "/selector.png")));
  EXPECT_TRUE(V.F.ComboListaPuntos->isVisible());
  // Id 2 is the X button, matching the record's compX.
  EXPECT_EQ(V.F.GrupoComponente->checkedId(), 2);
  // No control has the focus when the window opens.
  V.F.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&V.F));
  // The window itself holds the focus, not any of its controls.
  EXPECT_EQ(V.F.focusWidget(), &V.F);
  V.F.hide();
}

/*
 * Builds the fixed-layout "Selector" dialog and keeps it in step with TSelectorResultado. It has
 * three radio groups (entity type, variable category, component) and four combo lists placed
 * beside the radios of the first two groups. User clicks and choices in the lists go straight to
 * the selector. The selector's AlCambiar then calls Mostrar, which reads Controles() and sets
 * every control with its signals blocked. Hiding the window writes the selector's data back unless
 * Terminando answers true.
 */
#include "UnPanelSelectorCompVarEntidad.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>

#include "UnComboEntidades.h"
#include "UnTLienzoQt.h"
#include "UnVentanaHerramienta.h"

namespace {

// Layout in client pixels.
constexpr int AnchoCliente = 233, AltoCliente = 169;
constexpr int AltoGrupo = 57;
constexpr int AnchoLista = 137;
// With the values here, XLista = 233 - 137 - 4 = 92, so the lists end 4 pixels inside the right
// edge. The radios of the top two groups are XLista - 6 = 86 wide and stop short of the lists.
constexpr int XLista = AnchoCliente - AnchoLista - 4;
constexpr int AltoLista = 20;

// A titled radio group: Textos in Columnas columns, filled column by column.
QButtonGroup* Radios(QGroupBox* Grupo, std::initializer_list<const char*> Textos, int Columnas,
                     int AnchoColumna) {
  auto* Botones = new QButtonGroup(Grupo);
  // The buttons fill the columns top to bottom. For example, 4 texts in 2 columns give Filas = 2:
  // ids 0 and 1 go in the first column and ids 2 and 3 in the second, each row 18 pixels lower.
  // The ids follow the order of the texts.
  const int Filas = (static_cast<int>(Textos.size()) + Columnas - 1) / Columnas;
  int i = 0;
  for (const char* Texto : Textos) {
    auto* R = new QRadioButton(QString::fromUtf8(Texto), Grupo);
    R->setGeometry(6 + (i / Filas) * AnchoColumna, 16 + (i % Filas) * 18, AnchoColumna - 2, 17);
    Botones->addButton(R, i++);
  }
  return Botones;
}

// A radio group shows Item, or nothing: a group with nothing checked stays
// non-exclusive until it shows an item again.
void Seleccionar(QButtonGroup& Grupo, int Item) {
  const QSignalBlocker Bloqueo(&Grupo);
  // An id with no button, such as -1, falls through and clears the group. An exclusive group
  // cannot have every button unchecked, so exclusivity is turned off first.
  if (QAbstractButton* B = Grupo.button(Item)) {
    Grupo.setExclusive(true);
    B->setChecked(true);
    return;
  }
  Grupo.setExclusive(false);
  for (QAbstractButton* B : Grupo.buttons()) B->setChecked(false);
}

void Llenar(QComboBox& Combo, const std::vector<std::string>& Textos, int Item, bool Visible) {
  const QSignalBlocker Bloqueo(&Combo);
  QStringList Lista;
  for (const std::string& T : Textos) Lista << QString::fromStdString(T);
  // The items are replaced only when the texts differ. The current index is then set on its own,
  // and an out-of-range Item leaves no current item.
  bool Iguales = Combo.count() == Lista.size();
  for (int i = 0; Iguales && i < Combo.count(); ++i) Iguales = Combo.itemText(i) == Lista[i];
  if (!Iguales) {
    Combo.clear();
    Combo.addItems(Lista);
  }
  Combo.setCurrentIndex(Item >= 0 && Item < Combo.count() ? Item : -1);
  Combo.setVisible(Visible);
}

}  // namespace

TPanelSelectorCompVarEntidad::TPanelSelectorCompVarEntidad(QWidget* Padre)
    : QDialog(Padre, Qt::Tool) {
  setObjectName("PanelSelectorCompVarEntidad");
  setWindowTitle("Selector");
  setFont(QFont(CaraQt("MS Sans Serif"), 8));
  setFixedSize(AnchoCliente, AltoCliente);
  setFocusPolicy(Qt::StrongFocus);

  auto Grupo = [this](const char* Nombre, const char* Titulo, int Arriba, int Alto) {
    auto* G = new QGroupBox(QString::fromUtf8(Titulo), this);
    G->setObjectName(Nombre);
    G->setGeometry(0, Arriba, AnchoCliente, Alto);
    return G;
  };
  RadioTipoEntidad = Grupo("RadioTipoEntidad", "Tipo de Entidad", 0, AltoGrupo);
  // The component group takes the rest of the height: 169 - 2 * 57 = 55 pixels. Its two columns
  // are (233 - 12) / 2 = 110 wide.
  GrupoTipoEntidad = Radios(RadioTipoEntidad, {"Punto", "Eslabón"}, 1, XLista - 6);
  RadioCategoriaVariable = Grupo("RadioCategoriaVariable", "Variable", AltoGrupo, AltoGrupo);
  GrupoCategoriaVariable = Radios(RadioCategoriaVariable, {"Cinemática", "Dinámica"}, 1, XLista - 6);
  RadioComponente = Grupo("RadioComponente", "Componente", 2 * AltoGrupo, AltoCliente - 2 * AltoGrupo);
  GrupoComponente = Radios(RadioComponente, {"Módulo", "Ángulo", "X", "Y"}, 2, (AnchoCliente - 12) / 2);

  auto Lista = [](QComboBox* C, const char* Nombre, int Fila) {
    C->setObjectName(Nombre);
    // Row 0 sits at y 14 and row 1 at y 34, beside the group's two radios.
    C->setGeometry(XLista, 14 + Fila * 20, AnchoLista, AltoLista);
    C->hide();
  };
  ComboListaPuntos = new TComboEntidades(RadioTipoEntidad);
  Lista(ComboListaPuntos, "ComboListaPuntos", 0);
  ComboListaEslabones = new TComboEntidades(RadioTipoEntidad);
  Lista(ComboListaEslabones, "ComboListaEslabones", 1);
  ComboListaCinematica = new QComboBox(RadioCategoriaVariable);
  Lista(ComboListaCinematica, "ComboListaCinematica", 0);
  ComboListaDinamica = new QComboBox(RadioCategoriaVariable);
  Lista(ComboListaDinamica, "ComboListaDinamica", 1);

  // idClicked and activated fire only on user action. The programmatic checks and index changes
  // made by Seleccionar and Llenar therefore never come back to the selector.
  connect(GrupoTipoEntidad, &QButtonGroup::idClicked, this, [this](int i) { selector.ElegirTipoEntidad(i); });
  connect(GrupoCategoriaVariable, &QButtonGroup::idClicked, this,
          [this](int i) { selector.ElegirCategoria(i); });
  connect(GrupoComponente, &QButtonGroup::idClicked, this, [this](int i) { selector.ElegirComponente(i); });
  connect(ComboListaPuntos, &QComboBox::activated, this, [this](int i) { selector.ElegirPunto(i); });
  connect(ComboListaEslabones, &QComboBox::activated, this, [this](int i) { selector.ElegirEslabon(i); });
  // Both variable lists pass the bare index; which list it came from is not passed on.
  for (QComboBox* C : {ComboListaCinematica, ComboListaDinamica})
    connect(C, &QComboBox::activated, this, [this](int i) { selector.ElegirVariable(i); });

  // Mostrar runs once now, so the controls show the selector's starting state before the first
  // show.
  selector.AlCambiar = [this] { Mostrar(); };
  Mostrar();
}

TPanelSelectorCompVarEntidad::~TPanelSelectorCompVarEntidad() { selector.AlCambiar = nullptr; }

void TPanelSelectorCompVarEntidad::SituarEnPizarra() {
  if (TVentanaHerramienta::OrigenPizarra) move(TVentanaHerramienta::OrigenPizarra());
}

void TPanelSelectorCompVarEntidad::Mostrar() {
  // A call that arrives while the controls are being set is dropped.
  if (mostrando) return;
  mostrando = true;
  const TControlesSelector& c = selector.Controles();
  Seleccionar(*GrupoTipoEntidad, c.TipoEntidad);
  ComboListaPuntos->Mostrar(selector.Puntos(), c.Punto);
  ComboListaPuntos->setVisible(c.PuntosVisible);
  ComboListaEslabones->Mostrar(selector.Eslabones(), c.Eslabon);
  ComboListaEslabones->setVisible(c.EslabonesVisible);
  Seleccionar(*GrupoCategoriaVariable, c.Categoria);
  Llenar(*ComboListaCinematica, selector.ElementosCinematica(), c.Cinematica, c.CinematicaVisible);
  Llenar(*ComboListaDinamica, selector.ElementosDinamica(), c.Dinamica, c.DinamicaVisible);
  // The four component buttons are enabled or disabled before the check is set.
  for (int i = 0; i < 4; ++i) GrupoComponente->button(i)->setEnabled(c.ComponenteHabilitado[static_cast<std::size_t>(i)]);
  Seleccionar(*GrupoComponente, c.Componente);
  mostrando = false;
}

void TPanelSelectorCompVarEntidad::showEvent(QShowEvent* Evento) {
  QDialog::showEvent(Evento);
  // The controls are refreshed on every show, since the selector may have changed while the window
  // was hidden.
  Mostrar();
  // No control starts with the focus: the window itself holds it.
  setFocus(Qt::OtherFocusReason);
}

void TPanelSelectorCompVarEntidad::hideEvent(QHideEvent* Evento) {
  QDialog::hideEvent(Evento);
  // An empty Terminando counts as not terminating, so the data is written on every hide.
  if (!(Terminando && Terminando())) selector.EscribirDatos();
}

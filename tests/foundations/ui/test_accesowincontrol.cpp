// Propagation of a panel's enabled state to the controls inside it, through
// the widgets' own state and their "Tag" property.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include "UnAccesoWinControl.h"

TEST(PropagarHabilitacion, PanelConHijosDeTagCeroYDeOtroTag) {
  QFrame panel;  // Tag 0
  auto* a = new QLineEdit(&panel);      // Tag 0
  auto* b = new QFrame(&panel);         // Tag 1, enabled
  SetTag(*b, 1);
  auto* c = new QPushButton(b);         // Tag 0, inside B
  auto* d = new QCheckBox(b);           // Tag 2, inside B
  SetTag(*d, 2);

  panel.setEnabled(false);
  PropagarHabilitacion(panel);
  EXPECT_FALSE(HabilitadoPropio(*a));
  EXPECT_TRUE(a->testAttribute(Qt::WA_ForceDisabled));
  EXPECT_TRUE(HabilitadoPropio(*b));   // its own state is kept
  // C takes the state of B's nearest Tag-0 ancestor (the panel), not B's.
  EXPECT_FALSE(HabilitadoPropio(*c));
  EXPECT_TRUE(HabilitadoPropio(*d));

  panel.setEnabled(true);
  PropagarHabilitacion(panel);
  EXPECT_TRUE(HabilitadoPropio(*a));
  EXPECT_TRUE(a->isEnabled());
  EXPECT_TRUE(HabilitadoPropio(*c));
  EXPECT_TRUE(c->isEnabled());
  EXPECT_TRUE(HabilitadoPropio(*b));
}

TEST(PropagarHabilitacion, LaReferenciaEsElPropioEstadoNoElHeredado) {
  QFrame exterior;
  auto* panel = new QFrame(&exterior);  // Tag 0, enabled itself
  auto* a = new QLineEdit(panel);
  a->setEnabled(false);
  exterior.setEnabled(false);            // the panel is disabled only through its parent
  ASSERT_FALSE(panel->isEnabled());
  PropagarHabilitacion(*panel);
  EXPECT_TRUE(HabilitadoPropio(*a));     // takes the panel's own (enabled) state
}

TEST(PropagarHabilitacion, DesdeUnControlDeOtroTagSeBuscaElAncestroDeTagCero) {
  QFrame panel;  // Tag 0, disabled
  auto* b = new QFrame(&panel);
  SetTag(*b, 5);
  auto* c = new QLineEdit(b);
  panel.setEnabled(false);
  PropagarHabilitacion(*b);
  EXPECT_FALSE(HabilitadoPropio(*c));
  EXPECT_TRUE(HabilitadoPropio(*b));

  // Without any Tag-0 ancestor the control's own state is the reference.
  QFrame suelto;
  SetTag(suelto, 3);
  auto* e = new QLineEdit(&suelto);
  suelto.setEnabled(false);
  PropagarHabilitacion(suelto);
  EXPECT_FALSE(HabilitadoPropio(*e));
}

TEST(PropagarHabilitacion, LasVentanasHijasNoSonControlesDelPanel) {
  QFrame panel;
  auto* dialogo = new QDialog(&panel);
  panel.setEnabled(false);
  PropagarHabilitacion(panel);
  EXPECT_TRUE(HabilitadoPropio(*dialogo));
}

TEST(Tag, PropiedadDinamicaConCeroPorDefecto) {
  QFrame f;
  EXPECT_EQ(Tag(f), 0);
  SetTag(f, 7);
  EXPECT_EQ(Tag(f), 7);
  EXPECT_EQ(f.property("Tag").toInt(), 7);
}

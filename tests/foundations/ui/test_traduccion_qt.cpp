// Qt's own dialogs speak the program's language: with Qt's Spanish catalogue
// installed, the standard buttons that Qt names itself come out in Spanish.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>

#include "UnTraduccionQt.h"

TEST(TraduccionQt, LosBotonesEstandarSalenEnEspanol) {
  QTranslator* t = CargarTraduccionQt();
  ASSERT_NE(t, nullptr) << "Qt's Spanish catalogue is needed (package qt6-translations-l10n, "
                           "which ./test.sh installs)";
  EXPECT_EQ(t->parent(), QCoreApplication::instance());
  QDialogButtonBox Botones(QDialogButtonBox::Save | QDialogButtonBox::Open |
                           QDialogButtonBox::Cancel);
  EXPECT_EQ(Botones.button(QDialogButtonBox::Save)->text(), "Guardar");
  EXPECT_EQ(Botones.button(QDialogButtonBox::Open)->text(), "Abrir");
  EXPECT_EQ(Botones.button(QDialogButtonBox::Cancel)->text(), "Cancelar");
  // The other tests see Qt's texts as they were.
  QCoreApplication::removeTranslator(t);
  delete t;
  QDialogButtonBox Despues(QDialogButtonBox::Cancel);
  EXPECT_EQ(Despues.button(QDialogButtonBox::Cancel)->text(), "Cancel");
}

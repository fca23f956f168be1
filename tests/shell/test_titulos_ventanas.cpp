// Every window the program has once started carries a title written for the
// user: never the internal name of its class, its form or its object, which
// tell the user nothing (and, long and unbroken, are cut in a narrow frame).
// A window without a title bar (the start window, the web version window)
// shows none.
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QWidget>
#include <set>
#include <string>

#include "EntornoVentana.h"
#include "UnArranque.h"
#include "UnFormularios.h"

namespace {
// The names a window is known by inside the program.
std::set<QString> NombresInternos(const QWidget& W) {
  const QString Clase = QString::fromLatin1(W.metaObject()->className());
  std::set<QString> r = {Clase, Clase.mid(1), W.objectName()};
  for (int i = 0; i < NumeroFormularios; ++i) {
    const auto F = static_cast<TFormulario>(i);
    if (Formularios().Puntero(F) != &W) continue;
    const QString Formulario = QString::fromLatin1(TFormularios::Nombre(F));
    r.insert(Formulario);
    r.insert(Formulario.mid(1));
  }
  return r;
}
}  // namespace

TEST(TitulosVentanas, CadaVentanaTieneUnTituloParaElUsuario) {
  TEntornoVentana Entorno;
  ASSERT_TRUE(Arrancar({}));
  int Ventanas = 0;
  for (QWidget* W : QApplication::topLevelWidgets()) {
    const Qt::WindowType Tipo = W->windowType();
    if (Tipo != Qt::Window && Tipo != Qt::Dialog && Tipo != Qt::Tool) continue;
    if (W->windowFlags().testFlag(Qt::FramelessWindowHint)) continue;
    ++Ventanas;
    const QString Titulo = W->windowTitle();
    SCOPED_TRACE(std::string(W->metaObject()->className()) + ": \"" + Titulo.toStdString() + "\"");
    EXPECT_FALSE(Titulo.trimmed().isEmpty());
    for (const QString& Interno : NombresInternos(*W)) {
      if (Interno.isEmpty()) continue;
      EXPECT_NE(Titulo.compare(Interno, Qt::CaseInsensitive), 0) << Interno.toStdString();
    }
  }
  // The main window, the results, selector, editor, tree, layers, cycle form,
  // exports, diagrams, preferences, palette, versions, jobs, scales and
  // synthesis windows.
  EXPECT_GE(Ventanas, 20);
}

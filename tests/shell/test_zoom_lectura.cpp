// What the zoom box reads: a number the property editor takes for a whole
// percentage, with at most one "%" at its end and blanks around. Typed key
// by key it takes exactly the keys of such a text, so that what the box
// shows is what it reads; anything else pasted is refused and changes
// nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "ProgramaBiela.h"
#include "UnParametrosPizarra.h"
#include "UnSolapas.h"
#include "UnTextoZoom.h"

namespace {

std::string Texto(const QString& S) { return S.toStdString(); }

// The four-bar open, its window active, the tab "Todo" chosen: the zoom box
// edits the zoom of the Editor view, 100 %.
struct TZoomPrograma : TProgramaBiela {
  TZoomPrograma() : TProgramaBiela("kinetra-zoom-lectura") {
    V->SolapasEscalas->setCurrentIndex(0);
    V->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(V));
  }
  Real Zoom() const { return ParametrosPizarra().ObtenerZoom(TVistaPizarra::vistaEditor); }
  // Texto over the whole of the box's text, key by key or pasted, then Enter.
  void Escribir(const std::string& T, bool Pegado) {
    QLineEdit& Edit = *V->ComboZoom->lineEdit();
    V->ComboZoom->setFocus();
    Edit.selectAll();
    if (Pegado) {
      QApplication::clipboard()->setText(QString::fromStdString(T));
      QTest::keyClick(&Edit, Qt::Key_V, Qt::ControlModifier);
    } else {
      QTest::keyClicks(V->ComboZoom, QString::fromStdString(T));
    }
    QTest::keyClick(V->ComboZoom, Qt::Key_Return);
  }
};

}  // namespace

TEST(ZoomLectura, TheRuleTakesANumberWithAtMostOnePercentAtItsEnd) {
  struct TCaso {
    const char* Texto;
    bool Tomado;
  };
  // Taken ones all read 75 % (0.75); a refused one leaves the factor alone.
  const TCaso Casos[] = {
      {"75", true},           {"75 %", true},         {"75%", true},
      {" 75 % ", true},       {"75.0", true},         {"7.5e1 %", true},
      {"50 % 1e400", false},  {"50%%", false},        {"50 %abc", false},
      {"50%-3", false},       {"% 75", false},        {"%75", false},
      {"75 % %", false},      {"7%5", false},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(std::string("\"") + C.Texto + "\"");
    Real Factor = 7;
    EXPECT_EQ(LeerPorcentajeZoom(C.Texto, Factor), C.Tomado);
    EXPECT_EQ(Factor, C.Tomado ? 0.75L : 7.0L);
  }
}

// The beginnings of what the rule reads, and where a key leaves them.
TEST(ZoomLectura, TheBeginningsOfWhatTheRuleReads) {
  struct TCaso {
    const char* Texto;
    bool Comienzo;
  };
  const TCaso Casos[] = {
      {"", true},       {" ", true},      {"7", true},      {"75.", true},   {".", true},
      {"75.0", true},   {"7e", true},     {"7e-", true},    {"7e+1", true},  {"+", true},
      {"75 ", true},    {"75 %", true},   {"75% ", true},   {"7.5e1%", true},
      {"-", false},     {"75-", false},   {"75..", false},  {"7.5.", false}, {"75 %%", false},
      {"75 % 1", false}, {"75 5", false}, {"%", false},     {" %", false},   {".%", false},
      {"7e%", false},   {"7e ", false},   {"75a", false},   {"7e1e", false}, {"75,0", false},
  };
  for (const TCaso& C : Casos)
    EXPECT_EQ(ComienzoPorcentajeZoom(C.Texto), C.Comienzo) << '"' << C.Texto << '"';
}

// Typed key by key as pasted: the point is a key the rule reads, so "75.0"
// is 75 %, never 750 %.
TEST(ZoomLectura, SeventyFiveTypedOrPastedIsSeventyFivePercent) {
  TZoomPrograma P;
  for (const char* T : {"75.0", "75", "75 %", "75%"})
    for (const bool Pegado : {false, true}) {
      SCOPED_TRACE(std::string(Pegado ? "pasted \"" : "typed \"") + T + "\"");
      P.Escribir("200", false);
      ASSERT_EQ(P.Zoom(), 2);
      P.Escribir(T, Pegado);
      EXPECT_EQ(P.Zoom(), 0.75L);
      EXPECT_EQ(Texto(P.V->ComboZoom->currentText()), "75 %");
    }
}

// A comma typed in the zoom box is the point, taken and refused where the
// point is: "75,0" is 75 %, "7,5" no whole percentage. Pasted, a comma is
// no part of a percentage, and changes nothing.
TEST(ZoomLectura, ACommaTypedIsThePoint) {
  struct TCaso {
    const char* Texto;
    bool Pegado;
    long double Zoom;  // from 200 %
    const char* Mostrado;
  };
  const TCaso Casos[] = {
      {"75,0", false, 0.75L, "75 %"}, {"75.0", false, 0.75L, "75 %"},
      {"1,5e2", false, 1.5L, "150 %"}, {"7,5", false, 2, "200 %"},
      {"7.5", false, 2, "200 %"},      {"75,0", true, 2, "200 %"},
  };
  TZoomPrograma P;
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(std::string(C.Pegado ? "pasted \"" : "typed \"") + C.Texto + "\"");
    P.Escribir("200", false);
    ASSERT_EQ(P.Zoom(), 2);
    P.Escribir(C.Texto, C.Pegado);
    EXPECT_EQ(P.Zoom(), C.Zoom);
    EXPECT_EQ(Texto(P.V->ComboZoom->currentText()), C.Mostrado);
  }
}

TEST(ZoomLectura, WhatFollowsThePercentIsRefusedAndChangesNothing) {
  TZoomPrograma P;
  ASSERT_EQ(P.Zoom(), 1);
  ASSERT_FALSE(P.V->Modificado);
  for (const char* T : {"50 % 1e400", "50%%", "50 %abc", "50%-3"}) {
    SCOPED_TRACE(std::string("pasted \"") + T + "\"");
    P.Escribir(T, true);
    EXPECT_EQ(P.Zoom(), 1);
    EXPECT_FALSE(P.V->Modificado);
    EXPECT_EQ(Texto(P.V->ComboZoom->currentText()), "100 %");
  }
}

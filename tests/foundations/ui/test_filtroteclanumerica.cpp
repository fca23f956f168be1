// The numeric key filter on a real QLineEdit, typed into with QTest, and the
// Shift state.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "UnAuxiliarQt.h"

namespace {
struct TCampo {
  explicit TCampo(const std::string& Escape = {}, bool Positivos = false, bool Enteros = false)
      : filtro(InstalarFiltroNumerico(edit, Escape, Positivos, Enteros)) {}
  QString Teclear(const char* Texto) {
    QTest::keyClicks(&edit, Texto);
    return edit.text();
  }
  QLineEdit edit;
  TFiltroTeclaNumerica* filtro;
};
}  // namespace

TEST(FiltroTeclaNumerica, LoQueQuedaAlTeclear) {
  struct Caso {
    const char* teclas;
    const char* queda;
    bool positivos, enteros;
  } casos[] = {
      {"-1.5", "-1.5", false, false},
      {"1-", "1", false, false},        // a minus only at the start
      {"1.2.3", "1.23", false, false},  // one decimal point
      {"--2", "-2", false, false},      // one minus
      {"12a b3", "123", false, false},  // letters and blanks are swallowed
      {"-7", "7", true, false},         // positives only
      {"2.5", "25", false, true},       // integers only
      {"1e5", "15", false, false},
      // The decimal comma types the point, under the point's rules.
      {"2,5", "2.5", false, false},
      {"-0,75", "-0.75", false, false},
      {"1,5,5", "1.55", false, false},
      {"1.5,5", "1.55", false, false},
      {"1,5.5", "1.55", false, false},
      {"0,25", "0.25", true, false},
      {"2,5", "25", false, true},
  };
  for (const auto& c : casos) {
    TCampo campo("", c.positivos, c.enteros);
    EXPECT_EQ(campo.Teclear(c.teclas), c.queda) << c.teclas;
  }
}

// A key typed over a selection replaces it: the rule reads the text without
// the selected characters, with the caret where the selection starts.
TEST(FiltroTeclaNumerica, SobreUnaSeleccion) {
  struct Caso {
    const char* texto;
    int desde, cuantos;  // the selection; no selection: the caret at desde
    const char* teclas;
    const char* queda;
    bool positivos, enteros;
  } casos[] = {
      {"100", 0, 3, "-50", "-50", false, false},    // the whole text, as a double click leaves it
      {"-100", 0, 4, "-50", "-50", false, false},   // a minus inside the selection
      {"1234", 0, 2, "-", "-34", false, false},     // part, from the start
      {"1234", 1, 2, "-", "1234", false, false},    // part, not from the start
      {"-1234", 1, 2, "-", "-1234", false, false},  // a minus outside the selection
      {"-12", 0, 2, "-", "-2", false, false},       // the minus selected with a digit
      {"1.5", 0, 3, ".25", ".25", false, false},    // a point inside the selection
      {"1.5", 2, 1, ".", "1.5", false, false},      // a point outside the selection
      {"12", 0, 0, "-", "-12", false, false},       // no selection, caret at 0
      {"12", 1, 0, "-", "12", false, false},        // no selection, caret after 0
      {"100", 0, 3, "-50", "50", true, false},      // positives only
      {"100", 0, 3, "2.5", "25", false, true},      // integers only
      {"1.5", 0, 3, ",25", ".25", false, false},    // a comma over a point
      {"1.5", 2, 1, ",", "1.5", false, false},      // a comma beside a point
      {"2,5", 3, 0, ".", "2,5", false, false},      // a point beside a pasted comma
      {"2,5", 0, 0, ",", "2,5", false, false},
      {"2,5", 1, 1, ".", "2.5", false, false},      // a point over it
  };
  for (const auto& c : casos) {
    TCampo campo("", c.positivos, c.enteros);
    campo.edit.setText(c.texto);
    if (c.cuantos > 0)
      campo.edit.setSelection(c.desde, c.cuantos);
    else
      campo.edit.setCursorPosition(c.desde);
    EXPECT_EQ(campo.Teclear(c.teclas).toStdString(), c.queda)
        << c.texto << " " << c.desde << "+" << c.cuantos;
  }
}

TEST(FiltroTeclaNumerica, EscapeEscribeElTextoDeEscape) {
  TCampo vacio;
  vacio.Teclear("12.5");
  QTest::keyClick(&vacio.edit, Qt::Key_Escape);
  EXPECT_EQ(vacio.edit.text(), "0");  // empty TextoEscape gives "0"

  TCampo conTexto("3.75");
  conTexto.Teclear("9");
  QTest::keyClick(&conTexto.edit, Qt::Key_Escape);
  EXPECT_EQ(conTexto.edit.text(), "3.75");
}

// Enter, the main one or the keypad's, is first the field's own Enter action,
// then goes on to the field and its window as without the filter: the field
// returns it, and a dialog's default button takes it. Escape writes the
// Escape text and goes no further (the dialog stays); Tab moves on; a letter
// is still refused.
TEST(FiltroTeclaNumerica, EnterSeAvisaYSigueHastaElBotonPorDefecto) {
  const std::pair<Qt::Key, Qt::KeyboardModifiers> enters[] = {
      {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}};
  for (const auto& [tecla, modificadores] : enters) {
    QDialog dialogo;
    auto* edit = new QLineEdit(&dialogo);
    auto* otro = new QLineEdit(&dialogo);
    auto* boton = new QPushButton("Aceptar", &dialogo);
    boton->setDefault(true);
    QObject::connect(boton, &QPushButton::clicked, &dialogo, &QDialog::accept);
    TFiltroTeclaNumerica* filtro = InstalarFiltroNumerico(*edit, "3");
    std::vector<std::string> orden;
    QObject::connect(filtro, &TFiltroTeclaNumerica::Enter, [&] {
      orden.push_back("Enter " + edit->text().toStdString());
    });
    QObject::connect(edit, &QLineEdit::returnPressed, [&] { orden.push_back("returnPressed"); });
    QObject::connect(boton, &QPushButton::clicked, [&] { orden.push_back("Aceptar"); });
    dialogo.show();
    edit->setFocus();

    QTest::keyClicks(edit, "4x");
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(edit->text(), "3");
    EXPECT_TRUE(dialogo.isVisible());
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(dialogo.focusWidget(), otro);
    edit->setFocus();
    QTest::keyClicks(edit, "a7");
    QTest::keyClick(edit, tecla, modificadores);
    EXPECT_EQ(orden, (std::vector<std::string>{"Enter 37", "returnPressed", "Aceptar"}));
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_EQ(edit->text(), "37");
  }
}

TEST(FiltroTeclaNumerica, NavegacionSuprimirRetrocesoYAtajosPasan) {
  TCampo campo;
  campo.Teclear("123");
  QTest::keyClick(&campo.edit, Qt::Key_Left);
  QTest::keyClick(&campo.edit, Qt::Key_Left);
  QTest::keyClick(&campo.edit, Qt::Key_Delete);
  EXPECT_EQ(campo.edit.text(), "13");
  QTest::keyClick(&campo.edit, Qt::Key_Backspace);
  EXPECT_EQ(campo.edit.text(), "3");
  // The caret is now at the start: a minus is allowed there.
  campo.Teclear("-");
  EXPECT_EQ(campo.edit.text(), "-3");
  QTest::keyClick(&campo.edit, Qt::Key_End);
  campo.Teclear("-");
  EXPECT_EQ(campo.edit.text(), "-3");
  // Select all with the shortcut, then a digit replaces the selection.
  QTest::keyClick(&campo.edit, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(campo.edit.selectedText(), "-3");
  campo.Teclear("8");
  EXPECT_EQ(campo.edit.text(), "8");
  QTest::keyClick(&campo.edit, Qt::Key_Home);
  EXPECT_EQ(campo.edit.cursorPosition(), 0);
}

TEST(FiltroTeclaNumerica, CaracteresFueraDeAsciiSeTragan) {
  TCampo campo;
  campo.Teclear("1");
  for (const auto& [tecla, texto] : {std::pair{Qt::Key_Ntilde, "ñ"}, std::pair{Qt::Key_unknown, "€"},
                                     std::pair{Qt::Key_unknown, "٣"}}) {
    QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier, QString::fromUtf8(texto));
    QApplication::sendEvent(&campo.edit, &e);
  }
  campo.Teclear("2");
  EXPECT_EQ(campo.edit.text(), "12");
}

TEST(FiltroTeclaNumerica, ConAltLasLetrasSiguenTragandose) {
  TCampo campo;
  campo.Teclear("1");
  QTest::keyClick(&campo.edit, 'x', Qt::AltModifier);
  QTest::keyClick(&campo.edit, ';', Qt::AltModifier);
  EXPECT_EQ(campo.edit.text(), "1");
  // The decimal comma types the point, with Alt as without.
  QTest::keyClick(&campo.edit, ',', Qt::AltModifier);
  EXPECT_EQ(campo.edit.text(), "1.");
}

// A box with its own rule is asked about the point a decimal comma types,
// and shows that point when it takes it.
TEST(FiltroTeclaNumerica, LaReglaPropiaVeElPuntoDeLaComa) {
  TCampo campo;
  std::vector<std::string> preguntas;
  campo.filtro->Admite = [&preguntas](const std::string& T) {
    preguntas.push_back(T);
    return T.find('.') == T.rfind('.');
  };
  EXPECT_EQ(campo.Teclear("7,5,"), "7.5");
  EXPECT_EQ(preguntas, (std::vector<std::string>{"7", "7.", "7.5", "7.5."}));
}

TEST(FiltroTeclaNumerica, LasOpcionesSePuedenCambiar) {
  TCampo campo;
  campo.filtro->SoloEnteros = true;
  EXPECT_EQ(campo.Teclear("1.5"), "15");
}

TEST(MayusculasPulsada, SigueALaTeclaShift) {
  QLineEdit edit;
  EXPECT_FALSE(MayusculasPulsada());
  QTest::keyPress(&edit, Qt::Key_Shift, Qt::ShiftModifier);
  EXPECT_TRUE(MayusculasPulsada());
  QTest::keyRelease(&edit, Qt::Key_Shift, Qt::NoModifier);
  EXPECT_FALSE(MayusculasPulsada());
}

// The CSV text of a table: exact bytes, exact round trip, and what a reader
// refuses in an outside file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "UnTTablaMemoria.h"

namespace {

// ip (integer, required), x1 (real, optional), d1 (Boolean, required).
void DefinirCampos(TTablaMemoria& T) {
  T.Nombre = "Prueba";
  T.DefinirCampo("ip", TTipoCampo::Entero, true);
  T.DefinirCampo("x1", TTipoCampo::Real, false);
  T.DefinirCampo("d1", TTipoCampo::Booleano, true);
}

void Fila(TTablaMemoria& T, int ip, double x, bool d) {
  T.AbrirFila();
  const int f = T.NumeroFilas() + 1;
  T.SetEntero(f, 0, ip);
  T.SetReal(f, 1, x);
  T.SetBooleano(f, 2, d);
  T.ConfirmarFila();
}

bool MismosBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

TEST(TablaMemoriaCSV, WritesHeaderRowsSemicolonsAndCrLf) {
  TTablaMemoria T;
  DefinirCampos(T);
  Fila(T, 1, 1, true);
  Fila(T, -7, 0.1, false);
  Fila(T, 2147483647, -2.5e-300, true);
  Fila(T, 0, NAN, false);
  Fila(T, 3, INFINITY, true);
  Fila(T, 4, -INFINITY, false);
  Fila(T, 5, 1e20, false);
  T.AbrirFila();  // a pending row is not written
  EXPECT_EQ(T.ATextoCSV(),
            "ip;x1;d1;\r\n"
            "1;1;Si;\r\n"
            "-7;0.1;No;\r\n"
            "2147483647;-2.5e-300;Si;\r\n"
            "0;NAN;No;\r\n"
            "3;INF;Si;\r\n"
            "4;-INF;No;\r\n"
            "5;1e+20;No;\r\n");
}

TEST(TablaMemoriaCSV, ReadsBackExactlyTheDoublesWritten) {
  const double valores[] = {1.0 / 3, -0.0, 8.102999030762032, 5e-324,
                            std::numeric_limits<double>::max(), 0.1 + 0.2, NAN, -INFINITY};
  TTablaMemoria A, B;
  DefinirCampos(A);
  DefinirCampos(B);
  int ip = 0;
  for (double v : valores) {
    ++ip;
    Fila(A, ip, v, ip % 2 == 0);
  }
  const std::string texto = A.ATextoCSV();
  Fila(B, 99, 9, true);  // replaced by the read
  B.LeerCSV(texto);
  ASSERT_EQ(B.NumeroFilas(), A.NumeroFilas());
  for (int f = 1; f <= A.NumeroFilas(); ++f) {
    SCOPED_TRACE(f);
    EXPECT_EQ(B.GetEntero(f, 0), A.GetEntero(f, 0));
    EXPECT_TRUE(MismosBits(B.GetReal(f, 1), A.GetReal(f, 1)));
    EXPECT_EQ(B.GetBooleano(f, 2), A.GetBooleano(f, 2));
  }
  EXPECT_EQ(B.ATextoCSV(), texto);
}

TEST(TablaMemoriaCSV, ReaderTakesOtherNumberFormsCaseAndLineEnds) {
  TTablaMemoria T;
  DefinirCampos(T);
  T.LeerCSV("ip;x1;d1;\n1;1.50000;SI;\n2;2.5E3;no;\r\n3;-1e-2;sI\n4;;No;\n5;nan;si;\n6;inf;No;");
  ASSERT_EQ(T.NumeroFilas(), 6);
  const double x[] = {1.5, 2500, -0.01, 0, NAN, INFINITY};
  const bool d[] = {true, false, true, false, true, false};
  for (int f = 1; f <= 6; ++f) {
    SCOPED_TRACE(f);
    EXPECT_EQ(T.GetEntero(f, 0), f);
    if (std::isnan(x[f - 1])) EXPECT_TRUE(std::isnan(T.GetReal(f, 1)));
    else EXPECT_EQ(T.GetReal(f, 1), x[f - 1]);
    EXPECT_EQ(T.GetBooleano(f, 2), d[f - 1]);
  }
}

TEST(TablaMemoriaCSV, RefusesTextThatDoesNotFitAndLeavesNoRows) {
  struct Caso {
    const char* texto;
    int linea;
  };
  const Caso casos[] = {
      {"", 1},                                  // no header
      {"ip;x1;\r\n", 1},                        // a column missing
      {"ip;gFin;d1;\r\n", 1},                   // a wrong name
      {"ip;x1;d1;\r\n1;2;Si;\r\n1;2;\r\n", 3},  // a short row
      {"ip;x1;d1;\r\n1;2;Si;x;\r\n", 2},        // a long row
      {"ip;x1;d1;\r\n1.5;2;Si;\r\n", 2},        // a real in an integer column
      {"ip;x1;d1;\r\n3000000000;2;Si;\r\n", 2}, // beyond 32 bits
      {"ip;x1;d1;\r\n1;2,5;Si;\r\n", 2},        // "," as decimal point
      {"ip;x1;d1;\r\n1;1e999;Si;\r\n", 2},      // out of double range
      {"ip;x1;d1;\r\n1;2;True;\r\n", 2},        // not Si / No
      {"ip;x1;d1;\r\n;2;Si;\r\n", 2},           // required integer empty
      {"ip;x1;d1;\r\n1;2;;\r\n", 2},            // required Boolean empty
      {"ip;x1;d1;\r\n1;2;Si;\r\n\r\n", 3},      // a blank line
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    TTablaMemoria T;
    DefinirCampos(T);
    Fila(T, 1, 1, true);
    try {
      T.LeerCSV(c.texto);
      ADD_FAILURE() << "accepted";
    } catch (const EErrorTablaCSV& e) {
      EXPECT_EQ(e.Linea, c.linea);
    }
    EXPECT_EQ(T.NumeroFilas(), 0);
    EXPECT_FALSE(T.HayFilaPendiente());
  }
}

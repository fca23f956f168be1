// The result row: its number file and the two spreadsheet row writers.
#include <gtest/gtest.h>

#include <stdexcept>

#include "../board/LectorXLS.h"
#include "CarpetaTemporal.h"
#include "UnFicheroXLS.h"
#include "UnTOptimo.h"

// TOptimo(2, 1) holds two variables and one objective, both numbered from 1 and read as zero until
// set. Position 3 of two variables and position 0 are both rejected with std::out_of_range rather
// than clamped.
TEST(Optimo, StartsAtZeroAndCountsPositionsFromOne) {
  TOptimo O(2, 1);
  EXPECT_EQ(O.GetVariable(1), 0);
  EXPECT_EQ(O.GetObjetivo(1), 0);
  O.SetVariable(2, 7.5L);
  O.SetObjetivo(1, -1);
  EXPECT_EQ(O.GetVariable(2), 7.5L);
  EXPECT_EQ(O.GetObjetivo(1), -1);
  EXPECT_THROW(O.SetVariable(3, 1), std::out_of_range);
  EXPECT_THROW(O.GetObjetivo(0), std::out_of_range);
}

// GuardarFichero writes the three variables and then the two objectives, one value a line, each
// ended by CRLF. A value is written in its shortest form, so 1.5 is not padded with zeros.
TEST(Optimo, FileHoldsVariablesThenObjectivesOneShortestValueALine) {
  TOptimo O(3, 2);
  O.SetVariable(1, 1.5L);
  O.SetVariable(2, -2);
  O.SetVariable(3, 0.25L);
  O.SetObjetivo(1, 0.012345678901234L);
  O.SetObjetivo(2, 3);
  TCarpetaTemporal C;
  const std::string nombre = C.Ruta("optimo.txt");
  // Content is put in the file first so the expected text also shows that saving replaces what was
  // there rather than appending to it.
  EscribirBytes(nombre, "old content that must go");
  ASSERT_TRUE(O.GuardarFichero(nombre));
  EXPECT_EQ(LeerBytes(nombre), "1.5\r\n-2\r\n0.25\r\n0.012345678901234\r\n3\r\n");
}

// With no variables and no objectives the text is empty. A save into a folder that does not exist
// returns false instead of throwing.
TEST(Optimo, EmptyRowGivesEmptyFileAndFailedSaveIsReported) {
  TOptimo O(0, 0);
  EXPECT_EQ(O.ATexto(), "");
  TCarpetaTemporal C;
  EXPECT_FALSE(O.GuardarFichero(C.Ruta("missing/optimo.txt")));
}

// Both calls start from the shared column counter and advance it by the count they write: 1
// becomes 2, then 5. Row 2 and column 1 read back as Fila 1 and Columna 0.
TEST(FilasHoja, RealRowsContinueAlongTheRow) {
  TFicheroXLS H;
  int columna = 1;
  EscribirFilaReales(H, columna, 2, std::vector<Real>{0.5L});
  EscribirFilaReales(H, columna, 2, std::vector<double>{-1, 2.25, 1e300});
  EXPECT_EQ(columna, 5);
  const auto celdas = TLectorXLS(H.ABytes()).Celdas();
  ASSERT_EQ(celdas.size(), 4u);
  const double esperados[] = {0.5, -1, 2.25, 1e300};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(celdas[k].Numero, 3);  // NUMBER
    EXPECT_EQ(celdas[k].Fila, 1);
    EXPECT_EQ(celdas[k].Columna, k);
    EXPECT_EQ(celdas[k].Numerico, esperados[k]);
    // No cell format is set: all three attribute bytes are zero.
    EXPECT_EQ(celdas[k].Atributos[0] | celdas[k].Atributos[1] | celdas[k].Atributos[2], 0);
  }
}

// An INTEGER record holds 0 to 65535. Anything above that, and -1, goes into a NUMBER record,
// which holds the full value.
TEST(FilasHoja, IntegerRowsUseNumberCellsOutsideSixteenBits) {
  struct Caso {
    int valor;
    int registro;  // 2 INTEGER, 3 NUMBER
  };
  const Caso casos[] = {{0, 2}, {65535, 2}, {70000, 3}, {65536, 3}, {-1, 3}};
  TFicheroXLS H;
  int columna = 3;
  std::vector<int> valores;
  for (const Caso& c : casos) valores.push_back(c.valor);
  EscribirFilaEnteros(H, columna, 1, valores);
  // The column advances by one per value, five in all.
  EXPECT_EQ(columna, 3 + 5);
  const auto celdas = TLectorXLS(H.ABytes()).Celdas();
  ASSERT_EQ(celdas.size(), 5u);
  for (std::size_t k = 0; k < 5; ++k) {
    SCOPED_TRACE(casos[k].valor);
    EXPECT_EQ(celdas[k].Numero, casos[k].registro);
    // The writer's column 3 is the reader's column 2, and each later value sits one column further
    // along.
    EXPECT_EQ(celdas[k].Columna, 2 + k);
    EXPECT_EQ(celdas[k].Numerico, casos[k].valor);  // 70000, not 4464
  }
}

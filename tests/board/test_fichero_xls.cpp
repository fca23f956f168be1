// The BIFF2 spreadsheet writer: its bytes against records packed by hand
// (python3 struct.pack, little-endian), and read back with the tests' reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CarpetaTemporal.h"
#include "LectorXLS.h"
#include "OrdenesExternas.h"
#include "UnFicheroXLS.h"

namespace {

// "09 08 06 00" to its bytes.
std::string Hex(const char* Texto) {
  std::string r;
  std::string t(Texto);
  // Spaces and '|' are skipped. This lets a case mark where a record's header ends and its value
  // begins without changing the bytes.
  for (std::size_t i = 0; i < t.size();) {
    if (t[i] == ' ' || t[i] == '|') {
      ++i;
      continue;
    }
    // Each pair of hex digits is read in base 16 and stored as one byte, e.g. "E8" becomes 232.
    r += static_cast<char>(std::stoi(t.substr(i, 2), nullptr, 16));
    i += 2;
  }
  return r;
}

// BOF (worksheet), CODEPAGE (Windows-1252, which BIFF2 numbers 0x8001),
// DIMENSIONS (rows 0..1000, columns 0..100), and EOF:
// struct.pack('<HHHHH', 0x809, 6, 0, 16, 0), ('<HHH', 0x42, 2, 0x8001),
// ('<HHHHHH', 0, 8, 0, 1000, 0, 100), ('<HH', 10, 0).
const std::string Bof = Hex("09 08 06 00 00 00 10 00 00 00");
const std::string PaginaCodigos = Hex("42 00 02 00 01 80");
const std::string Dimensiones = Hex("00 00 08 00 00 00 E8 03 00 00 64 00");
// BOF (10 bytes), CODEPAGE (6) and DIMENSIONS (12) make a 28-byte prefix. With the 4-byte EOF, a
// file with no cells is 32 bytes.
const std::string Principio = Bof + PaginaCodigos + Dimensiones;
const std::string Final = Hex("0A 00 00 00");

// The cell records of a file, between its first two records and EOF.
std::string Cuerpo(const TFicheroXLS& F) {
  const std::string b = F.ABytes();
  // These are non-fatal checks, so a wrong prefix or suffix is reported and the body is still
  // returned for comparison.
  EXPECT_EQ(b.substr(0, Principio.size()), Principio);
  EXPECT_EQ(b.substr(b.size() - Final.size()), Final);
  // Strips the 28-byte prefix and the 4-byte EOF, leaving only the cell records.
  return b.substr(Principio.size(), b.size() - Principio.size() - Final.size());
}

}  // namespace

TEST(FicheroXLS, AFileWithoutCellsHoldsBofCodePageDimensionsAndEof) {
  TFicheroXLS F;
  EXPECT_EQ(F.ABytes(), Principio + Final);
  EXPECT_EQ(F.ABytes().size(), 32u);
}

// The code page of the labels comes before any cell, right after the BOF.
TEST(FicheroXLS, TheCodePageFollowsTheBof) {
  TFicheroXLS F;
  F.EscribirTexto(1, 1, "Posición");
  const TLectorXLS L(F.ABytes());
  ASSERT_FALSE(L.Malformado());
  const auto& R = L.Registros();
  // The five records are BOF, CODEPAGE, DIMENSIONS, one LABEL (0x0004) and EOF.
  ASSERT_EQ(R.size(), 5u);
  EXPECT_EQ(R[0].Numero, 0x0809);
  EXPECT_EQ(R[1].Numero, 0x0042);
  // The body holds 0x8001 stored little-endian.
  EXPECT_EQ(R[1].Cuerpo, Hex("01 80"));
  EXPECT_EQ(R[2].Numero, 0x0000);
  EXPECT_EQ(R[3].Numero, 0x0004);
  // The first 16 bytes are the 10-byte BOF followed by the 6-byte CODEPAGE.
  EXPECT_EQ(F.ABytes().substr(0, 16), Bof + PaginaCodigos);
}

TEST(FicheroXLS, EachCellKindAsItsRecord) {
  struct Caso {
    const char* nombre;
    void (*escribir)(TFicheroXLS&);
    const char* bytes;
  };
  // The writers take the column first and the row second, both counted from 1. EscribirTexto(2, 3,
  // ...) stores row 2, column 1, and (256, 65536) stores row 65535, column 255. The optional last
  // argument is the flag set.
  const Caso casos[] = {
      // ('<HHHHBBBd', 3, 15, 0, 0, 0, 0, 0, 2.5)
      {"number", [](TFicheroXLS& F) { F.EscribirNumero(1, 1, 2.5, 0); },
       "03 00 0F 00 00 00 00 00 00 00 00 | 00 00 00 00 00 00 04 40"},
      // ('<HHHHBBBd', 3, 15, 65535, 255, 0, 0, 0, -12.25): the last row of the sheet
      {"number at the sheet's last row", [](TFicheroXLS& F) { F.EscribirNumero(256, 65536, -12.25); },
       "03 00 0F 00 FF FF FF 00 00 00 00 | 00 00 00 00 00 80 28 C0"},
      // ('<HHHHBBBB', 4, 11, 2, 1, 0, 0, 0, 3) + b'abc'
      {"label", [](TFicheroXLS& F) { F.EscribirTexto(2, 3, "abc", 0); },
       "04 00 0B 00 02 00 01 00 00 00 00 03 61 62 63"},
      // ('<HHHHBBBB', 4, 20, 1, 0, 0, 0, 0, 12) + 'Posición (X)'.encode('cp1252')
      {"label in Windows-1252", [](TFicheroXLS& F) { F.EscribirTexto(1, 2, "Posición (X)"); },
       "04 00 14 00 01 00 00 00 00 00 00 0C 50 6F 73 69 63 69 F3 6E 20 28 58 29"},
      // ('<HHHHBBBB', 4, 10, 0, 0, 0, 0, 0, 2) + b'?1': omega has no byte
      {"label with a character Windows-1252 lacks", [](TFicheroXLS& F) { F.EscribirTexto(1, 1, "ω1"); },
       "04 00 0A 00 00 00 00 00 00 00 00 02 3F 31"},
      // ('<HHHHBBBH', 2, 9, 1, 3, 0, 0, 0, 0x1234)
      {"integer", [](TFicheroXLS& F) { F.EscribirEntero(4, 2, 0x1234, 0); },
       "02 00 09 00 01 00 03 00 00 00 00 34 12"},
      {"largest integer", [](TFicheroXLS& F) { F.EscribirEntero(1, 1, 65535); },
       "02 00 09 00 00 00 00 00 00 00 00 FF FF"},
  };
  // Each case starts from a fresh writer, so the body holds exactly one record.
  for (const auto& c : casos) {
    TFicheroXLS F;
    c.escribir(F);
    EXPECT_EQ(Cuerpo(F), Hex(c.bytes)) << c.nombre;
  }
}

// Flag bits go to attribute bytes 0 and 2; byte 1 stays 0; of the three
// alignments only the first that is set counts.
TEST(FicheroXLS, FlagsSetTheAttributeBytes) {
  struct Caso { unsigned banderas; int byte0, byte2; };
  // Each row gives a flag set and the expected attribute bytes 0 and 2. 0x380 and 0x300 show that
  // only the lowest set alignment bit (0x080, then 0x100) reaches byte 2.
  const Caso casos[] = {
      {0x001, 0x80, 0x00}, {0x002, 0x40, 0x00}, {0x003, 0xC0, 0x00},
      {0x004, 0x00, 0x80}, {0x008, 0x00, 0x40}, {0x010, 0x00, 0x20}, {0x020, 0x00, 0x10},
      {0x040, 0x00, 0x08}, {0x080, 0x00, 0x01}, {0x100, 0x00, 0x02}, {0x200, 0x00, 0x03},
      {0x380, 0x00, 0x01}, {0x300, 0x00, 0x02}, {0x400, 0x00, 0x04},
      {0x7FF, 0xC0, 0x80 + 0x40 + 0x20 + 0x10 + 0x08 + 0x04 + 0x01},
  };
  for (const auto& c : casos) {
    TFicheroXLS F;
    F.EscribirNumero(1, 1, 0, c.banderas);
    const std::string b = Cuerpo(F);
    // A NUMBER record is 19 bytes: a 4-byte header (number, length) and a 15-byte body.
    ASSERT_EQ(b.size(), 19u);
    // Offsets 8 to 10 are the three attribute bytes, which follow the header and the 2-byte row
    // and column.
    EXPECT_EQ(static_cast<unsigned char>(b[8]), c.byte0) << c.banderas;
    EXPECT_EQ(static_cast<unsigned char>(b[9]), 0) << c.banderas;
    EXPECT_EQ(static_cast<unsigned char>(b[10]), c.byte2) << c.banderas;
  }
}

TEST(FicheroXLS, CellsComeOutInTheOrderTheyWereAdded) {
  TFicheroXLS F;
  F.EscribirNumero(3, 1, 1.0);
  F.EscribirNumero(1, 1, 2.0);
  F.EscribirTexto(2, 5, "x");
  F.EscribirNumero(1, 4, 3.0);
  const TLectorXLS L(F.ABytes());
  ASSERT_FALSE(L.Malformado());
  const auto& R = L.Registros();
  // Eight records: the three leading ones, four cells and EOF.
  ASSERT_EQ(R.size(), 8u);
  EXPECT_EQ(R.front().Numero, 0x0809);
  EXPECT_EQ(R[2].Numero, 0x0000);
  EXPECT_EQ(R.back().Numero, 0x000A);
  const auto C = L.Celdas();
  ASSERT_EQ(C.size(), 4u);
  // Cells are not sorted by position. The first cell written, (3, 1), comes out first as row 0,
  // column 2.
  const int esperadas[][2] = {{0, 2}, {0, 0}, {4, 1}, {3, 0}};  // row, column
  for (std::size_t i = 0; i < C.size(); ++i) {
    EXPECT_EQ(C[i].Fila, esperadas[i][0]) << i;
    EXPECT_EQ(C[i].Columna, esperadas[i][1]) << i;
  }
  EXPECT_EQ(C[1].Numerico, 2.0);
  EXPECT_EQ(C[2].Texto, "x");
}

// A label's length is one byte: 255 at most, counted after the encoding.
TEST(FicheroXLS, LongLabelsAreCut) {
  struct Caso { std::string texto; std::string esperado; };
  // The cut counts encoded bytes. Each "ó" is two UTF-8 bytes but one Windows-1252 byte (0xF3), so
  // 300 of them give 300 bytes, cut to 255.
  const Caso casos[] = {
      {std::string(300, 'a'), std::string(255, 'a')},
      {std::string(255, 'b'), std::string(255, 'b')},
      // 200 two-byte UTF-8 characters are 200 Windows-1252 bytes: nothing cut.
      {[] { std::string s; for (int i = 0; i < 200; ++i) s += "ó"; return s; }(),
       std::string(200, '\xF3')},
      {[] { std::string s; for (int i = 0; i < 300; ++i) s += "ó"; return s; }(),
       std::string(255, '\xF3')},
  };
  for (const auto& c : casos) {
    TFicheroXLS F;
    F.EscribirTexto(1, 1, c.texto);
    const TLectorXLS L(F.ABytes());
    ASSERT_FALSE(L.Malformado());
    const auto C = L.Celdas();
    ASSERT_EQ(C.size(), 1u);
    EXPECT_EQ(C[0].Texto, c.esperado);
    // Record 3 is the label. Its body is 8 bytes (row, column, attributes, length) plus the text.
    EXPECT_EQ(L.Registros()[3].Cuerpo.size(), 8 + c.esperado.size());
  }
}

// Rows and columns outside 1..65536 and integers outside 0..65535 are refused,
// never wrapped into 16 bits, and add nothing.
TEST(FicheroXLS, OutsideTheSheetIsRefused) {
  TFicheroXLS F;
  // Row 65537 is one past the sheet's last row.
  EXPECT_THROW(F.EscribirNumero(1, 65537, 1.0), EErrorFueraDeHoja);
  EXPECT_THROW(F.EscribirNumero(0, 1, 1.0), EErrorFueraDeHoja);
  EXPECT_THROW(F.EscribirTexto(65537, 1, "a"), EErrorFueraDeHoja);
  EXPECT_THROW(F.EscribirTexto(1, -1, "a"), EErrorFueraDeHoja);
  // Column 0 is refused because positions start at 1.
  EXPECT_THROW(F.EscribirEntero(1, 0, 1), EErrorFueraDeHoja);
  EXPECT_THROW(F.EscribirEntero(1, 1, 65536), EErrorFueraDeHoja);
  EXPECT_THROW(F.EscribirEntero(1, 1, -1), EErrorFueraDeHoja);
  // After every refused call the output is still the 32-byte empty file, so nothing was partly
  // appended.
  EXPECT_EQ(F.ABytes(), Principio + Final);
}

TEST(FicheroXLS, SavedFileHoldsTheBytesAndReplacesAnOldOne) {
  TCarpetaTemporal T;
  const std::string ruta = T.Ruta("tabla.xls");
  // The old content is longer than the new file, so any leftover tail would show in the byte
  // comparison.
  EscribirBytes(ruta, "un fichero viejo, más largo que el nuevo............................");
  TFicheroXLS F;
  F.EscribirNumero(1, 1, 2.5);
  ASSERT_TRUE(F.GuardarFichero(ruta));
  EXPECT_EQ(F.NombreFichero(), ruta);
  const std::string primera = LeerBytes(ruta);
  // The NUMBER record for 2.5 at row 0, column 0 with no flags, between the fixed prefix and EOF.
  EXPECT_EQ(primera, Principio + Hex("03 00 0F 00 00 00 00 00 00 00 00 00 00 00 00 00 00 04 40") + Final);
  // Saving twice gives equal files.
  ASSERT_TRUE(F.Guardar());
  EXPECT_EQ(LeerBytes(ruta), primera);
  // The folder holds only the target, so saving leaves no other file beside it.
  EXPECT_EQ(T.Entradas(), std::vector<std::string>{"tabla.xls"});
}

TEST(FicheroXLS, AFailedSaveIsReportedAndLeavesNothingBehind) {
  TCarpetaTemporal T;
  TFicheroXLS F;
  F.EscribirTexto(1, 1, "A");
  // The parent folder does not exist, so the save must fail.
  const TResultadoGuardado r = F.GuardarFichero(T.Ruta("no existe/tabla.xls"));
  EXPECT_FALSE(r);
  // The result converts to false and carries a nonzero error code.
  EXPECT_NE(r.CodigoError, 0);
  EXPECT_TRUE(T.Entradas().empty());
}

// An independent reader: Debian's python3 with xlrd (./test.sh installs it)
// opens the saved file as a BIFF2 worksheet and finds the same cells.
TEST(FicheroXLS, AnIndependentReaderFindsTheSameCells) {
  // A missing xlrd fails this test, whereas the next test skips instead.
  ASSERT_EQ(EjecutarOrden("/usr/bin/python3 -c 'import xlrd' >/dev/null 2>&1"), 0)
      << "python3-xlrd is needed (./test.sh installs it)";
  TCarpetaTemporal T;
  TFicheroXLS F;
  F.EscribirTexto(1, 1, "A");
  F.EscribirTexto(1, 2, "Posición (X)");
  F.EscribirNumero(1, 3, 1.5);
  F.EscribirNumero(1, 4, -12.25);
  F.EscribirTexto(2, 1, "ω B");
  F.EscribirEntero(2, 3, 65535);
  F.EscribirNumero(3, 300, 3.1416);
  F.EscribirTexto(4, 2, std::string(300, 'z'));
  ASSERT_TRUE(F.GuardarFichero(T.Ruta("t.xls")));
  // The script prints the BIFF version and the sheet size. For each label it prints the first
  // three characters plus the length; for each number it prints the repr.
  EscribirBytes(T.Ruta("leer.py"),
                "import sys, xlrd\n"
                "b = xlrd.open_workbook(sys.argv[1], encoding_override='cp1252')\n"
                "s = b.sheet_by_index(0)\n"
                "out = ['%d %d %d' % (b.biff_version, s.nrows, s.ncols)]\n"
                "for r in range(s.nrows):\n"
                "  for c in range(s.ncols):\n"
                "    v = s.cell(r, c)\n"
                "    if v.ctype == 1: out.append('%d %d T %s' % (r, c, v.value[:3] + str(len(v.value))))\n"
                "    elif v.ctype == 2: out.append('%d %d N %r' % (r, c, v.value))\n"
                "open(sys.argv[2], 'w', encoding='utf-8').write('\\n'.join(out) + '\\n')\n");
  ASSERT_EQ(EjecutarOrden("/usr/bin/python3 '" + T.Ruta("leer.py") + "' '" + T.Ruta("t.xls") + "' '" +
                          T.Ruta("celdas.txt") + "'"),
            0);
  // Omega is read back as '?', giving "? B" of length 3. The integer cell comes back as a float.
  // The 300-character label is read as 255 characters. Column 3 with row 300 makes the sheet 300
  // rows by 4 columns.
  EXPECT_EQ(LeerBytes(T.Ruta("celdas.txt")),
            "20 300 4\n"  // BIFF version 2.0; 300 rows, 4 columns used
            "0 0 T A1\n"
            "0 1 T ? B3\n"
            "1 0 T Pos12\n"
            "1 3 T zzz255\n"
            "2 0 N 1.5\n"
            "2 1 N 65535.0\n"
            "3 0 N -12.25\n"
            "299 2 N 3.1416\n");
}

// The same reader told nothing about the encoding: the file's code page is
// enough to read accented labels.
TEST(FicheroXLS, AnIndependentReaderDecodesLabelsByTheFilesCodePage) {
  // Without xlrd the test is skipped rather than failed.
  if (EjecutarOrden("/usr/bin/python3 -c 'import xlrd' >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "python3-xlrd is absent (./test.sh installs it)";
  TCarpetaTemporal T;
  TFicheroXLS F;
  F.EscribirTexto(1, 1, "Posición (X)");
  F.EscribirTexto(2, 1, "Ángulo");
  F.EscribirTexto(3, 1, "Aceleración Normal");
  F.EscribirNumero(1, 2, -1.25);
  F.EscribirTexto(2, 2, "año ½ €");
  ASSERT_TRUE(F.GuardarFichero(T.Ruta("t.xls")));
  // No encoding_override is passed, so the labels decode correctly only through the CODEPAGE
  // record.
  EscribirBytes(T.Ruta("leer.py"),
                "import sys, xlrd\n"
                "b = xlrd.open_workbook(sys.argv[1])\n"
                "s = b.sheet_by_index(0)\n"
                "out = ['%d %d %d' % (b.codepage, s.nrows, s.ncols)]\n"
                "for r in range(s.nrows):\n"
                "  for c in range(s.ncols):\n"
                "    v = s.cell(r, c)\n"
                "    if v.ctype == 1: out.append('%d %d T %s' % (r, c, v.value))\n"
                "    elif v.ctype == 2: out.append('%d %d N %r' % (r, c, v.value))\n"
                "open(sys.argv[2], 'w', encoding='utf-8').write('\\n'.join(out) + '\\n')\n");
  // Standard error goes to a file, which is shown if Python fails.
  ASSERT_EQ(EjecutarOrden("/usr/bin/python3 '" + T.Ruta("leer.py") + "' '" + T.Ruta("t.xls") + "' '" +
                          T.Ruta("celdas.txt") + "' 2>'" + T.Ruta("error.txt") + "'"),
            0)
      << LeerBytes(T.Ruta("error.txt"));
  // 32769 is 0x8001, the value written by CODEPAGE. "½" and "€" survive because Windows-1252 has
  // bytes for them.
  EXPECT_EQ(LeerBytes(T.Ruta("celdas.txt")),
            "32769 2 3\n"  // the code page as written; 2 rows, 3 columns
            "0 0 T Posición (X)\n"
            "0 1 T Ángulo\n"
            "0 2 T Aceleración Normal\n"
            "1 0 N -1.25\n"
            "1 1 T año ½ €\n");
}

// A table's cell text: empty writes nothing, a decimal number a NUMBER (the
// text read with "." whatever the locale), anything else a LABEL.
TEST(FicheroXLS, ValueTextsBecomeNumbersLabelsOrNothing) {
  struct Caso { const char* texto; int numero; double valor; const char* etiqueta; };
  // Record numbers are 3 (NUMBER) and 4 (LABEL). "1,5" stays a label because only "." is taken as
  // a decimal point, while "1E20" is parsed as a number.
  const Caso casos[] = {
      {"-12.2500", 3, -12.25, ""}, {"100.0000", 3, 100.0, ""}, {"1E20", 3, 1e20, ""},
      {"0", 3, 0.0, ""},           {"A", 4, 0, "A"},            {"1,5", 4, 0, "1,5"},
      {"NAN", 4, 0, "NAN"},        {"<Infinito>", 4, 0, "<Infinito>"},
  };
  for (const auto& c : casos) {
    TFicheroXLS F;
    // Arguments (2, 3) land in row 2, column 1 as the reader counts them.
    F.EscribirValor(2, 3, c.texto);
    const auto C = TLectorXLS(F.ABytes()).Celdas();
    ASSERT_EQ(C.size(), 1u) << c.texto;
    EXPECT_EQ(C[0].Numero, c.numero) << c.texto;
    EXPECT_EQ(C[0].Fila, 2) << c.texto;
    EXPECT_EQ(C[0].Columna, 1) << c.texto;
    EXPECT_EQ(C[0].Numerico, c.valor) << c.texto;
    EXPECT_EQ(C[0].Texto, c.etiqueta) << c.texto;
  }
  TFicheroXLS F;
  // Empty text writes no record at all.
  F.EscribirValor(1, 1, "");
  EXPECT_EQ(F.ABytes(), Principio + Final);
  // The position is still checked for empty text, so an out-of-sheet row throws even when nothing
  // would be written.
  EXPECT_THROW(F.EscribirValor(1, 65537, ""), EErrorFueraDeHoja);
}

// Text files for other programs: CR LF after every line, Windows-1252 when
// every character has a byte there, and an atomic save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/CarpetaTemporal.h"
#include "UnFicheroTexto.h"

TEST(FicheroTexto, LinesAreJoinedWithCrLfAfterEachOne) {
  struct TCaso {
    std::vector<std::string> Lineas;
    std::string Texto;
  };
  const TCaso Casos[] = {
      {{}, ""},
      {{""}, "\r\n"},
      {{"a", "", "b c"}, "a\r\n\r\nb c\r\n"},
  };
  for (const TCaso& C : Casos) EXPECT_EQ(UnirLineasCRLF(C.Lineas), C.Texto);
}

TEST(FicheroTexto, SavesWindows1252WhenEveryCharacterFitsElseUtf8) {
  TCarpetaTemporal T;
  ASSERT_TRUE(GuardarLineasTexto(T.Ruta("a.txt"), {"\xC3\x81ngulo", "x"}));  // "Ángulo"
  EXPECT_EQ(LeerBytes(T.Ruta("a.txt")), "\xC1ngulo\r\nx\r\n");
  ASSERT_TRUE(GuardarLineasTexto(T.Ruta("b.txt"), {"\xE2\x88\x9A"}));  // a square root sign
  EXPECT_EQ(LeerBytes(T.Ruta("b.txt")), "\xE2\x88\x9A\r\n");
}

TEST(FicheroTexto, AMissingFolderFailsAndAnOldFileIsReplacedWhole) {
  TCarpetaTemporal T;
  EXPECT_FALSE(GuardarLineasTexto(T.Ruta("falta/x.pgf"), {"a"}));
  EXPECT_TRUE(T.Entradas().empty());
  EscribirBytes(T.Ruta("x.pgf"), "antes, y mas largo");
  ASSERT_TRUE(GuardarLineasTexto(T.Ruta("x.pgf"), {"b"}));
  EXPECT_EQ(LeerBytes(T.Ruta("x.pgf")), "b\r\n");
  EXPECT_EQ(T.Entradas(), std::vector<std::string>{"x.pgf"});
}

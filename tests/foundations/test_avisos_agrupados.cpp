// The warnings of one load, gathered in one message: each distinct warning
// once, whole, up to 20 lines, then how many were left out.
#include <gtest/gtest.h>

#include <string>

#include "MensajesGuionizados.h"
#include "UnAvisosAgrupados.h"

namespace {
// A warning of N lines, told apart by its first word.
std::string Aviso(const std::string& Nombre, int Lineas) {
  std::string t = Nombre;
  for (int i = 1; i < Lineas; ++i) t += "\n\rlínea " + std::to_string(i + 1);
  return t;
}
}  // namespace

TEST(AvisosAgrupados, WholeWarningsUpToTwentyLinesThenACount) {
  const struct {
    const char* Nombre;
    std::vector<int> Lineas;  // of each warning, in order
    std::string Texto;
  } Casos[] = {
      {"none", {}, ""},
      {"one", {2}, "a\n\rlínea 2"},
      {"one line each", {1, 1, 1}, "a\n\rb\n\rc"},
      // 20 lines exactly: all of them.
      {"twenty", {4, 16}, Aviso("a", 4) + "\n\r" + Aviso("b", 16)},
      // The one that would pass 20 lines is left out, and the later ones too,
      // even one that would still fit.
      {"twenty-one", {4, 16, 1}, Aviso("a", 4) + "\n\r" + Aviso("b", 16) + "\n\r... y 1 más"},
      {"order kept", {19, 2, 1, 1}, Aviso("a", 19) + "\n\r... y 3 más"},
      // The first is shown whatever its length.
      {"long first", {25, 1}, Aviso("a", 25) + "\n\r... y 1 más"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nombre);
    TAvisosAgrupados A;
    char Nombre = 'a';
    for (const int n : C.Lineas) A.Agregar(Aviso(std::string(1, Nombre++), n));
    EXPECT_EQ(A.Numero(), static_cast<int>(C.Lineas.size()));
    EXPECT_EQ(A.Texto(), C.Texto);
    // Shown as one warning, or not at all; then it starts over.
    if (!C.Texto.empty()) Mensajes().EsperarMensaje(TTipoMensaje::tmAdvertencia, C.Texto);
    A.Mostrar();
    Mensajes().VerificarAgotado();
    EXPECT_EQ(A.Numero(), 0);
    EXPECT_EQ(A.Texto(), "");
  }
}

TEST(AvisosAgrupados, TwentyThousandWarningsAreOneMessage) {
  const std::string Problema = "Se ha detectado un problema.\n\rCompruébelo.";
  TAvisosAgrupados A;
  for (int i = 0; i < 20000; ++i) A.Agregar(Problema);
  EXPECT_EQ(A.Numero(), 20000);
  // The same text every time: it is shown once.
  Mensajes().EsperarMensaje(TTipoMensaje::tmAdvertencia, Problema);
  A.Mostrar();
  Mensajes().VerificarAgotado();
  // Distinct ones: 10 of two lines fill the 20, the other 19990 are counted.
  for (int i = 0; i < 20000; ++i) A.Agregar(std::to_string(i) + "\n\rCompruébelo.");
  std::string Esperado;
  for (int i = 0; i < 10; ++i) Esperado += std::to_string(i) + "\n\rCompruébelo.\n\r";
  Esperado += "... y 19990 más";
  Mensajes().EsperarMensaje(TTipoMensaje::tmAdvertencia, Esperado);
  A.Mostrar();
  Mensajes().VerificarAgotado();
}

// A damaged file that gives the same warning many times: each text once, in
// the order it first came; the count of those left out as before.
TEST(AvisosAgrupados, ARepeatedWarningIsListedOnce) {
  const std::string Problema =
      "Se ha detectado un problema en el fichero.\n\rCompruebe que ha sido leido sin problemas y "
      "actualícelo a la última versión guardándolo.";
  const std::string Version = "Versión distinta.";
  const std::string Otro = "Otro aviso.";
  {
    SCOPED_TRACE("seven identical, two different");
    TAvisosAgrupados A;
    A.Agregar(Problema);
    A.Agregar(Problema);
    A.Agregar(Version);
    for (int i = 0; i < 4; ++i) A.Agregar(Problema);
    A.Agregar(Otro);
    A.Agregar(Problema);
    EXPECT_EQ(A.Numero(), 9);
    Mensajes().EsperarMensaje(TTipoMensaje::tmAdvertencia,
                              Problema + "\n\r" + Version + "\n\r" + Otro);
    A.Mostrar();
    Mensajes().VerificarAgotado();
  }
  {
    // A repeat takes no line: 19 lines listed, then a distinct one of two
    // lines is left out and counted with the one after it; a repeat of a
    // listed text is still not counted.
    SCOPED_TRACE("repeats past the limit");
    TAvisosAgrupados A;
    const std::string Largo = Aviso("a", 19);
    for (int i = 0; i < 5; ++i) A.Agregar(Largo);
    A.Agregar(Aviso("b", 2));
    A.Agregar(Largo);
    A.Agregar("c");
    EXPECT_EQ(A.Numero(), 8);
    EXPECT_EQ(A.Texto(), Largo + "\n\r... y 2 más");
  }
}

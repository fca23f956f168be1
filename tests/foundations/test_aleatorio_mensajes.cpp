/*
 * Checks the shared random generator, the line-break helpers and the message service fallback.
 * Each random test first fixes the shared seed with EstablecerSemilla, so every expected value can
 * be worked by hand. The line cases feed PartirLineas and NormalizarSaltosLinea. The last test
 * removes the installed message service and then puts it back.
 */
#include <gtest/gtest.h>

#include "UnAleatorio.h"
#include "UnServicioMensajes.h"

TEST(Aleatorio, EachDrawAdvancesTheSeedByTheLinearCongruence) {
  EstablecerSemilla(0);
  // 0 * 134775813 + 1 = 1; 1 / 2^32 = 2.3283064365386963e-10.
  EXPECT_DOUBLE_EQ(static_cast<double>(RealAleatorio()), 2.3283064365386963e-10);
  EXPECT_EQ(ObtenerSemilla(), 1u);
  // 1 * 134775813 + 1 = 134775814.
  RealAleatorio();
  EXPECT_EQ(ObtenerSemilla(), 134775814u);
  // The next product passes 2^32 and wraps around.
  const std::uint64_t esperado = (134775814ull * 134775813ull + 1ull) % 4294967296ull;
  RealAleatorio();
  EXPECT_EQ(ObtenerSemilla(), esperado);
}

TEST(Aleatorio, EnteroAleatorioTakesTheHighWordOfSeedTimesN) {
  EstablecerSemilla(0xFFFFFFFFu);
  // 0xFFFFFFFF * 134775813 + 1 mod 2^32 = 2^32 - 134775813 + 1 = 4160191484.
  // High 32 bits of 4160191484 * 10 = 41601914840 / 2^32 = 9.686... -> 9.
  EXPECT_EQ(EnteroAleatorio(10), 9);
  EXPECT_EQ(ObtenerSemilla(), 4160191484u);
}

TEST(SaltosLinea, EachBreakFormCountsOnce) {
  struct Caso { const char* texto; std::vector<std::string> lineas; };
  // A mixed pair, "\r\n" or "\n\r", is one break, while "\r\r" is two breaks with an empty line
  // between them.
  const Caso casos[] = {
      {"a\rb", {"a", "b"}},   {"a\nb", {"a", "b"}},       {"a\r\nb", {"a", "b"}},
      {"a\n\rb", {"a", "b"}}, {"a\r\rb", {"a", "", "b"}}, {"a", {"a"}},
  };
  for (const auto& c : casos) EXPECT_EQ(PartirLineas(c.texto), c.lineas) << c.texto;
  EXPECT_EQ(NormalizarSaltosLinea("x\n\ry\r\nz"), "x\ny\nz");
}

// Nobody can type where no service is installed: a text question is a cancel.
TEST(ServicioMensajes, TheFallbackCancelsATextQuestion) {
  TServicioMensajes* Instalado = InstalarServicioMensajes(nullptr);
  EXPECT_EQ(ServicioMensajes().PedirTexto("Título", "Pregunta", "Defecto"), std::nullopt);
  InstalarServicioMensajes(Instalado);
}

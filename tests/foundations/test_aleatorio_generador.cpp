#include <gtest/gtest.h>

#include <cstdint>

#include "UnAleatorio.h"

// Seeds from 0, worked by hand with s' = s * 134775813 + 1 mod 2^32:
//   0 -> 1;  1 -> 134775814;
//   134775814 * 134775813 + 1 = 134775813^2 + 134775813 + 1 = 18164519904586783
//   = 4229256 * 2^32 + 3698175007 -> 3698175007.
TEST(GeneradorAleatorio, APrivateInstanceFollowsTheCongruence) {
  struct Paso { std::uint32_t semilla; double real; };
  const Paso pasos[] = {
      {1u, 1.0 / 4294967296.0},
      {134775814u, 134775814.0 / 4294967296.0},
      {3698175007u, 3698175007.0 / 4294967296.0},
  };
  TGeneradorAleatorio g;
  EXPECT_EQ(g.ObtenerSemilla(), 0u);
  for (const Paso& p : pasos) {
    EXPECT_EQ(static_cast<double>(g.RealAleatorio()), p.real);
    EXPECT_EQ(g.ObtenerSemilla(), p.semilla);
  }
}

TEST(GeneradorAleatorio, IntegersTakeTheHighWordAndSmallRangesStillAdvance) {
  TGeneradorAleatorio g(134775814u);
  // Next seed 3698175007; 3698175007 * 10 = 36981750070 = 8 * 2^32 + 2621012702.
  EXPECT_EQ(g.EnteroAleatorio(10), 8);
  EXPECT_EQ(g.ObtenerSemilla(), 3698175007u);
  // Ranges of 0 and 1 have one answer, yet each call is a draw.
  g.EstablecerSemilla(0);
  EXPECT_EQ(g.EnteroAleatorio(0), 0);
  EXPECT_EQ(g.ObtenerSemilla(), 1u);
  EXPECT_EQ(g.EnteroAleatorio(1), 0);
  EXPECT_EQ(g.ObtenerSemilla(), 134775814u);
}

TEST(GeneradorAleatorio, TheFreeFunctionsUseTheSharedOneAndPrivateOnesStayApart) {
  const std::uint32_t anterior = ObtenerSemilla();
  EstablecerSemilla(0);
  EXPECT_EQ(GeneradorAleatorio().ObtenerSemilla(), 0u);
  // A private sequence, even one seeded alike, does not touch the shared seed.
  TGeneradorAleatorio propio(0);
  for (int k = 0; k < 5; ++k) propio.RealAleatorio();
  EXPECT_EQ(ObtenerSemilla(), 0u);
  // The shared one moves alike through either door, and not the private one.
  RealAleatorio();
  GeneradorAleatorio().EnteroAleatorio(4);
  EXPECT_EQ(ObtenerSemilla(), 134775814u);
  EXPECT_EQ(EnteroAleatorio(10), 8);
  EXPECT_EQ(GeneradorAleatorio().ObtenerSemilla(), 3698175007u);
  const std::uint32_t semillaPropia = propio.ObtenerSemilla();
  RealAleatorio();
  EXPECT_EQ(propio.ObtenerSemilla(), semillaPropia);
  EstablecerSemilla(anterior);
}

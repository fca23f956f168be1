// Which result columns exist for which entity, by the motor's kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MundoCapas.h"
#include "UnExistenciaResultado.h"

namespace {

// The columns of a page that exist for an entity, as a string of 0 and 1.
std::string Columnas(TPaginaResultados Pagina, const TEntidad* E, const TMotorResultados& Motor) {
  const int n = Pagina == pagPuntos ? ColumnasResultadoPunto : ColumnasResultadoEslabon;
  std::string r;
  for (int c = 0; c < n; ++c) r += ExisteResultado(Pagina, c, E, Motor) ? '1' : '0';
  return r;
}

}  // namespace

TEST(ExisteResultado, PointColumnsByKind) {
  TMundoCapas W;
  TBielaManivelaMontado S = W.M->CrearBielaManivela(true);
  const TMotorResultados Motor = MotorResultados();
  struct {
    const TEntidad* Punto;
    const char* Esperado;  // columns 0..8; 7 "F.Enlace", 8 "F.Inercia"
  } const Casos[] = {
      {S.O2, "011111110"},  // a pin support: its reaction, no mass
      {S.A, "011111101"},   // an end point: mass, no reaction
      {S.B1, "011111101"},  // an eccentricity end point
      {S.P, "011111100"},   // a fixed point: neither
  };
  for (const auto& C : Casos)
    EXPECT_EQ(Columnas(pagPuntos, C.Punto, Motor), C.Esperado) << C.Punto->GetNombreCompleto();
  // A point is no link, and outside the page nothing exists.
  EXPECT_EQ(Columnas(pagEslabones, S.A, Motor), "00000000000");
  EXPECT_FALSE(ExisteResultado(pagPuntos, 9, S.A, Motor));
  EXPECT_FALSE(ExisteResultado(pagPuntos, -1, S.A, Motor));
  EXPECT_FALSE(ExisteResultado(pagPuntos, 2, nullptr, Motor));
}

TEST(ExisteResultado, EquilibratingColumnsOnlyOnTheDrivingLinkByMotorKind) {
  TMundoCapas W;
  TBielaManivelaMontado S = W.M->CrearBielaManivela();
  // The crank turned by a rotating motor: its torque, not a force.
  const TMotorResultados Rotativo = MotorResultados();
  ASSERT_EQ(Rotativo.Eslabon, S.Manivela);
  ASSERT_TRUE(Rotativo.Rotativo);
  EXPECT_EQ(Columnas(pagEslabones, S.Manivela, Rotativo), "01111111101");
  EXPECT_EQ(Columnas(pagEslabones, S.Acoplador, Rotativo), "01111111100");
  EXPECT_EQ(Columnas(pagEslabones, S.Corredera, Rotativo), "01111111100");
  // The slider pushed by a linear motor: its force, not a torque.
  EntidadMotora().SetNodo(S.Corredera->GetNodo());
  const TMotorResultados Lineal = MotorResultados();
  ASSERT_EQ(Lineal.Eslabon, S.Corredera);
  ASSERT_FALSE(Lineal.Rotativo);
  EXPECT_EQ(Columnas(pagEslabones, S.Corredera, Lineal), "01111111110");
  EXPECT_EQ(Columnas(pagEslabones, S.Manivela, Lineal), "01111111100");
  // Without a motor, no link has either.
  EntidadMotora().SetNodo(nullptr);
  EXPECT_EQ(Columnas(pagEslabones, S.Manivela, MotorResultados()), "01111111100");
  // A link is no point.
  EXPECT_EQ(Columnas(pagPuntos, S.Manivela, Rotativo), "000000000");
}

/*
 * Tests TTablaMemoria, an in-memory table of typed columns (integer, real, Boolean), each with a
 * required flag, addressed by 1-based row and 0-based column. Rows are added one at a time:
 * AbrirFila opens a pending row that reads just after the committed ones, the setters fill it, and
 * ConfirmarFila or DescartarFila ends it. The fixture defines three columns. LlenarFilas appends
 * committed rows so the tests can check lookup, the pending row's life, refused types and indices,
 * stored NaN and infinities, Truncar and emptying.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

#include "UnTTablaMemoria.h"

namespace {

// A table shaped like a generation record: an integer, a real and a flag.
class TablaMemoria : public ::testing::Test {
protected:
  // Definition order fixes the indices: ip is 0, x1 is 1 and d1 is 2.
  void SetUp() override {
    Tabla.Nombre = "Prueba";
    Tabla.DefinirCampo("ip", TTipoCampo::Entero, true);
    Tabla.DefinirCampo("x1", TTipoCampo::Real, false);
    Tabla.DefinirCampo("d1", TTipoCampo::Booleano, true);
  }
  // Appends committed rows whose fields are k, k / 4 and k odd, k = 1 .. n.
  void LlenarFilas(int n) {
    for (int k = 1; k <= n; ++k) {
      Tabla.AbrirFila();
      // The pending row is not counted by NumeroFilas, so its row number is one past the committed
      // count.
      const int f = Tabla.NumeroFilas() + 1;
      Tabla.SetEntero(f, 0, k);
      Tabla.SetReal(f, 1, k / 4.0);
      Tabla.SetBooleano(f, 2, k % 2 == 1);
      Tabla.ConfirmarFila();
    }
  }
  TTablaMemoria Tabla;
};

}  // namespace

TEST_F(TablaMemoria, ColumnsKeepTheirOrderTypeFlagAndExactName) {
  ASSERT_EQ(Tabla.NumeroCampos(), 3);
  EXPECT_EQ(Tabla.NombreCampo(1), "x1");
  EXPECT_EQ(Tabla.TipoCampo(0), TTipoCampo::Entero);
  EXPECT_EQ(Tabla.TipoCampo(1), TTipoCampo::Real);
  EXPECT_EQ(Tabla.TipoCampo(2), TTipoCampo::Booleano);
  EXPECT_TRUE(Tabla.Requerido(0));
  EXPECT_FALSE(Tabla.Requerido(1));
  EXPECT_EQ(Tabla.IndiceCampo("d1"), 2);
  EXPECT_EQ(Tabla.IndiceCampo("D1"), -1);  // the map keeps the case as given
  EXPECT_EQ(Tabla.IndiceCampo("x2"), -1);
  EXPECT_THROW(Tabla.NombreCampo(3), std::out_of_range);
  // A second column under an existing name is refused as a logic error.
  EXPECT_THROW(Tabla.DefinirCampo("x1", TTipoCampo::Entero, false), std::logic_error);
}

TEST_F(TablaMemoria, ThePendingRowReadsAfterTheCommittedOnesUntilCommittedOrDiscarded) {
  EXPECT_FALSE(Tabla.HayFilaPendiente());
  Tabla.AbrirFila();
  EXPECT_TRUE(Tabla.HayFilaPendiente());
  EXPECT_EQ(Tabla.NumeroFilas(), 0);
  // A fresh row is all zero and false.
  EXPECT_EQ(Tabla.GetEntero(1, 0), 0);
  EXPECT_EQ(Tabla.GetReal(1, 1), 0.0);
  EXPECT_FALSE(Tabla.GetBooleano(1, 2));
  // Only one pending row may be open at a time.
  EXPECT_THROW(Tabla.AbrirFila(), std::logic_error);  // one at a time
  Tabla.SetEntero(1, 0, -7);
  Tabla.SetReal(1, 1, 2.5);
  Tabla.SetBooleano(1, 2, true);
  Tabla.ConfirmarFila();
  EXPECT_FALSE(Tabla.HayFilaPendiente());
  ASSERT_EQ(Tabla.NumeroFilas(), 1);
  // Once committed, row 1 is the last one and row 2 no longer exists.
  EXPECT_THROW(Tabla.GetEntero(2, 0), std::out_of_range);

  Tabla.AbrirFila();
  Tabla.SetEntero(2, 0, 99);
  EXPECT_EQ(Tabla.GetEntero(2, 0), 99);
  Tabla.DescartarFila();
  EXPECT_EQ(Tabla.NumeroFilas(), 1);
  EXPECT_THROW(Tabla.GetEntero(2, 0), std::out_of_range);
  EXPECT_EQ(Tabla.GetEntero(1, 0), -7);
  EXPECT_EQ(Tabla.GetReal(1, 1), 2.5);
  EXPECT_TRUE(Tabla.GetBooleano(1, 2));

  // The discarded row's value does not come back in the next one.
  Tabla.AbrirFila();
  // A freshly opened row starts from zero, not from the 99 written into the discarded row.
  EXPECT_EQ(Tabla.GetEntero(2, 0), 0);
  Tabla.DescartarFila();
  Tabla.DescartarFila();  // nothing open: nothing happens
  // Committing with no row open is refused, and the committed count stays at 1.
  EXPECT_THROW(Tabla.ConfirmarFila(), std::logic_error);
  EXPECT_EQ(Tabla.NumeroFilas(), 1);
}

// Rows 1 and 2 exist. Type mismatches must throw a logic_error that is not out_of_range, while a
// row of 0 or 3 and a column of -1 or 3 must throw out_of_range.
TEST_F(TablaMemoria, AWrongTypeOrAMissingRowOrColumnIsRefused) {
  LlenarFilas(2);
  using Acceso = std::function<void(TTablaMemoria&)>;
  struct Caso { const char* que; Acceso acceso; bool tipo; };
  const Caso casos[] = {
      {"integer into a real", [](TTablaMemoria& t) { t.SetEntero(1, 1, 1); }, true},
      {"real into a flag", [](TTablaMemoria& t) { t.SetReal(1, 2, 1.0); }, true},
      {"flag into an integer", [](TTablaMemoria& t) { t.SetBooleano(1, 0, true); }, true},
      {"real read of an integer", [](TTablaMemoria& t) { (void)t.GetReal(1, 0); }, true},
      {"integer read of a flag", [](TTablaMemoria& t) { (void)t.GetEntero(1, 2); }, true},
      {"flag read of a real", [](TTablaMemoria& t) { (void)t.GetBooleano(1, 1); }, true},
      {"row 0", [](TTablaMemoria& t) { t.SetEntero(0, 0, 1); }, false},
      {"row past the end", [](TTablaMemoria& t) { (void)t.GetReal(3, 1); }, false},
      {"column -1", [](TTablaMemoria& t) { (void)t.GetEntero(1, -1); }, false},
      {"column past the end", [](TTablaMemoria& t) { t.SetReal(1, 3, 0.0); }, false},
  };
  for (const Caso& c : casos) {
    // EXPECT_THROW with logic_error would also pass on a range fault. Catching out_of_range first
    // therefore keeps a range fault from counting as a type refusal.
    if (c.tipo) {
      // std::out_of_range is itself a logic_error: tell the two apart.
      try {
        c.acceso(Tabla);
        ADD_FAILURE() << c.que << " was accepted";
      } catch (const std::out_of_range&) {
        ADD_FAILURE() << c.que << " was taken for a range fault";
      } catch (const std::logic_error&) {
      }
    } else {
      EXPECT_THROW(c.acceso(Tabla), std::out_of_range) << c.que;
    }
  }
  // Columns can no longer be added once rows exist.
  EXPECT_THROW(Tabla.DefinirCampo("x2", TTipoCampo::Real, false), std::logic_error);
  // Nothing was written by the refused calls.
  EXPECT_EQ(Tabla.GetEntero(1, 0), 1);
  EXPECT_EQ(Tabla.GetReal(1, 1), 0.25);
  EXPECT_TRUE(Tabla.GetBooleano(1, 2));
}

TEST_F(TablaMemoria, NotANumberAndInfinitiesAreKeptAsGiven) {
  LlenarFilas(1);
  Tabla.SetReal(1, 1, std::numeric_limits<double>::quiet_NaN());
  // NaN never compares equal, even to itself, so it is checked with isnan.
  EXPECT_TRUE(std::isnan(Tabla.GetReal(1, 1)));
  Tabla.SetReal(1, 1, -std::numeric_limits<double>::infinity());
  EXPECT_EQ(Tabla.GetReal(1, 1), -std::numeric_limits<double>::infinity());
}

// Cutting 5 committed rows down to 2 moves the pending row from number 6 to number 3 with its
// values intact, and row 4 stops existing. A count above the committed rows or below zero throws.
// Cutting to the current count changes nothing, and Truncar(0) empties the table.
TEST_F(TablaMemoria, TruncarCutsCommittedRowsAndThePendingRowFollows) {
  LlenarFilas(5);
  Tabla.AbrirFila();
  Tabla.SetEntero(6, 0, 600);
  Tabla.SetReal(6, 1, 6.5);
  Tabla.Truncar(2);
  EXPECT_EQ(Tabla.NumeroFilas(), 2);
  ASSERT_TRUE(Tabla.HayFilaPendiente());
  EXPECT_EQ(Tabla.GetEntero(3, 0), 600);
  EXPECT_EQ(Tabla.GetReal(3, 1), 6.5);
  EXPECT_THROW(Tabla.GetEntero(4, 0), std::out_of_range);
  Tabla.DescartarFila();
  for (int f = 1; f <= 2; ++f) {
    EXPECT_EQ(Tabla.GetEntero(f, 0), f);
    EXPECT_EQ(Tabla.GetReal(f, 1), f / 4.0);
    EXPECT_EQ(Tabla.GetBooleano(f, 2), f % 2 == 1);
  }
  EXPECT_THROW(Tabla.Truncar(3), std::out_of_range);
  EXPECT_THROW(Tabla.Truncar(-1), std::out_of_range);
  Tabla.Truncar(2);  // to its own count: nothing changes
  EXPECT_EQ(Tabla.NumeroFilas(), 2);
  // New rows go on after the cut.
  LlenarFilas(1);
  EXPECT_EQ(Tabla.NumeroFilas(), 3);
  // LlenarFilas numbers from k = 1 again, so row 3 holds 1.
  EXPECT_EQ(Tabla.GetEntero(3, 0), 1);
  Tabla.Truncar(0);
  EXPECT_EQ(Tabla.NumeroFilas(), 0);
}

TEST_F(TablaMemoria, EmptyingDropsRowsAndOptionallyTheColumns) {
  Tabla.Reservar(100);
  LlenarFilas(3);
  Tabla.AbrirFila();
  // VaciarFilas drops the committed rows and the pending row but keeps the three columns.
  Tabla.VaciarFilas();
  EXPECT_EQ(Tabla.NumeroFilas(), 0);
  EXPECT_FALSE(Tabla.HayFilaPendiente());
  EXPECT_EQ(Tabla.NumeroCampos(), 3);
  LlenarFilas(1);
  EXPECT_EQ(Tabla.GetEntero(1, 0), 1);

  Tabla.AbrirFila();
  // Vaciar also drops the columns and the name lookup but keeps Nombre. The name x1 can then come
  // back at index 0 with another type.
  Tabla.Vaciar();
  EXPECT_EQ(Tabla.Nombre, "Prueba");
  EXPECT_EQ(Tabla.NumeroCampos(), 0);
  EXPECT_EQ(Tabla.NumeroFilas(), 0);
  EXPECT_FALSE(Tabla.HayFilaPendiente());
  EXPECT_EQ(Tabla.IndiceCampo("ip"), -1);
  // A new layout, under a name used before.
  Tabla.DefinirCampo("x1", TTipoCampo::Booleano, false);
  EXPECT_EQ(Tabla.IndiceCampo("x1"), 0);
  Tabla.AbrirFila();
  Tabla.SetBooleano(1, 0, true);
  Tabla.ConfirmarFila();
  EXPECT_TRUE(Tabla.GetBooleano(1, 0));
}

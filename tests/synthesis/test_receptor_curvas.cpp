// Curves received from another program: the payload readers and the
// transfer state machine on byte frames, with the window's end steps run by
// the recomputation facade.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "ComparacionPrueba.h"
#include "UnTGestorComunicaciones.h"

namespace {

using TBytes = std::vector<std::uint8_t>;

// Two's complement, low byte first: -1 gives FF FF FF FF.
TBytes Entero(std::int32_t V) {
  const std::uint32_t u = static_cast<std::uint32_t>(V);
  return {std::uint8_t(u), std::uint8_t(u >> 8), std::uint8_t(u >> 16), std::uint8_t(u >> 24)};
}

// Each double's IEEE bits, low byte first. memcpy reads the bits without breaking aliasing rules.
TBytes Dobles(std::initializer_list<double> Valores) {
  TBytes r;
  for (double v : Valores) {
    std::uint64_t u;
    std::memcpy(&u, &v, 8);
    for (int b = 0; b < 8; ++b) r.push_back(std::uint8_t(u >> (8 * b)));
  }
  return r;
}

// DwData picks the frame kind as the receiver reads it here: 0 begins a transfer, 2 carries data
// and 1 ends it. Datos is the payload.
struct TTrama {
  std::uint32_t DwData;
  TBytes Datos;
};

class ReceptorPrueba : public ComparacionPrueba {
protected:
  // Sends each frame and does what the answer asks, as the window does.
  void Enviar(const std::vector<TTrama>& Tramas) {
    for (const TTrama& t : Tramas) {
      const TAccionRecepcion a = receptor.Recibir(t.DwData, t.Datos.data(), t.Datos.size());
      // Only a view or end action reaches the comparison; other answers need nothing done.
      if (a.Tipo == TAccionRecepcion::accionSeleccionarVista) vistas.push_back(a.Vista);
      if (a.Tipo == TAccionRecepcion::accionFinCurva) {
        comparacion.FinRecepcion(a.Slot, a.Curva);
        ++fines;
      }
    }
  }
  // The full transfer of a closed unit square into slot B in view 3.
  static std::vector<TTrama> Completa(TBytes X = Dobles({0, 1, 1, 0})) {
    // The data frames, in order, are: start state 0, view 3, slot 1 (B), closed flag byte, 4
    // points, parameters, X and Y. The receiver's state goes from 0 to 7 as these arrive.
    return {{0, {}},
            {2, Entero(0)},
            {2, Entero(3)},
            {2, Entero(1)},
            {2, {1}},
            {2, Entero(4)},
            {2, Dobles({0, 0, 0, 0})},
            {2, std::move(X)},
            {2, Dobles({0, 0, 1, 1})},
            {1, {}}};
  }
  // Answers are recorded here: each selected view, and a count of the end actions passed on to the
  // comparison.
  TReceptorCurvas receptor;
  std::vector<int> vistas;
  int fines = 0;
};

// A byte needs one byte of payload. An integer needs four, read little-endian, and bytes past them
// are ignored. Only whole 8-byte groups become doubles.
TEST(LectoresCarga, CheckLengthsAndReadLittleEndian) {
  std::uint8_t b = 9;
  EXPECT_FALSE(TGestorComunicaciones::LeerByte(nullptr, 0, b));
  const TBytes uno = {7, 1};
  EXPECT_TRUE(TGestorComunicaciones::LeerByte(uno.data(), uno.size(), b));
  EXPECT_EQ(b, 7);
  std::int32_t e = 0;
  const TBytes menos2 = {0xFE, 0xFF, 0xFF, 0xFF, 0x55};
  EXPECT_TRUE(TGestorComunicaciones::LeerEntero(menos2.data(), menos2.size(), e));
  EXPECT_EQ(e, -2);
  const TBytes tres = {1, 2, 3};
  EXPECT_FALSE(TGestorComunicaciones::LeerEntero(tres.data(), tres.size(), e));
  const TBytes v = {0x04, 0x03, 0x02, 0x01};
  EXPECT_TRUE(TGestorComunicaciones::LeerEntero(v.data(), v.size(), e));
  EXPECT_EQ(e, 0x01020304);
  // Two whole doubles; the three trailing bytes are dropped.
  TBytes d = Dobles({1.5, -0.25});
  d.insert(d.end(), {1, 2, 3});
  std::vector<double> valores;
  TGestorComunicaciones::LeerArrayDouble(d.data(), d.size(), valores);
  EXPECT_EQ(valores, (std::vector<double>{1.5, -0.25}));
}

// Committing slot B replaces the curve and resets its angle to 0, scale to 1, origin to (0, 0) and
// start vertex to 0. The earlier 30, 20 and (4, 5) are therefore gone.
TEST_F(ReceptorPrueba, FullTransferReplacesSlotB) {
  Comparar(CurvaDe({{0, 0}, {10, 0}, {0, 10}}, false), CurvaDe({{0, 0}, {10, 0}, {0, 10}}, false));
  comparacion.SetAngulo(1, 30);
  comparacion.SetEscala(1, 20);
  comparacion.SetOrigen(1, Vector(4, 5));
  const std::vector<TTrama> t = Completa();
  // The frames as they go over the wire: begin is eight zero bytes, the
  // count frame 02 00 00 00 04 00 00 00 04 00 00 00.
  EXPECT_EQ(t[5].Datos, (TBytes{4, 0, 0, 0}));
  Enviar(t);
  EXPECT_EQ(vistas, std::vector<int>{3});
  EXPECT_EQ(fines, 1);
  // State 7 is reached after the Y array; the slot read was 1, B.
  EXPECT_EQ(receptor.EstadoRecepcion, 7);
  EXPECT_EQ(receptor.CurvaRecepcion, 1);
  const TCurva2D& b = GestorCurvas().GetCurva(1);
  EXPECT_TRUE(b.Cerrada);
  EXPECT_EQ(b.NumeroPuntos, 4);
  EXPECT_EQ(b.X, (std::vector<double>{0, 1, 1, 0}));
  EXPECT_EQ(b.Y, (std::vector<double>{0, 0, 1, 1}));
  EXPECT_NEAR(double(b.Perimetro), 4, 1e-12);
  EXPECT_EQ(GestorGlobal().GetVerticeInicioSlot(1), 0);
  EXPECT_EQ(double(GestorGlobal().GetAngulo(1)), 0);
  EXPECT_EQ(double(GestorCurvas().GetEscala(1)), 1);
  EXPECT_EQ(double(GestorCurvas().GetOrigen(1).X), 0);
  EXPECT_EQ(double(GestorCurvas().GetOrigen(1).Y), 0);
  // Recomputed: the transformed copy is the square itself.
  EXPECT_EQ(GestorCurvas().GetCurvaTransformada(1).X, (std::vector<double>{0, 1, 1, 0}));
  // Slot A untouched.
  EXPECT_EQ(GestorCurvas().GetCurva(0).NumeroPuntos, 3);
}

struct CasoRoto {
  const char* Nombre;
  int Trama;  // index in the full transfer
  TTrama Sustituta;
};

class TransferenciaRota : public ReceptorPrueba, public ::testing::WithParamInterface<CasoRoto> {};

// A frame that is short, out of range or not finite drops the transfer: no end action follows, and
// slot B keeps its old curve. The next begin frame starts over cleanly.
TEST_P(TransferenciaRota, LeavesTheSlotUnchangedAndABeginStartsCleanly) {
  const TCurva2D previa = CurvaDe({{0, 0}, {5, 0}, {5, 5}}, false);
  Comparar(previa, previa);
  std::vector<TTrama> t = Completa();
  t[GetParam().Trama] = GetParam().Sustituta;
  Enviar(t);
  EXPECT_EQ(fines, 0);
  const TCurva2D& b = GestorCurvas().GetCurva(1);
  EXPECT_EQ(b.NumeroPuntos, 3);
  EXPECT_FALSE(b.Cerrada);
  EXPECT_EQ(b.X, previa.X);
  EXPECT_EQ(b.Y, previa.Y);
  Enviar(Completa());
  EXPECT_EQ(fines, 1);
  EXPECT_EQ(GestorCurvas().GetCurva(1).X, (std::vector<double>{0, 1, 1, 0}));
}

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Infinito = std::numeric_limits<double>::infinity();

// The count must be at least two and 1001 is rejected. Arrays must match the count, payloads must
// have full length, coordinates must be finite, and the slot must be 0 or 1.
INSTANTIATE_TEST_SUITE_P(
    Casos, TransferenciaRota,
    ::testing::Values(CasoRoto{"negative_count", 5, {2, Entero(-1)}}, CasoRoto{"one_point", 5, {2, Entero(1)}},
                      CasoRoto{"too_many_points", 5, {2, Entero(1001)}},
                      CasoRoto{"three_values_for_four", 7, {2, Dobles({0, 1, 1})}},
                      CasoRoto{"five_values_for_four", 8, {2, Dobles({0, 0, 1, 1, 0})}},
                      CasoRoto{"short_integer", 5, {2, {4, 0}}}, CasoRoto{"short_state", 1, {2, {0, 0}}},
                      CasoRoto{"empty_byte", 4, {2, {}}}, CasoRoto{"nan_in_x", 7, {2, Dobles({0, NaN, 1, 0})}},
                      CasoRoto{"infinite_y", 8, {2, Dobles({0, 0, Infinito, 1})}},
                      CasoRoto{"third_slot", 3, {2, Entero(2)}}),
    [](const ::testing::TestParamInfo<CasoRoto>& i) { return std::string(i.param.Nombre); });

// The begin frame sets the start state to 4, so only the parameters, X and Y are sent. The slot,
// flag and count chosen by the earlier transfer still apply, and no view is selected again.
TEST_F(ReceptorPrueba, LateStartReplacesTheArraysOfTheEarlierSlot) {
  Comparar(CurvaDe({{0, 0}, {5, 0}, {5, 5}}, false), CurvaDe({{0, 0}, {5, 0}, {5, 5}}, false));
  Enviar(Completa());
  // Starting at state 4: parameters, X and Y of slot B, still closed with 4
  // points; slot A untouched.
  Enviar({{0, {}},
          {2, Entero(4)},
          {2, Dobles({1, 2, 3, 4})},
          {2, Dobles({0, 2, 2, 0})},
          {2, Dobles({0, 0, 2, 2})},
          {1, {}}});
  EXPECT_EQ(receptor.EstadoRecepcion, 7);
  EXPECT_EQ(vistas, std::vector<int>{3});
  const TCurva2D& b = GestorCurvas().GetCurva(1);
  EXPECT_TRUE(b.Cerrada);
  EXPECT_EQ(b.Parametros, (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(b.X, (std::vector<double>{0, 2, 2, 0}));
  EXPECT_EQ(b.Y, (std::vector<double>{0, 0, 2, 2}));
  EXPECT_EQ(GestorCurvas().GetCurva(0).X, (std::vector<double>{0, 5, 5}));
}

// Before the end frame only the view is applied. The curve waits staged and slot B stays open.
TEST_F(ReceptorPrueba, OnlyTheViewAppliesBeforeTheEnd) {
  Comparar(CuadradoUnidad(false), CuadradoUnidad(false));
  std::vector<TTrama> t = Completa();
  t.pop_back();
  Enviar(t);
  EXPECT_EQ(vistas, std::vector<int>{3});
  EXPECT_TRUE(receptor.HayCurvaPreparada());
  EXPECT_FALSE(GestorCurvas().GetCurva(1).Cerrada);
  // A closed connection drops the staging; the end then commits nothing
  // but still restarts and recomputes the slot.
  receptor.ConexionCerrada();
  comparacion.SetEscala(1, 3);
  // Only the low byte of dwData counts: this is an end.
  Enviar({{0xFFFFFF01u, {}}});
  EXPECT_EQ(fines, 1);
  EXPECT_FALSE(GestorCurvas().GetCurva(1).Cerrada);
  // The end still recomputes the slot, so the scale of 3 set above is reset to 1.
  EXPECT_EQ(double(GestorCurvas().GetEscala(1)), 1);
}

// A curve with a closing copy stores n + 1 values. Two values for two points are rejected; three
// are taken into slot 0.
TEST_F(ReceptorPrueba, ClosingCopyCountsInTheArrays) {
  // A function curve stores n + 1 values.
  TCurva2D f;
  f.ConCierre = TCurva2D::ConCopiaCierre;
  f.SetPuntos(2, false);
  f.Actualizar();
  Comparar(f, f);
  Enviar({{0, {}}, {2, Entero(1)}, {2, Entero(0)}, {2, {0}}, {2, Entero(2)}, {2, Dobles({0, 1})}, {1, {}}});
  EXPECT_EQ(fines, 0);
  Enviar({{0, {}}, {2, Entero(1)}, {2, Entero(0)}, {2, {0}}, {2, Entero(2)}, {2, Dobles({0, 1, 2})},
          {2, Dobles({5, 6, 7})}, {2, Dobles({8, 9, 10})}, {1, {}}});
  EXPECT_EQ(fines, 1);
  EXPECT_EQ(GestorCurvas().GetCurva(0).X, (std::vector<double>{5, 6, 7}));
}

// Two extra data frames move the state from 7 to 9 but change nothing. The end then commits the
// square as usual.
TEST_F(ReceptorPrueba, FramesPastTheLastStateAreIgnored) {
  Comparar(CuadradoUnidad(false), CuadradoUnidad(false));
  std::vector<TTrama> t = Completa();
  t.insert(t.end() - 1, {{2, Entero(99)}, {2, {}}});
  Enviar(t);
  EXPECT_EQ(fines, 1);
  EXPECT_EQ(receptor.EstadoRecepcion, 9);
  EXPECT_TRUE(GestorCurvas().GetCurva(1).Cerrada);
}

}  // namespace

// Curves sent to the comparison window by another program: a full transfer
// over the socket, transfers that must change nothing, and a transfer that
// starts late.
#include <cmath>
#include <limits>

#include "PanelErrorCurvasPrueba.h"
#include "UnServidorCurvas.h"

namespace {

struct TEstadoSlot {
  int N;
  bool Cerrada;
  std::vector<double> X, Y, Parametros;
  bool operator==(const TEstadoSlot&) const = default;
};

TEstadoSlot Estado(int A) {
  const TCurva2D& c = GestorCurvas().GetCurva(A);
  return {c.NumeroPuntos, c.Cerrada, c.X, c.Y, c.Parametros};
}

class RecepcionCurvas : public PanelErrorCurvasPrueba {};

TEST_F(RecepcionCurvas, AFullTransferOverTheSocketFillsSlotBAndSelectsItsView) {
  ASSERT_NE(P().Servidor, nullptr);
  ASSERT_TRUE(P().Servidor->Escuchando());
  const std::vector<QByteArray> tramas = TransferenciaCuadrado();
  // The frames as a sender writes them, byte for byte.
  EXPECT_EQ(tramas[0], QByteArray(8, '\0'));
  EXPECT_EQ(tramas[5], QByteArray::fromHex("020000000400000004000000"));
  TClienteCurvas c(P().Servidor->Ruta());
  ASSERT_TRUE(c.conectado);
  QByteArray todo = Saludo;
  for (const QByteArray& t : tramas) todo += t;
  c.Enviar(todo);
  EXPECT_EQ(c.Respuestas(10), std::vector<std::int32_t>(10, 0));

  const TCurva2D& b = GestorCurvas().GetCurva(1);
  EXPECT_EQ(b.NumeroPuntos, 4);
  EXPECT_TRUE(b.Cerrada);
  EXPECT_EQ(b.X, (std::vector<double>{0, 1, 1, 0}));
  EXPECT_EQ(b.Y, (std::vector<double>{0, 0, 1, 1}));
  EXPECT_EQ(GestorGlobal().GetVerticeInicioSlot(1), 0);
  EXPECT_EQ(GestorGlobal().GetAngulo(1), 0);
  EXPECT_EQ(GestorCurvas().GetEscala(1), 1);
  EXPECT_EQ(GestorCurvas().GetOrigen(1).X, 0);
  EXPECT_EQ(GestorCurvas().GetOrigen(1).Y, 0);
  // The edits show what the slot holds; the expression keeps its text.
  EXPECT_EQ(P().EditEscala[1]->text(), QString("1"));
  EXPECT_EQ(P().EditCadenaEscala[1]->text(), QString("20.0"));
  EXPECT_TRUE(P().CheckBoxCerrada[1]->isChecked());
  // The transformed copy of a unit square at scale 1 is the square.
  EXPECT_EQ(GestorCurvas().GetCurvaTransformada(1).X[2], 1);
  EXPECT_EQ(P().GetVista(), 3);
  EXPECT_EQ(P().TabControlSolapasVisualizacion->tabText(P().GetVista()),
            QString("Rel. Rotación Óptima"));
  EXPECT_FALSE(P().isVisible());
  EXPECT_EQ(P().Receptor.EstadoRecepcion, 7);
  // Slot A is untouched: the default open triangle.
  EXPECT_EQ(GestorCurvas().GetCurva(0).NumeroPuntos, 3);
  EXPECT_FALSE(GestorCurvas().GetCurva(0).Cerrada);
}

TEST_F(RecepcionCurvas, MalformedTransfersLeaveTheSlotUnchanged) {
  struct TCaso {
    const char* Nombre;
    int Trama;  // the frame of the full transfer that is replaced
    QByteArray Sustituta;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const TCaso casos[] = {
      {"n = -1", 5, Trama(2, Entero(-1))},
      {"n = 1", 5, Trama(2, Entero(1))},
      {"n = 1001", 5, Trama(2, Entero(1001))},
      {"three values for n = 4", 7, Trama(2, Doubles({0, 1, 1}))},
      {"integer frame of 2 bytes", 5, Trama(2, QByteArray(2, '\x04'))},
      {"NaN in X", 7, Trama(2, Doubles({0, nan, 1, 0}))},
      {"infinite Y", 8, Trama(2, Doubles({0, 0, std::numeric_limits<double>::infinity(), 1}))},
      {"empty closed-flag frame", 4, Trama(2)},
  };
  const TEstadoSlot antes = Estado(1);
  const TEstadoSlot antesA = Estado(0);
  for (const TCaso& c : casos) {
    std::vector<QByteArray> t = TransferenciaCuadrado();
    t[static_cast<std::size_t>(c.Trama)] = c.Sustituta;
    Entregar(t);
    EXPECT_EQ(Estado(1), antes) << c.Nombre;
    EXPECT_EQ(Estado(0), antesA) << c.Nombre;
    // The transformation is not reset either: the default scale of 20 stays.
    EXPECT_EQ(GestorCurvas().GetEscala(1), 20) << c.Nombre;
  }
  // A begin afterwards starts cleanly.
  Entregar(TransferenciaCuadrado());
  EXPECT_EQ(GestorCurvas().GetCurva(1).NumeroPuntos, 4);
  EXPECT_EQ(GestorCurvas().GetCurva(1).X, (std::vector<double>{0, 1, 1, 0}));
}

TEST_F(RecepcionCurvas, AWrongHandshakeChangesNothingAndTheNextClientIsServed) {
  const TEstadoSlot antes = Estado(1);
  {
    TClienteCurvas c(P().Servidor->Ruta());
    QByteArray todo("KNTRCV00");
    for (const QByteArray& t : TransferenciaCuadrado()) todo += t;
    c.Enviar(todo);
    EXPECT_TRUE(c.Cerrado());
    EXPECT_TRUE(c.Respuestas(0).empty());
  }
  EXPECT_EQ(Estado(1), antes);
  TClienteCurvas c(P().Servidor->Ruta());
  QByteArray todo = Saludo;
  for (const QByteArray& t : TransferenciaCuadrado()) todo += t;
  c.Enviar(todo);
  EXPECT_EQ(c.Respuestas(10).size(), 10u);
  EXPECT_EQ(GestorCurvas().GetCurva(1).NumeroPuntos, 4);
}

TEST_F(RecepcionCurvas, AConnectionClosedMidTransferDropsWhatItSent) {
  const TEstadoSlot antes = Estado(1);
  {
    TClienteCurvas c(P().Servidor->Ruta());
    QByteArray todo = Saludo;
    const std::vector<QByteArray> t = TransferenciaCuadrado();
    for (std::size_t i = 0; i + 1 < t.size(); ++i) todo += t[i];
    c.Enviar(todo);
    EXPECT_EQ(c.Respuestas(9).size(), 9u);
  }
  QTest::qWait(100);
  // The end frame alone, on a new connection, has nothing staged to commit.
  TClienteCurvas c(P().Servidor->Ruta());
  c.Enviar(Saludo + Trama(1));
  EXPECT_EQ(c.Respuestas(1).size(), 1u);
  EXPECT_EQ(Estado(1), antes);
}

TEST_F(RecepcionCurvas, ALateStartReplacesOnlyTheArraysOfTheEarlierSlot) {
  Entregar(TransferenciaCuadrado());
  const int vista = P().GetVista();
  // First state 4: parameters, X and Y of slot B, nothing else.
  Entregar({Trama(0), Trama(2, Entero(4)), Trama(2, Doubles({5, 6, 7, 8})),
            Trama(2, Doubles({0, 2, 2, 0})), Trama(2, Doubles({0, 0, 3, 3})), Trama(1)});
  const TCurva2D& b = GestorCurvas().GetCurva(1);
  EXPECT_EQ(b.NumeroPuntos, 4);
  EXPECT_TRUE(b.Cerrada);
  EXPECT_EQ(b.Parametros, (std::vector<double>{5, 6, 7, 8}));
  EXPECT_EQ(b.X, (std::vector<double>{0, 2, 2, 0}));
  EXPECT_EQ(b.Y, (std::vector<double>{0, 0, 3, 3}));
  // The updated curve: a 2 x 3 rectangle, perimeter 10, centroid (1, 1.5).
  EXPECT_DOUBLE_EQ(static_cast<double>(b.Perimetro), 10);
  EXPECT_DOUBLE_EQ(static_cast<double>(b.Centroide.Y), 1.5);
  EXPECT_EQ(P().GetVista(), vista);
  EXPECT_EQ(GestorCurvas().GetCurva(0).NumeroPuntos, 3);
}

}  // namespace

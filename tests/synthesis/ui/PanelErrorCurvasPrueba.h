#pragma once
// A comparison window on fresh managers, its transfer socket in a short
// private folder, and the curves the window tests compare.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CarpetaTemporal.h"
#include "DialogosGuionizados.h"
#include "TramasCurvas.h"
#include "MensajesGuionizados.h"
#include "UnPanelErrorCurvas.h"
#include "UnTCurva2D.h"
#include "UnTGestorCurvas.h"
#include "UnTGestorGlobal.h"
#include "UnTGestorTurning.h"
#include "VariableEntorno.h"

inline TCurva2D CurvaPrueba(const std::vector<double>& X, const std::vector<double>& Y,
                            bool Cerrada) {
  TCurva2D c;
  c.SetPuntos(static_cast<int>(X.size()), Cerrada);
  for (std::size_t i = 0; i < X.size(); ++i) {
    c.X[i] = X[i];
    c.Y[i] = Y[i];
    c.Parametros[i] = static_cast<double>(i);
  }
  c.Actualizar();
  return c;
}

inline QByteArray Entero(std::int32_t V) { return U32(static_cast<std::uint32_t>(V)); }

// Frames 1..10 of a full transfer of the closed unit square into Slot,
// selecting view 3.
inline std::vector<QByteArray> TransferenciaCuadrado(std::int32_t Slot = 1) {
  return {Trama(0),
          Trama(2, Entero(0)),
          Trama(2, Entero(3)),
          Trama(2, Entero(Slot)),
          Trama(2, QByteArray(1, '\x01')),
          Trama(2, Entero(4)),
          Trama(2, Doubles({0, 0, 0, 0})),
          Trama(2, Doubles({0, 1, 1, 0})),
          Trama(2, Doubles({0, 0, 1, 1})),
          Trama(1)};
}

inline TCurva2D CuadradoUnidad() { return CurvaPrueba({0, 1, 1, 0}, {0, 0, 1, 1}, true); }

class PanelErrorCurvasPrueba : public ::testing::Test {
protected:
  PanelErrorCurvasPrueba() {
    ReiniciarGestoresComparacion();
    panel = std::make_unique<TPanelErrorCurvas>();
  }
  ~PanelErrorCurvasPrueba() override {
    panel.reset();
    ReiniciarGestoresComparacion();
  }

  // Slot A and B as the problem window fills them.
  void Comparar(const TCurva2D& A, const TCurva2D& B) {
    ASSERT_TRUE(GestorCurvas().SetCurva(0, A));
    ASSERT_TRUE(GestorCurvas().SetCurva(1, B));
    P().ActualizarTurning();
    P().RecalcularErrores();
    P().MostrarCurva(0);
    P().MostrarCurva(1);
  }

  TPanelErrorCurvas& P() { return *panel; }

  // Frames handed to the window as the socket hands them over; each must
  // be answered 0.
  void Entregar(const std::vector<QByteArray>& Tramas) {
    for (const QByteArray& t : Tramas) {
      const auto* d = reinterpret_cast<const std::uint8_t*>(t.constData());
      std::uint32_t dw = 0, cb = 0;
      for (int i = 0; i < 4; ++i) {
        dw |= std::uint32_t(d[i]) << (8 * i);
        cb |= std::uint32_t(d[4 + i]) << (8 * i);
      }
      EXPECT_EQ(P().RecibirTrama(dw, d + 8, cb), 0);
    }
  }

  TCarpetaTemporal carpeta{"kpe"};
  TVariableEntorno xdg{"XDG_RUNTIME_DIR", carpeta.Ruta().c_str()};
  TDialogosGuionizados& dialogos = Dialogos();
  std::unique_ptr<TPanelErrorCurvas> panel;
};

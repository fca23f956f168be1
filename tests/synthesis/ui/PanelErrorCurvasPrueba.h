#pragma once
// A comparison window on fresh managers, its transfer socket in a short
// private folder, and the curves the window tests compare.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CarpetaTemporal.h"
#include "DialogosGuionizados.h"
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

  TCarpetaTemporal carpeta{"kpe"};
  TVariableEntorno xdg{"XDG_RUNTIME_DIR", carpeta.Ruta().c_str()};
  TDialogosGuionizados& dialogos = Dialogos();
  std::unique_ptr<TPanelErrorCurvas> panel;
};

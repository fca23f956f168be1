#pragma once
// A fixture of the curve comparison: fresh managers, two curves put into the
// slots the way the problem window does it, and the recomputation facade.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "CurvasTurningPrueba.h"
#include "UnComparacionCurvas.h"
#include "UnTGestorCurvas.h"
#include "UnTGestorGlobal.h"
#include "UnTGestorTurning.h"

class ComparacionPrueba : public ::testing::Test {
protected:
  ComparacionPrueba() { ReiniciarGestoresComparacion(); }
  ~ComparacionPrueba() override { ReiniciarGestoresComparacion(); }

  // Both slots filled, reset, turning functions and every error computed.
  void Comparar(const TCurva2D& A, const TCurva2D& B) {
    ASSERT_TRUE(GestorCurvas().SetCurva(0, A));
    ASSERT_TRUE(GestorCurvas().SetCurva(1, B));
    comparacion.ActualizarTurning();
    comparacion.RecalcularErrores();
  }

  TComparacionCurvas comparacion;
};

// The lines of an export, without their CR LF.
inline std::vector<std::string> Lineas(const std::string& Texto) {
  std::vector<std::string> r;
  std::size_t inicio = 0;
  while (inicio < Texto.size()) {
    const std::size_t fin = Texto.find("\r\n", inicio);
    if (fin == std::string::npos) {
      r.push_back(Texto.substr(inicio) + " <no CR LF>");
      break;
    }
    r.push_back(Texto.substr(inicio, fin - inicio));
    inicio = fin + 2;
  }
  return r;
}

inline std::vector<double> Valores(const std::string& Linea) {
  std::istringstream s(Linea);
  s.imbue(std::locale::classic());
  std::vector<double> r;
  double v;
  while (s >> v) r.push_back(v);
  return r;
}

#include "UnTGestorGlobal.h"

#include "UnTGestorTurning.h"

void TVectoresError::Dimensionar(std::size_t N) {
  for (int v = 0; v < NumeroVistasVertices; ++v) {
    X[v].assign(N, 0);
    Y[v].assign(N, 0);
  }
}

TGestorGlobal::TGestorGlobal() {
  for (int a = 0; a < NumeroSlotsComparacion; ++a) {
    Angulo[a] = 0;
    VerticeInicio[a] = 0;
  }
  for (int v = 0; v < NumeroVistasComparacion; ++v) {
    Mejor[v] = 0;
    Rotacion[v] = 0;
    Error[v] = 0;
  }
}

void TGestorGlobal::SetValorMatriz(int, int, int, Real) {}
Real TGestorGlobal::GetValorMatriz(int, int, int) const { return 0; }
int TGestorGlobal::GetLongitudFila(int) const { return 0; }
bool TGestorGlobal::EsCerrada(int A) const { return GestorCurvas().GetCurva(A).Cerrada; }
int TGestorGlobal::GetNumeroAlineaciones(int) const { return 1; }
int TGestorGlobal::GetVerticeInicio(int) const { return 0; }
void TGestorGlobal::CargarCurva(int, const std::string&) {}
void TGestorGlobal::ReiniciarCurva(int) {}
void TGestorGlobal::DimensionarVectores() {}
void TGestorGlobal::DimensionarMatrices() {}
void TGestorGlobal::CalcularVectores(const TCurva2D&, int, const TCurva2D&, int, TVectoresError&) {}
void TGestorGlobal::CalcularErroresActuales() {}
void TGestorGlobal::CalcularTablasErrores() {}
TTransformacionAfin TGestorGlobal::TransformacionCentroide() const { return {}; }
TTransformacionAfin TGestorGlobal::TransformacionLocal(int, int) const { return {}; }
TTransformacionAfin TGestorGlobal::TransformacionOptima(int, int) const { return {}; }
TResultadoGuardado TGestorGlobal::GuardarCurva(const std::string&, const TCurva2D&, int) { return {}; }
TResultadoGuardado TGestorGlobal::GuardarTurning(const std::string&, int) const { return {}; }
TResultadoGuardado TGestorGlobal::GuardarCurvaVista(const std::string&, int, int) const { return {}; }
TResultadoGuardado TGestorGlobal::GuardarErroresActuales(const std::string&, int) const { return {}; }
TResultadoGuardado TGestorGlobal::GuardarTablaErrores(const std::string&, int) const { return {}; }
std::string TGestorGlobal::TextoCurva(const TCurva2D&, int) { return {}; }
std::string TGestorGlobal::TextoTurning(int) const { return {}; }
std::string TGestorGlobal::TextoErroresActuales(int) const { return {}; }
std::string TGestorGlobal::TextoTablaErrores(int) const { return {}; }

TGestorGlobal& GestorGlobal() {
  static TGestorGlobal g;
  return g;
}

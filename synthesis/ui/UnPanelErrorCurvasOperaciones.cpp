// The window's operations: showing a slot, the turning functions, the
// recomputations and the error tables and label.
#include <QHeaderView>
#include <cmath>

#include "UnAuxiliar.h"
#include "UnBarraAngulo.h"
#include "UnModelosErrorCurvas.h"
#include "UnPanelErrorCurvas.h"
#include "UnPinturaComparacion.h"
#include "UnTGestorCurvas.h"
#include "UnTGestorGlobal.h"
#include "UnTGestorTurning.h"

void TPanelErrorCurvas::SeleccionarVista(int V) {
  // An index outside the tabs is ignored rather than clamped.
  if (V < 0 || V >= NumeroVistasComparacion) return;
  TabControlSolapasVisualizacion->setCurrentIndex(V);
}

int TPanelErrorCurvas::GetVista() const {
  // currentIndex is -1 when there is no current tab, and that case counts as view 0.
  return std::max(TabControlSolapasVisualizacion->currentIndex(), 0);
}

void TPanelErrorCurvas::ActualizarCurva(int A) { Comparacion.ActualizarCurva(A); }

void TPanelErrorCurvas::CalcularTurning(int A) { Comparacion.CalcularTurning(A); }

void TPanelErrorCurvas::ActualizarTurning() {
  Comparacion.ActualizarTurning();
  // A turning update can change every slot, so every slot's tables are reset.
  for (int a = 0; a < NumeroSlotsComparacion; ++a) ActualizarTablasCurva(a);
}

void TPanelErrorCurvas::RecalcularErrores() {
  // The mode check box is updated before the recomputation, then the label, the tables and the
  // picture follow the new errors.
  MostrarModo();
  Comparacion.RecalcularErrores();
  MostrarErrorActual();
  ConstruirTablasErrores();
  Repintar();
}

void TPanelErrorCurvas::MostrarErrores(bool Configurar) {
  MostrarErrorActual();
  // True rebinds both models to the current tab and resets the column widths. False only resets
  // the models and keeps their view and widths.
  if (Configurar)
    ConstruirTablasErrores();
  else {
    modeloErrores->Reiniciar();
    modeloTabla->Reiniciar();
  }
}

void TPanelErrorCurvas::SetVerticesInicio(int A, int B) {
  Comparacion.SetVerticesInicio(A, B, GetVista());
}

void TPanelErrorCurvas::FijarTexto(QLineEdit* Edit, const std::string& Texto) {
  // The edit the user is typing in keeps its text.
  if (Edit == editEnCambio) return;
  const QString t = QString::fromStdString(Texto);
  // Equal text is not rewritten, so no change signal is fired for it.
  if (Edit->text() != t) Edit->setText(t);
}

void TPanelErrorCurvas::MostrarCurva(int A) {
  TGestorCurvas& c = GestorCurvas();
  TGestorGlobal& g = GestorGlobal();
  TGestorTurning& t = GestorTurning();
  StaticTextNombreCurva[A]->setText(QString::fromStdString(NombreFicheroSinExtension(g.GetNombre(A))));
  // Each of these may apply its value through the edit's handler.
  FijarTexto(EditCadenaEscala[A], c.GetExpresionEscala(A));
  FijarTexto(EditEscala[A], RealATexto(3, c.GetEscala(A)));
  FijarTexto(EditAngulo[A], RealATexto(2, g.GetAngulo(A)));
  FijarTexto(EditOrigenX[A], RealATexto(1, c.GetOrigen(A).X));
  FijarTexto(EditOrigenY[A], RealATexto(1, c.GetOrigen(A).Y));
  // The bar takes the angle truncated toward zero: 45.7 shows as 45 and -45.7 as -45.
  ProgressBarAngulo[A]->setValue(static_cast<int>(std::trunc(g.GetAngulo(A))));
  CheckBoxCerrada[A]->setChecked(c.GetCurva(A).Cerrada);
  StaticTextParametroBase[A]->setText(QString::fromStdString(RealATexto(4, t.GetParametroBase(A))));
  modeloTransformada[A]->Reiniciar();
  AnchosVertices(A);
  Repintar();
}

void TPanelErrorCurvas::AnchosVertices(int A) {
  // The source table and the transformed table get the same widths after each model reset.
  for (QTableView* v : {VirtualStringTreeCurva[A], VirtualStringTreeCurvaTransformada[A]}) {
    v->setColumnWidth(0, 48);
    v->setColumnWidth(1, 64);
    v->setColumnWidth(2, 64);
  }
}

void TPanelErrorCurvas::ActualizarTablasCurva(int A) {
  modeloCurva[A]->Reiniciar();
  modeloTransformada[A]->Reiniciar();
  AnchosVertices(A);
  Vista.ActualizarMiniatura(A);
}

void TPanelErrorCurvas::ConstruirTablasErrores() {
  const int v = GetVista();
  // The view is set before the reset so the models read the current tab. The column counts are
  // read after the reset.
  modeloErrores->Vista = v;
  modeloTabla->Vista = v;
  modeloErrores->Reiniciar();
  modeloTabla->Reiniciar();
  QTableView* e = VirtualStringTreeErrores;
  e->setColumnWidth(0, 40);
  for (int c = 1; c < modeloErrores->Columnas(); ++c) e->setColumnWidth(c, 80);
  QTableView* t = VirtualStringTreeTablaErroresIndice;
  t->setColumnWidth(0, 40);
  for (int c = 1; c < modeloTabla->Columnas(); ++c) t->setColumnWidth(c, 80);
}

void TPanelErrorCurvas::MostrarErrorActual() {
  StaticTextErrorInstantaneo->setText(
      QString::fromStdString(TComparacionCurvas::TextoErrorActual(GetVista())));
}

void TPanelErrorCurvas::MostrarVisibilidad() {
  // The label ranges here are the same as in CheckBoxVisibilidadClick: 0 and 1 curves, 12 and up
  // turning, the rest Capas.
  for (int t = 0; t < static_cast<int>(CheckBoxCapa.size()); ++t) {
    bool v = false;
    if (t <= 1)
      v = GestorCurvas().GetVisible(t);
    else if (t >= 12)
      v = GestorTurning().GetVisible(t - 12);
    else
      v = Capas[static_cast<std::size_t>(t)];
    CheckBoxCapa[static_cast<std::size_t>(t)]->setChecked(v);
  }
}

void TPanelErrorCurvas::MostrarModo() {
  CheckBoxTipoRepresentacionDatos->setChecked(GestorGlobal().GetModo() == ModoFuncion);
  Vista.ActualizarMiniaturas();
}

// This only hides the window.
void TPanelErrorCurvas::AplicarVisibilidad() { hide(); }

void TPanelErrorCurvas::CurvasPorDefecto() {
  Comparacion.CurvasPorDefecto();
  // The tables are reset first. MostrarCurva then pushes the texts (and with them the scale
  // expressions), and the errors are recomputed last.
  for (int a = 0; a < NumeroSlotsComparacion; ++a) ActualizarTablasCurva(a);
  // The scale expressions reach the scales through the edits' chain here.
  MostrarCurva(0);
  MostrarCurva(1);
  RecalcularErrores();
}

void TPanelErrorCurvas::Repintar() {
  // Both error tables' viewports and the picture are scheduled for repaint.
  VirtualStringTreeErrores->viewport()->update();
  VirtualStringTreeTablaErroresIndice->viewport()->update();
  PaintBox32->update();
}

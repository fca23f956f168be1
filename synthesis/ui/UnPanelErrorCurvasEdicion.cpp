// The window's edits, check boxes, angle bars, vertex tables and tabs.
#include <exception>

#include "UnAuxiliar.h"
#include "UnErrores.h"
#include "UnModelosErrorCurvas.h"
#include "UnPanelErrorCurvas.h"
#include "UnPinturaComparacion.h"
#include "UnServicioMensajes.h"
#include "UnTGestorCurvas.h"
#include "UnTGestorGlobal.h"
#include "UnTGestorTurning.h"

namespace {

// An edit's number as the property editor reads it; an empty edit counts as 0.
Real ValorEdit(const QLineEdit* Edit) {
  // Empty text gives 0 without calling ExigirValorEditado. Any exception that call throws reaches
  // the caller, and in the edit handlers Cambio catches it.
  const std::string t = Edit->text().toStdString();
  return t.empty() ? 0 : ExigirValorEditado(t, false);
}

}  // namespace

// enCambio and editEnCambio are shared with FijarTexto. The action usually calls MostrarCurva,
// which writes the other edits and may fire their change handlers. With enCambio set, those nested
// calls return at once. editEnCambio stops FijarTexto from rewriting the edit the user is typing
// in.
template <typename F>
void TPanelErrorCurvas::Cambio(QLineEdit* Edit, F&& Accion) {
  // A change fired while another one is being applied is dropped, not queued.
  if (enCambio) return;
  enCambio = true;
  editEnCambio = Edit;
  try {
    Accion();
  } catch (const EErrorConversion& e) {
    ServicioMensajes().Error(e.what());
  } catch (const std::exception& e) {
    // Nothing may cross the signal that called the handler.
    ServicioMensajes().Error(e.what());
  }
  // Both catch branches fall through to here, so the flags are cleared after a failed conversion
  // too.
  enCambio = false;
  editEnCambio = nullptr;
}

void TPanelErrorCurvas::EditAnguloChange(int A) {
  Cambio(EditAngulo[A], [&] {
    Comparacion.SetAngulo(A, ValorEdit(EditAngulo[A]));
    // Angle and closedness changes rebuild the error tables with MostrarErrores(true). Origin and
    // scale changes only reset the table models with MostrarErrores(false).
    MostrarErrores(true);
    Repintar();
    MostrarCurva(A);
  });
}

void TPanelErrorCurvas::EditOrigenXChange(int A) { CambiarOrigen(A, false); }

void TPanelErrorCurvas::EditOrigenYChange(int A) { CambiarOrigen(A, true); }

void TPanelErrorCurvas::CambiarOrigen(int A, bool EjeY) {
  QLineEdit* e = EjeY ? EditOrigenY[A] : EditOrigenX[A];
  Cambio(e, [&] {
    // The other coordinate is kept.
    TVector o = GestorCurvas().GetOrigen(A);
    (EjeY ? o.Y : o.X) = ValorEdit(e);
    Comparacion.SetOrigen(A, o);
    MostrarErrores(false);
    Repintar();
    MostrarCurva(A);
  });
}

void TPanelErrorCurvas::EditEscalaChange(int A) {
  Cambio(EditEscala[A], [&] {
    Comparacion.SetEscala(A, ValorEdit(EditEscala[A]));
    MostrarErrores(false);
    Repintar();
    MostrarCurva(A);
  });
}

Real TPanelErrorCurvas::EvaluarEscala(const std::string& Expresion) {
  // The parser keeps a single expression, so index i refers only to this text.
  Parser.BorrarExpresiones();
  const int i = Parser.AnadirExpresion(Expresion);
  // An expression that cannot be added (index below 0) or that has a parse error yields 1.0, which
  // the caller then applies as a positive scale.
  if (i < 0 || Parser.ErrorExpresion()) return 1.0;
  try {
    return Parser.EvaluarExpresion(i);
  } catch (const std::exception&) {
    // A fault while evaluating counts as an expression that does not compile.
    return 1.0;
  }
}

void TPanelErrorCurvas::EditCadenaEscalaChange(int A) {
  Cambio(EditCadenaEscala[A], [&] {
    std::string t = EditCadenaEscala[A]->text().toStdString();
    // The stored expression is never empty.
    if (t.empty()) t = "0.0";
    GestorCurvas().SetExpresionEscala(A, t);
    const Real v = EvaluarEscala(t);
    // A value that is not positive leaves the scale; the rest runs anyway.
    Comparacion.SetEscala(A, v > 0 ? v : GestorCurvas().GetEscala(A));
    MostrarErrores(false);
    Repintar();
    MostrarCurva(A);
  });
}

void TPanelErrorCurvas::ProgressBarAnguloCambio(int A, Real Grados) {
  // The angle goes straight to GestorGlobal, not through Comparacion. This handler does not run
  // inside Cambio.
  GestorGlobal().SetAngulo(A, Grados);
  // The angle edit applies it.
  MostrarCurva(A);
}

void TPanelErrorCurvas::CheckBoxCerradaClick(int A) {
  Comparacion.SetCerrada(A, CheckBoxCerrada[A]->isChecked());
  MostrarErrores(true);
  Repintar();
  MostrarCurva(A);
}

void TPanelErrorCurvas::CheckBoxTipoRepresentacionDatosClick() {
  Comparacion.SetModo(CheckBoxTipoRepresentacionDatos->isChecked() ? ModoFuncion
                                                                   : ModoTrayectoria);
  MostrarModo();
  MostrarErrores(true);
  Repintar();
}

void TPanelErrorCurvas::CheckBoxVisibilidadClick(int Etiqueta) {
  const bool v = CheckBoxCapa[static_cast<std::size_t>(Etiqueta)]->isChecked();
  // Labels 0 and 1 are the two curves' visibility, labels 12 and up are turning slots (label 13 is
  // turning slot 1), and labels 2 to 11 are Capas entries.
  if (Etiqueta <= 1)
    GestorCurvas().SetVisible(Etiqueta, v);
  else if (Etiqueta >= 12)
    GestorTurning().SetVisible(Etiqueta - 12, v);
  else
    Capas[static_cast<std::size_t>(Etiqueta)] = v;
  MostrarVisibilidad();
  // Only the picture repaints; the tables are left as they are.
  PaintBox32->update();
}

void TPanelErrorCurvas::TabControlSolapasVisualizacionChange() {
  // The label keeps its text until the next recomputation.
  ConstruirTablasErrores();
  Repintar();
}

void TPanelErrorCurvas::VerticeEditado(int A, int Fila, int Columna, const std::string& Texto) {
  const TCurva2D& c = GestorCurvas().GetCurva(A);
  // Fila is 1-based. Row 0 and rows past the last point are ignored.
  if (Fila < 1 || Fila > c.NumeroPuntos) return;
  TVector p = c.GetPunto(Fila - 1);
  try {
    (Columna == 1 ? p.X : p.Y) = ExigirValorEditado(Texto, false);
  } catch (const EErrorConversion& e) {
    ServicioMensajes().Error(e.what());
    // On a bad number the vertex stays unchanged and nothing is redrawn.
    return;
  }
  Comparacion.SetVertice(A, Fila - 1, p);
  MostrarErrores(true);
  Repintar();
  ActualizarTablasCurva(A);
  MostrarCurva(A);
}

void TPanelErrorCurvas::VerticeInicioMarcado(int A, int Fila) {
  // The 1-based table row becomes the zero-based vertex index.
  Comparacion.SeleccionarVerticeInicio(A, Fila - 1);
  MostrarErrores(true);
  Repintar();
  modeloTransformada[A]->Reiniciar();
}

void TPanelErrorCurvas::TablaErroresDobleClick(int Fila, int Columna) {
  // Column 0 is the row header, so column c selects alignment index c-1.
  if (Columna < 1) return;
  // Only the current errors: the tables stand.
  Comparacion.SeleccionarAlineacion(Fila, Columna - 1, GetVista());
  MostrarErrores(true);
  MostrarCurva(0);
  MostrarCurva(1);
  Repintar();
}

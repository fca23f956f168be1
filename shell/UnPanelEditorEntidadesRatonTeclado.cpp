// The property editor's grid answering the mouse and the keys: a press
// chooses the row, opens the in-place editor or runs the row's button;
// the arrows, page keys and Tab move by the rows that may be chosen, F2
// and a typed character open the editor, Space answers a Yes/No row.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <algorithm>

#include "UnPanelEditorEntidades.h"
#include "UnServicioMenus.h"
#include "UnTipoFila.h"

void TPanelEditorEntidades::GridEditorMouseDown(QPoint Punto) {
  const int Fila = GridEditor->rowAt(Punto.y());
  const int Columna = GridEditor->columnAt(Punto.x());
  FilaPulsada = editor.FilaValida(Fila) ? Fila : -1;
  if (FilaPulsada < 0 || Columna < 0) {
    SalirModoEdicion();
    return;
  }
  if (Columna == 1) SeleccionarFila(Fila);
  if (Columna == 0 || editor.EsCabecera(Fila)) {
    SalirModoEdicion();
    return;
  }
  const int t = editor.Tipo(Fila);
  if (t == 0 || t == 1) {
    if (FilaActual() == Fila) EntrarModoEdicion();
    return;
  }
  const bool EnBoton = RectanguloBoton(Fila).contains(Punto);
  if (!EnBoton) {
    if ((t == 3 || t == 4 || t == 5) && FilaActual() == Fila)
      EntrarModoEdicion();
    else
      SalirModoEdicion();
    return;
  }
  SalirModoEdicion();
  const QPoint Esquina =
      GridEditor->viewport()->mapToGlobal(RectanguloBoton(Fila).bottomLeft() + QPoint(0, 1));
  switch (t) {
    case 2:
      MostrarMenuEmergente(*SubMenuSiNo, Esquina);
      break;
    case 3:
    case 4:
    case 5:
      editor.CambiarModo(Fila);
      ActualizarCeldas();
      break;
    case 6:
      MostrarMenuPropiedades(Fila, Esquina);
      break;
    case 7:
      if (editor.Boton(Fila) != TBotonFila::Ninguno) MostrarMenuPropiedades(Fila, Esquina);
      break;
    default:
      break;
  }
}

bool TPanelEditorEntidades::GridEditorKeyPress(int Tecla, const QString& Texto) {
  const int Actual = FilaActual();
  auto Mover = [this, Actual](int Paso, int Veces) {
    int Destino = Actual;
    for (int f = Actual + Paso; editor.FilaValida(f) && Veces > 0; f += Paso)
      if (editor.Seleccionable(f)) {
        Destino = f;
        --Veces;
      }
    if (Destino != Actual) SeleccionarFila(Destino);
    return true;
  };
  const int Pagina = std::max(1, GridEditor->viewport()->height() / (AltoFilas() + 1) - 1);
  switch (Tecla) {
    case Qt::Key_Down:
    case Qt::Key_Tab:
      return Mover(1, 1);
    case Qt::Key_Up:
    case Qt::Key_Backtab:
      return Mover(-1, 1);
    case Qt::Key_PageDown:
      return Mover(1, Pagina);
    case Qt::Key_PageUp:
      return Mover(-1, Pagina);
    case Qt::Key_F2:
      EntrarModoEdicion();
      return true;
    case Qt::Key_Space:
      // A Yes/No row answers Space as its menu would, with the other answer.
      if (Actual >= 0 && editor.Tipo(Actual) == 2) {
        const int Fila = Actual;
        AplicarSiNo([this, Fila] { return editor.ConmutarSiNo(Fila); });
        return true;
      }
      break;
    default:
      break;
  }
  // A character typed on the grid opens the editor and goes through its filter.
  if (Actual < 0 || Texto.isEmpty() || !Texto.front().isPrint() ||
      !TipoTecleado(editor.Tipo(Actual)))
    return false;
  const QString Vacio;
  EntrarModoEdicion(&Vacio);
  QKeyEvent Tecleo(QEvent::KeyPress, Tecla, Qt::NoModifier, Texto);
  QApplication::sendEvent(EditorEnLinea, &Tecleo);
  return true;
}

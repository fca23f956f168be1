// The window's side of the curve transfer and of the picture: the frames the
// socket hands over, the drawing and the mouse.
#include "UnDibujoComparacion.h"
#include "UnPanelErrorCurvas.h"
#include "UnPinturaComparacion.h"
#include "UnTGestorCurvas.h"
#include "UnTGestorGlobal.h"

std::int32_t TPanelErrorCurvas::RecibirTrama(std::uint32_t DwData, const std::uint8_t* Datos,
                                             std::size_t N) {
  // Receptor decides what a frame means. The function always returns 0, whatever the action.
  const TAccionRecepcion r = Receptor.Recibir(DwData, Datos, N);
  switch (r.Tipo) {
    case TAccionRecepcion::accionSeleccionarVista:
      SeleccionarVista(r.Vista);
      break;
    case TAccionRecepcion::accionFinCurva: {
      const int s = r.Slot;
      // A finished curve fills slot s, its tables and edits are refreshed, and all errors are
      // recomputed.
      Comparacion.FinRecepcion(s, r.Curva);
      ActualizarTablasCurva(s);
      MostrarCurva(s);
      RecalcularErrores();
      // A hidden window stays hidden; a shown one comes to the front.
      if (isVisible()) {
        raise();
        activateWindow();
      }
      break;
    }
    case TAccionRecepcion::accionNinguna:
      break;
  }
  return 0;
}

void TPanelErrorCurvas::ConexionCerrada() { Receptor.ConexionCerrada(); }

void TPanelErrorCurvas::ActualizarVista() { Vista.ActualizarVista(); }

void TPanelErrorCurvas::FormResize() {
  // The picture is resized, then the thumbnails are rebuilt at the new size.
  Vista.Redimensionar(PaintBox32->width(), PaintBox32->height());
  Vista.ActualizarMiniaturas();
  PaintBox32->update();
}

void TPanelErrorCurvas::Pintar(TLienzoARGB& Lienzo) {
  TDibujoComparacion d(Lienzo, Vista);
  TOpcionesDibujoComparacion o;
  // The drawing uses the current tab, the layer flags and the slot being dragged, if any.
  o.Vista = GetVista();
  o.Capas = Capas;
  o.SlotArrastrado = Raton.SlotArrastrado();
  d.Pintar(o);
}

void TPanelErrorCurvas::Mostrar(const TRespuestaRaton& R) {
  if (R.Recalcular) {
    Comparacion.RecalcularErrores();
    MostrarErrores(true);
    // Slot below 0 means no single slot's edits need refreshing.
    if (R.Slot >= 0) MostrarCurva(R.Slot);
  }
  // A recomputation always implies a repaint.
  if (R.Repintar || R.Recalcular) Repintar();
}

void TPanelErrorCurvas::RatonPulsado(const TEventoRaton& E) {
  Mostrar(Raton.Pulsar(Vista, GetVista(), E));
}

void TPanelErrorCurvas::RatonMovido(const TEventoRaton& E) {
  Mostrar(Raton.Mover(Vista, GetVista(), E));
}

void TPanelErrorCurvas::RatonSoltado(const TEventoRaton& E) {
  Mostrar(Raton.Soltar(Vista, GetVista(), E));
}

// The window's curve files and exports, through the dialog service.
#include <exception>

#include "UnPanelErrorCurvas.h"
#include "UnPathsKinetra.h"
#include "UnServicioDialogos.h"
#include "UnServicioMensajes.h"
#include "UnTGestorCurvas.h"
#include "UnTGestorGlobal.h"

namespace {

// The one entry of the open dialog (its number is that of the text files).
const TTipoFichero TipoCurva{tfTexto, "Fichero de Curva [*.txt] (*.txt)|*.txt"};

std::optional<std::string> PedirGuardar(const std::string& Nombre, const std::string& Titulo) {
  TPeticionFichero p;
  p.Titulo = Titulo;
  p.NombrePropuesto = Nombre;
  p.Tipo = tfTexto;
  p.ExtensionDefecto = "txt";
  return ServicioDialogos().GuardarFichero(p);
}

}  // namespace

void TPanelErrorCurvas::Guardar(const TResultadoGuardado& R, const std::string& Fichero) {
  // The old file, when there was one, is still there.
  if (!R) ServicioMensajes().Error("No se ha podido guardar el fichero\r" + Fichero);
}

void TPanelErrorCurvas::BotonAbrirFicheroCurvaClick(int A) {
  TPeticionFichero p;
  p.Titulo = "Selecciones un fichero de Curva";
  p.CarpetaInicial = CarpetaEscritorio;
  p.Tipos = {TipoCurva};
  p.Tipo = TipoCurva.Numero;
  const auto f = ServicioDialogos().AbrirFichero(p);
  try {
    // Without a file the slot is still recomputed from its curve.
    Comparacion.AbrirCurva(A, f.value_or(std::string()));
  } catch (const std::exception& e) {
    // The slot keeps its curve and transformation.
    ServicioMensajes().Error(e.what());
  }
  ActualizarTablasCurva(A);
  MostrarCurva(A);
  RecalcularErrores();
}

void TPanelErrorCurvas::BotonExportarTablaErroresClick() {
  if (const auto f = PedirGuardar("Tabla", "Guardar Errores Actuales"))
    Guardar(GestorGlobal().GuardarErroresActuales(*f, GetVista()), *f);
}

void TPanelErrorCurvas::BotonExportarTablaErrorIndicesClick() {
  if (const auto f = PedirGuardar("Tabla", "Guardar Tabla de Errores"))
    Guardar(GestorGlobal().GuardarTablaErrores(*f, GetVista()), *f);
}

void TPanelErrorCurvas::SpeedButtonExportarEstadoMetricaClick(int A) {
  const int v = GetVista();
  const bool turning = v == vistaTurning;
  const auto f = PedirGuardar(turning ? "Turning" : "Curva",
                              turning ? "Guardar Turning Actual" : "Guardar Curva Actual");
  if (!f) return;
  const TGestorGlobal& g = GestorGlobal();
  if (A == 0 && !turning)
    Guardar(TGestorGlobal::GuardarCurva(*f, GestorCurvas().GetCurvaTransformada(0),
                                        g.GetVerticeInicio(0)),
            *f);
  else
    Guardar(g.GuardarCurvaVista(*f, A, v), *f);
}

/*
 * Builds the mechanisms toolbar and the editing toolbar for the forms registry. While the editing
 * toolbar lives, it fills five window hooks: four forward to the main window and one to the
 * toolbar itself.
 */
#include "UnEnlaceEdicion.h"

#include "UnBarraEditorMecanismo.h"
#include "UnBarraMecanismos.h"
#include "UnEnganchesVentana.h"
#include "UnVentanaPrincipal.h"

std::unique_ptr<QObject> CrearBarraMecanismos() { return std::make_unique<TBarraMecanismos>(); }

std::unique_ptr<QObject> CrearBarraEditorMecanismo() {
  auto Nueva = std::make_unique<TBarraEditorMecanismo>();
  TBarraEditorMecanismo* B = Nueva.get();
  TEnganchesVentana& h = EnganchesVentana();
  // Each forwarder reads VentanaPrincipal when it is called, so with no main window a call does
  // nothing.
  h.BarrasModoEdicion = [](bool Abierto) {
    if (VentanaPrincipal) VentanaPrincipal->BarrasModoEdicion(Abierto);
  };
  h.MostrarGrupoElementosFijos = [B] { B->MostrarGrupoElementosFijos(); };
  h.Cancelar = [] {
    if (VentanaPrincipal) VentanaPrincipal->AccionCancelarExecute();
  };
  h.ActualizarAcciones = [] {
    if (VentanaPrincipal) VentanaPrincipal->ActualizarAcciones();
  };
  h.AgregarDiada = [](int Tipo, TNodoArbol* Seleccionado, TNodoArbol* Elegido) {
    if (VentanaPrincipal) VentanaPrincipal->AgregarDiada(Tipo, Seleccionado, Elegido);
  };
  // The toolbar hook holds the raw toolbar pointer, so every hook set above is emptied when the
  // toolbar is destroyed.
  QObject::connect(B, &QObject::destroyed, [] {
    TEnganchesVentana& e = EnganchesVentana();
    e.BarrasModoEdicion = nullptr;
    e.MostrarGrupoElementosFijos = nullptr;
    e.Cancelar = nullptr;
    e.ActualizarAcciones = nullptr;
    e.AgregarDiada = nullptr;
  });
  return Nueva;
}

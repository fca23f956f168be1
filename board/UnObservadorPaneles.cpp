/*
 * Passes each entity that the tree adds or removes to the panels that its registration names. A
 * panel gets an entity only when its pointer is set and its bit is in Registro.Paneles, and the
 * point or link method is chosen by Registro.Clase. The selector and the relative-motion frame
 * take typed pointers, so entities that fail the cast are skipped. On removal, every entity is
 * first cleared from the designations and the outer callback, whatever the mask says, and then
 * taken out of the panels.
 */
#include "UnObservadorPaneles.h"

#include "UnFiltrosGraficos.h"
#include "UnRegistroDatosFuncion.h"
#include "UnResultadosInstantaneos.h"
#include "UnSeleccionResultados.h"
#include "UnSelectorResultado.h"
#include "UnTDiagrama.h"
#include "UnTEslabon.h"
#include "UnTMovimientoRelativo.h"
#include "UnTPunto.h"

TObservadorPaneles::~TObservadorPaneles() {
  // The check keeps another observer installed after this one from being uninstalled.
  if (&ObservadorEntidades() == this) InstalarObservadorEntidades(nullptr);
}

void TObservadorPaneles::RegistrarEntidad(TEntidad* Entidad, TRegistroPaneles Registro) {
  if (!Entidad) return;
  // Layers hear every class; the other panels below act only on points and links.
  if (Capas && (Registro.Paneles & pnCapas)) Capas->RegistrarEntidad(Entidad);
  if (Seleccion && (Registro.Paneles & pnSeleccionResultados)) {
    if (Registro.Clase == TClaseRegistro::Punto) Seleccion->AgregarPunto(Entidad);
    if (Registro.Clase == TClaseRegistro::Eslabon) Seleccion->AgregarEslabon(Entidad);
  }
  if (ResultadosInstantaneos && (Registro.Paneles & pnResultadosInstantaneos)) {
    if (Registro.Clase == TClaseRegistro::Punto) ResultadosInstantaneos->AgregarPunto(Entidad);
    if (Registro.Clase == TClaseRegistro::Eslabon) ResultadosInstantaneos->AgregarEslabon(Entidad);
  }
  if (Diagramas && (Registro.Paneles & pnDiagramas)) {
    if (Registro.Clase == TClaseRegistro::Punto) Diagramas->AgregarPunto(Entidad);
    if (Registro.Clase == TClaseRegistro::Eslabon) Diagramas->AgregarEslabon(Entidad);
  }
  if (Selector && (Registro.Paneles & pnSelectorResultados)) {
    if (Registro.Clase == TClaseRegistro::Eslabon) {
      // A link registration whose entity is not a TEslabon adds nothing to the selector.
      if (auto* L = dynamic_cast<TEslabon*>(Entidad)) Selector->AgregarEslabon(L);
    } else if (Registro.Clase == TClaseRegistro::Punto) {
      if (auto* P = dynamic_cast<TPunto*>(Entidad)) Selector->AgregarPunto(P);
    }
  }
  // The motion frame is the last step, so returning here skips nothing.
  if (!Movimiento || !(Registro.Paneles & pnMovimientoRelativo)) return;
  if (Registro.Clase == TClaseRegistro::Eslabon) {
    if (auto* L = dynamic_cast<TEslabon*>(Entidad)) Movimiento->AgregarEslabonReferencia(L);
  } else if (Registro.Clase == TClaseRegistro::Punto) {
    if (auto* P = dynamic_cast<TPunto*>(Entidad)) Movimiento->AgregarPuntoReferencia(P);
  }
}

void TObservadorPaneles::DesregistrarEntidad(TEntidad* Entidad, TRegistroPaneles Registro) {
  if (!Entidad) return;
  // These two steps run before any mask test, so a kept designation is cleared even for an entity
  // no panel listed.
  if (Designaciones) Designaciones->OlvidarEntidad(Entidad);
  if (OlvidarEntidad) OlvidarEntidad(Entidad);
  if (Capas && (Registro.Paneles & pnCapas)) Capas->DesregistrarEntidad(Entidad);
  if (Seleccion && (Registro.Paneles & pnSeleccionResultados)) {
    // Both removals are tried because the class is not consulted here; removing from a list that
    // lacks the entity is meant to be harmless.
    Seleccion->EliminarPunto(Entidad);
    Seleccion->EliminarEslabon(Entidad);
  }
  // Unlike registration, these two panels are asked whatever the mask says; the instant results
  // page returns early when the entity is not a row.
  if (ResultadosInstantaneos) {
    ResultadosInstantaneos->EliminarPunto(Entidad);
    ResultadosInstantaneos->EliminarEslabon(Entidad);
  }
  if (Diagramas) {
    Diagramas->EliminarPunto(Entidad);
    Diagramas->EliminarEslabon(Entidad);
  }
  if (Selector && (Registro.Paneles & pnSelectorResultados)) {
    if (Registro.Clase == TClaseRegistro::Eslabon) Selector->EliminarEslabon(Entidad);
    if (Registro.Clase == TClaseRegistro::Punto) Selector->EliminarPunto(Entidad);
  }
  if (!Movimiento || !(Registro.Paneles & pnMovimientoRelativo)) return;
  if (Registro.Clase == TClaseRegistro::Eslabon) {
    // The candidate is removed before the reference update is told of the leaving link, with
    // nullptr as the other argument.
    Movimiento->EliminarEslabonReferencia(Entidad);
    if (auto* L = dynamic_cast<TEslabon*>(Entidad)) Movimiento->ActualizarReferencias(L, nullptr);
  } else if (Registro.Clase == TClaseRegistro::Punto) {
    Movimiento->EliminarPuntoReferencia(Entidad);
  }
}

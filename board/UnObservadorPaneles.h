#pragma once
// The panels' observer of the entities: what the tree factories and the
// deletion of tree nodes tell the panels. The graphic layers hear every kind
// they list; the relative-motion frame hears the links and points that can be
// a reference; the result selector lists its points and links (eccentricities
// among them); the cycle results' selection its rows; the instantaneous
// results the points and links of their pages; the diagram the points and
// links of its grids; the designation registry hears every entity that goes
// (the diagram's X quantity among its records).
// Installed by the program at start-up; any part may be absent.
#include <functional>

#include "UnArbol.h"

class TDiagrama;
class TFiltrosGraficos;
class TMovimientoRelativo;
class TRegistroDatosFuncion;
class TResultadosInstantaneos;
class TSelectorResultado;
class TSeleccionResultados;

class TObservadorPaneles final : public TObservadorEntidades {
public:
  // Not owned; nullptr for an absent panel.
  TFiltrosGraficos* Capas = nullptr;
  TMovimientoRelativo* Movimiento = nullptr;
  TRegistroDatosFuncion* Designaciones = nullptr;
  TResultadosInstantaneos* ResultadosInstantaneos = nullptr;
  TSelectorResultado* Selector = nullptr;
  TSeleccionResultados* Seleccion = nullptr;  // the cycle results' selection
  TDiagrama* Diagramas = nullptr;
  // What the layers above the board keep of an entity that goes (the
  // synthesis problem's macros and records); empty: nothing.
  std::function<void(TEntidad* Entidad)> OlvidarEntidad;

  // Uninstalls itself when it is the observer in use.
  ~TObservadorPaneles() override;

  void RegistrarEntidad(TEntidad* Entidad, TRegistroPaneles Registro) override;
  // A link that goes while it is the reference takes the reference with it;
  // every kept designation of the entity is cleared.
  void DesregistrarEntidad(TEntidad* Entidad, TRegistroPaneles Registro) override;
};

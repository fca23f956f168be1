#pragma once
// The definition table of the preferences: categories and settings in the
// order the preferences window shows them, with their texts, kinds, units and
// defaults. A category node groups the settings below it up to the next one.
#include <array>
#include <cstdint>
#include <string_view>

#include "UnTipos.h"
#include "UnUnidades.h"

// Kinds of node (the values are those of the table).
inline constexpr std::uint8_t tpCategoria = 0;
inline constexpr std::uint8_t tpTexto = 1;
inline constexpr std::uint8_t tpEntero = 3;
inline constexpr std::uint8_t tpBooleano = 5;
inline constexpr std::uint8_t tpReal = 6;

struct TNodoPreferencia {
  std::string_view Nombre;       // shown in the window's tree
  std::string_view Descripcion;  // shown as hint
  std::uint8_t Tipo;
  std::uint8_t Unidad;  // index into TextosUnidades; uColor for palette indices
  // The default, in the field that Tipo names.
  bool PorDefectoBooleano = false;
  int PorDefectoEntero = 0;
  std::string_view PorDefectoTexto{};
  Real PorDefectoReal = 0;
};

inline constexpr int NumeroNodosPreferencias = 27;

// Node indices of the settings.
inline constexpr int npPreguntarEliminar = 1;
inline constexpr int npPreguntarNuevoCiclo = 2;
inline constexpr int npPreguntarGuardarMecanismo = 3;
inline constexpr int npPreguntarSalir = 4;
inline constexpr int npMostrarSplash = 6;
inline constexpr int npMostrarVersionWeb = 7;
inline constexpr int npMostrarDescripcion = 8;
inline constexpr int npManipulacionSnap = 10;
inline constexpr int npManipulacionDistanciaMax = 11;
inline constexpr int npTiempoAnimacion = 13;
inline constexpr int npTiempoAutoDesplazamiento = 14;
inline constexpr int npHabilitarAutoDesplazamiento = 16;
inline constexpr int npMargenAutoDesplazamiento = 17;
inline constexpr int npPasoAutoDesplazamiento = 18;
inline constexpr int npTextoNuevoMecanismo = 20;
inline constexpr int npColorFondo = 22;
inline constexpr int npColorSeleccion = 23;
inline constexpr int npColorRoto = 24;
inline constexpr int npColorCandidato = 25;

extern const std::array<TNodoPreferencia, NumeroNodosPreferencias> TablaPreferencias;

// The pixel settings that are never negative: distance, margin and step.
bool EsPreferenciaNoNegativa(int Nodo);

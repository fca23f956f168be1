#pragma once
// What a drag on the board edits, shared by the main window, the editing
// toolbar and the layers panel: 0 none, 1 and 2 a link-length handle (1 the
// link's own length, 2 the length of the link before it in its group), 3 a
// zoom drag, 4 adding an element. The board interaction sets it.
#include <cstdint>

inline constexpr std::uint8_t ManipulacionNinguna = 0;
inline constexpr std::uint8_t ManipulacionLongitud = 1;
inline constexpr std::uint8_t ManipulacionLongitudPrevia = 2;
inline constexpr std::uint8_t ManipulacionZoom = 3;
inline constexpr std::uint8_t ManipulacionAgregar = 4;

extern std::uint8_t ModoManipulacion;

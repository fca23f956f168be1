#pragma once
// The category pictures of the preferences window, drawn for this program at
// 16 x 16 pixels, by category ordinal: 0 confirmations, 1 display,
// 2 handling of entities, 3 timers, 4 auto-scroll, 5 files, 6 colours, 7 others.
#include <QIcon>

inline constexpr int NumeroImagenesPreferencias = 8;

// A null icon outside 0..7.
const QIcon& IconoCategoriaPreferencias(int Ordinal);

#pragma once
// The pictures of the mechanism tree, drawn for this program at 16 x 16
// pixels. Kind icons (ImagenesArbol) by kind code: the entity kinds share the
// layers window's pictures; groups show a badge (mechanisms navy, fixed
// dyads green, moving dyads purple); reference nodes show what they refer to
// with an arrow in the corner. State icons (ImagenesEstado): 1 assembled,
// 2 not assembled.
#include <QIcon>
#include <QPixmap>

// The icon of a kind code; a null icon for a code without one.
const QIcon& IconoArbol(int Codigo);
// A null pixmap outside 1..2.
const QPixmap& ImagenEstadoArbol(int Indice);

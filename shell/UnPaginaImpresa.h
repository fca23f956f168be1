#pragma once
// The layout of a printed page, in printer pixels within the printable area:
// the title (the file name) stands its own height below the top edge, and
// below it the board's picture, the whole client area as the screen shows
// it, scaled to fit. The title's height is kept free as the page's margin on
// every side and between the title and the picture, so that nothing of the
// picture runs off the page or under the title.
#include "UnLienzo.h"
#include "UnTVector.h"
#include "UnTipos.h"

struct TPaginaImpresa {
  // The title's top-left corner: its height from the top, its height plus
  // half its width from the left.
  TPuntoEntero Titulo;
  // Where the board's client area lands: its size times Factor, from the
  // margin's left edge and one margin below the title.
  TRectangulo Tablero;
  // Printer pixels per screen pixel (the printer factor); 0 when the
  // picture has no room or the client area is empty.
  Real Factor = 0;
};

// Pagina: the printable area; Titulo: the title's extent on the printer;
// Cliente: the board's client area in screen pixels. The factor is the
// largest at which the client area fits the room left below the title.
TPaginaImpresa DisponerPaginaImpresa(TTamano Pagina, TTamano Titulo, TTamano Cliente);

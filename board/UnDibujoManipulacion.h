#pragma once
// What the board draws over the mechanism while the mouse edits it: the value
// label beside a dragged entity (with the snap mark), the zoom gauge, the
// dotted circle of a length being dragged and the arrows of a dragged point's
// frame. Pixels are board pixels (y down); world points go through the
// current view's mapping.
#include <string>

#include "UnDefinicionColores.h"
#include "UnLienzo.h"
#include "UnTVector.h"
#include "UnTipos.h"

// The main window's action images, whose size sets the snap mark's box.
inline constexpr TTamano TamanoImagenAccion{39, 38};

// Points of the value labels and of the zoom gauge's labels.
inline constexpr int PuntosEtiquetaValor = 8;
inline constexpr int PuntosMarcaZoom = 8;

// The value label's box for a text of extent Texto: text size plus 8 by plus
// 4 pixels, centred on Punto raised by DistanciaEtiqueta.
TRectangulo CajaEtiquetaValor(TPuntoEntero Punto, TTamano Texto);
// The snap mark's box: the action image size plus 1, to the right of the
// label's box and centred on it vertically.
TRectangulo CajaMarcaSnap(const TRectangulo& Etiqueta, TTamano Imagen = TamanoImagenAccion);

// The value label of a drag: Texto in 8 points, black, in a white box with a
// black solid outline (CajaEtiquetaValor); with Snap, the snap mark's box to
// its right. Returns the label's box.
TRectangulo DibujarEtiquetaValor(TLienzo& Lienzo, TPuntoEntero Punto, const std::string& Texto,
                                 bool Snap);
// The snap action's mark inside Caja: a small grid with a point on one of its
// nodes, drawn with canvas figures.
void DibujarMarcaSnap(TLienzo& Lienzo, const TRectangulo& Caja);

// One mark of the zoom gauge at the line's x: an 8-pixel tick to the right at
// Y and its label, standing DistanciaEtiqueta + 8 pixels right of the line,
// vertically centred on the tick; colour 31, 8 points.
void DibujarMarcaZoom(TLienzo& Lienzo, int X, int Y, const std::string& Texto);
// The zoom gauge at the pointer's x for a right press at YPulsado on a board
// Altura pixels high: the vertical line from the press level minus h/2 down to
// the lowest mark, and the marks of MarcasMedidorZoom.
void DibujarMedidorZoom(TLienzo& Lienzo, int X, int YPulsado, int Altura);

// The dotted silver circle about world point Centro of radius Longitud world
// units at the position scale: the reach of a link whose length is dragged.
void DibujarCirculoLongitud(TLienzo& Lienzo, TVector Centro, Real Longitud);

// An arrow from world point Origen along the world direction Angulo
// (radians), as many pixels long as the view's position scale without the
// zoom (one length unit at zoom 1), labelled Texto ("L", "X", "Y") beyond its
// tip.
void DibujarFlechaValor(TLienzo& Lienzo, TVector Origen, Real Angulo, TColores Color,
                        const std::string& Texto);

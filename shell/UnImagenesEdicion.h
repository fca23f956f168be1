#pragma once
// The button images of the mechanisms toolbar (ImagenesMecanismos), of the
// editing toolbar's group bar (ImagenesGrupos) and of its dyad bars
// (ImagenesDiadas): 40 x 40, drawn for this program.
#include <QPixmap>

struct TListaImagenes;

// Mechanisms: 0 four-bar, 1 slider-crank, 2 slider, 3 inversion 3,
// 4 inversion 4, 5 double slider, 6 the synthesis shortcut.
inline constexpr int NumeroImagenesMecanismos = 7;
// Groups: 0 coupler point, 1 fixed elements, 2 moving elements.
inline constexpr int NumeroImagenesGrupos = 3;
// Dyads: the editing toolbar's dyad buttons in order (TBotonEditor - 1).
inline constexpr int NumeroImagenesDiadas = 14;

// One image by its index; a null pixmap for any other index.
QPixmap DibujarImagenMecanismo(int Indice);
QPixmap DibujarImagenGrupo(int Indice);
QPixmap DibujarImagenDiada(int Indice);

// Each list filled up to its count; slots already holding an image keep it.
void CargarImagenesMecanismos(TListaImagenes& Lista);
void CargarImagenesGrupos(TListaImagenes& Lista);
void CargarImagenesDiadas(TListaImagenes& Lista);

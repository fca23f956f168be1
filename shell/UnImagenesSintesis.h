#pragma once
// The button images of the synthesis toolbar (ImagenesAlgGenetico): 40 x 40,
// drawn for this program, at the indices the toolbar names.
#include <QPixmap>

struct TListaImagenes;

// The indices that hold an image: 0 path macro, 4 one run, 5 problem window,
// 6 variables window, 8 tables window, 9 table view, 10 function macro,
// 11 configuration window, 12 save, 13 guidance macro, 14 batch, 15 read.
inline constexpr int ImagenesSintesis[] = {0, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15};

// One image by its index; a null pixmap for any other index.
QPixmap DibujarImagenSintesis(int Indice);

// The list grown to hold every index above; slots already holding an image keep it.
void CargarImagenesSintesis(TListaImagenes& Lista);

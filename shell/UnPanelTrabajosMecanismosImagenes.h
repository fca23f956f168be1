#pragma once
// The button pictures of the mechanism jobs panel, 32 x 32, drawn for this
// program, in the order of its buttons.
#include <QPixmap>

enum TImagenTrabajos : int {
  imgDirectorio,           // an open folder
  imgGuardarMecanismo,     // a diskette
  imgMecanismoAnterior,    // an arrow up the list
  imgMecanismoSiguiente,   // an arrow down the list
  imgRotacionAntiHoraria,  // an arc turning counter-clockwise
  imgRotacionHoraria,      // an arc turning clockwise
  imgCapturarImagen,       // a camera
  imgImpresion,            // a printer
};
inline constexpr int NumeroImagenesTrabajos = 8;
inline constexpr int LadoImagenTrabajos = 32;  // pixels

// One picture by its index; a null pixmap for any other index.
QPixmap DibujarImagenTrabajos(int Indice);

#pragma once
// The pictures of the synthesis problem window's toolbar, by image index:
// 0 delete, 2 open a target file, 3 compare curves, 5 up, 6 down, 7 export
// the parameters, 8 choose the folder. Other indices give an empty picture.
#include <QPixmap>

inline constexpr int ImagenEliminarMacro = 0;
inline constexpr int ImagenSeleccionarFichero = 2;
inline constexpr int ImagenErroresTrayectorias = 3;
inline constexpr int ImagenSubirMacro = 5;
inline constexpr int ImagenBajarMacro = 6;
inline constexpr int ImagenExportarOptimo = 7;
inline constexpr int ImagenRutaSintesis = 8;

QPixmap DibujarImagenMacros(int Indice);

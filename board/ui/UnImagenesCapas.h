#pragma once
// The pictures of the layers window and the relative-motion panel, drawn for
// this program at 16 x 16 pixels. Layer icons (ImagenesCapas): 0 axes,
// 1 scale bar, 2 legend, 3 links, 4 shape, 5 points, 6 dynamic elements,
// 7 ground (also the relative-motion lists' "Fijo" and "Ninguno"), 8..10
// position, velocity and acceleration vectors, 11 angular motion, 12 instant
// centre, 13 force, 14 torque, 15 curve, 16 polygon, 17 synthesis, 18 group,
// 19 loop equation, 20 instantaneous radius, 21 centre of gravity, 22 Kennedy
// line, 23 reaction; entity kinds 24 bar, 25 eccentricity, 26 line, 27 moving
// slider, 28 fixed slider, 29 fixed point, 30 support, 31 end point,
// 32 eccentricity end, 33 coupler point, 34 spring, 35 damper.
#include <QIcon>
#include <QPixmap>

inline constexpr int LadoIcono = 16;  // pixels
inline constexpr int NumeroImagenesCapas = 36;

// An icon of the layer image list; a null icon outside 0..35.
const QIcon& IconoCapa(int Indice);
// State icons (ImagenesEstado): 1 shown, 2 hidden; a null pixmap otherwise.
const QPixmap& ImagenEstado(int Indice);

// The six buttons of the layers window (ImagenesFlechas), in toolbar order.
enum TFlechaCapas : int {
  flechaPrimero = 0,
  flechaSubir,
  flechaBajar,
  flechaUltimo,
  flechaOcultarTodos,
  flechaMostrarTodos,
};
const QIcon& IconoFlecha(TFlechaCapas Flecha);

// Marks of the options column: the tick on the colour in use, and the
// transparency of a shape (0 clear, 1 hatched, 2 solid).
const QPixmap& ImagenMarca();
const QPixmap& ImagenTransparencia(int Transparencia);

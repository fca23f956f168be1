#pragma once
// The view state of the curve-comparison picture: which world point sits at
// the picture centre and at what zoom, the picture's size, and the mappings
// built from them (world to picture, each slot's thumbnail, the turning
// plot). The window owns one and rebuilds it on resize and on every paint.
// No Qt.
#include "UnLienzoARGB.h"
#include "UnTransformacionAfin.h"
#include "UnTipos.h"

// Thumbnails show a slot's untransformed curve within this many pixels.
inline constexpr double LadoMiniatura = 128;

class TEstadoVistaComparacion {
 public:
  // The world point at the picture centre (world units).
  TPuntoFlotante FocoVista{0, 0};
  // Pixels per world unit.
  Real ZoomVista = 1;
  // (width div 2, height div 2) of the picture, pixels.
  TPuntoFlotante Centro{0, 0};
  // (16, height - 10), pixels: where arc 0, angle 0 of the turning plot lie.
  TPuntoFlotante OrigenTurning{16, -10};

  TTransformacionAfin TransformacionVista;
  TTransformacionAfin TransformacionMiniatura[2];
  TTransformacionAfin TransformacionTurning;

  int Ancho() const { return ancho; }
  int Alto() const { return alto; }
  // The picture's size in pixels: centre, turning origin and the turning
  // plot follow; the thumbnails are the caller's (ActualizarMiniaturas).
  void Redimensionar(int AnchoImagen, int AltoImagen);

  // Appends to T: translate by -FocoVista, scale by (zoom, -zoom) (y up in
  // the world, down on the screen), translate by the centre.
  void AplicarVista(TTransformacionAfin& T) const;
  // TransformacionVista := identity followed by AplicarVista.
  void ActualizarVista();
  // Slot A's thumbnail by the comparison mode, from its untransformed curve.
  void ActualizarMiniatura(int A);
  void ActualizarMiniaturas();
  // x: arc 0..1 to 16..width - 16; y: angle 0..2 pi to the plot's height
  // (height div 3, less 20) upwards from the turning origin.
  void ActualizarTransformacionTurning();

 private:
  int ancho = 0;
  int alto = 0;
};

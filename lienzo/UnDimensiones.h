#pragma once
// Symbol and label sizes in pixels: a fixed size on the screen, times the
// printer factor (truncated) while the board draws on the printer, so a
// printed page keeps the proportions of the screen. A size in points is not
// one of them: the device's resolution already turns points into its pixels.

// k x the printer factor, fraction dropped.
int DimensionEscalada(int Pixeles);

int AltoEscalaGrafica();    // 10: height unit of the graphic scale bars
int SemiAnchoApoyo();       // 8: half width of a fixed support's base
int AltoSueloApoyo();       // 8: depth of the ground block under a support
int AltoApoyo();            // 12: from a support's pin to its base line
int RadioPunto();           // 2: base radius of point markers
int DistanciaEtiqueta();    // 18: gap from a point or vector tip to its label
int AlturaTextoNombre();    // 12: font height of entity names, and their offset
int AlturaTextoVector();    // 16: font height of vector labels (bold at exactly this)
int AlturaTextoEscala();    // 8: font height of the graphic-scale texts
int TamanoTextoDiagrama();  // 8 points on every target: font size of diagram axis texts
int MargenRectaInfinita();  // 32: left and right margin of infinite lines

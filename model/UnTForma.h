#pragma once
// The drawable shape of a link: the fields the link reads, writes and stores.
// The shape server (outline patterns, predefined and free shapes, shape
// files) fills the outline and the drawing.
#include <cstdint>
#include <string>

#include "UnDefinicionColores.h"
#include "UnLienzo.h"
#include "UnTVector.h"

class TForma {
public:
  std::uint8_t Tipo = 1;                   // 0 predefined, 1 free shape
  int Indice = 0;                          // predefined 0..4, or index in the server's free shapes
  bool Dibujable = false;                  // the shape is drawn
  std::uint8_t ColorPropio = colorYellow;  // TColores index (26)
  bool ColorComun = true;                  // draw with the common shape colour instead
  std::uint8_t Transparencia = 2;          // fill: 0 clear, 1 diagonal cross hatch, 2 solid
  std::string Nombre;                      // "Forma Sin Nombre" when empty

  // The colour it is drawn in.
  TColores GetColorEfectivo(TColores ColorComunFormas) const;
  // Draws the outline at world point Origen, scaled by Escala (free shapes)
  // and turned by Angulo (radians), with the fill style Relleno.
  void Dibujar(TLienzo& Lienzo, TVector Origen, TColores ColorRelleno, TColores ColorLinea,
               Real Escala, Real Angulo, TEstiloBrocha Relleno) const;
};

// Fill style of a transparency value: 0 clear, 1 diagonal cross hatch, else solid.
TEstiloBrocha EstiloTransparencia(std::uint8_t Transparencia);

// The shared default shape, drawn from a link towards each coupler point: free
// kind, index 0, drawable, own colour 26, transparency 2, not the common colour.
TForma& FormaPorDefecto();

// Hands a shape to the shape server after it was read or chosen, which
// resolves its index into an outline. Nothing is resolved yet.
void ConstruirPatronForma(TForma& Forma);

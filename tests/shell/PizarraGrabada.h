#pragma once
// The main window's board drawing on a recording canvas (the printer
// destination, a page of 800 x 600) while it lives.
#include "UnLienzoGrabador.h"
#include "UnTPizarra.h"
#include "UnVentanaPrincipal.h"

struct TPizarraGrabada {
  explicit TPizarraGrabada(TVentanaPrincipal& V) : pizarra(*V.Pizarra) {
    pizarra.EstablecerLienzoExterno(&Lienzo);
    pizarra.EstablecerRectExterno(Rectangulo(0, 0, 800, 600));
    pizarra.EstablecerDestino(TDestinoPizarra::destinoImpresora);
  }
  ~TPizarraGrabada() {
    pizarra.EstablecerDestino(TDestinoPizarra::destinoPantalla);
    pizarra.EstablecerLienzoExterno(nullptr);
  }
  TLienzoGrabador Lienzo;
  TPizarra& pizarra;
};

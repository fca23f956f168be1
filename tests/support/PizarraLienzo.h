#pragma once
// A board whose every destination is one given canvas of a fixed size, for
// checks and benchmarks that draw on a canvas of their own (a recording, a
// QImage). It installs itself as the program's board while it lives.
#include "UnLienzo.h"
#include "UnPizarraNucleo.h"

class TPizarraLienzo final : public TPizarraNucleo {
 public:
  TPizarraLienzo(TLienzo& Lienzo, TTamano Cliente) : lienzo(Lienzo), cliente(Cliente) {
    anterior = InstalarPizarra(this);
  }
  ~TPizarraLienzo() override { InstalarPizarra(anterior); }
  TLienzo& ObtenerLienzo() override { return lienzo; }
  TRectangulo ObtenerRectanguloDibujo() const override {
    return Rectangulo(0, 0, cliente.Ancho, cliente.Alto);
  }
  TDestinoPizarra ObtenerDestino() const override { return TDestinoPizarra::destinoPantalla; }
  void EstablecerDestino(TDestinoPizarra) override {}
  void EstablecerLienzoExterno(TLienzo*) override {}
  void EstablecerRectExterno(const TRectangulo&) override {}

 private:
  TLienzo& lienzo;
  TTamano cliente;
  TPizarraNucleo* anterior = nullptr;
};

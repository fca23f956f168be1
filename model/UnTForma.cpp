#include "UnTForma.h"

TColores TForma::GetColorEfectivo(TColores ColorComunFormas) const {
  return ColorComun ? ColorComunFormas : static_cast<TColores>(ColorPropio);
}

// The outline comes from the shape server; until it is there, there is nothing to draw.
void TForma::Dibujar(TLienzo&, TVector, TColores, TColores, Real, Real, TEstiloBrocha) const {}

TEstiloBrocha EstiloTransparencia(std::uint8_t Transparencia) {
  switch (Transparencia) {
    case 0:
      return TEstiloBrocha::ebVacia;
    case 1:
      return TEstiloBrocha::ebCruzDiagonal;
    default:
      return TEstiloBrocha::ebSolida;
  }
}

TForma& FormaPorDefecto() {
  static TForma Forma = [] {
    TForma F;
    F.Tipo = 1;
    F.Indice = 0;
    F.Dibujable = true;
    F.ColorPropio = colorYellow;
    F.Transparencia = 2;
    F.ColorComun = false;
    ConstruirPatronForma(F);
    return F;
  }();
  return Forma;
}

void ConstruirPatronForma(TForma&) {}

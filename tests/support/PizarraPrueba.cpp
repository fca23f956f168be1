/*
 * A headless board whose canvas depends on the destination: the screen recorder, a fresh recorder
 * for each metafile session, or the external canvas set for printing. TEntornoPizarra copies the
 * global hooks and parameters when it is built and writes them back when it is destroyed.
 */
#include "PizarraPrueba.h"

#include <stdexcept>

TPizarraPrueba::TPizarraPrueba(TTamano Cliente)
    : Pantalla(Cliente),
      cliente(Cliente),
      rectExterno(Rectangulo(0, 0, Cliente.Ancho, Cliente.Alto)) {
  anterior = InstalarPizarra(this);
}

TPizarraPrueba::~TPizarraPrueba() {
  // Restores the previous board only while this one is still installed, so a board installed on
  // top later is not displaced.
  if (PizarraInstalada() == this) InstalarPizarra(anterior);
}

TLienzo& TPizarraPrueba::ObtenerLienzo() {
  switch (destino) {
    case TDestinoPizarra::destinoImpresora:
      if (!lienzoExterno)
        throw std::logic_error("TPizarraPrueba: destinoImpresora sin lienzo externo");
      return *lienzoExterno;
    case TDestinoPizarra::destinoMetarchivo:
      return *metarchivo;
    default:
      return Pantalla;
  }
}

TRectangulo TPizarraPrueba::ObtenerRectanguloDibujo() const {
  if (destino == TDestinoPizarra::destinoImpresora) return rectExterno;
  return Rectangulo(0, 0, cliente.Ancho, cliente.Alto);
}

void TPizarraPrueba::EstablecerDestino(TDestinoPizarra Destino) {
  destino = Destino;
  if (Destino == TDestinoPizarra::destinoMetarchivo) {
    // Each switch to destinoMetarchivo replaces the recording with a new one sized to the client
    // and counts it. Switching away keeps the last recording for inspection.
    metarchivo = std::make_unique<TLienzoGrabador>(cliente);
    ++grabaciones;
  }
}

void TPizarraPrueba::FijarCliente(TTamano Cliente) {
  cliente = Cliente;
  Pantalla.FijarTamanoSuperficie(Cliente);
}

TEntornoPizarra::TEntornoPizarra(TTamanoPantalla Pantalla)
    : enganches(EnganchesPizarra()), parametros(ParametrosPizarra()) {
  EnganchesPizarra() = TEnganchesPizarra{};
  EnganchesPizarra().TamanoPantalla = [Pantalla] { return Pantalla; };
  TParametrosPizarra& P = ParametrosPizarra();
  P.FactorImpresion = 1;
  P.Encuadre = true;
  P.Inicializar();
}

TEntornoPizarra::~TEntornoPizarra() {
  EnganchesPizarra() = enganches;
  ParametrosPizarra() = parametros;
}

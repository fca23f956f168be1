#pragma once
// A headless board for the core tests: every destination draws on a recording
// canvas. It installs itself as the program's board while it lives.
//
// TEntornoPizarra puts the board parameters and their hooks in a known state
// for one test and restores what was there before, so tests never see each
// other's framing.
#include <memory>

#include "UnLienzoGrabador.h"
#include "UnParametrosPizarra.h"
#include "UnPizarraNucleo.h"

class TPizarraPrueba final : public TPizarraNucleo {
 public:
  explicit TPizarraPrueba(TTamano Cliente = TTamano{800, 600});
  ~TPizarraPrueba() override;

  TLienzo& ObtenerLienzo() override;
  TRectangulo ObtenerRectanguloDibujo() const override;
  TDestinoPizarra ObtenerDestino() const override { return destino; }
  void EstablecerDestino(TDestinoPizarra Destino) override;
  void EstablecerLienzoExterno(TLienzo* Lienzo) override { lienzoExterno = Lienzo; }
  void EstablecerRectExterno(const TRectangulo& Rect) override { rectExterno = Rect; }

  // Client size in pixels; the screen canvas follows it.
  TTamano Cliente() const { return cliente; }
  void FijarCliente(TTamano Cliente);

  TLienzo* LienzoExterno() const { return lienzoExterno; }
  const TRectangulo& RectExterno() const { return rectExterno; }

  // Stands in for the back buffer.
  TLienzoGrabador Pantalla;
  // The running recording while the destination is destinoMetarchivo, else the
  // last one; nullptr before the first.
  TLienzoGrabador* Metarchivo() const { return metarchivo.get(); }
  // How many recordings were started.
  int Grabaciones() const { return grabaciones; }

 private:
  TTamano cliente;
  TDestinoPizarra destino = TDestinoPizarra::destinoPantalla;
  TLienzo* lienzoExterno = nullptr;
  TRectangulo rectExterno;
  std::unique_ptr<TLienzoGrabador> metarchivo;
  int grabaciones = 0;
  TPizarraNucleo* anterior = nullptr;
};

class TEntornoPizarra {
 public:
  // Clears every hook, then installs the screen size, and initialises the
  // parameters for it (printer factor 1).
  explicit TEntornoPizarra(TTamanoPantalla Pantalla = TTamanoPantalla{1920, 1080});
  ~TEntornoPizarra();
  TEntornoPizarra(const TEntornoPizarra&) = delete;
  TEntornoPizarra& operator=(const TEntornoPizarra&) = delete;

 private:
  TEnganchesPizarra enganches;
  TParametrosPizarra parametros;
};

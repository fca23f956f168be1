#pragma once
// What the core sees of the drawing board: the canvas and rectangle of the
// current destination, and the destination switch used by printing and
// captures. The board widget implements it; tests install a headless board
// over recording canvases. Core code reaches the board only through here.
#include <cstdint>

#include "UnLienzo.h"

// Where the board draws.
enum class TDestinoPizarra : std::uint8_t {
  destinoPantalla = 0,    // the back buffer; rectangle (0, 0, client width, client height)
  destinoImpresora = 1,   // the external canvas (the printer's); rectangle RectExterno
  destinoMetarchivo = 2,  // a metafile recording; rectangle (0, 0, client width, client height)
};

class TPizarraNucleo {
 public:
  TPizarraNucleo() = default;
  TPizarraNucleo(const TPizarraNucleo&) = delete;
  TPizarraNucleo& operator=(const TPizarraNucleo&) = delete;
  virtual ~TPizarraNucleo() = default;

  // The canvas of the current destination; every drawing routine draws on it.
  virtual TLienzo& ObtenerLienzo() = 0;
  // RectExterno with destinoImpresora, else (0, 0, client width, client height).
  virtual TRectangulo ObtenerRectanguloDibujo() const = 0;

  virtual TDestinoPizarra ObtenerDestino() const = 0;
  // Leaving destinoMetarchivo closes the recording; entering it starts a new
  // one of the client size (a running one is closed first).
  virtual void EstablecerDestino(TDestinoPizarra Destino) = 0;

  // The canvas of destinoImpresora (not owned; the print code owns it and
  // clears it before it goes) and its drawing rectangle, the page in pixels.
  virtual void EstablecerLienzoExterno(TLienzo* Lienzo) = 0;
  virtual void EstablecerRectExterno(const TRectangulo& Rect) = 0;
};

// The board core code draws on, or nullptr when none is installed (the
// destination then counts as the screen).
TPizarraNucleo* PizarraInstalada();
// The installed board; raises std::logic_error when there is none.
TPizarraNucleo& Pizarra();
// Installs a board (not owned); nullptr uninstalls. Returns the previous one.
TPizarraNucleo* InstalarPizarra(TPizarraNucleo* Pizarra);

// A temporary destination for one print or capture: the board returns to
// destinoPantalla on every exit from the scope, an exception included.
class TDestinoTemporal {
 public:
  TDestinoTemporal(TPizarraNucleo& Pizarra, TDestinoPizarra Destino);
  ~TDestinoTemporal();
  TDestinoTemporal(const TDestinoTemporal&) = delete;
  TDestinoTemporal& operator=(const TDestinoTemporal&) = delete;

 private:
  TPizarraNucleo& pizarra;
};

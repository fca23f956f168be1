#pragma once
// The drawing board: a widget that shows a back buffer of screen size. Every
// drawing routine asks the board for the canvas of its current destination
// (the back buffer, the printer's canvas or a metafile recording), so the same
// pass serves the screen, the printer and the captures; painting only copies
// the buffer, so the board never flickers.
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UnPizarraNucleo.h"
#include "UnTLienzoQt.h"

class TLienzoEMF;

class TPizarra : public QWidget, public TPizarraNucleo {
  Q_OBJECT

public:
  // The back buffer takes the size of the screen the board is created on.
  explicit TPizarra(QWidget* Padre = nullptr);
  ~TPizarra() override;

  // --- The core board --------------------------------------------------------------
  // The canvas of the current destination. With destinoImpresora and no
  // external canvas assigned, the back buffer's.
  TLienzo& ObtenerLienzo() override;
  // RectExterno with destinoImpresora, else (0, 0, client width, client height).
  TRectangulo ObtenerRectanguloDibujo() const override;
  TDestinoPizarra ObtenerDestino() const override { return destino; }
  // Leaving destinoMetarchivo completes the recording; entering it starts a new
  // one of the client size, creator "Kinetra", description "Mecanismo" (a
  // running one is completed first and then replaced).
  void EstablecerDestino(TDestinoPizarra Destino) override;
  void EstablecerLienzoExterno(TLienzo* Lienzo) override { LienzoExterno = Lienzo; }
  void EstablecerRectExterno(const TRectangulo& Rect) override { RectExterno = Rect; }

  // Fills the drawing rectangle of the current canvas with Fondo.
  void Borrar();
  // Asks for a repaint from the back buffer (QWidget::update); PintarYa paints
  // at once (QWidget::repaint), for long loops that do not return to the
  // event loop.
  void Paint();
  void PintarYa();
  // Centro := (right div 2, bottom div 2) of the drawing rectangle.
  void CalcularCentro();

  TColor GetFondo() const { return fondo; }
  // Stores the background colour and repaints.
  void SetFondo(TColor Color);
  TPuntoEntero GetPosicionRaton() const { return PosicionRaton; }
  // The widget that takes the board's keys (the window's panel around it):
  // while it holds the keyboard focus the board shows the platform's focus
  // mark. None: the board's own focus.
  void SetPortadorFoco(QWidget* Portador);
  void SetPosicionRaton(TPuntoEntero P) { PosicionRaton = P; }

  // Outputs. Each reports whether it worked; files are written beside the
  // target and renamed over it, so a failed save leaves no half-written file
  // and keeps the old one.
  // The drawing rectangle of the back buffer as a clipboard image.
  bool CopiarAlPortapapeles();
  // A client-sized Windows bitmap (".bmp") holding the drawing rectangle.
  bool GuardarMapaBits(const std::string& NombreFichero);
  // The enhanced metafile (".emf") of the last completed recording; false
  // when there has been none.
  bool GuardarMetarchivo(const std::string& NombreFichero);

  // The bytes of the last completed recording (empty before the first one).
  const std::vector<std::uint8_t>& Metarchivo() const { return metarchivo; }
  // The back buffer: the screen's size in logical pixels, at the device
  // pixel ratio of the screen the board is on (only its client-sized
  // top-left part shows). Drawn on in logical pixels.
  const QImage& MapaBits() const { return buffer; }
  // Measures text as the screen does; the metafile recordings use it.
  TMedidorQt& MedidorPantalla() { return *medidorPantalla; }

  // --- Fields of the board ------------------------------------------------------------
  // Canvas of destinoImpresora; owned by the print code, which clears it.
  TLienzo* LienzoExterno = nullptr;
  // Drawing rectangle of destinoImpresora: the page in printer pixels.
  TRectangulo RectExterno;
  // Accumulation flag; the main window drives accumulation itself.
  bool Acumula = false;
  // Last mouse point, client pixels.
  TPuntoEntero PosicionRaton;
  // Centre of the drawing rectangle, recomputed on resize.
  TPuntoEntero Centro;

  // --- Hooks of the main window -----------------------------------------------------------
  // Button events: the button, the buttons held, the keyboard modifiers and
  // the client point. A press stores PosicionRaton before OnMouseDown runs.
  std::function<void(Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers, int, int)> OnMouseDown;
  std::function<void(Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers, int, int)> OnMouseUp;
  // Moves, with or without a button (mouse tracking is on); PosicionRaton is
  // stored after the hook.
  std::function<void(Qt::MouseButtons, Qt::KeyboardModifiers, int, int)> OnMouseMove;
  // A left press and release on the board; a double click (followed by its
  // second press).
  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  std::function<void()> OnMouseEnter;
  std::function<void()> OnMouseLeave;
  // After a resize has cleared the drawing rectangle and moved the centre:
  // whoever draws on the board draws again.
  std::function<void()> OnResize;

protected:
  void paintEvent(QPaintEvent* Evento) override;
  void resizeEvent(QResizeEvent* Evento) override;
  void mousePressEvent(QMouseEvent* Evento) override;
  void mouseReleaseEvent(QMouseEvent* Evento) override;
  void mouseDoubleClickEvent(QMouseEvent* Evento) override;
  void mouseMoveEvent(QMouseEvent* Evento) override;
  void enterEvent(QEnterEvent* Evento) override;
  void leaveEvent(QEvent* Evento) override;
  bool event(QEvent* Evento) override;
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
  // Grows the back buffer (never shrinks it) so that it holds the client,
  // and makes it again at the ratio of a new screen; what was drawn is kept.
  // True when it made a new one.
  bool AjustarBuffer();
  // Clears the drawing rectangle, moves the centre and has the board drawn again.
  void Redimensionada();
  // The back buffer's size in logical pixels.
  QSize TamanoBuffer() const;
  // R within the back buffer.
  QRect RecortarAlBuffer(const TRectangulo& R) const;
  // The part R of the back buffer (logical pixels) at one pixel a logical
  // pixel, as captures and the clipboard take it.
  QImage CopiaLogica(const QRect& R) const;
  void CerrarGrabacion();

  QImage buffer;
  std::unique_ptr<TLienzoQt> lienzoPantalla;
  // A 1 x 1 image at the screen's resolution, the device of the measurer that
  // outlives any buffer growth (a recording may hold it).
  QImage referenciaMedidor;
  std::unique_ptr<TMedidorQt> medidorPantalla;
  std::unique_ptr<TLienzoEMF> lienzoMetarchivo;
  std::vector<std::uint8_t> metarchivo;
  TDestinoPizarra destino = TDestinoPizarra::destinoPantalla;
  TColor fondo = 0xFFFFFF;
  bool pulsadoIzquierdo = false;
  QPointer<QWidget> portadorFoco;
};

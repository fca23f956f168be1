#pragma once
// The diagrams toolbar: a borderless form docked in the main window's left
// panel (PanelBotoneras) in the Diagramas view, hidden at creation. Its flat
// vertical toolbar holds the check button of the diagram configuration
// window, bound to the main window's action, the check buttons of the two
// grids and of the curve and origin marks, and the framing button. Created
// once by the forms registry, which owns it.
#include <QWidget>

class QPixmap;
class QToolBar;
class QToolButton;
struct TListaImagenes;

class TBarraDiagramas final : public QWidget {
  Q_OBJECT

public:
  static constexpr int AnchoBoton = 46;  // pixels, as the cycle toolbar's
  static constexpr int AltoBoton = 47;
  // Indices of its images in ImagenesCicloDiagramas (the cycle toolbar holds 8 to 10).
  static constexpr int ImagenVisibilidadDiagramas = 0;
  static constexpr int ImagenGridX = 1;
  static constexpr int ImagenGridY = 2;
  static constexpr int ImagenMarcaCurvas = 3;
  static constexpr int ImagenMarcaOrigen = 4;
  static constexpr int ImagenEncuadre = 5;

  // Docks into the main window when there is one.
  explicit TBarraDiagramas(QWidget* Padre = nullptr);
  ~TBarraDiagramas() override;

  // The down state of the four check buttons from the diagram.
  void ActualizarBotones();

  // Handlers: each toggles its flag of the diagram, redraws and synchronises
  // the buttons; the framing button frames, redraws and refreshes the zoom text.
  void BotonGridXClick();
  void BotonGridYClick();
  void BotonMarcaCurvasClick();
  void BotonMarcaOrigenClick();
  void BotonEncuadreClick();

  QToolBar* BarraBotonesDiagramas = nullptr;
  QToolButton* BotonVisibilidadDiagramas = nullptr;
  QToolButton* BotonGridX = nullptr;
  QToolButton* BotonGridY = nullptr;
  QToolButton* BotonMarcaCurvas = nullptr;
  QToolButton* BotonMarcaOrigen = nullptr;
  QToolButton* BotonEncuadre = nullptr;

private:
  // The flag inverted, the board redrawn, the buttons synchronised.
  void Alternar(bool& Bandera);
};

// The toolbar's images (40 x 40, drawn for this program) put in their slots
// of Lista, which grows to hold them; slots already holding an image keep it.
void CargarImagenesDiagramas(TListaImagenes& Lista);
// One of the toolbar's images by its index; a null pixmap for any other index.
QPixmap DibujarImagenDiagramas(int Indice);

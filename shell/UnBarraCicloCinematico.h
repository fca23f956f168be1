#pragma once
// The cycle toolbar: a borderless form docked in the main window's left
// panel (PanelBotoneras), hidden at creation and shown or hidden through the
// forms registry with the view. Its flat vertical toolbar holds the check
// buttons of the result selection and cycle results windows, bound to the
// main window's actions, and the button that opens the cycle definition.
// Created once by the forms registry, which owns it.
#include <QWidget>

class QPixmap;
class QToolBar;
class QToolButton;
struct TListaImagenes;

class TBarraCicloCinematico final : public QWidget {
  Q_OBJECT

public:
  static constexpr int AnchoBoton = 46;  // pixels
  static constexpr int AltoBoton = 47;
  // Indices of its images in ImagenesCicloDiagramas.
  static constexpr int ImagenSelectorResultadosCiclo = 8;
  static constexpr int ImagenResultadosCiclo = 9;
  static constexpr int ImagenEntidadMotora = 10;

  // Docks into the main window when there is one and installs the main
  // window's toolbar seam of ActualizarResultadosCiclo (BotonesBarraCiclo).
  explicit TBarraCicloCinematico(QWidget* Padre = nullptr);
  ~TBarraCicloCinematico() override;

  // Opens the cycle definition: TVentanaPrincipal::EditarCicloMotor.
  void BotonEntidadMotoraClick();

  QToolBar* BarraBotonesCicloCinematico = nullptr;
  QToolButton* BotonVisibilidadSelectorResultadosCiclo = nullptr;
  QToolButton* BotonVisibilidadResultadosCiclo = nullptr;
  QToolButton* BotonEntidadMotora = nullptr;
};

// The program's cycle toolbar, set while it exists.
extern TBarraCicloCinematico* BarraCicloCinematico;

// The toolbar's images (40 x 40, drawn for this program) put in their slots
// of Lista, which grows to hold them; slots already holding an image keep it.
void CargarImagenesCicloCinematico(TListaImagenes& Lista);
// One of the toolbar's images by its index; a null pixmap for any other index.
QPixmap DibujarImagenCicloCinematico(int Indice);

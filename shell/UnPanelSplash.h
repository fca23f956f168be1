#pragma once
// The start window, shown while the program starts, and later the about box
// of "&Acerca de...": a captionless dialog on top, centred on the screen,
// with the product picture, the running version, two web links and the
// support e-mail link. After the start-up it is the about box: a click on it,
// Enter, Escape or the window manager's close request closes it.
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <string>

// A label that reports a click (a press and release on it).
class TEtiquetaEnlace final : public QLabel {
  Q_OBJECT

public:
  explicit TEtiquetaEnlace(const QString& Texto, QWidget* Padre = nullptr);

signals:
  void Pulsada();

protected:
  void mouseReleaseEvent(QMouseEvent* Evento) override;
};

// The background picture, drawn at its top-left without smoothing.
class TImagenFondo final : public QWidget {
  Q_OBJECT

public:
  explicit TImagenFondo(QWidget* Padre = nullptr);
  const QImage& Imagen() const { return imagen; }

protected:
  void paintEvent(QPaintEvent* Evento) override;

private:
  QImage imagen;
};

class TPanelSplash final : public QDialog {
  Q_OBJECT

public:
  // FormCreate: reads the two version texts and shows the file version.
  explicit TPanelSplash(QWidget* Padre = nullptr);

  TImagenFondo* ImagenFondo;
  QLabel* LabelTextoVersion;  // "Versión:"
  QLabel* LabelVersion;       // the file version, red
  TEtiquetaEnlace* LabelURLKinetra;     // the product's web site
  TEtiquetaEnlace* LabelURLKinetraQor;  // the maker's web site
  TEtiquetaEnlace* LabelCorreoKinetra;  // the support address

  // Items "FileVersion" and "ProductVersion" of the executable.
  std::string VersionFichero;
  std::string VersionProducto;

  // Shows the window and returns once it is painted on the screen, picture,
  // version and links, so that it is not an empty area while the start-up
  // goes on without an event loop. A platform that does not expose it within
  // PlazoPintadoMs does not hold the start-up longer. No user input is handled.
  static constexpr int PlazoPintadoMs = 1000;
  void MostrarPintada();

  // True until the start-up ends; while set the window closes freely.
  bool ModoArranque() const { return modoArranque; }
  void SalirModoArranque() { modoArranque = false; }

  // Closes the window with an affirmative result.
  void PanelClick();
  // The support e-mail, prepared for the mail program.
  void LabelCorreoKinetraClick();
  // The clicked link's address opened in the browser.
  void LabelURLKinetraClick(TEtiquetaEnlace* Etiqueta);

protected:
  // FormCloseQuery: during the start-up the window just goes; afterwards a
  // close request rejects it, as Escape does.
  void closeEvent(QCloseEvent* Evento) override;
  // After the start-up Enter closes the window as a click does.
  void keyPressEvent(QKeyEvent* Evento) override;
  // FormShow: centred and repainted.
  void showEvent(QShowEvent* Evento) override;
  void mouseReleaseEvent(QMouseEvent* Evento) override;

private:
  bool modoArranque = true;
};

// The start window, created by the start-up and freed with the main window.
extern TPanelSplash* PanelSplash;

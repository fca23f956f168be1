#pragma once
// The web version check's window: the running version, the published one and
// its date, a link to the maker's page. Its creation, at start-up, fetches the
// version file in the background; a timer then offers the window once when
// the published version is newer and the user wants to be told. With no
// version-file address set at build time nothing is fetched and the window
// is only shown on request ("Versión disponible..").
#include <QDialog>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QGroupBox;
class QLabel;
class QTimer;
class TEtiquetaEnlace;
class THebraDescarga;

class TPanelVersionWeb final : public QDialog {
  Q_OBJECT

public:
  // FormCreate: the running version shown, the published labels empty, the
  // timer stopped, and the download started when there is an address.
  explicit TPanelVersionWeb(QWidget* Padre = nullptr);
  // FormDestroy: cancels a running download and waits for its thread.
  ~TPanelVersionWeb() override;

  QLabel* Imagen;
  QGroupBox* GrupoVersionActual;  // "Version Actual"
  QLabel* TextoNumVersionActual;
  QGroupBox* GrupoVersionDisponible;  // "Version Disponible"
  QLabel* TextoNumVersionDisponible;
  QLabel* TextoFechaVersionDisponible;  // "[" + date + "]"
  TEtiquetaEnlace* TextoURL;            // the maker's page
  QTimer* TemporizadorMonitorRed;       // 1000 ms

  // Offers the window once the version data has arrived, when the preference
  // asks for it and the running version is older. While a computation runs or
  // another modal window is up it waits for the next tick.
  void TemporizadorMonitorRed2Timer();
  // Closes the window (a click anywhere on it does the same).
  void BotonSalirClick();
  // Opens the maker's page in the browser.
  void TextoURLClick();

  // The version file has been read and not yet offered.
  bool VersionRecibida() const { return versionRecibida; }
  // The downloader; nullptr when there is no address.
  const THebraDescarga* Descarga() const { return descarga.get(); }

protected:
  void showEvent(QShowEvent* Evento) override;
  void mouseReleaseEvent(QMouseEvent* Evento) override;

private:
  // The end of the download, on the GUI thread.
  void DescargaTerminada(std::int64_t Bytes);

  std::unique_ptr<THebraDescarga> descarga;
  bool versionRecibida = false;
};

// The version file's address: the build's setting (DireccionFicheroVersionWeb),
// or the one a test put in its place.
std::string DireccionVersionWeb();
// For tests only: the address of the panels created from now on (a server on
// 127.0.0.1); nullopt gives the build's setting back.
void SustituirDireccionVersionWeb(std::optional<std::string> Direccion);

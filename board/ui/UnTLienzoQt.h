#pragma once
// The QPainter canvas: draws the program's pictures on any QPaintDevice (the
// board's back buffer, a printer, an image) or through a painter that is
// already open (a grid cell). Shapes are drawn without antialiasing, so that
// pixels land where the canvas rules say.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "UnLienzo.h"

class QPaintDevice;

// Text measurement with QFontMetricsF for one device: its dots per inch turn
// point sizes into pixels (the printer's own on a QPrinter).
class TMedidorQt final : public TMedidorTexto {
public:
  explicit TMedidorQt(const QPaintDevice& Dispositivo);

  // Width rounded up to whole pixels; height the font's ascent + descent.
  TTamano MedirTexto(const TFuente& Fuente, const std::string& Texto) override;

  // The real font for a logical one on this device. "MS Sans Serif",
  // "Tahoma" and "Symbol" are DejaVu Sans; a size in pixels is the cell
  // height (the pixel size whose ascent + descent comes nearest to it).
  QFont FuenteQt(const TFuente& Fuente);
  // Ascent of that font, in pixels: the baseline below a text's top edge.
  qreal Ascenso(const TFuente& Fuente);

  int PuntosPorPulgada() const { return puntosPorPulgada; }

private:
  struct TFuenteResuelta {
    QFont Fuente;
    qreal Ascenso = 0;
    qreal Alto = 0;
  };
  const TFuenteResuelta& Resolver(const TFuente& Fuente);

  const QPaintDevice& dispositivo;
  int puntosPorPulgada;
  using TClave = std::tuple<std::string, int, int, bool, bool, bool, bool>;
  std::map<TClave, TFuenteResuelta> fuentes;
};

// A one-pixel image of the device's logical resolution: a canvas opened on it
// measures texts as they come out on the device, without painting there.
QImage SuperficieDeMedida(const QPaintDevice& Dispositivo);

// The face that stands for a logical one ("DejaVu Sans" for the program's three).
QString CaraQt(const std::string& Nombre);
// 0xBBGGRR to a Qt colour.
QColor ColorQt(TColor Color);

class TLienzoQt final : public TLienzo {
public:
  // Opens its own painter on Dispositivo for the canvas's life.
  explicit TLienzoQt(QPaintDevice& Dispositivo);
  // Draws through an open painter (not owned) on a surface of Superficie
  // pixels; the painter's state is saved and restored around the canvas's life.
  TLienzoQt(QPainter& Pintor, TTamano Superficie);
  ~TLienzoQt() override;

  void MoverA(TPuntoEntero P) override;
  void LineaA(TPuntoEntero P) override;
  void Polilinea(std::span<const TPuntoEntero> Puntos) override;
  void Poligono(std::span<const TPuntoEntero> Puntos) override;
  void Rectangulo(const TRectangulo& R) override;
  void Elipse(const TRectangulo& R) override;
  void LlenarRectangulo(const TRectangulo& R) override;
  void Arco(TPuntoEntero Centro, int Radio, Real AnguloInicial, Real AnguloFinal) override;
  void PoliBezier(std::span<const TPuntoEntero> Puntos) override;
  bool ComenzarCamino() override;
  bool AnadirBezierCamino(std::span<const TPuntoEntero> Puntos) override;
  bool TerminarCamino() override;
  bool TrazarYRellenarCamino() override;
  void EstablecerRecorte(const TRectangulo& R) override;
  void QuitarRecorte() override;
  // Every drawing from now on stays within R (a printed page's board
  // picture): clips are cut to it, and removing one comes back to it.
  void LimitarRecorte(const TRectangulo& R);
  TTamano TamanoSuperficie() const override { return superficie; }
  TMedidorQt& Medidor() override { return medidor; }

  QPainter& Pintor() { return *pintor; }

protected:
  void EscribirTextoUnicode(TPuntoEntero P, const std::string& Texto) override;

private:
  void Preparar(bool ConPluma, bool ConBrocha);
  QBrush BrochaQt() const;

  std::unique_ptr<QPainter> propio;  // set when the canvas opened the painter
  QPainter* pintor;
  TTamano superficie;
  TMedidorQt medidor;
  TPuntoEntero posicion;
  std::optional<QRect> limite;
  enum class TEstadoCamino { ecNinguno, ecAbierto, ecCerrado };
  TEstadoCamino camino = TEstadoCamino::ecNinguno;
  QPainterPath trazado;
};

#pragma once
// The ARGB drawing surface over a QImage (Format_ARGB32_Premultiplied), for
// the curve-comparison picture: a painter is open on the image for the
// surface's life. Lines and polygons are antialiased only when asked.
#include <QFont>
#include <QImage>
#include <QPainter>

#include "UnLienzoARGB.h"

class TLienzoARGBQt final : public TLienzoARGB {
public:
  explicit TLienzoARGBQt(QImage& Imagen);
  ~TLienzoARGBQt() override;
  TLienzoARGBQt(const TLienzoARGBQt&) = delete;
  TLienzoARGBQt& operator=(const TLienzoARGBQt&) = delete;

  int Ancho() const override { return imagen.width(); }
  int Alto() const override { return imagen.height(); }
  void Limpiar(TColorARGB Color) override;
  // "Tahoma" is drawn in DejaVu Sans, as on the board.
  void FijarFuente(const std::string& Familia, int AlturaPixeles) override;
  TExtensionTexto ExtensionTexto(const std::string& Texto) override;
  void EscribirTexto(int X, int Y, const std::string& Texto, TColorARGB Color) override;
  void Linea(TPuntoFijo A, TPuntoFijo B, TColorARGB Color, bool Punteada) override;
  void LineaFlotante(TPuntoFlotante A, TPuntoFlotante B, TColorARGB Color, bool Punteada) override;
  void Polilinea(std::span<const TPuntoFijo> Puntos, TColorARGB Color, bool Cerrada,
                 bool Antialias) override;
  void PolilineaFlotante(std::span<const TPuntoFlotante> Puntos, TColorARGB Color, bool Cerrada,
                         bool Antialias) override;
  void RellenarPoligono(std::span<const TPuntoFijo> Puntos, TColorARGB Color,
                        bool Antialias) override;

  const QFont& Fuente() const { return fuente; }

private:
  template <typename P>
  void Cargar(std::span<const P> Puntos);
  void Lapiz(TColorARGB Color, bool Punteada, bool Antialias);
  void Trazar(const QPointF* Puntos, int N, bool Cerrada);

  QImage& imagen;
  QPainter pintor;
  QFont fuente;
  QVector<QPointF> puntos;  // kept between calls, so that drawing seldom allocates
};

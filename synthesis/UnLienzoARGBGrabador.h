#pragma once
// The recording ARGB surface of the tests: it draws nothing and logs every
// call with its points in pixels, colour and flags. Texts measure a fixed
// width per character (UTF-8 code point) and the font's pixel height.
#include <string>
#include <vector>

#include "UnLienzoARGB.h"

enum class TOperacionARGB {
  oaLimpiar,
  oaTexto,
  oaLinea,
  oaPolilinea,
  oaRelleno,
};

struct TPuntoGrabado {
  double X = 0;
  double Y = 0;
};

struct TLlamadaARGB {
  TOperacionARGB Operacion{};
  std::vector<TPuntoGrabado> Puntos;  // pixels; the top-left corner of a text
  TColorARGB Color = 0;
  bool Flotante = false;  // given in float coordinates
  bool Punteada = false;
  bool Cerrada = false;
  bool Antialias = false;
  std::string Texto;
  std::string Familia;
  int AlturaFuente = 0;
};

class TLienzoARGBGrabador final : public TLienzoARGB {
 public:
  TLienzoARGBGrabador(int AnchoSuperficie = 800, int AltoSuperficie = 600)
      : ancho(AnchoSuperficie), alto(AltoSuperficie) {}

  int Ancho() const override { return ancho; }
  int Alto() const override { return alto; }
  void Limpiar(TColorARGB Color) override;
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

  void FijarTamano(int AnchoSuperficie, int AltoSuperficie) {
    ancho = AnchoSuperficie;
    alto = AltoSuperficie;
  }

  int AnchoCaracter = 5;

  const std::vector<TLlamadaARGB>& Llamadas() const { return llamadas; }
  std::vector<TLlamadaARGB> LlamadasDe(TOperacionARGB Operacion) const;
  // The logged calls in one colour, in order.
  std::vector<TLlamadaARGB> LlamadasEnColor(TColorARGB Color) const;
  void Olvidar() { llamadas.clear(); }

 private:
  TLlamadaARGB& Anotar(TOperacionARGB Operacion, TColorARGB Color);

  int ancho;
  int alto;
  std::string familia;
  int alturaFuente = 0;
  std::vector<TLlamadaARGB> llamadas;
};

/*
 * Implements the recording surface. Each drawing call appends one TLlamadaARGB to the log through
 * Anotar, which stamps the operation, the colour and the font last given to FijarFuente.
 * Fixed-point coordinates are divided into pixels as they arrive and float ones are widened as
 * they stand, so every logged point is in pixels. FijarFuente and ExtensionTexto log nothing: the
 * font only shows on the calls that follow it. LlamadasDe and LlamadasEnColor filter the log and
 * keep call order.
 */
#include "UnLienzoARGBGrabador.h"

namespace {

// A 16.16 value over 65536; for example, X = 98304 logs 1.5 pixels.
TPuntoGrabado Grabado(TPuntoFijo P) { return TPuntoGrabado{APixeles(P.X), APixeles(P.Y)}; }
TPuntoGrabado Grabado(TPuntoFlotante P) { return TPuntoGrabado{P.X, P.Y}; }

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx). For example, "año" is 4
// bytes, one of them a continuation, so it counts 3.
int PuntosCodigo(const std::string& Texto) {
  int N = 0;
  for (unsigned char C : Texto)
    if ((C & 0xC0) != 0x80) ++N;
  return N;
}

}  // namespace

// The reference points into the vector and holds only until the next append, so each caller fills
// it before logging anything else.
TLlamadaARGB& TLienzoARGBGrabador::Anotar(TOperacionARGB Operacion, TColorARGB Color) {
  TLlamadaARGB& L = llamadas.emplace_back();
  L.Operacion = Operacion;
  L.Color = Color;
  L.Familia = familia;
  L.AlturaFuente = alturaFuente;
  return L;
}

void TLienzoARGBGrabador::Limpiar(TColorARGB Color) { Anotar(TOperacionARGB::oaLimpiar, Color); }

void TLienzoARGBGrabador::FijarFuente(const std::string& Familia, int AlturaPixeles) {
  familia = Familia;
  alturaFuente = AlturaPixeles;
}

TExtensionTexto TLienzoARGBGrabador::ExtensionTexto(const std::string& Texto) {
  // Width is AnchoCaracter per code point; height is the last FijarFuente height, 0 before any.
  // For example, "año" at width 5 measures 15.
  return TExtensionTexto{AnchoCaracter * PuntosCodigo(Texto), alturaFuente};
}

void TLienzoARGBGrabador::EscribirTexto(int X, int Y, const std::string& Texto, TColorARGB Color) {
  TLlamadaARGB& L = Anotar(TOperacionARGB::oaTexto, Color);
  // The text's top-left corner is logged as the call's only point.
  L.Puntos.push_back(TPuntoGrabado{double(X), double(Y)});
  L.Texto = Texto;
}

void TLienzoARGBGrabador::Linea(TPuntoFijo A, TPuntoFijo B, TColorARGB Color, bool Punteada) {
  TLlamadaARGB& L = Anotar(TOperacionARGB::oaLinea, Color);
  L.Puntos = {Grabado(A), Grabado(B)};
  L.Punteada = Punteada;
}

void TLienzoARGBGrabador::LineaFlotante(TPuntoFlotante A, TPuntoFlotante B, TColorARGB Color,
                                        bool Punteada) {
  TLlamadaARGB& L = Anotar(TOperacionARGB::oaLinea, Color);
  L.Puntos = {Grabado(A), Grabado(B)};
  L.Punteada = Punteada;
  // Both line overloads log oaLinea; only this flag tells the float one apart.
  L.Flotante = true;
}

void TLienzoARGBGrabador::Polilinea(std::span<const TPuntoFijo> Puntos, TColorARGB Color,
                                    bool Cerrada, bool Antialias) {
  TLlamadaARGB& L = Anotar(TOperacionARGB::oaPolilinea, Color);
  for (TPuntoFijo P : Puntos) L.Puntos.push_back(Grabado(P));
  L.Cerrada = Cerrada;
  L.Antialias = Antialias;
}

void TLienzoARGBGrabador::PolilineaFlotante(std::span<const TPuntoFlotante> Puntos,
                                            TColorARGB Color, bool Cerrada, bool Antialias) {
  TLlamadaARGB& L = Anotar(TOperacionARGB::oaPolilinea, Color);
  for (TPuntoFlotante P : Puntos) L.Puntos.push_back(Grabado(P));
  L.Cerrada = Cerrada;
  L.Antialias = Antialias;
  // As with the lines, only this flag tells the float overload apart under oaPolilinea.
  L.Flotante = true;
}

void TLienzoARGBGrabador::RellenarPoligono(std::span<const TPuntoFijo> Puntos, TColorARGB Color,
                                           bool Antialias) {
  TLlamadaARGB& L = Anotar(TOperacionARGB::oaRelleno, Color);
  for (TPuntoFijo P : Puntos) L.Puntos.push_back(Grabado(P));
  L.Antialias = Antialias;
}

std::vector<TLlamadaARGB> TLienzoARGBGrabador::LlamadasDe(TOperacionARGB Operacion) const {
  std::vector<TLlamadaARGB> R;
  for (const TLlamadaARGB& L : llamadas)
    if (L.Operacion == Operacion) R.push_back(L);
  return R;
}

std::vector<TLlamadaARGB> TLienzoARGBGrabador::LlamadasEnColor(TColorARGB Color) const {
  std::vector<TLlamadaARGB> R;
  for (const TLlamadaARGB& L : llamadas)
    if (L.Color == Color) R.push_back(L);
  return R;
}

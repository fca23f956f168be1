#pragma once
// The recording canvas of the tests: it draws nothing and logs every figure
// call with its integer points and the drawing state in force, over a
// scriptable measurer.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "UnLienzo.h"

// Measurer with fixed extents: a text given its own extent gets it; any other
// text gets AnchoCaracter per character (UTF-8 code point) and AltoCaracter.
// A function, when set, answers before both.
class TMedidorGuionizado final : public TMedidorTexto {
 public:
  int AnchoCaracter = 6;
  int AltoCaracter = 13;
  std::function<std::optional<TTamano>(const TFuente&, const std::string&)> Funcion;

  // Extent of one exact (mapped) text.
  void FijarExtension(const std::string& Texto, TTamano Extension) {
    extensiones[Texto] = Extension;
  }
  void FijarExtension(const std::string& Texto, int Ancho, int Alto) {
    FijarExtension(Texto, TTamano{Ancho, Alto});
  }
  void Olvidar() { extensiones.clear(); }

  TTamano MedirTexto(const TFuente& Fuente, const std::string& Texto) override;

 private:
  std::map<std::string, TTamano> extensiones;
};

enum class TOperacionLienzo {
  olMoverA,
  olLineaA,
  olPolilinea,
  olPoligono,
  olRectangulo,
  olElipse,
  olLlenarRectangulo,
  olArco,
  olPoliBezier,
  olComenzarCamino,
  olAnadirBezierCamino,
  olTerminarCamino,
  olTrazarYRellenarCamino,
  olEscribirTexto,
  olEstablecerRecorte,
  olQuitarRecorte,
};

const char* NombreOperacionLienzo(TOperacionLienzo Operacion);

// One logged call. Puntos holds the points of the figure (one for MoverA,
// LineaA and text, the centre for an arc); Rect the box of rectangles,
// ellipses and clipping; Texto the mapped text.
struct TLlamadaLienzo {
  TOperacionLienzo Operacion{};
  std::vector<TPuntoEntero> Puntos;
  TRectangulo Rect;
  int Radio = 0;
  Real AnguloInicial = 0;
  Real AnguloFinal = 0;
  std::string Texto;
  bool Resultado = true;  // what a path call answered

  TPluma Pluma;
  TBrocha Brocha;
  TFuente Fuente;
  TFondoTexto FondoTexto{};
  TModoRelleno ModoRelleno{};
};

class TLienzoGrabador final : public TLienzo {
 public:
  explicit TLienzoGrabador(TTamano Superficie = TTamano{800, 600}) : superficie(Superficie) {}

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
  TTamano TamanoSuperficie() const override { return superficie; }
  TMedidorTexto& Medidor() override { return MedidorGuion; }

  void FijarTamanoSuperficie(TTamano Superficie) { superficie = Superficie; }

  // Makes the next call of that path operation fail (answer false), once.
  void FallarProximo(TOperacionLienzo Operacion) { fallos.push_back(Operacion); }

  const std::vector<TLlamadaLienzo>& Llamadas() const { return llamadas; }
  // The logged calls of one kind, in order.
  std::vector<TLlamadaLienzo> LlamadasDe(TOperacionLienzo Operacion) const;
  void Limpiar() { llamadas.clear(); }
  // Current position of MoverA / LineaA.
  TPuntoEntero Posicion() const { return posicion; }
  // Clip box in force, if any.
  const std::optional<TRectangulo>& Recorte() const { return recorte; }

  TMedidorGuionizado MedidorGuion;

 protected:
  void EscribirTextoUnicode(TPuntoEntero P, const std::string& Texto) override;

 private:
  TLlamadaLienzo& Anotar(TOperacionLienzo Operacion);
  bool Falla(TOperacionLienzo Operacion);

  enum class TEstadoCamino { ecNinguno, ecAbierto, ecCerrado };

  TTamano superficie;
  TPuntoEntero posicion;
  std::optional<TRectangulo> recorte;
  TEstadoCamino camino = TEstadoCamino::ecNinguno;
  std::vector<TOperacionLienzo> fallos;
  std::vector<TLlamadaLienzo> llamadas;
};

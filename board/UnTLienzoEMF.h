#pragma once
// The enhanced-metafile canvas: records what is drawn on it as a real .emf
// file of our own writer (UnEscritorEMF). Pens, brushes and fonts become
// objects of the metafile's handle table, created on first use and kept in
// small caches, so the table stays small however much is drawn.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "UnLienzo.h"

class TEscritorEMF;

class TLienzoEMF final : public TLienzo {
public:
  // A recording of a picture of Tamano pixels. The header's description is
  // Creador and Descripcion, each followed by a NUL, and a final NUL.
  // Medidor measures the text (not owned; it must outlive the canvas) and
  // PuntosPorPulgada is its device's resolution, at which font sizes in points
  // become pixels.
  TLienzoEMF(TTamano Tamano, const std::string& Creador, const std::string& Descripcion,
             TMedidorTexto& Medidor, double PuntosPorPulgada = 96);
  ~TLienzoEMF() override;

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
  TTamano TamanoSuperficie() const override { return tamano; }
  TMedidorTexto& Medidor() override { return medidor; }

  // Ends the recording (the objects are released, then EOF) and returns the
  // file's bytes. Later calls return the same bytes; drawing after it is
  // ignored.
  const std::vector<std::uint8_t>& Cerrar();
  bool Cerrado() const { return !escritor; }

protected:
  void EscribirTextoUnicode(TPuntoEntero P, const std::string& Texto) override;

private:
  // One cached object of the handle table.
  template <class TClave>
  struct TObjeto {
    TClave Clave;
    std::uint32_t Manejador = 0;
    std::uint64_t Uso = 0;  // last use, for eviction
  };

  void PrepararPluma();
  void PrepararBrocha();
  void PrepararFuente();
  void PrepararFondo(bool TextoOpaco);
  void PrepararModoRelleno();
  // Selects the pen and brush in force and the transparent background.
  void PrepararFigura(bool ConBrocha);
  std::uint32_t ManejadorLibre();
  template <class TClave>
  std::uint32_t Seleccionar(std::vector<TObjeto<TClave>>& Cache, std::size_t Limite,
                            const TClave& Clave, std::uint32_t& Seleccionado,
                            void (TLienzoEMF::*Crear)(std::uint32_t, const TClave&));
  void CrearPluma(std::uint32_t Manejador, const TPluma& Pluma);
  void CrearBrocha(std::uint32_t Manejador, const TBrocha& Brocha);
  void CrearFuente(std::uint32_t Manejador, const TFuente& Fuente);
  // A path left open by a failed call is dropped before anything else is
  // drawn: a reader would otherwise take every later figure into it.
  void AbandonarCamino();
  void DibujarPuntos(std::uint32_t Tipo32, std::uint32_t Tipo16, std::span<const TPuntoEntero> Puntos);
  // Widens the header's bounds by a box of pixels (inclusive), grown by the
  // pen's half width when Pluma is set, and kept inside the picture.
  void Ampliar(long long Izquierda, long long Arriba, long long Derecha, long long Abajo, bool ConPluma);

  TTamano tamano;
  TMedidorTexto& medidor;
  double puntosPorPulgada;
  std::unique_ptr<TEscritorEMF> escritor;
  std::vector<std::uint8_t> bytes;

  std::vector<TObjeto<TPluma>> plumas;
  std::vector<TObjeto<TBrocha>> brochas;
  std::vector<TObjeto<TFuente>> fuentes;
  std::vector<std::uint32_t> libres;  // handle slots freed by eviction
  std::uint32_t siguienteManejador = 1;
  std::uint64_t usos = 0;

  // What the metafile has in force; 0 means "not yet written".
  std::uint32_t plumaSeleccionada = 0;
  std::uint32_t brochaSeleccionada = 0;
  std::uint32_t fuenteSeleccionada = 0;
  std::uint32_t modoFondo = 0;
  bool hayColorFondo = false;
  TColor colorFondo = 0;
  bool hayColorTexto = false;
  TColor colorTexto = 0;
  std::uint32_t modoRelleno = 0;

  TPuntoEntero posicion;
  enum class TEstadoCamino { ecNinguno, ecAbierto, ecCerrado };
  TEstadoCamino camino = TEstadoCamino::ecNinguno;
  bool hayPuntosCamino = false;
  TRectangulo cajaCamino;  // inclusive box of the path's points
};

/*
 * Converts between the text boxes of the board scales panel and a view's board parameters.
 * TextoCajaEscalas reads a focus coordinate, the zoom or a vector scale, and shows the zoom and
 * scales as percentages. AplicarCajaEscalas parses the edited text and writes it back, refusing
 * text that does not parse and factors that are not positive. The order of the box enum maps the
 * scale boxes onto the scale magnitudes by offset.
 */
#include "UnEscalasPizarra.h"

#include <cmath>

#include "UnAuxiliar.h"

namespace {

// Zoom and scales are shown as percentages.
constexpr Real Porcentaje = 100;

// This relies on the scale boxes coming last in TCajaEscalas, from cajaEscalaPosicion on.
bool EsEscala(TCajaEscalas Caja) {
  return Caja >= TCajaEscalas::cajaEscalaPosicion;
}

// Only meaningful for scale boxes: for example, cajaEscalaVelocidad (4) gives magnitude 1.
TMagnitudEscala Magnitud(TCajaEscalas Caja) {
  return static_cast<TMagnitudEscala>(static_cast<int>(Caja) -
                                       static_cast<int>(TCajaEscalas::cajaEscalaPosicion));
}

}  // namespace

TVistaPizarra VistaDeSolapa(std::string_view Titulo) {
  const int Vista = BuscarVista(Titulo);
  // A caption that names no view gets a negative index, which falls back to view 0.
  return static_cast<TVistaPizarra>(Vista < 0 ? 0 : Vista);
}

std::string TextoCajaEscalas(const TParametrosPizarra& Parametros, TVistaPizarra Vista,
                             TCajaEscalas Caja) {
  Real Valor = 0;
  switch (Caja) {
    case TCajaEscalas::cajaFocoX: Valor = Parametros.ObtenerFoco(Vista).X; break;
    case TCajaEscalas::cajaFocoY: Valor = Parametros.ObtenerFoco(Vista).Y; break;
    // A stored zoom of 1.5 is shown as 150.
    case TCajaEscalas::cajaZoom: Valor = Parametros.ObtenerZoom(Vista) * Porcentaje; break;
    default: Valor = Parametros.ObtenerEscala(Vista, Magnitud(Caja)) * Porcentaje; break;
  }
  return RealATexto(MaxInt, Valor);
}

TResultadoCajaEscalas AplicarCajaEscalas(TParametrosPizarra& Parametros, TVistaPizarra Vista,
                                         TCajaEscalas Caja, std::string_view Texto) {
  Real Valor = 0;
  if (!LeerValorEditado(std::string(Texto), false, Valor)) return TResultadoCajaEscalas::rcNoNumero;
  if (Caja == TCajaEscalas::cajaFocoX || Caja == TCajaEscalas::cajaFocoY) {
    TVector Foco = Parametros.ObtenerFoco(Vista);
    (Caja == TCajaEscalas::cajaFocoX ? Foco.X : Foco.Y) = Valor;
    Parametros.EstablecerFoco(Vista, Foco);
    return TResultadoCajaEscalas::rcAplicado;
  }
  // A zoom or scale divides the pixel offsets back into world units.
  const Real Factor = Valor / Porcentaje;
  // Text of 150 sets a factor of 1.5. Zero, negative, infinite or NaN factors are refused before
  // anything changes.
  if (!(std::isfinite(Factor) && Factor > 0)) return TResultadoCajaEscalas::rcNoPositivo;
  if (EsEscala(Caja))
    Parametros.EstablecerEscala(Vista, Magnitud(Caja), Factor);
  else
    Parametros.EstablecerZoom(Vista, Factor);
  return TResultadoCajaEscalas::rcAplicado;
}

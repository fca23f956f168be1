#pragma once
// What the board scales panel shows and applies, over the board parameters:
// a view's focus in world units, its zoom and its four vector scales as
// percentages (the stored factor times 100).
#include <cstdint>
#include <string>
#include <string_view>

#include "UnParametrosPizarra.h"

// The panel's boxes. The scale boxes follow TMagnitudEscala.
enum class TCajaEscalas : std::uint8_t {
  cajaFocoX = 0,
  cajaFocoY = 1,
  cajaZoom = 2,
  cajaEscalaPosicion = 3,
  cajaEscalaVelocidad = 4,
  cajaEscalaAceleracion = 5,
  cajaEscalaFuerza = 6,
};
inline constexpr int NumeroCajasEscalas = 7;

// The view of a tab caption; view 0 (Editor) for a caption that names none,
// as the main window's view tabs read theirs.
TVistaPizarra VistaDeSolapa(std::string_view Titulo);

// The box's text for a view, in shortest decimal form (RealATexto with MaxInt
// decimals): a focus coordinate (ObtenerFoco), the zoom (ObtenerZoom) or a
// scale (ObtenerEscala, which in Diagramas and Funcion reads the edited axis)
// times 100.
std::string TextoCajaEscalas(const TParametrosPizarra& Parametros, TVistaPizarra Vista,
                             TCajaEscalas Caja);

enum class TResultadoCajaEscalas : std::uint8_t {
  rcAplicado,    // the value was set
  rcNoNumero,    // a number the property editor refuses (LeerValorEditado): nothing changed
  rcNoPositivo,  // a zoom or scale not above 0: nothing changed
};

// Texto (a signed number as the property editor takes it) applied to the box's value of Vista:
// a focus coordinate replaces that coordinate of the focus; the zoom and the
// scales take Texto / 100 (EstablecerEscala addresses the edited axis in
// Diagramas and Funcion).
TResultadoCajaEscalas AplicarCajaEscalas(TParametrosPizarra& Parametros, TVistaPizarra Vista,
                                         TCajaEscalas Caja, std::string_view Texto);

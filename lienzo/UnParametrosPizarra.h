#pragma once
// The board views, the per-view framing (focus, zoom and the four vector
// scales) and the conversions between world coordinates (y up) and board
// pixels (y down) that every drawing routine uses.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "UnTVector.h"
#include "UnTipos.h"

class TFicheroDatos;

// The board views; the value is the index in TablaVistas. The main window may
// hand any byte here: values beyond the table behave as documented per operation.
enum class TVistaPizarra : std::uint8_t {
  vistaEditor = 0,
  vistaCiclo = 1,
  vistaDiagramas = 2,
  vistaPoligonos = 3,
  vistaSintesis = 4,
  vistaFuncion = 5,
};

struct TRegistroVista {
  std::string_view Nombre;  // tab caption
  bool Visible;             // offered as a tab
};

inline constexpr int NumeroVistas = 6;
inline constexpr std::array<TRegistroVista, NumeroVistas> TablaVistas = {{
    {"Editor", true},
    {"Ciclo", true},
    {"Diagramas", true},
    {"Polígonos", false},
    {"Síntesis", false},
    {"Función", false},
}};

// All six names in table order: the index of a caption is its view.
const std::vector<std::string>& NombresVistas();
// The names of the views offered as tabs, in table order.
const std::vector<std::string>& NombresVistasVisibles();
// Whether the view is offered as a tab: the table's flag, or the override.
bool VistaVisible(int Vista);
// Tests only: the offered views given here instead of the table's flags
// (the views not offered to the user reach their code this way); nullptr
// restores the table.
void SustituirVistasVisibles(const std::array<bool, NumeroVistas>* Visibles);
// The view whose caption is Titulo (exact match), or -1 when none is.
int BuscarVista(std::string_view Titulo);

// The magnitude of a scale; also the index of the scale within a slot.
enum class TMagnitudEscala : std::uint8_t {
  magnitudPosicion = 0,
  magnitudVelocidad = 1,
  magnitudAceleracion = 2,
  magnitudFuerza = 3,
};
inline constexpr int NumeroMagnitudes = 4;

// Parameter slots: 0 Editor, Ciclo and Sintesis; 1..4 the Poligonos sub-views
// (positions, velocities, accelerations, forces); 5 Diagramas (focus, zoom and
// X-axis scales); 6 Diagramas Y-axis scales; 7 Funcion.
inline constexpr int NumeroRanuras = 8;

// The one set of board parameters of the program (see ParametrosPizarra()).
// Plain fields, as the scales panel, the layers and the print code set them
// directly; the setters below refuse zooms and scales that are not finite or
// not above zero and keep the current value.
class TParametrosPizarra {
 public:
  // Encuadre True, then Inicializar.
  TParametrosPizarra();

  // Printer factor (page diagonal / board client diagonal, both in pixels);
  // it applies only while the board draws on the printer.
  Real FactorImpresion = 1;
  // Current Poligonos sub-view, a TMagnitudEscala value 0..3.
  std::uint8_t SolapaPoligonos = 0;
  // Per slot, the world point shown at board pixel (0, 0).
  std::array<TVector, NumeroRanuras> Focos{};
  // Per slot, zoom factor (1 = no zoom).
  std::array<Real, NumeroRanuras> Zooms{};
  // Per slot and magnitude, pixels per world unit at zoom 1.
  std::array<std::array<Real, NumeroMagnitudes>, NumeroRanuras> Escalas{};
  // Framing flag of the scales panel; Inicializar leaves it alone.
  bool Encuadre = true;
  // While set, the origin offset of the force polygon being drawn or dragged;
  // the vector belongs to the entity of that polygon.
  TVector* OrigenPoligonoFuerzas = nullptr;
  // Focus of the force-polygon sub-view.
  TVector FocoPoligonoFuerzas{};

  // Slot of a view: Editor, Ciclo, Sintesis 0; Poligonos 1 + SolapaPoligonos
  // (0 when that is beyond 3); Funcion 7; Diagramas and any other value 5.
  int RanuraVista(TVistaPizarra Vista) const;

  TVector ObtenerFoco(TVistaPizarra Vista) const;
  void EstablecerFoco(TVistaPizarra Vista, TVector Foco);

  // FactorImpresion while the installed board draws on the printer, else 1.
  Real ObtenerFactorImpresion() const;

  // The slot's zoom times the printer factor.
  Real ObtenerZoom(TVistaPizarra Vista) const;
  void EstablecerZoom(TVistaPizarra Vista, Real Zoom);

  // Diagramas and Funcion address slot 5 + the diagrams' edited axis; other
  // views their own slot. Pixels per unit at zoom 1, without the printer factor.
  Real ObtenerEscala(TVistaPizarra Vista, TMagnitudEscala Magnitud) const;
  void EstablecerEscala(TVistaPizarra Vista, TMagnitudEscala Magnitud, Real Valor);
  // Direct access to a cell; a slot or magnitude out of range raises std::out_of_range.
  Real ObtenerEscalaRanura(int Ranura, TMagnitudEscala Magnitud) const;
  void EstablecerEscalaRanura(int Ranura, TMagnitudEscala Magnitud, Real Valor);

  // Sets the view's focus so that world point P shows where Inicializar puts
  // the world origin in the Editor slot.
  void SituarPunto(TVistaPizarra Vista, TVector P);

  // Default framing of every slot for the current screen size.
  void Inicializar();

  // The "Visualización" keys of the data file's current section (the caller
  // selects it). Scales are stored as world units per reference board height.
  void Leer(TFicheroDatos& Fichero);
  void Escribir(TFicheroDatos& Fichero) const;

  // The visible view names, each followed by CR LF except the table's last.
  std::string ObtenerTextoVistas() const;

 private:
  int RanuraEscala(TVistaPizarra Vista) const;
};

// --- What the parameters and the mapping ask of the windows above -------------
// Each hook is installed by the window that owns the value (the main window,
// the relative-motion frame, the diagrams) and has a default while unset, so the
// core builds and tests without them. Tests set and clear them freely.

// The relative-motion frame at one position index: whether it is switched on,
// its origin O (world units) and its angle theta (radians, counter-clockwise).
struct TMarcoRelativo {
  bool Activo = false;
  TVector Origen{};
  Real Angulo = 0;
};

struct TTamanoPantalla {
  int Ancho = 0;  // pixels
  int Alto = 0;
};

struct TEnganchesPizarra {
  // The main window's current view; default Editor.
  std::function<TVistaPizarra()> VistaActual;
  // The main window's current position index; default 0.
  std::function<int()> PosicionActual;
  // The relative-motion frame at a position; default switched off.
  std::function<TMarcoRelativo(int Posicion)> MarcoRelativo;
  // The diagrams' axis whose scales are being edited: 0 X, 1 Y (any other
  // value counts as X); default 0.
  std::function<int()> EjeEscala;
  // Screen size in pixels; default 800 x 600, the smallest screen the program
  // runs on (there the default scales are those of the single-view file form).
  std::function<TTamanoPantalla()> TamanoPantalla;
  // Outer height of the main window and client height of the board, in
  // pixels; both default 0, so the reference height is the screen's.
  std::function<int()> AlturaVentanaPrincipal;
  std::function<int()> AlturaPizarra;
};

// The installed hooks; assign a member to install it, {} to clear them all.
TEnganchesPizarra& EnganchesPizarra();

// The hooks' values, or their defaults.
TVistaPizarra VistaActual();
int PosicionActual();
TMarcoRelativo MarcoRelativo(int Posicion);
int EjeEscala();
TTamanoPantalla TamanoPantalla();

// The program's board parameters, created (and initialised) on first use.
TParametrosPizarra& ParametrosPizarra();

// Points OrigenPoligonoFuerzas of the program's parameters at one force
// polygon's origin while that polygon is drawn, and puts back the previous
// value on every exit from the scope.
class TOrigenPoligonoTemporal {
 public:
  explicit TOrigenPoligonoTemporal(TVector* Origen)
      : anterior(ParametrosPizarra().OrigenPoligonoFuerzas) {
    ParametrosPizarra().OrigenPoligonoFuerzas = Origen;
  }
  ~TOrigenPoligonoTemporal() { ParametrosPizarra().OrigenPoligonoFuerzas = anterior; }
  TOrigenPoligonoTemporal(const TOrigenPoligonoTemporal&) = delete;
  TOrigenPoligonoTemporal& operator=(const TOrigenPoligonoTemporal&) = delete;

 private:
  TVector* anterior;
};

// Href: the board height with the main window as tall as the screen, in pixels.
Real AlturaReferencia();

// --- Mapping in the main window's current view --------------------------------
// The relative-motion frame applies in Editor and Ciclo only, at the current
// position index.

// V turned counter-clockwise by A radians.
TVector RotarVector(TVector V, Real A);

// Pixels per unit of each magnitude in the current view, zoom and printer
// factor included (always the view's own slot, also in Diagramas).
Real EscalaPosicion();
Real EscalaVelocidad();
Real EscalaAceleracion();
Real EscalaFuerza();

// Board pixel of a world point, as a real vector (truncate with VectorAPunto).
TVector MundoAPixel(TVector P);
// Pixel length of a world vector; the y axis still points up.
TVector VectorMundoAPixel(TVector V);
// World vector of a pixel offset (y flipped).
TVector VectorPixelAMundo(TPuntoEntero D);
// World point of a board pixel: the exact inverse of MundoAPixel.
TVector PixelAMundo(TPuntoEntero P);
// The same for a pixel given as a real vector (no truncation on the way back).
TVector PixelAMundo(TVector P);

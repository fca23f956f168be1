#pragma once
// The diagram of cycle results, without the window: one quantity on the X
// axis (a result designation, by default the driving link's position) against
// one result column and vector component of the points or links ticked in the
// configuration grids, each curve in its entity's colour. It frames the axes,
// works out the ticks, maps values to board pixels, draws on the installed
// board's canvas, follows the position line, and answers what a press on a
// grid cell does and what a cell shows. The configuration window and the
// diagrams toolbar only show and edit it.
//
// Board geometry: the origin pixel is (64, client height - 32). Axis 0 is X
// and axis 1 is Y; each has its board-parameter slot 5 + axis, whose scale for
// the axis column's magnitude is the axis's pixels per unit at zoom 1. The
// view's focus holds the values shown at the origin; its zoom scales both axes.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "UnDatosFuncion.h"
#include "UnDefinicionColores.h"
#include "UnExistenciaResultado.h"
#include "UnLienzo.h"
#include "UnParametrosPizarra.h"
#include "UnTVector.h"
#include "UnTipos.h"

class TEntidad;
class TEntidadMecanica;
struct TColumnaCiclo;

struct TEjeDiagrama {
  // The axis takes its entities from the links page (else the points page).
  bool DeEslabones = false;
  // 1-based entity index used when gathering values.
  int IndiceEntidad = 0;
  // The result column (TitulosColumnaPunto / TitulosColumnaEslabon).
  int Variable = 0;
  // TComponenteVector: 0 modulus, 1 angle, 2 X, 3 Y.
  std::uint8_t Componente = 0;
  // The value range found by framing.
  Real Minimo = 0;
  Real Maximo = 0;
  // Ticks that fit the board, the index of the first (a multiple of the step
  // at the focus) and the step in axis units.
  int NumMarcas = 0;
  int PrimeraMarca = 0;
  Real PasoMarcas = 0;
  bool Rejilla = false;
};

// --- The configuration grids --------------------------------------------------------
// Row 0 is the header; rows 1.. the entities of the page's list. Column 0
// holds the names; the value columns are the result columns of the page,
// as wide as TGeometriaSeleccion says (one image per component slot).

enum class TFondoCeldaDiagrama : std::uint8_t {
  Blanco,  // header and value cells, and every cell of an empty list
  Info,    // name cells: the info-background colour
  Plata,   // a value cell whose column does not apply to the row's entity
};

// Images of the component image list drawn in a cell.
enum TImagenComponente : std::uint8_t {
  icNinguna = 0,
  icMarcada = 2,   // a ticked component
  icEjeY = 3,      // the Y axis's column and component (highlighted)
};

// What a cell shows; the window paints exactly this.
struct TCeldaDiagrama {
  TFondoCeldaDiagrama Fondo = TFondoCeldaDiagrama::Blanco;
  // Header: "Nombre \ Eje Y" in the first cell, bold 8 points, right-aligned.
  // Name cell: the entity's full name, bold 8 points, right of the swatch.
  std::string Texto;
  bool AlineadoDerecha = false;
  // Name cell: the colour swatch (button-shadow frame) of ColorCurva, and the
  // small ellipse at the cell's right end, filled with the curve colour when
  // MarcarCurva (else with the background).
  bool Muestra = false;
  TColores ColorMuestra = colorBlack;
  bool Elipse = false;
  bool ElipseLlena = false;
  // Link columns 5 and 6: the entity on the other side of the joint, navy 6
  // points in the cell's last image.
  std::string Enlace;
  // Per component slot 0..3: nothing, the ticked image or the highlighted one.
  // In the header, the Y axis's column shows icEjeY above its component.
  std::array<TImagenComponente, 4> Imagenes{icNinguna, icNinguna, icNinguna, icNinguna};
};

// What a press on a grid cell does; the window acts on what concerns it.
struct TEfectoRejillaDiagrama {
  // A value cell's component 0..3: the Y axis takes the page, the column and
  // the component, and the diagram is framed (the window pauses the
  // animation around the press).
  bool EjeY = false;
  // The component is toggled in the row's entity for the column.
  bool Alternado = false;
  // The colour swatch: the colour picker opens for Entidad; the window stores
  // the answer in its ColorCurva.
  bool Muestra = false;
  // The ellipse: MarcarCurva of Entidad is toggled.
  bool Marca = false;
  TEntidadMecanica* Entidad = nullptr;  // the row's entity; nullptr for none
  bool DeEslabones = false;
  int Columna = -1;
  int Componente = -1;  // the image under the pointer, for EjeY
  // Anything changes: the window refreshes the result panels and redraws.
  bool Cambio() const { return EjeY || Alternado || Marca; }
};

// Calls out of the diagram; an empty hook skips its step.
struct TEnganchesDiagrama {
  // The main window's SetPosicionActual and its refresh funnel (solve and redraw).
  std::function<void(int Posicion)> SetPosicionActual;
  std::function<void()> Refrescar;
  // The instantaneous results' decimals; empty: their default.
  std::function<int()> ObtenerDecimales;
  // The zoom text of the views (after framing).
  std::function<void()> ActualizarTextoZoom;
  // After a row came or went on a page (true: the links page).
  std::function<void(bool DeEslabones)> AlCambiarFilas;
};

class TDiagrama {
public:
  // Screen pixels from the left edge to the Y axis and from the bottom edge to
  // the X axis; times the printer factor on the printer (DimensionEscalada),
  // so that a printed diagram keeps the screen's proportions.
  static constexpr int MargenIzquierdo = 64;
  static constexpr int MargenInferior = 32;
  // The press grabs the position line within this many pixels of it.
  static constexpr int DistanciaLineaPosicion = 4;
  static constexpr int EjeX = 0;
  static constexpr int EjeY = 1;
  static constexpr int NumeroEjes = 2;

  // Keeps DatosEjeX in the designation registry, so that it is cleared when
  // its entity leaves the mechanism, and installs the hooks (Instalar).
  TDiagrama();
  ~TDiagrama();
  TDiagrama(const TDiagrama&) = delete;
  TDiagrama& operator=(const TDiagrama&) = delete;

  // 0 X, 1 Y.
  std::array<TEjeDiagrama, NumeroEjes> Ejes{};
  // The quantity on the X axis. A cleared entity (nullptr) is invalid with
  // value 0: nothing is plotted until another is chosen.
  TDatosFuncion DatosEjeX;
  bool MarcaOrigen = true;
  bool MarcaCurvas = true;
  // The axis whose scale the board's scale tabs edit: 0 X, 1 Y.
  std::uint8_t EjeEscala = 1;

  TEnganchesDiagrama Enganches;

  // The board's EjeEscala hook and the cycle generator's EncuadrarDiagramas
  // (again, after a test cleared the hooks).
  void Instalar();

  // X: links page, entity 1, column 2, modulus; Y: points page, entity 0,
  // column 2, modulus; both grids off; DatosEjeX the driving link's position
  // (kinematics, variable 0, modulus); both marks on. The lists stay.
  void Inicializar();

  // --- Lists (registration order, not owned) ---
  void AgregarPunto(TEntidad* Punto);
  void AgregarEslabon(TEntidad* Eslabon);
  void EliminarPunto(const TEntidad* Punto);
  void EliminarEslabon(const TEntidad* Eslabon);
  const std::vector<TEntidadMecanica*>& Puntos() const { return puntos; }
  const std::vector<TEntidadMecanica*>& Eslabones() const { return eslabones; }
  const std::vector<TEntidadMecanica*>& Lista(bool DeEslabones) const {
    return DeEslabones ? eslabones : puntos;
  }
  // 1-based; nullptr outside the list.
  TEntidadMecanica* Entidad(bool DeEslabones, int Indice) const;
  // A grid's rows: the list's count (at least 1) plus the header row.
  int NumeroFilas(bool DeEslabones) const;

  // --- Axes ---
  // No entity of the Y list has the Y component ticked in the Y column.
  bool DiagramaVacio() const;
  // The entity has the Y axis's component ticked in the Y axis's column.
  bool EnEjeY(const TEntidadMecanica& Entidad) const;
  bool EjeDeEslabones(int Eje) const;
  int ObtenerVariableEje(int Eje) const;
  // The scale magnitude of a result column; position for the name column and
  // codes outside the page.
  static TMagnitudEscala ObtenerMagnitudColumna(bool DeEslabones, int Columna);
  TMagnitudEscala MagnitudEje(int Eje) const;
  // 5 + axis.
  static int RanuraEje(int Eje);
  // Pixels per unit of an axis without the zoom: in Diagramas the slot's
  // scale for the axis column's magnitude, in Función the slot's position
  // scale, 1 elsewhere.
  Real EscalaEje(int Eje) const;
  // The scale of the axis's slot for the axis's magnitude; values not finite
  // or not above 0 are refused.
  void SetEscalaEje(int Eje, Real Escala);
  void AlternarRejilla(int Eje);

  // --- Values ---
  // X: DatosEjeX at the position; Y: entity number Entidad (1-based) of the
  // Y list in the axis's column and component. 0 and invalid for anything else.
  Real ValorEje(int Eje, int Posicion, int Entidad) const;
  bool ValorEjeValido(int Eje, int Posicion, int Entidad) const;

  // --- Framing and ticks ---
  // Only in the Diagramas view: both axes, then the view's zoom 1, then the
  // zoom text once.
  void Encuadrar();
  // The range of the axis's values over the cycle, and from it the slot's
  // scale and the focus coordinate that show it with 5 % margins. With no
  // valid value, or a board too small, neither scale nor focus changes.
  // Then the zoom text.
  void EncuadrarEje(int Eje);
  void CalcularMarcas(int Eje);

  // --- Mapping in the current view ---
  // The pixel of the axes' crossing on the installed board's drawing rectangle:
  // the margins from its left and bottom edges, scaled on the printer.
  TPuntoEntero PixelOrigen() const;
  // False (P untouched) for values that are not finite.
  bool ValorAPixel(Real X, Real Y, TPuntoEntero& P) const;
  // Values relative to the focus, and absolute ones.
  TVector PixelAValorOrigen(int X, int Y) const;
  TVector PixelAValor(int X, int Y) const;

  // --- Drawing on the installed board ---
  // Ticks, grids, origin mark, axes; in Diagramas also the position line, the
  // curves and the marks of the current position.
  void Dibujar(int Posicion);
  // The label of a value with the instantaneous results' decimals (at most).
  std::string TextoValor(Real Valor) const;

  // --- Position line and selection ---
  // The line's X pixel at a position; false where DatosEjeX is not valid.
  bool XLineaPosicion(int Posicion, int& X) const;
  // Within DistanciaLineaPosicion of the line at PosicionActual().
  bool SobreLineaPosicion(int X) const;
  // True when the press grabs the position line (the caller does not pan).
  bool PulsarRaton(int X);
  // The cycle position nearest the pointer (a tie takes the later); then
  // SetPosicionActual and Refrescar once each.
  void SeleccionarPosicion(int X);
  // The position SeleccionarPosicion picks; 0 without any valid position.
  int PosicionEnX(int X) const;

  // --- The grids ---
  // The cell at a row and column of a page. Where a column applies to an
  // entity is ExisteResultado's rule, as in the cycle results: elsewhere the
  // cell is silver, a press toggles nothing and no curve is drawn.
  TCeldaDiagrama Celda(bool DeEslabones, int Fila, int Columna) const;
  // What a press at XEnCelda pixels from the cell's left edge does
  // (LadoImagen: the component images' side): the component is the image
  // under the pointer, clamped to the cell.
  TEfectoRejillaDiagrama EfectoRejilla(bool DeEslabones, int Fila, int Columna, int XEnCelda,
                                       int LadoImagen = 16) const;
  // The same press made: the change applied and the diagram framed.
  TEfectoRejillaDiagrama PulsarRejilla(bool DeEslabones, int Fila, int Columna, int XEnCelda,
                                       int LadoImagen = 16);
  // "<full name> - <variable> ( <component> )"; empty without an X entity.
  std::string TextoEjeX() const;

private:
  static TPaginaResultados Pagina(bool DeEslabones) { return DeEslabones ? pagEslabones : pagPuntos; }
  // The cycle-table column of the Y axis for entity Indice of its list
  // (built once: its entity's class is looked up there); false for none.
  bool ColumnaY(int Indice, TColumnaCiclo& Columna) const;
  // EncuadrarEje without the zoom text.
  void EncuadrarRango(int Eje);
  int Decimales() const;
  Real LongitudDisponible(int Eje) const;
  std::vector<TEntidadMecanica*>& ListaEditable(bool DeEslabones) {
    return DeEslabones ? eslabones : puntos;
  }

  std::vector<TEntidadMecanica*> puntos;
  std::vector<TEntidadMecanica*> eslabones;
};

// The program's diagram, created (and installed) on first use.
TDiagrama& Diagrama();

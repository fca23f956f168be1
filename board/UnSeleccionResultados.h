#pragma once
// Which components of which result columns of which points and links go into
// the cycle results tables: per page the entities in the order they came and
// one block of bytes per entity (four per result column, one per component,
// 1 = selected), with the count of selected bytes. Clicks, drags and header
// clicks of the selection grid are functions of page, row, column, slot and
// button here; the window only paints the blocks and passes the mouse on.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "UnExistenciaResultado.h"

class TEntidad;

enum TBotonRaton : std::uint8_t {
  brNinguno = 0,
  brIzquierdo = 1,
  brDerecho = 2,
};

// What a press asks of the window besides repainting.
enum TEfectoPulsacion : std::uint8_t {
  epNada = 0,     // nothing changed
  epCambio = 1,   // the selection changed
  epColor = 2,    // the swatch: the colour picker opens for the row's entity
};

// Pixel geometry of the grid, from the side of the toggle images.
struct TGeometriaSeleccion {
  static constexpr int AnchoColumnaNombre = 112;  // the default column width
  static constexpr int MaxColumnas = 11;          // the links page's
  int LadoImagen = 16;                            // toggle images are square
  // The height the window's texts need of a row (0: none); a row is never
  // lower than an image.
  int AltoTextos = 0;
  // Per page and column, the width the window's texts need (0: none).
  std::array<std::array<int, MaxColumnas>, 2> AnchosTextos{};
  // Column 0 112, a scalar one image, a vector four, a joint force five
  // (the toggles and the name of the entity on the other side), or the
  // width its texts need when that is more.
  int AnchoColumna(TPaginaResultados Pagina, int Columna) const;
  int AltoFila() const { return LadoImagen > AltoTextos ? LadoImagen : AltoTextos; }
  // The row under y (pixels from the grid's top); -1 above it.
  int FilaEnY(int Y) const;
  int AnchoTotal(TPaginaResultados Pagina) const;
  // The column under x (pixels from the grid's left) and the slot within it
  // (x - cell left) div image side; -1 right of the last column.
  int ColumnaEnX(TPaginaResultados Pagina, int X, int& Slot) const;
};

int NumeroColumnasPagina(TPaginaResultados Pagina);
// The component slots a column can select: 0 for the name column, 1 for a
// scalar, 4 otherwise.
int NumeroComponentesColumna(TPaginaResultados Pagina, int Columna);

// The entity across the joint a link's "F.Enlace" column names: column 5 the
// origin joint's (a slider's guide), column 6 a bar's end entity; nullptr
// for none or another column. Its name, or "".
const TEntidad* EntidadOtroLadoEnlace(const TEntidad* Eslabon, int Columna);
std::string NombreOtroLadoEnlace(const TEntidad* Eslabon, int Columna);

class TSeleccionResultados {
public:
  static constexpr int Componentes = 4;

  // A new row with a cleared block.
  void AgregarPunto(TEntidad* Punto) { Agregar(pagPuntos, Punto); }
  void AgregarEslabon(TEntidad* Eslabon) { Agregar(pagEslabones, Eslabon); }
  // The row goes, and its selected bytes leave the page's count.
  void EliminarPunto(const TEntidad* Punto) { Eliminar(pagPuntos, Punto); }
  void EliminarEslabon(const TEntidad* Eslabon) { Eliminar(pagEslabones, Eslabon); }
  // Every row of both pages goes.
  void Vaciar();
  // After a row came or went (the page), or every row went (both pages).
  std::function<void(TPaginaResultados)> AlCambiarFilas;

  bool SeleccionVacia() const { return paginas[0].Seleccionados == 0 && paginas[1].Seleccionados == 0; }
  int NumSeleccionados(TPaginaResultados Pagina) const { return paginas[Pagina].Seleccionados; }
  const std::vector<TEntidad*>& Entidades(TPaginaResultados Pagina) const {
    return paginas[Pagina].Entidades;
  }
  int NumeroEntidades(TPaginaResultados Pagina) const {
    return static_cast<int>(paginas[Pagina].Entidades.size());
  }
  // The grid always has a row, even with no entity.
  int NumeroFilas(TPaginaResultados Pagina) const;
  // nullptr outside the rows.
  TEntidad* Entidad(TPaginaResultados Pagina, int Fila) const;
  static bool EsPaginaEslabones(TPaginaResultados Pagina) { return Pagina == pagEslabones; }

  // False outside the rows, columns and components, and for a scalar
  // column's components 1..3.
  bool Seleccionado(TPaginaResultados Pagina, int Fila, int Columna, int Componente) const;
  // Sets or clears one byte; the count follows its 0 <-> 1 transitions.
  // False when the byte cannot be selected or did not change.
  bool Establecer(TPaginaResultados Pagina, int Fila, int Columna, int Componente, bool Valor);

  // A press on a grid cell. Column 0 inside the swatch asks for the colour
  // picker. Elsewhere, where the result exists, the left button toggles the
  // slot's byte and the right button clears it. Remembers the cell and slot
  // for the drag that may follow.
  TEfectoPulsacion Pulsar(TPaginaResultados Pagina, int Fila, int Columna, int Slot,
                          TBotonRaton Boton, const TMotorResultados& Motor);
  // The pointer moved with buttons down. On reaching another cell or slot
  // the left button sets (never toggles) and the right button clears, under
  // the same existence rule.
  TEfectoPulsacion Arrastrar(TPaginaResultados Pagina, int Fila, int Columna, int Slot,
                             TBotonRaton Boton, const TMotorResultados& Motor);
  // The button is up: the next move starts no drag.
  void Soltar() { arrastre = {}; }
  // A press on the header picture: the slot of the column is set (left) or
  // cleared (right) on every row of the page, without the existence rule.
  TEfectoPulsacion PulsarCabecera(TPaginaResultados Pagina, int Columna, int Slot,
                                  TBotonRaton Boton);

private:
  struct TPagina {
    std::vector<TEntidad*> Entidades;
    // ColumnasPagina x Componentes bytes per entity, row after row.
    std::vector<std::uint8_t> Bloques;
    int Seleccionados = 0;
  };
  struct TCeldaArrastre {
    bool Activo = false;
    TPaginaResultados Pagina = pagPuntos;
    int Fila = -1, Columna = -1, Slot = -1;
  };

  void Agregar(TPaginaResultados Pagina, TEntidad* Entidad);
  void Eliminar(TPaginaResultados Pagina, const TEntidad* Entidad);
  bool Seleccionable(TPaginaResultados Pagina, int Fila, int Columna, int Slot) const;
  std::size_t IndiceByte(TPaginaResultados Pagina, int Fila, int Columna, int Componente) const;
  TEfectoPulsacion Aplicar(TPaginaResultados Pagina, int Fila, int Columna, int Slot,
                           TBotonRaton Boton, bool SoloMarcar, const TMotorResultados& Motor);

  std::array<TPagina, 2> paginas;
  TCeldaArrastre arrastre;
};

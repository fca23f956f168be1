#pragma once
// What the property editor shows and edits, without its window: the
// sections of the edited node (one per entity, each a header row "Nombre"
// with the entity's full name followed by the entity's property rows), each
// row's display mode, and the texts, buttons, filters and commits of a row.
// Grid row r belongs to the section that starts at InicioSeccion[r]; its
// index within the section is r - InicioSeccion[r] (0 for the header).
// No row, mode or section that does not exist is ever read. What each row
// kind takes, its modes and its sign come from the row kinds' table
// (UnTipoFila.h).
#include <cstdint>
#include <string>
#include <vector>

class TEntidad;
class TNodoArbol;

// The button drawn at the right end of a row's value cell.
enum class TBotonFila { Ninguno, Desplegable, Menu };

struct TSeccionEditor {
  int PrimeraFila = 0;
  TNodoArbol* Nodo = nullptr;  // the section's entity is the node's
};

// One item of the centre-of-gravity or base-point menu: the point's full
// name and its node, which the choice uses (two points may share a name).
struct TElementoMenuPropiedades {
  std::string Nombre;
  TNodoArbol* Nodo = nullptr;
};

// What a typed commit did.
enum class TResultadoConfirmacion { Nada, Confirmado, NoValido };

class TEditorEntidades {
public:
  TNodoArbol* NodoEditado = nullptr;
  std::vector<TSeccionEditor> Secciones;
  std::vector<std::uint8_t> Modos;
  std::vector<int> InicioSeccion;

  // NodoEditado := Nodo; the sections, modes and texts built for it (none
  // for nullptr): each row starts in its kind's first mode.
  void Construir(TNodoArbol* Nodo);
  // No node, no sections.
  void Vaciar();
  // Whether Nodo is the edited node or a section's node.
  bool Contiene(const TNodoArbol* Nodo) const;

  int NumeroFilas() const { return static_cast<int>(Modos.size()); }
  bool FilaValida(int Fila) const { return Fila >= 0 && Fila < NumeroFilas(); }
  bool EsCabecera(int Fila) const;
  // The section's entity of a row, and the row's index in it; nullptr and
  // -1 outside the rows.
  TEntidad* Entidad(int Fila) const;
  TNodoArbol* NodoSeccion(int Fila) const;
  int Indice(int Fila) const;
  // The row kind; -1 for a header row or outside the rows.
  int Tipo(int Fila) const;

  // The caption and value as last written by ActualizarTextos.
  const std::string& Titulo(int Fila) const;
  const std::string& Valor(int Fila) const;
  // Every caption and value rewritten from the entities.
  void ActualizarTextos();

  // A cell of the row may be chosen: it exists, its caption is not
  // "Nombre" and its value is not chosen from the points menu.
  bool Seleccionable(int Fila) const;
  // A minus is refused in the row's kind and mode.
  bool SoloPositivos(int Fila) const;
  // A drop-down for a "No" / "Si" row and a points row (none for the base
  // point of a coupler point on a moving slider, which has one), the modes
  // menu for a typed row of more than one mode.
  TBotonFila Boton(int Fila) const;
  // The row's button pressed for its modes: the next of its kind's modes,
  // after the last the first; the texts rewritten. False for a row of one
  // mode.
  bool CambiarModo(int Fila);

  // A typed text committed to a typed row: checked whole first (nothing is
  // set when it is not a number the row takes), then set through the
  // entity; a coupler point's link rebuilds its outline. Nada for a row that
  // is not typed.
  TResultadoConfirmacion Confirmar(int Fila, const std::string& Texto);
  // "No" or "Si" set on a yes/no row; the sections are rebuilt, since such
  // a row can bring a section in or take it out. False for other rows.
  bool ElegirSiNo(int Fila, bool Si);
  // A Yes/No row (kind 2) turned to the other answer, as ElegirSiNo.
  bool ConmutarSiNo(int Fila);

  // The items of the points menu of a kind-6 row (its link's points) or a
  // kind-7 row (the coupler point's carrier's ends); empty otherwise.
  std::vector<TElementoMenuPropiedades> ElementosMenuPropiedades(int Fila) const;
  // An item chosen: a coupler point takes it as its base point by name, a
  // link takes the item's point as its centre of gravity. False when the row
  // or the item does not apply.
  bool ElegirElemento(int Fila, const TElementoMenuPropiedades& Elemento);

private:
  struct TTextos {
    std::string Titulo, Valor;
  };
  std::vector<TTextos> textos;
};

// Client height of the window that shows every row of a row count at the
// default row height, in pixels: the rows with their grid lines, what the
// grid's frame takes of its height (Marco, both edges) and a pixel below
// the last grid line. The value column's width.
int AlturaClienteEditor(int NumeroFilas, int AltoFila, int Marco);
int AnchoColumnaValor(int AnchoCliente, int AnchoColumnaTitulo);

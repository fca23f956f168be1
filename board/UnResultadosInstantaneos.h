#pragma once
// What the instantaneous results window shows, without the window: the rows
// of each page (the points and links the tree factories register), the
// column chooser's check states and the columns they leave visible, the
// number of decimals, the position shown, and the texts of every cell, column
// header and caption. Values come from the result designation in the
// relative-motion frame; a cell whose result is not valid is empty.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "UnDatosFuncion.h"
#include "UnExistenciaResultado.h"

class TEntidad;
class TMovimientoRelativo;

// One value column: a scalar variable, or one component of a vector variable
// (component 0 for scalars).
struct TColumnaInstantanea {
  int Categoria = 0;
  int Variable = 0;
  int Componente = 0;
  // The column's tag: variable * 256 + component.
  int Etiqueta() const { return Variable * 256 + Componente; }
  bool operator==(const TColumnaInstantanea&) const = default;
};

// Every column a page can show, in catalogue order, kinematic variables
// first: four per vector variable, one per scalar.
std::vector<TColumnaInstantanea> ColumnasPagina(TPaginaResultados Pagina);

// The check states of one page's chooser: categories, their variables and
// the components of the vector variables. States are independent: a column
// shows when every node on its path is checked, so re-checking a category
// brings back exactly the columns still checked below it.
class TSelectorColumnas {
public:
  static constexpr int MaxVariables = 6;

  // Every node checked.
  explicit TSelectorColumnas(TPaginaResultados Pagina);

  TPaginaResultados GetPagina() const { return pagina; }
  // Out-of-range indices read false and are ignored when set.
  bool GetCategoria(int Categoria) const;
  bool GetVariable(int Categoria, int Variable) const;
  bool GetComponente(int Categoria, int Variable, int Componente) const;
  void SetCategoria(int Categoria, bool Marcado);
  void SetVariable(int Categoria, int Variable, bool Marcado);
  void SetComponente(int Categoria, int Variable, int Componente, bool Marcado);

  bool EsVisible(const TColumnaInstantanea& Columna) const;
  // The visible columns, in the page's order.
  const std::vector<TColumnaInstantanea>& Visibles() const { return visibles; }

private:
  bool Valido(int Categoria, int Variable) const;
  void Recalcular();

  TPaginaResultados pagina;
  std::vector<TColumnaInstantanea> todas;
  std::vector<TColumnaInstantanea> visibles;
  std::array<bool, 2> categorias{true, true};
  std::array<std::array<bool, MaxVariables>, 2> variables{};
  std::array<std::array<std::array<bool, 4>, MaxVariables>, 2> componentes{};
};

// --- Texts ---------------------------------------------------------------------------

// The text of a cell at a position, values with exactly Decimales decimals,
// bar angles in [0, 360). Empty for an entity blocked at the position, a
// result that is not valid there, or a result the entity does not have; an
// instant centre at infinity reads "<Infinito>".
std::string TextoCeldaInstantanea(TPaginaResultados Pagina, const TEntidad* Entidad,
                                  const TColumnaInstantanea& Columna, int Posicion, int Decimales,
                                  const TMotorResultados& Motor);

// The unit of a column; "" when it has none.
std::string UnidadColumnaInstantanea(TPaginaResultados Pagina, const TColumnaInstantanea& Columna,
                                     const TMotorResultados& Motor);
// The two lines of a column header: the variable caption, and the component
// caption followed by " [unit]" when there is a unit.
struct TCabeceraInstantanea {
  std::string Superior;
  std::string Inferior;
};
TCabeceraInstantanea CabeceraColumnaInstantanea(TPaginaResultados Pagina,
                                                const TColumnaInstantanea& Columna,
                                                const TMotorResultados& Motor);
// Header of the names column: "Punto" or "Eslabón".
std::string CabeceraNombresInstantanea(TPaginaResultados Pagina);

// The window caption in the frame in force: "Resultados Instantaneos " +
// "Absolutos" (relative motion off, or no reference) or "Relativos" + the
// reference text.
std::string TituloResultadosInstantaneos(const TMovimientoRelativo& Movimiento);
// False while the frame is a reference link's: point results would mix frames.
bool PaginaPuntosVisible(const TMovimientoRelativo& Movimiento);

// --- The panel's state ----------------------------------------------------------------

class TResultadosInstantaneos {
public:
  static constexpr int MinDecimales = 0;
  static constexpr int MaxDecimales = 10;
  static constexpr int DecimalesDefecto = 2;

  // Shown with exactly this many decimals.
  int Decimales = DecimalesDefecto;
  // The position index shown.
  int Posicion = 0;
  std::array<TSelectorColumnas, 2> Selectores{TSelectorColumnas(pagPuntos),
                                              TSelectorColumnas(pagEslabones)};

  // After a row was added or removed on a page.
  std::function<void(TPaginaResultados Pagina)> AlCambiarFilas;

  // Rows: not owned; an entity goes from its page when it is unregistered.
  const std::vector<TEntidad*>& Filas(TPaginaResultados Pagina) const { return filas[Pagina]; }
  void AgregarPunto(TEntidad* Punto) { Agregar(pagPuntos, Punto); }
  void AgregarEslabon(TEntidad* Eslabon) { Agregar(pagEslabones, Eslabon); }
  void EliminarPunto(const TEntidad* Punto) { Eliminar(pagPuntos, Punto); }
  void EliminarEslabon(const TEntidad* Eslabon) { Eliminar(pagEslabones, Eslabon); }

  // Clamped to MinDecimales..MaxDecimales; true when the count changed.
  bool EstablecerDecimales(int N);
  int ObtenerDecimales() const { return Decimales; }

  // The visible columns of a page.
  const std::vector<TColumnaInstantanea>& Columnas(TPaginaResultados Pagina) const {
    return Selectores[Pagina].Visibles();
  }
  // The text of a visible cell at Posicion, with the program's motor; ""
  // outside the page.
  std::string Texto(TPaginaResultados Pagina, int Fila, int Columna) const;
  // Whether the entity of a row is blocked at Posicion.
  bool FilaBloqueada(TPaginaResultados Pagina, int Fila) const;

  // Called when a mechanism is created or opened: nothing to reset, the rows
  // come and go with the entities.
  void Inicializar() {}

private:
  void Agregar(TPaginaResultados Pagina, TEntidad* Entidad);
  void Eliminar(TPaginaResultados Pagina, const TEntidad* Entidad);

  std::array<std::vector<TEntidad*>, 2> filas;
};

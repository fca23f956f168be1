#pragma once
// The cycle results table of one page: one column per selected component, in
// either layout, two header rows (the entity's full name and the encoded
// header) and one row per computed cycle position. Values are absolute (the
// relative-motion frame does not apply) and a cell is empty wherever its
// result is not valid at the position or does not exist for the entity. The
// text and spreadsheet exports are built from the same cells.
#include <string>
#include <vector>

#include "UnDefinicionColores.h"
#include "UnGuardarFichero.h"
#include "UnExistenciaResultado.h"
#include "UnTipos.h"

class InterfazDeslizadera;
class InterfazFuerzaInercia;
class TBarra;
class TEntidad;
class TEslabon;
class TFicheroXLS;
class TFormatoExportar;
class TPunto;
class TSeleccionResultados;

// One grid column: the entity, its result column and the component. The
// entity's class is looked up once here, never per position.
struct TColumnaCiclo {
  TEntidad* Entidad = nullptr;  // not owned
  int Columna = 0;              // result column of the page (1..)
  int Componente = 0;           // 0 for a scalar column
  bool Vectorial = true;        // a component column: its header carries " (" + abbreviation + ")"
  bool Existe = true;           // the result exists for the entity (else every value is empty)
  const TPunto* Punto = nullptr;
  const TEslabon* Eslabon = nullptr;
  const TBarra* Barra = nullptr;
  const InterfazDeslizadera* Deslizadera = nullptr;
  const InterfazFuerzaInercia* Inercia = nullptr;  // a point's own inertia force
  // Category and variable of the designation whose validity the cells follow.
  int Categoria = 0, Variable = 0;
};

// One column of an entity; Col outside the page reads as a column that
// does not exist for it.
TColumnaCiclo ColumnaCiclo(TPaginaResultados Pagina, TEntidad* Entidad, int Col, int Componente,
                           const TMotorResultados& Motor);

// "Por Variable" (true) or "Por Entidad" (false).
std::vector<TColumnaCiclo> ColumnasCiclo(const TSeleccionResultados& Seleccion,
                                         TPaginaResultados Pagina, bool PorVariable,
                                         const TMotorResultados& Motor);

// Row 1 of a column: points the component digit and the title; links two hex
// digits (component, column) and the title for vector columns, a blank and
// one hex digit for scalar ones; "F.Enlace" carries " - " and the name of the
// entity on the other side of its joint.
std::string CabeceraCodificada(TPaginaResultados Pagina, const TColumnaCiclo& Columna);
// The encoded header without its code: 1 character on the points page, 2 on the links page.
std::string TituloDecodificado(TPaginaResultados Pagina, const std::string& Codificada);
// The header as the exports show it: the decoded title, plus " (" +
// abbreviation + ")" for a component column.
std::string CabeceraVisible(TPaginaResultados Pagina, const TColumnaCiclo& Columna);

// The value of a column at a cycle position (absolute frame), whether or not it is valid.
Real ValorColumnaCiclo(const TColumnaCiclo& Columna, int Posicion);
// Whether the cell at a position holds a value.
bool CeldaCicloValida(const TColumnaCiclo& Columna, int Posicion);
// The cell text: exactly Decimales decimals, or empty.
std::string TextoCeldaCiclo(const TColumnaCiclo& Columna, int Posicion, int Decimales);

// One page's table, rebuilt from the selection.
class TTablaResultadosCiclo {
public:
  static constexpr int FilasCabecera = 2;
  static constexpr int MaxDecimales = 99, DecimalesDefecto = 4;

  TPaginaResultados Pagina = pagPuntos;
  bool PorVariable = true;
  int Decimales = DecimalesDefecto;
  // Positions 1 .. LongitudCiclo were computed by the last cycle.
  int LongitudCiclo = 0;

  // The columns from the selection and the colours of their entities.
  void Reconstruir(const TSeleccionResultados& Seleccion, const TMotorResultados& Motor);
  // Only the colours, after one was changed.
  void ActualizarColores();
  // The columns go (an entity they name is going): the next rebuild makes them again.
  void Vaciar();

  const std::vector<TColumnaCiclo>& Columnas() const { return columnas; }
  int NumeroColumnas() const { return static_cast<int>(columnas.size()); }
  // max(1, LongitudCiclo) + 2.
  int NumeroFilas() const;
  TColores ColorColumna(int Columna) const;

  // Row 0 the full name, row 1 the encoded header, row r >= 2 the value at
  // position r - 1 ("" past LongitudCiclo).
  std::string Texto(int Fila, int Columna) const;

private:
  std::vector<TColumnaCiclo> columnas;
  std::vector<TColores> colores;
};

// The text export: one line per grid row, laid out by the format settings,
// each ending in CR LF; UTF-8 (the file takes TextoAFichero of it).
std::string ExportarTextoCiclo(const TTablaResultadosCiclo& Tabla, const TFormatoExportar& Formato);

// Why a spreadsheet export wrote nothing.
inline constexpr const char* MensajeTablaNoCabe = "La tabla no cabe en una hoja de cálculo.";
// Fills the spreadsheet: grid column c and row r at spreadsheet column c + 1
// and row r + 1; names and titles as labels, values as numbers, empty cells
// left out. False, with nothing added, when the table does not fit a sheet.
bool ExportarXLSCiclo(const TTablaResultadosCiclo& Tabla, TFicheroXLS& Fichero);

// The exports saved as a whole file, atomically (a failure leaves the old
// file): the text as Windows-1252 when every character fits, else UTF-8; the
// spreadsheet refused with MensajeTablaNoCabe as its reason, writing nothing.
TResultadoGuardado GuardarTextoCiclo(const TTablaResultadosCiclo& Tabla,
                                     const TFormatoExportar& Formato, const std::string& Nombre);
TResultadoGuardado GuardarXLSCiclo(const TTablaResultadosCiclo& Tabla, const std::string& Nombre);
// What the user reads when a save failed.
std::string MensajeNoGuardado(const std::string& Nombre, const TResultadoGuardado& Resultado);

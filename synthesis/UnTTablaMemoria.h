#pragma once
// An in-memory table of named, typed columns: 32-bit integers, doubles and
// Booleans. Rows are 1-based. At most one pending row is open at a time: it
// sits at row NumeroFilas() + 1, reads and writes like any row, and becomes a
// committed row on ConfirmarFila or disappears on DescartarFila.
//
// Storage is one vector per column, so appending a row costs amortised growth
// only (Reservar avoids even that). A read or write of a column of another
// type raises std::logic_error; a row or column outside the table raises
// std::out_of_range. NaN is a legal real value.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

enum class TTipoCampo { Entero, Real, Booleano };

// A text that does not fit a table's columns; Linea counts from 1 (the header).
// Campo is the column (from 0) of a field that does not read as its column's
// value, -1 when the line itself is at fault; NoFinito tells that field is
// the text of a real that is no finite number, in a column of integers.
class EErrorTablaCSV : public std::runtime_error {
public:
  EErrorTablaCSV(int NumeroLinea, const std::string& Mensaje, int Columna = -1,
                 bool TextoNoFinito = false)
      : std::runtime_error("line " + std::to_string(NumeroLinea) + ": " + Mensaje),
        Linea(NumeroLinea), Campo(Columna), NoFinito(TextoNoFinito) {}
  int Linea;
  int Campo;
  bool NoFinito;
};

class TTablaMemoria {
public:
  std::string Nombre;

  // Adds a column at the end. Only while the table has no rows (committed or
  // pending); a repeated name raises std::logic_error as well.
  void DefinirCampo(const std::string& NombreCampo, TTipoCampo Tipo, bool Requerido);
  // Drops the rows, the pending row and the column definitions; keeps the name.
  void Vaciar();
  // Drops the rows and the pending row; keeps the columns.
  void VaciarFilas();

  int NumeroCampos() const { return static_cast<int>(campos.size()); }
  // Columns are 0-based.
  const std::string& NombreCampo(int Campo) const { return Columna(Campo).Nombre; }
  TTipoCampo TipoCampo(int Campo) const { return Columna(Campo).Tipo; }
  bool Requerido(int Campo) const { return Columna(Campo).Requerido; }
  // The column of that name (exact case), or -1.
  int IndiceCampo(const std::string& NombreCampo) const;

  // Committed rows; the pending row is not counted.
  int NumeroFilas() const { return filas; }

  // Opens the pending row with every field 0 / false. One at a time.
  void AbrirFila();
  void ConfirmarFila();
  // Drops the pending row; nothing when none is open.
  void DescartarFila();
  bool HayFilaPendiente() const { return pendiente; }

  void SetEntero(int Fila, int Campo, std::int32_t Valor);
  std::int32_t GetEntero(int Fila, int Campo) const;
  void SetReal(int Fila, int Campo, double Valor);
  double GetReal(int Fila, int Campo) const;
  void SetBooleano(int Fila, int Campo, bool Valor);
  bool GetBooleano(int Fila, int Campo) const;

  // Cuts the committed rows back to the first NumeroFilas (0 .. NumeroFilas());
  // an open pending row stays open and follows them.
  void Truncar(int NumeroFilasRestantes);
  // Room for that many rows in every column, so appending up to it allocates
  // nothing.
  void Reservar(int Filas);

  // --- CSV form of the table files ------------------------------------------
  // The column names, then one line per committed row; every field is followed
  // by ";" and every line ends with CR LF; nothing is quoted. Integers in
  // decimal, reals as the shortest text that reads back to the same double
  // ("." as decimal point; "NAN", "INF", "-INF"), Booleans "Si" / "No".
  std::string ATextoCSV() const;
  void EscribirCSV(std::string& Destino) const;  // appends
  // The field text ATextoCSV writes.
  static void EscribirEnteroCSV(std::string& Destino, std::int32_t Valor);
  static void EscribirRealCSV(std::string& Destino, double Valor);
  // Replaces the rows by those of Texto. The header must name this table's
  // columns in order; each field must fit its column's type (reals in any
  // decimal or exponent form with "."; Booleans "Si" / "No" in any case), and
  // a required column must not be empty (an empty optional field reads 0).
  // Lines end with LF or CR LF. On a mismatch EErrorTablaCSV, and the table
  // is left without rows.
  void LeerCSV(std::string_view Texto);
  // The number of fields of the text's first line, as LeerCSV splits it.
  static int NumeroCamposCabecera(std::string_view Texto);

private:
  struct TColumna {
    std::string Nombre;
    TTipoCampo Tipo = TTipoCampo::Entero;
    bool Requerido = false;
    // Only the vector of the column's type is used.
    std::vector<std::int32_t> Enteros;
    std::vector<double> Reales;
    std::vector<std::uint8_t> Booleanos;
  };

  const TColumna& Columna(int Campo) const;
  // The column, checked to be of type Tipo, and the 0-based storage index of Fila.
  const TColumna& Celda(int Fila, int Campo, TTipoCampo Tipo, std::size_t& Indice) const;
  TColumna& Celda(int Fila, int Campo, TTipoCampo Tipo, std::size_t& Indice);
  int FilasAlmacenadas() const { return filas + (pendiente ? 1 : 0); }

  std::vector<TColumna> campos;
  std::unordered_map<std::string, int> indices;
  int filas = 0;
  bool pendiente = false;
};

/*
 * Stores each column's values in the one vector that matches its type, with a name-to-position map
 * kept beside the column list. AbrirFila appends a default value to every column. ConfirmarFila
 * then counts that row, or DescartarFila removes it, so an open row always occupies the last
 * storage index. Each cell access goes through Celda, which checks column, type and row before any
 * vector is indexed.
 */
#include "UnTTablaMemoria.h"

#include <cstddef>
#include <stdexcept>
#include <utility>

namespace {

// Calls F on the one vector that holds the column's values.
template <class C, class F>
void SobreValores(C& Columna, F&& Funcion) {
  // Lets each caller write one generic lambda for all three element types.
  switch (Columna.Tipo) {
    case TTipoCampo::Entero: Funcion(Columna.Enteros); break;
    case TTipoCampo::Real: Funcion(Columna.Reales); break;
    case TTipoCampo::Booleano: Funcion(Columna.Booleanos); break;
  }
}

const char* NombreTipo(TTipoCampo Tipo) {
  switch (Tipo) {
    case TTipoCampo::Entero: return "integer";
    case TTipoCampo::Real: return "real";
    case TTipoCampo::Booleano: return "Boolean";
  }
  return "?";
}

}  // namespace

void TTablaMemoria::DefinirCampo(const std::string& NombreCampo, TTipoCampo Tipo,
                                 bool EsRequerido) {
  // FilasAlmacenadas counts an open row too, so a column cannot be added while its vector would be
  // shorter than the others.
  if (FilasAlmacenadas() != 0)
    throw std::logic_error("Table " + Nombre + ": a column is defined while it has rows");
  if (indices.count(NombreCampo) != 0)
    throw std::logic_error("Table " + Nombre + ": the column " + NombreCampo +
                           " already exists");
  TColumna c;
  c.Nombre = NombreCampo;
  c.Tipo = Tipo;
  c.Requerido = EsRequerido;
  campos.push_back(std::move(c));
  // The map keeps the column's 0-based position in campos, the number the accessors take.
  indices.emplace(NombreCampo, static_cast<int>(campos.size()) - 1);
}

void TTablaMemoria::Vaciar() {
  campos.clear();
  indices.clear();
  filas = 0;
  pendiente = false;
}

void TTablaMemoria::VaciarFilas() {
  for (TColumna& c : campos) SobreValores(c, [](auto& v) { v.clear(); });
  filas = 0;
  pendiente = false;
}

int TTablaMemoria::IndiceCampo(const std::string& NombreCampo) const {
  const auto it = indices.find(NombreCampo);
  return it == indices.end() ? -1 : it->second;
}

void TTablaMemoria::AbrirFila() {
  if (pendiente) throw std::logic_error("Table " + Nombre + ": a row is already open");
  // emplace_back value-initialises, so the new cells hold 0, 0.0 and 0 (false).
  for (TColumna& c : campos) SobreValores(c, [](auto& v) { v.emplace_back(); });
  pendiente = true;
}

void TTablaMemoria::ConfirmarFila() {
  if (!pendiente) throw std::logic_error("Table " + Nombre + ": no row is open");
  // The appended values stay in place; confirming only moves the count past them.
  pendiente = false;
  ++filas;
}

void TTablaMemoria::DescartarFila() {
  if (!pendiente) return;
  // The open row is the last element of each vector, so pop_back removes exactly it.
  for (TColumna& c : campos) SobreValores(c, [](auto& v) { v.pop_back(); });
  pendiente = false;
}

void TTablaMemoria::Truncar(int NumeroFilasRestantes) {
  if (NumeroFilasRestantes < 0 || NumeroFilasRestantes > filas)
    throw std::out_of_range("Table " + Nombre + ": cannot cut " + std::to_string(filas) +
                            " rows back to " + std::to_string(NumeroFilasRestantes));
  const auto desde = static_cast<std::ptrdiff_t>(NumeroFilasRestantes);
  const auto hasta = static_cast<std::ptrdiff_t>(filas);
  for (TColumna& c : campos)
    SobreValores(c, [&](auto& v) { v.erase(v.begin() + desde, v.begin() + hasta); });
  filas = NumeroFilasRestantes;
}

void TTablaMemoria::Reservar(int Filas) {
  if (Filas < 0) return;
  const auto n = static_cast<std::size_t>(Filas);
  for (TColumna& c : campos) SobreValores(c, [n](auto& v) { v.reserve(n); });
}

const TTablaMemoria::TColumna& TTablaMemoria::Columna(int Campo) const {
  if (Campo < 0 || Campo >= NumeroCampos())
    throw std::out_of_range("Table " + Nombre + ": no column " + std::to_string(Campo));
  return campos[static_cast<std::size_t>(Campo)];
}

const TTablaMemoria::TColumna& TTablaMemoria::Celda(int Fila, int Campo, TTipoCampo Tipo,
                                                    std::size_t& Indice) const {
  const TColumna& c = Columna(Campo);
  if (c.Tipo != Tipo)
    throw std::logic_error("Table " + Nombre + ": the column " + c.Nombre + " is not " +
                           NombreTipo(Tipo));
  // Checked against the stored rows, so the open row at NumeroFilas() + 1 is reachable.
  if (Fila < 1 || Fila > FilasAlmacenadas())
    throw std::out_of_range("Table " + Nombre + ": no row " + std::to_string(Fila));
  Indice = static_cast<std::size_t>(Fila - 1);
  return c;
}

TTablaMemoria::TColumna& TTablaMemoria::Celda(int Fila, int Campo, TTipoCampo Tipo,
                                              std::size_t& Indice) {
  // as_const selects the checked const overload, and the cast removes only that added const.
  return const_cast<TColumna&>(std::as_const(*this).Celda(Fila, Campo, Tipo, Indice));
}

void TTablaMemoria::SetEntero(int Fila, int Campo, std::int32_t Valor) {
  std::size_t i = 0;
  Celda(Fila, Campo, TTipoCampo::Entero, i).Enteros[i] = Valor;
}

std::int32_t TTablaMemoria::GetEntero(int Fila, int Campo) const {
  std::size_t i = 0;
  return Celda(Fila, Campo, TTipoCampo::Entero, i).Enteros[i];
}

void TTablaMemoria::SetReal(int Fila, int Campo, double Valor) {
  std::size_t i = 0;
  Celda(Fila, Campo, TTipoCampo::Real, i).Reales[i] = Valor;
}

double TTablaMemoria::GetReal(int Fila, int Campo) const {
  std::size_t i = 0;
  return Celda(Fila, Campo, TTipoCampo::Real, i).Reales[i];
}

void TTablaMemoria::SetBooleano(int Fila, int Campo, bool Valor) {
  std::size_t i = 0;
  // Stored as one byte; GetBooleano reads any nonzero byte as true.
  Celda(Fila, Campo, TTipoCampo::Booleano, i).Booleanos[i] = Valor ? 1 : 0;
}

bool TTablaMemoria::GetBooleano(int Fila, int Campo) const {
  std::size_t i = 0;
  return Celda(Fila, Campo, TTipoCampo::Booleano, i).Booleanos[i] != 0;
}

#pragma once
// A one-sheet spreadsheet in the BIFF2 record format, which spreadsheet
// programs open as an ".xls" workbook. Cells are collected as records in
// memory; the whole file is built little-endian and saved at once.
//
// File layout: records of a 16-bit number, a 16-bit body length and the body:
// BOF, CODEPAGE, DIMENSIONS, the cells in the order they were added, EOF.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "UnGuardarFichero.h"

// A row or column outside the sheet (1..MaxFilasColumnasXLS), or an integer
// cell value outside 0..65535. Nothing is wrapped into the 16-bit fields.
class EErrorFueraDeHoja : public std::out_of_range {
public:
  using std::out_of_range::out_of_range;
};

inline constexpr int MaxFilasColumnasXLS = 65536;

// Appends bytes, little-endian, to the file being built.
class TMyWriter {
public:
  void EscribirByte(std::uint8_t Valor) { bytes.push_back(static_cast<char>(Valor)); }
  void EscribirPalabra(std::uint16_t Valor);
  void EscribirDoble(double Valor);
  void EscribirCaracteres(std::string_view Caracteres) { bytes.append(Caracteres); }
  // Overwrites the word at Posicion (the length of a record already written).
  void EscribirPalabraEn(std::size_t Posicion, std::uint16_t Valor);

  std::size_t Posicion() const { return bytes.size(); }
  // The bytes handed over; the writer is left empty.
  std::string TomarBytes() { return std::move(bytes); }
  void Reservar(std::size_t Total) { bytes.reserve(Total); }

private:
  std::string bytes;
};

// Kinds of record, indices into the record-number table (kind 1, BLANK, has
// no class: empty cells are simply not written).
enum TTipoRegistroXLS : int {
  trDimension = 0,
  trPalabra = 2,
  trDoble = 3,
  trTexto = 4,
  trBOF = 5,
  trPaginaCodigos = 6,
};
std::uint16_t NumeroRegistroXLS(TTipoRegistroXLS Tipo);

// One record of the file.
class TData {
public:
  virtual ~TData() = default;
  virtual TTipoRegistroXLS Tipo() const = 0;
  virtual void EscribirCuerpo(TMyWriter& Escritor) const = 0;
};

// Beginning of a worksheet: three words 0, 16 (worksheet), 0.
class TBOF final : public TData {
public:
  TTipoRegistroXLS Tipo() const override { return trBOF; }
  void EscribirCuerpo(TMyWriter& Escritor) const override;
};

// The code page of the labels, Windows-1252: readers need it to decode
// accented text. BIFF2 numbers Windows-1252 0x8001 (1252 came with BIFF4).
class TCodePage final : public TData {
public:
  static constexpr std::uint16_t Windows1252 = 0x8001;
  TTipoRegistroXLS Tipo() const override { return trPaginaCodigos; }
  void EscribirCuerpo(TMyWriter& Escritor) const override;
};

// The sheet's extent, always rows 0..1000 and columns 0..100, whatever the cells.
class TDimension final : public TData {
public:
  TTipoRegistroXLS Tipo() const override { return trDimension; }
  void EscribirCuerpo(TMyWriter& Escritor) const override;
};

// The cell header: 0-based row and column, three attribute bytes.
class TCell : public TData {
public:
  // Fila and Columna 0-based; Banderas as TFicheroXLS takes them.
  TCell(std::uint16_t Fila, std::uint16_t Columna, unsigned Banderas);
  int Fila() const { return fila; }
  int Columna() const { return columna; }
  const std::uint8_t* Atributos() const { return atributos; }

protected:
  void EscribirCabecera(TMyWriter& Escritor) const;

private:
  std::uint16_t fila, columna;
  std::uint8_t atributos[3] = {0, 0, 0};
};

// INTEGER: a 16-bit unsigned value.
class TWordCell final : public TCell {
public:
  TWordCell(std::uint16_t Fila, std::uint16_t Columna, std::uint16_t Valor, unsigned Banderas)
      : TCell(Fila, Columna, Banderas), valor(Valor) {}
  TTipoRegistroXLS Tipo() const override { return trPalabra; }
  void EscribirCuerpo(TMyWriter& Escritor) const override;

private:
  std::uint16_t valor;
};

// NUMBER: an 8-byte IEEE double.
class TDoubleCell final : public TCell {
public:
  TDoubleCell(std::uint16_t Fila, std::uint16_t Columna, double Valor, unsigned Banderas)
      : TCell(Fila, Columna, Banderas), valor(Valor) {}
  TTipoRegistroXLS Tipo() const override { return trDoble; }
  void EscribirCuerpo(TMyWriter& Escritor) const override;

private:
  double valor;
};

// LABEL: a length byte and the text's Windows-1252 bytes, no terminator.
class TStrCell final : public TCell {
public:
  static constexpr std::size_t MaxCaracteres = 255;

  // Texto is UTF-8: a character Windows-1252 lacks becomes "?", and the text
  // is cut to MaxCaracteres bytes.
  TStrCell(std::uint16_t Fila, std::uint16_t Columna, std::string_view Texto, unsigned Banderas);
  TTipoRegistroXLS Tipo() const override { return trTexto; }
  void EscribirCuerpo(TMyWriter& Escritor) const override;
  // The bytes that go into the file.
  const std::string& Texto() const { return texto; }

private:
  std::string texto;
};

// The ordered records of one file (owned), and how they become bytes.
class TDispatcher {
public:
  TDispatcher();
  void Anadir(std::unique_ptr<TData> Registro) { registros.push_back(std::move(Registro)); }
  const std::vector<std::unique_ptr<TData>>& Registros() const { return registros; }
  // Every record, each as number, length and body, then EOF.
  std::string ABytes() const;

private:
  std::vector<std::unique_ptr<TData>> registros;
};

class TFicheroXLS {
public:
  // Cell flags: attribute bits of the cell header. Every caller passes 0.
  static constexpr unsigned OcultaXLS = 0x1, BloqueadaXLS = 0x2, SombreadaXLS = 0x4,
                            BordeInferiorXLS = 0x8, BordeSuperiorXLS = 0x10,
                            BordeDerechoXLS = 0x20, BordeIzquierdoXLS = 0x40,
                            AlineadaIzquierdaXLS = 0x80, CentradaXLS = 0x100,
                            AlineadaDerechaXLS = 0x200, RellenoXLS = 0x400;

  // A BOF, a CODEPAGE and a DIMENSIONS record.
  TFicheroXLS() = default;

  // Column first, then row, both 1-based (1..MaxFilasColumnasXLS); outside
  // the sheet EErrorFueraDeHoja, and nothing is added.
  void EscribirNumero(int Columna, int Fila, double Valor, unsigned Banderas = 0);
  void EscribirTexto(int Columna, int Fila, std::string_view Texto, unsigned Banderas = 0);
  // Valor 0..65535, else EErrorFueraDeHoja.
  void EscribirEntero(int Columna, int Fila, int Valor, unsigned Banderas = 0);
  // A cell of a table's text: nothing for an empty text, a NUMBER for a text
  // that is one decimal number ("." as decimal point, whatever the locale),
  // else a LABEL.
  void EscribirValor(int Columna, int Fila, std::string_view Texto, unsigned Banderas = 0);

  // Stores the name and writes the file (Guardar).
  TResultadoGuardado GuardarFichero(const std::string& Nombre);
  // Writes the whole file anew under the stored name, atomically: a failed
  // save leaves the old file as it was.
  TResultadoGuardado Guardar() const;

  const std::string& NombreFichero() const { return nombreFichero; }
  const TDispatcher& Dispatcher() const { return dispatcher; }
  // The file's bytes.
  std::string ABytes() const { return dispatcher.ABytes(); }

private:
  TDispatcher dispatcher;
  std::string nombreFichero;
};

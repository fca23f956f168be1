/*
 * TFicheroXLS turns each 1-based row and column into a 0-based index and appends a cell record to
 * its TDispatcher, which already holds BOF, CODEPAGE and DIMENSIONS. ABytes writes each record as
 * its number, a length placeholder and its body, patches the length, and ends with EOF. Guardar
 * hands those bytes to an atomic save.
 */
#include "UnFicheroXLS.h"

#include <array>
#include <bit>
#include <string>

#include "UnAuxiliar.h"
#include "UnCodificacion.h"

namespace {

// Record numbers by kind; kind 1 is BLANK.
constexpr std::array<std::uint16_t, 7> NumerosRegistro = {0x0000, 0x0001, 0x0002, 0x0003,
                                                           0x0004, 0x0809, 0x0042};
// ABytes writes EOF itself with an empty body, so it has no TData class and no entry in the table.
constexpr std::uint16_t RegistroEOF = 0x000A;

// Attribute bits of the cell header: flag, byte, value added.
struct TBitAtributo {
  unsigned Bandera;
  int Byte;
  std::uint8_t Valor;
};
// Each set flag adds Valor to its header byte. The values are separate bits within each byte, so
// the sum equals an OR, and byte 1 is never touched.
constexpr TBitAtributo BitsAtributo[] = {
    {TFicheroXLS::OcultaXLS, 0, 0x80},        {TFicheroXLS::BloqueadaXLS, 0, 0x40},
    {TFicheroXLS::SombreadaXLS, 2, 0x80},     {TFicheroXLS::BordeInferiorXLS, 2, 0x40},
    {TFicheroXLS::BordeSuperiorXLS, 2, 0x20}, {TFicheroXLS::BordeDerechoXLS, 2, 0x10},
    {TFicheroXLS::BordeIzquierdoXLS, 2, 0x08}, {TFicheroXLS::RellenoXLS, 2, 0x04},
};

// 0-based index of a 1-based row or column of the sheet.
std::uint16_t IndiceHoja(int Valor, const char* Que) {
  // Values 1..65536 map to 0..65535, the whole range of a 16-bit index: column 1 becomes 0 and
  // 65536 becomes 0xFFFF, while 0 or 65537 throws.
  if (Valor < 1 || Valor > MaxFilasColumnasXLS)
    throw EErrorFueraDeHoja(std::string(Que) + " " + std::to_string(Valor) +
                            " fuera de la hoja de cálculo");
  return static_cast<std::uint16_t>(Valor - 1);
}

}  // namespace

std::uint16_t NumeroRegistroXLS(TTipoRegistroXLS Tipo) {
  // Every TTipoRegistroXLS value is below 7, so the index stays inside the table.
  return NumerosRegistro[static_cast<std::size_t>(Tipo)];
}

void TMyWriter::EscribirPalabra(std::uint16_t Valor) {
  // Low byte first, so 0x0809 is written as 09 08.
  EscribirByte(static_cast<std::uint8_t>(Valor & 0xFF));
  EscribirByte(static_cast<std::uint8_t>(Valor >> 8));
}

void TMyWriter::EscribirDoble(double Valor) {
  // Shifting the bit pattern takes the low byte first whatever the host's byte order, giving the
  // IEEE value little-endian.
  const auto b = std::bit_cast<std::uint64_t>(Valor);
  for (int i = 0; i < 8; ++i) EscribirByte(static_cast<std::uint8_t>(b >> (8 * i)));
}

void TMyWriter::EscribirPalabraEn(std::size_t Posicion, std::uint16_t Valor) {
  // Posicion must name two bytes already written; the string is overwritten in place, never grown.
  bytes[Posicion] = static_cast<char>(Valor & 0xFF);
  bytes[Posicion + 1] = static_cast<char>(Valor >> 8);
}

void TBOF::EscribirCuerpo(TMyWriter& Escritor) const {
  Escritor.EscribirPalabra(0);
  Escritor.EscribirPalabra(0x0010);  // a worksheet
  Escritor.EscribirPalabra(0);
}

void TCodePage::EscribirCuerpo(TMyWriter& Escritor) const {
  Escritor.EscribirPalabra(Windows1252);
}

void TDimension::EscribirCuerpo(TMyWriter& Escritor) const {
  Escritor.EscribirPalabra(0);
  Escritor.EscribirPalabra(1000);
  Escritor.EscribirPalabra(0);
  Escritor.EscribirPalabra(100);
}

TCell::TCell(std::uint16_t Fila, std::uint16_t Columna, unsigned Banderas)
    : fila(Fila), columna(Columna) {
  // Alignment fills the two low bits of byte 2 (1 left, 2 centred, 3 right), below the fill and
  // border bits, so adding it never carries into them. For example, right alignment with a bottom
  // border gives 0x43.
  for (const auto& b : BitsAtributo)
    if (Banderas & b.Bandera) atributos[b.Byte] = static_cast<std::uint8_t>(atributos[b.Byte] + b.Valor);
  // Alignment: the first of left, centred, right that is set.
  if (Banderas & TFicheroXLS::AlineadaIzquierdaXLS) atributos[2] += 1;
  else if (Banderas & TFicheroXLS::CentradaXLS) atributos[2] += 2;
  else if (Banderas & TFicheroXLS::AlineadaDerechaXLS) atributos[2] += 3;
}

void TCell::EscribirCabecera(TMyWriter& Escritor) const {
  Escritor.EscribirPalabra(fila);
  Escritor.EscribirPalabra(columna);
  // The header is always 7 bytes: a row word, a column word and three attribute bytes.
  for (std::uint8_t a : atributos) Escritor.EscribirByte(a);
}

void TWordCell::EscribirCuerpo(TMyWriter& Escritor) const {
  EscribirCabecera(Escritor);
  Escritor.EscribirPalabra(valor);
}

void TDoubleCell::EscribirCuerpo(TMyWriter& Escritor) const {
  EscribirCabecera(Escritor);
  Escritor.EscribirDoble(valor);
}

TStrCell::TStrCell(std::uint16_t Fila, std::uint16_t Columna, std::string_view Texto,
                   unsigned Banderas)
    : TCell(Fila, Columna, Banderas), texto(Utf8AWindows1252Aproximado(Texto)) {
  // The cut counts converted Windows-1252 bytes, so the length fits the single byte that
  // EscribirCuerpo writes.
  if (texto.size() > MaxCaracteres) texto.resize(MaxCaracteres);
}

void TStrCell::EscribirCuerpo(TMyWriter& Escritor) const {
  EscribirCabecera(Escritor);
  Escritor.EscribirByte(static_cast<std::uint8_t>(texto.size()));
  Escritor.EscribirCaracteres(texto);
}

TDispatcher::TDispatcher() {
  // The code page goes before the sheet's extent and its cells.
  registros.push_back(std::make_unique<TBOF>());
  registros.push_back(std::make_unique<TCodePage>());
  registros.push_back(std::make_unique<TDimension>());
}

std::string TDispatcher::ABytes() const {
  TMyWriter w;
  // Room for cells of a number each (4 + 15 bytes), so that a large table is
  // not copied as it grows.
  w.Reservar(4 + 19 * registros.size());
  for (const auto& r : registros) {
    // The length is known once the body is written: a 0 first, then the
    // measured length in its place.
    w.EscribirPalabra(NumeroRegistroXLS(r->Tipo()));
    // The offset of the length word. After the body, Posicion() - longitud - 2 is the body's size,
    // for example 7 + 8 = 15 for a NUMBER cell.
    const std::size_t longitud = w.Posicion();
    w.EscribirPalabra(0);
    r->EscribirCuerpo(w);
    // The largest body, a 255-byte label, is 7 + 1 + 255 = 263 bytes, well within the 16-bit
    // length.
    w.EscribirPalabraEn(longitud, static_cast<std::uint16_t>(w.Posicion() - longitud - 2));
  }
  w.EscribirPalabra(RegistroEOF);
  w.EscribirPalabra(0);
  return w.TomarBytes();
}

void TFicheroXLS::EscribirNumero(int Columna, int Fila, double Valor, unsigned Banderas) {
  // Both indices are checked before any record is built, so a cell outside the sheet adds nothing.
  const std::uint16_t c = IndiceHoja(Columna, "Columna"), f = IndiceHoja(Fila, "Fila");
  dispatcher.Anadir(std::make_unique<TDoubleCell>(f, c, Valor, Banderas));
}

void TFicheroXLS::EscribirTexto(int Columna, int Fila, std::string_view Texto, unsigned Banderas) {
  const std::uint16_t c = IndiceHoja(Columna, "Columna"), f = IndiceHoja(Fila, "Fila");
  dispatcher.Anadir(std::make_unique<TStrCell>(f, c, Texto, Banderas));
}

void TFicheroXLS::EscribirEntero(int Columna, int Fila, int Valor, unsigned Banderas) {
  const std::uint16_t c = IndiceHoja(Columna, "Columna"), f = IndiceHoja(Fila, "Fila");
  // The position is checked before the value, so a bad position is reported ahead of a bad value.
  if (Valor < 0 || Valor > 0xFFFF)
    throw EErrorFueraDeHoja("Entero " + std::to_string(Valor) + " fuera de 0..65535");
  dispatcher.Anadir(std::make_unique<TWordCell>(f, c, static_cast<std::uint16_t>(Valor), Banderas));
}

void TFicheroXLS::EscribirValor(int Columna, int Fila, std::string_view Texto, unsigned Banderas) {
  if (Texto.empty()) {
    // Refused all the same outside the sheet, as every cell is.
    IndiceHoja(Columna, "Columna");
    IndiceHoja(Fila, "Fila");
    return;
  }
  Real Valor = 0;
  // When TextoAReal fails, the whole text is kept as a label.
  if (TextoAReal(Texto, Valor))
    EscribirNumero(Columna, Fila, static_cast<double>(Valor), Banderas);
  else
    EscribirTexto(Columna, Fila, Texto, Banderas);
}

TResultadoGuardado TFicheroXLS::GuardarFichero(const std::string& Nombre) {
  // The name is stored even if the save fails, so a later Guardar tries the same file again.
  nombreFichero = Nombre;
  return Guardar();
}

TResultadoGuardado TFicheroXLS::Guardar() const {
  // The complete file is built in memory before the save starts.
  return GuardarFicheroAtomico(nombreFichero, ABytes());
}

#pragma once
// How the cycle results are laid out when exported as text: the column
// separator, the blanks between columns when it is spaces, and whether the
// two header lines are kept and with which leading marker. The settings live
// for the run and are stored in no file; the format window edits them, the
// text exporter reads them.
#include <string>

enum TSeparadorColumnas : int {
  scEspacios = 0,
  scTabulador = 1,
  scPuntoYComa = 2,
  scComa = 3,
};
inline constexpr int NumeroSeparadores = 4;

class TFormatoExportar {
public:
  static constexpr int MinEspacios = 1, MaxEspacios = 8;

  TSeparadorColumnas Separador() const { return separador; }
  // A value outside the four separators is ignored.
  void SetSeparador(int Separador);
  int NumEspacios() const { return numEspacios; }
  // Kept within MinEspacios..MaxEspacios.
  void SetNumEspacios(int Numero);
  bool CabeceraIncrustada() const { return cabeceraIncrustada; }
  void SetCabeceraIncrustada(bool Incrustada) { cabeceraIncrustada = Incrustada; }
  const std::string& MarcadorCabecera() const { return marcadorCabecera; }
  void SetMarcadorCabecera(const std::string& Marcador) { marcadorCabecera = Marcador; }

  // What goes between two columns: NumEspacios blanks, a tab, ";" or ",".
  std::string TextoSeparador() const;

  // The number of spaces is edited only for the spaces separator, the marker
  // only while the header is kept.
  bool EspaciosEditables() const { return separador == scEspacios; }
  bool MarcadorEditable() const { return cabeceraIncrustada; }

  // An editing session of the window: the separator and the number of spaces
  // are remembered when it opens and put back when it is cancelled; the
  // header flag keeps its last state either way. The marker edited in the
  // window is taken only on acceptance.
  void IniciarEdicion();
  void CancelarEdicion();
  void AceptarEdicion(const std::string& Marcador) { marcadorCabecera = Marcador; }

private:
  TSeparadorColumnas separador = scEspacios;
  int numEspacios = 2;
  bool cabeceraIncrustada = true;
  std::string marcadorCabecera = "#";
  TSeparadorColumnas separadorRecordado = scEspacios;
  int numEspaciosRecordado = 2;
};

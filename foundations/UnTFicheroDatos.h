#pragma once
// The reader and writer of the program's INI data files (mechanisms, curves,
// shapes, synthesis variables, recent files, the description), with the value
// conventions they share: Booleans "Si"/"No", reals in shortest form with ".",
// vectors as two reals and one blank, the empty text as one blank, numbers that
// may be written as expressions.
//
// Reading keeps a sticky flag: operations only ever clear LecturaCorrecta, and
// callers test it after a whole record or file. Writes go to the INI in memory;
// the caller saves with FicheroIni().Guardar() and checks the result.
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "UnTFicheroIni.h"
#include "UnTVector.h"
#include "UnTipos.h"

struct TTresReales {
  Real A = 0;
  Real B = 0;
  Real C = 0;
};

class TFicheroDatos {
public:
  // Loads the file (an absent file gives an empty INI). A file that exists but
  // cannot be read gives an empty INI and LecturaCorrecta() false.
  explicit TFicheroDatos(const std::string& NombreFichero);

  bool LecturaCorrecta() const { return lecturaCorrecta; }
  // Clears the flag for a fault the caller found itself (a record in an old form).
  void AnularLecturaCorrecta() { lecturaCorrecta = false; }
  const std::string& SeccionActual() const { return seccionActual; }
  TFicheroIni& FicheroIni() { return ini; }
  const TFicheroIni& FicheroIni() const { return ini; }

  // --- Sections ---
  // Whether a section of that name exists; a missing one clears LecturaCorrecta.
  bool ExisteSeccion(std::string_view Seccion);
  // Whether the key exists in the first section of that name in the INI (not
  // the cache of the current section); the flag is untouched.
  bool ExisteValor(std::string_view Seccion, std::string_view Clave) const;
  // The same in the current section (the selected one of a repeated name);
  // false when it does not exist.
  bool ExisteValorSeccionActual(std::string_view Clave) const;
  // Erases the first section of that name when ExisteSeccion finds it.
  void BorrarSeccion(std::string_view Seccion);
  // Every section name in file order, repeated names included.
  std::vector<std::string> LeerSecciones() const;
  // Makes the Ordinal-th (0-based) section of that name current and caches its
  // key lines. Readers and writers then use it. When it does not exist, readers
  // find nothing; a write appends it at the end of the file when it is the
  // next section of that name (Ordinal equal to their number) and raises
  // EErrorConversion, naming the section and the ordinal, otherwise.
  void SeleccionarSeccion(std::string_view Seccion, int Ordinal = 0);
  // Selects the section at Indice of LeerSecciones() (its name and the ordinal
  // of that name up to it); std::out_of_range outside the sections.
  void SeleccionarSeccionIndice(int Indice);
  // Appends a new, empty section of that name at the end of the INI and makes
  // it current; a section of the same name already there is kept. Writers
  // then fill the new one. For files written fresh, where names may repeat.
  void AgregarSeccion(std::string_view Seccion);

  // --- Lines of the current section, uninterpreted ---
  // The lines as the INI holds them ("key=value" as written, other lines as
  // read), not normalised; empty when the current section does not exist.
  std::vector<std::string> LeerLineasSeccion() const;
  // Appends each line to the current section (created as the writers create
  // it), taken as the reader takes a line of a file; lines
  // come from LeerLineasSeccion. No lines: nothing at all. The cache is not
  // refreshed, as with writes.
  void EscribirLineasSeccion(const std::vector<std::string>& Lineas);

  // --- Readers of the current section (values as cached at selection) ---
  // The value with tabs turned into blanks, trimmed; "" when absent.
  std::string LeerValor(std::string_view Clave) const;
  // True only for exactly "Si".
  bool LeerBooleano(std::string_view Clave) const;
  // Empty: 0. Otherwise the leading integer (a "," read as "."); characters
  // after it clear LecturaCorrecta; no leading integer raises EErrorConversion.
  int LeerEntero(std::string_view Clave);
  // As LeerEntero, for a real.
  Real LeerReal(std::string_view Clave);
  // Empty: (0, 0). Otherwise two reals (a "," read as "."); a part that does
  // not begin with a real raises EErrorConversion; text after Y is ignored.
  TVector LeerVector(std::string_view Clave) const;
  std::string LeerTexto(std::string_view Clave) const;

  // Readers of a record whose values are judged one by one after they are
  // read (an entity's section of a mechanism): a present value that holds
  // no number at all, an empty or blank one among them, is a bad value of
  // its key alone. They raise nothing for it, leave LecturaCorrecta as it
  // is and count it in ValoresIlegibles(). An absent key, and a number
  // followed by other characters, read as LeerReal and LeerEntero read them.
  int ValoresIlegibles() const { return valoresIlegibles; }
  // NaN for a value with no number (or none a long double holds): the
  // caller's number rule refuses it as it refuses a number out of range.
  Real LeerRealONaN(std::string_view Clave);
  // X and Y as LeerVector reads them, each part with no number NaN; when X
  // is none its text runs to the first blank, and Y is read after it.
  TVector LeerVectorONaN(std::string_view Clave);
  // Previo for a value with no whole number, or one beyond 32 bits.
  int LeerEnteroOPrevio(std::string_view Clave, int Previo);

  // Defaulted readers: the default when the value is empty or is not wholly of
  // the kind; they never raise and never touch LecturaCorrecta.
  bool LeerBooleanoPorDefecto(std::string_view Clave, bool Defecto) const;
  int LeerEnteroPorDefecto(std::string_view Clave, int Defecto) const;
  Real LeerRealPorDefecto(std::string_view Clave, Real Defecto) const;
  TVector LeerVectorPorDefecto(std::string_view Clave, TVector Defecto) const;
  std::string LeerTextoPorDefecto(std::string_view Clave, const std::string& Defecto) const;

  // Blank-separated expressions (a "," read as "."), each evaluated by a fresh
  // parser with the built-in functions; empty value: zeros. Fewer or more
  // parts than needed, or an invalid expression, raises the parser's error.
  TTresReales LeerTresExpresiones(std::string_view Clave) const;
  TVector LeerVectorExpresiones(std::string_view Clave) const;

  // X, one separator character, then Y from the trimmed rest; characters after
  // Y are ignored. Empty text: (0, 0) without error. Error is true when a part
  // does not begin with a real.
  static void TextoAVector(const std::string& Texto, bool& Error, TVector& Vector);

  // --- Writers into the current section of the INI ---
  // A current section that cannot be written is refused (SeleccionarSeccion).
  // An empty text is written as " ".
  void EscribirTexto(std::string_view Clave, std::string_view Texto);
  void EscribirBooleano(std::string_view Clave, bool Valor);
  void EscribirEntero(std::string_view Clave, int Valor);
  // Shortest text (RealATexto with MaxInt). A non-finite value is refused with
  // EErrorConversion naming the key, and nothing is written.
  void EscribirReal(std::string_view Clave, Real Valor);
  // X and Y as EscribirReal, one blank between; a non-finite part is refused.
  void EscribirVector(std::string_view Clave, TVector Valor);

private:
  // Makes current the section found at Indice (-1: none) as Nombre, Ordinal.
  void Seleccionar(std::string Nombre, int Ordinal, int Indice);
  const std::string* BuscarEnCache(std::string_view Clave) const;
  // Index of the current section in the INI, appended when it is the next of
  // its name; EErrorConversion for any other missing one.
  int IndiceSeccionEscritura();
  void Escribir(std::string_view Clave, std::string_view Valor);

  TFicheroIni ini;
  bool lecturaCorrecta = true;
  int valoresIlegibles = 0;
  std::string seccionActual;
  int ordinalActual = 0;
  // Key lines of the current section as selected: folded key -> value as
  // written (of the first line of the key).
  std::unordered_map<std::string, std::string> valoresSeccion;
};

#pragma once
// An INI text held in memory: sections of key=value lines, read from a file or
// from bytes and written back only on request. Everything passed in and out is
// UTF-8; the file itself may be UTF-8 or Windows-1252 (see ABytes).
//
// Sections keep file order and may repeat: a name finds the first section of
// that name; the k-th (0-based ordinal) can be asked for, and every section
// can be reached by its index in file order. Names and keys match ignoring the
// case of ASCII and of Windows-1252's accented letters.
//
// Sections by name and keys by section are indexed, so that finding one does
// not scan the file and reading a whole file takes time proportional to it.
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "UnGuardarFichero.h"

// Reads the whole file. False when it exists but cannot be read; an absent
// file (or an empty name) is read as empty.
bool LeerBytesFichero(const std::string& Nombre, std::string& Bytes);
// The text of a data file's bytes: UTF-8 when valid (a byte-order mark is
// dropped), else Windows-1252.
std::string TextoDeBytes(std::string_view Bytes);

class TFicheroIni {
public:
  // An empty INI with no file name.
  TFicheroIni() = default;
  // Loads NombreFichero. An absent file gives an empty INI; a file that exists
  // but cannot be read gives an empty INI with LecturaFallida() set.
  explicit TFicheroIni(std::string NombreFichero);
  // An INI over the given bytes, with no file name.
  static TFicheroIni DesdeBytes(std::string_view Bytes);

  // Replaces the whole content by the text of Bytes: UTF-8 when valid (a
  // byte-order mark is dropped), else Windows-1252; LF or CR LF line ends.
  // Blank lines, ";" comments and lines before the first section are dropped.
  void CargarBytes(std::string_view Bytes);

  const std::string& NombreFichero() const { return nombreFichero; }
  void EstablecerNombreFichero(std::string Nombre) { nombreFichero = std::move(Nombre); }
  // The file existed but could not be read (a folder of that name, an I/O error).
  bool LecturaFallida() const { return lecturaFallida; }

  // --- Sections, in file order (duplicates included) ---
  std::vector<std::string> LeerSecciones() const;
  int NumeroSecciones() const { return static_cast<int>(secciones.size()); }
  // Name of the section at Indice (0 .. NumeroSecciones() - 1); std::out_of_range outside.
  const std::string& NombreSeccion(int Indice) const;
  // Index of the Ordinal-th (0-based) section named Nombre; -1 when there is none.
  int BuscarSeccion(std::string_view Nombre, int Ordinal = 0) const;
  bool ExisteSeccion(std::string_view Nombre) const { return BuscarSeccion(Nombre) >= 0; }
  // Some section name begins with Prefijo (case ignored as for names).
  bool ExisteSeccionConPrefijo(std::string_view Prefijo) const;
  // Erases the first section named Nombre; false when there is none.
  bool BorrarSeccion(std::string_view Nombre);
  // Erases the section at Indice (later sections move down by one); nothing outside.
  void BorrarSeccionIndice(int Indice);
  // Appends an empty section named Nombre at the end of the file, even when a
  // section of that name exists (the new one is the last of its name), and
  // returns its index.
  int AgregarSeccion(std::string_view Nombre);
  // How many sections before Indice share its name: the ordinal that
  // BuscarSeccion takes to find it. -1 outside the sections.
  int OrdinalSeccion(int Indice) const;

  // --- Keys of the first section of a name ---
  bool ExisteValor(std::string_view Seccion, std::string_view Clave) const;
  // The value exactly as written after the first "=" of the key's line (the
  // first line of that key). False, Valor untouched, when section or key is absent.
  bool LeerCadena(std::string_view Seccion, std::string_view Clave, std::string& Valor) const;
  std::string LeerCadena(std::string_view Seccion, std::string_view Clave,
                         std::string_view Defecto = {}) const;
  // An existing key keeps its spelling and place; a new key goes to the end of
  // the section, a new section to the end of the file.
  void EscribirCadena(std::string_view Seccion, std::string_view Clave, std::string_view Valor);
  // The keys of the section in order, as spelt in the file; empty when absent.
  std::vector<std::string> LeerClaves(std::string_view Seccion) const;

  // --- Keys of the section at an index (for repeated names) ---
  // Readers find nothing at an index outside the sections; the writer raises
  // std::out_of_range there.
  bool ExisteValorIndice(int Indice, std::string_view Clave) const;
  bool LeerCadenaIndice(int Indice, std::string_view Clave, std::string& Valor) const;
  void EscribirCadenaIndice(int Indice, std::string_view Clave, std::string_view Valor);
  std::vector<std::string> LeerClavesIndice(int Indice) const;
  // Key and value of every key line of the section, in order.
  std::vector<std::pair<std::string, std::string>> LeerValoresSeccionIndice(int Indice) const;
  // Every line of the section in order, as ATexto writes it: "key=value" for
  // key lines, other lines as read. Empty outside the sections.
  std::vector<std::string> LeerLineasIndice(int Indice) const;
  // Appends one line to the section, taken as the reader takes a line: with
  // "=" it is a key line (a second line of a key already there is kept; the
  // readers find the first), otherwise a plain line. Linea holds no line
  // break and is not a "[name]" header. std::out_of_range outside the sections.
  void AgregarLineaIndice(int Indice, std::string_view Linea);

  // --- Text ---
  // "[name]", its lines, one empty line after each section, all with CR LF.
  std::string ATexto() const;
  // ATexto() in Windows-1252 when every character fits, else in UTF-8 without
  // a byte-order mark.
  std::string ABytes() const;
  // Saves ABytes() atomically to NombreFichero() (GuardarFicheroAtomico); the
  // old file is untouched on failure. No file name is a failure too.
  TResultadoGuardado Guardar() const;
  TResultadoGuardado GuardarComo(const std::string& Nombre) const;

private:
  struct TLinea {
    bool EsClave = false;
    std::string Clave;         // trimmed, as spelt (key lines)
    std::string ClavePlegada;  // Clave folded for comparisons
    std::string Valor;         // key lines: text after the first "="; others: the whole line
  };
  struct TSeccion {
    std::string Nombre;
    std::string NombrePlegado;
    int Ordinal = 0;  // sections of the same name before it
    std::vector<TLinea> Lineas;
    // Folded key -> index in Lineas of the first line of that key.
    std::unordered_map<std::string, std::size_t> Claves;
  };

  static TLinea LineaDeTexto(std::string_view Linea);
  // Appends the line, indexing it when it is the first of its key.
  static void AnadirLinea(TSeccion& S, TLinea L);
  static const TLinea* BuscarLinea(const TSeccion& S, const std::string& ClavePlegada);
  static void Escribir(TSeccion& S, std::string_view Clave, std::string_view Valor);
  const TSeccion* Seccion(int Indice) const;
  // Appends a section named Nombre (already trimmed) and returns its index.
  int AnadirSeccion(std::string Nombre);
  // The name index and the ordinals again from the sections, after an erase.
  void IndexarSecciones();

  std::string nombreFichero;
  bool lecturaFallida = false;
  std::vector<TSeccion> secciones;
  // Folded name -> indices of the sections of that name, in file order.
  std::unordered_map<std::string, std::vector<int>> deNombre;
};

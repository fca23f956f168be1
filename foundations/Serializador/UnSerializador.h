#pragma once
// Stores the declared properties of an object in named sections of an INI
// text and reads them back, recursing into nested objects, string lists and
// collections.
//
// Layout for an object in section S (each property under its declared name,
// in name order ignoring case; read-only properties are not stored):
//   integer, character          key in S, decimal integer
//   real                        key in S: "TDateTime" as "2024-05-01 13:45:00",
//                               "TDate" as "2024-05-01", "TTime" as "13:45:00",
//                               any other real in shortest form with "."
//   enumeration, set, text      key in S: the value name, "[a,b]", the text
//   component reference         key in S: the component's name ("" for none)
//   nested object               section S\name: a string list as keys Line0,
//                               Line1, ...; any other object by its properties;
//                               a collection also "rt_TCollection=1" and each
//                               item i in section S\name\CItem<i>
//   other kinds                 not stored
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UnGuardarFichero.h"
#include "UnRTTI.h"
#include "UnTFicheroIni.h"
#include "UnTipos.h"

// What a load found. Strict mode (the default): a value that cannot be read as
// a number or a date reads as 0, and a text naming no value of an enumeration
// or set raises EErrorConversion. Lenient mode: any value that cannot be
// converted to its property's kind (also a number that is out of range for it)
// leaves the property unchanged and its name is listed in NoConvertidas.
struct TInformeLectura {
  bool Tolerante = false;
  // Properties that had neither a key nor a section, comma-separated.
  std::string NoEncontradas;
  // Lenient mode: properties whose value could not be used, comma-separated.
  std::string NoConvertidas;
};

// The walk over the properties; the storage primitives are left to the
// derived class. Section paths use "\" between levels.
class TSerializadorAbstract {
public:
  TSerializadorAbstract() = default;
  virtual ~TSerializadorAbstract() = default;
  TSerializadorAbstract(const TSerializadorAbstract&) = delete;
  TSerializadorAbstract& operator=(const TSerializadorAbstract&) = delete;

  // The path up to and including its last "\" ("" when it has none).
  virtual std::string ObtenerSeccionPadre(const std::string& Seccion) const;
  // Seccion + "\" + Nombre.
  virtual std::string ComponerSubseccion(const std::string& Seccion,
                                         const std::string& Nombre) const;
  // The part of the path after its last "\" (the whole path when it has none).
  virtual std::string ObtenerNombreFinal(const std::string& Seccion) const;
  // Called after a nested object's section has been erased.
  virtual void PrepararSeccion(const std::string& Seccion) = 0;
  virtual void BorrarSeccion(const std::string& Seccion) = 0;
  virtual bool ExisteSeccion(const std::string& Seccion) const = 0;
  // Some section name begins with Texto.
  virtual bool ExisteSeccionConPrefijo(const std::string& Texto) const = 0;
  virtual bool ExisteValor(const std::string& Seccion, const std::string& Clave) const = 0;

  virtual void EscribirTexto(const std::string& Seccion, const std::string& Clave,
                             const std::string& Texto) = 0;
  // Dates and times: days since 1899-12-30, the fraction being the time of day.
  virtual void EscribirFechaHora(const std::string& Seccion, const std::string& Clave,
                                 Real Valor) = 0;
  virtual void EscribirHora(const std::string& Seccion, const std::string& Clave,
                            Real Valor) = 0;
  virtual void EscribirFecha(const std::string& Seccion, const std::string& Clave,
                             Real Valor) = 0;
  virtual void EscribirReal(const std::string& Seccion, const std::string& Clave,
                            Real Valor) = 0;
  virtual void EscribirEntero(const std::string& Seccion, const std::string& Clave,
                              std::int64_t Valor) = 0;

  // "" when the key is absent.
  virtual std::string LeerTexto(const std::string& Seccion, const std::string& Clave) const = 0;
  // The typed reads give nothing when the key is absent or its value cannot be
  // read as that type; the walk then takes 0 (strict) or keeps the value (lenient).
  virtual std::optional<Real> LeerFechaHora(const std::string& Seccion,
                                            const std::string& Clave) const = 0;
  virtual std::optional<Real> LeerHora(const std::string& Seccion,
                                       const std::string& Clave) const = 0;
  virtual std::optional<Real> LeerFecha(const std::string& Seccion,
                                        const std::string& Clave) const = 0;
  virtual std::optional<Real> LeerReal(const std::string& Seccion,
                                       const std::string& Clave) const = 0;
  virtual std::optional<std::int64_t> LeerEntero(const std::string& Seccion,
                                                 const std::string& Clave) const = 0;

  // Erases Seccion and writes the object's properties into it.
  virtual void DoSerializeFrom(TPersistent* Source, const std::string& Seccion);
  // The same with the visible properties of a prepared wrapper; nested objects
  // take its kind set and excluded names.
  virtual void DoSerializeFrom(TRTTIWrapper* Source, const std::string& Seccion);
  // Reads the object's writable properties from Seccion; absent keys keep
  // the current values and are listed in Informe.NoEncontradas.
  virtual void DoDeserializeTo(TPersistent* Target, const std::string& Seccion,
                               TInformeLectura& Informe);
  virtual void DoDeserializeTo(TRTTIWrapper* Target, const std::string& Seccion,
                               TInformeLectura& Informe);

  // A new serializer of the same class.
  virtual std::unique_ptr<TSerializadorAbstract> Create() const = 0;

private:
  void SerializarAnidado(TPersistent* Objeto, const std::string& Seccion,
                         const TRTTIWrapper& Exterior);
  void DeserializarAnidado(TPersistent* Objeto, const std::string& Seccion,
                           const TRTTIWrapper& Exterior, TInformeLectura& Informe);
};

// The serializer over an in-memory INI file (TFicheroIni). Names and keys
// match ignoring case; values are read trimmed. A number is read by the rule
// of a number typed in a box with the point alone (LeerValorConPunto: finite
// as a double; an integer whole and within 32 bits, in any spelling, "1e2"
// being 100).
class TSerializadorINI : public TSerializadorAbstract {
public:
  // Each of the file operations opens the file, erases the section, writes the
  // object, and saves atomically: a failed save leaves the old file as it was
  // and says why. A file that exists but cannot be read is not overwritten.
  TResultadoGuardado SaveObjToIniFile(TPersistent* Source, const std::string& NombreFichero,
                                      const std::string& Seccion);
  // Without the named properties (case ignored).
  TResultadoGuardado SaveObjToIniFile(TPersistent* Source, const std::string& NombreFichero,
                                      const std::vector<std::string>& Excluidas,
                                      const std::string& Seccion);
  TResultadoGuardado SaveObjToIniFile(TRTTIWrapper* Source, const std::string& NombreFichero,
                                      const std::string& Seccion);
  // The same on an open INI file, which is not saved.
  void SaveObjToIniFile(TFicheroIni& Ini, TPersistent* Source, const std::string& Seccion);
  void SaveObjToIniFile(TFicheroIni& Ini, TPersistent* Source,
                        const std::vector<std::string>& Excluidas, const std::string& Seccion);
  void SaveObjToIniFile(TFicheroIni& Ini, TRTTIWrapper* Source, const std::string& Seccion);

  // Reads the object from the section of the file (never written). Returns
  // false when the file exists but could not be read (nothing is then found).
  bool LoadObjFromIniFile(TPersistent* Target, const std::string& NombreFichero,
                          std::string& NoEncontradas, const std::string& Seccion);
  bool LoadObjFromIniFile(TPersistent* Target, const std::string& NombreFichero,
                          TInformeLectura& Informe, const std::string& Seccion);
  bool LoadObjFromIniFile(TRTTIWrapper* Target, const std::string& NombreFichero,
                          TInformeLectura& Informe, const std::string& Seccion);
  // The same on an open INI file.
  void LoadObjFromIniFile(TFicheroIni& Ini, TPersistent* Target, std::string& NoEncontradas,
                          const std::string& Seccion);
  void LoadObjFromIniFile(TFicheroIni& Ini, TPersistent* Target, TInformeLectura& Informe,
                          const std::string& Seccion);
  void LoadObjFromIniFile(TFicheroIni& Ini, TRTTIWrapper* Target, TInformeLectura& Informe,
                          const std::string& Seccion);

  // The INI file being worked on (set during the operations above).
  TFicheroIni* GetFicheroIni() const { return ini; }
  void SetFicheroIni(TFicheroIni* Ini) { ini = Ini; }

  void PrepararSeccion(const std::string& Seccion) override;
  // Erases every section of that name.
  void BorrarSeccion(const std::string& Seccion) override;
  bool ExisteSeccion(const std::string& Seccion) const override;
  bool ExisteSeccionConPrefijo(const std::string& Texto) const override;
  bool ExisteValor(const std::string& Seccion, const std::string& Clave) const override;
  void EscribirTexto(const std::string& Seccion, const std::string& Clave,
                     const std::string& Texto) override;
  void EscribirFechaHora(const std::string& Seccion, const std::string& Clave,
                         Real Valor) override;
  void EscribirHora(const std::string& Seccion, const std::string& Clave, Real Valor) override;
  void EscribirFecha(const std::string& Seccion, const std::string& Clave, Real Valor) override;
  void EscribirReal(const std::string& Seccion, const std::string& Clave, Real Valor) override;
  void EscribirEntero(const std::string& Seccion, const std::string& Clave,
                      std::int64_t Valor) override;
  std::string LeerTexto(const std::string& Seccion, const std::string& Clave) const override;
  std::optional<Real> LeerFechaHora(const std::string& Seccion,
                                    const std::string& Clave) const override;
  std::optional<Real> LeerHora(const std::string& Seccion,
                               const std::string& Clave) const override;
  std::optional<Real> LeerFecha(const std::string& Seccion,
                                const std::string& Clave) const override;
  std::optional<Real> LeerReal(const std::string& Seccion,
                               const std::string& Clave) const override;
  std::optional<std::int64_t> LeerEntero(const std::string& Seccion,
                                         const std::string& Clave) const override;

  std::unique_ptr<TSerializadorAbstract> Create() const override;

private:
  TFicheroIni& Ini() const;
  TFicheroIni* ini = nullptr;
};

// The shared serializer, created on first use.
TSerializadorINI& SerializadorINI();

// Date and time texts (ISO 8601) of a day count since 1899-12-30: the integer
// part is the date, the fraction the time of day (for days before that date
// the time is the fraction's magnitude), to the nearest second.
std::string FechaHoraATexto(Real Valor);  // "2024-05-01 13:45:00"
std::string FechaATexto(Real Valor);      // "2024-05-01"
std::string HoraATexto(Real Valor);       // "13:45:00"
// The inverse conversions of a whole text of that form; false when it is not one.
bool TextoAFechaHora(const std::string& Texto, Real& Valor);
bool TextoAFecha(const std::string& Texto, Real& Valor);
bool TextoAHora(const std::string& Texto, Real& Valor);

/*
 * Saves the declared properties of an object into INI sections and reads them back. The abstract
 * serializer walks a TRTTIWrapper's visible properties, picks how each one is stored (integer,
 * real, text, component reference by name, or nested object in the subsection "Section\Name"), and
 * calls storage primitives that TSerializadorINI implements over a TFicheroIni. String lists are
 * stored as LineN keys, and collections as their own properties plus CItemN subsections. The INI
 * file is attached only for the length of one public call through TUsoIni, so the primitives throw
 * when they are called outside such a call. Dates are written as ISO text, and a stored date value
 * counts days since 1899-12-30.
 */
#include "UnSerializador.h"

#include <cerrno>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "UnAuxiliar.h"
#include "UnCodificacion.h"
#include "UnErrores.h"
#include "UnTCollection.h"
#include "UnTStringList.h"

namespace {

// Every null-object check in this file ends here, as a std::logic_error naming the public
// operation and the argument.
[[noreturn]] void Nulo(const char* Operacion, const char* Argumento) {
  throw std::logic_error(std::string(Operacion) + ": " + Argumento + " cannot be nil");
}

// Drops every byte at or below a space, control characters included, from both ends; a value that
// is all blanks becomes empty.
std::string_view Recortar(std::string_view S) {
  std::size_t i = 0, j = S.size();
  while (i < j && static_cast<unsigned char>(S[i]) <= ' ') ++i;
  while (j > i && static_cast<unsigned char>(S[j - 1]) <= ' ') --j;
  return S.substr(i, j - i);
}

// Builds the comma-separated name lists of TInformeLectura, e.g. "" then "A" then "B" gives "A,B".
void AnadirNombre(std::string& Lista, const std::string& Nombre) {
  if (!Lista.empty()) Lista += ',';
  Lista += Nombre;
}

// How a property is stored.
enum class TForma { fNinguna, fEntero, fReal, fTexto, fReferencia, fAnidado };

// Decides both what is written and what is looked for on reading. A class property is stored as a
// name reference only when it is declared exactly as TComponent, and as a nested subsection for
// any class outside the TComponent tree. A class property with no declared class, and any kind not
// listed, is not stored.
TForma FormaDe(const TInfoPropiedad& P) {
  switch (P.Tipo) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkChar: return TForma::fEntero;
    case TTypeKind::tkFloat: return TForma::fReal;
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkSet:
    case TTypeKind::tkString: return TForma::fTexto;
    case TTypeKind::tkClass:
      if (!P.ClaseDeclarada) return TForma::fNinguna;
      if (P.ClaseDeclarada == &TComponent::Clase()) return TForma::fReferencia;
      // A component of a derived class is neither a reference nor nested.
      if (P.ClaseDeclarada->DerivaDe(TComponent::Clase())) return TForma::fNinguna;
      return TForma::fAnidado;
    default: return TForma::fNinguna;
  }
}

enum class TClaseReal { crReal, crFechaHora, crHora, crFecha };

// The float's declared type name, compared ignoring case, chooses the text format; any other float
// type is written as a plain number.
TClaseReal ClaseReal(const TInfoPropiedad& P) {
  if (IgualesSinMayusculas(P.NombreTipo, "TDateTime")) return TClaseReal::crFechaHora;
  if (IgualesSinMayusculas(P.NombreTipo, "TTime")) return TClaseReal::crHora;
  if (IgualesSinMayusculas(P.NombreTipo, "TDate")) return TClaseReal::crFecha;
  return TClaseReal::crReal;
}

// Key and subsection names for list lines and collection items, counted from 0: Line0, Line1,
// CItem0, and so on.
std::string Linea(int I) { return "Line" + std::to_string(I); }
std::string Item(int I) { return "CItem" + std::to_string(I); }

// --- Dates: days since 1899-12-30 ---

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
std::int64_t DiasDesdeCivil(std::int64_t A, int M, int D) {
  // Counts years from March so the leap day falls at the end of a year; January and February
  // belong to the year before. Trace for 1970-01-01: A=1969, era=4, ae=369, da=306, de=135080, and
  // 4*146097+135080-719468 = 0.
  A -= M <= 2;
  // Floor division for negative years, so a date before year 0 lands in the previous 400-year era.
  const std::int64_t era = (A >= 0 ? A : A - 399) / 400;
  const std::int64_t ae = A - era * 400;
  const std::int64_t da = (153 * (M + (M > 2 ? -3 : 9)) + 2) / 5 + D - 1;
  const std::int64_t de = ae * 365 + ae / 4 - ae / 100 + da;
  return era * 146097 + de - 719468;
}

// The inverse of DiasDesdeCivil. Trace for Z=0: Z=719468, era=4, de=135080, ae=369, da=306, mp=10,
// which gives D=1, M=1 and A=1970.
void CivilDesdeDias(std::int64_t Z, std::int64_t& A, int& M, int& D) {
  Z += 719468;
  const std::int64_t era = (Z >= 0 ? Z : Z - 146096) / 146097;
  const std::int64_t de = Z - era * 146097;
  const std::int64_t ae = (de - de / 1460 + de / 36524 - de / 146096) / 365;
  const std::int64_t da = de - (365 * ae + ae / 4 - ae / 100);
  const std::int64_t mp = (5 * da + 2) / 153;
  D = static_cast<int>(da - (153 * mp + 2) / 5 + 1);
  M = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  A = ae + era * 400 + (M <= 2);
}

constexpr std::int64_t Epoca = -25569;  // 1899-12-30 in days since 1970-01-01
constexpr Real DiaMinimo = -693593;      // 0001-01-01
constexpr Real DiaMaximo = 2958466;      // 10000-01-01

// Whole day and second of the day, rounded to the second.
void Descomponer(Real Valor, std::int64_t& Dia, std::int64_t& Segundo) {
  // Rejects NaN, infinities and values at or below -693594 or at or above DiaMaximo before any day
  // arithmetic.
  if (!std::isfinite(Valor) || Valor <= DiaMinimo - 1 || Valor >= DiaMaximo)
    throw EErrorConversion("'" + RealATexto(MaxInt, Valor) + "' no es una fecha válida");
  // The day is truncated toward zero, and the time is the magnitude of the fraction, e.g. -1.25
  // gives day -1 and second 21600.
  Dia = static_cast<std::int64_t>(std::trunc(Valor));
  Segundo = std::llround(std::fabs(Valor - std::trunc(Valor)) * 86400.0L);
  // A fraction that rounds up to a full day carries away from zero: 0.9999999 gives day 1 at
  // second 0, and -0.9999999 gives day -1.
  if (Segundo >= 86400) {
    Segundo = 0;
    Dia += Valor < 0 ? -1 : 1;
  }
}

// Expects 0..99, which holds for the month, the day and the parts of a second of the day.
std::string DosCifras(std::int64_t N) {
  return std::string(1, static_cast<char>('0' + N / 10)) + static_cast<char>('0' + N % 10);
}

// Turns a stored day into a Unix day before converting, and pads the year to four digits, e.g. day
// 0 gives "1899-12-30".
std::string TextoFecha(std::int64_t Dia) {
  std::int64_t a = 0;
  int m = 0, d = 0;
  CivilDesdeDias(Dia + Epoca, a, m, d);
  std::string t = std::to_string(a);
  if (t.size() < 4) t.insert(0, 4 - t.size(), '0');
  return t + "-" + DosCifras(m) + "-" + DosCifras(d);
}

// Expects 0..86399, e.g. 3725 gives "01:02:05".
std::string TextoHora(std::int64_t Segundo) {
  return DosCifras(Segundo / 3600) + ":" + DosCifras(Segundo / 60 % 60) + ":" +
         DosCifras(Segundo % 60);
}

// True only when exactly N decimal digits sit at Desde; a short text or any other byte gives
// false.
bool Cifras(std::string_view T, std::size_t Desde, std::size_t N, int& Valor) {
  Valor = 0;
  if (T.size() < Desde + N) return false;
  for (std::size_t i = Desde; i < Desde + N; ++i) {
    if (T[i] < '0' || T[i] > '9') return false;
    Valor = Valor * 10 + (T[i] - '0');
  }
  return true;
}

// "YYYY-MM-DD" as days since 1899-12-30.
bool LeerFechaISO(std::string_view T, std::int64_t& Dia) {
  int a = 0, m = 0, d = 0;
  // Needs exactly "YYYY-MM-DD" with year 1 or later and month 1..12.
  if (T.size() != 10 || T[4] != '-' || T[7] != '-' || !Cifras(T, 0, 4, a) ||
      !Cifras(T, 5, 2, m) || !Cifras(T, 8, 2, d) || a < 1 || m < 1 || m > 12 || d < 1)
    return false;
  static constexpr int diasMes[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool bisiesto = (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
  // February 29 passes only in leap years, so 1900-02-29 is rejected because 1900 divides by 100
  // but not by 400.
  if (d > diasMes[m - 1] || (m == 2 && d == 29 && !bisiesto)) return false;
  // The result is on the stored scale, e.g. 1970-01-01 gives 0 - Epoca = 25569.
  Dia = DiasDesdeCivil(a, m, d) - Epoca;
  return true;
}

// "HH:MM:SS" as a fraction of a day.
bool LeerHoraISO(std::string_view T, Real& Fraccion) {
  int h = 0, m = 0, s = 0;
  // Needs exactly "HH:MM:SS" up to 23:59:59; a second of 60 is rejected.
  if (T.size() != 8 || T[2] != ':' || T[5] != ':' || !Cifras(T, 0, 2, h) ||
      !Cifras(T, 3, 2, m) || !Cifras(T, 6, 2, s) || h > 23 || m > 59 || s > 59)
    return false;
  // e.g. "12:00:00" gives 43200 / 86400 = 0.5.
  Fraccion = static_cast<Real>(h * 3600 + m * 60 + s) / 86400;
  return true;
}

// Points the serializer at an INI file for the length of one operation.
class TUsoIni {
public:
  TUsoIni(TSerializadorINI& S, TFicheroIni& Ini) : s(S), previo(S.GetFicheroIni()) {
    s.SetFicheroIni(&Ini);
  }
  ~TUsoIni() { s.SetFicheroIni(previo); }
  TUsoIni(const TUsoIni&) = delete;
  TUsoIni& operator=(const TUsoIni&) = delete;

private:
  TSerializadorINI& s;
  TFicheroIni* previo;
};

// The result reported when saving is refused because the existing file failed to load.
TResultadoGuardado NoLeido(const std::string& NombreFichero) {
  TResultadoGuardado r;
  r.CodigoError = EIO;
  r.Motivo = "read '" + NombreFichero + "': the file exists but could not be read; left as it was";
  return r;
}

}  // namespace

// --- Dates ---

std::string FechaHoraATexto(Real Valor) {
  // e.g. 1.5 gives "1899-12-31 12:00:00".
  std::int64_t dia = 0, segundo = 0;
  Descomponer(Valor, dia, segundo);
  return TextoFecha(dia) + " " + TextoHora(segundo);
}

std::string FechaATexto(Real Valor) {
  std::int64_t dia = 0, segundo = 0;
  // Truncated first so that a time part can never round the day up.
  Descomponer(std::trunc(Valor), dia, segundo);
  return TextoFecha(dia);
}

std::string HoraATexto(Real Valor) {
  if (!std::isfinite(Valor))
    throw EErrorConversion("'" + RealATexto(MaxInt, Valor) + "' no es una hora válida");
  // Only the fraction is used, so the day is neither checked nor shown; the modulo turns a
  // fraction that rounds up to 86400 into 00:00:00.
  std::int64_t segundo = std::llround(std::fabs(Valor - std::trunc(Valor)) * 86400.0L);
  return TextoHora(segundo % 86400);
}

bool TextoAFechaHora(const std::string& Texto, Real& Valor) {
  const std::string_view t(Texto);
  std::int64_t dia = 0;
  Real hora = 0;
  // Takes exactly 19 characters, with either a space or 'T' between the date and the time.
  if (t.size() != 19 || (t[10] != ' ' && t[10] != 'T') || !LeerFechaISO(t.substr(0, 10), dia) ||
      !LeerHoraISO(t.substr(11), hora))
    return false;
  // For days before the epoch the time is subtracted, mirroring Descomponer: "1899-12-29 06:00:00"
  // gives -1 - 0.25 = -1.25.
  Valor = dia >= 0 ? static_cast<Real>(dia) + hora : static_cast<Real>(dia) - hora;
  return true;
}

bool TextoAFecha(const std::string& Texto, Real& Valor) {
  std::int64_t dia = 0;
  if (!LeerFechaISO(Texto, dia)) return false;
  Valor = static_cast<Real>(dia);
  return true;
}

bool TextoAHora(const std::string& Texto, Real& Valor) { return LeerHoraISO(Texto, Valor); }

// --- TSerializadorAbstract ---

std::string TSerializadorAbstract::ObtenerSeccionPadre(const std::string& Seccion) const {
  // Keeps the trailing backslash: "A\B\C" gives "A\B\", and a name without a backslash gives "".
  const std::size_t barra = Seccion.rfind('\\');
  return barra == std::string::npos ? std::string() : Seccion.substr(0, barra + 1);
}

std::string TSerializadorAbstract::ComponerSubseccion(const std::string& Seccion,
                                                      const std::string& Nombre) const {
  return Seccion + "\\" + Nombre;
}

// e.g. "A\B\C" gives "C", and a name without a backslash is returned whole.
std::string TSerializadorAbstract::ObtenerNombreFinal(const std::string& Seccion) const {
  const std::size_t barra = Seccion.rfind('\\');
  return barra == std::string::npos ? Seccion : Seccion.substr(barra + 1);
}

void TSerializadorAbstract::DoSerializeFrom(TPersistent* Source, const std::string& Seccion) {
  if (!Source) Nulo("DoSerializeFrom", "Source");
  // A wrapper built here shows every kind and excludes no names.
  TRTTIWrapper w(Source);
  DoSerializeFrom(&w, Seccion);
}

void TSerializadorAbstract::DoSerializeFrom(TRTTIWrapper* Source, const std::string& Seccion) {
  if (!Source || !Source->GetObjeto()) Nulo("DoSerializeFrom", "Source wrapper's object");
  // Clearing first removes keys of properties that are no longer written. It clears this section
  // only, not its subsections.
  BorrarSeccion(Seccion);
  for (int i = 0; i < Source->Count(); ++i) {
    TRTTIProperty& p = Source->Propiedad(i);
    if (p.EsSoloLectura()) continue;
    const std::string& nombre = p.GetNombre();
    switch (FormaDe(p.GetInfo())) {
      case TForma::fNinguna: break;
      case TForma::fEntero: EscribirEntero(Seccion, nombre, p.GetAsInteger()); break;
      case TForma::fReal:
        switch (ClaseReal(p.GetInfo())) {
          case TClaseReal::crFechaHora: EscribirFechaHora(Seccion, nombre, p.GetAsReal()); break;
          case TClaseReal::crHora: EscribirHora(Seccion, nombre, p.GetAsReal()); break;
          case TClaseReal::crFecha: EscribirFecha(Seccion, nombre, p.GetAsReal()); break;
          case TClaseReal::crReal: EscribirReal(Seccion, nombre, p.GetAsReal()); break;
        }
        break;
      case TForma::fTexto: EscribirTexto(Seccion, nombre, p.GetAsTexto()); break;
      case TForma::fReferencia: {
        const TComponent* c = p.GetAsComponente();
        // A reference is stored as the component's name, and an empty text stands for no
        // component.
        EscribirTexto(Seccion, nombre, c ? c->GetName() : std::string());
        break;
      }
      case TForma::fAnidado:
        // The outer wrapper is passed on so that its kinds and excluded names also apply inside
        // subsections.
        SerializarAnidado(p.GetAsObjeto(), ComponerSubseccion(Seccion, nombre), *Source);
        break;
    }
  }
}

void TSerializadorAbstract::SerializarAnidado(TPersistent* Objeto, const std::string& Seccion,
                                              const TRTTIWrapper& Exterior) {
  if (!Objeto) Nulo("DoSerializeFrom", "Source");
  TRTTIWrapper w(Objeto, Exterior.GetTipos());
  w.SetExcluidas(Exterior.GetExcluidas());
  // The subsection is rebuilt from scratch; PrepararSeccion is a hook that does nothing for INI
  // files.
  BorrarSeccion(Seccion);
  PrepararSeccion(Seccion);
  // A string list is stored only as its lines; its own properties are not written.
  if (const auto* lista = dynamic_cast<const TStringList*>(Objeto)) {
    for (int i = 0; i < lista->Count(); ++i) EscribirTexto(Seccion, Linea(i), lista->Get(i));
    return;
  }
  DoSerializeFrom(&w, Seccion);
  // A collection's own properties are written first, then a marker key, then one CItemN subsection
  // per item. The clearing loop stops at the first index with no section.
  if (auto* coleccion = dynamic_cast<TCollection*>(Objeto)) {
    EscribirTexto(Seccion, "rt_TCollection", "1");
    // Items of an earlier, longer collection must not survive.
    for (int i = 0; ExisteSeccion(ComponerSubseccion(Seccion, Item(i))); ++i)
      BorrarSeccion(ComponerSubseccion(Seccion, Item(i)));
    // Each item is written with this wrapper's kinds and exclusions into CItem0 .. CItem(Count-1).
    for (int i = 0; i < coleccion->Count(); ++i)
      SerializarAnidado(&coleccion->Items(i), ComponerSubseccion(Seccion, Item(i)), w);
  }
}

void TSerializadorAbstract::DoDeserializeTo(TPersistent* Target, const std::string& Seccion,
                                            TInformeLectura& Informe) {
  if (!Target) Nulo("DoDeserializeTo", "Target");
  // Reading through a plain object uses every kind and no exclusions.
  TRTTIWrapper w(Target);
  DoDeserializeTo(&w, Seccion, Informe);
}

void TSerializadorAbstract::DoDeserializeTo(TRTTIWrapper* Target, const std::string& Seccion,
                                            TInformeLectura& Informe) {
  if (!Target || !Target->GetObjeto()) Nulo("DoDeserializeTo", "Source wrapper's object");
  for (int i = 0; i < Target->Count(); ++i) {
    TRTTIProperty& p = Target->Propiedad(i);
    const TForma forma = FormaDe(p.GetInfo());
    // Kinds never stored are never looked for.
    if (p.EsSoloLectura() || forma == TForma::fNinguna) continue;
    const std::string& nombre = p.GetNombre();
    const std::string sub = ComponerSubseccion(Seccion, nombre);
    const bool hayClave = ExisteValor(Seccion, nombre);
    // A property counts as found through its key, its subsection, or a section whose name starts
    // with the subsection's name, so a nested object stored only through deeper subsections is
    // still read.
    if (!hayClave && !ExisteSeccion(sub) && !ExisteSeccionConPrefijo(sub)) {
      AnadirNombre(Informe.NoEncontradas, nombre);
      continue;
    }
    // A nested object is read from its subsection even when a key of the same name also exists.
    if (forma == TForma::fAnidado) {
      DeserializarAnidado(p.GetAsObjeto(), sub, *Target, Informe);
      continue;
    }
    // Only a section of that name: no value to read, the property keeps its own.
    if (!hayClave) continue;

    // In tolerant mode this records the name and returns true, so the caller skips the property.
    // In strict mode it returns false, so the caller goes on to write 0.
    auto noConvertible = [&] {
      if (Informe.Tolerante) AnadirNombre(Informe.NoConvertidas, nombre);
      return Informe.Tolerante;
    };
    switch (forma) {
      case TForma::fEntero: {
        std::optional<std::int64_t> v = LeerEntero(Seccion, nombre);
        // A character outside 0..255 is treated like text that is not a number.
        if (v && p.GetTipo() == TTypeKind::tkChar && (*v < 0 || *v > 255)) v.reset();
        if (!v && noConvertible()) break;
        p.SetAsInteger(v.value_or(0));
        break;
      }
      case TForma::fReal: {
        std::optional<Real> v;
        switch (ClaseReal(p.GetInfo())) {
          case TClaseReal::crFechaHora: v = LeerFechaHora(Seccion, nombre); break;
          case TClaseReal::crHora: v = LeerHora(Seccion, nombre); break;
          case TClaseReal::crFecha: v = LeerFecha(Seccion, nombre); break;
          case TClaseReal::crReal: v = LeerReal(Seccion, nombre); break;
        }
        if (!v && noConvertible()) break;
        p.SetAsReal(v.value_or(0));
        break;
      }
      // In strict mode a text that names no value escapes as EErrorConversion; in tolerant mode it
      // is recorded, and the property keeps its value.
      case TForma::fTexto:
        if (!Informe.Tolerante) {
          p.SetAsTexto(LeerTexto(Seccion, nombre));
        } else {
          try {
            p.SetAsTexto(LeerTexto(Seccion, nombre));
          } catch (const EErrorConversion&) {
            noConvertible();
          }
        }
        break;
      case TForma::fReferencia:
        // An empty or unknown name sets no component, because BuscarComponente then returns
        // nullptr.
        p.SetAsComponente(BuscarComponente(LeerTexto(Seccion, nombre)));
        break;
      case TForma::fNinguna:
      case TForma::fAnidado: break;
    }
  }
}

void TSerializadorAbstract::DeserializarAnidado(TPersistent* Objeto, const std::string& Seccion,
                                                const TRTTIWrapper& Exterior,
                                                TInformeLectura& Informe) {
  if (!Objeto) Nulo("DoDeserializeTo", "Target");
  // A list is emptied and refilled from Line0 upward until the first missing key, so a gap ends
  // the list.
  if (auto* lista = dynamic_cast<TStringList*>(Objeto)) {
    lista->Clear();
    for (int i = 0; ExisteValor(Seccion, Linea(i)); ++i) lista->Add(LeerTexto(Seccion, Linea(i)));
    return;
  }
  TRTTIWrapper w(Objeto, Exterior.GetTipos());
  w.SetExcluidas(Exterior.GetExcluidas());
  DoDeserializeTo(&w, Seccion, Informe);
  // Properties are read before the items, and the collection is emptied only after that. One new
  // item is added for each CItemN section up to the first gap.
  if (auto* coleccion = dynamic_cast<TCollection*>(Objeto)) {
    coleccion->Clear();
    for (int i = 0; ExisteSeccion(ComponerSubseccion(Seccion, Item(i))); ++i)
      DeserializarAnidado(&coleccion->Add(), ComponerSubseccion(Seccion, Item(i)), w, Informe);
  }
}

// --- TSerializadorINI: file operations ---

TResultadoGuardado TSerializadorINI::SaveObjToIniFile(TPersistent* Source,
                                                      const std::string& NombreFichero,
                                                      const std::string& Seccion) {
  // Every overload funnels into the wrapper form, which does the null checks and the file
  // handling.
  return SaveObjToIniFile(Source, NombreFichero, std::vector<std::string>{}, Seccion);
}

TResultadoGuardado TSerializadorINI::SaveObjToIniFile(TPersistent* Source,
                                                      const std::string& NombreFichero,
                                                      const std::vector<std::string>& Excluidas,
                                                      const std::string& Seccion) {
  if (!Source) Nulo("SaveObjToIniFile", "Source");
  TRTTIWrapper w(Source);
  w.SetExcluidas(Excluidas);
  return SaveObjToIniFile(&w, NombreFichero, Seccion);
}

TResultadoGuardado TSerializadorINI::SaveObjToIniFile(TRTTIWrapper* Source,
                                                      const std::string& NombreFichero,
                                                      const std::string& Seccion) {
  if (!Source || !Source->GetObjeto()) Nulo("SaveObjToIniFile", "Source wrapper's object");
  // The file is loaded on construction; all writes go to this in-memory copy until Guardar.
  TFicheroIni fichero(NombreFichero);
  // Saving over a file that could not be read would drop its other sections.
  if (fichero.LecturaFallida()) return NoLeido(NombreFichero);
  SaveObjToIniFile(fichero, Source, Seccion);
  // The save outcome, error code included, goes straight back to the caller.
  return fichero.Guardar();
}

void TSerializadorINI::SaveObjToIniFile(TFicheroIni& Ini, TPersistent* Source,
                                        const std::string& Seccion) {
  SaveObjToIniFile(Ini, Source, std::vector<std::string>{}, Seccion);
}

void TSerializadorINI::SaveObjToIniFile(TFicheroIni& Ini, TPersistent* Source,
                                        const std::vector<std::string>& Excluidas,
                                        const std::string& Seccion) {
  if (!Source) Nulo("SaveObjToIniFile", "Source");
  TRTTIWrapper w(Source);
  w.SetExcluidas(Excluidas);
  SaveObjToIniFile(Ini, &w, Seccion);
}

void TSerializadorINI::SaveObjToIniFile(TFicheroIni& Ini, TRTTIWrapper* Source,
                                        const std::string& Seccion) {
  if (!Source || !Source->GetObjeto()) Nulo("SaveObjToIniFile", "Source wrapper's object");
  // The file stays attached only until this call returns.
  TUsoIni uso(*this, Ini);
  DoSerializeFrom(Source, Seccion);
}

bool TSerializadorINI::LoadObjFromIniFile(TPersistent* Target, const std::string& NombreFichero,
                                          std::string& NoEncontradas,
                                          const std::string& Seccion) {
  TInformeLectura informe;
  // A shorter form that reports only the names that were not found.
  const bool leido = LoadObjFromIniFile(Target, NombreFichero, informe, Seccion);
  NoEncontradas = informe.NoEncontradas;
  return leido;
}

bool TSerializadorINI::LoadObjFromIniFile(TPersistent* Target, const std::string& NombreFichero,
                                          TInformeLectura& Informe, const std::string& Seccion) {
  if (!Target) Nulo("LoadObjFromIniFile", "Target");
  TRTTIWrapper w(Target);
  return LoadObjFromIniFile(&w, NombreFichero, Informe, Seccion);
}

bool TSerializadorINI::LoadObjFromIniFile(TRTTIWrapper* Target, const std::string& NombreFichero,
                                          TInformeLectura& Informe, const std::string& Seccion) {
  if (!Target || !Target->GetObjeto()) Nulo("LoadObjFromIniFile", "Source wrapper's object");
  TFicheroIni fichero(NombreFichero);
  LoadObjFromIniFile(fichero, Target, Informe, Seccion);
  // The properties are walked either way; the result only tells whether loading the file failed.
  return !fichero.LecturaFallida();
}

void TSerializadorINI::LoadObjFromIniFile(TFicheroIni& Ini, TPersistent* Target,
                                          std::string& NoEncontradas,
                                          const std::string& Seccion) {
  TInformeLectura informe;
  LoadObjFromIniFile(Ini, Target, informe, Seccion);
  NoEncontradas = informe.NoEncontradas;
}

void TSerializadorINI::LoadObjFromIniFile(TFicheroIni& Ini, TPersistent* Target,
                                          TInformeLectura& Informe, const std::string& Seccion) {
  if (!Target) Nulo("LoadObjFromIniFile", "Target");
  TRTTIWrapper w(Target);
  LoadObjFromIniFile(Ini, &w, Informe, Seccion);
}

void TSerializadorINI::LoadObjFromIniFile(TFicheroIni& Ini, TRTTIWrapper* Target,
                                          TInformeLectura& Informe, const std::string& Seccion) {
  if (!Target || !Target->GetObjeto()) Nulo("LoadObjFromIniFile", "Source wrapper's object");
  TUsoIni uso(*this, Ini);
  DoDeserializeTo(Target, Seccion, Informe);
}

// --- TSerializadorINI: primitives ---

TFicheroIni& TSerializadorINI::Ini() const {
  // Throws when a primitive is called outside a Save or Load call, which is the only time a file
  // is attached.
  if (!ini) throw std::logic_error("TSerializadorINI: no INI file to work on");
  return *ini;
}

void TSerializadorINI::PrepararSeccion(const std::string&) {}

void TSerializadorINI::BorrarSeccion(const std::string& Seccion) {
  // Repeats until nothing is deleted, so every section of that name goes.
  while (Ini().BorrarSeccion(Seccion)) {
  }
}

bool TSerializadorINI::ExisteSeccion(const std::string& Seccion) const {
  return Ini().ExisteSeccion(Seccion);
}

bool TSerializadorINI::ExisteSeccionConPrefijo(const std::string& Texto) const {
  return Ini().ExisteSeccionConPrefijo(Texto);
}

bool TSerializadorINI::ExisteValor(const std::string& Seccion, const std::string& Clave) const {
  return Ini().ExisteValor(Seccion, Clave);
}

void TSerializadorINI::EscribirTexto(const std::string& Seccion, const std::string& Clave,
                                     const std::string& Texto) {
  Ini().EscribirCadena(Seccion, Clave, Texto);
}

void TSerializadorINI::EscribirFechaHora(const std::string& Seccion, const std::string& Clave,
                                         Real Valor) {
  Ini().EscribirCadena(Seccion, Clave, FechaHoraATexto(Valor));
}

void TSerializadorINI::EscribirHora(const std::string& Seccion, const std::string& Clave,
                                    Real Valor) {
  Ini().EscribirCadena(Seccion, Clave, HoraATexto(Valor));
}

void TSerializadorINI::EscribirFecha(const std::string& Seccion, const std::string& Clave,
                                     Real Valor) {
  Ini().EscribirCadena(Seccion, Clave, FechaATexto(Valor));
}

void TSerializadorINI::EscribirReal(const std::string& Seccion, const std::string& Clave,
                                    Real Valor) {
  Ini().EscribirCadena(Seccion, Clave, RealATexto(MaxInt, Valor));
}

void TSerializadorINI::EscribirEntero(const std::string& Seccion, const std::string& Clave,
                                      std::int64_t Valor) {
  Ini().EscribirCadena(Seccion, Clave, std::to_string(Valor));
}

std::string TSerializadorINI::LeerTexto(const std::string& Seccion,
                                        const std::string& Clave) const {
  std::string valor;
  // A missing key reads as the empty text; a present value is trimmed of blanks and control bytes.
  if (!Ini().LeerCadena(Seccion, Clave, valor)) return {};
  return std::string(Recortar(valor));
}

std::optional<Real> TSerializadorINI::LeerFechaHora(const std::string& Seccion,
                                                    const std::string& Clave) const {
  Real v = 0;
  // Text that is not a date and time gives no value; DoDeserializeTo decides between skipping and
  // writing 0.
  if (!TextoAFechaHora(LeerTexto(Seccion, Clave), v)) return std::nullopt;
  return v;
}

std::optional<Real> TSerializadorINI::LeerHora(const std::string& Seccion,
                                               const std::string& Clave) const {
  Real v = 0;
  if (!TextoAHora(LeerTexto(Seccion, Clave), v)) return std::nullopt;
  return v;
}

std::optional<Real> TSerializadorINI::LeerFecha(const std::string& Seccion,
                                                const std::string& Clave) const {
  Real v = 0;
  if (!TextoAFecha(LeerTexto(Seccion, Clave), v)) return std::nullopt;
  return v;
}

// A stored number is read as the same number typed in a box is, but with
// the point alone: the program writes its files so.
std::optional<Real> TSerializadorINI::LeerReal(const std::string& Seccion,
                                               const std::string& Clave) const {
  Real v = 0;
  if (!LeerValorConPunto(LeerTexto(Seccion, Clave), false, v)) return std::nullopt;
  return v;
}

std::optional<std::int64_t> TSerializadorINI::LeerEntero(const std::string& Seccion,
                                                         const std::string& Clave) const {
  // Values outside the 32-bit range read as not convertible.
  long long v = 0;  // integers are 32-bit
  if (!LeerEnteroEditado(LeerTexto(Seccion, Clave), std::numeric_limits<std::int32_t>::min(),
                         std::numeric_limits<std::int32_t>::max(), v))
    return std::nullopt;
  return v;
}

std::unique_ptr<TSerializadorAbstract> TSerializadorINI::Create() const {
  // A new serializer starts with no file attached.
  return std::make_unique<TSerializadorINI>();
}

TSerializadorINI& SerializadorINI() {
  // One shared instance, built on its first use; each operation attaches its file only for its own
  // length.
  static TSerializadorINI unico;
  return unico;
}

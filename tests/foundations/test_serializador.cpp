// The object serializer: which properties go where in the INI text, nested
// objects, string lists and collections, the not-found and not-converted
// reports, the assertions, and the property access under it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "UnErrores.h"
#include "UnRTTI.h"
#include "UnSerializador.h"
#include "UnTCollection.h"
#include "UnTFicheroIni.h"
#include "UnTStringList.h"
#include "CarpetaTemporal.h"

namespace fs = std::filesystem;

namespace {

// --- Classes under test ------------------------------------------------------

class TOrden : public TPersistent {
public:
  // The properties are listed here as b, A, c, but the layout test expects A, b, c in the saved
  // text. The written order therefore comes from the names compared without letter case, not from
  // this list.
  static const TInfoClase& Clase() {
    // As a function-local static, the description is built once, on the first call. Every later
    // call, and every TOrden through GetClase, gets that same object.
    static const TInfoClase info(
        "TOrden", &TPersistent::Clase(),
        {
            PropiedadEntera<TOrden>("b", [](TOrden& o) { return o.b; },
                                    [](TOrden& o, int v) { o.b = v; }),
            PropiedadTexto<TOrden>("A", [](TOrden& o) { return o.A; },
                                   [](TOrden& o, std::string v) { o.A = std::move(v); }),
            PropiedadBooleana<TOrden>("c", [](TOrden& o) { return o.c; },
                                      [](TOrden& o, bool v) { o.c = v; }),
        });
    return info;
  }
  // The serializer and the wrapper reach the property list through this virtual call. An object is
  // therefore described by its dynamic class even when passed as a TPersistent pointer.
  const TInfoClase& GetClase() const override { return Clase(); }
  int b = 0;
  std::string A;
  bool c = false;
};

// TTodo's Color property names these enumerators {"cpRojo", "cpVerde", "cpAzul"} in this same
// order. Each name is matched to the enumerator at the same position, so cpVerde is saved as
// "Color=cpVerde".
enum class TColorPrueba { cpRojo, cpVerde, cpAzul };

// A component of a class of its own: declared as such it is neither a
// reference nor nested, so it is not stored.
class TOtroComponente : public TComponent {
public:
  // No properties of its own are added, so its list is what TComponent::Clase supplies.
  static const TInfoClase& Clase() {
    static const TInfoClase info("TOtroComponente", &TComponent::Clase(), {});
    return info;
  }
  const TInfoClase& GetClase() const override { return Clase(); }
};

// One property of every kind.
class TTodo : public TPersistent {
public:
  static const TInfoClase& Clase() {
    // evento is rebuilt on every call. Only the first call copies it into the static info; later
    // calls build it and drop it.
    TInfoPropiedad evento;  // a method reference: declared, never stored
    evento.Nombre = "OnCambio";
    evento.Tipo = TTypeKind::tkMethod;
    evento.NombreTipo = "TNotifyEvent";
    evento.SoloLectura = false;
    // Reading gives a zero integer and writing does nothing. The layout test still expects no
    // OnCambio key in the saved text.
    evento.Leer = [](TPersistent&) { return TValorPropiedad(std::int64_t{0}); };
    evento.Escribir = [](TPersistent&, const TValorPropiedad&) {};
    // Marcas is a bit set in which bit i stands for the i-th name. For example, 0b101 saves as
    // "[maA,maC]", and "[maB]" reads as 0b010. SoloLeer has a getter only, so it is never saved,
    // and writing it by name throws std::logic_error.
    static const TInfoClase info(
        "TTodo", &TPersistent::Clase(),
        {
            PropiedadCaracter<TTodo>("Letra", [](TTodo& o) { return o.letra; },
                                     [](TTodo& o, char v) { o.letra = v; }),
            PropiedadEnumerada<TTodo>("Color", "TColorPrueba", {"cpRojo", "cpVerde", "cpAzul"},
                                      [](TTodo& o) { return o.color; },
                                      [](TTodo& o, TColorPrueba v) { o.color = v; }),
            PropiedadConjunto<TTodo>("Marcas", "TMarcas", {"maA", "maB", "maC"},
                                     [](TTodo& o) { return o.marcas; },
                                     [](TTodo& o, std::uint64_t v) { o.marcas = v; }),
            PropiedadReal<TTodo>("Longitud", [](TTodo& o) { return o.longitud; },
                                 [](TTodo& o, Real v) { o.longitud = v; }),
            PropiedadFechaHora<TTodo>("Momento", [](TTodo& o) { return o.momento; },
                                      [](TTodo& o, Real v) { o.momento = v; }),
            PropiedadFecha<TTodo>("Dia", [](TTodo& o) { return o.dia; },
                                  [](TTodo& o, Real v) { o.dia = v; }),
            PropiedadHora<TTodo>("Hora", [](TTodo& o) { return o.hora; },
                                 [](TTodo& o, Real v) { o.hora = v; }),
            PropiedadEntera<TTodo>("SoloLeer", [](TTodo& o) { return o.soloLeer; }),
            PropiedadObjeto<TTodo, TComponent>("Enlace", [](TTodo& o) { return o.enlace; },
                                               [](TTodo& o, TComponent* v) { o.enlace = v; }),
            PropiedadObjeto<TTodo, TOtroComponente>(
                "Otro", [](TTodo& o) { return o.otro; },
                [](TTodo& o, TOtroComponente* v) { o.otro = v; }),
            evento,
        });
    return info;
  }
  const TInfoClase& GetClase() const override { return Clase(); }
  // Letra is saved as its decimal ordinal, so this default reads as "97" through
  // LeerPropiedadTexto.
  char letra = 'a';
  TColorPrueba color = TColorPrueba::cpRojo;
  std::uint64_t marcas = 0;
  Real longitud = 0;
  // These Real values count days from the epoch, and the fraction is the time of day. For example,
  // 0.5 is 12:00:00.
  Real momento = 0, dia = 0, hora = 0;
  int soloLeer = 5;
  TComponent* enlace = nullptr;
  TOtroComponente* otro = nullptr;
};

// TSub is nested in TContenedor as "Sub", so its keys go to the subsection "S\Sub" under the
// container's section.
class TSub : public TPersistent {
public:
  static const TInfoClase& Clase() {
    static const TInfoClase info(
        "TSub", &TPersistent::Clase(),
        {
            PropiedadEntera<TSub>(
                "x", [](TSub& o) { return o.x; }, [](TSub& o, int v) { o.x = v; }),
            PropiedadTexto<TSub>(
                "y", [](TSub& o) { return o.y; },
                [](TSub& o, std::string v) { o.y = std::move(v); }),
        });
    return info;
  }
  const TInfoClase& GetClase() const override { return Clase(); }
  int x = 0;
  std::string y;
};

// TItemPrueba is the item class given to TContenedor's collection, so loading builds items whose
// Valor is read from each item's section.
class TItemPrueba : public TCollectionItem {
public:
  static const TInfoClase& Clase() {
    static const TInfoClase info(
        "TItemPrueba", &TCollectionItem::Clase(),
        {PropiedadEntera<TItemPrueba>("Valor", [](TItemPrueba& o) { return o.valor; },
                                      [](TItemPrueba& o, int v) { o.valor = v; })},
        FabricaDe<TItemPrueba>());
    return info;
  }
  const TInfoClase& GetClase() const override { return Clase(); }
  int valor = 0;
};

// Nested objects: owned here, so their setters have nothing to replace.
class TContenedor : public TPersistent {
public:
  // The collection is given TItemPrueba's description. Add() can therefore return items that the
  // tests cast to TItemPrueba&.
  TContenedor() : items(TItemPrueba::Clase()) {}
  // All three object setters are empty. Loading changes the list, collection and sub-object
  // returned by the getters in place, never by replacing the pointers.
  static const TInfoClase& Clase() {
    static const TInfoClase info(
        "TContenedor", &TPersistent::Clase(),
        {
            PropiedadObjeto<TContenedor, TStringList>(
                "Lineas", [](TContenedor& o) { return &o.lineas; },
                [](TContenedor&, TStringList*) {}),
            PropiedadObjeto<TContenedor, TCollection>(
                "Items", [](TContenedor& o) { return &o.items; },
                [](TContenedor&, TCollection*) {}),
            PropiedadObjeto<TContenedor, TSub>("Sub", [](TContenedor& o) { return &o.sub; },
                                               [](TContenedor&, TSub*) {}),
            PropiedadEntera<TContenedor>("n", [](TContenedor& o) { return o.n; },
                                         [](TContenedor& o, int v) { o.n = v; }),
        });
    return info;
  }
  const TInfoClase& GetClase() const override { return Clase(); }
  // These objects are held by value, so the addresses the getters return stay valid for the
  // container's whole life.
  TStringList lineas;
  TCollection items;
  TSub sub;
  int n = 0;
};

// TComponentePrueba adds Valor to the inherited Name and Tag. The wrapper test expects exactly
// these three, in the order Name, Tag, Valor.
class TComponentePrueba : public TComponent {
public:
  static const TInfoClase& Clase() {
    static const TInfoClase info(
        "TComponentePrueba", &TComponent::Clase(),
        {PropiedadEntera<TComponentePrueba>("Valor", [](TComponentePrueba& o) { return o.valor; },
                                            [](TComponentePrueba& o, int v) { o.valor = v; })});
    return info;
  }
  const TInfoClase& GetClase() const override { return Clase(); }
  int valor = 0;
};

// --- Helpers -----------------------------------------------------------------

std::string Texto(const TFicheroIni& Ini) { return Ini.ATexto(); }

// Ini builds a file in memory from literal text, so the reading tests touch no disk.
TFicheroIni Ini(const std::string& Texto) { return TFicheroIni::DesdeBytes(Texto); }

// Guardado saves into a fresh, empty file and returns all of its text. Expected strings therefore
// hold the section header, CRLF line ends and the blank line closing the section.
std::string Guardado(TPersistent& Objeto, const std::string& Seccion = "S") {
  TFicheroIni ini;
  SerializadorINI().SaveObjToIniFile(ini, &Objeto, Seccion);
  return Texto(ini);
}

// Installs a component resolver for one test.
class TResolutorPrueba {
public:
  // Componentes is captured by value, so the resolver keeps its own copy of the pointers. The
  // components themselves must outlive this object, which holds in the tests because each is
  // declared before it.
  explicit TResolutorPrueba(std::vector<TComponent*> Componentes) {
    auto buscar = [Componentes](const std::string& Nombre) -> TComponent* {
      for (TComponent* c : Componentes)
        if (c->GetName().size() == Nombre.size() &&
            std::equal(Nombre.begin(), Nombre.end(), c->GetName().begin(),
                       [](unsigned char a, unsigned char b) {
                         // Each char becomes unsigned char before std::tolower, because a negative
                         // value other than EOF is undefined there. The sizes are compared first
                         // so std::equal never runs past the shorter name. For example, "MOTOR"
                         // finds "Motor".
                         return std::tolower(a) == std::tolower(b);
                       }))
          return c;
      return nullptr;
    };
    // The resolver that was installed before is kept, and the destructor puts it back. The
    // installation therefore lasts only as long as this object.
    anterior = InstalarResolutorComponentes(buscar);
  }
  ~TResolutorPrueba() { InstalarResolutorComponentes(std::move(anterior)); }

private:
  // anterior holds the resolver returned by the install call, and the destructor moves it back
  // into place.
  TResolutorComponentes anterior;
};

// 2024-05-01 is 45413 days after 1899-12-30 (45292 for 2024-01-01, plus 31 + 29
// + 31 + 30); 13:45:00 is 49500 s of 86400.
constexpr Real Dia20240501 = 45413;
// With long double literals, 49500 / 86400 = 0.5729166..., the value the round-trip test compares
// to 0.572916666666667.
constexpr Real Hora1345 = 49500.0L / 86400.0L;

// --- Layout ------------------------------------------------------------------

TEST(Serializador, PropertiesAreWrittenInCaseInsensitiveNameOrder) {
  // Booleans are written as True or False, and every key is followed by CRLF.
  TOrden o;
  o.b = 7;
  o.A = "hola";
  o.c = true;
  EXPECT_EQ(Guardado(o), "[S]\r\nA=hola\r\nb=7\r\nc=True\r\n\r\n");
}

TEST(Serializador, EachKindIsStoredInItsOwnForm) {
  // A component reference is saved as the component's name, so this one appears as "Enlace=Motor".
  TComponent motor;
  motor.SetName("Motor");
  TTodo o;
  o.letra = 'x';  // ordinal 120
  o.color = TColorPrueba::cpVerde;
  o.marcas = 0b101;  // maA and maC
  // The saved text is "0.1", not the longer digits of the stored binary value.
  o.longitud = 0.1L;
  o.momento = Dia20240501 + Hora1345;
  o.dia = Dia20240501;
  o.hora = 0.5L;  // noon
  o.enlace = &motor;
  // Not stored: SoloLeer (read-only), Otro (a component subclass), OnCambio (a method).
  EXPECT_EQ(Guardado(o),
            "[S]\r\n"
            "Color=cpVerde\r\n"
            "Dia=2024-05-01\r\n"
            "Enlace=Motor\r\n"
            "Hora=12:00:00\r\n"
            "Letra=120\r\n"
            "Longitud=0.1\r\n"
            "Marcas=[maA,maC]\r\n"
            "Momento=2024-05-01 13:45:00\r\n"
            "\r\n");

  // A null reference is saved as an empty value, and an empty set as "[]". The keys themselves are
  // still written.
  o.enlace = nullptr;
  o.marcas = 0;
  const std::string t = Guardado(o);
  EXPECT_NE(t.find("\r\nEnlace=\r\n"), std::string::npos) << t;
  EXPECT_NE(t.find("\r\nMarcas=[]\r\n"), std::string::npos) << t;
}

TEST(Serializador, EveryKindReadsBackWhatWasWritten) {
  TComponent motor;
  motor.SetName("Motor");
  // Without this resolver, "Enlace=Motor" could not be turned back into &motor.
  TResolutorPrueba resolutor({&motor});
  TTodo o;
  o.letra = 'x';
  o.color = TColorPrueba::cpAzul;
  o.marcas = 0b110;
  o.longitud = -2.5L;
  o.momento = Dia20240501 + Hora1345;
  o.dia = Dia20240501;
  o.hora = Hora1345;
  o.enlace = &motor;
  TFicheroIni ini;
  SerializadorINI().SaveObjToIniFile(ini, &o, "S");

  TTodo leido;
  // noEncontradas starts non-empty and is expected to be empty after loading, so the load replaces
  // the text rather than appending to it.
  std::string noEncontradas = "x";
  SerializadorINI().LoadObjFromIniFile(ini, &leido, noEncontradas, "S");
  EXPECT_EQ(noEncontradas, "");
  EXPECT_EQ(leido.letra, 'x');
  EXPECT_EQ(leido.color, TColorPrueba::cpAzul);
  EXPECT_EQ(leido.marcas, 0b110u);
  EXPECT_EQ(leido.longitud, -2.5L);
  // Momento and Hora are compared with a tolerance because the text keeps only whole seconds. Dia
  // has no fraction and comes back exactly as 45413.
  EXPECT_NEAR(static_cast<double>(leido.momento), 45413.572916666667, 1e-9);
  EXPECT_EQ(leido.dia, 45413);
  EXPECT_NEAR(static_cast<double>(leido.hora), 0.572916666666667, 1e-12);
  EXPECT_EQ(leido.enlace, &motor);
}

// Section paths are separated by backslashes. The parent keeps its trailing separator ("A\B\C"
// gives "A\B\"). A name with no separator has an empty parent and is its own final name.
TEST(Serializador, SectionPaths) {
  TSerializadorINI s;
  EXPECT_EQ(s.ObtenerSeccionPadre("A\\B\\C"), "A\\B\\");
  EXPECT_EQ(s.ObtenerSeccionPadre("A"), "");
  EXPECT_EQ(s.ObtenerNombreFinal("A\\B\\C"), "C");
  EXPECT_EQ(s.ObtenerNombreFinal("A"), "A");
  EXPECT_EQ(s.ComponerSubseccion("A\\B", "C"), "A\\B\\C");
  // Create returns a new serializer of the same dynamic type, shown by the dynamic_cast.
  EXPECT_NE(dynamic_cast<TSerializadorINI*>(s.Create().get()), nullptr);
}

// --- Nested objects ------------------------------------------------------------

TEST(Serializador, StringListGoesToItsSectionOneKeyPerLine) {
  // A string list is saved one key per line, Line0 to LineN-1, in the subsection named after the
  // property.
  TContenedor o;
  o.lineas.Assign({"uno", "dos", "tres"});
  TFicheroIni ini;
  SerializadorINI().SaveObjToIniFile(ini, &o, "S");
  std::string v;
  ASSERT_TRUE(ini.LeerCadena("S\\Lineas", "Line0", v));
  EXPECT_EQ(v, "uno");
  EXPECT_EQ(ini.LeerClaves("S\\Lineas"), (std::vector<std::string>{"Line0", "Line1", "Line2"}));

  TContenedor leido;
  // The target starts with five lines and ends with the three saved ones, so loading replaces the
  // list instead of merging into it.
  leido.lineas.Assign({"a", "b", "c", "d", "e"});
  std::string noEncontradas;
  SerializadorINI().LoadObjFromIniFile(ini, &leido, noEncontradas, "S");
  EXPECT_EQ(leido.lineas.Lineas(), (std::vector<std::string>{"uno", "dos", "tres"}));
}

// With four items the sections CItem0 to CItem3 are written. A later save of two items into the
// same file must remove CItem2 and CItem3.
TEST(Serializador, ShorterCollectionLeavesNoStaleItems) {
  TFicheroIni ini;
  TContenedor o;
  for (int v : {10, 20, 30, 40}) static_cast<TItemPrueba&>(o.items.Add()).valor = v;
  SerializadorINI().SaveObjToIniFile(ini, &o, "S");
  ASSERT_TRUE(ini.ExisteSeccion("S\\Items\\CItem3"));

  o.items.Clear();
  for (int v : {1, 2}) static_cast<TItemPrueba&>(o.items.Add()).valor = v;
  SerializadorINI().SaveObjToIniFile(ini, &o, "S");
  EXPECT_FALSE(ini.ExisteSeccion("S\\Items\\CItem2"));
  EXPECT_FALSE(ini.ExisteSeccion("S\\Items\\CItem3"));
  // With two items saved, the collection's rt_TCollection key holds "1".
  EXPECT_EQ(ini.LeerCadena("S\\Items", "rt_TCollection"), "1");
  EXPECT_EQ(ini.LeerCadena("S\\Items\\CItem1", "Valor"), "2");

  TContenedor leido;
  // The target starts with three items and ends with two. The remaining items are renumbered, so
  // the second one has index 1.
  for (int i = 0; i < 3; ++i) leido.items.Add();
  std::string noEncontradas;
  SerializadorINI().LoadObjFromIniFile(ini, &leido, noEncontradas, "S");
  ASSERT_EQ(leido.items.Count(), 2);
  EXPECT_EQ(static_cast<TItemPrueba&>(leido.items.Items(0)).valor, 1);
  EXPECT_EQ(static_cast<TItemPrueba&>(leido.items.Items(1)).valor, 2);
  EXPECT_EQ(leido.items.Items(1).GetIndex(), 1);
}

// Only integer and class properties are kept. The exclusions match "Lineas" despite the letter
// case. Sub, a class property, is written to "S\Sub" and inherits the same kind set there.
TEST(Serializador, NestedObjectTakesTheOuterKindSetAndExclusions) {
  TContenedor o;
  o.n = 3;
  o.sub.x = 4;
  o.sub.y = "texto";
  TRTTIWrapper w(&o, TTypeKinds{TTypeKind::tkInteger, TTypeKind::tkClass});
  w.AnadirExcluida("LINEAS");
  w.AnadirExcluida("Items");
  TFicheroIni ini;
  SerializadorINI().SaveObjToIniFile(ini, &w, "S");
  // Sub's text property y is not of the kinds kept.
  EXPECT_EQ(Texto(ini), "[S]\r\nn=3\r\n\r\n[S\\Sub]\r\nx=4\r\n\r\n");
}

// --- Reading -------------------------------------------------------------------

TEST(Serializador, AbsentKeysKeepTheirValuesAndAreListed) {
  // Only b is present in the file. A and c keep their values and are reported as "A,c",
  // comma-separated in name order.
  TFicheroIni ini = Ini("[S]\r\nb=3\r\n");
  TOrden o;
  o.A = "sigue";
  o.c = true;
  std::string noEncontradas;
  SerializadorINI().LoadObjFromIniFile(ini, &o, noEncontradas, "S");
  EXPECT_EQ(o.b, 3);
  EXPECT_EQ(o.A, "sigue");
  EXPECT_TRUE(o.c);
  EXPECT_EQ(noEncontradas, "A,c");
}

// This overload takes an exclusion list. "NAME" drops Name even though the case differs, which
// leaves Tag and Valor.
TEST(Serializador, ExclusionIgnoresLetterCase) {
  TComponentePrueba c;
  c.SetName("Pieza");
  c.SetTag(2);
  c.valor = 9;
  TFicheroIni ini;
  SerializadorINI().SaveObjToIniFile(ini, &c, {"NAME"}, "S");
  EXPECT_EQ(Texto(ini), "[S]\r\nTag=2\r\nValor=9\r\n\r\n");

  TComponentePrueba leido;
  leido.SetName("Otra");
  TRTTIWrapper w(&leido);
  w.AnadirExcluida("NAME");
  TInformeLectura informe;
  // On loading, the excluded Name is neither read nor reported as missing. The value "Otra" set
  // before the load survives.
  SerializadorINI().LoadObjFromIniFile(ini, &w, informe, "S");
  EXPECT_EQ(informe.NoEncontradas, "");
  EXPECT_EQ(leido.GetName(), "Otra");
  EXPECT_EQ(leido.valor, 9);
}

// Values are trimmed, and enum and set names are matched without case. The order of names in a set
// does not matter, so "[ MAC , maA ]" gives 0b101.
TEST(Serializador, ValuesAreReadTrimmedAndNamesIgnoringCase) {
  TFicheroIni ini = Ini("[S]\r\nColor=  CPVERDE \r\nMarcas= [ MAC , maA ]\r\nLongitud= 1.5\r\n");
  TTodo o;
  std::string noEncontradas;
  SerializadorINI().LoadObjFromIniFile(ini, &o, noEncontradas, "S");
  EXPECT_EQ(o.color, TColorPrueba::cpVerde);
  EXPECT_EQ(o.marcas, 0b101u);
  EXPECT_EQ(o.longitud, 1.5L);
}

// In strict mode, "1,5" is not a number and reads as 0. 300 is outside the char range and reads as
// '\0'. An unparsable date also reads as 0. An unknown enum or set name throws EErrorConversion
// instead.
TEST(Serializador, StrictModeReadsBadNumbersAsZeroAndRaisesOnUnknownNames) {
  {
    TTodo o;
    o.longitud = 8;
    o.letra = 'z';
    TFicheroIni ini = Ini("[S]\r\nLongitud=1,5\r\nLetra=300\r\nMomento=mañana\r\n");
    o.momento = 7;
    std::string noEncontradas;
    SerializadorINI().LoadObjFromIniFile(ini, &o, noEncontradas, "S");
    EXPECT_EQ(o.longitud, 0);
    EXPECT_EQ(o.letra, '\0');
    EXPECT_EQ(o.momento, 0);
  }
  for (const char* texto : {"[S]\r\nColor=cpNegro\r\n", "[S]\r\nMarcas=[maA,maZ]\r\n"}) {
    TTodo o;
    TFicheroIni ini = Ini(texto);
    std::string noEncontradas;
    EXPECT_THROW(SerializadorINI().LoadObjFromIniFile(ini, &o, noEncontradas, "S"),
                 EErrorConversion)
        << texto;
  }
}

// With Tolerante set, an unconvertible value leaves the property untouched and its name goes to
// NoConvertidas in name order. Trailing letters ("12abc"), a non-boolean word, "INF" and
// 2023-02-29 (2023 is no leap year) are all rejected. "Letra=66" still gives 'B'.
TEST(Serializador, LenientModeKeepsUnconvertibleValuesAndListsThem) {
  TOrden o;
  o.b = 4;
  o.c = true;
  TTodo t;
  t.longitud = 8;
  t.color = TColorPrueba::cpAzul;
  t.dia = 12;
  TFicheroIni ini = Ini("[O]\r\nA=bien\r\nb=12abc\r\nc=quizas\r\n"
                        "[T]\r\nLongitud=INF\r\nColor=cpNegro\r\nDia=2023-02-29\r\nLetra=66\r\n");
  TInformeLectura informe;
  informe.Tolerante = true;
  TRTTIWrapper wo(&o);
  SerializadorINI().LoadObjFromIniFile(ini, &wo, informe, "O");
  EXPECT_EQ(o.A, "bien");
  EXPECT_EQ(o.b, 4);
  EXPECT_TRUE(o.c);
  EXPECT_EQ(informe.NoConvertidas, "b,c");

  TInformeLectura informeT;
  informeT.Tolerante = true;
  TRTTIWrapper wt(&t);
  SerializadorINI().LoadObjFromIniFile(ini, &wt, informeT, "T");
  EXPECT_EQ(t.longitud, 8);
  EXPECT_EQ(t.color, TColorPrueba::cpAzul);
  EXPECT_EQ(t.dia, 12);
  EXPECT_EQ(t.letra, 'B');
  EXPECT_EQ(informeT.NoConvertidas, "Color,Dia,Longitud");
}

// Names are resolved without case. An unknown name and an empty value both set the reference to
// null, replacing the &otro set before each load.
TEST(Serializador, ComponentReferenceIsResolvedByName) {
  TComponent motor;
  motor.SetName("Motor");
  TResolutorPrueba resolutor({&motor});
  TComponent otro;
  for (const auto& [texto, esperado] : std::vector<std::pair<std::string, TComponent*>>{
           {"MOTOR", &motor}, {"Nadie", nullptr}, {"", nullptr}}) {
    TTodo o;
    o.enlace = &otro;
    TFicheroIni ini = Ini("[S]\r\nEnlace=" + texto + "\r\n");
    std::string noEncontradas;
    SerializadorINI().LoadObjFromIniFile(ini, &o, noEncontradas, "S");
    EXPECT_EQ(o.enlace, esperado) << texto;
  }
  // Without an installed resolver nothing is found.
  TResolutorComponentes previo = InstalarResolutorComponentes({});
  EXPECT_EQ(BuscarComponente("Motor"), nullptr);
  InstalarResolutorComponentes(std::move(previo));
}

TEST(Serializador, SectionOfThePropertyNameCountsAsFound) {
  // A nested object found through its section; a scalar property with only a
  // like-named section keeps its value and is not listed.
  TFicheroIni ini = Ini("[S\\Sub]\r\nx=5\r\n[S\\nXYZ]\r\nk=1\r\n");
  // The text has no [S] section at all. The report still lists names from S and from S\Sub
  // together, in one sorted list.
  TContenedor o;
  o.n = 6;
  std::string noEncontradas;
  SerializadorINI().LoadObjFromIniFile(ini, &o, noEncontradas, "S");
  EXPECT_EQ(o.sub.x, 5);
  EXPECT_EQ(o.n, 6);
  // Sub's own y is missing from its section; Items and Lineas from S.
  EXPECT_EQ(noEncontradas, "Items,Lineas,y");
}

// --- Assertions ------------------------------------------------------------------

TEST(Serializador, NilArgumentsFailTheAssertion) {
  // vacio wraps only a class description, with no object. Every case below must throw
  // std::logic_error with exactly the given message, and a call that returns normally is reported
  // as a failure.
  TSerializadorINI s;
  TFicheroIni ini;
  TRTTIWrapper vacio(TOrden::Clase());
  std::string noEncontradas;
  TInformeLectura informe;
  struct Caso {
    std::function<void()> llamada;
    const char* mensaje;
  };
  const Caso casos[] = {
      {[&] { (void)s.SaveObjToIniFile(static_cast<TPersistent*>(nullptr), "x.ini", "S"); },
       "SaveObjToIniFile: Source cannot be nil"},
      {[&] { s.SaveObjToIniFile(ini, static_cast<TPersistent*>(nullptr), "S"); },
       "SaveObjToIniFile: Source cannot be nil"},
      {[&] { (void)s.SaveObjToIniFile(&vacio, "x.ini", "S"); },
       "SaveObjToIniFile: Source wrapper's object cannot be nil"},
      {[&] {
         s.LoadObjFromIniFile(static_cast<TPersistent*>(nullptr), "x.ini", noEncontradas, "S");
       },
       "LoadObjFromIniFile: Target cannot be nil"},
      {[&] { s.DoSerializeFrom(static_cast<TPersistent*>(nullptr), "S"); },
       "DoSerializeFrom: Source cannot be nil"},
      {[&] { s.DoSerializeFrom(&vacio, "S"); },
       "DoSerializeFrom: Source wrapper's object cannot be nil"},
      {[&] { s.DoDeserializeTo(static_cast<TPersistent*>(nullptr), "S", informe); },
       "DoDeserializeTo: Target cannot be nil"},
  };
  for (const Caso& c : casos) {
    try {
      c.llamada();
      ADD_FAILURE() << "no assertion: " << c.mensaje;
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), c.mensaje);
    }
  }
  // The failing calls that take "x.ini" must not create that file in the current directory.
  EXPECT_FALSE(fs::exists("x.ini"));
}

// --- Files -----------------------------------------------------------------------

TEST(Serializador, SavingKeepsOtherSectionsAndRewritesOnlyItsOwn) {
  // The file holds two [S] sections. Saving leaves one [S], with only this object's keys, and
  // keeps [Otra] unchanged. The empty string and false are still written, as "A=" and "c=False".
  TCarpetaTemporal carpeta;
  const fs::path f = carpeta.Ruta() / "datos.ini";
  EscribirBytes(f, "[Otra]\r\nK=1\r\n\r\n[S]\r\nviejo=1\r\n\r\n[S]\r\nduplicada=2\r\n\r\n");
  TOrden o;
  o.b = 2;
  // The save result is used directly as a condition here, and by its fields Correcto and Motivo
  // further down.
  ASSERT_TRUE(SerializadorINI().SaveObjToIniFile(&o, f.string(), "S"));
  EXPECT_EQ(LeerBytes(f), "[Otra]\r\nK=1\r\n\r\n[S]\r\nA=\r\nb=2\r\nc=False\r\n\r\n");

  TOrden leido;
  std::string noEncontradas;
  EXPECT_TRUE(SerializadorINI().LoadObjFromIniFile(&leido, f.string(), noEncontradas, "S"));
  EXPECT_EQ(leido.b, 2);
  EXPECT_EQ(noEncontradas, "");
}

// A path whose folder is missing fails without the folder being created.
TEST(Serializador, FailedSaveIsReportedAndLeavesWhatWasThere) {
  TCarpetaTemporal carpeta;
  TOrden o;
  // A missing folder.
  const fs::path ausente = carpeta.Ruta() / "no" / "datos.ini";
  EXPECT_FALSE(SerializadorINI().SaveObjToIniFile(&o, ausente.string(), "S"));
  EXPECT_FALSE(fs::exists(carpeta.Ruta() / "no"));
  // A folder where the file should be: it cannot be read, so it is not replaced.
  const fs::path carpetaDatos = carpeta.Ruta() / "datos.ini";
  fs::create_directory(carpetaDatos);
  EscribirBytes(carpetaDatos / "dentro", "x");
  // A directory standing where the file should be is reported with Correcto false and a non-empty
  // Motivo. The directory and its contents are left as they were.
  const TResultadoGuardado r = SerializadorINI().SaveObjToIniFile(&o, carpetaDatos.string(), "S");
  EXPECT_FALSE(r.Correcto);
  EXPECT_FALSE(r.Motivo.empty());
  EXPECT_TRUE(fs::is_directory(carpetaDatos));
  EXPECT_EQ(LeerBytes(carpetaDatos / "dentro"), "x");
  std::string noEncontradas;
  // Loading from that directory fails too, and every property is then reported as not found:
  // "A,b,c".
  EXPECT_FALSE(SerializadorINI().LoadObjFromIniFile(&o, carpetaDatos.string(), noEncontradas, "S"));
  EXPECT_EQ(noEncontradas, "A,b,c");
}

// --- Dates and times ---------------------------------------------------------------

TEST(Serializador, DatesAndTimesInIso8601) {
  // Each value is formatted, then parsed back starting from 99, so a parse that writes nothing
  // would fail. The 1e-5 tolerance is just under one second, which is 1/86400, about 1.16e-5. For
  // -1.25, the day part is -1 (1899-12-29) and the fraction .25 gives 06:00.
  struct Caso {
    Real valor;
    const char* fechaHora;
  };
  const Caso casos[] = {
      {0, "1899-12-30 00:00:00"},
      {Dia20240501 + Hora1345, "2024-05-01 13:45:00"},
      {36585, "2000-02-29 00:00:00"},  // 36526 for 2000-01-01, + 31 + 28
      {-1.25L, "1899-12-29 06:00:00"},  // before the epoch the fraction is still the time
      {1 - 0.1L / 86400, "1899-12-31 00:00:00"},  // rounded to the second, into the next day
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(FechaHoraATexto(c.valor), c.fechaHora);
    Real v = 99;
    ASSERT_TRUE(TextoAFechaHora(c.fechaHora, v)) << c.fechaHora;
    EXPECT_NEAR(static_cast<double>(v), static_cast<double>(c.valor), 1e-5) << c.fechaHora;
  }
  EXPECT_EQ(FechaATexto(Dia20240501 + Hora1345), "2024-05-01");
  EXPECT_EQ(HoraATexto(Dia20240501 + Hora1345), "13:45:00");
  Real v = 0;
  // The rejected inputs are a non-leap 29 February, month 13, hour 24, a date without a time, and
  // unpadded fields.
  for (const char* malo : {"2023-02-29 00:00:00", "2024-13-01 00:00:00", "2024-05-01 24:00:00",
                           "2024-05-01", "2024-5-1 13:45:00"})
    EXPECT_FALSE(TextoAFechaHora(malo, v)) << malo;
  EXPECT_FALSE(TextoAFecha("2024-04-31", v));
  EXPECT_FALSE(TextoAHora("13:60:00", v));
  // A NaN has no date, so formatting it throws rather than producing text.
  EXPECT_THROW(FechaHoraATexto(NAN), EErrorConversion);
}

// --- Property access -----------------------------------------------------------------

TEST(RTTI, WrapperListsPropertiesByNameWithoutExcludedOrFilteredKinds) {
  // The wrapper lists inherited and own properties sorted by name. Exclusions are stored in lower
  // case, an excluded name is not found by BuscarPropiedad, and SetTipos keeps only properties of
  // the given kinds.
  TComponentePrueba c;
  TRTTIWrapper w(&c);
  ASSERT_EQ(w.Count(), 3);
  EXPECT_EQ(w.Propiedad(0).GetNombre(), "Name");
  EXPECT_EQ(w.Propiedad(1).GetNombre(), "Tag");
  EXPECT_EQ(w.Propiedad(2).GetNombre(), "Valor");
  w.SetExcluidas({"TAG"});
  EXPECT_EQ(w.GetExcluidas(), std::vector<std::string>{"tag"});
  EXPECT_EQ(w.Count(), 2);
  EXPECT_EQ(w.BuscarPropiedad("tag"), nullptr);
  w.SetTipos(TTypeKinds{TTypeKind::tkString});
  ASSERT_EQ(w.Count(), 1);
  EXPECT_EQ(w.Propiedad(0).GetNombre(), "Name");

  TStringList nombres;
  // ListarPropiedades fills a string list with the names of the given kinds on the object, in name
  // order.
  ListarPropiedades(c, TTypeKinds{TTypeKind::tkInteger}, nombres);
  EXPECT_EQ(nombres.Lineas(), (std::vector<std::string>{"Tag", "Valor"}));
}

// Names are matched without case, and reading gives the declared spelling ("cpAzul"). Writing
// "2,25" or a letter ordinal of 256 throws EErrorConversion, a read-only property throws
// std::logic_error, and an unknown name throws std::invalid_argument.
TEST(RTTI, TextAccessByName) {
  TTodo o;
  EscribirPropiedadTexto(o, "marcas", "[maB]");
  EXPECT_EQ(o.marcas, 0b010u);
  EscribirPropiedadTexto(o, "Color", "cpazul");
  EXPECT_EQ(LeerPropiedadTexto(o, "color"), "cpAzul");
  EscribirPropiedadTexto(o, "Longitud", "2.25");
  EXPECT_EQ(o.longitud, 2.25L);
  EXPECT_EQ(LeerPropiedadTexto(o, "Letra"), "97");
  EXPECT_THROW(EscribirPropiedadTexto(o, "Longitud", "2,25"), EErrorConversion);
  EXPECT_THROW(EscribirPropiedadTexto(o, "Letra", "256"), EErrorConversion);
  EXPECT_THROW(EscribirPropiedadTexto(o, "SoloLeer", "1"), std::logic_error);
  EXPECT_THROW(LeerPropiedadTexto(o, "NoExiste"), std::invalid_argument);
}

// A wrapper built from a class alone can list properties but not read them. GetPropClassType
// applies only to class properties and returns the nested class's static description itself.
TEST(RTTI, AssertionTexts) {
  TRTTIWrapper clase(TOrden::Clase());
  ASSERT_EQ(clase.Count(), 3);
  try {
    (void)clase.Propiedad(0).GetAsTexto();
    ADD_FAILURE();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(),
                 "This method cannot be called without an object instance.  Construct the RTTI "
                 "object by passing an object instance to the constructor.");
  }
  try {
    (void)clase.Propiedad(1).GetPropClassType();
    ADD_FAILURE();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "PropClassType property is only valid for tkClass properties");
  }
  TContenedor o;
  TRTTIWrapper w(&o);
  EXPECT_EQ(&w.BuscarPropiedad("Sub")->GetPropClassType(), &TSub::Clase());
}

}  // namespace

// Sections of the data file for files written fresh: repeated names kept in
// file order, sections appended beside a same-named one, a section's lines
// taken and given back uninterpreted.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CarpetaTemporal.h"
#include "UnErrores.h"
#include "UnTFicheroDatos.h"
#include "UnTFicheroIni.h"

namespace {

using Lineas = std::vector<std::string>;

}  // namespace

TEST(FicheroDatosSecciones, RepeatedSectionsSurviveLoadAndSave) {
  // Two sections of one name with different values, as a mechanism file has
  // them when two entities share a full name.
  const std::string Original =
      "[Propiedades]\r\nN\xBA Entidades=2\r\n\r\n"
      "[Punto Fijo F1]\r\nTipo Entidad=Punto Fijo\r\nPosici\xF3n=1 2\r\n\r\n"
      "[Punto Fijo F1]\r\nTipo Entidad=Punto Fijo\r\nPosici\xF3n=3 4\r\n\r\n";
  TCarpetaTemporal Carpeta;
  const std::string Ruta = Carpeta.Ruta("d.Mec");
  EscribirBytes(Ruta, Original);
  TFicheroDatos D(Ruta);
  EXPECT_EQ(D.LeerSecciones(), (Lineas{"Propiedades", "Punto Fijo F1", "Punto Fijo F1"}));
  D.SeleccionarSeccion("Punto Fijo F1", 0);
  EXPECT_EQ(D.LeerVector("Posición").X, 1);
  D.SeleccionarSeccion("Punto Fijo F1", 1);
  EXPECT_EQ(D.LeerVector("Posición").X, 3);
  ASSERT_TRUE(D.FicheroIni().Guardar().Correcto);
  EXPECT_EQ(LeerBytes(Ruta), Original);
  EXPECT_TRUE(D.LecturaCorrecta());
}

TEST(FicheroDatosSecciones, AppendedSectionKeepsTheOneOfTheSameName) {
  TFicheroDatos D{std::string()};
  D.AgregarSeccion("A");
  D.EscribirEntero("K", 1);
  D.AgregarSeccion("B");
  D.EscribirEntero("K", 2);
  // Same name, other case: still a new section, and the writers fill it.
  D.AgregarSeccion("a");
  D.EscribirEntero("K", 3);
  EXPECT_EQ(D.SeccionActual(), "a");
  EXPECT_EQ(D.FicheroIni().ATexto(), "[A]\r\nK=1\r\n\r\n[B]\r\nK=2\r\n\r\n[a]\r\nK=3\r\n\r\n");
  // Selecting by name still finds the first; the ordinal reaches the second.
  D.SeleccionarSeccion("A");
  EXPECT_EQ(D.LeerEntero("K"), 1);
  D.SeleccionarSeccion("A", 1);
  EXPECT_EQ(D.LeerEntero("K"), 3);

  const TFicheroIni& I = D.FicheroIni();
  EXPECT_EQ(I.OrdinalSeccion(0), 0);
  EXPECT_EQ(I.OrdinalSeccion(1), 0);
  EXPECT_EQ(I.OrdinalSeccion(2), 1);
  EXPECT_EQ(I.OrdinalSeccion(3), -1);
  EXPECT_EQ(I.OrdinalSeccion(-1), -1);
  // Loaded, appended and erased sections keep their ordinals right.
  TFicheroIni J = TFicheroIni::DesdeBytes("[X]\r\n[Y]\r\n[x]\r\n[X]\r\n");
  J.AgregarSeccion("X");
  EXPECT_EQ(J.OrdinalSeccion(3), 2);
  EXPECT_EQ(J.OrdinalSeccion(4), 3);
  J.BorrarSeccionIndice(2);  // the second X
  EXPECT_EQ(J.LeerSecciones(), (Lineas{"X", "Y", "X", "X"}));
  for (int i : {0, 1, 2, 3}) EXPECT_EQ(J.OrdinalSeccion(i), i == 0 || i == 1 ? 0 : i - 1) << i;
  EXPECT_TRUE(J.BorrarSeccion("x"));  // the first
  EXPECT_EQ(J.OrdinalSeccion(0), 0);  // Y
  EXPECT_EQ(J.OrdinalSeccion(1), 0);
  EXPECT_EQ(J.OrdinalSeccion(2), 1);
  EXPECT_EQ(J.BuscarSeccion("X", 1), 2);
  J.EscribirCadena("Z", "K", "1");
  EXPECT_EQ(J.OrdinalSeccion(3), 0);
  // An empty appended section is written as its header and a blank line.
  D.AgregarSeccion("Vacia");
  EXPECT_EQ(D.FicheroIni().ATexto().substr(D.FicheroIni().ATexto().size() - 11), "[Vacia]\r\n\r\n");
  EXPECT_TRUE(D.LecturaCorrecta());
}

TEST(FicheroDatosSecciones, LinesGoAndComeBackUninterpreted) {
  // Key lines as written (a comma and a tab that LeerValor would change, a
  // repeated key, an empty key), and a line with no "=".
  const std::string Texto =
      "[Capas]\r\nGeometría=Si\r\nLínea1= {a,\tb} \r\nGeometría=No\r\n=x\r\n"
      "sin igual\r\n\r\n[Otra]\r\nK=1\r\n\r\n";
  TFicheroDatos Origen{std::string()};
  Origen.FicheroIni().CargarBytes(Texto);
  Origen.SeleccionarSeccion("Capas");
  const Lineas L = Origen.LeerLineasSeccion();
  EXPECT_EQ(L, (Lineas{"Geometría=Si", "Línea1= {a,\tb} ", "Geometría=No", "=x", "sin igual"}));

  TFicheroDatos Destino{std::string()};
  Destino.AgregarSeccion("Capas");
  Destino.EscribirLineasSeccion(L);
  Destino.AgregarSeccion("Otra");
  Destino.EscribirEntero("K", 1);
  EXPECT_EQ(Destino.FicheroIni().ATexto(), Texto);
  // Keys given back as lines are keys again; the first of a repeated key wins.
  Destino.SeleccionarSeccion("Capas");
  EXPECT_EQ(Destino.LeerTexto("Geometría"), "Si");
  EXPECT_EQ(Destino.LeerLineasSeccion(), L);
}

TEST(FicheroDatosSecciones, LinesOfAbsentSectionsAndNoLines) {
  TFicheroDatos D{std::string()};
  D.SeleccionarSeccion("Nada");
  EXPECT_TRUE(D.LeerLineasSeccion().empty());
  // No lines: nothing, not even the section.
  D.EscribirLineasSeccion({});
  EXPECT_TRUE(D.LeerSecciones().empty());
  // Lines for a section that is not there create it at the end.
  D.EscribirLineasSeccion({"K=1"});
  EXPECT_EQ(D.FicheroIni().ATexto(), "[Nada]\r\nK=1\r\n\r\n");
  // An ordinal past the sections of the name never writes into another one.
  D.SeleccionarSeccion("Nada", 4);
  EXPECT_TRUE(D.LeerLineasSeccion().empty());
  EXPECT_THROW(D.EscribirLineasSeccion({"K=2"}), EErrorConversion);
  EXPECT_EQ(D.FicheroIni().ATexto(), "[Nada]\r\nK=1\r\n\r\n");
  EXPECT_TRUE(D.LecturaCorrecta());

  TFicheroIni I;
  EXPECT_TRUE(I.LeerLineasIndice(0).empty());
  EXPECT_THROW(I.AgregarLineaIndice(0, "K=1"), std::out_of_range);
}

// The k-th section of a name, when fewer exist: a write appends it when it is
// the next one of that name, and is refused otherwise; reads find nothing.
TEST(FicheroDatosSecciones, WritesReachOnlyTheSelectedOrdinal) {
  const std::string Original = "[A]\r\nK=1\r\n\r\n[B]\r\nK=2\r\n\r\n";
  enum class TEscritura { Entero, Lineas };
  const struct {
    const char* Seccion;
    int Ordinal;
    const char* Resultado;  // the INI after the write; nullptr: refused, unchanged
  } Casos[] = {
      {"A", 0, "[A]\r\nK=1\r\nL=9\r\n\r\n[B]\r\nK=2\r\n\r\n"},
      // One past the last A: a second A at the end; the first keeps its value.
      {"A", 1, "[A]\r\nK=1\r\n\r\n[B]\r\nK=2\r\n\r\n[A]\r\nL=9\r\n\r\n"},
      {"a", 1, "[A]\r\nK=1\r\n\r\n[B]\r\nK=2\r\n\r\n[a]\r\nL=9\r\n\r\n"},
      // No C yet: the first C is the next one.
      {"C", 0, "[A]\r\nK=1\r\n\r\n[B]\r\nK=2\r\n\r\n[C]\r\nL=9\r\n\r\n"},
      {"A", 2, nullptr},
      {"A", 7, nullptr},
      {"B", 3, nullptr},
      {"C", 1, nullptr},
      {"A", -1, nullptr},
  };
  for (const auto& Caso : Casos) {
    for (const TEscritura Escritura : {TEscritura::Entero, TEscritura::Lineas}) {
      const std::string Nombre = std::string(Caso.Seccion) + " " + std::to_string(Caso.Ordinal);
      SCOPED_TRACE(Nombre + (Escritura == TEscritura::Entero ? " entero" : " lineas"));
      TFicheroDatos D{std::string()};
      D.FicheroIni().CargarBytes(Original);
      D.SeleccionarSeccion(Caso.Seccion, Caso.Ordinal);
      const auto Escribir = [&] {
        if (Escritura == TEscritura::Entero)
          D.EscribirEntero("L", 9);
        else
          D.EscribirLineasSeccion({"L=9"});
      };
      if (Caso.Resultado) {
        EXPECT_NO_THROW(Escribir());
        EXPECT_EQ(D.FicheroIni().ATexto(), Caso.Resultado);
        continue;
      }
      // Refused with the conversion error, naming the section and k.
      try {
        Escribir();
        ADD_FAILURE() << "the write was not refused";
      } catch (const EErrorConversion& e) {
        const std::string Texto = e.what();
        EXPECT_NE(Texto.find(std::string("'") + Caso.Seccion + "'"), std::string::npos) << Texto;
        EXPECT_NE(Texto.find(std::to_string(Caso.Ordinal)), std::string::npos) << Texto;
      }
      EXPECT_EQ(D.FicheroIni().ATexto(), Original);
      // Reads of the missing ordinal answer the defaults, the flag untouched.
      EXPECT_EQ(D.LeerValor("K"), "");
      EXPECT_EQ(D.LeerEnteroPorDefecto("K", 5), 5);
      EXPECT_EQ(D.LeerEntero("K"), 0);
      EXPECT_TRUE(D.LecturaCorrecta());
    }
  }
}

TEST(FicheroDatosSecciones, AnAppendedOrdinalTakesTheLaterWritesToo) {
  TFicheroDatos D{std::string()};
  D.FicheroIni().CargarBytes("[A]\r\nK=1\r\n\r\n");
  D.SeleccionarSeccion("A", 1);
  D.EscribirEntero("K", 2);
  D.EscribirTexto("T", "x");
  D.EscribirLineasSeccion({"L=3"});
  EXPECT_EQ(D.FicheroIni().ATexto(), "[A]\r\nK=1\r\n\r\n[A]\r\nK=2\r\nT=x\r\nL=3\r\n\r\n");
  // Now the third A is the next one, and the fourth is refused.
  D.SeleccionarSeccion("A", 3);
  EXPECT_THROW(D.EscribirEntero("K", 4), EErrorConversion);
  D.SeleccionarSeccion("A", 2);
  D.EscribirEntero("K", 3);
  EXPECT_EQ(D.LeerSecciones(), (Lineas{"A", "A", "A"}));
  // A key looked up in the selected section, not in the first of its name.
  D.SeleccionarSeccion("A", 1);
  EXPECT_TRUE(D.ExisteValorSeccionActual("T"));
  EXPECT_FALSE(D.ExisteValor("A", "T"));
  D.SeleccionarSeccion("A", 5);
  EXPECT_FALSE(D.ExisteValorSeccionActual("K"));
  EXPECT_TRUE(D.LecturaCorrecta());
}

// Sections of the data file for files written fresh: repeated names kept in
// file order, sections appended beside a same-named one, a section's lines
// taken and given back uninterpreted.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CarpetaTemporal.h"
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
  // An ordinal past the sections of the name writes into the first of it.
  D.SeleccionarSeccion("Nada", 4);
  EXPECT_TRUE(D.LeerLineasSeccion().empty());
  D.EscribirLineasSeccion({"K=2"});
  EXPECT_EQ(D.FicheroIni().ATexto(), "[Nada]\r\nK=1\r\nK=2\r\n\r\n");
  EXPECT_TRUE(D.LecturaCorrecta());

  TFicheroIni I;
  EXPECT_TRUE(I.LeerLineasIndice(0).empty());
  EXPECT_THROW(I.AgregarLineaIndice(0, "K=1"), std::out_of_range);
}

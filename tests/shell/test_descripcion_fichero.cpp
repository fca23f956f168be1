// The description section of a mechanism file through the description
// window: a file made on Windows, a description saved and read back inside a
// mechanism, odd or hostile input, and the mechanism fixture saved back byte
// for byte with the real hooks.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTextDocument>
#include <QTextEdit>
#include <chrono>
#include <string>
#include <vector>

#include "CarpetaTemporal.h"
#include "EntornoVentana.h"
#include "FixtureMecanismo.h"
#include "MensajesGuionizados.h"
#include "UnArbol.h"
#include "UnCodificacion.h"
#include "UnCodigoEntidad.h"
#include "UnEnganchesVentana.h"
#include "UnFicheroMecanismo.h"
#include "UnPanelDescripcionMecanismo.h"
#include "UnTArbolMecanismo.h"
#include "UnTFicheroDatos.h"
#include "UnTMec4Barras.h"
#include "UnTVersionInfo.h"
#include "UnTextoEnriquecidoQt.h"
#include "UnVentanaPrincipal.h"

namespace {

constexpr TEstiloTexto Normal{};
constexpr TEstiloTexto Negrita{true, false, false};

TParrafoTexto P(std::vector<TTramoTexto> Tramos) { return {std::move(Tramos)}; }

std::string Fixture(const std::string& Nombre) {
  return std::string(KINETRA_FIXTURES) + "/" + Nombre;
}

std::string A1252(const std::string& Texto) {
  std::string r;
  EXPECT_TRUE(Utf8AWindows1252(Texto, r));
  return r;
}

// The panel alone in a test's world.
struct TPanelSolo {
  TEntornoVentana Entorno;
  TPanelDescripcionMecanismo Panel;

  TDocumentoEnriquecido Documento() const {
    return DocumentoDeQt(*Panel.MemoDescripcion->document());
  }
  // Reads the first "Descripcion" section of an INI text.
  void Leer(const std::string& Bytes) {
    const std::string Ruta = Entorno.Programa.Ruta("entrada.ini");
    EscribirBytes(Ruta, Bytes);
    TFicheroDatos F(Ruta);
    F.SeleccionarSeccion("Descripcion");
    Panel.LeerDatos(F);
  }
  // The bytes of a file holding only what the panel writes.
  std::string Escribir() {
    const std::string Ruta = Entorno.Programa.Ruta("salida.ini");
    TFicheroDatos F(Ruta);
    F.AgregarSeccion("Descripcion");
    Panel.EscribirDatos(F);
    EXPECT_TRUE(F.FicheroIni().Guardar().Correcto);
    return LeerBytes(Ruta);
  }
};

}  // namespace

// Made by the Windows program: the font table, the language, the view words
// are skipped; "\b0" with two blanks keeps one; "\'e1" is á in Windows-1252.
// Saved again, only what this program does not write is gone.
TEST(DescripcionFichero, AFileMadeOnWindowsReadsAndSavesBack) {
  const std::string Linea1 =
      "Línea1={\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans Serif;}}\r\n";
  struct TCaso {
    const char* Fichero;
    TDocumentoEnriquecido Esperado;
    std::string Guardado;
  };
  const std::vector<TCaso> Casos = {
      {"descripcion/windows.ini",
       {{P({{"Mecanismo de ", Normal}, {"cuatro", Negrita}, {" barras\u00e1", Normal}})}},
       "Línea2=\\viewkind4\\uc1\\pard\\f0\\fs16 Mecanismo de \\b cuatro\\b0  barras\\'e1\\par\r\n"},
      // Colours, the generator group, typographic quotes and a Unicode euro.
      {"descripcion/windows_generador.ini",
       {{P({{"Mecanismo de ", Normal},
            {"cuatro", Negrita},
            {" barras\u00e1 \u201ccita\u201d \u20ac", Normal}})}},
       "Línea2=\\viewkind4\\uc1\\pard\\f0\\fs16 Mecanismo de \\b cuatro\\b0  barras\\'e1 "
       "\\'93cita\\'94 \\'80\\par\r\n"},
  };
  for (const TCaso& Caso : Casos) {
    SCOPED_TRACE(Caso.Fichero);
    TPanelSolo S;
    S.Leer(LeerBytes(Fixture(Caso.Fichero)));
    EXPECT_EQ(S.Documento(), Caso.Esperado);
    EXPECT_EQ(S.Panel.size(), QSize(420, 310));
    EXPECT_TRUE(S.Panel.GetMostrarAlAbrir());
    EXPECT_EQ(S.Escribir(), A1252("[Descripcion]\r\nNº Líneas=3\r\n" + Linea1 + Caso.Guardado +
                                  "Línea3=}\r\nAncho=420\r\nAlto=310\r\nVisible=Si\r\n\r\n"));
  }
}

// A description from a file is outside input. Before each case the panel
// holds "previo" with the flag set, at 400 x 300 on a 1024 x 768 screen.
TEST(DescripcionFichero, OddInputIsBoundedAndNeverBreaksTheWindow) {
  const std::string Anidado = std::string(10000, '{') + "x" + std::string(10000, '}');
  struct TCaso {
    const char* Nombre;
    std::string Claves;
    TDocumentoEnriquecido Esperado;
    QSize Tamano;
    bool Mostrar;
  };
  const QSize Antes(400, 300);
  const std::vector<TCaso> Casos = {
      {"a section without keys", "", {}, Antes, false},
      {"plain text", "Nº Líneas=1\r\nLínea1=hola\r\n", {{P({{"hola", Normal}})}}, Antes, false},
      {"a count far beyond the lines present",
       "Nº Líneas=2000000000\r\nLínea1={\\rtf1 uno\\par\r\nLínea2=dos}\r\n",
       {{P({{"uno", Normal}}), P({{"dos", Normal}})}}, Antes, false},
      {"a count below the lines present reads only those",
       "Nº Líneas=1\r\nLínea1=uno\r\nLínea2=dos\r\n", {{P({{"uno", Normal}})}}, Antes, false},
      {"a negative or unreadable count reads nothing",
       "Nº Líneas=-3\r\nLínea1=uno\r\n", {}, Antes, false},
      {"a count that is not a number", "Nº Líneas=tres\r\nLínea1=uno\r\n", {}, Antes, false},
      {"10 000 nested groups, the text after them kept",
       "Nº Líneas=1\r\nLínea1={\\rtf1 " + Anidado + "fin}\r\n", {{P({{"fin", Normal}})}}, Antes,
       false},
      {"a comma and blanks inside a line read back as written",
       "Nº Líneas=1\r\nLínea1={\\rtf1 a, b\\tab c}\r\n", {{P({{"a, b\tc", Normal}})}}, Antes,
       false},
      {"sizes up to the screen's", "Ancho=1024\r\nAlto=768\r\nVisible=Si\r\n", {},
       QSize(1024, 768), true},
      {"sizes below 50 or beyond the screen keep the window's", "Ancho=49\r\nAlto=769\r\n", {},
       Antes, false},
      {"a size that is not a number", "Ancho=ancho\r\nAlto=-300\r\n", {}, Antes, false},
  };
  for (const TCaso& Caso : Casos) {
    SCOPED_TRACE(Caso.Nombre);
    TPanelSolo S;
    S.Panel.MemoDescripcion->setPlainText("previo");
    S.Panel.SetMostrarAlAbrir(true);
    S.Panel.resize(Antes);
    const auto Inicio = std::chrono::steady_clock::now();
    S.Leer("[Descripcion]\r\n" + Caso.Claves + "\r\n");
    EXPECT_LT(std::chrono::steady_clock::now() - Inicio, std::chrono::seconds(2));
    EXPECT_EQ(S.Documento(), Caso.Esperado);
    EXPECT_EQ(S.Panel.size(), Caso.Tamano);
    EXPECT_EQ(S.Panel.GetMostrarAlAbrir(), Caso.Mostrar);
    EXPECT_EQ(S.Panel.CheckMostrarAlAbrir->isChecked(), Caso.Mostrar);
  }
}

// An empty description writes a count of none and no line.
TEST(DescripcionFichero, AnEmptyDescriptionWritesNoLine) {
  TPanelSolo S;
  EXPECT_EQ(S.Escribir(),
            A1252("[Descripcion]\r\nNº Líneas=0\r\nAncho=400\r\nAlto=300\r\nVisible=No\r\n\r\n"));
}

namespace {

// The program with a default four-bar open.
struct TProgramaCuatroBarras : TProgramaPrueba {
  TPanelDescripcionMecanismo* Panel =
      Formularios().Obtener<TPanelDescripcionMecanismo>(frmPanelDescripcionMecanismo);
  TArbolMecanismo& Arbol = V->ArbolMecanismo();

  void CrearCuatroBarras() {
    TNodoArbol* Raiz = CrearMecanismoArbol(Arbol, codigoMec4Barras);
    static_cast<TMec4Barras*>(Raiz->GetDatos())->AsignarGeometriaPorDefecto();
  }
  TDocumentoEnriquecido Documento() const {
    return DocumentoDeQt(*Panel->MemoDescripcion->document());
  }
};

}  // namespace

// Text a data file would change if it could (a comma, a tab, edge blanks,
// characters beyond ASCII, an empty paragraph) comes back exactly, and every
// line stays printable ASCII without a comma or an edge blank.
TEST(DescripcionFichero, ADescriptionSurvivesItsMechanismFile) {
  TProgramaCuatroBarras Programa;
  ASSERT_NE(Programa.Panel, nullptr);
  Programa.CrearCuatroBarras();
  const TDocumentoEnriquecido Texto{{
      P({{"  Hola, mundo\t", Normal}, {"negrita", Negrita}, {" \u20ac \u00f1 \u03b8  ", Normal}}),
      P({}),
      P({{" fin", Normal}}),
  }};
  LlenarDocumentoQt(Texto, *Programa.Panel->MemoDescripcion->document());
  Programa.Panel->SetMostrarAlAbrir(true);
  Programa.Panel->resize(380, 260);

  const std::string Ruta = Programa.Entorno.Programa.Ruta("descrito.Mec");
  ASSERT_TRUE(GuardarMecanismo(Programa.Arbol, Ruta).Correcto);
  {
    TFicheroDatos F(Ruta);
    F.SeleccionarSeccion("Descripcion");
    const int N = F.LeerEntero("Nº Líneas");
    EXPECT_EQ(N, 5);  // header, three paragraphs, closing brace
    for (int i = 1; i <= N; ++i) {
      std::string Linea;
      ASSERT_TRUE(F.FicheroIni().LeerCadena("Descripcion", "Línea" + std::to_string(i), Linea));
      SCOPED_TRACE(Linea);
      ASSERT_FALSE(Linea.empty());
      EXPECT_NE(Linea.front(), ' ');
      EXPECT_NE(Linea.back(), ' ');
      for (const char c : Linea) {
        EXPECT_NE(c, ',');
        EXPECT_GE(c, 32);
        EXPECT_LT(static_cast<unsigned char>(c), 128);
      }
    }
  }

  // Closing resets the description; opening reads it back.
  Programa.V->CerrarMecanismo();
  EXPECT_EQ(Programa.Documento(), TDocumentoEnriquecido{});
  EXPECT_FALSE(Programa.Panel->GetMostrarAlAbrir());
  ASSERT_TRUE(CargarMecanismo(Programa.Arbol, Ruta));
  EXPECT_EQ(Programa.Documento(), Texto);
  EXPECT_TRUE(Programa.Panel->GetMostrarAlAbrir());
  EXPECT_EQ(Programa.Panel->size(), QSize(380, 260));
  Mensajes().VerificarAgotado();
}

// With the program's own hooks (description, layers, motor), the mechanism
// fixture saves back byte for byte.
TEST(DescripcionFichero, TheMechanismFixtureSavesBackByteForByte) {
  TProgramaCuatroBarras Programa;
  Programa.V->CerrarMecanismo();
  const std::string Entrada = Programa.Entorno.Programa.Ruta("entrada.Mec");
  const std::string Salida = Programa.Entorno.Programa.Ruta("salida.Mec");
  EscribirBytes(Entrada, BytesFixtureMecanismo());
  ASSERT_TRUE(CargarMecanismo(Programa.Arbol, Entrada));
  // As an open does: the panels, and the motor from the values read.
  Programa.V->ReiniciarPaneles();
  ASSERT_TRUE(GuardarMecanismo(Programa.Arbol, Salida).Correcto);
  EXPECT_EQ(LeerBytes(Salida), BytesFixtureMecanismo());
  Mensajes().VerificarAgotado();
}

// The shape server: the folder it lists and the order of its shapes, the
// files it refuses, the submenus of a link and a choice in them, and a new
// free shape written from a link, with the checks on the name typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "FormasPrueba.h"
#include "MensajesGuionizados.h"
#include "UnTFicheroDatos.h"

namespace {

using Op = TOperacionLienzo;

const std::string TextoNombreNoValido = "Nombre de forma no válido.";
const std::string TextoCancelada = "Generación de una Nueva Forma Libre Cancelada";
const std::string TextoReemplazar = "Ya existe una forma con ese nombre.\r\r¿Desea reemplazarla?";

// A valid one-curve shape file of that name: one straight piece there and back.
std::string FormaSimple(const std::string& Nombre) {
  return "[DatosForma]\nNombre=" + Nombre +
         "\nNPuntos=6\n\n[Coordenadas]\nP1=0 0\nP2=0 0\nP3=1 0\nP4=1 0\nP5=1 0\nP6=0 0\n";
}

// Twelve points for the curve tests.
const char* const DocePuntos =
    "[Coordenadas]\nP1=0 0\nP2=0 1\nP3=1 1\nP4=1 0\nP5=1 -1\nP6=0 -1\nP7=2 0\nP8=2 1\nP9=3 1\n"
    "P10=3 0\nP11=3 -1\nP12=2 -1\n";

std::vector<std::string> Nombres(const TServidorFormas& S) {
  std::vector<std::string> R;
  for (const TFormaLibre& F : S.GetFormasLibres()) R.push_back(F.Nombre);
  return R;
}

}  // namespace

class ServidorFormas : public PruebaFormas {
protected:
  TCarpetaTemporal Carpeta{"kinetra-formas"};
  std::string RutaCarpeta() const { return Carpeta.Ruta().string() + "/"; }
};

// Sorted by file name ignoring case, whatever order the folder gives; only
// regular files ending in ".txt" in any case.
TEST_F(ServidorFormas, ShapesAreNumberedByFileNameIgnoringCase) {
  for (const char* F : {"b.txt", "A.txt", "c.TXT"})
    EscribirForma(Carpeta.Ruta() / F, FormaSimple(std::string(F).substr(0, 1)));
  EscribirForma(Carpeta.Ruta() / "d.dat", FormaSimple("d"));
  std::filesystem::create_directory(Carpeta.Ruta() / "e.txt");
  const TServidorFormas S(RutaCarpeta());
  EXPECT_EQ(Nombres(S), (std::vector<std::string>{"A", "b", "c"}));
  EXPECT_TRUE(S.GetFicherosDescartados().empty());

  // Names equal but for case go by their bytes ("B" before "b").
  EscribirForma(Carpeta.Ruta() / "B.txt", FormaSimple("B mayúscula"));
  const TServidorFormas T(RutaCarpeta());
  EXPECT_EQ(Nombres(T), (std::vector<std::string>{"A", "B mayúscula", "b", "c"}));
}

TEST_F(ServidorFormas, AMissingFolderGivesNoShapes) {
  const TServidorFormas S(RutaCarpeta() + "no-existe/");
  EXPECT_TRUE(S.GetFormasLibres().empty());
  EXPECT_TRUE(S.GetFicherosDescartados().empty());
}

// Counts the program cannot draw or should not allocate are refused; the
// good file beside them still loads, and each bad one is named once.
TEST_F(ServidorFormas, FilesThatCannotBeDrawnAreSkippedAndNamed) {
  struct TCaso {
    const char* Fichero;
    std::string Texto;
  };
  const std::string Dos = "[DatosForma]\nNombre=x\nNPuntos=12\nNCurvas=2\n\n";
  const TCaso Casos[] = {
      {"negativo.txt", "[DatosForma]\nNombre=x\nNPuntos=-5\n"},
      {"enorme.txt", "[DatosForma]\nNombre=x\nNPuntos=1000000000\n"},
      {"sin puntos.txt", "[DatosForma]\nNombre=x\n"},
      {"curva fuera.txt", Dos + "[Curvas]\nNPuntosC1=99\n\n" + DocePuntos},
      {"curvas de 5 y 7.txt", Dos + "[Curvas]\nNPuntosC1=5\n\n" + DocePuntos},
      {"sin curvas.txt", "[DatosForma]\nNombre=x\nNPuntos=12\nNCurvas=0\n\n" + std::string(DocePuntos)},
      {"mas curvas que puntos.txt", "[DatosForma]\nNombre=x\nNPuntos=3\nNCurvas=4\n"},
      {"curvas que bajan.txt",
       "[DatosForma]\nNombre=x\nNPuntos=12\nNCurvas=3\n\n[Curvas]\nNPuntosC1=9\nNPuntosC2=3\n\n" +
           std::string(DocePuntos)},
      // 3n + 1 points that do not end on the first.
      {"abierta.txt", "[DatosForma]\nNombre=x\nNPuntos=4\n\n[Coordenadas]\nP1=0 0\nP2=1 1\nP3=2 "
                      "1\nP4=3 0\n"},
      {"texto.txt", "[DatosForma]\nNombre=x\nNPuntos=doce\n"},
  };
  for (const TCaso& C : Casos) EscribirForma(Carpeta.Ruta() / C.Fichero, C.Texto);
  EscribirForma(Carpeta.Ruta() / "buena.txt", FormaSimple("Buena"));
  const TServidorFormas S(RutaCarpeta());
  EXPECT_EQ(Nombres(S), std::vector<std::string>{"Buena"});
  std::vector<std::string> Esperados;
  for (const TCaso& C : Casos) Esperados.push_back(C.Fichero);
  std::vector<std::string> Descartados = S.GetFicherosDescartados();
  std::sort(Esperados.begin(), Esperados.end());
  std::sort(Descartados.begin(), Descartados.end());
  EXPECT_EQ(Descartados, Esperados);
  const std::string Aviso = TextoFormasDescartadas(S.GetFicherosDescartados());
  for (const TCaso& C : Casos) {
    const std::string Linea = std::string("\r") + C.Fichero;
    const std::size_t i = Aviso.find(Linea);
    EXPECT_NE(i, std::string::npos) << C.Fichero;
    EXPECT_EQ(Aviso.find(Linea, i + 1), std::string::npos) << C.Fichero;
  }
  EXPECT_EQ(TextoFormasDescartadas({}), "");
}

// What the file does not say reads as 0, as one curve or as the unnamed
// shape; a 3n + 1 curve ending on its start, and no "Curvas" section (later
// curves start at 0), are fine.
TEST_F(ServidorFormas, MissingNumbersReadAsZero) {
  EscribirForma(Carpeta.Ruta() / "a.txt",
                "[DatosForma]\nNombre=Cerrada\nNPuntos=4\n\n[Coordenadas]\nP1=0 0\nP2=1 1\n"
                "P3=2 1\n");
  EscribirForma(Carpeta.Ruta() / "b.txt",
                "[DatosForma]\nNombre=Dos\nNPuntos=6\nNCurvas=2\n\n[Coordenadas]\nP1=0 0\n");
  EscribirForma(Carpeta.Ruta() / "c.txt", "[DatosForma]\nNPuntos=3\n");
  const TServidorFormas S(RutaCarpeta());
  ASSERT_EQ(Nombres(S), (std::vector<std::string>{"Cerrada", "Dos", "Forma Sin Nombre"}));
  const TFormaLibre& A = S.GetFormasLibres()[0];
  ASSERT_EQ(A.Patron.size(), 4u);
  EsperarVector(A.Patron[3], Vector(0, 0), 0);  // the missing P4 closes the curve
  EXPECT_EQ(A.IndicesCurvas, (TListaIndCurvas{0, 4}));
  EXPECT_EQ(S.GetFormasLibres()[1].IndicesCurvas, (TListaIndCurvas{0, 0, 6}));
}

// --- Submenus -------------------------------------------------------------------------

TEST_F(ServidorFormas, SubmenusListTheShapesAndCheckTheLinksOne) {
  EscribirForma(Carpeta.Ruta() / "1.txt", FormaSimple("Primera"));
  EscribirForma(Carpeta.Ruta() / "2.txt", FormaSimple("Segunda"));
  TServidorFormas& S = Instalar(RutaCarpeta());
  TEslabonPrueba L(nullptr, 3, nullptr);
  L.GetForma().Indice = 1;
  TMenusFormas M = S.LlenarMenusFormas(L);
  ASSERT_EQ(M.Predefinidas.size(), 5u);
  const char* const Predefinidas[5] = {"Biela", "BielaTriangular", "Circulo", "Volante",
                                       "Deslizadera"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(M.Predefinidas[i].Nombre, Predefinidas[i]);
    EXPECT_EQ(M.Predefinidas[i].Etiqueta, i);
    EXPECT_FALSE(M.Predefinidas[i].Marcado);
  }
  ASSERT_EQ(M.Libres.size(), 2u);
  EXPECT_EQ(M.Libres[0].Nombre, "Primera");
  EXPECT_EQ(M.Libres[1].Nombre, "Segunda");
  EXPECT_EQ(M.Libres[1].Etiqueta, 1);
  EXPECT_FALSE(M.Libres[0].Marcado);
  EXPECT_TRUE(M.Libres[1].Marcado);
  EXPECT_TRUE(M.PredefinidasHabilitado);
  EXPECT_TRUE(M.LibresHabilitado);

  L.GetForma().Tipo = 0;
  L.GetForma().Indice = 3;
  M = S.LlenarMenusFormas(L);
  EXPECT_TRUE(M.Predefinidas[3].Marcado);
  EXPECT_FALSE(M.Libres[1].Marcado);

  TCarpetaTemporal Vacia("kinetra-formas");
  TServidorFormas SinFormas(Vacia.Ruta().string() + "/");
  M = SinFormas.LlenarMenusFormas(L);
  EXPECT_TRUE(M.Libres.empty());
  EXPECT_FALSE(M.LibresHabilitado);
  EXPECT_TRUE(M.PredefinidasHabilitado);
}

// A choice goes to the link the menus were filled for, makes its shape
// drawable and hands over to the program once.
TEST_F(ServidorFormas, AChoiceGivesTheRememberedLinkItsShape) {
  TServidorFormas& S = Instalar(CarpetaFormasFixture());
  int Avisos = 0;
  S.AlElegirForma = [&Avisos] { ++Avisos; };
  TEslabonPrueba L(nullptr, 3, nullptr);
  S.ElegirForma(0, 2);  // no menu filled yet: nothing
  EXPECT_EQ(Avisos, 0);
  S.LlenarMenusFormas(L);
  S.ElegirForma(0, 2);
  EXPECT_EQ(Avisos, 1);
  EXPECT_EQ(L.GetForma().Tipo, 0);
  EXPECT_EQ(L.GetForma().Indice, 2);
  EXPECT_TRUE(L.GetForma().Dibujable);
  EXPECT_EQ(L.GetForma().Nombre, "Circulo");
  S.ElegirForma(1, 0);  // the link was forgotten with the first choice
  EXPECT_EQ(Avisos, 1);
  EXPECT_EQ(L.GetForma().Tipo, 0);
  S.LlenarMenusFormas(L);
  S.ElegirForma(1, 0);
  EXPECT_EQ(Avisos, 2);
  EXPECT_EQ(L.GetForma().Tipo, 1);
  EXPECT_EQ(L.GetForma().Nombre, "Rombo");
}

// --- New free shapes ------------------------------------------------------------------

// The predefined connecting rod written at a quarter of its size, without its
// closing point: 30 points from (4.5, 0) / 4, x within [-1, 4.5] / 4.
TEST_F(ServidorFormas, ANewFreeShapeFromTheConnectingRod) {
  TServidorFormas& S = Instalar(RutaCarpeta());
  Mensajes().PermitirMensajes();  // an empty folder: no free shape 0 for the new link
  TEslabonPrueba L(nullptr, 3, nullptr);
  L.GetForma().Tipo = 0;
  L.GetForma().Indice = 0;
  ConstruirPatronForma(L.GetForma());
  Mensajes().ResponderTexto("Biela Libre");
  EXPECT_TRUE(S.CrearFormaLibre(L));
  const auto& R = Mensajes().Recibidos();
  ASSERT_FALSE(R.empty());
  EXPECT_EQ(R.back().Texto,
            "Generación de una Nueva Forma Libre|Introduzca el Nombre de la Forma|Nueva Forma");

  const std::string Ruta = Carpeta.Ruta("Biela Libre.txt");
  ASSERT_TRUE(std::filesystem::exists(Ruta));
  TFicheroDatos F(Ruta);
  EXPECT_EQ(F.FicheroIni().LeerCadena("DatosForma", "Nombre", ""), "Biela Libre");
  EXPECT_EQ(F.FicheroIni().LeerCadena("DatosForma", "NPuntos", ""), "30");
  EXPECT_FALSE(F.FicheroIni().ExisteValor("DatosForma", "NCurvas"));
  EXPECT_EQ(F.FicheroIni().LeerCadena("Coordenadas", "P1", ""), "1.125 0");
  EXPECT_FALSE(F.FicheroIni().ExisteSeccion("Curvas"));
  EXPECT_FALSE(F.FicheroIni().ExisteValor("Coordenadas", "P31"));
  F.SeleccionarSeccion("Coordenadas");
  for (int i = 1; i <= 30; ++i) {
    const TVector P = F.LeerVector("P" + std::to_string(i));
    EXPECT_GE(P.X, -0.25L - 1e-9L) << i;
    EXPECT_LE(P.X, 1.125L + 1e-9L) << i;
  }

  // Chosen on a link of length 4 it draws where the predefined one does.
  const TServidorFormas Nuevo(RutaCarpeta());
  ASSERT_EQ(Nombres(Nuevo), std::vector<std::string>{"Biela Libre"});
  TForma Libre;
  Nuevo.ConstruirPatron(Libre);
  Libre.Dibujar(Lienzo, Vector(0, 0), colorYellow, colorBlack, 4, 0, TEstiloBrocha::ebSolida);
  const auto A = De(Lienzo, Op::olAnadirBezierCamino);
  Lienzo.Limpiar();
  L.GetForma().Dibujar(Lienzo, Vector(0, 0), colorYellow, colorBlack, 4, 0,
                       TEstiloBrocha::ebSolida);
  const auto B = De(Lienzo, Op::olAnadirBezierCamino);
  ASSERT_EQ(A.size(), 1u);
  ASSERT_EQ(B.size(), 1u);
  ASSERT_EQ(A[0].Puntos.size(), B[0].Puntos.size());
  for (std::size_t i = 0; i < A[0].Puntos.size(); ++i) {
    EXPECT_LE(std::abs(A[0].Puntos[i].X - B[0].Puntos[i].X), 1) << i;
    EXPECT_LE(std::abs(A[0].Puntos[i].Y - B[0].Puntos[i].Y), 1) << i;
  }
}

// A free source goes out whole and unscaled, with its curves.
TEST_F(ServidorFormas, ANewFreeShapeFromAFreeShapeKeepsItsCurves) {
  EscribirForma(Carpeta.Ruta() / "Dos.txt",
                "[DatosForma]\nNombre=Dos\nNPuntos=12\nNCurvas=2\n\n[Curvas]\nNPuntosC1=6\n\n" +
                    std::string(DocePuntos));
  TServidorFormas& S = Instalar(RutaCarpeta());
  TEslabonPrueba L(nullptr, 3, nullptr);
  Mensajes().ResponderTexto("Copia");
  ASSERT_TRUE(S.CrearFormaLibre(L));
  const TServidorFormas Nuevo(RutaCarpeta());
  ASSERT_EQ(Nombres(Nuevo), (std::vector<std::string>{"Copia", "Dos"}));
  const TFormaLibre& C = Nuevo.GetFormasLibres()[0];
  const TFormaLibre& D = Nuevo.GetFormasLibres()[1];
  EXPECT_EQ(C.IndicesCurvas, (TListaIndCurvas{0, 6, 12}));
  ASSERT_EQ(C.Patron.size(), 12u);
  for (std::size_t i = 0; i < 12; ++i) EsperarVector(C.Patron[i], D.Patron[i], 0);
  TFicheroDatos F(Carpeta.Ruta("Copia.txt"));
  EXPECT_EQ(F.FicheroIni().LeerCadena("DatosForma", "NCurvas", ""), "2");
  EXPECT_EQ(F.FicheroIni().LeerCadena("Curvas", "NPuntosC1", ""), "6");
}

// Names that are not one file of the shapes folder are refused before
// anything is written; blank names are a cancel.
TEST_F(ServidorFormas, TheTypedNameIsChecked) {
  const std::filesystem::path Formas = Carpeta.Ruta() / "Formas";
  std::filesystem::create_directory(Formas);
  TServidorFormas& S = Instalar(Formas.string() + "/");
  Mensajes().PermitirMensajes();  // the new link's missing shape 0
  TEslabonPrueba L(nullptr, 3, nullptr);
  L.GetForma().Tipo = 0;
  ConstruirPatronForma(L.GetForma());
  Mensajes().PermitirMensajes(false);

  const std::string Malos[] = {"../x", "a/b", "a\\b", ".", "..", ".x", "con\ttab",
                               std::string("nul\0x", 5), std::string(201, 'a')};
  for (const std::string& Nombre : Malos) {
    SCOPED_TRACE(Nombre);
    Mensajes().ResponderTexto(Nombre);
    Mensajes().EsperarMensaje(TTipoMensaje::tmError, TextoNombreNoValido);
    EXPECT_FALSE(S.CrearFormaLibre(L));
    Mensajes().VerificarAgotado();
  }
  for (const std::optional<std::string>& Nombre :
       {std::optional<std::string>(""), std::optional<std::string>("   "),
        std::optional<std::string>()}) {
    Mensajes().ResponderTexto(Nombre);
    Mensajes().EsperarMensaje(TTipoMensaje::tmInformacion, TextoCancelada);
    EXPECT_FALSE(S.CrearFormaLibre(L));
    Mensajes().VerificarAgotado();
  }
  EXPECT_EQ(Carpeta.Entradas(), std::vector<std::string>{"Formas"});
  EXPECT_TRUE(Carpeta.Entradas("Formas").empty());

  Mensajes().ResponderTexto("  Mi Forma ");
  EXPECT_TRUE(S.CrearFormaLibre(L));
  Mensajes().ResponderTexto(std::string(200, 'a'));
  EXPECT_TRUE(S.CrearFormaLibre(L));
  EXPECT_EQ(Carpeta.Entradas("Formas"),
            (std::vector<std::string>{"Mi Forma.txt", std::string(200, 'a') + ".txt"}));
  TFicheroDatos F((Formas / "Mi Forma.txt").string());
  EXPECT_EQ(F.FicheroIni().LeerCadena("DatosForma", "Nombre", ""), "Mi Forma");
}

// An existing shape is replaced only after a Yes.
TEST_F(ServidorFormas, AnExistingShapeIsReplacedOnlyAfterAYes) {
  TServidorFormas& S = Instalar(RutaCarpeta());
  const std::string Viejo = "[DatosForma]\r\nNombre=Vieja\r\n";
  EscribirBytes(Carpeta.Ruta("Mi Forma.txt"), Viejo);
  Mensajes().PermitirMensajes();
  TEslabonPrueba L(nullptr, 3, nullptr);
  L.GetForma().Tipo = 0;
  ConstruirPatronForma(L.GetForma());
  Mensajes().PermitirMensajes(false);

  Mensajes().ResponderTexto("Mi Forma");
  Mensajes().Responder(TRespuesta::resNo);
  EXPECT_FALSE(S.CrearFormaLibre(L));
  EXPECT_EQ(LeerBytes(Carpeta.Ruta("Mi Forma.txt")), Viejo);
  ASSERT_FALSE(Mensajes().Recibidos().empty());
  EXPECT_EQ(Mensajes().Recibidos().back().Texto, TextoReemplazar);
  EXPECT_EQ(Mensajes().Recibidos().back().Botones, TBotonesPregunta::bpSiNo);

  Mensajes().ResponderTexto("Mi Forma");
  Mensajes().Responder(TRespuesta::resSi);
  EXPECT_TRUE(S.CrearFormaLibre(L));
  TFicheroDatos F(Carpeta.Ruta("Mi Forma.txt"));
  EXPECT_EQ(F.FicheroIni().LeerCadena("DatosForma", "Nombre", ""), "Mi Forma");
  EXPECT_EQ(F.FicheroIni().LeerCadena("DatosForma", "NPuntos", ""), "30");
  Mensajes().VerificarAgotado();
}

// A save that fails is reported, never taken for success.
TEST_F(ServidorFormas, ASaveIntoAMissingFolderIsReported) {
  TServidorFormas& S = Instalar(RutaCarpeta() + "no-existe/");
  Mensajes().PermitirMensajes();
  TEslabonPrueba L(nullptr, 3, nullptr);
  L.GetForma().Tipo = 0;
  ConstruirPatronForma(L.GetForma());
  const std::size_t Antes = Mensajes().Recibidos().size();
  Mensajes().ResponderTexto("Mi Forma");
  EXPECT_FALSE(S.CrearFormaLibre(L));
  const auto& R = Mensajes().Recibidos();
  ASSERT_EQ(R.size(), Antes + 2);  // the question, then the error
  EXPECT_EQ(R.back().Tipo, TTipoMensaje::tmError);
  EXPECT_EQ(R.back().Texto.rfind("No se ha podido guardar la forma \"Mi Forma\".", 0), 0u)
      << R.back().Texto;
  EXPECT_EQ(Carpeta.Entradas(), std::vector<std::string>{});
}

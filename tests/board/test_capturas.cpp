// The capture types and the mechanism written as TikZ and MetaPost text, on
// the factories' four-bar and slider-crank solved at a crank angle of 60
// degrees (w 10, alfa 0).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <cmath>
#include <string>
#include <vector>

#include "../model/MecanismosPrueba.h"
#include "../support/CarpetaTemporal.h"
#include "../support/FixtureMecanismo.h"
#include "UnArbol.h"
#include "UnCapturas.h"
#include "UnFicheroMecanismo.h"
#include "UnFicheroTexto.h"
#include "UnParametrosPizarra.h"

namespace {

using TLineas = std::vector<std::string>;

// The factory's four-bar in its own assembly. The destructor clears the board hooks because one
// test replaces PosicionActual.
struct TCapturaCuatroBarras : ::testing::Test {
  TMontaje M;
  TCuatroBarrasMontado F = M.CrearCuatroBarras();

  // Position p has the crank at 60 + 90p degrees with w 10 and alfa 0, so position 1 puts it at
  // 150 degrees.
  void Resolver(int Posiciones = 1) {
    M.SetNumeroPosiciones(Posiciones);
    for (int p = 0; p < Posiciones; ++p) {
      TMontaje::Motor(p, Pi / 3 + p * Pi / 2, 10, 0);
      M.ResolverPosicion(p);
    }
  }
  ~TCapturaCuatroBarras() override { EnganchesPizarra() = {}; }
};

// The exporters append to the list they are given, as the test at 873 shows, so each call starts
// from an empty list.
TLineas TikZ() {
  TLineas L;
  ExportarTikZ(L);
  return L;
}

TLineas MetaPost() {
  TLineas L;
  ExportarMetaPost(L);
  return L;
}

// Counts whole lines that are exactly equal; a line that only contains the text does not count.
long Cuenta(const TLineas& L, const std::string& Linea) {
  return std::count(L.begin(), L.end(), Linea);
}

long CuentaPrefijo(const TLineas& L, const std::string& Prefijo) {
  // rfind starting at position 0 can only match at the start of the string, so this tests for a
  // prefix.
  return std::count_if(L.begin(), L.end(),
                       [&](const std::string& X) { return X.rfind(Prefijo, 0) == 0; });
}

// The lines from the first equal to Desde up to, not including, the first
// equal to Hasta after it.
TLineas Tramo(const TLineas& L, const std::string& Desde, const std::string& Hasta) {
  // If Desde is missing, i is the end and the range is empty. Hasta is searched from i, so when
  // Hasta equals Desde the range is also empty.
  auto i = std::find(L.begin(), L.end(), Desde);
  auto j = std::find(i, L.end(), Hasta);
  return TLineas(i, j);
}

}  // namespace

TEST(Capturas, TheFilterOffersBitmapMetafileTikzMetapostAndAllFilesInThatOrder) {
  EXPECT_EQ(FiltroCapturas(),
            "Imagen de Mapa de Bits (*.bmp)|*.bmp|Enhanced Windows MetaFile (*.emf)|*.emf|"
            "PGF & TikZ (*.pgf)|*.pgf|MetaPost (*.mp)|*.mp|Todos los Archivos (*.*)|*.*");
  // The same object comes back on every call, so the filter string is built only once.
  EXPECT_EQ(&FiltroCapturas(), &FiltroCapturas());  // built once
  struct TCaso {
    int Tipo;
    const char* Extension;
    const char* Descripcion;
  };
  const TCaso Casos[] = {{capturaBMP, "bmp", "Imagen de Mapa de Bits (*.bmp)"},
                         {capturaEMF, "emf", "Enhanced Windows MetaFile (*.emf)"},
                         {capturaTikZ, "pgf", "PGF & TikZ (*.pgf)"},
                         {capturaMetaPost, "mp", "MetaPost (*.mp)"},
                         {capturaTodos, "*", "Todos los Archivos (*.*)"}};
  for (const TCaso& C : Casos) {
    // The type table is indexed by type number. ExtensionCaptura gives "*" for all files, while
    // ExtensionTipo gives "" for it.
    const TTipoFichero& T = TiposCaptura()[static_cast<std::size_t>(C.Tipo)];
    EXPECT_EQ(T.Numero, C.Tipo);
    EXPECT_EQ(T.Descripcion(), C.Descripcion);
    EXPECT_EQ(T.Patron(), std::string("*.") + C.Extension);
    EXPECT_EQ(ExtensionCaptura(C.Tipo), C.Extension);
    EXPECT_EQ(ExtensionTipo(T), C.Tipo == capturaTodos ? "" : C.Extension);
  }
}

// The extension names the format; none takes the chosen type's; any other
// is refused.
TEST(Capturas, ACaptureIsWrittenInTheFormatItsNameGives) {
  struct TCaso {
    const char* Ruta;
    int Elegido;
    const char* Escrita;  // nullptr: refused
    int Tipo;
  };
  // The extension is matched case-insensitively. A name without one takes the chosen type's
  // extension; a dot in a folder name does not count, while "/c/.bmp" counts as bmp. Unknown
  // extensions, double extensions, a trailing dot, "bmpx", and a bare name with "all files" chosen
  // are all refused.
  const TCaso Casos[] = {
      {"/c/x.bmp", capturaEMF, "/c/x.bmp", capturaBMP},
      {"/c/x.BMP", capturaEMF, "/c/x.BMP", capturaBMP},
      {"/c/x.emf", capturaBMP, "/c/x.emf", capturaEMF},
      {"/c/x.Emf", capturaEMF, "/c/x.Emf", capturaEMF},
      {"/c/x", capturaEMF, "/c/x.emf", capturaEMF},
      {"/c/x", capturaBMP, "/c/x.bmp", capturaBMP},
      {"/c.d/x", capturaBMP, "/c.d/x.bmp", capturaBMP},
      {"/c/.bmp", capturaEMF, "/c/.bmp", capturaBMP},
      {"/c/x.png", capturaEMF, nullptr, 0},
      {"/c/x.png", capturaBMP, nullptr, 0},
      {"/c/x.bmp.png", capturaEMF, nullptr, 0},
      {"/c/x.emf.", capturaEMF, nullptr, 0},
      {"/c/x.bmpx", capturaEMF, nullptr, 0},
      {"/c/x", capturaTodos, nullptr, 0},
  };
  // ASSERT stops at the first case whose acceptance is wrong; a refused case has no path or type
  // to check.
  for (const TCaso& C : Casos) {
    const std::optional<TFicheroCaptura> F = FicheroCaptura(C.Ruta, C.Elegido);
    ASSERT_EQ(F.has_value(), C.Escrita != nullptr) << C.Ruta;
    if (!F) continue;
    EXPECT_EQ(F->Ruta, C.Escrita) << C.Ruta;
    EXPECT_EQ(F->Tipo, C.Tipo) << C.Ruta;
  }
}

// A = 3 (cos 60, sin 60) = (1.5, 2.598); B on the circles |AB| = 7 and
// |O4 B| = 5 about O4 (8, 0), the upper branch: 13 x - 3 sqrt(3) y = 79
// with (x - 8)^2 + y^2 = 25 gives (8.0752, 4.9994).
TEST_F(TCapturaCuatroBarras, TikzWritesTheWholeFourBar) {
  Resolver();
  // Coordinates keep at most two decimals and drop trailing zeros: 2.598 becomes 2.6, 4.9994
  // becomes 5 and 8.0752 becomes 8.08. The point names are commented out.
  const TLineas Esperadas = {
      "% Escala Grafica",
      "\\renewcommand{\\numU}{1}",
      "\\renewcommand{\\longU}{10mm}",
      "",
      "% Visibilidad de capas",
      "\\renewcommand{\\papelVisible}{0}",
      "\\renewcommand{\\rejillaVisible}{0}",
      "\\renewcommand{\\ejesVisible}{0}",
      "\\renewcommand{\\escalaVisible}{1}",
      "\\DefinePunto{O2}{0}{0};",
      "\\DefinePunto{O4}{8}{0};",
      "",
      "",
      "\\DefinePunto{A}{1.5}{2.6};",
      "\\DefinePunto{B}{8.08}{5};",
      "",
      "",
      "\\Apoyo{O2};",
      "\\Apoyo{O4};",
      "",
      "",
      "\\Barra{O2}{A};",
      "\\Barra{A}{B};",
      "\\Barra{O4}{B};",
      "",
      "\\Punto{O2};",
      "\\Punto{O4};",
      "",
      "\\Punto{A};",
      "\\Punto{B};",
      "",
      "%\\NombrePunto{O2}{outer sep=1.5mm,below}{$O_2$};",
      "%\\NombrePunto{O4}{outer sep=1.5mm,below}{$O_4$};",
      "",
      "",
      "%\\NombrePunto{A}{outer sep=0.5mm,above}{$A$};",
      "%\\NombrePunto{B}{outer sep=0.5mm,above}{$B$};",
      "",
      "%\\NombreEslabon{O2}{A}{outer sep=0.0mm,above left}{$\\mathbf{2}$};",
      "%\\NombreEslabon{A}{B}{outer sep=0.0mm,above left}{$\\mathbf{3}$};",
      "%\\NombreEslabon{O4}{B}{outer sep=0.0mm,above left}{$\\mathbf{4}$};",
  };
  EXPECT_EQ(Esperadas.size(), 41u);
  // The line already in the list shows the writer appends after it instead of replacing the
  // contents.
  TLineas L = {"ya estaba"};
  ExportarTikZ(L);  // appends
  ASSERT_FALSE(L.empty());
  EXPECT_EQ(L.front(), "ya estaba");
  EXPECT_EQ(TLineas(L.begin() + 1, L.end()), Esperadas);
}

// Position 1 has the crank at 150 degrees: A = (-2.598, 1.5).
TEST_F(TCapturaCuatroBarras, TheWritersReadTheCurrentPosition) {
  Resolver(2);
  // Both positions are solved, and the hook makes position 1 the current one, so each writer must
  // print A at (-2.598, 1.5), shown as -2.6 and 1.5.
  EnganchesPizarra().PosicionActual = [] { return 1; };
  EXPECT_EQ(Cuenta(TikZ(), "\\DefinePunto{A}{-2.6}{1.5};"), 1);
  EXPECT_EQ(Cuenta(MetaPost(), "A = ( -2.6u , 1.5u );"), 1);
}

// The coupler point at half the coupler (3.5) and 30 degrees from it: the
// coupler's angle is atan2(4.9994 - 2.598, 8.0752 - 1.5) = 20.06 degrees, so
// C = A + 3.5 e(50.06 degrees) = (3.7468, 5.2817).
TEST_F(TCapturaCuatroBarras, ACouplerPointGivesOneOutlineBeforeTheBars) {
  CrearPuntoAsociado(F.Acoplador->GetNodo());
  Resolver();
  const TLineas L = TikZ();
  const TLineas Contorno = {"\\ConvexHull{(B) -- (C) -- (A) -- };", ""};
  // The outline, in the order B, C, A, comes right before the first bar, followed only by one
  // blank line. It appears once, and C is written as (3.75, 5.28).
  const TLineas Desde = Tramo(L, Contorno.front(), "\\Barra{O2}{A};");
  EXPECT_EQ(Desde, Contorno);
  EXPECT_EQ(CuentaPrefijo(L, "\\ConvexHull"), 1);
  EXPECT_EQ(Cuenta(L, "\\DefinePunto{C}{3.75}{5.28};"), 1);
}

TEST_F(TCapturaCuatroBarras, MetapostDeclaresThePointsAndHasNoFixedPointBlock) {
  Resolver();
  const TLineas L = MetaPost();
  // MetaPost starts with this fixed 10-line prologue; the declarations follow it.
  const TLineas Cabecera = {"prologues:=3;", "", "verbatimtex", "%&latex",
                            "\\documentclass{article}", "\\pagestyle{empty}",
                            "\\begin{document}", "etex", "", "input Kinetra ;"};
  ASSERT_GE(L.size(), Cabecera.size());
  EXPECT_EQ(TLineas(L.begin(), L.begin() + static_cast<long>(Cabecera.size())), Cabecera);
  const TLineas Resto(L.begin() + static_cast<long>(Cabecera.size()), L.end());
  const TLineas Esperadas = {
      "pair", "  O[];", "", "O2 = ( 0u , 0u );", "O4 = ( 8u , 0u );",
      "pair", "  A,", "  B;", "", "A = ( 1.5u , 2.6u );", "B = ( 8.08u , 5u );",
      "", "beginfig(1);",
      "",
      "apoyo(O2);", "apoyo(O4);", "",
      "barra(O2 , A);", "barra(A , B);", "barra(O4 , B);", "",
      "",
      "punto(A);", "punto(B);", "", "punto(O2);", "punto(O4);", "",
      "endfig;", "", "verbatimtex", " \\end{document}", "etex", "end;"};
  EXPECT_EQ(Resto, Esperadas);
  // "AD[]," opens the fixed-point block, which the slider-crank writes (see 963); the four-bar,
  // with only pivots, has none.
  EXPECT_EQ(Cuenta(L, "  AD[],"), 0);
}

// The writers read the registry alone: with A as the only point listed.
TEST_F(TCapturaCuatroBarras, OnePointIsDeclaredOnOneLine) {
  Resolver();
  TListaEntidades& Registro = ListaEntidades();
  // The registry holds A and B in that order. B is removed only for the write and added back
  // before the checks, so the registry is restored.
  ASSERT_EQ(Registro.Puntos(), (TListaEntidad{F.A, F.B}));
  Registro.Eliminar(F.B);
  const TLineas L = MetaPost();
  Registro.AgregarPunto(F.B);
  // With a single point, the declaration ends in ";" on its only line, and no "  A," line appears.
  const TLineas Puntos1 = {"pair", "  A;", "", "A = ( 1.5u , 2.6u );"};
  const auto i = std::search(L.begin(), L.end(), Puntos1.begin(), Puntos1.end());
  EXPECT_NE(i, L.end());
  EXPECT_EQ(Cuenta(L, "  A,"), 0);
}

// The slider-crank with its eccentricity off: A = (1.5, 2.598) and B on the
// guide y = 0 at 1.5 + sqrt(49 - 2.598^2) = 8; the slider's pin is B.
TEST(Capturas, TheSliderCrankWritesItsGuideItsSliderAndItsFixedPoint) {
  TMontaje M;
  const TBielaManivelaMontado F = M.CrearBielaManivela();
  M.SetNumeroPosiciones(1);
  TMontaje::Motor(0, Pi / 3, 10, 0);
  M.ResolverPosicion(0);
  // The fixed point's name is read from the entity, so the expected lines do not depend on it.
  const std::string P = F.P->GetNombre();

  const TLineas T = TikZ();
  EXPECT_EQ(CuentaPrefijo(T, "\\Recta{"), 1);
  // The guide is written at angle 0 through P and B, and the slider at B with angle 0. P sits at
  // (1.5, 0) and B at (8, 0).
  EXPECT_EQ(Cuenta(T, "\\Recta{0}{" + P + "}{B};"), 1);
  EXPECT_EQ(CuentaPrefijo(T, "\\Deslizadera{"), 1);
  EXPECT_EQ(Cuenta(T, "\\Deslizadera{0}{B};"), 1);
  EXPECT_EQ(Cuenta(T, "\\DefinePunto{B}{8}{0};"), 1);
  EXPECT_EQ(Cuenta(T, "\\DefinePunto{" + P + "}{1.5}{0};"), 1);
  EXPECT_EQ(Cuenta(T, "\\PuntoFijo{" + P + "};"), 1);
  EXPECT_EQ(Cuenta(T, "%\\NombrePunto{" + P + "}{outer sep=1.5mm,below}{$" + P + "$};"), 1);
  // The slider's caption goes between B and B, carrying the slider's own name.
  EXPECT_EQ(Cuenta(T, "%\\NombreEslabon{B}{B}{outer sep=0.0mm,above left}{$\\mathbf{" +
                         F.Corredera->GetNombre() + "}$};"),
            1);

  const TLineas L = MetaPost();
  // In MetaPost the fixed-point block declares AD[] and F[], then places P at (1.5u, 0u).
  const TLineas Fijos = {"pair", "  AD[],", "  F[];", "", P + " = ( 1.5u , 0u );"};
  EXPECT_NE(std::search(L.begin(), L.end(), Fijos.begin(), Fijos.end()), L.end());
  EXPECT_EQ(Cuenta(L, "recta(" + P + " , B);"), 1);
  EXPECT_EQ(Cuenta(L, "puntofijo(" + P + ");"), 1);
  EXPECT_EQ(Cuenta(L, "deslizadera(B , 0);"), 1);
}

TEST_F(TCapturaCuatroBarras, SavedPgfAndMpFilesEndEveryLineInCrLf) {
  Resolver();
  TCarpetaTemporal T;
  for (const auto& [Nombre, Lineas] :
       {std::pair<std::string, TLineas>{"x.pgf", TikZ()}, {"x.mp", MetaPost()}}) {
    ASSERT_TRUE(GuardarLineasTexto(T.Ruta(Nombre), Lineas)) << Nombre;
    const std::string Bytes = LeerBytes(T.Ruta(Nombre));
    std::string Esperado;
    for (const std::string& X : Lineas) Esperado += X + "\r\n";
    EXPECT_EQ(Bytes, Esperado) << Nombre;
    // Every line ends in exactly one CR LF. The counts of \n and \r both equal the line count, so
    // no bare LF and no extra CR appear.
    EXPECT_EQ(std::count(Bytes.begin(), Bytes.end(), '\n'), static_cast<long>(Lineas.size()));
    EXPECT_EQ(std::count(Bytes.begin(), Bytes.end(), '\r'), static_cast<long>(Lineas.size()));
  }
}

// The mechanism file's four-bar with a fixed dyad on B (pivot O6 (14, 2),
// links 6 and 6). C is on both circles of radius 6 about B (8.0752, 4.9994)
// and O6: the mid point (11.0376, 3.4997) plus or minus 4.9975 times the unit
// normal (0.4517, 0.8922) of B -> O6, so (13.29, 7.96) or (8.78, -0.96).
TEST(Capturas, TheMechanismFileWritesItsDyadToo) {
  TCarpetaTemporal T;
  EscribirBytes(T.Ruta("m.Mec"), BytesFixtureMecanismo());
  TMontaje M;
  // The fixture is loaded from a temporary file and then solved with the crank at 60 degrees.
  ASSERT_TRUE(CargarMecanismo(M.Arbol, T.Ruta("m.Mec")));
  M.SetNumeroPosiciones(1);
  TMontaje::Motor(0, Pi / 3, 10, 0);
  M.ResolverPosicion(0);
  const TLineas L = TikZ();
  for (const char* Linea : {"\\DefinePunto{O6}{14}{2};", "\\DefinePunto{B}{8.08}{5};",
                            "\\Apoyo{O6};", "\\Barra{B}{C};", "\\Barra{O6}{C};",
                            "%\\NombreEslabon{O6}{C}{outer sep=0.0mm,above left}{$\\mathbf{6}$};"})
    EXPECT_EQ(Cuenta(L, Linea), 1) << Linea;
  // Exactly one of the two intersection points is written for C; either branch is accepted.
  EXPECT_EQ(Cuenta(L, "\\DefinePunto{C}{13.29}{7.96};") + Cuenta(L, "\\DefinePunto{C}{8.78}{-0.96};"),
            1);
  // Five bars: the four-bar's three and the dyad's two.
  EXPECT_EQ(CuentaPrefijo(L, "\\Barra{"), 5);
}

// The guide's angle as written: degrees in [0, 360), two decimals at most.
TEST(Capturas, AnglesAreDegreesFromZeroUpToAWholeTurn) {
  TMontaje M;
  const TBielaManivelaMontado F = M.CrearBielaManivela();
  M.SetNumeroPosiciones(1);
  const std::string P = F.P->GetNombre();
  struct TCaso {
    Real Radianes;
    const char* Texto;
  };
  // -30 degrees becomes 330. 2π + π/2 becomes 90. 2π - 1e-5 radians is 359.99943 degrees, which
  // rounds to 360 at two decimals and is written as 0. 0.5 radian is 28.6479 degrees, written
  // 28.65. -1e-12 becomes 0, not 360.
  const TCaso Casos[] = {{-Pi / 6, "330"},  {Pi / 4, "45"},  {2 * Pi + Pi / 2, "90"},
                         {2 * Pi - 1e-5, "0"}, {0.5, "28.65"}, {-1e-12, "0"}};
  for (const TCaso& C : Casos) {
    // Nothing is solved between cases, so the text follows the angle set here for position 0.
    F.Recta->SetAngulo(0, C.Radianes);
    EXPECT_EQ(Cuenta(TikZ(), "\\Recta{" + std::string(C.Texto) + "}{" + P + "}{B};"), 1)
        << C.Radianes;
  }
}

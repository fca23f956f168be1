// Board parameters: the view table, slots, defaults, setters, the printer
// factor, the force polygon and the "Visualización" section.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "PizarraPrueba.h"
#include "UnParametrosPizarra.h"
#include "UnTFicheroDatos.h"

namespace {

using V = TVistaPizarra;
using M = TMagnitudEscala;

constexpr Real Tol = 1e-12L;

void EsperarVector(TVector Obtenido, Real X, Real Y, Real Tolerancia = Tol) {
  EXPECT_NEAR(static_cast<double>(Obtenido.X), static_cast<double>(X),
              static_cast<double>(Tolerancia));
  EXPECT_NEAR(static_cast<double>(Obtenido.Y), static_cast<double>(Y),
              static_cast<double>(Tolerancia));
}

class ParametrosPizarraTest : public ::testing::Test {
 protected:
  TEntornoPizarra Entorno{TTamanoPantalla{1920, 1080}};
  TParametrosPizarra& P = ParametrosPizarra();
};

// --- Views -------------------------------------------------------------------

TEST(VistasPizarra, TablaNombresYBusqueda) {
  EXPECT_EQ(NombresVistas(), (std::vector<std::string>{"Editor", "Ciclo", "Diagramas", "Polígonos",
                                                       "Síntesis", "Función"}));
  EXPECT_EQ(NombresVistasVisibles(), (std::vector<std::string>{"Editor", "Ciclo", "Diagramas"}));
  // The index of a caption is its view; unknown captions give -1.
  struct Caso {
    const char* Titulo;
    int Vista;
  } Casos[] = {{"Editor", 0},   {"Ciclo", 1},   {"Diagramas", 2},  {"Polígonos", 3},
               {"Síntesis", 4}, {"Función", 5}, {"Poligonos", -1}, {"editor", -1},
               {"", -1},        {"Editor ", -1}};
  for (const Caso& C : Casos) EXPECT_EQ(BuscarVista(C.Titulo), C.Vista) << C.Titulo;
}

TEST_F(ParametrosPizarraTest, TextoVistasTerminaCadaVisibleConCRLF) {
  // Diagramas is not the table's last entry, so it keeps its CR LF.
  EXPECT_EQ(P.ObtenerTextoVistas(), "Editor\r\nCiclo\r\nDiagramas\r\n");
}

TEST_F(ParametrosPizarraTest, RanuraDeCadaVista) {
  struct Caso {
    V Vista;
    int Solapa;
    int Ranura;
  } Casos[] = {
      {V::vistaEditor, 0, 0},      {V::vistaCiclo, 0, 0},     {V::vistaSintesis, 0, 0},
      {V::vistaPoligonos, 0, 1},   {V::vistaPoligonos, 1, 2}, {V::vistaPoligonos, 2, 3},
      {V::vistaPoligonos, 3, 4},   {V::vistaPoligonos, 4, 0}, {V::vistaPoligonos, 255, 0},
      {V::vistaFuncion, 0, 7},     {V::vistaDiagramas, 0, 5}, {static_cast<V>(6), 0, 5},
      {static_cast<V>(200), 0, 5},
  };
  for (const Caso& C : Casos) {
    P.SolapaPoligonos = static_cast<std::uint8_t>(C.Solapa);
    EXPECT_EQ(P.RanuraVista(C.Vista), C.Ranura)
        << "vista " << static_cast<int>(C.Vista) << " solapa " << C.Solapa;
  }
}

// --- Inicializar ---------------------------------------------------------------

TEST_F(ParametrosPizarraTest, InicializarEnPantalla1920x1080) {
  // Scales W / (16, 200, 1600, 160); h = (1920, 1080) / 240 = (8, 4.5).
  for (int s = 0; s < NumeroRanuras; ++s) {
    EXPECT_EQ(P.Zooms[s], 1) << s;
    EXPECT_NEAR(static_cast<double>(P.Escalas[s][0]), 120, 1e-12) << s;
    EXPECT_NEAR(static_cast<double>(P.Escalas[s][1]), 9.6, 1e-12) << s;
    EXPECT_NEAR(static_cast<double>(P.Escalas[s][2]), 1.2, 1e-12) << s;
    EXPECT_NEAR(static_cast<double>(P.Escalas[s][3]), 12, 1e-12) << s;
    const bool Poligono = s >= 2 && s <= 4;
    // 16/3 - 8 = -2.666...
    EsperarVector(P.Focos[s], Poligono ? -8 : -2.666666666666667L, 4.5, 1e-14L);
  }
  EsperarVector(P.FocoPoligonoFuerzas, -8, 4.5);
  // The world origin at (W/6, H/2) in Editor, at the centre in the polygons.
  EsperarVector(MundoAPixel(Vector(0, 0)), 320, 540, 1e-9L);
  P.SolapaPoligonos = 1;
  EnganchesPizarra().VistaActual = [] { return V::vistaPoligonos; };
  EsperarVector(MundoAPixel(Vector(0, 0)), 960, 540, 1e-9L);
}

TEST_F(ParametrosPizarraTest, InicializarRestableceLoQueNoEsEncuadre) {
  TVector Origen = Vector(1, 1);
  P.SolapaPoligonos = 3;
  P.OrigenPoligonoFuerzas = &Origen;
  P.Encuadre = false;
  P.Zooms[6] = 4;
  P.Escalas[7][3] = 99;
  P.Inicializar();
  EXPECT_EQ(P.SolapaPoligonos, 0);
  EXPECT_EQ(P.OrigenPoligonoFuerzas, nullptr);
  EXPECT_FALSE(P.Encuadre);  // never reset by Inicializar
  EXPECT_EQ(P.Zooms[6], 1);
  EXPECT_NEAR(static_cast<double>(P.Escalas[7][3]), 12, 1e-12);
  // A new object starts with the flag set.
  TParametrosPizarra Nuevo;
  EXPECT_TRUE(Nuevo.Encuadre);
}

TEST_F(ParametrosPizarraTest, InicializarSigueElTamanoDePantalla) {
  // 800 x 600: scales 50, 4, 0.5, 5 (the single-view file defaults);
  // h = (800, 600) / 100 = (8, 6).
  EnganchesPizarra().TamanoPantalla = [] { return TTamanoPantalla{800, 600}; };
  P.Inicializar();
  EXPECT_NEAR(static_cast<double>(P.Escalas[0][0]), 50, 1e-12);
  EXPECT_NEAR(static_cast<double>(P.Escalas[0][1]), 4, 1e-12);
  EXPECT_NEAR(static_cast<double>(P.Escalas[0][2]), 0.5, 1e-12);
  EXPECT_NEAR(static_cast<double>(P.Escalas[0][3]), 5, 1e-12);
  EsperarVector(P.Focos[0], 16.0L / 3 - 8, 6);
  EsperarVector(P.Focos[3], -8, 6);
  EsperarVector(MundoAPixel(Vector(0, 0)), 800.0L / 6, 300, 1e-9L);
}

TEST_F(ParametrosPizarraTest, SituarPuntoPoneElPuntoDondeElOrigenPorDefecto) {
  // Scale 120: h = (8, 4.5); the focus becomes (P.x + 16/3 - 8, P.y + 4.5).
  P.SituarPunto(V::vistaEditor, Vector(1, 2));
  EsperarVector(P.Focos[0], 1 + 16.0L / 3 - 8, 6.5);
  EsperarVector(MundoAPixel(Vector(1, 2)), 320, 540, 1e-9L);
  // The zoom does not enter the half screen.
  P.EstablecerZoom(V::vistaCiclo, 2);
  P.SituarPunto(V::vistaCiclo, Vector(-3, 0));
  EsperarVector(P.Focos[0], -3 + 16.0L / 3 - 8, 4.5);
  // Another slot's scale: slot 7 at 60 px/unit gives h = (16, 9).
  P.EstablecerEscalaRanura(7, M::magnitudPosicion, 60);
  P.SituarPunto(V::vistaFuncion, Vector(0, 0));
  EsperarVector(P.Focos[7], 16.0L / 3 - 16, 9);
}

// --- Slots shared and split ------------------------------------------------

TEST_F(ParametrosPizarraTest, EditorCicloYSintesisCompartenEncuadre) {
  P.EstablecerZoom(V::vistaCiclo, 2.5);
  P.EstablecerFoco(V::vistaSintesis, Vector(3, -4));
  P.EstablecerEscala(V::vistaEditor, M::magnitudFuerza, 33);
  for (V Vista : {V::vistaEditor, V::vistaCiclo, V::vistaSintesis}) {
    EXPECT_EQ(P.ObtenerZoom(Vista), 2.5L);
    EsperarVector(P.ObtenerFoco(Vista), 3, -4);
    EXPECT_EQ(P.ObtenerEscala(Vista, M::magnitudFuerza), 33);
  }
  EXPECT_EQ(P.Zooms[1], 1);  // the polygon slots are apart
}

TEST_F(ParametrosPizarraTest, DiagramasYFuncionEscalanPorEje) {
  int Eje = 0;
  EnganchesPizarra().EjeEscala = [&Eje] { return Eje; };
  P.EstablecerEscala(V::vistaDiagramas, M::magnitudVelocidad, 11);  // X axis: slot 5
  Eje = 1;
  P.EstablecerEscala(V::vistaDiagramas, M::magnitudVelocidad, 22);  // Y axis: slot 6
  EXPECT_EQ(P.Escalas[5][1], 11);
  EXPECT_EQ(P.Escalas[6][1], 22);
  EXPECT_EQ(P.ObtenerEscala(V::vistaDiagramas, M::magnitudVelocidad), 22);
  // Funcion's zoom is slot 7, but its scales are slot 5 + axis as well.
  EXPECT_EQ(P.RanuraVista(V::vistaFuncion), 7);
  EXPECT_EQ(P.ObtenerEscala(V::vistaFuncion, M::magnitudVelocidad), 22);
  P.EstablecerEscala(V::vistaFuncion, M::magnitudPosicion, 44);
  EXPECT_EQ(P.Escalas[6][0], 44);
  EXPECT_NEAR(static_cast<double>(P.Escalas[7][0]), 120, 1e-12);
  // Zoom and focus of Diagramas stay in slot 5 whatever the axis.
  P.EstablecerZoom(V::vistaDiagramas, 3);
  P.EstablecerFoco(V::vistaDiagramas, Vector(7, 8));
  EXPECT_EQ(P.Zooms[5], 3);
  EXPECT_EQ(P.Zooms[6], 1);
  EsperarVector(P.Focos[5], 7, 8);
  // The mapping scales use RanuraVista: slot 5 even while the Y axis is edited.
  EnganchesPizarra().VistaActual = [] { return V::vistaDiagramas; };
  P.Escalas[5][0] = 10;
  EXPECT_EQ(EscalaPosicion(), 10 * 3);
}

// --- Setters refuse zooms and scales that are not finite or not above 0 -------

TEST_F(ParametrosPizarraTest, ZoomYEscalaInvalidosConservanElValor) {
  const Real Malos[] = {0,
                        -1,
                        -0.0L,
                        std::numeric_limits<Real>::infinity(),
                        -std::numeric_limits<Real>::infinity(),
                        std::numeric_limits<Real>::quiet_NaN()};
  P.EstablecerZoom(V::vistaEditor, 1.5);
  P.EstablecerEscala(V::vistaEditor, M::magnitudAceleracion, 2.5);
  P.EstablecerEscalaRanura(3, M::magnitudFuerza, 7.5);
  for (Real Malo : Malos) {
    P.EstablecerZoom(V::vistaEditor, Malo);
    P.EstablecerEscala(V::vistaEditor, M::magnitudAceleracion, Malo);
    P.EstablecerEscalaRanura(3, M::magnitudFuerza, Malo);
    EXPECT_EQ(P.ObtenerZoom(V::vistaEditor), 1.5L) << static_cast<double>(Malo);
    EXPECT_EQ(P.ObtenerEscala(V::vistaEditor, M::magnitudAceleracion), 2.5L);
    EXPECT_EQ(P.ObtenerEscalaRanura(3, M::magnitudFuerza), 7.5L);
  }
  // A tiny positive value is still a value.
  P.EstablecerZoom(V::vistaEditor, 1e-6L);
  EXPECT_EQ(P.ObtenerZoom(V::vistaEditor), 1e-6L);
}

TEST_F(ParametrosPizarraTest, CeldaFueraDeRangoSeRechaza) {
  EXPECT_THROW(P.ObtenerEscalaRanura(8, M::magnitudPosicion), std::out_of_range);
  EXPECT_THROW(P.ObtenerEscalaRanura(-1, M::magnitudPosicion), std::out_of_range);
  EXPECT_THROW(P.EstablecerEscalaRanura(0, static_cast<M>(4), 1), std::out_of_range);
  EXPECT_THROW(P.ObtenerEscala(V::vistaEditor, static_cast<M>(4)), std::out_of_range);
}

// --- Printer factor ----------------------------------------------------------

TEST_F(ParametrosPizarraTest, FactorImpresionSoloEnLaImpresora) {
  TLienzoGrabador Impresora;
  P.FactorImpresion = 3;
  P.EstablecerZoom(V::vistaEditor, 2);
  // No board installed: the destination counts as the screen.
  EXPECT_EQ(P.ObtenerFactorImpresion(), 1);
  TPizarraPrueba Pizarra;
  Pizarra.EstablecerLienzoExterno(&Impresora);
  EXPECT_EQ(P.ObtenerFactorImpresion(), 1);
  EXPECT_EQ(P.ObtenerZoom(V::vistaEditor), 2);
  EXPECT_NEAR(static_cast<double>(EscalaPosicion()), 120 * 2, 1e-12);
  {
    TDestinoTemporal Imprimiendo(Pizarra, TDestinoPizarra::destinoImpresora);
    EXPECT_EQ(P.ObtenerFactorImpresion(), 3);
    EXPECT_EQ(P.ObtenerZoom(V::vistaEditor), 6);
    EXPECT_NEAR(static_cast<double>(EscalaPosicion()), 3 * 120 * 2, 1e-12);
    EXPECT_NEAR(static_cast<double>(EscalaVelocidad()), 3 * 9.6 * 2, 1e-12);
    EXPECT_NEAR(static_cast<double>(EscalaAceleracion()), 3 * 1.2 * 2, 1e-12);
    EXPECT_NEAR(static_cast<double>(EscalaFuerza()), 3 * 12 * 2, 1e-12);
    // The stored cells do not include it.
    EXPECT_NEAR(static_cast<double>(P.ObtenerEscala(V::vistaEditor, M::magnitudPosicion)), 120,
                1e-12);
    EXPECT_EQ(P.Zooms[0], 2);
  }
  // A metafile capture is not a print.
  TDestinoTemporal Capturando(Pizarra, TDestinoPizarra::destinoMetarchivo);
  EXPECT_EQ(P.ObtenerFactorImpresion(), 1);
}

// --- Force polygon -------------------------------------------------------------

TEST_F(ParametrosPizarraTest, PoligonoDeFuerzasConYSinOrigen) {
  TVector Origen = Vector(1, 1);
  P.SolapaPoligonos = 3;
  P.OrigenPoligonoFuerzas = &Origen;
  EsperarVector(P.ObtenerFoco(V::vistaPoligonos), -7, 5.5);  // (-8, 4.5) + (1, 1)
  P.EstablecerFoco(V::vistaPoligonos, Vector(-6, 4));
  EsperarVector(Origen, 2, -0.5);  // (-6, 4) - (-8, 4.5): only this polygon moves
  EsperarVector(P.FocoPoligonoFuerzas, -8, 4.5);
  EsperarVector(P.Focos[4], -8, 4.5);
  P.OrigenPoligonoFuerzas = nullptr;
  EsperarVector(P.ObtenerFoco(V::vistaPoligonos), -8, 4.5);
  P.EstablecerFoco(V::vistaPoligonos, Vector(-6, 4));
  EsperarVector(P.FocoPoligonoFuerzas, -6, 4);
  EsperarVector(Origen, 2, -0.5);
  EsperarVector(P.Focos[4], -8, 4.5);  // slot 4's own focus is not the polygon's
  // Other sub-views use their slot's focus.
  P.SolapaPoligonos = 2;
  P.EstablecerFoco(V::vistaPoligonos, Vector(9, 9));
  EsperarVector(P.Focos[3], 9, 9);
  EsperarVector(P.FocoPoligonoFuerzas, -6, 4);
}

// --- "Visualización" ------------------------------------------------------------

class VisualizacionTest : public ParametrosPizarraTest {
 protected:
  // Href = screen height - (main window height - board height).
  void FijarAlturas(int Ventana, int Tablero) {
    EnganchesPizarra().AlturaVentanaPrincipal = [Ventana] { return Ventana; };
    EnganchesPizarra().AlturaPizarra = [Tablero] { return Tablero; };
  }
  // A data file over a name that is never written.
  std::string Ruta =
      (std::filesystem::temp_directory_path() / "kinetra-parametros-no-existe.Mec").string();
  TFicheroDatos Fichero{Ruta};

  void Seccion(const std::vector<std::pair<std::string, std::string>>& Valores) {
    for (const auto& [Clave, Valor] : Valores)
      Fichero.FicheroIni().EscribirCadena("Visualización", Clave, Valor);
    Fichero.SeleccionarSeccion("Visualización");
  }
};

TEST_F(VisualizacionTest, EscribirGuardaCadaRanuraEnOrden) {
  FijarAlturas(1040, 800);  // Href = 1080 - 240 = 840
  EXPECT_EQ(AlturaReferencia(), 840);
  Fichero.SeleccionarSeccion("Visualización");
  P.Escribir(Fichero);
  // Scales as Href / pixels per unit: 840/120 = 7, 840/9.6 = 87.5, 840/1.2 = 700, 840/12 = 70.
  std::vector<std::pair<std::string, std::string>> Esperado;
  for (int s = 0; s < NumeroRanuras; ++s) {
    const std::string n = std::to_string(s);
    const bool Poligono = s >= 2 && s <= 4;
    Esperado.push_back({"Posición Foco-" + n, Poligono ? "-8 4.5" : "-2.66666666666667 4.5"});
    Esperado.push_back({"Zoom-" + n, "1"});
    Esperado.push_back({"Escala de Posiciones-" + n, "7"});
    Esperado.push_back({"Escala de Velocidades-" + n, "87.5"});
    Esperado.push_back({"Escala de Aceleraciones-" + n, "700"});
    Esperado.push_back({"Escala de Fuerzas-" + n, "70"});
  }
  const TFicheroIni& Ini = Fichero.FicheroIni();
  EXPECT_EQ(Ini.LeerSecciones(), std::vector<std::string>{"Visualización"});
  EXPECT_EQ(Ini.LeerValoresSeccionIndice(0), Esperado);
}

TEST_F(VisualizacionTest, ElZoomSeGuardaSinElFactorDeImpresion) {
  TPizarraPrueba Pizarra;
  TLienzoGrabador Impresora;
  Pizarra.EstablecerLienzoExterno(&Impresora);
  P.FactorImpresion = 3;
  P.EstablecerZoom(V::vistaEditor, 2);
  TDestinoTemporal Imprimiendo(Pizarra, TDestinoPizarra::destinoImpresora);
  Fichero.SeleccionarSeccion("Visualización");
  P.Escribir(Fichero);
  EXPECT_EQ(Fichero.FicheroIni().LeerCadena("Visualización", "Zoom-0"), "2");
}

TEST_F(VisualizacionTest, LeerEnOtraAlturaConservaElTramoDelMundo) {
  FijarAlturas(1040, 800);  // Href 840
  P.EstablecerZoom(V::vistaFuncion, 2);
  P.EstablecerFoco(V::vistaCiclo, Vector(1.25, -3));
  Fichero.SeleccionarSeccion("Visualización");
  P.Escribir(Fichero);
  Fichero.SeleccionarSeccion("Visualización");  // refresh the cache with what was written
  P.Inicializar();
  FijarAlturas(1040, 560);  // Href 600
  P.Leer(Fichero);
  // 600 / 7, 600 / 87.5, 600 / 700, 600 / 70 pixels per unit.
  for (int s = 0; s < NumeroRanuras; ++s) {
    EXPECT_NEAR(static_cast<double>(P.Escalas[s][0]), 85.7142857142857, 1e-9) << s;
    EXPECT_NEAR(static_cast<double>(P.Escalas[s][1]), 6.857142857142857, 1e-9) << s;
    EXPECT_NEAR(static_cast<double>(P.Escalas[s][2]), 0.857142857142857, 1e-9) << s;
    EXPECT_NEAR(static_cast<double>(P.Escalas[s][3]), 8.571428571428571, 1e-9) << s;
  }
  EsperarVector(P.Focos[0], 1.25, -3);
  EXPECT_EQ(P.Zooms[7], 2);
  EXPECT_TRUE(Fichero.LecturaCorrecta());
}

TEST_F(VisualizacionTest, FormaDeUnaVistaLlenaSoloLaRanuraCero) {
  P.Zooms[0] = 2;
  P.Focos[3] = Vector(5, 5);
  P.Escalas[1][0] = 33;
  const TParametrosPizarra Antes = P;
  Seccion({{"Posición Foco", "1 2"}, {"Escala de Posiciones", "50"}});
  P.Leer(Fichero);
  EsperarVector(P.Focos[0], 1, 2);
  EXPECT_EQ(P.Zooms[0], 2);  // no "Zoom": the current zoom
  // Taken directly as pixels per unit; the missing ones get 4, 0.5 and 5.
  EXPECT_EQ(P.Escalas[0][0], 50);
  EXPECT_EQ(P.Escalas[0][1], 4);
  EXPECT_EQ(P.Escalas[0][2], 0.5);
  EXPECT_EQ(P.Escalas[0][3], 5);
  for (int s = 1; s < NumeroRanuras; ++s) {
    EXPECT_EQ(P.Focos[s].X, Antes.Focos[s].X) << s;
    EXPECT_EQ(P.Focos[s].Y, Antes.Focos[s].Y) << s;
    EXPECT_EQ(P.Zooms[s], Antes.Zooms[s]) << s;
    EXPECT_EQ(P.Escalas[s], Antes.Escalas[s]) << s;
  }
  EXPECT_FALSE(Fichero.LecturaCorrecta());  // the loader then warns
}

TEST_F(VisualizacionTest, FormaDeUnaVistaGanaALasClavesConSufijo) {
  Seccion({{"Posición Foco", "1 2"},
           {"Zoom", "3"},
           {"Posición Foco-1", "7 7"},
           {"Zoom-1", "9"},
           {"Escala de Fuerzas", "0"}});
  P.Leer(Fichero);
  EXPECT_EQ(P.Zooms[0], 3);
  EXPECT_EQ(P.Zooms[1], 1);
  EsperarVector(P.Focos[1], -2.666666666666667L, 4.5, 1e-14L);
  EXPECT_NEAR(static_cast<double>(P.Escalas[0][3]), 12, 1e-12);  // 0 keeps the current scale
}

TEST_F(VisualizacionTest, ValoresAusentesMalosOInvalidos) {
  FijarAlturas(1040, 800);  // Href 840
  P.Zooms[2] = 1.5;
  const TParametrosPizarra Antes = P;
  Seccion({
      // Slot 0: a zoom of 0, a scale of 0 and a negative scale keep the current values.
      {"Posición Foco-0", "1 2"},
      {"Zoom-0", "0"},
      {"Escala de Posiciones-0", "0"},
      {"Escala de Velocidades-0", "-87.5"},
      {"Escala de Aceleraciones-0", "1e-4931"},  // Href / it overflows
      {"Escala de Fuerzas-0", "35"},             // 840 / 35 = 24
      // Slot 1: malformed values take the readers' defaults (the current ones).
      {"Posición Foco-1", "x y"},
      {"Zoom-1", "2abc"},
      {"Escala de Posiciones-1", "abc"},
      // Slot 2: only the focus; the rest keeps its values.
      {"Posición Foco-2", "3 4"},
      // Slot 3: no focus key; the focus stays, the keys present are read.
      {"Zoom-3", "5"},
      {"Escala de Posiciones-3", "1"},  // 840 / 1 = 840
  });
  P.Leer(Fichero);
  EsperarVector(P.Focos[0], 1, 2);
  EXPECT_EQ(P.Zooms[0], 1);
  EXPECT_NEAR(static_cast<double>(P.Escalas[0][0]), 120, 1e-12);
  EXPECT_NEAR(static_cast<double>(P.Escalas[0][1]), 9.6, 1e-12);
  EXPECT_NEAR(static_cast<double>(P.Escalas[0][2]), 1.2, 1e-12);
  EXPECT_NEAR(static_cast<double>(P.Escalas[0][3]), 24, 1e-12);
  EXPECT_EQ(P.Focos[1].X, Antes.Focos[1].X);
  EXPECT_EQ(P.Focos[1].Y, Antes.Focos[1].Y);
  EXPECT_EQ(P.Zooms[1], 1);
  EXPECT_NEAR(static_cast<double>(P.Escalas[1][0]), 120, 1e-12);
  EsperarVector(P.Focos[2], 3, 4);
  EXPECT_EQ(P.Zooms[2], 1.5);
  for (int m = 0; m < NumeroMagnitudes; ++m)
    EXPECT_NEAR(static_cast<double>(P.Escalas[2][m]), static_cast<double>(Antes.Escalas[2][m]),
                1e-12);
  EXPECT_EQ(P.Focos[3].X, Antes.Focos[3].X);
  EXPECT_EQ(P.Focos[3].Y, Antes.Focos[3].Y);
  EXPECT_EQ(P.Zooms[3], 5);
  EXPECT_EQ(P.Escalas[3][0], 840);
  for (int m = 1; m < NumeroMagnitudes; ++m) EXPECT_EQ(P.Escalas[3][m], Antes.Escalas[3][m]) << m;
  // Slots without any key keep every value exactly.
  for (int s = 4; s < NumeroRanuras; ++s) {
    EXPECT_EQ(P.Focos[s].X, Antes.Focos[s].X) << s;
    EXPECT_EQ(P.Focos[s].Y, Antes.Focos[s].Y) << s;
    EXPECT_EQ(P.Zooms[s], Antes.Zooms[s]) << s;
    EXPECT_EQ(P.Escalas[s], Antes.Escalas[s]) << s;
  }
  // Defaulted readers never touch the flag.
  EXPECT_TRUE(Fichero.LecturaCorrecta());
}

// A file with two sections of the name: the parameters go to the selected
// one and are read from it, whatever the first one holds.
TEST_F(VisualizacionTest, LaSeccionElegidaDeUnNombreRepetido) {
  FijarAlturas(1040, 800);  // Href 840
  Fichero.FicheroIni().EscribirCadena("Visualización", "Solapa Activa", "3");
  Fichero.SeleccionarSeccion("Visualización", 1);
  P.EstablecerZoom(V::vistaEditor, 2);
  P.Escribir(Fichero);
  const TFicheroIni& Ini = Fichero.FicheroIni();
  ASSERT_EQ(Ini.LeerSecciones(), (std::vector<std::string>{"Visualización", "Visualización"}));
  EXPECT_EQ(Ini.LeerClavesIndice(0), std::vector<std::string>{"Solapa Activa"});
  EXPECT_EQ(Ini.LeerClavesIndice(1).size(), std::size_t(6 * NumeroRanuras));
  std::string Zoom;
  EXPECT_TRUE(Ini.LeerCadenaIndice(1, "Zoom-0", Zoom));
  EXPECT_EQ(Zoom, "2");

  P.Inicializar();
  Fichero.SeleccionarSeccion("Visualización", 1);
  P.Leer(Fichero);
  EXPECT_EQ(P.Zooms[0], 2);
  EXPECT_NEAR(static_cast<double>(P.Escalas[0][0]), 120, 1e-12);  // 840 / 7
  EXPECT_TRUE(Fichero.LecturaCorrecta());

  // The old single-view form in the second section only: read as such.
  TFicheroDatos Otro{Ruta};
  Otro.FicheroIni().CargarBytes(
      "[Visualización]\r\nSolapa Activa=0\r\n\r\n"
      "[Visualización]\r\nPosición Foco=1 2\r\nZoom=3\r\n\r\n");
  P.Inicializar();
  Otro.SeleccionarSeccion("Visualización", 1);
  P.Leer(Otro);
  EsperarVector(P.Focos[0], 1, 2);
  EXPECT_EQ(P.Zooms[0], 3);
  EXPECT_FALSE(Otro.LecturaCorrecta());
}

}  // namespace

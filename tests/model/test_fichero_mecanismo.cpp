// The mechanism file: the fixture (a four-bar with a fixed four-bar dyad,
// written by hand in the writer's layout) loads, solves and saves back byte
// for byte; the reader's messages and what survives bad files; duplicate
// section names; saves that fail; the sections carried for the panels.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "CarpetaTemporal.h"
#include "DescripcionTransportada.h"
#include "FixtureMecanismo.h"
#include "MecanismosPrueba.h"
#include "MensajesGuionizados.h"
#include "UnCodificacion.h"
#include "UnFicheroMecanismo.h"
#include "UnParametrosPizarra.h"
#include "UnTFicheroDatos.h"
#include "UnTVersionInfo.h"

namespace {

// The program's texts, as the reader must show them.
const std::string TextoProblema =
    "Se ha detectado un problema en el fichero.\n\rCompruebe que ha sido leido sin problemas y "
    "actualícelo a la última versión guardándolo.";
const std::string TextoImportacion =
    "Ha habido algún problema al importar el mecanismo.\n\rCompruebe que todo es correcto antes "
    "de guardarlo.";

// The warnings of one load as the one message that gathers them: each
// distinct text once, so the same warning given Veces times reads as one.
std::string Agrupados(const std::string& Aviso, int Veces) {
  return Veces > 0 ? Aviso : std::string();
}

std::string BytesFixture(const std::string& Nombre = "cuatro_barras_diada.Mec") {
  return BytesFixtureMecanismo(Nombre);
}

// The fixture as UTF-8 text, for variants.
std::string TextoFixture(const std::string& Nombre = "cuatro_barras_diada.Mec") {
  return Windows1252AUtf8(BytesFixture(Nombre));
}

std::string A1252(const std::string& Texto) {
  std::string r;
  EXPECT_TRUE(Utf8AWindows1252(Texto, r));
  return r;
}

// Texto with its one occurrence of De replaced by A.
std::string Reemplazar(std::string Texto, const std::string& De, const std::string& A) {
  const std::size_t i = Texto.find(De);
  EXPECT_NE(i, std::string::npos) << De;
  if (i == std::string::npos) return Texto;
  EXPECT_EQ(Texto.find(De, i + 1), std::string::npos) << De << " is not unique";
  return Texto.replace(i, De.size(), A);
}

// Texto without the section named Nombre (its header, lines and blank line).
std::string QuitarSeccion(std::string Texto, const std::string& Nombre) {
  const std::size_t i = Texto.find("[" + Nombre + "]\r\n");
  EXPECT_NE(i, std::string::npos) << Nombre;
  if (i == std::string::npos) return Texto;
  const std::size_t fin = Texto.find("\r\n\r\n", i);
  return Texto.erase(i, fin + 4 - i);
}

// The section named Nombre as text, header to blank line.
std::string Seccion(const std::string& Texto, const std::string& Nombre) {
  const std::size_t i = Texto.find("[" + Nombre + "]\r\n");
  if (i == std::string::npos) return {};
  return Texto.substr(i, Texto.find("\r\n\r\n", i) + 4 - i);
}

// One model for one file: the closed model with its frame link, the board
// hooks of a 768-pixel screen with a 738-pixel main window over a 600-pixel
// board (Href = 768 - (738 - 600) = 630), a recording stand-in for the main
// window, fresh board parameters, no carried sections, and the description
// window's stand-in that writes back the description lines it read.
struct TEntorno {
  TCarpetaTemporal Carpeta{"kinetra-mec"};
  std::uint8_t Vista = 0;                // what GetVistaActual answers
  std::vector<int> VistasSeleccionadas;  // SetVistaActual calls
  std::vector<bool> Modificados;         // SetModificado calls
  TMontaje M;
  std::optional<TDescripcionTransportada> Descripcion;

  TEntorno() {
    TEnganchesPizarra& P = EnganchesPizarra();
    P.TamanoPantalla = [] { return TTamanoPantalla{1024, 768}; };
    P.AlturaVentanaPrincipal = [] { return 738; };
    P.AlturaPizarra = [] { return 600; };
    ParametrosPizarra().Inicializar();
    EnganchesFicheroMecanismo() = {};
    TEnganchesFicheroMecanismo& F = EnganchesFicheroMecanismo();
    F.GetVistaActual = [this] { return Vista; };
    F.SetVistaActual = [this](std::uint8_t V) { VistasSeleccionadas.push_back(V); };
    F.SetModificado = [this](bool V) { Modificados.push_back(V); };
    VaciarSeccionesTransportadas();
    Descripcion.emplace();
  }
  ~TEntorno() {
    EnganchesFicheroMecanismo() = {};
    VaciarSeccionesTransportadas();
    EnganchesPizarra() = {};
    ParametrosPizarra().Inicializar();
  }

  TResultadoCarga Cargar(const std::string& Bytes) {
    const std::string ruta = Carpeta.Ruta("entrada.Mec");
    EscribirBytes(ruta, Bytes);
    return CargarMecanismo(M.Arbol, ruta);
  }
  TResultadoCarga CargarTexto(const std::string& Texto) { return Cargar(A1252(Texto)); }

  // The main window's reset after a file is opened: position 0 takes the
  // motor's values, links without a centre of gravity take their origin,
  // position 0 is solved with forces.
  void Reiniciar() {
    EntidadMotora().InicializarPosicion();
    ActualizarCdgEslabones(M.Arbol);
    M.ResolverPosicion(0);
  }

  // Saves and returns the bytes written.
  std::string Guardar() {
    const std::string ruta = Carpeta.Ruta("salida.Mec");
    const TResultadoGuardado r = GuardarMecanismo(M.Arbol, ruta);
    EXPECT_TRUE(r.Correcto) << r.Motivo;
    return LeerBytes(ruta);
  }

  TNodoArbol* Nodo(const std::string& Nombre) {
    TNodoArbol* N = nullptr;
    BuscarNodoPorNombre(M.Arbol, Nombre, N);
    return N;
  }
  template <typename T>
  T* Entidad(const std::string& Nombre) {
    return TMontaje::De<T>(Nodo(Nombre));
  }
  // Point C after the reset.
  TVector PosicionC() {
    Reiniciar();
    const TPunto* C = Entidad<TPunto>("Punto C");
    return C ? C->GetPosicion(0) : Vector(NAN, NAN);
  }
};

// Point C of the fixture at 60 degrees, and the equilibrating torque of the
// crank. Worked out apart from the program: A = 3(cos 60, sin 60) =
// (1.5, 2.598076); B on |AB| = 7, |O4 B| = 5 with O4 = (8, 0), the branch
// above AO4: B = (8.075217, 4.999434); C on |BC| = 6, |O6 C| = 6 with
// O6 = (14, 2), the upper branch: C = (13.294835, 7.958418). With no masses
// the torque balances the power of the load (0, -10) at C: T w + F . vC = 0,
// w = 10 rad/s; by central differences dC/dtheta . F = 2.266935, so
// T = -2.266935.
constexpr double CX = 13.294835, CY = 7.958418, ParEsperado = -2.266935;
constexpr double ToleranciaC = 1e-6;

void ComprobarC(TEntorno& E) {
  const TVector C = E.PosicionC();
  EXPECT_NEAR(static_cast<double>(C.X), CX, ToleranciaC);
  EXPECT_NEAR(static_cast<double>(C.Y), CY, ToleranciaC);
}

const char* const SeccionesEntidad[13] = {"Mec. 4 Barras", "Apoyo O2", "Barra 2",
                                          "Punto A",       "Barra 3",  "Punto B",
                                          "Barra 4",       "Apoyo O4", "Dda. 4 Barras Fija 1",
                                          "Barra 5",       "Punto C",  "Barra 6",
                                          "Apoyo O6"};

}  // namespace

// --- The fixture ------------------------------------------------------------------------

TEST(FicheroMecanismo, FixtureLoadsWithoutMessageAndSolves) {
  TEntorno E;
  ASSERT_TRUE(E.Cargar(BytesFixture()));
  EXPECT_TRUE(E.Modificados.empty());
  EXPECT_EQ(E.VistasSeleccionadas, std::vector<int>{0});

  // One entity per section, in section order, after the frame link.
  const TContenedorEntidades& C = E.M.Contenedor;
  ASSERT_EQ(C.GetNumeroComponentes(), 14);
  for (int i = 0; i < 13; ++i)
    EXPECT_EQ(C.GetComponente(i + 1)->GetNombreCompleto(), SeccionesEntidad[i]);

  // The motor and the motorisable links.
  TEntidadMotora& Motor = EntidadMotora();
  EXPECT_EQ(Motor.GetNodo(), E.Nodo("Barra 2"));
  EXPECT_TRUE(Motor.EsRotativo());
  const TListaMotorizables& L = Motor.GetMotorizables();
  ASSERT_EQ(L.GetNumero(), 2);
  EXPECT_EQ(L.GetEslabon(0), E.Entidad<TEslabon>("Barra 2"));
  EXPECT_EQ(L.GetEslabon(1), E.Entidad<TEslabon>("Barra 4"));
  EXPECT_NEAR(static_cast<double>(Motor.DefectoRotativo.Posicion), static_cast<double>(Pi / 3),
              1e-15);
  EXPECT_EQ(Motor.DefectoRotativo.Velocidad, 10);
  EXPECT_EQ(Motor.DefectoRotativo.Incremento, 5);

  // The dyad hangs on Punto B by one back-reference.
  TNodoArbol* B = E.Nodo("Punto B");
  ASSERT_NE(B, nullptr);
  int Atras = 0;
  for (TNodoArbol* H = B->GetPrimerHijo(); H; H = H->GetSiguienteHermano())
    if (EsReferenciaDiada(H->GetCodigo())) {
      ++Atras;
      EXPECT_EQ(H->GetCodigo(), 39);
      EXPECT_EQ(H->GetDatos(), E.Nodo("Dda. 4 Barras Fija 1")->GetDatos());
    }
  EXPECT_EQ(Atras, 1);

  // The keys reached the entities, and the centre-of-gravity list its links.
  EXPECT_EQ(E.Entidad<TPunto>("Apoyo O6")->GetPosicion(0).X, 14);
  EXPECT_EQ(E.Entidad<TPunto>("Apoyo O6")->GetPosicion(0).Y, 2);
  EXPECT_EQ(E.Entidad<TEslabon>("Barra 3")->GetLongitud(), 7);
  EXPECT_EQ(E.Entidad<TPunto>("Punto C")->FuerzaExterna.Y, -10);
  EXPECT_EQ(E.Entidad<TEslabon>("Barra 5")->PuntoCdg, E.Entidad<TPunto>("Punto B"));
  EXPECT_EQ(E.Entidad<TEslabon>("Barra 4")->PuntoCdg, E.Entidad<TPunto>("Apoyo O4"));

  // The board: stored world units per reference height 630, so position
  // scales 630 / 10 = 63 px per unit, velocities and forces 630 / 126 = 5,
  // accelerations 630 / 1260 = 0.5, in every slot.
  const TParametrosPizarra& P = ParametrosPizarra();
  for (int s = 0; s < NumeroRanuras; ++s) {
    EXPECT_EQ(P.Focos[s].X, -2.5L);
    EXPECT_EQ(P.Focos[s].Y, 6);
    EXPECT_EQ(P.Zooms[s], 1);
    EXPECT_EQ(P.Escalas[s][0], 63);
    EXPECT_EQ(P.Escalas[s][1], 5);
    EXPECT_EQ(P.Escalas[s][2], 0.5L);
    EXPECT_EQ(P.Escalas[s][3], 5);
  }

  // The main window's reset and the solve at position 0.
  ComprobarC(E);
  EXPECT_NEAR(static_cast<double>(Motor.GetParEquilibrante(0)), ParEsperado, ToleranciaC);
  Mensajes().VerificarAgotado();
}

TEST(FicheroMecanismo, ReloadedFileSolvesTheNewMechanismAtOnce) {
  TEntorno E;
  ASSERT_TRUE(E.Cargar(BytesFixture()));
  ComprobarC(E);
  // Closed and read again with Barra 5 (from B to C) of 6.5: every entity is
  // new. C on |BC| = 6.5, |O6 C| = 6 over the same B, the upper branch:
  // C = (13.842282, 7.997927).
  const std::string Texto = TextoFixture();
  const std::string Barra5 = Seccion(Texto, "Barra 5");
  CerrarMecanismoArbol(E.M.Arbol);
  ASSERT_TRUE(E.CargarTexto(
      Reemplazar(Texto, Barra5, Reemplazar(Barra5, "Longitud=6\r\n", "Longitud=6.5\r\n"))));
  const TVector C = E.PosicionC();
  EXPECT_NEAR(static_cast<double>(C.X), 13.842282421, 1e-9);
  EXPECT_NEAR(static_cast<double>(C.Y), 7.997926739, 1e-9);
  // And the fixture once more.
  CerrarMecanismoArbol(E.M.Arbol);
  ASSERT_TRUE(E.Cargar(BytesFixture()));
  ComprobarC(E);
  Mensajes().VerificarAgotado();
}

TEST(FicheroMecanismo, SavedBackByteForByteFromEveryEncoding) {
  const std::string Fixture = BytesFixture();
  std::string Lf = Windows1252AUtf8(Fixture);
  for (std::size_t i; (i = Lf.find("\r\n")) != std::string::npos;) Lf.erase(i, 1);
  const struct {
    const char* Nombre;
    std::string Bytes;
  } Casos[] = {
      {"Windows-1252, CR LF", Fixture},
      {"UTF-8, CR LF", Windows1252AUtf8(Fixture)},
      {"UTF-8, LF", Lf},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nombre);
    TEntorno E;
    ASSERT_TRUE(E.Cargar(Caso.Bytes));
    E.Reiniciar();
    EXPECT_EQ(E.Guardar(), Fixture);
    // The save leaves nothing else beside the file.
    EXPECT_EQ(E.Carpeta.Entradas(), (std::vector<std::string>{"entrada.Mec", "salida.Mec"}));
  }
  Mensajes().VerificarAgotado();
}

// The same mechanism built in the program writes the fixture: the four-bar's
// section before its parts, the dyad's attachment by name. A new mechanism
// has no description, and without the layers model nothing fills the two
// layer sections, so those sections are empty.
TEST(FicheroMecanismo, MechanismBuiltInTheProgramWritesTheFixture) {
  TEntorno E;
  TCuatroBarrasMontado M = E.M.CrearCuatroBarras();
  TDiadaMontada D = E.M.CrearDiadaFija(*M.B);
  D.Eslabon0->SetLongitud(6);
  D.Eslabon1->SetLongitud(6);
  D.Pivote->SetPosicion(0, Vector(14, 2));
  D.C->FuerzaExterna = Vector(0, -10);
  EntidadMotora().DefectoRotativo.Posicion = Pi / 3;
  TParametrosPizarra& P = ParametrosPizarra();
  for (int s = 0; s < NumeroRanuras; ++s) {
    P.Focos[s] = Vector(-2.5L, 6);
    P.Escalas[s] = {63, 5, 0.5L, 5};
  }
  E.Reiniciar();
  std::string Texto = Reemplazar(
      TextoFixture(), "[Descripcion]\r\nNº Líneas=0\r\nAncho=400\r\nAlto=300\r\nVisible=No\r\n",
      "[Descripcion]\r\n");
  for (const char* Capas : {"Filtros Gráficos", "Colores Filtros Gráficos"})
    Texto = Reemplazar(Texto, Seccion(Texto, Capas), "[" + std::string(Capas) + "]\r\n\r\n");
  const std::string Esperado = A1252(Texto);
  EXPECT_EQ(E.Guardar(), Esperado);
}

// A moving dyad names both attachments and hangs on both again when read.
TEST(FicheroMecanismo, MovingDyadNamesAndFindsBothAttachments) {
  std::string Bytes;
  {
    TEntorno E;
    TCuatroBarrasMontado M = E.M.CrearCuatroBarras();
    E.M.CrearDiadaMovil(*M.A, *M.B);
    E.Reiniciar();
    Bytes = E.Guardar();
  }
  const std::string Texto = Windows1252AUtf8(Bytes);
  EXPECT_LT(Texto.find("[Mec. 4 Barras]"), Texto.find("[Apoyo O2]"));
  EXPECT_NE(
      Seccion(Texto, "Dda. 4 Barras Móvil 1").find("Enlace(A)=Punto A\r\nEnlace(B)=Punto B\r\n"),
      std::string::npos);
  EXPECT_NE(Texto.find("Nº Entidades=12\r\n"), std::string::npos);

  TEntorno E;
  ASSERT_TRUE(E.Cargar(Bytes));
  for (const char* Nombre : {"Punto A", "Punto B"}) {
    TNodoArbol* N = E.Nodo(Nombre);
    ASSERT_NE(N, nullptr);
    int Atras = 0;
    for (TNodoArbol* H = N->GetPrimerHijo(); H; H = H->GetSiguienteHermano())
      Atras += H->GetCodigo() == 45;
    EXPECT_EQ(Atras, 1) << Nombre;
  }
  E.Reiniciar();
  EXPECT_EQ(E.Guardar(), Bytes);
  Mensajes().VerificarAgotado();
}

// --- The view of the file ------------------------------------------------------------------

TEST(FicheroMecanismo, ActiveTabStoresOnlyTheViewsAFileReopensIn) {
  // Views 0 Editor, 1 Ciclo, 2 Diagramas, 3 Polígonos, 4 Síntesis, 5 Función.
  const struct {
    std::uint8_t Vista;
    const char* Guardada;
  } Escritura[] = {{0, "0"}, {1, "0"}, {2, "0"}, {3, "3"}, {4, "4"}, {5, "0"}, {200, "0"}};
  for (const auto& Caso : Escritura) {
    SCOPED_TRACE(static_cast<int>(Caso.Vista));
    TEntorno E;
    ASSERT_TRUE(E.Cargar(BytesFixture()));
    E.Reiniciar();
    E.Vista = Caso.Vista;
    const std::string Texto = Windows1252AUtf8(E.Guardar());
    EXPECT_NE(Seccion(Texto, "Visualización")
                  .find(std::string("\r\nSolapa Activa=") + Caso.Guardada + "\r\n\r\n"),
              std::string::npos);
  }

  // Read back: only 0, 3 and 4 are applied, anything else opens in Editor
  // (a stored cycle view would open the cycle form during the load).
  const struct {
    const char* Linea;
    std::vector<int> Seleccion;
  } Lectura[] = {
      {"Solapa Activa=0", {0}},  {"Solapa Activa=1", {0}},   {"Solapa Activa=2", {0}},
      {"Solapa Activa=3", {3}},  {"Solapa Activa=4", {4}},   {"Solapa Activa=5", {0}},
      {"Solapa Activa=-1", {0}}, {"Solapa Activa=300", {0}}, {"", {}},
  };
  for (const auto& Caso : Lectura) {
    SCOPED_TRACE(Caso.Linea);
    TEntorno E;
    const std::string Texto = Reemplazar(TextoFixture(), "Solapa Activa=0\r\n",
                                         *Caso.Linea ? std::string(Caso.Linea) + "\r\n" : "");
    EXPECT_TRUE(E.CargarTexto(Texto));
    EXPECT_EQ(E.VistasSeleccionadas, Caso.Seleccion);
  }
  Mensajes().VerificarAgotado();
}

TEST(FicheroMecanismo, ViewSlotWithoutItsFocusKeepsItsOtherKeys) {
  TEntorno E;
  std::string Texto = Reemplazar(TextoFixture(), "Posición Foco-1=-2.5 6\r\n", "");
  Texto = Reemplazar(Texto, "Zoom-1=1\r\n", "Zoom-1=3\r\n");
  Texto = Reemplazar(Texto, "Escala de Posiciones-1=10\r\n", "Escala de Posiciones-1=5\r\n");
  ASSERT_TRUE(E.CargarTexto(Texto));
  EXPECT_TRUE(E.Modificados.empty());
  // Only the focus is missing: it keeps the default of a 1024 x 768 screen,
  // (16/3 - 512/64, 384/64) = (-8/3, 6); the zoom and the scales are the
  // file's: 630 / 5 = 126 px per length unit, 630 / 126 = 5 per velocity unit.
  const TParametrosPizarra& P = ParametrosPizarra();
  EXPECT_NEAR(static_cast<double>(P.Focos[1].X), -8.0 / 3, 1e-12);
  EXPECT_NEAR(static_cast<double>(P.Focos[1].Y), 6, 1e-12);
  EXPECT_EQ(P.Zooms[1], 3);
  EXPECT_EQ(P.Escalas[1][0], 126);
  EXPECT_EQ(P.Escalas[1][1], 5);
  const std::string Guardado = Seccion(Windows1252AUtf8(E.Guardar()), "Visualización");
  EXPECT_NE(Guardado.find("\r\nZoom-1=3\r\n"), std::string::npos);
  EXPECT_NE(Guardado.find("\r\nEscala de Posiciones-1=5\r\n"), std::string::npos);
  EXPECT_NE(Guardado.find("\r\nEscala de Velocidades-1=126\r\n"), std::string::npos);
  Mensajes().VerificarAgotado();
}

TEST(FicheroMecanismo, WithoutBoardSectionDefaultsAreUsedAndTheFileIsModified) {
  TEntorno E;
  TParametrosPizarra& P = ParametrosPizarra();
  P.Zooms[0] = 7;
  P.Focos[3] = Vector(1, 1);
  Mensajes().EsperarMensaje(TTipoMensaje::tmError, TextoImportacion);
  EXPECT_FALSE(E.CargarTexto(QuitarSeccion(TextoFixture(), "Visualización")));
  EXPECT_EQ(E.Modificados, std::vector<bool>{true});
  EXPECT_TRUE(E.VistasSeleccionadas.empty());
  // The defaults of a 1024 x 768 screen: scales 1024 / 16 = 64, 1024 / 200 =
  // 5.12, 1024 / 1600 = 0.64, 1024 / 160 = 6.4 px per unit; the Editor focus
  // (16/3 - 512/64, 384/64) = (-8/3, 6); the polygon slots (-8, 6).
  for (int s = 0; s < NumeroRanuras; ++s) {
    EXPECT_EQ(P.Zooms[s], 1);
    EXPECT_NEAR(static_cast<double>(P.Escalas[s][0]), 64, 1e-12);
    EXPECT_NEAR(static_cast<double>(P.Escalas[s][1]), 5.12, 1e-12);
    EXPECT_NEAR(static_cast<double>(P.Escalas[s][2]), 0.64, 1e-12);
    EXPECT_NEAR(static_cast<double>(P.Escalas[s][3]), 6.4, 1e-12);
    const bool Poligono = s >= 2 && s <= 4;
    EXPECT_NEAR(static_cast<double>(P.Focos[s].X), Poligono ? -8 : -8.0 / 3, 1e-12);
    EXPECT_NEAR(static_cast<double>(P.Focos[s].Y), 6, 1e-12);
  }
  // The rest was read, and a save writes the complete file: 630 / 64 =
  // 9.84375 units per reference height.
  ComprobarC(E);
  const std::string Guardado = Windows1252AUtf8(E.Guardar());
  EXPECT_NE(Seccion(Guardado, "Visualización").find("\r\nEscala de Posiciones-0=9.84375\r\n"),
            std::string::npos);
  Mensajes().VerificarAgotado();
}

TEST(FicheroMecanismo, OtherVersionWarnsThenLoads) {
  TEntorno E;
  Mensajes().EsperarMensaje(
      TTipoMensaje::tmAdvertencia,
      "El fichero fue creado con una versión del Kinetra distinta a la actual.\n\r  Versión del "
      "Kinetra: " +
          VersionAplicacion() +
          "\n\r  Versión del Mecanismo: 9.9.9.9\n\rCompruebe que ha sido leido sin problemas y "
          "actualícelo a la última versión guardándolo.");
  const std::string Texto = TextoFixture();
  const std::size_t i = Texto.find("Versión=");
  ASSERT_NE(i, std::string::npos);
  EXPECT_TRUE(E.CargarTexto(Texto.substr(0, i) + "Versión=9.9.9.9\r\n\r\n"));
  EXPECT_TRUE(E.Modificados.empty());
  ComprobarC(E);
  Mensajes().VerificarAgotado();
}

// --- Type names ------------------------------------------------------------------------------

TEST(FicheroMecanismo, KeyTableAndTypeNames) {
  const auto& C = ClavesFichero();
  EXPECT_EQ(C[cfKinetra], "Kinetra");
  EXPECT_EQ(C[cfListaCdgEslabones], "Lista CDG's Eslabones");
  EXPECT_EQ(C[cfVisualizacion], "Visualización");
  EXPECT_EQ(C[cfNumeroEntidades], "Nº Entidades");
  EXPECT_EQ(C[cfPosicionRelativaArticulacion], "Posición Relativa Articulacion");
  EXPECT_EQ(C[cfColorComunFormas], "Color Común de Formas");
  EXPECT_EQ(C[cfSolapaActiva], "Solapa Activa");
  EXPECT_EQ(C[cfEscalaFuerzas], "Escala de Fuerzas");
  // Entries 49..81, in type-index order.
  const char* const Tipos[33] = {"Barra",
                                 "Excentricidad",
                                 "Recta",
                                 "Deslizadera Movil",
                                 "Deslizadera Fija",
                                 "Apoyo Deslizante",
                                 "Punto Fijo",
                                 "Apoyo",
                                 "Punto Extremo",
                                 "Punto Extremo Excentricidad",
                                 "Punto Asociado",
                                 "Muelle",
                                 "Amortiguador",
                                 "Mecanismo 4 Barras",
                                 "Mecanismo Biela Manivela",
                                 "Mecanismo Deslizadera",
                                 "Mecanismo Inversion 3",
                                 "Mecanismo Inversion 4",
                                 "Mecanismo Doble Deslizadera",
                                 "Diada 4 Barras Fija",
                                 "Diada Biela Manivela Fija 2",
                                 "Diada Biela Manivela Fija",
                                 "Diada Deslizadera Fija",
                                 "Diada Inversion 3 Fija",
                                 "Diada Inversion 4 Fija",
                                 "Diada Muelle Fija",
                                 "Diada Amortiguador Fija",
                                 "Diada 4 Barras Movil",
                                 "Diada Biela Manivela Movil",
                                 "Diada Deslizadera-Inversion 3 Movil",
                                 "Diada Inversion 4 Movil",
                                 "Diada Muelle Movil",
                                 "Diada Amortiguador Movil"};
  for (int i = 0; i < 33; ++i)
    EXPECT_EQ(C[static_cast<std::size_t>(PrimeraClaveTipo + i)], Tipos[i]);

  const struct {
    const char* Nombre;
    bool Existe;
    int Codigo;
  } Casos[] = {
      {"Diada Biela Manivela Fija 2", true, 26},  // fixed sliding-rod dyad
      {"Diada Biela Manivela Fija", true, 27},    // fixed crank-slider dyad
      {"barra", false, 0},                        // case counts
      {"Barra", true, 3},
      {"Barra ", false, 0},
      {"", false, 0},
      {"Diada Muelle Fija", true, 36},
      {"Diada Amortiguador Movil", true, 37},
      {"Punto Asociado", true, 16},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nombre);
    TCodigoEntidad Codigo = codigoBarra;
    EXPECT_EQ(CodigoTipoEntidad(Caso.Nombre, Codigo), Caso.Existe);
    EXPECT_EQ(static_cast<int>(Codigo), Caso.Codigo);
  }
}

// --- Bad files -------------------------------------------------------------------------------

TEST(FicheroMecanismo, BadFilesGiveTheMessagesAndTheRestIsRead) {
  const auto Fixture = [](std::string T) { return T; };
  const auto Cambiar = [](std::string De, std::string A) {
    return [De, A](const std::string& T) { return Reemplazar(T, De, A); };
  };
  const auto SinSeccion = [](std::string Nombre) {
    return [Nombre](const std::string& T) { return QuitarSeccion(T, Nombre); };
  };
  const auto Solido = [](TEntorno& E) { ComprobarC(E); };
  const auto SinNodos = [](TEntorno& E) {
    EXPECT_EQ(E.M.Arbol.GetNumeroNodos(), 0);
    EXPECT_FALSE(EntidadMotora().TieneMotor());
  };
  // Only the four-bar: the dyad and its parts were skipped, nothing was read
  // into another entity (Punto B keeps its unloaded force).
  const auto SoloCuatroBarras = [](TEntorno& E) {
    EXPECT_EQ(E.M.Arbol.GetNumeroNodos(), 8);
    EXPECT_EQ(E.M.Arbol.GetNumeroRaices(), 1);
    EXPECT_EQ(E.Entidad<TPunto>("Punto B")->FuerzaExterna.Y, 0);
    E.Reiniciar();
    EXPECT_TRUE(E.Entidad<TPunto>("Punto B")->GetPosicionValida(0));
  };
  const auto SinMotor = [](TEntorno&) { EXPECT_FALSE(EntidadMotora().TieneMotor()); };
  const std::string Motor = "[Eslabón Motor]\r\nTipo Entidad=Barra 2\r\n";
  const std::string Diada = "Tipo Entidad=Diada 4 Barras Fija\r\n";

  const struct {
    const char* Nombre;
    std::function<std::string(const std::string&)> Variante;
    int Advertencias;  // step-5 warnings, gathered in one message
    bool Error;        // the import error, and the file marked modified
    std::function<void(TEntorno&)> Comprobar;
    std::string Aviso = {};  // the gathered message where it is not the plain warning's
  } Casos[] = {
      // The count runs past the entities: the entity sections end at the
      // first frame section after them, and the count mismatch is the import
      // error alone.
      {"count 99", Cambiar("Nº Entidades=13", "Nº Entidades=99"), 0, true, Solido},
      // Two past the entities, into "Descripcion" and "Eslabón Motor": the same.
      {"count 15", Cambiar("Nº Entidades=13", "Nº Entidades=15"), 0, true, Solido},
      // Short of the entities: the ninth is the dyad, whose parts then keep
      // what its factory gave them (Punto C without the file's load).
      {"count 9", Cambiar("Nº Entidades=13", "Nº Entidades=9"), 0, false,
       [](TEntorno& E) {
         ASSERT_NE(E.Nodo("Dda. 4 Barras Fija 1"), nullptr);
         ASSERT_NE(E.Entidad<TPunto>("Punto C"), nullptr);
         EXPECT_EQ(E.Entidad<TPunto>("Punto C")->FuerzaExterna.Y, 0);
       }},
      {"count -4", Cambiar("Nº Entidades=13", "Nº Entidades=-4"), 0, true, SinNodos},
      {"count unreadable", Cambiar("Nº Entidades=13", "Nº Entidades=x"), 0, true, SinNodos},
      {"version first",
       [](const std::string& T) {
         const std::string K = Seccion(T, "Kinetra");
         return K + QuitarSeccion(T, "Kinetra");
       },
       0, false, Solido},
      // No node and no rebuilt name: the dyad, named by its entry, and its
      // four parts (Punto C's retry names Punto B, which already has its
      // section), never made.
      {"attachment Barra 99", Cambiar("Enlace(A)=Punto B", "Enlace(A)=Barra 99"), 5, false,
       SoloCuatroBarras,
       "Se ha detectado un problema en el fichero.\n\r  [Dda. 4 Barras Fija 1] Enlace(A)=Barra 99: "
       "no hay ninguna entidad \"Barra 99\" en el mecanismo.\n\rCompruebe que ha sido leido sin "
       "problemas y actualícelo a la última versión guardándolo.\n\r" +
           TextoProblema},
      {"attachment of a wrong kind", Cambiar("Enlace(A)=Punto B", "Enlace(A)=Barra 3"), 5, false,
       SoloCuatroBarras},
      // The retry of an end-point name gives the last point made, Punto B.
      {"attachment Punto Z", Cambiar("Enlace(A)=Punto B", "Enlace(A)=Punto Z"), 0, false, Solido},
      {"unknown type", Cambiar(Diada, "Tipo Entidad=Diada Rara\r\n"), 5, false, SoloCuatroBarras},
      // A spring dyad on a support: its force would never reach the mechanism.
      {"spring dyad on a support",
       [](const std::string& T) {
         return Reemplazar(Reemplazar(T, "Tipo Entidad=Diada 4 Barras Fija\r\n",
                                      "Tipo Entidad=Diada Muelle Fija\r\n"),
                           "Enlace(A)=Punto B", "Enlace(A)=Apoyo O4");
       },
       5, false, SoloCuatroBarras},
      {"point section of another type",
       Cambiar("[Punto A]\r\nTipo Entidad=Punto Extremo", "[Punto A]\r\nTipo Entidad=Barra"), 1,
       false, Solido},
      // A value that is no number: refused, Apoyo O4 keeps its default
      // (8, 0), which is the file's value.
      {"vector without number", Cambiar("Posición=8 0", "Posición=x y"), 1, false, Solido},
      // A number followed by text: read up to it, the file is flagged.
      {"number with a tail", Cambiar("Longitud=7", "Longitud=7abc"), 0, true, Solido},
      {"motor Punto A", Cambiar(Motor, "[Eslabón Motor]\r\nTipo Entidad=Punto A\r\n"), 0, true,
       SinMotor},
      {"motor Barra 5", Cambiar(Motor, "[Eslabón Motor]\r\nTipo Entidad=Barra 5\r\n"), 0, true,
       SinMotor},
      {"motor Barra 4", Cambiar(Motor, "[Eslabón Motor]\r\nTipo Entidad=Barra 4\r\n"), 0, false,
       [](TEntorno& E) { EXPECT_EQ(EntidadMotora().GetNodo(), E.Nodo("Barra 4")); }},
      {"motor value unreadable", Cambiar("Velocidad=10", "Velocidad=rápido"), 0, true,
       [](TEntorno&) {}},
      {"no Kinetra", SinSeccion("Kinetra"), 0, true, Solido},
      {"no Descripcion", SinSeccion("Descripcion"), 0, true, Solido},
      {"no layer sections",
       [](const std::string& T) {
         return QuitarSeccion(QuitarSeccion(T, "Filtros Gráficos"), "Colores Filtros Gráficos");
       },
       0, true, Solido},
      {"no Propiedades", SinSeccion("Propiedades"), 0, true, SinNodos},
      {"unchanged", Fixture, 0, false, Solido},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nombre);
    TEntorno E;
    if (Caso.Advertencias > 0)
      Mensajes().EsperarMensaje(
          TTipoMensaje::tmAdvertencia,
          Caso.Aviso.empty() ? Agrupados(TextoProblema, Caso.Advertencias) : Caso.Aviso);
    if (Caso.Error) Mensajes().EsperarMensaje(TTipoMensaje::tmError, TextoImportacion);
    const TResultadoCarga Leido = E.CargarTexto(Caso.Variante(TextoFixture()));
    EXPECT_EQ(Leido.Limpia, Caso.Advertencias == 0 && !Caso.Error);
    // The answer tells whether the import error was shown, warnings apart.
    EXPECT_EQ(Leido.ErrorMostrado, Caso.Error);
    EXPECT_EQ(E.Modificados, Caso.Error ? std::vector<bool>{true} : std::vector<bool>{});
    Caso.Comprobar(E);
    Mensajes().VerificarAgotado();
  }
}

// --- Values the property editor refuses ------------------------------------------------

namespace {

// Texto with De replaced by A inside the section named Nombre only.
std::string CambiarEnSeccion(const std::string& Texto, const std::string& Nombre,
                             const std::string& De, const std::string& A) {
  const std::string Antes = Seccion(Texto, Nombre);
  EXPECT_FALSE(Antes.empty()) << Nombre;
  return Reemplazar(Texto, Antes, Reemplazar(Antes, De, A));
}

}  // namespace

// A value the property editor refuses for its row (a negative number in a
// row that takes none, a number beyond what it takes) is a bad value of the
// file: one warning per section that holds any, gathered in the load's one
// message; the entity keeps what it had before (the default four-bar's 3, 7,
// 5 and no masses) and reads the rest of its keys. Here that is the
// fixture's own geometry, so C lies where the fixture puts it. A length of 0
// the editor takes: the test after this one.
TEST(FicheroMecanismo, ValuesTheEditorRefusesKeepThePreviousValue) {
  const auto Longitudes = [](TEntorno& E) {
    EXPECT_EQ(E.Entidad<TEslabon>("Barra 2")->GetLongitud(), 3);
    EXPECT_EQ(E.Entidad<TEslabon>("Barra 3")->GetLongitud(), 7);
    EXPECT_EQ(E.Entidad<TEslabon>("Barra 4")->GetLongitud(), 5);
  };
  const struct {
    const char* Nombre;
    std::function<std::string(const std::string&)> Variante;
    int Advertencias;
    std::function<void(TEntorno&)> Comprobar;
  } Casos[] = {
      {"negative bar length",
       [](const std::string& T) { return Reemplazar(T, "Longitud=7", "Longitud=-5"); }, 1,
       [](TEntorno&) {}},
      // The rest of the section is still read: its mass of 4.
      {"negative length, the section read on",
       [](const std::string& T) {
         return CambiarEnSeccion(Reemplazar(T, "Longitud=7", "Longitud=-5"), "Barra 3",
                                 "Masa=0", "Masa=4");
       },
       1, [](TEntorno& E) { EXPECT_EQ(E.Entidad<TEslabon>("Barra 3")->Masa, 4); }},
      // The force of Punto C is read after its refused mass.
      {"negative point mass",
       [](const std::string& T) { return CambiarEnSeccion(T, "Punto C", "Masa=0", "Masa=-2"); },
       1,
       [](TEntorno& E) {
         EXPECT_EQ(E.Entidad<TPuntoExtremo>("Punto C")->Masa, 0);
         EXPECT_EQ(E.Entidad<TPuntoExtremo>("Punto C")->FuerzaExterna.Y, -10);
       }},
      {"negative moment of inertia",
       [](const std::string& T) {
         return CambiarEnSeccion(T, "Barra 2", "Momento de Inercia=0", "Momento de Inercia=-1");
       },
       1, [](TEntorno& E) { EXPECT_EQ(E.Entidad<TEslabon>("Barra 2")->MomentoInercia, 0); }},
      // Two refused values of one section: one warning.
      {"two in one section",
       [](const std::string& T) {
         return CambiarEnSeccion(Reemplazar(T, "Longitud=7", "Longitud=-5"), "Barra 3",
                                 "Masa=0", "Masa=-4");
       },
       1, [](TEntorno& E) { EXPECT_EQ(E.Entidad<TEslabon>("Barra 3")->Masa, 0); }},
      // Two sections: two warnings in the one message.
      {"two sections",
       [](const std::string& T) {
         return Reemplazar(Reemplazar(T, "Longitud=7", "Longitud=-5"), "Longitud=5", "Longitud=-1");
       },
       2, [](TEntorno&) {}},
      // A number too large for the editor, in a row that takes negatives too.
      {"external moment beyond what the editor takes",
       [](const std::string& T) {
         return CambiarEnSeccion(T, "Barra 2", "Momento Externo=0", "Momento Externo=1e400");
       },
       1, [](TEntorno& E) { EXPECT_EQ(E.Entidad<TEslabon>("Barra 2")->MomentoExterno, 0); }},
      // A row that takes negative numbers keeps the file's.
      {"negative external moment",
       [](const std::string& T) {
         return CambiarEnSeccion(T, "Barra 2", "Momento Externo=0", "Momento Externo=-4");
       },
       0, [](TEntorno& E) { EXPECT_EQ(E.Entidad<TEslabon>("Barra 2")->MomentoExterno, -4); }},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nombre);
    TEntorno E;
    if (Caso.Advertencias > 0)
      Mensajes().EsperarMensaje(TTipoMensaje::tmAdvertencia,
                                Agrupados(TextoProblema, Caso.Advertencias));
    const TResultadoCarga Leido = E.CargarTexto(Caso.Variante(TextoFixture()));
    EXPECT_EQ(Leido.Limpia, Caso.Advertencias == 0);
    EXPECT_FALSE(Leido.ErrorMostrado);
    EXPECT_TRUE(E.Modificados.empty());
    EXPECT_EQ(E.M.Contenedor.GetNumeroComponentes(), 14);
    Longitudes(E);
    Caso.Comprobar(E);
    ComprobarC(E);
    Mensajes().VerificarAgotado();
  }
}

// A bar of length 0 is a value the property editor takes: read as written,
// with no message, and the load is clean.
TEST(FicheroMecanismo, AZeroBarLengthIsReadAsWritten) {
  TEntorno E;
  const TResultadoCarga Leido =
      E.CargarTexto(Reemplazar(TextoFixture(), "Longitud=7", "Longitud=0"));
  EXPECT_TRUE(Leido.Limpia);
  EXPECT_TRUE(E.Modificados.empty());
  EXPECT_EQ(E.Entidad<TEslabon>("Barra 3")->GetLongitud(), 0);
  Mensajes().VerificarAgotado();
}

// A count far beyond the file, and thousands of sections no entity takes:
// the frame sections are never read as entities, and the warnings of the
// load come as one message whatever their number.
TEST(FicheroMecanismo, OversizedCountsAndManyBadSectionsGiveOneMessage) {
  const int Basura = 20000;
  std::string Secciones;
  for (int k = 1; k <= Basura; ++k)
    Secciones += "[Basura " + std::to_string(k) + "]\r\nTipo Entidad=Nada\r\n\r\n";
  const std::string Cuenta = "Nº Entidades=" + std::to_string(13 + Basura);
  for (const auto& [Nombre, Texto] :
       {std::pair{"count 99", Reemplazar(TextoFixture(), "Nº Entidades=13", "Nº Entidades=99")},
        std::pair{"after the frame",
                  Reemplazar(TextoFixture(), "Nº Entidades=13", Cuenta) + Secciones}}) {
    // The count mismatch is the import error alone; the entities, the
    // description and the layer sections are read as from the fixture.
    SCOPED_TRACE(Nombre);
    TEntorno E;
    Mensajes().EsperarMensaje(TTipoMensaje::tmError, TextoImportacion);
    EXPECT_FALSE(E.CargarTexto(Texto));
    EXPECT_EQ(E.Modificados, std::vector<bool>{true});
    EXPECT_EQ(E.M.Contenedor.GetNumeroComponentes(), 14);
    EXPECT_EQ(E.VistasSeleccionadas, std::vector<int>{0});
    ComprobarC(E);
    const std::string Guardado = Windows1252AUtf8(E.Guardar());
    for (const char* S : {"Descripcion", "Filtros Gráficos", "Colores Filtros Gráficos"}) {
      EXPECT_FALSE(Seccion(TextoFixture(), S).empty()) << S;
      EXPECT_EQ(Seccion(Guardado, S), Seccion(TextoFixture(), S)) << S;
    }
    Mensajes().VerificarAgotado();
  }
  {
    // Between the entities and the frame, as many as the count says: each
    // one the same warning, shown once.
    SCOPED_TRACE("before the frame");
    TEntorno E;
    Mensajes().EsperarMensaje(TTipoMensaje::tmAdvertencia,
                              Agrupados(TextoProblema, Basura));
    std::string Texto = Reemplazar(TextoFixture(), "Nº Entidades=13", Cuenta);
    Texto.insert(Texto.find("[Descripcion]\r\n"), Secciones);
    EXPECT_FALSE(E.CargarTexto(Texto));
    EXPECT_TRUE(E.Modificados.empty());
    EXPECT_EQ(E.M.Contenedor.GetNumeroComponentes(), 14);
    ComprobarC(E);
    Mensajes().VerificarAgotado();
  }
}

// The version warning and the skipped sections of one load share the message,
// in the order they were found.
TEST(FicheroMecanismo, TheVersionWarningJoinsTheOtherWarnings) {
  TEntorno E;
  const std::string Version =
      "El fichero fue creado con una versión del Kinetra distinta a la actual.\n\r  Versión del "
      "Kinetra: " +
      VersionAplicacion() +
      "\n\r  Versión del Mecanismo: 9.9.9.9\n\rCompruebe que ha sido leido sin problemas y "
      "actualícelo a la última versión guardándolo.";
  // The version warning, then the nine skipped sections' one warning.
  Mensajes().EsperarMensaje(TTipoMensaje::tmAdvertencia,
                            Version + "\n\r" + Agrupados(TextoProblema, 9));
  std::string Texto = Reemplazar(TextoFixture(), "Nº Entidades=13", "Nº Entidades=22");
  Texto = Reemplazar(Texto, "Versión=" + VersionAplicacion(), "Versión=9.9.9.9");
  std::string Secciones;
  for (int k = 1; k <= 9; ++k) Secciones += "[X" + std::to_string(k) + "]\r\nTipo Entidad=Y\r\n\r\n";
  Texto.insert(Texto.find("[Descripcion]\r\n"), Secciones);
  EXPECT_FALSE(E.CargarTexto(Texto));
  EXPECT_TRUE(E.Modificados.empty());
  ComprobarC(E);
  Mensajes().VerificarAgotado();
}

TEST(FicheroMecanismo, WithoutMotorSectionTheMotorDefaultsStay) {
  TEntorno E;
  EntidadMotora().DefectoRotativo = TValoresMotor{1, 2, 3, 4};
  EXPECT_TRUE(E.CargarTexto(QuitarSeccion(TextoFixture(), "Eslabón Motor")));
  EXPECT_FALSE(EntidadMotora().TieneMotor());
  const TValoresMotor& D = EntidadMotora().DefectoRotativo;
  EXPECT_EQ(D.Posicion, 1);
  EXPECT_EQ(D.Velocidad, 2);
  EXPECT_EQ(D.Aceleracion, 3);
  EXPECT_EQ(D.Incremento, 4);
  // Saved without motor, the file has no motor section.
  EXPECT_EQ(Windows1252AUtf8(E.Guardar()).find("[Eslabón Motor]"), std::string::npos);
  Mensajes().VerificarAgotado();
}

TEST(FicheroMecanismo, MissingOrUnreadableFileIsAnImportError) {
  TEntorno E;
  Mensajes().EsperarMensaje(TTipoMensaje::tmError, TextoImportacion);
  const TResultadoCarga Perdido = CargarMecanismo(E.M.Arbol, E.Carpeta.Ruta("no-existe.Mec"));
  EXPECT_FALSE(Perdido.Limpia);
  EXPECT_TRUE(Perdido.ErrorMostrado);
  std::filesystem::create_directory(E.Carpeta.Ruta("carpeta.Mec"));
  Mensajes().EsperarMensaje(TTipoMensaje::tmError, TextoImportacion);
  EXPECT_FALSE(CargarMecanismo(E.M.Arbol, E.Carpeta.Ruta("carpeta.Mec")));
  EXPECT_EQ(E.Modificados, (std::vector<bool>{true, true}));
  EXPECT_EQ(E.M.Arbol.GetNumeroNodos(), 0);
  Mensajes().VerificarAgotado();
}

// --- Duplicate names -----------------------------------------------------------------------

// Two fixed points under one link share their full name (as a slider-crank's
// line point and a fixed spring dyad's point do). The writer keeps both
// sections; the reader gives the k-th section of the name to the k-th node.
TEST(FicheroMecanismo, RepeatedNamesKeepEverySectionInOrder) {
  auto Construir = [](TEntorno& E, TPunto*& F1, TPunto*& F2) {
    TCuatroBarrasMontado M = E.M.CrearCuatroBarras();
    TNodoArbol* Acoplador = M.Acoplador->GetNodo();
    F1 = TMontaje::De<TPunto>(CrearPuntoFijo(Acoplador));
    F2 = TMontaje::De<TPunto>(CrearPuntoFijo(Acoplador));
    ASSERT_EQ(F1->GetNombreCompleto(), F2->GetNombreCompleto());
  };
  std::string Nombre;
  {
    TEntorno E;
    TPunto *F1 = nullptr, *F2 = nullptr;
    Construir(E, F1, F2);
    Nombre = F1->GetNombreCompleto();
    F1->SetPosicion(0, Vector(1, 1));
    F2->SetPosicion(0, Vector(2, 2));
    const std::string Texto = Windows1252AUtf8(E.Guardar());
    const std::string Cabecera = "[" + Nombre + "]\r\nTipo Entidad=Punto Fijo\r\nDibujable=Si\r\n";
    const std::size_t i = Texto.find(Cabecera + "Posición=1 1\r\n");
    const std::size_t j = Texto.find(Cabecera + "Posición=2 2\r\n");
    EXPECT_NE(i, std::string::npos);
    EXPECT_NE(j, std::string::npos);
    EXPECT_LT(i, j);
    EXPECT_NE(Texto.find("Nº Entidades=10\r\n"), std::string::npos);
  }

  // Read into the same tree: the first section goes to the first point in
  // tree order, the second to the second.
  const std::string Punto = "[" + Nombre + "]\r\nTipo Entidad=Punto Fijo\r\nDibujable=No\r\n";
  std::string Marco;
  for (const char* S : {"Descripcion", "Eslabón Motor", "Visualización", "Filtros Gráficos",
                        "Colores Filtros Gráficos", "Kinetra"})
    Marco += Seccion(TextoFixture(), S);
  {
    TEntorno E;
    TPunto *F1 = nullptr, *F2 = nullptr;
    Construir(E, F1, F2);
    EXPECT_TRUE(E.CargarTexto("[Propiedades]\r\nNº Entidades=2\r\n\r\n" + Punto +
                              "Posición=3 4\r\n\r\n" + Punto + "Posición=5 6\r\n\r\n" + Marco));
    EXPECT_EQ(F1->GetPosicion(0).X, 3);
    EXPECT_EQ(F1->GetPosicion(0).Y, 4);
    EXPECT_EQ(F2->GetPosicion(0).X, 5);
    EXPECT_EQ(F2->GetPosicion(0).Y, 6);
    EXPECT_FALSE(F1->Dibujable);
    EXPECT_FALSE(F2->Dibujable);
  }
  // A third section of the name finds no third node, and says so.
  {
    TEntorno E;
    TPunto *F1 = nullptr, *F2 = nullptr;
    Construir(E, F1, F2);
    Mensajes().EsperarMensaje(TTipoMensaje::tmAdvertencia,
                              "Se ha detectado un problema en el fichero.\n\r  [" + Nombre +
                                  "]: no hay ninguna otra entidad \"" + Nombre +
                                  "\" en el mecanismo.\n\rCompruebe que ha sido leido sin "
                                  "problemas y actualícelo a la última versión guardándolo.");
    EXPECT_FALSE(E.CargarTexto("[Propiedades]\r\nNº Entidades=3\r\n\r\n" + Punto +
                               "Posición=3 4\r\n\r\n" + Punto + "Posición=5 6\r\n\r\n" + Punto +
                               "Posición=7 8\r\n\r\n" + Marco));
    EXPECT_EQ(F2->GetPosicion(0).X, 5);
  }
  Mensajes().VerificarAgotado();
}

// --- Saves that fail -----------------------------------------------------------------------

TEST(FicheroMecanismo, FailedSaveLeavesTheOldFileAndNoTemporary) {
  TEntorno E;
  ASSERT_TRUE(E.Cargar(BytesFixture()));
  E.Reiniciar();
  const TCarpetaTemporal& C = E.Carpeta;

  // No folder.
  TResultadoGuardado r = GuardarMecanismo(E.M.Arbol, C.Ruta("falta/m.Mec"));
  EXPECT_FALSE(r.Correcto);
  EXPECT_NE(r.CodigoError, 0);
  EXPECT_FALSE(r.Motivo.empty());

  // The rename refused: the target is a folder with a file in it.
  std::filesystem::create_directory(C.Ruta("carpeta.Mec"));
  EscribirBytes(C.Ruta("carpeta.Mec") + "/dentro", "viejo");
  r = GuardarMecanismo(E.M.Arbol, C.Ruta("carpeta.Mec"));
  EXPECT_FALSE(r.Correcto);
  EXPECT_FALSE(r.Motivo.empty());
  EXPECT_EQ(LeerBytes(C.Ruta("carpeta.Mec") + "/dentro"), "viejo");

  // A value that cannot be written: nothing reaches the disk.
  EscribirBytes(C.Ruta("viejo.Mec"), "contenido anterior");
  E.Entidad<TEslabon>("Barra 3")->SetLongitud(std::numeric_limits<Real>::quiet_NaN());
  r = GuardarMecanismo(E.M.Arbol, C.Ruta("viejo.Mec"));
  EXPECT_FALSE(r.Correcto);
  EXPECT_NE(r.CodigoError, 0);
  EXPECT_NE(r.Motivo.find("Longitud"), std::string::npos) << r.Motivo;
  EXPECT_EQ(LeerBytes(C.Ruta("viejo.Mec")), "contenido anterior");

  EXPECT_EQ(C.Entradas(), (std::vector<std::string>{"carpeta.Mec", "entrada.Mec", "viejo.Mec"}));

  // A save that succeeds replaces the old file whole.
  E.Entidad<TEslabon>("Barra 3")->SetLongitud(7);
  r = GuardarMecanismo(E.M.Arbol, C.Ruta("viejo.Mec"));
  EXPECT_TRUE(r.Correcto) << r.Motivo;
  EXPECT_EQ(LeerBytes(C.Ruta("viejo.Mec")), BytesFixture());
  EXPECT_EQ(C.Entradas(), (std::vector<std::string>{"carpeta.Mec", "entrada.Mec", "viejo.Mec"}));
}

// --- Sections carried for the panels ------------------------------------------------------

TEST(FicheroMecanismo, LayerSectionsAreCarriedVerbatimTheDescriptionOnlyByItsWindow) {
  // Values the data file's readers would change (a tab) stay as read.
  std::string Texto =
      Reemplazar(TextoFixture(), "[Descripcion]\r\nNº Líneas=0\r\n",
                 "[Descripcion]\r\nNº Líneas=1\r\nLínea1={\\rtf1 Hola,\tmundo}\r\n");
  Texto = Reemplazar(Texto, Seccion(Texto, "Filtros Gráficos"),
                     "[Filtros Gráficos]\r\nGeometría=Si\r\nVectores=No\r\n\r\n");
  Texto = Reemplazar(Texto, Seccion(Texto, "Colores Filtros Gráficos"),
                     "[Colores Filtros Gráficos]\r\nGeometría=12\r\n\r\n");
  {
    TEntorno E;
    ASSERT_TRUE(E.CargarTexto(Texto));
    E.Reiniciar();
    EXPECT_EQ(E.Guardar(), A1252(Texto));
  }
  // The file keeps no description of its own: without the description
  // window's hooks the section is read past and written without keys.
  {
    TEntorno E;
    E.Descripcion.reset();
    ASSERT_TRUE(E.CargarTexto(Texto));
    E.Reiniciar();
    EXPECT_EQ(E.Guardar(),
              A1252(Reemplazar(Texto, Seccion(Texto, "Descripcion"), "[Descripcion]\r\n\r\n")));
  }
  // Still carried after that mechanism is gone, until the main window
  // returns to the no-mechanism state.
  {
    TEntorno E;  // forgets them, as that state does
    E.M.CrearCuatroBarras();
    const std::string Nuevo = Windows1252AUtf8(E.Guardar());
    EXPECT_EQ(Seccion(Nuevo, "Descripcion"), "[Descripcion]\r\n\r\n");
    EXPECT_EQ(Seccion(Nuevo, "Filtros Gráficos"), "[Filtros Gráficos]\r\n\r\n");
    EXPECT_EQ(Seccion(Nuevo, "Colores Filtros Gráficos"), "[Colores Filtros Gráficos]\r\n\r\n");
  }
  // A file without layer sections drops the carried ones (the layers'
  // defaults), and is flagged.
  {
    TEntorno E;
    ASSERT_TRUE(E.CargarTexto(Texto));
    CerrarMecanismoArbol(E.M.Arbol);
    Mensajes().EsperarMensaje(TTipoMensaje::tmError, TextoImportacion);
    EXPECT_FALSE(E.CargarTexto(
        QuitarSeccion(QuitarSeccion(Texto, "Filtros Gráficos"), "Colores Filtros Gráficos")));
    const std::string Guardado = Windows1252AUtf8(E.Guardar());
    EXPECT_EQ(Seccion(Guardado, "Filtros Gráficos"), "[Filtros Gráficos]\r\n\r\n");
    EXPECT_EQ(Seccion(Guardado, "Colores Filtros Gráficos"), "[Colores Filtros Gráficos]\r\n\r\n");
    EXPECT_NE(Seccion(Guardado, "Descripcion").find("Línea1={\\rtf1 Hola,\tmundo}"),
              std::string::npos);
  }
  Mensajes().VerificarAgotado();
}

TEST(FicheroMecanismo, InstalledPanelHooksTakeTheirSections) {
  TEntorno E;
  std::vector<std::string> Llamadas;
  TEnganchesFicheroMecanismo& H = EnganchesFicheroMecanismo();
  auto Leer = [&Llamadas](const char* Que) {
    return [&Llamadas, Que](TFicheroDatos& F) {
      Llamadas.push_back(std::string(Que) + " " + F.SeccionActual() + " " + F.LeerTexto("Ancho"));
    };
  };
  auto Escribir = [&Llamadas](const char* Que) {
    return [&Llamadas, Que](TFicheroDatos& F) {
      Llamadas.push_back(std::string(Que) + " " + F.SeccionActual());
      F.EscribirEntero("Ancho", 1);
    };
  };
  H.LeerDatos = Leer("LeerDatos");
  H.LeerVisibilidades = Leer("LeerVisibilidades");
  H.LeerColores = Leer("LeerColores");
  H.EscribirDatos = Escribir("EscribirDatos");
  H.EscribirVisibilidades = Escribir("EscribirVisibilidades");
  H.EscribirColores = Escribir("EscribirColores");
  H.RestablecerCapas = [&Llamadas] { Llamadas.push_back("RestablecerCapas"); };

  ASSERT_TRUE(E.Cargar(BytesFixture()));
  E.Reiniciar();
  const std::string Texto = Windows1252AUtf8(E.Guardar());
  EXPECT_EQ(Llamadas, (std::vector<std::string>{
                          "LeerDatos Descripcion 400", "LeerVisibilidades Filtros Gráficos ",
                          "LeerColores Colores Filtros Gráficos ", "EscribirDatos Descripcion",
                          "EscribirVisibilidades Filtros Gráficos",
                          "EscribirColores Colores Filtros Gráficos"}));
  EXPECT_EQ(Seccion(Texto, "Descripcion"), "[Descripcion]\r\nAncho=1\r\n\r\n");
  EXPECT_EQ(Seccion(Texto, "Filtros Gráficos"), "[Filtros Gráficos]\r\nAncho=1\r\n\r\n");

  // Without layer sections the layers are restored instead.
  Llamadas.clear();
  CerrarMecanismoArbol(E.M.Arbol);
  Mensajes().EsperarMensaje(TTipoMensaje::tmError, TextoImportacion);
  EXPECT_FALSE(E.CargarTexto(QuitarSeccion(TextoFixture(), "Filtros Gráficos")));
  EXPECT_EQ(Llamadas, (std::vector<std::string>{"LeerDatos Descripcion 400", "RestablecerCapas"}));
  Mensajes().VerificarAgotado();
}

// --- The slider-crank fixtures ------------------------------------------------------------

namespace {

const char* const SeccionesBielaManivela[11] = {
    "Mec. Biela Manivela", "Apoyo O2",      "Barra 2",           "Punto A",
    "Barra 3",             "Punto B",       "Excentricidad Ex4", "Punto B'",
    "Deslizadera 4",       "Recta de Apoyo R1", "Punto Fijo F1"};

}  // namespace

// The slider-crank with the motor on its crank at 60 degrees, and its
// variant with the eccentricity on, the guide at 30 degrees and the slider
// driving: both load without a message and are saved back byte for byte.
TEST(FicheroMecanismo, SliderCrankFixturesRoundTrip) {
  for (const char* Nombre : {"biela_manivela.Mec", "biela_manivela_excentrica.Mec"}) {
    SCOPED_TRACE(Nombre);
    const std::string Fixture = BytesFixture(Nombre);
    TEntorno E;
    ASSERT_TRUE(E.Cargar(Fixture));
    const TContenedorEntidades& C = E.M.Contenedor;
    ASSERT_EQ(C.GetNumeroComponentes(), 12);
    for (int i = 0; i < 11; ++i)
      EXPECT_EQ(C.GetComponente(i + 1)->GetNombreCompleto(), SeccionesBielaManivela[i]);
    E.Reiniciar();
    EXPECT_EQ(E.Guardar(), Fixture);
    Mensajes().VerificarAgotado();
  }
}

TEST(FicheroMecanismo, SliderCrankKeysReachTheirEntities) {
  TEntorno E;
  ASSERT_TRUE(E.Cargar(BytesFixture("biela_manivela_excentrica.Mec")));
  const auto* X = E.Entidad<TExcentricidad>("Excentricidad Ex4");
  ASSERT_NE(X, nullptr);
  EXPECT_FALSE(X->Nula);
  EXPECT_NEAR(static_cast<double>(X->Desfase), static_cast<double>(Pi / 2), 1e-13);
  EXPECT_EQ(X->GetLongitud(), 1);
  // The guide line's degrees become radians.
  const auto* R = E.Entidad<TRecta>("Recta de Apoyo R1");
  ASSERT_NE(R, nullptr);
  EXPECT_NEAR(static_cast<double>(R->GetAngulo(0)), static_cast<double>(Pi / 6), 1e-15);
  // The slider drives with the file's linear values.
  TEntidadMotora& Motor = EntidadMotora();
  EXPECT_EQ(Motor.GetNodo(), E.Nodo("Deslizadera 4"));
  EXPECT_FALSE(Motor.EsRotativo());
  EXPECT_EQ(Motor.DefectoLineal.Posicion, 5);
  EXPECT_EQ(Motor.DefectoLineal.Incremento, 0.5L);
  EXPECT_EQ(E.Entidad<TEslabon>("Deslizadera 4")->PuntoCdg, E.Entidad<TPunto>("Punto B'"));
  E.Reiniciar();
  // B' on the guide at 5 from P, B one unit across it.
  const TVector Pin = E.Entidad<TPunto>("Punto B'")->GetPosicion(0);
  EXPECT_NEAR(static_cast<double>(Pin.X), static_cast<double>(1.5 + 5 * std::cos(Pi / 6)), 1e-12);
  EXPECT_NEAR(static_cast<double>(Pin.Y), 2.5, 1e-12);
  const TVector B = E.Entidad<TPunto>("Punto B")->GetPosicion(0);
  EXPECT_NEAR(static_cast<double>(B.X - Pin.X), static_cast<double>(std::sin(Pi / 6)), 1e-12);
  EXPECT_NEAR(static_cast<double>(B.Y - Pin.Y), static_cast<double>(-std::cos(Pi / 6)), 1e-12);
  Mensajes().VerificarAgotado();
}

// The slider-crank built in the program writes the fixture (with empty
// description and layer sections, as for the four-bar).
TEST(FicheroMecanismo, SliderCrankBuiltInTheProgramWritesTheFixture) {
  TEntorno E;
  E.M.CrearBielaManivela();
  EntidadMotora().DefectoRotativo.Posicion = Pi / 3;
  TParametrosPizarra& P = ParametrosPizarra();
  for (int s = 0; s < NumeroRanuras; ++s) {
    P.Focos[s] = Vector(-2.5L, 6);
    P.Escalas[s] = {63, 5, 0.5L, 5};
  }
  E.Reiniciar();
  std::string Texto = Reemplazar(
      TextoFixture("biela_manivela.Mec"),
      "[Descripcion]\r\nNº Líneas=0\r\nAncho=400\r\nAlto=300\r\nVisible=No\r\n",
      "[Descripcion]\r\n");
  for (const char* Capas : {"Filtros Gráficos", "Colores Filtros Gráficos"})
    Texto = Reemplazar(Texto, Seccion(Texto, Capas), "[" + std::string(Capas) + "]\r\n\r\n");
  EXPECT_EQ(E.Guardar(), A1252(Texto));
}

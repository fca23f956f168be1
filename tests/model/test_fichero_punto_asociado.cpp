// Coupler points in the mechanism file: their keys, a save that reads back
// and saves again byte for byte (with a dyad hung on the point), and the
// warning for a section whose carrier is not a link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarpetaTemporal.h"
#include "MecanismosPrueba.h"
#include "MensajesGuionizados.h"
#include "PruebaMecanismosGuia.h"
#include "UnCodificacion.h"
#include "UnFicheroMecanismo.h"
#include "UnTPuntoAsociado.h"

namespace {

// Each test starts and ends with the mechanism-file hooks and the transported sections emptied, so
// nothing one test leaves there reaches the next; Carpeta gives each test its own temporary folder
// for the files it writes.
class FicheroPuntoAsociado : public PruebaMecanismosGuia {
 protected:
  void SetUp() override {
    PruebaMecanismosGuia::SetUp();
    // This runs after the base SetUp, so it clears whatever that setup may have left in the hooks.
    EnganchesFicheroMecanismo() = {};
    VaciarSeccionesTransportadas();
  }
  void TearDown() override {
    EnganchesFicheroMecanismo() = {};
    // The hooks are cleared before the base TearDown runs.
    VaciarSeccionesTransportadas();
    PruebaMecanismosGuia::TearDown();
  }
  TCarpetaTemporal Carpeta{"kinetra-asociado"};
};

// Returns null both for a null node and for a node whose data is not a coupler point, so callers
// assert on the result before using it.
TPuntoAsociado* Asociado(TNodoArbol* N) {
  return N ? dynamic_cast<TPuntoAsociado*>(N->GetDatos()) : nullptr;
}

// The lines of the section named Nombre (UTF-8), without its header.
std::vector<std::string> Lineas(const std::string& Bytes, const std::string& Nombre) {
  // The file is stored in Windows-1252, so it is converted first so that keys such as "Ángulo"
  // compare equal to the UTF-8 literals.
  const std::string Texto = Windows1252AUtf8(Bytes);
  std::vector<std::string> r;
  std::size_t i = Texto.find("[" + Nombre + "]\r\n");
  // A missing section gives an empty vector.
  if (i == std::string::npos) return r;
  // Skips past the header's own CRLF.
  i = Texto.find("\r\n", i) + 2;
  // The loop stops at the blank line that closes a section, where j equals i, or when no CRLF is
  // left; "[Punto C]\r\nA=1\r\nB=2\r\n\r\n" gives {"A=1", "B=2"}.
  for (std::size_t j = Texto.find("\r\n", i); j != std::string::npos && j > i;
       i = j + 2, j = Texto.find("\r\n", i))
    r.push_back(Texto.substr(i, j - i));
  return r;
}

// This is the warning whose text names no section, with "\n\r" between its sentences.
const std::string TextoProblema =
    "Se ha detectado un problema en el fichero.\n\rCompruebe que ha sido leido sin problemas y "
    "actualícelo a la última versión guardándolo.";

}  // namespace

TEST_F(FicheroPuntoAsociado, KeysAfterTheEndPointKeys) {
  const std::string Ruta = Carpeta.Ruta("asociado.Mec");
  {
    TMontaje M;
    const TCuatroBarrasMontado F = M.CrearCuatroBarras();
    CrearPuntoAsociado(F.Acoplador->GetNodo());
    ASSERT_TRUE(GuardarMecanismo(M.Arbol, Ruta).Correcto);
  }
  // The default point lies 3.5 along Barra 3 at 30 degrees, with no mass and no force, and its
  // carrier and geometry keys come after the mass and force keys.
  const std::vector<std::string> L = Lineas(LeerBytes(Ruta), "Punto C");
  const std::vector<std::string> Esperadas{
      "Tipo Entidad=Punto Asociado", "Dibujable=Si",     "Masa=0",          "Fuerza=0 0",
      "Enlace(A)=Barra 3",           "Punto Base=0",     "Longitud=3.5",    "Ángulo=30"};
  EXPECT_EQ(L, Esperadas);
}

TEST_F(FicheroPuntoAsociado, SaveReadSaveKeepsEveryByte) {
  const std::string Primero = Carpeta.Ruta("primero.Mec");
  const std::string Segundo = Carpeta.Ruta("segundo.Mec");
  {
    TMontaje M;
    const TCuatroBarrasMontado F = M.CrearCuatroBarras();
    TPuntoAsociado* C = Asociado(CrearPuntoAsociado(F.Acoplador->GetNodo()));
    ASSERT_NE(C, nullptr);
    // X holds the distance and Y the angle in radians, as the later checks read them back.
    C->PosicionRelativa = Vector(2.25, Rad(200));
    C->PuntoBase = 1;
    C->Masa = 0.75;
    C->FuerzaExterna = Vector(1, -4);
    // A dyad hung on the point: its section follows the point's.
    M.CrearDiadaFija(*C);
    ASSERT_TRUE(GuardarMecanismo(M.Arbol, Primero).Correcto);
  }
  // The motor entity is reset so the load does not start from the one the first mechanism set.
  EntidadMotora() = TEntidadMotora{};
  {
    TMontaje M;
    ASSERT_TRUE(CargarMecanismo(M.Arbol, Primero));
    TNodoArbol* N = nullptr;
    ASSERT_TRUE(BuscarNodoPorNombre(M.Arbol, "Punto C", N));
    const TPuntoAsociado* C = Asociado(N);
    ASSERT_NE(C, nullptr);
    EXPECT_EQ(N->GetPadre()->GetDatos()->GetNombreCompleto(), "Barra 3");
    EXPECT_NEAR(static_cast<double>(C->PosicionRelativa.X), 2.25, 1e-15);
    EsperarAngulo(C->PosicionRelativa.Y, 200, 1e-12L);
    EXPECT_EQ(C->PuntoBase, 1);
    EXPECT_EQ(C->Masa, 0.75L);
    ASSERT_EQ(ListaEntidades().GetNumeroPuntosAsociados(), 1);
    // The carrier's outline holds the point read, below the link.
    const TEslabon* Barra = Como<TEslabon>(N->GetPadre()->GetDatos());
    // The outline holds the link's two entries and then the point read, which sits at index 2.
    ASSERT_EQ(Barra->Contorno.size(), 3u);
    EXPECT_EQ(Barra->Contorno[2].Punto, C);
    // The dyad hangs on the point again.
    const TNodoArbol* Atras = N->GetPrimerHijo();
    ASSERT_NE(Atras, nullptr);
    EXPECT_EQ(Atras->GetCodigo(), codigoDiada4BarrasFija + DesplazamientoReferenciaDiada);
    ASSERT_TRUE(GuardarMecanismo(M.Arbol, Segundo).Correcto);
  }
  // A read followed by a save must reproduce the first file exactly, including the dyad's section.
  EXPECT_EQ(LeerBytes(Segundo), LeerBytes(Primero));
  // Fails if any expected message was never received.
  Mensajes().VerificarAgotado();
}

TEST_F(FicheroPuntoAsociado, ACarrierThatIsNotALinkSkipsTheSection) {
  const std::string Ruta = Carpeta.Ruta("asociado.Mec");
  {
    TMontaje M;
    const TCuatroBarrasMontado F = M.CrearCuatroBarras();
    CrearPuntoAsociado(F.Acoplador->GetNodo());
    ASSERT_TRUE(GuardarMecanismo(M.Arbol, Ruta).Correcto);
  }
  struct TCaso {
    const char* Enlace;
    std::string Aviso;
  };
  // A link the mechanism lacks is named in the warning.
  const std::string SinBarra9 =
      "Se ha detectado un problema en el fichero.\n\r  [Punto C] Enlace(A)=Barra 9: no hay ningún "
      "eslabón \"Barra 9\" en el mecanismo.\n\rCompruebe que ha sido leido sin problemas y "
      "actualícelo a la última versión guardándolo.";
  // Neither an end point nor a support counts as a link, so those warnings name nothing, while a
  // link that is missing is named; every case fails the load and creates no point.
  for (const TCaso& K : {TCaso{"Punto A", TextoProblema}, TCaso{"Apoyo O2", TextoProblema},
                         TCaso{"Barra 9", SinBarra9}}) {
    SCOPED_TRACE(K.Enlace);
    const std::string Variante = Carpeta.Ruta("variante.Mec");
    std::string Bytes = LeerBytes(Ruta);
    const std::string De = "Enlace(A)=Barra 3";
    // The key is plain ASCII, so it is found in the raw Windows-1252 bytes without conversion.
    Bytes.replace(Bytes.find(De), De.size(), std::string("Enlace(A)=") + K.Enlace);
    EscribirBytes(Variante, Bytes);
    EntidadMotora() = TEntidadMotora{};
    TMontaje M;
    // The expectation must be set before the load, which raises the warning.
    Mensajes().EsperarMensaje(TTipoMensaje::tmAdvertencia, K.Aviso);
    EXPECT_FALSE(CargarMecanismo(M.Arbol, Variante));
    EXPECT_EQ(ListaEntidades().GetNumeroPuntosAsociados(), 0);
    TNodoArbol* N = nullptr;
    EXPECT_FALSE(BuscarNodoPorNombre(M.Arbol, "Punto C", N));
    Mensajes().VerificarAgotado();
  }
}

TEST_F(FicheroPuntoAsociado, ABaseOutsideZeroAndOneReadsAsTheOrigin) {
  const std::string Ruta = Carpeta.Ruta("asociado.Mec");
  {
    TMontaje M;
    const TCuatroBarrasMontado F = M.CrearCuatroBarras();
    CrearPuntoAsociado(F.Acoplador->GetNodo());
    ASSERT_TRUE(GuardarMecanismo(M.Arbol, Ruta).Correcto);
  }
  std::string Bytes = LeerBytes(Ruta);
  const std::string De = "Punto Base=0";
  // Base 7 is neither 0 nor 1, so it should read back as the origin.
  Bytes.replace(Bytes.find(De), De.size(), "Punto Base=7");
  EscribirBytes(Ruta, Bytes);
  EntidadMotora() = TEntidadMotora{};
  TMontaje M;
  Mensajes().EsperarMensaje(
      TTipoMensaje::tmError,
      "Ha habido algún problema al importar el mecanismo.\n\rCompruebe que todo es correcto antes "
      "de guardarlo.");
  // The load reports an error yet still builds Punto C.
  EXPECT_FALSE(CargarMecanismo(M.Arbol, Ruta));
  TNodoArbol* N = nullptr;
  ASSERT_TRUE(BuscarNodoPorNombre(M.Arbol, "Punto C", N));
  EXPECT_EQ(Asociado(N)->PuntoBase, 0);
  // The point keeps its default geometry: distance 3.5 and angle Pi/6, which is 30 degrees.
  EsperarVector(Asociado(N)->PosicionRelativa, Vector(3.5, Pi / 6), 1e-15L);
  Mensajes().VerificarAgotado();
}

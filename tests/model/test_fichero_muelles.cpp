// Springs, dampers and their dyads in the mechanism file: their keys, the
// round trip byte for byte, the two fixed points a slider-crank and a fixed
// spring dyad both name "Punto Fijo F1", and attachments that are no moving
// point. Files are written in Windows-1252: "ó" is the byte 0xF3.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarpetaTemporal.h"
#include "EntidadesPrueba.h"
#include "MecanismosPrueba.h"
#include "MensajesGuionizados.h"
#include "UnFicheroMecanismo.h"
#include "UnServicioMensajes.h"
#include "UnTAmortiguador.h"
#include "UnTMuelle.h"

namespace {

// The warning a load gives when a dyad's attachment names no moving point; the last test expects
// it exactly once for each variant that is not read.
const std::string TextoProblema =
    "Se ha detectado un problema en el fichero.\n\rCompruebe que ha sido leido sin problemas y "
    "actualícelo a la última versión guardándolo.";

// Clears the motor entity, the file hooks and the transported sections both before and after each
// test, so nothing a load sets in one test carries over into the next.
class FicheroMuelles : public PruebaModelo {
 protected:
  void SetUp() override {
    PruebaModelo::SetUp();
    EntidadMotora() = TEntidadMotora{};
    EnganchesFicheroMecanismo() = {};
    VaciarSeccionesTransportadas();
  }
  void TearDown() override {
    EnganchesFicheroMecanismo() = {};
    VaciarSeccionesTransportadas();
    EntidadMotora() = TEntidadMotora{};
    PruebaModelo::TearDown();
  }
};

// The sections of a file's text, each from its "[" to the next.
std::vector<std::string> SeccionesLlamadas(const std::string& Texto, const std::string& Nombre) {
  std::vector<std::string> S;
  // The brackets and the line break make a name match only a whole header line; "[Muelle 1]"
  // cannot match inside "[Muelle 10]".
  const std::string Cabecera = "[" + Nombre + "]\r\n";
  // Searching again from i + 1 finds every section of the name, so the caller can count repeats
  // such as the two "Punto Fijo F1".
  for (std::size_t i = Texto.find(Cabecera); i != std::string::npos;
       i = Texto.find(Cabecera, i + 1)) {
    // Fin is the line break before the next header, and Fin + 2 keeps it, so a section ends with
    // its blank line; the last section runs to the end of the text.
    const std::size_t Fin = Texto.find("\r\n[", i + 1);
    S.push_back(Texto.substr(i, Fin == std::string::npos ? std::string::npos : Fin + 2 - i));
  }
  return S;
}

template <typename T>
T* Entidad(TArbolMecanismo& Arbol, const std::string& Nombre, int Ocurrencia = 1) {
  TNodoArbol* N = nullptr;
  // Ocurrencia picks the nth node of that name. The result is null when no node is found or when
  // its data is not a T.
  return BuscarNodoPorNombre(Arbol, Nombre, N, Ocurrencia) ? dynamic_cast<T*>(N->GetDatos())
                                                          : nullptr;
}

// Replaces only the first occurrence and leaves T unchanged when De is absent.
std::string Reemplazar(std::string T, const std::string& De, const std::string& A) {
  const std::size_t i = T.find(De);
  if (i != std::string::npos) T.replace(i, De.size(), A);
  return T;
}

}  // namespace

// Builds a four-bar with a loaded dyad, solves position 0, then adds one dyad of each spring and
// damper kind, each with one setting off its default, so every key is checked against a value that
// was set.
TEST_F(FicheroMuelles, EveryKindSavesItsKeysAndReadsBackByteForByte) {
  TCarpetaTemporal Carpeta{"kinetra-muelles"};
  const std::string Primero = Carpeta.Ruta("primero.Mec");
  const std::string Segundo = Carpeta.Ruta("segundo.Mec");
  {
    TMontaje M;
    TCuatroBarrasMontado F;
    TDiadaMontada D;
    M.CrearCuatroBarrasDiadaCargada(F, D);
    M.SetNumeroPosiciones(1);
    TMontaje::Motor(0, Rad(60), 10, 0);
    M.ResolverPosicion(0);
    TDiadaElementoMontada K1 = M.CrearDiadaElemento(codigoDiadaMuelleFija, *D.C);
    TDiadaElementoMontada K2 = M.CrearDiadaElemento(codigoDiadaMuelleMovil, *F.A, D.C);
    TDiadaElementoMontada C1 = M.CrearDiadaElemento(codigoDiadaAmortiguadorFija, *F.B);
    TDiadaElementoMontada C2 = M.CrearDiadaElemento(codigoDiadaAmortiguadorMovil, *D.C, F.B);
    // LongitudReposo belongs only to TMuelle, hence the cast; it is saved as "Longitud=4" under
    // "Muelle 1".
    static_cast<TMuelle*>(K1.Elemento)->LongitudReposo = 4;
    K2.Elemento->Constante = 2.5;
    C1.Elemento->Constante = 0.125;
    C2.Elemento->Dibujable = false;
    // Moves C1's fixed point off its default, so "Punto Fijo F4" must save "Posición=-3 7.5".
    C1.Fijo->SetPosicion(0, Vector(-3, 7.5));
    ASSERT_TRUE(GuardarMecanismo(M.Arbol, Primero).Correcto);
  }
  const std::string Bytes = LeerBytes(Primero);
  // Each section must appear once and hold its keys as one unbroken run. "Muelle 2" stops at
  // "Longitud=", leaving that value unchecked. The damper runs end in a blank line, so no further
  // key may follow.
  const struct {
    const char* Seccion;
    const char* Claves;
  } Esperadas[] = {
      {"Muelle Fijo 2", "Tipo Entidad=Diada Muelle Fija\r\nMecanismo Cruzado=No\r\n"
                        "Enlace(A)=Punto C\r\n"},
      {"Muelle 1", "Tipo Entidad=Muelle\r\nDibujable=Si\r\nConstante=1\r\nLongitud=4\r\n"},
      {"Punto Fijo F2", "Tipo Entidad=Punto Fijo\r\nDibujable=Si\r\n"},
      {"Muelle M\xF3vil 3",
       "Tipo Entidad=Diada Muelle Movil\r\nMecanismo Cruzado=No\r\nEnlace(A)=Punto A\r\n"
       "Enlace(B)=Punto C\r\n"},
      {"Muelle 2", "Tipo Entidad=Muelle\r\nDibujable=Si\r\nConstante=2.5\r\nLongitud="},
      {"Amortiguador Fijo 4", "Tipo Entidad=Diada Amortiguador Fija\r\n"},
      {"Amortiguador 1", "Tipo Entidad=Amortiguador\r\nDibujable=Si\r\nConstante=0.125\r\n\r\n"},
      {"Punto Fijo F4", "Tipo Entidad=Punto Fijo\r\nDibujable=Si\r\nPosici\xF3n=-3 7.5\r\n"},
      {"Amortiguador M\xF3vil 5", "Enlace(A)=Punto C\r\nEnlace(B)=Punto B\r\n"},
      {"Amortiguador 2", "Tipo Entidad=Amortiguador\r\nDibujable=No\r\nConstante=1\r\n\r\n"},
  };
  for (const auto& E : Esperadas) {
    SCOPED_TRACE(E.Seccion);
    const std::vector<std::string> S = SeccionesLlamadas(Bytes, E.Seccion);
    ASSERT_EQ(S.size(), 1u);
    EXPECT_NE(S[0].find(E.Claves), std::string::npos) << S[0];
  }
  {
    TMontaje M;
    ASSERT_TRUE(CargarMecanismo(M.Arbol, Primero));
    // The driving link's stored angle is that of the solved position 0.
    M.SetNumeroPosiciones(1);
    EntidadMotora().InicializarPosicion();
    M.ResolverPosicion(0);
    // The four-bar and its loaded dyad are two roots, and each of the four element dyads adds one
    // more.
    EXPECT_EQ(M.Arbol.GetNumeroRaices(), 6);
    auto* K1 = Entidad<TMuelle>(M.Arbol, "Muelle 1");
    auto* K2 = Entidad<TMuelle>(M.Arbol, "Muelle 2");
    auto* C1 = Entidad<TAmortiguador>(M.Arbol, "Amortiguador 1");
    auto* C2 = Entidad<TAmortiguador>(M.Arbol, "Amortiguador 2");
    ASSERT_TRUE(K1 && K2 && C1 && C2);
    EXPECT_EQ(K1->LongitudReposo, 4);
    EXPECT_EQ(K2->Constante, 2.5);
    EXPECT_EQ(C1->Constante, 0.125);
    EXPECT_FALSE(C2->Dibujable);
    // The damper's second point is its moved fixed point, read back at X = -3.
    EXPECT_EQ(C1->GetPunto2()->GetPosicion(0).X, -3);
    EXPECT_EQ(C2->GetPunto1()->GetNombreCompleto(), "Punto C");
    EXPECT_EQ(C2->GetPunto2()->GetNombreCompleto(), "Punto B");
    EXPECT_EQ(ListaEntidades().Muelles().size(), 2u);
    EXPECT_EQ(ListaEntidades().Amortiguadores().size(), 2u);
    ASSERT_TRUE(GuardarMecanismo(M.Arbol, Segundo).Correcto);
  }
  // Saving the loaded mechanism must reproduce the first file byte for byte, so nothing read is
  // lost or reordered.
  EXPECT_EQ(LeerBytes(Segundo), Bytes);
  Mensajes().VerificarAgotado();
}

// Two different fixed points share the name "Punto Fijo F1". The file must keep both, and the load
// must attach each to its own owner.
TEST_F(FicheroMuelles, SliderCrankAndFixedSpringDyadBothNameTheirPointF1) {
  // The slider-crank's line is Rectas' first, the spring dyad Grupos' first.
  // A at 60 degrees is 3 (cos 60, sin 60) = (1.5, 2.598...), so the dyad's
  // point is at (9.5, 2.598...); the line's stays at its default (1.5, 0).
  const Real YA = 3 * std::sqrt(3.0L) / 2;
  TCarpetaTemporal Carpeta{"kinetra-muelles-f1"};
  const std::string Primero = Carpeta.Ruta("primero.Mec");
  const std::string Segundo = Carpeta.Ruta("segundo.Mec");
  {
    TMontaje M;
    TBielaManivelaMontado B = M.CrearBielaManivela();
    M.SetNumeroPosiciones(1);
    TMontaje::Motor(0, Rad(60), 10, 0);
    M.ResolverPosicion(0);
    const TDiadaElementoMontada K = M.CrearDiadaElemento(codigoDiadaMuelleFija, *B.A);
    EXPECT_EQ(B.P->GetNombreCompleto(), "Punto Fijo F1");
    EXPECT_EQ(K.Fijo->GetNombreCompleto(), "Punto Fijo F1");
    EsperarVector(K.Fijo->GetPosicion(0), Vector(9.5, YA), 1e-12L);
    ASSERT_TRUE(GuardarMecanismo(M.Arbol, Primero).Correcto);
  }
  const std::string Bytes = LeerBytes(Primero);
  const std::vector<std::string> F1 = SeccionesLlamadas(Bytes, "Punto Fijo F1");
  // Sections come in file order: the slider-crank's line first, then the dyad's point. The "2.598"
  // match checks only the leading digits of the saved y.
  ASSERT_EQ(F1.size(), 2u);
  EXPECT_NE(F1[0].find("Posici\xF3n=1.5 0\r\n"), std::string::npos) << F1[0];
  EXPECT_NE(F1[1].find("Posici\xF3n=9.5 2.598"), std::string::npos) << F1[1];
  {
    TMontaje M;
    ASSERT_TRUE(CargarMecanismo(M.Arbol, Primero));
    M.SetNumeroPosiciones(1);
    EntidadMotora().InicializarPosicion();
    M.ResolverPosicion(0);
    // Occurrences 1 and 2 follow the order of the tree. The codes of their root nodes then confirm
    // which owner each belongs to.
    auto* Linea = Entidad<TPuntoFijo>(M.Arbol, "Punto Fijo F1", 1);
    auto* Diada = Entidad<TPuntoFijo>(M.Arbol, "Punto Fijo F1", 2);
    ASSERT_TRUE(Linea && Diada);
    EXPECT_EQ(NodoRaiz(Linea->GetNodo())->GetCodigo(), codigoMecBielaManivela);
    EXPECT_EQ(NodoRaiz(Diada->GetNodo())->GetCodigo(), codigoDiadaMuelleFija);
    EsperarVector(Linea->GetPosicion(0), Vector(1.5, 0), 1e-12L);
    EsperarVector(Diada->GetPosicion(0), Vector(9.5, YA), 1e-12L);
    ASSERT_TRUE(GuardarMecanismo(M.Arbol, Segundo).Correcto);
  }
  EXPECT_EQ(LeerBytes(Segundo), Bytes);
  Mensajes().VerificarAgotado();
}

// Changes one attachment key of a saved moving spring dyad; any target that is not a moving point
// must drop the dyad and its spring and leave the four-bar.
TEST_F(FicheroMuelles, AnAttachmentThatIsNoMovingPointSkipsTheDyad) {
  // The four-bar and a moving spring dyad from A to B; the attachment key
  // changed to a support or a link skips the dyad and its spring.
  TCarpetaTemporal Carpeta{"kinetra-muelles-enlaces"};
  const std::string Original = Carpeta.Ruta("original.Mec");
  {
    TMontaje M;
    const TCuatroBarrasMontado F = M.CrearCuatroBarras();
    M.CrearDiadaElemento(codigoDiadaMuelleMovil, *F.A, F.B);
    ASSERT_TRUE(GuardarMecanismo(M.Arbol, Original).Correcto);
  }
  const std::string Bytes = LeerBytes(Original);
  const struct {
    const char* Caso;
    const char* De;
    const char* A;
    bool Leida;
  } Casos[] = {
      {"unchanged", "", "", true},
      {"A on a support", "Enlace(A)=Punto A", "Enlace(A)=Apoyo O2", false},
      {"B on a support", "Enlace(B)=Punto B", "Enlace(B)=Apoyo O4", false},
      {"B on a link", "Enlace(B)=Punto B", "Enlace(B)=Barra 3", false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // Every case writes the same path, overwriting the previous variant.
    const std::string Ruta = Carpeta.Ruta("variante.Mec");
    // An empty De marks the unchanged case, which writes the saved bytes as they are.
    EscribirBytes(Ruta, *C.De ? Reemplazar(Bytes, C.De, C.A) : Bytes);
    // The expected warning is scripted before the load, so the load must raise exactly that
    // message.
    if (!C.Leida)
      Mensajes().EsperarMensaje(TTipoMensaje::tmAdvertencia, TextoProblema);
    TMontaje M;
    EXPECT_EQ(CargarMecanismo(M.Arbol, Ruta).Limpia, C.Leida);
    // One root when rejected (the four-bar alone), two when the dyad is read.
    EXPECT_EQ(M.Arbol.GetNumeroRaices(), C.Leida ? 2 : 1);
    EXPECT_EQ(ListaEntidades().Muelles().size(), C.Leida ? 1u : 0u);
    Mensajes().VerificarAgotado();
    // The fixture clears the motor only per test, so each case clears it for the next load.
    EntidadMotora() = TEntidadMotora{};
  }
}

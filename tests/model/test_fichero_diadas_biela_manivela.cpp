// The slider-family dyads in the mechanism file: a four-bar carrying one of
// each kind built is saved, read back and saved again byte for byte, with the
// fixed points' names kept; a dyad whose guide link is no bar or
// eccentricity is skipped with a warning per section.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarpetaTemporal.h"
#include "DiadasDeslizaderaPrueba.h"
#include "MensajesGuionizados.h"
#include "PruebaMecanismosGuia.h"
#include "UnFicheroMecanismo.h"
#include "UnParametrosPizarra.h"
#include "UnTDiadaDeslizaderaFija.h"
#include "UnTDiadaDeslizaderaInversion3Movil.h"
#include "UnTDiadaInversion4Movil.h"
#include "UnTFicheroDatos.h"

namespace {

// Tests that each slider-family dyad survives the mechanism file, and that a dyad with the wrong
// guide link is dropped. The fixture clears the file hooks and the carried sections around every
// test, so no test sees another's state. The first test builds a four-bar carrying nine dyads and
// saves it. It then resets the motor, loads the file into a fresh assembly and compares the entity
// names and the root count. It saves again and requires identical bytes. The second test edits one
// attachment key in the saved bytes and reloads, expecting the dyad to be skipped with one
// warning.
const std::string TextoProblema =
    "Se ha detectado un problema en el fichero.\n\rCompruebe que ha sido leido sin problemas y "
    "actualícelo a la última versión guardándolo.";

class FicheroDiadasBielaManivela : public PruebaMecanismosGuia {
 protected:
  // Clearing runs after the base SetUp, so hooks or sections left by an earlier test cannot change
  // what the writer or reader does here.
  void SetUp() override {
    PruebaMecanismosGuia::SetUp();
    EnganchesFicheroMecanismo() = {};
    VaciarSeccionesTransportadas();
  }
  // Cleared before the base TearDown, the reverse of SetUp's order.
  void TearDown() override {
    EnganchesFicheroMecanismo() = {};
    VaciarSeccionesTransportadas();
    PruebaMecanismosGuia::TearDown();
  }
};

// Starts at index 1, so component 0 is never listed; a container with one component or none gives
// an empty vector.
std::vector<std::string> Entidades(const TContenedorEntidades& C) {
  std::vector<std::string> N;
  for (int i = 1; i < C.GetNumeroComponentes(); ++i)
    N.push_back(C.GetComponente(i)->GetNombreCompleto());
  return N;
}

// rfind replaces only the last occurrence, which is in the section of the dyad built last. If De
// is absent the text comes back unchanged.
std::string Reemplazar(std::string T, const std::string& De, const std::string& A) {
  const std::size_t i = T.rfind(De);
  if (i != std::string::npos) T.replace(i, De.size(), A);
  return T;
}

}  // namespace

TEST_F(FicheroDiadasBielaManivela, SaveReadSaveKeepsEveryByteAndTheFixedPointNames) {
  TCarpetaTemporal Carpeta{"kinetra-diadas-bm"};
  const std::string Primero = Carpeta.Ruta("primero.Mec");
  const std::string Segundo = Carpeta.Ruta("segundo.Mec");
  std::vector<std::string> Nombres;
  {
    TMontaje M;
    TCuatroBarrasMontado F = M.CrearCuatroBarras();
    TDiadaBielaManivelaMontada C1 = CrearDiadaBielaManivela(M, codigoDiadaBielaManivelaFija, *F.B);
    TDiadaBielaManivelaMontada C2 = CrearDiadaBielaManivela(M, codigoDiadaBielaManivelaFija, *F.A);
    TDiadaBielaManivelaMontada R =
        CrearDiadaBielaManivela(M, codigoDiadaBielaDeslizanteFija, *F.Acoplador);
    TDiadaBielaManivelaMontada Mv =
        CrearDiadaBielaManivela(M, codigoDiadaBielaManivelaMovil, *F.Balancin, F.A);
    // These five dyads are built through the tree with default geometry, then one value each is
    // changed so that a non-default value must travel through the file.
    TNodoArbol* S = CrearDiadaArbol(codigoDiadaDeslizaderaFija, M.Arbol, F.B->GetNodo(), nullptr);
    static_cast<TMecanismo*>(S->GetDatos())->AsignarGeometriaPorDefecto();
    TMontaje::De<TBarra>(S->GetHijo(3)->GetPrimerHijo())->SetLongitud(11);
    TNodoArbol* I3 = CrearDiadaArbol(codigoDiadaInversion3Fija, M.Arbol, F.A->GetNodo(), nullptr);
    static_cast<TMecanismo*>(I3->GetDatos())->AsignarGeometriaPorDefecto();
    TNodoArbol* I3m = CrearDiadaArbol(codigoDiadaDeslizaderaInversion3Movil, M.Arbol,
                                      F.A->GetNodo(), C1.B->GetNodo());
    static_cast<TMecanismo*>(I3m->GetDatos())->AsignarGeometriaPorDefecto();
    TMontaje::De<TBarra>(I3m->GetHijo(1)->GetPrimerHijo())->SetLongitud(12);
    TNodoArbol* I4 = CrearDiadaArbol(codigoDiadaInversion4Fija, M.Arbol, F.B->GetNodo(), nullptr);
    static_cast<TMecanismo*>(I4->GetDatos())->AsignarGeometriaPorDefecto();
    TMontaje::De<TEslabon>(I4->GetHijo(4)->GetPrimerHijo())->SetAngulo(0, Pi / 4);
    TNodoArbol* I4m =
        CrearDiadaArbol(codigoDiadaInversion4Movil, M.Arbol, F.A->GetNodo(), F.B->GetNodo());
    static_cast<TMecanismo*>(I4m->GetDatos())->AsignarGeometriaPorDefecto();
    TMontaje::De<TEslabon>(I4m->GetHijo(1)->GetPrimerHijo())->SetLongitud(0.5);
    C2.Recta->SetAngulo(0, Pi / 6);
    C2.Recta->LimitarCarrera = true;
    Mv.Barra->SetLongitud(6.8);
    Mv.Excentricidad->Nula = false;
    R.Corredera->Masa = 0.75;
    // The two fixed points must keep distinct names F1 and F2 across the round trip.
    EXPECT_EQ(C1.P->GetNombreCompleto(), "Punto Fijo F1");
    EXPECT_EQ(C2.P->GetNombreCompleto(), "Punto Fijo F2");
    Nombres = Entidades(M.Contenedor);
    ASSERT_TRUE(GuardarMecanismo(M.Arbol, Primero).Correcto);
  }
  // Resetting the global motor keeps the reload from inheriting the motor of the assembly just
  // destroyed.
  EntidadMotora() = TEntidadMotora{};
  {
    TMontaje M;
    ASSERT_TRUE(CargarMecanismo(M.Arbol, Primero));
    EXPECT_EQ(Entidades(M.Contenedor), Nombres);
    // Ten roots: the four-bar plus nine dyads (four crank-slider kinds and five built by tree).
    EXPECT_EQ(M.Arbol.GetNumeroRaices(), 10);
    ASSERT_TRUE(GuardarMecanismo(M.Arbol, Segundo).Correcto);
  }
  const std::string Bytes = LeerBytes(Primero);
  for (const char* Texto :
       {"[Dda. Biela Manivela Fija 1]\r\nTipo Entidad=Diada Biela Manivela Fija\r\n",
        "Enlace(A)=Punto B", "Tipo Entidad=Diada Biela Manivela Fija 2",
        "Tipo Entidad=Diada Biela Manivela Movil", "Tipo Entidad=Diada Deslizadera Fija",
        "Tipo Entidad=Diada Inversion 3 Fija", "Tipo Entidad=Diada Deslizadera-Inversion 3 Movil",
        "Tipo Entidad=Diada Inversion 4 Fija",
        "Tipo Entidad=Diada Inversion 4 Movil", "Enlace(B)=Punto B\r\n",
        "[Punto Fijo F2]"})
    EXPECT_NE(Bytes.find(Texto), std::string::npos) << Texto;
  // Byte equality of the second save with the first shows that reading loses nothing the writer
  // emits.
  EXPECT_EQ(LeerBytes(Segundo), Bytes);
  Mensajes().VerificarAgotado();
}

// A four-bar with a fixed crank-slider dyad on B (its slider "Deslizadera 6")
// and, last, the dyad under test, whose attachment key is changed.
TEST_F(FicheroDiadasBielaManivela, AGuideLinkOfAnotherKindSkipsTheDyad) {
  struct TCaso {
    const char* Nombre;
    int Codigo;
    const char* De;
    const char* A;
  };
  // The last case replaces the key with itself, so the file is unchanged and serves as the control
  // that must load clean.
  const TCaso Casos[] = {
      {"sliding rod on a point", codigoDiadaBielaDeslizanteFija, "Enlace(A)=Barra 3",
       "Enlace(A)=Punto A"},
      {"sliding rod on a slider", codigoDiadaBielaDeslizanteFija, "Enlace(A)=Barra 3",
       "Enlace(A)=Deslizadera 6"},
      {"moving dyad on two points", codigoDiadaBielaManivelaMovil, "Enlace(B)=Barra 4",
       "Enlace(B)=Punto B"},
      {"moving dyad on a slider", codigoDiadaBielaManivelaMovil, "Enlace(B)=Barra 4",
       "Enlace(B)=Deslizadera 6"},
      {"moving dyad as saved", codigoDiadaBielaManivelaMovil, "Enlace(B)=Barra 4",
       "Enlace(B)=Barra 4"},
  };
  TCarpetaTemporal Carpeta{"kinetra-diadas-bm-enlaces"};
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nombre);
    const std::string Ruta = Carpeta.Ruta("diada.Mec");
    std::vector<std::string> Nombres;
    {
      TMontaje M;
      TCuatroBarrasMontado F = M.CrearCuatroBarras();
      CrearDiadaBielaManivela(M, codigoDiadaBielaManivelaFija, *F.B);
      // Names are taken before the dyad under test exists; a skipped dyad must leave exactly these
      // entities.
      Nombres = Entidades(M.Contenedor);
      if (C.Codigo == codigoDiadaBielaDeslizanteFija)
        CrearDiadaBielaManivela(M, C.Codigo, *F.Acoplador);
      else
        CrearDiadaBielaManivela(M, C.Codigo, *F.A, F.Balancin);
      ASSERT_TRUE(GuardarMecanismo(M.Arbol, Ruta).Correcto);
    }
    const std::string Original = LeerBytes(Ruta);
    const std::string Texto = Reemplazar(Original, C.De, C.A);
    // A changed text means a bad guide link. Only the unchanged control counts as admitted.
    const bool Admitido = Texto == Original;
    EscribirBytes(Ruta, Texto);
    EntidadMotora() = TEntidadMotora{};
    // One warning per entity of the dyad, the same text: shown once.
    if (!Admitido) Mensajes().EsperarMensaje(TTipoMensaje::tmAdvertencia, TextoProblema);
    TMontaje M;
    EXPECT_EQ(CargarMecanismo(M.Arbol, Ruta).Limpia, Admitido);
    // Three roots are the four-bar, the fixed dyad on B and the tested dyad. When the tested dyad
    // is skipped, two remain.
    EXPECT_EQ(M.Arbol.GetNumeroRaices(), Admitido ? 3 : 2);
    if (!Admitido) {
      EXPECT_EQ(Entidades(M.Contenedor), Nombres);
    }
    Mensajes().VerificarAgotado();
  }
}

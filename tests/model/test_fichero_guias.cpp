// The slider-guide mechanisms and the double slider in the mechanism file:
// saved, read back and saved again, the second file equals the first byte
// for byte with the same entities, names and keys; and the reader's motor
// test accepts only the links these kinds may be driven from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarpetaTemporal.h"
#include "DiadasDeslizaderaPrueba.h"
#include "MensajesGuionizados.h"
#include "PruebaMecanismosGuia.h"
#include "UnFicheroMecanismo.h"
#include "UnParametrosPizarra.h"
#include "UnTFicheroDatos.h"

namespace {

class FicheroGuias : public PruebaMecanismosGuia {
 protected:
  void SetUp() override {
    PruebaMecanismosGuia::SetUp();
    EnganchesFicheroMecanismo() = {};
    VaciarSeccionesTransportadas();
  }
  void TearDown() override {
    EnganchesFicheroMecanismo() = {};
    VaciarSeccionesTransportadas();
    PruebaMecanismosGuia::TearDown();
  }
};

// The full names of the container's entities after the frame link, in section order.
std::vector<std::string> Entidades(const TContenedorEntidades& C) {
  std::vector<std::string> N;
  for (int i = 1; i < C.GetNumeroComponentes(); ++i)
    N.push_back(C.GetComponente(i)->GetNombreCompleto());
  return N;
}

// Non-default values that the file must carry.
void Retocar(int Codigo, TMontaje& M) {
  if (Codigo == codigoMecDobleDeslizadera) {
    const TDobleDeslizaderaMontado F = CrearDobleDeslizaderaCargada(M, true);
    F.Recta2->SetAngulo(0, Pi / 3);
    F.Barra->SetLongitud(7.5);
    EntidadMotora().SetNodo(F.Corredera2->GetNodo());
    return;
  }
  const TGuiaMontado F = CrearMecanismoGuiaCargado(M, Codigo, true);
  F.Guia->SetLongitud(12.5);
  F.ExcentricidadA->Desfase = 1.25L;
  if (Codigo == codigoMecInversion4) F.Corredera->SetAngulo(0, Pi / 6);
  if (Codigo == codigoMecDeslizadera) EntidadMotora().SetNodo(F.Guia->GetNodo());
}

}  // namespace

TEST_F(FicheroGuias, SaveReadSaveKeepsEveryByte) {
  TCarpetaTemporal Carpeta{"kinetra-guias"};
  for (int Codigo : {codigoMecDeslizadera, codigoMecInversion3, codigoMecInversion4,
                     codigoMecDobleDeslizadera}) {
    SCOPED_TRACE(Codigo);
    const std::string Primero = Carpeta.Ruta("primero.Mec");
    const std::string Segundo = Carpeta.Ruta("segundo.Mec");
    std::vector<std::string> Nombres;
    std::string Motor;
    {
      TMontaje M;
      Retocar(Codigo, M);
      Nombres = Entidades(M.Contenedor);
      Motor = EntidadMotora().GetNodo()->GetDatos()->GetNombreCompleto();
      ASSERT_TRUE(GuardarMecanismo(M.Arbol, Primero).Correcto);
    }
    EntidadMotora() = TEntidadMotora{};
    {
      TMontaje M;
      ASSERT_TRUE(CargarMecanismo(M.Arbol, Primero));
      EXPECT_EQ(Entidades(M.Contenedor), Nombres);
      ASSERT_TRUE(EntidadMotora().TieneMotor());
      EXPECT_EQ(EntidadMotora().GetNodo()->GetDatos()->GetNombreCompleto(), Motor);
      ASSERT_TRUE(GuardarMecanismo(M.Arbol, Segundo).Correcto);
    }
    const std::string Bytes = LeerBytes(Primero);
    EXPECT_NE(Bytes.find("Tipo Entidad=" + NombreTipoEntidad(TipoEntidadDeCodigo(Codigo))),
              std::string::npos);
    EXPECT_EQ(LeerBytes(Segundo), Bytes);
    Mensajes().VerificarAgotado();
  }
}

TEST_F(FicheroGuias, OnlyTheLinksTheseKindsAllowAreReadAsTheMotor) {
  struct TCaso {
    int Codigo;
    const char* Nombre;
    bool Aceptado;
  };
  const TCaso Casos[] = {
      {codigoMecDeslizadera, "Barra 2", true},         // crank
      {codigoMecDeslizadera, "Barra 4", true},         // guide bar
      {codigoMecDeslizadera, "Deslizadera 3", false},  // angular slider
      {codigoMecInversion3, "Barra 2", true},
      {codigoMecInversion3, "Barra 3", false},  // guide bar
      {codigoMecInversion4, "Barra 3", false},  // coupler
      {codigoMecInversion4, "Barra 4", false},  // guide bar
      {codigoMecInversion4, "Deslizadera DF5", false},
      {codigoMecDobleDeslizadera, "Deslizadera 2", true},
      {codigoMecDobleDeslizadera, "Deslizadera 4", true},
      // A four-bar with a fixed crank-slider dyad on B: the dyad's slider.
      {codigoDiadaBielaManivelaFija, "Deslizadera 6", false},
  };
  TCarpetaTemporal Carpeta{"kinetra-motor"};
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Codigo) + " " + C.Nombre);
    TMontaje M;
    if (C.Codigo == codigoMecDobleDeslizadera)
      CrearDobleDeslizadera(M);
    else if (C.Codigo == codigoDiadaBielaManivelaFija)
      CrearDiadaBielaManivela(M, C.Codigo, *M.CrearCuatroBarras().B);
    else
      CrearMecanismoGuia(M, C.Codigo);
    TNodoArbol* Nodo = nullptr;
    ASSERT_TRUE(BuscarNodoPorNombre(M.Arbol, C.Nombre, Nodo));
    TFicheroDatos Fichero(Carpeta.Ruta("motor.Mec"));
    Fichero.SeleccionarSeccion("Eslabón Motor");
    Fichero.EscribirTexto("Tipo Entidad", C.Nombre);
    Fichero.EscribirReal("Posición", 3);
    Fichero.EscribirReal("Velocidad", 1);
    Fichero.EscribirReal("Aceleración", 0);
    Fichero.EscribirReal("Incremento", 0.5);
    TEntidadMotora& Motor = EntidadMotora();
    Motor.Leer(Fichero, M.Arbol);
    EXPECT_EQ(Fichero.LecturaCorrecta(), C.Aceptado);
    EXPECT_EQ(Motor.TieneMotor(), C.Aceptado);
    if (!C.Aceptado) continue;
    EXPECT_EQ(Motor.GetNodo(), Nodo);
    // Bars turn; the double slider's sliders drive along their guides.
    EXPECT_EQ(Motor.EsRotativo(), C.Codigo != codigoMecDobleDeslizadera);
  }
}

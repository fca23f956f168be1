// The driving link: its per-position states, defaults, motorisable list,
// the position from a board point and its section of the mechanism file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CarpetaTemporal.h"
#include "EntidadesPrueba.h"
#include "MecanismosPrueba.h"
#include "UnArbol.h"
#include "UnTFicheroDatos.h"

namespace {

class Motor : public PruebaModelo {};

// Compares all four fields with exact equality, so the expected numbers must be exactly
// representable. A mismatch is reported but the calling test keeps running.
void EsperarDefectos(const TValoresMotor& V, Real P, Real W, Real A, Real Paso) {
  EXPECT_EQ(V.Posicion, P);
  EXPECT_EQ(V.Velocidad, W);
  EXPECT_EQ(V.Aceleracion, A);
  EXPECT_EQ(V.Incremento, Paso);
}

}  // namespace

// Whatever defaults were set before, ReiniciarValoresDefecto replaces them with fixed pairs:
// rotary position 0, speed 10, acceleration 0 and step 5; linear 0, 1, 0 and 0.5.
TEST_F(Motor, DefaultsAndStates) {
  TEntidadMotora& M = EntidadMotora();
  // EntidadMotora() hands back one entity that the tests reuse. It is cleared here and again at
  // the end so no earlier state leaks in or out.
  M = TEntidadMotora{};
  M.DefectoRotativo = TValoresMotor{1, 2, 3, 4};
  M.DefectoLineal = TValoresMotor{1, 2, 3, 4};
  M.ReiniciarValoresDefecto();
  EsperarDefectos(M.DefectoRotativo, 0, 10, 0, 5);
  EsperarDefectos(M.DefectoLineal, 0, 1, 0, 0.5L);

  EXPECT_EQ(M.GetNumeroPosiciones(), 1);
  M.SetNumeroPosiciones(3);
  M.SetPosicion(2, 7);
  M.SetParEquilibrante(1, -4);
  // Growing from 3 to 5 positions keeps the stored values (position 2 stays 7), and the new slot
  // at index 4 reads 0.
  M.SetNumeroPosiciones(5);
  EXPECT_EQ(M.GetPosicion(2), 7);
  EXPECT_EQ(M.GetParEquilibrante(1), -4);
  EXPECT_EQ(M.GetPosicion(4), 0);
  // Shrinking to 2 still keeps index 1, so its balancing torque of -4 survives.
  M.SetNumeroPosiciones(2);
  EXPECT_EQ(M.GetParEquilibrante(1), -4);
  M = TEntidadMotora{};
}

// The coupler's node is not in the motorisable list, so selecting it sets the selection to -1. It
// fires AlCambiar once. The rocker sits at index 1 of that list.
TEST_F(Motor, SelectionFollowsTheNode) {
  TMontaje Mt;
  const TCuatroBarrasMontado F = Mt.CrearCuatroBarras();
  TEntidadMotora& M = EntidadMotora();
  int Avisos = 0;
  // The counter shows how many times the list reported a change.
  M.GetMotorizables().AlCambiar = [&] { ++Avisos; };
  M.SetNodo(F.Acoplador->GetNodo());  // not motorisable: listed nowhere
  EXPECT_EQ(M.GetMotorizables().GetSeleccion(), -1);
  EXPECT_EQ(Avisos, 1);
  M.SetNodo(F.Balancin->GetNodo());
  EXPECT_EQ(M.GetMotorizables().GetSeleccion(), 1);
  EXPECT_TRUE(M.EsRotativo());
  M.SetNodo(nullptr);
  EXPECT_EQ(M.GetMotorizables().GetSeleccion(), -1);
  EXPECT_FALSE(M.TieneMotor());
  EXPECT_FALSE(M.EsRotativo());
  // The callback captures the local counter by reference, so it is dropped before that counter
  // leaves scope.
  M.GetMotorizables().AlCambiar = nullptr;
}

// With O2 at (1, 1), the angle is taken from O2 to the point. (1, 3) lies straight above, giving
// pi/2. (0, 0) lies at (-1, -1) from O2, giving 5 pi/4.
TEST_F(Motor, PositionFromABoardPoint) {
  TMontaje Mt;
  const TCuatroBarrasMontado F = Mt.CrearCuatroBarras();
  F.O2->SetPosicion(0, Vector(1, 1));
  EntidadMotora().SetPosicionDesdePunto(Vector(1, 3));
  EXPECT_NEAR(static_cast<double>(EntidadMotora().GetPosicion(0)), static_cast<double>(Pi / 2),
              1e-15);
  EntidadMotora().SetPosicionDesdePunto(Vector(0, 0));
  EXPECT_NEAR(static_cast<double>(EntidadMotora().GetPosicion(0)),
              static_cast<double>(5 * Pi / 4), 1e-15);
}

// InicializarPosicion copies position, speed and acceleration from DefectoRotativo into position
// 0, overwriting the speed of 99. InicializarVelocidadAceleracion later copies only speed and
// acceleration, so the position set to 2 stays.
TEST_F(Motor, DefaultsIntoPositionZero) {
  TMontaje Mt;
  Mt.CrearCuatroBarras();
  TEntidadMotora& M = EntidadMotora();
  M.DefectoRotativo = TValoresMotor{0.5, 3, -1, 5};
  M.SetVelocidad(0, 99);
  M.InicializarPosicion();
  EXPECT_EQ(M.GetPosicion(0), 0.5);
  EXPECT_EQ(M.GetVelocidad(0), 3);
  EXPECT_EQ(M.GetAceleracion(0), -1);
  M.SetPosicion(0, 2);
  M.DefectoRotativo.Velocidad = 4;
  M.InicializarVelocidadAceleracion();
  EXPECT_EQ(M.GetPosicion(0), 2);
  EXPECT_EQ(M.GetVelocidad(0), 4);
}

TEST_F(Motor, RemovingLinks) {
  TMontaje Mt;
  const TCuatroBarrasMontado F = Mt.CrearCuatroBarras();
  TEntidadMotora& M = EntidadMotora();
  // Removing the crank clears the motor and drops the crank from the list. The rocker moves to
  // index 0 and nothing is selected.
  M.QuitarEntidad(F.Manivela);
  EXPECT_FALSE(M.TieneMotor());
  ASSERT_EQ(M.GetMotorizables().GetNumero(), 1);
  EXPECT_EQ(M.GetMotorizables().GetEslabon(0), F.Balancin);
  EXPECT_EQ(M.GetMotorizables().GetSeleccion(), -1);

  M.SetNodo(F.Balancin->GetNodo());
  EXPECT_EQ(M.GetMotorizables().GetSeleccion(), 0);
  M.QuitarEntidad(F.Acoplador);  // neither the motor nor listed
  EXPECT_TRUE(M.TieneMotor());
  // Removing the selected rocker both empties the list and clears the motor.
  M.QuitarEntidad(F.Balancin);
  EXPECT_EQ(M.GetMotorizables().GetNumero(), 0);
  EXPECT_FALSE(M.TieneMotor());

  // Deleting the driving link's node does the same through the tree.
  TMontaje Otro;
  const TCuatroBarrasMontado G = Otro.CrearCuatroBarras();
  // Deleting O2's node from a second assembly's tree removes the crank from the motor and from the
  // list. G's rocker is left as the only entry.
  Otro.Arbol.Eliminar(G.O2->GetNodo());
  EXPECT_FALSE(M.TieneMotor());
  ASSERT_EQ(M.GetMotorizables().GetNumero(), 1);
  EXPECT_EQ(M.GetMotorizables().GetEslabon(0), G.Balancin);
}

// Angles are written in degrees, so the crank's pi/2 is stored as "90". Reading converts it back
// to pi/2 in DefectoRotativo, and InicializarPosicion then carries it into position 0. The step 5
// written is the rotary default.
TEST_F(Motor, SectionOfTheMechanismFile) {
  TCarpetaTemporal Carpeta;
  const std::string Ruta = Carpeta.Ruta("motor.Mec");
  {
    TMontaje Mt;
    const TCuatroBarrasMontado F = Mt.CrearCuatroBarras();
    F.Manivela->SetAngulo(0, Pi / 2);
    F.Manivela->SetVelocidadAngular(0, 10);
    F.Manivela->SetAceleracionAngular(0, 0);
    TFicheroDatos Fichero(Ruta);
    EntidadMotora().Escribir(Fichero);
    const TFicheroIni& Ini = Fichero.FicheroIni();
    // The keys must come out in this order, starting with the entity's full name.
    EXPECT_EQ(Ini.LeerClaves("Eslabón Motor"),
              (std::vector<std::string>{"Tipo Entidad", "Posición", "Velocidad", "Aceleración",
                                        "Incremento"}));
    Fichero.SeleccionarSeccion("Eslabón Motor");
    EXPECT_EQ(Fichero.LeerValor("Tipo Entidad"), "Barra 2");
    EXPECT_EQ(Fichero.LeerValor("Posición"), "90");
    EXPECT_EQ(Fichero.LeerValor("Velocidad"), "10");
    EXPECT_EQ(Fichero.LeerValor("Aceleración"), "0");
    EXPECT_EQ(Fichero.LeerValor("Incremento"), "5");
    // Guardar must succeed before the block ends, so the second half reads the file from disk. By
    // then the first assembly has been destroyed.
    ASSERT_TRUE(Fichero.FicheroIni().Guardar().Correcto);
  }
  TMontaje Mt;
  Mt.CrearCuatroBarras();
  TEntidadMotora& M = EntidadMotora();
  // The motor is cleared first, so only the read can set it back to the crank.
  M.SetNodo(nullptr);
  TFicheroDatos Fichero(Ruta);
  M.Leer(Fichero, Mt.Arbol);
  EXPECT_TRUE(Fichero.LecturaCorrecta());
  ASSERT_TRUE(M.TieneMotor());
  EXPECT_EQ(M.GetNodo()->GetDatos()->GetNombreCompleto(), "Barra 2");
  EXPECT_NEAR(static_cast<double>(M.DefectoRotativo.Posicion), static_cast<double>(Pi / 2), 1e-15);
  EXPECT_EQ(M.DefectoRotativo.Velocidad, 10);
  EXPECT_EQ(M.DefectoRotativo.Incremento, 5);
  M.InicializarPosicion();
  EXPECT_NEAR(static_cast<double>(M.GetPosicion(0)), static_cast<double>(Pi / 2), 1e-15);
  EXPECT_EQ(M.GetVelocidad(0), 10);
}

// With no motor, Escribir adds no section at all.
TEST_F(Motor, NoMotorNoSection) {
  TCarpetaTemporal Carpeta;
  TMontaje Mt;
  Mt.CrearCuatroBarras();
  TEntidadMotora& M = EntidadMotora();
  M.SetNodo(nullptr);
  TFicheroDatos Fichero(Carpeta.Ruta("sin-motor.Mec"));
  M.Escribir(Fichero);
  EXPECT_FALSE(Fichero.FicheroIni().ExisteSeccion("Eslabón Motor"));

  // A file without the section: no motor, the defaults as they were, a good read.
  M.SetNodo(Mt.Arbol.GetPrimero()->GetPrimerHijo()->GetPrimerHijo());
  // Reading without the section leaves both default sets as they were, so these marker values must
  // survive.
  M.DefectoLineal = TValoresMotor{1, 2, 3, 4};
  M.Leer(Fichero, Mt.Arbol);
  EXPECT_FALSE(M.TieneMotor());
  EsperarDefectos(M.DefectoRotativo, 0, 10, 0, 5);
  EsperarDefectos(M.DefectoLineal, 1, 2, 3, 4);
  EXPECT_TRUE(Fichero.LecturaCorrecta());
}

// Only the rocker, "Barra 4", is taken as the motor. The coupler, a link of the added dyad, a
// point and an unknown name are all refused. On a refusal the read is flagged bad, there is no
// motor, and both default sets are back at their fixed values even though the file held others.
TEST_F(Motor, OnlyAMotorisableLinkIsReadAsTheMotor) {
  struct TCaso {
    const char* Nombre;
    bool Aceptado;
  };
  TCarpetaTemporal Carpeta;
  for (const TCaso& C : {TCaso{"Barra 4", true}, TCaso{"Barra 3", false}, TCaso{"Barra 6", false},
                         TCaso{"Punto A", false}, TCaso{"Barra 99", false}}) {
    TMontaje Mt;
    const TCuatroBarrasMontado F = Mt.CrearCuatroBarras();
    Mt.CrearDiadaFija(*F.B);
    // Checks that the dyad really hangs under B, so its links exist in the tree when names are
    // looked up.
    ASSERT_TRUE(F.B->GetNodo()->GetUltimoHijo()->GetDatos() != nullptr);
    TFicheroDatos Fichero(Carpeta.Ruta("prueba.Mec"));
    // The section is built in memory and read from the same object, without being saved.
    Fichero.SeleccionarSeccion("Eslabón Motor");
    Fichero.EscribirTexto("Tipo Entidad", C.Nombre);
    Fichero.EscribirReal("Posición", 180);
    Fichero.EscribirReal("Velocidad", -2);
    Fichero.EscribirReal("Aceleración", 1);
    Fichero.EscribirReal("Incremento", 2);
    TEntidadMotora& M = EntidadMotora();
    M.Leer(Fichero, Mt.Arbol);
    if (C.Aceptado) {
      EXPECT_TRUE(Fichero.LecturaCorrecta()) << C.Nombre;
      EXPECT_EQ(M.GetNodo(), F.Balancin->GetNodo()) << C.Nombre;
      EXPECT_EQ(M.GetMotorizables().GetSeleccion(), 1);
      // 180 degrees in the file becomes pi in radians.
      EXPECT_NEAR(static_cast<double>(M.DefectoRotativo.Posicion), static_cast<double>(Pi), 1e-15);
      EXPECT_EQ(M.DefectoRotativo.Velocidad, -2);
      EXPECT_EQ(M.DefectoRotativo.Incremento, 2);
    } else {
      EXPECT_FALSE(Fichero.LecturaCorrecta()) << C.Nombre;
      EXPECT_FALSE(M.TieneMotor()) << C.Nombre;
      EsperarDefectos(M.DefectoRotativo, 0, 10, 0, 5);
      EsperarDefectos(M.DefectoLineal, 0, 1, 0, 0.5L);
    }
  }
}

// A value of the motor's section that the motor boxes would refuse, or that
// holds no number, costs that value alone: it keeps what the motor held (the
// defaults, 0 deg, 10 rad/s, 0 rad/s^2, step 5), every other value is the
// file's, and the read is reported as not clean.
TEST_F(Motor, ABadValueOfTheSectionCostsItselfAlone) {
  struct TCaso {
    const char* Clave;
    const char* Texto;
  };
  // Each case spoils exactly one key: non-numeric text, nan, inf, empty or blank text, or an
  // out-of-range exponent.
  const TCaso Casos[] = {{"Posición", "abc"},  {"Velocidad", "abc"},   {"Velocidad", "nan"},
                         {"Velocidad", "inf"}, {"Velocidad", "x1"},    {"Velocidad", ""},
                         {"Velocidad", " "},   {"Velocidad", "1e400"}, {"Aceleración", "-1e400"},
                         {"Incremento", "abc"}};
  TCarpetaTemporal Carpeta;
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(std::string(C.Clave) + "=" + C.Texto);
    TMontaje Mt;
    Mt.CrearCuatroBarras();
    TFicheroDatos Fichero(Carpeta.Ruta("prueba.Mec"));
    Fichero.SeleccionarSeccion("Eslabón Motor");
    Fichero.EscribirTexto("Tipo Entidad", "Barra 2");
    // 180 deg, -2 rad/s, 1 rad/s^2, step 2, then the one bad value.
    const std::pair<const char*, const char*> Valores[] = {
        {"Posición", "180"}, {"Velocidad", "-2"}, {"Aceleración", "1"}, {"Incremento", "2"}};
    for (const auto& [Clave, Texto] : Valores)
      Fichero.EscribirTexto(Clave, std::string(Clave) == C.Clave ? C.Texto : Texto);
    TEntidadMotora& M = EntidadMotora();
    M.SetNodo(nullptr);
    // Resetting the defaults fixes what a refused value must fall back to: 0, 10, 0 and 5.
    M.ReiniciarValoresDefecto();
    EXPECT_NO_THROW(M.Leer(Fichero, Mt.Arbol));
    EXPECT_FALSE(Fichero.LecturaCorrecta());
    ASSERT_TRUE(M.TieneMotor());
    const TValoresMotor& V = M.DefectoRotativo;
    const std::string Mala = C.Clave;
    // A refused position keeps 0. Otherwise the file's 180 degrees reads as pi.
    if (Mala == "Posición")
      EXPECT_EQ(V.Posicion, 0);
    else
      EXPECT_NEAR(static_cast<double>(V.Posicion), static_cast<double>(Pi), 1e-15);
    EXPECT_EQ(V.Velocidad, Mala == "Velocidad" ? 10 : -2);
    EXPECT_EQ(V.Aceleracion, Mala == "Aceleración" ? 0 : 1);
    EXPECT_EQ(V.Incremento, Mala == "Incremento" ? 5 : 2);
  }
}

// EsNodoMotorizable accepts the crank and the rocker only. It refuses the coupler, a dyad link
// even with its Motorizable flag set, a point, and null.
TEST_F(Motor, MotorTest) {
  TMontaje Mt;
  const TCuatroBarrasMontado F = Mt.CrearCuatroBarras();
  const TDiadaMontada D = Mt.CrearDiadaFija(*F.B);
  EXPECT_TRUE(EsNodoMotorizable(F.Manivela->GetNodo()));
  EXPECT_TRUE(EsNodoMotorizable(F.Balancin->GetNodo()));
  EXPECT_FALSE(EsNodoMotorizable(F.Acoplador->GetNodo()));
  // Motorisable in its dyad, but a dyad is no complete mechanism.
  ASSERT_TRUE(D.Eslabon1->Motorizable);
  EXPECT_FALSE(EsNodoMotorizable(D.Eslabon1->GetNodo()));
  EXPECT_FALSE(EsNodoMotorizable(F.A->GetNodo()));
  EXPECT_FALSE(EsNodoMotorizable(nullptr));
}

// --- The linear motor on the slider-crank ------------------------------------------------

namespace {

// The default slider-crank, the slider as the motor, solved at S 6.5 (v -1.5,
// a 0.5): its stroke is then [2.5, 8.5] from P (1.5, 0) along the guide at 0.
TBielaManivelaMontado DeslizaderaMotora(TMontaje& Mt) {
  const TBielaManivelaMontado F = Mt.CrearBielaManivela();
  Mt.SetNumeroPosiciones(1);
  // The slider is made the motor first, so the values given to TMontaje::Motor are its
  // displacement, speed and acceleration at position 0. The solve then places the linkage.
  EntidadMotora().SetNodo(F.Corredera->GetNodo());
  TMontaje::Motor(0, 6.5, -1.5, 0.5);
  Mt.ResolverPosicion(0);
  return F;
}

}  // namespace

TEST_F(Motor, ALinearMotorProjectsOnItsGuideWithinTheStroke) {
  TMontaje Mt;
  const TBielaManivelaMontado F = DeslizaderaMotora(Mt);
  TEntidadMotora& M = EntidadMotora();
  ASSERT_FALSE(M.EsRotativo());
  ASSERT_TRUE(F.Recta->LimitarCarrera);
  struct TCaso {
    TVector Punto;
    Real Limitada, Libre;  // the projection from P, clamped and not
  };
  // The guide runs at 0 degrees from P (1.5, 0), so each projection is x - 1.5. For (12, 3) that
  // is 10.5, clamped to 8.5. For (-4, -1) it is -5.5, clamped to 2.5. For (5, 7) it is 3.5,
  // already inside the stroke.
  const TCaso Casos[] = {{{12, 3}, 8.5, 10.5}, {{-4, -1}, 2.5, -5.5}, {{5, 7}, 3.5, 3.5}};
  for (const TCaso& C : Casos) {
    M.SetPosicionDesdePunto(C.Punto);
    EXPECT_NEAR(static_cast<double>(M.GetPosicion(0)), static_cast<double>(C.Limitada), 1e-12);
  }
  // With the limit off, the raw projection is returned.
  F.Recta->LimitarCarrera = false;
  for (const TCaso& C : Casos) {
    M.SetPosicionDesdePunto(C.Punto);
    EXPECT_NEAR(static_cast<double>(M.GetPosicion(0)), static_cast<double>(C.Libre), 1e-12);
  }
  // A turned guide: along 90 degrees, (12, 3) lies 3 from P.
  F.Recta->SetAngulo(0, Pi / 2);
  M.SetPosicionDesdePunto(Vector(12, 3));
  EXPECT_NEAR(static_cast<double>(M.GetPosicion(0)), 3, 1e-12);
}

TEST_F(Motor, ALinearMotorReportsItsStrokeToTheCycle) {
  TMontaje Mt;
  const TBielaManivelaMontado F = DeslizaderaMotora(Mt);
  // The cycle query reports the slider's code and its stroke bounds.
  TConsultaMotorCiclo C = EntidadMotora().ConsultarCiclo();
  EXPECT_TRUE(C.TieneMotor);
  EXPECT_EQ(C.Codigo, codigoDeslizaderaMovil);
  EXPECT_FALSE(C.EsRotativo());
  EXPECT_TRUE(C.CarreraLimitada);
  EXPECT_NEAR(static_cast<double>(C.CarreraInferior), 2.5, 1e-12);
  EXPECT_NEAR(static_cast<double>(C.CarreraSuperior), 8.5, 1e-12);
  // Back on the crank, the solve lifts the limit.
  EntidadMotora().SetNodo(F.Manivela->GetNodo());
  // Crank at pi/3 and 10 rad/s, with no acceleration.
  TMontaje::Motor(0, Pi / 3, 10, 0);
  Mt.ResolverPosicion(0);
  C = EntidadMotora().ConsultarCiclo();
  EXPECT_TRUE(C.EsRotativo());
  EXPECT_FALSE(C.CarreraLimitada);
}

// Linear values are written as they are, without degree conversion. The step 0.5 is the linear
// default.
TEST_F(Motor, ALinearMotorsSectionOfTheMechanismFile) {
  TCarpetaTemporal Carpeta;
  const std::string Ruta = Carpeta.Ruta("lineal.Mec");
  {
    TMontaje Mt;
    DeslizaderaMotora(Mt);
    TFicheroDatos Fichero(Ruta);
    EntidadMotora().Escribir(Fichero);
    Fichero.SeleccionarSeccion("Eslabón Motor");
    // Read from the slider: its displacement, rate and acceleration at position 0.
    EXPECT_EQ(Fichero.LeerValor("Tipo Entidad"), "Deslizadera 4");
    EXPECT_EQ(Fichero.LeerValor("Posición"), "6.5");
    EXPECT_EQ(Fichero.LeerValor("Velocidad"), "-1.5");
    EXPECT_EQ(Fichero.LeerValor("Aceleración"), "0.5");
    EXPECT_EQ(Fichero.LeerValor("Incremento"), "0.5");
    ASSERT_TRUE(Fichero.FicheroIni().Guardar().Correcto);
  }
  TMontaje Mt;
  const TBielaManivelaMontado F = Mt.CrearBielaManivela();
  TEntidadMotora& M = EntidadMotora();
  TFicheroDatos Fichero(Ruta);
  // Reading a slider fills only DefectoLineal. DefectoRotativo keeps its fixed values.
  M.Leer(Fichero, Mt.Arbol);
  EXPECT_TRUE(Fichero.LecturaCorrecta());
  EXPECT_EQ(M.GetNodo(), F.Corredera->GetNodo());
  EsperarDefectos(M.DefectoLineal, 6.5, -1.5, 0.5, 0.5);
  EsperarDefectos(M.DefectoRotativo, 0, 10, 0, 5);
  // The section's values reach position 0 only through InicializarPosicion.
  M.InicializarPosicion();
  EXPECT_EQ(M.GetPosicion(0), 6.5);
  EXPECT_EQ(M.GetVelocidad(0), -1.5);
  EXPECT_EQ(M.GetAceleracion(0), 0.5);
}

// A whole path synthesis on the real model: a four-bar with a coupler point
// traces a closed path at 12 crank angles; the path is written as a target
// file; the mechanism is perturbed; the engine, given the five dimensions
// within limits around the perturbed values and the input angles of the
// file, finds the dimensions again.
//
// Expected numbers worked apart from the code: the mechanism is O2 (0, 0),
// O4 (4, 0), crank 1.5, coupler 4, rocker 3.5, coupler point at 2.5 and 40
// degrees from A (open assembly). By circle intersection its coupler point
// at 0 and 90 degrees of crank is (1.0658795558326748, 2.4620193825305203)
// and (0.8806778313641427, 3.8397449769886784), and the closed 12-point
// path's perimeter is 8.862965520647151.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "../model/EntidadesPrueba.h"
#include "CarpetaTemporal.h"
#include "EvolucionPrueba.h"
#include "FicheroTrayectoriaPrueba.h"
#include "SintesisTrayectoriaPrueba.h"

namespace {

std::string Bytes(const std::string& Ruta) {
  std::ifstream f(Ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class SintesisTrayectoriaExtremo : public PruebaEvolucion {
 protected:
  void TearDown() override {
    ModuloTablasGenetico().OnInicializarIndividuo = nullptr;
    ModuloTablasGenetico().OnAplicarIndividuo = nullptr;
    ModuloTablasGenetico().OnEvaluarBloques = nullptr;
    PruebaEvolucion::TearDown();
  }
};

TEST_F(SintesisTrayectoriaExtremo, FindsTheDimensionsAgain) {
  TSintesisModelo S;
  S.Geometria(Vector(0, 0), Vector(4, 0), 1.5, 4, 3.5, 2.5, Rad(40));
  const TCurva2D Medida = CurvaDelPunto(*S.C, 12);
  EsperarVector(Medida.GetPunto(0), Vector(1.0658795558326748L, 2.4620193825305203L));
  EsperarVector(Medida.GetPunto(3), Vector(0.8806778313641427L, 3.8397449769886784L));
  TCarpetaTemporal Carpeta;
  const std::string Fichero = Carpeta.Ruta("trayectoria.txt");
  EscribirTrayectoria(Fichero, Medida);

  S.Geometria(Vector(0, 0), Vector(4, 0), 1.5 * 1.1L, 4 * 0.9L, 3.5 * 1.1L, 2.5 * 1.1L, Rad(45));
  TSintesisTrayectoria Sintesis;
  Sintesis.Macro.SetFicheroTrayectoria(Fichero);
  ASSERT_TRUE(Sintesis.Macro.GetCargada());
  const Real Perimetro = Sintesis.Macro.GetCurvaObjetivo().Perimetro;
  EXPECT_NEAR(static_cast<double>(Perimetro), 8.862965520647151, 1e-12);

  // Each dimension within 20 % of its perturbed value (the angle 20 degrees).
  struct TDimension {
    const TEntidad* Entidad;
    const char* Nombre;
    Real Perturbada, Conocida;
  };
  const TDimension Dimensiones[] = {
      {S.F.Manivela, "Longitud", 1.5 * 1.1L, 1.5}, {S.F.Acoplador, "Longitud", 4 * 0.9L, 4},
      {S.F.Balancin, "Longitud", 3.5 * 1.1L, 3.5}, {S.C, "Distancia", 2.5 * 1.1L, 2.5},
      {S.C, "Angulo", 45, 40}};
  std::vector<TVariableLibre> Libres;
  for (const TDimension& D : Dimensiones) {
    const bool Angulo = std::string(D.Nombre) == "Angulo";
    const Real h = Angulo ? 20 : D.Perturbada * 0.2L;
    Libres.push_back({D.Entidad, D.Nombre, {D.Perturbada - h, D.Perturbada + h}});
  }
  Sintesis.Plantear(*S.C, errorPosicionAbsoluta, TTipoGestionParametrizacionTemporal::gestPrefijadaCurva,
                    Libres);
  ASSERT_EQ(Sintesis.NumeroSintetizadas(), 5);
  ASSERT_EQ(Problema().GetNumeroVariables(), 5);
  ASSERT_TRUE(GestorBloques().PuntosCoherentes());

  Config().SetNumeroGeneraciones(300);
  Config().SemillaExterna = true;
  Config().ValorSemillaExterna = 1;
  EXPECT_EQ(Config().GetNumeroIndividuosPoblacion(), 20);

  TModuloTablasGenetico& T = Modulo();
  const auto Ejecutar = [&](const std::string& Sub) {
    T.TablasValidas = false;
    T.Ejecutar();
    std::filesystem::create_directory(Carpeta.Ruta(Sub));
    T.ExportarTablas(Carpeta.Ruta(Sub) + "/");
  };
  Ejecutar("uno");

  // The best feasible individual of the record.
  int Mejor = 0;
  for (int Id = 1; Id <= T.TablaVariables.NumeroFilas(); ++Id)
    if (T.EsFactible(Id) && (Mejor == 0 || T.GetValorObjetivo(Id, 1) < T.GetValorObjetivo(Mejor, 1)))
      Mejor = Id;
  ASSERT_NE(Mejor, 0);
  EXPECT_LT(T.GetValorObjetivo(Mejor, 1), 1e-4L * Perimetro);
  for (int k = 1; k <= 5; ++k) {
    const TDimension& D = Dimensiones[k - 1];
    EXPECT_NEAR(static_cast<double>(T.GetValorVariable(Mejor, k) / D.Conocida), 1, 1e-3) << D.Nombre;
  }

  Ejecutar("dos");
  const std::vector<std::string> Ficheros = Carpeta.Entradas("uno");
  EXPECT_EQ(Ficheros, Carpeta.Entradas("dos"));
  EXPECT_FALSE(Ficheros.empty());
  for (const std::string& F : Ficheros)
    EXPECT_TRUE(Bytes(Carpeta.Ruta("uno/" + F)) == Bytes(Carpeta.Ruta("dos/" + F))) << F;
}

}  // namespace

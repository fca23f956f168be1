#pragma once
// The synthesis toolbar's runs on the real model: the problem fixture's
// four-bar with its reference pivot moved off the origin, the closed
// four-point path of Punto C (crank at 0, 90, 180 and 270 degrees) as the
// target file T/curva1.txt, one path macro on the point made through the
// toolbar's core with every length synthesised within 20 % of its value;
// P 4, G 2, external seed 0, "Reiniciar Problema" checked; batch folder
// T/B/; the progress hooks noting their calls and the main window's
// refresh counted.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "SintesisProblemaPrueba.h"
#include "UnEjecucionSintesis.h"
#include "UnParametrosPizarra.h"
#include "UnTConfiguracionAlgoritmoGenetico.h"
#include "UnTEntidadMotora.h"

inline std::string BytesFichero(const std::filesystem::path& Ruta) {
  std::ifstream f(Ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class PruebaEjecucionSintesis : public PruebaSintesisProblema {
protected:
  void SetUp() override {
    PruebaSintesisProblema::SetUp();
    EnganchesEjecucionSintesis() = {};
    ParametrosPizarra().Inicializar();
    Modelo->Geometria(Vector(1.5L, -0.5L), Vector(5.5L, -0.5L), 1.5L, 4, 3.5L, 2.5L, Pi / 4);
    Objetivo = Carpeta.Ruta("curva1.txt");
    EscribirTrayectoria(Objetivo, CurvaDelPunto(*Modelo->C, 4));
    Modelo->Resolver(0);
    std::filesystem::create_directory(Carpeta.Ruta() / "B");
    ConfiguracionLotes().Inicial = 1;
    ConfiguracionLotes().Final = 2;
    ConfiguracionLotes().Carpeta = Carpeta.Ruta("B") + "/";
    Config().SetNumeroIndividuosPoblacion(4);
    Config().SetNumeroGeneraciones(2);
    Config().SemillaExterna = true;
    Config().ValorSemillaExterna = 0;
    EnganchesSintesis().Refrescar = [this] { ++Refrescos; };
    // The configuration window's reading with "Reiniciar Problema" as the
    // test leaves it: checked, every run starts afresh.
    EnganchesEjecucionSintesis().LeerControles = [this] {
      if (ReiniciarProblema) ModuloTablasGenetico().TablasValidas = false;
    };
    InstalarProgreso();
  }
  void TearDown() override {
    EnganchesEjecucionSintesis() = {};
    ProblemaOptimizacion().OnPreparar = nullptr;
    PruebaSintesisProblema::TearDown();
  }

  // The path macro on Punto C with the target, every length synthesised
  // within 20 % of its value (the others fixed).
  void PlantearTrayectoria() {
    ASSERT_TRUE(NuevaMacroTrayectoria(P(), Modelo->C, Objetivo));
    TSintesisVariables& Vs = V();
    for (int i = 1; i <= Vs.GetNumeroVariables(); ++i) {
      Vs.SetSintetizable(i, Vs.GetNombre(i) == "Longitud");
      Vs.SetAuto(i, false);
      const Real v = Vs.GetValor(i);
      Vs.SetLimitesManuales(i, {v * 0.8L, v * 1.2L});
    }
  }

  static TSintesisVariables& V() { return SintesisVariables(); }
  // The design variables' current values.
  static std::vector<Real> Valores() {
    std::vector<Real> r;
    for (int i = 1; i <= V().GetNumeroVariables(); ++i) r.push_back(V().GetValor(i));
    return r;
  }

  int Refrescos = 0;
  bool ReiniciarProblema = true;
};

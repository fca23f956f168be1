#pragma once
// The function macro's test bench: a default four-bar for the entities, a
// target function file written in a private folder, and a stand-in solve
// in the cycle generator's hook that records every call and puts the values
// of a table (input angle in degrees -> value) into one entity; the
// fixture MacroFuncion adds a worked target and the macro on the rocker.
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "../model/MecanismosPrueba.h"
#include "CarpetaTemporal.h"
#include "MacroPrueba.h"
#include "UnAuxiliar.h"
#include "UnTGeneradorCiclo.h"
#include "UnTMacroSintesisFuncion.h"

inline constexpr Real PiFuncion = 3.14159265358979323846264338327950288L;

// An open function curve of these points with its closing copy.
inline TCurva2D FuncionDe(std::initializer_list<TVector> Puntos) {
  TCurva2D C;
  C.ConCierre = TCurva2D::ConCopiaCierre;
  C.SetPuntos(static_cast<int>(Puntos.size()), false);
  int I = 0;
  for (const TVector& P : Puntos) C.SetPunto(I++, P);
  if (I > 0) C.SetPunto(I, C.GetPunto(0));
  return C;
}

struct TPuntoFuncion {
  double T;  // input angle, degrees
  double F;  // value
};

class PruebaMacroFuncion : public PruebaProblema {
 protected:
  void SetUp() override {
    PruebaProblema::SetUp();
    F = M.CrearCuatroBarras();
  }
  void TearDown() override {
    EnganchesGenerador() = {};
    PruebaProblema::TearDown();
  }

  // A function file in degrees ("Radianes=No").
  std::string Fichero(const std::vector<TPuntoFuncion>& Puntos, bool Cerrada = true,
                      const std::string& Nombre = "funcion.txt") {
    std::string Texto = "[DatosS\xC3\xADntesis]\r\nNPuntos=" + std::to_string(Puntos.size()) +
                        "\r\nRadianes=No\r\nCerrada=" + (Cerrada ? "Si" : "No") +
                        "\r\n[Coordenadas]\r\n";
    for (std::size_t I = 0; I < Puntos.size(); ++I)
      Texto += "PS" + std::to_string(I + 1) + "=" + Numero(Puntos[I].T) + " " +
               Numero(Puntos[I].F) + "\r\n";
    const std::string Ruta = Carpeta.Ruta(Nombre);
    EscribirBytes(Ruta, Texto);
    return Ruta;
  }

  // What the stand-in solve was called with.
  struct TVisita {
    Real Motor;
    bool Completo;
    bool ConFuerzas;
  };
  std::vector<TVisita> Visitas;

  // Installs a solve that records each call and hands Poner the position,
  // the motor's angle and the table row whose input angle it is (nullptr
  // when none is).
  void Sustituir(std::vector<TPuntoFuncion> Tabla,
                 std::function<void(int, const TPuntoFuncion*)> Poner) {
    EnganchesGenerador().CalcularInstante = [this, Tabla = std::move(Tabla),
                                             Poner = std::move(Poner)](int P, bool C, bool D) {
      const Real A = EntidadMotora().GetPosicion(P);
      Visitas.push_back({A, C, D});
      const TPuntoFuncion* Fila = nullptr;
      for (const TPuntoFuncion& R : Tabla)
        if (std::fabs(static_cast<Real>(R.T) * PiFuncion / 180 - A) < 1e-9) Fila = &R;
      Poner(P, Fila);
    };
  }

  // The stand-in on a link's angle: the value is in degrees; a row listed in
  // Bloqueados leaves the link blocked.
  void SustituirAngulo(TEslabon* L, std::vector<TPuntoFuncion> Tabla,
                       std::vector<double> Bloqueados = {}) {
    Sustituir(std::move(Tabla), [L, Bloqueados](int P, const TPuntoFuncion* Fila) {
      bool Bloqueada = Fila == nullptr;
      for (double T : Bloqueados)
        if (Fila && Fila->T == T) Bloqueada = true;
      L->SetBloqueada(P, Bloqueada);
      L->SetPosicionValida(P, !Bloqueada);
      if (Fila) L->SetAngulo(P, static_cast<Real>(Fila->F) * PiFuncion / 180);
    });
  }

  // The stand-in on a point's Y coordinate.
  void SustituirY(TPunto* Punto, std::vector<TPuntoFuncion> Tabla) {
    Sustituir(std::move(Tabla), [Punto](int P, const TPuntoFuncion* Fila) {
      Punto->SetBloqueada(P, Fila == nullptr);
      Punto->SetPosicionValida(P, Fila != nullptr);
      if (Fila) Punto->SetPosicion(P, Vector(0, Fila->F));
    });
  }

  TMontaje M;
  TCuatroBarrasMontado F;
  TCarpetaTemporal Carpeta;

 private:
  static std::string Numero(double V) { return RealATexto(MaxInt, V); }
};

// A target that every stand-in below follows exactly: each value within
// half a turn of its input angle, so no link angle is moved.
inline const std::vector<TPuntoFuncion> Objetivo4 = {{0, 30}, {90, 60}, {180, 45}, {270, 200}};
// Its closed perimeter (four segments, the last back to (0, 30)) and twice
// the diagonal of its bounds (270 by 170), worked by hand.
inline const Real PerimetroObjetivo4 =
    std::sqrt(9000.0L) + std::sqrt(8325.0L) + std::sqrt(32125.0L) + std::sqrt(101800.0L);
inline const Real TamanoObjetivo4 = 2 * std::sqrt(101800.0L);

inline Real Radianes(Real G) {
  return G * PiFuncion / 180;
}

class MacroFuncion : public PruebaMacroFuncion {
 protected:
  // The macro on the rocker's angle with Objetivo4 loaded.
  void Cargar(TMacroSintesisFuncion& Macro) {
    Macro.SetFicheroFuncion(Fichero(Objetivo4));
    Macro.SetDatosFuncion({F.Balancin, catCinematica, 0, compModulo});
  }
  static Real Evaluar(TMacroSintesisFuncion& Macro) {
    Macro.EvaluarBloque(1);
    Macro.Objetivo->Evaluar();
    return Macro.Objetivo->Valor;
  }
  // The macro under gestOptimizar in the problem's first block, with these
  // temporal values in the individual.
  static void Optimizar(TMacroSintesisFuncion& Macro, const std::vector<Real>& Valores) {
    Macro.TipoGestionParametrizacionTemporal = TTipoGestionParametrizacionTemporal::gestOptimizar;
    Macro.Registrar();
    ProblemaOptimizacion().NumerarVariables(0);
    IndividuoActual() = Valores;
  }
};

// The result panels' cores (the instantaneous results, the cycle results'
// selection and tables, the selector and the kept designations) outlive the
// entities they name: with every panel hearing the tree through the panels'
// observer, as the program wires them, entities are deleted one after
// another and every panel is then repainted, both tables exported and the
// selector hidden. Under the sanitizer build a read of a freed entity fails
// the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "../model/DiadasDeslizaderaPrueba.h"
#include "../support/CarpetaTemporal.h"
#include "MundoCapas.h"
#include "UnFicheroXLS.h"
#include "UnFormatoExportar.h"
#include "UnRegistroDatosFuncion.h"
#include "UnResultadosInstantaneos.h"
#include "UnSeleccionResultados.h"
#include "UnSelectorResultado.h"
#include "UnTablaResultadosCiclo.h"

namespace {

constexpr int Posiciones = 3;

// The fixture's four-bar with a coupler point on the coupler, a second fixed
// dyad on A and a fixed crank-slider dyad on A (its slider moves), every
// component of every column selected on both pages, a cycle of three
// positions solved.
struct TMundoResultados {
  TRegistroDatosFuncion Registro;
  TDatosFuncion Editado;  // the selector's record
  TResultadosInstantaneos Instantaneos;
  TSeleccionResultados Seleccion;
  TSelectorResultado Selector{&Registro};
  std::array<TTablaResultadosCiclo, 2> Tablas;
  TMundoCapas W;
  TEntidad* Acoplado = nullptr;
  TDiadaMontada D2;
  TDiadaBielaManivelaMontada Dy;
  // A designation kept by another holder than the selector.
  TDatosFuncion Guardado;

  TMundoResultados() {
    W.Observador.ResultadosInstantaneos = &Instantaneos;
    W.Observador.Seleccion = &Seleccion;
    W.Observador.Selector = &Selector;
    W.Observador.Designaciones = &Registro;
    // As the shell wires it: rows that go make the tables forget their columns.
    Seleccion.AlCambiarFilas = [this](TPaginaResultados) {
      for (TTablaResultadosCiclo& T : Tablas) T.Vaciar();
    };
    Tablas[pagEslabones].Pagina = pagEslabones;
    Registro.Registrar(Guardado);
    W.Fixture();
    Acoplado = CrearPuntoAsociado(W.F.Acoplador->GetNodo())->GetDatos();
    D2 = W.M->CrearDiadaFija(*W.F.A);
    Dy = CrearDiadaBielaManivela(*W.M, codigoDiadaBielaManivelaFija, *W.F.A);
    W.M->SetNumeroPosiciones(Posiciones + 1);
    for (int i = 1; i <= Posiciones; ++i) {
      TMontaje::Motor(i, Pi / 3 + 0.1 * i, 10, 0);
      W.M->ResolverPosicion(i);
    }
    for (TPaginaResultados P : {pagPuntos, pagEslabones})
      for (int c = 1; c < NumeroColumnasPagina(P); ++c)
        for (int k = 0; k < NumeroComponentesColumna(P, c); ++k)
          Seleccion.PulsarCabecera(P, c, k, brIzquierdo);
  }
  ~TMundoResultados() { Registro.Desregistrar(Guardado); }

  // The selector edits a record of the entity about to go, and another holder keeps one.
  void Designar(TEntidad* E) {
    Editado = {E, catCinematica, 1, compX};
    Selector.EditarDatosFuncion(&Editado);
    Guardado = {E, catCinematica, 0, compModulo};
  }

  // Everything a showing panel reads: the instantaneous grid's cells and
  // blocked rows at every position, the tables' cells as painted (first
  // as they stand, then rebuilt as the next fill does), both exports to
  // files and the selector's write-back on hiding.
  void UsarTodo(const TCarpetaTemporal& Carpeta) {
    std::size_t m = 0;
    for (int Posicion = 0; Posicion <= Posiciones; ++Posicion) {
      Instantaneos.Posicion = Posicion;
      for (TPaginaResultados P : {pagPuntos, pagEslabones})
        for (int f = 0; f < static_cast<int>(Instantaneos.Filas(P).size()); ++f) {
          m += Instantaneos.FilaBloqueada(P, f);
          for (int c = 0; c < static_cast<int>(Instantaneos.Columnas(P).size()); ++c)
            m += Instantaneos.Texto(P, f, c).size();
        }
    }
    EXPECT_GT(m, 0u);
    TFormatoExportar Formato;
    for (int Paso = 0; Paso < 2; ++Paso) {
      for (TTablaResultadosCiclo& T : Tablas) {
        if (Paso == 1) {
          T.LongitudCiclo = Posiciones;
          T.Reconstruir(Seleccion, MotorResultados());
        }
        std::size_t n = 0;
        for (int f = 0; f < T.NumeroFilas(); ++f)
          for (int c = 0; c < T.NumeroColumnas(); ++c) {
            n += T.Texto(f, c).size();
            n += static_cast<std::size_t>(T.ColorColumna(c));
          }
        EXPECT_TRUE(GuardarTextoCiclo(T, Formato, Carpeta.Ruta("tabla.txt")));
        EXPECT_TRUE(GuardarXLSCiclo(T, Carpeta.Ruta("tabla.xls")));
        // Emptied tables paint no cell until they are rebuilt.
        if (Paso == 1) {
          EXPECT_GT(n, 0u);
        }
      }
    }
    Selector.EscribirDatos();
    for (TPaginaResultados P : {pagPuntos, pagEslabones})
      for (int f = 0; f < Seleccion.NumeroFilas(P); ++f) {
        const std::string Nombre = NombreOtroLadoEnlace(Seleccion.Entidad(P, f), 5) +
                                   NombreOtroLadoEnlace(Seleccion.Entidad(P, f), 6);
        EXPECT_LE(Nombre.size(), 200u);
      }
  }

  // The rows of both pages.
  std::size_t FilasSeleccion() const {
    return Seleccion.Entidades(pagPuntos).size() + Seleccion.Entidades(pagEslabones).size();
  }
  std::size_t FilasInstantaneas() const {
    return Instantaneos.Filas(pagPuntos).size() + Instantaneos.Filas(pagEslabones).size();
  }

  bool Listada(const TEntidad* E) const {
    for (TPaginaResultados P : {pagPuntos, pagEslabones}) {
      const auto& L = Seleccion.Entidades(P);
      if (std::find(L.begin(), L.end(), E) != L.end()) return true;
      const auto& I = Instantaneos.Filas(P);
      if (std::find(I.begin(), I.end(), E) != I.end()) return true;
    }
    for (const auto* L : {&Selector.Puntos(), &Selector.Eslabones()})
      if (std::find(L->begin(), L->end(), E) != L->end()) return true;
    return false;
  }
};

}  // namespace

TEST(VidaResultados, PanelsReadNothingOfEntitiesDeletedInTurn) {
  TCarpetaTemporal Carpeta("kinetra-vida");
  ASSERT_FALSE(Carpeta.Ruta().empty());
  TMundoResultados R;
  R.UsarTodo(Carpeta);
  struct TCaso {
    const char* Que;
    TEntidad* Entidad;
  };
  // The pointer values of the victims are taken before any goes; each is
  // only compared once freed.
  const TCaso Casos[] = {
      {"coupler point", R.Acoplado},
      {"end point", R.W.D.C},
      {"bar", R.W.D.Eslabon0},
      {"moving slider", R.Dy.Corredera},
      {"whole dyad", R.D2.Diada},
  };
  const TEntidad* JuntaDiada = R.D2.C;
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Que);
    R.Designar(C.Entidad == R.D2.Diada ? R.D2.C : C.Entidad);
    ASSERT_NE(R.Selector.GetEntidad(), nullptr);
    const std::size_t Antes = R.FilasSeleccion(), FilasAntes = R.FilasInstantaneas();
    R.W.M->Arbol.Eliminar(C.Entidad->GetNodo());
    EXPECT_LT(R.FilasSeleccion(), Antes);
    EXPECT_LT(R.FilasInstantaneas(), FilasAntes);
    EXPECT_FALSE(R.Listada(C.Entidad));
    EXPECT_EQ(R.Guardado.Entidad, nullptr);
    EXPECT_EQ(R.Selector.GetEntidad(), nullptr);
    R.UsarTodo(Carpeta);
  }
  EXPECT_FALSE(R.Listada(JuntaDiada));
  // What is left still fills both tables.
  EXPECT_GT(R.Tablas[pagPuntos].NumeroColumnas(), 0);
  EXPECT_GT(R.Tablas[pagEslabones].NumeroColumnas(), 0);
}

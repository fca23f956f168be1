#pragma once
// The layers world of the board tests: a layers model that hears the tree
// factories through the panels' observer (with the relative-motion frame),
// the model's frame link handed over to it, the layers at their defaults and
// a counter of the redraws it asks for. The mechanisms are built by the
// factories: the four-bar (default geometry) and "the fixture's" four-bar with
// the fixed dyad on B (pivot (14, 2), links 6 and 6, the load (0, -10) at C),
// solved at a crank angle of 60 degrees with omega 10 and alpha 0. The board
// maps 50 px per unit with the default tolerance of 16 px.
#include <memory>
#include <string>
#include <vector>

#include "../model/MecanismosPrueba.h"
#include "UnFiltrosGraficos.h"
#include "UnMatematicas.h"
#include "UnObservadorPaneles.h"
#include "UnParametrosPizarra.h"
#include "UnTMovimientoRelativo.h"
#include "UnTPreferencias.h"

class TMundoCapas {
private:
  TFiltrosGraficos propio;

public:
  // The layers model heard: its own, or one that outlives the world (a window's).
  TFiltrosGraficos& Filtros;
  TObservadorPaneles Observador;
  std::unique_ptr<TMontaje> M;
  int Redibujados = 0;
  TCuatroBarrasMontado F;
  TDiadaMontada D;

  explicit TMundoCapas(TFiltrosGraficos* Externo = nullptr) : Filtros(Externo ? *Externo : propio) {
    Restablecer();
    Observador.Capas = &Filtros;
    Observador.Movimiento = &MovimientoRelativo();
    InstalarObservadorEntidades(&Observador);
    M = std::make_unique<TMontaje>();
    Filtros.EstablecerBarraFija(BarraFija());
    Filtros.RestablecerCapas();
    Filtros.Enganches.Redibujar = [this] { ++Redibujados; };
    TParametrosPizarra& P = ParametrosPizarra();
    P.FactorImpresion = 1;
    P.Zooms[0] = 1;
    P.Escalas[0] = {50, 10, 5, 10};
  }
  ~TMundoCapas() {
    M.reset();
    InstalarObservadorEntidades(nullptr);
    Filtros.Enganches = {};
    Restablecer();
  }
  TMundoCapas(const TMundoCapas&) = delete;
  TMundoCapas& operator=(const TMundoCapas&) = delete;

  TBarra* BarraFija() const { return dynamic_cast<TBarra*>(M->Contenedor.GetComponente(0)); }

  // The four-bar solved at 60 degrees.
  void CuatroBarras() {
    F = M->CrearCuatroBarras();
    Resolver();
  }
  // The fixture's mechanism solved at 60 degrees.
  void Fixture() {
    F = M->CrearCuatroBarras();
    D = M->CrearDiadaFija(*F.B);
    D.Pivote->SetPosicion(0, Vector(14, 2));
    D.Eslabon0->SetLongitud(6);
    D.Eslabon1->SetLongitud(6);
    D.C->FuerzaExterna = Vector(0, -10);
    Resolver();
  }
  void Resolver() {
    TMontaje::Motor(0, Pi / 3, 10, 0);
    M->ResolverPosicion(0);
    Filtros.ActualizarEntidadesCapas();
  }

  // The captions of a layer's nodes, in order.
  std::vector<std::string> Titulos(TCapaGrafica Capa) const {
    std::vector<std::string> r;
    for (const TNodoEntidadCapa& N : Filtros.GetNodosCapa(Capa)) r.push_back(N.Titulo);
    return r;
  }
  // The row of an entity's node under a layer; -1 when it is not listed.
  int Fila(TCapaGrafica Capa, const TEntidad* E) const {
    const auto& L = Filtros.GetNodosCapa(Capa);
    for (std::size_t i = 0; i < L.size(); ++i)
      if (L[i].Entidad == E) return static_cast<int>(i);
    return -1;
  }
  // Every node of every layer.
  int NumeroNodos() const {
    int n = 0;
    for (int c = 0; c < NumeroCapas; ++c)
      n += static_cast<int>(Filtros.GetNodosCapa(static_cast<TCapaGrafica>(c)).size());
    return n;
  }
  // The nodes of an entity, over every layer.
  int NodosDe(const TEntidad* E) const {
    int n = 0;
    for (int c = 0; c < NumeroCapas; ++c) n += Fila(static_cast<TCapaGrafica>(c), E) >= 0;
    return n;
  }

private:
  static void Restablecer() {
    EnganchesPizarra() = {};
    ParametrosPizarra().Inicializar();
    Preferencias().CargarValoresPorDefecto();
    TMovimientoRelativo& R = MovimientoRelativo();
    R.AlCambiar = nullptr;
    R.Inicializar();
    R.VistaPermite = true;
    R.Instalar();
  }
};

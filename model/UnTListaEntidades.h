#pragma once
// The registry: the mechanism's entities in twelve lists by kind, so that
// drawing, export, synthesis and the main window walk points, links,
// supports and so on without searching the tree. It owns nothing (the entity
// container does). An entity's index in the list it was registered in is its
// GetIndice, and with it its name. The lists change only through the
// functions here, each of which records the new places of the entities it
// moved, and an entity stands at most once in each list: GetIndice needs no
// search, and the place it answers is the entity's only one.
#include <cstddef>
#include <cstdint>

#include "UnTEntidad.h"

class TListaEntidades {
 public:
  TListaEntidades() = default;
  TListaEntidades(const TListaEntidades&) = delete;
  TListaEntidades& operator=(const TListaEntidades&) = delete;

  // In registration order. Points: end and coupler points; Eslabones: every
  // link, the frame link first, bars and sliders; Grupos: dyads only;
  // PuntosFijos: fixed points and sliding supports; Rectas: guide and support lines.
  const TListaEntidad& Puntos() const { return puntos; }
  const TListaEntidad& Eslabones() const { return eslabones; }
  const TListaEntidad& Excentricidades() const { return excentricidades; }
  const TListaEntidad& Apoyos() const { return apoyos; }
  const TListaEntidad& Barras() const { return barras; }
  const TListaEntidad& Deslizaderas() const { return deslizaderas; }
  const TListaEntidad& Muelles() const { return muelles; }
  const TListaEntidad& Amortiguadores() const { return amortiguadores; }
  const TListaEntidad& Grupos() const { return grupos; }
  const TListaEntidad& PuntosAsociados() const { return puntosAsociados; }
  const TListaEntidad& PuntosFijos() const { return puntosFijos; }
  const TListaEntidad& Rectas() const { return rectas; }

  // Each appends and makes that list the entity's own (TEntidad::GetLista).
  // An entity registered here already stays where it is.
  void AgregarPunto(TEntidad* E) { Agregar(puntos, nullptr, E); }
  void AgregarEslabon(TEntidad* E) { Agregar(eslabones, nullptr, E); }
  void AgregarApoyo(TEntidad* E) { Agregar(apoyos, nullptr, E); }
  void AgregarExcentricidad(TEntidad* E) { Agregar(excentricidades, nullptr, E); }
  void AgregarGrupo(TEntidad* E) { Agregar(grupos, nullptr, E); }
  void AgregarRecta(TEntidad* E) { Agregar(rectas, nullptr, E); }
  void AgregarMuelle(TEntidad* E) { Agregar(muelles, nullptr, E); }
  void AgregarAmortiguador(TEntidad* E) { Agregar(amortiguadores, nullptr, E); }
  void AgregarPuntoFijo(TEntidad* E) { Agregar(puntosFijos, nullptr, E); }
  // Also in Eslabones, which becomes the own list.
  void AgregarBarra(TEntidad* E) { Agregar(eslabones, &barras, E); }
  void AgregarDeslizadera(TEntidad* E) { Agregar(eslabones, &deslizaderas, E); }
  // Also in Puntos, which becomes the own list.
  void AgregarPuntoAsociado(TEntidad* E) { Agregar(puntos, &puntosAsociados, E); }
  // The frame link: first of Eslabones, before every link there.
  void AgregarEslabonFijo(TEntidad* E);

  // Out of every list here; GetLista then answers nullptr (a list kept by
  // hand stays). Nothing for an entity in none of them.
  void Eliminar(TEntidad* E);
  // The same for many at once, in one pass over each list: the whole of a
  // mechanism leaves in time proportional to the lists' length.
  void Eliminar(const TListaEntidad& Entidades);

  // Indexed getters throw std::out_of_range outside 0 .. count - 1.
  TEntidad* GetPunto(int i) const { return Elemento(puntos, i); }
  TEntidad* GetEslabon(int i) const { return Elemento(eslabones, i); }
  TEntidad* GetBarra(int i) const { return Elemento(barras, i); }
  TEntidad* GetDeslizadera(int i) const { return Elemento(deslizaderas, i); }
  TEntidad* GetApoyo(int i) const { return Elemento(apoyos, i); }
  TEntidad* GetPuntoFijo(int i) const { return Elemento(puntosFijos, i); }
  TEntidad* GetRecta(int i) const { return Elemento(rectas, i); }
  TEntidad* GetPuntoAsociado(int i) const { return Elemento(puntosAsociados, i); }
  int GetNumeroPuntos() const { return Numero(puntos); }
  int GetNumeroEslabones() const { return Numero(eslabones); }
  int GetNumeroBarras() const { return Numero(barras); }
  int GetNumeroDeslizaderas() const { return Numero(deslizaderas); }
  int GetNumeroApoyos() const { return Numero(apoyos); }
  int GetNumeroPuntosFijos() const { return Numero(puntosFijos); }
  int GetNumeroRectas() const { return Numero(rectas); }
  int GetNumeroPuntosAsociados() const { return Numero(puntosAsociados); }

  // Grows with every registration and removal, so that a holder of
  // entities taken from the lists knows when to take them again.
  std::uint64_t GetCambios() const { return cambios; }

 private:
  // Appends E to Propia, its own list, and to Sombra (a list that shadows
  // Propia) when given.
  void Agregar(TListaEntidad& Propia, TListaEntidad* Sombra, TEntidad* E);
  // Whether E's own list is one of these.
  bool Registrada(const TEntidad* E) const;
  // Records the place of every entity from Desde on whose own list this is.
  static void Numerar(TListaEntidad& Lista, std::size_t Desde);
  static TEntidad* Elemento(const TListaEntidad& Lista, int i);
  static int Numero(const TListaEntidad& Lista) { return static_cast<int>(Lista.size()); }

  TListaEntidad puntos;
  TListaEntidad eslabones;
  TListaEntidad excentricidades;
  TListaEntidad apoyos;
  TListaEntidad barras;
  TListaEntidad deslizaderas;
  TListaEntidad muelles;
  TListaEntidad amortiguadores;
  TListaEntidad grupos;
  TListaEntidad puntosAsociados;
  TListaEntidad puntosFijos;
  TListaEntidad rectas;
  std::uint64_t cambios = 0;
};

// The program's registry, created on first use.
TListaEntidades& ListaEntidades();

#pragma once
// The registry: the mechanism's entities in twelve lists by kind, so that
// drawing, export, synthesis and the main window walk points, links,
// supports and so on without searching the tree. It owns nothing (the entity
// container does). An entity's index in the list it was registered in is its
// GetIndice, and with it its name: every change of a list here records the
// new places of the entities it moved, so GetIndice needs no search.
#include <cstddef>
#include <cstdint>

#include "UnTEntidad.h"

class TListaEntidades {
 public:
  TListaEntidades() = default;
  TListaEntidades(const TListaEntidades&) = delete;
  TListaEntidades& operator=(const TListaEntidades&) = delete;

  // In insertion order. Points: end and coupler points; Eslabones: every
  // link, the frame link first, bars and sliders; Grupos: dyads only;
  // PuntosFijos: fixed points and sliding supports; Rectas: guide and support lines.
  TListaEntidad Puntos;
  TListaEntidad Eslabones;
  TListaEntidad Excentricidades;
  TListaEntidad Apoyos;
  TListaEntidad Barras;
  TListaEntidad Deslizaderas;
  TListaEntidad Muelles;
  TListaEntidad Amortiguadores;
  TListaEntidad Grupos;
  TListaEntidad PuntosAsociados;
  TListaEntidad PuntosFijos;
  TListaEntidad Rectas;

  // Each appends and makes that list the entity's own (TEntidad::GetLista).
  void AgregarPunto(TEntidad* E) { Agregar(Puntos, E); }
  void AgregarEslabon(TEntidad* E) { Agregar(Eslabones, E); }
  void AgregarApoyo(TEntidad* E) { Agregar(Apoyos, E); }
  void AgregarExcentricidad(TEntidad* E) { Agregar(Excentricidades, E); }
  void AgregarGrupo(TEntidad* E) { Agregar(Grupos, E); }
  void AgregarRecta(TEntidad* E) { Agregar(Rectas, E); }
  void AgregarMuelle(TEntidad* E) { Agregar(Muelles, E); }
  void AgregarAmortiguador(TEntidad* E) { Agregar(Amortiguadores, E); }
  void AgregarPuntoFijo(TEntidad* E) { Agregar(PuntosFijos, E); }
  // Also in Eslabones, which becomes the own list.
  void AgregarBarra(TEntidad* E);
  void AgregarDeslizadera(TEntidad* E);
  // Also in Puntos, which becomes the own list.
  void AgregarPuntoAsociado(TEntidad* E);
  // The frame link: first of Eslabones, before every link there.
  void AgregarEslabonFijo(TEntidad* E);

  // Out of its own list, and out of the lists that shadow it (coupler points,
  // bars, sliders). Nothing for an entity in no list.
  void Eliminar(TEntidad* E);
  // Removes the first occurrence, if any.
  static void QuitarDeLista(TListaEntidad& Lista, const TEntidad* Objeto);

  // Indexed getters throw std::out_of_range outside 0 .. count - 1.
  TEntidad* GetPunto(int i) const { return Elemento(Puntos, i); }
  TEntidad* GetEslabon(int i) const { return Elemento(Eslabones, i); }
  TEntidad* GetBarra(int i) const { return Elemento(Barras, i); }
  TEntidad* GetDeslizadera(int i) const { return Elemento(Deslizaderas, i); }
  TEntidad* GetApoyo(int i) const { return Elemento(Apoyos, i); }
  TEntidad* GetPuntoFijo(int i) const { return Elemento(PuntosFijos, i); }
  TEntidad* GetRecta(int i) const { return Elemento(Rectas, i); }
  TEntidad* GetPuntoAsociado(int i) const { return Elemento(PuntosAsociados, i); }
  int GetNumeroPuntos() const { return Numero(Puntos); }
  int GetNumeroEslabones() const { return Numero(Eslabones); }
  int GetNumeroBarras() const { return Numero(Barras); }
  int GetNumeroDeslizaderas() const { return Numero(Deslizaderas); }
  int GetNumeroApoyos() const { return Numero(Apoyos); }
  int GetNumeroPuntosFijos() const { return Numero(PuntosFijos); }
  int GetNumeroRectas() const { return Numero(Rectas); }
  int GetNumeroPuntosAsociados() const { return Numero(PuntosAsociados); }

  // Grows with every registration and removal, so that a holder of
  // entities taken from the lists knows when to take them again.
  std::uint64_t GetCambios() const { return cambios; }

 private:
  void Agregar(TListaEntidad& Lista, TEntidad* E);
  // Records the place of every entity from Desde on whose own list this is.
  static void Numerar(TListaEntidad& Lista, std::size_t Desde);
  static TEntidad* Elemento(const TListaEntidad& Lista, int i);
  static int Numero(const TListaEntidad& Lista) { return static_cast<int>(Lista.size()); }

  std::uint64_t cambios = 0;
};

// The program's registry, created on first use.
TListaEntidades& ListaEntidades();

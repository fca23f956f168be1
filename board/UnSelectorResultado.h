#pragma once
// The result selector's state, behind the window "Selector": the entity,
// category, variable and component being designated, the entity lists, and
// what each control shows (selection, visibility, enabled components). The
// window only shows TControlesSelector and passes the user's clicks here.
//
// It edits one TDatosFuncion that belongs to its caller. While it edits a
// record, the record is kept in the designation registry, so a deleted
// entity never stays in it; the write-back on hiding ends the edit.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "UnDatosFuncion.h"

class TEntidad;
class TEslabon;
class TPunto;
class TRegistroDatosFuncion;

// Entity kinds of the selector.
enum TTipoEntidadSelector : std::uint8_t {
  tipoNinguno = 0,
  tipoPunto = 1,
  tipoEslabon = 2,
};

// What the controls show; -1 is no selection. Items count from 0.
struct TControlesSelector {
  int TipoEntidad = -1;  // RadioTipoEntidad: 0 "Punto", 1 "Eslabón"
  int Punto = -1;        // ComboListaPuntos
  int Eslabon = -1;      // ComboListaEslabones
  bool PuntosVisible = false;
  bool EslabonesVisible = false;
  int Categoria = -1;  // RadioCategoriaVariable
  int Cinematica = -1;  // ComboListaCinematica
  int Dinamica = -1;    // ComboListaDinamica
  bool CinematicaVisible = false;
  bool DinamicaVisible = false;
  // The kind whose captions the two variable lists hold (tipoNinguno: none yet).
  TTipoEntidadSelector Listas = tipoNinguno;
  std::array<bool, 4> ComponenteHabilitado{};  // "Módulo", "Ángulo", "X", "Y"
  int Componente = -1;  // RadioComponente
  bool operator==(const TControlesSelector&) const = default;
};

class TSelectorResultado {
public:
  // Registro keeps the edited record; nullptr keeps it nowhere.
  explicit TSelectorResultado(TRegistroDatosFuncion* Registro);
  TSelectorResultado();  // the program's registry
  ~TSelectorResultado();
  TSelectorResultado(const TSelectorResultado&) = delete;
  TSelectorResultado& operator=(const TSelectorResultado&) = delete;

  // Told after every change the user or the program makes (the window shows it).
  std::function<void()> AlCambiar;

  // --- State ---
  TDatosFuncion* GetDatosEditados() const { return datosEditados; }
  TEntidad* GetEntidad() const { return entidad; }
  TTipoEntidadSelector GetTipoEntidad() const { return tipoEntidad; }
  std::uint8_t GetCategoria() const { return categoria; }
  int GetVariable() const { return variable; }
  std::uint8_t GetComponente() const { return componente; }
  const TControlesSelector& Controles() const { return controles; }
  const std::vector<TEntidad*>& Puntos() const { return puntos; }
  const std::vector<TEntidad*>& Eslabones() const { return eslabones; }

  // The captions of a variable list: the catalogue of a kind and category,
  // read once.
  static const std::vector<std::string>& TextosVariables(TTipoEntidadSelector Tipo, int Categoria);
  // The captions the kinematic or dynamic list holds now (empty before any kind).
  const std::vector<std::string>& ElementosCinematica() const;
  const std::vector<std::string>& ElementosDinamica() const;

  // --- Operations ---
  // Edits Datos (not owned; nullptr: none) and loads it into the controls.
  void EditarDatosFuncion(TDatosFuncion* Datos);
  void SetEntidad(TEntidad* Entidad);
  void SetTipoEntidad(std::uint8_t Tipo);
  void SetCategoria(std::uint8_t Categoria);
  void SetVariable(int Variable);
  void SetComponente(std::uint8_t Componente);
  // No entity: every new or opened mechanism.
  void Inicializar();
  // Writes the state into the edited record and ends the edit; the window
  // calls it on hiding.
  void EscribirDatos();

  // The lists follow the mechanism. Removing the entity shown resets the
  // selector to none.
  void AgregarPunto(TPunto* Punto);
  void EliminarPunto(const TEntidad* Punto);
  void AgregarEslabon(TEslabon* Eslabon);
  void EliminarEslabon(const TEntidad* Eslabon);

  // --- The user's clicks, by item index ---
  void ElegirTipoEntidad(int Item) { SetTipoEntidad(static_cast<std::uint8_t>(Item + 1)); }
  void ElegirPunto(int Item);
  void ElegirEslabon(int Item);
  void ElegirCategoria(int Item) { SetCategoria(static_cast<std::uint8_t>(Item)); }
  // Item of the list of the category that changed.
  void ElegirVariable(int Item) { SetVariable(Item); }
  void ElegirComponente(int Item) { SetComponente(static_cast<std::uint8_t>(Item)); }

private:
  void RefrescarEntidad();
  void RefrescarTipo();
  void RefrescarCategoria();
  void RefrescarVariable();
  void RefrescarComponente();
  // Kind set, a category selected and a variable of the catalogue.
  bool Completo() const;
  int NumeroVariables() const;
  void Avisar() const;
  void DejarDatos();

  TRegistroDatosFuncion* registro;
  bool registrados = false;  // datosEditados was put in the registry here
  TDatosFuncion* datosEditados = nullptr;
  TEntidad* entidad = nullptr;
  bool entidadEsPunto = false;
  TTipoEntidadSelector tipoEntidad = tipoNinguno;
  std::uint8_t categoria = 0;
  int variable = -1;
  std::uint8_t componente = 0;
  TControlesSelector controles;
  std::vector<TEntidad*> puntos;
  std::vector<TEntidad*> eslabones;
};

#pragma once
// The user's preferences: one value slot per node of the definition table,
// the 19 settings declared as properties (the keys of section "Preferencias"
// of their INI file), read and written through the INI serializer.
#include <string>
#include <variant>
#include <vector>

#include "UnDefinicionPreferencias.h"
#include "UnGuardarFichero.h"
#include "UnTPersistent.h"
#include "UnTipos.h"

// The value of one node; category slots stay empty.
using TValorPreferencia = std::variant<std::monostate, bool, int, std::string, Real>;

// What a load could not use.
struct TResultadoCargaPreferencias {
  // False when the file exists but could not be read (every value was kept).
  bool FicheroLeido = true;
  // Keys whose value was unreadable as its kind or out of its range: each
  // kept the value it had (or its default, for a range), in key order.
  std::vector<std::string> ClavesNoValidas;
};

class TPreferencias : public TComponent {
public:
  // Starts with the table defaults and no file.
  TPreferencias();

  static const TInfoClase& Clase();
  const TInfoClase& GetClase() const override { return Clase(); }

  // Every setting slot from the table's default.
  void CargarValoresPorDefecto();

  // The INI file (the settings folder + "Preferencias.ini" in the program).
  void EstablecerFichero(std::string Fichero) { fichero = std::move(Fichero); }
  const std::string& ObtenerFichero() const { return fichero; }

  // Reads section "Preferencias" of the file. Keys absent from the file keep
  // their current values. Never throws for what the file holds: a value that
  // cannot be read as its kind keeps the current value, a colour outside
  // 0..39 and a negative distance, margin or step take the table default, and
  // these keys are reported; the other keys are still read.
  TResultadoCargaPreferencias Cargar();
  // Erases and rewrites section "Preferencias" ("Name" and "Tag" are never
  // stored), keeping the file's other sections; the save is atomic.
  TResultadoGuardado Guardar();

  // Value of node Nodo (0 .. 26) as that type. Asking a node for a type it does
  // not hold, or a node outside the table, is std::logic_error.
  bool GetBooleano(int Nodo) const;
  int GetEntero(int Nodo) const;
  Real GetReal(int Nodo) const;
  const std::string& GetTexto(int Nodo) const;
  void SetBooleano(int Nodo, bool Valor);
  void SetEntero(int Nodo, int Valor);
  void SetReal(int Nodo, Real Valor);
  void SetTexto(int Nodo, std::string Valor);
  const TValorPreferencia& GetValor(int Nodo) const;
  // Stores a value of the node's own kind (empty for a category); another
  // kind is std::logic_error.
  void SetValor(int Nodo, TValorPreferencia Valor);

  // Palette indices.
  int GetColorFondo() const { return GetEntero(npColorFondo); }
  int GetColorSeleccion() const { return GetEntero(npColorSeleccion); }
  int GetColorRoto() const { return GetEntero(npColorRoto); }
  int GetColorCandidato() const { return GetEntero(npColorCandidato); }
  void SetColorFondo(int V) { SetEntero(npColorFondo, V); }
  void SetColorSeleccion(int V) { SetEntero(npColorSeleccion, V); }
  void SetColorRoto(int V) { SetEntero(npColorRoto, V); }
  void SetColorCandidato(int V) { SetEntero(npColorCandidato, V); }

  bool GetPreguntarEliminar() const { return GetBooleano(npPreguntarEliminar); }
  bool GetPreguntarNuevoCiclo() const { return GetBooleano(npPreguntarNuevoCiclo); }
  bool GetPreguntarGuardarMecanismo() const { return GetBooleano(npPreguntarGuardarMecanismo); }
  bool GetPreguntarSalir() const { return GetBooleano(npPreguntarSalir); }
  bool GetMostrarSplash() const { return GetBooleano(npMostrarSplash); }
  bool GetMostrarVersionWeb() const { return GetBooleano(npMostrarVersionWeb); }
  bool GetMostrarDescripcion() const { return GetBooleano(npMostrarDescripcion); }
  bool GetManipulacionSnap() const { return GetBooleano(npManipulacionSnap); }
  bool GetHabilitarAutoDesplazamiento() const {
    return GetBooleano(npHabilitarAutoDesplazamiento);
  }
  void SetPreguntarEliminar(bool V) { SetBooleano(npPreguntarEliminar, V); }
  void SetPreguntarNuevoCiclo(bool V) { SetBooleano(npPreguntarNuevoCiclo, V); }
  void SetPreguntarGuardarMecanismo(bool V) { SetBooleano(npPreguntarGuardarMecanismo, V); }
  void SetPreguntarSalir(bool V) { SetBooleano(npPreguntarSalir, V); }
  void SetMostrarSplash(bool V) { SetBooleano(npMostrarSplash, V); }
  void SetMostrarVersionWeb(bool V) { SetBooleano(npMostrarVersionWeb, V); }
  void SetMostrarDescripcion(bool V) { SetBooleano(npMostrarDescripcion, V); }
  void SetManipulacionSnap(bool V) { SetBooleano(npManipulacionSnap, V); }
  void SetHabilitarAutoDesplazamiento(bool V) { SetBooleano(npHabilitarAutoDesplazamiento, V); }

  // Pixels.
  int GetManipulacionDistanciaMax() const { return GetEntero(npManipulacionDistanciaMax); }
  int GetMargenAutoDesplazamiento() const { return GetEntero(npMargenAutoDesplazamiento); }
  int GetPasoAutoDesplazamiento() const { return GetEntero(npPasoAutoDesplazamiento); }
  void SetManipulacionDistanciaMax(int V) { SetEntero(npManipulacionDistanciaMax, V); }
  void SetMargenAutoDesplazamiento(int V) { SetEntero(npMargenAutoDesplazamiento, V); }
  void SetPasoAutoDesplazamiento(int V) { SetEntero(npPasoAutoDesplazamiento, V); }

  // Seconds.
  Real GetTiempoAnimacion() const { return GetReal(npTiempoAnimacion); }
  Real GetTiempoAutoDesplazamiento() const { return GetReal(npTiempoAutoDesplazamiento); }
  void SetTiempoAnimacion(Real V) { SetReal(npTiempoAnimacion, V); }
  void SetTiempoAutoDesplazamiento(Real V) { SetReal(npTiempoAutoDesplazamiento, V); }

  const std::string& GetTextoNuevoMecanismo() const { return GetTexto(npTextoNuevoMecanismo); }
  void SetTextoNuevoMecanismo(std::string V) { SetTexto(npTextoNuevoMecanismo, std::move(V)); }

  // Names never stored: "Name" and "Tag".
  static const std::vector<std::string>& PropiedadesExcluidas();

private:
  TValorPreferencia& Slot(int Nodo);
  const TValorPreferencia& Slot(int Nodo) const;

  std::vector<TValorPreferencia> valores;
  std::string fichero;
};

// The program's preferences, created on first call with the table defaults.
TPreferencias& Preferencias();

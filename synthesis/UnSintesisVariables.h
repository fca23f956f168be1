#pragma once
// The synthesis problem's design variables: the one shared list that merges
// the records of every macro (and owns them), the ranges it hands to the
// problem before a run, the individual it writes into the entities and the
// limits file of the synthesis folder. The variables window only shows and
// edits this object. Variable i (1-based) is problem variable i.
#include <optional>
#include <string>
#include <vector>

#include "UnGuardarFichero.h"
#include "UnTVariableSintesis.h"
#include "UnTipos.h"

class TEntidad;
class TMacroSintesis;

class TSintesisVariables {
 public:
  // The merged list, in problem order; owns its records.
  TListaVariablesSintesis Variables;

  // Every macro collects its records afresh (their entities' collection
  // marks cleared first) and gives them their automatic limits; the list then
  // becomes the union of those records: a record still offered keeps its
  // place and the user's fields (Sintetizable, Auto, ValorFijo,
  // LimitesManuales), with its count set to the number of offers and its
  // automatic limits to the union of theirs; new records are appended in
  // macro order with ValorFijo the entity's current value; records no macro
  // offers are dropped.
  void Recoger(const std::vector<TMacroSintesis*>& Macros);
  // The union alone, over the records the macros hold now (nothing collected).
  void Fusionar(const std::vector<TMacroSintesis*>& Macros);
  // Records naming the entity's node dropped; true when any was.
  bool QuitarEntidad(const TEntidad* Entidad);
  // Every record freed.
  void Reiniciar() { Variables.clear(); }

  int GetNumeroVariables() const { return static_cast<int>(Variables.size()); }

  // Range i of the problem for i = 1..N: the automatic limits when
  // synthesised with Auto, the manual ones when synthesised only, else
  // [ValorFijo, ValorFijo]. Bound as the problem's OnPreparar.
  void EstablecerRangos() const;
  // Variable i of its entity := IndividuoActual element i - 1, i = 1..N
  // (elements past the individual are not read). Bound as the engine's
  // OnAplicarIndividuo.
  void AplicarIndividuo() const;

  // Through the entity of record I (1-based); std::out_of_range outside.
  void SetValor(int I, Real Valor) const;
  Real GetValor(int I) const;
  std::string GetNombre(int I) const;
  int GetTipo(int I) const;
  TEntidad* GetEntidad(int I) const;

  // Fields of record I (1-based); std::out_of_range outside.
  bool GetSintetizable(int I) const { return Registro(I).Sintetizable; }
  bool GetAuto(int I) const { return Registro(I).Auto; }
  Real GetValorFijo(int I) const { return Registro(I).ValorFijo; }
  TRangoVariable GetLimitesAuto(int I) const { return Registro(I).LimitesAuto; }
  TRangoVariable GetLimitesManuales(int I) const { return Registro(I).LimitesManuales; }
  void SetSintetizable(int I, bool V) { Registro(I).Sintetizable = V; }
  void SetAuto(int I, bool V) { Registro(I).Auto = V; }
  void SetValorFijo(int I, Real V) { Registro(I).ValorFijo = V; }
  void SetLimitesAuto(int I, TRangoVariable V) { Registro(I).LimitesAuto = V; }
  void SetLimitesManuales(int I, TRangoVariable V) { Registro(I).LimitesManuales = V; }

  // Every record's manual limits back to the default of its kind.
  void RestablecerLimitesManuales();

  // The limits file, written fresh (no section of an older file survives):
  // "Variable001".. one section per record with Sintetizable, Auto,
  // ValorFijo, LimAutoMin, LimAutoMax, LimManualMin, LimManualMax.
  TResultadoGuardado GuardarLimites(const std::string& NombreFichero) const;
  // Why a limits file cannot be taken for N records: another number of
  // sections, or the first value of a section that is missing, empty or not
  // wholly of its kind ("Si" or "No" for Sintetizable and Auto, for the
  // others a number the window's cells would take, LeerValorEditado, a
  // decimal comma being read as a point).
  struct TFalloLimites {
    enum class TTipo { NumeroSecciones, Valor };
    TTipo Tipo = TTipo::NumeroSecciones;
    // Of the value refused; empty for a section count.
    std::string Seccion;
    std::string Clave;
  };
  // The user's fields of one record as its section holds them.
  struct TLimitesLeidos {
    bool Sintetizable = false;
    bool Auto = false;
    Real ValorFijo = 0;
    TRangoVariable LimitesAuto;
    TRangoVariable LimitesManuales;
  };
  // The limits file read for N records, section by section in file order,
  // into Leidos; the fault when it cannot be taken as it is (Leidos then
  // untouched), nothing otherwise. The file is read once.
  static std::optional<TFalloLimites> LeerLimites(const std::string& NombreFichero, int N,
                                                  std::vector<TLimitesLeidos>& Leidos);
  // Record I takes the fields of Leidos[I - 1]; std::invalid_argument, and
  // nothing changed, for another count than the records'.
  void TomarLimites(const std::vector<TLimitesLeidos>& Leidos);

  static const std::string MensajeNumeroVariablesDiferente;

 private:
  TVariableSintesis& Registro(int I) const;
};

// The one instance, created on first use.
TSintesisVariables& SintesisVariables();
// Tests: every record freed.
void ReiniciarSintesisVariables();

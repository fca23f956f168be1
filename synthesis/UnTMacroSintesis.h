#pragma once
// The common base of the synthesis macros: one task of a synthesis problem
// (a point following a curve, a variable following a function, ...). It owns
// its objectives and restrictions and its design-variable records, registers
// itself and its functions into the problem and the blocks, draws the input
// angles of a new individual and answers the option tree of the problem
// window. The tree addresses a node by a key of decimal digits: "" the macro,
// "c" category c, "ci" item i of c, "cis" sub-item s of that item.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "UnTFuncionAbstracta.h"
#include "UnTIntegerList.h"
#include "UnTPersistent.h"
#include "UnTProblemaOptimizacion.h"
#include "UnTVariableSintesis.h"

// Where the input angles of the precision points come from.
enum class TTipoGestionParametrizacionTemporal : std::uint8_t {
  gestPrefijadaCurva,  // fixed by the target curve
  gestOptimizar,       // design variables of the run
  gestBloqueExterno,   // taken from another block
};

// How the input angles of a new individual are drawn.
enum class TTipoHeuristicoParametrizacionTemporal : std::uint8_t {
  paramTempNinguno,
  paramTempAleatoria,
  paramTempAleatoriaOrdenada,
  paramTempUniforme,
};

// The captions the option tree shows.
const std::string& TituloGestionParametrizacionTemporal(TTipoGestionParametrizacionTemporal T);
const std::string& TituloHeuristicoParametrizacionTemporal(
    TTipoHeuristicoParametrizacionTemporal T);

// Node kinds of the option tree.
enum : int {
  tnPlano = 0,
  tnCasilla = 1,
  tnRadio = 2,
  tnFicheroObjetivo = 3,
  tnListaPuntos = 4,
  tnSelectorVariable = 5,
  tnEdicion = 6,
};

class TMacroSintesis : public TPersistent {
 public:
  TMacroSintesis() = default;
  TMacroSintesis(const TMacroSintesis&) = delete;
  TMacroSintesis& operator=(const TMacroSintesis&) = delete;

  static const TInfoClase& Clase();
  const TInfoClase& GetClase() const override { return Clase(); }

  // The main objective, set by the subclass (not owned here unless it is one
  // of Objetivos); its offset is that of the macro's temporal parameters.
  TFuncionReal* Objetivo = nullptr;
  // Scratch for the initial angles.
  TExtendedList ValoresTemporales;
  // The macro takes part in a run.
  bool Activa = true;
  // Compare the curves from every start point, keeping the best.
  bool EvaluacionObjetivoMultiPunto = true;
  TTipoGestionParametrizacionTemporal TipoGestionParametrizacionTemporal =
      TTipoGestionParametrizacionTemporal::gestOptimizar;
  TTipoHeuristicoParametrizacionTemporal TipoHeuristicoParametrizacionTemporal =
      TTipoHeuristicoParametrizacionTemporal::paramTempAleatoriaOrdenada;
  // The macro's design variables.
  TListaVariablesSintesis Variables;

  // Its functions, 1-based; std::out_of_range outside.
  int GetNumeroObjetivos() const { return static_cast<int>(Objetivos.size()); }
  int GetNumeroRestricciones() const { return static_cast<int>(Restricciones.size()); }
  TFuncionReal* GetObjetivo(int I) const {
    return Objetivos.at(static_cast<std::size_t>(I - 1)).get();
  }
  TRestriccionReal* GetRestriccion(int I) const {
    return Restricciones.at(static_cast<std::size_t>(I - 1)).get();
  }
  // The macro owns what it is given.
  void AgregarObjetivo(std::unique_ptr<TFuncionReal> Funcion) {
    Objetivos.push_back(std::move(Funcion));
  }
  void AgregarRestriccion(std::unique_ptr<TRestriccionReal> Funcion) {
    Restricciones.push_back(std::move(Funcion));
  }

  // The option tree, item by item (c category, i item, s sub-item). The base
  // answers the nodes every macro shows alike: "Gestión" and "Tipo de
  // Inicialización" (category 1), "Multi-Punto" and "Error" (2), "Secuencia
  // de Ángulos" and "Rotura" (3); a subclass answers its "Planteamiento"
  // (category 0) and leaves the rest to the base. A mark on a node that is
  // not editable changes nothing, and a radio takes the choice only when
  // checked.
  virtual int GetTipoItem(int C, int I) const;
  virtual int GetTipoSubItem(int C, int I, int S) const;
  virtual std::string GetTextoValorItem(int C, int I) const;
  virtual std::string GetTextoValorSubItem(int C, int I, int S) const;
  virtual std::string GetTituloItem(int C, int I) const;
  virtual std::string GetTituloSubItem(int C, int I, int S) const;
  virtual int GetMarcaItem(int C, int I) const;
  virtual int GetMarcaSubItem(int C, int I, int S) const;
  virtual void SetMarcaItem(int C, int I, int V);
  virtual void SetMarcaSubItem(int C, int I, int V, int S);
  virtual bool EsItemEditable(int C, int I) const;
  virtual bool EsSubItemEditable(int C, int I, int S) const;
  virtual void SetTextoValorSubItem(int C, int I, const std::string& Texto, int S) = 0;
  virtual void SetTextoValorItem(int C, int I, const std::string& Texto) = 0;
  // Everything a run needs is set.
  virtual bool EstaCompleta() const = 0;
  // Precision points: the number of temporal parameters of its block.
  virtual int GetNumeroPuntos() const = 0;
  // The precision points of the macro's target, whatever its temporal mode:
  // what the block's evaluator makes it store (TGestorBloques::PuntosCoherentes).
  virtual int GetNumeroPuntosObjetivo() const { return GetNumeroPuntos(); }
  virtual int GetNumeroSubItems(int C, int I) const;
  virtual int GetNumeroItemsPlanteamiento() const = 0;
  // Runs again whenever the target changes.
  virtual void Preparar() = 0;
  // The automatic limits of coordinates and of lengths.
  virtual TRangoVariable GetRangoPosicion() const = 0;
  virtual TRangoVariable GetRangoLongitud() const = 0;
  virtual void GuardarPuntoGenerado(int J) = 0;
  // Drives the mechanism through block B's precision points and evaluates the
  // block's functions.
  virtual void EvaluarBloque(int B) = 0;
  // Frees the macro's own records; subclasses then collect their
  // mechanism's variables.
  virtual void RecogerVariables();
  // An entity of the mechanism is about to be deleted: the macro drops its
  // own records that name the entity's node; a subclass that refers to the
  // entity also forgets it.
  virtual void QuitarEntidad(const TEntidad* Entidad);
  // Input angle of precision point K: by default the individual's value
  // (ParametroIndividuo); a macro with fixed angles reads its target.
  virtual Real GetParametroTemporal(int K) const { return ParametroIndividuo(K); }
  // The three macros name themselves by their type.
  virtual std::string GetNombre() const { return GetNombreTipo(); }
  // Also the section name of the macro file.
  virtual std::string GetNombreTipo() const = 0;

  // Key dispatch of the option tree; a key of another length gives empty
  // text, kind 0, mark 0 and changes nothing.
  std::string GetTituloNodo(const std::string& Clave) const;
  std::string GetTextoValorNodo(const std::string& Clave) const;
  void SetTextoValorNodo(const std::string& Clave, const std::string& Texto);
  int GetTipoNodo(const std::string& Clave) const;
  int GetMarcaNodo(const std::string& Clave) const;
  void SetMarcaNodo(const std::string& Clave, int V);
  bool EsNodoEditable(const std::string& Clave) const;
  // Items of category C: 0 the subclass's, 1 two, 2 the objectives and one
  // more, 3 the restrictions; other categories none.
  int GetNumeroItems(int C) const;
  // "Planteamiento", "Parámetrización", "Objetivos", "Restricciones"; empty
  // for other categories.
  static std::string GetTituloCategoria(int C);

  // Before a run: a new block under gestOptimizar or when none exists yet,
  // this macro into the last block, then its active objectives and active
  // restrictions into the problem (and so into the last block); the
  // program's problem, or one apart.
  void Registrar() { Registrar(ProblemaOptimizacion()); }
  void Registrar(TProblemaOptimizacion& Problema);
  // The input angles of a new individual into IndividuoActual from the main
  // objective's offset (0 without one), by TipoHeuristicoParametrizacionTemporal.
  virtual void InicializarParametrosTemporales();
  // Each record's automatic limits by kind: 0 [0, 1], 1 GetRangoPosicion,
  // 2 GetRangoLongitud, 3 [0, 360] (any other kind reads as 1).
  void AsignarRangosVariables();
  // This macro's records released from the merged list.
  void LiberarVariables(TListaVariablesSintesis& Compartida) const;

  // Captions of the two sequence restrictions.
  static const std::string TituloSecuenciaAngulos;
  static const std::string TituloRotura;
  // The value of a node whose point, link or designation is not assigned.
  static const std::string TextoNoAsignado;

 protected:
  // A value text as the tree shows it: between brackets, unless empty.
  static std::string EntreCorchetes(const std::string& Texto);
  // The entity's name, or TextoNoAsignado without one.
  static std::string NombreAsignado(const TEntidad* Entidad);
  // The "Error" item's choices: how many, their captions, the one chosen,
  // choosing one (S within the count) and whether S may be chosen now.
  virtual int GetNumeroTiposError() const { return 0; }
  virtual std::string GetTituloTipoError(int) const { return {}; }
  virtual int GetTipoErrorElegido() const { return 0; }
  virtual void ElegirTipoError(int) {}
  virtual bool EsTipoErrorElegible(int) const { return true; }

  // The common behaviour of the concrete macros.
  //
  // Creates the main objective (owned, the first objective) with this
  // error; at the start of a run, under gestOptimizar, it gives each
  // temporal parameter (problem variables o + 1 ... o + n) [0, 2*pi], then
  // calls IniciarEjecucion.
  TFuncionReal* CrearObjetivoPrincipal(TFuncionAbstracta::TEvento Error);
  // At the start of a run, once the blocks are known (the concrete macros
  // set "Secuencia de Ángulos" there); nothing by default.
  virtual void IniciarEjecucion() {}
  // Creates "Secuencia de Ángulos" over the main objective's parameters and
  // "Rotura" over Ensamblados, both restrictions of the macro.
  void CrearRestriccionesSecuencia();
  // n := GetNumeroPuntos: the flags all True and both sequences of length n.
  void DimensionarPuntos();
  // When a flag is False: the objective's Valor := 100 * the target
  // perimeter and true (the error is not to be computed); false otherwise.
  bool PenalizarRotura(Real PerimetroObjetivo) const;
  // Where "Secuencia de Ángulos" reads: under gestOptimizar the individual
  // from the main objective's offset, Puntos values; otherwise the target's
  // fixed angles (ParametrosObjetivo, which must outlive the restriction),
  // checked only by the macro that opens its block: a macro that joins a
  // block is driven by that block's angles, which its first macro checks.
  void ConfigurarSecuenciaAngulos(const std::vector<Real>& ParametrosObjetivo, int Puntos,
                                  bool AbreSuBloque);
  // The macro is the evaluator of a registered block.
  bool AbreBloque() const;
  // The individual's value at the main objective's offset + K; 0 for a
  // negative K, past the individual or without a main objective.
  Real ParametroIndividuo(int K) const;
  // m: the first of the N precision points with the smallest input angle
  // brought into [0, 2 pi].
  int PrimerAnguloMinimo(int N) const;
  // The block evaluator's walk: precision point j of N at the input angle of
  // point (M + j) mod N, kept in Usados[j]; the motor moved there, the
  // mechanism solved with the flags, and point j stored by every macro of
  // block B (by this macro alone outside the registered blocks).
  void RecorrerPuntos(int B, int N, int M, bool Completo, bool ConFuerzas,
                      std::vector<Real>& Usados);
  // Frees the records, then collects those of what Entidad depends on in
  // its mechanism (none without an entity in a tree).
  void RecolectarVariables(TEntidad* Entidad);

  // Per precision point: the mechanism assembled there.
  std::vector<bool> Ensamblados;
  TRestriccionSecuenciaParametrosTemporales* SecuenciaAngulos = nullptr;
  TRestriccionSecuenciaBooleanos* Rotura = nullptr;

  std::vector<std::unique_ptr<TFuncionReal>> Objetivos;
  std::vector<std::unique_ptr<TRestriccionReal>> Restricciones;
};

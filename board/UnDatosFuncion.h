#pragma once
// How one numeric result is designated (an entity, a category, a variable of
// that category and a vector component), the catalogues of the result
// variables of points and links with their captions, the column texts of the
// cycle tables, and the two reads every consumer uses: the value of a result
// at a position and whether it exists there. Values are taken in the frame of
// the relative-motion panel (MovimientoRelativo()); it is the identity while
// relative motion is off.
//
// Every catalogue function answers "", false or 0 outside its catalogue, so
// an index left over from another kind of entity never reads past an array.
#include <array>
#include <cstdint>
#include <string>

#include "UnTVector.h"
#include "UnTipos.h"

class TEntidad;

enum TCategoriaVariable : std::uint8_t {
  catCinematica = 0,
  catDinamica = 1,
};

enum TComponenteVector : std::uint8_t {
  compModulo = 0,
  compAngulo = 1,
  compX = 2,
  compY = 3,
};

// One designated result. The entity is not owned: a holder that outlives
// tree changes keeps its record in the designation registry
// (UnRegistroDatosFuncion.h), which clears the entity when it goes.
struct TDatosFuncion {
  TEntidad* Entidad = nullptr;  // a point or a link; nullptr: none
  TCategoriaVariable Categoria = catCinematica;
  int Variable = 0;  // index in the category's catalogue; -1: none
  TComponenteVector Componente = compModulo;
};

// A result variable: its caption and whether it has the four components
// (a scalar ignores the component).
struct TDatosVariable {
  const char* Nombre;
  bool Vectorial;
};

inline constexpr std::array<const char*, 2> NombresCategoriaVariable{"Cinemática", "Dinámica"};
inline constexpr std::array<const char*, 4> NombresComponente{"Módulo", "Ángulo", "X", "Y"};

inline constexpr std::array<TDatosVariable, 4> VariablesCinematicasEslabon{{
    {"Posición", false},
    {"Velocidad", false},
    {"Aceleracion", false},
    {"Posición CIR", true},
}};
// Variable 0 is the force at the origin joint, 1 at the other joint (a bar's
// end joint, a slider's guide).
inline constexpr std::array<TDatosVariable, 5> VariablesDinamicasEslabon{{
    {"Fuerza Interna", true},
    {"Fuerza Interna", true},
    {"Fuerza Inercia", true},
    {"Par Inercia", false},
    {"Acc. Equilibrante", false},
}};
inline constexpr std::array<TDatosVariable, 6> VariablesCinematicasPunto{{
    {"Posición", true},
    {"Velocidad", true},
    {"Aceleracion", true},
    {"Acel. Normal", true},
    {"Acel. Tangencial", true},
    {"Posición CIG", true},
}};
inline constexpr std::array<TDatosVariable, 3> VariablesDinamicasPunto{{
    {"Fuerza Interna", true},
    {"Fuerza Externa", true},
    {"Fuerza Inercia", true},
}};

// --- Cycle-table texts ---------------------------------------------------------

inline constexpr std::array<const char*, 4> AbreviaturasComponente{"Mód", "Ang", "X", "Y"};
// The q is a glyph of the Symbol font (θ).
inline constexpr std::array<const char*, 4> SimbolosComponente{"(r)", "(q)", "(X)", "(Y)"};

// What a result column of the cycle tables holds.
enum TTipoColumna : std::uint8_t {
  tcNombre = 0,        // the entity's name
  tcEscalar = 1,       // one value
  tcVectorial = 2,     // four selectable components
  tcFuerzaEnlace = 3,  // a vector shown with the entity on the other side of the joint
};

inline constexpr int ColumnasResultadoPunto = 9;
inline constexpr int ColumnasResultadoEslabon = 11;

inline constexpr std::array<const char*, ColumnasResultadoPunto> TitulosColumnaPunto{
    "", "CIG", "Posición", "Velocidad", "Aceleración", "A.Tangencial", "A.Normal", "F.Enlace",
    "F.Inercia"};
inline constexpr std::array<const char*, ColumnasResultadoEslabon> TitulosColumnaEslabon{
    "",         "CIR",      "Posición",  "Velocidad",      "Aceleración",     "F.Enlace",
    "F.Enlace", "F.Inercia", "Par Inercia", "F.Equilibrante", "Par Equilibrante"};
inline constexpr std::array<TTipoColumna, ColumnasResultadoPunto> TiposColumnaPunto{
    tcNombre,    tcVectorial, tcVectorial, tcVectorial, tcVectorial,
    tcVectorial, tcVectorial, tcVectorial, tcVectorial};
inline constexpr std::array<TTipoColumna, ColumnasResultadoEslabon> TiposColumnaEslabon{
    tcNombre,       tcVectorial, tcEscalar, tcEscalar,   tcEscalar, tcFuerzaEnlace,
    tcFuerzaEnlace, tcVectorial, tcEscalar, tcVectorial, tcEscalar};

// "" (or tcNombre) outside the table.
std::string AbreviaturaComponente(int Componente);
std::string SimboloComponente(int Componente);
std::string TituloColumnaPunto(int Columna);
std::string TituloColumnaEslabon(int Columna);
TTipoColumna TipoColumnaPunto(int Columna);
TTipoColumna TipoColumnaEslabon(int Columna);

// --- Names ------------------------------------------------------------------------

std::string NombreCategoriaVariable(int Categoria);
std::string NombreComponente(int Componente);
std::string NombreVariableEslabon(int Categoria, int Variable);
std::string NombreVariablePunto(int Categoria, int Variable);
bool EsVectorialVariableEslabon(int Categoria, int Variable);
bool EsVectorialVariablePunto(int Categoria, int Variable);
// Number of variables of a category; 0 for another category.
int NumeroVariablesEslabon(int Categoria);
int NumeroVariablesPunto(int Categoria);
// The variable caption: from the link catalogues for a link, else from the
// point catalogues.
std::string NombreDatosFuncion(const TDatosFuncion& Datos);

// --- Values -----------------------------------------------------------------------

// 0 the modulus, 1 the polar angle in degrees in [0, 360), 2 X, 3 Y; any
// other code 0. An angle within the tolerance below a full turn is 0.
Real ComponenteVector(TVector V, int Componente);
// An angle (radians) brought into [0, 2*pi); within the tolerance of a full
// turn it is 0.
Real AnguloEnVuelta(Real Angulo);

// The value of a result at a position, in the relative-motion frame: a link's
// from the link catalogues, any other entity's from the point catalogues.
// 0 for no entity, a position outside its records or a variable outside its
// catalogue.
Real ValorResultado(const TEntidad* Entidad, int Categoria, int Variable, int Posicion,
                    int Componente);
Real ValorResultadoEslabon(const TEntidad* Eslabon, int Categoria, int Variable, int Posicion,
                           int Componente);
Real ValorResultadoPunto(const TEntidad* Punto, int Categoria, int Variable, int Posicion,
                         int Componente);
Real ValorDatosFuncion(const TDatosFuncion& Datos, int Posicion);

// Whether the result exists at a position: its status flag is set and the
// entity is not blocked there. False for no entity, a position outside its
// records, or a category or variable outside the catalogues.
bool ResultadoValido(const TEntidad* Entidad, int Categoria, int Variable, int Posicion);
bool ResultadoEslabonValido(const TEntidad* Eslabon, int Categoria, int Variable, int Posicion);
bool ResultadoPuntoValido(const TEntidad* Punto, int Categoria, int Variable, int Posicion);
bool DatosFuncionValido(const TDatosFuncion& Datos, int Posicion);

// --- Normalised angles -------------------------------------------------------------

// While set, a bar's "Posición" is first brought into [0, 2*pi), so it reads
// in [0, 360). Off by default: tables, diagrams and exports get the plain
// difference of angles. Set only through TNormalizarAngulos.
bool NormalizandoAngulos();

// Sets the flag for its lifetime and puts back what was there, so an
// exception during a read cannot leave it on.
class TNormalizarAngulos {
public:
  TNormalizarAngulos();
  ~TNormalizarAngulos();
  TNormalizarAngulos(const TNormalizarAngulos&) = delete;
  TNormalizarAngulos& operator=(const TNormalizarAngulos&) = delete;

private:
  bool Anterior;
};

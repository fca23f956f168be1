// The path macro on fed points: its objective for each error type, the
// penalty, its limits, its option tree, its target file and its properties.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../support/CarpetaTemporal.h"
#include "MacroTrayectoriaPrueba.h"
#include "UnSerializador.h"
#include "UnTFicheroIni.h"
#include "UnTGestorBloques.h"

namespace {

using TGestion = TTipoGestionParametrizacionTemporal;

// Perimeters: A = 4 + sqrt 5 + sqrt 17 + sqrt 10, B = 4 + 3 + sqrt 17 + 2.
constexpr double PerimetroA = 13.521451263285831;
// PerimetroB also sets the broken-point penalty: the penalty test expects 100 times it, about
// 1312.31.
constexpr double PerimetroB = 13.123105625617661;

// One scoring case. Salida's first entry is the best alignment counted from 1: local multi-point
// is best at r = 2 (2.035), so it expects 3. Optimal adds the angle, and turning adds the pair (i,
// r) from 1 plus the angle and the perimeter ratio A / B.
struct TCasoObjetivo {
  TTipoErrorCurva2D Tipo;
  bool MultiPunto;
  double Valor;
  std::vector<double> Salida;
};

// Point-wise totals worked from each measure over the four alignments r
// (target started at r): absolute 2.828, 15.162, 19.100, 11.236; centroid
// 3.236, 15.083, 18.974, 11.123; local 4.041, 7.703, 2.035, 7.650; optimal
// 2.053, 4.580, 0.696 (at 163.715 degrees), 4.493. Off multi-point only
// r = 0 counts. The turning value is the best (i, r) pair of the turning
// tests, generated 3 against target 1.
const TCasoObjetivo Objetivos[] = {
    {errorPosicionAbsoluta, true, 2.8284271247461903, {1}},
    {errorPosicionAbsolutaRelativaCentroide, true, 3.23606797749979, {1}},
    {errorPosicionRelativaLocal, true, 2.035026827962799, {3}},
    {errorPosicionRelativaOptima, true, 0.6955736267627509, {3, 163.71507752811658}},
    {errorTurning, true, 0.04172339114884771,
     {4, 2, 196.67893674321385, PerimetroA / PerimetroB}},
    {errorPosicionRelativaLocal, false, 4.040840005787089, {1}},
    {errorPosicionRelativaOptima, false, 2.0527586559427737, {1, 343.3611943295737}},
    // The turning search covers every pair whatever multi-point says.
    {errorTurning, false, 0.04172339114884771,
     {4, 2, 196.67893674321385, PerimetroA / PerimetroB}},
};

// Each case sets the multi-point flag before scoring, because the flag narrows the search to r = 0
// for the position types.
TEST_F(PruebaTrayectoria, ObjetivoSobrePuntosDados) {
  for (const TCasoObjetivo& c : Objetivos) {
    // All the cases run inside one test, so the trace tags any failure with the error type's name
    // and the flag.
    SCOPED_TRACE(testing::Message() << NombreTipoErrorCurva2D(c.Tipo) << " " << c.MultiPunto);
    Macro.EvaluacionObjetivoMultiPunto = c.MultiPunto;
    CercaDe(Puntuar(c.Tipo), c.Valor);
    // ASSERT stops the case on a size mismatch before the loop below indexes Salida.
    ASSERT_EQ(Macro.Salida().size(), c.Salida.size());
    for (std::size_t k = 0; k < c.Salida.size(); ++k) CercaDe(Macro.Salida()[k], c.Salida[k]);
  }
}

// The X/Y errors kept must be those of the winning alignment. Their lengths add to r = 2's 2.035,
// not to r = 3's 7.650, which was measured later.
TEST_F(PruebaTrayectoria, ErroresDeLaMejorAlineacion) {
  // Local shape is best at r = 2 though r = 3 is measured last.
  Puntuar(errorPosicionRelativaLocal);
  Real Total = 0;
  for (std::size_t i = 0; i < 4; ++i) Total += std::hypot(Macro.GetErrorX()[i], Macro.GetErrorY()[i]);
  CercaDe(Total, 2.035026827962799);
}

// A generated curve fed equal to the target must score 0 within 1e-12 under every error type.
TEST_F(PruebaTrayectoria, CurvasIgualesValenCeroConCadaTipo) {
  for (int t = 0; t < NumeroTiposErrorCurva2D; ++t) {
    SCOPED_TRACE(t);
    // Casting the loop counter relies on the error types being numbered 0 to
    // NumeroTiposErrorCurva2D - 1.
    Macro.SetTipoErrorCurva2D(static_cast<TTipoErrorCurva2D>(t));
    Macro.Alimentar(CurvaObjetivoPrueba());
    EXPECT_NEAR(static_cast<double>(Macro.Evaluar()), 0, 1e-12);
  }
}

TEST_F(PruebaTrayectoria, TamanoYLimites) {
  // B's bounds are 4 x 3: Tamano 2 x 5; its centroid (2, 1.25).
  CercaDe(Macro.GetTamano(), 10);
  for (int t = 0; t < NumeroTiposErrorCurva2D; ++t) {
    SCOPED_TRACE(t);
    Macro.SetTipoErrorCurva2D(static_cast<TTipoErrorCurva2D>(t));
    const TRangoVariable P = Macro.GetRangoPosicion(), L = Macro.GetRangoLongitud();
    // Only type 0 (absolute position) has a position range. -8.75 and 12 equal the centroid's 1.25
    // minus 10 and its 2 plus 10. Every other type expects [0, 0].
    CercaDe(P.Min, t == 0 ? -8.75 : 0);
    CercaDe(P.Max, t == 0 ? 12 : 0);
    // The length range is [0, 10] whatever the type.
    CercaDe(L.Min, 0);
    CercaDe(L.Max, 10);
  }
}

TEST_F(PruebaTrayectoria, PuntoRotoPenalizaYConservaLaSalida) {
  Macro.SetTipoErrorCurva2D(errorTurning);
  Puntuar(errorTurning);
  // The outputs of the good evaluation are copied first, so the check below can show that a broken
  // point leaves them untouched.
  const std::vector<Real> Previa = Macro.Salida();
  // Point 2 is marked not assembled. Evaluar then returns the fixed penalty of 100 times B's
  // perimeter instead of measuring.
  Macro.SetEnsamblado(2, false);
  Macro.Alimentar(CurvaObjetivoPrueba());
  CercaDe(Macro.Evaluar(), 100 * PerimetroB);
  EXPECT_EQ(Macro.Salida(), Previa);
  TRestriccionReal* Rotura = Macro.RestriccionRotura();
  // The break constraint must be evaluated before its count is read. One unassembled point gives
  // one breach.
  Rotura->Evaluar();
  EXPECT_EQ(Rotura->NumeroIncumplimientos, 1);
  EXPECT_FALSE(Rotura->Cumple());
}

// Indices 4, -1 and 100 are outside the four points. The curve keeps 4 points and still scores the
// fed 2.828, so SetEnsamblado(4, false) broke nothing.
TEST_F(PruebaTrayectoria, IndicesFueraDeLosPuntosSeIgnoran) {
  Macro.Alimentar(CurvaGeneradaPrueba());
  Macro.SetPuntoGenerado(4, Vector(50, 50), 1);
  Macro.SetPuntoGenerado(-1, Vector(50, 50), 1);
  Macro.SetEnsamblado(4, false);
  Macro.GuardarPuntoGenerado(4);
  Macro.GuardarPuntoGenerado(100);
  EXPECT_EQ(Macro.GetCurvaGenerada().NumeroPuntos, 4);
  Macro.SetTipoErrorCurva2D(errorPosicionAbsoluta);
  CercaDe(Macro.Evaluar(), 2.8284271247461903);
}

// An open target still yields a closed generated curve, whose point count follows the target's 4.
TEST_F(PruebaTrayectoria, CurvaGeneradaSiempreCerrada) {
  TCurva2D Abierta = CurvaObjetivoPrueba();
  Abierta.SetCerrada(false);
  Macro.SetCurvaObjetivo(Abierta);
  EXPECT_FALSE(Macro.GetCurvaObjetivo().Cerrada);
  EXPECT_TRUE(Macro.GetCurvaGenerada().Cerrada);
  EXPECT_EQ(Macro.GetCurvaGenerada().NumeroPuntos, 4);
}

// The target always counts 4 points. Design points are 4 only under gestOptimizar and 0 otherwise.
TEST_F(PruebaTrayectoria, PuntosDeParametrizacionSegunGestion) {
  // Only an optimising macro adds temporal variables.
  struct TCaso {
    TGestion Gestion;
    int Puntos;
  };
  const TCaso Casos[] = {{TGestion::gestOptimizar, 4},
                         {TGestion::gestPrefijadaCurva, 0},
                         {TGestion::gestBloqueExterno, 0}};
  for (const TCaso& c : Casos) {
    Macro.TipoGestionParametrizacionTemporal = c.Gestion;
    EXPECT_EQ(Macro.GetNumeroPuntos(), c.Puntos);
    EXPECT_EQ(Macro.GetNumeroPuntosObjetivo(), 4);
  }
}

// --- The option tree ---

struct TCasoNodo {
  // Keys nest by digits: "010" is a child of "01". Marca is the check or radio state, and Valor is
  // the bracketed text shown beside a plain or list node.
  const char* Clave;
  const char* Titulo;
  int Tipo;
  const char* Valor;
  int Marca;
  bool Editable;
};

// Without a point, a closed target B read from "b.txt", type turning,
// position, gestOptimizar, "Aleatorio Ordenado", multi-point on.
const TCasoNodo Nodos[] = {
    {"00", "Punto", tnListaPuntos, "[- No Asignado -]", 0, false},
    {"01", "Variable", tnPlano, "[Posición]", 0, false},
    {"010", "Posición", tnRadio, "", 1, true},
    {"011", "Velocidad", tnRadio, "", 0, true},
    {"012", "Aceleracion", tnRadio, "", 0, true},
    {"02", "Curva", tnFicheroObjetivo, "[b.txt]", 0, false},
    {"020", "Cerrada", tnCasilla, "", 1, true},
    {"021", "Perímetro", tnPlano, "[13.1231056256177]", 0, false},
    {"10", "Gestión", tnPlano, "[Optimizar]", 0, false},
    {"100", "Prefijada en Planteamiento", tnRadio, "", 0, true},
    {"101", "Optimizar", tnRadio, "", 1, true},
    {"102", "Externa", tnRadio, "", 0, true},
    {"11", "Tipo de Inicialización", tnPlano, "[Aleatorio Ordenado]", 0, false},
    {"112", "Aleatorio Ordenado", tnRadio, "", 1, true},
    {"113", "Uniforme", tnRadio, "", 0, true},
    {"20", "Multi-Punto", tnCasilla, "", 1, true},
    {"21", "Error", tnPlano, "[Función de Turning]", 0, false},
    {"210", "Posición Absoluta", tnRadio, "", 0, true},
    {"213", "Posición Relativa Óptima", tnRadio, "", 0, true},
    {"214", "Función de Turning", tnRadio, "", 1, true},
    {"30", "Secuencia de Ángulos", tnCasilla, "", 1, true},
    {"31", "Rotura", tnCasilla, "", 1, true},
    {"215", "", tnPlano, "", 0, false},
    {"22", "", tnPlano, "", 0, false},
};

// The last two table rows, "215" and "22", are keys past the end. They must read as blank, plain,
// non-editable nodes.
TEST_F(PruebaTrayectoria, ArbolDeOpciones) {
  TCarpetaTemporal Carpeta;
  const std::string Fichero = Carpeta.Ruta("b.txt");
  std::ofstream(Fichero) << "0 0\n4 0\n4 3\n0 2\n";
  TTrayectoriaAlimentada M;
  M.SetFicheroTrayectoria(Fichero);
  ASSERT_TRUE(M.GetCargada());
  // The target is marked closed before checking, which is the state the table's Cerrada row
  // expects.
  M.SetMarcaNodo("020", 1);
  for (const TCasoNodo& c : Nodos) {
    SCOPED_TRACE(c.Clave);
    EXPECT_EQ(M.GetTituloNodo(c.Clave), c.Titulo);
    EXPECT_EQ(M.GetTipoNodo(c.Clave), c.Tipo);
    const std::string Valor = M.GetTextoValorNodo(c.Clave);
    // The file's path depends on the temporary folder, so its expected text is built here.
    if (std::string(c.Clave) == "02")
      EXPECT_EQ(Valor, "[" + Fichero + "]");
    else
      EXPECT_EQ(Valor, c.Valor);
    EXPECT_EQ(M.GetMarcaNodo(c.Clave), c.Marca);
    EXPECT_EQ(M.EsNodoEditable(c.Clave), c.Editable);
  }
  // Group 0 holds 00, 01 and 02, so it counts 3. Groups 2 and 3 count 2 each, because the blank
  // "22" is not counted.
  EXPECT_EQ(M.GetNumeroItems(0), 3);
  EXPECT_EQ(M.GetNumeroItems(2), 2);
  EXPECT_EQ(M.GetNumeroItems(3), 2);
  // Each triple is group, item, child count: 01 has 3 radios, 02 has 2, 10 has 3, 11 has 4, and 21
  // has the 5 error types. The checkbox 20 has 0.
  const int SubItems[][3] = {{0, 1, 3}, {0, 2, 2}, {1, 0, 3}, {1, 1, 4}, {2, 1, 5}, {2, 0, 0}};
  for (const auto& s : SubItems) EXPECT_EQ(M.GetNumeroSubItems(s[0], s[1]), s[2]);
  EXPECT_EQ(M.GetNombre(), "Síntesis de Curva");
}

// The optimal-relative option (213) is editable only while the target is closed. The local one
// (212) stays editable either way.
TEST_F(PruebaTrayectoria, OptimaSoloConObjetivoCerrado) {
  Macro.SetMarcaNodo("020", 0);
  EXPECT_FALSE(Macro.GetCurvaObjetivo().Cerrada);
  EXPECT_FALSE(Macro.EsNodoEditable("213"));
  EXPECT_TRUE(Macro.EsNodoEditable("212"));
  Macro.SetMarcaNodo("020", 1);
  EXPECT_TRUE(Macro.EsNodoEditable("213"));
}

TEST_F(PruebaTrayectoria, MarcarErrorFijaTipoYSalidas) {
  // These are the objective parameter counts per error type, the same as the Salida sizes in the
  // scoring table.
  const int Salidas[NumeroTiposErrorCurva2D] = {1, 1, 1, 2, 4};
  for (int s = 0; s < NumeroTiposErrorCurva2D; ++s) {
    SCOPED_TRACE(s);
    Macro.SetMarcaNodo("21" + std::to_string(s), 1);
    EXPECT_EQ(Macro.GetTipoErrorCurva2D(), s);
    // Preparar must run before NumeroParametros is read, so that the count follows the newly
    // marked type.
    Macro.Preparar();
    EXPECT_EQ(Macro.GetObjetivo(1)->NumeroParametros, Salidas[s]);
    EXPECT_EQ(Macro.GetMarcaNodo("21" + std::to_string(s)), 1);
  }
  // Unchecking changes nothing.
  Macro.SetMarcaNodo("210", 0);
  // The loop ended on index 4, turning. Unchecking 210 does not move the type back to absolute.
  EXPECT_EQ(Macro.GetTipoErrorCurva2D(), errorTurning);
}

TEST_F(PruebaTrayectoria, MarcasDeLasDemasOpciones) {
  Macro.SetMarcaNodo("012", 1);
  // The third radio under 01 sets VariablePunto to its index, 2.
  EXPECT_EQ(Macro.VariablePunto, 2);
  EXPECT_EQ(Macro.GetTextoValorNodo("01"), "[Aceleracion]");
  Macro.SetMarcaNodo("100", 1);
  EXPECT_EQ(Macro.TipoGestionParametrizacionTemporal, TGestion::gestPrefijadaCurva);
  Macro.SetMarcaNodo("111", 1);
  EXPECT_EQ(Macro.TipoHeuristicoParametrizacionTemporal,
            TTipoHeuristicoParametrizacionTemporal::paramTempAleatoria);
  Macro.SetMarcaNodo("20", 0);
  EXPECT_FALSE(Macro.EvaluacionObjetivoMultiPunto);
  Macro.SetMarcaNodo("30", 0);
  Macro.SetMarcaNodo("31", 0);
  // Unchecking 30 and 31 deactivates the sequence and break constraints.
  EXPECT_FALSE(Macro.RestriccionSecuencia()->Activa);
  EXPECT_FALSE(Macro.RestriccionRotura()->Activa);
  // An empty key with mark 0 switches off the whole macro.
  Macro.SetMarcaNodo("", 0);
  EXPECT_FALSE(Macro.Activa);
}

// --- Target file and properties ---

TEST_F(PruebaTrayectoria, FicheroInexistenteNoCarga) {
  // A missing file keeps its name in the macro and in node 02, but leaves the macro unloaded,
  // incomplete and with no target points.
  TTrayectoriaAlimentada M;
  M.SetFicheroTrayectoria("/no/existe/curva.txt");
  EXPECT_EQ(M.GetFicheroTrayectoria(), "/no/existe/curva.txt");
  EXPECT_FALSE(M.GetCargada());
  EXPECT_FALSE(M.EstaCompleta());
  EXPECT_EQ(M.GetCurvaObjetivo().NumeroPuntos, 0);
  EXPECT_EQ(M.GetTextoValorNodo("02"), "[/no/existe/curva.txt]");
}

TEST_F(PruebaTrayectoria, PropiedadesPublicadasEnOrden) {
  const TInfoClase& C = TMacroSintesisTrayectoria::Clase();
  const auto& Propias = C.GetPropiedadesPropias();
  // Three properties belong to the class itself, in this order. The class lists 6 properties in
  // total.
  ASSERT_EQ(Propias.size(), 3u);
  EXPECT_EQ(Propias[0].Nombre, "FicheroTrayectoria");
  EXPECT_EQ(Propias[1].Nombre, "NombrePuntoMecanismo");
  EXPECT_EQ(Propias[2].Nombre, "TipoErrorCurva2D");
  // The error type is published by name: value 4 is errorTurning.
  EXPECT_EQ(Propias[2].NombresValores.at(4), "errorTurning");
  EXPECT_EQ(C.GetPropiedades().size(), 6u);
  EXPECT_EQ(Macro.GetNombrePuntoMecanismo(), "- No Asignado -");
  // A name that matches no mechanism point is only stored as read. The assigned point stays "- No
  // Asignado -".
  Macro.SetNombrePuntoMecanismo("Punto 7");
  EXPECT_EQ(Macro.GetNombrePuntoLeido(), "Punto 7");
  EXPECT_EQ(Macro.GetNombrePuntoMecanismo(), "- No Asignado -");
  EXPECT_EQ(TMacroSintesisTrayectoria().GetTipoErrorCurva2D(), errorTurning);
  // The macro file's reader makes a new macro from the class.
  const auto Nueva = C.CrearInstancia();
  ASSERT_NE(dynamic_cast<TMacroSintesisTrayectoria*>(Nueva.get()), nullptr);
  EXPECT_EQ(static_cast<TMacroSintesisTrayectoria*>(Nueva.get())->GetTipoErrorCurva2D(),
            errorTurning);
}

TEST_F(PruebaTrayectoria, FicheroDeMacroIdaYVuelta) {
  TCarpetaTemporal Carpeta;
  const std::string Fichero = Carpeta.Ruta("b.txt");
  std::ofstream(Fichero) << "0 0\n4 0\n4 3\n0 2\n";
  TTrayectoriaAlimentada M;
  M.SetFicheroTrayectoria(Fichero);
  M.SetTipoErrorCurva2D(errorPosicionRelativaLocal);
  M.TipoGestionParametrizacionTemporal = TGestion::gestPrefijadaCurva;
  TFicheroIni Ini;
  // The save writes 6 keys under the section, and it writes the error type by its enum name.
  SerializadorINI().SaveObjToIniFile(Ini, &M, "Síntesis de Curva");
  EXPECT_EQ(Ini.LeerCadena("Síntesis de Curva", "FicheroTrayectoria", ""), Fichero);
  EXPECT_EQ(Ini.LeerCadena("Síntesis de Curva", "NombrePuntoMecanismo", ""), "- No Asignado -");
  EXPECT_EQ(Ini.LeerCadena("Síntesis de Curva", "TipoErrorCurva2D", ""),
            "errorPosicionRelativaLocal");
  EXPECT_EQ(Ini.LeerClaves("Síntesis de Curva").size(), 6u);

  TTrayectoriaAlimentada Leida;
  std::string NoEncontradas;
  // An empty NoEncontradas means every key was found. The load then reads the target file again,
  // giving 4 points.
  SerializadorINI().LoadObjFromIniFile(Ini, &Leida, NoEncontradas, "Síntesis de Curva");
  EXPECT_EQ(NoEncontradas, "");
  EXPECT_TRUE(Leida.GetCargada());
  EXPECT_EQ(Leida.GetCurvaObjetivo().NumeroPuntos, 4);
  EXPECT_EQ(Leida.GetTipoErrorCurva2D(), errorPosicionRelativaLocal);
  // The local type's single objective parameter is set up by the load itself, with no marking of
  // nodes.
  EXPECT_EQ(Leida.GetObjetivo(1)->NumeroParametros, 1);
  EXPECT_EQ(Leida.GetNombrePuntoLeido(), "- No Asignado -");
  // The management setting also survives the round trip.
  EXPECT_EQ(Leida.TipoGestionParametrizacionTemporal, TGestion::gestPrefijadaCurva);
}

}  // namespace

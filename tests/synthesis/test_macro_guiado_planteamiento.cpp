// The guidance macro's statement: loading its two targets, completeness,
// the option tree, the automatic limits, its published properties and a
// deleted link.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CarpetaTemporal.h"
#include "MacroGuiadoPrueba.h"
#include "UnSerializador.h"
#include "UnTFicheroIni.h"

namespace {
using TGestion = TTipoGestionParametrizacionTemporal;
using THeuristico = TTipoHeuristicoParametrizacionTemporal;

// A closed path file of the given (t, x, y) points, angles in radians.
std::string FicheroTrayectoria(const TCarpetaTemporal& Carpeta, const std::string& Nombre,
                               const std::vector<std::string>& Puntos, bool Cerrada = true) {
  // Builds an INI-style path file with CRLF line ends: a header section holding the point count,
  // the radians flag and the closed flag, then one coordinate key per point. Each point string is
  // "t x y", so PuntosBase gives NPuntos=4 and PS1=0 0 0 up to PS4=3 0 2.
  std::string Texto = "[DatosSíntesis]\r\nNPuntos=" + std::to_string(Puntos.size()) +
                      "\r\nRadianes=Si\r\nCerrada=" + (Cerrada ? "Si" : "No") +
                      "\r\n[Coordenadas]\r\n";
  // Keys are numbered from 1, so the K-th string is written as PS(K+1).
  for (std::size_t K = 0; K < Puntos.size(); ++K)
    Texto += "PS" + std::to_string(K + 1) + "=" + Puntos[K] + "\r\n";
  // The returned path is what the tests hand to SetFicheroCurva and what the tree's file nodes
  // later show in brackets.
  const std::string Ruta = Carpeta.Ruta(Nombre);
  EscribirBytes(Ruta, Texto);
  return Ruta;
}

// Target 0: B = (0, 0), (4, 0), (4, 3), (0, 2), perimeter 4 + 3 + sqrt(17)
// + 2 = 13.123105625617661; target 1 a 2 x 1 rectangle, perimeter 6.
const std::vector<std::string> PuntosBase = {"0 0 0", "1 4 0", "2 4 3", "3 0 2"};
// Its t values 0, 1, 2 and 3 are the parameters that the generated curve 1 must carry once loaded.
const std::vector<std::string> PuntosExtremo = {"0 0 0", "1 2 0", "2 2 1", "3 0 1"};

// Each test gets its own temporary folder for path files and a fresh macro; the links it guides
// come from PruebaGuiado's F.
class Planteamiento : public PruebaGuiado {
 protected:
  TCarpetaTemporal Carpeta;
  TMacroSintesisGuiadoCIR M;
};
}  // namespace

TEST_F(Planteamiento, OneTargetLoadedPreparesOnlyThatTarget) {
  M.SetEslabon(F.Acoplador);
  // SetFicheroCurva loads at once: target 0 counts as loaded, and generated curve 0 and the
  // per-point arrays are sized from it, while target 1 stays empty.
  M.SetFicheroCurva(0, FicheroTrayectoria(Carpeta, "base.txt", PuntosBase));
  EXPECT_TRUE(M.GetCurvaCargada(0));
  EXPECT_FALSE(M.GetCurvaCargada(1));
  EXPECT_FALSE(M.EstaCompleta());
  EXPECT_EQ(M.GetCurvaGenerada(0).NumeroPuntos, 4);
  EXPECT_EQ(M.GetCurvaGenerada(1).NumeroPuntos, 0);
  // 2 x the diagonal of target 0's 4 x 3 bounds.
  EXPECT_NEAR(M.GetTamano(), 10, 1e-12);
  // The assembled flags follow target 0 even while the macro is still incomplete.
  EXPECT_EQ(M.GetEnsamblados().size(), 4u);

  M.SetFicheroCurva(1, FicheroTrayectoria(Carpeta, "extremo.txt", PuntosExtremo));
  // With both targets at 4 points and a link set, the macro becomes complete.
  EXPECT_TRUE(M.EstaCompleta());
  // Now target 1 was prepared last: 2 x sqrt(2^2 + 1^2).
  EXPECT_NEAR(M.GetTamano(), 2 * std::sqrt(Real(5)), 1e-12);
  EXPECT_EQ(M.GetCurvaGenerada(1).NumeroPuntos, 4);
  // The generated curve copies the target's file parameters, not the positions 0..3 by coincidence
  // of order: here they are the same.
  EXPECT_EQ(M.GetCurvaGenerada(1).Parametros, (std::vector<double>{0, 1, 2, 3}));
}

TEST_F(Planteamiento, CompletenessNeedsBothTargetsOfOneSizeAndALink) {
  struct TCaso {
    const char* Nombre;
    std::vector<std::string> Base, Extremo;
    bool ConEslabon;
    bool Completa;
  };
  // Each case breaks one condition. "one point each" has equal sizes and a link, yet it is still
  // incomplete.
  const TCaso Casos[] = {
      {"both of 4, a link", PuntosBase, PuntosExtremo, true, true},
      {"no link", PuntosBase, PuntosExtremo, false, false},
      {"4 and 5 points", PuntosBase, {"0 0 0", "1 2 0", "2 2 1", "3 0 1", "4 -1 0"}, true, false},
      {"one point each", {"0 0 0"}, {"0 1 1"}, true, false},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nombre);
    // A new macro per case, so no earlier case's targets or link carry over.
    TMacroSintesisGuiadoCIR Macro;
    Macro.SetEslabon(C.ConEslabon ? F.Acoplador : nullptr);
    Macro.SetFicheroCurva(0, FicheroTrayectoria(Carpeta, "b.txt", C.Base));
    Macro.SetFicheroCurva(1, FicheroTrayectoria(Carpeta, "e.txt", C.Extremo));
    EXPECT_EQ(Macro.EstaCompleta(), C.Completa);
    // The per-point arrays and both sequences follow target 0.
    const std::size_t N = C.Base.size();
    // Target 1 with 5 points does not resize these: they keep target 0's 4.
    EXPECT_EQ(Macro.GetEnsamblados().size(), N);
    EXPECT_EQ(Macro.GetParametrosUsados().size(), N);
    // Restriction 1 is the angle sequence and restriction 2 the break check (nodes "30" and "31"
    // toggle them below). Both are sequences whose Longitud is the target's point count.
    EXPECT_EQ(static_cast<TRestriccionSecuencia*>(Macro.GetRestriccion(1))->Longitud,
              static_cast<int>(N));
    EXPECT_EQ(static_cast<TRestriccionSecuencia*>(Macro.GetRestriccion(2))->Longitud,
              static_cast<int>(N));
    // A target marked not loaded makes the macro incomplete.
    Macro.SetCurvaCargada(1, false);
    EXPECT_FALSE(Macro.EstaCompleta());
  }
}

TEST_F(Planteamiento, MissingFileLeavesTheTargetUnloaded) {
  M.SetEslabon(F.Acoplador);
  M.SetFicheroCurva(1, FicheroTrayectoria(Carpeta, "extremo.txt", PuntosExtremo));
  const std::string Falta = Carpeta.Ruta("no-such-file.txt");
  // Target 1 loads first; the missing file then leaves target 0 unloaded and empty, but the path
  // is still stored.
  M.SetFicheroCurva(0, Falta);
  EXPECT_EQ(M.GetFicheroCurva(0), Falta);
  EXPECT_FALSE(M.GetCurvaCargada(0));
  EXPECT_EQ(M.GetCurvaObjetivo(0).NumeroPuntos, 0);
  EXPECT_FALSE(M.EstaCompleta());
  // The file node shows the stored path even when nothing was read from it.
  EXPECT_EQ(M.GetTextoValorNodo("01"), "[" + Falta + "]");
}

// The tree's nodes by key: title, kind, value text, mark and editability,
// with a link, target 0 open and target 1 closed, under the defaults.
TEST_F(Planteamiento, OptionTreeAnswersEachKey) {
  M.SetEslabon(F.Acoplador);
  // Target 0 is written open and target 1 closed, which sets the "010" and "020" marks checked
  // below.
  const std::string Base = FicheroTrayectoria(Carpeta, "base.txt", PuntosBase, false);
  const std::string Extremo = FicheroTrayectoria(Carpeta, "extremo.txt", PuntosExtremo);
  M.SetFicheroCurva(0, Base);
  M.SetFicheroCurva(1, Extremo);
  const std::string Eslabon = "[" + F.Acoplador->GetNombre() + "]";
  struct TNodo {
    const char* Clave;
    std::string Titulo;
    int Tipo;
    std::string Valor;
    int Marca;
    bool Editable;
  };
  // Each key character picks a child one level down: "0" is the statement group, "01" its second
  // item, "011" that item's second subitem. A key that is too deep, such as "0123", gives an
  // empty, plain, unmarked node. "213" is not editable because target 0 is open.
  const TNodo Nodos[] = {
      {"", "Síntesis de Guiado basada en CIRs", tnPlano, "", 1, false},
      {"0", "Planteamiento", tnPlano, "", 0, false},
      {"00", "Eslabón", tnListaPuntos, Eslabon, 0, false},
      {"01", "Curva Punto Base", tnFicheroObjetivo, "[" + Base + "]", 0, false},
      {"010", "Cerrada", tnCasilla, "", 0, true},
      // Open: 4 + 3 + sqrt(17); shortest form.
      {"011", "Perímetro", tnPlano, "[11.1231056256177]", 0, false},
      {"02", "Curva PuntoExtremo", tnFicheroObjetivo, "[" + Extremo + "]", 0, false},
      {"020", "Cerrada", tnCasilla, "", 1, true},
      {"021", "Perímetro", tnPlano, "[6]", 0, false},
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
      {"213", "Posición Relativa Óptima", tnRadio, "", 0, false},
      {"214", "Función de Turning", tnRadio, "", 1, true},
      {"30", "Secuencia de Ángulos", tnCasilla, "", 1, true},
      {"31", "Rotura", tnCasilla, "", 1, true},
      {"0123", "", tnPlano, "", 0, false},
  };
  for (const TNodo& N : Nodos) {
    SCOPED_TRACE(N.Clave);
    EXPECT_EQ(M.GetTituloNodo(N.Clave), N.Titulo);
    EXPECT_EQ(M.GetTipoNodo(N.Clave), N.Tipo);
    EXPECT_EQ(M.GetTextoValorNodo(N.Clave), N.Valor);
    EXPECT_EQ(M.GetMarcaNodo(N.Clave), N.Marca);
    EXPECT_EQ(M.EsNodoEditable(N.Clave), N.Editable);
  }
  // Top-level groups 0 to 3 hold 3, 2, 2 and 2 items: the link and two targets; management and
  // initialisation; multi-point and error; sequence and break.
  const int Items[] = {3, 2, 2, 2};
  for (int C = 0; C < 4; ++C) EXPECT_EQ(M.GetNumeroItems(C), Items[C]) << C;
  struct TCuenta {
    int C, I, SubItems;
  };
  // For example, (0, 1) is target 0 with Cerrada and Perímetro, (1, 0) the three management
  // radios, and (2, 1) the five error types.
  for (const TCuenta& T : {TCuenta{0, 0, 0},
                           {0, 1, 2},
                           {0, 2, 2},
                           {1, 0, 3},
                           {1, 1, 4},
                           {2, 0, 0},
                           {2, 1, 5},
                           {3, 0, 0},
                           {3, 1, 0}})
    EXPECT_EQ(M.GetNumeroSubItems(T.C, T.I), T.SubItems) << T.C << T.I;

  // With no link, the link node falls back to the unassigned text.
  M.SetEslabon(nullptr);
  EXPECT_EQ(M.GetTextoValorNodo("00"), "[- No Asignado -]");
  // Nothing is edited as text.
  M.SetTextoValorNodo("00", "x");
  // The perimeter text is unchanged after the attempt, since text edits are ignored.
  M.SetTextoValorNodo("011", "5");
  EXPECT_EQ(M.GetTextoValorNodo("011"), "[11.1231056256177]");
}

TEST_F(Planteamiento, OptimalPositionIsRefusedWhileEitherTargetIsOpen) {
  struct TCaso {
    // Editable is expected only when both targets are closed.
    bool Cerrada0, Cerrada1, Editable;
  };
  M.SetFicheroCurva(0, FicheroTrayectoria(Carpeta, "base.txt", PuntosBase));
  M.SetFicheroCurva(1, FicheroTrayectoria(Carpeta, "extremo.txt", PuntosExtremo));
  for (const TCaso& C : {TCaso{false, false, false},
                         {true, false, false},
                         {false, true, false},
                         {true, true, true}}) {
    SCOPED_TRACE(std::to_string(C.Cerrada0) + std::to_string(C.Cerrada1));
    // Turning is reset each round, so the check at the end shows whether the "213" mark was taken.
    M.SetMarcaNodo("214", 1);
    // The boolean becomes mark 0 or 1, and that mark sets the target's Cerrada.
    M.SetMarcaNodo("010", C.Cerrada0);
    M.SetMarcaNodo("020", C.Cerrada1);
    EXPECT_EQ(M.GetCurvaObjetivo(0).Cerrada, C.Cerrada0);
    EXPECT_EQ(M.GetCurvaObjetivo(1).Cerrada, C.Cerrada1);
    EXPECT_EQ(M.EsNodoEditable("213"), C.Editable);
    // When "213" is not editable, checking it leaves the type at turning.
    M.SetMarcaNodo("213", 1);
    EXPECT_EQ(M.GetTipoError(), C.Editable ? errorPosicionRelativaOptima : errorTurning);
  }
}

TEST_F(Planteamiento, ChecksSetWhatTheirNodesShow) {
  M.SetFicheroCurva(0, FicheroTrayectoria(Carpeta, "base.txt", PuntosBase));
  M.SetFicheroCurva(1, FicheroTrayectoria(Carpeta, "extremo.txt", PuntosExtremo));
  // Each error type, and its count of output parameters.
  const int Salidas[] = {1, 1, 1, 2, 4};
  for (int S = 0; S < NumeroTiposErrorCurva2D; ++S) {
    // Radio "21S" selects error type S, so the radios follow the type enumeration's order.
    M.SetMarcaNodo("21" + std::to_string(S), 1);
    EXPECT_EQ(M.GetTipoError(), S);
    EXPECT_EQ(M.GetObjetivo(1)->NumeroParametros, Salidas[S]) << S;
    EXPECT_EQ(M.GetObjetivo(1)->Parametros.size(), static_cast<std::size_t>(Salidas[S]));
  }
  // Unchecking a type leaves the type, and so does a value past the five.
  M.SetMarcaNodo("211", 0);
  EXPECT_EQ(M.GetTipoError(), errorTurning);
  M.SetTipoError(static_cast<TTipoErrorCurva2D>(NumeroTiposErrorCurva2D));
  EXPECT_EQ(M.GetTipoError(), errorTurning);

  // Fixed angles ("100") add no temporal variables. Back to optimise ("101"), there are 4 again,
  // and the sequence length is again 4.
  M.SetMarcaNodo("100", 1);
  EXPECT_EQ(M.TipoGestionParametrizacionTemporal, TGestion::gestPrefijadaCurva);
  EXPECT_EQ(M.GetNumeroPuntos(), 0);
  M.SetMarcaNodo("101", 1);
  EXPECT_EQ(M.GetNumeroPuntos(), 4);
  EXPECT_EQ(static_cast<TRestriccionSecuencia*>(M.GetRestriccion(1))->Longitud, 4);
  M.SetMarcaNodo("113", 1);
  EXPECT_EQ(M.TipoHeuristicoParametrizacionTemporal, THeuristico::paramTempUniforme);
  // Unchecking "20", "30" and "31" clears multi-point and deactivates restrictions 1 and 2.
  M.SetMarcaNodo("20", 0);
  EXPECT_FALSE(M.EvaluacionObjetivoMultiPunto);
  M.SetMarcaNodo("30", 0);
  M.SetMarcaNodo("31", 0);
  EXPECT_FALSE(M.GetRestriccion(1)->Activa);
  EXPECT_FALSE(M.GetRestriccion(2)->Activa);
  // Opening target 0 prepares it again: its perimeter loses the closing side.
  M.SetMarcaNodo("010", 0);
  // 13.123105625617661 minus the closing side from (0, 2) to (0, 0), which has length 2.
  EXPECT_NEAR(M.GetCurvaObjetivo(0).Perimetro, 11.123105625617661, 1e-12);
}

// Target 0's centroid is (2, 1.25); Tamano 2 x the diagonal of the target
// prepared last (target 1's 2 x 1 bounds): 2 sqrt(5) = 4.47213595499958.
TEST_F(Planteamiento, AutomaticLimitsFollowTheErrorType) {
  M.SetEslabon(F.Acoplador);
  M.SetFicheroCurva(0, FicheroTrayectoria(Carpeta, "base.txt", PuntosBase));
  M.SetFicheroCurva(1, FicheroTrayectoria(Carpeta, "extremo.txt", PuntosExtremo));
  // T is about 4.47213595499958.
  const Real T = 2 * std::sqrt(Real(5));
  M.RecogerVariables();
  // The coupler depends on the crank and its pivot: the reference support's
  // "X" and "Y" are coordinates.
  int Coordenadas = 0;
  // Variables of type 1 are the coordinates; only they get a position range.
  for (const auto& R : M.Variables) Coordenadas += R->Tipo == 1;
  // This guards against the loop below passing without checking anything.
  ASSERT_GT(Coordenadas, 0);
  for (int Tipo = 0; Tipo < NumeroTiposErrorCurva2D; ++Tipo) {
    SCOPED_TRACE(Tipo);
    M.SetTipoError(static_cast<TTipoErrorCurva2D>(Tipo));
    const TRangoVariable Posicion = M.GetRangoPosicion();
    // min(cx - T, cy - T) and max(cx + T, cy + T).
    const Real Min = Tipo == 0 ? 1.25 - T : 0;
    const Real Max = Tipo == 0 ? 2 + T : 0;
    EXPECT_NEAR(Posicion.Min, Min, 1e-12);
    EXPECT_NEAR(Posicion.Max, Max, 1e-12);
    EXPECT_NEAR(M.GetRangoLongitud().Min, 0, 0);
    EXPECT_NEAR(M.GetRangoLongitud().Max, T, 1e-12);
    // This copies those ranges into each coordinate's LimitesAuto.
    M.AsignarRangosVariables();
    for (const auto& R : M.Variables) {
      if (R->Tipo != 1) continue;
      EXPECT_NEAR(R->LimitesAuto.Min, Min, 1e-12);
      EXPECT_NEAR(R->LimitesAuto.Max, Max, 1e-12);
    }
  }
}

TEST_F(Planteamiento, PublishesOnlyTheBaseProperties) {
  M.EvaluacionObjetivoMultiPunto = false;
  M.TipoGestionParametrizacionTemporal = TGestion::gestBloqueExterno;
  M.SetFicheroCurva(0, FicheroTrayectoria(Carpeta, "base.txt", PuntosBase));
  M.SetEslabon(F.Acoplador);
  TFicheroIni Ini;
  // Saved under a section named after the type; the link and the target files are not among its
  // keys.
  SerializadorINI().SaveObjToIniFile(Ini, &M, M.GetNombreTipo());
  EXPECT_EQ(Ini.LeerClaves(M.GetNombreTipo()),
            (std::vector<std::string>{"EvaluacionObjetivoMultiPunto",
                                      "TipoGestionParametrizacionTemporal",
                                      "TipoHeuristicoParametrizacionTemporal"}));
  TMacroSintesisGuiadoCIR Leida;
  std::string NoEncontradas;
  // Loading into a fresh macro; an empty NoEncontradas means every saved key was matched.
  SerializadorINI().LoadObjFromIniFile(Ini, &Leida, NoEncontradas, M.GetNombreTipo());
  EXPECT_EQ(NoEncontradas, "");
  EXPECT_FALSE(Leida.EvaluacionObjetivoMultiPunto);
  EXPECT_EQ(Leida.TipoGestionParametrizacionTemporal, TGestion::gestBloqueExterno);
  EXPECT_EQ(Leida.GetNombre(), "Síntesis de Guiado basada en CIRs");
}

TEST_F(Planteamiento, ADeletedLinkIsForgotten) {
  M.SetEslabon(F.Acoplador);
  M.SetFicheroCurva(0, FicheroTrayectoria(Carpeta, "base.txt", PuntosBase));
  M.SetFicheroCurva(1, FicheroTrayectoria(Carpeta, "extremo.txt", PuntosExtremo));
  M.RecogerVariables();
  ASSERT_TRUE(M.EstaCompleta());
  // Another entity going leaves the link.
  M.QuitarEntidad(F.Balancin);
  EXPECT_EQ(M.GetEslabon(), F.Acoplador);

  // The node is kept before the link is freed, so the later comparison uses only a pointer, not
  // the freed link.
  const TNodoArbol* Nodo = F.Acoplador->GetNodo();
  // The macro drops the link before the container frees it.
  M.QuitarEntidad(F.Acoplador);
  Montaje.Contenedor.Liberar(F.Acoplador);
  EXPECT_EQ(M.GetEslabon(), nullptr);
  EXPECT_EQ(M.GetTextoValorNodo("00"), "[- No Asignado -]");
  EXPECT_FALSE(M.EstaCompleta());
  // No gathered variable still refers to the freed link's node.
  for (const auto& R : M.Variables) EXPECT_NE(R->Nodo, Nodo);
  // Evaluating now touches nothing freed: every point is unassembled. (The
  // stand-in solve would move the freed link, so none is installed.)
  EnganchesGenerador().CalcularInstante = nullptr;
  // Four angles, one per target point, under the default optimise management.
  Individuo({0, 1, 2, 3});
  M.Registrar();
  M.EvaluarBloque(1);
  EXPECT_EQ(M.GetEnsamblados(), std::vector<bool>(4, false));
  M.RecogerVariables();
  // With no link, there is nothing left to gather.
  EXPECT_TRUE(M.Variables.empty());
}

TEST_F(Planteamiento, OnlyLinksAreGuided) {
  EXPECT_TRUE(M.AsignarEslabon(F.Acoplador->GetNodo()));
  EXPECT_EQ(M.GetEslabon(), F.Acoplador);
  // A point's node is refused, and so is nullptr; a refused call keeps the link assigned before.
  EXPECT_FALSE(M.AsignarEslabon(F.A->GetNodo()));
  EXPECT_FALSE(M.AsignarEslabon(nullptr));
  EXPECT_EQ(M.GetEslabon(), F.Acoplador);
}

// The option-tree nodes the three synthesis macros show alike, and the rule
// every macro keeps: a mark on a node that is not editable changes nothing,
// and a radio takes its choice only when checked.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "MacroPrueba.h"
#include "UnTMacroSintesisFuncion.h"
#include "UnTMacroSintesisGuiadoCIR.h"
#include "UnTMacroSintesisTrayectoria.h"

namespace {
using TGestion = TTipoGestionParametrizacionTemporal;

struct TMacroCaso {
  const char* Nombre;
  std::function<std::unique_ptr<TMacroSintesis>()> Crear;
  int TiposError;
};

const TMacroCaso Macros[] = {
    {"path", [] { return std::make_unique<TMacroSintesisTrayectoria>(); }, 5},
    {"function", [] { return std::make_unique<TMacroSintesisFuncion>(); }, 2},
    {"guidance", [] { return std::make_unique<TMacroSintesisGuiadoCIR>(); }, 5},
};

struct TNodoComun {
  const char* Clave;
  const char* Titulo;
  int Tipo;
  bool Editable;
};

// Items of categories 1 to 3 and a sub-item of each radio.
const TNodoComun Nodos[] = {
    {"10", "Gestión", tnPlano, false},
    {"100", "Prefijada en Planteamiento", tnRadio, true},
    {"101", "Optimizar", tnRadio, true},
    {"102", "Externa", tnRadio, true},
    {"11", "Tipo de Inicialización", tnPlano, false},
    {"110", "Ninguno", tnRadio, true},
    {"113", "Uniforme", tnRadio, true},
    {"20", "Multi-Punto", tnCasilla, true},
    {"21", "Error", tnPlano, false},
    {"30", "Secuencia de Ángulos", tnCasilla, true},
    {"31", "Rotura", tnCasilla, true},
    {"32", "", tnPlano, false},
    {"12", "", tnPlano, false},
};

class OpcionesMacros : public PruebaProblema {};
}  // namespace

TEST_F(OpcionesMacros, SharedCategoriesReadAlikeInEveryMacro) {
  for (const TMacroCaso& Caso : Macros) {
    SCOPED_TRACE(Caso.Nombre);
    std::unique_ptr<TMacroSintesis> M = Caso.Crear();
    for (const TNodoComun& N : Nodos) {
      SCOPED_TRACE(N.Clave);
      EXPECT_EQ(M->GetTituloNodo(N.Clave), N.Titulo);
      EXPECT_EQ(M->GetTipoNodo(N.Clave), N.Tipo);
      EXPECT_EQ(M->EsNodoEditable(N.Clave), N.Editable);
    }
    EXPECT_EQ(M->GetNumeroSubItems(1, 0), 3);
    EXPECT_EQ(M->GetNumeroSubItems(1, 1), 4);
    EXPECT_EQ(M->GetNumeroSubItems(2, 1), Caso.TiposError);
    EXPECT_EQ(M->GetNumeroSubItems(2, 0), 0);
    // The chosen mode reads in brackets and is the one radio marked.
    M->SetMarcaNodo("102", 1);
    EXPECT_EQ(M->GetTextoValorNodo("10"), "[Externa]");
    EXPECT_EQ(M->GetMarcaNodo("102"), 1);
    EXPECT_EQ(M->GetMarcaNodo("101"), 0);
    M->SetMarcaNodo("110", 1);
    EXPECT_EQ(M->GetTextoValorNodo("11"), "[Ninguno]");
    EXPECT_EQ(M->GetMarcaNodo("110"), 1);
  }
}

TEST_F(OpcionesMacros, UncheckingARadioKeepsTheChoice) {
  for (const TMacroCaso& Caso : Macros) {
    SCOPED_TRACE(Caso.Nombre);
    std::unique_ptr<TMacroSintesis> M = Caso.Crear();
    M->SetMarcaNodo("101", 1);
    ASSERT_EQ(M->TipoGestionParametrizacionTemporal, TGestion::gestOptimizar);
    M->SetMarcaNodo("100", 0);
    M->SetMarcaNodo("102", 0);
    EXPECT_EQ(M->TipoGestionParametrizacionTemporal, TGestion::gestOptimizar);
    M->SetMarcaNodo("113", 1);
    M->SetMarcaNodo("110", 0);
    EXPECT_EQ(M->TipoHeuristicoParametrizacionTemporal,
              TTipoHeuristicoParametrizacionTemporal::paramTempUniforme);
  }
}

TEST_F(OpcionesMacros, AMarkOnANodeThatIsNotEditableChangesNothing) {
  // A plain item: marking it sets no check box.
  for (const TMacroCaso& Caso : Macros) {
    SCOPED_TRACE(Caso.Nombre);
    std::unique_ptr<TMacroSintesis> M = Caso.Crear();
    const TGestion Antes = M->TipoGestionParametrizacionTemporal;
    M->SetMarcaNodo("10", 1);
    M->SetMarcaNodo("21", 1);
    EXPECT_EQ(M->GetMarcaNodo("10"), 0);
    EXPECT_EQ(M->TipoGestionParametrizacionTemporal, Antes);
    // Past the radio's choices.
    M->SetMarcaNodo("103", 1);
    EXPECT_EQ(M->TipoGestionParametrizacionTemporal, Antes);
  }
  // "Posición Relativa Óptima" while the target is open, in both curve
  // macros: greyed out and not taken.
  TMacroSintesisTrayectoria Trayectoria;
  Trayectoria.SetMarcaNodo("020", 0);
  ASSERT_FALSE(Trayectoria.EsNodoEditable("213"));
  Trayectoria.SetMarcaNodo("213", 1);
  EXPECT_EQ(Trayectoria.GetTipoErrorCurva2D(), errorTurning);
  EXPECT_EQ(Trayectoria.GetMarcaNodo("213"), 0);
  TMacroSintesisGuiadoCIR Guiado;
  Guiado.SetMarcaNodo("010", 0);
  ASSERT_FALSE(Guiado.EsNodoEditable("213"));
  Guiado.SetMarcaNodo("213", 1);
  EXPECT_EQ(Guiado.GetTipoError(), errorTurning);
  // The target's perimeter is only shown: marking it closes nothing.
  Trayectoria.SetMarcaNodo("021", 1);
  EXPECT_FALSE(Trayectoria.GetCurvaObjetivo().Cerrada);
  Guiado.SetMarcaNodo("011", 1);
  EXPECT_FALSE(Guiado.GetCurvaObjetivo(0).Cerrada);
}

TEST_F(OpcionesMacros, UnassignedValuesReadTheSameText) {
  TMacroSintesisTrayectoria Trayectoria;
  TMacroSintesisFuncion Funcion;
  TMacroSintesisGuiadoCIR Guiado;
  for (const TMacroSintesis* M :
       {static_cast<const TMacroSintesis*>(&Trayectoria),
        static_cast<const TMacroSintesis*>(&Funcion), static_cast<const TMacroSintesis*>(&Guiado)})
    EXPECT_EQ(M->GetTextoValorNodo("00"), "[- No Asignado -]");
  // An empty value shows no brackets.
  EXPECT_EQ(Trayectoria.GetTextoValorNodo("02"), "");
  EXPECT_EQ(Guiado.GetTextoValorNodo("01"), "");
}

TEST_F(OpcionesMacros, APointVariableIsChosenOnlyByChecking) {
  TMacroSintesisTrayectoria M;
  M.SetMarcaNodo("012", 1);
  M.SetMarcaNodo("010", 0);
  EXPECT_EQ(M.VariablePunto, TMacroSintesisTrayectoria::variableAceleracion);
}

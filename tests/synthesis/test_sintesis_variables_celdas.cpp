// What the variables window shows and how its box and edits act, on the
// shared list: cell texts by kind, the three-state box, the emphasis of the
// limits in force, typed values and the caption.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "MensajesGuionizados.h"
#include "SintesisVariablesPrueba.h"
#include "UnSintesisVariablesCeldas.h"

namespace {

using PruebaCeldasVariables = PruebaSintesisVariables;

// Each case starts from an empty shared list and offers one entity with one variable of kind Tipo
// and value Valor. It then sets that variable's fixed value to 1, its manual limits to [-2.5, 4]
// and its automatic limits to [0, 12.5]. Kind 0 shows "Si"/"No" except while editing, where it
// shows the number: value 3 gives "Si", 2 gives "No", and editing 3 gives "3". Kind 3 adds "°"
// only in column 2 when not editing. Kind 7 gives "ERROR en Valor", and columns 8 and -1 lie
// outside 0..7 and give "ERROR".
TEST_F(PruebaCeldasVariables, CellTextsByKind) {
  struct TCaso {
    int Tipo;
    Real Valor;
    int Columna;
    bool Editando;
    const char* Texto;
  };
  // Each record: fixed 1, manual [-2.5, 4], automatic [0, 12.5]; the value
  // is the entity's.
  const std::vector<TCaso> Casos = {
      {0, 3, 2, false, "Si"},
      {0, 2, 2, false, "No"},
      {0, 3, 2, true, "3"},
      {0, 1, 3, false, "Si"},
      {0, 1, 3, true, "1"},
      {0, 1, 4, false, "Si"},  // -2.5: trunc(-2) even, negative
      {0, 1, 5, false, "No"},
      {0, 1, 5, true, "4"},
      {0, 1, 6, true, "No"},
      {0, 1, 7, false, "Si"},  // 12.5: trunc(13) odd
      {1, -2.5, 2, false, "-2.5"},
      {2, -2.5, 2, false, "2.5"},
      {2, -2.5, 2, true, "2.5"},
      {3, 90, 2, false, "90°"},
      {3, 90, 2, true, "90"},
      {3, 90, 3, false, "1"},
      {3, 90, 4, false, "-2.5"},
      {3, 90, 7, false, "12.5"},
      {7, 1, 2, false, "ERROR en Valor"},
      {1, 1, 8, false, "ERROR"},
      {1, 1, -1, false, "ERROR"},
      {1, 0.1, 2, false, "0.1"},
  };
  for (const TCaso& C : Casos) {
    // Without this reset the list would keep the previous case's entity and settings, so the cell
    // could read state left over from an earlier row.
    ReiniciarSintesisVariables();
    Ofrecer(Entidad({C.Tipo}, {C.Valor}));
    // These three calls feed columns 3 to 7, as the kind 3 cases show: column 3 reads 1, column 4
    // reads -2.5 and column 7 reads 12.5.
    V.SetValorFijo(1, 1);
    V.SetLimitesManuales(1, {-2.5, 4});
    V.SetLimitesAuto(1, {0, 12.5});
    EXPECT_EQ(TextoCeldaVariable(V, 1, C.Columna, C.Editando), C.Texto)
        << "kind " << C.Tipo << " column " << C.Columna << (C.Editando ? " editing" : "");
  }
}

// With kinds {2, 3}, variable 2 is expected to be named "v1". Column 1 shows the entity's name.
// Title indices 0 and 7 are the first and last of the eight columns.
TEST_F(PruebaCeldasVariables, NameAndEntityColumns) {
  Ofrecer(Entidad({2, 3}));
  EXPECT_EQ(TextoCeldaVariable(V, 2, 0, false), "v1");
  EXPECT_EQ(TextoCeldaVariable(V, 2, 1, false), "Prueba E");
  EXPECT_EQ(TitulosColumnasVariables()[0], "Variable");
  EXPECT_EQ(TitulosColumnasVariables()[7], "Max (Auto)");
}

// The box cycles from unchecked to checked to checked-pressed and back to unchecked. Checked makes
// the variable synthesizable with manual limits and emphasizes columns 4 and 5. Pressed also sets
// Auto and moves the emphasis to 6 and 7. Unchecked emphasizes only column 3.
TEST_F(PruebaCeldasVariables, ThreeClicksReturnTheBoxAndTheEmphasisMovesWithIt) {
  Ofrecer(Entidad({2}));
  AplicarEstadoCasilla(V, 1, TEstadoCasilla::ecSinMarcar);
  auto Resaltadas = [this] {
    std::set<int> R;
    for (int Col = 0; Col < NumeroColumnasVariables; ++Col)
      if (CeldaResaltada(V.GetSintetizable(1), V.GetAuto(1), Col)) R.insert(Col);
    return R;
  };
  struct TPaso {
    TEstadoCasilla Estado;
    bool Sintetizable, Auto;
    std::set<int> Resaltadas;
  };
  const std::vector<TPaso> Pasos = {
      {TEstadoCasilla::ecMarcada, true, false, {4, 5}},
      {TEstadoCasilla::ecMarcadaPulsada, true, true, {6, 7}},
      {TEstadoCasilla::ecSinMarcar, false, false, {3}},
  };
  // Before the first click the box is unchecked, so only column 3 is emphasized.
  EXPECT_EQ(Resaltadas(), (std::set<int>{3}));
  for (const TPaso& P : Pasos) {
    // The next state is derived from the variable's stored flags and not from the previous step's
    // E. A flag that AplicarEstadoCasilla failed to write would therefore show up on the next
    // step.
    const TEstadoCasilla E =
        SiguienteEstadoCasilla(EstadoCasilla(V.GetSintetizable(1), V.GetAuto(1)));
    EXPECT_EQ(E, P.Estado);
    AplicarEstadoCasilla(V, 1, E);
    EXPECT_EQ(V.GetSintetizable(1), P.Sintetizable);
    EXPECT_EQ(V.GetAuto(1), P.Auto);
    EXPECT_EQ(Resaltadas(), P.Resaltadas);
  }
}

TEST_F(PruebaCeldasVariables, OnlyTheValueFixedAndManualColumnsAreEditable) {
  // Columns 2 to 5 (value, fixed value, manual minimum, manual maximum) take typing. Name, entity
  // and the automatic limits do not.
  const std::vector<bool> Editables = {false, false, true, true, true, true, false, false};
  for (int Col = 0; Col < NumeroColumnasVariables; ++Col)
    EXPECT_EQ(ColumnaEditable(Col), Editables[static_cast<std::size_t>(Col)]) << Col;
}

// Only column 2 writes the entity's value and counts one refresh. Columns 3 to 5 change the
// variable's own settings with no refresh. Surrounding spaces are accepted, as " 7 " becomes 7.
// Empty or blank text, and any text in column 6, returns false and leaves all four values as they
// were.
TEST_F(PruebaCeldasVariables, TypedTexts) {
  struct TCaso {
    int Columna;
    const char* Texto;
    bool Cambia;
    int Refrescos;
    Real Valor, Fijo, Min, Max;  // afterwards
  };
  // Before each case: value 1, fixed 2, manual [3, 4].
  const std::vector<TCaso> Casos = {
      {2, "12.5", true, 1, 12.5, 2, 3, 4}, {3, " 7 ", true, 1, 1, 7, 3, 4},
      {4, "-1e1", true, 0, 1, 2, -10, 4},  {5, "8", true, 0, 1, 2, 3, 8},
      {5, "", false, 0, 1, 2, 3, 4},       {2, "   ", false, 0, 1, 2, 3, 4},
      {6, "5", false, 0, 1, 2, 3, 4},
      // The largest number the property editor takes, in the manual maximum.
      {5, "1.7976931348623157e308", true, 0, 1, 2, 3, 1.7976931348623157e308L},
  };
  for (const TCaso& C : Casos) {
    ReiniciarSintesisVariables();
    // The refresh count is per case, so it is zeroed along with the list.
    Refrescos = 0;
    TEntidadValores& E = Entidad({2}, {1});
    Ofrecer(E);
    V.SetValorFijo(1, 2);
    V.SetLimitesManuales(1, {3, 4});
    // The return value reports whether anything changed. It is checked before the stored values.
    EXPECT_EQ(AplicarTextoEditado(V, 1, C.Columna, C.Texto), C.Cambia) << C.Texto;
    EXPECT_EQ(Refrescos, C.Refrescos) << C.Texto;
    EXPECT_EQ(E.GetValorVariable(0), C.Valor) << C.Texto;
    EXPECT_EQ(V.GetValorFijo(1), C.Fijo) << C.Texto;
    EXPECT_EQ(V.GetLimitesManuales(1).Min, C.Min) << C.Texto;
    EXPECT_EQ(V.GetLimitesManuales(1).Max, C.Max) << C.Texto;
  }
}

// Each refused text in each editable column must raise an error message quoting that text. It must
// change neither the limits, the fixed value nor the entity's value, and across all 32 calls no
// refresh may happen.
TEST_F(PruebaCeldasVariables, ATextThatIsNotANumberIsReportedAndChangesNothing) {
  TEntidadValores& E = Entidad({2}, {1});
  Ofrecer(E);
  V.SetLimitesManuales(1, {3, 4});
  const Real Fijo = V.GetValorFijo(1);
  // What the property editor refuses, in each editable column.
  for (int Columna = 2; Columna <= 5; ++Columna)
    for (const char* Texto : {"abc", "2.5x", "1.5,5", "1e400", "-1e400", "1e", "--1", "1,5,5"}) {
      SCOPED_TRACE(std::to_string(Columna) + " " + Texto);
      // The expected message is registered before the call, so the call itself must produce it.
      Mensajes().EsperarMensaje(TTipoMensaje::tmError,
                                "'" + std::string(Texto) + "' no es un valor real válido");
      EXPECT_FALSE(AplicarTextoEditado(V, 1, Columna, Texto));
      EXPECT_EQ(V.GetLimitesManuales(1).Min, 3);
      EXPECT_EQ(V.GetLimitesManuales(1).Max, 4);
      EXPECT_EQ(V.GetValorFijo(1), Fijo);
      EXPECT_EQ(E.GetValorVariable(0), 1);
    }
  EXPECT_EQ(Refrescos, 0);
}

TEST_F(PruebaCeldasVariables, Caption) {
  // The count is put in front of the fixed words as given, zero included.
  EXPECT_EQ(TituloVentanaVariables(3), "3 Variables de Síntesis");
  EXPECT_EQ(TituloVentanaVariables(0), "0 Variables de Síntesis");
}

}  // namespace

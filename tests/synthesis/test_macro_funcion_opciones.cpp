// The function synthesis macro's published properties, its macro file and
// its option tree.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MacroFuncionPrueba.h"
#include "UnSerializador.h"

namespace {

using TGestion = TTipoGestionParametrizacionTemporal;

// A fresh macro is incomplete. It reports incomplete until a designation and a loaded target file
// are both in place, as the end of this test shows with both set.
TEST_F(MacroFuncion, DefaultsAndPublishedProperties) {
  TMacroSintesisFuncion Macro;
  EXPECT_EQ(Macro.GetNombre(), "Síntesis de Función");
  EXPECT_EQ(Macro.TipoGestionParametrizacionTemporal, TGestion::gestPrefijadaCurva);
  EXPECT_FALSE(Macro.EvaluacionObjetivoMultiPunto);
  EXPECT_EQ(Macro.TipoError, errorFuncionDistanciaVertical);
  EXPECT_EQ(Macro.GetNombreEntidadMecanismo(), "- No Asignado -");
  EXPECT_FALSE(Macro.EstaCompleta());
  ASSERT_EQ(Macro.GetNumeroObjetivos(), 1);
  ASSERT_EQ(Macro.GetNumeroRestricciones(), 2);
  EXPECT_EQ(Macro.GetObjetivo(1)->NumeroParametros, 0);
  EXPECT_FALSE(Macro.GetRestriccion(1)->Activa);  // "Secuencia de Ángulos"
  EXPECT_TRUE(Macro.GetRestriccion(2)->Activa);   // "Rotura"
  const TCurva2D& G = Macro.GetCurvaGenerada();
  EXPECT_EQ(G.ConCierre, TCurva2D::ConCopiaCierre);
  EXPECT_EQ(G.Escala, 1);
  EXPECT_EQ(G.Desplazamiento, 0);
  EXPECT_EQ(Macro.GetCurvaObjetivo().Escala, 1);

  // The row order is fixed. Indices 3 and 4 are used below as the file row and the entity-name
  // row, so the size check must pass before they are read.
  const std::vector<std::string> Nombres = {
      "EvaluacionObjetivoMultiPunto", "TipoGestionParametrizacionTemporal",
      "TipoHeuristicoParametrizacionTemporal", "FicheroFuncion", "NombreEntidadMecanismo"};
  const auto& Filas = TMacroSintesisFuncion::Clase().GetPropiedades();
  ASSERT_EQ(Filas.size(), Nombres.size());
  for (std::size_t I = 0; I < Nombres.size(); ++I) EXPECT_EQ(Filas[I]->Nombre, Nombres[I]);
  // Only the file row can be written. The entity-name row is read-only, which is why the macro
  // file leaves it out.
  EXPECT_FALSE(Filas[3]->SoloLectura);
  EXPECT_TRUE(Filas[4]->SoloLectura);
  EXPECT_EQ(Macro.GetClase().GetNombre(), "TMacroSintesisFuncion");

  // Through the rows, as the macro file reads and writes them.
  const std::string Ruta = Fichero(Objetivo4);
  // Writing the path through its property row loads the target at once, as GetCargada shows. This
  // is the same route the macro file's reader takes.
  Filas[3]->Escribir(Macro, TValorPropiedad(Ruta));
  EXPECT_EQ(Macro.GetFicheroFuncion(), Ruta);
  EXPECT_TRUE(Macro.GetCargada());
  Macro.SetDatosFuncion({F.Balancin, catCinematica, 0, compModulo});
  // Leer returns a variant. For this row it holds a string with the designated entity's name.
  EXPECT_EQ(std::get<std::string>(Filas[4]->Leer(Macro)), F.Balancin->GetNombre());
  EXPECT_TRUE(Macro.EstaCompleta());
}

// A missing file still records its path, but the target stays at zero points. The macro stays
// incomplete although its designation is set.
TEST_F(MacroFuncion, AMissingFileLeavesTheMacroUnloaded) {
  TMacroSintesisFuncion Macro;
  Macro.SetDatosFuncion({F.Balancin, catCinematica, 0, compModulo});
  Macro.SetFicheroFuncion(Carpeta.Ruta("no-existe.txt"));
  EXPECT_EQ(Macro.GetFicheroFuncion(), Carpeta.Ruta("no-existe.txt"));
  EXPECT_FALSE(Macro.GetCargada());
  EXPECT_FALSE(Macro.EstaCompleta());
  EXPECT_EQ(Macro.GetCurvaObjetivo().NumeroPuntos, 0);
}

// A new target over the four points of Objetivo4: a count without
// coordinates is that many points at zero (the closing copy too), none of
// the old target's; a count that is not a whole number leaves the old
// target. The scale the user set stays either way.
TEST_F(MacroFuncion, ANewTargetFileReplacesTheOldTargetWhole) {
  // The cases are tried in order. Only "6" without coordinates is accepted; the other counts come
  // with six coordinate lines and still leave Objetivo4 in place.
  const struct {
    const char* Cuenta;
    bool Coordenadas;
    bool Aceptado;
  } Casos[] = {
      {"6", false, true}, {"1e9", true, false}, {"6x", true, false}, {"2.5", true, false}};
  for (const auto& c : Casos) {
    SCOPED_TRACE(c.Cuenta);
    TMacroSintesisFuncion Macro;
    Cargar(Macro);
    // The scale is set to 2 before reloading so the last check can show it survives both outcomes.
    // Antes is a copy of the curve, taken before the new file is read.
    Macro.GetCurvaObjetivo().Escala = 2;
    const TCurva2D Antes = Macro.GetCurvaObjetivo();
    std::string Texto = std::string("[DatosS\xC3\xADntesis]\r\nNPuntos=") + c.Cuenta +
                        "\r\nRadianes=No\r\n";
    if (c.Coordenadas)
      Texto += "[Coordenadas]\r\nPS1=0 1\r\nPS2=60 2\r\nPS3=120 3\r\nPS4=180 4\r\nPS5=240 5\r\n"
               "PS6=300 6\r\n";
    const std::string Ruta = Carpeta.Ruta("nueva.fun");
    EscribirBytes(Ruta, Texto);
    Macro.SetFicheroFuncion(Ruta);
    const TCurva2D& Objetivo = Macro.GetCurvaObjetivo();
    if (c.Aceptado) {
      EXPECT_EQ(Objetivo.NumeroPuntos, 6);
      // There are seven entries: six zero points plus the closing copy.
      EXPECT_EQ(Objetivo.X, std::vector<double>(7, 0));
      EXPECT_EQ(Objetivo.Y, std::vector<double>(7, 0));
      EXPECT_EQ(Objetivo.Parametros, std::vector<double>(7, 0));
    } else {
      EXPECT_EQ(Objetivo.NumeroPuntos, 4);
      EXPECT_EQ(Objetivo.X, Antes.X);
      EXPECT_EQ(Objetivo.Y, Antes.Y);
    }
    EXPECT_EQ(Objetivo.Escala, 2);
  }
}

// Each row gives one key of the option tree with what it should report. Each digit of the key
// picks a child one level down; "210", for example, is item 0 under "21" under top-level item 2.
struct TNodo {
  const char* Clave;
  const char* Titulo;
  int Tipo;
  const char* Valor;
  int Marca;
  bool Editable;
};

TEST_F(MacroFuncion, OptionTree) {
  TMacroSintesisFuncion Macro;
  Cargar(Macro);
  const std::string Ruta = Macro.GetFicheroFuncion();
  const std::string Variable = "[" + F.Balancin->GetNombre() + " -  Posición (Cinemática)]";
  // The last five keys lie past the tree. For them, every query gives an empty title, type 0, mark
  // 0 and no editing.
  const std::vector<TNodo> Nodos = {
      {"", "Síntesis de Función", 0, "", 1, false},
      {"0", "Planteamiento", 0, "", 0, false},
      {"00", "Variable", 5, Variable.c_str(), 0, false},
      {"01", "Función", 3, "", 0, false},  // value checked below
      {"010", "Cerrada", 1, "", 1, true},
      {"011", "Escala", 6, "[1]", 0, true},
      {"012", "Desplazamiento", 6, "[0]", 0, true},
      {"1", "Parámetrización", 0, "", 0, false},
      {"10", "Gestión", 0, "[Prefijada en Planteamiento]", 0, false},
      {"100", "Prefijada en Planteamiento", 2, "", 1, true},
      {"101", "Optimizar", 2, "", 0, true},
      {"102", "Externa", 2, "", 0, true},
      {"11", "Tipo de Inicialización", 0, "[Aleatorio Ordenado]", 0, false},
      {"110", "Ninguno", 2, "", 0, true},
      {"112", "Aleatorio Ordenado", 2, "", 1, true},
      {"113", "Uniforme", 2, "", 0, true},
      {"2", "Objetivos", 0, "", 0, false},
      {"20", "Multi-Punto", 1, "", 0, true},
      {"21", "Error", 0, "[Distancia Vertical]", 0, false},
      {"210", "Distancia Vertical", 2, "", 1, true},
      {"211", "Distancia", 2, "", 0, true},
      {"3", "Restricciones", 0, "", 0, false},
      {"30", "Secuencia de Ángulos", 1, "", 0, true},
      {"31", "Rotura", 1, "", 1, true},
      // Past the tree: nothing.
      {"013", "", 0, "", 0, false},
      {"212", "", 0, "", 0, false},
      {"32", "", 0, "", 0, false},
      {"4", "", 0, "", 0, false},
      {"0000", "", 0, "", 0, false},
  };
  for (const TNodo& N : Nodos) {
    SCOPED_TRACE(N.Clave);
    EXPECT_EQ(Macro.GetTituloNodo(N.Clave), N.Titulo);
    EXPECT_EQ(Macro.GetTipoNodo(N.Clave), N.Tipo);
    // The value of "01" holds the temporary folder's path. It is checked after the loop against
    // Ruta.
    if (std::string(N.Clave) != "01") {
      EXPECT_EQ(Macro.GetTextoValorNodo(N.Clave), N.Valor);
    }
    EXPECT_EQ(Macro.GetMarcaNodo(N.Clave), N.Marca);
    EXPECT_EQ(Macro.EsNodoEditable(N.Clave), N.Editable);
  }
  EXPECT_EQ(Macro.GetTextoValorNodo("01"), "[" + Ruta + "]");
  EXPECT_EQ(Macro.GetNumeroItems(0), 2);
  EXPECT_EQ(Macro.GetNumeroItems(2), 2);
  EXPECT_EQ(Macro.GetNumeroItems(3), 2);
  const int SubItems[4][2] = {{0, 3}, {3, 4}, {0, 2}, {0, 0}};
  for (int C = 0; C < 4; ++C)
    for (int I = 0; I < 2; ++I) EXPECT_EQ(Macro.GetNumeroSubItems(C, I), SubItems[C][I]) << C << I;

  // Without a designation, "00" shows the placeholder in brackets. Without a file, "01" is empty.
  TMacroSintesisFuncion SinNada;
  EXPECT_EQ(SinNada.GetTextoValorNodo("00"), "[- No Asignado -]");
  EXPECT_EQ(SinNada.GetTextoValorNodo("01"), "");
}

// Each check below goes through SetMarcaNodo, the same call the option tree uses, and the effect
// is read back from the field or constraint it controls.
TEST_F(MacroFuncion, ChecksSetTheirState) {
  TMacroSintesisFuncion Macro;
  Cargar(Macro);
  Macro.SetMarcaNodo("211", 1);
  EXPECT_EQ(Macro.TipoError, errorFuncionDistancia);
  EXPECT_EQ(Macro.GetTextoValorNodo("21"), "[Distancia]");
  // A radio is set by checking, never by unchecking.
  Macro.SetMarcaNodo("210", 0);
  // Unchecking "210" is ignored, so the error stays at Distancia until another radio of the group
  // is checked.
  EXPECT_EQ(Macro.TipoError, errorFuncionDistancia);
  Macro.SetMarcaNodo("101", 1);
  EXPECT_EQ(Macro.TipoGestionParametrizacionTemporal, TGestion::gestOptimizar);
  Macro.SetMarcaNodo("113", 1);
  EXPECT_EQ(Macro.TipoHeuristicoParametrizacionTemporal,
            TTipoHeuristicoParametrizacionTemporal::paramTempUniforme);
  Macro.SetMarcaNodo("20", 1);
  EXPECT_TRUE(Macro.EvaluacionObjetivoMultiPunto);
  // The "30" and "31" checks switch the Activa flags of constraints 1 and 2 directly.
  Macro.SetMarcaNodo("30", 1);
  EXPECT_TRUE(Macro.GetRestriccion(1)->Activa);
  Macro.SetMarcaNodo("31", 0);
  EXPECT_FALSE(Macro.GetRestriccion(2)->Activa);
  // Opening the target drops its closing segment from the perimeter.
  Macro.SetMarcaNodo("010", 0);
  EXPECT_FALSE(Macro.GetCurvaObjetivo().Cerrada);
  // The expected value is Objetivo4's closed perimeter less sqrt(101800), the length of its
  // closing segment.
  EXPECT_NEAR(Macro.GetCurvaObjetivo().Perimetro, PerimetroObjetivo4 - std::sqrt(101800.0L), 1e-12);
}

// Scale and offset are typed as text on "011" and "012".
TEST_F(MacroFuncion, ScaleAndOffsetAreEditedInPlace) {
  TMacroSintesisFuncion Macro;
  Cargar(Macro);
  struct TCaso {
    const char* Clave;
    const char* Texto;
    Real Escala, Desplazamiento;
    const char* Mostrado;
  };
  // The cases run in sequence, so each one expects the values the earlier cases left. Unreadable
  // or empty text changes neither the value nor its shown text.
  const TCaso Casos[] = {
      {"011", "2.5", 2.5, 0, "[2.5]"},
      {"012", "-1.25", 2.5, -1.25, "[-1.25]"},
      // Not a number: nothing changes.
      {"011", "dos", 2.5, -1.25, "[2.5]"},
      {"012", "", 2.5, -1.25, "[-1.25]"},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Texto);
    Macro.SetTextoValorNodo(C.Clave, C.Texto);
    EXPECT_EQ(Macro.GetCurvaObjetivo().Escala, C.Escala);
    EXPECT_EQ(Macro.GetCurvaObjetivo().Desplazamiento, C.Desplazamiento);
    EXPECT_EQ(Macro.GetTextoValorNodo(C.Clave), C.Mostrado);
  }
  // The other items take no text.
  Macro.SetTextoValorNodo("010", "3");
  Macro.SetTextoValorNodo("00", "3");
  EXPECT_EQ(Macro.GetCurvaObjetivo().Escala, 2.5);
}

// The macro file keeps the published properties that can be set; the
// designated entity's name is read-only, so it is not stored.
TEST_F(MacroFuncion, TheMacroFileKeepsItsPublishedProperties) {
  // Non-default values are set so that the reload can show they were actually stored rather than
  // defaulted.
  TMacroSintesisFuncion Macro;
  Cargar(Macro);
  Macro.EvaluacionObjetivoMultiPunto = true;
  Macro.TipoGestionParametrizacionTemporal = TGestion::gestOptimizar;
  Macro.TipoHeuristicoParametrizacionTemporal =
      TTipoHeuristicoParametrizacionTemporal::paramTempUniforme;
  const std::string Ruta = Carpeta.Ruta("macro.ini");
  TSerializadorINI Serializador;
  // The macro is saved under its type name, and the same name is passed again when loading it
  // back.
  ASSERT_TRUE(Serializador.SaveObjToIniFile(&Macro, Ruta, Macro.GetNombreTipo()));
  const std::string Texto = LeerBytes(Ruta);
  // The path is stored as a FicheroFuncion entry. The entity name has no entry at all.
  EXPECT_NE(Texto.find("FicheroFuncion="), std::string::npos);
  EXPECT_EQ(Texto.find("NombreEntidadMecanismo"), std::string::npos);

  TMacroSintesisFuncion Leida;
  std::string NoEncontradas;
  ASSERT_TRUE(Serializador.LoadObjFromIniFile(&Leida, Ruta, NoEncontradas, Macro.GetNombreTipo()));
  EXPECT_EQ(Leida.GetFicheroFuncion(), Macro.GetFicheroFuncion());
  // Reading the path back reloads the target file, so the four points of Objetivo4 come back with
  // it.
  EXPECT_TRUE(Leida.GetCargada());
  EXPECT_EQ(Leida.GetCurvaObjetivo().NumeroPuntos, 4);
  EXPECT_TRUE(Leida.EvaluacionObjetivoMultiPunto);
  EXPECT_EQ(Leida.TipoGestionParametrizacionTemporal, TGestion::gestOptimizar);
  EXPECT_EQ(Leida.TipoHeuristicoParametrizacionTemporal,
            TTipoHeuristicoParametrizacionTemporal::paramTempUniforme);
  // The designation is the selector's to give again.
  EXPECT_EQ(Leida.GetNombreEntidadMecanismo(), "- No Asignado -");
}

}  // namespace

/*
 * Takes the synthesis state from the global singletons as strings, counts and addresses, so that
 * two readings can be compared with plain equality. EstadoImportacion reads the genetic
 * configuration, the problem, the tables module and the variables at the moment it is called.
 * EsperarIguales compares two readings field by field. A test reads once before the import and
 * once after; Macro and Entidad are compared by address, the rest by content.
 */
#pragma once
// Everything a synthesis import could change, taken as text before and after
// a refused import: the configuration, the problem's macro with its point or
// entity, the result rows and the selected one, the engine's tables, the
// variables' settings and the synthesis folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UnAuxiliar.h"
#include "UnSerializador.h"
#include "UnSintesisProblema.h"
#include "UnSintesisVariables.h"
#include "UnTConfiguracionAlgoritmoGenetico.h"
#include "UnTFicheroIni.h"
#include "UnTMacroSintesisFuncion.h"
#include "UnTMacroSintesisTrayectoria.h"
#include "UnTModuloTablasGenetico.h"
#include "UnTOptimo.h"

// Everything an import could change, as text.
struct TEstadoImportacion {
  std::string Configuracion;
  int Macros = 0;
  // Kept by address, so a macro replaced by an equal one still counts as a change.
  const TMacroSintesis* Macro = nullptr;
  std::string SeccionMacro;
  // The path macro's point, the function macro's entity.
  const TEntidad* Entidad = nullptr;
  // One row per optimum: its Numero, its variables, a bar, then its objectives.
  std::vector<std::string> Filas;
  int Seleccionada = 0;
  std::vector<std::string> Tablas;
  bool Validas = false;
  std::vector<std::string> Variables;
  std::string Ruta;
};

// Each value is followed by a space, so an empty vector gives an empty string.
inline std::string TextoReales(const std::vector<Real>& V) {
  std::string r;
  for (Real x : V) r += RealATexto(MaxInt, x) + " ";
  return r;
}

inline TEstadoImportacion EstadoImportacion() {
  TEstadoImportacion e;
  TFicheroIni Ini;
  // A fresh INI holds only the configuration, under the section "Configuracion".
  TSerializadorINI().SaveObjToIniFile(Ini, &ConfiguracionAlgoritmoGenetico(), "Configuracion");
  e.Configuracion = Ini.ATexto();
  TSintesisProblema& P = SintesisProblema();
  e.Macros = P.GetNumeroMacros();
  // When GetMacro(1) gives null, Macro, SeccionMacro and Entidad keep their defaults.
  if (TMacroSintesis* M = P.GetMacro(1)) {
    e.Macro = M;
    TFicheroIni Seccion;
    TSerializadorINI().SaveObjToIniFile(Seccion, M, M->GetNombreTipo());
    e.SeccionMacro = Seccion.ATexto();
    // A macro that is neither a path nor a function macro leaves Entidad null.
    if (const auto* T = dynamic_cast<const TMacroSintesisTrayectoria*>(M))
      e.Entidad = T->GetPuntoMecanismo();
    if (const auto* F = dynamic_cast<const TMacroSintesisFuncion*>(M))
      e.Entidad = F->GetDatosFuncion().Entidad;
  }
  for (int i = 1; i <= P.GetNumeroOptimos(); ++i) {
    const TOptimo& O = *P.GetOptimo(i);
    std::vector<Real> V, F;
    for (int k = 1; k <= O.NumeroVariables(); ++k) V.push_back(O.GetVariable(k));
    for (int k = 1; k <= O.NumeroObjetivos(); ++k) F.push_back(O.GetObjetivo(k));
    e.Filas.push_back(std::to_string(O.Numero) + ": " + TextoReales(V) + "| " + TextoReales(F));
  }
  e.Seleccionada = P.OptimoSeleccionado;
  const TModuloTablasGenetico& T = ModuloTablasGenetico();
  for (const TTablaMemoria* t : {&T.TablaPoblaciones, &T.TablaObjetivos, &T.TablaRestricciones,
                                 &T.TablaVariables, &T.TablaDominancia})
    e.Tablas.push_back(t->ATextoCSV());
  e.Validas = T.TablasValidas;
  // Per variable: the index, S or -, A or -, then the fixed value, the automatic limits and the
  // manual limits.
  for (const auto& R : SintesisVariables().Variables)
    e.Variables.push_back(std::to_string(R->Indice) + " " + (R->Sintetizable ? "S" : "-") +
                          (R->Auto ? "A " : "- ") +
                          TextoReales({R->ValorFijo, R->LimitesAuto.Min, R->LimitesAuto.Max,
                                       R->LimitesManuales.Min, R->LimitesManuales.Max}));
  e.Ruta = P.RutaSintesis;
  return e;
}

// Only EXPECT is used, so one run reports every field that differs.
inline void EsperarIguales(const TEstadoImportacion& a, const TEstadoImportacion& b) {
  EXPECT_EQ(a.Configuracion, b.Configuracion);
  EXPECT_EQ(a.Macros, b.Macros);
  EXPECT_EQ(a.Macro, b.Macro);
  EXPECT_EQ(a.SeccionMacro, b.SeccionMacro);
  EXPECT_EQ(a.Entidad, b.Entidad);
  EXPECT_EQ(a.Filas, b.Filas);
  EXPECT_EQ(a.Seleccionada, b.Seleccionada);
  EXPECT_EQ(a.Tablas, b.Tablas);
  EXPECT_EQ(a.Validas, b.Validas);
  EXPECT_EQ(a.Variables, b.Variables);
  EXPECT_EQ(a.Ruta, b.Ruta);
}

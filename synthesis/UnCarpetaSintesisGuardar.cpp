// Writing the synthesis folder: the tables, the configuration, the macro,
// the design variables' limits and one text and mechanism file per result
// row, stopping at the first file that cannot be written.
#include "UnCarpetaSintesis.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>

#include "UnAuxiliar.h"
#include "UnFicheroMecanismo.h"
#include "UnFicherosCarpetaSintesis.h"
#include "UnSerializador.h"
#include "UnServicioMensajes.h"
#include "UnSintesisProblema.h"
#include "UnSintesisVariables.h"
#include "UnTConfiguracionAlgoritmoGenetico.h"
#include "UnTFicheroIni.h"
#include "UnTModuloTablasGenetico.h"

namespace {

// The first failure of a save: its message, and the save stops.
struct TFalloGuardado {
  std::string Motivo;
};

void Comprobar(const TResultadoGuardado& R) {
  if (!R) throw TFalloGuardado{R.Motivo};
}

void CrearCarpeta(const std::string& Carpeta) {
  if (::mkdir(Carpeta.c_str(), 0777) == 0 || errno == EEXIST) {
    struct stat Estado {};
    if (::stat(Carpeta.c_str(), &Estado) == 0 && S_ISDIR(Estado.st_mode)) return;
  }
  throw TFalloGuardado{"mkdir " + Carpeta + ": " + std::strerror(errno)};
}

// Macro 1's published properties as the only section of a fresh file, so no
// section of an older save (another macro kind first) survives.
TResultadoGuardado GuardarConfigMacro(const TSintesisProblema& Problema,
                                      const std::string& Nombre) {
  TFicheroIni Ini;
  if (TMacroSintesis* M = Problema.GetMacro(1))
    TSerializadorINI().SaveObjToIniFile(Ini, M, M->GetNombreTipo());
  return Ini.GuardarComo(Nombre);
}

std::string NombreMecanismo(const TOptimo& O) {
  return "Mecanismo " + EnteroATextoConCeros(O.Numero, 5);
}

void EscribirCarpeta(TSintesisProblema& Problema, const std::string& Carpeta) {
  CrearCarpeta(Carpeta);
  try {
    ModuloTablasGenetico().ExportarTablas(Carpeta);
  } catch (const std::runtime_error& e) {
    throw TFalloGuardado{e.what()};
  }
  Comprobar(TSerializadorINI().SaveObjToIniFile(&ConfiguracionAlgoritmoGenetico(),
                                                FicheroConfigProblema(Carpeta),
                                                SeccionConfiguracion));
  Comprobar(GuardarConfigMacro(Problema, FicheroConfigMacro(Carpeta)));
  Comprobar(SintesisVariables().GuardarLimites(FicheroLimites(Carpeta)));
  TArbolMecanismo* Arbol = ArbolAbierto();
  for (int i = 1; i <= Problema.GetNumeroOptimos(); ++i) {
    const TOptimo& O = *Problema.GetOptimo(i);
    const std::string Base = Carpeta + NombreMecanismo(O);
    Comprobar(O.GuardarFichero(Base + ".txt"));
    Problema.AplicarOptimo(i);
    if (Arbol) Comprobar(GuardarMecanismo(*Arbol, Base + ".Mec"));
  }
}

}  // namespace

bool GuardarSintesis(TSintesisProblema& Problema, const std::string& Carpeta) {
  if (Carpeta.empty()) {
    ServicioMensajes().Error(TextoSinCarpeta);
    return false;
  }
  bool Correcto = true;
  try {
    EscribirCarpeta(Problema, Carpeta);
  } catch (const TFalloGuardado& F) {
    ServicioMensajes().Error("No se ha podido guardar la síntesis en\r" + Carpeta + "\r" +
                             F.Motivo);
    Correcto = false;
  }
  // The rows written last were applied one by one: the entities go back to
  // the row the result tree and the board show.
  Problema.AplicarOptimo(Problema.OptimoSeleccionado);
  Refrescar();
  return Correcto;
}

// Writing and reading the synthesis folder.
#include "UnCarpetaSintesis.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>

#include "UnArbol.h"
#include "UnAuxiliar.h"
#include "UnEnganchesSintesis.h"
#include "UnFicheroMecanismo.h"
#include "UnMecanismosRecientes.h"
#include "UnSerializador.h"
#include "UnServicioMensajes.h"
#include "UnSintesisProblema.h"
#include "UnSintesisVariables.h"
#include "UnTArbolMecanismo.h"
#include "UnTConfiguracionAlgoritmoGenetico.h"
#include "UnTCurva2D.h"
#include "UnTFicheroIni.h"
#include "UnTListaEntidades.h"
#include "UnTMacroSintesisFuncion.h"
#include "UnTMacroSintesisTrayectoria.h"
#include "UnTModuloTablasGenetico.h"
#include "UnTPunto.h"

namespace {

const char* const SeccionConfiguracion = "Configuracion Problema Sintesis";
const char* const TextoSinCarpeta = "Indique la carpeta de almacenamiento de la síntesis.";
// The tables an import reads, in the engine's order.
const char* const TablasImportadas[] = {"Poblaciones", "Objetivos", "Restricciones", "Variables",
                                        "Dominancia"};

std::string FicheroConfigProblema(const std::string& Carpeta) {
  return Carpeta + "ConfigProblema.txt";
}
std::string FicheroConfigMacro(const std::string& Carpeta) { return Carpeta + "ConfigMacro.txt"; }
std::string FicheroLimites(const std::string& Carpeta) {
  return Carpeta + "LimitesVariables.txt";
}
std::string FicheroTabla(const std::string& Carpeta, const std::string& Tabla) {
  return Carpeta + Tabla + ".xls";
}

TArbolMecanismo* ArbolAbierto() {
  const auto& h = EnganchesSintesis().ArbolMecanismo;
  return h ? h() : nullptr;
}

void Refrescar() {
  if (const auto& h = EnganchesSintesis().Refrescar) h();
}

// --- Saving -------------------------------------------------------------------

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

// --- Importing ----------------------------------------------------------------

namespace {

std::string PrimeraLinea(const std::string& Fichero) {
  std::string Bytes;
  if (!LeerBytesFichero(Fichero, Bytes)) return {};
  const std::string Texto = TextoDeBytes(Bytes);
  std::string Linea = Texto.substr(0, Texto.find('\n'));
  if (!Linea.empty() && Linea.back() == '\r') Linea.pop_back();
  return Linea;
}

void CargarSeccion(TMacroSintesis& Macro, const std::string& Fichero) {
  TInformeLectura Informe;
  TSerializadorINI().LoadObjFromIniFile(&Macro, Fichero, Informe, Macro.GetNombreTipo());
}

// A full name first, then a point's short name (as the path macro writes
// it): the first such point of the registry.
TPunto* BuscarPunto(const std::string& Nombre) {
  if (TArbolMecanismo* Arbol = ArbolAbierto()) {
    TNodoArbol* Nodo = nullptr;
    if (BuscarNodoPorNombre(*Arbol, Nombre, Nodo))
      if (TPunto* P = Como<TPunto>(Nodo->GetDatos())) return P;
  }
  for (TEntidad* E : ListaEntidades().Puntos)
    if (E->GetNombre() == Nombre) return Como<TPunto>(E);
  return nullptr;
}

TEntidad* BuscarEntidad(const std::string& Nombre) {
  TArbolMecanismo* Arbol = ArbolAbierto();
  TNodoArbol* Nodo = nullptr;
  if (Arbol && BuscarNodoPorNombre(*Arbol, Nombre, Nodo)) return Nodo->GetDatos();
  return nullptr;
}

// A fresh macro of the kind ConfigMacro.txt names on its first line; none
// for any other line.
std::unique_ptr<TMacroSintesis> MacroNueva(const std::string& Fichero) {
  const std::string Linea = PrimeraLinea(Fichero);
  if (Linea == "[" + TMacroSintesisTrayectoria().GetNombreTipo() + "]")
    return std::make_unique<TMacroSintesisTrayectoria>();
  if (Linea == "[" + TMacroSintesisFuncion().GetNombreTipo() + "]")
    return std::make_unique<TMacroSintesisFuncion>();
  return nullptr;
}

void AsignarPunto(TSintesisProblema& Problema, TMacroSintesisTrayectoria& M) {
  std::string Nombre = M.GetNombrePuntoLeido();
  if (Nombre.empty()) Nombre = "Punto C";
  if (TPunto* P = BuscarPunto(Nombre))
    Problema.AsignarMacroTrayectoria(M, P, M.GetFicheroTrayectoria());
}

void AsignarEntidad(TSintesisProblema& Problema, TMacroSintesisFuncion& M,
                    const std::string& Fichero) {
  std::string Nombre = TFicheroIni(Fichero).LeerCadena(M.GetNombreTipo(), "NombreEntidadMecanismo");
  if (Nombre.empty()) {
    TDatosFuncion Elegida;
    const auto& Elegir = Problema.Enganches.ElegirEntidadFuncion;
    if (Elegir && Elegir(Elegida) && Elegida.Entidad) Nombre = Elegida.Entidad->GetNombreCompleto();
  }
  if (Nombre.empty()) return;
  if (TEntidad* E = BuscarEntidad(Nombre)) {
    TDatosFuncion Datos;
    Datos.Entidad = E;
    Datos.Categoria = static_cast<TCategoriaVariable>(0);
    Datos.Variable = 0;
    Datos.Componente = static_cast<TComponenteVector>(0);
    Problema.AsignarMacroFuncion(M, Datos, M.GetFicheroFuncion());
  }
}

}  // namespace

void ImportarMacro(TSintesisProblema& Problema) {
  if (Problema.RutaSintesis.empty()) return;
  const std::string Fichero = FicheroConfigMacro(Problema.RutaSintesis);
  std::unique_ptr<TMacroSintesis> Nueva = MacroNueva(Fichero);
  if (!Nueva) return;
  TMacroSintesis& M = Problema.AgregarMacro(std::move(Nueva));
  CargarSeccion(M, Fichero);
  if (auto* T = dynamic_cast<TMacroSintesisTrayectoria*>(&M))
    AsignarPunto(Problema, *T);
  else if (auto* F = dynamic_cast<TMacroSintesisFuncion*>(&M))
    AsignarEntidad(Problema, *F, Fichero);
}

namespace {

using TConfig = TConfiguracionAlgoritmoGenetico;

// Why an import stops; the text follows the folder in its message.
struct TFalloImportacion {
  std::string Motivo;
};

const char* const TextoSinMacro = "ConfigMacro.txt no contiene una síntesis de curva ni de función.";

std::string MensajeRechazo(const std::string& Carpeta, const std::string& Motivo) {
  return "No se ha podido importar la síntesis de la carpeta\r" + Carpeta + "\r" + Motivo;
}

[[noreturn]] void ValorNoValido(const std::string& Propiedades, const char* Fichero) {
  throw TFalloImportacion{"El valor de " + Propiedades.substr(0, Propiedades.find(',')) + " en " +
                          Fichero + " no es válido."};
}

bool Existe(const std::string& Fichero) {
  struct stat Estado {};
  return ::stat(Fichero.c_str(), &Estado) == 0 && S_ISREG(Estado.st_mode);
}

void ComprobarTablasPresentes(const std::string& Carpeta) {
  for (const char* T : TablasImportadas)
    if (!Existe(FicheroTabla(Carpeta, T)))
      throw TFalloImportacion{std::string("Falta el fichero ") + T + ".xls."};
}

// The configuration the folder holds over Base (keys it lacks keep Base's
// values), in a copy: a value that is not of its property's kind, or that
// the configuration window would not take, refuses the import before
// anything is sized by it.
TConfig ConfiguracionDeCarpeta(const std::string& Carpeta, const TConfig& Base) {
  TConfig C = Base;
  TInformeLectura Informe;
  Informe.Tolerante = true;
  TSerializadorINI().LoadObjFromIniFile(&C, FicheroConfigProblema(Carpeta), Informe,
                                        SeccionConfiguracion);
  if (!Informe.NoConvertidas.empty()) ValorNoValido(Informe.NoConvertidas, "ConfigProblema.txt");
  const std::string Fuera = PropiedadFueraDeRango(C);
  if (!Fuera.empty()) ValorNoValido(Fuera, "ConfigProblema.txt");
  return C;
}

// The function macro's own setter passes over a target it cannot read
// (the path macro's raises the reader's error): the import reads it here.
void LeerObjetivo(const TMacroSintesis& M) {
  const auto* F = dynamic_cast<const TMacroSintesisFuncion*>(&M);
  if (!F || !ExisteFicheroRegular(F->GetFicheroFuncion())) return;
  TCurva2D Curva;
  LeerFicheroFuncion(F->GetFicheroFuncion(), Curva);
}

std::string FicheroObjetivo(const TMacroSintesis& M) {
  if (const auto* T = dynamic_cast<const TMacroSintesisTrayectoria*>(&M))
    return T->GetFicheroTrayectoria();
  if (const auto* F = dynamic_cast<const TMacroSintesisFuncion*>(&M)) return F->GetFicheroFuncion();
  return {};
}

// Macro 1's section read into Copia, a macro the problem never sees: a text
// that is no value of its property, or a target curve file that cannot be
// read (a missing one leaves the macro without a target, as before),
// refuses the import.
void ComprobarMacro(TMacroSintesis& Copia, const std::string& Fichero) {
  TInformeLectura Informe;
  Informe.Tolerante = true;
  try {
    TSerializadorINI().LoadObjFromIniFile(&Copia, Fichero, Informe, Copia.GetNombreTipo());
    LeerObjetivo(Copia);
  } catch (const std::runtime_error&) {
    throw TFalloImportacion{"No se puede leer la curva objetivo " + FicheroObjetivo(Copia) + "."};
  }
  if (!Informe.NoConvertidas.empty()) ValorNoValido(Informe.NoConvertidas, "ConfigMacro.txt");
}

// What a reset and the files alone decide, before the toolbar's import
// resets anything: the macro's kind, every value and text of the
// configuration and the macro, the target curve, the table files.
void ComprobarCarpeta(const std::string& Carpeta) {
  const std::string Fichero = FicheroConfigMacro(Carpeta);
  std::unique_ptr<TMacroSintesis> Copia = MacroNueva(Fichero);
  if (!Copia) throw TFalloImportacion{TextoSinMacro};
  // The reset puts the defaults back before the folder is read over them.
  TConfig Reiniciada = ConfiguracionAlgoritmoGenetico();
  Reiniciada.Inicializacion();
  ConfiguracionDeCarpeta(Carpeta, Reiniciada);
  ComprobarMacro(*Copia, Fichero);
  ComprobarTablasPresentes(Carpeta);
}

void ImportarTablas(const std::string& Carpeta) {
  ComprobarTablasPresentes(Carpeta);
  TModuloTablasGenetico& Tablas = ModuloTablasGenetico();
  try {
    Tablas.ImportarTablas(Carpeta);
  } catch (const std::runtime_error& e) {
    // The engine names the file that did not fit.
    std::string Nombre = "Poblaciones.xls";
    const std::string Texto = e.what();
    for (const char* T : TablasImportadas)
      if (Texto.find(FicheroTabla(Carpeta, T)) != std::string::npos) Nombre = std::string(T) + ".xls";
    throw TFalloImportacion{"El fichero " + Nombre + " no corresponde al mecanismo abierto."};
  }
  // The population state is rebuilt by the engine's read; only then may a
  // run continue from the tables.
  Tablas.TablasValidas = true;
}

// The counts invalidate the stored population through their setters.
void TomarConfiguracion(const TConfig& Leida) {
  TConfig& C = ConfiguracionAlgoritmoGenetico();
  C.SetNumeroGeneraciones(Leida.GetNumeroGeneraciones());
  C.SetNumeroIndividuosPoblacion(Leida.GetNumeroIndividuosPoblacion());
  C = Leida;
}

void LeerCarpeta(TSintesisProblema& Problema) {
  const std::string& Carpeta = Problema.RutaSintesis;
  TMacroSintesis* Macro = Problema.GetMacro(1);
  if (Macro == nullptr) throw TFalloImportacion{TextoSinMacro};
  // Every value is checked before one is taken.
  const TConfig Configuracion = ConfiguracionDeCarpeta(Carpeta, ConfiguracionAlgoritmoGenetico());
  if (std::unique_ptr<TPersistent> Copia = Macro->GetClase().CrearInstancia())
    ComprobarMacro(static_cast<TMacroSintesis&>(*Copia), FicheroConfigMacro(Carpeta));
  SintesisVariables().LeerLimites(FicheroLimites(Carpeta));
  TomarConfiguracion(Configuracion);
  CargarSeccion(*Macro, FicheroConfigMacro(Carpeta));
  Macro->Preparar();
  if (Problema.Enganches.RepintarMacros) Problema.Enganches.RepintarMacros();
  ImportarTablas(Carpeta);
}

}  // namespace

bool ComprobarSintesis(const std::string& Carpeta) {
  if (Carpeta.empty()) {
    ServicioMensajes().Error(TextoSinCarpeta);
    return false;
  }
  try {
    ComprobarCarpeta(Carpeta);
  } catch (const TFalloImportacion& F) {
    ServicioMensajes().Error(MensajeRechazo(Carpeta, F.Motivo));
    return false;
  }
  return true;
}

bool ImportarSintesis(TSintesisProblema& Problema) {
  if (Problema.RutaSintesis.empty()) {
    ServicioMensajes().Error(TextoSinCarpeta);
    return false;
  }
  // A folder refused once its configuration was taken (tables that do not
  // fit the problem) gives the configuration back.
  const TConfig Antes = ConfiguracionAlgoritmoGenetico();
  try {
    LeerCarpeta(Problema);
  } catch (const TFalloImportacion& F) {
    ConfiguracionAlgoritmoGenetico() = Antes;
    ServicioMensajes().Error(MensajeRechazo(Problema.RutaSintesis, F.Motivo));
    ModuloTablasGenetico().VaciarTablas();
    Problema.LimpiarOptimos();
    Problema.ActualizarBotones();
    Refrescar();
    return false;
  }
  Problema.IniciarOptimos();
  Problema.RecogerOptimosEjecucion();
  Refrescar();
  if (Problema.Enganches.MostrarConfiguracion) Problema.Enganches.MostrarConfiguracion();
  return true;
}

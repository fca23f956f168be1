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

std::string FicheroConfigProblema(const std::string& Carpeta) {
  return Carpeta + "ConfigProblema.txt";
}
std::string FicheroConfigMacro(const std::string& Carpeta) { return Carpeta + "ConfigMacro.txt"; }
std::string FicheroLimites(const std::string& Carpeta) {
  return Carpeta + "LimitesVariables.txt";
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

using TConfig = TConfiguracionAlgoritmoGenetico;

// Why an import stops; the text follows the folder in its message.
struct TFalloImportacion {
  std::string Motivo;
};

const char* const TextoSinMacro =
    "ConfigMacro.txt no contiene una síntesis de curva ni de función.";

std::string MensajeRechazo(const std::string& Carpeta, const std::string& Motivo) {
  return "No se ha podido importar la síntesis de la carpeta\r" + Carpeta + "\r" + Motivo;
}

[[noreturn]] void ValorNoValido(const std::string& Propiedades, const char* Fichero) {
  throw TFalloImportacion{"El valor de " + Propiedades.substr(0, Propiedades.find(',')) + " en " +
                          Fichero + " no es válido."};
}

std::string PrimeraLinea(const std::string& Fichero) {
  std::string Bytes;
  if (!LeerBytesFichero(Fichero, Bytes)) return {};
  const std::string Texto = TextoDeBytes(Bytes);
  std::string Linea = Texto.substr(0, Texto.find('\n'));
  if (!Linea.empty() && Linea.back() == '\r') Linea.pop_back();
  return Linea;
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

// The folder's macro section read into Macro, a macro the problem does not
// hold, and prepared: a text that is no value of its property, or a target
// curve file that cannot be read (a missing one leaves the macro without a
// target, as before), refuses the import.
void LeerSeccionMacro(TMacroSintesis& Macro, const std::string& Carpeta) {
  TInformeLectura Informe;
  Informe.Tolerante = true;
  try {
    TSerializadorINI().LoadObjFromIniFile(&Macro, FicheroConfigMacro(Carpeta), Informe,
                                          Macro.GetNombreTipo());
    LeerObjetivo(Macro);
  } catch (const std::runtime_error&) {
    throw TFalloImportacion{"No se puede leer la curva objetivo " + FicheroObjetivo(Macro) + "."};
  }
  if (!Informe.NoConvertidas.empty()) ValorNoValido(Informe.NoConvertidas, "ConfigMacro.txt");
  Macro.Preparar();
}

// A full name first, then a point's short name (as the path macro writes
// it): the first such point of the registry.
TPunto* BuscarPunto(const std::string& Nombre) {
  if (TArbolMecanismo* Arbol = ArbolAbierto()) {
    TNodoArbol* Nodo = nullptr;
    if (BuscarNodoPorNombre(*Arbol, Nombre, Nodo))
      if (TPunto* P = Como<TPunto>(Nodo->GetDatos())) return P;
  }
  for (TEntidad* E : ListaEntidades().Puntos())
    if (E->GetNombre() == Nombre) return Como<TPunto>(E);
  return nullptr;
}

TEntidad* BuscarEntidad(const std::string& Nombre) {
  TArbolMecanismo* Arbol = ArbolAbierto();
  TNodoArbol* Nodo = nullptr;
  if (Arbol && BuscarNodoPorNombre(*Arbol, Nombre, Nodo)) return Nodo->GetDatos();
  return nullptr;
}

void BuscarPuntoLeido(TMacroSintesisTrayectoria& M) {
  std::string Nombre = M.GetNombrePuntoLeido();
  if (Nombre.empty()) Nombre = "Punto C";
  M.SetPuntoMecanismo(BuscarPunto(Nombre));
}

// The entity the file names, else the one the user chooses in the result
// selector; its first variable is the designation.
void BuscarEntidadLeida(const TSintesisProblema& Problema, TMacroSintesisFuncion& M,
                        const std::string& Carpeta) {
  std::string Nombre = TFicheroIni(FicheroConfigMacro(Carpeta))
                           .LeerCadena(M.GetNombreTipo(), "NombreEntidadMecanismo");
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
    M.SetDatosFuncion(Datos);
  }
}

// The folder's macro as the problem will hold it: of the kind ConfigMacro.txt
// names, its section read and checked, its point or entity found in the open
// mechanism (a function macro's entity is asked for when the file names none).
std::unique_ptr<TMacroSintesis> LeerMacroCarpeta(const TSintesisProblema& Problema,
                                                 const std::string& Carpeta) {
  std::unique_ptr<TMacroSintesis> M = MacroNueva(FicheroConfigMacro(Carpeta));
  if (!M) throw TFalloImportacion{TextoSinMacro};
  LeerSeccionMacro(*M, Carpeta);
  if (auto* T = dynamic_cast<TMacroSintesisTrayectoria*>(M.get()))
    BuscarPuntoLeido(*T);
  else if (auto* F = dynamic_cast<TMacroSintesisFuncion*>(M.get()))
    BuscarEntidadLeida(Problema, *F, Carpeta);
  return M;
}

}  // namespace

void AgregarMacroImportada(TSintesisProblema& Problema, std::unique_ptr<TMacroSintesis> Leida) {
  TMacroSintesis& M = Problema.AgregarMacro(std::move(Leida));
  if (auto* T = dynamic_cast<TMacroSintesisTrayectoria*>(&M)) {
    if (TPunto* P = T->GetPuntoMecanismo())
      Problema.AsignarMacroTrayectoria(*T, P, T->GetFicheroTrayectoria());
  } else if (auto* F = dynamic_cast<TMacroSintesisFuncion*>(&M)) {
    if (F->GetDatosFuncion().Entidad)
      Problema.AsignarMacroFuncion(*F, F->GetDatosFuncion(), F->GetFicheroFuncion());
  }
}

namespace {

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

void ComprobarLimites(const std::string& Carpeta, int NumeroDiseno) {
  const auto Fallo = TSintesisVariables::ComprobarLimites(FicheroLimites(Carpeta), NumeroDiseno);
  if (!Fallo) return;
  if (!ExisteFicheroRegular(FicheroLimites(Carpeta)))
    throw TFalloImportacion{"Falta el fichero LimitesVariables.txt."};
  if (Fallo->Clave.empty())
    throw TFalloImportacion{TSintesisVariables::MensajeNumeroVariablesDiferente +
                            " en LimitesVariables.txt."};
  throw TFalloImportacion{"El valor de " + Fallo->Clave + " de " + Fallo->Seccion +
                          " en LimitesVariables.txt no es válido."};
}

// The columns the problem gets for the folder's macro alone, as registering
// it and numbering the variables make them: the design variables, then one
// temporal parameter per precision point; its active objectives and
// restrictions.
TEsquemaTablas EsquemaMacro(const TMacroSintesis& M, int NumeroDiseno, int Individuos) {
  TEsquemaTablas E;
  E.P = Individuos;
  E.N = NumeroDiseno + M.GetNumeroPuntos();
  for (int k = 1; k <= M.GetNumeroObjetivos(); ++k)
    if (const TFuncionReal* F = M.GetObjetivo(k); F->Activa)
      E.Parametros.push_back(F->NumeroParametros);
  for (int k = 1; k <= M.GetNumeroRestricciones(); ++k)
    if (M.GetRestriccion(k)->Activa) ++E.R;
  return E;
}

std::string MotivoTabla(const EErrorTablaCarpeta& e) {
  const std::string Fichero = e.Tabla + ".xls";
  switch (e.Fallo) {
    case EErrorTablaCarpeta::TFallo::Falta:
      return "Falta el fichero " + Fichero + ".";
    case EErrorTablaCarpeta::TFallo::NoCorresponde:
      return "El fichero " + Fichero + " no corresponde al mecanismo abierto.";
    case EErrorTablaCarpeta::TFallo::Poblacion:
      if (e.Tabla.empty())
        return "El fichero ConfigProblema.txt no corresponde a las tablas Poblaciones.xls y "
               "Dominancia.xls.";
      return "El fichero " + Fichero +
             " no corresponde al número de individuos de ConfigProblema.txt.";
    case EErrorTablaCarpeta::TFallo::Danada:
      break;
  }
  return "El fichero " + Fichero + " está incompleto o dañado.";
}

// What the import takes from the folder besides the macro.
struct TLecturaCarpeta {
  TConfig Configuracion;
  TTablasPrimarias Tablas;
};

// Every file of the folder the import reads, read and checked for Macro (the
// folder's macro as LeerSeccionMacro read it) with NumeroDiseno design
// variables, over the configuration Base, in the order the import takes
// them: limits, configuration, tables (each against the folder's
// configuration and the macro on the open mechanism). Nothing outside the
// result is changed; the first fault raises TFalloImportacion naming its file.
TLecturaCarpeta LeerCarpeta(const std::string& Carpeta, const TMacroSintesis& Macro,
                            int NumeroDiseno, const TConfig& Base) {
  ComprobarLimites(Carpeta, NumeroDiseno);
  TLecturaCarpeta L{ConfiguracionDeCarpeta(Carpeta, Base), {}};
  const TEsquemaTablas Esquema =
      EsquemaMacro(Macro, NumeroDiseno, L.Configuracion.GetNumeroIndividuosPoblacion());
  try {
    TModuloTablasGenetico::LeerTablas(Carpeta, Esquema, L.Tablas);
  } catch (const EErrorTablaCarpeta& e) {
    throw TFalloImportacion{MotivoTabla(e)};
  }
  return L;
}

// The counts invalidate the stored population through their setters.
void TomarConfiguracion(const TConfig& Leida) {
  TConfig& C = ConfiguracionAlgoritmoGenetico();
  C.SetNumeroGeneraciones(Leida.GetNumeroGeneraciones());
  C.SetNumeroIndividuosPoblacion(Leida.GetNumeroIndividuosPoblacion());
  C = Leida;
}

void LeerSintesisCarpeta(TSintesisProblema& Problema) {
  const std::string& Carpeta = Problema.RutaSintesis;
  TMacroSintesis* Macro = Problema.GetMacro(1);
  if (Macro == nullptr) throw TFalloImportacion{TextoSinMacro};
  // Everything is read and checked before anything is taken.
  std::unique_ptr<TPersistent> Copia = Macro->GetClase().CrearInstancia();
  auto* Leida = dynamic_cast<TMacroSintesis*>(Copia.get());
  if (Leida == nullptr) throw TFalloImportacion{TextoSinMacro};
  LeerSeccionMacro(*Leida, Carpeta);
  TLecturaCarpeta L = LeerCarpeta(Carpeta, *Leida, SintesisVariables().GetNumeroVariables(),
                                  ConfiguracionAlgoritmoGenetico());
  SintesisVariables().LeerLimites(FicheroLimites(Carpeta));
  TomarConfiguracion(L.Configuracion);
  TInformeLectura Informe;
  TSerializadorINI().LoadObjFromIniFile(Macro, FicheroConfigMacro(Carpeta), Informe,
                                        Macro->GetNombreTipo());
  Macro->Preparar();
  if (Problema.Enganches.RepintarMacros) Problema.Enganches.RepintarMacros();
  TModuloTablasGenetico& Tablas = ModuloTablasGenetico();
  Tablas.TomarTablas(std::move(L.Tablas));
  // The population state is rebuilt by the engine's read; only then may a
  // run continue from the tables.
  Tablas.TablasValidas = true;
}

}  // namespace

void ImportarMacro(TSintesisProblema& Problema) {
  if (Problema.RutaSintesis.empty()) return;
  std::unique_ptr<TMacroSintesis> Leida;
  try {
    Leida = LeerMacroCarpeta(Problema, Problema.RutaSintesis);
  } catch (const TFalloImportacion&) {
    return;
  }
  AgregarMacroImportada(Problema, std::move(Leida));
}

std::unique_ptr<TMacroSintesis> ComprobarSintesis(const TSintesisProblema& Problema,
                                                  const std::string& Carpeta) {
  if (Carpeta.empty()) {
    ServicioMensajes().Error(TextoSinCarpeta);
    return nullptr;
  }
  try {
    std::unique_ptr<TMacroSintesis> Macro = LeerMacroCarpeta(Problema, Carpeta);
    // The macro's own records, merged as the problem will merge them.
    TSintesisVariables Diseno;
    Diseno.Recoger({Macro.get()});
    // The reset puts the defaults back before the folder is read over them.
    TConfig Reiniciada = ConfiguracionAlgoritmoGenetico();
    Reiniciada.Inicializacion();
    LeerCarpeta(Carpeta, *Macro, Diseno.GetNumeroVariables(), Reiniciada);
    return Macro;
  } catch (const TFalloImportacion& F) {
    ServicioMensajes().Error(MensajeRechazo(Carpeta, F.Motivo));
    return nullptr;
  }
}

bool ImportarSintesis(TSintesisProblema& Problema) {
  if (Problema.RutaSintesis.empty()) {
    ServicioMensajes().Error(TextoSinCarpeta);
    return false;
  }
  try {
    LeerSintesisCarpeta(Problema);
  } catch (const TFalloImportacion& F) {
    // Nothing was taken; the macro this import read the folder for and its
    // rows do not go with tables it refused.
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

// Reading a synthesis folder for the import, each file once and checked:
// the macro with its target curve and its point or entity in the open
// mechanism, the design variables' limits, the configuration with every
// key a save writes, and the tables against the problem the import will
// build.
#include "UnCarpetaSintesis.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "UnArbol.h"
#include "UnFicherosCarpetaSintesis.h"
#include "UnMecanismosRecientes.h"
#include "UnSerializador.h"
#include "UnServicioMensajes.h"
#include "UnSintesisProblema.h"
#include "UnSintesisVariables.h"
#include "UnTArbolMecanismo.h"
#include "UnTConfiguracionAlgoritmoGenetico.h"
#include "UnTFicheroIni.h"
#include "UnTGestorBloques.h"
#include "UnTListaEntidades.h"
#include "UnTMacroSintesisFuncion.h"
#include "UnTMacroSintesisTrayectoria.h"
#include "UnTModuloTablasGenetico.h"
#include "UnTProblemaOptimizacion.h"
#include "UnTPunto.h"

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

// A lenient read of a section a save writes whole: every stored property
// must have been there and been taken, none left at a value of its own.
void ExigirLeidas(const TInformeLectura& Informe, const char* Fichero) {
  if (!Informe.NoEncontradas.empty()) ValorNoValido(Informe.NoEncontradas, Fichero);
  if (!Informe.NoConvertidas.empty()) ValorNoValido(Informe.NoConvertidas, Fichero);
}

std::string PrimeraLinea(const std::string& Texto) {
  std::string Linea = Texto.substr(0, Texto.find('\n'));
  if (!Linea.empty() && Linea.back() == '\r') Linea.pop_back();
  return Linea;
}

// A fresh macro of the kind the first line of ConfigMacro.txt names; none
// for any other line.
std::unique_ptr<TMacroSintesis> MacroNueva(const std::string& Linea) {
  if (Linea == "[" + TMacroSintesisTrayectoria().GetNombreTipo() + "]")
    return std::make_unique<TMacroSintesisTrayectoria>();
  if (Linea == "[" + TMacroSintesisFuncion().GetNombreTipo() + "]")
    return std::make_unique<TMacroSintesisFuncion>();
  return nullptr;
}

std::string FicheroObjetivo(const TMacroSintesis& M) {
  if (const auto* T = dynamic_cast<const TMacroSintesisTrayectoria*>(&M))
    return T->GetFicheroTrayectoria();
  if (const auto* F = dynamic_cast<const TMacroSintesisFuncion*>(&M)) return F->GetFicheroFuncion();
  return {};
}

// The target was read by the macro's own setter as the section was: the path
// macro's raises the reader's error, the function macro's passes over a
// target it cannot read and stays without one. Only a missing target leaves
// the macro without one, as before.
bool ObjetivoIlegible(const TMacroSintesis& M) {
  const auto* F = dynamic_cast<const TMacroSintesisFuncion*>(&M);
  return F && !F->GetCargada() && ExisteFicheroRegular(F->GetFicheroFuncion());
}

// The folder's macro section read into Macro, a macro the problem does not
// hold, and prepared: a text that is no value of its property, or a target
// curve file that cannot be read, refuses the import.
void LeerSeccionMacro(TMacroSintesis& Macro, TFicheroIni& Ini) {
  TInformeLectura Informe;
  Informe.Tolerante = true;
  bool Ilegible = false;
  try {
    TSerializadorINI().LoadObjFromIniFile(Ini, &Macro, Informe, Macro.GetNombreTipo());
  } catch (const std::runtime_error&) {
    Ilegible = true;
  }
  if (Ilegible || ObjetivoIlegible(Macro))
    throw TFalloImportacion{"No se puede leer la curva objetivo " + FicheroObjetivo(Macro) + "."};
  ExigirLeidas(Informe, "ConfigMacro.txt");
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

// The entity the section names, else the one the user chooses in the result
// selector; its first variable is the designation.
void BuscarEntidadLeida(const TSintesisProblema& Problema, TMacroSintesisFuncion& M,
                        const TFicheroIni& Ini) {
  std::string Nombre = Ini.LeerCadena(M.GetNombreTipo(), "NombreEntidadMecanismo");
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
  std::string Bytes;
  if (!LeerBytesFichero(FicheroConfigMacro(Carpeta), Bytes)) Bytes.clear();
  std::unique_ptr<TMacroSintesis> M = MacroNueva(PrimeraLinea(TextoDeBytes(Bytes)));
  if (!M) throw TFalloImportacion{TextoSinMacro};
  TFicheroIni Ini = TFicheroIni::DesdeBytes(Bytes);
  LeerSeccionMacro(*M, Ini);
  if (auto* T = dynamic_cast<TMacroSintesisTrayectoria*>(M.get()))
    BuscarPuntoLeido(*T);
  else if (auto* F = dynamic_cast<TMacroSintesisFuncion*>(M.get()))
    BuscarEntidadLeida(Problema, *F, Ini);
  return M;
}

std::vector<TSintesisVariables::TLimitesLeidos> LeerLimitesCarpeta(const std::string& Carpeta,
                                                                   int NumeroDiseno) {
  std::vector<TSintesisVariables::TLimitesLeidos> Leidos;
  const auto Fallo =
      TSintesisVariables::LeerLimites(FicheroLimites(Carpeta), NumeroDiseno, Leidos);
  if (!Fallo) return Leidos;
  if (!ExisteFicheroRegular(FicheroLimites(Carpeta)))
    throw TFalloImportacion{"Falta el fichero LimitesVariables.txt."};
  switch (Fallo->Tipo) {
    case TSintesisVariables::TFalloLimites::TTipo::NumeroSecciones:
      throw TFalloImportacion{TSintesisVariables::MensajeNumeroVariablesDiferente +
                              " en LimitesVariables.txt."};
    case TSintesisVariables::TFalloLimites::TTipo::Valor:
      break;
  }
  throw TFalloImportacion{"El valor de " + Fallo->Clave + " de " + Fallo->Seccion +
                          " en LimitesVariables.txt no es válido."};
}

// The configuration the folder holds, apart from the program's: a key it
// lacks, a value that is not of its property's kind, or one that the
// configuration window would not take, refuses the import before anything
// is sized by it.
TConfig ConfiguracionDeCarpeta(const std::string& Carpeta) {
  TConfig C;
  TInformeLectura Informe;
  Informe.Tolerante = true;
  const std::string Fichero = FicheroConfigProblema(Carpeta);
  TSerializadorINI().LoadObjFromIniFile(&C, Fichero, Informe, SeccionConfiguracion);
  if (!Informe.NoEncontradas.empty() && !ExisteFicheroRegular(Fichero))
    throw TFalloImportacion{"Falta el fichero ConfigProblema.txt."};
  ExigirLeidas(Informe, "ConfigProblema.txt");
  const std::string Fuera = PropiedadFueraDeRango(C);
  if (!Fuera.empty()) ValorNoValido(Fuera, "ConfigProblema.txt");
  return C;
}

std::string MotivoTabla(const EErrorTablaCarpeta& e) {
  const std::string Fichero = e.Tabla + ".xls";
  switch (e.Fallo) {
    case EErrorTablaCarpeta::TFallo::Falta:
      return "Falta el fichero " + Fichero + ".";
    case EErrorTablaCarpeta::TFallo::NoCorresponde:
      return "El fichero " + Fichero + " no corresponde al mecanismo abierto.";
    case EErrorTablaCarpeta::TFallo::Poblacion:
      return "El fichero " + Fichero +
             " no corresponde al número de individuos de ConfigProblema.txt.";
    case EErrorTablaCarpeta::TFallo::Configuracion:
      return "El fichero ConfigProblema.txt no corresponde a las tablas Poblaciones.xls y "
             "Dominancia.xls.";
    case EErrorTablaCarpeta::TFallo::NoFinito:
      return "El valor de la columna " + e.Columna + " de la fila " + std::to_string(e.Fila) +
             " en " + Fichero + " no es válido.";
    case EErrorTablaCarpeta::TFallo::Numeracion:
      return "La fila " + std::to_string(e.Fila) + " de " + Fichero + " no lleva el número " +
             std::to_string(e.Numero) + " en la columna " + e.Columna + ".";
    case EErrorTablaCarpeta::TFallo::Danada:
      break;
  }
  return "El fichero " + Fichero + " está incompleto o dañado.";
}

// Every file of the folder the import takes, each read once and checked in
// the order the import takes them: the macro (with its target), the limits
// against the macro's design variables on the open mechanism, the
// configuration with all its keys, and the tables against the problem the
// import will build for the macro, built here apart. Nothing outside the
// result is changed; the first fault raises TFalloImportacion naming its file.
TSintesisLeida LeerCarpeta(const TSintesisProblema& Problema, const std::string& Carpeta) {
  TSintesisLeida L;
  L.Macro = LeerMacroCarpeta(Problema, Carpeta);
  TGestorBloques Bloques;
  std::vector<Real> Individuo;
  TProblemaOptimizacion Construido(Bloques, Individuo);
  TSintesisVariables Diseno;
  RegistrarProblema({L.Macro.get()}, Diseno, Construido);
  L.Limites = LeerLimitesCarpeta(Carpeta, Diseno.GetNumeroVariables());
  L.Configuracion = ConfiguracionDeCarpeta(Carpeta);
  const TEsquemaTablas Esquema = TModuloTablasGenetico::EsquemaProblema(
      Construido, L.Configuracion.GetNumeroIndividuosPoblacion());
  try {
    TModuloTablasGenetico::LeerTablas(Carpeta, Esquema, L.Tablas);
  } catch (const EErrorTablaCarpeta& e) {
    throw TFalloImportacion{MotivoTabla(e)};
  }
  return L;
}

}  // namespace

std::optional<TSintesisLeida> LeerCarpetaSintesis(const TSintesisProblema& Problema,
                                                  const std::string& Carpeta) {
  if (Carpeta.empty()) {
    ServicioMensajes().Error(TextoSinCarpeta);
    return std::nullopt;
  }
  try {
    return LeerCarpeta(Problema, Carpeta);
  } catch (const TFalloImportacion& F) {
    ServicioMensajes().Error(MensajeRechazo(Carpeta, F.Motivo));
    return std::nullopt;
  }
}

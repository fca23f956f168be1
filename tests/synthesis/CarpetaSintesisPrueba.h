#pragma once
// The synthesis folder's tests: the tiny run's fixture with its folder
// T/s/, a function macro for the same run, the files a save writes in order,
// and the import as the toolbar makes it.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "MensajesGuionizados.h"
#include "SintesisProblemaPrueba.h"
#include "UnAuxiliar.h"
#include "UnCarpetaSintesis.h"
#include "UnEjecucionSintesis.h"
#include "UnTMacroSintesisFuncion.h"

class PruebaCarpetaSintesis : public PruebaSintesisProblema {
 protected:
  std::string S() const { return Carpeta.Ruta("s") + "/"; }

  // A function macro on the rocker's angle, its target T/f.fun of four
  // points (input angle and value in degrees), added and assigned, with the
  // run's synthesised variable (the crank's length). The folder does not
  // name the entity: when one is read, the user picks the rocker in the
  // result selector.
  TMacroSintesisFuncion& MacroFuncion() {
    P().Enganches.ElegirEntidadFuncion = [this](TDatosFuncion& D) {
      D.Entidad = Modelo->F.Balancin;
      return true;
    };
    ObjetivoFuncion = Carpeta.Ruta("f.fun");
    EscribirBytes(ObjetivoFuncion,
                  "[DatosS\xC3\xADntesis]\r\nNPuntos=4\r\nRadianes=No\r\nCerrada=Si\r\n"
                  "[Coordenadas]\r\nPS1=0 60\r\nPS2=90 75\r\nPS3=180 90\r\nPS4=270 70\r\n");
    auto& M = static_cast<TMacroSintesisFuncion&>(
        P().AgregarMacro(std::make_unique<TMacroSintesisFuncion>()));
    P().AsignarMacroFuncion(M, {Modelo->F.Balancin, catCinematica, 0, compModulo},
                            ObjetivoFuncion);
    Limitar();
    return M;
  }
  std::string ObjetivoFuncion;  // T/f.fun

  // Every file a save writes, in the order it writes them.
  static std::vector<std::string> FicherosEnOrden() {
    std::vector<std::string> F = {"Poblaciones.xls", "Objetivos.xls", "Restricciones.xls",
                                  "Variables.xls",   "Dominancia.xls"};
    for (int i = 1; i <= Problema().GetNumeroObjetivos(); ++i)
      F.push_back("PoblacionObjetivo" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".xls");
    for (const char* n : {"VidaIndividuo.xls", "Estadisticas.xls", "ConfigProblema.txt",
                          "ConfigMacro.txt", "LimitesVariables.txt"})
      F.push_back(n);
    for (int i = 1; i <= P().GetNumeroOptimos(); ++i) {
      const std::string Base = "Mecanismo " + EnteroATextoConCeros(P().GetOptimo(i)->Numero, 5);
      F.push_back(Base + ".txt");
      F.push_back(Base + ".Mec");
    }
    return F;
  }

  // The toolbar's read of the folder the user chose.
  static bool Importar(const std::string& Ruta) {
    return LeerSintesis(P(), SintesisVariables(), Ruta);
  }

  // The message an import refused with.
  static std::string Rechazo(const std::string& Ruta, const std::string& Motivo) {
    return "No se ha podido importar la síntesis de la carpeta\r" + Ruta + "\r" + Motivo;
  }
};

// Key=Value in place of the first line of that key (a line of its own, CR LF).
inline void CambiarClave(const std::string& Fichero, const std::string& Clave,
                         const std::string& Valor) {
  std::string Texto = LeerBytes(Fichero);
  const std::size_t i = Texto.find("\r\n" + Clave + "=");
  ASSERT_NE(i, std::string::npos) << Clave;
  const std::size_t fin = Texto.find("\r\n", i + 2);
  Texto.replace(i + 2, fin - i - 2, Clave + "=" + Valor);
  EscribirBytes(Fichero, Texto);
}

// The text after the header of section Seccion.
inline std::size_t InicioSeccion(const std::string& Texto, const std::string& Seccion) {
  const std::size_t i = Texto.find("[" + Seccion + "]\r\n");
  EXPECT_NE(i, std::string::npos) << Seccion;
  return i == std::string::npos ? 0 : i + Seccion.size() + 4;
}

// Key=Value in place of the first line of that key in section Seccion.
inline void CambiarClaveEn(const std::string& Fichero, const std::string& Seccion,
                    const std::string& Clave, const std::string& Valor) {
  std::string Texto = LeerBytes(Fichero);
  const std::size_t i = Texto.find(Clave + "=", InicioSeccion(Texto, Seccion));
  ASSERT_NE(i, std::string::npos) << Clave;
  const std::size_t fin = Texto.find("\r\n", i);
  Texto.replace(i, fin - i, Clave + "=" + Valor);
  EscribirBytes(Fichero, Texto);
}

// The first line of that key in section Seccion (or in the file) taken out.
inline void QuitarClaveEn(const std::string& Fichero, const std::string& Seccion,
                   const std::string& Clave) {
  std::string Texto = LeerBytes(Fichero);
  const std::size_t i =
      Texto.find("\r\n" + Clave + "=", Seccion.empty() ? 0 : InicioSeccion(Texto, Seccion) - 2);
  ASSERT_NE(i, std::string::npos) << Clave;
  Texto.erase(i, Texto.find("\r\n", i + 2) - i);
  EscribirBytes(Fichero, Texto);
}
inline void QuitarClave(const std::string& Fichero, const std::string& Clave) {
  QuitarClaveEn(Fichero, "", Clave);
}

// The texts of the messages shown since the first Antes.
inline std::vector<std::string> MensajesDesde(std::size_t Antes) {
  std::vector<std::string> R;
  for (std::size_t k = Antes; k < Mensajes().Recibidos().size(); ++k)
    R.push_back(Mensajes().Recibidos()[k].Texto);
  return R;
}

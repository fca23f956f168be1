#pragma once
// The synthesis folder's tests: the tiny run's fixture with its folder
// T/s/, the files a save writes in order, and the import in the toolbar's
// order.
#include <filesystem>
#include <string>
#include <vector>

#include "MensajesGuionizados.h"
#include "SintesisProblemaPrueba.h"
#include "UnAuxiliar.h"
#include "UnCarpetaSintesis.h"

class PruebaCarpetaSintesis : public PruebaSintesisProblema {
 protected:
  std::string S() const { return Carpeta.Ruta("s") + "/"; }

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

  // The toolbar's read of RutaSintesis after a reset (the problem's events
  // bound by Plantear).
  bool Importar(const std::string& Ruta) {
    P().Reiniciar();
    Modulo().VaciarTablas();
    P().SetRutaSintesis(Ruta);
    ImportarMacro(P());
    Plantear();
    return ImportarSintesis(P());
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

// The texts of the messages shown since the first Antes.
inline std::vector<std::string> MensajesDesde(std::size_t Antes) {
  std::vector<std::string> R;
  for (std::size_t k = Antes; k < Mensajes().Recibidos().size(); ++k)
    R.push_back(Mensajes().Recibidos()[k].Texto);
  return R;
}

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

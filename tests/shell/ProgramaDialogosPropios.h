#pragma once
// The program with T/Biela.Mec open and its own shared dialogs, not the
// scripted ones, as its dialog service: the print dialog the user sees.
#include "ProgramaBiela.h"
#include "UnModuloRecursos.h"
#include "UnServicioDialogos.h"

struct TProgramaDialogosPropios : TProgramaBiela {
  TServicioDialogos* anterior = nullptr;
  explicit TProgramaDialogosPropios(const char* Carpeta) : TProgramaBiela(Carpeta) {
    anterior = InstalarServicioDialogos(ModuloRecursos);
  }
  ~TProgramaDialogosPropios() { InstalarServicioDialogos(anterior); }
};

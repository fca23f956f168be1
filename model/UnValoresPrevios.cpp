/*
 * Records an entity's typed rows before a file section is read, then puts back only the rows whose
 * new value the editor would refuse.
 */
#include "UnValoresPrevios.h"

#include "UnTEntidad.h"
#include "UnTipoFila.h"
#include "UnValorEditado.h"

TValoresPrevios::TValoresPrevios(const TEntidad& Entidad) {
  for (int i = 1; i <= Entidad.GetNumeroFilasFichero(); ++i) {
    const int Tipo = Entidad.GetTipoPropiedad(i);
    if (TipoTecleado(Tipo)) filas.push_back({i, Tipo, Entidad.GetValorFichero(i)});
  }
}

bool TValoresPrevios::Restablecer(TEntidad& Entidad) const {
  // Every row is judged by what the file left in it before any is put back.
  std::vector<const TFila*> Rechazadas;
  for (const TFila& F : filas) {
    // A recorded index the entity no longer has, or one now holding another row kind, is skipped,
    // because its recorded value belongs to a different row.
    if (F.Indice > Entidad.GetNumeroFilasFichero() || Entidad.GetTipoPropiedad(F.Indice) != F.Tipo)
      continue;
    std::string Limpio;
    if (!ValorFilaValido(F.Tipo, Entidad.GetModoFichero(F.Indice), Entidad.GetValorFichero(F.Indice),
                         Limpio))
      Rechazadas.push_back(&F);
  }
  for (const TFila* F : Rechazadas) Entidad.SetValorFichero(F->Indice, F->Valor);
  return !Rechazadas.empty();
}

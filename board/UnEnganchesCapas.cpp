/*
 * Connects a layers model to the hooks of the mechanism file and of the cycle generator. Through
 * it, the file's layer visibility and colour sections are written, read and reset, and the
 * generator offers the curves tab. Passing nullptr empties all six hooks.
 */
#include "UnEnganchesCapas.h"

#include "UnFicheroMecanismo.h"
#include "UnFiltrosGraficos.h"
#include "UnTGeneradorCiclo.h"

void InstalarEnganchesCapas(TFiltrosGraficos* Filtros) {
  TEnganchesFicheroMecanismo& H = EnganchesFicheroMecanismo();
  TEnganchesGenerador& G = EnganchesGenerador();
  if (!Filtros) {
    H.EscribirVisibilidades = nullptr;
    H.EscribirColores = nullptr;
    H.LeerVisibilidades = nullptr;
    H.LeerColores = nullptr;
    H.RestablecerCapas = nullptr;
    G.MostrarSolapaCurvas = nullptr;
    return;
  }
  // The hooks capture the model by reference, so it must stay alive until this function is called
  // again with nullptr.
  TFiltrosGraficos& F = *Filtros;
  H.EscribirVisibilidades = [&F](TFicheroDatos& Fichero) { F.EscribirVisibilidades(Fichero); };
  H.EscribirColores = [&F](TFicheroDatos& Fichero) { F.EscribirColores(Fichero); };
  H.LeerVisibilidades = [&F](TFicheroDatos& Fichero) { F.LeerVisibilidades(Fichero); };
  H.LeerColores = [&F](TFicheroDatos& Fichero) { F.LeerColores(Fichero); };
  H.RestablecerCapas = [&F] { F.RestablecerCapas(); };
  G.MostrarSolapaCurvas = [&F] { F.OfrecerSolapa(solapaCurvas, true); };
}

// Stand-ins for the board dispatch until it lands: only what the entity
// side calls. Removed with the dispatch's arrival.
#include "UnParametrosPizarra.h"
#include "UnVentanaPrincipal.h"

void TVentanaPrincipal::PizarraMouseMove(TEstadoTeclas Teclas, int, int) {
  EstadoTeclas = Teclas;
  if ((Teclas.Botones & Qt::LeftButton) && ArrastreActivo && !ArrastreVista) ArrastrarEntidad();
}

void TVentanaPrincipal::IniciarArrastreVista() {
  ArrastreVista = ParametrosPizarra().Encuadre;
  ArrastreActivo = true;
}

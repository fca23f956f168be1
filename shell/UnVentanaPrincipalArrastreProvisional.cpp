// Stand-ins for the entity side of the board until it is built: nothing is
// picked or dragged, the pointer is not snapped, nothing is drawn over the
// board.
#include "UnParametrosPizarra.h"
#include "UnVentanaPrincipal.h"

void TVentanaPrincipal::PulsarEditor(TEstadoTeclas) {}
void TVentanaPrincipal::PulsarSintesis(TEstadoTeclas) {}
void TVentanaPrincipal::SeleccionarCandidatos(int, TEstadoTeclas, TVector) {}
void TVentanaPrincipal::CandidatoClick(QAction*) {}
void TVentanaPrincipal::IniciarArrastreEntidad() {}
void TVentanaPrincipal::ArrastrarEntidad() {}
void TVentanaPrincipal::ArrastrarSintesis() {}
void TVentanaPrincipal::RegistrarDesplazamiento() {}
TVector TVentanaPrincipal::AjustarPunto(TPuntoEntero Pixel) const { return PixelAMundo(Pixel); }
void TVentanaPrincipal::ActualizarCursor() { CursorPizarraVacia(); }
void TVentanaPrincipal::DibujarSuperposiciones() {}

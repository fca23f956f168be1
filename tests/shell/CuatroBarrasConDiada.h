#pragma once
// The real main window holding a new four-bar with a fixed four-bar dyad on
// its joint B, in the saved state (not modified), and a selection command
// that refreshes the actions as a click in the tree does.
#include <gtest/gtest.h>

#include "EntornoVentana.h"
#include "UnCodigoEntidad.h"
#include "UnFormularios.h"
#include "UnModoManipulacion.h"
#include "UnPanelArbolMecanismo.h"
#include "UnTArbolMecanismo.h"
#include "UnVentanaPrincipal.h"

struct TCuatroBarrasConDiada : TProgramaPrueba {
  TPanelArbolMecanismo* Arbol =
      Formularios().Obtener<TPanelArbolMecanismo>(frmPanelArbolMecanismo);
  TNodoArbol* Raiz = nullptr;
  TNodoArbol* B = nullptr;
  TNodoArbol* Diada = nullptr;

  TCuatroBarrasConDiada() {
    V->CerrarMecanismo();
    V->CrearMecanismo(codigoMec4Barras);
    Raiz = V->ArbolMecanismo().GetPrimero();
    B = Raiz->GetHijo(2);
    V->AgregarDiada(codigoDiada4BarrasFija, B, nullptr);
    Diada = Raiz->GetSiguienteHermano();
    V->SetModificado(false);
  }
  ~TCuatroBarrasConDiada() { ModoManipulacion = ManipulacionNinguna; }

  void Seleccionar(TNodoArbol* N) {
    ASSERT_TRUE(Arbol->SeleccionarNodo(N));
    V->ActualizarAcciones();
  }
};

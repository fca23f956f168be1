#pragma once
// The program as the start-up leaves it, shown, with T/Biela.Mec open: the
// mechanism-file fixture, a four-bar with a fixed dyad on B. Every scripted
// message and dialog must have been used when it goes.
#include <gtest/gtest.h>

#include <QTest>

#include "CarpetaTemporal.h"
#include "DialogosGuionizados.h"
#include "EntornoVentana.h"
#include "FixtureMecanismo.h"
#include "MensajesGuionizados.h"
#include "UnEnganchesVentana.h"
#include "UnTPreferencias.h"
#include "UnVentanaPrincipal.h"

struct TProgramaBiela : TProgramaPrueba {
  TCarpetaTemporal T;
  explicit TProgramaBiela(const char* Carpeta) : T(Carpeta) {
    Preferencias().SetPreguntarGuardarMecanismo(false);
    Preferencias().SetMostrarDescripcion(false);
    V->CerrarMecanismo();
    V->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(V));
    EscribirBytes(T.Ruta("Biela.Mec"), BytesFixtureMecanismo());
    EnganchesVentana().AbrirMecanismo(T.Ruta("Biela.Mec"));
  }
  ~TProgramaBiela() {
    Mensajes().VerificarAgotado();
    Dialogos().VerificarAgotado();
  }
};
